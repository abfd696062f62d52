// Ids of the file dialog test library: the file dialogs' own control ids
// and the extra controls of the custom templates.
#define IDC_FILE_NAME 1152
#define IDC_FILE_LIST 1120
#define IDC_DIR_LIST 1121
#define IDC_DIR_TEXT 1088
#define IDC_DRIVES 1137
#define IDC_TYPES 1136
#define IDC_TYPE_LABEL 1089
#define IDC_NAME_LABEL 1090
#define IDC_DRIVE_LABEL 1091
#define IDC_HELP 1038
#define IDC_READ_ONLY 1040
#define IDC_EXTRA 3000
