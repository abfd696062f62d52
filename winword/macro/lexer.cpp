/*
 * Turns macro source text into a flat list of tokens. A single pass looks at the next character,
 * hands over to the reader for that kind of token and moves the position past what was read. Blank
 * lines and comments leave no tokens, and the list closes with an end of text token. Each token
 * carries its line and whether it is the first on it; the first character sequence that cannot be
 * read stops the pass with a syntax error. The name helpers at the end share the lexer's rules on
 * letters and length.
 */
#include "macro/lexer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace winword::macro {

namespace {

// The cast matters here and below: the character functions are undefined for negative values,
// which a plain char above 127 can have.
bool is_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool is_name_character(char c) { return is_letter(c) || is_digit(c) || c == '_'; }

class Lexer {
public:
    explicit Lexer(std::string_view source) : source_(source) {}

    std::vector<Token> run() {
        while (position_ < source_.size()) next();
        // Ends a last line that has no line break; after a line break it adds nothing.
        end_line();
        tokens_.push_back(Token{TokenKind::EndOfText, {}, 0, line_, false});
        return tokens_;
    }

private:
    // Past the end this gives '\0', which is no digit, letter or quotation mark, so the readers
    // can look ahead without checking the length.
    char peek(std::size_t ahead = 0) const {
        return position_ + ahead < source_.size() ? source_[position_ + ahead] : '\0';
    }

    [[noreturn]] void fail(const std::string& message) const { throw make_error(kSyntaxError, line_, message); }

    void add(TokenKind kind, std::string text, double number = 0) {
        // The flag is stored before it is cleared, so just the first token of a line carries it.
        tokens_.push_back(Token{kind, std::move(text), number, line_, at_line_start_});
        at_line_start_ = false;
    }

    void end_line() {
        // An end of line token needs something before it on the line, so blank lines, comment
        // lines and leading breaks produce none. The parser never meets two in a row.
        if (!tokens_.empty() && tokens_.back().kind != TokenKind::EndOfLine) add(TokenKind::EndOfLine, {});
        at_line_start_ = true;
    }

    void skip_to_line_end() {
        while (position_ < source_.size() && source_[position_] != '\r' && source_[position_] != '\n') ++position_;
    }

    void next() {
        const char c = peek();
        if (c == '\r' || c == '\n') {
            // CR LF, LF and CR alone each end one line.
            position_ += (c == '\r' && peek(1) == '\n') ? 2 : 1;
            // The token is added before the count goes up, so it bears the number of the line it
            // ends.
            end_line();
            ++line_;
            return;
        }
        if (c == ' ' || c == '\t' || c == '\f') {
            ++position_;
            return;
        }
        if (c == '\'') {
            skip_to_line_end();
            return;
        }
        if (c == '"') return text();
        // The order of tests decides the meaning: ".5" is a number, while a point without a digit
        // after it goes on to symbol(). A minus sign is a symbol of its own and never part of a
        // number.
        if (is_digit(c) || (c == '.' && is_digit(peek(1)))) return number();
        if (c == '&' && (peek(1) == 'h' || peek(1) == 'H')) return hex_number();
        if (is_letter(c)) return name();
        symbol();
    }

    void text() {
        // Steps over the opening quotation mark. There is no escape for a quotation mark inside:
        // "a""b" gives two text tokens, a and b.
        const std::size_t start = ++position_;
        while (position_ < source_.size() && source_[position_] != '"' && source_[position_] != '\r' &&
               source_[position_] != '\n')
            ++position_;
        // Reaching a line break or the end of the source first means that the string was left
        // open, so a string cannot run over lines.
        if (peek() != '"') fail("A string is not closed with a quotation mark.");
        add(TokenKind::Text, std::string(source_.substr(start, position_ - start)));
        ++position_;
    }

    void number() {
        const std::size_t start = position_;
        while (is_digit(peek())) ++position_;
        if (peek() == '.') {
            ++position_;
            while (is_digit(peek())) ++position_;
        }
        // The exponent is taken only when a digit follows the E or its sign. "2E+3" is one number,
        // but "2E" is the number 2 and then the name E.
        if ((peek() == 'e' || peek() == 'E') &&
            (is_digit(peek(1)) || ((peek(1) == '+' || peek(1) == '-') && is_digit(peek(2))))) {
            // Passes the E and the character after it, either a sign or the first digit; the loop
            // takes the rest.
            position_ += 2;
            while (is_digit(peek())) ++position_;
        }
        const std::string digits(source_.substr(start, position_ - start));
        const double value = std::strtod(digits.c_str(), nullptr);
        if (!std::isfinite(value)) fail("The number " + digits + " is too large.");
        add(TokenKind::Number, digits, value);
    }

    // &H1F: at most eight hexadecimal digits, a 32-bit value read as signed.
    void hex_number() {
        position_ += 2;
        const std::size_t start = position_;
        while (std::isxdigit(static_cast<unsigned char>(peek()))) ++position_;
        const std::size_t length = position_ - start;
        // Eight digits are as many as 32 bits hold, so the conversion below loses nothing.
        if (length == 0 || length > 8) fail("A hexadecimal number needs one to eight digits.");
        const auto bits = static_cast<std::uint32_t>(std::strtoul(std::string(source_.substr(start, length)).c_str(), nullptr, 16));
        // The number of digits sets the width. Up to four are read as signed 16 bits, so &HFFFF is
        // -1; five to eight are read as signed 32 bits, so &H0FFFF is 65535 and &HFFFFFFFF is -1.
        add(TokenKind::Number, "&H" + std::string(source_.substr(start, length)),
            length <= 4 ? static_cast<double>(static_cast<std::int16_t>(bits))
                        : static_cast<double>(static_cast<std::int32_t>(bits)));
    }

    void name() {
        const std::size_t start = position_;
        while (is_name_character(peek())) ++position_;
        // One $ may end a name, as in Files$, and it counts towards the length limit.
        if (peek() == '$') ++position_;
        std::string word(source_.substr(start, position_ - start));
        if (word.size() > kLongestName) fail("The name " + word.substr(0, 20) + "... is too long.");
        // The whole word is compared, so "Remark" stays a name. The test ignores case and applies
        // anywhere on a line, not just at its start.
        if (same_name(word, "Rem")) {
            skip_to_line_end();
            return;
        }
        add(TokenKind::Name, std::move(word));
    }

    void symbol() {
        const char c = peek();
        const char following = peek(1);
        // Pairs are tried before single characters, otherwise "<=" would become two tokens. "=<"
        // is not a pair and does give two.
        if ((c == '<' && (following == '=' || following == '>')) || (c == '>' && following == '=')) {
            add(TokenKind::Symbol, std::string{c, following});
            position_ += 2;
            return;
        }
        static constexpr std::string_view kSingle = "(),;:=<>+-*/.#";
        if (kSingle.find(c) == std::string_view::npos || c == '\0') {
            const auto code = static_cast<unsigned char>(c);
            // A character that cannot be printed is reported by its code, so the message stays
            // readable.
            fail(std::isprint(code) ? std::string("The character ") + c + " is not understood."
                                    : "A character of code " + std::to_string(code) + " is not understood.");
        }
        add(TokenKind::Symbol, std::string(1, c));
        ++position_;
    }

    std::string_view source_;
    std::size_t position_ = 0;
    int line_ = 1;
    bool at_line_start_ = true;
    std::vector<Token> tokens_;
};

}  // namespace

// The lexer only views the source, but the tokens own copies of their text, so the source may go
// once this returns.
std::vector<Token> tokenize(std::string_view source) { return Lexer(source).run(); }

bool same_name(std::string_view a, std::string_view b) {
    // The lengths must match too: a name does not equal one that it merely begins.
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string lower(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

bool is_valid_name(std::string_view text) {
    // The empty test guards front(). A $ is not a name character here, so "Files$" is refused
    // although the lexer reads it as one name.
    if (text.empty() || text.size() > kLongestName || !is_letter(text.front())) return false;
    return std::all_of(text.begin(), text.end(), is_name_character);
}

}  // namespace winword::macro
