#include "records/cchinesehandresults.h"

#include "lobbywire.h"
#include "records/recordtext.h"

#include "lum/base/eexception.h"

#include <algorithm>
#include <limits>

namespace Poker
{

using namespace lobbywire;

namespace
{

constexpr size_t kMaxPlayers = 255;

} // namespace

void CChineseHandResults::write(std::ostream& os) const
{
    if (m_playerPoints.size() > kMaxPlayers)
    {
        throw lum::base::ELogicError("vector size too long");
    }
    writeU8(os, static_cast<uint64_t>(m_handNumber));
    writeU8(os, m_playerPoints.size());
    for (const auto& entry : m_playerPoints)
    {
        writeU32(os, entry.playerId);
        writeI16(os, entry.points);
    }
}

void CChineseHandResults::read(std::istream& is)
{
    CChineseHandResults r;
    r.m_handNumber = readU8(is);
    r.m_playerPoints.resize(readU8(is));
    for (auto& entry : r.m_playerPoints)
    {
        entry.playerId = readU32(is);
        entry.points = readI16(is);
    }
    *this = std::move(r);
}

std::uint64_t CChineseHandResults::size() const
{
    return 2 + 6 * m_playerPoints.size();
}

CString CChineseHandResults::toString() const
{
    CString text(kRecordTextReserve);
    text += "CChineseHandResults( handNumber=";
    appendDecimal(text, m_handNumber);
    text += " )\n";
    for (size_t i = 0; i < m_playerPoints.size(); ++i)
    {
        text += "    ";
        appendDecimal(text, static_cast<unsigned long long>(i));
        text += ". ";
        appendDecimal(text, m_playerPoints[i].playerId);
        text += ": ";
        appendDecimal(text, m_playerPoints[i].points);
        text += "\n";
    }
    return text;
}

int32_t CChineseHandResults::getPlayerPoints(uint32_t playerId) const
{
    const auto found =
        std::find_if(m_playerPoints.begin(), m_playerPoints.end(),
                     [playerId](const CPlayerPoints& entry) { return entry.playerId == playerId; });
    return found == m_playerPoints.end() ? 0 : found->points;
}

void CChineseHandResults::setPlayerPoints(uint32_t playerId, int32_t points)
{
    const auto found =
        std::find_if(m_playerPoints.begin(), m_playerPoints.end(),
                     [playerId](const CPlayerPoints& entry) { return entry.playerId == playerId; });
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
                found->points = entry.points > 0 ? std::numeric_limits<int32_t>::max()
                                                 : std::numeric_limits<int32_t>::min();
            }
        }
    }
    return *this;
}

} // namespace Poker
