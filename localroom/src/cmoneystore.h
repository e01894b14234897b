#pragma once

#include "records/ctranshistoryrec.h"

#include <cstdint>
#include <map>
#include <string>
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
};

// The accounts' money in one text file readable by the owner only, replaced whole at every save
// (a new file renamed over the old one). After the first line "# localroom money 1", one record a
// line, fields separated by tabs:
//   next, transaction id;
//   purse, player id, money type (its code), balance;
//   rec, player id, transaction id, type, sub-type, money type, amount, balance before, balance
//   after, stamp, notes (tab, line break and backslash written as \t, \n and \\);
//   entry, tournament id, player id, price paid.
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
