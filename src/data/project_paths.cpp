/*
 * Holds the project's fixed tables: paths relative to the project folder indexed by ePath, file
 * extensions, color names, and two nullptr-ended folder lists that CreateFolders walks to make the
 * editor's or the project's folders. Callers read these arrays directly, and nothing here changes
 * them at run time.
 */
#include "data/project_paths.h"

#include "app/file_system.h"

// Indexed by ePath values, so each entry must stay at its enumerator's position, and inserting one
// shifts every later lookup. Folders end in a backslash so a file name can be appended. The
// Default.stg4_*** entries are what FindNumberedFile searches for numbered stages, not files
// opened as they stand.
const char* const g_strPath[kPathCount] = {
    "data\\",
    "default\\",
    "data\\stg4\\",
    "data\\stg4\\old_ver\\",
    "data\\work\\",
    "data_backup\\",
    "e_data\\",
    "e_data\\SheetSize.dat",
    "e_data\\EditConfig.dat",
    "e_data_backup\\",
    "data\\PrjOption.dat",
    "default\\PrjOption.dat",
    "data\\CommonPalette.cplt4",
    "default\\CommonPalette.cplt4",
    "data\\GValInfo.dat",
    "default\\GValInfo.dat",
    "data\\stg4\\Default.stg4_***",
    "default\\stg4\\Default.stg4_***",
    "data\\WorldMap.dat",
    "default\\WorldMap.dat",
    "data\\database\\AnimeSet.dat",
    "default\\database\\AnimeSet.dat",
    "data\\database\\Anime.dat",
    "default\\database\\Anime.dat",
    "data\\database\\Bmp_CharaExc.dat",
    "default\\database\\Bmp_CharaExc.dat",
    "data\\database\\SwordType.dat",
    "default\\database\\SwordType.dat",
    "data\\database\\Effect.dat",
    "default\\database\\Effect.dat",
    "data\\database\\CharaEffect.dat",
    "default\\database\\CharaEffect.dat",
    "data\\database\\ScrEffect.dat",
    "default\\database\\ScrEffect.dat",
    "data\\database\\Picture.dat",
    "default\\database\\Picture.dat",
    "data\\database\\Sound.dat",
    "default\\database\\Sound.dat",
    "data\\database\\Bgm.dat",
    "default\\database\\Bgm.dat",
    "data\\System.dat",
    "default\\System.dat",
    "data\\stg4\\c",
    "user_data\\story\\",
    "user_data\\challenge\\",
    "user_data\\free\\",
    "user_data\\rpl4\\",
    "user_data\\story\\Story",
    "user_data\\challenge\\Challenge.dat",
    "user_data\\Free.dat",
    "user_data\\Replay.dat",
    "user_data\\Option.dat",
    "user_data\\",
    "user_data\\KeyConfig.dat",
    "user_data\\Boot.dat",
    "user_data\\Window.dat",
};

const char* const g_strExt[kExtCount] = {"cplt4", "stg4", "plt4", "rpl4", "rkg"};

const char* const g_strColorName[] = {"なし", "白", "黒", "赤", "緑", "青", "黄", "赤紫", "青紫", "4色", ""};

const char* const g_lpEditorFolders[] = {"e_data", "e_bmp", nullptr};

// Ended by nullptr, which CreateFolders stops at; each folder here comes after the folder that
// holds it.
const char* const g_lpProjectFolders[] = {
    "user_data",
    "user_data\\story",
    "user_data\\challenge",
    "user_data\\free",
    "user_data\\rpl4",
    "data",
    "data\\database",
    "data\\stg4",
    "data\\stg4\\old_ver",
    "data\\work",
    "data\\plt4",
    "bmp",
    "bmp\\back",
    "bmp\\chara_sp",
    "bmp\\effect",
    "bmp\\picture",
    "bmp\\sword",
    "bmp\\convert",
    "bmp\\plt",
    "bmp\\hbt",
    "wave",
    "bgm",
    nullptr,
};

void CreateFolders(const char* const* lpFolders)
{
    // MakeFolder's result is not checked, so a folder that exists already or can't be made lets
    // the loop go on to the next one.
    for (; *lpFolders; ++lpFolders) FileSystem().MakeFolder(*lpFolders);
}
