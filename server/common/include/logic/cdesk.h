#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <vector>

namespace Poker
{

// The middle of the table: the community cards of up to two boards, the pot and
// the rake of the hand (minor units). Card code -1 is a card not shown.
class CDesk : public ISerializable
{
public:
    CDesk();
    CDesk(const CDesk&) = default;
    CDesk& operator=(const CDesk&) = default;
    ~CDesk() override = default;

    void write(std::ostream& os) const override;
    // On failure the desk keeps its previous state.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    // The money operations throw lum::base::ELogicError and leave the desk
    // unchanged on a refused amount.
    void addFundsToPot(long long funds);
    void moveFundsFromPot(long long funds);
    void moveFundsFromPotToRake(long long funds);
    void addFundsToRake(long long funds);

    // Empties both boards and zeroes pot and rake; m_rh stays.
    void clear();
    // Index 1 is the second board, any other the first.
    const std::vector<int32_t>& cards(int index) const;
    std::vector<int32_t>& cards(int index);
    bool hasSecondBoard() const { return !m_secondBoard.empty(); }
    void copyBoardToSecondBoard() { m_secondBoard = m_board; }

    bool operator==(const CDesk& other) const;
    bool operator!=(const CDesk& other) const { return !(*this == other); }

    std::vector<int32_t> m_board;
    std::vector<int32_t> m_secondBoard;
    long long m_pot = 0;
    long long m_rake = 0;
    bool m_rh = false;
};

} // namespace Poker
