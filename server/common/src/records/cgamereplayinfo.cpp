/*
 * Stores a replay as a game id, the table's description and a list of snapshots, each holding a
 * state and the animation events that go with it. The nested records write, read, measure and
 * print themselves, and the code here adds the id and the list counts around them. The stream
 * carries no field marks, so reading must follow the exact order of writing, and size has to count
 * the same bytes.
 */
#include "records/cgamereplayinfo.h"

#include "lobbywire.h"
#include "records/recordtext.h"

#include "lum/base/eexception.h"

#include <string>

namespace Poker
{

using namespace lobbywire;

namespace
{

// Checks a count before the caller loops on it, so a damaged stream cannot ask for billions of
// entries. A count equal to the limit passes; one above it throws ELogicError.
unsigned readCount(std::istream& is, std::size_t limit, const char* what)
{
    const unsigned count = readU32(is);
    if (count > limit)
    {
        throw lum::base::ELogicError((std::string("CGameReplayInfo: ") + what + " count " +
                                      std::to_string(count) + " exceeds the limit of " +
                                      std::to_string(limit) + ".")
                                         .c_str());
    }
    return count;
}

} // namespace

void CGameReplayInfo::write(std::ostream& os) const
{
    writeU32(os, m_gameId);
    m_tableInfo.write(os);
    writeU32(os, m_snapshots.size());
    for (const CSnapshot& snapshot : m_snapshots)
    {
        snapshot.m_state.write(os);
        writeU32(os, snapshot.m_events.size());
        for (const CAnimationEvent& event : snapshot.m_events)
        {
            event.write(os);
        }
    }
}

void CGameReplayInfo::read(std::istream& is)
{
    // Everything is read into a fresh record and moved over this one at the end, so an exception
    // midway leaves the old contents in place.
    CGameReplayInfo r;
    r.m_gameId = readU32(is);
    r.m_tableInfo.read(is);
    const unsigned snapshotCount = readCount(is, kMaxSnapshots, "snapshot");
    for (unsigned i = 0; i < snapshotCount; ++i)
    {
        CSnapshot snapshot;
        snapshot.m_state.read(is);
        const unsigned eventCount = readCount(is, kMaxEventsPerSnapshot, "animation event");
        for (unsigned j = 0; j < eventCount; ++j)
        {
            CAnimationEvent event;
            event.read(is);
            snapshot.m_events.push_back(std::move(event));
        }
        r.m_snapshots.push_back(std::move(snapshot));
    }
    *this = std::move(r);
}

std::uint64_t CGameReplayInfo::size() const
{
    // The 8 covers the game id and the snapshot count, and the 4 added per snapshot is its event
    // count. Two snapshots thus add 16 bytes to what the nested records report.
    std::uint64_t total = 8 + m_tableInfo.size();
    for (const CSnapshot& snapshot : m_snapshots)
    {
        total += snapshot.m_state.size() + 4;
        for (const CAnimationEvent& event : snapshot.m_events)
        {
            total += event.size();
        }
    }
    return total;
}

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
    for (std::size_t i = 0; i < m_snapshots.size(); ++i)
    {
        const CSnapshot& snapshot = m_snapshots[i];
        text += "[";
        appendDecimal(text, static_cast<unsigned long long>(i));
        text += "] ======================>\n";
        text += snapshot.m_state.toString();
        text += "\nanimations = array[";
        appendDecimal(text, static_cast<unsigned long long>(snapshot.m_events.size()));
        text += "]\n";
        for (std::size_t j = 0; j < snapshot.m_events.size(); ++j)
        {
            text += "    [";
            appendDecimal(text, static_cast<unsigned long long>(j));
            text += "] => ";
            text += snapshot.m_events[j].toString();
            text += "\n";
        }
    }
    return text;
}

} // namespace Poker
