#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <istream>
#include <ostream>

// The operations of ISerializable that every record class declares (read keeps the record's
// previous value on failure).
#define KAV_RECORD_WIRE_OPERATIONS()                                                                         \
    void write(std::ostream& os) const override;                                                             \
    void read(std::istream& is) override;                                                                    \
    std::uint64_t size() const override;                                                                     \
    lum::base::CStringUtf8 toString() const override;

// Those and equality over the record's fields.
#define KAV_RECORD_OPERATIONS(C)                                                                             \
    KAV_RECORD_WIRE_OPERATIONS()                                                                             \
    bool operator==(const C& other) const;                                                                   \
    bool operator!=(const C& other) const                                                                    \
    {                                                                                                        \
        return !(*this == other);                                                                            \
    }
