// The filter pages' reads from the running application's data model.

#include "forms_mobile/imainmenufiltersources.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappmanager.h"

namespace Poker::forms
{

namespace
{

// Not owned here. Whoever installs an object must replace it or put null back before destroying
// it, because mainMenuFilterSources() dereferences this pointer on each call.
IMainMenuFilterSources* s_installedFilterSources = nullptr;

// The data model's request type of "GetTablesList".
constexpr int kGetTablesListType = 15;

// Keeps no state of its own. Each method looks the data model up again and, when there is none,
// returns an empty or default-constructed value, so a filter page opened before the model exists
// gets no values to list and needs no null check.
class CModelFilterSources : public IMainMenuFilterSources
{
public:
    std::vector<uint32_t> allowedSeats(int32_t gameType) override
    {
        cdm::CClientDataModel* model = dataModel();
        return model != nullptr ? model->miniConfig().getAllowedSeatsForGameType(gameType)
                                : std::vector<uint32_t>();
    }
    std::vector<uint32_t> tableAllowedSpeeds() override
    {
        cdm::CClientDataModel* model = dataModel();
        return model != nullptr ? model->miniConfig().tableAllowedSpeeds() : std::vector<uint32_t>();
    }
    std::vector<uint32_t> tableAllowedPlayTimeSeconds() override
    {
        cdm::CClientDataModel* model = dataModel();
        return model != nullptr ? model->miniConfig().tableAllowedPlayTimeSeconds() : std::vector<uint32_t>();
    }
    std::vector<uint32_t> tableAllowedBuyInsInBB() override
    {
        cdm::CClientDataModel* model = dataModel();
        return model != nullptr ? model->miniConfig().tableAllowedBuyInsInBB() : std::vector<uint32_t>();
    }
    std::vector<uint32_t> tournamentAllowedMaxPlayers() override
    {
        cdm::CClientDataModel* model = dataModel();
        return model != nullptr ? model->miniConfig().tournamentAllowedMaxPlayers() : std::vector<uint32_t>();
    }
    std::vector<int64_t> tableAllowedLowBets() override
    {
        cdm::CClientDataModel* model = dataModel();
        return model != nullptr ? model->miniConfig().getTableAllowedLowBets() : std::vector<int64_t>();
    }
    // The entries follow the order of moneyTypes(), each key resolved to its full record.
    std::vector<Poker::CCurrencyInfo> currencies() override
    {
        std::vector<Poker::CCurrencyInfo> out;
        cdm::CClientDataModel* model = dataModel();
        if (model == nullptr)
            return out;
        for (int32_t moneyType : model->currencies().moneyTypes())
            out.push_back(model->currencies().getCurrencyByMoneyType(moneyType));
        return out;
    }
    // An empty result has two meanings the caller cannot tell apart: no data model, or no tables
    // stored for this game type.
    std::vector<Poker::CTableInfo> cashTables(int32_t gameType) override
    {
        cdm::CClientDataModel* model = dataModel();
        return model != nullptr ? model->tablesStore()->getTables(gameType)
                                : std::vector<Poker::CTableInfo>();
    }
    // False also covers the case of no data model, so it does not prove that a tables list has
    // arrived.
    bool tablesListRequestPending() override
    {
        cdm::CClientDataModel* model = dataModel();
        return model != nullptr && model->hasPendingRequest(kGetTablesListType, 0);
    }
    Poker::CTableCashTableConfig tableCashTable() override
    {
        cdm::CClientDataModel* model = dataModel();
        return model != nullptr ? model->miniConfig().tableCashTable() : Poker::CTableCashTableConfig();
    }
    Poker::CChineseTableCashTableConfig chineseTableCashTable() override
    {
        cdm::CClientDataModel* model = dataModel();
        return model != nullptr ? model->miniConfig().chineseTableCashTable()
                                : Poker::CChineseTableCashTableConfig();
    }
    Poker::CMixedGamesConfig mixedGames() override
    {
        cdm::CClientDataModel* model = dataModel();
        return model != nullptr ? model->miniConfig().mixedGames() : Poker::CMixedGamesConfig();
    }

private:
    // Folds two possible nulls, no manager and a manager without a model, into one, which is why
    // the methods above test a single pointer. The result is not kept between calls, so a model
    // that appears or goes away later is noticed by the next call.
    static cdm::CClientDataModel* dataModel()
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        return manager != nullptr ? manager->dataModel() : nullptr;
    }
};

} // namespace

void setMainMenuFilterSources(IMainMenuFilterSources* sources)
{
    s_installedFilterSources = sources;
}

IMainMenuFilterSources& mainMenuFilterSources()
{
    // Checked on every call, so an installed object takes over at once even after the default
    // below has been built, and null brings that default back.
    if (s_installedFilterSources != nullptr)
        return *s_installedFilterSources;
    // Built on the first call that finds nothing installed, then kept until the program ends, so
    // the returned reference stays valid.
    static CModelFilterSources s_sources;
    return s_sources;
}

} // namespace Poker::forms
