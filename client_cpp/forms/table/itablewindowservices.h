#pragma once
// What a table window asks of the data model when it opens (the game server that hosts the
// table, the tournament subscription and the requests of the first show), and the kinds of
// child panel a table window keeps over skin loads and resizes.

#include "cdm/stores/cserverref.h"
#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker::cdm
{
class IClientSessionState;
}

namespace Poker::forms
{

class ITableWindowServices
{
public:
    virtual ~ITableWindowServices() = default;

    // The data model behind the session (null: the window's requests go nowhere).
    static ITableWindowServices* forSession(cdm::IClientSessionState* session);

    virtual bool isLoggedIn() = 0;
    // The logged-in player's name as the account button shows it (translated name or nickname).
    virtual lum::base::CStringUtf8 playerName() = 0;
    // The game server of a table (kind 0) or a tournament (kind 1).
    virtual cdm::CServerRef gameServer(uint32_t objectId, int kind) = 0;
    // "SubscribeTournament".
    virtual void subscribeTournament(uint32_t tournamentId, const void* requester) = 0;
    // "PlayerInTournamentStatusRequest".
    virtual void playerInTournamentStatus(uint32_t tournamentId, uint32_t entryIdx,
                                          const void* requester) = 0;
    // "getClubTableParticipationRequestList".
    virtual void clubTableParticipationRequests(uint32_t clubId, uint32_t tableId, const void* requester) = 0;
    // "GetHandsHistory".
    virtual void handsHistory(uint32_t tableId, const void* requester) = 0;
};

// How a child panel of a table window lives through skin loads and resizes; a panel that is
// none of these is closed by both.
enum class ETablePanelKind
{
    other,
    customTextMessage, // kept over skin loads (placed again) and resizes
    goldHand,          // kept over resizes (the poker window also over skin loads)
    insuranceMini,     // kept over resizes (the poker window also over skin loads)
    slotMachine        // kept over a finished resize
};

// Implemented by the child panels that tell their kind.
class ITablePanelKind
{
public:
    virtual ~ITablePanelKind() = default;
    virtual ETablePanelKind tablePanelKind() const = 0;
};

// A custom text message panel: placed again at its own skin path after every skin load.
class ICustomTextMessagePanel : public ITablePanelKind
{
public:
    ETablePanelKind tablePanelKind() const override { return ETablePanelKind::customTextMessage; }
    virtual lum::base::CStringUtf8 panelSkinPath() const = 0;
};

} // namespace Poker::forms
