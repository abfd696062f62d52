// The compiler's statements: Subs and Functions, blocks, assignments and
// calls.
#include "macro/compiler_state.h"

namespace winword::macro {

namespace {

// Blocks inside blocks deeper than this are refused, so that a hostile
// text cannot exhaust the compiler's stack.
constexpr int kDeepestBlocks = 100;
// The error text in dim_statement writes this limit out as 8, so the two change together.
constexpr int kMostDimensions = 8;

// open_statement pushes these values as plain number constants, so the built-in behind #open has
// to read the same numbers.
enum FileMode { kInput = 0, kOutput = 1, kAppend = 2 };

constexpr const char* kTooDeep = "The blocks are nested too deeply.";

}  // namespace

// Dim Shared lines are compiled into the setup procedure, whatever their place in the text.
// procedure_ is set only while code is being added to a procedure and is null in between, and
// setup gets its single Return once all the text is read.
void Compiler::compile_top_level() {
    while (peek().kind != TokenKind::EndOfText) {
        if (peek().kind == TokenKind::EndOfLine || at_symbol(":")) {
            take();
            continue;
        }
        if (at_word("Sub") || at_word("Function")) {
            compile_procedure();
        } else if (at_word("Declare")) {
            skip_statement();
        } else if (at_word("Dim") && at_word("Shared", 1)) {
            procedure_ = &program_.procedures[static_cast<std::size_t>(program_.setup)];
            locals_.clear();
            emit(Op::Line, line());
            dim_statement(false);
            procedure_ = nullptr;
        } else {
            fail("Only Declare and Dim Shared can stand outside a Sub or Function.");
        }
    }
    procedure_ = &program_.procedures[static_cast<std::size_t>(program_.setup)];
    emit(Op::Return);
    procedure_ = nullptr;
}

// Compiles one Sub or Function into the entry that procedures_ already holds for its name; a name
// not entered there beforehand is refused. Labels, pending jumps and loop exits belong to one
// procedure, so they are cleared here, and a Goto cannot reach into another Sub.
void Compiler::compile_procedure() {
    take();  // Sub or Function
    const std::string name = expect_name();
    const auto declared = procedures_.find(lower(name));
    if (declared == procedures_.end()) fail("A Sub or Function cannot begin here.");
    procedure_ = &program_.procedures[static_cast<std::size_t>(declared->second)];
    locals_.clear();
    labels_.clear();
    gotos_.clear();
    loop_exits_.clear();
    std::vector<std::string> names;
    parameter_list(&names);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (locals_.contains(lower(names[i]))) fail("The argument " + names[i] + " is named twice.");
        declare_local(names[i], procedure_->parameters[i]);
    }
    // A Function's own name is a local, so assigning to it in the body sets the result that
    // result_slot points to.
    if (procedure_->is_function) procedure_->result_slot = declare_local(name, kind_of_variable_name(name)).slot;
    expect_statement_end();
    const bool is_function = procedure_->is_function;
    statements_until({is_function ? "End Function" : "End Sub"});
    take();
    take();
    expect_statement_end();
    emit(Op::Return);
    // A Goto may come before its label, so its target is filled in once the whole body is
    // compiled. The error carries the line kept with the jump, not the last line read.
    for (const PendingJump& jump : gotos_) {
        auto it = labels_.find(jump.label);
        if (it == labels_.end()) throw make_error(kSyntaxError, jump.line, "There is no label " + jump.label + ".");
        procedure_->code[jump.at].a = static_cast<std::int32_t>(it->second);
    }
    procedure_ = nullptr;
}

// An ending of two words is split at its space and the second part is matched against the next
// token: "End If" needs End now and If after it, so End Sub does not close an If.
bool Compiler::at_block_end(std::initializer_list<std::string_view> ends) const {
    for (std::string_view end : ends) {
        const std::size_t space = end.find(' ');
        if (space == std::string_view::npos) {
            if (at_word(end)) return true;
        } else if (at_word(end.substr(0, space)) && at_word(end.substr(space + 1), 1)) {
            return true;
        }
    }
    return false;
}

// Compiles statements up to one of the given endings and leaves that ending unread, so the caller
// can see which it was and take its words. The first ending listed is the one named in error
// messages. The guard counts the depth because each nested block recurses through statement().
void Compiler::statements_until(std::initializer_list<std::string_view> ends) {
    const NestingGuard depth(block_depth_, kDeepestBlocks, line(), kTooDeep);
    for (;;) {
        if (peek().kind == TokenKind::EndOfLine || at_symbol(":")) {
            take();
            continue;
        }
        if (peek().kind == TokenKind::EndOfText) fail(std::string(*ends.begin()) + " is missing.");
        // This has to come before the test for stray words: End and Else are in that list too, and
        // here they may be the very ending wanted.
        if (at_block_end(ends)) return;
        // A word that ends some other block is out of place here.
        if (at_word("End") || at_word("Next") || at_word("Wend") || at_word("Else") || at_word("ElseIf") ||
            at_word("Case"))
            fail(peek().text + " stands where " + std::string(*ends.begin()) + " was expected.");
        statement();
        expect_statement_end();
    }
}

void Compiler::label() {
    const Token& token = take();
    const std::string name = lower(token.text);
    if (labels_.contains(name)) fail("The label " + token.text + " is there twice.");
    // The label stands for the next instruction to be emitted. Names are kept in lower case, as
    // Goto stores them, and the colon may be left out, as after a number.
    labels_[name] = here();
    accept_symbol(":");
}

void Compiler::statement() {
    const Token& token = peek();
    // A number at the start of a line is a label. A name followed by a colon is one only if it is
    // neither reserved nor something that can be called: with a Sub named Tidy, the line Tidy: x =
    // 1 calls Tidy and then assigns.
    const bool is_label = token.starts_line &&
                          (token.kind == TokenKind::Number ||
                           (token.kind == TokenKind::Name && at_symbol(":", 1) && !is_reserved(token.text) &&
                            find_callee(token.text).kind == Callee::Kind::None));
    if (is_label) {
        label();
        // The label may have a statement after it on its line.
        if (at_statement_end()) return;
        return statement();
    }
    if (token.kind != TokenKind::Name) fail("A statement cannot begin with " + token.text + ".");
    // While also uses this place as its loop top: if Line is instruction 10, the condition follows
    // from 11, Wend jumps back to 10, and JumpIfFalse leads past that jump. So the condition is
    // worked out again on each pass, under its own line number.
    const std::size_t line_op = emit(Op::Line, line());
    if (at_word("If")) return if_statement();
    if (at_word("For")) return for_statement();
    if (at_word("While")) {
        take();
        number_expression();
        const std::size_t leave = emit(Op::JumpIfFalse);
        expect_statement_end();
        statements_until({"Wend"});
        emit(Op::Line, line());
        take();
        emit(Op::Jump, static_cast<std::int32_t>(line_op));
        patch(leave, here());
        return;
    }
    if (at_word("Select")) return select_statement();
    if (at_word("Goto")) return goto_statement();
    if (at_word("On")) return on_error_statement();
    if (accept_word("Error")) {
        number_expression();
        emit(Op::RaiseError);
        return;
    }
    if (at_word("Dim")) return dim_statement(false);
    if (at_word("Redim")) return dim_statement(true);
    if (at_word("Print")) return print_statement();
    if (at_word("Open")) return open_statement();
    if (at_word("Close")) return close_statement();
    if (at_word("Line") && at_word("Input", 1)) return line_input_statement();
    if (at_word("Exit")) return exit_statement();
    if (accept_word("Stop")) {
        emit(Op::Stop);
        return;
    }
    if (accept_word("Let")) return assignment(expect_name());
    if (accept_word("Call")) return call_statement(expect_name());
    if (is_reserved(token.text) && !same_name(token.text, "Err")) fail(token.text + " cannot begin a statement.");
    assignment_or_call();
}

void Compiler::if_statement() {
    take();
    number_expression();
    expect_word("Then");
    if (peek().kind != TokenKind::EndOfLine && peek().kind != TokenKind::EndOfText) return single_line_if();
    // to_next is the open jump of the latest condition, taken when it is false; to_end collects
    // the jumps that leave finished branches. In If a, ElseIf b, Else, a false a leads to the test
    // of b, a false b to the Else part, and a branch that ran skips to behind End If.
    std::size_t to_next = emit(Op::JumpIfFalse);
    std::vector<std::size_t> to_end;
    statements_until({"ElseIf", "Else", "End If"});
    while (at_word("ElseIf")) {
        to_end.push_back(emit(Op::Jump));
        patch(to_next, here());
        emit(Op::Line, line());
        take();
        number_expression();
        expect_word("Then");
        to_next = emit(Op::JumpIfFalse);
        statements_until({"ElseIf", "Else", "End If"});
    }
    if (accept_word("Else")) {
        to_end.push_back(emit(Op::Jump));
        patch(to_next, here());
        // SIZE_MAX marks that no false jump is open: Else has taken it, so none is left to patch
        // after End If.
        to_next = SIZE_MAX;
        statements_until({"End If"});
    }
    take();
    take();
    if (to_next != SIZE_MAX) patch(to_next, here());
    for (std::size_t jump : to_end) patch(jump, here());
}

// If ... Then statements [Else statements], all on one line.
void Compiler::single_line_if() {
    const std::size_t to_else = emit(Op::JumpIfFalse);
    auto statements = [this] {
        if (peek().kind == TokenKind::Number) {  // Then 100: a jump to line label 100
            gotos_.push_back({emit(Op::Jump), lower(take().text), line()});
            return;
        }
        for (;;) {
            // Single-line Ifs nested in one line recurse through statement() without passing
            // statements_until, so the depth is counted here as well.
            const NestingGuard depth(block_depth_, kDeepestBlocks, line(), kTooDeep);
            statement();
            expect_statement_end();
            if (!accept_symbol(":")) return;
            while (accept_symbol(":")) {
            }
            if (peek().kind == TokenKind::EndOfLine || peek().kind == TokenKind::EndOfText || at_word("Else")) return;
        }
    };
    statements();
    if (accept_word("Else")) {
        const std::size_t over_else = emit(Op::Jump);
        patch(to_else, here());
        statements();
        patch(over_else, here());
    } else {
        patch(to_else, here());
    }
}

void Compiler::for_statement() {
    take();
    const std::string name = expect_name();
    if (same_name(name, procedure_->name) && procedure_->is_function) fail("A Function's own name cannot count a For loop.");
    const Variable counter = variable(name);
    if (counter.kind != VariableKind::Number) fail(kTypeMismatch, "A For loop counts with a number variable.");
    expect_symbol("=");
    number_expression();
    // The start is stored before the limit is worked out, so For i = 1 To i + 3 has the limit 4.
    // Limit and step go into hidden locals and are worked out once: changing the variables they
    // came from inside the loop does not alter them.
    store(counter);
    expect_word("To");
    number_expression();
    const std::int32_t limit = hidden_local(VariableKind::Number);
    emit(Op::StoreNumber, limit);
    if (accept_word("Step")) number_expression();
    else emit(Op::PushNumber, number_constant(1));
    const std::int32_t step = hidden_local(VariableKind::Number);
    emit(Op::StoreNumber, step);
    expect_statement_end();
    // The test comes before the body, so a loop already past its limit makes no pass. Its exit is
    // not known yet; it is patched after Next, to the same place as the Exit For jumps.
    const std::size_t top = emit(Op::ForTest, counter.slot, limit, step);
    loop_exits_.emplace_back();
    statements_until({"Next"});
    emit(Op::Line, line());
    take();
    // The name after Next may be left out. Else is not taken for one, since a loop written inside
    // a single-line If can be followed by that If's Else.
    if (peek().kind == TokenKind::Name && !at_word("Else")) {
        const std::string next_name = take().text;
        if (!same_name(next_name, name)) fail("Next " + next_name + " does not close For " + name + ".");
    }
    emit(Op::ForStep, counter.slot, step);
    emit(Op::Jump, static_cast<std::int32_t>(top));
    patch(top, here());
    for (std::size_t exit : loop_exits_.back()) patch(exit, here());
    loop_exits_.pop_back();
}

void Compiler::select_statement() {
    take();
    expect_word("Case");
    const ExpressionKind kind = expression();
    const std::int32_t selector =
        hidden_local(kind == ExpressionKind::String ? VariableKind::String : VariableKind::Number);
    emit(kind == ExpressionKind::String ? Op::StoreString : Op::StoreNumber, selector);
    expect_statement_end();
    while (peek().kind == TokenKind::EndOfLine || at_symbol(":")) take();
    if (!at_word("Case") && !at_block_end({"End Select"})) fail("Case is missing after Select Case.");
    std::vector<std::size_t> to_end;
    std::size_t to_next = SIZE_MAX;
    // Each Case line emits its tests, which jump to the body when true, then a Jump to the next
    // Case for when all have failed. With the selector 6, Case 1, 5 To 7 fails 6 = 1, passes 6 >=
    // 5 and 6 <= 7, and enters the body. A finished body jumps behind End Select, so it does not
    // run on into the next Case.
    while (at_word("Case")) {
        if (to_next != SIZE_MAX) patch(to_next, here());
        to_next = SIZE_MAX;
        emit(Op::Line, line());
        take();
        if (accept_word("Else")) {
            // Only End Select is accepted after Case Else, so it has to be the last Case; a
            // further one is reported as out of place.
            statements_until({"End Select"});
            break;
        }
        std::vector<std::size_t> to_body;
        do {
            case_test(selector, kind, to_body);
        } while (accept_symbol(","));
        to_next = emit(Op::Jump);
        for (std::size_t jump : to_body) patch(jump, here());
        statements_until({"Case", "End Select"});
        to_end.push_back(emit(Op::Jump));
    }
    if (!at_block_end({"End Select"})) fail("End Select is missing.");
    take();
    take();
    if (to_next != SIZE_MAX) patch(to_next, here());
    for (std::size_t jump : to_end) patch(jump, here());
}

namespace {

Op comparison_op(std::string_view symbol, bool text) {
    struct Entry {
        std::string_view symbol;
        Op number;
        Op text;
    };
    static constexpr Entry kEntries[] = {
        {"=", Op::Equal, Op::TextEqual},         {"<>", Op::NotEqual, Op::TextNotEqual},
        {"<", Op::Less, Op::TextLess},           {">", Op::Greater, Op::TextGreater},
        {"<=", Op::LessOrEqual, Op::TextLessOrEqual}, {">=", Op::GreaterOrEqual, Op::TextGreaterOrEqual},
    };
    for (const Entry& entry : kEntries)
        if (entry.symbol == symbol) return text ? entry.text : entry.number;
    return Op::Equal;
}

}  // namespace

// One test of a Case line: a value, a range "a To b", or "Is > value".
void Compiler::case_test(std::int32_t selector, ExpressionKind kind, std::vector<std::size_t>& to_body) {
    const bool text = kind == ExpressionKind::String;
    const Op load_selector = text ? Op::LoadString : Op::LoadNumber;
    auto operand = [&] {
        if (expression() != kind) fail(kTypeMismatch, "A Case value is of another type than Select Case's.");
    };
    if (accept_word("Is")) {
        const std::string symbol = peek().kind == TokenKind::Symbol ? take().text : std::string();
        if (symbol != "=" && symbol != "<>" && symbol != "<" && symbol != ">" && symbol != "<=" && symbol != ">=")
            fail("A comparison is missing after Is.");
        emit(load_selector, selector);
        operand();
        emit(comparison_op(symbol, text));
    } else {
        emit(load_selector, selector);
        operand();
        if (accept_word("To")) {
            // The first comparison leaves its number on the stack while the second is made, and
            // And joins the two. Both bounds are worked out even if the first test fails, and a
            // range written backwards, as 7 To 5, matches nothing.
            emit(comparison_op(">=", text));
            emit(load_selector, selector);
            operand();
            emit(comparison_op("<=", text));
            emit(Op::And);
        } else {
            emit(comparison_op("=", text));
        }
    }
    to_body.push_back(emit(Op::JumpIfTrue));
}

void Compiler::goto_statement() {
    take();
    const Token& target = peek();
    if (target.kind != TokenKind::Name && target.kind != TokenKind::Number) fail("Goto needs a label.");
    gotos_.push_back({emit(Op::Jump), lower(take().text), line()});
}

void Compiler::on_error_statement() {
    take();
    expect_word("Error");
    if (accept_word("Resume")) {
        expect_word("Next");
        emit(Op::OnErrorResumeNext);
        return;
    }
    expect_word("Goto");
    if (peek().kind == TokenKind::Number && peek().number == 0) {
        take();
        emit(Op::OnErrorOff);
        return;
    }
    if (peek().kind != TokenKind::Name && peek().kind != TokenKind::Number) fail("On Error Goto needs a label.");
    // OnErrorGoto keeps its target in a, as Jump does, so the same list of pending jumps serves
    // both.
    gotos_.push_back({emit(Op::OnErrorGoto), lower(take().text), line()});
}

void Compiler::dim_statement(bool redim) {
    take();
    const bool shared = accept_word("Shared");
    // Compiling into the setup procedure is what marks a Dim as top-level. The variable must then
    // be in globals_ already, and only an array emits code for it.
    const bool top_level = procedure_ == &program_.procedures[static_cast<std::size_t>(program_.setup)];
    if (shared && (redim || !top_level)) fail("Dim Shared stands outside every Sub and Function.");
    do {
        const std::string name = expect_name();
        check_usable_name(name);
        const bool array = at_symbol("(");
        if (at_word("As")) fail("Dim ... As is not part of this language; a name ending in $ holds a string.");
        Variable target;
        if (top_level) {
            const auto global = globals_.find(lower(name));
            if (global == globals_.end()) fail("Dim Shared stands outside every Sub and Function.");
            target = global->second;
        } else if (redim) {
            const std::optional<Variable> found = find_variable(name);
            if (found && !is_array(found->kind)) fail(kTypeMismatch, name + " is not an array.");
            target = found ? *found : declare_local(name, kind_of_variable_name(name, true));
        } else {
            if (locals_.contains(lower(name))) fail(name + " is declared twice.");
            target = declare_local(name, kind_of_variable_name(name, array));
        }
        if (redim && !array) fail("Redim needs the array's new size.");
        if (array) {
            // subscripts reads on from behind the opening bracket and leaves the upper bounds on
            // the number stack, from which DimArray takes as many as dimensions says. The
            // instruction runs each time the statement is reached, so an array's old contents are
            // lost then.
            take();
            std::int32_t dimensions = 0;
            subscripts(&dimensions);
            if (dimensions > kMostDimensions) fail("An array has at most 8 dimensions.");
            emit(Op::DimArray, target.slot, dimensions, holds_strings(target.kind) ? 1 : 0);
        }
    } while (accept_symbol(","));
}

// Print [#n,] items: the items joined, a tab for each comma; to a file,
// a line break after them unless the list ends in ; or ,.
void Compiler::print_statement() {
    take();
    const bool to_file = accept_symbol("#");
    if (to_file) {
        number_expression();
        expect_symbol(",");
    }
    // Starting with an empty string gives the first Join a left operand and lets a bare Print
    // yield empty text. Print "a"; "b", builds "ab" and then adds a tab.
    emit(Op::PushString, string_constant(""));
    bool ends_with_separator = false;
    while (!at_statement_end()) {
        ends_with_separator = false;
        if (accept_symbol(";")) {
            ends_with_separator = true;
            continue;
        }
        if (accept_symbol(",")) {
            emit(Op::PushString, string_constant("\t"));
            emit(Op::Join);
            ends_with_separator = true;
            continue;
        }
        if (expression() == ExpressionKind::Number) emit(Op::NumberToText);
        emit(Op::Join);
    }
    CallSite site;
    if (to_file) {
        // The flag is 1 for a line break. A list ending in ; or , passes 0, so the next Print to
        // that file goes on in the same line.
        emit(Op::PushNumber, number_constant(ends_with_separator ? 0 : 1));
        site.arguments = {ArgumentKind::Number, ArgumentKind::String, ArgumentKind::Number};
        emit(Op::CallBuiltin, find_builtin("#print-file"), add_site(std::move(site)));
    } else {
        site.arguments = {ArgumentKind::String};
        emit(Op::CallBuiltin, find_builtin("#print"), add_site(std::move(site)));
    }
}

// Open NAME For Input|Output|Append As [#]n
void Compiler::open_statement() {
    take();
    string_expression();
    expect_word("For");
    int mode = kInput;
    if (accept_word("Output")) mode = kOutput;
    else if (accept_word("Append")) mode = kAppend;
    else expect_word("Input");
    // The mode is pushed before the file number, matching the order of the arguments below: name,
    // mode, number. Without Output or Append the word Input is demanded, so the mode cannot be
    // left out.
    emit(Op::PushNumber, number_constant(mode));
    expect_word("As");
    accept_symbol("#");
    number_expression();
    CallSite site;
    site.arguments = {ArgumentKind::String, ArgumentKind::Number, ArgumentKind::Number};
    emit(Op::CallBuiltin, find_builtin("#open"), add_site(std::move(site)));
}

void Compiler::close_statement() {
    take();
    if (at_statement_end()) {
        emit(Op::CallBuiltin, find_builtin("#close-all"), add_site(CallSite{}));
        return;
    }
    do {
        accept_symbol("#");
        number_expression();
        CallSite site;
        site.arguments = {ArgumentKind::Number};
        emit(Op::CallBuiltin, find_builtin("#close"), add_site(std::move(site)));
    } while (accept_symbol(","));
}

// Line Input #n, variable$
void Compiler::line_input_statement() {
    take();
    take();
    expect_symbol("#");
    number_expression();
    expect_symbol(",");
    CallSite site;
    site.arguments = {ArgumentKind::Number};
    // The read is emitted before the target is compiled and leaves the line on the string stack.
    // Subscripts go on the number stack, so working them out afterwards does not disturb it, but
    // the line has been taken from the file by then.
    emit(Op::CallBuiltin, find_builtin("#line-input"), add_site(std::move(site)));
    const std::string name = expect_name();
    if (!is_string_name(name)) fail(kTypeMismatch, "Line Input reads into a string variable.");
    if (accept_symbol("(")) {
        const std::optional<Variable> array = find_variable(name);
        if (!array || array->kind != VariableKind::StringArray) fail(kTypeMismatch, name + " is not an array.");
        std::int32_t count = 0;
        subscripts(&count);
        emit(Op::StoreStringElement, array->slot, count);
        return;
    }
    const Variable target = variable(name);
    if (target.kind != VariableKind::String) fail(kTypeMismatch, name + " is an array.");
    store(target);
}

void Compiler::exit_statement() {
    take();
    if (accept_word("For")) {
        if (loop_exits_.empty()) fail("Exit For stands outside a For loop.");
        loop_exits_.back().push_back(emit(Op::Jump));
        return;
    }
    const bool function = accept_word("Function");
    if (!function) expect_word("Sub");
    if (function != procedure_->is_function) fail(std::string("Exit ") + (function ? "Function" : "Sub") + " stands in a " + (procedure_->is_function ? "Function." : "Sub."));
    // A plain Return is enough for a Function too, since its result stands in its own local.
    emit(Op::Return);
}

void Compiler::assignment_or_call() {
    const std::string name = take().text;
    if (same_name(name, "Err")) {
        expect_symbol("=");
        number_expression();
        emit(Op::SetErr);
        return;
    }
    const std::optional<Variable> found = find_variable(name);
    // A name followed by an opening bracket is an array element only when the name is a known
    // array; otherwise it is a call with its arguments in brackets.
    if (at_symbol("=") || (at_symbol("(") && found && is_array(found->kind))) return assignment(name);
    call_statement(name);
}

void Compiler::assignment(const std::string& name) {
    check_usable_name(name);
    if (accept_symbol("(")) {
        const std::optional<Variable> array = find_variable(name);
        if (!array || !is_array(array->kind)) fail(kTypeMismatch, name + " is not an array.");
        std::int32_t count = 0;
        subscripts(&count);
        expect_symbol("=");
        const bool text = array->kind == VariableKind::StringArray;
        if (text) string_expression();
        else number_expression();
        emit(text ? Op::StoreStringElement : Op::StoreNumberElement, array->slot, count);
        return;
    }
    expect_symbol("=");
    const Variable target = variable(name);
    if (is_array(target.kind)) fail(kTypeMismatch, name + " is an array and needs a subscript.");
    if (target.kind == VariableKind::String) string_expression();
    else number_expression();
    store(target);
}

void Compiler::call_statement(const std::string& name) {
    const Callee callee = find_callee(name);
    if (callee.kind == Callee::Kind::None) fail(kUnknownName, "Unknown command, subroutine or function: " + name + ".");
    const std::optional<ExpressionKind> result =
        call(name, callee, parenthesised_arguments_follow() ? CallForm::Parenthesised : CallForm::Bare);
    // A result that no expression takes has to be popped from the stack of its kind; left there,
    // it would pile up with each pass of a loop.
    if (result) emit(*result == ExpressionKind::String ? Op::PopString : Op::PopNumber);
}

}  // namespace winword::macro
