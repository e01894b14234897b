// The table window's chat: the table chat window and the records it keeps, the seat and dealer
// balloons, the popup text, the chat source and side tabs, the pending player note; and the poker
// window's expand-chat button, which opens the chat that the table-window factory makes (the chat
// selector where the skin has one, else the table chat panel), keeps it over hiding and showing,
// makes it anew after a skin load and hands it the dealer-lines option.

#include "forms/table/chat/ctablechatpanel.h"
#include "forms/table/chat/ctablechatselectorpanel.h"
#include "forms/table/chat/playernotesservice.h"
#include "forms/table/window/ctabledialog.h"

#include "clientcore/settings/cappsettings.h"
#include "gamestate/cclientgamestatebase.h"
#include "lum/base/datetime.h"
#include "scl/ui/istatic.h"
#include "serializer/cmessage.h"
#include "table/cgamedatahelperbase.h"
#include "table/chat/chatprocessor.h"
#include "table/chat/lobbychatprocessor.h"
#include "table/ctablegraphicsdatabase.h"
#include "table/ctablegraphicsscenebase.h"
#include "utils/ichatservices.h"

#include <QPointer>
#include <QSignalBlocker>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// These ids are compared with the tabId given to selectSideTab, so they must equal the control ids
// of the matching tab buttons.
constexpr int kNotesTabId = 11718;
constexpr int kStatisticsTabId = 11649;
constexpr int kInformationTabId = 11654;
constexpr int kChatReadNotification = 92;
constexpr int kPlayerNoteChangedNotification = 61;
const char* const kAdminAuthor = "ADMIN_PRIVATE";

// Null and windowless controls are passed over, so callers can list their controls without
// checking each one.
void showIfWindow(scl::IWindow* window, bool show)
{
    if (window != nullptr && window->isWindow())
        window->showWindow(show);
}

} // namespace

// --- the common window's chat --------------------------------------------------------------------

void CTableDialogCommon::addChatMessage(const Poker::CChatMessageInfo& message)
{
    // Trimming comes before the append, so the container holds at most kChatMessagesKept records
    // once the new one is in, and the oldest goes first. The table chat reads this same container
    // through the pointer set in tableChatContext.
    while (m_chatMessages.size() >= kChatMessagesKept)
        m_chatMessages.pop_front();
    m_chatMessages.push_back(message);
}

// Rebuilds the table chat window from m_chatMessages alone, so lines older than the kept records
// vanish from it. handleChatMessage calls it once m_chatLineCount reaches kChatRefillLines, which
// keeps the window's text from growing without end.
void CTableDialogCommon::refillChatWindow()
{
    if (!hasWindowOf(scl::WIN(m_chatWindow.get())))
        return;
    const utils::IChatServices* chat = utils::chatServices();
    {
        // Signals are blocked only for this inner scope: whatever the window emits while it is
        // emptied reaches no listener, and the lines added below signal as usual.
        const QSignalBlocker quiet(scl::WIN(m_chatWindow.get())->qObject());
        if (chat != nullptr && chat->configFlag("EnableXMLExtensionInChat"))
            m_chatWindow->setHtml(CStringUtf8());
        else
            m_chatWindow->clear();
    }
    // The count restarts at the number of replayed records. If 300 were kept and the limit were
    // 500, the next refill would come 200 lines later. The limit has to stay above
    // kChatMessagesKept, or a full store would cause a refill on every message.
    m_chatLineCount = int(m_chatMessages.size());
    const bool dealer = !disableDealerChatMessages();
    for (const Poker::CChatMessageInfo& message : m_chatMessages)
    {
        utils::CChatProcessor processor(this, m_dataHelper.get());
        processor.addMessage(message, dealer, *m_chatWindow);
    }
}

bool CTableDialogCommon::isChatPanelOpen() const
{
    for (gui::IPokerPanel* panel : m_panels)
    {
        // Which class counts depends on m_hasChatSelectorPanel: with the selector in use, a plain
        // CTableChatPanel in the list does not make the chat open.
        const bool chat = m_hasChatSelectorPanel ? dynamic_cast<CTableChatSelectorPanel*>(panel) != nullptr
                                                 : dynamic_cast<CTableChatPanel*>(panel) != nullptr;
        auto* window = dynamic_cast<scl::IWindow*>(panel);
        // A panel on its way out counts as closed even while its window still shows.
        if (chat && hasWindowOf(window) && !window->isHidden() && !panel->isClosing())
            return true;
    }
    return false;
}

bool CTableDialogCommon::hasAllSideTabs() const
{
    // m_statisticsTabRemoved excuses a missing statistics button, so the other three then make up
    // the full set.
    return hasWindowOf(scl::WIN(m_btnTabChat.get())) && hasWindowOf(scl::WIN(m_btnTabNotes.get())) &&
           (m_statisticsTabRemoved || hasWindowOf(scl::WIN(m_btnTabStat.get()))) &&
           hasWindowOf(scl::WIN(m_btnTabInfo.get()));
}

// Author id 0 goes to the dealer balloon, any other id to a player's seat. A seat is looked up in
// two steps, from player id to game-state seat and from there to drawn position, because the popup
// texts and timers are indexed by drawn position.
void CTableDialogCommon::showSeatBalloon(const Poker::CChatMessageInfo& record, const CStringUtf8& text)
{
    gui::CTableGraphicsDataBase* graphics = graphicsData();
    gui::CTableGraphicsSceneBase* scene = graphicsScene();
    if (graphics == nullptr || !m_dataHelper)
        return;
    if (record.m_authorId == 0)
    {
        // The announcements line, or a scored hand's results, hold the dealer balloon's place while
        // they show: the line is in the chat all the same.
        if (disableDealerChatMessages() || popupTextShown() || resultsShown())
            return;
        graphics->setDealerChatPopupText(text);
        if (scene != nullptr)
            scene->updateDealerChatPopup();
        m_dealerBalloonShown = true;
        m_dealerBalloonGameId = drawingState().m_gameId;
        setTimer(kDealerBalloonTimer, kBalloonMs, false);
        return;
    }
    // An index outside m_seats means no seat was found for the author; the line then stays in the
    // chat without a balloon.
    const uint64_t seat = drawingState().findSeatByPlayerId(record.m_authorId);
    if (seat >= drawingState().m_seats.size())
        return;
    const int sceneSeat = graphics->mapSeatIndex(int(seat));
    // The position must fit both the graphics seats and the block of timer ids. Position 3 uses
    // kFirstSeatBalloonTimer + 3, which handleChatTimer turns back into 3; a position beyond
    // kSeatBalloonTimers would run into ids outside that block.
    if (sceneSeat < 0 || sceneSeat >= kSeatBalloonTimers || size_t(sceneSeat) >= graphics->m_seats.size())
        return;
    graphics->setChatPopupText(uint64_t(sceneSeat), text);
    if (scene != nullptr)
        scene->updateSeatChatPopup(sceneSeat);
    setTimer(kFirstSeatBalloonTimer + sceneSeat, kBalloonMs, false);
}

// Takes the drawn position, not the game-state seat. The timer is stopped before the graphics are
// checked, so a pending one ends even when there is nothing to redraw.
void CTableDialogCommon::clearSeatBalloon(int sceneSeat)
{
    killTimer(kFirstSeatBalloonTimer + sceneSeat);
    gui::CTableGraphicsDataBase* graphics = graphicsData();
    if (graphics == nullptr || sceneSeat < 0 || size_t(sceneSeat) >= graphics->m_seats.size())
        return;
    graphics->setChatPopupText(uint64_t(sceneSeat), CStringUtf8());
    if (gui::CTableGraphicsSceneBase* scene = graphicsScene())
        scene->updateSeatChatPopup(sceneSeat);
}

// Runs when the balloon's time is up and also when a popup text takes its place early, hence the
// killTimer. The flag drops even without graphics.
void CTableDialogCommon::clearDealerBalloon()
{
    killTimer(kDealerBalloonTimer);
    m_dealerBalloonShown = false;
    gui::CTableGraphicsDataBase* graphics = graphicsData();
    if (graphics == nullptr)
        return;
    graphics->setDealerChatPopupText(CStringUtf8());
    if (gui::CTableGraphicsSceneBase* scene = graphicsScene())
        scene->updateDealerChatPopup();
}

// Table id 0 means lobby chat, which only refreshes the lobby view and the counters. A table
// message must match both this table and this window's player entry, so a window on another entry
// ignores it.
void CTableDialogCommon::handleChatMessage(const Poker::CMessage& message)
{
    const uint32_t tableId = message.get<unsigned int>("tableId");
    utils::IChatServices* chat = utils::chatServices();
    if (tableId == 0)
    {
        // With the lobby chat as the pushed source its lines count as read at once; the reset
        // precedes the counter update so that the update sees it.
        if (m_chatSourceButtons.getPushedID() == kLobbyChatSourceId && chat != nullptr)
            chat->resetUnreadLobbyChatCount();
        updateUnreadChatCounters();
        if (m_lobbyChatProcessor && hasWindowOf(scl::WIN(m_lobbyChatWindow.get())))
        {
            m_lobbyChatProcessor->refreshView();
            m_lobbyChatWindow->scrollToEnd();
        }
        return;
    }
    if (tableId != m_tableInfo.m_tableId ||
        message.get<unsigned int>("playerEntryIdx") != static_cast<unsigned int>(playerEntryIdx()) ||
        !m_dataHelper)
        return;
    const bool history = message.get<bool>("history");
    const bool loggedIn = chat != nullptr && chat->isLoggedIn();
    const uint32_t self = loggedIn ? chat->loggedInPlayerId() : 0;
    const bool dealer = !disableDealerChatMessages();
    const auto& records = message.elements<Poker::CChatMessageInfo>("chatMessage");
    for (size_t i = 0; i < records.count(); ++i)
    {
        const Poker::CChatMessageInfo& record = records.at(i);
        // Only lines that arrive while the lobby source is pushed count as unread. Ordinary dealer
        // lines are left out; an admin line also comes with author id 0, so its author name has to
        // tell it apart.
        if ((record.m_authorId != 0 || record.m_author == kAdminAuthor) &&
            m_chatSourceButtons.getPushedID() == kLobbyChatSourceId)
            ++m_unreadTableChatCount;
        bool displayed = true;
        if (record.m_authorId != 0)
        {
            // The history takes the record before the block test, so a blocked player's line is
            // kept there although it reaches neither the window nor m_chatMessages.
            m_chatHistory.add(record);
            displayed = !isPlayerChatBlocked(record.m_authorId);
        }
        if (displayed)
        {
            // The balloon text below comes from this same processor, so addMessage has to run
            // before plainText() is read.
            utils::CChatProcessor processor(this, m_dataHelper.get());
            processor.addMessage(record, dealer, *m_chatWindow);
            addChatMessage(record);
            ++m_chatLineCount;
            // Without a login self is 0, the same id that dealer lines carry. Testing for a
            // nonzero author first keeps those lines from passing as the player's own and losing
            // their balloon.
            const bool ownRecord = record.m_authorId != 0 && record.m_authorId == self;
            // Balloons are for live lines: replayed history, the player's own lines and lines with
            // no plain text get none.
            if (!history && !ownRecord && !processor.plainText().empty())
                showSeatBalloon(record, processor.plainText());
        }
        // Another player's line lights the chat indicator while no chat panel shows.
        scl::IWindow* indicator = scl::WIN(m_btnExpandChatWithIndicator.get());
        if (record.m_authorId != 0 && (!loggedIn || record.m_authorId != self) && hasWindowOf(indicator) &&
            !m_chatIndicatorLit && !isChatPanelOpen())
        {
            // The flag stays set until showTableChat clears it, so further lines skip this block.
            // It is set even if the expand button is hidden; selectSideTab then picks the
            // indicator when the buttons next show.
            m_chatIndicatorLit = true;
            scl::IWindow* expand = scl::WIN(m_btnExpandChat.get());
            if (hasWindowOf(expand) && !expand->isHidden())
            {
                indicator->showWindow(true);
                expand->showWindow(false);
            }
        }
    }
    // Both steps wait for the end of the batch, so a message with 40 history records updates the
    // counters once and refills the window at most once.
    updateUnreadChatCounters();
    if (m_chatLineCount >= kChatRefillLines)
        refillChatWindow();
}

// Takes a line made by the window itself through the steps of a received one: display, store,
// count, balloon. It does not refill; the raised count is acted on by the next table message
// handled.
void CTableDialogCommon::addDealerLine(const CStringUtf8& text)
{
    if (!m_dataHelper || text.empty())
        return;
    Poker::CChatMessageInfo record;
    record.m_message = text;
    record.m_creationTime = lum::base::utcNowString();
    utils::CChatProcessor processor(this, m_dataHelper.get());
    processor.addMessage(record, !disableDealerChatMessages(), *m_chatWindow);
    addChatMessage(record);
    ++m_chatLineCount;
    if (!processor.plainText().empty())
        showSeatBalloon(record, processor.plainText());
}

// Puts the text in the popup and in the chat. The record is stored even when there is no chat
// window, so a later refill or a chat panel reading the store still has it.
void CTableDialogCommon::showAnnouncement(const CStringUtf8& text)
{
    if (scl::IWindow* popup = scl::WIN(m_popupInfo.get()); hasWindowOf(popup))
    {
        // A dealer balloon already open gives way here; while the popup has text, showSeatBalloon
        // opens no new one.
        clearDealerBalloon();
        popup->setText(text);
        popup->showWindow(true);
        setTimer(kPopupInfoTimer, 10000, true);
    }
    Poker::CChatMessageInfo record;
    record.m_authorId = 0;
    record.m_message = text;
    // The clock is in microseconds and the integer division drops the fraction, so 5,999,999 gives
    // second 5.
    record.m_creationTime = lum::base::utcStringFromSeconds(wallClockMicroseconds() / 1000000);
    addChatMessage(record);
    if (hasWindowOf(scl::WIN(m_chatWindow.get())) && m_dataHelper)
    {
        utils::CChatProcessor processor(this, m_dataHelper.get());
        processor.addMessage(record, !disableDealerChatMessages(), *m_chatWindow);
    }
}

// An interval of 0 starts no timer, which leaves it to hidePopupText to take the text down.
void CTableDialogCommon::showPopupText(const CStringUtf8& text, int intervalMs)
{
    scl::IWindow* popup = scl::WIN(m_popupInfo.get());
    if (!hasWindowOf(popup))
        return;
    clearDealerBalloon();
    popup->setText(text);
    popup->showWindow(true);
    if (intervalMs != 0)
        setTimer(kPopupInfoTimer, intervalMs, true);
}

bool CTableDialogCommon::popupTextShown() const
{
    const scl::IWindow* popup = scl::WIN(m_popupInfo.get());
    // A visible popup with empty text does not count as shown, so it does not hold back the dealer
    // balloon.
    return hasWindowOf(popup) && !popup->isHidden() && !popup->text().empty();
}

void CTableDialogCommon::hidePopupText()
{
    scl::IWindow* popup = scl::WIN(m_popupInfo.get());
    if (!hasWindowOf(popup))
        return;
    // Stopping the timer keeps a leftover one from acting on a text shown later.
    killTimer(kPopupInfoTimer);
    popup->showWindow(false);
    popup->setText(CStringUtf8());
}

void CTableDialogCommon::selectChatSource(int sourceId)
{
    // The button is pushed first because handleChatMessage and selectSideTab go by the pushed id
    // to tell which chat is being read.
    m_chatSourceButtons.push(sourceId);
    if (sourceId == kTableChatSourceId)
    {
        m_unreadTableChatCount = 0;
        showIfWindow(scl::WIN(m_chatWindow.get()), true);
        showIfWindow(scl::WIN(m_lobbyChatWindow.get()), false);
    }
    else if (sourceId == kLobbyChatSourceId)
    {
        if (utils::IChatServices* chat = utils::chatServices())
        {
            // The count is reset before the notification goes out, so a receiver that reads it
            // gets the new value.
            chat->resetUnreadLobbyChatCount();
            chat->pushNotification(kChatReadNotification, 0);
        }
        showIfWindow(scl::WIN(m_chatWindow.get()), false);
        if (scl::IWindow* lobby = scl::WIN(m_lobbyChatWindow.get()); hasWindowOf(lobby))
        {
            lobby->showWindow(true);
            m_lobbyChatWindow->scrollToEnd();
        }
    }
    updateUnreadChatCounters();
}

void CTableDialogCommon::selectSideTab(int tabId)
{
    // The chat page counts as chosen only if its tab button exists; a matching id alone is not
    // enough.
    const bool chatTab = hasWindowOf(scl::WIN(m_btnTabChat.get())) && tabId == kChatTabId;
    // Without source buttons both chats show; with them the pushed one, the table chat until the
    // window pushes its first source.
    const bool anySource = m_chatSourceButtons.isEmpty();
    const bool lobbySource = !anySource && m_chatSourceButtons.getPushedID() == kLobbyChatSourceId;
    showIfWindow(scl::WIN(m_chatWindow.get()), chatTab && (anySource || !lobbySource));
    showIfWindow(scl::WIN(m_lobbyChatWindow.get()), chatTab && (anySource || lobbySource));
    showIfWindow(scl::WIN(m_chatEdit.get()), chatTab);
    showIfWindow(scl::WIN(m_chkDealerChat.get()), chatTab);
    if (isEmoticonsEnabled())
        showIfWindow(scl::WIN(m_btnEmoticons.get()), chatTab);
    // The second control goes with the first: when a page's main window is missing, its companion
    // is left untouched.
    const auto page = [](scl::IWindow* first, scl::IWindow* second, bool show)
    {
        if (!hasWindowOf(first))
            return;
        first->showWindow(show);
        showIfWindow(second, show);
    };
    page(scl::WIN(m_noteWindow.get()), scl::WIN(m_cmbPlayers.get()), tabId == kNotesTabId);
    page(scl::WIN(m_statWindow.get()), scl::WIN(m_btnResetStat.get()), tabId == kStatisticsTabId);
    page(scl::WIN(m_infoWindow.get()), nullptr, tabId == kInformationTabId);

    if (scl::IWindow* expand = scl::WIN(m_btnExpandChat.get()); hasWindowOf(expand))
    {
        // The expand buttons show with the chat page only where the full set of tabs exists, or on
        // any tab while a chat panel is open. At most one of the plain button and the indicator
        // shows; without an indicator window lit is false, so the plain button is used.
        const bool chatVisible = (tabId == kChatTabId && hasAllSideTabs()) || isChatPanelOpen();
        scl::IWindow* indicator = scl::WIN(m_btnExpandChatWithIndicator.get());
        const bool lit = hasWindowOf(indicator) && m_chatIndicatorLit;
        showIfWindow(indicator, chatVisible && lit);
        expand->showWindow(chatVisible && !lit);
        showIfWindow(scl::WIN(m_btnExpandLobbyChat.get()), chatVisible);
        showIfWindow(scl::WIN(m_btnExpandTableChat.get()), chatVisible);
    }
    updateUnreadChatCounters();
}

// A running edit timer is the mark of an unsaved note, so calling this with nothing pending does
// nothing. It can be called ahead of the timer to save at once.
void CTableDialogCommon::savePendingNote()
{
    if (findTimer(kNoteEditTimer) == nullptr)
        return;
    // Stopped before the save, so the same edit is not written a second time when the timer would
    // have run out.
    killTimer(kNoteEditTimer);
    if (!hasWindowOf(scl::WIN(m_noteWindow.get())) || m_notePlayerId == 0)
        return;
    // The copy makes the notification name the player whose note was saved, even if m_notePlayerId
    // changes during the call. It is sent only when setPlayerNote returns true.
    const uint32_t playerId = m_notePlayerId;
    if (playerNotesService().setPlayerNote(playerId, m_notePlayerNick, m_noteWindow->textWithImageNames()))
        if (utils::IChatServices* chat = utils::chatServices())
            chat->pushNotification(kPlayerNoteChangedNotification, playerId);
}

// Returns true for the timer ids handled here and false for others, so that the caller can go on
// to test them.
bool CTableDialogCommon::handleChatTimer(int id)
{
    if (id == kTournamentClockTimer)
    {
        updateTournamentLevelTexts();
        updateWindowCaption();
        return true;
    }
    if (id == kNoteEditTimer)
    {
        savePendingNote();
        return true;
    }
    if (id == kDealerBalloonTimer)
    {
        clearDealerBalloon();
        return true;
    }
    if (id >= kFirstSeatBalloonTimer && id < kFirstSeatBalloonTimer + kSeatBalloonTimers)
    {
        clearSeatBalloon(id - kFirstSeatBalloonTimer);
        return true;
    }
    return false;
}

// --- the poker window's chat panel ---------------------------------------------------------------

CTableChatContext CTableDialog::tableChatContext()
{
    // The context carries plain pointers into this window: the data helper, the stored messages
    // and the window itself. They must stay valid for as long as the chat uses them, so each new
    // chat gets a freshly filled context.
    CTableChatContext context;
    context.dataModel = notificationSink().dataModelPtr();
    context.pump = m_notificationPump;
    context.holder = this;
    context.owner = this;
    context.gameData = m_dataHelper.get();
    context.gameOptions = this;
    context.history = &m_chatMessages;
    context.formTag = isVerticalWindow() ? 1 : 2;
    return context;
}

// A click closes an open chat, shows a hidden one again and makes one where none has a window.
// With prepareOnly nothing is shown: an existing chat is taken down and the call ends there, while
// a missing one is made and added to the panels.
void CTableDialog::expandChatButtonClicked(bool prepareOnly)
{
    auto* window = dynamic_cast<scl::IWindow*>(m_tableChat);
    if (hasWindowOf(window))
    {
        if (prepareOnly)
        {
            // The panel leaves m_panels before it is destroyed, since isChatPanelOpen and others
            // walk that list and would meet a dead pointer.
            removePanel(m_tableChat);
            gui::IPokerDialog::destroyPanel(m_tableChat);
            return;
        }
        // A chat that is hidden or closing falls through to showTableChat and is used again with
        // its contents.
        if (!window->isHidden() && !m_tableChat->isClosing())
        {
            m_tableChat->ClosePanel(0);
            return;
        }
    }
    else
    {
        // A closed chat (a forced close, a skin load, the selector's own close) is made anew.
        removePanel(m_tableChat);
        gui::IPokerDialog::destroyPanel(m_tableChat);
        const CTableWindowFactory& factory = tableWindowFactory();
        if (!factory.tableChat || !m_dataHelper)
            return;
        // The factory may return null; the click then has no effect and a later one tries again.
        m_tableChat = factory.tableChat(*this, tableChatContext(), prepareOnly);
        if (m_tableChat == nullptr)
            return;
        addPanel(m_tableChat);
        if (prepareOnly)
            return;
    }
    showTableChat();
}

void CTableDialog::showTableChat()
{
    // Needs a non-null m_tableChat. A chat just made is already in the list, so addPanel has to
    // accept a repeat; a reused one may have left the list when it closed.
    addPanel(m_tableChat);
    scl::IWindow* expand = scl::WIN(m_btnExpandChat.get());
    if (hasWindowOf(expand))
        expand->showWindow(true);
    scl::IWindow* indicator = scl::WIN(m_btnExpandChatWithIndicator.get());
    if (hasWindowOf(indicator) && m_chatIndicatorLit)
    {
        // Opening the chat puts the indicator out and lets the next line from another player light
        // it again.
        m_chatIndicatorLit = false;
        indicator->showWindow(false);
    }
    auto* chat = dynamic_cast<CTableChatPanel*>(m_tableChat);
    if (hasWindowOf(expand) && !m_hasChatSelectorPanel && chat != nullptr && !chat->m_hideParentExpandButton)
    {
        // The button is raised first and the chat then placed beneath it, so the button stays
        // within reach above the chat. Done the other way round, the chat would be stacked against
        // the button's old place.
        expand->raise();
        if (auto* window = dynamic_cast<scl::IWindow*>(m_tableChat))
            window->stackUnder(expand);
    }
    if (auto* selector = dynamic_cast<CTableChatSelectorPanel*>(m_tableChat))
    {
        // The selector opens on the source pushed in this window; anything but the lobby, even no
        // pushed button, gives the table tab.
        selector->selectTab(m_chatSourceButtons.getPushedID() == kLobbyChatSourceId
                                ? CTableChatSelectorPanel::kLobbyTabId
                                : CTableChatSelectorPanel::kTableTabId);
        selector->setTableUnreadCount(m_unreadTableChatCount);
    }
    m_tableChat->PanelShown();
}

void CTableDialog::setDisableDealerChatMessages(bool value)
{
    // The base call comes first because the chat holds this window as its gameOptions and may read
    // the option back when told of the change. With no chat both casts give null and nothing more
    // happens.
    CTableDialogCommon::setDisableDealerChatMessages(value);
    if (auto* selector = dynamic_cast<CTableChatSelectorPanel*>(m_tableChat))
        selector->onDealerChatOptionChanged(value);
    else if (auto* chat = dynamic_cast<CTableChatPanel*>(m_tableChat))
        chat->onDealerChatOptionChanged(value);
}

} // namespace Poker::forms
