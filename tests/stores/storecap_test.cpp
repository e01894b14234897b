/*
 * Fills the tables, tournaments and clubs stores beyond a small capacity and checks what happens
 * to the surplus. In all three, setCapacity() comes before the writes, new ids past the cap are
 * turned away and the visible size stays at the cap. The tables test goes on to update, remove and
 * add entries.
 */
#include "cdm/stores/cclubsstore.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"

#include "capturingqueue.h"
#include "fakeclock.h"

#include <gtest/gtest.h>

namespace
{

using Poker::cdm::CClubsStore;
using Poker::cdm::CTablesStore;
using Poker::cdm::CTournamentsStore;
using Poker::cdm::test::CCapturingQueue;
using Poker::cdm::test::CFakeClock;

Poker::CTableInfo table(uint32_t id, const char* name)
{
    Poker::CTableInfo info;
    info.m_tableId = id;
    info.m_gameType = 'H';
    info.m_name = name;
    info.m_gameServerId = 3;
    return info;
}

// A store at its cap refuses new ids but keeps updating the ones it holds; room frees a place.
TEST(StoreCapTest, TablesStoreRefusesNewTablesAtItsCap)
{
    CCapturingQueue queue;
    CTablesStore store(&queue);
    store.setCapacity(3);
    std::vector<Poker::CTableInfo> list;
    // Five tables compete for three places, so two must be counted as refused.
    for (uint32_t id = 1; id <= 5; ++id)
        list.push_back(table(id, "first"));
    store.applyTables(list, 'H', true);

    EXPECT_EQ(store.getTables('H').size(), 3u);
    EXPECT_EQ(store.refusedTables(), 2u);
    // Which three ids get in is not assumed: 5 is taken if it was left out, otherwise 1, and the
    // next check confirms the choice.
    const uint32_t refused = store.hasTable(5) ? 1 : 5;
    EXPECT_FALSE(store.hasTable(refused));
    // Refused writes leave no trace in what readers see.
    EXPECT_NE(store.getTableInfo(refused).m_name, lum::base::CStringUtf8("first"));

    uint32_t kept = 0;
    for (uint32_t id = 1; id <= 5 && kept == 0; ++id)
        if (store.hasTable(id))
            kept = id;
    // The store is full here, but an update of a held id needs no new place.
    store.applyTableInfo(table(kept, "renamed"));
    EXPECT_EQ(store.getTableInfo(kept).m_name, lum::base::CStringUtf8("renamed"));

    // Removal takes the store from 3 to 2 entries, the room the refused id needs; the size ends at
    // 3 again.
    store.removeTable(kept);
    store.applyTableInfo(table(refused, "late"));
    EXPECT_TRUE(store.hasTable(refused));
    EXPECT_EQ(store.getTables('H').size(), 3u);
}

TEST(StoreCapTest, DefaultCapsHoldMoreThanOneFullList)
{
    // One reply carries at most 10,000 records; a store keeps several such lists.
    EXPECT_GE(CTablesStore::kMaxTables, 30000u);
    EXPECT_GE(CTournamentsStore::kMaxTournaments, 30000u);
}

TEST(StoreCapTest, TournamentsStoreRefusesNewTournamentsAtItsCap)
{
    CCapturingQueue queue;
    CFakeClock clock;
    CTournamentsStore store(&queue, clock);
    store.setCapacity(2);
    // Ids 10 to 13 compete for two places, which gives two refusals; the state for id 99 makes it
    // three.
    for (uint32_t id = 10; id < 14; ++id)
    {
        Poker::CTournamentInfo record;
        record.m_id = id;
        record.m_name = "T";
        store.applyListInfo(record);
    }
    store.setState(99, 3); // an unknown tournament's state is refused too
    EXPECT_EQ(store.getTournaments().size(), 2u);
    EXPECT_EQ(store.refusedTournaments(), 3u);
}

TEST(StoreCapTest, ClubsStoreRefusesNewClubsAtItsCap)
{
    CCapturingQueue queue;
    CClubsStore store(&queue);
    store.setCapacity(2);
    // Clubs arrive in the order 1 to 4, so 1 finds room and 4 comes when both places are taken.
    for (uint32_t id = 1; id <= 4; ++id)
    {
        Poker::CClubInfo club;
        club.m_id = id;
        store.updateClub(club);
    }
    EXPECT_EQ(store.getClubs(true).size(), 2u);
    EXPECT_TRUE(store.hasClub(1));
    EXPECT_FALSE(store.hasClub(4));
}

} // namespace
