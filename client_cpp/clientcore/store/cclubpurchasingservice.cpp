#include "clientcore/store/cclubpurchasingservice.h"

#include "clientcore/web/cwebservicesrequestor.h"

#include "lum/logging/clogger.h"

#include <algorithm>
#include <map>

namespace Poker::cc
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_clubPurchasingServiceLogger("CC.ClubPurchasingService");

} // namespace

CClubPurchasingService::CClubPurchasingService(CWebServicesRequestor& requestor,
                                               IClubListsRequests* clubLists)
    : m_requestor(requestor), m_clubLists(clubLists)
{
    for (auto* map :
         {&m_kindToProductsType, &m_kindToPurchaseType, &m_productsTypeToKind, &m_purchaseTypeToKind})
        map->max_load_factor(1.0f);
    m_productsRequestTypes.max_load_factor(1.0f);
    m_purchaseRequestTypes.max_load_factor(1.0f);
    registerRequestKind(1, 15, 0);
    registerRequestKind(2, 16, 17);
    registerRequestKind(3, 20, 0);
    registerRequestKind(4, 23, 0);
    registerRequestKind(5, 24, 25);
    registerRequestKind(6, 26, 27);
    m_requestor.addListener(this);
}

CClubPurchasingService::~CClubPurchasingService()
{
    // Requests in flight are forgotten: their answers reach nobody.
    m_requestor.removeListener(this);
}

void CClubPurchasingService::registerRequestKind(int kind, int productsType, int purchaseType)
{
    m_productsRequestTypes.insert(productsType);
    m_purchaseRequestTypes.insert(purchaseType);
    m_kindToProductsType.emplace(kind, productsType);
    m_kindToPurchaseType.emplace(kind, purchaseType);
    m_productsTypeToKind.emplace(productsType, kind);
    m_purchaseTypeToKind.emplace(purchaseType, kind);
}

void CClubPurchasingService::addListener(IClubPurchasingServiceEvents* listener)
{
    if (listener != nullptr &&
        std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void CClubPurchasingService::removeListener(IClubPurchasingServiceEvents* listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

bool CClubPurchasingService::hasPending(int type) const
{
    return std::any_of(m_pending.begin(), m_pending.end(),
                       [type](const CPending& p) { return p.type == type; });
}

bool CClubPurchasingService::takePending(int type, CPending& entry)
{
    const auto it = std::find_if(m_pending.begin(), m_pending.end(),
                                 [type](const CPending& p) { return p.type == type; });
    if (it == m_pending.end())
        return false;
    entry = *it;
    m_pending.erase(it);
    return true;
}

void CClubPurchasingService::requestProducts(IClubPurchasingServiceEvents* listener, int kind, int clubId,
                                             int productId, bool fastPurchase, bool include)
{
    const auto found = m_kindToProductsType.find(kind);
    const int type = found == m_kindToProductsType.end() ? 0 : found->second;
    if (hasPending(type))
        return;
    CWebServicesRequestParams params;
    params.fields["filter"] =
        CStringUtf8("{\"isFastPurchase\":{\"operator\":\"=\",\"value\":") + (fastPurchase ? "1" : "0") + "}}";
    if (include)
        params.fields["include"] = "included-products";
    const CWebServicesRequestResult sent = m_requestor.executeRequest(type, params, clubId, productId);
    if (sent.requestId != 0)
        m_pending.push_back(CPending{type, sent.requestId, nullptr, listener});
    else
        notifyProductsResult(listener, type, false, sent.error);
}

void CClubPurchasingService::purchase(IClubPurchasingServiceEvents* listener,
                                      const CClubPurchasingProductPtr& product, int kind, int clubId,
                                      const CStringUtf8& extraData, int quantity)
{
    const auto found = m_kindToPurchaseType.find(kind);
    const int type = found == m_kindToPurchaseType.end() ? 0 : found->second;
    if (hasPending(type))
        return;
    CWebServicesRequestParams params;
    if (!extraData.empty())
        params.fields["extraData"] = extraData;
    if (quantity != 0)
        params.fields["quantity"] = CStringUtf8(std::to_string(quantity));
    const int productId = product ? static_cast<int>(product->id) : 0;
    const CWebServicesRequestResult sent = m_requestor.executeRequest(type, params, clubId, productId);
    if (sent.requestId != 0)
        m_pending.push_back(CPending{type, sent.requestId, product, listener});
    else
        notifyPurchaseResult(listener, type, false, sent.error, nullptr);
}

void CClubPurchasingService::webServiceRequestComplete(CWebServicesRequestor*, int type, int, bool succeeded,
                                                       const CWebServicesDataItem& result)
{
    if (m_productsRequestTypes.count(type) != 0)
        onProductsReply(type, succeeded, result);
    else if (m_purchaseRequestTypes.count(type) != 0)
        onPurchaseReply(type, succeeded, result);
}

void CClubPurchasingService::onProductsReply(int type, bool succeeded, const CWebServicesDataItem& reply)
{
    CPending entry;
    if (!takePending(type, entry))
        return;
    const CWebServicesDataItem& data = reply.item("data");
    if (!succeeded)
    {
        notifyProductsResult(entry.listener, type, false, data.itemValue("error"));
        return;
    }
    const CWebServicesDataItem& products = data.item("products");
    switch (type)
    {
    case 15:
        m_clubStoreProducts.clear();
        for (const auto& child : products.items)
        {
            if (!child.second.hasItem("attributes"))
                continue;
            const CWebServicesDataItem& attributes = child.second.item("attributes");
            auto product = std::make_shared<CClubPurchasingProduct>();
            product->id = child.second.itemUInt("id");
            product->storeProductId = attributes.itemUInt("store-product-id");
            product->name = attributes.itemValue("name");
            product->description = attributes.itemValue("description");
            product->value = attributes.itemValue("value");
            product->type = attributes.itemValue("type");
            product->icon = attributes.itemValue("icon");
            m_clubStoreProducts.push_back(product);
        }
        break;
    case 16:
        parseIncludedProducts(data, m_internalProducts16);
        break;
    case 24:
        parseIncludedProducts(data, m_internalProducts24);
        break;
    case 26:
        parseIncludedProducts(data, m_clubInternalProducts);
        break;
    case 20:
        m_purchases.clear();
        for (const auto& child : products.items)
        {
            if (!child.second.hasItem("attributes"))
                continue;
            const CWebServicesDataItem& attributes = child.second.item("attributes");
            m_purchases.push_back(CClubPurchase{child.second.itemUInt("id"),
                                                attributes.itemUInt("product-id"),
                                                attributes.itemValue("expiration")});
        }
        break;
    case 23:
        m_features.clear();
        for (const auto& child : products.items)
        {
            if (!child.second.hasItem("attributes"))
                continue;
            const CWebServicesDataItem& attributes = child.second.item("attributes");
            CClubFeature feature;
            feature.id = child.second.itemUInt("id");
            const CStringUtf8 featureType = attributes.itemValue("type");
            feature.type = featureType.empty() ? 'X' : featureType.c_str()[0];
            feature.name = attributes.itemValue("name");
            feature.icon = attributes.itemValue("icon");
            feature.active = attributes.itemBool("is-active");
            feature.expirationDate = attributes.itemValue("expiration-date");
            feature.value = attributes.itemInt("value");
            feature.canBePurchased = attributes.itemBool("can-be-purchased");
            m_features.push_back(feature);
        }
        break;
    default:
        break;
    }
    notifyProductsResult(entry.listener, type, true, CStringUtf8());
}

void CClubPurchasingService::parseIncludedProducts(const CWebServicesDataItem& data,
                                                   std::vector<CClubPurchasingProductPtr>& target)
{
    target.clear();
    std::map<uint32_t, CClubPurchasingProductPtr> included;
    for (const auto& child : data.item("included").items)
        if (auto product = CClubPurchasingProduct::parse(child.second))
            included[product->id] = product;
    for (const auto& child : data.item("products").items)
    {
        auto product = CClubPurchasingProduct::parse(child.second);
        if (!product)
            continue;
        // Items without "relationships/included-products/data" have no included products.
        const CWebServicesDataItem& links =
            child.second.item("relationships").item("included-products").item("data");
        for (const auto& link : links.items)
        {
            const auto it = included.find(link.second.itemUInt("id"));
            if (it != included.end())
                product->includedProducts.push_back(it->second);
        }
        target.push_back(product);
    }
}

void CClubPurchasingService::onPurchaseReply(int type, bool succeeded, const CWebServicesDataItem& reply)
{
    CPending entry;
    if (!takePending(type, entry))
        return;
    if (succeeded)
        notifyPurchaseResult(entry.listener, type, true, CStringUtf8(), entry.product);
    else
        notifyPurchaseResult(entry.listener, type, false, reply.item("data").itemValue("error"), nullptr);
}

std::vector<IClubPurchasingServiceEvents*>
CClubPurchasingService::listenersFor(IClubPurchasingServiceEvents* listener) const
{
    if (listener == nullptr)
        return m_listeners;
    if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end())
        return {listener};
    return {};
}

void CClubPurchasingService::notifyProductsResult(IClubPurchasingServiceEvents* listener, int type,
                                                  bool succeeded, const CStringUtf8& error)
{
    const auto kind = m_productsTypeToKind.find(type);
    if (m_productsRequestTypes.count(type) == 0 || kind == m_productsTypeToKind.end())
        return;
    if (!succeeded)
        LUM_LOG_WARN(s_clubPurchasingServiceLogger,
                     "Club products request " + CStringUtf8(std::to_string(type)) + " failed: " + error);
    for (IClubPurchasingServiceEvents* each : listenersFor(listener))
        each->onClubProductsReceived(this, kind->second, succeeded, error);
}

void CClubPurchasingService::notifyPurchaseResult(IClubPurchasingServiceEvents* listener, int type,
                                                  bool succeeded, const CStringUtf8& error,
                                                  const CClubPurchasingProductPtr& product)
{
    const auto kind = m_purchaseTypeToKind.find(type);
    if (m_purchaseRequestTypes.count(type) == 0 || kind == m_purchaseTypeToKind.end())
        return;
    if (!succeeded)
        LUM_LOG_WARN(s_clubPurchasingServiceLogger,
                     "Club purchase " + CStringUtf8(std::to_string(type)) + " failed: " + error);
    for (IClubPurchasingServiceEvents* each : listenersFor(listener))
        each->onClubPurchaseFinished(this, kind->second, succeeded, error, product);
    if (m_clubLists != nullptr)
    {
        m_clubLists->requestOwnerClubsList(false, nullptr);
        m_clubLists->requestPlayerClubsList(false, nullptr);
    }
}

std::vector<CClubPurchasingProduct> CClubPurchasingService::productsOfType(char letter) const
{
    std::vector<CClubPurchasingProduct> found;
    if (std::string("IORSTV").find(letter) == std::string::npos || letter == '\0')
        return found;
    for (const auto& product : m_internalProducts24)
        if (product->isType(letter))
            found.push_back(*product);
    return found;
}

std::vector<CClubPurchasingProduct> CClubPurchasingService::productsFor(char letter, int32_t gameType,
                                                                        int64_t smallBlind) const
{
    std::vector<CClubPurchasingProduct> found;
    for (const CClubPurchasingProduct& product : productsOfType(letter))
        if (product.hasGameType(gameType) && product.smallBlindFrom <= smallBlind &&
            smallBlind <= product.smallBlindTo)
            found.push_back(product);
    return found;
}

std::vector<CClubPurchasingProduct> CClubPurchasingService::productsOfCategory(int category) const
{
    std::vector<CClubPurchasingProduct> found;
    for (const auto& product : m_clubInternalProducts)
        if (category == 0 || product->category() == category)
            found.push_back(*product);
    return found;
}

} // namespace Poker::cc
