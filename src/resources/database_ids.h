// Resource IDs of the database window's pages and of its two element
// dialogs; their controls carry the IDs the pages bind by number.
#pragma once

#define IDD_DB_CHARA_BMP 141
#define IDD_DB_SOUND 199
#define IDD_DB_EFFECT 211
#define IDD_DB_BGM 220
#define IDD_DB_SWORD_TYPE 222
#define IDD_DB_SWORD_POS 223
#define IDD_DB_EFFECT_FRAME 236
#define IDD_DB_PICTURE 237
// The page of a table whose own page is still to come: its records' names.
#define IDD_DB_NAME_PAGE 9100

// Controls every page has.
#define IDC_DB_PICTURE 1006
#define IDC_DB_NAME 1002
#define IDC_DB_NEW 1066
#define IDC_DB_CLEAR 1056
#define IDC_DB_COUNT 11071

// The record lists.
#define IDC_DB_LIST_CHARA_BMP 1054
#define IDC_DB_LIST_SWORD_TYPE 1207
#define IDC_DB_LIST_EFFECT 1158
#define IDC_DB_LIST_PICTURE 1232
#define IDC_DB_LIST_SOUND 1057
#define IDC_DB_LIST_BGM 1198
#define IDC_DB_LIST_NAMES 9101

// The file pages.
#define IDC_DB_SAME_AS_FILE 14390
#define IDC_DB_FILE 1003
#define IDC_DB_BROWSE 1055
#define IDC_DB_PLAY 1309
#define IDC_DB_GIANT 14391
#define IDC_DB_GIANT_SIZE 1266
#define IDC_DB_WAVE_NOTE 1455
#define IDC_DB_VOLUME 1491
#define IDC_DB_VOLUME_EDIT 1490

// The effect page and its frame dialog.
#define IDC_DB_WIDTH 11210
#define IDC_DB_WIDTH_SPIN 11212
#define IDC_DB_HEIGHT 11211
#define IDC_DB_HEIGHT_SPIN 11166
#define IDC_DB_ENLARGE 1225
#define IDC_DB_FRAME_INSERT 1227
#define IDC_DB_FRAME_EDIT 1228
#define IDC_DB_FRAME_DELETE 1229
#define IDC_DB_FRAMES 1206
#define IDC_DB_FRAME_NO 1202
#define IDC_DB_FRAME_NO_SPIN 1203
#define IDC_DB_FRAME_TIME 1204
#define IDC_DB_FRAME_TIME_SPIN 1205

// The sword type page and its position dialog.
#define IDC_DB_BMP_LEFT 1208
#define IDC_DB_BROWSE_LEFT 1209
#define IDC_DB_BMP_RIGHT 1210
#define IDC_DB_BROWSE_RIGHT 1211
#define IDC_DB_POS_EDIT 1212
#define IDC_DB_POS_DELETE 1213
#define IDC_DB_POS_INSERT 1214
#define IDC_DB_POSITIONS 1215
#define IDC_DB_POS_X 1040
#define IDC_DB_POS_X_SPIN 1045
#define IDC_DB_POS_Y 1048
#define IDC_DB_POS_Y_SPIN 1049
#define IDC_DB_POS_MIRROR_X 1053
#define IDC_DB_POS_MIRROR_Y 1055
#define IDC_DB_POS_DIRECTION 1128
#define IDC_DB_POS_SRC_X 1216
#define IDC_DB_POS_SRC_X_SPIN 1217
#define IDC_DB_POS_SRC_Y 1218
#define IDC_DB_POS_SRC_Y_SPIN 1219
#define IDC_DB_POS_TIME 1113
#define IDC_DB_POS_TIME_SPIN 1114
