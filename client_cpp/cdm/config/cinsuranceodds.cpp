/*
 * Maps a game type and a number of outs to the configured odds, and converts that table from and
 * to XML. Game types are numbers in memory and text keys in the XML, translated by the same
 * converter in both directions. Reading works directly on the live table, not on a copy.
 */
#include "cdm/config/cinsuranceodds.h"

#include "cdm/config/xmlreading.h"
#include "config/valueconverters.h"

#include "lum/base/eexception.h"
#include "lum/xml/exmlexception.h"

using lum::base::CStringUtf8;
using lum::base::xml::CXmlElem;
using lum::base::xml::CXmlWriter;

namespace Poker
{

void CInsuranceOdds::configure(const CXmlElem& element)
{
    // Clearing comes before the null check, so a null element throws and leaves the odds empty.
    m_odds.clear();
    if (element.isNull())
    {
        throw lum::base::xml::EXmlNullNode();
    }
    for (const CXmlElem& child : config::childElements(element, "odds"))
    {
        const CStringUtf8 key = config::textAttribute(child, "game-type");
        const int32_t gameType = gameTypeConverter().findByKey(key).value;
        if (gameType == 0)
        {
            throw lum::base::ELogicError("Unknown game type '" + key + "' in odds");
        }
        // The table is filled aside, so a throw in an item stores nothing for this game type. A
        // repeated game type replaces the earlier table whole, and a repeated outs value keeps the
        // last odds.
        OddsTable table;
        for (const CXmlElem& item : config::childElements(child, "item"))
        {
            const uint32_t outs = config::uintAttribute(item, "outs");
            table[outs] = static_cast<float>(config::doubleAttribute(item, "odds"));
        }
        m_odds[gameType] = table;
    }
}

void CInsuranceOdds::save(CXmlWriter& writer)
{
    for (const auto& odds : m_odds)
    {
        writer.writeStartElement("odds");
        writer.writeAttribute("game-type", gameTypeConverter().findByValue(odds.first).key);
        for (const auto& item : odds.second)
        {
            writer.writeStartElement("item");
            writer.writeAttribute("outs", config::uintText(item.first));
            writer.writeAttribute("odds", config::doubleText(static_cast<double>(item.second)));
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
}

float CInsuranceOdds::getOdds(int32_t gameType, uint32_t outs) const
{
    auto table = m_odds.find(gameType);
    if (table == m_odds.end())
    {
        // A negative answer marks missing odds, so callers must test for it before calculating.
        return -1.0f;
    }
    auto item = table->second.find(outs);
    return item != table->second.end() ? item->second : -1.0f;
}

CStringUtf8 CInsuranceOdds::toXmlText()
{
    CXmlWriter writer;
    writer.setFormat(true, ' ', 2);
    // save writes only the "odds" elements, so the root is opened and closed here.
    writer.writeStartElement("insurance-odds");
    save(writer);
    writer.writeEndElement();
    return writer.text();
}

} // namespace Poker
