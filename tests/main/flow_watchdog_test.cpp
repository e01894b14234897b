// The flows' watchdog: a case stuck in the flows' wait, in a modal window nobody answers inside a
// wait, or on a main thread that runs no events fails within its limit, naming the wait and what
// it saw, the waits that ended before, the screen, and the stacks of the main thread and of all
// threads; the processes it started end with it. The
// flows' check for windows that outlive the program.

#include "programtestsupport.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace flowwatchdogtest
{

namespace
{

// The stuck cases' limit, in seconds.
constexpr int kLimitSeconds = 3;

int scale()
{
    const char* text = std::getenv("KAV_TEST_TIME_SCALE");
    const int value = text != nullptr ? std::atoi(text) : 1;
    return value >= 1 && value <= 99 ? value : 1;
}

struct SRun
{
    int status = -1;
    std::string output;
    double seconds = 0;
};

// This program again with only the stuck case and the short limit; its output and exit status.
// A run that outlives its bound is killed.
SRun runStuckCase(const std::string& name, std::chrono::seconds bound)
{
    SRun run;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return run;
    const std::string filter = "--gtest_filter=FlowWatchdogStuck.DISABLED_" + name;
    std::vector<std::string> args = {"/proc/self/exe", "--gtest_also_run_disabled_tests", filter};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = {"KAV_FLOW_CASE_LIMIT=" + std::to_string(kLimitSeconds),
                                    "QT_QPA_PLATFORM=offscreen"};
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, "KAV_FLOW_CASE_LIMIT=", 20) != 0 && std::strncmp(*e, "GTEST_", 6) != 0 &&
            std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
            env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = -1;
    const int rc = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0)
    {
        close(fds[0]);
        return run;
    }
    const auto end = start + bound;
    char buffer[4096];
    for (;;)
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd fd{fds[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&fd, 1, int(left.count())) <= 0)
        {
            kill(child, SIGKILL);
            run.output += "\n(killed after " + std::to_string(bound.count()) + " s)\n";
            break;
        }
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        run.output.append(buffer, size_t(n));
    }
    close(fds[0]);
    waitpid(child, &run.status, 0);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return run;
}

struct SStuck
{
    const char* name;
    // What the report must name: the wait, what it saw, the screen, a frame of the stuck place.
    std::vector<const char*> named;
};

class FlowWatchdog : public ::testing::TestWithParam<SStuck>
{
};

int argc = 1;
char appName[] = "flow_watchdog_test";
char* argv[] = {appName, nullptr};

} // namespace

// The cases run as the children above: each never ends on its own.

TEST(FlowWatchdogStuck, DISABLED_WaitForAnAnswerThatNeverComes)
{
    QApplication app(argc, argv);
    // A process the case started, which must not outlive it.
    char sleepName[] = "sleep";
    char hour[] = "3600";
    char* sleepArgv[] = {sleepName, hour, nullptr};
    pid_t helper = -1;
    if (posix_spawnp(&helper, sleepName, nullptr, nullptr, sleepArgv, environ) == 0)
        std::printf("started helper %d\n", int(helper));
    std::fflush(stdout);
    // Threads enough for stacks longer than a pipe holds (64 KiB), written while the debugger
    // holds every thread of this process stopped.
    static std::promise<void> never;
    static const std::shared_future<void> waited = never.get_future().share();
    for (int i = 0; i < 48; ++i)
        std::thread([] { waited.wait(); }).detach();
    // Waits that ended before: one whose condition held, two in a row that gave up.
    programtest::waitUntilNow([] { return true; }, std::chrono::seconds(1));
    for (int i = 0; i < 2; ++i)
        programtest::waitUntilNow([] { return false; }, std::chrono::milliseconds(1));
    std::string seen = "no answer yet";
    const programtest::CWaitNote note("the answer that never comes", &seen);
    programtest::waitUntil(
        [&]
        {
            seen = "still no answer";
            return false;
        },
        std::chrono::hours(1));
}

TEST(FlowWatchdogStuck, DISABLED_AModalWindowNobodyAnswers)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle("Nobody answers");
    // The player's click opens the modal window inside the wait, as a click on a menu item does.
    programtest::waitUntil(
        [&]
        {
            dialog.exec();
            return true;
        },
        std::chrono::hours(1));
}

TEST(FlowWatchdogStuck, DISABLED_AMainThreadThatRunsNoEvents)
{
    QApplication app(argc, argv);
    std::promise<void> never;
    programtest::waitUntil(
        [&]
        {
            never.get_future().wait();
            return true;
        },
        std::chrono::hours(1));
}

// The window check of the flows that start the program themselves: a window still there as the
// application goes fails the test, named; none left passes, and a step log set before still runs.
TEST(FlowWindowCheck, AWindowThatOutlivesTheProgramFailsTheTestNamingIt)
{
    QApplication app(argc, argv);
    std::vector<std::string> steps;
    Poker::main::CProgramSeams seams;
    seams.stepLog = [&steps](const char* step) { steps.emplace_back(step); };
    programtest::checkWindowsLeft(seams);
    seams.stepLog("destroyApplication");
    auto left = std::make_unique<QDialog>();
    left->setWindowTitle("Left behind");
    EXPECT_NONFATAL_FAILURE(seams.stepLog("destroyApplication"), "Left behind");
    left.reset();
    seams.stepLog("destroyApplication");
    EXPECT_EQ(steps, std::vector<std::string>(3, "destroyApplication"));
}

TEST_P(FlowWatchdog, AStuckCaseFailsWithinItsLimitNamingTheWaitTheScreenAndTheStacks)
{
    const SStuck& stuck = GetParam();
    const SRun run = runStuckCase(stuck.name, std::chrono::seconds(120 * scale()));
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 1) << run.output;
    // It waited its limit, and no more than the stacks take beyond it.
    EXPECT_GE(run.seconds, kLimitSeconds * scale() - 0.5) << run.output;
    EXPECT_LT(run.seconds, kLimitSeconds * scale() + 60.0 * scale()) << run.output;
    const std::string failed = std::string("[  FAILED  ] FlowWatchdogStuck.DISABLED_") + stuck.name;
    EXPECT_NE(run.output.find(failed), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("ran past its limit of " + std::to_string(kLimitSeconds * scale()) + " s"),
              std::string::npos)
        << run.output;
    // The helper the case started ended with it (killed, perhaps not yet reaped).
    const auto at = run.output.find("started helper ");
    if (at != std::string::npos)
    {
        const int helper = std::atoi(run.output.c_str() + at + 15);
        const std::string stat = "/proc/" + std::to_string(helper) + "/stat";
        // Its process descriptor becomes readable as it ends (gone already: none to open).
        const int exited = static_cast<int>(syscall(SYS_pidfd_open, helper, 0));
        if (exited >= 0)
        {
            pollfd end{exited, POLLIN, 0};
            poll(&end, 1, 10000);
            close(exited);
        }
        std::string state;
        {
            std::ifstream file(stat);
            std::string pid, command;
            file >> pid >> command >> state;
        }
        EXPECT_TRUE(state.empty() || state == "Z")
            << "the helper outlived the case: " << stat << " " << state;
    }
    for (const char* text : stuck.named)
        EXPECT_NE(run.output.find(text), std::string::npos) << "\"" << text << "\" in\n" << run.output;
    // The threads' stacks: the main thread's first (output cut short keeps it), in the flows' wait.
    const auto stacks = run.output.find("[flow watchdog] the stacks of the main thread");
    ASSERT_NE(stacks, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("\nThread ", stacks), run.output.find("\nThread 1 ", stacks)) << run.output;
    EXPECT_NE(run.output.find("programtest::waitUntilNow"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Stuck, FlowWatchdog,
    ::testing::Values(SStuck{"WaitForAnAnswerThatNeverComes",
                             {"for the answer that never comes; saw still no answer",
                              "flow_watchdog_test.cpp:", "started helper ", "the waits it ended",
                              ", held after 0.", ", 2 waits gave up after 0."}},
                      SStuck{"AModalWindowNobodyAnswers",
                             {"flow_watchdog_test.cpp:", "shown: QDialog \"Nobody answers\"",
                              "modal: QDialog \"Nobody answers\"", "QDialog::exec"}},
                      SStuck{"AMainThreadThatRunsNoEvents",
                             {"flow_watchdog_test.cpp:", "the main thread ran no event loop for 10 s"}}),
    [](const ::testing::TestParamInfo<SStuck>& info) { return std::string(info.param.name); });

} // namespace flowwatchdogtest
