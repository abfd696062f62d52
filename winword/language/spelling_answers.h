// The speller's answers for words, kept: worked out ahead, on a thread of
// their own with a dictionary of their own, for the words the user sees,
// so that a right click on a word on the screen finds its suggestions
// ready; a word never seen is worked out on the spot. Either way the answer
// is the speller's own.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "language/speller.h"

namespace winword {

struct SpellingAnswer {
    bool correct = true;
    std::vector<std::string> suggestions;  // best first, at most kKeptSuggestions

    bool operator==(const SpellingAnswer&) const = default;
};

class SpellingAnswers {
public:
    static constexpr std::size_t kKeptSuggestions = 10;
    static constexpr std::size_t kKeptWords = 4096;

    // `speller` answers on the spot; `dictionary` is opened again for the
    // thread that works ahead.
    SpellingAnswers(Speller& speller, std::string dictionary);
    ~SpellingAnswers();
    SpellingAnswers(const SpellingAnswers&) = delete;
    SpellingAnswers& operator=(const SpellingAnswers&) = delete;

    // The answer for `word`, with at most `limit` suggestions.
    SpellingAnswer answer(const std::string& word, std::size_t limit);
    // Works out ahead the answers of these words, in this order, after those asked for before.
    void look_ahead(const std::vector<std::string>& words);
    // Waits until every word asked for ahead has its answer.
    void wait_for_look_ahead();
    bool has_answer(const std::string& word) const;

    // Forgets every kept answer; the next ones are worked out again.
    void forget();

    // A word the user adds to the dictionary: both dictionaries learn it and
    // every kept answer goes, since suggestions for other words may change.
    void add_word(const std::string& word);

private:
    SpellingAnswer work_out(const Speller& speller, const std::string& word) const;
    void keep(const std::string& word, SpellingAnswer answer, std::size_t generation);
    void work_ahead(std::stop_token stop);

    Speller& speller_;
    std::string dictionary_;
    mutable std::mutex mutex_;
    std::condition_variable_any wanted_;
    std::condition_variable done_;
    std::unordered_map<std::string, SpellingAnswer> kept_;
    std::deque<std::string> kept_order_;  // oldest first
    std::deque<std::string> ahead_;       // words still to work out
    std::vector<std::string> added_;      // the user's words, for the thread's dictionary
    std::size_t generation_ = 0;          // counts the words added
    bool working_ = false;
    std::jthread worker_;                 // started with the first look-ahead
};

}  // namespace winword
