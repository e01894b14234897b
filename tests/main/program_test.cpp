// The program entry with fake windows: the start road in order, the exit codes, the version
// error box, log rotation and the form factory's rules.

#include "programtestsupport.h"

#include "main/cappmanagerhelper.h"
#include "main/cprogram.h"

#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/notify/cnotificationpump.h"
#include "clientcore/platform/crunninginstance.h"

#include "cdm/cclientdatamodel.h"
#include "table/cforegroundqueue.h"

#include "lum/base/eexception.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace programtest
{

using appmanagertest::CFakeWindows;
using appmanagertest::CManagerHome;
using appmanagertest::readFile;
using appmanagertest::writeFile;
using Poker::cc::CAppManager;

namespace
{

// Compares by text, not by pointer, because the steps are stored as std::string. The whole name
// must match, and a step reported several times counts as present from its first report.
bool contains(const std::vector<std::string>& steps, const char* step)
{
    return std::find(steps.begin(), steps.end(), step) != steps.end();
}

// Runs the whole program entry inside the test process. A test adjusts m_seams, m_windows or the
// files under m_home first, then calls runProgram once and reads the recorded steps and window
// calls afterwards.
class ProgramTest : public ::testing::Test
{
protected:
    ProgramTest()
    {
        // Qt reads this variable when the application object is constructed, so it has to be set
        // before runProgram. A platform already chosen in the environment is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        m_home.writeMinimalBundle();
        m_seams = fakeSeams(m_windows, m_home);
        // Must follow the fakeSeams assignment, which replaces the whole struct. The step text is
        // copied into a string, so the record does not depend on how long the caller's pointer
        // lives.
        m_seams.stepLog = [this](const char* step) { m_steps.emplace_back(step); };
        checkWindowsLeft(m_seams);
    }

    // Returns only after the exec seam and the stop road are done, so whatever belongs to the
    // running manager or application has to be looked at from inside a seam.
    int runProgram()
    {
        // A writable array with a null-terminated argv, as a real main receives. Both live in this
        // frame and so outlast the whole run, which Qt needs because it keeps using argv after
        // construction.
        char name[] = "kavpoker";
        char* argv[] = {name, nullptr};
        return Poker::main::run(1, argv, m_seams);
    }

    CManagerHome m_home;
    // The entry's replaceable parts. The exec seam stands in for the event loop: a test's lambda
    // there runs while manager and windows exist, and its return value is the loop's result.
    Poker::main::CProgramSeams m_seams;
    // Steps in the order reported, with repeats kept: "services" occurs three times in a full run.
    std::vector<std::string> m_steps;
    CFakeWindows m_windows;
};

} // namespace

TEST_F(ProgramTest, TheStartFollowsItsRoadAndTheStopGoesBack)
{
    // The flags live outside the lambdas because the manager they are taken from no longer exists
    // when runProgram returns.
    bool heldUntilRegistered = false;
    bool releasedInLoop = false;
    m_seams.exec = [&]
    {
        CAppManager* manager = CAppManager::instance();
        // The null checks come first, so a missing manager or main dialog gives false here instead
        // of a crash inside the loop.
        releasedInLoop = manager != nullptr && manager->mainDialog() != nullptr &&
                         !manager->notificationPump()->isSuspended() && m_windows.mainWindow->shown;
        return 0;
    };
    // Replaces the fixture's recorder, so it has to append to m_steps itself or the comparison
    // below would see an empty list.
    m_seams.stepLog = [&](const char* step)
    {
        m_steps.emplace_back(step);
        // Samples the pump when the main dialog is being registered. "resume" comes one step
        // later, so the pump must still be suspended here, while the exec lambda above must find
        // it released.
        if (std::string(step) == "setMainDialog")
            heldUntilRegistered = CAppManager::instance()->notificationPump()->isSuspended();
    };
    EXPECT_EQ(runProgram(), 0);
    // Compared as a whole, so an added, missing or swapped step fails. The stop mirrors the start:
    // dataModel, notificationPump, notificationSink, avatars and services come up in that order
    // and are reported in reverse after stopApp.
    const std::vector<std::string> expected = {"switches",
                                               "services",
                                               "instanceCheck",
                                               "rotateLogs",
                                               "startApp",
                                               "libraryInit",
                                               "folders",
                                               "loadSoundSettings",
                                               "installContent",
                                               "initLogging",
                                               "loadStrings",
                                               "checkForNewVersion",
                                               "loadFonts",
                                               "loadSkins",
                                               "platformHelper",
                                               "dataModel",
                                               "clientPings",
                                               "notificationPump",
                                               "notificationSink",
                                               "lastSessionAuth",
                                               "loadGameOptions",
                                               "avatars",
                                               "handHistory",
                                               "services",
                                               "programServices",
                                               "getNetworkClient",
                                               "runLoader",
                                               "enableCaching",
                                               "mainWindow",
                                               "setMainDialog",
                                               "resume",
                                               "exec",
                                               "destroyMainWindow",
                                               "closeTableWindows",
                                               "destroyPopUps",
                                               "destroyWebPages",
                                               "stopApp",
                                               "services",
                                               "avatars",
                                               "notificationSink",
                                               "appWillBeClosed",
                                               "simpleStop",
                                               "notificationPump",
                                               "dataModel",
                                               "libraryShutdown",
                                               "uninstallServices",
                                               "clearReferences",
                                               "destroyApplication",
                                               "destroyManager"};
    EXPECT_EQ(m_steps, expected);
    EXPECT_TRUE(heldUntilRegistered);
    EXPECT_TRUE(releasedInLoop);
    EXPECT_EQ(CAppManager::instance(), nullptr);
}

TEST_F(ProgramTest, TheLoadedGameOptionsSetTheToolTipStyleOfTheApplication)
{
    QString styleSheet;
    m_seams.exec = [&]
    {
        // Copied while the loop runs, since the application object is destroyed before runProgram
        // returns.
        styleSheet = qApp->styleSheet();
        return 0;
    };
    EXPECT_EQ(runProgram(), 0);
    EXPECT_TRUE(styleSheet.contains(QStringLiteral("QToolTip"))) << styleSheet.toStdString();
}

TEST_F(ProgramTest, TheAutoOpenTableOptionReachesTheForegroundQueue)
{
    std::vector<bool> queueFollowed;
    m_seams.exec = [&]
    {
        Poker::cc::CAppGameOptions* options = CAppManager::instance()->gameOptions();
        // Ends the loop with 1, so a missing options object shows as a wrong exit code. An ASSERT
        // cannot be used here, because it returns void and this lambda returns int.
        if (options == nullptr)
            return 1;
        Poker::gui::CForegroundQueue& queue = Poker::gui::CForegroundQueue::instance();
        // Trying both values proves that the queue follows the option: a single value could match
        // the queue's default by chance. The queue is read right after the setter, so the change
        // has to arrive at once.
        for (bool on : {false, true})
        {
            options->setAutoOpenTable(on);
            queueFollowed.push_back(queue.autoOpenTable());
        }
        return 0;
    };
    EXPECT_EQ(runProgram(), 0);
    EXPECT_EQ(queueFollowed, (std::vector<bool>{false, true}));
}

TEST_F(ProgramTest, AnotherInstanceEndsWithTwoWithoutRotatingOrStopping)
{
    writeFile(m_home.logs() + "log.txt", "the running client's log");
    // Takes the place of a client that is already running. Finding nobody confirms that this
    // object came first, so the instance check inside runProgram is the one that meets another
    // instance.
    Poker::cc::CRunningInstance running(m_home.instances());
    running.detect({});
    ASSERT_FALSE(running.isFound());
    EXPECT_EQ(runProgram(), 2);
    EXPECT_FALSE(contains(m_steps, "rotateLogs"));
    EXPECT_FALSE(contains(m_steps, "startApp"));
    EXPECT_FALSE(contains(m_steps, "stopApp"));
    // A rotation would have moved this text to log1.txt, so unchanged content and a missing
    // log1.txt together show that the running client's log was left alone.
    EXPECT_EQ(readFile(m_home.logs() + "log.txt"), QByteArray("the running client's log"));
    EXPECT_FALSE(QFileInfo::exists(m_home.logs() + "log1.txt"));
    // Held until here on purpose: released before runProgram, it would leave no other instance to
    // detect.
    running.release();
}

struct ExitCase
{
    // Becomes part of the test's name, where gtest accepts only letters, digits and underscores.
    const char* name;
    CFakeWindows::Loader loader;
    bool mainWindow;
    // Matters only when the loop is reached; LoaderFails has 0 here and still ends with 1.
    int execResult;
    int expected;
    bool expectExec;
};

// ProgramTest is a plain fixture, so the parameter comes in through WithParamInterface rather than
// TestWithParam.
class ExitCodeTest : public ProgramTest, public ::testing::WithParamInterface<ExitCase>
{
};

TEST_P(ExitCodeTest, EachEndHasItsCodeAndStopsTheManager)
{
    const ExitCase& c = GetParam();
    m_windows.loader = c.loader;
    m_windows.mainWindowExists = c.mainWindow;
    m_seams.exec = [&c] { return c.execResult; };
    EXPECT_EQ(runProgram(), c.expected);
    EXPECT_EQ(contains(m_steps, "exec"), c.expectExec);
    // Holds for each case, also when the start ends before the loop: an early end still goes
    // through the stop road and destroys the manager.
    EXPECT_TRUE(contains(m_steps, "stopApp"));
    EXPECT_TRUE(contains(m_steps, "destroyManager"));
}

// LoaderFails and NoMainWindow end with 1 and never reach exec. LoopResult uses 3, a value no
// other case yields, to show that the loop's own result is passed on unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExitCodeTest,
    ::testing::Values(ExitCase{"LoaderFails", CFakeWindows::loaderFails, true, 0, 1, false},
                      ExitCase{"LoaderSucceeds", CFakeWindows::loaderSucceeds, true, 0, 0, true},
                      ExitCase{"NoLoaderWindow", CFakeWindows::noLoader, true, 0, 0, true},
                      ExitCase{"NoMainWindow", CFakeWindows::noLoader, false, 0, 1, false},
                      ExitCase{"LoopResult", CFakeWindows::noLoader, true, 3, 3, true}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });

struct VersionCase
{
    const char* name;
    bool atStart;  // else during the event loop
    bool recorded; // handed over by a handler (the loop ended with 1)
    int answer;
};

class VersionErrorTest : public ProgramTest, public ::testing::WithParamInterface<VersionCase>
{
};

TEST_P(VersionErrorTest, OneBoxDefaultNoSiteOnlyOnYesExitOne)
{
    const VersionCase& c = GetParam();
    m_windows.answer = c.answer;
    // Without this file in the bundle the start itself raises the version error, with no help from
    // the exec lambda.
    if (c.atStart)
        QFile::remove(m_home.bundle() + "Loader.ini");
    m_seams.exec = [&c]() -> int
    {
        if (!c.recorded)
            throw lum::base::EIncorrectVersionError("A new version of Kav Poker is needed.");
        // As a handler does: the manager keeps the text and the loop ends with 1.
        CAppManager::instance()->recordVersionError("A new version of Kav Poker is needed.");
        return 1;
    };
    EXPECT_EQ(runProgram(), 1);
    // An ASSERT, because the lines below index the first entry. The size also proves that the box
    // is not asked twice.
    ASSERT_EQ(m_windows.questions.size(), 1u);
    EXPECT_EQ(m_windows.questions[0].title, "Kav Poker");
    EXPECT_EQ(m_windows.questions[0].text, "A new version of Kav Poker is needed.");
    EXPECT_TRUE(m_windows.questions[0].defaultNo);
    // The whole list is compared: Yes opens the product site exactly once, No opens nothing.
    EXPECT_EQ(m_windows.urls, c.answer == CFakeWindows::answerYes
                                  ? std::vector<std::string>{Poker::main::kProductSite}
                                  : std::vector<std::string>{});
    EXPECT_TRUE(contains(m_steps, "stopApp"));
    // A version error is put as a question, so the plain box used for other failures must stay
    // away.
    EXPECT_FALSE(contains(m_steps, "errorBox"));
}

INSTANTIATE_TEST_SUITE_P(Cases, VersionErrorTest,
                         ::testing::Values(VersionCase{"AtStartYes", true, false, CFakeWindows::answerYes},
                                           VersionCase{"AtStartNo", true, false, CFakeWindows::answerNo},
                                           VersionCase{"InLoopYes", false, false, CFakeWindows::answerYes},
                                           VersionCase{"FromHandlerNo", false, true, CFakeWindows::answerNo}),
                         [](const ::testing::TestParamInfo<VersionCase>& info)
                         { return std::string(info.param.name); });

TEST_F(ProgramTest, AnotherFailureAtStartShowsAPlainBoxStopsAndEndsWithOne)
{
    // The product data folder cannot be made where a file stands.
    writeFile(m_home.path() + "/blocked", "a file");
    // QStandardPaths takes the data folder from this variable on Linux. Its value names a file, so
    // creating a folder below it fails.
    qputenv("XDG_DATA_HOME", (m_home.path() + "/blocked").toUtf8());
    // Would end the run with 0, so the expected 1 can only come from the failed start.
    m_seams.exec = [] { return 0; };
    EXPECT_EQ(runProgram(), 1);
    EXPECT_FALSE(contains(m_steps, "exec"));
    EXPECT_TRUE(contains(m_steps, "errorBox"));
    EXPECT_TRUE(contains(m_steps, "stopApp"));
    ASSERT_EQ(m_windows.errors.size(), 1u);
    // Looks for the fixed words only, since the rest of the message may differ with the temporary
    // path.
    EXPECT_NE(m_windows.errors[0].find("Cannot create "), std::string::npos) << m_windows.errors[0];
}

// --- rotation ---

struct RotationCase
{
    const char* name;
    std::vector<const char*> before; // suffixes present: "", "1", "2", "3"
    bool renameFails;
    // The unsuffixed log is written as "content " with a trailing space, so it stays distinct from
    // the empty string that marks an absent file.
    std::vector<std::pair<const char*, const char*>> after; // file, content ("" = absent)
};

class RotationTest : public ::testing::TestWithParam<RotationCase>
{
};

TEST_P(RotationTest, OlderLogsMoveUpAndTheOldestGoes)
{
    const RotationCase& c = GetParam();
    // rotateLogs is given no folder, so the home has to exist before the call.
    CManagerHome home;
    // Each file's content names the suffix it started with, so after the rotation the text tells
    // where a file came from: "content 1" in log2.txt was log1.txt.
    for (const char* suffix : c.before)
        writeFile(home.logs() + "log" + suffix + ".txt", QByteArray("content ") + suffix);
    // The failing function refuses each rename, which forces the fallback; an empty one leaves
    // rotateLogs to its own renaming.
    Poker::main::rotateLogs(
        c.renameFails ? Poker::main::CRenameFile([](const QString&, const QString&) { return false; })
                      : Poker::main::CRenameFile());
    for (const auto& [file, content] : c.after)
    {
        const QString path = home.logs() + file;
        if (std::string(content).empty())
            EXPECT_FALSE(QFileInfo::exists(path)) << file;
        else
            EXPECT_EQ(readFile(path), QByteArray(content)) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RotationTest,
    ::testing::Values(
        RotationCase{"None", {}, false, {{"log.txt", ""}, {"log1.txt", ""}}},
        RotationCase{"LogOnly", {""}, false, {{"log.txt", ""}, {"log1.txt", "content "}, {"log2.txt", ""}}},
        RotationCase{"AllFour",
                     {"", "1", "2", "3"},
                     false,
                     {{"log.txt", ""},
                      {"log1.txt", "content "},
                      {"log2.txt", "content 1"},
                      {"log3.txt", "content 2"}}},
        RotationCase{"FailedRenameCopies",
                     {"", "1"},
                     true,
                     {{"log.txt", "content "}, {"log1.txt", "content "}, {"log2.txt", "content 1"}}}),
    [](const ::testing::TestParamInfo<RotationCase>& info) { return std::string(info.param.name); });

// --- the form factory's rules ---

TEST(AppManagerHelper, RummyTypesGetTheRummyWindow)
{
    Poker::main::CAppManagerHelper helper;
    for (int type : {'A', 'V', 'W'})
        EXPECT_TRUE(helper.isRummyTable(type)) << static_cast<char>(type);
    // The casts give the list one element type, which a braced list in a for loop needs once the
    // plain 0 is in it. Lower-case letters are included because the type codes are case-sensitive:
    // 'A' is rummy, 'a' is not.
    for (int type : {int('H'), int('O'), int('a'), int('v'), int('w'), int('B'), 0})
        EXPECT_FALSE(helper.isRummyTable(type)) << type;
}

TEST(AppManagerHelper, ATableWindowIsRefusedOnlyForACurrencyWithFlagEight)
{
    Poker::cdm::CDataModelSeams seams;
    // Keeps the model's thread from starting, so the test alone works on the currencies.
    seams.startThread = false;
    Poker::cdm::CClientDataModel model(lum::base::CStringUtf8(), lum::base::CStringUtf8(), seams);
    Poker::CCurrencyInfo refused;
    refused.m_id = 5;
    refused.m_mt = 'R';
    // Gives 9. Bit 1 is also set in the allowed currency, so only bit 8 can explain the refusal.
    refused.m_flags = 1 | 8;
    Poker::CCurrencyInfo allowed;
    allowed.m_id = 6;
    allowed.m_mt = 'P';
    // Gives 7, the three bits below 8: flags as such do not refuse a window.
    allowed.m_flags = 1 | 2 | 4;
    model.currencies().applyCurrency(refused);
    model.currencies().applyCurrency(allowed);
    Poker::main::CAppManagerHelper helper;
    EXPECT_FALSE(helper.canOpenTableWindow(&model, 'R'));
    EXPECT_TRUE(helper.canOpenTableWindow(&model, 'P'));
    // No currency applied above has this letter, and an unmatched one does not block the window.
    EXPECT_TRUE(helper.canOpenTableWindow(&model, 'Z'));
}

} // namespace programtest
