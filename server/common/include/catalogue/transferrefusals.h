#pragma once

// The result codes a room answers a "RequestMoneyTransferToPlayer" with; the client words each
// from its skin ("dlg.transfer-real-money.refused.<code>"). The reasons lie above the lobby's own
// codes (2 to 14 speak of the session and end it).
namespace Poker
{

enum ETransferRefusal : int
{
    trDone = 0,
    trRefused = 1, // no reason of its own
    trClosed = 101,
    trBadAmount = 102,
    trBadMoneyType = 103,
    trUnknownNick = 104,
    trSelf = 105,
    trNotesTooLong = 106,
    trNotEnoughMoney = 107,
};

} // namespace Poker
