// Numeric expressions of resource scripts: numbers, the built-in Windows
// names, ( ), unary - ~ !, * /, + -, comparisons, &, |, && and ||. In a chain of | terms a term
// written "NOT x" clears the bits of x from what the chain holds so far,
// which is how styles drop bits from a default.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "script_lexer.h"

namespace rc {

class TokenCursor {
public:
    virtual ~TokenCursor() = default;
    virtual const Token& peek() = 0;
    virtual Token next() = 0;
    [[noreturn]] virtual void fail(const Token& at, const std::string& message) = 0;
};

struct Value {
    std::int64_t number = 0;
    bool is_long = false;  // some number in it had an L suffix
};

// Reads one expression; `start` is the value a leading NOT clears bits from.
Value evaluate(TokenCursor& tokens, std::int64_t start = 0, bool unknown_names_are_zero = false);

// A whole #if condition; unknown names count as 0. Empty with `problem` on an error.
std::optional<std::int64_t> evaluate_condition(const std::vector<Token>& tokens, std::string& problem);

// Whether the next token can begin an expression.
bool starts_expression(const Token& t);

}  // namespace rc
