#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// One money transaction of the player's account.
class CTransHistoryRec : public ISerializable
{
public:
    CTransHistoryRec() = default;
    CTransHistoryRec(const CTransHistoryRec&) = default;
    CTransHistoryRec& operator=(const CTransHistoryRec&) = default;
    ~CTransHistoryRec() override = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    // The amounts print as money of the record's own money type.
    lum::base::CStringUtf8 toString() const override;

    uint32_t m_transactionId = 0;
    lum::base::CStringUtf8 m_stamp;
    // A value up to 255 is a character code.
    int32_t m_type = '_';
    uint32_t m_subType = 0;
    long long m_amount = 0;
    lum::base::CStringUtf8 m_notes;
    // Travels as one signed byte.
    int32_t m_moneyType = '_';
    long long m_bb = 0;
    long long m_ba = 0;
};

} // namespace Poker
