#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// One chat line of a table, the lobby or a tournament.
class CChatMessageInfo : public ISerializable
{
public:
    KAV_RECORD_OPERATIONS(CChatMessageInfo)

    // Replaces the text by its markup-escaped form (line feed, carriage return, quote,
    // ampersand, less-than and greater-than become character entities).
    void escapeMessage();

    int32_t m_level = 0;
    lum::base::CStringUtf8 m_creationTime;
    uint32_t m_authorId = 0;
    lum::base::CStringUtf8 m_author;
    lum::base::CStringUtf8 m_message;
    int8_t m_messageType = 1;
    lum::base::CStringUtf8 m_mColor;
};

} // namespace Poker
