// The registration form and the personal-information form: their rules in order, the age by the
// test clock, the countries' minimum ages, what they send and how the room's answer ends them.
#include "accountfixture.h"
#include "hostwindow.h"

#include "ui_cnewaccountdialog.h"

#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "forms/account/centerpersonalinfodialog.h"
#include "forms/account/cnewaccountdialog.h"
#include "gui/base/cskinsmanagers.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/iform.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>

namespace
{

using accounttest::AccountTest;
using logintest::str;
using lum::base::CStringUtf8;
using Poker::cdm::CNotification;
using Poker::forms::CEnterPersonalInfoDialog;
using Poker::forms::CNewAccountDialog;
using Poker::scl::WIN;

// The room's "Result" to a request of the type that the requester sent.
std::unique_ptr<CNotification> reply(const char* requestType, const void* requester, int resultCode,
                                     const char* text = "")
{
    CProtocol& protocol = CProtocol::instance();
    // The protocol is one object for the whole process. Type 7 serves as the sign that the
    // catalogue is already there, so the first test that needs it registers it and later ones use
    // what they find.
    if (protocol.messageType(7) == nullptr)
        Poker::catalogue::registerCatalogue(protocol);
    auto n = std::make_unique<CNotification>(CNotification::ntResponse);
    // The result is the first message and the request it answers is the second. The request
    // carries no field values here: its type is enough to tell an answer to "Register" from one to
    // "UpdateRegistrationInfo".
    auto result = protocol.createMessage(nullptr, protocol.messageType("Result")->id());
    result->set<int>("resultCode", resultCode);
    result->set("text", CStringUtf8(text));
    n->setMessage(std::move(result));
    n->setSecondMessage(protocol.createMessage(nullptr, protocol.messageType(requestType)->id()));
    // A dialog knows its own answers by this pointer. Tests pass sinkOf() of the dialog for an
    // answer meant for it and null for one that it must ignore.
    n->setRequester(requester);
    // The tests hand a plain pointer from this temporary to queueNotification(), and the temporary
    // ends with that statement. It is not there for a later look.
    return n;
}

const void* sinkOf(Poker::cc::IQueuedNotificationSink* sink)
{
    // The sink is one of several bases of a dialog and may lie at another address than the dialog
    // itself. Converting to the sink first gives the address that the dialog sends as requester; a
    // dialog turned straight into a void pointer might not match.
    return sink;
}

// The country of the index chosen as the player chooses it.
void chooseCountry(CEnterPersonalInfoDialog& dialog, int index)
{
    auto* combo = qobject_cast<QComboBox*>(dialog.control(CEnterPersonalInfoDialog::kCountryId)->qObject());
    // On failure this returns to the calling test, which goes on without the country chosen.
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(index);
    // QComboBox sends activated() for a choice of the user and not for setCurrentIndex(), so it is
    // sent by hand. The index is set first, so that whoever hears the signal finds the new row.
    emit combo->activated(index);
    QApplication::processEvents();
}

// ---- registration

class NewAccount : public AccountTest
{
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        // The tests choose by row: 0 Austria, 1 Malta, 2 Germany. The number is the country's
        // minimum age; 0 means that it has none of its own and the general 18 is left as it is.
        account.countryList = {{"Austria", "", 0}, {"Malta", "", 21}, {"Germany", "", 0}};
        // The forms count ages by this clock and not by the machine's. With 31 May 2024 as today,
        // 31 May 2006 is the latest birth date that makes 18.
        account.testClock.setUtc("2024-05-31 12:00:00");
    }
    std::unique_ptr<CNewAccountDialog> open()
    {
        auto dialog =
            std::make_unique<CNewAccountDialog>(services.session(), services.pump(), nullptr, "", "");
        dialog->show();
        // Qt gives the keyboard focus inside the active window, so the tests that type or ask for
        // the focused field depend on this.
        QApplication::setActiveWindow(dialog.get());
        return dialog;
    }
    // Entries that pass every rule.
    static void fillValid(CNewAccountDialog& dialog, bool pickDate = true)
    {
        // The rule tests start from these entries and break one, so a new rule in the form needs a
        // matching entry here. Otherwise its message would come up in tests that are about
        // something else.
        Ui::CNewAccountDialog& ui = dialog.ui();
        ui.m_edNick->setText("Vega7");
        ui.m_edPassword->setText("secret1");
        ui.m_edPasswordConfirm->setText("secret1");
        ui.m_edFirstName->setText("Vera");
        ui.m_edLastName->setText("Gast");
        // Left out for the tests of a date that was not picked: they need the edit exactly as the
        // form sets it up.
        if (pickDate)
            ui.m_dtDob->setDate(QDate(1990, 4, 2));
        ui.m_edStreetAdress->setText("Ringstrasse 5");
        // Austria has no minimum age of its own, so this choice does not change the age that the
        // form asks for.
        ui.m_cmbCountry->setCurrentIndex(0);
        ui.m_edZip->setText("1010");
        ui.m_edCity->setText("Wien");
        ui.m_edEmail->setText("vega@kav.com");
        // A click toggles the box, so it is made only when the box is off; filling the same form
        // twice would otherwise take the confirmation back.
        if (!ui.m_chkAge->isChecked())
            ui.m_chkAge->click();
    }
    // The warning that Create gave, or "" when it sent.
    QString create(CNewAccountDialog& dialog)
    {
        // The boxes are watched around this one click, so the text belongs to this attempt and not
        // to an earlier one.
        auto& boxes = watchBoxes();
        dialog.ui().m_btnCreate->click();
        // Only the first box counts, since the form names the first broken rule. No box gives an
        // empty text, which the tests take as "passed" and then confirm in account.registered.
        const QString text = boxes.count() ? boxes.texts().front() : QString();
        stopWatchingBoxes();
        return text;
    }
};

// Each rule broken alone, over valid entries: its message and the field that gets the focus.
TEST_F(NewAccount, TheRulesInOrderNameTheFieldAndFocusIt)
{
    using Ui = Ui::CNewAccountDialog;
    struct Case
    {
        const char* name;
        // Run on the filled form of the case; it breaks one entry and leaves the others valid.
        std::function<void(Ui&)> change;
        const char* message;
        // Gives the field expected to have the focus. It is a function because every case opens a
        // new dialog, whose widgets do not exist yet when the table is made.
        std::function<QWidget*(Ui&)> focus;
    };
    const auto nick = [](Ui& ui) -> QWidget* { return ui.m_edNick; };
    const auto password = [](Ui& ui) -> QWidget* { return ui.m_edPassword; };
    const auto dob = [](Ui& ui) -> QWidget* { return ui.m_dtDob; };
    const auto email = [](Ui& ui) -> QWidget* { return ui.m_edEmail; };
    const auto setPasswords = [](const QString& text)
    {
        // Both fields get the same text, so the confirmation still matches and a rule about the
        // password itself is the one broken. The text is captured by value, because the returned
        // function runs after this call has ended.
        return [text](Ui& ui)
        {
            ui.m_edPassword->setText(text);
            ui.m_edPasswordConfirm->setText(text);
        };
    };
    // Several entries sit just at a limit. "Vega7" as the password has exactly 5 characters, so it
    // passes the length and reaches the comparison with the nick. "Ve ga" is long enough, so its
    // space is what is refused. Born on 1 June 2006 is one day short of 18 on the test clock. A
    // date after today is called not valid, not too young, and the edit's minimum date counts as
    // no date.
    const Case cases[] = {
        {"empty nick", [](Ui& ui) { ui.m_edNick->setText(""); },
         "The player name must have at least 4 characters.", nick},
        {"three letters", [](Ui& ui) { ui.m_edNick->setText("Veg"); },
         "The player name must have at least 4 characters.", nick},
        {"space in the nick", [](Ui& ui) { ui.m_edNick->setText("Ve ga"); },
         "The player name may hold only Latin letters, digits and the signs ~!@#$%^&*()_+|`=\";:?/,.-", nick},
        {"4 characters", setPasswords("abcd"), "The password must have at least 5 characters.", password},
        {"4 letters of 8 bytes", setPasswords(QString::fromUtf8("äöüß")),
         "The password must have at least 5 characters.", password},
        {"password is the nick", setPasswords("Vega7"), "The password must differ from the player name.",
         password},
        {"confirmation in other case", [](Ui& ui) { ui.m_edPasswordConfirm->setText("Secret1"); },
         "The password and its confirmation differ.",
         [](Ui& ui) -> QWidget* { return ui.m_edPasswordConfirm; }},
        {"no zip", [](Ui& ui) { ui.m_edZip->setText(""); }, "Please enter your zip code.",
         [](Ui& ui) -> QWidget* { return ui.m_edZip; }},
        {"no first name", [](Ui& ui) { ui.m_edFirstName->setText(""); }, "Please enter your first name.",
         [](Ui& ui) -> QWidget* { return ui.m_edFirstName; }},
        {"no last name", [](Ui& ui) { ui.m_edLastName->setText(""); }, "Please enter your last name.",
         [](Ui& ui) -> QWidget* { return ui.m_edLastName; }},
        {"18 tomorrow", [](Ui& ui) { ui.m_dtDob->setDate(QDate(2006, 6, 1)); },
         "You must be at least 18 years old to open an account.", dob},
        {"born after today", [](Ui& ui) { ui.m_dtDob->setDate(QDate(2030, 1, 1)); },
         "The date of birth is not valid.", dob},
        {"date set back to none", [](Ui& ui) { ui.m_dtDob->setDate(ui.m_dtDob->minimumDate()); },
         "Please enter your date of birth.", dob},
        {"no street", [](Ui& ui) { ui.m_edStreetAdress->setText(""); }, "Please enter your street address.",
         [](Ui& ui) -> QWidget* { return ui.m_edStreetAdress; }},
        {"no country", [](Ui& ui) { ui.m_cmbCountry->setCurrentIndex(-1); }, "Please enter your country.",
         [](Ui& ui) -> QWidget* { return ui.m_cmbCountry; }},
        {"no city", [](Ui& ui) { ui.m_edCity->setText(""); }, "Please enter your city.",
         [](Ui& ui) -> QWidget* { return ui.m_edCity; }},
        {"no e-mail", [](Ui& ui) { ui.m_edEmail->setText(""); }, "Please enter your e-mail address.", email},
        {"one-letter top level", [](Ui& ui) { ui.m_edEmail->setText("vega@kav.c"); },
         "The e-mail address is not valid.", email},
        {"five-letter top level", [](Ui& ui) { ui.m_edEmail->setText("vega@kav.poker"); },
         "The e-mail address is not valid.", email},
        {"age not confirmed", [](Ui& ui) { ui.m_chkAge->click(); },
         "Please confirm that you are at least 18 years old and have read the terms.",
         [](Ui& ui) -> QWidget* { return ui.m_chkAge; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new dialog for each case, so that neither a broken entry nor the focus of the case
        // before is carried over.
        auto dialog = open();
        fillValid(*dialog);
        c.change(dialog->ui());
        EXPECT_EQ(QString(c.message), create(*dialog));
        EXPECT_EQ(c.focus(dialog->ui()), dialog->focusWidget());
        // The list is not cleared between the cases, so a registration sent by any of them would
        // be seen here.
        EXPECT_TRUE(account.registered.empty());
    }
}

// Nothing picked: the date edit says so, not today's date, and the birth date is missing.
TEST_F(NewAccount, AnUnpickedBirthDateIsMissing)
{
    auto fresh = open();
    // Everything else is valid, so the missing date is the one thing left to complain about.
    fillValid(*fresh, false);
    Ui::CNewAccountDialog& ui = fresh->ui();
    // The form has to report "no date" as an empty string, not as the date that the edit holds
    // inside while it shows "Not set".
    EXPECT_TRUE(fresh->birthDate().empty());
    EXPECT_EQ(QString("Not set"), ui.m_dtDob->text());
    EXPECT_EQ(QString("Please enter your date of birth."), create(*fresh));
}

// The birth date typed in the edit's own order from the not-set text is taken; Delete over the
// whole text makes it missing again.
TEST_F(NewAccount, ABirthDateTypedOnTheKeyboardIsTaken)
{
    auto dialog = open();
    fillValid(*dialog, false);
    QDateEdit* edit = dialog->ui().m_dtDob;
    edit->setFocus();
    // The keys come from the edit's own display format, so the test does not depend on whether day
    // or month comes first.
    QTest::keyClicks(edit, QDate(1990, 4, 2).toString(edit->displayFormat()));
    EXPECT_EQ(QDate(1990, 4, 2).toString(edit->displayFormat()), edit->text());
    // The form gives the date with the year first and midnight as its time, whatever order the
    // edit shows.
    EXPECT_EQ("1990-04-02 00:00:00", str(dialog->birthDate()));
    // With the whole text selected, a single key must bring the edit back to "Not set" and not to
    // some earlier date.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(QString("Not set"), edit->text());
    EXPECT_TRUE(dialog->birthDate().empty());
    EXPECT_EQ(QString("Please enter your date of birth."), create(*dialog));
}

TEST_F(NewAccount, EighteenTodayPassesAndTheCountrysMinimumAgeStays)
{
    auto dialog = open();
    // The first country of the list has no minimum age, so the general 18 holds.
    EXPECT_EQ(18u, dialog->minAge());
    fillValid(*dialog);
    // Born on this day 18 years before the clock's date: the birthday itself counts as reached.
    dialog->ui().m_dtDob->setDate(QDate(2006, 5, 31));
    EXPECT_EQ("2006-05-31 00:00:00", str(dialog->birthDate()));
    EXPECT_EQ(QString(), create(*dialog));
    ASSERT_EQ(1u, account.registered.size());
    // Create is off while an answer is awaited. This refusal turns it on again; without it the
    // next create() would click a disabled button and get no message.
    dialog->queueNotification(reply("Register", sinkOf(dialog.get()), 1).get());
    // 21 in Malta, kept when a country without a minimum follows.
    dialog->ui().m_cmbCountry->setCurrentIndex(1);
    EXPECT_EQ(21u, dialog->minAge());
    // The sentence beside the box must name the same age as the check, so it changes together with
    // minAge().
    EXPECT_EQ(QString("I am at least 21 years old and have read the *"), dialog->ui().m_chkAge->text());
    dialog->ui().m_cmbCountry->setCurrentIndex(2);
    // Germany brings 0, which does not put 18 back: the age asked for stays at the 21 it was
    // raised to.
    EXPECT_EQ(21u, dialog->minAge());
    // The birth date is still 31 May 2006, 18 years ago today: enough for the first attempt, three
    // years short for this one.
    EXPECT_EQ(QString("You must be at least 21 years old to open an account."), create(*dialog));
    // Opened with Malta first, its age holds from the start.
    account.countryList = {{"Malta", "", 21}, {"Austria", "", 0}};
    auto maltese = open();
    EXPECT_EQ(21u, maltese->minAge());
    // The age comes from Malta as the first row although no country is chosen yet, so country() is
    // still empty and there are no states to offer.
    EXPECT_TRUE(maltese->country().empty());
    EXPECT_FALSE(maltese->ui().m_cmbState->isEnabled());
}

TEST_F(NewAccount, WithTheMinimumFieldsZipAndEmailMayStayEmpty)
{
    {
        auto dialog = open();
        EXPECT_EQ(QString("Zip code: *"), dialog->ui().m_lblZip->text());
    }
    // The rules are read for a new form, so they are changed before open(); the star behind the
    // label shows which ones hold.
    account.accountRules.requireMinimumFields = true;
    auto dialog = open();
    EXPECT_EQ(QString("Zip code:"), dialog->ui().m_lblZip->text());
    fillValid(*dialog);
    dialog->ui().m_edZip->setText("");
    dialog->ui().m_edEmail->setText("");
    EXPECT_EQ(QString(), create(*dialog));
    ASSERT_EQ(1u, account.registered.size());
    // A field that may stay empty is sent as empty text, not left out or filled with something
    // else.
    EXPECT_EQ("", str(account.registered[0].account.eMail));
    // The room may still ask for the e-mail.
    account.accountRules.requireEmail = true;
    auto strict = open();
    fillValid(*strict);
    strict->ui().m_edZip->setText("");
    strict->ui().m_edEmail->setText("");
    EXPECT_EQ(QString("Please enter your e-mail address."), create(*strict));
}

TEST_F(NewAccount, CreateSendsTheEntriesAndTheRoomsAnswerEndsOrKeepsTheForm)
{
    // The suffix holds for the whole process and is sent as notificationLang below. The last line
    // of the test sets it back, or the tests after this one would run with "en".
    Poker::CLocalizedStringBundle::instance().setSuffix("en");
    auto dialog = open();
    fillValid(*dialog);
    // Clicked as the player would; it has to arrive in the request as the letter 'F'.
    dialog->ui().m_rbFemale->click();
    dialog->ui().m_edPhone->setText("43-1-5550123");
    dialog->ui().m_edBonusCode->setText("WELCOME");
    EXPECT_EQ(QString(), create(*dialog));
    ASSERT_EQ(1u, account.registered.size());
    const auto& sent = account.registered[0];
    // The form signs the request with its own sink, which is how it knows the room's answer again.
    EXPECT_EQ(sinkOf(dialog.get()), sent.requester);
    EXPECT_EQ("secret1", str(sent.password));
    EXPECT_EQ("Vega7", str(sent.account.nickName));
    EXPECT_EQ("Vera", str(sent.account.firstName));
    EXPECT_EQ("Gast", str(sent.account.familyName));
    EXPECT_EQ("Austria", str(sent.account.country));
    // Fields that the player did not touch, here the state and further down the referrer, go out
    // as empty text.
    EXPECT_EQ("", str(sent.account.state));
    EXPECT_EQ("1990-04-02 00:00:00", str(sent.account.dob));
    EXPECT_EQ('F', sent.account.gender);
    EXPECT_EQ("43-1-5550123", str(sent.account.phoneNumber));
    EXPECT_EQ("WELCOME", str(sent.account.bonusCode));
    EXPECT_EQ("", str(sent.account.referredBy));
    // Nothing was entered for the type, the flags and the colour; the form supplies them itself.
    EXPECT_EQ(95, sent.account.tfaType);
    EXPECT_EQ(0u, sent.account.tfaFlags);
    EXPECT_EQ(0xFF0000, sent.account.proColor);
    EXPECT_EQ("en", str(sent.account.notificationLang));
    // Create stays off until an answer for this dialog comes, so a second click cannot send the
    // same registration again.
    EXPECT_FALSE(dialog->ui().m_btnCreate->isEnabled());
    // Another dialog's answer changes nothing; a refusal frees Create and keeps the entries.
    dialog->queueNotification(reply("Register", nullptr, 0, "7 Other").get());
    EXPECT_FALSE(dialog->ui().m_btnCreate->isEnabled());
    // A result code other than 0, here 1, is a refusal.
    dialog->queueNotification(reply("Register", sinkOf(dialog.get()), 1).get());
    EXPECT_TRUE(dialog->ui().m_btnCreate->isEnabled());
    EXPECT_EQ(QString("Vega7"), dialog->ui().m_edNick->text());
    // Rejected is also the value that a QDialog has before it is finished, so this line says "not
    // accepted" and the next one that the form is still open.
    EXPECT_EQ(QDialog::Rejected, dialog->result());
    EXPECT_TRUE(dialog->isVisible());
    // Success: the room's nick, a box, accepted.
    EXPECT_EQ(QString(), create(*dialog));
    // The watch has to stand before the answer is handed in, because the welcome box is expected
    // by the time queueNotification() returns.
    auto& boxes = watchBoxes();
    dialog->queueNotification(reply("Register", sinkOf(dialog.get()), 0, "1234 Vega_7").get());
    // The answer's text is "1234 Vega_7": the nick is what follows the number. It may differ from
    // the "Vega7" that was typed, and the room's version is the one that counts.
    EXPECT_EQ("Vega_7", str(dialog->nick()));
    ASSERT_EQ(1, boxes.count());
    EXPECT_EQ(QString("Your account is open. Welcome to Kav Poker!"), boxes.texts().front());
    EXPECT_EQ(QDialog::Accepted, dialog->result());
    Poker::CLocalizedStringBundle::instance().setSuffix("");
}

TEST_F(NewAccount, TheLicenseLinkTakesOnlyAWebAddress)
{
    // For a web address the words become a link; for another scheme or no address the same words
    // stand as plain text. The "&" of the address has to appear as "&amp;", because it is written
    // into an HTML attribute.
    const struct
    {
        const char* url;
        QString text;
    } cases[] = {
        {"https://kav.example/terms?a=1&b=2",
         "<a href=\"https://kav.example/terms?a=1&amp;b=2\">Terms of Use and Privacy Policy</a>."},
        {"javascript:alert(1)", "Terms of Use and Privacy Policy."},
        {"", "Terms of Use and Privacy Policy."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.url);
        account.accountRules.licenseAgreementUrl = c.url;
        auto dialog = open();
        EXPECT_EQ(c.text, dialog->ui().m_lblLicenseAgreement->text());
    }
}

TEST_F(NewAccount, LaidOutForTheScreenAndWiderForTheLongTextLanguage)
{
    // The form's sizes are given in units that grow with the screen. At 96 dots per inch the
    // factor is 1.5, so 560 by 596 units make 840 by 894 pixels. Width and height have their own
    // factor, as the two resolutions may differ.
    const double x = QGuiApplication::primaryScreen()->logicalDotsPerInchX() * 1.5 / 96.0;
    const double y = QGuiApplication::primaryScreen()->logicalDotsPerInchY() * 1.5 / 96.0;
    auto plain = open();
    // The hidden question's 45 pixels are gone.
    EXPECT_EQ(QSize(int(560 * x), int(596 * y)), plain->size());
    EXPECT_FALSE(plain->ui().m_cmbHowHear->isVisible());
    // Limits in characters. The personal-information form and the change of address have the same
    // 33 for the city.
    EXPECT_EQ(16, plain->ui().m_edNick->maxLength());
    EXPECT_EQ(33, plain->ui().m_edCity->maxLength());
    EXPECT_EQ(7, plain->ui().m_edZip->maxLength());
    EXPECT_EQ(QLineEdit::Password, plain->ui().m_edPasswordConfirm->echoMode());
    // The suffix is needed only while the form is being built, which is when the layout is chosen.
    // It is taken back at once, since the checks below work on forms that are already laid out.
    Poker::CLocalizedStringBundle::instance().setSuffix("ge");
    auto wide = open();
    Poker::CLocalizedStringBundle::instance().setSuffix("");
    // This layout is 40 units wider and 15 higher than the plain one: 600 against 560 and 611
    // against 596.
    EXPECT_EQ(QSize(int(600 * x), int(611 * y)), wide->size());
    EXPECT_EQ(plain->ui().m_edNick->y(), wide->ui().m_edNick->y());
    // The added width goes to the labels: they keep their left edge and become wider, and the
    // edits move to the right by it. The nick keeps its height in the form while the city moves
    // down, so the added height lies above the city's row.
    EXPECT_GT(wide->ui().m_edNick->x(), plain->ui().m_edNick->x());
    EXPECT_GT(wide->ui().m_lblZip->width(), plain->ui().m_lblZip->width());
    EXPECT_EQ(plain->ui().m_lblZip->x(), wide->ui().m_lblZip->x());
    EXPECT_GT(wide->ui().m_edCity->y(), plain->ui().m_edCity->y());
}

// ---- personal information

// The form texts in a language for a scope.
class CLanguage
{
public:
    // The language holds for as long as the object lives, so it has to be a named variable; a
    // temporary would switch back at the end of its own statement.
    explicit CLanguage(const char* suffix) { set(suffix); }
    // Goes back to the empty suffix and not to the one found at the start. One scope inside
    // another would therefore end the outer language as well.
    ~CLanguage() { set(""); }

private:
    static void set(const char* suffix)
    {
        // The texts come from two holders that both live as long as the process. They are switched
        // together, or one form could show two languages.
        Poker::gui::CClientSkinsManager::instance().m_strings.setSuffix(suffix);
        Poker::CLocalizedStringBundle::instance().setSuffix(suffix);
    }
};

class PersonalInfo : public AccountTest
{
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        account.countryList = {{"Austria", "", 0}, {"Malta", "", 21}, {"Germany", "", 0}};
        // Left empty so that a test can see the country being missed. Tests about something else
        // store "Austria" first, or this rule would speak before theirs.
        account.info.country = "";
        account.info.city = "Wien";
        account.info.firstName = "Vera";
        account.info.familyName = "Gast";
        account.info.gender = 'M';
        // Today for all tests here unless a case sets the clock itself.
        account.testClock.setUtc("2024-05-31 12:00:00");
    }
    void TearDown() override
    {
        // open() keeps one form for later openings. It was made with this fixture's session and
        // pump, so it has to go before the base class clears up, and the next test starts with a
        // new one.
        CEnterPersonalInfoDialog::release();
        AccountTest::TearDown();
    }
    // The warning of an accept, or "" when it passed (and sent).
    QString accept(CEnterPersonalInfoDialog& dialog)
    {
        auto& boxes = watchBoxes();
        // The same steps as a press on OK: result 1, the entries carried from the controls into
        // the members, then the question whether the form may close.
        dialog.setModalResult(1);
        EXPECT_TRUE(dialog.updateData(true));
        // False in both outcomes: after a warning, and after a pass because the form waits for the
        // room's answer. Whether anything was sent is therefore seen in account.updated and not
        // here.
        EXPECT_FALSE(dialog.formMayClose());
        const QString text = boxes.count() ? boxes.texts().front() : QString();
        stopWatchingBoxes();
        return text;
    }
};

TEST_F(PersonalInfo, TheAgeCountsToTheDayByTheCountrysMinimum)
{
    // The second and third case are each one day short of 18, once by the birth date and once by
    // today's date. Month 13 with day 45 is not a date, and a day after today cannot be a birth
    // date: both are "not valid" and not "too young". A date of zeros counts as none.
    const struct
    {
        const char* today;
        const char* dob;
        QString message;
    } cases[] = {
        {"2024-05-31 12:00:00", "2006-05-31 00:00:00", ""},
        {"2024-05-31 12:00:00", "2006-06-01 00:00:00",
         "You must be at least 18 years old to play for real money."},
        {"2024-05-30 12:00:00", "2006-05-31 00:00:00",
         "You must be at least 18 years old to play for real money."},
        {"2024-05-31 12:00:00", "2006-13-45 00:00:00", "The date of birth is not valid."},
        {"2024-05-31 12:00:00", "2024-06-01 00:00:00", "The date of birth is not valid."},
        {"2024-05-31 12:00:00", "2031-01-01 00:00:00", "The date of birth is not valid."},
        {"2024-05-31 12:00:00", "0000-00-00 00:00:00", "Please enter your date of birth."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.today) + " " + c.dob);
        account.testClock.setUtc(c.today);
        account.info.dob = c.dob;
        CEnterPersonalInfoDialog dialog(services.session(), services.pump());
        dialog.createDialog(nullptr);
        ASSERT_TRUE(dialog.isWindow());
        // No country is stored, so the country would be asked for before the date. With its box
        // hidden that rule does not apply, as the first case shows by passing.
        WIN(dialog.control(CEnterPersonalInfoDialog::kCountryId))->showWindow(false);
        EXPECT_EQ(c.message, accept(dialog));
        // One request goes out exactly when there was no message; the list is then emptied for the
        // next case.
        EXPECT_EQ(c.message.isEmpty() ? 1u : 0u, account.updated.size());
        account.updated.clear();
    }
}

// No stored date: the picker shows it as not set and none is sent; a stored date shows; a date
// picked and set back to none is none again.
TEST_F(PersonalInfo, TheDateOfBirthIsNotSetUntilPicked)
{
    account.info.country = "Austria";
    // Both the empty text and the date of zeros stand for "no date stored". The real date appears
    // with the day first in this language.
    const struct
    {
        const char* stored;
        const char* shown;
    } cases[] = {{"", "Not set"}, {"0000-00-00 00:00:00", "Not set"}, {"1990-04-02 00:00:00", "02/04/1990"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored);
        account.info.dob = c.stored;
        CEnterPersonalInfoDialog dialog(services.session(), services.pump());
        dialog.createDialog(nullptr);
        ASSERT_TRUE(dialog.isWindow());
        auto* editor =
            qobject_cast<QDateTimeEdit*>(dialog.control(CEnterPersonalInfoDialog::kDobId)->qObject());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(QString(c.shown), editor->text());
        // rfind() from position 0 asks whether the text begins with "0000". Such a date must be
        // dropped and leave the member empty; the other two are kept as they were stored.
        EXPECT_EQ(std::string(c.stored).rfind("0000", 0) == 0 ? "" : c.stored, str(dialog.m_dateOfBirth));
        account.updated.clear();
    }
    // Untouched: refused as missing, nothing sent.
    account.info.dob = "";
    CEnterPersonalInfoDialog dialog(services.session(), services.pump());
    dialog.createDialog(nullptr);
    auto* editor = qobject_cast<QDateTimeEdit*>(dialog.control(CEnterPersonalInfoDialog::kDobId)->qObject());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ("Please enter your date of birth.", accept(dialog).toStdString());
    EXPECT_TRUE(account.updated.empty());
    // Its calendar opens at today's month, still without a date.
    QTest::mouseClick(editor, Qt::LeftButton, Qt::NoModifier,
                      QPoint(editor->width() - 8, editor->height() / 2));
    QCalendarWidget* calendar = editor->calendarWidget();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->isVisible());
    // May 2024 is the month of the test clock. Neither the machine's date nor the date that the
    // edit holds while not set may decide where the calendar opens.
    EXPECT_EQ(2024, calendar->yearShown());
    EXPECT_EQ(5, calendar->monthShown());
    // The calendar pops up in a window of its own, so that window is hidden. Looking at the
    // calendar without picking a day must leave the date unset.
    calendar->window()->hide();
    EXPECT_EQ("", str(dialog.m_dateOfBirth));
    // Picked, then set back to none: none again.
    editor->setDate(QDate(1990, 4, 2));
    EXPECT_EQ("1990-04-02 00:00:00", str(dialog.m_dateOfBirth));
    // Clearing the picker has to reach the member too; a date left there would let the next
    // accept() pass.
    dialog.dobPicker().clear();
    EXPECT_EQ(QString("Not set"), editor->text());
    EXPECT_EQ("", str(dialog.m_dateOfBirth));
    EXPECT_EQ("Please enter your date of birth.", accept(dialog).toStdString());
    EXPECT_TRUE(account.updated.empty());
}

// The date of birth typed on the keyboard in the language's order, from the not-set text: the
// date is taken; Delete over the whole text and a date left half typed give the not-set state
// back, which OK refuses.
TEST_F(PersonalInfo, TheDateOfBirthIsTypedAndClearedByKeyboard)
{
    account.info.country = "Austria";
    account.info.dob = "";
    // The separators may be typed or left out. A single digit followed by its separator is a whole
    // day or month: "2.4.1990" becomes 02.04.1990. The stored form is the same for both languages.
    const struct
    {
        const char* language;
        const char* typed;
        const char* dob;
        const char* shown;
    } cases[] = {
        {"", "01/01/1990", "1990-01-01 00:00:00", "01/01/1990"},
        {"", "02041990", "1990-04-02 00:00:00", "02/04/1990"},
        {"de", "01.01.1990", "1990-01-01 00:00:00", "01.01.1990"},
        {"de", "2.4.1990", "1990-04-02 00:00:00", "02.04.1990"},
        {"de", "31121985", "1985-12-31 00:00:00", "31.12.1985"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.language) + " " + c.typed);
        // Both suffixes are set before the dialog is made, so that the edit gets the date order
        // and the "not set" text of the language.
        Poker::gui::CClientSkinsManager::instance().m_strings.setSuffix(c.language);
        Poker::CLocalizedStringBundle::instance().setSuffix(c.language);
        CEnterPersonalInfoDialog dialog(services.session(), services.pump());
        dialog.createDialog(nullptr);
        ASSERT_TRUE(dialog.isWindow());
        auto* editor =
            qobject_cast<QDateTimeEdit*>(dialog.control(CEnterPersonalInfoDialog::kDobId)->qObject());
        ASSERT_NE(editor, nullptr);
        // Typing starts from the not-set text without clearing it first: the first digit has to
        // replace that text.
        editor->setFocus();
        QTest::keyClicks(editor, c.typed);
        EXPECT_EQ(QString(c.shown), editor->text());
        EXPECT_EQ(c.dob, str(dialog.m_dateOfBirth));
        EXPECT_EQ("", accept(dialog).toStdString());
        EXPECT_EQ(1u, account.updated.size());
        // The list is emptied here so that the check after the deletion can ask for nothing sent
        // at all.
        account.updated.clear();
        // Everything selected and deleted: not set again.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Delete);
        // The empty suffix is English, so the first character of the suffix tells the two
        // languages apart.
        EXPECT_EQ(QString(c.language[0] ? "Nicht angegeben" : "Not set"), editor->text());
        EXPECT_EQ("", str(dialog.m_dateOfBirth));
        EXPECT_EQ(c.language[0] ? "Bitte geben Sie Folgendes an: Geburtsdatum."
                                : "Please enter your date of birth.",
                  accept(dialog).toStdString());
        EXPECT_TRUE(account.updated.empty());
        // Half a date, then the focus leaves: no date.
        QTest::keyClicks(editor, "0101");
        // The event is sent straight to the editor, as if Tab had moved on. No other field has to
        // take the focus, and the half date is judged when sendEvent() returns.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(editor, &out);
        EXPECT_EQ("", str(dialog.m_dateOfBirth));
    }
    // The suffixes outlive the dialogs, so they are set back for the tests that follow.
    Poker::gui::CClientSkinsManager::instance().m_strings.setSuffix("");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
}

// The form is made again after a change of language, with the room's list in the new language:
// the country chosen before is still the chosen one, by its code.
TEST_F(PersonalInfo, TheChosenCountryStaysWhenTheListChangesLanguage)
{
    account.countryList = {{"Austria", "", 0, "AT"}, {"Malta", "", 21, "MT"}, {"Germany", "", 0, "DE"}};
    // A code that the room's list does not have, so the stored country cannot explain the later
    // choice: it has to come from chooseCountry().
    account.info.country = "GB";
    account.info.dob = "1990-04-02 00:00:00";
    CEnterPersonalInfoDialog dialog(services.session(), services.pump());
    dialog.createDialog(nullptr);
    ASSERT_TRUE(dialog.isWindow());
    chooseCountry(dialog, 2);
    // This ends the window and not the dialog object, whose members carry the choice over to the
    // next createDialog().
    dialog.destroyWindow();
    account.countryList = {
        {"Österreich", "", 0, "AT"}, {"Malta", "", 21, "MT"}, {"Deutschland", "", 0, "DE"}};
    dialog.createDialog(nullptr);
    ASSERT_TRUE(dialog.isWindow());
    // Looked up again, because the widget of the first window went with it.
    auto* combo = qobject_cast<QComboBox*>(dialog.control(CEnterPersonalInfoDialog::kCountryId)->qObject());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(QString("Deutschland"), combo->currentText());
    EXPECT_EQ("", accept(dialog).toStdString());
    ASSERT_EQ(1u, account.updated.size());
    // The name that is sent comes from the new list as well: the code "DE" led from "Germany" to
    // "Deutschland", which a search by the old name would not have found.
    EXPECT_EQ("Deutschland", str(account.updated[0].account.country));
}

// Loaded in English, the language switched to German while the form is kept (the skin loaded
// again): a date typed or picked is still taken, and OK sends it.
TEST_F(PersonalInfo, ADateIsTakenAfterTheLanguageChanged)
{
    account.info.country = "Austria";
    account.info.dob = "";
    // Two ways for a date to come in: typed key by key, or set in one step as a pick in the
    // calendar does it.
    const struct
    {
        bool typed;
        const char* dob;
    } cases[] = {{true, "1990-03-15 00:00:00"}, {false, "1985-12-31 00:00:00"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.dob);
        CEnterPersonalInfoDialog dialog(services.session(), services.pump());
        dialog.createDialog(nullptr);
        ASSERT_TRUE(dialog.isWindow());
        // Declared after the dialog and so undone before it: the language is set back while the
        // dialog still exists. The dialog itself was made in English, which is what this test
        // needs.
        const CLanguage german("de");
        dialog.ReloadSkin(false);
        auto* editor =
            qobject_cast<QDateTimeEdit*>(dialog.control(CEnterPersonalInfoDialog::kDobId)->qObject());
        ASSERT_NE(editor, nullptr);
        // The German text shows that the reload reached this editor; the rest of the test would
        // otherwise prove nothing about the new language.
        EXPECT_EQ(QString("Nicht angegeben"), editor->text());
        if (c.typed)
        {
            editor->setFocus();
            // Typed in the German order with dots, though the editor was first set up for slashes.
            QTest::keyClicks(editor, "15.03.1990");
            EXPECT_EQ(QString("15.03.1990"), editor->text());
        }
        else
            editor->setDate(QDate(1985, 12, 31));
        EXPECT_EQ(c.dob, str(dialog.m_dateOfBirth));
        EXPECT_EQ("", accept(dialog).toStdString());
        ASSERT_EQ(1u, account.updated.size());
        // What is sent must agree with what the form showed as taken, so both are compared with
        // the same text.
        EXPECT_EQ(c.dob, str(account.updated[0].account.dob));
        account.updated.clear();
    }
}

// Backspace erases what the player typed back over the separators: a typed date's year, its
// separator and the month's last digit, then the digits typed anew make the date taken.
TEST_F(PersonalInfo, BackspaceErasesATypedDateOverItsSeparators)
{
    account.info.country = "Austria";
    account.info.dob = "";
    // The two languages differ in the separator, and the second case types its separators while
    // the first leaves them out. Erasing must work the same after both.
    const struct
    {
        const char* language;
        const char* typed;
        const char* retyped;
        const char* shown;
    } cases[] = {
        {"", "15031990", "41985", "15/04/1985"},
        {"de", "15.03.1990", "41985", "15.04.1985"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.language) + " " + c.typed);
        Poker::gui::CClientSkinsManager::instance().m_strings.setSuffix(c.language);
        Poker::CLocalizedStringBundle::instance().setSuffix(c.language);
        CEnterPersonalInfoDialog dialog(services.session(), services.pump());
        dialog.createDialog(nullptr);
        ASSERT_TRUE(dialog.isWindow());
        auto* editor =
            qobject_cast<QDateTimeEdit*>(dialog.control(CEnterPersonalInfoDialog::kDobId)->qObject());
        ASSERT_NE(editor, nullptr);
        editor->setFocus();
        QTest::keyClicks(editor, c.typed);
        // The date has to be complete first, or the presses below would erase something else than
        // they are meant to.
        EXPECT_EQ("1990-03-15 00:00:00", str(dialog.m_dateOfBirth));
        // Four digits of the year, then the separator and the month's 3.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(editor, Qt::Key_Backspace);
        // Five presses took the four digits of 1990 and the 3 of the month, passing over the
        // separator without a press for it. The month is left with its 0.
        EXPECT_EQ("0", editor->sectionText(QDateTimeEdit::MonthSection).toStdString())
            << editor->text().toStdString();
        // "41985" goes on where the erasing stopped: the 4 makes the month 04, the rest is the
        // year 1985, and the day 15 was not touched.
        QTest::keyClicks(editor, c.retyped);
        EXPECT_EQ(c.shown, editor->text().toStdString());
        EXPECT_EQ("1985-04-15 00:00:00", str(dialog.m_dateOfBirth));
    }
    Poker::gui::CClientSkinsManager::instance().m_strings.setSuffix("");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
}

// Backspace pressed until the typed date is gone: each press takes one typed digit, no erased
// part comes back (the year typed, the month typed), and the field ends not set.
TEST_F(PersonalInfo, BackspaceToTheStartNeverBringsAnErasedPartBack)
{
    account.info.country = "Austria";
    account.info.dob = "";
    for (const char* language : {"", "de"})
    {
        SCOPED_TRACE(language);
        Poker::gui::CClientSkinsManager::instance().m_strings.setSuffix(language);
        Poker::CLocalizedStringBundle::instance().setSuffix(language);
        CEnterPersonalInfoDialog dialog(services.session(), services.pump());
        dialog.createDialog(nullptr);
        ASSERT_TRUE(dialog.isWindow());
        auto* editor =
            qobject_cast<QDateTimeEdit*>(dialog.control(CEnterPersonalInfoDialog::kDobId)->qObject());
        ASSERT_NE(editor, nullptr);
        // Read from the untouched editor, so the end of the loop can compare with it without
        // knowing the words of either language.
        const QString notSet = editor->text();
        editor->setFocus();
        const std::string typed = "15031990";
        QTest::keyClicks(editor, QString::fromStdString(typed));
        ASSERT_EQ("1990-03-15 00:00:00", str(dialog.m_dateOfBirth));
        // Inside the loop "left" is the number of typed digits that should remain after the press,
        // from 7 down to 0. The test comes before the decrement, so the unsigned counter is not
        // used after it passes zero.
        for (size_t left = typed.size(); left-- > 0;)
        {
            QTest::keyClick(editor, Qt::Key_Backspace);
            const QString shown = editor->text();
            SCOPED_TRACE(shown.toStdString());
            QString digits;
            // Only digits in front of the cursor are collected, since that is where the typed ones
            // stand. Separators are skipped, so the rest can be compared with the beginning of
            // "15031990".
            for (const QChar c : shown.left(editor->findChild<QLineEdit*>()->cursorPosition()))
                if (c.isDigit())
                    digits += c;
            // With the last digit gone the field must show its not-set text and not a bare row of
            // separators.
            if (left == 0)
                EXPECT_EQ(notSet, shown);
            else
                EXPECT_EQ(typed.substr(0, left), digits.toStdString());
            // From the first press on the year is no longer whole, so "1990" in the text would
            // mean that the editor had filled it in again.
            if (left < 8)
                EXPECT_FALSE(shown.contains("1990"));
            // With three digits left, "150", the second digit of the month is gone, so "03" may
            // not appear any more either.
            if (left < 4)
                EXPECT_FALSE(shown.contains("03"));
        }
    }
    Poker::gui::CClientSkinsManager::instance().m_strings.setSuffix("");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
}

// Typed from "not set", a date shows only what the player typed: the sections not typed yet stay
// empty (never the values of a starting date), no date is taken until the last section is typed,
// and OK with a half typed date says the date is missing. Backspace over a typed date shows the
// same half typed text again.
TEST_F(PersonalInfo, UntypedDateSectionsStayEmpty)
{
    account.info.country = "Austria";
    account.info.dob = "";
    // Entry i is the text after i + 1 of the eight digits in "15031990". The separators are there
    // from the first digit on, with nothing between them for the parts still to come.
    const struct
    {
        const char* language;
        const char* shown[8];
    } cases[] = {
        {"", {"1//", "15//", "15/0/", "15/03/", "15/03/1", "15/03/19", "15/03/199", "15/03/1990"}},
        {"de", {"1..", "15..", "15.0.", "15.03.", "15.03.1", "15.03.19", "15.03.199", "15.03.1990"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.language);
        Poker::gui::CClientSkinsManager::instance().m_strings.setSuffix(c.language);
        Poker::CLocalizedStringBundle::instance().setSuffix(c.language);
        CEnterPersonalInfoDialog dialog(services.session(), services.pump());
        dialog.createDialog(nullptr);
        ASSERT_TRUE(dialog.isWindow());
        auto* editor =
            qobject_cast<QDateTimeEdit*>(dialog.control(CEnterPersonalInfoDialog::kDobId)->qObject());
        ASSERT_NE(editor, nullptr);
        editor->setFocus();
        const std::string typed = "15031990";
        for (size_t i = 0; i < typed.size(); ++i)
        {
            QTest::keyClick(editor, typed[i]);
            EXPECT_EQ(c.shown[i], editor->text().toStdString());
            // Up to the seventh digit, "15/03/199", there is no date at all. The eighth completes
            // the year and the whole date arrives at once.
            EXPECT_EQ(i + 1 < typed.size() ? "" : "1990-03-15 00:00:00", str(dialog.m_dateOfBirth));
        }
        // "left" is again the number of digits that remain, here 7 down to 3, so the text expected
        // is entry left - 1. The first press turns "15/03/1990" back into "15/03/199", the last
        // one leaves "15/0/".
        for (size_t left = typed.size() - 1; left > 2; --left)
        {
            QTest::keyClick(editor, Qt::Key_Backspace);
            EXPECT_EQ(c.shown[left - 1], editor->text().toStdString());
            EXPECT_EQ("", str(dialog.m_dateOfBirth));
        }
        // The words of the warning depend on the language, so any text at all will do; the next
        // line shows that nothing was sent.
        EXPECT_NE("", accept(dialog).toStdString());
        EXPECT_TRUE(account.updated.empty());
        // Return drops the half typed date; typing begins anew.
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClick(editor, '1');
        // Just the new "1" may be there. Had the half typed date survived Return, its digits would
        // show beside it.
        EXPECT_EQ(c.shown[0], editor->text().toStdString());
        EXPECT_EQ("", str(dialog.m_dateOfBirth));
    }
    Poker::gui::CClientSkinsManager::instance().m_strings.setSuffix("");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
}

// The kept form shows what is stored each time it opens: a cancelled choice is dropped, a date
// the room took stays.
TEST_F(PersonalInfo, AReopenedFormShowsWhatIsStored)
{
    account.countryList = {{"Austria", "", 0, "AT"}, {"Malta", "", 21, "MT"}, {"Germany", "", 0, "DE"}};
    account.info.country = "AT";
    account.info.dob = "1990-04-02 00:00:00";
    // open() returns the one kept form, unlike the dialogs that other tests make on the stack. The
    // test does not delete it; TearDown() releases it.
    CEnterPersonalInfoDialog* dialog =
        CEnterPersonalInfoDialog::open(services.session(), services.pump(), nullptr);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isWindow());
    // Both widgets are looked up once and used after each reopening as well: the kept form is
    // expected to go on with the same controls.
    auto* combo = qobject_cast<QComboBox*>(dialog->control(CEnterPersonalInfoDialog::kCountryId)->qObject());
    auto* editor = qobject_cast<QDateTimeEdit*>(dialog->control(CEnterPersonalInfoDialog::kDobId)->qObject());
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(QString("Austria"), combo->currentText());
    const auto reopen = [&]
    {
        // A close need not take effect at once, so the helper waits until the form has left the
        // screen. Opening it earlier would find it still visible and prove nothing.
        EXPECT_TRUE(settle([dialog] { return !dialog->isWindow() || !dialog->isVisible(); }));
        EXPECT_EQ(dialog, CEnterPersonalInfoDialog::open(services.session(), services.pump(), nullptr));
        EXPECT_TRUE(dialog->isWindow() && dialog->isVisible());
    };
    // Changed, then cancelled.
    chooseCountry(*dialog, 2);
    editor->setDate(QDate(1985, 12, 31));
    dialog->control(CEnterPersonalInfoDialog::kCityId)->setText("Graz");
    // Closes with the result of a cancel, without updateData() or any check, while country, date
    // and city all differ from what is stored.
    dialog->closeDialog(0);
    reopen();
    EXPECT_EQ(QString("Austria"), combo->currentText());
    EXPECT_EQ(QString("02/04/1990"), editor->text());
    EXPECT_EQ("Wien", str(dialog->control(CEnterPersonalInfoDialog::kCityId)->text()));
    // The member has to go back as well as the editor, since it is what the next OK would send.
    EXPECT_EQ("1990-04-02 00:00:00", str(dialog->m_dateOfBirth));
    // Changed and taken by the room.
    chooseCountry(*dialog, 2);
    editor->setDate(QDate(1985, 12, 31));
    // This sends the changes, and the form stays open until the answer in the next line closes it.
    EXPECT_EQ(QString(), accept(*dialog));
    dialog->queueNotification(reply("UpdateRegistrationInfo", sinkOf(dialog), 0).get());
    reopen();
    // The test does not write to account.info here, so the new values come from the update that
    // the room took.
    EXPECT_EQ(QString("Germany"), combo->currentText());
    EXPECT_EQ(QString("31/12/1985"), editor->text());
    EXPECT_EQ("1985-12-31 00:00:00", str(dialog->m_dateOfBirth));
}

// Escape pressed in a field of the open form, as a player presses it: the window closes as its
// Cancel closes it, and the next opening shows the stored entries, not the edit.
TEST_F(PersonalInfo, EscapeClosesTheFormWithoutTheEdit)
{
    CEnterPersonalInfoDialog* dialog =
        CEnterPersonalInfoDialog::open(services.session(), services.pump(), nullptr);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isWindow() && dialog->isVisible());
    auto* city = qobject_cast<QLineEdit*>(dialog->control(CEnterPersonalInfoDialog::kCityId)->qObject());
    ASSERT_NE(city, nullptr);
    city->setFocus();
    // The cursor goes behind "Wien" with nothing selected, so the keys are added and make "Wiener
    // Neustadt". Over a selection they would replace the city.
    city->end(false);
    QTest::keyClicks(city, "er Neustadt");
    // Makes sure that there is an edit to lose. Without it the checks at the end would pass even
    // if no key had arrived.
    ASSERT_EQ(QString("Wiener Neustadt"), city->text());
    // The key goes to the field that has the focus and not to the form, so it has to find its way
    // from there to the form's cancel.
    QTest::keyClick(city, Qt::Key_Escape);
    EXPECT_TRUE(settle([dialog] { return !dialog->isWindow() || !dialog->isVisible(); }))
        << "Escape left the form open";
    EXPECT_EQ(dialog, CEnterPersonalInfoDialog::open(services.session(), services.pump(), nullptr));
    ASSERT_TRUE(dialog->isWindow() && dialog->isVisible());
    EXPECT_EQ("Wien", str(dialog->control(CEnterPersonalInfoDialog::kCityId)->text()));
    // The member is checked beside the control, because an edit kept there could still be sent
    // later.
    EXPECT_EQ("Wien", str(dialog->m_city));
    EXPECT_TRUE(account.updated.empty()) << "the edit was sent";
}

// The room names its countries in the session's language: a form opened again after a change of
// language lists them in the new one, the stored country still chosen.
TEST_F(PersonalInfo, AReopenedFormListsTheCountriesInTheLanguageOfTheSession)
{
    account.countryList = {{"Austria", "", 0, "AT"}, {"Malta", "", 21, "MT"}, {"Germany", "", 0, "DE"}};
    account.info.country = "AT";
    CEnterPersonalInfoDialog* dialog =
        CEnterPersonalInfoDialog::open(services.session(), services.pump(), nullptr);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isWindow());
    auto* combo = qobject_cast<QComboBox*>(dialog->control(CEnterPersonalInfoDialog::kCountryId)->qObject());
    ASSERT_NE(combo, nullptr);
    // Reads the box anew on every call, so the same lambda shows the list before and after the
    // change.
    const auto items = [combo]
    {
        QStringList list;
        for (int i = 0; i < combo->count(); ++i)
            list << combo->itemText(i);
        return list.join(", ").toStdString();
    };
    EXPECT_EQ("Austria, Malta, Germany", items());
    dialog->closeDialog(0);
    EXPECT_TRUE(settle([dialog] { return !dialog->isWindow() || !dialog->isVisible(); }));
    // Changed while the form is closed: the next opening has to fetch the list again and may not
    // show the rows it kept.
    account.countryList = {
        {"Österreich", "", 0, "AT"}, {"Malta", "", 21, "MT"}, {"Deutschland", "", 0, "DE"}};
    EXPECT_EQ(dialog, CEnterPersonalInfoDialog::open(services.session(), services.pump(), nullptr));
    EXPECT_EQ("Österreich, Malta, Deutschland", items());
    EXPECT_EQ("Österreich", combo->currentText().toStdString());
    // The code is the same in both lists, and it is what ties the stored "AT" first to "Austria"
    // and then to "Österreich".
    EXPECT_EQ("AT", str(dialog->m_countryCode));
}

TEST_F(PersonalInfo, TheRequiredFieldsInOrder)
{
    // A valid date, so that no message about it gets between those for the other fields.
    account.info.dob = "1990-04-02 00:00:00";
    CEnterPersonalInfoDialog dialog(services.session(), services.pump());
    dialog.createDialog(nullptr);
    ASSERT_TRUE(dialog.isWindow());
    EXPECT_EQ(
        33, dynamic_cast<Poker::scl::IEdit*>(dialog.control(CEnterPersonalInfoDialog::kCityId))->maxLength());
    // SetUp() stores no country while city and names are filled, so the country is what is missing
    // here.
    EXPECT_EQ("Please enter your country.", accept(dialog).toStdString());
    chooseCountry(dialog, 0);
    EXPECT_EQ("Austria", str(dialog.m_country));
    // All three are emptied together and then filled again one by one. Each message must therefore
    // name the first field still empty: the city, then the first name, then the last name.
    for (const int id : {CEnterPersonalInfoDialog::kCityId, CEnterPersonalInfoDialog::kFirstNameId,
                         CEnterPersonalInfoDialog::kLastNameId})
        dialog.control(id)->setText("");
    EXPECT_EQ("Please enter your city.", accept(dialog).toStdString());
    dialog.control(CEnterPersonalInfoDialog::kCityId)->setText("Wien");
    EXPECT_EQ("Please enter your first name.", accept(dialog).toStdString());
    dialog.control(CEnterPersonalInfoDialog::kFirstNameId)->setText("Vera");
    EXPECT_EQ("Please enter your last name.", accept(dialog).toStdString());
    EXPECT_TRUE(account.updated.empty());
}

TEST_F(PersonalInfo, AMinimumOf21StaysWhenACountryWithoutOneFollows)
{
    // Born on 1 June 2004 is 19 on the test clock: old enough for 18 and too young for 21, so the
    // last message can only come from the kept age.
    account.info.dob = "2004-06-01 00:00:00";
    CEnterPersonalInfoDialog dialog(services.session(), services.pump());
    dialog.createDialog(nullptr);
    chooseCountry(dialog, 1);
    EXPECT_EQ(21, dialog.minimumAge());
    chooseCountry(dialog, 2);
    EXPECT_EQ("Germany", str(dialog.m_country));
    // Germany has no minimum of its own, and that does not lower the 21 that Malta brought.
    EXPECT_EQ(21, dialog.minimumAge());
    EXPECT_EQ("You must be at least 21 years old to play for real money.", accept(dialog).toStdString());
}

// The gender boxes show the stored gender, neither ticked when none is stored; the form sends what
// is ticked (the stored "none" when neither is), and a tick on one box takes the other's away.
TEST_F(PersonalInfo, TheGenderBoxesShowAndSendTheStoredGender)
{
    struct CGenderCase
    {
        // The gender is stored as the code of a letter in an integer; the trace line below turns
        // it back into a character.
        int32_t stored;
        bool male;
        bool female;
    };
    account.info.country = "Austria";
    account.info.dob = "1990-04-02 00:00:00";
    // '_' and a space both stand for no gender. Each has to come back as it was stored, '_' as '_'
    // and the space as a space, as long as no box is ticked.
    for (const CGenderCase& c : {CGenderCase{'M', true, false}, CGenderCase{'F', false, true},
                                 CGenderCase{'_', false, false}, CGenderCase{' ', false, false}})
    {
        SCOPED_TRACE(std::string("stored '") + char(c.stored) + "'");
        account.info.gender = c.stored;
        // The checks count the requests of one stored gender, so the list starts empty for every
        // case.
        account.updated.clear();
        CEnterPersonalInfoDialog dialog(services.session(), services.pump());
        dialog.createDialog(nullptr);
        ASSERT_TRUE(dialog.isWindow());
        auto* male = dynamic_cast<Poker::scl::ICheckBox*>(dialog.control(CEnterPersonalInfoDialog::kMaleId));
        auto* female =
            dynamic_cast<Poker::scl::ICheckBox*>(dialog.control(CEnterPersonalInfoDialog::kFemaleId));
        ASSERT_NE(male, nullptr);
        ASSERT_NE(female, nullptr);
        EXPECT_EQ(c.male, male->checkState());
        EXPECT_EQ(c.female, female->checkState());
        EXPECT_EQ(QString(), accept(dialog));
        // Nothing has been touched yet, so this request shows what the form sends on its own.
        ASSERT_EQ(1u, account.updated.size());
        EXPECT_EQ(c.stored, account.updated.back().account.gender);
        // The player ticks the box not ticked, then the other one.
        Poker::scl::ICheckBox* first = c.male ? female : male;
        Poker::scl::ICheckBox* second = c.male ? male : female;
        // The first box is one that is off: female for 'M', male in the other cases. The second
        // click then goes to the other box, so 'M' ends on male and the three others on female.
        for (Poker::scl::ICheckBox* box : {first, second})
        {
            // A real mouse click on the widget, since setting the state by code could pass by the
            // handling that clears the other box.
            QTest::mouseClick(qobject_cast<QWidget*>(WIN(box)->qObject()), Qt::LeftButton);
            EXPECT_TRUE(box->checkState());
            EXPECT_FALSE((box == male ? female : male)->checkState());
        }
        EXPECT_EQ(QString(), accept(dialog));
        // The form was not closed by the first request, so the second one comes from the same
        // dialog and is added behind it.
        ASSERT_EQ(2u, account.updated.size());
        EXPECT_EQ(second == male ? 'M' : 'F', account.updated.back().account.gender);
    }
}

// Open until the room's "Result": a refusal keeps it, code 0 closes it with 7.
TEST_F(PersonalInfo, TheRoomsAnswerDecides)
{
    account.info.country = "Austria";
    account.info.dob = "1990-04-02 00:00:00";
    CEnterPersonalInfoDialog* dialog =
        CEnterPersonalInfoDialog::open(services.session(), services.pump(), nullptr);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isWindow());
    // Opening while the form is on screen gives the same form and makes no second one.
    EXPECT_EQ(dialog, CEnterPersonalInfoDialog::open(services.session(), services.pump(), nullptr));
    EXPECT_EQ(QString(), accept(*dialog));
    // A second OK without an answer sends again, unlike the password change, which sends once and
    // waits.
    EXPECT_EQ(QString(), accept(*dialog));
    ASSERT_EQ(2u, account.updated.size());
    const auto& sent = account.updated[0];
    EXPECT_EQ("Austria", str(sent.account.country));
    EXPECT_EQ("Wien", str(sent.account.city));
    EXPECT_EQ("1990-04-02 00:00:00", str(sent.account.dob));
    EXPECT_EQ('M', sent.account.gender);
    EXPECT_EQ("Vera", str(sent.account.firstName));
    EXPECT_EQ("Gast", str(sent.account.familyName));
    EXPECT_EQ(sinkOf(dialog), sent.requester);
    dialog->queueNotification(reply("UpdateRegistrationInfo", sinkOf(dialog), 1).get());
    // A success, but for another requester; taken by mistake, it would close this form.
    dialog->queueNotification(reply("UpdateRegistrationInfo", nullptr, 0).get());
    // The condition does not come true, so this waits for its full time. A close set off by one of
    // the two answers gets the chance to happen before the next line looks.
    settle([] { return false; });
    EXPECT_TRUE(dialog->isWindow() && dialog->isVisible());
    dialog->queueNotification(reply("UpdateRegistrationInfo", sinkOf(dialog), 0).get());
    EXPECT_TRUE(settle([dialog] { return !dialog->isWindow() || !dialog->isVisible(); }));
    // 7 sets the close after the room's success apart from OK, 1, and cancel, 0, so a caller can
    // tell that the information was taken.
    EXPECT_EQ(7, dialog->modalResult());
    // Opened again, the same form shows.
    EXPECT_EQ(dialog, CEnterPersonalInfoDialog::open(services.session(), services.pump(), nullptr));
    EXPECT_TRUE(dialog->isWindow() && dialog->isVisible());
}

// Nothing in the program opens the two forms: they open over a host window of their own.
TEST_F(PersonalInfo, BothFormsOpenOverAHostWindow)
{
    kavtest::CHostWindow host(0, services.session(), services.pump());
    host.show();
    auto* parent = qobject_cast<QWidget*>(host.window().qObject());
    ASSERT_NE(parent, nullptr);
    // The registration form takes a plain QWidget as its parent and the player name to start with,
    // which must already stand in the nick field.
    CNewAccountDialog registration(services.session(), services.pump(), parent, "Vega7", "");
    EXPECT_EQ(parent, registration.parentWidget());
    EXPECT_EQ(QString("Vega7"), registration.ui().m_edNick->text());
    // The personal-information form wants its owner as a form and not as a widget, so the same
    // host is handed over through its other interface.
    auto* form = dynamic_cast<Poker::scl::IForm*>(&host.dialog());
    ASSERT_NE(form, nullptr);
    CEnterPersonalInfoDialog* dialog =
        CEnterPersonalInfoDialog::open(services.session(), services.pump(), form);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isWindow() && dialog->isVisible());
    // Opened over a host, the form has to show the stored entries just as it does without one.
    EXPECT_EQ("Wien", str(dialog->control(CEnterPersonalInfoDialog::kCityId)->text()));
}

} // namespace
