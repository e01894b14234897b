#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker::cc
{
class CNotificationPump;
}
namespace Poker::cdm
{
class IClientSessionState;
}
namespace Poker::gui
{
class IPokerPanel;
}

namespace Poker::forms
{

class ITournamentLobbyInfoPanelBase;

// The entries block: registration opening, registered and active entries, the player's rank
// and its last move, re-entries, re-buys and paid places.
class ITournamentLobbyEntriesInfoPanel
{
public:
    // Subsystem 0 widgets, 1 Quick; any other: null.
    static ITournamentLobbyEntriesInfoPanel* create(int subsystem, cdm::IClientSessionState* dataModel,
                                                    cc::CNotificationPump* pump, uint32_t tournamentId,
                                                    const lum::base::CStringUtf8& skinPath);
    virtual ~ITournamentLobbyEntriesInfoPanel();
    virtual gui::IPokerPanel* panel() = 0;
    virtual ITournamentLobbyInfoPanelBase& block() = 0;
};

} // namespace Poker::forms
