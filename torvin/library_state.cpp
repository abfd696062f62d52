/*
 * Owns the single state object and the two global memory blocks it points to. Both blocks are
 * taken together or not at all, and the pointers in the state are usable only between take_blocks
 * and free_blocks.
 */
#include "library_state.h"

#include "win16/win16.h"

namespace torvin {

namespace {

constexpr UINT kBlockFlags = GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE;

template <class Texts>
Texts* take_block(HGLOBAL& handle) {
    handle = GlobalAlloc(kBlockFlags, sizeof(Texts));
    if (handle == 0) return nullptr;
    auto* texts = static_cast<Texts*>(GlobalLock(handle));
    if (texts == nullptr) {
        GlobalFree(handle);
        handle = 0;
    }
    return texts;
}

template <class Texts>
void free_block(HGLOBAL& handle, Texts*& texts) {
    // A zero handle means nothing is held, so this also serves after a half-finished take and on a
    // second call.
    if (handle == 0) return;
    GlobalUnlock(handle);
    GlobalFree(handle);
    handle = 0;
    texts = nullptr;
}

}  // namespace

LibraryState& state() {
    static LibraryState instance;
    return instance;
}

bool take_blocks() {
    LibraryState& s = state();
    s.paths = take_block<PathTexts>(s.path_block);
    if (s.paths != nullptr) s.texts = take_block<MenuTexts>(s.text_block);
    // The second block is tried only after the first succeeded, so this one test covers both.
    if (s.texts != nullptr) return true;
    free_blocks();
    return false;
}

void free_blocks() {
    LibraryState& s = state();
    free_block(s.path_block, s.paths);
    free_block(s.text_block, s.texts);
}

}  // namespace torvin
