#include "cwebapi.h"

#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>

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

// Club ids are decimal; everything else is literal.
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
    {16, "GET", "(clubs/)?in-app-purchase/internal/products"},
    {17, "POST", "(clubs/[0-9]+/)?in-app-purchase/internal/product/purchase"},
    {18, "POST", "clubs/[0-9]+/in-app-purchase/app-store/transaction/verify"},
    {19, "GET", "users/get-user-balance"},
    {20, "GET", "users/me/in-app-purchase/purchases"},
    {21, "POST", "notifications/onesignal/device(/bind-user)?"},
    {22, "POST", "clubs/[0-9]+/export/results"},
    {23, "GET", "users/me/features"},
    {28, "POST", "users/me/release-notes"},
    {29, "GET", "money/tooltip/rates"},
};

std::string maskedQuery(const std::string& query)
{
    static const std::regex auth("(^|&)auth=[^&]*");
    return std::regex_replace(query, auth, "$1auth=***");
}

} // namespace

CWebApi::CWebApi(std::string fixtureDir) : m_fixtureDir(std::move(fixtureDir)) {}

int CWebApi::typeOf(const std::string& method, const std::string& path)
{
    // 24 to 27 share the paths of 16 and 17; the room answers them with the same replies.
    for (const CRoute& route : kRoutes)
        if (method == route.method && std::regex_match(path, std::regex(route.pattern)))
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
    const int type = typeOf(method, below);
    std::ostringstream line;
    line << "webapi " << method << " " << below;
    for (const auto& part : parts)
        line << " part " << part.first << "=" << part.second;
    if (!query.empty())
        line << " query " << maskedQuery(query);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(CWebApiCall{type, method, below, query, parts});
        if (m_log)
            m_log(line.str());
        else
            std::cout << "localroom: " << line.str() << std::endl;
    }
    if (type == 0)
    {
        status = 404;
        content = "{\"errors\":[{\"detail\":\"unknown request\"}]}";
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
    return m_calls;
}

std::vector<std::string> CWebApi::batches() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_batches;
}

void CWebApi::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
    m_batches.clear();
}

void CWebApi::setLog(std::function<void(const std::string&)> log)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_log = std::move(log);
}

} // namespace localroom
