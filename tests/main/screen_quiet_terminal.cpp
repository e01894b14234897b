// The program's whole terminal output and its log in a session as a player has it, against the local
// room in real windows with no desktop browser: the player logs in, presses every page button the
// lobby shows, the lobby's banners load the room's pages, a table opens with Sound on and deals
// hands. Then neither the terminal (everything the program and the web engine's processes wrote on
// the standard output and error) nor the log holds the session token or the password, a failed TLS
// handshake, a page's script error, a Qt warning, an empty line or an ERROR line.

#include "lobbyflowsupport.h"
#include "tableflowsupport.h"

#include "forms/mainlobby/clobbybannerpanels.h"
#include "forms/mainlobby/cmainlobby.h"
#include "gamestate/cclientgamestatebase.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/ibutton.h"

#include <QAbstractButton>
#include <QByteArrayList>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace screenquietterminaltest
{

namespace
{

using programtest::clickCaption;
using programtest::CTableWindows;

const roomtest::AccountSpec kPlayer{"player", "pa55word-7319", "", ""};

// The lobby's buttons that open a room page: the web buttons, the offers and the Spin & Go rules.
const int kPageButtons[] = {12851, 12852, 12853, 12854, 12855, 12856, 12857,
                            12858, 12859, 12860, 12861, 12864, 10985};

// Sends the process's standard output and error (and so those of the processes it starts) to a
// file while it lives.
class COutputCapture
{
public:
    explicit COutputCapture(const std::string& path)
    {
        std::fflush(stdout);
        std::fflush(stderr);
        m_out = dup(STDOUT_FILENO);
        m_err = dup(STDERR_FILENO);
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0)
        {
            dup2(fd, STDOUT_FILENO);
            dup2(fd, STDERR_FILENO);
            close(fd);
        }
    }
    ~COutputCapture() { restore(); }
    COutputCapture(const COutputCapture&) = delete;
    COutputCapture& operator=(const COutputCapture&) = delete;

    void restore()
    {
        if (m_out < 0)
            return;
        std::fflush(stdout);
        std::fflush(stderr);
        dup2(m_out, STDOUT_FILENO);
        dup2(m_err, STDERR_FILENO);
        close(m_out);
        close(m_err);
        m_out = m_err = -1;
    }

private:
    int m_out = -1;
    int m_err = -1;
};

// No desktop browser while it lives: no folder of the path holds the desktop's opener and the
// environment names no browser (the web engine's own helpers are still found).
class CNoDesktopBrowser
{
public:
    CNoDesktopBrowser()
        : m_path(qgetenv("PATH")), m_browser(qgetenv("BROWSER")), m_default(qgetenv("DEFAULT_BROWSER"))
    {
        QByteArrayList kept;
        for (const QByteArray& folder : m_path.split(':'))
            if (!QFileInfo(QString::fromLocal8Bit(folder) + "/xdg-open").exists())
                kept.push_back(folder);
        qputenv("PATH", kept.join(':'));
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
    }
    ~CNoDesktopBrowser()
    {
        qputenv("PATH", m_path);
        if (!m_browser.isEmpty())
            qputenv("BROWSER", m_browser);
        if (!m_default.isEmpty())
            qputenv("DEFAULT_BROWSER", m_default);
    }
    CNoDesktopBrowser(const CNoDesktopBrowser&) = delete;
    CNoDesktopBrowser& operator=(const CNoDesktopBrowser&) = delete;

private:
    QByteArray m_path;
    QByteArray m_browser;
    QByteArray m_default;
};

// What the game-type banner's page was told, as it recorded it.
std::string bannerCalls(Poker::forms::CMainLobby& lobby)
{
    auto* banner = dynamic_cast<Poker::forms::CGameTypeBannerPanel*>(lobby.gameTypeBannerPanel());
    if (!banner || !banner->banner())
        return std::string();
    return banner->banner()->evaluateJavaScript("JSON.stringify(window.__calls || [])").toStdString();
}

std::vector<std::string> linesOf(const QByteArray& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    const std::string all = text.toStdString();
    while (start < all.size())
    {
        const size_t end = all.find('\n', start);
        lines.push_back(all.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

bool contains(const std::string& line, const char* part)
{
    return line.find(part) != std::string::npos;
}

// The faults a line of the terminal or the log shows (empty: none).
std::string faultOf(const std::string& line, const std::string& token, const std::string& password)
{
    if (line.empty() || line.find_first_not_of(" \t\r") == std::string::npos)
        return "an empty line";
    if (!token.empty() && contains(line, token.c_str()))
        return "the session token";
    if (contains(line, password.c_str()))
        return "the password";
    if (contains(line, "handshake failed") || contains(line, "net_error") || contains(line, "ERR_CERT"))
        return "a failed TLS handshake";
    if (contains(line, "js: ") || contains(line, "Uncaught") || contains(line, "[SCL.WebConsole]"))
        return "a page's script message";
    if (line.rfind("-ERROR:", 0) == 0 || line.rfind("-FATAL:", 0) == 0 || contains(line, ":ERROR:"))
        return "an ERROR line";
    // Qt's messages reach the log on the logger "Qt"; its notes (INFO) are no warnings.
    if ((contains(line, "[Qt] ") && line.rfind("-INFO", 0) != 0 && line.rfind("-DEBUG", 0) != 0) ||
        line.rfind("Q", 0) == 0 || line.rfind("Warning: ", 0) == 0 || contains(line, "qt.") ||
        contains(line, "XCB error"))
        return "a Qt warning";
    return std::string();
}

} // namespace

TEST(QuietTerminalFlow, NoSecretNoFailedHandshakeNoScriptErrorNoWarningNoEmptyOrErrorLine)
{
    nettest::TempDir scratch;
    programtest::CRoomWithContent setup({"--bot-delay-ms", "200", "--hand-pause-ms", "400"}, {kPlayer});
    // The room's own pages (the banners among them) in the folder its web side serves, as run.sh has
    // them.
    std::filesystem::copy(
        std::filesystem::path(LOCALROOM_EXECUTABLE).parent_path() / "data" / "www", setup.docs(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    const std::string outputFile = scratch.file("terminal.txt");
    std::string token;
    bool loggedIn = false;
    std::vector<int> pressed;
    std::string calls;
    bool bannerTold = false;
    bool hands = false;
    int status = 0;
    // The session's private runtime folder, as a desktop session (and run.sh) has it.
    const std::string runtime = scratch.path() + "/runtime";
    QDir().mkpath(QString::fromStdString(runtime));
    QFile::setPermissions(QString::fromStdString(runtime),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime));
    {
        const CNoDesktopBrowser noBrowser;
        COutputCapture capture(outputFile);
        status = programtest::runProgram(
            setup,
            [&](CTableWindows& windows) -> int
            {
                Poker::cc::CAppManager& manager = *windows.m_manager;
                Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
                {
                    // The login form is closed once it is on the screen, as a player sees it first
                    // (closing it before the display server has shown it is no player's act).
                    QTimer closer;
                    closer.setInterval(20);
                    QObject::connect(&closer, &QTimer::timeout,
                                     []
                                     {
                                         if (!programtest::loginOpen())
                                             return;
                                         Poker::forms::CLoginDialog* dialog =
                                             Poker::forms::CLoginDialog::openDialog();
                                         QWindow* shown =
                                             qobject_cast<QWidget*>(dialog->qObject())->windowHandle();
                                         if (shown != nullptr && shown->isExposed())
                                             dialog->closeForm(2);
                                     });
                    closer.start();
                    loggedIn = programtest::loginThroughModel(windows, kPlayer.login.c_str(),
                                                              kPlayer.password.c_str());
                }
                if (!loggedIn)
                    return 3;
                if (Poker::cc::IAppSessionModel* session = manager.sessionModel())
                    token = session->sessionAuth().toStdString();
                // The lobby's banners load the room's pages; a game type chosen is told to its banner.
                programtest::waitUntil([&] { return clickCaption(lobby, "Tournaments"); }, roomtest::kLimit);
                bannerTold = programtest::waitUntil(
                    [&]
                    {
                        calls = bannerCalls(lobby);
                        return calls.find("\"SetPanelType\",\"args\":[\"mtt\"]") != std::string::npos;
                    },
                    roomtest::kLimit);
                // Every page button the lobby shows, pressed as a player does.
                for (int id : kPageButtons)
                {
                    Poker::scl::IButton* button = lobby.button(id);
                    if (button == nullptr || !programtest::shown(Poker::scl::WIN(button)))
                        continue;
                    lobby.activate();
                    if (programtest::click(Poker::scl::WIN(button)))
                        pressed.push_back(id);
                    // A page or message the button opened over the lobby is closed, as a player
                    // would, before the next button.
                    programtest::waitUntil(
                        []
                        {
                            QWidget* modal = QApplication::activeModalWidget();
                            if (modal == nullptr)
                                return true;
                            if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->escapeButton())
                                box->escapeButton()->click();
                            else if (auto* box = qobject_cast<QMessageBox*>(modal);
                                     box && !box->buttons().isEmpty())
                                box->buttons().first()->click();
                            else
                                modal->close();
                            return false;
                        },
                        roomtest::kLimit);
                }
                // A table with Sound on (the setting's default) deals a few hands.
                const Poker::CTableInfoPermanent table = programtest::waitForTable(
                    windows, 'H',
                    [](const Poker::CTableInfo& t) { return programtest::isOpenTableWithBots(t); });
                Poker::forms::CTableDialog* window =
                    table.m_tableId != 0 ? programtest::openTableWindow(windows, table) : nullptr;
                if (window == nullptr)
                    return 4;
                uint64_t firstGame = 0;
                hands = programtest::waitUntil(
                    [&]
                    {
                        Poker::forms::CTableDialog* shown = programtest::tableWindow(table.m_tableId);
                        if (shown == nullptr || shown->dataHelper() == nullptr)
                            return false;
                        const uint64_t game = shown->dataHelper()->drawingStateBase().m_gameId;
                        if (firstGame == 0)
                            firstGame = game;
                        return firstGame != 0 && game > firstGame + 1;
                    },
                    roomtest::kLimit);
                if (Poker::forms::CTableDialog* shown = programtest::tableWindow(table.m_tableId))
                    shown->closeForm(0);
                return 0;
            });
        capture.restore();
    }
    if (runtimeBefore.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", runtimeBefore);
    QFile terminalFile(QString::fromStdString(outputFile));
    ASSERT_TRUE(terminalFile.open(QIODevice::ReadOnly));
    const QByteArray terminal = terminalFile.readAll();
    QFile logFile(setup.home().logs() + "log.txt");
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    const QByteArray log = logFile.readAll();

    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_FALSE(token.empty());
    EXPECT_FALSE(pressed.empty()) << "no page button shown";
    EXPECT_TRUE(bannerTold) << calls;
    EXPECT_TRUE(hands);
    std::string faults;
    for (const auto& [name, text] : {std::pair<const char*, const QByteArray&>{"terminal", terminal},
                                     std::pair<const char*, const QByteArray&>{"log", log}})
    {
        int shown = 0;
        for (const std::string& line : linesOf(text))
        {
            const std::string fault = faultOf(line, token, kPlayer.password);
            if (fault.empty() || ++shown > 40)
                continue;
            faults += std::string(name) + ", " + fault + ": " + line + "\n";
        }
    }
    // The web views' own lines tell why a page did not load.
    std::string web;
    for (const std::string& line : linesOf(log))
        if (contains(line, "[SCL.") || contains(line, "[CC.Sound]"))
            web += line + "\n";
    EXPECT_TRUE(faults.empty()) << faults << "the web views' log lines:\n" << web;
}

} // namespace screenquietterminaltest
