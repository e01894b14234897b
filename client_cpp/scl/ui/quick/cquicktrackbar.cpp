/*
 * Implements a slider and a progress bar whose range and value are kept as real numbers in their
 * Quick items and exposed as integers. Both funnel property access through small read and write
 * helpers, and each write is followed by a refresh of the wrapper. The two differ in conversion:
 * the slider rounds on reading, the progress bar truncates. The progress bar also owns a text
 * label that is rebuilt after writes and format changes.
 */
#include "scl/ui/quick/cquicktrackbar.h"

#include "scl/private/Quick/qtquickedit.h"

#include <QQuickItem>
#include <QVariant>

#include <cmath>

namespace Poker::scl
{

using lum::base::CStringUtf8;

CQuickTrackBar::CQuickTrackBar(ITrackBarEvents* events) : CTrackBarImpl(events) {}

CQuickTrackBar::~CQuickTrackBar() = default;

void CQuickTrackBar::create(IWindow* parent, const CPosition& pos, unsigned style, int ctrlId)
{
    // Custom drawing needs both the track and the thumb images; if either set is empty the default
    // drawing is used.
    m_defaultDrawing = m_images.isEmpty() || m_thumbImages.isEmpty();
    if (!createQuickItem(std::make_unique<QtQuickSlider>(this), parent, style, ctrlId))
        return;
    ITrackBar::create(parent, pos, style, ctrlId);
    // Only the vertical case is written; otherwise the item keeps the orientation it was created
    // with.
    if (m_vertical)
        qObject()->setProperty("orientation", static_cast<int>(Qt::Vertical));
    applyStyleSheet();
}

int CQuickTrackBar::readRounded(const char* name) const
{
    // Rounds to the nearest integer, halves away from zero: 2.6 reads as 3 and 2.5 also as 3.
    // Without an item the result is 0, which looks the same as a real zero.
    return isWindow() ? static_cast<int>(std::lround(qObject()->property(name).toDouble())) : 0;
}

void CQuickTrackBar::writeReal(const char* name, int v)
{
    if (!isWindow())
        return;
    qObject()->setProperty(name, static_cast<qreal>(v));
    if (m_qtControl)
        m_qtControl->updateItem();
}

int CQuickTrackBar::minimum() const
{
    return readRounded("from");
}

void CQuickTrackBar::setMinimum(int v)
{
    writeReal("from", v);
}

int CQuickTrackBar::maximum() const
{
    return readRounded("to");
}

void CQuickTrackBar::setMaximum(int v)
{
    writeReal("to", v);
}

int CQuickTrackBar::singleStep() const
{
    return readRounded("stepSize");
}

void CQuickTrackBar::setSingleStep(int v)
{
    writeReal("stepSize", v);
}

int CQuickTrackBar::value() const
{
    return readRounded("value");
}

void CQuickTrackBar::setValue(int v)
{
    writeReal("value", v);
}

bool CQuickTrackBar::isSliderDown() const
{
    return isWindow() && qObject()->property("pressed").toBool();
}

void CQuickTrackBar::setSliderDown(bool down)
{
    if (!isWindow())
        return;
    qObject()->setProperty("pressed", down);
    if (m_qtControl)
        m_qtControl->updateItem();
}

void CQuickTrackBar::applyStyleSheet()
{
    // Only the paddings are applied here; unlike the progress bar below, the base class style pass
    // is not called.
    if (!isWindow())
        return;
    QObject* item = qObject();
    const CTextMargins& m = textMargins();
    item->setProperty("leftPadding", m.left);
    item->setProperty("topPadding", m.top);
    item->setProperty("rightPadding", m.right);
    item->setProperty("bottomPadding", m.bottom);
    if (m_qtControl)
        m_qtControl->updateItem();
}

// ---- progress bar ----

CQuickProgressBar::CQuickProgressBar(int orientation) : CProgressBarImpl(orientation) {}

CQuickProgressBar::~CQuickProgressBar() = default;

void CQuickProgressBar::setFormat(const CStringUtf8& format)
{
    IProgressBar::setFormat(format);
    if (isWindow())
        updateText();
}

void CQuickProgressBar::create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style,
                               int ctrlId)
{
    m_defaultDrawing = m_images.isEmpty();
    // Must be read before createQuickItem(), after which an item exists and the first creation can
    // no longer be told from a repeated one.
    const bool firstCreation = !isWindow();
    if (!createQuickItem(std::make_unique<QtQuickProgressBar>(this), parent, style, ctrlId))
        return;
    createShared(pos, font, firstCreation);
    applyStyleSheet();
    updateText();
}

int CQuickProgressBar::readTruncated(const char* name) const
{
    // The fraction is cut off, so 2.9 reads as 2, where the track bar would give 3.
    return isWindow() ? static_cast<int>(qObject()->property(name).toDouble()) : 0;
}

void CQuickProgressBar::writeReal(const char* name, int v)
{
    if (!isWindow())
        return;
    qObject()->setProperty(name, static_cast<qreal>(v));
    if (m_qtControl)
        m_qtControl->updateItem();
    // Runs for the limits as well as the value, so a change of range also refreshes the label.
    updateText();
}

int CQuickProgressBar::minimum() const
{
    return readTruncated("from");
}

void CQuickProgressBar::setMinimum(int v)
{
    writeReal("from", v);
}

int CQuickProgressBar::maximum() const
{
    return readTruncated("to");
}

void CQuickProgressBar::setMaximum(int v)
{
    writeReal("to", v);
}

int CQuickProgressBar::value() const
{
    return readTruncated("value");
}

void CQuickProgressBar::setValue(int v)
{
    writeReal("value", v);
}

bool CQuickProgressBar::isTextVisible() const
{
    auto* bar = static_cast<QtQuickProgressBar*>(m_qtControl.get());
    QQuickItem* label = isWindow() && bar ? bar->textItem() : nullptr;
    // QQuickItem reports effective visibility, so this is also false while the bar or one of its
    // ancestors is hidden, even after setTextVisible(true).
    return label && label->isVisible();
}

void CQuickProgressBar::setTextVisible(bool on)
{
    auto* bar = static_cast<QtQuickProgressBar*>(m_qtControl.get());
    if (QQuickItem* label = isWindow() && bar ? bar->textItem() : nullptr)
        label->setVisible(on);
}

void CQuickProgressBar::applyStyleSheet()
{
    CQuickControl::applyStyleSheet();
    auto* bar = static_cast<QtQuickProgressBar*>(m_qtControl.get());
    if (!isWindow() || !bar)
        return;
    // The label is a separate item and does not take the bar's colour by itself; it is copied
    // after the base class has applied the style.
    if (QQuickItem* label = bar->textItem())
        label->setProperty("color", qObject()->property("color"));
    bar->updateItem();
}

void CQuickProgressBar::updateText()
{
    auto* bar = static_cast<QtQuickProgressBar*>(m_qtControl.get());
    // The number shown comes from value(), so it is the truncated one.
    if (QQuickItem* label = isWindow() && bar ? bar->textItem() : nullptr)
        QtQuickControl::setQuickItemText(label, formattedText(value()));
}

} // namespace Poker::scl
