#include "serializer/cmessagetype.h"

#include "lum/base/eexception.h"

#include <cstring>

CMessageType::CMessageType(int id, const lum::base::CStringUtf8& name, int fieldCount,
                           Poker::CFieldDescriptor* const* fields)
    : m_id(id), m_name(name)
{
    // Own every descriptor first, so none leaks if anything below throws.
    m_fields.reserve(fieldCount > 0 ? static_cast<std::size_t>(fieldCount) : 0);
    for (int i = 0; i < fieldCount; ++i)
        m_fields.emplace_back(fields[i]);
    layout();
}

CMessageType::CMessageType(int id, const lum::base::CStringUtf8& name, Descriptors fields)
    : m_id(id), m_name(name), m_fields(std::move(fields))
{
    layout();
}

CMessageType::CMessageType(int id, const lum::base::CStringUtf8& name) : m_id(id), m_name(name) {}

CMessageType::~CMessageType() = default;

void CMessageType::layout()
{
    for (const auto& f : m_fields)
    {
        if (!f)
            throw lum::base::ELogicError("ERROR: Message type with an empty field");
        if (f->holderAlign() > m_blockAlign)
            m_blockAlign = f->holderAlign();
    }
    std::size_t offset = m_fields.size() * sizeof(Poker::CHolder*);
    m_offsets.reserve(m_fields.size());
    for (const auto& f : m_fields)
    {
        const std::size_t align = f->holderAlign();
        offset = (offset + align - 1) / align * align;
        m_offsets.push_back(offset);
        offset += f->holderSize();
    }
    m_blockSize = offset;
}

int CMessageType::findField(const char* name) const noexcept
{
    if (name == nullptr)
        return -1;
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        if (std::strcmp(m_fields[i]->name(), name) == 0)
            return static_cast<int>(i);
    return -1;
}

int CMessageType::fieldIndex(const char* name) const
{
    const int index = findField(name);
    if (index < 0)
    {
        lum::base::CStringUtf8 text("ERROR: unknown field: ");
        text += m_name;
        text += ".";
        text += name != nullptr ? name : "";
        throw lum::base::ELogicError(text);
    }
    return index;
}

Poker::CHolder** CMessageType::createHolders(void* block) const
{
    auto* base = static_cast<unsigned char*>(block);
    auto** holders = static_cast<Poker::CHolder**>(block);
    std::size_t built = 0;
    try
    {
        for (; built < m_fields.size(); ++built)
            holders[built] = m_fields[built]->constructHolder(base + m_offsets[built]);
    }
    catch (...)
    {
        while (built > 0)
            holders[--built]->~CHolder();
        throw;
    }
    return holders;
}

void CMessageType::destroyHolders(Poker::CHolder** holders) const noexcept
{
    for (std::size_t i = m_fields.size(); i > 0; --i)
        holders[i - 1]->~CHolder();
}
