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

    // The design and target sizes of the form being loaded; resetScaling sets both to 0x0.
    void setScaling(const scl::CSize& designSize, const scl::CSize& targetSize)
    {
        m_designSize = designSize;
        m_targetSize = targetSize;
    }
    void resetScaling() { setScaling(scl::CSize(), scl::CSize()); }
    // Both sizes set (every side above 0) and different.
    bool isScaled() const
    {
        return m_designSize.width > 0 && m_designSize.height > 0 && m_targetSize.width > 0 &&
               m_targetSize.height > 0 && m_designSize != m_targetSize;
    }
    const scl::CSize& designSize() const { return m_designSize; }
    const scl::CSize& targetSize() const { return m_targetSize; }
    int aspectRatioKind() const { return m_aspectRatioKind; }
    void setAspectRatioKind(int kind) { m_aspectRatioKind = kind; }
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
