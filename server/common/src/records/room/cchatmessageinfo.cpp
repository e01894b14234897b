/*
 * Carries a chat message in bytes and text, with a table for each because their orders differ.
 * escapeMessage() changes the stored message itself, so both forms show the escaped text
 * afterwards.
 */
#include "records/room/cchatmessageinfo.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kChatMessageInfoFields{
    wire<I32>(&CChatMessageInfo::m_level),    wire<Str>(&CChatMessageInfo::m_creationTime),
    wire<U32>(&CChatMessageInfo::m_authorId), wire<Str>(&CChatMessageInfo::m_author),
    wire<Str>(&CChatMessageInfo::m_message),  wire<I8>(&CChatMessageInfo::m_messageType),
    wire<Str>(&CChatMessageInfo::m_mColor),
};

// The type is printed before the message here, while the wire sends it after.
constexpr std::tuple kChatMessageInfoTextItems{
    textOnly<Dec>("level", &CChatMessageInfo::m_level),
    textOnly<Text>("creationTime", &CChatMessageInfo::m_creationTime),
    textOnly<Dec>("authorId", &CChatMessageInfo::m_authorId),
    textOnly<Text>("author", &CChatMessageInfo::m_author),
    textOnly<Dec>("messageType", &CChatMessageInfo::m_messageType),
    textOnly<Text>("message", &CChatMessageInfo::m_message),
    textOnly<Text>("m-color", &CChatMessageInfo::m_mColor),
};

KAV_RECORD_WITH_TEXT_ITEMS(CChatMessageInfo, kChatMessageInfoFields, "CChatMessageInfo( ",
                           kChatMessageInfoTextItems, ", ", ")")

void CChatMessageInfo::escapeMessage()
{
    // Meant to run once per message: a second call would escape the ampersands that the first one
    // put in.
    m_message = m_message.xmlEscaped();
}

} // namespace Poker
