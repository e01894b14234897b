/*
 * Holds the changing figures of a table as a record that can be written to a stream, read back,
 * measured, printed and compared. CTableInfoBase is a virtual base, so a class that joins this one
 * with another virtual heir of it has a single shared base part, which the most derived class
 * constructs.
 */
#pragma once

#include "records/table/ctableinfobase.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A table's live figures: players, cash, pauses and the like.
class CTableInfoState : public virtual CTableInfoBase
{
public:
    CTableInfoState() = default;
    CTableInfoState(const CTableInfoState&) = default;
    CTableInfoState& operator=(const CTableInfoState&) = default;
    CTableInfoState(CTableInfoState&&) noexcept = default;
    CTableInfoState& operator=(CTableInfoState&&) noexcept = default;
    ~CTableInfoState() override = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    // Compares the table id and every state field.
    bool operator==(const CTableInfoState& other) const;
    bool operator!=(const CTableInfoState& other) const { return !(*this == other); }

    uint64_t m_plrs = 0;
    long long m_minCash = 0;
    long long m_maxCash = 0;
    long long m_avgCash = 0;
    bool m_chDisabled = false;
    bool m_paused = false;
    // Stored apart from m_paused, so either flag can be set without the other.
    bool m_adminPaused = false;
    uint32_t m_hhr = 0;
    long long m_avgPot = 0;
    uint32_t m_numAwaitingPlrs = 0;
    uint32_t m_gameServerId = 0;
    bool m_clubDoneAutoResumeByNumPlayers = false;
    bool m_clubDoneManualResume = false;
    // Kept as text; the default has month and day zero, so it is no calendar date.
    lum::base::CStringUtf8 m_clubResumeStamp = "0000-00-00 00:00:00";
    long long m_rummyPrizePool = 0;

protected:
    // Protected and not virtual: a derived class can call it to add these items to its own text.
    void appendStateItems(lum::base::CStringUtf8& text) const;
};

} // namespace Poker
