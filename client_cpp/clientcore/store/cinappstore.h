#pragma once

#include "lum/base/cstringutf8.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Poker::cc
{

class CInAppStore;

// A product of the platform's application store. No store is linked here: the answers are fixed.
class CInAppProduct
{
public:
    virtual ~CInAppProduct() = default;
    virtual lum::base::CStringUtf8 productId() const { return "android.test.purchased"; }
    virtual lum::base::CStringUtf8 title() const { return "75M"; }
    virtual lum::base::CStringUtf8 description() const { return "description"; }
    virtual lum::base::CStringUtf8 priceText() const { return "$10"; }
};

// A transaction of the store (fixed answers; a store that reports transactions gives its own).
class CInAppTransaction
{
public:
    enum Status
    {
        Unknown = 0,
        Purchased = 1,
        Failed = 2
    };
    virtual ~CInAppTransaction() = default;
    virtual lum::base::CStringUtf8 productId() const { return "product.purchased"; }
    virtual lum::base::CStringUtf8 transactionId() const { return "order-1234567890"; }
    virtual lum::base::CStringUtf8 date() const;
    virtual int status() const { return Purchased; }
    virtual lum::base::CStringUtf8 failureReason() const
    {
        return "common-string.in-app-transaction.failure-reason.error-occurred";
    }
    virtual lum::base::CStringUtf8 receipt() const { return "{}"; }
};

using CInAppProductPtr = std::shared_ptr<CInAppProduct>;
using CInAppTransactionPtr = std::shared_ptr<CInAppTransaction>;

class IInAppStoreEvents
{
public:
    virtual void InAppProductRegistered(CInAppStore* store, const CInAppProductPtr& product) = 0;
    virtual void InAppProductNotExists(CInAppStore* store, const lum::base::CStringUtf8& productId) = 0;
    virtual void InAppPurchaseResponse(CInAppStore* store, const CInAppTransactionPtr& transaction) = 0;

protected:
    ~IInAppStoreEvents() = default;
};

// The adapter to the platform's application store. None stands behind it on this platform: it lists
// no products and reports nothing on its own; what it would report goes through
// generatePurchaseResponseEvent.
class CInAppStore
{
public:
    CInAppStore();
    virtual ~CInAppStore();
    CInAppStore(const CInAppStore&) = delete;
    CInAppStore& operator=(const CInAppStore&) = delete;

    // The process-wide store.
    static CInAppStore& instance();

    void addListener(IInAppStoreEvents* listener);
    void removeListener(IInAppStoreEvents* listener);
    virtual void requestStoreProducts() {}
    CInAppTransactionPtr findPendingTransaction(const lum::base::CStringUtf8& productId) const;
    void finalizeTransaction(const CInAppTransactionPtr& transaction);
    // The store's report of a transaction.
    void generatePurchaseResponseEvent(const CInAppTransactionPtr& transaction);
    void notifyProductRegistered(const CInAppProductPtr& product);
    void notifyProductNotExists(const lum::base::CStringUtf8& productId);
    size_t pendingTransactionCount() const { return m_pendingTransactions.size(); }

protected:
    virtual void finishPlatformTransaction(const CInAppTransactionPtr&) {}

private:
    std::vector<IInAppStoreEvents*> m_listeners;
    std::vector<CInAppProductPtr> m_storeProducts;
    std::unordered_map<std::string, CInAppTransactionPtr> m_pendingTransactions;
};

} // namespace Poker::cc
