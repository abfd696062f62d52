// Printing: a document laid out on Letter pages, as its styles and formats
// say, and written as a PDF file in the standard PDF faces nearest its
// fonts.
#pragma once

#include <string>
#include <vector>

#include "model/document.h"

namespace winword {

struct PrintResult {
    bool ok = false;
    int pages = 0;
    std::string message;  // what went wrong, for the user
};

// Writes the printed document to `dos_path` (whole, or not at all).
PrintResult print_to_pdf(const Document& document, const std::string& dos_path);

// Per paragraph, where in its text the printed lines after its first
// begin (for text saved with line breaks).
std::vector<std::vector<std::size_t>> printed_line_starts(const Document& document);

// The folder prints go to, and a new file there for a document's name.
inline constexpr const char* kPrintFolder = "C:\\PRINT";
std::string print_file_for(const std::string& document_name);

}  // namespace winword
