#include "records/cchineseplayerhandresults.h"

#include "lobbywire.h"
#include "records/recordtext.h"

#include "lum/base/eexception.h"

namespace Poker
{

using namespace lobbywire;

namespace
{

constexpr size_t kMaxHandResults = 255;

} // namespace

CChinesePlayerHandResults::CChinesePlayerHandResults(uint32_t playerId) : m_playerId(playerId)
{
    for (int32_t hand = 0; hand < 3; ++hand)
    {
        m_handResults.emplace_back(hand);
    }
}

void CChinesePlayerHandResults::write(std::ostream& os) const
{
    if (m_handResults.size() > kMaxHandResults)
    {
        throw lum::base::ELogicError("vector size too long");
    }
    writeU32(os, m_playerId);
    writeI16(os, m_extraPoints);
    writeU8(os, m_handResults.size());
    for (const auto& result : m_handResults)
    {
        result.write(os);
    }
}

void CChinesePlayerHandResults::read(std::istream& is)
{
    CChinesePlayerHandResults r(*this);
    r.m_playerId = readU32(is);
    r.m_extraPoints = readI16(is);
    // Results below the new count stay and are read over; missing ones start as defaults.
    r.m_handResults.resize(readU8(is));
    for (auto& result : r.m_handResults)
    {
        result.read(is);
    }
    *this = std::move(r);
}

std::uint64_t CChinesePlayerHandResults::size() const
{
    return 7 + 5 * m_handResults.size();
}

CString CChinesePlayerHandResults::toString() const
{
    CString text(kRecordTextReserve);
    text += "CChinesePlayerHandResults( playerId=";
    appendDecimal(text, m_playerId);
    text += ", extraPoints=";
    appendDecimal(text, m_extraPoints);
    text += " )\n";
    for (size_t i = 0; i < m_handResults.size(); ++i)
    {
        text += "    ";
        appendDecimal(text, static_cast<unsigned long long>(i));
        text += ". ";
        text += m_handResults[i].toString();
        text += "\n";
    }
    return text;
}

} // namespace Poker
