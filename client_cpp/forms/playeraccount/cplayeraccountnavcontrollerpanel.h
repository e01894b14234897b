#pragma once

#include "forms/navigation/cnavigationcontrollerpanelimpl.h"
#include "gui/ui/cwidgetpokerpanel.h"

#include <memory>

namespace Poker::scl
{
class IMenu;
}

namespace Poker::forms
{

class CTableDialogCommon;

// The frame of the account pages: a navigation panel whose root view is the table window's or the
// lobby's account page, with a close button; a press outside its view area closes it (result 7).
class CPlayerAccountNavControllerPanel : public CNavigationControllerPanelImpl<gui::CWidgetPokerPanel>
{
public:
    using gui::CSkinLS::getText;

    static constexpr int kCloseId = 7;
    static constexpr int kSinkCode = 5120;

    // Over a table window: the table's account page, the window's dialogs holder.
    CPlayerAccountNavControllerPanel(CTableDialogCommon* window, scl::IMenu* menu);
    // In a lobby: the lobby's account page.
    CPlayerAccountNavControllerPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                     gui::CPokerDialogsHolder* holder);
    ~CPlayerAccountNavControllerPanel() override;

    lum::base::CStringUtf8 skinPath() const override;
    void LoadSkin() override;
    void mousePressed(const scl::CPoint& pos, bool left, bool right) override;
    void buttonClicked(scl::IButton* button) override;
    int getSinkCode() override { return kSinkCode; }
    void destroyWindow() override;

    // Closes the panel with 7 while it is a live dialog with a window.
    virtual void closeAccountPanel();

    gui::IPokerPanel* rootPanel() const { return m_root; }
    scl::IButton* closeButton() const { return m_btnClose.get(); }

private:
    void finishConstruction();

    gui::IPokerPanel* m_root = nullptr;
    bool m_tableRoot = false;
    std::unique_ptr<scl::IButton> m_btnClose;
};

// The lobby's account pages, not yet loaded, for a lobby window's account button (the tiled lobby).
gui::IPokerPanel* createLobbyAccountPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                          gui::CPokerDialogsHolder* holder);

} // namespace Poker::forms
