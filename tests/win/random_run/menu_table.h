#pragma once
// The menus of the editor's windows, read from the menu resources of
// Tarvenol.exe itself (the menus of another process can't be read under
// Wine), each command with the keys that reach it from the keyboard.
#include <string>
#include <vector>

#include "app/types.h"

struct cMenuCommand {
    u16 wId = 0;
    std::string strText;  // "ファイル(&F) > ステージを開く(&O)"
    std::string strKeys;  // "Alt,Right,Down,Down,Return"
    // The mnemonic letters of its menu and of the items down to it ("F,O"),
    // which Alt with the first reaches it by; empty when one of them has
    // none or shares it with another item of its menu.
    std::string strLetters;
    u32 nWeight = 1;      // commands that open a window count three times
};

// The commands of the menu of the window with this title; null for a
// window without a menu.
const std::vector<cMenuCommand>* MenuCommands(const std::string& strTitle);
