// The manager's login, two-factor, seating, tournament-entry and server-message handlers, fed
// notifications with real messages, against a recording data model and fake windows.

#include "appmanagertestsupport.h"
#include "sessionfakes.h"

#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/platform/platformhelpers.h"
#include "clientcore/settings/cappsettings.h"
#include "clientcore/settings/csavedcredentials.h"
#include "clientcore/settings/csettingscipher.h"

#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "config/clocalizedstringbundle.h"
#include "config/valueconverters.h"
#include "records/table/ctableseat.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include "lum/logging/cloggingmanager.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <algorithm>

namespace sessiontest
{

using Poker::CLocalizedStringBundle;
using Poker::cc::CAppManager;
using Poker::cdm::CNotification;

namespace
{

// The protocol is one object for the whole process, while the fixture is built anew for each test.
// An already known type 7 means that an earlier test has registered the catalogue, and it is not
// registered twice.
void registerSessionCatalogue()
{
    if (CProtocol::instance().messageType(7) == nullptr)
        Poker::catalogue::registerCatalogue(CProtocol::instance());
}

// Leaves the tournament number at its default, which is what the fakes take for a cash table. With
// the default six seats, the valid seat numbers are 0 to 5.
Poker::CTableInfoPermanent cashTable(uint32_t id, uint64_t seats = 6)
{
    Poker::CTableInfoPermanent table;
    table.m_tableId = id;
    table.m_seats = seats;
    return table;
}

// The tournament number makes the window fake count as a tournament window, so it stays out of the
// count of cash tables.
Poker::CTableInfoPermanent tournamentTable(uint32_t id, uint32_t tournament)
{
    Poker::CTableInfoPermanent table = cashTable(id, 9);
    table.m_tour = tournament;
    return table;
}

// The state is a letter that decides most of the handlers' branches. The name is the "Sunday" seen
// in expected messages.
Poker::CTournamentInfoEx tournamentRecord(uint32_t id, int32_t state)
{
    Poker::CTournamentInfoEx tournament;
    tournament.m_id = id;
    tournament.m_state = state;
    tournament.m_name = "Sunday";
    return tournament;
}

} // namespace

// Runs the real manager between the recording fakes. A test sets up the model and the UI, feeds a
// notification, and then compares the shared log, often as a whole, so that an extra or misplaced
// step fails too.
class SessionHandlers : public ::testing::Test
{
protected:
    // The catalogue comes first because the messages the tests build need their types. The model
    // and the UI must be in place before a notification is fed.
    SessionHandlers()
    {
        registerSessionCatalogue();
        manager.setSessionModel(&model);
        manager.setSessionUi(&ui);
        // Replaces the delayed call: the delay is logged and the function kept, but not run. A
        // test runs it itself from timers, so nothing waits for real time and what happens before
        // and after the delay can be checked apart.
        manager.m_singleShot = [this](int ms, std::function<void()> call)
        {
            log.push_back("timer " + std::to_string(ms));
            timers.push_back(std::move(call));
        };
    }

    std::unique_ptr<Poker::CMessage> message(int type)
    {
        return CProtocol::instance().createMessage(nullptr, type);
    }

    std::unique_ptr<CNotification> notification(int kind, uint32_t objectId = 0, int32_t intParam = 0,
                                                uint32_t uintParam = 0)
    {
        auto n = std::make_unique<CNotification>(kind);
        n->setObjectId(objectId);
        n->setIntParam(intParam);
        n->setUIntParam(uintParam);
        return n;
    }

    // The notification is destroyed when feed returns, and the tests read the log right after it.
    // The manager therefore has to finish with it inside the call.
    void feed(std::unique_ptr<CNotification> n) { manager.queueNotification(n.get()); }

    // A server-pushed message.
    void push(std::unique_ptr<Poker::CMessage> m, const char* tag = "lobby")
    {
        // A pushed message differs from an answer by its kind and by having no request attached.
        // The tag names the server it came from.
        auto n = notification(CNotification::ntMessage);
        n->setTag(tag);
        n->setMessage(std::move(m));
        feed(std::move(n));
    }

    // A reply with its request; the manager is the requester unless told otherwise.
    void answer(std::unique_ptr<Poker::CMessage> request, std::unique_ptr<Poker::CMessage> reply,
                const char* tag = "lobby", const void* requester = nullptr)
    {
        // The reply is the first message and the request that caused it the second. Handlers read
        // the request to learn what was asked, such as the table of a failed selection.
        auto n = notification(CNotification::ntResponse);
        n->setTag(tag);
        n->setMessage(std::move(reply));
        n->setSecondMessage(std::move(request));
        // Null stands for the manager itself, so an answer without a requester cannot be fed
        // through here. Passing the UI shows how an answer to somebody else's request is treated.
        n->setRequester(requester != nullptr ? requester : manager.requester());
        feed(std::move(n));
    }

    std::unique_ptr<Poker::CMessage> result(int code, const char* text = "")
    {
        // Type 1 carries the outcome of a request: in these tests code 0 is success, and other
        // codes are failures.
        auto m = message(1);
        m->set<int>("resultCode", code);
        m->set("text", text);
        return m;
    }

    std::unique_ptr<Poker::CMessage> playNowRequest(int gameType, const char* strategy, bool withSitdown)
    {
        auto m = message(267);
        m->set<int>("gameType", gameType);
        m->set("strategy", strategy);
        m->set<bool>("withSitdown", withSitdown);
        return m;
    }

    // Each pair is a table and the seat offered there. An empty list with success false stands for
    // a failed search, whose reason is in the text.
    std::unique_ptr<Poker::CMessage> playNowReply(std::vector<std::pair<uint32_t, uint64_t>> seats,
                                                  bool success = true, const char* text = "")
    {
        auto m = message(268);
        m->set<bool>("success", success);
        m->set("text", text);
        for (const auto& [table, seat] : seats)
        {
            Poker::CTableSeat entry;
            entry.m_tableId = table;
            entry.m_seatIdx = seat;
            m->append<Poker::CTableSeat>("tableSeats", entry);
        }
        return m;
    }

    appmanagertest::CManagerHome home;
    // Declared before the model and the UI because both are constructed with a reference to it.
    // The manager comes last and so is destroyed first, while the fakes it points to still exist.
    Log log;
    CRecordingSessionModel model{log};
    CFakeSessionUi ui{log};
    std::vector<std::function<void()>> timers;
    CAppManager manager{nullptr};
};

// --- tournament requests and registration ---

struct RouteCase
{
    const char* name;
    int32_t state; // 0: unknown tournament
    bool connected;
    const char* route;
};

// Each row drives both kinds of tournament request, since they must choose their server by the
// same rule.
class TournamentRoute : public SessionHandlers, public ::testing::WithParamInterface<RouteCase>
{
};

TEST_P(TournamentRoute, BothRequestsGoWhereTheTournamentIsServed)
{
    // State 0 leaves the tournament out of the model, so the manager has to choose without a
    // record.
    if (GetParam().state != 0)
        model.tournaments[5] = tournamentRecord(5, GetParam().state);
    if (GetParam().connected)
        model.connected.insert(5);
    manager.requestLobbyTournamentInfo(5, &ui);
    manager.requestTournamentPrizeDistribution(5, &ui);
    const std::string route = GetParam().route;
    EXPECT_EQ(log, (Log{"GetLobbyTournamentInfo 5 " + route, "PrizeDistribution 5 " + route}));
}

// A running or seating tournament is asked for at its game server when that is connected, else at
// the lobby. A completed or cancelled one goes to the lobby even with the connection up. For an
// unknown tournament the connection alone decides.
INSTANTIATE_TEST_SUITE_P(Cases, TournamentRoute,
                         ::testing::Values(RouteCase{"RunningConnected", 'R', true, "game"},
                                           RouteCase{"RunningDisconnected", 'R', false, "lobby"},
                                           RouteCase{"SeatingConnected", 'S', true, "game"},
                                           RouteCase{"CompletedConnected", 'D', true, "lobby"},
                                           RouteCase{"CancelledConnected", 'C', true, "lobby"},
                                           RouteCase{"UnknownConnected", 0, true, "game"},
                                           RouteCase{"UnknownDisconnected", 0, false, "lobby"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct GateCase
{
    const char* name;
    bool connected;
    bool configured;
    int32_t interval;
    bool pendingLobby;
    bool pendingGame;
    const char* expected; // empty: nothing sent
};

// Covers the conditions that hold a lobby-info request back, one combination for each row.
class TournamentInfoGate : public SessionHandlers, public ::testing::WithParamInterface<GateCase>
{
};

TEST_P(TournamentInfoGate, APendingRequestOrAMissingConfigurationHoldsItBack)
{
    const GateCase& c = GetParam();
    model.tournaments[5] = tournamentRecord(5, 'R');
    if (c.connected)
        model.connected.insert(5);
    model.configured = c.configured;
    // Zero switches off both holds: the request then goes out even though one is pending or the
    // configuration has not arrived.
    model.interval = c.interval;
    if (c.pendingLobby)
        model.pending.insert({Poker::cc::IAppSessionModel::lobbyTournamentInfo, 5u, false});
    if (c.pendingGame)
        model.pending.insert({Poker::cc::IAppSessionModel::lobbyTournamentInfo, 5u, true});
    manager.requestLobbyTournamentInfo(5, &ui);
    // An empty expectation means an empty log, not a log with one empty line.
    EXPECT_EQ(log, std::string(c.expected).empty() ? Log{} : Log{c.expected});
}

// Only a request pending on the route actually chosen blocks: with the game server connected, one
// pending at the lobby does not. The missing configuration holds back the lobby route alone, as
// the last row is sent to the game server without it.
INSTANTIATE_TEST_SUITE_P(Cases, TournamentInfoGate,
                         ::testing::Values(GateCase{"LobbyPending", false, true, 30, true, false, ""},
                                           GateCase{"LobbyPendingWithoutInterval", false, true, 0, true,
                                                    false, "GetLobbyTournamentInfo 5 lobby"},
                                           GateCase{"GamePending", true, true, 30, false, true, ""},
                                           GateCase{"PendingOnTheOtherRoute", true, true, 30, true, false,
                                                    "GetLobbyTournamentInfo 5 game"},
                                           GateCase{"BeforeConfiguration", false, false, 30, false, false,
                                                    ""},
                                           GateCase{"BeforeConfigurationWithoutInterval", false, false, 0,
                                                    false, false, "GetLobbyTournamentInfo 5 lobby"},
                                           GateCase{"GameRouteBeforeConfiguration", true, false, 30, false,
                                                    false, "GetLobbyTournamentInfo 5 game"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionHandlers, TheSecondCallWhileTheFirstIsPendingSendsNothing)
{
    model.tournaments[5] = tournamentRecord(5, 'G');
    manager.requestTournamentPrizeDistribution(5, &ui);
    // The model does not turn a sent request into a pending one, so the test enters it by hand
    // between the two calls. Without this line the second call would be sent too.
    model.pending.insert({Poker::cc::IAppSessionModel::tournamentPrizeDistribution, 5u, false});
    manager.requestTournamentPrizeDistribution(5, &ui);
    EXPECT_EQ(log, Log{"PrizeDistribution 5 lobby"});
}

struct EntryCase
{
    const char* name;
    uint32_t maxEntries;
    uint32_t held;
    bool known;
    bool conversion;
    const char* expected; // empty: nothing
};

// Checks how the entry to register is derived from the number of entries the player already holds.
class NextEntry : public SessionHandlers, public ::testing::WithParamInterface<EntryCase>
{
};

TEST_P(NextEntry, RegistersTheNextFreeEntryWithTheConversion)
{
    const EntryCase& c = GetParam();
    if (c.known)
    {
        model.tournaments[8] = tournamentRecord(8, 'G');
        model.tournaments[8].m_maxEntries = c.maxEntries;
    }
    // Set even for the unknown tournament, to show that a missing record alone is enough to stop
    // the registration.
    model.entries[8] = c.held;
    model.conversionNeeded = c.conversion;
    // Entries count from zero, so the number already held is also the next index: with one held of
    // two, entry 1 is registered. When the held count reaches or exceeds the maximum, the player
    // is not even asked to confirm.
    manager.registerInTournamentById(8, 77, &ui);
    if (std::string(c.expected).empty())
        EXPECT_EQ(log, Log{});
    else
        EXPECT_EQ(log, (Log{"confirmRegistration 8", c.expected}));
}

// The conversion's currency, rate and precision are passed on in both sent rows, and only the flag
// differs. FirstOfTwo therefore reads conv=0/3/250000/6 and SecondOfTwo conv=1/3/250000/6.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextEntry,
    ::testing::Values(EntryCase{"FirstOfTwo", 2, 0, true, false,
                                "RegisterInTournament 8 pw= ticket=0 entry=0 conv=0/3/250000/6 club=0"},
                      EntryCase{"SecondOfTwo", 2, 1, true, true,
                                "RegisterInTournament 8 pw= ticket=0 entry=1 conv=1/3/250000/6 club=0"},
                      EntryCase{"AllHeld", 2, 2, true, false, ""},
                      EntryCase{"MoreThanAllowed", 1, 3, true, false, ""},
                      EntryCase{"Unknown", 0, 0, false, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionHandlers, AProtectedClubTournamentSendsTheTypedPasswordAndThePayingClub)
{
    Poker::CTournamentInfoEx tournament = tournamentRecord(9, 'G');
    tournament.m_flags = Poker::CTournamentInfo::flagPasswordProtected;
    tournament.m_club = 40;
    // Differs from the tournament's own club 40 on purpose. The expected club=41 proves that the
    // paying club comes from the model.
    model.clubs[9] = 41;
    // The arguments reappear in the line: entry 0, ticket 2, no conversion, currency 0, rate
    // 100000 and precision 5. The password is asked for before the confirmation, and the
    // registration follows both.
    manager.registerInTournament(tournament, 0, 2, &ui, false, 0, 100000, 5);
    EXPECT_EQ(log, (Log{"askPassword 9", "confirmRegistration 9",
                        "RegisterInTournament 9 pw=secret ticket=2 entry=0 conv=0/0/100000/5 club=41"}));
    EXPECT_EQ(model.lastRegistrationRequester, &ui);

    // Cancelled prompt, or a factory that refuses: nothing goes out.
    log.clear();
    // A cancelled prompt ends the attempt before the confirmation, which is why the second
    // "askPassword" follows the first directly. In the second attempt the password is given but
    // the confirmation refused, and again no registration is sent.
    ui.passwordGiven = false;
    manager.registerInTournament(tournament, 0, 0, &ui, false, 0, 100000, 5);
    ui.passwordGiven = true;
    ui.confirmRegistration = false;
    manager.registerInTournament(tournament, 0, 0, &ui, false, 0, 100000, 5);
    EXPECT_EQ(log, (Log{"askPassword 9", "askPassword 9", "confirmRegistration 9"}));
}

// The record has no club, so the 41 in the model must not be used and the line ends in club=0.
// Without the password flag, no prompt appears either.
TEST_F(SessionHandlers, ANonClubTournamentPaysWithoutAClubEvenWhenTheStoreNamesOne)
{
    model.clubs[9] = 41;
    manager.registerInTournament(tournamentRecord(9, 'G'), 1, 0, &ui, false, 0, 100000, 5);
    EXPECT_EQ(log, (Log{"confirmRegistration 9",
                        "RegisterInTournament 9 pw= ticket=0 entry=1 conv=0/0/100000/5 club=0"}));
}

// --- login, two-factor and session ---

TEST_F(SessionHandlers, ALoginRunsItsStepsInOrderAndAsksForReleaseNotesOncePerRun)
{
    // The hooks replace work done outside the model and the UI with log lines, so these steps can
    // be placed in order among the requests.
    manager.m_uploadPlayerNotes = [this] { log.push_back("notes"); };
    manager.m_loadPlayerOptions = [this] { log.push_back("options"); };
    manager.m_applyTablesLayout = [this](const CStringUtf8& name) { log.push_back("layout " + str(name)); };
    // Logs the parameters in the order they are passed and reports success. Returning true matters
    // for the second half, where the request must not be repeated.
    manager.m_sendWebApiRequest = [this](int type, const auto& params, CStringUtf8&)
    {
        std::string line = "webApi " + std::to_string(type);
        for (const auto& [key, value] : params)
            line += " " + str(key) + "=" + str(value);
        log.push_back(line);
        return true;
    };
    {
        Poker::cc::CAppSettings settings;
        // Values under the older keys are present during the login, yet the expected log has no
        // option request made from them.
        settings.setInt("PlayerSubRate_77", 4);
        // Player 77 is the character 'M' in the older backlight key.
        settings.setString("PlayerSpecificOptions/M/AvatarsBacklight", "12,4278190335;5,1,2;x;9");
        settings.setString("PlayerSpecificOptions/77/TablesLayouts/CurrentLayout", "TileLayout");
    }
    feed(notification(CNotification::ntAuthorizationStateUpdated));
    // The whole sequence is compared. The synchronous request for the player's tables comes before
    // the tournaments and the layout, and the release notes come last.
    const Log expected = {"GetLobbyState",
                          "notes",
                          "options",
                          "GetFullPlayerOptionsList",
                          "GetPlayerLimits",
                          "GetBalance",
                          "GetPlayerTablesByPlayerId 77 synchronous",
                          "GetPlayerTournaments 77",
                          "layout TileLayout",
                          "webApi 28 client=desktop version=" + str(Poker::cc::getClientVersion())};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(manager.getLastSessionAuth(), "token-1");
    // 500 is the first id the model hands out. The manager keeps it so that it can later recognise
    // the answer to this very request.
    EXPECT_EQ(manager.playerTablesRequestId(), 500u);

    // A logout resets the session's state; the next login of the run skips the release notes
    // and finds the sub-rate already known.
    manager.m_resetPlayerOptionsAtLogout = [this] { log.push_back("resetOptions"); };
    manager.m_accountLoggedOut = [this] { log.push_back("accountLoggedOut"); };
    // Set only to show that the logout clears it.
    manager.setSignUpPending(true);
    // The same kind of notification serves for login and logout. What the manager does depends on
    // the model's flag, so the flag must change before the notification is fed.
    model.authorized = false;
    log.clear();
    feed(notification(CNotification::ntAuthorizationStateUpdated));
    EXPECT_EQ(log, (Log{"accountLoggedOut", "resetOptions"}));
    EXPECT_EQ(manager.playerTablesRequestId(), 0u);
    EXPECT_FALSE(manager.isSignUpPending());
    model.authorized = true;
    log.clear();
    feed(notification(CNotification::ntAuthorizationStateUpdated));
    // The second login ends with the layout step: the steps up to there run again, and only the
    // web request is left out.
    EXPECT_TRUE(
        std::none_of(log.begin(), log.end(), [](const std::string& l) { return l.rfind("webApi", 0) == 0; }));
    EXPECT_EQ(log.back(), "layout TileLayout");
}

// "What's new" shows once per version: a run whose version's notes were shown before asks the room
// for none; a newer version than the one shown asks again.
TEST_F(SessionHandlers, TheReleaseNotesOfAVersionAlreadyShownAreNotAskedForAgain)
{
    manager.m_sendWebApiRequest = [this](int type, const auto&, CStringUtf8&)
    {
        log.push_back("webApi " + std::to_string(type));
        return true;
    };
    // Compares whole lines, so other web requests do not count.
    const auto asked = [this] { return std::count(log.begin(), log.end(), std::string("webApi 28")); };
    // Stores the running client's own version as already shown, which is the state after the
    // player has seen the notes.
    Poker::cc::CAppSettings().setString(Poker::cc::kReleaseNotesShownKey, Poker::cc::getClientVersion());
    feed(notification(CNotification::ntAuthorizationStateUpdated));
    EXPECT_EQ(asked(), 0);

    // The stored version is an older one (the client was updated): the next login asks.
    model.authorized = false;
    // The login has to end first, so that the next notification with the flag set is a new login
    // and not a repeat of the current one.
    feed(notification(CNotification::ntAuthorizationStateUpdated));
    Poker::cc::CAppSettings().setString(Poker::cc::kReleaseNotesShownKey, "6.9.8.0");
    model.authorized = true;
    feed(notification(CNotification::ntAuthorizationStateUpdated));
    EXPECT_EQ(asked(), 1);
    // Settings may outlast this manager, so the key is removed again rather than left behind.
    Poker::cc::CAppSettings().remove(Poker::cc::kReleaseNotesShownKey);
}

// The stored token follows the model whenever some notification arrives during a login, whatever
// its kind. It goes from empty to token-2 and token-3 and then stops, because token-4 appears only
// after the logout.
TEST_F(SessionHandlers, ASessionTokenThatComesAfterTheLoginIsStoredWithTheNextNotification)
{
    // The login's answer is handled before the room's "AuthState": the token still reads empty.
    model.auth = "";
    feed(notification(CNotification::ntAuthorizationStateUpdated));
    EXPECT_EQ(manager.getLastSessionAuth(), "");
    model.auth = "token-2";
    feed(notification(CNotification::ntAccountUpdated));
    EXPECT_EQ(manager.getLastSessionAuth(), "token-2");
    // A renewed token follows; after the logout nothing is stored any more.
    model.auth = "token-3";
    feed(notification(CNotification::ntLobbyStateUpdated));
    EXPECT_EQ(manager.getLastSessionAuth(), "token-3");
    model.authorized = false;
    feed(notification(CNotification::ntAuthorizationStateUpdated));
    model.auth = "token-4";
    feed(notification(CNotification::ntLobbyStateUpdated));
    EXPECT_EQ(manager.getLastSessionAuth(), "token-3");
}

// The tag alone makes the manager drop the update. With the model authorized, an untagged one
// would have run the full login and stored the token.
TEST_F(SessionHandlers, AFakeAuthorizationUpdateIsIgnored)
{
    auto n = notification(CNotification::ntAuthorizationStateUpdated);
    n->setTag("fake");
    feed(std::move(n));
    EXPECT_EQ(log, Log{});
    EXPECT_EQ(manager.getLastSessionAuth(), "");
}

// Fills both memories first: tournament 6 with entries 0 and 1 at table 30, and seat 2 at table
// 31, which the model does not know and which therefore stays pending. The logout has to empty
// both, or the next player would inherit them.
TEST_F(SessionHandlers, LogoutForgetsTheSeatsAndTournamentsOfTheLogin)
{
    model.tables[30] = tournamentTable(30, 6);
    model.found = {{30, {0, 1}}};
    feed(notification(CNotification::ntAuthorizationStateUpdated));
    // 500 is the id of the table request sent by the login just before. With another id the list
    // would be ignored and the assertions below would stop the test.
    feed(notification(CNotification::ntPlayerFoundTablesUpdated, 500));
    answer(playNowRequest('H', "", false), playNowReply({{31, 2}}));
    ASSERT_EQ(manager.tournamentsFoundAtLogin().size(), 1u);
    ASSERT_EQ(manager.tournamentsFoundAtLogin().at(6).size(), 2u);
    ASSERT_EQ(manager.seatsToTake().size(), 1u);
    model.authorized = false;
    feed(notification(CNotification::ntAuthorizationStateUpdated));
    EXPECT_TRUE(manager.tournamentsFoundAtLogin().empty());
    EXPECT_TRUE(manager.seatsToTake().empty());
}

struct FailureCase
{
    const char* name;
    int code;
    const char* tag;
    bool activation;
    bool tfa;
    bool reset;
};

// Puts one failed login before the predicates, to show that a result code satisfies at most one of
// the three specific ones.
class LoginFailurePredicates : public SessionHandlers, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(LoginFailurePredicates, OnlyTheLobbysAnswersAreTaken)
{
    const FailureCase& c = GetParam();
    auto n = notification(CNotification::ntResponse);
    n->setTag(c.tag);
    n->setMessage(result(c.code));
    n->setSecondMessage(message(4));
    // The three specific predicates still recognise the failure, while isLoginFailed stays false
    // in every row with this requester.
    n->setRequester(&ui); // a form sent the login
    EXPECT_EQ(manager.isLoginFailedActivationRequired(n.get()), c.activation);
    EXPECT_EQ(manager.isLoginFailedTfaRequired(n.get()), c.tfa);
    EXPECT_EQ(manager.isLoginFailedPasswordResetRequired(n.get()), c.reset);
    EXPECT_FALSE(manager.isLoginFailed(n.get()));
}

// Codes 7, 10 and 14 each match their own predicate. The same code 10 tagged gs1 matches none,
// because a game server's answer says nothing about the lobby login. Codes 3 and 11 match none of
// them either.
INSTANTIATE_TEST_SUITE_P(Cases, LoginFailurePredicates,
                         ::testing::Values(FailureCase{"Activation", 7, "lobby", true, false, false},
                                           FailureCase{"TwoFactor", 10, "lobby", false, true, false},
                                           FailureCase{"TwoFactorFromAGameServer", 10, "gs1", false, false,
                                                       false},
                                           FailureCase{"Reset", 14, "lobby", false, false, true},
                                           FailureCase{"WrongPassword", 3, "lobby", false, false, false},
                                           FailureCase{"UnknownUser", 11, "lobby", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TfaCase
{
    const char* name;
    int32_t type;
    const char* pending;
};

// Feeds the two-factor details twice, so that the second message's effect on an already stored
// text is seen too.
class TfaDetails : public SessionHandlers, public ::testing::WithParamInterface<TfaCase>
{
};

TEST_P(TfaDetails, TheKindChoosesThePendingText)
{
    // %1 is filled with the address or the phone number, depending on the kind. The
    // authenticator's text has no placeholder.
    CLocalizedStringBundle::instance().loadLines({"info-message.tfa.email-sent:=Mail to %1.",
                                                  "info-message.tfa.gauth-sent:=Use the app.",
                                                  "info-message.tfa.sms-sent:=Text to %1."});
    // An earlier text is replaced or cleared.
    auto first = message(484);
    // Leaves "Use the app." as the pending text. Without it, the Unknown row could not show that a
    // kind without a text clears the old one.
    first->set<int>("tfaType", 'G');
    push(std::move(first));
    auto m = message(484);
    m->set<int>("tfaType", GetParam().type);
    m->set("email", "a@b.example");
    m->set("phone", "+4912345");
    push(std::move(m));
    EXPECT_EQ(str(manager.tfaInfoText()), GetParam().pending);
    // The kind is remembered even when it is unknown: 'X' is kept while its text is empty.
    EXPECT_EQ(manager.tfaType(), GetParam().type);
    // The bundle is shared by the whole process. Other tests expect to see the bare key in a box,
    // which works only when no strings are loaded.
    CLocalizedStringBundle::instance().loadLines({});
}

INSTANTIATE_TEST_SUITE_P(Kinds, TfaDetails,
                         ::testing::Values(TfaCase{"Email", 'E', "Mail to a@b.example."},
                                           TfaCase{"Authenticator", 'G', "Use the app."},
                                           TfaCase{"Sms", 'S', "Text to +4912345."},
                                           TfaCase{"Unknown", 'X', ""}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CodeFlowCase
{
    const char* name;
    const char* pending; // the kind 'E' text, or none
    const char* replyText;
    bool lacksDialog;
    bool loggedInMeanwhile;
    std::vector<std::string> expected;
    bool pendingKept;
};

// Sets a pending text, the reply's own text and the state of the UI against each other, to fix
// what is shown before the code dialog opens.
class TfaCodeFlow : public SessionHandlers, public ::testing::WithParamInterface<CodeFlowCase>
{
};

TEST_P(TfaCodeFlow, TheCodeDialogOpensAfterWhatMustBeShown)
{
    const CodeFlowCase& c = GetParam();
    if (std::string(c.pending).size() != 0)
    {
        // The row's text replaces the whole message, and with no placeholder in it the pending
        // text equals the row's value exactly.
        CLocalizedStringBundle::instance().loadLines(
            {CStringUtf8(std::string("info-message.tfa.email-sent:=") + c.pending)});
        auto m = message(484);
        m->set<int>("tfaType", 'E');
        push(std::move(m));
        // Emptied as soon as the message has been handled. The manager holds the finished text by
        // then, and the captions below come out as their bare keys.
        CLocalizedStringBundle::instance().loadLines({});
    }
    ui.lacksTfaDialog = c.lacksDialog;
    model.authorized = c.loggedInMeanwhile;
    auto n = notification(CNotification::ntResponse);
    n->setTag("lobby");
    n->setMessage(result(10, c.replyText));
    n->setSecondMessage(message(4));
    // Called directly instead of through the queue, so only this step is tested and not the choice
    // that leads to it.
    manager.onLoginFailedTfaRequired(n.get());
    EXPECT_EQ(log, c.expected);
    // A text that was shown in a box is used up. One that stays is left for the panel to show.
    EXPECT_EQ(!manager.tfaInfoText().empty(), c.pendingKept);
}

// A pending text takes precedence over the reply's text. It is shown in an information box only
// when the dialog lacks a place for it. The reply's text comes in an error box. In the last row
// the login succeeded while the box was open, so no code dialog follows.
INSTANTIATE_TEST_SUITE_P(
    Cases, TfaCodeFlow,
    ::testing::Values(
        CodeFlowCase{"EmptyTextOpensAtOnce", "", "", false, false, {"tfaCodeDialog"}, false},
        CodeFlowCase{"ReplyTextFirst",
                     "",
                     "Code needed",
                     false,
                     false,
                     {"skinned box error [dlg.login.caption] Code needed", "tfaCodeDialog"},
                     false},
        CodeFlowCase{"PendingTextWithoutTheDialogNode",
                     "Mail sent",
                     "Code needed",
                     true,
                     false,
                     {"box information [dlg.login.caption] Mail sent", "tfaCodeDialog"},
                     false},
        CodeFlowCase{
            "PendingTextStaysForThePanel", "Mail sent", "Code needed", false, false, {"tfaCodeDialog"}, true},
        CodeFlowCase{"LoggedInMeanwhile",
                     "",
                     "Code needed",
                     false,
                     true,
                     {"skinned box error [dlg.login.caption] Code needed"},
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

struct WrongCodeCase
{
    const char* name;
    const char* sentCode;
    const char* suffix;
    const char* expected;
};

// Varies the code sent with the login and the language, while the server's answer stays the same.
class TfaWrongCode : public SessionHandlers, public ::testing::WithParamInterface<WrongCodeCase>
{
};

// A login that carried a code and is still asked for one tells the player that the code was wrong,
// in the skin's words and box; without a code the room's request for one stays.
TEST_P(TfaWrongCode, ALoginWithACodeIsToldTheCodeWasWrong)
{
    const WrongCodeCase& c = GetParam();
    CLocalizedStringBundle::instance().loadLines(
        {"dlg.login.tfa-wrong-code:=The login code is wrong.",
         "dlg.login.tfa-wrong-code.de:=Der Anmeldecode ist falsch."});
    // The suffix "de" selects the line whose key ends in .de, and an empty suffix the plain key.
    CLocalizedStringBundle::instance().setSuffix(c.suffix);
    model.authorized = false;
    auto n = notification(CNotification::ntResponse);
    n->setTag("lobby");
    n->setMessage(result(10, "Enter the code of the second factor."));
    auto login = message(4);
    login->set("login", "bob");
    // This field of the original request decides the text. When it is empty, the server's sentence
    // is shown; when it is filled, the local one replaces it.
    login->set("tfaAuth", c.sentCode);
    n->setSecondMessage(std::move(login));
    manager.onLoginFailedTfaRequired(n.get());
    // Both settings of the shared bundle are put back before the comparison, so they are restored
    // even if it fails.
    CLocalizedStringBundle::instance().setSuffix("");
    CLocalizedStringBundle::instance().loadLines({});
    EXPECT_EQ(log,
              (Log{std::string("skinned box error [dlg.login.caption] ") + c.expected, "tfaCodeDialog"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TfaWrongCode,
    ::testing::Values(WrongCodeCase{"English", "000000", "", "The login code is wrong."},
                      WrongCodeCase{"German", "000000", "de", "Der Anmeldecode ist falsch."},
                      WrongCodeCase{"NoCodeSent", "", "", "Enter the code of the second factor."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionHandlers, ActivationAndResetOpenTheirDialogsWithTheLoginsNick)
{
    auto n = notification(CNotification::ntResponse);
    n->setTag("lobby");
    n->setMessage(result(14));
    auto login = message(4);
    // This nick is preferred to the model's last login "alice", since it names the account that
    // was just refused.
    login->set("login", "bob");
    n->setSecondMessage(std::move(login));
    manager.onLoginFailedPasswordResetRequired(n.get());
    // Without the login request the data model's last login names the player.
    auto other = notification(CNotification::ntResponse);
    // No request is attached, so the nick falls back to the model's last login. The activation
    // dialog takes no nick at all.
    other->setMessage(result(14));
    manager.onLoginFailedPasswordResetRequired(other.get());
    manager.onLoginFailedActivationRequired(other.get());
    EXPECT_EQ(log, (Log{"restorePassword bob 1", "restorePassword alice 1", "activateAccount"}));
}

TEST_F(SessionHandlers, AFailedSelectTableClosesItsWindows)
{
    ui.add(12, 0);
    ui.add(13, 0);
    // The table and the entry are read from the request, because the result only carries a code
    // and a text. Window 13/0 must stay open.
    auto request = message(9);
    request->set<unsigned int>("tableId", 12);
    request->set<unsigned int>("playerEntryIdx", 0);
    answer(std::move(request), result(1, "full"), "gs1", &ui);
    EXPECT_EQ(log, Log{"close 12/0 -1"});

    // A multi-entry table: the entry's window and the one kept under the table's own id.
    log.clear();
    ui.add(15, 0);
    ui.add(15, 2);
    ui.add(15, 3);
    auto entry = message(9);
    entry->set<unsigned int>("tableId", 15);
    entry->set<unsigned int>("playerEntryIdx", 2);
    // The window of entry 2 closes with -1 and then the one of entry 0 with 7, in that order.
    // Entry 3 belongs to neither and stays. In the first case the refused entry is 0 itself, and
    // its window is closed only once.
    answer(std::move(entry), result(8), "gs1", &ui);
    EXPECT_EQ(log, (Log{"close 15/2 -1", "close 15/0 7"}));

    // A success closes nothing.
    log.clear();
    auto again = message(9);
    again->set<unsigned int>("tableId", 13);
    // The entry is not set in this request. With a success it does not matter, as nothing is
    // closed.
    answer(std::move(again), result(0));
    EXPECT_EQ(log, Log{});
}

TEST_F(SessionHandlers, SuccessfulAccountRepliesShowTheirBoxesAndRefreshTournaments)
{
    // Success here only marks the sign-up as pending and shows no box, so it leaves no line in the
    // log.
    answer(message(36), result(0), "lobby", &ui);
    EXPECT_TRUE(manager.isSignUpPending());
    answer(message(40), result(0), "lobby", &ui);
    answer(message(41), result(0), "lobby", &ui);
    // A registration that succeeded brings the tournament's dialog forward and asks for fresh
    // data. The request goes to the lobby because tournament 5 is neither known nor connected in
    // the model.
    auto registration = message(45);
    registration->set<unsigned int>("tournamentId", 5);
    answer(std::move(registration), result(0), "lobby", &ui);
    // The same request type gave a box above. With result 1 it adds nothing to the log.
    auto failed = message(41);
    answer(std::move(failed), result(1), "lobby", &ui);
    EXPECT_EQ(log, (Log{"skinned box information [common-string.server] info-message.mailing-address-changed",
                        "skinned box information [common-string.server] info-message.email-address-changed",
                        "tournamentDialog 5", "GetLobbyTournamentInfo 5 lobby"}));
}

TEST_F(SessionHandlers, AChangedPasswordIsRememberedOnlyWhenPasswordsAreSaved)
{
    for (bool savePassword : {false, true})
    {
        // Saved with a password in both rounds, so in each of them there is an earlier value that
        // could be overwritten.
        Poker::cc::CSavedCredentials stored;
        stored.nick = "alice";
        stored.password = "old-pw";
        stored.saveUser = true;
        stored.savePassword = true;
        stored.save();
        // The encrypted bytes are compared directly. That shows that the stored value was not
        // written again, which reading the password back would not.
        const QByteArray before = Poker::cc::CAppSettings().getBytes("UserPwd");
        if (!savePassword)
        {
            Poker::cc::CAppSettings settings;
            // Only the flag is switched off, and the stored password stays. The change must
            // respect the flag even though an old value is present.
            settings.setBool("SavePwd", false);
        }
        auto request = message(39);
        request->set("newPassword", "new-pw");
        answer(std::move(request), result(0), "lobby", &ui);
        Poker::cc::CSavedCredentials loaded;
        loaded.load();
        if (savePassword)
            EXPECT_EQ(loaded.password, "new-pw");
        else
            EXPECT_EQ(Poker::cc::CAppSettings().getBytes("UserPwd"), before);
    }
    // The player is told about the change in both rounds, whether or not the password is
    // remembered.
    EXPECT_EQ(std::count(log.begin(), log.end(),
                         "skinned box information [common-string.server] info-message.pwd-changed"),
              2);
}

struct CredentialsCase
{
    const char* name;
    bool saveUser;
    bool savePassword;
    const char* guest;
    const char* nickBack;
    const char* passwordBack;
    bool userPwdStored;
};

// Each row saves one set of choices and loads it into a fresh object, so that what comes back can
// only come from the settings.
class CredentialsRoundTrip : public SessionHandlers, public ::testing::WithParamInterface<CredentialsCase>
{
};

TEST_P(CredentialsRoundTrip, WhatIsSavedComesBackAndPasswordsAreNotInClear)
{
    const CredentialsCase& c = GetParam();
    Poker::cc::CSavedCredentials saved;
    saved.nick = "alice";
    saved.password = "pw-Secret-91";
    saved.saveUser = c.saveUser;
    saved.savePassword = c.savePassword;
    saved.guestNick = c.guest;
    saved.guestPassword = "guest-pw";
    saved.save();
    Poker::cc::CSavedCredentials loaded;
    // A leftover that load has to overwrite. In the rows without a saved password it must become
    // empty, not stay "stale".
    loaded.password = "stale";
    loaded.load();
    EXPECT_EQ(loaded.saveUser, c.saveUser);
    EXPECT_EQ(loaded.savePassword, c.savePassword);
    EXPECT_EQ(loaded.nick, c.nickBack);
    EXPECT_EQ(loaded.password, c.passwordBack);
    EXPECT_EQ(loaded.guestNick, c.guest);
    // The guest password is set in every row but comes back only together with a guest nick.
    EXPECT_EQ(loaded.guestPassword, std::string(c.guest).empty() ? "" : "guest-pw");
    Poker::cc::CAppSettings settings;
    EXPECT_EQ(settings.contains("UserPwd"), c.userPwdStored);
    // The stored bytes are searched for the clear text, so the check does not depend on how they
    // are encrypted.
    EXPECT_FALSE(settings.getBytes("UserPwd").contains("pw-Secret-91"));
    EXPECT_FALSE(settings.getBytes("GuestUserPwd").contains("guest-pw"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CredentialsRoundTrip,
    ::testing::Values(CredentialsCase{"Everything", true, true, "guest7", "alice", "pw-Secret-91", true},
                      CredentialsCase{"NickOnly", true, false, "", "alice", "", false},
                      // Without the nick the password cannot be read back.
                      CredentialsCase{"PasswordWithoutNick", false, true, "", "", "", true},
                      CredentialsCase{"Nothing", false, false, "", "", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionHandlers, TheOwnAvatarsFailureDeletesItsCachedFile)
{
    // The cache keeps a player's picture as avatars, then the player's number, then the number
    // again with .png. The directory has to be made first, or the files could not be written.
    const CStringUtf8 root = Poker::cc::getCachesDir() + "avatars/";
    ASSERT_TRUE(QDir().mkpath(QString::fromUtf8((root + "77").c_str())));
    const QString own = QString::fromUtf8((root + "77/77.png").c_str());
    const QString other = QString::fromUtf8((root + "78/78.png").c_str());
    QDir().mkpath(QString::fromUtf8((root + "78").c_str()));
    appmanagertest::writeFile(own, "png");
    appmanagertest::writeFile(other, "png");
    // The first notification names another player and the second comes while logged out, and both
    // must leave the files alone. Only the third, for the own number 77 during a login, deletes a
    // file, and then just that player's.
    feed(notification(59, 78));
    model.authorized = false;
    feed(notification(59, 77));
    EXPECT_TRUE(QFile::exists(own));
    model.authorized = true;
    feed(notification(59, 77));
    EXPECT_FALSE(QFile::exists(own));
    EXPECT_TRUE(QFile::exists(other));
}

TEST_F(SessionHandlers, ReadyTakesTheServersTableLimitAndAsksForTheTooltipRates)
{
    // Reports a failure with a text. The ready handler has to carry on without the answer: the log
    // shows no box and no second attempt.
    manager.m_sendWebApiRequest = [this](int type, const auto&, CStringUtf8& error)
    {
        log.push_back("webApi " + std::to_string(type));
        error = "offline";
        return false;
    };
    manager.m_loadGameOptions = [this] { log.push_back("loadGameOptions"); };
    // Before the server's value arrives the limit is the largest int32_t, so in effect there is
    // none. The value in the model counts only once ntReady has been handled.
    EXPECT_EQ(manager.openTableLimit(), 2147483647);
    model.uints["MaxTableDialogsNumber"] = 6;
    feed(notification(CNotification::ntReady));
    EXPECT_EQ(manager.openTableLimit(), 6);
    EXPECT_EQ(log, (Log{"loadGameOptions", "webApi 29"}));
}

// The lookup tells upper and lower case apart, and a letter without a feature gives an empty text
// rather than a key.
TEST(SessionTexts, FeatureLettersNameTheirLabels)
{
    EXPECT_EQ(CAppManager::featureLabelText('V'), "dlg.account.label-features-vip-card");
    EXPECT_EQ(CAppManager::featureLabelText('R'), "dlg.account.label-features-rabbit-hunting");
    EXPECT_EQ(CAppManager::featureLabelText('x'), "");
}

// --- seating ---

TEST_F(SessionHandlers, BringingATableForwardLeavesItsPendingSeat)
{
    model.tables[12] = cashTable(12);
    // The table is known but has no window, so one is opened and seat 3 is kept until that window
    // is ready to take it.
    answer(playNowRequest('H', "", false), playNowReply({{12, 3}}));
    ASSERT_EQ(manager.seatsToTake().at(12), 3);
    log.clear();
    // With -666 the table is only brought forward: the window is activated and the pending seat
    // remains.
    feed(notification(CNotification::ntTableGoto, 12, -666));
    EXPECT_EQ(log, Log{"open 12/0 seat 255 activate"});
    EXPECT_EQ(manager.seatsToTake().at(12), 3);
    log.clear();
    // With 255, meaning no particular seat, the pending seat is used. It is taken with a question
    // to the player and then forgotten, so it cannot be taken twice.
    feed(notification(CNotification::ntTableGoto, 12, 255));
    EXPECT_EQ(log, (Log{"open 12/0 seat 255", "takeSeat 12/0 3 ask"}));
    EXPECT_TRUE(manager.seatsToTake().empty());
}

struct SeatCase
{
    const char* name;
    int32_t seat;
    int32_t opened;
    bool wrong;
};

// Tries the borders of the valid seat range at a table with six seats.
class GoToTableSeat : public SessionHandlers, public ::testing::WithParamInterface<SeatCase>
{
};

TEST_P(GoToTableSeat, AnImpossibleSeatIsLoggedAndOpensWithoutOne)
{
    // Emptied first, so that a complaint found below can only come from this notification.
    lum::base::logging::CLoggingManager::instance().startupBuffer().clear();
    model.tables[12] = cashTable(12, 6);
    feed(notification(CNotification::ntTableGoto, 12, GetParam().seat));
    EXPECT_EQ(log, Log{"open 12/0 seat " + std::to_string(GetParam().opened)});
    const std::string logged = lum::base::logging::CLoggingManager::instance().startupBuffer().text().c_str();
    // The log text is searched for the exact number given, and a valid seat must not leave that
    // complaint.
    EXPECT_EQ(logged.find("seatIdx is wrong: " + std::to_string(GetParam().seat)) != std::string::npos,
              GetParam().wrong)
        << logged;
}

// Seats 0 to 5 pass through. Seat 6 is one past the end and -3 is negative, so both are logged and
// the table opens with 255. The value 255 itself is above the range but means any seat, so it is
// not a mistake.
INSTANTIATE_TEST_SUITE_P(Seats, GoToTableSeat,
                         ::testing::Values(SeatCase{"First", 0, 0, false}, SeatCase{"Last", 5, 5, false},
                                           SeatCase{"SeatCount", 6, 255, true},
                                           SeatCase{"Negative", -3, 255, true},
                                           SeatCase{"Any", 255, 255, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionHandlers, AtTheLimitOnlyAnOpenWindowIsReached)
{
    // The limit is taken over when ntReady is handled, so this has to come before the first table
    // is opened.
    model.uints["MaxTableDialogsNumber"] = 2;
    feed(notification(CNotification::ntReady));
    model.tables[12] = cashTable(12);
    model.tables[14] = cashTable(14);
    model.tables[40] = tournamentTable(40, 6);
    model.tournaments[6] = tournamentRecord(6, 'R');
    CLocalizedStringBundle::instance().loadLines(
        {"error-message.too-many-open-tables:=No more than %1 tables.",
         "error-message.too-many-open-tables-tournament:=%1: no more than %2 tables."});
    // Two open cash windows fill the limit. Table 12 can still be reached because its window
    // exists; 14 and 40 would each need a new one and are refused.
    ui.add(12, 0);
    ui.add(13, 0);
    feed(notification(CNotification::ntTableGoto, 12, -666));
    feed(notification(CNotification::ntTableGoto, 14, 255));
    // For a tournament table a different sentence is used, with the name as %1 and the limit as
    // %2. The name comes from tournament record 6.
    feed(notification(CNotification::ntTableGoto, 40, 255));
    CLocalizedStringBundle::instance().loadLines({});
    EXPECT_EQ(log, (Log{"open 12/0 seat 255 activate", "box error [Kav Poker] No more than 2 tables.",
                        "box error [Kav Poker] Sunday: no more than 2 tables."}));
}

struct PlayNowCase
{
    const char* name;
    int gameType;
    const char* strategy;
    bool withSitdown;
    bool known;
    bool windowOpen;
    std::vector<std::string> expected;
    int32_t pending; // -1: none
};

// Checks what becomes of an offered seat, depending on whether the table is known and whether its
// window is open.
class PlayNowAnswer : public SessionHandlers, public ::testing::WithParamInterface<PlayNowCase>
{
};

TEST_P(PlayNowAnswer, SeatsAreTakenOrKeptUntilTheTableIsKnown)
{
    const PlayNowCase& c = GetParam();
    // Gives the converter two known game types. A strategy may name one by its key, such as gt.H,
    // or by its letter, such as O.
    Poker::gameTypeConverter().setItems({{'H', "gt.H", "Hold'em", ""}, {'O', "gt.O", "Omaha", ""}});
    if (c.known)
        model.tables[12] = cashTable(12);
    if (c.windowOpen)
        ui.add(12, 0);
    answer(playNowRequest(c.gameType, c.strategy, c.withSitdown), playNowReply({{12, 4}}));
    EXPECT_EQ(log, c.expected);
    const auto it = manager.seatsToTake().find(12);
    // -1 stands for no pending seat, since a real seat is never negative.
    EXPECT_EQ(it == manager.seatsToTake().end() ? -1 : it->second, c.pending);
}

// An open window takes seat 4 at once, and otherwise the seat is kept. With sit-down requested,
// 255 is kept instead of 4. An unknown table leads to a list request by game type, printed as the
// letter's code: 'H' is 72 and 'O' is 79. In StrategyGameTypes blanks around the names are
// ignored, and neither zz nor X leads to a request. With no usable name the request's own 0 is
// sent.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayNowAnswer,
    ::testing::Values(
        PlayNowCase{
            "OpenWindowTakesTheSeat", 'H', "", false, true, true, {"front 12/0", "takeSeat 12/0 4"}, -1},
        PlayNowCase{"KnownTableGetsAWindow", 'H', "", false, true, false, {"show 12/0 main activate"}, 4},
        PlayNowCase{"WithSitdownKeeps255", 'H', "", true, true, false, {"show 12/0 main activate"}, 255},
        PlayNowCase{"UnknownTableAsksForItsList", 'O', "", false, false, false, {"GetTablesList 79"}, 4},
        PlayNowCase{"StrategyGameTypes",
                    0,
                    "Stakes=2; GameTypes= gt.H, zz ,O;GameTypes=X",
                    false,
                    false,
                    false,
                    {"GetTablesList 72", "GetTablesList 79"},
                    4},
        PlayNowCase{"NoGameTypesPiece", 0, "Stakes=2;Speed=5", false, false, false, {"GetTablesList 0"}, 4},
        PlayNowCase{"NoKnownGameType", 0, "GameTypes=zz", false, false, false, {"GetTablesList 0"}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionHandlers, AFailedPlayNowIsReportedAndShown)
{
    answer(playNowRequest('H', "", false), playNowReply({}, false, "No seats"));
    // Without an analytics name the failure is no longer reported, but the player still gets the
    // box.
    ui.analytics = "";
    answer(playNowRequest('H', "", false), playNowReply({}, false, "Still none"));
    // Another sink's play-now is not the manager's.
    answer(playNowRequest('H', "", false), playNowReply({{12, 1}}), "lobby", &ui);
    EXPECT_EQ(log, (Log{"analytics No seats", "box warning [common-string.server] No seats",
                        "box warning [common-string.server] Still none"}));
}

TEST_F(SessionHandlers, ListedTablesOpenAndTakeTheirPendingSeats)
{
    // None of the three tables is known yet, so their seats 4, 2 and 5 are all kept.
    answer(playNowRequest('H', "", false), playNowReply({{12, 4}, {13, 2}, {14, 5}}));
    model.tables[12] = cashTable(12);
    model.tables[13] = cashTable(13);
    ui.add(12, 0);
    // Drops the list request that the answer caused, leaving only what the updated list triggers.
    log.clear();
    // Table 12 has a window, which takes the seat and ends its wait. Table 13 gets a window now
    // but keeps seat 2 for later. Table 14 is still unknown and is left untouched.
    feed(notification(CNotification::ntTablesListUpdated));
    EXPECT_EQ(log, (Log{"front 12/0", "takeSeat 12/0 4", "show 13/0 main activate"}));
    EXPECT_EQ(manager.seatsToTake(), (std::map<uint32_t, int32_t>{{13, 2}, {14, 5}}));
}

TEST_F(SessionHandlers, AReservedSeatGoesToItsWindowOrToTheWaitingListDialog)
{
    model.tables[12] = cashTable(12);
    ui.add(12, 0);
    auto n = notification(CNotification::ntTableSeatReserved, 12, 3);
    // The parameters travel by name. Table 12 with entry 0 has an open window, so the seat goes
    // there with a question and no separate dialog appears.
    n->setParamAsUInt("playerEntryIdx", 0);
    n->setParamAsInt("timeout", 30);
    feed(std::move(n));
    // With the main window in the background, the player's attention is requested before the
    // dialog opens, because the reservation runs out after the given timeout.
    ui.mainActive = false;
    auto other = notification(CNotification::ntTableSeatReserved, 20, 1);
    other->setParamAsInt("timeout", 25);
    feed(std::move(other));
    EXPECT_EQ(log, (Log{"front 12/0", "takeSeat 12/0 3 ask", "attention", "waitListDialog 20 seat 1 25"}));
}

// The dialog's answer arrives as the tag. "Cancel" leaves the waiting list, while "OK" subscribes
// to the table with entry 0 and the password the model keeps for it.
TEST_F(SessionHandlers, WaitListAnswers)
{
    auto no = notification(62, 20, 1);
    no->setTag("Cancel");
    feed(std::move(no));
    auto yes = notification(62, 20, 1);
    yes->setTag("OK");
    feed(std::move(yes));
    EXPECT_EQ(log, (Log{"LeaveWaitList 20", "SubscribeTable 20/0 tpw"}));
}

TEST_F(SessionHandlers, TablesFoundAtLoginReopenCashTablesWithinTheLimitAndTheTagRule)
{
    // The limit of three includes the window of table 10 that is already open, so there is room
    // for two more.
    model.uints["MaxTableDialogsNumber"] = 3;
    feed(notification(CNotification::ntReady));
    // Blanks and upper case are deliberate: the player's " VIP " must match table 11's "vip", but
    // not table 12's "vip2".
    model.tag = " VIP ";
    for (uint32_t id : {10u, 11u, 12u, 13u, 14u, 15u})
        model.tables[id] = cashTable(id);
    model.tables[11].m_requirePlayerTag = true;
    model.tables[11].m_tag = "vip";
    model.tables[12].m_requirePlayerTag = true;
    model.tables[12].m_tag = "vip2";
    model.tables[30] = tournamentTable(30, 6);
    model.pendingSelect.insert(13);
    ui.add(10, 0);
    // Walked through in this order: 10 is open, 11 opens, 12 fails the tag rule, 13 is already
    // being selected, and 30 belongs to a tournament and only causes a request for its data. Table
    // 14 then takes the last place, and 15 is over the limit.
    model.found = {{10, {0}}, {11, {0}}, {12, {0}}, {13, {0}}, {30, {1}}, {14, {0}}, {15, {0}}};
    feed(notification(CNotification::ntAuthorizationStateUpdated));
    log.clear();
    // Another request's answer is not the login's.
    feed(notification(CNotification::ntPlayerFoundTablesUpdated, 499));
    EXPECT_EQ(log, Log{});
    feed(notification(CNotification::ntPlayerFoundTablesUpdated, 500));
    EXPECT_EQ(log, (Log{"show 11/0 main", "GetLobbyTournamentInfo 6 lobby", "show 14/0 main"}));
    // The tournament's entry is remembered with its table until the tournament's data arrives.
    EXPECT_EQ(manager.tournamentsFoundAtLogin().at(6).at(1).tableId, 30u);
}

struct FoundTournamentCase
{
    const char* name;
    int32_t state;
    int32_t prizeDistribution;
    bool dontOpenLobby;
    std::vector<std::string> expected;
};

// Follows a table found at login until its tournament's data comes, for different states and kinds
// of tournament.
class FoundTournament : public SessionHandlers, public ::testing::WithParamInterface<FoundTournamentCase>
{
};

TEST_P(FoundTournament, OpensTheLobbyAndTheEntriesTablesOnce)
{
    const FoundTournamentCase& c = GetParam();
    // Captures the row by reference, which holds because the parameter outlives the test body.
    manager.m_dontOpenTournamentLobby = [&c] { return c.dontOpenLobby; };
    model.tables[30] = tournamentTable(30, 6);
    model.tournaments[6] = tournamentRecord(6, c.state);
    model.tournaments[6].m_prizeDistribution = c.prizeDistribution;
    model.tournaments[6].m_playerRegistered = true;
    model.found = {{30, {0}}};
    feed(notification(CNotification::ntAuthorizationStateUpdated));
    feed(notification(CNotification::ntPlayerFoundTablesUpdated, 500));
    log.clear();
    // Fed twice: the first update uses the remembered entry up, so the second opens nothing more.
    feed(notification(CNotification::ntTournamentUpdated, 6));
    feed(notification(CNotification::ntTournamentUpdated, 6));
    EXPECT_EQ(log, c.expected);
    // Holds for the Registering row as well, where nothing was opened: the memory is cleared
    // either way.
    EXPECT_TRUE(manager.tournamentsFoundAtLogin().empty());
}

// The lobby opens before the table's window. Distribution 'P' and the player's own setting each
// suppress the lobby but not the table. In state 'G' neither is opened. The 1 after the lobby's
// number shows that the player is registered.
INSTANTIATE_TEST_SUITE_P(Cases, FoundTournament,
                         ::testing::Values(
                             FoundTournamentCase{
                                 "Running", 'R', 'T', false, {"tournamentLobby 6 1", "show 30/0 activate"}},
                             FoundTournamentCase{"SpinOpensNoLobby", 'R', 'P', false, {"show 30/0 activate"}},
                             FoundTournamentCase{"LobbyNotWanted", 'S', 'T', true, {"show 30/0 activate"}},
                             FoundTournamentCase{"Registering", 'G', 'T', false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct InviteCase
{
    const char* name;
    int32_t prizeDistribution;
    uint32_t entry;
    bool lobbyCreated;
    std::vector<std::string> expected;
};

// Tells apart the invitations that are confirmed at once from those left to the tournament's
// lobby.
class TournamentInvite : public SessionHandlers, public ::testing::WithParamInterface<InviteCase>
{
};

TEST_P(TournamentInvite, ConfirmsTheEntryAtOnceOrThroughTheLobby)
{
    const InviteCase& c = GetParam();
    model.tournaments[6] = tournamentRecord(6, 'S');
    model.tournaments[6].m_prizeDistribution = c.prizeDistribution;
    ui.lobbyCreated = c.lobbyCreated;
    // The entry travels in the unsigned parameter; the integer one is not used here.
    feed(notification(CNotification::ntTournamentInvite, 6, 0, c.entry));
    feed(notification(CNotification::ntTournamentInvite, 7, 0, 0)); // unknown tournament
    EXPECT_EQ(log, c.expected);
}

// Distribution 'P' and any entry after the first are confirmed directly, without a lobby. Entry 0
// of another tournament opens the lobby and leaves the confirmation to it. If the lobby cannot be
// created, the manager confirms after all, so the invitation is not lost.
INSTANTIATE_TEST_SUITE_P(
    Cases, TournamentInvite,
    ::testing::Values(InviteCase{"SpinConfirmsAtOnce", 'P', 0, true, {"TournamentConfirm 6/0"}},
                      InviteCase{"LaterEntry", 'T', 2, true, {"TournamentConfirm 6/2"}},
                      InviteCase{"LobbyConfirms", 'T', 0, true, {"tournamentLobby 6 0"}},
                      InviteCase{"NoLobby", 'T', 0, false, {"tournamentLobby 6 0", "TournamentConfirm 6/0"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Prepares an entry that already sits at a table, because most of these tests are about what
// happens to its old window.
class TournamentSitDown : public SessionHandlers
{
protected:
    // Entry 0 of tournament 6 sits at table 40 with its window open; the cash windows fill the
    // limit of two.
    void seatAtFirstTable(bool windowOpen)
    {
        model.uints["MaxTableDialogsNumber"] = 2;
        feed(notification(CNotification::ntReady));
        model.tournaments[6] = tournamentRecord(6, 'R');
        model.tables[40] = tournamentTable(40, 6);
        model.tables[41] = tournamentTable(41, 6);
        model.playerTables.insert(40);
        // Opens the window for table 40 and makes the manager note that entry 0 sits there. It has
        // to come before the cash windows are added, which fill the limit.
        feed(notification(CNotification::ntTableGoto, 40, 255));
        // An assertion of this kind needs a function returning void, and it leaves only this
        // helper, not the calling test.
        ASSERT_EQ(manager.tournamentTables().at(6).at(0).tableId, 40u);
        // Destroys the window without telling the manager, which still has the entry noted at
        // table 40.
        if (!windowOpen)
            ui.windows.clear();
        ui.add(12, 0);
        ui.add(13, 0);
        log.clear();
    }
};

TEST_F(TournamentSitDown, AMovedEntryOpensTheNewWindowBeforeTheOldOneCloses)
{
    seatAtFirstTable(true);
    // The limit is full, but the new window replaces one. It is opened first and takes over the
    // old window's position and automatic actions, which could no longer be read after closing.
    // Only then is the old one told whether to skip its leave command, and closed.
    feed(notification(CNotification::ntTournamentSitDown, 41, 0, 0));
    EXPECT_EQ(log, (Log{"open 41/0 seat 255 activate rect 10,20 fold", "SubscribeTable 41/0 tpw",
                        "skipLeave 40/0 0", "close 40/0 -1"}));
    EXPECT_EQ(manager.tournamentTables().at(6).at(0).tableId, 41u);
}

TEST_F(TournamentSitDown, AMovedEntryAtTheLimitWithoutItsOldWindowIsRefused)
{
    seatAtFirstTable(false);
    // Without an old window to replace, the new one would exceed the limit. It is refused with a
    // box, and no subscription is sent.
    feed(notification(CNotification::ntTournamentSitDown, 41, 0, 0));
    EXPECT_EQ(log, Log{"box error [Kav Poker] error-message.too-many-open-tables"});
}

TEST_F(TournamentSitDown, AReconnectedSeatIsTakenAgainAndTheOldWindowKeepsItsSeat)
{
    seatAtFirstTable(true);
    // The model reports seat 4 for the player at the new table. The manager sits down there again
    // before it opens the window, and the old window is told to skip its leave command, shown by
    // skipLeave with 1.
    model.seats[41] = Poker::cc::CSessionSeat{true, 4, true, false};
    feed(notification(CNotification::ntTournamentSitDown, 41, 0, 0));
    EXPECT_EQ(log, (Log{"SitDown 41 seat 4", "open 41/0 seat 255 activate rect 10,20 fold",
                        "SubscribeTable 41/0 tpw", "skipLeave 40/0 1", "close 40/0 -1"}));
}

TEST_F(TournamentSitDown, AReEntryAtTheSameTableReKeysTheWindow)
{
    seatAtFirstTable(true);
    model.tournaments[6].m_flags = Poker::CTournamentInfo::flagReEntry;
    model.tournaments[6].m_reEntryTimeLimit = 600;
    // The table stays the same and only the entry changes from 0 to 1. The existing window is told
    // first and then filed under the new entry, with nothing opened or closed. Entry 0 is removed,
    // so the window is not noted under two entries.
    feed(notification(CNotification::ntTournamentSitDown, 40, 0, 1));
    EXPECT_EQ(log, (Log{"switchEntry 40/0 -> 1", "rekey 40/0 -> 1"}));
    EXPECT_EQ(manager.tournamentTables().at(6).count(0), 0u);
    EXPECT_EQ(manager.tournamentTables().at(6).at(1).tableId, 40u);
}

TEST_F(TournamentSitDown, ASpinStartsItsFirstWindowWithThePrizePools)
{
    Poker::CTournamentInfoEx spin = tournamentRecord(8, 'R');
    spin.m_prizeDistribution = 'P';
    spin.m_spinTotalPrizeAmount = 500;
    model.tournaments[8] = spin;
    model.tables[50] = tournamentTable(50, 8);
    // The possible prize pools arrive from the game server before the seat does, so the manager
    // has to keep them until the first window exists.
    auto pools = message(384);
    pools->set<unsigned int>("tournamentId", 8);
    pools->append<long long>("allPossiblePrizePools", 100);
    pools->append<long long>("allPossiblePrizePools", 2000);
    push(std::move(pools), "gs1");
    // The window opens with the spin flag and gets the prizes last: the total 500 from the
    // tournament record, then the pools 100 and 2000 in the order received.
    feed(notification(CNotification::ntTournamentSitDown, 50, 0, 0));
    EXPECT_EQ(log, (Log{"open 50/0 seat 255 activate spin", "SubscribeTable 50/0 tpw",
                        "spinPrizes 50/0 500 100 2000"}));
}

// The server plays the table to its subscribers only: a first window selects its table, unless a
// selection of it is already on its way.
TEST_F(TournamentSitDown, AFirstWindowSelectsItsTableOnce)
{
    model.tournaments[8] = tournamentRecord(8, 'R');
    model.tables[50] = tournamentTable(50, 8);
    // The entry number is carried into both the window and the subscription, so the table is
    // selected for entry 2 and not for the default 0.
    feed(notification(CNotification::ntTournamentSitDown, 50, 0, 2));
    EXPECT_EQ(log, (Log{"open 50/2 seat 255 activate", "SubscribeTable 50/2 tpw"}));

    ui.windows.clear();
    log.clear();
    // Stands for a selection already sent for table 51. The window still opens, but a second
    // subscription must not follow.
    model.pendingSelect.insert(51);
    model.tables[51] = tournamentTable(51, 8);
    feed(notification(CNotification::ntTournamentSitDown, 51, 0, 3));
    EXPECT_EQ(log, Log{"open 51/3 seat 255 activate"});
}

// --- connection and server messages ---

struct ClockCase
{
    const char* name;
    int64_t offset;
    bool warned;
};

// Places the difference between the two clocks just at the border and just beyond it, in both
// directions.
class ClockCheck : public SessionHandlers, public ::testing::WithParamInterface<ClockCase>
{
};

TEST_P(ClockCheck, OnlyAClockOffByMoreThanFifteenMinutesIsWarnedAbout)
{
    model.clockOffset = GetParam().offset;
    // The arrival of this message is what triggers the check, so the offset has to be set before.
    push(message(7));
    EXPECT_EQ(log, GetParam().warned
                       ? Log{"box warning [common-string.server] error-message.wrong-system-time"}
                       : Log{});
}

// The offset is in seconds: 900 is exactly fifteen minutes and still accepted, and 901 is warned
// about. The sign makes no difference.
INSTANTIATE_TEST_SUITE_P(Offsets, ClockCheck,
                         ::testing::Values(ClockCase{"Exact", 0, false}, ClockCase{"Ahead900", 900, false},
                                           ClockCase{"Behind900", -900, false},
                                           ClockCase{"Ahead901", 901, true},
                                           ClockCase{"Behind901", -901, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionHandlers, ServerTextsShowAtOnceOrASecondAfterAnAuthorizationDemand)
{
    auto notify = [this](const char* text, int code)
    {
        auto m = message(32);
        m->set("message", text);
        m->set<int>("resultCode", code);
        push(std::move(m));
    };
    // An empty text shows nothing, and with code 4 it does not even mark the authorization as
    // required.
    notify("", 4);
    notify("", 0);
    EXPECT_EQ(log, Log{});
    notify("Maintenance at 5", 0);
    // Code 4 marks the authorization at once but puts the text off by 1000 ms. Up to here only the
    // timer is logged, and the box appears when the kept function is run.
    notify("Please log in", 4);
    EXPECT_EQ(log, (Log{"box information [common-string.server] Maintenance at 5",
                        "markAuthorizationRequired", "timer 1000"}));
    // Has to hold before the first element is used, or the call below would read past the end of
    // an empty vector.
    ASSERT_EQ(timers.size(), 1u);
    timers[0]();
    EXPECT_EQ(log.back(), "box information [common-string.server] Please log in");
}

struct DisconnectCase
{
    const char* name;
    const char* tag;
    int first;
    int references;
    const char* analyticsName;
    const char* expected;
};

// Varies the server, the first-disconnect flag and the number of users of the connection.
class DisconnectReport : public SessionHandlers, public ::testing::WithParamInterface<DisconnectCase>
{
};

TEST_P(DisconnectReport, OnlyAFirstDisconnectIsReported)
{
    const DisconnectCase& c = GetParam();
    ui.analytics = c.analyticsName;
    auto n = notification(CNotification::ntDisconnected);
    n->setTag(c.tag);
    n->setParamAsInt("firstDisconnect", c.first);
    n->setParamAsInt("referenceCount", c.references);
    feed(std::move(n));
    EXPECT_EQ(log, std::string(c.expected).empty() ? Log{} : Log{c.expected});
}

// The reference count matters only for a game server: the lobby is reported with 0 references, and
// gs1 only while something still uses it. A repeated disconnect is not reported, and without an
// analytics name there is nobody to report it for.
INSTANTIATE_TEST_SUITE_P(Cases, DisconnectReport,
                         ::testing::Values(DisconnectCase{"Lobby", "lobby", 1, 0, "alice",
                                                          "analytics Lobby server disconnected"},
                                           DisconnectCase{"LobbyAgain", "lobby", 0, 0, "alice", ""},
                                           DisconnectCase{"GameServerInUse", "gs1", 1, 2, "alice",
                                                          "analytics Game server disconnected"},
                                           DisconnectCase{"GameServerUnused", "gs1", 1, 0, "alice", ""},
                                           DisconnectCase{"NoAnalyticsName", "lobby", 1, 0, "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// A filter held in memory. The counter shows whether the manager saved it, which the values alone
// would not reveal for an unchanged filter.
class CFakeLobbyFilter : public Poker::cc::IAppLobbyFilter
{
public:
    CFakeLobbyFilter(int32_t moneyType, bool uses) : type(moneyType), uses(uses) {}
    int32_t moneyType() const override { return type; }
    void setMoneyType(int32_t moneyType) override { type = moneyType; }
    bool usesMoneyType() const override { return uses; }
    void setUsesMoneyType(bool on) override { uses = on; }
    void save() override { ++saves; }
    int32_t type;
    bool uses;
    int saves = 0;
};

TEST_F(SessionHandlers, FiltersKeepAUsableMoneyTypeAndOtherwiseFollowTheCurrencies)
{
    // 'R' is usable for both families, 'P' for ring games only; nothing for tournaments but 'R',
    // which the form factory refuses below in the second round.
    model.currencies = {{'P', 0x2}, {'R', 0x6}, {'T', 0x1}};
    // The flags are bits: 0x2 is looked for by the ring filters and 0x4 by the tournament filters,
    // so 'R' with 0x6 serves both and 'T' with 0x1 neither.
    model.ringDefault = 'P';
    model.tournamentDefault = 'R';
    CFakeLobbyFilter ringKept('R', true), ringMoved('X', true), ringOff('T', false);
    CFakeLobbyFilter tournamentKept('R', true), tournamentMoved('P', true), tournamentOff('P', false),
        tournamentFourth('Z', true);
    // The manager receives pointers to these local objects, so they have to live through each
    // currency notification fed below.
    manager.setLobbyFilters({&ringKept, &ringMoved, &ringOff},
                            {&tournamentKept, &tournamentMoved, &tournamentOff, &tournamentFourth});
    feed(notification(CNotification::ntCurrenciesUpdate));
    EXPECT_EQ(ringKept.type, 'R');
    // A filter whose money type is still usable is not even saved again.
    EXPECT_EQ(ringKept.saves, 0);
    // 'X' is not among the currencies, so the ring default 'P' replaces it and filtering stays on.
    EXPECT_EQ(ringMoved.type, 'P');
    EXPECT_TRUE(ringMoved.uses);
    // The money type is corrected even though this filter does not use it at present, so it is
    // usable when switched on. For the same reason tournamentOff gets 'R' while staying off.
    EXPECT_EQ(ringOff.type, 'P');
    EXPECT_EQ(tournamentMoved.type, 'R');
    EXPECT_EQ(tournamentOff.type, 'R');
    EXPECT_FALSE(tournamentOff.uses);
    EXPECT_EQ(log, (Log{"post 63", "post 64", "post 65"}));

    // No tournament currency left: the tournament filters lose their money type and filtering.
    log.clear();
    model.currencies = {{'P', 0x2}};
    feed(notification(CNotification::ntCurrenciesUpdate));
    EXPECT_EQ(ringMoved.type, 'P');
    // The model still names 'R' as the tournament default, but 'R' is no longer in the list. The
    // filter must not follow a default that is itself unusable, so it gets '_' and stops
    // filtering.
    EXPECT_EQ(tournamentKept.type, '_');
    EXPECT_FALSE(tournamentKept.uses);
    EXPECT_EQ(tournamentMoved.type, '_');
    EXPECT_FALSE(tournamentMoved.uses);
    EXPECT_EQ(log, (Log{"post 63", "post 64", "post 65"}));

    // Nothing changes: nothing is posted; an empty list changes nothing at all.
    log.clear();
    // The same list again finds every filter already settled, so nothing is announced. The empty
    // list that follows is not taken as "no currencies", which would have wiped the filters.
    feed(notification(CNotification::ntCurrenciesUpdate));
    model.currencies.clear();
    feed(notification(CNotification::ntCurrenciesUpdate));
    EXPECT_EQ(log, Log{});
}

TEST_F(SessionHandlers, AVersionRejectionWithoutAVisibleWindowReachesTheEntry)
{
    auto n = notification(48);
    // The server's explanation arrives in the tag and becomes the first line of the stored text.
    n->setTag("Version 1.2 is too old");
    // Without a visible main window no question can be put, so the text is kept for the code that
    // started the application.
    ui.mainVisible = false;
    feed(std::move(n));
    EXPECT_TRUE(manager.hasVersionError());
    EXPECT_NE(str(manager.versionError()).find("Version 1.2 is too old\n"), std::string::npos);
    EXPECT_EQ(log, Log{});
}

TEST_F(SessionHandlers, AVersionRejectionAsksToInstallAndClosesTheMainWindow)
{
    // The answer that agrees to install. It makes the manager open the download page before it
    // closes the main window.
    ui.boxAnswer = 5;
    auto n = notification(48);
    n->setTag("Too old");
    feed(std::move(n));
    ASSERT_EQ(log.size(), 3u);
    // Only the beginnings are compared, because the rest of the question and the address are not
    // what this test is about. Searching backwards from position 0 finds a match only at the very
    // start.
    EXPECT_EQ(log[0].rfind("box question [Kav Poker] Too old\n", 0), 0u);
    EXPECT_EQ(log[1].rfind("url https://", 0), 0u);
    EXPECT_EQ(log[2], "closeMain -1");
    EXPECT_FALSE(manager.hasVersionError());
}

TEST_F(SessionHandlers, ABadCertificateClosesTheMainWindowOrQuits)
{
    feed(notification(49));
    // The box is shown in both cases. With a main window the application ends by closing it, and
    // without one it has to be told to quit.
    ui.mainWindow = false;
    feed(notification(49));
    const std::string box = "box error [Kav Poker] common-string.connection-state.disconnected-on-bad-sert";
    EXPECT_EQ(log, (Log{box, "closeMain -1", box, "quit"}));
}

TEST_F(SessionHandlers, AStoppedServerIsNamedByItsTag)
{
    push(message(89), "lobby");
    push(message(89), "gs1");
    // Without a main window the third message leaves no line. The tag has chosen both the caption
    // and the text of the first two.
    ui.mainWindow = false;
    push(message(89), "lobby");
    EXPECT_EQ(log, (Log{"box warning [common-string.server] info-message.lobby-server.stopped",
                        "box warning [common-string.gameserver] info-message.game-server.stopped"}));
}

TEST_F(SessionHandlers, TheAddressResolverGetsTheSessionOnlyWhenConfigured)
{
    // Joins the form's parts into one line, so their order is checked as well.
    manager.m_postAddressResolve = [this](const CStringUtf8& url, const auto& parts)
    {
        std::string line = "resolve " + str(url);
        for (const auto& [key, value] : parts)
            line += " " + str(key) + "=" + str(value);
        log.push_back(line);
    };
    // At this point no resolver address is configured, so the notification has no effect. The
    // integer parameter is 1 here and 0 below, where the request names the server as GS.
    auto lobby = notification(77, 0, 1);
    lobby->setTag("tok");
    feed(std::move(lobby));
    model.endpoints["AddressResolverURL"] = "https://resolve.example/r";
    auto game = notification(77, 0, 0);
    game->setTag("tok");
    feed(std::move(game));
    EXPECT_EQ(log, Log{"resolve https://resolve.example/r auth=tok channel=clients server=GS"});
}

struct PercentCase
{
    const char* name;
    const char* text;
    const char* expected;
};

// Needs no manager and no fakes, so it uses the plain parameterized fixture.
class ReplacePercentOne : public ::testing::TestWithParam<PercentCase>
{
};

TEST_P(ReplacePercentOne, ReplacesOnlyPercentOne)
{
    EXPECT_EQ(str(Poker::cc::replacePercentOne(GetParam().text, "X")), GetParam().expected);
}

// A percent sign is itself dropped and the character after it kept, unless that is a 1, which
// gives the replacement. So "%2 %%" becomes "2 %", and a percent sign at the end vanishes.
// Characters of several bytes pass through unharmed.
INSTANTIATE_TEST_SUITE_P(Cases, ReplacePercentOne,
                         ::testing::Values(PercentCase{"Plain", "abc", "abc"},
                                           PercentCase{"One", "a%1b", "aXb"},
                                           PercentCase{"Twice", "%1%1", "XX"},
                                           PercentCase{"Other", "%2 %%", "2 %"},
                                           PercentCase{"Trailing", "50%", "50"}, PercentCase{"Empty", "", ""},
                                           PercentCase{"Utf8", "Größe %1 €", "Größe X €"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace sessiontest

namespace sessiontest
{

TEST_F(SessionHandlers, ReadyKeepsTheUpdateAddressesCipheredAndForgetsThemWhenNone)
{
    // Holds several parts with a line break and separators, to show that the text is stored and
    // returned as a whole.
    model.updates = "https://upd.example/a\nhttps://upd.example/a.chk|";
    feed(notification(CNotification::ntReady));
    const QByteArray stored = Poker::cc::CAppSettings().getBytes("InfoData");
    ASSERT_FALSE(stored.isEmpty());
    // Searching the raw bytes for part of the address shows that it is not stored in clear.
    EXPECT_FALSE(stored.contains("upd.example"));
    // Built without arguments, so the value must have been encrypted with the default key and not
    // with one belonging to a nick.
    Poker::cc::CSettingsCipher cipher;
    ASSERT_TRUE(cipher.deriveKey());
    const auto plain = cipher.decrypt(stored);
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(std::string(plain->constData()), str(model.updates));
    model.updates = "";
    // With no addresses left the key is removed altogether. Keeping the old value would let
    // outdated addresses be used later.
    feed(notification(CNotification::ntReady));
    EXPECT_FALSE(Poker::cc::CAppSettings().contains("InfoData"));
}

struct PreferencesCase
{
    const char* name;
    bool muck;
    bool twice;
    const char* commands;
};

// Checks that the choices of an open window are sent again to the table and entry it belongs to.
class ResendPreferences : public SessionHandlers, public ::testing::WithParamInterface<PreferencesCase>
{
};

TEST_P(ResendPreferences, TheWindowsChoicesGoToItsTableAndEntry)
{
    CFakeSessionTableWindow* window = ui.add(12, 2);
    window->muck = GetParam().muck;
    window->twice = GetParam().twice;
    // The entry is in the unsigned parameter. It must match the window's entry 2, since the lookup
    // needs both numbers.
    feed(notification(51, 12, 0, 2));
    feed(notification(51, 13, 0, 0)); // no window: nothing
    std::string commands;
    // Keeps only the last word of each line, the command number: "PlayerCommand 12/2 17"
    // contributes "17 ". The trailing blank is therefore part of the expected texts.
    for (const std::string& line : log)
        commands += line.substr(line.rfind(' ') + 1) + " ";
    EXPECT_EQ(commands, GetParam().commands);
    EXPECT_EQ(log.front().rfind("PlayerCommand 12/2 ", 0), 0u);
}

// The muck choice sends two commands, 12 and 3 when set or 13 and 4 when not. Running it twice
// adds 17 or 18. Both states are sent explicitly, so the server does not have to assume a default.
INSTANTIATE_TEST_SUITE_P(Cases, ResendPreferences,
                         ::testing::Values(PreferencesCase{"MuckAndTwice", true, true, "12 3 17 "},
                                           PreferencesCase{"Neither", false, false, "13 4 18 "},
                                           PreferencesCase{"TwiceOnly", false, true, "13 4 17 "}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ConfirmationCase
{
    const char* name;
    uint32_t entries;
    uint32_t ticket;
    int answer;
    std::vector<std::string> expected;
};

// Covers the question put to a registered player, with one or several entries, with or without a
// ticket.
class PendingConfirmation : public SessionHandlers, public ::testing::WithParamInterface<ConfirmationCase>
{
};

TEST_P(PendingConfirmation, AsksOnceAndConfirmsEveryEntry)
{
    const ConfirmationCase& c = GetParam();
    // Four wordings with different placeholders, so the resulting text shows both which one was
    // chosen and what was filled in where.
    CLocalizedStringBundle::instance().loadLines(
        {"confirmation-message.tournament.play-registered-with-ticket:=%1 with ticket %2?",
         "confirmation-message.tournament.play-registered:=%1 for %2?",
         "confirmation-message.tournament.play-registered-multy-entry-with-ticket:=%1 #%2 x%3?",
         "confirmation-message.tournament.play-registered-multy-entry:=%1 %2 #%3 x%4?",
         "dlg.messagebox-caption.tournament-start:=Start"});
    Poker::CTournamentInfoEx tournament = tournamentRecord(6, 'S');
    tournament.m_buyIn = 500;
    tournament.m_grantTicketTId = c.ticket;
    model.entries[6] = c.entries;
    ui.boxAnswer = c.answer;
    // Puts the tournament on the manager's waiting list; the notification only carries its number.
    manager.addPendingTournamentConfirmation(tournament);
    feed(notification(54, 7)); // another tournament
    // The matching number asks the question and takes the tournament off the list, so repeating
    // the notification has no effect. Number 7 before it must not disturb the list.
    feed(notification(54, 6));
    feed(notification(54, 6)); // asked once only
    CLocalizedStringBundle::instance().loadLines({});
    EXPECT_EQ(log, c.expected);
}

// Answer 5 opens the lobby and then confirms each entry from 0 up, so two entries give 6/0 and
// 6/1. Answer 6 ends after the question. A ticket only changes the wording, where the tournament's
// number 6 appears and not the ticket's 3. Without an entry there is nothing to ask.
INSTANTIATE_TEST_SUITE_P(
    Cases, PendingConfirmation,
    ::testing::Values(
        ConfirmationCase{
            "OneEntry",
            1,
            0,
            5,
            {"box question [Start] Sunday for 500?", "tournamentLobby 6 0", "TournamentConfirm 6/0"}},
        ConfirmationCase{"OneEntryWithTicket", 1, 3, 6, {"box question [Start] Sunday with ticket 6?"}},
        ConfirmationCase{"TwoEntries",
                         2,
                         0,
                         5,
                         {"box question [Start] Sunday 500 #6 x2?", "tournamentLobby 6 0",
                          "TournamentConfirm 6/0", "TournamentConfirm 6/1"}},
        ConfirmationCase{"TwoEntriesWithTicket", 2, 3, 6, {"box question [Start] Sunday #6 x2?"}},
        ConfirmationCase{"NoEntry", 0, 0, 5, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The accepted numbers form several blocks with gaps, plus 0. The rejected ones lie mostly just
// outside a block, such as 40007 after 40006, so a range widened by one is noticed.
TEST(SessionTables, MenuCommandIds)
{
    for (int id : {0, 40000, 40006, 40101, 40125, 40145, 40152, 40202})
        EXPECT_TRUE(CAppManager::isMenuCommandId(id)) << id;
    for (int id : {1, 39999, 40007, 40100, 40106, 40153, 40201, 40203, -40000})
        EXPECT_FALSE(CAppManager::isMenuCommandId(id)) << id;
}

TEST(SessionTables, SameRectAllowsTheToleranceOnEachSide)
{
    const CAppManager::CRectCoords a{10, 20, 810, 620};
    // Each side may differ by up to the tolerance, in either direction: here all four differ by
    // exactly 2. One side off by 3 is enough to fail, as the next two lines show for the left and
    // the bottom.
    EXPECT_TRUE(CAppManager::sameRect(a, {12, 18, 808, 622}, 2));
    EXPECT_FALSE(CAppManager::sameRect(a, {13, 20, 810, 620}, 2));
    EXPECT_FALSE(CAppManager::sameRect(a, {10, 20, 810, 623}, 2));
    EXPECT_TRUE(CAppManager::sameRect({INT32_MIN, 0, 0, 0}, {INT32_MIN, 0, 0, 0}, 0));
    // The two left sides are 4294967295 apart, which does not fit into 32 bits. The difference has
    // to be computed in a wider type, or it could wrap to a small number and pass the tolerance of
    // 5.
    EXPECT_FALSE(CAppManager::sameRect({INT32_MIN, 0, 0, 0}, {INT32_MAX, 0, 0, 0}, 5));
}

TEST_F(SessionHandlers, FormAnalyticsGoOutOnlyWhileLoggedIn)
{
    manager.trackScreenView("Lobby");
    manager.trackChatMessageSent();
    manager.trackCashierClick();
    manager.trackOpenAccountClick();
    manager.trackSitToTableClick();
    // The remaining two calls come after the login has ended and must add nothing to the five
    // lines before.
    model.authorized = false;
    manager.trackScreenView("Lobby");
    manager.trackCashierClick();
    EXPECT_EQ(log, (Log{"screen Lobby", "event chat/sent", "event cashier/click", "event openaccount/click",
                        "event sit2table/click"}));
}

TEST_F(SessionHandlers, TheNewAccountDialogMarksASignUpOnlyWhenItOpens)
{
    // The UI fake reports failure without a main window. The attempt is still logged, but the
    // sign-up must not be marked, since the player has seen no form.
    ui.mainWindow = false;
    manager.showNewAccountDialog(nullptr, "", "");
    EXPECT_FALSE(manager.isSignUpPending());
    ui.mainWindow = true;
    manager.showNewAccountDialog(&ui, "nick", "mail");
    EXPECT_TRUE(manager.isSignUpPending());
    EXPECT_EQ(log, (Log{"newAccount ,", "newAccount nick,mail"}));
}

} // namespace sessiontest

namespace sessiontest
{

struct LateResultCase
{
    const char* name;
    uint32_t entry;
    bool withPrize;
    const char* expected;
};

// Checks where the result of a late registration appears when the entry's window is open and when
// it is not.
class LateRegistrationResult : public SessionHandlers, public ::testing::WithParamInterface<LateResultCase>
{
};

TEST_P(LateRegistrationResult, TheEntrysWindowShowsItElseABox)
{
    // The four windows are chosen so that neither number is enough alone: 41 and 42 share entry 1
    // but belong to different tournaments, and entry 2 exists only at a cash table.
    ui.add(40, 0, 6);
    ui.add(41, 1, 6);
    ui.add(42, 1, 7); // another tournament's window with the same entry
    ui.add(43, 2, 0); // a cash table
    auto m = message(273);
    m->set<unsigned int>("tournamentId", 6);
    m->set<unsigned int>("playerEntryIdx", GetParam().entry);
    m->set<bool>("withPrize", GetParam().withPrize);
    m->set("text", "3rd place");
    push(std::move(m), "gs1");
    EXPECT_EQ(log, Log{GetParam().expected});
}

// Entry 1 finds 41/1 and not 42/1. Entry 2 has no window in tournament 6, so a box is used: the
// tournament's own box for a prize, and a plain information box otherwise.
INSTANTIATE_TEST_SUITE_P(
    Cases, LateRegistrationResult,
    ::testing::Values(LateResultCase{"PrizeInItsWindow", 1, true, "result 41/1 prize 3rd place"},
                      LateResultCase{"OutInItsWindow", 0, false, "result 40/0 out 3rd place"},
                      LateResultCase{"PrizeWithoutWindow", 2, true,
                                     "tournamentBox 6 [dlg.tourskinmsgbox.caption] 3rd place"},
                      LateResultCase{"OutWithoutWindow", 2, false,
                                     "box information [common-string.gameserver] 3rd place"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace sessiontest

namespace sessiontest
{

// Needed ahead of its definition because the two types refer to each other: the row holds a
// function taking the fixture, and the fixture is parameterized by the row.
class LoginFaults;
struct LoginFault
{
    const char* name;
    // The whole check is part of the row, so rows with different setups can share one test body.
    std::function<void(LoginFaults&)> check;
};

namespace
{

// Faults found on the login path, one row each; every row failed before its fix.
// - The login handler sent the older sub-rate and backlight keys itself at every login (and
//   never kept the sub-rate); only the options send them now.
// - The player's tables at login were asked for asynchronously.
// - The remembered password had two writers with different keys: a value the older writer left
//   is read once and kept under the nick's key; a value of the nick's key without the mark
//   stays readable.

void storeOlderPassword(const char* nick, const char* password, bool byNick)
{
    Poker::cc::CAppSettings settings;
    settings.setString("UserNick", nick);
    settings.setBool("SaveUser", true);
    settings.setBool("SavePwd", true);
    // Without this mark, load cannot tell from the settings which key the password was encrypted
    // with and has to find out by trying.
    settings.remove("UserPwdByNick");
    // Null arguments give the default key, the one used when byNick is false. With byNick the nick
    // takes part in the key.
    Poker::cc::CSettingsCipher cipher(byNick ? nick : nullptr, byNick ? "Kav Poker" : nullptr);
    // A failed assertion only leaves this helper. The calling row goes on and then fails at its
    // own comparison.
    ASSERT_TRUE(cipher.deriveKey());
    const auto bytes = cipher.encrypt(password);
    ASSERT_TRUE(bytes.has_value());
    settings.setBytes("UserPwd", bytes->constData(), bytes->size());
}

} // namespace

// The names are made public because the rows' checks are lambdas outside the class and could not
// reach the fixture's protected members.
class LoginFaults : public SessionHandlers, public ::testing::WithParamInterface<LoginFault>
{
public:
    using SessionHandlers::feed;
    using SessionHandlers::log;
    using SessionHandlers::model;
    using SessionHandlers::notification;
};

TEST_P(LoginFaults, AreFixed)
{
    GetParam().check(*this);
}

// The first two rows work on the fixture's log. The last two use only the settings and so ignore
// their argument.
INSTANTIATE_TEST_SUITE_P(
    LoginPath, LoginFaults,
    ::testing::Values(LoginFault{"OlderKeysAreNotResentByTheHandler",
                                 [](LoginFaults& t)
                                 {
                                     Poker::cc::CAppSettings settings;
                                     settings.setInt("PlayerSubRate_77", 4);
                                     settings.setString("PlayerSpecificOptions/M/AvatarsBacklight",
                                                        "12,4278190335");
                                     // Two full rounds of login and logout, because a value sent
                                     // only once would look right if just the later login were
                                     // checked.
                                     for (int login = 0; login < 2; ++login)
                                     {
                                         t.model.authorized = true;
                                         t.feed(t.notification(CNotification::ntAuthorizationStateUpdated));
                                         t.model.authorized = false;
                                         t.feed(t.notification(CNotification::ntAuthorizationStateUpdated));
                                     }
                                     for (const std::string& line : t.log)
                                     {
                                         // Searches for the option's name anywhere in the line, so
                                         // the check does not depend on the kind of request that
                                         // would carry it.
                                         EXPECT_EQ(line.find("PlayerCustomSubRate"), std::string::npos)
                                             << line;
                                         EXPECT_EQ(line.find("player_avatar_backlight"), std::string::npos)
                                             << line;
                                     }
                                 }},
                      LoginFault{"PlayerTablesAreAskedSynchronously",
                                 [](LoginFaults& t)
                                 {
                                     t.model.authorized = true;
                                     t.feed(t.notification(CNotification::ntAuthorizationStateUpdated));
                                     // Searches for the complete line, so the same request without
                                     // the word "synchronous" does not count.
                                     EXPECT_NE(std::find(t.log.begin(), t.log.end(),
                                                         "GetPlayerTablesByPlayerId 77 synchronous"),
                                               t.log.end());
                                 }},
                      LoginFault{"TheOlderWritersPasswordIsMovedToTheNicksKey",
                                 [](LoginFaults&)
                                 {
                                     storeOlderPassword("alice", "pw-Older-1", false);
                                     // The raw bytes are kept for comparison, since the password
                                     // itself reads the same before and after the move.
                                     const QByteArray older = Poker::cc::CAppSettings().getBytes("UserPwd");
                                     Poker::cc::CSavedCredentials first;
                                     first.load();
                                     EXPECT_EQ(first.password, "pw-Older-1");
                                     // Changed bytes mean that loading has written the password
                                     // again, now under the nick's key, and the mark records this
                                     // for the next time.
                                     EXPECT_NE(Poker::cc::CAppSettings().getBytes("UserPwd"), older);
                                     EXPECT_TRUE(Poker::cc::CAppSettings().getBool("UserPwdByNick", false));
                                     Poker::cc::CSavedCredentials again;
                                     // A second object reads the moved value through the new key.
                                     // Without this step, a wrongly written value would go
                                     // unnoticed until the next start.
                                     again.load();
                                     EXPECT_EQ(again.password, "pw-Older-1");
                                 }},
                      LoginFault{"ANicksKeyValueWithoutTheMarkStaysReadable",
                                 [](LoginFaults&)
                                 {
                                     // The reverse case: the key is already the nick's and only
                                     // the mark is absent. The value must not be given up as
                                     // unreadable, and loading adds the mark.
                                     storeOlderPassword("bob", "pw-Nick-2", true);
                                     Poker::cc::CSavedCredentials loaded;
                                     loaded.load();
                                     EXPECT_EQ(loaded.password, "pw-Nick-2");
                                     EXPECT_TRUE(Poker::cc::CAppSettings().getBool("UserPwdByNick", false));
                                 }}),
    [](const ::testing::TestParamInfo<LoginFault>& info) { return std::string(info.param.name); });

} // namespace sessiontest
