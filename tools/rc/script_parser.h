// The token-level reading shared by every statement of a resource script.
#pragma once

#include <cstdint>
#include <string>

#include "platform/module_image.h"
#include "script_expression.h"
#include "script_source.h"

namespace rc {

class Parser : public TokenCursor {
public:
    explicit Parser(ScriptSource& source) : source_(source) {}

    const Token& peek() override { return source_.peek(); }
    Token next() override { return source_.next(); }
    [[noreturn]] void fail(const Token& at, const std::string& message) override { source_.fail(at, message); }
    ScriptSource& source() { return source_; }

    bool accept_word(const char* word);
    bool accept_punct(char c);
    void expect_punct(char c, const char* context);
    void expect_comma(const char* context) { expect_punct(',', context); }
    // BEGIN or {.
    void expect_begin(const char* context);
    bool peek_begin();
    // END or }; false otherwise (the end of the file fails, naming `context`).
    bool accept_end(const char* context);
    std::string expect_string(const char* context);

    Value expression(std::int64_t start = 0) { return evaluate(*this, start); }
    std::int64_t number(const char* context);
    WORD word(const char* context);
    // A resource name or type: a number, an expression, or a name (upper-cased).
    plat::ResourceId resource_id(const char* context);
    // PRELOAD, LOADONCALL, FIXED, MOVEABLE, DISCARDABLE, PURE, IMPURE: load
    // options that mean nothing to a module image.
    void skip_load_options();

private:
    ScriptSource& source_;
};

}  // namespace rc
