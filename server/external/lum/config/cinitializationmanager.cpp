#include "lum/config/cinitializationmanager.h"

#include "lum/config/configlogger.h"
#include "lum/config/econfigexception.h"

#include <exception>
#include <typeinfo>

namespace lum::base::config
{

using lum::base::CStringUtf8;
using namespace lum::base::logging;

namespace
{
void logFailure(int level, const char* what, const CStringUtf8& name, const std::exception* e)
{
    CLogger& logger = configLogger();
    if (!logger.isEnabled(level))
        return;
    CStringUtf8 text(256);
    text += what;
    text += name;
    if (e != nullptr)
    {
        text += " Exception ";
        text += typeid(*e).name();
        text += " caught. Message: ";
        text += e->what();
    }
    else
    {
        text += " Unknown exception caught.";
    }
    logger.log(level, text);
}

void logStep(const char* what, const CStringUtf8& name)
{
    CLogger& logger = configLogger();
    if (logger.isEnabled(LevelInfo))
    {
        CStringUtf8 text(what);
        text += name;
        logger.log(LevelInfo, text);
    }
}
} // namespace

CInitializationManager::~CInitializationManager()
{
    for (Entry& entry : m_entries)
    {
        if (entry.owned)
            delete entry.initializable;
    }
}

void CInitializationManager::add(IInitializable* initializable, bool owned)
{
    m_entries.push_back(Entry{initializable, owned, false});
}

void CInitializationManager::initializeAll()
{
    if (m_initialized || m_shutDown)
        throw EConfigException("Subsystem cannot be initialized (already initialized or shuted down)");
    CLogger& logger = configLogger();
    LUM_LOG_INFO(logger, "Initialization of libraries started");
    for (Entry& entry : m_entries)
    {
        if (entry.initializable == nullptr)
            continue;
        const CStringUtf8& name = entry.initializable->name();
        logStep("Initializing: ", name);
        try
        {
            entry.initializable->initialize();
        }
        catch (const std::exception& e)
        {
            logFailure(LevelFatal, "Failed initialization of ", name, &e);
            throw;
        }
        catch (...)
        {
            logFailure(LevelFatal, "Failed initialization of ", name, nullptr);
            throw;
        }
        logStep("Initialized: ", name);
        entry.initialized = true;
    }
    m_initialized = true;
    LUM_LOG_INFO(logger, "All libraries have been initialized");
}

void CInitializationManager::shutdownAll()
{
    if (!m_initialized)
        throw EConfigException("Subsystem cannot be shuted down (not initialized)");
    if (m_shutDown)
        return;
    CLogger& logger = configLogger();
    LUM_LOG_INFO(logger, "Shuting down of libraries started");
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
    {
        if (it->initializable == nullptr || !it->initialized)
            continue;
        const CStringUtf8& name = it->initializable->name();
        logStep("Shuting down: ", name);
        try
        {
            it->initializable->shutdown();
            logStep("Shut down: ", name);
        }
        catch (const std::exception& e)
        {
            logFailure(LevelError, "Failed shut down of ", name, &e);
        }
        catch (...)
        {
            logFailure(LevelError, "Failed shut down of ", name, nullptr);
        }
    }
    LUM_LOG_INFO(logger, "All libraries have been shut down");
    for (Entry& entry : m_entries)
    {
        if (entry.owned)
            delete entry.initializable;
        entry.initializable = nullptr;
    }
    m_shutDown = true;
}

} // namespace lum::base::config
