#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker::utils
{

// One level of a tournament's blind structure.
struct TournamentLevelRow
{
    int64_t bets = 0;  // the level's bet (the small blind where the game has blinds)
    int64_t ante = 0;  // 0 when the structure grows by formula
    int32_t level = 0; // 0-based
};

// The order of the blind-structure lists by "level", "bets" or "ante" (only for games that
// carry antes); "min" and any other column order nothing.
class CTournamentLevelsComparator
{
public:
    CTournamentLevelsComparator(const lum::base::CStringUtf8& column, bool ascending, int32_t gameType);

    bool operator()(const TournamentLevelRow& a, const TournamentLevelRow& b) const;

    static bool hasAntes(int32_t gameType);

private:
    enum class EColumn
    {
        Level,
        Bets,
        Ante,
        Other
    };

    EColumn m_column;
    bool m_ascending;
};

} // namespace Poker::utils
