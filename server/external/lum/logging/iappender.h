#pragma once

#include "lum/base/cstringutf8.h"
#include "lum/base/nocopy.h"
#include "lum/config/iconfigurable.h"
#include "lum/logging/loglevel.h"

#include <cstddef>

namespace lum::base::logging
{

// An output channel of log records.
class IAppender : public lum::base::config::IConfigurable, private lum::base::NoCopy
{
public:
    IAppender(const lum::base::CStringUtf8& name, int level, const lum::base::CStringUtf8& baseDirectory)
        : m_baseDirectory(baseDirectory), m_name(name), m_level(level)
    {
    }

    // Writes one record text of the given length (zero-terminated).
    virtual void write(const char* text, size_t length, int level) = 0;

    const lum::base::CStringUtf8& name() const { return m_name; }
    int level() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    const lum::base::CStringUtf8& baseDirectory() const { return m_baseDirectory; }

private:
    lum::base::CStringUtf8 m_baseDirectory;
    lum::base::CStringUtf8 m_name;
    int m_level;
};

// Makes appenders of one type; the caller owns them.
class IAppenderFactory
{
public:
    virtual ~IAppenderFactory() = default;
    virtual IAppender* create(const lum::base::CStringUtf8& name, int level,
                              const lum::base::CStringUtf8& baseDirectory) = 0;
};

// A factory for an appender class constructible from (name, level, base directory).
template <typename Appender> class CAppenderFactory : public IAppenderFactory
{
public:
    IAppender* create(const lum::base::CStringUtf8& name, int level,
                      const lum::base::CStringUtf8& baseDirectory) override
    {
        return new Appender(name, level, baseDirectory);
    }
};

} // namespace lum::base::logging
