// The transfer dialog and its confirmation over recorded services: the checks before a transfer,
// the amount in minor units, the nick completion, the fee text, the notes limit, the room's answer;
// the confirmation's first-deposit check, its cursor and its recipient lookup.
#include "cashierfixture.h"

#include "catalogue/catalogue.h"
#include "catalogue/transferrefusals.h"
#include "cdm/cnotification.h"
#include "forms/cashier/ctransferrealmoneyconfirmationdialog.h"
#include "forms/cashier/ctransferrealmoneydialog.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

using namespace Poker;
using namespace Poker::forms;
using Poker::cdm::CNotification;
using Poker::scl::WIN;

namespace cashiertest
{

namespace
{

// Drives the transfer dialog and its confirmation directly, with recorded services in place of the
// room. A test sets the balance, fee or nick on the shared `cashier` object, opens a dialog,
// presses OK through its handler and then reads what `cashier` and `dialogs` recorded. Answers
// from the room are built here as notifications and queued on the dialog, which takes them only
// when they name it as the requester. Typed amounts are in whole units, while balances, fees and
// sent amounts are integers in minor units, so "12.5" is sent as 1250.
std::unique_ptr<Poker::CMessage> message(const char* type)
{
    CProtocol& protocol = CProtocol::instance();
    // A missing type 7 is taken as the sign that the catalogue is not registered yet, so later
    // calls find it and do not register it again.
    if (protocol.messageType(7) == nullptr)
        Poker::catalogue::registerCatalogue(protocol);
    // The name must be one that the catalogue registers, because the type found for it is
    // dereferenced at once to get the id.
    return protocol.createMessage(nullptr, protocol.messageType(type)->id());
}

// The parameter type matters: the dialog is first converted to its sink base and only then to a
// plain address. With several bases that address can differ from the dialog's own, and a requester
// made from the dialog pointer would then not match.
const void* sinkOf(const Poker::cc::IQueuedNotificationSink* sink)
{
    return sink;
}

// The room's list of players found for a search of the requester.
std::unique_ptr<CNotification>
playersFound(const void* requester, const std::vector<std::tuple<uint32_t, uint32_t, const char*>>& players)
{
    // The caller owns the result. The tests pass .get() of the temporary, so the notification
    // lives only until the end of the statement that queues it.
    auto n = std::make_unique<CNotification>(CNotification::ntResponse);
    auto list = message("PlayerInfoLightList");
    for (const auto& [id, avatar, nick] : players)
    {
        Poker::CPlayerInfoLight p;
        p.m_id = id;
        p.m_avatar = avatar;
        p.m_nick = nick;
        list->append("players", p);
    }
    n->setMessage(std::move(list));
    // An answer travels with the kind of request it belongs to as its second message. None of the
    // request's fields are filled in here.
    n->setSecondMessage(message("GetPlayersByPartOfNick"));
    n->setRequester(requester);
    return n;
}

// The room's answer to a transfer. Code 0 is the success case; the refusal test passes other codes
// with the room's reason as text.
std::unique_ptr<CNotification> transferResult(const void* requester, int code, const char* text)
{
    auto n = std::make_unique<CNotification>(CNotification::ntResponse);
    auto result = message("Result");
    result->set<int>("resultCode", code);
    result->set("text", CStringUtf8(text));
    n->setMessage(std::move(result));
    n->setSecondMessage(message("RequestMoneyTransferToPlayer"));
    n->setRequester(requester);
    return n;
}

// Gives null when the control is not backed by a QLineEdit, so the caller asserts on it before
// typing.
QLineEdit* lineOf(scl::IWindow* window)
{
    return qobject_cast<QLineEdit*>(window->qObject());
}

} // namespace

class TransferTest : public CashierTest
{
protected:
    // The dialog reads its starting values from `cashier`, so a test sets balance, fee and nick
    // before calling this, or sends a notification afterwards.
    std::unique_ptr<CTransferRealMoneyDialog> open()
    {
        auto dialog = std::make_unique<CTransferRealMoneyDialog>(&session, &pump);
        dialog->createDialog(nullptr);
        EXPECT_TRUE(dialog->isWindow());
        // Handles the events already posted by the creation before a test touches the controls.
        QApplication::processEvents();
        return dialog;
    }
    // Types into the dialog's fields as a player does and presses OK.
    void press(CTransferRealMoneyDialog& dialog, const char* amount, const char* nick)
    {
        // The texts are set on the controls and the click handler is called by hand, so this needs
        // neither focus nor a mouse. The completion test sends real key events instead.
        WIN(dialog.amountEdit())->setText(amount);
        WIN(dialog.nickEdit())->setText(nick);
        dialog.buttonClicked(dialog.okButton());
    }
};

TEST_P(TransferTest, StartsAtTheSmallerOfAHundredAndTheBalance)
{
    const struct
    {
        int64_t balance;
        // Balances are in minor units and the amount is in whole ones: 100000 is $1000 and gives
        // 100, 10000 is exactly the limit, and 5050 is below it and gives 50.5.
        double amount;
    } cases[] = {{100000, 100.0}, {10000, 100.0}, {5050, 50.5}, {0, 0.0}};
    for (const auto& c : cases)
    {
        cashier.realBalance = c.balance;
        auto dialog = open();
        EXPECT_DOUBLE_EQ(dialog->amount(), c.amount) << c.balance;
    }
    // With nothing to send, OK refuses.
    auto dialog = open();
    // The last case left the balance at 0, so the dialog just opened starts at 0. The responder is
    // made before the click so that it catches the box.
    testsupport::CMessageBoxResponder responder(true);
    dialog->buttonClicked(dialog->okButton());
    ASSERT_EQ(responder.count(), 1);
    EXPECT_EQ(responder.texts().front(), "Please enter an amount above zero.");
    EXPECT_TRUE(dialogs.events.empty());
}

TEST_P(TransferTest, ChecksRunInOrderBeforeTheConfirmation)
{
    cashier.realBalance = 100000;
    const struct
    {
        const char* amount;
        const char* nick;
        const char* box; // empty: confirmed
        // Rows with two faults fix the order: "0" without a nick reports the amount, and "1000.01"
        // without a nick reports the balance. Exactly 1000 passes, so the whole balance may be
        // sent. 0.29 must give 29: as a double, 0.29 * 100 falls just under 29 and cutting it off
        // would send 28. "vEGA" is the player's own nick in other case, while the accented "Végà"
        // is somebody else.
        int64_t sent;
    } cases[] = {
        {"0", "", "Please enter an amount above zero.", 0},
        {"-5", "Bob", "Please enter an amount above zero.", 0},
        {"1000.01", "", "The amount is more than your balance of $1000.", 0},
        {"1000", "", "Please enter the player's nick.", 0},
        {"1000", "vEGA", "You cannot send money to yourself.", 0},
        {"1000", "Bob", "", 100000},
        {"0.29", "Bob", "", 29},
        {"12.5", "Végà", "", 1250},
    };
    for (const auto& c : cases)
    {
        auto dialog = open();
        // Cleared after opening, so that the single event expected below can only come from the
        // press.
        dialogs.events.clear();
        testsupport::CMessageBoxResponder responder(true);
        press(*dialog, c.amount, c.nick);
        if (*c.box)
        {
            ASSERT_EQ(responder.count(), 1) << c.amount << " " << c.nick;
            EXPECT_EQ(responder.texts().front().toStdString(), c.box) << c.amount << " " << c.nick;
            EXPECT_TRUE(dialogs.events.empty());
            continue;
        }
        EXPECT_EQ(responder.count(), 0) << c.amount;
        ASSERT_EQ(dialogs.events.size(), 1u) << c.amount;
        // The two zeros are the recipient's id and avatar, which are unknown for a nick typed
        // without a matching suggestion.
        EXPECT_EQ(dialogs.events.front(),
                  "confirm 0 0 " + std::string(c.nick) + " " + std::to_string(c.sent) + " ");
    }
    // Letters outside A-Z are compared as they are.
    cashier.nick = "Ærik";
    // The own nick now differs from the typed one only in the case of its first letter. That
    // letter is not folded, so the nick counts as another player and the confirmation opens.
    auto dialog = open();
    dialogs.events.clear();
    press(*dialog, "10", "ærik");
    EXPECT_EQ(dialogs.events.size(), 1u);
}

TEST_P(TransferTest, ConfirmedTransferGoesToTheRoomWithOkDisabled)
{
    auto dialog = open();
    // 0 stands for a confirmation that was declined: nothing is sent and OK stays usable, so the
    // same dialog can be pressed again below.
    dialogs.confirmation = 0;
    press(*dialog, "10", "Bob");
    EXPECT_TRUE(cashier.transfers.empty());
    EXPECT_TRUE(WIN(dialog->okButton())->isEnabled());
    dialogs.confirmation = 1;
    qobject_cast<QTextEdit*>(WIN(dialog->notesEdit())->qObject())->setPlainText("for the game");
    press(*dialog, "10", "Bob");
    ASSERT_EQ(cashier.transfers.size(), 1u);
    EXPECT_EQ(cashier.transfers.front(), "1000 Bob 82 for the game");
    // The request carries the dialog's sink address, the same value that an answer must bring back
    // to be accepted.
    EXPECT_EQ(cashier.lastRequester, sinkOf(dialog.get()));
    // OK stays disabled while the answer is awaited, which keeps a second press from sending the
    // money twice. A refusal enables it again.
    EXPECT_FALSE(WIN(dialog->okButton())->isEnabled());
}

TEST_P(TransferTest, SuggestionGivesTheRecipientItsIdAndAvatar)
{
    auto dialog = open();
    // "bobby" comes first in the list but is not the typed nick. The id and avatar must come from
    // the entry that equals "Bob", giving 8 and 80 and not 7 and 70.
    dialog->queueNotification(playersFound(sinkOf(dialog.get()), {{7, 70, "bobby"}, {8, 80, "Bob"}}).get());
    press(*dialog, "10", "Bob");
    ASSERT_EQ(dialogs.events.size(), 1u);
    EXPECT_EQ(dialogs.events.front(), "confirm 8 80 Bob 1000 ");
}

TEST_P(TransferTest, CompletionAsksFromThreeCharactersAndNotForASuggestion)
{
    auto dialog = open();
    QLineEdit* nick = lineOf(WIN(dialog->nickEdit()));
    ASSERT_NE(nick, nullptr);
    nick->setFocus();
    QTest::keyClicks(nick, "ab");
    EXPECT_TRUE(cashier.searches.empty());
    QTest::keyClicks(nick, "c");
    EXPECT_EQ(cashier.searches, std::vector<std::string>{"abc"});
    EXPECT_EQ(cashier.lastRequester, sinkOf(dialog.get()));
    // Answers the search for "abc". The suggestions it leaves behind decide whether the next key
    // asks again.
    dialog->queueNotification(playersFound(sinkOf(dialog.get()), {{1, 0, "abcd"}, {2, 0, "ABCDE"}}).get());
    EXPECT_EQ(dialog->nickEdit()->suggestionTexts(), (QStringList{"abcd", "ABCDE"}));
    EXPECT_EQ(dialog->suggestions().size(), 2u);
    QTest::keyClicks(nick, "d");
    EXPECT_EQ(cashier.searches.size(), 1u) << "abcd is a suggestion";
    // Back to "abc", then "D" makes "abcD". It differs from the suggestion "abcd" in case alone,
    // and that is enough for a new search. Only the last search is checked, so a repeated one for
    // "abc" would not fail here.
    QTest::keyClick(nick, Qt::Key_Backspace);
    QTest::keyClicks(nick, "D");
    EXPECT_EQ(cashier.searches.back(), "abcD");
    // Another requester's answer is not this dialog's.
    dialog->queueNotification(playersFound(nullptr, {{3, 0, "zzz"}}).get());
    EXPECT_EQ(dialog->suggestions().size(), 2u);
}

TEST_P(TransferTest, CommentShowsTheFee)
{
    auto dialog = open();
    const struct
    {
        bool enabled;
        double part;
        // A maximum of 0 means no cap and drops the "at most" part; 50000 is shown as $500. A part
        // of 0 or a disabled fee gives the text without a fee, even when a maximum is set.
        int64_t max;
        const char* text;
    } cases[] = {
        {true, 0.025, 0, "Available: $50. A fee of 2.5% of the amount is charged."},
        {true, 0.025, 50000, "Available: $50. A fee of 2.5% of the amount is charged, at most $500."},
        {true, 0.0, 50000, "Available: $50. The amount leaves your balance at once."},
        {false, 0.025, 0, "Available: $50. The amount leaves your balance at once."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(CTransferRealMoneyDialog::commentText(*dialog, 5000, c.enabled, c.part, c.max)),
                  c.text);
    // Both values change while the dialog is open, and the account notification makes it read them
    // again.
    cashier.fee = {true, 0.025, 0};
    cashier.realBalance = 5000;
    CNotification account(CNotification::ntAccountUpdated);
    dialog->queueNotification(&account);
    EXPECT_EQ(str(WIN(dialog->commentLabel())->text()),
              "Available: $50. A fee of 2.5% of the amount is charged.");
    EXPECT_DOUBLE_EQ(dialog->amount(), 50.0) << "the amount follows a lower balance";
}

TEST_P(TransferTest, NotesAreCutAtFiveHundred)
{
    auto dialog = open();
    auto* notes = qobject_cast<QTextEdit*>(WIN(dialog->notesEdit())->qObject());
    ASSERT_NE(notes, nullptr);
    notes->setPlainText(QString(510, QLatin1Char('n')));
    EXPECT_EQ(notes->toPlainText().size(), 500);
}

TEST_P(TransferTest, SuccessNamesTheAmountTheFeeAndTheNewBalanceAndCloses)
{
    const struct
    {
        ICashierFormsServices::CTransferFee fee;
        // The fee on 1000 is 2.5%, which is 25, so 5000 - 1000 - 25 leaves 3975, shown as $39.75.
        // With a cap of 10 it leaves 3990. A disabled fee leaves 4000 and no fee sentence.
        const char* text;
    } cases[] = {
        {{false, 0.025, 0}, "You sent $10 to Bob. Your new balance is $40."},
        {{true, 0.025, 50000},
         "You sent $10 to Bob. Your new balance is $39.75. A fee of $0.25 was charged on top."},
        {{true, 0.025, 10},
         "You sent $10 to Bob. Your new balance is $39.90. A fee of $0.10 was charged on top."},
    };
    for (const auto& c : cases)
    {
        cashier.fee = c.fee;
        cashier.realBalance = 5000;
        // The same `cashier` serves all the cases, so the count starts again for each one.
        cashier.balanceRequests = 0;
        auto dialog = open();
        // Pressed while the balance is still 5000, since the amount is checked against the balance
        // at that moment.
        press(*dialog, "10", "Bob");
        // The room's news of the new balance comes before its answer.
        cashier.realBalance = 5000 - 1000 - CTransferRealMoneyDialog::transferFeeOf(1000, c.fee);
        testsupport::CMessageBoxResponder responder(true);
        dialog->queueNotification(transferResult(sinkOf(dialog.get()), 0, "OK").get());
        webtest::settle(4);
        EXPECT_EQ(cashier.balanceRequests, 1);
        ASSERT_EQ(responder.count(), 1);
        EXPECT_EQ(responder.texts().front().toStdString(), c.text);
        EXPECT_FALSE(dialog->isWindow());
    }
}

TEST(TransferFee, ThePercentIsWrittenInTheLanguagesFigures)
{
    const struct
    {
        double part;
        const char* language;
        // Trailing zeros and an unneeded separator are dropped: 0.1 gives "10", and 0.07 gives "7"
        // although 0.07 * 100 is not exactly 7 as a double. An empty language writes a point, as
        // English does.
        const char* text;
    } cases[] = {
        {0.025, "", "2.5"}, {0.025, "en", "2.5"}, {0.025, "de", "2,5"}, {0.0125, "de", "1,25"},
        {0.1, "de", "10"},  {0.07, "en", "7"},    {0.001, "de", "0,1"}, {0.33333, "en", "33.333"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(CTransferRealMoneyDialog::percentText(c.part, c.language)), c.text)
            << c.part << " " << c.language;
}

// 2.5% of 1234 is 30.85 and becomes 31; 2.5% of 500 is 12.5 and goes up to 13. For 10000000 the
// fee would be 250000, so the cap of 50000 applies. A negative amount costs nothing.
TEST(TransferFee, RoundsToTheMinorUnitAndStopsAtTheCap)
{
    using Fee = ICashierFormsServices::CTransferFee;
    EXPECT_EQ(CTransferRealMoneyDialog::transferFeeOf(1234, Fee{true, 0.025, 0}), 31);
    EXPECT_EQ(CTransferRealMoneyDialog::transferFeeOf(500, Fee{true, 0.025, 0}), 13);
    EXPECT_EQ(CTransferRealMoneyDialog::transferFeeOf(10000000, Fee{true, 0.025, 50000}), 50000);
    EXPECT_EQ(CTransferRealMoneyDialog::transferFeeOf(1000, Fee{false, 0.025, 0}), 0);
    EXPECT_EQ(CTransferRealMoneyDialog::transferFeeOf(1000, Fee{true, 0.0, 0}), 0);
    EXPECT_EQ(CTransferRealMoneyDialog::transferFeeOf(-5, Fee{true, 0.025, 0}), 0);
}

TEST_P(TransferTest, RefusalIsWordedFromTheSkinAndStaysOpen)
{
    const struct
    {
        int code;
        const char* reason;
        // Known codes use their own words and ignore the room's reason. For other codes the reason
        // follows after a blank line, and an empty reason adds nothing, not even the blank line.
        const char* text;
    } cases[] = {
        {Poker::trUnknownNick, "no player with the nick Bob",
         "No player is called Bob. Check the nick and send again."},
        {Poker::trNotEnoughMoney, "not enough money", "Your balance does not cover the amount and the fee."},
        {Poker::trClosed, "transfers are closed for now",
         "Transfers are closed for now. Please try again later."},
        // No words of its own: the room's reason, its markup as the characters it is made of.
        {1, "<b>not enough</b> money", "The room refused the transfer.\n\n<b>not enough</b> money"},
        {77, "", "The room refused the transfer."},
    };
    for (const auto& c : cases)
    {
        auto dialog = open();
        press(*dialog, "10", "Bob");
        testsupport::CMessageBoxResponder responder(true);
        dialog->queueNotification(transferResult(sinkOf(dialog.get()), c.code, c.reason).get());
        webtest::settle(4);
        ASSERT_EQ(responder.count(), 1);
        EXPECT_EQ(responder.texts().front().toStdString(), c.text) << c.code;
        EXPECT_TRUE(dialog->isWindow());
        // Sending had disabled OK; the refusal must enable it again, or the player could not
        // correct the entry and retry.
        EXPECT_TRUE(WIN(dialog->okButton())->isEnabled());
        EXPECT_EQ(cashier.balanceRequests, 0);
    }
}

// One run per test, with back end 0. Without this line the TEST_P bodies above would have no runs
// at all.
INSTANTIATE_TEST_SUITE_P(Widgets, TransferTest, ::testing::Values(0), formstest::backEndName);

// --- the confirmation ------------------------------------------------------------------------

class ConfirmationTest : public CashierTest
{
protected:
    // An id of 0 means a recipient typed by hand and starts a nick lookup, so tests about other
    // things pass 5. The amount of 1250 is $12.50.
    std::unique_ptr<CTransferRealMoneyConfirmationDialog> open(uint32_t id = 0, uint32_t avatar = 0)
    {
        Poker::CPlayerInfoLight recipient;
        recipient.m_id = id;
        recipient.m_avatar = avatar;
        recipient.m_nick = "Bob";
        auto dialog =
            std::make_unique<CTransferRealMoneyConfirmationDialog>(&session, &pump, recipient, 1250, "notes");
        dialog->createDialog(nullptr);
        EXPECT_TRUE(dialog->isWindow());
        return dialog;
    }
    // Finishes the first-deposit check by hand, so a test can look at the dialog before and after
    // the reply. The text is the reply on success and the error on failure.
    void complete(CTransferRealMoneyConfirmationDialog& dialog, bool success, const char* text)
    {
        dialog.networkRequestComplete(nullptr, cashier.pendingRequest.get(), success, text);
    }
};

TEST_P(ConfirmationTest, WithoutTheCheckAddressOkIsEnabledAtOnce)
{
    auto dialog = open(5);
    EXPECT_TRUE(cashier.httpGets.empty());
    EXPECT_TRUE(WIN(dialog->okButton())->isEnabled());
    EXPECT_FALSE(WIN(dialog->firstDepositWarning())->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(str(WIN(dialog->playerInfo())->text()), "Bob");
}

TEST_P(ConfirmationTest, AmountNamesTheFeeAndTheTotalWhenThereIsOne)
{
    const struct
    {
        ICashierFormsServices::CTransferFee fee;
        // 2.5% of 1250 is 31.25 and rounds to 31, so the total is 1281. With a cap of 20 it is
        // 1270. Without a fee the label holds the amount alone.
        const char* text;
    } cases[] = {
        {{false, 0.025, 0}, "$12.50"},
        {{true, 0.025, 0}, "$12.50 and a fee of $0.31\n$12.81 in all"},
        {{true, 0.025, 20}, "$12.50 and a fee of $0.20\n$12.70 in all"},
    };
    for (const auto& c : cases)
    {
        cashier.fee = c.fee;
        auto dialog = open(5);
        EXPECT_EQ(str(WIN(dialog->amountLabel())->text()), c.text);
    }
}

TEST_P(ConfirmationTest, OnlyTheExactReplyOneShowsTheWarning)
{
    services.endpoints["FirstDepositBonusURL"] = "https://127.0.0.1:8443/promotions/first-deposit.html";
    const struct
    {
        const char* reply;
        // The reply is compared untrimmed, so "1 " with a space shows no warning. A reply without
        // the warning still counts as a finished check and enables OK.
        bool warning;
    } cases[] = {{"1", true}, {"1 ", false}, {"true", false}, {"0", false}};
    for (const auto& c : cases)
    {
        auto dialog = open(5);
        ASSERT_FALSE(cashier.httpGets.empty());
        EXPECT_EQ(cashier.httpGets.back(), "https://127.0.0.1:8443/promotions/first-deposit.html?std=1");
        EXPECT_FALSE(WIN(dialog->okButton())->isEnabled());
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        complete(*dialog, true, c.reply);
        // The override cursor belongs to the whole application, so one left behind would stay in
        // force after this dialog and spoil the same check in later tests.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(WIN(dialog->okButton())->isEnabled()) << c.reply;
        EXPECT_EQ(WIN(dialog->firstDepositWarning())->isVisible(), c.warning) << c.reply;
        EXPECT_EQ(WIN(dialog->firstDepositLink())->isVisible(), c.warning) << c.reply;
    }
}

TEST_P(ConfirmationTest, FailedCheckKeepsOkDisabledAndSaysSo)
{
    services.endpoints["FirstDepositBonusURL"] = "https://127.0.0.1:8443/promotions/first-deposit.html";
    auto dialog = open(5);
    complete(*dialog, false, "timeout");
    EXPECT_FALSE(WIN(dialog->okButton())->isEnabled());
    // The player sees a fixed text; the error "timeout" does not appear in it.
    EXPECT_EQ(str(WIN(dialog->warning())->text()), "The operation failed. Please try again later.");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_P(ConfirmationTest, ClosingWhilePendingCancelsAndRestoresTheCursor)
{
    services.endpoints["FirstDepositBonusURL"] = "https://127.0.0.1:8443/promotions/first-deposit.html";
    auto dialog = open(5);
    ASSERT_TRUE(dialog->checkPending());
    // Asking whether the form may close has an effect here: it also cancels the pending check and
    // gives the cursor back.
    EXPECT_TRUE(dialog->formMayClose());
    EXPECT_EQ(cashier.cancels, 1);
    EXPECT_FALSE(dialog->checkPending());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A late completion of the cancelled check changes nothing.
    complete(*dialog, true, "1");
    // "1" is the reply that would show the warning, so a hidden warning proves that the late
    // answer was dropped.
    EXPECT_FALSE(WIN(dialog->firstDepositWarning())->isVisible());
}

TEST_P(ConfirmationTest, RecipientTypedByHandIsLookedUpByItsExactNick)
{
    auto dialog = open(0);
    ASSERT_EQ(cashier.searches, std::vector<std::string>{"Bob"});
    // Neither nick equals "Bob" exactly, so the recipient stays unknown. The next answer has the
    // exact nick in second place and supplies both id and avatar.
    dialog->queueNotification(playersFound(sinkOf(dialog.get()), {{7, 70, "bob"}, {9, 90, "Bobby"}}).get());
    EXPECT_EQ(dialog->recipient().m_id, 0u) << "letter case differs";
    dialog->queueNotification(playersFound(sinkOf(dialog.get()), {{7, 70, "bob"}, {8, 80, "Bob"}}).get());
    EXPECT_EQ(dialog->recipient().m_id, 8u);
    EXPECT_EQ(dialog->recipient().m_avatar, 80u);
    // A known recipient asks nothing.
    cashier.searches.clear();
    // The avatar is 0 here, yet nothing is searched: the id alone decides whether the recipient is
    // known.
    auto known = open(8, 0);
    EXPECT_TRUE(cashier.searches.empty());
}

INSTANTIATE_TEST_SUITE_P(Widgets, ConfirmationTest, ::testing::Values(0), formstest::backEndName);

} // namespace cashiertest
