#pragma once

#include "lum/base/cstringutf8.h"
#include "lum/xml/cxmlelem.h"

#include <vector>

namespace Poker::scl
{
class CImageMatrix;
}

namespace Poker::cc
{

// The skin look-ups the country list and flags need of the resource loader.
class ISkinLookups
{
public:
    virtual ~ISkinLookups() = default;

    // The image matrix of the name at the skin path; false when it cannot be loaded.
    virtual bool loadImageMatrix(const lum::base::CStringUtf8& name, const lum::base::CStringUtf8& skinPath,
                                 scl::CImageMatrix& matrix) = 0;
    // The element at the path; a null handle when absent.
    virtual lum::base::xml::CXmlElem getNode(const lum::base::CStringUtf8& path) = 0;
    // The texts of the text list at the path, in order, and its "main" attribute
    // (empty when absent).
    virtual void loadTextList(const lum::base::CStringUtf8& path, std::vector<lum::base::CStringUtf8>& texts,
                              lum::base::CStringUtf8& mainKey) = 0;
};

} // namespace Poker::cc
