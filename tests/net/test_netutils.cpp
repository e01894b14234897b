#include "lum/Net/cnetutils.h"
#include "lum/Net/enetexception.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <netdb.h>
#include <netinet/in.h>
#include <string>

using lum::base::CStringUtf8;
using lum::base::net::CNetUtils;
using lum::base::net::ENetException;
using lum::base::net::ENetStatusException;

namespace
{

struct FamilyCase
{
    const char* text;
    int family;
};

class AddressFamilyOf : public ::testing::TestWithParam<FamilyCase>
{
};

TEST_P(AddressFamilyOf, ClassifiesLiterals)
{
    EXPECT_EQ(CNetUtils::addressFamilyOf(CStringUtf8(GetParam().text)), GetParam().family) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Net, AddressFamilyOf,
                         ::testing::Values(FamilyCase{"127.0.0.1", 1}, FamilyCase{"0.0.0.0", 1},
                                           FamilyCase{"::1", 2}, FamilyCase{"::", 2},
                                           FamilyCase{"::ffff:10.1.2.3", 2}, FamilyCase{"fe80::1", 2},
                                           FamilyCase{"localhost", 0}, FamilyCase{"", 0},
                                           FamilyCase{"256.1.1.1", 0}, FamilyCase{"1.2.3", 0}));

TEST(NetUtils, UnmapIPv4StripsOnlyTheMappedPrefix)
{
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {{"::ffff:127.0.0.1", "127.0.0.1"},
                 {"::1", "::1"},
                 {"127.0.0.1", "127.0.0.1"},
                 {"::ffff:", ""},
                 {"x::ffff:1.2.3.4", "x::ffff:1.2.3.4"}};
    for (const auto& c : cases)
        EXPECT_STREQ(CNetUtils::unmapIPv4(CStringUtf8(c.in)).c_str(), c.out) << c.in;
}

TEST(NetUtils, WildcardsNeedNoLookup)
{
    sockaddr_storage address;
    CNetUtils::initNetAddressFromEndpoint(AF_INET, address, CStringUtf8("0.0.0.0"), 4242);
    const auto* a4 = reinterpret_cast<const sockaddr_in*>(&address);
    EXPECT_EQ(a4->sin_family, AF_INET);
    EXPECT_EQ(ntohs(a4->sin_port), 4242);
    EXPECT_EQ(a4->sin_addr.s_addr, htonl(INADDR_ANY));

    CNetUtils::initNetAddressFromEndpoint(AF_INET6, address, CStringUtf8("::"), 4243);
    const auto* a6 = reinterpret_cast<const sockaddr_in6*>(&address);
    EXPECT_EQ(a6->sin6_family, AF_INET6);
    EXPECT_EQ(ntohs(a6->sin6_port), 4243);
    EXPECT_EQ(std::memcmp(&a6->sin6_addr, &in6addr_any, sizeof(in6_addr)), 0);

    std::list<lum::base::net::CNetAddressInfo> infos;
    int kind = -1;
    EXPECT_EQ(CNetUtils::resolveEndpoint(infos, kind, CStringUtf8(""), 1), 0);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(CNetUtils::resolveEndpoint(infos, kind, CStringUtf8("0.0.0.0"), 1), 0);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(CNetUtils::resolveEndpoint(infos, kind, CStringUtf8("::"), 1), 0);
    EXPECT_EQ(kind, 2);
    EXPECT_TRUE(infos.empty());
}

TEST(NetUtils, LiteralsResolveToTheirFamily)
{
    sockaddr_storage address;
    CNetUtils::initNetAddressFromEndpoint(AF_INET, address, CStringUtf8("127.0.0.1"), 80);
    char text[64];
    ASSERT_NE(CNetUtils::inetNtop(AF_INET, reinterpret_cast<sockaddr*>(&address), text, sizeof(text)),
              nullptr);
    EXPECT_STREQ(text, "127.0.0.1");
    EXPECT_EQ(ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port), 80);

    CNetUtils::initNetAddressFromEndpoint(AF_INET6, address, CStringUtf8("::1"), 443);
    ASSERT_NE(CNetUtils::inetNtop(AF_INET6, reinterpret_cast<sockaddr*>(&address), text, sizeof(text)),
              nullptr);
    EXPECT_STREQ(text, "::1");
    EXPECT_EQ(ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port), 443);
}

TEST(NetUtils, AddressOfTheOtherFamilyIsUnreachable)
{
    sockaddr_storage address;
    try
    {
        CNetUtils::initNetAddressFromEndpoint(AF_INET, address, CStringUtf8("::1"), 80);
        FAIL() << "no exception";
    }
    catch (const ENetException& e)
    {
        EXPECT_STREQ(e.what(),
                     "Error in CNetUtils::initNetAddressFromEndpoint: \n"
                     "attempt to init netaddress for unreachable inet family [ inetFamilyCode=2 ] ");
    }
    try
    {
        CNetUtils::initNetAddressFromEndpoint(AF_INET6, address, CStringUtf8("127.0.0.1"), 80);
        FAIL() << "no exception";
    }
    catch (const ENetException& e)
    {
        const std::string expected = "inetFamilyCode=" + std::to_string(AF_INET6) + " ] ";
        EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
    }
}

TEST(NetUtils, FailedLookupsGiveTheResolverText)
{
    sockaddr_storage address;
    // An empty host and the other family's wildcard are never looked up.
    const struct
    {
        int family;
        const char* host;
    } cases[] = {{AF_INET, ""},
                 {AF_INET6, ""},
                 {AF_INET6, "0.0.0.0"},
                 {AF_INET, "::"},
                 {AF_INET, "no-such-host.invalid"}};
    for (const auto& c : cases)
    {
        try
        {
            CNetUtils::initNetAddressFromEndpoint(c.family, address, CStringUtf8(c.host), 80);
            ADD_FAILURE() << "no exception for '" << c.host << "'";
        }
        catch (const ENetStatusException& e)
        {
            ADD_FAILURE() << "status exception " << e.what();
        }
        catch (const ENetException& e)
        {
            const std::string text = e.what();
            EXPECT_FALSE(text.empty());
            EXPECT_NE(text, gai_strerror(0)) << "a failure must not read as success";
        }
    }
}

TEST(NetUtils, FamilyQueries)
{
    const struct
    {
        const char* host;
        bool v4;
        bool v6;
    } cases[] = {{"127.0.0.1", true, false},
                 {"::1", false, true},
                 {"::ffff:127.0.0.1", false, true},
                 {"no-such-host.invalid", false, false}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(CNetUtils::hasIPv4Address(CStringUtf8(c.host), 80), c.v4) << c.host;
        EXPECT_EQ(CNetUtils::hasIPv6Address(CStringUtf8(c.host), 80), c.v6) << c.host;
    }
    EXPECT_TRUE(CNetUtils::hasIPv4Address(CStringUtf8("localhost"), 80));
    EXPECT_TRUE(CNetUtils::isIPv6Supported());
}

TEST(NetUtils, OtherFamiliesAreNotSupported)
{
    sockaddr_storage address;
    std::memset(&address, 0, sizeof(address));
    address.ss_family = AF_UNIX;
    CStringUtf8 host("unchanged");
    int port = 7;
    errno = 0;
    EXPECT_FALSE(CNetUtils::addressToText(AF_UNIX, reinterpret_cast<sockaddr*>(&address), host, port));
    EXPECT_EQ(errno, EAFNOSUPPORT);
    EXPECT_STREQ(host.c_str(), "unchanged");
    EXPECT_EQ(port, 7);

    char text[64];
    errno = 0;
    EXPECT_EQ(CNetUtils::inetNtop(AF_UNIX, reinterpret_cast<sockaddr*>(&address), text, sizeof(text)),
              nullptr);
    EXPECT_EQ(errno, EAFNOSUPPORT);
    errno = 0;
    EXPECT_EQ(CNetUtils::inetPton(AF_UNIX, "1.2.3.4", reinterpret_cast<sockaddr*>(&address)), -1);
    EXPECT_EQ(errno, EAFNOSUPPORT);
}

TEST(NetUtils, AddressToTextRoundTrips)
{
    sockaddr_storage address;
    std::memset(&address, 0, sizeof(address));
    auto* a6 = reinterpret_cast<sockaddr_in6*>(&address);
    a6->sin6_family = AF_INET6;
    a6->sin6_port = htons(65535);
    ASSERT_EQ(CNetUtils::inetPton(AF_INET6, "2001:db8::ff00:42:8329", reinterpret_cast<sockaddr*>(&address)),
              1);
    CStringUtf8 host;
    int port = 0;
    ASSERT_TRUE(CNetUtils::addressToText(AF_INET6, reinterpret_cast<sockaddr*>(&address), host, port));
    EXPECT_STREQ(host.c_str(), "2001:db8::ff00:42:8329");
    EXPECT_EQ(port, 65535);
}

TEST(NetUtils, ThrowUnlessWouldBlock)
{
    for (int code : {0, EAGAIN, EINPROGRESS})
    {
        errno = code;
        EXPECT_NO_THROW(CNetUtils::throwUnlessWouldBlock("op")) << code;
    }
    errno = ECONNRESET;
    try
    {
        CNetUtils::throwUnlessWouldBlock("op failed");
        FAIL() << "no exception";
    }
    catch (const ENetStatusException& e)
    {
        EXPECT_EQ(e.code(), ECONNRESET);
        EXPECT_EQ(std::string(e.what()),
                  std::string("op failed") + lum::base::formatErrorCode(ECONNRESET).c_str());
    }
}

TEST(NetUtils, NetExceptionsBelongToTheOSErrorFamily)
{
    try
    {
        throw ENetStatusException(CStringUtf8("text"), 3);
    }
    catch (const lum::base::EOSError& e)
    {
        EXPECT_STREQ(e.what(), (std::string("text") + lum::base::formatErrorCode(3).c_str()).c_str());
        EXPECT_EQ(std::string(e.what()).rfind("text[errorCode=3] ", 0), 0u);
    }
}

} // namespace
