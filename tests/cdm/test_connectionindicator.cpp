// The connection indicator: answer times and drops into a quality level.
#include "../stores/fakeclock.h"

#include "cdm/cconnectionindicator.h"

#include "catalogue/catalogue.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <gtest/gtest.h>
#include <mutex>

namespace
{

using Poker::cdm::CConnectionIndicator;
using Poker::cdm::test::CFakeClock;

// Drives the connection indicator by hand with a fake clock and unsent messages, so no network or
// real time is involved. A test reports a message as sent, moves the clock and reports a reply;
// the reply is matched to its request through "srcMsgId". From the waits and the reported drops
// the indicator derives an average, a quality level from 0 (best) to 4 (worst) and an unstable
// state. The messages come from the shared protocol instance, whose catalogue is registered at
// most once here.
std::unique_ptr<Poker::CMessage> make(const char* type)
{
    static std::once_flag once;
    // Other tests of this program may have registered the catalogue already.
    std::call_once(once,
                   []
                   {
                       if (CProtocol::instance().messageType("Result") == nullptr)
                           Poker::catalogue::registerCatalogue(CProtocol::instance());
                   });
    return CProtocol::instance().createMessage(nullptr, CProtocol::instance().messageType(type)->id());
}

std::unique_ptr<Poker::CMessage> resultFor(const Poker::CMessage& request)
{
    auto result = make("Result");
    result->set("srcMsgId", static_cast<unsigned int>(request.messageId()));
    return result;
}

class IndicatorTest : public ::testing::Test
{
protected:
    CFakeClock clock;
    // Built from clock, which therefore has to be declared first.
    CConnectionIndicator indicator{clock};

    // One tracked request answered after the milliseconds.
    void answeredAfter(int64_t ms)
    {
        auto ping = make("ClientPing");
        indicator.onMessageSent(*ping);
        // The clock moves between request and reply, so the measured wait is exactly ms; the
        // request is no longer open afterwards.
        clock.advanceMicroseconds(ms * 1000);
        indicator.onMessageReceived(*resultFor(*ping));
    }
};

struct LevelCase
{
    const char* name;
    int64_t roundTripMs;
    uint32_t level;
};

class IndicatorLevels : public IndicatorTest, public ::testing::WithParamInterface<LevelCase>
{
};

TEST_P(IndicatorLevels, AverageRoundTripGivesTheLevel)
{
    // With a single record the average is the round trip itself, so the level depends on that one
    // value.
    answeredAfter(GetParam().roundTripMs);
    EXPECT_EQ(indicator.averageRoundTripMs(), static_cast<uint32_t>(GetParam().roundTripMs));
    EXPECT_EQ(indicator.qualityLevel(), GetParam().level);
}

// The cases sit on both sides of each bound, and a bound belongs to the better level: 150 ms still
// gives 0, 151 ms gives 1.
INSTANTIATE_TEST_SUITE_P(Bounds, IndicatorLevels,
                         ::testing::Values(LevelCase{"Ms0", 0, 0}, LevelCase{"Ms150", 150, 0},
                                           LevelCase{"Ms151", 151, 1}, LevelCase{"Ms350", 350, 1},
                                           LevelCase{"Ms351", 351, 2}, LevelCase{"Ms1500", 1500, 2},
                                           LevelCase{"Ms1501", 1501, 3}, LevelCase{"Ms2000", 2000, 3},
                                           LevelCase{"Ms2001", 2001, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IndicatorTest, NoAnswerYetIsTheWorstLevelWhateverTheTimes)
{
    auto ping = make("ClientPing");
    indicator.onMessageSent(*ping);
    EXPECT_EQ(indicator.qualityLevel(), 4u);
    // Any reply clears the flag, even one that answers nothing tracked.
    auto other = make("Result");
    // An id that is not the ping's. The ping stays open with a wait of 0 ms, hence level 0 once a
    // reply has been seen.
    other->set("srcMsgId", 123456u);
    indicator.onMessageReceived(*other);
    EXPECT_EQ(indicator.qualityLevel(), 0u);
    indicator.onDisconnected();
    EXPECT_EQ(indicator.qualityLevel(), 4u);
}

TEST_F(IndicatorTest, UnansweredRequestCountsWithItsWaitSoFar)
{
    answeredAfter(200);
    EXPECT_EQ(indicator.qualityLevel(), 1u);
    auto waiting = make("ClientPing");
    indicator.onMessageSent(*waiting);
    clock.advanceMicroseconds(2500 * 1000);
    // (200 + 2500) / 2.
    EXPECT_EQ(indicator.averageRoundTripMs(), 1350u);
}

TEST_F(IndicatorTest, UntrackedTypesAndRepliesWithoutSourceAreIgnored)
{
    answeredAfter(100);
    auto untracked = make("GetCurrencyList");
    indicator.onMessageSent(*untracked);
    // Had the request been tracked, its open wait would raise the average to (100 + 5000) / 2 =
    // 2550.
    clock.advanceMicroseconds(5000 * 1000);
    indicator.onMessageReceived(*make("LobbyState"));
    EXPECT_EQ(indicator.averageRoundTripMs(), 100u);
}

TEST_F(IndicatorTest, RecordsOlderThanTheWindowStopCounting)
{
    answeredAfter(100);
    // An answer was received, but its record has left the window; with nothing to average the
    // level falls back to the worst.
    clock.advanceSeconds(300);
    EXPECT_EQ(indicator.averageRoundTripMs(), CConnectionIndicator::kNoMeasureMs);
    EXPECT_EQ(indicator.qualityLevel(), 4u);
}

TEST_F(IndicatorTest, TwoDropsWithinTheWindowAreUnstable)
{
    indicator.onDisconnected();
    EXPECT_FALSE(indicator.isUnstable());
    clock.advanceSeconds(299);
    indicator.onDisconnected();
    EXPECT_EQ(indicator.recentDisconnects(), 2u);
    EXPECT_TRUE(indicator.isUnstable());
    // Now the first drop is exactly 300 s old and no longer counts, while the second is 1 s old
    // and does.
    clock.advanceSeconds(1);
    EXPECT_EQ(indicator.recentDisconnects(), 1u);
    EXPECT_FALSE(indicator.isUnstable());
}

TEST_F(IndicatorTest, TrackedTypes)
{
    for (int type : {277, 6, 42, 35, 15, 44, 13, 307, 161, 11, 0})
        EXPECT_TRUE(CConnectionIndicator::isTrackedType(type)) << type;
    for (int type : {1, 4, 443, 358})
        EXPECT_FALSE(CConnectionIndicator::isTrackedType(type)) << type;
}

} // namespace
