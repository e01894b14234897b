/*
 * Turns a level and a message into a formatted record and passes it to the manager, which knows
 * the logger from construction to destruction. Only a wrong level throws; failures while building
 * or delivering the record end up on stderr.
 */
#include "lum/logging/clogger.h"

#include "lum/logging/cloggingitem.h"
#include "lum/logging/cloggingmanager.h"
#include "lum/logging/eloggingexception.h"
#include "lum/logging/logclock.h"

#include <cstdio>

namespace lum::base::logging
{

using lum::base::CStringUtf8;

CLogger::CLogger(const char* name) : CLogger(CStringUtf8(name), CLoggingManager::instance()) {}

CLogger::CLogger(const CStringUtf8& name) : CLogger(name, CLoggingManager::instance()) {}

CLogger::CLogger(const CStringUtf8& name, CLoggingManager& manager) : m_name(name), m_manager(&manager)
{
    // Registration stores this pointer and may read name() to choose a binding, so it has to
    // follow the initialisation of the members.
    m_manager->registerLogger(this);
}

CLogger::~CLogger()
{
    m_manager->unregisterLogger(this);
}

void CLogger::log(int level, const char* message)
{
    if (level < LevelDebug || level > LevelNone)
    {
        CStringUtf8 text("Wrong level value: ");
        text += CStringUtf8::fromInt32(level, 10);
        throw ELoggingException(text);
    }
    try
    {
        const CLoggingItemPtr item =
            CLoggingItem::create(this, m_name, level, message, CLoggingItem::currentThreadNumber(), utcNow());
        // A null item means the record's memory could not be obtained; that record is dropped.
        if (item)
            m_manager->enqueue(item);
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "Logging failed: %s\n", e.what());
    }
    catch (...)
    {
        std::fprintf(stderr, "Logging failed\n");
    }
}

void CLogger::log(int level, const CStringUtf8& message)
{
    log(level, message.c_str());
}

} // namespace lum::base::logging
