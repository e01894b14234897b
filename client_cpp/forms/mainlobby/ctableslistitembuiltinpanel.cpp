/*
 * Works out which of a table row's four buttons to show from the tables store and passes clicks to
 * a callback. The button objects exist from construction, but their windows only from LoadSkin to
 * destroyWindow, so code that touches a button's window tests isWindow first. LoadSkin loads them
 * hidden, and updateButtons then applies the state. Later notifications about this table or the
 * whole list run updateButtons again, so the panel keeps no copy of the table's state.
 */
#include "forms/mainlobby/ctableslistitembuiltinpanel.h"

#include "cdm/cnotification.h"
#include "cdm/stores/ctablesstore.h"
#include "forms/formskin.h"
#include "forms/mainlobby/imainlobbymodel.h"
#include "forms/mainlobby/lobbywaitlist.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{
// Request key looked up in the lobby model: while one is pending, a shown wait list button stays
// visible but is disabled.
constexpr int kBuiltinPanelJoinWaitListRequest = 12;
// Bit of the table's flags that takes the watch button away.
constexpr uint32_t kPanelFastFold = 0x100;
} // namespace

CTablesListItemBuiltInPanel::CTablesListItemBuiltInPanel(cdm::IClientSessionState* dataModel,
                                                         cc::CNotificationPump* pump,
                                                         gui::CPokerDialogsHolder* holder,
                                                         const CStringUtf8& skinPath, uint32_t tableId,
                                                         std::function<void(uint32_t, int)> action)
    : gui::CWidgetPokerPanel(dataModel, pump, holder, false), m_skinPath(skinPath), m_tableId(tableId),
      m_action(std::move(action)), m_ownModel(makeMainLobbyModel(dataModel))
{
    // The lobby deletes its row panels; closing one never does.
    m_deleteOnClose = false;
    // Creates the objects without windows, so button() can dereference them before the skin is
    // loaded.
    for (auto* b : {&m_btnPlay, &m_btnJoinWaitList, &m_btnLeaveWaitList, &m_btnWatch})
        b->reset(scl::IButton::createInstance(0, this));
}

CTablesListItemBuiltInPanel::~CTablesListItemBuiltInPanel()
{
    // The windows must go here, while the button members are still alive; the base destructor can
    // no longer reach this override.
    CTablesListItemBuiltInPanel::destroyWindow();
}

CStringUtf8 CTablesListItemBuiltInPanel::skinPath() const
{
    return m_skinPath.empty() ? CStringUtf8("/tables_list_builtin_panel") : m_skinPath;
}

CStringUtf8 CTablesListItemBuiltInPanel::placementKey() const
{
    // The id keeps rows that share a skin apart: table 42 on the default skin gives
    // "/tables_list_builtin_panel_42".
    return skinPath() + "_" + CStringUtf8::fromUInt32(m_tableId, 10);
}

gui::CResLoader& CTablesListItemBuiltInPanel::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CTablesListItemBuiltInPanel::stringBundle() const
{
    return clientStrings();
}

IMainLobbyModel* CTablesListItemBuiltInPanel::model() const
{
    // Asked on each call, so a model installed after this panel was built is still picked up.
    if (IMainLobbyModel* installed = installedMainLobbyModel())
        return installed;
    return m_ownModel.get();
}

void CTablesListItemBuiltInPanel::InitDialog()
{
    gui::CWidgetPokerPanel::InitDialog();
    updateButtons();
}

void CTablesListItemBuiltInPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    // The ids given here are what buttonClicked later reads back through ctrlID, so a button added
    // to this table also needs its id in that range check.
    const struct
    {
        const char* node;
        int id;
        const char* text;
        scl::IButton* button;
    } buttons[] = {{"/btn-play", kPlay, "dlg.tables-list-built-in-panel.btn-play", m_btnPlay.get()},
                   {"/btn-join-wait-list", kJoinWaitList, "dlg.tables-list-built-in-panel.btn-join-wait-list",
                    m_btnJoinWaitList.get()},
                   {"/btn-leave-wait-list", kLeaveWaitList,
                    "dlg.tables-list-built-in-panel.btn-leave-wait-list", m_btnLeaveWaitList.get()},
                   {"/btn-watch", kWatch, "dlg.tables-list-built-in-panel.btn-watch", m_btnWatch.get()}};
    for (const auto& b : buttons)
    {
        // Hidden (0x40) until the table's state shows it.
        resLoader().loadButton(this, b.id, skinPath() + b.node, 75, CStringUtf8(), *b.button);
        scl::WIN(b.button)->setText(gui::CSkinLS::getText(b.text));
        scl::CTRL(b.button)->setToolTip(gui::CSkinLS::getText(b.text));
    }
    // The buttons were just loaded hidden; without this they would stay so until the next
    // notification.
    updateButtons();
}

void CTablesListItemBuiltInPanel::destroyWindow()
{
    // The null and window tests let this run again from the destructor after an earlier close.
    for (auto* b : {m_btnPlay.get(), m_btnJoinWaitList.get(), m_btnLeaveWaitList.get(), m_btnWatch.get()})
        if (b && scl::WIN(b)->isWindow())
            scl::WIN(b)->destroyWindow();
    gui::CWidgetPokerPanel::destroyWindow();
}

scl::IButton& CTablesListItemBuiltInPanel::button(int ctrlId) const
{
    switch (ctrlId)
    {
    case kPlay:
        return *m_btnPlay;
    case kJoinWaitList:
        return *m_btnJoinWaitList;
    case kLeaveWaitList:
        return *m_btnLeaveWaitList;
    // Any other id also yields the watch button, so the result is a valid reference for every
    // input.
    default:
        return *m_btnWatch;
    }
}

void CTablesListItemBuiltInPanel::updateButtons()
{
    IMainLobbyModel* lobby = model();
    const cdm::CTablesStore* store = lobby ? lobby->tablesStore() : nullptr;
    if (!store || !isWindow())
        return;
    const CTableInfo table = store->getTableInfo(m_tableId);
    // Player 0 stands for nobody logged in and skips both the seat and the wait list lookup.
    const uint32_t player = lobby->isLoggedIn() ? lobby->playerId() : 0;
    const bool fastFold = (table.m_flags & kPanelFastFold) != 0;
    const bool seated = player != 0 && store->isPlayerSeated(m_tableId, player);
    // A seat takes precedence: a seated player is not treated as waiting, even if the store lists
    // both.
    const bool waiting = !seated && player != 0 && store->isPlayerInWaitList(m_tableId, player);
    const bool full = static_cast<uint64_t>(table.m_seats) == static_cast<uint64_t>(table.m_plrs);
    // A full table that keeps no wait list (rummy) offers only to watch.
    const bool waitList = full && keepsWaitList(table.m_gameType);
    const bool pending = lobby->hasPendingRequest(kBuiltinPanelJoinWaitListRequest);
    // Example: at a full 6 of 6 table with a wait list, a logged-in player who is neither seated
    // nor waiting sees join, while play and leave are hidden. Once the join request is pending,
    // join stays visible but disabled. With 5 of 6 taken, play replaces it.
    const auto set = [](scl::IButton& b, bool shown, bool enabled)
    {
        if (!scl::WIN(&b)->isWindow())
            return;
        scl::WIN(&b)->showWindow(shown);
        scl::WIN(&b)->setEnabled(enabled);
    };
    set(*m_btnWatch, !fastFold, !fastFold);
    set(*m_btnJoinWaitList, waitList && !seated && !waiting, waitList && !seated && !waiting && !pending);
    set(*m_btnLeaveWaitList, waitList && waiting, waitList && waiting && !pending);
    set(*m_btnPlay, seated || !full, seated || !full);
}

void CTablesListItemBuiltInPanel::buttonClicked(scl::IButton* button)
{
    const int id = button ? scl::WIN(button)->ctrlID() : 0;
    // Relies on the four ids being consecutive, 10801 to 10804; a null button became 0 above and
    // is dropped here.
    if (id < kPlay || id > kWatch || !m_action)
        return;
    // The lobby runs the action after the click, whatever happens to this panel meanwhile.
    std::function<void(uint32_t, int)> action = m_action;
    // Copied like the action, so nothing after the call starts reads a member of this panel.
    const uint32_t tableId = m_tableId;
    action(tableId, id);
}

void CTablesListItemBuiltInPanel::queueNotification(const cdm::CNotification* notification)
{
    // A list update names no single table, so it refreshes every row; a table update refreshes
    // only the row with that id.
    if (notification && ((notification->kind() == cdm::CNotification::ntTableUpdated &&
                          notification->getObjectId() == m_tableId) ||
                         notification->kind() == cdm::CNotification::ntTablesListUpdated))
        updateButtons();
    if (isWindow())
        gui::CWidgetPokerPanel::queueNotification(notification);
}

} // namespace Poker::forms
