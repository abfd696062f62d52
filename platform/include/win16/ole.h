// Structured storage: compound files of streams and storages, reached
// through the IStorage and IStream interfaces, and the few component object
// calls that go with them.
//
// Names of elements are bytes of the Windows character set (at most 31 of
// them, case-insensitive, without '\', '/', ':' or '!'). 64-bit positions and
// sizes are ULARGE_INTEGER / LARGE_INTEGER records of two 32-bit halves, as
// the interfaces of the era passed them; to_uint64 / make_ularge convert.
//
// Modes: a root storage opened for reading only refuses every change with
// STG_E_ACCESSDENIED. In direct mode changes reach the file at Commit and
// when the root storage is released; in transacted mode (STGM_TRANSACTED)
// only at the root's Commit, and Revert throws them away. Storages below
// the root are always direct: their changes go with the root's. The root
// file is held open with the share mode given (STGM_SHARE_*, which carry the
// values of the OF_SHARE_* modes), so other opens of it follow the share
// rules of the file calls. A changed file is written beside the old one and
// then takes its place (written over in place while others hold it open). Streams must be opened with STGM_SHARE_EXCLUSIVE, and an
// element that is open already cannot be opened a second time. Once the
// root storage is released, the objects opened from it answer
// STG_E_REVERTED.
#pragma once

#include <cstdint>

#include "win16/types.h"

using HRESULT = LONG;
using SCODE = LONG;
using ULONG = DWORD;

constexpr bool SUCCEEDED(HRESULT result) { return result >= 0; }
constexpr bool FAILED(HRESULT result) { return result < 0; }

constexpr HRESULT make_hresult_code(std::uint32_t bits) { return static_cast<HRESULT>(bits); }

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_UNEXPECTED = make_hresult_code(0x8000FFFFu);
constexpr HRESULT E_NOTIMPL = make_hresult_code(0x80000001u);
constexpr HRESULT E_OUTOFMEMORY = make_hresult_code(0x80000002u);
constexpr HRESULT E_INVALIDARG = make_hresult_code(0x80000003u);
constexpr HRESULT E_NOINTERFACE = make_hresult_code(0x80000004u);
constexpr HRESULT E_POINTER = make_hresult_code(0x80000005u);
constexpr HRESULT E_FAIL = make_hresult_code(0x80000008u);

constexpr HRESULT STG_E_INVALIDFUNCTION = make_hresult_code(0x80030001u);
constexpr HRESULT STG_E_FILENOTFOUND = make_hresult_code(0x80030002u);
constexpr HRESULT STG_E_PATHNOTFOUND = make_hresult_code(0x80030003u);
constexpr HRESULT STG_E_TOOMANYOPENFILES = make_hresult_code(0x80030004u);
constexpr HRESULT STG_E_ACCESSDENIED = make_hresult_code(0x80030005u);
constexpr HRESULT STG_E_INVALIDHANDLE = make_hresult_code(0x80030006u);
constexpr HRESULT STG_E_INSUFFICIENTMEMORY = make_hresult_code(0x80030008u);
constexpr HRESULT STG_E_INVALIDPOINTER = make_hresult_code(0x80030009u);
constexpr HRESULT STG_E_NOMOREFILES = make_hresult_code(0x80030012u);
constexpr HRESULT STG_E_DISKISWRITEPROTECTED = make_hresult_code(0x80030013u);
constexpr HRESULT STG_E_SEEKERROR = make_hresult_code(0x80030019u);
constexpr HRESULT STG_E_WRITEFAULT = make_hresult_code(0x8003001Du);
constexpr HRESULT STG_E_READFAULT = make_hresult_code(0x8003001Eu);
constexpr HRESULT STG_E_SHAREVIOLATION = make_hresult_code(0x80030020u);
constexpr HRESULT STG_E_LOCKVIOLATION = make_hresult_code(0x80030021u);
constexpr HRESULT STG_E_FILEALREADYEXISTS = make_hresult_code(0x80030050u);
constexpr HRESULT STG_E_INVALIDPARAMETER = make_hresult_code(0x80030057u);
constexpr HRESULT STG_E_MEDIUMFULL = make_hresult_code(0x80030070u);
constexpr HRESULT STG_E_INVALIDHEADER = make_hresult_code(0x800300FBu);
constexpr HRESULT STG_E_INVALIDNAME = make_hresult_code(0x800300FCu);
constexpr HRESULT STG_E_UNKNOWN = make_hresult_code(0x800300FDu);
constexpr HRESULT STG_E_INVALIDFLAG = make_hresult_code(0x800300FFu);
constexpr HRESULT STG_E_INUSE = make_hresult_code(0x80030100u);
constexpr HRESULT STG_E_REVERTED = make_hresult_code(0x80030102u);

// Modes of storages and streams.
constexpr DWORD STGM_DIRECT = 0x00000000;
constexpr DWORD STGM_TRANSACTED = 0x00010000;
constexpr DWORD STGM_READ = 0x00000000;
constexpr DWORD STGM_WRITE = 0x00000001;
constexpr DWORD STGM_READWRITE = 0x00000002;
constexpr DWORD STGM_SHARE_DENY_NONE = 0x00000040;
constexpr DWORD STGM_SHARE_DENY_READ = 0x00000030;
constexpr DWORD STGM_SHARE_DENY_WRITE = 0x00000020;
constexpr DWORD STGM_SHARE_EXCLUSIVE = 0x00000010;
constexpr DWORD STGM_PRIORITY = 0x00040000;
constexpr DWORD STGM_DELETEONRELEASE = 0x04000000;
constexpr DWORD STGM_CREATE = 0x00001000;
constexpr DWORD STGM_CONVERT = 0x00020000;
constexpr DWORD STGM_FAILIFTHERE = 0x00000000;

// Seek origins, element types, Stat flags, commit flags.
constexpr DWORD STREAM_SEEK_SET = 0;
constexpr DWORD STREAM_SEEK_CUR = 1;
constexpr DWORD STREAM_SEEK_END = 2;
constexpr DWORD STGTY_STORAGE = 1;
constexpr DWORD STGTY_STREAM = 2;
constexpr DWORD STATFLAG_DEFAULT = 0;
constexpr DWORD STATFLAG_NONAME = 1;
constexpr DWORD STGC_DEFAULT = 0;
constexpr DWORD STGC_OVERWRITE = 1;
constexpr DWORD STGC_ONLYIFCURRENT = 2;
constexpr DWORD STGMOVE_MOVE = 0;
constexpr DWORD STGMOVE_COPY = 1;
// The task allocator's memory context.
constexpr DWORD MEMCTX_TASK = 1;

struct ULARGE_INTEGER {
    DWORD LowPart;
    DWORD HighPart;
};
struct LARGE_INTEGER {
    DWORD LowPart;
    LONG HighPart;
};

constexpr std::uint64_t to_uint64(ULARGE_INTEGER value) {
    return (std::uint64_t{value.HighPart} << 32) | value.LowPart;
}
constexpr std::int64_t to_int64(LARGE_INTEGER value) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(value.HighPart)) << 32) |
                                     value.LowPart);
}
constexpr ULARGE_INTEGER make_ularge(std::uint64_t value) {
    return {static_cast<DWORD>(value), static_cast<DWORD>(value >> 32)};
}
constexpr LARGE_INTEGER make_large(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    return {static_cast<DWORD>(bits), static_cast<LONG>(static_cast<std::uint32_t>(bits >> 32))};
}

struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};
using IID = GUID;
using CLSID = GUID;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

constexpr bool operator==(const GUID& a, const GUID& b) {
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i]) return false;
    return true;
}

constexpr CLSID CLSID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
constexpr IID IID_IUnknown = {0x00000000, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr IID IID_IMalloc = {0x00000002, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr IID IID_IStorage = {0x0000000B, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr IID IID_IStream = {0x0000000C, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr IID IID_IEnumSTATSTG = {0x0000000D, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

// 100-nanosecond intervals since 1 January 1601.
struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};

// What Stat and the element enumerator tell of an element. pwcsName, unless
// STATFLAG_NONAME was given, comes from the task allocator (CoGetMalloc) and
// the caller frees it there.
struct STATSTG {
    LPSTR pwcsName;
    DWORD type;  // STGTY_*
    ULARGE_INTEGER cbSize;
    FILETIME mtime;
    FILETIME ctime;
    FILETIME atime;
    DWORD grfMode;
    DWORD grfLocksSupported;
    CLSID clsid;
    DWORD grfStateBits;
    DWORD reserved;
};

// Names of elements left out when a storage is opened; unused here.
using SNB = char**;

struct IUnknown {
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

struct IMalloc : IUnknown {
    virtual void* Alloc(ULONG size) = 0;
    virtual void* Realloc(void* block, ULONG size) = 0;
    virtual void Free(void* block) = 0;
    virtual ULONG GetSize(void* block) = 0;
    virtual int DidAlloc(void* block) = 0;
    virtual void HeapMinimize() = 0;

protected:
    ~IMalloc() = default;
};

struct IStream : IUnknown {
    // Reading past the end gives fewer bytes (S_OK with the count that came).
    virtual HRESULT Read(void* buffer, ULONG count, ULONG* read) = 0;
    // Writing past the end makes the stream longer, the gap filled with 0.
    virtual HRESULT Write(const void* buffer, ULONG count, ULONG* written) = 0;
    virtual HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* new_position) = 0;
    virtual HRESULT SetSize(ULARGE_INTEGER new_size) = 0;
    virtual HRESULT CopyTo(IStream* target, ULARGE_INTEGER count, ULARGE_INTEGER* read, ULARGE_INTEGER* written) = 0;
    virtual HRESULT Commit(DWORD flags) = 0;
    virtual HRESULT Revert() = 0;
    virtual HRESULT LockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER count, DWORD lock_type) = 0;
    virtual HRESULT UnlockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER count, DWORD lock_type) = 0;
    virtual HRESULT Stat(STATSTG* stat, DWORD flags) = 0;
    // A second stream object on the same bytes with its own position.
    virtual HRESULT Clone(IStream** clone) = 0;

protected:
    ~IStream() = default;
};

struct IEnumSTATSTG : IUnknown {
    virtual HRESULT Next(ULONG count, STATSTG* elements, ULONG* fetched) = 0;
    virtual HRESULT Skip(ULONG count) = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT Clone(IEnumSTATSTG** clone) = 0;

protected:
    ~IEnumSTATSTG() = default;
};

struct IStorage : IUnknown {
    virtual HRESULT CreateStream(LPCSTR name, DWORD mode, DWORD reserved1, DWORD reserved2, IStream** stream) = 0;
    virtual HRESULT OpenStream(LPCSTR name, void* reserved1, DWORD mode, DWORD reserved2, IStream** stream) = 0;
    virtual HRESULT CreateStorage(LPCSTR name, DWORD mode, DWORD reserved1, DWORD reserved2, IStorage** storage) = 0;
    virtual HRESULT OpenStorage(LPCSTR name, IStorage* priority, DWORD mode, SNB exclude, DWORD reserved,
                                IStorage** storage) = 0;
    virtual HRESULT CopyTo(DWORD excluded_count, const IID* excluded, SNB exclude, IStorage* target) = 0;
    virtual HRESULT MoveElementTo(LPCSTR name, IStorage* target, LPCSTR new_name, DWORD flags) = 0;
    virtual HRESULT Commit(DWORD flags) = 0;
    virtual HRESULT Revert() = 0;
    virtual HRESULT EnumElements(DWORD reserved1, void* reserved2, DWORD reserved3, IEnumSTATSTG** elements) = 0;
    virtual HRESULT DestroyElement(LPCSTR name) = 0;
    virtual HRESULT RenameElement(LPCSTR old_name, LPCSTR new_name) = 0;
    virtual HRESULT SetElementTimes(LPCSTR name, const FILETIME* created, const FILETIME* accessed,
                                    const FILETIME* modified) = 0;
    virtual HRESULT SetClass(REFCLSID clsid) = 0;
    virtual HRESULT SetStateBits(DWORD bits, DWORD mask) = 0;
    virtual HRESULT Stat(STATSTG* stat, DWORD flags) = 0;

protected:
    ~IStorage() = default;
};

// --- Component objects ----------------------------------------------------
// The library's version: major in the high word, minor in the low word.
DWORD CoBuildVersion();
// Counted per task: S_OK for the first call of a task, S_FALSE for later
// ones; `malloc` must be null (the platform's task allocator is used).
HRESULT CoInitialize(IMalloc* malloc);
// Undoes one CoInitialize of the calling task; nothing when it has none.
void CoUninitialize();
// The task allocator (MEMCTX_TASK); it needs no CoInitialize.
HRESULT CoGetMalloc(DWORD context, IMalloc** malloc);

// --- Compound files ---------------------------------------------------------
// Opens the compound file at a DOS path. STG_E_FILENOTFOUND or
// STG_E_PATHNOTFOUND when it is missing, STG_E_FILEALREADYEXISTS when the
// file is no compound file, STG_E_INVALIDHEADER when it is a damaged one,
// STG_E_SHAREVIOLATION when another open forbids this one.
HRESULT StgOpenStorage(LPCSTR path, IStorage* priority, DWORD mode, SNB exclude, DWORD reserved,
                       IStorage** storage);
// Makes a new, empty compound file. Without STGM_CREATE an existing file
// gives STG_E_FILEALREADYEXISTS; with it, the existing file is replaced.
HRESULT StgCreateDocfile(LPCSTR path, DWORD mode, DWORD reserved, IStorage** storage);
// S_OK for a compound file, S_FALSE for another file, or the error of the
// open.
HRESULT StgIsStorageFile(LPCSTR path);
