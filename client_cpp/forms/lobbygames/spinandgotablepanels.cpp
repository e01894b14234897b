/*
 * Plugs the slot-machine panel into the table-window factory as a callable, and takes it out again
 * by setting that callable to null, which showSpinAndGoSlotMachinePanel checks before use.
 */
#include "forms/lobbygames/spinandgotablepanels.h"

#include "forms/lobbygames/cspinandgoslotmachinepanel.h"
#include "forms/table/window/ctabledialogcommon.h"
#include "forms/table/window/ctablewindowfactory.h"

namespace Poker::forms
{

void registerSpinAndGoTablePanels(CTableWindowFactory& factory)
{
    factory.spinSlotMachine = [](CTableDialogCommon& window, int64_t wonPrizePool,
                                 const std::vector<int64_t>& possiblePrizePools) -> gui::IPokerPanel*
    {
        CTableDialogCommon* table = &window;
        // The inner function holds its own copy of the pools, so it does not depend on the
        // caller's vector; the window is held by pointer.
        return window.createPanel(
            &window,
            [table, wonPrizePool, possiblePrizePools]() -> gui::IPokerPanel*
            {
                auto* panel = new CSpinAndGoSlotMachinePanel(
                    table->notificationSink().dataModelPtr(), table->notificationPump(), table,
                    table->dataHelper(), wonPrizePool, possiblePrizePools);
                // Must precede LoadSkin, because skinPath picks the vertical skin by this tag.
                panel->setFormTag(table->layoutOrientation());
                return panel;
            },
            true, false);
    };
}

void unregisterSpinAndGoTablePanels(CTableWindowFactory& factory)
{
    factory.spinSlotMachine = nullptr;
}

} // namespace Poker::forms
