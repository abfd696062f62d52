// The common file dialogs: GetOpenFileName and GetSaveFileName with their
// record, flags, registered messages, control ids and extended errors.
#pragma once

#include "win16/types.h"

// A hook procedure sees the dialog's messages before the dialog does; a
// nonzero answer means it handled the message. A procedure handle from
// MakeProcInstance is turned into this pointer with ProcPointerAs.
using LPOFNHOOKPROC = UINT(CALLBACK*)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The record both calls take, in the 16-bit field order.
struct OPENFILENAME {
    DWORD lStructSize;        // sizeof(OPENFILENAME)
    HWND hwndOwner;
    HINSTANCE hInstance;      // template module, or a template block with OFN_ENABLETEMPLATEHANDLE
    LPCSTR lpstrFilter;       // "Text Files (*.TXT)\0*.TXT\0...\0\0"
    LPSTR lpstrCustomFilter;  // description\0pattern\0, kept between runs
    DWORD nMaxCustFilter;
    DWORD nFilterIndex;       // 1-based; 0 picks the custom filter
    LPSTR lpstrFile;          // in: the first name shown; out: the full path
    DWORD nMaxFile;
    LPSTR lpstrFileTitle;     // out: the name without its directory
    DWORD nMaxFileTitle;
    LPCSTR lpstrInitialDir;
    LPCSTR lpstrTitle;        // null: "Open" or "Save As"
    DWORD Flags;
    UINT nFileOffset;         // out: where the name starts in lpstrFile
    UINT nFileExtension;      // out: where the extension starts
    LPCSTR lpstrDefExt;       // appended when a typed name has no extension
    LPARAM lCustData;
    LPOFNHOOKPROC lpfnHook;
    LPCSTR lpTemplateName;
};
using LPOPENFILENAME = OPENFILENAME*;

// TRUE with the chosen name in the record; FALSE when cancelled (the
// extended error is then 0) or failed. The task's current directory
// follows the dialog, also when it is cancelled, unless OFN_NOCHANGEDIR
// puts it back.
BOOL GetOpenFileName(OPENFILENAME* ofn);
BOOL GetSaveFileName(OPENFILENAME* ofn);
// The name part of `path` copied into `title` (at most `size` bytes): 0, the
// size needed when `size` is too small, or -1 for a name that is no file name.
int GetFileTitle(LPCSTR path, LPSTR title, UINT size);
// Why the last common dialog call failed (0 when it did not, or was cancelled).
DWORD CommDlgExtendedError();

// Flags.
constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_SHOWHELP = 0x00000010;
constexpr DWORD OFN_ENABLEHOOK = 0x00000020;
constexpr DWORD OFN_ENABLETEMPLATE = 0x00000040;
constexpr DWORD OFN_ENABLETEMPLATEHANDLE = 0x00000080;
constexpr DWORD OFN_NOVALIDATE = 0x00000100;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_EXTENSIONDIFFERENT = 0x00000400;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
constexpr DWORD OFN_SHAREAWARE = 0x00004000;
constexpr DWORD OFN_NOREADONLYRETURN = 0x00008000;
constexpr DWORD OFN_NOTESTFILECREATE = 0x00010000;

// Answers of a hook to the share-violation message.
constexpr UINT OFN_SHAREWARN = 0;
constexpr UINT OFN_SHARENOWARN = 1;
constexpr UINT OFN_SHAREFALLTHROUGH = 2;

// Registered messages (RegisterWindowMessage with these names).
//  FILEOKSTRING: to the hook when a name is accepted, lParam the record, with
//    the result already in it; a nonzero answer keeps the dialog open.
//  LBSELCHSTRING: to the hook when a list's selection changes, wParam the
//    list's id, lParam MAKELPARAM(index, CD_LBSEL...).
//  SHAREVISTRING: to the hook on a sharing violation, lParam the path; it
//    answers OFN_SHARE....
//  HELPMSGSTRING: to the owner when Help is pressed, wParam the dialog,
//    lParam the record.
#define FILEOKSTRING "commdlg_FileNameOK"
#define LBSELCHSTRING "commdlg_LBSelChangedNotify"
#define SHAREVISTRING "commdlg_ShareViolation"
#define HELPMSGSTRING "commdlg_help"

constexpr WORD CD_LBSELNOITEMS = static_cast<WORD>(-1);
constexpr WORD CD_LBSELCHANGE = 0;
constexpr WORD CD_LBSELSUB = 1;
constexpr WORD CD_LBSELADD = 2;

// Control ids of the dialogs' templates.
constexpr int chx1 = 0x0410;
constexpr int pshHelp = 0x040E;
constexpr int stc1 = 0x0440;
constexpr int stc2 = 0x0441;
constexpr int stc3 = 0x0442;
constexpr int stc4 = 0x0443;
constexpr int lst1 = 0x0460;
constexpr int lst2 = 0x0461;
constexpr int cmb1 = 0x0470;
constexpr int cmb2 = 0x0471;
constexpr int edt1 = 0x0480;

// Extended errors.
constexpr DWORD CDERR_DIALOGFAILURE = 0xFFFF;
constexpr DWORD CDERR_GENERALCODES = 0x0000;
constexpr DWORD CDERR_STRUCTSIZE = 0x0001;
constexpr DWORD CDERR_INITIALIZATION = 0x0002;
constexpr DWORD CDERR_NOTEMPLATE = 0x0003;
constexpr DWORD CDERR_NOHINSTANCE = 0x0004;
constexpr DWORD CDERR_LOADSTRFAILURE = 0x0005;
constexpr DWORD CDERR_FINDRESFAILURE = 0x0006;
constexpr DWORD CDERR_LOADRESFAILURE = 0x0007;
constexpr DWORD CDERR_LOCKRESFAILURE = 0x0008;
constexpr DWORD CDERR_MEMALLOCFAILURE = 0x0009;
constexpr DWORD CDERR_MEMLOCKFAILURE = 0x000A;
constexpr DWORD CDERR_NOHOOK = 0x000B;
constexpr DWORD PDERR_PRINTERCODES = 0x1000;
constexpr DWORD PDERR_SETUPFAILURE = 0x1001;
constexpr DWORD PDERR_PARSEFAILURE = 0x1002;
constexpr DWORD PDERR_RETDEFFAILURE = 0x1003;
constexpr DWORD PDERR_LOADDRVFAILURE = 0x1004;
constexpr DWORD PDERR_GETDEVMODEFAIL = 0x1005;
constexpr DWORD PDERR_INITFAILURE = 0x1006;
constexpr DWORD PDERR_NODEVICES = 0x1007;
constexpr DWORD PDERR_NODEFAULTPRN = 0x1008;
constexpr DWORD PDERR_DNDMMISMATCH = 0x1009;
constexpr DWORD PDERR_CREATEICFAILURE = 0x100A;
constexpr DWORD PDERR_PRINTERNOTFOUND = 0x100B;
constexpr DWORD CFERR_CHOOSEFONTCODES = 0x2000;
constexpr DWORD CFERR_NOFONTS = 0x2001;
constexpr DWORD FNERR_FILENAMECODES = 0x3000;
constexpr DWORD FNERR_SUBCLASSFAILURE = 0x3001;
constexpr DWORD FNERR_INVALIDFILENAME = 0x3002;
constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;
