/*
 * Keeps one Template for NORMAL.DOT, held from construction on, and a list of other templates
 * filled as paths are opened. Paths are matched by their spelling without regard to case, so a
 * path already opened gives back the same object instead of a second read. NORMAL.DOT starts out
 * fresh, and its file is read just in load_normal(); open() hands over whatever normal_ holds at
 * the time. The Template objects belong to the store, and the pointers and references it gives out
 * point into them.
 */
#include "model/template_store.h"

#include <algorithm>
#include <strings.h>

#include "formats/document_files.h"
#include "win16/kernel.h"

namespace winword {

namespace {

bool same_path(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

// An empty folder gives the bare name, and a folder that ends in a backslash, such as "C:\", gets
// no second one.
std::string joined(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '\\' ? folder + name : folder + "\\" + name;
}

bool file_exists(const std::string& path) {
    UINT attributes = 0;
    return _dos_getfileattr(path.c_str(), &attributes) == 0;
}

}  // namespace

std::string file_name_of(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\:");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// normal_path() reads folder_, which is ready here because it is declared before normal_ in the
// class; swapping the two members would break this.
TemplateStore::TemplateStore() : normal_(std::make_unique<Template>(normal_path())) {}

// Trailing backslashes go, but a root such as "C:\" keeps its own because of the three-character
// limit. Every Template handed out before this call is destroyed, so callers must fetch theirs
// again.
void TemplateStore::set_folder(const std::string& folder) {
    folder_ = folder;
    while (!folder_.empty() && folder_.size() > 3 && folder_.back() == '\\') folder_.pop_back();
    normal_ = std::make_unique<Template>(normal_path());
    others_.clear();
}

std::string TemplateStore::normal_path() const { return joined(folder_, kNormalTemplate); }

// An empty path counts as NORMAL.DOT.
bool TemplateStore::is_normal(const std::string& path) const { return path.empty() || same_path(path, normal_path()); }

bool TemplateStore::load_normal(std::string& message) {
    if (!file_exists(normal_path())) return true;
    const formats::ReadResult read = formats::read_word6_document(normal_path().c_str());
    if (!read.ok()) {
        message = read.message;
        return false;
    }
    // Replaced just after a successful read. References taken from normal() before this point are
    // no longer valid.
    normal_ = std::make_unique<Template>(Template::of_content(normal_path(), read.content));
    return true;
}

Template* TemplateStore::open(const std::string& path, std::string& message) {
    if (is_normal(path)) return normal_.get();
    for (const auto& loaded : others_)
        if (same_path(loaded->path(), path)) return loaded.get();
    const formats::ReadResult read = formats::read_word6_document(path.c_str());
    if (!read.ok()) {
        message = read.message;
        return nullptr;
    }
    // The list holds pointers to the templates, so its growth does not move the ones already
    // handed out.
    others_.push_back(std::make_unique<Template>(Template::of_content(path, read.content)));
    return others_.back().get();
}

// Never reads the disk: a path not yet opened gives NORMAL.DOT.
Template& TemplateStore::loaded_or_normal(const std::string& path) {
    for (const auto& loaded : others_)
        if (same_path(loaded->path(), path)) return *loaded;
    return *normal_;
}

std::vector<std::string> TemplateStore::available() const {
    std::vector<std::string> others;
    find_t found{};
    const std::string pattern = joined(folder_, "*.DOT");
    for (unsigned status = _dos_findfirst(pattern.c_str(), _A_NORMAL | _A_RDONLY | _A_ARCH, &found); status == 0;
         status = _dos_findnext(&found)) {
        const std::string path = joined(folder_, found.name);
        if (!is_normal(path)) others.push_back(path);
    }
    std::ranges::sort(others, [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; });
    // NORMAL.DOT is left out of the sorted list and put in front here, so it is offered once, even
    // when its file does not exist.
    others.insert(others.begin(), normal_path());
    return others;
}

formats::WriteResult TemplateStore::save(Template& model) {
    // The templates folder is made on the first save into it.
    if (same_path(model.path(), normal_path()) && !folder_.empty()) _mkdir(folder_.c_str());
    formats::WriteResult written = formats::write_document(model.path().c_str(), formats::Format::Word6, model.content());
    // After a failed write the template stays dirty.
    if (written.ok()) model.mark_saved();
    return written;
}

}  // namespace winword
