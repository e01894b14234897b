/*
 * Shows the session statistics that m_statistics writes into a rich edit. The text is refreshed on
 * opening, on game notifications for this table and position, and by a timer if the next-level
 * text exists. The reset button restarts the statistics here and is then passed on to the table
 * window, which is looked up by its dialog id.
 */
#include "forms/table/chat/ctablestatpanel.h"

#include "cdm/cnotification.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "gui/base/cresloader.h"
#include "table/cgamedatahelperbase.h"
#include "table/ctabledialogbase.h"

#include <QPointer>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Holds the replaceable finder in a function-local static, which is created on first use and so
// does not depend on the initialization order of other files.
CTableStatPanel::TableWindowFinder& statTableWindowFinder()
{
    static CTableStatPanel::TableWindowFinder f;
    return f;
}

// A finder that has been set takes full precedence, even when it returns null. Otherwise the
// application manager is asked, and the result is null if there is no manager or the window found
// is not a poker dialog.
gui::IPokerDialog* findStatTableWindow(const CStringUtf8& id)
{
    if (statTableWindowFinder())
        return statTableWindowFinder()(id);
    cc::CAppManager* manager = cc::CAppManager::instance();
    if (manager == nullptr)
        return nullptr;
    return dynamic_cast<gui::IPokerDialog*>(manager->tableDialogs().findPokerDialog(id, false));
}

} // namespace

// Passing an empty function restores the lookup through the application manager.
void CTableStatPanel::setTableWindowFinder(TableWindowFinder f)
{
    statTableWindowFinder() = std::move(f);
}

CTableStatPanel::CTableStatPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                 gui::IPokerDialog* owner, gui::CGameDataHelperBase* gameData,
                                 const CStringUtf8& skinPath)
    : gui::CWidgetPokerPanel(dataModel, pump, nullptr, false), m_owner(owner), m_gameData(gameData),
      m_skinPath(skinPath), m_statWindow(scl::IRichEdit::createInstance(subsystem(), this)),
      m_resetButton(scl::IButton::createInstance(subsystem(), this)),
      m_statistics(gameData, this, m_statWindow.get())
{
}

CTableStatPanel::~CTableStatPanel()
{
    destroyWindow();
}

gui::CResLoader& CTableStatPanel::resLoader() const
{
    return m_owner->resLoader();
}

CLocalizedStringBundle& CTableStatPanel::stringBundle() const
{
    return m_owner->stringBundle();
}

void CTableStatPanel::InitDialog()
{
    gui::CWidgetPokerPanel::InitDialog();
    // Without this text no timer runs, and the statistics change only with notifications and the
    // reset button.
    if (gui::IPokerDialog::hasText("dlg.tournament.stat.next-level.starts"))
        setTimer(kRefreshTimerId, 1000, true);
    m_statistics.refresh();
    // Comes after the refresh, once the text is in place. Timer refreshes make no such call, so
    // the panel does not ask for a jump to the top every second.
    m_statWindow->scrollToStart();
}

void CTableStatPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    loader.loadRichEdit(this, kStatWindowId, m_skinPath + "/statwindow", 0, *m_statWindow,
                        {"caption", "flop", "pot"});
    m_statWindow->setReadOnly(true);
    // A skin may leave the reset button out.
    if (checkControlNode("/btnresetstat", WIN(m_resetButton.get())))
        loader.loadButton(this, kResetId, m_skinPath + "/btnresetstat", 3, CStringUtf8(), *m_resetButton,
                          gui::IPokerDialog::getText("dlg.table.btn-reset"));
}

void CTableStatPanel::onTimerFired(scl::CTimer* timer)
{
    if (timer != nullptr && timer->id() == kRefreshTimerId)
        m_statistics.refresh();
    gui::CWidgetPokerPanel::onTimerFired(timer);
}

void CTableStatPanel::buttonClicked(scl::IButton* button)
{
    if (button != m_resetButton.get() || m_gameData == nullptr)
        return;
    m_statistics.restartFromCurrentGame();
    const CTableInfoPermanent& table = m_gameData->tableInfo();
    const CStringUtf8 id = gui::CTableDialogBase::makeTableDialogId(
        (table.m_flags & 0x100) != 0, table.m_tableId, false, m_gameData->playerEntryIdx());
    // A null result or a window that takes no button events makes the cast null, and the click
    // ends here. The window receives this panel's own button, so it has to recognize it by
    // something other than its own pointers.
    if (auto* events = dynamic_cast<scl::IButtonEvents*>(findStatTableWindow(id)))
        events->buttonClicked(button);
}

void CTableStatPanel::queueNotification(const cdm::CNotification* notification)
{
    // Watches the window object during the refresh, which may end up destroying this panel.
    QPointer<QObject> guard(isWindow() ? qObject() : nullptr);
    const bool hadWindow = isWindow();
    const int kind = notification->kind();
    // The requester is compared by address, so a game notification for the same table that belongs
    // to another position is ignored.
    if ((kind == cdm::CNotification::ntGameNew || kind == cdm::CNotification::ntGameWaitStarted ||
         kind == cdm::CNotification::ntGameShowResultsStarted) &&
        m_gameData != nullptr && notification->getObjectId() == m_gameData->tableInfo().m_tableId &&
        notification->requester() == &m_gameData->position() && isWindow())
        m_statistics.refresh();
    // Both values are locals, so they can be read even if the panel is gone. hadWindow is needed
    // because the guard is also null when there was no window to begin with; in that case the base
    // class must still get the notification.
    if (hadWindow && guard.isNull())
        return;
    gui::CWidgetPokerPanel::queueNotification(notification);
}

} // namespace Poker::forms
