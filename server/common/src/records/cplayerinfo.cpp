/*
 * Moves a full player record and its light form (id, avatar, nick) to and from a binary stream,
 * and renders both as text. The stream carries no field names or tags, so write() and read() must
 * list the same fields in the same order with matching widths, and size() must add up exactly what
 * write() emits. Each read() fills a local record and assigns it to the object as its last step.
 * The full record also builds a display name and decides whether a chat ban is in force at the
 * time a given clock shows.
 */
#include "records/cplayerinfo.h"

#include "lobbywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

// The order here is the format itself. Inserting, dropping or moving a line shifts the bytes of
// each later field, so the same change has to go into read() and size(), and a new field also
// belongs in operator==.
void CPlayerInfo::write(std::ostream& os) const
{
    writeU32(os, m_id);
    writeStr(os, m_firstName);
    writeStr(os, m_familyName);
    writeStr(os, m_middleName);
    writeStr(os, m_nick);
    writeStr(os, m_city);
    writeStr(os, m_extraInfo);
    writeBool(os, m_chatDisabled);
    writeBool(os, m_blocked);
    writeU32(os, m_upTime);
    writeVU32(os, m_avatar);
    writeI8(os, m_gender);
    writeVU32(os, m_lvl);
    writeBool(os, m_needApprove);
    writeU32(os, m_rate);
    writeBool(os, m_chatBanned);
    writeStr(os, m_chatBanningLimit);
    writeBool(os, m_affiliate);
    writeStr(os, m_tag);
    writeBool(os, m_pro);
    writeI32(os, m_proColor);
    writeStr(os, m_displayName);
    writeStr(os, m_country);
    writeI8(os, m_blockingReason);
    writeStr(os, m_tag2);
    writeU32(os, m_preferedCurrencyId);
    writeBool(os, m_isRabbitHuntingPurchased);
}

void CPlayerInfo::read(std::istream& is)
{
    // Starts from a default record, since the stream supplies each serialized field. If a reader
    // throws partway, the assignment at the end is not reached and the object keeps its former
    // values.
    CPlayerInfo r;
    r.m_id = readU32(is);
    readStr(is, r.m_firstName);
    readStr(is, r.m_familyName);
    readStr(is, r.m_middleName);
    readStr(is, r.m_nick);
    readStr(is, r.m_city);
    readStr(is, r.m_extraInfo);
    r.m_chatDisabled = readBool(is);
    r.m_blocked = readBool(is);
    r.m_upTime = readU32(is);
    r.m_avatar = readVU32(is);
    r.m_gender = readI8(is);
    r.m_lvl = readVU32(is);
    r.m_needApprove = readBool(is);
    r.m_rate = readU32(is);
    r.m_chatBanned = readBool(is);
    readStr(is, r.m_chatBanningLimit);
    r.m_affiliate = readBool(is);
    readStr(is, r.m_tag);
    r.m_pro = readBool(is);
    r.m_proColor = readI32(is);
    readStr(is, r.m_displayName);
    readStr(is, r.m_country);
    r.m_blockingReason = static_cast<char>(readI8(is));
    readStr(is, r.m_tag2);
    r.m_preferedCurrencyId = readU32(is);
    r.m_isRabbitHuntingPurchased = readBool(is);
    *this = std::move(r);
}

// Five 4-byte fields (id, upTime, rate, proColor, preferedCurrencyId) make 20 bytes, and seven
// flags plus two one-byte codes make 9, which gives the 29. Strings and the VU32 fields depend on
// their values and are measured one by one.
std::uint64_t CPlayerInfo::size() const
{
    // The 14 fixed-width fields take 29 bytes.
    return 29 + sizeStr(m_firstName) + sizeStr(m_familyName) + sizeStr(m_middleName) + sizeStr(m_nick) +
           sizeStr(m_city) + sizeStr(m_extraInfo) + sizeVU32(m_avatar) + sizeVU32(m_lvl) +
           sizeStr(m_chatBanningLimit) + sizeStr(m_tag) + sizeStr(m_displayName) + sizeStr(m_country) +
           sizeStr(m_tag2);
}

// Joins first, family and middle name in that order. The space is added together with the part it
// precedes, so an empty part leaves no double gap: "Ann", "" and "May" give "Ann May".
CString CPlayerInfo::fullName() const
{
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

// The flag bans with no time limit and wins over the date; the date is looked at only when the
// flag is off.
bool CPlayerInfo::isChatBanned(const lum::base::IClock& clock) const
{
    if (m_chatBanned)
    {
        return true;
    }
    // This value marks that no limit is set, so it has to be caught before the date arithmetic
    // below.
    if (m_chatBanningLimit == lum::base::emptyDateTime())
    {
        return false;
    }
    // Only a positive difference keeps the ban. When the limit equals the current UTC time the
    // difference is 0 and the player may chat again.
    return lum::base::timeDiff(m_chatBanningLimit, lum::base::utcNowAsString(clock)) > 0;
}

// The text follows its own order and wording, not the stream's: the three name parts appear merged
// through fullName(), gender comes before avatar, and m_extraInfo is not printed. It can't be
// parsed back into a record.
CString CPlayerInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "CPlayerInfo( id=";
    appendDecimal(text, m_id);
    text += ", name=";
    text += fullName();
    text += ", nick=";
    text += m_nick;
    text += ", city=";
    text += m_city;
    text += ", chatDisabled=";
    text += m_chatDisabled ? "true" : "false";
    text += ", blocked=";
    text += m_blocked ? "true" : "false";
    text += ", upTime=";
    appendDecimal(text, m_upTime);
    text += ", gender=";
    appendCodeChar(text, m_gender);
    text += ", avatar=";
    appendDecimal(text, m_avatar);
    text += ", lvl=";
    appendDecimal(text, m_lvl);
    text += ", needApprove=";
    text += m_needApprove ? "1" : "0";
    text += ", rate=";
    appendDecimal(text, m_rate);
    text += ", chatBanned=";
    text += m_chatBanned ? "true" : "false";
    text += ", chatBanningLimit=";
    text += m_chatBanningLimit;
    text += ", affiliate=";
    text += m_affiliate ? "true" : "false";
    text += ", tag=";
    text += m_tag;
    text += ", pro=";
    text += m_pro ? "true" : "false";
    text += ", proColor=";
    appendDecimal(text, m_proColor);
    text += ", displayName=";
    text += m_displayName;
    text += ", country=";
    text += m_country;
    text += ", blocking-reason=";
    appendCodeChar(text, m_blockingReason);
    text += ", tag2=";
    text += m_tag2;
    text += ", prefered-currency-id=";
    appendDecimal(text, m_preferedCurrencyId);
    text += ", is-rabbit-hunting-purchased=";
    text += m_isRabbitHuntingPurchased ? "1" : "0";
    text += " )";
    return text;
}

// Compares each field that write() sends, including volatile ones such as m_upTime, so two
// snapshots of one player taken at different moments can differ.
bool CPlayerInfo::operator==(const CPlayerInfo& o) const
{
    return m_id == o.m_id && m_firstName == o.m_firstName && m_familyName == o.m_familyName &&
           m_middleName == o.m_middleName && m_nick == o.m_nick && m_city == o.m_city &&
           m_extraInfo == o.m_extraInfo && m_chatDisabled == o.m_chatDisabled && m_blocked == o.m_blocked &&
           m_upTime == o.m_upTime && m_avatar == o.m_avatar && m_gender == o.m_gender && m_lvl == o.m_lvl &&
           m_needApprove == o.m_needApprove && m_rate == o.m_rate && m_chatBanned == o.m_chatBanned &&
           m_chatBanningLimit == o.m_chatBanningLimit && m_affiliate == o.m_affiliate && m_tag == o.m_tag &&
           m_pro == o.m_pro && m_proColor == o.m_proColor && m_displayName == o.m_displayName &&
           m_country == o.m_country && m_blockingReason == o.m_blockingReason && m_tag2 == o.m_tag2 &&
           m_preferedCurrencyId == o.m_preferedCurrencyId &&
           m_isRabbitHuntingPurchased == o.m_isRabbitHuntingPurchased;
}

// The avatar comes before the nick here, unlike in the full record, so the two forms are not
// prefixes of each other and each needs its own reader.
void CPlayerInfoLight::write(std::ostream& os) const
{
    writeU32(os, m_id);
    writeVU32(os, m_avatar);
    writeStr(os, m_nick);
}

void CPlayerInfoLight::read(std::istream& is)
{
    CPlayerInfoLight r;
    r.m_id = readU32(is);
    r.m_avatar = readVU32(is);
    readStr(is, r.m_nick);
    *this = std::move(r);
}

std::uint64_t CPlayerInfoLight::size() const
{
    // The 4 is the fixed width of m_id.
    return 4 + sizeVU32(m_avatar) + sizeStr(m_nick);
}

CString CPlayerInfoLight::toString() const
{
    CString text(kRecordTextReserve);
    text += "CPlayerInfoLight( id=";
    appendDecimal(text, m_id);
    text += ", avatar=";
    appendDecimal(text, m_avatar);
    text += ", nick=";
    text += m_nick;
    text += " )";
    return text;
}

} // namespace Poker
