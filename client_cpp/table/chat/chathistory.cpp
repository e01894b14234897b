/*
 * Builds the text of a table's recent chat by walking back from the newest message until one is
 * too old.
 */
#include "table/chat/chathistory.h"

#include "utils/imodelservices.h"

#include "lum/base/conversions.h"
#include "lum/base/datetime.h"
#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"

namespace Poker::utils
{

using lum::base::CStringUtf8;

namespace
{
lum::base::logging::CLogger s_chatHistoryLogger("Utils.ChatHistory");
}

CStringUtf8 CChatHistory::text(int seconds, const CStringUtf8& format) const
{
    if (format.empty() && m_messageFormat.empty())
        throw lum::base::ELogicError("Chat history message format is empty!");
    const CStringUtf8& used = format.empty() ? m_messageFormat : format;
    // Taken once, so that all messages are measured against the same moment.
    const CStringUtf8 now = lum::base::utcNowAsString(clock());
    CStringUtf8 result;
    for (auto it = m_messages.rbegin(); it != m_messages.rend(); ++it)
    {
        int64_t age = 0;
        try
        {
            age = lum::base::timeDiff(now, it->m_creationTime);
        }
        catch (const std::exception& e)
        {
            s_chatHistoryLogger.log(lum::base::logging::LevelWarn,
                                    "Chat history message with an unreadable time skipped: " +
                                        it->m_creationTime + " (" + e.what() + ")");
            continue;
        }
        // Messages are in arrival order, so the first one too old ends the walk. With 60 seconds,
        // an age of 59 is still included and 60 is not.
        if (age >= seconds)
            break;
        // Put in front, because the walk runs from newest to oldest.
        result = lum::base::formatPlaceholders(used, it->m_creationTime, it->m_author, it->m_message) + "\n" +
                 result;
    }
    return result;
}

} // namespace Poker::utils
