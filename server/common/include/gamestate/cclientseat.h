#pragma once

#include "gamestate/cbaseseat.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A seat as the client sees it: the game part plus the player's identity and the
// texts shown at the seat.
//
// Wire form: a kind byte, 0 for a blank seat, 1 for a seat written in full (its
// changed bit is set), 2 for a seat that did not change since the previous state.
// Reading kind 2 (or any unknown kind) keeps the seat as it was, sets m_playerId
// to 1 as the wire form demands, and sets the in-memory mark unchanged(); the
// game-state layer replaces marked seats from the previous state (not seats of a
// player whose id happens to be 1).
class CClientSeat : public CBaseSeat
{
public:
    // Bits of m_clientFlags: which combination names follow on the wire.
    static constexpr uint32_t kHighNameU = 0x1;
    static constexpr uint32_t kLowNameU = 0x2;
    static constexpr uint32_t kHighNameL = 0x4;
    static constexpr uint32_t kLowNameL = 0x8;
    static constexpr uint32_t kRabbitHunting = 0x10;

    // Wire kinds.
    static constexpr int kKindEmpty = 0;
    static constexpr int kKindFull = 1;
    static constexpr int kKindUnchanged = 2;

    static constexpr uint32_t kUnchangedPlayerId = 1;

    CClientSeat() = default;
    CClientSeat(const CClientSeat&) = default;
    CClientSeat(CClientSeat&&) = default;
    CClientSeat& operator=(const CClientSeat&) = default;
    CClientSeat& operator=(CClientSeat&&) = default;
    ~CClientSeat() override = default;

    void write(std::ostream& os) const override;
    // A failed read leaves the seat as it was.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    bool isOccupied() const override { return m_playerId != 0; }

    // The kind write() would put out.
    int wireKind() const;
    // Set by reading an unchanged seat; cleared by reading any other kind.
    bool unchanged() const { return m_unchanged; }
    void setUnchanged(bool unchanged) { m_unchanged = unchanged; }

    // Board 0 or 1; any other board does nothing. The changed bit is not touched.
    void setHighCombinationName(int board, const lum::base::CStringUtf8& text);
    void setLowCombinationName(int board, const lum::base::CStringUtf8& text);

    // The unchanged mark is not compared.
    bool operator==(const CClientSeat& other) const;
    bool operator!=(const CClientSeat& other) const { return !(*this == other); }

    uint32_t m_clientFlags = 0;
    uint32_t m_playerId = 0;
    lum::base::CStringUtf8 m_nick;
    lum::base::CStringUtf8 m_country;
    uint32_t m_avatarId = 0;
    uint32_t m_playerRate = 0;
    lum::base::CStringUtf8 m_displayName;
    uint64_t m_playerEntryIdx = 0;
    uint64_t m_entryCnt = 0;
    float m_winChance = -1.0f;
    lum::base::CStringUtf8 m_highCNameU;
    lum::base::CStringUtf8 m_lowCNameU;
    lum::base::CStringUtf8 m_highCNameL;
    lum::base::CStringUtf8 m_lowCNameL;

private:
    bool m_unchanged = false;
};

} // namespace Poker
