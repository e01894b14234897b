#pragma once

#include "gamestate/canimationevent.h"
#include "gamestate/cclientgamestate.h"
#include "records/table/ctableinfo.h"
#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Poker
{

// The recording of one played game: its table and its game states in order, each with the
// animation events that led to it.
class CGameReplayInfo : public ISerializable
{
public:
    // One recorded game state and the animation events that came with it.
    struct CSnapshot
    {
        CClientGameState m_state;
        std::vector<CAnimationEvent> m_events;
    };

    // Most snapshots, and most events of one snapshot, that a read accepts; a replay is one hand.
    static constexpr std::size_t kMaxSnapshots = 10000;
    static constexpr std::size_t kMaxEventsPerSnapshot = 10000;

    CGameReplayInfo() = default;

    void write(std::ostream& os) const override;
    // Replaces the whole replay, snapshots included; on failure the replay keeps its previous values.
    // A snapshot or event count above its limit fails with lum::base::ELogicError.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    uint32_t m_gameId = 0;
    CTableInfo m_tableInfo;
    std::vector<CSnapshot> m_snapshots;
};

} // namespace Poker
