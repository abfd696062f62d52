// Reading the image section of a module file on disk, with libelf.
#include <fcntl.h>
#include <gelf.h>
#include <libelf.h>
#include <unistd.h>

#include <cstring>

#include "platform/module_image.h"

namespace plat {

namespace {

struct ElfFile {
    int fd = -1;
    Elf* elf = nullptr;
    // Runs on each return from the reader. The libelf handle goes first because it was opened on
    // the descriptor.
    ~ElfFile() {
        if (elf) elf_end(elf);
        if (fd >= 0) ::close(fd);
    }
};

std::optional<ModuleImage> fail(std::string* error, const std::string& text) {
    if (error) *error = text;
    return std::nullopt;
}

}  // namespace

std::optional<ModuleImage> read_module_image_file(const std::filesystem::path& file, std::string* error) {
    // libelf requires this version call before elf_begin.
    if (elf_version(EV_CURRENT) == EV_NONE) return fail(error, "libelf is unusable");
    ElfFile f;
    f.fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (f.fd < 0) return fail(error, "cannot open " + file.string());
    f.elf = elf_begin(f.fd, ELF_C_READ, nullptr);
    // elf_begin also accepts archives and unknown data, so the kind has to be checked as well.
    if (f.elf == nullptr || elf_kind(f.elf) != ELF_K_ELF) return fail(error, "not a module file");
    std::size_t names_index = 0;
    // Section headers hold only offsets into a name table; this finds that table for elf_strptr.
    if (elf_getshdrstrndx(f.elf, &names_index) != 0) return fail(error, "module file has no section names");
    // Starting from null gives the first section. Sections whose header or name cannot be read are
    // skipped, and the first one named kImageSection decides the result.
    for (Elf_Scn* section = elf_nextscn(f.elf, nullptr); section; section = elf_nextscn(f.elf, section)) {
        GElf_Shdr header;
        if (gelf_getshdr(section, &header) == nullptr) continue;
        const char* name = elf_strptr(f.elf, names_index, header.sh_name);
        if (name == nullptr || std::strcmp(name, kImageSection) != 0) continue;
        Elf_Data* data = elf_getdata(section, nullptr);
        if (data == nullptr || data->d_buf == nullptr) return fail(error, "module image section is empty");
        // The span points into memory that libelf frees when f is destroyed on return, so the
        // parsed image must not keep pointers into it.
        return parse_module_image(
            std::span<const BYTE>(static_cast<const BYTE*>(data->d_buf), data->d_size), error);
    }
    return fail(error, "module file has no image section");
}

}  // namespace plat
