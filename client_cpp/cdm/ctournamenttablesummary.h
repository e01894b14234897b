#pragma once

#include <cstdint>

namespace Poker::cdm
{

// The tournament part of a table's information panel, from the tournament's record, its
// level and its players list.
struct CTournamentTableSummary
{
    // Board and draw games with a level structure of blinds.
    bool blindsKind = false;
    // Stud games.
    bool studKind = false;
    bool running = false;
    bool participating = false;
    bool eliminated = false;
    // 1-based position in the players list by rank; -1 when the player is not in it.
    int64_t place = -1;
    uint64_t activePlayers = 0;
    uint64_t players = 0;
    uint64_t tables = 0;
    int32_t level = -1;
    int64_t blind = 0;
    int64_t bigBlind = 0;
    int64_t ante = 0;
    int64_t nextBlind = 0;
    int64_t nextBigBlind = 0;
    int64_t nextAnte = 0;
    int32_t secondsLeft = -1;
    int64_t totalStack = 0;
    int64_t averageStack = 0;
    int64_t minStack = 0;
    int64_t maxStack = 0;
};

} // namespace Poker::cdm
