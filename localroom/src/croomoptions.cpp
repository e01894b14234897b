// The player's server-held options: read all, read named, write and remove, per account; kept in
// the room's folder ("player-options.txt") so that a room started again still holds them.
#include "cfileutils.h"
#include "croom.h"

#include "records/player/cplayeroptioninfo.h"

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace localroom
{

namespace
{

using lum::base::CStringUtf8;

// Keeps each player's named options in the room's memory and answers requests on them, with a text
// file as the lasting copy. Registration first reads the file into the per-player maps; the
// handlers then work on those maps, and a write or remove rebuilds the file from them. A line
// holds player id, key and value between tabs, so the two text fields are escaped on the way out
// and unescaped on the way in. A query must pass the login check and name the player's own id
// before its operation letter picks read, write or remove.
constexpr unsigned kRead = 'G';
constexpr unsigned kWrite = 'I';
constexpr unsigned kRemove = 'R';

// The leading slash joins the name to the room's folder; the skip message adds 1 to step past it.
const char* const kOptionsFile = "/player-options.txt";

// A field of a line: tab, newline, carriage return and backslash escaped.
std::string escapedField(const std::string& text)
{
    // Escaping the backslash too keeps the way back unambiguous: a tab becomes a backslash and t,
    // while a backslash already followed by t becomes two backslashes and t.
    std::string out;
    for (const char c : text)
    {
        switch (c)
        {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Reverses escapedField. False means a backslash at the end of the text or before a character that
// escapedField does not put there; out then holds the part read so far.
bool unescapedField(const std::string& text, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '\\')
        {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            return false;
        switch (text[i])
        {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return false;
        }
    }
    return true;
}

// Reads the options kept by an earlier run; a line that does not read is skipped and named.
void loadOptions(CRoom& room)
{
    std::string text;
    if (!readTextFile(room.dir() + kOptionsFile, text))
        return;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line))
    {
        ++number;
        const auto first = line.find('\t');
        // Without a first tab the second search is skipped, because npos + 1 wraps to 0 and would
        // search from the start of the line.
        const auto second = first == std::string::npos ? first : line.find('\t', first + 1);
        std::string key;
        std::string value;
        char* end = nullptr;
        // For 7, tab, sound, tab, on: first is 1 and second is 7, so the id is 7, the key is the 5
        // characters from position 2 and the value starts at 8.
        const std::string id = line.substr(0, first);
        const unsigned long player = std::strtoul(id.c_str(), &end, 10);
        // The missing-tab test comes first, since the later cuts rely on both positions. Player 0
        // is refused because 0 means no player here, and the upper bound matters where unsigned
        // long has 64 bits.
        if (second == std::string::npos || id.empty() || *end != '\0' || player == 0 ||
            player > 0xFFFFFFFFul || !unescapedField(line.substr(first + 1, second - first - 1), key) ||
            !unescapedField(line.substr(second + 1), value))
        {
            std::cerr << "localroom: " << kOptionsFile + 1 << ": line " << number << " skipped" << std::endl;
            continue;
        }
        room.playerOptions(static_cast<std::uint32_t>(player))[key] = value;
    }
}

// Writes every player's options; a failure is named and the room goes on with them in memory.
void saveOptions(CRoom& room)
{
    std::string text;
    for (const auto& [player, options] : room.allPlayerOptions())
        for (const auto& [key, value] : options)
            text += std::to_string(player) + "\t" + escapedField(key) + "\t" + escapedField(value) + "\n";
    try
    {
        writePrivateFile(room.dir() + kOptionsFile, text);
    }
    catch (const std::exception& e)
    {
        std::cerr << "localroom: cannot keep the player options: " << e.what() << std::endl;
    }
}

// The logged-in player of the connection, or 0 after a "Result" 1 went out.
std::uint32_t optionsLoggedInPlayer(CRoom& room, CRoomConnection& c, const Poker::CMessage& m)
{
    // The refusal is sent here, so a caller that gets 0 must return without a further reply.
    if (!c.session().loggedIn)
    {
        room.sendResult(c, m, 1, "not logged in");
        return 0;
    }
    return c.session().playerId;
}

void sendOptions(CRoom& room, CRoomConnection& c, const Poker::CMessage& m,
                 const std::map<std::string, std::string>& options)
{
    auto reply = room.replyTo(m, "CustomOptionsList");
    for (const auto& [key, value] : options)
        reply->append("optionsList", Poker::CPlayerOptionInfo(CStringUtf8(key), CStringUtf8(value)));
    room.send(c, std::move(reply));
}

} // namespace

void registerOptionHandlers(CRoom& room, CHandlerTable& table)
{
    loadOptions(room);
    table.add("GetFullPlayerOptionsList",
              [&room](CRoomConnection& c, const Poker::CMessage& m)
              {
                  if (const std::uint32_t player = optionsLoggedInPlayer(room, c, m))
                      sendOptions(room, c, m, room.playerOptions(player));
              });

    table.add("CustomOptionsQuery",
              [&room](CRoomConnection& c, const Poker::CMessage& m)
              {
                  const std::uint32_t player = optionsLoggedInPlayer(room, c, m);
                  if (player == 0)
                      return;
                  // Only the logged-in player's own options.
                  if (m.get<unsigned int>("playerId") != player)
                  {
                      room.sendResult(c, m, 1, "not the logged-in player");
                      return;
                  }
                  std::map<std::string, std::string>& stored = room.playerOptions(player);
                  const auto& list = m.elements<Poker::CPlayerOptionInfo>("optionsList");
                  const unsigned operation = m.get<unsigned int>("operation");
                  if (operation == kRead)
                  {
                      // Keys the player has not stored are left out of the reply, and a key asked
                      // for twice comes back once.
                      std::map<std::string, std::string> found;
                      for (size_t i = 0; i < list.count(); ++i)
                      {
                          const auto it = stored.find(list.at(i).m_key.c_str());
                          if (it != stored.end())
                              found.insert(*it);
                      }
                      sendOptions(room, c, m, found);
                  }
                  else if (operation == kWrite)
                  {
                      // Tested before the map is touched, so a refused write changes neither
                      // memory nor file.
                      if (room.faults().has(EFault::RefuseOptions))
                      {
                          room.sendResult(c, m, 5, "options refused");
                          return;
                      }
                      // A write merges: keys not in the request keep their values, and of a
                      // repeated key the last value stays.
                      for (size_t i = 0; i < list.count(); ++i)
                          stored[list.at(i).m_key.c_str()] = list.at(i).m_value.c_str();
                      saveOptions(room);
                      room.sendResult(c, m, 0, "");
                  }
                  else if (operation == kRemove)
                  {
                      // Removing a key that is not stored does nothing and still counts as
                      // success.
                      for (size_t i = 0; i < list.count(); ++i)
                          stored.erase(list.at(i).m_key.c_str());
                      saveOptions(room);
                      room.sendResult(c, m, 0, "");
                  }
                  else
                      room.sendResult(c, m, 1, "unknown operation");
              });
}

} // namespace localroom
