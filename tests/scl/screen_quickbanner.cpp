// The Quick banner on a Quick form: its page in a QML web view under a real window, its
// scripts answered and its commands decided by the banners' rules.
#include "demoform.h"

#include "scl/ui/ibanner.h"
#include "scl/ui/iform.h"
#include "scl/ui/quick/cquickbanner.h"
#include "scl/ui/quick/cquickform.h"

#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Poker::scl;

namespace quickbanner
{

// Listener handed to the banner by the test: it stores the text of each command it is sent and
// accepts it by returning true, so the test can wait for the list to fill and then compare it.
struct CCommands : IBannerEvents
{
    bool webViewCustomCommandIssued(IBanner*, const lum::base::CStringUtf8& command) override
    {
        commands.emplace_back(command.c_str());
        return true;
    }
    std::vector<std::string> commands;
};

} // namespace quickbanner

TEST(QuickWebBanner, ShowsItsPageAnswersScriptsAndPassesCommands)
{
    // The trusted list is static and so shared by all banners; it is emptied again at the end so
    // that later tests do not inherit this host.
    IBanner::setTrustedHosts({"127.0.0.1"});
    quickbanner::CCommands listener;
    {
        std::unique_ptr<IForm> form(IForm::createInstance(1));
        form->createTopLevelForm(nullptr);
        IWindow* window = WIN(form.get());
        window->setText("Quick banner");
        window->setClientSize(400, 200);
        window->showWindow(true);
        auto* quickWindow = static_cast<CQuickForm*>(form.get())->qWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(quickWindow));

        std::unique_ptr<IBanner> banner(IBanner::createInstance(1));
        banner->setEventProcessor(&listener);
        CPosition pos(20, 20, 360, 160);
        pos.fixedWidth = pos.fixedHeight = true;
        banner->create(window, pos, 0, 5);
        auto* quick = static_cast<CQuickBanner*>(banner.get());
        ASSERT_NE(quick->webView(), nullptr);

        // Set by hand, with the same address as the base of the HTML below: a banner without a
        // real page lets only HTML loads through and passes no commands on.
        banner->m_currentUrl = "http://127.0.0.1/banner.html";
        banner->setHtml("<html><body style='margin:0;background:#1d6fb8;color:white;font:20px sans-serif'>"
                        "<p style='padding:20px'>Room news: freeroll at 20:00</p></body></html>",
                        "http://127.0.0.1/banner.html");
        // The page is there once its scripts answer.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return banner->evaluateJavaScript("document.body ? 1 + 2 : 0") == "3"; }, 15000));
        // Scripts can answer before the page has been drawn, so the picture gets some more time.
        QTest::qWait(500);
        const QImage shot = quickWindow->grabWindow();
        ASSERT_FALSE(shot.isNull());
        ASSERT_TRUE(shot.save(scltest::screenshotPath("banner-quick")));
        // Samples the page 40 form units above the bottom edge, at any scale: a 400 by 200 shot
        // gives (200, 160), an 800 by 400 one gives (400, 320). Both lie in the banner's blue
        // background, below its text.
        const QColor page = shot.pixelColor(shot.width() / 2, shot.height() - 40 * shot.width() / 400);
        EXPECT_GT(page.blue(), page.red());

        // The command comes back through the page's navigation, after this call has returned,
        // hence the wait on the next line.
        banner->runJavaScript("window.location.href = 'poker://openlobby';");
        EXPECT_TRUE(QTest::qWaitFor([&] { return !listener.commands.empty(); }, 10000));
        EXPECT_EQ(listener.commands, std::vector<std::string>{"openlobby"});
        // The banner goes before the form whose window it was created in, and while the listener
        // it points to is still alive.
        banner.reset();
    }
    IBanner::setTrustedHosts({});
}
