/*
 * Drives the ten database tables from one descriptor list. Each entry pairs a table's path entry
 * and default count with reset, load and save functions made from a member pointer, plus an
 * optional fix-up run after loading. SetDefaults, Load, LoadTableFile, TablePaths and Save all
 * walk that list, so its order fixes the order of loading, saving and the path list. The
 * effect-kind normalization runs after a full load and before each save.
 */
#include "data/database.h"

#include <type_traits>

#include "app/safe_vector.h"
#include "data/load_failure.h"
#include "data/project_paths.h"

namespace {

// What the container does with each of its tables.
struct cTableDesc {
    ePath nPath;
    size_t nDefaults;  // default records
    // Refills the table with nCount value-initialized records.
    void (*pfnReset)(cDatabase& db, size_t nCount);
    u32 (*pfnLoad)(cDatabase& db, const std::string& strName);
    u32 (*pfnSave)(const cDatabase& db, const std::string& strName);
    // Null when the table needs no fix-up; otherwise run right after each successful load of that
    // table.
    void (*pfnAfterLoad)(cDatabase& db);
};

// P is a pointer to a vector member of cDatabase. The lambdas capture nothing, so they convert to
// the plain function pointers of cTableDesc.
template <auto P>
cTableDesc Table(ePath nPath, size_t nDefaults, void (*pfnAfterLoad)(cDatabase&) = nullptr)
{
    return cTableDesc{
        nPath,
        nDefaults,
        [](cDatabase& db, size_t nCount) {
            using tTable = std::remove_reference_t<decltype(db.*P)>;
            (db.*P).assign(nCount, typename tTable::value_type());
        },
        [](cDatabase& db, const std::string& strName) { return LoadTable(db.*P, strName); },
        [](const cDatabase& db, const std::string& strName) { return SaveTable(db.*P, strName); },
        pfnAfterLoad,
    };
}

void CutOldSwordTypes(cDatabase& db)
{
    // Files older than version 828 counted only the first 128 records, so extra records are
    // dropped: a 130-record list read from version 827 keeps 128.
    if (g_dwReadVersion < cDatabase::kSwordTypeCutBelow && db.m_vSwordType.size() > cDatabase::kSwordTypeCut)
        db.m_vSwordType.resize(cDatabase::kSwordTypeCut);
}

// Built on first use: the global database may be constructed before this
// file's statics.
const std::vector<cTableDesc>& Tables()
{
    static const std::vector<cTableDesc> s_Tables = {
        Table<&cDatabase::m_vAnimeSet>(kPathAnimeSet, 1),
        Table<&cDatabase::m_vAnime>(kPathAnime, 2),
        Table<&cDatabase::m_vCharaExcBmp>(kPathCharaExcBmp, 2),
        Table<&cDatabase::m_vSwordType>(kPathSwordType, 1, CutOldSwordTypes),
        Table<&cDatabase::m_vEffect>(kPathEffect, 2),
        Table<&cDatabase::m_vCharaEffect>(kPathCharaEffect, 2),
        Table<&cDatabase::m_vScrEffect>(kPathScrEffect, 2),
        Table<&cDatabase::m_vPicture>(kPathPicture, 2),
        Table<&cDatabase::m_vSound>(kPathSound, 2),
        Table<&cDatabase::m_vBgm>(kPathBgm, 2),
    };
    return s_Tables;
}

}  // namespace

void cDatabase::SetDefaults()
{
    Clear();
    for (const cTableDesc& t : Tables()) t.pfnReset(*this, t.nDefaults);
    // Relies on the Anime table's two default records, filled just above.
    m_vAnime[0].m_strName = "なし";
    m_vAnime[1].m_strName = "アクションA";
}

u32 cDatabase::Load()
{
    for (const cTableDesc& t : Tables()) {
        const char* lpPath = g_strPath[t.nPath];
        // RecoverLoadFailure is handed a retry of the same table's load; only when that also fails
        // does Load stop before the remaining tables.
        if (!t.pfnLoad(*this, lpPath) && !RecoverLoadFailure(lpPath, [&] { return t.pfnLoad(*this, lpPath) != 0; }))
            return 0;
        // The fix-up runs before the next table is read, so it sees the version state left by this
        // table's load.
        if (t.pfnAfterLoad) t.pfnAfterLoad(*this);
    }
    NormalizeEffectKinds();
    return 1;
}

u32 cDatabase::LoadTableFile(int nPath, const std::string& strFile)
{
    for (const cTableDesc& t : Tables()) {
        if (t.nPath != nPath) continue;
        if (!t.pfnLoad(*this, strFile)) return 0;
        if (t.pfnAfterLoad) t.pfnAfterLoad(*this);
        return 1;
    }
    // No table has this path entry.
    return 0;
}

const std::vector<int>& cDatabase::TablePaths()
{
    // Built once from Tables(), so the order matches loading order.
    static const std::vector<int> s_Paths = [] {
        std::vector<int> paths;
        for (const cTableDesc& t : Tables()) paths.push_back(t.nPath);
        return paths;
    }();
    return s_Paths;
}

u32 cDatabase::Save(bool bOnlyOlder, std::vector<std::string>* lpFailed)
{
    NormalizeEffectKinds();
    const cSaveGroup group;
    u32 bAllSaved = 1;
    for (const cTableDesc& t : Tables()) {
        const char* lpPath = g_strPath[t.nPath];
        // With bOnlyOlder, a file that is not older than kDataVersion is skipped and does not
        // count as a failure.
        if (bOnlyOlder && !IsFileOlderThan(lpPath, kDataVersion)) continue;
        if (t.pfnSave(*this, lpPath)) continue;
        bAllSaved = 0;
        if (lpFailed) lpFailed->push_back(lpPath);
    }
    return bAllSaved;
}

void cDatabase::NormalizeEffectKinds()
{
    SafeAt(m_vCharaEffect, 0).m_dwKind = 0;
    SafeAt(m_vScrEffect, 0).m_dwKind = 0;
}

u32 cDatabase::Count(eFlowRefTable eTable) const
{
    switch (eTable) {
    case eFlowRefTable::AnimeSet: return static_cast<u32>(m_vAnimeSet.size());
    case eFlowRefTable::Anime: return static_cast<u32>(m_vAnime.size());
    case eFlowRefTable::CharaExcBmp: return static_cast<u32>(m_vCharaExcBmp.size());
    case eFlowRefTable::SwordType: return static_cast<u32>(m_vSwordType.size());
    case eFlowRefTable::Effect: return static_cast<u32>(m_vEffect.size());
    case eFlowRefTable::CharaEffect: return static_cast<u32>(m_vCharaEffect.size());
    case eFlowRefTable::ScrEffect: return static_cast<u32>(m_vScrEffect.size());
    case eFlowRefTable::Picture: return static_cast<u32>(m_vPicture.size());
    case eFlowRefTable::Sound: return static_cast<u32>(m_vSound.size());
    case eFlowRefTable::Bgm: return static_cast<u32>(m_vBgm.size());
    }
    // Reached only for a value outside the listed tables.
    return kUnknownCount;
}

bool cDatabase::SwordPosTimes(u32 nType, std::vector<u32>& times) const
{
    times.clear();
    // An out-of-range type gives false and leaves times empty.
    if (nType >= m_vSwordType.size()) return false;
    for (const cEdSwordPos& pos : m_vSwordType[nType].m_vPos) times.push_back(pos.m_dwTime);
    return true;
}
