// Help files of the platform's own kind, which the help viewer shows: text
// in the Windows character set whose first line is kHelpTextMark
// (platform/help_requests.h). Each
// topic starts with a line "#<context number> <title>"; the lines up to the
// next topic are its text, one paragraph a line. The first topic is the
// contents. Any other file is no help text, and the viewer only names it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/help_requests.h"
#include "win16/types.h"

namespace plat::user {

struct HelpTopic {
    DWORD context = 0;
    std::string title;
    std::string text;
};

// The topics of a help text; nothing for a file of another kind or one
// without a topic.
std::optional<std::vector<HelpTopic>> parse_help_text(std::string_view file);

// The topic a request asks for: by context number (HELP_CONTEXT), by a word
// of its title (HELP_KEY, HELP_PARTIALKEY), else the contents.
const HelpTopic& topic_for(const std::vector<HelpTopic>& topics, UINT command, DWORD context, std::string_view key);

}  // namespace plat::user
