// Comparison of strings in dictionary order: all characters by their
// primary weights first, and only when those agree, by accents and then
// by case. The delayed levels make "Aaa" < "aaa" < "Aab".
#include "ansi_chars.h"
#include "win16/kernel/strings.h"

namespace {

using plat::strings::CollationElement;

// Walks the collation elements of a string; a ligature gives two.
class ElementCursor {
public:
    explicit ElementCursor(LPCSTR text) : at_(text) {}

    // False at the end of the string.
    bool next(CollationElement& element) {
        if (*at_ == '\0') return false;
        const plat::strings::AnsiChar& info = plat::strings::ansi_char(static_cast<BYTE>(*at_));
        element = info.elements[part_];
        if (++part_ == info.element_count) {
            part_ = 0;
            ++at_;
        }
        return true;
    }

private:
    LPCSTR at_;
    int part_ = 0;
};

int sign(int difference) { return difference < 0 ? -1 : difference > 0 ? 1 : 0; }

template <BYTE CollationElement::*Level>
int compare_level(LPCSTR first, LPCSTR second) {
    ElementCursor a(first);
    ElementCursor b(second);
    CollationElement from_a;
    CollationElement from_b;
    for (;;) {
        const bool more_a = a.next(from_a);
        const bool more_b = b.next(from_b);
        if (!more_a || !more_b) return sign(more_a - more_b);
        if (from_a.*Level != from_b.*Level) return sign(from_a.*Level - from_b.*Level);
    }
}

int compare(LPCSTR first, LPCSTR second, bool with_case) {
    if (first == nullptr || second == nullptr) return sign((first != nullptr) - (second != nullptr));
    if (int order = compare_level<&CollationElement::primary>(first, second)) return order;
    if (int order = compare_level<&CollationElement::accent>(first, second)) return order;
    return with_case ? compare_level<&CollationElement::lower_case>(first, second) : 0;
}

}  // namespace

int lstrcmp(LPCSTR first, LPCSTR second) { return compare(first, second, true); }

int lstrcmpi(LPCSTR first, LPCSTR second) { return compare(first, second, false); }
