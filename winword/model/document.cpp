#include "model/document.h"

#include <algorithm>

namespace winword {

namespace {

bool is_word_character(char c) {
    return c != ' ' && c != '\t' && c != kParagraphMark && c != '.' && c != ',' && c != ';' && c != ':' &&
           c != '!' && c != '?' && c != '"' && c != '(' && c != ')';
}

}  // namespace

Document::Document() : text_(1, kParagraphMark), styles_(1, kDefaultStyle) {}

std::string Document::text_between(std::size_t start, std::size_t end) const {
    start = std::min(start, text_.size());
    end = std::clamp(end, start, text_.size());
    return text_.substr(start, end - start);
}

void Document::select(std::size_t start, std::size_t end) {
    start_ = std::min(start, end);
    end_ = std::max(start, end);
    clamp_selection();
}

void Document::clamp_selection() {
    const std::size_t last = text_.size() - 1;  // the final mark
    start_ = std::min(start_, last);
    end_ = std::clamp(end_, start_, last);
}

void Document::type(std::string_view typed) {
    delete_selection();
    const std::size_t paragraph = paragraph_at(start_);
    const std::size_t marks = static_cast<std::size_t>(std::count(typed.begin(), typed.end(), kParagraphMark));
    // New paragraphs take the style of the one they split.
    styles_.insert(styles_.begin() + static_cast<std::ptrdiff_t>(paragraph), marks, styles_[paragraph]);
    text_.insert(start_, typed);
    start_ = end_ = start_ + typed.size();
    dirty_ = dirty_ || !typed.empty();
}

void Document::delete_selection() {
    if (start_ == end_) return;
    const std::size_t first = paragraph_at(start_);
    const std::size_t marks =
        static_cast<std::size_t>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(start_),
                                            text_.begin() + static_cast<std::ptrdiff_t>(end_), kParagraphMark));
    // Joined paragraphs keep the style of the last one, whose mark stays.
    styles_.erase(styles_.begin() + static_cast<std::ptrdiff_t>(first),
                  styles_.begin() + static_cast<std::ptrdiff_t>(first + marks));
    text_.erase(start_, end_ - start_);
    end_ = start_;
    dirty_ = true;
}

void Document::backspace() {
    if (start_ == end_) {
        if (start_ == 0) return;
        --start_;
    }
    delete_selection();
}

void Document::select_word_at(std::size_t position) {
    position = std::min(position, text_.size() - 1);
    if (!is_word_character(text_[position])) {
        select(position, position + 1);
        return;
    }
    std::size_t start = position;
    while (start > 0 && is_word_character(text_[start - 1])) --start;
    std::size_t end = position;
    while (end < text_.size() && is_word_character(text_[end])) ++end;
    while (end < text_.size() && text_[end] == ' ') ++end;
    select(start, end);
}

std::size_t Document::paragraph_at(std::size_t position) const {
    position = std::min(position, text_.size() - 1);
    return static_cast<std::size_t>(
        std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(position), kParagraphMark));
}

std::pair<std::size_t, std::size_t> Document::paragraph_range(std::size_t paragraph) const {
    std::size_t start = 0;
    for (std::size_t i = 0; i < paragraph; ++i) start = text_.find(kParagraphMark, start) + 1;
    return {start, text_.find(kParagraphMark, start) + 1};
}

void Document::set_paragraph_style(std::size_t paragraph, std::string style) {
    if (paragraph < styles_.size()) styles_[paragraph] = std::move(style);
}

void Document::replace_all(std::string_view text) {
    text_.assign(text);
    if (text_.empty() || text_.back() != kParagraphMark) text_.push_back(kParagraphMark);
    styles_.assign(static_cast<std::size_t>(std::count(text_.begin(), text_.end(), kParagraphMark)), kDefaultStyle);
    start_ = end_ = 0;
    dirty_ = false;
}

}  // namespace winword
