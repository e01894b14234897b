#pragma once

// Field lists of the records. A record declares its fields once, in wire order, as
// (text label, member, wire kind[, text kind]); write, read, size, the text items and
// equality follow from that list:
//
//   constexpr std::tuple kFields{
//       field<U32>("tableId", &CRecord::m_tableId),
//       field<Str>("tableName", &CRecord::m_tableName),
//       field<I8, Key<gameTypeKey>>("gameType", &CRecord::m_gameType),
//       field<P64>(nullptr, &CRecord::m_hidden), // on the wire, not in the text
//   };
//   KAV_RECORD_FROM_FIELDS(CRecord, kFields, "CRecord( ", ", ", " )")
//
// A wire kind has write/read/size for a member; narrow kinds write the low bytes of a wider
// member and widen what they read by assignment. A kind may also have check(), run for every
// field before the first byte is written, so that a value that cannot be written leaves the
// stream untouched. A text kind appends a member's value to a text.
// wire<W>(member) is a field on the wire only; textOnly<T>(label, member) and
// textItem<R>(label, fn) are entries of text lists for records whose text order or items differ
// from the wire (a textItem may also stand in a field list, where it is text only).
// Fields present only under a condition stand in the same list as a group:
//
//       unless(&CRecord::isUnchanged, std::tuple{
//           wire<Str>(&CRecord::m_name),
//           wire<P64>(&CRecord::m_cash),
//       }),
//       when([](const CRecord& r) { return r.m_version >= 2; }, std::tuple{wire<U32>(&CRecord::m_extra)}),

#include "config/valueconverters.h"
#include "historywire.h"
#include "logic/fundsformat.h"
#include "records/base/recordtext.h"
#include "records/club/balancelist.h"

#include "lum/base/cstringutf8.h"
#include "lum/base/eexception.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <istream>
#include <limits>
#include <ostream>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Poker::recordfields
{

using CString = lum::base::CStringUtf8;

// Walks over a field list element by element (rather than through std::apply, which passes
// every element of a long list as an argument of one call).
template <class T, class Fn, std::size_t... I> void forEachIn(const T& t, Fn& fn, std::index_sequence<I...>)
{
    (fn(std::get<I>(t)), ...);
}
template <class... F, class Fn> void forEach(const std::tuple<F...>& t, Fn&& fn)
{
    forEachIn(t, fn, std::index_sequence_for<F...>{});
}
template <class T, class Fn, std::size_t... I>
std::uint64_t sumIn(const T& t, Fn& fn, std::index_sequence<I...>)
{
    return (std::uint64_t{0} + ... + fn(std::get<I>(t)));
}
template <class... F, class Fn> std::uint64_t sumOf(const std::tuple<F...>& t, Fn&& fn)
{
    return sumIn(t, fn, std::index_sequence_for<F...>{});
}
template <class T, class Fn, std::size_t... I> bool allIn(const T& t, Fn& fn, std::index_sequence<I...>)
{
    return (true && ... && fn(std::get<I>(t)));
}
template <class... F, class Fn> bool allOf(const std::tuple<F...>& t, Fn&& fn)
{
    return allIn(t, fn, std::index_sequence_for<F...>{});
}

// --- text kinds -------------------------------------------------------------------------

// The member's own decimal value (signed or unsigned after its type).
struct Dec
{
    template <class M> static void append(CString& text, const M& v)
    {
        if constexpr (std::is_same_v<M, bool>)
        {
            appendDecimal(text, v ? 1 : 0);
        }
        else if constexpr (std::is_signed_v<M>)
        {
            appendDecimal(text, static_cast<long long>(v));
        }
        else
        {
            appendDecimal(text, static_cast<unsigned long long>(v));
        }
    }
};
// The value as an unsigned 64-bit number (a negative member prints its two's complement).
struct UDec
{
    template <class M> static void append(CString& text, const M& v)
    {
        appendDecimal(text, static_cast<unsigned long long>(v));
    }
};
// The value as a signed 64-bit number.
struct SDec
{
    template <class M> static void append(CString& text, const M& v)
    {
        appendDecimal(text, static_cast<long long>(v));
    }
};
// A code letter ("\0" for 0).
struct Code
{
    template <class M> static void append(CString& text, const M& v) { appendCodeChar(text, v); }
};
// "1" or "0".
struct Digit
{
    template <class M> static void append(CString& text, const M& v) { lobbywire::appendDigit(text, v); }
};
// "true" or "false".
struct Word
{
    template <class M> static void append(CString& text, const M& v) { text += historywire::boolWord(v); }
};
struct Text
{
    static void append(CString& text, const CString& v) { text += v; }
};
// A code printed through a converter key ("gt.holdem" ...).
template <CString (*KeyOf)(int32_t)> struct Key
{
    template <class M> static void append(CString& text, const M& v) { text += KeyOf(v); }
};
// A code printed through a value-text converter's key ("cft.…").
template <CValueTextConverter& (*Converter)()> struct Converted
{
    template <class M> static void append(CString& text, const M& v)
    {
        text += Converter().findByValue(v).key;
    }
};
// Thousandths as units, "%0.13g".
struct Thousandths
{
    template <class M> static void append(CString& text, const M& v)
    {
        historywire::appendThousandths(text, v);
    }
};
// An amount without currency through formatFundsWithCurrency.
struct Funds
{
    static void append(CString& text, long long v)
    {
        text += formatFundsWithCurrency(v, kMoneyTypeNone, true, true, false);
    }
};
// An amount in the money type the record holds in its member MoneyType.
template <auto MoneyType> struct FundsIn
{
    template <class R> static void append(CString& text, long long v, const R& r)
    {
        text += formatFundsWithCurrency(v, r.*MoneyType, true, true, false);
    }
};
// A balance list's entry count and, when there are entries, a line a balance.
struct BalanceText
{
    static void append(CString& text, const CBalanceList& v) { appendBalanceListText(text, "", v); }
};
// CString::fromDouble.
struct Double
{
    static void append(CString& text, double v) { text += CString::fromDouble(v); }
};
// A nested record's own text.
struct RecText
{
    template <class M> static void append(CString& text, const M& v) { text += v.toString(); }
};

// A container's entry count.
struct EntryCount
{
    template <class M> static void append(CString& text, const M& v)
    {
        appendDecimal(text, static_cast<unsigned long long>(v.size()));
    }
};
// A line "<open><index><mid><entry through T><close>" an entry of v.
template <class T, class V>
void appendIndexedLines(CString& text, const V& v, const char* open, const char* mid, const char* close)
{
    unsigned long long index = 0;
    for (const auto& entry : v)
    {
        text += open;
        appendDecimal(text, index++);
        text += mid;
        T::append(text, entry);
        text += close;
    }
}

// When there are entries, "\n" and a line "[index] (entry)\n" an entry, the entry through T.
template <class T> struct Lines
{
    template <class M> static void append(CString& text, const M& v)
    {
        if (!v.empty())
        {
            text += "\n";
            appendIndexedLines<T>(text, v, "[", "] (", ")\n");
        }
    }
};

// A line "    index. (entry through T)\n" an entry.
template <class T> struct NumberedLines
{
    template <class M> static void append(CString& text, const M& v)
    {
        appendIndexedLines<T>(text, v, "    ", ". ", "\n");
    }
};

// " )\n" closing a record's text, then the numbered lines of the entries through T.
template <class T> struct ClosingNumberedLines
{
    template <class M> static void append(CString& text, const M& v)
    {
        text += " )\n";
        NumberedLines<T>::append(text, v);
    }
};

// "[started - ended]" of a record with m_startedStamp and m_endedStamp.
template <class R> void appendPeriod(CString& text, const R& r)
{
    text += "[";
    text += r.m_startedStamp;
    text += " - ";
    text += r.m_endedStamp;
    text += "]";
}

// --- wire kinds -------------------------------------------------------------------------

// Whether every value of kind W takes the same kBytes bytes.
template <class W, class = void> struct IsFixed : std::false_type
{
};
template <class W> struct IsFixed<W, std::void_t<decltype(W::kBytes)>> : std::true_type
{
};

// The bytes of a count of kind Count and the entries of v, each of kind Item.
template <class Count, class Item, class V> std::uint64_t countedSize(const V& v)
{
    std::uint64_t total = Count::size(static_cast<std::uint32_t>(v.size()));
    if constexpr (IsFixed<Item>::value)
    {
        return total + Item::kBytes * static_cast<std::uint64_t>(v.size());
    }
    else
    {
        for (const auto& entry : v)
        {
            total += Item::size(entry);
        }
        return total;
    }
}

template <class W, class M, class = void> struct HasCheck : std::false_type
{
};
template <class W, class M>
struct HasCheck<W, M, std::void_t<decltype(W::check(std::declval<const M&>()))>> : std::true_type
{
};

// A wire kind or field entry with a read of its own from a byte cursor.
template <class W, class M, class = void> struct HasCursorRead : std::false_type
{
};
template <class W, class M>
struct HasCursorRead<W, M, std::void_t<decltype(W::read(std::declval<CByteReader&>(), std::declval<M&>()))>>
    : std::true_type
{
};
template <class F, class R, class = void> struct HasEntryCursorRead : std::false_type
{
};
template <class F, class R>
struct HasEntryCursorRead<
    F, R,
    std::void_t<decltype(std::declval<const F&>().read(std::declval<CByteReader&>(), std::declval<R&>()))>>
    : std::true_type
{
};

// A value of wire kind W read from a stream, or from a byte cursor: through the kind's cursor
// form where it has one, otherwise through the cursor's stream (both share one position).
template <class W, class M> void readKind(std::istream& is, M& v)
{
    W::read(is, v);
}
template <class W, class M> void readKind(CByteReader& in, M& v)
{
    if constexpr (HasCursorRead<W, M>::value)
    {
        W::read(in, v);
    }
    else
    {
        W::read(in.stream(), v);
    }
}
// The same for an entry of a field list.
template <class F, class R> void readEntry(std::istream& is, const F& f, R& r)
{
    f.read(is, r);
}
template <class F, class R> void readEntry(CByteReader& in, const F& f, R& r)
{
    if constexpr (HasEntryCursorRead<F, R>::value)
    {
        f.read(in, r);
    }
    else
    {
        f.read(in.stream(), r);
    }
}

// A wire kind or field entry with a write of its own to a byte cursor.
template <class W, class M, class = void> struct HasCursorWrite : std::false_type
{
};
template <class W, class M>
struct HasCursorWrite<W, M,
                      std::void_t<decltype(W::write(std::declval<CByteWriter&>(), std::declval<const M&>()))>>
    : std::true_type
{
};
template <class F, class R, class = void> struct HasEntryCursorWrite : std::false_type
{
};
template <class F, class R>
struct HasEntryCursorWrite<F, R,
                           std::void_t<decltype(std::declval<const F&>().write(
                               std::declval<CByteWriter&>(), std::declval<const R&>()))>> : std::true_type
{
};

// A value of wire kind W written to a byte cursor: through the kind's cursor form where it has
// one, otherwise through the cursor's stream (both share one position). The same bytes either way.
template <class W, class M> void writeKind(CByteWriter& out, const M& v)
{
    if constexpr (HasCursorWrite<W, M>::value)
    {
        W::write(out, v);
    }
    else
    {
        W::write(out.stream(), v);
    }
}
// The same for an entry of a field list.
template <class F, class R> void writeEntry(CByteWriter& out, const F& f, const R& r)
{
    if constexpr (HasEntryCursorWrite<F, R>::value)
    {
        f.write(out, r);
    }
    else
    {
        f.write(out.stream(), r);
    }
}

// A wire kind that writes a member straight into reserved memory: bound(v) bytes at most, by
// put(p, v), which gives the end of what it wrote (the same bytes as its cursor write).
template <class W, class M, class = void> struct HasPut : std::false_type
{
};
template <class W, class M>
struct HasPut<W, M,
              std::void_t<decltype(W::put(std::declval<char*>(), std::declval<const M&>())),
                          decltype(W::bound(std::declval<const M&>()))>> : std::true_type
{
};
// A field entry with bound(r) and put(p, r) over the record (kPuts).
template <class F, class = void> struct EntryPuts : std::false_type
{
};
template <class F> struct EntryPuts<F, std::void_t<decltype(F::kPuts)>> : std::bool_constant<F::kPuts>
{
};

// A fixed-width wire type W; a read value widens from Read to the member.
template <class W, class Text, class Read = W> struct Fixed
{
    using TextKind = Text;
    template <class M> static void write(std::ostream& os, const M& v) { lobbywire::writeFixed<W>(os, v); }
    // As writeFixed: an integer keeps the low bytes of a wider value.
    template <class M> static void write(CByteWriter& out, const M& v)
    {
        if constexpr (std::is_integral_v<W> && !std::is_same_v<W, bool>)
        {
            writeValue(out, static_cast<W>(static_cast<std::make_unsigned_t<W>>(v)));
        }
        else
        {
            writeValue(out, static_cast<W>(v));
        }
    }
    template <class M> static constexpr std::size_t bound(const M&) { return sizeof(W); }
    template <class M> static char* put(char* p, const M& v)
    {
        if constexpr (std::is_same_v<W, bool>)
        {
            *p = v ? 1 : 0;
        }
        else
        {
            W w;
            if constexpr (std::is_integral_v<W>)
            {
                w = static_cast<W>(static_cast<std::make_unsigned_t<W>>(v));
            }
            else
            {
                w = static_cast<W>(v);
            }
            std::memcpy(p, &w, sizeof(W));
        }
        return p + sizeof(W);
    }
    template <class M> static void read(std::istream& is, M& v)
    {
        v = static_cast<M>(static_cast<Read>(lobbywire::readFixed<W>(is)));
    }
    template <class M> static void read(CByteReader& in, M& v)
    {
        W w{};
        readValue(in, w);
        v = static_cast<M>(static_cast<Read>(w));
    }
    template <class M> static constexpr std::uint64_t size(const M&) { return kBytes; }
    static constexpr std::uint64_t kBytes = sizeof(W);
};

using U8 = Fixed<unsigned char, Dec>;
using I8 = Fixed<char, Code, signed char>; // sign-extended
using Bool = Fixed<bool, Digit>;
using U16 = Fixed<unsigned short, Dec>;
using I16 = Fixed<short, Dec>;
using U32 = Fixed<unsigned int, Dec>;
using I32 = Fixed<int, Dec>;
using F64 = Fixed<double, void>;

// The compact long long.
struct P64
{
    using TextKind = Dec;
    static void write(std::ostream& os, long long v) { lobbywire::writeP64(os, v); }
    // A magnitude below 32 (counts, flags, most figures of a list) is its own one byte.
    static void write(CByteWriter& out, long long v)
    {
        if (v >= 0 && v < 32)
        {
            out.putByte(static_cast<unsigned char>(v));
        }
        else
        {
            writeValue(out, v);
        }
    }
    static constexpr std::size_t bound(long long) { return 9; }
    static char* put(char* p, long long v)
    {
        if (v >= 0 && v < 32)
        {
            *p = static_cast<char>(v);
            return p + 1;
        }
        return putCompact(p, v);
    }
    template <class M> static void read(std::istream& is, M& v) { v = lobbywire::readP64(is); }
    template <class M> static void read(CByteReader& in, M& v)
    {
        long long w = 0;
        readValue(in, w);
        v = w;
    }
    static std::uint64_t size(long long v) { return lobbywire::sizeP64(v); }
};
// varuint32 (the low 32 bits of a wider member).
struct VU32
{
    using TextKind = Dec;
    template <class M> static void write(std::ostream& os, const M& v) { lobbywire::writeVU32(os, v); }
    // The low 32 bits, seven at a time, the high bit marking a byte that more follow.
    template <class M> static void write(CByteWriter& out, const M& v)
    {
        unsigned char bytes[5];
        unsigned n = 0;
        auto u = static_cast<unsigned int>(v);
        while (u >= 0x80)
        {
            bytes[n++] = static_cast<unsigned char>((u & 0xFF) | 0x80);
            u >>= 7;
        }
        bytes[n++] = static_cast<unsigned char>(u);
        out.put(bytes, n);
    }
    template <class M> static constexpr std::size_t bound(const M&) { return 5; }
    template <class M> static char* put(char* p, const M& v)
    {
        auto u = static_cast<unsigned int>(v);
        while (u >= 0x80)
        {
            *p++ = static_cast<char>((u & 0xFF) | 0x80);
            u >>= 7;
        }
        *p++ = static_cast<char>(u);
        return p;
    }
    template <class M> static void read(std::istream& is, M& v) { v = lobbywire::readVU32(is); }
    template <class M> static std::uint64_t size(const M& v) { return lobbywire::sizeVU32(v); }
};
// varsint32.
struct VS32
{
    using TextKind = Dec;
    template <class M> static void write(std::ostream& os, const M& v) { historywire::writeVS32(os, v); }
    template <class M> static void read(std::istream& is, M& v) { v = historywire::readVS32(is); }
    template <class M> static std::uint64_t size(const M& v) { return historywire::sizeVS32(v); }
};
struct Str
{
    using TextKind = Text;
    static void write(std::ostream& os, const CString& v) { lobbywire::writeStr(os, v); }
    // A text of up to 32767 bytes: its one-word length and its bytes, here; longer ones out of line.
    static void write(CByteWriter& out, const CString& v)
    {
        const std::size_t length = v.size();
        if (length > 0x7FFF)
        {
            writeValue(out, v);
            return;
        }
        const auto prefix = static_cast<std::uint16_t>(length);
        out.put(&prefix, sizeof(prefix));
        out.put(v.data(), length);
    }
    static std::size_t bound(const CString& v) { return v.size() + 4; }
    static char* put(char* p, const CString& v) { return putText(p, v); }
    static void read(std::istream& is, CString& v) { lobbywire::readStr(is, v); }
    static void read(CByteReader& in, CString& v) { readValue(in, v); }
    static std::uint64_t size(const CString& v) { return lobbywire::sizeStr(v); }
};
// A card code list: uint8 count, one int8 per code; new entries of a longer list read as Fill.
template <int Fill = 0> struct Cards
{
    using TextKind = void;
    static void check(const std::vector<int>& v) { historywire::checkCardListSize(v.size()); }
    static void write(std::ostream& os, const std::vector<int>& v) { historywire::writeCardList(os, v); }
    static void read(std::istream& is, std::vector<int>& v) { historywire::readCardList(is, v, Fill); }
    static std::uint64_t size(const std::vector<int>& v) { return historywire::sizeCardList(v); }
};
// A set of numbers behind a count of kind Count, each entry of kind Item. Reading adds the
// entries read to those the set holds, each once it has been read; with Merge false, the
// entries read replace them. A set of more than Max entries is refused before anything is
// written.
template <class Count, class Item, std::uint64_t Max = std::numeric_limits<std::uint32_t>::max(),
          bool Merge = true>
struct Set
{
    using TextKind = void;
    template <class S> static void check(const S& v)
    {
        if (v.size() > Max)
        {
            throw lum::base::ELogicError("vector size too long");
        }
    }
    template <class S> static void write(std::ostream& os, const S& v)
    {
        Count::write(os, static_cast<std::uint32_t>(v.size()));
        for (auto entry : v)
        {
            Item::write(os, entry);
        }
    }
    template <class S> static void write(CByteWriter& out, const S& v)
    {
        writeKind<Count>(out, static_cast<std::uint32_t>(v.size()));
        for (auto entry : v)
        {
            writeKind<Item>(out, entry);
        }
    }
    template <class S> static std::size_t bound(const S& v)
    {
        static_assert(HasPut<Count, std::uint32_t>::value && HasPut<Item, typename S::value_type>::value);
        std::size_t total = Count::bound(static_cast<std::uint32_t>(v.size()));
        if constexpr (IsFixed<Item>::value)
        {
            return total + Item::kBytes * v.size();
        }
        else
        {
            for (auto entry : v)
            {
                total += Item::bound(entry);
            }
            return total;
        }
    }
    template <class S> static char* put(char* p, const S& v)
    {
        p = Count::put(p, static_cast<std::uint32_t>(v.size()));
        for (auto entry : v)
        {
            p = Item::put(p, entry);
        }
        return p;
    }
    template <class In, class S> static void read(In& in, S& v)
    {
        std::uint32_t count = 0;
        readKind<Count>(in, count);
        S fresh;
        S& target = Merge ? v : fresh;
        for (std::uint32_t i = 0; i < count; ++i)
        {
            typename S::value_type entry{};
            readKind<Item>(in, entry);
            target.insert(entry);
        }
        if (!Merge)
        {
            v = std::move(fresh);
        }
    }
    template <class S> static std::uint64_t size(const S& v) { return countedSize<Count, Item>(v); }
};
using VU32Set = Set<VU32, VU32>;
using U32Set = Set<U32, U32>;

// A map behind a count of kind Count, each entry its key of kind Key and its value of kind
// Value, in key order. Reading replaces the map; a key read twice keeps the later value.
template <class Count, class Key, class Value> struct Map
{
    using TextKind = void;
    template <class V> static void write(std::ostream& os, const V& v)
    {
        Count::write(os, static_cast<std::uint32_t>(v.size()));
        for (const auto& [key, value] : v)
        {
            Key::write(os, key);
            Value::write(os, value);
        }
    }
    template <class V> static void read(std::istream& is, V& v)
    {
        std::uint32_t count = 0;
        Count::read(is, count);
        V entries;
        for (std::uint32_t i = 0; i < count; ++i)
        {
            typename V::key_type key{};
            Key::read(is, key);
            Value::read(is, entries[key]);
        }
        v = std::move(entries);
    }
    template <class V> static std::uint64_t size(const V& v)
    {
        std::uint64_t total = Count::size(static_cast<std::uint32_t>(v.size()));
        for (const auto& [key, value] : v)
        {
            total += Key::size(key) + Value::size(value);
        }
        return total;
    }
};

// A balance per money type: uint32 count, then money type (int8) and amount (packed64).
struct Balances
{
    using TextKind = void;
    static void write(std::ostream& os, const CBalanceList& v) { writeBalanceList(os, v); }
    static void read(std::istream& is, CBalanceList& v) { readBalanceList(is, v); }
    static std::uint64_t size(const CBalanceList& v) { return balanceListSize(v); }
};
// A nested record through its own write/read/size.
struct Rec
{
    using TextKind = RecText;
    template <class M> static void write(std::ostream& os, const M& v) { v.write(os); }
    template <class M> static void read(std::istream& is, M& v) { v.read(is); }
    template <class M> static std::uint64_t size(const M& v) { return v.size(); }
};
// A value of kind W read into a fresh default value that then replaces the member.
template <class W> struct Fresh : W
{
    template <class M> static void read(std::istream& is, M& v)
    {
        M fresh{};
        W::read(is, fresh);
        v = std::move(fresh);
    }
};

// A nested record made as E(Arg) before it is read (for records without a fitting default).
template <auto Arg> struct RecWith : Rec
{
    template <class E> static E make() { return E(Arg); }
};

template <class W, class E, class = void> struct HasMake : std::false_type
{
};
template <class W, class E>
struct HasMake<W, E, std::void_t<decltype(W::template make<E>())>> : std::true_type
{
};

template <class Item, class E> E makeEntry()
{
    if constexpr (HasMake<Item, E>::value)
    {
        return Item::template make<E>();
    }
    else
    {
        return E{};
    }
}

// A sequence behind a count of kind Count, each entry of kind Item, read entry by entry (a
// count beyond the data fails at the data's end without reserving room for it). A sequence of
// more than Max entries is refused before anything is written.
template <class Count, class Item, std::uint64_t Max = std::numeric_limits<std::uint32_t>::max()> struct Seq
{
    using TextKind = void;
    template <class V> static void check(const V& v)
    {
        if (v.size() > Max)
        {
            throw lum::base::ELogicError("vector size too long");
        }
        if constexpr (HasCheck<Item, typename V::value_type>::value)
        {
            for (const auto& entry : v)
            {
                Item::check(entry);
            }
        }
    }
    template <class V> static void write(std::ostream& os, const V& v)
    {
        Count::write(os, static_cast<std::uint32_t>(v.size()));
        for (const auto& entry : v)
        {
            Item::write(os, entry);
        }
    }
    template <class V> static void read(std::istream& is, V& v)
    {
        std::uint32_t count = 0;
        Count::read(is, count);
        if (count > Max)
        {
            throw lum::base::ELogicError("vector size too long");
        }
        V entries;
        for (std::uint32_t i = 0; i < count; ++i)
        {
            auto entry = makeEntry<Item, typename V::value_type>();
            Item::read(is, entry);
            entries.push_back(std::move(entry));
        }
        v = std::move(entries);
    }
    template <class V> static std::uint64_t size(const V& v) { return countedSize<Count, Item>(v); }
};

// A float that travels as a double. Not a number reads as 0 with NanAsZero (it would never equal
// itself, so a record holding it would never equal its own copy); values beyond the float range
// read as infinities (converting them would be undefined).
template <bool NanAsZero = true> struct FloatAsF64
{
    using TextKind = Double;
    static void write(std::ostream& os, float v) { lobbywire::writeFixed<double>(os, v); }
    static void read(std::istream& is, float& v)
    {
        const double value = lobbywire::readFixed<double>(is);
        if (NanAsZero && std::isnan(value))
        {
            v = 0.0f;
        }
        else if (value > std::numeric_limits<float>::max())
        {
            v = std::numeric_limits<float>::infinity();
        }
        else if (value < std::numeric_limits<float>::lowest())
        {
            v = -std::numeric_limits<float>::infinity();
        }
        else
        {
            v = static_cast<float>(value);
        }
    }
    static constexpr std::uint64_t size(float) { return 8; }
};

// A member kept by the record but not on the wire: it counts for equality only.
struct Kept
{
    using TextKind = void;
    template <class M> static void write(std::ostream&, const M&) {}
    template <class M> static void read(std::istream&, M&) {}
    template <class M> static constexpr std::uint64_t size(const M&) { return 0; }
};

// A field of kind W that equality passes over.
template <class W> struct Uncompared : W
{
    static constexpr bool kCompared = false;
};

template <class W, class = void> struct IsCompared : std::true_type
{
};
template <class W>
struct IsCompared<W, std::void_t<decltype(W::kCompared)>> : std::bool_constant<W::kCompared>
{
};

// A structure without wire operations of its own, through its field list L.
template <const auto& L> struct Struct;

// Whether text kind T prints a member of R with the help of the whole record.
template <class T, class R, class M, class = void> struct IsRecordText : std::false_type
{
};
template <class T, class R, class M>
struct IsRecordText<T, R, M,
                    std::void_t<decltype(T::append(std::declval<CString&>(), std::declval<const M&>(),
                                                   std::declval<const R&>()))>> : std::true_type
{
};

// --- field entries ----------------------------------------------------------------------

template <class R, class M, class W, class T> struct Field
{
    using Wire = W;
    const char* label; // nullptr: not in the text
    M R::*member;

    // A text-only entry (W void) may stand in a field list: it has no bytes and no say in equality.
    void check(const R& r) const
    {
        if constexpr (HasCheck<W, M>::value)
        {
            W::check(r.*member);
        }
    }
    void write(std::ostream& os, const R& r) const
    {
        if constexpr (!std::is_void_v<W>)
        {
            W::write(os, r.*member);
        }
    }
    void write(CByteWriter& out, const R& r) const
    {
        if constexpr (!std::is_void_v<W>)
        {
            writeKind<W>(out, r.*member);
        }
    }
    static constexpr bool kPuts = std::is_void_v<W> || HasPut<W, M>::value;
    std::size_t bound(const R& r) const
    {
        if constexpr (!std::is_void_v<W>)
        {
            return W::bound(r.*member);
        }
        return 0;
    }
    char* put(char* p, const R& r) const
    {
        if constexpr (!std::is_void_v<W>)
        {
            return W::put(p, r.*member);
        }
        return p;
    }
    void read(std::istream& is, R& r) const
    {
        if constexpr (!std::is_void_v<W>)
        {
            W::read(is, r.*member);
        }
    }
    void read(CByteReader& in, R& r) const
    {
        if constexpr (!std::is_void_v<W>)
        {
            readKind<W>(in, r.*member);
        }
    }
    std::uint64_t size(const R& r) const
    {
        if constexpr (!std::is_void_v<W>)
        {
            return W::size(r.*member);
        }
        return 0;
    }
    bool equal(const R& a, const R& b) const
    {
        if constexpr (!std::is_void_v<W> && IsCompared<W>::value)
        {
            return a.*member == b.*member;
        }
        return true;
    }
    void appendValue(CString& text, const R& r) const
    {
        if constexpr (IsRecordText<T, R, M>::value)
        {
            T::append(text, r.*member, r);
        }
        else if constexpr (!std::is_void_v<T>)
        {
            T::append(text, r.*member);
        }
    }
};

template <class W, class T = typename W::TextKind, class R, class M>
constexpr Field<R, M, W, T> field(const char* label, M R::*member)
{
    return {label, member};
}

// A field on the wire only.
template <class W, class R, class M> constexpr Field<R, M, W, void> wire(M R::*member)
{
    return {nullptr, member};
}

// A text entry of a member, in a text list.
template <class T, class R, class M> constexpr Field<R, M, void, T> textOnly(const char* label, M R::*member)
{
    return {label, member};
}

// A text entry computed from the whole record.
template <class R> struct TextItem
{
    const char* label;
    void (*appendFn)(CString&, const R&);
    void appendValue(CString& text, const R& r) const { appendFn(text, r); }
    // Not on the wire: a text item may stand in a field list.
    void check(const R&) const {}
    static constexpr bool kPuts = true;
    std::size_t bound(const R&) const { return 0; }
    char* put(char* p, const R&) const { return p; }
    template <class Out> void write(Out&, const R&) const {}
    template <class In> void read(In&, R&) const {}
    std::uint64_t size(const R&) const { return 0; }
    bool equal(const R&, const R&) const { return true; }
};
template <class R> constexpr TextItem<R> textItem(const char* label, void (*appendFn)(CString&, const R&))
{
    return {label, appendFn};
}

// A group of fields on the wire only while present(record) holds. Reading tests the condition
// on what has been read so far, so it must rest on fields before the group. Equality and
// checks cover the group's members whatever the condition; the text prints them only while
// it holds.
template <class P, class... F> struct When
{
    P present;
    std::tuple<F...> fields;

    template <class R> bool holds(const R& r) const { return std::invoke(present, r); }
    template <class R> void check(const R& r) const
    {
        if (holds(r))
        {
            forEach(fields, [&](const auto& f) { f.check(r); });
        }
    }
    template <class R> void write(std::ostream& os, const R& r) const
    {
        if (holds(r))
        {
            forEach(fields, [&](const auto& f) { f.write(os, r); });
        }
    }
    template <class R> void write(CByteWriter& out, const R& r) const
    {
        if (holds(r))
        {
            forEach(fields, [&](const auto& f) { writeEntry(out, f, r); });
        }
    }
    static constexpr bool kPuts = (EntryPuts<F>::value && ...);
    template <class R> std::size_t bound(const R& r) const
    {
        return holds(r) ? static_cast<std::size_t>(sumOf(fields, [&](const auto& f) { return f.bound(r); }))
                        : 0;
    }
    template <class R> char* put(char* p, const R& r) const
    {
        if (holds(r))
        {
            forEach(fields, [&](const auto& f) { p = f.put(p, r); });
        }
        return p;
    }
    template <class In, class R> void read(In& in, R& r) const
    {
        if (holds(r))
        {
            forEach(fields, [&](const auto& f) { readEntry(in, f, r); });
        }
    }
    template <class R> std::uint64_t size(const R& r) const
    {
        return holds(r) ? sumOf(fields, [&](const auto& f) { return f.size(r); }) : 0;
    }
    template <class R> bool equal(const R& a, const R& b) const
    {
        return allOf(fields, [&](const auto& f) { return f.equal(a, b); });
    }
};

// The negation of a condition.
template <class P> struct Not
{
    P condition;
    template <class R> bool operator()(const R& r) const { return !std::invoke(condition, r); }
};

// present: a predicate or a const member function of the record returning bool.
template <class P, class... F> constexpr When<P, F...> when(P present, std::tuple<F...> fields)
{
    return {present, fields};
}
template <class P, class... F> constexpr When<Not<P>, F...> unless(P absent, std::tuple<F...> fields)
{
    return {Not<P>{absent}, fields};
}

// A check of the whole record before anything is written (a refusal with the record's own
// message); no bytes, no text.
template <class R> struct Guard
{
    void (*checkFn)(const R&);
    void check(const R& r) const { checkFn(r); }
    static constexpr bool kPuts = true;
    std::size_t bound(const R&) const { return 0; }
    char* put(char* p, const R&) const { return p; }
    template <class Out> void write(Out&, const R&) const {}
    template <class In> void read(In&, R&) const {}
    std::uint64_t size(const R&) const { return 0; }
    bool equal(const R&, const R&) const { return true; }
};
template <class R> constexpr Guard<R> guard(void (*checkFn)(const R&))
{
    return {checkFn};
}

// Bytes a record writes and reads through functions of its own (where what is written is
// not the member that is read); no text, no say in equality.
template <class R> struct Custom
{
    void (*writeFn)(std::ostream&, const R&);
    void (*readFn)(std::istream&, R&);
    std::uint64_t (*sizeFn)(const R&);
    void check(const R&) const {}
    void write(std::ostream& os, const R& r) const { writeFn(os, r); }
    void read(std::istream& is, R& r) const { readFn(is, r); }
    std::uint64_t size(const R& r) const { return sizeFn(r); }
    bool equal(const R&, const R&) const { return true; }
};
template <class R>
constexpr Custom<R> custom(void (*writeFn)(std::ostream&, const R&), void (*readFn)(std::istream&, R&),
                           std::uint64_t (*sizeFn)(const R&))
{
    return {writeFn, readFn, sizeFn};
}

// A text entry of a member appended right after the previous item, without separator or label.
template <class R, class M, class T> struct Attached
{
    M R::*member;
    void check(const R&) const {}
    static constexpr bool kPuts = true;
    std::size_t bound(const R&) const { return 0; }
    char* put(char* p, const R&) const { return p; }
    template <class Out> void write(Out&, const R&) const {}
    template <class In> void read(In&, R&) const {}
    std::uint64_t size(const R&) const { return 0; }
    bool equal(const R&, const R&) const { return true; }
};
template <class T, class R, class M> constexpr Attached<R, M, T> attached(M R::*member)
{
    return {member};
}

// --- operations on a list ---------------------------------------------------------------

template <class R, class... F> void write(std::ostream& os, const R& r, const std::tuple<F...>& fields)
{
    forEach(fields, [&](const auto& f) { f.check(r); });
    forEach(fields, [&](const auto& f) { f.write(os, r); });
}

// The same to a byte cursor, each field through its cursor form where it has one. A list whose
// fields all write into reserved memory reserves their bound once and keeps the position in a
// local while it writes (through the cursor, each field would load and store it around its bytes).
template <class R, class... F> void write(CByteWriter& out, const R& r, const std::tuple<F...>& fields)
{
    forEach(fields, [&](const auto& f) { f.check(r); });
    if constexpr ((EntryPuts<F>::value && ...))
    {
        const auto bound = static_cast<std::size_t>(sumOf(fields, [&](const auto& f) { return f.bound(r); }));
        if (char* p = out.reserve(bound))
        {
            forEach(fields, [&](const auto& f) { p = f.put(p, r); });
            out.advanceTo(p);
            return;
        }
    }
    forEach(fields, [&](const auto& f) { writeEntry(out, f, r); });
}

// Reads into r in place; callers that must keep their value on failure read into a copy.
template <class R, class... F> void readInto(std::istream& is, R& r, const std::tuple<F...>& fields)
{
    forEach(fields, [&](const auto& f) { f.read(is, r); });
}

// The same from a byte cursor, each field through its cursor form where it has one.
template <class R, class... F> void readInto(CByteReader& in, R& r, const std::tuple<F...>& fields)
{
    forEach(fields, [&](const auto& f) { readEntry(in, f, r); });
}

// All or nothing: r changes only once every field has been read.
template <class R, class... F> void read(std::istream& is, R& r, const std::tuple<F...>& fields)
{
    R copy(r);
    readInto(is, copy, fields);
    r = std::move(copy);
}

template <class R, class T, std::size_t... I>
void readStagedIn(std::istream& is, R& r, const T& fields, std::index_sequence<I...>)
{
    std::tuple<std::decay_t<decltype(r.*std::get<I>(fields).member)>...> values;
    (std::tuple_element_t<I, T>::Wire::read(is, std::get<I>(values)), ...);
    ((r.*std::get<I>(fields).member = std::move(std::get<I>(values))), ...);
}

// All or nothing for a record that cannot be copied (a list of plain fields only): each field is
// read into a fresh value first, and r changes only once all have been read.
template <class R, class... F> void readStaged(std::istream& is, R& r, const std::tuple<F...>& fields)
{
    readStagedIn(is, r, fields, std::index_sequence_for<F...>{});
}

template <class R, class... F> std::uint64_t size(const R& r, const std::tuple<F...>& fields)
{
    return sumOf(fields, [&](const auto& f) { return f.size(r); });
}

template <class R, class... F> bool equal(const R& a, const R& b, const std::tuple<F...>& fields)
{
    return allOf(fields, [&](const auto& f) { return f.equal(a, b); });
}

// How a record prints its items: each item is preceded by sep (but the first when first is
// set), then its label and eq unless the label is empty.
struct TextStyle
{
    const char* sep = ", ";
    const char* eq = "=";
};

template <class R, class E>
void appendItem(CString& text, const R& r, const E& item, const TextStyle& style, bool& first)
{
    if (item.label == nullptr)
    {
        return;
    }
    if (!first)
    {
        text += style.sep;
    }
    first = false;
    if (item.label[0] != '\0')
    {
        text += item.label;
        text += style.eq;
    }
    item.appendValue(text, r);
}

template <class R, class P, class... F>
void appendItem(CString& text, const R& r, const When<P, F...>& group, const TextStyle& style, bool& first)
{
    if (group.holds(r))
    {
        forEach(group.fields, [&](const auto& item) { appendItem(text, r, item, style, first); });
    }
}

template <class R, class Q, class M, class T>
void appendItem(CString& text, const R& r, const Attached<Q, M, T>& item, const TextStyle&, bool&)
{
    T::append(text, r.*item.member);
}

template <class R, class Q> void appendItem(CString&, const R&, const Guard<Q>&, const TextStyle&, bool&) {}
template <class R, class Q> void appendItem(CString&, const R&, const Custom<Q>&, const TextStyle&, bool&) {}

template <class R, class... F>
void appendItems(CString& text, const R& r, const std::tuple<F...>& items, TextStyle style = {},
                 bool first = true)
{
    forEach(items, [&](const auto& item) { appendItem(text, r, item, style, first); });
}

// open, the items, close.
template <class R, class... F>
CString text(const char* open, const R& r, const std::tuple<F...>& items, const char* close,
             TextStyle style = {})
{
    CString out(kRecordTextReserve);
    out += open;
    appendItems(out, r, items, style);
    out += close;
    return out;
}

template <const auto& L> struct Struct
{
    using TextKind = void;
    template <class M> static void check(const M& v)
    {
        forEach(L, [&](const auto& f) { f.check(v); });
    }
    template <class M> static void write(std::ostream& os, const M& v)
    {
        forEach(L, [&](const auto& f) { f.write(os, v); });
    }
    template <class M> static void read(std::istream& is, M& v) { readInto(is, v, L); }
    template <class M> static std::uint64_t size(const M& v) { return recordfields::size(v, L); }
};

// "<class name>( <fields> )" of the records whose text names the most derived class.
inline CString classText(const char* className, const CString& fields)
{
    CString text(kRecordTextReserve);
    text += className;
    text += "( ";
    text += fields;
    text += " )";
    return text;
}

} // namespace Poker::recordfields

// write, read and size of a record class C whose wire form follows from its field list FIELDS.
#define KAV_RECORD_BYTES_FROM_FIELDS(C, FIELDS)                                                              \
    void C::write(std::ostream& os) const                                                                    \
    {                                                                                                        \
        ::Poker::recordfields::write(os, *this, FIELDS);                                                     \
    }                                                                                                        \
    void C::read(std::istream& is)                                                                           \
    {                                                                                                        \
        ::Poker::recordfields::read(is, *this, FIELDS);                                                      \
    }                                                                                                        \
    std::uint64_t C::size() const                                                                            \
    {                                                                                                        \
        return ::Poker::recordfields::size(*this, FIELDS);                                                   \
    }

// Those and toString: OPEN, the labelled items of TEXT_ITEMS separated by SEP, CLOSE.
#define KAV_RECORD_WIRE_WITH_TEXT_ITEMS(C, FIELDS, OPEN, TEXT_ITEMS, SEP, CLOSE)                             \
    KAV_RECORD_BYTES_FROM_FIELDS(C, FIELDS)                                                                  \
    lum::base::CStringUtf8 C::toString() const                                                               \
    {                                                                                                        \
        return ::Poker::recordfields::text(OPEN, *this, TEXT_ITEMS, CLOSE,                                   \
                                           ::Poker::recordfields::TextStyle{SEP});                           \
    }

// The same where the text prints the fields in wire order.
#define KAV_RECORD_WIRE_FROM_FIELDS(C, FIELDS, OPEN, SEP, CLOSE)                                             \
    KAV_RECORD_WIRE_WITH_TEXT_ITEMS(C, FIELDS, OPEN, FIELDS, SEP, CLOSE)

// toString as "<C>( ", toStringFields() of the most derived class and " )"; toStringFields as
// the items of TEXT_ITEMS separated by SEP.
#define KAV_RECORD_TEXT_THROUGH_FIELDS(C, TEXT_ITEMS, SEP)                                                   \
    lum::base::CStringUtf8 C::toString() const                                                               \
    {                                                                                                        \
        return ::Poker::recordfields::classText(#C, toStringFields());                                       \
    }                                                                                                        \
    lum::base::CStringUtf8 C::toStringFields() const                                                         \
    {                                                                                                        \
        return ::Poker::recordfields::text("", *this, TEXT_ITEMS, "",                                        \
                                           ::Poker::recordfields::TextStyle{SEP});                           \
    }

// Equality of a record class C over every field of FIELDS.
#define KAV_RECORD_EQUALITY_FROM_FIELDS(C, FIELDS)                                                           \
    bool C::operator==(const C& other) const                                                                 \
    {                                                                                                        \
        return ::Poker::recordfields::equal(*this, other, FIELDS);                                           \
    }

// All five operations.
#define KAV_RECORD_FROM_FIELDS(C, FIELDS, OPEN, SEP, CLOSE)                                                  \
    KAV_RECORD_WIRE_FROM_FIELDS(C, FIELDS, OPEN, SEP, CLOSE)                                                 \
    KAV_RECORD_EQUALITY_FROM_FIELDS(C, FIELDS)

#define KAV_RECORD_WITH_TEXT_ITEMS(C, FIELDS, OPEN, TEXT_ITEMS, SEP, CLOSE)                                  \
    KAV_RECORD_WIRE_WITH_TEXT_ITEMS(C, FIELDS, OPEN, TEXT_ITEMS, SEP, CLOSE)                                 \
    KAV_RECORD_EQUALITY_FROM_FIELDS(C, FIELDS)
