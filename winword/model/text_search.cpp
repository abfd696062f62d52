/*
 * Searches by trying each position in turn with matches_at(), which find_next() and
 * replace_every() share, so both apply the case and whole-word options alike. search_text() is a
 * separate step that turns typed ^ codes into characters; the search functions compare what they
 * are given literally.
 */
#include "model/text_search.h"

#include "win16/win16.h"

namespace winword {

namespace {

bool is_word_character(char c) { return c != kParagraphMark && IsCharAlphaNumeric(c); }

bool same_character(char a, char b, bool match_case) { return match_case ? a == b : AnsiLower(a) == AnsiLower(b); }

}  // namespace

// Codes are read left to right and both characters of a code are consumed, so ^^p gives ^p as
// plain text and not a paragraph mark. An unknown code such as ^x, or a ^ at the end, stays as
// typed.
std::string search_text(std::string_view typed) {
    std::string text;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (typed[i] == '^' && i + 1 < typed.size()) {
            const char code = typed[i + 1];
            if (code == 'p' || code == 'P' || code == 't' || code == 'T' || code == '^') {
                text += code == '^' ? '^' : (code == 't' || code == 'T') ? '\t' : kParagraphMark;
                ++i;
                continue;
            }
        }
        text += typed[i];
    }
    return text;
}

// The test of the position comes before the subtraction, which would wrap round for a position
// past the end. The ends of the text count as word borders.
bool matches_at(std::string_view text, std::size_t at, std::string_view what, const SearchOptions& options) {
    if (what.empty() || at > text.size() || text.size() - at < what.size()) return false;
    for (std::size_t i = 0; i < what.size(); ++i)
        if (!same_character(text[at + i], what[i], options.match_case)) return false;
    if (!options.whole_word) return true;
    const std::size_t end = at + what.size();
    return (at == 0 || !is_word_character(text[at - 1])) && (end == text.size() || !is_word_character(text[end]));
}

std::optional<Found> find_next(std::string_view text, std::string_view what, std::size_t from,
                               const SearchOptions& options) {
    if (what.empty() || what.size() > text.size()) return std::nullopt;
    const std::size_t last = text.size() - what.size();
    // Keeps the wrapped pass within the possible starts. With 10 characters and a text of 3 the
    // last start is 7, so a start of 20 becomes 8: the first loop does nothing and the second
    // tries 0 to 7.
    from = std::min(from, last + 1);
    for (std::size_t at = from; at <= last; ++at)
        if (matches_at(text, at, what, options)) return Found{at, false};
    for (std::size_t at = 0; at < from; ++at)
        if (matches_at(text, at, what, options)) return Found{at, true};
    return std::nullopt;
}

std::size_t replace_every(Document& document, std::string_view what, std::string_view with,
                          const SearchOptions& options) {
    if (what.empty()) return 0;
    const std::size_t anchor = document.selection_anchor();
    const std::size_t caret = document.selection_caret();
    std::size_t count = 0;
    {
        const Document::ChangeGroup change(document, /*whole_document=*/true);
        // The final paragraph mark stays: a match that takes it in is none.
        for (std::size_t at = 0; at + what.size() < document.length();) {
            if (!matches_at(document.text(), at, what, options)) {
                ++at;
                continue;
            }
            document.select(at, at + what.size());
            document.type(with);
            // Steps over the replacement, so that replacing a with aa does not find its own output
            // again and run forever.
            at += with.size();
            ++count;
        }
    }
    // The selection served as the editing tool above, so the user's own is put back, cut to the
    // length the document has now.
    document.select(std::min(anchor, document.length()), std::min(caret, document.length()));
    return count;
}

}  // namespace winword
