/*
 * Wraps SQLite's C calls so that handles are released by destructors and failures arrive as
 * ESqlite naming the database file. A CSqlDatabase must be open before statements are prepared on
 * its handle. A statement is then bound, stepped and read row by row, and it resets itself at the
 * end of the rows, ready for new values.
 */
#include "csqlite.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace localroom
{

CSqlStatement::CSqlStatement(sqlite3* db, const std::string& sql, const std::string& file)
    : m_db(db), m_file(file)
{
    // If this throws, the destructor does not run, but SQLite leaves the statement null after a
    // failed prepare, so nothing leaks.
    if (sqlite3_prepare_v2(m_db, sql.c_str(), static_cast<int>(sql.size()), &m_statement, nullptr) !=
        SQLITE_OK)
        fail("cannot prepare a statement");
}

CSqlStatement::~CSqlStatement()
{
    sqlite3_finalize(m_statement);
}

void CSqlStatement::fail(const std::string& what) const
{
    throw ESqlite(m_file + ": " + what + ": " + sqlite3_errmsg(m_db));
}

// Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the text at once, so value may die
// before the statement is stepped.
void CSqlStatement::bind(int index, const CSqlValue& value)
{
    int status = SQLITE_OK;
    if (const long long* number = std::get_if<long long>(&value))
        status = sqlite3_bind_int64(m_statement, index, *number);
    else
    {
        const std::string& text = std::get<std::string>(value);
        status = sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()),
                                   SQLITE_TRANSIENT);
    }
    if (status != SQLITE_OK)
        fail("cannot bind a value");
}

// With first = 2, a row of three values fills parameters 2, 3 and 4.
void CSqlStatement::bindAll(const CSqlRow& row, int first)
{
    for (std::size_t i = 0; i < row.size(); ++i)
        bind(first + static_cast<int>(i), row[i]);
}

bool CSqlStatement::step()
{
    const int status = sqlite3_step(m_statement);
    if (status == SQLITE_ROW)
        return true;
    if (status == SQLITE_DONE)
    {
        reset();
        return false;
    }
    // The message is copied before reset, since a later SQLite call on the connection may replace
    // it.
    const std::string message = sqlite3_errmsg(m_db);
    reset();
    throw ESqlite(m_file + ": " + message);
}

void CSqlStatement::run()
{
    while (step())
    {
    }
}

long long CSqlStatement::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

std::string CSqlStatement::text(int column) const
{
    const unsigned char* text = sqlite3_column_text(m_statement, column);
    // The size is asked for after the text, because sqlite3_column_text may convert the value and
    // change its length. A NULL column gives an empty string.
    const int size = sqlite3_column_bytes(m_statement, column);
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size))
                           : std::string();
}

CSqlRow CSqlStatement::row() const
{
    CSqlRow out;
    const int count = sqlite3_column_count(m_statement);
    for (int i = 0; i < count; ++i)
    {
        if (sqlite3_column_type(m_statement, i) == SQLITE_INTEGER)
            out.emplace_back(integer(i));
        else
            out.emplace_back(text(i));
    }
    return out;
}

void CSqlStatement::reset()
{
    sqlite3_reset(m_statement);
    // sqlite3_reset alone keeps the bound values; clearing them makes a forgotten bind NULL
    // instead of the previous run's value.
    sqlite3_clear_bindings(m_statement);
}

CSqlDatabase::CSqlDatabase(const std::string& file, bool create) : m_file(file)
{
    // The open flags below lack SQLITE_OPEN_CREATE, so without create a missing file is an error.
    // The fchmod also narrows a file that already existed, which the mode given to open does not.
    if (create)
    {
        // The file is made owner-only before SQLite writes anything into it.
        const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            throw ESqlite(file + ": cannot create the database file");
        ::fchmod(fd, 0600);
        ::close(fd);
    }
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &m_db, flags, nullptr) != SQLITE_OK)
    {
        const std::string message = m_db != nullptr ? sqlite3_errmsg(m_db) : "out of memory";
        // SQLite can hand out a handle even when opening fails, and it must be closed here because
        // the destructor will not run.
        sqlite3_close(m_db);
        m_db = nullptr;
        throw ESqlite(file + ": cannot open the database: " + message);
    }
    sqlite3_extended_result_codes(m_db, 1);
    // Another process (--add-account) holds the write lock only for its one commit.
    sqlite3_busy_timeout(m_db, 2000);
}

CSqlDatabase::~CSqlDatabase()
{
    sqlite3_close_v2(m_db);
}

void CSqlDatabase::exec(const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
    {
        const std::string message = error != nullptr ? error : sqlite3_errmsg(m_db);
        sqlite3_free(error);
        throw ESqlite(m_file + ": " + message);
    }
}

std::string CSqlDatabase::scalar(const std::string& sql)
{
    CSqlStatement statement(m_db, sql, m_file);
    std::string out;
    if (statement.step())
    {
        out = statement.text(0);
        statement.reset();
    }
    return out;
}

} // namespace localroom
