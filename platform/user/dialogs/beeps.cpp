#include "platform/beeps.h"

#include "per_boot.h"
#include "win16/win16.h"

namespace plat::user {

namespace {

// The record keeps the latest beeps only, so a program that beeps in a
// loop cannot fill memory.
constexpr std::size_t kKeptBeeps = 256;

struct BeepRecord {
    std::vector<Beep> heard;
};

std::function<void(const Beep&)>& listener() {
    static std::function<void(const Beep&)> one;
    return one;
}

}  // namespace

std::vector<Beep> beeps() { return per_boot<BeepRecord>().heard; }

void clear_beeps() { per_boot<BeepRecord>().heard.clear(); }

void on_beep(std::function<void(const Beep&)> call) { listener() = std::move(call); }

}  // namespace plat::user

void MessageBeep(UINT type) {
    using namespace plat::user;
    auto& heard = per_boot<BeepRecord>().heard;
    if (heard.size() >= kKeptBeeps) heard.erase(heard.begin());
    const Beep beep{type, GetTickCount()};
    heard.push_back(beep);
    if (listener()) listener()(beep);
}
