#pragma once

#include "lum/logging/iappender.h"

namespace lum::base::logging
{

// The last resort for records that never reached a configured appender: they
// go to the standard error stream.
class CSystemAppender : public IAppender
{
public:
    using IAppender::IAppender;

    void configure(const lum::base::xml::CXmlElem&) override {}
    void setDefaults() override {}
    void save(lum::base::xml::CXmlWriter&) override {}
    void write(const char* text, size_t length, int level) override;
};

} // namespace lum::base::logging
