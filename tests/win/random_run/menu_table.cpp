#include "menu_table.h"

#include <windows.h>

#include <algorithm>
#include <map>

#include "resource.h"
#include "stage_editor/engine/view_rules.h"
#include "support/win32/win_test.h"
#include "world_map_ids.h"

namespace {

struct cMenuSource {
    int nResource;
    std::vector<u16> opening;  // the commands that open a window
};

// The keys of a path: Alt selects the menu bar, Right moves along it, Down
// opens a menu on its first item and moves down it (over the separators),
// Right opens a submenu, Return chooses.
std::string PathKeys(const std::vector<int>& path)
{
    std::string str = "Alt";
    for (int i = 0; i < path[0]; ++i) str += ",Right";
    str += ",Down";
    for (size_t nLevel = 1; nLevel < path.size(); ++nLevel) {
        if (nLevel > 1) str += ",Right";
        for (int i = 0; i < path[nLevel]; ++i) str += ",Down";
    }
    return str + ",Return";
}

void Walk(HMENU hMenu, std::vector<int>& path, const std::string& strPrefix, const cMenuSource& source,
          std::vector<cMenuCommand>& commands)
{
    const int nCount = GetMenuItemCount(hMenu);
    int nPlace = 0;
    for (int i = 0; i < nCount; ++i) {
        char szText[256] = "";
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
        info.dwTypeData = szText;
        info.cch = sizeof szText;
        if (!GetMenuItemInfoA(hMenu, static_cast<UINT>(i), TRUE, &info)) continue;
        if (info.fType & MFT_SEPARATOR) continue;
        path.push_back(nPlace++);
        const std::string strText = strPrefix.empty() ? szText : strPrefix + " > " + szText;
        if (info.hSubMenu) {
            Walk(info.hSubMenu, path, strText, source, commands);
        } else {
            cMenuCommand c;
            c.wId = static_cast<u16>(info.wID);
            c.strText = strText;
            c.strKeys = PathKeys(path);
            if (std::find(source.opening.begin(), source.opening.end(), c.wId) != source.opening.end()) c.nWeight = 3;
            commands.push_back(c);
        }
        path.pop_back();
    }
}

std::vector<cMenuCommand> Load(const cMenuSource& source)
{
    std::vector<cMenuCommand> commands;
    static HMODULE s_hExe = LoadLibraryExA(HostPath(TARVENOL_EXE).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    HMENU hMenu = s_hExe ? LoadMenuA(s_hExe, MAKEINTRESOURCEA(source.nResource)) : nullptr;
    if (!hMenu) return commands;
    std::vector<int> path;
    Walk(hMenu, path, "", source, commands);
    DestroyMenu(hMenu);
    return commands;
}

bool StartsWith(const std::string& str, const char* lpPrefix) { return str.compare(0, strlen(lpPrefix), lpPrefix) == 0; }

}  // namespace

const std::vector<cMenuCommand>* MenuCommands(const std::string& strTitle)
{
    static const std::vector<cMenuCommand> s_Stage =
        Load({IDR_MENU_STAGE,
              {kCmdNewStage, kCmdOpenStage, kCmdSaveAs, kCmdStageSettings, kCmdLoadPalette, kCmdSavePalette,
               kCmdStageOptions, kCmdDatabase, kCmdWorldMap, kCmdSystem, kCmdProjectOptions, kCmdBitmapTool}});
    static const std::vector<cMenuCommand> s_Palette = Load({IDR_MENU_PALETTE, {40088, 40089}});
    static const std::vector<cMenuCommand> s_WorldMap =
        Load({IDR_MENU_WORLD_MAP, {IDM_WORLD_LAYER_EVENT, IDM_WORLD_SETTINGS}});
    if (StartsWith(strTitle, "Tarvenol")) return &s_Stage;
    if (StartsWith(strTitle, "[コモン]") || StartsWith(strTitle, "[ステージ]")) return &s_Palette;
    if (strTitle == "ワールドマップ") return &s_WorldMap;
    return nullptr;
}
