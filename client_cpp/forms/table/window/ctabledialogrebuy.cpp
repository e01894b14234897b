// The table window's second chances and the end of its tournament: the wait list, rebuys,
// add-ons and re-entry, the tournament-end box, the club pause text, further entries and the
// seat top-up.
#include "forms/table/play/tablecontrols.h"
#include "forms/table/window/ctabledialogcommon.h"

#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappmanager.h"
#include "gamestate/cclientgamestatebase.h"
#include "lum/base/conversions.h"
#include "records/table/ctableinfo.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/istatic.h"
#include "table/cgamedatahelperbase.h"
#include "table/ctablegraphicsdatabase.h"
#include "utils/lobbydatasources.h"
#include "utils/pokerformatter.h"

#include <QString>

namespace Poker::forms
{

using tablecontrols::isLive;
using tablecontrols::isShown;

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;

namespace
{

constexpr int kJoinWaitListRequest = 12;
constexpr uint32_t kRebuysFlag = 0x1000;
constexpr uint32_t kDoubleRebuysFlag = 0x2000;
constexpr uint32_t kAddonFlag = 0x4000;
constexpr uint32_t kReentryFlag = 0x200000;
constexpr uint32_t kMustBuyInAgain = 0x80;
constexpr uint32_t kSeatFlagD = 0x02;
constexpr int kLeaveTournamentAction = 7;

const utils::ILobbyDataSources* rebuySources()
{
    return utils::lobbyDataSources();
}

void show(scl::IWindow* window, bool visible)
{
    if (window != nullptr && window->isWindow())
        window->showWindow(visible);
}

} // namespace

// --- the wait list -----------------------------------------------------------------------------

void CTableDialogCommon::updateWaitListControls()
{
    scl::IWindow* join = scl::WIN(m_btnJoinWaitList.get());
    scl::IWindow* leave = scl::WIN(m_btnLeaveWaitList.get());
    scl::IWindow* label = scl::WIN(m_lblWaitListState.get());
    scl::IWindow* hint = scl::WIN(m_hintSitDown.get());
    if (isTournament() || isPlayerSeated())
    {
        for (scl::IWindow* w : {join, leave, label, hint})
            show(w, false);
        updateWaitListLabel();
        return;
    }
    ITableWindowServices* s = services();
    const uint32_t table = m_tableInfo.m_tableId;
    const bool joining =
        s != nullptr && s->hasPendingRequest(kJoinWaitListRequest, "tableId", table, "join", 1, true);
    const bool leaving =
        s != nullptr && s->hasPendingRequest(kJoinWaitListRequest, "tableId", table, "join", 0, true);
    const utils::ILobbyDataSources* data = rebuySources();
    const bool listed = data != nullptr && data->tablesStore() != nullptr &&
                        data->tablesStore()->isPlayerInWaitList(table, data->playerId());
    uint64_t occupied = 0;
    for (const CClientSeat& seat : drawingState().m_seats)
        occupied += seat.m_playerId != 0 ? 1 : 0;
    const bool full = occupied >= m_tableInfo.m_seats;
    if (joining || (!leaving && listed))
    {
        show(join, false);
        show(leave, true);
        show(label, true);
        show(hint, false);
    }
    else if (leaving || full)
    {
        show(join, true);
        show(leave, false);
        show(label, true);
        show(hint, false);
    }
    else
    {
        show(join, false);
        show(leave, false);
        show(label, false);
        const bool randomSeating = m_graphicsData && m_graphicsData->m_hasTakeRandomSeatButton;
        show(hint, !randomSeating);
    }
    updateWaitListLabel();
}

void CTableDialogCommon::updateWaitListLabel()
{
    scl::IWindow* label = scl::WIN(m_lblWaitListState.get());
    if (!isShown(label))
        return;
    const utils::ILobbyDataSources* data = rebuySources();
    std::vector<Poker::CTablePlayerInfo> list;
    if (data != nullptr && data->tablesStore() != nullptr)
        list = data->tablesStore()->getWaitList(m_tableInfo.m_tableId);
    const uint32_t own = data != nullptr ? data->playerId() : 0;
    size_t place = 0;
    for (size_t i = 0; i < list.size() && place == 0; ++i)
        if (list[i].m_playerId == own && own != 0)
            place = i + 1;
    const size_t count = list.size();
    CStringUtf8 text;
    if (!isShown(scl::WIN(m_btnJoinWaitList.get())))
    {
        if (place != 0 && isShown(scl::WIN(m_btnLeaveWaitList.get())))
            text = formatPlaceholders(getText("dlg.table.waitlist"), CStringUtf8::fromUInt64(place),
                                      CStringUtf8::fromUInt64(count));
    }
    else if (place == 0 && hasText("dlg.table.waitlist-join"))
        text = formatPlaceholders(getText("dlg.table.waitlist-join"), CStringUtf8::fromUInt64(count + 1));
    label->setText(text);
}

// --- rebuys and add-ons ------------------------------------------------------------------------

bool CTableDialogCommon::canRebuy() const
{
    if (!isTournament() || !m_dataHelper)
        return false;
    const CClientGameStateBase& s = drawingState();
    if (s.m_clientIdx >= s.m_seats.size())
        return false;
    const utils::ILobbyDataSources* data = rebuySources();
    if (data == nullptr || data->tournamentsStore() == nullptr)
        return false;
    const cdm::CTournamentEntryStatus status =
        data->tournamentsStore()->getEntryStatus(m_tableInfo.m_tour, uint32_t(playerEntryIdx()));
    const CClientSeat& own = s.m_seats[s.m_clientIdx];
    if (!status.rebuyAllowedPersonal || (own.m_stateFlags & kMustBuyInAgain) != 0)
        return false;
    ITableWindowServices* services = this->services();
    if (services != nullptr &&
        services->hasPendingRequest(gui::CGameDataHelperBase::kSitDownRequest, "tableId",
                                    m_tableInfo.m_tableId, "playerEntryIdx", playerEntryIdx(), true))
        return false;
    const CTournamentInfoEx tournament = data->tournamentsStore()->getTournamentInfo(m_tableInfo.m_tour);
    return own.m_cash + own.m_bet <= int64_t(tournament.m_rebuyHiChipsAmountThreshold);
}

bool CTableDialogCommon::canDoubleRebuy() const
{
    if (!canRebuy())
        return false;
    const cdm::CTournamentsStore* store = rebuySources()->tournamentsStore();
    const CTournamentInfoEx tournament = store->getTournamentInfo(m_tableInfo.m_tour);
    const cdm::CTournamentEntryStatus status =
        store->getEntryStatus(m_tableInfo.m_tour, uint32_t(playerEntryIdx()));
    return tournament.hasFlag(kDoubleRebuysFlag) &&
           (tournament.m_numRebuyAllowed == 0 || status.numberOfRebuyAllowed >= 2);
}

bool CTableDialogCommon::canAddOn() const
{
    if (!isTournament() || !m_dataHelper)
        return false;
    const CClientGameStateBase& s = drawingState();
    const utils::ILobbyDataSources* data = rebuySources();
    if (s.m_clientIdx >= s.m_seats.size() || data == nullptr || data->tournamentsStore() == nullptr)
        return false;
    const cdm::CTournamentEntryStatus status =
        data->tournamentsStore()->getEntryStatus(m_tableInfo.m_tour, uint32_t(playerEntryIdx()));
    const CClientSeat& own = s.m_seats[s.m_clientIdx];
    if (!status.addonAllowedPersonal || (own.m_stateFlags & kMustBuyInAgain) != 0)
        return false;
    ITableWindowServices* services = this->services();
    if (services != nullptr &&
        services->hasPendingRequest(gui::CGameDataHelperBase::kSitDownRequest, "tableId",
                                    m_tableInfo.m_tableId, "playerEntryIdx", playerEntryIdx(), true))
        return false;
    return s.m_tableState == 0 || s.m_tableState == 3 || (own.m_stateFlags & kSeatFlagD) == 0;
}

void CTableDialogCommon::updateRebuyButtons()
{
    scl::IButton* buttons[] = {m_btnRebuyAddon1.get(), m_btnRebuyAddon2.get(), m_btnRebuyAddon3.get()};
    scl::IWindow* threshold = scl::WIN(m_btnRebuyThreshold.get());
    m_rebuyButtonActions.clear();
    scl::IWindow* back = scl::WIN(m_btnBack.get());
    scl::IWindow* backAnywhere = scl::WIN(m_btnBackAnywhere.get());
    const bool visible = !isShown(back) && !isShown(backAnywhere);
    struct CCase
    {
        int actions[3];
        bool threshold;
    };
    const bool rebuy = canRebuy();
    const utils::ILobbyDataSources* data = rebuySources();
    CTournamentInfoEx tournament;
    cdm::CTournamentEntryStatus status;
    if (data != nullptr && data->tournamentsStore() != nullptr && isTournament())
    {
        tournament = data->tournamentsStore()->getTournamentInfo(m_tableInfo.m_tour);
        status = data->tournamentsStore()->getEntryStatus(m_tableInfo.m_tour, uint32_t(playerEntryIdx()));
    }
    const bool doubleRebuy = tournament.hasFlag(kDoubleRebuysFlag) &&
                             (tournament.m_numRebuyAllowed == 0 || status.numberOfRebuyAllowed >= 2);
    const int32_t pause = m_dataHelper ? drawingState().m_tablePauseType : 0;
    const bool addOn = canAddOn() && status.isAddonPeriodActive;
    const bool rebuyWithAddOn = status.rebuyAllowedPersonal && rebuy;
    CCase c{{0, 0, 0}, false};
    if (rebuy && (tournament.m_state == 'S' || pause == 'Y' || pause == 'R'))
        c = {{0, 0, 'R'}, false}; // A
    else if (rebuy && status.awaitingPlayerRebuyAddonDecision && doubleRebuy)
        c = {{kLeaveTournamentAction, 'R', '2'}, false}; // B1
    else if (rebuy && status.awaitingPlayerRebuyAddonDecision)
        c = {{0, kLeaveTournamentAction, 'R'}, false}; // B2
    else if (addOn && !rebuyWithAddOn)
        c = {{0, 0, 'A'}, false}; // C1
    else if (addOn && doubleRebuy)
        c = {{'R', '2', 'A'}, false}; // C2
    else if (addOn)
        c = {{0, 'R', 'A'}, false}; // C3
    else
        c = {{0, 0, 0}, rebuy}; // D
    for (int i = 0; i < 3; ++i)
    {
        scl::IWindow* button = scl::WIN(buttons[i]);
        if (!hasWindowOf(button))
            continue;
        const int action = c.actions[i];
        if (action == 0)
        {
            button->showWindow(false);
            continue;
        }
        const char* caption = action == 'R'   ? "dlg.table.btn-rebuy"
                              : action == '2' ? "dlg.table.btn-rebuy-2x"
                              : action == 'A' ? "dlg.table.btn-addon"
                                              : "dlg.table.btn-leave-tournament";
        button->setText(getText(caption));
        m_rebuyButtonActions[buttons[i]] = action;
        button->showWindow(visible);
    }
    show(threshold, c.threshold);
}

int CTableDialogCommon::rebuyButtonAction(const scl::IButton* button) const
{
    const auto found = m_rebuyButtonActions.find(button);
    return found != m_rebuyButtonActions.end() ? found->second : 0;
}

int CTableDialogCommon::rebuyButtonActionAt(int index) const
{
    const scl::IButton* buttons[] = {m_btnRebuyAddon1.get(), m_btnRebuyAddon2.get(), m_btnRebuyAddon3.get()};
    return index >= 0 && index < 3 ? rebuyButtonAction(buttons[index]) : 0;
}

void CTableDialogCommon::updateRebuyPanel()
{
    scl::IWindow* clocks[] = {scl::WIN(m_lblPlayTime.get()), scl::WIN(m_lblLateRegistrationTime.get()),
                              scl::WIN(m_lblBreakTime.get())};
    bool allClocks = true;
    bool anyClockShown = false;
    for (scl::IWindow* clock : clocks)
    {
        allClocks = allClocks && hasWindowOf(clock);
        anyClockShown = anyClockShown || isShown(clock);
    }
    if (allClocks && anyClockShown)
        return;
    const utils::ILobbyDataSources* data = rebuySources();
    if (!isTournament() || data == nullptr || data->tournamentsStore() == nullptr)
        return;
    const CTournamentInfoEx tournament = data->tournamentsStore()->getTournamentInfo(m_tableInfo.m_tour);
    if (!tournament.hasFlag(kRebuysFlag))
        return;
    ITableWindowServices* s = services();
    const bool seated = s != nullptr && s->isLoggedIn() && isPlayerSeated();
    const cdm::CTournamentEntryStatus status =
        data->tournamentsStore()->getEntryStatus(m_tableInfo.m_tour, uint32_t(playerEntryIdx()));
    const bool allowed = status.rebuyAllowedPersonal;
    if (allowed && hasWindowOf(scl::WIN(m_lblRebuyNumber.get())))
        scl::WIN(m_lblRebuyNumber.get())
            ->setText(tournament.m_numRebuyAllowed == 0
                          ? getText("dlg.tournament-lobby.lbl-rebuy-number-value")
                          : CStringUtf8::fromUInt32(status.numberOfRebuyAllowed));
    show(scl::WIN(m_lblRebuyNumberTitle.get()), allowed);
    show(scl::WIN(m_lblRebuyNumber.get()), allowed);
    show(scl::WIN(m_chkAutoRebuy.get()), seated && allowed);
    show(scl::WIN(m_chkAutoRebuy2x.get()),
         tournament.hasFlag(kDoubleRebuysFlag) && allowed && seated &&
             (status.numberOfRebuyAllowed > 1 || tournament.m_numRebuyAllowed == 0));
    const int32_t left = status.receivedAt != 0 ? status.rebuySecondsLeft(lum::base::systemClock())
                                                : std::max(0, status.secondsToRebuyPeriodEnd);
    if (allowed)
    {
        if (hasWindowOf(scl::WIN(m_lblRebuyTimerTitle.get())))
            scl::WIN(m_lblRebuyTimerTitle.get())->setText(getText("dlg.table.lbl-rebuy-time-left"));
        if (hasWindowOf(scl::WIN(m_lblRebuyTimer.get())))
            scl::WIN(m_lblRebuyTimer.get())->setText(utils::formatSeconds(left, *this));
    }
    // No time left known (the room sent none): no clock rather than one at zero.
    const bool timed = allowed && left > 0;
    if (!timed || !allClocks || left <= 300)
    {
        show(scl::WIN(m_lblRebuyTimerTitle.get()), timed);
        show(scl::WIN(m_lblRebuyTimer.get()), timed);
    }
    if (tournament.hasFlag(kAddonFlag))
        show(scl::WIN(m_chkAutoAddon.get()),
             seated &&
                 (status.isRebuyPeriodActive || (status.isAddonPeriodActive && status.addonAllowedPersonal)));
    if (tournament.m_state != 'R' && tournament.m_state != 'S')
    {
        killTimer(kRebuyStatusTimer);
        m_rebuyTimerShown = false;
    }
    else if (!m_rebuyTimerShown)
    {
        setTimer(kRebuyStatusTimer, 60000, true);
        m_rebuyTimerShown = true;
    }
}

// --- re-entry ----------------------------------------------------------------------------------

void CTableDialogCommon::checkTournamentReentry()
{
    m_tournamentSeated = false;
    const utils::ILobbyDataSources* data = rebuySources();
    ITableWindowServices* s = services();
    if (!m_dataHelper || data == nullptr || data->tournamentsStore() == nullptr || s == nullptr ||
        !s->isLoggedIn())
        return;
    CClientGameStateBase current;
    if (!m_dataHelper->latestGameState(current))
        return;
    const CTournamentInfoEx tournament = data->tournamentsStore()->getTournamentInfo(m_tableInfo.m_tour);
    if ((tournament.m_state != 'R' && tournament.m_state != 'S') || m_reentryOfferGameId != 0)
        return;
    const uint32_t entries = data->countMyTournamentEntries(m_tableInfo.m_tour);
    if (entries == 0 || !tournament.hasFlag(kReentryFlag))
        return;
    if (!data->tournamentsStore()->getEntryStatus(m_tableInfo.m_tour, entries - 1).reEntryAllowedPersonal)
        return;
    m_reentryOfferGameId = int(current.m_gameId);
    postCall(
        [this]
        {
            askQuestion(getText("confirmation-message.tournament.reentry"),
                        getText("dlg.messagebox-caption.reentry"),
                        [this](int answer, bool)
                        {
                            if (answer != 5)
                                return;
                            m_tournamentSeated = true;
                            requestExtraEntry();
                        });
        },
        true);
}

void CTableDialogCommon::reuseForReentry(uint32_t entryIdx)
{
    m_tournamentSeated = true;
    closeNativeMessageBoxes();
    if (m_dataHelper)
        m_dataHelper->setPlayerEntryIdx(int(entryIdx));
    m_reentryOfferGameId = 0;
}

void CTableDialogCommon::requestExtraEntry()
{
    if (!isTournament())
        return;
    if (ITableWindowServices* s = services())
        s->registerAgain(m_tableInfo.m_tour, this);
}

// --- tournament end ----------------------------------------------------------------------------

void CTableDialogCommon::showTournamentEndWithPrizeMessage()
{
    killTimer(kMessageBoxCloseTimer);
    updateTournamentLevelTexts();
    closeNativeMessageBoxes();
    m_tournamentEndShown = true;
    const CTournamentInfoEx tournament = m_dataHelper ? m_dataHelper->tournamentInfo() : CTournamentInfoEx();
    const bool closeAfter =
        !m_tournamentSeated && tournament.m_tournamentType == 'G' && tournament.m_prizeDistribution == 'P';
    QPointer<QObject> guard(qObject());
    // The server's text as it is: a label would take its "&" for a shortcut mark.
    const CStringUtf8 text(QString::fromUtf8(m_tableClosedText.c_str(), int(m_tableClosedText.size()))
                               .replace(QLatin1Char('&'), QLatin1String("&&"))
                               .toUtf8()
                               .toStdString());
    m_tableClosedText = CStringUtf8();
    showSkinnedBox("/tourskinmsgbox", text, getText("dlg.tourskinmsgbox.caption"), CStringUtf8(),
                   CStringUtf8(),
                   [this, guard, closeAfter](int)
                   {
                       if (guard.isNull())
                           return;
                       if (closeAfter)
                           postCall([this] { closeDialog(-1); }, true);
                       m_tournamentEndShown = false;
                   });
    if (guard.isNull() || !isWindow())
        return;
    checkTournamentReentry();
}

bool CTableDialogCommon::pauseInfoText(const CClientGameStateBase& state, CStringUtf8& text)
{
    if (m_tableInfo.m_club == 0 || !m_dataHelper)
        return true;
    const bool union_ = m_dataHelper->clubInfo().m_unionId != 0;
    bool manages = false;
    if (!union_)
        manages = m_dataHelper->isClientTableCreator();
    else if (!m_tableInfo.hasFlag(0x10000))
        manages = m_dataHelper->isClientTableCreator() || m_dataHelper->isClientUnionManager(true);
    else
        manages = m_dataHelper->isClientUnionManager(true);
    if (!manages && state.m_clientIdx < state.m_seats.size())
    {
        const CClientSeat& own = state.m_seats[state.m_clientIdx];
        if ((own.m_stateFlags & kMustBuyInAgain) == 0 && own.m_cash <= 0)
        {
            text = getText("info-message.table.paused.club-wait-buy-in-confrimation");
            return m_clubResumeNotAllowed;
        }
    }
    const utils::ILobbyDataSources* data = rebuySources();
    if (data != nullptr && data->tablesStore() != nullptr)
    {
        const CTableInfo record = data->tablesStore()->getTableInfo(m_tableInfo.m_tableId);
        if (!record.m_clubDoneAutoResumeByNumPlayers && !record.m_clubDoneManualResume)
            text = getText("info-message.table.paused.club-pause");
    }
    return true;
}

bool CTableDialogCommon::findOwnTablePlayerRecord(Poker::CTablePlayerInfo& record) const
{
    const utils::ILobbyDataSources* data = rebuySources();
    if (data == nullptr || data->tablesStore() == nullptr || data->playerId() == 0)
        return false;
    for (const Poker::CTablePlayerInfo& player : data->tablesStore()->getSeatedPlayers(m_tableInfo.m_tableId))
        if (player.m_playerId == data->playerId())
        {
            record = player;
            return true;
        }
    return false;
}

bool CTableDialogCommon::ownExtraEntryIndex(uint64_t& index) const
{
    Poker::CTablePlayerInfo record;
    if (!findOwnTablePlayerRecord(record))
        return false;
    index = record.m_extraEntryIdx;
    return true;
}

bool CTableDialogCommon::firstLeftEntryIndex(uint64_t& index) const
{
    Poker::CTablePlayerInfo record;
    if (!findOwnTablePlayerRecord(record) || record.m_entryCnt == 0)
        return false;
    for (uint64_t i = 0; i < record.m_entryCnt && i < 8; ++i)
        if ((record.m_leavedEntriesMask >> i) & 1U)
        {
            index = i;
            return true;
        }
    return false;
}

void CTableDialogCommon::topUpSeatCash()
{
    if (!m_dataHelper)
        return;
    CClientGameStateBase current;
    if (!m_dataHelper->latestGameState(current) || current.m_clientIdx >= current.m_seats.size())
        return;
    const CClientSeat& own = current.m_seats[current.m_clientIdx];
    int64_t bigBlinds = m_autoRebuyAmount;
    if (!m_autoRebuyEnabled)
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        bigBlinds = manager != nullptr && manager->gameOptions() != nullptr
                        ? manager->gameOptions()->autoRebuyAmountInBb()
                        : 0;
    }
    const int64_t missing = bigBlinds * m_tableInfo.m_bigBlind - own.m_cash;
    if (missing <= 0)
        return;
    ITableWindowServices* s = services();
    if (s == nullptr)
        return;
    const int64_t amount = std::min(missing, s->balance(m_tableInfo.m_moneyType));
    if (amount <= 0)
        return;
    noteTopUpAsked(amount);
    s->addSeatCash(m_tableInfo.m_tableId, uint32_t(playerEntryIdx()), int32_t(current.m_clientIdx), amount,
                   sitDownRequester());
}

void CTableDialogCommon::sitOutBoxClicked(scl::ICheckBox* box, bool checked)
{
    if (box == m_chkSitOut.get() && checked)
        applySitOutCheckbox();
}

bool CTableDialogCommon::ownSessionSeat(int32_t& seatIdx, bool& temporarilyDisconnected, bool& away) const
{
    if (!m_dataHelper)
        return false;
    CClientGameStateBase current;
    const CClientGameStateBase* state = &drawingState();
    if (m_dataHelper->latestGameState(current) && current.m_clientIdx < current.m_seats.size())
        state = &current;
    if (state->m_clientIdx >= state->m_seats.size())
        return false;
    const CClientSeat& own = state->m_seats[state->m_clientIdx];
    seatIdx = int32_t(state->m_clientIdx);
    temporarilyDisconnected = (own.m_stateFlags & 0x100) != 0;
    away = (own.m_stateFlags & 0x1) != 0;
    return true;
}

} // namespace Poker::forms
