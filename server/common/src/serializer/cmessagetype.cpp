#include "serializer/cmessagetype.h"

#include "lum/base/eexception.h"

#include <cstring>

namespace
{

// A hash of the length and three bytes of a name: field names of one type differ there nearly
// always, and a probe compares whole names anyway.
inline std::uint32_t nameHash(const char* name, std::size_t length)
{
    auto byte = [name](std::size_t i)
    { return static_cast<std::uint32_t>(static_cast<unsigned char>(name[i])); };
    std::uint32_t hash = static_cast<std::uint32_t>(length);
    if (length > 0)
        hash ^= byte(0) << 8 ^ byte(length - 1) << 16 ^ byte(length / 2) << 24;
    hash *= 0x9E3779B1u;
    return hash ^ hash >> 15;
}

} // namespace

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

    std::size_t slots = 8;
    while (slots < m_fields.size() * 2)
        slots *= 2;
    m_nameSlots.assign(slots, -1);
    m_nameLengths.clear();
    m_nameLengths.reserve(m_fields.size());
    for (std::size_t i = 0; i < m_fields.size(); ++i)
    {
        const char* name = m_fields[i]->name();
        m_nameLengths.push_back(std::strlen(name));
        // The first field of a name keeps it.
        for (std::size_t slot = nameHash(name, m_nameLengths[i]) & (slots - 1);;
             slot = (slot + 1) & (slots - 1))
        {
            const int taken = m_nameSlots[slot];
            if (taken < 0)
            {
                m_nameSlots[slot] = static_cast<int>(i);
                break;
            }
            if (std::strcmp(m_fields[static_cast<std::size_t>(taken)]->name(), name) == 0)
                break;
        }
    }
}

int CMessageType::findField(const char* name) const noexcept
{
    if (name == nullptr || m_nameSlots.empty())
        return -1;
    const std::size_t mask = m_nameSlots.size() - 1;
    const std::size_t length = std::strlen(name);
    for (std::size_t slot = nameHash(name, length) & mask;; slot = (slot + 1) & mask)
    {
        const int index = m_nameSlots[slot];
        if (index < 0)
            return -1;
        const auto i = static_cast<std::size_t>(index);
        if (m_nameLengths[i] == length && std::memcmp(m_fields[i]->name(), name, length) == 0)
            return index;
    }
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
