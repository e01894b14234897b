/*
 * Passes store events on to registered listeners and holds purchased transactions until they are
 * finalized. A purchased transaction enters the pending map before the listeners hear of it, and
 * leaves it when one of them, now or later, calls finalizeTransaction. A failed one is finalized
 * here right after the listeners return, and one of unknown status is finished without telling
 * them.
 */
#include "clientcore/store/cinappstore.h"

#include "lum/base/datetime.h"
#include "lum/logging/clogger.h"

#include <algorithm>

namespace Poker::cc
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_inAppStoreLogger("CC.InAppStore");

} // namespace

// The time of the call, not of the purchase: nothing is stored, so two calls may differ.
CStringUtf8 CInAppTransaction::date() const
{
    return lum::base::utcNowAsString();
}

CInAppStore::CInAppStore()
{
    m_pendingTransactions.max_load_factor(1.0f);
}

CInAppStore::~CInAppStore() = default;

CInAppStore& CInAppStore::instance()
{
    static CInAppStore store;
    return store;
}

void CInAppStore::addListener(IInAppStoreEvents* listener)
{
    if (listener != nullptr &&
        std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void CInAppStore::removeListener(IInAppStoreEvents* listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

// Searches the values, because the map is keyed by transaction id and not by product id. Returns
// null when nothing is pending for the product.
CInAppTransactionPtr CInAppStore::findPendingTransaction(const CStringUtf8& productId) const
{
    for (const auto& entry : m_pendingTransactions)
        if (entry.second->productId() == productId)
            return entry.second;
    return nullptr;
}

void CInAppStore::finalizeTransaction(const CInAppTransactionPtr& transaction)
{
    if (!transaction)
        return;
    LUM_LOG_INFO(s_inAppStoreLogger, "CInAppStore::finalizeTransaction: " + transaction->transactionId());
    // A transaction that was never pending, such as a failed one, erases nothing. The caller's
    // pointer is used again after this, so it must not be a reference to the map's own element.
    m_pendingTransactions.erase(transaction->transactionId().toStdString());
    finishPlatformTransaction(transaction);
}

void CInAppStore::generatePurchaseResponseEvent(const CInAppTransactionPtr& transaction)
{
    if (!transaction)
        return;
    const int status = transaction->status();
    LUM_LOG_INFO(s_inAppStoreLogger,
                 "CInAppStore::generatePurchaseResponseEvent: " + CStringUtf8(std::to_string(status)));
    if (status == CInAppTransaction::Unknown)
    {
        LUM_LOG_INFO(s_inAppStoreLogger,
                     "CInAppStore::generatePurchaseResponseEvent: finalize the trans with unknown status");
        finishPlatformTransaction(transaction);
        return;
    }
    if (status == CInAppTransaction::Purchased)
    {
        LUM_LOG_INFO(s_inAppStoreLogger, "CInAppStore::generatePurchaseResponseEvent: add trans ID " +
                                             transaction->transactionId());
        // Stored before the listeners run, so that findPendingTransaction finds it even if one
        // verifies at once. A repeated transaction id replaces the earlier entry.
        m_pendingTransactions[transaction->transactionId().toStdString()] = transaction;
    }
    // Iterates over a copy, since a listener may add or remove listeners during its call. One
    // removed meanwhile is still called in this round.
    const std::vector<IInAppStoreEvents*> listeners = m_listeners;
    for (IInAppStoreEvents* listener : listeners)
        listener->InAppPurchaseResponse(this, transaction);
    // A purchased transaction stays pending here, as its verification may end long after this
    // call.
    if (status != CInAppTransaction::Purchased)
    {
        LUM_LOG_INFO(s_inAppStoreLogger, "CInAppStore::generatePurchaseResponseEvent: finalize the trans");
        finalizeTransaction(transaction);
    }
}

void CInAppStore::notifyProductRegistered(const CInAppProductPtr& product)
{
    const std::vector<IInAppStoreEvents*> listeners = m_listeners;
    for (IInAppStoreEvents* listener : listeners)
        listener->InAppProductRegistered(this, product);
}

void CInAppStore::notifyProductNotExists(const CStringUtf8& productId)
{
    const std::vector<IInAppStoreEvents*> listeners = m_listeners;
    for (IInAppStoreEvents* listener : listeners)
        listener->InAppProductNotExists(this, productId);
}

} // namespace Poker::cc
