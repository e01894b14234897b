/*
 * Carries an insurance offer with its outs and its seats. Both lists have two entries in the main
 * table, one for the bytes and one that prints them through a function. The seat table also serves
 * twice, as the byte layout of a seat and as its printed items.
 */
#include "records/table/cinsuranceoffer.h"

#include "../base/recordfields.h"
#include "logic/cardutils.h"

namespace Poker
{

using namespace recordfields;
using CSeat = CInsuranceOffer::CSeat;

namespace
{

constexpr std::tuple kInsuranceOfferSeatFields{
    field<U8>("idx", &CSeat::m_idx),
    field<FloatAsF64<>>("win", &CSeat::m_win),
    field<U8>("outs", &CSeat::m_outs),
};

void appendOuts(CString& text, const CInsuranceOffer& r)
{
    text += cardsToString(r.m_outs);
}

void appendSeats(CString& text, const CInsuranceOffer& r)
{
    text += "[";
    for (const CSeat& seat : r.m_seats)
    {
        text += "( ";
        appendItems(text, seat, kInsuranceOfferSeatFields);
        // The space follows the last seat too, so two seats end in ") ) ]" style spacing and no
        // seats print as "[]".
        text += ") ";
    }
    text += "]";
}

// The number of seats travels in one byte, and kMaxListSize bounds the list.
constexpr std::tuple kInsuranceOfferFields{
    field<U8>("favSeatIdx", &CInsuranceOffer::m_favSeatIdx),
    field<U8>("potIdx", &CInsuranceOffer::m_potIdx),
    field<P64>("pot", &CInsuranceOffer::m_pot),
    field<VU32>("timeout", &CInsuranceOffer::m_timeout),
    field<P64>("mandatory", &CInsuranceOffer::m_mandatory),
    field<P64>("secure", &CInsuranceOffer::m_secure),
    field<P64>("max", &CInsuranceOffer::m_max),
    wire<Cards<>>(&CInsuranceOffer::m_outs),
    textItem<CInsuranceOffer>("outs", appendOuts),
    wire<Seq<U8, Struct<kInsuranceOfferSeatFields>, CInsuranceOffer::kMaxListSize>>(
        &CInsuranceOffer::m_seats),
    textItem<CInsuranceOffer>("seats", appendSeats),
};

} // namespace

KAV_RECORD_FROM_FIELDS(CInsuranceOffer, kInsuranceOfferFields, "InsuranceOffer( ", ", ", "")

} // namespace Poker
