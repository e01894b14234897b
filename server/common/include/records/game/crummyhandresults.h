#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <map>

namespace Poker
{

// One seat's result of a rummy hand.
struct CRummySeatResult
{
    enum EType : int32_t
    {
        Won = 0,
        Lost = 1,
        Dropped = 2,
        Playing = 3
    };

    bool operator==(const CRummySeatResult& other) const
    {
        return m_score == other.m_score && m_won == other.m_won && m_funds == other.m_funds &&
               m_type == other.m_type;
    }
    bool operator!=(const CRummySeatResult& other) const { return !(*this == other); }

    int32_t m_score = 0;
    int32_t m_won = 0;
    long long m_funds = 0;
    int32_t m_type = Playing;
};

// The result of one rummy hand for every seat, ordered by seat index.
//
// Wire form: uint8 hand number, uint8 seat count, then per seat in ascending order: uint8 seat,
// int16 won, int16 score, packed64 funds, uint8 type.
class CRummyHandResults : public ISerializable
{
public:
    // Most seats a result can carry: the count travels in one byte.
    static constexpr std::size_t kMaxSeats = 255;

    CRummyHandResults() = default;
    CRummyHandResults(const CRummyHandResults&) = default;
    CRummyHandResults& operator=(const CRummyHandResults&) = default;
    CRummyHandResults(CRummyHandResults&&) = default;
    CRummyHandResults& operator=(CRummyHandResults&&) = default;
    ~CRummyHandResults() override = default;

    // Refuses (lum::base::ELogicError) more seats, or a seat index, than one byte carries.
    void write(std::ostream& os) const override;
    // Replaces the whole content, seats included; on failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    // The seat's result; a seat without one has score 0, won 0, funds 0 and type 3 (playing).
    CRummySeatResult seatResult(uint64_t seat) const;
    CRummySeatResult resultForSeat(uint64_t seat) const { return seatResult(seat); }
    void setSeatResult(uint64_t seat, int32_t score, int32_t won, long long funds, int32_t type);
    void setResult(uint64_t seat, int32_t score, int32_t won, long long funds, int32_t type)
    {
        setSeatResult(seat, score, won, funds, type);
    }

    bool operator==(const CRummyHandResults& other) const;
    bool operator!=(const CRummyHandResults& other) const { return !(*this == other); }

    int32_t m_handNumber = 0;
    std::map<uint64_t, CRummySeatResult> m_seats;
};

} // namespace Poker
