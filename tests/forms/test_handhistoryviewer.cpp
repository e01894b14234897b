// The hand history viewer: the sort orders, the cell texts and card pictures, the dialog's tabs,
// requests, answers and row panels, the hand-number dialogs and the report window.
#include "editedskin.h"
#include "handhistoryviewerfixture.h"

#include "clientcore/settings/cappsettings.h"
#include "forms/formskin.h"
#include "forms/handhistory/chandhistorycashtableslistitembuiltinpanel.h"
#include "forms/handhistory/chandhistorycomparator.h"
#include "forms/handhistory/chandhistorydialog.h"
#include "forms/handhistory/chandhistoryfiltercombinedpanel.h"
#include "forms/handhistory/chandnumberdialog.h"
#include "forms/handhistory/creportskinnabledialog.h"
#include "forms/handhistory/handhistorycells.h"
#include "records/money/ccurrencyinfo.h"
#include "scl/base/sclimagematrix.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iedit.h"
#include "timerdriver.h"
#include "utils/combolists.h"
#include "utils/imodelservices.h"
#include "utils/pokerformatter.h"
#include "utils/ttfilter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace handhistoryviewertest;
using lum::base::CStringUtf8;
using Poker::CHandHistoryRec;
using Poker::CHistoryPlayerInTournamentRec;
using Poker::forms::CHandHistoryDialog;
using Poker::scl::WIN;
using Poker::utils::CHandHistoryComparator;
using Poker::utils::CHistoryPlayerInTournamentComparator;

namespace
{

// Takes the hands by value, so the caller's list keeps its order and one list can serve a whole
// table of cases. Returning ids instead of records lets a failed comparison print the two orders.
// std::sort is not stable, so an expected order must be decided by the comparator alone, never by
// the order of the input.
std::vector<uint32_t> sortedHands(std::vector<CHandHistoryRec> hands, const char* column, bool ascending,
                                  const Poker::cdm::CTablesStore* tables)
{
    std::sort(hands.begin(), hands.end(), CHandHistoryComparator(column, ascending, tables));
    std::vector<uint32_t> ids;
    for (const auto& h : hands)
        ids.push_back(h.m_gameId);
    return ids;
}

// The same for tournament entries. No tables store is passed, because the entries carry every key
// their comparator uses.
std::vector<uint32_t> sortedEntries(std::vector<CHistoryPlayerInTournamentRec> entries, const char* column,
                                    bool ascending)
{
    std::sort(entries.begin(), entries.end(), CHistoryPlayerInTournamentComparator(column, ascending));
    std::vector<uint32_t> ids;
    for (const auto& e : entries)
        ids.push_back(e.m_tournamentId);
    return ids;
}

// ---- sorting

using HandSorting = HandHistoryViewerTest;

// Table 3 is left out of the store on purpose, so hand 20 runs through the unknown-table branch of
// the pot order. Hands 30 and 10 share an end stamp and cards, which forces the later keys of a
// chain to decide.
TEST_F(HandSorting, EveryColumnHasItsChainOfKeys)
{
    addTable(1, "Alpha", 'R');
    addTable(2, "Beta", 'P');
    // Equal end stamps and card texts where the chains must fall through.
    const std::vector<CHandHistoryRec> hands = {
        hand(30, 1, "Alpha", "2026-01-02 10:00:00", 500, {0, 4}),
        hand(10, 2, "Beta", "2026-01-02 10:00:00", 100, {0, 4}),
        hand(20, 3, "Gamma", "2026-01-01 09:00:00", 900, {}),
        hand(40, 2, "Beta", "2026-01-03 09:00:00", 50, {}),
    };
    // Traced for "pot" ascending: the play-money hands come first by pot, 40 (50) and then 10
    // (100), followed by the real-money ones, 30 (500) and then 20 (900). For "hand_cards" the two
    // empty texts lead, with Beta (40) before Gamma (20), then the equal pairs with Alpha (30)
    // before Beta (10).
    const struct
    {
        const char* column;
        bool ascending;
        std::vector<uint32_t> order;
    } cases[] = {
        // Same end: game id in the same direction as the dates.
        {"game_stamp", true, {20, 10, 30, 40}},
        {"game_stamp", false, {40, 30, 10, 20}},
        {"winners", true, {10, 20, 30, 40}},
        {"game_id", false, {40, 30, 20, 10}},
        {"table_name", true, {30, 10, 40, 20}},
        // Equal card texts (empty ones too): table name, then table id, no game id step.
        {"hand_cards", true, {40, 20, 30, 10}},
        // Money type first ('P' 80 < 'R' 82; the unknown table counts as 'R'), then the pot.
        {"pot", true, {40, 10, 30, 20}},
        {"pot", false, {20, 30, 10, 40}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sortedHands(hands, c.column, c.ascending, m_model.tablesStore()), c.order)
            << c.column << (c.ascending ? " ascending" : " descending");
}

// The three hands share game id, stamp text and pot, so just the table name and then the table id
// can separate them. Passing nullptr for the store is allowed here: the comparator has to manage
// without looking up a table.
TEST_F(HandSorting, EqualHandsFallBackToNameThenId)
{
    const std::vector<CHandHistoryRec> hands = {hand(1, 9, "B", "x", 0), hand(1, 3, "B", "x", 0),
                                                hand(1, 5, "A", "x", 0)};
    // The sort works on a copy, so the original first hand is still at hand for the check below
    // that compares it with itself.
    std::vector<CHandHistoryRec> sorted = hands;
    std::sort(sorted.begin(), sorted.end(), CHandHistoryComparator("result", true, nullptr));
    EXPECT_EQ(sorted[0].m_tableId, 5u);
    EXPECT_EQ(sorted[1].m_tableId, 3u);
    EXPECT_EQ(sorted[2].m_tableId, 9u);
    // A strict order: an item never goes before itself.
    EXPECT_FALSE(CHandHistoryComparator("result", true, nullptr)(hands[0], hands[0]));
}

// The entries differ in few fields, so each column shows its own key first and then the tie-break.
// On "start", entry 3 is the earliest, while 1 and 2 start together and the name puts Alpha (2)
// before Beta (1).
TEST(TournamentSorting, EveryColumnHasItsChainOfKeys)
{
    auto a = entry(1, "Beta", 'S', "2026-01-02 10:00:00");
    auto b = entry(2, "Alpha", 'S', "2026-01-02 10:00:00");
    auto c = entry(3, "Gamma", 'G', "2026-01-01 10:00:00");
    b.m_isTicket = true; // equal prizes but the ticket
    c.m_mainPrizeAmount = 100;
    c.m_placeFrom = 4;
    // Read as unsigned, -1 would be the largest place and put entry 1 last; the "place" case
    // expects it first, ahead of the untouched place of entry 2 and the 4 of entry 3.
    a.m_placeFrom = -1; // compared as signed
    c.m_moneyType = 'P';
    // In the "prize" cases entry 3 has the smallest prize, 100 in play money. Entries 1 and 2 have
    // the same amount, so the ticket alone decides between them, and descending is the exact
    // reverse of ascending.
    const struct
    {
        const char* column;
        bool ascending;
        std::vector<uint32_t> order;
    } cases[] = {
        {"start", true, {3, 2, 1}},
        {"tournament", true, {2, 1, 3}},
        {"buy-in", true, {3, 2, 1}},
        {"place", true, {1, 2, 3}},
        // The entry with a ticket last ascending, first descending.
        {"prize", true, {3, 1, 2}},
        {"prize", false, {2, 1, 3}},
    };
    for (const auto& k : cases)
        EXPECT_EQ(sortedEntries({a, b, c}, k.column, k.ascending), k.order) << k.column;
}

// ---- cells

class Cells : public HandHistoryViewerTest
{
protected:
    // Used just as the source of localized texts for the cell functions. createDialog() is not
    // called, so these tests open no window. The model and pump belong to the base fixture, which
    // is built before this member and destroyed after it, so the pointers stay valid.
    CHandHistoryDialog m_skin{&m_model, &m_pump};
};

TEST_F(Cells, TournamentCellTexts)
{
    auto e = entry(7, "Sunday", 'S', "2026-01-02 10:00:00");
    // The expected prizes are put together with the same formatter the cells use. The cases thus
    // check which parts appear and in what order, and do not depend on how a currency is written.
    const std::string main = Poker::utils::formatFunds(5000, 'R', true, true, false).toStdString();
    const std::string second = Poker::utils::formatFunds(250, 'R', true, true, false).toStdString();
    const std::string ticket = m_skin.getText("dlg.hands-history.ticket").toStdString();
    // Places are stored from zero and shown from one: 0 to 2 reads "1 - 3", and equal ends such as
    // 4 and 4 collapse to "5". A second prize of 0 is left out, and the ticket text comes last,
    // after whichever amounts there are.
    const struct
    {
        int from, to;
        long long second;
        bool ticket;
        const char* place;
        std::string prize;
    } cases[] = {
        {0, 2, 0, false, "1 - 3", main},
        {4, 4, 250, false, "5", main + " + " + second},
        {0, 0, 250, true, "1", main + " + " + second + " + " + ticket},
        {1, 1, 0, true, "2", main + " + " + ticket},
    };
    for (const auto& c : cases)
    {
        // One record is reused for all the cases, so each pass must write every field the cases
        // vary; a ticket or second prize left over from the pass before would change the text.
        e.m_placeFrom = c.from;
        e.m_placeTo = c.to;
        e.m_secondPrizeAmount = c.second;
        e.m_secondPrizeMoneyType = 'R';
        e.m_isTicket = c.ticket;
        EXPECT_EQ(Poker::forms::tournamentCellText(e, "place", m_skin).toStdString(), c.place);
        EXPECT_EQ(Poker::forms::tournamentCellText(e, "prize", m_skin).toStdString(), c.prize);
    }
    EXPECT_EQ(Poker::forms::tournamentCellText(e, "tournament", m_skin), "Sunday");
    // An all-zero date stands for no start time and shows the none-value instead of a formatted
    // date.
    e.m_startDate = "0000-00-00 00:00:00";
    EXPECT_EQ(Poker::forms::tournamentCellText(e, "start", m_skin),
              m_skin.getText("common-string.none-value"));
    // A column id the function does not know gives an empty text, not an error.
    EXPECT_EQ(Poker::forms::tournamentCellText(e, "other", m_skin), "");
}

TEST_F(Cells, HandCellTexts)
{
    // Table 1 is in the store with play money, while table 99 of the second hand is not, so the
    // two hands cover both outcomes of the table lookup.
    addTable(1, "Alpha", 'P');
    const CHandHistoryRec known = hand(12, 1, "Alpha", "2026-01-02 10:00:00", 1234, {0, -1});
    const CHandHistoryRec unknown = hand(13, 99, "Nowhere", "2026-01-02 10:00:00", 1234, {});
    // This pointer is kept across the later addTable() call, so the store has to show tables added
    // after the pointer was taken.
    const Poker::cdm::CTablesStore* tables = m_model.tablesStore();
    EXPECT_EQ(Poker::forms::handCellText(known, "game_id", m_skin, false, tables), "12");
    EXPECT_EQ(Poker::forms::handCellText(known, "winners", m_skin, false, tables),
              m_skin.getText("common-string.none-value"));
    // The flag that switches the cards to pictures has no effect on this column: the none-value
    // appears with it set as well.
    EXPECT_EQ(Poker::forms::handCellText(unknown, "winners", m_skin, true, tables),
              m_skin.getText("common-string.none-value"));
    // The pot takes the table's money type; an unknown table's is real money.
    EXPECT_EQ(Poker::forms::handCellText(known, "pot", m_skin, false, tables),
              Poker::utils::formatFunds(1234, 'P', true, true, false));
    EXPECT_EQ(Poker::forms::handCellText(unknown, "pot", m_skin, false, tables),
              Poker::utils::formatFunds(1234, 'R', true, true, false));
    // A real-money tournament's table played for chips: with dollars and chips known, the pot
    // reads as chips.
    for (const int32_t moneyType : {int32_t('R'), int32_t('T')})
    {
        // The two currencies are made to format differently: 'R' with precision 2 and a dollar
        // sign, 'T' with precision 0 and the bare number. Otherwise 1234 could read the same in
        // both, and the check below that the pot is not shown as real money would prove nothing.
        Poker::CCurrencyInfo c;
        c.m_id = moneyType;
        c.m_mt = moneyType;
        c.m_flags = Poker::CCurrencyInfo::flagActive |
                    (moneyType == 'R' ? uint32_t(Poker::CCurrencyInfo::flagRealMoneyType) : 0u);
        c.m_prec = c.m_precShow = moneyType == 'R' ? 2 : 0;
        c.m_format = moneyType == 'R' ? "$%1" : "%1";
        m_model.currencies().applyCurrency(c);
    }
    // The last argument ties the table to tournament 77. The table's own money type is still 'R',
    // so it is the tournament id that must turn the pot into chips.
    addTable(2, "Sunday 1", 'R', 77);
    const CHandHistoryRec tournament = hand(14, 2, "Sunday 1", "2026-01-02 10:00:00", 1234, {});
    EXPECT_EQ(Poker::forms::handCellText(tournament, "pot", m_skin, false, tables),
              Poker::utils::formatFunds(1234, 'T', true, true, false));
    EXPECT_NE(Poker::forms::handCellText(tournament, "pot", m_skin, false, tables),
              Poker::utils::formatFunds(1234, 'R', true, true, false));
    // Cards as text ("##" for a hidden one) only without pictures.
    EXPECT_EQ(Poker::forms::handCellText(known, "hand_cards", m_skin, false, tables),
              Poker::utils::cardsSetText(known.m_handCards));
    // The comparison above uses the same text function on both sides; this one pins the actual
    // marker for the -1 in the hand's cards.
    EXPECT_NE(Poker::forms::handCellText(known, "hand_cards", m_skin, false, tables).toStdString().find("##"),
              std::string::npos);
    // With pictures on the text must be empty, or it would be drawn together with the card images.
    EXPECT_EQ(Poker::forms::handCellText(known, "hand_cards", m_skin, true, tables), "");
    EXPECT_EQ(Poker::forms::handCellText(known, "control", m_skin, false, tables), "");
}

TEST(CardPictures, SizesFollowTheRowHeight)
{
    // A card is scaled to the row height less 4, keeping its proportions. For 32 x 44 in a row of
    // 28 the height is 24 and the width 32 * 24 / 44 = 17.45, drawn as 17; for 32 x 28 it is 32 *
    // 24 / 28 = 27.43, drawn as 27. A small card is not enlarged.
    const struct
    {
        QSize card;
        int row;
        QSize drawn;
    } cases[] = {
        {{32, 44}, 28, {17, 24}}, // taller: scaled to 28 - 4
        {{32, 28}, 28, {27, 24}}, // as tall
        {{16, 20}, 28, {16, 20}}, // smaller: kept
    };
    for (const auto& c : cases)
        EXPECT_EQ(Poker::forms::handCardSize(c.card, c.row), c.drawn)
            << c.card.width() << "x" << c.card.height();
}

TEST(CardPictures, HiddenCardsTakeTheBackAtColumn13)
{
    // A 14 x 4 matrix of 10 x 10 cells: each cell's colour names its column and row.
    QImage sheet(140, 40, QImage::Format_ARGB32);
    // A new QImage has undefined pixels. The loops paint all 14 x 4 cells, which covers the full
    // 140 x 40 sheet, so no stray colour can get into a comparison.
    QPainter painter(&sheet);
    for (int col = 0; col < 14; ++col)
        for (int row = 0; row < 4; ++row)
            painter.fillRect(col * 10, row * 10, 10, 10, QColor(col * 10, row * 50, 7));
    // Painting has to be finished before the sheet is turned into a pixmap, so that the copy holds
    // every cell.
    painter.end();
    Poker::scl::CImage image;
    image.setPixmap(QPixmap::fromImage(sheet));
    Poker::scl::CImageMatrix matrix;
    // A card code splits into column code / 4 and row code % 4. That takes 13 columns for the
    // ranks, and the fourteenth, column 13, holds the card back. The pixel checks mean nothing
    // without a loaded matrix, hence the ASSERT.
    ASSERT_TRUE(matrix.loadImage(image, 14, 4));
    // Ace of spades (51: column 12, row 3), a hidden card, the two of diamonds (1).
    const QImage drawn = Poker::forms::handCardsImage({51, -1, 1}, matrix, 30, 2);
    // The row height of 30 leaves the 10-pixel cells unscaled, so the width is three cards and two
    // gaps of 2, 34 in all. The size is asserted because the pixel reads below must stay inside
    // the image.
    ASSERT_EQ(drawn.size(), QSize(3 * 10 + 2 * 2, 10));
    // The cards start at x = 0, 12 and 24, so 5, 17 and 29 lie in their middles. Code 51 gives
    // column 12 and row 3, so the colour is (120, 150, 7); the hidden card reads (130, 0, 7) from
    // column 13, row 0.
    EXPECT_EQ(QColor(drawn.pixel(5, 5)), QColor(120, 150, 7));
    EXPECT_EQ(QColor(drawn.pixel(17, 5)), QColor(130, 0, 7));
    EXPECT_EQ(QColor(drawn.pixel(29, 5)), QColor(0, 50, 7));
    EXPECT_EQ(qAlpha(drawn.pixel(11, 5)), 0); // the gap stays clear
    // No cards give a null image, not a zero-width one, so a caller can test for it with isNull().
    EXPECT_TRUE(Poker::forms::handCardsImage({}, matrix, 30, 2).isNull());
}

// Cards that would be wider than their room overlap, each showing an equal strip of itself and the
// last one whole; cards that fit keep their gaps.
TEST(CardPictures, CardsWiderThanTheirRoomOverlapWithinIt)
{
    // The same colour-coded sheet as in the test above: red tells the column and green the row of
    // the cell a pixel came from.
    QImage sheet(140, 40, QImage::Format_ARGB32);
    QPainter painter(&sheet);
    for (int col = 0; col < 14; ++col)
        for (int row = 0; row < 4; ++row)
            painter.fillRect(col * 10, row * 10, 10, 10, QColor(col * 10, row * 50, 7));
    painter.end();
    Poker::scl::CImage image;
    image.setPixmap(QPixmap::fromImage(sheet));
    Poker::scl::CImageMatrix matrix;
    ASSERT_TRUE(matrix.loadImage(image, 14, 4));
    // Thirteen cards, the twos to the aces of spades (3, 7, ..., 51), in 70 pixels: 5 a card.
    std::vector<int> spades;
    // rank * 4 + 3 keeps the suit at row 3 and walks through the columns 0 to 12.
    for (int rank = 0; rank < 13; ++rank)
        spades.push_back(rank * 4 + 3);
    // The last argument bounds the width. Side by side the cards would need 13 * 10 + 12 * 2 = 154
    // pixels, so the step shrinks to (70 - 10) / 12 = 5, and 12 steps plus one whole card fill
    // exactly 70.
    const QImage fanned = Poker::forms::handCardsImage(spades, matrix, 30, 2, 70);
    ASSERT_EQ(fanned.size(), QSize(12 * 5 + 10, 10));
    // Each probe sits two pixels into its card's strip of 5. Reading that card's own colour there
    // shows that later cards are drawn over earlier ones and leave the left edge of each in view.
    for (int rank = 0; rank < 13; ++rank)
        EXPECT_EQ(QColor(fanned.pixel(rank * 5 + 2, 5)), QColor(rank * 10, 150, 7)) << rank;
    EXPECT_EQ(QColor(fanned.pixel(69, 5)), QColor(120, 150, 7)) << "the last card whole";
    // Three cards in room for them: as without a bound.
    EXPECT_EQ(Poker::forms::handCardsImage({51, -1, 1}, matrix, 30, 2, 34).size(), QSize(34, 10));
    // One pixel less than the 34 they need makes the step (33 - 10) / 2 = 11, rounded down, so the
    // image is 2 * 11 + 10 = 32 wide: within the bound, but not always equal to it.
    EXPECT_EQ(Poker::forms::handCardsImage({51, -1, 1}, matrix, 30, 2, 33).width(), 32);
}

// ---- the report page and file

TEST(ReportPage, OnlyABareBodyGetsTheWhiteBackground)
{
    // The style is added just before the closing bracket of a lower-case body tag, after any other
    // attributes. A tag that already has a style, in capitals too, or a bgcolor keeps its own
    // look. An upper-case tag, an unclosed one or a page without a body comes back unchanged.
    const struct
    {
        const char* page;
        const char* shown;
    } cases[] = {
        {"<html><body><p>x</p></body></html>",
         "<html><body style=\"background-color: white\"><p>x</p></body></html>"},
        {"<body class=\"a\">", "<body class=\"a\" style=\"background-color: white\">"},
        {"<body bgcolor=\"red\">", "<body bgcolor=\"red\">"},
        {"<body STYLE=\"color: red\">", "<body STYLE=\"color: red\">"},
        {"<BODY>", "<BODY>"},
        {"<body", "<body"},
        {"no body at all", "no body at all"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Poker::forms::reportPageWithWhiteBody(c.page), c.shown) << c.page;
}

// Only the last part of the path decides whether there is a suffix: the dot in "dir.d" must not
// count, or "hand" in that folder would be saved without one. An existing .htm is kept, not
// extended.
TEST(ReportPage, SavedNamesGetTheHtmlSuffix)
{
    EXPECT_EQ(Poker::forms::reportFileName("/tmp/hand"), "/tmp/hand.html");
    EXPECT_EQ(Poker::forms::reportFileName("/tmp/hand.htm"), "/tmp/hand.htm");
    EXPECT_EQ(Poker::forms::reportFileName("/tmp/hand.html"), "/tmp/hand.html");
    EXPECT_EQ(Poker::forms::reportFileName("/tmp/dir.d/hand"), "/tmp/dir.d/hand.html");
}

using Report = HandHistoryViewerTest;

TEST_F(Report, SaveAsWritesTheExactBytesAndOverwrites)
{
    auto report = message("GameReport");
    // The two escaped bytes are one accented letter in UTF-8, so a save in another encoding would
    // change the bytes compared below. A hex escape runs on through any hex digits after it; the
    // space behind it ends it here.
    const std::string page = "<html><body>Hand \xC3\xA9 #12</body></html>";
    report->set("html", CStringUtf8(page));
    // The report is built straight from the message and saved without opening its window, so
    // page() and saveAs() have to work on the message's html alone.
    Poker::forms::CReportSkinnableDialog dialog(&m_model, &m_pump, *report);
    const std::string expected =
        "<html><body style=\"background-color: white\">Hand \xC3\xA9 #12</body></html>";
    EXPECT_EQ(dialog.page().toStdString(), expected);
    QTemporaryDir dir;
    QString offered;
    QString answer = dir.filePath("report");
    // The chooser stands in for the file dialog and is set on the class, not on this one object.
    // It captures answer by reference, so assigning to answer steers the next saveAs() without
    // setting the chooser again.
    Poker::forms::CReportSkinnableDialog::setSaveFileChooser(
        [&](QWidget*, const QString&, const QString& start, const QString&, QString*)
        {
            offered = start;
            return answer;
        });
    // The old file is 4096 bytes, longer than the page. A save that wrote over it without
    // truncating would leave a tail of x behind and fail the byte comparison. It also sits at the
    // name with the suffix, while the chooser answers "report" without one.
    QFile old(dir.filePath("report.html"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(4096, 'x'));
    old.close();
    dialog.saveAs();
    EXPECT_TRUE(offered.endsWith("/*.html")) << offered.toStdString();
    QFile saved(dir.filePath("report.html"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().toStdString(), expected);
    // A name with a suffix is kept; the cancelled choice writes nothing.
    answer = dir.filePath("report.htm");
    dialog.saveAs();
    EXPECT_TRUE(QFile::exists(dir.filePath("report.htm")));
    // An empty name is what the chooser returns for a cancelled choice.
    answer.clear();
    dialog.saveAs();
    // The temporary folder started empty, so two files mean report.html and report.htm, and
    // nothing from the cancelled save.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(Report, AFailedSaveShowsTheErrorAndKeepsTheWindow)
{
    auto report = message("GameReport");
    report->set("html", CStringUtf8("<p>x</p>"));
    Poker::forms::CReportSkinnableDialog dialog(&m_model, &m_pump, *report);
    // The folder does not exist, so opening the file must fail. Exactly one message box is
    // expected, and its text has to name the path so the user can tell which file was not written.
    Poker::forms::CReportSkinnableDialog::setSaveFileChooser(
        [](QWidget*, const QString&, const QString&, const QString&, QString*)
        { return QStringLiteral("/nonexistent-folder/x/report.html"); });
    dialog.saveAs();
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_TRUE(m_boxes.texts().first().contains("nonexistent-folder"))
        << m_boxes.texts().first().toStdString();
}

// ---- the dialog

class Viewer : public HandHistoryViewerTest
{
protected:
    // The requests the dialog sends as it opens are checked once; the cases count from there.
    Viewer()
    {
        // Opening the dialog already sends requests, and the recording services note them. They
        // are moved to m_opening and the list is cleared, so a test can compare m_services.calls
        // with just what its own steps caused.
        m_dialog.createDialog(nullptr);
        m_opening = m_services.calls;
        m_services.calls.clear();
    }
    // Runs before m_dialog and the base fixture's model and pump are destroyed, so the window is
    // taken down while everything it was given still exists. The check allows for a test that has
    // closed the window itself.
    ~Viewer() override
    {
        if (m_dialog.isWindow())
            m_dialog.destroyWindow();
    }
    // Answers carry their requester as a plain address. With several base classes the address of
    // the sink part can differ from that of the dialog, and a void pointer can no longer be
    // adjusted, so the cast has to come first. Without it an answer might not be recognised as the
    // dialog's own.
    const void* requester() { return static_cast<Poker::cc::IQueuedNotificationSink*>(&m_dialog); }
    // Ownership stays with the unique_ptr, so the notification is gone once the calling statement
    // ends. The tests look at the rows right afterwards without running the event loop, so the
    // answer has to be handled within this call.
    void deliver(std::unique_ptr<Poker::cdm::CNotification> n) { m_dialog.queueNotification(n.get()); }
    static bool shown(Poker::scl::IWindow* w) { return w != nullptr && w->isWindow() && !w->isHidden(); }
    // Calls the dialog's handler directly; no mouse event or event loop is involved, so the
    // effects can be checked on the next line.
    void click(Poker::scl::IButton* button) { m_dialog.buttonClicked(button); }
    // The day of today in the hands' server time.
    static std::string today(const char* time = " 12:00:00")
    {
        // The cash list keeps just the hands within the picked days, so sample hands need the real
        // current date. Pass "" to get the day alone and append a time of your own.
        return QDate::currentDate().toString(Qt::ISODate).toStdString() + time;
    }

    CHandHistoryDialog m_dialog{&m_model, &m_pump};
    std::vector<std::string> m_opening;
};

TEST_F(Viewer, TabsShowTheirOwnListsAndTheButtonAsksFirst)
{
    ASSERT_TRUE(m_dialog.isWindow());
    EXPECT_EQ(m_dialog.currentTab(), CHandHistoryDialog::kCashTabId);
    // The opening tab's list is asked for as the dialog opens, with the tournaments that tell a
    // finished tournament's hands; the tabs ask no more while the request button is there.
    EXPECT_EQ(m_opening, (std::vector<std::string>{"hands 0", "tournaments"}));
    EXPECT_TRUE(m_services.calls.empty());
    EXPECT_TRUE(shown(m_dialog.cashGrid()));
    EXPECT_FALSE(shown(m_dialog.scheduledGrid()));
    EXPECT_FALSE(shown(m_dialog.tournamentHandsGrid()));
    EXPECT_TRUE(shown(WIN(m_dialog.filterPanel())));
    // The filter panel goes with the cash tab. A tournament tab shows its own list of tournaments
    // above a grid of hands that both tournament tabs share.
    click(m_dialog.tabButton(CHandHistoryDialog::kSngTabId));
    EXPECT_FALSE(shown(m_dialog.cashGrid()));
    EXPECT_TRUE(shown(m_dialog.sngGrid()));
    EXPECT_FALSE(shown(m_dialog.scheduledGrid()));
    EXPECT_TRUE(shown(m_dialog.tournamentHandsGrid()));
    EXPECT_FALSE(shown(WIN(m_dialog.filterPanel())));
    EXPECT_TRUE(shown(WIN(m_dialog.replayButton())));
    click(m_dialog.tabButton(CHandHistoryDialog::kScheduledTabId));
    EXPECT_TRUE(shown(m_dialog.scheduledGrid()));
    EXPECT_FALSE(shown(m_dialog.sngGrid()));
    EXPECT_TRUE(m_services.calls.empty());
    // The first click is made on the scheduled tab and asks for tournaments alone; the second is
    // made on the cash tab and asks for hands and then tournaments. Together they give the three
    // calls below, in that order.
    click(m_dialog.requestButton());
    click(m_dialog.tabButton(CHandHistoryDialog::kCashTabId));
    click(m_dialog.requestButton());
    // The cash list asks for the tournaments too: they tell a finished tournament's hands.
    EXPECT_EQ(m_services.calls, (std::vector<std::string>{"tournaments", "hands 0", "tournaments"}));
    // Sorting starts descending by the newest.
    EXPECT_EQ(m_dialog.cashGrid()->sortColumnId(), "game_stamp");
    EXPECT_FALSE(m_dialog.cashGrid()->sortAscending());
    EXPECT_EQ(m_dialog.sngGrid()->sortColumnId(), "start");
    EXPECT_FALSE(m_dialog.sngGrid()->sortAscending());
}

TEST_F(Viewer, AnswersFillTheListOfThePushedTab)
{
    addTable(1, "Alpha", 'R');
    // The table belongs to tournament 77, which is why its hand 11 is missing from the cash rows
    // although its date fits. Hand 12 is dropped for the opposite reason: a cash table, but a day
    // outside the pickers.
    addTable(2, "Tourney table", 'T', 77);
    const std::string t = today();
    deliver(handsAnswer({hand(10, 1, "Alpha", t.c_str(), 300), hand(11, 2, "Tourney table", t.c_str(), 300),
                         hand(12, 1, "Alpha", "2001-01-01 10:00:00", 300)},
                        requester()));
    // The cash tab keeps the cash tables' hands within the picked days.
    ASSERT_EQ(m_dialog.cashTablesRows().size(), 1u);
    EXPECT_EQ(m_dialog.cashTablesRows()[0].m_gameId, 10u);
    EXPECT_EQ(m_dialog.cashGrid()->selectedRow(), 0);
    // The tournaments: 'S' and 'G' on their tabs, others only in the full list.
    click(m_dialog.tabButton(CHandHistoryDialog::kSngTabId));
    deliver(tournamentsAnswer({entry(77, "Turbo", 'G', t.c_str()), entry(78, "Sunday", 'S', t.c_str()),
                               entry(79, "Other", 'X', t.c_str())},
                              requester()));
    EXPECT_EQ(m_dialog.allTournamentRows().size(), 3u);
    ASSERT_EQ(m_dialog.sngRows().size(), 1u);
    EXPECT_EQ(m_dialog.scheduledRows().size(), 1u);
    // Nobody clicked a row: filling the list of the pushed tab selects its first tournament and
    // starts the timer that the next step fires.
    EXPECT_EQ(m_dialog.selectedTournamentId(), 77u);
    // The tournament's hands come after its timer; only that tournament's tables' hands show.
    EXPECT_TRUE(Poker::testsupport::fireTimer(m_dialog, CHandHistoryDialog::kTournamentHandsTimerId));
    EXPECT_EQ(m_services.count("hands 0"), 1u);
    // Table 55 is in no store and "Unplaced" is no tournament's name, so hand 13 is not shown
    // under tournament 77; hand 10 belongs to a cash table. That leaves hand 11.
    deliver(handsAnswer({hand(10, 1, "Alpha", t.c_str(), 300), hand(11, 2, "Tourney table", t.c_str(), 300),
                         hand(13, 55, "Unplaced", t.c_str(), 300)},
                        requester()));
    ASSERT_EQ(m_dialog.tournamentTableRows().size(), 1u);
    EXPECT_EQ(m_dialog.tournamentTableRows()[0].m_gameId, 11u);
    EXPECT_EQ(m_dialog.cashTablesRows().size(), 1u); // the cash list kept its rows
    // Another requester's answer changes nothing.
    int other = 0;
    deliver(handsAnswer({}, &other));
    EXPECT_EQ(m_dialog.tournamentTableRows().size(), 1u);
}

// A finished sit-and-go's table is gone from both stores: its hands go to the tournament they are
// named after that started last before them, and leave the cash list.
TEST_F(Viewer, AFinishedTournamentClaimsTheUnplacedHandsNamedAfterIt)
{
    addTable(1, "Alpha", 'R');
    const std::string day = today("");
    // The two tournaments have the same name and differ in their start, so only the time can tell
    // whose hand it is. At 10:05 just the first has started; at 11:05 both have, and the later
    // start wins; at 09:59 neither has, so hand 23 stays a cash hand.
    const std::string first = day + " 10:00:00", second = day + " 11:00:00";
    const std::string early = day + " 09:59:00", inFirst = day + " 10:05:00", inSecond = day + " 11:05:00";
    const std::vector<CHandHistoryRec> hands = {
        hand(20, 1, "Alpha", inFirst.c_str(), 300),       // a cash table's hand
        hand(21, 90, "Turbo", inFirst.c_str(), 300),      // the first Turbo's table, closed
        hand(22, 91, "Turbo", inSecond.c_str(), 300),     // the second Turbo's table, closed
        hand(23, 92, "Turbo", early.c_str(), 300),        // before any Turbo started
        hand(24, 93, "Somewhere", inFirst.c_str(), 300)}; // named after no tournament
    // Before the tournaments are known every unplaced hand is a cash hand.
    deliver(handsAnswer(hands, requester()));
    EXPECT_EQ(m_dialog.cashTablesRows().size(), 5u);
    click(m_dialog.tabButton(CHandHistoryDialog::kSngTabId));
    // No new hands are delivered with this answer. The dialog has to sort out again the hands it
    // already holds once the tournaments are known.
    deliver(tournamentsAnswer(
        {entry(77, "Turbo", 'G', first.c_str()), entry(78, "Turbo", 'G', second.c_str())}, requester()));
    // The cash list leaves out what a tournament claims.
    std::vector<uint32_t> cash;
    for (const auto& h : m_dialog.cashTablesRows())
        cash.push_back(h.m_gameId);
    // The rows come in the grid's own sort order; sorting the ids keeps this check about
    // membership alone.
    std::sort(cash.begin(), cash.end());
    EXPECT_EQ(cash, (std::vector<uint32_t>{20, 23, 24}));
    // Goes through one whole selection: pick the row, tell the dialog, fire the delayed request,
    // answer it with the full set of hands, and return the ids that remain. Each call delivers all
    // five hands, so whatever is missing was filtered out by the dialog.
    const auto shownFor = [&](int row)
    {
        m_dialog.sngGrid()->selectRow(row);
        m_dialog.gridSelChanged(m_dialog.sngGrid(), row, -1);
        EXPECT_TRUE(Poker::testsupport::fireTimer(m_dialog, CHandHistoryDialog::kTournamentHandsTimerId));
        deliver(handsAnswer(hands, requester()));
        std::vector<uint32_t> ids;
        for (const auto& h : m_dialog.tournamentTableRows())
            ids.push_back(h.m_gameId);
        return ids;
    };
    // Which row holds tournament 77 depends on the grid's sorting, so it is looked up. With two
    // rows, 1 - firstRow is the other tournament.
    const uint32_t firstRow = m_dialog.sngRows()[0].m_tournamentId == 77 ? 0 : 1;
    EXPECT_EQ(shownFor(int(firstRow)), (std::vector<uint32_t>{21}));
    EXPECT_EQ(shownFor(int(1 - firstRow)), (std::vector<uint32_t>{22}));
    // While the client still holds a tournament's tables, a table outside them is not its.
    m_model.tournamentsStore()->setTableIds(78, {5});
    EXPECT_TRUE(shownFor(int(firstRow)) == (std::vector<uint32_t>{21}));
    EXPECT_TRUE(shownFor(int(1 - firstRow)).empty());
}

// Card codes count suits clubs, diamonds, hearts, spades (code % 4); the pictures of the table
// skin's matrix and the card texts agree on it.
TEST_F(Viewer, CardPicturesAndTextsAgreeOnTheSuits)
{
    ASSERT_FALSE(m_dialog.cardImages().isEmpty());
    // Returns the part of a card's inked pixels that are clearly red. Transparent and near-white
    // pixels are skipped, so the size of the blank face does not matter. A card without any ink
    // gives -1, which keeps a missing picture apart from a black suit's 0.
    const auto redShare = [&](int code)
    {
        // The row height of 1000 keeps the pictures at their own size, so scaling does not blend
        // the colours being counted.
        const QImage image = Poker::forms::handCardsImage({code}, m_dialog.cardImages(), 1000, 0);
        int red = 0, inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
            {
                const QColor c(image.pixel(x, y));
                if (qAlpha(image.pixel(x, y)) < 200 || (c.red() > 200 && c.green() > 200 && c.blue() > 200))
                    continue; // clear or the white face
                ++inked;
                red += c.red() > 140 && c.green() < 90 && c.blue() < 90 ? 1 : 0;
            }
        return inked == 0 ? -1.0 : double(red) / inked;
    };
    // The first four codes cover the suits once. 50 and 48 repeat two of them at another rank: 50
    // % 4 = 2 is hearts and 48 % 4 = 0 is clubs.
    const struct
    {
        int code;
        const char* suitText;
        bool red;
    } cases[] = {{0, "clubs", false},  {1, "diamonds", true}, {2, "hearts", true},
                 {3, "spades", false}, {50, "hearts", true},  {48, "clubs", false}};
    for (const auto& c : cases)
    {
        const double share = redShare(c.code);
        ASSERT_GE(share, 0.0) << c.code;
        // A share is compared, not each pixel, because blended edge pixels count as ink without
        // passing for red.
        EXPECT_EQ(share > 0.3, c.red) << c.code << " red share " << share;
        Poker::CCardsSet set;
        set.setCards({c.code});
        // The suit's name is taken from the same localized strings, so the check holds in whatever
        // language is loaded. It is the end of the card text that names the suit.
        EXPECT_TRUE(Poker::utils::cardsSetText(set).endsWith(
            Poker::CLocalizedStringBundle::instanceGetText(CStringUtf8("card.suit.") + c.suitText)))
            << c.code;
    }
}

TEST_F(Viewer, TwoQuickTournamentSelectionsSendOneRequest)
{
    const std::string t = today();
    click(m_dialog.tabButton(CHandHistoryDialog::kScheduledTabId));
    deliver(tournamentsAnswer({entry(5, "A", 'S', t.c_str()), entry(6, "B", 'S', t.c_str())}, requester()));
    // The answer above has already selected the first tournament and started the timer. This
    // second selection comes before the timer fires, so it must restart the same wait and not add
    // a request of its own.
    m_dialog.gridSelChanged(m_dialog.scheduledGrid(), 1, 0);
    Poker::scl::CTimer* timer = m_dialog.findTimer(CHandHistoryDialog::kTournamentHandsTimerId);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_FALSE(timer->isRepeating());
    EXPECT_TRUE(Poker::testsupport::fireTimer(m_dialog, CHandHistoryDialog::kTournamentHandsTimerId));
    // The timer is a single shot: after the first firing there is nothing left to fire, so one
    // request went out for the two selections, and the tournament selected is that of the second.
    EXPECT_FALSE(Poker::testsupport::fireTimer(m_dialog, CHandHistoryDialog::kTournamentHandsTimerId));
    EXPECT_EQ(m_services.count("hands 0"), 1u);
    EXPECT_EQ(m_dialog.selectedTournamentId(), m_dialog.scheduledRows()[1].m_tournamentId);
}

TEST_F(Viewer, AnUnknownTableFiltersAsHoldemWithAThirdOfThePot)
{
    addTable(1, "Omaha table", 'R', 0, 'O', 5);
    const std::string t = today();
    auto* panel = Poker::forms::handHistoryFilterPanel(m_dialog.filterPanel());
    ASSERT_NE(panel, nullptr);
    Poker::utils::TTFilterTables& filter = panel->ownFilter();
    filter.setGameType('H');
    filter.m_useAdvancedOptions = true;
    // Hand 20 drops out because its table is known to be an Omaha one. Table 99 is unknown, so
    // hand 21 is taken as the game type 'H' and passes the filter.
    m_dialog.setCashTablesHistory(
        {hand(20, 1, "Omaha table", t.c_str(), 3000), hand(21, 99, "Gone", t.c_str(), 3000)});
    ASSERT_EQ(m_dialog.cashTablesRows().size(), 1u);
    EXPECT_EQ(m_dialog.cashTablesRows()[0].m_gameId, 21u);
    // Stakes by the small blind: pot / 3 = 1000 is a high stake, not a low one.
    filter.setGameType(0);
    filter.setStakesType(Poker::utils::tableStakesType(1000, 'R'));
    // Filters again the hands already set; a change made directly on the filter object needs this
    // call before the rows follow it.
    m_dialog.applyCashTablesFilter();
    ASSERT_EQ(m_dialog.cashTablesRows().size(), 1u);
    EXPECT_EQ(m_dialog.cashTablesRows()[0].m_gameId, 21u);
}

// The lobby's filters take real money for their default money.
class CRealMoneyDefault : public Poker::utils::IModelServices
{
public:
    // The one answer this test depends on. The other overrides return neutral values because the
    // interface asks for them.
    int32_t defaultMoneyType() const override { return 'R'; }
    Poker::CTableCashTableConfig tableCashTable() const override { return {}; }
    int64_t clockDifference() const override { return 0; }
    int64_t entryCountdown(uint32_t) const override { return 0; }
    bool useDisplayName() const override { return false; }
};

// The list holds the player's hands in every money: a play-money table's hands beside the real
// money ones, whatever money the lobby's filters take for their default.
TEST_F(Viewer, PlayMoneyHandsAreListedBesideTheRealMoneyOnes)
{
    CRealMoneyDefault services;
    Poker::utils::setModelServices(&services);
    // The services object lives on this test's stack but is registered globally. The guard is
    // declared after it and so runs first, and it also runs when an ASSERT leaves the test early,
    // so the global pointer never outlives the object.
    const auto reset = qScopeGuard([] { Poker::utils::setModelServices(nullptr); });
    auto* panel = Poker::forms::handHistoryFilterPanel(m_dialog.filterPanel());
    ASSERT_NE(panel, nullptr);
    // Loaded after the services are set, so the real-money default is already in force when the
    // filter reads its options.
    panel->ownFilter().load();
    addTable(1, "Real table", 'R', 0, 'H', 5);
    addTable(2, "Play table", 'P', 0, 'H', 5);
    const std::string t = today();
    m_dialog.setCashTablesHistory(
        {hand(30, 1, "Real table", t.c_str(), 30), hand(31, 2, "Play table", t.c_str(), 30)});
    std::set<uint32_t> listed;
    for (const Poker::CHandHistoryRec& row : m_dialog.cashTablesRows())
        listed.insert(row.m_gameId);
    EXPECT_EQ(listed, (std::set<uint32_t>{30, 31}));
}

// The Winners column names the winners of a hand the program saw played, else shows the none-value.
TEST_F(Viewer, TheWinnersColumnNamesTheWinnersOfAHandTheProgramSaw)
{
    const std::string t = today();
    // Hand 31 gets recorded winners and hand 32 none. Both are on a table that is not in the
    // store, so the names must come from the services and not from a table.
    m_services.winners[31] = {"Bot2", "Bot3"};
    m_dialog.setCashTablesHistory(
        {hand(31, 99, "Gone", t.c_str(), 3000), hand(32, 99, "Gone", t.c_str(), 500)});
    ASSERT_EQ(m_dialog.cashTablesRows().size(), 2u);
    for (int row = 0; row < 2; ++row)
    {
        // The row order follows the grid's sorting, so each row's hand is identified by its id
        // before its text is judged.
        const uint32_t gameId = m_dialog.cashTablesRows()[size_t(row)].m_gameId;
        EXPECT_EQ(m_dialog.gridRowColData(m_dialog.cashGrid(), row, "winners").toStdString(),
                  gameId == 31 ? std::string("Bot2, Bot3")
                               : m_dialog.getText("common-string.none-value").toStdString())
            << gameId;
    }
}

TEST_F(Viewer, TheFilterIsItsOwnAndKeepsItsFoldedState)
{
    // A lobby filter is loaded next to the dialog's own, so the checks below can show that
    // choosing a game type in the dialog writes nothing under the lobby's keys.
    Poker::utils::TTFilterTables lobby("Tables", false, 'R', false, false, false);
    lobby.load();
    auto* panel = Poker::forms::handHistoryFilterPanel(m_dialog.filterPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->filter(), &panel->ownFilter());
    EXPECT_EQ(panel->ownFilter().m_name, "HandHistory");
    // Every game type is offered, none chosen on a fresh start.
    EXPECT_EQ(panel->gameTypeCount(), int(Poker::utils::staticAllowedValues().size()) + 1);
    EXPECT_FALSE(panel->ownFilter().hasActiveOptions());
    // The choice is written to the settings at once; no save call or closing of the dialog is
    // needed for the checks that follow.
    panel->selectGameType(1);
    EXPECT_TRUE(Poker::cc::CAppSettings().contains("Filters/HandHistory/GameTypes") ||
                !Poker::cc::CAppSettings().allKeys().filter("Filters/HandHistory").isEmpty());
    EXPECT_TRUE(Poker::cc::CAppSettings().allKeys().filter("Filters/Tables/").isEmpty());
    EXPECT_EQ(Poker::forms::CFilterCombinedPanelBase::visibilityKey(panel->combinedSkinPath()),
              "Lobby/FiltersVisibility/handhistory");
    // Presses whichever button fits the present state, so the panel is toggled, and its state
    // stored, whether it started folded or open.
    panel->buttonClicked(panel->isCollapsed() ? panel->expandButton() : panel->collapseButton());
    EXPECT_TRUE(Poker::cc::CAppSettings().contains("Lobby/FiltersVisibility/handhistory"));
    EXPECT_FALSE(Poker::cc::CAppSettings().contains("Lobby/FiltersVisibility/tables"));
}

TEST_F(Viewer, ReplayAsksTheRoomWhileTheStoreLacksTheGame)
{
    addTable(1, "Alpha", 'R');
    const std::string t = today();
    // Game 30 is not in the store, so nothing can be replayed yet; the single call recorded is the
    // request for it.
    m_dialog.replayHand(hand(30, 1, "Alpha", t.c_str(), 100));
    EXPECT_EQ(m_services.calls, (std::vector<std::string>{"replay-request 30"}));
}

TEST_F(Viewer, PickersStayOrdered)
{
    Poker::scl::IDateTimePicker* from = m_dialog.dateFrom();
    Poker::scl::IDateTimePicker* to = m_dialog.dateTo();
    ASSERT_TRUE(WIN(from)->isWindow());
    to->setDate(QDate(2026, 3, 10));
    from->setDate(QDate(2026, 3, 20));
    // The picker just changed keeps its day and the other is moved to it. "From" on the 20th pulls
    // "to" up from the 10th; then "to" on the 1st pulls "from" back from the 20th. The range
    // therefore never has its end before its start.
    m_dialog.dateTimeChanged(from);
    EXPECT_EQ(to->dateIso().toStdString().substr(0, 10), "2026-03-20");
    to->setDate(QDate(2026, 3, 1));
    m_dialog.dateTimeChanged(to);
    EXPECT_EQ(from->dateIso().toStdString().substr(0, 10), "2026-03-01");
}

using AutoRequest = HandHistoryViewerTest;

TEST_F(AutoRequest, WithoutTheRequestButtonATabAsksOnce)
{
    // With both date pickers taken out of the layout the request button is not created either, and
    // the dialog falls back to asking when a tab is pushed. Both lists of edits go into one skin.
    SkinEdits edits = CEditedLayout::without("date_from");
    const SkinEdits to = CEditedLayout::without("date_to");
    edits.insert(edits.end(), to.begin(), to.end());
    // Must be in place before the dialog is created and stay until it is closed, since the dialog
    // builds its controls from the skin. This is also why the test opens a dialog of its own and
    // does not use Viewer, which opens one in its constructor.
    const CEditedSkin skin(edits);
    CHandHistoryDialog dialog(&m_model, &m_pump);
    dialog.createDialog(nullptr);
    ASSERT_TRUE(dialog.isWindow());
    EXPECT_FALSE(WIN(dialog.requestButton())->isWindow());
    EXPECT_EQ(m_services.calls, (std::vector<std::string>{"hands 0", "tournaments"}));
    // A pending request is not repeated.
    m_services.tournamentsPending = true;
    dialog.buttonClicked(dialog.tabButton(CHandHistoryDialog::kSngTabId));
    dialog.buttonClicked(dialog.tabButton(CHandHistoryDialog::kScheduledTabId));
    EXPECT_EQ(m_services.count("tournaments"), 1u);
    m_services.tournamentsPending = false;
    // The request is no longer pending and no answer has filled the list, so the next tab change
    // asks again.
    dialog.buttonClicked(dialog.tabButton(CHandHistoryDialog::kSngTabId));
    EXPECT_EQ(m_services.count("tournaments"), 2u);
    dialog.destroyWindow();
}

TEST_F(Viewer, RowPanelsReplayInOrderAndGoWithAReset)
{
    const std::string t = today();
    m_dialog.setCashTablesHistory({hand(40, 1, "A", t.c_str(), 10), hand(41, 1, "A", t.c_str(), 10)});
    // Asking for the "control" cell is what creates a row's panel, so the loop does the grid's
    // part here. The panels are kept by game id, not by row, which is why one is looked up with 41
    // below.
    for (int row = 0; row < 2; ++row)
        m_dialog.gridRowColData(m_dialog.cashGrid(), row, "control");
    ASSERT_EQ(m_dialog.cashTablesPanels().size(), 2u);
    auto* panel = dynamic_cast<Poker::forms::CHandHistoryCashTablesListItemBuiltInPanel*>(
        m_dialog.cashTablesPanels().at(41));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->placementKey(), "/handshistory/cash_tables_replay_button_panel_41");
    // Each click posts its replay to the event loop and returns first. Two clicks must give two
    // requests in the same order, neither lost nor merged.
    panel->buttonClicked(panel->replayButton());
    panel->buttonClicked(panel->replayButton());
    EXPECT_TRUE(m_services.calls.empty()); // posted, not run yet
    QApplication::processEvents();
    EXPECT_EQ(m_services.calls, (std::vector<std::string>{"replay-request 41", "replay-request 41"}));
    // From here panel points to a destroyed object, so it may be compared but no longer called
    // through.
    m_dialog.cashGrid()->applySortIndicator();
    // The reset destroyed them; the grid asked for its cells again and got new ones.
    for (const auto& [id, p] : m_dialog.cashTablesPanels())
        EXPECT_NE(p, panel) << id;
}

// Each grid's row panels go with that grid: clearing the tournament hands leaves the cash rows'
// replay buttons in their cells (a released cell deletes its widget).
TEST_F(Viewer, ClearingOneGridLeavesTheOtherGridsRowPanels)
{
    addTable(1, "A", 'R');
    addTable(2, "Turbo table", 'T', 77);
    const std::string t = today();
    // Brings up a tournament's hand with its row panel first, so that both grids have panels when
    // the tournament's list is cleared.
    click(m_dialog.tabButton(CHandHistoryDialog::kSngTabId));
    deliver(tournamentsAnswer({entry(77, "Turbo", 'G', t.c_str())}, requester()));
    ASSERT_TRUE(Poker::testsupport::fireTimer(m_dialog, CHandHistoryDialog::kTournamentHandsTimerId));
    deliver(handsAnswer({hand(50, 2, "Turbo table", t.c_str(), 10)}, requester()));
    ASSERT_EQ(m_dialog.tournamentTableRows().size(), 1u);
    m_dialog.gridRowColData(m_dialog.tournamentHandsGrid(), 0, "control");
    ASSERT_EQ(m_dialog.tournamentTablesPanels().size(), 1u);
    m_dialog.setCashTablesHistory({hand(40, 1, "A", t.c_str(), 10), hand(41, 1, "A", t.c_str(), 10)});
    for (int row = 0; row < 2; ++row)
        m_dialog.gridRowColData(m_dialog.cashGrid(), row, "control");
    ASSERT_EQ(m_dialog.cashTablesPanels().size(), 2u);
    QTableView* view = m_dialog.cashGrid()->tableView();
    const int control = m_dialog.cashGrid()->findColumn("control");
    // A QPointer turns null when its widget is deleted, so a destroyed replay button can be
    // noticed without touching freed memory.
    std::vector<QPointer<QWidget>> widgets;
    for (int row = 0; row < 2; ++row)
        widgets.emplace_back(view->indexWidget(view->model()->index(row, control)));
    ASSERT_FALSE(widgets[0].isNull());
    // Switching to the cash tab is the step that clears the tournament hands and their panels.
    click(m_dialog.tabButton(CHandHistoryDialog::kCashTabId));
    // Widgets released with deleteLater() die only when their deferred-delete events are handled.
    // Sending those events now means a cash row's button released by mistake is really gone before
    // the checks look for it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_dialog.tournamentTablesPanels().empty());
    for (int row = 0; row < 2; ++row)
    {
        ASSERT_FALSE(widgets[size_t(row)].isNull()) << row;
        // Being alive is not enough: the widget must still be the one set in its own cell.
        EXPECT_EQ(view->indexWidget(view->model()->index(row, control)), widgets[size_t(row)].data()) << row;
    }
}

TEST(RowPanel, PlacementKeys)
{
    // The key is made from the panel's data alone, so no model, pump or parent is needed, and the
    // empty callbacks are never run. Id 0 is written out like any other number.
    Poker::forms::CHandHistoryCashTablesListItemBuiltInPanel a(nullptr, nullptr, nullptr, CStringUtf8(), 17,
                                                               [](uint32_t) {});
    Poker::forms::CHandHistoryCashTablesListItemBuiltInPanel b(nullptr, nullptr, nullptr, CStringUtf8(), 0,
                                                               [](uint32_t) {});
    EXPECT_EQ(a.placementKey(), "/hand_history_cash_tables_list_builtin_panel_17");
    EXPECT_EQ(b.placementKey(), "/hand_history_cash_tables_list_builtin_panel_0");
}

// ---- hand numbers

using HandNumber = HandHistoryViewerTest;

TEST_F(HandNumber, SkinnedDialogSendsAndStoresTheTypedNumber)
{
    Poker::forms::CHandNumberDialog dialog(&m_model, &m_pump);
    dialog.createDialog(nullptr);
    ASSERT_TRUE(dialog.isWindow());
    EXPECT_EQ(WIN(dialog.numberEdit())->text(), "0");
    // 0 is refused with the warning.
    dialog.setModalResult(1);
    EXPECT_FALSE(dialog.formMayClose());
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_boxes.texts().first().toStdString(),
              dialog.getText("dlg.game-history.lbl-enter-correct-id").toStdString());
    // A negative number is accepted and wraps to unsigned 32 bits: -2 becomes 4294967296 - 2 =
    // 4294967294. That value is both asked for and stored when the form closes with result 1.
    WIN(dialog.numberEdit())->setText("-2");
    EXPECT_TRUE(dialog.formMayClose());
    dialog.formClosed(1);
    EXPECT_EQ(m_services.calls, (std::vector<std::string>{"report 4294967294"}));
    EXPECT_EQ(Poker::forms::lastGameId(), 4294967294u);
    dialog.destroyWindow();
}

TEST_F(HandNumber, SkinnedDialogRefusesTextThatIsNoNumber)
{
    Poker::forms::storeLastGameId(15);
    Poker::forms::CHandNumberDialog dialog(&m_model, &m_pump);
    dialog.createDialog(nullptr);
    EXPECT_EQ(WIN(dialog.numberEdit())->text(), "15");
    // Too large for 32 bits, so it fails as a number and gets a different message from the one for
    // 0.
    WIN(dialog.numberEdit())->setText("99999999999");
    dialog.setModalResult(1);
    EXPECT_FALSE(dialog.formMayClose());
    // value(0) gives an empty string when no box was shown, so a missing message fails the
    // comparison and does not stop the program.
    EXPECT_EQ(m_boxes.texts().value(0).toStdString(),
              dialog.getText("error-message.dialog-data.incorrect-value-entered").toStdString());
    // Cancel stores nothing.
    dialog.formClosed(0);
    EXPECT_TRUE(m_services.calls.empty());
    EXPECT_EQ(Poker::forms::lastGameId(), 15u);
    dialog.destroyWindow();
}

TEST_F(HandNumber, DesignerDialogChecksAndStoresOnCancelToo)
{
    // Each dialog gets its own scope, so it is destroyed before the stored number is read back
    // after it.
    Poker::forms::storeLastGameId(21);
    {
        Poker::forms::CHandByNumberDialog dialog(nullptr);
        EXPECT_EQ(dialog.size(), QSize(280, 93));
        auto* edit = dialog.findChild<QLineEdit*>("m_edHandNumber");
        auto* ok = dialog.findChild<QPushButton*>("m_btnOk");
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), "21");
        edit->setText("0");
        // 0 is refused with one box. Rejected is also the result a QDialog starts with, so this
        // shows that the click did not accept the dialog.
        ok->click();
        EXPECT_EQ(m_boxes.count(), 1);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        edit->setText("345");
        ok->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.number(), 345u);
    }
    EXPECT_EQ(Poker::forms::lastGameId(), 345u);
    {
        Poker::forms::CHandByNumberDialog dialog(nullptr);
        // The typed 999 must not get through a cancel: the stored number is still the 345 accepted
        // before.
        dialog.findChild<QLineEdit*>("m_edHandNumber")->setText("999");
        dialog.findChild<QPushButton*>("m_btnCancel")->click();
    }
    EXPECT_EQ(Poker::forms::lastGameId(), 345u);
}

TEST_F(HandNumber, WithoutTheSkinNodeTheDesignerDialogRuns)
{
    // The edited skin must outlive the call below: it is the lack of this node that makes the
    // function choose the Designer dialog.
    const CEditedSkin skin = CEditedSkin::withoutNode("search-hand");
    Poker::forms::storeLastGameId(8);
    // Set before the dialog runs, because the call does not return until something answers the
    // dialog.
    m_boxes.setAccept(true);
    Poker::forms::runHandNumberDialog(&m_model, &m_pump, nullptr, nullptr, this);
    // The responder accepted the Designer dialog by its title.
    EXPECT_TRUE(m_boxes.texts().contains("Hand by Number") ||
                m_boxes.texts().contains("Hand History By Number"))
        << m_boxes.texts().join("|").toStdString();
}

} // namespace
