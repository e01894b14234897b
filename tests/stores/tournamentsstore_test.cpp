/*
 * Feeds list records, full records, player lists, registrations, entry states, table ids and rebuy
 * waits into a CTournamentsStore and reads back through its getters what was kept. The recurring
 * theme is how a brief list record meets a stored full one: what it may overwrite, what survives,
 * and whether the tournament is hidden or erased. Every test gets a new fixture, so no state
 * passes between tests, but inside a test the order of calls is the scenario. Notifications land
 * in a capturing queue that two of the tests inspect, and time comes from a clock the tests
 * advance by hand.
 */
#include "cdm/stores/ctournamentsstore.h"

#include "capturingqueue.h"
#include "fakeclock.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using Poker::CPlayerInTournamentInfo;
using Poker::CTournamentInfo;
using Poker::CTournamentInfoEx;
using Poker::cdm::CNotification;
using Poker::cdm::CTournamentsStore;
using Poker::cdm::test::CCapturingQueue;
using Poker::cdm::test::CFakeClock;

// Flags, club, ticket name and colour mark are left at their defaults; a test that needs one sets
// it on the returned copy before passing it to the store.
CTournamentInfo listRecord(uint32_t id, int32_t state, const char* name = "list")
{
    CTournamentInfo record;
    record.m_id = id;
    record.m_state = state;
    record.m_name = name;
    return record;
}

CTournamentInfoEx fullRecord(uint32_t id, int32_t state, const char* name = "full")
{
    CTournamentInfoEx record;
    record.m_id = id;
    record.m_state = state;
    record.m_name = name;
    return record;
}

// Carries nothing but an id and the change mark, so if the store copied its fields over a stored
// record, the stored name would be lost and the test would notice.
CTournamentInfo unchanged(uint32_t id)
{
    CTournamentInfo record;
    record.m_id = id;
    record.m_changeState = CTournamentInfo::kUnchanged;
    return record;
}

// A record is told apart by player id and entry index together: player 100 may hold entries 0 and
// 1 at once. With isUnchanged set, the record stands for one received earlier, which is why
// callers then pass an empty nick.
CPlayerInTournamentInfo player(uint32_t id, uint64_t entry, const char* nick = "p", bool isUnchanged = false)
{
    CPlayerInTournamentInfo record;
    record.m_id = id;
    record.m_plEntryIdx = entry;
    record.m_nick = nick;
    if (isUnchanged)
        record.m_changeState = CPlayerInTournamentInfo::kUnchanged;
    return record;
}

// Takes its argument by value so it can sort its own copy. Used where a test checks which ids come
// back but not in what order.
std::vector<uint32_t> sorted(std::vector<uint32_t> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

class TournamentsStoreTest : public ::testing::Test
{
protected:
    CCapturingQueue m_queue;
    CFakeClock m_clock;
    // Declared last because it is given the address of m_queue and the clock. Members are built in
    // declaration order and destroyed in reverse, so both exist for the store's whole life.
    CTournamentsStore m_store{&m_queue, m_clock};
};

// --- list merge over (stored state, new state) --------------------------------------------

struct MergeCase
{
    const char* name;
    // True stores a full record first and hides it; false stores a list record only, which is
    // never hidden.
    bool full;
    int32_t stored;
    int32_t incoming;
    // Whether the incoming record replaces the stored name and state. Unhiding is expected either
    // way.
    bool taken;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// MergeCase. Failure messages then show the case name instead of raw bytes.
void PrintTo(const MergeCase& c, std::ostream* os)
{
    *os << c.name;
}

class ListMerge : public TournamentsStoreTest, public ::testing::WithParamInterface<MergeCase>
{
};

// The name and the state are checked together, so a record that is only half merged fails. With
// 'R' stored and 'G' incoming the result must still be "old" and 'R', yet the tournament is
// visible again.
TEST_P(ListMerge, StaleStatesAreIgnoredButUnhide)
{
    const MergeCase& c = GetParam();
    if (c.full)
    {
        m_store.setTournamentInfo(fullRecord(5, c.stored, "old"));
        // Removing a tournament that has full information hides it and keeps its record, which
        // gives the merge something to unhide.
        m_store.removeTournament(5);
        // An ASSERT, because the last check of this test would prove nothing if the tournament had
        // not been hidden to begin with.
        ASSERT_TRUE(m_store.isHidden(5));
    }
    else
    {
        m_store.applyListInfo(listRecord(5, c.stored, "old"));
    }
    m_store.applyListInfo(listRecord(5, c.incoming, "new"));
    const CTournamentInfoEx info = m_store.getTournamentInfo(5);
    EXPECT_EQ(info.m_name, c.taken ? "new" : "old");
    EXPECT_EQ(info.m_state, c.taken ? c.incoming : c.stored);
    EXPECT_FALSE(m_store.isHidden(5));
}

// With full information stored, a step back such as 'R' to 'G' or 'D' to 'S' is ignored, while an
// equal state is taken. 'C' to 'A' is taken too, as is any pair here with 'X' or 'Z' in it. The
// last row repeats 'R' to 'G' without full information and expects the opposite result. The
// lambda's names become part of the test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(States, ListMerge,
                         ::testing::Values(MergeCase{"RunningThenRegistering", true, 'R', 'G', false},
                                           MergeCase{"RunningThenCancelled", true, 'R', 'C', true},
                                           MergeCase{"RunningThenDone", true, 'R', 'D', true},
                                           MergeCase{"RunningThenRunning", true, 'R', 'R', true},
                                           MergeCase{"SeatingThenRunning", true, 'S', 'R', true},
                                           MergeCase{"DoneThenSeating", true, 'D', 'S', false},
                                           MergeCase{"CancelledThenAnnounced", true, 'C', 'A', true},
                                           MergeCase{"UnrankedStoredPasses", true, 'X', 'A', true},
                                           MergeCase{"UnrankedNewPasses", true, 'R', 'Z', true},
                                           MergeCase{"ListedOnlyAlwaysTaken", false, 'R', 'G', true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TournamentsStoreTest, UnchangedListRecordCreatesNothingButUnhideStillWorks)
{
    m_store.applyTournamentsList({unchanged(9)});
    EXPECT_TRUE(m_store.getTournamentIds().empty());
    // An id of 0 in the returned record is how the store answers for a tournament it does not
    // know.
    EXPECT_EQ(m_store.getTournamentInfo(9).m_id, 0u);

    m_store.setTournamentInfo(fullRecord(4, 'G', "kept"));
    m_store.removeTournament(4);
    // Being named in the list is enough to show tournament 4 again, even though the record brings
    // no data to merge.
    m_store.applyTournamentsList({unchanged(4)});
    EXPECT_FALSE(m_store.isHidden(4));
    EXPECT_EQ(m_store.getTournamentInfo(4).m_name, "kept");
}

TEST_F(TournamentsStoreTest, StickyFlagsSurviveListsUntilTheTournamentEnds)
{
    CTournamentInfoEx full = fullRecord(3, 'R');
    // The 0x2 bit is there to prove that the store carries over selected flags and not the whole
    // stored value.
    full.m_flags = CTournamentInfo::flagLateRegistration | CTournamentInfo::flagRebuy | 0x2 /* not sticky */;
    m_store.setTournamentInfo(full);

    // This record sets no flags itself, so the two found afterwards can only come from the stored
    // full record.
    m_store.applyListInfo(listRecord(3, 'R'));
    EXPECT_EQ(m_store.getTournamentInfo(3).m_flags,
              CTournamentInfo::flagLateRegistration | CTournamentInfo::flagRebuy);

    // State 'D' ends the tournament, and from then on the incoming flags are taken as they are.
    m_store.applyListInfo(listRecord(3, 'D'));
    EXPECT_EQ(m_store.getTournamentInfo(3).m_flags, 0u);

    // Without full information nothing is sticky.
    CTournamentInfo listed = listRecord(8, 'G');
    listed.m_flags = CTournamentInfo::flagAddon;
    m_store.applyListInfo(listed);
    m_store.applyListInfo(listRecord(8, 'G'));
    EXPECT_EQ(m_store.getTournamentInfo(8).m_flags, 0u);
}

// An empty ticket name counts as "not sent", not as "cleared", for list records and full records
// alike. Only a non-empty name replaces the stored one.
TEST_F(TournamentsStoreTest, EmptyTicketNameKeepsTheStoredOne)
{
    CTournamentInfoEx full = fullRecord(2, 'G');
    full.m_grantTicketTName = "Satellite A";
    m_store.setTournamentInfo(full);
    m_store.applyListInfo(listRecord(2, 'G'));
    EXPECT_EQ(m_store.getTournamentInfo(2).m_grantTicketTName, "Satellite A");
    m_store.setTournamentInfo(fullRecord(2, 'G'));
    EXPECT_EQ(m_store.getTournamentInfo(2).m_grantTicketTName, "Satellite A");
    CTournamentInfo renamed = listRecord(2, 'G');
    renamed.m_grantTicketTName = "Satellite B";
    m_store.applyListInfo(renamed);
    EXPECT_EQ(m_store.getTournamentInfo(2).m_grantTicketTName, "Satellite B");
}

// --- colour marks -----------------------------------------------------------------------

struct MarkCase
{
    const char* name;
    const char* mark;
    const char* expected;
};

// Needed for this type as well, since the overload for MergeCase does not apply to it.
void PrintTo(const MarkCase& c, std::ostream* os)
{
    *os << c.name;
}

class ColorMarks : public TournamentsStoreTest, public ::testing::WithParamInterface<MarkCase>
{
};

// The same mark goes in by both routes under different ids, 1 for the list record and 2 for the
// full one, so neither result can hide a missing step in the other route.
TEST_P(ColorMarks, ListAndFullRecordsNormalise)
{
    CTournamentInfo record = listRecord(1, 'G');
    record.m_colorMark = GetParam().mark;
    m_store.applyListInfo(record);
    EXPECT_EQ(m_store.getTournamentInfo(1).m_colorMark, GetParam().expected);

    CTournamentInfoEx full = fullRecord(2, 'G');
    full.m_colorMark = GetParam().mark;
    m_store.setTournamentInfo(full);
    EXPECT_EQ(m_store.getTournamentInfo(2).m_colorMark, GetParam().expected);
}

// A mark is a number, a hash and a colour, and a zero part drops out: "0#FF0000" becomes "#FF0000"
// and "3#000000" becomes "3#". When both parts go, the hash goes too, so "0#000000" ends up empty.
// Without a hash the text is kept, as with "7". A number part such as "x1" or "-3" costs the whole
// mark, even when the colour is good.
INSTANTIATE_TEST_SUITE_P(Marks, ColorMarks,
                         ::testing::Values(MarkCase{"NumberAndColour", "3#FF0000", "3#FF0000"},
                                           MarkCase{"TwoDigits", "12#00FF00", "12#00FF00"},
                                           MarkCase{"ZeroNumber", "0#FF0000", "#FF0000"},
                                           MarkCase{"BlackColour", "3#000000", "3#"},
                                           MarkCase{"BlackWithAlpha", "3#00000000", "3#"},
                                           MarkCase{"NothingLeft", "0#000000", ""},
                                           MarkCase{"OnlyBlack", "#000000", ""}, MarkCase{"NoHash", "7", "7"},
                                           MarkCase{"Empty", "", ""},
                                           MarkCase{"MalformedNumberDropped", "x1#FF0000", ""},
                                           MarkCase{"NegativeNumberDropped", "-3#FF0000", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TournamentsStoreTest, MalformedMarkDoesNotStopTheRestOfTheList)
{
    CTournamentInfo bad = listRecord(1, 'G', "bad");
    bad.m_colorMark = "oops#FF0000";
    CTournamentInfo good = listRecord(2, 'G', "good");
    good.m_colorMark = "2#00FF00";
    // The malformed record comes first on purpose: an exception or an early exit there would leave
    // tournament 2 out of the store. Only the mark of tournament 1 is lost; the record itself is
    // kept.
    EXPECT_NO_THROW(m_store.applyTournamentsList({bad, good}));
    EXPECT_EQ(m_store.getTournamentInfo(1).m_name, "bad");
    EXPECT_EQ(m_store.getTournamentInfo(1).m_colorMark, "");
    EXPECT_EQ(m_store.getTournamentInfo(2).m_colorMark, "2#00FF00");
}

// --- list removal ------------------------------------------------------------------------

TEST_F(TournamentsStoreTest, VanishedTournamentsAreHiddenWhenFullElseRemoved)
{
    m_store.applyTournamentsList({listRecord(1, 'G'), listRecord(2, 'G'), listRecord(3, 'G')});
    // Tournament 2 now has full information while 1 and 3 are known from the list alone, and this
    // difference decides what happens to each when it vanishes.
    m_store.setTournamentInfo(fullRecord(2, 'G', "detailed"));
    CTournamentInfo clubTournament = listRecord(4, 'G');
    clubTournament.m_club = 77;
    m_store.applyListInfo(clubTournament);

    // Only 3 is named. Tournament 1 is erased, 2 is hidden, and 4 stays untouched because it
    // belongs to a club and this list was not sent for one.
    m_store.applyTournamentsList({listRecord(3, 'G')});

    EXPECT_EQ(sorted(m_store.getTournamentIds()), (std::vector<uint32_t>{3, 4}));
    EXPECT_EQ(m_store.getTournamentInfo(1).m_id, 0u);
    // A hidden tournament can still be read by id; it is left out of getTournamentIds and
    // getTournamentsEx.
    EXPECT_EQ(m_store.getTournamentInfo(2).m_name, "detailed");
    EXPECT_TRUE(m_store.isHidden(2));
    EXPECT_TRUE(m_store.getTournamentsEx().empty());

    // A later list naming it shows it again.
    m_store.applyTournamentsList({listRecord(2, 'G'), listRecord(3, 'G')});
    EXPECT_EQ(sorted(m_store.getTournamentIds()), (std::vector<uint32_t>{2, 3, 4}));
}

TEST_F(TournamentsStoreTest, ClubListRemovesOnlyThatClubsTournaments)
{
    CTournamentInfo a = listRecord(10, 'G');
    a.m_club = 5;
    CTournamentInfo b = listRecord(11, 'G');
    b.m_club = 5;
    CTournamentInfo lobby = listRecord(12, 'G');
    m_store.applyTournamentsList({lobby});
    // Includes 12, which is not a tournament of club 5, to show that being named here is not
    // enough to be removed.
    const std::vector<uint32_t> clubIds{10, 11, 12};
    m_store.applyTournamentsList({a, b}, 5, &clubIds);
    // Tournament 11 is club 5's and is missing from the new list, so it goes. Tournament 12 is
    // missing as well but stays, because its record does not carry that club.
    m_store.applyTournamentsList({a}, 5, &clubIds);
    EXPECT_EQ(sorted(m_store.getTournamentIds()), (std::vector<uint32_t>{10, 12}));
}

// --- players and registrations -------------------------------------------------------------

TEST_F(TournamentsStoreTest, UnchangedPlayersTakeStoredRecordsOrAreDropped)
{
    m_store.setPlayers(1, {player(100, 0, "a"), player(200, 0, "b"), player(100, 1, "a2")});
    // The unchanged record for player 100, entry 1 is filled from the first list and becomes "a2".
    // The one for player 200 asks for entry 5, but only entry 0 was stored, so it is dropped.
    // Three of the four records remain, in the order received.
    m_store.setPlayers(1, {player(100, 1, "", true), player(300, 0, "c"), player(200, 5, "", true),
                           player(100, 0, "a-new")});

    const auto players = m_store.getList(1);
    ASSERT_EQ(players.size(), 3u);
    EXPECT_EQ(players[0].m_nick, "a2");
    EXPECT_EQ(players[1].m_nick, "c");
    EXPECT_EQ(players[2].m_nick, "a-new");

    const auto mine = m_store.getPlayerRecords(1, 100);
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_EQ(mine[0].m_nick, "a-new"); // last received first
    EXPECT_EQ(mine[1].m_nick, "a2");
    EXPECT_EQ(m_store.countPlayerEntries(1, 100), 2u);
    // Player 200 was in the first list, but a new list replaces the old one and his only record in
    // it was dropped.
    EXPECT_EQ(m_store.countPlayerEntries(1, 200), 0u);
    EXPECT_TRUE(m_store.getPlayerRecords(1, 200).empty());
    EXPECT_TRUE(m_store.getPlayerRecords(2, 100).empty());
}

// Two sources feed one index from player to tournaments: whole player lists per tournament, and
// single registration replies. The steps build on each other, so moving one changes what the later
// checks mean.
TEST_F(TournamentsStoreTest, RegistrationIndexFollowsPlayerListsAndReplies)
{
    m_store.setPlayerRegistrations(7, {1, 2});
    m_store.setPlayers(1, {player(7, 0), player(8, 0), player(8, 1)});
    // Player 8 has two entries in tournament 1, yet the tournament is listed once.
    EXPECT_EQ(m_store.getPlayerRegistrations(8), (std::vector<uint32_t>{1}));
    EXPECT_EQ(m_store.getPlayerRegistrations(7), (std::vector<uint32_t>{1, 2}));

    // Player 7 leaves tournament 1's list: his list loses it, player 8 keeps an empty list.
    m_store.setPlayers(1, {player(8, 0)});
    EXPECT_EQ(m_store.getPlayerRegistrations(7), (std::vector<uint32_t>{2}));
    m_store.setPlayers(1, {});
    EXPECT_TRUE(m_store.getPlayerRegistrations(8).empty());
    EXPECT_FALSE(m_store.isPlayerRegistered(1, 8));

    // An unregister reply dropping the last entry removes the player from the index.
    m_store.removeRegistration(7, 2);
    EXPECT_TRUE(m_store.getPlayerRegistrations(7).empty());
    // A zero tournament id registers nothing, and the next call, with player 0, must not touch
    // player 7's list either.
    m_store.addRegistration(7, 0);
    m_store.addRegistration(0, 3);
    EXPECT_TRUE(m_store.getPlayerRegistrations(7).empty());
    m_store.addRegistration(7, 3);
    // The repeat is deliberate: adding the same pair twice must leave a single 3.
    m_store.addRegistration(7, 3);
    EXPECT_EQ(m_store.getPlayerRegistrations(7), (std::vector<uint32_t>{3}));
}

TEST_F(TournamentsStoreTest, RegisteredByIndexFlagOrPlayersList)
{
    m_store.applyListInfo(listRecord(1, 'G'));
    CTournamentInfo flagged = listRecord(2, 'G');
    flagged.m_playerRegistered = true;
    m_store.applyListInfo(flagged);
    m_store.applyListInfo(listRecord(3, 'G'));
    m_store.setPlayers(3, {player(9, 0)});
    // This list names neither 2 nor 3, so those two have to be recognised by the flag and by the
    // player list.
    m_store.setPlayerRegistrations(9, {1, 50});

    EXPECT_TRUE(m_store.isPlayerRegistered(1, 9));
    // The flag sits on the tournament record and names no player, so nothing else here links
    // player 9 to tournament 2.
    EXPECT_TRUE(m_store.isPlayerRegistered(2, 9));
    EXPECT_TRUE(m_store.isPlayerRegistered(3, 9));
    EXPECT_TRUE(m_store.isPlayerRegistered(50, 9)); // index alone, tournament unknown
    EXPECT_FALSE(m_store.isPlayerRegistered(1, 10));

    std::vector<uint32_t> ids;
    for (const auto& t : m_store.getPlayerTournaments(9))
        ids.push_back(t.m_id);
    // Narrower than isPlayerRegistered: 2 is left out although its flag is set, and 50 is left out
    // because the store has no record to return for it.
    EXPECT_EQ(sorted(ids), (std::vector<uint32_t>{1, 3}));
}

TEST_F(TournamentsStoreTest, LogoutForgetsRegistrationsFlagsAndEntries)
{
    CTournamentInfo flagged = listRecord(2, 'G');
    flagged.m_playerRegistered = true;
    flagged.m_playerReEntryPossible = true;
    m_store.applyListInfo(flagged);
    m_store.setPlayerRegistrations(9, {2});
    m_store.setEntryConfirmed(2, 0, true);

    m_store.clearRegistrations();

    EXPECT_FALSE(m_store.isPlayerRegistered(2, 9));
    EXPECT_FALSE(m_store.isReEntryPossible(2));
    EXPECT_FALSE(m_store.isEntryConfirmed(2, 0));
    // One notification with id 0 covers the whole list. It is also the only one in the queue, so
    // the setup calls above posted nothing.
    EXPECT_EQ(m_queue.kinds(),
              (std::vector<std::pair<int, uint32_t>>{{CNotification::ntTournamentsListUpdated, 0}}));
    // A second call finds nothing left to clear and must stay silent, so the queue still holds the
    // first notification alone.
    m_store.clearRegistrations();
    EXPECT_EQ(m_queue.size(), 1u);
}

// --- entries, tables, rebuys, clearing -------------------------------------------------------

TEST_F(TournamentsStoreTest, EntryStatesAndConfirmation)
{
    // An unknown tournament answers false, but a known one without entries answers true, as there
    // is nothing left to confirm.
    EXPECT_FALSE(m_store.areAllEntriesConfirmed(1));
    m_store.applyListInfo(listRecord(1, 'R'));
    EXPECT_TRUE(m_store.areAllEntriesConfirmed(1));

    Poker::cdm::CTournamentEntryStatus status;
    status.secondsToRebuyPeriodEnd = 40;
    // Storing a status for entry 2 makes that entry known but unconfirmed, which turns the answer
    // to false until setEntryConfirmed is called.
    m_store.setEntryStatus(1, 2, status);
    EXPECT_FALSE(m_store.areAllEntriesConfirmed(1));
    m_store.setEntryConfirmed(1, 2, true);
    EXPECT_TRUE(m_store.areAllEntriesConfirmed(1));
    EXPECT_EQ(m_store.getEntryStatus(1, 2).secondsToRebuyPeriodEnd, 40); // confirming kept the status
    // Entry 3 was never stored, so a default status comes back, and that allows one rebuy.
    EXPECT_EQ(m_store.getEntryStatus(1, 3).numberOfRebuyAllowed, 1u);
}

TEST_F(TournamentsStoreTest, TableIdsAndSatellites)
{
    m_store.addTableId(1, 10); // unknown tournament: nothing
    EXPECT_TRUE(m_store.getIntList(1).empty());
    m_store.setTableIds(1, {10, 11});
    // Table 11 is already in the list and must not appear twice.
    m_store.addTableId(1, 11);
    m_store.addTableId(1, 12);
    EXPECT_EQ(m_store.getIntList(1), (std::vector<uint32_t>{10, 11, 12}));
    // The call takes a table id without its tournament; repeating it for a table already gone
    // gives 0.
    EXPECT_EQ(m_store.removeTableId(11), 1u);
    EXPECT_EQ(m_store.removeTableId(11), 0u);

    m_store.setTournamentInfo(fullRecord(20, 'G'));
    m_store.applyListInfo(listRecord(21, 'G'));
    m_store.setTournamentInfo(fullRecord(22, 'G'));
    m_store.removeTournament(22);
    // Of these three only 21 is returned: 22 is hidden and 99 has no record.
    m_store.setSatelliteIds(20, {21, 22, 99});
    const auto satellites = m_store.getSatelliteTournaments(20);
    ASSERT_EQ(satellites.size(), 1u);
    EXPECT_EQ(satellites[0].m_id, 21u);
}

// The test never sets a start time, so the store has to stamp it on arrival. What decides between
// keeping and restarting a countdown is whether the stored info for that table had any players
// waiting.
TEST_F(TournamentsStoreTest, AwaitingRebuyCountdownRestartsOnlyWhenNobodyWasWaiting)
{
    Poker::cdm::CAwaitingRebuyInfo first;
    first.tableId = 4;
    first.secondsLeft = 30;
    first.setPlayers({1}, {0});
    m_store.setAwaitingRebuy(1, first);
    m_clock.advanceSeconds(10);

    Poker::cdm::CAwaitingRebuyInfo second = first;
    second.secondsLeft = 60;
    second.setPlayers({2}, {0});
    // Player 1 was waiting, so the 30 seconds keep running: after 10 seconds 20 remain, and the
    // new 60 is not used. The player list is still updated.
    m_store.setAwaitingRebuy(1, second);
    auto stored = m_store.getAwaitingRebuy(1, 4);
    EXPECT_EQ(stored.secondsRemaining(m_clock), 20); // first countdown still running
    EXPECT_EQ(stored.players.count(2), 1u);

    Poker::cdm::CAwaitingRebuyInfo empty;
    empty.tableId = 5;
    // Stores table 5 with nobody waiting, so the next info with players starts its own 60 seconds.
    m_store.setAwaitingRebuy(1, empty);
    m_clock.advanceSeconds(10);
    Poker::cdm::CAwaitingRebuyInfo third = second;
    third.tableId = 5;
    m_store.setAwaitingRebuy(1, third);
    EXPECT_EQ(m_store.getAwaitingRebuy(1, 5).secondsRemaining(m_clock), 60); // restarted
    EXPECT_EQ(m_store.getAwaitingRebuy(1, 6).secondsRemaining(m_clock), -1);
}

TEST_F(TournamentsStoreTest, ClearPlayerDataPostsOnlyWhenSomethingWasCleared)
{
    m_store.setTournamentInfo(fullRecord(1, 'R'));
    // Full information is not player data, so with nothing else stored there is nothing to clear
    // or to post.
    m_store.clearPlayerData();
    EXPECT_EQ(m_queue.size(), 0u);

    m_store.setPlayers(1, {player(5, 0)});
    m_store.setSatelliteIds(1, {2});
    m_store.clearPlayerData();
    EXPECT_EQ(m_queue.kinds(),
              (std::vector<std::pair<int, uint32_t>>{{CNotification::ntTournamentsListUpdated, 0}}));
    EXPECT_TRUE(m_store.getList(1).empty());
    EXPECT_EQ(m_store.countPlayerEntries(1, 5), 0u);
    // Players and satellites are gone, but the tournament record stays with its state.
    EXPECT_EQ(m_store.getTournamentInfo(1).m_state, 'R');
    m_store.clearPlayerData();
    EXPECT_EQ(m_queue.size(), 1u);
}

} // namespace
