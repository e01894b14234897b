#include "forms/account/caccountdialog.h"

#include "forms/formskin.h"

#include <exception>

namespace Poker::forms
{

CAccountDialog::CAccountDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
    : gui::CWidgetPokerDialog(dataModel, pump, nullptr, false)
{
    m_deleteOnClose = false;
}

gui::CResLoader& CAccountDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CAccountDialog::stringBundle() const
{
    return clientStrings();
}

bool CAccountDialog::initGuarded()
{
    try
    {
        gui::CWidgetPokerDialog::InitDialog();
    }
    catch (const std::exception& e)
    {
        showError(gui::IPokerDialog::errorText(e), "Kav Poker");
        closeForm(0);
        return false;
    }
    return true;
}

} // namespace Poker::forms
