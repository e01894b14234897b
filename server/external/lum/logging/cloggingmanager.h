#pragma once

#include "lum/base/cstringutf8.h"
#include "lum/base/nocopy.h"
#include "lum/config/iconfigurable.h"
#include "lum/logging/cbufferappender.h"
#include "lum/logging/cloggingitem.h"
#include "lum/logging/cloggingqueue.h"
#include "lum/logging/iappender.h"
#include "lum/system/crecursivemutex.h"
#include "lum/system/cthread.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace lum::base::logging
{

class CLogger;

// One entry of a logging configuration: the loggers whose names begin with the
// prefix write to the named appenders at the level.
struct CLoggerEntry
{
    lum::base::CStringUtf8 prefix;
    std::vector<lum::base::CStringUtf8> appenders;
    int level = LevelInfo;
};

// Delivers records of every logger to the appenders bound to it. Records are
// written synchronously in the logging thread unless start() was called.
// Records logged before the first configuration are kept in the startup
// buffer and handed to the first appender the configuration creates.
class CLoggingManager : public lum::base::config::IConfigurable,
                        public lum::base::system::IRunnable,
                        private lum::base::NoCopy
{
public:
    // The process-wide manager: created on first use; shut down at process
    // exit but kept in memory, so loggers used during exit stay safe.
    static CLoggingManager& instance();

    CLoggingManager();
    ~CLoggingManager() override;

    void registerLogger(CLogger* logger);
    void unregisterLogger(CLogger* logger);
    // Takes the factory; ELoggingException "Duplicate appender type name: <name>".
    void registerAppenderType(const lum::base::CStringUtf8& typeName, IAppenderFactory* factory);

    void enqueue(const CLoggingItemPtr& item);
    void dispatch(const CLoggingItem& item);

    // Asynchronous delivery through a writer thread; stop() drains and ends it.
    void start();
    void stop();
    bool isAsynchronous() const { return m_asynchronous.load(); }
    void run() override;

    void configure(const lum::base::xml::CXmlElem& element) override;
    void setDefaults() override;
    void save(lum::base::xml::CXmlWriter& writer) override;

    void shutdown();
    bool isFinalized() const { return m_finalized; }

    void setBaseDirectory(const lum::base::CStringUtf8& directory);
    lum::base::CStringUtf8 baseDirectory();

    CBufferAppender& startupBuffer() { return m_startupBuffer; }
    // The configured appender of that name, or null.
    IAppender* findAppender(const lum::base::CStringUtf8& name);
    // Names of the appenders bound to a logger, in delivery order.
    std::vector<lum::base::CStringUtf8> boundAppenders(const CLogger* logger);

    // The built-in configuration text used by setDefaults().
    static const char* defaultConfiguration();

private:
    struct AppenderSlot
    {
        lum::base::CStringUtf8 name;
        lum::base::CStringUtf8 type;
        std::unique_ptr<IAppender> appender;
    };

    void bindAllToStartupBuffer();
    void bindLogger(CLogger* logger);
    void deleteAppenders();
    bool drain(unsigned& counter);
    void finalizeAtExit();

    bool m_finalized = false;
    lum::base::system::CRecursiveMutex m_lock;
    lum::base::CStringUtf8 m_baseDirectory;
    std::map<std::string, std::unique_ptr<IAppenderFactory>> m_appenderTypes;
    std::vector<std::unique_ptr<CLoggerEntry>> m_entries;
    std::vector<AppenderSlot> m_appenders;
    std::vector<CLogger*> m_loggers;
    CBufferAppender m_startupBuffer;
    std::unordered_map<const CLogger*, std::vector<IAppender*>> m_bindings;
    std::vector<std::shared_ptr<CLoggingQueue>> m_queues;
    std::mutex m_enqueueLock;
    std::atomic<unsigned> m_counter{0};
    unsigned m_readCounter = 0; // the writer's position; used by one thread at a time
    std::atomic<bool> m_asynchronous{false};
    std::atomic<bool> m_stop{false};
    lum::base::system::CThread m_writer;
};

} // namespace lum::base::logging
