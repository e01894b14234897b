/*
 * Watches the whole application for modal dialogs being shown and answers each one without a user.
 * The filter notes the text at the show event and queues a zero timer; the answer itself is given
 * from the event loop, which by then may be the dialog's own nested one. The application object
 * must exist before a responder is made and must outlive it.
 */
#include "messageboxresponder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <vector>

namespace Poker::testsupport
{

CMessageBoxResponder::CMessageBoxResponder(bool accept) : m_accept(accept)
{
    qApp->installEventFilter(this);
}

CMessageBoxResponder::~CMessageBoxResponder()
{
    qApp->removeEventFilter(this);
}

bool CMessageBoxResponder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show)
        return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || !dialog->isModal())
        return false;
    auto* box = qobject_cast<QMessageBox*>(dialog);
    m_texts << (box ? box->text() : dialog->windowTitle());
    QPointer<QDialog> guard(dialog);
    // The answer is copied when the dialog appears, so a later setAccept or setTickCheckBox
    // affects only the dialogs shown after it.
    const bool accept = m_accept;
    const bool tick = m_tickCheckBox;
    // Answering inside the show event would close the dialog while it is still being shown. With
    // the dialog as context, the timer is dropped if the dialog dies first.
    QTimer::singleShot(0, dialog,
                       [guard, accept, tick]
                       {
                           if (!guard)
                               return;
                           if (auto* b = qobject_cast<QMessageBox*>(guard.data()))
                           {
                               if (tick && b->checkBox() != nullptr)
                                   b->checkBox()->setChecked(true);
                               // The first button the box really has is clicked. Accepting a box
                               // with only OK finds no Yes and clicks OK; refusing that same box
                               // finds neither No nor Cancel and clicks OK too, its only way out.
                               const std::vector<QMessageBox::StandardButton> order =
                                   accept ? std::vector<QMessageBox::StandardButton>{QMessageBox::Yes,
                                                                                     QMessageBox::Ok}
                                          : std::vector<QMessageBox::StandardButton>{
                                                QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok};
                               for (QMessageBox::StandardButton which : order)
                                   if (QAbstractButton* button = b->button(which))
                                   {
                                       button->click();
                                       return;
                                   }
                           }
                           // Reached by dialogs that are not message boxes and by boxes with none
                           // of the listed standard buttons.
                           if (accept)
                               guard->accept();
                           else
                               guard->reject();
                       });
    return false;
}

} // namespace Poker::testsupport
