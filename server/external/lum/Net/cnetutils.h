#pragma once

#include "lum/base/cstringutf8.h"

#include <cstddef>
#include <list>
#include <sys/socket.h>

namespace lum::base::net
{

// One result of a name resolution.
struct CNetAddressInfo
{
    CNetAddressInfo();

    int family;
    int socketType;
    size_t addressLength;
    sockaddr_storage address;
};

// Address helpers shared by the sockets.
class CNetUtils
{
public:
    // Fills a socket address of the family (AF_INET6 or AF_INET) for bind and connect.
    static void initNetAddressFromEndpoint(int family, sockaddr_storage& address,
                                           const lum::base::CStringUtf8& host, int port);
    // Resolves host and port; kind becomes 1 for "" or "0.0.0.0" and 2 for "::" (not looked up),
    // otherwise 0. Returns the lookup's result code (0 when no lookup was made).
    static int resolveEndpoint(std::list<CNetAddressInfo>& result, int& kind,
                               const lum::base::CStringUtf8& host, int port);
    static bool hasIPv4Address(const lum::base::CStringUtf8& host, int port);
    static bool hasIPv6Address(const lum::base::CStringUtf8& host, int port);
    // 1 for an IPv4 literal, 2 for an IPv6 literal, 0 otherwise.
    static int addressFamilyOf(const lum::base::CStringUtf8& text);
    static bool isIPv6Supported() { return true; }
    static lum::base::CStringUtf8 unmapIPv4(const lum::base::CStringUtf8& text);
    // The address and port of an IPv4 or IPv6 socket address; other families set errno to
    // EAFNOSUPPORT and write nothing. Returns false then.
    static bool addressToText(int family, const sockaddr* address, lum::base::CStringUtf8& host, int& port);
    static const char* inetNtop(int family, const sockaddr* address, char* buffer, size_t size);
    static int inetPton(int family, const char* text, sockaddr* address);
    // Returns when errno is 0, EAGAIN or EINPROGRESS, otherwise throws ENetStatusException(text, errno).
    static void throwUnlessWouldBlock(const char* text);
};

} // namespace lum::base::net
