#pragma once
// The flows' watchdog: a case that runs past its limit (KAV_FLOW_CASE_LIMIT seconds, default 120,
// times KAV_TEST_TIME_SCALE) fails at once, long before CTest's timeout would end it silently. It
// names the waits the case is in (where, for what, what each saw last), the waits it ended before
// (where, how long, whether their condition held), the windows on screen as the main thread sees
// them, and the stacks of the main thread and then of all threads of the process (gdb, else
// eu-stack); then it ends the processes the case started and the process itself with 1.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMetaObject>
#include <QWidget>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace programtest
{

class CFlowWatchdog
{
public:
    using Clock = std::chrono::steady_clock;

    // The one watchdog of the process, listening to GoogleTest's cases from the first call on.
    static CFlowWatchdog& instance()
    {
        // Never destroyed: its thread may still wait on it while the process ends.
        static CFlowWatchdog* const watchdog = []
        {
            auto* made = new CFlowWatchdog;
            ::testing::UnitTest::GetInstance()->listeners().Append(new CForward(*made));
            made->m_thread = std::thread([made] { made->watch(); });
            made->m_thread.detach();
            return made;
        }();
        return *watchdog;
    }

    // KAV_FLOW_CASE_LIMIT seconds (default 120) times KAV_TEST_TIME_SCALE.
    static std::chrono::seconds defaultLimit()
    {
        const char* scaleText = std::getenv("KAV_TEST_TIME_SCALE");
        int scale = scaleText != nullptr ? std::atoi(scaleText) : 1;
        scale = scale >= 1 && scale <= 99 ? scale : 1;
        const char* limitText = std::getenv("KAV_FLOW_CASE_LIMIT");
        int seconds = limitText != nullptr ? std::atoi(limitText) : 0;
        seconds = seconds > 0 ? seconds : 120;
        return std::chrono::seconds(seconds * scale);
    }

    // The running case's limit from now on (a case that plays many hands on purpose).
    void setCaseLimit(std::chrono::seconds limit)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_limit = limit;
        m_deadline = m_started + limit;
        m_wake.notify_all();
    }

    // A wait of the flow begins and ends; what it saw, as the wait loop last copied it.
    struct SWait
    {
        std::string where;
        std::string what;
        const std::string* seenSource = nullptr;
        std::string seen;
        Clock::time_point since;
    };
    void enterWait(std::string where, std::string what, const std::string* seen)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_waits.push_back(
            {std::move(where), std::move(what), seen, seen ? *seen : std::string(), Clock::now()});
    }
    // How a wait ended: its condition held or it gave up; unknown for a wait that does not say.
    enum class EOutcome
    {
        kUnknown,
        kHeld,
        kGaveUp
    };
    void leaveWait(EOutcome outcome = EOutcome::kUnknown)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_waits.empty())
            return;
        const SWait& wait = m_waits.back();
        m_lastWait = wait.where + (wait.what.empty() ? "" : " (" + wait.what + ")");
        m_lastWaitEnd = Clock::now();
        note(m_lastWait, wait.since, outcome, m_lastWaitEnd);
        m_waits.pop_back();
    }
    // Called by the waiting thread after each look at its condition.
    void refreshSeen()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (SWait& wait : m_waits)
            if (wait.seenSource != nullptr)
                wait.seen = *wait.seenSource;
    }

    void caseStarted(const ::testing::TestInfo& info)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_case = std::string(info.test_suite_name()) + "." + info.name();
        m_started = Clock::now();
        m_limit = defaultLimit();
        m_deadline = m_started + m_limit;
        m_armed = true;
        m_waits.clear();
        m_lastWait.clear();
        m_trail.clear();
        m_wake.notify_all();
    }
    void caseEnded()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_armed = false;
        m_wake.notify_all();
    }

    // The shown top-level windows, the active, modal and pop-up one: read on the main thread.
    static std::string screenNow()
    {
        std::string text;
        const auto name = [](QWidget* w)
        {
            if (w == nullptr)
                return std::string("none");
            return std::string(w->metaObject()->className()) + " \"" + w->windowTitle().toStdString() + "\"";
        };
        // A box's words tell which answer held the program.
        const auto words = [](QWidget* w)
        {
            std::string said;
            if (auto* box = qobject_cast<QMessageBox*>(w))
                said = box->text().toStdString();
            else if (qobject_cast<QDialog*>(w) != nullptr)
                for (QLabel* label : w->findChildren<QLabel*>())
                    if (label->isVisible() && !label->text().isEmpty())
                        said += (said.empty() ? "" : " | ") + label->text().toStdString();
            if (said.size() > 300)
                said = said.substr(0, 300) + "...";
            return said.empty() ? std::string() : ": " + said;
        };
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible())
                text += "  shown: " + name(top) + words(top) + "\n";
        text += "  active window: " + name(QApplication::activeWindow()) + "\n";
        text += "  modal: " + name(QApplication::activeModalWidget()) + "\n";
        text += "  pop-up: " + name(QApplication::activePopupWidget()) + "\n";
        return text;
    }

private:
    CFlowWatchdog() = default;

    // A run of ended waits at one place with one outcome: the retries of a loop are one line.
    struct STrail
    {
        std::string where;
        EOutcome outcome = EOutcome::kUnknown;
        int count = 0;
        Clock::duration spent{};
        Clock::time_point started;
    };
    static constexpr size_t kTrailLength = 40;

    // where: the wait's place and what it waited for, as in m_lastWait.
    void note(const std::string& where, Clock::time_point since, EOutcome outcome, Clock::time_point end)
    {
        if (m_trail.empty() || m_trail.back().where != where || m_trail.back().outcome != outcome)
        {
            if (m_trail.size() == kTrailLength)
                m_trail.erase(m_trail.begin());
            m_trail.push_back({where, outcome, 0, Clock::duration{}, since});
        }
        m_trail.back().count += 1;
        m_trail.back().spent += end - since;
    }

    std::string trailText() const
    {
        const auto tenths = [](Clock::duration d)
        {
            const long long t = std::chrono::duration_cast<std::chrono::milliseconds>(d).count() / 100;
            return std::to_string(t / 10) + "." + std::to_string(t % 10);
        };
        std::string text;
        for (const STrail& t : m_trail)
            text += "  at " + tenths(t.started - m_started) + " s: " + t.where + ", " +
                    (t.count > 1 ? std::to_string(t.count) + " waits " : std::string()) +
                    (t.outcome == EOutcome::kHeld     ? "held after "
                     : t.outcome == EOutcome::kGaveUp ? "gave up after "
                                                      : "ended after ") +
                    tenths(t.spent) + " s\n";
        return text.empty() ? "  none\n" : text;
    }

    // What GoogleTest owns and deletes as the process ends, while the watchdog stays.
    class CForward : public ::testing::EmptyTestEventListener
    {
    public:
        explicit CForward(CFlowWatchdog& watchdog) : m_watchdog(watchdog) {}
        void OnTestStart(const ::testing::TestInfo& info) override { m_watchdog.caseStarted(info); }
        void OnTestEnd(const ::testing::TestInfo&) override { m_watchdog.caseEnded(); }

    private:
        CFlowWatchdog& m_watchdog;
    };

    void watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;)
        {
            if (!m_armed)
            {
                m_wake.wait(lock);
                continue;
            }
            const Clock::time_point deadline = m_deadline;
            if (m_wake.wait_until(lock, deadline) == std::cv_status::timeout && m_armed &&
                m_deadline == deadline)
            {
                fire(lock);
                return;
            }
        }
    }

    static void say(const std::string& text)
    {
        size_t done = 0;
        while (done < text.size())
        {
            const ssize_t n = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
            if (n <= 0)
                break;
            done += size_t(n);
        }
    }

    void fire(std::unique_lock<std::mutex>& lock)
    {
        const Clock::time_point now = Clock::now();
        const auto secondsSince = [now](Clock::time_point t)
        { return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now - t).count()); };
        std::string report = "\n[flow watchdog] " + m_case + " ran past its limit of " +
                             std::to_string(m_limit.count()) +
                             " s (KAV_FLOW_CASE_LIMIT, KAV_TEST_TIME_SCALE)\n";
        if (m_waits.empty())
            report += "  in no flow wait" +
                      (m_lastWait.empty() ? std::string()
                                          : "; the last one, at " + m_lastWait + ", ended " +
                                                secondsSince(m_lastWaitEnd) + " s ago") +
                      "\n";
        for (const SWait& wait : m_waits)
            report += "  waited " + secondsSince(wait.since) + " s at " + wait.where + " for " +
                      (wait.what.empty() ? std::string("its condition") : wait.what) +
                      (wait.seenSource != nullptr ? "; saw " + wait.seen : std::string()) + "\n";
        report += "[flow watchdog] the waits it ended, oldest first (the last " +
                  std::to_string(kTrailLength) + " runs):\n" + trailText();
        const std::string name = m_case;
        lock.unlock();
        say(report);
        say("[flow watchdog] the screen:\n" + screenFromMainThread());
        say("[flow watchdog] the stacks of the main thread, then of all threads of process " +
            std::to_string(getpid()) + ":\n" + stacks() + "\n");
        endChildren();
        say("[  FAILED  ] " + name + " (the flow watchdog: past its limit)\n");
        if (ftrylockfile(stdout) == 0)
        {
            std::fflush(stdout);
            funlockfile(stdout);
        }
        _exit(1);
    }

    // Asks the main thread's event loop for the screen; a main thread that runs none in time is
    // said to be blocked.
    static std::string screenFromMainThread()
    {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
            return "  no application\n";
        struct SAnswer
        {
            std::mutex mutex;
            std::condition_variable done;
            bool answered = false;
            std::string text;
        };
        auto answer = std::make_shared<SAnswer>();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [answer]
            {
                std::string text = screenNow();
                std::lock_guard<std::mutex> lock(answer->mutex);
                answer->text = std::move(text);
                answer->answered = true;
                answer->done.notify_all();
            },
            Qt::QueuedConnection);
        std::unique_lock<std::mutex> lock(answer->mutex);
        if (!answer->done.wait_for(lock, std::chrono::seconds(10), [&] { return answer->answered; }))
            return "  the main thread ran no event loop for 10 s (blocked)\n";
        return answer->text;
    }

    // The output of the first tool that gives the stacks, each bounded in time.
    static std::string stacks()
    {
#ifdef PR_SET_PTRACER
        // A restricted ptrace lets only ancestors attach: the tool is a child.
        prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
#endif
        const std::string pid = std::to_string(getpid());
        const std::vector<std::vector<std::string>> tools = {
            {"gdb", "-batch", "-nx", "-iex", "set debuginfod enabled off", "-p", pid, "-ex",
             "set pagination off", "-ex", "thread apply 1 bt", "-ex", "thread apply all bt"},
            {"eu-stack", "-p", pid}};
        std::string why;
        for (const std::vector<std::string>& tool : tools)
        {
            std::string out;
            if (runTool(tool, out) && out.find("#0") != std::string::npos)
                return out;
            why += "  " + tool[0] + ": " + (out.empty() ? "no output" : out.substr(0, 2000)) + "\n";
        }
        return "  no stacks (install gdb or elfutils: scripts/setup.sh)\n" + why;
    }

    // Runs the tool under "timeout" (ended after 90 s) with its output in a file, read once it
    // ended: while a debugger holds this process stopped, no thread of it could drain a pipe the
    // debugger writes to. Whether it ran.
    static bool runTool(const std::vector<std::string>& args, std::string& out)
    {
        char path[] = "/tmp/kav-flow-watchdog-XXXXXX";
        const int file = mkostemp(path, O_CLOEXEC);
        if (file < 0)
            return false;
        unlink(path);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, file, 1);
        posix_spawn_file_actions_adddup2(&actions, file, 2);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        std::vector<std::string> words = {"timeout", "-k", "5", "90"};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (const std::string& word : words)
            argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        pid_t child = -1;
        const int rc = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        if (rc != 0 || waitpid(child, &status, 0) != child)
        {
            close(file);
            return false;
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) == 124)
            out += "(" + args[0] + " stopped after 90 s)\n";
        char buffer[4096];
        lseek(file, 0, SEEK_SET);
        for (ssize_t n; (n = read(file, buffer, sizeof buffer)) > 0;)
            out.append(buffer, size_t(n));
        close(file);
        return !(WIFEXITED(status) && WEXITSTATUS(status) == 127);
    }

    // The processes this one started (the room, a program, a web engine's helper): killed, so that
    // none outlives the failed case.
    static void endChildren()
    {
        const pid_t self = getpid();
        DIR* proc = opendir("/proc");
        if (proc == nullptr)
            return;
        while (dirent* entry = readdir(proc))
        {
            const pid_t pid = std::atoi(entry->d_name);
            if (pid <= 0)
                continue;
            char path[64];
            std::snprintf(path, sizeof path, "/proc/%d/stat", pid);
            FILE* file = std::fopen(path, "r");
            if (file == nullptr)
                continue;
            char line[512] = {};
            const size_t n = std::fread(line, 1, sizeof line - 1, file);
            std::fclose(file);
            line[n] = '\0';
            // "pid (comm) state ppid ...": the command may hold spaces and parentheses.
            const char* close = std::strrchr(line, ')');
            int parent = 0;
            char state = 0;
            if (close != nullptr && std::sscanf(close + 1, " %c %d", &state, &parent) == 2 && parent == self)
                kill(pid, SIGKILL);
        }
        closedir(proc);
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    bool m_armed = false;
    std::string m_case;
    Clock::time_point m_started;
    Clock::time_point m_deadline;
    std::chrono::seconds m_limit{0};
    std::vector<SWait> m_waits;
    std::vector<STrail> m_trail;
    std::string m_lastWait;
    Clock::time_point m_lastWaitEnd;
};

// A wait the watchdog names while it lasts: what it waits for, where (the file and line that made
// the note) and, when given, the text its condition writes what it saw into.
class CWaitNote
{
public:
    explicit CWaitNote(std::string what, const std::string* seen = nullptr,
                       const char* file = __builtin_FILE(), int line = __builtin_LINE())
    {
        const char* slash = std::strrchr(file, '/');
        CFlowWatchdog::instance().enterWait(std::string(slash != nullptr ? slash + 1 : file) + ":" +
                                                std::to_string(line),
                                            std::move(what), seen);
    }
    ~CWaitNote() { CFlowWatchdog::instance().leaveWait(m_outcome); }
    // Whether the condition held, for the watchdog's list of ended waits.
    void setHeld(bool held)
    {
        m_outcome = held ? CFlowWatchdog::EOutcome::kHeld : CFlowWatchdog::EOutcome::kGaveUp;
    }
    CWaitNote(const CWaitNote&) = delete;
    CWaitNote& operator=(const CWaitNote&) = delete;

private:
    CFlowWatchdog::EOutcome m_outcome = CFlowWatchdog::EOutcome::kUnknown;
};

// Every program that includes the flows' support has its watchdog from its start.
inline const bool kFlowWatchdogInstalled = (CFlowWatchdog::instance(), true);

} // namespace programtest
