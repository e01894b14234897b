// The manager's seating: the server sends the player to tables, offers seats, answers play-now,
// seats tournament entries, and the login finds the tables where the player already sits.

#include "clientcore/appmanager/cappmanager.h"

#include "clientcore/appmanager/iappmanagerhelper.h"

#include "cdm/cnotification.h"
#include "config/clocalizedstringbundle.h"
#include "config/valueconverters.h"
#include "records/table/ctableinfo.h"
#include "records/table/ctableseat.h"
#include "serializer/cmessage.h"

#include "lum/logging/clogger.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iterator>

namespace Poker::cc
{

using cdm::CNotification;
using lum::base::CStringUtf8;

namespace
{

// Turns the server's seating notifications and replies into table windows, seat requests and
// subscriptions. Work that can't finish at once is parked: m_seatsToTake keeps a seat per table
// until a window can take it, m_foundTournaments keeps entries until their tournament is updated,
// and m_tournamentTables remembers where each entry sits so that a later move can replace its
// window. A play-now reply for an unknown table shows the path: it parks the seat and requests a
// tables list, the list update asks for the window, and a later notification takes the seat. The
// session model supplies records and sends requests, while the session UI finds and opens windows.
lum::base::logging::CLogger s_seatingLogger("CC.AppManager");

// Means no particular seat. A parked seat with this value is erased from m_seatsToTake without a
// takeSeat call.
constexpr int32_t kAnySeat = 255;
// Arrives in place of a seat index in onNTGoToTable. The window is then opened with activation and
// without a seat, and a seat parked for the table stays parked.
constexpr int32_t kOnlyBringForward = -666;
constexpr int kClientPlayNowResponse = 268;
const char* const kSeatingProductTitle = "Kav Poker";

CStringUtf8 seatingText(const char* id)
{
    return CLocalizedStringBundle::instance().getText(id);
}

// The result is stored beside the table id for each tournament entry, and it also stops
// onNTTableSeatReserved from asking the wait list question.
bool isMultiEntry(const Poker::CTableInfoPermanent& table)
{
    return table.hasFlag(Poker::CTableInfoPermanent::flagFastFold);
}

// Only these two states let onNTTournamentUpdated open the lobby and the tables it has parked.
bool isPlaying(const Poker::CTournamentInfoEx& tournament)
{
    return tournament.m_state == 'R' || tournament.m_state == 'S';
}

QString qt(const CStringUtf8& value)
{
    return QString::fromUtf8(value.c_str());
}

// The game type of a strategy item: its converter key, with or without the "gt." prefix.
int32_t gameTypeOf(const CStringUtf8& item)
{
    if (item.empty())
        return 0;
    const Poker::CValueTextItem found = Poker::gameTypeConverter().findByKey(item);
    // Zero counts as not found, so an item "x" is looked up as "x" first and then as "gt.x". If
    // both fail, the caller gets 0 and skips the item.
    if (found.value != 0)
        return found.value;
    return Poker::gameTypeConverter().findByKey("gt." + item).value;
}

} // namespace

// The predicate is optional: while it is unset the answer is false and lobbies may open.
bool CAppManager::dontOpenTournamentLobby() const
{
    return m_dontOpenTournamentLobby && m_dontOpenTournamentLobby();
}

void CAppManager::showTooManyTables(const Poker::CTableInfoPermanent& table)
{
    const CStringUtf8 limit = CStringUtf8::fromInt32(openTableLimit());
    CStringUtf8 message;
    IAppSessionModel* model = sessionModel();
    // The tournament wording needs three things: a table of a tournament, a translated text and a
    // known tournament record. If one is missing, the message stays empty and the general text
    // below is used.
    if (table.m_tour != 0 &&
        CLocalizedStringBundle::instance().hasKey("error-message.too-many-open-tables-tournament"))
    {
        const Poker::CTournamentInfoEx tournament = model->tournamentInfo(table.m_tour);
        // A record whose id differs from the requested one means that the model doesn't know the
        // tournament.
        if (tournament.m_id == table.m_tour)
        {
            const QString filled = qt(seatingText("error-message.too-many-open-tables-tournament"))
                                       .replace("%1", qt(tournament.m_name))
                                       .replace("%2", qt(limit));
            message = CStringUtf8(filled.toUtf8().constData());
        }
    }
    if (message.empty())
        message = replacePercentOne(seatingText("error-message.too-many-open-tables"), limit);
    showSessionBox(IAppSessionUi::boxError, kSeatingProductTitle, message);
}

// Opens or brings forward the table the server names, then takes the seat parked for it. The
// object id is the table, the unsigned parameter is the entry and the signed one is the seat or
// kOnlyBringForward.
void CAppManager::onNTGoToTable(const CNotification* n)
{
    IAppSessionModel* model = sessionModel();
    if (model == nullptr || m_sessionUi == nullptr)
        return;
    const uint32_t tableId = n->getObjectId();
    const uint32_t entry = n->getUIntParam();
    int32_t seat = n->getIntParam();
    Poker::CTableInfoPermanent table;
    // A table the model doesn't know yet can still be built from the notification itself. Only
    // when both ways fail is the request dropped.
    if (!model->tableInfo(tableId, table) && !model->tableFromNotification(n, tableId, table))
    {
        LUM_LOG_ERROR(s_seatingLogger,
                      "onNTGoToTable: the table " + CStringUtf8::fromUInt32(tableId) + " not found!");
        return;
    }
    // Recorded only for a logged-in player who belongs to the table, so a tournament table that is
    // merely watched doesn't become the entry's previous table in onNTTournamentSitDown.
    if (table.m_tour != 0 && model->isAuthorized() && model->isInPlayerTables(tableId))
        m_tournamentTables[table.m_tour][entry] = {tableId, isMultiEntry(table)};
    const bool onlyForward = seat == kOnlyBringForward;
    // The special value must be replaced before the range check, which would otherwise log it as a
    // wrong seat. At a table of 9 seats, 0 to 8 pass, while 9 or -1 is logged and becomes
    // kAnySeat.
    if (onlyForward)
        seat = kAnySeat;
    else if (seat != kAnySeat && (seat < 0 || static_cast<uint64_t>(seat) >= table.m_seats))
    {
        LUM_LOG_ERROR(s_seatingLogger, "seatIdx is wrong: " + CStringUtf8::fromInt32(seat));
        seat = kAnySeat;
    }
    IAppSessionTableWindow* window = nullptr;
    // The limit holds back new windows only. A table that already has a window for this entry goes
    // on to openTableDialog even when the limit is reached.
    if (m_sessionUi->countCashTableDialogs() < openTableLimit() ||
        m_sessionUi->findTableWindow(tableId, entry, false) != nullptr)
    {
        CTableWindowOpening opening;
        opening.playerEntryIdx = entry;
        opening.activate = onlyForward;
        opening.seatIdx = seat;
        window = m_sessionUi->openTableDialog(table, opening);
    }
    else
        showTooManyTables(table);
    if (onlyForward)
        return;
    const auto pending = m_seatsToTake.find(tableId);
    if (pending == m_seatsToTake.end())
        return;
    const int32_t pendingSeat = pending->second;
    // Erased before the window is tested, so a parked seat is used up by this notification even
    // when the limit kept the window from opening.
    m_seatsToTake.erase(pending);
    if (window != nullptr && pendingSeat != kAnySeat)
        window->takeSeat(pendingSeat, true);
}

// Passes a reserved seat to the open window, or asks the player whether to take it when no window
// is open.
void CAppManager::onNTTableSeatReserved(const CNotification* n)
{
    const uint32_t tableId = n->getObjectId();
    const int32_t seat = n->getIntParam();
    const uint32_t entry = n->getParamAsUInt("playerEntryIdx");
    // The server has now named the seat itself, so an older parked choice must not be applied
    // later. This happens even when the model or the UI is absent.
    m_seatsToTake.erase(tableId);
    IAppSessionModel* model = sessionModel();
    if (m_sessionUi == nullptr || model == nullptr)
        return;
    if (IAppSessionTableWindow* window = m_sessionUi->findTableWindow(tableId, entry, true))
    {
        window->takeSeat(seat, true);
        return;
    }
    Poker::CTableInfoPermanent table;
    // A multi-entry table without a window for this entry gets no question. An unknown table still
    // does, because the flag can't be read for it.
    if (model->tableInfo(tableId, table) && isMultiEntry(table))
        return;
    // The question could go unnoticed behind other windows, so attention is requested before it is
    // shown.
    if (!m_sessionUi->isMainWindowActive())
        m_sessionUi->requestUserAttention();
    m_sessionUi->showWaitListConfirmation(tableId, seat, n->getParamAsInt("timeout"));
}

// Handles the player's answer to the wait list question. A tag other than "OK" gives up the place
// in the list, and both the window search and the subscription use entry 0.
void CAppManager::onNTWaitListAnswer(const CNotification* n)
{
    IAppSessionModel* model = sessionModel();
    if (model == nullptr)
        return;
    const uint32_t tableId = n->getObjectId();
    if (n->getTag() != "OK")
    {
        model->requestLeaveWaitList(tableId, requester());
        return;
    }
    // An open window takes the seat directly. Without a window, or without a UI, the table is
    // subscribed to instead, using the password the model keeps for it.
    if (m_sessionUi != nullptr)
        if (IAppSessionTableWindow* window = m_sessionUi->findTableWindow(tableId, 0, true))
        {
            window->takeSeat(n->getIntParam(), false);
            return;
        }
    model->requestSubscribeTable(tableId, 0, model->tablePassword(tableId), requester());
}

// Retries the parked seats after new table records arrive. Tables that are still unknown stay
// parked for the next update.
void CAppManager::onNTTablesListUpdated(const CNotification*)
{
    IAppSessionModel* model = sessionModel();
    if (model == nullptr || m_sessionUi == nullptr)
        return;
    // The loop walks a copy, because it erases from m_seatsToTake and the calls to windows may
    // lead to other handlers that change the map.
    const std::map<uint32_t, int32_t> seats = m_seatsToTake;
    for (const auto& [tableId, seat] : seats)
    {
        // Looks at the live map, not the copy: once it is empty, the seats left in the copy are
        // out of date.
        if (m_seatsToTake.empty())
            break;
        Poker::CTableInfoPermanent table;
        if (!model->tableInfo(tableId, table))
            continue;
        // With a window open, the parked seat is erased and then taken. Without one, only the
        // window is requested and the seat stays parked, so that onNTGoToTable or a later update
        // can use it.
        if (IAppSessionTableWindow* window = m_sessionUi->findTableWindow(tableId, 0, true))
        {
            m_seatsToTake.erase(tableId);
            if (seat != kAnySeat)
                window->takeSeat(seat, false);
        }
        else
            m_sessionUi->requestTableDlgShow(tableId, 0, true, true);
    }
}

// Handles the reply to a play-now request. The reply lists the seats found, and the request that
// came with it tells whether the server was to seat the player and which game types were wanted.
void CAppManager::onPlayNowResponse(const CNotification* n)
{
    const Poker::CMessage* reply = n->message();
    const Poker::CMessage* request = n->secondMessage();
    IAppSessionModel* model = sessionModel();
    if (reply == nullptr || reply->typeId() != kClientPlayNowResponse || model == nullptr)
        return;
    if (!reply->get<bool>("success"))
    {
        const CStringUtf8 replyText = reply->get<CStringUtf8>("text");
        // The refusal is reported to analytics only when an analytics name is set, but the player
        // sees the server's text in either case.
        if (m_sessionUi != nullptr && !m_sessionUi->analyticsName().empty())
            m_sessionUi->sendAnalyticsException(replyText);
        showSessionBox(IAppSessionUi::boxWarning, seatingText("common-string.server"), replyText);
        return;
    }
    // An exception thrown while the seats are handled ends the loop and is shown in a box. Seats
    // handled before it keep their windows, parked entries and requests.
    try
    {
        const bool withSitdown = request->get<bool>("withSitdown");
        const auto& tableSeats = reply->elements<Poker::CTableSeat>("tableSeats");
        for (size_t i = 0; i < tableSeats.count(); ++i)
        {
            const Poker::CTableSeat& tableSeat = tableSeats.at(i);
            const uint32_t tableId = tableSeat.m_tableId;
            // With withSitdown the seat index in the reply is ignored. For m_seatIdx 3, a request
            // without withSitdown gives 3 and one with it gives kAnySeat.
            const int32_t seat = withSitdown ? kAnySeat : static_cast<int32_t>(tableSeat.m_seatIdx);
            Poker::CTableInfoPermanent table;
            if (model->tableInfo(tableId, table))
            {
                IAppSessionTableWindow* window =
                    m_sessionUi != nullptr ? m_sessionUi->findTableWindow(tableId, 0, true) : nullptr;
                if (window != nullptr)
                    window->takeSeat(seat, false);
                else
                {
                    // Parked before the window is requested, so that a handler running as a result
                    // of the request already finds the seat.
                    m_seatsToTake[tableId] = seat;
                    if (m_sessionUi != nullptr)
                        m_sessionUi->requestTableDlgShow(tableId, 0, true, true);
                }
                continue;
            }
            // The table is unknown, so the seat waits here while a tables list is requested.
            // onNTTablesListUpdated picks it up once the record is there.
            m_seatsToTake[tableId] = seat;
            // The list is requested for the narrowest type known: the request's own game type,
            // else each type named in the strategy, else 0.
            const int gameType = request->get<int>("gameType");
            if (gameType != 0)
            {
                model->requestTablesList(gameType, requester());
                continue;
            }
            bool requested = false;
            for (const QString& piece : qt(request->get<CStringUtf8>("strategy")).split(';'))
            {
                const QString trimmed = piece.trimmed();
                if (!trimmed.startsWith("GameTypes="))
                    continue;
                // The prefix "GameTypes=" has 10 characters, so "GameTypes=a, b" leaves "a, b",
                // which gives the items "a" and "b" after trimming. Each recognised item sends its
                // own request, and later pieces of the strategy are not read.
                for (const QString& item : trimmed.mid(10).split(','))
                {
                    const int32_t type = gameTypeOf(CStringUtf8(item.trimmed().toUtf8().constData()));
                    if (type != 0)
                    {
                        model->requestTablesList(type, requester());
                        requested = true;
                    }
                }
                break;
            }
            // Reached with nothing requested when the strategy has no "GameTypes=" piece or none
            // of its items is recognised.
            if (!requested)
                model->requestTablesList(0, requester());
        }
    }
    catch (const std::exception& e)
    {
        showSessionBox(IAppSessionUi::boxError, seatingText("common-string.server"),
                       replacePercentOne(seatingText("error-message.play-now.unknown-error"), e.what()));
    }
}

// Opens the tables where the player already sits. Cash tables are requested at once, while
// tournament tables are parked until onNTTournamentUpdated.
void CAppManager::onNTPlayerFoundTablesUpdated(const CNotification* n)
{
    IAppSessionModel* model = sessionModel();
    // The object id is a request id. Zero means that no search is under way, and an answer to
    // another request is ignored.
    if (model == nullptr || m_playerTablesRequestId == 0 || n->getObjectId() != m_playerTablesRequestId)
        return;
    // Counted once and then raised for each accepted request, so the limit holds even if those
    // windows are not counted by the UI yet. With 2 open and a limit of 4, two more are requested
    // and the next table is skipped.
    int open = m_sessionUi != nullptr ? m_sessionUi->countCashTableDialogs() : 0;
    for (const auto& [tableId, entries] : model->playerFoundTables(m_playerTablesRequestId))
    {
        Poker::CTableInfoPermanent table;
        if (!model->tableInfo(tableId, table))
        {
            LUM_LOG_WARN(s_seatingLogger,
                         "A table of the player is not known: " + CStringUtf8::fromUInt32(tableId));
            continue;
        }
        if (table.m_tour != 0)
        {
            // The tournament is requested only while it has no parked entries, so several tables
            // of one tournament don't repeat the request.
            if (m_foundTournaments.count(table.m_tour) == 0)
                requestLobbyTournamentInfo(table.m_tour, requester());
            for (uint32_t entry : entries)
                m_foundTournaments[table.m_tour][entry] = {tableId, isMultiEntry(table)};
            continue;
        }
        // A window of any entry is enough here: the table is not opened a second time.
        if (m_sessionUi == nullptr || m_sessionUi->findAnyTableWindow(tableId, false) != nullptr)
            continue;
        if (table.m_requirePlayerTag)
        {
            const QString tag = qt(table.m_tag).trimmed();
            // A table tag is compared without outer spaces or letter case, so " Blue " matches
            // "blue". A table that requires a tag but has an empty one is not filtered out.
            if (!tag.isEmpty() && tag.compare(qt(model->accountTag()).trimmed(), Qt::CaseInsensitive) != 0)
                continue;
        }
        // A select already pending for the table means that its opening is under way, so another
        // request would only double it.
        if (open >= openTableLimit() || model->hasPendingSelectTable(tableId))
            continue;
        if (m_sessionUi->requestTableDlgShow(tableId, 0, true, false))
            ++open;
    }
}

// Finishes what onNTPlayerFoundTablesUpdated parked, now that the tournament's record has arrived.
// Updates of tournaments without parked entries are ignored.
void CAppManager::onNTTournamentUpdated(const CNotification* n)
{
    const uint32_t tournamentId = n->getObjectId();
    const auto found = m_foundTournaments.find(tournamentId);
    IAppSessionModel* model = sessionModel();
    if (found == m_foundTournaments.end() || model == nullptr)
        return;
    // Copied because the erase below destroys the map that found points to. Erasing first also
    // makes this happen once: a tournament that isn't being played loses its parked entries.
    const std::map<uint32_t, CEntryTable> entries = found->second;
    m_foundTournaments.erase(found);
    const Poker::CTournamentInfoEx tournament = model->tournamentInfo(tournamentId);
    if (!isPlaying(tournament) || m_sessionUi == nullptr)
        return;
    if (!dontOpenTournamentLobby() && tournament.m_prizeDistribution != 'P')
        m_sessionUi->createTournamentLobby(tournamentId, tournament.m_playerRegistered);
    // Each entry has its own window, so the entry index goes along with the table id.
    for (const auto& [entry, record] : entries)
        m_sessionUi->requestTableDlgShow(record.tableId, entry, false, true);
}

// Answers the server's invitation to a starting tournament, either through the lobby or with a
// direct confirmation.
void CAppManager::onNTTournamentInvite(const CNotification* n)
{
    IAppSessionModel* model = sessionModel();
    if (model == nullptr)
        return;
    const uint32_t tournamentId = n->getObjectId();
    const uint32_t entry = n->getUIntParam();
    const Poker::CTournamentInfoEx tournament = model->tournamentInfo(tournamentId);
    // An unknown tournament shows itself by a different id. Zero is refused separately, since the
    // comparison alone would accept a record whose id is zero.
    if (tournament.m_id != tournamentId || tournamentId == 0)
        return;
    // These cases don't go through a lobby, so the confirmation is sent from here with the entry's
    // own index. Past this point the entry is 0.
    if (dontOpenTournamentLobby() || entry != 0 || tournament.m_prizeDistribution == 'P' ||
        m_sessionUi == nullptr)
    {
        model->requestTournamentConfirm(tournamentId, entry, requester());
        return;
    }
    const bool created = m_sessionUi->createTournamentLobby(tournamentId, tournament.m_playerRegistered);
    // The lobby sends the confirmation itself once it exists; otherwise the manager does.
    if (!created)
        model->requestTournamentConfirm(tournamentId, 0, requester());
}

// Keeps the possible prize pools per tournament until onNTTournamentSitDown hands them to the
// table window.
void CAppManager::onSpinTournamentExtendedInfo(const Poker::CMessage& message)
{
    std::vector<int64_t>& pools = m_possiblePrizePools[message.get<unsigned int>("tournamentId")];
    // A repeated message replaces the earlier amounts instead of adding to them.
    pools.clear();
    const auto& amounts = message.elements<long long>("allPossiblePrizePools");
    for (size_t i = 0; i < amounts.count(); ++i)
        pools.push_back(amounts.at(i));
}

// Moves a tournament entry to its table. It finds the entry's earlier table, saves what the old
// window knows, restores the seat, and then either opens a new window and closes the old one, or
// switches the old window to the new entry when a re-entry lands at the same table.
void CAppManager::onNTTournamentSitDown(const CNotification* n)
{
    IAppSessionModel* model = sessionModel();
    if (model == nullptr || m_sessionUi == nullptr)
        return;
    const uint32_t tableId = n->getObjectId();
    const uint32_t entry = n->getUIntParam();
    Poker::CTableInfoPermanent table;
    if (!model->tableInfo(tableId, table) && !model->tableFromNotification(n, tableId, table))
    {
        LUM_LOG_ERROR(s_seatingLogger,
                      "onNTTournamentSitDown: the table " + CStringUtf8::fromUInt32(tableId) + " not found!");
        return;
    }
    const uint32_t tournamentId = table.m_tour;
    const Poker::CTournamentInfoEx tournament = model->tournamentInfo(tournamentId);
    // Creates an empty map for a tournament seen for the first time. The reference stays valid
    // while other tournaments are added, because std::map doesn't move its elements.
    std::map<uint32_t, CEntryTable>& entries = m_tournamentTables[tournamentId];

    // The table the entry sat at before, or the previous entry's at a re-entry.
    bool hasPrevious = false;
    // True only when the previous entry sat at this very table; its window can then be kept.
    bool reentrySameTable = false;
    CEntryTable previous;
    uint32_t previousEntry = entry;
    // The entry's own record comes first. Otherwise a re-entry looks one entry back: entry 2 at
    // table 51 takes over the record of entry 1 if that is also at table 51. Entry 0 is excluded
    // because entry - 1 would wrap around to the largest unsigned value.
    if (const auto it = entries.find(entry); it != entries.end())
    {
        hasPrevious = true;
        previous = it->second;
        LUM_LOG_DEBUG(s_seatingLogger, "onNTTournamentSitDown: previous table exist " +
                                           CStringUtf8::fromUInt32(previous.tableId));
    }
    else if (tournament.hasFlag(Poker::CTournamentInfo::flagReEntry) && tournament.m_reEntryTimeLimit != 0 &&
             entry != 0)
    {
        const auto before = entries.find(entry - 1);
        if (before != entries.end() && before->second.tableId == tableId)
        {
            hasPrevious = true;
            reentrySameTable = true;
            previous = before->second;
            previousEntry = entry - 1;
            LUM_LOG_DEBUG(s_seatingLogger, "onNTTournamentSitDown: previous table exist " +
                                               CStringUtf8::fromUInt32(previous.tableId) +
                                               " [reentry same table]");
        }
    }
    IAppSessionTableWindow* previousWindow = nullptr;
    IAppSessionTableWindow::CRect rect;
    CStringUtf8 autoActions;
    if (hasPrevious)
    {
        // The old window is still registered under the previous entry, which at a re-entry is not
        // the new one.
        previousWindow = m_sessionUi->findTableWindow(previous.tableId, previousEntry, false);
        if (previousWindow != nullptr)
        {
            // Read now, while the old window still exists, so that its replacement can open in the
            // same place with the same automatic actions.
            rect = previousWindow->windowRect();
            autoActions = previousWindow->autoActionOptions();
            entries.erase(previousEntry);
            LUM_LOG_DEBUG(s_seatingLogger, "onNTTournamentSitDown: previous table dialog exist " +
                                               CStringUtf8::fromUInt32(previous.tableId));
        }
        else if (reentrySameTable)
        {
            // The window is gone but the previous entry's record remains. It is dropped here, and
            // the new entry opens a window of its own below.
            entries.erase(previousEntry);
            LUM_LOG_DEBUG(s_seatingLogger,
                          "onNTTournamentSitDown: previous table dialog not exist, reentry same table "
                          "from the lobby of the tournament " +
                              CStringUtf8::fromUInt32(tournamentId));
        }
    }

    // A seat left while disconnected is taken again; an away seat comes back.
    bool skipLeaveCommand = false;
    const CSessionSeat seat = model->ownSeat(tableId, entry);
    if (seat.found && seat.temporarilyDisconnected)
    {
        // This check comes before the one for an away seat, so a seat that is both gets only the
        // sit-down request.
        model->requestSitDown(tableId, seat.seatIdx, model->tablePassword(tableId), requester());
        if (previousWindow == nullptr)
            LUM_LOG_DEBUG(s_seatingLogger, "onNTTournamentSitDown: first sitdown ");
        else
        {
            // The seat has just been requested again, and a leave command from the closing window
            // would work against that. Remembered here and handed to the old window before it
            // closes.
            skipLeaveCommand = true;
            LUM_LOG_DEBUG(s_seatingLogger,
                          "onNTTournamentSitDown: reconnect after tmpDisconnected, prevent leave table "
                          "command " +
                              CStringUtf8::fromUInt32(tableId));
        }
    }
    else if (seat.found && seat.away)
    {
        model->requestReturnFromAway(tableId, entry, requester());
        LUM_LOG_DEBUG(s_seatingLogger, "onNTTournamentSitDown: return from away ");
    }

    // Skipped only when the old window can simply be switched to the new entry. A re-entry without
    // a window comes through here like a first seating.
    if (!(previousWindow != nullptr && reentrySameTable))
    {
        if (IAppSessionTableWindow* open = m_sessionUi->findTableWindow(tableId, entry, true))
        {
            (void)open;
        }
        else
        {
            // Written before the limit is checked, so the entry's table is remembered even if its
            // window can't be opened.
            entries[entry] = {tableId, isMultiEntry(table)};
            // The old window is still counted although it closes below, so it is allowed for. With
            // a limit of 4 and 4 windows open, 4 < 5 lets the replacement open, and closing the
            // old one brings the count back to 4.
            const int limit = openTableLimit() + (previousWindow != nullptr ? 1 : 0);
            if (m_sessionUi->countCashTableDialogs() < limit)
            {
                CTableWindowOpening opening;
                opening.playerEntryIdx = entry;
                opening.activate = true;
                opening.seatIdx = kAnySeat;
                if (previousWindow != nullptr)
                {
                    opening.hasRect = true;
                    opening.rect = rect;
                    opening.autoActionOptions = autoActions;
                    LUM_LOG_DEBUG(s_seatingLogger, "onNTTournamentSitDown: showTableDlg [1]");
                    // A subscription without a window would have nothing to show the play in, so
                    // it is sent only after the opening succeeds.
                    if (m_sessionUi->openTableDialog(table, opening) != nullptr)
                        subscribeSeatedTable(*model, tableId, entry);
                }
                else
                {
                    // Applies only to distribution 'P' while no lobby of the tournament is open,
                    // and only on this path, where no earlier window is being replaced.
                    const bool spinStart = tournament.m_prizeDistribution == 'P' &&
                                           !m_sessionUi->hasTournamentLobby(tournamentId);
                    opening.spinStart = spinStart;
                    LUM_LOG_DEBUG(s_seatingLogger, "onNTTournamentSitDown: showTableDlg [2]");
                    IAppSessionTableWindow* window = m_sessionUi->openTableDialog(table, opening);
                    if (window != nullptr)
                        subscribeSeatedTable(*model, tableId, entry);
                    // The prizes need an existing window. If no extended info has arrived, the
                    // lookup creates an empty list and passes that.
                    if (window != nullptr && spinStart)
                        window->setSpinPrizes(tournament.m_spinTotalPrizeAmount,
                                              m_possiblePrizePools[tournamentId]);
                }
            }
            else
                showTooManyTables(table);
        }
    }

    if (previousWindow == nullptr)
        return;
    if (!reentrySameTable)
    {
        // Must be set before closeDialog, because the window's closing is what the flag controls.
        // The old window closes only after the new one has had its chance to open.
        previousWindow->setSkipLeaveCommand(skipLeaveCommand);
        LUM_LOG_DEBUG(s_seatingLogger,
                      CStringUtf8(skipLeaveCommand
                                      ? "onNTTournamentSitDown: previous table close [prevent leave table "
                                        "command] "
                                      : "onNTTournamentSitDown: previous table close [need leave table "
                                        "command] ") +
                          CStringUtf8::fromUInt32(previous.tableId));
        previousWindow->closeDialog(-1);
        return;
    }
    // The kept window first changes its own entry, then the record and the UI's key follow. All
    // three must agree, or a later search by table and entry would miss this window.
    previousWindow->switchEntry(entry);
    entries[entry] = {tableId, isMultiEntry(table)};
    m_sessionUi->rekeyTableWindow(previousWindow, entry);
    LUM_LOG_DEBUG(s_seatingLogger,
                  "onNTTournamentSitDown: previous table reentry " + CStringUtf8::fromUInt32(tableId));
}

void CAppManager::subscribeSeatedTable(IAppSessionModel& model, uint32_t tableId, uint32_t entry)
{
    // The server seated the entry but sends the table's play only to its subscribers: a window
    // opened here selects its table, as one opened from the lobby does.
    if (model.hasPendingSelectTable(tableId))
        return;
    // Reached only when no select of the table is pending, so an opening already in progress isn't
    // subscribed twice.
    model.requestSubscribeTable(tableId, entry, model.tablePassword(tableId), requester());
}

// Shows a tournament result that arrives by message. The entry's table window is preferred;
// without it, a result with a prize gets the tournament's own box and one without gets a plain
// information box.
void CAppManager::onTournamentResultAfterLateRegistration(const Poker::CMessage& message)
{
    if (m_sessionUi == nullptr)
        return;
    const uint32_t tournamentId = message.get<unsigned int>("tournamentId");
    const uint32_t entry = message.get<unsigned int>("playerEntryIdx");
    const bool withPrize = message.get<bool>("withPrize");
    const CStringUtf8 result = message.get<CStringUtf8>("text");
    IAppSessionTableWindow* entryWindow = nullptr;
    // The tournament may have several windows open, one per entry, so the entry index picks the
    // right one.
    for (IAppSessionTableWindow* window : m_sessionUi->tournamentTableWindows(tournamentId))
        if (window->playerEntryIdx() == entry)
            entryWindow = window;
    if (entryWindow != nullptr)
        entryWindow->showTournamentResult(result, withPrize);
    else if (withPrize)
        m_sessionUi->showTournamentMessageBox(tournamentId, seatingText("dlg.tourskinmsgbox.caption"),
                                              result);
    else
        showSessionBox(IAppSessionUi::boxInformation, seatingText("common-string.gameserver"), result);
}

// Sends the preferences of an open table window to the server again. Without a window there is
// nothing to read them from, so nothing is sent.
void CAppManager::onNTResendTablePreferences(const CNotification* n)
{
    IAppSessionModel* model = sessionModel();
    if (model == nullptr || m_sessionUi == nullptr)
        return;
    const uint32_t tableId = n->getObjectId();
    const uint32_t entry = n->getUIntParam();
    IAppSessionTableWindow* window = m_sessionUi->findTableWindow(tableId, entry, false);
    if (window == nullptr)
        return;
    const bool muck = window->muckLosingHand();
    // Each preference is sent as one of two commands, and the muck setting decides two of them.
    // With muck on and run-it-twice off, the commands are 12, 3 and 18.
    model->requestPlayerGameCommand(tableId, entry, muck ? 12 : 13, requester());
    model->requestPlayerGameCommand(tableId, entry, muck ? 3 : 4, requester());
    model->requestPlayerGameCommand(tableId, entry, window->runItTwice() ? 17 : 18, requester());
}

// Keeps at most one pending question per tournament: a repeated call replaces the stored record,
// so the question uses the latest data.
void CAppManager::addPendingTournamentConfirmation(const Poker::CTournamentInfoEx& tournament)
{
    for (Poker::CTournamentInfoEx& pending : m_pendingConfirmations)
        if (pending.m_id == tournament.m_id)
        {
            pending = tournament;
            return;
        }
    m_pendingConfirmations.push_back(tournament);
}

// Asks the player whether to play a tournament that was queued by
// addPendingTournamentConfirmation, and confirms the entries if the answer is yes.
void CAppManager::askPendingTournamentConfirmation(uint32_t tournamentId)
{
    const auto it =
        std::find_if(m_pendingConfirmations.begin(), m_pendingConfirmations.end(),
                     [tournamentId](const Poker::CTournamentInfoEx& t) { return t.m_id == tournamentId; });
    IAppSessionModel* model = sessionModel();
    if (it == m_pendingConfirmations.end() || model == nullptr)
        return;
    // Copied because erase invalidates the iterator, and the answer handler needs the record
    // later. The question is removed even if the player turns out to hold no entries.
    const Poker::CTournamentInfoEx tournament = *it;
    m_pendingConfirmations.erase(it);
    const uint32_t count = model->countPlayerEntries(tournamentId, model->playerId());
    if (count == 0)
        return;
    const bool ticket = tournament.m_grantTicketTId != 0;
    const QString id = QString::number(tournamentId);
    const QString buyIn = QString::number(tournament.m_buyIn);
    QString question;
    // The texts number their placeholders differently. %2 is the tournament id with a ticket and
    // the buy-in without one; the entry count is %3 with a ticket and %4 without, where %3 is the
    // id.
    if (count < 2)
        question = ticket ? qt(seatingText("confirmation-message.tournament.play-registered-with-ticket"))
                                .replace("%1", qt(tournament.m_name))
                                .replace("%2", id)
                          : qt(seatingText("confirmation-message.tournament.play-registered"))
                                .replace("%1", qt(tournament.m_name))
                                .replace("%2", buyIn);
    else
        question =
            ticket
                ? qt(seatingText("confirmation-message.tournament.play-registered-multy-entry-with-ticket"))
                      .replace("%1", qt(tournament.m_name))
                      .replace("%2", id)
                      .replace("%3", QString::number(count))
                : qt(seatingText("confirmation-message.tournament.play-registered-multy-entry"))
                      .replace("%1", qt(tournament.m_name))
                      .replace("%2", buyIn)
                      .replace("%3", id)
                      .replace("%4", QString::number(count));
    showSessionBox(IAppSessionUi::boxQuestion, seatingText("dlg.messagebox-caption.tournament-start"),
                   CStringUtf8(question.toUtf8().constData()),
                   [this, tournament, count](int answer)
                   {
                       // The model is fetched again because the session may have changed by the
                       // time the player answers. Only answer 5 goes on.
                       IAppSessionModel* current = sessionModel();
                       if (answer != 5 || current == nullptr)
                           return;
                       if (m_sessionUi != nullptr)
                           m_sessionUi->createTournamentLobby(tournament.m_id, tournament.m_playerRegistered);
                       // Entries are numbered from 0, so a count of 3 confirms 0, 1 and 2. The
                       // count is the one taken when the question was asked.
                       for (uint32_t entry = 0; entry < count; ++entry)
                           current->requestTournamentConfirm(tournament.m_id, entry, requester());
                   });
}

// The ids have gaps, so they are listed instead of tested as a range: 40105 is accepted but 40106
// is not. Zero is accepted too.
bool CAppManager::isMenuCommandId(int id)
{
    static const int kIds[] = {0,     40000, 40001, 40002, 40003, 40004, 40005, 40006, 40101, 40102,
                               40103, 40104, 40105, 40108, 40110, 40111, 40113, 40117, 40118, 40119,
                               40121, 40125, 40145, 40146, 40147, 40148, 40149, 40150, 40151, 40152,
                               40155, 40156, 40157, 40164, 40165, 40166, 40167, 40168, 40170, 40171,
                               40172, 40173, 40174, 40176, 40178, 40179, 40196, 40197, 40199, 40202};
    return std::find(std::begin(kIds), std::end(kIds), id) != std::end(kIds);
}

// Each edge may differ by up to the tolerance, inclusive. With a tolerance of 2, 100 matches 102
// but not 103; a negative tolerance matches nothing.
bool CAppManager::sameRect(const CRectCoords& a, const CRectCoords& b, int32_t tolerance)
{
    // Widened before subtracting, because the difference of two distant 32-bit coordinates could
    // overflow.
    auto close = [tolerance](int32_t x, int32_t y)
    { return std::llabs(static_cast<long long>(x) - static_cast<long long>(y)) <= tolerance; };
    return close(a.left, b.left) && close(a.top, b.top) && close(a.right, b.right) &&
           close(a.bottom, b.bottom);
}

} // namespace Poker::cc
