#pragma once

#include "gamesfixture.h"

#include "cdm/stores/cgames.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Poker::cdm::test
{

// A games store over the fake host, its clock at a fixed second that tests move on.
class GamesStoreTest : public ::testing::Test
{
protected:
    static constexpr int64_t kStart = kClockStart;

    void feed(const CHandMessage& message)
    {
        m_games.addGameState(message.events, message.state);
        m_clock.advance(1);
    }

    // The hand before and the whole fixture hand, one second apart.
    void storeHand()
    {
        feed({previousHand(), {}});
        for (const auto& message : holdemHand())
        {
            feed(message);
        }
    }

    const CStoredGame& game(uint32_t gameId)
    {
        const auto* found = m_games.find(gameId);
        if (!found)
        {
            throw std::logic_error("game not stored");
        }
        return *found;
    }

    CFakeGamesHost m_host;
    CTestClock m_clock{kStart};
    CGames m_games{m_host, m_clock};
};

} // namespace Poker::cdm::test
