// Loading System.dat: the lists each version stored, and the steps that turn
// an older program's content into today's. A step keeps the behaviour an old
// project was made with (a new switch gets the old behaviour), and inserts
// the menu items, texts and "System.ini" keys that later versions added
// where those versions put them. The next save writes today's version, so
// each step runs at most once per project.
#include <algorithm>

#include "data/serial.h"
#include "data/system_data.h"

namespace {

// Resizes to n (new entries fill), then puts the value at k, moving the
// entries from k up by one; the last one falls off.
template <class T>
void InsertAt(std::vector<T>& vec, size_t n, size_t k, const T& value, const T& fill = T())
{
    // The list is sized to exactly n before the shift, so a short list grows with fill entries and
    // a long one is cut back. For example, {A,B,C} with n=4, k=1 and value X becomes {A,B,C,fill},
    // then {A,X,B,C}.
    vec.resize(n, fill);
    // Past the end there is no slot to take the value, so only the resize happens.
    if (k >= n) return;
    // Copying from the back keeps the overlapping ranges intact. Entry n-1 is overwritten by entry
    // n-2, so the old last entry is the one lost.
    std::move_backward(vec.begin() + k, vec.end() - 1, vec.end());
    vec[k] = value;
}

void InsertText(cSystem& s, size_t k, const char* lpText)
{
    // The game texts stay kGameTexts long. An insert pushes every later text up one slot and drops
    // the last text.
    InsertAt(s.m_vGameText, cSystem::kGameTexts, k, std::string(lpText));
}

void InsertItem(std::vector<cSysMenuItem>& menu, size_t n, size_t k, u32 bShown, const char* lpText)
{
    InsertAt(menu, n, k, cSysMenuItem(bShown, lpText));
}

// The record that moves up keeps a copy at k; only its key, kind and number
// change there.
void InsertSetting(cSystem& s, size_t k, const char* lpKey, u32 dwNumber)
{
    std::vector<cSysIniDefault>& list = s.m_vIniDefault;
    // The resize comes before list[k] is read, so slot k exists even when an older file stored
    // fewer records.
    list.resize(cSystem::kIniDefaults);
    cSysIniDefault setting = list[k];
    setting.SetNumber(lpKey, dwNumber);
    InsertAt(list, cSystem::kIniDefaults, k, setting);
}

void SetSettingInPlace(cSystem& s, size_t k, const char* lpKey, u32 dwNumber)
{
    // Nothing shifts here: only slot k gets the key and number, and the entries after it keep
    // their places.
    s.m_vIniDefault.resize(cSystem::kIniDefaults);
    s.m_vIniDefault[k].SetNumber(lpKey, dwNumber);
}

void InsertStockItem(cSystem& s, size_t k, u8 byValue)
{
    InsertAt(s.m_vStockTarget, cSystem::kStockItems, k, byValue);
}

// The screens' BGM entries of replay and options take the one of free mode.
template <class T>
void CopyFreeToLaterScreens(std::vector<T>& vec)
{
    // The resize comes first so that slots 3 to 5 exist before the copies.
    vec.resize(cSystem::kScreenBgms);
    vec[4] = vec[3];
    vec[5] = vec[3];
}

struct cMemberValue {
    int nMember;  // 0 ends the list
    u32 dwValue;
};

struct cUpgradeStep {
    u32 dwFrom;   // the step applies to files of versions dwFrom ..
    u32 dwBelow;  // .. dwBelow - 1
    // At most four members per step. Brace initialization leaves the unused entries zero, and
    // Upgrade stops at the first zero member.
    cMemberValue aSet[4];
    // This runs after aSet and gets the file's version, so a step can choose by it. For example,
    // the 637 step gives member 47 the value 1 for files up to 616 and 0 for files from 617.
    void (*pfnEdit)(cSystem& s, u32 dwVersion);
};

// In the order they run; each works on what the earlier ones left.
const cUpgradeStep kUpgradeSteps[] = {
    {0, 113, {{8, 0}}, nullptr},
    {0, 157, {{14, 0}}, nullptr},
    {0, 167, {{23, 1}, {24, 1}, {27, 1}, {28, 1}}, nullptr},
    {0, 168, {}, [](cSystem& s, u32) { InsertStockItem(s, 16, 1); }},
    {0, 169, {},
     [](cSystem& s, u32) {
         // Each insert at 12 pushes the earlier one up, so the three texts end at 12, 13 and 14 in
         // the reverse of their call order.
         InsertItem(s.m_vPauseMenu, cSystem::kPauseMenuItems, 1, 1, "オートセーブ");
         InsertText(s, 12, "保存先が不明です！一度は「セーブ」して下さい！");
         InsertText(s, 12, "オートセーブＯＦＦ");
         InsertText(s, 12, "オートセーブＯＮ");
     }},
    {0, 170, {{7, 0}}, nullptr},
    {0, 181, {},
     [](cSystem& s, u32) {
         // Each play mode's ranking item list is filled to kItems with zeros, then items 3 and 4
         // are cleared.
         for (size_t i = 0; i < s.m_vRanking.size() && i < cSystem::kPlayModes; ++i) {
             std::vector<u8>& vItem = s.m_vRanking[i].m_vItem;
             vItem.resize(cSysRanking::kItems, 0);
             vItem[3] = 0;
             vItem[4] = 0;
         }
         // The text at 8 goes in first, so the insert at 9 lands after it and pushes the old text
         // 8 to 10.
         InsertText(s, 8, "残りHP");
         InsertText(s, 9, "残りSP");
     }},
    {0, 184, {{10, 1}}, nullptr},
    {0, 185, {{1, 1}}, nullptr},
    {0, 187, {{33, 0}, {34, 0}, {35, 177}, {36, 0}}, nullptr},
    {0, 188, {{25, 1}, {29, 1}, {31, 1}}, nullptr},
    {0, 191, {{18, 0}, {19, 0}}, [](cSystem& s, u32) { s.m_vInfiniteLives = {0, 0, 0, 1}; }},
    {0, 192, {{32, 1}}, nullptr},
    {0, 193, {},
     [](cSystem& s, u32) {
         InsertText(s, 22, "リトライ");
         InsertText(s, 23, "マップへ戻る");
     }},
    {0, 201, {}, [](cSystem& s, u32) { InsertStockItem(s, 14, 0); }},
    {0, 202, {}, [](cSystem& s, u32) { s.m_vScreenBgmLoop.assign(cSystem::kScreenBgms, 1); }},
    {0, 205, {{6, 60}}, nullptr},
    {0, 210, {}, [](cSystem& s, u32) { InsertStockItem(s, 9, 0); }},
    {0, 214, {{37, 1}}, nullptr},
    {0, 224, {{26, 0}, {30, 0}}, nullptr},
    {0, 261, {{39, 1}}, nullptr},
    {0, 272, {{40, 0}}, nullptr},
    {0, 286, {},
     [](cSystem& s, u32) {
         // Inserting at 0 moves every setting up one slot, so the old entry 2 is now at 3, the
         // VSync position in eSystemIniOption. Values of 3 or more are then cut to 2.
         InsertSetting(s, 0, "Direct3D", 1);
         u32& dwVSync = s.m_vIniDefault[3].m_dwNumber;
         if (dwVSync >= 3) dwVSync = 2;
     }},
    {0, 287, {{41, 0}}, nullptr},
    {0, 289, {}, [](cSystem& s, u32) { s.SetMember(43, s.GetMember(33) == 0 ? 1 : 0); }},
    {0, 501, {}, [](cSystem& s, u32) { s.m_vResetAfterDeath.assign(cSystem::kStockItems, 0); }},
    {0, 515, {{42, 16}}, nullptr},
    {0, 525, {{45, 1}}, nullptr},
    {0, 555, {{46, 1}}, nullptr},
    {0, 567, {}, [](cSystem& s, u32) { InsertSetting(s, 4, "DD_VideoStretch", 0); }},
    {0, 568, {},
     [](cSystem& s, u32) {
         // The 567 step left DD_VideoStretch at 4. This insert moves it to 5, and the next insert
         // moves it to 6. The result is 4, 5 and 6 for the two caches and the stretch, the order
         // of eSystemIniOption.
         InsertSetting(s, 4, "D3D_FontCache", 0);
         InsertSetting(s, 5, "DD_FontCache", 1);
     }},
    {0, 587, {},
     [](cSystem& s, u32) {
         // The resize gives status items 2 and 3 a slot even in a short list before their bar
         // fields are set.
         s.m_vStatusItem.resize(cSystem::kStatusItems);
         for (size_t i : {2, 3}) {
             s.m_vStatusItem[i].m_dwBarThreshold = 33;
             s.m_vStatusItem[i].m_dwBarUnit = 1;
         }
     }},
    {0, 637, {}, [](cSystem& s, u32 v) { s.SetMember(47, v <= 616 ? 1 : 0); }},
    {0, 669, {{48, 1}}, nullptr},
    {0, 670, {{92, 0}, {93, 2}}, nullptr},
    {0, 672, {}, [](cSystem& s, u32) { SetSettingInPlace(s, 9, "English", 0); }},
    {0, 677, {{49, 1}}, nullptr},
    {0, 695, {{50, 1}}, nullptr},
    {0, 696, {{51, 1}}, nullptr},
    {0, 697, {{52, 1}}, nullptr},
    {0, 721, {{53, 1}}, nullptr},
    {0, 728, {{54, 1}}, nullptr},
    {0, 733, {{55, 1}}, nullptr},
    {0, 744, {{56, 1}}, nullptr},
    {0, 749, {{57, 1}}, nullptr},
    {0, 752, {{58, 1}}, nullptr},
    {0, 756, {}, [](cSystem& s, u32) { InsertText(s, 22, "マップへ戻る"); }},
    {0, 757, {{44, 0}}, nullptr},
    {0, 763, {{59, 1}, {60, 1}}, nullptr},
    {0, 768, {{61, 1}}, nullptr},
    {0, 773, {{62, 1}}, nullptr},
    {0, 781, {{63, 1}}, nullptr},
    {0, 782, {{64, 1}}, nullptr},
    {0, 783, {{65, 1}}, nullptr},
    {0, 793, {{66, 1}}, nullptr},
    {0, 805, {{67, 1}}, nullptr},
    {0, 808, {{68, 1}}, nullptr},
    {0, 818, {{69, 1}, {70, 1}}, nullptr},
    {0, 819, {{71, 1}}, nullptr},
    {0, 821, {{15, 0}}, nullptr},
    {0, 822, {{72, 1}}, nullptr},
    {0, 827, {{73, 1}}, nullptr},
    {0, 831, {{74, 1}}, nullptr},
    {817, 833, {{75, 1}}, nullptr},
    {0, 837, {{76, 1}}, nullptr},
    {0, 838, {{3, 1}}, nullptr},
    {0, 839, {{77, 1}}, nullptr},
    {0, 841, {{78, 1}}, nullptr},
    {0, 842, {}, [](cSystem& s, u32) { SetSettingInPlace(s, 10, "Midi_DirectMusic", 1); }},
    {0, 845, {{79, 1}, {80, 1}, {81, 1}}, [](cSystem& s, u32 v) { s.SetMember(82, v >= 656 ? 1 : 0); }},
    {0, 855, {{9, 1}}, nullptr},
    {0, 861, {{83, 1}}, nullptr},
    {0, 875, {{84, 1}}, nullptr},
    {822, 894, {{85, 1}}, nullptr},
    {0, 895, {{86, 1}}, nullptr},
    {890, 896, {{87, 1}}, nullptr},
    {0, 897, {{88, 1}}, nullptr},
    {0, 904, {{89, 1}}, nullptr},
    {0, 912, {{90, 1}}, nullptr},
    {0, 913, {{91, 1}}, nullptr},
    {0, 932, {{16, 0}},
     [](cSystem& s, u32) {
         InsertItem(s.m_vOptionMenu, cSystem::kOptionMenuItems, 5, 0, "リプレイ自動保存");
         InsertItem(s.m_vOptionMenu, cSystem::kOptionMenuItems, 6, 0, "リプレイ再生順");
         InsertText(s, 23, "次のリプレイへ");
         InsertText(s, 24, "前のリプレイへ");
         // The option help is reset to the defaults' text, which mentions the replay items just
         // inserted.
         s.m_strOptionHelp = cSystem::Defaults().m_strOptionHelp;
     }},
    {0, 934, {},
     [](cSystem& s, u32) {
         InsertItem(s.m_vOptionMenu, cSystem::kOptionMenuItems, 7, 0, "リプレイのメッセージ自動進行秒数");
     }},
    {0, 942, {},
     [](cSystem& s, u32) {
         CopyFreeToLaterScreens(s.m_vScreenBgm);
         CopyFreeToLaterScreens(s.m_vScreenBgmLoop);
     }},
    {0, 943, {{13, 1}},
     [](cSystem& s, u32) {
         // The {13,1} set has already run by this point. Member 11 takes member 10's value as the
         // file left it.
         s.SetMember(11, s.GetMember(10));
         InsertText(s, 25, "リプレイの選択へ");
         const std::vector<std::string>& vDefault = cSystem::Defaults().m_vGameText;
         // The seven default texts 32 to 38 replace the project's own texts in those slots.
         std::copy(vDefault.begin() + 32, vDefault.begin() + 39, s.m_vGameText.begin() + 32);
     }},
};

// A longer list is cut to the defaults' size, and a shorter one takes the defaults' tail. For
// example, 20 entries against 24 defaults gain defaults 20 to 23.
template <class T>
void FitTo(std::vector<T>& vec, const std::vector<T>& defaults)
{
    if (vec.size() > defaults.size()) vec.resize(defaults.size());
    else vec.insert(vec.end(), defaults.begin() + vec.size(), defaults.end());
}

}  // namespace

void cSystem::Upgrade(u32 dwVersion)
{
    // The steps run in table order, and every step whose range holds the file's version runs. A
    // version 0 file therefore goes through all of them.
    for (const cUpgradeStep& step : kUpgradeSteps) {
        // Most steps start at 0. A file of version 810 skips the {817, 833} step, so member 75
        // keeps its loaded value, while a file of version 820 gets 1.
        if (dwVersion < step.dwFrom || dwVersion >= step.dwBelow) continue;
        for (const cMemberValue& set : step.aSet) {
            if (!set.nMember) break;
            SetMember(set.nMember, set.dwValue);
        }
        if (step.pfnEdit) step.pfnEdit(*this, dwVersion);
    }
}

void cSystem::FitListsToSizes()
{
    const cSystem& d = Defaults();
    FitTo(m_vStockTarget, d.m_vStockTarget);
    FitTo(m_vResetAfterDeath, d.m_vResetAfterDeath);
    FitTo(m_vStatusItem, d.m_vStatusItem);
    FitTo(m_vInitialLives, d.m_vInitialLives);
    FitTo(m_vInfiniteLives, d.m_vInfiniteLives);
    FitTo(m_vRanking, d.m_vRanking);
    // m_vRanking already has the defaults' size at this point, so d.m_vRanking[i] exists for each
    // i.
    for (size_t i = 0; i < m_vRanking.size(); ++i) FitTo(m_vRanking[i].m_vItem, d.m_vRanking[i].m_vItem);
    FitTo(m_vGameText, d.m_vGameText);
    FitTo(m_vSoundEffect, d.m_vSoundEffect);
    FitTo(m_vScreenBgm, d.m_vScreenBgm);
    FitTo(m_vScreenBgmLoop, d.m_vScreenBgmLoop);
    FitTo(m_vTitleMenu, d.m_vTitleMenu);
    FitTo(m_vPauseMenu, d.m_vPauseMenu);
    FitTo(m_vOptionMenu, d.m_vOptionMenu);
    FitTo(m_vRankingKind, d.m_vRankingKind);
    FitTo(m_vIniDefault, d.m_vIniDefault);
}

bool cSystem::Load(cDataReader& file)
{
    // Lists absent from older versions are skipped by these version tests. For example, a file
    // below 501 has no reset-after-death list, and the 501 step fills that list instead. The &&
    // chain keeps the reads in file order and stops at the first failure.
    const u32 v = g_dwReadVersion;
    const bool bRead = LoadBody(file) && LoadByteVector(m_vStockTarget, file) &&
                       (v < 501 || LoadByteVector(m_vResetAfterDeath, file)) &&
                       LoadRecordList(m_vStatusItem, file) && LoadIntVector(m_vInitialLives, file) &&
                       (v < 191 || LoadIntVector(m_vInfiniteLives, file)) &&
                       (v < 186 || LoadRecordList(m_vRanking, file)) && ReadStringVector(m_vGameText, file) &&
                       ReadStringVector(m_vSoundEffect, file) && LoadIntVector(m_vScreenBgm, file) &&
                       (v < 202 || LoadByteVector(m_vScreenBgmLoop, file)) && LoadRecordList(m_vTitleMenu, file) &&
                       LoadRecordList(m_vPauseMenu, file) && LoadRecordList(m_vOptionMenu, file) &&
                       (v < 674 || ReadStringVector(m_vRankingKind, file)) && LoadRecordList(m_vIniDefault, file);
    // A failed read returns before any upgrade, so the object may be left partly filled.
    if (!bRead || !file.Ok()) return false;
    // Upgrade runs before FitListsToSizes: the steps insert at fixed positions while the lists
    // still hold the old layout, and the fit then pads or cuts whatever they left.
    if (v < kDataVersion) Upgrade(v);
    FitListsToSizes();
    ClampBgmIndices();
    return true;
}
