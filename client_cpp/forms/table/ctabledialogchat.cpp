// The poker window's chat: the expand-chat button opens the chat that the table-window factory
// makes (the chat selector where the skin has one, else the table chat panel); the window keeps
// it over hiding and showing, makes it anew after a skin load and hands it the dealer-lines option.

#include "forms/table/chat/ctablechatpanel.h"
#include "forms/table/chat/ctablechatselectorpanel.h"
#include "forms/table/ctabledialog.h"

#include "gui/table/cgamedatahelperbase.h"

namespace Poker::forms
{

CTableChatContext CTableDialog::tableChatContext()
{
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

void CTableDialog::expandChatButtonClicked(bool prepareOnly)
{
    auto* window = dynamic_cast<scl::IWindow*>(m_tableChat);
    if (hasWindowOf(window))
    {
        if (prepareOnly)
        {
            removePanel(m_tableChat);
            gui::IPokerDialog::destroyPanel(m_tableChat);
            return;
        }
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
    addPanel(m_tableChat);
    scl::IWindow* expand = scl::WIN(m_btnExpandChat.get());
    if (hasWindowOf(expand))
        expand->showWindow(true);
    scl::IWindow* indicator = scl::WIN(m_btnExpandChatWithIndicator.get());
    if (hasWindowOf(indicator) && !indicator->ctrlTag().empty())
    {
        indicator->setCtrlTag(lum::base::CStringUtf8());
        indicator->showWindow(false);
    }
    auto* chat = dynamic_cast<CTableChatPanel*>(m_tableChat);
    if (hasWindowOf(expand) && !m_hasChatSelectorPanel && chat != nullptr && !chat->m_hideParentExpandButton)
    {
        expand->raise();
        if (auto* window = dynamic_cast<scl::IWindow*>(m_tableChat))
            window->stackUnder(expand);
    }
    if (auto* selector = dynamic_cast<CTableChatSelectorPanel*>(m_tableChat))
    {
        selector->selectTab(m_chatSourceButtons.getPushedID() == kLobbyChatSourceId
                                ? CTableChatSelectorPanel::kLobbyTabId
                                : CTableChatSelectorPanel::kTableTabId);
        selector->setTableUnreadCount(m_unreadTableChatCount);
    }
    m_tableChat->PanelShown();
}

void CTableDialog::setDisableDealerChatMessages(bool value)
{
    CTableDialogCommon::setDisableDealerChatMessages(value);
    if (auto* selector = dynamic_cast<CTableChatSelectorPanel*>(m_tableChat))
        selector->onDealerChatOptionChanged(value);
    else if (auto* chat = dynamic_cast<CTableChatPanel*>(m_tableChat))
        chat->onDealerChatOptionChanged(value);
}

} // namespace Poker::forms
