#pragma once
// A carousel of the room's jackpots: one jackpot panel at a time in a navigation controller's
// stack, moving on by itself every few seconds to the next jackpot with money, with back and
// forward buttons; hidden while no jackpot has money. GUI thread only.

#include "lum/base/cstringutf8.h"
#include "scl/ui/ibutton.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Poker::cdm
{
class IClientSessionState;
}
namespace Poker::cc
{
class CNotificationPump;
}
namespace Poker::gui
{
class IPokerPanel;
}

namespace Poker::forms
{

class INavigationControllerPanel;

class IJackPotContainerPanel
{
public:
    static constexpr int kAutoScrollTimerId = 7766;
    static constexpr int kForwardButtonId = 10;

    // 0 the widgets instance, 1 the Quick instance, else null.
    static IJackPotContainerPanel* createInstance(int subsystem, cdm::IClientSessionState* dataModel,
                                                  cc::CNotificationPump* pump,
                                                  const lum::base::CStringUtf8& skinPath,
                                                  const std::vector<int>& jackpotTypes, int tableSkinKey);
    virtual ~IJackPotContainerPanel();

    virtual void moveForward() = 0;
    virtual void moveBack() = 0;
    // 0 for a type this panel does not show, else its amount.
    virtual int64_t configuredJackpotAmount(int type) const = 0;
    virtual gui::IPokerPanel* containerPanel() = 0;
    virtual INavigationControllerPanel* navigation() = 0;

    // The type after `current` in the ring (walked once) that qualifies and is not `current`;
    // -1 when none does. `forward` false walks backwards.
    int nextQualifyingType(int current, bool forward) const;

    lum::base::CStringUtf8 m_skinPath;
    std::vector<int> m_jackpotTypes;
    int m_tableSkinKey = 0;
    int m_autoScrollTimerId = kAutoScrollTimerId;
    int m_autoScrollInterval = 5000;
    bool m_autoScroll = true;
    std::unique_ptr<scl::IButton> m_forwardButton;

protected:
    IJackPotContainerPanel(const lum::base::CStringUtf8& skinPath, const std::vector<int>& jackpotTypes,
                           int tableSkinKey);
};

} // namespace Poker::forms
