#pragma once

#include "records/game/cgamedonecallbackparticipation.h"
#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <vector>

namespace Poker
{

// Compact report of one finished game with its participations.
class CGameDoneCallback : public ISerializable
{
public:
    // The participation count travels as one signed byte.
    static constexpr std::size_t kMaxParticipations = 127;

    CGameDoneCallback() = default;
    CGameDoneCallback(const CGameDoneCallback&) = default;
    CGameDoneCallback& operator=(const CGameDoneCallback&) = default;
    ~CGameDoneCallback() override = default;

    // Throws lum::base::ELogicError, before writing anything, when there are more than
    // kMaxParticipations participations.
    void write(std::ostream& os) const override;
    // Throws lum::base::ELogicError on a negative count byte. On failure the record keeps
    // its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    uint32_t m_gameId = 0;
    uint32_t m_tableId = 0;
    long long m_totalRake = 0;
    lum::base::CStringUtf8 m_startedStamp;
    lum::base::CStringUtf8 m_endedStamp;
    std::vector<CGameDoneCallbackParticipation> m_participations;
};

} // namespace Poker
