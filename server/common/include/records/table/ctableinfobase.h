#pragma once

#include "serializer/iserializable.h"

#include <cstdint>

namespace Poker
{

// The table id shared by the parts of a table record (a virtual base of each part).
class CTableInfoBase : public ISerializable
{
public:
    CTableInfoBase() = default;
    CTableInfoBase(const CTableInfoBase&) = default;
    CTableInfoBase& operator=(const CTableInfoBase&) = default;
    CTableInfoBase(CTableInfoBase&&) noexcept = default;
    CTableInfoBase& operator=(CTableInfoBase&&) noexcept = default;
    ~CTableInfoBase() override = default;

    void write(std::ostream& os) const override;
    void read(std::istream& is) override;
    std::uint64_t size() const override { return 4; }
    // "Table[<id>]"
    lum::base::CStringUtf8 toString() const override;

    uint32_t m_tableId = 0;

protected:
    void appendHead(lum::base::CStringUtf8& text) const;
};

} // namespace Poker
