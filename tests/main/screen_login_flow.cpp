// The program against the local room as a player meets it: at the lobby's first
// "Ready" the login form opens ("login.png"); a wrong password shows the skin's text and the
// form stays; the room's account then logs in and the status line names the player
// ("main-logged-in.png"). No line of the program's or the room's log holds the password or the
// session's token; SIGTERM with the form open ends the program with 0.

#include "../room/roomtestsupport.h"
#include "programtestsupport.h"
#include "realclicksupport.h"

#include "main/cmainlobbywindow.h"
#include "main/cprogram.h"
#include "main/cwidgetappwindows.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/csimpleappmanager.h"
#include "clientcore/platform/platformhelpers.h"
#include "clientcore/settings/cappsettings.h"
#include "config/clocalizedstringbundle.h"
#include "forms/login/accountwebdialogs.h"
#include "forms/login/cactivateaccountdialog.h"
#include "forms/login/clogindialog.h"
#include "forms/login/ilanguagebuttonpanel.h"
#include "forms/login/ilanguageselectionpanel.h"
#include "forms/login/ilogintfacodepanel.h"
#include "forms/mainlobby/cmainlobby.h"
#include "gui/ui/cmessageboxdialog.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/iwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sstream>
#include <vector>

#include <unistd.h>

namespace loginflowtest
{

namespace
{

// A whole program run against the room, the web engine's pages included: slow on two cores.
constexpr std::chrono::milliseconds kFlowLimit{150000};

const char* const kPlayer = "flowplayer";
const char* const kPassword = "Tr0ub4dor-flow";
const char* const kWrongPassword = "not-the-Password-9";

class CShotWindows : public Poker::main::CWidgetAppWindows
{
public:
    std::unique_ptr<Poker::cc::IAppMainWindow> createMainWindow(Poker::cc::CAppManager& manager) override
    {
        auto window = Poker::main::CWidgetAppWindows::createMainWindow(manager);
        m_window = dynamic_cast<Poker::main::CMainLobbyWindow*>(window.get());
        return window;
    }
    Poker::main::CMainLobbyWindow* m_window = nullptr;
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

// The modal window over the form (a message box, skinned or not); null while the form is on top.
QWidget* boxOver(QWidget* form)
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != form && modal->isVisible() ? modal : nullptr;
}

// Every text a window shows: its labels' and its controls' "text" properties, a link's markup
// read as the text it shows.
QString textsOf(QWidget* window)
{
    QStringList texts;
    for (QWidget* child : window->findChildren<QWidget*>())
    {
        QString text = child->property("text").toString();
        if (Qt::mightBeRichText(text))
        {
            QTextDocument document;
            document.setHtml(text);
            text = document.toPlainText().replace(QChar(0x00A0), QLatin1Char(' '));
        }
        if (!text.isEmpty())
            texts << text;
    }
    return texts.join(QLatin1Char('\n'));
}

// The login form's label that shows the text.
QLabel* labelShowing(QWidget* form, const QString& text)
{
    for (QLabel* label : form->findChildren<QLabel*>())
    {
        QTextDocument document;
        document.setHtml(label->text());
        if (document.toPlainText().replace(QChar(0x00A0), QLatin1Char(' ')) == text)
            return label;
    }
    return nullptr;
}

// Presses Return in the box once it has settled: a key that comes before the box is ready is lost,
// and the box would stay open over the form.
void answer(QWidget* box)
{
    QPointer<QWidget> shown(box);
    for (int attempt = 0; attempt < 20 && shown && shown->isVisible(); ++attempt)
    {
        for (int i = 0; i < 5 && shown; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        if (shown && shown->isVisible())
            QTest::keyClick(shown, Qt::Key_Return);
        for (int i = 0; i < 5 && shown; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

// Types the name and password into the login form and presses its login button.
void logIn(Poker::forms::CLoginDialog* dialog, const char* name, const char* password)
{
    Poker::scl::WIN(dialog->loginEdit())->setText(name);
    Poker::scl::WIN(dialog->passwordEdit())->setText(password);
    dialog->buttonClicked(dialog->loginButton());
}

// Whether the main window's status line names a logged-in player; the line in `status`.
bool statusNamesThePlayer(CShotWindows* windows, QString& status)
{
    status = windows ? QString::fromUtf8(windows->m_window->statusText().c_str()) : QString();
    return status.startsWith("Logged in as");
}

} // namespace

// The program against a room with the accounts; `drive` runs every 20 ms inside the program's
// loops until it returns true (or the time runs out). The exit code.
int runProgram(roomtest::Room& room, const std::string& docsPath, appmanagertest::CManagerHome& home,
               CShotWindows*& windows, const std::function<bool()>& drive)
{
    const int httpsPort = programtest::httpsPortOf(room.output());
    EXPECT_NE(httpsPort, 0) << room.output();
    programtest::copyFolder(KAV_CONTENT_DIR "/", home.bundle());
    programtest::writeRoomContent(home.bundle(), room.lobbyPort(), room.caPem());
    const QByteArray listing = programtest::contentListing(home.bundle());
    programtest::writeUpdateAddress(home.bundle(), httpsPort, listing);
    programtest::writeServerList(QString::fromStdString(docsPath), httpsPort, listing);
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
    seams.exec = [&drive]
    {
        bool done = false;
        QTimer driver;
        driver.setInterval(20);
        QElapsedTimer timer;
        timer.start();
        QObject::connect(&driver, &QTimer::timeout,
                         [&]
                         {
                             if (!done)
                                 done = drive();
                             // Out of time: the boxes over the form and the login's own loop end,
                             // so the program does too.
                             if (!done && timer.elapsed() >= kFlowLimit.count())
                             {
                                 done = true;
                                 ADD_FAILURE() << "the flow ran out of time";
                                 Poker::forms::CLoginDialog* dialog =
                                     Poker::forms::CLoginDialog::openDialog();
                                 QWidget* form = dialog ? widgetOf(dialog) : nullptr;
                                 for (int i = 0; i < 10; ++i)
                                 {
                                     QWidget* modal = QApplication::activeModalWidget();
                                     if (!modal || modal == form)
                                         break;
                                     modal->close();
                                     QApplication::processEvents(QEventLoop::AllEvents, 10);
                                 }
                                 if ((dialog = Poker::forms::CLoginDialog::openDialog()))
                                     dialog->closeDialog(0);
                             }
                         });
        driver.start();
        while (!done && timer.elapsed() < kFlowLimit.count())
        {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(2);
        }
        return 0;
    };
    programtest::checkWindowsLeft(seams);
    char name[] = "kavpoker";
    char* argv[] = {name, nullptr};
    return Poker::main::run(1, argv, seams);
}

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
    // The manager's login-offered flag, before the form and while it is open.
    bool offeredBefore = false;
    bool offeredWhileOpen = false;
    bool loginShot = false;
    bool mainShot = false;
    QString refusal;
    QString status;
    std::string token;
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
                Poker::cc::CAppManager* manager = Poker::cc::CAppManager::instance();
                // Until the lobby's first "Ready" (which offers the login) nothing offered it.
                if (step == 0 && !dialog && manager && windows && windows->m_window &&
                    windows->m_window->statusText() != "Ready")
                    offeredBefore = offeredBefore || manager->isLoginOffered();
                if (step == 0 && dialog && dialog->isWindow() && widgetOf(dialog)->isVisible() &&
                    Poker::scl::WIN(dialog->loginButton())->isEnabled())
                {
                    offeredWhileOpen = manager && manager->isLoginOffered();
                    for (int i = 0; i < 10; ++i)
                        QApplication::processEvents(QEventLoop::AllEvents, 10);
                    loginShot = widgetOf(dialog)->grab().save(shotPath("login"));
                    step = 1;
                    logIn(dialog, kPlayer, kWrongPassword);
                    return;
                }
                if (step == 1 && dialog)
                {
                    QWidget* box = boxOver(widgetOf(dialog));
                    if (!box)
                        return;
                    for (int i = 0; i < 10; ++i)
                        QApplication::processEvents(QEventLoop::AllEvents, 10);
                    refusal = textsOf(box);
                    step = 2;
                    answer(box);
                    return;
                }
                if (step == 2 && dialog && dialog->isWindow() && !boxOver(widgetOf(dialog)) &&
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
                    auto* main = qobject_cast<QWidget*>(windows->m_window->lobby().qObject());
                    for (int i = 0; i < 10; ++i)
                        QApplication::processEvents(QEventLoop::AllEvents, 10);
                    status = QString::fromUtf8(windows->m_window->statusText().c_str());
                    mainShot = main->grab().save(shotPath("main-logged-in"));
                    step = 4;
                }
                // The session's token comes with the configuration, which may follow the login and
                // its status line: the stored one, else the one the data model holds.
                if (step == 4)
                {
                    if (Poker::cc::CAppManager* manager = Poker::cc::CAppManager::instance())
                    {
                        token = manager->getLastSessionAuth().toStdString();
                        if (token.empty() && manager->dataModel())
                            token = manager->dataModel()->miniConfig().getSessionAuth().toStdString();
                    }
                    if (!token.empty())
                        step = 5;
                }
            });
        driver.start();
        QElapsedTimer timer;
        timer.start();
        while (step != 5 && timer.elapsed() < kFlowLimit.count())
        {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(2);
        }
        return 0;
    };
    programtest::checkWindowsLeft(seams);
    char name[] = "kavpoker";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(Poker::main::run(1, argv, seams), 0);
    EXPECT_EQ(5, step);
    EXPECT_FALSE(offeredBefore);
    EXPECT_TRUE(offeredWhileOpen);
    EXPECT_TRUE(loginShot);
    EXPECT_TRUE(mainShot);
    EXPECT_FALSE(refusal.isEmpty());
    // The skin's text for a wrong password, not the room's lower-case words.
    EXPECT_TRUE(refusal.contains("The player name or the password is wrong.")) << refusal.toStdString();
    EXPECT_EQ(QString("Logged in as ") + kPlayer, status);
    const QByteArray logs = programtest::filesBelow(home.path());
    EXPECT_FALSE(logs.isEmpty());
    EXPECT_FALSE(logs.contains(kPassword));
    EXPECT_FALSE(logs.contains(kWrongPassword));
    // The session's token is kept in the settings, never written to the log.
    const QByteArray log =
        programtest::filesBelow(QString::fromUtf8(Poker::cc::getAppSupportDir().c_str()) + "logs");
    EXPECT_FALSE(log.isEmpty());
    ASSERT_FALSE(token.empty());
    EXPECT_FALSE(log.contains(QByteArray::fromStdString(token)));
    // Nor does the room's own log.
    const std::string roomLog = room.output();
    EXPECT_EQ(std::string::npos, roomLog.find(kPassword));
    EXPECT_EQ(std::string::npos, roomLog.find(kWrongPassword));
    EXPECT_EQ(std::string::npos, roomLog.find(token));
}

// An account with a mailed second factor: the room's masked address in a box, then the code
// dialog; a wrong code is told in the skin's words and message box and the dialog stays, the code
// the room mailed for this login logs in ("flow-login-tfacode-wrong.png",
// "flow-login-tfacode-wrong-de.png").
void runSecondFactorFlow(bool german, const char* wrongCodeSentence)
{
    roomtest::registerCatalogueOnce();
    nettest::TempDir docs;
    roomtest::Room room({"--http-root", docs.path()}, {{"mailcode", "second-Step-5", "tfa=E", "482913"}});
    appmanagertest::CManagerHome home;
    if (german)
    {
        // German chosen in an earlier run: the program's settings store holds it.
        QCoreApplication::setApplicationName(QString::fromUtf8(Poker::cc::CSimpleAppManager::kProductName));
        QCoreApplication::setOrganizationDomain(
            QString::fromUtf8(Poker::cc::CSimpleAppManager::kOrganisationDomain));
        Poker::cc::CAppSettings().setString("Settings/locale", "de");
    }
    CShotWindows* windows = nullptr;
    int step = 0;
    QString delivery;
    QString wrongAnswer;
    bool skinnedBox = false;
    std::string mailed;
    QString status;
    const auto drive = [&]() -> bool
    {
        Poker::forms::CLoginDialog* dialog = Poker::forms::CLoginDialog::openDialog();
        Poker::forms::ILoginTfaCodePanel* panel = Poker::forms::ILoginTfaCodePanel::openPanel();
        QWidget* modal = QApplication::activeModalWidget();
        switch (step)
        {
        case 0:
            if (!dialog || !dialog->isWindow() || !Poker::scl::WIN(dialog->loginButton())->isEnabled())
                return false;
            step = 1;
            logIn(dialog, "mailcode", "second-Step-5");
            return false;
        case 1:
            if (!dialog || !(modal = boxOver(widgetOf(dialog))))
                return false;
            delivery = textsOf(modal);
            step = 2;
            answer(modal);
            return false;
        case 2:
        {
            if (!panel)
                return false;
            auto* panelWindow = dynamic_cast<Poker::scl::IWindow*>(panel->asPanel());
            if (!panelWindow || !panelWindow->isWindow() || !widgetOf(panelWindow)->isVisible())
                return false;
            for (int i = 0; i < 10; ++i)
                QApplication::processEvents(QEventLoop::AllEvents, 10);
            widgetOf(panelWindow)->window()->grab().save(shotPath("flow-login-tfacode"));
            Poker::scl::WIN(panel->codeEdit())->setText("000000");
            panel->editTextChanged(panel->codeEdit());
            // A press while the button is still off is lost: the next turn tries again.
            if (!Poker::scl::WIN(panel->loginButton())->isEnabled())
                return false;
            step = 3;
            panel->buttonClicked(panel->loginButton());
            return false;
        }
        case 3:
        {
            if (!panel)
                return false;
            QWidget* top = widgetOf(dynamic_cast<Poker::scl::IWindow*>(panel->asPanel()))->window();
            if (!(modal = boxOver(top)))
                return false;
            wrongAnswer = textsOf(modal);
            skinnedBox = dynamic_cast<Poker::gui::CMessageBoxDialog*>(
                             Poker::scl::IWindow::windowFromQObject(modal)) != nullptr;
            modal->grab().save(shotPath(german ? "flow-login-tfacode-wrong-de" : "flow-login-tfacode-wrong"));
            step = 4;
            answer(modal);
            return false;
        }
        case 4:
        {
            if (!panel || !Poker::scl::WIN(panel->loginButton())->isWindow())
                return false;
            QWidget* top = widgetOf(dynamic_cast<Poker::scl::IWindow*>(panel->asPanel()))->window();
            if (boxOver(top))
                return false;
            // The code the room mailed when this login asked for one.
            std::istringstream lines(roomtest::readFile(room.dir() + "/activation-codes.txt"));
            for (std::string line; std::getline(lines, line);)
                if (line.rfind("two-step:mailcode\t", 0) == 0)
                    mailed = line.substr(std::strlen("two-step:mailcode\t"));
            if (mailed.size() != 6)
                return false;
            Poker::scl::WIN(panel->codeEdit())->setText(mailed.c_str());
            panel->editTextChanged(panel->codeEdit());
            if (!Poker::scl::WIN(panel->loginButton())->isEnabled())
                return false;
            step = 5;
            panel->buttonClicked(panel->loginButton());
            return false;
        }
        default:
            return statusNamesThePlayer(windows, status);
        }
    };
    EXPECT_EQ(runProgram(room, docs.path(), home, windows, drive), 0);
    EXPECT_EQ(5, step);
    EXPECT_EQ(QString("Logged in as mailcode"), status);
    // The room's address comes masked.
    EXPECT_TRUE(delivery.contains("***")) << delivery.toStdString();
    // The skin's sentence, not the room's own words: the code typed was wrong.
    EXPECT_TRUE(wrongAnswer.contains(QString::fromUtf8(wrongCodeSentence))) << wrongAnswer.toStdString();
    EXPECT_FALSE(wrongAnswer.contains("second factor")) << wrongAnswer.toStdString();
    EXPECT_TRUE(skinnedBox) << "the wrong code is told in the skin's message box";
    const QByteArray logs = programtest::filesBelow(home.path());
    EXPECT_FALSE(logs.contains("482913"));
    EXPECT_FALSE(mailed.empty() || logs.contains(QByteArray::fromStdString(mailed)));
    EXPECT_FALSE(logs.contains("second-Step-5"));
    Poker::CLocalizedStringBundle::instance().setSuffix("");
}

TEST(LoginFlow, TheSecondFactorCodeCompletesTheLogin)
{
    runSecondFactorFlow(false, "The login code is wrong. Check the code you received and enter it again.");
}

TEST(LoginFlow, TheSecondFactorCodeCompletesTheLoginInGerman)
{
    runSecondFactorFlow(
        true, "Der Anmeldecode ist falsch. Prüfen Sie den erhaltenen Code und geben Sie ihn erneut ein.");
}

// A player of a two-step account clicks into each field the first login form shows and types on
// the keyboard, the code too when the form shows a field for it. The first form takes the name and
// the password only ("flow-login-first-step.png"): the room then asks for the code, which the code
// dialog takes, and he is logged in. A code typed at the first form never reaches the password.
TEST(LoginFlow, TheFirstFormTakesNameAndPasswordAndTheCodeItsOwnStep)
{
    roomtest::registerCatalogueOnce();
    nettest::TempDir docs;
    const char* const name = "twostep";
    const char* const password = "second5step";
    roomtest::Room room({"--http-root", docs.path()}, {{name, password, "tfa=E", "482913"}});
    appmanagertest::CManagerHome home;
    CShotWindows* windows = nullptr;
    enum EStep
    {
        sFirstForm,
        sAnswer,
        sCode,
        sLoggedIn
    };
    EStep step = sFirstForm;
    bool codeFieldShown = false;
    bool typedIntoEdits = false;
    QString typedPassword;
    QString firstAnswer;
    bool codeTyped = false;
    QString status;
    const auto edit = [](Poker::scl::IWindow* window)
    {
        QWidget* widget = widgetOf(window);
        auto* line = qobject_cast<QLineEdit*>(widget);
        return line != nullptr || widget == nullptr ? line : widget->findChild<QLineEdit*>();
    };
    const auto clickAndType = [](QLineEdit* line, const QString& text)
    {
        return programtest::realClick(line) &&
               programtest::waitUntil([&] { return line->hasFocus(); }, roomtest::kLimit) &&
               programtest::realType(text) &&
               programtest::waitUntil(
                   [&] { return QApplication::focusWidget() != line || line->text().endsWith(text); },
                   roomtest::kLimit);
    };
    const auto drive = [&]() -> bool
    {
        Poker::forms::CLoginDialog* dialog = Poker::forms::CLoginDialog::openDialog();
        Poker::forms::ILoginTfaCodePanel* panel = Poker::forms::ILoginTfaCodePanel::openPanel();
        QWidget* modal = QApplication::activeModalWidget();
        switch (step)
        {
        case sFirstForm:
        {
            if (!dialog || !dialog->isWindow() || !Poker::scl::WIN(dialog->loginButton())->isEnabled() ||
                !widgetOf(dialog)->isVisible() || boxOver(widgetOf(dialog)))
                return false;
            for (int i = 0; i < 20; ++i)
                QApplication::processEvents(QEventLoop::AllEvents, 10);
            widgetOf(dialog)->grab().save(shotPath("flow-login-first-step"));
            QLineEdit* nameLine = edit(Poker::scl::WIN(dialog->loginEdit()));
            QLineEdit* passwordLine = edit(Poker::scl::WIN(dialog->passwordEdit()));
            QLineEdit* codeLine = edit(Poker::scl::WIN(dialog->codeEdit()));
            typedIntoEdits = nameLine && passwordLine && clickAndType(nameLine, name) &&
                             clickAndType(passwordLine, password);
            // The walker's way: the code goes where the form offers a field for it.
            codeFieldShown = codeLine != nullptr && codeLine->isVisible();
            if (codeFieldShown)
            {
                programtest::realClick(codeLine);
                programtest::realType("482913");
                // The click after the keys comes once they are handled, wherever they went.
                clickAndType(nameLine, QString());
            }
            typedPassword = passwordLine ? passwordLine->text() : QString();
            step = sAnswer;
            programtest::realClick(widgetOf(Poker::scl::WIN(dialog->loginButton())));
            return false;
        }
        case sAnswer:
            if (!dialog || !(modal = boxOver(widgetOf(dialog))))
                return false;
            firstAnswer = textsOf(modal);
            answer(modal);
            if (!firstAnswer.contains("***"))
            {
                // Not the room's call for the code: the login went wrong, the case ends.
                if ((dialog = Poker::forms::CLoginDialog::openDialog()))
                    dialog->closeDialog(0);
                return true;
            }
            step = sCode;
            return false;
        case sCode:
        {
            if (!panel)
                return false;
            QWidget* top = widgetOf(dynamic_cast<Poker::scl::IWindow*>(panel->asPanel()))->window();
            QLineEdit* codeLine = edit(Poker::scl::WIN(panel->codeEdit()));
            if (!top->isVisible() || boxOver(top) || codeLine == nullptr || !codeLine->isVisible())
                return false;
            std::string mailed;
            std::istringstream lines(roomtest::readFile(room.dir() + "/activation-codes.txt"));
            const std::string key = std::string("two-step:") + name + "\t";
            for (std::string line; std::getline(lines, line);)
                if (line.rfind(key, 0) == 0)
                    mailed = line.substr(key.size());
            if (mailed.size() != 6)
                return false;
            codeTyped = clickAndType(codeLine, QString::fromStdString(mailed));
            QWidget* button = widgetOf(Poker::scl::WIN(panel->loginButton()));
            if (!programtest::waitUntil([&] { return button->isEnabled(); }, roomtest::kLimit))
                return true;
            programtest::realClick(button);
            step = sLoggedIn;
            return false;
        }
        case sLoggedIn:
            return statusNamesThePlayer(windows, status);
        }
        return false;
    };
    EXPECT_EQ(0, runProgram(room, docs.path(), home, windows, drive));
    EXPECT_TRUE(typedIntoEdits);
    EXPECT_FALSE(codeFieldShown) << "the first form shows a field for the code";
    EXPECT_EQ(std::string(password), typedPassword.toStdString());
    // The room asks for the code (its masked address), not a wrong password.
    EXPECT_TRUE(firstAnswer.contains("***")) << firstAnswer.toStdString();
    EXPECT_TRUE(codeTyped);
    EXPECT_EQ("Logged in as twostep", status.toStdString());
}

// Five wrong codes typed into the code dialog of a mailed second factor: four are told wrong, the
// fifth locks the second step. Its box is titled as a locked login, not as the server, says the
// wait in minutes, and the code dialog closes with it: no further code can be typed until the
// player logs in again ("flow-login-tfacode-locked.png", "flow-login-tfacode-locked-de.png").
void runLockedSecondStepFlow(bool german, const char* wrongCodeSentence, const char* lockedCaption,
                             const char* lockedSentence)
{
    roomtest::registerCatalogueOnce();
    nettest::TempDir docs;
    roomtest::Room room({"--http-root", docs.path()}, {{"lockcode", "second-Step-7", "tfa=E", "482913"}});
    appmanagertest::CManagerHome home;
    if (german)
    {
        QCoreApplication::setApplicationName(QString::fromUtf8(Poker::cc::CSimpleAppManager::kProductName));
        QCoreApplication::setOrganizationDomain(
            QString::fromUtf8(Poker::cc::CSimpleAppManager::kOrganisationDomain));
        Poker::cc::CAppSettings().setString("Settings/locale", "de");
    }
    CShotWindows* windows = nullptr;
    enum EStep
    {
        sLogIn,
        sDelivery,
        sTypeCode,
        sAnswer,
        sClosed,
        sDone
    };
    EStep step = sLogIn;
    std::vector<QString> answers;
    QString lockTitle;
    bool panelBehindTheLock = false;
    bool panelAfterTheLock = true;
    bool lockShot = false;
    const auto drive = [&]() -> bool
    {
        Poker::forms::CLoginDialog* dialog = Poker::forms::CLoginDialog::openDialog();
        Poker::forms::ILoginTfaCodePanel* panel = Poker::forms::ILoginTfaCodePanel::openPanel();
        QWidget* modal = QApplication::activeModalWidget();
        QWidget* panelTop =
            panel ? widgetOf(dynamic_cast<Poker::scl::IWindow*>(panel->asPanel()))->window() : nullptr;
        switch (step)
        {
        case sLogIn:
            if (!dialog || !dialog->isWindow() || !Poker::scl::WIN(dialog->loginButton())->isEnabled())
                return false;
            step = sDelivery;
            logIn(dialog, "lockcode", "second-Step-7");
            return false;
        case sDelivery:
            if (!dialog || !(modal = boxOver(widgetOf(dialog))))
                return false;
            step = sTypeCode;
            answer(modal);
            return false;
        case sTypeCode:
        {
            if (!panel || !panelTop->isVisible() || boxOver(panelTop))
                return false;
            QWidget* edit = widgetOf(Poker::scl::WIN(panel->codeEdit()));
            auto* line = qobject_cast<QLineEdit*>(edit);
            if (line == nullptr && edit != nullptr)
                line = edit->findChild<QLineEdit*>();
            if (line == nullptr || !line->isVisible())
                return false;
            line->setFocus();
            line->selectAll();
            QTest::keyClick(line, Qt::Key_Backspace);
            QTest::keyClicks(line, QString("00000%1").arg(answers.size()));
            QWidget* button = widgetOf(Poker::scl::WIN(panel->loginButton()));
            // A click while the button is still off is lost: the next turn types again.
            if (!button->isEnabled())
                return false;
            QTest::mouseClick(button, Qt::LeftButton);
            step = sAnswer;
            return false;
        }
        case sAnswer:
        {
            if (!modal || !modal->isVisible() || modal == panelTop || (dialog && modal == widgetOf(dialog)))
                return false;
            for (int i = 0; i < 10; ++i)
                QApplication::processEvents(QEventLoop::AllEvents, 10);
            answers.push_back(textsOf(modal));
            if (answers.size() == 5)
            {
                lockTitle = modal->windowTitle();
                panelBehindTheLock = panel != nullptr;
                lockShot = modal->grab().save(
                    shotPath(german ? "flow-login-tfacode-locked-de" : "flow-login-tfacode-locked"));
            }
            answer(modal);
            step = answers.size() < 5 ? sTypeCode : sClosed;
            return false;
        }
        case sClosed:
            // The code dialog goes with the lock's box; a code dialog still open after the box
            // would take codes the room refuses for ten minutes.
            if (modal && modal->isVisible() && modal != panelTop && !(dialog && modal == widgetOf(dialog)))
                return false;
            for (int i = 0; i < 20; ++i)
                QApplication::processEvents(QEventLoop::AllEvents, 10);
            panel = Poker::forms::ILoginTfaCodePanel::openPanel();
            panelTop =
                panel ? widgetOf(dynamic_cast<Poker::scl::IWindow*>(panel->asPanel()))->window() : nullptr;
            panelAfterTheLock = panel != nullptr && panelTop->isVisible();
            // Left open: the case ends with its Cancel.
            if (panelAfterTheLock)
                QTest::mouseClick(widgetOf(Poker::scl::WIN(panel->cancelButton())), Qt::LeftButton);
            step = sDone;
            return false;
        case sDone:
            if (panel != nullptr && panelTop->isVisible())
                return false;
            // The program offers its login form again; closed, it ends the case.
            if (dialog == nullptr || !dialog->isWindow())
                return false;
            dialog->closeDialog(0);
            return true;
        }
        return false;
    };
    EXPECT_EQ(0, runProgram(room, docs.path(), home, windows, drive));
    ASSERT_EQ(5u, answers.size());
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(answers[i].contains(QString::fromUtf8(wrongCodeSentence))) << answers[i].toStdString();
    EXPECT_TRUE(answers[4].contains(QString::fromUtf8(lockedSentence))) << answers[4].toStdString();
    EXPECT_FALSE(answers[4].contains(QRegularExpression("\\d+ s\\b"))) << answers[4].toStdString();
    EXPECT_EQ(std::string(lockedCaption), lockTitle.toStdString());
    EXPECT_TRUE(panelBehindTheLock);
    EXPECT_FALSE(panelAfterTheLock) << "the code dialog stays open after the lock";
    EXPECT_TRUE(lockShot);
    Poker::CLocalizedStringBundle::instance().setSuffix("");
}

TEST(LoginFlow, FiveWrongCodesLockTheSecondStepAndCloseTheCodeDialog)
{
    runLockedSecondStepFlow(false, "The login code is wrong.", "Login locked",
                            "Too many wrong login codes. Please log in again in 10 min.");
}

TEST(LoginFlow, FiveWrongCodesLockTheSecondStepAndCloseTheCodeDialogInGerman)
{
    runLockedSecondStepFlow(true, "Der Anmeldecode ist falsch.", "Anmeldung gesperrt",
                            "Zu viele falsche Anmeldecodes. Bitte melden Sie sich in 10 min erneut an.");
}

// An account waiting for its activation: the activation dialog opens over the login, the
// e-mailed code activates it and the player is logged in with the login's name and password.
TEST(LoginFlow, TheActivationCodeActivatesAndLogsIn)
{
    roomtest::registerCatalogueOnce();
    nettest::TempDir docs;
    roomtest::Room room({"--http-root", docs.path()}, {{"newcomer", "first-Time-3", "activation", ""}});
    std::string code;
    {
        std::istringstream lines(roomtest::readFile(room.dir() + "/activation-codes.txt"));
        std::string line;
        while (std::getline(lines, line))
            if (line.rfind("newcomer\t", 0) == 0)
                code = line.substr(9);
    }
    ASSERT_FALSE(code.empty());
    appmanagertest::CManagerHome home;
    CShotWindows* windows = nullptr;
    int step = 0;
    QString status;
    QString activated;
    const auto drive = [&]() -> bool
    {
        Poker::forms::CLoginDialog* dialog = Poker::forms::CLoginDialog::openDialog();
        QWidget* modal = QApplication::activeModalWidget();
        switch (step)
        {
        case 0:
            if (!dialog || !dialog->isWindow() || !Poker::scl::WIN(dialog->loginButton())->isEnabled())
                return false;
            step = 1;
            logIn(dialog, "newcomer", "first-Time-3");
            return false;
        case 1:
        {
            auto* activation = qobject_cast<Poker::forms::CActivateAccountDialog*>(modal);
            if (!activation || !activation->isVisible())
                return false;
            activation->findChild<QLineEdit*>("m_eActivationCode")->setText(QString::fromStdString(code));
            step = 2;
            QTimer::singleShot(0, activation,
                               [activation] { activation->findChild<QPushButton*>("m_btnOk")->click(); });
            return false;
        }
        case 2:
        {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box || !box->isVisible())
                return false;
            activated = box->text();
            step = 3;
            box->accept();
            return false;
        }
        default:
            return statusNamesThePlayer(windows, status);
        }
    };
    EXPECT_EQ(runProgram(room, docs.path(), home, windows, drive), 0);
    EXPECT_EQ(3, step);
    EXPECT_EQ(QString("Your account is activated."), activated);
    EXPECT_EQ(QString("Logged in as newcomer"), status);
    const QByteArray logs = programtest::filesBelow(home.path());
    EXPECT_FALSE(logs.contains(QByteArray::fromStdString(code)));
    EXPECT_FALSE(logs.contains("first-Time-3"));
}

// Six wrong passwords typed into the login form: the fifth and the sixth are told the room's wait
// in the skin's words ("login-wait.png"); once the room's clock is past the wait, the right
// password logs in.
TEST(LoginFlow, SixWrongPasswordsShowTheRoomsWaitAndTheRightOneLogsInAfterIt)
{
    roomtest::registerCatalogueOnce();
    nettest::TempDir docs;
    nettest::TempDir control;
    const std::string controlFile = control.file("faults.txt");
    nettest::writeFile(controlFile, "");
    roomtest::Room room({"--http-root", docs.path(), "--control", controlFile},
                        {{kPlayer, kPassword, "", ""}});
    appmanagertest::CManagerHome home;
    CShotWindows* windows = nullptr;
    enum EStep
    {
        sTry,
        sAnswer,
        sMoveClock,
        sClockMoved,
        sRight,
        sLoggedIn
    };
    EStep step = sTry;
    std::vector<QString> answers;
    bool waitShot = false;
    QString status;
    // The player types into the form's fields and clicks its login button.
    const auto typeAndClick = [](Poker::forms::CLoginDialog* dialog, const char* password)
    {
        const auto typeInto = [](Poker::scl::IWindow* field, const char* text)
        {
            QWidget* widget = widgetOf(field);
            auto* line = qobject_cast<QLineEdit*>(widget);
            if (line == nullptr && widget != nullptr)
                line = widget->findChild<QLineEdit*>();
            ASSERT_NE(line, nullptr);
            line->setFocus();
            line->selectAll();
            QTest::keyClick(line, Qt::Key_Backspace);
            QTest::keyClicks(line, QString::fromUtf8(text));
        };
        typeInto(Poker::scl::WIN(dialog->loginEdit()), kPlayer);
        typeInto(Poker::scl::WIN(dialog->passwordEdit()), password);
        QTest::mouseClick(widgetOf(Poker::scl::WIN(dialog->loginButton())), Qt::LeftButton);
    };
    const auto drive = [&]() -> bool
    {
        Poker::forms::CLoginDialog* dialog = Poker::forms::CLoginDialog::openDialog();
        QWidget* form = dialog ? widgetOf(dialog) : nullptr;
        const bool ready = dialog && dialog->isWindow() && form->isVisible() && !boxOver(form) &&
                           Poker::scl::WIN(dialog->loginButton())->isEnabled();
        switch (step)
        {
        case sTry:
            if (!ready)
                return false;
            typeAndClick(dialog, kWrongPassword);
            step = sAnswer;
            return false;
        case sAnswer:
        {
            QWidget* box = form ? boxOver(form) : nullptr;
            if (!box)
                return false;
            for (int i = 0; i < 10; ++i)
                QApplication::processEvents(QEventLoop::AllEvents, 10);
            answers.push_back(textsOf(box));
            if (answers.size() == 6)
                waitShot = box->grab().save(shotPath("login-wait"));
            answer(box);
            step = answers.size() < 6 ? sTry : sMoveClock;
            return false;
        }
        case sMoveClock:
            // The room's clock runs past any wait the throttle set.
            nettest::writeFile(controlFile, "clock@+600\n");
            step = sClockMoved;
            return false;
        case sClockMoved:
            if (room.conversation().find("clock") != std::string::npos)
                step = sRight;
            return false;
        case sRight:
            if (!ready)
                return false;
            typeAndClick(dialog, kPassword);
            step = sLoggedIn;
            return false;
        case sLoggedIn:
            return statusNamesThePlayer(windows, status);
        }
        return false;
    };
    EXPECT_EQ(0, runProgram(room, docs.path(), home, windows, drive));
    ASSERT_EQ(6u, answers.size());
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(answers[i].contains("The player name or the password is wrong."))
            << answers[i].toStdString();
    // The wait in the skin's words, with the room's seconds.
    const QRegularExpression wait("Too many failed logins\\. Please wait \\d+ s and try again\\.");
    EXPECT_TRUE(wait.match(answers[4]).hasMatch()) << answers[4].toStdString();
    EXPECT_TRUE(wait.match(answers[5]).hasMatch()) << answers[5].toStdString();
    EXPECT_TRUE(waitShot);
    EXPECT_EQ(QString("Logged in as ") + kPlayer, status);
}

// "Forgot your password?" on the login form opens the room's password recovery page
// ("/restore-password" on the room's "RestorePasswordURL") over it; closed, the form takes the
// login as before.
TEST(LoginFlow, ForgotOpensTheRoomsRecoveryPage)
{
    roomtest::registerCatalogueOnce();
    nettest::TempDir docs;
    roomtest::Room room({"--http-root", docs.path()}, {{"forgetful", "Found-It-Again-8", "", ""}});
    appmanagertest::CManagerHome home;
    CShotWindows* windows = nullptr;
    int step = 0;
    std::string skinPath;
    std::string address;
    bool overTheForm = false;
    QString status;
    const auto drive = [&]() -> bool
    {
        Poker::forms::CLoginDialog* dialog = Poker::forms::CLoginDialog::openDialog();
        switch (step)
        {
        case 0:
        {
            if (!dialog || !dialog->isWindow() || !Poker::scl::WIN(dialog->loginButton())->isEnabled())
                return false;
            QLabel* forgot = labelShowing(widgetOf(dialog), "Forgot your password?");
            if (!forgot)
                return true;
            step = 1;
            // The link's own signal, as a click on it gives; the page's loop runs outside this call.
            QTimer::singleShot(0, forgot, [forgot] { emit forgot->linkActivated(forgot->text()); });
            return false;
        }
        case 1:
        {
            // The page opens modeless over the form.
            Poker::forms::CRestorePasswordHTMLDialog* page = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* shown = dynamic_cast<Poker::forms::CRestorePasswordHTMLDialog*>(
                        Poker::scl::IWindow::windowFromQObject(top));
                    shown && top->isVisible())
                    page = shown;
            if (!page || !page->banner())
                return false;
            skinPath = page->skinPath().toStdString();
            address = page->banner()->m_currentUrl.toStdString();
            overTheForm = dialog && dialog->isWindow() && widgetOf(dialog)->isVisible();
            // No picture: the web engine starts once per process, so a later case's page stays
            // empty; its address is what the form hands the room.
            step = 2;
            page->closeDialog(0);
            return false;
        }
        case 2:
            if (!dialog || !dialog->isWindow() || QApplication::activeModalWidget() != widgetOf(dialog) ||
                !Poker::scl::WIN(dialog->loginButton())->isEnabled())
                return false;
            step = 3;
            logIn(dialog, "forgetful", "Found-It-Again-8");
            return false;
        default:
            return statusNamesThePlayer(windows, status);
        }
    };
    EXPECT_EQ(runProgram(room, docs.path(), home, windows, drive), 0);
    EXPECT_EQ(3, step);
    EXPECT_EQ("/restore-password", skinPath);
    const int httpsPort = programtest::httpsPortOf(room.output());
    EXPECT_EQ(0u, address.rfind("https://", 0)) << address;
    EXPECT_NE(std::string::npos, address.find(":" + std::to_string(httpsPort) + "/")) << address;
    EXPECT_NE(std::string::npos, address.find("restore-password")) << address;
    EXPECT_TRUE(overTheForm);
    EXPECT_EQ(QString("Logged in as forgetful"), status);
}

// German chosen on the login form turns its texts German, its links too; once logged in, the
// language's choice tells the room "de" for the account's notifications.
TEST(LoginFlow, GermanReachesTheFormAndTheRoom)
{
    roomtest::registerCatalogueOnce();
    nettest::TempDir docs;
    roomtest::Room room({"--http-root", docs.path()}, {{"sprachfan", "Deutsch-Bitte-4", "", ""}});
    appmanagertest::CManagerHome home;
    CShotWindows* windows = nullptr;
    int step = 0;
    bool offeredBefore = false;
    bool offeredWhileOpen = false;
    QString germanTexts;
    int listWait = 0;
    std::string languageBefore;
    std::string languageAfter;
    const auto drive = [&]() -> bool
    {
        Poker::cc::CAppManager* manager = Poker::cc::CAppManager::instance();
        Poker::forms::CLoginDialog* dialog = Poker::forms::CLoginDialog::openDialog();
        switch (step)
        {
        case 0:
        {
            if (!manager)
                return false;
            if (!dialog)
            {
                // Until the lobby's first "Ready" (which offers the login) nothing offered it.
                if (windows != nullptr && windows->m_window != nullptr &&
                    windows->m_window->statusText() != "Ready")
                    offeredBefore = offeredBefore || manager->isLoginOffered();
                return false;
            }
            if (!dialog->isWindow() || !Poker::scl::WIN(dialog->loginButton())->isEnabled())
                return false;
            offeredWhileOpen = manager->isLoginOffered();
            if (!dialog->languagePanel())
                return true;
            step = 1;
            dialog->languagePanel()->buttonClicked(dialog->languagePanel()->languageButton());
            return false;
        }
        case 1:
        {
            Poker::forms::ILanguageButtonPanel* button = dialog ? dialog->languagePanel() : nullptr;
            if (!button)
                return false;
            // A resize of the form drops an open list: after a while the player presses the
            // button again.
            if (!button->selectionPanel())
            {
                if (++listWait % 25 == 0 && !button->languageButton()->isChecked())
                    button->buttonClicked(button->languageButton());
                return false;
            }
            QWidget* shown = widgetOf(dynamic_cast<Poker::scl::IWindow*>(button->selectionPanel()));
            if (!shown || !shown->isVisible())
                return false;
            auto* list = dynamic_cast<Poker::forms::ILanguageSelectionPanel*>(button->selectionPanel());
            if (!list)
                return true;
            for (const auto& box : list->languageBoxes())
                if (Poker::scl::WIN(box.get())->ctrlTag() == "de")
                {
                    step = 3;
                    box->setCheckState(true, true);
                }
            return step != 3;
        }
        case 3:
            if (!dialog)
                return false;
            germanTexts = textsOf(widgetOf(dialog));
            if (!germanTexts.contains(QString::fromUtf8("Passwort vergessen?")))
                return false;
            for (int i = 0; i < 10; ++i)
                QApplication::processEvents(QEventLoop::AllEvents, 10);
            widgetOf(dialog)->grab().save(shotPath("login-de"));
            step = 4;
            logIn(dialog, "sprachfan", "Deutsch-Bitte-4");
            return false;
        case 4:
            if (!windows ||
                !QString::fromUtf8(windows->m_window->statusText().c_str()).startsWith("Logged in as"))
                return false;
            languageBefore = manager->dataModel()->account().info().notificationLang.toStdString();
            step = 5;
            // The choice of German once logged in.
            Poker::forms::ILanguageSelectionPanel::selectLanguage("de", nullptr);
            return false;
        default:
            languageAfter = manager->dataModel()->account().info().notificationLang.toStdString();
            return languageAfter == "de";
        }
    };
    EXPECT_EQ(runProgram(room, docs.path(), home, windows, drive), 0);
    EXPECT_EQ(5, step);
    EXPECT_FALSE(offeredBefore);
    EXPECT_TRUE(offeredWhileOpen);
    EXPECT_TRUE(germanTexts.contains("Spielername")) << germanTexts.toStdString();
    EXPECT_FALSE(germanTexts.contains("Forgot your password?")) << germanTexts.toStdString();
    EXPECT_EQ("en", languageBefore);
    EXPECT_EQ("de", languageAfter);
    Poker::CLocalizedStringBundle::instance().setSuffix("");
}

} // namespace loginflowtest

namespace loginflowtest
{

// The run's first login asks the room for the client's release notes ("client" "desktop", the
// version) once and shows them in their window ("release-notes.png"), no taller than the notes:
// the page holds them whole with little to spare, the OK button right under it.
TEST(LoginFlow, TheFirstLoginShowsTheReleaseNotesOfTheClientsVersion)
{
    roomtest::registerCatalogueOnce();
    nettest::TempDir docs;
    roomtest::Room room({"--http-root", docs.path()}, {{kPlayer, kPassword, "", ""}});
    appmanagertest::CManagerHome home;
    CShotWindows* windows = nullptr;
    int step = 0;
    int settled = 0;
    bool shot = false;
    bool closeButton = false;
    QString title;
    QPointer<QWidget> notes;
    std::string asked;
    int notesHeight = -1;
    int pageHeight = -1;
    int pageBottom = -1;
    int buttonTop = -1;
    int buttonBottom = -1;
    int windowHeight = -1;
    const auto drive = [&]() -> bool
    {
        if (asked.empty())
            asked = room.process().waitForLine("localroom: webapi POST users/me/release-notes",
                                               std::chrono::milliseconds(1));
        Poker::forms::CLoginDialog* dialog = Poker::forms::CLoginDialog::openDialog();
        if (step == 0)
        {
            if (!dialog || !dialog->isWindow() || !Poker::scl::WIN(dialog->loginButton())->isEnabled())
                return false;
            Poker::scl::WIN(dialog->loginEdit())->setText(kPlayer);
            Poker::scl::WIN(dialog->passwordEdit())->setText(kPassword);
            step = 1;
            dialog->buttonClicked(dialog->loginButton());
            return false;
        }
        if (step == 1)
        {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible() && window->windowTitle() == QLatin1String("WHAT'S NEW"))
                    notes = window;
            if (!notes)
                return false;
            step = 2;
        }
        if (step == 2)
        {
            // The notes measured in the page itself once it has loaded them.
            std::vector<QPointer<QWidget>> children;
            for (QWidget* child : notes->findChildren<QWidget*>())
                children.emplace_back(child);
            for (const QPointer<QWidget>& child : children)
            {
                auto* page = child.isNull() ? nullptr
                                            : dynamic_cast<Poker::scl::IBanner*>(
                                                  Poker::scl::IWindow::windowFromQObject(child.data()));
                if (page == nullptr || !child->isVisible())
                    continue;
                // The notes' height: the page scrolls (the notes taller than the page) or the
                // bottom of their last block with its margin.
                const std::string height =
                    page->evaluateJavaScript(
                            "(function () { var b = document.body;"
                            " if (document.readyState !== 'complete' || !b.innerText.trim()) return '';"
                            " var e = document.documentElement;"
                            " if (e.scrollHeight > e.clientHeight) return String(e.scrollHeight);"
                            " var bottom = 0; for (var i = 0; i < b.children.length; ++i) {"
                            " var c = b.children[i]; bottom = Math.max(bottom, "
                            "c.getBoundingClientRect().bottom +"
                            " parseFloat(getComputedStyle(c).marginBottom)); }"
                            " return String(Math.ceil(bottom)); })()")
                        .c_str();
                if (child.isNull() || notes.isNull() || height.empty())
                    continue;
                notesHeight = std::stoi(height);
                pageHeight = child->height();
                pageBottom = child->mapTo(notes, QPoint(0, child->height())).y();
            }
            if (notesHeight < 0)
                return false;
            step = 3;
        }
        // The page is drawn by the web engine: a moment before the picture.
        if (step == 3 && ++settled < 20)
            return false;
        title = notes->windowTitle();
        for (QAbstractButton* button : notes->findChildren<QAbstractButton*>())
            if (button->isVisible() && button->text() == QLatin1String("OK"))
            {
                closeButton = true;
                buttonTop = button->mapTo(notes, QPoint(0, 0)).y();
                buttonBottom = buttonTop + button->height();
            }
        windowHeight = notes->height();
        shot = notes->grab().save(shotPath("release-notes"));
        notes->close();
        return true;
    };
    EXPECT_EQ(runProgram(room, docs.path(), home, windows, drive), 0);
    EXPECT_EQ(3, step);
    EXPECT_EQ(QString("WHAT'S NEW"), title);
    EXPECT_TRUE(closeButton);
    // The notes fit the page, which is no large empty box around them.
    EXPECT_GT(notesHeight, 0);
    EXPECT_LE(notesHeight, pageHeight) << "the page scrolls";
    EXPECT_LE(pageHeight - notesHeight, 48) << "notes " << notesHeight << " px in a page of " << pageHeight;
    // The OK button right under the page, inside the window.
    EXPECT_GE(buttonTop, pageBottom);
    EXPECT_LE(buttonTop - pageBottom, 24) << "page ends at " << pageBottom << ", button at " << buttonTop;
    EXPECT_LE(buttonBottom, windowHeight);
    EXPECT_TRUE(shot);
    // The room's log names the parts and their sizes, never their values.
    EXPECT_NE(std::string::npos, asked.find("part client(7 bytes)")) << asked;
    EXPECT_NE(std::string::npos, asked.find("part version(")) << asked;
    // Asked once in the run.
    EXPECT_TRUE(
        room.process()
            .waitForLine("localroom: webapi POST users/me/release-notes", std::chrono::milliseconds(200))
            .empty());
}

// SIGTERM while the login form is open ends its loop and the program's with 0.
TEST(LoginFlow, SigtermWithTheFormOpenEndsWithZero)
{
    roomtest::registerCatalogueOnce();
    nettest::TempDir docs;
    roomtest::Room room({"--http-root", docs.path()}, {{kPlayer, kPassword, "", ""}});
    appmanagertest::CManagerHome home;
    const int httpsPort = programtest::httpsPortOf(room.output());
    ASSERT_NE(httpsPort, 0) << room.output();
    programtest::copyFolder(KAV_CONTENT_DIR "/", home.bundle());
    programtest::writeRoomContent(home.bundle(), room.lobbyPort(), room.caPem());
    const QByteArray listing = programtest::contentListing(home.bundle());
    programtest::writeUpdateAddress(home.bundle(), httpsPort, listing);
    programtest::writeServerList(QString::fromStdString(docs.path()), httpsPort, listing);
    Poker::main::CProgramSeams seams;
    seams.prepare = [&home](Poker::cc::CAppManager& manager)
    {
        manager.setInstanceFolder(home.instances());
        manager.setClosePause(0);
    };
    bool sent = false;
    bool timedOut = false;
    // The program's own loop; a timer sends the signal once the form is up.
    seams.exec = [&]
    {
        QTimer driver;
        driver.setInterval(20);
        QObject::connect(&driver, &QTimer::timeout,
                         [&]
                         {
                             Poker::forms::CLoginDialog* dialog = Poker::forms::CLoginDialog::openDialog();
                             if (sent || !dialog || !dialog->isWindow() || !widgetOf(dialog)->isVisible())
                                 return;
                             sent = true;
                             ::kill(::getpid(), SIGTERM);
                         });
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout,
                         [&]
                         {
                             timedOut = true;
                             if (Poker::forms::CLoginDialog* dialog =
                                     Poker::forms::CLoginDialog::openDialog())
                                 dialog->closeDialog(0);
                             QCoreApplication::exit(3);
                         });
        driver.start();
        limit.start(static_cast<int>(kFlowLimit.count()));
        return QApplication::exec();
    };
    programtest::checkWindowsLeft(seams);
    char name[] = "kavpoker";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(Poker::main::run(1, argv, seams), 0);
    EXPECT_TRUE(sent);
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(nullptr, Poker::forms::CLoginDialog::openDialog());
}

} // namespace loginflowtest
