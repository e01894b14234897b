#pragma once

#include "records/money/ctranshistoryrec.h"
#include "records/tournament/cgrantticketinfo.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace localroom
{

// What the room keeps of the accounts' money from one start to the next.
struct CStoredMoney
{
    // Player id to money type to balance in minor units.
    std::map<std::uint32_t, std::map<std::int32_t, long long>> purses;
    // Player id to transactions, oldest first.
    std::map<std::uint32_t, std::vector<Poker::CTransHistoryRec>> ledgers;
    std::uint32_t nextTransactionId = 1;
    // Scheduled tournament id to player id to what the entry cost.
    std::map<std::uint32_t, std::map<std::uint32_t, long long>> entries;
    struct CTicket
    {
        std::uint32_t tournamentId = 0;
        Poker::CGrantTicketInfo info;
    };
    // Player id to tickets, for every player the room's tickets were given to (an empty list too).
    std::map<std::uint32_t, std::vector<CTicket>> tickets;
    // (tournament id, player id) to the ticket that paid the entry; a sit-and-go by its listed id.
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> entryTickets;
    struct CSitAndGoEntry
    {
        std::int32_t moneyType = 'R';
        long long paid = 0; // 0: a ticket paid it
    };
    // Listed sit-and-go id to player id to what the registration took, for the sit-and-gos that
    // have not started.
    std::map<std::uint32_t, std::map<std::uint32_t, CSitAndGoEntry>> sitAndGoEntries;
    struct CRunningEntry
    {
        std::uint32_t listedId = 0; // the lobby's id of the tournament the run plays
        std::string name;           // the tournament's name
        std::int32_t moneyType = 'R';
        long long paid = 0;         // buy-ins and rebuys in money
        std::uint32_t ticketId = 0; // the ticket that paid the entry (0: money)
    };
    // Run id to player id to the entry, for the tournaments, sit-and-gos and spins under way: what
    // the room gives back when it starts again after one was cut off.
    std::map<std::uint32_t, std::map<std::uint32_t, CRunningEntry>> runningEntries;
    // Run ids of sit-and-gos that started (a listed sit-and-go's first run plays under the listed
    // id; once played, a later start gives the listed one a run id of its own).
    std::set<std::uint32_t> usedRuns;
    // The next ids the game server gives (0: not known).
    std::uint32_t nextRunId = 0;
    std::uint32_t nextSpinId = 0;
    std::uint32_t nextTicketId = 0;
};

// The accounts' money in one text file readable by the owner only, replaced whole at every save
// (a new file renamed over the old one). After the first line "# localroom money 1", one record a
// line, fields separated by tabs:
//   next, transaction id;
//   purse, player id, money type (its code), balance;
//   rec, player id, transaction id, type, sub-type, money type, amount, balance before, balance
//   after, stamp, notes (tab, line break and backslash written as \t, \n and \\);
//   entry, tournament id, player id, price paid;
//   tickets, player id (the room's tickets were given to the player);
//   ticket, player id, ticket id, tournament id, status, amount, money type, convertible (0/1),
//   expiration, name (escaped as the notes);
//   paidby, tournament id, player id, ticket id;
//   sng, listed sit-and-go id, player id, money type, money paid.
class CMoneyStore
{
public:
    explicit CMoneyStore(const std::string& path);

    // The stored money; false when there is no file yet. Throws std::runtime_error naming the file
    // and the line of a file that cannot be read or is not a money store (the file is left alone).
    bool load(CStoredMoney& money) const;
    // Throws std::runtime_error when the file cannot be written; the previous file then stays.
    void save(const CStoredMoney& money) const;

    static std::string format(const CStoredMoney& money);
    // Throws std::runtime_error("<name>:<line>: <why>").
    static CStoredMoney parse(const std::string& text, const std::string& name);

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace localroom
