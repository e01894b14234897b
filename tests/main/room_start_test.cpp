// Starts against the local room on loopback: the program's road with fake windows reaches
// "Ready", and the kavpoker program connects, logs its start and ends with 0 on SIGTERM.

#include "../room/roomtestsupport.h"
#include "programtestsupport.h"

#include "../support/childexit.h"

#include "main/cprogram.h"

#include "clientcore/appmanager/cappaccountstate.h"
#include "clientcore/appmanager/cappaccountstatemodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/cappservices.h"
#include "clientcore/appmanager/iappmanagerhelper.h"
#include "clientcore/notify/cnotificationpump.h"
#include "clientcore/platform/platformhelpers.h"
#include "clientcore/settings/cappsettings.h"
#include "clientcore/settings/csavedcredentials.h"
#include "clientcore/web/canalyticsclient.h"
#include "clientcore/web/cwebservicesrequestor.h"
#include "utils/loginlaunch.h"
#include "utils/ttfilter.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/cnotification.h"
#include "cdm/stores/ctablesstore.h"
#include "gamestate/cclientgamestate.h"
#include "scl/ui/iform.h"

#include "lum/logging/cfileappender.h"
#include "lum/logging/cloggingmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>

namespace roomstarttest
{

using appmanagertest::CFakeWindows;
using appmanagertest::CManagerHome;
using appmanagertest::readFile;
using appmanagertest::writeFile;

namespace
{

// The room's lobby and authority in the program's content.
void writeRoomContent(const QString& folder, const roomtest::Room& room)
{
    programtest::writeRoomContent(folder, room.lobbyPort(), room.caPem());
}

// Plays (checks and calls) at the table as the account until a hand dealt to it is over, then
// leaves the table; the game id of that hand, 0 when the room did not deal one.
uint32_t playOneHand(roomtest::Room& room, const roomtest::AccountSpec& account, uint32_t tableId)
{
    auto game = roomtest::loggedInClient(room, room.gamePort(), false, account);
    auto select = game->make("SelectTable");
    select->set<unsigned int>("tableId", tableId);
    if (!game->waitForReply(game->send(select)))
        return 0;
    auto sit = game->make("SitDown");
    sit->set<unsigned int>("tableId", tableId);
    sit->set<int>("seatIdx", -1);
    sit->set<long long>("cash", 200);
    const roomtest::Message sat = game->waitForReply(game->send(sit));
    if (!sat || sat->get<int>("resultCode") != 0)
        return 0;
    uint32_t played = 0;
    while (played == 0)
    {
        const roomtest::Message m =
            game->waitFor([](const Poker::CMessage& x) { return x.type().name() == "GameState"; });
        if (!m)
            return 0;
        const auto& state = m->get<Poker::CClientGameState>("gameState");
        const size_t me = state.m_clientIdx;
        const bool dealt = me < state.m_seats.size() && state.m_seats[me].isDealt();
        if (state.m_tableState == 3 && dealt)
            played = state.m_gameId;
        else if (dealt && state.m_activeIdx == me && !state.m_availableActions.empty())
        {
            const auto& can = state.m_availableActions;
            auto play = game->make("PlayEx");
            play->set<unsigned int>("tableId", tableId);
            play->set<int>("action", can.count(6)   ? 6
                                     : can.count(7) ? 7
                                     : can.count(2) ? 2
                                     : can.count(3) ? 3
                                                    : 1);
            play->set<long long>("funds", 0);
            game->send(play);
        }
    }
    auto leave = game->make("LeaveTable");
    leave->set<unsigned int>("tableId", tableId);
    game->waitForReply(game->send(leave));
    return played;
}

// The program's log as written so far.
QByteArray flushedLog()
{
    if (auto* log = dynamic_cast<lum::base::logging::CFileAppender*>(
            lum::base::logging::CLoggingManager::instance().findAppender("main")))
        log->flush();
    return readFile(QString::fromUtf8(Poker::cc::getAppSupportDir().c_str()) + "logs/log.txt");
}

// The manager's line for a notification of the kind.
QByteArray notificationLine(int kind)
{
    return QByteArray("Notification ") + Poker::cc::CNotificationPump::kindName(kind).c_str();
}

// How many lines from the offset end with the text (blanks aside).
int countLines(const QByteArray& log, int from, const QByteArray& text)
{
    int count = 0;
    for (const QByteArray& line : log.mid(from).split('\n'))
        count += line.trimmed().endsWith(text) ? 1 : 0;
    return count;
}

// The room's helpers register the message catalogue once; the program then finds it there.
class CCatalogueEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { roomtest::registerCatalogueOnce(); }
};
::testing::Environment* const s_catalogue = ::testing::AddGlobalTestEnvironment(new CCatalogueEnvironment);

} // namespace

TEST(RoomStart, TheProgramReachesReadyAgainstTheLocalRoom)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    roomtest::Room room;
    CManagerHome home;
    home.writeMinimalBundle();
    writeRoomContent(home.bundle(), room);
    CFakeWindows windows;
    std::vector<std::string> statuses;
    Poker::main::CProgramSeams seams = programtest::fakeSeams(windows, home);
    seams.exec = [&windows, &statuses]
    {
        QElapsedTimer timer;
        timer.start();
        while (windows.mainWindow->statusText() != "Ready" && timer.elapsed() < roomtest::kLimit.count())
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(2);
        }
        statuses = windows.mainWindow->statuses;
        return 0;
    };
    programtest::checkWindowsLeft(seams);
    char name[] = "kavpoker";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(Poker::main::run(1, argv, seams), 0);
    EXPECT_EQ(statuses, (std::vector<std::string>{"Connecting", "Connected", "Ready"}));
    EXPECT_TRUE(windows.errors.empty());
}

// The running program against the room: the manager's services and every hook the program
// connects are there, the countries reply fills the manager's list, a saved money type the room
// lacks falls back to the room's default, and a login with the password the login launch saved
// succeeds and its first account update puts the preferred currency on the lobby filters.
TEST(RoomStart, TheProgramConnectsItsServicesAndHooks)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The room's web side on its own pages, as ./scripts/run.sh starts it.
    const std::string www =
        std::string(LOCALROOM_EXECUTABLE).substr(0, std::string(LOCALROOM_EXECUTABLE).rfind('/')) +
        "/data/www";
    nettest::TempDir roomFiles;
    const std::string control = roomFiles.file("control.txt");
    std::ofstream(control) << "";
    const roomtest::AccountSpec alice{"alice", "pw-Secret-91", "", ""};
    roomtest::Room room(
        {"--http-root", www, "--control", control, "--bot-delay-ms", "0", "--hand-pause-ms", "0"}, {alice});
    const std::string httpsPrefix = "localroom: https 127.0.0.1:";
    const auto httpsAt = room.output().find(httpsPrefix);
    ASSERT_NE(httpsAt, std::string::npos) << room.output();
    const std::string httpsPort =
        std::to_string(std::atoi(room.output().c_str() + httpsAt + httpsPrefix.size()));
    // Alice played a hand at the first table before this start.
    constexpr uint32_t kTable = 1;
    const uint32_t playedGame = playOneHand(room, alice, kTable);
    ASSERT_NE(playedGame, 0u);
    CManagerHome home;
    home.writeMinimalBundle();
    writeRoomContent(home.bundle(), room);
    CFakeWindows windows;
    struct CSeen
    {
        std::string supportUrl;
        int32_t savedFallback = 0;
        std::string ratesLine;
        bool historyStored = false;
        bool replayStored = false;
        bool watching = false;
        bool customText = false;
        bool jackpot = false;
        bool filtersPosted = false;
        bool ready = false;
        bool services = false;
        bool sessionDuration = false;
        bool webApi = false;
        bool webServices = false;
        bool analytics = false;
        bool avatars = false;
        bool countries = false;
        bool hooks = false;
        bool accountHooks = false;
        bool skinnedBoxes = false;
        int32_t fallbackMoneyType = 'Z';
        int32_t expectedFallback = 0;
        bool preferredAccepted = false;
        bool loggedIn = false;
        bool accountSeen = false;
        bool filtersUsePreferred = false;
    } seen;
    Poker::main::CProgramSeams seams = programtest::fakeSeams(windows, home);
    auto waitFor = [](const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < roomtest::kLimit.count())
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(2);
        }
        return done();
    };
    seams.exec = [&]
    {
        Poker::cc::CAppManager& manager = *Poker::cc::CAppManager::instance();
        Poker::utils::TTFilterTables& tables = Poker::utils::tablesFilter();
        seen.ready = waitFor([&] { return windows.mainWindow->statusText() == "Ready"; });
        // The money tooltip rates (request 29) reach the room's web API.
        waitFor(
            [&]
            {
                if (seen.ratesLine.empty())
                    seen.ratesLine = room.process().waitForLine("localroom: webapi GET money/tooltip/rates",
                                                                std::chrono::milliseconds(10));
                return !seen.ratesLine.empty();
            });
        seen.supportUrl = manager.dataModel()
                              ->miniConfig()
                              .getEndpointUrl(lum::base::CStringUtf8("SupportMessageURL"))
                              .toStdString();
        Poker::cc::CAppServices* services = Poker::cc::CAppServices::of(manager);
        seen.services = services != nullptr;
        seen.sessionDuration = services != nullptr && services->sessionDuration() != nullptr;
        seen.webApi = Poker::cc::CAppServices::requestor(manager.getWebApiRequestor()) != nullptr;
        seen.webServices = Poker::cc::CAppServices::requestor(manager.getWebServicesRequestor()) != nullptr;
        seen.analytics =
            services != nullptr && services->analytics() != nullptr &&
            std::string(services->analytics()->batchUrl().c_str()).find("127.0.0.1") != std::string::npos;
        seen.avatars = manager.avatarDownloader() != nullptr && manager.avatarCacheFolder() != nullptr;
        seen.countries = waitFor([&] { return !manager.getCountriesList()->isEmpty(); });
        seen.hooks = manager.m_sendWebApiRequest && manager.m_createAnalytics &&
                     manager.m_reportAnalyticsException && manager.m_stopSessionDuration &&
                     manager.m_postAddressResolve && manager.m_dontOpenTournamentLobby &&
                     manager.m_refreshConfigurationTexts && manager.m_loadSoundSettings;
        const Poker::cc::CAppAccountStateModel* account = manager.accountStateModel();
        seen.accountHooks = account != nullptr && account->m_pickShownName &&
                            account->m_isMoneyTypeAccepted && account->m_reportSignUp &&
                            account->m_reportLogin;
        seen.skinnedBoxes = Poker::scl::IForm::s_skinnedMessageBoxes;
        // A table filter saved with a money type the room does not have ('Z') takes the room's
        // default at the next currency list, and keeps it.
        tables.m_useMoneyType = true;
        tables.m_moneyType = 'Z';
        tables.save();
        Poker::cdm::CNotification currencies(Poker::cdm::CNotification::ntCurrenciesUpdate);
        manager.queueNotification(&currencies);
        seen.fallbackMoneyType = tables.m_moneyType;
        seen.savedFallback = Poker::cc::CAppSettings().getInt("Filters/Tables/MoneyType", 0);
        // The rule's choice: the room's default money type for ring games when the program
        // accepts it, else the first accepted one with ring games in code order, else none.
        Poker::cdm::CClientDataModel* model = manager.dataModel();
        auto accepted = [&](int32_t moneyType)
        {
            const Poker::CCurrencyInfo c = model->currencies().getCurrencyByMoneyType(moneyType);
            return c.m_id != 0 && (c.m_flags & 0x2u) != 0 &&
                   manager.helper()->canOpenTableWindow(model, moneyType);
        };
        seen.expectedFallback = '_';
        std::vector<int32_t> moneyTypes;
        model->currencies().forEachCurrency([&](const Poker::CCurrencyInfo& c)
                                            { moneyTypes.push_back(c.m_mt); });
        std::sort(moneyTypes.begin(), moneyTypes.end());
        moneyTypes.insert(moneyTypes.begin(), model->currencies().getDefaultMoneyTypeFor(true));
        for (int32_t moneyType : moneyTypes)
        {
            if (accepted(moneyType))
            {
                seen.expectedFallback = moneyType;
                break;
            }
        }

        // The login launch keeps the password; the credentials record reads it for the login.
        Poker::utils::CSavedLogin saved;
        saved.loginName = "alice";
        saved.password = "pw-Secret-91";
        saved.savePassword = true;
        saved.saveLogin = true;
        saved.store();
        Poker::cc::CSavedCredentials credentials;
        credentials.load();
        model->login(credentials.nick, credentials.password, lum::base::CStringUtf8(), '_',
                     manager.requester());
        seen.loggedIn = waitFor([&] { return model->isAuthorized(); });
        seen.accountSeen =
            waitFor([&] { return manager.accountState() && manager.accountState()->isAccountSeen(); });
        const Poker::CCurrencyInfo preferred = model->currencies().getCurrency(1);
        seen.preferredAccepted = manager.helper()->canOpenTableWindow(model, preferred.m_mt);
        seen.filtersUsePreferred = tables.m_useMoneyType && tables.m_moneyType == preferred.m_mt;
        // The first account update's notifications reach the manager.
        seen.filtersPosted = waitFor(
            [&]
            {
                const QByteArray text = flushedLog();
                const int at = text.indexOf(notificationLine(Poker::cdm::CNotification::ntAccountUpdated));
                return at >= 0 &&
                       countLines(text, at,
                                  notificationLine(Poker::cdm::CNotification::ntListFiltersChanged)) > 0;
            });

        // The hands history and the replay of the hand alice played reach the games store.
        model->requestHandsHistory(kTable, manager.requester());
        seen.historyStored =
            waitFor([&] { return model->games().getSummary(playedGame).m_gameId == playedGame; });
        model->requestGameReplay(playedGame, manager.requester());
        seen.replayStored = waitFor([&] { return !model->games().hasNoDealtState(playedGame); });

        // Watching the table, the program gets the room's custom text and a jackpot awarded there.
        model->requestTablesList('H', true, manager.requester());
        waitFor([&] { return model->tablesStore()->hasTable(kTable); });
        model->requestSubscribeTable(kTable, 0, lum::base::CStringUtf8(), manager.requester());
        seen.watching = waitFor([&] { return !model->tablesStore()->getSeatedPlayers(kTable).empty(); });
        std::ofstream(control) << "custom-text\njackpot-won@" << kTable << "\n";
        seen.customText = waitFor(
            [&] {
                return flushedLog().contains(
                    notificationLine(Poker::cdm::CNotification::ntCustomTextMessage));
            });
        seen.jackpot = waitFor(
            [&]
            { return flushedLog().contains(notificationLine(Poker::cdm::CNotification::ntJackpotAwarded)); });
        return 0;
    };
    programtest::checkWindowsLeft(seams);
    char name[] = "kavpoker";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(Poker::main::run(1, argv, seams), 0);
    EXPECT_TRUE(seen.ready);
    // The configuration the program got names the room's HTTPS port.
    EXPECT_EQ(seen.supportUrl.rfind("https://127.0.0.1:" + httpsPort + "/site", 0), 0u) << seen.supportUrl;
    EXPECT_NE(seen.supportUrl.find("/support/message"), std::string::npos) << seen.supportUrl;
    EXPECT_TRUE(seen.services);
    EXPECT_TRUE(seen.sessionDuration);
    EXPECT_TRUE(seen.webApi);
    EXPECT_TRUE(seen.webServices);
    EXPECT_TRUE(seen.analytics);
    EXPECT_TRUE(seen.avatars);
    EXPECT_TRUE(seen.countries);
    EXPECT_TRUE(seen.hooks);
    EXPECT_TRUE(seen.accountHooks);
    EXPECT_TRUE(seen.skinnedBoxes);
    EXPECT_NE(seen.fallbackMoneyType, 'Z');
    EXPECT_EQ(seen.savedFallback, seen.fallbackMoneyType);
    EXPECT_EQ(seen.fallbackMoneyType, seen.expectedFallback);
    EXPECT_TRUE(seen.loggedIn);
    EXPECT_TRUE(seen.accountSeen);
    // The room's preferred currency is one the program opens tables in, and it reaches the filters.
    EXPECT_TRUE(seen.preferredAccepted);
    EXPECT_TRUE(seen.filtersUsePreferred);
    EXPECT_TRUE(windows.errors.empty());
    // Request 29 went out after "ntReady" without a send error and reached the room's web API.
    const QByteArray log =
        readFile(QString::fromUtf8(Poker::cc::getAppSupportDir().c_str()) + "logs/log.txt");
    EXPECT_TRUE(log.contains("Notification ntReady"));
    EXPECT_FALSE(log.contains("Error sending Web API request")) << log.right(2000).constData();
    // The room's output names the query's fields, not their values.
    EXPECT_NE(seen.ratesLine.find(" clientId"), std::string::npos) << seen.ratesLine;
    EXPECT_EQ(seen.ratesLine.find("zuduzivo"), std::string::npos) << seen.ratesLine;
    // The first account update put the preferred currency on the filters and said so once; later
    // account updates (if any) did not repeat it.
    const int accountAt = log.indexOf(notificationLine(Poker::cdm::CNotification::ntAccountUpdated));
    ASSERT_GE(accountAt, 0);
    EXPECT_TRUE(seen.filtersPosted);
    for (int kind : {Poker::cdm::CNotification::ntTablesFilterChanged,
                     Poker::cdm::CNotification::ntTournamentsFilterChanged,
                     Poker::cdm::CNotification::ntListFiltersChanged})
        EXPECT_EQ(countLines(log, accountAt, notificationLine(kind)), 1) << kind;
    // The server's replies reached the games store and the manager's dispatch.
    EXPECT_TRUE(seen.historyStored);
    EXPECT_TRUE(seen.replayStored);
    EXPECT_TRUE(log.contains(notificationLine(Poker::cdm::CNotification::ntGameReplayReceived)));
    EXPECT_TRUE(seen.watching);
    EXPECT_TRUE(seen.customText);
    EXPECT_TRUE(seen.jackpot);
}

TEST(RoomStart, KavpokerConnectsLogsItsStartAndEndsWithZeroOnSigterm)
{
    nettest::TempDir docs;
    roomtest::Room room({"--http-root", docs.path()});
    const int httpsPort = programtest::httpsPortOf(room.output());
    ASSERT_NE(httpsPort, 0) << room.output();
    CManagerHome home;
    // A later start of this build: the content folder holds the program's content with the
    // room's settings and update server, and stays.
    writeFile(home.path() + "/config/kavpoker.example/Kav Poker.ini",
              "[General]\nLastRunningRevision=13a3eaf3\n");
    const std::string executable = KAVPOKER_EXECUTABLE;
    programtest::installContentOverRoom(
        QString::fromStdString(executable.substr(0, executable.rfind('/')) + "/content/"), home.content(),
        room.lobbyPort(), room.caPem(), httpsPort, QString::fromStdString(docs.path()));
    QFile::setPermissions(home.instances(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    programtest::CProgramEnvironment env(home);
    std::string program = KAVPOKER_EXECUTABLE;
    char* argv[] = {program.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, env.envp()), 0);

    // The log is flushed once the start is complete.
    const QString log = home.path() + "/data/Kav Poker/logs/log.txt";
    int status = 0;
    bool ended = testsupport::waitForChild(pid, status, roomtest::kLimit,
                                           [&] { return readFile(log).contains("Notification ntReady"); });
    ASSERT_FALSE(ended) << "kavpoker ended early: " << status;
    ASSERT_TRUE(readFile(log).contains("Notification ntReady")) << readFile(log).right(3000).constData();

    // A second start ends with 2 and brings the running one forward.
    pid_t second = 0;
    ASSERT_EQ(posix_spawn(&second, program.c_str(), nullptr, nullptr, argv, env.envp()), 0);
    int secondStatus = 0;
    const bool secondEnded = testsupport::waitForChild(second, secondStatus, roomtest::kLimit);
    if (!secondEnded)
        testsupport::reapChild(second, secondStatus);
    ASSERT_TRUE(secondEnded);
    ASSERT_TRUE(WIFEXITED(secondStatus)) << secondStatus;
    EXPECT_EQ(WEXITSTATUS(secondStatus), 2);

    ASSERT_EQ(kill(pid, SIGTERM), 0);
    ended = testsupport::waitForChild(pid, status, roomtest::kLimit);
    if (!ended)
        testsupport::reapChild(pid, status);
    ASSERT_TRUE(ended);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const QByteArray text = readFile(log);
    EXPECT_TRUE(text.contains("Notification ntMessage ConfigureClient"));
    EXPECT_LT(text.indexOf("ConfigureClient"), text.indexOf("Notification ntReady"));
    EXPECT_TRUE(text.contains("The app manager is being stopped"));
    // The file log is written out at the end; the second start reached the running one before.
    EXPECT_TRUE(text.contains("Another start of the program asked for the front: \""))
        << text.right(3000).constData();
}

} // namespace roomstarttest
