// STORAGE's exports: each hands its call to the platform.
#include "win16/ole.h"

extern "C" {

// StgCreateDocfile checks the arguments and clears `*storage`, so nothing is tested here.
HRESULT STORAGE_STGCREATEDOCFILE(LPCSTR path, DWORD mode, DWORD reserved, IStorage** storage) {
    return StgCreateDocfile(path, mode, reserved, storage);
}

HRESULT STORAGE_STGISSTORAGEFILE(LPCSTR path) { return StgIsStorageFile(path); }

// As above, the checks and the error codes are those of the platform call.
HRESULT STORAGE_STGOPENSTORAGE(LPCSTR path, IStorage* priority, DWORD mode, SNB exclude, DWORD reserved,
                               IStorage** storage) {
    return StgOpenStorage(path, priority, mode, exclude, reserved, storage);
}

}
