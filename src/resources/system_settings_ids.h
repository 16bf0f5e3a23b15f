// Resource IDs of the system settings window's ten pages and the option
// description dialog; their controls carry the IDs the pages bind by number.
#pragma once

#define IDD_SYS_GENERAL 248
#define IDD_SYS_MODES 277
#define IDD_SYS_STOCK_SOUND 249
#define IDD_SYS_STATUS_MENU 250
#define IDD_SYS_TERMS 251
#define IDD_SYS_INI 272
#define IDD_SYS_COMPAT7 278
#define IDD_SYS_COMPAT8 282
#define IDD_SYS_COMPAT9 284
#define IDD_SYS_COMPAT10 286
#define IDD_OPTION_HELP 287
