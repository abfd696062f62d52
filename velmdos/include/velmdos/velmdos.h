// VELMDOS's exports: copying files with their date, time and attributes,
// DOS attributes, a file's date and time as text, the description of an
// executable, the free space of a drive, and the library's version.
#pragma once

#include "win16/types.h"

// Answers of VELMDOS_COPYFILE. Every failure after the target was created
// removes the target again, or answers 11 when it cannot.
constexpr WORD VELMDOS_COPY_DONE = 0;
constexpr WORD VELMDOS_COPY_SOURCE_NOT_OPENED = 1;   // nothing was created
constexpr WORD VELMDOS_COPY_TARGET_NOT_CREATED = 2;
constexpr WORD VELMDOS_COPY_NO_BUFFER = 3;
constexpr WORD VELMDOS_COPY_BUFFER_NOT_LOCKED = 4;
constexpr WORD VELMDOS_COPY_READ_FAILED = 5;
constexpr WORD VELMDOS_COPY_STAMP_NOT_READ = 6;
constexpr WORD VELMDOS_COPY_STAMP_NOT_WRITTEN = 7;
constexpr WORD VELMDOS_COPY_ATTRIBUTES_NOT_READ = 8;
constexpr WORD VELMDOS_COPY_ATTRIBUTES_NOT_WRITTEN = 9;
constexpr WORD VELMDOS_COPY_WRITE_FAILED = 10;  // a write came up short: the disk is full
constexpr WORD VELMDOS_COPY_TARGET_NOT_REMOVED = 11;  // failed, and the partial target is still there

// Room, with the terminating zero, that callers give for the texts.
constexpr int VELMDOS_DATE_ROOM = 16;
constexpr int VELMDOS_TIME_ROOM = 16;
constexpr int VELMDOS_DESCRIPTION_ROOM = 255;

constexpr WORD VELMDOS_VERSION_MAJOR = 1;
constexpr WORD VELMDOS_VERSION_MINOR = 0;

extern "C" {
WORD VELMDOS_COPYFILE(LPCSTR source, LPCSTR target, WORD keep);
WORD VELMDOS_GETFILEATTRIB(LPCSTR path, LPWORD attributes);
WORD VELMDOS_SETFILEATTRIB(LPCSTR path, WORD attributes);
WORD VELMDOS_GETFILEDATETIME(LPCSTR path, LPSTR date_text, LPSTR time_text);
WORD VELMDOS_GETDEFFILESTUFF(LPCSTR path, LPSTR description);
DWORD VELMDOS_GETVERSION();
DWORD VELMDOS_GETDISKFREESPACE(WORD drive);
}
