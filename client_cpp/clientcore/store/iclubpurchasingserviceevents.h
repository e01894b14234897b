#pragma once

#include "clientcore/store/cclubpurchasingproduct.h"

#include "lum/base/cstringutf8.h"

namespace Poker::cc
{

class CClubPurchasingService;

class IClubPurchasingServiceEvents
{
public:
    virtual void onClubProductsReceived(CClubPurchasingService* service, int kind, bool succeeded,
                                        const lum::base::CStringUtf8& error) = 0;
    // product: the one bought, null on failure.
    virtual void onClubPurchaseFinished(CClubPurchasingService* service, int kind, bool succeeded,
                                        const lum::base::CStringUtf8& error,
                                        const CClubPurchasingProductPtr& product) = 0;

protected:
    virtual ~IClubPurchasingServiceEvents() = default;
};

// The data model's club-list requests (the clubs the player owns and the ones the player belongs
// to), skipped while the same request is pending unless forced.
class IClubListsRequests
{
public:
    virtual ~IClubListsRequests() = default;
    virtual void requestOwnerClubsList(bool force, const void* requester) = 0;
    virtual void requestPlayerClubsList(bool force, const void* requester) = 0;
};

} // namespace Poker::cc
