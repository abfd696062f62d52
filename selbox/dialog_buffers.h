// The exchange buffers of the three dialogs. The dialogs are modal and
// never open at once, so one set in the library's data serves them all.
#pragma once

#include "exchange_buffer.h"

namespace selbox {

struct DialogBuffers {
    ExchangeBuffer caption;
    ExchangeBuffer first_text;   // control 124, or the action button's text
    ExchangeBuffer second_text;  // control 126, or the group box's text
    ExchangeBuffer start_path;
    ExchangeBuffer start_directory;
    ExchangeBuffer filter;
    ExchangeBuffer result_directory;
    ExchangeBuffer shown_path;
    ExchangeBuffer file_name;
    ExchangeBuffer source_directory;
    ExchangeBuffer target_directory;
    ExchangeBuffer selection;
};

DialogBuffers& dialog_buffers();

}  // namespace selbox
