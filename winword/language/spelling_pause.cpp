/*
 * Runs a one-shot pause on a Windows timer. restart replaces the running timer; when one runs out,
 * the static procedure finds its object by timer id in a shared map, and the words near the
 * selection start go to the answers.
 */
#include "language/spelling_pause.h"

#include <map>

#include "language/word_scan.h"
#include "win16/user.h"

namespace winword {

namespace {

// The pauses running, by their timer; a timer procedure has no object of its own.
std::map<UINT, SpellingPause*>& running() {
    static std::map<UINT, SpellingPause*> pauses;
    return pauses;
}

}  // namespace

SpellingPause::SpellingPause(SpellingAnswers& answers, std::function<const Document*()> document)
    : answers_(answers), document_(std::move(document)) {}

SpellingPause::~SpellingPause() {
    if (timer_ == 0) return;
    KillTimer(0, timer_);
    running().erase(timer_);
}

void SpellingPause::restart() {
    if (timer_ != 0) {
        KillTimer(0, timer_);
        running().erase(timer_);
    }
    timer_ = SetTimer(0, 0, kPauseMs, ran_out);
    // SetTimer gives 0 on failure; nothing is registered then, and the next restart tries again.
    if (timer_ != 0) running()[timer_] = this;
}

void CALLBACK SpellingPause::ran_out(HWND, UINT, UINT id, DWORD) {
    auto it = running().find(id);
    if (it != running().end()) it->second->look_ahead();
}

void SpellingPause::look_ahead() {
    // A Windows timer repeats until it is killed, so it is ended before the words are handed over.
    KillTimer(0, timer_);
    running().erase(timer_);
    timer_ = 0;
    if (const Document* document = document_())
        answers_.look_ahead(words_around(*document, document->selection_start(), kReach));
}

}  // namespace winword
