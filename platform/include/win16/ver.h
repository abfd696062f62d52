// Version resources of module files: reading a file's version block and
// looking values up in it.
#pragma once

#include "win16/types.h"

struct VS_FIXEDFILEINFO {
    DWORD dwSignature;  // VS_FFI_SIGNATURE
    DWORD dwStrucVersion;
    DWORD dwFileVersionMS;
    DWORD dwFileVersionLS;
    DWORD dwProductVersionMS;
    DWORD dwProductVersionLS;
    DWORD dwFileFlagsMask;
    DWORD dwFileFlags;
    DWORD dwFileOS;
    DWORD dwFileType;
    DWORD dwFileSubtype;
    DWORD dwFileDateMS;
    DWORD dwFileDateLS;
};

constexpr DWORD VS_FFI_SIGNATURE = 0xFEEF04BDul;
constexpr DWORD VS_FFI_STRUCVERSION = 0x00010000ul;
constexpr DWORD VS_FFI_FILEFLAGSMASK = 0x0000003Ful;
constexpr WORD VS_VERSION_INFO = 1;
constexpr WORD VS_FILE_INFO = 16;  // the resource type

constexpr DWORD VS_FF_DEBUG = 0x01;
constexpr DWORD VS_FF_PRERELEASE = 0x02;
constexpr DWORD VS_FF_PATCHED = 0x04;
constexpr DWORD VS_FF_PRIVATEBUILD = 0x08;
constexpr DWORD VS_FF_INFOINFERRED = 0x10;
constexpr DWORD VS_FF_SPECIALBUILD = 0x20;

constexpr DWORD VOS_UNKNOWN = 0x00000000;
constexpr DWORD VOS_DOS = 0x00010000;
constexpr DWORD VOS_OS216 = 0x00020000;
constexpr DWORD VOS_OS232 = 0x00030000;
constexpr DWORD VOS_NT = 0x00040000;
constexpr DWORD VOS__BASE = 0x00000000;
constexpr DWORD VOS__WINDOWS16 = 0x00000001;
constexpr DWORD VOS__PM16 = 0x00000002;
constexpr DWORD VOS__PM32 = 0x00000003;
constexpr DWORD VOS__WINDOWS32 = 0x00000004;
constexpr DWORD VOS_DOS_WINDOWS16 = 0x00010001;
constexpr DWORD VOS_DOS_WINDOWS32 = 0x00010004;
constexpr DWORD VOS_OS216_PM16 = 0x00020002;
constexpr DWORD VOS_OS232_PM32 = 0x00030003;
constexpr DWORD VOS_NT_WINDOWS32 = 0x00040004;

constexpr DWORD VFT_UNKNOWN = 0;
constexpr DWORD VFT_APP = 1;
constexpr DWORD VFT_DLL = 2;
constexpr DWORD VFT_DRV = 3;
constexpr DWORD VFT_FONT = 4;
constexpr DWORD VFT_VXD = 5;
constexpr DWORD VFT_STATIC_LIB = 7;

constexpr DWORD VFT2_UNKNOWN = 0;
constexpr DWORD VFT2_DRV_PRINTER = 1;
constexpr DWORD VFT2_DRV_KEYBOARD = 2;
constexpr DWORD VFT2_DRV_LANGUAGE = 3;
constexpr DWORD VFT2_DRV_DISPLAY = 4;
constexpr DWORD VFT2_DRV_MOUSE = 5;
constexpr DWORD VFT2_DRV_NETWORK = 6;
constexpr DWORD VFT2_DRV_SYSTEM = 7;
constexpr DWORD VFT2_DRV_INSTALLABLE = 8;
constexpr DWORD VFT2_DRV_SOUND = 9;
constexpr DWORD VFT2_FONT_RASTER = 1;
constexpr DWORD VFT2_FONT_VECTOR = 2;
constexpr DWORD VFT2_FONT_TRUETYPE = 3;

// The size of the version block of the module file `file` (a DOS path), 0
// when it has none or cannot be read. `handle` receives 0.
DWORD GetFileVersionInfoSize(LPCSTR file, DWORD FAR* handle);
// Copies the version block into `data`, at most `length` bytes; a shorter
// copy is marked as shorter, so that VerQueryValue stays inside it.
BOOL GetFileVersionInfo(LPCSTR file, DWORD handle, DWORD length, void FAR* data);
// Looks a value up in a block from GetFileVersionInfo: "\" gives the
// VS_FIXEDFILEINFO, "\StringFileInfo\040904E4\FileVersion" a string, "\VarFileInfo\Translation"
// the language and character-set pairs. `value` points into the block.
BOOL VerQueryValue(const void FAR* block, LPCSTR sub_block, void FAR* FAR* value, UINT FAR* length);
