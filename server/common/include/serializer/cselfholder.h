#pragma once

#include "serializer/cholder.h"

namespace Poker
{

// A record carried whole in one field, with nothing before or after it. R implements ISerializable.
template <class R> class CSelfHolder : public CHolder
{
public:
    using ValueType = R;

    CSelfHolder() = default;

    const R& value() const { return m_value; }
    void set(const R& value)
    {
        m_value = value;
        m_isSet = true;
    }
    // Changes the record in place and marks the field set.
    R& mutableValue()
    {
        m_isSet = true;
        return m_value;
    }

    void write(std::ostream& os) const override { m_value.write(os); }
    void read(std::istream& is) override
    {
        m_value.read(is);
        m_isSet = true;
    }
    std::uint64_t size() const override { return m_value.size(); }
    lum::base::CStringUtf8 toString() const override { return m_value.toString(); }

private:
    R m_value{};
};

} // namespace Poker
