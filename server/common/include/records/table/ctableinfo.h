#pragma once

#include "records/table/ctableinfogroupactivity.h"
#include "records/table/ctableinfopermanent.h"
#include "records/table/ctableinfostate.h"

namespace Poker
{

class CByteReader;
class CByteWriter;

// The lobby's record of one table: its settings, its live figures and its group
// activities over one table id. A record whose m_changeState is 2 stands for a table
// that has not changed: only the id and that byte travel.
class CTableInfo : public CTableInfoPermanent, public CTableInfoState, public CTableInfoGroupActivity
{
public:
    static constexpr int32_t kUnchanged = 2;

    CTableInfo() = default;
    // The three parts copied (the table id stays 0; the caller sets it).
    CTableInfo(const CTableInfoPermanent& permanent, const CTableInfoState& state,
               const CTableInfoGroupActivity& groupActivity)
        : CTableInfoPermanent(permanent), CTableInfoState(state), CTableInfoGroupActivity(groupActivity)
    {
    }
    CTableInfo(const CTableInfo&) = default;
    CTableInfo& operator=(const CTableInfo&) = default;
    CTableInfo(CTableInfo&&) noexcept = default;
    // Each part once (a defaulted one would assign the shared table id through every part).
    CTableInfo& operator=(CTableInfo&& other) noexcept;
    ~CTableInfo() override = default;

    // Each acts on the whole record, through whichever base it is called.
    void write(std::ostream& os) const override;
    // A record marked unchanged leaves every other field as it was. On failure the record
    // keeps its previous values.
    void read(std::istream& is) override;
    // The same bytes and failures as read, from a byte cursor and in place: on failure the
    // record is left partly read (the lists of a message read it so).
    void readBytes(CByteReader& in);
    // The bytes write() gives, through the cursor.
    void writeBytes(CByteWriter& out) const;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    // The three parts; m_changeState is not compared.
    bool operator==(const CTableInfo& other) const;
    bool operator!=(const CTableInfo& other) const { return !(*this == other); }

    bool isUnchanged() const { return m_changeState == kUnchanged; }
    void resetClubFields();

    int32_t m_changeState = 1;
};

} // namespace Poker
