#include "resource_script.h"

#include <algorithm>

#include "platform/resource_formats.h"
#include "script_error.h"
#include "script_statements.h"

namespace rc {

namespace {

namespace res = plat::res;

std::string describe(const plat::ResourceId& id) { return id.is_number() ? std::to_string(id.number) : id.name; }

// Types the Windows resource language has that modules here do not use.
bool unsupported_type(const Token& t) {
    for (const char* word : {"ACCELERATORS", "FONT", "MESSAGETABLE", "DIALOGEX", "MENUEX", "TEXTINCLUDE"})
        if (t.is_word(word)) return true;
    return false;
}

class ScriptCompiler {
public:
    ScriptCompiler(Parser& parser, ScriptResult& result) : parser_(parser), result_(result) {}

    void run() {
        while (parser_.peek().kind != TokenKind::End) statement();
        for (auto& block : strings_.blocks()) result_.resources.push_back(std::move(block));
    }

private:
    void statement() {
        if (parser_.accept_word("STRINGTABLE")) {
            strings_.compile(parser_);
            return;
        }
        for (const char* word : {"LANGUAGE", "VERSION", "CHARACTERISTICS"})
            if (parser_.peek().is_word(word)) parser_.fail(parser_.peek(), std::string(word) + " is not a statement of this resource language");
        const Token name_at = parser_.peek();
        plat::ResourceId name = parser_.resource_id("a resource name");
        const Token type_at = parser_.next();
        plat::ResourceId type;
        std::vector<BYTE> data;
        if (type_at.is_word("DIALOG")) {
            type.number = res::kTypeDialog;
            data = compile_dialog(parser_);
        } else if (type_at.is_word("MENU")) {
            type.number = res::kTypeMenu;
            data = compile_menu(parser_);
        } else if (type_at.is_word("VERSIONINFO")) {
            type.number = res::kTypeVersion;
            data = compile_version_info(parser_);
        } else if (type_at.is_word("BITMAP")) {
            type.number = res::kTypeBitmap;
            data = compile_picture(parser_, PictureKind::Bitmap);
        } else if (type_at.is_word("ICON")) {
            type.number = res::kTypeIcon;
            data = compile_picture(parser_, PictureKind::Icon);
        } else if (type_at.is_word("CURSOR")) {
            type.number = res::kTypeCursor;
            data = compile_picture(parser_, PictureKind::Cursor);
        } else if (type_at.is_word("RCDATA")) {
            type.number = res::kTypeRcData;
            data = compile_custom(parser_);
        } else if (unsupported_type(type_at)) {
            parser_.fail(type_at, type_at.text + " resources are not supported");
        } else if (type_at.kind == TokenKind::Number) {
            if (type_at.number <= 0 || type_at.number > 0xFFFF)
                parser_.fail(type_at, "resource type " + std::to_string(type_at.number) + " is out of range");
            type.number = static_cast<WORD>(type_at.number);
            data = compile_custom(parser_);
        } else if (type_at.kind == TokenKind::Name || type_at.kind == TokenKind::String) {
            type.name = type_at.text;
            std::transform(type.name.begin(), type.name.end(), type.name.begin(),
                           [](unsigned char c) { return std::toupper(c); });
            if (type.name.empty()) parser_.fail(type_at, "empty resource type");
            data = compile_custom(parser_);
        } else {
            parser_.fail(type_at, "expected a resource type after " + describe(name) + " but found " + type_at.describe());
        }
        add(std::move(type), std::move(name), std::move(data), name_at);
    }

    void add(plat::ResourceId type, plat::ResourceId name, std::vector<BYTE> data, const Token& at) {
        for (const auto& other : result_.resources)
            if (other.type == type && other.name == name)
                parser_.fail(at, "resource " + describe(name) + " of type " + describe(type) + " is given twice");
        result_.resources.push_back(plat::ResourceEntry{std::move(type), std::move(name), std::move(data)});
    }

    Parser& parser_;
    ScriptResult& result_;
    StringTables strings_;
};

}  // namespace

bool compile_resource_script(const std::filesystem::path& script, const std::vector<std::filesystem::path>& include_dirs,
                             ScriptResult& result, std::string& error) {
    try {
        ScriptSource source(script, include_dirs, result.inputs);
        Parser parser(source);
        ScriptCompiler(parser, result).run();
        return true;
    } catch (const ScriptError& e) {
        error = e.what();
    } catch (const std::exception& e) {
        error = script.string() + ": " + e.what();
    }
    // Nothing half compiled is handed back.
    result.resources.clear();
    return false;
}

}  // namespace rc
