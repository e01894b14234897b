/*
 * Keeps the points of the players in one hand, and lets callers look them up, set them or add
 * another result to them. Lookups go through the list from the front and match on playerId, so the
 * first entry for a player is the one that counts. One field list describes both the wire form and
 * the text.
 */
#include "records/game/cchinesehandresults.h"

#include "../base/recordfields.h"

#include <algorithm>
#include <limits>

namespace Poker
{

using namespace recordfields;

namespace
{

constexpr std::tuple kPointsFields{
    wire<U32>(&CChineseHandResults::CPlayerPoints::playerId),
    wire<I16>(&CChineseHandResults::CPlayerPoints::points),
};

// "playerId: points".
struct PointsText
{
    // Player 7 with -3 points gives "7: -3".
    static void append(CString& text, const CChineseHandResults::CPlayerPoints& entry)
    {
        appendDecimal(text, entry.playerId);
        text += ": ";
        appendDecimal(text, entry.points);
    }
};

// m_playerPoints is listed twice: first for the wire, with a U8 count and at most 255 entries,
// then for its lines of text.
constexpr std::tuple kChineseHandResultsFields{
    field<U8>("handNumber", &CChineseHandResults::m_handNumber),
    wire<Seq<U8, Struct<kPointsFields>, 255>>(&CChineseHandResults::m_playerPoints),
    attached<ClosingNumberedLines<PointsText>>(&CChineseHandResults::m_playerPoints),
};

} // namespace

KAV_RECORD_FROM_FIELDS(CChineseHandResults, kChineseHandResultsFields, "CChineseHandResults( ", ", ", "")

int32_t CChineseHandResults::getPlayerPoints(uint32_t playerId) const
{
    const auto found =
        std::find_if(m_playerPoints.begin(), m_playerPoints.end(),
                     [playerId](const CPlayerPoints& entry) { return entry.playerId == playerId; });
    // An unlisted player gets 0, the same answer as a listed player with 0 points.
    return found == m_playerPoints.end() ? 0 : found->points;
}

void CChineseHandResults::setPlayerPoints(uint32_t playerId, int32_t points)
{
    const auto found =
        std::find_if(m_playerPoints.begin(), m_playerPoints.end(),
                     [playerId](const CPlayerPoints& entry) { return entry.playerId == playerId; });
    // Replaces the points rather than adding to them, and appends only when the player is not
    // listed, so setting twice makes no second entry.
    if (found == m_playerPoints.end())
    {
        m_playerPoints.push_back({playerId, points});
    }
    else
    {
        found->points = points;
    }
}

CChineseHandResults& CChineseHandResults::operator+=(const CChineseHandResults& other)
{
    // A copy of the other's entries, so that adding an object to itself is safe.
    const std::vector<CPlayerPoints> added = other.m_playerPoints;
    // Merges by player: {7: 10} plus {7: -4, 9: 5} gives {7: 6, 9: 5}.
    for (const auto& entry : added)
    {
        const auto found =
            std::find_if(m_playerPoints.begin(), m_playerPoints.end(),
                         [&entry](const CPlayerPoints& own) { return own.playerId == entry.playerId; });
        if (found == m_playerPoints.end())
        {
            m_playerPoints.push_back(entry);
        }
        else
        {
            // Sums stop at the ends of the range rather than wrap.
            if (__builtin_add_overflow(found->points, entry.points, &found->points))
            {
                // The builtin has already stored the wrapped sum, so it is overwritten here. A sum
                // overflows only when both numbers have the same sign, so the sign of entry.points
                // tells which end was passed.
                found->points = entry.points > 0 ? std::numeric_limits<int32_t>::max()
                                                 : std::numeric_limits<int32_t>::min();
            }
        }
    }
    return *this;
}

} // namespace Poker
