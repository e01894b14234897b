#pragma once

#include "records/room/cchatmessageinfo.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <list>

namespace Poker::utils
{

// The chat messages of one table in arrival order, and the text of the recent ones for a
// report of a player's chat.
class CChatHistory
{
public:
    explicit CChatHistory(uint32_t tableId) : m_tableId(tableId) {}

    uint32_t tableId() const { return m_tableId; }
    void add(const Poker::CChatMessageInfo& message) { m_messages.push_back(message); }
    void setMessageFormat(const lum::base::CStringUtf8& format) { m_messageFormat = format; }
    size_t size() const { return m_messages.size(); }
    const std::list<Poker::CChatMessageInfo>& messages() const { return m_messages; }

    // One line per message of the last given seconds, oldest first: the format ("%1" time,
    // "%2" author, "%3" message; the history's own when empty) and a line feed. Throws
    // lum::base::ELogicError when both formats are empty. A message whose time does not read
    // is skipped and logged.
    lum::base::CStringUtf8 text(int seconds, const lum::base::CStringUtf8& format) const;

private:
    uint32_t m_tableId;
    lum::base::CStringUtf8 m_messageFormat;
    std::list<Poker::CChatMessageInfo> m_messages;
};

} // namespace Poker::utils
