// The image of a module: what its module-definition file and its resource
// script compile to. tools/rc writes it into a section of the module file;
// the loader and the resource functions read it back.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "win16/types.h"

namespace plat {

// A resource type or name: a number, or a string (kept in upper case).
struct ResourceId {
    WORD number = 0;
    std::string name;

    bool is_number() const { return name.empty(); }
    bool operator==(const ResourceId&) const = default;
};

enum class ModuleKind : BYTE { Library = 0, Program = 1 };

struct ExportEntry {
    WORD ordinal = 0;    // 0 when the export has no ordinal
    std::string name;    // the exported name
    std::string symbol;  // the C symbol in the module file
};

// An import is resolved into the slot of the same index in the module's
// import-slot table, through which a generated thunk jumps.
struct ImportEntry {
    std::string module;  // module name ("DATIMO")
    WORD ordinal = 0;    // by ordinal when not 0, else by name
    std::string name;
    std::string symbol;  // the local name the module calls it by
};

struct ResourceEntry {
    ResourceId type;
    ResourceId name;
    std::vector<BYTE> data;
};

struct ModuleImage {
    std::string name;         // upper case
    std::string description;
    ModuleKind kind = ModuleKind::Library;
    std::vector<ExportEntry> exports;
    std::vector<ImportEntry> imports;
    std::vector<ResourceEntry> resources;

    const ExportEntry* find_export(std::string_view name) const;  // without regard to case
    const ExportEntry* find_export(WORD ordinal) const;
    const ResourceEntry* find_resource(const ResourceId& type, const ResourceId& name) const;
};

// The ELF section that holds the image and the symbols the loader reads.
inline constexpr const char* kImageSection = ".velm.image";
inline constexpr const char* kImageSymbol = "velm_module_image";            // const BYTE[]
inline constexpr const char* kImageSizeSymbol = "velm_module_image_size";   // const std::size_t
inline constexpr const char* kImportSlotsSymbol = "velm_module_import_slots"; // void*[]

std::vector<BYTE> serialize_module_image(const ModuleImage& image);
// Checks every length and count; a truncated or damaged image gives empty and an error text.
std::optional<ModuleImage> parse_module_image(std::span<const BYTE> bytes, std::string* error = nullptr);
// Reads the image section of a module file on disk.
std::optional<ModuleImage> read_module_image_file(const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace plat
