#pragma once

#include "lum/xml/cxmlelem.h"
#include "lum/xml/cxmlwriter.h"

namespace lum::base::config
{

// A component whose settings come from an XML element and can be written back.
class IConfigurable
{
public:
    virtual ~IConfigurable() = default;

    // Reads the settings from the element's attributes and children.
    virtual void configure(const lum::base::xml::CXmlElem& element) = 0;
    // Returns to the built-in settings.
    virtual void setDefaults() = 0;
    // Writes the settings into the element the caller has started on the writer.
    virtual void save(lum::base::xml::CXmlWriter& writer) = 0;
};

} // namespace lum::base::config
