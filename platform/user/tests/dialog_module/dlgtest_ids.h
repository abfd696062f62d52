// Ids of the dialog test library's templates and controls.
#define IDD_NUMBERED 200
#define IDC_NAME 101
#define IDC_SMALL 102
#define IDC_MEDIUM 103
#define IDC_LARGE 104
#define IDC_BOLD 105
#define IDC_APPLY 106
#define IDC_LIST 107
#define IDC_COMBO 108
#define IDC_SCROLL 109
#define IDC_PATH 110
#define IDC_LABEL 111
#define IDD_WITH_MENU 201
#define IDM_WITH_MENU 202
#define IDM_FIRST 40001
