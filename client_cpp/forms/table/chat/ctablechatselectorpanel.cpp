/*
 * Switches between a table's chat and the lobby chat with two tab buttons and keeps an unread
 * label for each. The table chat is an embedded CTableChatPanel that is created anew with each
 * load of the skin; choosing the lobby tab hides it. The table's unread count is kept here and
 * grows only while the lobby tab is pushed, whereas the lobby's count belongs to the chat
 * services. Both labels are written in updateUnreadLabels, which also zeroes the table count once
 * the table chat is visible.
 */
#include "forms/table/chat/ctablechatselectorpanel.h"

#include "forms/table/chat/ctablechatpanel.h"

#include "cdm/cnotification.h"
#include "gui/base/cresloader.h"
#include "table/cgamedatahelperbase.h"
#include "serializer/cmessage.h"
#include "utils/ichatservices.h"

#include <QPointer>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{
constexpr int kSelectorChatType = 0;
// Lines from this author count as unread although their author id is 0.
const char* const kSelectorAdminAuthor = "ADMIN_PRIVATE";
} // namespace

// The labels get no event receiver, unlike the buttons, whose clicks this panel handles. The
// variant lookup needs the owner because resLoader dereferences it.
CTableChatSelectorPanel::CTableChatSelectorPanel(const CTableChatContext& context)
    : gui::CWidgetPokerPanel(context.dataModel, context.pump, context.holder, false), m_context(context),
      m_btnClose(scl::IButton::createInstance(subsystem(), this)),
      m_btnTableChat(scl::IButton::createInstance(subsystem(), this)),
      m_btnLobbyChat(scl::IButton::createInstance(subsystem(), this)),
      m_lblTableUnread(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_lblLobbyUnread(scl::IStatic::createInstance(subsystem(), nullptr))
{
    m_deleteOnClose = false;
    if (m_context.owner != nullptr)
        m_isChinese =
            hasChineseVariant(m_context.gameData, resLoader(), "/tablechatselectorpanel", m_context.formTag);
}

// The embedded chat was loaded as a control of this panel, so it is destroyed before the window it
// sits in.
CTableChatSelectorPanel::~CTableChatSelectorPanel()
{
    m_tableChatPanel.reset();
    destroyWindow();
}

CStringUtf8 CTableChatSelectorPanel::selectorSkinPath(int formTag, const gui::CResLoader& loader,
                                                      bool chinese)
{
    return tableSidePanelPath(loader, "/tablechatselectorpanel", formTag, chinese);
}

CStringUtf8 CTableChatSelectorPanel::skinPath() const
{
    return selectorSkinPath(m_context.formTag, resLoader(), m_isChinese);
}

gui::CResLoader& CTableChatSelectorPanel::resLoader() const
{
    return m_context.owner->resLoader();
}

CLocalizedStringBundle& CTableChatSelectorPanel::stringBundle() const
{
    return m_context.owner->stringBundle();
}

// The window test comes first because the skin may have no lobby button at all.
bool CTableChatSelectorPanel::isLobbyTabShown() const
{
    return WIN(m_btnLobbyChat.get())->isWindow() && m_tabs.getPushedButton() == m_btnLobbyChat.get();
}

void CTableChatSelectorPanel::InitDialog()
{
    gui::CWidgetPokerPanel::InitDialog();
    // Starting through the click handler pushes the tab, shows the chat and updates the labels in
    // one go.
    buttonClicked(m_btnTableChat.get());
}

void CTableChatSelectorPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    // The buttons are added again below, so a reload would otherwise leave them in the group
    // twice.
    m_tabs.clear();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    if (checkControlNode("/btnclose", WIN(m_btnClose.get())))
        loader.loadButton(this, kCloseId, path + "/btnclose", 0, CStringUtf8(), *m_btnClose,
                          gui::IPokerDialog::getText("dlg.table.chat-selector.btn-close"));
    if (checkControlNode("/btntablechat", WIN(m_btnTableChat.get())))
    {
        loader.loadButton(this, kTableTabId, path + "/btntablechat", 0,
                          gui::IPokerDialog::getText("dlg.table.chat-selector.btn-table"), *m_btnTableChat);
        // The embedded chat gets the same context but no dialogs holder. The old panel is released
        // before the new one is built, as a plain assignment of make_unique would have both alive
        // for a moment. Setting m_embedded keeps mouse presses in the chat from closing it.
        CTableChatContext embedded = m_context;
        embedded.holder = nullptr;
        m_tableChatPanel.reset();
        m_tableChatPanel = std::make_unique<CTableChatPanel>(embedded, CStringUtf8());
        loader.loadControl(this, -1, 0, m_tableChatPanel.get());
        m_tableChatPanel->m_embedded = true;
        // The selector's own close button closes the chat; the embedded one would only hide it.
        if (scl::IWindow* close = WIN(&m_tableChatPanel->closeButton()); close->isWindow())
            close->showWindow(false);
        if (m_tableChatPanel->isWindow())
            m_tableChatPanel->showWindowImmediately(true);
        m_tabs.add({m_btnTableChat.get()});
    }
    else
        m_tableChatPanel.reset();
    if (checkControlNode("/btnlobbychat", WIN(m_btnLobbyChat.get())))
    {
        loader.loadButton(this, kLobbyTabId, path + "/btnlobbychat", 0,
                          gui::IPokerDialog::getText("dlg.table.chat-selector.btn-lobby"), *m_btnLobbyChat);
        m_tabs.add({m_btnLobbyChat.get()});
    }
    if (checkControlNode("/lbltableunread", WIN(m_lblTableUnread.get())))
        loader.loadStatic(this, -1, path + "/lbltableunread", 64, CStringUtf8(), *m_lblTableUnread);
    if (checkControlNode("/lbllobbyunread", WIN(m_lblLobbyUnread.get())))
        loader.loadStatic(this, -1, path + "/lbllobbyunread", 64, CStringUtf8(), *m_lblLobbyUnread);
}

// An id other than kLobbyTabId selects the table tab.
void CTableChatSelectorPanel::selectTab(int buttonId)
{
    buttonClicked(buttonId == kLobbyTabId ? m_btnLobbyChat.get() : m_btnTableChat.get());
}

// The given count survives only while the table chat is hidden; with the chat visible,
// updateUnreadLabels sets it back to 0 at once.
void CTableChatSelectorPanel::setTableUnreadCount(int32_t count)
{
    m_tableUnread = count;
    updateUnreadLabels();
}

void CTableChatSelectorPanel::onDealerChatOptionChanged(bool disabled)
{
    if (m_tableChatPanel)
        m_tableChatPanel->onDealerChatOptionChanged(disabled);
}

void CTableChatSelectorPanel::buttonClicked(scl::IButton* button)
{
    if (button == m_btnClose.get())
        ClosePanel(1);
    else if (button == m_btnLobbyChat.get())
    {
        if (WIN(m_btnLobbyChat.get())->isWindow())
            m_tabs.push(m_btnLobbyChat.get());
        if (m_tableChatPanel && m_tableChatPanel->isWindow())
            m_tableChatPanel->showWindowImmediately(false);
        if (utils::IChatServices* services = utils::chatServices())
        {
            // The count is reset before the notification goes out, so whoever handles it reads 0.
            // This panel updates its own labels when that kind reaches queueNotification.
            services->resetUnreadLobbyChatCount();
            services->pushNotification(kLobbyChatUnreadChanged, 0);
        }
    }
    else if (button == m_btnTableChat.get())
    {
        if (WIN(m_btnTableChat.get())->isWindow())
            m_tabs.push(m_btnTableChat.get());
        // The chat must be shown before the labels are updated, because its visibility is what
        // clears the table's unread count.
        if (m_tableChatPanel && m_tableChatPanel->isWindow())
            m_tableChatPanel->showWindowImmediately(true);
        updateUnreadLabels();
    }
}

// A label is shown only for a count other than 0. With 3 unread lines the table label reads "3";
// once the table chat is visible the count drops to 0 and the label is hidden. Without chat
// services the lobby count is taken as 0.
void CTableChatSelectorPanel::updateUnreadLabels()
{
    const utils::IChatServices* services = utils::chatServices();
    const uint32_t lobby = services != nullptr ? services->unreadLobbyChatCount() : 0;
    scl::IWindow* lobbyLabel = WIN(m_lblLobbyUnread.get());
    if (lobbyLabel->isWindow())
    {
        if (lobby != 0)
            lobbyLabel->setText(CStringUtf8(std::to_string(lobby)));
        lobbyLabel->showWindow(lobby != 0);
    }
    if (m_tableChatPanel && m_tableChatPanel->isWindow() && m_tableChatPanel->isVisible())
        m_tableUnread = 0;
    scl::IWindow* tableLabel = WIN(m_lblTableUnread.get());
    if (tableLabel->isWindow())
    {
        if (m_tableUnread != 0)
            tableLabel->setText(CStringUtf8(std::to_string(m_tableUnread)));
        tableLabel->showWindow(m_tableUnread != 0);
    }
}

void CTableChatSelectorPanel::queueNotification(const cdm::CNotification* notification)
{
    QPointer<QObject> guard(isWindow() ? qObject() : nullptr);
    const bool hadWindow = isWindow();
    const Poker::CMessage* message = notification->message();
    if (notification->kind() == cdm::CNotification::ntMessage && message != nullptr &&
        message->typeId() == kSelectorChatType && isWindow())
    {
        const uint32_t tableId = message->get<unsigned int>("tableId");
        // Table id 0 adds nothing to the table's count; the labels are just read afresh, as the
        // chat services keep the lobby's count. Messages for this table count only while the lobby
        // tab hides its chat.
        if (tableId == 0)
            updateUnreadLabels();
        else if (m_context.gameData != nullptr && tableId == m_context.gameData->tableInfo().m_tableId &&
                 isLobbyTabShown())
        {
            const auto& lines = message->elements<Poker::CChatMessageInfo>("chatMessage");
            for (size_t i = 0; i < lines.count(); ++i)
            {
                const Poker::CChatMessageInfo& line = lines.at(i);
                // Other lines with author id 0 are not counted. A message with author ids 5, 0 and
                // 0, the last one by kSelectorAdminAuthor, adds 2.
                if (line.m_authorId != 0 || line.m_author == kSelectorAdminAuthor)
                    ++m_tableUnread;
            }
            updateUnreadLabels();
        }
    }
    else if (notification->kind() == kLobbyChatUnreadChanged && isWindow())
        updateUnreadLabels();
    // If the window was destroyed while the notification was handled, the base class must not be
    // called on this panel any more.
    if (hadWindow && guard.isNull())
        return;
    gui::CWidgetPokerPanel::queueNotification(notification);
}

} // namespace Poker::forms
