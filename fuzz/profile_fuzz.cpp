// Feeds arbitrary bytes to the settings-file parser as a file's content,
// then edits the parsed file and reads the rewrite back.
//
// The input's first line names an edit, "section\x01key\x01value"; the rest
// is the file. The target stops the run when a rewrite loses a byte, a
// written value does not read back, or an edit changes another entry.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../platform/kernel/profile/caller_buffer.h"
#include "../platform/kernel/profile/ini_document.h"
#include "../platform/kernel/profile/ini_text.h"
#include "../platform/kernel/profile/profile_number.h"

namespace {

using plat::profile::IniDocument;
using plat::profile::LineKind;

constexpr char kFieldSeparator = '\x01';
constexpr int kLargestListBuffer = 64;

void check(bool holds) {
    if (!holds) std::abort();
}

struct Edit {
    std::string section;
    std::string key;
    std::string value;
};

std::optional<Edit> edit_from(std::string_view line) {
    const std::size_t first = line.find(kFieldSeparator);
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t second = line.find(kFieldSeparator, first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    Edit edit{std::string(line.substr(0, first)), std::string(line.substr(first + 1, second - first - 1)),
              std::string(line.substr(second + 1))};
    // Names reach the calls as C strings, which hold no NUL.
    for (const std::string* field : {&edit.section, &edit.key, &edit.value})
        if (field->find('\0') != std::string::npos) return std::nullopt;
    return edit;
}

// Every entry as the calls see it: the first section of a name and the
// first key of a name in it.
using Entries = std::vector<std::pair<std::pair<std::string, std::string>, std::string>>;

Entries visible_entries(const IniDocument& document) {
    Entries entries;
    for (const auto& line : document.lines()) {
        if (line.kind != LineKind::Section) continue;
        for (std::string_view key : document.keys(line.name)) {
            const auto value = document.value(line.name, key);
            check(value.has_value());
            plat::profile::read_profile_number(plat::profile::strip_quotes(*value), 0);
            entries.push_back({{line.name, std::string(key)}, std::string(*value)});
        }
    }
    return entries;
}

void check_key_lists(const IniDocument& document) {
    for (const auto& line : document.lines()) {
        if (line.kind != LineKind::Section) continue;
        const auto keys = document.keys(line.name);
        for (int size = 1; size <= kLargestListBuffer; size *= 2) {
            // Exactly the size given, so that the sanitizer sees any overrun.
            auto buffer = std::make_unique<char[]>(static_cast<std::size_t>(size));
            const int copied = plat::profile::copy_name_list(keys, buffer.get(), size);
            check(copied >= 0 && copied < size);
        }
        return;  // one section is enough per input
    }
}

void check_edit(const IniDocument& original, const Edit& edit) {
    if (!plat::profile::writable_section_name(edit.section) || !plat::profile::writable_key(edit.key) ||
        !plat::profile::writable_value(edit.value))
        return;
    const Entries before = visible_entries(original);

    IniDocument edited = original;
    edited.set(edit.section, edit.key, edit.value);
    const IniDocument reread = IniDocument::parse(edited.serialize());
    check(reread.value(edit.section, edit.key) == plat::profile::trim_blanks(edit.value));
    for (const auto& [name, value] : before) {
        if (plat::profile::names_equal(name.first, plat::profile::trim_blanks(edit.section)) &&
            plat::profile::names_equal(name.second, plat::profile::trim_blanks(edit.key)))
            continue;
        check(reread.value(name.first, name.second) == std::string_view(value));
    }

    IniDocument without_key = reread;
    without_key.remove_key(edit.section, edit.key);
    check(!IniDocument::parse(without_key.serialize()).value(edit.section, edit.key).has_value());

    IniDocument without_section = reread;
    check(without_section.remove_section(edit.section));
    check(!IniDocument::parse(without_section.serialize()).has_section(edit.section));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t end_of_command = input.find('\n');
    const std::string_view command = input.substr(0, end_of_command);
    const std::string_view file =
        end_of_command == std::string_view::npos ? std::string_view{} : input.substr(end_of_command + 1);

    // The whole input as a file: nothing lost on the way back out.
    check(IniDocument::parse(input).serialize() == input);

    const IniDocument document = IniDocument::parse(file);
    check(document.serialize() == file);
    check_key_lists(document);
    if (const auto edit = edit_from(command)) check_edit(document, *edit);
    return 0;
}
