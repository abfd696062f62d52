// The compiler's state, shared by its parts: the tokens, the program being
// built, the procedure being compiled and its names.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "macro/builtins.h"
#include "macro/compiler.h"
#include "macro/lexer.h"

namespace winword::macro {

enum class ExpressionKind : std::uint8_t { Number, String };

struct Variable {
    std::int32_t slot = 0;
    VariableKind kind = VariableKind::Number;
};

// How a call's arguments are written: none (a function named alone in an
// expression), in parentheses, or bare after a statement's name.
enum class CallForm { None, Parenthesised, Bare };

// What a name calls.
struct Callee {
    enum class Kind { None, Builtin, Procedure, Declared, Command } kind = Kind::None;
    std::int32_t index = -1;
};

class Compiler {
public:
    Compiler(std::vector<Token> tokens, const CommandLookup& has_command);
    std::shared_ptr<const Program> run();

private:
    // --- Tokens (compiler.cpp)
    const Token& peek(std::size_t ahead = 0) const;
    const Token& take();
    bool at_symbol(std::string_view symbol, std::size_t ahead = 0) const;
    bool at_word(std::string_view word, std::size_t ahead = 0) const;
    bool accept_symbol(std::string_view symbol);
    bool accept_word(std::string_view word);
    void expect_symbol(std::string_view symbol);
    void expect_word(std::string_view word);
    std::string expect_name();
    bool at_statement_end() const;
    void expect_statement_end();
    [[noreturn]] void fail(const std::string& message) const;
    [[noreturn]] void fail(int number, const std::string& message) const;
    int line() const { return peek().line; }

    // --- The first pass (compiler.cpp): Subs, Functions, Declares and
    // shared variables, so that calls and uses may come before them.
    void declare_names();
    void declare_procedure();
    void declare_library_call();
    std::vector<VariableKind> parameter_list(std::vector<std::string>* names);
    void skip_line();
    void skip_statement();

    // --- Procedures and statements (statements.cpp)
    void compile_top_level();
    void compile_procedure();
    void statements_until(std::initializer_list<std::string_view> ends);
    bool at_block_end(std::initializer_list<std::string_view> ends) const;
    void statement();
    void label();
    void if_statement();
    void single_line_if();
    void for_statement();
    void while_statement();
    void select_statement();
    void case_test(std::int32_t selector, ExpressionKind kind, std::vector<std::size_t>& to_body);
    void goto_statement();
    void on_error_statement();
    void dim_statement(bool redim);
    void print_statement();
    void open_statement();
    void close_statement();
    void line_input_statement();
    void exit_statement();
    void assignment_or_call();
    void assignment(const std::string& name);
    void call_statement(const std::string& name);

    // --- Expressions and calls (expressions.cpp)
    ExpressionKind expression();
    ExpressionKind or_expression();
    ExpressionKind and_expression();
    ExpressionKind not_expression();
    ExpressionKind comparison();
    ExpressionKind additive();
    ExpressionKind modulo();
    ExpressionKind term();
    ExpressionKind unary();
    ExpressionKind primary();
    ExpressionKind name_expression(const std::string& name);
    void number_expression();
    void string_expression();
    void subscripts(std::int32_t* count);
    Callee find_callee(const std::string& name);
    // Compiles a call's arguments and the call; the result kind, or empty
    // for a call that gives nothing.
    std::optional<ExpressionKind> call(const std::string& name, const Callee& callee, CallForm form);
    void arguments(CallSite& site, bool parenthesised, bool references, bool fields,
                   std::vector<VariableKind>& referenced);
    void check_procedure_arguments(const std::string& name, const Procedure& procedure, const CallSite& site,
                                   const std::vector<VariableKind>& referenced);
    void check_builtin_arguments(const Builtin& builtin, const CallSite& site);
    void check_declared_arguments(const Declaration& declaration, const CallSite& site,
                                  const std::vector<VariableKind>& referenced);
    bool parenthesised_arguments_follow() const;

    // --- Names and code (compiler.cpp)
    std::optional<Variable> find_variable(const std::string& name) const;
    Variable variable(const std::string& name);  // found, or a new local scalar
    Variable declare_local(const std::string& name, VariableKind kind);
    std::int32_t hidden_local(VariableKind kind);
    std::size_t emit(Op op, std::int32_t a = 0, std::int32_t b = 0, std::int32_t c = 0, std::int32_t d = 0);
    void patch(std::size_t at, std::size_t target);
    std::size_t here() const;
    std::int32_t number_constant(double value);
    std::int32_t string_constant(const std::string& text);
    std::int32_t add_site(CallSite site);
    void load(const Variable& variable);
    void store(const Variable& variable);
    bool is_reserved(std::string_view word) const;
    void check_usable_name(const std::string& name) const;

    std::vector<Token> tokens_;
    std::size_t position_ = 0;
    const CommandLookup& has_command_;
    Program program_;

    std::unordered_map<std::string, std::int32_t> procedures_;    // lower-case name
    std::unordered_map<std::string, std::int32_t> declarations_;  // lower-case name
    std::unordered_map<std::string, Variable> globals_;

    // The procedure being compiled.
    Procedure* procedure_ = nullptr;
    std::unordered_map<std::string, Variable> locals_;
    std::unordered_map<std::string, std::size_t> labels_;
    struct PendingJump {
        std::size_t at;
        std::string label;
        int line;
    };
    std::vector<PendingJump> gotos_;
    std::vector<std::vector<std::size_t>> loop_exits_;  // Exit For, per open For
    int block_depth_ = 0;
    int expression_depth_ = 0;
};

// A variable's kind by its name: `$` for strings.
VariableKind kind_of_variable_name(const std::string& name, bool array = false);

// Counts nesting while it lives; deeper than `limit` is an error at `line`.
class NestingGuard {
public:
    NestingGuard(int& depth, int limit, int line, const char* what) : depth_(depth) {
        if (++depth_ > limit) throw make_error(kSyntaxError, line, what);
    }
    ~NestingGuard() { --depth_; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    int& depth_;
};

}  // namespace winword::macro
