#pragma once

#include "lum/config/iconfigurable.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Poker
{

// Resume values of club tables by ranges of player counts. Read from the
// "club-table-auto-resume-num-players" element.
class CClubTableAutoResumeConfig : public lum::base::config::IConfigurable
{
public:
    // (from, to), ordered by from and then by to.
    using Range = std::pair<uint64_t, uint64_t>;
    using ResumeMap = std::map<Range, std::vector<uint64_t>>;

    CClubTableAutoResumeConfig();

    // Empties the ranges and reads them anew. from below 2 or to below from throws
    // ELogicError; the ranges read before it stay.
    void configure(const lum::base::xml::CXmlElem& element) override;
    // Puts the four built-in ranges back; ranges with other bounds stay.
    void setDefaults() override;
    // One "players" element per range in map order with its "resume" children.
    void save(lum::base::xml::CXmlWriter& writer) override;
    void saveWithElement(lum::base::xml::CXmlWriter& writer);

    const ResumeMap& resumeByPlayers() const { return m_resumeByPlayers; }

private:
    ResumeMap m_resumeByPlayers;
};

} // namespace Poker
