/*
 * Keeps the named parameters of a notification as text in a list sorted by name, so readers and
 * writers find a name by the same binary search. Numeric setters turn the value into text and go
 * through setParam, and numeric readers fetch that text through getParam and parse it back.
 * Messages are taken over by move, and ids are searched in order.
 */
#include "cdm/cnotification.h"

#include "serializer/cmessage.h"

#include "lum/base/eexception.h"

#include <algorithm>
#include <cstring>

namespace Poker::cdm
{

using lum::base::CStringUtf8;

CNotification::CNotification(int kind) : m_kind(kind) {}

// Defined here, where CMessage is a complete type: destroying the unique_ptr members needs it.
CNotification::~CNotification() = default;

// Valid only while m_params stays sorted by strcmp. lower_bound gives the first name not less than
// the wanted one, so equality must still be checked: with "a" and "c" stored, looking for "b"
// lands on "c" and answers end().
std::vector<CNotification::Param>::const_iterator CNotification::findParam(const char* name) const
{
    auto it =
        std::lower_bound(m_params.begin(), m_params.end(), name,
                         [](const Param& p, const char* n) { return std::strcmp(p.first.c_str(), n) < 0; });
    return it != m_params.end() && std::strcmp(it->first.c_str(), name) == 0 ? it : m_params.end();
}

const CStringUtf8& CNotification::getParam(const char* name) const
{
    auto it = findParam(name);
    return it == m_params.end() ? lum::base::emptyString : it->second;
}

bool CNotification::hasParam(const char* name) const
{
    return findParam(name) != m_params.end();
}

uint32_t CNotification::getParamAsUInt(const char* name) const
{
    const CStringUtf8& text = getParam(name);
    if (text.empty())
        return 0;
    try
    {
        // Parsed as decimal; an EException from the parser becomes 0.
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
    setParam(name, CStringUtf8(text));
}

void CNotification::setParam(const char* name, CStringUtf8&& text)
{
    // The same ordering as in findParam, so the place found is also where a new name keeps the
    // list sorted.
    auto it =
        std::lower_bound(m_params.begin(), m_params.end(), name,
                         [](const Param& p, const char* n) { return std::strcmp(p.first.c_str(), n) < 0; });
    if (it != m_params.end() && std::strcmp(it->first.c_str(), name) == 0)
    {
        it->second = std::move(text);
        return;
    }
    // reserve may reallocate and would invalidate the iterator found above, so the first param is
    // appended instead of inserted at it.
    if (m_params.empty())
    {
        m_params.reserve(4);
        m_params.emplace_back(CStringUtf8(name), std::move(text));
        return;
    }
    m_params.insert(it, Param(CStringUtf8(name), std::move(text)));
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
