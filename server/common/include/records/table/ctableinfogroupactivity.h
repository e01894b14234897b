#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <istream>
#include <ostream>
#include <set>

namespace Poker
{

// The group activities a table takes part in: a bit set and a set of activity numbers.
class CTableInfoGroupActivity
{
public:
    CTableInfoGroupActivity() = default;
    CTableInfoGroupActivity(const CTableInfoGroupActivity&) = default;
    CTableInfoGroupActivity& operator=(const CTableInfoGroupActivity&) = default;
    CTableInfoGroupActivity(CTableInfoGroupActivity&&) noexcept = default;
    CTableInfoGroupActivity& operator=(CTableInfoGroupActivity&&) noexcept = default;
    virtual ~CTableInfoGroupActivity() = default;

    // m_gaFlags, the number of activities (uint32) and each activity (uint32), ascending.
    virtual void write(std::ostream& os) const;
    // Adds the activities read to the set (duplicates collapse); on failure the part is unchanged.
    virtual void read(std::istream& is);
    virtual std::uint64_t size() const;
    virtual lum::base::CStringUtf8 toString() const;

    bool operator==(const CTableInfoGroupActivity& other) const;
    bool operator!=(const CTableInfoGroupActivity& other) const { return !(*this == other); }

    static constexpr uint32_t maxGroupActivities() { return 32; }
    void clearGroupActivities() { m_gaFlags = 0; }
    // Sets bit n; n above 31 throws lum::base::ELogicError "Wrong group activity value".
    void setGroupActivity(uint32_t n);
    bool hasGroupActivity(uint32_t n) const { return n < 32 && (m_gaFlags & (1u << n)) != 0; }

    void clearActivities() { m_gactivities.clear(); }
    void addActivity(uint32_t activity) { m_gactivities.insert(activity); }
    bool hasActivity(uint32_t activity) const { return m_gactivities.count(activity) != 0; }

    uint32_t m_gaFlags = 0;
    std::set<uint32_t> m_gactivities;

protected:
    void appendGroupActivityItems(lum::base::CStringUtf8& text) const;
};

} // namespace Poker
