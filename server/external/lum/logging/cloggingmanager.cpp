/*
 * Routes log records to appenders according to an XML configuration. enqueue() either dispatches a
 * record in the calling thread or, after start(), numbers it into one of several queues that run()
 * empties in the same order on the writer thread. dispatch() finds the appenders through
 * m_bindings, which holds raw pointers to objects owned by m_appenders, so loggers must be rebound
 * to the startup buffer before appenders are destroyed. m_lock guards the configuration and is
 * taken again by nested calls, such as setDefaults() into configure(), so it has to be recursive.
 * Where both locks are held, m_lock is taken before m_enqueueLock.
 */
#include "lum/logging/cloggingmanager.h"

#include "lum/logging/cconsoleappender.h"
#include "lum/logging/cfileappender.h"
#include "lum/logging/clogger.h"
#include "lum/logging/crollupfileappender.h"
#include "lum/logging/csystemappender.h"
#include "lum/logging/eloggingexception.h"
#include "lum/system/cmutexguard.h"
#include "lum/xml/cxmlparser.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <tinyxml.h>
#include <unistd.h>

namespace lum::base::logging
{

using lum::base::CStringUtf8;
using lum::base::system::CMutexGuard;
using lum::base::xml::CXmlElem;
using lum::base::xml::CXmlElemList;
using lum::base::xml::CXmlWriter;

namespace
{
// The write and read counters are both reduced modulo this count. As 4 divides the range of
// unsigned, the rotation survives a counter wrap: the largest value selects queue 3 and the
// following 0 selects queue 0.
constexpr size_t QueueCount = 4;

CLoggingManager* s_instance = nullptr;

// Splits "a,  b ,," into its trimmed, non-empty names.
std::vector<CStringUtf8> splitAppenderNames(const CStringUtf8& text)
{
    std::vector<CStringUtf8> names;
    const char* p = text.c_str();
    const char* const end = p + text.size();
    // The bound is inclusive because p may equal end after a trailing comma. For "a," the second
    // pass searches zero bytes, finds no comma, skips the empty piece and leaves the loop.
    while (p <= end)
    {
        const char* comma = static_cast<const char*>(std::memchr(p, ',', static_cast<size_t>(end - p)));
        const char* pieceEnd = comma != nullptr ? comma : end;
        CStringUtf8 piece = CStringUtf8(p, pieceEnd).trimmed();
        if (!piece.empty())
            names.push_back(piece);
        if (comma == nullptr)
            break;
        p = comma + 1;
    }
    return names;
}

CStringUtf8 joinNames(const std::vector<CStringUtf8>& names)
{
    CStringUtf8 text;
    for (size_t i = 0; i < names.size(); ++i)
    {
        if (i > 0)
            text += ", ";
        text += names[i];
    }
    return text;
}

void reportToStderr(const char* what, const char* detail)
{
    std::fprintf(stderr, "%s%s\n", what, detail);
}
} // namespace

CLoggingManager& CLoggingManager::instance()
{
    static CLoggingManager* manager = []
    {
        // The exit handler must be a plain function, so its lambda cannot capture the manager and
        // reaches it through s_instance, which is therefore set first.
        s_instance = new CLoggingManager();
        std::atexit([] { s_instance->finalizeAtExit(); });
        return s_instance;
    }();
    return *manager;
}

CLoggingManager::CLoggingManager() : m_startupBuffer("InitLogger", LevelDebug, CStringUtf8())
{
    m_appenderTypes["console"] = std::make_unique<CAppenderFactory<CConsoleAppender>>();
    m_appenderTypes["file"] = std::make_unique<CAppenderFactory<CFileAppender>>();
    m_appenderTypes["rollup-file"] = std::make_unique<CAppenderFactory<CRollupFileAppender>>();
    for (size_t i = 0; i < QueueCount; ++i)
        m_queues.push_back(std::make_shared<CLoggingQueue>());
}

CLoggingManager::~CLoggingManager()
{
    stop();
    shutdown();
}

void CLoggingManager::finalizeAtExit()
{
    // An exception that escaped an exit handler would terminate the process, so all of them end
    // here.
    try
    {
        stop();
        shutdown();
    }
    catch (...)
    {
    }
}

void CLoggingManager::registerLogger(CLogger* logger)
{
    CMutexGuard guard(m_lock);
    m_loggers.push_back(logger);
    logger->setLevel(LevelInfo);
    // dispatch() drops records of a logger without a binding, so a new logger gets the startup
    // buffer before anything else is tried.
    m_bindings[logger] = {&m_startupBuffer};
    // A logger that appears after a configuration follows it at once, so its
    // records do not wait in memory for the next one.
    if (!m_entries.empty() && !m_finalized)
    {
        try
        {
            bindLogger(logger);
        }
        catch (const std::exception&)
        {
            m_bindings[logger] = {&m_startupBuffer};
        }
    }
}

// Records still queued hold the logger's address, but dispatch() uses it only as a lookup key.
// With the binding erased they are dropped without the logger being touched.
void CLoggingManager::unregisterLogger(CLogger* logger)
{
    CMutexGuard guard(m_lock);
    m_loggers.erase(std::remove(m_loggers.begin(), m_loggers.end(), logger), m_loggers.end());
    m_bindings.erase(logger);
}

void CLoggingManager::registerAppenderType(const CStringUtf8& typeName, IAppenderFactory* factory)
{
    // Ownership is taken before the duplicate check, so the factory is deleted when the exception
    // is thrown.
    std::unique_ptr<IAppenderFactory> owned(factory);
    CMutexGuard guard(m_lock);
    auto& slot = m_appenderTypes[typeName.c_str()];
    if (slot)
    {
        CStringUtf8 message("Duplicate appender type name: ");
        message += typeName;
        throw ELoggingException(message);
    }
    slot = std::move(owned);
}

void CLoggingManager::enqueue(const CLoggingItemPtr& item)
{
    if (!item)
        return;
    if (!m_asynchronous.load())
    {
        dispatch(*item);
        return;
    }
    {
        // Drawing the number and pushing happen together: otherwise a producer
        // that stalls between them lets a later record take its place at the head
        // of the queue, and the writer delivers records out of order. The mode is
        // checked again under the lock: stop() switches it under the same lock, so
        // no record enters a queue after its last drain.
        std::lock_guard<std::mutex> order(m_enqueueLock);
        if (m_asynchronous.load())
        {
            // Numbers 0, 1, 2, 3, 4 go to queues 0, 1, 2, 3, 0; drain() visits the queues in the
            // same rotation, which restores the overall order.
            const unsigned k = m_counter.fetch_add(1);
            m_queues[k % QueueCount]->push(item);
            return;
        }
    }
    // Reached when stop() switched the mode between the two checks. m_enqueueLock is already
    // released here: stop() takes it while holding m_lock, so calling dispatch() under it would
    // lock in the opposite order and could deadlock.
    dispatch(*item);
}

void CLoggingManager::dispatch(const CLoggingItem& item)
{
    CMutexGuard guard(m_lock);
    auto found = m_bindings.find(item.logger());
    if (found == m_bindings.end())
        return;
    for (IAppender* appender : found->second)
    {
        // The appender's level is a minimum: one at LevelDebug takes every level that
        // CLogger::log() accepts.
        if (appender->level() > item.level())
            continue;
        // An appender's failure never reaches the code that logged.
        try
        {
            appender->write(item.text(), item.length(), item.level());
        }
        catch (const std::exception& e)
        {
            reportToStderr("Log appender failed: ", e.what());
        }
        catch (...)
        {
            reportToStderr("Log appender failed: ", "unknown exception");
        }
    }
}

void CLoggingManager::start()
{
    CMutexGuard guard(m_lock);
    // The exchange makes a second start() a no-op, so the writer thread is not started twice.
    if (m_asynchronous.exchange(true))
        return;
    m_stop.store(false);
    m_writer.setRunnable(this);
    try
    {
        m_writer.start();
    }
    catch (...)
    {
        // Without a writer thread queued records would have no reader, so delivery returns to the
        // calling thread before the error is passed on.
        m_asynchronous.store(false);
        throw;
    }
}

void CLoggingManager::stop()
{
    if (!m_asynchronous.load())
        return;
    m_stop.store(true);
    // The join comes before m_lock is taken, because the writer needs that lock in dispatch() to
    // finish its last drain.
    m_writer.join();
    // Held while draining: a record logged meanwhile waits in dispatch() until
    // the queued ones before it are written.
    CMutexGuard guard(m_lock);
    {
        std::lock_guard<std::mutex> order(m_enqueueLock);
        m_asynchronous.store(false);
    }
    // Every record pushed before the switch is there now; none comes after it.
    drain(m_readCounter);
}

// Reads on from the counter until the queue whose turn it is proves empty. Producers number and
// push under one lock, so an empty queue at this position means that no later record is waiting in
// the others. The counter advances only after a successful pop, and neither it nor m_counter is
// reset by stop(), so reader and producers still agree on the next queue after a restart.
bool CLoggingManager::drain(unsigned& counter)
{
    bool any = false;
    CLoggingItemPtr item;
    while (m_queues[counter % QueueCount]->pop(item))
    {
        ++counter;
        any = true;
        dispatch(*item);
        item.reset();
    }
    return any;
}

void CLoggingManager::run()
{
    // The flag is read before draining, so one complete drain follows the moment the request was
    // seen. Reading it afterwards could end the thread with records pushed in between still
    // queued.
    bool stopRequested = m_stop.load();
    drain(m_readCounter);
    if (stopRequested)
        return;
    for (;;)
    {
        // Waits 10 ms between drains; this bounds how often an idle writer wakes up and adds about
        // that much delay to a record.
        usleep(10000);
        stopRequested = m_stop.load();
        drain(m_readCounter);
        if (stopRequested)
            return;
    }
}

void CLoggingManager::bindAllToStartupBuffer()
{
    for (CLogger* logger : m_loggers)
        m_bindings[logger] = {&m_startupBuffer};
}

void CLoggingManager::deleteAppenders()
{
    // Loggers are bound to the startup buffer before appenders go.
    m_appenders.clear();
}

// The pointer remains owned by the manager and is valid until the next configure() or shutdown()
// destroys the appenders.
IAppender* CLoggingManager::findAppender(const CStringUtf8& name)
{
    CMutexGuard guard(m_lock);
    for (AppenderSlot& slot : m_appenders)
    {
        if (slot.name == name)
            return slot.appender.get();
    }
    return nullptr;
}

std::vector<CStringUtf8> CLoggingManager::boundAppenders(const CLogger* logger)
{
    CMutexGuard guard(m_lock);
    std::vector<CStringUtf8> names;
    auto found = m_bindings.find(logger);
    if (found != m_bindings.end())
    {
        for (IAppender* appender : found->second)
            names.push_back(appender->name());
    }
    return names;
}

// Chooses the entry with the longest matching prefix. With entries "", "net" and "net.http", a
// logger "net.http.client" gets "net.http" and "network" gets "net", since prefixes are compared
// as plain text and not by name parts. The caller must hold m_lock.
void CLoggingManager::bindLogger(CLogger* logger)
{
    const CStringUtf8& loggerName = logger->name();
    const CLoggerEntry* best = nullptr;
    for (const auto& entry : m_entries)
    {
        if (loggerName.startsWith(entry->prefix) &&
            (best == nullptr || entry->prefix.size() > best->prefix.size()))
            best = entry.get();
    }
    if (best == nullptr)
    {
        CStringUtf8 message("Cannot select config entry for logger '");
        message += loggerName;
        message += "'";
        throw ELoggingException(message);
    }
    // The list is completed before level and binding change, so an unknown appender name leaves
    // the logger as it was.
    std::vector<IAppender*> bound;
    for (const CStringUtf8& appenderName : best->appenders)
    {
        IAppender* appender = nullptr;
        for (AppenderSlot& slot : m_appenders)
        {
            if (slot.name == appenderName)
            {
                appender = slot.appender.get();
                break;
            }
        }
        if (appender == nullptr)
        {
            CStringUtf8 message("Cannot find appender '");
            message += appenderName;
            message += "' for logger '";
            message += loggerName;
            message += "'";
            throw ELoggingException(message);
        }
        bound.push_back(appender);
    }
    logger->setLevel(best->level);
    m_bindings[logger] = std::move(bound);
}

// Replaces the whole configuration: appenders first, then entries, then the binding of each
// logger. If reading the appenders or entries throws, the loggers are still bound to the startup
// buffer and their records are kept in memory for a later attempt.
void CLoggingManager::configure(const CXmlElem& element)
{
    CMutexGuard guard(m_lock);
    bindAllToStartupBuffer();

    deleteAppenders();
    CXmlElemList appenderElements;
    element.children("appender", appenderElements);
    for (const CXmlElem& child : appenderElements)
    {
        const CStringUtf8 name = child.attribute("name").value();
        for (const AppenderSlot& slot : m_appenders)
        {
            if (slot.name == name)
            {
                CStringUtf8 message("Appender with name:");
                message += name;
                message += " already exists.";
                throw ELoggingException(message);
            }
        }
        const CStringUtf8 type = child.attribute("type").value();
        auto factory = m_appenderTypes.find(type.c_str());
        if (factory == m_appenderTypes.end())
        {
            CStringUtf8 message("Unknown appender type: '");
            message += type;
            message += "'";
            throw ELoggingException(message);
        }
        const int level =
            child.hasAttribute("level") ? levelFromName(child.attribute("level").value()) : LevelDebug;
        // The appender joins m_appenders only once its own configure() has succeeded; if that
        // throws, the unique_ptr deletes it.
        std::unique_ptr<IAppender> appender(factory->second->create(name, level, m_baseDirectory));
        appender->configure(child);
        IAppender* created = appender.get();
        m_appenders.push_back(AppenderSlot{name, type, std::move(appender)});
        // The kept text is cleared only after a successful write. If the first appender throws,
        // the text stays and is offered to the next one created.
        if (!m_startupBuffer.isEmpty())
        {
            const CStringUtf8 kept = m_startupBuffer.text();
            try
            {
                // The text may mix records of several levels, so it is passed as one block with
                // LevelNone, the highest level log() accepts.
                created->write(kept.c_str(), kept.size(), LevelNone);
                m_startupBuffer.clear();
            }
            catch (const std::exception& e)
            {
                reportToStderr("Log appender failed: ", e.what());
            }
        }
    }

    m_entries.clear();
    // The root entry keeps an empty prefix and so serves loggers that no other entry matches. It
    // must stay first, because save() writes the front entry as attributes of the outer element. A
    // "logger" child with an empty prefix collides with it and is rejected below.
    auto root = std::make_unique<CLoggerEntry>();
    root->appenders = splitAppenderNames(element.attribute("appenders").value());
    root->level = levelFromName(element.attribute("level").value());
    m_entries.push_back(std::move(root));
    CXmlElemList loggerElements;
    element.children("logger", loggerElements);
    for (const CXmlElem& child : loggerElements)
    {
        auto entry = std::make_unique<CLoggerEntry>();
        entry->prefix = child.attribute("prefix").value();
        for (const auto& existing : m_entries)
        {
            if (existing->prefix == entry->prefix)
            {
                CStringUtf8 message("Logger entry with name: '");
                message += entry->prefix;
                message += "' already exists.";
                throw ELoggingException(message);
            }
        }
        entry->appenders = splitAppenderNames(child.attribute("appenders").value());
        entry->level = levelFromName(child.attribute("level").value());
        m_entries.push_back(std::move(entry));
    }

    for (CLogger* logger : m_loggers)
        bindLogger(logger);
}

const char* CLoggingManager::defaultConfiguration()
{
    return "<logging appenders=\"main\" level=\"info\">\n"
           "  <appender name=\"main\" type=\"console\"/>\n"
           "</logging>\n";
}

void CLoggingManager::setDefaults()
{
    CMutexGuard guard(m_lock);
    TiXmlDocument document;
    lum::base::xml::CXmlParser::parse(document, CStringUtf8(defaultConfiguration()));
    configure(CXmlElem::root(document));
}

void CLoggingManager::save(CXmlWriter& writer)
{
    CMutexGuard guard(m_lock);
    // Before any configuration there is nothing to write: the element stays empty.
    if (m_entries.empty())
        return;
    const CLoggerEntry& root = *m_entries.front();
    writer.writeAttribute("prefix", root.prefix);
    writer.writeAttribute("appenders", joinNames(root.appenders));
    writer.writeAttribute("level", levelName(root.level));
    for (AppenderSlot& slot : m_appenders)
    {
        writer.writeStartElement("appender");
        writer.writeAttribute("name", slot.name);
        writer.writeAttribute("type", slot.type);
        // configure() reads a missing level as LevelDebug, so leaving that value out loses nothing
        // when the text is loaded again.
        if (slot.appender->level() != LevelDebug)
            writer.writeAttribute("level", levelName(slot.appender->level()));
        slot.appender->save(writer);
        writer.writeEndElement();
    }
    // Starts at 1 because entry 0 is the root, already written above.
    for (size_t i = 1; i < m_entries.size(); ++i)
    {
        const CLoggerEntry& entry = *m_entries[i];
        writer.writeStartElement("logger");
        writer.writeAttribute("prefix", entry.prefix);
        writer.writeAttribute("appenders", joinNames(entry.appenders));
        writer.writeAttribute("level", levelName(entry.level));
        writer.writeEndElement();
    }
}

// stop() must run before m_lock is taken, as it joins a writer that needs the lock. A repeated
// call returns at m_finalized.
void CLoggingManager::shutdown()
{
    // Queued records go to the configured appenders before they are deleted.
    stop();
    CMutexGuard guard(m_lock);
    if (m_finalized)
        return;
    // The bindings outlive the appenders and are not cleared below, so a logger used after
    // shutdown still finds the startup buffer instead of a deleted appender.
    bindAllToStartupBuffer();
    if (!m_startupBuffer.isEmpty())
    {
        // Records that never reached a configured appender.
        CSystemAppender fail("FailAppender", LevelDebug, CStringUtf8());
        const CStringUtf8 kept = m_startupBuffer.text();
        fail.write(kept.c_str(), kept.size(), LevelNone);
        m_startupBuffer.clear();
    }
    m_loggers.clear();
    m_entries.clear();
    m_appenders.clear();
    m_appenderTypes.clear();
    m_finalized = true;
}

void CLoggingManager::setBaseDirectory(const CStringUtf8& directory)
{
    // configure() hands this directory to the appenders it creates, so it has to be set before the
    // configuration is loaded.
    CMutexGuard guard(m_lock);
    m_baseDirectory = directory;
}

CStringUtf8 CLoggingManager::baseDirectory()
{
    CMutexGuard guard(m_lock);
    return m_baseDirectory;
}

} // namespace lum::base::logging
