/*
 * Shows one table's chat and sends what the player types. New lines arrive through
 * queueNotification, are filtered by table, entry and blocked author, and go to the chat
 * processor, which writes them into the chat window; refreshChat rebuilds that window from the
 * shared history. Sending runs the other way: the edit goes to the processor, and the edit is
 * emptied when the response reports success. The emoticons pop-up is tracked by two raw pointers,
 * one while it is open and one while it is closing, and it must be gone before the edit it writes
 * to. Several controls depend on the skin, so code tests isWindow before touching them.
 */
#include "forms/table/chat/ctablechatpanel.h"

#include "forms/table/chat/cemoticonspanel.h"

#include "cdm/cnotification.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "gui/base/cresloader.h"
#include "table/cgamedatahelperbase.h"
#include "table/cgameoptionsholder.h"
#include "table/chat/chatprocessor.h"
#include "serializer/cmessage.h"
#include "utils/ichatservices.h"

#include <QPointer>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr int kChatPanelChatType = 0;
constexpr int kChatPanelResultType = 1;
// Any one of these bits makes handleKey refuse the key. The keypad bit is kept out of the mask
// because the Enter test needs to see it.
constexpr int kChatPanelModifierKeys = 0x02000000 | 0x04000000 | 0x08000000 | 0x10000000;
constexpr int kChatPanelKeypadModifier = 0x20000000;
constexpr int kChatPanelKeyReturn = 0x01000004;
constexpr int kChatPanelKeyEnter = 0x01000005;

// Digits, punctuation and empty text give false, so such keys do not pull the focus into the edit.
// The text is decoded from UTF-8 first, so an accented letter of two bytes still counts as one
// letter.
bool chatKeyStartsWithLetter(const CStringUtf8& text)
{
    const QString s = QString::fromUtf8(text.c_str());
    return !s.isEmpty() && s.at(0).isLetter();
}

// A null control or one without a window counts as not hit, so controls the skin leaves out can be
// passed without a test.
bool chatPanelHit(scl::IWindow* control, const scl::CPoint& pos)
{
    return control != nullptr && control->isWindow() && control->windowRect().contains(pos);
}

} // namespace

CTableChatPanel::CTableChatPanel(const CTableChatContext& context, const CStringUtf8& skinPath)
    : gui::CWidgetPokerPanel(context.dataModel, context.pump, context.holder, false), m_context(context),
      m_btnSend(scl::IButton::createInstance(subsystem(), this)),
      m_chatWindow(scl::IRichEdit::createInstance(subsystem(), this)),
      m_chkDealerChat(scl::ICheckBox::createInstance(subsystem(), this)),
      m_btnClose(scl::IButton::createInstance(subsystem(), this)),
      m_chatEdit(scl::IRichEdit::createInstance(subsystem(), this)),
      m_btnEmoticons(scl::IButton::createInstance(subsystem(), this))
{
    // Closing must not delete the panel: it is hidden and shown again, and whoever created it
    // keeps ownership.
    m_deleteOnClose = false;
    setSkinPath(skinPath);
    m_chatEdit->setIconSetName("emoticons");
    m_chatWindow->setIconSetName("emoticons");
}

// The pop-ups go first because they hold plain pointers to this panel and its edit. The window is
// destroyed here, while the control members still exist, since those are released only after this
// body ends.
CTableChatPanel::~CTableChatPanel()
{
    destroyPanel(m_closingEmoticons);
    destroyPanel(m_emoticonsPanel);
    destroyWindow();
}

// The Chinese variant matters just for the default node, so an explicit path turns it off. The
// owner is tested because resLoader dereferences it.
void CTableChatPanel::setSkinPath(const CStringUtf8& path)
{
    m_skinPath = path;
    if (m_context.owner != nullptr)
        m_isChinese = path.empty() && hasChineseVariant(m_context.gameData, resLoader(), "/tablechatpanel",
                                                        m_context.formTag);
}

CStringUtf8 CTableChatPanel::skinPath() const
{
    if (!m_skinPath.empty())
        return m_skinPath;
    return tableSidePanelPath(resLoader(), "/tablechatpanel", m_context.formTag, m_isChinese);
}

gui::CResLoader& CTableChatPanel::resLoader() const
{
    return m_context.owner->resLoader();
}

CLocalizedStringBundle& CTableChatPanel::stringBundle() const
{
    return m_context.owner->stringBundle();
}

// The stored option is negative ("disable"), so it is inverted here; without game options the
// dealer's lines are shown.
bool CTableChatPanel::showDealerMessages() const
{
    return m_context.gameOptions == nullptr || !m_context.gameOptions->disableDealerChatMessages();
}

void CTableChatPanel::InitDialog()
{
    gui::CWidgetPokerPanel::InitDialog();
    if (WIN(m_chkDealerChat.get())->isWindow())
        m_chkDealerChat->setCheckState(showDealerMessages(), false);
    // Puts back what keepUnsentText saved before the last close. The copy is emptied after use so
    // that a later opening does not bring old text back over newer text.
    if (!m_pendingHtml.empty())
    {
        m_chatEdit->setHtml(m_pendingHtml);
        m_chatEdit->scrollToEnd();
        m_pendingHtml = CStringUtf8();
    }
    if (WIN(m_chatEdit.get())->isWindow())
        WIN(m_chatEdit.get())->setFocus();
    // The history is filled in by a posted call instead of inside the initialisation itself.
    postCall([this] { refreshChat(); }, true);
}

// The dealer check box and the emoticons button are loaded only when the skin has their nodes; the
// other controls are loaded unconditionally.
void CTableChatPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    loader.loadRichEdit(this, kEditId, path + "/chatedit", 0, *m_chatEdit);
    // One line with emoticons: it scrolls with the caret, without a bar.
    m_chatEdit->setVerticalScrollBarPolicy(0);
    if (const utils::IChatServices* services = utils::chatServices())
        m_chatEdit->setMaxTextLength(services->maxChatStringLength());
    loader.loadButton(this, kSendId, path + "/btnsend", 3, CStringUtf8(), *m_btnSend,
                      gui::IPokerDialog::getText("dlg.table.btn-send-chat"));
    loader.loadRichEdit(this, kChatWindowId, path + "/chatwindow", 0, *m_chatWindow,
                        {"player", "dealer", "action", "author", "admin"});
    m_chatWindow->setReadOnly(true);
    m_chatWindow->setDocumentMargin(0);
    if (checkControlNode("/chkdealerchat", WIN(m_chkDealerChat.get())))
        loader.loadCheckBox(this, kDealerChatId, path + "/chkdealerchat", 0,
                            gui::IPokerDialog::getText("dlg.table.chkdealerchat"), *m_chkDealerChat);
    if (checkControlNode("/btn_emoticons", WIN(m_btnEmoticons.get())))
        loader.loadButton(this, kEmoticonsId, path + "/btn_emoticons", 3, CStringUtf8(), *m_btnEmoticons);
    loader.loadButton(this, kCloseId, path + "/btnclose", 3, CStringUtf8(), *m_btnClose,
                      gui::IPokerDialog::getText("common-string.button.close"));
    const lum::base::xml::CXmlElem node = loader.getNode(path);
    // Only the exact value "true" sets the flag. A missing attribute or another spelling gives
    // false, and each load of the skin sets the flag anew.
    m_hideParentExpandButton = node.hasAttribute("hideParentExpandButton") &&
                               node.attribute("hideParentExpandButton").value() == "true";
}

void CTableChatPanel::EnableControls()
{
    gui::CWidgetPokerPanel::EnableControls();
    if (!WIN(m_chatEdit.get())->isWindow())
        return;
    // The processor decides which controls are usable; it gets null for the emoticons button when
    // the skin has none.
    utils::CChatProcessor processor(m_context.owner, m_context.gameData);
    processor.enableControls(scl::CTRL(m_chatEdit.get()), m_btnSend.get(),
                             WIN(m_btnEmoticons.get())->isWindow() ? m_btnEmoticons.get() : nullptr);
    // An open pop-up keeps its button off until it closes.
    if (m_emoticonsPanel != nullptr && WIN(m_btnEmoticons.get())->isWindow())
        WIN(m_btnEmoticons.get())->setEnabled(false);
}

void CTableChatPanel::refreshChat()
{
    if (!WIN(m_chatWindow.get())->isWindow())
        return;
    const utils::IChatServices* services = utils::chatServices();
    if (services != nullptr && services->configFlag("EnableXMLExtensionInChat"))
        m_chatWindow->setHtml(CStringUtf8());
    else
        m_chatWindow->clear();
    // Read once before the loop, so one rebuild treats all its lines by the same setting.
    const bool dealer = showDealerMessages();
    size_t count = 0;
    if (m_context.history != nullptr)
        for (const Poker::CChatMessageInfo& message : *m_context.history)
        {
            utils::CChatProcessor processor(m_context.owner, m_context.gameData);
            processor.addMessage(message, dealer, *m_chatWindow);
            ++count;
        }
    m_chatWindow->scrollToEnd();
    // The counter restarts at the number of history lines, not at zero. With 100 lines in the
    // history, the next rebuild comes after 50 more appended lines, when the counter reaches
    // kRebuildCount (150).
    m_appendedCount = static_cast<uint32_t>(count);
}

// Lines already in the window were written under the old setting, so changing the option needs a
// full rebuild and not just a new check box state.
void CTableChatPanel::onDealerChatOptionChanged(bool disabled)
{
    if (WIN(m_chkDealerChat.get())->isWindow())
        m_chkDealerChat->setCheckState(!disabled, false);
    refreshChat();
}

// The processor is given this panel, not the owner as elsewhere, and onChatResponse accepts only
// responses whose requester is this panel. The controls are updated once the processor reports
// that it took the text.
void CTableChatPanel::send()
{
    utils::CChatProcessor processor(this, m_context.gameData);
    if (processor.sendChat(*m_chatEdit))
        EnableControls();
}

void CTableChatPanel::buttonClicked(scl::IButton* button)
{
    if (button == m_btnClose.get())
        ClosePanel(1);
    else if (button == m_btnEmoticons.get())
        emoticonsButtonClicked();
    else if (button == m_btnSend.get())
        send();
}

// Only stores the option, inverted because the box says "show" and the option says "disable". The
// chat window itself is rebuilt in onDealerChatOptionChanged.
void CTableChatPanel::checkBoxStateChanged(scl::ICheckBox* sender)
{
    if (sender == m_chkDealerChat.get() && m_context.gameOptions != nullptr)
        m_context.gameOptions->setDisableDealerChatMessages(!m_chkDealerChat->checkState());
}

// The open pointer is cleared before ClosePanel, since unregisterPokerDialog may be reached from
// within that call and then finds the pop-up under m_closingEmoticons.
void CTableChatPanel::closeEmoticons()
{
    gui::IPokerPanel* panel = m_emoticonsPanel;
    m_emoticonsPanel = nullptr;
    if (panel == nullptr)
        return;
    // Forgotten now; destroyed with this panel should its hide animation outlive it.
    m_closingEmoticons = panel;
    panel->ClosePanel(0);
}

void CTableChatPanel::emoticonsButtonClicked()
{
    if (m_emoticonsPanel != nullptr)
    {
        closeEmoticons();
        return;
    }
    // The factory captures copies of these values, so it does not depend on this function's
    // locals.
    gui::CGameDataHelperBase* gameData = m_context.gameData;
    scl::IRichEdit* edit = m_chatEdit.get();
    const CStringUtf8 path = skinPath();
    m_emoticonsPanel = createPanel(
        this,
        [this, gameData, edit, path]() -> gui::IPokerPanel* {
            return new CEmoticonsPanel(m_context.dataModel, m_context.pump, this, gameData, path, edit, this);
        },
        true, true);
    // With no pop-up created the button stays enabled, so the player can try again.
    if (m_emoticonsPanel == nullptr)
        return;
    m_emoticonsPanel->PanelShown();
    WIN(m_btnEmoticons.get())->setEnabled(false);
}

void CTableChatPanel::unregisterPokerDialog(gui::IPokerDialog* dialog, const CStringUtf8& id, int result)
{
    // The stored pointers are of the panel type and the argument is a dialog, so both are compared
    // as IPokerDialog; the addresses of two bases of one object can differ.
    if (m_emoticonsPanel != nullptr && dialog == dynamic_cast<gui::IPokerDialog*>(m_emoticonsPanel))
        m_emoticonsPanel = nullptr;
    if (m_closingEmoticons != nullptr && dialog == dynamic_cast<gui::IPokerDialog*>(m_closingEmoticons))
        m_closingEmoticons = nullptr;
    if (dynamic_cast<CEmoticonsPanel*>(dialog) != nullptr && WIN(m_btnEmoticons.get())->isWindow())
        WIN(m_btnEmoticons.get())->setEnabled(true);
    gui::CPokerDialogsHolder::unregisterPokerDialog(dialog, id, result);
}

// Handling a message can end in the destruction of this panel's window. The guard then turns null
// and the function returns without touching members. Since the guard is also null when there was
// no window to begin with, hadWindow tells the two cases apart.
void CTableChatPanel::queueNotification(const cdm::CNotification* notification)
{
    QPointer<QObject> guard(isWindow() ? qObject() : nullptr);
    const bool hadWindow = isWindow();
    const Poker::CMessage* message = notification->message();
    if (notification->kind() == cdm::CNotification::ntMessage && message != nullptr &&
        message->typeId() == kChatPanelChatType)
        onChatMessage(*message);
    else if (notification->kind() == cdm::CNotification::ntResponse)
        onChatResponse(*notification);
    if (hadWindow && guard.isNull())
        return;
    gui::CWidgetPokerPanel::queueNotification(notification);
}

void CTableChatPanel::onChatMessage(const Poker::CMessage& message)
{
    if (m_context.gameData == nullptr || !WIN(m_chatWindow.get())->isWindow())
        return;
    // One client can sit at several tables or hold several entries, so both the table id and the
    // entry index must match.
    if (message.get<unsigned int>("tableId") != m_context.gameData->tableInfo().m_tableId ||
        message.get<unsigned int>("playerEntryIdx") !=
            static_cast<unsigned int>(m_context.gameData->playerEntryIdx()))
        return;
    const utils::IChatServices* services = utils::chatServices();
    const cc::CAppGameOptions* appOptions = services != nullptr ? services->gameOptions() : nullptr;
    const bool dealer = showDealerMessages();
    const auto& lines = message.elements<Poker::CChatMessageInfo>("chatMessage");
    for (size_t i = 0; i < lines.count(); ++i)
    {
        const Poker::CChatMessageInfo& line = lines.at(i);
        if (line.m_authorId != 0)
        {
            // The application's block list decides when it is available, and the table's own
            // options are asked only without it. Lines with author id 0 skip this test and cannot
            // be blocked.
            const bool blocked = appOptions != nullptr
                                     ? appOptions->values().blockedChat.count(line.m_authorId) != 0 &&
                                           appOptions->values().blockedChat.at(line.m_authorId)
                                     : m_context.gameOptions != nullptr &&
                                           m_context.gameOptions->isPlayerChatBlocked(line.m_authorId);
            if (blocked)
                continue;
        }
        utils::CChatProcessor processor(m_context.owner, m_context.gameData);
        processor.addMessage(line, dealer, *m_chatWindow);
        ++m_appendedCount;
    }
    // Tested after the whole batch, so the limit can be overshot: 148 plus a message of 5 lines
    // gives 153 and a single rebuild.
    if (m_appendedCount >= kRebuildCount)
        refreshChat();
}

// Here the notification's second message is the request that was sent and the first is the reply.
// Responses to other requests, other requesters or other tables are ignored.
void CTableChatPanel::onChatResponse(const cdm::CNotification& notification)
{
    const Poker::CMessage* request = notification.secondMessage();
    const Poker::CMessage* reply = notification.message();
    if (request == nullptr || request->typeId() != kChatPanelChatType ||
        notification.requester() != static_cast<const gui::IPokerDialog*>(this) ||
        m_context.gameData == nullptr ||
        request->get<unsigned int>("tableId") != m_context.gameData->tableInfo().m_tableId)
        return;
    if (!WIN(m_chatEdit.get())->isWindow())
        return;
    // The text is dropped only on a reply with result code 0. After a refusal or a missing reply
    // it stays in the edit for another attempt.
    if (reply != nullptr && reply->typeId() == kChatPanelResultType && reply->get<int>("resultCode") == 0)
        m_chatEdit->clear();
    EnableControls();
    scl::IWindow* edit = WIN(m_chatEdit.get());
    if (edit->isEnabled() && !edit->hasFocus())
        edit->setFocus();
}

bool CTableChatPanel::handleKey(int key, int modifiers, const CStringUtf8& text)
{
    if ((modifiers & kChatPanelModifierKeys) != 0)
        return false;
    scl::IWindow* edit = WIN(m_chatEdit.get());
    if (!edit->isWindow())
        return false;
    // Typing a letter while the focus is elsewhere starts writing in the chat. The letter is
    // inserted by hand because the edit did not receive this key. The length is read again for the
    // cursor: "abc" takes the letter at position 3 and the cursor goes to 4.
    if (chatKeyStartsWithLetter(text) && !edit->hasFocus() && edit->isEnabled())
    {
        m_chatEdit->insertText(m_chatEdit->textLength(), text);
        m_chatEdit->setCursorPosition(m_chatEdit->textLength());
        edit->setFocus();
        return true;
    }
    // Return sends on its own, Enter only with the keypad bit, and both only while the edit has
    // the focus. A true result reports the key as handled.
    if ((key == kChatPanelKeyReturn ||
         (key == kChatPanelKeyEnter && (modifiers & kChatPanelKeypadModifier) != 0)) &&
        edit->hasFocus())
    {
        buttonClicked(m_btnSend.get());
        return true;
    }
    return false;
}

// A press outside the controls tested below dismisses a free-standing chat, while an embedded one
// stays. An open pop-up takes the first press for itself, so the chat needs a second one to close.
void CTableChatPanel::mousePressed(const scl::CPoint& pos, bool left, bool right)
{
    gui::CWidgetPokerPanel::mousePressed(pos, left, right);
    if (m_embedded)
        return;
    if (m_emoticonsPanel != nullptr)
    {
        closeEmoticons();
        return;
    }
    if (chatPanelHit(WIN(m_chatEdit.get()), pos) || chatPanelHit(WIN(m_btnSend.get()), pos) ||
        chatPanelHit(WIN(m_chatWindow.get()), pos))
        return;
    // A skin without a close button keeps the chat open on such presses. A press on the close
    // button is left to buttonClicked, which closes with result 1 instead of 0.
    if (!WIN(m_btnClose.get())->isWindow() || chatPanelHit(WIN(m_btnClose.get()), pos))
        return;
    ClosePanel(0);
}

bool CTableChatPanel::formMayClose()
{
    return hideUnlessForcedClose();
}

// With the edit disabled or without a window, the text saved earlier is left as it is.
void CTableChatPanel::keepUnsentText()
{
    scl::IWindow* edit = WIN(m_chatEdit.get());
    if (edit->isWindow() && edit->isEnabled())
        m_pendingHtml = m_chatEdit->html();
}

// The text is saved before the base class handles the close, while the edit can still be read.
void CTableChatPanel::formClosed(int result)
{
    destroyPanel(m_closingEmoticons);
    destroyPanel(m_emoticonsPanel);
    keepUnsentText();
    gui::CWidgetPokerPanel::formClosed(result);
}

// Pop-ups are destroyed outright here, without the ClosePanel step that closeEmoticons takes.
void CTableChatPanel::formResized(const scl::CSize& oldSize, const scl::CSize& newSize)
{
    destroyPanel(m_closingEmoticons);
    destroyPanel(m_emoticonsPanel);
    gui::CWidgetPokerPanel::formResized(oldSize, newSize);
}

} // namespace Poker::forms
