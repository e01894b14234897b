/*
 * Joins the shared dialog logic to a Qt Quick form and, once start-up has run, restacks the skin's
 * background.
 */
#include "gui/ui/cquickpokerdialog.h"

#include <QQuickItem>

namespace Poker::gui
{

CQuickPokerDialog::CQuickPokerDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                     CPokerDialogsHolder* ownerHolder, bool sinkFlag)
    : CPokerDialogImpl<scl::CQuickForm>(dataModel, pump, ownerHolder, sinkFlag)
{
}

CQuickPokerDialog::~CQuickPokerDialog() = default;

void CQuickPokerDialog::InitDialog()
{
    CPokerDialogImpl<scl::CQuickForm>::InitDialog();
    scl::IWindow* background = backgroundControl();
    if (!background || !background->isWindow())
        return;
    // Quick siblings stack by z, 0 by default, then by order; -1 keeps the background beneath
    // default ones even if created after them.
    if (auto* item = qobject_cast<QQuickItem*>(background->qObject()))
        item->setZ(-1.0);
}

} // namespace Poker::gui
