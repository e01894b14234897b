#pragma once

#include "serializer/iserializable.h"

namespace Poker
{

// The value of one field of one message, with a flag telling whether it was assigned or read.
class CHolder : public ISerializable
{
public:
    ~CHolder() override = default;

    virtual bool isSet() const { return m_isSet; }

protected:
    CHolder() = default;
    CHolder(const CHolder&) = default;
    CHolder& operator=(const CHolder&) = default;

    bool m_isSet = false;
};

} // namespace Poker
