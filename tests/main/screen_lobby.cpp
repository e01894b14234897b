// The program against the local room shows the lobby as its main window on a first start
// ("lobby-first-start.png": the grids, the tab rows and the status bar at "Ready"); the login opens
// at the first "Ready" (the player closes it); the skinned close question answered yes ends the
// program with 0.

#include "../room/roomtestsupport.h"
#include "programtestsupport.h"

#include "main/cmainlobbywindow.h"
#include "main/cprogram.h"
#include "main/cwidgetappwindows.h"

#include "clientcore/cappmanager.h"
#include "forms/login/clogindialog.h"
#include "forms/mainlobby/cmainlobby.h"
#include "gui/ui/cmessageboxdialog.h"
#include "scl/ui/iform.h"
#include "scl/ui/widgets/cgrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace screenlobbytest
{

namespace
{

// The program's own windows, keeping the lobby at hand.
class CLobbyWindows : public Poker::main::CWidgetAppWindows
{
public:
    std::unique_ptr<Poker::cc::IAppMainWindow> createMainWindow(Poker::cc::CAppManager& manager) override
    {
        auto window = Poker::main::CWidgetAppWindows::createMainWindow(manager);
        m_window = dynamic_cast<Poker::main::CMainLobbyWindow*>(window.get());
        m_manager = &manager;
        return window;
    }
    Poker::main::CMainLobbyWindow* m_window = nullptr;
    Poker::cc::CAppManager* m_manager = nullptr;
};

QString screenshotDir()
{
    QString dir = qEnvironmentVariable("KAV_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::currentPath() + "/screenshots";
    QDir().mkpath(dir);
    return dir;
}

} // namespace

TEST(LobbyFlow, AFirstStartShowsTheLobbyAndYesToTheCloseQuestionEndsWithZero)
{
    roomtest::registerCatalogueOnce();
    nettest::TempDir docs;
    roomtest::Room room({"--http-root", docs.path()});
    const int httpsPort = programtest::httpsPortOf(room.output());
    ASSERT_NE(httpsPort, 0) << room.output();
    appmanagertest::CManagerHome home;
    programtest::copyFolder(KAV_CONTENT_DIR "/", home.bundle());
    programtest::writeRoomContent(home.bundle(), room.lobbyPort(), room.caPem());
    const QByteArray listing = programtest::contentListing(home.bundle());
    programtest::writeUpdateAddress(home.bundle(), httpsPort, listing);
    programtest::writeServerList(QString::fromStdString(docs.path()), httpsPort, listing);
    CLobbyWindows* windows = nullptr;
    QString status;
    QImage shot;
    bool mainDialog = false;
    bool gridsShown = false;
    bool tabsShown = false;
    bool loginSeen = false;
    QStringList questions;
    Poker::main::CProgramSeams seams;
    seams.windows = [&windows]
    {
        auto made = std::make_unique<CLobbyWindows>();
        windows = made.get();
        return made;
    };
    seams.prepare = [&home](Poker::cc::CAppManager& manager)
    {
        manager.setInstanceFolder(home.instances());
        manager.setClosePause(0);
    };
    seams.exec = [&]
    {
        if (!windows->m_window)
            return 3;
        Poker::forms::CMainLobby& lobby = windows->m_window->lobby();
        auto* widget = qobject_cast<QWidget*>(lobby.qObject());
        // The login opens in a loop of its own at the first "Ready": the player closes it.
        QTimer driver;
        driver.setInterval(20);
        QObject::connect(&driver, &QTimer::timeout,
                         [&]
                         {
                             Poker::forms::CLoginDialog* dialog = Poker::forms::CLoginDialog::openDialog();
                             if (dialog && dialog->isWindow() && dialog->isVisible())
                             {
                                 loginSeen = true;
                                 dialog->closeForm(2);
                             }
                         });
        driver.start();
        QElapsedTimer timer;
        timer.start();
        const auto loginOpen = []
        {
            Poker::forms::CLoginDialog* dialog = Poker::forms::CLoginDialog::openDialog();
            return dialog && dialog->isWindow() && dialog->isVisible();
        };
        while ((windows->m_window->statusText() != "Ready" || !widget->isVisible() || !loginSeen ||
                loginOpen()) &&
               timer.elapsed() < roomtest::kLimit.count())
        {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(2);
        }
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        status = QString::fromUtf8(windows->m_window->statusText().c_str());
        mainDialog = windows->m_manager->mainDialog() == windows->m_window;
        gridsShown = Poker::scl::WIN(lobby.grid(10933))->isVisible();
        tabsShown = Poker::scl::WIN(lobby.button(10932))->isVisible() &&
                    Poker::scl::WIN(lobby.button(10958))->isVisible() &&
                    Poker::scl::WIN(lobby.button(11998))->isVisible();
        shot = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        driver.stop();
        // The player closes the window and answers yes in the skinned question box.
        QTimer answer;
        answer.setInterval(20);
        QObject::connect(&answer, &QTimer::timeout,
                         [&]
                         {
                             QWidget* modal = QApplication::activeModalWidget();
                             auto* box = dynamic_cast<Poker::gui::CMessageBoxDialog*>(
                                 modal ? Poker::scl::IWindow::windowFromQObject(modal) : nullptr);
                             if (!box || !modal->isVisible() || box->m_yesNo == 0)
                                 return;
                             auto* yes = qobject_cast<QAbstractButton*>(
                                 Poker::scl::WIN(&box->yesButton())->qObject());
                             if (!yes || !yes->isVisible())
                                 return;
                             questions << QString::fromUtf8(box->m_text.c_str()).trimmed();
                             yes->click();
                         });
        answer.start();
        QTimer::singleShot(0, [&] { windows->m_window->closeWindow(); });
        return QApplication::exec();
    };
    char name[] = "kavpoker";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(Poker::main::run(1, argv, seams), 0);
    EXPECT_EQ(status, QString("Ready"));
    EXPECT_TRUE(mainDialog);
    EXPECT_TRUE(loginSeen);
    EXPECT_TRUE(gridsShown);
    EXPECT_TRUE(tabsShown);
    EXPECT_EQ(questions, QStringList{"Do you really want to quit Kav Poker?"});
    ASSERT_FALSE(shot.isNull());
    const QString suffix = qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX");
    EXPECT_TRUE(shot.save(screenshotDir() + "/lobby-first-start" + suffix + ".png"));
}

} // namespace screenlobbytest
