// Resource IDs of the project options pages, the edit options dialog and
// the bitmap conversion tool; their controls carry the IDs the code binds
// by number.
#pragma once

#define IDD_PRJ_GENERAL 193
#define IDD_PRJ_INHERIT 146
#define IDD_EDIT_OPTION 194
#define IDD_BMP_CONVERT 188
