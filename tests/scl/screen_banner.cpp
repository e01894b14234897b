// Banners on Qt WebEngine in a real window: pages served by the test over loopback, where
// 127.0.0.1 is the room's host and 127.0.0.2 a foreign one.
#include "demoform.h"

#include "scl/base/sclqstring.h"
#include "scl/private/web/cwebenginebannerview.h"
#include "scl/private/web/sclweb.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/ihyperlink.h"
#include "scl/ui/widgets/cwidgetbanner.h"
#include "scl/ui/widgets/qtbannercontainer.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Poker::scl;
using lum::base::CStringUtf8;

namespace webbannertest
{

// Generous: the first page of a run starts the web engine's processes.
constexpr int kWaitMs = 60000;

// Runs the event loop until the condition holds or the time is up. The loop blocks for
// events rather than sleeping between checks: the web engine's own tasks run on it.
bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop,
                     [&]
                     {
                         // Either outcome ends the loop, so the condition is asked again after it
                         // to tell success from timeout; done() must therefore bear being called
                         // many times.
                         if (done() || clock.elapsed() > timeoutMs)
                             loop.quit();
                     });
    poll.start(10);
    loop.exec();
    return done();
}

// A small HTTP server of fixed pages on one loopback address.
class CPageServer : public QObject
{
public:
    // Port 0 lets the system pick a free port, so runs side by side do not collide. The page map
    // is borrowed and must outlive the server.
    CPageServer(const QHostAddress& address, const std::map<QString, QByteArray>* pages) : m_pages(pages)
    {
        connect(&m_server, &QTcpServer::newConnection, this, &CPageServer::accept);
        m_listening = m_server.listen(address, 0);
    }
    bool isListening() const { return m_listening; }
    // How often a path was asked for (the query left out).
    int asked(const QString& path) const
    {
        const auto it = m_asked.find(path);
        return it == m_asked.end() ? 0 : it->second;
    }
    QString base() const
    {
        return QStringLiteral("http://%1:%2")
            .arg(m_server.serverAddress().toString())
            .arg(m_server.serverPort());
    }

private:
    // One newConnection signal may stand for several waiting connections, so the queue is drained.
    // Each socket deletes itself after it disconnects, and using it as the context ends the
    // lambda's connection with it.
    void accept()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection())
        {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        }
    }
    void answer(QTcpSocket* socket)
    {
        // A request may arrive in pieces, so bytes gather per socket until the blank line that
        // ends the headers. Until then the method returns and the next readyRead continues.
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        // For "GET /tick?17 HTTP/1.1" the words are the method, the target and the version. They
        // are copied out here because erasing the entry below ends the life of the buffer
        // reference.
        const QList<QByteArray> words = buffer.left(buffer.indexOf("\r\n")).split(' ');
        m_buffers.erase(socket);
        const QString path = words.size() >= 2 ? QString::fromLatin1(words[1]) : QString();
        // The query is cut off, so /tick?17 and /tick?18 count as one path; without a question
        // mark indexOf() gives -1 and left() keeps the whole string. Counting comes before the
        // lookup, so a path with no page, such as /tick, is counted though it is answered with
        // 404.
        ++m_asked[path.left(path.indexOf(QLatin1Char('?')))];
        auto it = m_pages->find(path.left(path.indexOf(QLatin1Char('?'))));
        QByteArray response;
        if (it == m_pages->end())
            response = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        else
            response = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                       QByteArray::number(it->second.size()) + "\r\nConnection: close\r\n\r\n" + it->second;
        socket->write(response);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    const std::map<QString, QByteArray>* m_pages;
    std::map<QTcpSocket*, QByteArray> m_buffers;
    std::map<QString, int> m_asked;
    bool m_listening = false;
};

const char* const kStyle =
    "<style>body{margin:0;font-family:'DejaVu Sans',sans-serif;}"
    "a{display:block;width:260px;height:36px;margin:6px;background:#2b6;color:#fff}</style>";

// Builds the pages both servers share. Links such as /marker.html are relative to the serving
// host, so the same page works on either address; the ids are what the tests' scripts click.
std::map<QString, QByteArray> makePages()
{
    std::map<QString, QByteArray> pages;
    const QByteArray head =
        QByteArray("<!DOCTYPE html><html><head><meta charset='utf-8'><title>Room</title>") + kStyle +
        "</head><body>";
    const QByteArray tail = "</body></html>";
    pages[QStringLiteral("/links.html")] = head +
                                           "<a id='copy' href='poker://copy-to-clipboard/abc'>copy</a>"
                                           "<a id='cashier' href='poker://opencashier'>cashier</a>"
                                           "<a id='marker' href='/marker.html'>marker</a>" +
                                           tail;
    pages[QStringLiteral("/plain.html")] =
        head + "<p>plain</p><a id='marker' href='/marker.html'>marker</a>" + tail;
    pages[QStringLiteral("/text.html")] = head + "<p id='t'>shortcut text</p>" + tail;
    pages[QStringLiteral("/popup.html")] = head + "<p>popup</p>" + tail;
    pages[QStringLiteral("/marker.html")] = head + "<p>marker</p>" + tail;
    // Asks the server for "/tick" ten times a second while its timers run.
    pages[QStringLiteral("/ticking.html")] =
        head +
        "<p>ticking</p><script>setInterval(function () { fetch('/tick?' + Date.now()); }, 100);</script>" +
        tail;
    pages[QStringLiteral("/outside.html")] = head +
                                             "<a id='out' href='/other.html'>other</a>"
                                             "<a id='blank' target='_blank' href='/promo.html'>promo</a>" +
                                             tail;
    pages[QStringLiteral("/banner.html")] =
        "<!DOCTYPE html><html><head><meta charset='utf-8'><title>Promotion</title><style>"
        "html,body{margin:0;height:100%;overflow:hidden}"
        "body{background:linear-gradient(135deg,#0b3d2e,#1f7a4d);color:#fff;"
        "font-family:'DejaVu Sans',sans-serif;display:flex;align-items:center;justify-content:center}"
        ".card{text-align:center;padding:18px 30px;border:3px solid #e6be46;border-radius:16px;"
        "background:rgba(0,0,0,0.25)}"
        "h1{margin:0 0 8px;font-size:30px;color:#e6be46}p{margin:4px 0;font-size:17px}"
        "a{display:inline-block;margin-top:12px;padding:8px 22px;background:#e6be46;color:#0b3d2e;"
        "border-radius:8px;font-weight:bold;text-decoration:none}"
        "</style></head><body><div class='card'><h1>Weekend Freeroll</h1>"
        "<p>10 000 chips guaranteed &middot; Saturday 20:00</p><p>Served to the banner over loopback</p>"
        "<a href='poker://opentournament/42'>Register now</a></div></body></html>";
    return pages;
}

// A form that records its banner's close requests and commands and its information boxes.
class CBannerForm : public scltest::CDemoForm, public IBannerEvents
{
public:
    using CDemoForm::showNativeMessageBox;
    // Records the box and answers Ok at once, since a real modal box would hold up the test until
    // someone closed it.
    int showNativeMessageBox(int kind, const CStringUtf8& text, const CStringUtf8& /*caption*/,
                             bool /*yesNo*/, bool /*showInactive*/, const CStringUtf8& /*checkText*/,
                             bool* /*checked*/) override
    {
        boxes.emplace_back(kind, std::string(text.c_str()));
        return QMessageBox::Ok;
    }
    void webViewCloseRequested(IBanner* /*banner*/) override { ++closes; }
    bool webViewCustomCommandIssued(IBanner* /*banner*/, const CStringUtf8& command) override
    {
        commands.emplace_back(command.c_str());
        return true;
    }

    std::vector<std::pair<int, std::string>> boxes;
    std::vector<std::string> commands;
    int closes = 0;
};

// The page map and the two servers live for the whole suite, while each test gets its own form and
// banner. Servers, banner and waits share the test's thread, so a page can load only while an
// event loop runs, as it does in waitUntil().
class WebBannerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The map comes first because both servers keep a pointer to it; TearDownTestSuite()
        // deletes it last for the same reason.
        s_pages = new std::map<QString, QByteArray>(makePages());
        s_room = new CPageServer(QHostAddress(QStringLiteral("127.0.0.1")), s_pages);
        s_foreign = new CPageServer(QHostAddress(QStringLiteral("127.0.0.2")), s_pages);
    }
    static void TearDownTestSuite()
    {
        delete s_room;
        delete s_foreign;
        delete s_pages;
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_room->isListening());
        ASSERT_TRUE(s_foreign->isListening());
        // Just the room's host is listed, so the other server, which serves the same pages, stands
        // for a host that is not on the list.
        IBanner::setTrustedHosts({"127.0.0.1"});
        // Takes the place of opening an outside browser: the path is noted and the call reports
        // success. The lambda holds this fixture, so TearDown() clears it before the fixture goes.
        setUrlOpener(
            [this](const QUrl& url)
            {
                opened.push_back(url.path());
                return true;
            });
        form = std::make_unique<CBannerForm>();
        form->build(true);
        form->showWindowImmediately(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form->qWidget()));
        banner = std::make_unique<CWidgetBanner>();
        banner->setEventProcessor(form.get());
        banner->create(form.get(), CPosition(100, 140, 600, 300), 0, 50);
        // Later helpers use mainPage() without a null check, so a banner without a web engine page
        // stops the test here.
        ASSERT_NE(mainPage(), nullptr);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }
    void TearDown() override
    {
        // The banner goes first: it was created on the form and has the form as its event
        // processor.
        banner.reset();
        form.reset();
        setUrlOpener(nullptr);
        IBanner::setTrustedHosts({});
    }

    QtBannerContainer* box() const { return banner->container(); }
    static QtBannerWebPage* pageOf(IBannerWebView* view)
    {
        auto* web = dynamic_cast<CWebEngineBannerView*>(view);
        return web ? web->page() : nullptr;
    }
    QtBannerWebPage* mainPage() const { return box() ? pageOf(box()->mainWebView()) : nullptr; }

    // Loads a page of a host as the banner's real page and waits until it shows.
    bool showPage(const CPageServer* host, const QString& path)
    {
        const QString address = host->base() + path;
        banner->m_currentUrl = fromQString(address);
        bool loaded = false;
        QtBannerWebPage* page = mainPage();
        // Connected before loadUrl(), so a quick finish is not missed. The flag stays set once a
        // load has succeeded, even if a later one reports failure.
        const auto connection = QObject::connect(page, &QWebEnginePage::loadFinished, page,
                                                 [&loaded](bool ok) { loaded = loaded || ok; });
        banner->loadUrl(banner->m_currentUrl);
        // A late finish of the page shown before would also set the flag, so the address must
        // match as well.
        const bool shown = waitUntil([&] { return loaded && page->url() == QUrl(address); }, kWaitMs);
        QObject::disconnect(connection);
        return shown;
    }
    static void run(QWebEnginePage* page, const char* script)
    {
        // Returns before the script has run, so callers wait for its effect rather than for this
        // call.
        page->runJavaScript(QString::fromUtf8(script));
    }
    static bool openedHas(const std::vector<QString>& list, const char* path)
    {
        return std::find(list.begin(), list.end(), QString::fromUtf8(path)) != list.end();
    }
    // The page's navigations run in order: once its marker link was decided, the clicks
    // before it were too. With navigation off the clicked marker opens outside.
    bool clickMarker()
    {
        run(mainPage(), "document.getElementById('marker').click();");
        return waitUntil([this] { return openedHas(opened, "/marker.html"); }, kWaitMs);
    }

    static std::map<QString, QByteArray>* s_pages;
    static CPageServer* s_room;
    static CPageServer* s_foreign;

    std::vector<QString> opened;
    std::unique_ptr<CBannerForm> form;
    std::unique_ptr<CWidgetBanner> banner;
};

std::map<QString, QByteArray>* WebBannerTest::s_pages = nullptr;
CPageServer* WebBannerTest::s_room = nullptr;
CPageServer* WebBannerTest::s_foreign = nullptr;

// Clicks the same two links on both hosts. The navigation is refused in either case; the clipboard
// and the form's command list show whether the link was carried out.
TEST_F(WebBannerTest, CommandLinksCountOnlyOnTheRoomsPages)
{
    for (const bool room : {true, false})
    {
        SCOPED_TRACE(room ? "room" : "foreign");
        // Both rounds use one form and one clipboard, so traces of the room's round are wiped
        // before the foreign one.
        form->commands.clear();
        opened.clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        ASSERT_TRUE(showPage(room ? s_room : s_foreign, QStringLiteral("/links.html")));
        // One link at a time: a page's next navigation would cancel one not yet decided.
        for (const char* id : {"copy", "cashier"})
        {
            std::vector<std::pair<QUrl, bool>> decided;
            const auto connection = QObject::connect(
                mainPage(), &QtBannerWebPage::navigationDecided, mainPage(),
                [&decided](const QUrl& url, bool accepted) { decided.emplace_back(url, accepted); });
            run(mainPage(),
                QStringLiteral("document.getElementById('%1').click();").arg(id).toUtf8().constData());
            const bool done = waitUntil([&] { return !decided.empty(); }, kWaitMs);
            QObject::disconnect(connection);
            ASSERT_TRUE(done) << id;
            EXPECT_EQ(decided[0].first.scheme(), QStringLiteral("poker")) << id;
            EXPECT_FALSE(decided[0].second) << id;
        }
        // On the room's page the last part of the copy link, abc, reaches the clipboard; on the
        // foreign page the text set above stays.
        EXPECT_EQ(QGuiApplication::clipboard()->text(),
                  room ? QStringLiteral("abc") : QStringLiteral("before"));
        // The copy link is handled without reaching the form, so even the room's round records one
        // command.
        EXPECT_EQ(form->commands,
                  room ? std::vector<std::string>{"opencashier"} : std::vector<std::string>{});
        // No command was navigated to, and no refusal brought back a default page.
        ASSERT_TRUE(clickMarker());
        EXPECT_EQ(mainPage()->url().path(), QStringLiteral("/links.html"));
        EXPECT_FALSE(banner->m_loading);
        EXPECT_EQ(box()->webViewCount(), 1u);
    }
}

TEST_F(WebBannerTest, WindowCloseInTheMainViewAsksTheFormOnce)
{
    ASSERT_TRUE(showPage(s_room, QStringLiteral("/plain.html")));
    run(mainPage(), "window.close();");
    ASSERT_TRUE(waitUntil([this] { return form->closes > 0; }, kWaitMs));
    // Waiting for the marker gives a repeated close request time to arrive before the count is
    // compared with 1.
    ASSERT_TRUE(clickMarker());
    EXPECT_EQ(form->closes, 1);
    EXPECT_EQ(mainPage()->url().path(), QStringLiteral("/plain.html"));
    EXPECT_EQ(box()->webViewCount(), 1u);
}

TEST_F(WebBannerTest, WindowCloseInAPopupRemovesIt)
{
    banner->m_navigationEnabled = true;
    ASSERT_TRUE(showPage(s_room, QStringLiteral("/plain.html")));
    run(mainPage(), "window.open('/popup.html');");
    QtBannerWebPage* popup = nullptr;
    ASSERT_TRUE(waitUntil(
        [&]
        {
            // Two views are the main one and the popup. The view can exist before its page does,
            // so address and title are checked too before a script is run in it.
            if (box()->webViewCount() != 2)
                return false;
            popup = pageOf(box()->entries()[1].view);
            return popup && popup->url().path() == QStringLiteral("/popup.html") && !popup->title().isEmpty();
        },
        kWaitMs));
    EXPECT_EQ(box()->currentWebView(), box()->entries()[1].view);
    run(popup, "window.close();");
    ASSERT_TRUE(waitUntil([this] { return box()->webViewCount() == 1; }, kWaitMs));
    EXPECT_EQ(box()->currentWebView(), box()->mainWebView());
    // Closing a popup is settled without asking the form, unlike a close in the main view.
    EXPECT_EQ(form->closes, 0);
}

TEST_F(WebBannerTest, LinksOpenOutsideWhenNavigationIsOff)
{
    ASSERT_TRUE(showPage(s_room, QStringLiteral("/outside.html")));
    run(mainPage(), "document.getElementById('out').click();");
    ASSERT_TRUE(waitUntil([this] { return openedHas(opened, "/other.html"); }, kWaitMs));
    run(mainPage(), "document.getElementById('blank').click();");
    ASSERT_TRUE(waitUntil([this] { return openedHas(opened, "/promo.html"); }, kWaitMs));
    // The blank link may have a view for a moment, so the count is waited for instead of read
    // once.
    EXPECT_TRUE(waitUntil([this] { return box()->webViewCount() == 1; }, kWaitMs));
    EXPECT_EQ(mainPage()->url().path(), QStringLiteral("/outside.html"));
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(WebBannerTest, ControlKeysSelectAndCopyPageText)
{
    ASSERT_TRUE(showPage(s_room, QStringLiteral("/text.html")));
    auto* view = dynamic_cast<CWebEngineBannerView*>(box()->mainWebView());
    ASSERT_TRUE(view);
    form->qWidget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->qWidget()));
    view->view()->setFocus();
    // The engine's view takes keys through an inner widget, its focus proxy, which may be set
    // late, so the test waits for it and sends the keys there.
    ASSERT_TRUE(waitUntil(
        [&] { return view->view()->focusProxy() && view->view()->focusProxy()->hasFocus(); }, kWaitMs));
    QWidget* input = view->view()->focusProxy();
    // Select all, then copy. SetUp() left "before" on the clipboard, so finding the page's words
    // there means the keys reached the page.
    QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(input, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(waitUntil(
        [] { return QGuiApplication::clipboard()->text().contains(QStringLiteral("shortcut text")); },
        kWaitMs));
}

TEST_F(WebBannerTest, AlertBecomesAnInformationBox)
{
    ASSERT_TRUE(showPage(s_room, QStringLiteral("/plain.html")));
    run(mainPage(), "alert('Hello from the room');");
    ASSERT_TRUE(waitUntil([this] { return !form->boxes.empty(); }, kWaitMs));
    EXPECT_EQ(form->boxes[0], std::make_pair(int(IForm::Information), std::string("Hello from the room")));
}

TEST_F(WebBannerTest, APageOffTheScreenIsFrozenThenDiscardedAndComesBackWhenShown)
{
    // The delay is a global setting, kept here and put back at the end of the test.
    const int discardDelay = web::discardDelay();
    web::setDiscardDelay(1500);
    ASSERT_TRUE(showPage(s_room, QStringLiteral("/ticking.html")));
    QtBannerWebPage* page = mainPage();
    const auto tick = [] { return s_room->asked(QStringLiteral("/tick")); };
    const int ticksShown = tick();
    // Three more requests show that the timer runs, so a later standstill means freezing and not a
    // page that never ticked.
    ASSERT_TRUE(waitUntil([&] { return tick() > ticksShown + 2; }, kWaitMs))
        << "the page's timer does not run";
    // Read while the page is active, since a discarded page has no renderer. Further down the
    // process is probed with signal 0, which delivers nothing and fails once the process is gone.
    const qint64 renderer = page->renderProcessPid();
    EXPECT_GT(renderer, 0);
    std::vector<QWebEnginePage::LifecycleState> states;
    QObject::connect(page, &QWebEnginePage::lifecycleStateChanged, page,
                     [&states](QWebEnginePage::LifecycleState state) { states.push_back(state); });

    // Off the screen: frozen, its timer stopped until the page is discarded.
    banner->qWidget()->hide();
    ASSERT_TRUE(
        waitUntil([&] { return page->lifecycleState() == QWebEnginePage::LifecycleState::Frozen; }, kWaitMs));
    const int ticksFrozen = tick();
    ASSERT_TRUE(waitUntil([&] { return page->lifecycleState() == QWebEnginePage::LifecycleState::Discarded; },
                          kWaitMs));
    // A fetch already on its way when the page froze may still arrive.
    EXPECT_LE(tick(), ticksFrozen + 1) << "the frozen page's timer ran on";
    // The page's renderer, which held only this page, ends.
    EXPECT_TRUE(
        waitUntil([&] { return renderer > 0 && ::kill(static_cast<pid_t>(renderer), 0) != 0; }, kWaitMs))
        << "the renderer of the discarded page is still running";

    // Shown again: active, loaded again, its timer running.
    bool loaded = false;
    QObject::connect(page, &QWebEnginePage::loadFinished, page,
                     [&loaded](bool ok) { loaded = loaded || ok; });
    banner->qWidget()->show();
    ASSERT_TRUE(
        waitUntil([&] { return page->lifecycleState() == QWebEnginePage::LifecycleState::Active; }, kWaitMs));
    EXPECT_TRUE(waitUntil([&] { return loaded; }, kWaitMs));
    const int ticksBack = tick();
    EXPECT_TRUE(waitUntil([&] { return tick() > ticksBack + 2; }, kWaitMs))
        << "the page's timer did not run again";
    EXPECT_EQ(page->url().path(), QStringLiteral("/ticking.html"));
    // The whole sequence is compared, so an extra change of state, such as a brief return to
    // active, fails the test.
    const std::vector<QWebEnginePage::LifecycleState> expected{QWebEnginePage::LifecycleState::Frozen,
                                                               QWebEnginePage::LifecycleState::Discarded,
                                                               QWebEnginePage::LifecycleState::Active};
    EXPECT_EQ(states, expected);
    web::setDiscardDelay(discardDelay);
}

TEST_F(WebBannerTest, BannerShowsAServedPageOnTheForm)
{
    ASSERT_TRUE(showPage(s_room, QStringLiteral("/banner.html")));
    // The page is drawn by another process: wait until its gold frame is on the form.
    QImage shot;
    // Each check takes a new picture, and grabForm() itself runs the event loop for 100 ms, so the
    // page's process gets time to draw.
    const bool drawn = waitUntil(
        [&]
        {
            shot = scltest::grabForm(form->qWidget());
            // A point near the lower right corner of the 600 x 300 banner, clear of the card in
            // the middle, mapped to the form since the picture is of the form.
            const QPoint edge = banner->qWidget()->mapTo(form->qWidget(), QPoint(580, 285));
            const QColor c = shot.pixelColor(edge);
            // The page's gradient ends near red 31, green 122, blue 77, which passes. The form's
            // own background has green 90 at most, so it fails.
            return c.green() > 100 && c.red() < 70 && c.blue() < 100;
        },
        kWaitMs);
    // Saved before the result is checked, so a failed run leaves its picture to look at.
    ASSERT_TRUE(shot.save(scltest::screenshotPath("banner")));
    EXPECT_TRUE(drawn);
}

} // namespace webbannertest
