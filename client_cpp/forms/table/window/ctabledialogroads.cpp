// The table window's buttons, boxes and editors: what each one checks, asks and sends, and the
// panels they toggle; the window's activation.
#include "forms/table/panels/ctableexitpanel.h"
#include "forms/table/panels/ctablemenupanel.h"
#include "forms/table/panels/ctableplayermenupanel.h"
#include "forms/table/replay/ctablereplaydialog.h"
#include "forms/table/replay/igamereplayservices.h"
#include "forms/table/window/ctabledialog.h"
#include "forms/table/window/ctabledialogcommon.h"
#include "forms/table/window/ctablewindowfactory.h"
#include "forms/table/window/itableroadservices.h"

#include "forms/account/cpassworddialog.h"
#include "forms/options/coptionsdialog.h"
#include "forms/playeraccount/cplayeraccountnavcontrollerpanel.h"
#include "forms/table/chat/cemoticonspanel.h"
#include "forms/wallet/cwalletpanel.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "gamestate/cclientgamestatebase.h"
#include "gui/ui/ipokerpanel.h"
#include "logic/cgameparameters.h"
#include "lum/base/cstringutf8.h"
#include "lum/logging/clogger.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/ihyperlink.h"
#include "scl/ui/irichedit.h"
#include "table/cgamedatahelperbase.h"
#include "table/chat/chatprocessor.h"
#include "table/ctablegraphicsdatabase.h"
#include "utils/lobbydatasources.h"
#include "utils/loginlaunch.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;

extern lum::base::logging::CLogger s_tableCommonLogger;

namespace
{

// Request kinds for hasPendingRequest, which is asked before a road is sent so that a second click
// cannot send the same request twice. Joining and leaving the wait list share kind 12 and differ
// in the "join" value, 1 or 0.
constexpr int kRoadJoinWaitList = 12;
constexpr int kRoadGoToAway = 16;
constexpr int kRoadReturnFromAway = 17;
constexpr int kRoadPlayerCommand = 161;
// Control ids the roads compare against: the first picks the return at all tables in
// returnFromAway, the second picks the note editor in richEditTextChanged.
constexpr int kRoadBackAnywhereId = 11724;
constexpr int kRoadNoteWindowId = 11759;

// Command numbers sent to the server, separate from the request kinds above: 16 is kRoadGoToAway
// there and kRoadDontSharePrize here. The unsigned ones go out as tournament commands, the signed
// ones as game commands at the table.
constexpr uint32_t kRoadAutoRebuyOn = 1;
constexpr uint32_t kRoadAutoDoubleRebuyOn = 2;
constexpr uint32_t kRoadAutoRebuyOff = 3;
constexpr uint32_t kRoadAutoAddonOn = 4;
constexpr uint32_t kRoadAutoAddonOff = 5;
constexpr uint32_t kRoadLeaveTournament = 7;
constexpr int32_t kRoadSharePrize = 15;
constexpr int32_t kRoadDontSharePrize = 16;
constexpr int32_t kRoadRabbitHunting = 31;
// The one answer of askQuestion that counts as consent; the callbacks here do nothing on another
// value.
constexpr int kRoadYes = 5;

// The function-local static is built at the first call, so the setter works whatever the order in
// which static objects are initialised. It is returned by reference because the setter assigns
// through it.
std::function<ITableRoadServices*(cdm::IClientSessionState*)>& roadServicesSource()
{
    static std::function<ITableRoadServices*(cdm::IClientSessionState*)> source;
    return source;
}

// The requests through the client data model, the lobby and login through the running manager.
class CDataModelRoadServices : public ITableRoadServices
{
public:
    // Keeps a reference, not ownership: the model has to outlive this adapter.
    explicit CDataModelRoadServices(cdm::CClientDataModel& model) : m_model(model) {}

    // True makes loginFirst keep the interrupted action for later, so the login dialog's own
    // result is passed on unchanged.
    bool showLoginDialog(CTableDialogCommon& window) override
    {
        return utils::runLoginDialog(&m_model, window.notificationPump(), &window);
    }
    void joinWaitList(uint32_t tableId, const CStringUtf8& password, const void* requester) override
    {
        m_model.requestJoinWaitList(tableId, password, requester);
    }
    void leaveWaitList(uint32_t tableId, const void* requester) override
    {
        m_model.requestLeaveWaitList(tableId, requester);
    }
    // Without a tables store the answer is no. joinWaitList then still sends its request, while
    // leaveWaitListButtonClicked sends none.
    bool isOnWaitList(uint32_t tableId) override
    {
        const cdm::CTablesStore* tables = m_model.tablesStore();
        return tables != nullptr && tables->isPlayerInWaitList(tableId, m_model.playerId());
    }
    void standUp(uint32_t tableId, uint32_t entryIdx, const void* requester) override
    {
        m_model.requestStandUpFromTable(tableId, entryIdx, requester);
    }
    void goToAway(uint32_t tableId, uint32_t entryIdx, const void* requester) override
    {
        m_model.requestGotoAway(tableId, entryIdx, requester);
    }
    void returnFromAway(uint32_t tableId, uint32_t entryIdx, const void* requester) override
    {
        m_model.requestReturnFromAway(tableId, entryIdx, requester);
    }
    // Works on the running manager's table windows instead of a single table, hence no table id,
    // entry or requester. Without a manager nothing happens.
    void backAtEveryTable() override
    {
        if (cc::CAppManager* manager = cc::CAppManager::instance())
            manager->tableDialogs().clearSitOutAtAllTables();
    }
    void rebuy(uint32_t tournamentId, uint32_t entryIdx, int32_t type, const void* requester) override
    {
        m_model.requestRebuy(tournamentId, entryIdx, type, requester);
    }
    void tournamentPlayerCommand(uint32_t tournamentId, uint32_t entryIdx, uint32_t command,
                                 const void* requester) override
    {
        m_model.requestTournamentPlayerCommand(tournamentId, entryIdx, command, requester);
    }
    void playerCommand(uint32_t tableId, uint32_t entryIdx, int32_t command, const void* requester) override
    {
        m_model.requestPlayerGameCommand(tableId, entryIdx, command, requester);
    }
    void resumeClubTable(uint32_t clubId, uint32_t tableId, const void* requester) override
    {
        m_model.requestResumeClubTableByOwner(clubId, tableId, requester);
    }
    void requestAction(uint32_t tableId, const void* requester) override
    {
        m_model.requestAction(tableId, requester);
    }
    void showMainLobby() override
    {
        if (IGameReplayServices* lobby = gameReplayServices(&m_model))
            lobby->showMainLobby();
    }
    void showTournamentLobby(uint32_t tournamentId, bool seated) override
    {
        if (IGameReplayServices* lobby = gameReplayServices(&m_model))
            lobby->showTournamentLobby(tournamentId, seated);
    }
    // The completion is copied into the dialog's callback, so it may run after this call has
    // returned. The table info the dialog hands back is dropped: the caller holds its own.
    void askTablePassword(CTableDialogCommon& window, const Poker::CTableInfoPermanent& table,
                          std::function<void(bool, const CStringUtf8&)> completion) override
    {
        CPasswordDialog::askTablePassword(
            &m_model, window.notificationPump(), table, &window,
            [completion](bool accepted, CStringUtf8 password, Poker::CTableInfoPermanent)
            { completion(accepted, password); });
    }
    void openTableSkins(uint32_t tableId) override
    {
        // In front of the table, active: the window may already be open behind it.
        if (COptionsDialog* options = COptionsDialog::openOptions(tableId);
            options != nullptr && options->isWindow())
            options->bringToFront();
    }
    // Builds a panel without listing it; toggleRoadPanel does the listing. The seat matters to the
    // player menu alone. Null is a regular answer, for a kind not handled here or for emoticons
    // without a chat editor, and the caller has to expect it.
    gui::IPokerPanel* makePanel(ETableRoadPanel kind, CTableDialogCommon& window, uint64_t seat) override
    {
        if (kind == ETableRoadPanel::menu)
            return makeTableMenuPanel(window);
        if (kind == ETableRoadPanel::playerMenu)
            return makeTablePlayerMenuPanel(window, seat);
        if (kind == ETableRoadPanel::account)
            return new CPlayerAccountNavControllerPanel(&window, window.contextMenu());
        if (kind == ETableRoadPanel::wallet)
            return new CWalletPanel(&m_model, window.notificationPump(), &window, "/wallet_table_panel");
        if (kind != ETableRoadPanel::emoticons)
            return nullptr;
        // The emoticons panel is built around the chat editor, so a skin whose "/chatedit" is
        // absent or is no rich edit gets no panel.
        auto* edit = dynamic_cast<scl::IRichEdit*>(window.controlAt("/chatedit"));
        if (edit == nullptr)
            return nullptr;
        return new CEmoticonsPanel(&m_model, window.notificationPump(), &window, window.dataHelper(),
                                   window.skinPath(), edit, &window);
    }

private:
    cdm::CClientDataModel& m_model;
};

// An object may be there before its window is created or after it is gone, so isWindow is asked
// before the hidden state.
bool isShownRoadWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow() && !window->isHidden();
}

} // namespace

// Finds the services for a session: an installed source comes first, otherwise an adapter over the
// client data model is made on demand. The result can be null, and the handlers below check it
// before use.
ITableRoadServices* tableRoadServices(cdm::IClientSessionState* session)
{
    // An installed source has the last word: a null from it is returned as it is, without falling
    // back to the data model.
    if (roadServicesSource())
        return roadServicesSource()(session);
    // A null session also ends here, since a dynamic_cast of null gives null.
    auto* model = dynamic_cast<cdm::CClientDataModel*>(session);
    if (model == nullptr)
        return nullptr;
    // One adapter for each model, made at its first request and owned by this map, so repeated
    // clicks get the same pointer. The map has no lock; calls belong on one thread.
    static std::map<cdm::CClientDataModel*, std::unique_ptr<CDataModelRoadServices>> services;
    auto& entry = services[model];
    if (!entry)
        entry = std::make_unique<CDataModelRoadServices>(*model);
    return entry.get();
}

// Replaces the source for later calls. Passing an empty function brings the data model adapters
// back, because tableRoadServices tests the source before using it.
void setTableRoadServicesSource(std::function<ITableRoadServices*(cdm::IClientSessionState*)> source)
{
    roadServicesSource() = std::move(source);
}

// Looked up anew at each call and not kept, so a changed source takes effect at the next click.
ITableRoadServices* CTableDialogCommon::roadServices() const
{
    return tableRoadServices(m_notificationSink.dataModelPtr());
}

// --- common patterns ---------------------------------------------------------------------------

bool CTableDialogCommon::loginFirst(const std::function<void()>& again)
{
    // True means the caller may go on now; on false it has to return at once. Missing window
    // services count as not logged in.
    ITableWindowServices* s = services();
    if (s != nullptr && s->isLoggedIn())
        return true;
    ITableRoadServices* roads = roadServices();
    // The action is kept only when the dialog call reports success. The handlers pass themselves
    // as the action, so a repeated run goes through their checks again from the top.
    if (roads != nullptr && roads->showLoginDialog(*this))
        setDeferredAction(again);
    return false;
}

// Gives the open panel of a kind or null. The map is not cleaned when a panel closes, so its
// pointer may be out of date; the list m_panels decides whether the panel is still there.
gui::IPokerPanel* CTableDialogCommon::roadPanel(ETableRoadPanel kind) const
{
    const auto it = m_roadPanels.find(kind);
    if (it == m_roadPanels.end())
        return nullptr;
    // The search compares addresses and does not touch the object, which matters because the
    // remembered panel may have been destroyed.
    const bool listed = std::find(m_panels.begin(), m_panels.end(), it->second) != m_panels.end();
    return listed ? it->second : nullptr;
}

void CTableDialogCommon::closeRoadPanel(ETableRoadPanel kind)
{
    if (gui::IPokerPanel* panel = roadPanel(kind))
        panel->ClosePanel(0);
}

// Opens the panel of a kind, or closes it when it is open. True is returned only when a new panel
// has come up; closing, missing services and a failed creation all give false.
bool CTableDialogCommon::toggleRoadPanel(ETableRoadPanel kind, uint64_t seat)
{
    if (gui::IPokerPanel* open = roadPanel(kind))
    {
        open->ClosePanel(0);
        return false;
    }
    ITableRoadServices* roads = roadServices();
    if (roads == nullptr)
        return false;
    gui::IPokerPanel* panel = createPanel(
        this, [roads, kind, seat, this] { return roads->makePanel(kind, *this, seat); }, true, true);
    if (panel == nullptr)
    {
        LUM_LOG_INFO(s_tableCommonLogger, "No panel of kind " + CStringUtf8::fromInt32(int(kind)) +
                                              " at table " + CStringUtf8::fromUInt32(m_tableInfo.m_tableId));
        return false;
    }
    // roadPanel needs both the map entry and the listing in m_panels; with one missing, the next
    // click would open a second panel instead of closing this one. PanelShown comes last, when the
    // panel can already be found by its kind.
    m_roadPanels[kind] = panel;
    addPanel(panel);
    panel->PanelShown();
    return true;
}

// --- the buttons -------------------------------------------------------------------------------

void CTableDialogCommon::menuButtonClicked()
{
    // The menu's contents are refreshed just before opening. With the panel already open this
    // click closes it, and the refresh would be wasted.
    if (roadPanel(ETableRoadPanel::menu) == nullptr)
        updateContextMenu(scl::CPoint(0, 0));
    toggleRoadPanel(ETableRoadPanel::menu, kNoSeat);
}

void CTableDialogCommon::accountButtonClicked()
{
    if (!loginFirst([this] { accountButtonClicked(); }))
        return;
    // makePanel hands the window's context menu to the account panel, so the menu is brought up to
    // date before that panel is built.
    if (roadPanel(ETableRoadPanel::account) == nullptr)
        updateContextMenu(scl::CPoint(0, 0));
    toggleRoadPanel(ETableRoadPanel::account, kNoSeat);
}

void CTableDialogCommon::walletButtonClicked()
{
    if (!loginFirst([this] { walletButtonClicked(); }))
        return;
    toggleRoadPanel(ETableRoadPanel::wallet, kNoSeat);
}

// Action 0 means there is nothing to play: the seat's option controls come back and the action
// buttons go. Another value goes out as a play that may ask for confirmation and is not automatic.
void CTableDialogCommon::actionButtonClicked(int action)
{
    if (action != 0)
    {
        performPlayerAction(action, true, false);
        return;
    }
    updateSeatOptionControls();
    hideActionControls();
}

void CTableDialogCommon::rebuyAddonButtonClicked(scl::IButton* button)
{
    // The action stored beside the caption, so that equal translations still send the right one.
    const int action = rebuyButtonAction(button);
    // Both texts must exist for the question to be asked. With either one empty, the action is
    // sent without asking.
    const CStringUtf8 text = textIfAny("dlg.table.rebuy-or-addon-shure");
    const CStringUtf8 caption = textIfAny("dlg.table.title.rebuy-or-addon-shure");
    if (text.empty() || caption.empty())
    {
        sendRebuyOrLeave(action);
        enableControlsNow();
        return;
    }
    // The callback holds the action number, not the button, whose stored action may have changed
    // by the time the player answers.
    askQuestion(text, caption,
                [this, action](int answer, bool)
                {
                    if (answer != kRoadYes)
                        return;
                    sendRebuyOrLeave(action);
                    enableControlsNow();
                });
}

// Common end of the rebuy button and of the two confirm questions. Action 0 sends nothing, 7
// leaves the tournament by a player command, and the rest goes out as the rebuy type: confirmRebuy
// passes 'R' and confirmDoubleRebuy passes '2'.
void CTableDialogCommon::sendRebuyOrLeave(int action)
{
    ITableRoadServices* roads = roadServices();
    if (roads == nullptr || action == 0)
        return;
    const uint32_t entry = uint32_t(playerEntryIdx());
    if (action == int(kRoadLeaveTournament))
        roads->tournamentPlayerCommand(m_tableInfo.m_tour, entry, kRoadLeaveTournament, this);
    else
        roads->rebuy(m_tableInfo.m_tour, entry, action, this);
}

// One handler for two buttons: control 11724 returns the player at all tables through the manager,
// another id returns this entry at this table.
void CTableDialogCommon::returnFromAway(int ctrlId)
{
    ITableWindowServices* s = services();
    const uint32_t table = m_tableInfo.m_tableId;
    const int64_t entry = playerEntryIdx();
    // A return already on its way for the same table and entry swallows the click, for both
    // buttons. Without window services the check is skipped and the request still goes out.
    if (s != nullptr &&
        s->hasPendingRequest(kRoadReturnFromAway, "tableId", table, "playerEntryIdx", entry, true))
        return;
    ITableRoadServices* roads = roadServices();
    if (roads == nullptr)
        return;
    if (ctrlId == kRoadBackAnywhereId)
        roads->backAtEveryTable();
    else
        roads->returnFromAway(table, uint32_t(entry), this);
}

// Usually takes two passes. The first click opens the exit panel and stops there; the panel's
// lobby button comes back here, finds the panel still listed and goes on to the lobby. Passing
// true for straightToLobby skips the panel.
void CTableDialogCommon::lobbyButtonClicked(bool straightToLobby)
{
    // An exit panel listed already (also one closing, whose lobby button brought us here): the lobby.
    const bool exitPanelListed =
        std::any_of(m_panels.begin(), m_panels.end(),
                    [](gui::IPokerPanel* panel) { return dynamic_cast<CTableExitPanel*>(panel) != nullptr; });
    if (!straightToLobby && !exitPanelListed)
    {
        const CTableWindowFactory& factory = tableWindowFactory();
        // The factory's exit panel takes a CTableDialog, so a window of another class goes
        // straight to the lobby, as does one for which the factory makes no panel.
        auto* window = dynamic_cast<CTableDialog*>(this);
        // The factory gives none when the skin has no node.
        if (window != nullptr && factory.exitPanel && factory.exitPanel(*window) != nullptr)
            return;
    }
    ITableRoadServices* roads = roadServices();
    if (roads == nullptr)
        return;
    // A tournament table leads to its own lobby, which is also told whether the player is seated;
    // a cash table leads to the main lobby.
    if (isTournament())
        roads->showTournamentLobby(m_tableInfo.m_tour, isPlayerSeated());
    else
        roads->showMainLobby();
}

void CTableDialogCommon::addMoneyButtonClicked()
{
    if (isTournament())
        confirmRebuy();
    else
        addMoney();
}

// Asks for an amount in the seat cash dialog and sends it as a top-up. Permission is checked
// twice, before the dialog and again at the answer, because the game goes on while the player is
// choosing.
void CTableDialogCommon::addMoney()
{
    if (!canAddChips())
    {
        showWarning(getText("error-message.table.maynot-get-money-out"),
                    isTournament() ? CStringUtf8() : captionText());
        return;
    }
    const CTableWindowFactory& factory = tableWindowFactory();
    if (!factory.seatCash)
        return;
    // The auto-rebuy settings travel both ways: the dialog starts from the window's present
    // values, and an accepted result is written back to them below.
    CSeatCashRequest request;
    request.pump = m_notificationPump;
    request.tableId = m_tableInfo.m_tableId;
    request.entryIdx = uint32_t(playerEntryIdx());
    request.addChips = true;
    request.tableAutoRebuyEnabled = m_autoRebuyEnabled;
    request.autoRebuyMinLimitInBb = m_autoRebuyMinLimit;
    request.autoRebuyAmountInBb = m_autoRebuyAmount;
    // Set before the dialog is made, so the callback may clear the flag even if it runs before
    // seatCash returns. If no dialog was shown, the end of the method takes it back.
    m_seatCashDialogOpen = true;
    m_buyInForNewSeat = false;
    // The answer can arrive after this window has been destroyed. The QPointer then reads null,
    // and the callback has to test it before touching a member.
    QPointer<QObject> alive(qObject());
    const bool shown = factory.seatCash(
        *this, request,
        [this, alive](const CSeatCashResult& result)
        {
            if (alive.isNull())
                return;
            m_seatCashDialogOpen = false;
            m_addChipsOfferOpen = false;
            // Result 1 is the accepted one. The two open flags above are cleared for each result,
            // otherwise the window would go on believing the dialog is open.
            if (result.result != 1)
                return;
            // Kept even when the top-up below is no longer permitted: the settings and the chips
            // are separate parts of the answer.
            m_autoRebuyEnabled = result.autoRebuyEnabled;
            m_autoRebuyMinLimit = result.autoRebuyMinLimitInBb;
            m_autoRebuyAmount = result.autoRebuyAmountInBb;
            const CClientGameStateBase& state = drawingState();
            ITableWindowServices* s = services();
            if (s != nullptr && canAddChips())
            {
                // The amount is noted before the request goes out, so the note is in place
                // whenever the answer comes.
                noteTopUpAsked(result.amount);
                s->addSeatCash(m_tableInfo.m_tableId, uint32_t(playerEntryIdx()), int32_t(state.m_clientIdx),
                               result.amount, sitDownRequester());
            }
        });
    if (!shown)
        m_seatCashDialogOpen = false;
}

// Whether a rebuy is possible is checked before the question, so the player is not asked to
// confirm something that would be turned down. In a tournament the box gets an empty caption.
void CTableDialogCommon::confirmRebuy()
{
    const CStringUtf8 caption = isTournament() ? CStringUtf8() : captionText();
    if (!canRebuy())
    {
        showWarning(getText("error-message.table.maynot-make-rebuy"), caption);
        return;
    }
    askQuestion(getText("confirmation-message.tournament.rebuy"), caption,
                [this](int answer, bool)
                {
                    if (answer == kRoadYes)
                        sendRebuyOrLeave('R');
                });
}

// Same course as confirmRebuy for the double amount. The texts for the double rebuy are optional:
// where a language lacks one, the wording of the single rebuy is used.
void CTableDialogCommon::confirmDoubleRebuy()
{
    const CStringUtf8 caption = isTournament() ? CStringUtf8() : captionText();
    if (!canDoubleRebuy())
    {
        CStringUtf8 text = textIfAny("error-message.table.maynot-make-rebuy-2x");
        showWarning(text.empty() ? getText("error-message.table.maynot-make-rebuy") : text, caption);
        return;
    }
    CStringUtf8 question = textIfAny("confirmation-message.tournament.rebuy-2x");
    if (question.empty())
        question = getText("confirmation-message.tournament.rebuy");
    askQuestion(question, caption,
                [this](int answer, bool)
                {
                    if (answer == kRoadYes)
                        sendRebuyOrLeave('2');
                });
}

// A skin may come without a chat editor, so its window is tested before use. The controls are
// refreshed only when the processor reports a message sent.
void CTableDialogCommon::sendChatButtonClicked()
{
    if (!hasWindowOf(scl::WIN(m_chatEdit.get())))
        return;
    utils::CChatProcessor processor(this, m_dataHelper.get());
    if (processor.sendChat(*m_chatEdit))
        enableControlsNow();
}

void CTableDialogCommon::emoticonsButtonClicked()
{
    if (!hasWindowOf(scl::WIN(m_chatEdit.get())))
        return;
    toggleRoadPanel(ETableRoadPanel::emoticons, kNoSeat);
}

void CTableDialogCommon::joinWaitListButtonClicked()
{
    // The repeated action tests the window and its button first: the login takes time, and by its
    // end the table may be closed or the button gone.
    if (!loginFirst(
            [this]
            {
                if (isWindow() && hasWindowOf(scl::WIN(m_btnJoinWaitList.get())))
                    joinWaitListButtonClicked();
            }))
        return;
    if (isTournament())
        return;
    // A table that is not private needs no password and is joined with an empty one. For a private
    // table the request waits for the password dialog.
    if (!m_tableInfo.hasFlag(CTableInfoPermanent::flagPrivate))
    {
        joinWaitList(CStringUtf8());
        return;
    }
    ITableRoadServices* roads = roadServices();
    if (roads == nullptr)
        return;
    QPointer<QObject> alive(qObject());
    // The password may be entered after the table window is gone; the QPointer keeps the callback
    // from calling into a destroyed object.
    roads->askTablePassword(*this, m_tableInfo,
                            [this, alive](bool accepted, const CStringUtf8& password)
                            {
                                if (accepted && !alive.isNull())
                                    joinWaitList(password);
                            });
}

// Final step for both open and private tables. The list is looked at here and not at the click,
// because the player may have got onto it while the password dialog was open.
void CTableDialogCommon::joinWaitList(const CStringUtf8& password)
{
    ITableRoadServices* roads = roadServices();
    if (roads == nullptr || roads->isOnWaitList(m_tableInfo.m_tableId))
        return;
    ITableWindowServices* s = services();
    if (s != nullptr &&
        s->hasPendingRequest(kRoadJoinWaitList, "tableId", m_tableInfo.m_tableId, "join", 1, true))
        return;
    roads->joinWaitList(m_tableInfo.m_tableId, password, this);
    enableControlsNow();
}

void CTableDialogCommon::leaveWaitListButtonClicked()
{
    ITableWindowServices* s = services();
    ITableRoadServices* roads = roadServices();
    // Unlike joining, leaving does not offer a login: a player who is logged out or not on the
    // list gets no reaction.
    if (isTournament() || s == nullptr || roads == nullptr || !s->isLoggedIn() ||
        !roads->isOnWaitList(m_tableInfo.m_tableId))
        return;
    // The same request kind as joining, with "join" 0, so a pending join does not hold back a
    // leave.
    if (s->hasPendingRequest(kRoadJoinWaitList, "tableId", m_tableInfo.m_tableId, "join", 0, true))
        return;
    roads->leaveWaitList(m_tableInfo.m_tableId, this);
    enableControlsNow();
}

// Games of the Chinese family let the player stand up without a question; in other games a Yes is
// needed first.
void CTableDialogCommon::standUpButtonClicked()
{
    // The table's own game decides (a mixed table's current game does not).
    if (CGameParameters::isChineseFamilyGame(m_tableInfo.m_gameType))
    {
        standUpNow();
        return;
    }
    askQuestion(getText("confirmation-message.table.standup"), isTournament() ? CStringUtf8() : captionText(),
                [this](int answer, bool)
                {
                    if (answer == kRoadYes)
                        standUpNow();
                });
}

// The button's state is read again here because a question may have stood open in between: if the
// button has gone or been disabled meanwhile, nothing is sent.
void CTableDialogCommon::standUpNow()
{
    scl::IWindow* button = scl::WIN(m_btnStandUp.get());
    ITableRoadServices* roads = roadServices();
    if (!hasWindowOf(button) || !button->isEnabled() || roads == nullptr)
        return;
    roads->standUp(m_tableInfo.m_tableId, uint32_t(playerEntryIdx()), this);
    enableControlsNow();
}

void CTableDialogCommon::combinationsHelpButtonClicked()
{
    showWarning("Combinations Help not implemented yet!", "Kav Poker");
    enableControlsNow();
}

// An identical request still waiting for its answer ends the call before the controls are touched;
// otherwise they are refreshed at the end, also when there were no services to send with.
void CTableDialogCommon::goToAway()
{
    ITableWindowServices* s = services();
    const int64_t entry = playerEntryIdx();
    if (s != nullptr &&
        s->hasPendingRequest(kRoadGoToAway, "tableId", m_tableInfo.m_tableId, "playerEntryIdx", entry, true))
        return;
    if (ITableRoadServices* roads = roadServices())
        roads->goToAway(m_tableInfo.m_tableId, uint32_t(entry), this);
    enableControlsNow();
}

void CTableDialogCommon::rabbitHuntingButtonClicked()
{
    ITableWindowServices* s = services();
    if (s != nullptr && s->hasPendingRequest(kRoadPlayerCommand, "tableId", m_tableInfo.m_tableId, "command",
                                             kRoadRabbitHunting, true))
        return;
    // Hidden before the command is sent, so the player cannot click it again while the answer is
    // under way.
    if (scl::IWindow* button = scl::WIN(m_btnRabbitHunting.get()); hasWindowOf(button))
        button->showWindow(false);
    if (ITableRoadServices* roads = roadServices())
        roads->playerCommand(m_tableInfo.m_tableId, uint32_t(playerEntryIdx()), kRoadRabbitHunting, this);
}

void CTableDialogCommon::tableSkinsButtonClicked()
{
    if (ITableRoadServices* roads = roadServices())
        roads->openTableSkins(m_tableInfo.m_tableId);
}

// An open menu is closed by a click for whichever seat; the new seat's menu then takes another
// click. The checks on the seat apply to opening alone.
void CTableDialogCommon::playerMenuButtonClicked(uint64_t seat)
{
    if (gui::IPokerPanel* open = roadPanel(ETableRoadPanel::playerMenu))
    {
        open->ClosePanel(0);
        return;
    }
    if (seat == kNoSeat || m_tableInfo.hasFlag(CTableInfoPermanent::flagAnonymous) || !m_dataHelper)
        return;
    const CClientGameStateBase& state = drawingState();
    // The range test has to come first, as the seat is used as an index right after it. The
    // player's own seat and empty seats have no menu.
    if (seat >= state.m_seats.size() || seat == state.m_clientIdx || !state.m_seats[seat].isOccupied())
        return;
    // The cursor is reset only when a menu really came up, which the toggle's return value tells.
    if (toggleRoadPanel(ETableRoadPanel::playerMenu, seat))
        unsetCursor();
}

void CTableDialogCommon::requestActionButtonClicked()
{
    if (!canRequestAction())
        return;
    if (ITableRoadServices* roads = roadServices())
        roads->requestAction(m_tableInfo.m_tableId, this);
}

void CTableDialogCommon::resumeClubButtonClicked()
{
    if (ITableRoadServices* roads = roadServices())
        roads->resumeClubTable(m_tableInfo.m_club, m_tableInfo.m_tableId, this);
}

// --- boxes and editors -------------------------------------------------------------------------

void CTableDialogCommon::commonCheckBoxClicked(scl::ICheckBox* box)
{
    // One handler for the window's boxes, told apart by control id. The state read from the box is
    // the one the player has just chosen and decides which command is sent.
    scl::IWindow* window = scl::WIN(box);
    if (window == nullptr)
        return;
    const bool checked = box->checkState();
    const int id = window->ctrlID();
    ITableRoadServices* roads = roadServices();
    const uint32_t entry = uint32_t(playerEntryIdx());
    // Shared by the three automatic boxes. All three are locked whichever was clicked, so a second
    // command cannot overtake the first one's answer.
    const auto autoCommand = [&](uint32_t command)
    {
        if (roads != nullptr)
            roads->tournamentPlayerCommand(m_tableInfo.m_tour, entry, command, this);
        // Enabled again when the server answers the command.
        for (scl::ICheckBox* autoBox : {m_chkAutoRebuy.get(), m_chkAutoRebuy2x.get(), m_chkAutoAddon.get()})
            if (scl::IWindow* w = scl::WIN(autoBox); hasWindowOf(w))
                w->setEnabled(false);
    };
    switch (id)
    {
    // Two boxes with different ids lead to the same sit-out handling.
    case 11602:
    case 11725:
        sitOutBoxClicked(box, checked);
        return;
    case 11631:
        // Flips the stored setting and ignores the box's own state, so the setting is what counts
        // if the two should differ.
        setDisableDealerChatMessages(!values().disableDealerChatMessages);
        return;
    case 11660:
        // Single and double automatic rebuy exclude each other, so ticking one clears the other.
        // Both share one off command: box 11660 sends 1 when ticked and 3 when cleared, box 11661
        // sends 2 and 3.
        if (checked && hasWindowOf(scl::WIN(m_chkAutoRebuy2x.get())))
            m_chkAutoRebuy2x->setCheckState(false, false);
        autoCommand(checked ? kRoadAutoRebuyOn : kRoadAutoRebuyOff);
        return;
    case 11661:
        if (checked && hasWindowOf(scl::WIN(m_chkAutoRebuy.get())))
            m_chkAutoRebuy->setCheckState(false, false);
        autoCommand(checked ? kRoadAutoDoubleRebuyOn : kRoadAutoRebuyOff);
        return;
    case 11662:
        autoCommand(checked ? kRoadAutoAddonOn : kRoadAutoAddonOff);
        return;
    case 11681:
        setSound(checked);
        return;
    case 11711:
        if (roads != nullptr)
            roads->playerCommand(m_tableInfo.m_tableId, entry,
                                 checked ? kRoadSharePrize : kRoadDontSharePrize, this);
        return;
    default:
        return;
    }
}

void CTableDialogCommon::richEditTextChanged(scl::IRichEdit* sender)
{
    // Typing in the note editor sets a timer instead of saving at once, so a save is not made for
    // each keystroke. Changes in other editors are ignored.
    scl::IWindow* window = scl::WIN(sender);
    if (window != nullptr && window->ctrlID() == kRoadNoteWindowId)
        setTimer(kNoteSaveTimer, kNoteSaveMs, false);
}

bool CTableDialogCommon::hyperLinkClicked(scl::IHyperLink* link)
{
    const scl::IWindow* window = scl::WIN(link);
    const int id = window != nullptr ? window->ctrlID() : 0;
    // Links other than the two for the previous hand belong to the base class. For these two the
    // method returns true even when no replay can be opened, so the base does not get to handle
    // them.
    if (id != kPreviousHandId && id != kPreviousHandValueId)
        return gui::CTableDialogBase::hyperLinkClicked(link);
    auto* poker = dynamic_cast<CTableDialog*>(this);
    // Game id 0 stands for no hand to replay, which is also the outcome for a window that is not a
    // CTableDialog.
    const uint32_t gameId = poker != nullptr ? poker->replayGameId() : 0;
    IGameReplayServices* replays = gameReplayServices(m_notificationSink.dataModelPtr());
    if (gameId == 0 || replays == nullptr || !m_dataHelper)
        return true;
    // The replay is given this table's seat shift, or 0 when the graphics data is not there yet.
    if (CTableReplayDialog* replay =
            replays->showTableReplayDialog(m_dataHelper->tableInfo(), uint32_t(playerEntryIdx()), gameId))
        replay->setDrawingStep(m_graphicsData ? m_graphicsData->m_seatShift : 0);
    return true;
}

// --- activation --------------------------------------------------------------------------------

void CTableDialogCommon::formActivated()
{
    // A one-time wish: the widget gets the focus at this activation and is then forgotten,
    // otherwise later activations would take the focus away from wherever the player had put it.
    if (!m_pendingFocusWidget.isNull())
    {
        m_pendingFocusWidget->setFocus();
        m_pendingFocusWidget.clear();
    }
    // The mini games window belongs above its table, so it is raised again once the table has come
    // to the front.
    if (auto* mini = dynamic_cast<scl::IWindow*>(m_casinoMiniGamesDialog); isShownRoadWindow(mini))
        mini->raise();
    if (cc::CAppManager* manager = cc::CAppManager::instance())
        manager->tableDialogs().setActiveTable(m_tableInfo.m_tableId, true);
    gui::CTableDialogBase::formActivated();
}

void CTableDialogCommon::formDeactivated()
{
    // Another top-level window took the focus (not a modal box of this one): the pop-ups close.
    QWidget* active = QApplication::activeWindow();
    // A null active window means the focus went to another application, and the pop-ups stay. They
    // also stay while a modal box is up. Only the menu and the emoticons are closed here; the
    // account, wallet and player menu panels remain open.
    const auto* own = qobject_cast<QWidget*>(qObject());
    if (QApplication::activeModalWidget() == nullptr && active != nullptr && active != own)
    {
        closeRoadPanel(ETableRoadPanel::menu);
        closeRoadPanel(ETableRoadPanel::emoticons);
    }
    gui::CTableDialogBase::formDeactivated();
}

} // namespace Poker::forms
