#include "forms/mainlobby/ctoggledcontrolsbarpanel.h"

#include "forms/formskin.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

CToggledControlsBarPanel::CToggledControlsBarPanel(cdm::IClientSessionState* dataModel,
                                                   cc::CNotificationPump* pump, const CStringUtf8& skinPath)
    : gui::CWidgetPokerPanel(dataModel, pump, nullptr, false), m_skinPath(skinPath)
{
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
    applyState();
}

void CToggledControlsBarPanel::destroyWindow()
{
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
    const scl::CPosition bar = windowRect();
    scl::CPosition rect = window->windowRect();
    rect.x -= bar.x;
    rect.y -= bar.y;
    window->setParent(this);
    window->setWindowRect(rect);
    if (auto* ctrl = scl::CTRL(control))
        ctrl->setOriginalPosition(rect);
    m_controls.push_back({control, regular});
    window->showWindowImmediately(regular == m_collapsed);
}

void CToggledControlsBarPanel::clearControls()
{
    m_controls.clear();
}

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

void CToggledControlsBarPanel::showOverflowTabs(bool /*animate*/)
{
    if (!m_collapsed)
        return;
    m_collapsed = false;
    applyState();
}

void CToggledControlsBarPanel::showRegularTabs(bool /*animate*/)
{
    if (m_collapsed)
        return;
    m_collapsed = true;
    applyState();
}

void CToggledControlsBarPanel::applyState()
{
    for (const CControl& c : m_controls)
        if (scl::IWindow* w = scl::WIN(c.button); w && w->isWindow())
            w->showWindowImmediately(c.regular == m_collapsed);
    if (scl::WIN(m_btnMore.get())->isWindow())
        scl::WIN(m_btnMore.get())->showWindowImmediately(m_collapsed);
    if (scl::WIN(m_btnLess.get())->isWindow())
        scl::WIN(m_btnLess.get())->showWindowImmediately(!m_collapsed);
}

void CToggledControlsBarPanel::buttonClicked(scl::IButton* button)
{
    if (button == m_btnMore.get())
        showOverflowTabs(false);
    else if (button == m_btnLess.get())
        showRegularTabs(false);
}

} // namespace Poker::forms
