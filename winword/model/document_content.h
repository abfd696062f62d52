// Converting between the document model and the file formats' content.
#pragma once

#include "formats/document_content.h"
#include "model/document.h"

namespace winword {

formats::DocumentContent content_of(const Document& document);
void load_content(Document& document, const formats::DocumentContent& content);

}  // namespace winword
