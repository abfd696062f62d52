// Control ids of the stand-in's dialogs (shared by the resource script and the code).
#pragma once

#define IDC_SPELL_WORD 101
#define IDC_SPELL_CHANGE_TO 102
#define IDC_SPELL_SUGGESTIONS 103
#define IDC_SPELL_IGNORE 104
#define IDC_SPELL_CHANGE 105

#define IDC_THES_WORD 201
#define IDC_THES_MEANINGS 202
#define IDC_THES_SYNONYMS 203
#define IDC_THES_REPLACE 204

#define IDC_ADDIN_LIST 301
#define IDC_ADDIN_ADD 302
#define IDC_ADDIN_REMOVE 303

#define IDC_TOOLBAR_LIST 401
#define IDC_TOOLBAR_LARGE 402
