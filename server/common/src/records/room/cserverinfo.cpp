/*
 * Describes a server in bytes and text and tells whether it serves a given game type. The wire
 * sends the game types as a counted list of codes, while the text shows the key of each code.
 */
#include "records/room/cserverinfo.h"

#include "../base/recordfields.h"
#include "records/base/codekeys.h"

#include <algorithm>

namespace Poker
{

using namespace recordfields;

namespace
{

struct YesNo
{
    static void append(CString& text, bool value) { text += value ? "yes" : "no"; }
};

void appendGameTypes(CString& text, const CServerInfo& r)
{
    for (std::size_t i = 0; i < r.m_gameTypes.size(); ++i)
    {
        // The comma goes before each key but the first, so three types give two commas and an
        // empty list prints nothing.
        if (i != 0)
        {
            text += ",";
        }
        text += gameTypeKey(r.m_gameTypes[i]);
    }
}

// A game type takes one signed byte on the wire, although servesGameType() is asked with a 32-bit
// value, so codes must stay within -128 to 127.
constexpr std::tuple kServerInfoFields{
    wire<U32>(&CServerInfo::m_id),           wire<Str>(&CServerInfo::m_slot),
    wire<Bool>(&CServerInfo::m_terminating), wire<Bool>(&CServerInfo::m_isAppServer),
    wire<U32>(&CServerInfo::m_upTime),       wire<Str>(&CServerInfo::m_host),
    wire<U32>(&CServerInfo::m_port),         wire<Seq<U32, I8>>(&CServerInfo::m_gameTypes),
};

constexpr std::tuple kServerInfoTextItems{
    textOnly<Dec>("id", &CServerInfo::m_id),
    textOnly<Text>("slot", &CServerInfo::m_slot),
    textOnly<YesNo>("terminating", &CServerInfo::m_terminating),
    textOnly<Dec>("upTime", &CServerInfo::m_upTime),
    textOnly<YesNo>("isAppServer", &CServerInfo::m_isAppServer),
    textOnly<Text>("host", &CServerInfo::m_host),
    textOnly<Dec>("port", &CServerInfo::m_port),
    textItem<CServerInfo>("gameTypes", appendGameTypes),
};

} // namespace

KAV_RECORD_WITH_TEXT_ITEMS(CServerInfo, kServerInfoFields, "CServerInfo( ", kServerInfoTextItems, ", ", " )")

bool CServerInfo::servesGameType(int32_t gameType) const
{
    // An empty list makes this false for any game type.
    return std::find(m_gameTypes.begin(), m_gameTypes.end(), gameType) != m_gameTypes.end();
}

} // namespace Poker
