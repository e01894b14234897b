// The poker table window's seat-option and pre-action check boxes: when each box shows, what
// ticking it sends, how the boxes travel between windows, the pre-selected action played when
// the turn comes, the action buttons' enabled states and the automatic seat top-up.
#include "forms/table/play/ctablestakecontrolscontainer.h"
#include "forms/table/play/tablecontrols.h"
#include "forms/table/window/ctabledialog.h"

#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappmanager.h"
#include "gui/ui/cwidgetactionbutton.h"
#include "logic/cgameparameters.h"
#include "lum/logging/clogger.h"
#include "records/tournament/ctournamentinfoex.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"
#include "table/cgamedatahelper.h"
#include "table/ctablegraphicsdata.h"
#include "utils/ichatservices.h"

#include <algorithm>

namespace Poker::forms
{

using tablecontrols::isLive;
using tablecontrols::isShown;

using lum::base::CStringUtf8;

// Decides from two table states, the newest one and the one drawn on screen, which boxes the own
// seat may see, and turns their ticks into commands or played actions. updateSeatOptionControls
// asks the can... tests for each drawn state and shows or hides boxes through showBox, which can
// keep a tick while the box is hidden. At the turn performAutoAction matches those ticks against
// the allowed actions and remembers the drawn state it answered, so one state gets one answer
// unless that answer is refused. checkSeatCashTopUp is a separate path that watches the own stack
// and keeps its own once-only marks between calls.
extern lum::base::logging::CLogger s_tableLogger;

namespace
{

// Table flags.
constexpr uint32_t kBoxStraddleTable = 0x20;
// Here a ticked fold is left to the player while useFoldAsFastFold is on, and a reserved seat with
// a non-zero entry index may still add chips.
constexpr uint32_t kBoxFastFoldTable = 0x100;
// Such tables start with automatic blinds on whatever the application option says, and
// showAutoActionBoxes does not show the call-any box on them.
constexpr uint32_t kBoxAllInOrFoldTable = 0x400;
// Pre-action boxes may appear from round 0 on these tables, where most games wait for a later
// round; the blind box and the sit-out-next box stay away.
constexpr uint32_t kBoxAnteOnlyTable = 0x2000;
// Requests whose pending state the boxes read.
constexpr int kBoxSitDownRequest = 11;
constexpr int kBoxReturnFromAwayRequest = 17;
// While this request is pending for the own entry, the pre-action boxes do not apply and
// performAutoAction sends nothing more.
constexpr int kBoxPlayExRequest = 307;
// A null seat has no flags, so the result of ownSeat can be passed in untested. Callers that need
// a seat must still test for null themselves, because "not sitting out" is also what a missing
// seat reports.
bool seatFlag(const CClientSeat* seat, uint32_t flag)
{
    return seat != nullptr && (seat->m_stateFlags & flag) != 0;
}

bool isStudGameType(int32_t game)
{
    return game == 'R' || game == 'S' || game == 'T';
}

bool isRummyGameType(int32_t game)
{
    return game == 'A' || game == 'V' || game == 'W';
}

// Defined by exclusion: a game letter that none of the three tests recognises counts as a blind
// game.
bool isBlindGameType(int32_t game)
{
    return !isStudGameType(game) && !CGameParameters::isChineseFamilyGame(game) && !isRummyGameType(game);
}

bool isStandPatGameType(int32_t game)
{
    return CGameParameters::isDrawGameType(game) || game == 'J';
}

// Without chat services every key reads as off. For a key that restricts something, such as the
// one canStraddle tests, that leaves the feature available.
bool miniConfigFlag(const char* key)
{
    const utils::IChatServices* services = utils::chatServices();
    return services != nullptr && services->configFlag(key);
}

const cc::CAppGameOptions* managerGameOptions()
{
    cc::CAppManager* manager = cc::CAppManager::instance();
    return manager != nullptr ? manager->gameOptions() : nullptr;
}

} // namespace

// --- state and commands --------------------------------------------------------------------------

CClientGameState CTableDialog::latestState() const
{
    CClientGameState state;
    const auto* helper = static_cast<const gui::CGameDataHelper*>(m_dataHelper.get());
    if (helper == nullptr)
        return state;
    // A newest state without seats cannot answer questions about the own seat, so the drawn state
    // replaces it. The result is a copy: keep it in a local variable for as long as a seat pointer
    // taken from it is in use.
    if (!helper->latestGameState(state) || state.m_seats.empty())
        state = helper->drawingState();
    return state;
}

// Acts on a change only: with isHidden() true and show true the window is shown, with isHidden()
// false and show true nothing happens, so repeated calls are cheap. Passing false for
// untickWhenHidden keeps the tick, which matters because performAutoAction reads most ticks
// without asking whether the box is visible.
void CTableDialog::showBox(scl::IWindow* box, bool show, bool untickWhenHidden)
{
    if (!isLive(box))
        return;
    if (box->isHidden() == show)
        box->showWindow(show);
    if (!show && untickWhenHidden)
        if (auto* check = dynamic_cast<scl::ICheckBox*>(box); check != nullptr && check->checkState())
            check->setCheckState(false, false);
}

// --- start-up and the boxes between windows --------------------------------------------------------

void CTableDialog::InitDialog()
{
    CTableDialogCommon::InitDialog();
    if (!isWindow())
        return;
    if (isLive(scl::WIN(m_chkWaitBB.get())))
        m_chkWaitBB->setCheckState(miniConfigFlag("WaitBBActionEnabled"), false);
    const cc::CGameOptionValues* app = appGameOptionValues();
    // The application options may be missing, in which case the table flag alone decides. The same
    // result picks the help text below, so the label and the setting start in agreement.
    const bool autoBlinds =
        (app != nullptr && app->autoPostBlinds) || m_tableInfo.hasFlag(kBoxAllInOrFoldTable);
    setAutoPostBlinds(autoBlinds);
    if (isLive(scl::WIN(m_lblWaitBBHelp.get())))
        scl::WIN(m_lblWaitBBHelp.get())
            ->setText(
                getText(autoBlinds ? "dlg.table.label-wait-bb-help.off" : "dlg.table.label-wait-bb-help.on"));
    if (isLive(scl::WIN(m_chkStraddle.get())))
        m_chkStraddle->setCheckState(values().autoStraddle, false);
    // A panel that is null or is not a window fails the cast and is passed over.
    for (gui::IPokerPanel* panel : {m_chineseHandsResultsPanel, m_chineseCombinationsPanel})
        if (auto* window = dynamic_cast<scl::IWindow*>(panel); isLive(window))
            window->raise();
    // Club tables start with auto-confirm ticked, while the insurance box follows the table's own
    // flag.
    if (m_tableInfo.m_club != 0)
    {
        if (isLive(scl::WIN(m_chkAutoConfirm.get())))
            m_chkAutoConfirm->setCheckState(true, false);
        if (isLive(scl::WIN(m_chkInsurance.get())))
            m_chkInsurance->setCheckState(m_tableInfo.hasFlag(CTableInfoPermanent::flagInsurance), false);
    }
}

// The stored autoStraddle value wins over the box: if the two have drifted apart, the box is
// brought back to the value here.
void CTableDialog::EnableControls()
{
    CTableDialogCommon::EnableControls();
    enableChineseControls();
    enableChineseRowControls();
    if (isLive(scl::WIN(m_chkStraddle.get())) && m_chkStraddle->checkState() != values().autoStraddle)
        m_chkStraddle->setCheckState(values().autoStraddle, false);
}

// Each number is the box's byte index in the option string that getAutoActionOptions writes and
// setAutoActionOptions reads, so renumbering would misread strings already written. The order of
// the list is the order in which options are applied, which is why 21 stands between 8 and 9.
// Pointers may be null, and both callers test them with isLive.
std::vector<std::pair<size_t, scl::ICheckBox*>> CTableDialog::positionedBoxes() const
{
    // Straddle after bank up, as the options are applied.
    return {{1, m_chkSitOutNextBB.get()}, {3, m_chkAnte.get()},          {4, m_chkBlind.get()},
            {5, m_chkWaitBB.get()},       {6, m_chkMuck.get()},          {7, m_chkRunItTwice.get()},
            {8, m_chkBankUp.get()},       {21, m_chkStraddle.get()},     {9, m_chkCheckFold.get()},
            {10, m_chkFold.get()},        {11, m_chkCheckCallAny.get()}, {12, m_chkCheckCall.get()},
            {13, m_chkBetRaiseAny.get()}, {14, m_chkBetRaise.get()},     {15, m_chkStandPat.get()}};
}

void CTableDialog::clearSitOutCheckbox()
{
    if (isLive(scl::WIN(m_chkSitOutNextBB.get())))
        m_chkSitOutNextBB->setCheckState(false, false);
    CTableDialogCommon::clearSitOutCheckbox();
}

// The base class writes its bytes first and this method then overwrites or appends its own
// positions. A box that is not live leaves its byte as the base left it.
void CTableDialog::getAutoActionOptions(CStringUtf8& options) const
{
    CTableDialogCommon::getAutoActionOptions(options);
    std::string bytes(options.c_str(), options.size());
    for (const auto& [position, box] : positionedBoxes())
    {
        if (!isLive(scl::WIN(box)))
            continue;
        // Gaps are filled with zero bytes, which read back as unticked. A 9-byte string meeting
        // position 21 grows to 22 bytes, with 9 to 20 set to zero until their own boxes are
        // reached.
        if (bytes.size() <= position)
            bytes.resize(position + 1, '\0');
        bytes[position] = box->checkState() ? '\1' : '\0';
    }
    // The length is passed explicitly because the content holds zero bytes, at which a plain C
    // string would end.
    options = CStringUtf8(bytes.data(), bytes.size());
}

void CTableDialog::setAutoActionOptions(const CStringUtf8& options)
{
    CTableDialogCommon::setAutoActionOptions(options);
    const std::string bytes(options.c_str(), options.size());
    for (const auto& [position, box] : positionedBoxes())
    {
        // A string shorter than the position says nothing about that box, so the box keeps its
        // present state instead of being unticked.
        if (!isLive(scl::WIN(box)) || position >= bytes.size())
            continue;
        const bool on = bytes[position] != '\0';
        // Positions 6 and 7 go through their setters instead of touching the box alone, as these
        // choices are more than a tick: performAutoAction, for one, reads values().muckLosingHand
        // and not the muck box.
        if (position == 6)
            setMuckLosingHand(on);
        else if (position == 7)
            setRunItTwice(on);
        else
            box->setCheckState(on, false);
        // The straddle choice is also sent as a command, 26 for on and 28 for off, but only with a
        // seat at a non-tournament blind game that has the straddle flag. It goes out even when
        // the box already had that state, so applying the same options twice sends it twice.
        if (position == 21 && isBlindGameType(gameType()) && !isTournament() &&
            m_tableInfo.hasFlag(kBoxStraddleTable) && m_dataHelper &&
            tablecontrols::ownSeat(drawingState()) != nullptr)
            sendPlayerCommand(on ? 26 : 28);
    }
}

bool CTableDialog::isSitOutNextBigBlindChecked() const
{
    return isLive(scl::WIN(m_chkSitOutNextBB.get())) && m_chkSitOutNextBB->checkState();
}

// Tournaments ignore the call altogether. Elsewhere the command goes out even if the box is not
// live, so the choice does not depend on the control existing.
void CTableDialog::setSitOutNextBigBlind(bool on)
{
    if (isTournament())
        return;
    if (isLive(scl::WIN(m_chkSitOutNextBB.get())))
        m_chkSitOutNextBB->setCheckState(on, false);
    sendPlayerCommand(on ? 19 : 20);
}

// --- the option boxes' rules ---------------------------------------------------------------------

bool CTableDialog::canPostBlind() const
{
    if (!m_dataHelper || isTournament())
        return false;
    const CClientGameStateBase& s = drawingState();
    const CClientSeat* own = tablecontrols::ownSeat(s);
    const int32_t game = gameType();
    // These tests hold whatever the display options are: a seat that is not sitting out, in a
    // blind game other than 'K', on a table without the ante-only flag.
    if (own == nullptr || seatFlag(own, CBaseSeat::kSittingOut) || !isBlindGameType(game) ||
        m_tableInfo.hasFlag(kBoxAnteOnlyTable) || game == 'K')
        return false;
    // With hiding switched off the box stays up through the whole hand, and the state tests below
    // do not apply.
    if (!m_hideCheckBoxesOnAction)
        return true;
    bool yes = true;
    // A seat not dealt in keeps the box. A dealt seat has it between hands (states 0 and 3), and
    // also in round 0 while auto-posting is on, nothing has been bet and it is not its turn.
    if (seatFlag(own, CBaseSeat::kDealt))
    {
        yes = s.m_tableState == 0 || s.m_tableState == 3;
        if (!m_dataHelper->isClientToAct() && values().autoPostBlinds && s.m_roundN == 0 &&
            !seatFlag(own, CBaseSeat::kHasBet))
            yes = true;
    }
    // The blind box gives way whenever the pre-action boxes could be shown.
    return yes && !autoActionBoxesApplicable();
}

// With hiding switched on, the box is limited to a dealt seat in table state 2 that is not being
// asked to act. With hiding off, any seat that is not sitting out has it, except in Chinese games.
bool CTableDialog::canMuck() const
{
    if (!m_dataHelper)
        return false;
    const CClientGameStateBase& s = drawingState();
    const CClientSeat* own = tablecontrols::ownSeat(s);
    if (own == nullptr || seatFlag(own, CBaseSeat::kSittingOut) || isChineseGame())
        return false;
    if (!m_hideCheckBoxesOnAction)
        return true;
    if (m_dataHelper->isClientToAct())
        return false;
    return seatFlag(own, CBaseSeat::kDealt) && s.m_tableState == 2;
}

bool CTableDialog::canRunItTwice() const
{
    if (!m_dataHelper)
        return false;
    const CClientSeat* own = tablecontrols::ownSeat(drawingState());
    const int32_t game = gameType();
    // The game letter is made into a one-character string and looked up in the list: 'H' is found,
    // 'R' is not. The round and table state are not consulted, so the box does not come and go
    // during a hand.
    const bool flop = CStringUtf8("236GHJOPXY").contains(CStringUtf8(std::string(1, char(game))));
    const int32_t pot = m_tableInfo.m_potType;
    return flop && (pot == 'U' || pot == 'P') && m_tableInfo.m_runItTwiceMode == 'P' && own != nullptr &&
           !seatFlag(own, CBaseSeat::kSittingOut);
}

bool CTableDialog::canPostAnte() const
{
    if (!m_dataHelper || isTournament())
        return false;
    const CClientGameStateBase& s = drawingState();
    const CClientSeat* own = tablecontrols::ownSeat(s);
    if (own == nullptr || seatFlag(own, CBaseSeat::kSittingOut))
        return false;
    const int32_t game = gameType();
    const bool inHand = seatFlag(own, CBaseSeat::kDealt);
    // Stud games offer the ante box without looking at the ante amount. Other games need an ante
    // above zero, and leave out 'K' and ante-only tables. In both cases the box shows at once when
    // the seat is not in a hand or hiding is off.
    if (!isStudGameType(game))
    {
        if (m_dataHelper->gameParams().m_ante <= 0 || m_tableInfo.hasFlag(kBoxAnteOnlyTable) || game == 'K')
            return false;
        if (!m_hideCheckBoxesOnAction || !inHand)
            return true;
    }
    else if (!inHand || !m_hideCheckBoxesOnAction)
        return true;
    // In a hand with hiding on, a ticked box survives round 0 until the seat has bet or is asked
    // to act. An unticked one is shown only between hands, by the last line.
    if (!m_dataHelper->isClientToAct() && isLive(scl::WIN(m_chkAnte.get())) && m_chkAnte->checkState() &&
        s.m_roundN == 0 && !seatFlag(own, CBaseSeat::kHasBet))
        return true;
    return s.m_tableState == 0 || s.m_tableState == 3;
}

bool CTableDialog::canBankUp() const
{
    if (!m_dataHelper)
        return false;
    const CClientSeat* own = tablecontrols::ownSeat(drawingState());
    if (own == nullptr || seatFlag(own, CBaseSeat::kSittingOut))
        return false;
    // Outside tournaments the table's money type decides alone. A tournament brings its own money
    // type and must also not use ticket distribution 'T' or 'G'.
    if (!isTournament())
        return m_tableInfo.m_moneyType == 'R';
    const CTournamentInfoEx tournament = m_dataHelper->tournamentInfo();
    return tournament.m_moneyType == 'R' && tournament.m_ticketDistribution != 'T' &&
           tournament.m_ticketDistribution != 'G';
}

bool CTableDialog::canStraddle() const
{
    // When this configuration key is on, the box is not offered at any table.
    if (!m_dataHelper || miniConfigFlag("AcceptStraddleIsDefaultAutoAct"))
        return false;
    const CClientGameStateBase& s = drawingState();
    const CClientSeat* own = tablecontrols::ownSeat(s);
    const bool offered =
        !isTournament() && isBlindGameType(gameType()) && m_tableInfo.hasFlag(kBoxStraddleTable);
    if (!offered || own == nullptr || seatFlag(own, CBaseSeat::kSittingOut))
        return false;
    // On the turn of a dealt seat the box goes unless the table is between hands. At other moments
    // an eligible seat keeps it, even during a hand.
    if (m_dataHelper->isClientToAct() && seatFlag(own, CBaseSeat::kDealt))
        return s.m_tableState == 0 || s.m_tableState == 3;
    return true;
}

// Compares the newest state with the drawn one, because the drawing can lag behind. It uses the
// data helper without testing it, which updateSeatOptionControls has done before calling. The
// hiding rules come first, and only a box that passes them all and is still hidden is shown and
// reported.
void CTableDialog::updateWaitBigBlindBox()
{
    scl::IWindow* box = scl::WIN(m_chkWaitBB.get());
    scl::IWindow* help = scl::WIN(m_lblWaitBBHelp.get());
    const auto hide = [&]
    {
        showBox(box, false, false);
        showBox(help, false, false);
    };
    const CClientGameState latest = latestState();
    const CClientGameStateBase& drawn = drawingState();
    const CClientSeat* own = tablecontrols::ownSeat(latest);
    const CClientSeat* drawnOwn = tablecontrols::ownSeat(drawn);
    const bool inHand = seatFlag(own, CBaseSeat::kDealt);
    // Chips or cards still on screen count as taking part, even if the newest state no longer
    // shows a bet.
    const bool drawnBetOrCards =
        drawnOwn != nullptr && (drawnOwn->m_bet > 0 || drawnOwn->m_cards.cardsCount() > 0);
    if (inHand && latest.m_tableState == 1 && (seatFlag(own, CBaseSeat::kHasBet) || drawnBetOrCards))
        return hide();
    const bool enabled = miniConfigFlag("WaitBBActionEnabled");
    if (!enabled)
        return hide();
    if (!drawn.m_availableActions.empty() && isShown(box) && drawn.m_availableActions.count(14) == 0)
        return hide();
    if (m_dataHelper->isClientToAct())
        return hide();
    const bool betOrCards = own != nullptr && (own->m_bet > 0 || own->m_cards.cardsCount() > 0);
    // A seat flagged as not having to wait has no use for the box. Neither has one that has bet
    // and holds chips or cards in a running hand, except while allFlaggedSeatsHaveOneCard() holds
    // and the seat is not dealt in.
    if (own == nullptr || seatFlag(own, CBaseSeat::kNoWaitBigBlind) ||
        (seatFlag(own, CBaseSeat::kHasBet) && (latest.m_flags & CClientGameStateBase::kFlagA) != 0 &&
         betOrCards && latest.m_tableState == 1 && (!latest.allFlaggedSeatsHaveOneCard() || inHand)) ||
        (m_hideCheckBoxesOnAction && inHand))
        return hide();
    // A box already on screen is left alone. Without this return every update would force the tick
    // again and resend the command below.
    if (!isLive(box) || !box->isHidden())
        return;
    // Without automatic blinds, waiting becomes the default each time the box appears, and the
    // help text is switched to match the new tick.
    if (!values().autoPostBlinds && !m_chkWaitBB->checkState())
    {
        m_chkWaitBB->setCheckState(true, false);
        if (isLive(help))
            help->setText(getText("dlg.table.label-wait-bb-help.on"));
    }
    box->showWindow(true);
    if (isLive(help))
        help->showWindow(true);
    // Reports the choice once per appearance: 2 when the box is ticked, 1 when it is not. It must
    // follow showWindow, because a box that is still hidden counts as not waiting.
    sendPlayerCommand(enabled && m_chkWaitBB->checkState() && !box->isHidden() ? 2 : 1);
}

// Brings the option boxes in line with the drawn state. Most calls pass false to showBox, so a
// tick outlives the time its box is hidden. A missing own seat does not read as away, so the
// conditions built here test for it separately.
void CTableDialog::updateSeatOptionControls()
{
    if (!m_dataHelper || !isWindow())
        return;
    const CClientGameStateBase& s = drawingState();
    const CClientSeat* own = tablecontrols::ownSeat(s);
    const bool away = seatFlag(own, CBaseSeat::kSittingOut);
    const int32_t game = gameType();

    if (scl::IWindow* box = scl::WIN(m_chkSitOutNextBB.get()); isLive(box))
    {
        if (isTournament())
            showBox(box, false, false);
        else
            showBox(box, own != nullptr && !away && isBlindGameType(game) && game != 'K' &&
                             !m_tableInfo.hasFlag(kBoxAnteOnlyTable));
    }
    showBox(scl::WIN(m_chkSitOut.get()),
            own != nullptr && !away && (!isChineseGame() || m_tableInfo.m_chineseContinuousPlay == 'E'));

    const bool blind = canPostBlind();
    showBox(scl::WIN(m_chkBlind.get()), blind, false);
    // The wait box and its help label depend on the blind box: if a blind cannot be posted they go
    // too, and updateWaitBigBlindBox is not consulted.
    if (!blind)
    {
        showBox(scl::WIN(m_chkWaitBB.get()), false, false);
        showBox(scl::WIN(m_lblWaitBBHelp.get()), false, false);
    }
    else
        updateWaitBigBlindBox();
    showBox(scl::WIN(m_chkMuck.get()), canMuck(), false);
    showBox(scl::WIN(m_chkRunItTwice.get()), canRunItTwice(), false);
    showBox(scl::WIN(m_chkAnte.get()), canPostAnte(), false);
    // The arranging controls belong to the drawn turn: a scored hand, another seat's turn or a
    // turn run out takes them off the table (the action controls' notice may come later).
    if (isChineseGame())
    {
        if (m_dataHelper->isClientToAct())
            showChineseTurnControls();
        else
            hideChineseTurnControls();
    }
    const bool bankUp = canBankUp();
    showBox(scl::WIN(m_chkBankUp.get()), bankUp, false);
    showBox(scl::WIN(m_btnBankUpInfo.get()), bankUp, false);
    showBox(scl::WIN(m_chkStraddle.get()), canStraddle(), false);
    if (isChineseGame())
        showBox(scl::WIN(m_chkAutoConfirm.get()), own != nullptr, false);
    // On the own turn the real buttons take over. The pre-action boxes are hidden with their ticks
    // kept, since performAutoAction still reads them.
    if (m_dataHelper->isClientToAct())
        showAutoActionBoxes(false);
}

// --- the pre-action boxes ------------------------------------------------------------------------

bool CTableDialog::autoActionBoxesApplicable() const
{
    if (!m_dataHelper)
        return false;
    const CClientGameState s = latestState();
    const int32_t game = gameType();
    // Round 0 has no pre-actions, except on ante-only tables and in game 'K'.
    if (s.m_roundN == 0 && !m_tableInfo.hasFlag(kBoxAnteOnlyTable) && game != 'K')
        return false;
    // In a blind game at least one dealt, unfolded seat must already hold cards, so the boxes stay
    // away while nothing has been dealt.
    if (isBlindGameType(game) && std::none_of(s.m_seats.begin(), s.m_seats.end(),
                                              [](const CClientSeat& seat) {
                                                  return seat.isDealt() &&
                                                         !seatFlag(&seat, CBaseSeat::kFolded) &&
                                                         seat.m_cards.cardsCount() > 0;
                                              }))
        return false;
    const CClientSeat* own = tablecontrols::ownSeat(s);
    // The own seat must be dealt into a running hand and still have chips: a seat that is all in
    // has nothing left to decide.
    if (own == nullptr || s.m_tableState != 1 || !own->isDealt() ||
        (s.m_flags & CClientGameStateBase::kFlagA) == 0 || own->m_cash <= 0 || s.allFlaggedSeatsHaveOneCard())
        return false;
    if (ITableWindowServices* services = this->services();
        services != nullptr &&
        services->hasPendingRequest(kBoxPlayExRequest, "tableId", m_tableInfo.m_tableId, "playerEntryIdx",
                                    playerEntryIdx(), true))
        return false;
    // Visible action buttons mean the decision is being asked for now, so choosing in advance no
    // longer applies.
    for (const auto& button : m_actionButtons)
        if (isShown(button.get()))
            return false;
    const auto inHand = std::count_if(s.m_seats.begin(), s.m_seats.end(),
                                      [](const CClientSeat& seat) { return seat.isDealt(); });
    const auto broke =
        std::count_if(s.m_seats.begin(), s.m_seats.end(),
                      [](const CClientSeat& seat) { return seat.isDealt() && seat.m_cash <= 0; });
    // Counts the dealt seats that still have chips. With 4 dealt and 3 broke the result is 1, so
    // the boxes apply only if the configuration key is off; with 2 broke it is 2 and the key does
    // not matter.
    return inHand - broke > 1 || !miniConfigFlag("AutoplayForLastNotAllinPlayer");
}

// Showing brings up the check-call boxes and perhaps stand-pat, while hiding covers the fold and
// raise boxes as well. Showing stops if any action button is visible, so the two sets do not
// appear together.
void CTableDialog::showAutoActionBoxes(bool show)
{
    if (show)
    {
        for (const auto& button : m_actionButtons)
            if (isShown(button.get()))
                return;
        showBox(scl::WIN(m_chkCheckCall.get()), true, false);
        if (!m_tableInfo.hasFlag(kBoxAllInOrFoldTable))
            showBox(scl::WIN(m_chkCheckCallAny.get()), true, false);
    }
    else
    {
        showBox(scl::WIN(m_chkCheckCall.get()), false, false);
        showBox(scl::WIN(m_chkCheckCallAny.get()), false, false);
    }
    if (isStandPatGameType(gameType()) && isLive(scl::WIN(m_chkStandPat.get())))
    {
        const auto* helper = static_cast<const gui::CGameDataHelper*>(m_dataHelper.get());
        // Asked to show with no draws left, the method returns and leaves the stand-pat box as it
        // is. That early return needs show to be true, so it cannot skip the hiding of the other
        // boxes below.
        if (!(show && helper != nullptr && helper->remainingDraws() == 0))
            showBox(scl::WIN(m_chkStandPat.get()), show, false);
        else
            return;
    }
    if (!show)
        for (scl::ICheckBox* box :
             {m_chkFold.get(), m_chkCheckFold.get(), m_chkBetRaise.get(), m_chkBetRaiseAny.get()})
            showBox(scl::WIN(box), false, false);
}

// Matters only if the refused action was played automatically and its state is still the drawn
// one. A refusal that arrives after a newer state was drawn is ignored.
void CTableDialog::onPlayActionRefused()
{
    if (m_autoActedOn == nullptr || !m_dataHelper || m_autoActedOn != m_dataHelper->drawingStatePtr())
        return;
    // Set before the notice below, so that a performAutoAction pass following from it returns
    // false and the decision falls to the player instead of being sent again.
    m_autoActionRefused = true;
    onGameActionsChanged();
}

// Returns true when an action was sent or is under way, and false when the player has to decide.
// The tests run in priority order, so when several ticks match the first one wins.
bool CTableDialog::performAutoAction()
{
    if (!m_dataHelper)
        return false;
    // The state's decision is on its way or answered: another pass before the next state sends
    // nothing again.
    if (ITableWindowServices* services = this->services();
        services != nullptr &&
        services->hasPendingRequest(kBoxPlayExRequest, "tableId", m_tableInfo.m_tableId, "playerEntryIdx",
                                    playerEntryIdx(), true))
        return true;
    // States are compared by pointer, not by content. Keeping the shared pointer in m_autoActedOn
    // holds the old state alive, so a new state cannot reuse its address and pass for one already
    // answered.
    const std::shared_ptr<const CClientGameStateBase> drawn = m_dataHelper->drawingStatePtr();
    if (m_autoActedOn != nullptr && m_autoActedOn == drawn)
        return !m_autoActionRefused;
    // The allowed actions come from the newest state although the once-only mark is tied to the
    // drawn one. The set is a reference into this local copy, so the lambdas using it must not
    // outlive the call.
    const CClientGameState s = latestState();
    const std::set<int32_t>& allowed = s.m_availableActions;
    const auto can = [&allowed](int action) { return allowed.count(action) != 0; };
    const auto ticked = [](const std::unique_ptr<scl::ICheckBox>& box)
    { return isLive(scl::WIN(box.get())) && box->checkState(); };
    // For one-off choices: the pre-action ticks are cleared after sending, so they do not carry
    // over to a later decision. The mark is set and the refusal flag reset before sending, because
    // a refusal arriving during the call must find the mark and must not be wiped afterwards.
    const auto first = [this, &drawn](int action)
    {
        m_autoActedOn = drawn;
        m_autoActionRefused = false;
        performPlayerAction(action, false, true);
        clearAutoActionCheckboxes();
        return true;
    };
    // For standing choices such as blinds or mucking: the ticks stay for the next time, and the
    // second argument to performPlayerAction is true.
    const auto second = [this, &drawn](int action)
    {
        m_autoActedOn = drawn;
        m_autoActionRefused = false;
        performPlayerAction(action, true, true);
        return true;
    };

    // Raising comes before calling: with the raise and call-any boxes both ticked and 1, 3 and 8
    // allowed, action 8 is sent. If 8 and 9 are both allowed, 9 is taken.
    if ((ticked(m_chkBetRaise) || ticked(m_chkBetRaiseAny)) && (can(9) || can(8)))
        return first(can(9) ? 9 : 8);
    // One box serves several decisions, told apart by m_checkCallMode: mode 1 sends action 2, mode
    // 2 sends 3, and mode 3 sends 3 or, failing that, 28.
    const bool callMode = ticked(m_chkCheckCall) && (m_checkCallMode == 2 || m_checkCallMode == 3);
    if ((ticked(m_chkCheckCallAny) || callMode) && can(3))
        return first(3);
    // Tried before the fold below, so a ticked check-fold box sends 2 when that is allowed and
    // gets to 1 only when it is not.
    if ((ticked(m_chkCheckCallAny) || ticked(m_chkCheckFold) ||
         (ticked(m_chkCheckCall) && m_checkCallMode == 1)) &&
        can(2))
        return first(2);
    const bool foldIsFastFold = m_tableInfo.hasFlag(kBoxFastFoldTable) && values().useFoldAsFastFold;
    if (!foldIsFastFold && (ticked(m_chkFold) || ticked(m_chkCheckFold)) && can(1))
        return first(1);
    if (ticked(m_chkAnte) && can(4))
        return first(4);
    if (ticked(m_chkCheckCall) && m_checkCallMode == 3 && can(28))
        return first(28);

    // The muck choice is read from the stored values and not from the box. Action 16 is preferred;
    // 11 is used only when the state carries the show-cards offer.
    if (values().muckLosingHand)
    {
        if (can(16))
            return second(16);
        if (can(11) && (s.m_flags & CClientGameStateBase::kShowCardsOffer) != 0)
            return second(11);
    }
    // Unlike the other boxes this one must also be visible, because its tick is kept while it is
    // hidden and would otherwise still count. The ticked test comes first, since it rules out a
    // dead box before isHidden() is called.
    if (miniConfigFlag("WaitBBActionEnabled") && ticked(m_chkWaitBB) &&
        !scl::WIN(m_chkWaitBB.get())->isHidden() && can(14))
        return second(14);
    // Must come before automatic blinds: with 7 and 13 both allowed, the next test would send 7
    // and the wish to sit out would be lost.
    if (ticked(m_chkSitOutNextBB) && can(7) && can(13))
        return second(13);
    if (values().autoPostBlinds && (can(6) || can(7)))
        return second(can(6) ? 6 : 7);
    if (ticked(m_chkStandPat) && can(19))
        return second(19);
    return false;
}

void CTableDialog::updateActionButtonEnabled(gui::IActionButton* button)
{
    auto* window = dynamic_cast<scl::IWindow*>(button);
    if (!isShown(window))
        return;
    const int action = button->action();
    const int32_t game = gameType();
    // Action 0 marks a button with nothing to do. Action 15 keeps whatever state it has, 18 in a
    // draw game needs at least one selected card, and the remaining buttons are simply enabled.
    if (action == 0)
        window->setEnabled(false);
    else if (action == 15)
        return;
    else if (action == 18 && CGameParameters::isDrawGameType(game))
        window->setEnabled(m_graphicsData && m_graphicsData->hasSelectedCards());
    else if (action == 21 && CGameParameters::isChineseFamilyGame(game))
        // The placement is the player's to confirm at his own turn only: once the dealer placed his
        // cards on a time-out the turn is the next seat's.
        window->setEnabled(m_dataHelper && m_dataHelper->isClientToAct() && chinesePlayAllowed());
    else
        window->setEnabled(true);
}

// A true result from the base class ends the update. Otherwise this override returns false, and
// its one effect is to re-enable the wait box for a seat that sits out with no return pending and
// no back button showing.
bool CTableDialog::updateBackButton()
{
    if (CTableDialogCommon::updateBackButton())
        return true;
    if (!m_dataHelper)
        return false;
    const CClientSeat* own = tablecontrols::ownSeat(drawingState());
    ITableWindowServices* s = services();
    const bool pending = s != nullptr && s->hasPendingRequest(kBoxReturnFromAwayRequest, "tableId",
                                                              m_tableInfo.m_tableId, nullptr, 0, true);
    if (seatFlag(own, CBaseSeat::kSittingOut) && !pending && !isShown(scl::WIN(m_btnBack.get())) &&
        isLive(scl::WIN(m_chkWaitBB.get())))
        scl::WIN(m_chkWaitBB.get())->setEnabled(true);
    return false;
}

void CTableDialog::hideActionControls()
{
    CTableDialogCommon::hideActionControls();
    if (ITableStakeControls* controls = stakes())
    {
        // Stake controls of the separate kind are closed until asked for; for the other kinds
        // their container hides its contents instead.
        if (controls->kind() == ITableStakeControls::kindSeparate)
            controls->closeUntilAsked();
        else if (CTableStakeControlsContainer* container = controls->container())
            container->hideAll();
    }
    if (isChineseGame())
        hideChineseTurnControls();
    showBox(scl::WIN(m_lblDrawHint.get()), false, false);
}

void CTableDialog::showChineseTurnControls()
{
    for (scl::ICheckBox* box :
         {m_chkSortCardsNone.get(), m_chkSortCardsSuit.get(), m_chkSortCardsValue.get()})
        showBox(scl::WIN(box), true, false);
    // The clear buttons sit at the own seat's rows of the drawn table.
    const CClientGameStateBase& s = drawingState();
    // Converts the own seat's index in the game state into its place on the drawn table. Without
    // graphics data it is -1, and the range test below then skips the row buttons while the sort
    // controls still appear.
    const int scene = m_graphicsData ? m_graphicsData->mapSeatIndex(int(s.m_clientIdx)) : -1;
    if (scene >= 0 && size_t(scene) < m_graphicsData->m_seats.size())
    {
        const gui::CSeatGraphicsData& seat = m_graphicsData->m_seats[size_t(scene)];
        const std::pair<scl::IButton*, const scl::CPosition*> rows[] = {
            {m_btnClearFront.get(), &seat.m_clearFrontButtonPos},
            {m_btnClearMiddle.get(), &seat.m_clearMiddleButtonPos},
            {m_btnClearBack.get(), &seat.m_clearBackButtonPos}};
        for (const auto& [button, position] : rows)
            if (scl::IControl* control = scl::CTRL(button); control != nullptr && isLive(scl::WIN(button)))
            {
                // The button is moved before it is shown, so it does not appear for a moment at
                // its old place.
                control->setPosition(*position);
                showBox(scl::WIN(button), true, false);
            }
    }
    showBox(scl::WIN(m_btnToggleSortCards.get()), true, false);
}

// Reached from both the drawn-state update and hideActionControls. Calling it twice does no harm,
// since showBox skips what is already hidden. The sort ticks are kept for the next turn.
void CTableDialog::hideChineseTurnControls()
{
    for (scl::ICheckBox* box :
         {m_chkSortCardsNone.get(), m_chkSortCardsSuit.get(), m_chkSortCardsValue.get()})
        showBox(scl::WIN(box), false, false);
    for (scl::IButton* button :
         {m_btnClearFront.get(), m_btnClearMiddle.get(), m_btnClearBack.get(), m_btnToggleSortCards.get()})
        showBox(scl::WIN(button), false, false);
}

// --- the seat's automatic top-up -----------------------------------------------------------------

bool CTableDialog::mayAddChips(const CClientGameState& state) const
{
    const CClientSeat* own = tablecontrols::ownSeat(state);
    if (isTournament() || own == nullptr || m_seatCashDialogOpen || state.m_seats.empty())
        return false;
    // A reserved seat may not add chips, except on a fast-fold table when the entry index is not
    // zero.
    if (seatFlag(own, CBaseSeat::kReserved) &&
        !(m_tableInfo.hasFlag(kBoxFastFoldTable) && playerEntryIdx() != 0))
        return false;
    ITableWindowServices* s = services();
    // Without window services nothing can be pending, so adding chips is allowed.
    return s == nullptr || !s->hasPendingRequest(kBoxSitDownRequest, "tableId", m_tableInfo.m_tableId,
                                                 "playerEntryIdx", playerEntryIdx(), true);
}

// The checks run from the most automatic to the least: the club wait, a silent top-up, the prompt
// for an empty stack, then the offer for a short one. The first three can return early, so one
// call starts at most one of them. The marks it leaves, m_emptyStackGameId and
// m_shortStackOffered, keep later states from asking again.
void CTableDialog::checkSeatCashTopUp()
{
    if (!m_dataHelper)
        return;
    const CClientGameState s = latestState();
    const CClientSeat* own = tablecontrols::ownSeat(s);
    // Chips already bet still belong to the stack, so a seat that is all in does not look empty
    // while its bet is on the table.
    const int64_t stack = own != nullptr ? own->m_cash + own->m_bet : 0;
    if (m_tableInfo.m_club != 0 && (m_clubResumeNotAllowed || m_clubCheckDone))
    {
        // The club's buy-in waits end once the seat holds chips.
        if (own != nullptr && stack > 0)
            m_clubResumeNotAllowed = m_clubCheckDone = false;
        return;
    }
    const bool betweenHands = s.m_tableState == 0 || s.m_tableState == 3;
    const bool asked = seatFlag(own, CBaseSeat::kAskedReady);
    const bool mayAdd = mayAddChips(s);
    ITableWindowServices* services = this->services();
    // The request is looked up both for the table alone and for this entry, as it can be recorded
    // in either form; mayAddChips looks for the second form only.
    const bool sitDownPending =
        services != nullptr &&
        (services->hasPendingRequest(kBoxSitDownRequest, "tableId", m_tableInfo.m_tableId, nullptr, 0,
                                     true) ||
         services->hasPendingRequest(kBoxSitDownRequest, "tableId", m_tableInfo.m_tableId, "playerEntryIdx",
                                     playerEntryIdx(), true));
    if (mayAdd && betweenHands && m_emptyStackGameId == 0 && !asked && !sitDownPending && !m_forceBuyInDialog)
    {
        int64_t minimum = 0;
        // The dialog's own rebuy setting takes precedence, and the application option is used only
        // when that is off. Either way the limit is a number of big blinds.
        if (m_autoRebuyEnabled)
            minimum = m_autoRebuyMinLimit;
        else if (const cc::CAppGameOptions* options = managerGameOptions();
                 options && options->isAutoRebuyEnabled())
            minimum = options->autoRebuyMinLimitInBb();
        // With a limit of 50 and a big blind of 100 the threshold is 5000: a stack of 4800 is
        // topped up, one of exactly 5000 is not. An empty stack also qualifies, so with a limit
        // set no prompt is needed.
        if (minimum > 0 && stack < minimum * m_tableInfo.m_bigBlind)
        {
            topUpSeatCash();
            return;
        }
    }
    // Compares the seat's cash alone with the minimum buy-in, without the bet, and only once the
    // seat is marked as confirmed ready.
    const bool chineseShort = isChineseGame() && seatFlag(own, CBaseSeat::kConfirmedReady) &&
                              own != nullptr && own->m_cash < m_tableInfo.m_minBuyinAmount;
    if (mayAdd && (stack <= 0 || chineseShort))
    {
        // The newest state may be a hand's end whose run-out the table still draws: the prompt
        // waits until the drawn table is between hands too (each drawn state checks again).
        const int32_t drawn = m_dataHelper->drawingStateBase().m_tableState;
        const bool drawnBetweenHands = drawn == 0 || drawn == 3;
        if (betweenHands && drawnBetweenHands && m_emptyStackGameId == 0 && !m_forceBuyInDialog && !asked)
        {
            // Recording the game stops every further state from prompting again. The mark is
            // cleared at the end of this method once the seat plays with chips.
            m_emptyStackGameId = int(s.m_gameId);
            requestUserAttention(true);
            postCall([this] { addMoneyButtonClicked(); }, true);
        }
        // Returns even when no prompt was posted, so an empty stack does not go on to the
        // short-stack offer.
        return;
    }
    // A stack the hands have left below the table's minimum buy-in (chips asked for or on their way
    // counted in): the add-chips dialog is offered once the drawn table is between hands, once until
    // the stack is back at the minimum.
    const int64_t tableMinimum = m_tableInfo.m_minBuyinAmount;
    // Chips on the way count only for the game they were recorded with. With a minimum of 2000, a
    // stack of 1500 and 500 already asked for, the sum is 2000: the seat is not short and the
    // offer is armed again.
    int64_t coming = s.m_gameId == m_chipsOnTheWayGame ? m_chipsOnTheWay : 0;
    for (int64_t asked : m_topUpsAsked)
        coming += asked;
    if (own == nullptr || tableMinimum <= 0 || stack + coming >= tableMinimum)
        m_shortStackOffered = false;
    else if (mayAdd && !isChineseGame() && stack > 0 && betweenHands && !m_shortStackOffered && !asked &&
             !sitDownPending && !m_forceBuyInDialog && m_emptyStackGameId == 0)
    {
        const int32_t drawn = m_dataHelper->drawingStateBase().m_tableState;
        if (drawn == 0 || drawn == 3)
        {
            m_shortStackOffered = true;
            requestUserAttention(true);
            // An offer the player did not ask for: when its moment has passed by the time it runs
            // (a hand dealt, a dialog opened), it goes without a word.
            postCall(
                [this]
                {
                    // The call is posted and runs later, so the conditions tested above may no
                    // longer hold and are asked again here.
                    if (!canAddChips())
                        return;
                    m_addChipsOfferOpen = true;
                    addMoneyButtonClicked();
                    // The flag stays set only if a dialog is open after the call and nothing
                    // cleared it meanwhile. An offer that opened no dialog therefore leaves no
                    // trace.
                    m_addChipsOfferOpen = m_addChipsOfferOpen && m_seatCashDialogOpen;
                },
                true);
        }
    }
    const bool playing =
        s.m_tableState == 1 || s.m_tableState == 2 || (s.m_tableState == 3 && !isChineseGame());
    // The empty-stack mark goes once the seat is dealt in with chips, in the recorded game or a
    // later one. For Chinese games state 3 does not count as playing.
    if (m_emptyStackGameId != 0 && s.m_gameId >= uint32_t(m_emptyStackGameId) && own != nullptr && playing &&
        own->isDealt() && !seatFlag(own, CBaseSeat::kSittingOut) && stack > 0)
        m_emptyStackGameId = 0;
}

} // namespace Poker::forms
