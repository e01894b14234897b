/*
 * Answers what the buy-in code asks about a session and gathers the answers into one record of
 * plain values for the amount rules. ISeatCashServices::of picks who answers: an installed source
 * first, else an adapter kept per data model. The free functions below take only the interface, so
 * they work alike over either. They meet in readSeatCashFacts, which reads the range, the table,
 * the player's own record and the game state in turn.
 */
#include "forms/table/seat/iseatcashservices.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/cgames.h"
#include "cdm/stores/ctablesstore.h"
#include "logic/cgameparameters.h"
#include "logic/fundsformat.h"
#include "lum/system/cmutexguard.h"
#include "records/money/ccurrencyinfo.h"
#include "records/table/ctableinfopermanent.h"
#include "utils/ichatservices.h"

#include <algorithm>
#include <map>
#include <memory>

namespace Poker::forms
{

namespace
{

constexpr int kSitDownRequest = 11;

// Asks the data model anew on every call and keeps no copy, so two calls can give different
// answers. It holds only a reference: the model must outlive its use.
class CDataModelSeatCashServices : public ISeatCashServices
{
public:
    explicit CDataModelSeatCashServices(cdm::CClientDataModel& model) : m_model(model) {}

    const cdm::CTablesStore* tablesStore() const override { return m_model.tablesStore(); }
    cdm::CGames* gamesStore() const override { return &m_model.games(); }
    // Authorization alone is not enough: a player id of 0 counts as logged out, just as
    // ownPlayerInfo finds nobody for it.
    bool isLoggedIn() const override { return m_model.isAuthorized() && m_model.playerId() != 0; }
    uint32_t playerId() const override { return m_model.playerId(); }
    bool hasPendingSitDown(uint32_t tableId) const override
    {
        return m_model.hasPendingRequestWithField(kSitDownRequest, tableId, "tableId", 0);
    }
    uint32_t accountCurrencyId() const override { return m_model.getPlayerCurrencyId(); }
    int64_t money(int32_t moneyType) const override { return m_model.account().money(moneyType); }
    const cdm::CCurrencies& currencies() const override { return m_model.currencies(); }
    bool exchangeRate(uint32_t from, uint32_t to, cdm::CCurrencyExchangeRateInfoEx& out) const override
    {
        return m_model.exchangeRates().getRate(from, to, out);
    }
    void requestCurrencyList(const void* requester) override { m_model.requestCurrencyList(requester); }
    void requestCurrencyExchangeRateList(const void* requester) override
    {
        m_model.requestCurrencyExchangeRateList(requester);
    }
    // The options come from the chat services, not from the data model, and callers must be ready
    // for null when those services are absent.
    cc::CAppGameOptions* gameOptions() const override
    {
        utils::IChatServices* services = utils::chatServices();
        return services != nullptr ? services->gameOptions() : nullptr;
    }

private:
    cdm::CClientDataModel& m_model;
};

// A function-local static is built at its first use, so a source can be set even during static
// initialisation. It is returned by reference because setSource assigns through it.
std::function<ISeatCashServices*(cdm::IClientSessionState*)>& source()
{
    static std::function<ISeatCashServices*(cdm::IClientSessionState*)> s;
    return s;
}

} // namespace

ISeatCashServices* ISeatCashServices::of(cdm::IClientSessionState* session)
{
    // A set source decides alone: its answer is returned even when it is null, and the data model
    // is not tried after it.
    if (source())
        return source()(session);
    // The cast gives null both for a null session and for one that is no CClientDataModel, so one
    // test covers the two.
    auto* model = dynamic_cast<cdm::CClientDataModel*>(session);
    if (model == nullptr)
        return nullptr;
    // Keyed by the model's address, so repeated calls for one session return the same pointer. The
    // map owns the adapters; callers must not delete them.
    static std::map<cdm::CClientDataModel*, std::unique_ptr<CDataModelSeatCashServices>> services;
    auto& entry = services[model];
    if (!entry)
        entry = std::make_unique<CDataModelSeatCashServices>(*model);
    return entry.get();
}

void ISeatCashServices::setSource(std::function<ISeatCashServices*(cdm::IClientSessionState*)> s)
{
    source() = std::move(s);
}

Poker::CTablePlayerInfo ownPlayerInfo(const ISeatCashServices& services, uint32_t tableId)
{
    Poker::CTablePlayerInfo own;
    const uint32_t playerId = services.playerId();
    // Id 0 skips the search, so it cannot match a record that carries no player.
    if (const cdm::CTablesStore* store = services.tablesStore(); store != nullptr && playerId != 0)
    {
        const std::vector<Poker::CTablePlayerInfo> players = store->getSeatedPlayers(tableId);
        auto found =
            std::find_if(players.begin(), players.end(),
                         [playerId](const Poker::CTablePlayerInfo& p) { return p.m_playerId == playerId; });
        if (found != players.end())
            own = *found;
    }
    // The entry count is a factor in the buy-in limits. Left at 0, a cap of 2000 would become 2000
    // * 0 = 0 and nothing could be bought.
    if (own.m_entryCnt == 0)
        own.m_entryCnt = 1;
    return own;
}

cdm::CGameStatePtr ownGameState(const ISeatCashServices& services, uint32_t tableId, uint32_t entryIdx)
{
    const cdm::CTablesStore* store = services.tablesStore();
    cdm::CGames* games = services.gamesStore();
    if (store == nullptr || games == nullptr)
        return nullptr;
    const uint32_t gameId = store->getGameIdForEntry(tableId, entryIdx, false);
    if (gameId == 0)
        return nullptr;
    // Held to the end of the function: the pointer from find and the states behind it are read
    // under the lock, and the returned pointer is made before it is released.
    lum::base::system::CMutexGuard guard(games->mutex());
    const cdm::CStoredGame* game = games->find(gameId);
    if (game == nullptr || game->m_states.empty())
        return nullptr;
    return cdm::lastState(*game, false);
}

int64_t bigBlindOf(const Poker::CTableInfo& table)
{
    // Rummy has no blinds: its amounts are counted in chips.
    if (table.hasFlag(Poker::CTableInfoPermanent::flagAnteOnly) || table.m_gameType == 'K' ||
        isRummyGameType(table.m_gameType))
        return 0;
    try
    {
        Poker::CGameParameters parameters(table.m_gameType);
        // The blind is read back from the parameters after initBy, so it need not equal the
        // table's own field.
        parameters.initBy(table.m_gameType, table.m_potType, table.m_smallBlind, table.m_bigBlind,
                          table.m_ante);
        return parameters.m_bigBlind;
    }
    catch (const std::exception&)
    {
        // Stakes the game parameters refuse: amounts are counted in money.
        return 0;
    }
}

CSeatCashFacts readSeatCashFacts(const ISeatCashServices& services, uint32_t tableId, uint32_t entryIdx,
                                 bool addChips, const CTableBuyInRange& range)
{
    CSeatCashFacts f;
    f.addChips = addChips;
    f.serverMin = range.minAmount;
    f.serverMax = range.maxAmount;
    f.secondsRangeValid = range.secondsRangeValid;
    // Elapsed time is fixed here, once per call. A countdown advances only when the facts are read
    // again.
    f.elapsedSeconds = lum::base::timeDiff(lum::base::utcNowAsString(services.clock()), range.receiveTime);
    const cdm::CTablesStore* store = services.tablesStore();
    // Without a store the range facts above are still good, while the table and player facts keep
    // their defaults.
    if (store == nullptr)
        return f;
    const Poker::CTableInfo table = store->getTableInfo(tableId);
    const Poker::CTableBuyInRange tableRange = store->getBuyInRange(tableId);
    f.tableMin = tableRange.min;
    f.tableMax = tableRange.max;
    const Poker::CTablePlayerInfo own = ownPlayerInfo(services, tableId);
    f.ownCash = own.m_playerId != 0 ? own.m_cash : 0;
    f.entryCnt = int64_t(own.m_entryCnt);
    // With no game state handInPlay stays false, so the ordinary minimum applies.
    if (const cdm::CGameStatePtr state = ownGameState(services, tableId, entryIdx))
        f.handInPlay = isOwnHandInPlay(*state, services.hasPendingSitDown(tableId));
    f.bigBlind = bigBlindOf(table);
    f.currencyMultiplier = int64_t(Poker::lookupCurrencyInfo(table.m_moneyType).multiplier());
    return f;
}

} // namespace Poker::forms
