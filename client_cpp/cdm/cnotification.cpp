#include "cdm/cnotification.h"

#include "serializer/cmessage.h"

#include "lum/base/eexception.h"

#include <algorithm>

namespace Poker::cdm
{

using lum::base::CStringUtf8;

CNotification::CNotification(int kind) : m_kind(kind) {}

CNotification::~CNotification() = default;

const CStringUtf8& CNotification::getParam(const char* name) const
{
    auto it = m_params.find(CStringUtf8(name));
    return it == m_params.end() ? lum::base::emptyString : it->second;
}

bool CNotification::hasParam(const char* name) const
{
    return m_params.count(CStringUtf8(name)) != 0;
}

uint32_t CNotification::getParamAsUInt(const char* name) const
{
    const CStringUtf8& text = getParam(name);
    if (text.empty())
        return 0;
    try
    {
        return text.toUInt32(10);
    }
    catch (const lum::base::EException&)
    {
        return 0;
    }
}

int32_t CNotification::getParamAsInt(const char* name) const
{
    const CStringUtf8& text = getParam(name);
    if (text.empty())
        return 0;
    try
    {
        return text.toInt32(10);
    }
    catch (const lum::base::EException&)
    {
        return 0;
    }
}

int64_t CNotification::getParamAsFunds(const char* name) const
{
    const CStringUtf8& text = getParam(name);
    if (text.empty())
        return 0;
    try
    {
        return text.toInt64(10);
    }
    catch (const lum::base::EException&)
    {
        return 0;
    }
}

void CNotification::setParam(const char* name, const CStringUtf8& text)
{
    m_params[CStringUtf8(name)] = text;
}

void CNotification::setParamAsUInt(const char* name, uint32_t value)
{
    setParam(name, CStringUtf8::fromUInt32(value));
}

void CNotification::setParamAsInt(const char* name, int32_t value)
{
    setParam(name, CStringUtf8::fromInt32(value));
}

void CNotification::setParamAsFunds(const char* name, int64_t value)
{
    setParam(name, CStringUtf8::fromInt64(value));
}

void CNotification::setMessage(std::unique_ptr<Poker::CMessage> message)
{
    m_message = std::move(message);
}

void CNotification::setSecondMessage(std::unique_ptr<Poker::CMessage> message)
{
    m_secondMessage = std::move(message);
}

bool CNotification::hasId(int id) const
{
    return std::find(m_ids.begin(), m_ids.end(), id) != m_ids.end();
}

} // namespace Poker::cdm
