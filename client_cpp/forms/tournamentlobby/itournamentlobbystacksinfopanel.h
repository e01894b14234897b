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

// The stacks block: the largest, smallest and average stacks over the tournament's tables, and
// a note before play starts.
class ITournamentLobbyStacksInfoPanel
{
public:
    // Subsystem 0 widgets, 1 Quick; any other: null.
    static ITournamentLobbyStacksInfoPanel* create(int subsystem, cdm::IClientSessionState* dataModel,
                                                   cc::CNotificationPump* pump, uint32_t tournamentId,
                                                   const lum::base::CStringUtf8& skinPath);
    virtual ~ITournamentLobbyStacksInfoPanel();
    virtual gui::IPokerPanel* panel() = 0;
    virtual ITournamentLobbyInfoPanelBase& block() = 0;
};

} // namespace Poker::forms
