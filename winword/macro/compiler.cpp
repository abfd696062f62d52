// The compiler's tokens, its first pass over the macro's names, and the
// code and names it builds; statements.cpp and expressions.cpp hold the
// rest.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "macro/compiler_state.h"

namespace winword::macro {

namespace {

// Turns a macro's tokens into a Program in two passes over the same token list. run() first
// collects the names of the Subs, Functions, Declares and shared variables, then goes back to the
// first token and compiles the bodies, so a call can be checked against a procedure that stands
// further down. The token helpers move one shared position forward, and a syntax error leaves by
// an exception that compile() turns into a result. The code helpers write to the procedure that
// procedure_ points to, so it must be set before they are called.
constexpr std::array kReservedWords = {
    "and",   "or",     "not",    "mod",   "if",      "then",   "else", "elseif",   "end",    "for",
    "to",    "step",   "next",   "while", "wend",    "select", "case", "is",       "goto",   "on",
    "error", "resume", "dim",    "redim", "shared",  "sub",    "function", "declare", "lib", "alias",
    "as",    "let",    "call",   "exit",  "stop",    "print",  "open", "line",     "close",  "err",
};

constexpr const char* kSetupName = "#setup";
constexpr const char* kMainName = "MAIN";

}  // namespace

VariableKind kind_of_variable_name(const std::string& name, bool array) {
    if (is_string_name(name)) return array ? VariableKind::StringArray : VariableKind::String;
    return array ? VariableKind::NumberArray : VariableKind::Number;
}

std::int32_t Program::find_procedure(std::string_view name) const {
    for (std::size_t i = 0; i < procedures.size(); ++i)
        if (same_name(procedures[i].name, name)) return static_cast<std::int32_t>(i);
    return -1;
}

// has_command_ is kept as a reference, so the lookup passed in must outlive the compiler; in
// compile() it does, as the compiler is a local there.
Compiler::Compiler(std::vector<Token> tokens, const CommandLookup& has_command)
    : tokens_(std::move(tokens)), has_command_(has_command) {}

std::shared_ptr<const Program> Compiler::run() {
    declare_names();
    compile_top_level();
    if (program_.find_procedure(kMainName) < 0)
        throw make_error(kSyntaxError, 1, "The macro has no Sub MAIN.");
    // The program is moved out, not copied, so a Compiler can run once only.
    return std::make_shared<const Program>(std::move(program_));
}

// --- Tokens --------------------------------------------------------------

const Token& Compiler::peek(std::size_t ahead) const {
    // Looking past the end gives the last token again: with 10 tokens, position 8 and ahead 5,
    // min(13, 9) reads token 9. The list must hold at least one token, as size() - 1 would wrap
    // round on an empty one.
    const std::size_t at = std::min(position_ + ahead, tokens_.size() - 1);
    return tokens_[at];
}

const Token& Compiler::take() {
    const Token& token = peek();
    // The position stays on the last token, so further calls return that token again and never run
    // off the list.
    if (position_ < tokens_.size() - 1) ++position_;
    return token;
}

bool Compiler::at_symbol(std::string_view symbol, std::size_t ahead) const {
    const Token& token = peek(ahead);
    return token.kind == TokenKind::Symbol && token.text == symbol;
}

bool Compiler::at_word(std::string_view word, std::size_t ahead) const {
    const Token& token = peek(ahead);
    return token.kind == TokenKind::Name && same_name(token.text, word);
}

bool Compiler::accept_symbol(std::string_view symbol) {
    if (!at_symbol(symbol)) return false;
    take();
    return true;
}

bool Compiler::accept_word(std::string_view word) {
    if (!at_word(word)) return false;
    take();
    return true;
}

void Compiler::expect_symbol(std::string_view symbol) {
    if (!accept_symbol(symbol)) fail("\"" + std::string(symbol) + "\" is missing.");
}

void Compiler::expect_word(std::string_view word) {
    if (!accept_word(word)) fail(std::string(word) + " is missing.");
}

std::string Compiler::expect_name() {
    // Reserved words are names too at this level, so a caller that is about to define something
    // also calls check_usable_name().
    if (peek().kind != TokenKind::Name) fail("A name is missing.");
    return take().text;
}

bool Compiler::at_statement_end() const {
    const Token& token = peek();
    // Else counts as an end so that the Then part of a one-line If stops before it. Nothing is
    // taken; the caller decides what to do with the token found.
    return token.kind == TokenKind::EndOfLine || token.kind == TokenKind::EndOfText || at_symbol(":") ||
           at_word("Else");
}

void Compiler::expect_statement_end() {
    if (at_statement_end()) return;
    const Token& token = peek();
    fail("Syntax error at " + (token.kind == TokenKind::Text ? "\"" + token.text + "\"" : token.text) + ".");
}

void Compiler::fail(const std::string& message) const { fail(kSyntaxError, message); }

// The line is that of the next token not yet taken, so a check made after take() reports where the
// following token stands.
void Compiler::fail(int number, const std::string& message) const { throw make_error(number, line(), message); }

// --- The first pass ------------------------------------------------------

void Compiler::skip_line() {
    while (peek().kind != TokenKind::EndOfLine && peek().kind != TokenKind::EndOfText) take();
}

void Compiler::skip_statement() {
    while (peek().kind != TokenKind::EndOfLine && peek().kind != TokenKind::EndOfText && !at_symbol(":")) take();
}

void Compiler::declare_names() {
    // The setup procedure takes index 0 before any Sub is read, so the first Sub or Function of
    // the macro gets index 1. It is not entered in procedures_, so a call in the macro cannot find
    // it by name.
    Procedure setup;
    setup.name = kSetupName;
    program_.procedures.push_back(std::move(setup));
    program_.setup = 0;
    bool inside = false;
    // Statement by statement, as the second pass meets them.
    while (peek().kind != TokenKind::EndOfText) {
        if (peek().kind == TokenKind::EndOfLine || at_symbol(":")) {
            take();
            continue;
        }
        // The test is made only where a statement begins, so Exit Sub is passed over: its first
        // word is Exit. Declare and Dim Shared are recorded only outside a procedure.
        if (at_word("Sub") || at_word("Function")) {
            if (inside) fail("A Sub or Function cannot begin inside another.");
            declare_procedure();
            inside = true;
        } else if (at_word("End") && (at_word("Sub", 1) || at_word("Function", 1))) {
            inside = false;
        } else if (!inside && at_word("Declare")) {
            declare_library_call();
        } else if (!inside && at_word("Dim") && at_word("Shared", 1)) {
            take();
            take();
            do {
                const std::string name = expect_name();
                check_usable_name(name);
                const bool array = at_symbol("(");
                if (globals_.contains(lower(name))) fail(name + " is declared twice.");
                // Globals get negative slots and locals start at 0, so the sign alone tells them
                // apart in an instruction: the first global is -1, the second -2, the third -3.
                const Variable global{-1 - static_cast<std::int32_t>(program_.globals.size()), kind_of_variable_name(name, array)};
                program_.globals.push_back(global.kind);
                globals_[lower(name)] = global;
                for (int depth = 0; array && peek().kind != TokenKind::EndOfLine;) {
                    if (at_symbol("(")) ++depth;
                    if (at_symbol(")") && --depth == 0) {
                        take();
                        break;
                    }
                    take();
                }
            } while (accept_symbol(","));
        }
        skip_statement();
    }
    // Back to the first token, or the second pass would find nothing but the end.
    position_ = 0;
}

std::vector<VariableKind> Compiler::parameter_list(std::vector<std::string>* names) {
    std::vector<VariableKind> kinds;
    if (!accept_symbol("(")) return kinds;
    if (accept_symbol(")")) return kinds;
    do {
        const std::string name = expect_name();
        check_usable_name(name);
        bool array = false;
        if (accept_symbol("(")) {
            expect_symbol(")");
            array = true;
        }
        kinds.push_back(kind_of_variable_name(name, array));
        if (names) names->push_back(name);
    } while (accept_symbol(","));
    expect_symbol(")");
    return kinds;
}

void Compiler::declare_procedure() {
    Procedure procedure;
    procedure.line = line();
    procedure.is_function = same_name(take().text, "Function");
    procedure.name = expect_name();
    check_usable_name(procedure.name);
    if (!procedure.is_function && is_string_name(procedure.name))
        fail("A Sub gives no value, so its name cannot end in $.");
    // find_callee() looks among the builtins first, so a procedure of the same name could never be
    // reached by a call.
    if (find_builtin(procedure.name) >= 0) fail(procedure.name + " is a name of the language itself.");
    if (procedures_.contains(lower(procedure.name))) fail(procedure.name + " is defined twice.");
    procedure.parameters = parameter_list(nullptr);
    expect_statement_end();
    procedures_[lower(procedure.name)] = static_cast<std::int32_t>(program_.procedures.size());
    program_.procedures.push_back(std::move(procedure));
}

namespace {

std::optional<NativeType> native_type(std::string_view word) {
    if (same_name(word, "Integer")) return NativeType::Integer;
    if (same_name(word, "Long")) return NativeType::Long;
    if (same_name(word, "Double")) return NativeType::Double;
    if (same_name(word, "String")) return NativeType::String;
    return std::nullopt;
}

}  // namespace

// Declare Sub NAME Lib "LIBRARY" [(arguments)] [Alias "EXPORT"]
// Declare Function NAME[$] Lib "LIBRARY" [(arguments)] [Alias "EXPORT"] As TYPE
void Compiler::declare_library_call() {
    Declaration declaration;
    declaration.line = line();
    take();
    const bool is_function = accept_word("Function");
    if (!is_function) expect_word("Sub");
    declaration.name = expect_name();
    check_usable_name(declaration.name);
    if (procedures_.contains(lower(declaration.name)) || declarations_.contains(lower(declaration.name)) ||
        find_builtin(declaration.name) >= 0)
        fail(declaration.name + " is defined twice.");
    expect_word("Lib");
    if (peek().kind != TokenKind::Text || peek().text.empty()) fail("The library's name is missing.");
    declaration.library = take().text;
    if (accept_symbol("(") && !accept_symbol(")")) {
        do {
            accept_word("ByVal");
            const std::string name = expect_name();
            std::optional<NativeType> type;
            // A type after As decides, but a name in $ must then say String. Without As, title$ is
            // a String, while count alone is refused because its name does not tell Integer, Long
            // and Double apart.
            if (accept_word("As")) {
                type = native_type(peek().kind == TokenKind::Name ? take().text : std::string());
                if (!type) fail("A library's argument is Integer, Long, Double or String.");
                if (is_string_name(name) && type != NativeType::String) fail("The type of " + name + " is String.");
            } else if (is_string_name(name)) {
                type = NativeType::String;
            } else {
                fail("The argument " + name + " needs a type (As Integer, Long, Double or String).");
            }
            declaration.parameters.push_back(*type);
        } while (accept_symbol(","));
        expect_symbol(")");
    }
    std::string export_name = declaration.name;
    // The $ belongs to the macro's name and not to the library's: GetName$ looks for the export
    // GetName unless Alias gives another, which is then used exactly as written.
    if (is_string_name(export_name)) export_name.pop_back();
    if (accept_word("Alias")) {
        if (peek().kind != TokenKind::Text || peek().text.empty()) fail("The name after Alias is missing.");
        export_name = take().text;
    }
    declaration.export_name = export_name;
    if (is_function) {
        if (accept_word("As")) {
            const std::optional<NativeType> type = native_type(peek().kind == TokenKind::Name ? take().text : "");
            if (!type) fail("A library function gives an Integer, Long, Double or String.");
            declaration.result = *type;
        } else if (is_string_name(declaration.name)) {
            declaration.result = NativeType::String;
        } else {
            fail("The function " + declaration.name + " needs a result type (As Integer, Long, Double or String).");
        }
        if (is_string_name(declaration.name) != (declaration.result == NativeType::String))
            fail("A function that gives a String has a name ending in $, and only such a function.");
    }
    expect_statement_end();
    declarations_[lower(declaration.name)] = static_cast<std::int32_t>(program_.declarations.size());
    program_.declarations.push_back(std::move(declaration));
}

// --- Names and code ------------------------------------------------------

bool Compiler::is_reserved(std::string_view word) const {
    const std::string low = lower(word);
    // The table holds lower-case words and is compared exactly, so a new entry must be written in
    // lower case or it would never match.
    return std::find(kReservedWords.begin(), kReservedWords.end(), low) != kReservedWords.end();
}

void Compiler::check_usable_name(const std::string& name) const {
    if (is_reserved(name)) fail(name + " is a word of the language and cannot name anything else.");
}

std::optional<Variable> Compiler::find_variable(const std::string& name) const {
    const std::string key = lower(name);
    // Locals are tried first, so a local hides a shared variable of the same name.
    if (auto it = locals_.find(key); it != locals_.end()) return it->second;
    if (auto it = globals_.find(key); it != globals_.end()) return it->second;
    return std::nullopt;
}

Variable Compiler::declare_local(const std::string& name, VariableKind kind) {
    check_usable_name(name);
    // The slot is the position the kind is about to take in the procedure's locals, so entries
    // there must not be removed or reordered once code uses them.
    const Variable local{static_cast<std::int32_t>(procedure_->locals.size()), kind};
    procedure_->locals.push_back(kind);
    locals_[lower(name)] = local;
    return local;
}

Variable Compiler::variable(const std::string& name) {
    // Using a name is enough to declare it: an unknown total becomes a local Number and an unknown
    // title$ a local String.
    if (std::optional<Variable> found = find_variable(name)) return *found;
    return declare_local(name, kind_of_variable_name(name, false));
}

std::int32_t Compiler::hidden_local(VariableKind kind) {
    // The slot has no entry in locals_, so no name in the macro can reach it.
    procedure_->locals.push_back(kind);
    return static_cast<std::int32_t>(procedure_->locals.size() - 1);
}

std::size_t Compiler::emit(Op op, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    procedure_->code.push_back(Instruction{op, a, b, c, d});
    return procedure_->code.size() - 1;
}

void Compiler::patch(std::size_t at, std::size_t target) {
    Instruction& instruction = procedure_->code[at];
    const auto to = static_cast<std::int32_t>(target);
    // ForTest carries its jump target in d and other jumps in a; writing to the wrong field would
    // overwrite another operand and leave the jump unset.
    if (instruction.op == Op::ForTest) instruction.d = to;
    else instruction.a = to;
}

std::size_t Compiler::here() const { return procedure_->code.size(); }

std::int32_t Compiler::number_constant(double value) {
    auto& numbers = program_.numbers;
    // 0 and -0 compare equal, so the sign is compared as well; otherwise a -0 could be given the
    // index of an earlier 0 and lose its sign.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        if (numbers[i] == value && std::signbit(numbers[i]) == std::signbit(value)) return static_cast<std::int32_t>(i);
    numbers.push_back(value);
    return static_cast<std::int32_t>(numbers.size() - 1);
}

std::int32_t Compiler::string_constant(const std::string& text) {
    auto& strings = program_.strings;
    for (std::size_t i = 0; i < strings.size(); ++i)
        if (strings[i] == text) return static_cast<std::int32_t>(i);
    strings.push_back(text);
    return static_cast<std::int32_t>(strings.size() - 1);
}

std::int32_t Compiler::add_site(CallSite site) {
    program_.call_sites.push_back(std::move(site));
    return static_cast<std::int32_t>(program_.call_sites.size() - 1);
}

void Compiler::load(const Variable& variable) {
    emit(holds_strings(variable.kind) ? Op::LoadString : Op::LoadNumber, variable.slot);
}

void Compiler::store(const Variable& variable) {
    emit(holds_strings(variable.kind) ? Op::StoreString : Op::StoreNumber, variable.slot);
}

CompileResult compile(std::string_view source, const CommandLookup& has_command) {
    // Only a MacroError becomes a failed result; other exceptions, such as running out of memory,
    // pass through to the caller.
    try {
        Compiler compiler(tokenize(source), has_command);
        return CompileResult{compiler.run(), std::nullopt};
    } catch (const MacroError& error) {
        return CompileResult{nullptr, error};
    }
}

}  // namespace winword::macro
