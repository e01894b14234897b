/*
 * Extends the base table state with the fields of a rummy table, covering their transfer, their
 * text form and the test for wild cards. The base fields come first on the wire and the rummy
 * fields follow in list order, so sender and receiver must use the same order. Reading, copying
 * and stamping work as in the base.
 */
#include "gamestate/crummyclientgamestate.h"

#include "gamestatefields.h"
#include "logic/cardutils.h"

namespace Poker
{

using namespace gamestatefields;

namespace
{

using R = CRummyClientGameState;
using COpenDeckEntry = R::COpenDeckEntry;

// The card code is signed, so negative "no card" codes survive the transfer; the seat is an
// unsigned byte.
constexpr std::tuple kOpenDeckEntry{
    wire<I8>(&COpenDeckEntry::first),
    wire<U8>(&COpenDeckEntry::second),
};

// The one-byte counts of these lists limit their length, and a list that is too long is refused on
// writing.
constexpr auto kRummyClientGameStateFields =
    std::tuple_cat(kBaseFields, std::tuple{
                                    wire<I8>(&R::m_rummyTableState),
                                    wire<I8>(&R::m_wildJoker),
                                    wire<I8>(&R::m_finishSlot),
                                    wire<List<Struct<kOpenDeckEntry>>>(&R::m_openDeck),
                                    wire<U8>(&R::m_batchCount),
                                    wire<U8>(&R::m_batchNumber),
                                    wire<List<Rec>>(&R::m_handResults),
                                    wire<U8>(&R::m_finishSeat),
                                    wire<Amounts>(&R::m_sharedPrizes),
                                });

} // namespace

KAV_GAMESTATE_FROM_FIELDS(CRummyClientGameState, kRummyClientGameStateFields)

lum::base::CStringUtf8 CRummyClientGameState::toString() const
{
    lum::base::CStringUtf8 text(kRecordTextReserve);
    // The state shown is m_rummyTableState, not the base's m_tableState, which this text leaves
    // out.
    gamestatewire::appendHeader(text, "CRummyClientGameState( tableState=", m_rummyTableState, *this);
    gamestatewire::appendActions(text, m_availableActions);
    text += "\n";
    text += "dealerIdx=";
    appendDecimal(text, static_cast<unsigned long long>(m_dealerIdx));
    appendTurnIndexes(text, *this);
    text += "wildJoker=";
    text += cardToString(m_wildJoker);
    text += "   finishSlot=";
    text += cardToString(m_finishSlot);
    text += "   finishSeat=";
    appendDecimal(text, static_cast<unsigned long long>(m_finishSeat));
    text += "   openDeck=[";
    // Stored as (card, seat) but printed seat first, so an entry from seat 3 reads "( 3 : card )".
    for (const auto& [card, seat] : m_openDeck)
    {
        text += "( ";
        appendDecimal(text, static_cast<unsigned long long>(seat));
        text += " : ";
        text += cardToString(card);
        text += " )";
    }
    text += "]\n";
    appendIds(text, *this);
    text += "   batch=";
    appendDecimal(text, static_cast<unsigned long long>(m_batchNumber));
    text += "/";
    appendDecimal(text, static_cast<unsigned long long>(m_batchCount));
    text += "\n";
    appendTimersAndFlags(text, *this, {{kFlagA, 'A'}, {kShowNames, 'F'}});
    text += "\n";
    // Rakes, shared prizes and hand results are each left out while empty.
    if (!m_seatRakes.empty())
    {
        gamestatewire::appendAmounts(text, "Seat rakes [ ", m_seatRakes);
        text += "\n";
    }
    if (!m_sharedPrizes.empty())
    {
        text += "Shared prizes [";
        for (long long prize : m_sharedPrizes)
        {
            appendDecimal(text, prize);
            text += " ";
        }
        text += "]\n";
    }
    if (!m_handResults.empty())
    {
        text += "Hand results [\n";
        for (const auto& result : m_handResults)
        {
            text += "    ";
            text += result.toString();
            text += "\n";
        }
        text += "]\n";
    }
    return text;
}

// Needed so that a copy made through a base pointer keeps the rummy fields.
std::unique_ptr<CClientGameStateBase> CRummyClientGameState::clone() const
{
    return std::make_unique<CRummyClientGameState>(*this);
}

bool CRummyClientGameState::isWildCard(int card, int wildJoker)
{
    // Every negative code is no card: by rank alone, -2 and -3 would pass for twos.
    if (wildJoker < 0 || card < 0)
    {
        return false;
    }
    const int rank = cardRank(card);
    const int wildRank = cardRank(wildJoker);
    // Suits do not matter: if the wild joker is a seven, every seven is wild. If it is itself of
    // joker rank, aces are wild as well as cards of that rank; a king is not.
    return rank == wildRank || (rank == kAceRank && wildRank == kJokerRank);
}

} // namespace Poker
