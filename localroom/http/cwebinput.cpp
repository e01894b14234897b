#include "cwebinput.h"

#include <nlohmann/json.hpp>

#include <cctype>

namespace localroom
{
namespace webinput
{

namespace
{

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isAlnum(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// Reads digits at `at`; false unless 1 to `most` were there.
bool readDigits(const std::string& text, std::size_t& at, std::size_t most)
{
    const std::size_t start = at;
    while (at < text.size() && isDigit(text[at]) && at - start < most + 1)
        ++at;
    return at > start && at - start <= most;
}

} // namespace

std::string maskedQuery(const std::string& query)
{
    std::string out;
    out.reserve(query.size());
    std::size_t start = 0;
    while (start <= query.size())
    {
        const auto amp = query.find('&', start);
        const std::size_t end = amp == std::string::npos ? query.size() : amp;
        if (start > 0)
            out += '&';
        if (query.compare(start, 5, "auth=") == 0 && end - start >= 5)
            out += "auth=***";
        else
            out.append(query, start, end - start);
        if (amp == std::string::npos)
            break;
        start = amp + 1;
    }
    return out;
}

bool matchesRoute(const std::string& path, const char* pattern)
{
    std::size_t at = 0;
    for (const char* p = pattern; *p != '\0';)
    {
        if (p[0] == '{' && p[1] == 'n' && p[2] == '}')
        {
            if (!readDigits(path, at, 18))
                return false;
            p += 3;
            continue;
        }
        if (at >= path.size() || path[at] != *p)
            return false;
        ++at;
        ++p;
    }
    return at == path.size();
}

std::string productVersion(const std::string& version)
{
    if (version.size() > kMostVersionBytes)
        return version;
    std::size_t at = 0;
    for (int number = 0; number < 3; ++number)
    {
        if (!readDigits(version, at, kMostVersionBytes))
            return version;
        if (at >= version.size() || version[at] != '.')
            return version;
        ++at;
    }
    const std::size_t product = at - 1;
    if (at >= version.size())
        return version;
    for (std::size_t i = at; i < version.size(); ++i)
        if (!isAlnum(version[i]))
            return version;
    return version.substr(0, product);
}

bool tableOfExtraData(const std::string& extraData, std::uint32_t& tableId)
{
    if (extraData.empty() || extraData.size() > kMostJsonFieldBytes)
        return false;
    const nlohmann::json value = nlohmann::json::parse(extraData, nullptr, false);
    if (value.is_discarded() || !value.is_object() || value.size() != 1)
        return false;
    const auto it = value.find("tableId");
    if (it == value.end() || !it->is_number_unsigned())
        return false;
    const auto id = it->get<std::uint64_t>();
    if (id > 999999999u)
        return false;
    tableId = static_cast<std::uint32_t>(id);
    return true;
}

namespace
{

// Calls visit with the attributes object of each product of the id in the catalogue's "data" and
// "included" lists, in order, until it returns true; false when none did.
template <typename Visit>
bool visitProductAttributes(const std::string& productsJson, const std::string& productId, Visit visit)
{
    if (productId.empty() || productId.size() > 18)
        return false;
    const nlohmann::json list = nlohmann::json::parse(productsJson, nullptr, false);
    if (list.is_discarded() || !list.is_object())
        return false;
    for (const char* key : {"data", "included"})
    {
        const auto products = list.find(key);
        if (products == list.end() || !products->is_array())
            continue;
        for (const nlohmann::json& product : *products)
        {
            if (!product.is_object() || product.value("id", nlohmann::json()) != productId)
                continue;
            const auto attributes = product.find("attributes");
            if (attributes != product.end() && attributes->is_object() && visit(*attributes))
                return true;
        }
    }
    return false;
}

} // namespace

std::uint32_t timeProductSeconds(const std::string& productsJson, const std::string& productId)
{
    std::uint32_t seconds = 0;
    visitProductAttributes(productsJson, productId,
                           [&seconds](const nlohmann::json& attributes)
                           {
                               if (attributes.value("type", nlohmann::json()) != "I")
                                   return false;
                               const auto time = attributes.find("time");
                               if (time == attributes.end() || !time->is_string())
                                   return false;
                               const std::string text = time->get<std::string>();
                               std::size_t at = 0;
                               if (!readDigits(text, at, 6) || at != text.size())
                                   return false;
                               seconds = static_cast<std::uint32_t>(std::stoul(text));
                               return true;
                           });
    return seconds;
}

bool catalogueProduct(const std::string& productsJson, const std::string& productId, std::string& type,
                      std::string& name)
{
    return visitProductAttributes(
        productsJson, productId,
        [&type, &name](const nlohmann::json& attributes)
        {
            const nlohmann::json typeValue = attributes.value("type", nlohmann::json());
            const nlohmann::json nameValue = attributes.value("name", nlohmann::json());
            type = typeValue.is_string() ? typeValue.get<std::string>() : std::string();
            name = nameValue.is_string() ? nameValue.get<std::string>() : std::string();
            return true;
        });
}

} // namespace webinput
} // namespace localroom
