// Splits the text of one script or header into tokens: names, numbers,
// strings (escapes decoded), punctuation, and whole preprocessor lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

enum class TokenKind { End, Name, Number, String, Punct, Directive };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;  // the name, the decoded string, the punctuation, the directive line after '#'
    std::int64_t number = 0;
    bool is_long = false;  // a number with an L suffix
    int file = 0;          // index into the script source's file names
    int line = 0;
    // The macros whose replacement this token comes from.
    std::vector<std::string> expanded_from;

    bool is_punct(char c) const { return kind == TokenKind::Punct && text.size() == 1 && text[0] == c; }
    bool is_punct(const char* op) const { return kind == TokenKind::Punct && text == op; }
    // A name compared without regard to case.
    bool is_word(const char* word) const;
    // How the token reads in an error message.
    std::string describe() const;
};

class Lexer {
public:
    Lexer(std::string file_name, int file_index, std::string text, int first_line = 1);

    Token next();
    // Skips everything up to the next preprocessor line and returns it (or the end).
    Token next_directive();

private:
    Token make(TokenKind kind, int line) const;
    bool skip_space_and_comments();  // false at the end of the text
    Token directive(int line);
    Token number(int line);
    Token string(int line);
    void windows_char(Token& t, int line);
    [[noreturn]] void fail(int line, const std::string& message) const;

    std::string file_name_;
    int file_index_;
    std::string text_;
    std::size_t pos_ = 0;
    int line_;
    bool line_start_ = true;
};

}  // namespace rc
