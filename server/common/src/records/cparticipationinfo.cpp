#include "records/cparticipationinfo.h"

#include "logic/cardutils.h"
#include "recordfields.h"

namespace Poker
{

using namespace recordfields;

namespace
{

using C = CParticipationInfo;

void appendCards(CString& text, const C& r)
{
    text += cardsSetAsStringNoNLS(r.m_cards);
}

// The text moves isWin after lastCashValid and prints the cards last.
constexpr std::tuple kFields{
    field<U32>("plId", &C::m_plId),
    field<U8>("plEntryIdx", &C::m_plEntryIdx),
    field<P64>("bet", &C::m_bet),
    field<P64>("pot", &C::m_pot),
    field<Bool, Word>("isOut", &C::m_isOut),
    wire<Bool>(&C::m_isWin),
    field<U8>("outRnd", &C::m_outRnd),
    field<P64, Thousandths>("rake", &C::m_rake),
    field<P64, Thousandths>("ratePoints", &C::m_ratePoints),
    wire<Rec>(&C::m_cards),
    field<P64>("lastCashAmount", &C::m_lastCashAmount),
    field<Bool>("lastCashValid", &C::m_lastCashValid),
    textOnly<Word>("isWin", &C::m_isWin),
    field<Bool, Word>("cardsShown", &C::m_cardsShown),
    field<Bool, Word>("isAway", &C::m_isAway),
    field<Bool, Word>("isSB", &C::m_isSB),
    field<Bool, Word>("isBB", &C::m_isBB),
    field<P64>("insuranceCommission", &C::m_insuranceCommission),
    field<P64>("insurancePayment", &C::m_insurancePayment),
    field<VS32>("scorePoints", &C::m_scorePoints),
    field<VS32>("wonPoints", &C::m_wonPoints),
    field<VS32>("totalPoints", &C::m_totalPoints),
    textItem<C>("", appendCards),
};

} // namespace

KAV_RECORD_WIRE_FROM_FIELDS(CParticipationInfo, kFields, "CParticipationInfo( ", ", ", " )")

} // namespace Poker
