// The financial history's export and list rules: the signed amounts, the proposed file name, the
// CSV fields with their quoting and formula guard, the sorts and a golden export.
#include "forms/cashier/financialhistorylogic.h"

#include <QDate>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Poker::forms;
using lum::base::CStringUtf8;

namespace
{

// Takes the size from the text itself, so a zero byte inside would not cut the copy short.
// GoogleTest can then compare and print the result as a std::string.
std::string str(const CStringUtf8& text)
{
    return std::string(text.c_str(), text.size());
}

// Amounts are in hundredths of the currency unit: 1250 shows as "+$12.50" in the grid. The money
// type is fixed to 'R', so tests that need another one have to set it on the returned record.
Poker::CTransHistoryRec rec(uint32_t id, const char* stamp, int32_t type, long long amount, const char* notes)
{
    Poker::CTransHistoryRec r;
    r.m_transactionId = id;
    r.m_stamp = stamp;
    r.m_type = type;
    r.m_amount = amount;
    r.m_notes = notes;
    r.m_moneyType = 'R';
    return r;
}

} // namespace

TEST(FinancialHistoryRules, SignedAmounts)
{
    // The sign is decided by the amount, not by where a minus stands in the text. "$-5" and "-$5"
    // with -500 both become "-$5", and "5 PM" with 500 gets its plus in front of the digits. Zero
    // takes no sign at all. The comma in "€-1,50" stays, as only the minus is moved.
    const struct
    {
        const char* text;
        int64_t amount;
        const char* shown;
    } cases[] = {{"$5", 500, "+$5"}, {"$-5", -500, "-$5"},   {"-$5", -500, "-$5"},
                 {"$0", 0, "$0"},    {"5 PM", 500, "+5 PM"}, {"€-1,50", -150, "-€1,50"}};
    for (const auto& c : cases)
        EXPECT_EQ(str(signedAmountText(c.text, c.amount)), c.shown) << c.text;
}

TEST(FinancialHistoryRules, ProposedFileName)
{
    // Month and day are written without leading zeros: 5 March 2024 gives 2024, 3 and 5, hence
    // "202435". With two digits in both, 25 December gives the full "20241225".
    EXPECT_EQ(str(financialHistoryFileName(QDate(2024, 3, 5))), "fh_202435.csv");
    EXPECT_EQ(str(financialHistoryFileName(QDate(2024, 12, 25))), "fh_20241225.csv");
}

TEST(FinancialHistoryRules, CsvFieldsAreQuotedAndGuarded)
{
    // Two rules apply in order. The guard puts an apostrophe before a leading =, +, - or @, but
    // for text fields only, so the number "-5.00" stays a number. Quoting then wraps a field
    // holding a comma, quote or line break and doubles its inner quotes. "=1,2" needs both: the
    // guard gives '=1,2 and the quotes go around the apostrophe too.
    const struct
    {
        const char* text;
        bool textField;
        const char* field;
    } cases[] = {
        {"plain", true, "plain"},
        {"a,b", true, "\"a,b\""},
        {"say \"hi\"", true, "\"say \"\"hi\"\"\""},
        {"two\nlines", true, "\"two\nlines\""},
        {"=SUM(A1)", true, "'=SUM(A1)"},
        {"+1", true, "'+1"},
        {"-x", true, "'-x"},
        {"@cmd", true, "'@cmd"},
        {"-5.00", false, "-5.00"},
        {"=1,2", true, "\"'=1,2\""},
        {"1,50", false, "\"1,50\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(csvField(c.text, c.textField)), c.field) << c.text;
}

TEST(FinancialHistoryRules, EachColumnSorts)
{
    // The sort gets the wording of a type through this callback, so the test needs neither a
    // dialog nor a string bundle.
    const auto typeText = [](int32_t type) { return CStringUtf8(type == 'D' ? "Deposit" : "Bet"); };
    // The input order 3, 1, 2 matches none of the orders expected below, so a sort that leaves the
    // rows alone fails every case. The stamps are year first, so their text order is also their
    // time order.
    const std::vector<Poker::CTransHistoryRec> rows = {
        rec(3, "2026-03-05 10:00:00", 'D', -200, "b"),
        rec(1, "2026-03-05 12:00:00", 'B', 500, "c"),
        rec(2, "2026-03-04 09:00:00", 'D', 100, "a"),
    };
    const struct
    {
        const char* column;
        bool ascending;
        std::vector<uint32_t> ids;
    } cases[] = {
        {"transaction_id", true, {1, 2, 3}}, {"transaction_id", false, {3, 2, 1}},
        {"date_time", true, {2, 3, 1}},      {"amount", true, {3, 2, 1}},
        {"amount", false, {1, 2, 3}},        {"comments", true, {2, 3, 1}},
    };
    for (const auto& c : cases)
    {
        // Each case sorts a new copy, so that no result depends on the order left by the case
        // before.
        std::vector<Poker::CTransHistoryRec> sorted = rows;
        sortTransactions(sorted, c.column, c.ascending, typeText);
        std::vector<uint32_t> ids;
        for (const auto& r : sorted)
            ids.push_back(r.m_transactionId);
        EXPECT_EQ(ids, c.ids) << c.column << " " << c.ascending;
    }
    std::vector<Poker::CTransHistoryRec> byType = rows;
    sortTransactions(byType, "transaction_type", true, typeText);
    // Only the first row is checked: the other two share the type 'D', and their order between
    // themselves is not fixed here.
    EXPECT_EQ(byType.front().m_transactionId, 1u) << "Bet before Deposit";
}

TEST(FinancialHistoryRules, GoldenExport)
{
    // The struct holds finished display text, and text() adds the line ends, the commas and the
    // field rules. The caller has to format dates and amounts beforehand.
    CFinancialHistoryCsv csv;
    csv.caption = "Financial history";
    csv.periodLine = "Period: From 2026-03-05 00:00:00 To 2026-03-05 12:00:00";
    csv.moneyTypesLine = "Money types: Dollars Euros";
    csv.headers = {"Id", "Date", "Type", "Amount", "Comments"};
    // The rows cover one field rule each in its place: a plain row, a negative amount that must
    // not get the apostrophe, inner quotes that are doubled, and a formula in the comments. "1,50"
    // is quoted because its decimal comma would otherwise split the column.
    csv.rows = {{7, "05/03/2026 10:00", "Deposit", "50.00", "by card"},
                {8, "05/03/2026 11:00", "Transfer", "-10.00", "to Bob, for \"lunch\""},
                {9, "05/03/2026 11:30", "Transfer", "1,50", "=HYPERLINK(\"x\")"}};
    // The export starts with the UTF-8 byte order mark and ends each line, the last included, with
    // a bare LF. The mark is a literal of its own because a hex escape takes in every hex digit
    // that follows: joined to "Financial", the F would become part of \xBF.
    const std::string expected = "\xEF\xBB\xBF"
                                 "Financial history\n"
                                 "Period: From 2026-03-05 00:00:00 To 2026-03-05 12:00:00\n"
                                 "Money types: Dollars Euros\n"
                                 "Id,Date,Type,Amount,Comments\n"
                                 "7,05/03/2026 10:00,Deposit,50.00,by card\n"
                                 "8,05/03/2026 11:00,Transfer,-10.00,\"to Bob, for \"\"lunch\"\"\"\n"
                                 "9,05/03/2026 11:30,Transfer,\"1,50\",\"'=HYPERLINK(\"\"x\"\")\"\n";
    EXPECT_EQ(csv.text(), expected);
}

// --- the dialog --------------------------------------------------------------------------------

#include "cashierfixture.h"

#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "config/clocalizedstringbundle.h"
#include "forms/cashier/cfinancialhistorydialog.h"
#include "gui/base/cskinsmanagers.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"
#include "utils/qtpokerutils.h"

#include <QDateTime>
#include <QDateTimeEdit>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

namespace cashiertest
{

using Poker::scl::WIN;

namespace
{

// Builds the answer as the dialog would get it from the server: the reply as the message, the
// request it answers as the second message, and the requester by which a dialog knows its own
// answers. The caller owns the notification.
std::unique_ptr<Poker::cdm::CNotification> transactions(const void* requester,
                                                        const std::vector<Poker::CTransHistoryRec>& recs)
{
    CProtocol& protocol = CProtocol::instance();
    // The protocol is one instance shared by the whole process, so the catalogue is registered
    // only if an earlier test has not done it. The types are looked up by name further down and
    // would be missing without it.
    if (protocol.messageType(7) == nullptr)
        Poker::catalogue::registerCatalogue(protocol);
    auto n = std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntResponse);
    auto reply = protocol.createMessage(nullptr, protocol.messageType("Transactions")->id());
    // Each append adds one element to the repeated field "recs", so the records go out in the
    // order given and an empty vector makes a reply without rows.
    for (const auto& r : recs)
        reply->append("recs", r);
    n->setMessage(std::move(reply));
    n->setSecondMessage(protocol.createMessage(nullptr, protocol.messageType("GetTransactions")->id()));
    n->setRequester(requester);
    return n;
}

} // namespace

class FinancialHistoryTest : public CashierTest
{
protected:
    // Gives the caller a dialog that is already created and has sent its first request. Whatever
    // the fixture should hold, such as the account's currency, has to be set before this call. The
    // window check is an EXPECT because an ASSERT can only stand in a function that returns void.
    std::unique_ptr<CFinancialHistoryDialog> open()
    {
        auto dialog = std::make_unique<CFinancialHistoryDialog>(&session, &pump);
        dialog->createDialog(nullptr);
        EXPECT_TRUE(dialog->isWindow());
        return dialog;
    }
};

TEST_P(FinancialHistoryTest, StartsWithRealMoneyTodayAndAsksAtOnce)
{
    auto dialog = open();
    EXPECT_FALSE(dialog->moneyBox(0)->checkState());
    EXPECT_TRUE(dialog->moneyBox(1)->checkState()) << "'R' is checked";
    // The expected range comes from the same helper that the period cases below use, so the test
    // holds on whatever day it runs.
    CStringUtf8 from, to;
    Poker::utils::todayRange(from, to);
    ASSERT_EQ(cashier.historyRequests.size(), 1u);
    // The fixture keeps a request as one string: the money types, the start and the end, with
    // blanks between. Exactly one entry shows that opening alone asks, with no button pressed.
    EXPECT_EQ(cashier.historyRequests.front(), "R " + str(from) + " " + str(to));
    // The cast picks the sink part of the dialog. With several base classes its address can differ
    // from that of the dialog itself, and the requester is compared as a bare address.
    EXPECT_EQ(cashier.lastRequester, static_cast<const Poker::cc::IQueuedNotificationSink*>(dialog.get()));
    EXPECT_TRUE(dialog->periodBox(CFinancialHistoryDialog::kTodayId)->checkState());
}

TEST_P(FinancialHistoryTest, AnAccountCurrencyHidesTheBoxes)
{
    // Set before open(), since the boxes are expected to be hidden from the start.
    cashier.account = 'R';
    auto dialog = open();
    EXPECT_TRUE(WIN(dialog->moneyBox(0))->isHidden());
    EXPECT_TRUE(WIN(dialog->showCurrency())->isHidden());
    // With the boxes out of sight the selection still has to name a money type, and it is the
    // account's own.
    EXPECT_EQ(dialog->selectedMoneyTypes(), std::vector<int32_t>{'R'});
}

TEST_P(FinancialHistoryTest, PeriodsAndNoMoneyType)
{
    auto dialog = open();
    // The dialog opens on today, so today comes last: by then the month is chosen, and the case
    // shows a real change back instead of the starting state.
    const struct
    {
        int id;
        // A pointer to the helper that works out the range, so that each period button is held
        // against its own rule.
        void (*range)(CStringUtf8&, CStringUtf8&);
    } cases[] = {{CFinancialHistoryDialog::kWeekId, Poker::utils::lastWeekRange},
                 {CFinancialHistoryDialog::kMonthId, Poker::utils::lastMonthRange},
                 {CFinancialHistoryDialog::kTodayId, Poker::utils::todayRange}};
    for (const auto& c : cases)
    {
        dialog->periodBox(c.id)->setCheckState(true, true);
        CStringUtf8 from, to;
        c.range(from, to);
        EXPECT_EQ(str(dialog->fromStamp()), str(from)) << c.id;
        EXPECT_EQ(str(dialog->toStamp()), str(to)) << c.id;
    }
    // Nothing checked: a box, no request.
    dialog->moneyBox(1)->setCheckState(false, true);
    // In place before the click, so that the box is answered and counted instead of waiting for a
    // player.
    testsupport::CMessageBoxResponder responder(true);
    // Counted only now, because opening the dialog has already sent a request and the period
    // changes may have sent more.
    const size_t asked = cashier.historyRequests.size();
    dialog->buttonClicked(dialog->updateButton());
    EXPECT_EQ(responder.count(), 1);
    EXPECT_EQ(cashier.historyRequests.size(), asked);
}

TEST_P(FinancialHistoryTest, RowsOfTheReplyAndTheirCells)
{
    auto dialog = open();
    const void* me = static_cast<const Poker::cc::IQueuedNotificationSink*>(dialog.get());
    // A record with nothing filled in but the id 0, for the cells that have no value to show.
    Poker::CTransHistoryRec empty;
    empty.m_transactionId = 0;
    // The notification lives only until the end of this statement. The dialog therefore has to
    // take what it needs during the call, and the rows can be checked right after it.
    dialog->queueNotification(transactions(me, {rec(7, "2026-03-05 10:00:00", 'D', -500, "to Bob"),
                                                rec(8, "2026-03-05 11:00:00", 'D', 1250, ""),
                                                rec(9, "2026-03-05 11:30:00", 'D', 0, "zero"), empty})
                                  .get());
    ASSERT_EQ(dialog->rows().size(), 4u);
    // The grid keeps its sort: the rows are found by their ids.
    const auto rowOf = [&dialog](uint32_t id)
    {
        for (size_t i = 0; i < dialog->rows().size(); ++i)
            if (dialog->rows()[i].m_transactionId == id)
                return int(i);
        return -1;
    };
    EXPECT_EQ(str(dialog->cellText(rowOf(7), "transaction_id")), "7");
    // Whole amounts drop their cents, so -500 reads "-$5" while 1250 keeps them as "+$12.50". A
    // true zero reads "$0" and differs from the dash of the row without data.
    EXPECT_EQ(str(dialog->cellText(rowOf(7), "amount")), "-$5");
    EXPECT_EQ(str(dialog->cellText(rowOf(8), "amount")), "+$12.50");
    EXPECT_EQ(str(dialog->cellText(rowOf(9), "amount")), "$0");
    EXPECT_EQ(str(dialog->cellText(rowOf(7), "comments")), "to Bob");
    EXPECT_EQ(str(dialog->cellText(rowOf(0), "amount")), "—");
    EXPECT_EQ(str(dialog->cellText(rowOf(0), "comments")), "—");
    const int amountColumn = dialog->grid()->findColumn("amount");
    // An arbitrary colour handed in as the default. Getting it back means that the dialog has no
    // colour of its own for that cell.
    const Poker::scl::CColor plain(1, 2, 3);
    EXPECT_EQ(dialog->gridRowColTextColor(dialog->grid(), rowOf(7), amountColumn, plain),
              dialog->negativeColor());
    // Gains have a colour of their own too, but only losses are held to a named one.
    EXPECT_NE(dialog->gridRowColTextColor(dialog->grid(), rowOf(8), amountColumn, plain), plain);
    EXPECT_EQ(dialog->gridRowColTextColor(dialog->grid(), rowOf(9), amountColumn, plain), plain);
    // Same losing row, other column: the colour belongs to the amount and does not spread over the
    // row.
    EXPECT_EQ(dialog->gridRowColTextColor(dialog->grid(), rowOf(7), 0, plain), plain);
    // Another requester's reply changes nothing.
    dialog->queueNotification(transactions(nullptr, {}).get());
    EXPECT_EQ(dialog->rows().size(), 4u);
}

// A row's date and time are written in the session's language, whatever the process's locale: an
// English process shows a German session's rows and period the German way; English keeps the
// process's way.
TEST_P(FinancialHistoryTest, DatesFollowTheSessionsLanguage)
{
    // The stamps are UTC and the grid shows local time, so the expectation is converted as well
    // and holds in any time zone. Day 29 cannot be a month, which keeps the two orders apart: on a
    // machine set to UTC the texts are "29.12.26 12:00" and "12/29/26 12:00 PM".
    const QDateTime local = QDateTime(QDate(2026, 12, 29), QTime(12, 0), Qt::UTC).toLocalTime();
    const std::string german = local.toString(QStringLiteral("dd.MM.yy HH:mm")).toStdString();
    const std::string english = local.toString(QStringLiteral("M/d/yy h:mm AP")).toStdString();
    const struct
    {
        QLocale process;
        const char* language;
        std::string shown;
    } cases[] = {{QLocale(QLocale::English, QLocale::UnitedStates), "de", german},
                 {QLocale(QLocale::German, QLocale::Germany), "de", german},
                 {QLocale(QLocale::English, QLocale::UnitedStates), "", english}};
    // The language suffix lives in two bundles, the skin's and the global one. Both are set
    // together, or the dialog could mix languages.
    Poker::CLocalizedStringBundle& skin = Poker::gui::CClientSkinsManager::instance().m_strings;
    // The default locale and the suffixes are process-wide and would leak into later tests. The
    // destructor puts them back even when an ASSERT leaves the test early.
    struct CRestore
    {
        QLocale before;
        Poker::CLocalizedStringBundle& skin;
        ~CRestore()
        {
            QLocale::setDefault(before);
            skin.setSuffix("");
            Poker::CLocalizedStringBundle::instance().setSuffix("");
        }
    } restore{QLocale(), skin};
    for (const auto& c : cases)
    {
        // Locale and suffixes come before open(), and each case opens a new dialog, so that the
        // widgets are built under the settings being tested.
        QLocale::setDefault(c.process);
        skin.setSuffix(c.language);
        Poker::CLocalizedStringBundle::instance().setSuffix(c.language);
        auto dialog = open();
        const void* me = static_cast<const Poker::cc::IQueuedNotificationSink*>(dialog.get());
        dialog->queueNotification(transactions(me, {rec(7, "2026-12-29 12:00:00", 'D', 500, "")}).get());
        ASSERT_EQ(dialog->rows().size(), 1u);
        EXPECT_EQ(str(dialog->cellText(0, "date_time")), c.shown)
            << c.process.name().toStdString() << " " << c.language;
        // So is the first day of the period the player picks.
        QObject* picker = WIN(dialog->fromPicker())->qObject();
        auto* edit = qobject_cast<QDateTimeEdit*>(picker);
        if (edit == nullptr && picker != nullptr)
            edit = picker->findChild<QDateTimeEdit*>();
        ASSERT_NE(edit, nullptr);
        // The expected text is made from the edit's own date. That leaves only the format under
        // test, whatever day the period starts on.
        EXPECT_EQ(
            edit->text().toStdString(),
            edit->date().toString(QLatin1String(c.shown == german ? "dd.MM.yy" : "M/d/yy")).toStdString())
            << c.process.name().toStdString() << " " << c.language;
    }
}

TEST_P(FinancialHistoryTest, EachMoveIsNamedWithWhatItRefersTo)
{
    auto dialog = open();
    const void* me = static_cast<const Poker::cc::IQueuedNotificationSink*>(dialog.get());
    // Types are character codes or plain numbers in the same field. Where notes hold a colon, the
    // reference is the part before it: "friend: for the taxi" gives "friend", and "Dice #4: 7, 3
    // 4" gives "Dice #4". Names without a colon, such as "Spin & Go (#9001)", are kept whole.
    const struct
    {
        int32_t type;
        long long amount;
        const char* notes;
        const char* shown;
    } cases[] = {
        {'D', 1000, "deposit", "Deposit"},
        {'W', -1000, "", "Withdrawal"},
        {'M', -1000, "friend", "Transfer to friend"},
        {'M', -1000, "friend: for the taxi", "Transfer to friend"},
        {'O', 1000, "tester: for the taxi", "Transfer from tester"},
        {612, -25, "friend", "Transfer fee (to friend)"},
        {'T', -500, "Alderney", "Buy-in at Alderney"},
        {'F', 700, "Alderney", "Cash-out from Alderney"},
        {'B', -220, "Heads-up Turbo (#31)", "Registration: Heads-up Turbo (#31)"},
        {'C', 220, "Heads-up Turbo (#31)", "Unregistration refund: Heads-up Turbo (#31)"},
        {'P', 400, "Heads-up Turbo (#31)", "Prize: Heads-up Turbo (#31)"},
        {'t', 0, "Heads-up Turbo (#31)", "Ticket used: Heads-up Turbo (#31)"},
        {'B', -107, "Spin & Go (#9001)", "Registration: Spin & Go (#9001)"},
        {607, 300, "Dice #4: 7, 3 4", "Casino payout: Dice #4"},
        {608, -100, "Roulette #5: red, 17", "Casino stake: Roulette #5"},
        {608, -10, "Roulette round #6: stake on 17", "Casino stake: Roulette round #6"},
        {607, 360, "Roulette round #6: paid, 17", "Casino payout: Roulette round #6"},
        {615, 100, "Blackjack round #7: stake returned, the room restarted",
         "Casino stake returned at the room's restart: Blackjack round #7"},
        {611, 500, "cash table chips returned at the room's restart",
         "Table chips returned at the room's restart"},
        {613, 220, "Heads-up Turbo (#31) cancelled at the room's restart: entry returned",
         "Refund: Heads-up Turbo (#31) cancelled at the room's restart"},
        {614, 250000, "opening balance", "Opening balance"},
        {609, 9000, "play-money refill offer", "Play-money refill"},
        // Without a reference a type reads as its name.
        {'T', -500, "", "To Table"},
        // A generic move and an unknown type: the amount, never the notes or a code.
        {550, -500, "RegisterInTournament", "Other move of $5"},
        {'z', 1250, "SitDown", "Other move of $12.50"},
        {'_', 100, "table", "Other move of $1"},
    };
    std::vector<Poker::CTransHistoryRec> recs;
    // Ids run from 1 in the order of the cases, because the stamps are all equal and the grid may
    // put the rows in another order.
    for (size_t i = 0; i < std::size(cases); ++i)
        recs.push_back(
            rec(uint32_t(i + 1), "2026-03-05 10:00:00", cases[i].type, cases[i].amount, cases[i].notes));
    dialog->queueNotification(transactions(me, recs).get());
    ASSERT_EQ(dialog->rows().size(), std::size(cases));
    for (size_t row = 0; row < dialog->rows().size(); ++row)
    {
        // The id leads back to the case: id 1 is case 0. The size check above keeps this index
        // within the table.
        const auto& c = cases[dialog->rows()[row].m_transactionId - 1];
        EXPECT_EQ(str(dialog->cellText(int(row), "transaction_type")), c.shown) << c.type << " " << c.notes;
    }
}

TEST_P(FinancialHistoryTest, SaveProposesTheDaysNameAndWritesTheExport)
{
    QTemporaryDir folder;
    cashier.documents = folder.path().toStdString();
    auto dialog = open();
    // The notes need every field rule at once: a leading equals sign, a comma and quotes.
    dialog->queueNotification(
        transactions(static_cast<const Poker::cc::IQueuedNotificationSink*>(dialog.get()),
                     {rec(7, "2026-03-05 10:00:00", 'D', -500, "=cmd, \"x\"")})
            .get());
    // The chosen name has no extension. The file is looked for as "export.csv" below, so the
    // dialog has to add it.
    cashier.saveAnswer = (folder.path() + "/export").toStdString();
    testsupport::CMessageBoxResponder responder(true);
    dialog->buttonClicked(dialog->saveButton());
    ASSERT_EQ(cashier.saveCalls.size(), 1u);
    // The fixture keeps a save call as the proposed path and the filters with a bar between.
    EXPECT_EQ(cashier.saveCalls.front(), cashier.documents + "/" +
                                             str(financialHistoryFileName(QDate::currentDate())) +
                                             "|Comma-Separated Values (*.csv);;All files (*.*)");
    // The save dialog in the history's words.
    ASSERT_EQ(cashier.saveTexts.size(), 1u);
    const Poker::utils::CSaveFileTexts& texts = cashier.saveTexts.front();
    EXPECT_EQ(texts.caption.toStdString(), "Save the financial history");
    EXPECT_EQ(texts.lookIn.toStdString(), "Folder:");
    EXPECT_EQ(texts.fileName.toStdString(), "File name:");
    EXPECT_EQ(texts.fileType.toStdString(), "File type:");
    EXPECT_EQ(texts.save.toStdString(), "Save");
    EXPECT_EQ(texts.cancel.toStdString(), "Cancel");
    QFile file(folder.path() + "/export.csv");
    // Masks out the owner's bits, so the check fails if group or others may read or write the
    // file.
    EXPECT_EQ(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                    QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions())
        << "owner-only, as the player's other files";
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 6) << "four header lines, one row, the last LF";
    EXPECT_TRUE(lines[0].startsWith("\xEF\xBB\xBF"
                                    "Financial history"));
    EXPECT_EQ(lines[2].toStdString(), "Money types: " + str(CFinancialHistoryDialog::moneyTypeText('R')));
    EXPECT_EQ(lines[3], "Id,Date,Type,Amount,Comments");
    // Only the two ends of the row are compared, since the date between them depends on the time
    // zone and locale of the machine.
    EXPECT_TRUE(lines[4].startsWith("7,")) << lines[4].toStdString();
    // The export writes -500 as "-5.00", without the currency sign and with its cents, unlike the
    // grid's "-$5". The notes get the apostrophe first, then the outer quotes and the doubled
    // inner ones.
    EXPECT_TRUE(lines[4].endsWith(",-5.00,\"'=cmd, \"\"x\"\"\"")) << lines[4].toStdString();
    EXPECT_EQ(responder.count(), 1) << "the saved box";
}

// Parameterised tests run only when instantiated. There is a single value, so each of them runs
// once.
INSTANTIATE_TEST_SUITE_P(Widgets, FinancialHistoryTest, ::testing::Values(0), formstest::backEndName);

} // namespace cashiertest
