#pragma once
// The two animation pages of the database window: "基本アニメセット" (the four
// basic animations of a chara, "立ち", "立ち移動", "飛行" and "飛行移動", with
// the frame offsets of its states) and "アニメ" (named animations). Both show
// the graphic an animation is drawn from (kind, number with "一覧", start
// frame) and a 32 x 32 sample that the frame tick runs at 60 frames a second
// while the page is current; patterns are edited in "アニメパターン".
#include "data/db_anime.h"
#include "data/ed_chara.h"
#include "database_editor/db_page.h"
#include "database_editor/rules/anime_set_graphic.h"

// What both pages share: the graphic controls bound to one animation, their
// ranges by kind, the graphic picker, the pattern dialog and the sample.
class cDbAnimeBase : public cDbPageBase {
public:
    using cDbPageBase::cDbPageBase;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    // A page made current runs its own record's sample.
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    // The edits follow the record again after a range cut them.
    void OnFrame() override;
    // The sample, one tick further when bStep is set.
    void DrawPreview(u32 bStep) override;
    void OnDraw() override { DrawPreview(0); }

protected:
    // The graphic controls bound to the animation's fields; the sample at
    // (x, y) in dialog units.
    void BindGraphic(cEdAnime& anime, s32 nSampleX, s32 nSampleY);
    // The working-copy animation under the record list's cursor whose
    // graphic the controls show; null on the trailing row.
    virtual const cEdAnime* WorkGraphic() = 0;
    // The animation whose patterns the sample runs.
    virtual const cEdAnime& PreviewAnime() = 0;
    // Added to the start frame in the sample.
    virtual s32 SampleOffset() { return 0; }

    void OnPageCommand(u16 wId, u16 wCode) override;
    void EnablePageCtrls(bool bDataRow) override;
    // The number and frame edits' ranges and the controls' enabling by the
    // kind shown.
    void AdjustRanges();
    void RebuildPreview();
    // Runs "アニメパターン" on the animation with every window disabled; true
    // after OK.
    bool EditPatterns(cEdAnime& anime, bool bFromSetPage, s32 nSampleOffset);

private:
    cCtrlDesc<cCtrlEditVal>* Edit(u16 wId) { return FindCtrl(m_Vals, wId); }
    s32 ShownKind();
    // The value shown, clamped to the edit's range.
    s32 ShownValue(u16 wId);
    void ShowValue(u16 wId, s32 nValue);

    u32 m_bPreviewChanged = 0;
    cEdChara m_Sample;
};

class cDbAnimeSetPage : public cDbPage<cEdAnimeSet, cDbAnimeBase> {
public:
    cDbAnimeSetPage(cWndBase* lpOwner, cWndList* lpRegistry);
    static void FormatAnime(std::string& str, int nIndex, const cEdAnime* lpAnime);
    cCtrlList<cEdAnime>& Animes() { return m_Animes[0]; }

protected:
    void AttachSubLists() override;
    void OnPageCommand(u16 wId, u16 wCode) override;
    const cEdAnime* WorkGraphic() override;
    const cEdAnime& PreviewAnime() override;
    s32 SampleOffset() override;
    void BeforeDataToCtrls() override { m_Graphic.Load(); }
    void StoreCur() override;

private:
    int AnimeRow();
    void EditAnime();

    std::vector<cCtrlDesc<cCtrlList<cEdAnime>>> m_Animes;
    // What the graphic controls are bound to.
    cAnimeSetGraphic m_Graphic{m_Cur};
};

class cDbAnimePage : public cDbPage<cEdAnime, cDbAnimeBase> {
public:
    cDbAnimePage(cWndBase* lpOwner, cWndList* lpRegistry);

protected:
    void OnPageCommand(u16 wId, u16 wCode) override;
    const cEdAnime* WorkGraphic() override;
    const cEdAnime& PreviewAnime() override { return m_Cur; }
};
