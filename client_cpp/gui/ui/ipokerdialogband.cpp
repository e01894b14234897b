// The band of expanding controls: folding, unfolding and the two-row background.
#include "gui/base/cresloader.h"
#include "gui/ui/foldedpicture.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/logging/clogger.h"
#include "scl/base/sclscaling.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <string>

namespace Poker::gui
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_bandLogger("GUI.PokerDialog.Band");

// A control's or a panel's current position, any other window's rectangle.
scl::CPosition currentPositionOf(scl::IWindow* window)
{
    // Controls and panels are asked for their own position first, because moveTo writes the
    // shifted value back as their original position. The window rectangle is the fallback for
    // other windows.
    if (auto* control = dynamic_cast<scl::IControl*>(window))
        return control->position();
    if (auto* panel = dynamic_cast<IPokerPanel*>(window))
        return panel->position();
    return window->windowRect();
}

// Keeps the window rectangle and the stored original position in step, so that a control or panel
// does not keep its place from before the fold as its original position.
void moveTo(scl::IWindow* window, const scl::CPosition& position)
{
    window->setWindowRect(position);
    if (auto* control = dynamic_cast<scl::IControl*>(window))
        control->setOriginalPosition(position);
    else if (auto* panel = dynamic_cast<IPokerPanel*>(window))
        panel->setOriginalPosition(position);
}

// A whole base-10 integer; false for anything else.
bool readLine(const CStringUtf8& text, int& value)
{
    const std::string s = text.c_str();
    if (s.empty())
        return false;
    size_t used = 0;
    try
    {
        // stoi throws on text without a number and on a value too large for int, and both end as
        // false. For "12px" it stops after two characters, so the length check below refuses the
        // text although value already holds 12. Callers may use value only after true.
        value = std::stoi(s, &used, 10);
    }
    catch (const std::exception&)
    {
        return false;
    }
    return used == s.size();
}

} // namespace

void IPokerDialog::AddExpandingControl(scl::IWindow* control)
{
    // A control may be added once only.
    SCL_ASSERT(std::find(m_expandingControls.begin(), m_expandingControls.end(), control) ==
               m_expandingControls.end());
    m_expandingControls.push_back(control);
    // The sort keeps the topmost control at the front, where UpdateExpandingDelta reads the band's
    // upper edge. Controls with equal tops keep the order they were added in.
    std::stable_sort(m_expandingControls.begin(), m_expandingControls.end(),
                     [](const scl::IWindow* a, const scl::IWindow* b)
                     { return a->windowRect().top() < b->windowRect().top(); });
    UpdateExpandingDelta();
}

void IPokerDialog::SetExpandingBoundaryControl(scl::IWindow* control)
{
    m_expandingBoundary = control;
    UpdateExpandingDelta();
}

// Measures the band from the top of its first control to the top of the boundary control. With
// controls at 100 and 130 and the boundary at 180, the height is 80. Without a boundary or
// controls it is 0, which makes ResizeControls do nothing.
void IPokerDialog::UpdateExpandingDelta()
{
    if (!m_expandingBoundary || m_expandingControls.empty())
    {
        m_expandDelta = 0;
        return;
    }
    m_expandDelta = m_expandingBoundary->windowRect().top() - m_expandingControls.front()->windowRect().top();
}

// Toggles the band: a shown one is folded, a hidden one unfolded. Controls at or below the
// boundary move by the band's height, then the window is resized if m_resizeWithBand is set, and
// StretchBackground finishes the picture and the minimum size.
void IPokerDialog::ResizeControls()
{
    if (m_expandDelta <= 0 || !m_expandingBoundary || m_expandingControls.empty())
        return;
    // Read once before the controls are hidden, because every later step of the call depends on
    // the same direction.
    const bool folding = isBandShown();
    if (folding)
        for (scl::IWindow* control : m_expandingControls)
            control->showWindowImmediately(false);

    scl::IForm* form = dialogForm();
    scl::IWindow* window = dialogWindow();
    // Taken before anything moves, since the boundary may itself be one of the children moved
    // below. When folding a band from 100 to 180 the line is 180; when unfolding, the boundary
    // already stands at 100 and so does the line.
    const int line = m_expandingBoundary->windowRect().top();
    scl::IWindow* background = form ? form->backgroundControl() : nullptr;
    // The line travels to StretchBackground as text in the background's tag, as that call may run
    // later, when the boundary has already moved.
    if (background && background->isWindow())
        background->setCtrlTag(CStringUtf8(std::to_string(line).c_str()));

    if (window && window->isWindow())
    {
        for (scl::IWindow* child : window->childWindows())
        {
            if (child == background)
                continue;
            scl::CPosition position = currentPositionOf(child);
            if (position.top() < line)
                continue;
            // Band controls kept their places while folded, so at unfolding they lie at or below
            // the line. Without this test a control at 100 would be pushed to 180 along with the
            // rest.
            if (!folding && std::find(m_expandingControls.begin(), m_expandingControls.end(), child) !=
                                m_expandingControls.end())
                continue;
            position.y += folding ? -m_expandDelta : m_expandDelta;
            moveTo(child, position);
        }
    }
    if (!folding)
        for (scl::IWindow* control : m_expandingControls)
            control->showWindowImmediately(true);

    // The band's height in skin units: the loader's scaling taken back by the "resize" rule.
    int skinDelta = m_expandDelta;
    CResLoader& loader = resLoader();
    const bool wasScaled = loader.isScaled();
    // The loader is shared, so a scaling applied only for this calculation is reset afterwards,
    // and one that was already there stays.
    if (!wasScaled)
        UpdateResLoaderScale(loader);
    if (loader.isScaled() && loader.hasNode(skinPath()))
    {
        const auto resize = loader.getNode(skinPath()).findChild("resize");
        scl::CScaling rule;
        if (!resize.isNull() && CResLoader::loadResizeRuleFromNode(resize, rule, "resize"))
        {
            // Target and design sizes are passed in reverse, so the context scales from pixels
            // back to skin units. If the rule scales in proportion and the target is twice the
            // design height, 160 pixels become 80.
            const scl::CScalingContext back(loader.targetSize(), loader.designSize(), rule);
            skinDelta = back.scaleY(m_expandDelta);
        }
    }
    if (!wasScaled)
        loader.resetScaling();

    if (m_resizeWithBand && window && window->isWindow())
    {
        auto* selfPanel = dynamic_cast<IPokerPanel*>(this);
        scl::CPosition position = selfPanel ? selfPanel->position() : window->windowRect();
        const int sign = folding ? -1 : 1;
        // A minimum smaller than the band (a panel's) does not go below nothing.
        const int minDelta = folding                 ? std::clamp(m_minSize.height, 0, std::max(skinDelta, 0))
                             : m_minHeightFolded < 0 ? skinDelta
                                                     : m_minHeightFolded;
        // Remembers what folding really took off the minimum, so that unfolding returns the same
        // amount. A minimum of 50 with a band of 80 loses 50 and later regains 50, not 80. The
        // value -1 means nothing is remembered, and unfolding then uses skinDelta.
        m_minHeightFolded = folding ? minDelta : -1;
        m_minSize.height += sign * minDelta;
        m_originalSize.height += sign * skinDelta;
        m_effectiveMinSize.height += sign * minDelta;
        position.height += sign * m_expandDelta;
        // The lowered minimum is applied before the window shrinks, or the old one could hold it
        // open. When unfolding, the raised minimum waits for StretchBackground, after the window
        // has grown.
        if (folding)
            ApplyMinSize();
        else if (auto* picture = dynamic_cast<scl::IStatic*>(background);
                 picture && picture->images().rows() == 2 && picture->images().cols() >= 1)
        {
            // The second row of a folded background holds the whole picture, put there by
            // StretchBackground. Loading it back as a single cell restores the unfolded look.
            const scl::CImage full = picture->images().cell(0, 1);
            picture->images().loadImage(full, 1, 1);
            picture->updateStateImage();
            background->invalidate();
        }
        // The flag pairs one suspend with one resume in StretchBackground, even if the band is
        // toggled again before that call runs.
        if (form && !m_bandSuspendedWatcher)
        {
            form->suspendEventWatcher();
            m_bandSuspendedWatcher = true;
        }
        // onViewStackResized compares this height with the background's to tell a folded window
        // from an unfolded one.
        m_storedContentSize.height += sign * m_expandDelta;
        window->setWindowRect(position);
        if (selfPanel)
            selfPanel->setOriginalPosition(position);
    }

    // A panel's background is finished at once, any other dialog's in a posted call.
    if (form && window && window->isWindow() && form->isPanel())
        StretchBackground(folding);
    else
        postCall([this, folding] { StretchBackground(folding); }, true);
}

void IPokerDialog::refoldBand()
{
    ResizeControls();
    postCall(
        [this]
        {
            // The form is looked up when the posted call runs, as it may have gone since.
            if (scl::IForm* form = dialogForm())
                form->placeBackground();
        },
        true);
}

void IPokerDialog::StretchBackground(bool folded)
{
    if (!m_resizeWithBand)
        return;
    scl::IForm* form = dialogForm();
    scl::IWindow* background = form ? form->backgroundControl() : nullptr;
    auto* picture = dynamic_cast<scl::IStatic*>(background);
    // Only a one-row picture is folded. One with two rows has been through this already, and
    // folding it again would cut the band out twice.
    if (folded && picture && background->isWindow() && picture->images().rows() == 1)
    {
        int line = 0;
        const scl::CImage* shown = picture->currentStateImage();
        if (!readLine(background->ctrlTag(), line))
            LUM_LOG_ERROR(s_bandLogger, "StretchBackground: the band's end is not a number");
        else if (shown && !shown->isEmpty())
        {
            scl::CImage source = *shown;
            const int h = source.height();
            // Rows above the band, the rows below it moved up, then the whole picture. The picture
            // stretches a cell over the folded window, so the folded rows fill the cell's height.
            const int top = std::clamp(line - m_expandDelta, 0, h);
            const int from = std::clamp(line, top, h);
            const QPixmap rows = foldedPictureRows(source.qPixmap(), top, from, true);
            scl::CImage both;
            both.setPixmap(rows);
            picture->images().loadImage(both, 1, 2);
            picture->updateStateImage();
            background->invalidate();
        }
    }
    if (!folded)
        ApplyMinSize();
    // Cleared before the watcher resumes, so a nested call cannot resume it a second time.
    if (m_bandSuspendedWatcher)
    {
        m_bandSuspendedWatcher = false;
        if (form)
            form->resumeEventWatcher();
    }
}

void IPokerDialog::onViewStackResized(scl::CViewStackController* controller, scl::IWindow* view)
{
    if (!controller || controller != m_panelAnimation.get() || view != dialogWindow())
        return;
    scl::IForm* form = dialogForm();
    scl::IWindow* background = form ? form->backgroundControl() : nullptr;
    if (!background || !background->isWindow())
        return;
    // Decided now and carried by value into the posted call. With a background 400 high and a
    // stored height of 320, the window counts as folded.
    const bool folded = m_storedContentSize.height < background->windowRect().height;
    postCall([this, folded] { StretchBackground(folded); }, true);
}

} // namespace Poker::gui
