// Banners headless: the command channel, the loading cycle, the snapshot, the container of
// web views and the navigation decisions, over recording web views.
#include "uitestutil.h"

#include "scl/base/sclqstring.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/ihyperlink.h"
#include "scl/ui/widgets/cbanneruidelegate.h"
#include "scl/ui/widgets/cwidgetbanner.h"
#include "scl/ui/widgets/ibannerwebview.h"
#include "scl/ui/widgets/qtbannercontainer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

using namespace Poker::scl;
using lum::base::CStringUtf8;

namespace bannertest
{

// A web view that records what the banner and its container ask of it.
class CRecordingWebView : public IBannerWebView
{
public:
    // The widget is a child of the parent but is also deleted by this view, so the view has to go
    // before its parent does. The log belongs to the fixture, is shared by all views and must
    // outlive them.
    CRecordingWebView(QWidget* parent, int id, std::vector<std::string>* log)
        : m_widget(new QWidget(parent)), m_id(id), m_log(log)
    {
    }
    ~CRecordingWebView() override
    {
        // Together with the "clear" entries this shows in which order views are detached from
        // their delegates and deleted.
        m_log->push_back("delete " + std::to_string(m_id));
        delete m_widget;
    }

    QWidget* widget() override { return m_widget; }
    void setDelegate(CBannerUiDelegate* d) override
    {
        // Only detaching is logged; setting a real delegate leaves no entry.
        if (!d)
            m_log->push_back("clear " + std::to_string(m_id));
        delegate = d;
    }
    void setDrawsBackground(bool on) override { drawsBackground = on; }
    void setHtml(const QString& html, const QUrl& /*baseUrl*/) override { htmls.push_back(html); }
    void load(const QUrl& url) override
    {
        loads.push_back(url.toString());
        // The address counts as the current page at once, without any loading or loadFinished
        // call; tests report the result themselves through the delegate. setHtml() does not touch
        // the page, so it stays empty after HTML alone.
        page = url;
    }
    CStringUtf8 evaluateJavaScript(const QString& script) override
    {
        scripts.push_back(script);
        // A fixed answer, by which a test can tell that the banner's call reached a recording
        // view.
        return "result";
    }
    void runJavaScript(const QString& script) override { scripts.push_back(script); }
    QUrl url() const override { return page; }
    QString title() const override { return QStringLiteral("Page title"); }

    // Asks the delegate about a navigation of this view's page.
    bool navigate(const QString& url, int type = CBannerUiDelegate::kLinkClicked)
    {
        // Uses the current page as the origin of the request, which is why tests set page before
        // they navigate. The result is the delegate's decision; nothing is loaded even when it is
        // true.
        return delegate->decideNavigation(this, QUrl(url), type, page);
    }

    int id() const { return m_id; }

    CBannerUiDelegate* delegate = nullptr;
    bool drawsBackground = true;
    std::vector<QString> loads;
    std::vector<QString> htmls;
    std::vector<QString> scripts;
    QUrl page;

private:
    QWidget* m_widget;
    int m_id;
    std::vector<std::string>* m_log;
};

// Records close requests and commands. With accept false it still records a command but refuses
// it, which lets a test see who is asked next.
class CRecordingListener : public IBannerEvents
{
public:
    explicit CRecordingListener(bool accept = true) : accept(accept) {}
    void webViewCloseRequested(IBanner* /*banner*/) override { ++closes; }
    bool webViewCustomCommandIssued(IBanner* /*banner*/, const CStringUtf8& command) override
    {
        commands.emplace_back(command.c_str());
        return accept;
    }
    bool accept;
    int closes = 0;
    std::vector<std::string> commands;
};

// The two pages differ in their host: this one is on the trusted list that SetUp() installs, the
// next one is not.
const char* const kRoomPage = "http://127.0.0.1:8080/lobby/banner.html";
const char* const kForeignPage = "http://127.0.0.2:8080/banner.html";

// Sets up a banner on a small form, with recording views in place of real web views and a
// recording opener in place of the browser. Most tests act as the web view: they call the delegate
// by hand and then check what the banner, its container, the listener and the clipboard have made
// of it.
class BannerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must be in place before the banner is created, since creating it makes the main view.
        // Views are numbered from 1 in the order they are made, and those numbers appear in the
        // log.
        setBannerWebViewFactory(
            [this](QWidget* parent) -> IBannerWebView*
            {
                auto* v = new CRecordingWebView(parent, ++m_made, &log);
                return v;
            });
        IBanner::setTrustedHosts({"127.0.0.1"});
        setUrlOpener(
            [this](const QUrl& url)
            {
                opened.push_back(url.toString());
                // Reports success without starting a browser, so an opened address shows up only
                // in the list.
                return true;
            });
        form = scltest::makeForm(400, 300);
        banner = std::make_unique<CWidgetBanner>();
        banner->setEventProcessor(&listener);
        banner->create(form.get(), CPosition(10, 10, 200, 100), 0, 7);
        // A known text, so that a test can tell an untouched clipboard from one that was written
        // to.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }
    // The banner goes first, as it lives on the form, then the program-wide settings are taken
    // back. The factory and the opener capture this fixture and the default listener may be a
    // test's local object, so leaving them would keep pointers to dead objects.
    void TearDown() override
    {
        banner.reset();
        form.reset();
        setBannerWebViewFactory(nullptr);
        setUrlOpener(nullptr);
        IBanner::setTrustedHosts({});
        IBanner::setDefaultEventProcessor(nullptr);
    }

    QtBannerContainer* box() const { return banner->container(); }
    CRecordingWebView* view(size_t i) const
    {
        // The cast holds because the factory above makes nothing but recording views; an index
        // past the end throws.
        return static_cast<CRecordingWebView*>(box()->entries().at(i).view);
    }
    CRecordingWebView* mainView() const { return view(0); }
    int timerInterval() const
    {
        CTimer* t = banner->findTimer(IBanner::kLoadTimerId);
        // Gives -1 both when there is no load timer and when it is stopped, so tests can ask for
        // "nothing pending" in one way.
        return t && t->isActive() ? t->qtTimer()->interval() : -1;
    }
    // A loaded room page in the main view, the real page having replaced the default one.
    void showRoomPage()
    {
        banner->m_currentUrl = kRoomPage;
        banner->m_defaultPage = "/opt/kav/default.html";
        // Loads the default page and starts the timer for the real one. The timer is then fired by
        // hand, so no test has to wait for it.
        banner->loadPage();
        banner->onTimerFired(banner->findTimer(IBanner::kLoadTimerId));
        // Puts the page at exactly the room's address and forgets the loads so far; what a test
        // finds in the list afterwards was caused by its own steps.
        mainView()->page = QUrl(kRoomPage);
        mainView()->loads.clear();
    }

    // The log, the opened addresses and the listener are declared before the form and the banner,
    // so they are still there when those are destroyed.
    std::vector<std::string> log;
    std::vector<QString> opened;
    CRecordingListener listener;
    std::unique_ptr<scltest::CTestWindow> form;
    std::unique_ptr<CWidgetBanner> banner;
    int m_made = 0;
};

// --- command channel ---

struct CCopyCase
{
    const char* name;
    const char* url;
    const char* clipboard;
};

// Adds the table of addresses to the fixture; each case runs with a fresh banner and a clipboard
// that says "before".
class BannerCopyTest : public BannerTest, public ::testing::WithParamInterface<CCopyCase>
{
};

TEST_P(BannerCopyTest, CopyToClipboardSetsOnlyNonEmptyText)
{
    // The command is handled, and so true, even when it carries no text; then the clipboard keeps
    // "before". It is the banner's own command and does not reach the listener.
    EXPECT_TRUE(banner->handleCustomUrl(GetParam().url));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(GetParam().clipboard));
    EXPECT_TRUE(listener.commands.empty());
}

// Scheme and command match in any case while the text keeps its own, so "Abc" stays "Abc". Percent
// codes are decoded as UTF-8. Slashes at the end are dropped and inner ones kept: "a/b//" gives
// "a/b".
INSTANTIATE_TEST_SUITE_P(Channel, BannerCopyTest,
                         ::testing::Values(CCopyCase{"Text", "poker://copy-to-clipboard/abc", "abc"},
                                           CCopyCase{"MixedCase", "Poker://COPY-TO-CLIPBOARD/Abc", "Abc"},
                                           CCopyCase{"Utf8", "poker://copy-to-clipboard/%C3%A9t%C3%A9",
                                                     "été"},
                                           CCopyCase{"InnerSlash", "poker://copy-to-clipboard/a/b//", "a/b"},
                                           CCopyCase{"EmptyRest", "poker://copy-to-clipboard/", "before"},
                                           CCopyCase{"NoSlash", "poker://copy-to-clipboard", "before"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BannerTest, SchemeIsLettersBeforeTheSeparatorLowerCased)
{
    // Only letters count, so a digit or a hyphen before the separator gives an empty scheme, as
    // does a missing separator or nothing in front of it.
    const struct
    {
        const char* url;
        const char* scheme;
    } cases[] = {
        {"POKER://x", "poker"}, {"http://host/", "http"}, {"pok3r://x", ""},      {"my-app://x", ""},
        {"://x", ""},           {"no scheme", ""},        {"/opt/page.html", ""}, {"file:///a.html", "file"}};
    for (const auto& c : cases)
        EXPECT_EQ(IBanner::urlScheme(c.url), c.scheme) << c.url;
}

TEST_F(BannerTest, OnlyThePokerSchemeIsACommand)
{
    // Near misses on both sides: shorter and longer names and one with a digit, so that neither a
    // prefix nor a partial match is enough. The last address has no scheme at all.
    for (const char* url : {"http://opencashier", "pok3r://opencashier", "pok://opencashier",
                            "p://opencashier", "pokers://opencashier", "opencashier"})
    {
        EXPECT_FALSE(banner->handleCustomUrl(url)) << url;
    }
    EXPECT_TRUE(listener.commands.empty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}

TEST_F(BannerTest, ListenerGetsTheCommandWithoutTrailingSlashes)
{
    // The scheme matches in capitals, but the command keeps its case and its inner slash; only the
    // three slashes at the end go.
    EXPECT_TRUE(banner->handleCustomUrl("POKER://OpenCashier/deposit///"));
    ASSERT_EQ(listener.commands.size(), 1u);
    EXPECT_EQ(listener.commands[0], "OpenCashier/deposit");
}

TEST_F(BannerTest, RefusedCommandReachesTheDefaultListener)
{
    CRecordingListener fallback;
    IBanner::setDefaultEventProcessor(&fallback);
    listener.accept = false;
    // True because the default listener accepts what the banner's own one has refused; both get
    // the same text.
    EXPECT_TRUE(banner->handleCustomUrl("poker://opengame/12"));
    EXPECT_EQ(listener.commands, std::vector<std::string>{"opengame/12"});
    EXPECT_EQ(fallback.commands, std::vector<std::string>{"opengame/12"});

    // Accepted by the banner's own listener: the default one hears nothing.
    listener.accept = true;
    EXPECT_TRUE(banner->handleCustomUrl("poker://openlobby"));
    EXPECT_EQ(fallback.commands.size(), 1u);

    // Without a listener the default one gets it directly.
    banner->setEventProcessor(nullptr);
    EXPECT_TRUE(banner->handleCustomUrl("poker://openlobby"));
    EXPECT_EQ(fallback.commands.back(), "openlobby");
}

TEST_F(BannerTest, ClipboardTextReachesThePageEscaped)
{
    // The literal is split before "d" because a hex escape takes in every hex digit that follows,
    // and "d" is one. The bytes are the UTF-8 forms of U+2028 and U+2029, which can count as line
    // ends in a script.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("it's \"x\" a\\b\nc\xE2\x80\xA8"
                                                            "d\xE2\x80\xA9 é"));
    EXPECT_TRUE(banner->handleCustomUrl("POKER://Get-Clipboard-Text"));
    // The answer comes on the next pass, not inside the navigation's decision.
    EXPECT_TRUE(mainView()->scripts.empty());
    // Runs the event loop until the script arrives. Each character that could end or break the
    // quoted string must come escaped: the quotes as \x27 and \x22, the newline as \x0A, the
    // backslash doubled. The accented letter passes as it is.
    QTRY_COMPARE(mainView()->scripts.size(), size_t(1));
    EXPECT_EQ(mainView()->scripts[0],
              QString::fromUtf8("pokerWidgets.send( 'clipboard-text', { text: 'it\\x27s \\x22x\\x22 "
                                "a\\\\b\\x0Ac\\u2028d\\u2029 é' } );"));

    QGuiApplication::clipboard()->setText(QStringLiteral("p"));
    EXPECT_TRUE(banner->handleCustomUrl("poker://paste-from-clipboard"));
    QTRY_COMPARE(mainView()->scripts.size(), size_t(2));
    EXPECT_EQ(mainView()->scripts[1], QStringLiteral("document.execCommand( \"paste\" );"));

    // An empty clipboard answers nothing.
    QGuiApplication::clipboard()->clear();
    EXPECT_TRUE(banner->handleCustomUrl("poker://get-clipboard-text"));
    // Gives an answer that had been queued by mistake the chance to arrive; the count has to stay
    // at 2.
    QCoreApplication::processEvents();
    EXPECT_EQ(mainView()->scripts.size(), 2u);
    EXPECT_TRUE(listener.commands.empty());
}

TEST_F(BannerTest, UntrustedPagesCommandsReachNobody)
{
    CRecordingListener fallback;
    IBanner::setDefaultEventProcessor(&fallback);
    showRoomPage();
    mainView()->page = QUrl(kForeignPage);
    // A command never becomes a navigation, so false is the answer for trusted pages too. What
    // shows the refusal is that listeners, close count and clipboard are all untouched below.
    for (const char* url : {"poker://opencashier", "poker://copy-to-clipboard/abc", "closewindow://this"})
        EXPECT_FALSE(mainView()->navigate(url)) << url;
    // A frame inside the room's page may show anyone's content.
    EXPECT_FALSE(mainView()->delegate->decideNavigation(
        mainView(), QUrl("poker://opencashier"), CBannerUiDelegate::kLinkClicked, QUrl(kRoomPage), false));
    EXPECT_TRUE(listener.commands.empty());
    EXPECT_TRUE(fallback.commands.empty());
    EXPECT_EQ(listener.closes, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    // The same from the room's page and from a local page.
    for (const char* page : {kRoomPage, "file:///opt/kav/default.html"})
    {
        mainView()->page = QUrl(page);
        EXPECT_FALSE(mainView()->navigate("poker://opencashier"));
    }
    // One entry for each of the two pages, although navigate() returned false both times.
    EXPECT_EQ(listener.commands, (std::vector<std::string>{"opencashier", "opencashier"}));
    // The host has to match as a whole: a name that merely begins with the trusted one does not
    // count, and a data address has no host to match.
    EXPECT_FALSE(IBanner::isTrustedOrigin(QUrl("https://127.0.0.1.example.org/")));
    EXPECT_FALSE(IBanner::isTrustedOrigin(QUrl("data:text/html,x")));
}

// --- loading ---

TEST_F(BannerTest, DefaultPageWithoutSchemeBecomesAFileAddress)
{
    const struct
    {
        const char* path;
        const char* loaded;
    } cases[] = {{"/opt/kav/default.html", "file:///opt/kav/default.html"},
                 {"content/default.html", "file:///content/default.html"},
                 {"qrc:///banner/default.html", "qrc:///banner/default.html"},
                 {"http://127.0.0.1/default.html", "http://127.0.0.1/default.html"}};
    for (const auto& c : cases)
    {
        // Setting the default page loads it immediately, and the banner counts as loading from
        // then on.
        banner->setDefaultPage(c.path);
        ASSERT_FALSE(mainView()->loads.empty());
        EXPECT_EQ(mainView()->loads.back(), QString::fromUtf8(c.loaded)) << c.path;
        EXPECT_TRUE(banner->m_loading);
    }
    // Without a real page there is nothing to load later.
    EXPECT_EQ(timerInterval(), -1);
}

TEST_F(BannerTest, DeferredLoadMarksTheAddressOnce)
{
    // The mark is added with "?" when the address has no query and with "&" when it has one. An
    // address that already carries it stays as it is, and so does one without a web scheme.
    const struct
    {
        const char* url;
        const char* marked;
    } cases[] = {{"http://127.0.0.1/cashier", "http://127.0.0.1/cashier?webview=true"},
                 {"http://127.0.0.1/cashier?a=1", "http://127.0.0.1/cashier?a=1&webview=true"},
                 {"http://127.0.0.1/c?webview=true", "http://127.0.0.1/c?webview=true"},
                 {"/local/page", "/local/page"}};
    for (const auto& c : cases)
    {
        banner->m_currentUrl = c.url;
        banner->loadUrlDeferred();
        // The second call is the point of the test: a mark added without looking would now appear
        // twice.
        banner->loadUrlDeferred();
        EXPECT_EQ(banner->m_currentUrl, c.marked);
    }
}

TEST_F(BannerTest, RealPageTimerWaitsByLoadingState)
{
    banner->m_currentUrl = kRoomPage;
    banner->loadUrlDeferred();
    // The delay depends on the state: short while nothing is loading, the retry delay once
    // loadPage() has started a load, and the loading delay when a deferred load is asked for
    // during it.
    EXPECT_EQ(timerInterval(), IBanner::kShortDelayMs);
    banner->loadPage();
    EXPECT_EQ(timerInterval(), IBanner::kRetryDelayMs);
    banner->loadUrlDeferred();
    EXPECT_EQ(timerInterval(), IBanner::kLoadingDelayMs);

    banner->onTimerFired(banner->findTimer(IBanner::kLoadTimerId));
    EXPECT_FALSE(banner->m_loading);
    EXPECT_EQ(timerInterval(), -1);
    ASSERT_FALSE(mainView()->loads.empty());
    // Compared with the banner's own field, not with kRoomPage, because the deferred load has
    // added its mark to the address.
    EXPECT_EQ(mainView()->loads.back(), QString::fromUtf8(banner->m_currentUrl.c_str()));
}

TEST_F(BannerTest, FailedRealPageBringsBackTheDefaultPage)
{
    showRoomPage();
    // Failure of the real page puts the banner back into loading: the default page is shown and
    // the timer set for another try.
    mainView()->delegate->loadFinished(mainView(), false);
    EXPECT_TRUE(banner->m_loading);
    EXPECT_EQ(mainView()->loads, std::vector<QString>{QStringLiteral("file:///opt/kav/default.html")});
    EXPECT_EQ(timerInterval(), IBanner::kRetryDelayMs);

    // The default page failing while loading starts nothing new.
    mainView()->delegate->loadFinished(mainView(), false);
    EXPECT_EQ(mainView()->loads.size(), 1u);
}

TEST_F(BannerTest, RefusedNavigationsEndWithoutReloading)
{
    const char* refused[] = {"poker://opencashier", "http://127.0.0.1/elsewhere"};
    for (const char* url : refused)
    {
        showRoomPage();
        EXPECT_FALSE(mainView()->navigate(url)) << url;
        // A view may report a refused navigation as a failed load. The banner must not take that
        // for a failure of the room's page, or each click on a command would replace the page with
        // the default one.
        mainView()->delegate->loadFinished(mainView(), false);
        EXPECT_FALSE(banner->m_loading) << url;
        EXPECT_TRUE(mainView()->loads.empty()) << url;
    }
    // Only the web address went to the opener; the command from the first round did not.
    EXPECT_EQ(opened, std::vector<QString>{QStringLiteral("http://127.0.0.1/elsewhere")});
}

TEST_F(BannerTest, RecreatedBannerResumesLoading)
{
    banner->setPosition(CPosition(20, 30, 240, 120));
    banner->m_currentUrl = kRoomPage;
    banner->setDefaultPage("/opt/kav/default.html");
    // Creating the same banner again makes a second view in place of the first. Its address and
    // default page survive in the banner, so the new view loads the default page and the timer
    // waits for the real one.
    banner->create(form.get(), CPosition(20, 30, 240, 120), 0, 7);
    EXPECT_EQ(m_made, 2);
    ASSERT_EQ(box()->webViewCount(), 1u);
    EXPECT_EQ(mainView()->id(), 2);
    // The list belongs to the new view, so one entry means that it was loaded exactly once.
    EXPECT_EQ(mainView()->loads, std::vector<QString>{QStringLiteral("file:///opt/kav/default.html")});
    EXPECT_EQ(timerInterval(), IBanner::kRetryDelayMs);
    EXPECT_EQ(banner->windowRect(), CPosition(20, 30, 240, 120));
}

TEST_F(BannerTest, SnapshotHidesTheViewAndShowsNoImage)
{
    banner->showSnapshot(true);
    EXPECT_TRUE(banner->isHidden());
    // The snapshot is a control inside another window, not a window of its own.
    EXPECT_FALSE(WIN(banner->snapshot())->isWindow());
    banner->showSnapshot(false);
    EXPECT_FALSE(banner->isHidden());
}

// --- container ---

TEST_F(BannerTest, ContainerStartsWithItsMainView)
{
    ASSERT_EQ(box()->webViewCount(), 1u);
    EXPECT_EQ(box()->currentWebView(), mainView());
    // Each entry pairs a view with its delegate, and that delegate leads back to the banner.
    EXPECT_EQ(mainView()->delegate, box()->entries()[0].delegate);
    EXPECT_EQ(mainView()->delegate->banner(), banner.get());
    EXPECT_FALSE(mainView()->drawsBackground);
    EXPECT_EQ(mainView()->widget()->parentWidget(), box());
}

TEST_F(BannerTest, PopupsAreAppendedAndReleasedFrontToBack)
{
    banner->m_navigationEnabled = true;
    IBannerWebView* first = mainView()->delegate->createWindow(mainView());
    IBannerWebView* second = mainView()->delegate->createWindow(mainView());
    ASSERT_EQ(box()->webViewCount(), 3u);
    EXPECT_EQ(box()->entries()[1].view, first);
    EXPECT_EQ(box()->entries()[2].view, second);
    EXPECT_EQ(box()->currentWebView(), mainView());
    // Popups keep their background, whereas the main view is made transparent. Being created does
    // not make a popup the current view either.
    EXPECT_TRUE(view(1)->drawsBackground);
    // Appends a fourth view and makes it current; the three others stay in the list.
    box()->recreateWebView();
    EXPECT_EQ(box()->webViewCount(), 4u);
    EXPECT_EQ(box()->currentWebView(), view(3));

    // Removing what is not in the list changes nothing.
    CRecordingWebView stranger(nullptr, 99, &log);
    box()->removeWebView(&stranger);
    EXPECT_EQ(box()->webViewCount(), 4u);

    banner->destroyWindow();
    // Every view loses its delegate before it is deleted, and each is finished before the next one
    // starts, so no view can call a delegate while it is being taken down.
    EXPECT_EQ(log, (std::vector<std::string>{"clear 1", "delete 1", "clear 2", "delete 2", "clear 3",
                                             "delete 3", "clear 4", "delete 4"}));
}

// --- navigation decisions ---

TEST_F(BannerTest, ClickedLinkOpensOutsideUnlessNavigationIsOn)
{
    showRoomPage();
    EXPECT_FALSE(mainView()->navigate("https://127.0.0.1/terms"));
    EXPECT_EQ(opened, std::vector<QString>{QStringLiteral("https://127.0.0.1/terms")});
    // Script-driven, typed and form navigations load in place.
    for (int type :
         {CBannerUiDelegate::kRedirect, CBannerUiDelegate::kTyped, CBannerUiDelegate::kFormSubmitted})
        EXPECT_TRUE(mainView()->navigate("https://127.0.0.1/next", type));
    banner->m_navigationEnabled = true;
    EXPECT_TRUE(mainView()->navigate("https://127.0.0.1/terms"));
    // Still only the address from the first click: with navigation on, the link loads in place.
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(BannerTest, WithoutRealPageOnlyHtmlLoadsPass)
{
    banner->setHtml("<p>x</p>", "http://127.0.0.1/");
    EXPECT_EQ(mainView()->htmls.size(), 1u);
    EXPECT_TRUE(mainView()->navigate("data:text/html,x", CBannerUiDelegate::kOther));
    // The banner has no address of its own here, so everything except the HTML load itself is
    // refused. The web address is not handed to the opener, as it was not clicked.
    EXPECT_FALSE(mainView()->navigate("http://127.0.0.1/a", CBannerUiDelegate::kOther));
    EXPECT_FALSE(mainView()->navigate("poker://opencashier"));
    EXPECT_TRUE(listener.commands.empty());
    EXPECT_TRUE(opened.empty());
}

TEST_F(BannerTest, HtmlPagesOpenTheirClickedWebLinksOutside)
{
    banner->setHtml("<a href=\"https://127.0.0.1/rules\">rules</a>", "");
    EXPECT_TRUE(mainView()->navigate("data:text/html,x", CBannerUiDelegate::kOther));
    // Unlike in the test above, this is a clicked link, so the refused web address goes to the
    // opener. A file address and a command are clicked too but go nowhere.
    EXPECT_FALSE(mainView()->navigate("https://127.0.0.1/rules"));
    EXPECT_FALSE(mainView()->navigate("file:///etc/passwd"));
    EXPECT_FALSE(mainView()->navigate("poker://opencashier"));
    EXPECT_EQ(opened, std::vector<QString>{QStringLiteral("https://127.0.0.1/rules")});
    EXPECT_TRUE(listener.commands.empty());
}

TEST_F(BannerTest, CloseRequestClosesTheFormOrThePopup)
{
    showRoomPage();
    // In the main view the close address turns into a close request to the listener; the
    // navigation itself is refused.
    EXPECT_FALSE(mainView()->navigate("closewindow://this"));
    EXPECT_EQ(listener.closes, 1);

    banner->m_navigationEnabled = true;
    auto* popup = static_cast<CRecordingWebView*>(mainView()->delegate->createWindow(mainView()));
    // An allowed navigation is what makes the popup the current view.
    EXPECT_TRUE(popup->navigate("http://127.0.0.1/game", CBannerUiDelegate::kOther));
    EXPECT_EQ(box()->currentWebView(), popup);
    popup->page = QUrl("http://127.0.0.1/game");
    // Closing a popup takes it out of the container and returns to the main view, and the
    // listener's count stays at 1. From here on only the container is asked, since the popup is no
    // longer part of it.
    popup->delegate->closeRequested(popup);
    EXPECT_EQ(box()->webViewCount(), 1u);
    EXPECT_EQ(box()->currentWebView(), mainView());
    EXPECT_EQ(listener.closes, 1);
}

TEST_F(BannerTest, NewWindowWithoutNavigationOpensOutside)
{
    showRoomPage();
    // A view is made even with navigation off, because the address wanted is known only when the
    // new view asks to navigate.
    auto* popup = static_cast<CRecordingWebView*>(mainView()->delegate->createWindow(mainView()));
    ASSERT_EQ(box()->webViewCount(), 2u);
    // The new window's page has no address yet: its opener's counts.
    EXPECT_FALSE(popup->navigate("https://127.0.0.1/promo", CBannerUiDelegate::kOther));
    EXPECT_EQ(opened, std::vector<QString>{QStringLiteral("https://127.0.0.1/promo")});
    // The decision has also removed the popup, which has nothing to show once its address went
    // outside.
    EXPECT_EQ(box()->webViewCount(), 1u);
    EXPECT_EQ(box()->currentWebView(), mainView());
}

TEST_F(BannerTest, LoadsCollapseToTheMainView)
{
    banner->m_navigationEnabled = true;
    mainView()->delegate->createWindow(mainView());
    // Makes the popup current first, so that the return to the main view can be seen.
    box()->setCurrentWebView(view(1));
    banner->loadUrl("http://127.0.0.1/x");
    EXPECT_EQ(box()->webViewCount(), 1u);
    EXPECT_EQ(box()->currentWebView(), mainView());
    EXPECT_EQ(mainView()->loads.back(), QStringLiteral("http://127.0.0.1/x"));
    // The answer is the recording view's fixed one, so scripts still reach a view after the popup
    // is gone.
    EXPECT_EQ(banner->evaluateJavaScript("1+1"), "result");
}

} // namespace bannertest
