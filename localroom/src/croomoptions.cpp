// The player's server-held options: read all, read named, write and remove, per account.
#include "croom.h"

#include "records/cplayeroptioninfo.h"

#include <string>

namespace localroom
{

namespace
{

using lum::base::CStringUtf8;

constexpr unsigned kRead = 'G';
constexpr unsigned kWrite = 'I';
constexpr unsigned kRemove = 'R';

// The logged-in player of the connection, or 0 after a "Result" 1 went out.
std::uint32_t optionsLoggedInPlayer(CRoom& room, CRoomConnection& c, const Poker::CMessage& m)
{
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
                      if (room.faults().has(EFault::RefuseOptions))
                      {
                          room.sendResult(c, m, 5, "options refused");
                          return;
                      }
                      for (size_t i = 0; i < list.count(); ++i)
                          stored[list.at(i).m_key.c_str()] = list.at(i).m_value.c_str();
                      room.sendResult(c, m, 0, "");
                  }
                  else if (operation == kRemove)
                  {
                      for (size_t i = 0; i < list.count(); ++i)
                          stored.erase(list.at(i).m_key.c_str());
                      room.sendResult(c, m, 0, "");
                  }
                  else
                      room.sendResult(c, m, 1, "unknown operation");
              });
}

} // namespace localroom
