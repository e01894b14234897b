// The application manager: content installation, language, logging configuration, lobby
// address, start and stop, notification dispatch and logout.

#include "appmanagertestsupport.h"

#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/notify/cnotificationpump.h"
#include "clientcore/settings/cappsettings.h"

#include "catalogue/catalogue.h"
#include "cdm/cclientdatamodel.h"
#include "cdm/cnotification.h"
#include "config/clocalizedstringbundle.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include "lum/base/eexception.h"
#include "lum/logging/cfileappender.h"
#include "lum/logging/clogger.h"
#include "lum/logging/cloggingmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace appmanagertest
{

using lum::base::CStringUtf8;
using Poker::cc::CAppManager;
using Poker::cc::CAppSettings;
using Poker::cdm::CNotification;

namespace
{

// The protocol is one object for the whole process, and each test's SetUp comes through here.
// Message type 7 serves as the probe: once it is known, the catalogue is not registered a second
// time.
void registerCatalogueIfNeeded()
{
    if (CProtocol::instance().messageType(7) == nullptr)
        Poker::catalogue::registerCatalogue(CProtocol::instance());
}

// Runs the event loop until the condition holds and returns false once the limit has passed. The
// condition is tested first, so one that already holds returns without handling any event. With a
// condition that is never true the call becomes a plain wait of limitMs during which events are
// still handled.
bool processUntil(const std::function<bool()>& condition, int limitMs = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition())
    {
        if (timer.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

// A manager whose handlers record their names.
class CRecordingManager : public CAppManager
{
public:
    // The recording handlers do not call the base versions, so a test sees only which handler was
    // chosen and none of its effects.
    CRecordingManager() : CAppManager(nullptr) {}
    // Holds the handlers that ran, while the next list holds every notification that came in,
    // including kinds that no handler takes.
    std::vector<std::string> calls;
    std::vector<std::pair<int, int>> delivered; // kind, intParam

    void queueNotification(const CNotification* n) override
    {
        // Recorded before the base class dispatches, so the entry exists even for a kind that is
        // ignored.
        delivered.emplace_back(n->kind(), n->getIntParam());
        CAppManager::queueNotification(n);
    }

protected:
    void note(const char* name) { calls.emplace_back(name); }
    void onNTDisconnected(const CNotification*) override { note("onNTDisconnected"); }
    void onNTReady(const CNotification*) override { note("onNTReady"); }
    void onNTAuthorizationStateUpdated(const CNotification*) override
    {
        note("onNTAuthorizationStateUpdated");
    }
    void onAccountUpdated(const CNotification*) override { note("onAccountUpdated"); }
    void onNTGoToTable(const CNotification*) override { note("onNTGoToTable"); }
    void onNTTablesListUpdated(const CNotification*) override { note("onNTTablesListUpdated"); }
    void onNTTableSeatReserved(const CNotification*) override { note("onNTTableSeatReserved"); }
    void onNTTournamentUpdated(const CNotification*) override { note("onNTTournamentUpdated"); }
    void onNTTournamentInvite(const CNotification*) override { note("onNTTournamentInvite"); }
    void onNTTournamentSitDown(const CNotification*) override { note("onNTTournamentSitDown"); }
    void onNTServerProtocolInconsistence(const CNotification*) override
    {
        note("onNTServerProtocolInconsistence");
    }
    void onNTBadCertificate(const CNotification*) override { note("onNTBadCertificate"); }
    void onNTPlayerFoundTablesUpdated(const CNotification*) override { note("onNTPlayerFoundTablesUpdated"); }
    void onNTResendTablePreferences(const CNotification*) override { note("onNTResendTablePreferences"); }
    void askPendingTournamentConfirmation(uint32_t id) override
    {
        // Keeps the id as well, which shows that the notification's object id is what gets passed
        // on.
        calls.push_back("askPendingTournamentConfirmation:" + std::to_string(id));
    }
    void onNTAvatarFailed(const CNotification*) override { note("onNTAvatarFailed"); }
    void onNTWaitListAnswer(const CNotification*) override { note("onNTWaitListAnswer"); }
    void reloadCustomSounds() override { note("reloadCustomSounds"); }
    void onNTAddressResolve(const CNotification*) override { note("onNTAddressResolve"); }
    void onNTCurrenciesUpdate(const CNotification*) override { note("onNTCurrenciesUpdate"); }
    void onNTGameReplay(const CNotification*) override { note("onNTGameReplay"); }
    void onConfigureClient(const Poker::CMessage&) override { note("onConfigureClient"); }
    void onNotifyFromServer(const Poker::CMessage&) override { note("onNotifyFromServer"); }
    void showGameReport(const Poker::CMessage&) override { note("showGameReport"); }
    void onServerDown(const Poker::CMessage&) override { note("onServerDown"); }
    void onTournamentResultAfterLateRegistration(const Poker::CMessage&) override
    {
        note("onTournamentResultAfterLateRegistration");
    }
    void onSpinTournamentExtendedInfo(const Poker::CMessage&) override
    {
        note("onSpinTournamentExtendedInfo");
    }
    void updateCountries() override { note("updateCountries"); }
    void onTfaLoginDetails(const Poker::CMessage&) override { note("onTfaLoginDetails"); }
    void onPlayNowResponse(const CNotification*) override { note("onPlayNowResponse"); }
    void onNTCustomOptionsResponse(const CNotification*) override { note("onNTCustomOptionsResponse"); }
    void onPlayerLimitsResponse(const CNotification*) override { note("onPlayerLimitsResponse"); }
    void onResponse(const CNotification*) override { note("onResponse"); }
    // Recorded so that a test comparing the whole list also notices when a failed login comes here
    // instead of to onResponse.
    void onLoginFailed(const CNotification*) override { note("onLoginFailed"); }
};

// Common ground for the manager's tests: a home with a small bundle, and doubles for the requests
// and the windows. Each test makes its own manager as a local, so the manager is destroyed before
// the doubles it was given pointers to.
class AppManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerCatalogueIfNeeded();
        // The string bundle is shared by the whole process. Without this reset a language chosen
        // by an earlier test would decide the outcome of the next one.
        Poker::CLocalizedStringBundle::instance().setSuffix("");
        m_home.writeMinimalBundle();
    }
    void TearDown() override { Poker::CLocalizedStringBundle::instance().setSuffix(""); }

    // Starts a manager with the request double and no pause at the close.
    void start(CAppManager& manager)
    {
        // The folder and the doubles have to be in place before startApp, which already uses them:
        // the hand history settings, for one, reach the requests during the start.
        manager.setInstanceFolder(m_home.instances());
        manager.setModelRequests(&m_requests);
        manager.setWindows(&m_windows);
        manager.setClosePause(0);
        // A failed assertion leaves only this helper; the calling test goes on with a manager that
        // has not started.
        ASSERT_TRUE(manager.startApp(true, false));
    }

    CManagerHome m_home;
    CRecordingRequests m_requests;
    CFakeWindows m_windows;
};

// Builds a notification from numbers. A message type of -1 leaves the message out, and a request
// type of -1 leaves out the second message, which holds the request that a response answers. The
// object id is always 12, the number expected in "askPendingTournamentConfirmation:12". The
// catalogue must be registered first, because the messages are created by type.
std::unique_ptr<CNotification> makeNotification(int kind, int messageType = -1, int requestType = -1,
                                                const void* requester = nullptr)
{
    auto n = std::make_unique<CNotification>(kind);
    if (messageType >= 0)
        n->setMessage(CProtocol::instance().createMessage(nullptr, messageType));
    if (requestType >= 0)
        n->setSecondMessage(CProtocol::instance().createMessage(nullptr, requestType));
    n->setRequester(requester);
    n->setObjectId(12);
    return n;
}

} // namespace

// --- content installation ---

TEST_F(AppManagerTest, FirstStartCopiesTheBundleWithItsTimesAndRecordsTheRevision)
{
    // Differs from the 1600000000 of the minimal bundle's files, so a copy that took a fixed or
    // current time would be noticed.
    const QDateTime old = QDateTime::fromSecsSinceEpoch(1500000000);
    m_home.writeBundleFile("skins/client/base/description.xml", "<skin/>", old);
    CAppManager manager(nullptr);
    manager.installContent();
    const QString copied = m_home.content() + "skins/client/base/description.xml";
    EXPECT_EQ(readFile(copied), QByteArray("<skin/>"));
    // The copy must carry the time of its source, because later installs decide by comparing the
    // two. A copy stamped with the current time would hide a bundle file that is newer than the
    // installed one but older than the copying.
    EXPECT_EQ(modified(copied).toSecsSinceEpoch(), old.toSecsSinceEpoch());
    EXPECT_EQ(modified(m_home.content() + "Loader.ini").toSecsSinceEpoch(), 1600000000);
    // A settings object made without a path reads the native store, not "Client.ini".
    EXPECT_STREQ(CAppSettings().getString("LastRunningRevision").c_str(), "13a3eaf3");
}

TEST_F(AppManagerTest, SameRevisionCopiesOnlyNewerBundleFilesAndKeepsTheRest)
{
    CAppManager manager(nullptr);
    manager.installContent();
    // A file the loader updated later, a file older than the bundle's, a file of the content only.
    const QString loaderIni = m_home.content() + "Loader.ini";
    writeFile(loaderIni, "downloaded");
    // Later than the bundle's 1600000000, so this file is left alone.
    setModified(loaderIni, QDateTime::fromSecsSinceEpoch(1700000000));
    const QString strings = m_home.content() + "strings.txt";
    writeFile(strings, "stale");
    // Earlier than the bundle's 1600000000, so this file is replaced.
    setModified(strings, QDateTime::fromSecsSinceEpoch(1000000000));
    writeFile(m_home.content() + "extra.txt", "mine");
    manager.installContent();
    EXPECT_EQ(readFile(loaderIni), QByteArray("downloaded"));
    EXPECT_NE(readFile(strings), QByteArray("stale"));
    // The replaced file takes over the bundle's time, so the next install finds equal times and
    // has nothing newer to copy.
    EXPECT_EQ(modified(strings).toSecsSinceEpoch(), 1600000000);
    EXPECT_EQ(readFile(m_home.content() + "extra.txt"), QByteArray("mine"));
}

TEST_F(AppManagerTest, ANewRevisionClearsTheContentFolderAndInstallsAgain)
{
    CAppManager manager(nullptr);
    manager.installContent();
    writeFile(m_home.content() + "extra.txt", "mine");
    const QString loaderIni = m_home.content() + "Loader.ini";
    writeFile(loaderIni, "downloaded");
    // By its time alone this file would be kept, as in the test before. Only the clearing of the
    // folder brings the bundle's text back.
    setModified(loaderIni, QDateTime::fromSecsSinceEpoch(1700000000));
    // The recorded revision no longer matches the bundle's "13a3eaf3", which is what makes the
    // next install start over.
    CAppSettings().setString("LastRunningRevision", "0badc0de");
    manager.installContent();
    EXPECT_FALSE(QFileInfo::exists(m_home.content() + "extra.txt"));
    EXPECT_EQ(readFile(loaderIni), QByteArray("[Version]\nMajor=1\n"));
    EXPECT_STREQ(CAppSettings().getString("LastRunningRevision").c_str(), "13a3eaf3");
}

TEST_F(AppManagerTest, WithoutBundleContentNothingIsInstalledAndNothingFails)
{
    // Takes away the whole bundle, its revision included.
    QDir(m_home.bundle()).removeRecursively();
    CAppManager manager(nullptr);
    EXPECT_NO_THROW(manager.installContent());
    // The content folder is created even though there is nothing to put in it.
    EXPECT_TRUE(QFileInfo(m_home.content()).isDir());
    EXPECT_FALSE(QFileInfo::exists(m_home.content() + "Loader.ini"));
}

TEST_F(AppManagerTest, AFileThatCannotBeCopiedNamesBothPaths)
{
    CAppManager manager(nullptr);
    manager.installContent();
    // A folder where the bundle has a newer file: it can be neither removed nor written.
    const QString blocked = m_home.content() + "strings.txt";
    QFile::remove(blocked);
    // The inner folder keeps the outer one from being empty, so removing it as an empty directory
    // fails as well.
    QDir().mkpath(blocked + "/inside");
    // Has to come after the inner folder is made, since creating an entry renews the outer
    // folder's time. With a current time the path would look newer than the bundle's file, and no
    // copy would be tried.
    setModified(blocked, QDateTime::fromSecsSinceEpoch(1000000000));
    try
    {
        manager.installContent();
        FAIL() << "no error";
    }
    catch (const lum::base::EOSError& e)
    {
        // The message carries both full paths, with a line break between them.
        const std::string expected = "Cannot copy " + m_home.bundle().toStdString() + "strings.txt to\n" +
                                     m_home.content().toStdString() + "strings.txt";
        EXPECT_EQ(std::string(e.message().c_str()), expected);
    }
}

TEST_F(AppManagerTest, WithoutLoaderIniTheStartStopsWithTheVersionError)
{
    // Removed from the bundle before the first install, so the content folder never receives it
    // either.
    QFile::remove(m_home.bundle() + "Loader.ini");
    CAppManager manager(nullptr);
    manager.setInstanceFolder(m_home.instances());
    manager.setModelRequests(&m_requests);
    try
    {
        // The helper start() is not used because it expects success. The error comes from the
        // version check, which runs after the content is installed.
        manager.startApp(true, false);
        FAIL() << "no error";
    }
    catch (const lum::base::EIncorrectVersionError& e)
    {
        EXPECT_STREQ(e.message().c_str(), "A new version of Kav Poker is needed.");
    }
    // Stopping has to work after a start that broke off halfway, when the later steps never ran.
    manager.stopApp();
}

// --- language ---

struct LocaleCase
{
    const char* name;
    // The "locale" value of "Client.ini". When it is empty the system's languages are asked
    // instead.
    const char* setting;
    QStringList system;
    // The suffix in force before the call. It tells "set to empty" apart from "left as it was".
    const char* suffixBefore;
    const char* expected;
};

// Builds on the common fixture, so each case gets its own home and a cleared suffix.
class LocaleTest : public AppManagerTest, public ::testing::WithParamInterface<LocaleCase>
{
};

TEST_P(LocaleTest, TheSettingOrTheSystemChoosesAListedLanguage)
{
    const LocaleCase& c = GetParam();
    writeFile(m_home.content() + "Client.ini", QByteArray("[Settings]\nlocale=") + c.setting + "\n");
    Poker::CLocalizedStringBundle::instance().setSuffix(c.suffixBefore);
    CAppManager manager(nullptr);
    manager.setSystemLanguages([&c] { return c.system; });
    // Called on its own, without a start: it needs only the file and the list of system languages.
    manager.initLocale();
    EXPECT_STREQ(Poker::CLocalizedStringBundle::instance().suffix().c_str(), c.expected);
}

// A code need not equal its suffix: "ka" gives "ge", and every form of English gives the empty
// one, whatever was set before. An unlisted "fr" changes nothing, so "de" stays "de". From the
// system "de-DE" is cut down to "de", and a name of 70 letters is passed over. The last argument
// names each case, and those names must be unique and free of punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocaleTest,
    ::testing::Values(LocaleCase{"Georgian", "ka", {"fr-FR"}, "", "ge"},
                      LocaleCase{"UpperEnglish", "EN", {}, "de", ""},
                      LocaleCase{"EnglishUs", "en_US", {}, "ru", ""},
                      LocaleCase{"Unlisted", "fr", {}, "", ""},
                      LocaleCase{"UnlistedKeepsSuffix", "fr", {}, "de", "de"},
                      LocaleCase{"SystemGerman", "", {"de-DE", "en-US"}, "", "de"},
                      LocaleCase{"SystemTooLong", "", {QString(70, QLatin1Char('d'))}, "", ""}),
    [](const ::testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });

TEST_F(AppManagerTest, SetLanguageStoresItAnnouncesItAndResendsTheClientVersion)
{
    CAppManager manager(nullptr);
    start(manager);
    manager.setLanguage("ru");
    EXPECT_STREQ(CAppSettings((m_home.content() + "Client.ini").toUtf8().constData())
                     .getString("Settings/locale")
                     .c_str(),
                 "ru");
    // One change posts exactly one notification, which carries the new language as its text.
    ASSERT_EQ(m_requests.posted.size(), 1u);
    EXPECT_EQ(m_requests.posted[0], (std::pair<int, std::string>(CNotification::ntLocaleChanged, "ru")));
    // The client version is announced again, once for the one change made so far.
    EXPECT_EQ(m_requests.versionAnnouncements, 1);
    manager.setLanguage("");
    // The default "unset" would come back if the key were missing, so the empty result proves that
    // the key was written with an empty value.
    EXPECT_STREQ(CAppSettings((m_home.content() + "Client.ini").toUtf8().constData())
                     .getString("Settings/locale", "unset")
                     .c_str(),
                 "");
    manager.stopApp();
}

// An install or the room's own settings replace "Client.ini" whole: the choice, kept in the
// native store as well, still holds at the next start; a key in the file still wins.
TEST_F(AppManagerTest, TheChosenLanguageOutlivesAReplacedClientIni)
{
    {
        // The inner block ends the first manager before the second is made, as between two runs of
        // the program.
        CAppManager manager(nullptr);
        start(manager);
        manager.setLanguage("de");
        manager.stopApp();
    }
    EXPECT_STREQ(CAppSettings().getString("Settings/locale").c_str(), "de");
    // Takes the place of the whole file and has no "locale" key, so nothing in it can give the
    // language.
    writeFile(m_home.content() + "Client.ini", QByteArray("[Connection]\nLobbyClientPort=20001\n"));
    // Clears what the first manager left in the shared string bundle, so that "de" has to be read
    // from the store.
    Poker::CLocalizedStringBundle::instance().setSuffix("");
    CAppManager manager(nullptr);
    // An English system, so "de" cannot come from there either.
    manager.setSystemLanguages([] { return QStringList{"en-US"}; });
    manager.initLocale();
    EXPECT_STREQ(Poker::CLocalizedStringBundle::instance().suffix().c_str(), "de");
    // Now the file and the native store disagree, "ru" against "de", and the file is followed.
    writeFile(m_home.content() + "Client.ini", QByteArray("[Settings]\nlocale=ru\n"));
    manager.initLocale();
    EXPECT_STREQ(Poker::CLocalizedStringBundle::instance().suffix().c_str(), "ru");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
}

// English chosen on a German system stays English at the next start, though "Client.ini" keeps
// it as the empty value that also means "no choice".
TEST_F(AppManagerTest, EnglishChosenOnAGermanSystemStaysEnglish)
{
    CAppManager manager(nullptr);
    manager.setSystemLanguages([] { return QStringList{"de-DE"}; });
    start(manager);
    // Nothing has been chosen yet, so the start takes the system's language.
    EXPECT_STREQ(Poker::CLocalizedStringBundle::instance().suffix().c_str(), "de");
    manager.setLanguage("");
    manager.stopApp();
    // A second manager on the same home stands for the next run of the program.
    CAppManager next(nullptr);
    next.setSystemLanguages([] { return QStringList{"de-DE"}; });
    next.initLocale();
    // If the empty value were read as "no choice", the system's "de-DE" would bring the suffix
    // back to "de", just as at the first start.
    EXPECT_STREQ(Poker::CLocalizedStringBundle::instance().suffix().c_str(), "");
}

// --- logging and lobby address ---

TEST(AppManagerLogging, TheConfigurationTextIsExactAndEscapesThePath)
{
    EXPECT_STREQ(CAppManager::loggingConfiguration("/home/p/logs/log.txt").c_str(),
                 "<config><logging level=\"info\" appenders=\"main\"><appender name=\"main\" type=\"file\" "
                 "file-name=\"/home/p/logs/log.txt\" truncate=\"true\"/></logging></config>");
    // The path becomes an XML attribute, so the ampersand, the angle brackets and the quotes must
    // turn into entities. Left as they are, they would end the attribute early or make the text
    // unreadable for the parser.
    EXPECT_STREQ(
        CAppManager::loggingConfiguration("/a&b/<c>/\"d\"/log.txt").c_str(),
        "<config><logging level=\"info\" appenders=\"main\"><appender name=\"main\" type=\"file\" "
        "file-name=\"/a&amp;b/&lt;c&gt;/&quot;d&quot;/log.txt\" truncate=\"true\"/></logging></config>");
}

TEST_F(AppManagerTest, LoggingWritesIntoAFolderWithMarkupCharacters)
{
    CManagerHome odd;
    // Must be set before the manager works out its log folder. The path holds an ampersand, an
    // angle bracket and a quote, so this runs the escaping through the real parser and down to a
    // file on disk.
    qputenv("XDG_DATA_HOME", (odd.path() + "/a&b<c\"d").toUtf8());
    CAppManager manager(nullptr);
    manager.initLogging();
    static lum::base::logging::CLogger logger("Test.AppManager");
    LUM_LOG_INFO(logger, "marker line");
    // The lookup goes by the name "main" that the configuration text gives. The cast is needed to
    // reach the file appender's flush, and it yields null if the appender is of another kind.
    auto* appender = dynamic_cast<lum::base::logging::CFileAppender*>(
        lum::base::logging::CLoggingManager::instance().findAppender("main"));
    ASSERT_NE(appender, nullptr);
    // The file is read back while the appender still has it open, so buffered lines must be
    // written out first.
    appender->flush();
    const QString file = odd.logs() + "log.txt";
    EXPECT_TRUE(readFile(file).contains("marker line"))
        << file.toStdString() << ": " << readFile(file).constData();
}

// Every hand's and every list refresh's notifications stay out of the log at its default level; the
// others are logged as they come.
TEST_F(AppManagerTest, HandAndListRefreshNotificationsAreNotLogged)
{
    // A home of its own, so the log that is read below holds nothing from the fixture's home.
    CManagerHome home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    CAppManager manager(nullptr);
    manager.initLogging();
    // Four kinds that must stay silent and one, ntConnecting, that must be logged. Without the
    // last, a log that is empty because logging failed would pass as well.
    for (int kind :
         {CNotification::ntGameUpdated, CNotification::ntGameNewRound, CNotification::ntTableUpdated,
          CNotification::ntTablesListUpdated, CNotification::ntConnecting})
    {
        CNotification n(kind);
        n.setTag("lobby");
        manager.queueNotification(&n);
    }
    auto* appender = dynamic_cast<lum::base::logging::CFileAppender*>(
        lum::base::logging::CLoggingManager::instance().findAppender("main"));
    ASSERT_NE(appender, nullptr);
    appender->flush();
    const QByteArray log = readFile(home.logs() + "log.txt");
    EXPECT_TRUE(log.contains("Notification ntConnecting")) << log.constData();
    for (const char* quiet : {"ntGameUpdated", "ntGameNewRound", "ntTableUpdated", "ntTablesListUpdated"})
        EXPECT_FALSE(log.contains(quiet)) << quiet;
}

struct LobbyCase
{
    const char* name;
    // Null means that no file is written at all.
    const char* ini;
    const char* expected;
};

class LobbyAddressTest : public AppManagerTest, public ::testing::WithParamInterface<LobbyCase>
{
};

TEST_P(LobbyAddressTest, ClientIniGivesTheLobby)
{
    if (GetParam().ini != nullptr)
        writeFile(m_home.content() + "Client.ini", GetParam().ini);
    CAppManager manager(nullptr);
    // The address is read without a start, straight from the content folder's file.
    EXPECT_STREQ(manager.getLobbyAddress().toString().c_str(), GetParam().expected);
}

// A missing key and a bad value are treated differently. Without a file the port is the default
// 20001, but "abc" is read as 0 and does not fall back. The address keeps its default in both
// cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, LobbyAddressTest,
    ::testing::Values(LobbyCase{"NoFile", nullptr, "127.0.0.1:20001"},
                      LobbyCase{"Given", "[Connection]\nLobbyAddress=10.1.2.3\nLobbyClientPort=4000\n",
                                "10.1.2.3:4000"},
                      LobbyCase{"PortNotANumber", "[Connection]\nLobbyClientPort=abc\n", "127.0.0.1:0"}),
    [](const ::testing::TestParamInfo<LobbyCase>& info) { return std::string(info.param.name); });

// --- start and stop ---

TEST_F(AppManagerTest, StopRunsTheStartStepsBackwards)
{
    std::vector<std::string> steps;
    CAppManager manager(nullptr);
    // Set before the start, so that even the first step is noted.
    manager.setStepLog([&steps](const char* s) { steps.emplace_back(s); });
    start(manager);
    // The order matters as much as the names: the content is installed before strings, fonts and
    // skins are loaded, and the data model exists before the pump and its sink.
    const std::vector<std::string> started = {
        "libraryInit",     "instanceCheck",    "folders",          "loadSoundSettings",
        "installContent",  "initLogging",      "loadStrings",      "checkForNewVersion",
        "loadFonts",       "loadSkins",        "platformHelper",   "dataModel",
        "clientPings",     "notificationPump", "notificationSink", "lastSessionAuth",
        "loadGameOptions", "avatars",          "handHistory",      "services"};
    EXPECT_EQ(steps, started);
    EXPECT_NE(manager.dataModel(), nullptr);
    // After a start the pump holds notifications back until someone resumes it. A test that waits
    // for queued ones has to call resume() itself.
    EXPECT_TRUE(manager.notificationPump()->isSuspended());
    steps.clear();
    manager.stopApp();
    // Shorter than the start list, because only some steps leave a mark here. Those that do come
    // in reverse: services, avatars, sink, pump, data model, library. The requests are told of the
    // close, and "simpleStop" runs, while the pump and the data model still exist.
    const std::vector<std::string> stopped = {"services",        "avatars",        "notificationSink",
                                              "appWillBeClosed", "simpleStop",     "notificationPump",
                                              "dataModel",       "libraryShutdown"};
    EXPECT_EQ(steps, stopped);
    EXPECT_EQ(m_requests.appWillBeClosed, 1);
    // Both accessors give null after the stop, so a pointer fetched earlier must not be kept
    // beyond it.
    EXPECT_EQ(manager.dataModel(), nullptr);
    EXPECT_EQ(manager.notificationPump(), nullptr);
}

struct HandHistoryCase
{
    const char* name;
    const char* folder; // null: not stored
    // The stored text rather than a bool, since the store is filled with strings; null leaves the
    // key out, as for the other two.
    const char* save;
    const char* days;
    bool expectedSave;
    int expectedDays;
};

class HandHistoryTest : public AppManagerTest, public ::testing::WithParamInterface<HandHistoryCase>
{
};

TEST_P(HandHistoryTest, SavingNeedsAFolder)
{
    const HandHistoryCase& c = GetParam();
    // The manager names the native settings store.
    CAppManager manager(nullptr);
    {
        // The block ends this settings object before the manager reads the same store.
        CAppSettings settings;
        if (c.folder != nullptr)
            settings.setString("HandsHistoryDir", c.folder);
        if (c.save != nullptr)
            settings.setString("SaveHandsHistory", c.save);
        if (c.days != nullptr)
            settings.setString("HandsHistoryDays", c.days);
    }
    start(manager);
    // The start itself hands over the settings, and does so once.
    ASSERT_EQ(m_requests.handHistory.size(), 1u);
    EXPECT_EQ(m_requests.handHistory[0].save, c.expectedSave);
    // A folder that was never stored arrives as an empty text.
    EXPECT_EQ(m_requests.handHistory[0].folder, c.folder == nullptr ? "" : c.folder);
    EXPECT_EQ(m_requests.handHistory[0].days, c.expectedDays);
    manager.stopApp();
}

// A stored "true" counts only together with a folder: without "/hh" saving stays off, though the 5
// days are still passed on. Missing days and "-5" both give 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandHistoryTest,
    ::testing::Values(HandHistoryCase{"NothingStored", nullptr, nullptr, nullptr, false, 30},
                      HandHistoryCase{"SaveWithoutFolder", nullptr, "true", "5", false, 5},
                      HandHistoryCase{"SaveWithFolder", "/hh", "true", nullptr, true, 30},
                      HandHistoryCase{"DaysBelowOne", "/hh", "true", "-5", true, 30}),
    [](const ::testing::TestParamInfo<HandHistoryCase>& info) { return std::string(info.param.name); });

TEST_F(AppManagerTest, RequestorsExistOnlyWhileStartedAndAreMadeOnce)
{
    struct CService : Poker::cc::IAppWebService
    {
    };
    // Collects the endpoint name of each call to the factory, which shows both how often and for
    // what it was used.
    std::vector<std::string> made;
    CAppManager manager(nullptr);
    manager.setWebServiceFactory(
        [&made](CAppManager&, const char* endpoint)
        {
            made.emplace_back(endpoint);
            return std::make_unique<CService>();
        });
    // Before the start the getters give null and do not call the factory.
    EXPECT_EQ(manager.getWebServicesRequestor(), nullptr);
    EXPECT_EQ(manager.getWebApiRequestor(), nullptr);
    EXPECT_TRUE(made.empty());
    start(manager);
    Poker::cc::IAppWebService* services = manager.getWebServicesRequestor();
    ASSERT_NE(services, nullptr);
    // The second call returns the object made for the first.
    EXPECT_EQ(manager.getWebServicesRequestor(), services);
    EXPECT_NE(manager.getWebApiRequestor(), services);
    // Three getter calls since the start have led to two factory calls, one for each endpoint.
    EXPECT_EQ(made, (std::vector<std::string>{"ServicesURL", "webApiUrl"}));
    manager.stopApp();
    EXPECT_EQ(manager.getWebServicesRequestor(), nullptr);
}

// --- dispatch ---

struct DispatchCase
{
    const char* name;
    // Written as plain numbers in the table below, so a changed value of a kind shows up here as a
    // failure.
    int kind;
    int messageType;
    // The type of the request that a response answers; it is used only with kind 10.
    int requestType;
    // Whether the notification names the manager as its requester or some other object.
    bool fromManager;
    const char* expected; // empty: nothing
};

class DispatchTest : public AppManagerTest, public ::testing::WithParamInterface<DispatchCase>
{
};

TEST_P(DispatchTest, EachKindReachesItsHandler)
{
    const DispatchCase& c = GetParam();
    CRecordingManager manager;
    // The address of the case merely serves as a pointer that differs from the manager's own
    // requester.
    const void* other = &c;
    auto n =
        makeNotification(c.kind, c.messageType, c.requestType, c.fromManager ? manager.requester() : other);
    // Handed over directly, so the handler has run when the call returns, and neither a start nor
    // the pump is needed.
    manager.queueNotification(n.get());
    // An empty name must become an empty list; a list with one empty name would mean that
    // something had been called.
    const std::vector<std::string> expected =
        std::string(c.expected).empty() ? std::vector<std::string>() : std::vector<std::string>{c.expected};
    EXPECT_EQ(manager.calls, expected);
}

// Most kinds lead straight to one handler. Kind 9 is sorted by the type of its message, kind 10 by
// the type of the request it answers. Requests 267, 385, 387 and 413 count only when they are the
// manager's own, so 267 from another requester reaches nothing. Request 6 goes to onResponse
// whoever asked, and a response without its request is dropped.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DispatchTest,
    ::testing::Values(
        DispatchCase{"Disconnected", 3, -1, -1, false, "onNTDisconnected"},
        DispatchCase{"Ready", 6, -1, -1, false, "onNTReady"},
        DispatchCase{"AuthorizationState", 15, -1, -1, false, "onNTAuthorizationStateUpdated"},
        DispatchCase{"Account", 16, -1, -1, false, "onAccountUpdated"},
        DispatchCase{"TableGoto", 19, -1, -1, false, "onNTGoToTable"},
        DispatchCase{"TablesList", 20, -1, -1, false, "onNTTablesListUpdated"},
        DispatchCase{"SeatReserved", 21, -1, -1, false, "onNTTableSeatReserved"},
        DispatchCase{"Tournament", 32, -1, -1, false, "onNTTournamentUpdated"},
        DispatchCase{"Invite", 35, -1, -1, false, "onNTTournamentInvite"},
        DispatchCase{"SitDown", 38, -1, -1, false, "onNTTournamentSitDown"},
        DispatchCase{"Protocol", 48, -1, -1, false, "onNTServerProtocolInconsistence"},
        DispatchCase{"BadCertificate", 49, -1, -1, false, "onNTBadCertificate"},
        DispatchCase{"FoundTables", 50, -1, -1, false, "onNTPlayerFoundTablesUpdated"},
        DispatchCase{"Seated", 51, -1, -1, false, "onNTResendTablePreferences"},
        DispatchCase{"TournamentPlayers", 54, -1, -1, false, "askPendingTournamentConfirmation:12"},
        DispatchCase{"AvatarFailed", 59, -1, -1, false, "onNTAvatarFailed"},
        DispatchCase{"WaitList", 62, -1, -1, false, "onNTWaitListAnswer"},
        DispatchCase{"Sounds", 76, -1, -1, false, "reloadCustomSounds"},
        DispatchCase{"AddressResolve", 77, -1, -1, false, "onNTAddressResolve"},
        DispatchCase{"Currencies", 78, -1, -1, false, "onNTCurrenciesUpdate"},
        DispatchCase{"Replay", 80, -1, -1, false, "onNTGameReplay"},
        DispatchCase{"LocaleChangedIgnored", 4, -1, -1, false, ""},
        DispatchCase{"FilterChangedIgnored", 63, -1, -1, false, ""},
        DispatchCase{"OptionsUpdatedIgnored", 75, -1, -1, false, ""},
        DispatchCase{"MessageWithoutMessage", 9, -1, -1, false, ""},
        DispatchCase{"ConfigureClient", 9, 7, -1, false, "onConfigureClient"},
        DispatchCase{"NotifyFromServer", 9, 32, -1, false, "onNotifyFromServer"},
        DispatchCase{"GameReport", 9, 53, -1, false, "showGameReport"},
        DispatchCase{"ServerDown", 9, 89, -1, false, "onServerDown"},
        DispatchCase{"LateRegistration", 9, 273, -1, false, "onTournamentResultAfterLateRegistration"},
        DispatchCase{"Spin", 9, 384, -1, false, "onSpinTournamentExtendedInfo"},
        DispatchCase{"Countries", 9, 475, -1, false, "updateCountries"},
        DispatchCase{"TfaDetails", 9, 484, -1, false, "onTfaLoginDetails"},
        DispatchCase{"OtherMessage", 9, 1, -1, false, ""},
        DispatchCase{"ResponseWithoutRequest", 10, 1, -1, true, ""},
        DispatchCase{"PlayNowMine", 10, 1, 267, true, "onPlayNowResponse"},
        DispatchCase{"PlayNowOthers", 10, 1, 267, false, ""},
        DispatchCase{"OptionsMine", 10, 1, 385, true, "onNTCustomOptionsResponse"},
        DispatchCase{"FullOptionsMine", 10, 1, 387, true, "onNTCustomOptionsResponse"},
        DispatchCase{"FullOptionsOthers", 10, 1, 387, false, ""},
        DispatchCase{"LimitsMine", 10, 1, 413, true, "onPlayerLimitsResponse"},
        DispatchCase{"LimitsOthers", 10, 1, 413, false, ""},
        DispatchCase{"OtherResponseMine", 10, 1, 6, true, "onResponse"},
        DispatchCase{"OtherResponseOthers", 10, 1, 6, false, "onResponse"}),
    [](const ::testing::TestParamInfo<DispatchCase>& info) { return std::string(info.param.name); });

TEST_F(AppManagerTest, NotificationsQueuedBeforeResumeArriveAfterItInOrder)
{
    CRecordingManager manager;
    start(manager);
    for (int i = 1; i <= 3; ++i)
    {
        auto n = std::make_unique<CNotification>(CNotification::ntLobbyStateUpdated);
        n->setIntParam(i);
        // Ownership moves to the queue of the data model, which exists only between start and
        // stop.
        manager.dataModel()->notificationQueue().push(std::move(n));
    }
    // Held: the data model runs its cycles, nothing reaches the manager.
    processUntil([] { return false; }, 300);
    EXPECT_TRUE(manager.delivered.empty());
    manager.notificationPump()->resume();
    // Waits for at least three; the comparison below then shows that there are no more than three
    // and that their order was kept.
    ASSERT_TRUE(processUntil([&manager] { return manager.delivered.size() >= 3; }));
    // 14 is the kind ntLobbyStateUpdated, and the second number is the loop's counter.
    const std::vector<std::pair<int, int>> expected = {{14, 1}, {14, 2}, {14, 3}};
    EXPECT_EQ(manager.delivered, expected);
    manager.stopApp();
}

// The start-up status follows the lobby's connection only: a game server that connects or
// drops after "Ready", or the app server configuring the client after the login, leaves it;
// the lobby's loss shows.
TEST_F(AppManagerTest, OnlyTheLobbyConnectionMovesTheStartUpStatus)
{
    CAppManager manager(nullptr);
    start(manager);
    CFakeMainWindow window;
    manager.setMainDialog(&window);
    // Delivers at once, past the queue and the pump, so the suspended pump does not matter here.
    const auto show = [&manager](int kind, const char* tag)
    {
        CNotification n(kind);
        n.setTag(tag);
        manager.queueNotification(&n);
    };
    show(CNotification::ntConnecting, "lobby");
    show(CNotification::ntConnected, "lobby");
    show(CNotification::ntReady, "lobby");
    // Stands in for the text shown after a login. The window notes it like any other status, so it
    // appears in the list below.
    window.setStatusText("Logged in as someone");
    show(CNotification::ntReady, "app");
    show(CNotification::ntConnecting, "game");
    show(CNotification::ntConnected, "game");
    show(CNotification::ntDisconnected, "game");
    // Eight calls have been made, but only the three with the "lobby" tag and the text set by hand
    // are in the list.
    EXPECT_EQ(window.statuses,
              (std::vector<std::string>{"Connecting", "Connected", "Ready", "Logged in as someone"}));
    show(CNotification::ntDisconnected, "lobby");
    EXPECT_EQ(window.statusText(), lum::base::CStringUtf8("Disconnected"));
    // The window was declared after the manager and is destroyed before it, so the manager must
    // let go of the pointer first.
    manager.setMainDialog(nullptr);
    manager.stopApp();
}

TEST_F(AppManagerTest, LoginFailureCodesReachOnResponseEvenForTheManagersOwnRequest)
{
    for (int code : {3, 11})
    {
        CRecordingManager manager;
        start(manager);
        // A started manager still has its pump suspended, and without this the wait below would
        // run out.
        manager.notificationPump()->resume();
        // Request type 6 with the manager's own requester, the combination for which a handler of
        // its own might be expected.
        auto n = makeNotification(CNotification::ntResponse, 1, 6, manager.requester());
        n->setTag("lobby");
        // The notification gives out its message as const. Changing it is fine while the test
        // still owns it, and it has to happen before the push below gives it away.
        const_cast<Poker::CMessage*>(n->message())->set<int>("resultCode", code);
        manager.dataModel()->notificationQueue().push(std::move(n));
        ASSERT_TRUE(processUntil([&manager] { return !manager.calls.empty(); })) << code;
        // Comparing the whole list also rules out a call to onLoginFailed.
        EXPECT_EQ(manager.calls, std::vector<std::string>{"onResponse"}) << code;
        manager.stopApp();
    }
}

TEST_F(AppManagerTest, AVersionErrorInAHandlerIsKeptForTheEntry)
{
    // Throws from a handler that the dispatch calls for ntReady.
    class CRejecting : public CAppManager
    {
    public:
        CRejecting() : CAppManager(nullptr) {}

    protected:
        void onNTReady(const CNotification*) override { throw lum::base::EIncorrectVersionError("rejected"); }
    };
    CRejecting manager;
    auto ready = std::make_unique<CNotification>(CNotification::ntReady);
    // The error must not leave queueNotification, which in a running program is reached from the
    // event loop, where no caller is waiting for it.
    EXPECT_NO_THROW(manager.queueNotification(ready.get()));
    EXPECT_TRUE(manager.hasVersionError());
    // The text is kept along with the flag, so it can still be shown after the dispatch has
    // returned.
    EXPECT_STREQ(manager.versionError().c_str(), "rejected");
}

// --- logout ---

namespace
{

class CFakeTable : public Poker::cc::IAppTableWindow
{
public:
    explicit CFakeTable(bool seated) : m_seated(seated) {}
    bool isPlayerSeated() const override { return m_seated; }
    // Only notes the result; the object lives on, so the test can look at it afterwards.
    void closeDialog(int result) override { closedWith = result; }
    // Zero means that the table was never asked to close.
    int closedWith = 0;

private:
    bool m_seated;
};

} // namespace

struct LogoutCase
{
    const char* name;
    bool authorized;
    bool confirm;
    // What the window double answers to the question; as the case names show, 5 is yes and 6 is
    // no.
    int answer;
    bool expectedResult;
    // How many questions are put in all, not how many for each table.
    size_t expectedQuestions;
};

class LogoutTest : public AppManagerTest, public ::testing::WithParamInterface<LogoutCase>
{
};

TEST_P(LogoutTest, AsksOnceOverSeatedTablesThenClosesThem)
{
    const LogoutCase& c = GetParam();
    CAppManager manager(nullptr);
    start(manager);
    m_requests.authorized = c.authorized;
    m_windows.answer = c.answer;
    // Two seated tables must still lead to a single question, and the one that is only watched is
    // closed with the others.
    CFakeTable seated1(true), watching(false), seated2(true);
    for (CFakeTable* table : {&seated1, &watching, &seated2})
        manager.registerTableWindow(table);
    EXPECT_EQ(manager.logout(nullptr, c.confirm), c.expectedResult);
    EXPECT_EQ(m_windows.questions.size(), c.expectedQuestions);
    // 7 is the result the tables are closed with. A refused logout leaves each of them at 0.
    const int closed = c.expectedResult ? 7 : 0;
    for (CFakeTable* table : {&seated1, &watching, &seated2})
        EXPECT_EQ(table->closedWith, closed);
    EXPECT_EQ(m_requests.logouts, c.expectedResult ? 1 : 0);
    if (c.expectedResult)
    {
        // Only a logout that goes through stores the table layout, under the options of the player
        // with id 77.
        EXPECT_TRUE(CAppSettings().contains("PlayerSpecificOptions/77/TablesLayouts/CurrentLayout"));
    }
    manager.stopApp();
}

// "WithoutConfirm" has the answer no and still succeeds, which shows that the answer was never
// asked for. "LoggedOut" is refused without a question, because there is nobody to log out.
INSTANTIATE_TEST_SUITE_P(Cases, LogoutTest,
                         ::testing::Values(LogoutCase{"ConfirmedYes", true, true, 5, true, 1},
                                           LogoutCase{"ConfirmedNo", true, true, 6, false, 1},
                                           LogoutCase{"WithoutConfirm", true, false, 6, true, 0},
                                           LogoutCase{"LoggedOut", false, true, 5, false, 0}),
                         [](const ::testing::TestParamInfo<LogoutCase>& info)
                         { return std::string(info.param.name); });

TEST_F(AppManagerTest, LogoutIsRefusedWhileOneIsPending)
{
    CAppManager manager(nullptr);
    start(manager);
    m_requests.authorized = true;
    m_requests.logoutPending = true;
    // Called without confirmation, so the refusal can come only from the logout that is already
    // pending.
    EXPECT_FALSE(manager.logout(nullptr, false));
    EXPECT_EQ(m_requests.logouts, 0);
    manager.stopApp();
}

// --- the table in play and the table windows' turn times ---

TEST(AppManagerTablesInPlayTest, TheTableInPlayAndTurnTimesBelowOneRemove)
{
    CAppManager manager(nullptr);
    manager.setActiveGameTable(31, true);
    // Table 31 is in play, so clearing 32 has no effect.
    manager.setActiveGameTable(32, false);
    EXPECT_EQ(manager.activeGameTable(), 31u) << "another table's clear leaves it";
    manager.setActiveGameTable(31, false);
    // Zero stands for no table in play.
    EXPECT_EQ(manager.activeGameTable(), 0u);

    manager.setTableTurnTime({{31, 900}, {32, 400}});
    // The new times are merged into the old ones. The 0 removes table 31, the -5 keeps 33 from
    // being added, and table 32, which is not mentioned, keeps its 400.
    manager.setTableTurnTime({{31, 0}, {33, -5}});
    EXPECT_EQ(manager.tableTurnTimes(), (std::map<uint32_t, int>{{32, 400}}));
}

} // namespace appmanagertest
