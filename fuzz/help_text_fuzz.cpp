// Feeds arbitrary bytes to the help viewer's reader of help texts, then
// asks it for topics by context and by keyword. The target stops the run
// when a topic's title or text holds a line end of the file or a request
// answers no topic of the file.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "../platform/user/help_text.h"
#include "win16/win16.h"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto topics = plat::user::parse_help_text(input);
    if (!topics) return 0;
    check(!topics->empty());
    for (const plat::user::HelpTopic& topic : *topics) {
        check(topic.title.find_first_of("\r\n") == std::string::npos);
        check(topic.text.find('\r') == std::string::npos);
    }
    const std::string key = topics->back().title.substr(0, 8);
    for (UINT command : {HELP_CONTENTS, HELP_CONTEXT, HELP_KEY, HELP_PARTIALKEY}) {
        const plat::user::HelpTopic& found = plat::user::topic_for(*topics, command, topics->back().context, key);
        check(&found >= topics->data() && &found < topics->data() + topics->size());
    }
    return 0;
}
