#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace Poker::cc
{

class CWebServicesDataItem;

// A product of the room for clubs and tables. Its type's first letter is its kind: L a club level,
// T bound to game types and small blinds, I a time, M, O, R, S and V others.
struct CClubPurchasingProduct
{
    uint32_t id = 0;
    uint32_t storeProductId = 0;
    lum::base::CStringUtf8 name;
    lum::base::CStringUtf8 description;
    lum::base::CStringUtf8 value;
    lum::base::CStringUtf8 type;
    lum::base::CStringUtf8 price;
    lum::base::CStringUtf8 icon;
    lum::base::CStringUtf8 duration;
    lum::base::CStringUtf8 clubLevel;
    lum::base::CStringUtf8 managers;
    lum::base::CStringUtf8 members;
    lum::base::CStringUtf8 unionsAvailable;
    lum::base::CStringUtf8 time;
    lum::base::CStringUtf8 count;
    bool isFastPurchase = false;
    std::vector<std::shared_ptr<CClubPurchasingProduct>> includedProducts;
    std::set<int32_t> gameTypes;
    int64_t smallBlindFrom = 0;
    int64_t smallBlindTo = 0;

    // M 1; I, O, R, S, T, V 2; L 3; anything else 0.
    int category() const;
    bool isType(char letter) const;
    bool hasGameType(int32_t gameType) const { return gameTypes.count(gameType) != 0; }
    void setSmallBlindFrom(const lum::base::CStringUtf8& text);
    void setSmallBlindTo(const lum::base::CStringUtf8& text);

    // A catalogue item read with its "attributes"; null without them.
    static std::shared_ptr<CClubPurchasingProduct> parse(const CWebServicesDataItem& item);
};

using CClubPurchasingProductPtr = std::shared_ptr<CClubPurchasingProduct>;

// A feature the player has.
struct CClubFeature
{
    uint32_t id = 0;
    char type = 'X';
    lum::base::CStringUtf8 name;
    lum::base::CStringUtf8 icon;
    bool active = false;
    lum::base::CStringUtf8 expirationDate;
    int64_t value = 0;
    bool canBePurchased = false;
};

// A purchase the player made.
struct CClubPurchase
{
    uint32_t id = 0;
    uint32_t productId = 0;
    lum::base::CStringUtf8 expiration;
};

} // namespace Poker::cc
