#include "logic/cardutils.h"

#include "logic/cardsset.h"
#include "lum/base/eexception.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>

namespace Poker
{

using lum::base::CStringUtf8;

namespace
{

const char* const kRankShortNames[] = {"2", "3",  "4", "5", "6", "7", "8",
                                       "9", "10", "J", "Q", "K", "A", "Joker"};
const char* const kRankNames[] = {"Deuce", "Three", "Four", "Five",  "Six",  "Seven", "Eight",
                                  "Nine",  "Ten",   "Jack", "Queen", "King", "Ace"};
const char* const kSuitNames[] = {"clubs", "diamonds", "hearts", "spades"};
const char* const kSuitLetters[] = {"c", "d", "h", "s"};

const char* const kAllMoneyTypes = "_TRfghijklmnoqsuvwPABCDE";
const char* const kCashMoneyTypes = "RfghijklmnoqsuvwPABCDE";

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\r' || c == '\f';
}

// Reads an optionally signed decimal int at pos (white space before it skipped).
// On success moves pos past the digits; fails on no digits or a value outside int.
bool readInt(const char* text, size_t length, size_t& pos, int& value)
{
    size_t p = pos;
    while (p < length && isBlank(text[p]))
    {
        ++p;
    }
    bool negative = false;
    if (p < length && (text[p] == '-' || text[p] == '+'))
    {
        negative = text[p] == '-';
        ++p;
    }
    if (p >= length || !std::isdigit(static_cast<unsigned char>(text[p])))
    {
        return false;
    }
    long long magnitude = 0;
    while (p < length && std::isdigit(static_cast<unsigned char>(text[p])))
    {
        magnitude = magnitude * 10 + (text[p] - '0');
        if (magnitude > static_cast<long long>(INT_MAX) + 1)
        {
            return false;
        }
        ++p;
    }
    long long signedValue = negative ? -magnitude : magnitude;
    if (signedValue > INT_MAX || signedValue < INT_MIN)
    {
        return false;
    }
    value = static_cast<int>(signedValue);
    pos = p;
    return true;
}

// Moves pos to the next character that is not white space; false at the end of the text.
bool skipBlanks(const char* text, size_t length, size_t& pos)
{
    while (pos < length && isBlank(text[pos]))
    {
        ++pos;
    }
    return pos < length;
}

CStringUtf8 joinCards(const std::vector<int>& cards, const char* open, const char* separator,
                      const char* close)
{
    CStringUtf8 result(256);
    result += open;
    for (size_t i = 0; i < cards.size(); ++i)
    {
        if (i != 0)
        {
            result += separator;
        }
        result += cardToString(cards[i], false);
    }
    result += close;
    return result;
}

std::set<int> makeSet(const char* characters)
{
    std::set<int> result;
    for (const char* c = characters; *c != 0; ++c)
    {
        result.insert(*c);
    }
    return result;
}

} // namespace

const char* rankShortNameRaw(int rank)
{
    return rank >= 0 && rank <= kJokerRank ? kRankShortNames[rank] : nullptr;
}

const char* rankNameRaw(int rank)
{
    return rank >= 0 && rank <= kAceRank ? kRankNames[rank] : nullptr;
}

CStringUtf8 rankShortName(int rank)
{
    return CStringUtf8(rankShortNameRaw(rank));
}

CStringUtf8 suitName(int suit)
{
    return suit >= 0 && suit <= 3 ? CStringUtf8(kSuitNames[suit]) : CStringUtf8();
}

CStringUtf8 suitLetter(int suit)
{
    return suit >= 0 && suit <= 3 ? CStringUtf8(kSuitLetters[suit]) : CStringUtf8();
}

CStringUtf8 rankName(int rank)
{
    return CStringUtf8(rankNameRaw(rank));
}

CStringUtf8 rankPluralName(int rank)
{
    const char* name = rankNameRaw(rank);
    if (name == nullptr)
    {
        return CStringUtf8();
    }
    CStringUtf8 result(name);
    result += rank == 4 ? "es" : "s";
    return result;
}

int rankFromShortName(const CStringUtf8& text)
{
    for (int rank = 0; rank <= kAceRank; ++rank)
    {
        if (text == kRankShortNames[rank])
        {
            return rank;
        }
    }
    return -1;
}

int suitFromLetter(const CStringUtf8& text)
{
    for (int suit = 0; suit <= 3; ++suit)
    {
        if (text == kSuitLetters[suit])
        {
            return suit;
        }
    }
    return -1;
}

CStringUtf8 cardToString(int code, bool hidden)
{
    if (code == kUnknownCard)
    {
        return CStringUtf8("##");
    }
    if (hidden)
    {
        return CStringUtf8("**");
    }
    CStringUtf8 result;
    if (code >= 0 && code <= 55)
    {
        result += kRankShortNames[code / 4];
        if (code / 4 == kJokerRank)
        {
            return result;
        }
    }
    result += kSuitLetters[cardSuit(code)];
    return result;
}

CStringUtf8 cardsToString(const std::vector<int>& cards)
{
    return joinCards(cards, "", ";", "");
}

CStringUtf8 cardsAsStringNoNLS(const std::vector<int>& cards)
{
    return joinCards(cards, "{", " ", "}");
}

CStringUtf8 cardsAsBracketStringNoNLS(const std::vector<int>& cards)
{
    return joinCards(cards, "[", " ", "]");
}

void sortCardsByRank(std::vector<int>& cards)
{
    std::stable_sort(cards.begin(), cards.end(), [](int a, int b) { return cardRank(a) < cardRank(b); });
}

void sortCardsBySuit(std::vector<int>& cards)
{
    // The unknown card has no suit: it goes first.
    auto suitKey = [](int code) { return code == kUnknownCard ? -1 : cardSuit(code); };
    std::stable_sort(cards.begin(), cards.end(), [&](int a, int b) { return suitKey(a) < suitKey(b); });
}

CStringUtf8 cardsSetAsStringNoNLS(const CCardsSet& set)
{
    const std::vector<int>& cards = set.cards();
    CStringUtf8 result(256);
    result += "{";
    for (size_t i = 0; i < cards.size(); ++i)
    {
        if (i != 0)
        {
            result += " ";
        }
        result += cardToString(cards[i], false);
    }
    // Only the sizes are printed, so a set whose groups count more cards than it holds
    // (possible after reading foreign data) prints as it is and reads nothing past its cards.
    if (set.hasChineseHands())
    {
        result += " (f=";
        result += CStringUtf8::fromInt64(static_cast<int64_t>(set.chineseHandSize(0)));
        result += " m=";
        result += CStringUtf8::fromInt64(static_cast<int64_t>(set.chineseHandSize(1)));
        result += " b=";
        result += CStringUtf8::fromInt64(static_cast<int64_t>(set.chineseHandSize(2)));
        result += ")";
    }
    else if (set.groupsCount() != 0)
    {
        result += " (";
        for (uint64_t size : set.groups())
        {
            result += CStringUtf8::fromUInt64(size);
            result += " ";
        }
        result += ")";
    }
    result += "}";
    return result;
}

CStringUtf8 cardsSetToDbString(const CCardsSet& set)
{
    CStringUtf8 result = intsToString(set.cards());
    for (uint64_t size : set.groups())
    {
        result += "-";
        result += CStringUtf8::fromUInt64(size);
    }
    return result;
}

void cardsSetFromDbString(const CStringUtf8& text, CCardsSet& set)
{
    set.clear();
    const char* data = text.c_str();
    const size_t length = text.size();
    size_t pos = 0;
    std::vector<int> cards;
    for (;;)
    {
        int card = 0;
        if (!readInt(data, length, pos, card))
        {
            break;
        }
        cards.push_back(card);
        if (!skipBlanks(data, length, pos))
        {
            break;
        }
        const char separator = data[pos++];
        if (separator != '-')
        {
            continue;
        }
        for (;;)
        {
            int size = 0;
            // A negative size is no size: it would wrap to a huge group.
            if (!readInt(data, length, pos, size) || size < 0)
            {
                break;
            }
            set.addGroup(static_cast<uint64_t>(size));
            if (!skipBlanks(data, length, pos) || data[pos] != '-')
            {
                break;
            }
            ++pos;
        }
        break;
    }
    set.appendCards(cards);
}

void cardsSetFromString(const CStringUtf8& text, CCardsSet& set)
{
    set.clear();
    const char* data = text.c_str();
    const size_t length = text.size();
    size_t start = 0;
    while (start <= length)
    {
        size_t end = start;
        while (end < length && data[end] != ';')
        {
            ++end;
        }
        size_t first = start;
        size_t last = end;
        while (first < last && isBlank(data[first]) && data[first] != '\f')
        {
            ++first;
        }
        while (last > first && isBlank(data[last - 1]) && data[last - 1] != '\f')
        {
            --last;
        }
        if (last > first)
        {
            const std::string token(data + first, last - first);
            if (token == "Joker")
            {
                set.appendCards({kJokerCard});
            }
            else
            {
                // Compared as bytes: a token may end inside a multi-byte character.
                int suit = -1;
                for (int i = 0; i < 4; ++i)
                {
                    if (token.back() == kSuitLetters[i][0])
                    {
                        suit = i;
                    }
                }
                const std::string rankText = token.substr(0, token.size() - 1);
                int rank = -1;
                for (int i = 0; i <= kAceRank; ++i)
                {
                    if (rankText == kRankShortNames[i])
                    {
                        rank = i;
                    }
                }
                if (suit < 0 || rank < 0)
                {
                    throw lum::base::ELogicError("Decode card name error");
                }
                set.appendCards({makeCard(rank, suit)});
            }
        }
        start = end + 1;
    }
}

CStringUtf8 intsToString(const std::vector<int>& values)
{
    CStringUtf8 result;
    for (size_t i = 0; i < values.size(); ++i)
    {
        if (i != 0)
        {
            result += ";";
        }
        result += CStringUtf8::fromInt32(values[i]);
    }
    return result;
}

void intsFromString(const CStringUtf8& text, std::vector<int>& values)
{
    values.clear();
    const char* data = text.c_str();
    const size_t length = text.size();
    size_t pos = 0;
    int value = 0;
    while (readInt(data, length, pos, value))
    {
        values.push_back(value);
        if (!skipBlanks(data, length, pos))
        {
            break;
        }
        ++pos; // the separator, whatever it is
    }
}

CStringUtf8 indexesToString(const std::vector<unsigned>& indexes)
{
    CStringUtf8 result;
    for (size_t i = 0; i < indexes.size(); ++i)
    {
        if (i != 0)
        {
            result += ";";
        }
        result += CStringUtf8::fromUInt64(static_cast<uint64_t>(indexes[i]) + 1);
    }
    return result;
}

void indexesFromString(const CStringUtf8& text, std::vector<unsigned>& indexes)
{
    std::vector<int> values;
    intsFromString(text, values);
    indexes.clear();
    indexes.reserve(values.size());
    for (int value : values)
    {
        indexes.push_back(static_cast<unsigned>(value) - 1u);
    }
}

const std::set<int>& allMoneyTypes()
{
    static const std::set<int> types = makeSet(kAllMoneyTypes);
    return types;
}

const std::set<int>& cashMoneyTypes()
{
    static const std::set<int> types = makeSet(kCashMoneyTypes);
    return types;
}

bool isMoneyType(int code)
{
    return allMoneyTypes().count(code) != 0;
}

bool isCashMoneyType(int code)
{
    return cashMoneyTypes().count(code) != 0;
}

int moneyTypeFromString(const CStringUtf8& text)
{
    if (text.empty())
    {
        return '_';
    }
    const int first = static_cast<unsigned char>(text.c_str()[0]);
    return isMoneyType(first) ? first : '_';
}

} // namespace Poker
