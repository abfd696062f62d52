/*
 * Keeps a bounded store of spelling answers, filled both by callers and by one worker thread.
 * look_ahead queues words and starts the worker, which answers them with a Speller of its own;
 * answer works out a word not yet kept with the caller's speller. One mutex guards the store, the
 * queue and the added words, and a generation number ties each answer to the words known when its
 * work began.
 */
#include "language/spelling_answers.h"

#include <algorithm>

namespace winword {

SpellingAnswers::SpellingAnswers(Speller& speller, std::string dictionary)
    : speller_(speller), dictionary_(std::move(dictionary)) {}

SpellingAnswers::~SpellingAnswers() {
    // The worker exists only after a look-ahead queued something. Joining waits for the word in
    // hand, so the members it uses outlive it.
    if (worker_.joinable()) {
        worker_.request_stop();
        wanted_.notify_all();
        worker_.join();
    }
}

SpellingAnswer SpellingAnswers::work_out(const Speller& speller, const std::string& word) const {
    SpellingAnswer answer;
    answer.correct = speller.correct(word);
    if (!answer.correct) answer.suggestions = speller.suggest(word, kKeptSuggestions);
    return answer;
}

SpellingAnswer SpellingAnswers::answer(const std::string& word, std::size_t limit) {
    std::size_t generation = 0;
    std::optional<SpellingAnswer> found;
    {
        std::lock_guard lock(mutex_);
        // The entry is copied under the lock, since the worker may push it out of the store once
        // the lock is gone.
        if (auto it = kept_.find(word); it != kept_.end()) found = it->second;
        generation = generation_;
    }
    if (!found) {
        found = work_out(speller_, word);
        keep(word, *found, generation);
    }
    if (found->suggestions.size() > limit) found->suggestions.resize(limit);
    return *found;
}

void SpellingAnswers::keep(const std::string& word, SpellingAnswer answer, std::size_t generation) {
    std::lock_guard lock(mutex_);
    // Worked out before the user added a word: it may be out of date.
    if (generation != generation_ || kept_.contains(word)) return;
    // The word kept first goes first, however recently it was asked for. kept_ and kept_order_
    // must hold the same words, or this would erase the wrong entry and the limit would fail.
    if (kept_.size() >= kKeptWords) {
        kept_.erase(kept_order_.front());
        kept_order_.pop_front();
    }
    kept_.emplace(word, std::move(answer));
    kept_order_.push_back(word);
}

void SpellingAnswers::look_ahead(const std::vector<std::string>& words) {
    if (!speller_.usable()) return;
    {
        std::lock_guard lock(mutex_);
        for (const std::string& word : words)
            if (!word.empty() && !kept_.contains(word) && std::find(ahead_.begin(), ahead_.end(), word) == ahead_.end())
                ahead_.push_back(word);
        if (ahead_.empty()) return;
        if (!worker_.joinable()) worker_ = std::jthread([this](std::stop_token stop) { work_ahead(stop); });
    }
    wanted_.notify_one();
}

void SpellingAnswers::work_ahead(std::stop_token stop) {
    // Opened before the lock is taken, so loading the dictionary holds up no caller.
    Speller own(dictionary_);
    std::size_t learned = 0;
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        wanted_.wait(lock, stop, [this] { return !ahead_.empty(); });
        if (stop.stop_requested()) return;
        // Catches up on words added since the last round: with three in added_ and learned at 1,
        // entries 1 and 2 are taught now. This relies on added_ only growing.
        for (; learned < added_.size(); ++learned) own.add(added_[learned]);
        const std::string word = ahead_.front();
        ahead_.pop_front();
        const std::size_t generation = generation_;
        // Marks the time when the word has left the queue but has no kept answer yet; without it
        // wait_for_look_ahead could return too early.
        working_ = true;
        // keep locks the same mutex, which is not recursive, so it must be free here.
        lock.unlock();
        SpellingAnswer worked = work_out(own, word);
        keep(word, std::move(worked), generation);
        lock.lock();
        working_ = false;
        done_.notify_all();
    }
}

void SpellingAnswers::wait_for_look_ahead() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return ahead_.empty() && !working_; });
}

bool SpellingAnswers::has_answer(const std::string& word) const {
    std::lock_guard lock(mutex_);
    return kept_.contains(word);
}

void SpellingAnswers::forget() {
    std::lock_guard lock(mutex_);
    kept_.clear();
    kept_order_.clear();
}

void SpellingAnswers::add_word(const std::string& word) {
    std::lock_guard lock(mutex_);
    speller_.add(word);
    added_.push_back(word);
    // An answer still being worked out carries the old number, and keep then drops it.
    ++generation_;
    kept_.clear();
    kept_order_.clear();
}

}  // namespace winword
