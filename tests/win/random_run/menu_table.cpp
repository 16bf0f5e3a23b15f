/*
 * Lists the menu commands of the editor windows that have a menu bar. It loads their menu
 * resources from the editor's executable as data and walks each menu tree. Each leaf gets its path
 * text, the keys that reach it from the bar, its chain of mnemonic letters when every level's
 * letter is unique, and weight 3 when its ID opens a window. MenuCommands picks the list by window
 * title and builds each list once.
 */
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
    // For the path {2,0,3} this gives "Alt,Right,Right,Down,Right,Down,Down,Down,Return". The path
    // must not be empty.
    for (int i = 0; i < path[0]; ++i) str += ",Right";
    str += ",Down";
    for (size_t nLevel = 1; nLevel < path.size(); ++nLevel) {
        if (nLevel > 1) str += ",Right";
        for (int i = 0; i < path[nLevel]; ++i) str += ",Down";
    }
    return str + ",Return";
}

// The item's mnemonic as the key that chooses it ('F' for "ファイル(&F)"); 0
// for none, or for one the key names of the log can't name.
char Mnemonic(const char* lpText)
{
    for (const char* p = lpText; *p; ++p) {
        // The trail byte of a code page 932 character is skipped, so that a trail byte equal to
        // '&' is not read as a marker.
        if (IsDBCSLeadByteEx(932, static_cast<BYTE>(*p)) && p[1]) {
            ++p;
            continue;
        }
        if (*p != '&' || !p[1]) continue;
        // "&&" is a literal ampersand, not a mnemonic.
        if (p[1] == '&') {
            ++p;
            continue;
        }
        const char c = static_cast<char>(toupper(static_cast<unsigned char>(p[1])));
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : 0;
    }
    return 0;
}

std::string ItemText(HMENU hMenu, int i)
{
    char szText[256] = "";
    GetMenuStringA(hMenu, static_cast<UINT>(i), szText, sizeof szText, MF_BYPOSITION);
    return szText;
}

void Walk(HMENU hMenu, std::vector<int>& path, const std::string& strPrefix, const std::string& strLetters,
          const cMenuSource& source, std::vector<cMenuCommand>& commands)
{
    const int nCount = GetMenuItemCount(hMenu);
    std::map<char, int> letterCount;
    // Letters are counted over this menu level only. Items without a usable mnemonic all count
    // under 0.
    for (int i = 0; i < nCount; ++i) ++letterCount[Mnemonic(ItemText(hMenu, i).c_str())];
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
        // nPlace counts only non-separator items, matching the Down presses that PathKeys writes.
        path.push_back(nPlace++);
        const std::string strText = strPrefix.empty() ? szText : strPrefix + " > " + szText;
        // A letter shared in a menu only moves between its items.
        const char cLetter = Mnemonic(szText);
        std::string strMine;
        // A letter is kept only if it is unique at this level and every level above also had one.
        // For example, "F" then "O" gives "F,O", but an item under a parent without a letter gets
        // none.
        if (cLetter && letterCount[cLetter] == 1 && (path.size() == 1 || !strLetters.empty()))
            strMine = strLetters.empty() ? std::string(1, cLetter) : strLetters + "," + cLetter;
        if (info.hSubMenu) {
            Walk(info.hSubMenu, path, strText, strMine, source, commands);
        } else {
            cMenuCommand c;
            c.wId = static_cast<u16>(info.wID);
            c.strText = strText;
            c.strKeys = PathKeys(path);
            c.strLetters = strMine;
            // Commands that open a window get weight 3 in place of the default.
            if (std::find(source.opening.begin(), source.opening.end(), c.wId) != source.opening.end()) c.nWeight = 3;
            commands.push_back(c);
        }
        path.pop_back();
    }
}

std::vector<cMenuCommand> Load(const cMenuSource& source)
{
    std::vector<cMenuCommand> commands;
    // The executable is loaded once, as data, for all calls. If it or the menu fails to load, the
    // list is empty.
    static HMODULE s_hExe = LoadLibraryExA(HostPath(TARVENOL_EXE).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    HMENU hMenu = s_hExe ? LoadMenuA(s_hExe, MAKEINTRESOURCEA(source.nResource)) : nullptr;
    if (!hMenu) return commands;
    std::vector<int> path;
    Walk(hMenu, path, "", "", source, commands);
    DestroyMenu(hMenu);
    return commands;
}

}  // namespace

const std::vector<cMenuCommand>* MenuCommands(const std::string& strTitle)
{
    // Each list is built on the first call to MenuCommands and reused afterwards.
    static const std::vector<cMenuCommand> s_Stage =
        Load({IDR_MENU_STAGE,
              {kCmdNewStage, kCmdOpenStage, kCmdSaveAs, kCmdStageSettings, kCmdLoadPalette, kCmdSavePalette,
               kCmdStageOptions, kCmdDatabase, kCmdWorldMap, kCmdSystem, kCmdProjectOptions, kCmdBitmapTool}});
    static const std::vector<cMenuCommand> s_Palette = Load({IDR_MENU_PALETTE, {40088, 40089}});
    static const std::vector<cMenuCommand> s_WorldMap =
        Load({IDR_MENU_WORLD_MAP, {IDM_WORLD_LAYER_EVENT, IDM_WORLD_SETTINGS}});
    // The window title chooses the list. Any other title has no menu and gets null.
    if (HasPrefix(strTitle, "Tarvenol")) return &s_Stage;
    if (HasPrefix(strTitle, "[コモン]") || HasPrefix(strTitle, "[ステージ]")) return &s_Palette;
    if (strTitle == "ワールドマップ") return &s_WorldMap;
    return nullptr;
}
