// The web-view forms on Qt WebEngine against the local room's pages (HTTPS, the room's own
// authority): page commands and window.close, templates and the picture upload reaching the page,
// the casino list opening a game window, the chest page's service address, a deposit on the
// stand-in cashier, another authority refused; a screenshot of each form over its page.
#include "../room/roomtestsupport.h"
#include "lobbydialogsfixture.h"
#include "loginfixture.h"
#include "webformsfixture.h"

#include "forms/lobbydialogs/centerdisplaynamedialog.h"
#include "forms/lobbydialogs/cloginadvertisingdialog.h"
#include "forms/login/accountwebdialogs.h"
#include "forms/support/iavatarmanagerhtmldialog.h"
#include "forms/web/cashierwebdialogs.h"
#include "forms/web/casinoforms.h"
#include "forms/web/chestforms.h"
#include "forms/web/singlewebdialogs.h"
#include "recordingfiledialog.h"
#include "scl/private/web/cwebenginebannerview.h"
#include "scl/private/web/qtbannerwebpage.h"
#include "scl/private/web/sclweb.h"
#include "scl/private/web/webtrust.h"
#include "scl/ui/widgets/cwidgetbanner.h"
#include "scl/ui/widgets/qtbannercontainer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QWidget>

#include <filesystem>
#include <functional>

using namespace Poker;
using namespace Poker::forms;

namespace roomwebtest
{

using formstest::str;
using lum::base::CStringUtf8;

// SetUp hands this account to every room it starts. The deposit test logs in with it, while
// WebLoginHandsBackItsFields spells the same pair out as literals in its page script and its
// expectations.
const roomtest::AccountSpec kVega{"vega", "pw-Vega-42", "", ""};
// A ceiling for waitUntil, not a delay: a wait ends at the first poll that finds its condition
// true, so a generous value costs time only when a test fails.
constexpr int kWaitMs = 45000;

int portAfter(const std::string& output, const std::string& prefix)
{
    const auto at = output.find(prefix);
    return at == std::string::npos ? 0 : std::atoi(output.c_str() + at + prefix.size());
}

// Polls the condition until it holds or the limit has passed. The condition is tried before the
// clock is looked at, so it runs at least once, and a state already reached returns true without
// any pause. Conditions are called many times and must bear repetition.
bool waitUntil(const std::function<bool()>& condition, int limitMs = kWaitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition())
    {
        // Checked between polls only: a condition that itself blocks, as a script evaluation may,
        // can carry the wait past the limit.
        if (timer.elapsed() > limitMs)
            return false;
        // qWait keeps the event loop running. A plain sleep would hold back the window and page
        // events that the condition is waiting for.
        QTest::qWait(20);
    }
    return true;
}

// The recording application whose banner pages load for real, and whose casino games open in
// windows of the test's holder.
class CRoomWebServices : public webtest::CRecordingWebServices
{
public:
    // Keeps the base class's record of the call and then starts the real load, so a test can both
    // inspect the request and see the page.
    void loadBannerPage(scl::IBanner* banner) override
    {
        webtest::CRecordingWebServices::loadBannerPage(banner);
        // An address without a scheme, the empty one included, is recorded but not loaded.
        if (!scl::IBanner::urlScheme(banner->m_currentUrl).empty())
            banner->loadUrl(banner->m_currentUrl);
    }
    // Reached when the casino list page reports a chosen game. The window is opened with the
    // session and pump that SetUp stored in this object, so both must be set before a page can
    // send that command.
    void openCasinoGame(const CStringUtf8& gameId, const CStringUtf8& title, bool demo) override
    {
        webtest::CRecordingWebServices::openCasinoGame(gameId, title, demo);
        CCasinoGameHTMLDialog::open(sessionState, notificationPump, holder, gameId, title, demo);
    }
    // Opened game windows are found here by name: the game id "roulette" becomes
    // "casino_roulette_t" in the casino test.
    gui::CPokerDialogsHolder holder;
};

// Each test runs against its own room, started in SetUp on a fresh copy of the pages and stopped
// in TearDown. The trust root, the trusted hosts and the web form services are set through free or
// static functions and outlast the fixture object, so TearDown has to put them back.
class RoomWebForms : public formstest::FormsTest
{
protected:
    // Done once, before any test creates a form: pageShows casts the banner's view to
    // CWebEngineBannerView and could not succeed with another kind of view.
    static void SetUpTestSuite() { scl::web::installWebEngineBanners(); }

    void SetUp() override
    {
        formstest::FormsTest::SetUp();
        roomtest::registerCatalogueOnce();
        // The pages are looked up beside the room's executable and copied, so the room serves this
        // test's own directory and not the one the build made.
        const std::filesystem::path www =
            std::filesystem::path(LOCALROOM_EXECUTABLE).parent_path() / "data" / "www";
        std::filesystem::copy(www, docs.path(), std::filesystem::copy_options::recursive);
        room = std::make_unique<roomtest::Room>(
            std::vector<std::string>{"--http-root", docs.path(), "--test-pages"},
            std::vector<roomtest::AccountSpec>{kVega});
        // The output is read once, without waiting, so the room must have printed its HTTPS line
        // by the time its constructor returns.
        httpsPort = portAfter(room->output(), "localroom: https 127.0.0.1:");
        // A fatal failure here skips the rest of SetUp and the test body, but TearDown still runs,
        // so its steps must cope with settings that were not made yet.
        ASSERT_GT(httpsPort, 0) << room->output();
        // The room's certificate comes from its own authority, whose root lies in the room's
        // directory. It is a new root for each room, so it has to be set after the room has
        // started.
        scl::web::setPageTrustRootFile(QString::fromStdString(room->dir() + "/ca.pem"));
        scl::web::setScriptTimeout(10000);
        // The same spelling of the host as in url(); a form given "localhost" would not match this
        // entry.
        scl::IBanner::setTrustedHosts({"127.0.0.1"});
        services.sessionState = &session;
        services.notificationPump = &pump;
        // Set last, when the object already has its session and pump. The forms keep using it
        // through this pointer until TearDown withdraws it.
        setWebFormsServices(&services);
    }
    void TearDown() override
    {
        // Settles first, while the room and the services that closing forms may still call are in
        // place.
        webtest::settle();
        // The pointer refers to a member of this fixture, so it must be withdrawn before the
        // fixture is destroyed.
        setWebFormsServices(nullptr);
        scl::IBanner::setTrustedHosts({});
        scl::web::setPageTrustRootFile(QString());
        room.reset();
        formstest::FormsTest::TearDown();
    }

    std::string url(const std::string& path) const
    {
        return "https://127.0.0.1:" + std::to_string(httpsPort) + "/" + path;
    }

    // The banner's page was loaded from an address holding the text and is complete.
    static bool pageShows(scl::IBanner* banner, const char* text)
    {
        // The view is looked up afresh on every poll, since the container or its web view may not
        // exist yet when the form has just been shown.
        return waitUntil(
            [&]
            {
                auto* widget = dynamic_cast<scl::CWidgetBanner*>(banner);
                auto* view =
                    widget && widget->container()
                        ? dynamic_cast<scl::CWebEngineBannerView*>(widget->container()->mainWebView())
                        : nullptr;
                // The address is tested before the ready state because a blank starting page also
                // reports "complete". Callers pass part of a path, or a query parameter that the
                // form is expected to have added itself.
                if (!view || !view->page()->url().toString().contains(QString::fromUtf8(text)))
                    return false;
                return str(banner->evaluateJavaScript("document.readyState")) == "complete";
            });
    }
    // Gives the calls the page has noted in window.__calls as compact JSON. JSON.stringify puts no
    // spaces after colons and commas, and the tests search for pieces written in just that form.
    static std::string calls(scl::IBanner* banner)
    {
        return str(banner->evaluateJavaScript("JSON.stringify(window.__calls)"));
    }
    // The form's window as the player sees it, once its page has drawn.
    static void shoot(scl::IWindow& window, const char* name)
    {
        // A complete document need not have been painted yet, so the picture is taken after a
        // short pause.
        QTest::qWait(600);
        // The ASSERT macros return from this helper only; the calling test carries on after a
        // failed picture.
        auto* widget = qobject_cast<QWidget*>(window.qObject());
        ASSERT_NE(widget, nullptr);
        const QImage shot = widget->grab().toImage();
        ASSERT_FALSE(shot.isNull());
        // QImage::save does not create missing directories.
        QDir().mkpath(kavtest::screenshotDir());
        EXPECT_TRUE(shot.save(QDir(kavtest::screenshotDir()).filePath(QString::fromUtf8(name) + ".png")));
    }

    nettest::TempDir docs;
    std::unique_ptr<roomtest::Room> room;
    int httpsPort = 0;
    CRoomWebServices services;
};

TEST_P(RoomWebForms, PageCommandAndWindowCloseCloseTheForm)
{
    // The same ending is expected from a click on the page's own close button and from the
    // standard window.close(), each tried on a new dialog.
    for (const char* script : {"document.getElementById('on-close').click();", "window.close();"})
    {
        // On the heap because this dialog deletes itself on closing. Tests that keep a dialog on
        // the stack switch that off through m_deleteOnClose where they close or drop it.
        auto* dialog = new CWidgetBanneredDialog(&session, &pump, "/lucky-spin",
                                                 url("site/lucky/view/").c_str(), nullptr, "", nullptr);
        dialog->createTopLevelForm(nullptr);
        dialog->showWindow(true);
        // Becomes null when the window object is destroyed, which makes it the means to tell
        // whether the raw dialog pointer may still be used.
        QPointer<QObject> window(dialog->qObject());
        ASSERT_TRUE(pageShows(dialog->banner(), "/site/lucky/view/")) << script;
        dialog->banner()->runJavaScript(script);
        EXPECT_TRUE(waitUntil([&] { return window.isNull(); })) << script;
        // Reached with a live window only if the page failed to close it; after a successful close
        // the dialog pointer is dangling and must not be touched.
        if (window)
            dialog->closeDialog(0);
        webtest::settle();
    }
}

TEST_P(RoomWebForms, TemplateArgumentsAndTheChosenPictureReachThePage)
{
    // The folder deletes its contents when it goes out of scope, so it has to outlast the upload
    // that reads the picture.
    QTemporaryDir folder;
    const QString path = folder.filePath("pic.png");
    QImage picture(24, 16, QImage::Format_RGB32);
    picture.fill(QColor(40, 160, 90));
    ASSERT_TRUE(picture.save(path, "PNG"));
    // Stands in for the file chooser and answers with the prepared path, so the click on the page
    // below needs no user.
    kavtest::CRecordingFileDialog chooser;
    chooser.answer = path;

    COutRealMoneyWebDialog dialog(&session, &pump, url("cashier/withdrawal/").c_str());
    // The dialog lives on the stack and must not delete itself.
    dialog.m_deleteOnClose = false;
    dialog.createTopLevelForm(nullptr);
    dialog.showWindow(true);
    ASSERT_TRUE(pageShows(dialog.banner(), "/cashier/withdrawal/"));
    shoot(dialog, "web-cash-out");
    // Arguments are pieces of script source, not plain text: "3" arrives as a number, while the
    // second carries its own quotes and an escaped apostrophe and arrives as the string it's gone.
    // An unquoted text would be read as script.
    dialog.runScriptTemplate("errorSendImage", {"3", "'it\\'s gone'"});
    EXPECT_NE(calls(dialog.banner()).find("{\"name\":\"errorSendImage\",\"args\":[3,\"it's gone\"]}"),
              std::string::npos)
        << calls(dialog.banner());
    dialog.banner()->runJavaScript("document.getElementById('select-file').click();");
    // Choosing, converting and handing over the picture happen after the click has returned, so
    // the page's record is polled.
    EXPECT_TRUE(waitUntil(
        [&] { return calls(dialog.banner()).find("data:image/jpeg;base64,") != std::string::npos; }))
        << calls(dialog.banner());
    // The file chosen was pic.png, yet the page gets the name image.jpg and JPEG data: the form
    // converts the picture before passing it on.
    EXPECT_NE(calls(dialog.banner()).find("\"name\":\"sendImage\",\"args\":[7,\"image.jpg\""),
              std::string::npos);
}

TEST_P(RoomWebForms, CasinoListOpensTheGameWindow)
{
    // The forms ask the services for their addresses by these keys, so the entries must be there
    // before the panel is created.
    services.endpoints["CasinoGamesURL"] = url("site/casino/view");
    services.endpoints["CasinoGameURL"] = url("site/casino/game/view");
    host->show();
    auto* panel = dynamic_cast<CCasinoGamesListHTMLPanel*>(
        host->addPanel([this] { return new CCasinoGamesListHTMLPanel(&session, &pump, "", nullptr); }));
    ASSERT_NE(panel, nullptr);
    // The configured address has no query; finding this parameter shows that the panel added it.
    ASSERT_TRUE(pageShows(panel->banner(), "casinoCategories=-1"));
    shoot(host->window(), "web-casino_game_list_panel");
    // Sends the command a click in the list would send. It travels from the page through the panel
    // to CRoomWebServices::openCasinoGame, which puts the new window into services.holder.
    panel->banner()->runJavaScript("kav.command('on-casino-game-selected?id=roulette&title=Roulette');");
    ASSERT_TRUE(
        waitUntil([&] { return services.holder.findPokerDialog("casino_roulette_t", false) != nullptr; }));
    auto* game =
        dynamic_cast<CCasinoGameHTMLDialog*>(services.holder.findPokerDialog("casino_roulette_t", false));
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(pageShows(game->banner(), "casinoGameId=roulette"));
    shoot(*game, "web-casino-game");
    game->closeDialog(0);
    host->removePanel(panel);
}

TEST_P(RoomWebForms, ChestPageGetsTheServiceAddress)
{
    services.endpoints["ChestsURL"] = url("site/chests/view");
    services.endpoints["ServicesURL"] = url("api/services");
    CChestDialog dialog(&session, &pump);
    dialog.m_deleteOnClose = false;
    dialog.createTopLevelForm(nullptr);
    dialog.showWindow(true);
    // Only the parameter's name is looked for in the address; its value is compared below as the
    // page itself read it.
    ASSERT_TRUE(pageShows(dialog.banner(), "chest-api-url="));
    EXPECT_TRUE(waitUntil(
        [&]
        {
            return str(dialog.banner()->evaluateJavaScript(
                       "document.getElementById('chest-api-url').textContent")) == url("api/services");
        }));
    shoot(dialog, "web-chest_of_money");
}

TEST_P(RoomWebForms, StandInDepositRaisesTheBalance)
{
    // The cashier page needs the token of a real lobby login. The client stays in scope to the end
    // of the test, so its connection is not dropped while the page is using the token.
    auto lobby = roomtest::loggedInClient(*room, room->lobbyPort(), true, kVega);
    std::string auth;
    // Goes through the messages nobody has claimed yet; should there be several AuthState
    // messages, the last one decides.
    for (const auto& m : lobby->unclaimed())
        if (m->type().name() == "AuthState")
            auth = m->get<CStringUtf8>("auth").toStdString();
    ASSERT_FALSE(auth.empty());
    auto* deposit = new CBuyRealMoneyWebDialog(&session, &pump, url("cashier/main/?auth=" + auth).c_str());
    deposit->createTopLevelForm(nullptr);
    deposit->showWindow(true);
    QPointer<QObject> window(deposit->qObject());
    ASSERT_TRUE(pageShows(deposit->banner(), "/cashier/main/"));
    shoot(*deposit, "web-cash-in");
    deposit->banner()->runJavaScript("document.getElementById('deposit-now').click();");
    // The page says what was deposited and what the balance is now; the window stays for the player.
    std::string told;
    // The text is kept outside the lambda so that a timeout can report what the page said last.
    // rfind with position 0 is a prefix test, which leaves the new balance itself open.
    EXPECT_TRUE(waitUntil(
        [&]
        {
            told = deposit->banner()
                       ->evaluateJavaScript("document.getElementById('status').textContent")
                       .toStdString();
            return told.rfind("Deposited $50.00. Your new balance is $", 0) == 0;
        }))
        << told;
    // Checks the room's side as well: the $50.00 shown on the page is 5000 in the room's output,
    // which counts in cents.
    EXPECT_TRUE(room->process().waitForOutput("page deposit credited 5000", std::chrono::seconds(30)))
        << room->output();
    EXPECT_FALSE(window.isNull());
    if (!window.isNull())
        deposit->closeForm(0);
}

TEST_P(RoomWebForms, AnotherAuthoritysChainStaysRefused)
{
    // A second room brings a chain signed by its own authority, while the trust root set in SetUp
    // remains that of the first.
    roomtest::Room other;
    const auto chainOf = [](const std::string& pem)
    { return QSslCertificate::fromPath(QString::fromStdString(pem)); };
    const QList<QSslCertificate> own = chainOf(room->dir() + "/server.pem");
    const QList<QSslCertificate> foreign = chainOf(other.dir() + "/server.pem");
    // fromPath gives an empty list for a file it cannot read. Since an empty chain is refused too,
    // the refusal of the foreign chain would prove nothing without these two checks.
    ASSERT_FALSE(own.isEmpty());
    ASSERT_FALSE(foreign.isEmpty());
    // One accepted case and three that each break one condition: the authority, the host name, and
    // the presence of any certificate at all.
    EXPECT_TRUE(scl::web::verifyPageChain(own, "127.0.0.1"));
    EXPECT_FALSE(scl::web::verifyPageChain(foreign, "127.0.0.1"));
    EXPECT_FALSE(scl::web::verifyPageChain(own, "kav.example"));
    EXPECT_FALSE(scl::web::verifyPageChain({}, "127.0.0.1"));
}

TEST_P(RoomWebForms, EachFormOverItsPage)
{
    services.endpoints["LuckySpinLotteryURL"] = url("site/games/lucky-spin-lottery");
    services.endpoints["LuckySpinLiteURL"] = url("site/games/lucky-spin-lite");
    services.endpoints["SpecialOffersManagementURL"] = url("site/account/special-offers/view");
    services.endpoints["CasinoMiniGamesURL"] = url("site/casino/mini-games/view");
    services.endpoints["ChestWinnersURL"] = url("site/chests/winners/view");
    {
        // No address is awaited for this form; it gets a fixed pause before its picture.
        CFinancialHistoryWebDialog history(&session, &pump);
        history.m_deleteOnClose = false;
        history.createTopLevelForm(nullptr);
        history.showWindow(true);
        QTest::qWait(1500);
        shoot(history, "web-financial-history");
    }
    // These functions create and show their dialog and return a bare pointer. The loop deletes the
    // dialog after closing it, so an opener added here must return one that does not delete
    // itself.
    const std::function<CWidgetBanneredDialog*()> openers[] = {
        [] { return CLuckySpinDialog::openLuckySpin(nullptr); },
        [] { return CLuckySpinLightDialog::openLuckySpinLight(nullptr); },
        [] { return CSpecialOffersManagementDialog::openSpecialOffersManagement(nullptr); }};
    for (const auto& open : openers)
    {
        CWidgetBanneredDialog* dialog = open();
        ASSERT_TRUE(dialog->isWindow()) << str(dialog->skinPath());
        ASSERT_TRUE(pageShows(dialog->banner(), "/site/"));
        // The picture's name comes from the skin path with its first character replaced:
        // "/lucky-spin" gives "web-lucky-spin".
        shoot(*dialog, ("web" + str(dialog->skinPath()).replace(0, 1, "-")).c_str());
        dialog->closeDialog(1);
        webtest::settle();
        delete dialog;
    }
    host->show();
    // Attached to the host's dialog, which therefore has to be shown first and to stay until
    // closeAttached below.
    auto* games = new CCasinoMiniGamesDialog(&session, &pump, &host->dialog(), 'R');
    games->createTopLevelForm(host->dialog().dialogForm());
    games->showAttached();
    // The configured address has no query, so the parameter shows that the dialog passed the kind
    // of money on.
    ASSERT_TRUE(pageShows(games->banner(), "moneyType"));
    QTest::qWait(600);
    {
        // The owner and its mini games side by side, as the screen shows them.
        const QImage owner = qobject_cast<QWidget*>(host->window().qObject())->grab().toImage();
        const QImage side = qobject_cast<QWidget*>(games->qObject())->grab().toImage();
        // As wide as both pictures together and as tall as the taller one: 800x600 beside 200x500
        // makes 1000x600, with the uncovered corner left black.
        QImage both(owner.width() + side.width(), std::max(owner.height(), side.height()),
                    QImage::Format_RGB32);
        both.fill(Qt::black);
        QPainter painter(&both);
        painter.drawImage(0, 0, owner);
        painter.drawImage(owner.width(), 0, side);
        // Ends painting before the image is saved.
        painter.end();
        EXPECT_TRUE(both.save(QDir(kavtest::screenshotDir()).filePath("mini-games.png")));
    }
    games->closeAttached();
    webtest::settle();

    auto* gift =
        dynamic_cast<CGiftPanel*>(host->addPanel([this] { return new CGiftPanel(&session, &pump); }));
    ASSERT_NE(gift, nullptr);
    gift->toggleChestWinnersPanel(false);
    webtest::settle();
    ASSERT_NE(gift->winnersPanel(), nullptr);
    // The panel is handed out under another interface; this cast reaches the one that gives access
    // to its banner.
    auto* winners = dynamic_cast<IBanneredFormBase*>(gift->winnersPanel());
    ASSERT_NE(winners, nullptr);
    EXPECT_TRUE(pageShows(winners->banner(), "/site/chests/winners/"));
    shoot(host->window(), "gift-panel");
    // Escape with the focus in the winners' page closes it; elsewhere the gift panel leaves it.
    auto* top = qobject_cast<QWidget*>(host->window().qObject());
    top->activateWindow();
    // Widgets receive the keyboard focus only in an active window, and the Escape checks below
    // depend on where the focus is.
    EXPECT_TRUE(QTest::qWaitForWindowActive(top));
    WIN(gift->chestButton())->setFocus();
    webtest::settle();
    EXPECT_FALSE(gift->handleKey(Qt::Key_Escape, 0, ""));
    dynamic_cast<scl::IWindow*>(gift->winnersPanel())->setFocus();
    webtest::settle();
    EXPECT_TRUE(gift->handleKey(Qt::Key_Escape, 0, ""));
    // Closing may be finished or still under way when the key call returns, so either state is
    // accepted.
    EXPECT_TRUE(gift->winnersPanel() == nullptr || gift->winnersPanel()->isClosing());
    host->removePanel(gift);
}

// The lobby's page dialogs over the room's pages: "login-advertising.png", "deposit-freeroll.png",
// "display-name.png"; the display-name page's save completes its dialog.
TEST_P(RoomWebForms, LobbyPageDialogsOverTheRoomsPages)
{
    services.endpoints["LoginAdvertisingURL"] = url("site/login-advertising.html");
    services.endpoints["DepositFreerollURL"] = url("site/deposit-freeroll.html");
    services.endpoints["ChangeDisplayNameURL"] = url("site/display-name/view");
    // Collects what the options code sends, so the test can show that merely opening and closing
    // the advertising changes no option.
    testsupport::CRecordingOptionsModel optionsModel;
    cc::CAppGameOptions options(optionsModel);
    lobbydialogstest::CRecordingLobbyServices lobby(&session, &pump, options);
    setLobbyDialogsServices(&lobby);
    const std::pair<std::function<CWidgetBanneredDialog*()>, const char*> openers[] = {
        {[] { return CLoginAdvertisingDialog::open(nullptr); }, "login-advertising"},
        {[] { return CDepositFreerollDialog::open(nullptr); }, "deposit-freeroll"}};
    for (const auto& [open, name] : openers)
    {
        CWidgetBanneredDialog* dialog = open();
        ASSERT_TRUE(dialog->isWindow()) << name;
        ASSERT_TRUE(pageShows(dialog->banner(), "/site/")) << name;
        shoot(*dialog, name);
        dialog->closeDialog(0);
        webtest::settle();
        delete dialog;
    }
    EXPECT_TRUE(optionsModel.m_sent.empty()) << "the untouched advertising sends nothing";

    // This opener's dialog is likewise deleted by the test.
    CEnterDisplayNameDialog* name = CEnterDisplayNameDialog::openEnterDisplayName(nullptr);
    ASSERT_TRUE(name->isWindow());
    ASSERT_TRUE(pageShows(name->banner(), "/site/display-name/"));
    shoot(*name, "display-name");
    // The page's save link, as the player clicks it.
    auto* widget = dynamic_cast<scl::CWidgetBanner*>(name->banner());
    auto* view = widget && widget->container()
                     ? dynamic_cast<scl::CWebEngineBannerView*>(widget->container()->mainWebView())
                     : nullptr;
    ASSERT_NE(view, nullptr);
    // The click runs in the web view directly, and the page's own link handler then has to reach
    // the dialog.
    view->page()->runJavaScript("document.getElementById('on-complete').click();");
    // The dialog object outlives its window here, so it can be asked directly instead of through a
    // QPointer.
    EXPECT_TRUE(waitUntil([name] { return !name->isWindow(); }));
    // The recorder would hold a call if closing had been taken for a cancelled entry.
    EXPECT_TRUE(lobby.calls.empty()) << "completed: no logout";
    delete name;
    setLobbyDialogsServices(nullptr);
}

// The room's registration page opens a new account and the dialog logs in with it; the web-page
// login hands its fields back ("registration-page.png", "web-login.png").
TEST_P(RoomWebForms, RegistrationPageOpensAnAccountAndLogsIn)
{
    logintest::CRecordingLoginServices login;
    Poker::testsupport::CMessageBoxResponder boxes;
    setLoginServices(&login);
    services.endpoints["RegistrationURL"] = url("site/registration/view");
    {
        // The enclosing block destroys the dialog before the login services it uses are withdrawn.
        CNewAccountHTMLDialog page(&session, &pump, "", "");
        page.createTopLevelForm(nullptr);
        page.showWindow(true);
        ASSERT_TRUE(pageShows(page.banner(), "/site/registration/view"));
        shoot(page, "registration-page");
        // The dialog is as tall as the page with room for a refusal below its buttons: no empty
        // band under the form, nothing to scroll to.
        const int pageBottom = std::stoi(str(page.banner()->evaluateJavaScript(
            "String(Math.ceil(document.querySelector('main').getBoundingClientRect().bottom))")));
        const int viewHeight = std::stoi(
            str(page.banner()->evaluateJavaScript("String(document.documentElement.clientHeight)")));
        // Together the two limits allow 0 to 96 pixels below the form: with the page ending at
        // 513, view heights from 513 to 609 pass.
        EXPECT_GE(viewHeight, pageBottom) << "the page is cut";
        EXPECT_LE(viewHeight - pageBottom, 96) << "an empty band of " << viewHeight - pageBottom << " px";
        page.banner()->runJavaScript("document.getElementById('login').value = 'nova';"
                                     "document.getElementById('password').value = 'pw-Nova-77';"
                                     "document.getElementById('create').click();");
        // The login request is the last link of the chain: the page posts the account to the room,
        // the answer reaches the dialog, and the dialog calls the login services.
        EXPECT_TRUE(waitUntil([&] { return !login.of("login").empty(); }));
        webtest::settle();
    }
    setLoginServices(nullptr);
    const std::vector<logintest::CSent> logins = login.of("login");
    // Fatal, because the next lines read the first entry.
    ASSERT_EQ(1u, logins.size());
    EXPECT_EQ("nova", logins[0].a);
    EXPECT_EQ("pw-Nova-77", logins[0].b);
    ASSERT_EQ(1u, login.of("save").size());
    EXPECT_TRUE(room->process().waitForOutput("page registration made an account", std::chrono::seconds(30)));
    // The room knows the account now.
    EXPECT_NO_THROW(roomtest::loggedInClient(*room, room->lobbyPort(), true, {"nova", "pw-Nova-77", "", ""}));
}

TEST_P(RoomWebForms, WebLoginHandsBackItsFields)
{
    services.endpoints["LoginPageURL"] = url("site/login/view");
    CLoginHTMLDialog dialog(&session, &pump, false);
    dialog.createTopLevelForm(nullptr);
    dialog.showWindow(true);
    QPointer<QObject> window(dialog.qObject());
    ASSERT_TRUE(pageShows(dialog.banner(), "/site/login/view"));
    shoot(dialog, "web-login");
    dialog.banner()->runJavaScript("document.getElementById('login').value = 'vega';"
                                   "document.getElementById('password').value = 'pw-Vega-42';"
                                   "document.getElementById('log-in').click();");
    // A hidden window counts as finished as well as a destroyed one. The dialog object itself is
    // on the stack, so its fields can still be read afterwards.
    EXPECT_TRUE(waitUntil([&] { return window.isNull() || !qobject_cast<QWidget*>(window)->isVisible(); }));
    EXPECT_EQ("vega", str(dialog.loginToUse()));
    EXPECT_EQ("pw-Vega-42", str(dialog.passwordToUse()));
}

// The room's avatar page gets the chosen picture and posts it to the room's avatar service, which
// answers; without a lobby session here it refuses the post ("avatar-page.png").
TEST_P(RoomWebForms, TheAvatarPagePostsTheChosenPictureToTheRoom)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("me.png");
    QImage picture(24, 16, QImage::Format_RGB32);
    picture.fill(QColor(200, 120, 40));
    ASSERT_TRUE(picture.save(path, "PNG"));
    kavtest::CRecordingFileDialog chooser;
    chooser.answer = path;
    services.endpoints["ChangeAvatarURL"] = url("site/change-avatar/view");

    CAvatarManagerHTMLDialogImpl dialog(&session, &pump, 0);
    dialog.createTopLevelForm(nullptr);
    dialog.showWindow(true);
    ASSERT_TRUE(pageShows(dialog.banner(), "/site/change-avatar/view"));
    dialog.banner()->runJavaScript("document.getElementById('select-file').click();");
    std::string status;
    // The refusal is the expected answer: nobody has logged in to this room, and the 401 proves
    // that the post reached the service and that its reply came back to the page.
    EXPECT_TRUE(waitUntil(
        [&]
        {
            status =
                str(dialog.banner()->evaluateJavaScript("document.getElementById('status').textContent"));
            return status.find("ERROR:401:NO_SESSION") != std::string::npos;
        }))
        << status;
    // "data:image/jpeg" is 15 characters long, hence the cut. The PNG chosen above has become a
    // JPEG by the time the page previews it.
    EXPECT_EQ("data:image/jpeg", str(dialog.banner()->evaluateJavaScript(
                                     "document.getElementById('preview').src.substring(0, 15)")));
    shoot(dialog, "avatar-page");
    dialog.closeForm(-1);
}

// The avatar page speaks the session's language: German words only, with its German address
// ("avatar-page-de.png").
TEST_P(RoomWebForms, TheAvatarPageIsGermanInAGermanSession)
{
    // The language is part of the configured address here; the pages of the other tests are asked
    // for without it.
    services.endpoints["ChangeAvatarURL"] = url("site/change-avatar/view?locale=de");
    CAvatarManagerHTMLDialogImpl dialog(&session, &pump, 0);
    dialog.createTopLevelForm(nullptr);
    dialog.showWindow(true);
    ASSERT_TRUE(pageShows(dialog.banner(), "/site/change-avatar/view"));
    std::string text;
    EXPECT_TRUE(waitUntil(
        [&]
        {
            // The body is null while the document is still being built, so the script answers with
            // an empty text until then.
            text = str(dialog.banner()->evaluateJavaScript("document.body ? document.body.innerText : ''"));
            return text.find("Bild w\u00e4hlen") != std::string::npos;
        }))
        << text;
    EXPECT_NE(std::string::npos, text.find("Ihr Bild")) << text;
    EXPECT_NE(std::string::npos, text.find("Schlie\u00dfen")) << text;
    // The comparison respects case and looks at the whole visible text. The "{{" entry catches a
    // template placeholder that was left unfilled.
    for (const char* english : {"Your picture", "Choose a picture", "Close", "{{"})
        EXPECT_EQ(std::string::npos, text.find(english)) << english << " in " << text;
    shoot(dialog, "avatar-page-de");
    dialog.closeForm(-1);
}

// Parameterized tests do not run without an instantiation. The single value 0 runs each of them
// once, under the name that backEndName gives it.
INSTANTIATE_TEST_SUITE_P(Widgets, RoomWebForms, ::testing::Values(0), formstest::backEndName);

} // namespace roomwebtest
