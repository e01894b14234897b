// The spin-and-go prize draw of a table window: opened over the table as a child panel; while it
// shows, the table draws no spin-and-go background or prize-pool label of its own.
#include "forms/table/window/ctabledialogcommon.h"

#include "forms/table/window/ctablewindowfactory.h"
#include "table/cgamedatahelperbase.h"

namespace Poker::forms
{

void CTableDialogCommon::showSpinAndGoSlotMachinePanel(int64_t wonPrizePool,
                                                       const std::vector<int64_t>& possiblePrizePools)
{
    CTableWindowFactory& factory = tableWindowFactory();
    if (!factory.spinSlotMachine || !isWindow())
        return;
    // The table's own prize pool goes while the draw shows (the window has drawn it already).
    if (m_dataHelper && !m_dataHelper->m_spinAndGoDrawShown)
    {
        m_dataHelper->m_spinAndGoDrawShown = true;
        ApplySkin();
    }
    gui::IPokerPanel* panel = factory.spinSlotMachine(*this, wonPrizePool, possiblePrizePools);
    if (panel == nullptr)
    {
        spinAndGoDrawClosed();
        return;
    }
    addPanel(panel);
    scl::WIN(panel)->showWindow(true);
    bringToFrontUnasked();
}

void CTableDialogCommon::spinAndGoDrawClosed()
{
    if (!m_dataHelper || !m_dataHelper->m_spinAndGoDrawShown)
        return;
    m_dataHelper->m_spinAndGoDrawShown = false;
    // On a later turn: the panel may close while the window itself is being torn down.
    if (isWindow())
        postCall([this] { ApplySkin(); }, true);
}

} // namespace Poker::forms
