// A document of the word processor: its text in paragraphs, the style of
// each paragraph, the selection and the summary information.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace winword {

// A paragraph ends with this mark, as in the word processor's own text.
constexpr char kParagraphMark = '\r';

struct Summary {
    std::string title;
    std::string subject;
    std::string author;
    std::string keywords;
    std::string comments;
};

class Document {
public:
    Document();

    // The whole text; it always ends with a paragraph mark.
    const std::string& text() const { return text_; }
    std::string text_between(std::size_t start, std::size_t end) const;
    std::size_t length() const { return text_.size(); }

    // The selection: [start, end); start == end is the insertion point. The
    // final paragraph mark can not be selected past.
    std::size_t selection_start() const { return start_; }
    std::size_t selection_end() const { return end_; }
    void select(std::size_t start, std::size_t end);
    std::string selected_text() const { return text_between(start_, end_); }

    // Replaces the selection with `text` (which may hold paragraph marks);
    // the insertion point follows the new text.
    void type(std::string_view text);
    void delete_selection();
    // Deletes the character before the insertion point when nothing is selected.
    void backspace();

    // Selects the word around `position` with the spaces that follow it, as
    // a double click does; on a space or mark, that character alone.
    void select_word_at(std::size_t position);

    // Paragraphs: their count, the paragraph holding a position, its range.
    std::size_t paragraph_count() const { return styles_.size(); }
    std::size_t paragraph_at(std::size_t position) const;
    std::pair<std::size_t, std::size_t> paragraph_range(std::size_t paragraph) const;
    const std::string& paragraph_style(std::size_t paragraph) const { return styles_.at(paragraph); }
    void set_paragraph_style(std::size_t paragraph, std::string style);

    Summary& summary() { return summary_; }
    const Summary& summary() const { return summary_; }

    bool dirty() const { return dirty_; }
    void mark_saved() { dirty_ = false; }
    // Text that no file holds yet (a recovered copy) counts as unsaved.
    void mark_unsaved() { dirty_ = true; }

    // The whole text anew (a document read from a file), each paragraph in
    // the default style.
    void replace_all(std::string_view text);

private:
    void clamp_selection();

    std::string text_;
    std::vector<std::string> styles_;  // one per paragraph mark
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    Summary summary_;
    bool dirty_ = false;
};

inline constexpr const char* kDefaultStyle = "Normal";

}  // namespace winword
