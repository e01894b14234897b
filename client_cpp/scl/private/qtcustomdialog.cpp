/*
 * Routes a dialog's close through its form: an accepting result must first save the form's data,
 * the form may then refuse, and once QDialog has finished the form is told the result.
 */
#include "scl/private/qtcustomdialog.h"

#include "scl/private/qtcustommessagebox.h"
#include "scl/ui/iform.h"

#include <QPointer>

namespace Poker::scl
{

QtCustomDialog::QtCustomDialog(QWidget* parent, QWindow* owner, IForm* form) : QDialog(parent), m_form(form)
{
    storeOwnerWindowAndScreen(this, parent, owner);
}

QtCustomDialog::~QtCustomDialog() = default;

void QtCustomDialog::done(int result)
{
    if (m_form && m_form->isDialog())
    {
        if (result == 1 && !m_form->updateData(true))
            return;
        // The form's check sees the result the close asks for, a button's as well as closeForm's.
        m_form->setModalResult(result);
        if (!m_form->formMayClose())
            return;
        m_form->formClosed(result);
    }
    // Handlers run by QDialog::done may delete this dialog, so the guarded pointer is tested
    // before m_form is read again.
    QPointer<QtCustomDialog> self(this);
    QDialog::done(result);
    if (self && m_form)
        m_form->onModalDialogFinished(this, result);
}

void QtCustomDialog::resizeEvent(QResizeEvent* event)
{
    IForm::applyOwnerScreen(this);
    QDialog::resizeEvent(event);
}

void QtCustomDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (testAttribute(Qt::WA_WState_Visible))
        applyOwnerWindow(this);
}

} // namespace Poker::scl
