/*
 * Keeps the room's money, tickets, tournament entries, accounts and hand records in one SQLite
 * file, and refuses to start on a file whose records are damaged or missing. open() checks the
 * file and brings it to the current schema; calls that read or write rows need it to have
 * succeeded. The first write opens a transaction and later ones join it, so that everything up to
 * commit() lands together or is dropped by rollback(). Each commit raises a counter in the
 * database, and a mark file beside it notes the last synced one; the next start compares the two.
 */
#include "croomdatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace localroom
{

namespace
{

// One keyed table: the key columns form its primary key, and a row's cells are the keys followed
// by the values, in this order. rows() and upsert() both build their column lists from it, so
// moving a column here moves the cell that callers fill and read.
struct CTableShape
{
    const char* name;
    std::vector<const char*> keys;
    // May be empty, as for used_runs: then the presence of the key is all that the table records.
    std::vector<const char*> values;
};

// The keyed tables in the order of CRoomDatabase::ETable. Every column holds an integer or a text.
const std::vector<CTableShape>& shapes()
{
    // ETable values index this list, and migrate() walks a range of them, so a new table needs the
    // same place here and in the enum. Changing an existing shape does not alter a table already
    // on disk; that takes a migration step.
    static const std::vector<CTableShape> all{
        {"purses", {"player_id", "money_type"}, {"balance"}},
        {"seat_chips", {"player_id", "money_type"}, {"chips"}},
        {"ticket_holders", {"player_id"}, {}},
        {"tickets",
         {"ticket_id"},
         {"player_id", "tournament_id", "status", "amount", "money_type", "convertible", "expiration",
          "name"}},
        {"scheduled_entries", {"tournament_id", "player_id"}, {"paid", "ticket_id"}},
        {"sng_entries", {"listed_id", "player_id"}, {"money_type", "paid", "ticket_id"}},
        {"running_entries",
         {"run_id", "player_id"},
         {"listed_id", "name", "money_type", "paid", "ticket_id"}},
        {"used_runs", {"run_id"}, {}},
        {"limits",
         {"player_id"},
         {"weekly_deposit_active", "weekly_deposit_amount", "weekly_deposit_start", "self_exclude_active",
          "self_exclude_start", "self_exclude_end", "fixed_limit_active", "fixed_limit_amount",
          "fixed_limit_start", "no_limit_active", "no_limit_amount", "no_limit_start", "tournament_active",
          "tournament_amount", "tournament_start", "sng_active", "sng_amount", "sng_start", "money_type"}},
        {"hand_views", {"game_id", "player_id"}, {"table_id", "report", "replay", "report_de"}},
        {"web_records", {"player_id", "kind", "record_id"}, {"value"}},
        {"accounts",
         {"login"},
         {"player_id", "flags", "password_hash", "two_factor_hash", "two_factor_type", "activation_hash"}},
        {"profiles",
         {"player_id"},
         {"first_name", "family_name", "middle_name", "country", "state", "zip_code", "city", "phone_number",
          "e_mail", "address", "dob", "display_name", "notification_lang", "group_activity", "gender",
          "avatar", "send_info", "send_system"}},
        {"hand_rows",
         {"game_id", "player_id"},
         {"table_id", "tournament_id", "money_type", "table_name", "game_start", "game_end", "pot", "net",
          "board", "cards"}},
    };
    return all;
}

// Columns that hold texts; every other column holds an integer.
bool textColumn(const std::string& column)
{
    // Looked up by column name alone, whatever the table, so one name has one type in all the
    // shapes. "value" is a text here for web_records; the counters table, whose value is an
    // integer, has its schema written by hand and does not pass through this.
    static const std::set<std::string> texts{"expiration",
                                             "name",
                                             "self_exclude_end",
                                             "report",
                                             "report_de",
                                             "replay",
                                             "kind",
                                             "value",
                                             "login",
                                             "flags",
                                             "password_hash",
                                             "two_factor_hash",
                                             "activation_hash",
                                             "first_name",
                                             "family_name",
                                             "middle_name",
                                             "country",
                                             "state",
                                             "zip_code",
                                             "city",
                                             "phone_number",
                                             "e_mail",
                                             "address",
                                             "dob",
                                             "display_name",
                                             "notification_lang",
                                             "group_activity",
                                             "table_name",
                                             "game_end",
                                             "board",
                                             "cards"};
    // Names ending in "_start", such as "game_start", are texts without being listed. The length
    // test comes first because size() - 6 would wrap around for a shorter name.
    const bool start = column.size() > 6 && column.compare(column.size() - 6, 6, "_start") == 0;
    return start || texts.count(column) != 0;
}

// For purses this gives "CREATE TABLE purses(player_id INTEGER NOT NULL, money_type INTEGER NOT
// NULL, balance INTEGER NOT NULL, PRIMARY KEY(player_id, money_type)) WITHOUT ROWID;". The closing
// semicolon and newline let migrate() join several schemas into one script.
std::string shapeSchema(const CTableShape& shape)
{
    std::string sql = std::string("CREATE TABLE ") + shape.name + "(";
    std::string key;
    bool first = true;
    for (const auto* list : {&shape.keys, &shape.values})
    {
        for (const char* column : *list)
        {
            sql += std::string(first ? "" : ", ") + column + (textColumn(column) ? " TEXT" : " INTEGER") +
                   " NOT NULL";
            first = false;
        }
    }
    for (const char* column : shape.keys)
        key += std::string(key.empty() ? "" : ", ") + column;
    return sql + ", PRIMARY KEY(" + key + ")) WITHOUT ROWID;\n";
}

// history is keyed by the transaction id alone, over all players; the index on player and
// transaction lets one player's rows be read in order without walking everybody's.
const char* const kHistorySchema =
    "CREATE TABLE history(transaction_id INTEGER PRIMARY KEY, player_id INTEGER NOT NULL,"
    " stamp TEXT NOT NULL, type INTEGER NOT NULL, sub_type INTEGER NOT NULL, amount INTEGER NOT NULL,"
    " notes TEXT NOT NULL, money_type INTEGER NOT NULL, balance_before INTEGER NOT NULL,"
    " balance_after INTEGER NOT NULL);\n"
    "CREATE INDEX history_of_player ON history(player_id, transaction_id);\n"
    "CREATE TABLE counters(name TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;\n";

// Two ways into the same rows, both needed by depositsSince(): the primary key finds a player's
// newest total, the index on the stamp finds the last total before a given time.
const char* const kDepositSumsSchema =
    "CREATE TABLE deposit_sums(player_id INTEGER NOT NULL, transaction_id INTEGER NOT NULL,"
    " stamp TEXT NOT NULL, total INTEGER NOT NULL, PRIMARY KEY(player_id, transaction_id)) WITHOUT ROWID;\n"
    "CREATE INDEX deposit_sums_by_stamp ON deposit_sums(player_id, stamp, transaction_id);\n";

// An amount in minor units as the ledger's figures read: "-11930.48".
std::string figure(long long amount)
{
    // The sign is put in front separately, as -5 has no whole units to carry it: whole is 5, cents
    // is 5, and the text is "-0.05". Negating as unsigned also holds for the lowest long long,
    // whose positive value a long long cannot take.
    const unsigned long long whole =
        amount < 0 ? 0ULL - static_cast<unsigned long long>(amount) : static_cast<unsigned long long>(amount);
    const unsigned long long cents = whole % 100;
    return std::string(amount < 0 ? "-" : "") + std::to_string(whole / 100) + (cents < 10 ? ".0" : ".") +
           std::to_string(cents);
}

// Returns false when the file cannot be opened, so that the caller has nothing to compare with. A
// file that opens but holds no usable number throws instead, as taking it for 0 would switch the
// comparison off.
bool readMark(const std::string& path, long long& commits)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Zeroed and read one byte short of its size, so the text is terminated for strtoll whatever
    // the file holds.
    char text[64] = {};
    const ssize_t n = ::read(fd, text, sizeof(text) - 1);
    ::close(fd);
    char* end = nullptr;
    // Base 10 is given outright because the mark is padded with zeros, which base 0 would read as
    // octal. An empty file yields -1 and is refused below together with negative numbers and texts
    // without a leading number.
    commits = n > 0 ? std::strtoll(text, &end, 10) : -1;
    if (n <= 0 || end == text || commits < 0)
        throw ESqlite(path + ": the mark of the last commit cannot be read");
    return true;
}

} // namespace

// Only notes the path; the disk is first touched by open().
CRoomDatabase::CRoomDatabase(const std::string& path) : m_path(path) {}

// Work not committed by now is dropped, not saved. What is committed is then moved from the WAL
// into the database file, so that a clean stop leaves the file complete by itself.
CRoomDatabase::~CRoomDatabase()
{
    m_statements.clear();
    if (m_db && m_inTransaction)
    {
        // An exception must not leave a destructor. rollback() clears m_inTransaction before it
        // does anything that can throw, so the checkpoint below is still tried after a failure
        // here.
        try
        {
            rollback();
        }
        catch (const std::exception&)
        {
        }
    }
    if (m_db && !m_inTransaction)
    {
        try
        {
            checkpoint();
        }
        catch (const std::exception& e)
        {
            std::fprintf(stderr, "localroom: %s\n", e.what());
        }
    }
    if (m_markFd >= 0)
        ::close(m_markFd);
}

// Moves the WAL into the database file and empties it. The kept statements go first, since one
// left in the middle of a result would hold the WAL in use; references obtained from statement()
// are therefore dead after this call.
void CRoomDatabase::checkpoint()
{
    m_statements.clear();
    m_db->exec("PRAGMA wal_checkpoint(TRUNCATE)");
    // Reached only when the checkpoint did not throw: the commits so far are then taken as synced
    // and the mark is raised to them.
    m_syncedCommits = m_commits;
    writeMark(true);
}

std::string CRoomDatabase::schemaOf(ETable table)
{
    return shapeSchema(shapes()[table]);
}

// Returns false, with report and replay untouched, when the player has no view of that game.
bool CRoomDatabase::handView(std::uint32_t gameId, std::uint32_t playerId, const std::string& locale,
                             std::string& report, std::string& replay)
{
    CSqlStatement& select =
        statement("SELECT report, replay, report_de FROM hand_views WHERE game_id = ? AND player_id = ?");
    select.bindAll({static_cast<long long>(gameId), static_cast<long long>(playerId)});
    if (!select.step())
        return false;
    // A row kept before the reports were kept in both languages has the one it was made in.
    const std::string german = select.text(2);
    // With "de", an empty German text falls back to the first column; any other locale reads that
    // column directly.
    report = locale == "de" && !german.empty() ? german : select.text(0);
    replay = select.text(1);
    // The query stops at its one row without running to the end, so it is reset by hand: an
    // unfinished SELECT keeps its read open and would hold back a later checkpoint.
    select.reset();
    return true;
}

// Newest game first, at most latest rows. A table id of 0 means any table. Unlike in history(), a
// latest of 0 gives no rows here.
std::vector<CSqlRow> CRoomDatabase::handRows(std::uint32_t playerId, std::uint32_t tableId,
                                             std::size_t latest)
{
    CSqlStatement& select =
        statement("SELECT game_id, player_id, table_id, tournament_id, money_type, table_name,"
                  " game_start, game_end, pot, net, board, cards FROM hand_rows"
                  " WHERE player_id = ? AND (? = 0 OR table_id = ?)"
                  " ORDER BY game_id DESC LIMIT ?");
    // The table id is bound twice, once for the test against 0 and once for the comparison.
    select.bindAll({static_cast<long long>(playerId), static_cast<long long>(tableId),
                    static_cast<long long>(tableId), static_cast<long long>(latest)});
    std::vector<CSqlRow> out;
    while (select.step())
        out.push_back(select.row());
    return out;
}

// The filter and the order follow the table's primary key (player, kind, record), so the rows are
// read straight off the key without sorting.
std::vector<std::pair<long long, std::string>> CRoomDatabase::webRecords(std::uint32_t playerId,
                                                                         const std::string& kind)
{
    CSqlStatement& select = statement(
        "SELECT record_id, value FROM web_records WHERE player_id = ? AND kind = ? ORDER BY record_id");
    select.bindAll({static_cast<long long>(playerId), kind});
    std::vector<std::pair<long long, std::string>> out;
    while (select.step())
        out.emplace_back(select.integer(0), select.text(1));
    return out;
}

// Returns false and leaves the output alone when the login is unknown; a row that is there but
// makes no valid account throws.
bool CRoomDatabase::account(const std::string& login, CAccount& account)
{
    CSqlStatement& select = statement("SELECT login, player_id, flags, password_hash, two_factor_hash,"
                                      " two_factor_type, activation_hash FROM accounts WHERE login = ?");
    select.bind(1, login);
    if (!select.step())
        return false;
    // The row is copied out and the statement reset before the cells are judged, so that an
    // exception from accountOf() leaves no read open.
    const CSqlRow row = select.row();
    select.reset();
    account = accountOf(row);
    return true;
}

// Fills the store from the database, and from the older accounts file only when the database has
// no account. An old file found beside existing accounts is not read, just renamed out of the way.
void CRoomDatabase::loadAccounts(CAccountStore& store, const std::string& oldFile)
{
    for (const CSqlRow& r : rows(tAccounts))
        store.put(accountOf(r));
    struct stat info
    {
    };
    if (::stat(oldFile.c_str(), &info) != 0)
        return;
    if (store.empty())
    {
        // The first upsert opens the transaction and the others join it, so the import is kept
        // whole or not at all.
        CAccountStore old(oldFile);
        old.load();
        for (const auto& [login, account] : old.accounts())
        {
            upsert(tAccounts, accountRow(account));
            store.put(account);
        }
        // Must come before the rename. Stopped before the commit, the old file is still in place
        // and the next start imports it again; stopped after it, the next start finds the accounts
        // in the database and has only the rename left.
        commit();
        std::printf("localroom: %zu account(s) imported from %s into %s\n", old.size(), oldFile.c_str(),
                    m_path.c_str());
    }
    // Imported now or by a start stopped before it renamed the file.
    if (std::rename(oldFile.c_str(), (oldFile + ".imported").c_str()) != 0)
        throw ESqlite("cannot rename " + oldFile + " to " + oldFile + ".imported");
}

// One above the highest id in use, but at least 1001: an empty table gives 1001, a highest id of
// 1500 gives 1501. Nothing is reserved, so a second call before the new account is written returns
// the same id.
std::uint32_t CRoomDatabase::nextPlayerId()
{
    CSqlStatement& select = statement("SELECT max(player_id) FROM accounts");
    long long most = 0;
    if (select.step())
    {
        most = select.integer(0);
        select.reset();
    }
    return static_cast<std::uint32_t>(std::max(most + 1, 1001LL));
}

// The cells follow the accounts shape, login first; accountOf() reads them by the same positions,
// so the two change together.
CSqlRow CRoomDatabase::accountRow(const CAccount& a)
{
    return {a.login,
            static_cast<long long>(a.playerId),
            CAccountStore::flagsText(a),
            a.passwordHash,
            a.twoFactorHash,
            static_cast<long long>(a.twoFactorType),
            a.activationHash};
}

CAccount CRoomDatabase::accountOf(const CSqlRow& row) const
{
    // A cell of the wrong type reads as an empty text, or as 0 in number(), instead of throwing;
    // the check at the end then refuses the account when its player id or password hash came out
    // that way.
    const auto text = [&](std::size_t i)
    {
        const std::string* t = std::get_if<std::string>(&row.at(i));
        return t != nullptr ? *t : std::string();
    };
    const auto number = [&](std::size_t i)
    {
        const long long* n = std::get_if<long long>(&row.at(i));
        return n != nullptr ? *n : 0LL;
    };
    CAccount a;
    a.login = text(0);
    a.playerId = static_cast<std::uint32_t>(number(1));
    a.passwordHash = text(3);
    a.twoFactorHash = text(4);
    a.twoFactorType = static_cast<std::int32_t>(number(5));
    a.activationHash = text(6);
    // readFlags() does two jobs here: it fills the account's flags and reports whether the text
    // was valid. The login is cut to 64 characters to keep a damaged one from flooding the
    // message.
    if (!CAccountStore::isValidLogin(a.login) || a.playerId == 0 || !CAccountStore::readFlags(text(2), a) ||
        a.passwordHash.empty())
        throw ESqlite(m_path + ": the account '" + a.login.substr(0, 64) + "' cannot be read");
    return a;
}

// Names the files whose presence shows that a folder has been used before; refuseMissing() holds
// such a list against a missing or empty database.
std::vector<std::string> CRoomDatabase::earlierRecords(const std::string& dir)
{
    // A money file of the rooms before the database is the one older folder whose certificates
    // come without one.
    std::vector<std::string> out;
    for (const char* file : {"room.db-wal", "room.db-mark", "money.txt.imported", "gameids.txt.imported",
                             "accounts.txt.imported"})
        out.push_back(dir + "/" + file);
    struct stat info
    {
    };
    // Without a money.txt the three certificate files count as signs too, eight names in all; with
    // one, only the five above do.
    if (::stat((dir + "/money.txt").c_str(), &info) != 0)
        for (const char* file : {"ca.pem", "ca-key.pem", "server.pem"})
            out.push_back(dir + "/" + file);
    return out;
}

// Undoes a first start: removes the database that this open() created. A database that already
// existed is never touched, as m_created is false for it.
void CRoomDatabase::discardCreated()
{
    if (!m_created || !m_db)
        return;
    // The order matters: the rollback needs the open handle, the statements must be gone before
    // the handle closes, and the files are removed only after that.
    rollback();
    m_statements.clear();
    m_db.reset();
    if (m_markFd >= 0)
        ::close(m_markFd);
    // Keeps the destructor from closing the descriptor again and makes writeMark() do nothing.
    m_markFd = -1;
    // The mark goes with the database: left behind, it would note commits that a new, empty
    // database lacks, and checkCommits() would refuse the next start.
    for (const char* suffix : {"", "-wal", "-shm", "-mark"})
        ::unlink((m_path + suffix).c_str());
}

std::size_t CRoomDatabase::keyColumns(ETable table)
{
    return shapes()[table].keys.size();
}

// Decides whether an absent or empty file may be taken for a first start. A file with content
// passes on to open()'s own checks; otherwise any one of the earlier records on disk is enough to
// refuse, so that a lost database is not silently replaced by an empty one.
void CRoomDatabase::refuseMissing(bool exists, const struct stat& info) const
{
    if (exists && S_ISDIR(info.st_mode))
        throw ESqlite(m_path + ": a folder is where the database file should be");
    if (exists && ::access(m_path.c_str(), R_OK | W_OK) != 0)
        throw ESqlite(m_path + ": the room may not read and write the database file (" +
                      std::strerror(errno) + ")");
    if (exists && info.st_size > 0)
        return;
    for (const std::string& file : m_earlierRecords)
    {
        struct stat other
        {
        };
        if (::stat(file.c_str(), &other) == 0)
            throw ESqlite(m_path +
                          (exists ? ": the database file is empty" : ": the database file is missing") +
                          ", though " + file +
                          " shows the room kept its records here before; put back room.db (with its "
                          "room.db-wal), or move the folder's records away to start a new room");
    }
}

// The checks run before the journal mode, the permissions or the schema are changed, so a file
// that fails them is not converted first. The mark file is opened last, once the database has been
// accepted.
void CRoomDatabase::open()
{
    struct stat info
    {
    };
    bool exists = ::stat(m_path.c_str(), &info) == 0;
    // Only "no such file" may lead to creating one. Another error, such as a folder that may not
    // be searched, says nothing about whether a database is there.
    if (!exists && errno != ENOENT)
        throw ESqlite(m_path + ": cannot read the database file (" + std::strerror(errno) + ")");
    refuseMissing(exists, info);
    if (exists && info.st_size == 0)
    {
        // An empty file with no other records beside it is what a first start killed before its
        // first write leaves; anything else of the wrong size is SQLite's to judge.
        exists = false;
    }
    m_db = std::make_unique<CSqlDatabase>(m_path, !exists);
    // Remembered for discardCreated(), which may delete only what this start made.
    m_created = !exists;
    try
    {
        // Reading the header tells a file that is no database at all.
        const int version = std::stoi(m_db->scalar("PRAGMA user_version"));
        if (exists)
        {
            std::string check;
            // On bad damage the check itself can throw instead of returning its findings; its
            // message is then reported in the same way as a result other than "ok".
            try
            {
                check = m_db->scalar("PRAGMA quick_check");
            }
            catch (const ESqlite& e)
            {
                check = e.what();
            }
            if (check != "ok")
                throw ESqlite(m_path + ": the database is damaged (quick_check: " + check.substr(0, 200) +
                              ")");
            // migrate() only has steps upwards, so a newer file is refused.
            if (version > kSchemaVersion)
                throw ESqlite(m_path + ": the database has schema version " + std::to_string(version) +
                              ", newer than this room's " + std::to_string(kSchemaVersion));
            // The commits held are read before the version is judged: a database that lost its
            // first commits reads as one without a schema.
            if (m_db->scalar("SELECT count(*) FROM sqlite_master WHERE name = 'counters'") != "0")
                m_commits = counter("commits", 0);
        }
        // Runs for a new file as well: m_commits is 0 there, and a mark with a higher number
        // beside it means that a database has gone missing.
        checkCommits();
        if (exists && version < 1)
            throw ESqlite(m_path + ": not a room database (schema version " + std::to_string(version) + ")");
        // Waits for the version check, because history and purses exist from version 1 on.
        if (exists)
            checkLedger();
        if (m_db->scalar("PRAGMA journal_mode=WAL") != "wal")
            throw ESqlite(m_path + ": cannot use the WAL journal");
        // The WAL is written into the file every 1,000 pages and at a clean stop.
        m_db->exec("PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON; PRAGMA wal_autocheckpoint=1000;");
        ::chmod(m_path.c_str(), 0600);
        migrate(exists ? version : 0);
        // Opened without truncating, so the earlier mark stays readable until writeMark()
        // overwrites it.
        m_markFd = ::open(markPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_markFd < 0)
            throw ESqlite(markPath() + ": cannot write the mark of the last commit (" + std::strerror(errno) +
                          ")");
        // The mark starts level with the database, which also catches up a mark left behind by a
        // kill after a commit.
        m_syncedCommits = m_commits;
        writeMark(true);
    }
    catch (const std::invalid_argument&)
    {
        throw ESqlite(m_path + ": cannot read the schema version");
    }
    catch (const ESqlite& e)
    {
        // Statements belong to the handle and have to go before it is closed.
        m_statements.clear();
        // A refused file is left as it is: closing writes nothing of its WAL into it.
        sqlite3_db_config(m_db->handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        m_db.reset();
        const std::string what = e.what();
        // SQLite's "file is not a database" and the like come without the file's name.
        throw ESqlite(what.rfind(m_path, 0) == 0 ? what : m_path + ": " + what);
    }
}

// Only a mark ahead of the database is refused. With 118 commits in the database, a mark of 120
// means two are lost; a mark of 118 or less passes, since the mark is written after the commit it
// notes.
void CRoomDatabase::checkCommits()
{
    long long marked = 0;
    if (!readMark(markPath(), marked) || marked <= m_commits)
        return;
    throw ESqlite(m_path + ": the database holds " + std::to_string(m_commits) + " commit(s), but " +
                  markPath() + " notes " + std::to_string(marked) +
                  " committed: committed moves are missing (its WAL removed or damaged, or an older copy); "
                  "put back the file with its room.db-wal, or remove " +
                  markPath() + " to go back to the older records on purpose");
}

void CRoomDatabase::checkLedger()
{
    // Each row's own arithmetic, each row beginning where the one before it of its player and
    // money type ended (the first at 0), and every chain ending at its purse.
    struct CEnd
    {
        long long after = 0;
        long long row = 0;
    };
    // The end of each chain so far, by player and money type. The chains are interleaved in
    // history, so each row is held against its own chain's last row, not the row read just before
    // it.
    std::map<std::pair<long long, long long>, CEnd> ends;
    const auto name = [](long long player, long long moneyType)
    { return "player " + std::to_string(player) + " (money type " + std::to_string(moneyType) + ")"; };
    // The order is part of the check: read in another order, sound rows would not begin where the
    // row before them ended.
    CSqlStatement& rows =
        statement("SELECT transaction_id, player_id, money_type, amount, balance_before, balance_after"
                  " FROM history ORDER BY transaction_id");
    while (rows.step())
    {
        const long long row = rows.integer(0);
        const long long player = rows.integer(1);
        const long long moneyType = rows.integer(2);
        const long long amount = rows.integer(3);
        const long long before = rows.integer(4);
        const long long after = rows.integer(5);
        const std::string where = m_path + ": the ledger does not hold: " + name(player, moneyType) +
                                  ", history row " + std::to_string(row) + ": ";
        // Tested before adding, since overflow of a signed sum is undefined. For an amount of 500
        // the balance before may be at most LLONG_MAX - 500; the || below skips the addition when
        // this is set.
        const bool overflow =
            (amount > 0 && before > LLONG_MAX - amount) || (amount < 0 && before < LLONG_MIN - amount);
        if (overflow || before + amount != after)
        {
            rows.reset();
            throw ESqlite(where + "balance before " + figure(before) + " plus amount " + figure(amount) +
                          " is not its balance after " + figure(after));
        }
        const auto seen = ends.find({player, moneyType});
        // A chain starts at 0. After a row from 1000 by -250 to 750, the next row of that player
        // and money type has to begin at 750.
        const long long expected = seen == ends.end() ? 0 : seen->second.after;
        if (before != expected)
        {
            rows.reset();
            throw ESqlite(where + "it begins at " + figure(before) + ", but " +
                          (seen == ends.end() ? std::string("no row came before it")
                                              : "history row " + std::to_string(seen->second.row) +
                                                    " ended at " + figure(expected)));
        }
        ends[{player, moneyType}] = CEnd{after, row};
    }
    CSqlStatement& purses = statement("SELECT player_id, money_type, balance FROM purses");
    // Collected into a map first, because the last loop looks purses up by key.
    std::map<std::pair<long long, long long>, long long> balances;
    while (purses.step())
        balances[{purses.integer(0), purses.integer(1)}] = purses.integer(2);
    for (const auto& [key, balance] : balances)
    {
        const auto seen = ends.find(key);
        // A purse without history is accepted only when it holds 0.
        const long long expected = seen == ends.end() ? 0 : seen->second.after;
        if (balance != expected)
            throw ESqlite(m_path + ": the ledger does not hold: " + name(key.first, key.second) +
                          ": the purse holds " + figure(balance) + ", but " +
                          (seen == ends.end() ? std::string("no history row leads to it")
                                              : "its last history row " + std::to_string(seen->second.row) +
                                                    " ends at " + figure(expected)));
    }
    for (const auto& [key, end] : ends)
    {
        // The opposite direction: a chain that ended above or below 0 needs a purse, while one
        // that came back to 0 may do without.
        if (end.after != 0 && balances.count(key) == 0)
            throw ESqlite(m_path + ": the ledger does not hold: " + name(key.first, key.second) +
                          ": history row " + std::to_string(end.row) + " ends at " + figure(end.after) +
                          ", but there is no purse");
    }
}

// Failures are logged and not thrown: the commit itself stands, and a mark that lags behind the
// database is accepted at the next start.
void CRoomDatabase::writeMark(bool sync)
{
    if (m_markFd < 0)
        return;
    // A fixed width, so that each mark overwrites the one before whole.
    char text[32];
    // 42 becomes twenty digits ending in 42 and a newline, 21 bytes in all. pwrite at offset 0
    // keeps the file at that one line.
    const int n = std::snprintf(text, sizeof(text), "%020lld\n", m_syncedCommits);
    if (::pwrite(m_markFd, text, static_cast<std::size_t>(n), 0) != n || (sync && ::fdatasync(m_markFd) != 0))
        std::fprintf(stderr, "localroom: %s: cannot write the mark of the last commit (%s)\n",
                     markPath().c_str(), std::strerror(errno));
}

// Runs the missing steps in one transaction: a file at version 4 gets steps 5, 6 and 7, a new one
// gets all seven. Files in use have been through the earlier steps, so a change to the schema
// belongs in a new step with a higher kSchemaVersion.
void CRoomDatabase::migrate(int from)
{
    if (from >= kSchemaVersion)
        return;
    m_db->exec("BEGIN IMMEDIATE");
    try
    {
        if (from < 1)
        {
            // Version 1: history, counters and the keyed tables up to the limits.
            std::string sql = kHistorySchema;
            // Relies on the order of ETable: the tables from tPurses to tLimits are version 1, and
            // those after them are made by later steps. A table inserted into this range would be
            // missing from files that already passed version 1.
            for (int t = tPurses; t <= tLimits; ++t)
                sql += schemaOf(static_cast<ETable>(t));
            m_db->exec(sql);
        }
        // Written out by hand because the present shape already has report_de: made from the
        // shape, the table would have that column and the ALTER TABLE of version 7 would fail on a
        // duplicate.
        if (from < 2)
        {
            // Version 2: the hands as each person saw them (one report, in the language the
            // player's lobby had at the hand's end).
            m_db->exec("CREATE TABLE hand_views(game_id INTEGER NOT NULL, player_id INTEGER NOT NULL,"
                       " table_id INTEGER NOT NULL, report TEXT NOT NULL, replay TEXT NOT NULL,"
                       " PRIMARY KEY(game_id, player_id)) WITHOUT ROWID;\n");
        }
        if (from < 3)
        {
            // Version 3: what the web API serves of each player.
            m_db->exec(schemaOf(tWebRecords));
        }
        // The unique index lets one player id belong to one login only, which the primary key on
        // the login does not ensure.
        if (from < 4)
        {
            // Version 4: the accounts (before in accounts.txt) and the players' profiles.
            m_db->exec(schemaOf(tAccounts) + schemaOf(tProfiles) +
                       "CREATE UNIQUE INDEX account_of_player ON accounts(player_id);\n");
        }
        if (from < 5)
        {
            // Version 5: the running sum of each player's real-money deposits, one row a deposit,
            // so that a weekly limit reads two rows instead of the week's history.
            m_db->exec(kDepositSumsSchema);
            // Builds the totals for deposits already in history: amounts of 5000, 2000 and 1000
            // become 5000, 7000 and 8000. addHistory() carries the sums on from there.
            m_db->exec("INSERT INTO deposit_sums(player_id, transaction_id, stamp, total)"
                       " SELECT player_id, transaction_id, stamp,"
                       " sum(amount) OVER (PARTITION BY player_id ORDER BY transaction_id)"
                       " FROM history WHERE type = 68 AND money_type = 82 AND amount > 0");
        }
        // The table's key begins with the game, so handRows(), which asks by player and wants the
        // newest games first, needs the index on player and game.
        if (from < 6)
        {
            // Version 6: each person's row of the hand list, kept across starts.
            m_db->exec(schemaOf(tHandRows) +
                       "CREATE INDEX hand_rows_of_player ON hand_rows(player_id, game_id);\n");
        }
        // SQLite adds a NOT NULL column only with a default; the empty text is what handView()
        // takes as having no German report.
        if (from < 7)
        {
            // Version 7: the hand's report in German beside the English one in report; the rows
            // kept before have none, their report reads in either language.
            m_db->exec("ALTER TABLE hand_views ADD COLUMN report_de TEXT NOT NULL DEFAULT ''");
        }
        // Later versions add their steps here, each from the one before.
        m_db->exec("PRAGMA user_version=" + std::to_string(kSchemaVersion));
        // The new version number is committed with the steps, so a start stopped midway finds the
        // old number and the old tables and begins again.
        m_db->exec("COMMIT");
    }
    catch (...)
    {
        m_db->exec("ROLLBACK");
        // Passed on to open(), which closes the database and refuses the start.
        throw;
    }
}

// Prepares each SQL text once and keeps it. The returned reference holds while other statements
// are added, until m_statements is cleared. Calls with the same text share one statement, so a
// caller that stops before the last row resets it for the next.
CSqlStatement& CRoomDatabase::statement(const std::string& sql)
{
    auto& held = m_statements[sql];
    if (!held)
        held = std::make_unique<CSqlStatement>(m_db->handle(), sql, m_path);
    return *held;
}

// Cells come in the order of the table's shape, keys first. The query has no ORDER BY, so callers
// should not count on an order of the rows.
std::vector<CSqlRow> CRoomDatabase::rows(ETable table)
{
    const CTableShape& shape = shapes()[table];
    std::string columns;
    for (const auto* list : {&shape.keys, &shape.values})
        for (const char* column : *list)
            columns += std::string(columns.empty() ? "" : ", ") + column;
    CSqlStatement& select = statement("SELECT " + columns + " FROM " + shape.name);
    std::vector<CSqlRow> out;
    while (select.step())
        out.push_back(select.row());
    return out;
}

// The same test in memory as the WHERE clause of history(), so the two have to change together: an
// empty list or bound lets everything through, and both bounds are inclusive. The query's latest
// is not looked at here.
bool CRoomDatabase::CHistoryQuery::wants(const Poker::CTransHistoryRec& row) const
{
    const auto in = [](const std::vector<std::int32_t>& list, std::int32_t value)
    { return list.empty() || std::find(list.begin(), list.end(), value) != list.end(); };
    // Stamps are "YYYY-MM-DD HH:MM:SS": their order is the order of the texts.
    const std::string stamp = row.m_stamp.c_str();
    return in(moneyTypes, row.m_moneyType) && in(types, row.m_type) && (from.empty() || stamp >= from) &&
           (to.empty() || stamp <= to);
}

std::vector<Poker::CTransHistoryRec> CRoomDatabase::history(std::uint32_t playerId,
                                                            const CHistoryQuery& query)
{
    // The text of the statement depends only on the shape of the query (how many money types and
    // types, which bounds), so that its prepared form is kept for the next request of that shape.
    std::string sql = "SELECT transaction_id, stamp, type, sub_type, amount, notes, money_type,"
                      " balance_before, balance_after FROM history WHERE player_id = ?";
    // Values are appended in step with the question marks in the text, since binding goes by
    // position; a new condition has to add to both at the same point.
    CSqlRow values{static_cast<long long>(playerId)};
    // Two types give " AND type IN (?, ?)" and two values. An empty list adds nothing and so does
    // not filter.
    const auto among = [&](const char* column, const std::vector<std::int32_t>& list)
    {
        if (list.empty())
            return;
        sql += std::string(" AND ") + column + " IN (";
        for (std::size_t i = 0; i < list.size(); ++i)
        {
            sql += i == 0 ? "?" : ", ?";
            values.emplace_back(static_cast<long long>(list[i]));
        }
        sql += ")";
    };
    among("money_type", query.moneyTypes);
    among("type", query.types);
    if (!query.from.empty())
    {
        sql += " AND stamp >= ?";
        values.emplace_back(query.from);
    }
    if (!query.to.empty())
    {
        sql += " AND stamp <= ?";
        values.emplace_back(query.to);
    }
    // Newest first, so that LIMIT cuts off the oldest rows; the result is turned round at the end.
    // Of transactions 1 to 10 with latest 3, the query gives 10, 9, 8 and the caller gets 8, 9,
    // 10.
    sql += " ORDER BY transaction_id DESC";
    // A latest of 0 means no limit.
    if (query.latest > 0)
    {
        sql += " LIMIT ?";
        values.emplace_back(static_cast<long long>(query.latest));
    }
    CSqlStatement& select = statement(sql);
    select.bindAll(values);
    std::vector<Poker::CTransHistoryRec> out;
    while (select.step())
    {
        Poker::CTransHistoryRec r;
        r.m_transactionId = static_cast<std::uint32_t>(select.integer(0));
        r.m_stamp = lum::base::CStringUtf8(select.text(1));
        r.m_type = static_cast<std::int32_t>(select.integer(2));
        r.m_subType = static_cast<std::uint32_t>(select.integer(3));
        r.m_amount = select.integer(4);
        r.m_notes = lum::base::CStringUtf8(select.text(5));
        r.m_moneyType = static_cast<std::int32_t>(select.integer(6));
        r.m_bb = select.integer(7);
        r.m_ba = select.integer(8);
        out.push_back(std::move(r));
    }
    std::reverse(out.begin(), out.end());
    return out;
}

std::size_t CRoomDatabase::historySize(std::uint32_t playerId)
{
    CSqlStatement& count = statement("SELECT count(*) FROM history WHERE player_id = ?");
    count.bind(1, static_cast<long long>(playerId));
    std::size_t out = 0;
    if (count.step())
    {
        out = static_cast<std::size_t>(count.integer(0));
        count.reset();
    }
    return out;
}

// 0 when the history is empty: max() gives NULL then, which coalesce replaces.
std::uint32_t CRoomDatabase::lastTransactionId()
{
    CSqlStatement& select = statement("SELECT coalesce(max(transaction_id), 0) FROM history");
    long long out = 0;
    if (select.step())
    {
        out = select.integer(0);
        select.reset();
    }
    return static_cast<std::uint32_t>(out);
}

// With running totals 5000, 7000 and 8000 and a since after the first deposit, the result is 8000
// - 5000 = 3000. A player without deposits gets 0.
long long CRoomDatabase::depositsSince(std::uint32_t playerId, const std::string& since)
{
    // The running sum now, less the running sum as it stood before the first deposit since then.
    CSqlStatement& last = statement("SELECT total FROM deposit_sums WHERE player_id = ?"
                                    " ORDER BY transaction_id DESC LIMIT 1");
    last.bind(1, static_cast<long long>(playerId));
    long long now = 0;
    if (last.step())
    {
        now = last.integer(0);
        last.reset();
    }
    // Strictly before, so a deposit stamped exactly at since counts into the result. The
    // transaction id settles which of several deposits with the same stamp came last.
    CSqlStatement& before = statement("SELECT total FROM deposit_sums WHERE player_id = ? AND stamp < ?"
                                      " ORDER BY stamp DESC, transaction_id DESC LIMIT 1");
    before.bindAll({static_cast<long long>(playerId), since});
    // Stays 0 when no deposit is older than since, which makes the result the player's whole sum.
    long long then = 0;
    if (before.step())
    {
        then = before.integer(0);
        before.reset();
    }
    return now - then;
}

std::size_t CRoomDatabase::historyCount()
{
    CSqlStatement& count = statement("SELECT count(*) FROM history");
    std::size_t out = 0;
    if (count.step())
    {
        out = static_cast<std::size_t>(count.integer(0));
        count.reset();
    }
    return out;
}

// The fallback is returned for a counter without a row and is not stored.
long long CRoomDatabase::counter(const std::string& name, long long fallback)
{
    CSqlStatement& select = statement("SELECT value FROM counters WHERE name = ?");
    select.bind(1, name);
    long long out = fallback;
    if (select.step())
    {
        out = select.integer(0);
        select.reset();
    }
    return out;
}

// Called by each writer, so only the first write after a commit or rollback really begins.
// IMMEDIATE takes SQLite's write lock at once: if another process is writing, the conflict shows
// here and not halfway through the changes.
void CRoomDatabase::begin()
{
    if (m_inTransaction)
        return;
    statement("BEGIN IMMEDIATE").run();
    // Set only after BEGIN has succeeded, so that a failed one leaves nothing for commit() or
    // rollback() to end.
    m_inTransaction = true;
}

void CRoomDatabase::upsert(ETable table, const CSqlRow& row)
{
    const CTableShape& shape = shapes()[table];
    std::string columns;
    std::string marks;
    for (const auto* list : {&shape.keys, &shape.values})
    {
        for (const char* column : *list)
        {
            columns += std::string(columns.empty() ? "" : ", ") + column;
            marks += marks.empty() ? "?" : ", ?";
        }
    }
    // Checked before begin(), so a row of the wrong length does not open a transaction.
    if (row.size() != shape.keys.size() + shape.values.size())
        throw ESqlite(m_path + ": a row of " + std::to_string(row.size()) + " values for " + shape.name);
    begin();
    // REPLACE deletes the row it collides with and writes the new one whole, so the caller passes
    // every column and not only the changed ones.
    CSqlStatement& insert = statement(std::string("INSERT OR REPLACE INTO ") + shape.name + "(" + columns +
                                      ") VALUES(" + marks + ")");
    insert.bindAll(row);
    insert.run();
}

// Takes a bare key or a full row, as only the leading key cells are used; there must be at least
// that many. A key that is not in the table is no error.
void CRoomDatabase::erase(ETable table, const CSqlRow& key)
{
    const CTableShape& shape = shapes()[table];
    std::string where;
    for (const char* column : shape.keys)
        where += std::string(where.empty() ? "" : " AND ") + column + " = ?";
    begin();
    CSqlStatement& remove = statement(std::string("DELETE FROM ") + shape.name + " WHERE " + where);
    remove.bindAll(CSqlRow(key.begin(), key.begin() + static_cast<std::ptrdiff_t>(shape.keys.size())));
    remove.run();
}

// A plain INSERT, unlike upsert(): a transaction id used before fails instead of overwriting
// history. Changing the purse is left to the caller, within the same transaction, or checkLedger()
// will refuse the next start.
void CRoomDatabase::addHistory(std::uint32_t playerId, const Poker::CTransHistoryRec& r)
{
    begin();
    CSqlStatement& insert =
        statement("INSERT INTO history(transaction_id, player_id, stamp, type, sub_type, amount, notes,"
                  " money_type, balance_before, balance_after) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bindAll({static_cast<long long>(r.m_transactionId), static_cast<long long>(playerId),
                    std::string(r.m_stamp.c_str()), static_cast<long long>(r.m_type),
                    static_cast<long long>(r.m_subType), r.m_amount, std::string(r.m_notes.c_str()),
                    static_cast<long long>(r.m_moneyType), r.m_bb, r.m_ba});
    insert.run();
    // For a deposit, the running sum is written in the same transaction, so history and
    // deposit_sums cannot part.
    if (!isDeposit(r))
        return;
    // The new total is the amount plus the player's latest total, or plus 0 for the first: 1000
    // after 7000 gives 8000. Deposits must therefore be added in the order of their transaction
    // ids.
    CSqlStatement& sum = statement(
        "INSERT INTO deposit_sums(player_id, transaction_id, stamp, total) VALUES(?, ?, ?, ? +"
        " coalesce((SELECT total FROM deposit_sums WHERE player_id = ? ORDER BY transaction_id DESC LIMIT 1),"
        " 0))");
    sum.bindAll({static_cast<long long>(playerId), static_cast<long long>(r.m_transactionId),
                 std::string(r.m_stamp.c_str()), r.m_amount, static_cast<long long>(playerId)});
    sum.run();
}

// Counts since the connection was opened and is not reset by a commit, so the work of one step is
// the difference between two calls; 0 without a database.
long long CRoomDatabase::rowsChanged() const
{
    return m_db ? static_cast<long long>(sqlite3_total_changes(m_db->handle())) : 0;
}

// Joins the open transaction, so the value is lost if that is rolled back.
void CRoomDatabase::setCounter(const std::string& name, long long value)
{
    begin();
    CSqlStatement& set = statement("INSERT OR REPLACE INTO counters(name, value) VALUES(?, ?)");
    set.bindAll({name, value});
    set.run();
}

void CRoomDatabase::commit()
{
    // With nothing written there is no commit to count, and the counter stays as it is.
    if (!m_inTransaction)
        return;
    try
    {
        // Fails before COMMIT is tried and takes the same way out as a real failure: rolled back,
        // then thrown to the caller.
        if (m_failCommits)
            throw ESqlite(m_path + ": the commit failed (disk full)");
        // Read inside the transaction: another process (--add-account) may have committed too.
        const long long commits = counter("commits", 0) + 1;
        // The number is stored in the very transaction it counts, so the database never holds a
        // number without its changes. m_commits follows only after COMMIT has succeeded.
        setCounter("commits", commits);
        statement("COMMIT").run();
        m_inTransaction = false;
        m_commits = commits;
    }
    catch (const ESqlite&)
    {
        // Drops everything written since begin(), not just the last change, so the caller has to
        // treat the whole batch as not saved.
        rollback();
        throw;
    }
    // The database holds the commit: the mark follows (a kill between the two leaves the mark
    // behind the database, which the next start accepts). A synced commit syncs every one before it.
    if (m_syncEachCommit)
    {
        // Without a sync at each commit the mark stays where it is until noteSynced() or
        // checkpoint() raises it.
        m_syncedCommits = m_commits;
        writeMark();
    }
}

// Returns whether the wanted mode is in force. False means that a transaction is open: call again
// after the commit. When it is off, SQLite in WAL mode does not sync at each commit, and
// syncCommitted() has to do it.
bool CRoomDatabase::setSyncEachCommit(bool sync)
{
    if (sync == m_syncEachCommit)
        return true;
    // SQLite refuses to change it within a transaction.
    if (m_inTransaction)
        return false;
    m_db->exec(sync ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
    m_syncEachCommit = sync;
    return true;
}

// Works through a descriptor of its own and not the SQLite connection, as fdatasync flushes the
// file's data whichever descriptor wrote it. It does not raise the mark; noteSynced() does.
bool CRoomDatabase::syncCommitted(std::string& error) const
{
    // A commit's pages are in the WAL until a checkpoint syncs them into the file (without a WAL
    // the file holds them).
    std::string file = m_path + "-wal";
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    // Only a missing WAL leads to the database file; any other failure to open it is reported as
    // the error.
    if (fd < 0 && errno == ENOENT)
    {
        file = m_path;
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    }
    const bool synced = fd >= 0 && ::fdatasync(fd) == 0;
    // Built before the close below, which could change errno.
    if (!synced)
        error = file + ": cannot sync (" + std::strerror(errno) + ")";
    if (fd >= 0)
        ::close(fd);
    return synced;
}

// The number must be that of a commit made before the sync began. With 120 commits and 115 marked,
// 118 moves the mark to 118, while 115 would not advance it and 121 does not exist yet, so both
// are ignored.
void CRoomDatabase::noteSynced(long long commit)
{
    if (commit <= m_syncedCommits || commit > m_commits)
        return;
    m_syncedCommits = commit;
    writeMark();
}

void CRoomDatabase::rollback()
{
    if (!m_inTransaction)
        return;
    // Cleared before ROLLBACK runs, so that even if that throws, the object no longer counts
    // itself inside a transaction.
    m_inTransaction = false;
    // A failed COMMIT may have ended the transaction already.
    if (sqlite3_get_autocommit(m_db->handle()) == 0)
        statement("ROLLBACK").run();
}

} // namespace localroom
