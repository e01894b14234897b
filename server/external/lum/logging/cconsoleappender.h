#pragma once

#include "lum/logging/iappender.h"

namespace lum::base::logging
{

// Writes each record followed by a line feed to the standard output.
class CConsoleAppender : public IAppender
{
public:
    using IAppender::IAppender;

    void configure(const lum::base::xml::CXmlElem&) override {}
    void setDefaults() override {}
    void save(lum::base::xml::CXmlWriter&) override {}
    void write(const char* text, size_t length, int level) override;
};

} // namespace lum::base::logging
