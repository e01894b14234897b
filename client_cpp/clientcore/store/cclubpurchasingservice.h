#pragma once

#include "clientcore/store/cclubpurchasingproduct.h"
#include "clientcore/store/iclubpurchasingserviceevents.h"
#include "clientcore/web/cwebservicesdataitem.h"
#include "clientcore/web/iwebservicesrequestorevents.h"

#include "lum/base/cstringutf8.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Poker::cc
{

class CWebServicesRequestor;

// Lists and buys the room's club and table products through the web API ("webApiUrl" requestor):
// six operation kinds, each with a list request and (kinds 2, 5, 6) a purchase request, at most one
// request of each type outstanding. After every purchase the player's club lists are refreshed.
// GUI thread only.
class CClubPurchasingService : public IWebServicesRequestorEvents
{
public:
    // clubLists may be null (no refresh after purchases).
    CClubPurchasingService(CWebServicesRequestor& requestor, IClubListsRequests* clubLists);
    ~CClubPurchasingService() override;
    CClubPurchasingService(const CClubPurchasingService&) = delete;
    CClubPurchasingService& operator=(const CClubPurchasingService&) = delete;

    void addListener(IClubPurchasingServiceEvents* listener);
    void removeListener(IClubPurchasingServiceEvents* listener);

    void requestProducts(IClubPurchasingServiceEvents* listener, int kind, int clubId, int productId,
                         bool fastPurchase, bool include);
    void purchase(IClubPurchasingServiceEvents* listener, const CClubPurchasingProductPtr& product, int kind,
                  int clubId, const lum::base::CStringUtf8& extraData, int quantity);

    // Internal products (list of type 24) of a letter among I, O, R, S, T, V.
    std::vector<CClubPurchasingProduct> productsOfType(char letter) const;
    // Those further holding the game type, with the small blind within their range.
    std::vector<CClubPurchasingProduct> productsFor(char letter, int32_t gameType, int64_t smallBlind) const;
    // Club internal products (type 26) of the category; 0 gives all.
    std::vector<CClubPurchasingProduct> productsOfCategory(int category) const;
    void registerRequestKind(int kind, int productsType, int purchaseType);

    const std::vector<CClubPurchasingProductPtr>& clubStoreProducts() const { return m_clubStoreProducts; }
    const std::vector<CClubPurchasingProductPtr>& internalProducts16() const { return m_internalProducts16; }
    const std::vector<CClubPurchasingProductPtr>& internalProducts24() const { return m_internalProducts24; }
    const std::vector<CClubPurchasingProductPtr>& clubInternalProducts() const
    {
        return m_clubInternalProducts;
    }
    const std::vector<CClubPurchase>& purchases() const { return m_purchases; }
    const std::vector<CClubFeature>& features() const { return m_features; }
    size_t pendingCount() const { return m_pending.size(); }

    void webServiceRequestStarted(CWebServicesRequestor*, int, int) override {}
    void webServiceRequestComplete(CWebServicesRequestor* requestor, int type, int requestId, bool succeeded,
                                   const CWebServicesDataItem& result) override;

private:
    struct CPending
    {
        int type = 0;
        int requestId = 0;
        CClubPurchasingProductPtr product;
        IClubPurchasingServiceEvents* listener = nullptr;
    };

    bool takePending(int type, CPending& entry);
    bool hasPending(int type) const;
    void onProductsReply(int type, bool succeeded, const CWebServicesDataItem& reply);
    void onPurchaseReply(int type, bool succeeded, const CWebServicesDataItem& reply);
    void notifyProductsResult(IClubPurchasingServiceEvents* listener, int type, bool succeeded,
                              const lum::base::CStringUtf8& error);
    void notifyPurchaseResult(IClubPurchasingServiceEvents* listener, int type, bool succeeded,
                              const lum::base::CStringUtf8& error, const CClubPurchasingProductPtr& product);
    std::vector<IClubPurchasingServiceEvents*> listenersFor(IClubPurchasingServiceEvents* listener) const;
    static void parseIncludedProducts(const CWebServicesDataItem& data,
                                      std::vector<CClubPurchasingProductPtr>& target);

    CWebServicesRequestor& m_requestor;
    IClubListsRequests* m_clubLists;
    std::vector<IClubPurchasingServiceEvents*> m_listeners;
    std::vector<CClubPurchasingProductPtr> m_clubStoreProducts;
    std::vector<CClubPurchasingProductPtr> m_internalProducts16;
    std::vector<CClubPurchasingProductPtr> m_internalProducts24;
    std::vector<CClubPurchasingProductPtr> m_clubInternalProducts;
    std::vector<CClubPurchase> m_purchases;
    std::vector<CClubFeature> m_features;
    std::unordered_set<int> m_productsRequestTypes;
    std::unordered_set<int> m_purchaseRequestTypes;
    std::unordered_map<int, int> m_kindToProductsType;
    std::unordered_map<int, int> m_kindToPurchaseType;
    std::unordered_map<int, int> m_productsTypeToKind;
    std::unordered_map<int, int> m_purchaseTypeToKind;
    std::vector<CPending> m_pending;
};

} // namespace Poker::cc
