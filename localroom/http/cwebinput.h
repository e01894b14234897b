#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace localroom
{

// Bounded readers of what web clients send: each looks at a capped length and never recurses
// per character, so no text a client writes can exhaust a worker's stack or its time.
namespace webinput
{

// The most bytes of one form field or query the web API reads; longer ones are refused.
constexpr std::size_t kMostFieldBytes = 4096;
// The most bytes of a version text and of a JSON field ("extraData").
constexpr std::size_t kMostVersionBytes = 64;
constexpr std::size_t kMostJsonFieldBytes = 1024;

// The query with the value of every "auth" pair replaced by "***".
std::string maskedQuery(const std::string& query);

// Whether a path below the API's base matches a route pattern: literal text where "{n}" stands for
// one decimal number of 1 to 18 digits.
bool matchesRoute(const std::string& path, const char* pattern);

// The product's version of a client version: its first three numbers ("6.9.9" of "6.9.9.13a3eaf3",
// whose last part is letters and digits); a text of another form comes back unchanged.
std::string productVersion(const std::string& version);

// The table of a purchase's "extraData" when it is exactly {"tableId": N} with N of 1 to 9 digits.
bool tableOfExtraData(const std::string& extraData, std::uint32_t& tableId);

// The seconds of a time product (type "I") of an internal products list ("data" and "included");
// 0 when the product is none or the text is no such list.
std::uint32_t timeProductSeconds(const std::string& productsJson, const std::string& productId);

// The type and name of a product of an internal products list ("data" and "included"); false when
// the product is none of them or the text is no such list.
bool catalogueProduct(const std::string& productsJson, const std::string& productId, std::string& type,
                      std::string& name);

} // namespace webinput
} // namespace localroom
