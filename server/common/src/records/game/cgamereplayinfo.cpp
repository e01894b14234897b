/*
 * Gives CGameReplayInfo its stream layout from nested field tuples and builds its debug text by
 * hand. Bytes run from the game id through the table info to a counted list of snapshots, each
 * holding a state and its own counted list of events. Both counts pass through LimitedCount, so a
 * read throws on an oversized count. The text follows the same nesting, with SnapshotText printing
 * each snapshot.
 */
#include "records/game/cgamereplayinfo.h"

#include "../base/recordfields.h"

#include "lum/base/eexception.h"

#include <string>

namespace Poker
{

using namespace recordfields;

namespace
{

// Named arrays, since a string literal cannot be the template argument that LimitedCount takes as
// What.
constexpr char kSnapshot[] = "snapshot";
constexpr char kEvent[] = "animation event";

// A uint32 count that a read refuses above Limit.
template <std::size_t Limit, const char* What> struct LimitedCount : U32
{
    static void read(std::istream& is, std::uint32_t& count)
    {
        U32::read(is, count);
        // A count equal to Limit still passes; one more throws before read returns, so the caller
        // never gets the larger number.
        if (count > Limit)
        {
            throw lum::base::ELogicError((std::string("CGameReplayInfo: ") + What + " count " +
                                          std::to_string(count) + " exceeds the limit of " +
                                          std::to_string(Limit) + ".")
                                             .c_str());
        }
    }
};

// Must stay constexpr and ahead of kGameReplayInfoFields, which takes this tuple as a template
// argument.
constexpr std::tuple kSnapshotFields{
    wire<Rec>(&CGameReplayInfo::CSnapshot::m_state),
    wire<Seq<LimitedCount<CGameReplayInfo::kMaxEventsPerSnapshot, kEvent>, Rec>>(
        &CGameReplayInfo::CSnapshot::m_events),
};

constexpr std::tuple kGameReplayInfoFields{
    wire<U32>(&CGameReplayInfo::m_gameId),
    wire<Fresh<Rec>>(&CGameReplayInfo::m_tableInfo),
    wire<Seq<LimitedCount<CGameReplayInfo::kMaxSnapshots, kSnapshot>, Struct<kSnapshotFields>>>(
        &CGameReplayInfo::m_snapshots),
};

// The state, then its events a line each.
struct SnapshotText
{
    static void append(CString& text, const CGameReplayInfo::CSnapshot& snapshot)
    {
        text += snapshot.m_state.toString();
        text += "\nanimations = array[";
        appendDecimal(text, static_cast<unsigned long long>(snapshot.m_events.size()));
        text += "]\n";
        appendIndexedLines<RecText>(text, snapshot.m_events, "    [", "] => ", "\n");
    }
};

} // namespace

KAV_RECORD_BYTES_FROM_FIELDS(CGameReplayInfo, kGameReplayInfoFields)

CString CGameReplayInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "CGameReplayInfo( gameId=";
    appendDecimal(text, m_gameId);
    text += "\ntableInfo = ";
    text += m_tableInfo.toString();
    text += "\nsnapshots = array[";
    appendDecimal(text, static_cast<unsigned long long>(m_snapshots.size()));
    text += "]\n";
    // The last argument is empty because each snapshot's text already ends in a line break, even
    // with no events.
    appendIndexedLines<SnapshotText>(text, m_snapshots, "[", "] ======================>\n", "");
    return text;
}

} // namespace Poker
