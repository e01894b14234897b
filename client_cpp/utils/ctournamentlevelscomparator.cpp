/*
 * Orders blind-structure rows by a column chosen once in the constructor; an unknown column, or
 * "ante" for a game without antes, makes all rows compare as equal.
 */
#include "utils/ctournamentlevelscomparator.h"

#include <cstring>

namespace Poker::utils
{

CTournamentLevelsComparator::CTournamentLevelsComparator(const lum::base::CStringUtf8& column, bool ascending,
                                                         int32_t gameType)
    : m_column(EColumn::Other), m_ascending(ascending)
{
    if (column == "level")
        m_column = EColumn::Level;
    else if (column == "bets")
        m_column = EColumn::Bets;
    else if (column == "ante" && hasAntes(gameType))
        m_column = EColumn::Ante;
}

bool CTournamentLevelsComparator::hasAntes(int32_t gameType)
{
    static const char kAnteGames[] = "12346BCDEGHJKOPQXY";
    // strchr also finds the terminating zero, so a game type of 0 has to be kept out first; the
    // upper bound keeps the cast to char from changing the value.
    return gameType > 0 && gameType < 128 && std::strchr(kAnteGames, static_cast<char>(gameType)) != nullptr;
}

bool CTournamentLevelsComparator::operator()(const TournamentLevelRow& a, const TournamentLevelRow& b) const
{
    int64_t keyA = 0;
    int64_t keyB = 0;
    switch (m_column)
    {
    case EColumn::Level:
        keyA = a.level;
        keyB = b.level;
        break;
    case EColumn::Bets:
        keyA = a.bets;
        keyB = b.bets;
        break;
    case EColumn::Ante:
        keyA = a.ante;
        keyB = b.ante;
        break;
    case EColumn::Other:
        return false;
    }
    // Descending order swaps the operands instead of negating the result, so equal keys give false
    // both ways, as the standard sorts require.
    return m_ascending ? keyA < keyB : keyB < keyA;
}

} // namespace Poker::utils
