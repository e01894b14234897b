/*
 * Ties the native cashier dialogs to the client's own skin and strings, and wraps their start so
 * that an exception ends in a message and a closed form.
 */
#include "forms/cashier/ccashierdialog.h"

#include "forms/formskin.h"
#include "scl/ui/istatic.h"

#include <exception>

namespace Poker::forms
{

CCashierDialog::CCashierDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
    : gui::CWidgetPokerDialog(dataModel, pump, nullptr, false)
{
    m_deleteOnClose = false;
}

gui::CResLoader& CCashierDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CCashierDialog::stringBundle() const
{
    return clientStrings();
}

bool CCashierDialog::initGuarded()
{
    try
    {
        gui::CWidgetPokerDialog::InitDialog();
    }
    catch (const std::exception& e)
    {
        // The exception's text is looked up as a string id, and the box comes before the close
        // with result 0.
        showError(getText(e.what()), "Kav Poker");
        closeForm(0);
        return false;
    }
    return true;
}

void CCashierDialog::wrapText(scl::IStatic* control)
{
    if (!control || !scl::WIN(control)->isWindow())
        return;
    control->setWordWrap(true);
    scl::WIN(control)->applyText();
}

} // namespace Poker::forms
