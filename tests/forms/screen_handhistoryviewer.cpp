// The hand history viewer's windows under Xvfb, over recorded answers: "hh-viewer-cash.png" (the
// filter unfolded, card pictures and replay buttons), "hh-viewer-sng.png" (a sit-and-go and its
// hands), "hand-number.png", "hand-number-designer.png" and "hand-report.png" (the report's page
// in the web view).
#include "gridtexts.h"
#include "handhistoryviewerfixture.h"
#include "windowshot.h"

#include "config/clocalizedstringbundle.h"
#include "forms/handhistory/chandhistorydialog.h"
#include "forms/handhistory/chandhistoryfiltercombinedpanel.h"
#include "forms/handhistory/chandnumberdialog.h"
#include "forms/handhistory/creportskinnabledialog.h"
#include "gui/base/cskinsmanagers.h"
#include "scl/private/web/sclweb.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/ibutton.h"

#include <QApplication>
#include <QDate>
#include <QImage>
#include <QTest>
#include <QWidget>

using namespace handhistoryviewertest;
using Poker::forms::CHandHistoryDialog;
using Poker::scl::WIN;

namespace
{

// Joins today's ISO date and the given text as they are, so the text brings its own leading space:
// " 09:12:40" gives the date, a space and the time.
std::string today(const char* time)
{
    return QDate::currentDate().toString(Qt::ISODate).toStdString() + time;
}

// Waits (on the event loop, up to 5 s) until the condition holds.
bool waitFor(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 5000);
}

class Screens : public HandHistoryViewerTest
{
protected:
    // Runs once, before the first test of the suite, so the web engine banners are in place when
    // the report dialog asks for its banner.
    static void SetUpTestSuite() { Poker::scl::web::installWebEngineBanners(); }
    const void* requester(CHandHistoryDialog& d)
    {
        // The cast has to come before the change to a plain pointer. An object with several bases
        // can have a different address for each of them, and once the type is lost nothing can
        // correct the address, so a comparison with the sink's pointer would fail.
        return static_cast<Poker::cc::IQueuedNotificationSink*>(&d);
    }
};

TEST_F(Screens, Viewer)
{
    addTable(1, "Lisbon", 'R', 0, 'H', 5);
    addTable(2, "Porto", 'R', 0, 'O', 25);
    // This table carries 501, the number of the first sit-and-go entry below; the two cash tables
    // carry 0.
    addTable(3, "Turbo table 1", 'T', 501, 'H', 10);
    CHandHistoryDialog dialog(&m_model, &m_pump);
    dialog.createTopLevelForm(nullptr);
    ASSERT_TRUE(dialog.isWindow());
    auto* panel = Poker::forms::handHistoryFilterPanel(dialog.filterPanel());
    ASSERT_NE(panel, nullptr);
    // The button toggles the panel, so it is pressed just when the panel is folded; pressing it on
    // an open one would fold it before the shot.
    if (panel->isCollapsed())
        dialog.buttonClicked(panel->expandButton());
    QApplication::processEvents();
    const std::string a = today(" 09:12:40"), b = today(" 10:03:11"), c = today(" 10:20:05");
    // The rows differ on purpose: two cards, two cards given as -1, and four cards at the 'O'
    // table. The first hand alone is marked ready for replay below.
    std::vector<Poker::CHandHistoryRec> hands = {
        hand(100231, 1, "Lisbon", a.c_str(), 1250, {48, 49}),
        hand(100245, 1, "Lisbon", b.c_str(), 400, {-1, -1}),
        hand(100262, 2, "Porto", c.c_str(), 8800, {36, 29, 22, 15}),
    };
    hands[1].m_result = "-0.10";
    hands[2].m_result = "+44.00";
    hands[0].m_replayReady = true;
    dialog.queueNotification(handsAnswer(hands, requester(dialog)).get());
    ASSERT_EQ(dialog.cashTablesRows().size(), 3u);
    QApplication::processEvents();
    EXPECT_FALSE(QImage(formstest::saveWindowShot(WIN(&dialog), "hh-viewer-cash")).isNull());

    dialog.buttonClicked(dialog.tabButton(CHandHistoryDialog::kSngTabId));
    auto sng = entry(501, "Turbo Sit & Go", 'G', c.c_str());
    // The two entries cover different place and prize cases: the first has the single place 1 with
    // a prize of 1800, the second the span 2 to 3 with a prize of 0.
    sng.m_placeFrom = sng.m_placeTo = 1;
    sng.m_mainPrizeAmount = 1800;
    auto other = entry(502, "Heads-up", 'G', b.c_str());
    other.m_placeFrom = 2;
    other.m_placeTo = 3;
    other.m_mainPrizeAmount = 0;
    dialog.queueNotification(tournamentsAnswer({sng, other}, requester(dialog)).get());
    // The hands answer may follow once the services have recorded a request for hands, so the test
    // waits for that record instead of for a fixed time.
    ASSERT_TRUE(waitFor([&] { return m_services.count("hands 0") > 0; }));
    // Two of these hands were played at table 3, the one with number 501; the last is the cash
    // hand from table 1, whose number is 0.
    dialog.queueNotification(
        handsAnswer({hand(900001, 3, "Turbo table 1", a.c_str(), 300, {20, 24}),
                     hand(900002, 3, "Turbo table 1", b.c_str(), 600, {8, 51}), hands[0]},
                    requester(dialog))
            .get());
    ASSERT_EQ(dialog.tournamentTableRows().size(), 2u);
    QApplication::processEvents();
    EXPECT_FALSE(QImage(formstest::saveWindowShot(WIN(&dialog), "hh-viewer-sng")).isNull());
    dialog.destroyWindow();
}

// The cash list in English ("hh-viewer-cash-whole.png", and with the system's plain locale, whose
// dates name the month: "hh-viewer-cash-c.png") and German ("hh-viewer-cash-de.png"): the titles,
// the dates and the results the room writes in the player's language show whole, and the cards of
// a hand (five, and the thirteen of a Chinese hand) stay within their column.
TEST_F(Screens, TheViewersListShowsWholeInBothLanguages)
{
    const struct
    {
        const char* language;
        bool plainLocale;
        const char* shot;
        const char* results[4];
    } cases[] = {
        {"", false, "hh-viewer-cash-whole", {"even", "lost $0.10", "won $1,234.50", "lost $1,234.50"}},
        {"", true, "hh-viewer-cash-c", {"even", "lost $0.10", "won $1,234.50", "lost $1,234.50"}},
        {"de",
         false,
         "hh-viewer-cash-de",
         {"ausgeglichen", "Minus $0,10", "Plus $1.234,50", "Minus $1.234,50"}},
    };
    addTable(1, "Lisbon", 'R', 0, 'H', 5);
    addTable(2, "Papa Stour", 'R', 0, 'O', 25);
    addTable(3, "Holdem One", 'R', 0, 'H', 5);
    // A default-constructed QLocale is a copy of the current default, kept here so that the end of
    // the test can put it back.
    const QLocale before;
    Poker::CLocalizedStringBundle& skin = Poker::gui::CClientSkinsManager::instance().m_strings;
    for (const auto& c : cases)
    {
        skin.setSuffix(c.language);
        Poker::CLocalizedStringBundle::instance().setSuffix(c.language);
        // The plain locale is tested first because its case also has an empty language: {"", true}
        // gives the C locale, {"", false} US English and {"de", false} German. Language and locale
        // are both set before the dialog is built.
        QLocale::setDefault(c.plainLocale   ? QLocale::c()
                            : c.language[0] ? QLocale(QString(c.language))
                                            : QLocale(QLocale::English, QLocale::UnitedStates));
        {
            CHandHistoryDialog dialog(&m_model, &m_pump);
            dialog.createTopLevelForm(nullptr);
            ASSERT_TRUE(dialog.isWindow());
            const std::string a = today(" 09:12:40"), b = today(" 10:03:11"), d = today(" 22:20:05");
            std::vector<Poker::CHandHistoryRec> hands = {
                hand(100231, 1, "Lisbon", a.c_str(), 1250, {48, 49}),
                hand(100245, 1, "Lisbon", b.c_str(), 400, {-1, -1}),
                hand(100262, 2, "Papa Stour", d.c_str(), 246900, {36, 29, 22, 15, 8}),
                hand(100270, 3, "Holdem One", d.c_str(), 4500,
                     {51, 47, 43, 39, 35, 31, 27, 23, 19, 15, 11, 7, 3}),
            };
            // Results are matched to hands by position, and each case has four of them. A fifth
            // hand would read past the end of the array, so both lists have to grow together.
            for (std::size_t i = 0; i < hands.size(); ++i)
                hands[i].m_result = c.results[i];
            dialog.queueNotification(handsAnswer(hands, requester(dialog)).get());
            ASSERT_EQ(dialog.cashTablesRows().size(), hands.size());
            QApplication::processEvents();
            EXPECT_FALSE(QImage(formstest::saveWindowShot(WIN(&dialog), c.shot)).isNull());
            // Comparing with an empty list, instead of just testing for emptiness, makes a failure
            // print the texts that were cut.
            EXPECT_EQ(formstest::cutGridTexts(*dialog.cashGrid()), std::vector<std::string>{}) << c.shot;
            Poker::scl::CGrid& grid = *dialog.cashGrid();
            // The padding is taken off on both sides: a column 100 wide with a padding of 4 leaves
            // 92 for the cards.
            const int room = grid.columnWidth("hand_cards") - 2 * grid.cellTextPadding();
            for (int row = 0; row < int(hands.size()); ++row)
            {
                // Each row must give a picture, the one whose cards are -1 included, and the row
                // of thirteen cards has to fit the same width as the row of two.
                const QImage cards = dialog.handCardsImage(&grid, row);
                EXPECT_FALSE(cards.isNull()) << c.shot << " row " << row;
                EXPECT_LE(cards.width(), room) << c.shot << " row " << row << ": cards beyond their column";
            }
            dialog.destroyWindow();
        }
    }
    QLocale::setDefault(before);
    skin.setSuffix("");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
}

TEST_F(Screens, HandNumberAndReport)
{
    // Stored before any of the number dialogs is built; the report further down is for the same
    // hand.
    Poker::forms::storeLastGameId(100262);
    // The title and the label show whole in English ("hand-number.png") and German
    // ("hand-number-de.png").
    Poker::CLocalizedStringBundle& skin = Poker::gui::CClientSkinsManager::instance().m_strings;
    for (const char* language : {"", "de"})
    {
        skin.setSuffix(language);
        Poker::forms::CHandNumberDialog dialog(&m_model, &m_pump);
        dialog.createTopLevelForm(nullptr);
        ASSERT_TRUE(dialog.isWindow());
        // For the empty language the first character is the terminating zero, so no dash is added:
        // "" gives "hand-number" and "de" gives "hand-number-de".
        const std::string shot = std::string("hand-number") + (language[0] ? "-" : "") + language;
        EXPECT_FALSE(QImage(formstest::saveWindowShot(WIN(&dialog), shot.c_str())).isNull());
        EXPECT_EQ(formstest::cutTexts(WIN(&dialog)), std::vector<std::string>{}) << shot;
        dialog.destroyWindow();
    }
    skin.setSuffix("");
    {
        // This twin is a plain widget, so it is shown and grabbed directly, after the wait for its
        // exposure.
        Poker::forms::CHandByNumberDialog dialog(nullptr);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const QString path = kavtest::screenshotDir() + "/hand-number-designer" +
                             qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX") + ".png";
        EXPECT_TRUE(dialog.grab().save(path));
    }
    auto report = message("GameReport");
    // The script would replace the text of paragraph "s", which makes that text the evidence of
    // whether it ran. The body tag has no style of its own, so a background colour found later was
    // not in this input.
    report->set("html", lum::base::CStringUtf8(
                            "<html><body><h2>Hand #100262</h2><p>Table Porto, Omaha 0.25/0.50</p>"
                            "<table border=\"1\"><tr><th>Seat</th><th>Player</th><th>Won</th></tr>"
                            "<tr><td>1</td><td>player</td><td>44.00</td></tr></table>"
                            "<p id=\"s\">scripts stay off</p><script>document.getElementById('s').innerText="
                            "'SCRIPT RAN';</script></body></html>"));
    auto* dialog = Poker::forms::CReportSkinnableDialog::show(&m_model, &m_pump, *report);
    ASSERT_NE(dialog, nullptr);
    Poker::scl::IBanner* banner = dialog->banner();
    ASSERT_NE(banner, nullptr);
    // The page loads asynchronously, so its text is polled until the heading appears. While there
    // is no body the expression gives an empty string, which doesn't match, and the wait goes on.
    // Without it the checks below could question a page that has not arrived.
    ASSERT_TRUE(waitFor(
        [&]
        {
            return banner->evaluateJavaScript("document.body ? document.body.innerText : ''")
                       .toStdString()
                       .find("Hand #100262") != std::string::npos;
        }));
    // The page's own script never ran; the white body is the rewritten tag's.
    EXPECT_EQ(banner->evaluateJavaScript("document.getElementById('s').innerText").toStdString(),
              "scripts stay off");
    EXPECT_EQ(banner->evaluateJavaScript("document.body.style.backgroundColor").toStdString(), "white");
    EXPECT_FALSE(QImage(formstest::saveWindowShot(WIN(dialog), "hand-report")).isNull());
    dialog->closeDialog(0);
    // Lets events queued by the closing be handled before the test ends.
    QApplication::processEvents();
}

} // namespace
