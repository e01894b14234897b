/*
 * Answers the table creation forms' questions and passes their requests on to the client data
 * model. Each call that needs the model looks it up afresh; without one, a query returns a neutral
 * default and a request or store update is dropped without a sign to the caller. Opening a table
 * window goes through the application services instead. Forms reach all of this through
 * tableCreationServices(), which prefers an installed replacement to the built-in object.
 */
#include "forms/tablecreation/tablecreationservices.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/config/cminiconfig.h"
#include "cdm/stores/ccurrencies.h"
#include "forms/formsappservices.h"
#include "records/table/ctableinfo.h"

#include <algorithm>

namespace Poker::forms
{

namespace
{

constexpr int kCreationLobbySelector = 1;
constexpr int kCreateTableType = 18;
constexpr int kCreateTableForClubType = 505;

// Not owned, and null selects the built-in object. Whoever installs a replacement must install
// null or another one before destroying it, or later lookups return a dangling reference.
ITableCreationServices* s_tableCreationServices = nullptr;

// The running application manager's data model; nothing is sent without one.
class CAppManagerTableCreationServices : public ITableCreationServices
{
public:
    CTableCreationConfig config() override
    {
        // Without a model the struct's own defaults go back: empty lists, name lengths 6 to 60, a
        // password limit of 20 and '_' for both club money types.
        CTableCreationConfig out;
        cdm::CClientDataModel* model = managerDataModel();
        if (!model)
            return out;
        const Poker::CMiniConfig& mini = model->miniConfig();
        out.lowBets = mini.tableAllowedLowBets();
        out.speeds = mini.tableAllowedSpeeds();
        // Asked once, with 0, so the forms get a single seat list and not one for each game type.
        out.seats = mini.getAllowedSeatsForGameType(0);
        out.buyInsInBB = mini.tableAllowedBuyInsInBB();
        out.playTimeSeconds = mini.tableAllowedPlayTimeSeconds();
        out.scoringMethods = mini.allowedChineseScoringMethods();
        // The named local keeps the configuration alive for the whole loop; ranging directly over
        // a chained call could leave the loop reading a destroyed temporary. Names are appended in
        // order, so an index into mixes matches the configuration's.
        const Poker::CMixedGamesConfig mixes = mini.mixedGames();
        for (const auto& mix : mixes.mixedGames())
            out.mixes.push_back(mix.name);
        out.minNameLength = mini.minNameLength();
        out.maxNameLength = mini.maxNameLength();
        out.maxPasswordLength = mini.maxPasswordLength();
        out.useBalancePartitioningBetweenClubs = mini.useBalancePartitioningBetweenClubs();
        const Poker::CCreateClubMoneyTableConfig rules = mini.createClubMoneyTable();
        out.clubChipsMoneyType = rules.getMoneyTypeByClubMoneyType('C');
        out.clubBalanceMoneyType = rules.getMoneyTypeByClubMoneyType('X');
        return out;
    }
    int32_t defaultMoneyType() override
    {
        cdm::CClientDataModel* model = managerDataModel();
        // Money types are character codes held in an int32_t, so the fallback is the code of 'P',
        // not zero.
        return model ? model->currencies().getDefaultMoneyType() : 'P';
    }
    std::set<int> moneyTypes() override
    {
        // The set drops duplicates and sorts by code, so the currency list's order is lost: 'X',
        // 'C', 'X' comes out as 'C', 'X'.
        std::set<int> out;
        if (cdm::CClientDataModel* model = managerDataModel())
            for (const int32_t type : model->currencies().moneyTypes())
                out.insert(type);
        return out;
    }
    bool mayCreate() override
    {
        cdm::CClientDataModel* model = managerDataModel();
        // The checks run left to right and stop at the first failure, so the null test has to stay
        // in front.
        return model && model->isConfigurationApplied() && model->isAuthorized();
    }
    bool hasPendingLobbyRequest(const char* messageType) override
    {
        cdm::CClientDataModel* model = managerDataModel();
        // The match is exact and case-sensitive: "createTableForClub" gives 505, while every other
        // text, "CreateTable" included, gives 18. The pointer must not be null, since a
        // std::string is built from it.
        const int type =
            std::string(messageType) == "createTableForClub" ? kCreateTableForClubType : kCreateTableType;
        return model && model->hasPendingRequest(type, kCreationLobbySelector);
    }
    bool isAppServerConnected() override
    {
        cdm::CClientDataModel* model = managerDataModel();
        return model && model->gameServers().isAppServerConnected();
    }
    uint32_t playerId() override
    {
        cdm::CClientDataModel* model = managerDataModel();
        return model ? model->playerId() : 0;
    }
    void requestCreateTable(const Poker::CTableInfo& table, const lum::base::CStringUtf8& password,
                            const void* requester) override
    {
        if (cdm::CClientDataModel* model = managerDataModel())
            model->requestCreateTable(table, password, requester);
    }
    void requestTablesList(int32_t gameType, bool force, const void* requester) override
    {
        if (cdm::CClientDataModel* model = managerDataModel())
            model->requestTablesList(gameType, force, requester);
    }
    void requestOwnerClubsList(bool force, const void* requester) override
    {
        if (cdm::CClientDataModel* model = managerDataModel())
            model->requestOwnerClubsList(force, requester);
    }
    void requestClubTablesList(uint32_t clubId, bool force, const void* requester) override
    {
        if (cdm::CClientDataModel* model = managerDataModel())
            model->requestClubTablesList(clubId, force, requester);
    }
    void requestResumeClubTableByOwner(uint32_t clubId, uint32_t tableId, const void* requester) override
    {
        if (cdm::CClientDataModel* model = managerDataModel())
            model->requestResumeClubTableByOwner(clubId, tableId, requester);
    }
    void storeTable(const Poker::CTableInfo& table) override
    {
        if (cdm::CClientDataModel* model = managerDataModel())
            model->tablesStore()->applyTableInfo(table);
    }
    void addClubTable(uint32_t clubId, uint32_t tableId) override
    {
        if (cdm::CClientDataModel* model = managerDataModel())
            model->clubsStore().addClubTableId(clubId, tableId);
    }
    // The table comes first here, but addClubTable takes the club first. Both ids are uint32_t, so
    // the compiler won't notice a swap.
    void setTableClub(uint32_t tableId, uint32_t clubId) override
    {
        // The cast leaves club ids up to 2147483647 unchanged.
        if (cdm::CClientDataModel* model = managerDataModel())
            model->clubsStore().setTablePaymentClub(tableId, static_cast<int32_t>(clubId));
    }
    void showTableWindow(const Poker::CTableInfo& table, gui::IPokerDialog* parent) override
    {
        // Needs no data model, only the application services; without them no window opens.
        if (IFormsAppServices* services = formsAppServices())
            services->requestTableDlgShow(table, 0, parent, false);
    }
};

} // namespace

bool CTableCreationConfig::allowsScoringMethod(int32_t method) const
{
    // A linear search, so an empty list allows nothing. With {0, 2}, method 2 is allowed and 1 is
    // not.
    return std::find(scoringMethods.begin(), scoringMethods.end(), method) != scoringMethods.end();
}

void setTableCreationServices(ITableCreationServices* services)
{
    // Takes effect at the next tableCreationServices() call; a reference fetched earlier still
    // names the previous object.
    s_tableCreationServices = services;
}

ITableCreationServices& tableCreationServices()
{
    // Built on the first call, even when a replacement is installed, and it holds no state of its
    // own.
    static CAppManagerTableCreationServices appManagerServices;
    return s_tableCreationServices ? *s_tableCreationServices : appManagerServices;
}

} // namespace Poker::forms
