#pragma once
// The file pages of the database window: records that name a file under a
// project folder, with "ファイル名と同じ" (the name follows the file name)
// and "参照" (browse for the file). "キャラの専用bmp" reloads the chara
// special bitmaps when it is committed; "効果音" and "BGM" play the file.
#include "data/db_media.h"
#include "data/db_sword.h"
#include "database_editor/db_page.h"

template <class T>
class cDbFilePage : public cDbPage<T> {
public:
    cDbFilePage(int nPage, std::vector<T>& table, cWndBase* lpOwner, cWndList* lpRegistry, const cDbBrowse& browse)
        : cDbPage<T>(nPage, table, lpOwner, lpRegistry), m_Browse(browse)
    {
        this->m_Texts.resize(2);
        this->m_Texts[1].Set(browse.wEdit, &this->m_Cur.m_strPath, kMaxPath, 0);
        this->m_Checks.resize(1);
        this->m_Checks[0].Set(kSameAsFileId, DbInt(this->m_Cur.m_dwSameAsFileName));
        this->m_Plains.emplace_back();
        this->m_Plains.back().SetId(browse.wButton);
        this->SetNameSource(browse.wEdit);
    }

protected:
    static constexpr u16 kSameAsFileId = 14390;
    void OnPageCommand(u16 wId, u16 wCode) override
    {
        if (wId == m_Browse.wButton && wCode == BN_CLICKED) this->Browse(m_Browse);
    }
    // The current record's file; empty on the trailing row.
    std::string CurFile() { return this->List().GetCurIndex() >= 0 ? this->m_Cur.m_strPath : std::string(); }

private:
    cDbBrowse m_Browse;
};

class cDbCharaBmpPage : public cDbFilePage<cEdCharaExcBmp> {
public:
    cDbCharaBmpPage(cWndBase* lpOwner, cWndList* lpRegistry);

protected:
    void EnablePageCtrls(bool bDataRow) override;
    void AfterCommit() override;
};

class cDbPicturePage : public cDbFilePage<cEdPicture> {
public:
    cDbPicturePage(cWndBase* lpOwner, cWndList* lpRegistry);
};

// Its "再生" names the file and why it did not play; an Apply that takes in
// files that can't be played tells which, once.
class cDbSoundPage : public cDbFilePage<cEdSound> {
public:
    cDbSoundPage(cWndBase* lpOwner, cWndList* lpRegistry);

protected:
    void OnPageCommand(u16 wId, u16 wCode) override;
    void AfterCommit() override;

private:
    std::vector<cEdSound> m_vCommitted;  // the table as the last Apply left it
};

class cDbBgmPage : public cDbFilePage<cEdBgm> {
public:
    cDbBgmPage(cWndBase* lpOwner, cWndList* lpRegistry);

protected:
    void OnPageCommand(u16 wId, u16 wCode) override;
};
