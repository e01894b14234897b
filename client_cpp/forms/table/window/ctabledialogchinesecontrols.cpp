// The poker window's Chinese-poker controls: the arrangement sent to the game server as it changes,
// the sort boxes and toggle, the row clear buttons, the placement button's rule, the leave
// question in the middle of a batch, and the confirm-playing button with its auto-confirm box.
#include "forms/table/play/tablecontrols.h"
#include "forms/table/window/ctabledialog.h"

#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappmanager.h"
#include "gamestate/cclientgamestate.h"
#include "table/cforegroundqueue.h"
#include "table/cgamedatahelper.h"
#include "table/ctablegraphicsdata.h"
#include "table/ctablegraphicsscene.h"
#include "logic/cgameparameters.h"
#include "lum/base/conversions.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"

namespace Poker::forms
{

using tablecontrols::isLive;
using tablecontrols::isShown;

using lum::base::CStringUtf8;

namespace chinesecontrols
{

// The ids 11699, 11700 and 11701 stand for sort orders 0, 1 and 2. chineseBoxClicked turns them
// into an order, while the clear, toggle and confirm ids are handled in gameButtonClicked.
constexpr int kSortNoneId = 11699;
constexpr int kSortSuitId = 11700;
constexpr int kSortValueId = 11701;
constexpr int kClearFrontId = 11702;
constexpr int kClearMiddleId = 11703;
constexpr int kClearBackId = 11704;
constexpr int kConfirmPlayingId = 11705;
constexpr int kToggleSortId = 11726;
constexpr int kPlayerCommandRequest = 161;
constexpr int kYourTurnSound = 8;
// Both commands are on the list in isSilentPlayerCommand, so a refused auto-confirm change shows
// the player no error.
constexpr int kAutoConfirmOn = 32;
constexpr int kAutoConfirmOff = 33;

void show(scl::IWindow* window, bool visible)
{
    // Hidden and wanted visible being equal means that the window is in the wrong state.
    // showWindow therefore runs only on a real change, and a window that isLive rejects is left
    // alone.
    if (isLive(window) && window->isHidden() == visible)
        window->showWindow(visible);
}

} // namespace chinesecontrols

// --- the leave question ----------------------------------------------------------------------------

CStringUtf8 CTableDialog::leaveConfirmationText() const
{
    const auto* helper = dynamic_cast<const gui::CGameDataHelper*>(m_dataHelper.get());
    if (helper == nullptr || !isChineseGame())
        return CTableDialogCommon::leaveConfirmationText();
    const CClientGameState& s = helper->drawingState();
    // Index 3 of a batch of 3 in table state 2 gets the common question. The same index in state 1
    // goes on to the seat checks below.
    if (s.m_chineseBatchIdx >= s.m_chineseBatchSize && s.m_tableState > 1)
        return CTableDialogCommon::leaveConfirmationText();
    // A client index outside the seats gives flags 0, which fails both branches below and ends in
    // the common question.
    const uint32_t flags = s.m_clientIdx < s.m_seats.size() ? s.m_seats[s.m_clientIdx].m_stateFlags : 0;
    bool chinese = false;
    // A player who is dealt in and has not folded gets the Chinese question at any batch index but
    // 0. One who is not dealt in gets it only at index 0 in table state 0, after he was asked to
    // be ready and has confirmed.
    if ((flags & CBaseSeat::kDealt) != 0)
        chinese = (flags & CBaseSeat::kFolded) == 0 && s.m_chineseBatchIdx != 0;
    else
        chinese = s.m_chineseBatchIdx == 0 && s.m_tableState == 0 && (flags & CBaseSeat::kAskedReady) != 0 &&
                  (flags & CBaseSeat::kConfirmedReady) != 0;
    return chinese ? getText("confirmation-message.table.leave-chinese")
                   : CTableDialogCommon::leaveConfirmationText();
}

// --- the arrangement sent to the server ------------------------------------------------------------

void CTableDialog::sendChinesePlacementIfChanged()
{
    const auto* graphics = dynamic_cast<const gui::CTableGraphicsData*>(m_graphicsData.get());
    if (graphics == nullptr || !m_dataHelper)
        return;
    const CClientGameStateBase& s = drawingState();
    // Without an own seat there is no arrangement to report, and the last sent one stays as it
    // was.
    if (s.m_clientIdx >= s.m_seats.size())
        return;
    std::vector<int32_t> placement;
    for (int64_t index : graphics->arrangementIndexes())
        placement.push_back(int32_t(index));
    // The comparison covers order as well as content, so moving a card to another place counts as
    // a change. A call after a redraw that changed nothing sends nothing.
    if (placement == m_sentChinesePlacement)
        return;
    if (ITableWindowServices* services = this->services())
        services->playerCommand(m_tableInfo.m_tableId, uint32_t(playerEntryIdx()), kChinesePlacementCommand,
                                placement, static_cast<const CTableDialogCommon*>(this));
    m_sentChinesePlacement = std::move(placement);
}

// --- sorting ---------------------------------------------------------------------------------------

void CTableDialog::setChinesePocketCardsSortOrder(int order)
{
    // The common part runs before the game check, so it gets the new order at tables of other
    // games too.
    CTableDialogCommon::setChinesePocketCardsSortOrder(order);
    if (!m_dataHelper || !isChineseGame())
        return;
    if (m_graphicsData && m_graphicsScene)
    {
        // sortCards takes no argument, so the order has to be stored before it runs. The scene and
        // the tooltips are refreshed only after the data has been sorted.
        m_graphicsData->m_pocketCardsSortOrder = order;
        m_graphicsData->sortCards();
        if (auto* scene = dynamic_cast<gui::CTableGraphicsScene*>(m_graphicsScene.get()))
            scene->updateOwnChineseCards();
        m_graphicsScene->updateAllSeatTooltips();
    }
    // The position in this array is the sort order itself: none, suit, value. For order 2 the
    // first two boxes are unticked and the third is ticked.
    const std::array<scl::ICheckBox*, 3> boxes = sortCardsBoxes();
    for (int i = 0; i < 3; ++i)
        if (isLive(scl::WIN(boxes[size_t(i)])))
            boxes[size_t(i)]->setCheckState(i == order, false);
    if (isLive(scl::WIN(m_btnToggleSortCards.get())))
    {
        // Any order other than 1 and 2 is labelled as unsorted.
        const char* state = order == 1   ? "dlg.table.order-state.by-suit"
                            : order == 2 ? "dlg.table.order-state.by-value"
                                         : "dlg.table.order-state.none";
        scl::WIN(m_btnToggleSortCards.get())
            ->setText(lum::base::formatPlaceholders(getString("dlg.table.order-state"), getText(state)));
    }
}

void CTableDialog::setChineseLeavedCardsDisplayOption(int value)
{
    CTableDialogCommon::setChineseLeavedCardsDisplayOption(value);
    auto* graphics = dynamic_cast<gui::CTableGraphicsData*>(m_graphicsData.get());
    if (graphics == nullptr)
        return;
    // The option reaches the graphics data even when the redraw below is skipped because of the
    // game type or a running animation.
    graphics->setLeavedCardsDisplayOption(value);
    if (isChineseGame() && gameType() != 'N' && !sceneAnimates())
        if (auto* scene = dynamic_cast<gui::CTableGraphicsScene*>(m_graphicsScene.get()))
            scene->updateChineseLeavedCards();
}

void CTableDialog::chooseChineseSortOrder(int order)
{
    // The selection is dropped before the cards change their places.
    if (m_graphicsData)
        m_graphicsData->clearSelectedCards();
    // The choice goes to the application's options first and is then applied to this window.
    // Without a manager or options it still takes effect here.
    if (cc::CAppManager* manager = cc::CAppManager::instance(); manager != nullptr && manager->gameOptions())
        manager->gameOptions()->setChinesePocketCardsSortOrder(order);
    setChinesePocketCardsSortOrder(order);
}

void CTableDialog::toggleChineseSortOrder()
{
    // The toggle knows only suit and value: 1 becomes 2, while 2 and the unsorted 0 become 1.
    chooseChineseSortOrder(values().chinesePocketCardsSortOrder == 1 ? 2 : 1);
}

// --- rows, confirmation and the placement button ---------------------------------------------------

void CTableDialog::clearChineseRow(int row)
{
    // Rows are numbered 0 for front, 1 for middle and 2 for back, as gameButtonClicked passes
    // them.
    auto* graphics = dynamic_cast<gui::CTableGraphicsData*>(m_graphicsData.get());
    if (graphics == nullptr || !isPlayerSeated())
        return;
    graphics->clearRow(row);
    afterChineseArrangementChanged();
}

void CTableDialog::afterChineseArrangementChanged()
{
    // The own cards are redrawn first, then the combinations panel, the server and the buttons
    // follow the same new arrangement. A call without a real change sends nothing, as
    // sendChinesePlacementIfChanged compares with the last sent placement.
    if (m_graphicsScene)
    {
        if (auto* scene = dynamic_cast<gui::CTableGraphicsScene*>(m_graphicsScene.get()))
            scene->updateOwnChineseCards();
        m_graphicsScene->updateAllSeatTooltips();
    }
    updateChineseCombinationsPanel();
    sendChinesePlacementIfChanged();
    SetActionControls(true);
    enableControlsNow();
}

void CTableDialog::confirmPlaying()
{
    // A confirmation still under way may be known to this window or to the window services, so
    // both are asked. A second click before the reply then sends no second command.
    if (!hasPendingGameRequest(chinesecontrols::kPlayerCommandRequest, "tableId", m_tableInfo.m_tableId))
    {
        ITableWindowServices* s = services();
        if (s == nullptr || !s->hasPendingRequest(chinesecontrols::kPlayerCommandRequest, "tableId",
                                                  m_tableInfo.m_tableId, nullptr, 0, false))
            sendPlayerCommand(kConfirmPlayingCommand);
    }
    // The controls are refreshed even when nothing was sent.
    enableControlsNow();
}

void CTableDialog::autoConfirmClicked()
{
    scl::ICheckBox* box = m_chkAutoConfirm.get();
    if (!isPlayerSeated() || !isLive(scl::WIN(box)))
        return;
    const bool ticked = box->checkState();
    // Ticking the box while the confirm button is showing also answers the present question. The
    // confirmation goes out first, then command 32; unticking sends only 33.
    if (ticked && isShown(scl::WIN(m_btnConfirmPlaying.get())))
        confirmPlaying();
    sendPlayerCommand(ticked ? chinesecontrols::kAutoConfirmOn : chinesecontrols::kAutoConfirmOff);
}

bool CTableDialog::chineseBoxClicked(scl::ICheckBox* box)
{
    if (box == nullptr)
        return false;
    // This box is recognised by its pointer and the sort boxes by their ids. The result tells the
    // caller whether the click was handled here.
    if (box == m_chkAutoConfirm.get())
    {
        autoConfirmClicked();
        return true;
    }
    switch (scl::WIN(box)->ctrlID())
    {
    case chinesecontrols::kSortNoneId:
        chooseChineseSortOrder(0);
        return true;
    case chinesecontrols::kSortSuitId:
        chooseChineseSortOrder(1);
        return true;
    case chinesecontrols::kSortValueId:
        chooseChineseSortOrder(2);
        return true;
    default:
        return false;
    }
}

bool CTableDialog::chinesePlayAllowed() const
{
    const auto* graphics = dynamic_cast<const gui::CTableGraphicsData*>(m_graphicsData.get());
    if (graphics == nullptr || !m_dataHelper)
        return false;
    const CGameParameters& params = m_dataHelper->gameParams();
    const uint64_t placed = graphics->placedCount();
    const uint64_t pending = graphics->m_unplacedCards.size();
    // With no card left to place the button is always allowed, in the first deal as well as later.
    if (pending == 0)
        return true;
    // The first deal: 13 cards in classic Chinese, else 5.
    const uint64_t firstRound = params.m_initialCards;
    // The first deal must be placed in full. With 5 initial cards, 4 placed and 1 pending add up
    // to 5, so the button stays off.
    if (placed + pending <= firstRound)
        return false;
    // Later deals may leave as many cards over as are discarded. With 1 discard, 7 placed and 1
    // pending pass, while 6 placed and 2 pending do not. Once the hand is full, the number left
    // over no longer matters.
    return pending <= params.m_discardCards || placed >= params.m_handCards;
}

void CTableDialog::enableChineseRowControls()
{
    if (!m_dataHelper || !isChineseGame() || !isWindow())
        return;
    // The cast is unchecked and relies on the helper of a Chinese table being a CGameDataHelper.
    const auto& helper = static_cast<const gui::CGameDataHelper&>(*m_dataHelper);
    const CClientGameState& s = helper.drawingState();
    if (const auto* graphics = dynamic_cast<const gui::CTableGraphicsData*>(m_graphicsData.get());
        graphics != nullptr && s.m_clientIdx < s.m_seats.size())
    {
        // The order of the buttons must match the row numbers used by rowHasUncommittedCards and
        // clearChineseRow.
        scl::IButton* rows[] = {m_btnClearFront.get(), m_btnClearMiddle.get(), m_btnClearBack.get()};
        for (int row = 0; row < 3; ++row)
        {
            scl::IWindow* button = scl::WIN(rows[row]);
            if (isShown(button))
                button->setEnabled(graphics->rowHasUncommittedCards(row));
        }
    }
    // In a batch of 3 the panel is hidden at index 1 and appears at index 2. A batch of one hand
    // never shows it.
    if (auto* results = dynamic_cast<scl::IWindow*>(m_chineseHandsResultsPanel); isLive(results))
        chinesecontrols::show(results, s.m_chineseBatchSize >= 2 && s.m_chineseBatchIdx > 1);
    // The same box reads as auto-ready in table state 0 and as auto-continue in the other states.
    if (isLive(scl::WIN(m_chkAutoConfirm.get())))
        scl::WIN(m_chkAutoConfirm.get())
            ->setText(
                getText(s.m_tableState != 0 ? "dlg.table.chk-auto-continue" : "dlg.table.chk-auto-ready"));
}

// --- the confirm and seat buttons --------------------------------------------------------------------

void CTableDialog::updateStandUpButton()
{
    if (!m_dataHelper || !isChineseGame())
    {
        CTableDialogCommon::updateStandUpButton();
        return;
    }
    const auto& helper = static_cast<const gui::CGameDataHelper&>(*m_dataHelper);
    const CClientGameState& s = helper.drawingState();
    scl::IWindow* confirm = scl::WIN(m_btnConfirmPlaying.get());
    scl::IWindow* standUp = scl::WIN(m_btnStandUp.get());
    scl::IWindow* sitOut = scl::WIN(m_btnSitOut.get());
    const CClientSeat* own = s.m_clientIdx < s.m_seats.size() ? &s.m_seats[s.m_clientIdx] : nullptr;
    bool seatButtons = false;
    // The confirm button belongs to table state 0 and to a player with a seat; otherwise it is
    // hidden.
    if (s.m_tableState != 0 || own == nullptr)
        chinesecontrols::show(confirm, false);
    else
    {
        const uint32_t flags = own->m_stateFlags;
        if ((flags & CBaseSeat::kAskedReady) != 0)
        {
            const bool wanted = (flags & CBaseSeat::kConfirmedReady) == 0;
            // The earlier visibility is read before the button changes. The sound and the call for
            // attention then come once, when the button appears, and not at each update while it
            // stays visible.
            const bool was = isShown(confirm);
            chinesecontrols::show(confirm, wanted);
            // isShown is asked again because show does nothing for a window that is not live.
            if (wanted && !was && isShown(confirm))
            {
                if (sound())
                    playSound(chinesecontrols::kYourTurnSound);
                // The window is queued for the foreground only if it is enabled and the auto-open
                // option is on. Otherwise an inactive window asks for attention where it is.
                if (isEnabled() && autoOpenTable())
                    gui::CForegroundQueue::instance().push(this);
                else if (!isActive())
                    requestUserAttention(true);
            }
            // While the question is open the player may still stand up or sit out; his
            // confirmation hides both buttons.
            seatButtons = wanted;
        }
        else
            chinesecontrols::show(confirm, false);
    }
    // This part also runs in table states other than 0, but not for a player who was asked to be
    // ready, whose case is settled above.
    if (own != nullptr && (own->m_stateFlags & CBaseSeat::kAskedReady) == 0)
    {
        const uint32_t flags = own->m_stateFlags;
        // The mask wants bit 0x2 set and bit 0x8 clear: flags 0x2 pass, 0x8 and 0xa do not.
        const bool inHand = (flags & 0xa) == 2;
        const bool free = (flags & (CBaseSeat::kDisconnected | CBaseSeat::kSittingOut)) == 0;
        // A player in a hand gets the buttons only at batch index 0 in table state 0. One outside
        // a hand gets them in any state, if he is connected and not sitting out. A reserved seat
        // hides them in both cases.
        if ((inHand && s.m_chineseBatchIdx == 0 && free && s.m_tableState == 0) || (!inHand && free))
            seatButtons = (flags & CBaseSeat::kReserved) == 0;
    }
    chinesecontrols::show(standUp, seatButtons);
    chinesecontrols::show(sitOut, seatButtons);
}

bool CTableDialog::gameButtonClicked(scl::IButton* button)
{
    // The button must not be null, as its id is read without a check.
    switch (scl::WIN(button)->ctrlID())
    {
    case chinesecontrols::kClearFrontId:
        clearChineseRow(0);
        return true;
    case chinesecontrols::kClearMiddleId:
        clearChineseRow(1);
        return true;
    case chinesecontrols::kClearBackId:
        clearChineseRow(2);
        return true;
    case chinesecontrols::kToggleSortId:
        toggleChineseSortOrder();
        return true;
    case chinesecontrols::kConfirmPlayingId:
        confirmPlaying();
        return true;
    default:
        // Ids unknown here go on to the combinations panel, whose answer becomes the result.
        return chineseCombinationsButtonClicked(button);
    }
}

} // namespace Poker::forms
