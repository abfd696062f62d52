// Dialog boxes and the dialog manager, message boxes and beeps, and the
// help viewer.
#pragma once

#include "win16/types.h"
#include "win16/user/procs.h"

// A dialog procedure answers TRUE for a message it handled.
using DLGPROC = BOOL(CALLBACK*)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Dialog template styles.
constexpr DWORD DS_ABSALIGN = 0x0001;
constexpr DWORD DS_SYSMODAL = 0x0002;
constexpr DWORD DS_LOCALEDIT = 0x0020;
constexpr DWORD DS_SETFONT = 0x0040;
constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr DWORD DS_NOIDLEMSG = 0x0100;
constexpr DWORD DS_CENTER = 0x0800;

// The bytes the windows of the dialog class ("#32770") carry.
constexpr int DLGWINDOWEXTRA = 30;
constexpr int DWL_MSGRESULT = 0;
constexpr int DWL_DLGPROC = 4;
constexpr int DWL_USER = 8;

// Messages of the dialog manager.
constexpr UINT DM_GETDEFID = 0x0400;
constexpr UINT DM_SETDEFID = 0x0401;
constexpr WORD DC_HASDEFID = 0x534B;

// wParam of WM_ENTERIDLE.
constexpr WPARAM MSGF_DIALOGBOX = 0;
constexpr WPARAM MSGF_MENU = 2;

// Command identifiers of the standard buttons; the answers of MessageBox.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// --- Creating and ending dialogs -------------------------------------------
// `name` is a template name or a number made with MAKEINTRESOURCE. The modal
// calls answer EndDialog's result, -1 when the dialog cannot be made. A
// procedure handle (MakeProcInstance) may stand for the procedure.
int DialogBox(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc);
int DialogBox(HINSTANCE instance, LPCSTR name, HWND owner, FARPROC proc);
int DialogBoxParam(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc, LPARAM init_param);
int DialogBoxParam(HINSTANCE instance, LPCSTR name, HWND owner, FARPROC proc, LPARAM init_param);
// A template in global memory, laid out as the resource compiler writes it.
int DialogBoxIndirect(HINSTANCE instance, HGLOBAL dialog_template, HWND owner, DLGPROC proc);
int DialogBoxIndirectParam(HINSTANCE instance, HGLOBAL dialog_template, HWND owner, DLGPROC proc,
                           LPARAM init_param);
HWND CreateDialog(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc);
HWND CreateDialog(HINSTANCE instance, LPCSTR name, HWND owner, FARPROC proc);
HWND CreateDialogParam(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc, LPARAM init_param);
HWND CreateDialogParam(HINSTANCE instance, LPCSTR name, HWND owner, FARPROC proc, LPARAM init_param);
HWND CreateDialogIndirect(HINSTANCE instance, const void* dialog_template, HWND owner, DLGPROC proc);
HWND CreateDialogIndirectParam(HINSTANCE instance, const void* dialog_template, HWND owner, DLGPROC proc,
                               LPARAM init_param);
void EndDialog(HWND dialog, int result);

// The window procedure of the dialog class. DWL_DLGPROC holds the dialog
// procedure as a procedure handle.
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Routes keyboard input of a modeless dialog (tabs, arrows, Enter, Escape,
// mnemonics); TRUE when the message was handled (translated and dispatched).
BOOL IsDialogMessage(HWND dialog, MSG* msg);

// --- Dialog units ----------------------------------------------------------
// The base units of the system font: width in the low word, height in the high.
LONG GetDialogBaseUnits();
// Dialog units of `dialog` to pixels, in place.
void MapDialogRect(HWND dialog, RECT* rect);

// --- Items -----------------------------------------------------------------
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND control);
void SetDlgItemText(HWND dialog, int id, LPCSTR text);
int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size);
// `is_signed` reads and writes the value as a signed 16-bit number. The
// number is taken from the text without leading and trailing blanks; a
// text that holds something else, or a number out of range, answers 0 with
// *translated FALSE.
void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL is_signed);
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL is_signed);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
void CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
void CheckRadioButton(HWND dialog, int first_id, int last_id, int check_id);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

// --- Directory lists -------------------------------------------------------
// Lists the files of `path_pattern` ("C:\DIR\*.TXT", a directory, or a bare
// pattern) in a list box or combo box with LB_DIR / CB_DIR attributes,
// makes its directory the task's current one, leaves only the pattern in
// `path_pattern` and puts the current directory into the static control
// (ids of 0 skip either). 0 when the path is not valid (nothing changes).
// `path_pattern` must hold at least 128 bytes.
int DlgDirList(HWND dialog, LPSTR path_pattern, int list_box_id, int static_id, UINT attributes);
int DlgDirListComboBox(HWND dialog, LPSTR path_pattern, int combo_box_id, int static_id, UINT attributes);
// Copies the selected entry: "c:" for a drive, "name\" for a directory
// (TRUE), the file name (FALSE). Without a size, `buffer` holds 128 bytes.
BOOL DlgDirSelect(HWND dialog, LPSTR buffer, int list_box_id);
BOOL DlgDirSelectEx(HWND dialog, LPSTR buffer, int size, int list_box_id);
BOOL DlgDirSelectComboBox(HWND dialog, LPSTR buffer, int combo_box_id);
BOOL DlgDirSelectComboBoxEx(HWND dialog, LPSTR buffer, int size, int combo_box_id);

// --- Message boxes ---------------------------------------------------------
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
constexpr UINT MB_TYPEMASK = 0x000F;
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONASTERISK = 0x0040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_ICONMASK = 0x00F0;
constexpr UINT MB_DEFBUTTON1 = 0x0000;
constexpr UINT MB_DEFBUTTON2 = 0x0100;
constexpr UINT MB_DEFBUTTON3 = 0x0200;
constexpr UINT MB_DEFMASK = 0x0F00;
constexpr UINT MB_APPLMODAL = 0x0000;
constexpr UINT MB_SYSTEMMODAL = 0x1000;
constexpr UINT MB_TASKMODAL = 0x2000;
constexpr UINT MB_MODEMASK = 0x3000;
constexpr UINT MB_NOFOCUS = 0x8000;
constexpr UINT MB_MISCMASK = 0xC000;

// The button pressed (IDOK ... IDNO); 0 when the box cannot be shown. A
// null caption gives "Error".
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
// 0xFFFF, or one of the MB_ICON values. Heard through the platform's beep record.
void MessageBeep(UINT type);

// --- Help ------------------------------------------------------------------
constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_QUIT = 0x0002;
constexpr UINT HELP_INDEX = 0x0003;
constexpr UINT HELP_CONTENTS = 0x0003;
constexpr UINT HELP_HELPONHELP = 0x0004;
constexpr UINT HELP_SETINDEX = 0x0005;
constexpr UINT HELP_SETCONTENTS = 0x0005;
constexpr UINT HELP_CONTEXTPOPUP = 0x0008;
constexpr UINT HELP_FORCEFILE = 0x0009;
constexpr UINT HELP_KEY = 0x0101;
constexpr UINT HELP_COMMAND = 0x0102;
constexpr UINT HELP_PARTIALKEY = 0x0105;

// `data` is the context number, or the keyword (a pointer) for HELP_KEY,
// HELP_PARTIALKEY and HELP_COMMAND; pointer-sized so that a pointer fits.
BOOL WinHelp(HWND window, LPCSTR help_file, UINT command, LPARAM data);
