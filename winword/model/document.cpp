/*
 * Keeps a document as one string in which a mark ends each paragraph, with one entry in formats_
 * for each character and one in paragraphs_ for each mark; an edit has to keep all three in step.
 * Edits to the selection open a ChangeScope over the range they affect before they alter it, then
 * call touched(), which sets the dirty flag and takes a new revision. What a reader sees is worked
 * out in layers: the paragraph's style first, then direct formatting, then, at an insertion point,
 * the pending format. The selection is clamped in front of the final mark, so deleting it leaves
 * that mark in place.
 */
#include "model/document.h"

#include <algorithm>

namespace winword {

namespace {

// Whatever is not listed belongs to a word, including digits, hyphens, apostrophes and bytes above
// 127, so "don't" is one word.
bool is_word_character(char c) {
    return c != ' ' && c != '\t' && c != kParagraphMark && c != '.' && c != ',' && c != ';' && c != ':' &&
           c != '!' && c != '?' && c != '"' && c != '(' && c != ')';
}

// Iterators move by signed offsets, while positions here are unsigned.
template <class T>
std::ptrdiff_t at(T index) {
    return static_cast<std::ptrdiff_t>(index);
}

// Packs a flag into one byte: -1 for unset, 0 for off, 1 for on. The overload below reverses it.
std::int8_t flag_of(const std::optional<bool>& flag) { return flag ? static_cast<std::int8_t>(*flag) : -1; }
std::optional<bool> flag_of(std::int8_t flag) {
    return flag < 0 ? std::nullopt : std::optional<bool>(flag != 0);
}

}  // namespace

// Even an empty document has its final mark, with one paragraph and one format to match, so code
// may read text_.size() - 1 without a check.
Document::Document() : text_(1, kParagraphMark), paragraphs_(1, {kDefaultStyle, {}}), formats_(1) { styles_changed(); }

// Notes the revision of the last style change separately, since ordinary edits move revision_ as
// well.
void Document::styles_changed() {
    new_revision();
    styles_revision_ = revision_;
}

// Covers the text, the direct formatting and the name of the style, but not what the style
// defines; styles_revision_ tells of changes there. Fonts enter as indexes into this document's
// fonts_, so digests of different documents are not comparable.
std::uint64_t Document::paragraph_digest(std::size_t paragraph, std::size_t start, std::size_t end) const {
    // FNV-1a over the bytes of what the paragraph shows.
    std::uint64_t digest = 14695981039346656037ull;
    const auto add = [&](const void* bytes, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            digest ^= static_cast<const unsigned char*>(bytes)[i];
            digest *= 1099511628211ull;
        }
    };
    end = std::min(end, text_.size());
    start = std::min(start, end);
    add(text_.data() + start, end - start);
    for (std::size_t i = start; i < end; ++i) {
        const StoredChange& change = formats_[i];
        // The fields go in one at a time so that padding bytes in the struct cannot alter the
        // digest.
        add(&change.font, sizeof change.font);
        add(&change.half_points, sizeof change.half_points);
        const std::int8_t flags[] = {change.bold, change.italic, change.underline};
        add(flags, sizeof flags);
    }
    const ParagraphProperties& properties = paragraphs_.at(paragraph);
    add(properties.style.data(), properties.style.size());
    const ParagraphChange& direct = properties.direct;
    const auto alignment = direct.alignment ? static_cast<int>(*direct.alignment) : -1;
    // Each value is paired with whether it is set, so that a direct indent of 0 differs from no
    // direct indent. For alignment -1 does the same.
    const int fields[] = {direct.left_indent.has_value(),       direct.left_indent.value_or(0),
                          direct.right_indent.has_value(),      direct.right_indent.value_or(0),
                          direct.first_line_indent.has_value(), direct.first_line_indent.value_or(0),
                          direct.space_before.has_value(),      direct.space_before.value_or(0),
                          direct.space_after.has_value(),       direct.space_after.value_or(0),
                          alignment};
    add(fields, sizeof fields);
    return digest;
}

// One count for all documents, so that no two revisions are the same.
void Document::new_revision() {
    static std::size_t last = 0;
    revision_ = ++last;
}

std::string Document::text_between(std::size_t start, std::size_t end) const {
    // The start is limited first because it is the lower bound for the end. A reversed range such
    // as 5 to 2 gives an empty string.
    start = std::min(start, text_.size());
    end = std::clamp(end, start, text_.size());
    return text_.substr(start, end - start);
}

// Anchor and caret may come in either order; start_ and end_ are sorted, and caret_at_start_
// remembers which end the caret is on. Pending formatting belongs to the old insertion point and
// is dropped.
void Document::select(std::size_t anchor, std::size_t caret) {
    start_ = std::min(anchor, caret);
    end_ = std::max(anchor, caret);
    caret_at_start_ = caret < anchor;
    clamp_selection();
    pending_.reset();
}

void Document::clamp_selection() {
    const std::size_t last = text_.size() - 1;  // the final mark
    // The order matters: end_ is clamped between start_ and `last`, which needs start_ to be no
    // greater than `last`. In a text of 10 characters both stop at 9.
    start_ = std::min(start_, last);
    end_ = std::clamp(end_, start_, last);
}

void Document::touched() {
    dirty_ = true;
    new_revision();
}

// Text typed over a selection takes the format of the selection's first
// character; at an insertion point, of the character before it in its
// paragraph, else of the one it goes before.
CharacterChange Document::typing_change() const {
    const std::size_t from = start_ == end_ && start_ > 0 && text_[start_ - 1] != kParagraphMark ? start_ - 1 : start_;
    CharacterChange change = change_of(formats_[from]);
    // Formatting chosen at the insertion point but not yet typed wins over that of the
    // neighbouring character.
    if (pending_) change.merge(*pending_);
    return change;
}

// Replaces the selection with the typed text. An empty text over a selection just deletes it.
void Document::type(std::string_view typed, bool by_key) {
    if (typed.empty() && start_ == end_) return;
    const ChangeScope change(*this, start_, end_, by_key);
    // Must be read before the deletion, which removes the character the format comes from and also
    // resets pending_.
    const StoredChange format = stored(typing_change());
    delete_selection();
    // Looked up after the deletion, which may have joined paragraphs; `marks` then says how many
    // new ones the typed text makes.
    const std::size_t paragraph = paragraph_at(start_);
    const std::size_t marks = static_cast<std::size_t>(std::count(typed.begin(), typed.end(), kParagraphMark));
    // New paragraphs take the style and direct formatting of the one they
    // split; split at its end, the ones after it take the style that style
    // names as next.
    ParagraphProperties after = paragraphs_[paragraph];
    if (marks > 0 && text_[start_] == kParagraphMark) {
        // A next style that names no paragraph style (a character style,
        // one a stored file named and lost) leaves the style as it is.
        if (const StyleDefinition* style = styles_.find(after.style); style && !style->next.empty())
            if (const std::optional<StyleDefinition> next = styles_.lookup(style->next);
                next && next->kind != StyleKind::Character)
                after.style = style->next;
    }
    // One entry goes in for each typed mark, behind the paragraph being split. Two marks typed
    // into paragraph 2 add entries 3 and 4, and paragraph 2 keeps its own.
    paragraphs_.insert(paragraphs_.begin() + at(paragraph + 1), marks, after);
    text_.insert(start_, typed);
    formats_.insert(formats_.begin() + at(start_), typed.size(), format);
    start_ = end_ = start_ + typed.size();
    // With nothing typed, delete_selection has already called touched().
    if (!typed.empty()) touched();
}

void Document::delete_selection() {
    if (start_ == end_) return;
    const ChangeScope change(*this, start_, end_);
    // Both figures are counted from the text, so they are needed before it is erased. A selection
    // from paragraph 1 into paragraph 3 holds two marks: entries 1 and 2 go, and entry 3 stays for
    // the joined paragraph.
    const std::size_t first = paragraph_at(start_);
    const std::size_t marks = static_cast<std::size_t>(
        std::count(text_.begin() + at(start_), text_.begin() + at(end_), kParagraphMark));
    // Joined paragraphs keep the style and formatting of the last one, whose mark stays.
    paragraphs_.erase(paragraphs_.begin() + at(first), paragraphs_.begin() + at(first + marks));
    text_.erase(start_, end_ - start_);
    formats_.erase(formats_.begin() + at(start_), formats_.begin() + at(end_));
    end_ = start_;
    pending_.reset();
    touched();
}

// Without a selection, widens it back over one character and deletes that; if the character is a
// mark, the two paragraphs join. At the start of the text nothing happens.
void Document::backspace() {
    if (start_ != end_) {
        delete_selection();
        return;
    }
    if (start_ == 0) return;
    const ChangeScope change(*this, start_ - 1, start_, /*typing=*/true);
    --start_;
    delete_selection();
}

void Document::select_word_at(std::size_t position) {
    const auto [start, end] = word_at(position);
    select(start, end);
}

// Gives a half-open range that takes in the spaces after the word: in "one  two", position 1 gives
// 0 to 5. A position on a space, stop or mark gives that one character.
std::pair<std::size_t, std::size_t> Document::word_at(std::size_t position) const {
    position = std::min(position, text_.size() - 1);
    if (!is_word_character(text_[position])) return {position, position + 1};
    std::size_t start = position;
    while (start > 0 && is_word_character(text_[start - 1])) --start;
    std::size_t end = position;
    while (end < text_.size() && is_word_character(text_[end])) ++end;
    while (end < text_.size() && text_[end] == ' ') ++end;
    return {start, end};
}

// Steps over the rest of a word, or over one stop or mark, then over spaces, and goes no further
// than the final mark. In "Hi, you" it moves from 0 to the comma at 2, and from there to 4.
std::size_t Document::next_word_start(std::size_t position) const {
    const std::size_t last = text_.size() - 1;
    position = std::min(position, last);
    if (is_word_character(text_[position])) {
        while (position < last && is_word_character(text_[position])) ++position;
    } else if (position < last && text_[position] != ' ') {
        ++position;  // a mark or a stop is a word of its own
    }
    while (position < last && text_[position] == ' ') ++position;
    return position;
}

// The reverse of next_word_start: back over spaces first, then over one stop or a whole word. In
// "Hi, you" it moves from 4 to the comma at 2, then to 0.
std::size_t Document::previous_word_start(std::size_t position) const {
    position = std::min(position, text_.size() - 1);
    while (position > 0 && text_[position - 1] == ' ') --position;
    if (position > 0 && !is_word_character(text_[position - 1])) return position - 1;
    while (position > 0 && is_word_character(text_[position - 1])) --position;
    return position;
}

// Counts the marks before the position, so a mark belongs to the paragraph it ends. The count runs
// from the start of the text on each call.
std::size_t Document::paragraph_at(std::size_t position) const {
    position = std::min(position, text_.size() - 1);
    return static_cast<std::size_t>(std::count(text_.begin(), text_.begin() + at(position), kParagraphMark));
}

// The range includes the paragraph's own mark: with the marks at 2 and 4, paragraph 1 runs from 3
// to 5. The paragraph must exist, as the searches rely on finding its mark.
std::pair<std::size_t, std::size_t> Document::paragraph_range(std::size_t paragraph) const {
    std::size_t start = 0;
    for (std::size_t i = 0; i < paragraph; ++i) start = text_.find(kParagraphMark, start) + 1;
    return {start, text_.find(kParagraphMark, start) + 1};
}

// Unlike apply_style, this opens no ChangeScope and leaves the dirty flag alone. An index past the
// end changes only the revision.
void Document::set_paragraph_style(std::size_t paragraph, std::string style) {
    new_revision();
    if (paragraph < paragraphs_.size()) paragraphs_[paragraph].style = std::move(style);
}

// Both results are inclusive. end_ lies one past the selection, so a selection ending right after
// a mark does not reach into the next paragraph.
std::pair<std::size_t, std::size_t> Document::selected_paragraphs() const {
    const std::size_t last_character = end_ > start_ ? end_ - 1 : end_;
    return {paragraph_at(start_), paragraph_at(last_character)};
}

bool Document::apply_style(const std::string& name) {
    const StyleDefinition* style = styles_.use(name);
    styles_changed();  // a built-in style in use joins the sheet
    if (style == nullptr) return false;
    // A character style becomes direct formatting of the selected characters, or pending
    // formatting at an insertion point; the paragraphs keep their own style.
    if (style->kind == StyleKind::Character) {
        // The default font of paragraphs is the absence of direct formatting.
        if (style->name == kDefaultParagraphFont) clear_character_formatting();
        else apply_character_change(style->character);
        return true;
    }
    // The scope ends at the same last character that selected_paragraphs uses, so both cover the
    // same paragraphs.
    const std::size_t last_character = end_ > start_ ? end_ - 1 : end_;
    const ChangeScope change(*this, start_, last_character);
    const auto [first, last] = selected_paragraphs();
    // Just the style name changes; direct paragraph and character formatting stay on top of the
    // new style.
    for (std::size_t paragraph = first; paragraph <= last; ++paragraph) paragraphs_[paragraph].style = style->name;
    touched();
    return true;
}

// A style's change reaches every paragraph of it, so the whole document
// is kept for undo.
StyleError Document::define_style(StyleDefinition style) {
    // Opened before the sheet is altered, so that the scope starts from the old styles; if define
    // reports an error, it is cancelled.
    ChangeScope change(*this, 0, text_.size() - 1, false, /*styles=*/true);
    const StyleError error = styles_.define(std::move(style));
    styles_changed();
    if (error == StyleError::None) touched();
    else change.cancel();
    return error;
}

StyleError Document::remove_style(const std::string& name) {
    const StyleDefinition* style = styles_.find(name);
    // The name is copied because the definition may be gone after remove. Paragraphs are compared
    // with the name as the sheet holds it, which need not be the one passed in.
    const std::string removed = style ? style->name : name;
    ChangeScope change(*this, 0, text_.size() - 1, false, /*styles=*/true);
    const StyleError error = styles_.remove(name);
    styles_changed();
    if (error != StyleError::None) {
        change.cancel();
        return error;
    }
    // Moves the paragraphs of the removed style to the default style, so that none still names it.
    for (ParagraphProperties& paragraph : paragraphs_)
        if (paragraph.style == removed) paragraph.style = kDefaultStyle;
    touched();
    return error;
}

// A style name the sheet does not know gives the default format and no error.
ParagraphFormat Document::style_paragraph_format(std::size_t paragraph) const {
    std::optional<StyleDefinition> style = styles_.lookup(paragraph_style(paragraph));
    return style ? style->paragraph : ParagraphFormat{};
}

ParagraphFormat Document::paragraph_format(std::size_t paragraph) const {
    ParagraphFormat format = style_paragraph_format(paragraph);
    paragraphs_.at(paragraph).direct.apply_to(format);
    return format;
}

// The callback returns the complete new direct formatting of a paragraph, not an addition to it.
// Each result is adjusted to the page and to the style before it is compared with the old one, so
// a call that ends up changing nothing cancels its scope and leaves the document's dirty flag as
// it was.
void Document::set_selected_paragraphs(const std::function<ParagraphChange(std::size_t paragraph)>& direct) {
    const std::size_t last_character = end_ > start_ ? end_ - 1 : end_;
    ChangeScope scope(*this, start_, last_character);
    const auto [first, last] = selected_paragraphs();
    bool changed = false;
    for (std::size_t paragraph = first; paragraph <= last; ++paragraph) {
        ParagraphChange now = direct(paragraph);
        now.keep_within_page();
        now.drop_same_as(style_paragraph_format(paragraph));
        changed = changed || now != paragraphs_[paragraph].direct;
        paragraphs_[paragraph].direct = std::move(now);
    }
    if (changed) touched();
    else scope.cancel();
}

// The callback sees the format in effect, style included, so it can work out a change relative to
// it. Its result is merged into the direct formatting already there.
void Document::change_paragraphs(const std::function<ParagraphChange(const ParagraphFormat&)>& change) {
    set_selected_paragraphs([&](std::size_t paragraph) {
        ParagraphChange direct = paragraphs_[paragraph].direct;
        direct.merge(change(paragraph_format(paragraph)));
        return direct;
    });
}

void Document::apply_paragraph_change(const ParagraphChange& change) {
    change_paragraphs([&](const ParagraphFormat&) { return change; });
}

void Document::clear_paragraph_formatting() {
    // An empty change replaces the direct formatting, which leaves the style alone in effect.
    set_selected_paragraphs([](std::size_t) { return ParagraphChange{}; });
}

Document::StoredChange Document::stored(const CharacterChange& change) {
    StoredChange result;
    if (change.font) {
        // Fonts are stored as a place in fonts_ counted from 1, because change_of reads 0 as
        // unset. New names go at the end, so indexes already stored keep their meaning.
        auto it = std::find(fonts_.begin(), fonts_.end(), *change.font);
        if (it == fonts_.end()) it = fonts_.insert(fonts_.end(), *change.font);
        result.font = static_cast<std::uint16_t>(it - fonts_.begin() + 1);
    }
    if (change.half_points) result.half_points = static_cast<std::uint16_t>(*change.half_points);
    result.bold = flag_of(change.bold);
    result.italic = flag_of(change.italic);
    result.underline = flag_of(change.underline);
    return result;
}

CharacterChange Document::change_of(const StoredChange& stored) const {
    CharacterChange change;
    // An index of 0 or one beyond the table leaves the font unset, to come from the style.
    if (stored.font > 0 && stored.font <= fonts_.size()) change.font = fonts_[stored.font - 1];
    if (stored.half_points > 0) change.half_points = stored.half_points;
    change.bold = flag_of(stored.bold);
    change.italic = flag_of(stored.italic);
    change.underline = flag_of(stored.underline);
    return change;
}

CharacterChange Document::direct_format_at(std::size_t position) const {
    // A position past the end reads the format of the final mark.
    return change_of(formats_[std::min(position, formats_.size() - 1)]);
}

CharacterFormat Document::character_format_at(std::size_t position) const {
    std::optional<StyleDefinition> style = styles_.lookup(paragraph_style(paragraph_at(position)));
    CharacterFormat format = style ? style->character_format() : CharacterFormat{};
    direct_format_at(position).apply_to(format);
    return format;
}

// For a selection this is the format of its first character; at an insertion point it is what the
// next typed character would get, pending formatting included.
CharacterFormat Document::character_format() const {
    if (start_ != end_) return character_format_at(start_);
    std::optional<StyleDefinition> style = styles_.lookup(current_style());
    CharacterFormat format = style ? style->character_format() : CharacterFormat{};
    typing_change().apply_to(format);
    return format;
}

void Document::apply_character_change(const CharacterChange& change) {
    if (start_ == end_) {
        // Successive choices gather here, so bold and then italic gives both. They wait for type
        // to use them, and select or a deletion drops them.
        if (!pending_) pending_.emplace();
        pending_->merge(change);
        return;
    }
    const ChangeScope scope(*this, start_, end_);
    for (std::size_t i = start_; i < end_; ++i) {
        // Merged one character at a time, so that making a passage bold keeps the different fonts
        // within it.
        CharacterChange merged = change_of(formats_[i]);
        merged.merge(change);
        formats_[i] = stored(merged);
    }
    touched();
}

namespace {

// A change of one field.
template <class T>
CharacterChange one_field(std::optional<T> CharacterChange::*field, T value) {
    CharacterChange change;
    // The other fields stay unset, so each setter below passes on a single property.
    change.*field = std::move(value);
    return change;
}

}  // namespace

void Document::set_font(const std::string& name) { apply_character_change(one_field(&CharacterChange::font, name)); }
void Document::set_font_size(int half_points) {
    apply_character_change(one_field(&CharacterChange::half_points, half_points));
}
void Document::set_bold(bool on) { apply_character_change(one_field(&CharacterChange::bold, on)); }
void Document::set_italic(bool on) { apply_character_change(one_field(&CharacterChange::italic, on)); }
void Document::set_underline(bool on) { apply_character_change(one_field(&CharacterChange::underline, on)); }

void Document::clear_character_formatting() {
    // At an insertion point only the pending choices go; typed text still takes the format of its
    // neighbour.
    if (start_ == end_) {
        pending_.reset();
        return;
    }
    const ChangeScope change(*this, start_, end_);
    std::fill(formats_.begin() + at(start_), formats_.begin() + at(end_), StoredChange{});
    touched();
}

// Overwrites the formats in the range where apply_character_change merges into them, and opens no
// ChangeScope. An empty range, or one past the end, still takes a new revision.
void Document::set_direct_format(std::size_t start, std::size_t end, const CharacterChange& change) {
    new_revision();
    end = std::min(end, formats_.size());
    if (start >= end) return;
    std::fill(formats_.begin() + at(start), formats_.begin() + at(end), stored(change));
}

// Stores the change after fitting it to the page, but without dropping values that match the
// style, as set_selected_paragraphs does.
void Document::set_direct_paragraph_format(std::size_t paragraph, ParagraphChange change) {
    new_revision();
    change.keep_within_page();
    if (paragraph < paragraphs_.size()) paragraphs_[paragraph].direct = std::move(change);
}

void Document::replace_all(std::string_view text) {
    text_.assign(text);
    // Restores the rule that the text ends in a mark: "ab" with or without one makes a single
    // paragraph, and an empty text becomes a lone mark. It has to come before the paragraphs are
    // counted and the formats sized.
    if (text_.empty() || text_.back() != kParagraphMark) text_.push_back(kParagraphMark);
    paragraphs_.assign(static_cast<std::size_t>(std::count(text_.begin(), text_.end(), kParagraphMark)),
                       {kDefaultStyle, {}});
    formats_.assign(text_.size(), StoredChange{});
    pending_.reset();
    start_ = end_ = 0;
    // The new text counts as unmodified.
    dirty_ = false;
    new_revision();
    // The kept steps describe the old text, so neither stack can apply to the new one. Closing the
    // typing run as well makes the next key start afresh.
    undo_.clear();
    redo_.clear();
    typing_run_open_ = false;
}

}  // namespace winword
