/*
 * Turns raw document bytes into zero-terminated text in one pass, keeping a place for the
 * terminator at each write.
 */
#include "documents/text_cleaning.h"

namespace velmfile {

namespace {

constexpr unsigned char kTab = '\t', kLineFeed = '\n', kFormFeed = '\f', kReturn = '\r';
constexpr unsigned char kFirstPrintable = 32, kFirstUpper = 128;

bool kept_as_is(unsigned char c) {
    if (c == 0 || c == kReturn || c == kLineFeed || c == kFormFeed || c == kTab) return true;
    return c >= kFirstPrintable && c < kFirstUpper;
}

}  // namespace

int clean_text(const char* text, int count, LPSTR out, int room, bool expand_line_breaks) {
    if (!out || room <= 0) return 0;
    int written = 0;
    for (int i = 0; i < count && text && written < room - 1; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        out[written++] = kept_as_is(c) ? static_cast<char>(c) : ' ';
        // The lookahead stays inside count, so a carriage return at the very end is taken as
        // having no line feed. With expansion on, the three characters a, return, b become four:
        // a, return, line feed, b.
        const bool line_feed_follows = i + 1 < count && text[i + 1] == static_cast<char>(kLineFeed);
        if (expand_line_breaks && c == kReturn && !line_feed_follows && written < room - 1)
            out[written++] = static_cast<char>(kLineFeed);
    }
    out[written] = '\0';
    return written;
}

}  // namespace velmfile
