#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace Poker
{
class CGrantTicketInfo;
class CTournamentInfoEx;
} // namespace Poker

namespace Poker::cc
{
class CCountriesList;
class CNotificationPump;
} // namespace Poker::cc

namespace Poker::cdm
{
class IClientSessionState;
}

namespace Poker::scl
{
class IBanner;
class IForm;
} // namespace Poker::scl

namespace Poker::gui
{
class CWidgetPokerDialog;
class IPokerDialog;
class IPokerPanel;
} // namespace Poker::gui

namespace Poker::utils
{
class TTFilter;
}

namespace Poker::forms
{

class ILobbyWindow;
class IFilterPanel;

// What the lobby asks of the application manager while it runs and closes.
class IMainLobbyManager
{
public:
    virtual ~IMainLobbyManager() = default;

    // Quitting: the flag a table window's question consults, and how many such questions are open.
    virtual bool isQuitRequested() const = 0;
    virtual void setQuitRequested(bool requested) = 0;
    virtual int tableQuestionCount() const = 0;
    // A table window's leave question opens (+1) or is answered (-1).
    virtual void changeTableQuestionCount(int /*delta*/) {}
    // Every table window closed with the result 7; false when one stayed open.
    virtual bool closeTableDialogs() = 0;
    // The main dialog registration cleared (the lobby is closing).
    virtual void clearMainDialog() = 0;
    // A lobby chat window exists and is visible.
    virtual bool isLobbyChatVisible() const = 0;

    virtual bool isLoggedIn() const = 0;
    // The logged-in player is registered to a tournament that is still registering ('G').
    virtual bool hasRegisteringTournament() const = 0;
    // 'P', 'R', 'A' or another letter for all.
    virtual int32_t defaultMoneyType() const = 0;
    // The configuration's update interval of the key in seconds, drawn afresh on each call.
    virtual int32_t updateInterval(const lum::base::CStringUtf8& key, int32_t defaultSeconds) = 0;
    // Null when the manager has none yet.
    virtual const cc::CCountriesList* countries() = 0;
    // The banner gets its page.
    virtual void loadBannerPage(scl::IBanner* banner) = 0;
    // The full name of the currency of the money type (empty when the data model has none).
    virtual lum::base::CStringUtf8 currencyFullName(int32_t /*moneyType*/) const { return {}; }
    // The first automatic login prompt was made (set when the client was first ready, never cleared).
    virtual bool isLoginOffered() const { return false; }
    virtual void setLoginOffered() {}
    // The login dialog over the lobby.
    virtual void showLoginDialog(ILobbyWindow& /*lobby*/) {}
    // The table's window opened (or brought forward) by the application manager.
    virtual void openTable(uint32_t /*tableId*/) {}
    // The player's window on the table is open (the entry counts for a fast-fold table only).
    virtual bool hasTableWindow(uint32_t /*tableId*/, bool /*fastFold*/, uint32_t /*entry*/) const
    {
        return false;
    }
    // The open table window takes any free seat.
    virtual void takeSeat(uint32_t /*tableId*/) {}
    // The password of a protected table: the stored one at once, else the player's answer to the
    // prompt over the parent; done(false, ...) when the player cancels.
    virtual void askTablePassword(uint32_t /*tableId*/, gui::IPokerDialog* /*parent*/,
                                  std::function<void(bool, const lum::base::CStringUtf8&)> done)
    {
        done(true, lum::base::CStringUtf8());
    }
    // The tournament's own lobby window opened (or brought forward).
    virtual void openTournamentLobby(uint32_t /*tournamentId*/) {}
    // The money type of the room's jackpot ('R' when the configuration names none).
    virtual int32_t jackpotMoneyType() const { return 'R'; }
    // The tooltip currency's code and its rate (scaled by 1,000,000; 0 when none is known).
    virtual std::pair<lum::base::CStringUtf8, double> tooltipCurrency() const { return {"BTC", 0.0}; }
    // The first text of the configuration's custom option of that name (empty without one).
    virtual lum::base::CStringUtf8 customOption(const lum::base::CStringUtf8& /*name*/) const { return {}; }
    // Opens a page of the room in the system browser: a configured endpoint ("BalanceURL") or an
    // http(s) address; anything else is logged and ignored.
    virtual void openEndpoint(const lum::base::CStringUtf8& /*key*/) {}
    virtual void openUrl(const lum::base::CStringUtf8& /*url*/) {}
    // The program's cashier opened (or brought forward) on the page it shows.
    virtual void openCashier() {}
    // The login dialog over the lobby; true when the player confirmed it (a login follows).
    virtual bool askLogin(gui::IPokerDialog& lobby);
    // The player logged out (asking the player first); false when nothing was sent.
    virtual bool logout(gui::IPokerDialog& /*lobby*/) { return false; }
    // The table windows tiled or cascaded.
    virtual void arrangeTables(bool /*tile*/) {}
    // The game option behind a menu command: its value, and the new value handed to the options
    // (and through them to the open tables); the settings key is the lobby's to write.
    virtual bool gameOption(unsigned /*commandId*/) const { return false; }
    virtual void setGameOption(unsigned /*commandId*/, bool /*value*/) {}
    // The player's subscriptions by the account record; one of them changed (system or info).
    virtual bool notificationSubscription(bool /*system*/) const { return false; }
    virtual void setNotificationSubscription(bool /*system*/, bool /*value*/) {}
    // The player's level lets him change his avatar.
    virtual bool allowChangeAvatar() const { return false; }
    // The tournament's lobby information asked for on behalf of the requester.
    virtual void requestLobbyTournamentInfo(uint32_t /*tournamentId*/, const void* /*requester*/) {}
    // The cash tables with an open table window that list the logged-in player (replays too when asked).
    virtual std::vector<uint32_t> getMyTableIds(bool /*withReplays*/) const { return {}; }

    // --- the tiled lobby
    // An analytics event of the category ("cashier", "openaccount") with the action "click".
    virtual void trackClick(const lum::base::CStringUtf8& /*category*/) {}
    // A dialog of that id (a tournament's lobby: its id in decimal) is open.
    virtual bool hasDialog(const lum::base::CStringUtf8& /*id*/) const { return false; }
    // --- the same over any lobby window (the extended lobby is no CMainLobby)
    // The login dialog over the owner; true when the player confirmed it (a login follows).
    virtual bool askLoginOver(gui::IPokerDialog& /*owner*/) { return false; }
    // The player logged out, asking first; false when nothing was sent.
    virtual bool logoutOver(gui::IPokerDialog& /*owner*/) { return false; }
    // The logged-in player's entries in the tournament (0: not registered).
    virtual size_t tournamentEntries(uint32_t /*tournamentId*/) const { return 0; }
    // A registration of one entry (with a ticket, 0: none; the entry paid with the currency change
    // from the source currency at the rate and precision when convert) and the unregistration of one.
    virtual void registerInTournament(const Poker::CTournamentInfoEx& /*tournament*/, unsigned /*entry*/,
                                      uint32_t /*ticketId*/, const void* /*requester*/, bool /*convert*/,
                                      uint32_t /*source*/, int64_t /*rate*/, uint32_t /*precision*/)
    {
    }
    virtual void unregisterFromTournament(uint32_t /*tournamentId*/, unsigned /*entry*/,
                                          const void* /*requester*/)
    {
    }
    // The player's tickets for the tournament asked for (the answer continues a fast registration).
    virtual void requestGrantTickets(uint32_t /*tournamentId*/, const void* /*requester*/) {}
    // The logged-in player is on the table's waiting list; joining or leaving it.
    virtual bool isOnWaitList(uint32_t /*tableId*/) const { return false; }
    virtual void changeWaitList(uint32_t /*tableId*/, bool /*join*/,
                                const lum::base::CStringUtf8& /*password*/, const void* /*requester*/)
    {
    }
};

// The casino games list as the lobby drives it: it reloads its page for another category.
class ICasinoCategoryPanel
{
public:
    virtual ~ICasinoCategoryPanel() = default;
    virtual void setCategory(const lum::base::CStringUtf8& category) = 0;
};

// Makes every form the lobby holds or opens; a null result counts as a missing skin node.
class IMainLobbyFactory
{
public:
    virtual ~IMainLobbyFactory() = default;

    // The language button panel (an ILanguageButtonPanel) on the lobby's node
    // "/mainlobby/language_button_panel".
    virtual gui::IPokerPanel* createLanguagePanel(ILobbyWindow& lobby) = 0;
    // The casino games list panel.
    virtual gui::IPokerPanel* createCasinoPanel(ILobbyWindow& lobby) = 0;
    // Runs the unregister-from-tournaments dialog modally over the lobby: its result (1: go on), or
    // none when the factory has no such dialog. Throws what building it throws.
    virtual std::optional<int> runUnregisterDialog(ILobbyWindow& lobby, bool quitting) = 0;
    // Opens the lobby chat window.
    virtual void openLobbyChat(ILobbyWindow& lobby) = 0;
    // The embedded and corner panels; null while none exists (the lobby then uses its stand-ins).
    virtual gui::IPokerPanel* createSpinAndGoPanel(ILobbyWindow& /*lobby*/) { return nullptr; }
    virtual gui::IPokerPanel* createWalletPanel(ILobbyWindow& /*lobby*/) { return nullptr; }
    virtual gui::IPokerPanel* createCashierButtonPanel(ILobbyWindow& /*lobby*/) { return nullptr; }
    virtual gui::IPokerPanel* createJackpotPanel(ILobbyWindow& /*lobby*/) { return nullptr; }
    // The lobby's filter panels, not yet loaded; the default makes the panels of the lobby views.
    enum EFilterPanel
    {
        filterTablesCombined,
        filterTables,
        filterTournamentsCombined,
        filterTournaments,
        filterChineseTables,
        filterSitAndGo,
        filterRapidTables
    };
    virtual gui::IPokerPanel* createFilterPanel(ILobbyWindow& lobby, EFilterPanel kind,
                                                const std::function<void(utils::TTFilter*)>& changed,
                                                const std::function<void(IFilterPanel*)>& layoutChanged);
    // Runs the filter dialog of a view modally over the lobby on the filter: its result (1: OK). The
    // game type is the tables dialog's; my-tournaments the sit-and-go dialog's.
    enum EFilterDialog
    {
        dialogTables,
        dialogTournaments,
        dialogSitAndGo
    };
    virtual int runFilterDialog(ILobbyWindow& lobby, EFilterDialog kind, utils::TTFilter* filter,
                                int gameType, bool myTournaments);
    // The lobby's custom text message panel with its text and flags, not yet loaded; null: none.
    virtual gui::IPokerPanel* createCustomTextMessagePanel(ILobbyWindow& /*lobby*/,
                                                           const lum::base::CStringUtf8& /*text*/,
                                                           int /*flags*/)
    {
        return nullptr;
    }
    // The hand history window, or the hand-number dialog modally over the lobby, for a logged-in
    // player; false when the factory has none.
    virtual bool openHandHistory(ILobbyWindow& /*lobby*/) { return false; }
    virtual bool runHandNumberDialog(ILobbyWindow& /*lobby*/) { return false; }
    // Tournament entries over the lobby: the registration dialog (the registrations made after
    // Register; spins for a spin-and-go stake), a ticket's tournament choice, the tickets dialog and
    // the invitation of a found player. The results are the dialogs'; 0 while the factory has none.
    virtual int runTournamentRegistration(ILobbyWindow& /*lobby*/,
                                          const Poker::CTournamentInfoEx& /*tournament*/,
                                          unsigned /*spinCount*/)
    {
        return 0;
    }
    virtual int runSelectTicketTournament(ILobbyWindow& /*lobby*/, const Poker::CGrantTicketInfo& /*ticket*/)
    {
        return 0;
    }
    virtual bool openResponsibleGaming(ILobbyWindow& /*lobby*/) { return false; }
    virtual bool openMyTournaments(ILobbyWindow& /*lobby*/, bool /*spinOnly*/) { return false; }
    virtual void openTicketsDialog(ILobbyWindow& /*lobby*/) {}
    virtual int runInvitePlayerToTournament(ILobbyWindow& /*lobby*/, uint32_t /*playerId*/,
                                            const lum::base::CStringUtf8& /*nick*/)
    {
        return 0;
    }
    // The forms the lobby's menus and buttons open: single windows brought forward, dialogs run
    // modally over the lobby. False when the factory has none (the lobby logs it).
    enum ELobbyForm
    {
        formOptions,
        formCreateAccount,
        formChangePassword,
        formChangeEmail,
        formAvatarManager,
        formTwoFactorSettings,
        formFindPlayer,
        formHandsHistoryOptions,
        formConnectionState,
        formSupport,
        formAbout,
        // The rest of the tiled lobby's desktop commands.
        formChangeAddress,
        formHandByNumber,
        formHandHistory,
        formTournamentSearch,
        formMyTournaments,
        formHotKeys,
        formActivateAccount,
        formVerification,
        formQuickSeating,
        formVipStatus,
        formPersonalStatistics,
        formTableThemes,
        formRatesSlider,
        formResponsibleGaming,
        formLuckySpin,
        formPersonalInfo
    };
    virtual bool openLobbyForm(gui::CWidgetPokerDialog& /*lobby*/, ELobbyForm /*form*/) { return false; }
    // The game-type banner panel on the skin node at path.
    virtual gui::IPokerPanel* createGameTypeBanner(ILobbyWindow& /*lobby*/,
                                                   const lum::base::CStringUtf8& /*path*/)
    {
        return nullptr;
    }
    // The extended lobby's embedded panels, not yet loaded: the treasure chest corner and the main
    // panels of the cash-games and spin-and-go sections (the latter a ICashGamesMainPanel); null
    // while the factory has none.
    virtual gui::IPokerPanel* createGiftPanel(gui::IPokerDialog& /*lobby*/) { return nullptr; }
    virtual gui::IPokerPanel* createCashGamesMainPanel(gui::IPokerDialog& /*lobby*/) { return nullptr; }
    virtual gui::IPokerPanel* createSpinAndGoMainPanel(gui::IPokerDialog& /*lobby*/) { return nullptr; }
    // The tiled lobby's child panels, not yet loaded (null: none); the defaults make the wallet, the
    // account pages and the tabbed tournament lobby in the lobby's dialogs holder.
    virtual gui::IPokerPanel* createTiledWalletPanel(gui::IPokerDialog& lobby);
    virtual gui::IPokerPanel* createTiledAccountPanel(gui::IPokerDialog& lobby);
    virtual gui::IPokerPanel* createTiledTournamentLobbyPanel(gui::IPokerDialog& lobby, uint32_t tournamentId,
                                                              bool myTournament);

    // --- the same over any lobby window (the extended lobby is no CMainLobby); false, 0 or none
    // while the factory has no such form. The connection-state form takes the lobby's list kind
    // (tables) and game type.
    virtual bool openLobbyFormOver(gui::IPokerDialog& /*owner*/, ELobbyForm /*form*/, bool /*tables*/,
                                   int32_t /*gameType*/)
    {
        return false;
    }
    virtual std::optional<int> runUnregisterDialogOver(gui::IPokerDialog& /*owner*/, bool /*quitting*/)
    {
        return std::nullopt;
    }
    virtual int runTournamentRegistrationOver(gui::IPokerDialog& /*owner*/,
                                              const Poker::CTournamentInfoEx& /*tournament*/)
    {
        return 0;
    }
    virtual bool openMyTournamentsOver(gui::IPokerDialog& /*owner*/) { return false; }
    virtual bool openHandHistoryOver(gui::IPokerDialog& /*owner*/) { return false; }
};

// Runs the filter dialog of a lobby view modally over the parent on the filter (the factory's
// default); its result (1: OK).
int runLobbyFilterDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump, scl::IForm* parent,
                         IMainLobbyFactory::EFilterDialog kind, utils::TTFilter* filter, int gameType,
                         bool myTournaments);

// What the extended lobby tells its cash-games panel: the money type of the lists ('P' or 'R') and
// the game letter of the pushed cash-games tab (0: none).
class ICashGamesMainPanel
{
public:
    virtual ~ICashGamesMainPanel() = default;
    virtual void setMoneyType(int32_t moneyType) = 0;
    virtual void setGameLetter(int32_t letter) = 0;
};

// The process-wide manager and factory the lobby uses (null: none; the lobby then asks nothing of
// them and makes nothing).
void setMainLobbyServices(IMainLobbyManager* manager, IMainLobbyFactory* factory);
IMainLobbyManager* mainLobbyManager();
IMainLobbyFactory* mainLobbyFactory();
// Ends the event loop once the lobby has closed (QCoreApplication::quit unless set; null restores it).
void setMainLobbyQuit(std::function<void()> quit);
// Ends the event loop as set (a lobby window that closed).
void quitMainLobbyLoop();

// The lobby of the program's main window (null: none), for the forms that open over it.
void setMainLobbyDialog(gui::IPokerDialog* lobby);
gui::IPokerDialog* mainLobbyDialog();

} // namespace Poker::forms
