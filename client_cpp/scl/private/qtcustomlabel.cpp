/*
 * Draws a static's image and text, or an info tip's panel and text, and passes mouse, link and
 * tool tip activity to the owning static. setOwner works out what kind of static the owner is, and
 * the handlers branch on the stored flags. Custom tool tips follow one path: entering or releasing
 * the mouse posts a help event through requestTip, and event() shows or hides the tip according to
 * m_tipEnabled. Without an owner the label falls back to base class behaviour.
 */
#include "scl/private/qtcustomlabel.h"

#include "scl/base/sclqstring.h"
#include "scl/private/controltextpainter.h"
#include "scl/ui/ihyperlink.h"
#include "scl/ui/iinfotip.h"
#include "scl/ui/istatic.h"

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QToolTip>
#include <QUrl>

#include <cmath>

namespace Poker::scl
{

using lum::base::CStringUtf8;

QtCustomLabel::QtCustomLabel(IStatic* owner, QWidget* parent) : QLabel(parent)
{
    setOwner(owner);
    connect(this, &QLabel::linkActivated, this, &QtCustomLabel::onLinkClicked);
}

QtCustomLabel::~QtCustomLabel()
{
    m_owner = nullptr;
    disconnect(this, nullptr, this, nullptr);
}

void QtCustomLabel::setOwner(IStatic* owner)
{
    m_owner = owner;
    // The flags must stay in step with m_owner: the handlers dereference the same casts without a
    // null check, relying on a set flag to mean that the cast succeeds.
    m_isHyperLink = owner && dynamic_cast<IHyperLink*>(owner) != nullptr;
    m_isInfoTip = owner && dynamic_cast<IInfoTip*>(owner) != nullptr;
}

void QtCustomLabel::requestTip()
{
    if (!m_owner || !m_owner->customToolTip() || CTRL(m_owner)->toolTip().empty())
        return;
    // Posting a help event brings the tip up without the usual hover delay and sends it through
    // event() like a real one. The event queue takes ownership of the new object.
    QApplication::postEvent(this, new QHelpEvent(QEvent::ToolTip, pos(), QCursor::pos()));
}

bool QtCustomLabel::event(QEvent* e)
{
    if (e->type() != QEvent::ToolTip || !m_owner || !m_owner->customToolTip())
        return QLabel::event(e);
    auto* help = static_cast<QHelpEvent*>(e);
    CStringUtf8 tip = CTRL(m_owner)->toolTip();
    if (m_tipEnabled)
    {
        bool show = !tip.empty();
        // With a listener, its answer replaces the non-empty test, so it can suppress a tip that
        // has text.
        if (IStaticEvents* events = m_owner->eventProcessor())
            show = events->staticToolTip(m_owner, CPoint(help->pos().x(), help->pos().y()), tip);
        if (show)
        {
            QToolTip::showText(help->globalPos(), toQString(tip));
            return true;
        }
    }
    // Showing an empty text hides a tip that is still visible. The ignored event lets Qt offer the
    // request to the parent widget.
    QToolTip::showText(help->globalPos(), QString());
    e->ignore();
    return true;
}

void QtCustomLabel::enterEvent(QEvent* e)
{
    QWidget::enterEvent(e);
    if (!m_owner)
        return;
    if (m_isHyperLink)
    {
        dynamic_cast<IHyperLink*>(m_owner)->updateLinkFont();
        setCursor(Qt::PointingHandCursor);
    }
    if (m_owner->customToolTip())
    {
        // Entering turns the tip back on even if a click had switched it off during the previous
        // visit.
        m_tipEnabled = true;
        requestTip();
    }
}

void QtCustomLabel::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    if (m_owner && m_isHyperLink)
    {
        dynamic_cast<IHyperLink*>(m_owner)->updateLinkFont();
        unsetCursor();
    }
}

void QtCustomLabel::mousePressEvent(QMouseEvent* e)
{
    QLabel::mousePressEvent(e);
    // The static's click fires on the press, for whichever button, once QLabel has handled the
    // event.
    if (m_owner)
        m_owner->fireStaticClicked();
}

void QtCustomLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (m_owner && m_owner->customToolTip())
    {
        // Releases alternate between hiding and showing: the first after entering turns the tip
        // off, and the posted event then makes event() hide it; the next brings it back.
        m_tipEnabled = !m_tipEnabled;
        requestTip();
    }
}

void QtCustomLabel::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (m_owner && e->oldSize() != size())
        WIN(m_owner)->applyText();
}

void QtCustomLabel::onLinkClicked(const QString& link)
{
    if (!m_owner)
        return;
    // A hyperlink static handles the click itself. Otherwise the listener is asked first, and the
    // browser opens unless it returns true.
    if (m_isHyperLink)
    {
        dynamic_cast<IHyperLink*>(m_owner)->linkClicked();
        return;
    }
    const CStringUtf8 target = fromQString(link);
    if (IStaticEvents* events = m_owner->eventProcessor())
        if (events->linkActivated(m_owner, target))
            return;
    openUrlInBrowser(target);
}

void QtCustomLabel::fitImage(const QSize& image, bool keepAspect, bool fill, QRect& source, QRect& target)
{
    source = QRect(QPoint(0, 0), image);
    // Equal sizes need no mapping, and empty ones would lead to a division by zero below; the
    // whole image and the unchanged target are returned.
    if (target.size() == image || image.isEmpty() || target.isEmpty())
        return;
    // Keeping the aspect wins over filling. A 200x100 image in a 100x100 target would need a width
    // of 200, so it becomes 100x50 and moves down by 25.
    if (keepAspect)
    {
        const double r = static_cast<double>(image.width()) / image.height();
        const int scaledWidth = static_cast<int>(std::lround(r * target.height()));
        if (scaledWidth > target.width())
        {
            const int h = static_cast<int>(std::lround(target.width() / r));
            target.moveTop(target.top() + (target.height() - h) / 2);
            target.setHeight(h);
        }
        else
        {
            target.moveLeft(target.left() + (target.width() - scaledWidth) / 2);
            target.setWidth(scaledWidth);
        }
    }
    else if (fill)
    {
        // Filling leaves the target alone and crops the source. For a 200x100 image in a 100x100
        // target the width scale 0.5 would need 200 rows, so the height scale 1 is used and
        // columns 50 to 149 are shown.
        double k = static_cast<double>(target.width()) / image.width();
        const int needHeight = static_cast<int>(std::lround(target.height() / k));
        if (needHeight < image.height())
        {
            source = QRect(0, (image.height() - needHeight) / 2, image.width(), needHeight);
        }
        else
        {
            k = static_cast<double>(target.height()) / image.height();
            const int needWidth = static_cast<int>(std::lround(target.width() / k));
            source = QRect((image.width() - needWidth) / 2, 0, needWidth, image.height());
        }
    }
}

void QtCustomLabel::paintEvent(QPaintEvent* e)
{
    if (!m_owner)
    {
        QWidget::paintEvent(e);
        return;
    }
    IWindow* window = WIN(m_owner);
    IControl* control = CTRL(m_owner);
    QRect textRect = rect();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    if (m_isInfoTip)
    {
        QStyleOptionFrame option;
        option.initFrom(this);
        // The panel ends 4 pixels short on the right and bottom while this dark fill ends 2 short,
        // so a 2 pixel shadow stays visible there.
        painter.fillRect(rect().adjusted(2, 2, -2, -2), QColor(0, 0, 0, 96));
        option.rect.adjust(0, 0, -4, -4);
        style()->drawPrimitive(QStyle::PE_PanelTipLabel, &option, &painter, this);
        // The text stays inside the panel.
        const QMargins m = contentsMargins();
        textRect.adjust(m.left(), m.top(), -m.right(), -m.bottom());
    }
    else
    {
        // The opacity stays set on the painter, so a disabled static's text is drawn after its
        // image with the same fading in force.
        if (control->getDrawState() & kDrawDisabled)
            painter.setOpacity(painter.opacity() * 144.0 / 255.0);
        if (const CImage* image = m_owner->currentStateImage())
        {
            const QSize imageSize(image->width(), image->height());
            QRect source;
            QRect target = rect();
            fitImage(imageSize, m_owner->keepAspect(), m_owner->fillImage(), source, target);
            if (target.size() != imageSize)
                painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            const QPixmap& pixmap = image->qPixmap();
            const double ratio = pixmap.devicePixelRatio();
            // The source rectangle is in logical units but drawPixmap expects device pixels: at
            // ratio 2, x 50 and width 100 become 100 and 200.
            const QRectF pixels(source.x() * ratio, source.y() * ratio, source.width() * ratio,
                                source.height() * ratio);
            painter.drawPixmap(QRectF(target), pixmap, pixels);
        }
    }
    if (!m_owner->characterImages())
    {
        const CStringUtf8& text = m_owner->storedText();
        if (!text.empty())
        {
            const CTextMargins& m = window->textMargins();
            if (m != CTextMargins())
                textRect.adjust(m.left, m.top, -m.right, -m.bottom);
            const CFont* font = &window->font();
            if (m_isHyperLink && (control->getDrawState() & kDrawHover))
                font = &dynamic_cast<IHyperLink*>(m_owner)->hoverFont();
            const CPosition& p = control->position();
            // A word-wrapped label wraps a line that does not fit (a trailing break tells the painter).
            QString shown = toQString(text);
            if (wordWrap() && !shown.contains(QLatin1Char('\n')))
                shown += QLatin1Char('\n');
            paintControlText(shown, *font, textRect, p.hAlign, p.vAlign, window, &CControlText::calcTextSize,
                             &painter, window->isAdjustFont());
        }
    }
    painter.end();
    // QLabel's own paintEvent would draw the label's content a second time, so the call goes
    // straight to QWidget.
    QWidget::paintEvent(e);
}

} // namespace Poker::scl
