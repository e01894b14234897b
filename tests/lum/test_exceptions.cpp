#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>

using namespace lum::base;

namespace
{

struct FixedText
{
    const char* name;
    std::function<void()> raise;
    const char* text;
};

std::ostream& operator<<(std::ostream& o, const FixedText& c)
{
    return o << c.name;
}

class FixedTextExceptions : public ::testing::TestWithParam<FixedText>
{
};

TEST_P(FixedTextExceptions, WhatAndMessageCarryTheFixedText)
{
    const FixedText& c = GetParam();
    try
    {
        c.raise();
        FAIL();
    }
    catch (const EException& e)
    {
        EXPECT_STREQ(e.what(), c.text);
        EXPECT_EQ(e.message(), c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    All, FixedTextExceptions,
    ::testing::Values(
        FixedText{"ansi", [] { throw EAnsiEncodingException(); }, "CStringUtf8: ANSI encoding error."},
        FixedText{"utf8", [] { throw EUtf8EncodingException(); }, "CStringUtf8: UTF-8 encoding error."},
        FixedText{"internal", [] { throw EInternalEncodingException(); },
                  "CStringUtf8: Internal encoding error."},
        FixedText{"ucs2", [] { throw EUcs2EncodingException(); }, "CStringUtf8: UCS-2 encoding error."},
        FixedText{"ucs4", [] { throw EUcs4EncodingException(); }, "CStringUtf8: UCS-4 encoding error."},
        FixedText{"xml_null", [] { throw xml::EXmlNullNode(); }, "Access to Null Xml Node"}),
    [](const auto& info) { return std::string(info.param.name); });

template <typename Caught, typename Thrown> bool caughtAs()
{
    try
    {
        throw Thrown("m");
    }
    catch (const Caught& e)
    {
        return std::strcmp(e.what(), "m") == 0;
    }
    catch (...)
    {
        return false;
    }
}

TEST(ExceptionFamily, BasesCatchTheirDescendants)
{
    EXPECT_TRUE((caughtAs<ELogicError, EInvalidArgument>()));
    EXPECT_TRUE((caughtAs<EOSError, net::ENetException>()));
    EXPECT_TRUE((caughtAs<EException, EConversionException>()));
    EXPECT_TRUE((caughtAs<EException, EIncorrectVersionError>()));
    EXPECT_TRUE((caughtAs<xml::EXmlException, xml::EElementNotFound>()));
    EXPECT_TRUE((caughtAs<xml::EXmlException, xml::EAttributeNotFound>()));
    EXPECT_TRUE((caughtAs<xml::EXmlException, xml::EXmlPathError>()));
    EXPECT_TRUE((caughtAs<EException, logging::ELoggingException>()));
    EXPECT_TRUE((caughtAs<EException, config::EConfigException>()));
    EXPECT_TRUE((caughtAs<EException, Poker::DataValidationException>()));
    EXPECT_TRUE((caughtAs<std::exception, Poker::OperationFailedException>()));
    EXPECT_FALSE((caughtAs<ELogicError, EOSError>()));

    try
    {
        throw net::ENetStatusException("connect failed ", ECONNREFUSED);
    }
    catch (const EOSError& e)
    {
        const auto& status = dynamic_cast<const net::ENetStatusException&>(e);
        EXPECT_EQ(status.code(), ECONNREFUSED);
        EXPECT_EQ(e.message(), CStringUtf8("connect failed ") + formatErrorCode(ECONNREFUSED));
    }

    const auto raiseEncoding = [](int which)
    {
        switch (which)
        {
        case 0:
            throw EAnsiEncodingException();
        case 1:
            throw EUtf8EncodingException();
        case 2:
            throw EInternalEncodingException();
        case 3:
            throw EUcs2EncodingException();
        default:
            throw EUcs4EncodingException();
        }
    };
    for (int i = 0; i < 5; ++i)
        EXPECT_THROW(raiseEncoding(i), EEncodingException);
}

TEST(ExceptionFamily, CopiesKeepTheMessageAndBadTextIsRefused)
{
    const ELogicError original(CStringUtf8("\xC3\xA9t\xC3\xA9"));
    const ELogicError copy(original); // NOLINT
    EXPECT_STREQ(copy.what(), "\xC3\xA9t\xC3\xA9");
    EXPECT_NE(copy.what(), original.what());
    EXPECT_THROW(ELogicError("\xFF"), EUtf8EncodingException);
}

TEST(ErrorCodes, KnownCodesUseTheSystemText)
{
    for (int code : {EPERM, ENOENT, EACCES, ECONNREFUSED})
        EXPECT_EQ(formatErrorCode(code).toStdString(),
                  "[errorCode=" + std::to_string(code) + "] " + std::strerror(code));
}

TEST(ErrorCodes, UnknownCodesHaveNoDescription)
{
    EXPECT_EQ(formatErrorCode(-5), "[errorCode=-5]  no description");
    EXPECT_EQ(formatErrorCode(99999), "[errorCode=99999]  no description");
    EXPECT_EQ(formatErrorCode(INT_MIN), "[errorCode=-2147483648]  no description");
}

TEST(ErrorCodes, ThrowOSErrorBuildsTheMessage)
{
    try
    {
        throwOSError("Open file '/tmp/x'", ENOENT);
        FAIL();
    }
    catch (const EOSError& e)
    {
        EXPECT_EQ(e.message().toStdString(),
                  std::string("Open file '/tmp/x': [errorCode=2] ") + std::strerror(ENOENT));
    }
}

TEST(ErrorCodes, LastErrorCodeIsErrno)
{
    errno = EINTR;
    EXPECT_EQ(lastErrorCode(), EINTR);
}

} // namespace
