// Resource ids of the resource test library.
#define IDS_HELLO 1
#define IDS_LONG 2
#define IDS_FILTER 1000
#define IDD_OPTIONS 101
#define IDM_MAIN 2
#define IDC_NAME 1014
