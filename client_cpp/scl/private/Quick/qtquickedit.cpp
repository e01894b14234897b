/*
 * Paints skin images into the QML items of an edit, a slider and a progress bar, and passes their
 * user actions on to the owning controls. Each updateItem() can be called again at any time: it
 * reads the control's present state, sets the opacity and publishes the pictures anew, and leaves
 * a control with default drawing alone. The slider and the progress bar compose their pictures
 * from the current position or value, so these must be redrawn when it changes. The edit also
 * filters key presses in its hot-key mode.
 */
#include "scl/private/Quick/qtquickedit.h"

#include "scl/private/Quick/qtquickbutton.h"
#include "scl/ui/iedit.h"
#include "scl/ui/iprogressbar.h"
#include "scl/ui/itrackbar.h"

#include <QKeySequence>
#include <QQuickItem>

#include <cmath>

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{

double opacityOf(const IControl* control)
{
    return (control->getDrawState() & kDrawDisabled) ? QtQuickButton::kDisabledOpacity : 1.0;
}

// The number as decimal text. Callers add 100 for handle and fill pictures, which keeps their keys
// apart from the background's "0" under the same control.
CStringUtf8 keyOf(int n)
{
    return CStringUtf8(std::to_string(n).c_str());
}

} // namespace

QtQuickEdit::QtQuickEdit(IEdit* owner) : QtQuickControl(sclCast<IControl>(owner)), m_edit(owner) {}

QtQuickEdit::~QtQuickEdit() = default;

void QtQuickEdit::updateItem()
{
    if (!m_item || m_control->isDefaultDrawing())
        return;
    m_item->setOpacity(opacityOf(m_control));
    QQuickItem* background = backgroundItem();
    if (!background)
        return;
    // Emptied before the image checks, so a control without a usable image ends up with a blank
    // background and not the former one.
    background->setProperty("source", QUrl());
    const CImageMatrix& images = m_edit->images();
    if (images.isEmpty() || images.cell(0, 0).isEmpty())
        return;
    const CImage fitted = fitImageToClient(images.cell(0, 0));
    if (!fitted.isEmpty())
        publishImage(background, "bg", fitted);
}

// Each path answers "handled"; a refused key differs only in its empty text. With letters and
// modifiers allowed, Ctrl+A gives its native name; without the modifiers flag it gives an empty
// text.
QtQuickEdit::CHotKeyAnswer QtQuickEdit::hotKeyAnswer(int key, int modifiers, int keyClasses)
{
    CHotKeyAnswer reject{true, QString()};
    const int k = keyClasses;
    // kHotKeyAny lifts this filter only; the modifier rules below still hold. Keys in none of the
    // groups, such as F5, pass here.
    if (!(k & IEdit::kHotKeyAny))
    {
        const bool letter = key >= Qt::Key_A && key <= Qt::Key_Z;
        const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
        // Left, Up, Right and Down are consecutive key codes in Qt, so one range covers the four.
        const bool arrow = key >= Qt::Key_Left && key <= Qt::Key_Down;
        const bool plusMinus = key == Qt::Key_Plus || key == Qt::Key_Minus;
        if ((letter && !(k & IEdit::kHotKeyLetters)) || (digit && !(k & IEdit::kHotKeyDigits)) ||
            (arrow && !(k & IEdit::kHotKeyArrows)) || key == Qt::Key_Escape || key == Qt::Key_Backspace ||
            (plusMinus && !(k & IEdit::kHotKeyPlusMinus)))
            return reject;
    }
    // A modifier pressed alone is named by itself, without the modifier bits that come with it.
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta || key == Qt::Key_Alt)
    {
        if (!(k & IEdit::kHotKeyModifiers))
            return reject;
        return {true, QKeySequence(key).toString(QKeySequence::NativeText)};
    }
    // The keypad counts as a modifier in Qt, so a keypad digit must not be refused as a key
    // combination.
    if (modifiers != 0 && !(k & IEdit::kHotKeyModifiers) && !(modifiers & Qt::KeypadModifier))
        return reject;
    // The keypad bit is masked out, so a keypad 5 is named like the plain one.
    const int code =
        key | (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    return {true, QKeySequence(code).toString(QKeySequence::NativeText)};
}

bool QtQuickEdit::onKeyPressed(const QVariant& event)
{
    // False leaves the key to the field: there is no item, capture is off, or no key class is
    // allowed.
    if (!m_item || !m_edit->hotKeyCapture() || m_edit->hotKeyFlags() == 0)
        return false;
    QObject* e = event.value<QObject*>();
    if (!e)
        return false;
    const int key = e->property("key").toInt();
    if (key == Qt::Key_unknown)
        return false;
    const CHotKeyAnswer answer = hotKeyAnswer(key, e->property("modifiers").toInt(), m_edit->hotKeyFlags());
    m_item->setProperty("text", answer.shown);
    // "acceptableInput" judges the text the field holds, so the name has to be set first and is
    // taken back if the field's own rules refuse it. A refused key has already emptied the field.
    if (!answer.shown.isEmpty() && !m_item->property("acceptableInput").toBool())
        m_item->setProperty("text", QString());
    // The key is never typed as well: the field shows the key's name alone.
    return true;
}

void QtQuickEdit::onFocusChanged(bool active)
{
    if (!m_item)
        return;
    if (active)
        m_edit->fireFocusIn();
    else
        m_edit->fireFocusOut();
}

void QtQuickEdit::onTextChanged()
{
    if (m_item)
        m_edit->fireTextChanged();
}

// ---- slider ----

QtQuickSlider::QtQuickSlider(ITrackBar* owner) : QtQuickControl(sclCast<IControl>(owner)), m_trackBar(owner)
{
}

QtQuickSlider::~QtQuickSlider() = default;

QQuickItem* QtQuickSlider::handleItem() const
{
    return m_item ? qvariant_cast<QQuickItem*>(m_item->property("handle")) : nullptr;
}

void QtQuickSlider::updateItem()
{
    QQuickItem* background = backgroundItem();
    if (m_control->isDefaultDrawing() || !background)
        return;
    m_item->setOpacity(opacityOf(m_control));
    const CImageMatrix& groove = m_trackBar->images();
    // Without a groove the method ends here, and the thumb is not published either.
    if (groove.isEmpty())
        return;
    CImage picture(groove.cell(0, 0));
    const double position = m_item->property("position").toDouble();
    QQuickItem* handle = handleItem();
    const CImageMatrix& progress = m_trackBar->progressImages();
    if (position > 0 && handle && !progress.isEmpty())
    {
        // The fill ends at the handle's centre. Horizontally, a handle at x 40 and 20 wide gives a
        // fill of 50 from the left. Vertically it runs from the centre down: with a picture 200
        // high and a handle at y 60, 20 high, it starts at 70 and is 130 high.
        CPosition r(0, 0, picture.width(), picture.height());
        if (m_trackBar->isVertical())
        {
            const int top = static_cast<int>(std::lround(handle->y() + handle->height() * 0.5));
            r.y = top;
            r.height -= top;
        }
        else
            r.width = static_cast<int>(std::lround(handle->x() + handle->width() * 0.5));
        if (r.width > 0 && r.height > 0)
        {
            CImage fill(progress.cell(0, 0));
            fill.drawTo(r, picture, CPoint(r.x, r.y));
        }
    }
    publishImage(background, "0", picture);
    const CImageMatrix& thumb = m_trackBar->thumbImages();
    if (!handle || thumb.isEmpty())
        return;
    const bool hover = (m_control->style() & kStyleHotImage) && (m_control->getDrawState() & kDrawHover);
    // The hot row needs the style, the hover state and a second row in the matrix; otherwise row 0
    // is used.
    const int row = hover && thumb.rows() > 1 ? 1 : 0;
    const CImage& image = thumb.cell(0, row);
    publishImage(handle, keyOf(100 + row), image);
    // On a normal display a handle that already has a width keeps its size; one without takes the
    // image's.
    if (CImage::isHighDpi() || handle->width() <= 0)
        handle->setSize(QSizeF(image.width(), image.height()));
}

void QtQuickSlider::onMoved()
{
    if (!m_item)
        return;
    if (m_trackBar->eventProcessor())
        m_trackBar->fireValueChanged(m_trackBar->value());
    // The fill follows the handle, so each move needs a redraw, with or without an event
    // processor. It comes after the event and so shows the state its handlers leave.
    updateItem();
}

// ---- progress bar ----

QtQuickProgressBar::QtQuickProgressBar(IProgressBar* owner)
    : QtQuickControl(sclCast<IControl>(owner)), m_bar(owner)
{
}

QtQuickProgressBar::~QtQuickProgressBar() = default;

QQuickItem* QtQuickProgressBar::contentItem() const
{
    return m_item ? qvariant_cast<QQuickItem*>(m_item->property("contentItem")) : nullptr;
}

QQuickItem* QtQuickProgressBar::textItem() const
{
    return m_item ? qvariant_cast<QQuickItem*>(m_item->property("textItem")) : nullptr;
}

void QtQuickProgressBar::updateItem()
{
    if (!m_item || m_control->isDefaultDrawing())
        return;
    m_item->setOpacity(opacityOf(m_control));
    const CImageMatrix& images = m_bar->images();
    // With two rows, row 0 is the background and row 1 the fill. A single row is the fill alone,
    // and the background is left as it is.
    const bool twoRows = images.rows() >= 2;
    if (QQuickItem* background = backgroundItem(); twoRows && background)
        publishImage(background, "0", images.cell(0, 0));
    QQuickItem* content = contentItem();
    if (!content)
        return;
    const int w = static_cast<int>(m_item->width());
    const int h = static_cast<int>(m_item->height());
    const int span = m_bar->maximum() - m_bar->minimum();
    // An empty range counts as no progress and avoids a division by zero. From 0 to 200, a value
    // of 50 gives 0.25, which is 75 of a width of 300; fractions of a pixel are cut off.
    const double ratio = span != 0 ? static_cast<double>(m_bar->value() - m_bar->minimum()) / span : 0.0;
    const bool horizontal = m_bar->orientation() == 1;
    const int barW = horizontal ? static_cast<int>(ratio * w) : w;
    const int barH = horizontal ? h : static_cast<int>(ratio * h);
    // At zero length nothing is published below, so the old fill has to be removed here.
    content->setProperty("source", QUrl());
    const int row = twoRows ? 1 : 0;
    if (barW > 0 && barH > 0 && row < images.rows())
    {
        // The fill is drawn into an image of exactly the bar's size, and the content item gets
        // that size below, so the picture is cropped and not squeezed.
        CImage cut(barW, barH, CColor(0u));
        CImage cell(images.cell(0, row));
        cell.drawTo(CPosition(0, 0, barW, barH), cut, CPoint(0, 0));
        if (!cut.isEmpty())
            publishImage(content, keyOf(100 + row), cut);
    }
    content->setSize(QSizeF(barW, barH));
}

} // namespace Poker::scl
