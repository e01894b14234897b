#pragma once

#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Poker::forms
{

class IMainLobbyModel;

// The row panel of a cash table in the lobby's list: play, join or leave the wait list, watch.
// It shows the buttons the table's and the player's state allow; a click is handed to the lobby
// with the table id (the lobby runs it after the click, so a list reset in between loses nothing).
class CTablesListItemBuiltInPanel : public gui::CWidgetPokerPanel, public scl::IButtonEvents
{
public:
    static constexpr int kPlay = 10801;
    static constexpr int kJoinWaitList = 10802;
    static constexpr int kLeaveWaitList = 10803;
    static constexpr int kWatch = 10804;

    // action(tableId, button id) runs the chosen action.
    CTablesListItemBuiltInPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                gui::CPokerDialogsHolder* holder, const lum::base::CStringUtf8& skinPath,
                                uint32_t tableId, std::function<void(uint32_t, int)> action);
    ~CTablesListItemBuiltInPanel() override;

    lum::base::CStringUtf8 skinPath() const override;
    lum::base::CStringUtf8 placementKey() const override;
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void buttonClicked(scl::IButton* button) override;
    void queueNotification(const cdm::CNotification* notification) override;
    void destroyWindow() override;

    // Shows and enables the buttons from the table's record and the player's state.
    void updateButtons();
    uint32_t tableId() const { return m_tableId; }
    scl::IButton& button(int ctrlId) const;

private:
    IMainLobbyModel* model() const;

    lum::base::CStringUtf8 m_skinPath;
    uint32_t m_tableId;
    std::function<void(uint32_t, int)> m_action;
    std::unique_ptr<IMainLobbyModel> m_ownModel;
    std::unique_ptr<scl::IButton> m_btnPlay, m_btnJoinWaitList, m_btnLeaveWaitList, m_btnWatch;
};

} // namespace Poker::forms
