/*
 * Compiles a resource script into a list of resources, each with a type, a name and its bytes.
 * ScriptSource supplies the text and Parser its tokens; ScriptCompiler takes one statement at a
 * time, works out the type and hands the body to the compile function for that type. String tables
 * are collected on the side and join the list after the last statement. Errors travel as
 * exceptions up to compile_resource_script, which turns them into a message and a false result.
 */
#include "resource_script.h"

#include <algorithm>

#include "platform/resource_formats.h"
#include "script_error.h"
#include "script_statements.h"

namespace rc {

namespace {

namespace res = plat::res;

std::string describe(const plat::ResourceId& id) { return id.is_number() ? std::to_string(id.number) : id.name; }

// The cast to unsigned char matters: toupper is undefined for negative values, which a plain char
// above 127 can have.
std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// These three fix the picture kind so that compile_picture fits the one-argument pointer in
// TypeKeyword.
std::vector<BYTE> compile_bitmap(Parser& p) { return compile_picture(p, PictureKind::Bitmap); }
std::vector<BYTE> compile_icon(Parser& p) { return compile_picture(p, PictureKind::Icon); }
std::vector<BYTE> compile_cursor(Parser& p) { return compile_picture(p, PictureKind::Cursor); }

struct TypeKeyword {
    const char* keyword;
    WORD type;
    std::vector<BYTE> (*compile)(Parser&);
};

// Searched twice per resource: type_of takes the type number from it and statement() the compile
// function. A new built-in type needs only a row here, plus its compile function.
constexpr TypeKeyword kTypeKeywords[] = {
    {"DIALOG", res::kTypeDialog, compile_dialog},
    {"MENU", res::kTypeMenu, compile_menu},
    {"VERSIONINFO", res::kTypeVersion, compile_version_info},
    {"BITMAP", res::kTypeBitmap, compile_bitmap},
    {"ICON", res::kTypeIcon, compile_icon},
    {"CURSOR", res::kTypeCursor, compile_cursor},
    {"RCDATA", res::kTypeRcData, compile_custom},
};

// Types and statements of the Windows resource language that modules here do not use.
constexpr const char* kUnsupportedTypes[] = {"ACCELERATORS", "FONT", "MESSAGETABLE", "DIALOGEX", "MENUEX", "TEXTINCLUDE"};
// Listed so that they get a message of their own; otherwise statement() would try to read them as
// a resource name.
constexpr const char* kUnsupportedStatements[] = {"LANGUAGE", "VERSION", "CHARACTERISTICS"};

class ScriptCompiler {
public:
    ScriptCompiler(Parser& parser, ScriptResult& result) : parser_(parser), result_(result) {}

    // String blocks wait until the end because several STRINGTABLE statements feed the same
    // `strings_`.
    void run() {
        while (parser_.peek().kind != TokenKind::End) statement();
        for (auto& block : strings_.blocks()) result_.resources.push_back(std::move(block));
    }

private:
    // STRINGTABLE has no name in front, so it is tested before the name is read. Other statements
    // run name, type, body. The compile function is chosen by the type token rather than the
    // resolved type, and a type without a keyword goes to compile_custom.
    void statement() {
        if (parser_.accept_word("STRINGTABLE")) {
            strings_.compile(parser_);
            return;
        }
        for (const char* word : kUnsupportedStatements)
            if (parser_.peek().is_word(word))
                parser_.fail(parser_.peek(), std::string(word) + " is not a statement of this resource language");
        // Kept as a copy because the parser has moved past the body by the time add() may need to
        // report a duplicate at the name.
        const Token name_at = parser_.peek();
        plat::ResourceId name = parser_.resource_id("a resource name");
        const Token type_at = parser_.next();
        plat::ResourceId type = type_of(type_at, name);
        for (const auto& keyword : kTypeKeywords) {
            if (type_at.is_word(keyword.keyword)) {
                add(std::move(type), std::move(name), keyword.compile(parser_), name_at);
                return;
            }
        }
        add(std::move(type), std::move(name), compile_custom(parser_), name_at);
    }

    // The type a statement's type token names: a keyword, a number or a name.
    plat::ResourceId type_of(const Token& t, const plat::ResourceId& name) {
        plat::ResourceId type;
        for (const auto& keyword : kTypeKeywords) {
            if (t.is_word(keyword.keyword)) {
                type.number = keyword.type;
                return type;
            }
        }
        for (const char* word : kUnsupportedTypes)
            if (t.is_word(word)) parser_.fail(t, t.text + " resources are not supported");
        if (t.kind == TokenKind::Number) {
            // The type is stored in a WORD, so a larger number would wrap: 65537 would turn into
            // 1.
            if (t.number <= 0 || t.number > 0xFFFF)
                parser_.fail(t, "resource type " + std::to_string(t.number) + " is out of range");
            type.number = static_cast<WORD>(t.number);
        } else if ((t.kind == TokenKind::Name || t.kind == TokenKind::String) && !t.text.empty()) {
            // Upper case makes spellings of a custom type equal: "wave" and "Wave" both become
            // "WAVE", and add() sees them as one type.
            type.name = upper(t.text);
        } else {
            parser_.fail(t, "expected a resource type after " + describe(name) + " but found " + t.describe());
        }
        return type;
    }

    // Only type and name together must be unique, so a menu and a dialog may share a name. The
    // body is already compiled here, so an error inside it is reported before a duplicate.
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

// On failure only the resources are cleared; `inputs` is left as it stands.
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
        // A ScriptError's text is used unchanged, while other exceptions get the script's path in
        // front so that the message still names a file.
        error = script.string() + ": " + e.what();
    }
    // Nothing half compiled is handed back.
    result.resources.clear();
    return false;
}

}  // namespace rc
