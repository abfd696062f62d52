// The text of an edit control: the characters, its lines (hard breaks
// "\r\n" and, when wrapping, soft breaks), the selection, the limit, the
// modified flag and one step of undo. No drawing: lines are measured
// through a function the window gives.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::controls {

class EditText {
public:
    // The 3.1 default; EM_LIMITTEXT of 0 raises it to the most there is.
    static constexpr std::size_t kDefaultLimit = 30000;
    static constexpr std::size_t kMostLimit = 0xFFFE;

    // Width in pixels of a stretch of text, for wrapping.
    using Measure = std::function<int(std::string_view)>;

    explicit EditText(bool multi_line = false) : multi_line_(multi_line) { relayout(); }

    const std::string& text() const { return text_; }
    bool multi_line() const { return multi_line_; }

    // --- Selection: an anchor and the caret's end; start <= end. --------
    std::size_t anchor() const { return anchor_; }
    std::size_t caret() const { return caret_; }
    std::size_t selection_start() const { return std::min(anchor_, caret_); }
    std::size_t selection_end() const { return std::max(anchor_, caret_); }
    bool has_selection() const { return anchor_ != caret_; }
    void select(std::size_t anchor, std::size_t caret);
    void select_all() { select(0, text_.size()); }
    // Moves the caret; with `extend` the anchor stays.
    void move_caret(std::size_t to, bool extend);

    // --- Editing. Each returns false when nothing changed. ----------------
    // Replaces the whole text (WM_SETTEXT): never cut to the limit, clears
    // the undo step and the modified flag, caret at the start.
    void set_text(std::string_view text);
    // Replaces the selection with `text` (typing, pasting, EM_REPLACESEL).
    // Single-line edits keep what comes before the first line break; what
    // does not fit under the limit is dropped and `truncated` says so.
    bool replace_selection(std::string_view text, bool* truncated = nullptr);
    // Backspace and Delete: the selection, or one character (a whole
    // "\r\n" at a line break).
    bool delete_backward();
    bool delete_forward();
    bool undo();
    bool can_undo() const { return undo_.valid; }
    void forget_undo() { undo_ = {}; }

    std::size_t limit() const { return limit_; }
    void set_limit(std::size_t limit) { limit_ = limit == 0 ? kMostLimit : std::min(limit, kMostLimit); }
    bool modified() const { return modified_; }
    void set_modified(bool modified) { modified_ = modified; }

    // --- Lines ------------------------------------------------------------
    // Wraps lines wider than `width` at spaces when `measure` is given;
    // without it only hard breaks end lines.
    void set_wrapping(Measure measure, int width);
    std::size_t line_count() const { return lines_.size(); }
    std::size_t line_start(std::size_t line) const { return lines_[line].start; }
    std::size_t line_length(std::size_t line) const { return lines_[line].length; }
    std::string_view line_text(std::size_t line) const { return {text_.data() + lines_[line].start, lines_[line].length}; }
    std::size_t line_of(std::size_t position) const;
    std::size_t caret_line() const { return line_of(caret_); }

    // Positions one character left or right, stepping over "\r\n" whole.
    std::size_t previous_position(std::size_t position) const;
    std::size_t next_position(std::size_t position) const;
    // The start of the word before, or of the next word after, a position
    // (Ctrl+Left and Ctrl+Right).
    std::size_t word_left(std::size_t position) const;
    std::size_t word_right(std::size_t position) const;
    // The start and end of the word around a position.
    std::pair<std::size_t, std::size_t> word_at(std::size_t position) const;

private:
    struct Line {
        std::size_t start = 0;
        std::size_t length = 0;  // without the break
    };
    struct UndoStep {
        bool valid = false;
        std::string text;
        std::size_t anchor = 0;
        std::size_t caret = 0;
        bool modified = false;
    };

    void remember_for_undo();
    void replace_range(std::size_t from, std::size_t to, std::string_view with);
    void relayout();
    void wrap_paragraph(std::size_t start, std::size_t end);

    std::string text_;
    bool multi_line_;
    std::size_t anchor_ = 0;
    std::size_t caret_ = 0;
    std::size_t limit_ = kDefaultLimit;
    bool modified_ = false;
    UndoStep undo_;
    Measure measure_;
    int wrap_width_ = 0;
    std::vector<Line> lines_;
};

}  // namespace plat::controls
