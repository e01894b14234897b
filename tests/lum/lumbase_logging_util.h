#pragma once

#include "lumbase_test_util.h"

#include "lum/logging/cloggingmanager.h"
#include "lum/xml/cxmlparser.h"

#include <tinyxml.h>

namespace lumtest
{

// The capture appenders made by the "capture" type, newest last.
inline std::vector<CaptureAppender*>& captures()
{
    static std::vector<CaptureAppender*> made;
    return made;
}

class CaptureFactory : public lum::base::logging::IAppenderFactory
{
public:
    lum::base::logging::IAppender* create(const lum::base::CStringUtf8& name, int level,
                                          const lum::base::CStringUtf8& baseDirectory) override
    {
        auto* appender = new CaptureAppender(name, level, baseDirectory);
        captures().push_back(appender);
        return appender;
    }
};

inline void registerCaptureType(lum::base::logging::CLoggingManager& manager)
{
    manager.registerAppenderType("capture", new CaptureFactory());
}

// Registers the "capture" type with the process-wide manager once.
inline void registerCaptureTypeOnce()
{
    static bool done = []
    {
        registerCaptureType(lum::base::logging::CLoggingManager::instance());
        return true;
    }();
    (void)done;
}

inline void configureFromText(lum::base::logging::CLoggingManager& manager, const std::string& xml)
{
    TiXmlDocument document;
    lum::base::xml::CXmlParser::parse(document, lum::base::CStringUtf8(xml.c_str()));
    manager.configure(lum::base::xml::CXmlElem::root(document));
}

} // namespace lumtest
