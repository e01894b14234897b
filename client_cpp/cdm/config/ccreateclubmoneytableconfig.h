#pragma once

#include "lum/base/cstringutf8.h"
#include "lum/config/iconfigurable.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Poker
{

// Which money type goes with which club money type, and an amount for each pair.
// Read from the "create-club-money-table" element. The entries are the one source
// of the two lookup maps: a load replaces entries and pairs together, so the maps
// never keep pairs that disagree with the loaded entries.
class CCreateClubMoneyTableConfig : public lum::base::config::IConfigurable
{
public:
    static constexpr int32_t kNone = '_';

    struct Entry
    {
        int32_t moneyType = kNone;
        int32_t clubMoneyType = kNone;
        int64_t moneyAmount = 0;

        bool operator==(const Entry& other) const
        {
            return moneyType == other.moneyType && clubMoneyType == other.clubMoneyType &&
                   moneyAmount == other.moneyAmount;
        }
    };

    CCreateClubMoneyTableConfig();

    // All or nothing. A repeated money type or club money type throws ELogicError;
    // an entry without "club-money-type" is kept without a pair and logged.
    void configure(const lum::base::xml::CXmlElem& element) override;
    // The four built-in entries and their pairs.
    void setDefaults() override;
    // One "create-club-money-entry" per entry; "club-money-type" for entries that have one.
    void save(lum::base::xml::CXmlWriter& writer) override;

    // The first entry of the money type, else {'_', '_', 0}.
    const Entry& getEntry(int32_t moneyType) const;
    // The paired type, '_' when there is none.
    int32_t getMoneyTypeByClubMoneyType(int32_t clubMoneyType) const;
    int32_t getClubMoneyTypeByMoneyType(int32_t moneyType) const;
    // Whether every entry carries a club money type.
    bool useClubMoneyTypes() const { return m_useClubMoneyTypes; }
    // The configuration as a stand-alone text with the root "create-club-money-table".
    lum::base::CStringUtf8 toXmlText();

    const std::vector<Entry>& entries() const { return m_entries; }

private:
    void rebuildPairs();

    std::vector<Entry> m_entries;
    Entry m_defaultEntry;
    bool m_useClubMoneyTypes = true;
    std::unordered_map<int32_t, int32_t> m_moneyTypeByClubMoneyType;
    std::unordered_map<int32_t, int32_t> m_clubMoneyTypeByMoneyType;
};

} // namespace Poker
