// The club lists of a test club of the local room through the data model's requests.
#include "../net/nettestsupport.h"
#include "../room/roomtestsupport.h"
#include "datamodelharness.h"

#include "records/tournament/ctournamentinfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace clublisttest
{

using namespace cdmtest;
using lum::base::CStringUtf8;

// Starts a local room from an XML description, logs in as "player" and checks what the club
// requests leave in the client's stores. Each step marks its place in the notifications seen,
// sends one request, waits for the notification that answers it, and only then reads the stores.
// The tests rest on a contrast in the description: "player" owns club 7, while club 8 belongs to
// "friend" and does not name "player".
const char* const kClubRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Open" game="H" pot="U" money="R" sb="5" bb="10" seats="6"/>
  <table id="2" name="Harbour One" game="H" pot="U" money="C" sb="5" bb="10" seats="6"/>
  <table id="3" name="Harbour Two" game="O" pot="P" money="C" sb="5" bb="10" seats="6"/>
  <table id="4" name="Quay" game="H" pot="U" money="C" sb="5" bb="10" seats="6"/>
  <tournament id="301" name="Harbour Cup" type="S" game="H" pot="U" money="C" buyin="100" fee="0"/>
  <club id="7" name="Harbour" owner="player" members="friend" tables="2,3" tournaments="301"
        balance="C:5000"/>
  <club id="8" name="Quay" owner="friend" tables="4"/>
</room>
)";

class ClubLists : public ::testing::Test
{
protected:
    // The room's arguments already need the XML file, so dir must stay declared before room:
    // members are built in declaration order, and roomFile() writes into dir.
    ClubLists()
        : room({"--room", roomFile(), "--bot-delay-ms", "0", "--hand-pause-ms", "0"},
               {{"player", "pa55word", "", ""}, {"friend", "fr1endly", "", ""}})
    {
    }

    std::string roomFile()
    {
        const std::string file = dir.file("room.xml");
        // The unnamed stream closes at the end of this statement, so the text is in the file
        // before its path is handed out.
        std::ofstream(file) << kClubRoomXml;
        return file;
    }

    // Returns void because the ASSERT_ macros leave the function with a plain return.
    void logIn()
    {
        h.create(room.lobbyPort(), room.caPem());
        ASSERT_TRUE(h.until([&] { return startedUp(h); }));
        h.model().login("player", "pa55word", CStringUtf8(), '_', nullptr);
        ASSERT_TRUE(h.until([&] { return h.model().isAuthorized() && !h.model().hasPendingRequests(0); }));
    }

    nettest::TempDir dir;
    roomtest::Room room;
    Harness h;
};

TEST_F(ClubLists, ListsTheClubItsMembersTablesAndTournaments)
{
    logIn();
    Poker::cdm::CClubsStore& clubs = h.model().clubsStore();
    size_t from = h.mark();
    h.model().requestPlayerClubsList(false, nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntClubsListUpdated, from));
    const std::vector<Poker::CClubInfo> listed = clubs.getClubs(true);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].m_id, 7u);
    EXPECT_EQ(listed[0].m_name, "Harbour");
    EXPECT_EQ(listed[0].m_ownerPlayerId, h.model().account().playerId());
    EXPECT_EQ(clubs.getClubBalance(7, 'C'), 5000);

    // The owner's list names the same club: nothing is hidden.
    from = h.mark();
    // This waits for the same kind of notification as the step above; the fresh mark keeps that
    // earlier one from ending the wait.
    h.model().requestOwnerClubsList(false, nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntClubsListUpdated, from));
    EXPECT_EQ(clubs.getClubs(true).size(), 1u);

    from = h.mark();
    h.model().requestClubMembersList(7, nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntClubMembersUpdated, from,
                          [](const Seen& s) { return s.param("objectId") == "7"; }));
    std::vector<std::string> nicks;
    for (const auto& m : clubs.getClubMembers(7))
        nicks.push_back(m.m_playerNick.c_str());
    // Sorted so that the check does not depend on the order of the members. The XML names only
    // "friend" as a member, yet the owner is expected too.
    std::sort(nicks.begin(), nicks.end());
    EXPECT_EQ(nicks, (std::vector<std::string>{"friend", "player"}));

    from = h.mark();
    h.model().requestClubTablesList(7, false, nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntClubTablesUpdated, from));
    // Compared unsorted, so the ids must come in the order 2, 3.
    EXPECT_EQ(clubs.getClubTableIds(7, false), (std::vector<uint32_t>{2, 3}));
    EXPECT_EQ(h.model().tablesStore()->getTableInfo(3).m_name, "Harbour Two");
    EXPECT_EQ(h.model().tablesStore()->getTableInfoPermanent(2).m_club, 7u);
    // The tables list hears of it before the club.
    const std::vector<int> kinds = h.kinds(from);
    // Each search finds the first notification of its kind since the mark. Without a tables
    // notification this one yields end(), which is not less than the other position, so the check
    // fails then too.
    const auto tables = std::find(kinds.begin(), kinds.end(), CNotification::ntTablesListUpdated);
    const auto clubTables = std::find(kinds.begin(), kinds.end(), CNotification::ntClubTablesUpdated);
    EXPECT_LT(tables, clubTables);

    from = h.mark();
    h.model().requestClubTournamentsList(7, nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntClubTournamentsUpdated, from));
    EXPECT_EQ(clubs.getClubTournamentIds(7, false), (std::vector<uint32_t>{301}));
    EXPECT_EQ(h.model().tournamentsStore()->getTournamentInfo(301).m_club, 7u);
}

// A club the player does not belong to is neither listed nor answered for.
TEST_F(ClubLists, AnotherPlayersClubStaysOutOfTheStore)
{
    logIn();
    size_t from = h.mark();
    h.model().requestPlayerClubsList(false, nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntClubsListUpdated, from));
    EXPECT_FALSE(h.model().clubsStore().hasClub(8));

    from = h.mark();
    h.model().requestClubTablesList(8, true, nullptr);
    // Waiting for the result with code 1 matters: the stores would also look empty before any
    // answer had come.
    ASSERT_TRUE(h.waitFor(CNotification::ntResponse, from,
                          [](const Seen& s) { return s.messageType == tResult && s.resultCode == 1; }));
    EXPECT_TRUE(h.model().clubsStore().getClubTableIds(8, false).empty());
    EXPECT_FALSE(h.model().tablesStore()->hasTable(4));
}

} // namespace clublisttest
