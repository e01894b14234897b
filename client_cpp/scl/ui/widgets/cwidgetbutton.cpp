/*
 * Connects a button control to the QtImageButton that paints it and reports its mouse events. An
 * ordinary click arrives through onQtClicked(), while a fire-on-press button runs its own sequence
 * of onMousePressed(), a timer, onMouseReleased() and onReleaseDone(). Both routes end in
 * dispatchClick(), which closes a dialog or tells the listener. The pending and suppress flags
 * keep one press from being reported twice.
 */
#include "scl/ui/widgets/cwidgetbutton.h"

#include "scl/base/sclqstring.h"
#include "scl/private/qtimagebutton.h"

#include <QDialog>
#include <QSignalBlocker>
#include <QTimer>

namespace Poker::scl
{

using lum::base::CStringUtf8;

CWidgetButton::CWidgetButton(IButtonEvents* events, bool fireOnPress, bool fitToText)
    : CButtonImpl(events, fireOnPress, fitToText)
{
}

CWidgetButton::~CWidgetButton()
{
    // The Qt button may still deliver events after this object is gone; without an owner it has
    // nobody to call.
    if (QtImageButton* b = button())
        b->setOwner(nullptr);
    // The timer has no Qt parent, and its callback uses this object, so it must be deleted here.
    delete m_pressTimer;
}

QtImageButton* CWidgetButton::button() const
{
    return dynamic_cast<QtImageButton*>(qWidget());
}

void CWidgetButton::create(IWindow* parent, const CPosition& pos, const CStringUtf8& text, const CFont& font,
                           unsigned style, int ctrlId, const CFont* highlightFont)
{
    CSavedParams saved = saveParams(style);
    auto* parentWindow = dynamic_cast<CWidgetWindow*>(parent);
    auto* b = new QtImageButton(this, parentWindow ? parentWindow->qWidget() : nullptr);
    m_defaultDrawing = m_images.isEmpty();
    // The owner is read at the time of the click instead of being captured, so a click after
    // detachWindow() is dropped.
    QObject::connect(b, &QAbstractButton::clicked, b,
                     [b]
                     {
                         if (CWidgetButton* owner = b->owner())
                             owner->onQtClicked();
                     });
    postCreateControlAndRestoreParams(b, ctrlId, saved);
    if (!isWindow())
        return;
    if ((ctrlId == 1 || ctrlId == 5) && qobject_cast<QDialog*>(b->window()))
        b->setDefault(true);
    applyText();
    IButton::create(parent, pos, text, font, style, ctrlId, highlightFont);
}

void CWidgetButton::setAutoRepeat(bool on)
{
    if (QtImageButton* b = button())
        b->setAutoRepeat(on);
}

bool CWidgetButton::isDown() const
{
    const QtImageButton* b = button();
    return b && b->isDown();
}

void CWidgetButton::setDown(bool down)
{
    if (QtImageButton* b = button())
        b->setDown(down);
}

bool CWidgetButton::isCheckable() const
{
    const QtImageButton* b = button();
    return b && b->isCheckable();
}

void CWidgetButton::setCheckable(bool on)
{
    if (QtImageButton* b = button())
        b->setCheckable(on);
}

bool CWidgetButton::isChecked() const
{
    const QtImageButton* b = button();
    return b && b->isChecked();
}

void CWidgetButton::setChecked(bool on)
{
    if (QtImageButton* b = button())
    {
        // Blocks toggled(), so a state set by code is not announced as a change.
        const QSignalBlocker blocker(b);
        b->setChecked(on);
        b->update();
    }
}

void CWidgetButton::click()
{
    QtImageButton* b = button();
    if (b && b->isEnabled())
        b->click();
}

void CWidgetButton::applyText()
{
    if (QtImageButton* b = button())
    {
        const QSignalBlocker blocker(b);
        b->setText(toQString(m_text));
        b->update();
    }
}

void CWidgetButton::detachWindow()
{
    if (QtImageButton* b = button())
        b->setOwner(nullptr);
    CWidgetControl::detachWindow();
}

CStringUtf8 CWidgetButton::buildStyleSheet() const
{
    // The base text leaves its rule open; the brace at the end closes it.
    return CWidgetControl::buildStyleSheet() + "background-color: transparent; border: none; }";
}

int CWidgetButton::currentBand() const
{
    if (m_images.isEmpty())
        return -1;
    unsigned state = getDrawState();
    // A hold-to-click press still pending draws as not pressed.
    if (m_pressPending && !m_pushed && !isChecked())
        state &= ~static_cast<unsigned>(kDrawPressed);
    return bandForState(state, m_style, m_images.rows());
}

void CWidgetButton::onQtClicked()
{
    if (!m_suppressClick)
        dispatchClick();
}

void CWidgetButton::dispatchClick()
{
    // A button outside a QDialog, or with another id, goes straight to the listener.
    QtImageButton* b = button();
    if (auto* dialog = b ? qobject_cast<QDialog*>(b->window()) : nullptr)
    {
        if (ctrlID() == 1)
        {
            dialog->accept();
            return;
        }
        if (ctrlID() == 0)
        {
            dialog->reject();
            return;
        }
    }
    fireClicked();
}

void CWidgetButton::onMousePressed()
{
    if (!m_fireOnPress)
        return;
    // With the 200 ms delay, a press held for 300 ms clicks at 200 ms and its release adds
    // nothing; a press released at 120 ms is still pending and clicks on release.
    m_pressPending = true;
    if (!m_pressTimer)
    {
        m_pressTimer = new QTimer;
        m_pressTimer->setSingleShot(true);
        QObject::connect(m_pressTimer, &QTimer::timeout, [this] { onPressTimer(); });
    }
    m_pressTimer->start(kPressDelayMs);
    if (QtImageButton* b = button())
        b->update();
}

void CWidgetButton::onPressTimer()
{
    if (m_pressTimer)
        m_pressTimer->stop();
    if (!m_pressPending)
        return;
    m_pressPending = false;
    if (QtImageButton* b = button())
        b->update();
    // If the button is no longer down when the time is up, the press ends without a click.
    if (isDown())
        dispatchClick();
}

void CWidgetButton::onMouseReleased()
{
    if (!m_fireOnPress)
        return;
    // The flag is copied before it is cleared, because it decides below whether the timer has
    // already used this press.
    const bool pending = m_pressPending;
    m_pressPending = false;
    if (m_pressTimer)
        m_pressTimer->stop();
    // Qt's own click on this release is not a second one.
    m_suppressClick = true;
    // Reads the down state, so this must run before Qt's own release handling resets it.
    if (pending && isDown())
        dispatchClick();
}

void CWidgetButton::onReleaseDone()
{
    // Must follow Qt's release handling; until then onQtClicked() ignores clicks.
    m_suppressClick = false;
}

} // namespace Poker::scl
