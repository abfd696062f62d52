// A document of the word processor: its text in paragraphs, the style of
// each paragraph, the character formatting of its text, its styles, the
// selection, the summary information and the template it is attached to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/style_sheet.h"

namespace winword {

using formats::CharacterChange;
using formats::ParagraphChange;

// A paragraph ends with this mark, as in the word processor's own text.
constexpr char kParagraphMark = '\r';
constexpr char kLineBreak = '\v';
constexpr char kPageBreak = '\f';  // also where a section ends

// The longest summary text, as the files keep it.
inline constexpr std::size_t kMaxSummaryText = 255;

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
    // The selection from `anchor`, the end that stays when it is extended,
    // to `caret`, the end that moves and shows the insertion point.
    void select(std::size_t anchor, std::size_t caret);
    std::size_t selection_anchor() const { return caret_at_start_ ? end_ : start_; }
    std::size_t selection_caret() const { return caret_at_start_ ? start_ : end_; }
    std::string selected_text() const { return text_between(start_, end_); }

    // Replaces the selection with `text` (which may hold paragraph marks);
    // the insertion point follows the new text. Keys the user types
    // (`by_key`) at the insertion point join the typing before them, so
    // that one undo takes back the run.
    void type(std::string_view text, bool by_key = false);
    void delete_selection();
    // Deletes the character before the insertion point when nothing is
    // selected; it joins the typing before it.
    void backspace();

    // Undo and redo of the changes to the text, its formatting and the
    // styles, each with the selection it had; the last change goes first.
    // A document read anew starts without any.
    bool can_undo() const { return !undo_.empty(); }
    bool can_redo() const { return !redo_.empty(); }
    bool undo();
    bool redo();
    // The changes made while a group is open undo as one. A group of many
    // changes over the whole document keeps it once, as it was before them.
    void begin_change_group(bool whole_document = false);
    void end_change_group();
    class ChangeGroup {
    public:
        explicit ChangeGroup(Document& document, bool whole_document = false) : document_(document) {
            document_.begin_change_group(whole_document);
        }
        ~ChangeGroup() { document_.end_change_group(); }
        ChangeGroup(const ChangeGroup&) = delete;
        ChangeGroup& operator=(const ChangeGroup&) = delete;

    private:
        Document& document_;
    };

    // Selects the word around `position` with the spaces that follow it, as
    // a double click does; on a space or mark, that character alone.
    void select_word_at(std::size_t position);
    // The range select_word_at selects, [first, second).
    std::pair<std::size_t, std::size_t> word_at(std::size_t position) const;
    // Where the word after `position` starts (past the rest of the word it
    // is in and the spaces after), or before it (the start of the word it
    // is in, or of the one before); the text's ends bound both.
    std::size_t next_word_start(std::size_t position) const;
    std::size_t previous_word_start(std::size_t position) const;

    // Paragraphs: their count, the paragraph holding a position, its range.
    std::size_t paragraph_count() const { return paragraphs_.size(); }
    std::size_t paragraph_at(std::size_t position) const;
    std::pair<std::size_t, std::size_t> paragraph_range(std::size_t paragraph) const;
    const std::string& paragraph_style(std::size_t paragraph) const { return paragraphs_.at(paragraph).style; }
    void set_paragraph_style(std::size_t paragraph, std::string style);
    // The paragraphs the selection touches, [first, last].
    std::pair<std::size_t, std::size_t> selected_paragraphs() const;

    // The document's styles (reaching them to change them is a change).
    StyleSheet& styles() {
        styles_changed();
        return styles_;
    }
    const StyleSheet& styles() const { return styles_; }
    // The name of the style of the paragraph at the insertion point.
    const std::string& current_style() const { return paragraph_style(paragraph_at(start_)); }
    // Applies a style to the selection: a paragraph style to each of its
    // paragraphs, a character style to its text. False for a name that is
    // neither defined nor built in.
    bool apply_style(const std::string& name);
    // A style's changes, or its going (its paragraphs become Normal).
    StyleError define_style(StyleDefinition style);
    StyleError remove_style(const std::string& name);
    // The paragraph format of a paragraph: its style's with the
    // paragraph's direct formatting over it.
    ParagraphFormat paragraph_format(std::size_t paragraph) const;

    // Direct paragraph formatting. A paragraph keeps it when a style is
    // applied; a new paragraph split off by Enter takes it along; paragraphs
    // joined keep the last one's, whose mark stays.
    const ParagraphChange& direct_paragraph_format(std::size_t paragraph) const {
        return paragraphs_.at(paragraph).direct;
    }
    // Sets on each paragraph of the selection the fields that `change`
    // gives it for its format; a field that only repeats the paragraph's
    // style is no direct formatting.
    void change_paragraphs(const std::function<ParagraphChange(const ParagraphFormat&)>& change);
    void apply_paragraph_change(const ParagraphChange& change);
    // Removes the direct paragraph formatting of the selection's paragraphs.
    void clear_paragraph_formatting();

    // Character formatting. The format at a position: its paragraph's
    // style with the text's direct formatting over it.
    CharacterFormat character_format_at(std::size_t position) const;
    CharacterChange direct_format_at(std::size_t position) const;
    // The format of the selection's first character; at an insertion
    // point, the format the text typed next takes.
    CharacterFormat character_format() const;
    // Sets formatting on the selected text; at an insertion point, on the
    // text typed next there.
    void apply_character_change(const CharacterChange& change);
    void set_font(const std::string& name);
    void set_font_size(int half_points);
    void set_bold(bool on);
    void set_italic(bool on);
    void set_underline(bool on);
    // Removes the direct formatting of the selected text.
    void clear_character_formatting();

    Summary& summary() { return summary_; }
    const Summary& summary() const { return summary_; }

    bool dirty() const { return dirty_; }
    // Changes with every change to what the document shows (its text,
    // formatting or styles), and differs from any other document's: what
    // is worked out from one revision holds until the next.
    std::size_t revision() const { return revision_; }
    // Changes whenever the styles may have changed (as revision() does).
    std::size_t styles_revision() const { return styles_revision_; }
    // A digest of what paragraph `paragraph`, [start, end), shows: its text,
    // its direct formatting and its style's name; paragraphs with the same
    // digest under the same styles look alike.
    std::uint64_t paragraph_digest(std::size_t paragraph, std::size_t start, std::size_t end) const;
    // A new document nothing was done to: no text, no file, nothing to undo.
    bool untouched() const { return path_.empty() && text_.size() == 1 && !dirty_ && undo_.empty(); }
    void mark_saved() { dirty_ = false; }
    // Text that no file holds yet (a recovered copy) counts as unsaved.
    void mark_unsaved() { dirty_ = true; }

    // Where the document is kept (a DOS path); empty until it is saved.
    const std::string& path() const { return path_; }
    void set_path(std::string path) { path_ = std::move(path); }
    // The path, or for a document never saved "Document" and its number.
    std::string name() const { return path_.empty() ? "Document" + std::to_string(number_) : path_; }
    void set_number(int number) { number_ = number; }

    // The template the document is attached to (its DOS path).
    const std::string& template_path() const { return template_path_; }
    void set_template_path(std::string path) { template_path_ = std::move(path); }

    // The whole text anew (a document read from a file), each paragraph in
    // the default style, without direct formatting.
    void replace_all(std::string_view text);
    // Direct formatting of a stretch of text, and of a paragraph, as a file gives it.
    void set_direct_format(std::size_t start, std::size_t end, const CharacterChange& change);
    void set_direct_paragraph_format(std::size_t paragraph, ParagraphChange change);

private:
    // Direct formatting of one character, small: a font by its number in
    // fonts_ (0 for none), a size (0 for none), three flags (-1 for none).
    struct StoredChange {
        std::uint16_t font = 0;
        std::uint16_t half_points = 0;
        std::int8_t bold = -1;
        std::int8_t italic = -1;
        std::int8_t underline = -1;
        bool operator==(const StoredChange&) const = default;
    };
    // What a paragraph mark holds: the paragraph's style and its direct formatting.
    struct ParagraphProperties {
        std::string style;
        ParagraphChange direct;
    };
    // Whole paragraphs as they stood before a change, to be put back.
    struct Segment {
        std::size_t start = 0;
        std::string text;
        std::vector<StoredChange> formats;
        std::vector<ParagraphProperties> paragraphs;
        std::optional<StyleSheet> styles;  // for a change of the styles themselves
        std::size_t bytes() const;
    };
    struct Selection {
        std::size_t anchor = 0;
        std::size_t caret = 0;
    };
    // A change that can be taken back: `put_back` replaces the
    // `length_now` characters from its start, and `selection_then` returns.
    struct Step {
        Segment put_back;
        std::size_t length_now = 0;
        Selection selection_then;
        Selection selection_now;
        bool typing = false;
    };
    // Kept by each change to the document, from before it to its end.
    class ChangeScope {
    public:
        ChangeScope(Document& document, std::size_t first, std::size_t last, bool typing = false, bool styles = false);
        ~ChangeScope();
        ChangeScope(const ChangeScope&) = delete;
        ChangeScope& operator=(const ChangeScope&) = delete;
        // Nothing changed after all.
        void cancel() { cancelled_ = true; }

    private:
        Document& document_;
        bool cancelled_ = false;
    };
    void begin_change(std::size_t first, std::size_t last, bool typing, bool styles);
    void end_change(bool cancelled);
    std::pair<std::size_t, std::size_t> whole_paragraphs(std::size_t first, std::size_t last) const;
    Segment segment_of(std::size_t start, std::size_t end, bool styles) const;
    void append(Segment& to, const Segment& more) const;
    void put_segment(std::size_t length_now, const Segment& segment);
    Selection selection() const { return {selection_anchor(), selection_caret()}; }
    bool go_back(std::vector<Step>& from, std::vector<Step>& to);
    void keep_history_small();

    ParagraphFormat style_paragraph_format(std::size_t paragraph) const;
    // Gives each paragraph of the selection the direct formatting `direct`
    // answers for it, without the fields that repeat its style.
    void set_selected_paragraphs(const std::function<ParagraphChange(std::size_t paragraph)>& direct);
    StoredChange stored(const CharacterChange& change);
    CharacterChange change_of(const StoredChange& stored) const;
    CharacterChange typing_change() const;
    void clamp_selection();
    void touched();
    void new_revision();
    void styles_changed();

    std::string text_;
    std::vector<ParagraphProperties> paragraphs_;  // one per paragraph mark
    std::vector<StoredChange> formats_;           // one per character
    std::vector<std::string> fonts_;
    // Formatting set at an insertion point, for the text typed there next.
    std::optional<CharacterChange> pending_;
    StyleSheet styles_ = StyleSheet::standard();
    std::string template_path_;
    std::string path_;
    int number_ = 1;
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    bool caret_at_start_ = false;  // the selection was extended backwards
    Summary summary_;
    bool dirty_ = false;
    std::vector<Step> undo_;
    std::vector<Step> redo_;
    int changes_open_ = 0;      // nested changes: the outer one records
    int groups_open_ = 0;
    // Per open group that keeps the whole document: the revision it began at.
    std::vector<std::optional<std::size_t>> whole_groups_;
    std::size_t revision_ = 0;
    std::size_t styles_revision_ = 0;
    bool group_has_step_ = false;
    bool typing_run_open_ = false;
    bool step_is_new_ = false;
    std::size_t span_before_ = 0;    // the length of the recorded range before the change
    std::size_t length_before_ = 0;  // of the whole text
};

inline constexpr const char* kDefaultStyle = "Normal";

}  // namespace winword
