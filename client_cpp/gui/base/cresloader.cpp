#include "gui/base/cresloader.h"

#include "lum/xml/cxmlparser.h"
#include "lum/xml/exmlexception.h"

#include <tinyxml.h>

namespace Poker::gui
{

using lum::base::CStringUtf8;

CResLoader::CResLoader(IResDataProvider* dataProvider, INLSTagProvider* tagProvider)
    : m_dataProvider(dataProvider), m_tagProvider(tagProvider), m_document(std::make_unique<TiXmlDocument>())
{
}

CResLoader::~CResLoader() = default;

void CResLoader::loadDocument(const CStringUtf8& path)
{
    auto document = std::make_unique<TiXmlDocument>();
    document->LoadFile(path.c_str(), TIXML_ENCODING_UTF8);
    try
    {
        lum::base::xml::CXmlParser::checkDocument(*document);
    }
    catch (const lum::base::xml::EXmlNullNode&)
    {
        throw;
    }
    catch (const lum::base::xml::EXmlException& e)
    {
        // Name the file: a skin holds several documents.
        throw lum::base::xml::EXmlException(path + ": " + CStringUtf8(e.what()));
    }
    m_document = std::move(document);
}

} // namespace Poker::gui
