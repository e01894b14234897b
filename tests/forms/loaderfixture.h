/*
 * Runs the loader window against a worker whose behaviour the test writes down in advance. The
 * test fills a CWorkerScript with visits for each server address, and CLoaderUnderTest gives the
 * window a factory that makes a CFakeWorker over it. The worker plays one visit per attempt and
 * reports through the notifier, going round again while the retry question is answered yes. Two
 * mutexes divide the shared state: the script's guards the records the test reads, the worker's
 * guards the addresses and the cancel flag. A CLoaderHome made beforehand leads settings and
 * caches to private folders.
 */
#pragma once
// The loader window's tests: a scripted updater that runs on a real thread as the program's
// does, a private settings store and content folder, and waits that turn the event loop.

#include "forms/loader/cloadermainwindow.h"

#include "clientcore/platform/platformhelpers.h"
#include "clientcore/settings/cappsettings.h"
#include "clientcore/settings/csettingscipher.h"
#include "clientcore/updates/cloadthread.h"
#include "config/clocalizedstringbundle.h"
#include "gui/base/cskinls.h"
#include "gui/base/cskinsmanagers.h"
#include "scl/base/sclcontroltext.h"
#include "scl/ui/iprogressbar.h"
#include "scl/ui/istatic.h"
#include "tempsettings.h"
#include "timerdriver.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace loadertest
{

using lum::base::CStringUtf8;

// What one update server does in an attempt.
struct CServerScript
{
    enum EOutcome
    {
        succeed,
        failBeforeDownload,
        failWhileDownloading,
        // Ends as Stopped with a message, and the retry question is not asked.
        tooOld,
        // Runs until cancelled.
        wait
    };
    // Matters only when a check address is set; without one the check is skipped.
    bool pingOk = true;
    EOutcome outcome = succeed;
    // Used by the two failures and by tooOld. A failed check sends its own fixed text instead.
    CStringUtf8 message = "error-message.operation-failed";
    // Read only when the outcome is succeed.
    bool selfUpdate = false;
};

// The attempts seen and the script, shared by the test and the worker's thread.
struct CWorkerScript
{
    std::mutex mutex;
    std::map<std::string, std::vector<CServerScript>> servers; // address -> one script per visit
    std::vector<std::string> attempts;                         // address of each attempt
    std::vector<std::string> pings;                            // check address of each ping
    bool running = false;
    bool ended = false;

    // Takes no lock, so the script has to be filled before the worker starts. A second call for an
    // address replaces its visits.
    void add(const std::string& address, std::vector<CServerScript> visits)
    {
        servers[address] = std::move(visits);
    }
    // Returns a copy made under the lock, so the test can go through it while the worker goes on
    // appending.
    std::vector<std::string> attemptsSeen()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return attempts;
    }
    std::vector<std::string> pingsSeen()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return pings;
    }
    bool hasEnded()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return ended;
    }
};

// Reports as the content updater does: stages on slot 0, the check and its outcome, downloads,
// the end and the retry question.
class CFakeWorker : public Poker::forms::ILoaderWorker
{
public:
    CFakeWorker(Poker::cc::IUpdateProgressNotifier* notifier, CWorkerScript& script)
        : m_notifier(notifier), m_script(script)
    {
    }

    // May come while run() is busy: the new addresses count from the next attempt, as each attempt
    // copies them at its start.
    void setServerUrls(const CStringUtf8& baseUrl, const CStringUtf8& checkUrl) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_base = baseUrl.toStdString();
        m_check = checkUrl.toStdString();
    }
    // Ends a waiting attempt, or makes an attempt that has not yet passed its check for cancelling
    // stop without progress reports. The flag stays set until a retry is accepted.
    void cancel() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_cancelled = true;
        m_wake.notify_all();
    }
    bool isRunning() const override { return m_running.load(); }
    bool selfUpdateStarted() const override { return m_selfUpdate.load(); }

    void run() override
    {
        m_running = true;
        {
            std::lock_guard<std::mutex> lock(m_script.mutex);
            m_script.running = true;
        }
        bool again = true;
        while (again)
        {
            // One attempt is the default; a yes to the retry question is what brings another.
            again = false;
            std::string base;
            std::string check;
            {
                // Both addresses are copied under one lock, so an attempt cannot mix the base of
                // one server with the check of another.
                std::lock_guard<std::mutex> lock(m_mutex);
                base = m_base;
                check = m_check;
            }
            // Taken before the cancel flag is looked at, so a cancelled attempt is recorded too
            // and uses up a visit.
            CServerScript step = next(base, check);
            int code = Poker::cc::CLoadThread::Finished;
            CStringUtf8 text;
            bool mayRetry = true;
            if (cancelled())
            {
                code = Poker::cc::CLoadThread::Stopped;
            }
            else if (!check.empty() && !ping(step))
            {
                code = Poker::cc::CLoadThread::Failed;
                text = "error-message.operation-failed";
            }
            else
            {
                m_notifier->updateProgress(2, CStringUtf8(), 0, 0, 1, 8);
                switch (step.outcome)
                {
                case CServerScript::failBeforeDownload:
                    code = Poker::cc::CLoadThread::Failed;
                    text = step.message;
                    break;
                case CServerScript::failWhileDownloading:
                    m_notifier->setFilesToDownload(2);
                    // The attempt breaks off at 40 of 100, with no fileDownloaded() call for the
                    // file.
                    m_notifier->updateProgress(3, "news/revision.txt", 0, 1, 40, 100);
                    code = Poker::cc::CLoadThread::Failed;
                    text = step.message;
                    break;
                case CServerScript::tooOld:
                    code = Poker::cc::CLoadThread::Stopped;
                    text = step.message;
                    mayRetry = false;
                    break;
                case CServerScript::wait:
                {
                    std::unique_lock<std::mutex> lock(m_mutex);
                    // The wait releases the mutex, which lets cancel() take it. With the condition
                    // given, a cancel that came earlier ends the wait at once and a stray wake-up
                    // does not.
                    m_wake.wait(lock, [this] { return m_cancelled; });
                    code = Poker::cc::CLoadThread::Stopped;
                    break;
                }
                case CServerScript::succeed:
                    m_notifier->setFilesToDownload(1);
                    m_notifier->updateProgress(3, "news/revision.txt", 0, 1, 100, 100);
                    m_notifier->fileDownloaded("news/revision.txt", 1, 1);
                    m_notifier->updateProgress(4, CStringUtf8(), 0, 0, 7, 8);
                    // Set before the end is reported, so whoever handles updateFinished() can
                    // already read it.
                    m_selfUpdate = step.selfUpdate;
                    break;
                }
            }
            m_notifier->updateFinished(code, text);
            // Asked after the end is reported, and after a success or a cancel as well; only
            // tooOld leaves it out. The notifier's answer therefore decides whether the thread
            // ends.
            if (mayRetry && m_notifier->askRetry())
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                // Without this the next attempt would find the old cancel and stop at once.
                m_cancelled = false;
                again = true;
            }
        }
        {
            std::lock_guard<std::mutex> lock(m_script.mutex);
            // Set before m_running drops, so for a moment hasEnded() can be true while isRunning()
            // still is.
            m_script.ended = true;
        }
        m_running = false;
    }

private:
    // The check stage: its report, then its success (a failure ends the attempt).
    bool ping(const CServerScript& step)
    {
        m_notifier->updateProgress(1, CStringUtf8(), 0, 0, 0, 8);
        // Success goes through updateFinished() too, so one attempt can call it twice: with
        // ServiceChecked here and with its final code in run().
        if (step.pingOk)
            m_notifier->updateFinished(Poker::cc::CLoadThread::ServiceChecked, CStringUtf8());
        return step.pingOk;
    }
    bool cancelled()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_cancelled;
    }
    CServerScript next(const std::string& base, const std::string& check)
    {
        std::lock_guard<std::mutex> lock(m_script.mutex);
        m_script.attempts.push_back(base);
        if (!check.empty())
            m_script.pings.push_back(check);
        auto& visits = m_script.servers[base];
        // An address with no script succeeds, with the defaults of CServerScript.
        if (visits.empty())
            return CServerScript();
        CServerScript step = visits.front();
        // The last visit stays and repeats: with a failure and then a success scripted, the first
        // attempt fails and the later ones succeed.
        if (visits.size() > 1)
            visits.erase(visits.begin());
        return step;
    }

    Poker::cc::IUpdateProgressNotifier* m_notifier;
    CWorkerScript& m_script;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::string m_base;
    std::string m_check;
    bool m_cancelled = false;
    // Atomic because run() writes these two on the worker's thread while other threads may read
    // them without the mutex.
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_selfUpdate{false};
};

inline std::string str(const CStringUtf8& text)
{
    return std::string(text.c_str(), text.size());
}

// A text of the client skin, as the window looks it up.
inline CStringUtf8 skinText(const char* id)
{
    return Poker::gui::CSkinLSImpl(&Poker::gui::CClientSkinsManager::instance()).getText(id);
}

// Turns the event loop until the condition holds (false after the limit).
template <typename F> bool waitUntil(F done, int limitMs = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more, so that a condition met in the last turn counts even past the limit. The
    // condition is called repeatedly and must bear that.
    return done();
}

// A private settings store, caches folder and content folder with a "Loader.ini".
class CLoaderHome
{
public:
    // The old value is saved before the body overwrites the variable.
    CLoaderHome() : m_cache(qgetenv("XDG_CACHE_HOME"))
    {
        qputenv("XDG_CACHE_HOME", (m_settings.path() + "/cache").toUtf8());
        // The content path is asked for after the variable is set, so that it can follow the
        // private caches folder.
        QDir().mkpath(QString::fromUtf8(Poker::cc::getContentDir().c_str()));
    }
    ~CLoaderHome()
    {
        // Null means the variable was not set. One that was set but empty is put back as empty.
        if (m_cache.isNull())
            qunsetenv("XDG_CACHE_HOME");
        else
            qputenv("XDG_CACHE_HOME", m_cache);
    }
    // A copy would restore the environment a second time, at the wrong moment.
    CLoaderHome(const CLoaderHome&) = delete;
    CLoaderHome& operator=(const CLoaderHome&) = delete;

    void writeLoaderIni(const QByteArray& text) const
    {
        // The name is joined with no separator, so the content path has to end in one.
        QFile file(QString::fromUtf8(Poker::cc::getContentDir().c_str()) + "Loader.ini");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    void writeUpdateUrl(const char* url) const
    {
        // Replaces the whole file, so lines written by an earlier call are gone.
        writeLoaderIni(QByteArray("[Update-MacOSX]\nURL=") + url + "\n");
    }
    // The update servers as the application manager stores them.
    static void writeInfoData(const char* text)
    {
        Poker::cc::CSettingsCipher cipher;
        // The key has to be derived before encrypt() is called.
        ASSERT_TRUE(cipher.deriveKey());
        const std::optional<QByteArray> bytes = cipher.encrypt(text);
        ASSERT_TRUE(bytes.has_value());
        // Goes to the settings store in force at the time; a CLoaderHome has to be alive for that
        // to be the private one.
        Poker::cc::CAppSettings().setBytes("InfoData", bytes->constData(), bytes->size());
    }

private:
    Poker::testsupport::CTempSettings m_settings;
    QByteArray m_cache;
};

// The window over a fake worker; its closing ticks run only when the test fires them.
class CLoaderUnderTest
{
public:
    // The factory keeps a reference to the script, which must outlive the window and its worker.
    explicit CLoaderUnderTest(CWorkerScript& script, bool start = true)
        : m_window(std::make_unique<Poker::forms::CLoaderMainWindow>(
              &m_loop, [&script](Poker::cc::IUpdateProgressNotifier* notifier)
              { return std::make_unique<CFakeWorker>(notifier, script); }))
    {
        // An hour between ticks, set before create(), keeps the timer from firing by itself during
        // a test; tick() fires it instead.
        m_window->setTickInterval(3600 * 1000);
        m_window->setUrlOpener([this](const CStringUtf8& url) { opened.push_back(str(url)); });
        // With start false the test can prepare the window further and call create() itself.
        if (start)
            m_window->create();
    }
    Poker::forms::CLoaderMainWindow& window() const { return *m_window; }
    std::string label() const { return str(m_window->labelText()); }
    bool tickPending() const
    {
        return m_window->findTimer(Poker::forms::CLoaderMainWindow::kTimerId) != nullptr;
    }
    bool tick()
    {
        return Poker::testsupport::fireTimer(*m_window, Poker::forms::CLoaderMainWindow::kTimerId);
    }
    // Lets a test end the window early. The other methods dereference it and must not be called
    // afterwards.
    void destroy() { m_window.reset(); }

    // Declared ahead of the window, so it is still there if the window opens an address while
    // being destroyed.
    std::vector<std::string> opened;

private:
    // Stands before the window, which holds its address and so has to be destroyed first.
    QEventLoop m_loop;
    std::unique_ptr<Poker::forms::CLoaderMainWindow> m_window;
};

} // namespace loadertest
