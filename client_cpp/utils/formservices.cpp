/*
 * Gives forms their configuration and currency data through one interface, so that they need no
 * direct access to the running application. formServices() hands out the installed implementation
 * if there is one, else a shared one that queries the application's data model. That one looks the
 * model up again on each call and answers with a fixed default when it finds none, so forms also
 * work without an application.
 */
#include "utils/formservices.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappmanager.h"

namespace Poker::utils
{

namespace
{

// The running application's data model, or the configuration's defaults without one.
class CAppFormServices : public IFormServices
{
public:
    // Without a model the stricter rule applies: alphanumeric names only.
    bool allowOnlyAlphanumericPlayerName() const override
    {
        cdm::CClientDataModel* model = dataModel();
        return model ? model->miniConfig().allowOnlyAlphanumericCharactersInPlayerName() : true;
    }
    Poker::CMixedGamesConfig mixedGames() const override
    {
        cdm::CClientDataModel* model = dataModel();
        return model ? model->miniConfig().mixedGames() : Poker::CMixedGamesConfig();
    }
    Poker::CTableCashTableConfig tableCashTable() const override
    {
        cdm::CClientDataModel* model = dataModel();
        return model ? model->miniConfig().tableCashTable() : Poker::CTableCashTableConfig();
    }
    Poker::CChineseTableCashTableConfig chineseTableCashTable() const override
    {
        cdm::CClientDataModel* model = dataModel();
        return model ? model->miniConfig().chineseTableCashTable() : Poker::CChineseTableCashTableConfig();
    }
    uint32_t currencyFlags(int32_t moneyType) const override
    {
        cdm::CClientDataModel* model = dataModel();
        return model ? model->currencies().getCurrencyByMoneyType(moneyType).m_flags : 0u;
    }
    // The caller's default serves twice: it is handed to the configuration lookup, and it is the
    // result when there is no model.
    int32_t updateInterval(const lum::base::CStringUtf8& option, int32_t defaultValue) const override
    {
        cdm::CClientDataModel* model = dataModel();
        return model ? model->miniConfig().getUpdateInterval(option, defaultValue) : defaultValue;
    }

    std::vector<uint32_t> allowedSeats(int32_t gameType) const override
    {
        cdm::CClientDataModel* model = dataModel();
        return model ? model->miniConfig().getAllowedSeatsForGameType(gameType) : std::vector<uint32_t>();
    }
    std::vector<uint32_t> tournamentAllowedMaxPlayers() const override
    {
        cdm::CClientDataModel* model = dataModel();
        return model ? model->miniConfig().tournamentAllowedMaxPlayers() : std::vector<uint32_t>();
    }
    lum::base::CStringUtf8 currencyName(int32_t moneyType) const override
    {
        cdm::CClientDataModel* model = dataModel();
        return model ? model->currencies().getCurrencyByMoneyType(moneyType).m_name
                     : lum::base::CStringUtf8();
    }

private:
    // A missing manager and a manager without a model both come out as null, so callers have a
    // single case to test. The pointer is fetched per call and not cached, which lets a model that
    // appears later be picked up.
    static cdm::CClientDataModel* dataModel()
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        return manager ? manager->dataModel() : nullptr;
    }
};

// Borrowed, not owned: whoever installs an object must keep it alive until it is replaced or
// reset.
const IFormServices* g_installed = nullptr;

} // namespace

void setFormServices(const IFormServices* services)
{
    // Passing null brings the application's own services back. References obtained earlier from
    // formServices() still point to the previous object.
    g_installed = services;
}

const IFormServices& formServices()
{
    // Constructed on the first call and kept until the program ends. It holds no state, so sharing
    // one instance among callers is enough.
    static const CAppFormServices appServices;
    return g_installed ? *g_installed : appServices;
}

} // namespace Poker::utils
