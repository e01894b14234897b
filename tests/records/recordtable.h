#pragma once

#include "wirehelpers.h"

#include "config/valueconverters.h"
#include "serializer/iserializable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace Poker::test
{

// One row of the record table: how a record class looks by default and once filled.
struct CRecordCase
{
    std::string name;
    std::uint64_t defaultSize = 0;
    std::string defaultHex; // golden bytes of the default value; empty: not checked
    std::string filledHex;  // golden bytes of the filled value; empty: not checked
    std::string filledText; // text form of the filled value
    std::function<std::unique_ptr<ISerializable>()> makeDefault;
    std::function<std::unique_ptr<ISerializable>()> makeFilled;
};

inline void PrintTo(const CRecordCase& row, std::ostream* os)
{
    *os << row.name;
}

// Builds a row for record class R; fill turns a default R into a value with no default field.
template <class R>
CRecordCase recordCase(std::string name, std::uint64_t defaultSize, std::function<void(R&)> fill,
                       std::string filledText, std::string defaultHex = {}, std::string filledHex = {})
{
    CRecordCase row;
    row.name = std::move(name);
    row.defaultSize = defaultSize;
    row.defaultHex = std::move(defaultHex);
    row.filledHex = std::move(filledHex);
    row.filledText = std::move(filledText);
    row.makeDefault = [] { return std::unique_ptr<ISerializable>(new R()); };
    row.makeFilled = [fill]
    {
        auto record = std::make_unique<R>();
        fill(*record);
        return std::unique_ptr<ISerializable>(std::move(record));
    };
    return row;
}

// Each group of records keeps its rows in its own source file.
std::vector<CRecordCase> listenerAndGameRecordCases();
std::vector<CRecordCase> clubRecordCases();
std::vector<CRecordCase> playerAndTournamentRecordCases();

// Codes print through the built-in converter tables, as in the program; rows whose expected
// text is built from other records' texts need them loaded before they are made.
inline std::vector<CRecordCase> allRecordCases()
{
    setDefaultConverters();
    std::vector<CRecordCase> rows;
    for (auto group : {listenerAndGameRecordCases, clubRecordCases, playerAndTournamentRecordCases})
    {
        auto part = group();
        rows.insert(rows.end(), part.begin(), part.end());
    }
    return rows;
}

} // namespace Poker::test
