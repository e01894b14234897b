#pragma once

#include "lum/base/cstringutf8.h"

namespace Poker::cc
{

// The application manager's URL services that web requests go through.
class IWebUrlComposer
{
public:
    virtual ~IWebUrlComposer() = default;
    // The URL with the client's page parameters added, normalized.
    virtual lum::base::CStringUtf8 getWebUrl(const lum::base::CStringUtf8& url) = 0;
    // The URL with "?key=value" (first pair) or "&key=value" added; key and value as given.
    virtual lum::base::CStringUtf8 appendUrlQuery(const lum::base::CStringUtf8& url,
                                                  const lum::base::CStringUtf8& key,
                                                  const lum::base::CStringUtf8& value) = 0;
};

// The plain join of appendUrlQuery: "?" before the first pair, "&" between pairs.
lum::base::CStringUtf8 appendUrlQueryText(const lum::base::CStringUtf8& url,
                                          const lum::base::CStringUtf8& key,
                                          const lum::base::CStringUtf8& value);
// Every byte but the unreserved ones (letters, digits, "-._~") as "%XX".
lum::base::CStringUtf8 percentEncoded(const lum::base::CStringUtf8& text);

} // namespace Poker::cc
