#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Poker
{
class CTournamentInfoEx;
}
namespace Poker::cc
{
class CNotificationPump;
}
namespace Poker::cdm
{
class CNotification;
class IClientSessionState;
} // namespace Poker::cdm
namespace Poker::gui
{
class CPokerDialogsHolder;
class IPokerDialog;
class IPokerPanel;
} // namespace Poker::gui
namespace Poker::scl
{
class IButton;
class IButtonEvents;
class IForm;
class IStatic;
} // namespace Poker::scl

namespace Poker::forms
{

class CRegisterForTournamentDialog;
class ITabbedLobbyPanelBase;

// The whole content of the combined tournament lobby: a header with caption, server clock,
// the registration and navigation buttons and the tournament information panel of the
// tournament's display state, over six tabs whose panels are made on their first click. It
// keeps the tournament's game server held, asks for the lobby information and the prize
// distribution, and refreshes them on its timers and notifications.
class ITournamentLobbyCombinedPanel
{
public:
    enum ControlId
    {
        idClose = 7,
        idStatusTab = 19001,
        idTablesTab = 19002,
        idPrizesTab = 19003,
        idLevelsTab = 19004,
        idPlayersTab = 19005,
        idSatellitesTab = 19006,
        idMainLobby = 19101,
        idCashier = 19102,
        idRegister = 19103,
        idUnregister = 19104,
        idTakeSeat = 19105,
        idReentry = 19106
    };
    enum TimerId
    {
        timerRefresh = 5001,
        timerConnected = 5002,
        timerClock = 5003
    };
    static constexpr int kSinkCode = 5120;
    static const char* const kDefaultSkinPath; // "/tournamentlobbypanel"

    // Subsystem 0 widgets, 1 Quick; any other: null.
    static ITournamentLobbyCombinedPanel* create(int subsystem, cdm::IClientSessionState* dataModel,
                                                 cc::CNotificationPump* pump, uint32_t tournamentId,
                                                 const lum::base::CStringUtf8& skinPath,
                                                 gui::CPokerDialogsHolder* dialogsHolder);

    virtual ~ITournamentLobbyCombinedPanel();
    // The information panel of the current display state; tab panels and buttons hidden for a
    // cancelled tournament.
    virtual void refreshInfoPanel();

    // Holds the tournament's server, asks for its status, information and prizes (while the
    // window exists).
    void setTournamentId(uint32_t tournamentId);
    uint32_t tournamentId() const { return m_tournamentId; }
    // Builds the information panel unless the one shown was built for the same display state.
    void createInfoPanel(bool fitToOwner);
    lum::base::CStringUtf8 combinedSkinPath() const;
    lum::base::CStringUtf8 combinedCaption() const;
    // Whether the register action applies to the tournament now.
    bool canRegister() const;
    void closeLobby();

    // --- actions behind the header's buttons
    void registerForTournament();
    void unregisterFromTournament();
    void askTournamentPlay();
    void openCashier();
    void onGrantTicketList(const cdm::CNotification* notification);

    // --- the controls (null when the skin lacks them)
    scl::IButton* headerButton(int controlId) const;
    scl::IButton* registerForFreeButton() const;
    scl::IStatic* timeLabel() const;
    gui::IPokerPanel* infoPanel() const { return m_infoPanel; }
    int infoPanelState() const { return m_infoPanelState; }
    int pendingFastEntries() const { return m_pendingFastEntries; }
    virtual gui::IPokerPanel* panel() = 0;
    virtual ITabbedLobbyPanelBase& tabs() = 0;

    // Seconds of the one refresh after the tournament's server connected (2..5 by default).
    std::function<int()> m_connectedDelaySeconds;
    // How the registration dialog runs (a test answers it instead).
    std::function<int(CRegisterForTournamentDialog&)> m_runRegistration;

protected:
    ITournamentLobbyCombinedPanel(int subsystem, cdm::IClientSessionState* dataModel,
                                  gui::CPokerDialogsHolder* holder, uint32_t tournamentId,
                                  const lum::base::CStringUtf8& skinPath);

    virtual gui::IPokerDialog& combinedDialog() = 0;
    // The skin's tab buttons in id order, loaded from their nodes, events to the listener.
    void loadTabButtons(std::vector<std::unique_ptr<scl::IButton>>& buttons, scl::IButtonEvents* listener);
    gui::IPokerPanel* makeTabPanel(int tabId);
    // After the tabbed base's skin load: the buttonless tabs, the information panel, the header.
    void loadCombinedSkin();
    // After the framework's initialisation: the tournament and the timers.
    void initCombined();
    void enableCombinedControls();
    // True when the button was one of the header's.
    bool onHeaderButton(scl::IButton* button);
    void onCombinedTimer(int timerId);
    void handleCombinedNotification(const cdm::CNotification* notification);
    void closeCombined();
    void destroyCombinedControls();

private:
    Poker::CTournamentInfoEx storeRecord() const;
    void onTournamentUpdated(const cdm::CNotification* notification);
    void startConnectedTimer();
    // The window the panel lives in (the panel's own form without one).
    scl::IForm* rootForm();
    bool reEntryOffer(const Poker::CTournamentInfoEx& info, bool registered) const;
    bool anyEntryInPlay() const;
    void loadHeaderButton(scl::IButton& button, int id, const char* node, unsigned flags, const char* textId,
                          bool optional);

    int m_subsystem;
    cdm::IClientSessionState* m_model;
    gui::CPokerDialogsHolder* m_holder;
    uint32_t m_tournamentId;
    lum::base::CStringUtf8 m_skinPath;
    bool m_holdingServer = false;
    std::unique_ptr<Poker::CTournamentInfoEx> m_record;
    int m_pendingFastEntries = 0;
    int m_refreshInterval = 30;
    int m_infoPanelState = 0;
    std::unique_ptr<scl::IStatic> m_lblCapTime, m_lblTime;
    std::unique_ptr<scl::IButton> m_btnRegister, m_btnRegisterForFree, m_btnUnregister, m_btnTakeSeat,
        m_btnReentry, m_btnCashier, m_btnLobby, m_btnClose;
    gui::IPokerPanel* m_infoPanel = nullptr;
};

} // namespace Poker::forms
