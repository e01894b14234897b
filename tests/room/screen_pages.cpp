// The room's pages in Qt WebEngine under Xvfb: with test pages on, the stand-in page records the skins'
// template calls and asks for "poker://" addresses, the registration page opens an account that logs in, and
// the cashier's deposit raises the balance the room reports.
#include "roomtestsupport.h"

#include "records/money/ccashinfo.h"
#include "scl/private/web/sclweb.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSslCertificate>
#include <QTimer>
#include <QUrlQuery>
#include <QWebEngineCertificateError>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pages_test
{

using lum::base::CStringUtf8;

constexpr int kWaitMs = 60000;

const roomtest::AccountSpec kAlice{"alice", "pw-Alice-59", "", ""};

bool waitUntil(const std::function<bool()>& done, int timeoutMs = kWaitMs)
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
                         if (done() || clock.elapsed() > timeoutMs)
                             loop.quit();
                     });
    poll.start(10);
    loop.exec();
    return done();
}

// Dollars as the cashier page writes them: "$2,550.00".
std::string dollars(long long cents)
{
    std::string whole = std::to_string(cents / 100);
    for (int at = int(whole.size()) - 3; at > 0; at -= 3)
        whole.insert(size_t(at), ",");
    const std::string part = std::to_string(cents % 100);
    return "$" + whole + "." + (part.size() < 2 ? "0" : "") + part;
}

int portAfter(const std::string& output, const std::string& prefix)
{
    const auto at = output.find(prefix);
    return at == std::string::npos ? 0 : std::atoi(output.c_str() + at + prefix.size());
}

// A page of the client's web profile that keeps the "poker://" addresses it is sent to and its
// close requests (the profile turns window.close into a "closewindow:" navigation).
class CRecordingPage : public QWebEnginePage
{
public:
    CRecordingPage() : QWebEnginePage(Poker::scl::web::bannerProfile())
    {
        connect(this, &QWebEnginePage::windowCloseRequested, this, [this] { ++closes; });
    }
    std::vector<std::string> commands;
    std::vector<std::string> navigations;
    int closes = 0;
    QSslCertificate roomAuthority;

protected:
    // The room's own authority, last in its chain, certifies its pages.
    bool certificateError(const QWebEngineCertificateError& error) override
    {
        const QList<QSslCertificate> chain = error.certificateChain();
        return !chain.isEmpty() && !roomAuthority.isNull() && chain.last() == roomAuthority;
    }

    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override
    {
        navigations.push_back(url.toString().toStdString());
        if (url.scheme() == QStringLiteral("poker"))
        {
            commands.push_back(url.toString().toStdString());
            return false;
        }
        if (url.scheme() == QStringLiteral("closewindow"))
        {
            ++closes;
            return false;
        }
        return true;
    }
};

class RoomPages : public ::testing::Test
{
protected:
    nettest::TempDir docs;
    std::unique_ptr<roomtest::Room> room;
    int httpsPort = 0;
    std::unique_ptr<QWebEngineView> view;
    CRecordingPage* page = nullptr;

    void SetUp() override
    {
        const std::filesystem::path www =
            std::filesystem::path(LOCALROOM_EXECUTABLE).parent_path() / "data" / "www";
        std::filesystem::copy(www, docs.path(), std::filesystem::copy_options::recursive);
        room = std::make_unique<roomtest::Room>(
            std::vector<std::string>{"--http-root", docs.path(), "--test-pages"},
            std::vector<roomtest::AccountSpec>{kAlice});
        // The pages come over HTTPS: the plain port serves no pages and nothing for a token.
        httpsPort = portAfter(room->output(), "localroom: https 127.0.0.1:");
        ASSERT_GT(httpsPort, 0) << room->output();
        view = std::make_unique<QWebEngineView>();
        page = new CRecordingPage();
        const QList<QSslCertificate> authority =
            QSslCertificate::fromPath(QString::fromStdString(room->dir() + "/ca.pem"));
        if (!authority.isEmpty())
            page->roomAuthority = authority.first();
        page->setParent(view.get());
        view->setPage(page);
        view->resize(640, 480);
        view->show();
    }
    void TearDown() override { view.reset(); }

    // Loads a page of the room over HTTPS on loopback and waits until it shows.
    bool load(const std::string& path)
    {
        // A refused command navigation of the page before may still report its failed load.
        bool ok = false;
        const QUrl address(
            QString::fromStdString("https://127.0.0.1:" + std::to_string(httpsPort) + "/" + path));
        const auto connection =
            QObject::connect(page, &QWebEnginePage::loadFinished, page,
                             [&](bool result) { ok = ok || (result && page->url() == address); });
        page->load(address);
        waitUntil([&] { return ok; });
        QObject::disconnect(connection);
        return ok;
    }

    // Runs the script and hands back its result as text.
    std::string eval(const std::string& script)
    {
        bool done = false;
        QString result;
        page->runJavaScript(QString::fromStdString(script),
                            [&](const QVariant& value)
                            {
                                result = value.toString();
                                done = true;
                            });
        EXPECT_TRUE(waitUntil([&] { return done; }));
        return result.toStdString();
    }

    bool waitForCommand(const std::string& command)
    {
        return waitUntil(
            [&] {
                return std::find(page->commands.begin(), page->commands.end(), command) !=
                       page->commands.end();
            });
    }

    void screenshot(const char* name)
    {
        QByteArray dir = qgetenv("KAV_SCREENSHOT_DIR");
        const QString folder = dir.isEmpty() ? QStringLiteral("screenshots") : QString::fromUtf8(dir);
        QDir().mkpath(folder);
        // Lets the page paint before the picture.
        QElapsedTimer clock;
        clock.start();
        waitUntil([&] { return clock.elapsed() > 300; }, 2000);
        EXPECT_TRUE(view->grab().save(folder + "/" + name + ".png"));
    }

    // The auth the room handed the logged-in lobby client ("" without one).
    static std::string authOf(roomtest::Client& lobby)
    {
        std::string auth;
        for (const auto& m : lobby.unclaimed())
            if (m->type().name() == CStringUtf8("AuthState"))
                auth = m->get<CStringUtf8>("auth").toStdString();
        return auth;
    }

    static long long balance(roomtest::Client& client, int moneyType)
    {
        const roomtest::Message details = client.waitForReply(client.send("GetBalance"));
        if (!details || details->type().name() != CStringUtf8("UserDetails"))
            return -1;
        const auto& cash = details->elements<Poker::CCashInfo>("cashInfoList");
        for (std::size_t i = 0; i < cash.count(); ++i)
            if (cash.at(i).m_mt == moneyType)
                return cash.at(i).m_ma;
        return -1;
    }
};

TEST_F(RoomPages, AStandInPageRecordsTemplateCallsAndAsksForPokerAddresses)
{
    ASSERT_TRUE(load("site/lucky-spin/view?widgetType=lucky-spin&auth=none"));
    EXPECT_EQ("site/lucky-spin/view", eval("document.getElementById('page').textContent"));
    eval("sendImage(7, 'image.jpg', 'data:image/jpeg;base64,AAAA');"
         "pokerWidgets.send( 'clipboard-text', { text: 'abc' } );");
    const std::string calls = eval("JSON.stringify(window.__calls)");
    EXPECT_NE(std::string::npos, calls.find("{\"name\":\"sendImage\",\"args\":[7,\"image.jpg\"")) << calls;
    EXPECT_NE(std::string::npos,
              calls.find("{\"name\":\"pokerWidgets.send\",\"args\":[\"clipboard-text\",{\"text\":\"abc\"}]}"))
        << calls;
    screenshot("room-page-standin");
    // One link at a time: a next navigation could cancel one not yet decided.
    for (const auto& [id, command] : std::vector<std::pair<std::string, std::string>>{
             {"on-close", "poker://on-close"}, {"select-file", "poker://select-file?id=7"}})
    {
        eval("document.getElementById('" + id + "').click();");
        EXPECT_TRUE(waitForCommand(command)) << id << ": " << ::testing::PrintToString(page->navigations);
    }
    eval("document.getElementById('window-close').click();");
    EXPECT_TRUE(waitUntil([&] { return page->closes == 1; }));
}

TEST_F(RoomPages, TheRegistrationPageOpensAnAccountThatLogsIn)
{
    ASSERT_TRUE(load("site/registration/view?widgetType=registration&channel=clients"));
    eval("document.getElementById('login').value = 'newbie59';"
         "document.getElementById('email').value = 'newbie59@example.invalid';"
         "document.getElementById('password').value = 'pw-Newbie-59';");
    screenshot("room-page-registration");
    eval("document.getElementById('create').click();");
    ASSERT_TRUE(waitUntil([&] { return !page->commands.empty(); })) << eval("document.body.innerText");
    EXPECT_EQ(0u, page->commands[0].rfind("poker://on-register?login=newbie59&password=", 0))
        << page->commands[0];
    EXPECT_NO_THROW(
        roomtest::loggedInClient(*room, room->lobbyPort(), true, {"newbie59", "pw-Newbie-59", "", ""}));
    // The same name again, and a weak password, are refused on the page in a sentence, in English
    // and in German.
    struct SRefusal
    {
        const char* query;
        const char* login;
        const char* password;
        const char* sentence;
    };
    for (const SRefusal& refused :
         {SRefusal{"", "newbie59", "another-59", "This player name is taken already: choose another one."},
          SRefusal{"?locale=de", "newbie59", "another-59",
                   "Dieser Spielername ist schon vergeben: Wählen Sie einen anderen."},
          SRefusal{"", "newbie60", "pw5", "The password is too weak: choose one of 6 characters or more."},
          SRefusal{"?locale=de", "newbie60", "pw5",
                   "Das Passwort ist zu schwach: Wählen Sie eines mit 6 oder mehr Zeichen."}})
    {
        page->commands.clear();
        ASSERT_TRUE(load(std::string("site/registration/view") + refused.query));
        eval(std::string("document.getElementById('login').value = '") + refused.login +
             "';"
             "document.getElementById('password').value = '" +
             refused.password +
             "';"
             "document.getElementById('password').removeAttribute('required');"
             "document.getElementById('create').click();");
        std::string status;
        EXPECT_TRUE(waitUntil(
            [&]
            {
                status = eval("document.getElementById('status').textContent");
                return !status.empty();
            }));
        EXPECT_EQ(status, refused.sentence) << refused.query;
        EXPECT_TRUE(page->commands.empty());
    }
    screenshot("room-page-registration-refused");
    EXPECT_EQ(std::string::npos, room->output().find("pw-Newbie-59"));
}

// The answers a registration rarely gets, and a room out of reach, are sentences as well; an
// answer the page has no sentence for is quoted as the room gave it.
TEST_F(RoomPages, TheRegistrationPageTellsEveryFailedAnswer)
{
    struct SAnswer
    {
        const char* query;
        const char* answer;
        const char* sentence;
    };
    for (const SAnswer& given :
         {SAnswer{"", "Promise.resolve({ok: false, error: 'not-saved'})",
                  "The account could not be saved: please try again later."},
          SAnswer{"?locale=de", "Promise.resolve({ok: false, error: 'not-saved'})",
                  "Das Konto konnte nicht gespeichert werden: Bitte versuchen Sie es später erneut."},
          SAnswer{"", "Promise.resolve({ok: false, error: 'room-busy'})",
                  "The poker room is busy: please try again in a moment."},
          SAnswer{"?locale=de", "Promise.resolve({ok: false, error: 'room-busy'})",
                  "Der Pokerraum ist ausgelastet: Bitte versuchen Sie es gleich noch einmal."},
          SAnswer{"", "Promise.reject(new TypeError('Failed to fetch'))",
                  "The poker room could not be reached: check the connection and try again."},
          SAnswer{
              "?locale=de", "Promise.reject(new TypeError('Failed to fetch'))",
              "Der Pokerraum war nicht erreichbar: Prüfen Sie die Verbindung und versuchen Sie es erneut."},
          SAnswer{"", "Promise.resolve({ok: false, text: 'handler failed\\n'})",
                  "The account was not opened. The poker room answered: handler failed"},
          SAnswer{"?locale=de", "Promise.resolve({ok: false, error: 'odd-code'})",
                  "Das Konto wurde nicht eröffnet. Der Pokerraum antwortete: odd-code"}})
    {
        page->commands.clear();
        ASSERT_TRUE(load(std::string("site/registration/view") + given.query));
        eval(std::string("kav.post = function () { return ") + given.answer +
             "; };"
             "document.getElementById('login').value = 'newbie61';"
             "document.getElementById('password').value = 'pw-Newbie-61';"
             "document.getElementById('create').click();");
        std::string status;
        EXPECT_TRUE(waitUntil(
            [&]
            {
                status = eval("document.getElementById('status').textContent");
                return !status.empty();
            }))
            << given.answer;
        EXPECT_EQ(status, given.sentence) << given.answer << given.query;
        EXPECT_TRUE(page->commands.empty());
    }
    // The last page was the German one: its form speaks German as well.
    const std::string german = eval("document.body.innerText");
    for (const char* said : {"Konto eröffnen", "Spielername", "Passwort (6 Zeichen oder mehr)", "Abbrechen"})
        EXPECT_NE(german.find(said), std::string::npos) << said << " in " << german;
    EXPECT_EQ(german.find("Player name"), std::string::npos) << german;
    screenshot("room-page-registration-failed-de");
}

// The avatar page hands the client's picture to the room's avatar service: a file that is no
// picture is told in the page's words, in English and German, and the page's picture stays the
// player's own.
TEST_F(RoomPages, TheAvatarPageTellsAFileThatIsNoPictureInWords)
{
    auto lobby = roomtest::loggedInClient(*room, room->lobbyPort(), true, kAlice);
    const std::string auth = authOf(*lobby);
    ASSERT_FALSE(auth.empty());
    struct Case
    {
        const char* locale;
        const char* data; // base64
        const char* words;
    };
    // "%PDF-1.4 ..." and the first bytes of a JPEG without the rest.
    for (const Case& c :
         {Case{"en", "JVBERi0xLjQKJcfsj6IK",
               "Not saved: this file is not a picture. Choose a PNG or JPEG picture."},
          Case{"de", "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAgGBgcG",
               "Nicht gespeichert: Diese Datei ist kein Bild. Wählen Sie ein PNG- oder JPEG-Bild."}})
    {
        SCOPED_TRACE(c.locale);
        ASSERT_TRUE(load(std::string("site/change-avatar/view?locale=") + c.locale + "&auth=" + auth));
        eval(std::string("kav.templates.sendImage(1, 'me.jpg', 'data:image/jpeg;base64,") + c.data + "');");
        std::string status;
        EXPECT_TRUE(waitUntil(
            [&]
            {
                status = eval("document.getElementById('status').textContent");
                return status == c.words;
            }))
            << status;
        EXPECT_EQ("none", eval("document.getElementById('preview').style.display")) << "no broken preview";
        screenshot((std::string("room-page-avatar-not-a-picture-") + c.locale).c_str());
    }
    EXPECT_TRUE(room->process().waitForOutput("refused: not a PNG or JPEG picture"));
}

// Blocks the first few requests whose path ends so, as a room that did not answer.
class CBlockFirst : public QWebEngineUrlRequestInterceptor
{
public:
    CBlockFirst(QString pathEnd, int times) : m_pathEnd(std::move(pathEnd)), m_left(times) {}
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        if (m_left > 0 && info.requestUrl().path().endsWith(m_pathEnd))
        {
            --m_left;
            info.block(true);
        }
    }

private:
    QString m_pathEnd;
    int m_left;
};

// The avatar page asks the room for the player's picture: a fetch that fails is tried again, so
// the picture still shows; one that keeps failing is told in words.
TEST_F(RoomPages, TheAvatarPageTriesAFailedFetchOfThePictureAgainAndTellsOneThatKeepsFailing)
{
    auto lobby = roomtest::loggedInClient(*room, room->lobbyPort(), true, kAlice);
    const std::string auth = authOf(*lobby);
    ASSERT_FALSE(auth.empty());
    const char* pictureLoaded = "(function () { var e = document.getElementById('current'); "
                                "return e && e.complete && e.naturalWidth > 0 ? 'yes' : 'no'; })()";
    struct Case
    {
        int blocked;
        const char* picture; // "yes" or "no"
        const char* status;
    };
    for (const Case& c :
         {Case{1, "yes", ""},
          Case{100, "no", "Your picture could not be loaded. Close this window and open it again."}})
    {
        SCOPED_TRACE(c.blocked);
        CBlockFirst blocker(QStringLiteral("/site/account/avatar/current"), c.blocked);
        page->profile()->setUrlRequestInterceptor(&blocker);
        ASSERT_TRUE(load("site/change-avatar/view?locale=en&auth=" + auth));
        std::string status, picture;
        EXPECT_TRUE(waitUntil(
            [&]
            {
                picture = eval(pictureLoaded);
                status = eval("document.getElementById('status').textContent");
                return picture == c.picture && status == c.status;
            }))
            << "picture loaded: " << picture << ", status: " << status;
        page->profile()->setUrlRequestInterceptor(nullptr);
    }
}

TEST_F(RoomPages, TheCashiersDepositRaisesTheBalanceAndCloses)
{
    auto lobby = roomtest::loggedInClient(*room, room->lobbyPort(), true, kAlice);
    const std::string auth = authOf(*lobby);
    ASSERT_FALSE(auth.empty());
    const long long before = balance(*lobby, 'R');
    ASSERT_GT(before, 0);
    ASSERT_TRUE(load("cashier/main/?embedded=1&auth=" + auth + "&widget-cashier%5BdefaultPage%5D=deposit"));
    eval("pokerWidgets.send( 'change-page', {widgetType: 'cashier', data: {page: 'deposit'}} );");
    eval("document.getElementById('amount').value = '50.00';");
    screenshot("room-page-cashier");
    eval("document.getElementById('deposit-now').click();");
    // The page tells the amount and the new balance, and stays open for the player to read it.
    const std::string told = "Deposited $50.00. Your new balance is " + dollars(before + 5000) + ".";
    ASSERT_TRUE(waitUntil([&] { return eval("document.getElementById('status').textContent") == told; }))
        << eval("document.body.innerText") << " / " << told;
    EXPECT_EQ(page->closes, 0);
    screenshot("room-page-cashier-deposited");
    EXPECT_EQ(before + 5000, balance(*lobby, 'R'));
    EXPECT_EQ(std::string::npos, room->output().find(auth));
}

// The cashier in German: the amount typed in German figures, the page's words and the balance it
// tells German too, from the same page as the English cashier.
TEST_F(RoomPages, TheGermanCashierReadsGermanFiguresAndTellsTheBalanceInGerman)
{
    auto lobby = roomtest::loggedInClient(*room, room->lobbyPort(), true, kAlice);
    const std::string auth = authOf(*lobby);
    ASSERT_FALSE(auth.empty());
    const long long before = balance(*lobby, 'R');
    ASSERT_GT(before, 0);
    ASSERT_TRUE(load("cashier/main/?embedded=1&locale=de&auth=" + auth));
    EXPECT_EQ(eval("document.getElementById('deposit-now').textContent"), "Einzahlen");
    eval("document.getElementById('amount').value = '50,50';");
    screenshot("room-page-cashier-german");
    eval("document.getElementById('deposit-now').click();");
    std::string now = dollars(before + 5050);
    for (char& c : now)
        c = c == ',' ? '.' : c == '.' ? ',' : c;
    const std::string told = "Eingezahlt: $50,50. Ihr neues Guthaben beträgt " + now + ".";
    ASSERT_TRUE(waitUntil([&] { return eval("document.getElementById('status').textContent") == told; }))
        << eval("document.body.innerText") << " / " << told;
    EXPECT_EQ(page->closes, 0);
    EXPECT_EQ(before + 5050, balance(*lobby, 'R'));
}

// The cashier's transfer page in English and German: the balance, the nick, the amount in the
// language's figures and Send. Send without a nick says so; with both it hands the nick and the
// amount in cents to the client and waits for its word, which the page then shows
// ("room-page-cashier-transfer.png", "room-page-cashier-transfer-de.png"); its link back shows the
// deposit.
TEST_F(RoomPages, TheCashiersTransferTabHandsTheNickAndTheAmountToTheClient)
{
    auto lobby = roomtest::loggedInClient(*room, room->lobbyPort(), true, kAlice);
    const std::string auth = authOf(*lobby);
    ASSERT_FALSE(auth.empty());
    const long long before = balance(*lobby, 'R');
    ASSERT_GT(before, 0);
    const struct
    {
        const char* locale;
        const char* amount;
        const char* cents;
        const char* shot;
        const char* send;
        const char* noNick;
        const char* refused;
        const char* back;
    } cases[] = {
        {"en", "1,010.50", "101050", "room-page-cashier-transfer", "Send",
         "Enter the nick of the player you send to.", "No player is called Bob&Co Two.", "Back to deposit"},
        {"de", "1.010,50", "101050", "room-page-cashier-transfer-de", "Senden",
         "Geben Sie den Namen des Empfängers ein.", "Es gibt keinen Spieler namens Bob&Co Two.",
         "Zurück zur Einzahlung"},
    };
    for (const auto& c : cases)
    {
        page->commands.clear();
        ASSERT_TRUE(load(std::string("cashier/main/?embedded=1&locale=") + c.locale + "&auth=" + auth +
                         "&widget-cashier%5BdefaultPage%5D=transfer"));
        EXPECT_EQ(eval("document.getElementById('transfer').style.display"), "block") << c.locale;
        EXPECT_EQ(eval("document.getElementById('transfer-now').textContent"), c.send);
        std::string written = dollars(before);
        if (std::string(c.locale) == "de")
            for (char& ch : written)
                ch = ch == ',' ? '.' : ch == '.' ? ',' : ch;
        EXPECT_TRUE(waitUntil(
            [&] { return eval("document.getElementById('transfer-balance').textContent") == written; }))
            << written;
        eval("document.getElementById('transfer-now').click();");
        EXPECT_EQ(eval("document.getElementById('transfer-status').textContent"), c.noNick);
        eval("document.getElementById('nick').value = 'Bob&Co Two';");
        eval(std::string("document.getElementById('transfer-amount').value = '") + c.amount + "';");
        eval("document.getElementById('transfer-now').click();");
        ASSERT_TRUE(waitUntil([&] { return !page->commands.empty(); })) << c.locale;
        ASSERT_EQ(page->commands.size(), 1u) << c.locale;
        // The nick comes whole, its "&" and space encoded.
        const QUrl command(QString::fromStdString(page->commands.front()));
        const QUrlQuery query(command);
        EXPECT_EQ(command.host().toStdString() + command.path().toStdString(), "transfer-money");
        EXPECT_EQ(query.queryItemValue("nick", QUrl::FullyDecoded).toStdString(), "Bob&Co Two") << c.locale;
        EXPECT_EQ(query.queryItemValue("amount").toStdString(), c.cents) << c.locale;
        EXPECT_EQ(eval("String(document.getElementById('transfer-now').disabled)"), "true");
        eval(std::string("transferDone('refused', '") + c.refused + "');");
        EXPECT_EQ(eval("document.getElementById('transfer-status').textContent"), c.refused);
        EXPECT_EQ(eval("String(document.getElementById('transfer-now').disabled)"), "false");
        screenshot(c.shot);
        // Its one link leads back to the deposit.
        EXPECT_EQ(eval("document.getElementById('back-to-deposit').textContent"), c.back);
        eval("document.getElementById('back-to-deposit').click();");
        EXPECT_EQ(eval("document.getElementById('deposit').style.display"), "block") << c.locale;
        EXPECT_EQ(eval("document.getElementById('transfer').style.display"), "none") << c.locale;
    }
    EXPECT_EQ(before, balance(*lobby, 'R')) << "the page moves no money itself";
}

} // namespace pages_test
