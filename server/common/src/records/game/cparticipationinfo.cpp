/*
 * Describes CParticipationInfo in one tuple whose order gives the bytes and, with two exceptions,
 * the text. m_isWin and m_cards each have a wire entry at their place in the stream and a separate
 * text entry further down. The printing style is chosen per field and leaves the bytes alone: rake
 * and ratePoints travel as plain P64 but print through Thousandths.
 */
#include "records/game/cparticipationinfo.h"

#include "../base/recordfields.h"
#include "logic/cardutils.h"

namespace Poker
{

using namespace recordfields;

namespace
{

// Takes the whole record because a textItem calls its function with the record, not with one
// member. The item's label is empty, so the card text stands without a name.
void appendCards(CString& text, const CParticipationInfo& r)
{
    text += cardsSetAsStringNoNLS(r.m_cards);
}

// The text moves isWin after lastCashValid and prints the cards last.
constexpr std::tuple kParticipationInfoFields{
    field<U32>("plId", &CParticipationInfo::m_plId),
    field<U8>("plEntryIdx", &CParticipationInfo::m_plEntryIdx),
    field<P64>("bet", &CParticipationInfo::m_bet),
    field<P64>("pot", &CParticipationInfo::m_pot),
    field<Bool, Word>("isOut", &CParticipationInfo::m_isOut),
    wire<Bool>(&CParticipationInfo::m_isWin),
    field<U8>("outRnd", &CParticipationInfo::m_outRnd),
    field<P64, Thousandths>("rake", &CParticipationInfo::m_rake),
    field<P64, Thousandths>("ratePoints", &CParticipationInfo::m_ratePoints),
    wire<Rec>(&CParticipationInfo::m_cards),
    field<P64>("lastCashAmount", &CParticipationInfo::m_lastCashAmount),
    field<Bool>("lastCashValid", &CParticipationInfo::m_lastCashValid),
    textOnly<Word>("isWin", &CParticipationInfo::m_isWin),
    field<Bool, Word>("cardsShown", &CParticipationInfo::m_cardsShown),
    field<Bool, Word>("isAway", &CParticipationInfo::m_isAway),
    field<Bool, Word>("isSB", &CParticipationInfo::m_isSB),
    field<Bool, Word>("isBB", &CParticipationInfo::m_isBB),
    field<P64>("insuranceCommission", &CParticipationInfo::m_insuranceCommission),
    field<P64>("insurancePayment", &CParticipationInfo::m_insurancePayment),
    field<VS32>("scorePoints", &CParticipationInfo::m_scorePoints),
    field<VS32>("wonPoints", &CParticipationInfo::m_wonPoints),
    field<VS32>("totalPoints", &CParticipationInfo::m_totalPoints),
    textItem<CParticipationInfo>("", appendCards),
};

} // namespace

KAV_RECORD_WIRE_FROM_FIELDS(CParticipationInfo, kParticipationInfoFields, "CParticipationInfo( ", ", ", " )")

} // namespace Poker
