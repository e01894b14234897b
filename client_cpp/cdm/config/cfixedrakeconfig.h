#pragma once

#include "lum/config/iconfigurable.h"

#include <cstdint>
#include <vector>

namespace Poker
{

// Rake parts by ranges of player counts and cap parts by ranges of low bets, with a
// default part for what no range covers. Read from the "fixed-rake" element.
class CFixedRakeConfig : public lum::base::config::IConfigurable
{
public:
    struct RakeEntry
    {
        uint32_t playersMin = 0;
        uint32_t playersMax = 0;
        double rakePart = 0.0;
    };

    struct CapEntry
    {
        int64_t lowBetMin = 0;
        int64_t lowBetMax = 0;
        double capPart = 0.0;
    };

    static constexpr double kDefaultRakePart = 0.01;
    static constexpr double kDefaultCapPart = 1.0;

    CFixedRakeConfig() = default;

    // All or nothing: on an exception the previous configuration stays whole.
    void configure(const lum::base::xml::CXmlElem& element) override;
    void setDefaults() override;
    // The default parts as attributes of the open element, then the entries.
    void save(lum::base::xml::CXmlWriter& writer) override;
    // The same inside a "fixed-rake" element of its own.
    void saveWithElement(lum::base::xml::CXmlWriter& writer);

    // The parts of every range that holds the value (both bounds inclusive), sorted
    // ascending; the default part alone when none does.
    std::vector<double> getRakeParts(uint32_t players) const;
    std::vector<double> getCapParts(int64_t lowBet) const;

    // The rake of a pot: amount x (rakePart + secondPart), truncated, at most cap and
    // at most amount. share receives the second part's share of it in hundredths of
    // a minor unit, rounded half up (0 when the parts add up to nothing).
    static int64_t splitRake(int64_t amount, int64_t cap, double rakePart, double secondPart, int64_t& share);

    const std::vector<RakeEntry>& rakeEntries() const { return m_rakeEntries; }
    const std::vector<CapEntry>& capEntries() const { return m_capEntries; }
    double defaultRakePart() const { return m_defaultRakePart; }
    double defaultCapPart() const { return m_defaultCapPart; }

private:
    std::vector<RakeEntry> m_rakeEntries;
    std::vector<CapEntry> m_capEntries;
    double m_defaultRakePart = kDefaultRakePart;
    double m_defaultCapPart = kDefaultCapPart;
};

} // namespace Poker
