#include "records/chandhistoryrec.h"

#include "logic/cardutils.h"
#include "recordfields.h"

namespace Poker
{

using namespace recordfields;

namespace
{

using C = CHandHistoryRec;

// A card set as a code list. Reading keeps the set's groups when they still fit the cards read;
// new codes of a longer list read as -1.
struct CardSetCodes
{
    using TextKind = void;
    static void check(const CCardsSet& set) { historywire::checkCardListSize(set.cardsCount()); }
    static void write(std::ostream& os, const CCardsSet& set) { historywire::writeCardList(os, set.cards()); }
    static void read(std::istream& is, CCardsSet& set)
    {
        std::vector<int> cards = set.cards();
        historywire::readCardList(is, cards, -1);
        if (set.cardsInGroupsTotalCount() > cards.size())
        {
            set.setCards(cards);
            return;
        }
        const std::vector<uint64_t> groups = set.groups();
        const int kind = set.groupsKind();
        set.setCards(cards);
        set.setGroups(groups);
        set.setGroupsKind(kind);
    }
    static std::uint64_t size(const CCardsSet& set) { return historywire::sizeCardList(set.cards()); }
};

struct CardSetText
{
    static void append(CString& text, const CCardsSet& set) { text += cardsSetAsStringNoNLS(set); }
};

// The text prints the start before the end, the cards and the readiness before the result.
constexpr std::tuple kFields{
    field<U32>("gameId", &C::m_gameId),
    field<U32>("tableId", &C::m_tableId),
    field<Str>("tableName", &C::m_tableName),
    textOnly<Text>("gameStart", &C::m_gameStart),
    field<Str>("gameEnd", &C::m_gameEnd),
    wire<Str>(&C::m_result),
    wire<Str>(&C::m_gameStart),
    field<P64>("gamePot", &C::m_gamePot),
    wire<Bool>(&C::m_replayReady),
    field<CardSetCodes, CardSetText>("tableCards", &C::m_tableCards),
    field<CardSetCodes, CardSetText>("handCards", &C::m_handCards),
    textOnly<Word>("replayReady", &C::m_replayReady),
    textOnly<Text>("result", &C::m_result),
};

} // namespace

KAV_RECORD_WIRE_FROM_FIELDS(CHandHistoryRec, kFields, "CHandHistoryRec( ", ", ", ")")

} // namespace Poker
