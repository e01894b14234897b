#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

namespace Poker
{
class CMessage;
}

namespace localroom
{

// One JSON object a line for every message in and out and every connection event:
//   {"time":"2026-12-14 15:02:10","conn":3,"role":"lobby","dir":"in","type":"Login","typeId":4,
//    "msgId":17,"text":"..."}
//   {"time":"...","conn":3,"role":"lobby","event":"closed","detail":"peer closed"}
// Message texts are the messages' own dumps, which mask passwords and secret fields; a message
// over 16 KiB is logged by its short form. Written to a file and, when asked, echoed to standard
// output, both buffered: the room flushes them once a step. It counts what it logs, whatever
// rolled over, so that the whole conversation can be summed up at the end.
class CConversationLog
{
public:
    CConversationLog() = default;
    ~CConversationLog();
    CConversationLog(const CConversationLog&) = delete;
    CConversationLog& operator=(const CConversationLog&) = delete;

    // Appends to the file; throws std::runtime_error when it cannot be opened. A line that would
    // take the file past rollBytes (0: no limit) first moves it to "<path>.1", replacing that.
    void open(const std::string& path, std::uint64_t rollBytes = 0);
    void setEcho(bool echo) { m_echo = echo; }

    void message(int connection, const char* role, bool incoming, const Poker::CMessage& message);
    // The same with the message's size() taken already.
    void message(int connection, const char* role, bool incoming, const Poker::CMessage& message,
                 std::uint64_t size);
    void event(int connection, const char* role, const char* event, const std::string& detail);

    // Writes out the lines buffered since the last flush.
    void flush();

    // What was logged since the start, rolled over or not: the messages logged one by one, and the
    // events by name, or by name and reason where the detail begins with a reason of lower-case
    // words and a colon: "12 messages in and 14 out, events: accepted 2, closed 1,
    // closed (replies not read) 1".
    std::string summary() const;


private:
    void write(const std::string& line);
    void rollOver();

    std::FILE* m_file = nullptr;
    std::string m_path;
    std::uint64_t m_rollBytes = 0;
    std::uint64_t m_size = 0;
    bool m_echo = false;
    bool m_unflushed = false;
    std::uint64_t m_messagesIn = 0;
    std::uint64_t m_messagesOut = 0;
    std::map<std::string, std::uint64_t> m_eventCounts;
};

} // namespace localroom
