// The token stream of a resource script after preprocessing: #include
// (whole scripts, or only the preprocessor lines of C headers), #define
// of object-like macros (expanded where their names appear), conditional
// sections, and the search for the files a script names. windows.h and
// ver.h need not exist: the names they hold are built in.
#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "script_lexer.h"

namespace rc {

class ScriptSource {
public:
    ScriptSource(const std::filesystem::path& script, std::vector<std::filesystem::path> include_dirs,
                 std::vector<std::filesystem::path>& inputs);
    ~ScriptSource();

    Token next();
    const Token& peek();

    [[noreturn]] void fail(const Token& at, const std::string& message) const;
    // A file named by the script at `at`: beside the file that names it, then
    // in the include folders. Records it as an input.
    std::filesystem::path find_file(const Token& at, const std::string& name);

private:
    struct Define {
        bool function_like = false;
        std::vector<Token> tokens;
    };
    struct Condition {
        bool active = false;      // this branch is being read
        bool taken = false;       // some branch has been read
        bool outer_active = true; // the enclosing section is being read
        bool seen_else = false;
    };
    struct Frame;

    Token next_unexpanded();
    void open(const std::filesystem::path& file, bool header_only, const Token* from);
    void directive(const Token& line);
    void include(const Token& line, std::string_view rest);
    void define(const Token& line, std::string_view rest);
    bool condition_value(const Token& line, std::string_view rest);
    bool reading() const;
    std::vector<Token> tokens_of(const Token& line, std::string_view text) const;
    std::optional<std::filesystem::path> search(const std::filesystem::path& beside, const std::string& name) const;

    std::vector<std::filesystem::path> include_dirs_;
    std::vector<std::filesystem::path>& inputs_;
    std::vector<std::string> file_names_;
    std::vector<std::unique_ptr<Frame>> frames_;
    std::map<std::string, Define> defines_;
    std::deque<Token> pending_;  // tokens of expanded macros
    std::optional<Token> peeked_;
};

}  // namespace rc
