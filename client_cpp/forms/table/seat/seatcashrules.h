#pragma once
// The money rules of buying in and adding chips at a cash table: the minimum and maximum for the
// player now, the money available (the account currency converted when the table's own money
// does not suffice), whether the maximum is already reached, how long the server's range still
// holds, and the two amounts offered between minimum and maximum. Plain functions over the facts
// gathered at one moment, shared by the seat-cash and buy-in dialogs.

#include "forms/table/seat/ctablebuyinrange.h"

#include <cstdint>

namespace Poker
{
class CClientGameStateBase;
}

namespace Poker::forms
{

struct CSeatCashFacts
{
    // True: a seated player adds chips; false: the player takes a seat.
    bool addChips = false;
    // The server's range and the whole seconds since it was received.
    int64_t serverMin = 0;
    int64_t serverMax = 0;
    uint32_t secondsRangeValid = 0;
    int64_t elapsedSeconds = 0;
    // The table's own buy-in range (a negative maximum: none).
    int64_t tableMin = 0;
    int64_t tableMax = 0;
    // The player's chips at the table and entry count (at least 1).
    int64_t ownCash = 0;
    int64_t entryCnt = 1;
    // The player's hand is being played at this cash table (isOwnHandInPlay).
    bool handInPlay = false;
    // Balances: of the table's money, and of the account currency with its rate to the table's.
    int64_t balance = 0;
    int64_t accountBalance = 0;
    int32_t tableDecimals = 0;
    int32_t accountDecimals = 0;
    bool hasExchangeRate = false;
    int64_t rate = 100000;
    uint32_t ratePrecision = 5;
    // The big blind in big-blind mode, else 0; the table currency's multiplier (10^decimals).
    int64_t bigBlind = 0;
    int64_t currencyMultiplier = 1;
};

bool isServerRangeValid(const CSeatCashFacts& facts);
uint32_t remainingRangeSeconds(const CSeatCashFacts& facts);
// The server's maximum while its range holds, else the table's; negative: no maximum.
int64_t buyInCap(const CSeatCashFacts& facts);
// The server's minimum while its range holds, else the table's.
int64_t rawMinimum(const CSeatCashFacts& facts);
int64_t minBuyInAmount(const CSeatCashFacts& facts, bool& raisedByServer);
int64_t minBuyInAmount(const CSeatCashFacts& facts);
int64_t availableBalance(const CSeatCashFacts& facts);
bool hasEnoughMoney(const CSeatCashFacts& facts, int64_t amount);
int64_t maxBuyInAmount(const CSeatCashFacts& facts);
bool isMaxBuyInExceeded(const CSeatCashFacts& facts);
bool isAmountInRange(const CSeatCashFacts& facts, int64_t amount);
// The amount a third (k 1) or two thirds (k 2) of the way from minimum to maximum, rounded to ten
// big blinds (big-blind mode: counted in big blinds) or ten currency units; unless raw, the
// unrounded amount where the roundings give nothing or the same for both.
int64_t intermediateAmount(const CSeatCashFacts& facts, int k, bool raw);
// The amount the seat-cash edit starts from: the minimum, else the raw minimum capped at the
// maximum when above 0, else the maximum.
int64_t startAmount(const CSeatCashFacts& facts);
// The amount first offered: twice the minimum capped at the larger of minimum and maximum, when
// that is at least the start amount; else the start amount.
int64_t offeredAmount(const CSeatCashFacts& facts);

// The scale of an amount slider (its positions are 32-bit): 1 up to 2^31-1 minor units at the
// top, else the power of ten that brings the top inside.
int64_t sliderScale(int64_t top);

// The player's hand is in play at a cash table: a seat of the player, not reserved but dealt, no
// sit-down pending, no tournament, and the table neither idle (0) nor between hands (3).
bool isOwnHandInPlay(const CClientGameStateBase& state, bool sitDownPending);
// The player's seat at a Chinese-poker table waits for the deal (asked ready, not confirmed, the
// table idle): adding chips there is over.
bool isSeatAskedToStart(const CClientGameStateBase& state);
// The game types counted in unit costs.
bool isChineseGameType(int32_t gameType);
// The rummy game types (points, deals, pool): no blinds and no betting limit.
bool isRummyGameType(int32_t gameType);

} // namespace Poker::forms
