// A compiled macro: its Subs and Functions as instructions for the machine,
// the constants they use, the libraries it declares.
//
// The machine keeps three stacks: numbers, strings and references to
// variables. Every expression's kind is known when the macro is compiled,
// so each instruction knows which stacks it takes from and puts on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "macro/values.h"

namespace winword::macro {

enum class Op : std::uint8_t {
    Line,  // a statement starts: a = its line
    PushNumber,  // a = number constant
    PushString,  // a = string constant
    // Variables: a = slot (from 0 a local, below 0 the global -1 - a).
    LoadNumber,
    LoadString,
    StoreNumber,
    StoreString,
    // Elements: a = slot, b = number of subscripts (on the number stack,
    // the value above them for a store).
    LoadNumberElement,
    LoadStringElement,
    StoreNumberElement,
    StoreStringElement,
    PushReference,  // a = slot
    // Numbers.
    Add,
    Subtract,
    Multiply,
    Divide,
    Modulo,
    Negate,
    And,
    Or,
    Not,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessOrEqual,
    GreaterOrEqual,
    // Strings: joined, or compared giving a number.
    NumberToText,  // a number as Print shows it
    Join,
    TextEqual,
    TextNotEqual,
    TextLess,
    TextGreater,
    TextLessOrEqual,
    TextGreaterOrEqual,
    PopNumber,
    PopString,
    Jump,         // a = target
    JumpIfFalse,  // a = target; pops a number
    JumpIfTrue,
    // For loops: a = the counter's slot, b = the slot of the limit, c = the
    // slot of the step (locals made by the compiler), d = the loop's end.
    ForTest,
    ForStep,
    // Calls: a = the callee (procedure, built-in or declaration), b = the call site.
    CallProcedure,
    CallBuiltin,
    CallDeclared,
    CallCommand,  // b = the call site; the command's name is the site's
    Return,
    Stop,
    // Arrays: a = slot, b = number of dimensions (their upper bounds on
    // the number stack), c = 1 for strings. The array is made afresh, its
    // elements 0 or "".
    DimArray,
    // Errors: a = target of On Error Goto.
    OnErrorGoto,
    OnErrorResumeNext,
    OnErrorOff,
    RaiseError,  // pops the error number
    SetErr,      // pops the new value of Err
    PushErr,
};

struct Instruction {
    Op op;
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::int32_t c = 0;
    std::int32_t d = 0;
};

// How one argument of a call is passed: a value from the number or the
// string stack, or a reference to a variable (a whole array included).
enum class ArgumentKind : std::uint8_t { Number, String, Reference };

struct CallSite {
    std::vector<ArgumentKind> arguments;
    // Named arguments (".Name = ...") after the positional ones, by name;
    // their values follow the positional ones on the stacks.
    std::vector<std::string> fields;
    std::string name;  // the command called, for CallCommand
};

struct Procedure {
    std::string name;
    bool is_function = false;
    std::vector<VariableKind> parameters;
    std::vector<VariableKind> locals;  // the parameters first
    std::int32_t result_slot = -1;     // a Function's own name
    std::vector<Instruction> code;
    int line = 0;  // of its Sub or Function line
};

// The argument and result types of a library function.
enum class NativeType : std::uint8_t { None, Integer, Long, Double, String };

struct Declaration {
    std::string name;     // as the macro calls it
    std::string library;  // as declared: "SELBOX" or "SELBOX.DLL"
    std::string export_name;
    std::vector<NativeType> parameters;
    NativeType result = NativeType::None;
    int line = 0;
};

struct Program {
    std::vector<Procedure> procedures;
    std::vector<VariableKind> globals;
    std::vector<double> numbers;
    std::vector<std::string> strings;
    std::vector<CallSite> call_sites;
    std::vector<Declaration> declarations;
    // Runs before the first procedure: the Dim Shared statements.
    std::int32_t setup = -1;

    // A procedure by name; -1 when there is none.
    std::int32_t find_procedure(std::string_view name) const;
};

}  // namespace winword::macro
