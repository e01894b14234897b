/*
 * Shows the running state of the table's tournament as rows: players, stacks, level, blinds,
 * breaks, prizes, rebuys and add-ons. initItemHandlers copies the store records into members and
 * adds rows whose functions read those members later. Opening the panel builds the rows, then
 * requests the prize distribution and starts a repeating timer. The timer only has the list read
 * the functions again, which moves the countdowns, while the records change at the next rebuild.
 * Prize replies arrive through queueNotification and are kept across rebuilds.
 */
#include "forms/table/panels/ctabletournamentinfopanel.h"

#include "forms/table/panels/ctableinfopanel.h"
#include "forms/table/panels/tablesidepanelservices.h"
#include "forms/table/window/ctabledialogcommon.h"

#include "cdm/cnotification.h"
#include "cdm/messagehelpers.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "table/cgamedatahelperbase.h"
#include "lum/base/conversions.h"
#include "serializer/cmessage.h"
#include "utils/lobbydatasources.h"
#include "utils/lobbylistkeys.h"
#include "utils/pokerformatter.h"

#include <QPointer>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{
constexpr int kPrizeDistributionRequest = 195;
constexpr int kPrizeDistributionResponse = 196;

bool isPaying(const Poker::CTournamentPrizeDistribution& line)
{
    // One kind of prize is enough: a line with both amounts at 0 still counts when it carries a
    // ticket, a per-chips prize or a special prize.
    return line.m_mainPrizeAmount > 0 || line.m_secondPrizeAmount > 0 || line.m_satteliteTicket ||
           line.m_fiftyFiftyPrizePer100Chips != 0 || line.m_specialPrize;
}
} // namespace

CTableTournamentInfoPanel::CTableTournamentInfoPanel(CTableDialogCommon* tableDialog)
    : CTableRowsPanel(tableDialog, "/table_tournament_info_panel", false)
{
}

CStringUtf8 CTableTournamentInfoPanel::captionText() const
{
    return getText("dlg.table-tournament-info-panel.caption");
}

uint32_t CTableTournamentInfoPanel::tournamentId() const
{
    const gui::CGameDataHelperBase* helper = m_tableDialog->dataHelper();
    return helper != nullptr ? helper->tableInfo().m_tour : 0;
}

void CTableTournamentInfoPanel::InitDialog()
{
    // The base call already builds the rows, so the first build runs before the prize request is
    // sent.
    CTableRowsPanel::InitDialog();
    requestPrizeDistribution();
    setTimer(kRefreshTimer, kRefreshMs, true);
}

void CTableTournamentInfoPanel::requestPrizeDistribution()
{
    // The cast picks the same base pointer that queueNotification compares with the requester,
    // which is how the panel recognises replies to its own requests.
    tableSidePanelServices().requestTournamentPrizeDistribution(
        tournamentId(), static_cast<const cc::IQueuedNotificationSink*>(this));
}

void CTableTournamentInfoPanel::applyPrizeDistribution(const Poker::CMessage& reply)
{
    // The type is tested before the clear, so a different message leaves the stored lines as they
    // were. A proper reply without paying lines empties them.
    if (reply.typeId() != kPrizeDistributionResponse)
        return;
    m_prizeDistribution.clear();
    for (const Poker::CTournamentPrizeDistribution& line :
         cdm::recordsOf<Poker::CTournamentPrizeDistribution>(reply, "distributionTable"))
        if (isPaying(line))
            m_prizeDistribution.push_back(line);
    if (WIN(m_list.get())->isWindow())
        m_list->updateAllRows();
}

void CTableTournamentInfoPanel::queueNotification(const cdm::CNotification* notification)
{
    // Handling the notification may end in this panel's deletion; the guard then turns null and
    // the base class is not called on a dead object.
    QPointer<QObject> guard(qObject());
    if (notification->kind() == cdm::CNotification::ntTournamentUpdated &&
        notification->getObjectId() == tournamentId())
        requestPrizeDistribution();
    const Poker::CMessage* reply = notification->message();
    const Poker::CMessage* request = notification->secondMessage();
    if (notification->kind() == cdm::CNotification::ntResponse && reply != nullptr && request != nullptr &&
        request->typeId() == kPrizeDistributionRequest &&
        notification->requester() == static_cast<const cc::IQueuedNotificationSink*>(this))
        applyPrizeDistribution(*reply);
    if (!guard.isNull())
        CTableRowsPanel::queueNotification(notification);
}

void CTableTournamentInfoPanel::onTimerFired(scl::CTimer* timer)
{
    // Refreshing runs the fill functions again without rebuilding the rows, so only texts that
    // depend on the clock move.
    if (timer != nullptr && timer->id() == kRefreshTimer && WIN(m_list.get())->isWindow())
        m_list->updateAllRows();
    CTableRowsPanel::onTimerFired(timer);
}

bool CTableTournamentInfoPanel::onBreak() const
{
    return m_tournamentInfo.hasFlag(Poker::CTournamentInfo::flagBr);
}

int32_t CTableTournamentInfoPanel::elapsed() const
{
    // Whole seconds since the level record was received: with receivedAt 1000 and a clock at
    // 1042700000 microseconds, 1042 - 1000 gives 42.
    const int64_t now = tableSidePanelServices().clock().nowMicroseconds() / 1000000;
    return int32_t(now - m_levelState.receivedAt);
}

CStringUtf8 CTableTournamentInfoPanel::levelAfterText()
{
    // The level clock stands still during a break, because m_frozenElapsed keeps its last value.
    // With levelTime 600 and 42 seconds elapsed the row shows 558 seconds, and still does
    // throughout the break. A negative rest is shown as 0.
    if (!onBreak())
        m_frozenElapsed = elapsed();
    const int32_t left = m_levelState.levelTime - m_frozenElapsed;
    return utils::formatSeconds(left < 0 ? 0 : left, *this);
}

CStringUtf8 CTableTournamentInfoPanel::breakAfterText()
{
    if (onBreak())
        return getText("dlg.table-tournament-info-panel.list.hdr.break-after.is-on-break");
    m_frozenElapsed = elapsed();
    const int32_t left = m_levelState.breakTime - m_frozenElapsed;
    return utils::formatSeconds(left < 0 ? 0 : left, *this);
}

CStringUtf8 CTableTournamentInfoPanel::money(int64_t amount) const
{
    return utils::formatFunds(amount, m_tableInfo.m_moneyType, true, true, false);
}

void CTableTournamentInfoPanel::initItemHandlers()
{
    // Clearing comes before the checks, so a missing helper, store or record leaves an empty list
    // instead of rows over stale data.
    m_itemHandlers.clear();
    const gui::CGameDataHelperBase* helper = m_tableDialog->dataHelper();
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    if (helper == nullptr || sources == nullptr || sources->tablesStore() == nullptr ||
        sources->tournamentsStore() == nullptr)
        return;
    const uint32_t tableId = helper->tableInfo().m_tableId;
    const uint32_t tourId = tournamentId();
    m_tableInfo = sources->tablesStore()->getTableInfo(tableId);
    // A record with another id counts as not found.
    if (m_tableInfo.m_tableId != tableId)
        return;
    const cdm::CTournamentsStore& tournaments = *sources->tournamentsStore();
    m_tournamentInfo = tournaments.getTournamentInfo(tourId);
    if (m_tournamentInfo.m_id != tourId)
        return;
    const int64_t previousReceipt = m_levelState.receivedAt;
    m_levelState = tournaments.getSubRecord(tourId);
    // A new record restarts the count from its own receivedAt, so the frozen value must follow
    // even during a break. If a record received at 1100 replaces one from 1000, then at 1103 the
    // value becomes 3; the old base would give 103. On the first build previousReceipt is 0 and
    // the value is left alone.
    if (previousReceipt != 0 && m_levelState.receivedAt != previousReceipt)
        m_frozenElapsed = elapsed();
    ITableSidePanelServices& services = tableSidePanelServices();
    // The stack rows and the place read this copy, so they stay the same until the next rebuild.
    m_standings = services.tournamentStandings(tourId);

    const int32_t gameType = helper->gameParams().m_gameType;
    const bool unitCost = isUnitCostGame(gameType);
    const bool anteOnly = gameType == 'K' || helper->tableInfo().hasFlag(CTableInfoPermanent::flagAnteOnly);
    const CTableInfoPermanent& record = helper->tableInfo();
    const char* const hdr = "dlg.table-tournament-info-panel.list.hdr.";
    const auto caption = [hdr](const char* key) { return CStringUtf8(hdr) + key; };

    addRow("table-name", caption("table-name"), [this] { return m_tableInfo.m_name; });
    if ((record.m_gameType == '#' || !record.m_mixedGameTypeName.empty()) &&
        !m_tableInfo.m_mixedGameTypeName.empty())
        addRow("mixed-game", caption("mixed-game"), [this] { return m_tableInfo.m_mixedGameTypeName; });
    addRow("game-type", caption("game-type"),
           [this] { return utils::lobbylist::gameTypeText(m_tableInfo.m_gameType); });
    addRow("players", caption("players"),
           [this]
           {
               return lum::base::formatPlaceholders(getText("common-string.table-players-fmt"),
                                                    uint64_t(m_tournamentInfo.m_numPlayersLeft),
                                                    uint64_t(m_tournamentInfo.m_numPlayersRegistered));
           });
    addRow("avg-cash", caption("avg-cash"), [this] { return money(m_standings.averageStack); });
    addRow("min-cash", caption("min-cash"), [this] { return money(m_standings.minStack); });
    addRow("max-cash", caption("max-cash"), [this] { return money(m_standings.maxStack); });
    if (m_tournamentInfo.m_playerRegistered)
        // A player not in the players list has no place: the none-value text.
        addRow("place", caption("place"),
               [this]
               {
                   // UINT32_MAX itself also means no place, so 4294967294 is the highest place
                   // shown.
                   return m_standings.place < 0 || m_standings.place > int64_t(UINT32_MAX - 1)
                              ? utils::lobbylist::noneValue(*this)
                              : CStringUtf8::fromUInt64(uint64_t(m_standings.place));
               });
    // Whether the row exists is decided here, from the lines stored so far. An existing row picks
    // up later replies on refresh.
    if (!m_prizeDistribution.empty())
        addRow("places-paid", caption("places-paid"),
               [this] { return utils::noneValueText(m_prizeDistribution, *this); });
    addRow("prize-pool", caption("prize-pool"),
           [this] { return utils::spinAndGoPrizePoolText(m_tournamentInfo); });
    addRow("pot-type", caption("pot-type"),
           [this] { return utils::lobbylist::potTypeText(m_tableInfo.m_potType); });
    // Levels are stored from 0 and shown from 1. Widening before the addition avoids overflow.
    addRow("level", caption("level"),
           [this] { return CStringUtf8::fromInt64(int64_t(m_levelState.level) + 1); });
    addRow("blinds", caption(unitCost ? "unit-cost" : "blinds"),
           [this, unitCost, anteOnly]
           { return utils::levelStakesText(m_levelState, unitCost, anteOnly, *this); });
    addRow("level-after", caption("level-after"), [this] { return levelAfterText(); });
    addRow("next-blinds", caption(unitCost ? "next-unit-cost" : "next-blinds"),
           [this, unitCost, anteOnly]
           { return utils::nextLevelStakesText(m_levelState, unitCost, anteOnly, *this); });
    addRow("break-after", caption("break-after"), [this] { return breakAfterText(); });

    const bool rebuys = m_tournamentInfo.hasFlag(Poker::CTournamentInfo::flagRebuy);
    const bool addon = m_tournamentInfo.hasFlag(Poker::CTournamentInfo::flagAddon);
    if (!rebuys && !addon)
        return;
    // The entry record is personal: a row below needs both the tournament's flag and this entry's
    // own permission.
    m_entryStatus = tournaments.getEntryRecord(tourId, uint32_t(helper->playerEntryIdx()));
    if (rebuys && m_entryStatus.rebuyAllowedPersonal)
    {
        addRow("rebuy-time-left", caption("rebuy-time-left"),
               [this]
               {
                   // During a break the stored number of seconds is shown unchanged; otherwise the
                   // rest is worked out from the clock at each fill.
                   return utils::formatSeconds(
                       onBreak() ? m_entryStatus.secondsToRebuyPeriodEnd
                                 : m_entryStatus.rebuySecondsLeft(tableSidePanelServices().clock()),
                       *this);
               });
        addRow("num-rebuys", caption("num-rebuys"),
               [this]
               {
                   // A tournament limit of 0 means unlimited; with any other limit the row shows
                   // the number from the player's entry.
                   if (m_tournamentInfo.m_numRebuyAllowed == 0)
                       return getText("dlg.table-tournament-info-panel.list.hdr.num-rebuys.unlimited");
                   return CStringUtf8::fromInt64(int64_t(m_entryStatus.numberOfRebuyAllowed));
               });
    }
    if (addon && m_entryStatus.addonAllowedPersonal)
        addRow("addon-time-left", caption("addon-time-left"),
               [this]
               {
                   // Follows the same rule as the rebuy time: fixed on a break, counted by the
                   // clock otherwise.
                   return utils::formatSeconds(
                       onBreak() ? m_entryStatus.secondsToAddonPeriodEnd
                                 : m_entryStatus.addonSecondsLeft(tableSidePanelServices().clock()),
                       *this);
               });
}

} // namespace Poker::forms
