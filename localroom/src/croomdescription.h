#pragma once

#include "records/table/ctableinfo.h"
#include "records/tournament/ctournamentinfo.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace localroom
{

// A club of the room: its owner and members by login, its tables and tournaments by id (from
// the same description) and the club's balance per money type.
struct CRoomClub
{
    std::uint32_t id = 0;
    std::string name;
    std::string owner;
    std::vector<std::string> members;
    std::vector<std::uint32_t> tableIds;
    std::vector<std::uint32_t> tournamentIds;
    std::map<std::int32_t, long long> balance;

    bool isMember(const std::string& login) const;
};

// What a tournament of the room does beyond its lobby record.
struct CTournamentExtras
{
    std::uint32_t rebuyLevels = 0;             // levels during which rebuys are sold (0: no rebuys)
    std::uint32_t satelliteFor = 0;            // the tournament whose tickets this one awards (0: none)
    std::uint32_t lateRegistrationSeconds = 0; // after the start (0: none)
    bool botsFill = true;                      // a sit-and-go: bots take the seats left at a registration
};

// Gives a cash table without a valid buy-in range (minimum above 0, maximum not below it) the
// room's default of 40 to 100 big blinds, and copies the range into the list's cash figures,
// which a client reads as a plain cash table's buy-in range.
void fillBuyInRange(Poker::CTableInfo& table);

// "2027-01-03 18:00:00" (UTC) as seconds since the epoch; false when the text is not such a time.
bool utcSeconds(const std::string& text, std::int64_t& seconds);

// A ticket every account holds from its first request on.
struct CRoomTicket
{
    std::uint32_t tournamentId = 0;
    std::string name;
    std::string germanName; // empty: the name in every language
    long long amount = 0;
    std::int32_t moneyType = 'R';
    std::int32_t status = 'A'; // 'A' usable, 'U' used, 'E' expired, 'C' converted to money
    bool convertible = false;
};

// The jackpot amounts the lobby shows (minor units of the default money type).
struct CRoomJackpots
{
    long long badBeat = 0;
    long long monteCarloBoard = 0;
    long long smart = 0;
};

// The tables and tournaments that the room lists in its lobby. Read from an XML file:
//   <room>
//     <table id="1" name="Alderney" game="H" pot="U" money="R" sb="50" bb="100" ante="0"
//            seats="9" players="4" style="gold" allInOrFold="0"/>
//     (a mixed table: mix="HOS" names a mix of the mini configuration's mixed games, dealt in
//     turn, hands="3" of each game; its game reads "#")
//     <tournament id="101" name="Sunday Starter" type="S" game="H" pot="U" money="R"
//                 buyin="1000" fee="100" start="2026-12-20 18:00:00" registered="12"
//                 maxPlayers="500" tableSize="9" guaranteed="100000" state="G"
//                 rebuys="2" addon="1" style="featured" lateReg="1800" reentries="2"/>
//     (a sit-and-go with bots="0" waits for a person in every seat before it starts; entry="B" takes
//     money or a ticket, "T" tickets only, "M" (the default) money only)
//     <ticket tournament="101" name="Sunday Starter ticket" amount="1100" money="R" status="A"
//             convertible="1" name-de="Ticket für Sunday Starter"/>
//     (name-de: the ticket's name for a German session; without it every session reads name)
//     <entry tournament="101"/>
//     <spin id="600" name="Spin &amp; Go" game="H" pot="U" money="R"/>
//     <club id="7" name="Harbour" owner="alice" members="bob,carol" tables="1" tournaments="101"
//           balance="C:50000"/>
//     <jackpots badBeat="2500000" monteCarloBoard="120000" smart="45000"/>
//   </room>
// Codes (game, pot, money, type, state) are one character. Amounts are minor units.
// Or generated, seeded, to load the lobby as a large room does.
class CRoomDescription
{
public:
    // Throws std::runtime_error naming the element at fault; nothing is kept from a bad file.
    void loadFile(const std::string& path);
    void loadText(const std::string& xml, const std::string& origin);
    // Same seed, same room.
    void generate(std::size_t tables, std::size_t tournaments, std::uint64_t seed);

    // Every record names this game server.
    void setGameServerId(std::uint32_t id);
    // Lists a table made while the room runs; it gets the next free id, which is returned.
    std::uint32_t addTable(Poker::CTableInfo table);
    const CRoomJackpots& jackpots() const { return m_jackpots; }

    // How many tables of the game type there are; every table for game type 0.
    std::size_t tableCountOf(std::int32_t gameType) const;
    // Positions in tables() of the game type's tables, in list order.
    const std::vector<std::size_t>& tablesOf(std::int32_t gameType) const;
    // Tournaments of the type; every tournament for type 0 or -1 (the client's "all").
    std::vector<Poker::CTournamentInfo> tournamentsOf(std::int32_t tournamentType) const;
    // The game types present, each once, in first-seen order.
    std::vector<std::int32_t> gameTypes() const;

    const std::vector<Poker::CTableInfo>& tables() const { return m_tables; }
    // What the lobby's statistics take of each table, in the order of tables(): a few bytes a
    // table instead of its whole record.
    struct STableCounts
    {
        std::uint64_t players; // as described
        std::uint32_t tableId;
        std::int32_t gameType;
        std::int32_t moneyType;
    };
    const std::vector<STableCounts>& tableCounts() const { return m_tableCounts; }
    const std::vector<Poker::CTournamentInfo>& tournaments() const { return m_tournaments; }
    const std::vector<CRoomClub>& clubs() const { return m_clubs; }
    CTournamentExtras extras(std::uint32_t tournamentId) const;
    // How many hands a mixed table deals of each game before the next; 0 for a table of one game.
    std::uint32_t mixedHandsPerGame(std::uint32_t tableId) const;
    const std::vector<CRoomTicket>& tickets() const { return m_tickets; }
    // Scheduled tournaments every account is entered in from its first request on.
    const std::vector<std::uint32_t>& entries() const { return m_entries; }
    // The template of the spin-and-go games (a three-seat sit-and-go); id 0 when there is none.
    const Poker::CTournamentInfo& spin() const { return m_spin; }
    // The club with the id; null when there is none.
    const CRoomClub* club(std::uint32_t id) const;

private:
    void countTables();

    std::vector<Poker::CTableInfo> m_tables;
    std::map<std::int32_t, std::vector<std::size_t>> m_tablesByType; // positions in m_tables
    std::vector<STableCounts> m_tableCounts;                         // one per m_tables entry
    std::vector<Poker::CTournamentInfo> m_tournaments;
    std::vector<CRoomClub> m_clubs;
    std::map<std::uint32_t, CTournamentExtras> m_extras;
    std::map<std::uint32_t, std::uint32_t> m_mixedHands; // by table id
    std::vector<CRoomTicket> m_tickets;
    std::vector<std::uint32_t> m_entries;
    Poker::CTournamentInfo m_spin;
    CRoomJackpots m_jackpots;
    std::uint32_t m_gameServerId = 0;
};

} // namespace localroom
