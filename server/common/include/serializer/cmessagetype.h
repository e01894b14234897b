#pragma once

#include "serializer/cfielddescriptor.h"

#include "lum/base/cstringutf8.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// A registered message type: id, name and its fields in wire order. Owns its descriptors.
class CMessageType
{
public:
    using Descriptors = std::vector<std::unique_ptr<Poker::CFieldDescriptor>>;

    // Takes ownership of the fieldCount descriptors of the array (not of the array itself).
    CMessageType(int id, const lum::base::CStringUtf8& name, int fieldCount,
                 Poker::CFieldDescriptor* const* fields);
    CMessageType(int id, const lum::base::CStringUtf8& name, Descriptors fields);
    CMessageType(int id, const lum::base::CStringUtf8& name);
    CMessageType(const CMessageType&) = delete;
    CMessageType& operator=(const CMessageType&) = delete;
    ~CMessageType();

    int id() const { return m_id; }
    const lum::base::CStringUtf8& name() const { return m_name; }
    std::size_t fieldCount() const { return m_fields.size(); }
    const Poker::CFieldDescriptor& field(std::size_t index) const { return *m_fields.at(index); }

    // Position of the field, compared byte for byte; fails with lum::base::ELogicError
    // "ERROR: unknown field: <type>.<field>" when the type has none of that name.
    int fieldIndex(const char* name) const
    {
        const int index = findField(name);
        if (index < 0)
            throwUnknownField(name);
        return index;
    }
    // Position of the field, or -1.
    int findField(const char* name) const noexcept
    {
        // A field's own name pointer (callers mostly pass the literals the type was defined with):
        // found by its address, no text compared.
        if (name != nullptr && !m_ownNames.empty())
        {
            const std::size_t mask = m_ownNames.size() - 1;
            for (std::size_t slot = addressSlot(name) & mask;; slot = (slot + 1) & mask)
            {
                const SOwnName& entry = m_ownNames[slot];
                if (entry.name == name)
                    return entry.index;
                if (entry.name == nullptr)
                    break;
            }
        }
        return probeField(name);
    }
    bool hasField(const char* name) const noexcept { return findField(name) >= 0; }

    // The holders of a message live in one block: a table of holder pointers, then the holders.
    std::size_t holderBlockSize() const { return m_blockSize; }
    std::size_t holderBlockAlign() const { return m_blockAlign; }
    // Builds one new holder per field, in field order, in a block of holderBlockSize() bytes and
    // returns the pointer table at its start. On failure the holders built so far are destroyed.
    Poker::CHolder** createHolders(void* block) const;
    // Destroys the holders that createHolders built (the block itself stays).
    void destroyHolders(Poker::CHolder** holders) const noexcept;
    // Whether every field's holder writes exactly its size() (see CFieldDescriptor).
    bool writesItsSize() const { return m_writesItsSize; }

private:
    void layout();
    int probeField(const char* name) const noexcept;
    // Position of the first field of the name by its text, or -1.
    int probeText(const char* name) const noexcept;
    [[noreturn]] void throwUnknownField(const char* name) const;
    static std::size_t addressSlot(const char* name) noexcept
    {
        const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(name));
        return static_cast<std::size_t>((address * 0x9E3779B97F4A7C15ull) >> 32);
    }

    int m_id;
    lum::base::CStringUtf8 m_name;
    Descriptors m_fields;
    // Where and how each field's holder is built in a message's block, in field order.
    struct SHolderPlace
    {
        std::size_t offset;
        const Poker::CFieldDescriptor* field;
        Poker::CFieldDescriptor::EHolderKind kind;
    };
    std::vector<SHolderPlace> m_places;
    // Field positions by name hash, open addressing (index -1: empty); a power of two long.
    struct SNameSlot
    {
        const char* name = nullptr;
        std::size_t length = 0;
        int index = -1;
    };
    std::vector<SNameSlot> m_nameSlots;
    // The fields' own name pointers, each with the position its text finds (the first field of
    // that name), open addressing by address (name nullptr: empty); a power of two long. Fixed
    // once laid out, so a lookup is the same whatever was asked before.
    struct SOwnName
    {
        const char* name = nullptr;
        int index = -1;
    };
    std::vector<SOwnName> m_ownNames;
    // The fields' names in field order.
    std::vector<const char*> m_fieldNames;
    // For names at other addresses: the last position the probe found for a name's address
    // (index + 1; 0: none), by a hash of the address, so a caller passing the same text again
    // costs one comparison of names. Only the probe's answers (the first field of a name) are
    // kept and a hit is checked against the field's own name, so a stale or reused address only
    // misses. Relaxed atomics: a type is shared between threads.
    static constexpr std::size_t kRecentSlots = 32;
    mutable std::array<std::atomic<int>, kRecentSlots> m_recent{};
    std::size_t m_blockSize = 0;
    std::size_t m_blockAlign = alignof(Poker::CHolder*);
    // The fields whose holders have a destructor with work to do, in field order.
    std::vector<std::size_t> m_destroyed;
    bool m_writesItsSize = false;
};
