// The program against the local room as a player meets it: at the stand-in main window's first
// "Ready" the login form opens ("login.png"); a wrong password shows the room's text and the
// form stays; the room's account then logs in and the status line names the player
// ("main-logged-in.png"). No line of the program's log holds the password.

#include "../room/roomtestsupport.h"
#include "programtestsupport.h"

#include "main/cprogram.h"
#include "main/cstandinmainwindow.h"
#include "main/cwidgetappwindows.h"

#include "clientcore/cappmanager.h"
#include "forms/login/clogindialog.h"
#include "scl/ui/iedit.h"
#include "scl/ui/iwindow.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace loginflowtest
{

namespace
{

const char* const kPlayer = "flowplayer";
const char* const kPassword = "Tr0ub4dor-flow";
const char* const kWrongPassword = "not-the-Password-9";

class CShotWindows : public Poker::main::CWidgetAppWindows
{
public:
    std::unique_ptr<Poker::cc::IAppMainWindow> createMainWindow(Poker::cc::CAppManager&) override
    {
        auto window = std::make_unique<Poker::main::CStandInMainWindow>();
        m_window = window.get();
        return window;
    }
    Poker::main::CStandInMainWindow* m_window = nullptr;
};

QString shotPath(const char* name)
{
    QString dir = qEnvironmentVariable("KAV_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::currentPath() + "/screenshots";
    QDir().mkpath(dir);
    return dir + "/" + name + qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX") + ".png";
}

QWidget* widgetOf(Poker::scl::IWindow* window)
{
    return window ? qobject_cast<QWidget*>(window->qObject()) : nullptr;
}

// Every file below the folder, read whole.
QByteArray allFiles(const QString& folder)
{
    QByteArray all;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll();
    }
    return all;
}

} // namespace

TEST(LoginFlow, TheRoomsAccountLogsInThroughTheLoginFormAtTheFirstReady)
{
    roomtest::registerCatalogueOnce();
    nettest::TempDir docs;
    roomtest::Room room({"--http-root", docs.path()}, {{kPlayer, kPassword, "", ""}});
    const int httpsPort = programtest::httpsPortOf(room.output());
    ASSERT_NE(httpsPort, 0) << room.output();
    appmanagertest::CManagerHome home;
    programtest::copyFolder(KAV_CONTENT_DIR "/", home.bundle());
    programtest::writeRoomContent(home.bundle(), room.lobbyPort(), room.caPem());
    const QByteArray listing = programtest::contentListing(home.bundle());
    programtest::writeUpdateAddress(home.bundle(), httpsPort, listing);
    programtest::writeServerList(QString::fromStdString(docs.path()), httpsPort, listing);

    CShotWindows* windows = nullptr;
    Poker::main::CProgramSeams seams;
    seams.windows = [&windows]
    {
        auto made = std::make_unique<CShotWindows>();
        windows = made.get();
        return made;
    };
    seams.prepare = [&home](Poker::cc::CAppManager& manager)
    {
        manager.setInstanceFolder(home.instances());
        manager.setClosePause(0);
    };
    int step = 0;
    bool loginShot = false;
    bool mainShot = false;
    QString refusal;
    QString status;
    seams.exec = [&]
    {
        // The login runs its own loop inside this one: a timer drives it as a player would.
        QTimer driver;
        driver.setInterval(20);
        QObject::connect(
            &driver, &QTimer::timeout,
            [&]
            {
                Poker::forms::CLoginDialog* dialog = Poker::forms::CLoginDialog::openDialog();
                if (step == 0 && dialog && dialog->isWindow() && widgetOf(dialog)->isVisible() &&
                    Poker::scl::WIN(dialog->loginButton())->isEnabled())
                {
                    for (int i = 0; i < 10; ++i)
                        QApplication::processEvents(QEventLoop::AllEvents, 10);
                    loginShot = widgetOf(dialog)->grab().save(shotPath("login"));
                    Poker::scl::WIN(dialog->loginEdit())->setText(kPlayer);
                    Poker::scl::WIN(dialog->passwordEdit())->setText(kWrongPassword);
                    step = 1;
                    dialog->buttonClicked(dialog->loginButton());
                    return;
                }
                if (step == 1)
                {
                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    if (!box || !box->isVisible())
                        return;
                    refusal = box->text();
                    step = 2;
                    box->accept();
                    return;
                }
                if (step == 2 && dialog && dialog->isWindow() &&
                    !qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) &&
                    Poker::scl::WIN(dialog->loginButton())->isEnabled())
                {
                    Poker::scl::WIN(dialog->passwordEdit())->setText(kPassword);
                    step = 3;
                    dialog->buttonClicked(dialog->loginButton());
                    return;
                }
                if (step == 3 &&
                    QString::fromUtf8(windows->m_window->statusText().c_str()).startsWith("Logged in as"))
                {
                    QMainWindow* main = windows->m_window->widget();
                    for (int i = 0; i < 10; ++i)
                        QApplication::processEvents(QEventLoop::AllEvents, 10);
                    status = main->findChild<QLabel*>("statusLine")->text();
                    mainShot = main->grab().save(shotPath("main-logged-in"));
                    step = 4;
                }
            });
        driver.start();
        QElapsedTimer timer;
        timer.start();
        while (step != 4 && timer.elapsed() < roomtest::kLimit.count())
        {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(2);
        }
        return 0;
    };
    char name[] = "kavpoker";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(Poker::main::run(1, argv, seams), 0);
    EXPECT_EQ(4, step);
    EXPECT_TRUE(loginShot);
    EXPECT_TRUE(mainShot);
    EXPECT_FALSE(refusal.isEmpty());
    EXPECT_EQ(QString("Logged in as ") + kPlayer, status);
    const QByteArray logs = allFiles(home.path());
    EXPECT_FALSE(logs.isEmpty());
    EXPECT_FALSE(logs.contains(kPassword));
    EXPECT_FALSE(logs.contains(kWrongPassword));
}

} // namespace loginflowtest
