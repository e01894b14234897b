// Lobby chat requests and the handler of the lobby's chat lines.
#include "cdm/cclientdatamodel.h"

#include "cdm/messagehelpers.h"
#include "records/room/cchatmessageinfo.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

namespace Poker::cdm
{

using lum::base::CStringUtf8;

namespace
{

constexpr int kChatChat = 0;
constexpr int kTableBroadcastChat = 194;

Poker::CChatMessageInfo chatLine(const CStringUtf8& text, const CStringUtf8& color)
{
    Poker::CChatMessageInfo line;
    line.m_message = text;
    line.m_mColor = color;
    return line;
}

} // namespace

void CClientDataModel::requestPostLobbyChat(const CStringUtf8& text, const CStringUtf8& color,
                                            const void* requester)
{
    // A refused line is dropped without any sign to the caller: nothing is sent and nothing is
    // noted.
    if (!m_lobbyChat.canSendMessage())
        return;
    auto m = newMessage(kChatChat);
    // Table 0 marks the line as lobby chat; onChat leaves lines with another table id to the table
    // windows.
    m->set<unsigned int>("tableId", 0);
    m->set<bool>("history", false);
    m->append("chatMessage", chatLine(text, color));
    m->set<unsigned int>("playerEntryIdx", 0);
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(m), requester, false);
    m_lobbyChat.noteMessageSent();
}

// Unlike requestPostLobbyChat, this neither asks m_lobbyChat for permission nor notes the message
// there, so broadcasts do not count towards the lobby chat's own bookkeeping. The line carries an
// empty colour.
void CClientDataModel::requestTableBroadcastChat(const CStringUtf8& text, const void* requester)
{
    auto m = newMessage(kTableBroadcastChat);
    m->append("chatMessage", chatLine(text, CStringUtf8()));
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(m), requester, false);
}

void CClientDataModel::onChat(CServerCB&, const Poker::CMessage& message)
{
    // Table chat is read from the message itself by the table windows.
    if (message.get<unsigned int>("tableId") != 0)
        return;
    // One message may carry several lines; they are added in the order in which they arrive.
    const auto& lines = message.elements<Poker::CChatMessageInfo>("chatMessage");
    for (size_t i = 0; i < lines.count(); ++i)
        m_lobbyChat.addMessage(lines.at(i));
}

void CClientDataModel::registerChatHandlers()
{
    // The handler captures this, so the dispatcher must not run it once the data model is gone.
    m_lobbyDispatcher->registerHandler(kChatChat, [this](CServerCB& server, const Poker::CMessage& message)
                                       { onChat(server, message); });
}

} // namespace Poker::cdm
