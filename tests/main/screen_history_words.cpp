// The program against the local room reads the player's moves in his words, in English and in
// German: casino rounds won and lost, the offers page's play-money refill, a Spin & Go
// registration, and the entry the room gave back at its restart (the spin it cut off), made in an
// earlier session. The cashier's history lists the account's dollars: each of its rows is read
// whole ("history-words-en.png", "history-words-en-end.png", "history-words-de*.png"), its long
// texts whole in their tooltips, and the same rows in the export the player saves; My account
// names every move alike, the play money's too ("history-words-account-en.png",
// "history-words-account-de.png").

#include "cashierflowsupport.h"
#include "lobbyflowsupport.h"
#include "tableflowsupport.h"

#include "clientcore/appmanager/csimpleappmanager.h"
#include "clientcore/settings/cappsettings.h"
#include "config/clocalizedstringbundle.h"
#include "forms/cashier/ccashierbuttoneventprocessor.h"
#include "forms/cashier/ccashierhtmldialog.h"
#include "forms/cashier/cfinancialhistorydialog.h"
#include "forms/cashier/financialhistorylogic.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/wallet/cwalletpanel.h"
#include "gui/ui/cmessageboxdialog.h"
#include "records/money/ctranshistoryrec.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"

#include <httplib.h>

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QRect>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

namespace screenhistorywordstest
{

namespace
{

using programtest::CTableWindows;
using programtest::waitUntil;

const roomtest::AccountSpec kPlayer{"player", "pa55word-4471", "", ""};
constexpr int kWalletButton = 12865;

// One move as the player should read it: its type and comment, its amount and money.
struct CExpectedRow
{
    std::string type;
    std::string comments;
    long long amount;
    int moneyType;
    // The account page's words: the move's name and, after a space, its comment.
    std::string page;
};

struct CWords
{
    const char* en;
    const char* de;
};

struct CLanguage
{
    const char* code; // "" for English
    bool german() const { return std::string(code) == "de"; }
    std::string operator()(const CWords& w) const { return german() ? w.de : w.en; }
};

// What the earlier session did, in the order the room booked it.
struct CMoves
{
    struct CRound
    {
        long long id = 0;
        long long stake = 0;
        long long returned = 0;
        std::string number;
        int moneyType = 'P';
    };
    std::vector<CRound> rounds;
    long long refill = 0;
    unsigned spin = 0;
    bool done = false;
};

std::string jsonField(const std::string& body, const std::string& name)
{
    std::smatch m;
    const std::regex re("\"" + name + "\":(\\[?[0-9-]*)");
    if (!std::regex_search(body, m, re))
        return std::string();
    std::string value = m[1];
    if (!value.empty() && value[0] == '[')
        value.erase(0, 1);
    return value;
}

// The moves of an earlier session of the player, made over the room's protocol and its pages'
// requests: roulette on red for play money until one round is lost and one won and the balance is
// below the refill's threshold, the refill taken, a Spin & Go registered; then the room stops
// while the spin runs and starts again.
CMoves makeMoves(roomtest::Room& room)
{
    CMoves moves;
    auto lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, kPlayer);
    std::string auth;
    for (const auto& m : lobby->unclaimed())
        if (m->type().name() == lum::base::CStringUtf8("AuthState"))
            auth = m->get<lum::base::CStringUtf8>("auth").toStdString();
    if (auth.empty())
        return moves;
    httplib::SSLClient web("127.0.0.1", programtest::httpsPortOf(room.output()));
    web.set_ca_cert_path((room.dir() + "/ca.pem").c_str());
    web.enable_server_certificate_verification(true);
    web.set_read_timeout(60, 0);
    // One round of roulette on red; false when the room did not play it.
    const auto play = [&](int moneyType, long long stake)
    {
        const auto answer =
            web.Post("/site/casino/game/play", httplib::Params{{"auth", auth},
                                                               {"game", "roulette"},
                                                               {"bet", "red"},
                                                               {"stake", std::to_string(stake)},
                                                               {"money", std::string(1, char(moneyType))}});
        if (!answer || answer->body.find("\"ok\":true") == std::string::npos)
            return false;
        CMoves::CRound round;
        round.id = std::atoll(jsonField(answer->body, "round").c_str());
        round.stake = stake;
        round.returned = std::atoll(jsonField(answer->body, "returned").c_str());
        round.number = jsonField(answer->body, "numbers");
        round.moneyType = moneyType;
        moves.rounds.push_back(round);
        return true;
    };
    // Play chips staked until fewer than the refill's 1,000 are left, all but 500 a round.
    long long chips = 1000000;
    for (int i = 0; i < 40 && chips >= 1000; ++i)
    {
        if (!play('P', chips - 500))
            return moves;
        chips += moves.rounds.back().returned - moves.rounds.back().stake;
    }
    if (chips >= 1000)
        return moves;
    const auto refill =
        web.Post("/site/promotions/offers/take", httplib::Params{{"auth", auth}, {"offer", "refill"}});
    if (!refill || refill->body.find("\"ok\":true") == std::string::npos)
        return moves;
    moves.refill = 10000 - chips;
    // A dollar a round until one is won and one lost.
    bool won = false, lost = false;
    for (int i = 0; i < 40 && !(won && lost); ++i)
    {
        if (!play('R', 100))
            return moves;
        won = won || moves.rounds.back().returned > 0;
        lost = lost || moves.rounds.back().returned == 0;
    }
    if (!(won && lost))
        return moves;
    auto enter = lobby->make("RegisterInSpinTournamentsRequest");
    enter->set<int>("moneyType", 'R');
    enter->set<long long>("buyInFrom", 100);
    enter->set<long long>("buyInTo", 100);
    enter->set<unsigned int>("numberOfTournaments", 1);
    const roomtest::Message entered = lobby->waitForReply(lobby->send(enter));
    if (!entered || !entered->get<bool>("success") ||
        entered->elements<unsigned int>("tournamentIdxs").count() != 1)
        return moves;
    moves.spin = entered->elements<unsigned int>("tournamentIdxs").at(0);
    lobby.reset();
    room.killAndRestart();
    moves.done = true;
    return moves;
}

// The rows the player should read, oldest first (the opening balances of play and real money
// first).
std::vector<CExpectedRow> expectedRows(const CMoves& moves, const CLanguage& l)
{
    std::vector<CExpectedRow> rows;
    const std::string opening = l({"Opening balance", "Anfangsguthaben"});
    const std::string openingNote = l({"opening balance", "Anfangsguthaben"});
    for (const auto& [moneyType, amount] :
         std::vector<std::pair<int, long long>>{{'P', 1000000}, {'R', 250000}, {'f', 200000}})
        rows.push_back({opening, openingNote, amount, moneyType, opening + " " + openingNote});
    const auto rounds = [&](int moneyType)
    {
        for (const CMoves::CRound& r : moves.rounds)
        {
            if (r.moneyType != moneyType)
                continue;
            const std::string round = l({"Roulette round #", "Roulette-Runde #"}) + std::to_string(r.id);
            const std::string stakeNote = round + l({": stake on red", ": Einsatz auf Rot"});
            rows.push_back({l({"Casino stake: ", "Casino-Einsatz: "}) + round, stakeNote, -r.stake, moneyType,
                            l({"Casino stake ", "Casino-Einsatz "}) + stakeNote});
            if (r.returned > 0)
            {
                const std::string paidNote = round + l({": paid, ", ": ausgezahlt, "}) + r.number;
                rows.push_back({l({"Casino payout: ", "Casino-Auszahlung: "}) + round, paidNote, r.returned,
                                moneyType, l({"Casino payout ", "Casino-Auszahlung "}) + paidNote});
            }
        }
    };
    rounds('P');
    const std::string refill = l({"Play-money refill", "Spielgeld aufgefüllt"});
    const std::string refillNote = l({"play-money refill offer", "Angebot: Spielgeld aufgefüllt"});
    rows.push_back({refill, refillNote, moves.refill, 'P', refill + " " + refillNote});
    rounds('R');
    const std::string spin = "Spin & Go (#" + std::to_string(moves.spin) + ")";
    rows.push_back({l({"Registration: ", "Anmeldung: "}) + spin, spin, -107, 'R',
                    l({"Registration ", "Anmeldung "}) + spin});
    const std::string cancelled =
        spin + l({" cancelled at the room's restart", " beim Neustart des Raums abgesagt"});
    const std::string returnedNote = cancelled + l({": entry returned", ": Startgeld zurück"});
    rows.push_back({l({"Refund: ", "Erstattung: "}) + cancelled, returnedNote, 107, 'R',
                    l({"Refund ", "Erstattung "}) + returnedNote});
    return rows;
}

// A dollar amount as the history writes it, in the language's digits: its sign, the grouped
// dollars and the cents unless they are none ("+$2,500", "-$1.07"; "+$2.500", "-$1,07").
std::string amountText(long long amount, const CLanguage& l)
{
    const long long whole = (amount < 0 ? -amount : amount) / 100;
    const long long cents = (amount < 0 ? -amount : amount) % 100;
    std::string dollars = std::to_string(whole);
    for (int at = int(dollars.size()) - 3; at > 0; at -= 3)
        dollars.insert(size_t(at), l.german() ? "." : ",");
    std::string text = std::string(amount < 0 ? "-" : "+") + "$" + dollars;
    if (cents != 0)
        text += std::string(l.german() ? "," : ".") + (cents < 10 ? "0" : "") + std::to_string(cents);
    return text;
}

// The export's plain amount: dollars and cents with a point, a minus alone for a sign ("-1.07").
std::string plainAmount(long long amount)
{
    const long long value = amount < 0 ? -amount : amount;
    return std::string(amount < 0 ? "-" : "") + std::to_string(value / 100) + "." +
           (value % 100 < 10 ? "0" : "") + std::to_string(value % 100);
}

std::string rowLine(const std::string& type, const std::string& amount, const std::string& comments)
{
    return type + " | " + amount + " | " + comments;
}

using programtest::shownPage;

// Where the page's element lies in the window's picture, within its view (empty when the page has
// no such element).
QRect elementInPicture(QWidget* window, QWidget* view, Poker::scl::IBanner* banner, const char* element)
{
    const std::string script = std::string("(function () { var e = document.getElementById('") + element +
                               "'); if (!e) return ''; var r = e.getBoundingClientRect(); "
                               "return [r.left, r.top, r.width, r.height].map(Math.round).join(','); })()";
    const QStringList parts =
        QString::fromStdString(banner->evaluateJavaScript(script.c_str()).toStdString()).split(',');
    if (window == nullptr || view == nullptr || parts.size() != 4)
        return QRect();
    const QPoint origin = view->mapTo(window, QPoint(0, 0));
    return QRect(origin.x() + parts[0].toInt(), origin.y() + parts[1].toInt(), parts[2].toInt(),
                 parts[3].toInt())
        .intersected(QRect(origin, view->size()));
}

// Whether the place in the picture holds drawn text over the page's own background: the view shows
// the page there, not an empty window nor the page's background alone.
bool drawnOverPage(const QImage& image, const QRect& place)
{
    if (image.isNull() || place.isEmpty())
        return false;
    const QColor background(0x0e, 0x3b, 0x2a);
    int page = 0, text = 0, all = 0;
    const QRect inside = place.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); y += 2)
        for (int x = inside.left(); x <= inside.right(); x += 2)
        {
            const QColor c(image.pixel(x, y));
            const int away = std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                             std::abs(c.blue() - background.blue());
            ++all;
            page += away < 30 ? 1 : 0;
            text += away > 90 ? 1 : 0;
        }
    return all > 0 && page * 2 > all && text > 10;
}

struct CSeen
{
    std::vector<std::string> history;  // "type | amount | comments", by transaction id
    std::vector<std::string> tooltips; // the type's and the comment's tooltip of each row
    std::vector<std::string> csv;      // the export's lines
    std::string account;               // My account's text
    bool historyShot = false;
    bool accountShot = false;
    bool accountRowsShown = false; // the history's rows in My account's picture
    bool saved = false;
    std::string trail; // the steps taken in the history, for a failure's message
};

CSeen readHistoryEverywhere(CTableWindows& windows, const CLanguage& l, const std::string& exportPath)
{
    CSeen seen;
    Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
    waitUntil(
        [&]
        {
            Poker::scl::IWindow* button = programtest::lobbyCashierButton(lobby);
            return programtest::shown(button) && button->isEnabled() && programtest::click(button);
        },
        roomtest::kLimit);
    if (!programtest::pageShows("/cashier/main/"))
        return seen;
    using Poker::forms::CFinancialHistoryDialog;
    // The history runs a loop of its own: the player's steps in it are taken from a timer, one a
    // turn. 1: read the rows once the restart's return is among them; 3: the save's answer.
    int step = 0;
    bool done = false;
    QTimer driver;
    driver.setInterval(50);
    QObject::connect(
        &driver, &QTimer::timeout,
        [&]
        {
            auto* history = programtest::topWindow<CFinancialHistoryDialog>(true);
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* files = qobject_cast<QFileDialog*>(modal))
            {
                // The save dialog: the file's name typed and Save pressed, as the player does.
                if (auto* name = files->findChild<QLineEdit*>("fileNameEdit"))
                {
                    name->setFocus();
                    name->selectAll();
                    QTest::keyClicks(name, QString::fromStdString(exportPath));
                    QTest::keyClick(name, Qt::Key_Return);
                }
                return;
            }
            auto* box = modal != nullptr ? dynamic_cast<Poker::gui::CMessageBoxDialog*>(
                                               Poker::scl::IWindow::windowFromQObject(modal))
                                         : nullptr;
            if (step == 3 && box != nullptr)
            {
                seen.trail += "box: " + std::string(box->m_text.c_str()) + "; ";
                seen.saved = std::string(box->m_text.c_str()) ==
                             l({"The file was saved.\n", "Die Datei wurde gespeichert.\n"});
                programtest::click(Poker::scl::WIN(&box->okButton()));
                step = 4;
                return;
            }
            if (history == nullptr || done)
                return;
            // The cashier's history lists the account's own money (dollars here).
            if (step == 0 && !history->rows().empty())
                step = 1;
            else if (step == 1 &&
                     std::any_of(history->rows().begin(), history->rows().end(),
                                 [](const Poker::CTransHistoryRec& r) { return r.m_type == 613; }))
            {
                std::vector<std::pair<uint32_t, int>> order;
                for (int row = 0; row < int(history->rows().size()); ++row)
                    order.emplace_back(history->rows()[size_t(row)].m_transactionId, row);
                std::sort(order.begin(), order.end());
                auto* view = qobject_cast<QTableView*>(programtest::widgetOf(history->grid()));
                if (view == nullptr && programtest::widgetOf(history->grid()) != nullptr)
                    view = programtest::widgetOf(history->grid())->findChild<QTableView*>();
                const int typeColumn = history->grid()->findColumn("transaction_type");
                const int commentColumn = history->grid()->findColumn("comments");
                for (const auto& [id, row] : order)
                {
                    seen.history.push_back(rowLine(history->cellText(row, "transaction_type").toStdString(),
                                                   history->cellText(row, "amount").toStdString(),
                                                   history->cellText(row, "comments").toStdString()));
                    if (view != nullptr)
                        seen.tooltips.push_back(view->model()
                                                    ->index(row, typeColumn)
                                                    .data(Qt::ToolTipRole)
                                                    .toString()
                                                    .toStdString() +
                                                " | " +
                                                view->model()
                                                    ->index(row, commentColumn)
                                                    .data(Qt::ToolTipRole)
                                                    .toString()
                                                    .toStdString());
                }
                seen.historyShot =
                    programtest::saveShot(history, l.german() ? "history-words-de" : "history-words-en");
                // The newest rows, the spin's and the restart's, at the list's end.
                if (view != nullptr)
                {
                    view->scrollToBottom();
                    view->viewport()->repaint();
                }
                seen.historyShot =
                    seen.historyShot && programtest::saveShot(history, l.german() ? "history-words-de-end"
                                                                                  : "history-words-en-end");
                QTimer::singleShot(0,
                                   []
                                   {
                                       if (auto* shown =
                                               programtest::topWindow<CFinancialHistoryDialog>(true))
                                           programtest::click(Poker::scl::WIN(shown->saveButton()));
                                   });
                step = 3;
            }
            else if (step == 4)
            {
                done = true;
                history->closeForm(0);
            }
        });
    driver.start();
    programtest::clickCashierActionSoon(Poker::forms::CCashierButtonEventProcessor::kFinancialHistoryId);
    if (!waitUntil([&] { return done; }, roomtest::kLimit))
    {
        if (auto* history = programtest::topWindow<CFinancialHistoryDialog>(true))
        {
            for (const Poker::CTransHistoryRec& r : history->rows())
                seen.trail += "row " + std::to_string(r.m_type) + " " + std::to_string(r.m_moneyType) + "; ";
            history->closeForm(0);
        }
    }
    driver.stop();
    if (Poker::forms::CCashierHTMLDialog* cashier = Poker::forms::CCashierHTMLDialog::instance())
        cashier->closeDialog(0);
    QFile file(QString::fromStdString(exportPath));
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray& line : file.readAll().split('\n'))
            seen.csv.push_back(line.toStdString());

    // My account from the wallet.
    lobby.activate();
    programtest::click(Poker::scl::WIN(lobby.button(kWalletButton)));
    auto* wallet = dynamic_cast<Poker::forms::CWalletPanel*>(lobby.walletPanel());
    waitUntil([&] { return wallet && programtest::shown(Poker::scl::WIN(&wallet->accountButton())); },
              roomtest::kLimit);
    if (wallet != nullptr)
        programtest::click(Poker::scl::WIN(&wallet->accountButton()));
    QWidget* window = nullptr;
    QWidget* view = nullptr;
    Poker::scl::IBanner* account = nullptr;
    waitUntil(
        [&]
        {
            account = shownPage("/account/user/view", &window, &view);
            seen.account = account != nullptr
                               ? account->evaluateJavaScript("document.body ? document.body.innerText : ''")
                                     .toStdString()
                               : std::string();
            return seen.account.find("Spin & Go") != std::string::npos;
        },
        roomtest::kLimit);
    if (account != nullptr)
    {
        // The page's top on show first: the picture after the scroll is told from it (the view
        // shows its older frame for a while, or none yet).
        QImage top;
        programtest::waitForPagesDrawn([&] { return window; }, "My account's top");
        const bool topShown = waitUntil(
            [&]
            {
                top = window != nullptr ? window->grab().toImage() : QImage();
                return drawnOverPage(top, elementInPicture(window, view, account, "title"));
            },
            roomtest::kLimit);
        // The history's heading at the view's top.
        const bool scrolled = waitUntil(
            [&]
            {
                return account
                           ->evaluateJavaScript("(function () { var h = document.getElementById('history'); "
                                                "if (!h) return 'no history'; "
                                                "(h.previousElementSibling || h).scrollIntoView(); "
                                                "return String(window.scrollY > 0); })()")
                           .toStdString() == "true";
            },
            roomtest::kLimit);
        account->evaluateJavaScript("window.kavFrameDrawn = false; window.kavFrameAsked = false; 'ok'");
        programtest::waitForPagesDrawn([&] { return window; }, "history-words-account");
        QImage image;
        seen.accountRowsShown =
            topShown && scrolled &&
            waitUntil(
                [&]
                {
                    image = window != nullptr ? window->grab().toImage() : QImage();
                    return image != top &&
                           drawnOverPage(image, elementInPicture(window, view, account, "history"));
                },
                roomtest::kLimit);
        seen.accountShot = image.save(programtest::screenshotPath(l.german() ? "history-words-account-de"
                                                                             : "history-words-account-en"));
        if (window != nullptr)
            window->close();
    }
    if (wallet != nullptr && lobby.walletPanel() == wallet)
        programtest::click(Poker::scl::WIN(lobby.button(kWalletButton)));
    return seen;
}

void checkEverywhere(const CLanguage& l)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The player's own seat in the spin waits long for him: the spin is still under way when the
    // room stops.
    programtest::CRoomWithContent setup({"--seed", "11", "--move-seconds", "600"}, {kPlayer});
    programtest::copyRoomSite(setup);
    const CMoves moves = makeMoves(setup.room());
    ASSERT_TRUE(moves.done) << "the earlier session's moves: " << moves.rounds.size() << " rounds";
    // The restarted room's web side listens on a port of its own: the content points there, as a
    // new start against it finds it.
    const std::string output = setup.room().output();
    const std::string https = "localroom: https 127.0.0.1:";
    const size_t at = output.rfind(https);
    ASSERT_NE(at, std::string::npos);
    programtest::installContentOverRoom(KAV_CONTENT_DIR "/", setup.home().bundle(), setup.room().lobbyPort(),
                                        setup.room().caPem(), std::atoi(output.c_str() + at + https.size()),
                                        QString::fromStdString(setup.docs()));
    QCoreApplication::setApplicationName(QString::fromUtf8(Poker::cc::CSimpleAppManager::kProductName));
    QCoreApplication::setOrganizationDomain(
        QString::fromUtf8(Poker::cc::CSimpleAppManager::kOrganisationDomain));
    Poker::cc::CAppSettings().setString("Settings/locale", l.german() ? "de" : "en");
    QTemporaryDir folder;
    const std::string exportPath = folder.path().toStdString() + "/history.csv";
    CSeen seen;
    std::vector<CExpectedRow> expected;
    const int status = programtest::runLoggedIn(setup, kPlayer.login.c_str(), kPlayer.password.c_str(),
                                                [&](CTableWindows& windows) -> int
                                                {
                                                    seen = readHistoryEverywhere(windows, l, exportPath);
                                                    expected = expectedRows(moves, l);
                                                    return 0;
                                                });
    Poker::CLocalizedStringBundle::instance().setSuffix("");
    Poker::cc::CAppSettings().setString("Settings/locale", "en");
    EXPECT_EQ(status, 0);
    std::vector<std::string> rows, tips, csvRows;
    for (const CExpectedRow& e : expected)
    {
        if (e.moneyType != 'R')
            continue;
        rows.push_back(rowLine(e.type, amountText(e.amount, l), e.comments));
        tips.push_back(e.type + " | " + e.comments);
        csvRows.push_back(
            Poker::forms::csvField(lum::base::CStringUtf8(e.type.c_str()), true).toStdString() + "," +
            plainAmount(e.amount) + "," +
            Poker::forms::csvField(lum::base::CStringUtf8(e.comments.c_str()), true).toStdString());
    }
    // The cashier's history, every row whole, and each long text whole in its tooltip.
    EXPECT_EQ(seen.history, rows) << seen.trail;
    EXPECT_EQ(seen.tooltips, tips);
    // The export: the same rows after its four header lines (id and date first).
    ASSERT_GE(seen.csv.size(), 4u);
    std::vector<std::string> exported;
    for (size_t i = 4; i < seen.csv.size(); ++i)
    {
        if (seen.csv[i].empty())
            continue;
        // Past the id and the date (which holds no comma of its own unquoted).
        std::string line = seen.csv[i];
        for (int skip = 0; skip < 2; ++skip)
        {
            const size_t comma = line[0] == '"' ? line.find("\",") + 1 : line.find(',');
            line = comma == std::string::npos ? std::string() : line.substr(comma + 1);
        }
        exported.push_back(line);
    }
    std::vector<std::string> sortedCsv = csvRows;
    std::sort(sortedCsv.begin(), sortedCsv.end());
    std::sort(exported.begin(), exported.end());
    EXPECT_EQ(exported, sortedCsv);
    EXPECT_TRUE(seen.saved) << seen.trail;
    // My account's last ten rows, in the same words.
    for (size_t i = expected.size() > 10 ? expected.size() - 10 : 0; i < expected.size(); ++i)
        EXPECT_NE(seen.account.find("\t" + expected[i].page + "\t"), std::string::npos)
            << expected[i].page << "\n"
            << seen.account;
    EXPECT_TRUE(seen.historyShot);
    EXPECT_TRUE(seen.accountShot);
    EXPECT_TRUE(seen.accountRowsShown) << "My account's picture shows no history rows";
}

} // namespace

TEST(HistoryWordsFlow, EveryMoveReadsInThePlayersWordsInTheHistoryTheExportAndMyAccount)
{
    checkEverywhere(CLanguage{""});
}

TEST(HistoryWordsFlow, EveryMoveReadsInGermanInTheHistoryTheExportAndMyAccount)
{
    checkEverywhere(CLanguage{"de"});
}

} // namespace screenhistorywordstest
