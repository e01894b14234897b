// The account forms in real windows: the tournament password prompt with its name lines
// ("password-tournament.png"), the password change ("change-password.png") and the e-mail change
// ("change-email.png") with their captions, in English and German ("-de"), the address change
// ("change-address.png"), filled in with a state of the country's list, and the about box
// ("about.png"); the registration form ("new-account-form.png", widened for the long-text language
// in "new-account-form-ge.png"), the personal information ("personal-info.png") and the personal
// statistics ("statistics.png").
#include "accountfixture.h"
#include "windowshot.h"

#include "../support/colourcontrast.h"

#include "ui_cnewaccountdialog.h"

#include "config/clocalizedstringbundle.h"
#include "forms/account/cchangeaddressdialog.h"
#include "forms/account/cchangeemaildialog.h"
#include "forms/account/centerpersonalinfodialog.h"
#include "forms/account/cgamepersonalstatisticsdialog.h"
#include "forms/account/cnewaccountdialog.h"
#include "forms/account/cpassworddialog.h"
#include "forms/account/iaboutdialog.h"
#include "forms/account/ichangepassworddialog.h"
#include "gui/base/cskinsmanagers.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/iedit.h"
#include "scl/ui/iform.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace screen_account
{

using accounttest::AccountTest;
using Poker::forms::CPasswordDialog;
using Poker::forms::IChangePasswordDialog;
using Poker::scl::WIN;

// The tests put values into the fixture's account data, build a form over its session and pump,
// type into the form where needed and save a picture of the window. The account data has to be set
// before the form is created, since the tests never tell a form to reload it. Tests that run in
// two languages loop over kLanguages and hold a CLanguageScope, declared ahead of the dialog so
// that the dialog is destroyed before the texts switch back. Titles and lines are compared after
// the shot, when the window is on screen. Two helpers, titleOf and showsLine, read them through
// the Qt widget behind a form.
class AccountScreen : public AccountTest
{
};

TEST_F(AccountScreen, TheTournamentPasswordPrompt)
{
    // The number registered stays below the maximum, 12 of 90, so the tournament still has free
    // places.
    Poker::CTournamentInfoEx tournament;
    tournament.m_id = 5120;
    tournament.m_name = "Friday Freeze";
    tournament.m_maxPl = 90;
    tournament.m_numPlayersRegistered = 12;
    tournament.m_buyIn = 1000;
    tournament.m_fee = 100;
    // The call returns while the prompt is still open, so the test can fetch it through
    // openDialog. The callback ignores the password because the prompt is closed without an answer
    // being used.
    CPasswordDialog::askTournamentPassword(services.session(), services.pump(), tournament, nullptr,
                                           [](lum::base::CStringUtf8, Poker::CTournamentInfoEx) {});
    CPasswordDialog* dialog = CPasswordDialog::openDialog();
    ASSERT_NE(dialog, nullptr);
    WIN(dialog->passwordEdit())->setText("freeze");
    EXPECT_FALSE(formstest::saveWindowShot(dialog, "password-tournament").isEmpty());
    // openDialog hands out the prompt without a create call in this test, so the prompt has to be
    // closed here or it would still be open for the next test.
    EXPECT_TRUE(closePrompt());
}

// The two languages of the skin's texts: the shot's suffix and the caption a dialog carries.
struct CLanguageShot
{
    // The suffix goes to the text bundles, where an empty one selects the default English texts.
    // The shot's suffix is kept apart because it carries the hyphen of the file name: "de" gives
    // "change-password-de".
    const char* suffix;
    const char* shotSuffix;
    const char* passwordCaption;
    const char* emailCaption;
};

const CLanguageShot kLanguages[] = {{"", "", "Change password", "Change e-mail address"},
                                    {"de", "-de", "Passwort ändern", "E-Mail-Adresse ändern"}};

// The skin's and the program's texts in a language while it lives.
class CLanguageScope
{
public:
    // Both bundles are switched together, since a form can mix texts of the skin with texts of the
    // program. A dialog must be created after this, while the scope lives.
    explicit CLanguageScope(const char* suffix)
    {
        Poker::gui::CClientSkinsManager::instance().m_strings.setSuffix(suffix);
        Poker::CLocalizedStringBundle::instance().setSuffix(suffix);
    }
    // Goes back to the default texts, not to the suffix that was set before, so scopes must not be
    // nested. Because it is a destructor it also runs when a failed ASSERT leaves the test early,
    // and the following tests start in English again.
    ~CLanguageScope()
    {
        Poker::gui::CClientSkinsManager::instance().m_strings.setSuffix("");
        Poker::CLocalizedStringBundle::instance().setSuffix("");
    }
};

// Gives an empty string when the object behind the window is not a QWidget, so a comparison with a
// caption then fails instead of crashing. The window itself must not be null.
std::string titleOf(Poker::scl::IWindow* window)
{
    auto* widget = qobject_cast<QWidget*>(window->qObject());
    return widget ? widget->windowTitle().toStdString() : std::string();
}

// Whether a shown line of the window reads the text.
bool showsLine(Poker::scl::IWindow* window, const char* text)
{
    // The window has to be on screen already: isVisible is false for a child whose parent window
    // is hidden, so this is called after the shot has shown the form.
    auto* widget = qobject_cast<QWidget*>(window->qObject());
    if (widget == nullptr)
        return false;
    // Reading the "text" property covers labels, buttons and edits alike without knowing their
    // classes. A widget without that property gives an empty string. The whole text must match, so
    // a caption inside a longer line does not count.
    for (QWidget* child : widget->findChildren<QWidget*>())
        if (child->isVisible() && child->property("text").toString() == QString::fromUtf8(text))
            return true;
    return false;
}

TEST_F(AccountScreen, ThePasswordChange)
{
    account.name = "Vega";
    for (const CLanguageShot& language : kLanguages)
    {
        SCOPED_TRACE(language.shotSuffix);
        CLanguageScope scope(language.suffix);
        // The factory returns an interface, and the form is reached through dialog() and a cast.
        // The unique_ptr keeps ownership; form is a second pointer to the same dialog and must not
        // be deleted.
        std::unique_ptr<IChangePasswordDialog> dialog(
            IChangePasswordDialog::create(0, services.session(), services.pump()));
        auto* form = dynamic_cast<Poker::scl::IForm*>(&dialog->dialog());
        // The edits are filled after createDialog, which builds the window and its controls.
        form->createDialog(nullptr);
        WIN(dialog->currentEdit())->setText("old-Pw-1");
        WIN(dialog->newEdit())->setText("new-Pw-22");
        const std::string shot = std::string("change-password") + language.shotSuffix;
        EXPECT_FALSE(formstest::saveWindowShot(WIN(form), shot.c_str()).isEmpty());
        // The caption is checked twice, as the title of the window and as a line drawn inside it,
        // because the two are set separately and one could stay in the other language.
        EXPECT_EQ(titleOf(WIN(form)), language.passwordCaption);
        EXPECT_TRUE(showsLine(WIN(form), language.passwordCaption));
    }
}

TEST_F(AccountScreen, TheEmailChange)
{
    account.mail = "vega@kav.com";
    for (const CLanguageShot& language : kLanguages)
    {
        SCOPED_TRACE(language.shotSuffix);
        CLanguageScope scope(language.suffix);
        // Created inside the loop and after the scope, so each language gets a fresh dialog and no
        // text of the previous pass is carried over.
        Poker::forms::CChangeEmailDialog dialog(services.session(), services.pump());
        dialog.createDialog(nullptr);
        const std::string shot = std::string("change-email") + language.shotSuffix;
        EXPECT_FALSE(formstest::saveWindowShot(&dialog, shot.c_str()).isEmpty());
        EXPECT_EQ(titleOf(&dialog), language.emailCaption);
        EXPECT_TRUE(showsLine(&dialog, language.emailCaption));
    }
}

TEST_F(AccountScreen, TheAboutBox)
{
    // Same pattern as the password change: the unique_ptr owns the dialog and the cast reaches its
    // form.
    std::unique_ptr<Poker::forms::IAboutDialog> dialog(
        Poker::forms::IAboutDialog::create(services.session(), services.pump()));
    auto* form = dynamic_cast<Poker::scl::IForm*>(&dialog->dialog());
    form->createDialog(nullptr);
    EXPECT_FALSE(formstest::saveWindowShot(WIN(form), "about").isEmpty());
}

TEST_F(AccountScreen, TheAddressChange)
{
    // The address is filled in before the dialog is created, so the form opens on a stored address
    // and not on empty fields.
    fillAddress();
    // The room's countries by their codes: Austria's Länder, the stored one chosen.
    account.countryList = {{"Austria", "", 0, "AT"}, {"Germany", "", 0, "DE"}, {"Malta", "", 0, "MT"}};
    Poker::forms::CChangeAddressDialog dialog(services.session(), services.pump());
    dialog.createDialog(nullptr);
    EXPECT_FALSE(formstest::saveWindowShot(&dialog, "change-address").isEmpty());
}

// A designer dialog saved as <name>.png in the screenshot folder once it shows.
bool shootDialog(QWidget* widget, const char* name)
{
    widget->show();
    widget->raise();
    // Waits until the window system has really shown the window and gives up with false on a
    // timeout. The short wait after it lets pending layout and paint events run before the grab.
    if (!QTest::qWaitForWindowExposed(widget))
        return false;
    QTest::qWait(50);
    // The environment's suffix goes between the name and ".png", so runs with different settings
    // can keep their pictures side by side. The result is false when the file can't be written.
    return widget->grab().save(kavtest::screenshotDir() + "/" + name +
                               qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX") + ".png");
}

TEST_F(AccountScreen, TheRegistrationForm)
{
    account.countryList = {{"Austria", "", 0}, {"Germany", "", 0}, {"Malta", "", 21}};
    account.accountRules.licenseAgreementUrl = "https://www.kavpoker.example/terms";
    Poker::forms::CNewAccountDialog dialog(services.session(), services.pump(), nullptr, "Vega7", "secret1");
    // The repeated password equals the "secret1" given to the constructor, so the picture shows a
    // form whose two passwords agree.
    dialog.ui().m_edPasswordConfirm->setText("secret1");
    dialog.ui().m_edFirstName->setText("Vera");
    dialog.ui().m_edLastName->setText("Gast");
    dialog.ui().m_edStreetAdress->setText("Ringstrasse 5");
    dialog.ui().m_cmbCountry->setCurrentIndex(0);
    dialog.ui().m_edZip->setText("1010");
    dialog.ui().m_edCity->setText("Wien");
    dialog.ui().m_edEmail->setText("vega@kav.com");
    EXPECT_TRUE(shootDialog(&dialog, "new-account-form"));
    dialog.hide();
    // The suffix changes after the first dialog is finished and before the second is built, so
    // each form is built in one language. The skin's bundle is left alone here. The bundle is a
    // single instance shared by the tests, which is why it is set back at the end.
    Poker::CLocalizedStringBundle::instance().setSuffix("ge");
    Poker::forms::CNewAccountDialog wide(services.session(), services.pump(), nullptr, "", "");
    EXPECT_TRUE(shootDialog(&wide, "new-account-form-ge"));
    Poker::CLocalizedStringBundle::instance().setSuffix("");
}

TEST_F(AccountScreen, ThePersonalInformation)
{
    account.countryList = {{"Austria", "", 0}, {"Germany", "", 0}, {"Malta", "", 21}};
    account.info.country = "Austria";
    account.info.city = "Wien";
    account.info.dob = "1990-04-02 00:00:00";
    account.info.gender = 'M';
    account.info.firstName = "Vera";
    account.info.familyName = "Gast";
    Poker::forms::CEnterPersonalInfoDialog dialog(services.session(), services.pump());
    dialog.createDialog(nullptr);
    EXPECT_FALSE(formstest::saveWindowShot(&dialog, "personal-info").isEmpty());
}

// The date of birth's calendar opened as a click on its button opens it, in both languages
// ("personal-info-dob.png" and "personal-info-calendar.png", both also "-de"): the weekday names of the band
// over the days read on it.
TEST_F(AccountScreen, ThePersonalInformationCalendar)
{
    account.countryList = {{"Austria", "", 0}, {"Germany", "", 0}, {"Malta", "", 21}};
    account.info.country = "Austria";
    account.info.dob = "1990-04-02 00:00:00";
    for (const CLanguageShot& language : kLanguages)
    {
        SCOPED_TRACE(language.suffix);
        CLanguageScope scope(language.suffix);
        // The program's dates follow the chosen language (the application manager sets it).
        const QLocale before;
        // A widget takes over the default locale when it is created, so the default has to be
        // changed before the dialog is built. It is restored straight after createDialog, with no
        // ASSERT in between that could leave the test and pass the German locale on. For the empty
        // suffix the default is set to itself.
        QLocale::setDefault(language.suffix[0] ? QLocale(QString(language.suffix)) : before);
        Poker::forms::CEnterPersonalInfoDialog dialog(services.session(), services.pump());
        dialog.createDialog(nullptr);
        QLocale::setDefault(before);
        ASSERT_FALSE(formstest::saveWindowShot(
                         &dialog, (std::string("personal-info-dob") + language.shotSuffix).c_str())
                         .isEmpty());
        auto* editor = qobject_cast<QDateTimeEdit*>(
            dialog.control(Poker::forms::CEnterPersonalInfoDialog::kDobId)->qObject());
        ASSERT_NE(editor, nullptr);
        // The click lands 8 pixels from the right edge at half height, on the drop-down button and
        // not on the date's sections, which a click would merely select.
        QTest::mouseClick(editor, Qt::LeftButton, Qt::NoModifier,
                          QPoint(editor->width() - 8, editor->height() / 2));
        // calendarWidget is null when the editor has no calendar popup. It also returns a calendar
        // that was never opened, so the visibility check is what proves that the click worked.
        QCalendarWidget* calendar = editor->calendarWidget();
        ASSERT_NE(calendar, nullptr);
        ASSERT_TRUE(calendar->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(calendar->window()));
        QTest::qWait(50);
        EXPECT_TRUE(calendar->window()->grab().save(kavtest::screenshotDir() + "/personal-info-calendar" +
                                                    language.shotSuffix + ".png"));
        auto* view = calendar->findChild<QTableView*>("qt_calendar_calendarview");
        ASSERT_NE(view, nullptr);
        // The view's row 0 holds the weekday names. When week numbers are shown they take column
        // 0, and the days then start at column 1.
        const int firstDay = calendar->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
        for (int column = firstDay; column < firstDay + 7; ++column)
        {
            // Turns a column into Qt's weekday, Monday 1 to Sunday 7. With Sunday first and no
            // week numbers, column 0 gives (7 - 1 + 0) % 7 + 1 = 7 and column 1 gives (7 - 1 + 1)
            // % 7 + 1 = 1, Monday.
            const int day = (int(calendar->firstDayOfWeek()) - 1 + column - firstDay) % 7 + 1;
            const QImage drawn =
                view->viewport()->grab(view->visualRect(view->model()->index(0, column))).toImage();
            ASSERT_FALSE(drawn.isNull());
            // The corner pixel stands for the band's background, as the centred name does not
            // reach it. Smoothed edges of the letters blend into the band, so the strongest
            // contrast in the cell is taken as that of the text, not an average.
            const QColor band = drawn.pixelColor(1, 1);
            double best = 1;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    best = std::max(best, testsupport::contrast(drawn.pixelColor(x, y), band));
            // Weekdays in the text colour, the weekend in its own.
            EXPECT_GE(best, day <= 5 ? 4.5 : 3.0) << "weekday " << day;
        }
        // The popup is a window of its own and is closed before the next language opens another
        // one.
        calendar->window()->hide();
    }
}

// A date of birth half typed from "not set" ("personal-info-dob-typing.png", also "-de"): only the
// typed digits show, the sections still to type empty.
TEST_F(AccountScreen, ThePersonalInformationWithAHalfTypedDate)
{
    account.countryList = {{"Austria", "", 0}, {"Germany", "", 0}, {"Malta", "", 21}};
    account.info.country = "Austria";
    // An empty date is the "not set" state that the typing starts from.
    account.info.dob = "";
    for (const CLanguageShot& language : kLanguages)
    {
        SCOPED_TRACE(language.suffix);
        CLanguageScope scope(language.suffix);
        Poker::forms::CEnterPersonalInfoDialog dialog(services.session(), services.pump());
        dialog.createDialog(nullptr);
        auto* editor = qobject_cast<QDateTimeEdit*>(
            dialog.control(Poker::forms::CEnterPersonalInfoDialog::kDobId)->qObject());
        ASSERT_NE(editor, nullptr);
        auto* window = qobject_cast<QWidget*>(dialog.qObject());
        ASSERT_NE(window, nullptr);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        editor->setFocus();
        // "15" completes the day and moves on to the month, which receives the "0". The year gets
        // no digit, so the text ends with a separator: "15/0/" in English, "15.0." in German.
        QTest::keyClicks(editor, "150");
        EXPECT_EQ(language.suffix[0] ? QString("15.0.") : QString("15/0/"), editor->text());
        EXPECT_FALSE(formstest::saveWindowShot(
                         &dialog, (std::string("personal-info-dob-typing") + language.shotSuffix).c_str())
                         .isEmpty());
    }
}

TEST_F(AccountScreen, ThePersonalStatistics)
{
    Poker::cdm::CGameStatistics holdem;
    // The counts agree with each other: flops seen are 1 of 4, 2 of 3 and 3 of 12 hands, and 1 of
    // the 3 pots won was shown. Change them together, or the form would show impossible shares.
    holdem.m_handsSmallBlind = 4;
    holdem.m_handsBigBlind = 3;
    holdem.m_handsOther = 12;
    holdem.m_flopsSmallBlind = 1;
    holdem.m_flopsBigBlind = 2;
    holdem.m_flopsOther = 3;
    holdem.m_potsWon = 3;
    holdem.m_potsWonShown = 1;
    account.statistics['H'] = holdem;
    Poker::forms::CGamePersonalStatisticsDialog dialog(services.session(), services.pump());
    dialog.createDialog(nullptr);
    EXPECT_FALSE(formstest::saveWindowShot(&dialog, "statistics").isEmpty());
}

} // namespace screen_account
