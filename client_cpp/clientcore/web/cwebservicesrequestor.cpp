/*
 * Turns a numbered request type into a URL and an HTTP call, then turns the JSON reply into a
 * data-item tree for the listeners. executeRequest composes the URL from the base URL and
 * getRequestPath, records the call in m_pendingRequests and hands it to the network client. The
 * client calls back with the same request pointer, which is the key that leads back to the type
 * and id. networkRequestComplete takes the entry out, checks the reply's code and lets
 * readReplyData pick the members the type needs. The base URL must be loaded before a request can
 * be sent; a ready notification loads it again.
 */
#include "clientcore/web/cwebservicesrequestor.h"

#include "clientcore/net/cnetworkclient.h"
#include "clientcore/notify/cnotificationsink.h"
#include "clientcore/web/iweburlcomposer.h"

#include "cdm/cnotification.h"
#include "cdm/config/cminiconfig.h"
#include "config/clocalizedstringbundle.h"

#include "lum/logging/clogger.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace Poker::cc
{

using lum::base::CStringUtf8;

const char* const CWebServicesRequestor::kClientId = "zuduzivo";

namespace
{

lum::base::logging::CLogger s_webServicesRequestorLogger("CC.WebServices");

// The byte array is held in a local because constData() points into it; the length is passed
// along, so the copy does not depend on a terminator.
CStringUtf8 fromQString(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// Replaces the first occurrence only and returns the text unchanged when the placeholder is
// absent. The inserted value is not searched again, so an argument that itself contains "%1" stays
// as it is.
CStringUtf8 requestorReplaced(CStringUtf8 text, const char* placeholder, const CStringUtf8& value)
{
    std::string s = text.toStdString();
    const auto at = s.find(placeholder);
    if (at != std::string::npos)
        s.replace(at, std::strlen(placeholder), value.toStdString());
    return CStringUtf8(s);
}

CStringUtf8 requestorText(const char* key, const CStringUtf8& argument)
{
    return requestorReplaced(Poker::CLocalizedStringBundle::instanceGetText(key), "%1", argument);
}

// Takes an unsigned value, so a negative int cast by the caller prints as its 32-bit pattern: -1
// becomes "4294967295".
CStringUtf8 requestorDecimal(uint32_t value)
{
    return CStringUtf8(std::to_string(value));
}

// Decides the HTTP verb and the form body. Get has no body, PostNick sends params.text as "nick",
// PostFields sends each entry of params.fields, and PostProduct sends "productId" followed by
// those same fields.
enum class Method
{
    Get,
    PostFields,
    PostNick,
    PostProduct
};

// A type not listed here goes out as a GET, so a new POST type needs a case here as well as a path
// in getRequestPath. Unknown types also map to Get, but executeRequest has already turned them
// away for their empty path.
Method methodOf(int type)
{
    switch (type)
    {
    case 2:
    case 3:
        return Method::PostNick;
    case 17:
    case 25:
    case 27:
        return Method::PostProduct;
    case 6:
    case 8:
    case 10:
    case 11:
    case 14:
    case 18:
    case 21:
    case 22:
    case 28:
        return Method::PostFields;
    default:
        return Method::Get;
    }
}

// The member converted: booleans "true"/"false", numbers "%0.13g", strings as they are, arrays and
// objects as children, null or absent as an empty item.
CWebServicesDataItem convertValue(const QJsonValue& value)
{
    // Starts empty and stays so for null and undefined, which is how a missing member shows up in
    // the tree instead of failing the reading.
    CWebServicesDataItem item;
    switch (value.type())
    {
    case QJsonValue::Bool:
        item.value = value.toBool() ? "true" : "false";
        break;
    case QJsonValue::Double:
    {
        char buffer[64];
        // Thirteen significant digits hide binary rounding: 0.30000000000000004 becomes "0.3".
        // Whole numbers of up to 13 digits print without an exponent, so 1234567 stays "1234567".
        std::snprintf(buffer, sizeof(buffer), "%0.13g", value.toDouble());
        item.value = buffer;
        break;
    }
    case QJsonValue::String:
        item.value = fromQString(value.toString());
        break;
    case QJsonValue::Array:
    {
        const QJsonArray array = value.toArray();
        // Elements are keyed by their index as decimal text, so ["a","b"] becomes the children "0"
        // and "1". Nested arrays and objects recurse.
        for (int i = 0; i < array.size(); ++i)
            item.items[CStringUtf8(std::to_string(i))] = convertValue(array.at(i));
        break;
    }
    case QJsonValue::Object:
    {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            item.items[fromQString(it.key())] = convertValue(it.value());
        break;
    }
    default:
        break;
    }
    return item;
}

// QJsonObject::value gives an undefined value for an absent name, which convertValue turns into an
// empty item; callers need no contains() check.
CWebServicesDataItem convertMember(const QJsonObject& object, const char* name)
{
    return convertValue(object.value(QLatin1String(name)));
}

// Only an array counts, and an empty one counts too; a string or object under "errors" is ignored.
bool hasErrors(const QJsonObject& reply)
{
    return reply.value(QStringLiteral("errors")).isArray();
}

// The "detail" texts of "errors" joined by "\n" as the item's "error", the item as the result's
// "data"; the reading fails.
bool collectErrors(const QJsonObject& reply, CWebServicesDataItem& item, CWebServicesDataItem& result)
{
    QStringList details;
    for (const QJsonValue& error : reply.value(QStringLiteral("errors")).toArray())
    {
        // Entries without a "detail" are skipped, and a detail that is not a string adds an empty
        // line. Two details "A" and "B" give "A\nB".
        if (error.isObject() && error.toObject().contains(QStringLiteral("detail")))
            details.append(error.toObject().value(QStringLiteral("detail")).toString());
    }
    item.items["error"] = CWebServicesDataItem(fromQString(details.join(QLatin1Char('\n'))));
    // The item is copied into the result, so everything the caller wants reported, such as
    // "canLogin" for type 12, has to be in it before this point.
    result.items["data"] = item;
    return false;
}

// A failure of a row that looks at "errors": the joined details when present.
bool failRow(const QJsonObject& reply, CWebServicesDataItem& item, CWebServicesDataItem& result)
{
    if (hasErrors(reply))
        return collectErrors(reply, item, result);
    return false;
}

} // namespace

// Serves where no composer was given. Nothing is escaped here, so key and value must already be
// percent-encoded; a "?" anywhere in the URL makes the next pair start with "&".
CStringUtf8 appendUrlQueryText(const CStringUtf8& url, const CStringUtf8& key, const CStringUtf8& value)
{
    CStringUtf8 text = url;
    text += url.contains("?") ? "&" : "?";
    text += key;
    text += "=";
    text += value;
    return text;
}

// Works on the UTF-8 bytes, so one non-ASCII character yields several "%XX" groups. "a b&c"
// becomes "a%20b%26c", which keeps a value from splitting the query or adding a path segment.
CStringUtf8 percentEncoded(const CStringUtf8& text)
{
    const QByteArray encoded = QByteArray(text.c_str(), static_cast<int>(text.size())).toPercentEncoding();
    return CStringUtf8(encoded.constData(), static_cast<size_t>(encoded.size()));
}

CWebServicesRequestor::CWebServicesRequestor(cdm::IClientSessionState* session, CNotificationPump* pump,
                                             CNetworkClient* client, IWebUrlComposer* urls,
                                             const CStringUtf8& endpointType, EndpointSource endpoints)
    : m_dataModel(session), m_networkClient(client), m_urls(urls), m_endpointType(endpointType),
      m_endpoints(std::move(endpoints))
{
    // Notifications need both the session and the pump. The sink is attached to this object, so
    // the destructor has to detach it.
    if (session != nullptr && pump != nullptr)
    {
        m_sink = std::make_unique<CNotificationSink>(session, pump, false);
        m_sink->attachNotifications(this);
    }
    loadBaseUrl();
}

// The lambda keeps a reference to config and runs again at each loadBaseUrl, not just during
// construction, so config must outlive the requestor.
CWebServicesRequestor::CWebServicesRequestor(cdm::IClientSessionState* session, CNotificationPump* pump,
                                             CNetworkClient* client, IWebUrlComposer* urls,
                                             const CStringUtf8& endpointType, const CMiniConfig& config)
    : CWebServicesRequestor(session, pump, client, urls, endpointType,
                            [&config](const CStringUtf8& option) { return config.getEndpointUrl(option); })
{
}

CWebServicesRequestor::~CWebServicesRequestor()
{
    // Detached first, so that no notification arrives while the rest is torn down.
    if (m_sink)
        m_sink->detachNotifications();
    if (m_networkClient != nullptr && !m_pendingRequests.empty())
        m_networkClient->dropRequests(this);
    m_pendingRequests.clear();
    m_listeners.clear();
}

// Null and already registered listeners are ignored, so each one hears an event once. The pointers
// are not owned: a listener has to be removed before it is destroyed.
void CWebServicesRequestor::addListener(IWebServicesRequestorEvents* listener)
{
    if (listener != nullptr &&
        std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void CWebServicesRequestor::removeListener(IWebServicesRequestorEvents* listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

void CWebServicesRequestor::setLastRequestId(int value)
{
    m_lastRequestId = value;
}

// The paths of getRequestPath have no leading slash, so the base gets a trailing one: "host/api"
// becomes "host/api/". An empty URL is left empty, because executeRequest takes that as the sign
// of a missing configuration.
void CWebServicesRequestor::loadBaseUrl()
{
    m_baseUrl = m_endpoints ? m_endpoints(m_endpointType) : CStringUtf8();
    if (!m_baseUrl.empty() && !m_baseUrl.endsWith("/"))
        m_baseUrl += "/";
}

// Requests already in flight keep the URL they were composed with; the new base applies from the
// next executeRequest.
void CWebServicesRequestor::queueNotification(const cdm::CNotification* notification)
{
    if (notification != nullptr && notification->kind() == cdm::CNotification::ntReady)
        loadBaseUrl();
}

CStringUtf8 CWebServicesRequestor::getRequestPath(int type, const CWebServicesRequestParams& params,
                                                  int clubId) const
{
    // Adds every field to the path as a query. Both halves are encoded first because the join
    // takes them as given: the field a = "1 2" on path "p" gives "p?a=1%202".
    const auto withQuery = [&](CStringUtf8 path)
    {
        for (const auto& field : params.fields)
        {
            const CStringUtf8 key = percentEncoded(field.first);
            const CStringUtf8 value = percentEncoded(field.second);
            path = m_urls != nullptr ? m_urls->appendUrlQuery(path, key, value)
                                     : appendUrlQueryText(path, key, value);
        }
        return path;
    };
    const CStringUtf8 club = requestorDecimal(static_cast<uint32_t>(clubId));
    // Types 18 and 22 take the club from the "clubId" field, not from the clubId argument. Without
    // it the result is empty, which leads to an empty path and the club-id-missing error of
    // executeRequest. The field is also sent in the form body.
    const auto clubField = [&]() -> CStringUtf8
    {
        const auto it = params.fields.find("clubId");
        return it == params.fields.end() ? CStringUtf8() : percentEncoded(it->second);
    };
    switch (type)
    {
    case 1:
        return "clientapi/users/can-change-nick";
    case 2:
        return "clientapi/users/nickname-availability-check";
    case 3:
        return "clientapi/users/change-nick";
    case 4:
        return "clientapi/friends/count";
    case 5:
        return "treasure-chests/info/open-chests";
    case 6:
        return "regulars/game-environment/settings";
    case 7:
        return "clientapi/player/account-data";
    case 8:
        return "clientapi/player/set-data";
    case 9:
        return "clientapi/player/resend-phone-number-confirmation-code";
    case 10:
        return "clientapi/player/confirm-phone-number";
    case 11:
        return "calculate/chance";
    case 12:
        return "users/check-lat-long-location";
    case 13:
        return "in-app-purchase/app-store/products";
    case 14:
        return "in-app-purchase/app-store/transaction/verify";
    case 15:
        return "clubs/in-app-purchase/app-store/products";
    // A clubId of 0 means no club. Types 24 and 26 are the fixed forms of this choice, without and
    // with a club; 25 and 27 relate to type 17 in the same way.
    case 16:
        return withQuery(clubId != 0 ? "clubs/in-app-purchase/internal/products"
                                     : "in-app-purchase/internal/products");
    case 17:
        return clubId == 0 ? CStringUtf8("in-app-purchase/internal/product/purchase")
                           : "clubs/" + club + "/in-app-purchase/internal/product/purchase";
    case 18:
    {
        const CStringUtf8 id = clubField();
        return id.empty() ? CStringUtf8() : "clubs/" + id + "/in-app-purchase/app-store/transaction/verify";
    }
    case 19:
        return "users/get-user-balance";
    case 20:
        return "users/me/in-app-purchase/purchases";
    case 21:
        return clubId != 0 ? "notifications/onesignal/device/bind-user" : "notifications/onesignal/device";
    case 22:
    {
        const CStringUtf8 id = clubField();
        return id.empty() ? CStringUtf8() : "clubs/" + id + "/export/results";
    }
    case 23:
        return "users/me/features";
    case 24:
        return withQuery("in-app-purchase/internal/products");
    case 25:
        return "in-app-purchase/internal/product/purchase";
    case 26:
        return withQuery("clubs/in-app-purchase/internal/products");
    case 27:
        return "clubs/" + club + "/in-app-purchase/internal/product/purchase";
    case 28:
        return "users/me/release-notes";
    case 29:
        return "money/tooltip/rates";
    default:
        return CStringUtf8();
    }
}

int CWebServicesRequestor::nextRequestId()
{
    // Unsigned arithmetic: the counter wraps without overflow, and 0 is skipped.
    uint32_t next = static_cast<uint32_t>(m_lastRequestId) + 1u;
    // A last id of -1 is 4294967295 unsigned, and adding 1 gives 0, so the id handed out is 1. Ids
    // turn negative after 2147483647, so do not test them with "greater than 0".
    if (next == 0)
        next = 1;
    m_lastRequestId = static_cast<int>(next);
    return m_lastRequestId;
}

// Configuration and path errors are returned in the result before a request exists: they use up no
// id and no listener hears of them. Everything later is reported through the listeners under the
// returned id.
CWebServicesRequestResult CWebServicesRequestor::executeRequest(int type,
                                                                const CWebServicesRequestParams& params,
                                                                int clubId, int productId)
{
    CWebServicesRequestResult result;
    if (m_baseUrl.empty())
    {
        result.error = requestorText("error-message.url-not-configured", "ServicesURL");
        return result;
    }
    const CStringUtf8 path = getRequestPath(type, params, clubId);
    if (path.empty())
    {
        // The path is empty for two reasons. Types 18 and 22 are known but lack their club field;
        // anything else is a type without a path.
        result.error =
            (type == 18 || type == 22)
                ? requestorText("error-message.web-service.club-id-missing", requestorDecimal(type))
                : requestorText("error-message.web-service.unknown-request-type",
                                CStringUtf8(std::to_string(type)));
        return result;
    }
    // The composer sees the URL before the client id and the type 12 fields are added, so those
    // pairs follow whatever it put into the query.
    CStringUtf8 url = m_baseUrl + path;
    if (m_urls != nullptr)
        url = m_urls->getWebUrl(url);
    const auto append = [this](const CStringUtf8& to, const CStringUtf8& key, const CStringUtf8& value) {
        return m_urls != nullptr ? m_urls->appendUrlQuery(to, key, value)
                                 : appendUrlQueryText(to, key, value);
    };
    if (m_endpointType == "webApiUrl")
        url = append(url, "clientId", kClientId);

    const Method method = methodOf(type);
    // Type 12 gets its query here, not in getRequestPath, so its fields come after the client id.
    // Types 16, 24 and 26 already carry theirs in the path.
    if (method == Method::Get && type == 12)
    {
        for (const auto& field : params.fields)
            url = append(url, percentEncoded(field.first), percentEncoded(field.second));
    }
    if (method == Method::Get)
    {
        // The HTTP client drops a second identical GET of one listener: the caller gets the id of the
        // one in flight, which completes for both.
        for (const auto& pending : m_pendingRequests)
        {
            // The comparison needs the finished URL, query included, so this search has to stay
            // below every append. A match returns before nextRequestId and uses up no id. POSTs
            // are not merged, since a repeated one is a separate action.
            if (pending.second.get && pending.second.url == url)
            {
                result.requestId = pending.second.requestId;
                return result;
            }
        }
    }
    auto* request =
        new CNetworkRequest(method == Method::Get ? CNetworkRequest::Get : CNetworkRequest::Post, url);
    switch (method)
    {
    case Method::Get:
        break;
    case Method::PostNick:
        request->addFormDataPart("nick", params.text);
        break;
    case Method::PostProduct:
        request->addFormDataPart("productId", requestorDecimal(static_cast<uint32_t>(productId)));
        // The product types send their fields as well, after the product id.
        [[fallthrough]];
    case Method::PostFields:
        for (const auto& field : params.fields)
            request->addFormDataPart(field.first, field.second);
        break;
    }
    request->ifModifiedSince = false;
    result.requestId = nextRequestId();
    // The entry is stored before the client gets the request, because the callbacks look it up by
    // pointer and ignore a request they do not find.
    CPendingEntry entry;
    entry.type = type;
    entry.requestId = result.requestId;
    entry.request = request;
    entry.get = method == Method::Get;
    entry.url = url;
    m_pendingRequests[request] = entry;
    m_networkClient->executeRequest(request, this, true);
    return result;
}

CWebServicesRequestResult CWebServicesRequestor::executeSimpleRequest(int type, int clubId, int productId)
{
    return executeRequest(type, CWebServicesRequestParams(), clubId, productId);
}

// Calls from another client and requests that are not pending are ignored. Type and id are copied
// out of the entry, and the loop runs over a copy of the list, so a listener may add or remove
// listeners from its callback.
void CWebServicesRequestor::networkRequestStarted(CNetworkClient* client, const CNetworkRequest* request)
{
    if (client != m_networkClient)
        return;
    const auto it = m_pendingRequests.find(request);
    if (it == m_pendingRequests.end())
        return;
    const int type = it->second.type;
    const int requestId = it->second.requestId;
    const std::vector<IWebServicesRequestorEvents*> listeners = m_listeners;
    for (IWebServicesRequestorEvents* listener : listeners)
        listener->webServiceRequestStarted(this, type, requestId);
}

// Types other than 6 need a body that looks like a JSON object, so an HTML page or "[1]" counts as
// a failure whatever else the client reports. Only the outer braces are tested here;
// networkRequestComplete does the real parse. Type 6 keeps the default rule of the base class, as
// its body is never parsed.
bool CWebServicesRequestor::isRequestSucceeded(CNetworkClient* client, const CNetworkRequest* request,
                                               const CStringUtf8& text)
{
    const auto it = m_pendingRequests.find(request);
    if (client != m_networkClient || (it != m_pendingRequests.end() && it->second.type == 6))
        return INetworkClientEvents::isRequestSucceeded(client, request, text);
    const CStringUtf8 trimmed = text.trimmed();
    return trimmed.startsWith("{") && trimmed.endsWith("}");
}

// Clears the item first, so anything to be kept beside the code must be added afterwards. The text
// is used for a non-zero code only, and an empty one is replaced by the localized general failure
// message.
void CWebServicesRequestor::setResultCode(CWebServicesDataItem& item, int code, const CStringUtf8& text)
{
    item.clear();
    item.items["code"] = CWebServicesDataItem(CStringUtf8(std::to_string(code)));
    if (code != 0)
        item.items["error"] = CWebServicesDataItem(
            text.empty() ? Poker::CLocalizedStringBundle::instanceGetText("error-message.operation-failed")
                         : text);
}

void CWebServicesRequestor::networkRequestComplete(CNetworkClient* client, const CNetworkRequest* request,
                                                   bool succeeded, const CStringUtf8& text)
{
    if (client != m_networkClient)
        return;
    const auto it = m_pendingRequests.find(request);
    if (it == m_pendingRequests.end())
        return;
    const int type = it->second.type;
    const int requestId = it->second.requestId;
    // Erased before the listeners run, so a listener that repeats the same GET from its callback
    // starts a new request instead of being given the finished one's id. The type and id are
    // copied above because this invalidates the iterator.
    m_pendingRequests.erase(it);

    CWebServicesDataItem result;
    bool ok = false;
    // A type 6 success carries no data: the body is not looked at and the listeners get an empty
    // result.
    if (succeeded && type == 6)
        ok = true;
    else if (succeeded)
    {
        QJsonParseError error{};
        const QJsonDocument document =
            QJsonDocument::fromJson(QByteArray(text.c_str(), static_cast<int>(text.size())), &error);
        if (error.error == QJsonParseError::NoError && document.isObject())
        {
            const QJsonObject reply = document.object();
            if (reply.contains(QStringLiteral("code")))
            {
                const QJsonValue codeValue = reply.value(QStringLiteral("code"));
                int code = 0;
                if (codeValue.isDouble())
                {
                    const double number = codeValue.toDouble();
                    // Checked before the cast, since converting an out-of-range double to int is
                    // undefined. A code that is not a whole number within int, such as 7.5, 3e9 or
                    // the string "7", is read as 0.
                    if (std::floor(number) == number && number >= INT32_MIN && number <= INT32_MAX)
                        code = static_cast<int>(number);
                }
                if (code != 0)
                {
                    const QJsonValue message = reply.value(QStringLiteral("error"));
                    setResultCode(result, code,
                                  message.isString() ? fromQString(message.toString()) : CStringUtf8());
                }
                else
                {
                    setResultCode(result, 0, CStringUtf8());
                    ok = readReplyData(type, reply, result);
                }
            }
            else if (type != 1 && type != 2 && type != 3 && type != 4 && type != 28)
            {
                setResultCode(result, 0, CStringUtf8());
                ok = readReplyData(type, reply, result);
            }
        }
    }
    // Reached when nothing was read: a failed transfer, a body that is not a JSON object, or a
    // required code that is absent. The raw text becomes the error, both at the top and under
    // "data", for listeners that read either place. If code 0 was set but the data did not fit the
    // type, the result keeps code "0", so listeners must go by the succeeded flag.
    if (!ok && result.isEmpty())
    {
        setResultCode(result, -1, text);
        CWebServicesDataItem data;
        setResultCode(data, -1, text);
        result.items["data"] = data;
    }
    if (!ok)
        LUM_LOG_WARN(s_webServicesRequestorLogger, "Web API request " + CStringUtf8(std::to_string(type)) +
                                                       " failed, code " + result.itemValue("code"));
    const std::vector<IWebServicesRequestorEvents*> listeners = m_listeners;
    for (IWebServicesRequestorEvents* listener : listeners)
        listener->webServiceRequestComplete(this, type, requestId, ok, result);
}

// Builds item from the members the type needs and stores it under "data". The caller sets the code
// beforehand; on a false return the result may hold just that code, or also the error details.
bool CWebServicesRequestor::readReplyData(int type, const QJsonObject& reply, CWebServicesDataItem& result)
{
    CWebServicesDataItem item;
    const QJsonValue data = reply.value(QStringLiteral("data"));
    // Captures by reference, so it stores item as filled at the time of the call; call it last.
    const auto succeed = [&]
    {
        result.items["data"] = item;
        return true;
    };
    switch (type)
    {
    case 1:
    case 3:
    {
        if (!data.isObject())
            return false;
        const QJsonObject current = data.toObject();
        for (const char* name : {"canChange", "remainingPoints", "receivedPoints", "requiredPoints"})
            item.items[name] = convertMember(current, name);
        return succeed();
    }
    case 2:
    {
        if (!data.isObject())
            return false;
        const QJsonObject current = data.toObject();
        for (const char* name : {"available", "validationCode"})
            item.items[name] = convertMember(current, name);
        return succeed();
    }
    // The data is the value itself here, so an object is refused and anything else is converted as
    // it stands.
    case 4:
        if (data.isObject())
            return false;
        item = convertValue(data);
        return succeed();
    case 5:
        item = convertMember(reply, "count");
        return succeed();
    case 6:
    case 8:
        return succeed();
    case 7:
        item = convertValue(data);
        return succeed();
    // The messages are stored in either case, so listeners can show them on failure too; "success"
    // alone decides the outcome.
    case 9:
    case 10:
        item = convertMember(reply, "messages");
        result.items["data"] = item;
        return convertMember(reply, "success").toBool();
    case 11:
        if (!data.isArray())
            return false;
        if (reply.contains(QStringLiteral("messageId")))
            result.items["messageId"] = convertMember(reply, "messageId");
        result.items["data"] = convertValue(data);
        return true;
    case 12:
    {
        if (!data.isObject())
        {
            if (!hasErrors(reply))
                return false;
            // A reply with errors instead of data still gets a definite "false" for canLogin, next
            // to the joined details.
            item.items["canLogin"] = CWebServicesDataItem("false");
            return collectErrors(reply, item, result);
        }
        QJsonObject current = data.toObject();
        // The members may sit directly in "data" or one level deeper in "attributes"; the inner
        // object is used when there is one. Types 17, 25 and 27 do the same.
        if (current.value(QStringLiteral("attributes")).isObject())
            current = current.value(QStringLiteral("attributes")).toObject();
        item.items["canLogin"] = convertMember(current, "success");
        item.items["region"] = convertMember(current, "region");
        item.items["error"] = convertMember(current, "message");
        return succeed();
    }
    case 13:
    case 15:
    case 16:
    case 20:
    case 23:
    case 24:
    case 26:
        // The list types share one shape whatever the rows are: even the features of type 23
        // arrive under "products". "included" is passed on only when it is an array.
        if (!data.isArray())
            return failRow(reply, item, result);
        item.items["products"] = convertValue(data);
        if (reply.value(QStringLiteral("included")).isArray())
            item.items["included"] = convertMember(reply, "included");
        return succeed();
    case 14:
    case 18:
    case 21:
    case 22:
        // These replies carry nothing to read, so the absence of an "errors" array is the success,
        // with an empty "data" item.
        if (hasErrors(reply))
            return collectErrors(reply, item, result);
        return succeed();
    case 17:
    case 25:
    case 27:
    {
        if (!data.isObject())
            return failRow(reply, item, result);
        QJsonObject current = data.toObject();
        if (current.value(QStringLiteral("attributes")).isObject())
            current = current.value(QStringLiteral("attributes")).toObject();
        item.items["success"] = convertMember(current, "success");
        // The reply spells the member "product-id"; listeners find it as "productId".
        item.items["productId"] = convertMember(current, "product-id");
        return succeed();
    }
    case 19:
        if (!data.isArray())
            return failRow(reply, item, result);
        item.items["balances"] = convertValue(data);
        return succeed();
    case 28:
        if (!data.isArray())
            return false;
        item.items["notes"] = convertValue(data);
        return succeed();
    case 29:
    {
        if (!reply.contains(QStringLiteral("data")))
        {
            // Replaces the code 0 set by the caller with -1. Data that is present but not an
            // object still succeeds, with an empty "rates" item.
            setResultCode(result, -1, requestorText("error-message.web-service.unknown-request-type", "29"));
            return false;
        }
        const QJsonObject current = data.isObject() ? data.toObject() : QJsonObject();
        item.items["rates"] = convertMember(current, "rates");
        return succeed();
    }
    default:
        return false;
    }
}

} // namespace Poker::cc
