#pragma once

#include "table/chat/tableinformationwriter.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/irichedit.h"

#include <memory>

namespace Poker::gui
{
class CGameDataHelperBase;
}

namespace Poker::forms
{

// The table's information in a read-only rich edit: the skin's table-information texts and a
// mixed game's games at a cash table (written once), the tournament's facts at a tournament
// table (rewritten on every refresh and each second while the tournament seats or runs).
class CTableInformationPanel : public gui::CWidgetPokerPanel, public scl::IRichEditEvents
{
public:
    static constexpr int kRefreshTimerId = 9079;
    static constexpr int kInfoWindowId = 11655;

    CTableInformationPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                           gui::IPokerDialog* owner, gui::CGameDataHelperBase* gameData,
                           const lum::base::CStringUtf8& skinPath, int formTag = 2);
    ~CTableInformationPanel() override;

    void setPanelPath(const lum::base::CStringUtf8& path);
    // An owner that deletes the panel itself (the side panel's tabs) turns the deletion off.
    void setDeleteOnClose(bool on) { m_deleteOnClose = on; }
    scl::IRichEdit& infoWindow() const { return *m_infoWindow; }
    bool isChinese() const { return m_isChinese; }

    lum::base::CStringUtf8 skinPath() const override;
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    void onTimerFired(scl::CTimer* timer) override;

private:
    gui::IPokerDialog* m_owner;
    gui::CGameDataHelperBase* m_gameData;
    int m_formTag;
    bool m_isChinese = false;
    lum::base::CStringUtf8 m_panelPath;
    std::unique_ptr<scl::IRichEdit> m_infoWindow;
    utils::CTableInformationWriter m_infoText;
};

} // namespace Poker::forms
