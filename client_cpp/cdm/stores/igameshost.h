#pragma once

#include "cdm/inotificationqueue.h"
#include "cdm/stores/ctournamententrystatus.h"

#include "records/table/ctableinfopermanent.h"

#include <cstdint>

namespace Poker::cdm
{

// What the games store reaches through its owner, the data model: the tables and tournaments
// stores, the player account, the mini configuration and the notification queue. The store calls
// the first three reads before it takes its own mutex, never while holding it.
class IGamesHost
{
public:
    virtual ~IGamesHost() = default;

    // The table's permanent record; a record of another table id when the table is unknown.
    virtual CTableInfoPermanent tableInfoPermanent(uint32_t tableId) const = 0;
    // The game before gameId at the table for the player entry (history not required), 0 for none.
    virtual uint32_t previousGameIdForEntry(uint32_t tableId, uint64_t playerEntryIdx,
                                            uint32_t gameId) const = 0;
    // The tournament's level state as the tournaments store holds it.
    virtual CTournamentLevelInfo tournamentLevel(uint32_t tournamentId) const = 0;

    // The logged-in player's id, 0 when nobody is logged in.
    virtual uint32_t playerId() const = 0;
    // The mini configuration's "HideRakeAtTable".
    virtual bool hideRakeAtTable() const = 0;
    // The mini configuration's "UseDisplayNameInsteadOfNickInClient".
    virtual bool useDisplayNames() const = 0;

    // The data model's notification queue; the store pushes while it holds its own mutex.
    virtual INotificationQueue& notificationQueue() = 0;
};

} // namespace Poker::cdm
