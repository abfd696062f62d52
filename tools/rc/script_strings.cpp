#include "platform/resource_formats.h"
#include "script_statements.h"
#include "script_writer.h"

namespace rc {

namespace {
constexpr std::size_t kMaxStringLength = 255;  // the length byte
}

void StringTables::compile(Parser& parser) {
    parser.skip_load_options();
    parser.expect_begin("STRINGTABLE");
    while (!parser.accept_end("STRINGTABLE")) {
        const Token at = parser.peek();
        const WORD id = parser.word("a string id");
        parser.accept_punct(',');
        const Token text_at = parser.peek();
        std::string text = parser.expect_string("STRINGTABLE");
        if (text.size() > kMaxStringLength)
            parser.fail(text_at, "string " + std::to_string(id) + " is longer than 255 characters");
        if (!strings_.emplace(id, std::move(text)).second)
            parser.fail(at, "string " + std::to_string(id) + " is given twice");
    }
}

std::vector<plat::ResourceEntry> StringTables::blocks() const {
    std::map<WORD, std::vector<const std::string*>> by_block;
    for (const auto& [id, text] : strings_) {
        auto& block = by_block[plat::res::string_block_of(id)];
        block.resize(plat::res::kStringsPerBlock, nullptr);
        block[static_cast<std::size_t>(plat::res::string_index_of(id))] = &text;
    }
    std::vector<plat::ResourceEntry> entries;
    for (const auto& [number, texts] : by_block) {
        ByteWriter w;
        for (const std::string* text : texts) {
            w.u8(text ? static_cast<BYTE>(text->size()) : 0);
            if (text) w.raw(*text);
        }
        plat::ResourceEntry entry;
        entry.type.number = plat::res::kTypeString;
        entry.name.number = number;
        entry.data = std::move(w.bytes);
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace rc
