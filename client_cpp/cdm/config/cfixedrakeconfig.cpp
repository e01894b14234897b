/*
 * Keeps the rake and cap tables, finds the parts that apply to a player count or a low bet, and
 * splits a computed rake between two parts. Ranges may overlap: a lookup collects each match and
 * uses the default part only when there is none. The split is a static calculation that reads none
 * of the stored tables.
 */
#include "cdm/config/cfixedrakeconfig.h"

#include "cdm/config/xmlreading.h"
#include "logic/fundsformat.h"

#include "lum/xml/exmlexception.h"

#include <algorithm>
#include <cstdint>

using lum::base::xml::CXmlElem;
using lum::base::xml::CXmlWriter;

namespace Poker
{

void CFixedRakeConfig::configure(const CXmlElem& element)
{
    if (element.isNull())
    {
        throw lum::base::xml::EXmlNullNode();
    }
    // Reading goes into a separate object that is moved over this one at the end, so a throw
    // midway changes nothing here. Children with other names are skipped.
    CFixedRakeConfig fresh;
    fresh.m_defaultRakePart = config::doubleAttribute(element, "default-rake-part");
    fresh.m_defaultCapPart = config::doubleAttribute(element, "default-cap-part");
    for (const CXmlElem& child : config::childElements(element))
    {
        const lum::base::CStringUtf8 name = child.name();
        if (name == "rake-entry")
        {
            RakeEntry entry;
            entry.playersMin = config::uintAttribute(child, "players-min");
            entry.playersMax = config::uintAttribute(child, "players-max");
            entry.rakePart = config::doubleAttribute(child, "rake-part");
            fresh.m_rakeEntries.push_back(entry);
        }
        else if (name == "cap-entry")
        {
            CapEntry entry;
            entry.lowBetMin = config::int64Attribute(child, "low-bet-min");
            entry.lowBetMax = config::int64Attribute(child, "low-bet-max");
            entry.capPart = config::doubleAttribute(child, "cap-part");
            fresh.m_capEntries.push_back(entry);
        }
    }
    *this = std::move(fresh);
}

void CFixedRakeConfig::setDefaults()
{
    // With no entries left, getRakeParts answers the single part 0.01 and getCapParts the single
    // part 1.0 for any argument.
    m_rakeEntries.clear();
    m_capEntries.clear();
    m_defaultRakePart = kDefaultRakePart;
    m_defaultCapPart = kDefaultCapPart;
}

void CFixedRakeConfig::save(CXmlWriter& writer)
{
    // Attributes belong to the start tag, so they must be written before the first entry element.
    // The caller has to have an element open.
    writer.writeAttribute("default-rake-part", config::doubleText(m_defaultRakePart));
    writer.writeAttribute("default-cap-part", config::doubleText(m_defaultCapPart));
    for (const RakeEntry& entry : m_rakeEntries)
    {
        writer.writeStartElement("rake-entry");
        writer.writeAttribute("players-min", config::uintText(entry.playersMin));
        writer.writeAttribute("players-max", config::uintText(entry.playersMax));
        writer.writeAttribute("rake-part", config::doubleText(entry.rakePart));
        writer.writeEndElement();
    }
    for (const CapEntry& entry : m_capEntries)
    {
        writer.writeStartElement("cap-entry");
        writer.writeAttribute("low-bet-min", config::int64Text(entry.lowBetMin));
        writer.writeAttribute("low-bet-max", config::int64Text(entry.lowBetMax));
        writer.writeAttribute("cap-part", config::doubleText(entry.capPart));
        writer.writeEndElement();
    }
}

void CFixedRakeConfig::saveWithElement(CXmlWriter& writer)
{
    writer.writeStartElement("fixed-rake");
    save(writer);
    writer.writeEndElement();
}

// With ranges 2 to 6 at 0.02 and 5 to 10 at 0.01, five players give {0.01, 0.02} and eleven give
// the default part. The result is never empty, and a range whose minimum exceeds its maximum
// matches nothing.
std::vector<double> CFixedRakeConfig::getRakeParts(uint32_t players) const
{
    std::vector<double> parts;
    for (const RakeEntry& entry : m_rakeEntries)
    {
        if (entry.playersMin <= players && players <= entry.playersMax)
        {
            parts.push_back(entry.rakePart);
        }
    }
    if (parts.empty())
    {
        parts.push_back(m_defaultRakePart);
    }
    std::sort(parts.begin(), parts.end());
    return parts;
}

// Works as getRakeParts does, so the caller can rely on at least one part here too.
std::vector<double> CFixedRakeConfig::getCapParts(int64_t lowBet) const
{
    std::vector<double> parts;
    for (const CapEntry& entry : m_capEntries)
    {
        if (entry.lowBetMin <= lowBet && lowBet <= entry.lowBetMax)
        {
            parts.push_back(entry.capPart);
        }
    }
    if (parts.empty())
    {
        parts.push_back(m_defaultCapPart);
    }
    std::sort(parts.begin(), parts.end());
    return parts;
}

// For amount 1000, cap 30 and parts 0.03 and 0.01 the product is 40, the cap lowers the rake to
// 30, and share becomes 30 x 0.01 x 100 / 0.04 = 750, which is 7.5 minor units.
int64_t CFixedRakeConfig::splitRake(int64_t amount, int64_t cap, double rakePart, double secondPart,
                                    int64_t& share)
{
    share = 0;
    const double total = rakePart + secondPart;
    const double product = static_cast<double>(amount) * total;
    // Out-of-range products (absurd parts) saturate instead of overflowing the conversion.
    int64_t rake;
    // Only NaN differs from itself. It has to be caught first, because it would fail both range
    // checks and reach a conversion that is undefined for it.
    if (product != product)
    {
        rake = 0;
    }
    else if (product >= 9223372036854775807.0)
    {
        // As a double the limit above rounds to 2^63, the first value that no longer fits an
        // int64.
        rake = INT64_MAX;
    }
    else if (product <= -9223372036854775808.0)
    {
        rake = INT64_MIN;
    }
    else
    {
        rake = static_cast<int64_t>(product);
    }
    rake = std::min(rake, cap);
    rake = std::min(rake, amount);
    // Guards the division; otherwise share keeps the 0 set at the start. It is taken from the rake
    // after both limits, so it shrinks along with a capped rake.
    if (total > 0)
    {
        share = roundHalfUp(static_cast<long double>(static_cast<double>(rake) * secondPart * 100.0 / total));
    }
    return rake;
}

} // namespace Poker
