#pragma once

#include "scl/ui/ibutton.h"

#include <cstdint>
#include <memory>

namespace Poker::cc
{
class CNotificationPump;
}
namespace Poker::cdm
{
class IClientSessionState;
}
namespace Poker::gui
{
class CPokerDialogsHolder;
class IPokerDialog;
class IPokerPanel;
} // namespace Poker::gui

namespace Poker::forms
{

// The combined tournament lobby's window: a frame around the combined panel that adds the
// caption, an optional close button and the placement key that keeps one window per tournament.
class ITournamentLobbyCombinedDialog : public scl::IButtonEvents
{
public:
    static constexpr int kCloseId = 7;
    static const char* const kSkinPath; // "/tournamentlobbydialog"

    // The widgets dialog, without a window yet.
    static ITournamentLobbyCombinedDialog* create(cdm::IClientSessionState* dataModel,
                                                  cc::CNotificationPump* pump,
                                                  gui::CPokerDialogsHolder* dialogsHolder,
                                                  uint32_t tournamentId);
    // The tournament's window: the open one brought forward, else a new one (the classic lobby
    // when the skin lacks the combined lobby's node), made and shown; null when none could be made.
    static gui::IPokerDialog* open(uint32_t tournamentId, gui::CPokerDialogsHolder& holder);

    ~ITournamentLobbyCombinedDialog() override;
    void buttonClicked(scl::IButton* button) override;
    void setTournamentId(uint32_t tournamentId);
    uint32_t tournamentId() const { return m_tournamentId; }
    gui::IPokerPanel* lobbyPanel() const { return m_lobbyPanel; }
    scl::IButton* closeButton() const { return m_closeButton.get(); }
    virtual gui::IPokerDialog& dialog() = 0;

protected:
    explicit ITournamentLobbyCombinedDialog(uint32_t tournamentId);

    uint32_t m_tournamentId;
    gui::IPokerPanel* m_lobbyPanel = nullptr;
    std::unique_ptr<scl::IButton> m_closeButton;
};

} // namespace Poker::forms
