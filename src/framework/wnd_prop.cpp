/*
 * Keeps a copy in the process of every window property set through SetWndProp, so that GetWndProp
 * answers from a map under a mutex and asks the window with GetPropA only for keys it holds no
 * copy of. A failed set and every remove drop the copy, so later reads go to the window again.
 * Names compare without regard to case within each window.
 */
#include "framework/wnd_prop.h"

#include <string.h>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace {

// A window and a property name; looked up by the caller's name, unstored.
using tPropKey = std::pair<HWND, std::string>;
// Transparent, so find can take a pair of HWND and const char* and a lookup builds no std::string.
struct cPropLess {
    using is_transparent = void;
    static bool Less(HWND a, const char* lpA, HWND b, const char* lpB)
    {
        // Orders by window first and then by name ignoring case, so "Dlg" and "DLG" on one window
        // are one key.
        return a != b ? a < b : _stricmp(lpA, lpB) < 0;
    }
    bool operator()(const tPropKey& a, const tPropKey& b) const { return Less(a.first, a.second.c_str(), b.first, b.second.c_str()); }
    bool operator()(const tPropKey& a, const std::pair<HWND, const char*>& b) const
    {
        return Less(a.first, a.second.c_str(), b.first, b.second);
    }
    bool operator()(const std::pair<HWND, const char*>& a, const tPropKey& b) const
    {
        return Less(a.first, a.second, b.first, b.second.c_str());
    }
};

struct cPropCopies {
    std::mutex lock;
    std::map<tPropKey, void*, cPropLess> values;
};

// Function-local static, built on first use, so any call finds the map and mutex constructed.
cPropCopies& Copies()
{
    static cPropCopies s_Copies;
    return s_Copies;
}

// A key that isn't held is left alone; nothing happens.
void Forget(cPropCopies& copies, HWND hWnd, const char* lpName)
{
    const auto it = copies.values.find(std::make_pair(hWnd, lpName));
    if (it != copies.values.end()) copies.values.erase(it);
}

}  // namespace

BOOL SetWndProp(HWND hWnd, const char* lpName, void* lpValue)
{
    // The platform is set first; when SetPropA fails, any older copy is dropped so the read falls
    // back to the window.
    const BOOL bSet = SetPropA(hWnd, lpName, lpValue);
    cPropCopies& copies = Copies();
    std::lock_guard<std::mutex> guard(copies.lock);
    if (bSet) copies.values[tPropKey(hWnd, lpName)] = lpValue;
    else Forget(copies, hWnd, lpName);
    return bSet;
}

void* GetWndProp(HWND hWnd, const char* lpName)
{
    {
        cPropCopies& copies = Copies();
        std::lock_guard<std::mutex> guard(copies.lock);
        const auto it = copies.values.find(std::make_pair(hWnd, lpName));
        // The scope releases the lock before GetPropA, so the round trip never holds the mutex.
        if (it != copies.values.end()) return it->second;
    }
    return GetPropA(hWnd, lpName);
}

void RemoveWndProp(HWND hWnd, const char* lpName)
{
    // The copy is forgotten whether or not the window had the property.
    RemovePropA(hWnd, lpName);
    cPropCopies& copies = Copies();
    std::lock_guard<std::mutex> guard(copies.lock);
    Forget(copies, hWnd, lpName);
}
