#include "records/game/chandhistoryrec.h"

#include "../base/recordfields.h"
#include "logic/cardutils.h"

namespace Poker
{

using namespace recordfields;

namespace
{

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
constexpr std::tuple kHandHistoryRecFields{
    field<U32>("gameId", &CHandHistoryRec::m_gameId),
    field<U32>("tableId", &CHandHistoryRec::m_tableId),
    field<Str>("tableName", &CHandHistoryRec::m_tableName),
    textOnly<Text>("gameStart", &CHandHistoryRec::m_gameStart),
    field<Str>("gameEnd", &CHandHistoryRec::m_gameEnd),
    wire<Str>(&CHandHistoryRec::m_result),
    wire<Str>(&CHandHistoryRec::m_gameStart),
    field<P64>("gamePot", &CHandHistoryRec::m_gamePot),
    wire<Bool>(&CHandHistoryRec::m_replayReady),
    field<CardSetCodes, CardSetText>("tableCards", &CHandHistoryRec::m_tableCards),
    field<CardSetCodes, CardSetText>("handCards", &CHandHistoryRec::m_handCards),
    textOnly<Word>("replayReady", &CHandHistoryRec::m_replayReady),
    textOnly<Text>("result", &CHandHistoryRec::m_result),
};

} // namespace

KAV_RECORD_WIRE_FROM_FIELDS(CHandHistoryRec, kHandHistoryRecFields, "CHandHistoryRec( ", ", ", ")")

} // namespace Poker
