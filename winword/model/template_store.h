// The templates of a running copy of the program: NORMAL.DOT and the .DOT
// files of the templates folder, each read once when first needed and
// written back whole when it changes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "formats/document_content.h"
#include "model/template.h"

namespace winword {

inline constexpr const char* kDefaultTemplatesFolder = "C:\\WINWORD\\TEMPLATE";
inline constexpr const char* kNormalTemplate = "NORMAL.DOT";

class TemplateStore {
public:
    TemplateStore();

    const std::string& folder() const { return folder_; }
    // A new folder; NORMAL.DOT is then the one there, fresh until loaded.
    void set_folder(const std::string& folder);
    std::string normal_path() const;

    Template& normal() { return *normal_; }
    // Reads NORMAL.DOT; a missing file leaves the fresh one. False with
    // `message` for a file that cannot be read (the fresh one stays and
    // the file is not written over until the user changes something).
    bool load_normal(std::string& message);

    // The template of a path (NORMAL.DOT included), read on first use; null
    // with `message` when it cannot be read.
    Template* open(const std::string& path, std::string& message);
    // A template already read, or NORMAL.DOT; never null.
    Template& loaded_or_normal(const std::string& path);

    // The templates a new document can start from: NORMAL.DOT, then the
    // other .DOT files of the folder by name.
    std::vector<std::string> available() const;

    // Writes a template to its file (the old file stays whole on failure).
    formats::WriteResult save(Template& model);

private:
    bool is_normal(const std::string& path) const;

    std::string folder_ = kDefaultTemplatesFolder;
    std::unique_ptr<Template> normal_;
    std::vector<std::unique_ptr<Template>> others_;
};

// The file name after the last backslash or colon.
std::string file_name_of(const std::string& path);

}  // namespace winword
