/*
 * Gives CPlayerInfo and the smaller CPlayerInfoLight their bytes and texts, and works out a
 * player's full name and chat ban. CPlayerInfo uses one tuple for the bytes and another for the
 * text, which joins the three name parts through fullName(). CPlayerInfoLight needs only one
 * tuple, as both its forms share an order.
 */
#include "records/player/cplayerinfo.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

// Entry order is the byte order, so writer and reader must agree on it; an entry moved or inserted
// shifts all that follow.
constexpr std::tuple kPlayerInfoFields{
    wire<U32>(&CPlayerInfo::m_id),
    wire<Str>(&CPlayerInfo::m_firstName),
    wire<Str>(&CPlayerInfo::m_familyName),
    wire<Str>(&CPlayerInfo::m_middleName),
    wire<Str>(&CPlayerInfo::m_nick),
    wire<Str>(&CPlayerInfo::m_city),
    wire<Str>(&CPlayerInfo::m_extraInfo),
    wire<Bool>(&CPlayerInfo::m_chatDisabled),
    wire<Bool>(&CPlayerInfo::m_blocked),
    wire<U32>(&CPlayerInfo::m_upTime),
    wire<VU32>(&CPlayerInfo::m_avatar),
    wire<I8>(&CPlayerInfo::m_gender),
    wire<VU32>(&CPlayerInfo::m_lvl),
    wire<Bool>(&CPlayerInfo::m_needApprove),
    wire<U32>(&CPlayerInfo::m_rate),
    wire<Bool>(&CPlayerInfo::m_chatBanned),
    wire<Str>(&CPlayerInfo::m_chatBanningLimit),
    wire<Bool>(&CPlayerInfo::m_affiliate),
    wire<Str>(&CPlayerInfo::m_tag),
    wire<Bool>(&CPlayerInfo::m_pro),
    wire<I32>(&CPlayerInfo::m_proColor),
    wire<Str>(&CPlayerInfo::m_displayName),
    wire<Str>(&CPlayerInfo::m_country),
    wire<I8>(&CPlayerInfo::m_blockingReason),
    wire<Str>(&CPlayerInfo::m_tag2),
    wire<U32>(&CPlayerInfo::m_preferedCurrencyId),
    wire<Bool>(&CPlayerInfo::m_isRabbitHuntingPurchased),
};

// Differs from the byte list beyond the joined name: gender prints before avatar, and m_extraInfo
// has no item, so it travels in the bytes but does not show in the text.
constexpr std::tuple kPlayerInfoTextItems{
    textOnly<Dec>("id", &CPlayerInfo::m_id),
    textItem<CPlayerInfo>("name", [](CString& t, const CPlayerInfo& r) { t += r.fullName(); }),
    textOnly<Text>("nick", &CPlayerInfo::m_nick),
    textOnly<Text>("city", &CPlayerInfo::m_city),
    textOnly<Word>("chatDisabled", &CPlayerInfo::m_chatDisabled),
    textOnly<Word>("blocked", &CPlayerInfo::m_blocked),
    textOnly<Dec>("upTime", &CPlayerInfo::m_upTime),
    textOnly<Code>("gender", &CPlayerInfo::m_gender),
    textOnly<Dec>("avatar", &CPlayerInfo::m_avatar),
    textOnly<Dec>("lvl", &CPlayerInfo::m_lvl),
    textOnly<Digit>("needApprove", &CPlayerInfo::m_needApprove),
    textOnly<Dec>("rate", &CPlayerInfo::m_rate),
    textOnly<Word>("chatBanned", &CPlayerInfo::m_chatBanned),
    textOnly<Text>("chatBanningLimit", &CPlayerInfo::m_chatBanningLimit),
    textOnly<Word>("affiliate", &CPlayerInfo::m_affiliate),
    textOnly<Text>("tag", &CPlayerInfo::m_tag),
    textOnly<Word>("pro", &CPlayerInfo::m_pro),
    textOnly<Dec>("proColor", &CPlayerInfo::m_proColor),
    textOnly<Text>("displayName", &CPlayerInfo::m_displayName),
    textOnly<Text>("country", &CPlayerInfo::m_country),
    textOnly<Code>("blocking-reason", &CPlayerInfo::m_blockingReason),
    textOnly<Text>("tag2", &CPlayerInfo::m_tag2),
    textOnly<Dec>("prefered-currency-id", &CPlayerInfo::m_preferedCurrencyId),
    textOnly<Digit>("is-rabbit-hunting-purchased", &CPlayerInfo::m_isRabbitHuntingPurchased),
};

// The avatar comes before the nick here, the reverse of CPlayerInfo's byte order, so the two
// layouts are not interchangeable.
constexpr std::tuple kPlayerInfoLightFields{
    field<U32>("id", &CPlayerInfoLight::m_id),
    field<VU32>("avatar", &CPlayerInfoLight::m_avatar),
    field<Str>("nick", &CPlayerInfoLight::m_nick),
};

KAV_RECORD_WITH_TEXT_ITEMS(CPlayerInfo, kPlayerInfoFields, "CPlayerInfo( ", kPlayerInfoTextItems, ", ", " )")
KAV_RECORD_FROM_FIELDS(CPlayerInfoLight, kPlayerInfoLightFields, "CPlayerInfoLight( ", ", ", " )")

CString CPlayerInfo::fullName() const
{
    // Joins first, family and middle name in that order. The empty tests keep a missing part from
    // leaving a stray space behind: "Ann" and "May" without a family name give "Ann May".
    CString name = m_firstName;
    if (!m_familyName.empty())
    {
        name += " ";
        name += m_familyName;
    }
    if (!m_middleName.empty())
    {
        name += " ";
        name += m_middleName;
    }
    return name;
}

bool CPlayerInfo::isChatBanned(const lum::base::IClock& clock) const
{
    // The flag alone is enough for a ban, whatever the limit says.
    if (m_chatBanned)
    {
        return true;
    }
    // The empty date stands for no timed ban and has to be caught before the comparison, which
    // needs a real time.
    if (m_chatBanningLimit == lum::base::emptyDateTime())
    {
        return false;
    }
    // The limit is compared with the current UTC time, so it must be stored in UTC too. A
    // difference of zero counts as not banned: the ban ends at the limit itself.
    return lum::base::timeDiff(m_chatBanningLimit, lum::base::utcNowAsString(clock)) > 0;
}

} // namespace Poker
