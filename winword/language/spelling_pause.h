// The speller looks ahead once the user pauses: every change or move of
// the insertion point starts the pause again, so typing is never held up;
// when it has run out, the words around the insertion point are handed to
// the answers to work out ahead.
#pragma once

#include <cstddef>
#include <functional>

#include "language/spelling_answers.h"
#include "model/document.h"
#include "win16/types.h"

namespace winword {

class SpellingPause {
public:
    static constexpr UINT kPauseMs = 500;
    // Around the insertion point, as far as the words a screen can show.
    static constexpr std::size_t kReach = 2000;

    // `document` names the document the user works in when the pause runs out.
    SpellingPause(SpellingAnswers& answers, std::function<const Document*()> document);
    ~SpellingPause();
    SpellingPause(const SpellingPause&) = delete;
    SpellingPause& operator=(const SpellingPause&) = delete;

    // The user typed or moved: the pause starts again.
    void restart();

private:
    static void CALLBACK ran_out(HWND window, UINT message, UINT id, DWORD time);
    void look_ahead();

    SpellingAnswers& answers_;
    std::function<const Document*()> document_;
    UINT timer_ = 0;
};

}  // namespace winword
