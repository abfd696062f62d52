// The commands of paragraph formatting on the selection's paragraphs: the
// alignments, the indent moved by a tab stop, and the removal of direct
// paragraph formatting.
#pragma once

#include "formats/text_properties.h"

namespace winword {

class WordApp;

void align_paragraphs(WordApp& app, formats::Alignment alignment);
// Whether the paragraph of the insertion point (or of the selection's
// start) is aligned so.
bool paragraph_aligned(WordApp& app, formats::Alignment alignment);
// Moves the left indent on to the next default tab stop, or back to the
// one before (never below 0).
void indent_paragraphs(WordApp& app);
void unindent_paragraphs(WordApp& app);
// The paragraphs take their style's format again.
void reset_paragraphs(WordApp& app);

}  // namespace winword
