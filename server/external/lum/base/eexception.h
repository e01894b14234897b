#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <exception>

namespace lum::base
{

// Root of every exception the program raises; carries a UTF-8 message.
class EException : public std::exception
{
public:
    explicit EException(const char* message) : m_message(message) {}
    explicit EException(const CStringUtf8& message) : m_message(message) {}
    ~EException() override = default;

    const char* what() const noexcept override { return m_message.c_str(); }
    virtual const CStringUtf8& message() const noexcept { return m_message; }

private:
    CStringUtf8 m_message;
};

#define LUM_DECLARE_EXCEPTION(Name, Base)                                                                    \
    class Name : public Base                                                                                 \
    {                                                                                                        \
    public:                                                                                                  \
        explicit Name(const char* message) : Base(message) {}                                                \
        explicit Name(const ::lum::base::CStringUtf8& message) : Base(message) {}                            \
    }

#define LUM_DECLARE_FIXED_EXCEPTION(Name, Base, Text)                                                        \
    class Name : public Base                                                                                 \
    {                                                                                                        \
    public:                                                                                                  \
        Name() : Base(Text) {}                                                                               \
    }

// A broken rule of use.
LUM_DECLARE_EXCEPTION(ELogicError, EException);
// An argument out of its range.
LUM_DECLARE_EXCEPTION(EInvalidArgument, ELogicError);
// A failed system call; built by throwOSError.
LUM_DECLARE_EXCEPTION(EOSError, EException);
// Text-to-number conversions.
LUM_DECLARE_EXCEPTION(EConversionException, EException);
// The client's version is too old to go on.
LUM_DECLARE_EXCEPTION(EIncorrectVersionError, EException);

// Groups the encoding errors; never raised by itself.
class EEncodingException : public EException
{
protected:
    explicit EEncodingException(const char* message) : EException(message) {}
};

LUM_DECLARE_FIXED_EXCEPTION(EAnsiEncodingException, EEncodingException, "CStringUtf8: ANSI encoding error.");
LUM_DECLARE_FIXED_EXCEPTION(EUtf8EncodingException, EEncodingException, "CStringUtf8: UTF-8 encoding error.");
LUM_DECLARE_FIXED_EXCEPTION(EInternalEncodingException, EEncodingException,
                            "CStringUtf8: Internal encoding error.");
LUM_DECLARE_FIXED_EXCEPTION(EUcs2EncodingException, EEncodingException, "CStringUtf8: UCS-2 encoding error.");
LUM_DECLARE_FIXED_EXCEPTION(EUcs4EncodingException, EEncodingException, "CStringUtf8: UCS-4 encoding error.");

// "[errorCode=<code>] <the system's description>", or " no description" in its place.
CStringUtf8 formatErrorCode(int32_t code);
// Raises EOSError with "<context>: " + formatErrorCode(code).
[[noreturn]] void throwOSError(const CStringUtf8& context, int32_t code);
// The calling thread's last system error code (errno).
int32_t lastErrorCode() noexcept;

namespace net
{
LUM_DECLARE_EXCEPTION(ENetException, EOSError);

// A network failure with an error code; the message is the text followed by formatErrorCode(code).
class ENetStatusException : public ENetException
{
public:
    ENetStatusException(const char* text, int32_t code);
    ENetStatusException(const CStringUtf8& text, int32_t code);
    int32_t code() const noexcept { return m_code; }

private:
    int32_t m_code;
};
} // namespace net

namespace xml
{
LUM_DECLARE_EXCEPTION(EXmlException, EException);
LUM_DECLARE_FIXED_EXCEPTION(EXmlNullNode, EXmlException, "Access to Null Xml Node");
LUM_DECLARE_EXCEPTION(EElementNotFound, EXmlException);
LUM_DECLARE_EXCEPTION(EAttributeNotFound, EXmlException);
LUM_DECLARE_EXCEPTION(EXmlPathError, EXmlException);
} // namespace xml

namespace logging
{
LUM_DECLARE_EXCEPTION(ELoggingException, EException);
} // namespace logging

namespace config
{
LUM_DECLARE_EXCEPTION(EConfigException, EException);
} // namespace config

} // namespace lum::base

namespace Poker
{
LUM_DECLARE_EXCEPTION(DataValidationException, ::lum::base::EException);
LUM_DECLARE_EXCEPTION(OperationFailedException, ::lum::base::EException);
} // namespace Poker
