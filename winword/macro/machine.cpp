/*
 * Interprets a compiled program with a stack of frames and three operand stacks: numbers, strings
 * and references to variables. Starting a run lays down the entry's frame; the execute loop then
 * fetches instructions from the top frame until none is left, and running and stepping differ only
 * in whether it halts at a Line instruction. Calls take their arguments off the operand stacks,
 * last one first, and push their result there. Errors are thrown to the loop, which either unwinds
 * to a frame with an armed handler or fails the run. The runtime's files are closed when a run
 * finishes, fails or is stopped.
 */
#include "macro/machine.h"

#include <cmath>

#include "macro/builtins.h"
#include "macro/lexer.h"

namespace winword::macro {

namespace {

[[noreturn]] void fail(int number, std::string message = {}) { throw make_error(number, 0, std::move(message)); }

std::int32_t bits_of(double value) { return to_integer(value); }

}  // namespace

Machine::Machine(std::shared_ptr<const Program> program, MacroHost& host, MachineLimits limits)
    : program_(std::move(program)), host_(host), limits_(limits), runtime_(host) {
    // Sized once and not resized later, because references_ and the slots of frames may hold
    // addresses of these cells.
    globals_.resize(program_->globals.size());
}

Machine::~Machine() = default;

// The entry must be a Sub without parameters, as it is entered without a call site that could
// supply arguments.
bool Machine::start(std::string_view entry) {
    frames_.clear();
    numbers_.clear();
    strings_.clear();
    references_.clear();
    const std::int32_t index = program_->find_procedure(entry);
    if (index < 0 || program_->procedures[static_cast<std::size_t>(index)].is_function ||
        !program_->procedures[static_cast<std::size_t>(index)].parameters.empty()) {
        error_ = make_error(kUnknownName, 0, "The macro has no Sub " + std::string(entry) + " to run.");
        state_ = State::Failed;
        return false;
    }
    // enter refuses to go deeper than deepest_calls, so with this room frames_ does not reallocate
    // during the run and a Frame& stays good while a callee is pushed.
    frames_.reserve(limits_.deepest_calls + 1);
    enter(index, nullptr);
    // Entered after the entry procedure and so on top of it: the setup code runs first, and its
    // Return uncovers the entry at its first instruction.
    if (program_->setup >= 0) enter(program_->setup, nullptr);
    state_ = State::Ready;
    return true;
}

Machine::State Machine::run() { return execute(false); }

Machine::State Machine::step() { return execute(true); }

// A run that has finished or failed keeps its state, so the error and its line can still be read.
// An error while closing the files is dropped.
void Machine::stop() {
    frames_.clear();
    if (state_ == State::Paused || state_ == State::Ready) state_ = State::Finished;
    try {
        runtime_.files().close_all();
    } catch (const MacroError&) {
    }
}

// Once the frames are gone, last_line_ stands in for the line of the top frame.
int Machine::line() const {
    if (state_ == State::Failed) return error_.line;
    return frames_.empty() ? last_line_ : frames_.back().line;
}

// Slots from 0 up are the frame's own and go through a pointer, which may lead to a caller's
// variable. Negative slots are globals: -1 is global 0, -2 is global 1.
Cell& Machine::cell(std::int32_t slot) {
    if (slot >= 0) return *frames_.back().slots[static_cast<std::size_t>(slot)];
    return globals_[static_cast<std::size_t>(-1 - slot)];
}

// There is no check for an empty stack; the compiled code has to push before it pops. The same
// goes for pop_string.
double Machine::pop_number() {
    const double value = numbers_.back();
    numbers_.pop_back();
    return value;
}

std::string Machine::pop_string() {
    std::string value = std::move(strings_.back());
    strings_.pop_back();
    return value;
}

// Builds the callee's frame and moves its arguments from the operand stacks into the first locals,
// so parameters must come first in procedure.locals. A null site means no arguments.
void Machine::enter(std::int32_t index, const CallSite* site) {
    if (frames_.size() >= limits_.deepest_calls) fail(kOutOfStack);
    const Procedure& procedure = program_->procedures[static_cast<std::size_t>(index)];
    Frame frame;
    frame.procedure = &procedure;
    frame.cells.resize(procedure.locals.size());
    frame.slots.resize(procedure.locals.size());
    // These pointers lead into the heap storage of cells, which moves along with the vector, so
    // they stay right when the frame is moved into frames_.
    for (std::size_t i = 0; i < frame.cells.size(); ++i) frame.slots[i] = &frame.cells[i];
    if (site != nullptr) {
        // The last argument lies on top of its stack, hence the backward walk. For (1, "a", 2) the
        // number stack holds 1, 2: argument 2 takes the 2, argument 1 the text, argument 0 the 1.
        for (std::size_t i = site->arguments.size(); i-- > 0;) {
            switch (site->arguments[i]) {
            case ArgumentKind::Number: frame.cells[i].number = pop_number(); break;
            case ArgumentKind::String: frame.cells[i].text = pop_string(); break;
            case ArgumentKind::Reference:
                // The slot is turned to the caller's cell, so a store to the parameter changes the
                // caller's variable. The frame's own cell stays unused.
                frame.slots[i] = references_.back();
                references_.pop_back();
                break;
            }
        }
    }
    // Taken after the arguments are popped: what lies below belongs to the callers, and an error
    // handled in this frame must leave it in place.
    frame.numbers_base = numbers_.size();
    frame.strings_base = strings_.size();
    frame.references_base = references_.size();
    // Until the callee's first Line instruction runs, an error is reported at the line of the
    // call.
    frame.line = frames_.empty() ? procedure.line : frames_.back().line;
    frames_.push_back(std::move(frame));
}

// Hands a Function's result to the caller's operand stack. It must be copied before pop_back,
// which destroys the cells it lives in, and last_line_ is saved for the time when no frame is
// left.
void Machine::leave() {
    Frame& frame = frames_.back();
    last_line_ = frame.line;
    const Procedure& procedure = *frame.procedure;
    if (procedure.is_function) {
        const Cell& result = *frame.slots[static_cast<std::size_t>(procedure.result_slot)];
        if (holds_strings(procedure.locals[static_cast<std::size_t>(procedure.result_slot)]))
            strings_.push_back(result.text);
        else
            numbers_.push_back(result.number);
    }
    frames_.pop_back();
}

// Turns the subscripts on top of the number stack into one flat index, the last subscript running
// fastest. With upper bounds (2, 3), subscripts (1, 2) give 1, then 1 * 4 + 2 = 6. Bounds are
// inclusive, hence upper + 1. The subscripts are removed only on success; after an error
// take_error cuts the stack.
std::size_t Machine::element_index(const Cell& array_cell, std::int32_t subscripts) {
    const Array* array = array_cell.array.get();
    if (array == nullptr) fail(kSubscriptOutOfRange, "The array has no size yet; Dim gives it one.");
    if (static_cast<std::size_t>(subscripts) != array->upper_bounds.size())
        fail(kSubscriptOutOfRange, "The array has " + std::to_string(array->upper_bounds.size()) + " dimension" +
                                       (array->upper_bounds.size() == 1 ? "" : "s") + ".");
    std::size_t index = 0;
    const std::size_t first = numbers_.size() - static_cast<std::size_t>(subscripts);
    for (std::size_t d = 0; d < array->upper_bounds.size(); ++d) {
        const std::int32_t subscript = to_integer(numbers_[first + d]);
        const int upper = array->upper_bounds[d];
        if (subscript < 0 || subscript > upper)
            fail(kSubscriptOutOfRange, "Subscript " + std::to_string(subscript) + " is outside 0 to " +
                                           std::to_string(upper) + ".");
        index = index * static_cast<std::size_t>(upper + 1) + static_cast<std::size_t>(subscript);
    }
    numbers_.resize(first);
    return index;
}

// Takes the upper bounds from the number stack. Bounds count from 0 and are inclusive, so (4, 9)
// makes 5 * 10 = 50 elements.
void Machine::dimension(Cell& array_cell, VariableKind kind, std::int32_t dimensions) {
    auto array = std::make_shared<Array>();
    const std::size_t first = numbers_.size() - static_cast<std::size_t>(dimensions);
    std::size_t elements = 1;
    for (std::size_t d = first; d < numbers_.size(); ++d) {
        const std::int32_t upper = to_integer(numbers_[d]);
        if (upper < 0) fail(kSubscriptOutOfRange, "An array's size cannot be negative.");
        elements *= static_cast<std::size_t>(upper) + 1;
        // Tested after each factor, so that a product already too large is not multiplied any
        // further.
        if (elements > kMostArrayElements) fail(kOutOfMemory, "The array is too large.");
        array->upper_bounds.push_back(upper);
    }
    numbers_.resize(first);
    if (kind == VariableKind::StringArray) array->texts.resize(elements);
    else array->numbers.resize(elements);
    // The cell changes only here, after all checks: a Dim that fails leaves the old array in
    // place, one that succeeds replaces it with fresh elements.
    array_cell.array = std::move(array);
}

// Gathers the arguments of a call that runs outside the macro's own frames, in source order
// although they are popped from the last. With references given, it gets one entry per argument,
// null where a value was passed.
std::vector<Value> Machine::pop_values(const CallSite& site, std::vector<Cell*>* references) {
    std::vector<Value> values(site.arguments.size());
    if (references) references->assign(site.arguments.size(), nullptr);
    for (std::size_t i = site.arguments.size(); i-- > 0;) {
        switch (site.arguments[i]) {
        case ArgumentKind::Number: values[i] = Value::of(pop_number()); break;
        case ArgumentKind::String: values[i] = Value::of(pop_string()); break;
        case ArgumentKind::Reference: {
            Cell* variable = references_.back();
            references_.pop_back();
            // Only a declared function takes references; a number's variable
            // passes its value, a string's may be written back.
            values[i] = Value{false, variable->number, variable->text};
            if (references) (*references)[i] = variable;
            break;
        }
        }
    }
    return values;
}

// The compiled code already expects the result on one particular stack. A value of the other type
// is refused, since it would put later pops out of step.
void Machine::push(const Value& value, bool text) {
    if (value.is_string != text) fail(kTypeMismatch, text ? "A string was expected." : "A number was expected.");
    if (text) strings_.push_back(value.text);
    else numbers_.push_back(value.number);
}

// Finds the On Error handler for an error: the innermost frame's that is
// armed. Errors that end a runaway macro, or one whose called macro
// failed, are never taken.
bool Machine::take_error(MacroError error) {
    // Must happen before frames are cut, while the top frame is still the one that failed. An
    // error that already has a line keeps it.
    if (error.line == 0 && !frames_.empty()) error.line = frames_.back().line;
    if (error.number != kStepLimit && error.number != kInterrupted && error.number != kCalledMacroFailed) {
        for (std::size_t depth = frames_.size(); depth-- > 0;) {
            Handler& handler = frames_[depth].handler;
            if (handler.kind == Handler::Kind::None || !handler.armed) continue;
            // Drops the called frames above the handler's; the references to this frame's handler
            // stay valid, as the vector only shrinks.
            frames_.resize(depth + 1);
            Frame& frame = frames_.back();
            // Removes what the broken statement left behind: in 1 + 1 / 0 the division fails with
            // 1 and 1 still on the number stack.
            numbers_.resize(frame.numbers_base);
            strings_.resize(frame.strings_base);
            references_.resize(frame.references_base);
            err_ = error.number;
            // While a Goto handler is disarmed, an error in the handling code passes to an armed
            // frame further out or ends the run. A Resume Next handler stays armed.
            if (handler.kind == Handler::Kind::Goto) {
                // Taken once; Err = 0 or another On Error arms it again.
                handler.armed = false;
                frame.pc = handler.target;
            } else {
                // The pc already stands behind the failed instruction, or behind the call if a
                // callee failed. Moving on to the next Line skips the rest of that statement.
                const auto& code = frame.procedure->code;
                while (frame.pc < code.size() && code[frame.pc].op != Op::Line) ++frame.pc;
                if (frame.pc == code.size()) --frame.pc;  // the closing Return
            }
            return true;
        }
    }
    error_ = std::move(error);
    return false;
}

// Finished and Failed are final: a further run or step returns at once, until start is called
// again.
Machine::State Machine::execute(bool single_step) {
    if (state_ == State::Finished || state_ == State::Failed) return state_;
    // Stepping stops at the next statement, not at the one the run stands on.
    bool leave_this_statement = state_ == State::Paused;
    state_ = State::Ready;
    while (!frames_.empty()) {
        try {
            Frame& frame = frames_.back();
            // The pc moves on before the instruction runs. Jumps overwrite it, and a call returns
            // to the instruction after it.
            const Instruction& in = frame.procedure->code[frame.pc++];
            switch (in.op) {
            case Op::Line:
                if (single_step && !leave_this_statement) {
                    // Stepping back makes the same Line instruction run again on resuming, where
                    // it is let through and counted. The statement paused at is therefore counted
                    // once.
                    --frame.pc;
                    frame.line = in.a;
                    state_ = State::Paused;
                    return state_;
                }
                leave_this_statement = false;
                frame.line = in.a;
                // Tested before counting: with a limit of 3, three statements run and the fourth
                // fails.
                if (steps_ >= limits_.most_steps) fail(kStepLimit);
                ++steps_;
                // The host is asked only once per poll_interval statements, which keeps the
                // question cheap in tight loops.
                if (steps_ % limits_.poll_interval == 0 && host_.interrupted()) fail(kInterrupted);
                break;
            case Op::PushNumber: numbers_.push_back(program_->numbers[static_cast<std::size_t>(in.a)]); break;
            case Op::PushString: strings_.push_back(program_->strings[static_cast<std::size_t>(in.a)]); break;
            case Op::LoadNumber: numbers_.push_back(cell(in.a).number); break;
            case Op::LoadString: strings_.push_back(cell(in.a).text); break;
            case Op::StoreNumber: cell(in.a).number = pop_number(); break;
            case Op::StoreString: cell(in.a).text = pop_string(); break;
            case Op::LoadNumberElement: {
                const Cell& array = cell(in.a);
                // element_index must come first, as it refuses an array without a size before
                // array.array is followed.
                const std::size_t index = element_index(array, in.b);
                numbers_.push_back(array.array->numbers[index]);
                break;
            }
            case Op::LoadStringElement: {
                const Cell& array = cell(in.a);
                const std::size_t index = element_index(array, in.b);
                strings_.push_back(array.array->texts[index]);
                break;
            }
            case Op::StoreNumberElement: {
                // The value was pushed after the subscripts, so it has to come off before
                // element_index looks for them on top.
                const double value = pop_number();
                const Cell& array = cell(in.a);
                const std::size_t index = element_index(array, in.b);
                array.array->numbers[index] = value;
                break;
            }
            case Op::StoreStringElement: {
                std::string value = pop_string();
                const Cell& array = cell(in.a);
                const std::size_t index = element_index(array, in.b);
                array.array->texts[index] = std::move(value);
                break;
            }
            // The address stays good during the call: the caller's frame outlives the callee's,
            // and neither its cells nor the globals are resized.
            case Op::PushReference: references_.push_back(&cell(in.a)); break;
            case Op::Add: {
                // The right operand is on top. The left one stays on the stack and is overwritten
                // with the result, as in the other number operations.
                const double right = pop_number();
                numbers_.back() += right;
                break;
            }
            case Op::Subtract: {
                const double right = pop_number();
                numbers_.back() -= right;
                break;
            }
            case Op::Multiply: {
                const double right = pop_number();
                numbers_.back() *= right;
                break;
            }
            case Op::Divide: {
                const double right = pop_number();
                if (right == 0) fail(kDivisionByZero);
                numbers_.back() /= right;
                break;
            }
            case Op::Modulo: {
                const std::int32_t right = bits_of(pop_number());
                const std::int32_t left = bits_of(numbers_.back());
                if (right == 0) fail(kDivisionByZero);
                // The remainder by -1 is 0 for every number, and giving it directly avoids the
                // overflow of the smallest 32-bit integer. Otherwise the sign follows the left
                // operand: -7 by 3 gives -1.
                numbers_.back() = right == -1 ? 0 : left % right;
                break;
            }
            case Op::Negate: numbers_.back() = -numbers_.back(); break;
            // Works on the bits of both integers, so 6 And 3 gives 2, not just true or false.
            case Op::And: {
                const std::int32_t right = bits_of(pop_number());
                numbers_.back() = bits_of(numbers_.back()) & right;
                break;
            }
            case Op::Or: {
                const std::int32_t right = bits_of(pop_number());
                numbers_.back() = bits_of(numbers_.back()) | right;
                break;
            }
            // Flips all bits: 0 becomes -1, but 1 becomes -2, which the conditional jumps still
            // take as true.
            case Op::Not: numbers_.back() = ~bits_of(numbers_.back()); break;
            case Op::Equal:
            case Op::NotEqual:
            case Op::Less:
            case Op::Greater:
            case Op::LessOrEqual:
            case Op::GreaterOrEqual: {
                const double right = pop_number();
                const double left = numbers_.back();
                bool holds = false;
                switch (in.op) {
                case Op::Equal: holds = left == right; break;
                case Op::NotEqual: holds = left != right; break;
                case Op::Less: holds = left < right; break;
                case Op::Greater: holds = left > right; break;
                case Op::LessOrEqual: holds = left <= right; break;
                default: holds = left >= right; break;
                }
                numbers_.back() = truth(holds);
                break;
            }
            case Op::NumberToText: strings_.push_back(format_number(pop_number())); break;
            case Op::Join: {
                std::string right = pop_string();
                // Tested before joining, so an overlong string is not built.
                if (strings_.back().size() + right.size() > kLongestString) fail(kStringTooLong);
                strings_.back() += right;
                break;
            }
            case Op::TextEqual:
            case Op::TextNotEqual:
            case Op::TextLess:
            case Op::TextGreater:
            case Op::TextLessOrEqual:
            case Op::TextGreaterOrEqual: {
                const std::string right = pop_string();
                const std::string left = pop_string();
                // Compares byte by byte, so case counts and "Z" comes before "a". Both strings are
                // popped, and the outcome goes onto the number stack.
                const int order = left.compare(right);
                bool holds = false;
                switch (in.op) {
                case Op::TextEqual: holds = order == 0; break;
                case Op::TextNotEqual: holds = order != 0; break;
                case Op::TextLess: holds = order < 0; break;
                case Op::TextGreater: holds = order > 0; break;
                case Op::TextLessOrEqual: holds = order <= 0; break;
                default: holds = order >= 0; break;
                }
                numbers_.push_back(truth(holds));
                break;
            }
            case Op::PopNumber: numbers_.pop_back(); break;
            case Op::PopString: strings_.pop_back(); break;
            case Op::Jump: frame.pc = static_cast<std::size_t>(in.a); break;
            case Op::JumpIfFalse:
                if (pop_number() == 0) frame.pc = static_cast<std::size_t>(in.a);
                break;
            case Op::JumpIfTrue:
                if (pop_number() != 0) frame.pc = static_cast<std::size_t>(in.a);
                break;
            case Op::ForTest: {
                const double counter = cell(in.a).number;
                const double limit = cell(in.b).number;
                const double step = cell(in.c).number;
                // The sign of the step decides which side of the limit ends the loop. From 10 to 1
                // by -3 the counter takes 10, 7, 4, 1 and leaves at -2. A step of 0 is treated as
                // counting up.
                if (step >= 0 ? counter > limit : counter < limit) frame.pc = static_cast<std::size_t>(in.d);
                break;
            }
            case Op::ForStep: cell(in.a).number += cell(in.b).number; break;
            case Op::CallProcedure:
                enter(in.a, &program_->call_sites[static_cast<std::size_t>(in.b)]);
                break;
            case Op::CallBuiltin: {
                const Builtin& builtin = builtin_at(in.a);
                std::vector<Value> arguments = pop_values(program_->call_sites[static_cast<std::size_t>(in.b)], nullptr);
                const Value result = builtin.run(runtime_, arguments);
                // A builtin without a result leaves the stacks alone, so there is nothing for the
                // compiled code to pop.
                if (builtin.result != ResultKind::None) push(result, builtin.result == ResultKind::String);
                break;
            }
            case Op::CallDeclared: {
                const Declaration& declaration = program_->declarations[static_cast<std::size_t>(in.a)];
                std::vector<Cell*> variables;
                const std::vector<Value> arguments =
                    pop_values(program_->call_sites[static_cast<std::size_t>(in.b)], &variables);
                // The variables point straight at the macro's cells, so strings the function
                // changed are in place before the result is pushed.
                const Value result = runtime_.libraries().call(declaration, arguments, variables);
                if (declaration.result != NativeType::None) push(result, declaration.result == NativeType::String);
                break;
            }
            case Op::CallCommand: {
                const CallSite& site = program_->call_sites[static_cast<std::size_t>(in.b)];
                std::vector<Value> values = pop_values(site, nullptr);
                CommandArguments arguments;
                // Named fields are the last arguments of the site. With 5 values and 2 field names
                // the first 3 are positional, and values[3] belongs to fields[0].
                const std::size_t positional = values.size() - site.fields.size();
                for (std::size_t i = 0; i < values.size(); ++i) {
                    if (i < positional) arguments.positional.push_back(std::move(values[i]));
                    else arguments.fields.emplace_back(site.fields[i - positional], std::move(values[i]));
                }
                const Value result = host_.run_command(site.name, arguments);
                // A command pushes a result even where the macro has no use for it; the `$` at the
                // end of its name decides which stack receives it.
                push(result, is_string_name(site.name));
                break;
            }
            case Op::Return: leave(); break;
            case Op::Stop:
                last_line_ = frame.line;
                // Ends all frames at once, so no caller continues and no Function result is
                // pushed.
                frames_.clear();
                break;
            case Op::DimArray:
                dimension(cell(in.a), in.c != 0 ? VariableKind::StringArray : VariableKind::NumberArray, in.b);
                break;
            // The handler belongs to this frame alone: it replaces the frame's earlier one and
            // goes away when the procedure returns.
            case Op::OnErrorGoto: frame.handler = {Handler::Kind::Goto, static_cast<std::size_t>(in.a), true}; break;
            case Op::OnErrorResumeNext: frame.handler = {Handler::Kind::ResumeNext, 0, true}; break;
            case Op::OnErrorOff: frame.handler = {}; break;
            case Op::RaiseError: {
                const std::int32_t number = to_integer(pop_number());
                if (number < 1 || number > 32767) fail(kIllegalCall, "Error takes a number from 1 to 32767.");
                // An error the macro raises takes the same way as the machine's own, so an armed
                // On Error can catch it.
                fail(number);
            }
            case Op::SetErr:
                err_ = to_integer(pop_number());
                // Setting Err to 0 arms the handler again only if the frame has one. Any other
                // number is just stored.
                if (err_ == 0) frame.handler.armed = frame.handler.kind != Handler::Kind::None;
                break;
            case Op::PushErr: numbers_.push_back(err_); break;
            }
        } catch (const MacroError& error) {
            // When the error is taken, the loop goes on with whatever frame is now on top.
            // Otherwise the run ends, and a second error from closing the files is dropped so that
            // the first remains the one reported.
            if (!take_error(error)) {
                frames_.clear();
                state_ = State::Failed;
                try {
                    runtime_.files().close_all();
                } catch (const MacroError&) {
                }
                return state_;
            }
        }
    }
    try {
        runtime_.files().close_all();
    } catch (const MacroError& error) {
        // No frame is left to handle an error from closing the files, so it fails the run, placed
        // at the last line that ran.
        error_ = error;
        error_.line = last_line_;
        state_ = State::Failed;
        return state_;
    }
    state_ = State::Finished;
    return state_;
}

}  // namespace winword::macro
