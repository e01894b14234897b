// The table window keeps its controls in step with the table: the throttled refresh of the
// controls, the sit-out box and the away state, the option bytes carried between table windows,
// the action buttons and their layout, the seat context menu's states, the time bank caption and
// the anti-bot prompt.
#include "forms/table/panels/cantibotcodedialog.h"
#include "forms/table/seat/cseatcashdialog.h"
#include "forms/table/window/ctabledialog.h"
#include "forms/table/window/ctabledialogcommon.h"
#include "forms/table/window/ctablewindowfactory.h"

#include "cdm/stores/cservercb.h"
#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/settings/cappsettings.h"
#include "config/valueconverters.h"
#include "gamestate/cclientgamestatebase.h"
#include "gui/ui/cwidgetactionbutton.h"
#include "logic/cgameparameters.h"
#include "lum/logging/clogger.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/istatic.h"
#include "table/cforegroundqueue.h"
#include "table/cgamedatahelperbase.h"
#include "table/chat/chatprocessor.h"
#include "table/ctablegraphicsdatabase.h"
#include "utils/lobbydatasources.h"
#include "utils/periodformat.h"

#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <string>

namespace Poker::forms
{

using lum::base::CStringUtf8;

extern lum::base::logging::CLogger s_tableCommonLogger;

namespace
{

// Request type ids of the pending-request tests.
constexpr int kControlsGoToAwayRequest = 16;
constexpr int kControlsReturnFromAwayRequest = 17;
constexpr int kControlsReserveSeatRequest = 162;
constexpr int kControlsLeaveTableRequest = 227;
constexpr int kControlsPlayExRequest = 307;

// Bits of a seat's m_stateFlags, tested by mask because one seat can carry several at once: 0x0A
// is in the hand and folded.
constexpr uint32_t kSeatAway = 0x01;
constexpr uint32_t kSeatInHand = 0x02;
constexpr uint32_t kSeatFolded = 0x08;
constexpr uint32_t kTableAnonymous = 0x40;
constexpr uint32_t kTableNoBlindsFix = 0x2000;
// Minutes, then seconds padded to two digits: 65 seconds come out as 1:05.
constexpr const char* kTimeBankFallback = "%d:%02d";
// The skin place of an action button, kept on its widget the first time the layout moves it.
constexpr const char* kSkinPlaceProperty = "kavSkinPlace";

// A static inside the function is built on first use, so a source can be set before this file's
// own globals are initialised. An empty function tests false, which controlsServices() reads as
// "use the session's own services".
std::function<ITableControlsServices*(cdm::IClientSessionState*)>& controlsServicesSource()
{
    static std::function<ITableControlsServices*(cdm::IClientSessionState*)> source;
    return source;
}

// Acts on a difference only: isHidden() equal to the wanted visibility means the window is in the
// opposite state. Null pointers and controls without a window are passed over, so callers can hand
// in optional controls untested.
void showControl(scl::IWindow* window, bool visible)
{
    if (window != nullptr && window->isWindow() && window->isHidden() == visible)
        window->showWindow(visible);
}

// The counterpart of showControl for the enabled state, with the same tolerance of null and of
// controls that have no window.
void enableControl(scl::IWindow* window, bool enabled)
{
    if (window != nullptr && window->isWindow() && window->isEnabled() != enabled)
        window->setEnabled(enabled);
}

// Turns the converter's text into what a button shows. Every ampersand is doubled, so "A&B"
// becomes "A&&B", and a caption with no line break gets one at its end. SetActionControls compares
// this result with the button's current text, so the same action has to give the same string each
// time.
CStringUtf8 actionCaption(int action)
{
    std::string text = playerActionConverter().findByValue(action).text.toStdString();
    // After the insert the original ampersand sits at at + 1, so the search goes on from at + 2.
    // Starting any earlier would find the same character again and the loop would not end.
    for (size_t at = text.find('&'); at != std::string::npos; at = text.find('&', at + 2))
        text.insert(at, 1, '&');
    if (text.find('\n') == std::string::npos)
        text += '\n';
    return CStringUtf8(text);
}

// Gives the place the button had when it was first asked about, whatever moves came later. The
// first call therefore has to come before the first move, or the moved place would be kept as the
// skin's. A button with no QObject has nowhere to keep it and reports its current place.
scl::CPosition skinPlaceOf(scl::IWindow& button)
{
    QObject* object = button.qObject();
    const scl::CPosition now = button.windowRect();
    if (object == nullptr)
        return now;
    const QVariant kept = object->property(kSkinPlaceProperty);
    // An invalid QVariant means the property was not set yet, so this is the first call for the
    // button.
    if (kept.isValid())
    {
        const QRect r = kept.toRect();
        return scl::CPosition(r.x(), r.y(), r.width(), r.height());
    }
    object->setProperty(kSkinPlaceProperty, QRect(now.left(), now.top(), now.width, now.height));
    return now;
}

} // namespace

// The source is shared by the whole process, not held per window: a new one takes effect for every
// table at its next controlsServices() call, and an empty one brings back
// ITableControlsServices::forSession.
void CTableDialogCommon::setControlsServicesSource(
    std::function<ITableControlsServices*(cdm::IClientSessionState*)> source)
{
    controlsServicesSource() = std::move(source);
}

// Looked up anew on each call and not kept, so a changed source or session is picked up. The
// callers here treat the result as possibly null.
ITableControlsServices* CTableDialogCommon::controlsServices() const
{
    cdm::IClientSessionState* session = m_notificationSink.dataModelPtr();
    if (controlsServicesSource())
        return controlsServicesSource()(session);
    return ITableControlsServices::forSession(session);
}

// Without window services the answer is false, so "nothing pending" can also mean "nobody to ask".
// Callers for which that matters test the services or the login as well.
bool CTableDialogCommon::hasPendingGameRequest(int typeId, const char* field1, int64_t value1,
                                               const char* field2, int64_t value2) const
{
    ITableWindowServices* s = services();
    return s != nullptr && s->hasPendingRequest(typeId, field1, value1, field2, value2, true);
}

bool CTableDialogCommon::isGameServerConnected() const
{
    // The local shared_ptr holds the server object through the test. No server at all counts as
    // not connected.
    const std::shared_ptr<cdm::CServerCB> server = m_serverRef.server();
    return server && server->isConnected();
}

// --- the refresh -------------------------------------------------------------------------------

void CTableDialogCommon::EnableControls()
{
    // The base class refresh runs on every call, including those the interval below holds back.
    gui::CTableDialogBase::EnableControls();
    if (!isWindow() || !m_dataHelper)
        return;
    // Calls inside the interval collapse into one delayed run: the first of them starts a timer
    // for the rest of the interval, the others find m_enableControlsQueued set and do nothing. The
    // subtraction is unsigned and cannot wrap, as this branch has elapsed below the interval.
    const unsigned elapsed = msSinceEnableControls();
    if (elapsed < kEnableControlsIntervalMs)
    {
        // A refresh skipped now runs once at the end of the interval, so the controls never keep
        // the state of a reply that came in between.
        if (!m_enableControlsQueued && qObject() != nullptr)
        {
            m_enableControlsQueued = true;
            // With qObject() as the timer's context, Qt drops the call if that object is destroyed
            // first, so the captured this is not used after it.
            QTimer::singleShot(int(kEnableControlsIntervalMs - elapsed), qObject(),
                               [this]
                               {
                                   // Cleared before the refresh, so that a request made during it
                                   // can queue the next one. The window may have closed while the
                                   // timer ran, hence the second isWindow() test.
                                   m_enableControlsQueued = false;
                                   if (isWindow())
                                       enableControlsNow();
                               });
        }
        return;
    }
    // Stamped before the work, so the interval counts from the start of a refresh and not from its
    // end.
    markEnableControls();

    enableChatControls();
    ITableWindowServices* s = services();
    const uint32_t tableId = m_tableInfo.m_tableId;
    const bool loggedIn = s != nullptr && s->isLoggedIn();
    // Disabled while a leave request for this table is unanswered, so a second press cannot send
    // another.
    enableControl(scl::WIN(m_btnStandUp.get()),
                  loggedIn && isPlayerSeated() &&
                      !hasPendingGameRequest(kControlsLeaveTableRequest, "tableId", tableId));
    for (const auto& button : m_actionButtons)
        if (button->isWindow())
            updateActionButtonEnabled(button.get());
    updateWaitListControls();
    updateTakeRandomSeatButton();
    if (isTournament())
    {
        postCall(
            [this]
            {
                tournamentHookB();
                tournamentHookA();
            },
            true);
        updateRebuyButtons();
        // Not forced: a level already received is kept, and the store is asked only while there is
        // none.
        refreshTournamentBlinds(false);
    }
    if (scl::IWindow* request = scl::WIN(m_btnRequestAction.get()); hasWindowOf(request))
        showControl(request, canRequestAction());
    if (scl::IWindow* addMoney = scl::WIN(m_btnAddMoney.get()); hasWindowOf(addMoney))
        showControl(addMoney, canAddChips());
    ITableControlsServices* controls = controlsServices();
    // The account button waits for the lobby configuration; with no controls services it stays
    // disabled.
    enableControl(scl::WIN(m_btnAccount.get()),
                  controls != nullptr && controls->lobbyConfigurationReceived());
    updateConnectionState();
    updateMiniGamesButtons();
}

void CTableDialogCommon::enableChatControls()
{
    scl::IWindow* edit = scl::WIN(m_chatEdit.get());
    if (!hasWindowOf(edit))
        return;
    scl::IWindow* emoticons = scl::WIN(m_btnEmoticons.get());
    const bool hasEmoticons = hasWindowOf(emoticons);
    const utils::CChatProcessor processor(this, m_dataHelper.get());
    // The emoticons button is optional, so the processor gets null when it has no window.
    processor.enableControls(scl::CTRL(m_chatEdit.get()), nullptr,
                             hasEmoticons ? m_btnEmoticons.get() : nullptr);
    // Shown with the chat page only: the other side tabs keep it hidden.
    if (hasEmoticons && !edit->isHidden() && cc::CAppSettings().getBool("Settings/Chat/UseEmoticons", true))
        showControl(emoticons, true);
}

// The button shows while the player has no seat here and at least one is free: with 8 of 9 seats
// taken it shows, with 9 of 9 it hides. A seat counts as taken when its player id is not zero.
void CTableDialogCommon::updateTakeRandomSeatButton()
{
    scl::IWindow* button = scl::WIN(m_btnTakeRandomSeat.get());
    if (!hasWindowOf(button))
        return;
    uint64_t occupied = 0;
    for (const CClientSeat& seat : drawingState().m_seats)
        occupied += seat.m_playerId != 0 ? 1 : 0;
    showControl(button, !isPlayerSeated() && occupied < m_tableInfo.m_seats);
    ITableControlsServices* controls = controlsServices();
    // A seat reservation or a login still under way disables the button, so repeated presses do
    // not ask for a second seat.
    const bool pending =
        hasPendingGameRequest(kControlsReserveSeatRequest, "tableId", m_tableInfo.m_tableId) ||
        (controls != nullptr && controls->isLoginPending());
    enableControl(button, !pending);
}

void CTableDialogCommon::updateConnectionState()
{
    scl::IWindow* indicator = scl::WIN(m_stConnectionState.get());
    if (!hasWindowOf(indicator))
        return;
    ITableControlsServices* controls = controlsServices();
    // The clamp keeps both uses below in range: the image index and the number at the end of the
    // text key. Missing services read as level 0.
    const int quality = std::clamp(controls != nullptr ? controls->connectionQuality() : 0, 0, 4);
    // Called with every update of the controls: the icon is drawn again only when its level changed.
    if (m_connectionQualityShown == quality)
        return;
    m_connectionQualityShown = quality;
    // The images run opposite to the quality: level 4 takes image 0, level 0 takes image 4.
    // m_connectionQualityShown has to match the image set here, since the early return above
    // relies on it.
    m_stConnectionState->setStateImage(0, 4 - quality);
    const CStringUtf8 tip = "dlg.table.connection-quality." + CStringUtf8::fromInt32(quality);
    if (auto* c = dynamic_cast<scl::IControl*>(indicator); c != nullptr && hasText(tip))
        c->setToolTip(getText(tip));
    indicator->invalidate();
}

// --- sit-out and away --------------------------------------------------------------------------

bool CTableDialogCommon::isOwnSeatAway() const
{
    if (!m_dataHelper)
        return false;
    const CClientGameStateBase& s = drawingState();
    // The index is checked against the seats before it is used; one outside them reads as not
    // away.
    return s.m_clientIdx < s.m_seats.size() && (s.m_seats[s.m_clientIdx].m_stateFlags & kSeatAway) != 0;
}

bool CTableDialogCommon::isSitOutBoxTicked() const
{
    // A table whose box has no window counts as not ticked, which also keeps applySitOutCheckbox
    // from sending anything there.
    return hasWindowOf(scl::WIN(m_chkSitOut.get())) && m_chkSitOut->checkState();
}

// The box is cleared before the return is sent. applySitOutCheckbox acts for as long as it finds a
// tick, so returning with the box still ticked could send the player straight away again.
void CTableDialogCommon::clearSitOutCheckbox()
{
    if (hasWindowOf(scl::WIN(m_chkSitOut.get())))
        m_chkSitOut->setCheckState(false, false);
    if (isOwnSeatAway())
        returnFromAway(kBackButtonId);
}

// The tick has to come first, because applySitOutCheckbox does nothing without it. In the middle
// of a hand the call below sends no request, but the tick stays and a later onGameActionsChanged
// or applySitOutOnRoomState tries again.
void CTableDialogCommon::sitOutHere()
{
    if (hasWindowOf(scl::WIN(m_chkSitOut.get())))
        m_chkSitOut->setCheckState(true, false);
    applySitOutCheckbox();
}

// Works from the room's latest state alone: with none to be had it returns, where
// applySitOutCheckbox would fall back to the drawn one. A player already away needs no new
// request.
void CTableDialogCommon::applySitOutOnRoomState()
{
    if (!isSitOutBoxTicked() || !m_dataHelper)
        return;
    CClientGameStateBase latest;
    if (!m_dataHelper->latestGameState(latest) || latest.m_clientIdx >= latest.m_seats.size() ||
        (latest.m_seats[latest.m_clientIdx].m_stateFlags & kSeatAway) != 0)
        return;
    applySitOutCheckbox();
}

// True means the player is free to sit out now, whether the request goes out here or is already
// pending. False means no tick, no seat, or a hand still being played; onGameActionsChanged then
// goes on to update the automatic action boxes.
bool CTableDialogCommon::applySitOutCheckbox()
{
    if (!isSitOutBoxTicked() || !isPlayerSeated())
        return false;
    // The room's latest state: the drawn one can trail it by the hand's last moves.
    CClientGameStateBase latest;
    const CClientGameStateBase& s =
        m_dataHelper && m_dataHelper->latestGameState(latest) ? latest : drawingState();
    if (s.m_clientIdx >= s.m_seats.size())
        return false;
    const uint32_t flags = s.m_seats[s.m_clientIdx].m_stateFlags;
    // A folded player no longer counts as in the hand: flags 0x02 make him wait, flags 0x0A let
    // him go at once.
    const bool inHand = (flags & kSeatInHand) != 0 && (flags & kSeatFolded) == 0;
    // Table states 0 and 3 hold nobody back, even with the in-hand bit still set; in any other
    // state a live hand delays the sit-out.
    if (inHand && s.m_tableState != 0 && s.m_tableState != 3)
        return false;
    const uint32_t tableId = m_tableInfo.m_tableId;
    const uint32_t entry = uint32_t(playerEntryIdx());
    // This runs on every change of actions while the box is ticked, so a request still unanswered
    // must not be sent again.
    if (!hasPendingGameRequest(kControlsGoToAwayRequest, "tableId", tableId, "playerEntryIdx", entry))
        if (ITableControlsServices* controls = controlsServices())
            controls->goToAway(tableId, entry, this);
    return true;
}

// --- the option bytes --------------------------------------------------------------------------

namespace
{

// Positions in the option string, shared by getAutoActionOptions and setAutoActionOptions:
// changing one makes strings written with the old position read wrongly. The positions between
// them are not touched here.
constexpr size_t kOptionDealerChat = 0;
constexpr size_t kOptionSitOut = 2;
constexpr size_t kOptionAutoRebuy = 16;
constexpr size_t kOptionAutoRebuy2x = 17;
constexpr size_t kOptionAutoAddon = 18;
constexpr size_t kOptionSound = 19;
constexpr size_t kOptionSharePrize = 20;

} // namespace

// The string is updated in place, not built anew: bytes whose box has no window here keep the
// value they came with. It grows with zeros as needed. An empty string and a ticked auto-rebuy box
// alone give 17 bytes, sixteen zeros and a 1.
void CTableDialogCommon::getAutoActionOptions(CStringUtf8& options) const
{
    const std::pair<size_t, scl::ICheckBox*> boxes[] = {
        {kOptionDealerChat, m_chkDealerChat.get()}, {kOptionSitOut, m_chkSitOut.get()},
        {kOptionAutoRebuy, m_chkAutoRebuy.get()},   {kOptionAutoRebuy2x, m_chkAutoRebuy2x.get()},
        {kOptionAutoAddon, m_chkAutoAddon.get()},   {kOptionSound, m_chkSound.get()},
        {kOptionSharePrize, m_chkSharePrize.get()},
    };
    // Copied by length, since the bytes are flags and zeros are ordinary values; a copy that stops
    // at the first zero would lose the rest. The same holds for the way back at the end.
    std::string bytes(options.data(), options.size());
    for (const auto& [position, box] : boxes)
    {
        if (!hasWindowOf(scl::WIN(box)))
            continue;
        if (bytes.size() <= position)
            bytes.resize(position + 1, '\0');
        bytes[position] = box->checkState() ? 1 : 0;
    }
    options = CStringUtf8(bytes.data(), bytes.size());
}

// A string too short to hold a position leaves that box as it is, so a short or empty one is valid
// input and does not clear anything.
void CTableDialogCommon::setAutoActionOptions(const CStringUtf8& options)
{
    const auto byteAt = [&options](size_t position, bool& value)
    {
        if (position >= options.size())
            return false;
        value = options.data()[position] != 0;
        return true;
    };
    // Sound and prize sharing are left out of this list because a tick is not enough for them:
    // sound goes through setSound, and prize sharing has to be told to the server.
    const std::pair<size_t, scl::ICheckBox*> boxes[] = {
        {kOptionDealerChat, m_chkDealerChat.get()}, {kOptionSitOut, m_chkSitOut.get()},
        {kOptionAutoRebuy, m_chkAutoRebuy.get()},   {kOptionAutoRebuy2x, m_chkAutoRebuy2x.get()},
        {kOptionAutoAddon, m_chkAutoAddon.get()},
    };
    bool value = false;
    for (const auto& [position, box] : boxes)
        if (hasWindowOf(scl::WIN(box)) && byteAt(position, value))
            box->setCheckState(value, false);
    if (hasWindowOf(scl::WIN(m_chkSound.get())) && byteAt(kOptionSound, value))
        setSound(value);
    if (hasWindowOf(scl::WIN(m_chkSharePrize.get())) && byteAt(kOptionSharePrize, value))
    {
        m_chkSharePrize->setCheckState(value, false);
        // Sent whenever the byte is present, also when the box already had that value.
        if (ITableWindowServices* s = services())
            s->playerCommand(m_tableInfo.m_tableId, uint32_t(playerEntryIdx()),
                             value ? kCommandSharePrize : kCommandNoSharePrize, {}, this);
    }
}

// --- the action controls -----------------------------------------------------------------------

void CTableDialogCommon::SetActionControls(bool silent)
{
    // Comes before the early returns, so the blinds are brought up to date even when the buttons
    // are left alone.
    refreshTournamentBlinds(false);
    if (!m_dataHelper || !isWindow())
        return;
    // While this entry's request is unanswered the buttons stay exactly as they are, so the same
    // turn is not offered twice.
    if (hasPendingGameRequest(kControlsPlayExRequest, "tableId", m_tableInfo.m_tableId, "playerEntryIdx",
                              playerEntryIdx()))
        return;
    // Starts as all the buttons that have a window. Each available action takes out the first one
    // that supports it, and what remains at the end is hidden. The order of m_availableActions
    // therefore decides which action gets a button that could serve two.
    std::vector<gui::CWidgetActionButton*> spare;
    for (const auto& button : m_actionButtons)
        if (button->isWindow())
            spare.push_back(button.get());
    bool changed = false;
    bool used = false;
    for (const int32_t action : drawingState().m_availableActions)
    {
        const auto taken =
            std::find_if(spare.begin(), spare.end(),
                         [action](gui::CWidgetActionButton* b) { return b->hasAction(action); });
        // An action no remaining button supports is passed over; the others still get theirs.
        if (taken == spare.end())
            continue;
        gui::CWidgetActionButton* button = *taken;
        spare.erase(taken);
        const CStringUtf8 caption = actionCaption(action);
        CStringUtf8 previous;
        button->getText(previous);
        // Has to be read before the three calls below overwrite what it compares. It keeps the
        // sound and the call for attention from repeating when the same actions are set again.
        if (button->action() != action || previous != caption || button->isHidden())
            changed = true;
        button->setAction(action);
        button->setText(caption);
        button->showWindow(true);
        used = true;
        if (m_hideTabsOnAction)
            selectSideTab(-1);
    }
    if (changed)
    {
        // The silent flag holds back the sound alone; the window can still come forward or ask for
        // attention.
        if (sound() && !silent)
            playSound(kYourTurnSound);
        if (isEnabled() && autoOpenTable())
            gui::CForegroundQueue::instance().push(this);
        else if (!isActiveForm(false))
            requestUserAttention(true);
    }
    for (gui::CWidgetActionButton* button : spare)
    {
        // Clearing the action along with hiding leaves no old action on a button that is out of
        // use.
        button->showWindow(false);
        button->setAction(0);
    }
    if (used)
    {
        // Laid out last, because the layout gives places to the buttons that are shown and needs
        // their final visibility.
        showAutoActionBoxes(false);
        layoutActionButtons();
    }
}

// Alignment 0 packs the shown buttons to the left, 2 puts every button back on its skin place, and
// any other value leaves them where they are.
void CTableDialogCommon::layoutActionButtons()
{
    if (m_actionButtonsAlignment != 0 && m_actionButtonsAlignment != 2)
        return;
    struct CPlaced
    {
        scl::IWindow* button;
        scl::CPosition home;
    };
    std::vector<CPlaced> buttons;
    for (const auto& button : m_actionButtons)
    {
        if (!button->isWindow())
            continue;
        // The skin place is read before the move, as the first reading is the one that is kept.
        // Sending every button home first makes each layout start from the skin, so shifts do not
        // add up from turn to turn.
        const scl::CPosition home = skinPlaceOf(*button);
        button->move(home.left(), home.top());
        buttons.push_back({button.get(), home});
    }
    // Buttons on the same left edge keep their order in m_actionButtons. The sort also puts equal
    // edges of a row next to each other, which the comparison with places.back() below depends on.
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const CPlaced& a, const CPlaced& b) { return a.home.left() < b.home.left(); });
    if (m_actionButtonsAlignment != 0)
        return;
    // Row by row, the shown buttons in that order take the row's skin places from the left; the
    // places are the distinct left edges, as skins put several buttons on one place.
    std::vector<int> rows;
    // A row is one exact top coordinate; buttons a pixel apart vertically form separate rows.
    for (const CPlaced& p : buttons)
        if (std::find(rows.begin(), rows.end(), p.home.top()) == rows.end())
            rows.push_back(p.home.top());
    for (const int row : rows)
    {
        // With skin places at 10, 10, 120 and 230 the row has three places: 10, 120 and 230. If
        // the second button on 10 and the one on 230 are shown, they go to 10 and 120.
        std::vector<int> places;
        for (const CPlaced& p : buttons)
            if (p.home.top() == row && (places.empty() || places.back() != p.home.left()))
                places.push_back(p.home.left());
        size_t next = 0;
        // When more buttons are shown than the row has places, the extra ones stay on their own
        // skin place.
        for (const CPlaced& p : buttons)
            if (p.home.top() == row && !p.button->isHidden() && next < places.size())
                p.button->move(places[next++], row);
    }
}

// The actions stay set on the hidden buttons. Showing one again still counts as a change in
// SetActionControls, which tests isHidden(), so the next turn is announced even if it offers the
// same actions.
void CTableDialogCommon::hideActionControls()
{
    for (const auto& button : m_actionButtons)
        if (button->isWindow())
            button->showWindow(false);
    // Brings back the side tab that SetActionControls put away with selectSideTab(-1).
    if (m_hideTabsOnAction)
        selectSideTab(m_tabButtons.getPushedID());
}

namespace
{

// The add-chips dialog the table offered a short stack is modal over the window, centred on the
// table: left open into the player's turn it hides his plate and the board and holds the action
// buttons while his clock runs. It goes as cancelled (the button offers chips again after the
// hand); a dialog the player opened with the button, or a new seat's buy-in, stays.
void closeAddChipsDialogForTurn(CTableDialogCommon& window, uint32_t tableId)
{
    if (!window.seatCashDialogOpen() || !window.addChipsOfferOpen() || window.buyInForNewSeat() ||
        !window.isWindow())
        return;
    for (scl::IWindow* child : scl::WIN(&window)->childWindows())
    {
        // Other child windows fail the cast, and a cash dialog opened for something else than
        // adding chips fails addChips().
        auto* dialog = dynamic_cast<CSeatCashDialog*>(child);
        if (dialog != nullptr && dialog->addChips() && dialog->isWindow())
        {
            LUM_LOG_INFO(s_tableCommonLogger,
                         "The add-chips offer gives way to the player's turn, table ID = " +
                             CStringUtf8::fromUInt32(tableId));
            dialog->closeForm(0);
        }
    }
}

} // namespace

void CTableDialogCommon::onGameActionsChanged()
{
    if (!m_dataHelper || !isWindow())
        return;
    // Without a connection no action can be offered: everything is hidden, and neither the sit-out
    // request nor an automatic action is tried.
    if (!isGameServerConnected())
    {
        showAutoActionBoxes(false);
        hideActionControls();
        updateSeatOptionControls();
        updateBackButton();
        return;
    }
    updateBackButton();
    if (!applySitOutCheckbox())
        UpdateAutoActionCheckboxes();
    bool performed = false;
    if (m_dataHelper->isClientToAct())
    {
        closeAddChipsDialogForTurn(*this, m_tableInfo.m_tableId);
        // True means the turn was answered for the player, so the buttons are hidden below and not
        // offered.
        performed = performAutoAction();
    }
    // Closing the dialog or acting automatically can end with the window closed, so it is tested
    // again before the controls are touched.
    if (!isWindow())
        return;
    updateSeatOptionControls();
    // Asked a second time, as the steps above may have changed whose turn it is.
    if (m_dataHelper->isClientToAct() && !performed)
    {
        if (m_graphicsData)
            m_graphicsData->m_cardArrangementEnabled = !drawingState().m_availableActions.empty();
        SetActionControls(false);
    }
    else
        hideActionControls();
    enableControlsNow();
}

// The result does not tell whether the button shows: it is true when the player is disconnected or
// has no seat here.
bool CTableDialogCommon::updateBackButton()
{
    const bool connected = isGameServerConnected();
    const bool seated = isPlayerSeated();
    scl::IWindow* back = scl::WIN(m_btnBack.get());
    scl::IWindow* anywhere = scl::WIN(m_btnBackAnywhere.get());
    // A return request under way takes the button away at once, before the server's answer clears
    // the away bit.
    if (connected && seated && isOwnSeatAway() &&
        !hasPendingGameRequest(kControlsReturnFromAwayRequest, "tableId", m_tableInfo.m_tableId))
    {
        // The test for hidden makes this the moment of going away: message boxes are closed and
        // the sound is played once, not at every later update.
        if (hasWindowOf(back) && back->isHidden())
        {
            closeNativeMessageBoxes();
            updateSeatOptionControls();
            hideActionControls();
            back->showWindow(true);
            if (isSoundEnabled())
                playSound(kAwaySound);
        }
        if (hasWindowOf(anywhere))
        {
            ITableControlsServices* controls = controlsServices();
            // Returning everywhere is offered from two sitting-out tables on; with one, the plain
            // back button does the same.
            showControl(anywhere, controls != nullptr && controls->sittingOutTableCount() >= 2);
        }
    }
    else
    {
        showControl(back, false);
        showControl(anywhere, false);
    }
    return !connected || !seated;
}

void CTableDialogCommon::dropDraggedCard(bool cancel, const scl::CPoint& point)
{
    if (m_graphicsData)
    {
        if (cancel)
            m_graphicsData->endCardDrag();
        else
            m_graphicsData->dropDraggedCard(point);
    }
    // A point outside the window stands for "no press", so the next pointer move does not continue
    // the finished drag.
    m_leftPressPoint = scl::CPoint(-1, -1);
    // Silent, since it is still the same turn and needs no new sound.
    SetActionControls(true);
    enableControlsNow();
}

void CTableDialogCommon::refreshTournamentBlinds(bool force)
{
    if (!isTournament() || !m_dataHelper)
        return;
    // A reference into the data helper: what is filled in below stays there for the other readers
    // of the level.
    cdm::CTournamentLevelInfo& level = m_dataHelper->m_tournamentLevel;
    if (level.receivedAt == 0 || force)
    {
        const utils::ILobbyDataSources* data = utils::lobbyDataSources();
        if (data != nullptr && data->tournamentsStore() != nullptr)
            level = data->tournamentsStore()->getLevel(m_tableInfo.m_tour);
    }
    // An empty record (none received yet) sets no first-seen level: the first real level would be
    // announced as a raise.
    const bool received = !level.isZero();
    static const std::string blindGames = "12346BCDEGHJOPQXY";
    const int32_t game = gameType();
    // The game type is compared as a character code, so 66 is 'B' and is found, while 65, 'A', is
    // not. The range test comes first to keep the cast to char from changing the value.
    const bool blinds = game > 0 && game < 128 && blindGames.find(char(game)) != std::string::npos;
    const bool allPositive =
        level.currentBlind > 0 && level.currentBigBlind > 0 && level.nextBlind > 0 && level.nextBigBlind > 0;
    // Fills the gaps in a level for games played with blinds. The received flag had to be taken
    // earlier, since an empty record is no longer zero after this.
    if (blinds && !m_tableInfo.hasFlag(kTableNoBlindsFix) && !allPositive)
    {
        const CGameParameters& params = m_dataHelper->gameParams();
        if (level.currentBlind <= 0)
            level.currentBlind = params.m_smallBlind > 0 ? params.m_smallBlind : 1;
        if (level.currentBigBlind <= 0)
            level.currentBigBlind = params.m_bigBlind > 0 ? params.m_bigBlind : 1;
        // The next level is not left below the current one: 50/100 with a next level of 0/0 gives
        // 50/100 again. An empty record with game blinds of 10/20 becomes 10/20 for both, and with
        // no game blinds every value becomes 1.
        level.nextBlind = std::max(level.nextBlind, level.currentBlind);
        level.nextBigBlind = std::max(level.nextBigBlind, level.currentBigBlind);
    }
    // Set once, while still negative; later levels are compared with it and must not replace it
    // here.
    if (m_dataHelper->m_levelSeen < 0 && received)
        m_dataHelper->m_levelSeen = level.level;
}

// --- the seat context menu ---------------------------------------------------------------------

std::vector<CTableDialogCommon::CContextMenuItemState>
CTableDialogCommon::contextMenuStates(const scl::CPoint& point) const
{
    // The states are worked out anew for the point each time, and with no data helper the list is
    // empty.
    std::vector<CContextMenuItemState> items;
    if (!m_dataHelper)
        return items;
    const CClientGameStateBase& s = drawingState();
    // Two seat numberings are in play: sceneSeat is the place as drawn, seat is the index into
    // m_seats after undoing the seat rotation. Player items carry the second, the sit-down and
    // favourite items the first.
    const uint64_t sceneSeat = seatAtPoint(point);
    int64_t seat = -1;
    if (sceneSeat != kNoSeat && m_graphicsData)
        seat = m_graphicsData->unmapSeatIndex(int(sceneSeat));
    const bool seated = isPlayerSeated();
    const bool anonymous = m_tableInfo.hasFlag(kTableAnonymous);
    // Stays 0 for an empty seat, the player's own seat or a point off the seats, so "other != 0"
    // below means another player is there.
    uint32_t other = 0;
    if (seat >= 0 && uint64_t(seat) < s.m_seats.size() && uint64_t(seat) != s.m_clientIdx)
        other = s.m_seats[size_t(seat)].m_playerId;
    ITableWindowServices* services = this->services();
    ITableControlsServices* controls = controlsServices();
    const bool loggedIn = services != nullptr && services->isLoggedIn();
    const auto add = [&items](const char* id, bool enabled, bool checked = false, int64_t data = -1) {
        items.push_back({id, enabled, checked, data});
    };

    add("dlg.table.context-menu.rebuy", canRebuy());
    add("dlg.table.context-menu.rebuy-2x", canDoubleRebuy());
    add("dlg.mainlobby.menu.options.animation", true, isAnimationEnabled());
    add("dlg.mainlobby.menu.options.sound", true, sound());
    // The stored option, as the options dialog and the lobby menu show it.
    add("dlg.mainlobby.menu.options.bet-amounts", true, displayBetAmounts());
    add("dlg.mainlobby.menu.options.auto-open-table", true, autoOpenTable());
    add("dlg.table.context-menu.sit-out-on-all-tables", controls != nullptr && controls->hasTableInPlay());
    add("dlg.table.context-menu.sit-in-on-all-tables",
        controls != nullptr && controls->sittingOutTableCount() >= 2);
    // The player items carry the other player's game seat; none elsewhere, so no stale seat stays.
    const int64_t playerSeat = other != 0 ? seat : int64_t(kNoSeat);
    add("dlg.table.context-menu.player-note", sceneSeat != kNoSeat && other != 0 && !anonymous, false,
        playerSeat);
    add("dlg.table.context-menu.transfer-money", sceneSeat != kNoSeat && other != 0 && !anonymous, false,
        playerSeat);
    const bool seatChoice = seated && sceneSeat != kNoSeat && !isChineseGame();
    add("dlg.table.context-menu.sit-down-here", seatChoice, false, int64_t(sceneSeat));
    // Without services the favourite is -1, which the test for a negative value keeps from
    // matching a seat.
    const int favourite = services != nullptr ? services->favouriteSeatPosition(s.m_seats.size()) : -1;
    add("dlg.table.context-menu.favorite-seat", seatChoice,
        sceneSeat != kNoSeat && favourite >= 0 && uint64_t(favourite) == sceneSeat, int64_t(sceneSeat));
    const bool otherPlayer = other != 0 && !anonymous;
    uint32_t colour = 0;
    // The colour is looked up for a known other player only. The "disable" item is ticked when he
    // has none.
    const bool hasColour = otherPlayer && getPlayerAvatarBacklight(other, colour);
    add("dlg.table.context-menu.backlight-avatar", loggedIn && otherPlayer, false, playerSeat);
    add("dlg.table.context-menu.backlight-avatar.disable", loggedIn && otherPlayer, !hasColour, playerSeat);
    add("dlg.table.context-menu.hide-avatar", loggedIn && otherPlayer,
        otherPlayer && isPlayerAvatarHidden(other), playerSeat);
    // The two chat items need just another player at the point: unlike the note and avatar items
    // they stay available at an anonymous table.
    add("dlg.table.context-menu.block-player-chat-messages", other != 0,
        other != 0 && isPlayerChatBlocked(other), playerSeat);
    add("dlg.table.context-menu.hide-player-popup-chat-messages", other != 0,
        other != 0 && isPlayerPopupChatHidden(other), playerSeat);
    add("dlg.mainlobby.menu.options.disable-dealer-chat-messages", true, disableDealerChatMessages());
    return items;
}

// --- time bank and small operations ------------------------------------------------------------

CStringUtf8 CTableDialogCommon::timeBankText(int seconds) const
{
    return formatTimeBank(hasText("dlg.table.btn-time-bank-format")
                              ? getText("dlg.table.btn-time-bank-format")
                              : CStringUtf8(kTimeBankFallback),
                          seconds);
}

// The number of percent signs picks the values: two or more get minutes and seconds, fewer get the
// total in seconds. For 125 seconds "%d:%02d" gives 2:05 and "%d" gives 125. Negative times count
// as 0.
CStringUtf8 CTableDialogCommon::formatTimeBank(const CStringUtf8& format, int seconds)
{
    const int64_t total = std::max(seconds, 0);
    const std::string text = format.toStdString();
    if (std::count(text.begin(), text.end(), '%') >= 2)
        return utils::formatIntegerPatternOr(format, kTimeBankFallback, {total / 60, total % 60});
    CStringUtf8 out;
    if (utils::formatIntegerPattern(format, {total}, out))
        return out;
    LUM_LOG_WARN(s_tableCommonLogger,
                 "The time bank format was refused, the built-in one is used: " + format);
    // The built-in pattern has two places, so it takes minutes and seconds even though the refused
    // one was given a single total.
    utils::formatIntegerPattern(kTimeBankFallback, {total / 60, total % 60}, out);
    return out;
}

bool CTableDialogCommon::actionHasAmount(int action)
{
    return (action >= 3 && action <= 9) || action == 24 || action == 25;
}

// Both ends belong to the range: 5 is inside 5 to 10. With a minimum above the maximum nothing is.
bool CTableDialogCommon::isInRange(int64_t value, int64_t minimum, int64_t maximum)
{
    return minimum <= value && value <= maximum;
}

// --- the anti-bot prompt -----------------------------------------------------------------------

void CTableDialogCommon::showAntiBotPrompt(int attemptsLeft)
{
    // The call was posted a turn ago: the player may be to act now, another table's prompt may
    // be open or answered. The player's turn puts the prompt off to the next state.
    ITableWindowServices* services = this->services();
    if (services == nullptr || services->antiBotPassed() || !services->antiBotPromptLeft())
        return;
    if (CAntiBotCodeDialog::isShown() || (m_dataHelper && m_dataHelper->isClientToActNow()))
    {
        // Keeping the count is what lets a later state bring the prompt back with the same number
        // of attempts.
        m_antiBotAttemptsLeft = attemptsLeft;
        return;
    }
    const bool hadWindow = isWindow();
    // The table can be destroyed while the prompt is open, and QPointer turns null when that
    // happens. hadWindow tells this apart from a guard that was null from the start.
    QPointer<QObject> guard(hadWindow ? qObject() : nullptr);
    int result = 0;
    const CTableWindowFactory& factory = tableWindowFactory();
    m_antiBotPromptOpen = true;
    // A hand folded before the prompt came is not told: the room's newest state says, since the
    // drawing may not have reached the fold (the room's clock folds a turn let run out).
    m_antiBotPromptHand = 0;
    // latestGameState fills the clone, so the drawn state stays untouched. If there is no clone,
    // no helper or no newer state, the pointer is null and the loop skips it.
    std::unique_ptr<CClientGameStateBase> newest = drawingState().clone();
    const CClientGameStateBase* newestState =
        newest && m_dataHelper && m_dataHelper->latestGameState(*newest) ? newest.get() : nullptr;
    // The drawn state comes first and the newest second, so the newest hand wins when both show a
    // fold. With no fold in either, m_antiBotPromptHand stays 0.
    for (const CClientGameStateBase* state : {&drawingState(), newestState})
        if (state != nullptr && state->m_gameId != 0 && state->m_clientIdx < state->m_seats.size() &&
            (state->m_seats[state->m_clientIdx].m_stateFlags & CBaseSeat::kFolded) != 0)
            m_antiBotPromptHand = state->m_gameId;
    // The prompt is told how many attempts were used: 0 with 3 left, 2 with 1 left.
    if (auto* window = dynamic_cast<CTableDialog*>(this); window != nullptr && factory.antiBotPrompt)
        result = factory.antiBotPrompt(*window, 3 - attemptsLeft);
    // Must come before any member is touched, because this object may be gone together with its
    // window.
    if (hadWindow && guard.isNull())
        return;
    m_antiBotPromptOpen = false;
    m_antiBotPromptHand = 0;
    // Fetched again and not reused from before the prompt, as the services may have changed while
    // it was open.
    if (ITableWindowServices* after = this->services())
        after->antiBotPromptShown();
    // Any result other than a pass costs one attempt, down to 0: 3 left becomes 2, and 0 stays 0.
    if (result == CAntiBotCodeDialog::kPassed)
    {
        if (ITableControlsServices* controls = controlsServices())
            controls->setAntiBotPassed();
        m_antiBotAttemptsLeft = 0;
    }
    else
        m_antiBotAttemptsLeft = std::max(attemptsLeft - 1, 0);
    resetAntiBotWait();
}

} // namespace Poker::forms
