#pragma once

#include <cstdint>

namespace Poker::cdm
{

// The blind level of a tournament as the last "TournamentState" message gave it.
// m_receivedAt: seconds since 1970 when the record was filled, 0 for a record never received.
struct CTournamentLevelState
{
    int32_t m_level = 0;
    long long m_currentBlind = 0;
    long long m_currentBigBlind = 0;
    long long m_currentAnte = 0;
    long long m_nextBlind = 0;
    long long m_nextBigBlind = 0;
    long long m_nextAnte = 0;
    int32_t m_levelTime = 0;
    int32_t m_breakTime = 0;
    int32_t m_resumeTime = 0;
    int32_t m_playTime = 0;
    int64_t m_receivedAt = 0;
};

} // namespace Poker::cdm
