#pragma once

#include "caccountstore.h"
#include "csqlite.h"

#include "records/money/ctranshistoryrec.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct stat;

namespace localroom
{

// The room's records in one SQLite file of its folder ("room.db", owner-only, WAL journal,
// synchronous=FULL): every change of money or of a record is a transaction that commits before
// the room confirms it. The schema carries its version (PRAGMA user_version) and is migrated
// forward at open; a file the room cannot read, of a newer schema or failing PRAGMA quick_check
// is refused untouched.
class CRoomDatabase
{
public:
    static constexpr int kSchemaVersion = 7;

    // The tables kept as keyed rows: the key columns first, then the values.
    enum ETable
    {
        tPurses,           // player, money type | balance (the chips on cash seats not counted)
        tSeatChips,        // player, money type | chips on cash seats at the last hand's end
        tTicketHolders,    // player | (the room's tickets were given to the player)
        tTickets,          // ticket | player, tournament, status, amount, money type, convertible,
                           //   expiration, name
        tScheduledEntries, // tournament, player | paid, ticket (0: money)
        tSngEntries,       // listed sit-and-go, player | money type, paid, ticket (not started)
        tRunningEntries,   // run, player | listed id, name, money type, paid, ticket (started)
        tUsedRuns,         // run | (a tournament run id that was played and never repeats)
        tLimits,           // player | every field of the responsible-gaming limits
        tHandViews,        // game, player | table, the hand's report (English) and replay as the
                           // player saw it, the report in German
        tWebRecords,       // player, kind, record | value (a JSON text): the player's own things the
                           //   web API serves (purchases, devices, features, ...)
        tAccounts,         // login | player id, flags, password hash, two-factor hash and type,
                           //   activation hash (the hashes as the account store keeps them)
        tProfiles,         // player | every profile field the account forms change
        tHandRows,         // game, player | table, tournament, money type, table name, start, end,
                           //   pot, the player's net, board and own cards ("1,50"): his list row
        tTableCount
    };

    explicit CRoomDatabase(const std::string& path);
    ~CRoomDatabase();

    // Files of the folder that show the room was started there before (its certificates, files
    // imported, ...): a missing or empty database beside one of them is refused, never taken for
    // a new room.
    void setEarlierRecords(std::vector<std::string> files) { m_earlierRecords = std::move(files); }
    // Opens the file (creating it when missing), checks it (quick_check, every history chain
    // against its purse, the commits it holds against the mark beside it) and brings its schema
    // to the current version. Throws ESqlite naming the file and what failed; a refused file is
    // left as it is.
    void open();
    // Writes the WAL's pages into the database file and empties the WAL (a clean stop).
    void checkpoint();
    // The mark of the last commit kept beside the database: "room.db-mark".
    std::string markPath() const { return m_path + "-mark"; }
    // Closes a database open() made and removes its files (a start refused before its first use).
    void discardCreated();
    // Whether open() made the file.
    bool created() const { return m_created; }
    const std::string& path() const { return m_path; }

    std::vector<CSqlRow> rows(ETable table);
    // The rows of a player's history a request asks for, oldest first.
    struct CHistoryQuery
    {
        std::vector<std::int32_t> moneyTypes; // empty: all
        std::vector<std::int32_t> types;      // empty: all
        std::string from;                     // stamps at or after it ("YYYY-MM-DD HH:MM:SS"); empty: all
        std::string to;                       // stamps at or before it; empty: all
        std::size_t latest = 0;               // only the latest ones (0: all)
        // Whether the row is one the query asks for (latest aside).
        bool wants(const Poker::CTransHistoryRec& row) const;
    };
    std::vector<Poker::CTransHistoryRec> history(std::uint32_t playerId, const CHistoryQuery& query);
    // The player's rows (all when the query asks for all of them).
    std::size_t historySize(std::uint32_t playerId);
    // The highest transaction id of the history (0 when it is empty).
    std::uint32_t lastTransactionId();
    // The real-money deposits of the player since the stamp, from the running sum kept with each
    // deposit row (two look-ups, whatever the number of rows).
    long long depositsSince(std::uint32_t playerId, const std::string& since);
    // Whether a history row counts in the running sum of deposits.
    static bool isDeposit(const Poker::CTransHistoryRec& row)
    {
        return row.m_type == 'D' && row.m_moneyType == 'R' && row.m_amount > 0;
    }
    long long counter(const std::string& name, long long fallback);
    std::size_t historyCount();
    // The hand as the player saw it (the hand-by-number look-up), the report in the locale's language
    // ("de" German, else English); false when he did not play it.
    bool handView(std::uint32_t gameId, std::uint32_t playerId, const std::string& locale,
                  std::string& report, std::string& replay);
    // The player's latest rows of tHandRows (of the table; every table for 0), newest first.
    std::vector<CSqlRow> handRows(std::uint32_t playerId, std::uint32_t tableId, std::size_t latest);
    // The account of the login; false when the records hold none.
    bool account(const std::string& login, CAccount& account);
    // Puts the accounts of the records into the store. Records without accounts take the
    // accounts file of earlier rooms once (committed, then the file is renamed *.imported).
    // Throws std::runtime_error naming the line of a file that cannot be read.
    void loadAccounts(CAccountStore& store, const std::string& oldFile);
    // The first player id no account of the records has.
    std::uint32_t nextPlayerId();
    // The player's web records of the kind (record id and value), by record id.
    std::vector<std::pair<long long, std::string>> webRecords(std::uint32_t playerId,
                                                              const std::string& kind);

    // Writes go into the open transaction (begun by the first write).
    void upsert(ETable table, const CSqlRow& row);
    void erase(ETable table, const CSqlRow& key);
    void addHistory(std::uint32_t playerId, const Poker::CTransHistoryRec& record);
    void setCounter(const std::string& name, long long value);
    bool inTransaction() const { return m_inTransaction; }
    // Rows written (inserted, replaced or deleted) through the database so far.
    long long rowsChanged() const;
    // Commits what was written since the last commit; on failure rolls it back and throws ESqlite.
    void commit();
    // While false, a commit is not synced as it is made: its caller syncs it beside the room's loop
    // (syncCommitted) before he confirms it, and notes that (noteSynced). Changed only between
    // transactions: false when one is open and the commits would not change.
    bool setSyncEachCommit(bool sync);
    // The commits the database holds.
    long long commits() const { return m_commits; }
    // From any thread: the commits made so far outlast a power cut (the WAL synced); false with the
    // reason when the disk refuses.
    bool syncCommitted(std::string& error) const;
    // Once syncCommitted returned after the commit was made: the mark may note it.
    void noteSynced(long long commit);
    void rollback();
    // Tests: while set, every commit fails (as on a full disk) and is rolled back.
    void setFailCommits(bool fail) { m_failCommits = fail; }

    static std::size_t keyColumns(ETable table);
    static CSqlRow accountRow(const CAccount& account);
    // Throws ESqlite for a row that is no account.
    CAccount accountOf(const CSqlRow& row) const;
    // What shows that a room kept its records in the folder (see setEarlierRecords).
    static std::vector<std::string> earlierRecords(const std::string& dir);

private:
    void begin();
    void migrate(int from);
    void refuseMissing(bool exists, const struct stat& info) const;
    void checkLedger();
    void checkCommits();
    // The mark is written with each commit without a sync of its own: the commit's WAL sync is
    // the one a confirmed move waits for, and a kill keeps what was written. It is synced at the
    // start and at the clean stop's checkpoint; a power cut between can leave it behind the
    // database (accepted at the next start), never ahead of it: it notes only synced commits.
    void writeMark(bool sync = false);
    static std::string schemaOf(ETable table);
    CSqlStatement& statement(const std::string& sql);

    std::string m_path;
    std::unique_ptr<CSqlDatabase> m_db;
    std::map<std::string, std::unique_ptr<CSqlStatement>> m_statements;
    std::vector<std::string> m_earlierRecords;
    long long m_commits = 0;       // commits the database holds (its "commits" counter)
    long long m_syncedCommits = 0; // of them, those known synced (what the mark notes)
    bool m_syncEachCommit = true;  // PRAGMA synchronous=FULL, else NORMAL
    int m_markFd = -1;
    bool m_created = false;
    bool m_inTransaction = false;
    bool m_failCommits = false;
};

} // namespace localroom
