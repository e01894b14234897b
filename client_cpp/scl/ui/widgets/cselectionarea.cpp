/*
 * Lays a selection rectangle over a target control and keeps it in the coordinates of the area's
 * own window. That window is the target's rectangle grown by a margin on each side, and the frame
 * is the selection grown by the same margin. resetSelection() places the window first and then
 * derives the largest frame from it, while setFrameRect() takes a new frame and tells the
 * listener. An optional text is kept in full here and shortened only for display.
 */
#include "scl/ui/widgets/cselectionarea.h"

#include "scl/base/sclqstring.h"
#include "scl/private/qtselectionarea.h"
#include "scl/ui/istatic.h"

#include <QSignalBlocker>

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{

// Moves each edge outwards by the given amount, or inwards when it is negative. With by = 2, a
// 100x80 rectangle at (10, 10) becomes 104x84 at (8, 8), and by = -2 turns it back.
CPosition grown(const CPosition& r, int by)
{
    return CPosition(r.left() - by, r.top() - by, r.width + 2 * by, r.height + 2 * by);
}

} // namespace

CSelectionArea::CSelectionArea(IControl* target, ISelectionAreaEvents* events)
    : m_targetControl(target), m_eventProcessor(events)
{
}

CSelectionArea::~CSelectionArea()
{
    if (isWindow())
        destroyWindow();
}

QtSelectionArea* CSelectionArea::label() const
{
    return qobject_cast<QtSelectionArea*>(qWidget());
}

void CSelectionArea::create(IWindow* parent, const CStringUtf8& text, const CFont& font, unsigned style,
                            int ctrlId)
{
    SCL_ASSERT(m_targetControl != NULL);
    CSavedParams saved = saveParams(style);
    auto* parentWindow = dynamic_cast<CWidgetWindow*>(parent);
    auto* area = new QtSelectionArea(this, parentWindow ? parentWindow->qWidget() : nullptr);
    postCreateControlAndRestoreParams(area, ctrlId, saved);
    if (!isWindow())
        return;
    const CPosition& tp = m_targetControl->position();
    area->setAlignment(IControl::alignment(tp.hAlign, tp.vAlign));
    area->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    // An empty text is not passed on, so a text set earlier stays in m_text.
    if (!text.empty())
        setText(text);
    setFont(font);
    // Comes last because it replaces the position with one computed from the target, whatever size
    // the text asked for.
    resetSelection();
}

// A static that keeps its image's aspect may fill only part of its window, so the image's own
// rectangle counts there. Any other target counts as a whole.
CPosition CSelectionArea::pictureRect() const
{
    auto* s = dynamic_cast<IStatic*>(m_targetControl);
    if (s && s->keepAspect() && !s->images().isEmpty())
        return s->imageRectInParent();
    return WIN(m_targetControl)->windowRect();
}

bool CSelectionArea::isSquare() const
{
    // A minimum size counts only when both sides are positive, and it then decides alone: 50x50
    // gives a square even on a 200x100 target. Otherwise the target's shape decides.
    if (QtSelectionArea* l = label(); l && l->m_minimumSize.width > 0 && l->m_minimumSize.height > 0)
        return l->m_minimumSize.width == l->m_minimumSize.height;
    const CPosition t = WIN(m_targetControl)->windowRect();
    return t.width == t.height;
}

CPosition CSelectionArea::squareRect(const CPosition& rect) const
{
    // Rebuilt from left() and top(), so that x and y below are plain edges.
    CPosition r(rect.left(), rect.top(), rect.width, rect.height);
    if (!isSquare())
        return r;
    if (r.width > r.height)
    {
        // Trims the longer side equally at both ends: 200x100 at x = 10 becomes 100x100 at x = 60.
        r.x += (r.width - r.height) / 2;
        r.width = r.height;
    }
    else if (r.height > r.width)
    {
        r.y += (r.height - r.width) / 2;
        r.height = r.width;
    }
    return r;
}

CPosition CSelectionArea::frameRect() const
{
    return grown(m_selection, kMargin);
}

// The whole picture plus margin, in the area's coordinates, without the square rule that
// maximumFrameRect() adds.
CPosition CSelectionArea::boundsRect() const
{
    const CPosition own = isWindow() ? windowRect() : m_position;
    CPosition b = grown(pictureRect(), kMargin);
    b.x -= own.left();
    b.y -= own.top();
    b.fixedWidth = b.fixedHeight = true;
    return b;
}

CPosition CSelectionArea::maximumFrameRect() const
{
    const CPosition own = isWindow() ? windowRect() : m_position;
    // Example with a square minimum and a plain 200x100 target at (50, 30): the grown rectangle is
    // 204x104 at (48, 28), its square 104x104 at (98, 28), and relative to the area's window it is
    // (50, 0).
    CPosition b = squareRect(grown(pictureRect(), kMargin));
    b.x -= own.left();
    b.y -= own.top();
    b.fixedWidth = b.fixedHeight = true;
    return b;
}

void CSelectionArea::resetSelection()
{
    CPosition area = grown(WIN(m_targetControl)->windowRect(), kMargin);
    // With both sides fixed, getControlSize() returns this size and the text no longer influences
    // it.
    area.fixedWidth = area.fixedHeight = true;
    // Must precede maximumFrameRect(), which subtracts the window's present position.
    setPosition(area);
    m_selection = grown(maximumFrameRect(), -kMargin);
    if (QWidget* w = qWidget())
        w->update();
}

void CSelectionArea::setMinimumSelectionSize(const CSize& size)
{
    // The size is held by the Qt widget, so the call has an effect only while one exists. The
    // current selection is not recomputed; resetSelection() does that.
    if (QtSelectionArea* l = label())
        l->m_minimumSize = size;
}

CPosition CSelectionArea::selectionRect() const
{
    CPosition r = m_selection;
    auto* s = dynamic_cast<IStatic*>(m_targetControl);
    if (s && s->keepAspect() && !s->images().isEmpty())
    {
        const CPosition p = pictureRect();
        const CPosition t = WIN(m_targetControl)->windowRect();
        // Takes off the gap between target and picture: a picture starting 20 pixels right of the
        // target's left edge lowers x by 20.
        r.x -= p.left() - t.left();
        r.y -= p.top() - t.top();
    }
    return r;
}

// Inverse of frameRect(). The frame is taken as given, with no check against boundsRect() or the
// minimum size, so callers must pass one that fits.
void CSelectionArea::setFrameRect(const CPosition& frame)
{
    m_selection = grown(frame, -kMargin);
    if (m_eventProcessor)
        m_eventProcessor->selectionAreaChanged(this);
}

void CSelectionArea::setText(const CStringUtf8& text)
{
    // Compared and stored in its display form, so a text that differs only before that conversion
    // causes no new layout.
    const CStringUtf8 d = displayText(text);
    if (d == m_text)
        return;
    m_text = d;
    QtSelectionArea* l = label();
    if (!l)
        return;
    // Must be set before showText(), which shortens the text only when wrapping is off.
    l->setWordWrap(m_text.contains("\n"));
    showText();
    const CPosition before = windowRect();
    recalcPosition();
    const CPosition after = windowRect();
    // A smaller window uncovers a strip of the parent, which has to be painted again.
    if (after.width < before.width || after.height < before.height)
        if (IWindow* parent = parentWindow(false))
            parent->invalidate();
}

void CSelectionArea::showText()
{
    QtSelectionArea* l = label();
    if (!l)
        return;
    const QSignalBlocker blocker(l);
    // Only this copy is shortened; m_text keeps the full text for getText() and for measuring.
    // Wrapped and rich text are shown whole.
    CStringUtf8 shown = m_text;
    if (!l->wordWrap() && l->textFormat() != Qt::RichText)
        shown = elideText(m_text, font(), l->width(), 0);
    l->setText(toQString(shown));
    l->update();
}

bool CSelectionArea::getControlSize(CSize& size)
{
    if (m_position.fixedWidth && m_position.fixedHeight)
    {
        size = CSize(m_position.width, m_position.height);
        return true;
    }
    // With only the width fixed, the text is measured against that width and decides the height
    // alone.
    size = calcTextSize(m_text, m_position.fixedWidth ? m_position.width : 0);
    if (m_position.fixedWidth)
        size.width = m_position.width;
    return true;
}

CSavedParams CSelectionArea::saveParams(unsigned style)
{
    const bool wrap = label() ? label()->wordWrap() : false;
    CSavedParams saved = CWidgetControl::saveParams(style);
    if (!saved.empty())
        saved.push_front(wrap);
    return saved;
}

void CSelectionArea::postCreateControlAndRestoreParams(QObject* object, int ctrlId, CSavedParams& savedParams)
{
    // saveParams() put the wrap flag in front, so it must be taken off before the base reads its
    // own values.
    const bool wrap = savedParams.empty() ? false : takeFrontSavedParam<bool>(savedParams);
    CWidgetControl::postCreateControlAndRestoreParams(object, ctrlId, savedParams);
    if (QtSelectionArea* l = label(); l && l->wordWrap() != wrap)
        l->setWordWrap(wrap);
}

void CSelectionArea::detachWindow()
{
    // Done while label() can still find the widget, before the base lets go of it.
    if (QtSelectionArea* l = label())
        l->detach();
    CWidgetControl::detachWindow();
}

CStringUtf8 CSelectionArea::buildStyleSheet() const
{
    return CWidgetWindow::buildStyleSheet() + "background-color: transparent; }";
}

} // namespace Poker::scl
