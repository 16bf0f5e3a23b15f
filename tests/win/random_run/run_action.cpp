/*
 * Writes one action as a tab-separated log line and reads it back, and converts text between code
 * page 932 and UTF-8 or wide strings. ActionLine writes the step, the kind's name, the class, the
 * title, the index, a space-separated list of name=value fields, and the text last.
 * ParseActionLine splits the line on tabs, joins any extra columns back into the text, reads the
 * fields by name, and checks that the keys parse. Keys are written as chords joined by ',' with
 * the keys of a chord joined by '+'. KeyName and KeyFromName map keys both ways through one table.
 */
#include "run_action.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

// The index into this array is the value of eAct: ActionLine casts eKind to an index, and
// ParseActionLine casts the index it finds back to eAct.
const char* const kKindNames[] = {"click", "view",  "menu",  "keys",   "text",   "close",
                                  "answer", "file", "popup", "unwind", "restart"};

struct cKeyName {
    WORD vk;
    const char* lpName;
};
// Both directions search this table first, so VK_MENU is written and read as "Alt".
const cKeyName kKeyNames[] = {
    {VK_RETURN, "Return"}, {VK_ESCAPE, "Escape"}, {VK_TAB, "Tab"},   {VK_DELETE, "Delete"}, {VK_SPACE, "Space"},
    {VK_LEFT, "Left"},     {VK_RIGHT, "Right"},   {VK_UP, "Up"},     {VK_DOWN, "Down"},     {VK_HOME, "Home"},
    {VK_END, "End"},       {VK_BACK, "Back"},     {VK_MENU, "Alt"},  {VK_SHIFT, "Shift"},   {VK_CONTROL, "Ctrl"},
    {VK_F2, "F2"},         {VK_F3, "F3"},         {VK_F4, "F4"},     {VK_F5, "F5"},         {VK_F7, "F7"},
    {VK_PRIOR, "PageUp"},  {VK_NEXT, "PageDown"},
};

std::string KeyName(WORD vk)
{
    for (const cKeyName& k : kKeyNames)
        if (k.vk == vk) return k.lpName;
    // Digits and capital letters are their own virtual-key codes, so they are written as the
    // character itself; any other code is written in hex, as 10 gives "0x0A".
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) return std::string(1, static_cast<char>(vk));
    char buf[16];
    snprintf(buf, sizeof buf, "0x%02X", vk);
    return buf;
}

bool KeyFromName(const std::string& strName, WORD& vk)
{
    for (const cKeyName& k : kKeyNames)
        if (strName == k.lpName) {
            vk = k.vk;
            return true;
        }
    if (strName.size() == 1 && ((strName[0] >= '0' && strName[0] <= '9') || (strName[0] >= 'A' && strName[0] <= 'Z'))) {
        vk = static_cast<WORD>(strName[0]);
        return true;
    }
    // The hex must parse to a nonzero WORD: "0xZZ" gives 0 and is refused, and so is "0x10000",
    // which wraps to 0.
    if (strName.size() > 2 && strName.compare(0, 2, "0x") == 0) {
        vk = static_cast<WORD>(strtoul(strName.c_str() + 2, nullptr, 16));
        return vk != 0;
    }
    return false;
}

// Empty parts are kept, so "a,,b" gives three parts and "" gives one empty part; in ParseKeys an
// empty key name then fails.
std::vector<std::string> Split(const std::string& str, char cSep)
{
    std::vector<std::string> parts;
    size_t nFrom = 0;
    for (;;) {
        const size_t n = str.find(cSep, nFrom);
        parts.push_back(str.substr(nFrom, n == std::string::npos ? std::string::npos : n - nFrom));
        if (n == std::string::npos) return parts;
        nFrom = n + 1;
    }
}

std::string Convert(const std::string& str, UINT nFrom, UINT nTo)
{
    // An empty string is returned at once. Otherwise each conversion runs twice, once to measure
    // the length and once to fill.
    if (str.empty()) return str;
    const int nWide = MultiByteToWideChar(nFrom, 0, str.data(), static_cast<int>(str.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(nWide), L'\0');
    MultiByteToWideChar(nFrom, 0, str.data(), static_cast<int>(str.size()), &wide[0], nWide);
    const int nOut = WideCharToMultiByte(nTo, 0, wide.data(), nWide, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(nOut), '\0');
    WideCharToMultiByte(nTo, 0, wide.data(), nWide, &out[0], nOut, nullptr, nullptr);
    return out;
}

}  // namespace

std::string Utf8FromCp932(const std::string& str) { return Convert(str, 932, CP_UTF8); }
std::string Cp932FromUtf8(const std::string& str) { return Convert(str, CP_UTF8, 932); }

std::wstring WideFromCp932(const std::string& str)
{
    if (str.empty()) return std::wstring();
    const int nWide = MultiByteToWideChar(932, 0, str.data(), static_cast<int>(str.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(nWide), L'\0');
    MultiByteToWideChar(932, 0, str.data(), static_cast<int>(str.size()), &wide[0], nWide);
    return wide;
}

bool ParseKeys(const std::string& strKeys, std::vector<tChord>& chords)
{
    chords.clear();
    // Empty keys mean no chords and still count as valid. A name that is not known, such as
    // "Ctrl+Nope", fails the whole parse.
    if (strKeys.empty()) return true;
    for (const std::string& strChord : Split(strKeys, ',')) {
        tChord chord;
        for (const std::string& strKey : Split(strChord, '+')) {
            WORD vk = 0;
            if (!KeyFromName(strKey, vk)) return false;
            chord.push_back(vk);
        }
        chords.push_back(chord);
    }
    return true;
}

std::string KeysText(const std::vector<tChord>& chords)
{
    std::string str;
    for (const tChord& chord : chords) {
        if (!str.empty()) str += ',';
        for (size_t i = 0; i < chord.size(); ++i) str += (i ? "+" : "") + KeyName(chord[i]);
    }
    return str;
}

std::string ActionLine(size_t nStep, const cAction& a)
{
    std::ostringstream fields;
    // The stream's position decides the separator: every field but the first gets a space before
    // it.
    auto field = [&](const std::string& str) { fields << (fields.tellp() > 0 ? " " : "") << str; };
    // A negative nControl means no control and is not written. A control index of 0 is left out;
    // index 2 gives "ctl=1006#2".
    if (a.nControl >= 0) field("ctl=" + std::to_string(a.nControl) + (a.nControlIndex ? "#" + std::to_string(a.nControlIndex) : ""));
    // A point is written only for the kinds that click at one. A drag adds its end point with
    // "to=".
    if (a.eKind == eAct::kClick || a.eKind == eAct::kView || a.eKind == eAct::kPopup || a.eKind == eAct::kAnswer)
        field("at=" + std::to_string(a.nX) + "," + std::to_string(a.nY));
    if (a.IsDrag()) field("to=" + std::to_string(a.nX2) + "," + std::to_string(a.nY2));
    if (a.bRight) field("button=right");
    // The result is "shift", "ctrl" or "shift+ctrl". The reader looks for each word as a
    // substring.
    if (a.nMods) field(std::string("mods=") + ((a.nMods & kModShift) ? "shift" : "") +
                       ((a.nMods & kModShift) && (a.nMods & kModCtrl) ? "+" : "") + ((a.nMods & kModCtrl) ? "ctrl" : ""));
    // When this field is absent, the reader keeps nClicks as a fresh cAction has it.
    if (a.nClicks != 1) field("clicks=" + std::to_string(a.nClicks));
    if (!a.strKeys.empty()) field("keys=" + a.strKeys);
    if (a.bInProject) field("project=1");
    std::ostringstream line;
    // The title and the text go out as UTF-8, so the log is UTF-8 throughout. The text comes last
    // because it may hold tabs.
    line << nStep << '\t' << kKindNames[static_cast<size_t>(a.eKind)] << '\t' << a.strClass << '\t'
         << Utf8FromCp932(a.strTitle) << '\t' << a.nIndex << '\t' << fields.str() << '\t' << Utf8FromCp932(a.strText);
    return line.str();
}

bool ParseActionLine(const std::string& strLine, size_t& nStep, cAction& a)
{
    // Notes begin with '#'; they and empty lines are not actions.
    if (strLine.empty() || strLine[0] == '#') return false;
    std::string str = strLine;
    while (!str.empty() && (str.back() == '\r' || str.back() == '\n')) str.pop_back();
    const std::vector<std::string> cols = Split(str, '\t');
    // Fewer than seven columns is no action. Extra columns belong to the text.
    if (cols.size() < 7) return false;
    a = cAction();
    // A step that is not a number reads as 0.
    nStep = strtoul(cols[0].c_str(), nullptr, 10);
    size_t nKind = 0;
    while (nKind < std::size(kKindNames) && cols[1] != kKindNames[nKind]) ++nKind;
    if (nKind == std::size(kKindNames)) return false;
    a.eKind = static_cast<eAct>(nKind);
    a.strClass = cols[2];
    a.strTitle = Cp932FromUtf8(cols[3]);
    a.nIndex = atoi(cols[4].c_str());
    // The text is the last column and may itself hold tabs.
    std::string strText = cols[6];
    for (size_t i = 7; i < cols.size(); ++i) strText += "\t" + cols[i];
    a.strText = Cp932FromUtf8(strText);
    // A field without '=' is skipped and an unknown name is ignored. A malformed point fails the
    // line.
    for (const std::string& strField : Split(cols[5], ' ')) {
        const size_t nEq = strField.find('=');
        if (nEq == std::string::npos) continue;
        const std::string strName = strField.substr(0, nEq), strValue = strField.substr(nEq + 1);
        if (strName == "ctl") {
            a.nControl = atoi(strValue.c_str());
            const size_t nHash = strValue.find('#');
            if (nHash != std::string::npos) a.nControlIndex = atoi(strValue.c_str() + nHash + 1);
        } else if (strName == "at" || strName == "to") {
            int x = 0, y = 0;
            if (sscanf(strValue.c_str(), "%d,%d", &x, &y) != 2) return false;
            (strName == "at" ? a.nX : a.nX2) = x;
            (strName == "at" ? a.nY : a.nY2) = y;
        } else if (strName == "button") {
            a.bRight = strValue == "right";
        } else if (strName == "mods") {
            if (strValue.find("shift") != std::string::npos) a.nMods |= kModShift;
            if (strValue.find("ctrl") != std::string::npos) a.nMods |= kModCtrl;
        } else if (strName == "clicks") {
            a.nClicks = atoi(strValue.c_str());
        } else if (strName == "keys") {
            a.strKeys = strValue;
        } else if (strName == "project") {
            a.bInProject = strValue == "1";
        }
    }
    // The keys are only checked here and the chords are dropped, so a line with a bad key name is
    // refused as a whole.
    std::vector<tChord> chords;
    return ParseKeys(a.strKeys, chords);
}
