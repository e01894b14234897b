#pragma once

#include "lum/base/cstringutf8.h"
#include "lum/config/iconfigurable.h"

#include <cstdint>
#include <map>

namespace Poker
{

// The odds of the all-in insurance per game type and number of outs. Read from the
// "insurance-odds" element.
class CInsuranceOdds : public lum::base::config::IConfigurable
{
public:
    using OddsTable = std::map<uint32_t, float>;

    // Empties the odds and reads them anew. A game-type key the "GameType" converter
    // lacks throws ELogicError; the tables read before it stay.
    void configure(const lum::base::xml::CXmlElem& element) override;
    void setDefaults() override { m_odds.clear(); }
    // One "odds" element per game type, ascending, each with its items ascending.
    void save(lum::base::xml::CXmlWriter& writer) override;

    // The configured odds, or -1.0 when the game type or the number of outs has none.
    float getOdds(int32_t gameType, uint32_t outs) const;
    bool hasGameType(int32_t gameType) const { return m_odds.count(gameType) != 0; }
    // Inserts or replaces whole the table of the game type.
    void setOdds(int32_t gameType, const OddsTable& table) { m_odds[gameType] = table; }
    // The configuration as a stand-alone text with the root "insurance-odds".
    lum::base::CStringUtf8 toXmlText();

    const std::map<int32_t, OddsTable>& odds() const { return m_odds; }

private:
    std::map<int32_t, OddsTable> m_odds;
};

} // namespace Poker
