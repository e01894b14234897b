#pragma once
// The gold hand page laid over the poker table window: the page of the table skin's
// "/gold_hand_table_panel" gets the scenario text through its "scenario" script (first after a
// second, then every half second until the page answers), and the panel closes when the page
// reports "hand-finished" (its text, if any, left in a box on the table window) or closes itself.
// GUI thread only.

#include "forms/table/window/itablewindowservices.h"
#include "forms/web/cwidgetbannereddialog.h"

namespace Poker::forms
{

class CTableDialogCommon;

class CGoldHandTablePanel : public CWidgetBanneredPanel, public ITablePanelKind
{
public:
    static constexpr int kScenarioTimerId = -777;
    static constexpr int kFirstAttemptMs = 1000;
    static constexpr int kRetryMs = 500;

    // The scenario is kept without its leading and trailing blanks.
    CGoldHandTablePanel(CTableDialogCommon& tableDialog, const lum::base::CStringUtf8& scenario);
    ~CGoldHandTablePanel() override;

    const lum::base::CStringUtf8& scenario() const { return m_scenario; }
    // The text as it stands inside a double-quoted script string.
    static lum::base::CStringUtf8 scriptString(const lum::base::CStringUtf8& text);

    ETablePanelKind tablePanelKind() const override { return ETablePanelKind::goldHand; }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void LoadSkin() override;
    void onTimerFired(scl::CTimer* timer) override;
    void webViewCloseRequested(scl::IBanner* banner) override;
    bool webViewCustomCommandIssued(scl::IBanner* banner, const lum::base::CStringUtf8& command) override;

private:
    void handOverScenario();

    CTableDialogCommon* m_tableDialog;
    int m_scenarioTimerId = kScenarioTimerId;
    lum::base::CStringUtf8 m_scenario;
};

} // namespace Poker::forms
