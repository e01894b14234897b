#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"
#include "lum/base/datetime.h"

#include <cstdint>

namespace Poker
{

// A player's account as the lobby knows it.
class CPlayerInfo : public ISerializable
{
public:
    KAV_RECORD_OPERATIONS(CPlayerInfo)

    // First name, then the family and middle names that are not empty, blank-separated.
    lum::base::CStringUtf8 fullName() const;
    // Banned without limit, or until a limit that lies after the clock's present. A limit
    // that is not a date-time text throws the date-time layer's exception.
    bool isChatBanned(const lum::base::IClock& clock = lum::base::systemClock()) const;

    uint32_t m_id = 0;
    lum::base::CStringUtf8 m_firstName;
    lum::base::CStringUtf8 m_familyName;
    lum::base::CStringUtf8 m_middleName;
    lum::base::CStringUtf8 m_nick;
    lum::base::CStringUtf8 m_city;
    lum::base::CStringUtf8 m_extraInfo;
    bool m_chatDisabled = false;
    bool m_blocked = false;
    uint32_t m_upTime = 0;
    uint32_t m_avatar = 0;
    int32_t m_gender = ' ';
    uint32_t m_lvl = 0;
    bool m_needApprove = false;
    uint32_t m_rate = 0;
    bool m_chatBanned = false;
    lum::base::CStringUtf8 m_chatBanningLimit;
    bool m_affiliate = false;
    lum::base::CStringUtf8 m_tag;
    bool m_pro = false;
    int32_t m_proColor = 0xFF0000;
    lum::base::CStringUtf8 m_displayName;
    lum::base::CStringUtf8 m_country;
    char m_blockingReason = ' ';
    lum::base::CStringUtf8 m_tag2;
    uint32_t m_preferedCurrencyId = 0;
    bool m_isRabbitHuntingPurchased = false;
};

// A player's id, avatar and nickname.
class CPlayerInfoLight : public ISerializable
{
public:
    KAV_RECORD_OPERATIONS(CPlayerInfoLight)

    uint32_t m_id = 0;
    uint32_t m_avatar = 0;
    lum::base::CStringUtf8 m_nick;
};

} // namespace Poker
