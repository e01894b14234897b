/*
 * Converts evaluated hands to and from text: English names, string ids, one-letter codes and the
 * compact combination text. One table ties each kind to its letter and id, and byKind and byLetter
 * search it for the public lookups. Incoming text passes isCombinationText before parse splits it,
 * because parse reads fixed positions unchecked. A combination built from text takes its kind from
 * the letter; the cards are not evaluated again here.
 */
#include "logic/combinationtexts.h"

#include "logic/cardutils.h"

#include <cstring>

namespace Poker
{

using lum::base::CStringUtf8;

namespace
{

struct SKindText
{
    int kind;
    char letter;
    const char* id;
};

// Kinds and letters are each unique here, which makes the mapping reversible: 6 gives 'D' and 'D'
// gives 6. A duplicate would be hidden behind the earlier entry, since both searches stop at the
// first match.
const SKindText kKindTexts[] = {
    {9, 'A', "card.comb.royal-flush"},
    {8, 'B', "card.comb.straight-flush"},
    {7, 'C', "card.comb.four-of-kind"},
    {6, 'D', "card.comb.full-house"},
    {5, 'E', "card.comb.flush"},
    {4, 'F', "card.comb.straight"},
    {3, 'G', "card.comb.three-of-kind"},
    {2, 'H', "card.comb.two-pairs"},
    {1, 'I', "card.comb.pair"},
    {0, 'J', "card.comb.none"},
    {-1, 'K', "card.comb.eight-high"},
    {-2, 'L', "card.comb.seven-high"},
    {-3, 'M', "card.comb.six-high"},
    {-4, 'N', "card.comb.five-high"},
    {-79, '1', "card.comb.razz.wheel"},
    {-86, 'Z', "card.comb.badugi.one-card"},
    {-87, 'Y', "card.comb.badugi.two-card"},
    {-88, 'X', "card.comb.badugi.three-card"},
    {-89, 'W', "card.comb.badugi.badugi"},
    {-93, 'V', "card.comb.27td.nine-perfect"},
    {-94, 'U', "card.comb.27td.rough-eighty-seven"},
    {-95, '&', "card.comb.27td.noname17"},
    {-96, '+', "card.comb.27td.noname16"},
    {-97, '#', "card.comb.27td.noname15"},
    {-98, '@', "card.comb.27td.noname14"},
    {-99, '9', "card.comb.27td.noname13"},
    {-100, 'T', "card.comb.27td.average-eight"},
    {-101, '8', "card.comb.27td.noname11"},
    {-102, 'S', "card.comb.27td.seven-smooth"},
    {-103, 'R', "card.comb.27td.rough-eighty-six"},
    {-104, '7', "card.comb.27td.noname8"},
    {-105, '6', "card.comb.27td.noname7"},
    {-106, '5', "card.comb.27td.noname6"},
    {-107, 'Q', "card.comb.27td.eight-perfect"},
    {-108, '4', "card.comb.27td.noname4"},
    {-109, '3', "card.comb.27td.noname3"},
    {-110, '2', "card.comb.27td.noname2"},
    {-111, 'P', "card.comb.27td.seven-perfect"},
};

const SKindText* byKind(int kind)
{
    for (const SKindText& entry : kKindTexts)
    {
        if (entry.kind == kind)
        {
            return &entry;
        }
    }
    return nullptr;
}

const SKindText* byLetter(char letter)
{
    for (const SKindText& entry : kKindTexts)
    {
        if (entry.letter == letter)
        {
            return &entry;
        }
    }
    return nullptr;
}

CStringUtf8 longName(int code)
{
    // A negative code is turned into rank -1 directly, so cardRank is called for known cards only.
    return rankName(code < 0 ? -1 : cardRank(code));
}

CStringUtf8 pluralName(int code)
{
    return rankPluralName(code < 0 ? -1 : cardRank(code));
}

const char* formatOf(int kind)
{
    switch (kind)
    {
    case 1:
        return "a pair of ";
    case 2:
        return "two pair, ";
    case 3:
        return "three of a kind, ";
    case 4:
        return "a straight, ";
    case 5:
        return "a flush, ";
    case 6:
        return "a full house, ";
    case 7:
        return "four of a kind, ";
    case 8:
        return "a straight flush, ";
    case 9:
        return "a royal flush, ";
    default:
        return "high card ";
    }
}

bool isSpaceChar(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\r' || c == '\f';
}

struct SParsedText
{
    char letter = 0;
    // These defaults stand when the text ends after the cards: game type 'H', not the low part.
    int gameType = 'H';
    bool low = false;
    std::vector<int> cards;
};

// The text must be a combination text.
SParsedText parse(const CStringUtf8& text)
{
    // Behind the letter and separator come the cards, then optionally a game type character, then
    // optionally 'L' for the low part. With '.' as separator, a text ending in ".C.L" gives
    // gameType 'C' and low true. Parsing stops at the first white space, so anything after it is
    // ignored.
    SParsedText parsed;
    const char* data = text.c_str();
    parsed.letter = data[0];
    const char separator = data[1];
    size_t end = 2;
    while (end < text.size() && !isSpaceChar(data[end]))
    {
        ++end;
    }
    const std::string rest(data + 2, end - 2);
    const size_t p = rest.find(separator);
    std::string cardsPart = rest;
    if (p != std::string::npos)
    {
        cardsPart = rest.substr(0, p);
        if (p + 1 < rest.size())
        {
            parsed.gameType = static_cast<unsigned char>(rest[p + 1]);
            const size_t q = rest.find(separator, p + 1);
            if (q != std::string::npos && q + 1 < rest.size())
            {
                parsed.low = rest[q + 1] == 'L';
            }
        }
    }
    intsFromString(CStringUtf8(cardsPart), parsed.cards);
    return parsed;
}

} // namespace

CStringUtf8 combinationName(const CCombination& combination)
{
    const int kind = combination.kind();
    const auto& c = combination.cards();
    const int first = combination.firstPairIndex();
    const int second = combination.secondPairIndex();
    CStringUtf8 result(formatOf(kind));
    switch (kind)
    {
    case 1:
    case 3:
    case 7:
        // A negative index must not reach the subscript, so it is passed on as card -1.
        result += pluralName(first < 0 ? -1 : c[static_cast<size_t>(first)]);
        break;
    case 2:
        result += pluralName(first < 0 ? -1 : c[static_cast<size_t>(first)]);
        result += " and ";
        result += pluralName(second < 0 ? -1 : c[static_cast<size_t>(second)]);
        break;
    case 4:
    case 8:
        result += longName(c[4]);
        result += " to ";
        result += longName(c[0]);
        break;
    case 5:
        result += longName(c[0]);
        result += " high";
        break;
    case 6:
    {
        // The middle card belongs to the three in either layout. If c[0] shares its rank, the
        // three come first and the pair starts at c[3]; otherwise the pair is in front at c[0].
        const int pairCard = cardRank(c[0]) == cardRank(c[2]) ? c[3] : c[0];
        result += pluralName(c[2]);
        result += " full of ";
        result += pluralName(pairCard);
        break;
    }
    case 9:
        break;
    default:
    {
        size_t i = 0;
        if (handcore::isLowEvaluation(combination.gameType(), combination.isLow()))
        {
            // Where aces play low, the high card is the first non-ace: ace, seven, five is named
            // after the seven. The check of c[i + 1] keeps an ace that no known card follows.
            while (i + 1 < c.size() && c[i] >= 0 && cardRank(c[i]) == kAceRank && c[i + 1] >= 0)
            {
                ++i;
            }
        }
        result += c[i] < 0 ? CStringUtf8("#") : longName(c[i]);
        break;
    }
    }
    return result;
}

CStringUtf8 kindStringId(int kind)
{
    const SKindText* entry = byKind(kind);
    return CStringUtf8(entry != nullptr ? entry->id : "card.comb.unknown");
}

CStringUtf8 combinationStringId(const CCombination& combination)
{
    const int kind = combination.kind();
    // Evaluation type 'R' gets an empty id for hands with paired ranks; its other kinds use the
    // table.
    if (combination.evaluationType() == 'R' &&
        (kind == 1 || kind == 2 || kind == 3 || kind == 6 || kind == 7))
    {
        return CStringUtf8();
    }
    return kindStringId(kind);
}

char kindLetter(int kind)
{
    const SKindText* entry = byKind(kind);
    // An unknown kind gives the zero character, while kind 0 is in the table and gives 'J'.
    return entry != nullptr ? entry->letter : 0;
}

int kindFromLetter(char letter)
{
    const SKindText* entry = byLetter(letter);
    // Zero is also the kind of 'J', so the result alone does not tell an unknown letter from that
    // one.
    return entry != nullptr ? entry->kind : 0;
}

bool isCombinationText(const CStringUtf8& text)
{
    // Testing the size first keeps the fixed subscripts here and in parse inside the text.
    if (text.size() < 6 || text.c_str()[1] != '.')
    {
        return false;
    }
    return byLetter(text.c_str()[0]) != nullptr;
}

CCombination combinationFromText(const CStringUtf8& text)
{
    if (!isCombinationText(text))
    {
        return CCombination('H');
    }
    const SParsedText parsed = parse(text);
    CCombination combination(parsed.gameType);
    combination.setLowPart(parsed.low);
    combination.setSortedCards(parsed.cards);
    combination.setKind(kindFromLetter(parsed.letter));
    return combination;
}

std::vector<int> cardsFromCombinationText(const CStringUtf8& text)
{
    if (!isCombinationText(text))
    {
        return {};
    }
    return parse(text).cards;
}

std::vector<int> displayCards(const CCombination& combination)
{
    std::vector<int> cards;
    for (int code : combination.combinationCards())
    {
        if (code != kUnknownCard)
        {
            cards.push_back(code);
        }
    }
    if (handcore::isLowEvaluation(combination.gameType(), combination.isLow()))
    {
        // Moves leading aces behind the other cards, so A 7 5 becomes 7 5 A. The limit on moves
        // ends the loop when every card is an ace, and for an empty list it is 0, so front() is
        // not called on one.
        for (size_t moves = 0; moves < cards.size() && cardRank(cards.front()) == kAceRank; ++moves)
        {
            const int ace = cards.front();
            cards.erase(cards.begin());
            cards.push_back(ace);
        }
    }
    return cards;
}

} // namespace Poker
