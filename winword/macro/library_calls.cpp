#include "macro/library_calls.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "macro/macro_error.h"
#include "platform/native_call.h"

namespace winword::macro {

namespace {

// The cast to unsigned char is needed because toupper is undefined for negative values, which a
// plain char above 127 can have.
std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A library named without an extension is a .DLL, as the loader has it.
std::string library_file(const std::string& name) {
    // A dot counts as an extension only behind the last backslash or colon: "C:\LIB.X\TOOLS"
    // becomes "C:\LIB.X\TOOLS.DLL", while "USER.EXE" stays as it is.
    const std::size_t dot = name.rfind('.');
    const std::size_t slash = name.find_last_of("\\:");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name + ".DLL";
    return name;
}

// The index counts from zero, the message from one. Both -1 and 65535 are accepted, as they stand
// for the same 16 bits.
plat::NativeValue integer_argument(double number, const Declaration& declaration, std::size_t index) {
    const std::int32_t value = to_integer(number);
    // An Integer is a 16-bit word, signed or not as the callee reads it.
    if (value < -32768 || value > 65535)
        throw make_error(kOverflow, 0,
                         "Argument " + std::to_string(index + 1) + " of " + declaration.name + " is not an Integer.");
    return plat::NativeValue::of(plat::NativeKind::Int16, value);
}

// A Long goes as a whole register: a callee that takes 32 bits reads
// the low half, one that takes a far pointer (native here) the whole.
plat::NativeValue long_argument(double number, const Declaration& declaration, std::size_t index) {
    constexpr double kLargest = 9007199254740992.0;  // 2^53: every integer up to it is exact
    // Written as a negated range test so that a NaN, for which both comparisons are false, is
    // refused too.
    if (!(number >= -kLargest && number <= kLargest))
        throw make_error(kOverflow, 0,
                         "Argument " + std::to_string(index + 1) + " of " + declaration.name + " is not a Long.");
    // The cast drops the fraction, so half is added away from zero first: 2.5 goes as 3, -2.5 as
    // -3.
    return plat::NativeValue::of(plat::NativeKind::Int64, static_cast<std::int64_t>(number < 0 ? number - 0.5 : number + 0.5));
}

}  // namespace

// Examples: 0x00000000FFFFFFFF and 0xFFFFFFFFFFFFFFFF both give -1, while 0x0000000100000000 has a
// real upper half and gives 4294967296.
double long_result(std::int64_t raw) {
    const auto high = static_cast<std::uint32_t>(static_cast<std::uint64_t>(raw) >> 32);
    const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(raw));
    // A 32-bit value comes with its upper half zero or sign-extended.
    if (high == 0 || (high == 0xFFFFFFFFu && low < 0)) return low;
    return static_cast<double>(raw);
}

// Each module stands in the map once, so one LoadLibrary is matched by one FreeLibrary. The
// addresses in functions_ are dead from here on.
LibraryCalls::~LibraryCalls() {
    for (const auto& [name, module] : libraries_) FreeLibrary(module);
}

// Only successes are remembered; a library or function that was not found is looked for again at
// the next call.
NATIVEPROC LibraryCalls::function(const Declaration& declaration) {
    const std::string file = upper(library_file(declaration.library));
    const std::string key = file + "!" + declaration.export_name;
    if (auto it = functions_.find(key); it != functions_.end()) return it->second;
    auto loaded = libraries_.find(file);
    if (loaded == libraries_.end()) {
        const HINSTANCE module = LoadLibrary(file.c_str());
        // LoadLibrary reports failure as a small number, not as zero alone: a handle is above 32.
        if (module <= 32) throw make_error(kLibraryNotFound, 0, "The library " + declaration.library + " cannot be loaded.");
        // Stored before the function is looked up, so the module is freed later even if the export
        // turns out to be missing.
        loaded = libraries_.emplace(file, module).first;
    }
    // Exports are upper case; a declaration may spell them otherwise.
    FARPROC address = GetProcAddress(loaded->second, declaration.export_name.c_str());
    if (address == 0) address = GetProcAddress(loaded->second, upper(declaration.export_name).c_str());
    const NATIVEPROC native = ProcPointer(address);
    if (native == nullptr)
        throw make_error(kFunctionNotFound, 0,
                         "The library " + declaration.library + " has no function " + declaration.export_name + ".");
    functions_.emplace(key, native);
    return native;
}

// The arguments must match declaration.parameters one to one, as both are read with the same
// index. References may be shorter; an argument beyond its end has no variable.
Value LibraryCalls::call(const Declaration& declaration, std::span<const Value> arguments,
                         std::span<Cell* const> references) {
    const NATIVEPROC native = function(declaration);
    std::vector<plat::NativeValue> natives;
    // The native values point into these buffers, so they must live until the call is over and the
    // changed text has been copied back.
    std::vector<std::vector<char>> buffers;
    buffers.reserve(arguments.size());
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const Value& argument = arguments[i];
        switch (declaration.parameters[i]) {
        case NativeType::Integer: natives.push_back(integer_argument(argument.number, declaration, i)); break;
        case NativeType::Long: natives.push_back(long_argument(argument.number, declaration, i)); break;
        case NativeType::Double: natives.push_back(plat::NativeValue::of_real(argument.number)); break;
        case NativeType::String: {
            // A text of 10 bytes gets 256 bytes of room, one of 300 gets 301. The zero fill
            // supplies the terminator and lets a later comparison see what the callee wrote.
            std::vector<char>& buffer = buffers.emplace_back(std::max(argument.text.size() + 1, kStringArgumentRoom), '\0');
            std::memcpy(buffer.data(), argument.text.data(), argument.text.size());
            natives.push_back(plat::NativeValue::of_pointer(buffer.data()));
            break;
        }
        case NativeType::None: break;
        }
    }
    plat::NativeKind result_kind = plat::NativeKind::Void;
    switch (declaration.result) {
    case NativeType::None: break;
    case NativeType::Integer: result_kind = plat::NativeKind::Int16; break;
    // All 64 bits are asked for, so that a pointer arrives whole; long_result narrows a 32-bit
    // answer afterwards.
    case NativeType::Long: result_kind = plat::NativeKind::Int64; break;
    case NativeType::Double: result_kind = plat::NativeKind::Double; break;
    case NativeType::String: result_kind = plat::NativeKind::Pointer; break;
    }
    plat::NativeValue answer;
    if (!plat::call_native(native, natives, result_kind, answer))
        throw make_error(kCommandFailed, 0, "The call of " + declaration.name + " cannot be made.");
    // Strings the function changed go back into the variables passed.
    std::size_t next_buffer = 0;
    // Buffers exist for String parameters alone, so next_buffer moves on for each of those, even
    // one without a variable, to keep the pairs aligned.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (declaration.parameters[i] != NativeType::String) continue;
        const std::vector<char>& buffer = buffers[next_buffer++];
        Cell* variable = i < references.size() ? references[i] : nullptr;
        if (variable == nullptr) continue;
        const std::string& before = arguments[i].text;
        // The whole buffer is compared, not just the text up to the first zero: a string with a
        // zero inside that the callee left alone would otherwise be cut short in the variable.
        const bool unchanged = std::memcmp(buffer.data(), before.data(), before.size()) == 0 &&
                               std::all_of(buffer.begin() + static_cast<std::ptrdiff_t>(before.size()), buffer.end(),
                                           [](char c) { return c == '\0'; });
        // The bounded length holds even if the callee overwrote the last zero of the buffer.
        if (!unchanged) variable->text.assign(buffer.data(), strnlen(buffer.data(), buffer.size()));
    }
    switch (declaration.result) {
    case NativeType::None: return Value::of(0);
    case NativeType::Integer: return Value::of(static_cast<double>(answer.integer));
    case NativeType::Long: return Value::of(long_result(answer.integer));
    case NativeType::Double: return Value::of(answer.real);
    case NativeType::String: {
        // The text is copied and the callee's pointer is not freed. A null pointer gives an empty
        // string, and at most kLongestString bytes are read.
        const auto* text = static_cast<const char*>(answer.pointer);
        return Value::of(text ? std::string(text, strnlen(text, kLongestString)) : std::string());
    }
    }
    return Value::of(0);
}

}  // namespace winword::macro
