#pragma once
// The base of the stage settings pages: the settings page base, bound to the
// fields of the stage, with the way back to the stage editor window.
#include "framework/settings_page.h"

class cStageEditWnd;

class cStagePage : public cSettingsPage {
public:
    using cSettingsPage::cSettingsPage;

protected:
    // The stage editor window the sheet belongs to, or null.
    cStageEditWnd* StageWnd() const;
};
