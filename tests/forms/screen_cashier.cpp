// The cashier's native forms in real windows under Xvfb over recorded services: "transfer.png",
// "transfer-confirm.png", "financial-history.png" (and their German "-de" twins), "vip-status.png",
// "vip-status-de.png" and, on their own, "vip-suit.png" and "cashier-classic.png".
#include "cashierfixture.h"
#include "gridtexts.h"
#include "windowshot.h"

#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "config/valueconverters.h"
#include "forms/cashier/ccashierclassicdialog.h"
#include "forms/cashier/cfinancialhistorydialog.h"
#include "forms/cashier/cplayervipstatussuitselectiondialog.h"
#include "forms/cashier/crealmoneydialogs.h"
#include "forms/cashier/ctransferrealmoneyconfirmationdialog.h"
#include "forms/cashier/ctransferrealmoneydialog.h"
#include "forms/cashier/cvipstatusdialog.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include "config/clocalizedstringbundle.h"
#include "gui/base/cskinsmanagers.h"
#include "logic/ccurrencyinfosourceholder.h"
#include "utils/widgetutils.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <climits>
#include <map>

using namespace Poker;
using namespace Poker::forms;
using Poker::scl::WIN;

namespace cashiertest
{

using CashierScreenTest = CashierTest;

// The transfer and its confirmation in English ("transfer.png", "transfer-confirm.png") and German
// ("transfer-de.png", "transfer-confirm-de.png"): every text whole, the fee in the language's
// figures.
TEST_P(CashierScreenTest, TransferAndItsConfirmation)
{
    // The comment is the line expected under the amount for the balance and fee set below: 125000
    // in hundredths reads $1250, the rate 0.025 reads 2.5% and the cap 50000 reads $500. German
    // writes 2,5 with a non-breaking space before the percent sign, so a plain space would fail
    // the comparison.
    const struct
    {
        const char* language;
        const char* shot;
        const char* confirmShot;
        const char* comment;
    } cases[] = {
        {"", "transfer", "transfer-confirm",
         "Available: $1250. A fee of 2.5% of the amount is charged, at most $500."},
        {"de", "transfer-de", "transfer-confirm-de",
         "Verfügbar: $1250. Es fällt eine Gebühr von 2,5\u00a0% des Betrags an, höchstens $500."},
    };
    for (const auto& c : cases)
    {
        // The skin and the program keep separate text bundles. Both are switched before a dialog
        // is created, or a form could come out half in one language.
        Poker::CLocalizedStringBundle& skin = Poker::gui::CClientSkinsManager::instance().m_strings;
        skin.setSuffix(c.language);
        Poker::CLocalizedStringBundle::instance().setSuffix(c.language);
        cashier.realBalance = 125000;
        cashier.fee = {true, 0.025, 50000};
        {
            // The inner block ends the dialogs' lives before the bundles go back to English, so
            // neither form sees the texts change under it.
            CTransferRealMoneyDialog transfer(&session, &pump);
            transfer.createDialog(nullptr);
            ASSERT_TRUE(transfer.isWindow());
            WIN(transfer.nickEdit())->setText("Bob");
            EXPECT_FALSE(formstest::saveWindowShot(&transfer, c.shot).isEmpty());
            EXPECT_EQ(str(WIN(transfer.commentLabel())->text()), c.comment);
            // Comparing with an empty list, instead of testing for emptiness, makes a failure
            // print the texts that were cut.
            EXPECT_EQ(formstest::cutTexts(transfer.dialogWindow()), std::vector<std::string>{}) << c.shot;

            services.endpoints["FirstDepositBonusURL"] =
                "https://127.0.0.1:8443/promotions/first-deposit.html";
            Poker::CPlayerInfoLight recipient;
            recipient.m_id = 8;
            recipient.m_nick = "Bob";
            // The confirmation gets its recipient, amount and note directly, so the test does not
            // have to send the transfer form first.
            CTransferRealMoneyConfirmationDialog confirm(&session, &pump, recipient, 2500, "for the game");
            confirm.createDialog(nullptr);
            ASSERT_TRUE(confirm.isWindow());
            // Completes by hand the request that the recorded services hold as pending, without
            // any network. It comes before the shot so that the picture shows the form with its
            // answer already in.
            confirm.networkRequestComplete(nullptr, cashier.pendingRequest.get(), true, "1");
            EXPECT_FALSE(formstest::saveWindowShot(&confirm, c.confirmShot).isEmpty());
            EXPECT_EQ(formstest::cutTexts(confirm.dialogWindow()), std::vector<std::string>{})
                << c.confirmShot;
            // Closed in reverse order of opening, the confirmation before the transfer, and both
            // before their objects are destroyed.
            confirm.closeForm(0);
            transfer.closeForm(0);
        }
        skin.setSuffix("");
        Poker::CLocalizedStringBundle::instance().setSuffix("");
    }
}

// The levels' lines whole in English ("vip-status.png") and German ("vip-status-de.png"), where
// "Mit 1.000.000 weiteren Punkten bis 31. Dez. 26 erreichen Sie Diamond." takes two lines.
TEST_P(CashierScreenTest, VipStatus)
{
    // The thresholds rise up to 1000000 while the player stands at level 0. That makes the line
    // for Diamond the one with the longest number, which is the case where a text is most easily
    // cut.
    cashier.levels = {{0, 0, "Newcomer"}, {1, 1000, "Bronze"},     {2, 10000, "Silver"},
                      {3, 50000, "Gold"}, {4, 200000, "Platinum"}, {5, 1000000, "Diamond"}};
    cashier.status = 0;
    for (const char* language : {"", "de"})
    {
        SCOPED_TRACE(language);
        Poker::CLocalizedStringBundle& skin = Poker::gui::CClientSkinsManager::instance().m_strings;
        skin.setSuffix(language);
        Poker::CLocalizedStringBundle::instance().setSuffix(language);
        // Built anew for each language. It lives until the end of the pass, so it is closed before
        // the bundles are switched back.
        CVipStatusDialog dialog(&session, &pump);
        dialog.createDialog(nullptr);
        ASSERT_TRUE(dialog.isWindow());
        EXPECT_FALSE(
            formstest::saveWindowShot(&dialog, *language ? "vip-status-de" : "vip-status").isEmpty());
        EXPECT_EQ(formstest::cutTexts(dialog.dialogWindow()), std::vector<std::string>{});
        dialog.closeForm(0);
        skin.setSuffix("");
        Poker::CLocalizedStringBundle::instance().setSuffix("");
    }
}

// The history's rows in English ("financial-history.png") and German ("financial-history-de.png"):
// every title and cell whole, long texts wrapped within their columns, long amounts on one line.
TEST_P(CashierScreenTest, FinancialHistory)
{
    CProtocol& protocol = CProtocol::instance();
    // The protocol is one instance for the whole process, and another test may have filled it
    // already. The lookup keeps the catalogue from being registered a second time.
    if (protocol.messageType(7) == nullptr)
        Poker::catalogue::registerCatalogue(protocol);
    // The first five rows are ordinary ones. The last two join long notes to long amounts,
    // 12345678 and -9876543, so that wrapping notes and unbroken amounts are tested in the same
    // row and with both signs.
    const struct
    {
        uint32_t id;
        const char* stamp;
        int32_t type;
        long long amount;
        const char* notes;
    } rows[] = {
        {101, "2026-03-05 09:12:00", 'D', 5000, "deposit by card"},
        {102, "2026-03-05 10:40:00", 'M', -1000, "Bob: for the game"},
        {103, "2026-03-05 11:02:00", 'O', 250, "Alice"},
        {104, "2026-03-05 11:30:00", 'B', -220, "Sit&Go Heads-up (#201)"},
        {105, "2026-03-05 11:45:00", 'P', 400, "Sit&Go Heads-up (#201)"},
        {106, "2026-03-05 12:05:00", 'D', 12345678, "deposit by card ending 4242, booked by the bank"},
        {107, "2026-03-05 12:30:00", 'M', -9876543, "Maximilian: the stake for Saturday's home game"}};
    for (const auto& [language, shot] :
         {std::pair{"", "financial-history"}, std::pair{"de", "financial-history-de"}})
    {
        Poker::CLocalizedStringBundle& skin = Poker::gui::CClientSkinsManager::instance().m_strings;
        skin.setSuffix(language);
        Poker::CLocalizedStringBundle::instance().setSuffix(language);
        {
            CFinancialHistoryDialog dialog(&session, &pump);
            dialog.createDialog(nullptr);
            ASSERT_TRUE(dialog.isWindow());
            // The reply is built as the dialog would receive it from the server: the
            // "Transactions" message with the rows, the "GetTransactions" request it answers and
            // the dialog as the requester.
            auto n = std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntResponse);
            auto reply = protocol.createMessage(nullptr, protocol.messageType("Transactions")->id());
            for (const auto& r : rows)
            {
                // A fresh record for each row, so no field of the previous row is carried over.
                // All rows have the money type 'R'.
                Poker::CTransHistoryRec rec;
                rec.m_transactionId = r.id;
                rec.m_stamp = r.stamp;
                rec.m_type = r.type;
                rec.m_amount = r.amount;
                rec.m_notes = r.notes;
                rec.m_moneyType = 'R';
                reply->append("recs", rec);
            }
            // The reply moves into the notification here, so the rows have to be appended before
            // this line; reply is empty afterwards.
            n->setMessage(std::move(reply));
            n->setSecondMessage(
                protocol.createMessage(nullptr, protocol.messageType("GetTransactions")->id()));
            // The cast selects the dialog's sink base explicitly. With several base classes its
            // address can differ from that of the dialog, and the requester has to be given as the
            // sink.
            n->setRequester(static_cast<const Poker::cc::IQueuedNotificationSink*>(&dialog));
            // Hands the reply straight to the dialog. The notification stays owned by n, which
            // lives until the end of the block.
            dialog.queueNotification(n.get());
            // Stops here when the dialog did not take over all seven rows; the checks on cut texts
            // would pass on an empty grid and prove nothing.
            ASSERT_EQ(dialog.rows().size(), std::size(rows));
            EXPECT_FALSE(formstest::saveWindowShot(&dialog, shot).isEmpty());
            EXPECT_EQ(formstest::cutGridTexts(*dialog.grid()), std::vector<std::string>{}) << shot;
            // Sorted by another column the rows keep their texts whole.
            dialog.gridSortChanged(dialog.grid(), "comments", false);
            // Called after the sort itself, so that the header and the order of the rows agree.
            // The texts are measured again because rows differ in height: a height kept by
            // position would cut a long note that has moved to another row.
            dialog.grid()->applySortIndicator();
            EXPECT_EQ(formstest::cutGridTexts(*dialog.grid()), std::vector<std::string>{})
                << shot << " sorted";
            // So do more rows than the grid holds, beside the scroll bar they bring.
            std::vector<Poker::CTransHistoryRec> many(dialog.rows());
            // The copy starts with the 7 rows and gains them four more times, 35 in all. The
            // dialog's own rows are the source, so they are replaced only once the loop is done.
            for (int copy = 0; copy < 4; ++copy)
                many.insert(many.end(), dialog.rows().begin(), dialog.rows().end());
            dialog.setRows(many);
            QScrollBar* scroll = dialog.grid()->tableView()->verticalScrollBar();
            // The bar appears when the layout has caught up, so the check repeats while events
            // run. The measurement has to follow it, because the bar takes width from the columns
            // and can make notes wrap differently.
            QTRY_VERIFY(scroll->isVisible());
            EXPECT_EQ(formstest::cutGridTexts(*dialog.grid()), std::vector<std::string>{})
                << shot << " scrolled";
            dialog.closeForm(0);
        }
        skin.setSuffix("");
        Poker::CLocalizedStringBundle::instance().setSuffix("");
    }
}

// The history's choices follow its title without an empty band, whether the money boxes show (a
// player of several currencies) or not (an account currency): the first row under the title starts
// where the boxes' row does, no two controls lie on each other, every label's and box's text is
// whole; in English and German ("financial-history-account.png", "financial-history-account-de.png").
TEST_P(CashierScreenTest, TheHistorysChoicesFollowItsTitleWithoutAnEmptyBand)
{
    // In each language the account case comes before the one with the boxes. The comparison at the
    // end relies on this order. Cases with a null shot are measured but not saved.
    const struct
    {
        const char* language;
        int32_t account;
        const char* shot;
    } cases[] = {{"", 'R', "financial-history-account"},
                 {"de", 'R', "financial-history-account-de"},
                 {"", 0, nullptr},
                 {"de", 0, nullptr}};
    // The top of the first row under the title, by language: with the account, then with the boxes.
    std::map<std::string, std::vector<int>> firstRow;
    for (const auto& c : cases)
    {
        Poker::CLocalizedStringBundle& skin = Poker::gui::CClientSkinsManager::instance().m_strings;
        skin.setSuffix(c.language);
        Poker::CLocalizedStringBundle::instance().setSuffix(c.language);
        cashier.account = c.account;
        {
            CFinancialHistoryDialog dialog(&session, &pump);
            dialog.createDialog(nullptr);
            ASSERT_TRUE(dialog.isWindow());
            // Positions and visibility are settled once the window is shown and its events have
            // run; before that the geometry would not be the one the player sees.
            dialog.showWindowImmediately(true);
            QApplication::processEvents();
            const std::string where = std::string(c.language) + (c.account != 0 ? " account" : " boxes");
            // Gives null for a control that does not exist, which the filter below then skips.
            const auto widget = [](Poker::scl::IWindow* w)
            { return w != nullptr ? qobject_cast<QWidget*>(w->qObject()) : nullptr; };
            struct CControl
            {
                std::string name;
                QWidget* widget;
            };
            // The title must stay first in this list. The filter keeps the order, and the front of
            // the shown controls is later taken as the title.
            std::vector<CControl> controls = {{"the title", widget(WIN(dialog.title()))},
                                              {"show currency", widget(WIN(dialog.showCurrency()))},
                                              {"from", widget(WIN(dialog.fromPicker()))},
                                              {"to", widget(WIN(dialog.toPicker()))},
                                              {"the grid", widget(WIN(dialog.grid()))}};
            for (int i = 0; i < CFinancialHistoryDialog::kMoneyBoxes; ++i)
                controls.push_back({"money box " + std::to_string(i), widget(WIN(dialog.moneyBox(i)))});
            // The four period boxes have consecutive ids beginning with kTodayId.
            for (int id = CFinancialHistoryDialog::kTodayId; id < CFinancialHistoryDialog::kTodayId + 4; ++id)
                controls.push_back({"period " + std::to_string(id), widget(WIN(dialog.periodBox(id)))});
            std::vector<CControl> shown;
            // The money boxes are hidden for an account currency. Leaving hidden controls out
            // keeps their old positions from counting as a first row or as an overlap.
            for (const CControl& control : controls)
                if (control.widget != nullptr && control.widget->isVisible())
                    shown.push_back(control);
            ASSERT_FALSE(shown.empty()) << where;
            const QRect title = shown.front().widget->geometry();
            // Stays INT_MAX when nothing lies under the title. QRect's bottom is top + height - 1:
            // a title at 10 with height 20 ends at 29, so a control right below it at 30 counts,
            // while the title's own top at 10 does not.
            int firstBelow = INT_MAX;
            for (const CControl& control : shown)
                if (control.widget->geometry().top() >= title.bottom())
                    firstBelow = std::min(firstBelow, control.widget->geometry().top());
            firstRow[c.language].push_back(firstBelow);
            for (size_t i = 0; i < shown.size(); ++i)
            {
                QWidget* w = shown[i].widget;
                // Starting at i + 1 compares each pair once and never a control with itself.
                // Rectangles that merely touch do not intersect, so neighbours without a gap are
                // accepted.
                for (size_t j = i + 1; j < shown.size(); ++j)
                    EXPECT_FALSE(w->geometry().intersects(shown[j].widget->geometry()))
                        << where << ": " << shown[i].name << " on " << shown[j].name;
                // A label is cut when its text on one line is wider than the label. A button also
                // needs room for its indicator and margins, so its size hint is used instead.
                // Pickers and the grid are checked for overlaps alone.
                if (auto* label = qobject_cast<QLabel*>(w))
                    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                        << where << ": " << shown[i].name << " cut";
                else if (auto* box = qobject_cast<QAbstractButton*>(w))
                    EXPECT_LE(box->sizeHint().width(), box->width())
                        << where << ": " << shown[i].name << " cut";
            }
            if (c.shot != nullptr)
                EXPECT_FALSE(formstest::saveWindowShot(&dialog, c.shot).isEmpty());
            dialog.closeForm(0);
        }
        skin.setSuffix("");
        Poker::CLocalizedStringBundle::instance().setSuffix("");
    }
    // The following code compares numbers already collected, so the account can go back to the
    // value for several currencies.
    cashier.account = 0;
    for (const auto& [language, tops] : firstRow)
    {
        // Guards the two indexes below: one top for the account case and one for the boxes are
        // needed for each language.
        ASSERT_EQ(tops.size(), 2u) << language;
        EXPECT_EQ(tops[0], tops[1]) << language << ": an empty band under the title without the boxes";
    }
}

// The export's save dialog in the history's words: "export-save-dialog.png" in English,
// "export-save-dialog-de.png" in German (no English label or button left).
TEST_P(CashierScreenTest, TheExportsSaveDialogSpeaksTheSessionsLanguage)
{
    // The words are texts that must appear in the dialog as whole entries, beginning with its
    // title.
    struct Case
    {
        const char* language;
        const char* shot;
        QStringList words;
    };
    for (const Case& c :
         {Case{"", "export-save-dialog", {"Save the financial history", "File name:", "Save", "Cancel"}},
          Case{"de",
               "export-save-dialog-de",
               {"Kontoverlauf speichern", "Dateiname:", "Dateityp:", "Speichern", "Abbrechen"}}})
    {
        Poker::CLocalizedStringBundle& skin = Poker::gui::CClientSkinsManager::instance().m_strings;
        skin.setSuffix(c.language);
        Poker::CLocalizedStringBundle::instance().setSuffix(c.language);
        // The test runs in two steps. First the history's save button is pressed and the recorded
        // services note what would be asked; then the real file dialog is opened with those
        // recorded values. The folder is declared outside the inner block so that it still exists
        // in the second step.
        QTemporaryDir folder;
        cashier.documents = folder.path().toStdString();
        // The records are emptied on each pass, so the single call counted below belongs to this
        // language. The answer is left empty, so no file name is chosen.
        cashier.saveAnswer.clear();
        cashier.saveTexts.clear();
        cashier.saveCalls.clear();
        {
            CFinancialHistoryDialog dialog(&session, &pump);
            dialog.createDialog(nullptr);
            ASSERT_TRUE(dialog.isWindow());
            dialog.buttonClicked(dialog.saveButton());
            dialog.closeForm(0);
        }
        ASSERT_EQ(cashier.saveTexts.size(), 1u) << c.language;
        const std::string call = cashier.saveCalls.front();
        // The recorded call joins the start path and the filter with a bar, and the first bar
        // divides them. Later bars stay in the filter. Without a bar both parts would be the whole
        // string, because npos + 1 wraps around to 0.
        const QString start = QString::fromStdString(call.substr(0, call.find('|')));
        const QString filter = QString::fromStdString(call.substr(call.find('|') + 1));
        QStringList shown;
        bool shot = false;
        // The file dialog blocks the test in its own event loop. The timer ticks inside that loop,
        // and this is how the test can look at the dialog while the call below is still waiting.
        QTimer look;
        look.setInterval(20);
        QObject::connect(&look, &QTimer::timeout,
                         [&]
                         {
                             // Until the dialog is the active modal window and is exposed, a tick
                             // does nothing and the next one tries again.
                             auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                             if (box == nullptr || !box->isVisible() || !QTest::qWaitForWindowExposed(box))
                                 return;
                             // Stopped before the wait, which runs events itself, so that the
                             // dialog is looked at once.
                             look.stop();
                             QTest::qWait(100);
                             shown << box->windowTitle();
                             // Gathers the texts of the visible children; those without a text add
                             // an empty entry, which matches none of the words. The names of the
                             // two buttons are asked from the dialog as well.
                             for (QWidget* child : box->findChildren<QWidget*>())
                                 if (child->isVisible())
                                     shown << child->property("text").toString();
                             shown << box->labelText(QFileDialog::Accept)
                                   << box->labelText(QFileDialog::Reject);
                             shot = box->grab().save(kavtest::screenshotDir() + "/" + c.shot +
                                                     qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX") + ".png");
                             // Ends the dialog's event loop. Without it the call below would never
                             // return. Rejecting is also why the file name comes back empty.
                             box->reject();
                         });
        // Has to run before the blocking call, as nothing after that call is reached while the
        // dialog is open.
        look.start();
        EXPECT_TRUE(
            Poker::utils::askSaveFileName(nullptr, cashier.saveTexts.front(), start, filter).isEmpty());
        look.stop();
        // Still false when the dialog never appeared or its picture could not be saved.
        EXPECT_TRUE(shot) << c.shot;
        const QString all = shown.join('\n');
        // The list is searched for whole entries, so "Save" is not found inside the longer title.
        // The joined text serves the failure message.
        for (const QString& word : c.words)
            EXPECT_TRUE(shown.contains(word)) << word.toStdString() << " in\n" << all.toStdString();
        // "Comma" is searched for in the joined text, because it would stand inside a longer entry
        // such as a file type and would not match as a whole.
        if (std::string(c.language) == "de")
            for (const char* english :
                 {"Look in:", "File name:", "Files of type:", "Save", "Cancel", "Comma"})
                EXPECT_FALSE(shown.contains(QString::fromUtf8(english)) || all.contains("Comma"))
                    << english << " in\n"
                    << all.toStdString();
        skin.setSuffix("");
        Poker::CLocalizedStringBundle::instance().setSuffix("");
    }
}

// No form of the program opens it: the test shows it alone.
TEST_P(CashierScreenTest, VipSuitSelection)
{
    CPlayerVipStatusSuitSelectionDialog dialog(&session, &pump);
    dialog.createDialog(nullptr);
    ASSERT_TRUE(dialog.isWindow());
    // Chooses the suit by calling the handler directly with the image, then ticks the
    // confirmation, so the picture shows the form with both steps done.
    dialog.staticClicked(dialog.suitImage(2));
    dialog.confirmBox()->click();
    EXPECT_FALSE(formstest::saveWindowShot(&dialog, "vip-suit").isEmpty());
    dialog.closeForm(0);
}

// The classic deposit and withdrawal, opened by nothing in the program.
TEST_P(CashierScreenTest, ClassicDepositAndWithdrawal)
{
    // Both forms are shown as they open, without input. The deposit is closed before the
    // withdrawal is created, so the two windows do not cover each other.
    CBuyRealMoneyDialog deposit(&session, &pump);
    deposit.createDialog(nullptr);
    ASSERT_TRUE(deposit.isWindow());
    EXPECT_FALSE(formstest::saveWindowShot(&deposit, "deposit-classic").isEmpty());
    deposit.closeForm(0);
    COutRealMoneyDialog withdrawal(&session, &pump);
    withdrawal.createDialog(nullptr);
    ASSERT_TRUE(withdrawal.isWindow());
    EXPECT_FALSE(formstest::saveWindowShot(&withdrawal, "withdrawal-classic").isEmpty());
    withdrawal.closeForm(0);
}

// The test currencies with the custom moneys and a second real currency named.
class CClassicCashierCurrencies : public formstest::CTestCurrencies
{
public:
    bool getCurrencyInfo(Poker::CCurrencyInfo& out, int32_t moneyType, const CStringUtf8& a,
                         const CStringUtf8& b) override
    {
        // In the format, %1 is the place of the amount. The precision is the number of decimal
        // places: 0 for points and chips, which are counted whole, and 2 for the bonus dollars and
        // the euro.
        const struct
        {
            int32_t moneyType;
            const char* name;
            const char* format;
            int precision;
        } named[] = {{'A', "VIP points", "%1 pts", 0},
                     {'B', "Bonus dollars", "B$%1", 2},
                     {'E', "Promo chips", "%1 chips", 0},
                     {'f', "Euro", "€%1", 2}};
        for (const auto& n : named)
            if (n.moneyType == moneyType)
            {
                // Starts from an empty record, so fields the table does not name have their
                // defaults and not what the caller left in them.
                out = Poker::CCurrencyInfo();
                out.m_mt = moneyType;
                out.m_id = uint32_t(moneyType);
                out.m_prec = n.precision;
                out.m_precShow = n.precision;
                out.m_format = n.format;
                out.m_fullName = n.name;
                return true;
            }
        // Codes outside the table, such as 'R', are answered by the test currencies, so this class
        // adds names without hiding the usual ones.
        return formstest::CTestCurrencies::getCurrencyInfo(out, moneyType, a, b);
    }
};

// No form of the program opens it: the test shows it alone, with a blocked amount, a rating and
// two real-money currencies.
TEST_P(CashierScreenTest, ClassicCashier)
{
    // Declared before the dialog so that it outlives it: the holder is given its address, and the
    // dialog can ask for currencies as long as it exists.
    CClassicCashierCurrencies named;
    // The fixture's source is taken out before the new one goes in. The end of the test does the
    // same in the opposite direction.
    Poker::CCurrencyInfoSourceHolder::remove();
    Poker::CCurrencyInfoSourceHolder::install(&named);
    std::vector<Poker::CCurrencyInfo> moneyTypes(2);
    moneyTypes[0].m_mt = 'R';
    moneyTypes[0].m_name = "US dollar";
    moneyTypes[0].m_format = "$%1";
    moneyTypes[1].m_mt = 'f';
    moneyTypes[1].m_name = "Euro";
    moneyTypes[1].m_format = "€%1";
    // Changes converters shared by the whole program, not just this dialog's, which is why the
    // defaults are restored at the end.
    Poker::setMoneyTypesFromCurrencies(moneyTypes);
    services.endpoints["BannerPlaceURL"] = "https://127.0.0.1:8443/banners/lobby/";
    // A reference, so the values go into the account the recorded services hand out. They have to
    // be complete before the dialog is created.
    CClassicCashierAccount& account = classic.accountState;
    account.nick = "vega";
    account.firstName = "Ada";
    account.familyName = "Vega";
    account.address = "12 Harbour Road";
    account.city = "Springfield";
    account.state = "IL";
    account.zipCode = "62701";
    account.country = "USA";
    account.eMail = "ada.vega@example.org";
    // The five codes mix the two real currencies with the three custom moneys named by the class
    // above, so amounts of different formats and precisions appear in one picture.
    account.money['R'] = {125050, 4000};
    account.money['f'] = {30000, 0};
    account.money['A'] = {1830, 0};
    account.money['B'] = {2500, 0};
    account.money['E'] = {40, 0};
    account.tournamentMoney = 5000;
    account.blockedMoney = 1500;
    account.playerLevel = "Silver";
    account.vipStatus = 3;
    // The two entries with true are 'R' and 'f', the same two that were registered as money types
    // above; 'P' is listed with false.
    account.currencies = {{'R', true}, {'P', false}, {'f', true}};
    CCashierClassicDialog dialog(&session, &pump);
    dialog.createDialog(nullptr);
    ASSERT_TRUE(dialog.isWindow());
    EXPECT_FALSE(formstest::saveWindowShot(&dialog, "cashier-classic").isEmpty());
    dialog.closeForm(0);
    Poker::setDefaultConverters();
    // The holder must not keep the address of named, which is destroyed when the test ends. The
    // fixture's own source is put back for whatever runs next.
    Poker::CCurrencyInfoSourceHolder::remove();
    Poker::CCurrencyInfoSourceHolder::install(&currencies);
}

// Parameterised tests run only when a suite is instantiated. The single value 0 runs each test
// above once, and backEndName supplies the name shown for it.
INSTANTIATE_TEST_SUITE_P(Widgets, CashierScreenTest, ::testing::Values(0), formstest::backEndName);

} // namespace cashiertest
