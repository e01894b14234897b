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

// The prize pool block: total, regular and bounty pools, buy-in, rebuys and re-entries, and the
// bounty per knockout.
class ITournamentLobbyPrizePoolInfoPanel
{
public:
    // Subsystem 0 widgets, 1 Quick; any other: null.
    static ITournamentLobbyPrizePoolInfoPanel* create(int subsystem, cdm::IClientSessionState* dataModel,
                                                      cc::CNotificationPump* pump, uint32_t tournamentId,
                                                      const lum::base::CStringUtf8& skinPath);
    virtual ~ITournamentLobbyPrizePoolInfoPanel();
    virtual gui::IPokerPanel* panel() = 0;
    virtual ITournamentLobbyInfoPanelBase& block() = 0;
};

} // namespace Poker::forms
