/*
 * Opens table and replay windows for the application manager and presents each registered table
 * window through two thin adapters, one for the manager's registry and one for the seating
 * handlers. A window registers through the holder, which builds the pair, keeps it in a shared map
 * keyed by the window and passes the first adapter on to the manager. Lookups by window, by
 * adapter or by table and entry go through that map, so they find a window only between its
 * registration and its unregistration. Replay windows bring their own adapter and stay out of the
 * map.
 */
#include "forms/table/window/ctablewindowsui.h"

#include "forms/table/replay/ctablereplaydialog.h"
#include "forms/table/window/ctabledialog.h"
#include "forms/table/window/ctabledialogrummy.h"

#include "forms/account/cpassworddialog.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/cappsessionmodel.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "clientcore/appmanager/ctablesarrangement.h"
#include "clientcore/appmanager/iappmanagerhelper.h"
#include "clientcore/appmanager/iappwindows.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinsmanagermaps.h"
#include "gui/base/cskinsmanagers.h"
#include "gui/ui/cwidgetactionbutton.h"
#include "lum/logging/clogger.h"
#include "records/table/ctableinfopermanent.h"
#include "table/cgamedatahelperbase.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace Poker::forms
{

using lum::base::CStringUtf8;

extern lum::base::logging::CLogger s_tableLogger;

namespace
{

QRect rectOf(const scl::CPosition& p)
{
    return QRect(p.x, p.y, p.width, p.height);
}

// A table window as the manager's registry sees it.
class CTableAppDialog : public cc::IAppPokerDialog
{
public:
    explicit CTableAppDialog(CTableDialogCommon& window) : m_window(window) {}
    Kind dialogKind() const override { return kindPokerTable; }
    uint32_t tableId() const override
    {
        // Reads as 0 while the window has no data helper yet, so callers can ask at any time.
        return m_window.dataHelper() ? m_window.dataHelper()->tableInfo().m_tableId : 0;
    }
    uint32_t entryIndex() const override { return uint32_t(m_window.playerEntryIdx()); }
    uint32_t tournamentId() const override
    {
        return m_window.dataHelper() ? m_window.dataHelper()->tableInfo().m_tour : 0;
    }
    QRect windowRect() const override { return rectOf(m_window.windowRect()); }
    QSize clientSize() const override
    {
        const scl::CPosition r = m_window.clientRect();
        return QSize(r.width, r.height);
    }
    QSize minSize() const override
    {
        const scl::CSize s = m_window.effectiveMinSize();
        return QSize(s.width, s.height);
    }
    // The same minimum serves for the window and for its client area; no frame is subtracted.
    QSize minClientSize() const override { return minSize(); }
    void showNormal() override { m_window.showNormal(); }
    void showMaximized() override { m_window.setMaximized(); }
    void setWindowRect(const QRect& rect) override
    {
        m_window.setWindowRect(scl::CPosition(rect.x(), rect.y(), rect.width(), rect.height()));
    }
    void bringToFront() override { m_window.bringToFront(); }
    void show(bool behindLobby) override
    {
        m_window.showWindow(true);
        // A window opened behind the lobby is shown but not raised, so the lobby stays in front.
        if (!behindLobby)
            m_window.bringToFront();
    }
    void closeDialog(int result) override { m_window.closeDialog(result); }
    bool isSeated() const override { return m_window.isPlayerSeated(); }
    // The bounding rectangle of the action buttons in screen coordinates. Buttons of 80x30 at
    // (100, 500) and (200, 500) give (100, 500) with size 180x30; with no created button the
    // result is an empty rectangle.
    QRect actionArea() const override
    {
        QRect area;
        for (const auto& button : m_window.actionButtons())
        {
            if (!button->isWindow())
                continue;
            // Only the size is taken from this rectangle; the position comes from mapping the
            // button's own origin to the screen.
            const scl::CPosition r = button->windowRect();
            const scl::CPoint at = button->mapToGlobal(scl::CPoint(0, 0));
            area |= QRect(at.x, at.y, r.width, r.height);
        }
        return area;
    }
    void takeSeat(int seat, bool knownSeat) override
    {
        // A negative seat means that none was chosen. It is replaced before the cast, because -1
        // cast directly would wrap to the largest 64-bit value.
        m_window.takeSeat(seat < 0 ? uint64_t(CTableDialogCommon::kNoSeat) : uint64_t(seat), knownSeat);
    }
    // The sit-out box and the away state.
    bool isSittingOut() const override { return m_window.isOwnSeatAway(); }
    bool sitOutChecked() const override { return m_window.isSitOutBoxTicked(); }
    void setSitOutChecked(bool checked) override
    {
        if (checked)
        {
            // The cast gives null when the skin has no such control or it is not a check box;
            // ticking then does nothing.
            if (auto* box = dynamic_cast<scl::ICheckBox*>(m_window.controlAt("/chksitout")))
                box->setCheckState(true, false);
        }
        else
            m_window.clearSitOutCheckbox();
    }
    void runSitOutAction() override { m_window.applySitOutCheckbox(); }

private:
    // Not owned. The map entry holding this adapter is erased when the window unregisters, so
    // nobody may keep the adapter beyond that.
    CTableDialogCommon& m_window;
};

// A table window as the seating handlers see it; what later parts of the window do (seats, entries,
// results) is not there yet.
class CTableSessionWindow : public cc::IAppSessionTableWindow
{
public:
    explicit CTableSessionWindow(CTableDialogCommon& window) : m_window(window) {}
    uint32_t tableId() const override
    {
        return m_window.dataHelper() ? m_window.dataHelper()->tableInfo().m_tableId : 0;
    }
    uint32_t playerEntryIdx() const override { return uint32_t(m_window.playerEntryIdx()); }
    void takeSeat(int32_t seatIdx, bool knownSeat) override
    {
        m_window.takeSeat(seatIdx < 0 ? uint64_t(CTableDialogCommon::kNoSeat) : uint64_t(seatIdx), knownSeat);
    }
    void closeDialog(int result) override { m_window.closeDialog(result); }
    CRect windowRect() const override
    {
        const scl::CPosition p = m_window.windowRect();
        // This rectangle is built from edges, not from a size: a window at (10, 20) of 800x600
        // becomes {10, 20, 810, 620}.
        return CRect{p.x, p.y, p.x + p.width, p.y + p.height};
    }
    CStringUtf8 autoActionOptions() const override
    {
        CStringUtf8 options;
        m_window.getAutoActionOptions(options);
        return options;
    }
    void setAutoActionOptions(const CStringUtf8& options) override { m_window.setAutoActionOptions(options); }
    void setSkipLeaveCommand(bool /*skip*/) override {}
    void switchEntry(uint32_t /*playerEntryIdx*/) override {}
    void setSpinPrizes(int64_t total, const std::vector<int64_t>& prizePools) override
    {
        m_window.showSpinAndGoSlotMachinePanel(total, prizePools);
    }
    void showTournamentResult(const CStringUtf8& text, bool withPrize) override
    {
        m_window.showTournamentResult(text, withPrize);
    }
    bool muckLosingHand() const override { return m_window.values().muckLosingHand; }
    bool runItTwice() const override { return m_window.values().runItTwice; }

private:
    CTableDialogCommon& m_window;
};

// Both adapters of one window, made together and destroyed together. They sit behind pointers so
// that the addresses handed out stay the same for as long as the entry exists.
struct CRegisteredWindow
{
    std::unique_ptr<CTableAppDialog> app;
    std::unique_ptr<CTableSessionWindow> session;
};

// The one map shared by the holder and the static lookups. It does not belong to a CTableWindowsUi
// instance, which is why those lookups need no object.
std::map<const CTableDialogCommon*, CRegisteredWindow>& appDialogs()
{
    static std::map<const CTableDialogCommon*, CRegisteredWindow> dialogs;
    return dialogs;
}

} // namespace

// What registers here joins the manager's table-window registry.
class CTableWindowsUi::CHolder : public gui::CPokerDialogsHolder
{
public:
    explicit CHolder(cc::CAppManager& manager) : m_manager(manager) {}
    // Registers with the base holder first, then with the manager's registry under an adapter. A
    // dialog that is neither a table window nor a replay window with table data stays with the
    // base holder only.
    void registerPokerDialog(gui::IPokerDialog* dialog, const CStringUtf8& id) override
    {
        gui::CPokerDialogsHolder::registerPokerDialog(dialog, id);
        if (auto* window = dynamic_cast<CTableDialogCommon*>(dialog))
        {
            // Creates an empty entry on the first registration. A repeated registration finds the
            // adapters already there and reuses them, so pointers given out earlier stay valid.
            CRegisteredWindow& entry = appDialogs()[window];
            if (!entry.app)
            {
                entry.app = std::make_unique<CTableAppDialog>(*window);
                entry.session = std::make_unique<CTableSessionWindow>(*window);
            }
            m_manager.tableDialogs().registerPokerDialog(entry.app.get(), id);
        }
        else if (auto* replay = dynamic_cast<CTableReplayDialog*>(dialog); replay && replay->dataHelper())
        {
            // The id is kept so that unregistering can use exactly the same one without needing
            // the data helper again.
            m_replayIds[replay] = replayId(*replay);
            m_manager.tableDialogs().registerPokerDialog(replay->appDialog(), m_replayIds[replay]);
        }
    }
    // Undoes the registration in reverse order, with the base holder last. The dialog must still
    // be a complete object of its own class: called from a base destructor, the casts would give
    // null and the entry would remain.
    void unregisterPokerDialog(gui::IPokerDialog* dialog, const CStringUtf8& id, int result) override
    {
        if (auto* window = dynamic_cast<CTableDialogCommon*>(dialog))
        {
            auto found = appDialogs().find(window);
            if (found != appDialogs().end())
            {
                // The manager's registry must let go of the adapter before the erase below
                // destroys it.
                m_manager.tableDialogs().unregisterPokerDialog(found->second.app.get(), id);
                appDialogs().erase(found);
            }
        }
        else if (auto* replay = dynamic_cast<CTableReplayDialog*>(dialog))
        {
            auto found = m_replayIds.find(replay);
            if (found != m_replayIds.end())
            {
                m_manager.tableDialogs().unregisterPokerDialog(replay->appDialog(), found->second);
                m_replayIds.erase(found);
            }
        }
        gui::CPokerDialogsHolder::unregisterPokerDialog(dialog, id, result);
    }

private:
    // The manager's registry keeps replay windows under its own replay id of the table and entry.
    static CStringUtf8 replayId(const CTableReplayDialog& replay)
    {
        // The data helper is used unchecked here; registerPokerDialog tests it before calling.
        const CTableInfoPermanent& table = replay.dataHelper()->tableInfo();
        // The true marks a replay. rekeyWindow passes false to the same function for a live table.
        return cc::tableDialogId(table.hasFlag(CTableInfoPermanent::flagFastFold), table.m_tableId, true,
                                 uint32_t(replay.playerEntryIdx()));
    }
    // Holds just the replays that reached the manager's registry, so one registered without a data
    // helper is skipped on unregistering.
    std::map<const CTableReplayDialog*, CStringUtf8> m_replayIds;

    cc::CAppManager& m_manager;
};

CTableWindowsUi::CTableWindowsUi(cc::CAppManager& manager, const cc::IAppManagerHelper& helper)
    : m_manager(manager), m_helper(helper), m_holder(std::make_unique<CHolder>(manager))
{
    // ownSeat is static and reads the shared map, so the session model can call it without holding
    // this object. The destructor takes it out again.
    cc::CAppSessionModel::setOwnSeatSource(&CTableWindowsUi::ownSeat);
}

CTableWindowsUi::~CTableWindowsUi()
{
    cc::CAppSessionModel::setOwnSeatSource({});
}

// Searches the open table windows for the table and entry and stops at the first match. With no
// match the seat is returned as it was default-constructed.
cc::CSessionSeat CTableWindowsUi::ownSeat(uint32_t tableId, uint32_t playerEntryIdx)
{
    cc::CSessionSeat seat;
    for (const auto& [window, entry] : appDialogs())
    {
        if (entry.session->tableId() != tableId || entry.session->playerEntryIdx() != playerEntryIdx)
            continue;
        // The window fills the seat fields through the references and answers whether it has an
        // own seat at all.
        seat.found = window->ownSessionSeat(seat.seatIdx, seat.temporarilyDisconnected, seat.away);
        // Whatever index the window may have written is dropped, so a seat that was not found
        // reads as -1.
        if (!seat.found)
            seat.seatIdx = -1;
        break;
    }
    return seat;
}

gui::CPokerDialogsHolder& CTableWindowsUi::holder()
{
    return *m_holder;
}

cc::IAppPokerDialog* CTableWindowsUi::appDialogOf(const CTableDialogCommon* window)
{
    // The pointer is only compared, never followed, so null or an unregistered window simply gives
    // null.
    auto found = appDialogs().find(window);
    return found != appDialogs().end() ? found->second.app.get() : nullptr;
}

cc::IAppSessionTableWindow* CTableWindowsUi::sessionWindowOf(cc::IAppPokerDialog* dialog)
{
    // The map is keyed by window, so finding an entry by its adapter means walking it. A replay's
    // adapter is never in it and gives null.
    for (const auto& [window, entry] : appDialogs())
        if (entry.app.get() == dialog)
            return entry.session.get();
    return nullptr;
}

// Moves a live window to another entry's id, for example from entry 0 to entry 1 of the same
// table, in the manager's registry first and then in the holder.
bool CTableWindowsUi::rekeyWindow(cc::IAppSessionTableWindow* window, uint32_t playerEntryIdx)
{
    for (const auto& [table, entry] : appDialogs())
    {
        // The id is built from the table info, so a window without a data helper is passed over
        // and the call ends in false.
        if (entry.session.get() != window || table->dataHelper() == nullptr)
            continue;
        const CTableInfoPermanent& info = table->dataHelper()->tableInfo();
        const CStringUtf8 newId = cc::tableDialogId(info.hasFlag(CTableInfoPermanent::flagFastFold),
                                                    info.m_tableId, false, playerEntryIdx);
        CStringUtf8 oldId;
        // The manager's registry can refuse the id. Returning here, before the holder is touched,
        // leaves both registries on the old id.
        if (!m_manager.tableDialogs().changePokerDialogId(entry.app.get(), newId, oldId))
            return false;
        // When the entry already had this id there is nothing to move in the holder.
        if (oldId != newId)
            m_holder->changePokerDialogId(oldId, newId);
        return true;
    }
    return false;
}

// Makes the window, fills it and creates its form, then answers with the adapter that registration
// put in the map. The result is null when no window came up.
cc::IAppPokerDialog* CTableWindowsUi::createTableDialog(const Poker::CTableInfoPermanent& table,
                                                        uint32_t entryIndex)
{
    CTableDialogCommon* window = nullptr;
    if (m_helper.isRummyTable(table.m_gameType))
        window =
            new CTableDialogRummy(m_manager.dataModel(), m_manager.notificationPump(), m_holder.get(), table);
    else
        window = new CTableDialog(m_manager.dataModel(), m_manager.notificationPump(), m_holder.get(), table);
    // An exception is logged and goes no further; whether the opening succeeded is decided by the
    // window check below, not by the exception.
    try
    {
        window->initTable(table, int(entryIndex), false);
        window->createTopLevelForm(nullptr);
    }
    catch (const std::exception& e)
    {
        LUM_LOG_ERROR(s_tableLogger, CStringUtf8("The table window did not open: ") + e.what());
    }
    // Covers both a thrown exception and a form that was quietly not created. The object is
    // deleted here because nobody else received it.
    if (!window->isWindow())
    {
        delete window;
        return nullptr;
    }
    return appDialogOf(window);
}

cc::IAppPokerDialog* CTableWindowsUi::createReplayDialog(const Poker::CTableInfoPermanent& table,
                                                         uint32_t entryIndex)
{
    // Follows the same steps as createTableDialog, but the adapter returned at the end is the
    // replay window's own.
    auto* window =
        new CTableReplayDialog(m_manager.dataModel(), m_manager.notificationPump(), m_holder.get(), table);
    try
    {
        window->setTableInfo(table, int(entryIndex));
        window->createTopLevelForm(nullptr);
    }
    catch (const std::exception& e)
    {
        LUM_LOG_ERROR(s_tableLogger, CStringUtf8("The replay window did not open: ") + e.what());
    }
    if (!window->isWindow())
    {
        delete window;
        return nullptr;
    }
    return window->appDialog();
}

QRect CTableWindowsUi::availableScreen() const
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // The available geometry leaves out areas such as the taskbar. The fixed rectangle stands in
    // when there is no screen.
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1280, 900);
}

void CTableWindowsUi::tableDesignSizes(QSize& designSize, QSize& defaultSize) const
{
    designSize = QSize(800, 600);
    if (gui::CTableSkinsManager* skins = gui::CClientTableSkinsManager::instance().getManager(0))
    {
        int w = 0;
        int h = 0;
        // Both attributes must be present and positive, otherwise 800x600 stays. A width of 1024
        // with a height of 0 therefore gives 800x600, not a mix of the two.
        if (skins->m_resLoader.getIntAttribute("/table/size", "w", w) &&
            skins->m_resLoader.getIntAttribute("/table/size", "h", h) && w > 0 && h > 0)
            designSize = QSize(w, h);
    }
    defaultSize = designSize;
}

bool CTableWindowsUi::hasMainDialog() const
{
    return m_manager.mainDialog() != nullptr && m_manager.mainDialog()->isWindow();
}

bool CTableWindowsUi::isMainDialogActive() const
{
    QWidget* active = QApplication::activeWindow();
    // No active window means that the application does not have the focus.
    if (!hasMainDialog() || active == nullptr)
        return false;
    // Whatever is active and not a table window counts as the main dialog's side, including its
    // own boxes.
    return dynamic_cast<CTableDialogCommon*>(scl::IWindow::windowFromQObject(active)) == nullptr;
}

void CTableWindowsUi::activateMainDialog()
{
    if (hasMainDialog())
        m_manager.mainDialog()->showWindow(true);
}

void CTableWindowsUi::showError(cc::IAppPokerDialog* /*owner*/, const CStringUtf8& text,
                                const CStringUtf8& caption)
{
    showMessage(messageError, text, caption, true);
}

void CTableWindowsUi::showWarning(cc::IAppPokerDialog* /*owner*/, const CStringUtf8& text,
                                  const CStringUtf8& caption)
{
    showMessage(messageWarning, text, caption, true);
}

void CTableWindowsUi::showMessage(MessageKind kind, const CStringUtf8& text, const CStringUtf8& caption,
                                  bool /*onMainDialog*/)
{
    LUM_LOG_INFO(s_tableLogger, "Table message: " + text);
    // Information is logged and shows no box. An error gets the error box and the remaining kinds
    // the warning box.
    if (kind != messageInformation)
        m_manager.showAppBox(kind == messageError ? cc::IAppSessionUi::boxError
                                                  : cc::IAppSessionUi::boxWarning,
                             caption, text);
}

void CTableWindowsUi::setBusyCursor(bool busy)
{
    if (m_manager.windows() != nullptr)
        m_manager.windows()->setBusyCursor(busy);
}

QObject* CTableWindowsUi::askTablePassword(const Poker::CTableInfoPermanent& table,
                                           cc::IAppPokerDialog* owner,
                                           std::function<void(bool, const CStringUtf8&)> completion)
{
    // Over the asking table window; over none when the lobby asks.
    scl::IForm* ownerForm = nullptr;
    // Translates the adapter back to its table window. An owner that is not in the map, such as a
    // replay, leaves the prompt without an owner form.
    for (const auto& [window, entry] : appDialogs())
        if (owner != nullptr && entry.app.get() == owner)
            ownerForm = const_cast<CTableDialogCommon*>(window);
    // The completion is moved into the callback, so it lives as long as the prompt needs it and
    // not just for this call.
    CPasswordDialog* prompt = CPasswordDialog::askTablePassword(
        m_manager.dataModel(), m_manager.notificationPump(), table, ownerForm,
        [completion = std::move(completion)](bool accepted, CStringUtf8 password, Poker::CTableInfoPermanent)
        {
            // An empty completion is allowed; calling it unchecked would throw.
            if (completion)
                completion(accepted, password);
        });
    // The caller gets the prompt as a plain QObject, or null when no prompt was made.
    return prompt != nullptr ? scl::WIN(prompt)->qObject() : nullptr;
}

} // namespace Poker::forms
