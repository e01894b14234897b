#pragma once

#include "lum/logging/iappender.h"
#include "lum/system/crecursivemutex.h"

namespace lum::base::logging
{

// Keeps records in memory (the logging manager's startup buffer). Beyond
// 1,048,575 bytes the text is first cut to its last 524,288 characters.
class CBufferAppender : public IAppender
{
public:
    static constexpr size_t MaxSize = 0xFFFFF;
    static constexpr size_t KeptCharacters = 0x80000;

    CBufferAppender(const lum::base::CStringUtf8& name, int level,
                    const lum::base::CStringUtf8& baseDirectory);

    void configure(const lum::base::xml::CXmlElem&) override {}
    void setDefaults() override {}
    void save(lum::base::xml::CXmlWriter&) override {}
    void write(const char* text, size_t length, int level) override;

    bool isEmpty();
    lum::base::CStringUtf8 text();
    void clear();

private:
    lum::base::system::CRecursiveMutex m_mutex;
    lum::base::CStringUtf8 m_text;
};

} // namespace lum::base::logging
