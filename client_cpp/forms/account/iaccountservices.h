#pragma once

#include "cdm/cplayeraccount.h"
#include "cdm/stores/cgamestatistics.h"
#include "lum/base/cstringutf8.h"
#include "lum/base/datetime.h"

#include <cstdint>
#include <vector>

namespace Poker::forms
{

// The room's account rules the account forms check against.
struct CAccountRules
{
    uint32_t maxPasswordLength = 20;
    uint32_t minPasswordLength = 5;
    uint32_t maxNicknameLength = 16;
    // Registration asks only for the fields it must have; the e-mail among them when set.
    bool requireMinimumFields = false;
    bool requireEmail = false;
    uint32_t minNicknameLength = 4;
    // A new nick holds only ASCII letters, digits and the nick pattern's signs.
    bool onlyAlphanumericNick = true;
    uint32_t maxBonusCodeLength = 100;
    // The room's terms of use (registration's link); empty when the room names none.
    lum::base::CStringUtf8 licenseAgreementUrl;
};

// A country of the room's list: its name and the key of its state list in the skin (empty: none).
struct CAccountCountry
{
    lum::base::CStringUtf8 name;
    lum::base::CStringUtf8 stateListKey;
    // The youngest age the country lets play at; 0: the room's default.
    uint32_t minAgeToPlay = 0;
    lum::base::CStringUtf8 isoCode;

    // The skin's state list of the country: the key it names, else its ISO code in lower case
    // ("states_de"); empty when it has neither.
    lum::base::CStringUtf8 stateList() const
    {
        return !stateListKey.empty() ? stateListKey : isoCode.toLower();
    }
    // Whether a player's stored country, kept by its name or by its ISO code, is this one.
    bool isStoredAs(const lum::base::CStringUtf8& stored) const
    {
        return !stored.empty() &&
               (stored == name || (!isoCode.empty() && stored.toUpper() == isoCode.toUpper()));
    }
};

// What the account forms ask of the data model. The running manager answers unless a test
// installs its own.
class IAccountServices
{
public:
    virtual ~IAccountServices() = default;

    virtual CAccountRules rules() = 0;
    // The logged-in player's name as the client shows it: the display name where the room
    // shows display names and the player has one, else the nick.
    virtual lum::base::CStringUtf8 userName() = 0;
    // The logged-in player's e-mail address as the room last told it.
    virtual lum::base::CStringUtf8 email() = 0;
    // A fresh copy of the logged-in player's account details.
    virtual cdm::CAccountInfo accountInfo() = 0;
    // The manager's country list, in its order.
    virtual std::vector<CAccountCountry> countries() = 0;
    // The password the data model remembers for the table (a joined "SelectTable"'s); empty when none.
    virtual lum::base::CStringUtf8 rememberedTablePassword(uint32_t tableId) = 0;
    // The table's buy-in range as the tables store knows it; zeros when unknown.
    virtual int64_t minBuyIn(uint32_t tableId) = 0;
    virtual int64_t maxBuyIn(uint32_t tableId) = 0;
    // The logged-in player's counters over the recorded hands of the game type.
    virtual cdm::CGameStatistics gameTypeStatistics(int32_t gameType) = 0;
    // The time the age rules count from.
    virtual const lum::base::IClock& clock() = 0;
    // "Register" and "UpdateRegistrationInfo" to the lobby; the reply goes to the requester.
    virtual void requestRegister(const cdm::CAccountInfo& account, const lum::base::CStringUtf8& password,
                                 const void* requester) = 0;
    virtual void requestUpdateRegistrationInfo(const lum::base::CStringUtf8& country,
                                               const lum::base::CStringUtf8& city,
                                               const lum::base::CStringUtf8& dob, int32_t gender,
                                               const lum::base::CStringUtf8& firstName,
                                               const lum::base::CStringUtf8& familyName,
                                               const void* requester) = 0;
    // "ChangePassword" to the lobby; the reply goes to the requester.
    virtual void requestChangePassword(const lum::base::CStringUtf8& current,
                                       const lum::base::CStringUtf8& fresh, const void* requester) = 0;
};

// Null puts the running manager's answers back.
void setAccountServices(IAccountServices* services);
IAccountServices& accountServices();

} // namespace Poker::forms
