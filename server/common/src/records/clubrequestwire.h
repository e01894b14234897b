#pragma once

// The head that the club membership, union membership and table participation requests share:
// id, clubId, playerId, reviewed, accepted, requestTimestamp, decisionTimestamp, in wire order.

#include "lobbywire.h"
#include "records/recordtext.h"

#include <cstdint>
#include <tuple>

namespace Poker::clubrequestwire
{

template <class R> void writeHead(std::ostream& os, const R& r)
{
    using namespace lobbywire;
    writeU32(os, r.m_id);
    writeU32(os, r.m_clubId);
    writeU32(os, r.m_playerId);
    writeBool(os, r.m_reviewed);
    writeBool(os, r.m_accepted);
    writeStr(os, r.m_requestTimestamp);
    writeStr(os, r.m_decisionTimestamp);
}

template <class R> void readHead(std::istream& is, R& r)
{
    using namespace lobbywire;
    r.m_id = readU32(is);
    r.m_clubId = readU32(is);
    r.m_playerId = readU32(is);
    r.m_reviewed = readBool(is);
    r.m_accepted = readBool(is);
    readStr(is, r.m_requestTimestamp);
    readStr(is, r.m_decisionTimestamp);
}

template <class R> std::uint64_t headSize(const R& r)
{
    return 14 + lobbywire::sizeStr(r.m_requestTimestamp) + lobbywire::sizeStr(r.m_decisionTimestamp);
}

// "id=…,clubId=…,playerId=…,reviewed=…,accepted=…,requestTimestamp=…,decisionTimestamp=…"
template <class R> void appendHead(lum::base::CStringUtf8& text, const R& r)
{
    text += "id=";
    appendDecimal(text, static_cast<unsigned long long>(r.m_id));
    text += ",clubId=";
    appendDecimal(text, static_cast<unsigned long long>(r.m_clubId));
    text += ",playerId=";
    appendDecimal(text, static_cast<unsigned long long>(r.m_playerId));
    text += ",reviewed=";
    appendDecimal(text, r.m_reviewed ? 1 : 0);
    text += ",accepted=";
    appendDecimal(text, r.m_accepted ? 1 : 0);
    text += ",requestTimestamp=";
    text += r.m_requestTimestamp;
    text += ",decisionTimestamp=";
    text += r.m_decisionTimestamp;
}

template <class R> auto headTie(const R& r)
{
    return std::tie(r.m_id, r.m_clubId, r.m_playerId, r.m_reviewed, r.m_accepted, r.m_requestTimestamp,
                    r.m_decisionTimestamp);
}

} // namespace Poker::clubrequestwire
