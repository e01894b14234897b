#pragma once

#include "lum/base/cstringutf8.h"
#include "lum/xml/cxmlelem.h"

namespace Poker
{
class CMiniConfig;
}

namespace Poker::cdm
{

// Applies the two documents of "ConfigureClient" ("convertersXML" and
// "miniConfigXML"): both take effect or neither does. Every check that can fail
// runs before anything changes, so a broken document leaves the previous
// converter texts and the previous mini configuration whole. A failure is logged
// and then thrown on to the caller, which decides about the connection.
void applyConfigureClient(const lum::base::CStringUtf8& convertersXml,
                          const lum::base::CStringUtf8& miniConfigXml, CMiniConfig& miniConfig);

// Throws what configureConverters would throw for this converters document, without
// changing any converter.
void checkConvertersDocument(const lum::base::xml::CXmlElem& root);

} // namespace Poker::cdm
