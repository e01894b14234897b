#pragma once

#include <cstdint>

namespace Poker::cdm
{

struct CStoredGame;

// How the logged-in player played: one game gives 0 or 1 in each counter; sums add them up.
struct CGameStatistics
{
    uint64_t m_handsSmallBlind = 0;
    uint64_t m_handsBigBlind = 0;
    uint64_t m_handsOther = 0;
    uint64_t m_flopsSmallBlind = 0;
    uint64_t m_flopsBigBlind = 0;
    uint64_t m_flopsOther = 0;
    uint64_t m_potsWon = 0;
    uint64_t m_potsWonShown = 0;
    uint64_t m_fourthStreet = 0;
    uint64_t m_fifthStreet = 0;
    uint64_t m_sixthStreet = 0;
    uint64_t m_seventhStreet = 0;

    // The counters of one game for the player; all zero for a game that counts nothing.
    static CGameStatistics ofGame(const CStoredGame& game, uint32_t playerId);

    CGameStatistics& operator+=(const CGameStatistics& other);
    bool operator==(const CGameStatistics& other) const;
    bool operator!=(const CGameStatistics& other) const { return !(*this == other); }
};

} // namespace Poker::cdm
