#pragma once

#include "main/idesktopmainwindow.h"
#include "main/lobbychoice.h"

#include "clientcore/appmanager/iappwindows.h"
#include "forms/mainlobby/imainlobbyservices.h"

#include <QRect>

#include <functional>
#include <memory>

class QWidget;

namespace Poker::cc
{
class CAppManager;
}

namespace Poker::forms
{
class CMainLobby;
class CMainLobbyTiled;
} // namespace Poker::forms

namespace Poker::gui
{
class CWidgetPokerDialog;
}

namespace Poker::main
{

// The lobby as the manager's main window, the manager as the lobby sees it and the maker of the
// forms the lobby holds: the start-up states go to the lobby's status bar, closing runs the lobby's
// close question; once closed the event loop ends with the window's exit code (0 unless a close
// with another code was asked).
class CMainLobbyWindow : public cc::IAppMainWindow,
                         public IDesktopMainWindow,
                         public forms::IMainLobbyManager,
                         public forms::IMainLobbyFactory
{
public:
    // The lobby window of the choice: the main lobby or the tiled one.
    explicit CMainLobbyWindow(cc::CAppManager& manager, ELobbyWindow lobby = ELobbyWindow::main);
    ~CMainLobbyWindow() override;
    CMainLobbyWindow(const CMainLobbyWindow&) = delete;
    CMainLobbyWindow& operator=(const CMainLobbyWindow&) = delete;

    // The lobby built: its window, and the main or the tiled lobby (the other null).
    gui::CWidgetPokerDialog& window() const { return *m_window; }
    forms::CMainLobby* mainLobby() const { return m_lobby; }
    // The main lobby (only when it is the one built).
    forms::CMainLobby& lobby() const { return *m_lobby; }
    forms::CMainLobbyTiled* tiledLobby() const { return m_tiled; }

    // --- cc::IAppMainWindow
    bool isWindow() const override;
    void showWindow(bool show) override;
    void bringToFront() override;
    void setStatusText(const lum::base::CStringUtf8& text) override;
    lum::base::CStringUtf8 statusText() const override;
    void closeWindow() override;
    QRect menuBarArea() const override;

    // --- IDesktopMainWindow
    bool isShown() const override;
    scl::IForm* boxOwner() const override;
    bool isActive() const override;
    void closeWithExitCode(int result, int exitCode) override;
    void alert() override;

    // --- forms::IMainLobbyManager
    bool isQuitRequested() const override { return m_quitRequested; }
    void setQuitRequested(bool requested) override { m_quitRequested = requested; }
    int tableQuestionCount() const override { return m_tableQuestions; }
    void changeTableQuestionCount(int delta) override { m_tableQuestions += delta; }
    bool closeTableDialogs() override;
    // Asks every table window of the manager to close with the quit's result (no question) and
    // runs the event loop, without the player's input, until all have gone or ten seconds passed;
    // whether all went.
    static bool closeTableWindows(cc::CAppManager& manager);
    void clearMainDialog() override;
    // The lobby chat, kept by the manager, is on screen.
    bool isLobbyChatVisible() const override;
    bool isLoggedIn() const override;
    bool hasRegisteringTournament() const override;
    int32_t defaultMoneyType() const override;
    int32_t updateInterval(const lum::base::CStringUtf8& key, int32_t defaultSeconds) override;
    const cc::CCountriesList* countries() override;
    void loadBannerPage(scl::IBanner* banner) override;
    lum::base::CStringUtf8 currencyFullName(int32_t moneyType) const override;
    bool isLoginOffered() const override;
    void setLoginOffered() override;
    void showLoginDialog(forms::ILobbyWindow& lobby) override;
    void openTable(uint32_t tableId) override;
    bool hasTableWindow(uint32_t tableId, bool fastFold, uint32_t entry) const override;
    void takeSeat(uint32_t tableId) override;
    void askTablePassword(uint32_t tableId, gui::IPokerDialog* parent,
                          std::function<void(bool, const lum::base::CStringUtf8&)> done) override;
    void openTournamentLobby(uint32_t tournamentId) override;
    int32_t jackpotMoneyType() const override;
    std::pair<lum::base::CStringUtf8, double> tooltipCurrency() const override;
    lum::base::CStringUtf8 customOption(const lum::base::CStringUtf8& name) const override;
    void openEndpoint(const lum::base::CStringUtf8& key) override;
    void openUrl(const lum::base::CStringUtf8& url) override;
    void openCashier() override;
    bool askLogin(gui::IPokerDialog& lobby) override;
    bool logout(gui::IPokerDialog& lobby) override;
    void arrangeTables(bool tile) override;
    bool gameOption(unsigned commandId) const override;
    void setGameOption(unsigned commandId, bool value) override;
    bool notificationSubscription(bool system) const override;
    void setNotificationSubscription(bool system, bool value) override;
    bool allowChangeAvatar() const override;
    void requestLobbyTournamentInfo(uint32_t tournamentId, const void* requester) override;
    std::vector<uint32_t> getMyTableIds(bool withReplays) const override;
    // The tiled lobby's tap as an analytics event of the manager's client (logged in only).
    void trackClick(const lum::base::CStringUtf8& category) override;
    // The tournament of the id in decimal shows in the tiled lobby's panel or a lobby window.
    bool hasDialog(const lum::base::CStringUtf8& id) const override;

    // --- forms::IMainLobbyFactory: the forms that exist so far
    gui::IPokerPanel* createLanguagePanel(forms::ILobbyWindow& lobby) override;
    // The room's casino games page, whose categories become the lobby's casino tabs.
    gui::IPokerPanel* createCasinoPanel(forms::ILobbyWindow& lobby) override;
    // The cashier corner and the jackpot carousel.
    gui::IPokerPanel* createCashierButtonPanel(forms::ILobbyWindow& lobby) override;
    gui::IPokerPanel* createJackpotPanel(forms::ILobbyWindow& lobby) override;
    // The spin-and-go buy-in panel of the lobby's spin-and-go view (cmainlobbywindowspin.cpp).
    gui::IPokerPanel* createSpinAndGoPanel(forms::ILobbyWindow& lobby) override;
    // The extended lobby's treasure chest corner (cmainlobbywindowextended.cpp).
    gui::IPokerPanel* createGiftPanel(gui::IPokerDialog& lobby) override;
    std::optional<int> runUnregisterDialog(forms::ILobbyWindow& lobby, bool quitting) override;
    // The one lobby chat, made on first use and shown through the manager.
    void openLobbyChat(forms::ILobbyWindow& lobby) override;
    // The hand history window and the hand-number dialog.
    bool openHandHistory(forms::ILobbyWindow& lobby) override;
    bool runHandNumberDialog(forms::ILobbyWindow& lobby) override;
    int runTournamentRegistration(forms::ILobbyWindow& lobby, const Poker::CTournamentInfoEx& tournament,
                                  unsigned spinCount) override;
    int runSelectTicketTournament(forms::ILobbyWindow& lobby, const Poker::CGrantTicketInfo& ticket) override;
    // The responsible-gaming limits, modal over the lobby.
    bool openResponsibleGaming(forms::ILobbyWindow& lobby) override;
    // The my-tournaments window (the spin-and-go one with spinOnly), brought to the front.
    bool openMyTournaments(forms::ILobbyWindow& lobby, bool spinOnly) override;
    void openTicketsDialog(forms::ILobbyWindow& lobby) override;
    int runInvitePlayerToTournament(forms::ILobbyWindow& lobby, uint32_t playerId,
                                    const lum::base::CStringUtf8& nick) override;
    // The forms of the lobby's menus and buttons (cmainlobbywindowforms.cpp).
    bool openLobbyForm(gui::CWidgetPokerDialog& lobby, ELobbyForm form) override;
    // The wallet over the lobby ("/wallet_panel").
    gui::IPokerPanel* createWalletPanel(forms::ILobbyWindow& lobby) override;
    // The room's text message in the lobby, shown for the seconds of its flags.
    gui::IPokerPanel* createCustomTextMessagePanel(forms::ILobbyWindow& lobby,
                                                   const lum::base::CStringUtf8& text, int flags) override;
    // The banner above the lobby's lists on the skin node at path.
    gui::IPokerPanel* createGameTypeBanner(forms::ILobbyWindow& lobby,
                                           const lum::base::CStringUtf8& path) override;

    // --- over any lobby window: the extended lobby's services (cextendedlobbywindow.cpp)
    bool askLoginOver(gui::IPokerDialog& owner) override;
    bool logoutOver(gui::IPokerDialog& owner) override;
    size_t tournamentEntries(uint32_t tournamentId) const override;
    void registerInTournament(const Poker::CTournamentInfoEx& tournament, unsigned entry, uint32_t ticketId,
                              const void* requester, bool convert, uint32_t source, int64_t rate,
                              uint32_t precision) override;
    void unregisterFromTournament(uint32_t tournamentId, unsigned entry, const void* requester) override;
    void requestGrantTickets(uint32_t tournamentId, const void* requester) override;
    bool isOnWaitList(uint32_t tableId) const override;
    void changeWaitList(uint32_t tableId, bool join, const lum::base::CStringUtf8& password,
                        const void* requester) override;
    bool openLobbyFormOver(gui::IPokerDialog& owner, ELobbyForm form, bool tables, int32_t gameType) override;
    std::optional<int> runUnregisterDialogOver(gui::IPokerDialog& owner, bool quitting) override;
    int runTournamentRegistrationOver(gui::IPokerDialog& owner,
                                      const Poker::CTournamentInfoEx& tournament) override;
    bool openMyTournamentsOver(gui::IPokerDialog& owner) override;
    bool openHandHistoryOver(gui::IPokerDialog& owner) override;
    // The extended lobby's cash-games and spin-and-go pages, placed at the lobby's nodes.
    gui::IPokerPanel* createCashGamesMainPanel(gui::IPokerDialog& lobby) override;
    gui::IPokerPanel* createSpinAndGoMainPanel(gui::IPokerDialog& lobby) override;

protected:
    // The services alone: the derived window makes its own lobby.
    struct CServicesOnly
    {
    };
    CMainLobbyWindow(cc::CAppManager& manager, CServicesOnly);
    cc::CAppManager& manager() const { return m_manager; }
    // The menu bar of the window where it lies on the screen; empty when it shows none.
    static QRect menuBarOnScreen(const QWidget* window);
    // The requester of the lobby's requests (the lobby object; replies come back to it).
    const void* m_lobbyRequester = nullptr;
    int m_exitCode = 0;

private:
    // The tiled lobby's desktop forms beyond the menus' ones (false: none made).
    bool openDesktopForm(gui::IPokerDialog& lobby, ELobbyForm form);
    cc::CAppManager& m_manager;
    std::unique_ptr<gui::CWidgetPokerDialog> m_window;
    forms::CMainLobby* m_lobby = nullptr;
    forms::CMainLobbyTiled* m_tiled = nullptr;
    // The start-up state of a lobby without a state pane (the tiled one).
    lum::base::CStringUtf8 m_statusText;
    bool m_quitRequested = false;
    int m_tableQuestions = 0;
};

} // namespace Poker::main
