// The account forms (offscreen): the table and tournament password prompt and the password change.
#include "accountfixture.h"
#include "editedskin.h"

#include "clientcore/settings/cappsettings.h"
#include "forms/account/cchangeaddressdialog.h"
#include "forms/account/cchangeemaildialog.h"
#include "forms/account/cpassworddialog.h"
#include "forms/account/iaboutdialog.h"
#include "forms/account/ichangepassworddialog.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <optional>

namespace test_account
{

using accounttest::AccountTest;
using logintest::str;
using lum::base::CStringUtf8;
using Poker::forms::CChangeEmailDialog;
using Poker::forms::CPasswordDialog;
using Poker::forms::IChangePasswordDialog;
using Poker::scl::WIN;

// What a table prompt's completion got.
struct CTableAnswer
{
    // A default-made answer looks just like a cancelled one (not accepted, empty password), so the
    // fixture keeps it in an optional, which tells "cancelled" from "no completion yet".
    bool accepted = false;
    std::string password;
    // Read from the table record that the completion hands back, not from the one passed in, so
    // that a test can see the prompt return the table it was asked about.
    uint32_t tableId = 0;
};

// Opens prompts for one fixed table and one fixed tournament and keeps what their completions
// deliver. The completions capture the fixture and write into its members, so a prompt must not
// outlive the test that opened it.
class PasswordPrompt : public AccountTest
{
protected:
    Poker::CTableInfoPermanent table()
    {
        Poker::CTableInfoPermanent t;
        // The same number is the key of a remembered password in account.remembered and the id
        // that the completion must bring back.
        t.m_tableId = 77;
        t.m_name = "Private Oak";
        t.m_seats = 6;
        return t;
    }
    Poker::CTournamentInfoEx tournament()
    {
        Poker::CTournamentInfoEx t;
        t.m_id = 5120;
        t.m_name = "Friday Freeze";
        // The prompt shows these two numbers as "Players: 12 of 90": the registered ones first,
        // the maximum second.
        t.m_maxPl = 90;
        t.m_numPlayersRegistered = 12;
        return t;
    }
    // Returns the open prompt, or null when a remembered password has answered the request inside
    // the call; tableAnswer is then already set.
    CPasswordDialog* askTable()
    {
        return CPasswordDialog::askTablePassword(
            services.session(), services.pump(), table(), nullptr,
            [this](bool accepted, CStringUtf8 password, Poker::CTableInfoPermanent t) {
                // The password and the table are parameters of the lambda and end with it, so
                // plain copies go into the fixture.
                tableAnswer = CTableAnswer{accepted, str(password), t.m_tableId};
            });
    }
    void askTournament()
    {
        // This completion has no accepted flag. It is expected to run on OK alone, so a value in
        // tournamentPassword stands for "accepted". The prompt itself is reached through
        // openDialog() afterwards.
        CPasswordDialog::askTournamentPassword(services.session(), services.pump(), tournament(), nullptr,
                                               [this](CStringUtf8 password, Poker::CTournamentInfoEx t)
                                               {
                                                   tournamentPassword = str(password);
                                                   tournamentId = t.m_id;
                                               });
    }
    // Types into the open prompt and presses OK (1) or cancel (0).
    void answer(const char* typed, int button)
    {
        CPasswordDialog* dialog = CPasswordDialog::openDialog();
        // A failed ASSERT returns from this helper only and the calling test goes on, so callers
        // check the state of the prompt themselves after the call.
        ASSERT_NE(dialog, nullptr);
        WIN(dialog->passwordEdit())->setText(typed);
        if (button == 1)
        {
            press(dialog->okButton());
            // OK ends in one of two ways: the prompt goes, or a warning box is counted and the
            // prompt stays. Waiting for either lets one helper serve typed and empty passwords.
            // The pointer is merely compared here, not followed, because the prompt may be gone by
            // now.
            settle([this, dialog] { return CPasswordDialog::openDialog() != dialog || boxCount() > 0; });
            // A warning box goes on the next turn.
            QTest::qWait(50);
        }
        else
        {
            EXPECT_TRUE(closePrompt());
        }
    }

    // Both optionals stay empty until a completion has run. A test that opens several prompts must
    // reset them before each one, or an old value would count as a new completion.
    std::optional<CTableAnswer> tableAnswer;
    std::optional<std::string> tournamentPassword;
    uint32_t tournamentId = 0;
};

TEST_F(PasswordPrompt, ARememberedTablePasswordCompletesBeforeTheCallReturns)
{
    // The entry must be there before askTable(), which looks for it by the table's id.
    account.remembered[77] = "kept-Pw-1";
    // No events are processed between this call and the checks below it, so they pass only if the
    // completion ran inside the call. Null tells the caller that there is no prompt to wait for.
    EXPECT_EQ(nullptr, askTable());
    ASSERT_TRUE(tableAnswer.has_value());
    EXPECT_TRUE(tableAnswer->accepted);
    EXPECT_EQ("kept-Pw-1", tableAnswer->password);
    EXPECT_EQ(77u, tableAnswer->tableId);
    EXPECT_EQ(nullptr, CPasswordDialog::openDialog());
}

TEST_F(PasswordPrompt, AMessageOfSeveralLinesShowsAsOneLineAndALineFeed)
{
    // Line feeds inside the text become spaces and a single one is put at the end, but only if the
    // text had one: "a\nb\nc" gives "a b c\n", while "One line only." and the empty text come back
    // unchanged.
    const struct
    {
        const char* message;
        const char* shown;
    } cases[] = {
        {"This table is private.\nEnter its password.", "This table is private. Enter its password.\n"},
        {"One line only.", "One line only."},
        {"a\nb\nc", "a b c\n"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.shown, str(CPasswordDialog::oneLineMessage(c.message))) << c.message;
    CPasswordDialog* dialog = askTable();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog, CPasswordDialog::openDialog());
    // The prompt's own message has the same form, one line with the line feed at its end, and the
    // label must show exactly what message() returns.
    EXPECT_EQ("This table is private. Enter its password to join.\n", str(dialog->message()));
    EXPECT_EQ(str(dialog->message()), str(WIN(dialog->messageLabel())->text()));
    EXPECT_TRUE(closePrompt());
}

// Every close completes a table prompt once; a tournament prompt only on OK; an empty OK warns
// and keeps the prompt open.
TEST_F(PasswordPrompt, ClosingCompletesByModeAndResult)
{
    // Button 1 is OK and 0 is cancel. The completed column says whether the completion runs at
    // all; where it is false, the two columns after it are not compared. The accepted column is
    // read for tables alone, since a tournament's completion carries no such flag.
    const struct
    {
        bool tournamentMode;
        const char* typed;
        int button;
        bool completed;
        bool accepted;
        const char* password;
    } cases[] = {
        {false, "oak-Secret-2", 1, true, true, "oak-Secret-2"},
        {false, "typed-then-cancelled", 0, true, false, ""},
        {true, "freeze-Pw-9", 1, true, true, "freeze-Pw-9"},
        {true, "typed-then-cancelled", 0, false, false, ""},
    };
    for (const auto& c : cases)
    {
        // Without the reset the last case would fail: the tournament password of the case before
        // it would still be there and make the cancelled prompt look completed.
        tableAnswer.reset();
        tournamentPassword.reset();
        // The watch of the case before ends here and a new one starts once the prompt is shown, so
        // boxCount() further down speaks of this prompt alone.
        stopWatchingBoxes();
        if (c.tournamentMode)
            askTournament();
        else
            askTable();
        ASSERT_NE(shownPrompt(), nullptr);
        watchBoxes();
        EXPECT_EQ(c.tournamentMode, CPasswordDialog::openDialog()->tournamentMode());
        answer(c.typed, c.button);
        EXPECT_EQ(nullptr, CPasswordDialog::openDialog()) << c.typed;
        EXPECT_EQ(0, boxCount()) << c.typed;
        const bool completed = c.tournamentMode ? tournamentPassword.has_value() : tableAnswer.has_value();
        EXPECT_EQ(c.completed, completed) << c.typed;
        // A cancelled tournament prompt has delivered nothing, so there is no password or id to
        // compare.
        if (!completed)
            continue;
        if (c.tournamentMode)
        {
            EXPECT_EQ(c.password, *tournamentPassword);
            EXPECT_EQ(5120u, tournamentId);
        }
        else
        {
            EXPECT_EQ(c.accepted, tableAnswer->accepted);
            EXPECT_EQ(c.password, tableAnswer->password);
            EXPECT_EQ(77u, tableAnswer->tableId);
        }
    }
}

TEST_F(PasswordPrompt, AnEmptyPasswordWarnsAndTheLengthFollowsTheRoom)
{
    // The rule has to stand before the prompt is made, because the edit is expected to have the
    // room's limit from the start.
    account.accountRules.maxPasswordLength = 12;
    askTable();
    CPasswordDialog* dialog = shownPrompt();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(12, dialog->passwordEdit()->maxLength());
    watchBoxes();
    // Here answer() stops waiting because of the warning box, not because the prompt went. The
    // same prompt object must still be open afterwards and no completion may have run.
    answer("", 1);
    EXPECT_EQ(dialog, CPasswordDialog::openDialog());
    EXPECT_FALSE(tableAnswer.has_value());
    ASSERT_EQ(1, boxCount());
    EXPECT_EQ("Please fill in this field.", firstBox().toStdString());
    // The prompt that gave the warning must still take a password and complete. This one has 11
    // characters and so fits the limit of 12 set above.
    answer("now-Typed-3", 1);
    ASSERT_TRUE(tableAnswer.has_value());
    EXPECT_EQ("now-Typed-3", tableAnswer->password);
}

TEST_F(PasswordPrompt, TheNameLinesFollowTheNameNode)
{
    // One run with the full skin and one without the name node. The prompt is opened and closed
    // inside the lambda, so the second run builds a new one from the skin that then holds.
    const auto check = [this](bool withNode)
    {
        askTournament();
        CPasswordDialog* dialog = CPasswordDialog::openDialog();
        ASSERT_NE(dialog, nullptr);
        // The label object can be asked even when the skin has no node for it; isWindow() then
        // says that no control was made.
        EXPECT_EQ(withNode, WIN(dialog->nameLabel())->isWindow());
        if (withNode)
        {
            EXPECT_EQ("Friday Freeze", str(WIN(dialog->nameLabel())->text()));
            QStringList texts;
            // The line with the player numbers is looked for by its text among the direct children
            // of the prompt. A child without a "text" property gives an empty string, which does
            // no harm in the list.
            for (QObject* child : WIN(dialog)->qObject()->children())
                texts << child->property("text").toString();
            EXPECT_TRUE(texts.contains("Players: 12 of 90")) << texts.join('|').toStdString();
        }
        EXPECT_TRUE(closePrompt());
    };
    check(true);
    // The edited skin stands from here to the end of the test, so the check with the full skin has
    // to come first.
    const CEditedSkin skin = CEditedSkin::withoutNode("label_name");
    check(false);
}

// The rules in their order: the first broken one names the message.
TEST(ChangePasswordRules, TheFirstBrokenRuleInOrder)
{
    // Read from top to bottom, the cases give the order: a current password is there, the new one
    // is long enough, differs from the nickname, equals its confirmation and differs from the
    // current one. "Vega-Star" confirmed by "other" breaks two rules and must name the nickname.
    // Case counts: "vega-star" passes against the nickname "Vega-Star".
    const struct
    {
        const char* current;
        const char* fresh;
        const char* confirmation;
        const char* rule;
    } cases[] = {
        {"", "", "", "need-current-password"},
        {"", "Long-Enough-1", "Long-Enough-1", "need-current-password"},
        {"old-Pw-1", "abcd", "abcd", "need-long-password"},
        {"old-Pw-1", "abcde", "abcde", ""},
        // Five letters of two bytes each: five characters.
        {"old-Pw-1", "\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f\xc3\xa9", "\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f\xc3\xa9",
         ""},
        {"old-Pw-1", "\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f", "\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f",
         "need-long-password"},
        {"old-Pw-1", "Vega-Star", "Vega-Star", "need-nologin-password"},
        {"old-Pw-1", "Vega-Star", "other", "need-nologin-password"},
        {"old-Pw-1", "vega-star", "vega-star", ""},
        {"old-Pw-1", "Vega5", "vega5", "need-password-dont-much"},
        {"old-Pw-1", "old-Pw-1", "old-Pw-2", "need-password-dont-much"},
        {"old-Pw-1", "old-Pw-1", "old-Pw-1", "need-other-password"},
    };
    for (const auto& c : cases)
    {
        // Nickname and minimum length are the same for all cases. The length counts characters,
        // not bytes: the four letters that take eight bytes are still too short for 5.
        const std::string rule =
            str(IChangePasswordDialog::brokenRule("Vega-Star", c.current, c.fresh, c.confirmation, 5));
        // brokenRule() returns a whole text key such as "dlg.change-password.need-long-password".
        // The table leaves the prefix out, and an empty rule must give an empty result without it.
        EXPECT_EQ(*c.rule ? std::string("dlg.change-password.") + c.rule : std::string(), rule)
            << c.current << " / " << c.fresh << " / " << c.confirmation;
    }
}

class ChangePassword : public AccountTest
{
protected:
    // The caller owns the dialog. It is handed out after createDialog(), so its edits can be used
    // at once, and it has no parent.
    std::unique_ptr<IChangePasswordDialog> open()
    {
        std::unique_ptr<IChangePasswordDialog> dialog(
            IChangePasswordDialog::create(0, services.session(), services.pump()));
        // The form's own interface is reached by a cast from what dialog() returns; the same cast
        // serves below to set the modal result and to ask whether the form may close.
        dynamic_cast<Poker::scl::IForm*>(&dialog->dialog())->createDialog(nullptr);
        return dialog;
    }
};

TEST_F(ChangePassword, TheNameIsReadOnlyAndAShortPasswordNamesTheMinimum)
{
    account.name = "Vega";
    // Name and rules are set before open(), since the checks below expect them in the controls of
    // a freshly made dialog.
    account.accountRules.minPasswordLength = 7;
    account.accountRules.maxNicknameLength = 16;
    auto dialog = open();
    watchBoxes();
    Poker::scl::IWindow* user = WIN(dialog->userEdit());
    ASSERT_TRUE(user->isWindow());
    EXPECT_FALSE(user->isEnabled());
    EXPECT_EQ("Vega", str(user->text()));
    EXPECT_EQ(16, dialog->userEdit()->maxLength());
    WIN(dialog->currentEdit())->setText("old-Pw-1");
    // Five characters against a minimum of 7. The current password is filled in and the
    // confirmation matches, so the length is the one rule that is broken.
    WIN(dialog->newEdit())->setText("short");
    WIN(dialog->confirmationEdit())->setText("short");
    auto* form = dynamic_cast<Poker::scl::IForm*>(&dialog->dialog());
    // The modal result tells formMayClose() how the form is being closed: with 1, OK, the rules
    // are checked; with 0, cancel, they are not, as the end of this test shows.
    form->setModalResult(1);
    EXPECT_FALSE(form->formMayClose());
    ASSERT_EQ(1, boxCount());
    EXPECT_EQ("The new password needs at least 7 characters.", firstBox().toStdString());
    WIN(dialog->newEdit())->setText("long-Enough-2");
    WIN(dialog->confirmationEdit())->setText("long-Enough-2");
    // Valid fields send the change once and keep the dialog open for the room's answer.
    EXPECT_FALSE(form->formMayClose());
    // A second OK while the room has not answered must not send the change again; the single entry
    // in passwordChanges shows that it did not.
    EXPECT_FALSE(form->formMayClose());
    ASSERT_EQ(1u, account.passwordChanges.size());
    EXPECT_EQ("old-Pw-1", str(account.passwordChanges[0].current));
    EXPECT_EQ("long-Enough-2", str(account.passwordChanges[0].fresh));
    EXPECT_EQ("old-Pw-1", str(dialog->currentPassword()));
    EXPECT_EQ("long-Enough-2", str(dialog->newPassword()));
    // Under OK an empty current password would break the first rule. With result 0 it is not
    // looked at: the form may close and the box count stays at the 1 from before.
    form->setModalResult(0);
    WIN(dialog->currentEdit())->setText("");
    EXPECT_TRUE(form->formMayClose());
    EXPECT_EQ(1, boxCount());
}

// The address under the room's rules: required unless registration asks for the minimum fields
// without the e-mail; a top-level part of two to four letters.
TEST(ChangeEmailRules, RequiredAndWellFormed)
{
    // An empty fault means that the address is taken. Two and four letters, ".de" and ".info", are
    // the ends of the range; ".c" and ".games" lie one outside it. The last case has a good
    // address with more text behind it and must fail, so the whole string has to match.
    const struct
    {
        const char* email;
        bool minimumFields;
        bool requireEmail;
        const char* fault;
    } cases[] = {
        {"", false, false, "msg-required-field"},
        {"", true, false, ""},
        {"", true, true, "msg-required-field"},
        {"vega@kav.com", false, false, ""},
        {"vega.star+poker@mail.kav.de", false, false, ""},
        {"vega@kav.info", false, false, ""},
        {"vega@kav.c", false, false, "msg-incorrect-email"},
        {"vega@kav.games", false, false, "msg-incorrect-email"},
        {"vega@kav.com", true, false, ""},
        {"vega.kav.com", false, false, "msg-incorrect-email"},
        {"vega@kav.com trailing", false, false, "msg-incorrect-email"},
    };
    // addressFault() needs no dialog and returns a whole text key. Its prefix is that of the
    // registration form, though the function belongs to the change of address.
    for (const auto& c : cases)
        EXPECT_EQ(*c.fault ? std::string("dlg.new-account.") + c.fault : std::string(),
                  str(CChangeEmailDialog::addressFault(c.email, c.minimumFields, c.requireEmail)))
            << c.email << " " << c.minimumFields << c.requireEmail;
}

class ChangeEmail : public AccountTest
{
};

TEST_F(ChangeEmail, OpensFilledAndSelectedAndRefusesAnEmptyAddress)
{
    account.mail = "vega@kav.com";
    CChangeEmailDialog dialog(services.session(), services.pump());
    dialog.createDialog(nullptr);
    ASSERT_TRUE(dialog.isWindow());
    // The pending events run first, because the selection is checked next and may be set only
    // after the form is shown.
    QApplication::processEvents();
    EXPECT_EQ("vega@kav.com", str(WIN(dialog.emailEdit())->text()));
    EXPECT_EQ(12, dialog.emailEdit()->selectionLength());
    EXPECT_EQ(128, dialog.emailEdit()->maxLength());
    watchBoxes();
    WIN(dialog.emailEdit())->setText("");
    dialog.setModalResult(1);
    // updateData(true) carries the text of the edit into m_email, as the last line of the test
    // shows. It is therefore called again after the new text and before formMayClose().
    EXPECT_TRUE(dialog.updateData(true));
    EXPECT_FALSE(dialog.formMayClose());
    ASSERT_EQ(1, boxCount());
    EXPECT_EQ("Please enter your e-mail address.", firstBox().toStdString());
    WIN(dialog.emailEdit())->setText("vega@kav.de");
    EXPECT_TRUE(dialog.updateData(true));
    EXPECT_TRUE(dialog.formMayClose());
    EXPECT_EQ("vega@kav.de", str(dialog.m_email));
}

class About : public AccountTest
{
protected:
    std::unique_ptr<Poker::forms::IAboutDialog> open()
    {
        // Built like the password change above: owned by the caller, without a parent, and with
        // its window made before it is handed out.
        std::unique_ptr<Poker::forms::IAboutDialog> dialog(
            Poker::forms::IAboutDialog::create(services.session(), services.pump()));
        dynamic_cast<Poker::scl::IForm*>(&dialog->dialog())->createDialog(nullptr);
        return dialog;
    }
};

// The version label holds the full and the short version; the platform line the short one beside
// it, the full platform version alone.
TEST_F(About, VersionLinesFollowTheVersionLabel)
{
    // The expected texts are put together from the client's own version strings, so a new version
    // number does not break the test.
    const std::string full = str(Poker::cc::getClientVersion());
    const std::string shortVersion = str(Poker::cc::getShortVersion());
    {
        // This dialog ends with its block, before the skin is edited, so the one after it is built
        // from the edited skin alone.
        auto dialog = open();
        EXPECT_EQ("Version " + shortVersion + " (build " + full + ")",
                  str(WIN(dialog->versionLabel())->text()));
        EXPECT_EQ("Platform " + shortVersion, str(WIN(dialog->platformVersionLabel())->text()));
        EXPECT_EQ("https://www.kavpoker.example/", str(dialog->link()->link()));
    }
    // Without this label the platform line must change from the short version to the one that
    // getPlatformVersion() returns.
    const CEditedSkin skin = CEditedSkin::withoutNode("lbl-version");
    auto dialog = open();
    EXPECT_FALSE(WIN(dialog->versionLabel())->isWindow());
    EXPECT_EQ("Platform " + str(Poker::cc::getPlatformVersion()),
              str(WIN(dialog->platformVersionLabel())->text()));
}

TEST_F(About, TheTextLabelReplacesTheRichEdit)
{
    {
        // The node "lbl-re" decides between two controls for the same place: with it the label is
        // made and the rich edit is not, without it the rich edit is made, read-only.
        auto dialog = open();
        EXPECT_TRUE(WIN(dialog->textLabel())->isWindow());
        EXPECT_FALSE(WIN(dialog->richEdit())->isWindow());
    }
    const CEditedSkin skin = CEditedSkin::withoutNode("lbl-re");
    auto dialog = open();
    EXPECT_FALSE(WIN(dialog->textLabel())->isWindow());
    ASSERT_TRUE(WIN(dialog->richEdit())->isWindow());
    EXPECT_TRUE(dialog->richEdit()->isReadOnly());
}

TEST_F(About, WithoutTheOkButtonAnErrorBoxEndsItWithNothing)
{
    const CEditedSkin skin = CEditedSkin::withoutNode("btn-ok");
    // The watch starts before open(), because the error box comes up while the dialog is being
    // created.
    watchBoxes();
    auto dialog = open();
    EXPECT_EQ(1, boxCount());
    auto* form = dynamic_cast<Poker::scl::IForm*>(&dialog->dialog());
    // 0 is the result of a cancel, so a caller cannot take the failed dialog for an accepted one.
    EXPECT_EQ(0, form->modalResult());
    // Either state counts as ended: no window at all, or one that is hidden.
    EXPECT_FALSE(WIN(form)->isWindow() && WIN(form)->isVisible());
}

class ChangeAddress : public AccountTest
{
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        // Gives the stored address that the tests below start from, among it "Ringstrasse 5" and
        // Austria. A test that needs other values overwrites them before it makes its dialog.
        fillAddress();
    }
    std::string labelText(Poker::forms::CChangeAddressDialog& dialog, const char* node)
    {
        // The node is the skin path of the label with its leading slash, such as "/label_zip".
        return str(WIN(dialog.label(node))->text());
    }
};

// The check in its order: the street before a missing zip code, then zip, city and country; the
// zip code only while registration asks for more than the minimum fields.
TEST_F(ChangeAddress, TheFirstMissingRequiredFieldIsNamed)
{
    // An empty message means that the form may close. In the first case street and zip are both
    // empty and the street must be named. "Atlantis" as the stored country is treated as no
    // country, while Austria and Malta pass.
    const struct
    {
        bool minimumFields;
        const char* street;
        const char* zip;
        const char* city;
        const char* storedCountry;
        const char* message;
    } cases[] = {
        {false, "", "", "Wien", "Austria", "Please enter your street address."},
        {false, "Ringstrasse 5", "", "Wien", "Austria", "Please enter your zip code."},
        {true, "Ringstrasse 5", "", "Wien", "Austria", ""},
        {false, "Ringstrasse 5", "1010", "", "Austria", "Please enter your city."},
        {false, "Ringstrasse 5", "1010", "Wien", "Atlantis", "Please enter your country."},
        {false, "Ringstrasse 5", "1010", "Wien", "Malta", ""},
    };
    for (const auto& c : cases)
    {
        account.accountRules.requireMinimumFields = c.minimumFields;
        // The country is not entered through a control as the other fields are: it comes from the
        // stored information, which must be set before the dialog is made.
        account.info.country = c.storedCountry;
        Poker::forms::CChangeAddressDialog dialog(services.session(), services.pump());
        dialog.createDialog(nullptr);
        ASSERT_TRUE(dialog.isWindow());
        dialog.control(Poker::forms::CChangeAddressDialog::kStreetId)->setText(c.street);
        dialog.control(Poker::forms::CChangeAddressDialog::kZipId)->setText(c.zip);
        dialog.control(Poker::forms::CChangeAddressDialog::kCityId)->setText(c.city);
        watchBoxes();
        dialog.setModalResult(1);
        ASSERT_TRUE(dialog.updateData(true));
        // The form may close exactly when no message is expected.
        EXPECT_EQ(!*c.message, dialog.formMayClose()) << c.message;
        EXPECT_EQ(c.message, firstBox().toStdString());
        EXPECT_EQ(*c.message ? 1 : 0, boxCount());
        // Ended inside the loop, so that the next case counts its own boxes from zero.
        stopWatchingBoxes();
    }
}

TEST_F(ChangeAddress, OpensFilledWithTheMarksAndLimitsOfTheRules)
{
    for (const bool minimumFields : {false, true})
    {
        account.accountRules.requireMinimumFields = minimumFields;
        Poker::forms::CChangeAddressDialog dialog(services.session(), services.pump());
        dialog.createDialog(nullptr);
        ASSERT_TRUE(dialog.isWindow());
        EXPECT_EQ("Ringstrasse 5",
                  str(dialog.control(Poker::forms::CChangeAddressDialog::kStreetId)->text()));
        EXPECT_EQ("Austria", str(dialog.m_country));
        // The star marks a required field. Street and zip lose it when the room asks for the
        // minimum fields; the first name has none in either run.
        const std::string mark = minimumFields ? "" : " *";
        EXPECT_EQ("Street address" + mark, labelText(dialog, "/label-street"));
        EXPECT_EQ("Zip code" + mark, labelText(dialog, "/label_zip"));
        EXPECT_EQ("First name", labelText(dialog, "/label_first_name"));
        // The registration form has the same limits, 33 characters for the city and 7 for the zip
        // code.
        EXPECT_EQ(
            33, dynamic_cast<Poker::scl::IEdit*>(dialog.control(Poker::forms::CChangeAddressDialog::kCityId))
                    ->maxLength());
        EXPECT_EQ(7,
                  dynamic_cast<Poker::scl::IEdit*>(dialog.control(Poker::forms::CChangeAddressDialog::kZipId))
                      ->maxLength());
        // No country of the room has a state list: the state is off and empty.
        EXPECT_FALSE(dialog.control(Poker::forms::CChangeAddressDialog::kStateId)->isEnabled());
        EXPECT_FALSE(WIN(dialog.label("/label_state"))->isEnabled());
        EXPECT_EQ("", str(dialog.m_state));
    }
}

// The state list follows the chosen country by its code: Germany's and Austria's Länder and the US
// states, the stored state chosen; a country without one turns the field off and says so.
TEST_F(ChangeAddress, TheStatesAreTheChosenCountrysAndACountryWithoutThemSaysSo)
{
    // The last member is the country's code. The names mix English and German, so the states can
    // be found by the code and not by one language's name.
    account.countryList = {{"United Kingdom", "", 0, "GB"},
                           {"Deutschland", "", 0, "DE"},
                           {"Österreich", "", 0, "AT"},
                           {"Vereinigte Staaten", "", 0, "US"}};
    // For a country without states the box holds one row that says so, hence the count of 1. That
    // row is no state, so nothing may be kept in m_state. For the US none is stored, and the box
    // lists its states without choosing one.
    const struct
    {
        const char* country;
        const char* storedState;
        bool listed;
        int count;
        const char* shown;
        const char* kept;
    } cases[] = {
        {"GB", "", false, 1, "Not needed for this country", ""},
        {"DE", "Bayern", true, 16, "Bayern", "Bayern"},
        {"AT", "Wien", true, 9, "Wien", "Wien"},
        {"US", "", true, 51, "", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.country);
        account.info.country = c.country;
        account.info.state = c.storedState;
        Poker::forms::CChangeAddressDialog dialog(services.session(), services.pump());
        dialog.createDialog(nullptr);
        ASSERT_TRUE(dialog.isWindow());
        auto* state = dynamic_cast<Poker::scl::IComboBox*>(
            dialog.control(Poker::forms::CChangeAddressDialog::kStateId));
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(c.listed, WIN(state)->isEnabled());
        EXPECT_EQ(c.listed, WIN(dialog.label("/label_state"))->isEnabled());
        EXPECT_EQ(c.count, state->count());
        // Without a chosen row the index is negative and the box is not asked for a text; the
        // empty string stands for that.
        EXPECT_EQ(c.shown, state->currentIndex() >= 0 ? str(state->itemText(state->currentIndex())) : "");
        EXPECT_EQ(c.kept, str(dialog.m_state));
    }
    // The player picks Germany after the United Kingdom: its Länder, none chosen yet.
    account.info.country = "GB";
    account.info.state = "";
    Poker::forms::CChangeAddressDialog dialog(services.session(), services.pump());
    dialog.createDialog(nullptr);
    // The Qt widgets beneath the controls are needed here, because key presses are sent to them as
    // a player would send them.
    auto* country =
        qobject_cast<QComboBox*>(dialog.control(Poker::forms::CChangeAddressDialog::kCountryId)->qObject());
    auto* state =
        qobject_cast<QComboBox*>(dialog.control(Poker::forms::CChangeAddressDialog::kStateId)->qObject());
    ASSERT_NE(country, nullptr);
    ASSERT_NE(state, nullptr);
    // One step down from the United Kingdom in row 0 is Germany in row 1. The dialog has to take
    // the new country and fill the state box from this key alone.
    QTest::keyClick(country, Qt::Key_Down);
    EXPECT_EQ("Deutschland", str(dialog.m_country));
    EXPECT_TRUE(state->isEnabled());
    EXPECT_EQ(16, state->count());
    EXPECT_EQ("Baden-Württemberg", state->itemText(0).toStdString());
    // Baden-Württemberg is in row 0, but choosing a country chooses no state: the member stays
    // empty until the player picks one.
    EXPECT_EQ("", str(dialog.m_state));
    // Row 0 is set first so that one step down lands on row 1, Bayern, whatever row was current
    // before.
    state->setCurrentIndex(0);
    QTest::keyClick(state, Qt::Key_Down);
    EXPECT_EQ("Bayern", str(dialog.m_state));
}

} // namespace test_account
