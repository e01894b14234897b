/*
 * Holds what the controls have in common: draw state, saving and restoring across a re-creation,
 * natural size and form scaling. A control and its window are two sides of one object, so the code
 * casts to the window whenever it needs it. Re-creation runs in two steps: saveParams empties the
 * old window into a list and destroys it, and the restore step uses that list up on the new one.
 * Derived controls add their entries in front and must remove them before calling the base.
 */
#include "scl/ui/icontrol.h"

#include "scl/ui/iform.h"

#include <QCursor>

namespace Poker::scl
{

using lum::base::CStringUtf8;

IControl::~IControl() = default;

unsigned IControl::getDrawState() const
{
    // Hover is worked out from the cursor position at each call, not remembered from mouse events.
    const IWindow* w = WIN(this);
    unsigned state = w->isEnabled() ? kDrawEnabled : kDrawDisabled;
    const QPoint global = QCursor::pos();
    CPoint p = w->mapFromGlobal(CPoint(global.x(), global.y()));
    const CPosition r = w->clientRect();
    // For the Qt Quick back end, a cursor exactly on the right or bottom edge is moved one pixel
    // in and so still counts as hovering.
    if (w->subsystem() == 1 && r.width > 0 && r.height > 0)
    {
        if (p.x == r.right())
            --p.x;
        if (p.y == r.bottom())
            --p.y;
    }
    if (r.contains(p))
        state |= kDrawHover;
    return state;
}

CSavedParams IControl::saveParams(unsigned style)
{
    CSavedParams saved;
    IWindow* w = WIN(this);
    if (w->isWindow())
    {
        // The order is fixed as enabled, hidden, text, and all three must be read before the
        // window goes.
        saved.emplace_back(w->isEnabled());
        saved.emplace_back(w->isHidden());
        saved.emplace_back(w->text());
        w->destroyWindow();
    }
    // The new style is stored even if there was no window; the restore step reads it.
    m_style = style;
    return saved;
}

void IControl::postCreateControlAndRestoreParams(QObject* /*object*/, int /*ctrlId*/,
                                                 CSavedParams& savedParams)
{
    IWindow* w = WIN(this);
    // The style decides visibility only on a first creation. On a re-creation the saved state
    // replaces it.
    bool hidden = (m_style & kStyleHidden) != 0;
    if (!savedParams.empty())
    {
        const bool enabled = takeFrontSavedParam<bool>(savedParams);
        if (enabled != w->isEnabled())
            w->setEnabled(enabled);
        hidden = takeFrontSavedParam<bool>(savedParams);
        const CStringUtf8 text = takeFrontSavedParam<CStringUtf8>(savedParams);
        // Text the new control already got while being created wins over the saved one.
        if (w->text().empty())
            w->setText(text);
        SCL_ASSERT(savedParams.empty());
    }
    if (hidden)
    {
        if (!w->isHidden())
            w->showWindowImmediately(false);
    }
    else if (w->isHidden())
    {
        w->showWindowImmediately(true);
    }
    // The tab stop is not saved; it follows the new style each time.
    const bool tabStop = (m_style & kStyleNoTabStop) == 0;
    if (w->isTabStop() != tabStop)
        w->setTabStop(tabStop);
}

std::any IControl::extractFrontSavedParam(CSavedParams& savedParams)
{
    // Callers must check for an empty list first and take values in the order they were stored.
    SCL_ASSERT(!savedParams.empty());
    std::any value = std::move(savedParams.front());
    savedParams.pop_front();
    return value;
}

void IControl::recalcPosition()
{
    CPosition& p = m_position;
    // Only dimensions that are not fixed take the natural size; with a fixed width, just the
    // height changes.
    if (!p.fixedWidth || !p.fixedHeight)
    {
        CSize natural;
        if (getControlSize(natural))
        {
            if (!p.fixedWidth)
                p.width = natural.width;
            if (!p.fixedHeight)
                p.height = natural.height;
            controlSizeChanged();
            // While scaling is active the natural size is already a scaled one, so it must not
            // become the original size.
            if (!hasActiveScaling())
                m_originalPosition.size() = m_position.size();
        }
    }
    IWindow* w = dynamic_cast<IWindow*>(this);
    if (w && w->isWindow())
    {
        // Setting the window rectangle may change the stored position, so the computed one is put
        // back afterwards.
        const CPosition keep = m_position;
        w->setWindowRect(keep.left(), keep.top(), keep.width, keep.height);
        m_position = keep;
    }
}

namespace
{
// The form a control sits on, directly.
const IForm* parentForm(const IControl* control)
{
    const IWindow* w = dynamic_cast<const IWindow*>(control);
    if (!w || !w->isWindow())
        return nullptr;
    return dynamic_cast<const IForm*>(w->parentWindow(true));
}
} // namespace

// Needs a parent form, a rule with at least one mode set, and a content size that differs from the
// base size. The form's current layout selects which of the two rules counts.
bool IControl::hasActiveScaling() const
{
    const IForm* form = parentForm(this);
    if (!form)
        return false;
    const CScaling& rule = form->isAlternativeLayout() ? m_altScaling : m_scaling;
    if (rule.widthMode == 0 && rule.heightMode == 0)
        return false;
    return form->contentSize() != form->baseSize();
}

CScalingContext IControl::scalingContext() const
{
    if (const IForm* form = parentForm(this))
        return CScalingContext(form->baseSize(), form->contentSize(),
                               form->isAlternativeLayout() ? m_altScaling : m_scaling);
    // Without a form both sizes are the control's own, so there is no change to scale by.
    return CScalingContext(m_position.size(), m_position.size(), m_scaling);
}

} // namespace Poker::scl
