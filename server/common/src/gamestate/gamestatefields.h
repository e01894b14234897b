#pragma once

// The field lists of the game-state forms: the base's fields, which every form sends first, and
// the kinds of the one-byte-counted lists.

#include "../records/base/recordfields.h"
#include "gamestate/cclientgamestatebase.h"
#include "gamestatewire.h"

#include <algorithm>
#include <initializer_list>

namespace Poker::gamestatefields
{

using namespace recordfields;

// Lists with a one-byte count: a longer list is refused before anything is written.
template <class Item> using List = Seq<U8, Item, gamestatewire::kMaxListCount>;
using Amounts = List<P64>;

// The seats: a one-byte count and each seat. Seats below the new count stay in place, as a seat
// read as unchanged keeps them; new seats are added as they are read, so a count the data cannot
// back never sizes the list.
struct Seats
{
    using TextKind = void;
    template <class V> static void check(const V& v) { gamestatewire::checkCount(v.size()); }
    template <class V> static void write(std::ostream& os, const V& v)
    {
        lobbywire::writeU8(os, v.size());
        for (const auto& seat : v)
        {
            seat.write(os);
        }
    }
    template <class V> static void read(std::istream& is, V& v)
    {
        const std::size_t count = lobbywire::readU8(is);
        if (v.size() > count)
        {
            v.resize(count);
        }
        // Room for a table's seats at once (ten at most, whatever the count says), instead of
        // growing seat by seat.
        v.reserve(std::min<std::size_t>(count, 10));
        for (std::size_t i = 0; i < count; ++i)
        {
            if (i == v.size())
            {
                v.emplace_back();
            }
            v[i].read(is);
        }
    }
    template <class V> static std::uint64_t size(const V& v)
    {
        std::uint64_t total = 1;
        for (const auto& seat : v)
        {
            total += seat.size();
        }
        return total;
    }
};

using B = CClientGameStateBase;

inline constexpr std::tuple kBaseFields{
    wire<U32>(&B::m_flags),
    wire<I8>(&B::m_tableState),
    wire<I8>(&B::m_gameType),
    wire<I8>(&B::m_potType),
    wire<Seats>(&B::m_seats),
    wire<Rec>(&B::m_desk),
    wire<Set<U8, I8, gamestatewire::kMaxListCount, false>>(&B::m_availableActions),
    wire<U8>(&B::m_dealerIdx),
    wire<U8>(&B::m_activeIdx),
    wire<U8>(&B::m_clientIdx),
    wire<U8>(&B::m_playerEntryIdx),
    wire<U32>(&B::m_gameId),
    wire<U32>(&B::m_tableId),
    wire<U32>(&B::m_tournId),
    wire<U8>(&B::m_tournLevel),
    wire<U8>(&B::m_roundN),
    wire<I8>(&B::m_tablePauseType),
    wire<I16>(&B::m_pausedSec),
    wire<U16>(&B::m_secPerMove),
    wire<U16>(&B::m_secRemains),
    wire<U16>(&B::m_secTimeBank),
    wire<Amounts>(&B::m_seatRakes),
    wire<Kept>(&B::m_collectedFunds),
    wire<Kept>(&B::m_tableMessage),
};

// The text lines of the base's figures, items separated by three blanks.
inline constexpr TextStyle kLineStyle{"   "};
inline constexpr std::tuple kTurnText{
    textOnly<Dec>("activeIdx", &B::m_activeIdx),
    textOnly<Dec>("clientIdx", &B::m_clientIdx),
    textOnly<Dec>("playerEntryIdx", &B::m_playerEntryIdx),
};
inline constexpr std::tuple kIdText{
    textOnly<Dec>("gameId", &B::m_gameId),
    textOnly<Dec>("tableId", &B::m_tableId),
    textOnly<Dec>("tournId", &B::m_tournId),
};
inline constexpr std::tuple kRoundText{
    textOnly<Dec>("tournLevel", &B::m_tournLevel),
    textOnly<Dec>("roundN", &B::m_roundN),
};
inline constexpr std::tuple kTimerText{
    textOnly<Dec>("tablePauseType", &B::m_tablePauseType), textOnly<Dec>("pausedSec", &B::m_pausedSec),
    textOnly<Dec>("secPerMove", &B::m_secPerMove),         textOnly<Dec>("secRemains", &B::m_secRemains),
    textOnly<Dec>("secTimeBank", &B::m_secTimeBank),
};

// "   activeIdx=<n>   clientIdx=<n>   playerEntryIdx=<n>\n", the end of the seat-index line.
inline void appendTurnIndexes(CString& text, const B& state)
{
    appendItems(text, state, kTurnText, kLineStyle, false);
    text += "\n";
}

// "gameId=<n>   tableId=<n>   tournId=<n>\ntournLevel=<n>   roundN=<n>" (no line end).
inline void appendIds(CString& text, const B& state)
{
    appendItems(text, state, kIdText, kLineStyle);
    text += "\n";
    appendItems(text, state, kRoundText, kLineStyle);
}

// The timers' line, then "\nFlags=[<letter or _ a flag>]".
inline void appendTimersAndFlags(CString& text, const B& state,
                                 std::initializer_list<std::pair<std::uint32_t, char>> flags)
{
    appendItems(text, state, kTimerText, kLineStyle);
    text += "\nFlags=[";
    for (const auto& [bit, letter] : flags)
    {
        text.appendAsciiChar((state.m_flags & bit) != 0 ? letter : '_');
    }
    text += "]";
}

} // namespace Poker::gamestatefields

// write, read (stamping the time received), size and equality of a game-state form S.
#define KAV_GAMESTATE_FROM_FIELDS(S, FIELDS)                                                                 \
    void S::write(std::ostream& os) const                                                                    \
    {                                                                                                        \
        ::Poker::recordfields::write(os, *this, FIELDS);                                                     \
    }                                                                                                        \
    void S::read(std::istream& is)                                                                           \
    {                                                                                                        \
        S state(*this);                                                                                      \
        ::Poker::recordfields::readInto(is, state, FIELDS);                                                  \
        state.stampReceivedTime();                                                                           \
        *this = std::move(state);                                                                            \
    }                                                                                                        \
    std::uint64_t S::size() const                                                                            \
    {                                                                                                        \
        return ::Poker::recordfields::size(*this, FIELDS);                                                   \
    }                                                                                                        \
    KAV_RECORD_EQUALITY_FROM_FIELDS(S, FIELDS)
