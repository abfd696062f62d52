/*
 * Evaluates numeric expressions by recursive descent while reading their tokens, without building
 * a tree. Each level handles the operators of one precedence and calls the next tighter one for
 * its operands, from || down to unary signs, names and parentheses. Tokens come through a
 * TokenCursor, so the same grammar serves any token source; #if conditions use one over a vector.
 * Errors leave through the cursor's fail, which does not return, so no level has to check its
 * operands for failure.
 */
#include "script_expression.h"

#include "script_error.h"
#include "script_names.h"

namespace rc {

namespace {

// Lives for one expression. It borrows the cursor and tracks the nesting depth across the mutually
// recursive levels.
class Evaluator {
public:
    Evaluator(TokenCursor& tokens, bool unknown_zero) : tokens_(tokens), unknown_zero_(unknown_zero) {}

    // The start value goes to the leftmost chain only; each later operand begins from 0. The right
    // side is evaluated even when the left already decides, because its tokens must be consumed.
    Value logical_or(std::int64_t start) {
        Value v = logical_and(start);
        while (tokens_.peek().is_punct("||")) {
            tokens_.next();
            Value rhs = logical_and(0);
            v = Value{v.number != 0 || rhs.number != 0, v.is_long || rhs.is_long};
        }
        return v;
    }

    Value logical_and(std::int64_t start) {
        Value v = chain(start);
        while (tokens_.peek().is_punct("&&")) {
            tokens_.next();
            Value rhs = chain(0);
            v = Value{v.number != 0 && rhs.number != 0, v.is_long || rhs.is_long};
        }
        return v;
    }

    // Folds terms from left to right into the start value, so order matters: "1 | NOT 1" gives 0
    // but "NOT 1 | 1" gives 1. With start 0x50000000, "NOT 0x10000000 | 1" gives 0x40000001.
    Value chain(std::int64_t start) {
        Value v{start, false};
        for (;;) {
            if (tokens_.peek().is_word("NOT")) {
                tokens_.next();
                // The operand is a whole & term, so "NOT a & b" clears the bits of a & b.
                Value term = bit_and();
                v.number &= ~term.number;
                v.is_long |= term.is_long;
            } else {
                Value term = bit_and();
                v.number |= term.number;
                v.is_long |= term.is_long;
            }
            // Does not match "||", which the lexer delivers as one token of its own; that one ends
            // the chain and is left to logical_or.
            if (!tokens_.peek().is_punct('|')) return v;
            tokens_.next();
        }
    }

private:
    Value bit_and() {
        Value v = equality();
        while (tokens_.peek().is_punct('&')) {
            tokens_.next();
            v = combine(v, equality(), [](std::int64_t a, std::int64_t b) { return a & b; });
        }
        return v;
    }

    // Comparisons yield 1 or 0 and, like the other binary levels, group from the left.
    Value equality() {
        Value v = relational();
        for (;;) {
            if (tokens_.peek().is_punct("==")) {
                tokens_.next();
                v = combine(v, relational(), [](std::int64_t a, std::int64_t b) -> std::int64_t { return a == b; });
            } else if (tokens_.peek().is_punct("!=")) {
                tokens_.next();
                v = combine(v, relational(), [](std::int64_t a, std::int64_t b) -> std::int64_t { return a != b; });
            } else {
                return v;
            }
        }
    }

    Value relational() {
        Value v = additive();
        for (;;) {
            const Token& t = tokens_.peek();
            std::int64_t (*op)(std::int64_t, std::int64_t) = nullptr;
            if (t.is_punct('<')) op = [](std::int64_t a, std::int64_t b) -> std::int64_t { return a < b; };
            else if (t.is_punct('>')) op = [](std::int64_t a, std::int64_t b) -> std::int64_t { return a > b; };
            else if (t.is_punct("<=")) op = [](std::int64_t a, std::int64_t b) -> std::int64_t { return a <= b; };
            else if (t.is_punct(">=")) op = [](std::int64_t a, std::int64_t b) -> std::int64_t { return a >= b; };
            // The operator is picked before next() is called, since t is a reference into the
            // cursor and may not outlast the step.
            if (op == nullptr) return v;
            tokens_.next();
            v = combine(v, additive(), op);
        }
    }

    // The loop makes the operators group from the left: 10 - 3 - 2 is 5, not 9.
    Value additive() {
        Value v = multiplicative();
        for (;;) {
            if (tokens_.peek().is_punct('+')) {
                tokens_.next();
                v = combine(v, multiplicative(), [](std::int64_t a, std::int64_t b) { return a + b; });
            } else if (tokens_.peek().is_punct('-')) {
                tokens_.next();
                v = combine(v, multiplicative(), [](std::int64_t a, std::int64_t b) { return a - b; });
            } else {
                return v;
            }
        }
    }

    Value multiplicative() {
        Value v = unary();
        for (;;) {
            if (tokens_.peek().is_punct('*')) {
                tokens_.next();
                v = combine(v, unary(), [](std::int64_t a, std::int64_t b) { return a * b; });
            } else if (tokens_.peek().is_punct('/')) {
                // The slash token is kept so that a zero divisor is reported at the operator.
                Token at = tokens_.next();
                Value divisor = unary();
                // Must come before the division, which is undefined for a zero divisor.
                if (divisor.number == 0) tokens_.fail(at, "division by zero");
                v = combine(v, divisor, [](std::int64_t a, std::int64_t b) { return a / b; });
            } else {
                return v;
            }
        }
    }

    // Each parenthesis or prefix operator recurses through here, so this one counter bounds the
    // use of the stack. It drops again on return, so that only nesting counts and not the length
    // of an expression.
    Value unary() {
        if (++depth_ > kMaxDepth) tokens_.fail(tokens_.peek(), "expression nests too deeply");
        Value v = primary();
        --depth_;
        return v;
    }

    Value primary() {
        Token t = tokens_.next();
        if (t.is_punct('-')) return negate(unary(), [](std::int64_t a) { return -a; });
        if (t.is_punct('~')) return negate(unary(), [](std::int64_t a) { return ~a; });
        if (t.is_punct('!')) return negate(unary(), [](std::int64_t a) -> std::int64_t { return a == 0; });
        if (t.is_punct('(')) {
            // A group starts afresh at 0, so a NOT inside it cannot clear bits of the style
            // outside.
            Value v = logical_or(0);
            Token close = tokens_.next();
            if (!close.is_punct(')')) tokens_.fail(close, "expected ')' but found " + close.describe());
            return v;
        }
        if (t.kind == TokenKind::Number) return Value{t.number, t.is_long};
        if (t.kind == TokenKind::Name) {
            if (auto known = builtin_value(t.text)) return Value{*known, false};
            // Lets #if test names that were never defined; elsewhere an unknown name is an error.
            if (unknown_zero_) return Value{};
            tokens_.fail(t, "unknown name '" + t.text + "'");
        }
        tokens_.fail(t, "expected a number but found " + t.describe());
        return Value{};  // fail() does not return
    }

    // Applies op in 64 bits and wraps the result to a signed 32-bit value: 0x7FFFFFFF + 1 gives
    // -2147483648. An L suffix on either operand marks the result as long.
    template <class Op>
    static Value combine(Value a, Value b, Op op) {
        // Keep values inside 32 bits, so that nothing overflows on the way.
        return Value{static_cast<std::int64_t>(static_cast<std::int32_t>(static_cast<std::uint32_t>(op(a.number, b.number)))),
                     a.is_long || b.is_long};
    }
    // Sends a unary operator through combine with an unused zero operand, to get the same
    // wrapping. That zero is not long, so the operand alone decides the suffix.
    template <class Op>
    static Value negate(Value a, Op op) {
        return combine(a, Value{}, [&](std::int64_t x, std::int64_t) { return op(x); });
    }

    static constexpr int kMaxDepth = 64;
    TokenCursor& tokens_;
    bool unknown_zero_;
    int depth_ = 0;
};

// Reads from a vector that must outlive it. Past the last token it keeps returning an End token,
// so the evaluator needs no bounds checks.
class VectorCursor : public TokenCursor {
public:
    explicit VectorCursor(const std::vector<Token>& tokens) : tokens_(tokens) {}
    const Token& peek() override { return pos_ < tokens_.size() ? tokens_[pos_] : end_; }
    Token next() override { return pos_ < tokens_.size() ? tokens_[pos_++] : end_; }
    // Drops the token's position; the message goes back through evaluate_condition's problem text.
    [[noreturn]] void fail(const Token&, const std::string& message) override { throw ScriptError(message); }
    bool at_end() const { return pos_ >= tokens_.size(); }

private:
    const std::vector<Token>& tokens_;
    std::size_t pos_ = 0;
    Token end_;
};

}  // namespace

// Stops at the first token that cannot continue the expression and leaves it unread for the
// caller.
Value evaluate(TokenCursor& tokens, std::int64_t start, bool unknown_names_are_zero) {
    Evaluator e(tokens, unknown_names_are_zero);
    return e.logical_or(start);
}

std::optional<std::int64_t> evaluate_condition(const std::vector<Token>& tokens, std::string& problem) {
    VectorCursor cursor(tokens);
    try {
        Value v = evaluate(cursor, 0, true);
        // evaluate stops quietly at a leftover token, so "1 2" would pass as 1 without this check.
        if (!cursor.at_end()) {
            problem = "unexpected " + cursor.peek().describe() + " in #if";
            return std::nullopt;
        }
        return v.number;
    } catch (const ScriptError& e) {
        problem = e.what();
        return std::nullopt;
    }
}

// Looks at the kind of token only: NOT passes as a name, and an unknown name is reported later by
// the evaluation.
bool starts_expression(const Token& t) {
    return t.kind == TokenKind::Number || t.kind == TokenKind::Name || t.is_punct('-') || t.is_punct('~') ||
           t.is_punct('(') || t.is_punct('!');
}

}  // namespace rc
