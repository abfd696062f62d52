// The command entry point the add-ins call.
#include "commands/dispatcher.h"
#include "program/word_app.h"

// The C linkage keeps the exported name free of C++ decoration. Without a current copy of the
// program there is no session, and the call fails.
extern "C" WORD WDCOMMANDDISPATCH(WORD command, WORD options, WORD count, WordArgument* arguments,
                                  WordArgument* result) {
    winword::WordApp* app = winword::WordApp::current();
    if (app == nullptr) return winword::kCommandFailed;
    return winword::dispatch(app->session(), command, options, count, arguments, result);
}
