#include "cdm/config/ctablecashconfig.h"

#include "cdm/config/xmlreading.h"
#include "config/valueconverters.h"
#include "logic/fundsformat.h"

#include "lum/logging/clogger.h"
#include "lum/xml/exmlexception.h"

using lum::base::CStringUtf8;
using lum::base::xml::CXmlElem;
using lum::base::xml::CXmlWriter;

namespace Poker
{

namespace
{

lum::base::logging::CLogger s_tableCashConfigLogger("Poker.Config.Tablecash");

void checkNotNull(const CXmlElem& element)
{
    if (element.isNull())
    {
        throw lum::base::xml::EXmlNullNode();
    }
}

CStringUtf8 nameOf(const CXmlElem& element)
{
    const lum::base::xml::CXmlAttribute name = element.findAttribute("name");
    return name.isNull() ? CStringUtf8("Default") : name.value();
}

CStringUtf8 moneyText(int64_t amount)
{
    return formatFundsWithCurrency(amount, -1, true, true, false);
}

void warnStakes(const char* text, int32_t potType, int64_t bigBlind)
{
    LUM_LOG_WARN(s_tableCashConfigLogger, CStringUtf8(text) + potTypeConverter().findByValue(potType).key +
                                              " " + " BB=" + moneyText(bigBlind));
}

// The first entry for the pot type whose big-blind range holds the blind, or null; every further
// match is reported with the given text.
template <class TEntry>
const TEntry* findStakesEntry(const std::vector<TEntry>& entries, int32_t potType, int64_t bigBlind,
                              const char* ambiguityText)
{
    const TEntry* found = nullptr;
    for (const TEntry& entry : entries)
    {
        if (entry.potType != potType || bigBlind < entry.bbFrom || bigBlind > entry.bbTo)
        {
            continue;
        }
        if (found == nullptr)
        {
            found = &entry;
        }
        else
        {
            warnStakes(ambiguityText, potType, bigBlind);
        }
    }
    return found;
}

} // namespace

// --- CTableCashConfig -----------------------------------------------------------------

CTableCashConfig::CTableCashConfig()
{
    setDefaults();
}

void CTableCashConfig::setDefaults()
{
    m_defaultMinRate = 10.0;
    m_defaultMaxRate = -1.0;
    m_entries.clear();
    m_name = "Default";
}

void CTableCashConfig::configure(const CXmlElem& element)
{
    checkNotNull(element);
    CTableCashConfig fresh;
    fresh.m_defaultMinRate = config::doubleAttribute(element, "default-min-rate");
    fresh.m_defaultMaxRate = config::doubleAttribute(element, "default-max-rate");
    fresh.m_name = nameOf(element);
    for (const CXmlElem& child : config::childElements(element, "cash-entry"))
    {
        Entry entry;
        entry.potType = potTypeConverter().findByKey(config::textAttribute(child, "pot-type")).value;
        entry.bbFrom = config::int64Attribute(child, "bb-from");
        entry.bbTo = config::int64Attribute(child, "bb-to");
        entry.minRate = config::doubleAttribute(child, "min-rate");
        entry.maxRate = config::doubleAttribute(child, "max-rate");
        fresh.m_entries.push_back(entry);
    }
    *this = std::move(fresh);
}

void CTableCashConfig::save(CXmlWriter& writer)
{
    writer.writeAttribute("name", m_name);
    writer.writeAttribute("default-min-rate", config::doubleText(m_defaultMinRate));
    writer.writeAttribute("default-max-rate", config::doubleText(m_defaultMaxRate));
    for (const Entry& entry : m_entries)
    {
        writer.writeStartElement("cash-entry");
        writer.writeAttribute("pot-type", potTypeConverter().findByValue(entry.potType).key);
        writer.writeAttribute("bb-from", config::int64Text(entry.bbFrom));
        writer.writeAttribute("bb-to", config::int64Text(entry.bbTo));
        writer.writeAttribute("min-rate", config::doubleText(entry.minRate));
        writer.writeAttribute("max-rate", config::doubleText(entry.maxRate));
        writer.writeEndElement();
    }
}

std::pair<double, double> CTableCashConfig::findRateForStakes(int32_t potType, int64_t bigBlind) const
{
    const Entry* found = findStakesEntry(m_entries, potType, bigBlind,
                                         "More than one TableCash entry can be applied to params: ");
    if (found == nullptr)
    {
        return {m_defaultMinRate, m_defaultMaxRate};
    }
    return {found->minRate, found->maxRate};
}

// --- CAllinOrFoldTableCashConfig ------------------------------------------------------

CAllinOrFoldTableCashConfig::CAllinOrFoldTableCashConfig() : m_defaultRate(10.0) {}

void CAllinOrFoldTableCashConfig::setDefaults()
{
    m_defaultRate = 10.0;
    m_entries.clear();
}

void CAllinOrFoldTableCashConfig::configure(const CXmlElem& element)
{
    checkNotNull(element);
    CAllinOrFoldTableCashConfig fresh;
    fresh.m_defaultRate = config::doubleAttribute(element, "default-rate");
    for (const CXmlElem& child : config::childElements(element, "cash-entry"))
    {
        Entry entry;
        entry.potType = potTypeConverter().findByKey(config::textAttribute(child, "pot-type")).value;
        entry.bbFrom = config::int64Attribute(child, "bb-from");
        entry.bbTo = config::int64Attribute(child, "bb-to");
        entry.rate = config::doubleAttribute(child, "rate");
        fresh.m_entries.push_back(entry);
    }
    *this = std::move(fresh);
}

void CAllinOrFoldTableCashConfig::save(CXmlWriter& writer)
{
    writer.writeAttribute("default-rate", config::doubleText(m_defaultRate));
    for (const Entry& entry : m_entries)
    {
        writer.writeStartElement("cash-entry");
        writer.writeAttribute("pot-type", potTypeConverter().findByValue(entry.potType).key);
        writer.writeAttribute("bb-from", config::int64Text(entry.bbFrom));
        writer.writeAttribute("bb-to", config::int64Text(entry.bbTo));
        writer.writeAttribute("rate", config::doubleText(entry.rate));
        writer.writeEndElement();
    }
}

double CAllinOrFoldTableCashConfig::findRateForStakes(int32_t potType, int64_t bigBlind) const
{
    const Entry* found =
        findStakesEntry(m_entries, potType, bigBlind,
                        "More than one all-in or fold TableCash entry can be applied to params: ");
    return found != nullptr ? found->rate : m_defaultRate;
}

// --- CUnitTableCashConfig -------------------------------------------------------------

CUnitTableCashConfig::CUnitTableCashConfig(double builtinMinUnits, const char* warning)
    : m_builtinMinUnits(builtinMinUnits), m_warning(warning)
{
    setDefaults();
}

void CUnitTableCashConfig::setDefaults()
{
    m_defaultMinUnits = m_builtinMinUnits;
    m_defaultMaxUnits = -1.0;
    m_entries.clear();
    m_name = "Default";
}

void CUnitTableCashConfig::configure(const CXmlElem& element)
{
    checkNotNull(element);
    const double defaultMinUnits = config::doubleAttribute(element, "default-min-units");
    const double defaultMaxUnits = config::doubleAttribute(element, "default-max-units");
    CStringUtf8 name = nameOf(element);
    std::vector<Entry> entries;
    for (const CXmlElem& child : config::childElements(element, "cash-entry"))
    {
        Entry entry;
        entry.unitCostFrom = config::int64Attribute(child, "unit-cost-from");
        entry.unitCostTo = config::int64Attribute(child, "unit-cost-to");
        entry.minUnits = config::doubleAttribute(child, "min-units");
        entry.maxUnits = config::doubleAttribute(child, "max-units");
        entries.push_back(entry);
    }
    m_defaultMinUnits = defaultMinUnits;
    m_defaultMaxUnits = defaultMaxUnits;
    m_entries.swap(entries);
    m_name = std::move(name);
}

void CUnitTableCashConfig::save(CXmlWriter& writer)
{
    writer.writeAttribute("name", m_name);
    writer.writeAttribute("default-min-units", config::doubleText(m_defaultMinUnits));
    writer.writeAttribute("default-max-units", config::doubleText(m_defaultMaxUnits));
    for (const Entry& entry : m_entries)
    {
        writer.writeStartElement("cash-entry");
        writer.writeAttribute("unit-cost-from", config::int64Text(entry.unitCostFrom));
        writer.writeAttribute("unit-cost-to", config::int64Text(entry.unitCostTo));
        writer.writeAttribute("min-units", config::doubleText(entry.minUnits));
        writer.writeAttribute("max-units", config::doubleText(entry.maxUnits));
        writer.writeEndElement();
    }
}

std::pair<double, double> CUnitTableCashConfig::findRateForUnitCost(int64_t unitCost) const
{
    const Entry* found = nullptr;
    for (const Entry& entry : m_entries)
    {
        if (unitCost < entry.unitCostFrom || unitCost > entry.unitCostTo)
        {
            continue;
        }
        if (found == nullptr)
        {
            found = &entry;
        }
        else
        {
            LUM_LOG_WARN(s_tableCashConfigLogger,
                         CStringUtf8(m_warning) + " UnitCost=" + moneyText(unitCost));
        }
    }
    if (found == nullptr)
    {
        return {m_defaultMinUnits, m_defaultMaxUnits};
    }
    return {found->minUnits, found->maxUnits};
}

CChineseTableCashConfig::CChineseTableCashConfig()
    : CUnitTableCashConfig(100.0, "More than one chinese TableCash entry can be applied to params: ")
{
}

CRummyTableCashConfig::CRummyTableCashConfig()
    : CUnitTableCashConfig(80.0, "More than one rummy TableCash entry can be applied to params: ")
{
}

} // namespace Poker
