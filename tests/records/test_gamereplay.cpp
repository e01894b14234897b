// The replay record: its frame around the table record, game states and events, the order of its
// snapshots, and the limits on the counts it reads.

#include "wirehelpers.h"

#include "records/game/cgamereplayinfo.h"
#include "serializer/streamio.h"

#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace Poker::test
{
namespace
{

std::string u32(uint32_t value)
{
    std::string bytes;
    for (int i = 0; i < 4; ++i)
    {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    return bytes;
}

CGameReplayInfo::CSnapshot snapshot(uint32_t gameId, std::vector<CAnimationEvent> events)
{
    CGameReplayInfo::CSnapshot s;
    s.m_state = CClientGameState(3);
    s.m_state.m_gameId = gameId;
    s.m_events = std::move(events);
    return s;
}

// Three snapshots, the middle one without events.
CGameReplayInfo threeSnapshots()
{
    CGameReplayInfo replay;
    replay.m_gameId = 0x01020304;
    replay.m_tableInfo.m_tableId = 12;
    replay.m_snapshots.push_back(
        snapshot(1, {CAnimationEvent::changeDealer(2), CAnimationEvent::changeBet(0, 50)}));
    replay.m_snapshots.push_back(snapshot(2, {}));
    replay.m_snapshots.push_back(snapshot(3, {CAnimationEvent::betsToPot()}));
    return replay;
}

TEST(GameReplay, EmptyReplayIsTheTableRecordAndEightBytes)
{
    CGameReplayInfo replay;
    replay.m_tableInfo.m_tableId = 3;
    const auto bytes = wireOf(replay);
    EXPECT_EQ(replay.size(), replay.m_tableInfo.size() + 8);
    EXPECT_EQ(bytes, u32(0) + wireOf(replay.m_tableInfo) + u32(0));
    const std::string text = replay.toString().c_str();
    const std::string tail = "snapshots = array[0]\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST(GameReplay, WireIsGameTableThenEachStateWithItsEventCountAndEvents)
{
    const auto replay = threeSnapshots();
    std::string expected = u32(0x01020304) + wireOf(replay.m_tableInfo) + u32(3);
    for (const auto& s : replay.m_snapshots)
    {
        expected += wireOf(s.m_state) + u32(static_cast<uint32_t>(s.m_events.size()));
        for (const auto& event : s.m_events)
        {
            expected += wireOf(event);
        }
    }
    EXPECT_EQ(toHex(wireOf(replay)), toHex(expected));
    EXPECT_EQ(replay.size(), expected.size());
}

TEST(GameReplay, SnapshotsReadBackInTheOrderWritten)
{
    const auto replay = threeSnapshots();
    const auto copy = readFrom<CGameReplayInfo>(wireOf(replay));
    ASSERT_EQ(copy.m_snapshots.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(copy.m_snapshots[i].m_state.m_gameId, i + 1);
        EXPECT_TRUE(copy.m_snapshots[i].m_state == replay.m_snapshots[i].m_state);
        ASSERT_EQ(copy.m_snapshots[i].m_events.size(), replay.m_snapshots[i].m_events.size());
        for (std::size_t j = 0; j < copy.m_snapshots[i].m_events.size(); ++j)
        {
            EXPECT_EQ(wireOf(copy.m_snapshots[i].m_events[j]), wireOf(replay.m_snapshots[i].m_events[j]));
        }
    }
}

TEST(GameReplay, ReadReplacesTheSnapshotsItHeld)
{
    auto target = threeSnapshots();
    CGameReplayInfo one;
    one.m_snapshots.push_back(snapshot(9, {}));
    EXPECT_EQ(readInto(target, wireOf(one)), 0u);
    ASSERT_EQ(target.m_snapshots.size(), 1u);
    EXPECT_EQ(target.m_snapshots[0].m_state.m_gameId, 9u);
}

TEST(GameReplay, TextNumbersSnapshotsAndIndentsEvents)
{
    const auto replay = threeSnapshots();
    const std::string text = replay.toString().c_str();
    const auto& s0 = replay.m_snapshots[0];
    const std::string firstSnapshot = std::string("snapshots = array[3]\n[0] ======================>\n") +
                                      s0.m_state.toString().c_str() + "\nanimations = array[2]\n    [0] => " +
                                      s0.m_events[0].toString().c_str() + "\n    [1] => " +
                                      s0.m_events[1].toString().c_str() + "\n[1] ======================>\n";
    EXPECT_EQ(text.rfind("CGameReplayInfo( gameId=16909060\ntableInfo = ", 0), 0u) << text;
    EXPECT_NE(text.find(firstSnapshot), std::string::npos) << text;
    EXPECT_NE(text.find("\nanimations = array[0]\n[2] ======================>\n"), std::string::npos) << text;
    EXPECT_EQ(text.back(), '\n');
}

// A replay whose counts are patched: the read fails with a clear error and keeps the record.
struct CBadCountCase
{
    const char* name;
    uint32_t snapshotCount;
    uint32_t eventCount; // of the one snapshot written
    bool cutAfterCounts;
    const char* error; // part of the failure's text
};

class GameReplayBadCounts : public ::testing::TestWithParam<CBadCountCase>
{
};

TEST_P(GameReplayBadCounts, ReadFailsAndKeepsTheReplay)
{
    const auto& row = GetParam();
    CGameReplayInfo source;
    const std::string head = u32(7) + wireOf(source.m_tableInfo);
    std::string bytes = head + u32(row.snapshotCount) + wireOf(CClientGameState(2)) + u32(row.eventCount);
    if (!row.cutAfterCounts)
    {
        bytes += wireOf(CAnimationEvent::betsToPot());
    }

    auto target = threeSnapshots();
    const auto before = wireOf(target);
    std::istringstream in(bytes);
    try
    {
        target.read(in);
        ADD_FAILURE() << "read did not fail";
    }
    catch (const lum::base::ELogicError& e)
    {
        EXPECT_NE(std::string(e.what()).find(row.error), std::string::npos) << e.what();
    }
    EXPECT_EQ(wireOf(target), before);
}

INSTANTIATE_TEST_SUITE_P(
    Records, GameReplayBadCounts,
    ::testing::Values(CBadCountCase{"SnapshotsAboveTheLimit", CGameReplayInfo::kMaxSnapshots + 1, 1, false,
                                    "snapshot count 10001 exceeds the limit of 10000"},
                      CBadCountCase{"SnapshotCountNearFourBillion", 0xFFFFFFF0u, 1, false,
                                    "exceeds the limit"},
                      CBadCountCase{"EventsAboveTheLimit", 1, CGameReplayInfo::kMaxEventsPerSnapshot + 1,
                                    false, "animation event count 10001 exceeds the limit of 10000"},
                      CBadCountCase{"MoreSnapshotsThanData", 5, 1, false, kErrorEndOfData},
                      CBadCountCase{"MoreEventsThanData", 1, 3, false, kErrorEndOfData},
                      CBadCountCase{"EventsMissing", 1, 1, true, kErrorEndOfData}),
    [](const ::testing::TestParamInfo<CBadCountCase>& info) { return info.param.name; });

TEST(GameReplay, CountsAtTheLimitAreRead)
{
    CGameReplayInfo replay;
    replay.m_snapshots.push_back(snapshot(1, {}));
    replay.m_snapshots[0].m_events.assign(CGameReplayInfo::kMaxEventsPerSnapshot,
                                          CAnimationEvent::betsToPot());
    const auto copy = readFrom<CGameReplayInfo>(wireOf(replay));
    ASSERT_EQ(copy.m_snapshots.size(), 1u);
    EXPECT_EQ(copy.m_snapshots[0].m_events.size(), CGameReplayInfo::kMaxEventsPerSnapshot);
}

} // namespace
} // namespace Poker::test
