// The running-instance check across processes and the locale observer.
#include "clientcore/media/clocaleobserver.h"
#include "clientcore/platform/crunninginstance.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

#include "httproom.h"

namespace Poker::cc::test
{
namespace
{

// Returns the probe's exit code, or -1 when it does not end before the wait runs out or when it
// crashes. The output argument is filled once the probe has ended and stays as it was when the
// wait runs out.
int runProbe(const QString& folder, const QStringList& extra, QByteArray* output = nullptr)
{
    QProcess probe;
    // The folder goes first and any extra words follow it, for example the folder and then
    // "from-loader". Passing the folder of the test's own instance is what lets the two processes
    // meet.
    probe.start(QStringLiteral(KAV_INSTANCE_PROBE), QStringList{folder} + extra);
    // The event loop keeps running so that the first copy can take the "activate".
    if (!waitFor([&] { return probe.state() == QProcess::NotRunning || probe.waitForFinished(1); }, 60000))
        return -1;
    if (output != nullptr)
        *output = probe.readAllStandardOutput();
    // QProcess defines the exit code for a normal exit alone, so a crash must not be read as a
    // result.
    return probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
}

// Exit code 3 means that the probe found a running copy, 0 that it found none. The second run
// checks that release() is enough to free the folder while the object still exists.
TEST(RunningInstance, SecondProcessIsRefusedAndFirstIsActivated)
{
    QTemporaryDir folder;
    CRunningInstance first(folder.path());
    first.detect({});
    ASSERT_FALSE(first.isFound());
    int activations = 0;
    QObject::connect(&first, &CRunningInstance::activateRequested, [&] { ++activations; });
    QByteArray output;
    EXPECT_EQ(3, runProbe(folder.path(), {}, &output));
    // The first copy lives in this test process, so the probe must print this process's id: with
    // id 1234 the text is "found 1234" and a line end.
    EXPECT_EQ("found " + QByteArray::number(QCoreApplication::applicationPid()) + "\n", output);
    EXPECT_TRUE(waitFor([&] { return activations == 1; }));
    first.release();
    EXPECT_EQ(0, runProbe(folder.path(), {}));
}

TEST(RunningInstance, ASecondStartBringsTheWindowActiveLastForwardRestoredFromTheDock)
{
    QTemporaryDir folder;
    CRunningInstance first(folder.path());
    first.detect({});
    ASSERT_FALSE(first.isFound());
    QWindow lobby;
    lobby.setTitle(QStringLiteral("Lobby"));
    QWindow table;
    table.setTitle(QStringLiteral("Table"));
    lobby.show();
    table.show();
    table.requestActivate();
    // Activation is asynchronous. Without this wait the table could be minimized before it ever
    // had the focus, and the lobby would count as the last active window.
    ASSERT_TRUE(waitFor([&] { return QGuiApplication::focusWindow() == &table; }));
    table.showMinimized();
    ASSERT_TRUE(table.windowStates() & Qt::WindowMinimized);

    EXPECT_EQ(3, runProbe(folder.path(), {}));
    // The lobby is shown first, but the player used the table last.
    EXPECT_TRUE(waitFor([&] { return !(table.windowStates() & Qt::WindowMinimized); }));
    EXPECT_TRUE(waitFor([&] { return QGuiApplication::focusWindow() == &table; }));
    EXPECT_TRUE(table.isVisible());
}

// The probe goes through two stages here: it prints "closing" while the first copy still holds the
// lock, and it exits with 5 after that copy is destroyed.
TEST(RunningInstance, AStartWhileTheFirstClosesWaitsForItsLockAndThenRunsAlone)
{
    QTemporaryDir folder;
    auto first = std::make_unique<CRunningInstance>(folder.path());
    first->detect({});
    ASSERT_FALSE(first->isFound());
    int activations = 0;
    QObject::connect(first.get(), &CRunningInstance::activateRequested, [&] { ++activations; });
    // The application's quit marks the running copy closing.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    QProcess probe;
    probe.start(QStringLiteral(KAV_INSTANCE_PROBE), QStringList{folder.path()});
    QByteArray output;
    ASSERT_TRUE(waitFor(
        [&]
        {
            probe.waitForReadyRead(1);
            // Output may arrive in pieces, so it is gathered until the word is complete. A probe
            // that exits early ends the wait too, which is why the text is checked again
            // afterwards.
            output += probe.readAllStandardOutput();
            return output.contains("closing") || probe.state() == QProcess::NotRunning;
        },
        60000))
        << output.constData();
    ASSERT_TRUE(output.contains("closing")) << output.constData();
    // A copy that is closing must not be asked to come forward.
    EXPECT_EQ(0, activations);
    // The later start holds on until the first gives up its lock, then takes it.
    first.reset();
    ASSERT_TRUE(
        waitFor([&] { return probe.state() == QProcess::NotRunning || probe.waitForFinished(1); }, 60000));
    EXPECT_EQ(QProcess::NormalExit, probe.exitStatus());
    EXPECT_EQ(5, probe.exitCode()) << output.constData();
}

TEST(RunningInstance, WithoutAWindowNothingIsBroughtForward)
{
    EXPECT_FALSE(CRunningInstance::bringProgramToFront());
}

// A running loader does not block a program started with "from-loader", which ends with 0, but it
// blocks a plain start, which ends with 3. The single activation belongs to the plain start.
TEST(RunningInstance, RunningLoaderCountsUnlessStartedFromIt)
{
    QTemporaryDir folder;
    CRunningInstance loader(folder.path(), QStringLiteral("loader"));
    loader.detect({});
    ASSERT_FALSE(loader.isFound());
    int activations = 0;
    QObject::connect(&loader, &CRunningInstance::activateRequested, [&] { ++activations; });
    EXPECT_EQ(0, runProbe(folder.path(), {QStringLiteral("from-loader")}));
    EXPECT_EQ(3, runProbe(folder.path(), {}));
    EXPECT_TRUE(waitFor([&] { return activations == 1; }));
}

// Keeps the calls in one list, so that their order can be checked as well as their number.
class CRecordingLocaleTarget : public ILocaleTarget
{
public:
    std::vector<std::string> calls;
    void getLocale() override { calls.push_back("get"); }
    void setLocale() override { calls.push_back("set"); }
};

TEST(LocaleObserver, LocaleChangeReadsThenAppliesTheLocale)
{
    CRecordingLocaleTarget target;
    {
        CLocaleObserver observer(&target);
        QEvent other(QEvent::LanguageChange);
        // sendEvent delivers before it returns, so the result can be checked at once. A language
        // change alone must leave the target untouched.
        QCoreApplication::sendEvent(QCoreApplication::instance(), &other);
        EXPECT_TRUE(target.calls.empty());
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
        EXPECT_EQ((std::vector<std::string>{"get", "set"}), target.calls);
    }
    // The observer is destroyed by now, so this event must not reach the target. An observer that
    // was still registered would raise the count from 2 to 4.
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    EXPECT_EQ(2u, target.calls.size());
}

} // namespace
} // namespace Poker::cc::test
