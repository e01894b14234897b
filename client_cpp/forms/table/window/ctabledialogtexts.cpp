// The table window's own texts outside play: the tournament level panel and its clock, the
// countdown of the tournament's next event, the prize-sharing controls, the statistics timer and
// the avatar menu made at every skin load.

#include "forms/table/play/tablecontrols.h"
#include "forms/table/window/ctabledialogcommon.h"

#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/settings/cappsettings.h"
#include "gamestate/cclientgamestatebase.h"
#include "logic/cgameparameters.h"
#include "lum/base/conversions.h"
#include "records/tournament/ctournamentinfoex.h"
#include "scl/ui/imenuitem.h"
#include "scl/ui/istatic.h"
#include "table/cgamedatahelperbase.h"
#include "table/chat/tableinformationwriter.h"
#include "table/ctablegraphicsdatabase.h"
#include "utils/lobbydatasources.h"
#include "utils/pokerformatter.h"

#include <algorithm>
#include <random>

namespace Poker::forms
{

using tablecontrols::isLive;
using tablecontrols::isShown;

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;

namespace
{

// Turns the tournament store's level, entry and tournament records into the window's texts, and
// builds the avatar menu. updateTournamentLevelTexts is the centre: it starts or stops the clock
// and statistics timers, writes the stakes, then goes on to updateClockLabels if the window has
// both the play-time and late-registration labels, or straight to the prize-sharing and rebuy
// updates if not. Remaining times are worked out afresh from the moment a record was received, so
// a late or lost timer tick causes no drift. Labels are reached through helpers that skip missing
// ones, since a skin need not have them all.
constexpr int kClockMs = 1000;
constexpr int kStatisticsPeriodMs = 120000;
constexpr int kStatisticsSpreadMs = 5000;
// The limit is inclusive: a countdown with 300 seconds left is shown, one with 301 is not.
constexpr int32_t kClockShownWithin = 300;
constexpr uint32_t kTableAnteOnlyFlag = 0x2000;
constexpr uint32_t kTableStraddleFlag = 0x20;
constexpr uint32_t kTableReturnMoneyFlag = 0x400;
constexpr uint32_t kTableFastFoldFlag = 0x100;
constexpr uint32_t kSeatReadyToShareFlag = 0x08000000;

// Returned by reference so that setStatisticsSpreadSource can replace it. As a local static it is
// created on first use and does not depend on the order in which globals are set up.
std::function<int()>& statisticsSpreadSource()
{
    static std::function<int()> source;
    return source;
}

int statisticsSpreadMs()
{
    // A replacement source is forced into the range of the random draw: -5 becomes 0 and 9000
    // becomes 4999.
    if (statisticsSpreadSource())
        return std::clamp(statisticsSpreadSource()(), 0, kStatisticsSpreadMs - 1);
    // Seeded once and kept for later draws, so windows opened in quick succession get different
    // values from one sequence.
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, kStatisticsSpreadMs - 1)(generator);
}

void showIfAny(scl::IWindow* window, bool show)
{
    // Both the pointer and the window behind it are checked, as a control may exist before its
    // window is made or after it is gone.
    if (window != nullptr && window->isWindow())
        window->showWindow(show);
}

void setTextIfAny(scl::IWindow* window, const CStringUtf8& text)
{
    if (window != nullptr && window->isWindow())
        window->setText(text);
}

// A receipt time of 0 means none is known, and the seconds are taken as they are. Otherwise the
// time passed is taken off: 90 seconds received at 1000 leave 60 at 1030 and 0 at 1100. The sum is
// done in 64 bits and cut at zero before it is narrowed.
int32_t secondsLeft(int32_t seconds, int64_t receivedAt, int64_t now)
{
    if (receivedAt == 0)
        return std::max(0, seconds);
    return int32_t(std::max<int64_t>(0, int64_t(seconds) - (now - receivedAt)));
}

} // namespace

void CTableDialogCommon::setStatisticsSpreadSource(std::function<int()> source)
{
    // The source is shared by all table windows and affects only timers started afterwards. An
    // empty function brings back the random draw.
    statisticsSpreadSource() = std::move(source);
}

// --- the level panel -----------------------------------------------------------------------------

bool CTableDialogCommon::tournamentLevelBlinds(int64_t& smallBlind, int64_t& bigBlind) const
{
    const utils::ILobbyDataSources* data = utils::lobbyDataSources();
    if (!isTournament() || data == nullptr || data->tournamentsStore() == nullptr)
        return false;
    const cdm::CTournamentLevelInfo level = data->tournamentsStore()->getLevel(m_tableInfo.m_tour);
    // A level of -1 means that none is known. On false both output arguments keep their old
    // values, so callers must not read them without checking the result.
    if (level.level == -1 || level.currentBigBlind <= 0)
        return false;
    smallBlind = level.currentBlind;
    bigBlind = level.currentBigBlind;
    return true;
}

void CTableDialogCommon::updateTournamentLevelTexts()
{
    const utils::ILobbyDataSources* data = utils::lobbyDataSources();
    if (isTournament() && data != nullptr && data->tournamentsStore() != nullptr && m_dataHelper)
    {
        const cdm::CTournamentsStore& store = *data->tournamentsStore();
        const CTournamentInfoEx tournament = store.getTournamentInfo(m_tableInfo.m_tour);
        const cdm::CTournamentLevelInfo level = store.getLevel(m_tableInfo.m_tour);
        // The tournament counts as running only with a known level, no pause at this table and
        // state 'R' or 'S'. This one value decides on the timers and on which controls are
        // visible.
        const bool runs = level.level != -1 && drawingState().m_tablePauseType == 'N' &&
                          (tournament.m_state == 'R' || tournament.m_state == 'S');
        if (runs)
        {
            setTimer(kTournamentClockTimer, kClockMs, true);
            // This can be called on each update, as it returns at once when its timer is already
            // going.
            startStatisticsTimer();
        }
        else
        {
            killTimer(kTournamentClockTimer);
            killTimer(kStatisticsTimer);
            // Without this reset startStatisticsTimer would take the killed timer for a live one
            // and never start it again after a pause.
            m_statisticsTimerStarted = false;
        }
        // The wall clock is in microseconds, while the records count in seconds.
        const int64_t now = wallClockMicroseconds() / 1000000;
        const int64_t elapsed = now - level.receivedAt;
        // A level of 600 seconds received 45 seconds ago has 555 left. Once it has run out the
        // value stays at 0 until a new record arrives.
        const int32_t levelLeft = int32_t(std::max<int64_t>(0, level.levelTime - elapsed));
        const int32_t breakLeft = int32_t(std::max<int64_t>(0, level.breakTime - elapsed));

        // Levels are counted from 0 and shown from 1. An unknown level of -1 would read 0, but the
        // label is hidden then because runs is false.
        setTextIfAny(scl::WIN(m_lblLevel.get()), CStringUtf8(std::to_string(int64_t(level.level) + 1)));
        const auto funds = [](int64_t amount) { return utils::formatFunds(amount, 'T', true, true, false); };
        const bool chinese = isChineseGame();
        const int32_t game = gameType();
        // Picks the text by ante first, then by game, with Chinese games tested before 'K'. With
        // stakes of 100 and 200 and an ante of 25, an ordinary game shows all three amounts, while
        // 'K' shows 100 and 25. kTableAnteOnlyFlag matters only when there is an ante.
        const auto stakes = [&](int64_t first, int64_t second, int64_t ante)
        {
            if (ante > 0)
            {
                if (chinese)
                    return formatPlaceholders(
                        getText("common-string.tournament.unit-cost-ante-fmt"),
                        formatPlaceholders(getText("common-string.table-stakes-chinese-fmt-ext"),
                                           funds(first)),
                        funds(ante));
                if (game == 'K' || m_tableInfo.hasFlag(kTableAnteOnlyFlag))
                    return formatPlaceholders(getText("common-string.tournament.stakes-ante-only-fmt"),
                                              funds(first), funds(ante));
                return formatPlaceholders(getText("common-string.tournament.blinds-fmt"), funds(first),
                                          funds(second), funds(ante));
            }
            if (chinese)
                return formatPlaceholders(getText("common-string.table-stakes-chinese-fmt-ext"),
                                          funds(first));
            if (game == 'K')
                return formatPlaceholders(getText("common-string.tournament.stakes-ante-only-no-ante-fmt"),
                                          funds(first));
            return formatPlaceholders(getText("common-string.tournament.blinds-no-ante-fmt"), funds(first),
                                      funds(second));
        };
        setTextIfAny(scl::WIN(m_lblCurBlind.get()),
                     stakes(level.currentBlind, level.currentBigBlind, level.currentAnte));
        // The table's stakes text follows each blinds raise.
        if (level.level != -1 && level.currentBigBlind > 0 &&
            (level.currentBlind != m_captionSmallBlind || level.currentBigBlind != m_captionBigBlind))
        {
            // The pair last used is remembered, so the caption is rebuilt only when the blinds
            // differ. Going from 50/100 to 100/200 rebuilds it once, and further updates in that
            // level leave it alone.
            m_captionSmallBlind = level.currentBlind;
            m_captionBigBlind = level.currentBigBlind;
            updateWindowCaption();
        }
        setTextIfAny(scl::WIN(m_lblNextBlind.get()),
                     stakes(level.nextBlind, level.nextBigBlind, level.nextAnte));
        setTextIfAny(scl::WIN(m_lblLevelTime.get()), utils::formatSeconds(levelLeft, *this));
        setTextIfAny(scl::WIN(m_lblBreakTime.get()), utils::formatSeconds(breakLeft, *this));

        scl::IWindow* levelControls[] = {scl::WIN(m_lblLevelTitle.get()),     scl::WIN(m_lblLevel.get()),
                                         scl::WIN(m_lblCurBlindTitle.get()),  scl::WIN(m_lblCurBlind.get()),
                                         scl::WIN(m_lblNextBlindTitle.get()), scl::WIN(m_lblNextBlind.get())};
        scl::IWindow* levelClock[] = {scl::WIN(m_lblLevelTimeTitle.get()), scl::WIN(m_lblLevelTime.get())};
        scl::IWindow* breakControls[] = {scl::WIN(m_lblBreakTimeTitle.get()), scl::WIN(m_lblBreakTime.get())};
        // With both labels present, updateClockLabels takes over the choice of which clock is
        // visible; without them the break controls are managed right here.
        const bool bothClocks = hasWindowOf(scl::WIN(m_lblPlayTime.get())) &&
                                hasWindowOf(scl::WIN(m_lblLateRegistrationTime.get()));
        for (scl::IWindow* control : levelControls)
            showIfAny(control, runs);
        // A level without a clock (levels that rise by hands) shows no time, nor a break that is
        // not scheduled: "Next level in 0 s" was the room's missing clock, not a level ending.
        for (scl::IWindow* control : levelClock)
            showIfAny(control, runs && level.levelTime > 0);
        // When the tournament is not running and the window has both labels, the break controls
        // are skipped here, because a break clock may be just what has to be shown then.
        if (runs || !bothClocks)
            for (scl::IWindow* control : breakControls)
                showIfAny(control, runs && level.breakTime > 0);

        if (bothClocks)
        {
            if (runs)
                setTimer(kTournamentClockTimer, kClockMs, true);
            else
            {
                killTimer(kTournamentClockTimer);
                // During a pause the three clocks are hidden first, and updateClockLabels below
                // brings back the one that still counts down. If none does, they stay hidden,
                // because it writes a zero only into a label that is visible.
                if (drawingState().m_tablePauseType != 'N')
                    for (scl::IWindow* clock : {scl::WIN(m_lblBreakTime.get()), scl::WIN(m_lblPlayTime.get()),
                                                scl::WIN(m_lblLateRegistrationTime.get())})
                        showIfAny(clock, false);
            }
            updateClockLabels();
        }
        else
        {
            // updateClockLabels ends with the prize-sharing update itself, so only this branch has
            // to ask for it.
            updateSharePrizeTexts();
            updateRebuyPanel();
        }
    }
    // Outside the condition above, so the table information is refreshed for cash tables as well.
    if (m_tableInfoPresenter)
        m_tableInfoPresenter->refresh();
}

void CTableDialogCommon::setClockText(scl::IStatic* label, const char* titleId, int32_t seconds)
{
    scl::IWindow* window = scl::WIN(label);
    if (!hasWindowOf(window))
        return;
    const CStringUtf8 duration = utils::formatSeconds(seconds, *this);
    // The title and the time are joined with nothing between them, so a space has to be part of
    // the title's text. A null title leaves the bare time, as the rebuy label needs.
    window->setText(titleId != nullptr ? getText(titleId) + duration : duration);
}

void CTableDialogCommon::updateClockLabels()
{
    const utils::ILobbyDataSources* data = utils::lobbyDataSources();
    if (!isTournament() || data == nullptr || data->tournamentsStore() == nullptr)
        return;
    const cdm::CTournamentsStore& store = *data->tournamentsStore();
    const cdm::CTournamentLevelInfo level = store.getLevel(m_tableInfo.m_tour);
    const CTournamentInfoEx tournament = store.getTournamentInfo(m_tableInfo.m_tour);
    // A negative entry index is raised to 0 first; cast directly, -1 would become 4294967295.
    const cdm::CTournamentEntryStatus status =
        store.getEntryStatus(m_tableInfo.m_tour, uint32_t(std::max(playerEntryIdx(), 0)));
    const int64_t now = wallClockMicroseconds() / 1000000;
    const int64_t elapsed = now - level.receivedAt;
    // Play and break time may turn negative once they have run out. That is harmless, because the
    // selection below skips whatever is not above zero.
    const int64_t play = int64_t(level.playTime) - elapsed;
    const int64_t pause = int64_t(level.breakTime) - elapsed;
    // Late registration counts only with its flag, type 'S' and a time limit other than zero. In
    // other cases it is 0, which the selection treats as not running.
    const int32_t lateRegistration =
        tournament.hasFlag(CTournamentInfo::flagLateRegistration) && tournament.m_tournamentType == 'S' &&
                tournament.m_lateRegistrationTimeLimit != 0
            ? secondsLeft(status.secondsToLateRegistrationPeriodEnd, status.receivedAt, now)
            : 0;
    // Counted from the receipt time of the entry status, not from that of the level, as the two
    // records arrive separately.
    const int32_t rebuy = tournament.hasFlag(CTournamentInfo::flagRebuy)
                              ? secondsLeft(status.secondsToRebuyPeriodEnd, status.receivedAt, now)
                              : 0;

    enum EClock
    {
        none,
        playClock,
        rebuyClock,
        breakClock,
        lateRegistrationClock
    };
    // Running countdowns in the order that decides ties.
    const std::pair<EClock, int64_t> running[] = {{playClock, play},
                                                  {rebuyClock, rebuy},
                                                  {breakClock, pause},
                                                  {lateRegistrationClock, lateRegistration}};
    // The clock with the fewest seconds left wins. The comparison is strict, so on a tie the
    // earlier entry stays: play and break both at 240 show the play clock. With play at 500 and
    // rebuy at 120, the rebuy clock is shown.
    EClock shownClock = none;
    int64_t fewest = 0;
    bool anyRuns = false;
    for (const auto& [clock, left] : running)
    {
        if (left <= 0)
            continue;
        anyRuns = true;
        if (shownClock == none || left < fewest)
        {
            shownClock = clock;
            fewest = left;
        }
    }
    // Testing the smallest value is enough, since the others can only be larger. anyRuns stays
    // true here, which lets the last case tell "too far off" from "nothing running".
    if (shownClock != none && fewest > kClockShownWithin)
        shownClock = none;

    scl::IWindow* playLabel = scl::WIN(m_lblPlayTime.get());
    scl::IWindow* breakLabel = scl::WIN(m_lblBreakTime.get());
    scl::IWindow* lateLabel = scl::WIN(m_lblLateRegistrationTime.get());
    scl::IWindow* rebuyTitle = scl::WIN(m_lblRebuyTimerTitle.get());
    scl::IWindow* rebuyLabel = scl::WIN(m_lblRebuyTimer.get());
    // Hides the other labels and then shows the one given, which is not hidden in between. A null
    // argument hides all five.
    const auto showOnly = [&](scl::IWindow* keep)
    {
        for (scl::IWindow* label : {playLabel, breakLabel, lateLabel, rebuyTitle, rebuyLabel})
            if (label != keep)
                showIfAny(label, false);
        showIfAny(keep, true);
    };
    switch (shownClock)
    {
    case playClock:
        setClockText(m_lblPlayTime.get(), "dlg.table.play-time-title", int32_t(std::max<int64_t>(play, 0)));
        showOnly(playLabel);
        break;
    case rebuyClock:
        // The rebuy title and time are not touched here, because updateRebuyPanel looks after
        // them.
        for (scl::IWindow* label : {playLabel, breakLabel, lateLabel})
            showIfAny(label, false);
        updateRebuyPanel();
        break;
    case breakClock:
        setClockText(m_lblBreakTime.get(), "dlg.table.break-time-title",
                     int32_t(std::max<int64_t>(pause, 0)));
        showOnly(breakLabel);
        break;
    case lateRegistrationClock:
        setClockText(m_lblLateRegistrationTime.get(), "dlg.table.late-registration-time-title",
                     lateRegistration);
        showOnly(lateLabel);
        break;
    case none:
        // If something runs but is more than 300 seconds off, all labels disappear. If nothing
        // runs, the label still on screen is set to zero instead of freezing at its last second;
        // the first visible one in this order gets it.
        if (anyRuns)
            showOnly(nullptr);
        else if (isShown(breakLabel))
            setClockText(m_lblBreakTime.get(), "dlg.table.break-time-title", 0);
        else if (isShown(playLabel))
            setClockText(m_lblPlayTime.get(), "dlg.table.play-time-title", 0);
        else if (isShown(lateLabel))
            setClockText(m_lblLateRegistrationTime.get(), "dlg.table.late-registration-time-title", 0);
        else if (isShown(rebuyLabel))
            setClockText(m_lblRebuyTimer.get(), nullptr, 0);
        break;
    }
    // Reached from each case, so the prize-sharing controls follow every clock update.
    updateSharePrizeTexts();
}

void CTableDialogCommon::updateSharePrizeTexts()
{
    scl::IWindow* box = scl::WIN(m_chkSharePrize.get());
    // The check box stands for the whole group: in a skin without it nothing below is done, not
    // even the update of the automatic-action boxes.
    if (!hasWindowOf(box) || !m_dataHelper)
        return;
    const bool offered = m_dataHelper->isPrizeSharingOffered();
    for (scl::IWindow* control :
         {box, scl::WIN(m_lblSharePrizeComment.get()), scl::WIN(m_lblSharePrize.get()),
          scl::WIN(m_lblReadyToSharePrizeComment.get()), scl::WIN(m_lblReadyToSharePrize.get())})
        showIfAny(control, offered);
    // Both texts start empty and stay so when no sharing is offered, which clears old numbers from
    // the labels as they are hidden.
    CStringUtf8 ready;
    CStringUtf8 amount;
    const utils::ILobbyDataSources* data = utils::lobbyDataSources();
    if (offered)
    {
        uint32_t readySeats = 0;
        uint32_t occupied = 0;
        for (const CClientSeat& seat : drawingState().m_seats)
        {
            // Empty seats are skipped before the flag is read, so a flag left on one cannot raise
            // the count. With 9 seats, 6 of them occupied and 4 of those flagged, the text gets 4
            // and 6.
            if (!seat.isOccupied())
                continue;
            ++occupied;
            if ((seat.m_stateFlags & kSeatReadyToShareFlag) != 0)
                ++readySeats;
        }
        ready = formatPlaceholders(getText("dlg.table.stat-ready-to-share-prize"),
                                   CStringUtf8::fromUInt32(readySeats), CStringUtf8::fromUInt32(occupied));
        // Without a store the amount stays empty, while the count of ready seats is still shown.
        if (data != nullptr && data->tournamentsStore() != nullptr)
        {
            const cdm::CTournamentsStore& store = *data->tournamentsStore();
            const CTournamentInfoEx tournament = store.getTournamentInfo(m_tableInfo.m_tour);
            const cdm::CTournamentEntryStatus status =
                store.getEntryStatus(m_tableInfo.m_tour, uint32_t(std::max(playerEntryIdx(), 0)));
            amount = utils::formatFunds(status.sharedPrizeAmount, tournament.m_moneyType, true, true, false);
        }
    }
    setTextIfAny(scl::WIN(m_lblReadyToSharePrize.get()), ready);
    setTextIfAny(scl::WIN(m_lblSharePrize.get()), amount);
    UpdateAutoActionCheckboxes();
}

void CTableDialogCommon::startStatisticsTimer()
{
    // Keeps repeated calls from restarting the timer. Each restart would begin the two-minute wait
    // anew, and frequent updates could then hold it off for good.
    if (m_statisticsTimerStarted)
        return;
    const cc::CAppManager* manager = cc::CAppManager::instance();
    const cc::CAppGameOptions* options = manager != nullptr ? manager->gameOptions() : nullptr;
    // Either switch is enough to turn statistics off: the table's own option or the application's.
    if (disableStatistics() || (options != nullptr && options->values().disableStatistics))
        return;
    int32_t moneyType = m_tableInfo.m_moneyType;
    if (isTournament())
    {
        const utils::ILobbyDataSources* data = utils::lobbyDataSources();
        if (data == nullptr || data->tournamentsStore() == nullptr)
            return;
        // A tournament's money type comes from its own record and replaces the one in the table
        // info.
        moneyType = data->tournamentsStore()->getTournamentInfo(m_tableInfo.m_tour).m_moneyType;
    }
    // Only money type 'R' gets the timer. Each early return leaves m_statisticsTimerStarted false,
    // so a later call tries again, for instance once the store is there.
    if (moneyType != 'R')
        return;
    // The period lies between 120000 and 124999 ms. The random part keeps several open tables from
    // all asking at the same moment.
    setTimer(kStatisticsTimer, kStatisticsPeriodMs + statisticsSpreadMs(), true);
    m_statisticsTimerStarted = true;
}

bool CTableDialogCommon::isEmoticonsEnabled() const
{
    return cc::CAppSettings().getBool("Settings/Chat/UseEmoticons", true);
}

// --- the avatar menu -----------------------------------------------------------------------------

void CTableDialogCommon::buildAvatarContextMenu()
{
    // The menu object is made once and then only emptied and refilled, so a pointer to it stays
    // valid when a skin is loaded again.
    if (!m_contextMenu)
        m_contextMenu.reset(scl::IMenu::createInstance(subsystem(), false));
    scl::IMenu& menu = *m_contextMenu;
    menu.clear();
    const int kind = subsystem();
    // The target menu is a parameter because the highlight submenu is filled by the same helper as
    // the main one.
    const auto item = [this, kind](scl::IMenu& into, const char* textId, int command) {
        into.appendItem(scl::IMenuItem::createInstance(kind, getText(textId), command, CStringUtf8(), false));
    };

    scl::IMenu* backlight =
        scl::IMenu::createInstance(kind, getText("dlg.table.context-menu.backlight-avatar"));
    item(*backlight, "dlg.table.context-menu.backlight-avatar.disable", 41697);
    backlight->addSeparator();
    // Command ids run from 42101 to 42112 and are tied to the colour's number, not to its place in
    // the menu. If colour 3 has no text it is left out, and colour 4 still sends 42104.
    for (int n = 1; n <= 12; ++n)
    {
        const CStringUtf8 id =
            "dlg.table.context-menu.backlight-avatar.color-" + CStringUtf8::fromUInt32(uint32_t(n));
        if (hasText(id))
            backlight->appendItem(
                scl::IMenuItem::createInstance(kind, getText(id), 42100 + n, CStringUtf8(), false));
    }
    backlight->addSeparator();
    item(*backlight, "dlg.table.context-menu.backlight-avatar.choose", 41707);
    // An item made from a submenu takes no command when it is created, so its id has to be set
    // afterwards.
    scl::IMenuItem* backlightItem = scl::IMenuItem::createInstance(kind, backlight, CStringUtf8(), false);
    backlightItem->setCommandId(41696);
    menu.appendItem(backlightItem);

    item(menu, "dlg.table.context-menu.hide-avatar", 41695);
    menu.addSeparator();
    item(menu, "dlg.table.context-menu.player-note", 41676);
    // A missing text leaves the item out, which lets a language file or skin do without it. The
    // straddle and double rebuy items follow the same rule.
    if (hasText("dlg.table.context-menu.transfer-money"))
        item(menu, "dlg.table.context-menu.transfer-money", 40211);
    menu.addSeparator();
    item(menu, "dlg.table.context-menu.hide-player-popup-chat-messages", 41708);
    item(menu, "dlg.mainlobby.menu.options.disable-dealer-chat-messages", 40174);
    item(menu, "dlg.table.context-menu.block-player-chat-messages", 41709);
    menu.addSeparator();
    // Both are needed: the text and a table that allows straddles. CTableDialog later sets the
    // item's tick and enabled state by the same id.
    if (hasText("dlg.table.context-menu.auto-straddle") && m_tableInfo.hasFlag(kTableStraddleFlag))
        item(menu, "dlg.table.context-menu.auto-straddle", 41714);
    item(menu, "dlg.table.context-menu.get-money", 41673);
    if (m_tableInfo.hasFlag(kTableReturnMoneyFlag))
        item(menu, "dlg.table.context-menu.return-money", 41713);
    if (isTournament())
    {
        item(menu, "dlg.table.context-menu.rebuy", 41674);
        if (hasText("dlg.table.context-menu.rebuy-2x"))
            item(menu, "dlg.table.context-menu.rebuy-2x", 41720);
    }
    item(menu, "dlg.table.context-menu.change-avatar", 41675);
    // Adds a separator only if the last entry isn't one already. The empty test has to come first,
    // because back() needs at least one element.
    if (menu.isEmpty() || !menu.items().back()->isSeparator())
        menu.addSeparator();
    if (!isTournament())
        item(menu, "dlg.table.context-menu.sit-out-at-next-bb-on-all-tables", 41711);
    item(menu, "dlg.table.context-menu.sit-out-on-all-tables", 41682);
    item(menu, "dlg.table.context-menu.sit-in-on-all-tables", 41683);
    const gui::CTableGraphicsDataBase* graphics = graphicsData();
    // Without graphics data this is false, so the seat items are offered. An m_clientSeatIndex of
    // 3 removes them, while 0 or a negative one keeps them. Fast-fold tables don't get them in
    // either case.
    const bool placedAboveZero = graphics != nullptr && graphics->m_clientSeatIndex > 0;
    if (!placedAboveZero && !m_tableInfo.hasFlag(kTableFastFoldFlag))
    {
        menu.addSeparator();
        item(menu, "dlg.table.context-menu.sit-down-here", 41678);
        item(menu, "dlg.table.context-menu.favorite-seat", 41679);
    }
    menu.addSeparator();
    item(menu, "dlg.table.context-menu.replay", 41677);
    menu.addSeparator();
    item(menu, "dlg.mainlobby.menu.options.animation", 40103);
    item(menu, "dlg.mainlobby.menu.options.sound", 40104);
    // The item is added only if the application knows this id as a menu command.
    if (cc::CAppManager::isMenuCommandId(40112))
        item(menu, "dlg.mainlobby.menu.options.bet-amounts", 40112);
    item(menu, "dlg.mainlobby.menu.options.auto-open-table", 40117);
    item(menu, "dlg.mainlobby.menu.options.bet-on-enter-pressed", 40145);
    // Runs after all the items above are in place, so an override can change or remove any of
    // them.
    CustomizeMenuItems(menu);
    menu.setEventProcessor(this);
}

} // namespace Poker::forms
