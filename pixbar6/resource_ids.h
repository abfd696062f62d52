// Numbers of the add-in's resources and of its dialogs' controls, shared by
// the resource script and the code.
#pragma once

// Icons, cursors and bitmaps that go by number.
#define IDI_PIXBAR 1
#define IDB_CAPTURE_BRUSH 60

// The notice "WARNING".
#define kWarningYes 1
#define kWarningNo 2
#define kWarningDisable 128

// The editor dialog "PIXBAR6".
#define IDC_TOOLBAR_LIST 100
#define IDC_TOOLBAR_ARRAY 101
#define IDC_FILE_NAME 102
#define IDC_FILE_ARRAY 103
#define IDC_LOAD 104
#define IDC_SAVE 105
#define IDC_SAVE_AS 106
#define IDC_CAPTURE_TOOLBAR 107
#define IDC_EDITOR 108
#define IDC_PALETTE 109
#define IDC_TOOLS 110
#define IDC_PREVIEW 111
#define IDC_ACCEPT 112
#define IDC_COMMAND 113
#define IDC_FILE_LABEL 114
#define IDC_CAPTURE_FILE 115
#define IDC_TOOLBAR_LABEL 116
#define IDC_LOAD_SETTING 117
#define IDC_STATUS 118
#define IDC_HELP 119
#define IDC_ABOUT 120
#define IDC_CLEAR 121
#define IDC_ADD_BUTTON 122
#define IDC_REVERT 123
#define IDC_UPDATE_WORD 124
#define IDC_BUTTON_STATUS 125
#define IDC_NEW 129
#define IDC_INSERT 130
#define IDC_DELETE 131
#define IDC_ADD_TO_TOOLBAR 132
#define IDC_FLIP_VERTICAL 200
#define IDC_FLIP_HORIZONTAL 201
#define IDC_ROTATE_CLOCKWISE 202
#define IDC_ROTATE_COUNTERCLOCKWISE 203
#define IDC_SHIFT_LEFT 204
#define IDC_SHIFT_RIGHT 205
#define IDC_SHIFT_UP 206
#define IDC_SHIFT_DOWN 207
#define IDC_UNDO 208

// The macro assignment dialog "NEWMACRO".
#define IDC_MACRO_NAMES 113
#define IDC_MACRO_TYPES 133

// Strings: the file dialogs' filters, the status line (2000 and up by
// control, and the buttons' own numbers), the command types (8001 to
// 8006) and the add-in's messages.
#define IDS_FILTERS 1000
#define IDS_TOOLBAR_STATUS 2000
#define IDS_FILE_STATUS 3000
#define IDS_EDITOR_STATUS 4000
#define IDS_PREVIEW_STATUS 5000
#define IDS_PALETTE_STATUS 6000
#define IDS_TOOLS_STATUS 7000
#define IDS_FIRST_TYPE 8001
#define IDS_CANNOT_SAVE 9001
#define IDS_CANNOT_READ 9002
#define IDS_UPDATE_QUESTION 9010
#define IDS_SAVE_FILE_QUESTION 9011
#define IDS_SAVE_NEW_QUESTION 9012
#define IDS_SMALL_FILE 9013
#define IDS_LARGE_FILE 9014
#define IDS_TOOLBAR_FULL 9015
#define IDS_LAST_BUTTON 9016
#define IDS_CAPTURE_STATUS 9017
#define IDS_UNTITLED 9018
#define IDS_UNDEFINED 9019
#define IDS_TOOLBAR_GONE 9020
