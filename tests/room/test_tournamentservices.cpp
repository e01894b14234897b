// The tournament services through scripted clients: tickets in several statuses, entry by ticket
// and conversion, details, prizes and levels, the player's tournaments and tables, spin-and-go
// registration with its drawn pools, and the quick seat.
#include "roomtestsupport.h"

#include "gamestate/canimationevent.h"
#include "gamestate/cclientgamestate.h"
#include "records/money/ctranshistoryrec.h"
#include "records/table/ctableinfo.h"
#include "records/table/ctableseat.h"
#include "records/tournament/cgrantticketinfo.h"
#include "records/tournament/chistoryplayerintournamentrec.h"
#include "records/tournament/clevelsconfig.h"
#include "records/tournament/cprizeconfig.h"
#include "records/tournament/ctournamentfutureprizedistribution.h"
#include "records/tournament/ctournamentinfoex.h"
#include "records/tournament/ctournamentprizedistribution.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace roomtest;

namespace tournamentservices
{

// The suite shares one room, so what a test does to an account stays done for the tests after it.
// Tests that compare exact balances or ticket states therefore have an account of their own.
// kPlayer is the one used by several tests: one only queries, one plays out the ticket story, and
// the quick seat test asks without sitting down.
const AccountSpec kPlayer{"player", "pa55word", "", ""};
const AccountSpec kSpinner{"spinner", "sp1nner", "", ""};
const AccountSpec kAwaySpinner{"awayspinner", "aw4yspin", "", ""};
const AccountSpec kScheduler{"scheduler", "sched1", "", ""};
const AccountSpec kSitter{"sitter", "s1tter", "", ""};
const AccountSpec kEuroPlayer{"europlayer", "eur0s", "euro", ""}; // euros, no dollars
const AccountSpec kLinguist{"linguist", "spr4chen", "", ""};

// Amounts are in cents: the sit-and-go costs 200 plus a fee of 20, which is why its tickets are
// worth 220. The tests count on this content. Four tickets in all, two usable for 201, one table
// per game type, one satellite of 101 and one starting entry are asserted as exact numbers, so an
// added ticket, table or tournament can change results in several tests.
const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Holdem" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="3"/>
  <table id="2" name="Draw" game="D" pot="F" money="R" sb="5" bb="10" seats="6" players="2"/>
  <tournament id="201" name="Sit and Go" type="G" game="H" pot="U" money="R" buyin="200" fee="20"
              maxPlayers="4" tableSize="4" rebuys="2" addon="1"/>
  <tournament id="101" name="Sunday" type="S" game="H" pot="U" money="R" buyin="1000" fee="100"
              start="2027-01-10 18:00:00" registered="40" maxPlayers="500" tableSize="9" guaranteed="100000"/>
  <tournament id="301" name="Satellite" type="G" game="H" pot="U" money="R" buyin="50" fee="5"
              maxPlayers="4" tableSize="4" satellite="101"/>
  <ticket tournament="201" name="Sit and Go ticket" name-de="Sit-and-Go-Ticket" amount="220" status="A"
          convertible="1"/>
  <ticket tournament="201" name="Spare ticket" amount="220" status="A" convertible="1"/>
  <ticket tournament="101" name="Old ticket" amount="1100" status="E"/>
  <ticket tournament="101" name="Sunday ticket" name-de="Ticket für Sunday" amount="1100" status="A"/>
  <tournament id="102" name="Midweek" type="S" game="O" pot="P" money="R" buyin="500" fee="50"
              start="2027-01-12 20:00:00" maxPlayers="500" tableSize="6"/>
  <entry tournament="101"/>
  <spin id="600" name="Spin" game="H" pot="U" money="R"/>
</room>
)";

// A null message, or a type without the field, gives an empty string. That lets it be streamed
// into the failure text of an assertion, and it makes a check for a non-empty refusal fail instead
// of crashing.
std::string text(const Message& m)
{
    return m && m->type().hasField("text") ? m->get<lum::base::CStringUtf8>("text").c_str() : std::string();
}

// A missing reply becomes "(none)", so one ASSERT_EQ on the type covers both a timeout and an
// unexpected answer. Tests make that assertion before they read fields, because the fields belong
// to the expected type.
std::string typeOf(const Message& m)
{
    return m ? std::string(m->type().name().c_str()) : std::string("(none)");
}

// Fixture around one room that is started once and used by all its tests through real client
// connections. The static helpers send a request and turn its reply into plain values. The room
// keeps entries, used tickets, seats and balances from test to test, so a new test should take its
// own account or leave the existing ones as it found them.
class TournamentServices : public ::testing::Test
{
protected:
    // Runs once, before the first test of the suite. The fixed seed and the zero delays keep the
    // play quick. The long move time keeps a human's clock from ending his turn during a test,
    // which the test of the sitting out player depends on.
    static void SetUpTestSuite()
    {
        s_dir = new nettest::TempDir();
        const std::string file = s_dir->file("room.xml");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the room started below reads the file.
        std::ofstream(file) << kRoomXml;
        s_room = new Room({"--room", file, "--seed", "9", "--bot-delay-ms", "0", "--hand-pause-ms", "0",
                           "--move-seconds", "600", "--hands-per-level", "2"},
                          {kPlayer, kSpinner, kScheduler, kSitter, kEuroPlayer, kAwaySpinner, kLinguist});
    }
    // The room goes before the directory that holds its file. Both deletes also work on a null
    // pointer, so this holds if the setup stopped halfway.
    static void TearDownTestSuite()
    {
        delete s_room;
        s_room = nullptr;
        delete s_dir;
        s_dir = nullptr;
    }

    // Sends one request and waits for the reply that belongs to the id send() returned. Without a
    // fill function the std::function tests false and the message goes out as make() built it.
    // Anything that comes without being asked for has to be awaited with waitFor or waitForType
    // instead.
    static Message ask(Client& c, const char* type, const std::function<void(Poker::CMessage&)>& fill = {})
    {
        auto m = c.make(type);
        if (fill)
            fill(*m);
        return c.waitForReply(c.send(m));
    }

    // The money type is a character code, 'R' unless the caller names another, such as 'f' for the
    // euro account. It throws on a wrong reply because the ASSERT macros return without a value
    // and so work only in void functions; gtest reports the exception as a failure of the running
    // test.
    static long long balance(Client& lobby, int moneyType = 'R')
    {
        const Message reply = ask(lobby, "GetPlayerBalanceWithTableStacks",
                                  [moneyType](Poker::CMessage& m) { m.set<int>("moneyType", moneyType); });
        if (typeOf(reply) != "PlayerBalanceWithTableStacks")
            throw std::runtime_error("no balance");
        return reply->get<long long>("balance");
    }

    // The tickets by id, copied out of the reply so that they outlive it. The map is a snapshot: a
    // caller has to ask again to see a status that changed. Two items with the same id would fall
    // together, so a check of the size also checks that the ids differ.
    static std::map<std::uint32_t, Poker::CGrantTicketInfo> tickets(Client& lobby)
    {
        const Message reply = ask(lobby, "GrantTicketListRequest");
        std::map<std::uint32_t, Poker::CGrantTicketInfo> out;
        if (typeOf(reply) != "GrantTicketListResponse")
            throw std::runtime_error("no ticket list");
        const auto& items = reply->elements<Poker::CGrantTicketInfo>("items");
        for (std::size_t i = 0; i < items.count(); ++i)
            out[items.at(i).m_id] = items.at(i);
        return out;
    }

    static nettest::TempDir* s_dir;
    static Room* s_room;
};

nettest::TempDir* TournamentServices::s_dir = nullptr;
Room* TournamentServices::s_room = nullptr;

TEST_F(TournamentServices, DetailsPrizesAndLevels)
{
    auto lobby = loggedInClient(*s_room, s_room->lobbyPort(), true, kPlayer);
    const Message info = ask(*lobby, "GetLobbyTournamentInfo",
                             [](Poker::CMessage& m) { m.set<unsigned int>("tournamentId", 101); });
    ASSERT_EQ(typeOf(info), "LobbyTournamentInfo");
    EXPECT_EQ(info->get<Poker::CTournamentInfoEx>("info").m_id, 101u);
    // For an id that the room file does not have, the answer changes its type: a plain Result with
    // a code other than 0 and a text, instead of a LobbyTournamentInfo.
    const Message unknown = ask(*lobby, "GetLobbyTournamentInfo",
                                [](Poker::CMessage& m) { m.set<unsigned int>("tournamentId", 999); });
    ASSERT_EQ(typeOf(unknown), "Result");
    EXPECT_NE(unknown->get<int>("resultCode"), 0);
    EXPECT_FALSE(text(unknown).empty());

    // The sit-and-go pays its four buy-ins to the winner.
    const Message sng = ask(*lobby, "TournamentPrizeDistributionRequest",
                            [](Poker::CMessage& m) { m.set<unsigned int>("tournamentId", 201); });
    ASSERT_EQ(typeOf(sng), "TournamentPrizeDistributionResponse");
    const auto& rows = sng->elements<Poker::CTournamentPrizeDistribution>("distributionTable");
    ASSERT_EQ(rows.count(), 1u);
    EXPECT_EQ(rows.at(0).m_placeFrom, 0u) << "places count from 0, the winner";
    // Four players at 200 each make 800. The fees, 4 times 20, are not part of the prize.
    EXPECT_EQ(rows.at(0).m_mainPrizeAmount, 800);
    // A bare number, as every prize line carries it: the client adds the percent sign.
    EXPECT_EQ(std::string(rows.at(0).m_mainPrizePercent.c_str()), "100.0");
    const auto& future =
        sng->elements<Poker::CTournamentFuturePrizeDistribution>("futurePrizeDistributionTable");
    // The sit-and-go has one size, four players, so a single line starting at 4 covers it, and it
    // pays one place.
    ASSERT_EQ(future.count(), 1u);
    EXPECT_EQ(future.at(0).m_playersFrom, 4u);
    EXPECT_EQ(future.at(0).m_numPrizePlaces, 1u);

    // The scheduled one: rows for its paid places, future lines that pay more places as more come.
    const Message big = ask(*lobby, "TournamentPrizeDistributionRequest",
                            [](Poker::CMessage& m) { m.set<unsigned int>("tournamentId", 101); });
    ASSERT_EQ(typeOf(big), "TournamentPrizeDistributionResponse");
    const auto& bigRows = big->elements<Poker::CTournamentPrizeDistribution>("distributionTable");
    // At least one row must be there, since the loop below starts at the second row and would pass
    // without a comparison on an empty table. Equal neighbours are allowed, as several places may
    // share one amount.
    ASSERT_GE(bigRows.count(), 1u);
    for (std::size_t i = 1; i < bigRows.count(); ++i)
        EXPECT_LE(bigRows.at(i).m_mainPrizeAmount, bigRows.at(i - 1).m_mainPrizeAmount);
    const auto& lines =
        big->elements<Poker::CTournamentFuturePrizeDistribution>("futurePrizeDistributionTable");
    // Two lines are the least that give the loop a pair to compare. The ranges must join without
    // gap or overlap: if one line ends at 50 players, the next has to begin at 51.
    ASSERT_GE(lines.count(), 2u);
    for (std::size_t i = 1; i < lines.count(); ++i)
    {
        EXPECT_EQ(lines.at(i).m_playersFrom, lines.at(i - 1).m_playersTo + 1);
        EXPECT_GE(lines.at(i).m_numPrizePlaces, lines.at(i - 1).m_numPrizePlaces);
    }

    // The answer is awaited by its type here and not by the id of the request, so ask() is not
    // used.
    lobby->send("RulesConfigRequest");
    const Message rules = lobby->waitForType("RulesConfig");
    ASSERT_EQ(typeOf(rules), "RulesConfig") << text(rules);
    EXPECT_TRUE(rules->get<Poker::CPrizeConfig>("prizeConfig").hasPrizeTable("Default"));
    const auto levels = rules->get<Poker::CLevelsConfig>("levelsConfig").levelTable("LocalSitAndGo");
    // The size is checked first because the next two lines index the first two levels. The level
    // table is looked up by name, and its blinds have to grow.
    ASSERT_GE(levels.size(), 2u);
    EXPECT_EQ(levels[0].m_smallBlind, 10);
    EXPECT_LT(levels[0].m_smallBlind, levels[1].m_smallBlind);

    // Satellites of the scheduled tournament.
    const Message satellites = ask(*lobby, "GrantTicketTournamentSatteliteRequest",
                                   [](Poker::CMessage& m) { m.set<unsigned int>("tournamentId", 101); });
    ASSERT_EQ(typeOf(satellites), "GrantTicketTournamentSatteliteResponse");
    const auto& list = satellites->elements<Poker::CTournamentInfo>("tournaments");
    // Only 301 names 101 in its satellite attribute, so one row is the whole list.
    ASSERT_EQ(list.count(), 1u);
    EXPECT_EQ(list.at(0).m_id, 301u);
}

// A ticket's name in the language the connection announced: the room's German name where it has
// one, else the name as written; the lists for one tournament alike, and English again after a
// change back.
TEST_F(TournamentServices, TheTicketNamesComeInTheLanguageTheClientAnnounced)
{
    // What one announced language should produce. The names are compared as multisets, so the
    // order in which the room lists its tickets does not matter, while a name that is missing or
    // comes twice does.
    struct Case
    {
        const char* locale;
        std::multiset<std::string> all;
        std::multiset<std::string> forSitAndGo;
    };
    // German changes only the two tickets that carry a German name; "Spare ticket" and "Old
    // ticket" have none and stay as written. The order of the cases matters: "en" comes after "de"
    // to show that the German names do not stick to the connection.
    const Case cases[] = {
        {"",
         {"Sit and Go ticket", "Spare ticket", "Old ticket", "Sunday ticket"},
         {"Sit and Go ticket", "Spare ticket"}},
        {"de",
         {"Sit-and-Go-Ticket", "Spare ticket", "Old ticket", "Ticket für Sunday"},
         {"Sit-and-Go-Ticket", "Spare ticket"}},
        {"en",
         {"Sit and Go ticket", "Spare ticket", "Old ticket", "Sunday ticket"},
         {"Sit and Go ticket", "Spare ticket"}},
    };
    // One connection serves all the cases, so each announcement replaces the one before it. The
    // account is used by no other test, and its four tickets are still as the room gave them.
    auto lobby = loggedInClient(*s_room, s_room->lobbyPort(), true, kLinguist);
    std::set<std::uint32_t> firstIds;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.locale);
        // The language travels with the client version, and the message is simply sent again to
        // change it. Only the arrival of an answer matters here, not its type.
        const Message announced = ask(*lobby, "ClientVersion",
                                      [&c](Poker::CMessage& m)
                                      {
                                          m.set("clientVersion", "ZudUzivo");
                                          m.set<unsigned int>("protocolVersion", 135);
                                          m.set("locale", c.locale);
                                      });
        ASSERT_TRUE(announced);
        std::multiset<std::string> all;
        std::set<std::uint32_t> ids;
        for (const auto& [id, t] : tickets(*lobby))
        {
            all.insert(t.m_name.c_str());
            ids.insert(id);
        }
        EXPECT_EQ(all, c.all);
        // The same tickets, only named anew.
        if (firstIds.empty())
            firstIds = ids;
        // The first case stores its ids just above and so compares them with themselves. The later
        // cases are the real check: a new language must not hand out new tickets.
        EXPECT_EQ(ids, firstIds);
        const Message forOne = ask(*lobby, "GrantTicketListForTournamentRequest",
                                   [](Poker::CMessage& m) { m.set<unsigned int>("tournamentId", 201); });
        ASSERT_EQ(typeOf(forOne), "GrantTicketListForTournamentResponse");
        std::multiset<std::string> forSitAndGo;
        const auto& items = forOne->elements<Poker::CGrantTicketInfo>("items");
        for (std::size_t i = 0; i < items.count(); ++i)
            forSitAndGo.insert(items.at(i).m_name.c_str());
        EXPECT_EQ(forSitAndGo, c.forSitAndGo);
    }
}

// Follows the two tickets for 201 to their ends: the first pays an entry and becomes 'U', the
// second is turned into money and becomes 'C'. The second half then looks at the running
// sit-and-go from inside. The steps build on each other, and the test needs kPlayer's four tickets
// untouched when it starts.
TEST_F(TournamentServices, ATicketEntryUsesTheTicketUpAndAConversionCredits)
{
    auto lobby = loggedInClient(*s_room, s_room->lobbyPort(), true, kPlayer);
    // The game connection is opened before the entry, because the notice of the seat awaited
    // further down arrives on it.
    auto game = loggedInClient(*s_room, s_room->gamePort(), false, kPlayer);
    auto held = tickets(*lobby);
    ASSERT_EQ(held.size(), 4u);
    // 0 stands for not found, and the assertion after the loop catches it. The loop keeps the id
    // of the last expired ticket; the room file has one.
    std::uint32_t expired = 0;
    for (const auto& [id, t] : held)
        expired = t.m_status == 'E' ? id : expired;
    ASSERT_NE(expired, 0u);
    const Message forSng = ask(*lobby, "GrantTicketListForTournamentRequest",
                               [](Poker::CMessage& m) { m.set<unsigned int>("tournamentId", 201); });
    ASSERT_EQ(typeOf(forSng), "GrantTicketListForTournamentResponse");
    const auto& items = forSng->elements<Poker::CGrantTicketInfo>("items");
    // The two tickets for 101 are left out, so two of the four remain. Both are worth 220 and both
    // are convertible, so it makes no difference which of them the room lists first and which one
    // is used for the entry.
    ASSERT_EQ(items.count(), 2u);
    const std::vector<std::uint32_t> usable = {items.at(0).m_id, items.at(1).m_id};
    // The same relation asked the other way round: from the ticket to the tournaments it opens,
    // which is 201 alone.
    const Message where = ask(*lobby, "GetTournamentsListForGrantTicket",
                              [&](Poker::CMessage& m) { m.set<unsigned int>("grantTicketId", usable[0]); });
    ASSERT_EQ(typeOf(where), "TournamentsListForGrantTicket");
    ASSERT_EQ(where->elements<Poker::CTournamentInfo>("tournaments").count(), 1u);
    EXPECT_EQ(where->elements<Poker::CTournamentInfo>("tournaments").at(0).m_id, 201u);

    const long long before = balance(*lobby);
    // Enters through the lobby connection with a ticket instead of money. It returns the raw
    // reply, since some calls below expect a refusal.
    auto enter = [&](std::uint32_t tournament, std::uint32_t ticket)
    {
        return ask(*lobby, "RegisterInTournament",
                   [&](Poker::CMessage& m)
                   {
                       m.set<unsigned int>("tournamentId", tournament);
                       m.set<unsigned int>("grantTicketId", ticket);
                   });
    };
    // A ticket for another tournament, or not usable, is refused and costs nothing.
    const Message wrong = enter(301, expired);
    // This ticket is wrong on both counts: it has expired, and it belongs to 101 while the entry
    // asked for is 301. The test wants a refusal with a text but does not fix which reason the
    // room gives.
    ASSERT_EQ(typeOf(wrong), "Result");
    EXPECT_NE(wrong->get<int>("resultCode"), 0);
    EXPECT_FALSE(text(wrong).empty());
    const Message entered = enter(201, usable[0]);
    ASSERT_EQ(typeOf(entered), "Result");
    ASSERT_EQ(entered->get<int>("resultCode"), 0) << text(entered);
    // The ticket pays both the buy-in and the fee, so the purse keeps its amount although an entry
    // to 201 costs 220.
    EXPECT_EQ(balance(*lobby), before);
    // Asked for again, because the map read at the start still shows the old status.
    held = tickets(*lobby);
    EXPECT_EQ(held[usable[0]].m_status, 'U');
    // Used: no second entry with it, no conversion.
    const Message again = enter(201, usable[0]);
    EXPECT_NE(again->get<int>("resultCode"), 0);
    const Message convertUsed =
        ask(*lobby, "ConvertGrantTicketToMoney",
            [&](Poker::CMessage& m) { m.set<unsigned int>("grantTicketId", usable[0]); });
    EXPECT_NE(convertUsed->get<int>("resultCode"), 0);
    const Message convert = ask(*lobby, "ConvertGrantTicketToMoney",
                                [&](Poker::CMessage& m) { m.set<unsigned int>("grantTicketId", usable[1]); });
    ASSERT_EQ(typeOf(convert), "Result");
    EXPECT_EQ(convert->get<int>("resultCode"), 0) << text(convert);
    // The conversion pays the ticket's own amount, 220, into the purse.
    EXPECT_EQ(balance(*lobby), before + 220);
    EXPECT_EQ(tickets(*lobby)[usable[1]].m_status, 'C');
    const Message twice = ask(*lobby, "ConvertGrantTicketToMoney",
                              [&](Poker::CMessage& m) { m.set<unsigned int>("grantTicketId", usable[1]); });
    EXPECT_NE(twice->get<int>("resultCode"), 0);
    // A second conversion of the same ticket must not pay again: the balance is still 220 above
    // the start, not 440.
    EXPECT_EQ(balance(*lobby), before + 220);

    // The running entry: its status, subscription, confirmation, the player's tournaments and tables.
    const Message seated = game->waitForType("TournamentSeatedDown");
    // No other client enters 201 in this test, so the player's one entry is enough to get the
    // sit-and-go seated and running.
    ASSERT_TRUE(seated);
    const Poker::CTableInfo table = seated->get<Poker::CTableInfo>("info");
    const Message status = ask(*game, "PlayerInTournamentStatusRequest",
                               [](Poker::CMessage& m) { m.set<unsigned int>("tournamentId", 201); });
    ASSERT_EQ(typeOf(status), "PlayerInTournamentStatusNotification");
    // Tournament 201 is set up with rebuys, and it has only just begun.
    EXPECT_TRUE(status->get<bool>("isRebuyPeriodActive"));
    // Each request is made for the running tournament and for an id that does not exist. The
    // second half shows that the room looks at the id and does not simply answer 0. Unsubscribing
    // comes last, after the subscription it ends.
    for (const char* type : {"SubscribeTournament", "TournamentConfirm", "UnsubscribeTournament"})
    {
        const Message ok =
            ask(*game, type, [](Poker::CMessage& m) { m.set<unsigned int>("tournamentId", 201); });
        ASSERT_EQ(typeOf(ok), "Result") << type;
        EXPECT_EQ(ok->get<int>("resultCode"), 0) << type << ": " << text(ok);
        const Message bad =
            ask(*game, type, [](Poker::CMessage& m) { m.set<unsigned int>("tournamentId", 999); });
        EXPECT_NE(bad->get<int>("resultCode"), 0) << type;
    }
    // Sent without waiting for a direct reply: what the test needs is the table state that
    // follows, and the wait below picks that out.
    auto select = game->make("SelectTable");
    select->set<unsigned int>("tableId", table.m_tableId);
    game->send(select);
    const Message state = game->waitFor(
        [&](const Poker::CMessage& m)
        {
            if (m.type().name() != "GameState")
                return false;
            // The state must be for the player's own table and must carry a valid index for his
            // seat. The index is used on the seat list right after the wait, so a state without a
            // seat for him, whose index lies outside the list, has to be passed over.
            const auto& s = m.get<Poker::CClientGameState>("gameState");
            return s.m_tableId == table.m_tableId && s.m_clientIdx < s.m_seats.size();
        });
    ASSERT_TRUE(state);
    const auto& s = state->get<Poker::CClientGameState>("gameState");
    // The test does not know the player's id beforehand, so it takes it from his own seat. The
    // next two requests are made by that id.
    const std::uint32_t me = s.m_seats[s.m_clientIdx].m_playerId;
    const Message mine = ask(*lobby, "GetPlayerTournaments",
                             [me](Poker::CMessage& m) { m.set<unsigned int>("playerId", me); });
    ASSERT_EQ(typeOf(mine), "PlayerTournaments");
    const auto& ids = mine->elements<int>("tournaments");
    std::set<int> entries;
    for (std::size_t i = 0; i < ids.count(); ++i)
        entries.insert(ids.at(i));
    // The running sit-and-go and the room's starting entry.
    EXPECT_EQ(entries, (std::set<int>{101, 201}));
    const Message tables =
        ask(*game, "GetPlayerTables", [me](Poker::CMessage& m) { m.set<unsigned int>("playerId", me); });
    ASSERT_EQ(typeOf(tables), "PlayerTables");
    // Exactly one table, because no other test seats this account: the quick seat test uses it
    // too, but asks without sitting down.
    ASSERT_EQ(tables->elements<Poker::CTableInfo>("tables").count(), 1u);
    EXPECT_EQ(tables->elements<Poker::CTableInfo>("tables").at(0).m_tableId, table.m_tableId);
}

// Scheduled tournaments take entries by money or ticket and give them back; every account
// starts with the room's entry.
TEST_F(TournamentServices, ScheduledEntriesTakeMoneyOrATicketAndGiveItBack)
{
    // This account begins with the free entry to 101 and an unused Sunday ticket, and the test
    // needs both in that state.
    auto lobby = loggedInClient(*s_room, s_room->lobbyPort(), true, kScheduler);
    // Reads the flag the lobby info carries for the player who asks, so it has to go over his own
    // connection. It throws because a lambda that returns a value cannot use ASSERT.
    auto registered = [&](std::uint32_t id)
    {
        const Message info = ask(*lobby, "GetLobbyTournamentInfo",
                                 [id](Poker::CMessage& m) { m.set<unsigned int>("tournamentId", id); });
        if (typeOf(info) != "LobbyTournamentInfo")
            throw std::runtime_error("no tournament info");
        return info->get<Poker::CTournamentInfoEx>("info").m_playerRegistered;
    };
    // One helper for entering and leaving. The ticket is set only where the message type has such
    // a field. A ticket id of 0 means that no ticket is offered, and the entry is then paid from
    // the purse, as the 550 below shows.
    auto call = [&](const char* type, std::uint32_t id, std::uint32_t ticket)
    {
        return ask(*lobby, type,
                   [&](Poker::CMessage& m)
                   {
                       m.set<unsigned int>("tournamentId", id);
                       if (m.type().hasField("grantTicketId"))
                           m.set<unsigned int>("grantTicketId", ticket);
                   });
    };
    const long long before = balance(*lobby);
    EXPECT_TRUE(registered(101));
    EXPECT_FALSE(registered(102));
    // The starting entry was free: leaving it gives nothing.
    EXPECT_EQ(call("UnregisterInTournament", 101, 0)->get<int>("resultCode"), 0);
    EXPECT_FALSE(registered(101));
    EXPECT_EQ(balance(*lobby), before);
    // He has already left, so there is nothing more to leave, and the room refuses instead of
    // answering 0 again.
    EXPECT_NE(call("UnregisterInTournament", 101, 0)->get<int>("resultCode"), 0);

    const Message paid = call("RegisterInTournament", 102, 0);
    ASSERT_EQ(paid->get<int>("resultCode"), 0) << text(paid);
    EXPECT_TRUE(registered(102));
    // Buy-in 500 plus fee 50. Leaving before the start gives both back, as the balance after it
    // shows.
    EXPECT_EQ(balance(*lobby), before - 550);
    EXPECT_NE(call("RegisterInTournament", 102, 0)->get<int>("resultCode"), 0);
    EXPECT_EQ(call("UnregisterInTournament", 102, 0)->get<int>("resultCode"), 0);
    EXPECT_EQ(balance(*lobby), before);

    // Looks for status and name together, because the account holds another ticket for 101 that
    // has expired. 0 means that none was found.
    std::uint32_t sunday = 0;
    for (const auto& [id, t] : tickets(*lobby))
        sunday = t.m_status == 'A' && std::string(t.m_name.c_str()) == "Sunday ticket" ? id : sunday;
    ASSERT_NE(sunday, 0u);
    // A ticket for 101 does not open 102. The refusal must leave the ticket usable, as the next
    // entry is made with it. That entry is possible only because the starting entry to 101 was
    // given up above.
    EXPECT_NE(call("RegisterInTournament", 102, sunday)->get<int>("resultCode"), 0);
    const Message byTicket = call("RegisterInTournament", 101, sunday);
    ASSERT_EQ(byTicket->get<int>("resultCode"), 0) << text(byTicket);
    EXPECT_EQ(tickets(*lobby)[sunday].m_status, 'U');
    EXPECT_EQ(balance(*lobby), before);
    EXPECT_EQ(call("UnregisterInTournament", 101, 0)->get<int>("resultCode"), 0);
    // What is given back is what paid: the ticket turns from 'U' to 'A' again and the purse stays
    // as it was, instead of gaining the ticket's 1100.
    EXPECT_EQ(tickets(*lobby)[sunday].m_status, 'A');
    EXPECT_EQ(balance(*lobby), before);
    EXPECT_NE(call("RegisterInTournament", 999, 0)->get<int>("resultCode"), 0);
}

// An entry the player's own currency pays: changed at the room's rate when asked, refused without the
// change, at another rate or from a currency the room has no rate for.
TEST_F(TournamentServices, AnEntryInAnotherCurrencyIsChangedAtTheRoomsRateOnly)
{
    auto lobby = loggedInClient(*s_room, s_room->lobbyPort(), true, kEuroPlayer);
    const long long euros = balance(*lobby, 'f');
    // With no dollars at all, the entry cannot be paid directly, so an accepted one must have been
    // paid by the exchange.
    ASSERT_EQ(balance(*lobby), 0);
    // One attempt: the rate the client says it accepted, written as a whole number with its count
    // of decimals, and the refusal text expected for it.
    struct CCase
    {
        const char* what;
        bool convert;
        unsigned source;
        long long rate;
        unsigned precision;
        const char* refusal; // null: accepted
    };
    // 108696 with 5 decimals is 1.08696; with 4 it would be 10.8696, so rate and precision have to
    // match together. The accepted case stands last because it spends euros and leaves the player
    // entered in 102, which would disturb any case after it.
    const CCase cases[] = {
        {"no change", false, 0, 0, 0, "not enough money"},
        {"another rate", true, 2, 100000, 5, "the exchange rate has changed"},
        {"another precision", true, 2, 108696, 4, "the exchange rate has changed"},
        {"no rate from play chips", true, 3, 100000, 5, "no exchange rate for this currency"},
        {"the room's rate", true, 2, 108696, 5, nullptr},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Message reply = ask(*lobby, "RegisterInTournament",
                                  [&](Poker::CMessage& m)
                                  {
                                      m.set<unsigned int>("tournamentId", 102);
                                      m.set<bool>("useCurrencyConversion", c.convert);
                                      m.set<unsigned int>("srcCurrencyId", c.source);
                                      m.set<long long>("acceptedExchangeRate", c.rate);
                                      m.set<unsigned int>("acceptedPrecision", c.precision);
                                  });
        ASSERT_EQ(typeOf(reply), "Result");
        if (c.refusal != nullptr)
        {
            EXPECT_NE(reply->get<int>("resultCode"), 0);
            EXPECT_EQ(text(reply), c.refusal);
            // A refused exchange must not touch the euros, which also leaves the starting amount
            // valid for the next case.
            EXPECT_EQ(balance(*lobby, 'f'), euros);
        }
        else
        {
            EXPECT_EQ(reply->get<int>("resultCode"), 0) << text(reply);
            // $5.50 at 1.08696 dollars a euro, rounded up: 5.06 euros.
            EXPECT_EQ(balance(*lobby, 'f'), euros - 506);
            // Nothing of the exchange is left over in dollars. 505 euro cents would give only
            // about 549 cents, too few for 500 plus 50; 506 give 550, and the entry takes all of
            // it.
            EXPECT_EQ(balance(*lobby), 0);
        }
    }
}

// Buys two spins with one request and follows both to their end: the price, the history, the lobby
// list, the announced pools, the play and the payout. Both run at the same time, so their messages
// may be mixed, and every wait below has to accept them in either order.
TEST_F(TournamentServices, TwoSpinsAreBotFilledListTheirPoolsAndPayTheDrawnOne)
{
    auto lobby = loggedInClient(*s_room, s_room->lobbyPort(), true, kSpinner);
    auto game = loggedInClient(*s_room, s_room->gamePort(), false, kSpinner);
    const long long before = balance(*lobby);
    // No spin has a buy-in of 123. The refusal comes in the normal response type with success set
    // to false, not as a Result.
    const Message wrongBuyIn = ask(*lobby, "RegisterInSpinTournamentsRequest",
                                   [](Poker::CMessage& m)
                                   {
                                       m.set<int>("moneyType", 'R');
                                       m.set<long long>("buyInFrom", 123);
                                       m.set<long long>("buyInTo", 123);
                                       m.set<unsigned int>("numberOfTournaments", 1);
                                   });
    ASSERT_EQ(typeOf(wrongBuyIn), "RegisterInSpinTournamentsResponse");
    EXPECT_FALSE(wrongBuyIn->get<bool>("success"));
    EXPECT_FALSE(text(wrongBuyIn).empty());

    const Message registered = ask(*lobby, "RegisterInSpinTournamentsRequest",
                                   [](Poker::CMessage& m)
                                   {
                                       m.set<int>("moneyType", 'R');
                                       m.set<long long>("buyInFrom", 100);
                                       m.set<long long>("buyInTo", 100);
                                       m.set<unsigned int>("numberOfTournaments", 2);
                                   });
    ASSERT_EQ(typeOf(registered), "RegisterInSpinTournamentsResponse");
    ASSERT_TRUE(registered->get<bool>("success")) << text(registered);
    const auto& idList = registered->elements<unsigned int>("tournamentIdxs");
    ASSERT_EQ(idList.count(), 2u);
    // From the id of each spin to its pool, with -1 until the spin has started. A pool that was
    // not filled in would also fail at the end, where the payout is looked up by this number.
    std::map<std::uint32_t, long long> drawn;
    for (std::size_t i = 0; i < idList.count(); ++i)
        drawn[idList.at(i)] = -1;
    // Each spin costs 107, its buy-in of 100 and 7 on top, so two take 214.
    EXPECT_EQ(balance(*lobby), before - 2 * 107);
    // The buy-in, taken from the purse after the request looked at the player's limits, is in the
    // history.
    const Message history =
        ask(*lobby, "GetTransactions", [](Poker::CMessage& m) { m.append<int>("moneyTypes", 'R'); });
    ASSERT_EQ(typeOf(history), "Transactions");
    const auto& recs = history->elements<Poker::CTransHistoryRec>("recs");
    // One registration row a spin, the last ending at the purse.
    ASSERT_GE(recs.count(), 2u);
    // The newest rows are at the end, so the two registrations are the last two. The count checked
    // just above keeps the subtraction from wrapping below zero.
    EXPECT_EQ(recs.at(recs.count() - 2).m_amount, -107);
    EXPECT_EQ(recs.at(recs.count() - 1).m_amount, -107);
    EXPECT_EQ(recs.at(recs.count() - 1).m_ba, before - 2 * 107);
    // Both spins are in the lobby's tournament list.
    const Message list =
        ask(*lobby, "GetTournamentsList", [](Poker::CMessage& m) { m.set<int>("tournamentType", 0); });
    ASSERT_EQ(typeOf(list), "TournamentsList");
    // The list holds the other tournaments too, so the test looks for the two spins in it and does
    // not compare its size.
    std::set<std::uint32_t> listed;
    std::set<std::uint32_t> servers;
    for (std::size_t i = 0; i < list->elements<Poker::CTournamentInfo>("tournaments").count(); ++i)
    {
        const Poker::CTournamentInfo& t = list->elements<Poker::CTournamentInfo>("tournaments").at(i);
        listed.insert(t.m_id);
        servers.insert(t.m_gameServerId);
    }
    // Spins are played on the game server of every other tournament: a client connects to it.
    EXPECT_EQ(servers.size(), 1u);
    EXPECT_EQ(servers.count(0), 0u);
    for (const auto& [id, pool] : drawn)
        EXPECT_EQ(listed.count(id), 1u) << "spin " << id;

    // Each lists every pool the draw could give, then starts with the drawn one.
    const std::vector<long long> pools = {200, 300, 500, 1000, 2500, 100000};
    // Two messages for each of two spins make four. Which spin speaks first is left open.
    for (int k = 0; k < 4; ++k)
    {
        const Message m = lobby->waitFor(
            [](const Poker::CMessage& x) {
                return x.type().name() == "SpinTournamentExtendedInfo" ||
                       x.type().name() == "TournamentStarted";
            });
        ASSERT_TRUE(m);
        if (typeOf(m) == "SpinTournamentExtendedInfo")
        {
            // The id is checked before it is used, as indexing the map with an unknown id would
            // quietly add a third spin.
            ASSERT_EQ(drawn.count(m->get<unsigned int>("tournamentId")), 1u);
            const auto& list = m->elements<long long>("allPossiblePrizePools");
            std::vector<long long> got;
            for (std::size_t i = 0; i < list.count(); ++i)
                got.push_back(list.at(i));
            EXPECT_EQ(got, pools);
        }
        else
        {
            const auto info = m->get<Poker::CTournamentInfoEx>("info");
            ASSERT_EQ(drawn.count(info.m_id), 1u);
            EXPECT_EQ(servers.count(info.m_gameServerId), 1u) << info.m_gameServerId;
            EXPECT_EQ(info.m_prizeDistribution, 'P');
            EXPECT_EQ(info.m_maxPl, 3u);
            ASSERT_GE(info.m_spinSelectedPrizeItemIndex, 0);
            // The index and the amount have to tell the same story: index 2, for example, must
            // come with a pool of 500. The check for a negative index comes first, since the cast
            // would turn -1 into a huge position.
            EXPECT_EQ(info.m_spinTotalPrizeAmount,
                      pools[static_cast<std::size_t>(info.m_spinSelectedPrizeItemIndex)]);
            drawn[info.m_id] = info.m_spinTotalPrizeAmount;
        }
    }
    // Both are seated at three-seat tables with two bots; the player folds or checks to the end.
    std::map<std::uint32_t, std::uint32_t> tableOf;
    // Counts different tables, so a second notice for the same table does not end the loop. Each
    // table is selected at once so that its states reach this connection.
    while (tableOf.size() < 2)
    {
        const Message seated = game->waitForType("TournamentSeatedDown");
        ASSERT_TRUE(seated);
        const auto table = seated->get<Poker::CTableInfo>("info");
        EXPECT_EQ(table.m_seats, 3u);
        tableOf[table.m_tableId] = seated->get<unsigned int>("tournamentId");
        auto select = game->make("SelectTable");
        select->set<unsigned int>("tableId", table.m_tableId);
        game->send(select);
    }
    std::size_t finished = 0;
    while (finished < 2)
    {
        // Takes whatever comes next from either table. A null message means that nothing more
        // arrived, and the assertion ends the test there instead of looping forever.
        const Message m = game->waitFor([](const Poker::CMessage&) { return true; });
        ASSERT_TRUE(m) << "the spins stalled";
        // State 'D' marks a tournament as over. One such notice is expected from each spin.
        if (typeOf(m) == "TournamentStateChanged" && m->get<int>("state") == 'D')
            ++finished;
        if (typeOf(m) != "GameState")
            continue;
        const auto& s = m->get<Poker::CClientGameState>("gameState");
        // Acts only when the turn is his, his index points to a real seat and there is something
        // to choose. The states of both tables pass through here, and the answer below goes to the
        // table its state names.
        if (s.m_activeIdx != s.m_clientIdx || s.m_clientIdx >= s.m_seats.size() ||
            s.m_availableActions.empty())
            continue;
        auto play = game->make("PlayEx");
        play->set<unsigned int>("tableId", s.m_tableId);
        // Takes action 2 when it is on offer and otherwise 1, with no funds, so he adds no chips
        // by choice and both games run down to a winner.
        play->set<int>("action", s.m_availableActions.count(2) ? 2 : 1);
        play->set<long long>("funds", 0);
        game->send(play);
    }
    // The winner of each got the drawn pool.
    for (const auto& [id, pool] : drawn)
        EXPECT_TRUE(s_room->waitForConversation(std::to_string(id) + ": finished")) << id;
    // The log is read only after both spins have been reported finished, so the payout lines are
    // already in it.
    const std::string log = s_room->conversation();
    for (const auto& [id, pool] : drawn)
    {
        const std::string winner = std::to_string(id) + ": ";
        bool paid = false;
        // Goes through every place where the spin's id and a colon occur and cuts the piece up to
        // the next quotation mark. One of these pieces must name first place with the drawn pool,
        // such as "place 1 prize 300" for a pool of 300. If no quotation mark follows, substr
        // stops at the end of the log.
        for (auto at = log.find(winner); at != std::string::npos; at = log.find(winner, at + 1))
        {
            const std::string line = log.substr(at, log.find('"', at) - at);
            paid = paid || line.find("place 1 prize " + std::to_string(pool)) != std::string::npos;
        }
        EXPECT_TRUE(paid) << "spin " << id << " pool " << pool;
    }
}

// A spin player who sits out from the start is dealt every hand while he has chips: he posts his
// blinds, his turns are taken for him without his clock running out, and the game goes on to its
// finish with the seats that have chips, though he never comes back.
TEST_F(TournamentServices, ASpinGoesOnWhileItsPlayerSitsOutAndHisSeatPostsItsBlinds)
{
    auto lobby = loggedInClient(*s_room, s_room->lobbyPort(), true, kAwaySpinner);
    auto game = loggedInClient(*s_room, s_room->gamePort(), false, kAwaySpinner);
    const Message registered = ask(*lobby, "RegisterInSpinTournamentsRequest",
                                   [](Poker::CMessage& m)
                                   {
                                       m.set<int>("moneyType", 'R');
                                       m.set<long long>("buyInFrom", 100);
                                       m.set<long long>("buyInTo", 100);
                                       m.set<unsigned int>("numberOfTournaments", 1);
                                   });
    ASSERT_EQ(typeOf(registered), "RegisterInSpinTournamentsResponse");
    ASSERT_TRUE(registered->get<bool>("success")) << text(registered);
    ASSERT_EQ(registered->elements<unsigned int>("tournamentIdxs").count(), 1u);
    const std::uint32_t tournament = registered->elements<unsigned int>("tournamentIdxs").at(0);

    // Waits for the seat in this very tournament, so a notice for another one cannot supply the
    // table id.
    const Message seated = game->waitFor(
        [tournament](const Poker::CMessage& m) {
            return m.type().name() == "TournamentSeatedDown" &&
                   m.get<unsigned int>("tournamentId") == tournament;
        });
    ASSERT_TRUE(seated);
    const std::uint32_t table = seated->get<Poker::CTableInfo>("info").m_tableId;
    auto select = game->make("SelectTable");
    select->set<unsigned int>("tableId", table);
    game->send(select);
    auto away = game->make("GoToAway");
    away->set<unsigned int>("tableId", table);
    // The id is kept instead of waiting here: the answer is picked out in the loop below, among
    // the table states that arrive in the meantime.
    const std::uint32_t awayId = game->send(away);

    bool awayAnswered = false;
    // 0 means that no hand has yet been seen with the player sitting out.
    std::uint32_t firstAwayHand = 0;
    std::set<std::uint32_t> handsDealtIn;
    int blindsPosted = 0;
    int movesTaken = 0;
    bool finished = false;
    while (!finished)
    {
        const Message m = game->waitFor([](const Poker::CMessage&) { return true; });
        ASSERT_TRUE(m) << "the spin stalled after " << handsDealtIn.size() << " hands of the away seat";
        // The loop handles three kinds of messages: the answer to going away, the end of this
        // tournament, and the states of the table, from which everything is counted.
        if (typeOf(m) == "Result" && m->get<unsigned int>("srcMsgId") == awayId)
        {
            ASSERT_EQ(m->get<int>("resultCode"), 0) << text(m);
            awayAnswered = true;
        }
        if (typeOf(m) == "TournamentStateChanged" && m->get<unsigned int>("tournamentId") == tournament &&
            m->get<int>("state") == 'D')
            finished = true;
        if (typeOf(m) != "GameState")
            continue;
        const auto& s = m->get<Poker::CClientGameState>("gameState");
        if (s.m_tableId != table || s.m_clientIdx >= s.m_seats.size())
            continue;
        const Poker::CClientSeat& own = s.m_seats[s.m_clientIdx];
        const bool sittingOut = (own.m_stateFlags & Poker::CBaseSeat::kSittingOut) != 0;
        // Three conditions before a state counts: the room has confirmed that he is away, his seat
        // shows it, and the table is in state 1. States from before that say nothing about how an
        // away seat is treated.
        if (!awayAnswered || !sittingOut || s.m_tableState != 1)
            continue;
        if (firstAwayHand == 0)
        {
            // The hand running as he went away may have dealt him in or not: count from the next.
            firstAwayHand = s.m_gameId;
            continue;
        }
        // One hand sends many states, so all of them are passed over. If he is first seen away in
        // hand 12, counting starts with hand 13.
        if (s.m_gameId == firstAwayHand)
            continue;
        // A hand dealt while he sits out with chips deals him in.
        if (own.m_cash + own.m_bet + own.m_ante > 0 || (own.m_stateFlags & Poker::CBaseSeat::kDealt) != 0)
            ASSERT_NE(own.m_stateFlags & Poker::CBaseSeat::kDealt, 0u)
                << "hand " << s.m_gameId << " was dealt without the seat that sits out";
        // A set of hand ids, so a hand counts once however many states it sends.
        if ((own.m_stateFlags & Poker::CBaseSeat::kDealt) != 0)
            handsDealtIn.insert(s.m_gameId);
        for (std::size_t i = 0; i < m->elements<Poker::CAnimationEvent>("events").count(); ++i)
        {
            const Poker::CAnimationEvent& e = m->elements<Poker::CAnimationEvent>("events").at(i);
            // Only actions of his own seat count; the bots' actions travel in the same list of
            // events.
            if (e.m_type != Poker::atPlayerAction || e.m_seatIdx != s.m_clientIdx)
                continue;
            // Actions 6 and 7 count as blinds, 1 and 2 as ordinary moves. The client sends no play
            // in this test, so any such move on his seat was made by the room.
            if (e.m_action == 6 || e.m_action == 7)
                ++blindsPosted;
            else if (e.m_action == 1 || e.m_action == 2)
                ++movesTaken;
        }
    }
    // Lower limits only, because the number of hands depends on the cards. Two hands show that he
    // is dealt in again and again, not just once.
    EXPECT_GE(handsDealtIn.size(), 2u);
    EXPECT_GE(blindsPosted, 1);
    EXPECT_GE(movesTaken, 1);
    EXPECT_TRUE(s_room->waitForConversation(std::to_string(tournament) + ": finished"));
}

TEST_F(TournamentServices, PlayNowOffersASeatAtAMatchingTable)
{
    // The quick seat is asked for on the app port, and this connection is used for all the
    // requests of the test. None of them asks to sit down, so the table and the account stay as
    // they are.
    auto app = loggedInClient(*s_room, s_room->appPort(), false, kPlayer);
    const Message reply = ask(*app, "ClientPlayNowRequest",
                              [](Poker::CMessage& m)
                              {
                                  m.set<int>("gameType", 'H');
                                  m.set<int>("moneyType", 'R');
                                  m.set<long long>("cashAmount", 0);
                                  m.set<bool>("withSitdown", false);
                              });
    ASSERT_EQ(typeOf(reply), "ClientPlayNowResponse");
    ASSERT_TRUE(reply->get<bool>("success")) << text(reply);
    const auto& tables = reply->elements<Poker::CTableInfo>("tables");
    // The room has one hold'em table, so the answer can only be table 1.
    ASSERT_EQ(tables.count(), 1u);
    EXPECT_EQ(tables.at(0).m_tableId, 1u);
    const auto& seats = reply->elements<Poker::CTableSeat>("tableSeats");
    ASSERT_EQ(seats.count(), 1u);
    EXPECT_GE(seats.at(0).m_seatIdx, 3u); // the bots hold seats 0 to 2
    EXPECT_LT(seats.at(0).m_seatIdx, 6u);
    // The request names 0 as its cash, and the offer comes back as 400, which is 40 big blinds of
    // 10.
    EXPECT_EQ(seats.at(0).m_buyInAmount, 400);
    // There is an Omaha tournament in the room but no Omaha table, so nothing fits. The answer
    // keeps its type and says so with success false and a text.
    const Message none = ask(*app, "ClientPlayNowRequest",
                             [](Poker::CMessage& m)
                             {
                                 m.set<int>("gameType", 'O');
                                 m.set<int>("moneyType", 'R');
                             });
    ASSERT_EQ(typeOf(none), "ClientPlayNowResponse");
    EXPECT_FALSE(none->get<bool>("success"));
    EXPECT_FALSE(text(none).empty());

    // Any money and game type: the strategy's lists choose, its big blinds give the buy-in.
    const auto byStrategy = [&](const char* strategy)
    {
        return ask(*app, "ClientPlayNowRequest",
                   [strategy](Poker::CMessage& m)
                   {
                       m.set<int>("gameType", 0);
                       m.set<int>("moneyType", '_');
                       m.set("strategy", lum::base::CStringUtf8(strategy));
                       m.set<bool>("withSitdown", false);
                   });
    };
    // The lists in a strategy are decimal character codes: 82 is 'R', 72 is 'H'. Table 1 matches
    // both.
    const Message strategic = byStrategy("PossibleMoneyTypes=82;FixedBuyIns=0;MinBuyIns=0;MaxBuyIns=0;"
                                         "PlayerCash=0;PotTypes=NL;TableAllowedSeats=-1;BuyInBBMultiplier=60;"
                                         "GameTypes=0,72;NumberOfTables=1;SortBy=seated4-bankroll;");
    ASSERT_TRUE(strategic->get<bool>("success")) << text(strategic);
    ASSERT_EQ(strategic->elements<Poker::CTableSeat>("tableSeats").count(), 1u);
    EXPECT_EQ(strategic->elements<Poker::CTableSeat>("tableSeats").at(0).m_tableId, 1u);
    // The multiplier of 60 times the big blind of 10 gives 600, where the plain request above was
    // offered 400.
    EXPECT_EQ(strategic->elements<Poker::CTableSeat>("tableSeats").at(0).m_buyInAmount, 600);
    // Each line breaks one condition. 80 is 'P' and 79 is 'O', for which the room has no cash
    // tables, and both of its tables have six seats, not nine. The last two show that a money type
    // which cannot be read, or is not given, leads to a refusal and not to a free choice.
    const struct
    {
        const char* strategy;
        const char* why;
    } refused[] = {{"PossibleMoneyTypes=80;GameTypes=0,72;", "no play-money table"},
                   {"PossibleMoneyTypes=82;GameTypes=0,79;", "no Omaha table"},
                   {"PossibleMoneyTypes=82;BaseStakes=50;GameTypes=0,72;", "no table at that stake"},
                   {"PossibleMoneyTypes=82;TableAllowedSeats=9;", "no nine-seat table"},
                   {"PossibleMoneyTypes=x;GameTypes=0,72;", "an unreadable money type"},
                   {"GameTypes=0,72;", "no money type"}};
    for (const auto& r : refused)
        EXPECT_FALSE(byStrategy(r.strategy)->get<bool>("success")) << r.why;
}

// With "withSitdown" the room seats the player itself and takes the buy-in from the purse; asked
// again, it sends him to the seat he holds and takes nothing more.
TEST_F(TournamentServices, PlayNowWithSitDownSeatsThePlayer)
{
    auto lobby = loggedInClient(*s_room, s_room->lobbyPort(), true, kSitter);
    auto app = loggedInClient(*s_room, s_room->appPort(), false, kSitter);
    const long long before = balance(*lobby);
    // Draw is played only at table 2, so the table is known beforehand, and table 1 stays free of
    // people for the test above.
    auto playNow = [&]
    {
        return ask(*app, "ClientPlayNowRequest",
                   [](Poker::CMessage& m)
                   {
                       m.set<int>("gameType", 'D');
                       m.set<int>("moneyType", 'R');
                       m.set<long long>("cashAmount", 0);
                       m.set<bool>("withSitdown", true);
                   });
    };
    const Message reply = playNow();
    ASSERT_EQ(typeOf(reply), "ClientPlayNowResponse");
    ASSERT_TRUE(reply->get<bool>("success")) << text(reply);
    const auto& seats = reply->elements<Poker::CTableSeat>("tableSeats");
    ASSERT_EQ(seats.count(), 1u);
    EXPECT_EQ(seats.at(0).m_tableId, 2u);
    const long long buyIn = seats.at(0).m_buyInAmount;
    EXPECT_EQ(buyIn, 400); // the table's smallest buy-in
    // The balance field counts the purse without the chips on the table, so it falls by the full
    // 400 although the player still owns them.
    EXPECT_EQ(balance(*lobby), before - buyIn);

    auto game = loggedInClient(*s_room, s_room->gamePort(), false, kSitter);
    const Message goTo =
        ask(*game, "SelectTable", [](Poker::CMessage& m) { m.set<unsigned int>("tableId", 2); });
    // For a player who already holds a seat, selecting the table is answered by sending him to it.
    // The index must be the one the quick seat reported.
    ASSERT_EQ(typeOf(goTo), "GoToTable");
    EXPECT_EQ(goTo->get<int>("seatIdx"), static_cast<int>(seats.at(0).m_seatIdx));

    const Message again = playNow();
    ASSERT_EQ(typeOf(again), "ClientPlayNowResponse");
    ASSERT_TRUE(again->get<bool>("success")) << text(again);
    ASSERT_EQ(again->elements<Poker::CTableSeat>("tableSeats").count(), 1u);
    EXPECT_EQ(again->elements<Poker::CTableSeat>("tableSeats").at(0).m_seatIdx, seats.at(0).m_seatIdx);
    // Still one buy-in of 400 below the start and not two: the second request found his seat and
    // did not buy in again.
    EXPECT_EQ(balance(*lobby), before - buyIn);
}

// The tickets, the entries they paid and a sit-and-go's registration that has not started are the
// player's after the room goes down and starts again: nothing is given twice, nothing is lost.
TEST(TournamentMoneyKept, TicketsAndEntriesOutliveTheRoomsRestart)
{
    // This test kills its room, so it cannot use the shared one. The directory is declared before
    // the room and so is destroyed after it.
    nettest::TempDir dir;
    const std::string file = dir.file("room.xml");
    // With no bots and six seats, two entries are not enough to start 202. It must still be
    // waiting when the room goes down, since the test is about registrations and later leaves it
    // again.
    std::ofstream(file) << R"(<room>
  <tournament id="202" name="Six" type="G" game="H" pot="U" money="R" buyin="500" fee="50"
              maxPlayers="6" tableSize="6" bots="0"/>
  <tournament id="102" name="Midweek" type="S" game="O" pot="P" money="R" buyin="500" fee="50"
              start="2027-01-12 20:00:00" maxPlayers="500" tableSize="6"/>
  <ticket tournament="202" name="Six ticket" amount="550" status="A"/>
  <ticket tournament="202" name="Spare ticket" amount="550" status="A"/>
  <ticket tournament="102" name="Midweek ticket" amount="550" status="A"/>
</room>
)";
    const AccountSpec player{"player", "pa55word", "", ""};
    const AccountSpec other{"other", "0ther", "", ""};
    Room room({"--room", file, "--bot-delay-ms", "0"}, {player, other});
    // Fills in a field only where the message type has it, so one helper serves lists, entries,
    // leaving and balances. A ticket of 0 means that the entry is paid with money.
    auto ask = [](Client& c, const char* type, std::uint32_t tournament, std::uint32_t ticket)
    {
        auto m = c.make(type);
        if (m->type().hasField("tournamentId"))
            m->set<unsigned int>("tournamentId", tournament);
        if (m->type().hasField("grantTicketId"))
            m->set<unsigned int>("grantTicketId", ticket);
        if (m->type().hasField("moneyType"))
            m->set<int>("moneyType", 'R');
        return c.waitForReply(c.send(m));
    };
    // Keyed by name and not by id, because the names in this room are all different and the ids
    // themselves are to be compared across the restart.
    auto tickets = [&](Client& c)
    {
        std::map<std::string, Poker::CGrantTicketInfo> out;
        const Message reply = ask(c, "GrantTicketListRequest", 0, 0);
        const auto& items = reply->elements<Poker::CGrantTicketInfo>("items");
        for (std::size_t i = 0; i < items.count(); ++i)
            out[items.at(i).m_name.c_str()] = items.at(i);
        return out;
    };
    auto registered = [&](Client& c, std::uint32_t id)
    {
        const Message info = ask(c, "GetLobbyTournamentInfo", id, 0);
        return info->get<Poker::CTournamentInfoEx>("info").m_playerRegistered;
    };
    auto balance = [&](Client& c)
    { return ask(c, "GetPlayerBalanceWithTableStacks", 0, 0)->get<long long>("balance"); };

    // The values from before the restart are kept outside the block. The clients live inside it,
    // so they are gone before the room is killed.
    long long before = 0;
    long long otherBefore = 0;
    std::map<std::string, Poker::CGrantTicketInfo> held;
    {
        auto lobby = loggedInClient(room, room.lobbyPort(), true, player);
        auto second = loggedInClient(room, room.lobbyPort(), true, other);
        before = balance(*lobby);
        otherBefore = balance(*second);
        held = tickets(*lobby);
        ASSERT_EQ(held.size(), 3u);
        // Three entries, paid in two ways: the first player uses a ticket for each of his two, the
        // second pays 550 for his. After the restart both kinds must still be known.
        ASSERT_EQ(ask(*lobby, "RegisterInTournament", 202, held["Six ticket"].m_id)->get<int>("resultCode"),
                  0);
        ASSERT_EQ(
            ask(*lobby, "RegisterInTournament", 102, held["Midweek ticket"].m_id)->get<int>("resultCode"), 0);
        ASSERT_EQ(ask(*second, "RegisterInTournament", 202, 0)->get<int>("resultCode"), 0);
        // The entries were committed before the room confirmed them: nothing to wait for.
        EXPECT_EQ(balance(*second), otherBefore - 550);
    }
    room.killAndRestart();
    auto lobby = loggedInClient(room, room.lobbyPort(), true, player);
    auto second = loggedInClient(room, room.lobbyPort(), true, other);
    const auto after = tickets(*lobby);
    // A room that gave out its tickets again at each start would show six here. The ids are
    // compared too, as a new ticket of the same name would be a different one.
    ASSERT_EQ(after.size(), 3u) << "the room's tickets are not given a second time";
    for (const auto& [name, t] : held)
        EXPECT_EQ(after.at(name).m_id, t.m_id) << name;
    EXPECT_EQ(after.at("Six ticket").m_status, 'U');
    EXPECT_EQ(after.at("Midweek ticket").m_status, 'U');
    EXPECT_EQ(after.at("Spare ticket").m_status, 'A');
    EXPECT_TRUE(registered(*lobby, 202));
    EXPECT_TRUE(registered(*lobby, 102));
    EXPECT_TRUE(registered(*second, 202));
    EXPECT_EQ(balance(*second), otherBefore - 550);
    // Leaving gives back what paid: the tickets and the money.
    EXPECT_EQ(ask(*lobby, "UnregisterInTournament", 202, 0)->get<int>("resultCode"), 0);
    EXPECT_EQ(ask(*lobby, "UnregisterInTournament", 102, 0)->get<int>("resultCode"), 0);
    EXPECT_EQ(ask(*second, "UnregisterInTournament", 202, 0)->get<int>("resultCode"), 0);
    EXPECT_EQ(tickets(*lobby).at("Six ticket").m_status, 'A');
    EXPECT_EQ(tickets(*lobby).at("Midweek ticket").m_status, 'A');
    // Tickets paid for both of his entries, so his purse must show no change from beginning to
    // end, even after leaving both.
    EXPECT_EQ(balance(*lobby), before);
    EXPECT_EQ(balance(*second), otherBefore);
}

// The limits the room confirmed hold: a seat at stakes above the cash table limit is refused with
// result 1 and the room's text, as are entries above the buy-in limits; a self-restriction bars
// seats and entries; a table, a sit-and-go and a tournament within the limits take the player.
TEST(RoomLimits, ConfirmedLimitsRefuseSeatsAndEntriesAboveThem)
{
    // A room of its own, because the limits stay on the account. With no bots, the small
    // sit-and-go keeps waiting for players, so its entry can be given up again near the end.
    nettest::TempDir dir;
    const std::string file = dir.file("room.xml");
    std::ofstream(file) << R"(<room>
  <table id="1" name="Micro" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="1"/>
  <table id="2" name="High" game="H" pot="U" money="R" sb="100" bb="200" seats="6" players="1"/>
  <tournament id="201" name="Small" type="G" game="H" pot="U" money="R" buyin="200" fee="20"
              maxPlayers="6" tableSize="6" bots="0"/>
  <tournament id="202" name="Big" type="G" game="H" pot="U" money="R" buyin="1000" fee="100"
              maxPlayers="6" tableSize="6" bots="0"/>
  <tournament id="102" name="Midweek" type="S" game="O" pot="P" money="R" buyin="500" fee="50"
              start="2027-01-12 20:00:00" maxPlayers="500" tableSize="6"/>
</room>
)";
    const AccountSpec player{"player", "pa55word", "", ""};
    Room room({"--room", file, "--bot-delay-ms", "0", "--move-seconds", "600"}, {player});
    auto lobby = loggedInClient(room, room.lobbyPort(), true, player);
    auto game = loggedInClient(room, room.gamePort(), false, player);
    auto ask = [](Client& c, const Message& m) { return c.waitForReply(c.send(m)); };
    // Sets one limit and returns the result code. The meaning of the value depends on the
    // operation: in the calls below it is a small blind in cents, a buy-in in cents, or the hours
    // of a restriction.
    auto limit = [&](int operation, bool active, long long value)
    {
        auto m = lobby->make("ClientChangePlayerLimits");
        m->set<int>("operation", operation);
        m->set<bool>("active", active);
        m->set<long long>("value", value);
        m->set<int>("moneyType", 'R');
        return ask(*lobby, m)->get<int>("resultCode");
    };
    // Selects the table and waits for that answer before it asks for a seat. It returns the reply
    // to the sitting down, which may be a refusal.
    auto sit = [&](std::uint32_t tableId, long long cash)
    {
        auto select = game->make("SelectTable");
        select->set<unsigned int>("tableId", tableId);
        ask(*game, select);
        auto m = game->make("SitDown");
        m->set<unsigned int>("tableId", tableId);
        m->set<int>("seatIdx", -1);
        m->set<long long>("cash", cash);
        return ask(*game, m);
    };
    auto enter = [&](std::uint32_t tournamentId)
    {
        auto m = lobby->make("RegisterInTournament");
        m->set<unsigned int>("tournamentId", tournamentId);
        return ask(*lobby, m);
    };
    auto textOf = [](const Message& m)
    { return std::string(m->get<lum::base::CStringUtf8>("text").c_str()); };

    // The limits are inclusive: table 1 has a small blind of exactly 5 and is accepted further
    // down, while table 2 with 100 is refused. In the same way the buy-in of 200 passes the limit
    // of 500 and the one of 1000 does not.
    ASSERT_EQ(limit(3, true, 5), 0) << "the cash table limit: small blind $0.05";
    ASSERT_EQ(limit(5, true, 500), 0) << "the sit-and-go buy-in limit: $5.00";
    // An active limit of 0 does not mean unlimited; it bars every scheduled tournament, as the
    // refused entry to 102 shows.
    ASSERT_EQ(limit(4, true, 0), 0) << "no scheduled tournaments";
    const Message high = sit(2, 10000);
    ASSERT_TRUE(high);
    // Exactly 1 and not just any code but 0. Each refusal text is also checked for its own limit,
    // so a refusal for some other reason would not pass.
    EXPECT_EQ(high->get<int>("resultCode"), 1);
    EXPECT_NE(textOf(high).find("small blind of $0.05"), std::string::npos) << textOf(high);
    const Message big = enter(202);
    EXPECT_EQ(big->get<int>("resultCode"), 1);
    EXPECT_NE(textOf(big).find("$5.00"), std::string::npos) << textOf(big);
    const Message midweek = enter(102);
    EXPECT_EQ(midweek->get<int>("resultCode"), 1);
    EXPECT_NE(textOf(midweek).find("bar tournament registrations"), std::string::npos) << textOf(midweek);
    const Message micro = sit(1, 1000);
    EXPECT_EQ(micro->get<int>("resultCode"), 0) << textOf(micro);
    const Message small = enter(201);
    EXPECT_EQ(small->get<int>("resultCode"), 0) << textOf(small);

    // A day's self-restriction bars every seat and entry, within the limits too.
    ASSERT_EQ(limit(1, true, 24), 0);
    // He leaves first, so that the refusal of the next entry cannot come from being entered
    // already. It also shows that the restriction still lets him withdraw.
    auto unregister = lobby->make("UnregisterInTournament");
    unregister->set<unsigned int>("tournamentId", 201);
    ASSERT_EQ(ask(*lobby, unregister)->get<int>("resultCode"), 0);
    const Message barred = enter(201);
    EXPECT_EQ(barred->get<int>("resultCode"), 1);
    EXPECT_NE(textOf(barred).find("restricted your play"), std::string::npos) << textOf(barred);
}

} // namespace tournamentservices

// Chips on a cash seat are the player's money too: a room killed while he sits has kept them, and
// gives them back when it starts again. The room also has tables no person ever sat at.
TEST(CashSeatMoneyKept, ChipsOnACashSeatOutliveTheRoomKilledWhileHeSits)
{
    nettest::TempDir dir;
    const std::string file = dir.file("room.xml");
    // Table 2 has no bots, so nobody plays against him and the 500 chips he brings are still 500
    // when the room is killed. The other tables give the restart seats held by bots alone.
    std::ofstream(file) << R"(<room>
  <table id="1" name="Busy" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="4"/>
  <table id="2" name="Lone" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="0"/>
  <table id="3" name="Other" game="O" pot="P" money="R" sb="5" bb="10" seats="6" players="5"/>
</room>
)";
    const AccountSpec player{"player", "pa55word", "", ""};
    Room room({"--room", file, "--bot-delay-ms", "0", "--move-seconds", "600"}, {player});
    // Gives -1 when there is no usable reply. No check below accepts that value, so the test fails
    // there and does not crash.
    auto balance = [](Client& lobby)
    {
        auto ask = lobby.make("GetPlayerBalanceWithTableStacks");
        ask->set<int>("moneyType", 'R');
        const Message reply = lobby.waitForReply(lobby.send(ask));
        return reply && reply->type().hasField("balance") ? reply->get<long long>("balance") : -1;
    };
    long long before = 0;
    {
        auto lobby = loggedInClient(room, room.lobbyPort(), true, player);
        auto game = loggedInClient(room, room.gamePort(), false, player);
        before = balance(*lobby);
        // The purse must hold more than the 500 he is about to take to the table.
        ASSERT_GT(before, 500);
        auto select = game->make("SelectTable");
        select->set<unsigned int>("tableId", 2);
        game->send(select);
        auto sit = game->make("SitDown");
        sit->set<unsigned int>("tableId", 2);
        sit->set<int>("seatIdx", 0);
        sit->set<long long>("cash", 500);
        const Message seated = game->waitForReply(game->send(sit));
        ASSERT_TRUE(seated);
        ASSERT_EQ(seated->get<int>("resultCode"), 0) << seated->get<lum::base::CStringUtf8>("text").c_str();
        // The buy-in and the chips on the seat were committed before the room confirmed the seat.
        EXPECT_EQ(balance(*lobby), before - 500);
    }
    room.killAndRestart();
    auto lobby = loggedInClient(room, room.lobbyPort(), true, player);
    // The balance leaves out chips on a table, so it equals the first value only if the 500 really
    // went back to the purse and are not still on a seat.
    EXPECT_EQ(balance(*lobby), before) << "the chips on the seat were lost with the room";
}
