#include "scl/private/qtformeventwatcher.h"

#include "scl/ui/iform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QWheelEvent>

namespace Poker::scl
{

QtFormEventWatcher::QtFormEventWatcher(IForm* form) : m_form(form)
{
    SCL_ASSERT(WIN(m_form)->subsystem() == 0);
    if (WIN(m_form)->isWindow())
    {
        QObject* object = WIN(m_form)->qObject();
        object->installEventFilter(this);
        connect(object, &QObject::destroyed, this, &QtFormEventWatcher::onDestroyed);
    }
    connect(qApp, &QApplication::focusChanged, this, &QtFormEventWatcher::onFocusChanged);
}

QtFormEventWatcher::~QtFormEventWatcher()
{
    disconnect();
    if (WIN(m_form)->isWindow())
        WIN(m_form)->qObject()->removeEventFilter(this);
}

namespace
{

CSize sizeOf(const QSize& s)
{
    return CSize(s.width(), s.height());
}

// A visible, enabled button among the form's direct children with one of the ids.
QAbstractButton* findButton(IWindow* form, std::initializer_list<int> ids)
{
    for (IWindow* child : form->childWindows())
    {
        auto* button = child->isWindow() ? qobject_cast<QAbstractButton*>(child->qObject()) : nullptr;
        if (!button || !button->isVisible() || !button->isEnabled())
            continue;
        for (int id : ids)
            if (child->ctrlID() == id)
                return button;
    }
    return nullptr;
}

} // namespace

bool QtFormEventWatcher::handleKey(QKeyEvent* event)
{
    IWindow* win = WIN(m_form);
    const int key = event->key();
    const auto mods = event->modifiers();
    if (!m_form->isPanel() && win->isModal() && !m_form->isDialog())
    {
        const bool escape = (key == Qt::Key_Escape && mods == Qt::NoModifier) ||
                            (key == Qt::Key_Period && mods == Qt::ControlModifier);
        const bool enter = ((key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::NoModifier) ||
                           (key == Qt::Key_Enter && mods == Qt::KeypadModifier);
        QAbstractButton* button = nullptr;
        if (escape)
        {
            button = findButton(win, {0});
            if (!button)
                button = findButton(win, {6});
        }
        else if (enter)
            button = findButton(win, {1, 5});
        if (button)
        {
            event->ignore();
            button->click();
            return true;
        }
        if (escape)
        {
            event->ignore();
            m_form->closeForm(0);
            return true;
        }
    }
    return m_form->keyPressed(key, static_cast<int>(mods));
}

bool QtFormEventWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (m_suspendCount > 0 || !WIN(m_form)->isWindow() || watched != WIN(m_form)->qObject())
        return false;
    IWindow* win = WIN(m_form);
    switch (event->type())
    {
    case QEvent::Close:
    {
        if (m_form->isDialog())
            return false;
        const int r = m_form->modalResult();
        if (m_form->formMayClose())
        {
            m_form->formClosed(r);
            return false;
        }
        event->ignore();
        watched->setProperty("sclDlgModalResult", QVariant());
        return true;
    }
    case QEvent::KeyPress:
        return handleKey(static_cast<QKeyEvent*>(event));
    case QEvent::WindowActivate:
        if (win->isTopLevel())
            m_form->formActivated();
        return false;
    case QEvent::WindowDeactivate:
        if (win->isTopLevel())
            m_form->formDeactivated();
        return false;
    case QEvent::Resize:
    {
        auto* e = static_cast<QResizeEvent*>(event);
        if (win->isTopLevel())
            IForm::applyOwnerScreen(qobject_cast<QWidget*>(watched));
        const QSize o = e->oldSize();
        const QSize s = e->size();
        if (o.width() < 0 || o.height() < 0)
            return false;
        const CPosition client = win->clientRect();
        if (client.width != s.width() || client.height != s.height())
            return false;
        const int orientation = m_form->requiredOrientation();
        if (win->isTopLevel() &&
            ((orientation == 1 && s.width() > s.height()) || (orientation == 2 && s.height() > s.width())))
            return false;
        m_form->formResized(sizeOf(o), sizeOf(s));
        return false;
    }
    default:
        return false;
    }
}

void QtFormEventWatcher::onModalDialogFinished(int result)
{
    QObject* s = sender();
    if (qobject_cast<QMessageBox*>(s))
        result = (result & (QMessageBox::Yes | QMessageBox::Ok)) ? 1 : 0;
    m_form->onModalDialogFinished(s, result);
}

void QtFormEventWatcher::onDestroyed(QObject* /*object*/) {}

void QtFormEventWatcher::onFocusChanged(QWidget* /*old*/, QWidget* /*now*/) {}

} // namespace Poker::scl
