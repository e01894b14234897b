/*
 * Builds a note's controls from the skin path and text ids it was given, and routes the panel's
 * own ways of closing through buttonClicked. When the mouse leaves an unpinned note a timer is
 * started, and when it returns the timer is stopped; if the timer fires, onTimerFired acts as if
 * the close button had been clicked. The m_closed flag lets the first of these closes through and
 * turns the rest away, so the callback runs at most once.
 */
#include "forms/lobbypanels/cinfopanel.h"

#include "forms/formskin.h"
#include "gui/base/cresloader.h"
#include "scl/base/scltimer.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

CInfoPanel::CInfoPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                       gui::CPokerDialogsHolder* owner, const CStringUtf8& skinPath,
                       const CStringUtf8& captionId, const CStringUtf8& textId, std::function<void()> onClose,
                       bool pinned)
    : gui::CWidgetPokerPanel(dataModel, pump, owner, true), m_skinPath(skinPath), m_captionId(captionId),
      m_textId(textId), m_onClose(std::move(onClose)), m_pinned(pinned),
      m_icon(scl::IStatic::createInstance(0, nullptr)), m_info(scl::IStatic::createInstance(0, nullptr)),
      m_closeButton(scl::IButton::createInstance(0, this))
{
}

CInfoPanel::~CInfoPanel()
{
    // The window goes here, while the icon, text and button still exist; members are destroyed
    // after this body.
    destroyWindow();
}

CStringUtf8 CInfoPanel::captionText() const
{
    return getText(m_captionId);
}

gui::CResLoader& CInfoPanel::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CInfoPanel::stringBundle() const
{
    return clientStrings();
}

void CInfoPanel::InitDialog()
{
    gui::CWidgetPokerPanel::InitDialog();
    updateData(false);
    EnableControls();
}

void CInfoPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    // The icon is optional: without its node nothing is loaded and the control stays unused.
    if (loader.hasNode(m_skinPath + "/st_icon"))
        loader.loadStatic(this, -1, m_skinPath + "/st_icon", 0, CStringUtf8(), *m_icon);
    loader.loadStatic(this, -1, m_skinPath + "/st_info", 0, getText(m_textId), *m_info);
    // A note is a paragraph: it wraps within its box.
    m_info->setWordWrap(true);
    m_info->setEventProcessor(this);
    if (!loader.hasNode(m_skinPath + "/btn_close"))
        return;
    loader.loadButton(this, kCloseId, m_skinPath + "/btn_close", m_pinned ? 4139 : 11,
                      getText("common-string.button.close"), *m_closeButton);
    // A pinned note's button starts checked, so the click that closes the note is also the one
    // that unchecks it.
    if (m_pinned)
    {
        m_closeButton->setCheckable(true);
        m_closeButton->setChecked(true);
    }
    scl::WIN(m_closeButton.get())->setFocus();
}

void CInfoPanel::buttonClicked(scl::IButton* button)
{
    if (button != m_closeButton.get() || !scl::WIN(button)->isWindow() || m_closed)
        return;
    // A second click or a late timer while the panel slides away closes nothing more.
    m_closed = true;
    killTimer(kAutoCloseTimerId);
    ClosePanel(kCloseId);
    if (m_onClose)
        m_onClose();
}

bool CInfoPanel::linkActivated(scl::IStatic* sender, const CStringUtf8& /*link*/)
{
    // Links of the note do nothing beyond being taken.
    return sender == m_info.get();
}

// Coming back in time cancels the close. If the mouse leaves, returns after 400 ms and leaves
// again, the second leave starts a full 1000 ms.
void CInfoPanel::mouseEntered(const scl::CPoint& pos)
{
    gui::CWidgetPokerPanel::mouseEntered(pos);
    if (!m_pinned)
        killTimer(kAutoCloseTimerId);
}

void CInfoPanel::mouseLeft()
{
    gui::CWidgetPokerPanel::mouseLeft();
    if (!m_pinned)
        setTimer(kAutoCloseTimerId, kAutoCloseMs, false);
}

void CInfoPanel::onTimerFired(scl::CTimer* timer)
{
    // The holder is done with the timer before the close kills it.
    const bool autoClose = timer != nullptr && timer->id() == kAutoCloseTimerId;
    gui::CWidgetPokerPanel::onTimerFired(timer);
    // Going through buttonClicked gives the timer the same checks as a real click, m_closed among
    // them.
    if (autoClose)
        buttonClicked(m_closeButton.get());
}

} // namespace Poker::forms
