// The poker table window's seat options: the option setters with their check boxes and player
// commands, the commands sent again on seating, the option menu, amounts in big blinds and the
// bank-up information page.
#include "forms/table/panels/tablesidepanelservices.h"
#include "forms/table/window/ctabledialog.h"

#include "cdm/cnotification.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "gamestate/cclientgamestate.h"
#include "table/cgamedatahelper.h"
#include "lum/logging/clogger.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/imenu.h"
#include "scl/ui/istatic.h"

#include <cstring>

namespace Poker::forms
{

using lum::base::CStringUtf8;

// Carries a seat option from a click on a check box or menu item to the option's value, the box's
// tick and a numbered player command for the table. Setters hand the value to the base class
// first; those with a box then tick it, and a command follows only when the option has one and its
// own condition holds. When the player is seated, a group of commands goes out again from the
// boxes and options as they stand then. Menu ticks are read back from the same options, so the
// menu keeps no state of its own.
extern lum::base::logging::CLogger s_tableLogger;

// The player commands and menu items of the seat options (named after the file: it joins batched
// compiles).
namespace seatoptions
{

// On and off are separate commands with no common pattern: waiting for the big blind is 2 for on
// and 1 for off, while the straddle is 26 and 28. One can't be worked out from the other, so name
// the constant.
constexpr int kWaitBigBlindOff = 1;
constexpr int kWaitBigBlindOn = 2;
constexpr int kMuckOn = 3;
constexpr int kMuckOff = 4;
constexpr int kAutoBlindsOn = 10;
constexpr int kAutoBlindsOff = 11;
constexpr int kMuckLosingOn = 12;
constexpr int kMuckLosingOff = 13;
constexpr int kRunItTwiceOn = 17;
constexpr int kRunItTwiceOff = 18;
constexpr int kSitOutNextBigBlindOn = 19;
constexpr int kSitOutNextBigBlindOff = 20;
constexpr int kStraddleOn = 26;
constexpr int kStraddleOff = 28;
constexpr int kAutoAnteOn = 29;
constexpr int kAutoAnteOff = 30;
constexpr int kAutoConfirmOn = 32;
constexpr int kAutoConfirmOff = 33;
constexpr int kInsuranceOn = 35;
constexpr int kInsuranceOff = 36;

// A request type for hasPendingRequest, not a player command. It shares the value 17 with
// kRunItTwiceOn, but the two are never used in the same place.
constexpr int kReturnFromAwayRequest = 17;

// These ids must match the ones the menus are built with.
// CTableDialogCommon::buildAvatarContextMenu writes 40112, 40145, 41711 and 41714 as plain
// numbers, so a change here has to be made there too.
constexpr int kItemBetAmounts = 40112;
constexpr int kItemMuck = 40113;
constexpr int kItemAutoBlinds = 40116;
constexpr int kItemBetOnEnter = 40145;
constexpr int kItemRunItTwice = 40152;
constexpr int kItemBankUp = 40153;
constexpr int kItemAutoAnte = 40209;
constexpr int kItemSitOutNextBigBlindAll = 41711;
constexpr int kItemAutoStraddle = 41714;

// The games whose hands may be run twice, and those with blinds (a straddle needs them).
bool runsTwice(int32_t game)
{
    // strchr also finds the terminating zero of its string, so without the first test a game type
    // of 0 would count as a match.
    return game != 0 && std::strchr("236GHJOPXY", game) != nullptr;
}

bool offersStraddle(int32_t game)
{
    // Contains each type of runsTwice and more: '4' may straddle but is not run twice. The zero
    // test is needed for the same reason as there.
    return game != 0 && std::strchr("12346BCDEGHJKOPQXY", game) != nullptr;
}

} // namespace seatoptions

void CTableDialog::sendPlayerCommand(int command)
{
    // Without services the command is dropped silently; callers get no sign of it, and the option
    // and its box keep the new value.
    if (ITableWindowServices* s = services())
        s->playerCommand(m_tableInfo.m_tableId, uint32_t(playerEntryIdx()), command, {},
                         static_cast<const CTableDialogCommon*>(this));
}

bool CTableDialog::isStraddleOffered() const
{
    // The cheap tests come first, and m_dataHelper has to be checked before it is used below.
    if (isTournament() || !m_tableInfo.hasFlag(CTableInfoPermanent::flagStraddle) || !m_dataHelper ||
        !seatoptions::offersStraddle(gameType()))
        return false;
    CClientGameStateBase newest;
    // The newest state decides when there is one: a client index inside the seat list means the
    // player has a seat. With 6 seats, index 2 gives true and index 6 or above gives false.
    // isPlayerSeated() is only the fallback when no state has arrived.
    if (m_dataHelper->latestGameState(newest))
        return newest.m_clientIdx < newest.m_seats.size();
    return isPlayerSeated();
}

int CTableDialog::waitBigBlindCommand() const
{
    ITableWindowServices* s = services();
    // The answer is "on" only if the configuration enables the feature and the box is both visible
    // and ticked. A ticked box that is hidden still gives command 1, off.
    const bool on = s != nullptr && s->configFlag("WaitBBActionEnabled") && isVisibleBox(m_chkWaitBB) &&
                    m_chkWaitBB->checkState();
    return on ? seatoptions::kWaitBigBlindOn : seatoptions::kWaitBigBlindOff;
}

// --- the option setters ---------------------------------------------------------------------------

void CTableDialog::setMuckLosingHand(bool value)
{
    // The option and the box change even without a seat; only the commands need one.
    CTableDialogCommon::setMuckLosingHand(value);
    tickBox(m_chkMuck, value);
    if (!isPlayerSeated())
        return;
    // Two commands go out for one option: 12 then 3 when switched on, 13 then 4 when switched off.
    sendPlayerCommand(value ? seatoptions::kMuckLosingOn : seatoptions::kMuckLosingOff);
    sendPlayerCommand(value ? seatoptions::kMuckOn : seatoptions::kMuckOff);
}

void CTableDialog::setAutoPostBlinds(bool value)
{
    CTableDialogCommon::setAutoPostBlinds(value);
    tickBox(m_chkBlind, value);
    // The condition here is the visible box, not the seat. A value set while the box is hidden is
    // still sent later by onNTPlayerSeated, which reads the option.
    if (isVisibleBox(m_chkBlind))
        sendPlayerCommand(value ? seatoptions::kAutoBlindsOn : seatoptions::kAutoBlindsOff);
}

void CTableDialog::setAutoPostAnte(bool value)
{
    CTableDialogCommon::setAutoPostAnte(value);
    tickBox(m_chkAnte, value);
    // Unlike the blinds, the command follows the state the box has after tickBox, not the
    // argument.
    if (isVisibleBox(m_chkAnte))
        sendPlayerCommand(m_chkAnte->checkState() ? seatoptions::kAutoAnteOn : seatoptions::kAutoAnteOff);
}

void CTableDialog::setRunItTwice(bool value)
{
    CTableDialogCommon::setRunItTwice(value);
    tickBox(m_chkRunItTwice, value);
    // The data helper's table info takes precedence for the pot type; the window's own copy serves
    // only until there is a helper.
    const int32_t pot = m_dataHelper ? m_dataHelper->tableInfo().m_potType : m_tableInfo.m_potType;
    // All four conditions must hold, or the option is merely kept and ticked. A seated player at
    // game 'H' with pot 'U' sends 17 or 18; at game '4', or with another pot type than 'U' or 'P',
    // nothing is sent.
    if (isPlayerSeated() && seatoptions::runsTwice(gameType()) && (pot == 'U' || pot == 'P') &&
        m_tableInfo.m_runItTwiceMode != '_')
        sendPlayerCommand(value ? seatoptions::kRunItTwiceOn : seatoptions::kRunItTwiceOff);
}

void CTableDialog::setBankUp(bool value)
{
    // This option has no player command: it goes to the base class and the box, and nothing is
    // sent to the table.
    CTableDialogCommon::setBankUp(value);
    tickBox(m_chkBankUp, value);
}

void CTableDialog::setRatesSliderWheelStepEqualBB(bool value)
{
    CTableDialogCommon::setRatesSliderWheelStepEqualBB(value);
    SetActionControls(false);
}

void CTableDialog::setChangeCashButtons(const cc::CChangeCashButtons& buttons)
{
    // preparePresets takes no argument, so the new buttons have to be handed over before it runs.
    CTableDialogCommon::setChangeCashButtons(buttons);
    if (m_stakeControlsPanel)
        m_stakeControlsPanel->preparePresets();
}

void CTableDialog::setConvertTableFundsToBB(bool value)
{
    setConvertTableFundsToBBOption(value);
}

void CTableDialog::setConvertTableFundsToBBOption(bool value)
{
    // Setting the present value again ends here, which spares the reload of the whole dialog at
    // the end.
    if (value == convertTableFundsToBB())
        return;
    // The call names the base class on purpose. An unqualified one would reach this class's
    // override, which leads back here before the value is stored, and would never end.
    CGameOptionsHolder::setConvertTableFundsToBB(value);
    if (isPlayerSeated() && m_stakeControlsPanel)
    {
        const CClientGameState& state =
            static_cast<const gui::CGameDataHelper&>(*m_dataHelper).drawingState();
        // With action 9 available the panel starts from the smallest raise, otherwise from one
        // step. For example, m_minRaiseFunds of 400 and a seat bet of 100 give setAmount(400,
        // 100).
        const int64_t added =
            state.m_availableActions.count(9) != 0 ? state.m_minRaiseFunds : state.m_stepFunds;
        // The client index may lie outside the seat list, so it is checked before use; the bet
        // then counts as 0.
        const int64_t bet =
            state.m_clientIdx < state.m_seats.size() ? state.m_seats[state.m_clientIdx].m_bet : 0;
        m_stakeControlsPanel->setAmount(added, bet);
        m_stakeControlsPanel->refreshAmounts();
    }
    // Every amount is drawn again in the new unit, as after a change of language.
    if (isWindow() && m_graphicsScene)
        reloadWholeDialog();
}

void CTableDialog::setUseFoldAsFastFold(bool value)
{
    CTableDialogCommon::setUseFoldAsFastFold(value);
    // The option is stored either way, but the actions are refreshed only at tables with the
    // fast-fold flag and only while the scene is not animating.
    if (m_tableInfo.hasFlag(CTableInfoPermanent::flagFastFold) && !sceneAnimates())
        onGameActionsChanged();
}

void CTableDialog::setAutoStraddle(bool value)
{
    CTableDialogCommon::setAutoStraddle(value);
    // The command reports what autoStraddle() returns after the base call. Where no straddle is
    // offered the option is still kept, and onNTPlayerSeated sends it if one is offered at that
    // time.
    if (isStraddleOffered())
        sendPlayerCommand(autoStraddle() ? seatoptions::kStraddleOn : seatoptions::kStraddleOff);
}

// --- the boxes ------------------------------------------------------------------------------------

void CTableDialog::applyWaitBigBlindBox()
{
    // No option is stored for this box: its tick is the only record, read again by
    // waitBigBlindCommand on the next seating.
    if (!isPlayerSeated())
        return;
    ITableWindowServices* s = services();
    const bool enabled = s != nullptr && s->configFlag("WaitBBActionEnabled");
    // The same conditions as in waitBigBlindCommand. Change both together, or the help text and
    // the command sent below could disagree.
    const bool on = enabled && isVisibleBox(m_chkWaitBB) && m_chkWaitBB->checkState();
    // If it is already the player's turn when the box is ticked, the automatic action is taken now
    // instead of waiting for another turn.
    if (on && m_dataHelper->isClientToAct())
        performAutoAction();
    if (hasWindowOf(scl::WIN(m_lblWaitBBHelp.get())))
        scl::WIN(m_lblWaitBBHelp.get())
            ->setText(getText(on ? "dlg.table.label-wait-bb-help.on" : "dlg.table.label-wait-bb-help.off"));
    sendPlayerCommand(waitBigBlindCommand());
}

void CTableDialog::commonCheckBoxClicked(scl::ICheckBox* box)
{
    // Options with a stored value are toggled from that value, whatever the box shows, and the
    // setter then ticks the box to match. The wait, insurance, straddle and sit-out boxes work the
    // other way round: their own tick is what counts.
    if (box == m_chkAnte.get())
        setAutoPostAnte(!autoPostAnte());
    else if (box == m_chkBlind.get())
        setAutoPostBlinds(!autoPostBlinds());
    else if (box == m_chkMuck.get())
        setMuckLosingHand(!muckLosingHand());
    else if (box == m_chkRunItTwice.get())
        setRunItTwice(!runItTwice());
    else if (box == m_chkBankUp.get())
        setBankUp(!bankUp());
    else if (box == m_chkWaitBB.get())
        applyWaitBigBlindBox();
    else if (box == m_chkInsurance.get())
    {
        // Insurance has no setter here. The box holds the choice, and the command goes out only
        // for a seated player at a table with the insurance flag.
        if (isPlayerSeated() && m_tableInfo.hasFlag(CTableInfoPermanent::flagInsurance))
            sendPlayerCommand(box->checkState() ? seatoptions::kInsuranceOn : seatoptions::kInsuranceOff);
    }
    else if (box == m_chkStraddle.get())
        setAutoStraddle(box->checkState());
    else if (box == m_chkSitOutNextBB.get())
        sitOutBoxClicked(box, box->checkState());
    else
        CTableDialogCommon::commonCheckBoxClicked(box);
}

void CTableDialog::sitOutBoxClicked(scl::ICheckBox* box, bool checked)
{
    // Only the next-big-blind box is handled here; the other sit-out boxes belong to the base
    // class.
    if (box != m_chkSitOutNextBB.get())
    {
        CTableDialogCommon::sitOutBoxClicked(box, checked);
        return;
    }
    // In tournaments the option doesn't exist, so neither the box nor the table is told.
    if (isTournament())
        return;
    tickBox(m_chkSitOutNextBB, checked);
    sendPlayerCommand(checked ? seatoptions::kSitOutNextBigBlindOn : seatoptions::kSitOutNextBigBlindOff);
}

void CTableDialog::returnFromAway(int ctrlId)
{
    CTableDialogCommon::returnFromAway(ctrlId);
    ITableWindowServices* s = services();
    // While a matching request for this table and entry is still pending, the box and the command
    // are left alone. The tournament test comes first and skips the lookup.
    if (isTournament() || (s != nullptr && s->hasPendingRequest(seatoptions::kReturnFromAwayRequest,
                                                                "tableId", m_tableInfo.m_tableId,
                                                                "playerEntryIdx", playerEntryIdx(), true)))
        return;
    // Coming back cancels a planned sit-out. Otherwise the box would stay ticked and the player
    // would be sat out again at the next big blind.
    tickBox(m_chkSitOutNextBB, false);
    sendPlayerCommand(seatoptions::kSitOutNextBigBlindOff);
}

void CTableDialog::onNTPlayerSeated(const cdm::CNotification* notification)
{
    // The notification may concern another table or another player, so both the table id and the
    // entry index must match before any command is sent.
    if (notification->getObjectId() == m_tableInfo.m_tableId &&
        notification->getUIntParam() == uint32_t(playerEntryIdx()))
    {
        // The box is the only source for this choice; where it has no window, no command is sent.
        if (hasWindowOf(scl::WIN(m_chkAutoConfirm.get())))
            sendPlayerCommand(m_chkAutoConfirm->checkState() ? seatoptions::kAutoConfirmOn
                                                             : seatoptions::kAutoConfirmOff);
        sendPlayerCommand(autoPostBlinds() ? seatoptions::kAutoBlindsOn : seatoptions::kAutoBlindsOff);
        // An existing ante box wins over the stored option, whereas the blinds above use the
        // option alone.
        const bool ante = hasWindowOf(scl::WIN(m_chkAnte.get())) ? m_chkAnte->checkState() : autoPostAnte();
        sendPlayerCommand(ante ? seatoptions::kAutoAnteOn : seatoptions::kAutoAnteOff);
        sendPlayerCommand(waitBigBlindCommand());
        if (hasWindowOf(scl::WIN(m_chkInsurance.get())) && isPlayerSeated() &&
            m_tableInfo.hasFlag(CTableInfoPermanent::flagInsurance))
            sendPlayerCommand(m_chkInsurance->checkState() ? seatoptions::kInsuranceOn
                                                           : seatoptions::kInsuranceOff);
        if (isStraddleOffered())
            sendPlayerCommand(autoStraddle() ? seatoptions::kStraddleOn : seatoptions::kStraddleOff);
    }
    // The base class gets the notification in every case, including those for other players, and
    // after this seat's commands have gone out.
    CTableDialogCommon::onNTPlayerSeated(notification);
}

// --- the option menu ------------------------------------------------------------------------------

void CTableDialog::optionMenuItemClicked(int commandId)
{
    switch (commandId)
    {
    // storeTableOption receives the option's key, the inverted present value and two setters, one
    // of the application's options and one of the table's.
    case seatoptions::kItemBetAmounts:
        storeTableOption("DisplayBetAmounts", !displayBetAmounts(),
                         &cc::CAppGameOptions::setDisplayBetAmounts,
                         &gui::CGameOptionsHolder::setDisplayBetAmounts);
        break;
    case seatoptions::kItemMuck:
        storeTableOption("MuckLosingHand", !muckLosingHand(), &cc::CAppGameOptions::setMuckLosingHand,
                         &gui::CGameOptionsHolder::setMuckLosingHand);
        break;
    case seatoptions::kItemAutoBlinds:
        storeTableOption("AutoPostBlinds", !autoPostBlinds(), &cc::CAppGameOptions::setAutoPostBlinds,
                         &gui::CGameOptionsHolder::setAutoPostBlinds);
        break;
    case seatoptions::kItemBetOnEnter:
        storeTableOption("BetOnEnterPressed", !betOnEnterPressed(),
                         &cc::CAppGameOptions::setBetOnEnterPressed,
                         &gui::CGameOptionsHolder::setBetOnEnterPressed);
        break;
    case seatoptions::kItemRunItTwice:
        // Run-it-twice, like the straddle below, goes through this window's setter, with no key
        // and no application option involved.
        setRunItTwice(!runItTwice());
        break;
    case seatoptions::kItemBankUp:
        storeTableOption("BankUp", !bankUp(), &cc::CAppGameOptions::setBankUp,
                         &gui::CGameOptionsHolder::setBankUp);
        break;
    case seatoptions::kItemAutoAnte:
        storeTableOption("AutoPostAnte", !autoPostAnte(), &cc::CAppGameOptions::setAutoPostAnte,
                         &gui::CGameOptionsHolder::setAutoPostAnte);
        break;
    case seatoptions::kItemAutoStraddle:
        setAutoStraddle(!autoStraddle());
        break;
    default:
        CTableDialogCommon::optionMenuItemClicked(commandId);
        break;
    }
}

void CTableDialog::menuItemTriggered(scl::IMenu* menu, scl::IMenuItem* item, int commandId)
{
    switch (commandId)
    {
    case seatoptions::kItemMuck:
    case seatoptions::kItemAutoBlinds:
    case seatoptions::kItemBetOnEnter:
    case seatoptions::kItemRunItTwice:
    case seatoptions::kItemBankUp:
    case seatoptions::kItemAutoAnte:
    case seatoptions::kItemAutoStraddle:
        // Option items share one path with optionMenuItemClicked, so a click has the same effect
        // from either menu. The ones handled here leave the switch by break and reach the update
        // below.
        optionMenuItemClicked(commandId);
        break;
    case seatoptions::kItemSitOutNextBigBlindAll:
        // In a tournament the item does nothing, though the menu is still updated afterwards.
        if (!isTournament())
            if (ITableWindowServices* s = services())
                s->sitOutNextBigBlindAtAllTables();
        break;
    default:
        CTableDialogCommon::menuItemTriggered(menu, item, commandId);
        return;
    }
    updateContextMenu(scl::CPoint(0, 0));
}

void CTableDialog::updateContextMenu(const scl::CPoint& point)
{
    // A menu that is on screen is not changed under the user's pointer.
    if (contextMenuShown())
        return;
    CTableDialogCommon::updateContextMenu(point);
    // The separate option menu takes precedence over the context menu; with neither, there is
    // nothing to mark.
    if (scl::IMenu* options = m_optionMenu != nullptr ? m_optionMenu : contextMenu())
        updateOptionMenuItems(*options);
}

void CTableDialog::updateOptionMenuItems(scl::IMenu& menu)
{
    const bool seated = isPlayerSeated();
    menu.setItemChecked(seatoptions::kItemBetAmounts, displayBetAmounts());
    menu.setItemChecked(seatoptions::kItemBetOnEnter, betOnEnterPressed());
    menu.setItemChecked(seatoptions::kItemMuck, muckLosingHand());
    menu.setItemChecked(seatoptions::kItemRunItTwice, runItTwice());
    // Run-it-twice and bank-up can be changed only from a seat. The blinds, ante and muck items
    // are only ticked here, and their enabled state is left as it was.
    menu.setItemEnabled(seatoptions::kItemRunItTwice, seated);
    menu.setItemChecked(seatoptions::kItemBankUp, bankUp());
    menu.setItemEnabled(seatoptions::kItemBankUp, seated);
    menu.setItemChecked(seatoptions::kItemAutoBlinds, autoPostBlinds());
    menu.setItemChecked(seatoptions::kItemAutoAnte, autoPostAnte());
    if (!isTournament())
    {
        bool away = false;
        if (seated)
        {
            const CClientGameStateBase& state = drawingState();
            // The index test must stay in front, as it guards the access to the seat. The lowest
            // bit of the seat's flags is what marks the player as away.
            away = state.m_clientIdx < state.m_seats.size() &&
                   (state.m_seats[state.m_clientIdx].m_stateFlags & 1) != 0;
        }
        ITableWindowServices* s = services();
        // The item is greyed out when the player is away or some table already has the option set.
        // Without services only the first condition counts.
        menu.setItemEnabled(seatoptions::kItemSitOutNextBigBlindAll,
                            !away && (s == nullptr || !s->hasTableWithSitOutNextBigBlind()));
    }
    menu.setItemEnabled(seatoptions::kItemAutoStraddle, isStraddleOffered());
    menu.setItemChecked(seatoptions::kItemAutoStraddle, autoStraddle());
}

// --- bank-up information --------------------------------------------------------------------------

void CTableDialog::buttonClicked(scl::IButton* button)
{
    // The button is recognised by its control id, not by a member pointer. A null button goes on
    // to the base class.
    if (button != nullptr && scl::WIN(button)->ctrlID() == kBankUpInfoButtonId)
    {
        showBankUpInfo();
        return;
    }
    CTableDialogCommon::buttonClicked(button);
}

void CTableDialog::showBankUpInfo()
{
    ITableSidePanelServices& services = tableSidePanelServices();
    const CStringUtf8 url = services.endpointUrl("BankUpInfoURL");
    // The page's address comes from the configuration. If it is empty, a warning is logged and no
    // page is opened.
    if (url.empty())
    {
        LUM_LOG_WARN(s_tableLogger, "The configuration names no \"BankUpInfoURL\"; no page opened");
        return;
    }
    services.openWebPage(url);
}

} // namespace Poker::forms
