/*
 * Answers the lobby dialogs' requests by passing each one on to the application manager, its data
 * model, or the options and cashier dialogs. Callers reach it through lobbyDialogsServices(),
 * which picks an installed object first and falls back on a shared default. That default holds no
 * state: where it needs the manager it looks it up again on every call, so it can be used before a
 * manager exists and after it has gone. Requests that find nothing to act on are dropped quietly,
 * apart from the log lines of search and logout.
 */
#include "forms/lobbychat/ilobbydialogsservices.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/iappwindows.h"
#include "forms/cashier/ccashierhtmldialog.h"
#include "forms/formsappservices.h"
#include "forms/options/coptionsdialog.h"
#include "gui/ui/ipokerdialog.h"
#include "records/table/ctableinfo.h"

#include "lum/logging/clogger.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_lobbyDialogsLogger("Forms.LobbyDialogs");
// A bare pointer that is never deleted here, so whoever installs an object must keep it alive
// until it is replaced or reset with null.
ILobbyDialogsServices* s_lobbyDialogsServices = nullptr;
CPlayerSearchOpener s_playerSearchOpener;

constexpr int kLobbyDialogsTransferPage = 4;

// The running application manager's answers; "nothing" without one.
class CAppManagerLobbyDialogsServices : public ILobbyDialogsServices
{
public:
    cdm::IClientSessionState* session() override { return managerDataModel(); }
    cc::CNotificationPump* pump() override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        return manager ? manager->notificationPump() : nullptr;
    }
    void blockPlayerChat(uint32_t playerId) override
    {
        if (cc::CAppGameOptions* options = gameOptions())
            options->setBlockPlayerChatMessages(playerId, true);
    }
    void openTable(uint32_t tableId) override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        cdm::CClientDataModel* model = managerDataModel();
        IFormsAppServices* services = formsAppServices();
        if (!manager || !model || !services)
            return;
        Poker::CTableInfo table;
        // Without a tables store the record stays default-constructed and carries nothing but the
        // id set below.
        if (model->tablesStore())
            table = model->tablesStore()->getTableInfo(tableId);
        // A table the lobby does not list yet is still asked for by its id.
        table.m_tableId = tableId;
        // The cast gives null when there is no main dialog or it is not an IPokerDialog, and the
        // request goes out with that null.
        services->requestTableDlgShow(table, 0, dynamic_cast<gui::IPokerDialog*>(manager->mainDialog()),
                                      true);
    }
    void openTournamentLobby(uint32_t tournamentId) override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        if (manager && manager->sessionUi())
            manager->sessionUi()->createTournamentLobby(tournamentId, false);
    }
    void openChatOptions() override
    {
        COptionsDialog* dialog = COptionsDialog::openOptions(0);
        if (!dialog || !dialog->isWindow())
            return;
        dialog->bringToFront();
        dialog->selectTab(COptionsDialog::kTabChatSettings);
    }
    void openTransfer(const CStringUtf8& nick) override
    {
        CCashierHTMLDialog* cashier = CCashierHTMLDialog::openCashier(kLobbyDialogsTransferPage, nick);
        if (cashier && cashier->isWindow())
            cashier->bringToFront();
    }
    void searchPlayer(const CStringUtf8& nick, gui::IPokerDialog& owner) override
    {
        // Tested first because calling an empty std::function throws std::bad_function_call.
        if (s_playerSearchOpener)
            s_playerSearchOpener(nick, owner);
        else
            s_lobbyDialogsLogger.log(lum::base::logging::LevelWarn,
                                     CStringUtf8("No player search to open for ") + nick);
    }
    bool isLoginMessageShown() override
    {
        const cc::CAppGameOptions* options = gameOptions();
        // No options counts as shown. Since setLoginMessageShown() drops its value in that state,
        // setting false and reading back still gives true.
        return options == nullptr || options->isLoginMessageShown();
    }
    void setLoginMessageShown(bool shown) override
    {
        if (cc::CAppGameOptions* options = gameOptions())
            options->setLoginMessageShown(shown);
    }
    void logout(const CStringUtf8& reason) override
    {
        // Logged before the manager is looked up, so the reason is recorded even when there is
        // nobody to log out.
        s_lobbyDialogsLogger.log(lum::base::logging::LevelInfo, CStringUtf8("Logging out: ") + reason);
        if (cc::CAppManager* manager = cc::CAppManager::instance())
            manager->logout(nullptr, false);
    }

private:
    static cc::CAppGameOptions* gameOptions()
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        return manager ? manager->gameOptions() : nullptr;
    }
};

} // namespace

void setLobbyDialogsServices(ILobbyDialogsServices* services)
{
    s_lobbyDialogsServices = services;
}

ILobbyDialogsServices& lobbyDialogsServices()
{
    static CAppManagerLobbyDialogsServices s_managerServices;
    // The choice is made per call. A reference kept across setLobbyDialogsServices() still points
    // to the earlier object, so ask again instead of storing it.
    return s_lobbyDialogsServices ? *s_lobbyDialogsServices : s_managerServices;
}

void setPlayerSearchOpener(CPlayerSearchOpener opener)
{
    // Replaces the earlier opener; passing an empty function brings back the log-only behaviour.
    s_playerSearchOpener = std::move(opener);
}

} // namespace Poker::forms
