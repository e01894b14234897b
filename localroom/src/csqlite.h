#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace localroom
{

// A failed database call: the database file and what failed, with SQLite's own text.
class ESqlite : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A column's value as the room stores it: a whole number or a text.
using CSqlValue = std::variant<long long, std::string>;
using CSqlRow = std::vector<CSqlValue>;

// A prepared statement; values are always bound, never written into the statement's text.
class CSqlStatement
{
public:
    CSqlStatement(sqlite3* db, const std::string& sql, const std::string& file);
    ~CSqlStatement();
    CSqlStatement(const CSqlStatement&) = delete;
    CSqlStatement& operator=(const CSqlStatement&) = delete;

    void bind(int index, const CSqlValue& value);
    void bindAll(const CSqlRow& row, int first = 1);
    // The next row; false when there is none (the statement is then reset).
    bool step();
    // Runs a statement that returns no rows, then resets it.
    void run();
    long long integer(int column) const;
    std::string text(int column) const;
    // The row's columns: integers stay integers, anything else is read as text.
    CSqlRow row() const;
    void reset();

private:
    [[noreturn]] void fail(const std::string& what) const;

    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
    std::string m_file;
};

// An open SQLite database file.
class CSqlDatabase
{
public:
    // Opens the file, creating it when create is true (owner-only). Throws ESqlite naming the file.
    CSqlDatabase(const std::string& file, bool create);
    ~CSqlDatabase();
    CSqlDatabase(const CSqlDatabase&) = delete;
    CSqlDatabase& operator=(const CSqlDatabase&) = delete;

    // Statements without values (schema, pragmas of constant text).
    void exec(const std::string& sql);
    // The first column of the first row of a statement without values.
    std::string scalar(const std::string& sql);
    sqlite3* handle() const { return m_db; }
    const std::string& file() const { return m_file; }

private:
    sqlite3* m_db = nullptr;
    std::string m_file;
};

} // namespace localroom
