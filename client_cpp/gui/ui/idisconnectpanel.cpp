/*
 * Creates the cover shown during a lost connection for the chosen windowing subsystem, and gives
 * it a label of the same subsystem.
 */
#include "gui/ui/idisconnectpanel.h"

#include "gui/ui/cdisconnectpanelimpl.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/istatic.h"

namespace Poker::forms
{

IDisconnectPanel::IDisconnectPanel(const lum::base::CStringUtf8& skinPath, int subsystem)
    : m_skinPath(skinPath), m_label(scl::IStatic::createInstance(subsystem, nullptr))
{
}

// Defined here because the header only declares scl::IStatic, and the unique_ptr needs the
// complete type to delete the label.
IDisconnectPanel::~IDisconnectPanel() = default;

gui::IPokerPanel* IDisconnectPanel::create(int subsystem, cdm::IClientSessionState* dataModel,
                                           cc::CNotificationPump* pump,
                                           const lum::base::CStringUtf8& skinPath)
{
    if (subsystem == 0)
        return new CDisconnectPanelImpl<gui::CWidgetPokerPanel>(dataModel, pump, skinPath);
    if (subsystem == 1)
        return new CDisconnectPanelImpl<gui::CQuickPokerPanel>(dataModel, pump, skinPath);
    return nullptr;
}

} // namespace Poker::forms
