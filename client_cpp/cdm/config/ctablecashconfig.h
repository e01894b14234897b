#pragma once

// Buy-in rules of cash tables: the minimum and maximum buy-in as multiples of the
// table's stake, chosen from a list of ranges. The first matching range wins;
// every further match is logged as a warning. A negative maximum means no limit.

#include "lum/base/cstringutf8.h"
#include "lum/config/iconfigurable.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Poker
{

// Poker cash tables: rates in big blinds by pot type and big blind.
class CTableCashConfig : public lum::base::config::IConfigurable
{
public:
    struct Entry
    {
        int32_t potType = 'F';
        int64_t bbFrom = 0;
        int64_t bbTo = 0;
        double minRate = 0.0;
        double maxRate = -1.0;
    };

    CTableCashConfig();

    // Attributes "default-min-rate", "default-max-rate", optional "name"; "cash-entry"
    // children. On an exception nothing changes.
    void configure(const lum::base::xml::CXmlElem& element) override;
    void setDefaults() override;
    void save(lum::base::xml::CXmlWriter& writer) override;

    // (minimum rate, maximum rate) of the first entry whose pot type is potType and
    // whose [bbFrom, bbTo] holds bigBlind; the defaults when none does.
    std::pair<double, double> findRateForStakes(int32_t potType, int64_t bigBlind) const;

    const lum::base::CStringUtf8& name() const { return m_name; }
    double defaultMinRate() const { return m_defaultMinRate; }
    double defaultMaxRate() const { return m_defaultMaxRate; }
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    double m_defaultMinRate;
    double m_defaultMaxRate;
    std::vector<Entry> m_entries;
    lum::base::CStringUtf8 m_name;
};

// All-in-or-fold tables: one rate by pot type and big blind.
class CAllinOrFoldTableCashConfig : public lum::base::config::IConfigurable
{
public:
    struct Entry
    {
        int32_t potType = 'F';
        int64_t bbFrom = 0;
        int64_t bbTo = 0;
        double rate = 0.0;
    };

    CAllinOrFoldTableCashConfig();

    // Attribute "default-rate"; "cash-entry" children. On an exception nothing changes.
    void configure(const lum::base::xml::CXmlElem& element) override;
    void setDefaults() override;
    void save(lum::base::xml::CXmlWriter& writer) override;

    double findRateForStakes(int32_t potType, int64_t bigBlind) const;

    double defaultRate() const { return m_defaultRate; }
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    double m_defaultRate;
    std::vector<Entry> m_entries;
};

// Tables played in units (open-face Chinese poker, rummy): minimum and maximum
// units by unit cost. The two kinds differ in their built-in minimum and in the
// wording of their warning.
class CUnitTableCashConfig : public lum::base::config::IConfigurable
{
public:
    struct Entry
    {
        int64_t unitCostFrom = 0;
        int64_t unitCostTo = 0;
        double minUnits = 0.0;
        double maxUnits = -1.0;
    };

    // Attributes "default-min-units", "default-max-units", optional "name";
    // "cash-entry" children. On an exception nothing changes.
    void configure(const lum::base::xml::CXmlElem& element) override;
    void setDefaults() override;
    void save(lum::base::xml::CXmlWriter& writer) override;

    std::pair<double, double> findRateForUnitCost(int64_t unitCost) const;

    const lum::base::CStringUtf8& name() const { return m_name; }
    double defaultMinUnits() const { return m_defaultMinUnits; }
    double defaultMaxUnits() const { return m_defaultMaxUnits; }
    const std::vector<Entry>& entries() const { return m_entries; }

protected:
    CUnitTableCashConfig(double builtinMinUnits, const char* warning);

private:
    double m_builtinMinUnits;
    const char* m_warning;
    double m_defaultMinUnits;
    double m_defaultMaxUnits;
    std::vector<Entry> m_entries;
    lum::base::CStringUtf8 m_name;
};

class CChineseTableCashConfig : public CUnitTableCashConfig
{
public:
    CChineseTableCashConfig();
};

class CRummyTableCashConfig : public CUnitTableCashConfig
{
public:
    CRummyTableCashConfig();
};

} // namespace Poker
