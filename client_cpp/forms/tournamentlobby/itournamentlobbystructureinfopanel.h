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

// The structure block of the levels tab: knockout bounty, synchronized breaks, table size, late
// registration, re-buy and re-entry allowances, re-buy period, add-on, minimum players, break time.
class ITournamentLobbyStructureInfoPanel
{
public:
    // Subsystem 0 widgets, 1 Quick; any other: null.
    static ITournamentLobbyStructureInfoPanel* create(int subsystem, cdm::IClientSessionState* dataModel,
                                                      cc::CNotificationPump* pump, uint32_t tournamentId,
                                                      const lum::base::CStringUtf8& skinPath);
    virtual ~ITournamentLobbyStructureInfoPanel();
    virtual gui::IPokerPanel* panel() = 0;
    virtual ITournamentLobbyInfoPanelBase& block() = 0;
};

} // namespace Poker::forms
