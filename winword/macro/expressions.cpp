// The compiler's expressions and calls. Precedence, lowest first: Or, And,
// Not, the comparisons, + and -, Mod, * and /, negation.
#include "macro/compiler_state.h"

namespace winword::macro {

namespace {

// Compiles expressions and calls by recursive descent: each operator level reads its operands from
// the next tighter level, and an operator's instruction is emitted after the code of its operands.
// The levels return whether the value is a number or a string, so type errors are found while
// compiling and not while running. A name is settled in name_expression(), which reads a variable
// or hands over to call(). There the arguments are compiled, checked against the callee's
// parameters and followed by the call instruction. A shared depth counter limits how far the
// recursion can go.
constexpr int kDeepestExpression = 200;
constexpr const char* kTooDeep = "The expression is nested too deeply.";

}  // namespace

ExpressionKind Compiler::expression() {
    // Parentheses, subscripts and arguments all come back here, so counting here bounds the
    // compiler's own recursion on deeply nested text. The guard counts down again when the
    // function is left.
    const NestingGuard depth(expression_depth_, kDeepestExpression, line(), kTooDeep);
    return or_expression();
}

void Compiler::number_expression() {
    if (expression() != ExpressionKind::Number) fail(kTypeMismatch, "A number is needed here, not a string.");
}

void Compiler::string_expression() {
    if (expression() != ExpressionKind::String) fail(kTypeMismatch, "A string is needed here, not a number.");
}

ExpressionKind Compiler::or_expression() {
    ExpressionKind left = and_expression();
    // Without an operator the operand's kind goes up unchanged, strings included. No jump is
    // emitted between the sides, so the right side of Or runs whatever the left one gives.
    while (at_word("Or")) {
        take();
        const ExpressionKind right = and_expression();
        if (left != ExpressionKind::Number || right != ExpressionKind::Number)
            fail(kTypeMismatch, "Or works on numbers.");
        emit(Op::Or);
    }
    return left;
}

ExpressionKind Compiler::and_expression() {
    ExpressionKind left = not_expression();
    while (at_word("And")) {
        take();
        const ExpressionKind right = not_expression();
        if (left != ExpressionKind::Number || right != ExpressionKind::Number)
            fail(kTypeMismatch, "And works on numbers.");
        emit(Op::And);
    }
    return left;
}

ExpressionKind Compiler::not_expression() {
    // Not stands above the comparisons, so Not a = b negates the result of a = b. It is not
    // accepted as the right side of a tighter operator: in 1 + Not a, primary() refuses the
    // reserved word.
    if (!at_word("Not")) return comparison();
    take();
    const NestingGuard depth(expression_depth_, kDeepestExpression, line(), kTooDeep);
    if (not_expression() != ExpressionKind::Number) fail(kTypeMismatch, "Not works on numbers.");
    emit(Op::Not);
    return ExpressionKind::Number;
}

ExpressionKind Compiler::comparison() {
    ExpressionKind left = additive();
    for (;;) {
        const Token& token = peek();
        if (token.kind != TokenKind::Symbol) return left;
        const std::string symbol = token.text;
        struct Entry {
            const char* symbol;
            Op number;
            Op text;
        };
        static constexpr Entry kComparisons[] = {
            {"=", Op::Equal, Op::TextEqual},
            {"<>", Op::NotEqual, Op::TextNotEqual},
            {"<", Op::Less, Op::TextLess},
            {">", Op::Greater, Op::TextGreater},
            {"<=", Op::LessOrEqual, Op::TextLessOrEqual},
            {">=", Op::GreaterOrEqual, Op::TextGreaterOrEqual},
        };
        const Entry* found = nullptr;
        for (const Entry& entry : kComparisons)
            if (symbol == entry.symbol) found = &entry;
        if (found == nullptr) return left;
        take();
        const ExpressionKind right = additive();
        if (left != right) fail(kTypeMismatch, "A string cannot be compared with a number.");
        emit(left == ExpressionKind::String ? found->text : found->number);
        // A comparison gives a number even for strings, so a$ = b$ = c$ fails: the second = would
        // compare the first result with a string. 3 > 2 > 1 compiles, and compares the result of 3
        // > 2 with 1.
        left = ExpressionKind::Number;
    }
}

ExpressionKind Compiler::additive() {
    ExpressionKind left = modulo();
    // Left is not updated in the loop because both sides have the same kind and the result keeps
    // it. Going from the left, 10 - 4 - 3 is 6 - 3 = 3.
    for (;;) {
        const bool plus = at_symbol("+");
        if (!plus && !at_symbol("-")) return left;
        take();
        const ExpressionKind right = modulo();
        if (left != right) fail(kTypeMismatch, "A string and a number cannot be added; Str$ makes a number a string.");
        if (left == ExpressionKind::String) {
            if (!plus) fail(kTypeMismatch, "Strings cannot be subtracted.");
            emit(Op::Join);
        } else {
            emit(plus ? Op::Add : Op::Subtract);
        }
    }
}

ExpressionKind Compiler::modulo() {
    ExpressionKind left = term();
    // Mod sits between + and *: in 10 + 7 Mod 4 * 2 the product 8 comes first, then 7 Mod 8 = 7,
    // then the sum 17.
    while (at_word("Mod")) {
        take();
        const ExpressionKind right = term();
        if (left != ExpressionKind::Number || right != ExpressionKind::Number)
            fail(kTypeMismatch, "Mod works on numbers.");
        emit(Op::Modulo);
    }
    return left;
}

ExpressionKind Compiler::term() {
    ExpressionKind left = unary();
    for (;;) {
        const bool times = at_symbol("*");
        if (!times && !at_symbol("/")) return left;
        take();
        const ExpressionKind right = unary();
        if (left != ExpressionKind::Number || right != ExpressionKind::Number)
            fail(kTypeMismatch, "Only numbers can be multiplied or divided.");
        emit(times ? Op::Multiply : Op::Divide);
    }
}

ExpressionKind Compiler::unary() {
    const bool minus = at_symbol("-");
    if (!minus && !at_symbol("+")) return primary();
    take();
    // Signs recurse without passing through expression(), like Not, and share its counter: for an
    // outermost expression, which counts 1, 199 signs in a row reach the limit of 200 and one more
    // fails.
    const NestingGuard depth(expression_depth_, kDeepestExpression, line(), kTooDeep);
    if (unary() != ExpressionKind::Number) fail(kTypeMismatch, "A sign stands before a number.");
    // A plus emits nothing, but its operand must still be a number. A negative literal is no
    // constant of its own: -5 pushes 5 and negates it.
    if (minus) emit(Op::Negate);
    return ExpressionKind::Number;
}

ExpressionKind Compiler::primary() {
    const Token& token = peek();
    switch (token.kind) {
    case TokenKind::Number: emit(Op::PushNumber, number_constant(take().number)); return ExpressionKind::Number;
    case TokenKind::Text: emit(Op::PushString, string_constant(take().text)); return ExpressionKind::String;
    case TokenKind::Name: {
        if (is_reserved(token.text) && !same_name(token.text, "Err")) fail("Syntax error at " + token.text + ".");
        const std::string name = take().text;
        return name_expression(name);
    }
    case TokenKind::Symbol:
        if (accept_symbol("(")) {
            const ExpressionKind kind = expression();
            expect_symbol(")");
            return kind;
        }
        fail("Syntax error at " + token.text + ".");
    default: fail("An expression is missing.");
    }
}

ExpressionKind Compiler::name_expression(const std::string& name) {
    if (same_name(name, "Err")) {
        emit(Op::PushErr);
        return ExpressionKind::Number;
    }
    const std::optional<Variable> found = find_variable(name);
    const auto kind_of = [](VariableKind kind) {
        return holds_strings(kind) ? ExpressionKind::String : ExpressionKind::Number;
    };
    if (at_symbol("(")) {
        // Before a parenthesis an array wins over a function of the same name, but a scalar does
        // not: the search for a function goes on, and only if that finds nothing is the subscript
        // on a scalar reported.
        if (found && is_array(found->kind)) {
            take();
            std::int32_t count = 0;
            subscripts(&count);
            emit(found->kind == VariableKind::StringArray ? Op::LoadStringElement : Op::LoadNumberElement, found->slot,
                 count);
            return kind_of(found->kind);
        }
        const Callee callee = find_callee(name);
        if (callee.kind == Callee::Kind::None) {
            if (found) fail(kTypeMismatch, name + " is not an array.");
            fail(kUnknownName, "Unknown command, subroutine or function: " + name + ".");
        }
        const std::optional<ExpressionKind> result = call(name, callee, CallForm::Parenthesised);
        if (!result) fail(kTypeMismatch, name + " gives no value.");
        return *result;
    }
    // Inside a Function its name alone is the value it will give.
    if (procedure_->is_function && same_name(name, procedure_->name)) {
        // Only the bare name reads the result so far. With parentheses, as in Fact(n - 1), the
        // branch above has already compiled a recursive call.
        load(Variable{procedure_->result_slot, kind_of_variable_name(name)});
        return kind_of(kind_of_variable_name(name));
    }
    if (found) {
        if (is_array(found->kind)) fail(kTypeMismatch, name + " is an array and needs a subscript.");
        load(*found);
        return kind_of(found->kind);
    }
    // A function named alone: the language's own, the macro's, a library's.
    const Callee callee = find_callee(name);
    // A command is called from an expression only when parentheses follow it; named alone, it is
    // treated as a variable.
    if (callee.kind != Callee::Kind::None && callee.kind != Callee::Kind::Command) {
        const std::optional<ExpressionKind> result = call(name, callee, CallForm::None);
        if (!result) fail(kTypeMismatch, name + " gives no value.");
        return *result;
    }
    // Reading an unknown name is no error: it becomes a new local whose kind follows from its
    // name.
    const Variable created = variable(name);
    load(created);
    return kind_of(created.kind);
}

// The subscripts after "(" up to and with ")".
void Compiler::subscripts(std::int32_t* count) {
    *count = 0;
    if (at_symbol(")")) fail("A subscript is missing.");
    do {
        number_expression();
        ++*count;
    } while (accept_symbol(","));
    expect_symbol(")");
}

Callee Compiler::find_callee(const std::string& name) {
    // The order is the precedence between equal names: builtins, the macro's procedures, library
    // declarations, then commands. The index belongs to a different list for each kind; a command
    // has none and is called by its name.
    if (const std::int32_t builtin = find_builtin(name); builtin >= 0) return {Callee::Kind::Builtin, builtin};
    if (auto it = procedures_.find(lower(name)); it != procedures_.end()) return {Callee::Kind::Procedure, it->second};
    if (auto it = declarations_.find(lower(name)); it != declarations_.end())
        return {Callee::Kind::Declared, it->second};
    // The lookup may be an empty function, which would throw when called, so it is tested first.
    if (has_command_ && has_command_(name)) return {Callee::Kind::Command, -1};
    return {};
}

// Whether a statement's name is followed by its whole argument list in
// parentheses, "Name(a, b)" or "Name()", rather than by arguments of which
// the first happens to begin with one, "Name (a + b) * c". One argument in
// parentheses, "Name (x)", is an expression, so x goes by value.
bool Compiler::parenthesised_arguments_follow() const {
    if (!at_symbol("(")) return false;
    if (at_symbol(")", 1)) return true;
    // Only looks ahead and takes nothing. Name (a, b) has a comma at depth 1, so several is set,
    // and the list counts if the statement ends after it. In Name (f(a, b)) the comma is at depth
    // 2, so the text is one expression; Name (a, b) + 1 fails the test of what follows.
    int depth = 0;
    bool several = false;
    for (std::size_t ahead = 0;; ++ahead) {
        const Token& token = peek(ahead);
        if (token.kind == TokenKind::EndOfLine || token.kind == TokenKind::EndOfText) return false;
        if (token.kind != TokenKind::Symbol) continue;
        if (token.text == "(") ++depth;
        if (token.text == "," && depth == 1) several = true;
        if (token.text == ")" && --depth == 0) {
            if (!several) return false;
            const Token& after = peek(ahead + 1);
            return after.kind == TokenKind::EndOfLine || after.kind == TokenKind::EndOfText ||
                   (after.kind == TokenKind::Symbol && after.text == ":") ||
                   (after.kind == TokenKind::Name && same_name(after.text, "Else"));
        }
    }
}

std::optional<ExpressionKind> Compiler::call(const std::string& name, const Callee& callee, CallForm form) {
    CallSite site;
    std::vector<VariableKind> referenced;
    // Only procedures and library functions may receive a reference to a variable; builtins and
    // commands get values. Named fields are for commands alone.
    const bool references = callee.kind == Callee::Kind::Procedure || callee.kind == Callee::Kind::Declared;
    const bool fields = callee.kind == Callee::Kind::Command;
    if (form == CallForm::Parenthesised) {
        take();
        arguments(site, true, references, fields, referenced);
        expect_symbol(")");
    } else if (form == CallForm::Bare) {
        arguments(site, false, references, fields, referenced);
    }
    const auto string_or_number = [](bool text) { return text ? ExpressionKind::String : ExpressionKind::Number; };
    switch (callee.kind) {
    case Callee::Kind::Builtin: {
        const Builtin& builtin = builtin_at(callee.index);
        // The check must come before the site is moved into the program. The instruction then
        // holds the callee's index and the site's index.
        check_builtin_arguments(builtin, site);
        emit(Op::CallBuiltin, callee.index, add_site(std::move(site)));
        if (builtin.result == ResultKind::None) return std::nullopt;
        return string_or_number(builtin.result == ResultKind::String);
    }
    case Callee::Kind::Procedure: {
        const Procedure& procedure = program_.procedures[static_cast<std::size_t>(callee.index)];
        check_procedure_arguments(name, procedure, site, referenced);
        emit(Op::CallProcedure, callee.index, add_site(std::move(site)));
        if (!procedure.is_function) return std::nullopt;
        return string_or_number(is_string_name(procedure.name));
    }
    case Callee::Kind::Declared: {
        const Declaration& declaration = program_.declarations[static_cast<std::size_t>(callee.index)];
        check_declared_arguments(declaration, site, referenced);
        emit(Op::CallDeclared, callee.index, add_site(std::move(site)));
        if (declaration.result == NativeType::None) return std::nullopt;
        return string_or_number(declaration.result == NativeType::String);
    }
    case Callee::Kind::Command:
        // Nothing is checked here about the number or kinds of a command's arguments; the name
        // travels in the site, and a $ at its end makes the result a string.
        site.name = name;
        emit(Op::CallCommand, 0, add_site(std::move(site)));
        return string_or_number(is_string_name(name));
    case Callee::Kind::None: break;
    }
    fail(kUnknownName, "Unknown command, subroutine or function: " + name + ".");
}

void Compiler::arguments(CallSite& site, bool parenthesised, bool references, bool fields,
                         std::vector<VariableKind>& referenced) {
    const auto at_end = [&] { return parenthesised ? at_symbol(")") : at_statement_end(); };
    if (at_end()) return;
    // In the bare form a ")" does not end an argument, and in parentheses the end of a line does
    // not.
    const auto argument_ends = [&](std::size_t ahead) {
        const Token& token = peek(ahead);
        if (token.kind == TokenKind::Symbol && (token.text == "," || (parenthesised && token.text == ")"))) return true;
        if (parenthesised) return false;
        return token.kind == TokenKind::EndOfLine || token.kind == TokenKind::EndOfText ||
               (token.kind == TokenKind::Symbol && token.text == ":") ||
               (token.kind == TokenKind::Name && same_name(token.text, "Else"));
    };
    // A continue in this loop jumps to the condition, so the comma is still taken after each kind
    // of argument. Each round adds one entry to site.arguments and one to referenced, which keeps
    // index i the same argument in both.
    do {
        if (fields && at_symbol(".") && peek(1).kind == TokenKind::Name) {
            // ".Name = value", or ".Name" alone for a button of the dialog (1).
            take();
            site.fields.push_back(take().text);
            if (accept_symbol("=")) {
                site.arguments.push_back(expression() == ExpressionKind::String ? ArgumentKind::String
                                                                                  : ArgumentKind::Number);
            } else {
                if (!argument_ends(0)) fail("\"=\" is missing after ." + site.fields.back() + ".");
                emit(Op::PushNumber, number_constant(1));
                site.arguments.push_back(ArgumentKind::Number);
            }
            referenced.push_back(VariableKind::Number);
            continue;
        }
        // Because named arguments come last, site.fields belongs to the tail of site.arguments:
        // with two plain arguments and one field, the field is the third.
        if (!site.fields.empty()) fail("The named arguments (.Name = ...) come after the others.");
        const Token& token = peek();
        if (references && token.kind == TokenKind::Name && !is_reserved(token.text)) {
            const std::optional<Variable> found = find_variable(token.text);
            // A whole array: "Name()".
            if (found && is_array(found->kind) && at_symbol("(", 1) && at_symbol(")", 2) && argument_ends(3)) {
                take();
                take();
                take();
                emit(Op::PushReference, found->slot);
                site.arguments.push_back(ArgumentKind::Reference);
                referenced.push_back(found->kind);
                continue;
            }
            // A variable alone is passed by reference, so the callee may change it.
            const bool is_own_result = procedure_->is_function && same_name(token.text, procedure_->name);
            // A variable qualifies only if the argument ends right after it, so x is a reference
            // and x + 1 a value. An unknown name that calls nothing is declared here, which lets
            // the callee fill it. A function's own name goes by value, because there it stands for
            // the result slot.
            if (argument_ends(1) && !is_own_result && (found || find_callee(token.text).kind == Callee::Kind::None)) {
                const Variable variable_passed = found ? *found : variable(token.text);
                if (!is_array(variable_passed.kind)) {
                    take();
                    emit(Op::PushReference, variable_passed.slot);
                    site.arguments.push_back(ArgumentKind::Reference);
                    referenced.push_back(variable_passed.kind);
                    continue;
                }
            }
        }
        site.arguments.push_back(expression() == ExpressionKind::String ? ArgumentKind::String : ArgumentKind::Number);
        referenced.push_back(VariableKind::Number);
    } while (accept_symbol(","));
}

namespace {

std::string ordinal(std::size_t index) { return "Argument " + std::to_string(index + 1); }

}  // namespace

void Compiler::check_procedure_arguments(const std::string& name, const Procedure& procedure, const CallSite& site,
                                         const std::vector<VariableKind>& referenced) {
    if (site.arguments.size() != procedure.parameters.size())
        fail(kWrongArgumentCount, name + " takes " + std::to_string(procedure.parameters.size()) + " argument" +
                                      (procedure.parameters.size() == 1 ? "" : "s") + ".");
    for (std::size_t i = 0; i < site.arguments.size(); ++i) {
        const VariableKind wanted = procedure.parameters[i];
        const ArgumentKind given = site.arguments[i];
        bool fits = false;
        // A reference must match exactly, so a scalar does not fit an array parameter and a number
        // variable does not fit a string one. Values fit scalars only, which leaves a reference as
        // the one way to pass an array.
        if (given == ArgumentKind::Reference) fits = referenced[i] == wanted;
        else if (given == ArgumentKind::String) fits = wanted == VariableKind::String;
        else fits = wanted == VariableKind::Number;
        if (!fits) fail(kTypeMismatch, ordinal(i) + " of " + name + " is of the wrong type.");
    }
}

void Compiler::check_builtin_arguments(const Builtin& builtin, const CallSite& site) {
    const std::size_t count = site.arguments.size();
    if (count < builtin.least || count > builtin.most) {
        // MsgBox with 1 and 3 as its limits gives "MsgBox takes 1 to 3 arguments."; equal limits
        // give a single number. The plural follows the upper limit.
        const std::string range = builtin.least == builtin.most
                                      ? std::to_string(builtin.least)
                                      : std::to_string(builtin.least) + " to " + std::to_string(builtin.most);
        fail(kWrongArgumentCount, std::string(builtin.name) + " takes " + range + " argument" +
                                      (builtin.most == 1 ? "" : "s") + ".");
    }
    for (std::size_t i = 0; i < count; ++i) {
        // A kind that is neither Number nor String passes with both, and the builtin sorts it out
        // when it runs, as MsgBox does with its second argument.
        const ParameterKind wanted = builtin.kind_at(i);
        const bool text = site.arguments[i] == ArgumentKind::String;
        if ((wanted == ParameterKind::Number && text) || (wanted == ParameterKind::String && !text))
            fail(kTypeMismatch, ordinal(i) + " of " + builtin.name + " is of the wrong type.");
    }
}

void Compiler::check_declared_arguments(const Declaration& declaration, const CallSite& site,
                                        const std::vector<VariableKind>& referenced) {
    if (site.arguments.size() != declaration.parameters.size())
        fail(kWrongArgumentCount, declaration.name + " takes " + std::to_string(declaration.parameters.size()) +
                                      " argument" + (declaration.parameters.size() == 1 ? "" : "s") + ".");
    for (std::size_t i = 0; i < site.arguments.size(); ++i) {
        // Only text against number is compared: Integer, Long and Double parameters all accept a
        // number.
        const bool wants_text = declaration.parameters[i] == NativeType::String;
        const ArgumentKind given = site.arguments[i];
        const bool text = given == ArgumentKind::Reference ? holds_strings(referenced[i]) : given == ArgumentKind::String;
        if (text != wants_text) fail(kTypeMismatch, ordinal(i) + " of " + declaration.name + " is of the wrong type.");
    }
}

}  // namespace winword::macro
