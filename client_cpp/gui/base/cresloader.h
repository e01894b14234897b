#pragma once

#include "lum/base/cstringutf8.h"
#include "lum/base/nocopy.h"
#include "scl/base/sclposition.h"

#include <memory>

class TiXmlDocument;

namespace Poker::gui
{

class IResDataProvider;
class INLSTagProvider;

// Applies the layout descriptions of a skin's "res.xml" to the controls of a form. One per
// skins manager; the manager replaces the document when it loads another skin.
class CResLoader : private lum::base::NoCopy
{
public:
    // The providers are not owned; the tag provider may be null.
    CResLoader(IResDataProvider* dataProvider, INLSTagProvider* tagProvider);
    ~CResLoader();

    // Parses the file as UTF-8 XML and checks it: a parse error throws EXmlException with
    // the file, the parser's description, row and column; a document without a root
    // element throws EXmlNullNode. The document held so far stays when it throws.
    void loadDocument(const lum::base::CStringUtf8& path);

    const TiXmlDocument& document() const { return *m_document; }
    IResDataProvider* dataProvider() const { return m_dataProvider; }
    INLSTagProvider* tagProvider() const { return m_tagProvider; }

private:
    IResDataProvider* m_dataProvider;
    INLSTagProvider* m_tagProvider;
    std::unique_ptr<TiXmlDocument> m_document;
    // Screen aspect-ratio class that picks image variants; 0 until set.
    int m_aspectRatioKind = 0;
    // The size the skin describes the form for and the size it is loaded for; scaling
    // applies only while both are set and differ.
    scl::CSize m_designSize;
    scl::CSize m_targetSize;
};

} // namespace Poker::gui
