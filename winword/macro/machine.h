// The machine that runs a compiled macro: to its end, or one statement at
// a time. It stops a macro that runs too long, that the user interrupts, or
// that meets an error no On Error statement takes.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "macro/macro_error.h"
#include "macro/macro_host.h"
#include "macro/program.h"
#include "macro/runtime.h"

namespace winword::macro {

struct MachineLimits {
    // Statements a run may take before it is stopped.
    std::uint64_t most_steps = 5'000'000;
    // Subs and Functions that may be called inside each other.
    std::size_t deepest_calls = 200;
    // Statements between two questions whether the user interrupted.
    std::uint32_t poll_interval = 4096;
};

class Machine {
public:
    enum class State { Ready, Paused, Finished, Failed };

    Machine(std::shared_ptr<const Program> program, MacroHost& host, MachineLimits limits = {});
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    // Prepares a run of the Sub `entry`; false (and Failed) when there is none.
    bool start(std::string_view entry = "MAIN");
    // Runs on to the end, to an error, or (step) to the next statement.
    State run();
    State step();
    // Ends a run that is paused.
    void stop();

    State state() const { return state_; }
    // The line of the statement running, paused at, or that failed.
    int line() const;
    const MacroError& error() const { return error_; }
    std::uint64_t steps() const { return steps_; }
    Runtime& runtime() { return runtime_; }

private:
    struct Handler {
        enum class Kind : std::uint8_t { None, Goto, ResumeNext } kind = Kind::None;
        std::size_t target = 0;
        bool armed = false;
    };
    struct Frame {
        const Procedure* procedure = nullptr;
        std::size_t pc = 0;
        std::vector<Cell> cells;
        std::vector<Cell*> slots;
        std::size_t numbers_base = 0;
        std::size_t strings_base = 0;
        std::size_t references_base = 0;
        int line = 0;
        Handler handler;
    };

    State execute(bool single_step);
    void enter(std::int32_t procedure, const CallSite* site);
    void leave();
    bool take_error(MacroError error);
    Cell& cell(std::int32_t slot);
    double pop_number();
    std::string pop_string();
    std::size_t element_index(const Cell& array_cell, std::int32_t subscripts);
    void dimension(Cell& array_cell, VariableKind kind, std::int32_t dimensions);
    std::vector<Value> pop_values(const CallSite& site, std::vector<Cell*>* references);
    void push(const Value& value, bool text);

    std::shared_ptr<const Program> program_;
    MacroHost& host_;
    MachineLimits limits_;
    Runtime runtime_;
    std::vector<Cell> globals_;
    std::vector<Frame> frames_;
    std::vector<double> numbers_;
    std::vector<std::string> strings_;
    std::vector<Cell*> references_;
    double err_ = 0;
    std::uint64_t steps_ = 0;
    int last_line_ = 0;
    State state_ = State::Ready;
    MacroError error_;
};

}  // namespace winword::macro
