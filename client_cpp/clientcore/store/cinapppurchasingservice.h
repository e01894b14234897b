#pragma once

#include "clientcore/store/cinappstore.h"
#include "clientcore/web/iwebservicesrequestorevents.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

namespace Poker::cc
{

class CWebServicesDataItem;
class CWebServicesRequestor;
class CInAppPurchasingService;

// A product of the room's catalogue, with the store's product once the store knows it.
struct CInAppPurchasingProduct
{
    int32_t id = 0;
    lum::base::CStringUtf8 storeProductId;
    int32_t moneyType = '_';
    lum::base::CStringUtf8 name;
    lum::base::CStringUtf8 description;
    lum::base::CStringUtf8 price;
    CInAppProductPtr storeProduct;

    lum::base::CStringUtf8 title() const { return storeProduct ? storeProduct->title() : name; }
    lum::base::CStringUtf8 descriptionText() const
    {
        return storeProduct ? storeProduct->description() : description;
    }
    lum::base::CStringUtf8 priceText() const { return storeProduct ? storeProduct->priceText() : price; }
};

using CInAppPurchasingProductPtr = std::shared_ptr<CInAppPurchasingProduct>;

class IInAppPurchasingServiceEvents
{
public:
    virtual void onProductsRequestStarted(CInAppPurchasingService* service) = 0;
    virtual void onProductsReceived(CInAppPurchasingService* service, bool succeeded,
                                    const lum::base::CStringUtf8& error) = 0;
    virtual void onPurchaseStarted(CInAppPurchasingService* service,
                                   const CInAppPurchasingProductPtr& product) = 0;
    virtual void onPurchaseFinished(CInAppPurchasingService* service,
                                    const CInAppPurchasingProductPtr& product, bool succeeded,
                                    const lum::base::CStringUtf8& error) = 0;

protected:
    virtual ~IInAppPurchasingServiceEvents() = default;
};

// What the purchasing service needs of the application manager and its main dialog.
class IInAppPurchaseUi
{
public:
    virtual ~IInAppPurchaseUi() = default;
    virtual bool hasMainDialog() = 0;
    // Boxes on the main dialog, captioned "Kav Poker", not waited for.
    virtual void showError(const lum::base::CStringUtf8& text) = 0;
    virtual void showInformation(const lum::base::CStringUtf8& text) = 0;
    // The skin's text of a key (the text itself when it is no key).
    virtual lum::base::CStringUtf8 skinText(const lum::base::CStringUtf8& key) = 0;
    // An amount of minor units as money of the money type.
    virtual lum::base::CStringUtf8 formatMoney(int64_t amount, int32_t moneyType) = 0;
    // The analytics report of an error.
    virtual void reportError(const lum::base::CStringUtf8& text, bool fatal) = 0;
};

// A purchase whose verification has not ended, kept across runs under "PendingPurchases".
struct CPendingPurchase
{
    lum::base::CStringUtf8 productId;
    uint32_t clubId = 0;
};

// Buys the room's products through the platform's application store: the catalogue comes from the web
// API (type 13, or 15 for the clubs flavour), each purchased transaction's receipt is verified by the
// web API (14, or 18 with the club) and then finalized in the store. GUI thread only.
class CInAppPurchasingService : public IInAppStoreEvents, public IWebServicesRequestorEvents
{
public:
    static const char* const kNotImplemented; // "In App Purchase not implemented yet!"

    // ui may be null (no boxes, no reports).
    CInAppPurchasingService(bool clubsService, CWebServicesRequestor& requestor, IInAppPurchaseUi* ui,
                            CInAppStore& store = CInAppStore::instance());
    // Forgets its own requests in flight: their answers reach nobody.
    ~CInAppPurchasingService();
    CInAppPurchasingService(const CInAppPurchasingService&) = delete;
    CInAppPurchasingService& operator=(const CInAppPurchasingService&) = delete;

    void addListener(IInAppPurchasingServiceEvents* listener);
    void removeListener(IInAppPurchasingServiceEvents* listener);
    void requestProducts();
    // clubId: 0 for the ordinary service, a club for the clubs service.
    void requestProductPurchase(const CInAppPurchasingProductPtr& product, uint32_t clubId);

    bool isClubsService() const { return m_isClubsService; }
    bool productsLoaded() const { return m_productsLoaded; }
    const std::vector<CInAppPurchasingProductPtr>& products() const { return m_products; }
    int catalogueType() const { return m_isClubsService ? 15 : 13; }
    int verificationType() const { return m_isClubsService ? 18 : 14; }

    // The process-wide list of purchases, and its setting.
    static std::vector<CPendingPurchase>& pendingPurchases();
    static void loadPendingPurchases();
    static void savePendingPurchases();
    // Outstanding web requests of both flavours.
    static size_t pendingWebRequestCount();

    void InAppProductRegistered(CInAppStore* store, const CInAppProductPtr& product) override;
    void InAppProductNotExists(CInAppStore* store, const lum::base::CStringUtf8& productId) override;
    void InAppPurchaseResponse(CInAppStore* store, const CInAppTransactionPtr& transaction) override;
    void webServiceRequestStarted(CWebServicesRequestor*, int, int) override {}
    void webServiceRequestComplete(CWebServicesRequestor* requestor, int type, int requestId, bool succeeded,
                                   const CWebServicesDataItem& result) override;

private:
    void resetProducts();
    void checkProductsReady();
    void finishProductsRequest(bool succeeded, const lum::base::CStringUtf8& error);
    void onProductsReply(bool succeeded, const CWebServicesDataItem& reply);
    void onVerifyReply(bool succeeded, const CWebServicesDataItem& reply, int requestId);
    void verifyTransaction(const CInAppTransactionPtr& transaction);
    void finishPurchase(const CInAppPurchasingProductPtr& product, uint32_t clubId, bool succeeded,
                        const lum::base::CStringUtf8& error);
    CInAppPurchasingProductPtr productByStoreId(const lum::base::CStringUtf8& storeProductId) const;
    std::vector<IInAppPurchasingServiceEvents*> listeners() const { return m_listeners; }

    bool m_isClubsService;
    CWebServicesRequestor& m_requestor;
    IInAppPurchaseUi* m_ui;
    CInAppStore& m_store;
    std::vector<IInAppPurchasingServiceEvents*> m_listeners;
    bool m_storeQueryPending = false;
    bool m_productsLoaded = false;
    std::vector<CInAppPurchasingProductPtr> m_products;
    std::vector<CInAppPurchasingProductPtr> m_productsAwaitingStore;
};

} // namespace Poker::cc
