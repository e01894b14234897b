/*
 * Runs the real main lobby window against doubles for its session, its application manager and the
 * factory of its panels and dialogs. Calls from the lobby are answered from public fields, and
 * many also leave a count or a list entry for the test to check. The fixture wires the doubles
 * together and installs them in its constructor, but the window appears only when start() is
 * called, so a test can set fields and stored settings first. Teardown goes the other way: the
 * lobby is destroyed while its services are still installed, then the global hooks are cleared.
 */
#pragma once
// The main lobby's tests: a manager double (quit flag, question count, table closing, banner pages),
// a recording lobby factory, a temporary settings store and a message-box responder.

#include "editedskin.h"
#include "messageboxresponder.h"
#include "tempsettings.h"

#include "cdm/cnotificationqueue.h"
#include "cdm/config/cminiconfig.h"
#include "cdm/iclientsessionstate.h"
#include "clientcore/media/ccountrieslist.h"
#include "clientcore/notify/cnotificationpump.h"
#include "clientcore/settings/cappsettings.h"
#include "config/valueconverters.h"
#include "forms/formskin.h"
#include "forms/login/ilanguagebuttonpanel.h"
#include "forms/mainlobby/cmainlobby.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "records/room/ccountryinfo.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace lobbytest
{

// The answers are fixed: nothing pending, not authorized, no nick. The queue is a real one and
// lives as long as the session.
class CSession : public Poker::cdm::IClientSessionState, public Poker::cdm::INotificationSource
{
public:
    Poker::cdm::CNotificationQueue& notificationQueue() override { return m_queue; }
    void setExternalWorker(Poker::cdm::IExternalWorker*) override {}
    void removeExternalWorker(Poker::cdm::IExternalWorker*) override {}
    bool hasPendingRequests(int) override { return false; }
    bool markAuthorizationRequired() override { return false; }
    bool isAuthorized() override { return false; }
    lum::base::CStringUtf8 loggedInNick() override { return ""; }

private:
    Poker::cdm::CNotificationQueue m_queue;
};

// Fields are read at the moment of the call, so a test may change an answer between two steps of
// the same lobby.
class CManager : public Poker::forms::IMainLobbyManager
{
public:
    bool isQuitRequested() const override { return quitRequested; }
    void setQuitRequested(bool requested) override { quitRequested = requested; }
    int tableQuestionCount() const override { return tableQuestions; }
    bool closeTableDialogs() override
    {
        // The attempt is counted even when tablesClose makes it fail, so a test can tell a refused
        // closing from one never tried.
        ++tableClosings;
        return tablesClose;
    }
    void clearMainDialog() override { ++mainDialogCleared; }
    bool isLobbyChatVisible() const override { return chatVisible; }
    bool isLoggedIn() const override { return loggedIn; }
    bool hasRegisteringTournament() const override { return registering; }
    int32_t defaultMoneyType() const override { return moneyType; }
    // The configuration's own draw, over an empty configuration.
    int32_t updateInterval(const lum::base::CStringUtf8& key, int32_t defaultSeconds) override
    {
        return m_config.getUpdateInterval(key, defaultSeconds);
    }
    const Poker::cc::CCountriesList* countries() override { return &countryList; }
    void loadBannerPage(Poker::scl::IBanner*) override { ++bannerPages; }
    lum::base::CStringUtf8 currencyFullName(int32_t moneyType) const override
    {
        return moneyType == 'P' ? "Play chips" : moneyType == 'R' ? "Euro" : "Other";
    }
    bool isLoginOffered() const override { return loginOffered; }
    void setLoginOffered() override { loginOffered = true; }
    void showLoginDialog(Poker::forms::ILobbyWindow&) override { ++loginDialogs; }
    void openTable(uint32_t tableId) override { openedTables.push_back(tableId); }
    bool hasTableWindow(uint32_t tableId, bool fastFold, uint32_t entry) const override
    {
        // The entry matters only for fast-fold tables; others are looked up with 0. For table 7
        // and entry 3 the key is {7, 3} with fast fold and {7, 0} without, so openWindows has to
        // be filled in the same form.
        return openWindows.count({tableId, fastFold ? entry : 0u}) != 0;
    }
    void takeSeat(uint32_t tableId) override { seatsTaken.push_back(tableId); }
    void askTablePassword(uint32_t, Poker::gui::IPokerDialog*,
                          std::function<void(bool, const lum::base::CStringUtf8&)> done) override
    {
        ++passwordPrompts;
        // The answer arrives before this call returns, with no event loop between. A refusal
        // passes false and an empty password.
        done(passwordGiven, passwordGiven ? "secret" : "");
    }
    std::pair<lum::base::CStringUtf8, double> tooltipCurrency() const override
    {
        return {tipCurrency, tipRate};
    }
    lum::base::CStringUtf8 customOption(const lum::base::CStringUtf8& name) const override
    {
        // The name has to match in full: with gameLinkKey "12" only "game-link-12" returns
        // gameLink, and other names give an empty string.
        return name == "game-link-" + gameLinkKey ? gameLink : lum::base::CStringUtf8();
    }
    void openUrl(const lum::base::CStringUtf8& url) override { openedUrls.push_back(url.c_str()); }
    void openTournamentLobby(uint32_t tournamentId) override { openedTournaments.push_back(tournamentId); }
    // The login dialog counts as shown; the player's answer and whether the login completes in it.
    bool askLogin(Poker::gui::IPokerDialog&) override
    {
        // The counter is shared with showLoginDialog(), so the count alone does not tell which of
        // the two was used. With loginConfirmed but not loginCompletesAtOnce the call returns true
        // while isLoggedIn() stays false: the player agreed, but the login is not through yet.
        ++loginDialogs;
        if (loginConfirmed && loginCompletesAtOnce)
            loggedIn = true;
        return loginConfirmed;
    }
    bool logout(Poker::gui::IPokerDialog&) override
    {
        // Only the call is recorded; loggedIn keeps its value, and a test that goes on as logged
        // out clears it itself.
        ++logouts;
        return true;
    }
    void arrangeTables(bool tile) override { arrangements.push_back(tile); }
    bool gameOption(unsigned commandId) const override
    {
        // An option never set reads as false, and the lookup adds no entry to the map.
        const auto found = options.find(commandId);
        return found != options.end() && found->second;
    }
    // Records the value the settings store held for the option's key when the manager was told.
    void setGameOption(unsigned commandId, bool value) override
    {
        options[commandId] = value;
        const char* key = Poker::forms::CMainLobby::optionSettingsKey(commandId);
        // The default passed to the store is the opposite of the new value, so a setting not
        // written yet shows up as a mismatch: switching on with no stored key records value true
        // and storedAtCall false. An option without a settings key has nothing to compare and
        // records the value itself.
        optionCalls.push_back(
            {commandId, value, key ? Poker::cc::CAppSettings().getBool(key, !value) : value});
    }
    bool notificationSubscription(bool system) const override { return system ? systemNotes : infoNotes; }
    void setNotificationSubscription(bool system, bool value) override
    {
        // The pair is (system, value). The two flags that notificationSubscription() reads are
        // left alone, so the change is seen in this list and not in a later query.
        subscriptions.emplace_back(system, value);
    }
    bool allowChangeAvatar() const override { return avatarAllowed; }
    void openEndpoint(const lum::base::CStringUtf8& key) override { openedEndpoints.push_back(key.c_str()); }
    void openCashier() override { ++cashierOpenings; }
    void requestLobbyTournamentInfo(uint32_t tournamentId, const void*) override
    {
        lobbyInfoRequests.push_back(tournamentId);
    }
    // The argument is ignored: both values give the same list.
    std::vector<uint32_t> getMyTableIds(bool) const override { return myTables; }
    // The tiled lobby's analytics clicks and open dialogs by id.
    void trackClick(const lum::base::CStringUtf8& category) override { clicks.push_back(category.c_str()); }
    bool hasDialog(const lum::base::CStringUtf8& id) const override
    {
        return openDialogs.count(id.c_str()) != 0;
    }
    std::vector<std::string> clicks;
    std::set<std::string> openDialogs;
    // The spread of the configuration's update intervals.
    void setRandomSource(Poker::cdm::IRandomSource* source) { m_config.setRandomSource(source); }

    bool quitRequested = false;
    int tableQuestions = 0;
    int tableClosings = 0;
    bool tablesClose = true;
    int mainDialogCleared = 0;
    bool chatVisible = false;
    bool loggedIn = false;
    bool registering = false;
    int32_t moneyType = 'P';
    int bannerPages = 0;
    bool loginOffered = false;
    int loginDialogs = 0;
    std::vector<uint32_t> openedTables;
    // Pairs of table id and entry, with 0 as the entry of a table that is not fast fold.
    std::set<std::pair<uint32_t, uint32_t>> openWindows;
    std::vector<uint32_t> seatsTaken;
    int passwordPrompts = 0;
    bool passwordGiven = true;
    lum::base::CStringUtf8 tipCurrency = "BTC";
    double tipRate = 0.0;
    lum::base::CStringUtf8 gameLinkKey;
    lum::base::CStringUtf8 gameLink;
    std::vector<std::string> openedUrls;
    std::vector<uint32_t> openedTournaments;
    Poker::cc::CCountriesList countryList;
    bool loginConfirmed = true;
    bool loginCompletesAtOnce = false;
    int logouts = 0;
    std::vector<bool> arrangements;
    std::map<unsigned, bool> options;
    struct COptionCall
    {
        unsigned id;
        bool value;
        bool storedAtCall;
    };
    std::vector<COptionCall> optionCalls;
    bool systemNotes = false;
    bool infoNotes = false;
    std::vector<std::pair<bool, bool>> subscriptions;
    bool avatarAllowed = false;
    std::vector<std::string> openedEndpoints;
    int cashierOpenings = 0;
    std::vector<uint32_t> lobbyInfoRequests;
    std::vector<uint32_t> myTables;

private:
    Poker::CMiniConfig m_config;
};

// A panel placed from its own node; as the casino games list it records the categories it is given.
class CPathPanel : public Poker::gui::CWidgetPokerPanel, public Poker::forms::ICasinoCategoryPanel
{
public:
    CPathPanel(Poker::cdm::IClientSessionState* session, Poker::cc::CNotificationPump* pump, const char* path)
        : Poker::gui::CWidgetPokerPanel(session, pump, nullptr, false), m_path(path)
    {
    }
    lum::base::CStringUtf8 skinPath() const override { return m_path; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    Poker::gui::CResLoader& resLoader() const override { return Poker::forms::clientResLoader(); }
    Poker::CLocalizedStringBundle& stringBundle() const override { return Poker::forms::clientStrings(); }
    // Repeated categories are kept, so the list shows the order and number of the calls.
    void setCategory(const lum::base::CStringUtf8& category) override { categories.push_back(category); }

    std::vector<lum::base::CStringUtf8> categories;

private:
    lum::base::CStringUtf8 m_path;
};

// The session and pump pointers are borrowed and start as null; the fixture fills them in before
// it installs the factory, because the panels made here are built on them.
class CFactory : public Poker::forms::IMainLobbyFactory
{
public:
    Poker::gui::IPokerPanel* createLanguagePanel(Poker::forms::ILobbyWindow&) override
    {
        ++languagePanels;
        return Poker::forms::ILanguageButtonPanel::create(0, session, pump,
                                                          "/mainlobby/language_button_panel")
            ->asPanel();
    }
    Poker::gui::IPokerPanel* createCasinoPanel(Poker::forms::ILobbyWindow&) override
    {
        // Without the flag the lobby is told there is no such panel, so the flag has to be set
        // before the lobby asks for it.
        if (!withCasino)
            return nullptr;
        // The pointer is kept for the test to look at, and the factory never deletes the panel. It
        // is usable only while the panel lives, and a second call replaces it.
        casinoPanel = new CPathPanel(session, pump, "/mainlobby/casino_panel");
        return casinoPanel;
    }
    Poker::gui::IPokerPanel* createJackpotPanel(Poker::forms::ILobbyWindow&) override
    {
        return withJackpot ? new CPathPanel(session, pump, "/mainlobby/jackpot-background") : nullptr;
    }
    std::optional<int> runUnregisterDialog(Poker::forms::ILobbyWindow&, bool quitting) override
    {
        // Counted and stored before the possible throw, so a test of the failing dialog still sees
        // that it was tried and with which flag.
        ++unregisterDialogs;
        lastQuitting = quitting;
        if (unregisterThrows)
            throw std::runtime_error("no dialog");
        return unregisterResult;
    }
    void openLobbyChat(Poker::forms::ILobbyWindow&) override { ++chatOpenings; }
    bool openLobbyForm(Poker::gui::CWidgetPokerDialog&, ELobbyForm form) override
    {
        openedForms.push_back(form);
        return true;
    }
    bool openMyTournaments(Poker::forms::ILobbyWindow&, bool spinOnly) override
    {
        myTournaments.push_back(spinOnly);
        return true;
    }
    bool openHandHistory(Poker::forms::ILobbyWindow&) override
    {
        ++handHistoryOpenings;
        return true;
    }
    bool runHandNumberDialog(Poker::forms::ILobbyWindow&) override
    {
        ++handNumberRuns;
        return true;
    }
    bool openResponsibleGaming(Poker::forms::ILobbyWindow&) override
    {
        ++responsibleGamingRuns;
        return true;
    }
    // The filter dialogs are recorded; the action stands for the player's choices in it.
    struct CDialogRun
    {
        EFilterDialog kind;
        Poker::utils::TTFilter* filter;
        int gameType;
        bool myTournaments;
    };
    int runFilterDialog(Poker::forms::ILobbyWindow&, EFilterDialog kind, Poker::utils::TTFilter* filter,
                        int gameType, bool myTournaments) override
    {
        // The record holds the caller's pointer, not a copy of the filter: read later, it shows
        // the filter's state at that time, and it must not be followed once the filter is gone.
        dialogRuns.push_back({kind, filter, gameType, myTournaments});
        // Edits the caller's filter in place before the result is returned, so the pointer must
        // not be null when an action is set. The result is independent of the action, which lets a
        // test change the filter and still return any code.
        if (dialogAction)
            dialogAction(*filter);
        return dialogResult;
    }
    Poker::gui::IPokerPanel* createCustomTextMessagePanel(Poker::forms::ILobbyWindow&,
                                                          const lum::base::CStringUtf8& text,
                                                          int flags) override
    {
        // No panel is made; the text and flags are kept in call order, and the lobby gets null.
        customTexts.emplace_back(text, flags);
        return nullptr;
    }

    Poker::cdm::IClientSessionState* session = nullptr;
    Poker::cc::CNotificationPump* pump = nullptr;
    bool withCasino = false;
    bool withJackpot = false;
    CPathPanel* casinoPanel = nullptr;
    int languagePanels = 0;
    int handHistoryOpenings = 0;
    int handNumberRuns = 0;
    int responsibleGamingRuns = 0;
    int unregisterDialogs = 0;
    bool lastQuitting = false;
    bool unregisterThrows = false;
    // Starts without a value, which the lobby receives as an empty optional, distinct from a
    // dialog result of 0.
    std::optional<int> unregisterResult;
    int chatOpenings = 0;
    std::vector<ELobbyForm> openedForms;
    std::vector<bool> myTournaments;
    std::vector<CDialogRun> dialogRuns;
    std::function<void(Poker::utils::TTFilter&)> dialogAction;
    int dialogResult = 0;
    std::vector<std::pair<lum::base::CStringUtf8, int>> customTexts;
};

// A panel that counts the closes it is asked for.
class CCountingPanel : public Poker::gui::CWidgetPokerPanel
{
public:
    CCountingPanel(Poker::cdm::IClientSessionState* session, Poker::cc::CNotificationPump* pump, int& closes)
        : Poker::gui::CWidgetPokerPanel(session, pump, nullptr, false), m_closes(closes)
    {
    }
    lum::base::CStringUtf8 skinPath() const override { return "/mainlobby"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    Poker::gui::CResLoader& resLoader() const override { return Poker::forms::clientResLoader(); }
    Poker::CLocalizedStringBundle& stringBundle() const override { return Poker::forms::clientStrings(); }
    void ClosePanel(int result) override
    {
        // Counted before the base class acts, so the count stands whatever closing does to the
        // panel.
        ++m_closes;
        Poker::gui::CWidgetPokerPanel::ClosePanel(result);
    }

private:
    // Refers to the caller's counter, which must outlive the panel; the count can thus be read
    // after the panel is deleted.
    int& m_closes;
};

class MainLobby : public ::testing::Test
{
protected:
    MainLobby() : m_pump(&m_session, false)
    {
        // The built-in converter items, as the program's data model loads them: the filter
        // panels name the game types through them.
        Poker::setDefaultConverters();
        // The factory needs both pointers before the lobby can ask it for a panel, so they are set
        // ahead of installing the services.
        m_factory.session = &m_session;
        m_factory.pump = &m_pump;
        Poker::forms::setMainLobbyServices(&m_manager, &m_factory);
        // Quitting the application's loop would end every later modal loop of the test program.
        Poker::forms::setMainLobbyQuit([this] { ++m_quits; });
    }
    ~MainLobby() override
    {
        // The order matters: the lobby goes first, while the manager and factory can still be
        // reached, and the quit hook is cleared because it captures this fixture.
        m_lobby.reset();
        Poker::forms::setMainLobbyServices(nullptr, nullptr);
        Poker::forms::setMainLobbyQuit(nullptr);
        // Objects given to deleteLater() would otherwise wait for an event loop. Flushing them
        // here destroys them while the session and pump, which are members, still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The lobby made and its window created (InitDialog runs).
    Poker::forms::CMainLobby& start()
    {
        // On a second call the new lobby is constructed before the old one is destroyed, so the
        // two overlap briefly, and references from the first call become invalid.
        m_lobby = std::make_unique<Poker::forms::CMainLobby>(&m_session, &m_pump);
        m_lobby->createTopLevelForm(nullptr);
        return *m_lobby;
    }
    // Writes to the settings directly; call it before start() for values the lobby should find
    // while its window is being created.
    static void store(const char* key, int value) { Poker::cc::CAppSettings().setInt(key, value); }
    static int pushedId(Poker::scl::CButtonsGroup& group) { return group.getPushedID(); }
    // A null pointer counts as no window, so a test can pass a lookup result unchecked.
    static bool hasWindow(Poker::scl::IWindow* window) { return window && window->isWindow(); }

    // Declared first, so the temporary store is in place before the other members are built and is
    // removed after they are gone.
    Poker::testsupport::CTempSettings m_settings;
    CSession m_session;
    Poker::cc::CNotificationPump m_pump;
    CManager m_manager;
    CFactory m_factory;
    Poker::testsupport::CMessageBoxResponder m_boxes;
    std::unique_ptr<Poker::forms::CMainLobby> m_lobby;
    // Raised by the quit hook in place of ending the application, so a test checks quitting by
    // this number.
    int m_quits = 0;
};

} // namespace lobbytest
