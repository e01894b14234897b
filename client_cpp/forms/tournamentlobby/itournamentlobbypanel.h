#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/ui/cbuttonsgroup.h"
#include "scl/ui/ibutton.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Poker
{
class CGrantTicketInfo;
class CTournamentInfoEx;
} // namespace Poker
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
struct CPoint;
class CViewStackController;
class IStatic;
} // namespace Poker::scl

namespace Poker::forms
{

// The tabbed lobby of one tournament that the tiled lobby shows: an optional information block,
// the tab buttons over a view area holding the selected tab's panel (made on first use), and the
// register, unregister, take seat and re-entry buttons, of which at most one shows. It keeps the
// tournament's game server held and its lobby information fresh while it is open.
class ITournamentLobbyPanel : public scl::IButtonEvents
{
public:
    enum ControlId
    {
        idClose = 7,
        idStatusTab = 19001,
        idAuthorizeTab = 19002,
        idPrizesTab = 19003,
        idTablesTab = 19004,
        idPlayersTab = 19005,
        idLevelsTab = 19006,
        idRegister = 19041,
        idUnregister = 19042,
        idTakeSeat = 19043,
        idReentry = 19044
    };
    enum TimerId
    {
        timerRefresh = 1000,
        timerConnected = 1001
    };
    // Index of the action buttons for showActionButton.
    enum ActionIndex
    {
        actionNone = -1,
        actionRegister = 0,
        actionUnregister = 1,
        actionTakeSeat = 2,
        actionReentry = 3
    };
    static constexpr int kSinkCode = 5120;
    static const char* const kSkinPath; // "/tournamentlobby"

    // Subsystem 0 widgets, 1 Quick; any other: null. The holder (may be null) keys the panel by
    // its placement key; with a view stack the panel closes by popping itself off it.
    static ITournamentLobbyPanel* create(int subsystem, cdm::IClientSessionState* dataModel,
                                         cc::CNotificationPump* pump, gui::CPokerDialogsHolder* holder,
                                         uint32_t tournamentId, bool myTournament,
                                         scl::CViewStackController* viewStack, bool showTablesInfoLabel);

    void buttonClicked(scl::IButton* button) override;
    ~ITournamentLobbyPanel() override;
    // Holds the server, asks for the lobby information, tickets, balance and entry status, restarts
    // the refresh timer and hands the id to the information block and the tabs.
    virtual void refreshTournamentInfo();
    // Remembers the tab and hides the other tabs' panels.
    virtual void selectTab(int controlId);
    virtual void registerForTournament();
    virtual void unregisterFromTournament();
    // Take seat: the tables of the entries in play, or the start question.
    virtual void askTournamentPlay();
    // Subscription and entry-status requests of a running or seating tournament.
    virtual void onTournamentUpdated(const cdm::CNotification* notification);
    // Closes the panel, or pops it when it is the top view of its view stack.
    virtual void requestClose();

    // The skin node the panel lays itself out from (kSkinPath by default); set before the panel's
    // window is made.
    void setLobbySkinPath(const lum::base::CStringUtf8& path) { m_skinPath = path; }
    const lum::base::CStringUtf8& lobbySkinPath() const { return m_skinPath; }

    // Switches an open panel to another tournament (re-keyed in its holder).
    void setTournamentId(uint32_t tournamentId);
    uint32_t tournamentId() const { return m_tournamentId; }
    bool isRegistrationOpen() const;
    // Shows the action button of the index (none for -1), enabled or not; hides the others.
    void showActionButton(bool enabled, int index);
    void reEntry();

    // --- the controls (null when the skin lacks them) and the tab panels (null until made)
    scl::IButton* tabButton(int controlId) const;
    scl::IButton* actionButton(int controlId) const;
    gui::IPokerPanel* tabPanel(int controlId) const;
    gui::IPokerPanel* infoPanel() const { return m_infoPanel; }
    scl::IStatic* viewArea() const;
    const scl::CButtonsGroup& tabsGroup() const { return m_tabs; }
    int currentTabId() const { return m_currentTabId; }
    int refreshInterval() const { return m_refreshInterval; }
    const Poker::CGrantTicketInfo& grantTicket() const { return *m_grantTicket; }
    scl::CViewStackController* viewStack() const { return m_viewStack; }
    virtual gui::IPokerPanel* panel() = 0;

    // Seconds before the one refresh after the tournament's server connected (2..5 by default).
    std::function<int()> m_connectedDelaySeconds;

protected:
    ITournamentLobbyPanel(int subsystem, cdm::IClientSessionState* dataModel,
                          gui::CPokerDialogsHolder* holder, uint32_t tournamentId, bool myTournament,
                          scl::CViewStackController* viewStack, bool showTablesInfoLabel);

    virtual gui::IPokerDialog& lobbyDialog() = 0;
    lum::base::CStringUtf8 lobbyPlacementKey() const;
    void initLobby();
    void loadLobbySkin();
    void enableLobbyControls();
    void handleLobbyNotification(const cdm::CNotification* notification);
    void onLobbyTimer(int timerId);
    void lobbyMousePressed(const scl::CPoint& pos);
    void closeLobby();
    void destroyLobbyControls();
    bool hasOpenChildren() const;
    gui::IPokerPanel* statusTabPanel() const { return m_statusTab; }

private:
    Poker::CTournamentInfoEx storeRecord() const;
    gui::IPokerPanel*& tabSlot(int controlId);
    gui::IPokerPanel* makeTabPanel(int controlId);
    void destroyTabPanels();
    void pushTabsToTournament();
    void onGrantTicketList(const cdm::CNotification* notification);
    bool isRegistered() const;
    void loadButton(scl::IButton& button, int id, const char* node, const char* textId, bool optional);

    int m_subsystem;
    cdm::IClientSessionState* m_model;
    gui::CPokerDialogsHolder* m_holder;
    int m_currentTabId = 0;
    int m_refreshInterval = 30000;
    uint32_t m_tournamentId;
    bool m_myTournament;
    std::unique_ptr<Poker::CGrantTicketInfo> m_grantTicket;
    scl::CViewStackController* m_viewStack;
    bool m_holdingServer = false;
    bool m_showTablesInfoLabel;
    lum::base::CStringUtf8 m_skinPath = kSkinPath;
    std::unique_ptr<scl::IButton> m_btnTabStatus, m_btnTabPrizes, m_btnTabTables, m_btnTabPlayers,
        m_btnTabLevels, m_btnTabAuthorize;
    scl::CButtonsGroup m_tabs;
    std::unique_ptr<scl::IStatic> m_viewArea;
    std::unique_ptr<scl::IButton> m_btnRegister, m_btnUnregister, m_btnTakeSeat, m_btnReentry, m_btnClose;
    gui::IPokerPanel* m_infoPanel = nullptr;
    gui::IPokerPanel* m_statusTab = nullptr;
    gui::IPokerPanel* m_prizesTab = nullptr;
    gui::IPokerPanel* m_tablesTab = nullptr;
    gui::IPokerPanel* m_playersTab = nullptr;
    gui::IPokerPanel* m_levelsTab = nullptr;
};

} // namespace Poker::forms
