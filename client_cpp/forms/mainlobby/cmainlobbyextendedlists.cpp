// The extended lobby's lists: the start, the connection panes, the filter of the current section,
// the tables and tournaments lists kept from the stores and the statistics labels.

#include "forms/mainlobby/cmainlobbyextended.h"

#include "cdm/cnotification.h"
#include "cdm/customtext.h"
#include "cdm/messagehelpers.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/mainlobby/imainlobbyservices.h"
#include "forms/mainlobby/lobbydispatch.h"
#include "forms/mainlobby/tournamentdetailstexts.h"
#include "forms/tournamentlobby/itournamentlobbyservices.h"
#include "forms/tournamentregistration/itournamentregistrationservices.h"
#include "gui/base/cresloader.h"
#include "lum/base/conversions.h"
#include "lum/base/datetime.h"
#include "lum/logging/clogger.h"
#include "records/tournament/cgrantticketinfo.h"
#include "scl/base/scltimer.h"
#include "serializer/cmessage.h"
#include "utils/grantticketorder.h"
#include "utils/pokerformatter.h"
#include "utils/qtpokerutils.h"
#include "utils/ttfiltertournaments.h"

#include <algorithm>
#include <string_view>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_exListsLogger("Forms.ExtendedLobby");

// Bit in a table's m_flags. Tables that have it are left out when tablesListReceived fills the
// list.
constexpr uint32_t kExlFastFold = 0x100;
// Bit in a tournament's flags that lets a tournament in state 'R' still count as open for
// registration in the details.
constexpr uint32_t kExlLateRegistration = 0x200;
// Message type ids. The first recognises the request behind a tables list; the other two check an
// answer's type before its records are read.
constexpr int kExlGetTablesList = 15;
constexpr int kExlPrizeDistributionResponse = 196;
constexpr int kExlGrantTicketListResponse = 342;

// Covers both a null pointer and a control whose window does not exist. The helpers below build on
// it, so the code can set texts without knowing which controls are present.
bool exlHasWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

void exlSetText(scl::IStatic* label, const CStringUtf8& text)
{
    if (exlHasWindow(scl::WIN(label)))
        scl::WIN(label)->setText(text);
}

void exlShow(scl::IWindow* window, bool show)
{
    if (exlHasWindow(window))
        window->showWindow(show);
}

// The game types a cash-games type tab accepts ('G' and 'U' have none).
std::vector<int32_t> exlCashGameTypes(int ctrlId)
{
    // Each list contains 0 because the cash games section asks for all games at once with type 0,
    // and that answer must pass on each of these tabs. An unknown tab gets an empty list and
    // accepts nothing.
    switch (ctrlId)
    {
    case 10992:
        return {0, 'H'};
    case 10993:
        return {0, 'O', 'P', 'X', 'Y'};
    case 10994:
        return {0, 'N', 'F', 'I', 'M', 'L'};
    case 10995:
        return {0, 'S', 'T', 'R', 'D', 'B', 'E', 'C'};
    default:
        return {};
    }
}

// 'N' is not among these types: it has a tables filter of its own, as currentFilter shows.
bool exlIsOpenFace(int32_t gameType)
{
    return gameType == 'F' || gameType == 'U' || gameType == 'I' || gameType == 'L' || gameType == 'M';
}

} // namespace

// An installed model goes before the dialog's own one. The result can be null, which is why
// callers check it.
IMainLobbyModel* CMainLobbyExtended::lobbyModel() const
{
    if (IMainLobbyModel* installed = installedMainLobbyModel())
        return installed;
    return m_ownModel.get();
}

// Gives 0 outside the tables section, so in cash games it does not name a game. requestList and
// tablesListReceived treat that section separately.
int32_t CMainLobbyExtended::currentGameType() const
{
    const GameTypeTabButton* tab = currentTab();
    return tab && tab->section == sectionTables ? tab->gameType : 0;
}

bool CMainLobbyExtended::isCashGamesWithType() const
{
    return currentSection() == sectionCashGames && m_cashGamesTypeGroup.getPushedIdx() >= 0;
}

// --- the start

void CMainLobbyExtended::InitDialog()
{
    // An exception in these steps ends in a message and a closed form with result -1. The return
    // after it keeps the remaining set-up from running on a form that is closing.
    try
    {
        gui::CWidgetPokerDialog::InitDialog();
        loadCountryFlags();
        // The check box is hidden but goes on holding the choice between play and real money,
        // which the filter and the view read from it.
        if (exlHasWindow(scl::WIN(m_btnPlayMoney.get())))
        {
            scl::WIN(m_btnPlayMoney.get())->showWindow(false);
            choosePlayMoneyByDefault();
        }
        // Must follow the choice above, because it shows or hides the controls and filters the
        // list by whichever money is now checked.
        updatePlayMoneyView();
        // The button pushed for each group when none is yet. The fourth pot tab and the first tab
        // of the scheduled, sit-and-go and stakes groups are the ones currentFilter reads as no
        // restriction.
        const std::pair<scl::CButtonsGroup*, scl::IButton*> defaults[] = {
            {&m_potTypeGroup, m_potTypeTabs[3].get()},
            {&m_scheduledTypeGroup, m_scheduledTypeTabs[0].get()},
            {&m_sngTypeGroup, m_sngTypeTabs[0].get()},
            {&m_specialTournTypeGroup, m_specialTournTypeTabs[0].get()},
            {&m_stakesGroup, m_stakesTabs[0].get()},
            {&m_cashGamesTypeGroup, m_cashGamesTypeTabs[0].get()}};
        // A group that already has a pushed button keeps it, and one without buttons or whose
        // default has no window is skipped.
        for (const auto& [group, button] : defaults)
            if (!group->isEmpty() && group->getPushedIdx() < 0 && exlHasWindow(scl::WIN(button)))
                group->push(button);
        clearLobbyStats();
        updateSelectedTournamentInfo();
        updateTimerIntervals();
        setTimer(m_clockTimerId, 1000, true);
        // The timer would fire for the first time only after its second has passed. Calling the
        // handler at once avoids an empty clock until then.
        if (scl::CTimer* clock = findTimer(m_clockTimerId))
            onTimerFired(clock);
    }
    catch (const std::exception& e)
    {
        LUM_LOG_ERROR(s_exListsLogger, "The extended lobby cannot start: " + CStringUtf8(e.what()));
        showError(gui::CSkinLS::errorText(e) + "\n" +
                      gui::CSkinLS::getText("common-string.app-will-terminate"),
                  "Kav Poker");
        closeForm(-1);
        return;
    }
    if (exlHasWindow(scl::WIN(m_edtNameFilter.get())))
    {
        scl::WIN(m_edtNameFilter.get())->showWindow(false);
        m_edtNameFilter->setMaxLength(30);
    }
    // Called without a notification, which brings both panes up to date and, where a connection is
    // already there, asks for the list and starts its timer.
    updateConnectionState();
    EnableControls();
}

// Play money checked when it is the room's default money. Before the room's currencies are in the
// default is unknown: real money stands in until they arrive.
void CMainLobbyExtended::choosePlayMoneyByDefault()
{
    // The player's own choice, kept across logins and starts, before the room's default.
    const cc::CAppSettings settings;
    // A saved choice ends the waiting too, so currencies that arrive later cannot overrule what
    // the player picked.
    if (settings.contains(kPlayMoneyShownKey))
    {
        m_playMoneyAwaitsDefault = false;
        m_btnPlayMoney->setChecked(settings.getBool(kPlayMoneyShownKey, true));
        return;
    }
    IMainLobbyManager* manager = mainLobbyManager();
    IMainLobbyModel* model = lobbyModel();
    const int32_t moneyType = manager ? manager->defaultMoneyType() : model ? model->defaultMoneyType() : 0;
    // '_' and 0 both mean that the default is not known yet. The flag lets onCurrenciesUpdated try
    // again, and it goes down as soon as a real money type is returned.
    m_playMoneyAwaitsDefault = moneyType == '_' || moneyType == 0;
    // Only ever checks the box. Any other money type leaves it as it is.
    if (moneyType == 'P')
        m_btnPlayMoney->setChecked(true);
}

void CMainLobbyExtended::onCurrenciesUpdated()
{
    // After the default has been settled once, further currency updates end here and leave the box
    // alone.
    if (!m_playMoneyAwaitsDefault || !exlHasWindow(scl::WIN(m_btnPlayMoney.get())))
        return;
    choosePlayMoneyByDefault();
    // The view was already drawn for real money while the default was unknown, so it needs
    // redrawing only if play money has now been checked.
    if (playMoneyChecked())
        updatePlayMoneyView();
}

void CMainLobbyExtended::loadCountryFlags()
{
    IMainLobbyManager* manager = mainLobbyManager();
    // The countries may be null when no manager is installed. The flags go into the players grid,
    // where the country-flag column uses them.
    loadLobbyCountryFlags(*m_grids[gridTableInfo], resLoader(), skinPath(),
                          manager ? manager->countries() : nullptr);
}

// Brings all that depends on the money type in line with the check box: the labels, the tabs that
// can be used, the list's filter and the cash games panel.
void CMainLobbyExtended::updatePlayMoneyView()
{
    const bool play = playMoneyChecked();
    exlShow(scl::WIN(m_stPlayMoneyOn.get()), play);
    exlShow(scl::WIN(m_stRealMoneyOff.get()), play);
    exlShow(scl::WIN(m_stPlayMoneyOff.get()), !play);
    exlShow(scl::WIN(m_stRealMoneyOn.get()), !play);
    // Two sections are closed to play money. A player in one of them is moved first, from spin and
    // go to cash games and from promotions to tournaments, so that the current tab is not one
    // disabled below.
    if (play)
    {
        const ESection section = currentSection();
        scl::IButton* cash = m_gameTypeTabs[kCashGamesIdx].get();
        scl::IButton* tournaments = m_gameTypeTabs[kTournamentsIdx].get();
        if (section == sectionSpinAndGo && exlHasWindow(scl::WIN(cash)))
        {
            selectGameType(scl::WIN(cash)->ctrlID());
            onGameTypeChanged();
        }
        else if (section == sectionPromotions && exlHasWindow(scl::WIN(tournaments)))
        {
            selectGameType(scl::WIN(tournaments)->ctrlID());
            onGameTypeChanged();
        }
    }
    for (int index : {kSpinAndGoIdx, kPromotionsIdx})
        if (scl::IWindow* tab = scl::WIN(m_gameTypeTabs[static_cast<size_t>(index)].get()); exlHasWindow(tab))
            tab->setEnabled(!play);
    // The money type is part of the filter, so the shown rows have to be chosen again even when
    // the section stayed the same.
    refilterCurrentList();
    // The cast gives null when there is no panel or it is of another kind, and the call is then
    // skipped.
    if (auto* panel = dynamic_cast<ICashGamesMainPanel*>(m_cashGamesMainPanel))
        panel->setMoneyType(play ? 'P' : 'R');
}

// The value goes into the placeholder of a skin text. With an empty value, as clearLobbyStats
// passes, the caption stays and only the figure disappears.
void CMainLobbyExtended::showStatistic(scl::IStatic* label, const char* textId, const CStringUtf8& value)
{
    exlSetText(label, lum::base::formatPlaceholders(gui::CSkinLS::getText(textId), value));
}

void CMainLobbyExtended::clearLobbyStats()
{
    showStatistic(m_lblTables.get(), "dlg.mainlobby.lbltables", CStringUtf8());
    showStatistic(m_lblOnline.get(), "dlg.mainlobby.lblonline", CStringUtf8());
    showStatistic(m_lblSeated.get(), "dlg.mainlobby.lblseated", CStringUtf8());
    exlSetText(m_lblTableInfo.get(), CStringUtf8());
    exlSetText(m_lblTableName.get(), CStringUtf8());
}

void CMainLobbyExtended::updateSelectedTournamentInfo()
{
    // Positions of the value fields among the statics. They are emptied before any early return,
    // so leaving halfway cannot keep figures of an earlier tournament.
    static const size_t values[] = {2, 4, 6, 8, 9, 11, 12, 14, 16};
    for (size_t i : values)
        exlSetText(m_selTournamentStatics[i].get(), CStringUtf8());
    const bool tournaments = isTournamentsView();
    for (const CStaticPtr& s : m_selTournamentStatics)
        exlShow(scl::WIN(s.get()), tournaments);
    // Details need a selected row and a record that has arrived. gridSelChanged resets the record
    // to id 0, so between a click and the server's answer the values stay blank.
    if (!tournaments || currentGrid()->selectedRow() < 0 || m_selectedTournament.m_id == 0)
        return;
    const CTournamentInfoEx& t = m_selectedTournament;
    const bool sitAndGo = isSitAndGoView();
    // A clock handed to the dialog takes the place of the system clock. The current time is read
    // once, so both countdowns below are measured from the same moment.
    const lum::base::IClock& clock = m_clock ? *m_clock : lum::base::systemClock();
    const CStringUtf8 now = lum::base::utcNowAsString(clock);
    // Whole days, hours and minutes until the moment; the past has its own text.
    const auto untilText = [this, &now](const CStringUtf8& when, const char* pastId)
    {
        // A difference of exactly 0 still counts as not yet passed. Long waits are capped at
        // UINT32_MAX before the cast, which would otherwise wrap round to a short time.
        const int64_t d = lum::base::timeDiff(when, now);
        if (d < 0)
            return gui::CSkinLS::getText(pastId);
        return utils::secondsToString(static_cast<uint32_t>(std::min<int64_t>(d, UINT32_MAX)), 2);
    };
    CStringUtf8 start;
    // The countdown to the start is left empty for sit-and-go, for states 'C' and 'D', and when no
    // start time is set.
    if (!sitAndGo && t.m_state != 'C' && t.m_state != 'D' && isTournamentTimeSet(t.m_start))
        start = untilText(t.m_start, "dlg.mainlobby.selected-tournament-info.already-started");
    CStringUtf8 registration;
    // Registration counts as open or coming in states 'A', 'G' and 'S', and in 'R' only with the
    // late registration flag. In any other state the field stays empty.
    const bool registering = t.m_state == 'A' || t.m_state == 'G' || t.m_state == 'S' ||
                             (t.m_state == 'R' && t.hasFlag(kExlLateRegistration));
    if (registering && isTournamentTimeSet(t.m_regDate))
        registration =
            untilText(t.m_regDate, "dlg.mainlobby.selected-tournament-info.registration-already-started");
    const CStringUtf8 sitAndGoText =
        gui::CSkinLS::getText("dlg.mainlobby.selected-tournament-info.sit-and-go");
    exlSetText(m_selTournamentStatics[2].get(), utils::spinAndGoPrizePoolText(t));
    exlSetText(m_selTournamentStatics[4].get(), CStringUtf8::fromUInt32(t.m_numPlayersRegistered, 10));
    // Worked out from the prize table, which is cleared on a new selection and filled by
    // prizeDistributionReceived. That answer calls this method again to correct the figure.
    exlSetText(m_selTournamentStatics[6].get(),
               CStringUtf8::fromUInt32(tournamentPaidPlaces(m_selectedTournamentPrizes), 10));
    exlSetText(m_selTournamentStatics[8].get(), start);
    // A sit-and-go has no scheduled moment to show, so here and in the registration date below a
    // fixed text replaces the date.
    exlSetText(m_selTournamentStatics[9].get(), sitAndGo ? sitAndGoText : formatDateTimeSpecial(t.m_start));
    exlSetText(m_selTournamentStatics[11].get(), registration);
    exlSetText(m_selTournamentStatics[12].get(),
               sitAndGo ? sitAndGoText : formatDateTimeSpecial(t.m_regDate));
    exlSetText(m_selTournamentStatics[14].get(), tournamentGameTypeText(t, *this));
    exlSetText(m_selTournamentStatics[16].get(), gui::CSkinLS::getText("common-string.none-value"));
}

void CMainLobbyExtended::updateTimerIntervals()
{
    if (IMainLobbyManager* manager = mainLobbyManager())
    {
        // The manager's figure is multiplied by 1000 for the timers, so the fallback of 30 becomes
        // 30000. Without a manager the intervals keep their earlier values.
        m_tablesListInterval = manager->updateInterval("TablesListUpdateInterval", 30) * 1000;
        m_tournamentsListInterval = manager->updateInterval("TournamentsListUpdateInterval", 30) * 1000;
        m_statsInterval = manager->updateInterval("LobbyStatsUpdateInterval", 30) * 1000;
    }
    // A statistics timer that already exists is not restarted, so its new interval does not take
    // effect through this call.
    if (!findTimer(m_statsTimerId))
        setTimer(m_statsTimerId, m_statsInterval, false);
    // A list timer that has been started is started again to take the new interval. One that was
    // never armed stays off until a connection arms it.
    if (m_listRefreshArmed)
        startListTimer();
}

void CMainLobbyExtended::startListTimer()
{
    // The interval depends on the view at this moment, so the timer has to be started anew when
    // tables give way to tournaments or the reverse.
    setTimer(m_listTimerId, isTournamentsView() ? m_tournamentsListInterval : m_tablesListInterval, true);
    m_listRefreshArmed = true;
}

// --- connection panes

void CMainLobbyExtended::showPane(bool lobby, int32_t state)
{
    if (!m_statusBar.isWindow())
        return;
    const char* pane = lobby ? "lobbyserver" : "gameserver";
    m_statusBar.setItemExtraText(pane, gui::CSkinLS::getText(lobbyConnectionStateTextId(state)));
    m_statusBar.setItemImage(pane, lobbyConnectionStateMark(state));
}

// Handles two connections in turn: the lobby's, which tournaments come through, and the
// application server's, which tables need. Without a notification both parts run and the
// connection counts as just made.
void CMainLobbyExtended::updateConnectionState(const cdm::CNotification* notification)
{
    IMainLobbyModel* model = lobbyModel();
    const bool connected = !notification || notification->kind() == cdm::CNotification::ntConnected;
    if (!notification || notification->getTag() == "lobby")
    {
        const int32_t state = model ? model->connectionState(true) : 0;
        // State 4 is the one in which tournaments are asked for. Details are rebuilt without a
        // redraw first, because the list requested next brings its own.
        if (state == 4)
        {
            if (isTournamentsView() && connected)
            {
                rebuildTournamentDetails(false);
                requestList(true);
                startListTimer();
            }
            showPane(true, state);
        }
        else if (state == 0 || state == 3)
        {
            showPane(true, state);
        }
        else if (state == 1 || state == 5 || state == 6)
        {
            // The connection that would have brought the awaited ticket list has changed, so the
            // pending registration is dropped. A late answer then fails the id check in
            // grantTicketsReceived.
            showPane(true, state);
            m_pendingTournamentId = 0;
        }
    }
    // From here on only a call without a notification, or a "game" notification with object id 0,
    // goes further.
    if (notification && !(notification->getTag() == "game" && notification->getObjectId() == 0))
        return;
    // Tournaments do not use the application server, so its pane is hidden in their view, as it is
    // when there is no such server.
    if (!model || !model->hasAppServer() || isTournamentsView())
    {
        if (m_statusBar.isWindow())
            m_statusBar.setItemVisible("gameserver", false);
        showPane(false, 0);
        return;
    }
    // A notification about another game type says nothing about the list on screen. With a cash
    // games type tab pushed the check is skipped, since several games share that tab.
    if (notification && !isCashGamesWithType() && !notification->hasId(currentGameType()))
        return;
    if (m_statusBar.isWindow())
        m_statusBar.setItemVisible("gameserver", true);
    int32_t state = model->connectionState(false);
    // State 2 and values outside 0 to 6 are shown as 0, so a value such as 9 does not reach the
    // functions that choose the pane's text and mark.
    if (state == 2 || state > 6 || state < 0)
        state = 0;
    showPane(false, state);
    // Tables come from the application server: without its connection there is nothing to ask.
    if (connected && mayRequestTables(*model, true))
    {
        requestList(true);
        startListTimer();
    }
}

// --- the filter

utils::TTFilter* CMainLobbyExtended::currentFilter()
{
    IMainLobbyManager* manager = mainLobbyManager();
    IMainLobbyModel* model = lobbyModel();
    // The default comes from the manager, then the model, then 'R'. When the check box has a
    // window it decides instead, because it holds the player's choice.
    int32_t money = manager ? manager->defaultMoneyType() : model ? model->defaultMoneyType() : 'R';
    if (exlHasWindow(scl::WIN(m_btnPlayMoney.get())))
        money = playMoneyChecked() ? 'P' : 'R';
    const ESection section = currentSection();
    const int pot = m_potTypeGroup.getPushedIdx();
    // Buttons 0, 1 and 2 mean 'F', 'P' and 'U'. The fourth button, or none pushed, gives 0, which
    // stands for any pot type.
    const int32_t potType = pot == 0 ? 'F' : pot == 1 ? 'P' : pot == 2 ? 'U' : 0;
    int scheduled = 0;
    if (!m_scheduledTypeGroup.isEmpty())
    {
        const int s = m_scheduledTypeGroup.getPushedIdx();
        scheduled = s >= 1 && s <= 5 ? s : 0;
    }
    // Comes after the check box has been read, because the fifth scheduled type always means play
    // money, whatever is checked.
    if (section == sectionTournaments && scheduled == 5)
        money = 'P';
    if (section == sectionPromotions)
        scheduled = 5;
    const int g = m_sngTypeGroup.getPushedIdx();
    const int sng = g >= 1 && g <= 5 ? g : 0;
    const int st = m_stakesGroup.getPushedIdx();
    std::set<int32_t> stakes;
    // Button 0 stands for all stakes, so only 1 to 4 go into the set. An empty set means no
    // restriction here.
    if (st >= 1 && st <= 4)
        stakes.insert(st);
    const auto checked = [](const CCheckPtr& box)
    { return exlHasWindow(scl::WIN(box.get())) && box->checkState(); };
    // Tells a box that is missing from one that is not checked. A missing box leaves its option in
    // the filter as it was, where plain checked() would switch it off.
    const auto exists = [](const CCheckPtr& box) { return exlHasWindow(scl::WIN(box.get())); };
    const bool useFilter = checked(m_chkUseFilter);
    const CStringUtf8 name = exlHasWindow(scl::WIN(m_edtNameFilter.get()))
                                 ? scl::WIN(m_edtNameFilter.get())->text()
                                 : CStringUtf8();
    if (!isTournamentsView())
    {
        const int32_t gameType = currentGameType();
        // Chinese and open-face games keep their options in filters of their own. In the cash
        // games section the game type is 0, so the general tables filter is used.
        utils::TTFilterTables& filter = gameType == 'N'           ? utils::chineseTablesFilter()
                                        : exlIsOpenFace(gameType) ? utils::chineseOFTablesFilter()
                                                                  : utils::tablesFilter();
        filter.m_useMoneyType = true;
        filter.m_moneyType = money;
        filter.m_potTypes.clear();
        // The pot tabs matter only for 'H'. The set was cleared above, so a pot chosen there does
        // not go on hiding tables after a change of game.
        if (gameType == 'H' && potType != 0)
        {
            filter.m_potTypes.insert(potType);
            filter.m_potTypeAdvancedOption = 0;
        }
        filter.m_stakeTypes = stakes;
        if (exists(m_chkHideFull))
            filter.m_hideFull = checked(m_chkHideFull);
        if (exists(m_chkHideEmpty))
            filter.m_hideEmpty = checked(m_chkHideEmpty);
        if (exists(m_chkHidePlayMoney))
            filter.m_hidePlayMoney = checked(m_chkHidePlayMoney);
        // Without the box to switch it, the advanced part is on when the filter has active
        // options.
        filter.m_useAdvancedOptions = exists(m_chkUseFilter) ? useFilter : filter.hasActiveOptions();
        return &filter;
    }
    if (section == sectionMyTournaments)
    {
        utils::TTFilterPlayerTournaments& filter = utils::playerTournamentsFilter();
        filter.m_useMoneyType = true;
        filter.m_moneyType = money;
        if (exists(m_chkShowReg))
            filter.m_showReg = checked(m_chkShowReg);
        if (exists(m_chkHidePlayMoney))
            filter.m_hidePlayMoney = checked(m_chkHidePlayMoney);
        // The ids stay empty for a player who is not logged in, and setting them anyway removes
        // those of an earlier login from the shared filter.
        std::vector<uint32_t> ids;
        if (model && model->isLoggedIn() && model->tournamentsStore())
            ids = model->tournamentsStore()->getPlayerRegistrations(model->playerId());
        filter.setTournamentIds(ids);
        filter.m_nameFilter = name;
        filter.m_useAdvancedOptions = exists(m_chkUseFilter) ? useFilter : filter.hasActiveOptions();
        return &filter;
    }
    // Returned as it is: the money type, the stakes and the name typed in are not applied to this
    // section.
    if (section == sectionSpinAndGo)
        return &utils::spinAndGoTournamentsFilter();
    const bool sitAndGo = isSitAndGoView();
    // The two filters have different types, and the cast to the common one lets a single reference
    // stand for either.
    utils::TTFilterTournaments& filter =
        sitAndGo ? static_cast<utils::TTFilterTournaments&>(utils::sitAndGoTournamentsFilter())
                 : utils::tournamentsFilter();
    filter.m_useMoneyType = true;
    filter.m_moneyType = money;
    filter.m_specialTournType = 0;
    if (sitAndGo)
    {
        filter.m_scheduledTypes.clear();
        // The sit-and-go type is set through the filter's own function, because the reference
        // above has the more general type. Both refer to the same object.
        utils::sitAndGoTournamentsFilter().m_sngType = sng;
        // Stakes count only for sit-and-go types 1, 2 and 3. For 0, 4 and 5 the set is emptied
        // even if a stakes tab is pushed.
        filter.m_stakeTypes = sng == 0 || sng == 4 || sng == 5 ? std::set<int32_t>() : stakes;
    }
    else
    {
        filter.m_scheduledTypes.clear();
        if (scheduled != 0)
            filter.m_scheduledTypes.insert(scheduled);
        // For scheduled tournaments the stakes count for types 1, 3 and 4 and are dropped for 0, 2
        // and 5.
        filter.m_stakeTypes =
            scheduled == 0 || scheduled == 2 || scheduled == 5 ? std::set<int32_t>() : stakes;
    }
    if (exists(m_chkShowReg))
        filter.m_showReg = checked(m_chkShowReg);
    filter.m_nameFilter = name;
    filter.m_useAdvancedOptions = exists(m_chkUseFilter) ? useFilter : filter.hasActiveOptions();
    return &filter;
}

// Chooses the rows to show by storing the indexes of the matching records. It does not sort, which
// is why callers follow it with applySortIndicator.
void CMainLobbyExtended::rebuildOrder(bool tournaments)
{
    utils::TTFilter* filter = currentFilter();
    if (!filter)
        return;
    const auto rebuild = [filter](auto& list, auto match)
    {
        // Cleared before anything else, since old indexes may point past the end once the records
        // have changed.
        list.m_vOrder.clear();
        if (list.m_vInfo.empty())
            return;
        filter->initDefaults();
        // The indexes come out in the order of the records: if records 1 and 3 of four match, the
        // order is 1, 3.
        for (size_t i = 0; i < list.m_vInfo.size(); ++i)
            if (match(list.m_vInfo[i]))
                list.m_vOrder.push_back(i);
    };
    if (tournaments)
        rebuild(m_tournaments, [filter](const CTournamentInfo& t) { return filter->matchTournament(t); });
    else
        rebuild(m_tables, [filter](const CTableInfo& t) { return filter->matchTable(t); });
}

void CMainLobbyExtended::refilterCurrentList()
{
    if (m_gameTypeButtonsGroup.isEmpty() || m_gameTypeButtonsGroup.getPushedIdx() < 0)
        return;
    // The selected entry stays selected while the list still holds it (the grid keeps it by id).
    scl::CGrid* grid = currentGrid();
    // A grid without a window cannot keep a selection, so the details are reset here by reporting
    // row -1.
    if (!grid->isWindow())
        gridSelChanged(grid, -1, -1);
    rebuildOrder(isTournamentsView());
    if (grid->isWindow())
        grid->applySortIndicator();
    updateLobbyStatistics();
}

// --- tables

void CMainLobbyExtended::requestList(bool periodic)
{
    // Without a pushed section button there is no current section, so it is not known which list
    // to ask for.
    if (m_gameTypeButtonsGroup.isEmpty() || m_gameTypeButtonsGroup.getPushedIdx() < 0)
        return;
    IMainLobbyModel* model = lobbyModel();
    if (!model)
        return;
    // The cast matters: with several base classes the same dialog can have different addresses.
    // Requests made for this dialog pass the address of this base, so they name one and the same
    // requester.
    const void* requester = static_cast<const gui::IPokerDialog*>(this);
    if (isTournamentsView())
    {
        requestLobbyTournaments(*model, requester, periodic, currentSection() == sectionMyTournaments);
        return;
    }
    // The cash games section asks with type 0 for all games in one request; its type tabs then
    // accept that one answer.
    model->requestTablesList(currentSection() == sectionCashGames ? 0 : currentGameType(), false, requester);
}

void CMainLobbyExtended::removeTablesOfGameType(int32_t gameType)
{
    // Goes from the last record to the first, so a removal shifts only records that have already
    // been looked at. Records with id 0 are kept.
    for (size_t i = m_tables.AllCount(); i-- > 0;)
        if (m_tables.AllAt(i).m_gameType == gameType && m_tables.AllAt(i).m_tableId != 0)
            m_tables.RemoveAt(i);
}

// The notification's second message is the request being answered. Its game type tells which part
// of the list is replaced: one game, or everything when it is 0.
void CMainLobbyExtended::tablesListReceived(const cdm::CNotification* notification)
{
    if (isTournamentsView())
        return;
    int32_t gameType = 0;
    const CMessage* request = notification->secondMessage();
    if (request && request->typeId() == kExlGetTablesList)
    {
        gameType = request->get<int>("gameType");
        if (gameType != 0)
        {
            // One pass: the other game types' records stay, in their order (a list of thousands).
            m_tables.refill(
                [gameType](std::vector<CTableInfo>& records)
                {
                    records.erase(std::remove_if(records.begin(), records.end(),
                                                 [gameType](const CTableInfo& t)
                                                 { return t.m_gameType == gameType && t.m_tableId != 0; }),
                                  records.end());
                });
        }
        else
        {
            m_tables.Clear();
        }
    }
    else if (notification->getObjectId() != 0)
    {
        return;
    }
    else
    {
        m_tables.Clear();
    }
    // The player may have moved to another tab since the request went out. An answer for a game
    // that is not on screen is not added.
    if (isCashGamesWithType())
    {
        const std::vector<int32_t> accepted =
            exlCashGameTypes(scl::WIN(m_cashGamesTypeGroup.getPushedButton())->ctrlID());
        if (std::find(accepted.begin(), accepted.end(), gameType) == accepted.end())
            return;
    }
    else if (gameType != currentGameType())
    {
        return;
    }
    IMainLobbyModel* model = lobbyModel();
    if (model && model->tablesStore())
        for (const CTableInfo& table : model->tablesStore()->getTables(gameType))
            if ((table.m_flags & kExlFastFold) == 0)
                m_tables.add(table);
    rebuildOrder(false);
    if (currentGrid()->isWindow())
        currentGrid()->applySortIndicator();
    // Starts the selection timer without the usual 500 ms, since no player is moving through the
    // rows here.
    setTimer(m_selectionTimerId, 0, false);
    updateLobbyStatistics();
}

void CMainLobbyExtended::tableUpdated(const cdm::CNotification* notification)
{
    IMainLobbyModel* model = lobbyModel();
    if (isTournamentsView() || !model || !model->tablesStore())
        return;
    const uint32_t id = notification->getObjectId();
    const CTableInfo stored = model->tablesStore()->getTableInfo(id);
    // The record is used only if it carries the id asked for; a different id means that the store
    // has no such table.
    if (stored.m_tableId != id)
        return;
    const int index = m_tables.IndexOfId(id);
    if (index < 0)
        return;
    // Written over in place, so the indexes in the order stay valid and no rebuild is needed. The
    // filter is not run again: a table that fills up keeps its row until the next refilter.
    m_tables.AllAt(static_cast<size_t>(index)) = stored;
    scl::CGrid* grid = currentGrid();
    if (m_tables.GetIdxById(id) >= 0 && grid->isWindow())
        grid->applySortIndicator();
    // Read after the sort above, which may have moved the rows. An earlier row number could now
    // belong to another table.
    const int row = grid->isWindow() ? grid->selectedRow() : -1;
    if (row >= 0 && static_cast<size_t>(row) < m_tables.FltCount() &&
        m_tables.FltAt(static_cast<size_t>(row)).m_tableId == id)
    {
        // The players are refreshed right here, so the pending timer for the same table is
        // stopped.
        killTimer(m_selectionTimerId);
        updateLobbyStatistics();
        rebuildTablePlayers();
    }
}

void CMainLobbyExtended::tableClosed(const cdm::CNotification* notification)
{
    if (isTournamentsView() || m_tables.FltCount() == 0)
        return;
    const CMessage* message = notification->message();
    if (!message)
        return;
    const uint32_t id = message->get<unsigned int>("tableId");
    scl::CGrid* grid = currentGrid();
    int row = grid->isWindow() ? grid->selectedRow() : -1;
    // The selected table's id is noted before the removal, because afterwards the same row number
    // belongs to the table below it.
    const uint32_t selected = row >= 0 && static_cast<size_t>(row) < m_tables.FltCount()
                                  ? m_tables.FltAt(static_cast<size_t>(row)).m_tableId
                                  : 0;
    const int index = m_tables.IndexOfId(id);
    if (index < 0)
        return;
    m_tables.RemoveAt(static_cast<size_t>(index));
    if (grid->isWindow())
        grid->applySortIndicator();
    // Gets the number of rows left and whether the closed table was the selected one. The code
    // below treats row as the one selected afterwards, with a negative value meaning none.
    if (selectClosedTablesPlace(grid->isWindow() ? grid : nullptr, row, static_cast<int>(m_tables.FltCount()),
                                selected == id, row))
    {
        // The grid selects silently: the row now in the closed one's place shows its details.
        if (row >= 0)
            gridSelChanged(grid, row, -1);
        rebuildTablePlayers();
        if (row >= 0)
            setTimer(m_selectionTimerId, 500, false);
        else
            killTimer(m_selectionTimerId);
    }
    updateLobbyStatistics();
}

void CMainLobbyExtended::updateLobbyStatistics()
{
    IMainLobbyModel* model = lobbyModel();
    // Before the model is ready its figures say nothing, so the labels are emptied and no zeros
    // are shown.
    if (!model || !model->isReady())
    {
        clearLobbyStats();
        return;
    }
    const cdm::CLobbyStateInfo figures = model->lobbyState();
    showStatistic(m_lblTables.get(), "dlg.mainlobby.lbltables",
                  CStringUtf8::fromInt32(figures.tablesEffective));
    showStatistic(m_lblOnline.get(), "dlg.mainlobby.lblonline",
                  CStringUtf8::fromInt32(figures.sessionsEffective));
    showStatistic(m_lblSeated.get(), "dlg.mainlobby.lblseated",
                  CStringUtf8::fromInt32(figures.playingPlayersEffective));
    IMainLobbyManager* manager = mainLobbyManager();
    exlSetText(
        m_stJackpotLabel.get(),
        utils::formatFunds(figures.badBeatJackpot, manager ? manager->jackpotMoneyType() : 'R', true, true));
    const int32_t money = playMoneyChecked() ? 'P' : 'R';
    uint32_t counts[4] = {0, 0, 0, 0};
    // m_dt from 1 to 4 becomes index 0 to 3, in the order of the labels below: hold'em, Omaha,
    // Chinese, other. Entries for the other money type are skipped, and a game without an entry
    // shows 0.
    for (const CLobbyStatDetail& detail : figures.lobbyStatDetails)
        if (detail.m_mt == money && detail.m_dt >= 1 && detail.m_dt <= 4)
            counts[detail.m_dt - 1] = detail.m_n_tables;
    const CStringUtf8 language =
        stringBundle().suffix().empty() ? CStringUtf8("en") : stringBundle().suffix();
    scl::IStatic* labels[] = {m_stHoldemTables.get(), m_stOmahaTables.get(), m_stChineseTables.get(),
                              m_stOtherTables.get()};
    for (size_t i = 0; i < 4; ++i)
    {
        const CStringUtf8 key = "dlg.mainlobby.st-number-of-tables";
        // The text depends on the number, because languages have different plural forms. If the
        // skin lacks that form, the plain key is used.
        const CStringUtf8 textId = utils::languageEnding(key, language, static_cast<int>(counts[i]));
        const CStringUtf8 text =
            gui::CSkinLS::hasText(textId) ? gui::CSkinLS::getText(textId) : gui::CSkinLS::getText(key);
        exlSetText(labels[i], lum::base::formatPlaceholders(text, CStringUtf8::fromUInt32(counts[i], 10)));
    }
}

// --- tournaments

void CMainLobbyExtended::rebuildTournamentsList()
{
    if (!isTournamentsView())
        return;
    scl::CGrid* grid = currentGrid();
    const int row = grid->isWindow() ? grid->selectedRow() : -1;
    // The selection is remembered by id, because the list is about to be emptied and row numbers
    // will mean nothing afterwards.
    const uint32_t selected = row >= 0 && static_cast<size_t>(row) < m_tournaments.FltCount()
                                  ? m_tournaments.FltAt(static_cast<size_t>(row)).m_id
                                  : 0;
    m_tournaments.Clear();
    IMainLobbyModel* model = lobbyModel();
    const ESection section = currentSection();
    if (model && model->tournamentsStore())
        for (const CTournamentInfo& t : model->tournamentsStore()->getTournaments())
        {
            // Tournaments with either of these two bits are listed in no section.
            if ((t.m_flags & (0x4 | 0x8)) != 0)
                continue;
            // Tournaments with prize distribution 'P' belong to the spin and go section and are
            // kept out of the others. The player's own tournaments take both kinds and leave the
            // choice to the filter.
            const bool spin = t.m_prizeDistribution == 'P';
            if (section == sectionMyTournaments || (section == sectionSpinAndGo ? spin : !spin))
                m_tournaments.add(t);
        }
    rebuildOrder(true);
    if (grid->isWindow())
        grid->applySortIndicator();
    if (selected != 0)
    {
        // Gives -1 when the tournament is gone or filtered out, and passing that on clears the
        // details. If it is still there, gridSelChanged sees the same id and keeps them.
        const int position = m_tournaments.GetIdxById(selected);
        if (grid->isWindow())
            grid->selectRow(position);
        gridSelChanged(grid, position, row);
    }
    updateLobbyStatistics();
    // The flag goes down only when the seating succeeds. Otherwise the next rebuild of the list
    // tries again.
    if (m_quickSeatAwaitsList && section == sectionSitAndGo && quickSeatAtSitAndGo())
        m_quickSeatAwaitsList = false;
    if (m_selectedTournament.m_id != 0 && model && model->tournamentsStore())
    {
        const CTournamentInfoEx stored =
            model->tournamentsStore()->getTournamentInfo(m_selectedTournament.m_id);
        // Asks for the details again only when the number of registered players has changed, so a
        // rebuild without news costs no request.
        if (stored.m_id == m_selectedTournament.m_id &&
            stored.m_numPlayersRegistered != m_selectedTournament.m_numPlayersRegistered)
            if (IMainLobbyManager* manager = mainLobbyManager())
                manager->requestLobbyTournamentInfo(stored.m_id, static_cast<const gui::IPokerDialog*>(this));
    }
}

void CMainLobbyExtended::updateTournament(const CTournamentInfoEx& info)
{
    const int index = m_tournaments.IndexOfId(info.m_id);
    if (index < 0)
        return;
    // Copies only the CTournamentInfo part, as the list holds no extended records. This happens
    // even when tables are on screen, so the list is current when the player returns.
    m_tournaments.AllAt(static_cast<size_t>(index)) = static_cast<const CTournamentInfo&>(info);
    if (!isTournamentsView())
        return;
    scl::CGrid* grid = currentGrid();
    // The row is taken before the order is rebuilt, to tell whether the updated tournament was the
    // selected one.
    const int before = m_tournaments.GetIdxById(info.m_id);
    const int selected = grid->isWindow() ? grid->selectedRow() : -1;
    rebuildOrder(true);
    if (grid->isWindow())
        grid->applySortIndicator();
    const bool wasSelected = selected >= 0 && selected == before;
    int row = grid->isWindow() ? grid->selectedRow() : -1;
    if (wasSelected)
    {
        row = m_tournaments.GetIdxById(info.m_id);
        // The new data may no longer pass the filter. The row is then gone, so the grid's
        // selection and the comment go with it.
        if (row < 0)
        {
            exlSetText(m_stComment.get(), CStringUtf8());
            if (grid->isWindow())
                grid->clearSelection();
            updateLobbyStatistics();
            updateSelectedTournamentInfo();
            return;
        }
    }
    if (row < 0)
    {
        exlSetText(m_stComment.get(), CStringUtf8());
    }
    else
    {
        if (wasSelected)
        {
            if (grid->isWindow())
                grid->selectRow(row);
            gridSelChanged(grid, row, selected);
        }
        if (grid->isWindow())
            grid->scrollToRow(row);
        // The comment is set only if the selected row is the tournament just updated; news about
        // another one must not replace it.
        if (m_tournaments.FltAt(static_cast<size_t>(row)).m_id == info.m_id &&
            exlHasWindow(scl::WIN(m_stComment.get())))
        {
            // Server text is shown literally: text that looks like markup goes in as escaped markup.
            const bool markup =
                std::string_view(info.m_extraText.c_str()).find('<') != std::string_view::npos;
            scl::WIN(m_stComment.get())
                ->setText(markup ? "<span>" + cdm::escapeHtml(info.m_extraText) + "</span><br>"
                                 : info.m_extraText + "\n");
            // The tip is wrapped in a paragraph tag and so is read as markup. Its text is
            // therefore escaped in each case, not only when it contains '<'.
            scl::CTRL(m_stComment.get())
                ->setToolTip(info.m_extraText.empty() ? CStringUtf8()
                                                      : "<p>" + cdm::escapeHtml(info.m_extraText) + "</p>");
        }
    }
    updateLobbyStatistics();
    updateSelectedTournamentInfo();
}

void CMainLobbyExtended::rebuildTournamentDetails(bool redraw)
{
    // Filled anew from the store, so tournaments no longer there disappear. Cell texts and the
    // sort read this map, which is why a redraw also sorts.
    m_tournamentsById.clear();
    IMainLobbyModel* model = lobbyModel();
    if (model && model->tournamentsStore())
        for (const CTournamentInfoEx& t : model->tournamentsStore()->getTournamentsEx())
            m_tournamentsById[t.m_id] = t;
    if (redraw && isTournamentsView() && currentGrid()->isWindow())
        currentGrid()->applySortIndicator();
}

void CMainLobbyExtended::lobbyTournamentInfoReceived()
{
    if (!isTournamentsView())
        return;
    scl::CGrid* grid = currentGrid();
    const int row = grid->isWindow() ? grid->selectedRow() : -1;
    // Without a selected row there are no details to show, but the new data may still change cells
    // of the list.
    if (row < 0 || static_cast<size_t>(row) >= m_tournaments.FltCount())
    {
        rebuildTournamentDetails(true);
        return;
    }
    IMainLobbyModel* model = lobbyModel();
    if (!model || !model->tournamentsStore())
        return;
    const uint32_t id = m_tournaments.FltAt(static_cast<size_t>(row)).m_id;
    const CTournamentInfoEx stored = model->tournamentsStore()->getTournamentInfo(id);
    if (stored.m_id != id)
        return;
    // Set before updateTournament, which ends by showing the details from this member. The map is
    // rebuilt without a redraw because updateTournament sorts the grid itself.
    m_selectedTournament = stored;
    rebuildTournamentDetails(false);
    updateTournament(m_selectedTournament);
}

void CMainLobbyExtended::prizeDistributionReceived(const cdm::CNotification* notification)
{
    const CMessage* response = notification->message();
    if (!response || response->typeId() != kExlPrizeDistributionResponse)
        return;
    // Replaces the whole table, so prizes of a tournament viewed earlier are not mixed with the
    // new ones.
    m_selectedTournamentPrizes = cdm::recordsOf<CTournamentPrizeDistribution>(*response, "distributionTable");
    updateSelectedTournamentInfo();
}

void CMainLobbyExtended::grantTicketsReceived(const cdm::CNotification* notification)
{
    const CMessage* response = notification->message();
    const CMessage* request = notification->secondMessage();
    if (!response || !request || response->typeId() != kExlGrantTicketListResponse)
        return;
    const uint32_t id = request->get<unsigned int>("tournamentId");
    // Only the answer for the tournament being registered for counts. A pending id of 0 means that
    // none is awaited, so a tournament id of 0 is turned away as well.
    if (id == 0 || id != m_pendingTournamentId)
        return;
    // Reset before registering, so a second answer for the same tournament does not register the
    // player again.
    m_pendingTournamentId = 0;
    ITournamentRegistrationServices& services = tournamentRegistrationServices();
    const CTournamentInfoEx record = services.tournamentInfo(id);
    std::vector<CGrantTicketInfo> tickets = cdm::recordsOf<CGrantTicketInfo>(*response, "items");
    utils::sortGrantTicketsForUse(tickets);
    uint32_t source = 0, precision = 0;
    int64_t rate = 0;
    // A conversion is looked into only when there are no tickets. Otherwise the call is skipped,
    // and source, rate and precision stay 0.
    const bool convert =
        tickets.empty() && tournamentLobbyServices().needsCurrencyConversion(id, source, rate, precision);
    if (record.m_id != id)
    {
        LUM_LOG_WARN(s_exListsLogger, "No registration: the tournament is no longer known, ID = " +
                                          CStringUtf8::fromUInt32(id, 10));
        return;
    }
    const void* requester = static_cast<const gui::IPokerDialog*>(this);
    // One registration for each entry, using the tickets in sorted order: 3 entries with 2 tickets
    // use the first, the second and then ticket id 0. Conversion is off in that case, because the
    // ticket list was not empty.
    for (int i = 0; i < m_pendingEntryCount; ++i)
    {
        const size_t n = static_cast<size_t>(i);
        services.registerInTournament(record, static_cast<uint32_t>(i),
                                      n < tickets.size() ? tickets[n].m_id : 0, requester, convert, source,
                                      rate, precision);
    }
}

} // namespace Poker::forms
