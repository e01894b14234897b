#pragma once
// What the small message and question forms ask of the data model: the tournament requests of
// the add-on question, the client notification queue of the wait-list answer, the table names
// and the steady clock of its countdown, and the connection states of the lobby and the
// application server. The data model behind the session answers unless a test installs its own.

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <memory>

namespace Poker::cdm
{
class CNotification;
class IClientSessionState;
} // namespace Poker::cdm

namespace Poker::forms
{

class IMessageFormsServices
{
public:
    virtual ~IMessageFormsServices() = default;

    // The installed services (not owned); null restores the data model's.
    static void install(IMessageFormsServices* services);
    // The installed services, else those of the data model behind the session (answering
    // "nothing" when the session is none).
    static IMessageFormsServices& of(cdm::IClientSessionState* session);

    // --- tournament requests, on the connection of the tournament's game server (none: nothing)
    virtual void requestRebuy(uint32_t tournamentId, uint32_t playerEntryIdx, int32_t rebuyType,
                              const void* requester) = 0;
    virtual void requestTournamentPlayerCommand(uint32_t tournamentId, uint32_t playerEntryIdx,
                                                uint32_t command, const void* requester) = 0;
    // A client notification onto the data model's queue.
    virtual void pushNotification(std::unique_ptr<cdm::CNotification> notification) = 0;
    // The table's name (empty when the store does not hold it).
    virtual lum::base::CStringUtf8 tableName(uint32_t tableId) = 0;
    // Microseconds of a clock that never jumps (the countdowns).
    virtual int64_t steadyMicroseconds() = 0;

    // --- connections: the state codes of the active-servers list (0 when there is no record)
    virtual int32_t lobbyConnectionState() = 0;
    // A game-server connection flagged as the application server exists.
    virtual bool hasAppServerConnection() = 0;
    virtual int32_t appServerConnectionState() = 0;
};

} // namespace Poker::forms
