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
// ("page-offers-close.png").

#include "lobbyflowsupport.h"
#include "tableflowsupport.h"

#include "config/clocalizedstringbundle.h"
#include "forms/lobbypanels/ijackpotcontainerpanel.h"
#include "forms/lobbypanels/ijackpotinfopanel.h"
#include "forms/login/ilanguagebuttonpanel.h"
#include "forms/login/ilanguageselectionpanel.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/navigation/inavigationcontrollerpanel.h"
#include "forms/support/csupportdialog.h"
#include "forms/wallet/cwalletpanel.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"
#include "utils/pokerformatter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

#include <gtest/gtest.h>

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

// A banner shown in a window on screen whose loaded page's address holds the text; its window and
// the widget that shows it.
Poker::scl::IBanner* shownPage(const char* address, QWidget** window = nullptr, QWidget** view = nullptr)
{
    // A page's answer runs the event loop, which may delete windows and their controls.
    std::vector<QPointer<QWidget>> children;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            for (QWidget* child : top->findChildren<QWidget*>())
                children.emplace_back(child);
    for (const QPointer<QWidget>& child : children)
    {
        auto* banner =
            child.isNull() || !child->isVisible()
                ? nullptr
                : dynamic_cast<Poker::scl::IBanner*>(Poker::scl::IWindow::windowFromQObject(child.data()));
        if (banner == nullptr)
            continue;
        const std::string href = run(banner, "document.readyState === 'complete' ? location.href : ''");
        if (child.isNull() || href.find(address) == std::string::npos)
            continue;
        // The page's own window (a page window is a child object of the form it opened over).
        if (window != nullptr)
            *window = child->window();
        if (view != nullptr)
            *view = child.data();
        return banner;
    }
    return nullptr;
}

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
    const auto comma = at.find(',');
    auto* view = qobject_cast<QWebEngineView*>(host);
    if (view == nullptr && host != nullptr)
        view = host->findChild<QWebEngineView*>();
    QWidget* input = view != nullptr ? view->focusProxy() : nullptr;
    if (input == nullptr || comma == std::string::npos)
        return false;
    const QPoint point(std::stoi(at.substr(0, comma)), std::stoi(at.substr(comma + 1)));
    QTest::mouseMove(input, point);
    QTest::mouseClick(input, Qt::LeftButton, Qt::NoModifier, point);
    return true;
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

// One round of roulette on red for 100 chips in a room started with the seed: the round's net, and
// the lobby's play-money figure follows it.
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
            auto* form = qobject_cast<QWidget*>(lobby.qObject());
            programtest::waitUntil([&] { return !(before = staticText(lobby, kPlayMoneyStatic)).empty(); },
                                   roomtest::kLimit);
            // Play chips have no decimals: the figure's digits are the balance.
            std::string digits;
            for (char c : before)
                if (c >= '0' && c <= '9')
                    digits += c;
            const long long start = digits.empty() ? 0 : std::stoll(digits);
            // The casino tab lists the room's games; Roulette opens its table window.
            QAbstractButton* casino = nullptr;
            programtest::waitUntil([&] { return (casino = captioned(form, "Casino")) != nullptr; },
                                   roomtest::kLimit);
            if (casino == nullptr)
                return 4;
            QTest::mouseClick(casino, Qt::LeftButton);
            Poker::scl::IBanner* list = waitForPage("/casino/view");
            run(list, "document.getElementById('roulette').click();");
            QWidget* window = nullptr;
            QWidget* view = nullptr;
            Poker::scl::IBanner* game = waitForPage("casinoGameId=roulette", &window, &view);
            if (game == nullptr)
                return 5;
            // One round on red for 100 chips of play money.
            programtest::waitUntil(
                [&] { return run(game, "document.getElementById('balance').textContent") != "-"; },
                roomtest::kLimit);
            run(game, "document.getElementById('money').value = 'P';"
                      "document.getElementById('bet').value = 'red';"
                      "document.getElementById('stake').value = '100';");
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

} // namespace screenroompagestest
