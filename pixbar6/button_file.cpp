/*
 * Turns a button file into a display bitmap with its button count and size, and turns such a strip
 * back into a file. Reading goes through stages: the file must exist, fit the size limit, begin
 * with a count and a bitmap file header, and have pixel rows that lie within it. A stage that
 * fails returns early with the default outcome, Unreadable; a path that names no file gives
 * Missing instead. Writing builds the whole file in memory first and then hands it to one
 * replacing call.
 */
#include "button_file.h"

#include <cstring>
#include <optional>
#include <vector>

#include "bitmap_tools.h"
#include "button_file_format.h"
#include "dib_conversion.h"

namespace pixbar6 {

namespace {

// Far larger than a toolbar of large true-colour buttons.
constexpr LONG kLargestButtonFile = 8L * 1024 * 1024;

// The wait cursor while a file is read; the previous one comes back.
class WaitCursor {
public:
    WaitCursor() : previous_(SetCursor(LoadCursor(0, IDC_WAIT))) {}
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    ~WaitCursor() { SetCursor(previous_); }

private:
    HCURSOR previous_;
};

// A file open for reading, closed when it goes.
class ReadFile {
public:
    explicit ReadFile(LPCSTR path) : file_(_lopen(path, READ)) {}
    ReadFile(const ReadFile&) = delete;
    ReadFile& operator=(const ReadFile&) = delete;
    ~ReadFile() {
        if (ok()) _lclose(file_);
    }
    HFILE get() const { return file_; }
    bool ok() const { return file_ != HFILE_ERROR; }

private:
    HFILE file_;
};

bool file_exists(LPCSTR path) {
    OFSTRUCT of{};
    return OpenFile(path, &of, OF_EXIST) != HFILE_ERROR;
}

// The whole file; nothing when it cannot be read or is far too large.
std::optional<std::vector<BYTE>> file_bytes(LPCSTR path) {
    ReadFile file(path);
    if (!file.ok()) return std::nullopt;
    const LONG length = _llseek(file.get(), 0, 2);
    // The second seek rewinds to the start, since finding the length left the position at the end.
    if (length < 0 || length > kLargestButtonFile || _llseek(file.get(), 0, 0) != 0) return std::nullopt;
    std::vector<BYTE> bytes(static_cast<std::size_t>(length));
    if (length > 0 && _hread(file.get(), bytes.data(), length) != length) return std::nullopt;
    return bytes;
}

}  // namespace

ButtonFileRead decode_button_file(std::span<const BYTE> file) {
    ButtonFileRead read;
    // The size test must come first: the header is cut from bytes 2 to 15, and at least one byte
    // has to follow it.
    if (file.size() <= kBitmapPartOffset || !is_bitmap_file_header(file.subspan(kCountBytes, kFileHeaderBytes)))
        return read;
    WORD count;
    std::memcpy(&count, file.data(), sizeof count);
    const std::span<const BYTE> part = file.subspan(kBitmapPartOffset);
    const std::optional<std::size_t> rows = pixel_rows_offset(part);
    if (!rows) return read;
    const HBITMAP strip = bitmap_from_dib(reinterpret_cast<const BITMAPINFO*>(part.data()), part.data() + *rows);
    const BitmapSize size = bitmap_size(strip);
    // The division drops remainders: a strip 100 wide with 3 buttons gives 33. A count larger than
    // the width gives 0, which is refused below.
    const int button_width = button_width_of(size.width, count);
    if (strip == 0 || button_width == 0) {
        // The strip still belongs to this function here, so a refusal has to delete it.
        if (strip != 0) DeleteObject(strip);
        return read;
    }
    read.outcome = ReadOutcome::Read;
    read.buttons = ButtonStrip{count, button_width, size.height, strip};
    return read;
}

ButtonFileRead read_button_file(LPCSTR path) {
    if (path == nullptr || !file_exists(path)) return {ReadOutcome::Missing, {}};
    WaitCursor wait;
    const std::optional<std::vector<BYTE>> bytes = file_bytes(path);
    if (!bytes) return {};
    return decode_button_file(*bytes);
}

bool write_button_file(LPCSTR path, WORD count, HBITMAP strip) {
    const WORD bit_count = display_bit_count();
    // The same bit count must serve the bitmap and the colour table size, because the offset of
    // the rows in the file header is worked out from the latter.
    const std::vector<BYTE> dib = dib_of_bitmap(strip, bit_count);
    if (dib.empty()) return false;
    const std::vector<BYTE> bytes = button_file_bytes(count, dib, colour_table_entries(bit_count));
    return plat::dos::replace_file(path, bytes.data(), static_cast<DWORD>(bytes.size())) == 0;
}

}  // namespace pixbar6
