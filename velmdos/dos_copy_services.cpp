/*
 * Carries out the copy's file and memory calls with the 16-bit Windows file functions, the C
 * runtime's DOS calls and the global heap. Each method makes one platform call and turns its way
 * of failing into the one that copy_file tests: an empty optional, -1, false, or a zero handle or
 * null pointer passed on as it is. Nothing is kept between calls, so the caller owns each handle
 * and block.
 */
#include "dos_copy_services.h"

#include "win16/kernel.h"

namespace velmdos {

namespace {

// HFILE_ERROR has the same type as a good handle; passed on unchanged, it would fill the optional
// and look like an open file.
std::optional<CopyServices::File> file_or_none(HFILE file) {
    if (file == HFILE_ERROR) return std::nullopt;
    return file;
}

// _lread and _lwrite answer HFILE_ERROR as an unsigned count.
long count_or_error(UINT moved) { return moved == static_cast<UINT>(HFILE_ERROR) ? -1 : static_cast<long>(moved); }

}  // namespace

std::optional<CopyServices::File> DosCopyServices::open_source(const std::string& path) {
    return file_or_none(_lopen(path.c_str(), READ | OF_SHARE_DENY_WRITE));
}

std::optional<CopyServices::File> DosCopyServices::create_target(const std::string& path) {
    // OpenFile needs this structure to fill in; only the returned handle is used.
    OFSTRUCT of{};
    return file_or_none(OpenFile(path.c_str(), &of, OF_CREATE | OF_WRITE | OF_SHARE_EXCLUSIVE));
}

long DosCopyServices::read(File file, BYTE* bytes, std::size_t count) {
    return count_or_error(_lread(file, bytes, static_cast<UINT>(count)));
}

long DosCopyServices::write(File file, const BYTE* bytes, std::size_t count) {
    return count_or_error(_lwrite(file, reinterpret_cast<LPCSTR>(bytes), static_cast<UINT>(count)));
}

bool DosCopyServices::close(File file) { return _lclose(file) == 0; }

bool DosCopyServices::remove(const std::string& path) { return _unlink(path.c_str()) == 0; }

bool DosCopyServices::get_stamp(File file, WORD& date, WORD& time) {
    // The runtime call fills UINTs, hence the locals; the caller's words change only on success.
    UINT dos_date = 0, dos_time = 0;
    if (_dos_getftime(file, &dos_date, &dos_time) != 0) return false;
    date = static_cast<WORD>(dos_date);
    time = static_cast<WORD>(dos_time);
    return true;
}

bool DosCopyServices::set_stamp(File file, WORD date, WORD time) { return _dos_setftime(file, date, time) == 0; }

bool DosCopyServices::get_attributes(const std::string& path, WORD& attributes) {
    UINT dos_attributes = 0;
    if (_dos_getfileattr(path.c_str(), &dos_attributes) != 0) return false;
    attributes = static_cast<WORD>(dos_attributes);
    return true;
}

bool DosCopyServices::set_attributes(const std::string& path, WORD attributes) {
    return _dos_setfileattr(path.c_str(), attributes) == 0;
}

// The handle of a movable block is no address: the bytes are reached through lock.
HGLOBAL DosCopyServices::allocate(DWORD size) { return GlobalAlloc(GHND, size); }

BYTE* DosCopyServices::lock(HGLOBAL block) { return static_cast<BYTE*>(GlobalLock(block)); }

void DosCopyServices::unlock(HGLOBAL block) { GlobalUnlock(block); }

void DosCopyServices::free(HGLOBAL block) { GlobalFree(block); }

}  // namespace velmdos
