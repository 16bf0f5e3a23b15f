// The styles and rows that the database window's page templates share.
#pragma once

#define DB_PAGE_STYLE DS_SETFONT | WS_CHILD | WS_DISABLED | WS_CAPTION
#define DB_LIST_STYLE LBS_NOTIFY | LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP
#define DB_SPIN_STYLE UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS
#define DB_NUMBER_STYLE ES_NUMBER | ES_RIGHT | ES_AUTOHSCROLL | WS_TABSTOP

// The record list with "新規", "クリア" and "データ数", as every page has them:
// wide enough for row 9999 with a name of 12 double-byte characters.
#define DB_RECORD_LIST(id) \
    CONTROL "", IDC_DB_PICTURE, "Static", SS_BITMAP, 7, 7, 13, 14 \
    LISTBOX id, 15, 15, 136, 200, DB_LIST_STYLE \
    PUSHBUTTON "新規", IDC_DB_NEW, 15, 220, 40, 18 \
    PUSHBUTTON "クリア", IDC_DB_CLEAR, 60, 220, 40, 18 \
    PUSHBUTTON "データ数", IDC_DB_COUNT, 105, 220, 46, 18

// Name, "ファイル名と同じ", path and "参照", as every file page has them.
#define DB_FILE_ROWS \
    LTEXT "名称", -1, 163, 20, 22, 9 \
    EDITTEXT IDC_DB_NAME, 188, 17, 104, 14, ES_AUTOHSCROLL \
    AUTOCHECKBOX "ファイル名と同じ", IDC_DB_SAME_AS_FILE, 297, 19, 76, 12 \
    LTEXT "パス", -1, 163, 41, 22, 9 \
    EDITTEXT IDC_DB_FILE, 188, 38, 97, 14, ES_AUTOHSCROLL \
    PUSHBUTTON "参照", IDC_DB_BROWSE, 290, 38, 30, 14
