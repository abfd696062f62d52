/*
 * Keeps an edit's text in one string, with the anchor, the caret and the line starts as byte
 * offsets into it. An edit saves the old state for undo, changes the string, rebuilds the line
 * table through relayout, and leaves the anchor and caret at valid offsets. The line table holds
 * offsets, so it is out of date after a change to the text or the wrapping until relayout has run.
 * In multi-line text inserted breaks are brought to "\r\n", and the caret movements step over that
 * pair as one character.
 */
#include "edit_text.h"

#include <algorithm>

namespace plat::controls {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

bool is_break_at(const std::string& text, std::size_t position) {
    return position + 1 < text.size() && text[position] == '\r' && text[position + 1] == '\n';
}

// A lone "\n" or "\r" of pasted text becomes the edit's "\r\n".
std::string normalise_breaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            // Skipping the "\n" of a pair makes it count once: "a\rb\nc\r\n" becomes
            // "a\r\nb\r\nc\r\n".
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += kLineBreak;
        } else if (c == '\n') {
            out += kLineBreak;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

void EditText::select(std::size_t anchor, std::size_t caret) {
    // Offsets past the end are cut to the text's size, so callers may pass too large a value. The
    // checks below then move an offset between "\r" and "\n" back before the pair: in "ab\r\ncd",
    // 3 becomes 2.
    anchor_ = std::min(anchor, text_.size());
    caret_ = std::min(caret, text_.size());
    // Never inside a line break.
    if (anchor_ > 0 && is_break_at(text_, anchor_ - 1)) --anchor_;
    if (caret_ > 0 && is_break_at(text_, caret_ - 1)) --caret_;
}

void EditText::move_caret(std::size_t to, bool extend) {
    select(extend ? anchor_ : to, to);
}

void EditText::set_text(std::string_view text) {
    text_ = multi_line_ ? normalise_breaks(text) : std::string(text);
    anchor_ = caret_ = 0;
    undo_ = {};
    modified_ = false;
    relayout();
}

// Copies the whole text and selection, and must run before the change it is to undo. There is one
// slot, so each edit overwrites the step of the one before.
void EditText::remember_for_undo() { undo_ = {true, text_, anchor_, caret_, modified_}; }

// Expects from <= to <= the text's size. The anchor and caret are not adjusted, so a caller whose
// change leaves them wrong must set them afterwards.
void EditText::replace_range(std::size_t from, std::size_t to, std::string_view with) {
    text_.replace(from, to - from, with);
    modified_ = true;
    relayout();
}

bool EditText::replace_selection(std::string_view text, bool* truncated) {
    if (truncated) *truncated = false;
    std::string insert;
    if (multi_line_) {
        insert = normalise_breaks(text);
    } else {
        insert = std::string(text.substr(0, text.find_first_of("\r\n")));
    }
    const std::size_t from = selection_start(), to = selection_end();
    const std::size_t kept = text_.size() - (to - from);
    // set_text does not apply the limit, so the kept text can already be longer than it; the test
    // keeps the unsigned subtraction from wrapping round to a huge room.
    const std::size_t room = kept >= limit_ ? 0 : limit_ - kept;
    if (insert.size() > room) {
        // With a limit of 10, 9 characters and 2 of them selected, 7 are kept and 3 fit: "ab\r\n"
        // is first cut to "ab\r" and then to "ab".
        insert.resize(room);
        // Do not split a line break in two.
        if (!insert.empty() && insert.back() == '\r') insert.pop_back();
        if (truncated) *truncated = true;
    }
    // Returns before the undo step is touched, so an insertion that changes nothing does not cost
    // the user the last undo. By now `truncated` is set, which tells a full edit from an empty
    // insertion.
    if (insert.empty() && from == to) return false;
    remember_for_undo();
    replace_range(from, to, insert);
    anchor_ = caret_ = from + insert.size();
    return true;
}

bool EditText::delete_backward() {
    if (has_selection()) return replace_selection("");
    if (caret_ == 0) return false;
    const std::size_t from = previous_position(caret_);
    remember_for_undo();
    replace_range(from, caret_, "");
    anchor_ = caret_ = from;
    return true;
}

bool EditText::delete_forward() {
    if (has_selection()) return replace_selection("");
    if (caret_ >= text_.size()) return false;
    const std::size_t to = next_position(caret_);
    remember_for_undo();
    replace_range(caret_, to, "");
    // The caret stays in front of the removed characters and there was no selection, so anchor and
    // caret are still right.
    return true;
}

bool EditText::undo() {
    if (!undo_.valid) return false;
    // Undo of an undo redoes: swap the two states.
    UndoStep previous = undo_;
    // The present state must be saved before text_ is overwritten below. After typing "c" behind
    // "ab", one undo gives "ab" and the next gives "abc" again.
    undo_ = {true, text_, anchor_, caret_, modified_};
    text_ = std::move(previous.text);
    relayout();
    select(previous.anchor, previous.caret);
    modified_ = true;
    return true;
}

std::size_t EditText::previous_position(std::size_t position) const {
    if (position == 0) return 0;
    position = std::min(position, text_.size());
    // Looks two characters back for a whole break: in "ab\r\n", position 4 goes to 2 and not
    // between the pair.
    if (position >= 2 && is_break_at(text_, position - 2)) return position - 2;
    return position - 1;
}

std::size_t EditText::next_position(std::size_t position) const {
    if (position >= text_.size()) return text_.size();
    if (is_break_at(text_, position)) return position + 2;
    return position + 1;
}

namespace {
// Only blanks, tabs and break characters separate words; punctuation belongs to the word, so "a,b"
// is one.
bool is_word_char(char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; }
}  // namespace

// Skips separators first and then the word: in "one two  ", position 9 goes back to 7 and then to
// 4. word_right does it the other way round, so both stop at the start of a word or at an end of
// the text.
std::size_t EditText::word_left(std::size_t position) const {
    position = std::min(position, text_.size());
    while (position > 0 && !is_word_char(text_[position - 1])) --position;
    while (position > 0 && is_word_char(text_[position - 1])) --position;
    return position;
}

std::size_t EditText::word_right(std::size_t position) const {
    position = std::min(position, text_.size());
    while (position < text_.size() && is_word_char(text_[position])) ++position;
    while (position < text_.size() && !is_word_char(text_[position])) ++position;
    return position;
}

// A position just behind a word still finds it: in "one two", 3 gives 0 to 3.
std::pair<std::size_t, std::size_t> EditText::word_at(std::size_t position) const {
    auto is_word = is_word_char;
    position = std::min(position, text_.size());
    std::size_t start = position, end = position;
    while (start > 0 && is_word(text_[start - 1])) --start;
    while (end < text_.size() && is_word(text_[end])) ++end;
    return {start, end};
}

// The measure function is kept and called again at later relayouts, so whatever it captures must
// stay usable until it is replaced.
void EditText::set_wrapping(Measure measure, int width) {
    measure_ = std::move(measure);
    wrap_width_ = width;
    relayout();
}

std::size_t EditText::line_of(std::size_t position) const {
    position = std::min(position, text_.size());
    // The last line whose start is at or before the position.
    auto it = std::upper_bound(lines_.begin(), lines_.end(), position,
                               [](std::size_t p, const Line& line) { return p < line.start; });
    return it == lines_.begin() ? 0 : static_cast<std::size_t>(it - lines_.begin() - 1);
}

void EditText::relayout() {
    lines_.clear();
    if (!multi_line_) {
        lines_.push_back({0, text_.size()});
        return;
    }
    std::size_t start = 0;
    // Runs once more after the last break, so "ab\r\n" gives a second, empty line, and empty text
    // still has one. The line table is therefore never empty, which callers using line_count() - 1
    // rely on.
    while (true) {
        const std::size_t end = text_.find(kLineBreak, start);
        const std::size_t paragraph_end = end == std::string::npos ? text_.size() : end;
        wrap_paragraph(start, paragraph_end);
        if (end == std::string::npos) break;
        start = end + kLineBreak.size();
    }
}

// Breaks one paragraph into lines that fit the wrapping width, after the
// last space that fits, or mid-word when a word alone is too wide.
void EditText::wrap_paragraph(std::size_t start, std::size_t end) {
    if (!measure_ || wrap_width_ <= 0) {
        lines_.push_back({start, end - start});
        return;
    }
    std::size_t line_start = start;
    while (true) {
        const std::string_view rest(text_.data() + line_start, end - line_start);
        if (rest.empty() || measure_(rest) <= wrap_width_) {
            lines_.push_back({line_start, rest.size()});
            return;
        }
        // The longest prefix that fits.
        std::size_t fits = 1, too_long = rest.size();
        while (too_long - fits > 1) {
            const std::size_t middle = fits + (too_long - fits) / 2;
            if (measure_(rest.substr(0, middle)) <= wrap_width_) fits = middle;
            else too_long = middle;
        }
        std::size_t cut = fits;
        // Looks one character past the fitting part, so a space right at the edge may hang over
        // it: with room for 5 letters, "hello world" breaks into "hello " and "world". A space at
        // index 0 does not count, as it would make a line of that space alone.
        const std::size_t space = rest.substr(0, fits + 1).find_last_of(' ');
        if (space != std::string_view::npos && space > 0) cut = space + 1;
        lines_.push_back({line_start, cut});
        line_start += cut;
    }
}

}  // namespace plat::controls
