#include "scl/private/Quick/qtquickbutton.h"

#include "scl/base/sclqstring.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/iform.h"

#include <QPointer>
#include <QQuickItem>
#include <QTimer>

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{

QQuickItem* itemProperty(QQuickItem* item, const char* name)
{
    return item ? qvariant_cast<QQuickItem*>(item->property(name)) : nullptr;
}

void setItemText(QQuickItem* item, QQuickItem* label, const CStringUtf8& text)
{
    if (!item)
        return;
    item->setProperty("text", toQString(text));
    QtQuickControl::setQuickItemText(label, text);
}

} // namespace

QtQuickButton::QtQuickButton(IButton* owner) : QtQuickControl(sclCast<IControl>(owner)), m_button(owner) {}

QtQuickButton::~QtQuickButton()
{
    delete m_pressTimer;
}

QQuickItem* QtQuickButton::labelItem() const
{
    return itemProperty(m_item, "contentItem");
}

QQuickItem* QtQuickButton::indicatorItem() const
{
    return itemProperty(m_item, "indicator");
}

void QtQuickButton::setText(const CStringUtf8& text)
{
    setItemText(m_item, labelItem(), text);
}

int QtQuickButton::imageRow() const
{
    const unsigned flags = m_control->style();
    if (m_control->isDefaultDrawing() || (flags & kButtonSingleImage))
        return 0;
    const unsigned state = m_control->getDrawState();
    if (state & kDrawDisabled)
    {
        if (!(flags & kButtonDisabledImage))
            return 0;
        return (flags & kButtonHotImage) ? 3 : 2;
    }
    const bool hover = (state & kDrawHover) != 0;
    if ((state & kDrawPressed) && !(m_button->fireOnPress() && m_pressTimer))
        return hover && (flags & kButtonPressedHotImage) ? 4 : 1;
    return hover && (flags & kButtonHotImage) ? 2 : 0;
}

void QtQuickButton::updateItem()
{
    QQuickItem* background = backgroundItem();
    if (m_control->isDefaultDrawing() || !background)
        return;
    background->setProperty("source", QUrl());
    const int row = imageRow();
    const unsigned flags = m_control->style();
    const bool disabled = (m_control->getDrawState() & kDrawDisabled) != 0;
    m_item->setOpacity(!disabled || (flags & (kButtonSingleImage | kButtonDisabledImage)) ? 1.0
                                                                                          : kDisabledOpacity);
    const CImageMatrix& images = m_button->images();
    if (row < images.rows())
        publishImage(background, CStringUtf8(std::to_string(row).c_str()), images.cell(0, row));
    const IButton::CIcon& icon = m_button->icon();
    QQuickItem* indicator = indicatorItem();
    if (icon.images.isEmpty() || !indicator)
        return;
    indicator->setProperty("source", QUrl());
    const int iconRow = std::min(row, icon.images.rows() - 1);
    const CImage& iconImage = icon.images.cell(0, iconRow);
    publishImage(indicator, CStringUtf8("i_") + CStringUtf8(std::to_string(row).c_str()), iconImage);
    CPosition pos = icon.position;
    const QRectF bounds = m_item->boundingRect();
    pos.x += static_cast<int>(bounds.x());
    pos.y += static_cast<int>(bounds.y());
    if (pos.width <= 0)
        pos.width = iconImage.width();
    if (pos.height <= 0)
        pos.height = iconImage.height();
    const CPoint topLeft = pos.topLeft();
    indicator->setPosition(QPointF(topLeft.x, topLeft.y));
    indicator->setSize(QSizeF(pos.width, pos.height));
}

void QtQuickButton::refreshLook()
{
    sclCast<IWindow>(m_control)->applyStyleSheet();
}

void QtQuickButton::dropPressTimer()
{
    if (!m_pressTimer)
        return;
    m_pressTimer->stop();
    m_pressTimer->deleteLater();
    m_pressTimer = nullptr;
}

bool QtQuickButton::endDialogWithButton()
{
    IWindow* self = sclCast<IWindow>(m_control);
    auto* form = dynamic_cast<IForm*>(self->parentWindow(false));
    if (!form || !WIN(form)->isWindow() || !form->isDialog())
        return false;
    const int id = self->ctrlID();
    if (id != 0 && id != 1 && id != 5 && id != 6)
        return false;
    QPointer<QObject> alive = WIN(form)->qObject();
    QTimer::singleShot(0, qApp,
                       [alive, form, id]
                       {
                           if (alive && WIN(form)->isWindow())
                               form->endModal(id);
                       });
    return true;
}

void QtQuickButton::deliverClick()
{
    if (!endDialogWithButton() && m_button->eventProcessor())
        m_button->fireClicked();
}

void QtQuickButton::onClicked()
{
    if (!m_item)
        return;
    if (m_button->fireOnPress())
    {
        if (!m_pressTimer)
            return;
        dropPressTimer();
        deliverClick();
        refreshLook();
        return;
    }
    deliverClick();
}

void QtQuickButton::onPressed()
{
    if (!m_item)
        return;
    if (m_button->fireOnPress())
    {
        delete m_pressTimer;
        m_pressTimer = new QTimer;
        m_pressTimer->setSingleShot(true);
        connect(m_pressTimer, &QTimer::timeout, this, &QtQuickButton::onPressTimerFired);
        m_pressTimer->start(kPressDelayMs);
        m_item->setProperty("down", false);
    }
    refreshLook();
}

void QtQuickButton::onReleased()
{
    if (m_item)
        refreshLook();
}

void QtQuickButton::onCanceled()
{
    if (!m_item)
        return;
    dropPressTimer();
    refreshLook();
}

void QtQuickButton::onMouseEnter()
{
    if (m_item)
        refreshLook();
}

void QtQuickButton::onMouseLeave()
{
    if (m_item)
        refreshLook();
}

void QtQuickButton::onPressTimerFired()
{
    if (!m_pressTimer)
        return;
    dropPressTimer();
    if (m_item && m_button->isDown())
    {
        deliverClick();
        refreshLook();
    }
}

// ---- check box ----

QtQuickCheckBox::QtQuickCheckBox(ICheckBox* owner)
    : QtQuickControl(sclCast<IControl>(owner)), m_checkBox(owner)
{
}

QtQuickCheckBox::~QtQuickCheckBox() = default;

QQuickItem* QtQuickCheckBox::labelItem() const
{
    return itemProperty(m_item, "contentItem");
}

QQuickItem* QtQuickCheckBox::indicatorItem() const
{
    return itemProperty(m_item, "indicator");
}

void QtQuickCheckBox::setText(const CStringUtf8& text)
{
    setItemText(m_item, labelItem(), text);
}

int QtQuickCheckBox::imageRow() const
{
    if (m_control->isDefaultDrawing())
        return 0;
    return (m_control->getDrawState() & kDrawPressed) ? 1 : 0;
}

void QtQuickCheckBox::updateItem()
{
    QQuickItem* indicator = indicatorItem();
    if (m_control->isDefaultDrawing() || !indicator)
        return;
    indicator->setProperty("source", QUrl());
    const bool disabled = (m_control->getDrawState() & kDrawDisabled) != 0;
    m_item->setOpacity(disabled ? QtQuickButton::kDisabledOpacity : 1.0);
    const int row = imageRow();
    const CImageMatrix& images = m_checkBox->images();
    if (row >= images.rows())
        return;
    const CImage& image = images.cell(0, row);
    publishImage(indicator, CStringUtf8(std::to_string(row).c_str()), image);
    if (CImage::isHighDpi())
        indicator->setSize(QSizeF(image.width(), image.height()));
}

void QtQuickCheckBox::onClicked()
{
    if (!m_item)
        return;
    sclCast<IWindow>(m_control)->applyStyleSheet();
    if (m_checkBox->eventProcessor())
        m_checkBox->fireStateChanged();
}

void QtQuickCheckBox::onCanceled()
{
    if (m_item)
        sclCast<IWindow>(m_control)->applyStyleSheet();
}

} // namespace Poker::scl
