#include "script_parser.h"

#include "script_names.h"

#include <algorithm>
#include <cctype>

namespace rc {

bool Parser::accept_word(const char* word) {
    if (!peek().is_word(word)) return false;
    next();
    return true;
}

bool Parser::accept_punct(char c) {
    if (!peek().is_punct(c)) return false;
    next();
    return true;
}

void Parser::expect_punct(char c, const char* context) {
    Token t = next();
    if (!t.is_punct(c)) fail(t, std::string("expected '") + c + "' in " + context + " but found " + t.describe());
}

bool Parser::peek_begin() { return peek().is_word("BEGIN") || peek().is_punct('{'); }

void Parser::expect_begin(const char* context) {
    Token t = next();
    if (!t.is_word("BEGIN") && !t.is_punct('{'))
        fail(t, std::string("expected BEGIN in ") + context + " but found " + t.describe());
}

bool Parser::accept_end(const char* context) {
    const Token& t = peek();
    if (t.kind == TokenKind::End) fail(t, std::string("unexpected end of file in ") + context + " (missing END)");
    if (!t.is_word("END") && !t.is_punct('}')) return false;
    next();
    return true;
}

std::string Parser::expect_string(const char* context) {
    Token t = next();
    if (t.kind != TokenKind::String) fail(t, std::string("expected a string in ") + context + " but found " + t.describe());
    return t.text;
}

std::int64_t Parser::number(const char* context) {
    if (!starts_expression(peek()))
        fail(peek(), std::string("expected a number in ") + context + " but found " + peek().describe());
    return expression().number;
}

WORD Parser::word(const char* context) {
    const Token at = peek();
    std::int64_t value = number(context);
    if (value < -32768 || value > 0xFFFF) fail(at, std::string("number ") + std::to_string(value) + " in " + context +
                                                       " does not fit in 16 bits");
    return static_cast<WORD>(value);
}

plat::ResourceId Parser::resource_id(const char* context) {
    plat::ResourceId id;
    const Token t = peek();
    auto upper = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
        return s;
    };
    if (t.kind == TokenKind::String) {
        next();
        if (t.text.empty()) fail(t, std::string("empty name in ") + context);
        id.name = upper(t.text);
    } else if (t.kind == TokenKind::Name && !builtin_value(t.text)) {
        next();
        id.name = upper(t.text);
    } else {
        id.number = word(context);
    }
    return id;
}

void Parser::skip_load_options() {
    for (const char* option : {"PRELOAD", "LOADONCALL", "FIXED", "MOVEABLE", "DISCARDABLE", "PURE", "IMPURE"}) {
        if (accept_word(option)) {
            skip_load_options();
            return;
        }
    }
}

}  // namespace rc
