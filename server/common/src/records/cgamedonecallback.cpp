#include "records/cgamedonecallback.h"

#include "historywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace historywire;

void CGameDoneCallback::write(std::ostream& os) const
{
    if (m_participations.size() > kMaxParticipations)
    {
        throw lum::base::ELogicError("CGameDoneCallback: too many participations");
    }
    writeU32(os, m_gameId);
    writeU32(os, m_tableId);
    writeP64(os, m_totalRake);
    writeStr(os, m_startedStamp);
    writeStr(os, m_endedStamp);
    writeI8(os, static_cast<int64_t>(m_participations.size()));
    for (const auto& participation : m_participations)
    {
        participation.write(os);
    }
}

void CGameDoneCallback::read(std::istream& is)
{
    CGameDoneCallback r;
    r.m_gameId = readU32(is);
    r.m_tableId = readU32(is);
    r.m_totalRake = readP64(is);
    readStr(is, r.m_startedStamp);
    readStr(is, r.m_endedStamp);
    const int count = readI8(is);
    if (count < 0)
    {
        throw lum::base::ELogicError("CGameDoneCallback: negative participation count");
    }
    r.m_participations.resize(static_cast<std::size_t>(count));
    for (auto& participation : r.m_participations)
    {
        participation.read(is);
    }
    *this = std::move(r);
}

std::uint64_t CGameDoneCallback::size() const
{
    std::uint64_t total = 4 + 4 + sizeP64(m_totalRake) + sizeStr(m_startedStamp) + sizeStr(m_endedStamp) + 1;
    for (const auto& participation : m_participations)
    {
        total += participation.size();
    }
    return total;
}

CString CGameDoneCallback::toString() const
{
    CString text(kRecordTextReserve);
    text += "CGameDoneCallback gameId=";
    appendDecimal(text, m_gameId);
    text += ", tableId=";
    appendDecimal(text, m_tableId);
    text += ", totalRake=";
    appendDecimal(text, m_totalRake);
    text += ", [";
    text += m_startedStamp;
    text += " - ";
    text += m_endedStamp;
    text += "], participations=";
    appendDecimal(text, m_participations.size());
    if (!m_participations.empty())
    {
        text += "\n";
        for (std::size_t i = 0; i < m_participations.size(); ++i)
        {
            text += "[";
            appendDecimal(text, i);
            text += "] (";
            text += m_participations[i].toString();
            text += ")\n";
        }
    }
    return text;
}

} // namespace Poker
