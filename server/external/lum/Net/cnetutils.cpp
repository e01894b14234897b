/*
 * Resolves host names, converts socket addresses to and from text, and classifies address
 * literals, for IPv4 and IPv6. resolveEndpoint does the lookup that both
 * initNetAddressFromEndpoint and the hasIPv4Address/hasIPv6Address checks build on; it reports
 * wildcard hosts through a kind value and leaves the list alone. Errors come back in different
 * ways: resolver codes, errno with a failure result, or exceptions.
 */
#include "lum/Net/cnetutils.h"

#include "lum/Net/enetexception.h"
#include "lum/Net/netinternal.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <string>

namespace lum::base::net
{

using detail::cstr;

CNetAddressInfo::CNetAddressInfo() : family(0), socketType(0), addressLength(0), address()
{
    std::memset(&address, 0, sizeof(address));
}

// Fills address for bind or connect use. A family other than AF_INET6 is treated as AF_INET. A
// wildcard of the requested family is set directly; other hosts are resolved, and the first result
// of that family is used.
void CNetUtils::initNetAddressFromEndpoint(int family, sockaddr_storage& address,
                                           const lum::base::CStringUtf8& host, int port)
{
    std::memset(&address, 0, sizeof(address));
    const int inetFamily = family == AF_INET6 ? AF_INET6 : AF_INET;
    const auto setFamilyAndPort = [&]()
    {
        if (inetFamily == AF_INET6)
        {
            auto* a6 = reinterpret_cast<sockaddr_in6*>(&address);
            a6->sin6_family = AF_INET6;
            a6->sin6_port = htons(static_cast<uint16_t>(port));
        }
        else
        {
            auto* a4 = reinterpret_cast<sockaddr_in*>(&address);
            a4->sin_family = AF_INET;
            a4->sin_port = htons(static_cast<uint16_t>(port));
        }
    };
    setFamilyAndPort();
    if (inetFamily == AF_INET6 && std::strcmp(cstr(host), "::") == 0)
    {
        reinterpret_cast<sockaddr_in6*>(&address)->sin6_addr = in6addr_any;
        return;
    }
    if (inetFamily == AF_INET && std::strcmp(cstr(host), "0.0.0.0") == 0)
    {
        reinterpret_cast<sockaddr_in*>(&address)->sin_addr.s_addr = htonl(INADDR_ANY);
        return;
    }

    std::list<CNetAddressInfo> infos;
    int kind = 0;
    const int rc = resolveEndpoint(infos, kind, host, port);
    if (infos.empty())
    {
        // No lookup was made for "" or a wildcard of the other family: report it as an unknown name
        // rather than the resolver's text for success.
        throw ENetException(gai_strerror(rc != 0 ? rc : EAI_NONAME));
    }
    for (const CNetAddressInfo& info : infos)
    {
        if (info.family != inetFamily)
            continue;
        std::memcpy(&address, &info.address, std::min(info.addressLength, sizeof(address)));
        // The copy replaced the whole structure, so family and port are set again.
        setFamilyAndPort();
        return;
    }
    lum::base::CStringUtf8 text("Error in CNetUtils::initNetAddressFromEndpoint: ");
    text += "\n";
    text += "attempt to init netaddress for unreachable inet family [ ";
    text += "inetFamilyCode=";
    text += std::to_string(inetFamily).c_str();
    text += " ] ";
    throw ENetException(text);
}

// Returns 0 or a getaddrinfo error code, which is text for gai_strerror and not an errno value.
// kind is 1 for an empty host or the IPv4 wildcard, 2 for the IPv6 wildcard and 0 when a lookup is
// made. Results are appended, so the caller passes an empty list.
int CNetUtils::resolveEndpoint(std::list<CNetAddressInfo>& result, int& kind,
                               const lum::base::CStringUtf8& host, int port)
{
    const char* name = cstr(host);
    if (name[0] == '\0' || std::strcmp(name, "0.0.0.0") == 0)
    {
        kind = 1;
        return 0;
    }
    if (std::strcmp(name, "::") == 0)
    {
        kind = 2;
        return 0;
    }
    kind = 0;
    addrinfo hints;
    std::memset(&hints, 0, sizeof(hints));
    // The service is the port as decimal digits, so no service name has to be looked up.
    hints.ai_flags = AI_NUMERICSERV;
    hints.ai_family = AF_UNSPEC;
    // Without a socket type the resolver may list the same address once per type.
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = 0;
    addrinfo* list = nullptr;
    const std::string service = std::to_string(port);
    const int rc = getaddrinfo(name, service.c_str(), &hints, &list);
    if (rc != 0)
        return rc;
    for (const addrinfo* entry = list; entry != nullptr; entry = entry->ai_next)
    {
        CNetAddressInfo info;
        info.family = entry->ai_family;
        info.socketType = entry->ai_socktype;
        // Copied by value, because freeaddrinfo below releases the entries and the addresses they
        // point to.
        info.addressLength = std::min(static_cast<size_t>(entry->ai_addrlen), sizeof(info.address));
        std::memcpy(&info.address, entry->ai_addr, info.addressLength);
        result.push_back(info);
    }
    freeaddrinfo(list);
    return rc;
}

namespace
{

// literalKind uses the codes of addressFamilyOf (1 or 2), inetFamily the AF_ constants; the two
// must name the same family.
bool hasAddressOfFamily(const lum::base::CStringUtf8& host, int port, int literalKind, int inetFamily)
{
    // A numeric address answers the question without a lookup: an IPv6 literal gives false for
    // IPv4 at once.
    const int literal = CNetUtils::addressFamilyOf(host);
    if (literal != 0)
        return literal == literalKind;
    std::list<CNetAddressInfo> infos;
    int kind = 0;
    // The code is not needed: a failed lookup leaves the list empty, which gives false.
    CNetUtils::resolveEndpoint(infos, kind, host, port);
    for (const CNetAddressInfo& info : infos)
    {
        if (info.family == inetFamily)
            return true;
    }
    return false;
}

} // namespace

bool CNetUtils::hasIPv4Address(const lum::base::CStringUtf8& host, int port)
{
    return hasAddressOfFamily(host, port, 1, AF_INET);
}

bool CNetUtils::hasIPv6Address(const lum::base::CStringUtf8& host, int port)
{
    return hasAddressOfFamily(host, port, 2, AF_INET6);
}

int CNetUtils::addressFamilyOf(const lum::base::CStringUtf8& text)
{
    // Large enough for both families; the parsed address is discarded, as just the success of the
    // parse matters. A host name gives 0.
    in6_addr buffer;
    if (inet_pton(AF_INET, cstr(text), &buffer) == 1)
        return 1;
    if (inet_pton(AF_INET6, cstr(text), &buffer) == 1)
        return 2;
    return 0;
}

lum::base::CStringUtf8 CNetUtils::unmapIPv4(const lum::base::CStringUtf8& text)
{
    static const char prefix[] = "::ffff:";
    const char* s = cstr(text);
    // sizeof counts the terminating zero, so one is taken off to compare and skip the 7 visible
    // characters. Text without the prefix comes back unchanged.
    if (std::strncmp(s, prefix, sizeof(prefix) - 1) == 0)
        return lum::base::CStringUtf8(s + sizeof(prefix) - 1);
    return text;
}

// On failure host and port keep their old values and errno tells the reason.
bool CNetUtils::addressToText(int family, const sockaddr* address, lum::base::CStringUtf8& host, int& port)
{
    if (family == AF_INET)
    {
        // Room for the longest dotted form, 15 characters, and its terminating zero.
        char buffer[16];
        const auto* a4 = reinterpret_cast<const sockaddr_in*>(address);
        if (inetNtop(AF_INET, address, buffer, sizeof(buffer)) == nullptr)
            return false;
        host = buffer;
        port = ntohs(a4->sin_port);
        return true;
    }
    if (family == AF_INET6)
    {
        // 46 is the size POSIX gives for IPv6 text, including the terminating zero.
        char buffer[46];
        const auto* a6 = reinterpret_cast<const sockaddr_in6*>(address);
        if (inetNtop(AF_INET6, address, buffer, sizeof(buffer)) == nullptr)
            return false;
        host = buffer;
        port = ntohs(a6->sin6_port);
        return true;
    }
    errno = EAFNOSUPPORT;
    return false;
}

const char* CNetUtils::inetNtop(int family, const sockaddr* address, char* buffer, size_t size)
{
    if (family == AF_INET)
        return inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, buffer,
                         static_cast<socklen_t>(size));
    if (family == AF_INET6)
        return inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, buffer,
                         static_cast<socklen_t>(size));
    errno = EAFNOSUPPORT;
    return nullptr;
}

// Writes just the address field; family and port remain for the caller to set. Returns 1 on
// success, 0 for text that is no address of the family and -1 for an unsupported family.
int CNetUtils::inetPton(int family, const char* text, sockaddr* address)
{
    if (family == AF_INET)
        return inet_pton(AF_INET, text, &reinterpret_cast<sockaddr_in*>(address)->sin_addr);
    if (family == AF_INET6)
        return inet_pton(AF_INET6, text, &reinterpret_cast<sockaddr_in6*>(address)->sin6_addr);
    errno = EAFNOSUPPORT;
    return -1;
}

void CNetUtils::throwUnlessWouldBlock(const char* text)
{
    // Call this directly after the failed socket call, since another library call in between may
    // change errno. EINPROGRESS is what a non-blocking connect reports while it is still under
    // way.
    const int code = errno;
    if (code == 0 || code == EAGAIN || code == EINPROGRESS)
        return;
    throw ENetStatusException(text, code);
}

} // namespace lum::base::net
