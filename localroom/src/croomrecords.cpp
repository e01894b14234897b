// The room's records in its database: opening (with the import of the old money file), the
// rows each commit writes, and the undo of a commit that failed.
#include "croom.h"

#include "cfileutils.h"

#include <cstdio>
#include <functional>
#include <iostream>
#include <limits>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>

namespace localroom
{

// Keeps purses, limits, accounts, profiles, seat chips and tournament money in memory in step with
// the database. At start old text files are imported once, then the records are read back and also
// kept as the saved state. Later steps change the live maps and note whose they changed; a commit
// writes the differences from the saved state and then moves that state forward. If the write
// fails, money, limits, accounts and profiles return to the saved state, while a change to seat
// chips, hands or tournaments ends the process.
const char* const CRoom::kNotSavedText =
    "The room could not save this move, so it was not made. Please try again later.";

namespace
{

using Rows = std::array<std::map<CSqlRow, CSqlRow>, CRoomDatabase::tTableCount>;

// A value of another type reads as 0 rather than throwing, so a row with an unexpected column
// still loads.
long long number(const CSqlValue& value)
{
    const long long* n = std::get_if<long long>(&value);
    return n != nullptr ? *n : 0;
}

std::string text(const CSqlValue& value)
{
    const std::string* t = std::get_if<std::string>(&value);
    return t != nullptr ? *t : std::string();
}

// Files a row under its leading key columns, so a row must list its key first. A second row with
// the same key replaces the first. The key is copied out before the row is moved, and the same key
// later tells stageRecords which database row to erase.
void put(Rows& rows, CRoomDatabase::ETable table, CSqlRow row)
{
    CSqlRow key(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(CRoomDatabase::keyColumns(table)));
    rows[table][std::move(key)] = std::move(row);
}

// The tournament part of the stored money as rows of their tables.
void rowsOf(const CStoredMoney& money, Rows& rows)
{
    using DB = CRoomDatabase;
    // A player with an empty ticket list still gets a holder row; without it the player's entry in
    // the map would be gone after a restart.
    for (const auto& [playerId, tickets] : money.tickets)
    {
        put(rows, DB::tTicketHolders, {static_cast<long long>(playerId)});
        for (const CStoredMoney::CTicket& t : tickets)
            put(rows, DB::tTickets,
                {static_cast<long long>(t.info.m_id), static_cast<long long>(playerId),
                 static_cast<long long>(t.tournamentId), static_cast<long long>(t.info.m_status),
                 t.info.m_amount, static_cast<long long>(t.info.m_moneyType),
                 t.info.m_isConvertible ? 1LL : 0LL, std::string(t.info.m_expirationDate.c_str()),
                 std::string(t.info.m_name.c_str())});
    }
    // Ticket 0 stands for an entry without a ticket. The ticket of a scheduled or sit-and-go entry
    // is kept as the last column of that entry's row, not in a row of its own.
    const auto ticketOf = [&](std::uint32_t tournamentId, std::uint32_t playerId)
    {
        const auto it = money.entryTickets.find({tournamentId, playerId});
        return it == money.entryTickets.end() ? 0LL : static_cast<long long>(it->second);
    };
    for (const auto& [tournamentId, players] : money.entries)
        for (const auto& [playerId, paid] : players)
            put(rows, DB::tScheduledEntries,
                {static_cast<long long>(tournamentId), static_cast<long long>(playerId), paid,
                 ticketOf(tournamentId, playerId)});
    for (const auto& [listed, players] : money.sitAndGoEntries)
        for (const auto& [playerId, entry] : players)
            put(rows, DB::tSngEntries,
                {static_cast<long long>(listed), static_cast<long long>(playerId),
                 static_cast<long long>(entry.moneyType), entry.paid, ticketOf(listed, playerId)});
    for (const auto& [run, players] : money.runningEntries)
        for (const auto& [playerId, entry] : players)
            put(rows, DB::tRunningEntries,
                {static_cast<long long>(run), static_cast<long long>(playerId),
                 static_cast<long long>(entry.listedId), entry.name, static_cast<long long>(entry.moneyType),
                 entry.paid, static_cast<long long>(entry.ticketId)});
    for (std::uint32_t run : money.usedRuns)
        put(rows, DB::tUsedRuns, {static_cast<long long>(run)});
}

// The rows read back into the stored money's form.
void moneyOf(const Rows& rows, CStoredMoney& money)
{
    using DB = CRoomDatabase;
    // Column numbers here follow the order in which rowsOf writes each row; a column moved there
    // must be moved here too.
    const auto id = [](const CSqlValue& v) { return static_cast<std::uint32_t>(number(v)); };
    for (const auto& [key, r] : rows[DB::tTicketHolders])
        money.tickets[id(r[0])];
    for (const auto& [key, r] : rows[DB::tTickets])
    {
        CStoredMoney::CTicket t;
        t.info.m_id = id(r[0]);
        t.tournamentId = id(r[2]);
        t.info.m_status = static_cast<std::int32_t>(number(r[3]));
        t.info.m_amount = number(r[4]);
        t.info.m_moneyType = static_cast<std::int32_t>(number(r[5]));
        t.info.m_isConvertible = number(r[6]) != 0;
        t.info.m_expirationDate = lum::base::CStringUtf8(text(r[7]));
        t.info.m_name = lum::base::CStringUtf8(text(r[8]));
        money.tickets[id(r[1])].push_back(t);
    }
    for (const auto& [key, r] : rows[DB::tScheduledEntries])
    {
        money.entries[id(r[0])][id(r[1])] = number(r[2]);
        // A 0 is not entered, so the map has keys just for entries with a ticket, and rowsOf
        // writes 0 for the others again.
        if (number(r[3]) != 0)
            money.entryTickets[{id(r[0]), id(r[1])}] = id(r[3]);
    }
    for (const auto& [key, r] : rows[DB::tSngEntries])
    {
        CStoredMoney::CSitAndGoEntry& entry = money.sitAndGoEntries[id(r[0])][id(r[1])];
        entry.moneyType = static_cast<std::int32_t>(number(r[2]));
        entry.paid = number(r[3]);
        if (number(r[4]) != 0)
            money.entryTickets[{id(r[0]), id(r[1])}] = id(r[4]);
    }
    for (const auto& [key, r] : rows[DB::tRunningEntries])
    {
        CStoredMoney::CRunningEntry& entry = money.runningEntries[id(r[0])][id(r[1])];
        entry.listedId = id(r[2]);
        entry.name = text(r[3]);
        entry.moneyType = static_cast<std::int32_t>(number(r[4]));
        entry.paid = number(r[5]);
        entry.ticketId = id(r[6]);
    }
    for (const auto& [key, r] : rows[DB::tUsedRuns])
        money.usedRuns.insert(id(r[0]));
}

// Turns limits into the 20 columns limitsOf reads back by position, so both change together.
// stageRecords also compares these rows to find out whether limits changed: a field left out here
// would be neither saved nor noticed as changed.
CSqlRow limitsRow(const Poker::CPlayerLimitsInfo& l)
{
    const auto flag = [](bool b) { return b ? 1LL : 0LL; };
    const auto date = [](const lum::base::CStringUtf8& d) { return std::string(d.c_str()); };
    return {static_cast<long long>(l.m_playerId),
            flag(l.m_weeklyDepositLimitActive),
            l.m_weeklyDepositLimitAmount,
            date(l.m_weeklyDepositLimitStartDate),
            flag(l.m_selfExcludeActive),
            date(l.m_selfExcludeStartDate),
            date(l.m_selfExcludeEndDate),
            flag(l.m_lowBetLimitFLActive),
            l.m_lowBetLimitFLAmount,
            date(l.m_lowBetLimitFLStartDate),
            flag(l.m_lowBetLimitNLPLActive),
            l.m_lowBetLimitNLPLAmount,
            date(l.m_lowBetLimitNLPLStartDate),
            flag(l.m_mttBuyinLimitActive),
            l.m_mttBuyinLimitAmount,
            date(l.m_mttBuyinLimitStartDate),
            flag(l.m_sngBuyinLimitActive),
            l.m_sngBuyinLimitAmount,
            date(l.m_sngBuyinLimitStartDate),
            static_cast<long long>(l.m_moneyType)};
}

// The numbers are the positions in limitsRow. A limit takes a flag, an amount and a start date,
// for example 7, 8 and 9 for the FL low bet limit; self-exclusion has a flag and two dates
// instead.
Poker::CPlayerLimitsInfo limitsOf(const CSqlRow& r)
{
    Poker::CPlayerLimitsInfo l;
    const auto date = [&](std::size_t i) { return lum::base::CStringUtf8(text(r[i])); };
    l.m_playerId = static_cast<std::uint32_t>(number(r[0]));
    l.m_weeklyDepositLimitActive = number(r[1]) != 0;
    l.m_weeklyDepositLimitAmount = number(r[2]);
    l.m_weeklyDepositLimitStartDate = date(3);
    l.m_selfExcludeActive = number(r[4]) != 0;
    l.m_selfExcludeStartDate = date(5);
    l.m_selfExcludeEndDate = date(6);
    l.m_lowBetLimitFLActive = number(r[7]) != 0;
    l.m_lowBetLimitFLAmount = number(r[8]);
    l.m_lowBetLimitFLStartDate = date(9);
    l.m_lowBetLimitNLPLActive = number(r[10]) != 0;
    l.m_lowBetLimitNLPLAmount = number(r[11]);
    l.m_lowBetLimitNLPLStartDate = date(12);
    l.m_mttBuyinLimitActive = number(r[13]) != 0;
    l.m_mttBuyinLimitAmount = number(r[14]);
    l.m_mttBuyinLimitStartDate = date(15);
    l.m_sngBuyinLimitActive = number(r[16]) != 0;
    l.m_sngBuyinLimitAmount = number(r[17]);
    l.m_sngBuyinLimitStartDate = date(18);
    l.m_moneyType = static_cast<std::int32_t>(number(r[19]));
    return l;
}

// Builds the 19 columns in the order profileOf reads them. The row is also the saved form of a
// profile: stageRecords writes it when it differs from the last saved one, and undoUncommitted
// rebuilds the profile from it.
CSqlRow profileRow(std::uint32_t playerId, const CPlayerProfile& p)
{
    const auto flag = [](bool b) { return b ? 1LL : 0LL; };
    return {static_cast<long long>(playerId),
            p.firstName,
            p.familyName,
            p.middleName,
            p.country,
            p.state,
            p.zipCode,
            p.city,
            p.phoneNumber,
            p.eMail,
            p.address,
            p.dob,
            p.displayName,
            p.notificationLang,
            p.groupActivity,
            static_cast<long long>(p.gender),
            static_cast<long long>(p.avatar),
            flag(p.sendInfoNotifications),
            flag(p.sendSystemNotifications)};
}

CPlayerProfile profileOf(const CSqlRow& r)
{
    CPlayerProfile p;
    p.firstName = text(r[1]);
    p.familyName = text(r[2]);
    p.middleName = text(r[3]);
    p.country = text(r[4]);
    p.state = text(r[5]);
    p.zipCode = text(r[6]);
    p.city = text(r[7]);
    p.phoneNumber = text(r[8]);
    p.eMail = text(r[9]);
    p.address = text(r[10]);
    p.dob = text(r[11]);
    p.displayName = text(r[12]);
    p.notificationLang = text(r[13]);
    p.groupActivity = text(r[14]);
    p.gender = static_cast<std::int32_t>(number(r[15]));
    p.avatar = static_cast<std::uint32_t>(number(r[16]));
    p.sendInfoNotifications = number(r[17]) != 0;
    p.sendSystemNotifications = number(r[18]) != 0;
    return p;
}

bool fileExists(const std::string& path)
{
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0;
}

// The old file beside the database, renamed so that it is read only once.
void retire(const std::string& path)
{
    // A file that is absent is left alone, so this can run again after a stop between the two
    // renames. A rename that fails stops the start by throwing.
    if (fileExists(path) && std::rename(path.c_str(), (path + ".imported").c_str()) != 0)
        throw std::runtime_error("cannot rename " + path + " to " + path + ".imported");
}

const char* const kImportedCounter = "money_file_imported";

} // namespace

// Must run before reserveGameIds and openRecords, which read the counters and purses written here.
// The steps are ordered read, commit, rename: a stop before the commit leaves the files to be
// imported again, and a stop after it leaves just the renames to do.
void CRoom::importOldFiles()
{
    const std::string moneyFile = m_settings.dir + "/money.txt";
    const std::string idsFile = m_settings.dir + "/gameids.txt";
    if (m_db.counter(kImportedCounter, 0) != 0)
    {
        // Imported by a start stopped before it renamed the files.
        retire(moneyFile);
        retire(idsFile);
        return;
    }
    CStoredMoney money;
    // Throws naming the file and the line of a file that cannot be read; nothing is then written.
    const bool hadMoney = CMoneyStore(moneyFile).load(money);
    std::string ids;
    if (readTextFile(idsFile, ids))
    {
        // Text after the digits, such as a newline, is accepted; no digits at all or a value above
        // 4294967295 stops the import before anything is written.
        char* end = nullptr;
        const unsigned long long value = std::strtoull(ids.c_str(), &end, 10);
        if (end == ids.c_str() || value > std::numeric_limits<std::uint32_t>::max())
            throw std::runtime_error(idsFile + ": not a game id");
        m_db.setCounter("game_ids", static_cast<long long>(value));
    }
    if (hadMoney)
    {
        for (const auto& [playerId, balances] : money.purses)
            for (const auto& [moneyType, amount] : balances)
                m_db.upsert(CRoomDatabase::tPurses,
                            {static_cast<long long>(playerId), static_cast<long long>(moneyType), amount});
        std::vector<std::pair<std::uint32_t, const Poker::CTransHistoryRec*>> history;
        for (const auto& [playerId, records] : money.ledgers)
            for (const Poker::CTransHistoryRec& r : records)
                history.emplace_back(playerId, &r);
        for (const auto& [playerId, r] : history)
            m_db.addHistory(playerId, *r);
        // Earlier rooms kept purses their rows do not lead to: a row of its own bridges each, so
        // that the ledger proves itself from here on.
        std::uint32_t nextId = money.nextTransactionId;
        for (const auto& [playerId, r] : history)
            nextId = std::max(nextId, r->m_transactionId + 1);
        std::size_t bridged = 0;
        for (const auto& [playerId, balances] : money.purses)
        {
            // The last row of each money type gives the balance the ledger leads to, since later
            // rows overwrite earlier ones.
            std::map<std::int32_t, long long> ends;
            const auto ledger = money.ledgers.find(playerId);
            if (ledger != money.ledgers.end())
                for (const Poker::CTransHistoryRec& r : ledger->second)
                    ends[r.m_moneyType] = r.m_ba;
            for (const auto& [moneyType, amount] : balances)
            {
                // A money type without rows counts as ending at 0. With a purse of 500 and a last
                // row ending at 300, the added row books 200, from 300 before to 500 after.
                const long long end = ends.count(moneyType) != 0 ? ends[moneyType] : 0;
                if (end == amount)
                    continue;
                Poker::CTransHistoryRec r;
                r.m_transactionId = nextId++;
                r.m_stamp = lum::base::utcNowString();
                r.m_type = mvAdjustment;
                r.m_amount = amount - end;
                r.m_notes = lum::base::CStringUtf8("balance as imported");
                r.m_moneyType = moneyType;
                r.m_bb = end;
                r.m_ba = amount;
                m_db.addHistory(playerId, r);
                ++bridged;
            }
        }
        m_db.setCounter("next_transaction", nextId);
        Rows rows;
        rowsOf(money, rows);
        for (std::size_t t = 0; t < rows.size(); ++t)
            for (const auto& [key, row] : rows[t])
                m_db.upsert(static_cast<CRoomDatabase::ETable>(t), row);
        std::cout << "localroom: money of " << money.purses.size() << " account(s), " << history.size()
                  << " history row(s) imported from " << moneyFile << " into " << m_db.path();
        if (bridged > 0)
            std::cout << "; " << bridged << " balance(s) without their rows bridged by a row each";
        std::cout << std::endl;
    }
    // Written even if neither file was there, so that a money file put in the folder later is
    // renamed and not imported over the room's purses.
    m_db.setCounter(kImportedCounter, 1);
    m_db.commit();
    retire(moneyFile);
    retire(idsFile);
}

// The observer, lookup and id source are set after loading, so reading the stored accounts does
// not mark them as touched. From then on a login reported by the observer is written by the next
// commit.
void CRoom::openAccounts()
{
    using DB = CRoomDatabase;
    m_db.loadAccounts(m_accounts, m_settings.dir + "/accounts.txt");
    for (CSqlRow& r : m_db.rows(DB::tProfiles))
    {
        const auto playerId = static_cast<std::uint32_t>(number(r[0]));
        m_profiles[playerId] = profileOf(r);
        m_savedProfiles[playerId] = std::move(r);
    }
    m_accounts.setObserver([this](const std::string& login) { m_touchedAccounts.insert(login); });
    m_accounts.setLookup([this](const std::string& login, CAccount& account)
                         { return m_db.account(login, account); });
    m_accounts.setIdSource([this] { return m_db.nextPlayerId(); });
}

// Returns an empty string on success, otherwise a short reason word. With syncLater the new
// account may be committed without waiting for the disk, and the number put there is the commit
// the caller still has to sync; 0 means nothing is owed. Without syncLater the commit waits as
// usual.
std::string CRoom::createAccount(const std::string& login, const std::string& passwordHash,
                                 const std::string& eMail, long long* syncLater)
{
    if (syncLater != nullptr)
        *syncLater = 0;
    if (!CAccountStore::isValidLogin(login))
        return "invalid-login";
    if (m_accounts.find(login) != nullptr)
        return "login-taken";
    // The disk sync a commit waits for would hold the loop: a caller who syncs it himself gets the
    // account in a commit of its own, what earlier steps left committed and synced before it.
    bool unsynced = false;
    if (syncLater != nullptr)
    {
        // Commits what earlier steps left while syncing is still on, so that the unsynced commit
        // holds this account alone. If a transaction is still open or the switch does not succeed,
        // unsynced stays false and the sync setting is left as it was.
        commitChanges("room", false);
        unsynced = !m_db.inTransaction() && m_db.setSyncEachCommit(false);
    }
    struct CSyncAgain
    {
        CRoomDatabase& db;
        bool unsynced;
        ~CSyncAgain()
        {
            if (unsynced)
                db.setSyncEachCommit(true);
        }
    } syncAgain{m_db, unsynced};
    if (!m_accounts.addHashedAccount(login, passwordHash))
        return "login-taken";
    const CAccount* account = m_accounts.find(login);
    if (account != nullptr && !eMail.empty())
        profile(account->playerId).eMail = eMail;
    // The account and its profile go into one commit; no tournament's records changed.
    if (!commitChanges("registration", false))
        return "not-saved";
    if (unsynced)
        *syncLater = m_db.commits();
    return std::string();
}

// Hands out the first id of a block of a million. From an empty counter the first start gets 0 and
// stores 1000000, the second gets 1000000 and stores 2000000. Committing before the return means a
// room that stops early wastes the rest of its block, but a later start does not give the same ids
// again.
std::uint32_t CRoom::reserveGameIds()
{
    // Each start takes the next block of game ids and notes where the block after it begins.
    constexpr long long kBlock = 1000000;
    const long long start = m_db.counter("game_ids", 0);
    // The whole block must fit in 32 bits: 4293000000 still passes, 4294000000 does not, since its
    // block would end at 4295000000, above 4294967295.
    if (start < 0 || start > static_cast<long long>(std::numeric_limits<std::uint32_t>::max()) - kBlock)
        throw std::runtime_error(m_db.path() + ": the game id counter " + std::to_string(start) +
                                 " leaves no block of " + std::to_string(kBlock) + " ids");
    m_db.setCounter("game_ids", start + kBlock);
    m_db.commit();
    return static_cast<std::uint32_t>(start);
}

// Reads the records into the live and the saved maps, gives back what the last stop cut off, and
// commits the result. The game server must exist by now, because it takes over the tournament
// money and is asked for its tables during the commit.
void CRoom::openRecords()
{
    using DB = CRoomDatabase;
    for (const CSqlRow& r : m_db.rows(DB::tPurses))
    {
        const auto playerId = static_cast<std::uint32_t>(number(r[0]));
        m_purses[playerId][static_cast<std::int32_t>(number(r[1]))] = number(r[2]);
    }
    m_bookedPurses = m_purses;
    m_savedPurses = m_purses;
    // The history stays in the records, read by need.
    const std::size_t historyRows = m_db.historyCount();
    // The highest of the value already set, the last row's id plus one and the stored counter
    // wins, so an id in the history is not given twice. With a last row of 120 and a counter of
    // 125, the next id is 125.
    m_nextTransactionId = std::max(m_nextTransactionId, m_db.lastTransactionId() + 1);
    m_nextTransactionId = std::max<std::uint32_t>(
        m_nextTransactionId, static_cast<std::uint32_t>(m_db.counter("next_transaction", 1)));
    m_savedTransactionId = m_nextTransactionId;
    for (const CSqlRow& r : m_db.rows(DB::tLimits))
    {
        const Poker::CPlayerLimitsInfo l = limitsOf(r);
        m_limits[l.m_playerId] = l;
        m_savedLimits[l.m_playerId] = l;
    }
    // Loaded as saved state although no table holds these chips now; the commit at the end finds
    // them gone from the tables and erases the rows.
    for (const CSqlRow& r : m_db.rows(DB::tSeatChips))
        m_savedSeatChips[static_cast<std::uint32_t>(number(r[0]))][static_cast<std::int32_t>(number(r[1]))] =
            number(r[2]);
    for (DB::ETable t : {DB::tTicketHolders, DB::tTickets, DB::tScheduledEntries, DB::tSngEntries,
                         DB::tRunningEntries, DB::tUsedRuns})
        for (CSqlRow& r : m_db.rows(t))
            put(m_savedRows, t, std::move(r));
    CStoredMoney money;
    moneyOf(m_savedRows, money);
    money.nextRunId = static_cast<std::uint32_t>(m_db.counter("next_run", 0));
    money.nextSpinId = static_cast<std::uint32_t>(m_db.counter("next_spin", 0));
    money.nextTicketId = static_cast<std::uint32_t>(m_db.counter("next_ticket", 0));
    m_savedCounters["next_run"] = money.nextRunId;
    m_savedCounters["next_spin"] = money.nextSpinId;
    m_savedCounters["next_ticket"] = money.nextTicketId;
    const std::size_t cancelled = money.runningEntries.size();

    // The tables did not outlive the room: the chips on their seats at the last hand's end go back.
    for (const auto& [playerId, chips] : m_savedSeatChips)
        for (const auto& [moneyType, amount] : chips)
            if (amount > 0 && keptPlayer(playerId))
                book(playerId, moneyType, amount, mvSeatChipsReturned,
                     "cash table chips returned at the room's restart");
    m_gameServer->restoreTournamentMoney(money);
    // The returned chips and the erased seat rows go into this one commit, so a stop before it
    // repeats the return at the next start and a stop after it does not. A start that cannot write
    // must not go on.
    if (!commitRecords("start"))
        throw std::runtime_error(m_db.path() + ": cannot write the records read back at start");
    std::cout << "localroom: records of " << m_savedPurses.size() << " account(s), " << historyRows
              << " history row(s) read from " << m_db.path();
    if (cancelled > 0)
        std::cout << "; " << cancelled << " tournament run(s) cut off by the last stop cancelled";
    std::cout << std::endl;
}

void CRoom::tournamentRows(Rows& rows, CStoredMoney& counters) const
{
    m_gameServer->keptTournamentMoney(counters,
                                      [this](std::uint32_t playerId) { return keptPlayer(playerId); });
    rowsOf(counters, rows);
}

bool CRoom::tournamentMoneyMoved() const
{
    // Moves that never touch a tournament's entries, tickets or runs; any other type counts.
    static const std::set<std::int32_t> kMoneyAlone = {
        mvDeposit,     mvWithdrawal, mvToTable,     mvFromTable, mvToPlayer,       mvFromPlayer,
        mvTransferFee, mvCasinoWin,  mvCasinoStake, mvRefill,    mvOpeningBalance, mvCasinoStakeReturned};
    // m_ledgers holds rows not yet written, as commitChanges drops those of kept players once they
    // are stored. A type missing from the list counts as a tournament move, so a new type is
    // answered with true until it is listed.
    for (const auto& [playerId, rows] : m_ledgers)
        for (const Poker::CTransHistoryRec& row : rows)
            if (kMoneyAlone.count(row.m_type) == 0)
                return true;
    return false;
}

// Writes the differences between the live and the saved state, but leaves moving the saved state
// forward to commitChanges, after the commit. The answer is also kept in m_stagedBeyondMoney,
// because a write that throws returns no value and the handler must still know it. With
// tournaments false the tournament rows are neither compared nor written, and wait for a commit
// that includes them.
bool CRoom::stageRecords(bool tournaments)
{
    using DB = CRoomDatabase;
    // What changed beyond money is found before anything is written, so that a failed write
    // knows what it cannot undo.
    m_pendingSeatChips.clear();
    for (const auto& [playerId, held] : m_gameServer->chipsAtCashTables())
        if (keptPlayer(playerId))
            m_pendingSeatChips[playerId] = held;
    m_stagedBeyondMoney = m_pendingSeatChips != m_savedSeatChips;
    // The hands finished since the last commit, as each person saw them.
    std::vector<CGameServer::CHandView> hands = m_gameServer->takeHandViews();
    m_stagedBeyondMoney = m_stagedBeyondMoney || !hands.empty();
    for (CGameServer::CHandView& h : hands)
    {
        m_db.upsert(DB::tHandViews, {static_cast<long long>(h.gameId), static_cast<long long>(h.playerId),
                                     static_cast<long long>(h.tableId), std::move(h.report),
                                     std::move(h.replay), std::move(h.germanReport)});
        const CHandRecord& listed = h.listed;
        // A list row describes the hand from one player's side, with that player's net result and
        // cards, so a record without exactly one player gets a view but no list row.
        if (listed.players.size() != 1)
            continue;
        m_db.upsert(DB::tHandRows,
                    {static_cast<long long>(h.gameId), static_cast<long long>(h.playerId),
                     static_cast<long long>(h.tableId), static_cast<long long>(listed.tournamentId),
                     static_cast<long long>(listed.moneyType), listed.tableName, listed.start, listed.end,
                     listed.pot, listed.players.front().net, CGameServer::cardsText(listed.board),
                     CGameServer::cardsText(listed.players.front().cards)});
    }
    CStoredMoney counters;
    if (tournaments)
    {
        Rows rows;
        tournamentRows(rows, counters);
        // Played runs are never forgotten.
        for (const auto& [key, row] : m_savedRows[DB::tUsedRuns])
            rows[DB::tUsedRuns][key] = row;
        // The used runs had to be added from the saved rows first; otherwise this comparison would
        // see them as removed and the erase loop further down would delete them.
        m_stagedBeyondMoney = m_stagedBeyondMoney || rows != m_savedRows;
        m_pendingRows = std::move(rows);
        m_pendingRowsSet = true;
    }

    for (const std::uint32_t playerId : m_touchedPurses)
    {
        // Players who are not kept have their money in memory alone: their purses and ledgers are
        // skipped here, after the commit and in the undo.
        if (!keptPlayer(playerId))
            continue;
        const auto pending = m_ledgers.find(playerId);
        if (pending != m_ledgers.end())
            for (const Poker::CTransHistoryRec& row : pending->second)
                m_db.addHistory(playerId, row);
        const auto& saved = m_savedPurses[playerId];
        for (const auto& [moneyType, balance] : m_purses[playerId])
        {
            const auto was = saved.find(moneyType);
            if (was == saved.end() || was->second != balance)
                m_db.upsert(DB::tPurses,
                            {static_cast<long long>(playerId), static_cast<long long>(moneyType), balance});
        }
    }
    for (const std::uint32_t playerId : m_touchedLimits)
    {
        const auto now = m_limits.find(playerId);
        if (now == m_limits.end() || !keptPlayer(playerId))
            continue;
        const auto saved = m_savedLimits.find(playerId);
        const CSqlRow row = limitsRow(now->second);
        if (saved == m_savedLimits.end() || limitsRow(saved->second) != row)
            m_db.upsert(DB::tLimits, row);
    }
    if (m_nextTransactionId != m_savedTransactionId || !m_touchedPurses.empty())
        m_db.setCounter("next_transaction", m_nextTransactionId);
    for (const std::string& login : m_touchedAccounts)
    {
        const CAccount* account = m_accounts.find(login);
        // Accounts are written without a comparison; a login the store no longer finds is passed
        // over, not erased.
        if (account != nullptr)
            m_db.upsert(DB::tAccounts, CRoomDatabase::accountRow(*account));
    }
    for (const std::uint32_t playerId : m_touchedProfiles)
    {
        const auto now = m_profiles.find(playerId);
        if (now == m_profiles.end() || !keptPlayer(playerId))
            continue;
        const CSqlRow row = profileRow(playerId, now->second);
        const auto saved = m_savedProfiles.find(playerId);
        if (saved == m_savedProfiles.end() || saved->second != row)
            m_db.upsert(DB::tProfiles, row);
    }

    // The seats' chips as of the last hand's end (or buy-in).
    for (const auto& [playerId, held] : m_pendingSeatChips)
    {
        // Chips are matched by player and money type. Saved 500 and now 700 updates the row, an
        // equal amount writes nothing, and a pair no longer at the tables is erased by the second
        // loop.
        const auto was = m_savedSeatChips.find(playerId);
        for (const auto& [moneyType, amount] : held)
        {
            if (was == m_savedSeatChips.end() || was->second.count(moneyType) == 0 ||
                was->second.at(moneyType) != amount)
                m_db.upsert(DB::tSeatChips,
                            {static_cast<long long>(playerId), static_cast<long long>(moneyType), amount});
        }
    }
    for (const auto& [playerId, held] : m_savedSeatChips)
    {
        const auto now = m_pendingSeatChips.find(playerId);
        for (const auto& [moneyType, amount] : held)
        {
            if (now == m_pendingSeatChips.end() || now->second.count(moneyType) == 0)
                m_db.erase(DB::tSeatChips,
                           {static_cast<long long>(playerId), static_cast<long long>(moneyType)});
        }
    }
    if (tournaments)
    {
        for (std::size_t t = 0; t < m_pendingRows.size(); ++t)
        {
            const auto table = static_cast<DB::ETable>(t);
            for (const auto& [key, row] : m_pendingRows[t])
            {
                const auto was = m_savedRows[t].find(key);
                if (was == m_savedRows[t].end() || was->second != row)
                    m_db.upsert(table, row);
            }
            for (const auto& [key, row] : m_savedRows[t])
            {
                if (m_pendingRows[t].count(key) == 0)
                    m_db.erase(table, key);
            }
        }
        const std::pair<const char*, std::uint32_t> ids[] = {{"next_run", counters.nextRunId},
                                                             {"next_spin", counters.nextSpinId},
                                                             {"next_ticket", counters.nextTicketId}};
        for (const auto& [name, value] : ids)
        {
            if (m_savedCounters[name] != value)
                m_db.setCounter(name, value);
            m_pendingCounters[name] = value;
        }
    }
    return m_stagedBeyondMoney;
}

// The full form, with the tournaments' rows compared too; commitChanges with false suits steps
// that left them unchanged.
bool CRoom::commitRecords(const std::string& cause)
{
    return commitChanges(cause, true);
}

// Stages and commits what changed since the last success. True means the database holds it and the
// saved state matches; false means the changes were rolled back in the database and undone in
// memory, so the caller must not confirm the step. A failure in staging and one in the commit
// itself take the same way.
bool CRoom::commitChanges(const std::string& cause, bool tournaments)
{
    // Cleared first, because a throw before stageRecords sets them must not be judged by the last
    // commit's values.
    m_pendingRowsSet = false;
    m_stagedBeyondMoney = false;
    m_db.setFailCommits(m_faults.has(EFault::FailCommits));
    try
    {
        stageRecords(tournaments);
        m_db.commit();
    }
    catch (const std::exception& e)
    {
        // The rollback precedes undoUncommitted, which reads accounts back from the database and
        // must find the committed ones.
        m_db.rollback();
        m_log.event(0, "room", "records-not-saved", cause + ": " + e.what());
        std::cerr << "localroom: records not saved (" << cause << "): " << e.what() << std::endl;
        if (m_stagedBeyondMoney)
        {
            // Table or tournament state cannot be taken back in memory: the room stops with what
            // it confirmed committed; the next start gives the rest back.
            std::cerr << "localroom: stopping: the tables' and tournaments' records could not be saved"
                      << std::endl;
            // _Exit runs no destructors or exit handlers, so the log has to be flushed by hand.
            m_log.flush();
            std::_Exit(3);
        }
        undoUncommitted();
        return false;
    }
    // What the database now holds.
    for (const std::uint32_t playerId : m_touchedPurses)
    {
        if (!keptPlayer(playerId))
            continue;
        // The saved state moves forward after the commit, not while staging. The ledger is then
        // dropped so that its rows are not added to the history a second time; a player who is not
        // kept keeps the ledger in memory, since it was not written.
        m_savedPurses[playerId] = m_purses[playerId];
        // The rows are in the records now.
        m_ledgers.erase(playerId);
    }
    for (const std::uint32_t playerId : m_touchedLimits)
    {
        const auto now = m_limits.find(playerId);
        if (now != m_limits.end() && keptPlayer(playerId))
            m_savedLimits[playerId] = now->second;
    }
    for (const std::uint32_t playerId : m_touchedProfiles)
    {
        const auto now = m_profiles.find(playerId);
        if (now != m_profiles.end() && keptPlayer(playerId))
            m_savedProfiles[playerId] = profileRow(playerId, now->second);
    }
    m_touchedPurses.clear();
    m_touchedLimits.clear();
    m_touchedAccounts.clear();
    m_touchedProfiles.clear();
    m_savedTransactionId = m_nextTransactionId;
    m_savedSeatChips = std::move(m_pendingSeatChips);
    // When tournaments were left out, the saved rows stay as they were, so a tournament change not
    // covered by this commit is still found by the next full one.
    if (m_pendingRowsSet)
    {
        m_savedRows = std::move(m_pendingRows);
        m_pendingRows = Rows();
        for (const auto& [name, value] : m_pendingCounters)
            m_savedCounters[name] = value;
    }
    return true;
}

// Returns the touched entries to the last committed state after a failed commit. It handles what
// can be taken back in memory; commitChanges has already ended the process if it found seat chips,
// hands or tournament rows changed.
void CRoom::undoUncommitted()
{
    for (const std::uint32_t playerId : m_touchedPurses)
    {
        if (!keptPlayer(playerId))
            continue;
        const auto saved = m_savedPurses.find(playerId);
        if (saved == m_savedPurses.end())
        {
            m_purses.erase(playerId);
            m_bookedPurses.erase(playerId);
        }
        else
        {
            m_purses[playerId] = saved->second;
            m_bookedPurses[playerId] = saved->second;
        }
        // The rows were not written and their balances are taken back, so they must not be staged
        // with the next commit.
        m_ledgers.erase(playerId);
    }
    for (const std::uint32_t playerId : m_touchedLimits)
    {
        const auto saved = m_savedLimits.find(playerId);
        if (saved == m_savedLimits.end())
            m_limits.erase(playerId);
        else
            m_limits[playerId] = saved->second;
    }
    // Accounts and profiles as the database holds them.
    for (const std::string& login : m_touchedAccounts)
    {
        CAccount stored;
        // An account the database does not know was created in the undone step and is forgotten,
        // which frees its login again.
        if (m_db.account(login, stored))
            m_accounts.put(stored);
        else
            m_accounts.forget(login);
    }
    for (const std::uint32_t playerId : m_touchedProfiles)
    {
        // A profile without a saved row is dropped for a kept player; for another player it was
        // not part of the commit and stays.
        const auto saved = m_savedProfiles.find(playerId);
        if (saved != m_savedProfiles.end())
            m_profiles[playerId] = profileOf(saved->second);
        else if (keptPlayer(playerId))
            m_profiles.erase(playerId);
    }
    m_touchedPurses.clear();
    m_touchedLimits.clear();
    m_touchedAccounts.clear();
    m_touchedProfiles.clear();
    // The ids given to the rows undone are not given again; the counter is written with the next move.
    m_savedTransactionId = m_nextTransactionId;
}

// Makes a change, commits it without waiting for the disk and hands the sync to a worker; confirm
// runs once the sync has succeeded. If syncing cannot be switched off, confirm runs right after
// the commit. The change must not touch tournament records, as both commits here leave them out.
void CRoom::commitSyncedBeside(CRoomConnection& connection, const Poker::CMessage& request,
                               const std::function<void()>& change, CSlowContinuation confirm)
{
    const std::string typeName = request.type().name().c_str();
    commitChanges("room", false);
    const bool unsynced = !m_db.inTransaction() && m_db.setSyncEachCommit(false);
    bool saved = false;
    try
    {
        change();
        saved = commitChanges(typeName, false);
    }
    catch (...)
    {
        if (unsynced)
            m_db.setSyncEachCommit(true);
        throw;
    }
    if (unsynced)
        m_db.setSyncEachCommit(true);
    if (!saved)
    {
        sendResult(connection, request, 1, kNotSavedText);
        return;
    }
    if (!unsynced)
    {
        confirm(connection, request);
        return;
    }
    // The id, the commit number and a copy of the request are taken now, because the closures may
    // run after this call has returned. The connection is looked up again by id, since it may have
    // closed meanwhile.
    const int id = connection.id();
    // Later commits must not be credited to this sync: if this one is 41 and 42 is made while the
    // worker is busy, noteSynced still gets 41.
    const long long commit = m_db.commits();
    const std::shared_ptr<const Poker::CMessage> copy(request.clone());
    struct CSync
    {
        bool done = false;
        std::string error;
    };
    auto sync = std::make_shared<CSync>();
    m_offloaded.insert(id);
    m_workers.submit([this, sync] { sync->done = m_db.syncCommitted(sync->error); },
                     [this, id, copy, commit, sync, confirm = std::move(confirm)]
                     {
                         m_offloaded.erase(id);
                         if (sync->done)
                             m_db.noteSynced(commit);
                         else
                             m_log.event(id, "room", "records-not-synced", sync->error);
                         CRoomConnection* c = this->connection(id);
                         if (c == nullptr || c->state() != CRoomConnection::csOpen)
                             return;
                         runRequest(*c, *copy,
                                    [&]
                                    {
                                        if (sync->done)
                                            confirm(*c, *copy);
                                        else
                                            sendResult(*c, *copy, 1, kNotSavedText);
                                    });
                     });
}

} // namespace localroom
