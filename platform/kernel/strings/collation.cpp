// Comparison of strings in dictionary order: all characters by their
// primary weights first, and only when those agree, by accents and then
// by case. The delayed levels make "Aaa" < "aaa" < "Aab".
#include <algorithm>
#include <vector>

#include "ansi_chars.h"
#include "win16/kernel/strings.h"

namespace {

using plat::strings::CollationElement;

std::vector<CollationElement> collation_elements(LPCSTR text) {
    std::vector<CollationElement> elements;
    for (const char* c = text; *c != '\0'; ++c) {
        const plat::strings::AnsiChar& info = plat::strings::ansi_char(static_cast<BYTE>(*c));
        elements.insert(elements.end(), info.elements.begin(), info.elements.begin() + info.element_count);
    }
    return elements;
}

int sign(int difference) { return difference < 0 ? -1 : difference > 0 ? 1 : 0; }

template <BYTE CollationElement::*Level>
int compare_level(const std::vector<CollationElement>& first, const std::vector<CollationElement>& second) {
    const std::size_t common = std::min(first.size(), second.size());
    for (std::size_t i = 0; i < common; ++i)
        if (first[i].*Level != second[i].*Level) return sign(first[i].*Level - second[i].*Level);
    return sign(static_cast<int>(first.size()) - static_cast<int>(second.size()));
}

int compare(LPCSTR first, LPCSTR second, bool with_case) {
    if (first == nullptr || second == nullptr) return sign((first != nullptr) - (second != nullptr));
    const std::vector<CollationElement> a = collation_elements(first);
    const std::vector<CollationElement> b = collation_elements(second);
    if (int order = compare_level<&CollationElement::primary>(a, b)) return order;
    if (int order = compare_level<&CollationElement::accent>(a, b)) return order;
    return with_case ? compare_level<&CollationElement::lower_case>(a, b) : 0;
}

}  // namespace

int lstrcmp(LPCSTR first, LPCSTR second) { return compare(first, second, true); }

int lstrcmpi(LPCSTR first, LPCSTR second) { return compare(first, second, false); }
