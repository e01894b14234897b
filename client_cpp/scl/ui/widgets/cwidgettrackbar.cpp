/*
 * Implements a track bar as a QSlider subclass that paints itself from the owner's images, or
 * falls back to Qt's drawing when these are missing. User movement travels from the slider's
 * valueChanged signal to the owner's fireValueChanged. Setters block the slider's signals, so
 * changes made by code raise no event. The style sheet gives the handle the size of the thumb
 * image, and painting asks the style for that handle's rectangle. The slider keeps a plain pointer
 * to its owner, cleared on detach and destruction.
 */
#include "scl/ui/widgets/cwidgettrackbar.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyleOptionSlider>

#include <memory>

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{

// Groove clicks with the left or middle button move one page; no button jumps to the click.
class CWidgetTrackBarProxyStyle : public QProxyStyle
{
public:
    // Qt asks these hints when the groove is pressed; everything else goes on to the base style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == QStyle::SH_Slider_AbsoluteSetButtons)
            return 0;
        if (hint == QStyle::SH_Slider_PageSetButtons)
            return Qt::LeftButton | Qt::MiddleButton;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

class QtCustomSlider : public QSlider
{
public:
    QtCustomSlider(CWidgetTrackBar* owner, QWidget* parent)
        : QSlider(owner->isVertical() ? Qt::Vertical : Qt::Horizontal, parent), m_owner(owner)
    {
        // Each slider owns its proxy: a style shared across sliders outlived them and, kept over a
        // later QApplication::setStyleSheet, crashed the repolish of every widget.
        auto* style = new CWidgetTrackBarProxyStyle;
        // QWidget::setStyle takes no ownership, so the parent link is what deletes the style with
        // the slider.
        style->setParent(this);
        setStyle(style);
        // With tracking on, valueChanged comes during a drag and not just on release.
        setTracking(true);
        // Makes Qt repaint when the pointer enters or leaves, which the hot thumb depends on.
        setAttribute(Qt::WA_Hover);
        connect(this, &QSlider::valueChanged, this,
                [this](int v)
                {
                    if (m_owner)
                        m_owner->fireValueChanged(v);
                });
    }
    // Null cuts the link: value changes are then dropped and painting falls back to QSlider.
    void setOwner(CWidgetTrackBar* owner) { m_owner = owner; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // Custom drawing needs both a background and a thumb; if either is absent Qt draws the
        // whole slider.
        if (!m_owner || m_owner->isDefaultDrawing() || m_owner->images().isEmpty() ||
            m_owner->thumbImages().isEmpty())
        {
            QSlider::paintEvent(event);
            return;
        }
        QPainter p(this);
        if (!isEnabled())
            p.setOpacity(144.0 / 255.0);
        // Stretched over the full widget, unlike the progress image below.
        p.drawPixmap(rect(), m_owner->images().cell(0, 0).qPixmap());
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect handle =
            style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        // The progress is drawn only from an image that exists.
        if (!m_owner->progressImages().isEmpty())
        {
            const QPixmap& progress = m_owner->progressImages().cell(0, 0).qPixmap();
            const qreal dpr = progress.devicePixelRatio();
            // Horizontal progress runs from the left edge to the handle's centre, vertical from
            // the centre down to the bottom. In a slider 100 high with the centre at y 30, the
            // part starts at 30 and is 70 high.
            QRectF part = orientation() == Qt::Horizontal
                              ? QRectF(0, 0, handle.center().x(), height())
                              : QRectF(0, handle.center().y(), width(), height() - handle.center().y());
            // Limits the part to the image's logical size, then scales by the pixel ratio to get
            // source pixels. A 200x40 image at ratio 2 covers 100x20; with the handle centre at x
            // 60, the target is 60x20 and the source 120x40.
            part = part.intersected(QRectF(QPointF(0, 0), QSizeF(progress.size()) / dpr));
            // Copied out in place, not stretched.
            p.drawPixmap(part, progress, QRectF(part.topLeft() * dpr, part.size() * dpr));
        }
        const CImageMatrix& thumb = m_owner->thumbImages();
        // Row 1 of the thumb image is the hover look; it needs the style flag, the hover state and
        // a second row, otherwise row 0 is used.
        const bool hot =
            (m_owner->style() & kStyleHotImage) && (m_owner->getDrawState() & kDrawHover) && thumb.rows() > 1;
        p.drawPixmap(handle.topLeft(), thumb.cell(0, hot ? 1 : 0).qPixmap());
    }

private:
    CWidgetTrackBar* m_owner;
};

} // namespace

CWidgetTrackBar::CWidgetTrackBar(ITrackBarEvents* events) : CTrackBarImpl(events) {}

CWidgetTrackBar::~CWidgetTrackBar()
{
    // QtCustomSlider declares no Q_OBJECT, so dynamic_cast is used to recognise it.
    if (auto* s = dynamic_cast<QtCustomSlider*>(qWidget()))
        s->setOwner(nullptr);
}

QSlider* CWidgetTrackBar::slider() const
{
    return qobject_cast<QSlider*>(qWidget());
}

void CWidgetTrackBar::create(IWindow* parent, const CPosition& pos, unsigned style, int ctrlId)
{
    m_defaultDrawing = m_images.isEmpty();
    CSavedParams saved = saveParams(style);
    auto* parentWindow = dynamic_cast<CWidgetWindow*>(parent);
    auto* s = new QtCustomSlider(this, parentWindow ? parentWindow->qWidget() : nullptr);
    postCreateControlAndRestoreParams(s, ctrlId, saved);
    if (!isWindow())
        return;
    // A default QSizePolicy is fixed in both directions, so layouts keep the slider's size.
    s->setSizePolicy(QSizePolicy());
    applyStyleSheet();
    ITrackBar::create(parent, pos, style, ctrlId);
}

// Each setter needs a created slider. The blocker also hides side effects: lowering the maximum to
// 50 while the value is 80 moves the value to 50 without an event.
#define SCL_SLIDER_SETTER(name, call)                                                                        \
    void CWidgetTrackBar::name(int v)                                                                        \
    {                                                                                                        \
        QSlider* s = slider();                                                                               \
        SCL_ASSERT(s != nullptr);                                                                            \
        const QSignalBlocker blocker(s);                                                                     \
        s->call(v);                                                                                          \
        s->update();                                                                                         \
    }

// Set the range before the value, because QSlider clamps. With its default maximum of 99,
// setValue(150) stores 99, and a later setMaximum(200) doesn't bring 150 back.
SCL_SLIDER_SETTER(setMinimum, setMinimum)
SCL_SLIDER_SETTER(setMaximum, setMaximum)
SCL_SLIDER_SETTER(setSingleStep, setSingleStep)
SCL_SLIDER_SETTER(setPageStep, setPageStep)
SCL_SLIDER_SETTER(setValue, setValue)
#undef SCL_SLIDER_SETTER

int CWidgetTrackBar::minimum() const
{
    // Reads straight from the slider, so create must have succeeded; the same holds for the next
    // four getters.
    return slider()->minimum();
}

int CWidgetTrackBar::maximum() const
{
    return slider()->maximum();
}

int CWidgetTrackBar::singleStep() const
{
    return slider()->singleStep();
}

int CWidgetTrackBar::pageStep() const
{
    return slider()->pageStep();
}

int CWidgetTrackBar::value() const
{
    return slider()->value();
}

bool CWidgetTrackBar::isSliderDown() const
{
    const QSlider* s = slider();
    return s && s->isSliderDown();
}

void CWidgetTrackBar::setSliderDown(bool down)
{
    QSlider* s = slider();
    // Keeps the pressed and released signals from going out when code changes the state.
    const QSignalBlocker blocker(s);
    s->setSliderDown(down);
}

void CWidgetTrackBar::detachWindow()
{
    // The owner is cleared while qWidget() still gives the slider, before the base lets go of it.
    if (auto* s = dynamic_cast<QtCustomSlider*>(qWidget()))
        s->setOwner(nullptr);
    CWidgetControl::detachWindow();
}

CStringUtf8 CWidgetTrackBar::buildStyleSheet() const
{
    // Without a thumb image there is no handle size to impose, so no rules are returned.
    if (m_thumbImages.isEmpty())
        return CStringUtf8();
    const CTextMargins& m = textMargins();
    const QString tpl =
        m_vertical
            ? QStringLiteral(
                  "QSlider::groove:vertical { border: 1px solid #808080; } "
                  "QSlider::handle:vertical { border: 1px solid #808080; height: %1px; "
                  "margin-left: %2px; margin-top: %3px; margin-right: %4px; margin-bottom: %5px; }")
            : QStringLiteral(
                  "QSlider::groove:horizontal { border: 1px solid #808080; } "
                  "QSlider::handle:horizontal {  border: 1px solid #808080;  width: %1px;  "
                  "margin-left: %2px;  margin-top: %3px;  margin-right: %4px;  margin-bottom: %5px; }");
    // The size along the track: cell height when vertical, cell width when horizontal.
    const int size = m_vertical ? m_thumbImages.cellHeight() : m_thumbImages.cellWidth();
    // Each arg fills the lowest remaining placeholder, so the order must match the template. A
    // horizontal thumb 24 wide with left margin 2 gives "width: 24px" and "margin-left: 2px".
    const QString text = tpl.arg(size).arg(m.left).arg(m.top).arg(m.right).arg(m.bottom);
    return CStringUtf8(text.toUtf8().constData());
}

} // namespace Poker::scl
