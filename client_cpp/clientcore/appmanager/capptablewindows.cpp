/*
 * Keeps the registry of open game windows by dialog id and decides how they are opened, placed,
 * coloured and sat out. A request to open a table passes the checks of requestTableDlgShow() and
 * then requestTableJoin() sends it; openTableDialog() has the UI create the window, which must
 * register itself under its id to be found. Placement works from remembered layout rectangles,
 * which are dropped once a window leaves its place. The UI and request objects may be null, so
 * methods check before use. Windows are held as raw pointers, so each must unregister before it is
 * destroyed.
 */
#include "clientcore/appmanager/capptablewindows.h"

#include "clientcore/settings/cappsettings.h"

#include "cdm/cnotification.h"
#include "config/clocalizedstringbundle.h"
#include "lum/logging/clogger.h"
#include "records/table/ctableinfopermanent.h"

#include <QEventLoop>
#include <QObject>
#include <QPointer>

#include <algorithm>
#include <memory>

using lum::base::CStringUtf8;
using Poker::CTableInfoPermanent;

namespace Poker::cc
{

namespace
{

lum::base::logging::CLogger s_appTableWindowsLogger("CC.TableWindows");

constexpr int kNotificationTableDialogOpened = 66;
constexpr int kNotificationTableDialogsListChanged = 67;
constexpr int32_t kBalancedPlayNow = 'P';

// Compares fixed characters instead of calling std::isspace, so the locale has no say and bytes
// above 127 need no cast; the form feed is not counted.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\r';
}

// Blanks (space, tab, line feed, vertical tab, carriage return) off both ends, A-Z lowered.
std::string trimmedLower(const CStringUtf8& text)
{
    std::string s(text.c_str(), text.size());
    size_t begin = 0;
    size_t end = s.size();
    while (begin < end && isBlank(s[begin]))
        ++begin;
    while (end > begin && isBlank(s[end - 1]))
        --end;
    // A text of blanks only ends with begin equal to end and gives an empty string; a tab, a
    // space, "VIP" and a line feed give "vip".
    s = s.substr(begin, end - begin);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool isRummyGameType(int32_t gameType)
{
    return gameType == 'A' || gameType == 'V' || gameType == 'W';
}

CStringUtf8 currentLayoutKey(uint32_t playerId)
{
    return tablesLayoutKey(playerId, "CurrentLayout");
}

} // namespace

// Neither ui nor requests is owned and either may be null; requester is the default sender named
// in the requests made from here.
CAppTableWindows::CAppTableWindows(IAppTableDialogsUi* ui, IAppTableRequests* requests, const void* requester)
    : m_ui(ui), m_requests(requests), m_requester(requester)
{
}

// --- registry ---------------------------------------------------------------------------------

void CAppTableWindows::registerPokerDialog(IAppPokerDialog* dialog, const CStringUtf8& id)
{
    if (dialog == nullptr)
        return;
    m_registry[std::string(id.c_str(), id.size())] = dialog;
    if (dialog->isTableWindow() && m_tableWindowRegistration)
        m_tableWindowRegistration(dialog, true);
}

void CAppTableWindows::unregisterPokerDialog(IAppPokerDialog* dialog, const CStringUtf8& id)
{
    // The table and entry are read while the dialog is still registered; tableId stays 0 for other
    // kinds, casino games included, and 0 suppresses the notification at the end.
    uint32_t tableId = 0;
    uint32_t entryIndex = 0;
    bool replay = false;
    if (dialog != nullptr && dialog->isCommonWindow())
    {
        tableId = dialog->tableId();
        entryIndex = dialog->entryIndex();
        // Runs before the removal, so the leaving window is still compared with the layout: one
        // moved off its place can end the arrangement, while one standing on it leaves that place
        // free for a later window.
        checkTablesLayout(nullptr);
    }
    else if (dialog != nullptr && dialog->dialogKind() == IAppPokerDialog::kindReplay)
    {
        tableId = dialog->tableId();
        entryIndex = dialog->entryIndex();
        replay = true;
        checkTablesLayout(nullptr);
    }
    else if (dialog != nullptr && dialog->dialogKind() == IAppPokerDialog::kindCasinoGame)
    {
        checkTablesLayout(nullptr);
    }
    // The pointer is compared as well as the id, since erasing by id alone could drop another
    // window now registered under it.
    auto it = m_registry.find(std::string(id.c_str(), id.size()));
    // A window re-keyed since it registered may leave under its first id.
    if (it == m_registry.end() || it->second != dialog)
        it = std::find_if(m_registry.begin(), m_registry.end(),
                          [dialog](const auto& entry) { return entry.second == dialog; });
    // A null dialog never gets in here, because registerPokerDialog() refuses null and so no entry
    // can match it; that makes the call on dialog below valid.
    if (it != m_registry.end())
    {
        m_registry.erase(it);
        if (dialog->isTableWindow() && m_tableWindowRegistration)
            m_tableWindowRegistration(dialog, false);
    }
    if (tableId == 0 || m_requests == nullptr)
        return;
    auto notification = std::make_unique<cdm::CNotification>(kNotificationTableDialogsListChanged);
    notification->setObjectId(tableId);
    notification->setUIntParam(entryIndex);
    if (replay)
        notification->setParamAsInt("isReplay", 1);
    m_requests->postNotification(std::move(notification));
}

bool CAppTableWindows::changePokerDialogId(IAppPokerDialog* dialog, const CStringUtf8& newId,
                                           CStringUtf8& oldId)
{
    // Moves a window to a new id without running the registration callback. False means the window
    // is not registered or the id belongs to another one, and oldId is then left alone.
    const std::string key(newId.c_str(), newId.size());
    const auto it = std::find_if(m_registry.begin(), m_registry.end(),
                                 [dialog](const auto& entry) { return entry.second == dialog; });
    if (dialog == nullptr || it == m_registry.end())
        return false;
    if (it->first == key)
    {
        oldId = newId;
        return true;
    }
    if (m_registry.count(key) != 0)
        return false;
    // Must be copied before the erase, which destroys the key it reads.
    oldId = CStringUtf8(it->first);
    m_registry.erase(it);
    m_registry[key] = dialog;
    return true;
}

IAppPokerDialog* CAppTableWindows::findPokerDialog(const CStringUtf8& id, bool activate) const
{
    const auto it = m_registry.find(std::string(id.c_str(), id.size()));
    if (it == m_registry.end())
        return nullptr;
    if (activate)
        it->second->bringToFront();
    return it->second;
}

std::vector<IAppPokerDialog*> CAppTableWindows::dialogs() const
{
    // A copy of the pointers, so a caller can open or close windows in its loop without
    // invalidating the iteration.
    std::vector<IAppPokerDialog*> out;
    out.reserve(m_registry.size());
    for (const auto& entry : m_registry)
        out.push_back(entry.second);
    return out;
}

bool CAppTableWindows::closeAllDialogs()
{
    while (!m_registry.empty())
    {
        // Taken by value, and the registry is searched afresh after closing, since closeDialog()
        // may unregister this window and others with it.
        const std::string id = m_registry.begin()->first;
        IAppPokerDialog* dialog = m_registry.begin()->second;
        dialog->closeDialog(7);
        const auto it = m_registry.find(id);
        // Still registered under the same id means the window stayed open; going on could pick the
        // same one forever, so the loop gives up and reports false.
        if (it != m_registry.end() && it->second == dialog)
            return false;
    }
    return true;
}

std::vector<IAppPokerDialog*> CAppTableWindows::tableWindows() const
{
    // Casino games are always part of this set, while commonWindows() has only the windows that
    // call themselves common. Arranging uses this set; the cash and tournament counts use the
    // other.
    std::vector<IAppPokerDialog*> out;
    for (const auto& entry : m_registry)
        if (entry.second->isTableWindow() || entry.second->dialogKind() == IAppPokerDialog::kindCasinoGame)
            out.push_back(entry.second);
    return out;
}

std::vector<IAppPokerDialog*> CAppTableWindows::commonWindows() const
{
    std::vector<IAppPokerDialog*> out;
    for (const auto& entry : m_registry)
        if (entry.second->isCommonWindow())
            out.push_back(entry.second);
    return out;
}

// --- counting ---------------------------------------------------------------------------------

unsigned CAppTableWindows::countTableDialogs(bool withoutCasinoGames) const
{
    unsigned count = 0;
    for (const auto& entry : m_registry)
        if (entry.second->isCommonWindow() ||
            (!withoutCasinoGames && entry.second->dialogKind() == IAppPokerDialog::kindCasinoGame))
            ++count;
    return count;
}

unsigned CAppTableWindows::countCashTableDialogs() const
{
    unsigned count = 0;
    for (IAppPokerDialog* dialog : commonWindows())
        if (dialog->tournamentId() == 0)
            ++count;
    return count;
}

unsigned CAppTableWindows::countAllTournamentTableDialogs() const
{
    // Cash windows are a subset of the common windows counted first, so the unsigned difference
    // cannot go below zero: 5 common windows with 2 cash tables give 3.
    return countTableDialogs(true) - countCashTableDialogs();
}

unsigned CAppTableWindows::countTournamentTableDialogs(uint32_t tournamentId) const
{
    unsigned count = 0;
    for (const auto& entry : m_registry)
    {
        const IAppPokerDialog* dialog = entry.second;
        // The tournament's lobby window counts along with its tables, unlike in the other counts.
        if ((dialog->isCommonWindow() || dialog->dialogKind() == IAppPokerDialog::kindTournamentLobby) &&
            dialog->tournamentId() == tournamentId)
            ++count;
    }
    return count;
}

std::vector<CAppTableWindows::OpenTableEntry> CAppTableWindows::getOpenTables() const
{
    std::vector<IAppPokerDialog*> windows = commonWindows();
    // Oldest window first; the stable sort leaves windows with equal creation times in registry
    // order.
    std::stable_sort(windows.begin(), windows.end(),
                     [](const IAppPokerDialog* a, const IAppPokerDialog* b)
                     { return a->createdAt() < b->createdAt(); });
    std::vector<OpenTableEntry> out;
    for (const IAppPokerDialog* dialog : windows)
        out.push_back({dialog->tableId(), dialog->entryIndex(), false});
    return out;
}

int32_t CAppTableWindows::tableDialogsLimit() const
{
    // Bound limits, when set, win over the object's own pair and are read on each call, so a
    // change made through the pointer takes effect at once. The smaller of the two applies, {8, 4}
    // giving 4, and a negative result switches the limit off in requestTableDlgShow().
    const int32_t* limits = m_boundLimits != nullptr ? m_boundLimits : m_maxTableDialogs;
    return std::min(limits[0], limits[1]);
}

// --- opening ----------------------------------------------------------------------------------

bool CAppTableWindows::requestTableDlgShow(const CTableInfoPermanent& table, uint32_t entryIndex,
                                           IAppPokerDialog* owner, bool openAtOnce)
{
    // True means the join step was run; false covers a refusal, a cancelled password and also the
    // case where an open window of the table merely came forward.
    const bool fastFold = table.hasFlag(CTableInfoPermanent::flagFastFold);
    if (findPokerDialog(tableDialogId(fastFold, table.m_tableId, false, entryIndex), true) != nullptr)
        return false;
    // Another entry of the table already open comes forward (the lowest one). The open windows are
    // walked rather than every entry up to the table's maximum, which comes from the server.
    std::string other;
    uint32_t otherEntry = 0;
    for (const auto& entry : m_registry)
    {
        const uint32_t i = entry.second->entryIndex();
        // Keeps the lowest entry whatever the walk order: with 1 and 3 open and entry 0 asked for,
        // meeting 3 first lets 1 replace it, and meeting 1 first makes 3 be skipped. The emptiness
        // test is needed because otherEntry starts at 0 and would otherwise rule out every window.
        if (i == entryIndex || i >= table.m_ffMaxEntries || (!other.empty() && i >= otherEntry))
            continue;
        const CStringUtf8 id = tableDialogId(fastFold, table.m_tableId, false, i);
        // Entry indexes repeat across tables, so only a full id match proves that the window
        // belongs to this table and is no replay.
        if (entry.first == std::string(id.c_str(), id.size()))
        {
            other = entry.first;
            otherEntry = i;
        }
    }
    if (!other.empty())
    {
        m_registry[other]->bringToFront();
        return false;
    }
    const bool hasOwner = owner != nullptr || (m_ui != nullptr && m_ui->hasMainDialog());

    // Applies to cash tables only. An empty table tag passes, while a player without a tag, or no
    // request object to ask, fails against any non-empty tag.
    if (table.m_tour == 0 && table.m_requirePlayerTag)
    {
        const std::string tag = trimmedLower(table.m_tag);
        const std::string playerTag =
            m_requests != nullptr ? trimmedLower(m_requests->playerTag()) : std::string();
        if (!tag.empty() && tag != playerTag)
        {
            if (m_ui != nullptr)
                m_ui->showError(nullptr,
                                CLocalizedStringBundle::instanceGetText("dlg.mainlobby.error.tags-mismatch"),
                                CLocalizedStringBundle::instanceGetText("common-string.server"));
            return false;
        }
    }

    const int32_t limit = tableDialogsLimit();
    // The sign is tested before the cast, which would make -1 a huge number. With a limit of 4,
    // three open cash tables pass and four are refused; 0 refuses every request that gets this
    // far.
    if (limit >= 0 && countCashTableDialogs() >= static_cast<unsigned>(limit))
    {
        LUM_LOG_INFO(s_appTableWindowsLogger, "Table window refused: the limit of " +
                                                  CStringUtf8::fromInt32(limit) + " open tables is reached");
        if (hasOwner && m_ui != nullptr)
        {
            QString text = QString::fromUtf8(
                CLocalizedStringBundle::instanceGetText("error-message.too-many-open-tables").c_str());
            text.replace(QLatin1String("%1"), QString::number(limit));
            m_ui->showWarning(owner, CStringUtf8(text.toUtf8().constData()), "Kav Poker");
        }
        return false;
    }

    if (!table.hasFlag(CTableInfoPermanent::flagPrivate))
    {
        requestTableJoin(table, entryIndex, owner, openAtOnce, CStringUtf8());
        return true;
    }
    if (m_ui == nullptr)
        return false;

    // The prompt may run other handlers while it is open; its answer or its end stops the wait.
    struct Wait
    {
        // Set by the first answer; abandoned is set when the wait ends without one, and either
        // makes later answers count for nothing.
        bool done = false;
        bool abandoned = false;
        bool accepted = false;
        // Becomes null when the loop is destroyed, so an answer never quits a loop that has gone.
        QPointer<QEventLoop> loop;
    };
    // Shared with the callback, which can outlive this call if the prompt keeps it.
    auto wait = std::make_shared<Wait>();
    const CTableInfoPermanent tableCopy = table;
    QObject* prompt = m_ui->askTablePassword(
        table, owner,
        [this, wait, tableCopy, entryIndex, owner, openAtOnce](bool accepted, const CStringUtf8& password)
        {
            if (wait->done || wait->abandoned)
                return;
            // Marked before the join, so an answer arriving while requestTableJoin() runs cannot
            // join twice.
            wait->done = true;
            wait->accepted = accepted;
            if (accepted)
                requestTableJoin(tableCopy, entryIndex, owner, openAtOnce, password);
            if (wait->loop)
                wait->loop->quit();
        });
    // The UI may have answered inside askTablePassword() already; starting the loop then would
    // wait for an answer that has been used up.
    if (!wait->done)
    {
        // With neither an answer nor a prompt to watch, nothing would be left to end the loop.
        if (prompt == nullptr)
        {
            wait->abandoned = true;
            return false;
        }
        QEventLoop loop;
        wait->loop = &loop;
        QObject::connect(prompt, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
        if (!wait->done)
        {
            wait->abandoned = true;
            LUM_LOG_INFO(s_appTableWindowsLogger, "The table password prompt ended without an answer");
        }
    }
    return wait->accepted;
}

void CAppTableWindows::requestTableJoin(const CTableInfoPermanent& table, uint32_t entryIndex,
                                        IAppPokerDialog* owner, bool openAtOnce, const CStringUtf8& password)
{
    if (m_requests == nullptr)
        return;
    // Here the table is only a template: no subscription is made, and the entry, password and
    // owner are unused. Table 120 with money type 2 and a balance of 5000 gives
    // "TemplateTableId=120;PossibleMoneyTypes=2;PlayerCash=5000;SortBy=seated4-bankroll".
    if (table.m_balancedMode == kBalancedPlayNow)
    {
        const CStringUtf8 strategy =
            "TemplateTableId=" + CStringUtf8::fromUInt32(table.m_tableId) +
            ";PossibleMoneyTypes=" + CStringUtf8::fromInt32(table.m_moneyType) +
            ";PlayerCash=" + CStringUtf8::fromInt64(m_requests->playerBalance(table.m_moneyType)) +
            ";SortBy=seated4-bankroll";
        m_requests->playNow(table.m_gameType, table.m_moneyType, strategy, isRummyGameType(table.m_gameType),
                            m_requester);
        return;
    }
    m_requests->subscribeTable(table, entryIndex, password,
                               owner != nullptr ? static_cast<const void*>(owner) : m_requester);
    // The window is asked for right after subscribing only if the table is neither private nor
    // fast-fold; for those two openAtOnce has no effect.
    if (openAtOnce && !table.hasFlag(CTableInfoPermanent::flagPrivate) &&
        !table.hasFlag(CTableInfoPermanent::flagFastFold) && m_goToTable)
        m_goToTable(table.m_tableId, entryIndex);
}

IAppPokerDialog* CAppTableWindows::openTableDialog(const CTableInfoPermanent& table, uint32_t entryIndex,
                                                   bool activate, int seat, const QRect* place, bool flag)
{
    const CStringUtf8 id =
        tableDialogId(table.hasFlag(CTableInfoPermanent::flagFastFold), table.m_tableId, false, entryIndex);
    IAppPokerDialog* existing = findPokerDialog(id, activate);
    if (existing != nullptr && existing->isCommonWindow())
        return existing;
    if (m_ui == nullptr)
        return nullptr;

    // Worked out before creation, because a new window could take the activation away from the
    // lobby. An empty m_platformKind counts as not desktop.
    const bool behindLobby = table.m_tour != 0 && m_ui->hasMainDialog() &&
                             m_platformKind.toLower().contains("desktop") && m_ui->isMainDialogActive();
    m_ui->setBusyCursor(true);
    IAppPokerDialog* created = m_ui->createTableDialog(table, entryIndex);
    if (created != nullptr && created->isCommonWindow())
        created->setSitDownFlag(flag);
    // The registry decides and not the returned pointer: a window that did not register under this
    // id, or is no common window, counts as not made.
    IAppPokerDialog* window = findPokerDialog(id, false);
    if (window != nullptr && !window->isCommonWindow())
        window = nullptr;
    if (window != nullptr)
    {
        // The requested place is set first and placeNewTableDialog() has the last word, so it may
        // move the window again; the lobby is activated after that, since showing and placing a
        // window may cover it.
        window->show(behindLobby);
        if (place != nullptr)
            window->setWindowRect(*place);
        placeNewTableDialog(window);
        if (behindLobby)
            m_ui->activateMainDialog();
        if (m_requests != nullptr)
        {
            auto notification = std::make_unique<cdm::CNotification>(kNotificationTableDialogOpened);
            notification->setObjectId(table.m_tableId);
            notification->setUIntParam(entryIndex);
            m_requests->postNotification(std::move(notification));
        }
        if (seat != kNoSeat && table.m_tour == 0)
            window->takeSeat(seat, false);
    }
    else
        LUM_LOG_WARN(s_appTableWindowsLogger,
                     "No table window was made for table " + CStringUtf8::fromUInt32(table.m_tableId));
    m_ui->setBusyCursor(false);
    if (window != nullptr && m_tableWindowOpened)
        m_tableWindowOpened(id);
    return window;
}

IAppPokerDialog* CAppTableWindows::showTableReplayDialog(const CTableInfoPermanent& table,
                                                         uint32_t entryIndex, uint32_t gameId)
{
    const CStringUtf8 id =
        tableDialogId(table.hasFlag(CTableInfoPermanent::flagFastFold), table.m_tableId, true, entryIndex);
    // Brought forward even if the hand proves invalid, since the error is then shown over this
    // window.
    IAppPokerDialog* existing = findPokerDialog(id, true);
    const bool valid = table.m_tableId != 0 && table.m_gameType != 0 && gameId != 0;
    if (!valid)
    {
        LUM_LOG_WARN(s_appTableWindowsLogger, "Replay refused: table " +
                                                  CStringUtf8::fromUInt32(table.m_tableId) + ", hand " +
                                                  CStringUtf8::fromUInt32(gameId));
        // With no replay window and no main dialog there is nothing to show the error over, and
        // the log line is all that remains.
        if (m_ui != nullptr && (existing != nullptr || m_ui->hasMainDialog()))
            m_ui->showError(existing,
                            CLocalizedStringBundle::instanceGetText("error-message.replay.invalid-info"),
                            "Kav Poker");
        return nullptr;
    }
    if (existing != nullptr)
    {
        // One replay window serves a table and entry: a further hand is loaded into the open one.
        existing->loadReplayGame(gameId);
        return existing;
    }
    if (m_ui == nullptr)
        return nullptr;
    m_ui->setBusyCursor(true);
    m_ui->createReplayDialog(table, entryIndex);
    IAppPokerDialog* window = findPokerDialog(id, false);
    if (window != nullptr && window->dialogKind() != IAppPokerDialog::kindReplay)
        window = nullptr;
    if (window != nullptr)
    {
        window->show(false);
        window->loadReplayGame(gameId);
    }
    m_ui->setBusyCursor(false);
    return window;
}

IAppPokerDialog* CAppTableWindows::openCasinoGame(const CStringUtf8& dialogId,
                                                  const std::function<IAppPokerDialog*()>& create)
{
    if (m_requests == nullptr || !m_requests->isLoggedIn())
        return nullptr;
    IAppPokerDialog* window = findPokerDialog(dialogId, true);
    // With no create function this is only a lookup that brings an open game forward.
    if (window != nullptr || !create)
        return window;
    if (m_ui != nullptr)
        m_ui->setBusyCursor(true);
    create();
    window = findPokerDialog(dialogId, false);
    if (window != nullptr)
    {
        window->show(false);
        placeNewTableDialog(window);
    }
    if (m_ui != nullptr)
        m_ui->setBusyCursor(false);
    return window;
}

// --- arranging --------------------------------------------------------------------------------

void CAppTableWindows::startLayout(int kind, const CStringUtf8& currentLayout)
{
    // Old rectangles go first, because the callers then fill in their own. The choice is saved
    // only for a logged-in player, as the key is made from the player id.
    m_tablesLayoutKind = kind;
    m_tablesLayoutRects.clear();
    m_tablesLayoutName.clear();
    if (m_requests != nullptr && m_requests->isLoggedIn())
        CAppSettings().setString(currentLayoutKey(m_requests->playerId()), currentLayout);
}

void CAppTableWindows::forgetLayout()
{
    // Affects memory only; the saved current layout name is left as it was.
    m_tablesLayoutKind = layoutNone;
    m_tablesLayoutRects.clear();
    m_tablesLayoutName.clear();
}

CTableWindowMetrics CAppTableWindows::metricsOf(const IAppPokerDialog* dialog) const
{
    CTableWindowMetrics metrics;
    metrics.minSize = dialog->minSize();
    metrics.minClientSize = dialog->minClientSize();
    const QRect window = dialog->windowRect();
    const QSize client = dialog->clientSize();
    // Border and caption sizes come as a difference: a window of 816 by 639 with a client area of
    // 800 by 600 gives 16 and 39.
    metrics.frameWidth = window.width() - client.width();
    metrics.frameHeight = window.height() - client.height();
    metrics.backgroundOffset = dialog->backgroundOffset();
    metrics.menuHeight = dialog->menuHeight();
    return metrics;
}

void CAppTableWindows::arrangeTablesTile()
{
    // Recorded even when no window is open, so that the first one opened later is tiled by
    // placeNewTableDialog().
    startLayout(layoutTile, "TileLayout");
    const std::vector<IAppPokerDialog*> windows = tableWindows();
    if (windows.empty() || m_ui == nullptr)
        return;
    const CTablesArrangement plan = tileArrangement(static_cast<int>(windows.size()), m_ui->availableScreen(),
                                                    metricsOf(windows.front()));
    for (size_t i = 0; i < windows.size() && i < plan.places.size(); ++i)
    {
        IAppPokerDialog* window = windows[i];
        // Leaves the maximised or minimised state first, in which a new rectangle would not show
        // as intended.
        window->showNormal();
        if (plan.maximise)
            window->showMaximized();
        else
        {
            window->setWindowRect(plan.places[i]);
            window->bringToFront();
        }
        // Read back instead of taken from the plan, because a window may settle on another size
        // and checkTablesLayout() compares with real positions.
        m_tablesLayoutRects.push_back(window->windowRect());
    }
}

void CAppTableWindows::arrangeTablesCascade()
{
    startLayout(layoutCascade, "CascadeLayout");
    const std::vector<IAppPokerDialog*> windows = tableWindows();
    if (windows.empty() || m_ui == nullptr)
        return;
    QSize designSize;
    QSize defaultSize;
    m_ui->tableDesignSizes(designSize, defaultSize);
    const CTablesArrangement plan =
        cascadeArrangement(static_cast<int>(windows.size()), m_ui->availableScreen(),
                           metricsOf(windows.front()), designSize, defaultSize);
    for (size_t i = 0; i < windows.size() && i < plan.places.size(); ++i)
    {
        IAppPokerDialog* window = windows[i];
        window->showNormal();
        window->setWindowRect(plan.places[i]);
        window->bringToFront();
        m_tablesLayoutRects.push_back(window->windowRect());
    }
}

void CAppTableWindows::saveTablesLayout(const CStringUtf8& name)
{
    if (m_requests == nullptr || !m_requests->isLoggedIn())
        return;
    // Must precede the name and the rectangles, as it clears both.
    startLayout(layoutNamed, name);
    m_tablesLayoutName = name;
    const std::vector<IAppPokerDialog*> windows = tableWindows();
    // With no window open, an earlier saved layout of this name is kept.
    if (windows.empty())
        return;
    const uint32_t playerId = m_requests->playerId();
    CAppSettings settings;
    // Without this, saving 3 tables over a layout of 5 would leave the places with indexes 3 and 4
    // to be applied later.
    settings.remove(tablesLayoutKey(playerId, name));
    for (size_t i = 0; i < windows.size(); ++i)
    {
        const QRect rect = windows[i]->windowRect();
        const unsigned index = static_cast<unsigned>(i);
        settings.setInt(tablesLayoutTableKey(playerId, name, index, "x"), rect.x());
        settings.setInt(tablesLayoutTableKey(playerId, name, index, "y"), rect.y());
        settings.setInt(tablesLayoutTableKey(playerId, name, index, "w"), rect.width());
        settings.setInt(tablesLayoutTableKey(playerId, name, index, "h"), rect.height());
        m_tablesLayoutRects.push_back(rect);
    }
}

void CAppTableWindows::applyTablesLayout(const CStringUtf8& name)
{
    if (m_requests == nullptr || !m_requests->isLoggedIn())
        return;
    startLayout(layoutNamed, name);
    m_tablesLayoutName = name;
    const std::vector<IAppPokerDialog*> windows = tableWindows();
    const uint32_t playerId = m_requests->playerId();
    const CAppSettings settings;
    for (unsigned i = 0; i < kMaxLayoutTables; ++i)
    {
        const QRect rect(settings.getInt(tablesLayoutTableKey(playerId, name, i, "x"), 0),
                         settings.getInt(tablesLayoutTableKey(playerId, name, i, "y"), 0),
                         settings.getInt(tablesLayoutTableKey(playerId, name, i, "w"), 0),
                         settings.getInt(tablesLayoutTableKey(playerId, name, i, "h"), 0));
        // Missing entries read as 0, so four zeros mark the end of the saved list.
        if (rect.x() == 0 && rect.y() == 0 && rect.width() == 0 && rect.height() == 0)
            break;
        // The index still moves on: if place 1 has no size, window 1 stays where it is and window
        // 2 gets place 2.
        if (rect.width() <= 0 || rect.height() <= 0)
        {
            LUM_LOG_WARN(s_appTableWindowsLogger, "Layout " + name + ": table " + CStringUtf8::fromUInt32(i) +
                                                      " has no size; its place is skipped");
            continue;
        }
        // Places beyond the open windows are remembered too, so windows opened later can fill
        // them.
        if (i < windows.size())
        {
            IAppPokerDialog* window = windows[i];
            window->showNormal();
            window->setWindowRect(rect);
            window->bringToFront();
            m_tablesLayoutRects.push_back(window->windowRect());
        }
        else
            m_tablesLayoutRects.push_back(rect);
    }
}

void CAppTableWindows::placeNewTableDialog(IAppPokerDialog* dialog)
{
    if (dialog == nullptr ||
        !(dialog->isTableWindow() || dialog->dialogKind() == IAppPokerDialog::kindCasinoGame))
        return;
    // A dialog that has registered is counted here even though it is the one being placed; only
    // its rectangle is left out of taken.
    const std::vector<IAppPokerDialog*> windows = tableWindows();
    std::vector<QRect> taken;
    // The action buttons of the tables where the player is seated and the lobby's menu bar stay in
    // sight.
    std::vector<QRect> guarded;
    for (IAppPokerDialog* window : windows)
        if (window != dialog)
        {
            taken.push_back(window->windowRect());
            if (window->isSeated())
                guarded.push_back(window->actionArea());
        }
    if (m_lobbyMenuBar)
        guarded.push_back(m_lobbyMenuBar());
    if (m_tablesLayoutKind != layoutNone)
    {
        // The newcomer is ignored, since it has not been placed yet and would make the layout look
        // broken.
        checkTablesLayout(dialog);
        // The count includes the new window: four places and a fifth window make tile or cascade
        // arrange all five afresh.
        if (m_tablesLayoutRects.size() < windows.size())
        {
            if (m_tablesLayoutKind == layoutTile)
                arrangeTablesTile();
            else if (m_tablesLayoutKind == layoutCascade)
                arrangeTablesCascade();
            return;
        }
        const int place = firstFreePlace(m_tablesLayoutRects, taken);
        if (place >= 0)
        {
            dialog->setWindowRect(m_tablesLayoutRects[static_cast<size_t>(place)]);
            return;
        }
    }
    // No arrangement, or all its places taken: the new window never hides another table, the action
    // buttons of one where the player is seated, nor the lobby's menu.
    const QRect rect = dialog->windowRect();
    const QRect place =
        nextClearCascadeRect(rect, taken, guarded, m_ui != nullptr ? m_ui->availableScreen() : QRect());
    if (place != rect)
        dialog->setWindowRect(place);
}

void CAppTableWindows::checkTablesLayout(IAppPokerDialog* ignored)
{
    if (m_tablesLayoutRects.empty())
        return;
    std::vector<QRect> rects;
    for (IAppPokerDialog* window : tableWindows())
        if (window != ignored)
            rects.push_back(window->windowRect());
    if (!windowsOnPlaces(rects, m_tablesLayoutRects))
        forgetLayout();
}

// --- frames -----------------------------------------------------------------------------------

void CAppTableWindows::setFrameColors(const CFrameColors& colors)
{
    m_frameColors = colors;
    updateTableFrameColors();
}

void CAppTableWindows::setFrameColors(const CTableHotKeys& hotKeys)
{
    CFrameColors colors;
    colors.useColoredFrames = hotKeys.useColoredFrames;
    colors.active = hotKeys.activeFrameColor;
    colors.next = hotKeys.nextFrameColor;
    colors.insistent = hotKeys.insistentFrameColor;
    setFrameColors(colors);
}

void CAppTableWindows::setTableAttention(uint32_t tableId, int32_t count)
{
    // 0 is used for no active table, so it cannot name a table here.
    if (tableId == 0)
        return;
    updateTableAttention(m_tableAttention, tableId, count);
    updateTableFrameColors();
}

void CAppTableWindows::setActiveTable(uint32_t tableId, bool active)
{
    // A late deactivation must not undo a newer activation: after (9, true) and then (7, false)
    // table 9 stays active, because 7 no longer matches.
    if (tableId == m_activeTableId)
    {
        if (!active)
            m_activeTableId = 0;
    }
    else if (active)
        m_activeTableId = tableId;
    updateTableFrameColors();
}

void CAppTableWindows::updateTableFrameColors()
{
    // Recolours every table window, as one change of the active table can affect two of them.
    for (const auto& entry : m_registry)
        if (entry.second->isTableWindow())
            entry.second->setFrameColor(
                tableFrameColor(entry.second->tableId(), m_activeTableId, m_tableAttention, m_frameColors));
}

// --- messages ---------------------------------------------------------------------------------

void CAppTableWindows::showErrorMessage(const CStringUtf8& text, const CStringUtf8& caption,
                                        bool onMainDialog)
{
    LUM_LOG_ERROR(s_appTableWindowsLogger, caption + ": " + text);
    if (m_ui != nullptr)
        m_ui->showMessage(IAppTableDialogsUi::messageError, text, caption, onMainDialog);
}

void CAppTableWindows::showWarningMessage(const CStringUtf8& text, const CStringUtf8& caption,
                                          bool onMainDialog)
{
    LUM_LOG_WARN(s_appTableWindowsLogger, caption + ": " + text);
    if (m_ui != nullptr)
        m_ui->showMessage(IAppTableDialogsUi::messageWarning, text, caption, onMainDialog);
}

void CAppTableWindows::showInformationMessage(const CStringUtf8& text, const CStringUtf8& caption,
                                              bool onMainDialog)
{
    LUM_LOG_INFO(s_appTableWindowsLogger, caption + ": " + text);
    if (m_ui != nullptr)
        m_ui->showMessage(IAppTableDialogsUi::messageInformation, text, caption, onMainDialog);
}

// --- sit-out ----------------------------------------------------------------------------------

bool CAppTableWindows::hasTableWithSitOutNextBigBlind() const
{
    for (IAppPokerDialog* window : commonWindows())
        if (window->dialogKind() == IAppPokerDialog::kindPokerTable && window->isSeated() &&
            window->sitOutNextBigBlindChecked())
            return true;
    return false;
}

bool CAppTableWindows::hasTableInPlay() const
{
    for (IAppPokerDialog* window : commonWindows())
        if (window->isSeated() && !window->isSittingOut())
            return true;
    return false;
}

IAppPokerDialog* CAppTableWindows::findSittingOutTable(bool first) const
{
    // Counts the matches passed over: with first true the first sitting-out table is returned,
    // with false the second, so a single such table gives null for false.
    int found = 0;
    for (IAppPokerDialog* window : commonWindows())
    {
        if (!window->isSeated())
            continue;
        // A ticked box counts as well as the state itself, so a sit-out still to take effect is
        // found too.
        const bool sitsOut =
            window->isSittingOut() || window->sitOutChecked() ||
            (window->dialogKind() == IAppPokerDialog::kindPokerTable && window->sitOutNextBigBlindChecked());
        if (!sitsOut)
            continue;
        if (first || found == 1)
            return window;
        ++found;
    }
    return nullptr;
}

void CAppTableWindows::sitOutNextBigBlindAtAllTables()
{
    if (m_requests == nullptr || !m_requests->isLoggedIn())
        return;
    for (IAppPokerDialog* window : commonWindows())
    {
        if (window->dialogKind() != IAppPokerDialog::kindPokerTable || !window->isSeated())
            continue;
        window->setSitOutNextBigBlindChecked(true);
        // The box is read back after ticking, so the command follows what the window accepted and
        // not what was asked.
        m_requests->playerGameCommand(window->tableId(), window->entryIndex(),
                                      window->sitOutNextBigBlindChecked() ? kCommandSitOutNextBigBlind
                                                                          : kCommandClearSitOutNextBigBlind);
    }
}

void CAppTableWindows::sitOutAtAllTables()
{
    for (IAppPokerDialog* window : commonWindows())
    {
        if (!window->isSeated())
            continue;
        // Ticked before runSitOutAction(), so the action can find the box in its new state.
        window->setSitOutChecked(true);
        window->runSitOutAction();
    }
}

void CAppTableWindows::clearSitOutAtAllTables()
{
    // Only unticks the box; no command is sent and no sit-out action is run from here.
    for (IAppPokerDialog* window : commonWindows())
        if (window->isSeated())
            window->setSitOutChecked(false);
}

} // namespace Poker::cc
