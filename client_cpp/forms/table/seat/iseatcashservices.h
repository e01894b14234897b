#pragma once
// What the seat-cash and buy-in dialogs ask of the data model: the table and game stores, the
// logged-in player, a pending sit-down, the account's currency and balances, the currencies and
// exchange rates with their requests, the player's options and the clock of the range countdown.

#include "cdm/stores/ccurrencies.h"
#include "cdm/stores/cstoredgame.h"
#include "forms/table/seat/seatcashrules.h"
#include "records/table/ctableinfo.h"
#include "records/table/ctableplayerinfo.h"

#include "lum/base/datetime.h"

#include <cstdint>
#include <functional>

namespace Poker::cdm
{
class CGames;
class CTablesStore;
class IClientSessionState;
} // namespace Poker::cdm
namespace Poker::cc
{
class CAppGameOptions;
}

namespace Poker::forms
{

class ISeatCashServices
{
public:
    virtual ~ISeatCashServices() = default;

    // The services of the session: the source's when one is set, else the data model behind it
    // (null when the session is none).
    static ISeatCashServices* of(cdm::IClientSessionState* session);
    // Tests put their own in place; an empty source restores the data model's.
    static void setSource(std::function<ISeatCashServices*(cdm::IClientSessionState*)> source);

    virtual const cdm::CTablesStore* tablesStore() const = 0;
    virtual cdm::CGames* gamesStore() const = 0;
    virtual bool isLoggedIn() const = 0;
    virtual uint32_t playerId() const = 0;
    // A "SitDown" for the table awaits its reply.
    virtual bool hasPendingSitDown(uint32_t tableId) const = 0;
    // The currency of the player's account, and the player's balance of a money type.
    virtual uint32_t accountCurrencyId() const = 0;
    virtual int64_t money(int32_t moneyType) const = 0;
    virtual const cdm::CCurrencies& currencies() const = 0;
    // False when the pair has no rate.
    virtual bool exchangeRate(uint32_t from, uint32_t to, cdm::CCurrencyExchangeRateInfoEx& out) const = 0;
    virtual void requestCurrencyList(const void* requester) = 0;
    virtual void requestCurrencyExchangeRateList(const void* requester) = 0;
    // The application's player options (quick seating, auto-rebuy); null when none.
    virtual cc::CAppGameOptions* gameOptions() const = 0;
    virtual const lum::base::IClock& clock() const { return lum::base::systemClock(); }
};

// The player's own record among the table's seated players (an entry count of at least 1), or an
// empty record.
Poker::CTablePlayerInfo ownPlayerInfo(const ISeatCashServices& services, uint32_t tableId);
// The latest state of the player's game at the table, null when there is none.
cdm::CGameStatePtr ownGameState(const ISeatCashServices& services, uint32_t tableId, uint32_t entryIdx);
// Big-blind mode: the table's big blind as its game parameters give it, else 0 (no big blind, an
// ante-only table, or Turkish poker).
int64_t bigBlindOf(const Poker::CTableInfo& table);
// The amount rules' facts of the table, the player and the range now; the balances and the rate
// are the caller's to fill.
CSeatCashFacts readSeatCashFacts(const ISeatCashServices& services, uint32_t tableId, uint32_t entryIdx,
                                 bool addChips, const CTableBuyInRange& range);

} // namespace Poker::forms
