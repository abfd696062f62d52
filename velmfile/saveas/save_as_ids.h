// The Save As dialog's template and its own controls, shared by the
// resource script and the code. It carries the File Manager's controls
// too (dialog/dialog_ids.h), some of them hidden.
#pragma once

#define IDD_SAVE_AS 2000

#define IDC_TITLE 1644
#define IDC_SUBJECT 1645
#define IDC_AUTHOR 1646
#define IDC_KEYWORDS 1647
#define IDC_COMMENTS 1648
#define IDC_SHOW_ALL_TYPES 1650
#define IDC_ABOUT 1653

// The About box.
#define IDI_VELMFILE 1
