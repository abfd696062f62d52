/*
 * Merges the dictionary's suggestions for a word, and for its lower-case form if it is
 * capitalised, into one list without duplicates. Each candidate is then given a sort key of edit
 * distance, commonness level and dictionary rank, and the texts are returned in that order.
 */
#include "language/suggestion_order.h"

#include <algorithm>
#include <tuple>

#include "language/word_commonness.h"

namespace winword {

namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// "Teh": an upper-case first letter and lower case after it.
bool capitalised(const std::string& word) {
    // "Teh" passes; "TEH", "teh" and a single letter do not.
    if (word.size() < 2 || lower(word[0]) == word[0]) return false;
    return std::all_of(word.begin() + 1, word.end(), [](char c) { return lower(c) == c; });
}

// Keys compare from left to right with the smaller first, so commonness decides only between equal
// distances, and rank only when both of those tie.
struct Candidate {
    std::string text;
    std::size_t rank;  // its place in the dictionary's answer
    std::tuple<std::size_t, int, std::size_t> order{};
};

}  // namespace

// Fills a table where d[i][j] is the number of edits from the first i letters of `a` to the first
// j of `b`, so the last cell holds the answer. Row and column 0 stand for an empty string, reached
// by deletions or insertions alone.
std::size_t edit_distance(const std::string& a, const std::string& b) {
    const std::size_t n = a.size(), m = b.size();
    std::vector<std::vector<std::size_t>> d(n + 1, std::vector<std::size_t>(m + 1));
    for (std::size_t i = 0; i <= n; ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= m; ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= m; ++j) {
            const std::size_t change = lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            // Swapped neighbours cost one edit instead of two changes: for "teh" and "the" the
            // last cell takes d[1][1] + 1 = 1.
            if (i > 1 && j > 1 && lower(a[i - 1]) == lower(b[j - 2]) && lower(a[i - 2]) == lower(b[j - 1]))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[n][m];
}

std::vector<std::string> ordered_suggestions(const std::string& word, const SuggestionSource& ask) {
    std::vector<Candidate> candidates;
    auto take = [&](std::string text, std::size_t rank) {
        // A text found by both questions is kept once with its better place: 5 in one list and 2
        // in the other gives 2.
        auto known = std::find_if(candidates.begin(), candidates.end(), [&](const Candidate& c) { return c.text == text; });
        if (known == candidates.end()) candidates.push_back({std::move(text), rank});
        else known->rank = std::min(known->rank, rank);
    };
    const std::vector<std::string> own = ask(word);
    for (std::size_t i = 0; i < own.size(); ++i) take(own[i], i);
    // "Teh" also asks for "teh", and a suggestion "the" comes back as "The".
    if (capitalised(word)) {
        std::string lowered = word;
        lowered[0] = lower(lowered[0]);
        const std::vector<std::string> for_lowered = ask(lowered);
        for (std::size_t i = 0; i < for_lowered.size(); ++i) {
            std::string text = for_lowered[i];
            if (!text.empty()) text[0] = upper(text[0]);
            take(std::move(text), i);
        }
    }
    for (Candidate& c : candidates) c.order = {edit_distance(word, c.text), commonness_level(c.text), c.rank};
    // Both lists count ranks from 0, so whole keys can tie; the stable sort then leaves the
    // suggestions for the word as typed in front.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.order < b.order; });
    std::vector<std::string> ordered;
    for (Candidate& c : candidates) ordered.push_back(std::move(c.text));
    return ordered;
}

}  // namespace winword
