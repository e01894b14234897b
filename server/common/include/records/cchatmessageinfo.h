#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// One chat line of a table, the lobby or a tournament.
class CChatMessageInfo : public ISerializable
{
public:
    CChatMessageInfo() = default;
    CChatMessageInfo(const CChatMessageInfo&) = default;
    CChatMessageInfo& operator=(const CChatMessageInfo&) = default;
    ~CChatMessageInfo() override = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    // Equal when level, author id, author, creation time, text, colour and kind are; the
    // texts compare as NUL-terminated byte strings.
    bool operator==(const CChatMessageInfo& other) const;
    bool operator!=(const CChatMessageInfo& other) const { return !(*this == other); }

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
