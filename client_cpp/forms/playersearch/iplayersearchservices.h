#pragma once
// What the player search asks of the application: the player-tables request and its stored answer,
// the tables store, the table's game server, the table windows, the room's profile page and the
// invitation dialog. The data model and application manager answer unless a test installs its own.

#include "cdm/cplayertablesrequests.h"
#include "cdm/stores/cserverref.h"
#include "records/table/ctableinfo.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker::cc
{
class CNotificationPump;
}
namespace Poker::cdm
{
class IClientSessionState;
}
namespace Poker::gui
{
class IPokerDialog;
}

namespace Poker::forms
{

class IPlayerSearchServices
{
public:
    virtual ~IPlayerSearchServices() = default;

    // The data model and pump the openers give the dialog.
    virtual cdm::IClientSessionState* session() = 0;
    virtual cc::CNotificationPump* pump() = 0;

    // Sends "GetPlayerTablesByNick"; the request's message id (0 when nothing was sent).
    virtual uint32_t requestPlayerTablesByNick(const lum::base::CStringUtf8& nick, const void* requester) = 0;
    // The request's stored answer (player id 0 while none came).
    virtual cdm::CPlayerTablesResult playerTables(uint32_t requestId) const = 0;
    // The tables store's record (table id 0 when it has none).
    virtual Poker::CTableInfo tableInfo(uint32_t tableId) const = 0;
    // A reference that keeps the table's game server wanted.
    virtual cdm::CServerRef tableServer(uint32_t tableId) = 0;
    // Brings the table window registered under the id forward; false when there is none.
    virtual bool activateTableWindow(const lum::base::CStringUtf8& dialogId) = 0;
    // Opens the table's window (the manager's limit and tag rules apply).
    virtual void requestTableDlgShow(const Poker::CTableInfo& table, uint32_t entryIndex,
                                     gui::IPokerDialog* owner) = 0;
    // The endpoint of the room's configuration; empty when it is not configured.
    virtual lum::base::CStringUtf8 endpointUrl(const lum::base::CStringUtf8& key) = 0;
    // Opens the page in the system browser with one query parameter (percent-encoded).
    virtual void openWebPageWithParam(const lum::base::CStringUtf8& url, const lum::base::CStringUtf8& key,
                                      const lum::base::CStringUtf8& value) = 0;
    // The invitation of the found player, run modally over the parent; its result.
    virtual int runInvitation(gui::IPokerDialog* parent, uint32_t playerId,
                              const lum::base::CStringUtf8& nick) = 0;
};

// The installed services (not owned); null restores the application's.
void setPlayerSearchServices(IPlayerSearchServices* services);
IPlayerSearchServices& playerSearchServices();

// Whether a page of the room's configuration may be opened: an http or https address with a host.
bool isWebPageAddress(const lum::base::CStringUtf8& url);

} // namespace Poker::forms
