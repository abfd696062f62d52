// The macro language's words: a macro text cut into tokens, each with the
// line it stands on. Comments (Rem and ') are dropped here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "macro/macro_error.h"

namespace winword::macro {

enum class TokenKind {
    Name,     // a word: a keyword, a variable or a command; `$` included
    Number,
    Text,     // a quoted string, without its quotes
    Symbol,   // one of ( ) , ; : = < > <= >= <> + - * / . #
    EndOfLine,
    EndOfText,
};

struct Token {
    TokenKind kind = TokenKind::EndOfText;
    std::string text;  // the name, symbol or string
    double number = 0;
    int line = 1;
    bool starts_line = false;  // the first token of its line
};

// The longest text a string literal or name may have.
inline constexpr std::size_t kLongestName = 80;

// Cuts `source` into tokens; a string that is not closed, a character the
// language does not know or a name that is too long is an error at its line.
std::vector<Token> tokenize(std::string_view source);

// Names compare without regard to case.
bool same_name(std::string_view a, std::string_view b);
std::string lower(std::string_view text);
// A name that ends in `$` holds (or gives) a string.
inline bool is_string_name(std::string_view name) { return !name.empty() && name.back() == '$'; }
// Whether `text` is a name the language accepts for a macro or variable.
bool is_valid_name(std::string_view text);

}  // namespace winword::macro
