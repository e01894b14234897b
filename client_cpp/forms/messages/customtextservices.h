#pragma once
// What the custom text message panel asks of the data model and the application to follow its
// links: tournament and table records, the requests that bring them, the game-server references
// the pending links keep, the lobby and table windows, the cashier and the browser. The data model
// and the running manager answer unless a test installs its own.

#include "lum/base/cstringutf8.h"
#include "records/table/ctableinfo.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Poker::cdm
{
class IClientSessionState;
}

namespace Poker::forms
{

class ICustomTextServices
{
public:
    virtual ~ICustomTextServices() = default;

    // The installed services (not owned); null restores the data model's.
    static void install(ICustomTextServices* services);
    static ICustomTextServices& of(cdm::IClientSessionState* session);

    // --- tournaments
    virtual bool hasTournament(uint32_t tournamentId) = 0;
    virtual bool isTournamentInfoPending(uint32_t tournamentId) = 0;
    virtual void requestLobbyTournamentInfo(uint32_t tournamentId, const void* requester) = 0;
    virtual bool isTournamentServerConnected(uint32_t tournamentId) = 0;
    virtual void showTournamentLobby(uint32_t tournamentId) = 0;
    // --- tables
    // The store's record of the table; false when it holds none.
    virtual bool tableInfo(uint32_t tableId, Poker::CTableInfo& out) = 0;
    virtual std::vector<Poker::CTableInfo> tables(int32_t gameType) = 0;
    // The state code of the first game server that serves the game type (0: none).
    virtual int32_t gameServerStateForGameType(int32_t gameType) = 0;
    virtual bool isTablesListPending(int32_t gameType) = 0;
    virtual void requestTablesList(int32_t gameType, const void* requester) = 0;
    virtual void openTableWindow(const Poker::CTableInfo& table) = 0;
    // A reference keeping the game server of the table (kind 0) or tournament (kind 1) wanted,
    // created and connected when missing; released when the handle goes.
    virtual std::shared_ptr<void> referenceServer(uint32_t objectId, int kind) = 0;
    // --- the application
    virtual void openCashier() = 0;
    // A web address in the system browser (the caller checked the scheme).
    virtual void openWebPage(const lum::base::CStringUtf8& url) = 0;
    // A "poker://" command the panel does not handle, for the application; true when used.
    virtual bool applicationCommand(const lum::base::CStringUtf8& command) = 0;
};

} // namespace Poker::forms
