/*
 * Turns messages and connection events into JSON lines and appends them to a file, to standard
 * output, or both. message() and event() count first, so the totals in summary() hold even with no
 * output open, and then pass the finished line to write(). write() rolls the file over when the
 * line would exceed the limit, using a running size in place of asking the file. Lines stay in
 * stdio buffers until flush(), a full buffer or the closing of the file sends them out.
 */
#include "cconversationlog.h"

#include "markup.h"

#include "serializer/cmessage.h"
#include "serializer/cvholder.h"

#include "lum/base/datetime.h"

#include <stdexcept>

namespace localroom
{

namespace
{

constexpr std::uint64_t kFullTextLimit = 16 * 1024;
constexpr std::size_t kBufferBytes = 64 * 1024;

// The message's dump with every secret field (passwords, codes, tokens) shown as the same six
// stars, so that not even a first character or the length shows.
std::string maskedText(const Poker::CMessage& message)
{
    // The copy is made at the first non-empty secret, so a message without one is dumped directly
    // and the original is never changed.
    std::unique_ptr<Poker::CMessage> copy;
    for (std::size_t i = 0; i < message.fieldCount(); ++i)
    {
        const auto* secret = dynamic_cast<const Poker::CPasswordStringHolder*>(&message.fieldAt(i));
        if (secret == nullptr || secret->value().empty())
            continue;
        if (!copy)
            copy = message.clone();
        *dynamic_cast<Poker::CPasswordStringHolder*>(&copy->fieldAt(i)) = lum::base::CStringUtf8("******");
    }
    return (copy ? copy->toString() : message.toString()).c_str();
}

// The name an event is counted under: with the reason its detail begins with ("replies not read:
// ...") when there is one, so that counts stay few whatever the details hold.
std::string countedName(const char* event, const std::string& detail)
{
    // With event "closed", the detail "replies not read: 40" gives "closed (replies not read)",
    // while "peer closed" has no colon and "port 80: busy" has digits before it, so both give
    // plain "closed".
    const std::size_t colon = detail.find(':');
    if (colon == std::string::npos || colon == 0)
        return event;
    for (std::size_t i = 0; i < colon; ++i)
    {
        if (!(detail[i] == ' ' || (detail[i] >= 'a' && detail[i] <= 'z')))
            return event;
    }
    return std::string(event) + " (" + detail.substr(0, colon) + ")";
}

} // namespace

CConversationLog::~CConversationLog()
{
    if (m_file != nullptr)
        std::fclose(m_file);
}

void CConversationLog::open(const std::string& path, std::uint64_t rollBytes)
{
    // The new file is opened before the old one is closed, so a failure here leaves the current
    // log in use. The "a" mode keeps what the file already holds.
    std::FILE* file = std::fopen(path.c_str(), "ae");
    if (file == nullptr)
        throw std::runtime_error("cannot open the conversation log " + path);
    if (m_file != nullptr)
        std::fclose(m_file);
    m_file = file;
    m_path = path;
    m_rollBytes = rollBytes;
    // Moving to the end makes ftell give the length of what earlier runs left, which counts
    // towards the roll limit.
    std::fseek(m_file, 0, SEEK_END);
    const long size = std::ftell(m_file);
    m_size = size > 0 ? static_cast<std::uint64_t>(size) : 0;
    // Lines gather in the buffer and go out when the room flushes them, once a step.
    std::setvbuf(m_file, nullptr, _IOFBF, kBufferBytes);
}

void CConversationLog::message(int connection, const char* role, bool incoming,
                               const Poker::CMessage& message)
{
    if (m_file == nullptr && !m_echo)
    {
        // Counted here because the overload that normally counts is skipped, which saves working
        // out message.size() when nothing is written.
        ++(incoming ? m_messagesIn : m_messagesOut);
        return;
    }
    this->message(connection, role, incoming, message, message.size());
}

// role goes into the line unescaped, so it must hold no quotes, backslashes or control characters.
// The same holds for role and event in event().
void CConversationLog::message(int connection, const char* role, bool incoming,
                               const Poker::CMessage& message, std::uint64_t size)
{
    ++(incoming ? m_messagesIn : m_messagesOut);
    if (m_file == nullptr && !m_echo)
        return;
    std::string line = "{\"time\":\"" + std::string(lum::base::utcNowString().c_str()) +
                       "\",\"conn\":" + std::to_string(connection) + ",\"role\":\"" + role + "\",\"dir\":\"" +
                       (incoming ? "in" : "out") + "\",\"type\":\"" +
                       jsonEscaped(message.type().name().c_str()) +
                       "\",\"typeId\":" + std::to_string(message.typeId()) +
                       ",\"msgId\":" + std::to_string(message.messageId());
    if (message.type().hasField("srcMsgId"))
        line += ",\"srcMsgId\":" + std::to_string(message.get<unsigned int>("srcMsgId"));
    // A size of exactly 16384 still gets the full dump; 16385 gets the short form.
    const bool full = size <= kFullTextLimit;
    line += ",\"text\":\"" +
            jsonEscaped(full ? maskedText(message) : std::string(message.toShortString(size).c_str())) +
            "\"}";
    write(line);
}

void CConversationLog::event(int connection, const char* role, const char* event, const std::string& detail)
{
    ++m_eventCounts[countedName(event, detail)];
    if (m_file == nullptr && !m_echo)
        return;
    write("{\"time\":\"" + std::string(lum::base::utcNowString().c_str()) +
          "\",\"conn\":" + std::to_string(connection) + ",\"role\":\"" + role + "\",\"event\":\"" + event +
          "\",\"detail\":\"" + jsonEscaped(detail) + "\"}");
}

void CConversationLog::write(const std::string& line)
{
    // The 1 is the newline. With a limit of 1000 and 900 bytes written, a line of 99 still fits
    // and one of 100 rolls over. An empty file never rolls, so a line longer than the limit is
    // written whole.
    if (m_file != nullptr && m_rollBytes > 0 && m_size > 0 && m_size + line.size() + 1 > m_rollBytes)
        rollOver();
    // Tested again because rollOver() leaves m_file null when it cannot reopen the path.
    if (m_file != nullptr)
    {
        std::fwrite(line.data(), 1, line.size(), m_file);
        std::fputc('\n', m_file);
        m_size += line.size() + 1;
    }
    if (m_echo)
    {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    }
    m_unflushed = true;
}

void CConversationLog::rollOver()
{
    // Closing first writes the buffered lines into the file that is about to be renamed.
    std::fclose(m_file);
    m_file = nullptr;
    const std::string older = m_path + ".1";
    if (std::rename(m_path.c_str(), older.c_str()) != 0)
    {
        // It grows on, told once.
        std::fprintf(stderr, "localroom: the conversation log cannot move to %s\n", older.c_str());
        // A limit of 0 stops write() from trying again at every line; the reopening below then
        // appends to the same file.
        m_rollBytes = 0;
    }
    m_file = std::fopen(m_path.c_str(), "ae");
    if (m_file == nullptr)
    {
        std::fprintf(stderr, "localroom: the conversation log %s cannot be opened again\n", m_path.c_str());
        // With m_file null the log goes on counting, and echoing if asked, but writes no file
        // until open() is called again.
        return;
    }
    std::setvbuf(m_file, nullptr, _IOFBF, kBufferBytes);
    std::fseek(m_file, 0, SEEK_END);
    const long size = std::ftell(m_file);
    m_size = size > 0 ? static_cast<std::uint64_t>(size) : 0;
}

std::string CConversationLog::summary() const
{
    std::string text =
        std::to_string(m_messagesIn) + " messages in and " + std::to_string(m_messagesOut) + " out, events:";
    const char* separator = " ";
    // The map keeps the names sorted, so the order is by name and not by time. Without events the
    // text ends at "events:".
    for (const auto& [name, count] : m_eventCounts)
    {
        text += separator + name + " " + std::to_string(count);
        separator = ", ";
    }
    return text;
}

void CConversationLog::flush()
{
    // Calling this on every step costs nothing when no line was written since the last call.
    if (!m_unflushed)
        return;
    m_unflushed = false;
    if (m_file != nullptr)
        std::fflush(m_file);
    if (m_echo)
        std::fflush(stdout);
}

} // namespace localroom
