// The loader window in a real window: the failure under the retry question (the screen with
// both windows) and the finished update.

#include "hostwindow.h"
#include "loaderfixture.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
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
    CLoaderUnderTest loader(script);
    loader.window().showWindow(true);
    QMessageBox* box = nullptr;
    ASSERT_TRUE(waitUntil(
        [&]
        {
            box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            return box != nullptr && box->isVisible();
        }));
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(loader.label().rfind("The update failed: ", 0), 0u);
    EXPECT_EQ(box->text().toStdString(), str(skinText("dlg.loader-main.retry")));
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    EXPECT_TRUE(screen.save(shotPath("loader-failed")));
    box->button(QMessageBox::No)->click();
    ASSERT_TRUE(waitUntil([&] { return script.hasEnded(); }));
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
