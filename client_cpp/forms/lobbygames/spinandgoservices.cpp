/*
 * Answers the spin-and-go panels' questions from the running application manager and its data
 * model, unless other services have been installed. The default implementation keeps no state:
 * each call fetches the manager again and gives false, an empty list or no action when it or its
 * model is absent.
 */
#include "forms/lobbygames/ispinandgoservices.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappmanager.h"
#include "forms/tournamentregistration/cregisterfortournamentdialog.h"
#include "gui/ui/ipokerdialog.h"
#include "records/tournament/cgrantticketinfo.h"

namespace Poker::forms
{

namespace
{

// The installer must keep the object alive until it installs another or null, since
// spinAndGoServices hands out a reference to it.
ISpinAndGoServices* s_spinAndGoServices = nullptr;

// The running application manager's data model and manager; every answer is empty without them.
class CAppSpinAndGoServices : public ISpinAndGoServices
{
public:
    bool isLoggedIn() const override
    {
        cdm::CClientDataModel* m = model();
        // An authorized session whose player id is still 0 counts as logged out.
        return m && m->isAuthorized() && m->playerId() != 0;
    }
    bool fastTournamentRegistration() const override
    {
        cc::CAppManager* m = manager();
        cc::CAppGameOptions* options = m ? m->gameOptions() : nullptr;
        return options && options->isFastTournamentRegistration();
    }
    std::vector<CMiniConfig::SpinPrizeItem> spinPrizeTable() const override
    {
        cdm::CClientDataModel* m = model();
        return m ? m->miniConfig().spinPrizeTable() : std::vector<CMiniConfig::SpinPrizeItem>();
    }
    bool hasPendingRequest(int typeId) const override
    {
        cdm::CClientDataModel* m = model();
        return m && m->hasPendingRequest(typeId, 0);
    }
    void requestRegisterInSpinTournaments(int64_t buyIn, uint32_t numberOfTournaments, int32_t moneyType,
                                          const void* requester) override
    {
        if (cdm::CClientDataModel* m = model())
            m->requestRegisterInSpinTournaments(buyIn, numberOfTournaments, moneyType, requester);
    }
    void requestLobbyTournamentInfo(uint32_t tournamentId, const void* requester) override
    {
        if (cc::CAppManager* m = manager())
            m->requestLobbyTournamentInfo(tournamentId, requester);
    }
    int runRegistrationDialog(gui::IPokerDialog& owner, const Poker::CTournamentInfoEx& tournament,
                              unsigned count) override
    {
        // Unlike the other calls, this one goes ahead without a manager: the dialog is then built
        // with a null model and pump. It lives on the stack, so it is gone once doModal has
        // returned its result.
        cc::CAppManager* m = manager();
        CRegisterForTournamentDialog dialog(model(), m ? m->notificationPump() : nullptr, tournament,
                                            Poker::CGrantTicketInfo(), count);
        return dialog.doModal(owner.dialogForm());
    }

private:
    static cc::CAppManager* manager() { return cc::CAppManager::instance(); }
    static cdm::CClientDataModel* model()
    {
        cc::CAppManager* m = manager();
        return m ? m->dataModel() : nullptr;
    }
};

} // namespace

void setSpinAndGoServices(ISpinAndGoServices* services)
{
    s_spinAndGoServices = services;
}

ISpinAndGoServices& spinAndGoServices()
{
    if (s_spinAndGoServices)
        return *s_spinAndGoServices;
    // Built on first use and kept until the program ends; as it stores no manager, it may be
    // created before one exists.
    static CAppSpinAndGoServices appServices;
    return appServices;
}

} // namespace Poker::forms
