/*
 * Turns the text of one file into tokens on demand. next() skips white space and comments, then
 * picks a reader by the first character; next_directive() skips ordinary text and stops only at
 * preprocessor lines. All readers share the position, the line number and a flag for "nothing but
 * space so far on this line", which decides whether a # opens a directive. Each token carries its
 * file index and line, and errors are thrown with the file name and line in front.
 */
#include "script_lexer.h"

#include <strings.h>

#include <cctype>

#include "script_charset.h"
#include "script_error.h"

namespace rc {

namespace {

// The casts matter: the ctype functions are undefined for negative values, which bytes past ASCII
// have where char is signed.
bool is_name_start(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool is_name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool is_octal(char c) { return c >= '0' && c <= '7'; }
constexpr int kMaxOctalDigits = 3;
// A single '=' is not listed, so it is an error outside the pairs below.
constexpr const char* kPunctuation = ",|&+-~()*/{}!<>";
// Operators of two characters, for preprocessor conditions.
constexpr const char* kPairs[] = {"&&", "||", "==", "!=", "<=", ">="};

}  // namespace

// Only names match, so a quoted "BEGIN" is not taken for the keyword.
bool Token::is_word(const char* word) const { return kind == TokenKind::Name && strcasecmp(text.c_str(), word) == 0; }

std::string Token::describe() const {
    switch (kind) {
    case TokenKind::End: return "the end of the file";
    case TokenKind::String: return "\"" + text + "\"";
    // Prints the value and not the spelling, so 0x10 shows as 16.
    case TokenKind::Number: return std::to_string(number);
    default: return "'" + text + "'";
    }
}

Lexer::Lexer(std::string file_name, int file_index, std::string text, int first_line)
    : file_name_(std::move(file_name)), file_index_(file_index), text_(std::move(text)), line_(first_line) {}

void Lexer::fail(int line, const std::string& message) const { fail_at(file_name_, line, message); }

Token Lexer::make(TokenKind kind, int line) const {
    Token t;
    t.kind = kind;
    t.file = file_index_;
    t.line = line;
    return t;
}

bool Lexer::skip_space_and_comments() {
    while (pos_ < text_.size()) {
        char c = text_[pos_];
        if (c == '\n') {
            ++line_;
            ++pos_;
            line_start_ = true;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++pos_;
        } else if (text_.compare(pos_, 2, "//") == 0) {
            // Stops on the newline itself, so that the next round counts the line.
            pos_ = text_.find('\n', pos_);
            if (pos_ == std::string::npos) pos_ = text_.size();
        } else if (text_.compare(pos_, 2, "/*") == 0) {
            const int start = line_;
            std::size_t end = text_.find("*/", pos_ + 2);
            if (end == std::string::npos) fail(start, "unterminated comment");
            // Newlines inside the comment still have to be counted, or later tokens would report
            // wrong lines.
            for (std::size_t i = pos_; i < end; ++i)
                if (text_[i] == '\n') ++line_;
            pos_ = end + 2;
        } else {
            return true;
        }
    }
    return false;
}

Token Lexer::next() {
    if (!skip_space_and_comments()) return make(TokenKind::End, line_);
    const int line = line_;
    const char c = text_[pos_];
    // A # anywhere else on a line matches no token and ends in the error below.
    if (c == '#' && line_start_) return directive(line);
    line_start_ = false;
    if (c == '"') return string(line);
    if (std::isdigit(static_cast<unsigned char>(c))) return number(line);
    if (is_name_start(c)) {
        std::size_t end = pos_;
        while (end < text_.size() && is_name_char(text_[end])) ++end;
        Token t = make(TokenKind::Name, line);
        t.text = text_.substr(pos_, end - pos_);
        pos_ = end;
        return t;
    }
    // Pairs are tried before single characters; otherwise "<=" would split into '<' and a stray
    // '='.
    for (const char* pair : kPairs) {
        if (text_.compare(pos_, 2, pair) == 0) {
            Token t = make(TokenKind::Punct, line);
            t.text = pair;
            pos_ += 2;
            return t;
        }
    }
    if (std::string_view(kPunctuation).find(c) != std::string_view::npos) {
        Token t = make(TokenKind::Punct, line);
        t.text = std::string(1, c);
        ++pos_;
        return t;
    }
    fail(line, std::string("unexpected character '") + c + "'");
}

// Text passed over here is not split into tokens, so characters or numbers that next() would
// reject cause no error.
Token Lexer::next_directive() {
    while (skip_space_and_comments()) {
        if (text_[pos_] == '#' && line_start_) return directive(line_);
        // Not a preprocessor line: skip the rest of it, minding block comments.
        line_start_ = false;
        while (pos_ < text_.size() && text_[pos_] != '\n' && text_.compare(pos_, 2, "/*") != 0) ++pos_;
    }
    return make(TokenKind::End, line_);
}

// The rest of the line after '#', continued lines joined.
Token Lexer::directive(int line) {
    Token t = make(TokenKind::Directive, line);
    ++pos_;
    while (pos_ < text_.size() && text_[pos_] != '\n') {
        // A backslash before a line end, LF or CRLF, becomes one space and the line goes on. The
        // token keeps its first line number while line_ moves ahead.
        if (text_[pos_] == '\\' && pos_ + 1 < text_.size() &&
            (text_[pos_ + 1] == '\n' || text_.compare(pos_ + 1, 2, "\r\n") == 0)) {
            pos_ += text_[pos_ + 1] == '\n' ? 2 : 3;
            ++line_;
            t.text += ' ';
            continue;
        }
        t.text += text_[pos_++];
    }
    // Removes the rest of a CRLF line end; the newline itself stays unread for the next skip to
    // count.
    if (!t.text.empty() && t.text.back() == '\r') t.text.pop_back();
    line_start_ = true;
    return t;
}

// Reads decimal or 0x numbers, then any mix of L and U suffixes. A leading zero does not mean
// octal: 010 is 10.
Token Lexer::number(int line) {
    Token t = make(TokenKind::Number, line);
    std::size_t end = pos_;
    int base = 10;
    if (text_.compare(pos_, 2, "0x") == 0 || text_.compare(pos_, 2, "0X") == 0) {
        base = 16;
        end += 2;
    }
    const std::size_t digits = end;
    // Letters count as digits in base 16 only, so "12AB" stops at the A and is refused below as
    // bad number '12A'.
    while (end < text_.size() && std::isxdigit(static_cast<unsigned char>(text_[end])) &&
           (base == 16 || std::isdigit(static_cast<unsigned char>(text_[end]))))
        ++end;
    // Only "0x" without digits gets here, since a decimal number is entered on a digit.
    if (end == digits) fail(line, "a hexadecimal number needs digits");
    const std::string body = text_.substr(digits, end - digits);
    constexpr std::size_t kMaxDigits = 10;
    // Leading zeros are not counted. Ten digits are at most 0xFFFFFFFFFF, so stoull below cannot
    // overflow; the exact 32-bit limit is checked after it.
    if (body.size() > kMaxDigits && body.find_first_not_of('0') != std::string::npos &&
        body.size() - body.find_first_not_of('0') > kMaxDigits)
        fail(line, "number " + body + " is too large");
    t.number = static_cast<std::int64_t>(std::stoull(body, nullptr, base));
    if (t.number > 0xFFFFFFFFll) fail(line, "number " + body + " is too large");
    while (end < text_.size() && (text_[end] == 'L' || text_[end] == 'l' || text_[end] == 'U' || text_[end] == 'u')) {
        // U is accepted but leaves no trace; L makes the number 32 bits wide in data lists.
        if (text_[end] == 'L' || text_[end] == 'l') t.is_long = true;
        ++end;
    }
    if (end < text_.size() && is_name_char(text_[end]))
        fail(line, "bad number '" + text_.substr(pos_, end + 1 - pos_) + "'");
    t.text = text_.substr(pos_, end - pos_);
    pos_ = end;
    return t;
}

// A character past ASCII inside a string (its first byte already taken): a
// UTF-8 sequence becomes its Windows character; other bytes stay as they are.
void Lexer::windows_char(Token& t, int line) {
    // The caller has already stepped past the first byte, so the sequence begins one back.
    const std::size_t start = pos_ - 1;
    const std::size_t length = utf8_sequence_length(std::string_view(text_).substr(start));
    if (length == 0) {
        // pos_ stays just after this byte, so the bytes that follow are examined on their own.
        t.text += text_[start];
        return;
    }
    const std::string_view sequence = std::string_view(text_).substr(start, length);
    auto c = windows_char_of(sequence);
    if (!c) fail(line, "character '" + std::string(sequence) + "' has no place in the Windows character set");
    // One byte replaces the whole sequence: C3 A9 (é) becomes E9.
    t.text += *c;
    pos_ = start + length;
}

// A string in double quotes: "" is a quote; \t \n \r \a \" \\ and \ooo
// (octal) are escapes; any other backslash stays as written.
Token Lexer::string(int line) {
    Token t = make(TokenKind::String, line);
    ++pos_;
    for (;;) {
        // A backslash before the newline does not help: it is kept as text and the newline then
        // ends up here, so a string cannot span lines.
        if (pos_ >= text_.size() || text_[pos_] == '\n') fail(line, "unterminated string");
        char c = text_[pos_++];
        if (c == '"') {
            // A doubled quote goes on with the same string: "a""b" is one token holding a"b.
            if (pos_ < text_.size() && text_[pos_] == '"') {
                t.text += '"';
                ++pos_;
                continue;
            }
            return t;
        }
        if (static_cast<unsigned char>(c) >= 0x80) {
            windows_char(t, line);
            continue;
        }
        if (c != '\\' || pos_ >= text_.size()) {
            t.text += c;
            continue;
        }
        // Only looked at, not consumed; each known escape advances past it itself.
        char e = text_[pos_];
        switch (e) {
        case 't': t.text += '\t'; ++pos_; break;
        case 'n': t.text += '\n'; ++pos_; break;
        case 'r': t.text += '\r'; ++pos_; break;
        case 'a': t.text += '\a'; ++pos_; break;
        case '"': t.text += '"'; ++pos_; break;
        case '\\': t.text += '\\'; ++pos_; break;
        default:
            if (is_octal(e)) {
                int value = 0;
                // Takes at most three digits: \101 is 65, and in \1019 the 9 is ordinary text.
                // Three digits can reach 511, so \400 (256) is refused below.
                for (int i = 0; i < kMaxOctalDigits && pos_ < text_.size() && is_octal(text_[pos_]); ++i)
                    value = value * 8 + (text_[pos_++] - '0');
                if (value > 0xFF) fail(line, "octal escape is larger than a byte");
                t.text += static_cast<char>(value);
            } else {
                // Adds just the backslash; the character after it is read in the next round like
                // any other.
                t.text += '\\';
            }
        }
    }
}

}  // namespace rc
