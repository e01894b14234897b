#include "cdm/config/configureclient.h"

#include "cdm/config/cminiconfig.h"
#include "config/valueconverters.h"

#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "lum/xml/cxmlparser.h"
#include "lum/xml/exmlexception.h"

#include <tinyxml.h>

#include <vector>

using lum::base::CStringUtf8;
using lum::base::xml::CXmlElem;

namespace Poker::cdm
{

namespace
{

lum::base::logging::CLogger s_configureClientLogger("Poker.Config.ConfigureClient");

// The converters whose texts the document sets, in the order they are applied.
std::vector<CValueTextConverter*> textConfiguredConverters()
{
    return {&transactionTypeConverter(), &playerActionConverter(),      &gameTypeConverter(),
            &gameSpeedConverter(),       &ticketSchemeConverter(),      &tournamentStateConverter(),
            &tournamentTypeConverter(),  &prizeDistributionConverter(), &potTypeConverter(),
            &configFileTypeConverter(),  &chineseHandTypeConverter(),   &chineseNaturalTypeConverter(),
            &sharedPrizeTypeConverter()};
}

// What configureTexts reads of one converter: its element, and the text (and
// format) of the first item element of each key it holds.
void checkTexts(const CValueTextConverter& converter, const CXmlElem& root)
{
    const CXmlElem element = root.child("converter", "name", converter.name());
    std::vector<CStringUtf8> keys;
    converter.getKeys(keys);
    for (const CStringUtf8& key : keys)
    {
        const CXmlElem item = element.findChild("item", "key", key);
        if (item.isNull())
        {
            continue;
        }
        item.attribute("text").value();
        const lum::base::xml::CXmlAttribute format = item.findAttribute("format");
        if (!format.isNull())
        {
            format.value();
        }
    }
}

void parse(TiXmlDocument& document, const CStringUtf8& text, const char* field)
{
    try
    {
        lum::base::xml::CXmlParser::parse(document, text);
    }
    catch (const lum::base::xml::EXmlException& e)
    {
        throw lum::base::xml::EXmlException(CStringUtf8(field) + ": " + e.message());
    }
}

} // namespace

void checkConvertersDocument(const CXmlElem& root)
{
    for (CValueTextConverter* converter : textConfiguredConverters())
    {
        checkTexts(*converter, root);
    }
    CValueTextConverter playerRate(playerRateConverter().name());
    try
    {
        playerRate.configure(root);
    }
    catch (const lum::base::xml::EElementNotFound&)
    {
        // No "PlayerRate" element: the table is emptied, which is no failure.
    }
}

void applyConfigureClient(const CStringUtf8& convertersXml, const CStringUtf8& miniConfigXml,
                          CMiniConfig& miniConfig)
{
    try
    {
        TiXmlDocument converters;
        parse(converters, convertersXml, "convertersXML");
        TiXmlDocument mini;
        parse(mini, miniConfigXml, "miniConfigXML");
        const CXmlElem convertersRoot = CXmlElem::root(converters);
        checkConvertersDocument(convertersRoot);
        // The mini configuration reads converter keys only, which the converters
        // document never changes; its load is all or nothing.
        miniConfig.load(CXmlElem::root(mini));
        configureConverters(convertersRoot);
        // The room's texts are English: the skin's strings give them in the session's language.
        localizeConverters();
    }
    catch (const std::exception& e)
    {
        localizeConverters();
        LUM_LOG_ERROR(s_configureClientLogger,
                      CStringUtf8("ConfigureClient refused, the previous configuration stays: ") + e.what());
        throw;
    }
}

} // namespace Poker::cdm
