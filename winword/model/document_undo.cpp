// Undo and redo of a document's changes. Each change keeps the whole
// paragraphs it touched as they stood before, so that putting them back
// restores the text, its formatting and the paragraphs' styles and
// formatting at once; later changes of the same step widen what it keeps.
#include <algorithm>

#include "model/document.h"

namespace winword {

namespace {

// Steps beyond either bound go, the oldest first.
constexpr std::size_t kMostSteps = 100;
constexpr std::size_t kMostBytes = 16u << 20;

template <class T>
std::ptrdiff_t at(T index) {
    return static_cast<std::ptrdiff_t>(index);
}

}  // namespace

std::size_t Document::Segment::bytes() const {
    std::size_t total = text.size() + formats.size() * sizeof(StoredChange);
    for (const ParagraphProperties& paragraph : paragraphs) total += sizeof paragraph + paragraph.style.size();
    if (styles) total += styles->defined().size() * sizeof(StyleDefinition);
    return total;
}

Document::ChangeScope::ChangeScope(Document& document, std::size_t first, std::size_t last, bool typing, bool styles)
    : document_(document) {
    document_.begin_change(first, last, typing, styles);
}

Document::ChangeScope::~ChangeScope() { document_.end_change(cancelled_); }

// From the start of the paragraph holding `first` to the end of the one
// holding `last`: a deletion that ends at a paragraph's start joins that
// paragraph, so it counts.
std::pair<std::size_t, std::size_t> Document::whole_paragraphs(std::size_t first, std::size_t last) const {
    const std::size_t final_mark = text_.size() - 1;
    first = std::min(first, final_mark);
    last = std::clamp(last, first, final_mark);
    const std::size_t before = first == 0 ? std::string::npos : text_.rfind(kParagraphMark, first - 1);
    return {before == std::string::npos ? 0 : before + 1, text_.find(kParagraphMark, last) + 1};
}

Document::Segment Document::segment_of(std::size_t start, std::size_t end, bool styles) const {
    Segment segment;
    segment.start = start;
    segment.text = text_.substr(start, end - start);
    segment.formats.assign(formats_.begin() + at(start), formats_.begin() + at(end));
    const std::size_t first = paragraph_at(start);
    const auto marks = static_cast<std::size_t>(std::count(segment.text.begin(), segment.text.end(), kParagraphMark));
    segment.paragraphs.assign(paragraphs_.begin() + at(first), paragraphs_.begin() + at(first + marks));
    if (styles) segment.styles = styles_;
    return segment;
}

void Document::append(Segment& to, const Segment& more) const {
    to.text += more.text;
    to.formats.insert(to.formats.end(), more.formats.begin(), more.formats.end());
    to.paragraphs.insert(to.paragraphs.end(), more.paragraphs.begin(), more.paragraphs.end());
}

void Document::put_segment(std::size_t length_now, const Segment& segment) {
    const std::size_t start = segment.start;
    const std::size_t first = paragraph_at(start);
    const auto marks = static_cast<std::size_t>(
        std::count(text_.begin() + at(start), text_.begin() + at(start + length_now), kParagraphMark));
    text_.replace(start, length_now, segment.text);
    formats_.erase(formats_.begin() + at(start), formats_.begin() + at(start + length_now));
    formats_.insert(formats_.begin() + at(start), segment.formats.begin(), segment.formats.end());
    paragraphs_.erase(paragraphs_.begin() + at(first), paragraphs_.begin() + at(first + marks));
    paragraphs_.insert(paragraphs_.begin() + at(first), segment.paragraphs.begin(), segment.paragraphs.end());
    if (segment.styles) {
        styles_ = *segment.styles;
        styles_changed();
    }
}

void Document::begin_change(std::size_t first, std::size_t last, bool typing, bool styles) {
    if (changes_open_++ > 0) return;  // within a change that covers it
    auto [start, end] = whole_paragraphs(first, last);
    length_before_ = text_.size();
    const bool joins_group = groups_open_ > 0 && group_has_step_;
    const bool joins_typing = typing && !undo_.empty() && typing_run_open_ && groups_open_ == 0 && start_ == end_ &&
                              selection_caret() == undo_.back().selection_now.caret;
    step_is_new_ = !(joins_group || joins_typing);
    if (step_is_new_) {
        undo_.push_back(Step{segment_of(start, end, styles), 0, selection(), {}, typing});
        span_before_ = end - start;
        group_has_step_ = groups_open_ > 0;
        return;
    }
    // The step grows to cover both: what this change touches around the
    // step's own stretch is still as it stood before the step.
    Step& step = undo_.back();
    const std::size_t own_start = step.put_back.start;
    const std::size_t own_end = own_start + step.length_now;
    start = std::min(start, own_start);
    end = std::max(end, own_end);
    Segment wider = segment_of(start, own_start, false);
    append(wider, step.put_back);
    append(wider, segment_of(own_end, end, false));
    wider.styles = step.put_back.styles;
    if (styles && !wider.styles) wider.styles = styles_;
    step.put_back = std::move(wider);
    span_before_ = end - start;
}

void Document::end_change(bool cancelled) {
    if (--changes_open_ > 0) return;
    if (cancelled && step_is_new_) {
        undo_.pop_back();
        if (groups_open_ > 0) group_has_step_ = false;
        return;
    }
    Step& step = undo_.back();
    step.length_now = span_before_ + text_.size() - length_before_;
    step.selection_now = selection();
    typing_run_open_ = step.typing;
    redo_.clear();
    keep_history_small();
}

void Document::keep_history_small() {
    std::size_t bytes = 0;
    for (const Step& step : undo_) bytes += step.put_back.bytes();
    std::size_t dropped = 0;
    while (undo_.size() - dropped > 1 && (undo_.size() - dropped > kMostSteps || bytes > kMostBytes))
        bytes -= undo_[dropped++].put_back.bytes();
    undo_.erase(undo_.begin(), undo_.begin() + at(dropped));
}

void Document::begin_change_group(bool whole_document) {
    if (groups_open_++ == 0) group_has_step_ = false;
    whole_groups_.push_back(whole_document ? std::optional<std::size_t>(revision_) : std::nullopt);
    // Every change in the group falls within this one.
    if (whole_document) begin_change(0, text_.size() - 1, false, false);
}

void Document::end_change_group() {
    if (groups_open_ == 0) return;
    --groups_open_;
    const std::optional<std::size_t> began_at = whole_groups_.back();
    whole_groups_.pop_back();
    if (began_at) end_change(revision_ == *began_at);
}

// Puts back the last step of `from` and keeps what it replaced in `to`,
// so that the other direction can put that back in turn.
bool Document::go_back(std::vector<Step>& from, std::vector<Step>& to) {
    if (from.empty() || changes_open_ > 0) return false;
    Step step = std::move(from.back());
    from.pop_back();
    const std::size_t start = step.put_back.start;
    Step reverse{segment_of(start, start + step.length_now, step.put_back.styles.has_value()),
                 step.put_back.text.size(), step.selection_now, step.selection_then, false};
    put_segment(step.length_now, step.put_back);
    to.push_back(std::move(reverse));
    select(step.selection_then.anchor, step.selection_then.caret);
    typing_run_open_ = false;
    touched();
    return true;
}

bool Document::undo() { return go_back(undo_, redo_); }

bool Document::redo() { return go_back(redo_, undo_); }

}  // namespace winword
