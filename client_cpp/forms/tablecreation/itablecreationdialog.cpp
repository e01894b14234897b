/*
 * Holds the back-end-neutral part of the table creation dialog: its buttons, the choice of the
 * widgets dialog and the release of the panels. The dialog template calls dropPanels on skin load,
 * close and destruction, so it has to cope with panels that are already gone.
 */
#include "forms/tablecreation/itablecreationdialog.h"

#include "forms/tablecreation/ctablecreationdialogimpl.h"
#include "gui/ui/cwidgetpokerdialog.h"

namespace Poker::forms
{

ITableCreationDialog::ITableCreationDialog(int32_t gameType, uint32_t reserved, int backEnd,
                                           scl::IButtonEvents* events)
    : m_gameType(gameType), m_reserved(reserved), m_btnCreate(scl::IButton::createInstance(0, events)),
      m_btnCreateAndStart(scl::IButton::createInstance(backEnd, events)),
      m_btnCancel(scl::IButton::createInstance(backEnd, events))
{
}

ITableCreationDialog::~ITableCreationDialog()
{
    dropPanels();
}

ITableCreationDialog* ITableCreationDialog::create(cdm::IClientSessionState* dataModel,
                                                   cc::CNotificationPump* pump, int32_t gameType,
                                                   uint32_t reserved)
{
    return new CTableCreationDialogImpl<gui::CWidgetPokerDialog>(dataModel, pump, gameType, reserved);
}

CTableCreationDesktopPanel* ITableCreationDialog::tableCreationPanel() const
{
    return dynamic_cast<CTableCreationDesktopPanel*>(m_panel);
}

void ITableCreationDialog::dropPanels()
{
    // With a container the flag is false and m_panel is only a borrowed pointer, so it is just
    // cleared here.
    if (m_ownsPanel)
        gui::IPokerDialog::destroyPanel(m_panel);
    m_panel = nullptr;
    // The container closes and deletes its content with it.
    gui::IPokerDialog::destroyPanel(m_container);
}

} // namespace Poker::forms
