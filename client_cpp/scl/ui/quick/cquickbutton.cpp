#include "scl/ui/quick/cquickbutton.h"

#include "scl/base/sclqstring.h"
#include "scl/private/Quick/qtquickbutton.h"

#include <QMetaObject>
#include <QQuickItem>

#include <iostream>

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{

void copyColourAndAlign(QObject* item, QQuickItem* label, int hAlign, int vAlign)
{
    if (!label)
        return;
    label->setProperty("horizontalAlignment", hAlign);
    label->setProperty("verticalAlignment", vAlign);
    label->setProperty("color", item->property("color"));
}

} // namespace

CQuickButton::CQuickButton(IButtonEvents* events, bool fireOnPress, bool fitToText)
    : CButtonImpl(events, fireOnPress, fitToText)
{
}

CQuickButton::~CQuickButton() = default;

QtQuickButton* CQuickButton::quickButton() const
{
    return static_cast<QtQuickButton*>(m_qtControl.get());
}

void CQuickButton::create(IWindow* parent, const CPosition& pos, const CStringUtf8& text, const CFont& font,
                          unsigned style, int ctrlId, const CFont* highlightFont)
{
    m_defaultDrawing = m_images.isEmpty();
    if (!createQuickItem(std::make_unique<QtQuickButton>(this), parent, style, ctrlId))
        return;
    applyText();
    IButton::create(parent, pos, text, font, style, ctrlId, highlightFont);
    applyStyleSheet();
}

bool CQuickButton::isDown() const
{
    if (!isWindow())
        return false;
    return qObject()->property("pressed").toBool() || qObject()->property("down").toBool();
}

void CQuickButton::setDown(bool down)
{
    if (!isWindow())
        return;
    qObject()->setProperty("down", down);
    applyStyleSheet();
}

bool CQuickButton::isCheckable() const
{
    return isWindow() && qObject()->property("checkable").toBool();
}

void CQuickButton::setCheckable(bool on)
{
    if (isWindow())
        qObject()->setProperty("checkable", on);
}

bool CQuickButton::isChecked() const
{
    return isWindow() && qObject()->property("checked").toBool();
}

void CQuickButton::setChecked(bool on)
{
    if (!isWindow())
        return;
    qObject()->setProperty("checked", on);
    applyStyleSheet();
}

void CQuickButton::click()
{
    if (isWindow() && isEnabled())
        QMetaObject::invokeMethod(qObject(), "clicked");
}

bool CQuickButton::isHighlighted() const
{
    return isWindow() && quickButton() && quickButton()->imageRow() > 0;
}

void CQuickButton::applyText()
{
    if (QtQuickButton* b = isWindow() ? quickButton() : nullptr)
        b->setText(m_text);
}

void CQuickButton::applyStyleSheet()
{
    CQuickControl::applyStyleSheet();
    QtQuickButton* b = isWindow() ? quickButton() : nullptr;
    if (!b)
        return;
    QObject* item = qObject();
    CTextMargins m = textMargins();
    if (m.left == 0 && m.top == 0 && m.right == 0 && m.bottom == 0)
        m.left = m.right = clientRect().width > 10 ? 5 : 0;
    item->setProperty("leftPadding", m.left);
    item->setProperty("topPadding", m.top);
    item->setProperty("rightPadding", m.right);
    item->setProperty("bottomPadding", m.bottom);
    copyColourAndAlign(item, b->labelItem(), quickHAlign(m_textHAlign), quickVAlign(m_textVAlign));
    b->updateItem();
}

// ---- check box ----

CQuickCheckBox::CQuickCheckBox(ICheckBoxEvents* events) : CCheckBoxImpl(events) {}

CQuickCheckBox::~CQuickCheckBox() = default;

QtQuickCheckBox* CQuickCheckBox::quickCheckBox() const
{
    return static_cast<QtQuickCheckBox*>(m_qtControl.get());
}

void CQuickCheckBox::create(IWindow* parent, const CPosition& pos, const CStringUtf8& text, const CFont& font,
                            unsigned style, int ctrlId, const CFont* highlightFont)
{
    m_defaultDrawing = m_images.isEmpty();
    if ((style & (kCheckBoxRadio | kCheckBoxRadioStartsGroup)) != 0)
        m_radio = true;
    if (m_radio)
    {
        static bool s_told = false;
        if (!s_told)
        {
            s_told = true;
            QtQuickControl::debugLog(
                QStringLiteral("CQuickCheckBox::create: radio buttons have no Quick item"));
        }
        return;
    }
    if (!createQuickItem(std::make_unique<QtQuickCheckBox>(this), parent, style, ctrlId))
        return;
    applyText();
    ICheckBox::create(parent, pos, text, font, style, ctrlId, highlightFont);
    applyStyleSheet();
}

bool CQuickCheckBox::isDown() const
{
    return isWindow() && qObject()->property("pressed").toBool();
}

bool CQuickCheckBox::checkState() const
{
    if (!isWindow())
        return false;
    if (m_radio)
        return qObject()->property("checked").toBool();
    const QVariant state = qObject()->property("checkState");
    return state.isValid() && state.toInt() == Qt::Checked;
}

void CQuickCheckBox::setCheckState(bool checked, bool notify)
{
    if (!isWindow() || checked == checkState())
        return;
    if (notify && isEnabled())
    {
        // The QML box does not toggle on a signal from code: toggle it, then report.
        qObject()->setProperty("checkState", checked ? Qt::Checked : Qt::Unchecked);
        click();
        return;
    }
    if (m_radio)
        qObject()->setProperty("checked", checked);
    else
        qObject()->setProperty("checkState", checked ? Qt::Checked : Qt::Unchecked);
    applyStyleSheet();
}

void CQuickCheckBox::click()
{
    if (isWindow() && isEnabled())
        QMetaObject::invokeMethod(qObject(), "clicked");
}

bool CQuickCheckBox::isHighlighted() const
{
    return isWindow() && quickCheckBox() && quickCheckBox()->imageRow() > 0;
}

void CQuickCheckBox::applyText()
{
    if (QtQuickCheckBox* c = isWindow() ? quickCheckBox() : nullptr)
        c->setText(m_text);
}

void CQuickCheckBox::applyStyleSheet()
{
    CQuickControl::applyStyleSheet();
    QtQuickCheckBox* c = isWindow() ? quickCheckBox() : nullptr;
    if (!c)
        return;
    QObject* item = qObject();
    const CPoint offset = topLeftTextOffset();
    item->setProperty("leftPadding", offset.x);
    item->setProperty("topPadding", offset.y != 0 ? QVariant(offset.y) : QVariant());
    copyColourAndAlign(item, c->labelItem(), Qt::AlignLeft, Qt::AlignVCenter);
    c->updateItem();
}

} // namespace Poker::scl
