// The loader window in a real window: the failure while the retry question is open (the window,
// and the screen with the question over it) and the finished update.

#include "hostwindow.h"
#include "loaderfixture.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace loadertest
{

namespace
{

QString shotPath(const char* name)
{
    return kavtest::screenshotDir() + "/" + name + qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX") + ".png";
}

QWidget* widgetOf(Poker::forms::CLoaderMainWindow& window)
{
    return qobject_cast<QWidget*>(window.qObject());
}

TEST(LoaderScreen, TheFailureUnderTheRetryQuestion)
{
    CLoaderHome home;
    home.writeUpdateUrl("https://a.example/");
    CWorkerScript script;
    script.add("https://a.example/", {CServerScript{true, CServerScript::failWhileDownloading}});
    // The question runs its own loop: a timer inside it takes the picture and answers No.
    bool shot = false;
    std::string question;
    std::string label;
    QTimer watch;
    watch.setInterval(20);
    CLoaderUnderTest* loaderSeen = nullptr;
    QObject::connect(&watch, &QTimer::timeout,
                     [&]
                     {
                         auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                         if (box == nullptr || !box->isVisible() || loaderSeen == nullptr)
                             return;
                         watch.stop();
                         for (int i = 0; i < 10; ++i)
                             QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                         question = box->text().toStdString();
                         label = loaderSeen->label();
                         // The window with the failure, and the screen with the question over it.
                         shot = widgetOf(loaderSeen->window())->grab().save(shotPath("loader-failed")) &&
                                QGuiApplication::primaryScreen()->grabWindow(0).save(
                                    shotPath("loader-failed-question"));
                         box->button(QMessageBox::No)->click();
                     });
    watch.start();
    CLoaderUnderTest loader(script, false);
    loaderSeen = &loader;
    loader.window().create();
    loader.window().showWindow(true);
    ASSERT_TRUE(waitUntil([&] { return script.hasEnded(); }));
    EXPECT_TRUE(shot);
    EXPECT_EQ(question, str(skinText("dlg.loader-main.retry")));
    EXPECT_EQ(label.rfind("The update failed: ", 0), 0u) << label;
    EXPECT_TRUE(loader.window().isWindow());
}

TEST(LoaderScreen, TheFinishedUpdate)
{
    CLoaderHome home;
    home.writeUpdateUrl("https://a.example/");
    CWorkerScript script;
    CLoaderUnderTest loader(script);
    loader.window().showWindow(true);
    ASSERT_TRUE(waitUntil([&] { return loader.tickPending(); }));
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(loader.label(), str(skinText("dlg.loader-main.successfully-done")));
    EXPECT_TRUE(widgetOf(loader.window())->grab().save(shotPath("loader-done")));
    ASSERT_TRUE(loader.tick());
    ASSERT_TRUE(loader.tick());
    EXPECT_TRUE(loader.window().succeeded());
}

} // namespace

} // namespace loadertest
