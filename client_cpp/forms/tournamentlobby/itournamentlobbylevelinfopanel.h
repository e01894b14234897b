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

// The level block: countdowns to the break and the next level, the level's progress, the
// starting stack and the current and next blinds (or unit cost) and antes.
class ITournamentLobbyLevelInfoPanel
{
public:
    // Subsystem 0 widgets, 1 Quick; any other: null.
    static ITournamentLobbyLevelInfoPanel* create(int subsystem, cdm::IClientSessionState* dataModel,
                                                  cc::CNotificationPump* pump, uint32_t tournamentId,
                                                  const lum::base::CStringUtf8& skinPath);
    virtual ~ITournamentLobbyLevelInfoPanel();
    virtual gui::IPokerPanel* panel() = 0;
    virtual ITournamentLobbyInfoPanelBase& block() = 0;
};

} // namespace Poker::forms
