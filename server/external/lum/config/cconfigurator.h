#pragma once

#include "lum/base/cstringutf8.h"
#include "lum/config/iconfigurable.h"

#include <vector>

namespace lum::base::config
{

// One registration with a configurator.
struct CConfigItem
{
    lum::base::CStringUtf8 name;
    lum::base::CStringUtf8 path; // element path from the document's root element, such as "/logging"
    IConfigurable* configurable = nullptr;
    bool reconfigurable = false;
    bool required = false;
};

// Configures registered components from one XML document and writes their
// settings back as one document.
class CConfigurator
{
public:
    // The process-wide configurator.
    static CConfigurator& instance();

    void addItem(const lum::base::CStringUtf8& name, const lum::base::CStringUtf8& path,
                 IConfigurable* configurable, bool reconfigurable, bool required);
    void removeItem(IConfigurable* configurable);
    const std::vector<CConfigItem>& items() const { return m_items; }

    void configure(const lum::base::xml::CXmlElem& root);
    void reconfigure(const lum::base::xml::CXmlElem& root);
    void configureItem(const lum::base::xml::CXmlElem& root, const CConfigItem& item);

    void save(lum::base::xml::CXmlWriter& writer);
    // The file is replaced only when the whole document was built.
    void saveToFile(const lum::base::CStringUtf8& path);

private:
    std::vector<CConfigItem> m_items;
};

// The whole file as a string.
lum::base::CStringUtf8 loadFileToString(const lum::base::CStringUtf8& path);

} // namespace lum::base::config
