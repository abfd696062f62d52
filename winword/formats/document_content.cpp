#include "document_content.h"

namespace winword::formats {

std::vector<TextRun> normalise_runs(std::vector<TextRun> runs, std::size_t text_length) {
    std::vector<TextRun> joined;
    std::size_t covered = 0;
    for (TextRun& run : runs) {
        const std::size_t length = std::min(run.length, text_length - covered);
        if (length == 0) continue;
        covered += length;
        if (!joined.empty() && joined.back().change == run.change) {
            joined.back().length += length;
        } else {
            run.length = length;
            joined.push_back(std::move(run));
        }
    }
    while (!joined.empty() && joined.back().change.empty()) joined.pop_back();
    return joined;
}

}  // namespace winword::formats
