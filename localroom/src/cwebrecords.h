#pragma once

#include "cwebbridge.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace localroom
{

class CRoom;

// A player's own things the web API serves, from the room's records: the friends (the accounts he
// sent money to or got money from), the open treasure chests, the table settings, the purchases
// and their verification, the devices bound, the club result exports and the features. They are
// kept in the room's database (one JSON value a record, made on first use with its defaults); a
// change is answered only once it is committed. Every call runs on the room's thread.
class CWebRecords
{
public:
    explicit CWebRecords(CRoom& room);

    CPlayerAnswer answer(const CPlayerRequest& request);
    // The web API's own state of the player of a kind ("nick": the nickname it changed to, "phone":
    // the number and whether it was confirmed), a JSON text; empty when none was kept.
    std::string kept(std::uint32_t playerId, const std::string& kind);
    // Keeps it, committed before this returns; false when it was not saved (nothing changed). A
    // kept nickname is the name the room shows for the player from then on.
    bool keep(std::uint32_t playerId, const std::string& kind, const std::string& value);

    // What one player may keep: settings, devices bound, exports (the oldest go first).
    static constexpr std::size_t kMostSettings = 64;
    static constexpr std::size_t kMostDevices = 16;
    static constexpr std::size_t kMostExports = 16;
    // How long a bought pass holds, in seconds.
    static constexpr std::int64_t kPassSeconds = 30 * 86400;

private:
    CPlayerAnswer friends(const CPlayerRequest& request);
    CPlayerAnswer chests(const CPlayerRequest& request);
    CPlayerAnswer settings(const CPlayerRequest& request);
    CPlayerAnswer purchase(const CPlayerRequest& request);
    CPlayerAnswer purchases(const CPlayerRequest& request);
    CPlayerAnswer verify(const CPlayerRequest& request);
    CPlayerAnswer device(const CPlayerRequest& request);
    CPlayerAnswer exportResults(const CPlayerRequest& request);
    CPlayerAnswer features(const CPlayerRequest& request);

    // Writes a record into the database's open transaction.
    void put(std::uint32_t playerId, const std::string& kind, long long id, const std::string& value);
    // A record id no other record of the room has.
    long long newId();
    // Commits what was written; false (and logged) when it failed and was rolled back.
    bool commit(const std::string& cause);

    CRoom& m_room;
};

} // namespace localroom
