/*
 * Maps ranges of player counts to lists of resume values, filled with built-in ranges at
 * construction and replaced from XML by configure. save writes the ranges without an enclosing
 * element, and saveWithElement adds it.
 */
#include "cdm/config/cclubtableautoresumeconfig.h"

#include "cdm/config/xmlreading.h"

#include "lum/base/eexception.h"
#include "lum/xml/exmlexception.h"

using lum::base::xml::CXmlElem;
using lum::base::xml::CXmlWriter;

namespace Poker
{

CClubTableAutoResumeConfig::CClubTableAutoResumeConfig()
{
    setDefaults();
}

void CClubTableAutoResumeConfig::setDefaults()
{
    m_resumeByPlayers[{2, 2}] = {2};
    m_resumeByPlayers[{3, 3}] = {2, 3};
    m_resumeByPlayers[{4, 6}] = {2, 3, 4, 5};
    m_resumeByPlayers[{7, 10}] = {2, 3, 4, 5, 6};
}

void CClubTableAutoResumeConfig::configure(const CXmlElem& element)
{
    if (element.isNull())
    {
        throw lum::base::xml::EXmlNullNode();
    }
    // The constructor has already put in the built-in ranges; without this, those with bounds the
    // element does not name would remain among the read ones.
    m_resumeByPlayers.clear();
    for (const CXmlElem& players : config::childElements(element, "players"))
    {
        const uint64_t from = config::uintAttribute(players, "from");
        const uint64_t to = config::uintAttribute(players, "to");
        // Together the two checks also keep to at 2 or more: 2 to 2 passes, 1 to 4 and 5 to 4
        // throw.
        if (from < 2)
        {
            throw lum::base::ELogicError("From value must be greater or equal than 2");
        }
        if (to < from)
        {
            throw lum::base::ELogicError("From value must be less or equal than to value");
        }
        std::vector<uint64_t> values;
        for (const CXmlElem& resume : config::childElements(players, "resume"))
        {
            values.push_back(config::uintAttribute(resume, "value"));
        }
        // A repeated range replaces the earlier one, but overlapping ranges such as 4 to 6 and 5
        // to 8 are different keys and both stay. A range without "resume" children is stored with
        // an empty list.
        m_resumeByPlayers[{from, to}] = values;
    }
}

void CClubTableAutoResumeConfig::save(CXmlWriter& writer)
{
    for (const auto& range : m_resumeByPlayers)
    {
        writer.writeStartElement("players");
        writer.writeAttribute("from", config::uintText(range.first.first));
        writer.writeAttribute("to", config::uintText(range.first.second));
        for (uint64_t value : range.second)
        {
            writer.writeStartElement("resume");
            writer.writeAttribute("value", config::uintText(value));
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
}

void CClubTableAutoResumeConfig::saveWithElement(CXmlWriter& writer)
{
    writer.writeStartElement("club-table-auto-resume-num-players");
    save(writer);
    writer.writeEndElement();
}

} // namespace Poker
