/*
 * Creates the carousel for a back end and holds the part that needs no window: the walk round the
 * ring of jackpot types. The walk asks the virtual configuredJackpotAmount which types have money,
 * so it follows the amounts of the moment and keeps no position of its own.
 */
#include "forms/lobbypanels/ijackpotcontainerpanel.h"

#include "forms/lobbypanels/cjackpotcontainerpanelimpl.h"
#include "forms/lobbypanels/ijackpotinfopanel.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"

#include <algorithm>

namespace Poker::forms
{

IJackPotContainerPanel*
IJackPotContainerPanel::createInstance(int subsystem, cdm::IClientSessionState* dataModel,
                                       cc::CNotificationPump* pump, const lum::base::CStringUtf8& skinPath,
                                       const std::vector<int>& jackpotTypes, int tableSkinKey)
{
    // Both back ends share one carousel template; they differ in the panel class under the
    // navigation controller.
    if (subsystem == 0)
        return new CJackPotContainerPanelImpl<CNavigationControllerPanelImpl<gui::CWidgetPokerPanel>>(
            dataModel, pump, skinPath, jackpotTypes, tableSkinKey);
    if (subsystem == 1)
        return new CJackPotContainerPanelImpl<CNavigationControllerPanelImpl<gui::CQuickPokerPanel>>(
            dataModel, pump, skinPath, jackpotTypes, tableSkinKey);
    return nullptr;
}

IJackPotContainerPanel::IJackPotContainerPanel(const lum::base::CStringUtf8& skinPath,
                                               const std::vector<int>& jackpotTypes, int tableSkinKey)
    : m_skinPath(skinPath), m_jackpotTypes(jackpotTypes), m_tableSkinKey(tableSkinKey)
{
}

IJackPotContainerPanel::~IJackPotContainerPanel() = default;

// With money in types 0 and 2 and current 2, the forward walk passes 3, 4 and 5, wraps and returns
// 0. With money in 2 alone it returns -1.
int IJackPotContainerPanel::nextQualifyingType(int current, bool forward) const
{
    const std::vector<int>& ring = allJackpotTypes();
    const int count = static_cast<int>(ring.size());
    auto it = std::find(ring.begin(), ring.end(), current);
    // Not in the ring: start after the last type (forwards) or before the first (backwards).
    int index = it == ring.end() ? (forward ? count - 1 : 0) : static_cast<int>(it - ring.begin());
    // Takes as many steps as there are types, so that each is looked at even when current is not
    // in the ring. When it is, the last step lands on current, which the test below rejects.
    for (int step = 1; step <= count; ++step)
    {
        // The remainder of a negative number is negative in C++, hence the added count: one step
        // back from index 0 of 6 gives -1, then 5.
        const int at = ((forward ? index + step : index - step) % count + count) % count;
        const int type = ring[static_cast<size_t>(at)];
        if (type != current && configuredJackpotAmount(type) > 0)
            return type;
    }
    return -1;
}

} // namespace Poker::forms
