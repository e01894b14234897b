// The program against the local room with no desktop browser: the lobby's page buttons open the
// room's own pages in the program's page window. Rules lists the room's games and its Omaha link
// opens Omaha's rules ("page-rules.png"); Promos lists the jackpot with the amount the lobby shows
// ("page-promotions.png"); Offers shows what the player can take ("page-offers.png"); the wallet's
// My account shows the player's nick and balance ("page-account.png"); Support's Help centre opens
// the room's help page; in German the rules page is German ("page-rules-de.png"). Roulette from the
// casino tab plays one round for play money and the lobby's play-money figure changes by the
// round's result, a win with one seed ("casino-roulette.png") and a loss with another
// ("casino-roulette-lost.png"). Blackjack splits a pair and insures against the dealer's ace, the
// page's balance following each step ("casino-blackjack-split.png", "casino-blackjack-insurance.png").
// The Offers page window closes by Escape after a click in the page and by its Close
// ("page-offers-close.png"). The lobby's Sunday Starter banner, clicked, opens that tournament's
// lobby ("flow-banner-tournament-lobby.png"). A German session's casino: the list in German with each game's
// Play and Demo, the table games under "Tischspiele" ("casino-list-de.png", "casino-table-games-de.png"), a
// demo window for play money only ("casino-demo-de.png"), a real-money stake over the player's limit refused
// in German ("casino-limit-de.png"), a round within it, and its rows in the cashier's history
// ("casino-history-de.png") and on My account ("casino-account-de.png") in German with German amounts.
// The casino page keeps its place below its tabs while the lobby's language changes to German and
// back ("casino-place-en.png", "casino-place-de.png", "casino-place-en-again.png"), and so do the
// Spin & Go panel below the game-type tabs and the side panels ("spin-place-*.png").

#include "lobbyflowsupport.h"
#include "tableflowsupport.h"

#include "cashierflowsupport.h"

#include "clientcore/appmanager/csimpleappmanager.h"
#include "clientcore/settings/cappsettings.h"
#include "config/clocalizedstringbundle.h"
#include "forms/cashier/ccashierbuttoneventprocessor.h"
#include "forms/cashier/cfinancialhistorydialog.h"
#include "forms/lobbypanels/ijackpotcontainerpanel.h"
#include "forms/lobbypanels/ijackpotinfopanel.h"
#include "forms/login/ilanguagebuttonpanel.h"
#include "forms/login/ilanguageselectionpanel.h"
#include "forms/login/ilogintfacodepanel.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/cmainlobbyextended.h"
#include "forms/navigation/inavigationcontrollerpanel.h"
#include "forms/support/csupportdialog.h"
#include "forms/tournamentlobby/itournamentlobbycombineddialog.h"
#include "forms/wallet/cwalletpanel.h"
#include "main/cextendedlobbywindow.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"
#include "utils/pokerformatter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace screenroompagestest
{

namespace
{

using programtest::CTableWindows;

const roomtest::AccountSpec kPlayer{"player", "pa55word-7319", "", ""};
constexpr int kRulesButton = 12851;
constexpr int kPromotionsButton = 12852;
constexpr int kWalletButton = 12865;
constexpr int kOffersButton = 12864;
constexpr int kSupportCommand = 40155;
constexpr int kPlayMoneyStatic = 40136;
constexpr int kRealMoneyStatic = 40138;

void copyRoomPages(programtest::CRoomWithContent& setup)
{
    const std::string room(LOCALROOM_EXECUTABLE);
    programtest::copyFolder(QString::fromStdString(room.substr(0, room.rfind('/')) + "/data/www/"),
                            QString::fromStdString(setup.docs()) + "/");
}

std::string run(Poker::scl::IBanner* banner, const std::string& script)
{
    return banner != nullptr
               ? banner->evaluateJavaScript(lum::base::CStringUtf8(script.c_str())).toStdString()
               : std::string();
}

using programtest::shownPage;

Poker::scl::IBanner* waitForPage(const char* address, QWidget** window = nullptr, QWidget** view = nullptr)
{
    Poker::scl::IBanner* banner = nullptr;
    programtest::waitUntil([&] { return (banner = shownPage(address, window, view)) != nullptr; },
                           roomtest::kLimit);
    return banner;
}

std::string pageText(Poker::scl::IBanner* banner)
{
    return run(banner, "document.body ? document.body.innerText : ''");
}

std::string staticText(Poker::forms::CMainLobby& lobby, int id)
{
    lum::base::CStringUtf8 text;
    if (Poker::scl::IStatic* label = lobby.playerStatic(id))
        Poker::scl::WIN(label)->getText(text);
    return text.toStdString();
}

// The page's next frames are waited for too: what its script changed last is on the picture.
void redrawn(Poker::scl::IBanner* banner)
{
    run(banner, "window.kavFrameDrawn = false; window.kavFrameAsked = false;");
}

bool saveDrawn(QWidget* window, const char* name)
{
    programtest::waitForPagesDrawn([&] { return window; }, name);
    // The page's green shows in the picture (a view not yet composited grabs black).
    QImage image;
    programtest::waitUntil(
        [&]
        {
            image = window != nullptr ? window->grab().toImage() : QImage();
            return !image.isNull() &&
                   QColor(image.pixel(image.width() / 2, image.height() / 2)) != QColor(Qt::black);
        },
        roomtest::kLimit);
    return !image.isNull() && image.save(programtest::screenshotPath(name));
}

// The picture of a page's window once the page's element shows in it: the element's place in the
// picture holds more than the page's background (the view may show an older frame for a while), and
// the picture differs from an earlier one when given.
bool savePage(QWidget* window, QWidget* view, Poker::scl::IBanner* banner, const char* element,
              const char* name, const QImage& unlike = QImage())
{
    programtest::waitForPagesDrawn([&] { return window; }, name);
    QImage image;
    const bool shown = programtest::waitUntil(
        [&]
        {
            const std::string at =
                run(banner, std::string("(function () { var e = document.getElementById('") + element +
                                "'); if (!e) return ''; var r = e.getBoundingClientRect(); "
                                "return [r.left, r.top, r.width, r.height].map(Math.round)"
                                ".join(','); })()");
            const QStringList parts = QString::fromStdString(at).split(',');
            if (window == nullptr || view == nullptr || parts.size() != 4)
                return false;
            image = window->grab().toImage();
            const QPoint origin = view->mapTo(window, QPoint(0, 0));
            const QRect place = QRect(origin.x() + parts[0].toInt(), origin.y() + parts[1].toInt(),
                                      parts[2].toInt(), parts[3].toInt())
                                    .intersected(image.rect());
            int drawn = 0;
            const QColor background(0x0e, 0x3b, 0x2a);
            for (int y = place.top(); y <= place.bottom(); y += 2)
                for (int x = place.left(); x <= place.right(); x += 2)
                {
                    const QColor c(image.pixel(x, y));
                    drawn += std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                                         std::abs(c.blue() - background.blue()) >
                                     90
                                 ? 1
                                 : 0;
                }
            return drawn > 10 && (unlike.isNull() || image != unlike);
        },
        roomtest::kLimit);
    return shown && image.save(programtest::screenshotPath(name));
}

// The amount of the jackpot the lobby's carousel shows on top, as it writes it.
std::string lobbyJackpot(Poker::forms::CMainLobby& lobby)
{
    auto* carousel = dynamic_cast<Poker::forms::IJackPotContainerPanel*>(lobby.jackpotPanel());
    if (carousel == nullptr || carousel->navigation()->stackController() == nullptr)
        return std::string();
    const auto views = carousel->navigation()->stackController()->views();
    auto* top = views.empty() ? nullptr : dynamic_cast<Poker::forms::IJackPotInfoPanel*>(views.back());
    lum::base::CStringUtf8 text;
    if (top != nullptr && Poker::scl::WIN(top->m_jackpotValue.get())->isWindow())
        Poker::scl::WIN(top->m_jackpotValue.get())->getText(text);
    // The amount alone: the carousel may say more around it ("120,000 to win").
    const std::string shown = text.toStdString();
    const auto first = shown.find_first_of("0123456789");
    if (first == std::string::npos)
        return std::string();
    const auto end = shown.find_first_not_of("0123456789,.", first);
    std::string amount = shown.substr(first, end == std::string::npos ? std::string::npos : end - first);
    while (!amount.empty() && (amount.back() == ',' || amount.back() == '.'))
        amount.pop_back();
    return amount;
}

QAbstractButton* captioned(QWidget* form, const QString& caption)
{
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>())
        if (button->isVisible() && button->text() == caption)
            return button;
    return nullptr;
}

bool loggedIn(CTableWindows& windows)
{
    return programtest::waitUntil([&] { return windows.m_window->isLoggedIn() && !programtest::loginOpen(); },
                                  roomtest::kLimit);
}

// Clicks the page's element with the mouse, as a player does: scrolled into the view, at its
// middle, on the widget of the banner's web view that takes the page's input.
bool clickOnPage(QWidget* host, Poker::scl::IBanner* banner, const std::string& id)
{
    const std::string at = run(
        banner, "(function () { var e = document.getElementById('" + id +
                    "'); if (!e || e.hidden || e.disabled) return ''; e.scrollIntoView({ block: 'center' }); "
                    "var r = e.getBoundingClientRect(); return Math.round(r.left + r.width / 2) + ',' + "
                    "Math.round(r.top + r.height / 2); })()");
    auto* view = qobject_cast<QWebEngineView*>(host);
    if (view == nullptr && host != nullptr)
        view = host->findChild<QWebEngineView*>();
    return programtest::clickPagePoint(view != nullptr ? view->focusProxy() : nullptr, at);
}

// The digits of a play-money figure ("10,250 chips" is 10250); -1 without any.
long long chips(const std::string& text)
{
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits.empty() ? -1 : std::stoll(digits);
}

// Presses the lobby's button and waits for the room's page it opens; the page's window.
Poker::scl::IBanner* pressForPage(Poker::forms::CMainLobby& lobby, int button, const char* address,
                                  QWidget** window)
{
    programtest::waitUntil([&] { return programtest::shown(Poker::scl::WIN(lobby.button(button))); },
                           roomtest::kLimit);
    lobby.activate();
    if (!programtest::click(Poker::scl::WIN(lobby.button(button))))
        return nullptr;
    return waitForPage(address, window);
}

} // namespace

TEST(RoomPagesFlow, TheLobbysButtonsOpenTheRoomsRulesPromotionsAccountAndHelpPages)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    programtest::CRoomWithContent setup({}, {kPlayer});
    copyRoomPages(setup);
    std::string rulesText, omahaText, promotionsText, jackpot, accountText, realMoney, helpText, germanText;
    bool rulesShot = false, promotionsShot = false, accountShot = false, germanShot = false,
         offersShot = false;
    std::string offersText;
    bool supportOpened = false, helpClicked = false;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormTyper typer(kPlayer.login.c_str(), kPlayer.password.c_str());
            if (!loggedIn(windows))
                return 3;
            QWidget* window = nullptr;

            // Rules: the room's games; the Omaha link opens Omaha's rules in the same window.
            Poker::scl::IBanner* rules = pressForPage(lobby, kRulesButton, "/help/rules.html", &window);
            rulesText = pageText(rules);
            rulesShot = saveDrawn(window, "page-rules");
            run(rules, "document.getElementById('rules-omaha').click();");
            omahaText = pageText(waitForPage("/help/rules/omaha.html"));
            if (window != nullptr)
                window->close();

            // Promos: the jackpot with the lobby's amount.
            programtest::waitUntil([&] { return !(jackpot = lobbyJackpot(lobby)).empty(); },
                                   roomtest::kLimit);
            Poker::scl::IBanner* promotions =
                pressForPage(lobby, kPromotionsButton, "/promotions/index.html", &window);
            promotionsText = pageText(promotions);
            promotionsShot = saveDrawn(window, "page-promotions");
            if (window != nullptr)
                window->close();

            // Offers: what the player can take, logged in.
            Poker::scl::IBanner* offers = pressForPage(lobby, kOffersButton, "/promotions/offers", &window);
            offersText = pageText(offers);
            offersShot = saveDrawn(window, "page-offers");
            if (window != nullptr)
                window->close();

            // The wallet's My account: the player's nick and balance.
            // The lobby's dollars ("$2,500" of "$2,500, €2,000").
            realMoney = staticText(lobby, kRealMoneyStatic);
            realMoney = realMoney.substr(0, realMoney.find(", "));
            lobby.activate();
            programtest::click(Poker::scl::WIN(lobby.button(kWalletButton)));
            auto* wallet = dynamic_cast<Poker::forms::CWalletPanel*>(lobby.walletPanel());
            programtest::waitUntil(
                [&] { return wallet && programtest::shown(Poker::scl::WIN(&wallet->accountButton())); },
                roomtest::kLimit);
            if (wallet != nullptr)
                programtest::click(Poker::scl::WIN(&wallet->accountButton()));
            Poker::scl::IBanner* account = waitForPage("/account/user/view", &window);
            programtest::waitUntil([&] { return pageText(account).find(kPlayer.login) != std::string::npos; },
                                   roomtest::kLimit);
            accountText = pageText(account);
            accountShot = saveDrawn(window, "page-account");
            if (window != nullptr)
                window->close();
            // The wallet's own Close.
            if (wallet != nullptr && lobby.walletPanel() == wallet)
                programtest::click(Poker::scl::WIN(lobby.button(kWalletButton)));

            // Support's Help centre: the support dialog runs modally; a timer acts in it (and closes
            // it when the time is up, so that the run goes on to report).
            QElapsedTimer supportTime;
            supportTime.start();
            int turnsWithoutPage = 0;
            int turnsSinceClick = 0;
            QTimer inSupport;
            inSupport.setInterval(50);
            QObject::connect(
                &inSupport, &QTimer::timeout,
                [&]
                {
                    Poker::forms::CSupportDialog* support = nullptr;
                    for (QWidget* top : QApplication::topLevelWidgets())
                        if (auto* dialog = dynamic_cast<Poker::forms::CSupportDialog*>(
                                Poker::scl::IWindow::windowFromQObject(top));
                            dialog != nullptr && top->isVisible())
                            support = dialog;
                    auto* supportWidget = support ? qobject_cast<QWidget*>(support->qObject()) : nullptr;
                    if (supportWidget != nullptr && !helpClicked)
                    {
                        supportOpened = true;
                        // The link the player sees, "Help centre" (its spaces are hard ones).
                        for (QLabel* label : supportWidget->findChildren<QLabel*>())
                            if (label->isVisible() &&
                                (label->text().contains("Help&nbsp;centre") ||
                                 label->text().contains(QString::fromUtf8("Help\u00a0centre"))))
                            {
                                QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(8, label->height() / 2));
                                helpClicked = true;
                                break;
                            }
                    }
                    QWidget* page = nullptr;
                    if (helpClicked && helpText.empty())
                    {
                        if (Poker::scl::IBanner* help = shownPage("/public/help", &page))
                        {
                            helpText = pageText(help);
                            page->close();
                        }
                        else if (++turnsSinceClick > 60)
                        {
                            // No page three seconds after the click: a busy machine lost it.
                            helpClicked = false;
                            turnsSinceClick = 0;
                        }
                    }
                    // The support dialog closes a few turns after its page's window has gone (the
                    // page window is its child until then), or when the time is up.
                    if (!helpText.empty() && shownPage("/public/help") == nullptr)
                        ++turnsWithoutPage;
                    const bool over = supportTime.elapsed() > roomtest::kLimit.count();
                    if (support != nullptr && (turnsWithoutPage > 3 || over))
                        support->closeDialog(0);
                });
            inSupport.start();
            programtest::clickMenuBarItem(lobby, kSupportCommand);
            programtest::waitUntil(
                [&] { return !helpText.empty() || supportTime.elapsed() > roomtest::kLimit.count(); },
                roomtest::kLimit + roomtest::kLimit);
            inSupport.stop();

            // German chosen: the rules page speaks German.
            auto* language = dynamic_cast<Poker::forms::ILanguageButtonPanel*>(lobby.languageButtonPanel());
            if (language != nullptr && programtest::click(Poker::scl::WIN(language->languageButton())))
                programtest::waitUntil(
                    [&]
                    {
                        auto* list =
                            dynamic_cast<Poker::forms::ILanguageSelectionPanel*>(language->selectionPanel());
                        if (list == nullptr)
                            return false;
                        for (const auto& box : list->languageBoxes())
                            if (Poker::scl::WIN(box.get())->ctrlTag() == "de")
                                return programtest::click(Poker::scl::WIN(box.get()));
                        return false;
                    },
                    roomtest::kLimit);
            auto* form = qobject_cast<QWidget*>(lobby.qObject());
            programtest::waitUntil([&] { return captioned(form, "Regeln") != nullptr; }, roomtest::kLimit);
            Poker::scl::IBanner* german = pressForPage(lobby, kRulesButton, "/help/rules.html", &window);
            germanText = pageText(german);
            germanShot = saveDrawn(window, "page-rules-de");
            if (window != nullptr)
                window->close();
            return 0;
        });
    Poker::CLocalizedStringBundle::instance().setSuffix("");
    EXPECT_EQ(status, 0);
    for (const char* game : {"Texas Hold'em", "Omaha", "Seven-card Stud", "Badugi"})
        EXPECT_NE(std::string::npos, rulesText.find(game)) << game << " in " << rulesText;
    EXPECT_NE(std::string::npos, omahaText.find("exactly two of the player's four cards")) << omahaText;
    ASSERT_FALSE(jackpot.empty());
    EXPECT_NE(std::string::npos, promotionsText.find(jackpot)) << jackpot << " in " << promotionsText;
    EXPECT_NE(std::string::npos, promotionsText.find("Sunday Starter")) << promotionsText;
    EXPECT_NE(std::string::npos, offersText.find("Take the offer")) << offersText;
    EXPECT_NE(std::string::npos, offersText.find("Show my tickets")) << offersText;
    EXPECT_TRUE(offersShot);
    EXPECT_NE(std::string::npos, accountText.find(kPlayer.login)) << accountText;
    ASSERT_FALSE(realMoney.empty());
    EXPECT_NE(std::string::npos, accountText.find(realMoney)) << realMoney << " in " << accountText;
    EXPECT_TRUE(supportOpened);
    EXPECT_TRUE(helpClicked);
    EXPECT_NE(std::string::npos, helpText.find("Taking a seat")) << helpText;
    EXPECT_NE(std::string::npos, germanText.find("Regeln")) << germanText;
    EXPECT_NE(std::string::npos, germanText.find("Pokerhände")) << germanText;
    for (const std::string* text :
         {&rulesText, &omahaText, &promotionsText, &accountText, &helpText, &germanText})
        EXPECT_EQ(std::string::npos, text->find("stand-in")) << *text;
    EXPECT_TRUE(rulesShot);
    EXPECT_TRUE(promotionsShot);
    EXPECT_TRUE(accountShot);
    EXPECT_TRUE(germanShot);
}

// The mailed code the room noted for the login in its mail box (its owner-only code file); empty
// while there is none.
std::string mailedTwoStepCode(programtest::CRoomWithContent& setup, const std::string& login)
{
    std::istringstream lines(roomtest::readFile(setup.room().dir() + "/activation-codes.txt"));
    const std::string key = "two-step:" + login + "\t";
    std::string code;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(key, 0) == 0)
            code = line.substr(key.size());
    return code;
}

// The player switches two-step verification on from the Account menu: the room's page says it is
// off and offers Switch on; clicked, the page says where the code went. Logged out and in again,
// the login asks for the code, the code mailed for that login typed in logs him in. The page then
// offers Switch off: his password typed in switches it off, and the page's Close closes it
// ("flow-two-step-off*.png", "flow-two-step-on*.png", "flow-two-step-code*.png",
// "flow-two-step-switch-off*.png", "flow-two-step-switched-off*.png").
void runTwoStepSetUp(bool german)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    programtest::CRoomWithContent setup({}, {kPlayer});
    copyRoomPages(setup);
    if (german)
    {
        // German chosen in an earlier run.
        QCoreApplication::setApplicationName(QString::fromUtf8(Poker::cc::CSimpleAppManager::kProductName));
        QCoreApplication::setOrganizationDomain(
            QString::fromUtf8(Poker::cc::CSimpleAppManager::kOrganisationDomain));
        Poker::cc::CAppSettings().setString("Settings/locale", "de");
    }
    const std::string suffix = german ? "-de" : "";
    const std::string offShotName = "flow-two-step-off" + suffix;
    const std::string onShotName = "flow-two-step-on" + suffix;
    const std::string codeShotName = "flow-two-step-code" + suffix;
    const std::string switchOffShotName = "flow-two-step-switch-off" + suffix;
    const std::string switchedOffShotName = "flow-two-step-switched-off" + suffix;
    std::string offText, statusText, code, onText, switchedOffText, firstCode;
    bool firstLogin = false, pageOpened = false, switchClicked = false, offShot = false, onShot = false,
         loggedOut = false, codeAsked = false, codeShot = false, secondLogin = false, secretTyped = false,
         switchOffClicked = false, switchOffShot = false, switchedOffShot = false, closeClicked = false,
         closedByClose = false;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormTyper typer(kPlayer.login.c_str(), kPlayer.password.c_str());
            if (!(firstLogin = loggedIn(windows)))
                return 3;

            // The settings page runs modal over the lobby: it is driven from the page's own turns.
            QTimer pageDriver;
            pageDriver.setInterval(50);
            QObject::connect(
                &pageDriver, &QTimer::timeout,
                [&]
                {
                    QWidget* window = nullptr;
                    QWidget* view = nullptr;
                    Poker::scl::IBanner* page = shownPage("/account/two-step/view", &window, &view);
                    if (page == nullptr ||
                        run(page, "document.getElementById('two-step-switch-on') ? 'y' : ''") != "y")
                        return;
                    pageDriver.stop();
                    pageOpened = true;
                    offText = pageText(page);
                    offShot = savePage(window, view, page, "two-step-switch-on", offShotName.c_str());
                    switchClicked = clickOnPage(view, page, "two-step-switch-on");
                    programtest::waitUntil(
                        [&]
                        {
                            statusText = run(page, "document.getElementById('two-step-status').innerText");
                            return !statusText.empty();
                        },
                        roomtest::kLimit);
                    redrawn(page);
                    onShot = savePage(window, view, page, "two-step-status", onShotName.c_str());
                    window->close();
                });
            pageDriver.start();
            lobby.activate();
            QTimer::singleShot(0, [&] { programtest::clickMenuBarItem(lobby, 40199); });
            programtest::waitUntil([&] { return pageOpened && QApplication::activeModalWidget() == nullptr; },
                                   roomtest::kLimit);
            pageDriver.stop();
            programtest::waitUntil([&] { return !(code = mailedTwoStepCode(setup, kPlayer.login)).empty(); },
                                   roomtest::kLimit);
            if (code.empty())
                return 4;

            // Logged out from the menu; the lobby's Login button opens the login, which asks for the
            // code once the password is in.
            lobby.activate();
            QTimer::singleShot(0, [&] { programtest::clickMenuBarItem(lobby, 40111); });
            loggedOut = programtest::waitUntil(
                [&] {
                    return !windows.m_window->isLoggedIn() &&
                           programtest::shown(Poker::scl::WIN(lobby.button(40101)));
                },
                roomtest::kLimit);
            if (!loggedOut)
                return 5;
            QTimer codeShooter;
            codeShooter.setInterval(20);
            QObject::connect(&codeShooter, &QTimer::timeout,
                             [&]
                             {
                                 Poker::forms::ILoginTfaCodePanel* panel =
                                     Poker::forms::ILoginTfaCodePanel::openPanel();
                                 auto* panelWindow =
                                     panel ? dynamic_cast<Poker::scl::IWindow*>(panel->asPanel()) : nullptr;
                                 QWidget* widget = panelWindow ? programtest::widgetOf(panelWindow) : nullptr;
                                 if (widget == nullptr || !widget->isVisible())
                                     return;
                                 codeShooter.stop();
                                 codeAsked = true;
                                 for (int i = 0; i < 10; ++i)
                                     QApplication::processEvents(QEventLoop::AllEvents, 10);
                                 codeShot = widget->window()->grab().save(
                                     programtest::screenshotPath(codeShotName.c_str()));
                             });
            codeShooter.start();
            // The code the room mailed when this login asked for one, not the one of the switch.
            firstCode = code;
            programtest::CTfaCodeTyper coder(
                [&]
                {
                    const std::string mailed = mailedTwoStepCode(setup, kPlayer.login);
                    if (mailed != firstCode)
                        code = mailed;
                    return mailed != firstCode ? mailed : std::string();
                });
            QTimer::singleShot(0, [&] { programtest::click(Poker::scl::WIN(lobby.button(40101))); });
            secondLogin = programtest::waitUntil(
                [&] { return codeAsked && windows.m_window->isLoggedIn() && !programtest::loginOpen(); },
                roomtest::kLimit);
            if (!secondLogin)
                return 6;

            // The page again: the password typed in and Switch off clicked, then its Close.
            QTimer offDriver;
            offDriver.setInterval(50);
            QObject::connect(
                &offDriver, &QTimer::timeout,
                [&]
                {
                    QWidget* window = nullptr;
                    QWidget* view = nullptr;
                    Poker::scl::IBanner* page = shownPage("/account/two-step/view", &window, &view);
                    if (page == nullptr ||
                        run(page, "document.getElementById('two-step-switch-off') ? 'y' : ''") != "y")
                        return;
                    offDriver.stop();
                    QPointer<QWidget> shown(window);
                    onText = pageText(page);
                    switchOffShot =
                        savePage(window, view, page, "two-step-switch-off", switchOffShotName.c_str());
                    auto* web = qobject_cast<QWebEngineView*>(view);
                    if (web == nullptr && view != nullptr)
                        web = view->findChild<QWebEngineView*>();
                    QWidget* keys = web != nullptr ? web->focusProxy() : nullptr;
                    const bool focused =
                        keys != nullptr && programtest::waitUntil(
                                               [&]
                                               {
                                                   if (run(page, "(document.activeElement || "
                                                                 "{}).id") == "two-step-secret")
                                                       return true;
                                                   clickOnPage(view, page, "two-step-secret");
                                                   return false;
                                               },
                                               roomtest::kLimit);
                    if (focused)
                        QTest::keyClicks(keys, QString::fromStdString(kPlayer.password));
                    secretTyped = focused && programtest::waitUntil(
                                                 [&]
                                                 {
                                                     return run(page, "document.getElementById('two-step-"
                                                                      "secret').value.length") ==
                                                            std::to_string(kPlayer.password.size());
                                                 },
                                                 roomtest::kLimit);
                    switchOffClicked = secretTyped && clickOnPage(view, page, "two-step-switch-off");
                    programtest::waitUntil(
                        [&]
                        {
                            switchedOffText =
                                run(page, "document.getElementById('two-step-status').innerText");
                            return !switchedOffText.empty();
                        },
                        roomtest::kLimit);
                    redrawn(page);
                    switchedOffShot =
                        savePage(window, view, page, "two-step-status", switchedOffShotName.c_str());
                    closeClicked = clickOnPage(view, page, "on-close");
                    closedByClose = programtest::waitUntil(
                        [&] { return shown.isNull() || !shown->isVisible(); }, roomtest::kLimit);
                    if (!closedByClose && shown)
                        shown->close();
                });
            offDriver.start();
            lobby.activate();
            QTimer::singleShot(0, [&] { programtest::clickMenuBarItem(lobby, 40199); });
            programtest::waitUntil(
                [&] { return !onText.empty() && QApplication::activeModalWidget() == nullptr; },
                roomtest::kLimit);
            offDriver.stop();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(firstLogin);
    EXPECT_TRUE(pageOpened) << "the Account menu's item opens the two-step page";
    EXPECT_TRUE(switchClicked);
    EXPECT_NE(std::string::npos, offText.find(german ? "ausgeschaltet" : "verification is off")) << offText;
    EXPECT_NE(std::string::npos, statusText.find(german ? "ist eingeschaltet" : "verification is on"))
        << statusText;
    EXPECT_TRUE(offShot);
    EXPECT_TRUE(onShot);
    EXPECT_EQ(6u, code.size());
    EXPECT_TRUE(loggedOut);
    EXPECT_TRUE(codeAsked) << "the login asks for the code";
    EXPECT_TRUE(codeShot);
    EXPECT_TRUE(secondLogin);
    EXPECT_NE(firstCode, code) << "the login got a fresh code";
    EXPECT_NE(std::string::npos, onText.find(german ? "Ausschalten" : "Switch off")) << onText;
    EXPECT_TRUE(switchOffShot);
    EXPECT_TRUE(secretTyped);
    EXPECT_TRUE(switchOffClicked);
    EXPECT_NE(std::string::npos, switchedOffText.find(german ? "ist ausgeschaltet" : "verification is off"))
        << switchedOffText;
    EXPECT_TRUE(switchedOffShot);
    EXPECT_TRUE(closeClicked);
    EXPECT_TRUE(closedByClose) << "the page's Close closes its window";
    // The client keeps the code nowhere.
    EXPECT_FALSE(code.empty() ||
                 programtest::filesBelow(setup.home().path()).contains(QByteArray::fromStdString(code)));
    Poker::CLocalizedStringBundle::instance().setSuffix("");
}

TEST(RoomPagesFlow, TheAccountMenuSwitchesTwoStepOnAndTheNextLoginAsksForTheMailedCode)
{
    runTwoStepSetUp(false);
}

TEST(RoomPagesFlow, TheAccountMenuSwitchesTwoStepOnAndTheNextLoginAsksForTheMailedCodeInGerman)
{
    runTwoStepSetUp(true);
}

// The Offers page window lets the player go: Escape after a click inside the page closes it, and
// so does its own Close ("page-offers-close.png").
TEST(RoomPagesFlow, TheOffersPageClosesByEscapeAfterAClickInsideAndByItsClose)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    programtest::CRoomWithContent setup({}, {kPlayer});
    copyRoomPages(setup);
    bool focusedInPage = false, goneByEscape = false, closeShown = false, goneByClose = false, shot = false;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormTyper typer(kPlayer.login.c_str(), kPlayer.password.c_str());
            if (!loggedIn(windows))
                return 3;
            QWidget* window = nullptr;
            Poker::scl::IBanner* offers = pressForPage(lobby, kOffersButton, "/promotions/offers", &window);
            if (offers == nullptr || window == nullptr)
                return 4;
            QPointer<QWidget> first(window);
            // A click on an empty spot of the page, where the page itself takes the keys.
            auto* view = qobject_cast<QWidget*>(Poker::scl::WIN(offers)->qObject());
            QWidget* target = view;
            for (QWidget* child : view->findChildren<QWidget*>())
                if (child->isVisible() && child->width() > 100)
                    target = child;
            focusedInPage = programtest::waitUntil(
                [&]
                {
                    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(8, target->height() - 8));
                    QWidget* focus = QApplication::focusWidget();
                    return focus != nullptr && (focus == view || view->isAncestorOf(focus));
                },
                roomtest::kLimit);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            goneByEscape = programtest::waitUntil([&] { return first.isNull() || !first->isVisible(); },
                                                  roomtest::kLimit);

            // Again, and its Close.
            offers = pressForPage(lobby, kOffersButton, "/promotions/offers", &window);
            QPointer<QWidget> second(window);
            QAbstractButton* close = window != nullptr ? captioned(window, "Close") : nullptr;
            closeShown = close != nullptr;
            shot = saveDrawn(window, "page-offers-close");
            if (close != nullptr)
                QTest::mouseClick(close, Qt::LeftButton);
            goneByClose = programtest::waitUntil([&] { return second.isNull() || !second->isVisible(); },
                                                 roomtest::kLimit);
            if (!second.isNull() && second->isVisible())
                second->close();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(focusedInPage) << "the page took the focus at the click";
    EXPECT_TRUE(goneByEscape) << "Escape in the page";
    EXPECT_TRUE(closeShown) << "the window's Close";
    EXPECT_TRUE(goneByClose);
    EXPECT_TRUE(shot);
}

// English words and English-written figures in a German text ("round", "$2,500.00", "1,000 chips").
std::string englishIn(const std::string& text)
{
    std::string found;
    static const char* const kWords[] = {"Close",   "Play",  "round", "stake", "paid",        "Casino win",
                                         "Balance", "chips", "Your",  "You ",  "limit allows"};
    for (const char* word : kWords)
        if (text.find(word) != std::string::npos)
            found += std::string(word) + " ";
    const QRegularExpression figure(QStringLiteral("\\d,\\d{3}|\\$\\d+\\.\\d{2}\\b"));
    const auto match = figure.match(QString::fromStdString(text));
    if (match.hasMatch())
        found += match.captured(0).toStdString();
    return found;
}

// A German session plays the casino: the list, a demo window, a real-money stake over the limit
// and one within it, and the round's rows in the cashier's history and on My account.
TEST(RoomPagesFlow, AGermanSessionPlaysTheCasinoInGermanFromItsDemoWindowToItsHistory)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    programtest::CRoomWithContent setup({"--seed", "7"}, {kPlayer});
    copyRoomPages(setup);
    // The player's no-limit stake limit of $0.05, set in an earlier session.
    {
        auto earlier = roomtest::loggedInClient(setup.room(), setup.room().lobbyPort(), true, kPlayer);
        auto change = earlier->make("ClientChangePlayerLimits");
        change->set<int>("operation", 3);
        change->set<bool>("active", true);
        change->set<long long>("value", 5);
        change->set<int>("moneyType", 'R');
        const roomtest::Message changed = earlier->waitForReply(earlier->send(change));
        ASSERT_TRUE(changed);
        ASSERT_EQ(0, changed->get<int>("resultCode"));
    }
    // German chosen in an earlier run.
    QCoreApplication::setApplicationName(QString::fromUtf8(Poker::cc::CSimpleAppManager::kProductName));
    QCoreApplication::setOrganizationDomain(
        QString::fromUtf8(Poker::cc::CSimpleAppManager::kOrganisationDomain));
    Poker::cc::CAppSettings().setString("Settings/locale", "de");
    std::string listText, tableGames, demoMoney, demoText, demoBalance, realMoney, limitText, limitBalance;
    std::string playedText, playedBalance, historyText, accountText, trail;
    std::vector<std::string> historyRows;
    long long roundId = 0, returned = -1;
    bool listShot = false, tableShot = false, demoShot = false, limitShot = false, historyShot = false,
         accountShot = false, scrolled = false;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormTyper typer(kPlayer.login.c_str(), kPlayer.password.c_str());
            if (!loggedIn(windows))
                return 3;
            auto* form = qobject_cast<QWidget*>(lobby.qObject());
            QAbstractButton* casino = nullptr;
            programtest::waitUntil([&] { return (casino = captioned(form, "Casino")) != nullptr; },
                                   roomtest::kLimit);
            if (casino == nullptr)
                return 4;
            QTest::mouseClick(casino, Qt::LeftButton);
            QWidget* listView = nullptr;
            Poker::scl::IBanner* list = waitForPage("/casino/view", nullptr, &listView);
            if (list == nullptr)
                return 5;
            listText = pageText(list);
            listShot = saveDrawn(form, "casino-list-de");
            const auto shownGames = [&]
            {
                return run(list, "Array.prototype.filter.call(document.querySelectorAll('#games li'), "
                                 "function (li) { return !li.hidden; }).map(function (li) { return "
                                 "li.querySelector('a').id; }).join(' ')");
            };
            // The lobby's "Tischspiele" button: the table games.
            QAbstractButton* table = nullptr;
            programtest::waitUntil([&] { return (table = captioned(form, "Tischspiele")) != nullptr; },
                                   roomtest::kLimit);
            if (table != nullptr)
            {
                QTest::mouseClick(table, Qt::LeftButton);
                programtest::waitUntil(
                    [&]
                    {
                        list = shownPage("casinoCategories=table", nullptr, &listView);
                        return list != nullptr && !(tableGames = shownGames()).empty();
                    },
                    roomtest::kLimit);
                tableShot = saveDrawn(form, "casino-table-games-de");
            }
            if (list == nullptr)
                return 6;

            // Roulette's Demo: play money only.
            if (!clickOnPage(listView, list, "roulette-demo"))
                return 7;
            QWidget* window = nullptr;
            QWidget* view = nullptr;
            Poker::scl::IBanner* game = waitForPage("casinoIsDemoGame=true", &window, &view);
            if (game == nullptr)
                return 8;
            const auto balance = [&] { return run(game, "document.getElementById('balance').textContent"); };
            const auto moneyOptions = [&]
            {
                return run(game, "Array.prototype.map.call(document.getElementById('money').options, "
                                 "function (o) { return o.value; }).join(',')");
            };
            programtest::waitUntil([&] { return balance() != "-"; }, roomtest::kLimit);
            demoMoney = moneyOptions();
            int answers = 0;
            const auto play = [&](const char* money, const char* stake)
            {
                run(game, std::string("document.getElementById('money').value = '") + money +
                              "'; document.getElementById('bet').value = 'red';"
                              "document.getElementById('stake').value = '" +
                              stake + "';");
                const std::string before = run(game, "document.getElementById('result').textContent");
                if (!clickOnPage(view, game, "play"))
                    return false;
                ++answers;
                // A refusal leaves the round count as it is: the page's text tells the answer.
                return programtest::waitUntil(
                    [&]
                    {
                        const std::string now = run(game, "document.getElementById('result').textContent");
                        return !now.empty() &&
                               (now != before ||
                                run(game, "String(window.__answered || 0)") == std::to_string(answers));
                    },
                    roomtest::kLimit);
            };
            const QImage beforeDemo = window->grab().toImage();
            if (!play("P", "100"))
                return 9;
            demoText = run(game, "document.getElementById('result').textContent");
            demoBalance = balance();
            redrawn(game);
            demoShot = savePage(window, view, game, "result", "casino-demo-de", beforeDemo);
            if (window != nullptr)
                window->close();
            programtest::waitUntil([&] { return shownPage("casinoIsDemoGame=true") == nullptr; },
                                   roomtest::kLimit);

            // Roulette for real money: $1.00 is over the limit, $0.05 within it.
            list = waitForPage("/casino/view", nullptr, &listView);
            if (!clickOnPage(listView, list, "roulette"))
                return 10;
            game = waitForPage("casinoIsDemoGame=false", &window, &view);
            if (game == nullptr)
                return 11;
            programtest::waitUntil([&] { return balance() != "-"; }, roomtest::kLimit);
            realMoney = moneyOptions();
            run(game, "document.getElementById('money').value = 'R';"
                      "document.getElementById('money').dispatchEvent(new Event('change'));");
            programtest::waitUntil([&] { return balance().find('$') != std::string::npos; },
                                   roomtest::kLimit);
            const QImage beforeLimit = window->grab().toImage();
            if (!play("R", "1"))
                return 12;
            limitText = run(game, "document.getElementById('result').textContent");
            limitBalance = balance();
            redrawn(game);
            limitShot = savePage(window, view, game, "result", "casino-limit-de", beforeLimit);
            const int before = std::atoi(run(game, "String(window.__answered || 0)").c_str());
            if (!play("R", "0.05"))
                return 13;
            programtest::waitUntil(
                [&] { return std::atoi(run(game, "String(window.__answered || 0)").c_str()) > before; },
                roomtest::kLimit);
            roundId =
                std::atoll(run(game, "String(window.__lastRound ? window.__lastRound.round : 0)").c_str());
            returned = std::atoll(
                run(game, "String(window.__lastRound ? window.__lastRound.returned : -1)").c_str());
            playedText = run(game, "document.getElementById('result').textContent");
            playedBalance = balance();
            if (window != nullptr)
                window->close();

            // The cashier's history: its rows read and closed from a timer (it runs a loop of its own).
            programtest::waitUntil(
                [&]
                {
                    Poker::scl::IWindow* button = programtest::lobbyCashierButton(lobby);
                    return programtest::shown(button) && button->isEnabled() && programtest::click(button);
                },
                roomtest::kLimit);
            if (!programtest::pageShows("/cashier/main/"))
                return 14;
            bool historyDone = false;
            QTimer driver;
            driver.setInterval(20);
            QObject::connect(
                &driver, &QTimer::timeout,
                [&]
                {
                    auto* history = programtest::topWindow<Poker::forms::CFinancialHistoryDialog>(true);
                    if (historyDone || history == nullptr || history->rows().empty())
                        return;
                    for (int i = 0; i < 10; ++i)
                        QApplication::processEvents(QEventLoop::AllEvents, 10);
                    for (int row = 0; row < static_cast<int>(history->rows().size()); ++row)
                        historyRows.push_back(history->cellText(row, "transaction_type").toStdString() +
                                              " | " + history->cellText(row, "amount").toStdString() + " | " +
                                              history->cellText(row, "comments").toStdString());
                    historyShot = programtest::saveShot(history, "casino-history-de");
                    historyDone = true;
                    history->closeForm(0);
                });
            driver.start();
            QTimer::singleShot(0,
                               []
                               {
                                   if (Poker::scl::IWindow* button = programtest::cashierActionById(
                                           Poker::forms::CCashierButtonEventProcessor::kFinancialHistoryId))
                                       programtest::click(button);
                               });
            programtest::waitUntil([&] { return historyDone; }, roomtest::kLimit);
            driver.stop();
            if (Poker::forms::CCashierHTMLDialog* cashier = Poker::forms::CCashierHTMLDialog::instance())
                cashier->closeDialog(0);

            // My account from the wallet.
            lobby.activate();
            programtest::click(Poker::scl::WIN(lobby.button(kWalletButton)));
            auto* wallet = dynamic_cast<Poker::forms::CWalletPanel*>(lobby.walletPanel());
            programtest::waitUntil(
                [&] { return wallet && programtest::shown(Poker::scl::WIN(&wallet->accountButton())); },
                roomtest::kLimit);
            if (wallet != nullptr)
                programtest::click(Poker::scl::WIN(&wallet->accountButton()));
            Poker::scl::IBanner* account = waitForPage("/account/user/view", &window);
            programtest::waitUntil([&] { return pageText(account).find(kPlayer.login) != std::string::npos; },
                                   roomtest::kLimit);
            accountText = pageText(account);
            QWidget* accountView = nullptr;
            waitForPage("/account/user/view", nullptr, &accountView);
            savePage(window, accountView, account, "title", "casino-account-top-de");
            const QImage top = window->grab().toImage();
            // The rows in the picture.
            scrolled = programtest::waitUntil(
                [&]
                {
                    return run(account, "window.scrollTo(0, document.body.scrollHeight); "
                                        "String(window.scrollY > 0)") == "true";
                },
                roomtest::kLimit);
            redrawn(account);
            accountShot = savePage(window, accountView, account, "history", "casino-account-de", top);
            if (window != nullptr)
                window->close();
            if (wallet != nullptr && lobby.walletPanel() == wallet)
                programtest::click(Poker::scl::WIN(lobby.button(kWalletButton)));
            return 0;
        });
    Poker::CLocalizedStringBundle::instance().setSuffix("");
    Poker::cc::CAppSettings().setString("Settings/locale", "en");
    EXPECT_EQ(status, 0);
    // The list: German, each game with its Demo; the table games under "Tischspiele".
    for (const char* shown : {"Schlie\u00dfen", "Spielen", "Demo", "W\u00fcrfel"})
        EXPECT_NE(std::string::npos, listText.find(shown)) << shown << " in " << listText;
    EXPECT_EQ("", englishIn(listText)) << listText;
    EXPECT_EQ("roulette blackjack baccarat dice", tableGames);
    // The demo window: play money only, German words and figures.
    EXPECT_EQ("P", demoMoney);
    EXPECT_EQ("P,R", realMoney);
    EXPECT_TRUE(demoText.find("Sie gewinnen 100 Chips.") != std::string::npos ||
                demoText.find("Sie verlieren 100 Chips.") != std::string::npos)
        << demoText;
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,3}(\\.\\d{3})+ Chips$"))
                    .match(QString::fromStdString(demoBalance))
                    .hasMatch())
        << demoBalance;
    // The stake over the limit, refused in German; the balance the German way.
    EXPECT_EQ("Ihr Einsatzlimit erlaubt Casino-Eins\u00e4tze bis $0,05.", limitText);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\$\\d{1,3}(\\.\\d{3})*,\\d{2}$"))
                    .match(QString::fromStdString(limitBalance))
                    .hasMatch())
        << limitBalance;
    EXPECT_EQ("", englishIn(demoText + " " + demoBalance + " " + limitText + " " + limitBalance + " " +
                            playedText + " " + playedBalance));
    // The round's rows in the history: its stake, and a payout only when it paid something.
    ASSERT_GT(roundId, 0) << playedText;
    const std::string round = "Roulette-Runde #" + std::to_string(roundId);
    std::string rows;
    for (const std::string& row : historyRows)
        rows += row + "\n";
    EXPECT_NE(std::string::npos,
              rows.find("Casino-Einsatz: " + round + " | -$0,05 | " + round + ": Einsatz auf Rot"))
        << rows;
    EXPECT_EQ(returned > 0, rows.find("Casino-Auszahlung: " + round) != std::string::npos) << returned << "\n"
                                                                                           << rows;
    EXPECT_EQ(std::string::npos, rows.find("Casino-Gewinn")) << rows;
    EXPECT_EQ(std::string::npos, rows.find("$0,00")) << rows;
    EXPECT_EQ("", englishIn(rows)) << rows;
    // My account: the same rows in German.
    EXPECT_NE(std::string::npos, accountText.find(round + ": Einsatz auf Rot")) << accountText;
    EXPECT_NE(std::string::npos, accountText.find("Casino-Einsatz")) << accountText;
    EXPECT_NE(std::string::npos, accountText.find("-$0,05")) << accountText;
    EXPECT_EQ(std::string::npos, accountText.find("round #")) << accountText;
    EXPECT_TRUE(listShot);
    EXPECT_TRUE(tableShot);
    EXPECT_TRUE(demoShot);
    EXPECT_TRUE(limitShot);
    EXPECT_TRUE(historyShot);
    EXPECT_TRUE(accountShot);
    EXPECT_TRUE(scrolled) << "the account page's rows scrolled into the picture";
}

// One round of roulette on red for 100 chips in a room started with the seed: the round's net, and
// the lobby's play-money figure follows it.
// The casino tab clicked and its Roulette opened: the game's page with its balance read and a bet of
// 100 play chips on red set; null when a step did not come (the window and view of the page in
// window and view).
Poker::scl::IBanner* openRouletteOnRed(Poker::forms::CMainLobby& lobby, QWidget*& window, QWidget*& view)
{
    auto* form = qobject_cast<QWidget*>(lobby.qObject());
    QAbstractButton* casino = nullptr;
    programtest::waitUntil([&] { return (casino = captioned(form, "Casino")) != nullptr; }, roomtest::kLimit);
    if (casino == nullptr)
        return nullptr;
    QTest::mouseClick(casino, Qt::LeftButton);
    // Each server's ready reloads the lobby's pages (the app server's may follow the login): a
    // click that a reload swallowed, seen by the page's lost mark, is given again.
    Poker::scl::IBanner* game = nullptr;
    programtest::waitUntil(
        [&]
        {
            if ((game = shownPage("casinoGameId=roulette", &window, &view)) != nullptr)
                return true;
            Poker::scl::IBanner* list = shownPage("/casino/view");
            if (list != nullptr && run(list, "window.kavRouletteClicked ? 'yes' : ''").empty())
                run(list, "window.kavRouletteClicked = true; document.getElementById('roulette').click();");
            return false;
        },
        roomtest::kLimit);
    if (game == nullptr)
        return nullptr;
    programtest::waitUntil([&] { return run(game, "document.getElementById('balance').textContent") != "-"; },
                           roomtest::kLimit);
    run(game, "document.getElementById('money').value = 'P';"
              "document.getElementById('bet').value = 'red';"
              "document.getElementById('stake').value = '100';");
    return game;
}

void playRoulette(const char* seed, long long expectedNet, const char* shotName)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    programtest::CRoomWithContent setup({"--seed", seed}, {kPlayer});
    copyRoomPages(setup);
    std::string before, after, expected, result;
    long long net = 0;
    bool played = false, shot = false;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormTyper typer(kPlayer.login.c_str(), kPlayer.password.c_str());
            if (!loggedIn(windows))
                return 3;
            programtest::waitUntil([&] { return !(before = staticText(lobby, kPlayMoneyStatic)).empty(); },
                                   roomtest::kLimit);
            // Play chips have no decimals: the figure's digits are the balance.
            std::string digits;
            for (char c : before)
                if (c >= '0' && c <= '9')
                    digits += c;
            const long long start = digits.empty() ? 0 : std::stoll(digits);
            // The casino tab lists the room's games; Roulette opens its table window, for one round
            // on red for 100 chips of play money.
            QWidget* window = nullptr;
            QWidget* view = nullptr;
            Poker::scl::IBanner* game = openRouletteOnRed(lobby, window, view);
            if (game == nullptr)
                return 5;
            if (!clickOnPage(view, game, "play"))
                return 7;
            played = programtest::waitUntil(
                [&]
                {
                    result =
                        run(game, "window.__lastRound && window.__lastRound.numbers && "
                                  "window.__lastRound.numbers.length ? String(window.__lastRound.net) : ''");
                    return !result.empty();
                },
                roomtest::kLimit);
            if (!played)
                return 6;
            net = std::stoll(result);
            result = run(game, "document.getElementById('result').textContent");
            redrawn(game);
            shot = saveDrawn(window, shotName);
            expected = Poker::utils::formatFunds(start + net, 'P', true, true).toStdString();
            programtest::waitUntil([&] { return (after = staticText(lobby, kPlayMoneyStatic)) == expected; },
                                   roomtest::kLimit);
            if (window != nullptr)
                window->close();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(played);
    EXPECT_EQ(expectedNet, net);
    EXPECT_NE(std::string::npos, result.find(net > 0 ? "You win" : "You lose")) << result;
    EXPECT_EQ(expected, after) << "before " << before;
    EXPECT_NE(before, after);
    EXPECT_TRUE(shot);
}

// The room gone while the roulette page is open: Play says on the page that the room did not
// answer, and the Play button is usable again (the page stayed silent, its buttons dimmed).
TEST(RoomPagesFlow, APlayTheRoomDoesNotAnswerIsSaidOnThePage)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    programtest::CRoomWithContent setup({"--seed", "1"}, {kPlayer});
    copyRoomPages(setup);
    std::string result;
    bool said = false;
    bool usable = false;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormTyper typer(kPlayer.login.c_str(), kPlayer.password.c_str());
            if (!loggedIn(windows))
                return 3;
            QWidget* window = nullptr;
            QWidget* view = nullptr;
            Poker::scl::IBanner* game = openRouletteOnRed(lobby, window, view);
            if (game == nullptr)
                return 5;
            setup.room().kill();
            if (!clickOnPage(view, game, "play"))
                return 7;
            said = programtest::waitUntil(
                [&]
                {
                    result = run(game, "String(window.__unanswered || 0) + '|' + "
                                       "document.getElementById('result').textContent");
                    return result.rfind("0|", 0) != 0 && !result.empty();
                },
                roomtest::kLimit);
            usable = run(game, "String(document.getElementById('play').disabled)") == "false";
            savePage(window, view, game, "result", "casino-room-gone");
            if (window != nullptr)
                window->close();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(said) << result;
    EXPECT_NE(std::string::npos, result.find("The room did not answer.")) << result;
    EXPECT_TRUE(usable) << "Play after the room did not answer";
}

// With seed 1 the wheel's first number is 36 (red): the bet wins 100 chips.
TEST(RoomPagesFlow, RouletteWinsOnRedWithASeedThatLandsOnRedAndTheLobbysFigureFollows)
{
    playRoulette("1", 100, "casino-roulette");
}

// With seed 2 it is 15 (black): the bet loses its 100 chips.
TEST(RoomPagesFlow, RouletteLosesOnRedWithASeedThatLandsOnBlackAndTheLobbysFigureFollows)
{
    playRoulette("2", -100, "casino-roulette-lost");
}

// Blackjack from the casino tab with seed 128: the first deal is a pair of sixes against the
// dealer's king; the player splits (6S QC and 6H 2C) and stands both hands, and the dealer's
// K 6 10 busts: both hands win. The second deal shows the dealer's ace: the player insures his
// J 7, the dealer has blackjack, the hand loses and the insurance pays 2 to 1. The page's balance
// after each step follows the stakes and returns ("casino-blackjack-split.png",
// "casino-blackjack-insurance.png").
TEST(RoomPagesFlow, BlackjackSplitsAPairAndInsuresAgainstAnAceWithTheBalanceAfterEach)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    programtest::CRoomWithContent setup({"--seed", "128"}, {kPlayer});
    copyRoomPages(setup);
    std::vector<long long> balances;
    std::string splitText, insuranceText, lastRound, trail;
    long long splitReturned = -1, insuranceReturned = -1;
    bool splitShot = false, insuranceShot = false;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormTyper typer(kPlayer.login.c_str(), kPlayer.password.c_str());
            if (!loggedIn(windows))
                return 3;
            auto* form = qobject_cast<QWidget*>(lobby.qObject());
            QAbstractButton* casino = nullptr;
            programtest::waitUntil([&] { return (casino = captioned(form, "Casino")) != nullptr; },
                                   roomtest::kLimit);
            if (casino == nullptr)
                return 4;
            QTest::mouseClick(casino, Qt::LeftButton);
            QWidget* listView = nullptr;
            Poker::scl::IBanner* list = waitForPage("/casino/view", nullptr, &listView);
            if (!clickOnPage(listView, list, "blackjack"))
                return 5;
            QWidget* window = nullptr;
            QWidget* view = nullptr;
            Poker::scl::IBanner* game = waitForPage("casinoGameId=blackjack", &window, &view);
            if (game == nullptr)
                return 6;
            const auto balance = [&]
            { return chips(run(game, "document.getElementById('balance').textContent")); };
            // Waits for the page's answer to a click: the round's state and the balance after it.
            int answers = 0;
            const auto click = [&](const char* id, const char* state)
            {
                if (!clickOnPage(view, game, id))
                    return false;
                ++answers;
                const bool answered = programtest::waitUntil(
                    [&]
                    {
                        // The count first: reading the page runs the events, which may bring the answer.
                        if (run(game, "String(window.__answered || 0)") != std::to_string(answers))
                            return false;
                        lastRound = run(game, "window.__lastRound ? JSON.stringify(window.__lastRound) : ''");
                        return lastRound.find(state) != std::string::npos;
                    },
                    roomtest::kLimit);
                balances.push_back(balance());
                trail += std::string(id) + ": answers " + run(game, "String(window.__answered || 0)") +
                         " of " + std::to_string(answers) + (answered ? "" : " (no answer)") + "\n";
                return answered;
            };
            programtest::waitUntil([&] { return balance() >= 0; }, roomtest::kLimit);
            balances.push_back(balance());
            run(game, "document.getElementById('money').value = 'P';"
                      "document.getElementById('stake').value = '100';");
            if (!click("play", "\"split\"") || !click("split", "\"finished\":false"))
                return 7;
            while (lastRound.find("\"finished\":false") != std::string::npos)
                if (!click("stand", "\"ok\":true"))
                    return 8;
            splitText = run(game, "document.getElementById('result').textContent");
            redrawn(game);
            splitShot = saveDrawn(window, "casino-blackjack-split");
            const auto returned = [&]
            {
                const auto at = lastRound.find("\"returned\":");
                return at == std::string::npos ? -1LL : std::atoll(lastRound.c_str() + at + 11);
            };
            splitReturned = returned();
            if (!click("play", "\"insurance\"") || !click("insurance", "\"finished\":true"))
                return 9;
            insuranceReturned = returned();
            insuranceText = run(game, "document.getElementById('result').textContent");
            redrawn(game);
            insuranceShot = saveDrawn(window, "casino-blackjack-insurance");
            if (window != nullptr)
                window->close();
            return 0;
        });
    EXPECT_EQ(status, 0) << trail << lastRound;
    // Start, deal, split, two stands, the second deal, the insurance.
    ASSERT_EQ(7u, balances.size());
    const long long start = balances[0];
    ASSERT_GT(start, 1000);
    EXPECT_EQ(start - 100, balances[1]) << "the deal takes the stake";
    EXPECT_EQ(start - 200, balances[2]) << "the split takes a second stake";
    EXPECT_EQ(start - 200, balances[3]) << "standing the first hand";
    // Both hands win 1 to 1.
    EXPECT_EQ(400, splitReturned) << lastRound;
    EXPECT_EQ(start + 200, balances[4]) << "the split round settled";
    EXPECT_EQ(start + 100, balances[5]) << "the second deal";
    // The insurance's 50 on the dealer's blackjack returns 150: the hand's 100 is made good.
    EXPECT_EQ(150, insuranceReturned);
    EXPECT_EQ(start + 200, balances[6]) << "insured against the blackjack";
    EXPECT_NE(std::string::npos, splitText.find("\u2660")) << splitText;
    EXPECT_NE(std::string::npos, insuranceText.find("Your stake comes back")) << insuranceText;
    EXPECT_TRUE(splitShot);
    EXPECT_TRUE(insuranceShot);
}

// The shown lobby of a tournament.
Poker::forms::ITournamentLobbyCombinedDialog* tournamentLobbyWindow(uint32_t tournamentId)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* lobby = dynamic_cast<Poker::forms::ITournamentLobbyCombinedDialog*>(
                Poker::scl::IWindow::windowFromQObject(top));
            lobby && top->isVisible() && lobby->tournamentId() == tournamentId)
            return lobby;
    return nullptr;
}

// A lobby's Sunday Starter banner does what it shows: a click on it opens that tournament's lobby
// and its Close closes it again (screenshot "<shot>.png"). The program starts with the arguments.
void expectTheSundayStarterBannerOpensItsLobby(const std::vector<std::string>& arguments,
                                               const char* shotName)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    constexpr uint32_t kSundayStarter = 101;
    programtest::CRoomWithContent setup({}, {kPlayer});
    copyRoomPages(setup);
    std::string link;
    bool clicked = false, opened = false, shot = false, closed = false;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            programtest::CLoginFormTyper typer(kPlayer.login.c_str(), kPlayer.password.c_str());
            if (!loggedIn(windows))
                return 3;
            programtest::closeReleaseNotes();
            // The banner shows beside the poker lists: the player goes there (a start may bring the
            // casino view back).
            if (arguments.empty())
                if (QAbstractButton* poker =
                        captioned(qobject_cast<QWidget*>(windows.m_window->lobby().qObject()), "Poker"))
                    QTest::mouseClick(poker, Qt::LeftButton);
            QWidget* view = nullptr;
            Poker::scl::IBanner* banner = waitForPage("/banners/lobby", nullptr, &view);
            if (banner == nullptr)
                return 4;
            programtest::waitUntil(
                [&]
                {
                    link = run(banner, "(function () { var e = document.getElementById('banner'); "
                                       "return e ? e.getAttribute('href') : ''; })()");
                    return !link.empty();
                },
                roomtest::kLimit);
            programtest::waitForPagesDrawn([&] { return view->window(); }, "the lobby's banner");
            // The player clicks the banner until its tournament's lobby shows (a page still being
            // laid out may take the first click elsewhere).
            opened = programtest::waitUntil(
                [&]
                {
                    if (tournamentLobbyWindow(kSundayStarter) != nullptr)
                        return true;
                    clicked = clickOnPage(view, banner, "banner") || clicked;
                    return programtest::waitUntil(
                        [&] { return tournamentLobbyWindow(kSundayStarter) != nullptr; },
                        std::chrono::milliseconds(1500));
                },
                roomtest::kLimit);
            if (auto* lobby = tournamentLobbyWindow(kSundayStarter))
                shot = programtest::saveShot(dynamic_cast<Poker::scl::IWindow*>(lobby), shotName);
            // The player closes the tournament's lobby again by its Close.
            if (auto* lobby = tournamentLobbyWindow(kSundayStarter))
                if (auto* top = qobject_cast<QWidget*>(dynamic_cast<Poker::scl::IWindow*>(lobby)->qObject()))
                    if (QAbstractButton* close = captioned(top, "Close"))
                        QTest::mouseClick(close, Qt::LeftButton);
            closed = programtest::waitUntil([] { return tournamentLobbyWindow(kSundayStarter) == nullptr; },
                                            roomtest::kLimit);
            return 0;
        },
        arguments);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(link, "poker://opentournament/101");
    EXPECT_TRUE(clicked) << "the banner on the page";
    EXPECT_TRUE(opened) << "the Sunday Starter's lobby";
    EXPECT_TRUE(shot);
    EXPECT_TRUE(closed) << "the tournament's lobby by its Close";
}

TEST(RoomPagesFlow, TheLobbysSundayStarterBannerOpensThatTournamentsLobby)
{
    expectTheSundayStarterBannerOpensItsLobby({}, "flow-banner-tournament-lobby");
}

// The extended lobby's banners do what they show: the room's Spin & Go banner, the game-type
// banner's Hold'em and Spins and the quick-seat banner Spin & Go show their games, Freeroll
// the freerolls, and Sit & Go begins the registration at a sit-and-go still registering, which the
// player confirms in its dialog ("flow-extended-quick-seat.png").
TEST(RoomPagesFlow, TheExtendedLobbysQuickSeatBannersTakeThePlayerToTheirGames)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    programtest::CRoomWithContent setup({}, {kPlayer});
    copyRoomPages(setup);
    using Poker::forms::CMainLobbyExtended;
    bool infoSpins = false, stripHoldem = false, stripSpins = false, spins = false, freerolls = false,
         registered = false, dialogSeen = false;
    bool shot = false;
    std::string pages;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            auto* window = dynamic_cast<Poker::main::CExtendedLobbyWindow*>(windows.m_window);
            if (window == nullptr)
                return 3;
            CMainLobbyExtended& lobby = window->extendedLobby();
            programtest::CLoginFormTyper typer(kPlayer.login.c_str(), kPlayer.password.c_str());
            if (!loggedIn(windows))
                return 4;
            programtest::closeReleaseNotes();
            // The player clicks the banner until the lobby shows what it names (a page still being
            // laid out may take the first click elsewhere).
            const auto clickUntil =
                [&](const char* page, const std::function<bool()>& done, const char* link = "banner")
            {
                QWidget* view = nullptr;
                Poker::scl::IBanner* banner = waitForPage(page, nullptr, &view);
                if (banner == nullptr)
                {
                    pages += std::string(page) + " not shown; ";
                    return false;
                }
                programtest::waitForPagesDrawn([&] { return view->window(); }, page);
                return programtest::waitUntil(
                    [&]
                    {
                        if (done())
                            return true;
                        clickOnPage(view, banner, link);
                        return programtest::waitUntil(done, std::chrono::milliseconds(1500));
                    },
                    roomtest::kLimit);
            };
            // The room's Spin & Go banner beside the Sunday Starter's, from the Hold'em tab.
            programtest::click(Poker::scl::WIN(lobby.button(CMainLobbyExtended::kHoldemTabId)));
            infoSpins = clickUntil("banners/info.html",
                                   [&] {
                                       return lobby.gameTypeButtonsGroup().getPushedID() ==
                                              CMainLobbyExtended::kSpinAndGoTabId;
                                   });
            // The game-type banner's links under the lists: Hold'em, then Spins.
            const auto tabIs = [&](int id) { return lobby.gameTypeButtonsGroup().getPushedID() == id; };
            stripHoldem = clickUntil(
                "banners/game-type.html", [&] { return tabIs(CMainLobbyExtended::kHoldemTabId); }, "holdem");
            stripSpins = clickUntil(
                "banners/game-type.html", [&] { return tabIs(CMainLobbyExtended::kSpinAndGoTabId); },
                "spins");
            programtest::click(Poker::scl::WIN(lobby.button(CMainLobbyExtended::kHoldemTabId)));
            spins = clickUntil("banners/extended-two.html",
                               [&] {
                                   return lobby.gameTypeButtonsGroup().getPushedID() ==
                                          CMainLobbyExtended::kSpinAndGoTabId;
                               });
            freerolls = clickUntil("banners/extended-three.html",
                                   [&]
                                   {
                                       return lobby.gameTypeButtonsGroup().getPushedID() ==
                                                  CMainLobbyExtended::kTournamentsTabId &&
                                              lobby.scheduledTypeGroup().getPushedID() ==
                                                  CMainLobbyExtended::kFreerollsTabId;
                                   });
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            const auto registeredAtASitAndGo = [&]
            {
                for (size_t i = 0; i < lobby.tournaments().FltCount(); ++i)
                    if (model->isRegisteredInTournament(lobby.tournaments().FltAt(i).m_id))
                        return lobby.gameTypeButtonsGroup().getPushedID() ==
                               CMainLobbyExtended::kSitAndGoTabId;
                return false;
            };
            {
                programtest::CRegistrationConfirmer confirmer;
                registered = clickUntil("banners/extended-one.html", registeredAtASitAndGo);
                dialogSeen = confirmer.seen();
            }
            shot = programtest::saveShot(&lobby, "flow-extended-quick-seat");
            return 0;
        },
        {"--lobby=extended"});
    EXPECT_EQ(status, 0);
    EXPECT_EQ(pages, "");
    EXPECT_TRUE(infoSpins) << "the room's Spin & Go banner showed the spins";
    EXPECT_TRUE(stripHoldem) << "the game-type banner's Hold'em showed the Hold'em tables";
    EXPECT_TRUE(stripSpins) << "the game-type banner's Spins showed the spins";
    EXPECT_TRUE(spins) << "Spin & Go showed the spins";
    EXPECT_TRUE(freerolls) << "Freeroll showed the freerolls";
    EXPECT_TRUE(registered) << "Sit & Go registered the player at a sit-and-go";
    EXPECT_TRUE(dialogSeen) << "the registration dialog";
    EXPECT_TRUE(shot);
}

// The extended lobby's banner shows the same page and does the same.
TEST(RoomPagesFlow, TheExtendedLobbysSundayStarterBannerOpensThatTournamentsLobby)
{
    expectTheSundayStarterBannerOpensItsLobby({"--lobby=extended"}, "flow-extended-banner-tournament-lobby");
}

namespace
{

// Where a lobby page stands in the lobby and the bottom of the controls above it (the lowest of its
// shown tabs), in the lobby's coordinates; no place while the page or those controls are hidden.
// Beside it, the corners of the lobby's side panels: the jackpot, the cashier's and the language's
// ((-1, -1) for one hidden).
struct CPagePlace
{
    QRect page;
    int aboveBottom = -1;
    std::vector<QPoint> sidePanels;
    bool shown() const { return page.isValid() && aboveBottom >= 0; }
    bool samePlaces(const CPagePlace& other) const
    {
        return page == other.page && aboveBottom == other.aboveBottom && sidePanels == other.sidePanels;
    }
};

CPagePlace pagePlace(Poker::forms::CMainLobby& lobby, Poker::gui::IPokerPanel* panel,
                     const std::vector<Poker::scl::IButton*>& above)
{
    CPagePlace place;
    auto* form = qobject_cast<QWidget*>(lobby.qObject());
    QWidget* page = programtest::widgetOf(Poker::scl::WIN(panel));
    if (form == nullptr || page == nullptr || !page->isVisible())
        return place;
    for (Poker::scl::IButton* tab : above)
        if (QWidget* w = programtest::widgetOf(Poker::scl::WIN(tab)); w != nullptr && w->isVisible())
            place.aboveBottom = std::max(place.aboveBottom, w->mapTo(form, QPoint(0, w->height())).y());
    place.page = QRect(page->mapTo(form, QPoint(0, 0)), page->size());
    for (Poker::gui::IPokerPanel* side :
         {lobby.jackpotPanel(), lobby.cashierButtonPanel(), lobby.languageButtonPanel()})
    {
        QWidget* w = side != nullptr ? programtest::widgetOf(Poker::scl::WIN(side)) : nullptr;
        place.sidePanels.push_back(w != nullptr && w->isVisible() ? w->mapTo(form, QPoint(0, 0))
                                                                  : QPoint(-1, -1));
    }
    return place;
}

// The player opens the lobby's language list with its button and clicks the box of the language's
// code ("" for English).
bool chooseLobbyLanguage(Poker::forms::CMainLobby& lobby, const char* code)
{
    auto* row = dynamic_cast<Poker::forms::ILanguageButtonPanel*>(lobby.languageButtonPanel());
    if (row == nullptr || !programtest::click(Poker::scl::WIN(row->languageButton())))
        return false;
    return programtest::waitUntil(
        [&]
        {
            auto* list = dynamic_cast<Poker::forms::ILanguageSelectionPanel*>(row->selectionPanel());
            if (list == nullptr)
                return false;
            for (const auto& box : list->languageBoxes())
                if (Poker::scl::WIN(box.get())->ctrlTag() == code)
                    return programtest::click(Poker::scl::WIN(box.get()));
            return false;
        },
        roomtest::kLimit);
}

// One step of a walk through the lobby's languages: the language chosen (none at the first step),
// the picture taken after it and the caption the lobby's rules button has then; what was seen.
struct CLanguageStep
{
    const char* code;
    std::string shot;
    const char* rulesCaption;
    bool chosen = false;
    bool drawn = false;
    CPagePlace place;
};

// English, German, English again, each with a picture named after the page.
std::vector<CLanguageStep> languageSteps(const std::string& page)
{
    return {
        {nullptr, page + "-en", "Rules"}, {"de", page + "-de", "Regeln"}, {"", page + "-en-again", "Rules"}};
}

// The page shown, the player changes the lobby's language step by step: after each step the page is
// waited for at the place it had at the first (there below the controls above it) and pictured.
void walkLanguages(Poker::forms::CMainLobby& lobby, std::vector<CLanguageStep>& steps,
                   const std::function<CPagePlace()>& place)
{
    auto* form = qobject_cast<QWidget*>(lobby.qObject());
    for (CLanguageStep& step : steps)
    {
        step.chosen = step.code == nullptr || chooseLobbyLanguage(lobby, step.code);
        programtest::waitUntil([&] { return captioned(form, step.rulesCaption) != nullptr; },
                               roomtest::kLimit);
        const bool placed = programtest::waitUntil(
            [&]
            {
                step.place = place();
                return step.place.shown() &&
                       (&step == &steps.front() ? step.place.page.top() >= step.place.aboveBottom
                                                : step.place.samePlaces(steps.front().place));
            },
            roomtest::kLimit);
        step.drawn = saveDrawn(form, step.shot.c_str());
        if (!placed)
            break;
    }
}

void expectSamePlace(const std::vector<CLanguageStep>& steps)
{
    for (const CLanguageStep& step : steps)
    {
        SCOPED_TRACE(step.shot);
        EXPECT_TRUE(step.chosen);
        ASSERT_TRUE(step.place.shown());
        EXPECT_GE(step.place.page.top(), step.place.aboveBottom) << "the page below its tabs";
        EXPECT_EQ(step.place.page, steps.front().place.page)
            << "at y " << step.place.page.y() << ", first at y " << steps.front().place.page.y();
        EXPECT_EQ(step.place.aboveBottom, steps.front().place.aboveBottom);
        ASSERT_EQ(step.place.sidePanels.size(), steps.front().place.sidePanels.size());
        for (size_t i = 0; i < step.place.sidePanels.size(); ++i)
            EXPECT_EQ(step.place.sidePanels[i], steps.front().place.sidePanels[i]) << "side panel " << i;
        EXPECT_TRUE(step.drawn);
    }
}

constexpr int kSpinAndGoTab = 10856;

// The player logs in and `openPage` shows one of the lobby's pages (the status of its failure, else
// 0); then the lobby's language changes to German and back while `placeOf` finds the page, and
// each step finds it where it was first (pictures "<shots>-en.png", "<shots>-de.png",
// "<shots>-en-again.png").
void expectPlaceKeptThroughLanguages(const std::string& shots,
                                     const std::function<int(Poker::forms::CMainLobby&)>& openPage,
                                     const std::function<CPagePlace(Poker::forms::CMainLobby&)>& placeOf)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    programtest::CRoomWithContent setup({}, {kPlayer});
    copyRoomPages(setup);
    std::vector<CLanguageStep> steps = languageSteps(shots);
    const int status =
        programtest::runProgram(setup,
                                [&](CTableWindows& windows) -> int
                                {
                                    if (!programtest::logInToLobby(windows, kPlayer))
                                        return 3;
                                    Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
                                    if (const int failed = openPage(lobby))
                                        return failed;
                                    walkLanguages(lobby, steps, [&] { return placeOf(lobby); });
                                    return 0;
                                });
    EXPECT_EQ(status, 0);
    expectSamePlace(steps);
}

} // namespace

// The casino page keeps its place below its category tabs while the lobby's language changes to
// German and back ("casino-place-en.png", "casino-place-de.png", "casino-place-en-again.png").
TEST(RoomPagesFlow, TheCasinoPageKeepsItsPlaceBelowItsTabsWhenTheLanguageChanges)
{
    expectPlaceKeptThroughLanguages(
        "casino-place",
        [](Poker::forms::CMainLobby& lobby)
        {
            QAbstractButton* casino = nullptr;
            programtest::waitUntil(
                [&] {
                    return (casino = captioned(qobject_cast<QWidget*>(lobby.qObject()), "Casino")) != nullptr;
                },
                roomtest::kLimit);
            if (casino == nullptr)
                return 4;
            QTest::mouseClick(casino, Qt::LeftButton);
            if (waitForPage("/casino/view") == nullptr)
                return 5;
            return 0;
        },
        [](Poker::forms::CMainLobby& lobby)
        { return pagePlace(lobby, lobby.casinoPanel(), lobby.casinoTabButtons()); });
}

namespace
{

// The player shows the Spin & Go page: the Poker lobby, then its Spin & Go tab (4 when the tab never
// took the click, else 0).
int openSpinAndGo(Poker::forms::CMainLobby& lobby)
{
    if (QAbstractButton* poker = captioned(qobject_cast<QWidget*>(lobby.qObject()), "Poker"))
        QTest::mouseClick(poker, Qt::LeftButton);
    if (!programtest::waitUntil(
            [&]
            {
                Poker::scl::IButton* tab = lobby.button(kSpinAndGoTab);
                return tab != nullptr && programtest::click(Poker::scl::WIN(tab));
            },
            roomtest::kLimit))
        return 4;
    return 0;
}

// The captions of the lobby's shown buttons that lie over a shown list's header.
std::vector<std::string> buttonsOverListHeaders(QWidget* form)
{
    std::vector<std::string> over;
    for (QHeaderView* header : form->findChildren<QHeaderView*>())
    {
        if (!header->isVisible() || header->orientation() != Qt::Horizontal)
            continue;
        const QRect place(header->mapTo(form, QPoint(0, 0)), header->size());
        for (QAbstractButton* button : form->findChildren<QAbstractButton*>())
            if (button->isVisible() && !header->parentWidget()->isAncestorOf(button) &&
                QRect(button->mapTo(form, QPoint(0, 0)), button->size()).intersects(place))
                over.push_back(button->text().toStdString());
    }
    return over;
}

} // namespace

// The Spin & Go panel keeps its place below the game-type tabs, and the jackpot, cashier and language
// panels theirs, while the lobby's language changes to German and back ("spin-place-en.png",
// "spin-place-de.png", "spin-place-en-again.png").
TEST(RoomPagesFlow, TheSpinAndGoAndSidePanelsKeepTheirPlacesWhenTheLanguageChanges)
{
    expectPlaceKeptThroughLanguages(
        "spin-place", openSpinAndGo,
        [](Poker::forms::CMainLobby& lobby)
        { return pagePlace(lobby, lobby.spinAndGoPanel(), {lobby.button(kSpinAndGoTab)}); });
}

// On the Spin & Go page, which has no filter bar, the filter bar's buttons stay hidden while the
// lobby's language changes to German and back: no Points button, nothing over the list's header
// ("spin-header-en.png", "spin-header-de.png", "spin-header-en-again.png").
TEST(RoomPagesFlow, TheSpinAndGoListHeaderStaysFreeOfFilterButtonsWhenTheLanguageChanges)
{
    constexpr int kPointsButton = 10991;
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    programtest::CRoomWithContent setup({}, {kPlayer});
    copyRoomPages(setup);
    struct CSeen
    {
        bool chosen = false;
        bool placed = false;
        bool drawn = false;
        bool pointsShown = true;
        std::vector<std::string> overHeader;
    };
    std::vector<CLanguageStep> steps = languageSteps("spin-header");
    std::vector<CSeen> seen(steps.size());
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            if (!programtest::logInToLobby(windows, kPlayer))
                return 3;
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            if (const int failed = openSpinAndGo(lobby))
                return failed;
            auto* form = qobject_cast<QWidget*>(lobby.qObject());
            for (size_t i = 0; i < steps.size(); ++i)
            {
                seen[i].chosen = steps[i].code == nullptr || chooseLobbyLanguage(lobby, steps[i].code);
                seen[i].placed = programtest::waitUntil(
                    [&]
                    {
                        return captioned(form, steps[i].rulesCaption) != nullptr &&
                               pagePlace(lobby, lobby.spinAndGoPanel(), {lobby.button(kSpinAndGoTab)})
                                   .shown();
                    },
                    roomtest::kLimit);
                seen[i].drawn = saveDrawn(form, steps[i].shot.c_str());
                QWidget* points = programtest::widgetOf(Poker::scl::WIN(lobby.button(kPointsButton)));
                seen[i].pointsShown = points != nullptr && points->isVisible();
                seen[i].overHeader = buttonsOverListHeaders(form);
            }
            return 0;
        });
    EXPECT_EQ(status, 0);
    for (size_t i = 0; i < steps.size(); ++i)
    {
        SCOPED_TRACE(steps[i].shot);
        EXPECT_TRUE(seen[i].chosen);
        EXPECT_TRUE(seen[i].placed);
        EXPECT_TRUE(seen[i].drawn);
        EXPECT_FALSE(seen[i].pointsShown) << "the Points button on the Spin & Go page";
        EXPECT_EQ(seen[i].overHeader, std::vector<std::string>{}) << "buttons over the list's header";
    }
}

} // namespace screenroompagestest
