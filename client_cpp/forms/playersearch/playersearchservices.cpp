/*
 * Connects the player search to the running application, while letting another implementation be
 * installed in its place. Callers go through playerSearchServices(), which returns the installed
 * object or else a shared default one. The default looks up the application manager or its data
 * model afresh on each call and keeps neither, so a call made before they exist or after they are
 * gone yields a null, zero, false or empty answer. A separate check decides whether a configured
 * page address is fit for opening.
 */
#include "forms/playersearch/iplayersearchservices.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/cgameservers.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "clientcore/web/cappweburls.h"
#include "forms/formsappservices.h"
#include "forms/tournamentregistration/tournamentregistrationopeners.h"

#include <QUrl>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Not owned: whoever installs an object must keep it alive until another one, or null, is set.
IPlayerSearchServices* s_playerSearchServices = nullptr;

// The running application manager's data model, table windows and web pages; every answer is
// empty without them.
class CAppPlayerSearchServices : public IPlayerSearchServices
{
public:
    cdm::IClientSessionState* session() override { return managerDataModel(); }
    cc::CNotificationPump* pump() override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        return m ? m->notificationPump() : nullptr;
    }
    uint32_t requestPlayerTablesByNick(const CStringUtf8& nick, const void* requester) override
    {
        cdm::CClientDataModel* m = managerDataModel();
        return m ? m->requestPlayerTablesByNick(nick, requester) : 0;
    }
    // Without a data model the result still carries the id asked for, so the caller can match it
    // to its request.
    cdm::CPlayerTablesResult playerTables(uint32_t requestId) const override
    {
        cdm::CClientDataModel* m = managerDataModel();
        if (!m)
        {
            cdm::CPlayerTablesResult none;
            none.requestId = requestId;
            return none;
        }
        return m->playerTablesRequests().result(requestId);
    }
    Poker::CTableInfo tableInfo(uint32_t tableId) const override
    {
        cdm::CClientDataModel* m = managerDataModel();
        // The condition groups as (m && hasTable), so the store is neither reached through a null
        // model nor asked for a record it lacks.
        return m && m->tablesStore()->hasTable(tableId) ? m->tablesStore()->getTableInfo(tableId)
                                                        : Poker::CTableInfo();
    }
    cdm::CServerRef tableServer(uint32_t tableId) override
    {
        cdm::CClientDataModel* m = managerDataModel();
        return m ? m->gameServers().referenceFor(tableId, 0) : cdm::CServerRef();
    }
    bool activateTableWindow(const CStringUtf8& dialogId) override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        return m && m->tableDialogs().findPokerDialog(dialogId, true) != nullptr;
    }
    void requestTableDlgShow(const Poker::CTableInfo& table, uint32_t entryIndex,
                             gui::IPokerDialog* owner) override
    {
        if (IFormsAppServices* app = formsAppServices())
            app->requestTableDlgShow(table, entryIndex, owner, true);
    }
    CStringUtf8 endpointUrl(const CStringUtf8& key) override
    {
        cdm::CClientDataModel* m = managerDataModel();
        return m ? m->miniConfig().getEndpointUrl(key) : CStringUtf8();
    }
    void openWebPageWithParam(const CStringUtf8& url, const CStringUtf8& key,
                              const CStringUtf8& value) override
    {
        if (cc::CAppManager* m = cc::CAppManager::instance())
            m->webPages().openWebPageWithParam(url, key, value);
    }
    int runInvitation(gui::IPokerDialog* parent, uint32_t playerId, const CStringUtf8& nick) override
    {
        return runInvitePlayerToTournament(parent, playerId, nick);
    }
};

} // namespace

void setPlayerSearchServices(IPlayerSearchServices* services)
{
    s_playerSearchServices = services;
}

IPlayerSearchServices& playerSearchServices()
{
    if (s_playerSearchServices)
        return *s_playerSearchServices;
    // Built on the first call that finds nothing installed, then shared by later calls; it holds
    // no state of its own.
    static CAppPlayerSearchServices appServices;
    return appServices;
}

// Strict parsing rejects malformed input instead of repairing it. A relative path fails for want
// of a scheme and host, an "ftp" address fails on its scheme, and "HTTPS" passes because the
// scheme is compared in lower case.
bool isWebPageAddress(const CStringUtf8& url)
{
    const QUrl parsed(QString::fromUtf8(url.c_str()), QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    return parsed.isValid() && !parsed.host().isEmpty() && (scheme == "http" || scheme == "https");
}

} // namespace Poker::forms
