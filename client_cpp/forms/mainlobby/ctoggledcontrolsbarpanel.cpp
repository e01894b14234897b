/*
 * Switches a bar between two sets of buttons, either at once or with a slide. m_collapsed records
 * which set is wanted: it is flipped first, then applyState or slide brings the windows in line
 * with it. A slide ends in stopSlide, which snaps all windows to their places, or in
 * viewStackDidHideView once the last leaving window is out. Controls can be added only while the
 * bar has a window, so LoadSkin comes first. They are held as plain pointers, so they must be
 * cleared before their owner deletes them.
 */
#include "forms/mainlobby/ctoggledcontrolsbarpanel.h"

#include "forms/formskin.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;

CToggledControlsBarPanel::CToggledControlsBarPanel(cdm::IClientSessionState* dataModel,
                                                   cc::CNotificationPump* pump, const CStringUtf8& skinPath)
    : gui::CWidgetPokerPanel(dataModel, pump, nullptr, false), m_skinPath(skinPath)
{
    // Neither button has a window until LoadSkin finds its node in the skin, which is why later
    // code tests isWindow.
    m_btnMore.reset(scl::IButton::createInstance(0, this));
    m_btnLess.reset(scl::IButton::createInstance(0, this));
}

CToggledControlsBarPanel::~CToggledControlsBarPanel()
{
    CToggledControlsBarPanel::destroyWindow();
}

gui::CResLoader& CToggledControlsBarPanel::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CToggledControlsBarPanel::stringBundle() const
{
    return clientStrings();
}

void CToggledControlsBarPanel::LoadSkin()
{
    // Ends a slide while the stored positions still match the windows; after the reload it would
    // put old rectangles over new ones.
    stopSlide();
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const struct
    {
        const char* node;
        scl::IButton* button;
        const char* text;
    } buttons[] = {{"/btn-more", m_btnMore.get(), "dlg.mainlobby.btn-more-tabs"},
                   {"/btn-less", m_btnLess.get(), "dlg.mainlobby.btn-less-tabs"}};
    for (const auto& b : buttons)
        if (loader.hasNode(m_skinPath + b.node))
            loader.loadButton(this, -1, m_skinPath + b.node, 0x0B,
                              gui::CSkinLS::hasText(b.text) ? gui::CSkinLS::getText(b.text) : CStringUtf8(),
                              *b.button);
    // Rest positions that a slide returns the two buttons to. A button missing from the skin gets
    // a default position, which is not applied because it has no window.
    m_morePosition =
        scl::WIN(m_btnMore.get())->isWindow() ? scl::WIN(m_btnMore.get())->windowRect() : scl::CPosition();
    m_lessPosition =
        scl::WIN(m_btnLess.get())->isWindow() ? scl::WIN(m_btnLess.get())->windowRect() : scl::CPosition();
    applyState();
}

void CToggledControlsBarPanel::destroyWindow()
{
    // Must come before the list is cleared, since ending a slide puts the listed controls back in
    // place.
    stopSlide();
    // The added buttons belong to the form that loaded them: they leave the bar first.
    for (const CControl& c : m_controls)
        if (scl::IWindow* w = scl::WIN(c.button); w && w->isWindow() && w->parentWindow(false) == this)
            w->showWindowImmediately(false);
    m_controls.clear();
    for (scl::IButton* b : {m_btnMore.get(), m_btnLess.get()})
        if (b && scl::WIN(b)->isWindow())
            scl::WIN(b)->destroyWindow();
    gui::CWidgetPokerPanel::destroyWindow();
}

void CToggledControlsBarPanel::addControl(scl::IButton* control, bool regular)
{
    scl::IWindow* window = scl::WIN(control);
    if (!control || !window->isWindow() || !isWindow())
        return;
    // Both rectangles are read before setParent and must share one origin. With the bar at (100,
    // 50) and the button at (130, 60), the button lands at (30, 10) inside the bar.
    const scl::CPosition bar = windowRect();
    scl::CPosition rect = window->windowRect();
    rect.x -= bar.x;
    rect.y -= bar.y;
    window->setParent(this);
    window->setWindowRect(rect);
    if (auto* ctrl = scl::CTRL(control))
        ctrl->setOriginalPosition(rect);
    m_controls.push_back({control, regular, rect});
    // Equal flags mean visible: a regular tab in a collapsed bar (true, true) or an overflow tab
    // in an expanded one (false, false).
    window->showWindowImmediately(regular == m_collapsed);
    // The more button shows once there is something behind it.
    if (scl::WIN(m_btnMore.get())->isWindow())
        scl::WIN(m_btnMore.get())->showWindowImmediately(m_collapsed && hasOverflowControls());
}

void CToggledControlsBarPanel::clearControls()
{
    // m_collapsed is left alone, so a bar that is filled again keeps showing the same half.
    m_controls.clear();
}

// A button that was never added gives false here and in isOverflowControl, so the two are not
// opposites.
bool CToggledControlsBarPanel::isRegularControl(const scl::IButton* control) const
{
    for (const CControl& c : m_controls)
        if (c.button == control)
            return c.regular;
    return false;
}

bool CToggledControlsBarPanel::isOverflowControl(const scl::IButton* control) const
{
    for (const CControl& c : m_controls)
        if (c.button == control)
            return !c.regular;
    return false;
}

bool CToggledControlsBarPanel::hasOverflowControls() const
{
    for (const CControl& c : m_controls)
        if (!c.regular)
            return true;
    return false;
}

void CToggledControlsBarPanel::showOverflowTabs(bool animate)
{
    // Without overflow controls there is nothing to show: the bar stays as it is.
    if (!m_collapsed || !hasOverflowControls())
        return;
    // Flipped before slide runs, because slide may first stop a running one, and that settles the
    // windows by this flag.
    m_collapsed = false;
    if (animate && isWindow())
        slide(true);
    else
        applyState();
}

void CToggledControlsBarPanel::showRegularTabs(bool animate)
{
    // Unlike the way out, the way back needs no overflow controls, so an expanded bar can always
    // be collapsed.
    if (m_collapsed)
        return;
    m_collapsed = true;
    if (animate && isWindow())
        slide(false);
    else
        applyState();
}

void CToggledControlsBarPanel::slide(bool toOverflow)
{
    // A switch during a slide first ends the running one where it was going.
    stopSlide();
    std::vector<scl::IWindow*> hiding;
    std::vector<scl::IWindow*> showing;
    const auto add = [](std::vector<scl::IWindow*>& list, scl::IWindow* window)
    {
        if (window != nullptr && window->isWindow())
            list.push_back(window);
    };
    add(toOverflow ? hiding : showing, scl::WIN(m_btnMore.get()));
    add(toOverflow ? showing : hiding, scl::WIN(m_btnLess.get()));
    // Going to overflow, regular tabs (true == true) leave and overflow tabs arrive; going back,
    // overflow tabs (false == false) leave.
    for (const CControl& c : m_controls)
        add(c.regular == toOverflow ? hiding : showing, scl::WIN(c.button));
    m_slide = std::make_unique<scl::CViewStackController>();
    m_slide->addListener(this);
    // Filled before the windows start to move, since viewStackDidHideView counts this list down to
    // find the end.
    m_slidingOut = hiding;
    // To the overflow half: out to the left, in from the right; back the other way.
    m_slide->slideOutViews(hiding, toOverflow ? 1 : 2, false);
    m_slide->slideInViews(showing, toOverflow ? 2 : 1, true);
    // With nothing leaving, no hide report would ever end the slide and isSliding would stay true.
    if (m_slidingOut.empty())
        stopSlide();
}

void CToggledControlsBarPanel::stopSlide()
{
    if (!m_slide)
        return;
    // Taken out of the member first, so any report during the teardown fails the controller check
    // in viewStackDidHideView.
    std::unique_ptr<scl::CViewStackController> slide = std::move(m_slide);
    slide->removeListener(this);
    // Destroyed before the rectangles are restored, so the controller cannot move the windows
    // again afterwards.
    slide.reset();
    m_slidingOut.clear();
    // Every window where and as the state wants it.
    for (const CControl& c : m_controls)
        if (scl::IWindow* w = scl::WIN(c.button); w && w->isWindow())
            w->setWindowRect(c.position);
    if (scl::WIN(m_btnMore.get())->isWindow())
        scl::WIN(m_btnMore.get())->setWindowRect(m_morePosition);
    if (scl::WIN(m_btnLess.get())->isWindow())
        scl::WIN(m_btnLess.get())->setWindowRect(m_lessPosition);
    if (isWindow())
        applyState();
}

void CToggledControlsBarPanel::viewStackDidHideView(scl::CViewStackController* controller, scl::IWindow* view,
                                                    bool animated)
{
    gui::CWidgetPokerPanel::viewStackDidHideView(controller, view, animated);
    // The null test matters: with no slide running m_slide is null too, and a null controller
    // would compare equal.
    if (controller == nullptr || controller != m_slide.get())
        return;
    // The slide left the window outside its place; its rest position is restored now so that it is
    // right when next shown.
    if (view == scl::WIN(m_btnMore.get()))
        view->setWindowRect(m_morePosition);
    else if (view == scl::WIN(m_btnLess.get()))
        view->setWindowRect(m_lessPosition);
    else
        for (const CControl& c : m_controls)
            if (view == scl::WIN(c.button))
                view->setWindowRect(c.position);
    m_slidingOut.erase(std::remove(m_slidingOut.begin(), m_slidingOut.end(), view), m_slidingOut.end());
    // The controller goes once the last window of the switch has slid out, after its own call.
    if (!m_slidingOut.empty())
        return;
    // Held by the panel until then: a posted call the panel never runs would leak it.
    m_slide->removeListener(this);
    // This runs inside the controller's own call, so it is parked rather than deleted. m_slide
    // becomes null at once, which lets a new slide start before the posted cleanup.
    m_finishedSlides.push_back(std::move(m_slide));
    postCall([this] { m_finishedSlides.clear(); }, true);
}

void CToggledControlsBarPanel::applyState()
{
    for (const CControl& c : m_controls)
        if (scl::IWindow* w = scl::WIN(c.button); w && w->isWindow())
            w->showWindowImmediately(c.regular == m_collapsed);
    if (scl::WIN(m_btnMore.get())->isWindow())
        scl::WIN(m_btnMore.get())->showWindowImmediately(m_collapsed && hasOverflowControls());
    // Depends on the state alone, so an expanded bar keeps its way back even after its controls
    // were cleared.
    if (scl::WIN(m_btnLess.get())->isWindow())
        scl::WIN(m_btnLess.get())->showWindowImmediately(!m_collapsed);
}

void CToggledControlsBarPanel::buttonClicked(scl::IButton* button)
{
    if (button == m_btnMore.get())
        showOverflowTabs(true);
    else if (button == m_btnLess.get())
        showRegularTabs(true);
}

} // namespace Poker::forms
