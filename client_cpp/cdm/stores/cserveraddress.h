#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker::cdm
{

// Host and port of a server; empty host and port 0 when unknown.
struct CServerAddress
{
    lum::base::CStringUtf8 host;
    uint32_t port = 0;

    bool empty() const { return host.empty() && port == 0; }
    bool operator==(const CServerAddress& o) const { return host == o.host && port == o.port; }
    bool operator!=(const CServerAddress& o) const { return !(*this == o); }
    lum::base::CStringUtf8 toString() const { return host + ":" + lum::base::CStringUtf8::fromUInt32(port); }
};

} // namespace Poker::cdm
