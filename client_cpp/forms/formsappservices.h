#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{
class CTableInfo;
}
namespace Poker::gui
{
class IPokerDialog;
}
namespace Poker::cc
{
class CWebServicesRequestor;
}
namespace Poker::cdm
{
class CClientDataModel;
}

namespace Poker::forms
{

// What the forms ask of the application: the login dialog and the table windows. The
// program's answers go through the application manager; tests install their own.
class IFormsAppServices
{
public:
    virtual ~IFormsAppServices() = default;
    // Runs the login dialog over the owner; true when the player confirmed it.
    virtual bool showLoginDialog(gui::IPokerDialog* owner) = 0;
    // Asks for the table's window (entry, asking dialog, open at once).
    virtual void requestTableDlgShow(const Poker::CTableInfo& table, uint32_t entryIndex,
                                     gui::IPokerDialog* owner, bool openAtOnce) = 0;
    // Whether a table window is registered under the dialog id.
    virtual bool hasTableWindow(const lum::base::CStringUtf8& dialogId) = 0;
};

// The installed services (not owned); null restores the application manager's.
void setFormsAppServices(IFormsAppServices* services);
// The installed services, else the application manager's while one runs, else null.
IFormsAppServices* formsAppServices();

// The running application manager's web-services requestor and data model; null without one.
cc::CWebServicesRequestor* managerWebServicesRequestor();
cdm::CClientDataModel* managerDataModel();

// The dialog id of a table window: the decimal id and "_e", or "_e_" and the entry for a
// fast-fold table.
lum::base::CStringUtf8 makeTableDialogId(bool multiEntry, uint32_t tableId, uint32_t entryIndex);

} // namespace Poker::forms
