/*
 * Loads a product catalogue through the web requestor, and sends the receipts of purchased store
 * transactions to it for verification before the store finalizes them. The store and the requestor
 * both call back here as listeners. A web reply is matched to its request through a process-wide
 * list, which both flavours of the service share and tell apart by request type. A catalogue load
 * ends in finishProductsRequest and a purchase in finishPurchase; both tell the listeners before a
 * box is shown. Purchases still pending are kept in a setting, read back when a service is
 * constructed while the list in memory is empty.
 */
#include "clientcore/store/cinapppurchasingservice.h"

#include "clientcore/settings/cappsettings.h"
#include "clientcore/web/cwebservicesdataitem.h"
#include "clientcore/web/cwebservicesrequestor.h"

#include "lum/logging/clogger.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace Poker::cc
{

using lum::base::CStringUtf8;

const char* const CInAppPurchasingService::kNotImplemented = "In App Purchase not implemented yet!";

namespace
{

lum::base::logging::CLogger s_inAppPurchasingServiceLogger("CC.InAppPurchasingService");

const char* const kPendingPurchasesKey = "PendingPurchases";

// An outstanding or announced web request of either flavour.
struct CWebRequestEntry
{
    CStringUtf8 key; // a store product id
    int type = 0;
    int requestId = 0; // 0 while not sent
    uint32_t clubId = 0;
};

// A list rather than a vector, because verifyTransaction holds an iterator across the send: adding
// or erasing other entries leaves it valid. Services of both flavours share it, so a lookup must
// name the request type.
std::list<CWebRequestEntry>& webRequests()
{
    static std::list<CWebRequestEntry> entries;
    return entries;
}

// Returns the oldest entry of the type that the matcher accepts, or end(). The argument is
// untyped, so it must point to what the matcher casts it to: an int for withRequestId, a
// CStringUtf8 for the two key matchers.
std::list<CWebRequestEntry>::iterator findEntry(int type, bool (*match)(const CWebRequestEntry&, const void*),
                                                const void* argument)
{
    auto& entries = webRequests();
    return std::find_if(entries.begin(), entries.end(),
                        [&](const CWebRequestEntry& entry)
                        { return entry.type == type && match(entry, argument); });
}

// For catalogue lookups the type is enough, since requestProducts sends nothing while an entry of
// its type is listed.
bool anyEntry(const CWebRequestEntry&, const void*)
{
    return true;
}

// Finds an entry whose request has no id yet. One already sent is left to onVerifyReply, which
// looks it up by request id.
bool unsentWithKey(const CWebRequestEntry& entry, const void* key)
{
    return entry.requestId == 0 && entry.key == *static_cast<const CStringUtf8*>(key);
}

bool withKey(const CWebRequestEntry& entry, const void* key)
{
    return entry.key == *static_cast<const CStringUtf8*>(key);
}

bool withRequestId(const CWebRequestEntry& entry, const void* id)
{
    return entry.requestId == *static_cast<const int*>(id);
}

// Replaces the first occurrence only, and returns the text unchanged when the placeholder is
// missing: "Bought %1" with "Gold" gives "Bought Gold".
CStringUtf8 purchaseReplaced(const CStringUtf8& text, const char* placeholder, const CStringUtf8& value)
{
    std::string s = text.toStdString();
    const auto at = s.find(placeholder);
    if (at != std::string::npos)
        s.replace(at, std::char_traits<char>::length(placeholder), value.toStdString());
    return CStringUtf8(s);
}

// Unsigned decimal after optional blanks; 0 when it is not one.
uint32_t clubIdOf(const std::string& text)
{
    size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos)
        return 0;
    // strtoul sets errno on overflow but does not clear it on success, so an older error would
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    const char* begin = text.c_str() + start;
    const unsigned long value = std::strtoul(begin, &end, 10);
    // " 77" gives 77, while "77x", "4294967296" and "-5" give 0. The minus sign needs its own test
    // because strtoul accepts it and wraps the value round.
    if (end == begin || *end != '\0' || errno != 0 || value > 0xFFFFFFFFul || *begin == '-')
        return 0;
    return static_cast<uint32_t>(value);
}

} // namespace

std::vector<CPendingPurchase>& CInAppPurchasingService::pendingPurchases()
{
    static std::vector<CPendingPurchase> purchases;
    return purchases;
}

size_t CInAppPurchasingService::pendingWebRequestCount()
{
    return webRequests().size();
}

// Replaces the list in memory with the saved one, so changes not yet saved are lost. "gold,
// 77;silver, 0" gives gold with club 77 and silver with club 0.
void CInAppPurchasingService::loadPendingPurchases()
{
    auto& purchases = pendingPurchases();
    purchases.clear();
    const std::string text = CAppSettings().getString(kPendingPurchasesKey).toStdString();
    size_t start = 0;
    while (start <= text.size())
    {
        // The last piece has no ';' after it, so npos is cut down to the text's length. Otherwise
        // end + 1 would wrap to 0 and the loop would start over for ever.
        const size_t end = std::min(text.find(';', start), text.size());
        const std::string piece = text.substr(start, end - start);
        const size_t comma = piece.find(',');
        // A piece needs a non-empty product id and exactly one comma. Empty pieces, such as the
        // one an empty setting yields, are passed over without a warning.
        if (comma != std::string::npos && comma > 0 && piece.find(',', comma + 1) == std::string::npos)
            purchases.push_back(
                CPendingPurchase{CStringUtf8(piece.substr(0, comma)), clubIdOf(piece.substr(comma + 1))});
        else if (!piece.empty())
            LUM_LOG_WARN(s_inAppPurchasingServiceLogger,
                         "A pending purchase that does not read is skipped: " + CStringUtf8(piece));
        start = end + 1;
    }
}

// Writes the format loadPendingPurchases reads. The blank after the comma is skipped there by
// clubIdOf.
void CInAppPurchasingService::savePendingPurchases()
{
    std::string text;
    for (const CPendingPurchase& purchase : pendingPurchases())
    {
        if (!text.empty())
            text += ";";
        text += purchase.productId.toStdString() + ", " + std::to_string(purchase.clubId);
    }
    CAppSettings().setString(kPendingPurchasesKey, CStringUtf8(text));
}

CInAppPurchasingService::CInAppPurchasingService(bool clubsService, CWebServicesRequestor& requestor,
                                                 IInAppPurchaseUi* ui, CInAppStore& store)
    : m_isClubsService(clubsService), m_requestor(requestor), m_ui(ui), m_store(store)
{
    m_store.addListener(this);
    m_requestor.addListener(this);
    // The list is shared by the process, so a service created later must not reload over records
    // already held in memory.
    if (pendingPurchases().empty())
        loadPendingPurchases();
    // Comes after the listener registrations, so that a store which answers within the call
    // reaches this object.
    resetProducts();
}

CInAppPurchasingService::~CInAppPurchasingService()
{
    m_requestor.removeListener(this);
    m_store.removeListener(this);
    // A catalogue entry left behind would make requestProducts of a later service of this flavour
    // return without sending. Entries carry no owner, so they are picked by type, and those of the
    // other flavour stay.
    webRequests().remove_if([this](const CWebRequestEntry& entry)
                            { return entry.type == catalogueType() || entry.type == verificationType(); });
}

void CInAppPurchasingService::addListener(IInAppPurchasingServiceEvents* listener)
{
    if (listener != nullptr &&
        std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void CInAppPurchasingService::removeListener(IInAppPurchasingServiceEvents* listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

void CInAppPurchasingService::resetProducts()
{
    if (m_storeQueryPending)
        return;
    // Set before the store is asked: an answer given within the call leads to checkProductsReady,
    // which does nothing while this flag is false.
    m_storeQueryPending = true;
    m_productsLoaded = false;
    m_products.clear();
    m_productsAwaitingStore.clear();
    m_store.requestStoreProducts();
}

// Sends at most one catalogue request at a time for its type. A list already loaded is kept, and
// the reply is then merged into it by onProductsReply.
void CInAppPurchasingService::requestProducts()
{
    const int type = catalogueType();
    if (findEntry(type, anyEntry, nullptr) != webRequests().end())
        return;
    for (IInAppPurchasingServiceEvents* listener : listeners())
        listener->onProductsRequestStarted(this);
    if (!m_productsLoaded)
        resetProducts();
    // A request id of 0 means nothing was sent and no reply will come, so the failure is reported
    // at once.
    const CWebServicesRequestResult sent = m_requestor.executeSimpleRequest(type, 0, 0);
    if (sent.requestId != 0)
        webRequests().push_back(CWebRequestEntry{CStringUtf8(), type, sent.requestId, 0});
    else
        finishProductsRequest(false, sent.error);
}

void CInAppPurchasingService::onProductsReply(bool succeeded, const CWebServicesDataItem& reply)
{
    const auto entry = findEntry(catalogueType(), anyEntry, nullptr);
    if (entry == webRequests().end())
        return;
    const CWebServicesDataItem& data = reply.item("data");
    if (!succeeded)
    {
        // The entry goes before the listeners are told, so that a listener may call
        // requestProducts again from onProductsReceived. With the entry still listed, that call
        // would return early.
        webRequests().erase(entry);
        finishProductsRequest(false, data.itemValue("error"));
        return;
    }
    for (const auto& child : data.item("products").items)
    {
        auto product = std::make_shared<CInAppPurchasingProduct>();
        product->id = static_cast<int32_t>(child.second.itemUInt("id"));
        if (!child.second.hasItem("attributes"))
            continue;
        const CWebServicesDataItem& attributes = child.second.item("attributes");
        product->storeProductId = attributes.itemValue("store-product-id");
        product->name = attributes.itemValue("name");
        product->description = attributes.itemValue("description");
        product->price = attributes.itemValue("price");
        // The new product has no store product yet, so title() is the catalogue name here. "500
        // chips" gives an amount of 500. With "75M" the parse stops at the M, so a product with id
        // 3 gets 3 * 100 + 100 = 400.
        if (product->price.empty())
        {
            // The amount is the title's first word, else a stand-in made from the id.
            const std::string title = product->title().toStdString();
            const std::string word = title.substr(0, title.find(' '));
            errno = 0;
            char* end = nullptr;
            const long long number = std::strtoll(word.c_str(), &end, 10);
            const bool isNumber = !word.empty() && *end == '\0' && errno == 0;
            const int64_t amount = isNumber ? number : static_cast<int64_t>(product->id) * 100 + 100;
            product->price =
                m_ui != nullptr ? m_ui->formatMoney(amount, 'R') : CStringUtf8(std::to_string(amount));
        }
        // A product id is listed once: a repeated one replaces the earlier product and moves to
        // the end of the list. The store's product is carried over only while the store product id
        // is the same, as it would otherwise describe another article.
        const auto same =
            std::find_if(m_products.begin(), m_products.end(),
                         [&](const CInAppPurchasingProductPtr& p) { return p->id == product->id; });
        if (same != m_products.end())
        {
            if ((*same)->storeProductId == product->storeProductId && (*same)->storeProduct)
                product->storeProduct = (*same)->storeProduct;
            m_products.erase(same);
        }
        m_products.push_back(product);
    }
    if (!m_storeQueryPending)
    {
        // A repeated catalogue request (the list complete already) completes with its reply.
        webRequests().erase(entry);
        finishProductsRequest(true, CStringUtf8());
        return;
    }
    checkProductsReady();
}

// Completes a load once no product waits for the store. Both the catalogue reply and the store's
// answers come through here; the pending flag makes later calls do nothing.
void CInAppPurchasingService::checkProductsReady()
{
    if (!m_storeQueryPending || !m_productsAwaitingStore.empty())
        return;
    const auto entry = findEntry(catalogueType(), anyEntry, nullptr);
    if (entry != webRequests().end())
        webRequests().erase(entry);
    // Both flags change before the listeners run, so that they see productsLoaded() as true and a
    // new request from a listener does not clear the list.
    m_storeQueryPending = false;
    m_productsLoaded = true;
    finishProductsRequest(true, CStringUtf8());
}

// Listeners hear of both outcomes, while the log and the box are for failures. The error goes
// through skinText, so it may be a text key or plain text.
void CInAppPurchasingService::finishProductsRequest(bool succeeded, const CStringUtf8& error)
{
    for (IInAppPurchasingServiceEvents* listener : listeners())
        listener->onProductsReceived(this, succeeded, error);
    if (succeeded)
        return;
    LUM_LOG_WARN(s_inAppPurchasingServiceLogger, "The in-app products could not be loaded: " + error);
    if (m_ui != nullptr && m_ui->hasMainDialog())
        m_ui->showError(
            purchaseReplaced(m_ui->skinText("common-string.in-app-store.error-requesting-products"), "%1",
                             m_ui->skinText(error)));
}

void CInAppPurchasingService::InAppProductRegistered(CInAppStore* store, const CInAppProductPtr& product)
{
    if (store != &m_store || !product)
        return;
    const auto it = std::find_if(m_productsAwaitingStore.begin(), m_productsAwaitingStore.end(),
                                 [&](const CInAppPurchasingProductPtr& p)
                                 { return p->storeProductId == product->productId(); });
    if (it != m_productsAwaitingStore.end())
    {
        (*it)->storeProduct = product;
        m_products.push_back(*it);
        m_productsAwaitingStore.erase(it);
    }
    checkProductsReady();
}

void CInAppPurchasingService::InAppProductNotExists(CInAppStore* store, const CStringUtf8& productId)
{
    if (store != &m_store)
        return;
    m_productsAwaitingStore.erase(
        std::remove_if(m_productsAwaitingStore.begin(), m_productsAwaitingStore.end(),
                       [&](const CInAppPurchasingProductPtr& p) { return p->storeProductId == productId; }),
        m_productsAwaitingStore.end());
    checkProductsReady();
}

// The flavour and the club must agree: the clubs service refuses club 0, and the ordinary one
// refuses any other club. A product with a verification still listed, sent or not, is not started
// again.
void CInAppPurchasingService::requestProductPurchase(const CInAppPurchasingProductPtr& product,
                                                     uint32_t clubId)
{
    if (!product || m_isClubsService != (clubId != 0))
    {
        // A caller's mistake: reported, nothing bought.
        LUM_LOG_ERROR(s_inAppPurchasingServiceLogger,
                      "requestProductPurchase: a club id is needed by the clubs service only");
        return;
    }
    if (findEntry(verificationType(), withKey, &product->storeProductId) != webRequests().end())
        return;
    for (IInAppPurchasingServiceEvents* listener : listeners())
        listener->onPurchaseStarted(this, product);
    // No store carries out purchases on this platform.
    finishPurchase(product, clubId, false, kNotImplemented);
}

void CInAppPurchasingService::InAppPurchaseResponse(CInAppStore* store,
                                                    const CInAppTransactionPtr& transaction)
{
    if (store != &m_store || !transaction)
        return;
    // Other statuses are passed over. A failed transaction takes its club from an unsent entry, or
    // 0 if there is none.
    const int status = transaction->status();
    LUM_LOG_INFO(s_inAppPurchasingServiceLogger,
                 "InAppPurchaseResponse: product: " + transaction->productId() +
                     ", status: " + CStringUtf8(std::to_string(status)));
    if (status == CInAppTransaction::Failed)
    {
        const CStringUtf8 productId = transaction->productId();
        uint32_t clubId = 0;
        const auto entry = findEntry(verificationType(), unsentWithKey, &productId);
        if (entry != webRequests().end())
        {
            clubId = entry->clubId;
            webRequests().erase(entry);
        }
        finishPurchase(productByStoreId(productId), clubId, false, transaction->failureReason());
    }
    else if (status == CInAppTransaction::Purchased)
    {
        LUM_LOG_INFO(s_inAppPurchasingServiceLogger,
                     "InAppPurchaseResponse: add for verification, order ID: " +
                         transaction->transactionId());
        verifyTransaction(transaction);
    }
}

// The store reports a transaction to its listeners of both flavours, so each service works out
// whether it is the one to verify it. The club comes from an unsent entry, else from the pending
// purchases.
void CInAppPurchasingService::verifyTransaction(const CInAppTransactionPtr& transaction)
{
    const CStringUtf8 productId = transaction->productId();
    // Both types are spelled out because the ordinary service must first look for an unsent clubs
    // entry and leave the transaction alone if there is one.
    auto entry = findEntry(18, unsentWithKey, &productId);
    if (!m_isClubsService)
    {
        if (entry != webRequests().end())
            return; // the clubs service's
        entry = findEntry(14, unsentWithKey, &productId);
    }
    uint32_t clubId = 0;
    if (entry != webRequests().end())
        clubId = entry->clubId;
    else
    {
        for (const CPendingPurchase& purchase : pendingPurchases())
            if (purchase.productId == productId && purchase.clubId != 0)
            {
                clubId = purchase.clubId;
                break;
            }
    }
    // With gold pending for club 77, the clubs service goes on and the ordinary one stops here.
    // With no club found it is the other way round.
    if (m_isClubsService != (clubId != 0))
        return;
    const int type = verificationType();
    if (entry == webRequests().end())
        entry = webRequests().insert(webRequests().end(),
                                     CWebRequestEntry{productId, type, 0, m_isClubsService ? clubId : 0});
    CWebServicesRequestParams params;
    params.fields["productId"] = productId;
    if (m_isClubsService)
        params.fields["clubId"] = CStringUtf8(std::to_string(clubId));
    params.fields["receiptData"] = transaction->receipt();
    const CWebServicesRequestResult sent = m_requestor.executeRequest(type, params, 0, 0);
    // The id stored here is what onVerifyReply matches the reply by. Without one the entry is
    // dropped and the purchase ends as failed.
    if (sent.requestId != 0)
        entry->requestId = sent.requestId;
    else
    {
        webRequests().erase(entry);
        finishPurchase(productByStoreId(productId), clubId, false, sent.error);
    }
}

void CInAppPurchasingService::onVerifyReply(bool succeeded, const CWebServicesDataItem& reply, int requestId)
{
    const auto entry = findEntry(verificationType(), withRequestId, &requestId);
    if (entry == webRequests().end())
        return;
    // Copied out first, because erasing the entry destroys them.
    const CStringUtf8 key = entry->key;
    const uint32_t clubId = entry->clubId;
    webRequests().erase(entry);
    CStringUtf8 error;
    if (succeeded)
    {
        // The store finalizes a transaction only after the web API accepts its receipt. After a
        // refusal it stays among the store's pending ones.
        if (CInAppTransactionPtr transaction = m_store.findPendingTransaction(key))
            m_store.finalizeTransaction(transaction);
    }
    else
        error = reply.item("data").itemValue("error");
    finishPurchase(productByStoreId(key), clubId, succeeded, error);
}

// Ends a purchase, successful or not. A null product, which productByStoreId gives for an id not
// in the list, returns before the pending list or the listeners are touched.
void CInAppPurchasingService::finishPurchase(const CInAppPurchasingProductPtr& product, uint32_t clubId,
                                             bool succeeded, const CStringUtf8& error)
{
    if (!product)
        return;
    auto& purchases = pendingPurchases();
    // Product and club must both match, so the same product pending for another club keeps its
    // record.
    const auto it = std::find_if(purchases.begin(), purchases.end(),
                                 [&](const CPendingPurchase& p)
                                 { return p.productId == product->storeProductId && p.clubId == clubId; });
    if (it != purchases.end())
        purchases.erase(it);
    savePendingPurchases();
    for (IInAppPurchasingServiceEvents* listener : listeners())
        listener->onPurchaseFinished(this, product, succeeded, error);
    if (m_ui == nullptr || !m_ui->hasMainDialog())
        return;
    // A failure with an empty error shows no box and sends no report, though the listeners have
    // been told.
    if (succeeded)
        m_ui->showInformation(purchaseReplaced(m_ui->skinText("common-string.in-app-store.product-purchased"),
                                               "%1", product->title()));
    else if (!error.empty())
    {
        const CStringUtf8 text = purchaseReplaced(
            purchaseReplaced(m_ui->skinText("common-string.in-app-store.error-purchasing-product"), "%1",
                             product->title()),
            "%2", m_ui->skinText(error));
        m_ui->showError(text);
        m_ui->reportError(text, false);
    }
}

CInAppPurchasingProductPtr CInAppPurchasingService::productByStoreId(const CStringUtf8& storeProductId) const
{
    for (const auto& product : m_products)
        if (product->storeProductId == storeProductId)
            return product;
    return nullptr;
}

// Dispatches by request type and ignores the types of the other flavour. The request id matters
// for verifications, as several can be under way at once.
void CInAppPurchasingService::webServiceRequestComplete(CWebServicesRequestor*, int type, int requestId,
                                                        bool succeeded, const CWebServicesDataItem& result)
{
    if (type == catalogueType())
        onProductsReply(succeeded, result);
    else if (type == verificationType())
        onVerifyReply(succeeded, result, requestId);
}

} // namespace Poker::cc
