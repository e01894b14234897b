/*
 * Works out, when a message type is built, where each field's holder lies in a block and which
 * index each field name has; messages then build and destroy their holders from these tables. A
 * block starts with an array of holder pointers, followed by the holders themselves at aligned
 * offsets. A lookup by name tries a cache of recent hits, then a hash table with linear probing,
 * and gives -1 for an unknown name. The cache is updated from const lookups, hence its relaxed
 * atomics.
 */
#include "serializer/cmessagetype.h"

#include "serializer/cvholder.h"

#include "lum/base/eexception.h"

#include <cstdint>
#include <cstring>
#include <new>

namespace
{

// A hash of the length and three bytes of a name: field names of one type differ there nearly
// always, and a probe compares whole names anyway.
inline std::uint32_t nameHash(const char* name, std::size_t length)
{
    auto byte = [name](std::size_t i)
    { return static_cast<std::uint32_t>(static_cast<unsigned char>(name[i])); };
    std::uint32_t hash = static_cast<std::uint32_t>(length);
    // Takes the first, last and middle bytes: 'p', 't' and 'o' for "pot". An empty name has none
    // to read.
    if (length > 0)
        hash ^= byte(0) << 8 ^ byte(length - 1) << 16 ^ byte(length / 2) << 24;
    hash *= 0x9E3779B1u;
    // Multiplication carries differences upwards while slots are picked by the low bits, so the
    // high bits are folded down.
    return hash ^ hash >> 15;
}

// Byte equality of two names of n bytes, by overlapping words for the short ones.
inline bool sameBytes(const char* a, const char* b, std::size_t n)
{
    auto differ = [a, b](auto word, std::size_t at)
    {
        decltype(word) x;
        decltype(word) y;
        std::memcpy(&x, a + at, sizeof(x));
        std::memcpy(&y, b + at, sizeof(y));
        return x ^ y;
    };
    if (n >= 8)
    {
        if (n > 16)
            return std::memcmp(a, b, n) == 0;
        // Two 8-byte reads cover 8 to 16 bytes and overlap when n is below 16: for n = 11 they
        // compare bytes 0 to 7 and 3 to 10. The shorter widths below work the same way.
        return (differ(std::uint64_t{}, 0) | differ(std::uint64_t{}, n - 8)) == 0;
    }
    if (n >= 4)
        return (differ(std::uint32_t{}, 0) | differ(std::uint32_t{}, n - 4)) == 0;
    if (n >= 2)
        return (differ(std::uint16_t{}, 0) | differ(std::uint16_t{}, n - 2)) == 0;
    return n == 0 || a[0] == b[0];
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

// Without layout() the name table stays empty. probeField() checks for that before calling
// probeText(), whose size() - 1 would wrap around.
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
    // The pointer array comes first, then each offset is rounded up to its holder's alignment.
    // With two 8-byte pointers, a holder of size 20 and align 4 goes to 16, and one of size 40 and
    // align 8 moves from 36 to 40, giving a block of 80.
    std::size_t offset = m_fields.size() * sizeof(Poker::CHolder*);
    m_places.reserve(m_fields.size());
    for (const auto& f : m_fields)
    {
        const std::size_t align = f->holderAlign();
        offset = (offset + align - 1) / align * align;
        m_places.push_back(SHolderPlace{offset, f.get(), f->holderKind()});
        offset += f->holderSize();
    }
    m_blockSize = offset;

    m_writesItsSize = true;
    for (std::size_t i = 0; i < m_fields.size(); ++i)
    {
        m_writesItsSize = m_writesItsSize && m_fields[i]->holderWritesItsSize();
        if (m_fields[i]->holderNeedsDestroy())
            m_destroyed.push_back(i);
    }

    // A power of two lets slots - 1 serve as the mask, and at least twice as many slots as fields
    // leaves empty ones to end every probe. Four fields get 8 slots, five get 16.
    std::size_t slots = 8;
    while (slots < m_fields.size() * 2)
        slots *= 2;
    m_nameSlots.assign(slots, SNameSlot{});
    m_fieldNames.reserve(m_fields.size());
    for (const auto& f : m_fields)
        m_fieldNames.push_back(f->name());
    for (std::size_t i = 0; i < m_fields.size(); ++i)
    {
        const char* name = m_fields[i]->name();
        const std::size_t length = name != nullptr ? std::strlen(name) : 0;
        if (name == nullptr)
            name = "";
        // The first field of a name keeps it.
        for (std::size_t slot = nameHash(name, length) & (slots - 1);; slot = (slot + 1) & (slots - 1))
        {
            SNameSlot& taken = m_nameSlots[slot];
            if (taken.index < 0)
            {
                taken = SNameSlot{name, length, static_cast<int>(i)};
                break;
            }
            if (taken.length == length && sameBytes(taken.name, name, length))
                break;
        }
    }

    // This table is keyed by the address of a field's name, not its text. It needs the name table
    // filled first, since probeText() supplies the index; fields with equal text at different
    // addresses thus get the first one's index.
    m_ownNames.assign(slots, SOwnName{});
    for (std::size_t i = 0; i < m_fields.size(); ++i)
    {
        const char* name = m_fields[i]->name();
        if (name == nullptr)
            continue;
        for (std::size_t slot = addressSlot(name) & (slots - 1);; slot = (slot + 1) & (slots - 1))
        {
            SOwnName& taken = m_ownNames[slot];
            if (taken.name == name)
                break;
            if (taken.name == nullptr)
            {
                taken = SOwnName{name, probeText(name)};
                break;
            }
        }
    }
}

int CMessageType::probeField(const char* name) const noexcept
{
    if (name == nullptr || m_nameSlots.empty())
        return -1;
    std::atomic<int>& recent = m_recent[addressSlot(name) & (kRecentSlots - 1)];
    // Entries hold index + 1, so zero means that nothing is known yet.
    const int known = recent.load(std::memory_order_relaxed) - 1;
    if (known >= 0)
    {
        const char* knownName = m_fieldNames[static_cast<std::size_t>(known)];
        // The cache slot depends on the pointer alone, and that memory may now hold other text or
        // share a slot with another name, so the text is compared before the hit counts. An
        // outdated entry costs just a full probe.
        if (knownName != nullptr && std::strcmp(knownName, name) == 0)
            return known;
    }
    const int index = probeText(name);
    if (index >= 0)
        recent.store(index + 1, std::memory_order_relaxed);
    return index;
}

int CMessageType::probeText(const char* name) const noexcept
{
    const std::size_t mask = m_nameSlots.size() - 1;
    const std::size_t length = std::strlen(name);
    // Follows the same slot sequence as the insertion in layout(), so reaching an empty slot
    // proves that the name is absent.
    for (std::size_t slot = nameHash(name, length) & mask;; slot = (slot + 1) & mask)
    {
        const SNameSlot& entry = m_nameSlots[slot];
        if (entry.index < 0)
            return -1;
        if (entry.length == length && sameBytes(entry.name, name, length))
            return entry.index;
    }
}

void CMessageType::throwUnknownField(const char* name) const
{
    lum::base::CStringUtf8 text("ERROR: unknown field: ");
    text += m_name;
    text += ".";
    text += name != nullptr ? name : "";
    throw lum::base::ELogicError(text);
}

// The block must have the size and alignment that layout() computed. The returned array is the
// start of the block itself, not a separate allocation.
Poker::CHolder** CMessageType::createHolders(void* block) const
{
    using Kind = Poker::CFieldDescriptor::EHolderKind;
    auto* base = static_cast<unsigned char*>(block);
    auto** holders = static_cast<Poker::CHolder**>(block);
    std::size_t built = 0;
    try
    {
        for (const SHolderPlace& place : m_places)
        {
            void* storage = base + place.offset;
            switch (place.kind)
            {
            case Kind::text:
                holders[built] = ::new (storage) Poker::CVHolder<lum::base::CStringUtf8>();
                break;
            case Kind::password:
                holders[built] = ::new (storage) Poker::CPasswordStringHolder();
                break;
            default:
                holders[built] = place.field->constructHolder(storage);
            }
            // Counted only after construction succeeds, so if a later holder throws, exactly the
            // finished ones are destroyed, last first.
            ++built;
        }
    }
    catch (...)
    {
        while (built > 0)
            holders[--built]->~CHolder();
        throw;
    }
    return holders;
}

// Runs destructors in reverse field order, only for the indexes layout() listed in m_destroyed,
// and leaves the block's memory to the caller. Holders of the text kinds are skipped while their
// text is stored inline, as there is nothing to free.
void CMessageType::destroyHolders(Poker::CHolder** holders) const noexcept
{
    for (std::size_t i = m_destroyed.size(); i > 0; --i)
    {
        const std::size_t index = m_destroyed[i - 1];
        Poker::CHolder* holder = holders[index];
        // A text holder's only resource is its text's heap block.
        if (m_places[index].kind != Poker::CFieldDescriptor::EHolderKind::other &&
            static_cast<const Poker::CVHolder<lum::base::CStringUtf8>*>(holder)->value().isInline())
            continue;
        holder->~CHolder();
    }
}
