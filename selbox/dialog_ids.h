// Control ids of the templates "ChooseDir", "ChooseFile" and "CopyMoveFile".
#pragma once

#define IDC_PATH 100
#define IDC_DIRECTORIES 102
#define IDC_ACTION 104
#define IDC_HELP 106
#define IDC_CANCEL 108
#define IDC_DRIVES 110
#define IDC_FILES 112
#define IDC_GROUP 114
#define IDC_SOURCE_NAME 116
#define IDC_TARGET_DRIVES 118
#define IDC_TARGET_DIRECTORIES 120
#define IDC_TARGET_PATH 122
#define IDC_FIRST_LINE 124
#define IDC_SECOND_LINE 126
