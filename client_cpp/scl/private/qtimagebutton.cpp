/*
 * Draws the button from its owner's images and reports left presses and releases back to it. A
 * custom paint asks the owner for the current band, a row in the image matrix, and layers
 * background, icon and text. The owner is a raw pointer that setOwner() can clear, so the handlers
 * that use it test it first.
 */
#include "scl/private/qtimagebutton.h"

#include "scl/base/sclqstring.h"
#include "scl/ui/widgets/cwidgetbutton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace Poker::scl
{

QtImageButton::QtImageButton(CWidgetButton* owner, QWidget* parent) : QPushButton(parent), m_owner(owner)
{
    setFlat(true);
    // Only ids 1 and 5 become a dialog's default button, never the focused one.
    setAutoDefault(false);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
}

void QtImageButton::paintEvent(QPaintEvent* event)
{
    if (!m_owner || m_owner->isDefaultDrawing())
    {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter p(this);
    const int band = m_owner->currentBand();
    const CImageMatrix& images = m_owner->images();
    // The opacity of 144/255, about 0.56, stays set on the painter and so dims icon and text too.
    const bool fade = !isEnabled() && !(m_owner->style() & kButtonDisabledImage);
    if (fade)
        p.setOpacity(144.0 / 255.0);
    if (band >= 0 && band < images.rows())
        p.drawPixmap(rect(), images.cell(0, band).qPixmap());
    const IButton::CIcon& icon = m_owner->icon();
    if (!icon.images.isEmpty())
    {
        // Clamped, while the background is skipped when out of range: with 3 rows, band 5 takes
        // row 2 and band -1 takes row 0.
        const int iconBand = std::min(std::max(band, 0), icon.images.rows() - 1);
        const QPixmap& pm = icon.images.cell(0, iconBand).qPixmap();
        QRect r(icon.position.x, icon.position.y, icon.position.width, icon.position.height);
        if (r.isEmpty())
        {
            // Without a given rectangle the icon is centred at its logical size: 64 pixels at
            // ratio 2 are 32, so x is 34 in a button 100 wide.
            const QSize size = (QSizeF(pm.size()) / pm.devicePixelRatio()).toSize();
            r = QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
        }
        p.drawPixmap(r, pm);
    }
    const QString shown = text();
    if (shown.isEmpty())
        return;
    const CFont& f = band > 0 ? m_owner->highlightFont() : m_owner->font();
    QFont qf = f.qFont();
    const CPosition tr = m_owner->textRect();
    const QRect textRect(tr.x, tr.y, tr.width, tr.height);
    const int flags = static_cast<int>(IControl::alignment(m_owner->textHAlign(), m_owner->textVAlign())) |
                      Qt::TextShowMnemonic;
    if (m_owner->isAdjustFont())
    {
        // Shrinks pixel by pixel until the width fits or 6 is reached; text that fits at once
        // keeps its font.
        int px = QFontMetrics(qf).height();
        while (px > 6 && QFontMetrics(qf).boundingRect(textRect, flags, shown).width() > textRect.width())
            qf.setPixelSize(--px);
    }
    p.setFont(qf);
    p.setPen(f.color().toQColor());
    p.drawText(textRect, flags, shown);
}

void QtImageButton::keyPressEvent(QKeyEvent* event)
{
    // The base class would use these keys to move the focus between buttons.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
    {
        event->ignore();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void QtImageButton::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first because it sets isDown().
    QPushButton::mousePressEvent(event);
    if (m_owner && event->button() == Qt::LeftButton && isDown())
        m_owner->onMousePressed();
}

void QtImageButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_owner || event->button() != Qt::LeftButton)
    {
        QPushButton::mouseReleaseEvent(event);
        return;
    }
    m_owner->onMouseReleased();
    // The click may close the button's window with the button (a dialog's OK).
    const QPointer<QtImageButton> alive(this);
    // This emits clicked(), so this object may be gone afterwards; alive must be tested before the
    // member m_owner is read.
    QPushButton::mouseReleaseEvent(event);
    if (alive && m_owner)
        m_owner->onReleaseDone();
}

void QtImageButton::enterEvent(QEvent* event)
{
    QPushButton::enterEvent(event);
    update();
}

void QtImageButton::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    update();
}

} // namespace Poker::scl
