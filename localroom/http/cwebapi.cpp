#include "cwebapi.h"

#include "../game/markup.h"
#include "csideservices.h"

#include "cwebbridge.h"
#include "cwebinput.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <openssl/rand.h>

namespace localroom
{

namespace
{

const char* const kBases[] = {"api/services/", "api/v1/"};
const char* const kAnalyticsBase = "api/analytics/";

struct CRoute
{
    int type;
    const char* method;
    const char* pattern;
};

// "{n}" is a decimal club id; everything else is literal.
const CRoute kRoutes[] = {
    {1, "GET", "clientapi/users/can-change-nick"},
    {2, "POST", "clientapi/users/nickname-availability-check"},
    {3, "POST", "clientapi/users/change-nick"},
    {4, "GET", "clientapi/friends/count"},
    {5, "GET", "treasure-chests/info/open-chests"},
    {6, "POST", "regulars/game-environment/settings"},
    {7, "GET", "clientapi/player/account-data"},
    {8, "POST", "clientapi/player/set-data"},
    {9, "GET", "clientapi/player/resend-phone-number-confirmation-code"},
    {10, "POST", "clientapi/player/confirm-phone-number"},
    {11, "POST", "calculate/chance"},
    {12, "GET", "users/check-lat-long-location"},
    {13, "GET", "in-app-purchase/app-store/products"},
    {14, "POST", "in-app-purchase/app-store/transaction/verify"},
    {15, "GET", "clubs/in-app-purchase/app-store/products"},
    {16, "GET", "in-app-purchase/internal/products"},
    {16, "GET", "clubs/in-app-purchase/internal/products"},
    {17, "POST", "in-app-purchase/internal/product/purchase"},
    {17, "POST", "clubs/{n}/in-app-purchase/internal/product/purchase"},
    {18, "POST", "clubs/{n}/in-app-purchase/app-store/transaction/verify"},
    {19, "GET", "users/get-user-balance"},
    {20, "GET", "users/me/in-app-purchase/purchases"},
    {21, "POST", "notifications/onesignal/device"},
    {21, "POST", "notifications/onesignal/device/bind-user"},
    {22, "POST", "clubs/{n}/export/results"},
    {23, "GET", "users/me/features"},
    {28, "POST", "users/me/release-notes"},
    {29, "GET", "money/tooltip/rates"},
};

// The routes of one player's own things (friends, chests, table settings, purchases and their
// verification, balance, devices, club exports, features).
bool isPlayerRoute(int type)
{
    for (int t : {4, 5, 6, 14, 17, 18, 19, 20, 21, 22, 23})
        if (type == t)
            return true;
    return false;
}

// How long a confirmation code holds, and how long three misses lock the confirmation, in seconds.
constexpr std::int64_t kCodeLifetime = 300;
constexpr std::int64_t kLockTime = 60;
constexpr int kMostMisses = 3;

// Names no player may take, besides the accounts' own.
const char* const kTakenNicks[] = {"admin",     "administrator", "dealer", "kavpoker",
                                   "moderator", "support",       "system"};

std::string partValue(const std::vector<std::pair<std::string, std::string>>& parts, const std::string& name)
{
    for (const auto& part : parts)
        if (part.first == name)
            return part.second;
    return std::string();
}

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

CWebApi::CWebApi(std::string fixtureDir) : m_fixtureDir(std::move(fixtureDir)) {}

int CWebApi::typeOf(const std::string& method, const std::string& path)
{
    // 24 to 27 share the paths of 16 and 17; the room answers them with the same replies.
    for (const CRoute& route : kRoutes)
        if (method == route.method && webinput::matchesRoute(path, route.pattern))
            return route.type;
    return 0;
}

bool CWebApi::answer(const std::string& method, const std::string& path, const std::string& query,
                     const std::vector<std::pair<std::string, std::string>>& parts, const std::string& body,
                     int& status, std::string& content, std::string& contentType)
{
    if (path.rfind(kAnalyticsBase, 0) == 0)
    {
        if (method != "POST" || path != std::string(kAnalyticsBase) + "batch")
            return false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_batches.push_back(body);
            m_batchBytes += body.size();
            while (!m_batches.empty() && (m_batches.size() > kKeptBatches || m_batchBytes > kKeptBatchBytes))
            {
                m_batchBytes -= m_batches.front().size();
                m_batches.pop_front();
            }
        }
        status = 200;
        content.clear();
        contentType = "text/plain";
        return true;
    }
    std::string below;
    for (const char* base : kBases)
        if (path.rfind(base, 0) == 0)
            below = path.substr(std::string(base).size());
    if (below.empty())
        return false;
    // Every field is capped before anything reads it.
    std::string tooLong = query.size() > webinput::kMostFieldBytes ? "the query" : std::string();
    for (const auto& part : parts)
        if (tooLong.empty() &&
            (part.first.size() > webinput::kMostFieldBytes || part.second.size() > webinput::kMostFieldBytes))
            tooLong = "a part of " + std::to_string(part.second.size()) + " bytes";
    if (below.size() > webinput::kMostFieldBytes)
        tooLong = "the path";
    if (!tooLong.empty())
    {
        log("webapi " + method + " refused: " + tooLong + " is longer than " +
            std::to_string(webinput::kMostFieldBytes) + " bytes");
        status = 413;
        content = "{\"errors\":[{\"detail\":\"a field is too long\"}]}";
        contentType = "application/json";
        return true;
    }
    const int type = typeOf(method, below);
    // Neither part values nor query values reach the log, only names and sizes.
    std::ostringstream line;
    line << "webapi " << method << " " << below.substr(0, std::min<std::size_t>(below.size(), 200));
    for (const auto& part : parts)
        line << " part " << part.first << "(" << part.second.size() << " bytes)";
    if (!query.empty())
    {
        // The names of the query's fields, never their values.
        line << " query(" << query.size() << " bytes:";
        std::size_t at = 0;
        for (int names = 0; at <= query.size() && names < 16; ++names)
        {
            const std::size_t end = std::min(query.find('&', at), query.size());
            const std::string field = query.substr(at, end - at);
            std::string name = field.substr(0, std::min<std::size_t>(field.find('='), 32));
            name.erase(std::remove_if(name.begin(), name.end(),
                                      [](unsigned char c)
                                      { return !std::isalnum(c) && c != '_' && c != '-'; }),
                       name.end());
            if (!name.empty())
                line << " " << name;
            at = end + 1;
        }
        line << ")";
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        CWebApiCall call{type, method, below, query, parts};
        std::size_t bytes = call.path.size() + call.query.size();
        for (const auto& part : call.parts)
            bytes += part.first.size() + part.second.size();
        m_calls.push_back(std::move(call));
        m_callBytes.push_back(bytes);
        m_keptCallBytes += bytes;
        while (!m_calls.empty() && (m_calls.size() > kKeptCalls || m_keptCallBytes > kKeptCallBytes))
        {
            m_keptCallBytes -= m_callBytes.front();
            m_callBytes.pop_front();
            m_calls.pop_front();
        }
    }
    log(line.str());
    if (type == 0)
    {
        status = 404;
        content = "{\"errors\":[{\"detail\":\"unknown request\"}]}";
        contentType = "application/json";
        return true;
    }
    // With the room's sessions, a player's own routes need his token and answer his own data.
    if (m_bridge != nullptr && isPlayerRoute(type))
    {
        CWebSession session;
        if (!m_bridge->findSession(CWebBridge::queryValue(query, "auth"), session))
        {
            log("webapi " + method + " " + below + " refused: no session for its auth");
            status = 401;
            content = "{\"errors\":[{\"detail\":\"Log in first.\"}]}";
            contentType = "application/json";
            return true;
        }
        if (type == 19)
        {
            // Each real currency under its own name: dollars ('R') and euros ('f').
            long long dollars = -1, euros = -1;
            const CRoomHooks hooks = m_bridge->hooks();
            if (hooks.balance)
                m_bridge->runOnRoom(
                    [&]
                    {
                        dollars = hooks.balance(session.playerId, 'R');
                        euros = hooks.balance(session.playerId, 'f');
                    });
            status = dollars >= 0 ? 200 : 404;
            content = dollars >= 0 ? "{\"data\":[{\"currency\":\"USD\",\"amount\":\"" +
                                         std::to_string(dollars) + "\"},{\"currency\":\"EUR\",\"amount\":\"" +
                                         std::to_string(std::max(0LL, euros)) + "\"}]}"
                                   : "{\"data\":[]}";
            contentType = "application/json";
            return true;
        }
        answerPlayerRoute(type, below, session, parts, status, content, contentType);
        return true;
    }
    if (m_bridge != nullptr && answerFromState(type, query, parts, status, content))
    {
        contentType = "application/json";
        return true;
    }
    const std::string number = (type < 10 ? "0" : "") + std::to_string(type);
    std::ifstream in(m_fixtureDir + "/" + number + (type == 6 ? ".txt" : ".json"), std::ios::binary);
    if (!in)
    {
        status = 500;
        content = "{\"code\":1,\"error\":\"no fixture for type " + std::to_string(type) + "\"}";
        contentType = "application/json";
        return true;
    }
    std::stringstream data;
    data << in.rdbuf();
    status = 200;
    content = data.str();
    contentType = type == 6 ? "text/plain" : "application/json";
    return true;
}

std::vector<CWebApiCall> CWebApi::calls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::vector<CWebApiCall>(m_calls.begin(), m_calls.end());
}

std::vector<std::string> CWebApi::batches() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::vector<std::string>(m_batches.begin(), m_batches.end());
}

void CWebApi::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
    m_callBytes.clear();
    m_keptCallBytes = 0;
    m_batches.clear();
    m_batchBytes = 0;
}

void CWebApi::log(const std::string& line)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    logLine(m_log, line);
}

void CWebApi::setBridge(CWebBridge* bridge)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bridge = bridge;
}

void CWebApi::setClock(std::function<std::int64_t()> now)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_now = std::move(now);
}

std::int64_t CWebApi::now() const
{
    return serviceSeconds(m_now);
}

std::string CWebApi::newCode()
{
    // From OpenSSL's generator: a code tells nothing of the codes made before or after it. Bytes
    // from 250 up are dropped, so that each digit is equally likely.
    std::string code;
    while (code.size() < 6)
    {
        unsigned char bytes[16];
        if (RAND_bytes(bytes, sizeof bytes) != 1)
            throw std::runtime_error("the random generator failed");
        for (unsigned char byte : bytes)
            if (byte < 250 && code.size() < 6)
                code += static_cast<char>('0' + byte % 10);
    }
    return code;
}

void CWebApi::noteCode(const std::string& login, const std::string& code)
{
    const CRoomHooks hooks = m_bridge->hooks();
    if (hooks.noteCode)
        m_bridge->runOnRoom([&] { hooks.noteCode("phone:" + login, code); });
}

bool CWebApi::nickTakenInRoom(const std::string& nick)
{
    bool taken = false;
    const CRoomHooks hooks = m_bridge->hooks();
    // A room that does not answer in time leaves the nickname taken.
    if (hooks.nickTaken && !m_bridge->runOnRoom([&] { taken = hooks.nickTaken(nick); }))
        return true;
    return taken;
}

bool CWebApi::nickAvailable(const std::string& nick, bool takenInRoom)
{
    if (nick.size() < 3 || nick.size() > 20)
        return false;
    for (unsigned char c : nick)
        if (!std::isalnum(c) && c != '_' && c != '-' && c != '.')
            return false;
    const std::string key = lowered(nick);
    for (const char* taken : kTakenNicks)
        if (key == taken)
            return false;
    for (const auto& [login, state] : m_nicks)
        if (lowered(state.nick) == key)
            return false;
    return !takenInRoom;
}

void CWebApi::answerPlayerRoute(int type, const std::string& below, const CWebSession& session,
                                const std::vector<std::pair<std::string, std::string>>& parts, int& status,
                                std::string& content, std::string& contentType)
{
    contentType = "application/json";
    const auto refuse = [&](int code, const std::string& detail)
    {
        status = code;
        content = "{\"errors\":[{\"detail\":" + jsonQuoted(detail) + "}]}";
    };
    CPlayerRequest request;
    request.type = type;
    request.path = below;
    request.playerId = session.playerId;
    request.parts = parts;
    if (below.rfind("clubs/", 0) == 0)
    {
        const std::string digits = below.substr(6, below.find('/', 6) - 6);
        const unsigned long long club = digits.empty() ? 0 : std::stoull(digits);
        if (club == 0 || club > 0xFFFFFFFFull)
        {
            refuse(404, "No such club.");
            return;
        }
        request.clubId = static_cast<std::uint32_t>(club);
    }
    const CRoomHooks hooks = m_bridge->hooks();
    if (type == 17)
    {
        request.productId = partValue(parts, "productId");
        std::ifstream in(m_fixtureDir + "/16.json", std::ios::binary);
        std::stringstream catalogue;
        catalogue << in.rdbuf();
        if (!webinput::catalogueProduct(catalogue.str(), request.productId, request.productType,
                                        request.productName))
        {
            refuse(422, "No such product.");
            return;
        }
        // Time bought at a table prolongs the insurance offer open there.
        const std::uint32_t seconds = webinput::timeProductSeconds(catalogue.str(), request.productId);
        std::uint32_t table = 0;
        if (seconds > 0 && webinput::tableOfExtraData(partValue(parts, "extraData"), table))
        {
            bool prolonged = false;
            if (hooks.prolongInsurance)
                m_bridge->runOnRoom(
                    [&] { prolonged = hooks.prolongInsurance(session.playerId, table, seconds); });
            if (!prolonged)
            {
                refuse(422, "No insurance offer is open at the table.");
                return;
            }
        }
    }
    CPlayerAnswer answer;
    answer.status = 503;
    answer.body = "{\"errors\":[{\"detail\":\"The room did not answer in time.\"}]}";
    if (hooks.playerRoute)
        m_bridge->runOnRoom([&] { answer = hooks.playerRoute(request); });
    status = answer.status;
    content = answer.body;
    contentType = answer.contentType;
}

bool CWebApi::answerFromState(int type, const std::string& query,
                              const std::vector<std::pair<std::string, std::string>>& parts, int& status,
                              std::string& content)
{
    const bool phoneType = type >= 7 && type <= 10;
    const bool nickType = type >= 1 && type <= 3;
    if (!phoneType && !nickType && type != 28)
        return false;
    if (type == 28)
    {
        const std::string asked = partValue(parts, "version");
        if (asked.size() > webinput::kMostVersionBytes)
        {
            status = 422;
            content = "{\"code\":1,\"error\":\"a version is needed\"}";
            return true;
        }
        const std::string version = webinput::productVersion(asked);
        const std::string client = partValue(parts, "client");
        // In the client's language where the room writes it: German, else English.
        const bool german = CWebBridge::queryValue(query, "locale") == "de";
        const std::string html = "<h2>Kav Poker " + escapeMarkup(version) + "</h2><p>" +
                                 (german ? "Neu in Version " + escapeMarkup(version) +
                                               (client.empty() ? "" : " für " + escapeMarkup(client)) +
                                               ": schnellere Tische und übersichtlichere Lobbylisten."
                                         : "What is new in version " + escapeMarkup(version) +
                                               (client.empty() ? "" : " for " + escapeMarkup(client)) +
                                               ": faster tables and clearer lobby lists.") +
                                 "</p>";
        status = 200;
        content = "{\"code\":0,\"data\":[{\"version\":" + jsonQuoted(version) +
                  ",\"html\":" + jsonQuoted(html) + "}]}";
        return true;
    }
    CWebSession session;
    if (!m_bridge->findSession(CWebBridge::queryValue(query, "auth"), session))
    {
        status = 401;
        content = phoneType ? "{\"success\":false,\"messages\":{\"unauthorized\":\"Log in first.\"}}"
                            : "{\"code\":1,\"error\":\"Log in first.\"}";
        return true;
    }
    // The room is asked before the lock is taken: no other call waits while the room answers.
    const std::string wanted = nickType ? partValue(parts, "nick") : std::string();
    const bool takenInRoom = nickType && type != 1 && nickTakenInRoom(wanted);
    loadKeptState(session);
    std::unique_lock<std::mutex> lock(m_mutex);
    status = 200;
    if (nickType)
    {
        CNickState nick = m_nicks[session.login];
        const auto canChange = [&]
        {
            return std::string("{\"code\":0,\"data\":{\"canChange\":") + (nick.changed ? "false" : "true") +
                   ",\"requiredPoints\":100,\"remainingPoints\":" + (nick.changed ? "100" : "0") +
                   ",\"receivedPoints\":" + (nick.changed ? "0" : "100") + "}}";
        };
        if (type == 1)
            content = canChange();
        else if (type == 2)
            content = std::string("{\"code\":0,\"data\":{\"available\":") +
                      (nickAvailable(wanted, takenInRoom) ? "true,\"validationCode\":\"ok\""
                                                          : "false,\"validationCode\":\"taken\"") +
                      "}}";
        else if (nick.changed)
            content = "{\"code\":2,\"error\":\"The nickname was changed already.\"}";
        else if (!nickAvailable(wanted, takenInRoom))
            content = "{\"code\":3,\"error\":\"The nickname is taken.\"}";
        else
        {
            // Answered once the room kept it (the lock let go while the room writes).
            nick.nick = wanted;
            nick.changed = true;
            lock.unlock();
            if (!keepState(session, "nick", "{\"nick\":" + jsonQuoted(wanted) + "}"))
            {
                status = 503;
                content = "{\"code\":1,\"error\":\"The change was not saved; try again.\"}";
                return true;
            }
            lock.lock();
            m_nicks[session.login] = nick;
            content = canChange();
        }
        return true;
    }
    CPhoneState phone = m_phones[session.login];
    std::string issued; // noted in the room's code file once the lock is let go
    bool keep = false;  // the number or its confirmation changed: kept by the room before the answer
    const std::int64_t t = now();
    const auto failure = [&](const std::string& messages)
    { content = "{\"success\":false,\"messages\":{" + messages + "}}"; };
    const auto locked = [&] { return phone.lockedUntil > t; };
    const auto timeout = [&]
    { return "\"timeout\":" + std::to_string(std::max<std::int64_t>(phone.lockedUntil - t, 1)); };
    // A new code for the number, its misses forgotten.
    const auto issue = [&]
    {
        phone.misses = 0;
        phone.code = newCode();
        issued = phone.code;
        phone.issuedAt = t;
    };
    switch (type)
    {
    case 7:
        content = "{\"data\":{\"phoneNumber\":" + jsonQuoted(phone.phone) +
                  ",\"phoneNumberVerified\":" + (phone.verified ? "true" : "false") + "}}";
        break;
    case 8:
    {
        const std::string value = partValue(parts, "value");
        if (partValue(parts, "name") != "phoneNumber" || value.empty() || value.size() > 32)
        {
            status = 422;
            content = "{\"success\":false,\"errors\":[{\"detail\":\"a phone number is needed\"}]}";
            break;
        }
        if (locked())
        {
            failure(timeout());
            break;
        }
        phone.phone = value;
        phone.verified = false;
        issue();
        keep = true;
        content = "{\"success\":true}";
        break;
    }
    case 9:
        if (phone.verified)
            failure("\"already_confirmed\":\"The number is confirmed already.\"");
        else if (locked() || phone.phone.empty())
            failure(locked() ? timeout() : "\"timeout\":0");
        else
        {
            issue();
            content = "{\"success\":true,\"messages\":{\"sent\":\"The code was sent.\"}}";
        }
        break;
    default: // 10
    {
        const std::string typed = partValue(parts, "code");
        if (locked())
            failure("\"attempts_exceeded\":\"Too many wrong codes.\"," + timeout());
        else if (phone.code.empty() || t - phone.issuedAt >= kCodeLifetime)
        {
            phone.code.clear();
            failure("\"expired\":\"The code has expired.\"");
        }
        else if (typed == phone.code)
        {
            phone.verified = true;
            phone.code.clear();
            phone.misses = 0;
            keep = true;
            content = "{\"success\":true,\"messages\":{\"confirmed\":\"The number is confirmed.\"}}";
        }
        else if (++phone.misses >= kMostMisses)
        {
            phone.code.clear();
            phone.misses = 0;
            phone.lockedUntil = t + kLockTime;
            failure("\"attempts_exceeded\":\"Too many wrong codes.\"," + timeout());
        }
        else
            failure("\"not_match\":\"The code does not match.\"");
        break;
    }
    }
    if (keep)
    {
        // The codes stay in memory: only the number and whether it was confirmed are kept.
        lock.unlock();
        if (!keepState(session, "phone",
                       "{\"phone\":" + jsonQuoted(phone.phone) +
                           ",\"verified\":" + (phone.verified ? "true" : "false") + "}"))
        {
            status = 503;
            content =
                "{\"success\":false,\"messages\":{\"not_saved\":\"The change was not saved; try again.\"}}";
            return true;
        }
        lock.lock();
    }
    m_phones[session.login] = phone;
    lock.unlock();
    if (!issued.empty())
        noteCode(session.login, issued);
    return true;
}

void CWebApi::loadKeptState(const CWebSession& session)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_loaded.count(session.login) != 0)
            return;
    }
    const CRoomHooks hooks = m_bridge->hooks();
    std::string nick;
    std::string phone;
    if (hooks.keptState && !m_bridge->runOnRoom(
                               [&]
                               {
                                   nick = hooks.keptState(session.playerId, "nick");
                                   phone = hooks.keptState(session.playerId, "phone");
                               }))
        return; // asked again with the next call
    const nlohmann::json keptNick = nlohmann::json::parse(nick, nullptr, false);
    const nlohmann::json keptPhone = nlohmann::json::parse(phone, nullptr, false);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_loaded.insert(session.login).second)
        return;
    if (keptNick.is_object() && keptNick.contains("nick") && keptNick["nick"].is_string())
    {
        CNickState& state = m_nicks[session.login];
        state.nick = keptNick["nick"].get<std::string>();
        state.changed = true;
    }
    if (keptPhone.is_object() && keptPhone.contains("phone") && keptPhone["phone"].is_string())
    {
        CPhoneState& state = m_phones[session.login];
        state.phone = keptPhone["phone"].get<std::string>();
        state.verified = keptPhone.contains("verified") && keptPhone["verified"].is_boolean() &&
                         keptPhone["verified"].get<bool>();
    }
}

bool CWebApi::keepState(const CWebSession& session, const std::string& kind, const std::string& value)
{
    const CRoomHooks hooks = m_bridge->hooks();
    // Without the room's records (a bare web API) the state lives in memory only.
    if (!hooks.keepState)
        return true;
    bool kept = false;
    return m_bridge->runOnRoom([&] { kept = hooks.keepState(session.playerId, kind, value); }) && kept;
}

void CWebApi::setLog(std::function<void(const std::string&)> log)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_log = std::move(log);
}

} // namespace localroom
