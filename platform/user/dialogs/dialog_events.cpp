#include "dialog_events.h"

#include <vector>

namespace plat::user {

namespace {

// Listeners register once per process from static objects.
std::vector<DialogCreatedListener>& listeners() {
    static std::vector<DialogCreatedListener> all;
    return all;
}

}  // namespace

void on_dialog_created(DialogCreatedListener listener) { listeners().push_back(std::move(listener)); }

void announce_dialog_created(HWND dialog, HINSTANCE instance) {
    for (const auto& listener : listeners())
        if (IsWindow(dialog)) listener(dialog, instance);
}

}  // namespace plat::user
