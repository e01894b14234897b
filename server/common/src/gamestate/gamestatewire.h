#pragma once

// Wire and text pieces shared by the game-state forms: one-byte-counted lists of
// amounts and records, and the text lines common to the forms.

#include "../records/base/lobbywire.h"
#include "../records/base/recordfields.h"
#include "config/valueconverters.h"
#include "gamestate/cclientgamestatebase.h"
#include "logic/fundsformat.h"
#include "records/base/recordtext.h"

#include "lum/base/eexception.h"

#include <set>
#include <vector>

namespace Poker::gamestatewire
{

constexpr size_t kMaxListCount = 255;

// Lists travel with a one-byte count: a longer list is refused, not cut.
inline void checkCount(size_t count)
{
    if (count > kMaxListCount)
    {
        throw lum::base::ELogicError("vector size too long");
    }
}

inline void writeAmounts(std::ostream& os, const std::vector<long long>& amounts)
{
    checkCount(amounts.size());
    lobbywire::writeU8(os, amounts.size());
    for (long long amount : amounts)
    {
        lobbywire::writeP64(os, amount);
    }
}

inline void readAmounts(std::istream& is, std::vector<long long>& amounts)
{
    amounts.clear();
    for (unsigned count = lobbywire::readU8(is); count > 0; --count)
    {
        amounts.push_back(lobbywire::readP64(is));
    }
}

inline std::uint64_t amountsSize(const std::vector<long long>& amounts)
{
    std::uint64_t total = 1;
    for (long long amount : amounts)
    {
        total += lobbywire::sizeP64(amount);
    }
    return total;
}

template <class R> void writeRecords(std::ostream& os, const std::vector<R>& records)
{
    checkCount(records.size());
    lobbywire::writeU8(os, records.size());
    for (const auto& record : records)
    {
        record.write(os);
    }
}

// Each new element is made by makeElement() and then read.
template <class R, class F> void readRecords(std::istream& is, std::vector<R>& records, F makeElement)
{
    records.clear();
    for (unsigned count = lobbywire::readU8(is); count > 0; --count)
    {
        R record = makeElement();
        record.read(is);
        records.push_back(std::move(record));
    }
}

template <class R> std::uint64_t recordsSize(const std::vector<R>& records)
{
    std::uint64_t total = 1;
    for (const auto& record : records)
    {
        total += record.size();
    }
    return total;
}

inline lum::base::CStringUtf8 moneyText(long long amount)
{
    return formatFundsWithCurrency(amount, kMoneyTypeNone, true, true, false);
}

// "  <n>. <item text>\n" per item.
template <class S> void appendNumberedLines(lum::base::CStringUtf8& text, const std::vector<S>& items)
{
    recordfields::appendIndexedLines<recordfields::RecText>(text, items, "  ", ". ", "\n");
}

// "Available[<key> <key> ] )"
inline void appendActions(lum::base::CStringUtf8& text, const std::set<int32_t>& actions)
{
    text += "Available[";
    for (int32_t action : actions)
    {
        text += playerActionConverter().findByValue(action).key;
        text += " ";
    }
    text += "] )";
}

// label, each amount as money followed by a blank, "]".
inline void appendAmounts(lum::base::CStringUtf8& text, const char* label,
                          const std::vector<long long>& amounts)
{
    text += label;
    for (long long amount : amounts)
    {
        text += moneyText(amount);
        text += " ";
    }
    text += "]";
}

// "<prefix><tableState> gameType=<key> potType=<key>\n" and the numbered seat lines.
inline void appendHeader(lum::base::CStringUtf8& text, const char* prefix, int32_t tableState,
                         const CClientGameStateBase& state)
{
    text += prefix;
    appendDecimal(text, tableState);
    text += " gameType=";
    text += gameTypeConverter().findByValue(state.m_gameType).key;
    text += " potType=";
    text += potTypeConverter().findByValue(state.m_potType).key;
    text += "\n";
    appendNumberedLines(text, state.m_seats);
}

} // namespace Poker::gamestatewire
