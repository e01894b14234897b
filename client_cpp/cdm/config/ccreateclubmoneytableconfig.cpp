/*
 * Keeps a list of entries, each tying a money type to an amount and possibly to a club money type,
 * and derives from it two maps for lookup in either direction. configure checks a whole element
 * before replacing the list, then rebuilds the maps, as setDefaults does. save writes the entries
 * back, leaving out what an unpaired entry lacks.
 */
#include "cdm/config/ccreateclubmoneytableconfig.h"

#include "cdm/config/xmlreading.h"
#include "config/valueconverters.h"

#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "lum/xml/exmlexception.h"

#include <set>

using lum::base::CStringUtf8;
using lum::base::xml::CXmlElem;
using lum::base::xml::CXmlWriter;

namespace Poker
{

namespace
{
lum::base::logging::CLogger s_createClubMoneyTableConfigLogger("Poker.Config.ClubTables");
} // namespace

CCreateClubMoneyTableConfig::CCreateClubMoneyTableConfig()
{
    setDefaults();
}

void CCreateClubMoneyTableConfig::setDefaults()
{
    // Each entry is money type, club money type, amount. All four have a club money type, which is
    // why the flag below is true.
    m_entries = {{'P', 'D', 6400}, {'A', 'C', 8400}, {'B', 'X', 0}, {'C', 'A', 0}};
    m_useClubMoneyTypes = true;
    rebuildPairs();
}

// Call after every change of m_entries. The entry {'P', 'D', 6400} gives 'D' to 'P' in the first
// map and 'P' to 'D' in the second; an unpaired entry goes into neither, so looking it up answers
// kNone.
void CCreateClubMoneyTableConfig::rebuildPairs()
{
    m_moneyTypeByClubMoneyType.clear();
    m_clubMoneyTypeByMoneyType.clear();
    for (const Entry& entry : m_entries)
    {
        if (entry.clubMoneyType != kNone)
        {
            m_moneyTypeByClubMoneyType[entry.clubMoneyType] = entry.moneyType;
            m_clubMoneyTypeByMoneyType[entry.moneyType] = entry.clubMoneyType;
        }
    }
}

void CCreateClubMoneyTableConfig::configure(const CXmlElem& element)
{
    if (element.isNull())
    {
        throw lum::base::xml::EXmlNullNode();
    }
    // Everything is read into locals first, so an exception in the loop leaves entries, flag and
    // maps as they were.
    std::vector<Entry> entries;
    bool everyEntryPaired = true;
    std::set<int32_t> moneyTypes;
    std::set<int32_t> clubMoneyTypes;
    for (const CXmlElem& child : config::childElements(element, "create-club-money-entry"))
    {
        Entry entry;
        const CStringUtf8 moneyKey = config::textAttribute(child, "money-type");
        entry.moneyType = moneyTypeConverter().findByKey(moneyKey).value;
        // insert reports false in second when the type was already seen in this element.
        if (!moneyTypes.insert(entry.moneyType).second)
        {
            throw lum::base::ELogicError("money types can not repeated");
        }
        entry.moneyAmount = config::uintAttribute(child, "money-amount");
        const lum::base::xml::CXmlAttribute clubKey = child.findAttribute("club-money-type");
        if (clubKey.isNull())
        {
            // The entry keeps kNone as its club money type and is not put into clubMoneyTypes, so
            // several entries may lack one without counting as repeated.
            everyEntryPaired = false;
            LUM_LOG_WARN(s_createClubMoneyTableConfigLogger,
                         "create-club-money-entry of money type " + moneyKey +
                             " has no club-money-type: kept without a club money type");
        }
        else
        {
            entry.clubMoneyType = clubMoneyTypeConverter().findByKey(clubKey.value()).value;
            if (!clubMoneyTypes.insert(entry.clubMoneyType).second)
            {
                throw lum::base::ELogicError("club money types can not repeated");
            }
        }
        entries.push_back(entry);
    }
    m_entries.swap(entries);
    // One unpaired entry is enough to make this false; an element with no entries leaves it true.
    m_useClubMoneyTypes = everyEntryPaired;
    // Has to follow the swap, since the maps are built from m_entries.
    rebuildPairs();
}

void CCreateClubMoneyTableConfig::save(CXmlWriter& writer)
{
    for (const Entry& entry : m_entries)
    {
        writer.writeStartElement("create-club-money-entry");
        writer.writeAttribute("money-type", moneyTypeConverter().findByValue(entry.moneyType).key);
        writer.writeAttribute("money-amount", config::int64Text(entry.moneyAmount));
        // Writing no attribute for kNone lets configure read the entry back as unpaired.
        if (entry.clubMoneyType != kNone)
        {
            writer.writeAttribute("club-money-type",
                                  clubMoneyTypeConverter().findByValue(entry.clubMoneyType).key);
        }
        writer.writeEndElement();
    }
}

const CCreateClubMoneyTableConfig::Entry& CCreateClubMoneyTableConfig::getEntry(int32_t moneyType) const
{
    for (const Entry& entry : m_entries)
    {
        if (entry.moneyType == moneyType)
        {
            return entry;
        }
    }
    // A member rather than a temporary, so the returned reference stays valid after the call. A
    // reference to a found entry lasts only until the entries are replaced.
    return m_defaultEntry;
}

int32_t CCreateClubMoneyTableConfig::getMoneyTypeByClubMoneyType(int32_t clubMoneyType) const
{
    // find adds nothing to the map for an unknown type, as operator[] would.
    auto it = m_moneyTypeByClubMoneyType.find(clubMoneyType);
    return it != m_moneyTypeByClubMoneyType.end() ? it->second : kNone;
}

int32_t CCreateClubMoneyTableConfig::getClubMoneyTypeByMoneyType(int32_t moneyType) const
{
    auto it = m_clubMoneyTypeByMoneyType.find(moneyType);
    return it != m_clubMoneyTypeByMoneyType.end() ? it->second : kNone;
}

CStringUtf8 CCreateClubMoneyTableConfig::toXmlText()
{
    CXmlWriter writer;
    writer.setFormat(true, ' ', 2);
    // save writes only the entries, so the root that configure expects as its element is opened
    // here.
    writer.writeStartElement("create-club-money-table");
    save(writer);
    writer.writeEndElement();
    return writer.text();
}

} // namespace Poker
