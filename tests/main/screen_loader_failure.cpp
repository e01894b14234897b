// The program's loader window when the update server does not answer: the failure and the retry
// question show; No leaves the window waiting, Cancel and Yes end the program with exit code 1.

#include "../room/roomtestsupport.h"
#include "messageboxresponder.h"
#include "programtestsupport.h"

#include "forms/loader/cloaderappwindow.h"
#include "main/cprogram.h"
#include "main/cwidgetappwindows.h"

#include "clientcore/appmanager/cappmanager.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"

#include <QApplication>
#include <QDir>
#include <QTcpServer>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

namespace screenloadertest
{

namespace
{

// The program's windows; once the retry question was answered, the player presses Cancel.
class CCancellingWindows : public Poker::main::CWidgetAppWindows
{
public:
    // What was seen: outlives the windows, which the run ends with.
    struct CSeen
    {
        std::string failureLabel;
        bool mainWindowMade = false;
        bool shot = false;
        QStringList questions;
    };
    // The responder goes with the windows, before the application.
    // With a shot name, the window's picture is saved once it shows the failure.
    explicit CCancellingWindows(CSeen& seen, const char* shot = nullptr) : m_seen(seen), m_shot(shot) {}
    ~CCancellingWindows() override { m_seen.questions = m_responder.texts(); }
    std::unique_ptr<Poker::cc::IAppLoaderWindow> createLoaderWindow() override
    {
        // Plain boxes, which the responder answers with their own Yes and No.
        Poker::scl::IForm::s_skinnedMessageBoxes = false;
        auto loader = Poker::main::CWidgetAppWindows::createLoaderWindow();
        if (auto* app = dynamic_cast<Poker::forms::CLoaderAppWindow*>(loader.get()))
        {
            m_form = &app->form();
            m_watch.setInterval(10);
            QObject::connect(&m_watch, &QTimer::timeout, [this] { look(); });
            m_watch.start();
        }
        return loader;
    }
    std::unique_ptr<Poker::cc::IAppMainWindow> createMainWindow(Poker::cc::CAppManager& manager) override
    {
        m_seen.mainWindowMade = true;
        return Poker::main::CWidgetAppWindows::createMainWindow(manager);
    }

private:
    void look()
    {
        if (m_form == nullptr || !m_form->isWindow() || m_responder.count() != 1 || m_cancelled)
            return;
        // The retry was declined: the window keeps the failure until the player cancels.
        m_seen.failureLabel = m_form->labelText().c_str();
        if (m_shot != nullptr)
            if (auto* widget = qobject_cast<QWidget*>(m_form->qObject()))
                m_seen.shot = widget->grab().save(programtest::screenshotPath(m_shot));
        m_cancelled = true;
        m_responder.setAccept(true);
        m_form->cancelButton()->click();
    }

    Poker::testsupport::CMessageBoxResponder m_responder{false};
    CSeen& m_seen;
    const char* m_shot = nullptr;
    Poker::forms::CLoaderMainWindow* m_form = nullptr;
    bool m_cancelled = false;
    QTimer m_watch;
};

} // namespace

TEST(LoaderFailure, WithoutTheUpdateServerTheRetryQuestionShowsAndCancelEndsWithOne)
{
    roomtest::registerCatalogueOnce();
    roomtest::Room room;
    appmanagertest::CManagerHome home;
    programtest::copyFolder(KAV_CONTENT_DIR "/", home.bundle());
    programtest::writeRoomContent(home.bundle(), room.lobbyPort(), room.caPem());
    // The HTTP side is not there: a port nobody listens on.
    int closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    programtest::writeUpdateAddress(home.bundle(), closedPort);

    CCancellingWindows::CSeen seen;
    bool made = false;
    Poker::main::CProgramSeams seams;
    seams.windows = [&]
    {
        made = true;
        return std::make_unique<CCancellingWindows>(seen);
    };
    seams.prepare = programtest::prepareOnHome(home, true);
    programtest::checkWindowsLeft(seams);
    char name[] = "kavpoker";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(Poker::main::run(1, argv, seams), 1);
    ASSERT_TRUE(made);
    EXPECT_FALSE(seen.mainWindowMade);
    EXPECT_EQ(seen.failureLabel.rfind("The update failed: ", 0), 0u) << seen.failureLabel;
    EXPECT_EQ(seen.questions, (QStringList{"The update did not succeed. Do you want to try again?",
                                           "Do you want to stop the update and quit Kav Poker?"}));
}

// The update server answers its file list with 503: the window names that answer in a sentence
// ("loader-server-503.png"), not a transport's error.
TEST(LoaderFailure, AnUpdateServerAnswering503IsNamedInTheFailure)
{
    roomtest::registerCatalogueOnce();
    // The room serves a file list, but answers it with 503.
    nettest::TempDir docs;
    QDir().mkpath(QString::fromStdString(docs.path() + "/update/content"));
    std::ofstream(docs.path() + "/update/content/Loader.ini") << "[Content]\nLoader.ini=1\n";
    roomtest::Room room({"--http-root", docs.path(), "--http-knob", "update/content/Loader.ini status=503"}, {});
    appmanagertest::CManagerHome home;
    programtest::copyFolder(KAV_CONTENT_DIR "/", home.bundle());
    programtest::writeRoomContent(home.bundle(), room.lobbyPort(), room.caPem());
    const int httpsPort = programtest::httpsPortOf(room.output());
    ASSERT_GT(httpsPort, 0) << room.output();
    programtest::writeUpdateAddress(home.bundle(), httpsPort);

    CCancellingWindows::CSeen seen;
    Poker::main::CProgramSeams seams;
    seams.windows = [&] { return std::make_unique<CCancellingWindows>(seen, "loader-server-503"); };
    seams.prepare = programtest::prepareOnHome(home, true);
    programtest::checkWindowsLeft(seams);
    char name[] = "kavpoker";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(Poker::main::run(1, argv, seams), 1);
    EXPECT_FALSE(seen.mainWindowMade);
    EXPECT_EQ(seen.failureLabel,
              "The update failed: The update server answered \"503 Service Unavailable\" and "
              "sent no update.\nPress Cancel to close.");
    EXPECT_TRUE(seen.shot);
}

} // namespace screenloadertest
