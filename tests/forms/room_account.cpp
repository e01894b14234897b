// The account forms over a started application manager against the local room: the registration
// form's new account logs in, the password, e-mail and address changes reach the room (its texts
// shown by the manager) and come back in "UserDetails", the address form lists the room's
// countries and the personal information closes with 7 once the room took it.
#include "../clientcore/appmanagertestsupport.h"
#include "../clientcore/sessionfakes.h"
#include "../room/roomtestsupport.h"
#include "messageboxresponder.h"
#include "roomappstart.h"

#include "ui_cnewaccountdialog.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/media/ccountrieslist.h"
#include "clientcore/notify/cnotificationpump.h"
#include "forms/account/cchangeaddressdialog.h"
#include "forms/account/cchangeemaildialog.h"
#include "forms/account/centerpersonalinfodialog.h"
#include "forms/account/cnewaccountdialog.h"
#include "forms/account/ichangepassworddialog.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/iform.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace roomaccounttest
{

using lum::base::CStringUtf8;
using Poker::scl::WIN;

std::string text(const CStringUtf8& value)
{
    // Copies by length, so a zero byte inside the value would not cut it short, and gives the
    // checks a type they can print.
    return std::string(value.c_str(), value.size());
}

// Each test gets its own room with one existing player, alice, and a manager started against it,
// so changes made by one test are not seen by the next.
class RoomAccount : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before the start so that boxes shown during it already go to the fake and into
        // m_log.
        m_manager.setSessionUi(&m_sessionUi);
        // A fatal failure here makes the test framework skip the test body, while TearDown still
        // runs.
        ASSERT_TRUE(roomapptest::startApp(m_room, m_home, m_manager, m_windows, m_mainWindow));
    }
    void TearDown() override
    {
        // Undoes the setup from the outside in. The personal information dialog goes first because
        // it works on the manager's data model and pump; this also covers a test that ended before
        // releasing it. The manager is stopped last.
        Poker::forms::CEnterPersonalInfoDialog::release();
        m_manager.setSessionUi(nullptr);
        Poker::cc::CAppManager::setInstance(nullptr);
        m_manager.stopApp();
    }

    // Runs the manager's events until the condition holds (or the room's time limit passes).
    static bool until(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        // The condition is tested before any events run, so one that already holds costs no time.
        while (!done() && timer.elapsed() < roomtest::kLimit.count())
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            // A short pause keeps the loop from spinning while the room prepares its reply.
            QThread::msleep(2);
        }
        // Asked once more, so a change in the last round still counts. The condition may thus run
        // many times and should have no side effects.
        return done();
    }
    Poker::cdm::CClientDataModel& model() { return *m_manager.dataModel(); }
    Poker::cc::CNotificationPump* pump() { return m_manager.notificationPump(); }
    void logIn(const char* login, const char* password)
    {
        model().login(login, password, CStringUtf8(), '_', m_manager.requester());
        // An ASSERT in a helper leaves just the helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well. The room's conversation is printed on
        // failure.
        ASSERT_TRUE(until([&] { return model().isAuthorized(); })) << m_room.conversation();
        // The account details are awaited separately from the login itself. Without this wait a
        // test could read them while still blank.
        ASSERT_TRUE(until([&] { return !model().account().info().nickName.empty(); }));
    }
    void logOut()
    {
        ASSERT_TRUE(m_manager.logout(nullptr, false));
        // Waits for the end of the session. Otherwise a logIn() right after could see the old
        // authorized state and pass without a new login.
        ASSERT_TRUE(until([&] { return !model().isAuthorized(); }));
    }
    bool countriesArrived()
    {
        // The local room offers eight countries. The forms take their lists from here, so tests
        // wait for this before opening one.
        return until([&] { return m_manager.getCountriesList()->countries().size() == 8; });
    }
    // A box the manager showed (plain or skinned) with the text.
    bool boxShown(const std::string& part)
    {
        return until(
            [&]
            {
                // Looks through the whole log since the start, not just new lines, so the text
                // should be one that no earlier box could have shown.
                return std::any_of(m_log.begin(), m_log.end(),
                                   [&](const std::string& line)
                                   {
                                       // rfind() with position 0 matches at the start of the line
                                       // alone. Other log lines that happen to contain the text
                                       // are therefore not taken for a box.
                                       return (line.rfind("box ", 0) == 0 ||
                                               line.rfind("skinned box ", 0) == 0) &&
                                              line.find(part) != std::string::npos;
                                   });
            });
    }
    std::string logText() const
    {
        std::string all;
        for (const std::string& line : m_log)
            all += line + "\n";
        return all;
    }
    // Closing with 1 as the player's OK does: the fields read, the checks passed.
    static bool accepts(Poker::scl::IForm& form)
    {
        // The result is set first, because the form's checks run for a close with that result.
        form.setModalResult(1);
        // formMayClose() is not asked when reading the fields has failed. A false can mean a
        // refused field, but also a form that stays open while it waits for the room.
        return form.updateData(true) && form.formMayClose();
    }

    // The login and password used by the tests that start as an existing player.
    roomtest::Room m_room{{}, {{"alice", "pw-Secret-91", "", ""}}};
    appmanagertest::CManagerHome m_home;
    appmanagertest::CFakeWindows m_windows;
    appmanagertest::CFakeMainWindow m_mainWindow;
    // Declared before the fake UI, which writes into it. The manager comes last and so is
    // destroyed before the fakes and the room it uses.
    sessiontest::Log m_log;
    sessiontest::CFakeSessionUi m_sessionUi{m_log};
    Poker::cc::CAppManager m_manager{nullptr};
};

TEST_F(RoomAccount, TheFormsNewAccountLogsIn)
{
    // Needed before the dialog is built: its country box is checked for all eight entries right
    // after construction.
    ASSERT_TRUE(countriesArrived());
    Poker::testsupport::CMessageBoxResponder boxes;
    Poker::forms::CNewAccountDialog dialog(&model(), pump(), nullptr, "Orion7", "Stars-77");
    ASSERT_EQ(8, dialog.ui().m_cmbCountry->count());
    Ui::CNewAccountDialog& ui = dialog.ui();
    // The nickname and password were passed to the constructor, so just the confirmation has to be
    // filled in.
    ui.m_edPasswordConfirm->setText("Stars-77");
    ui.m_edFirstName->setText("Orla");
    ui.m_edLastName->setText("Ried");
    ui.m_dtDob->setDate(QDate(1990, 4, 2));
    ui.m_edStreetAdress->setText("Hauptstrasse 1");
    // Index 1 is Germany, which the account details confirm after the login.
    ui.m_cmbCountry->setCurrentIndex(1);
    ui.m_edZip->setText("10115");
    ui.m_edCity->setText("Berlin");
    ui.m_edEmail->setText("orion@kav.com");
    // Clicked like a user would, so handlers of the check box run as well.
    ui.m_chkAge->click();
    ui.m_btnCreate->click();
    // A failed field check would have put up a box during the click, so this tells a form error
    // from a refusal by the room.
    ASSERT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
    // The dialog is accepted only after the event loop has run, so the wait covers the exchange
    // with the room.
    ASSERT_TRUE(until([&] { return dialog.result() == QDialog::Accepted; })) << m_room.conversation();
    EXPECT_EQ("Orion7", text(dialog.nick()));
    // The success box (the manager's bundle has no texts here: the id).
    ASSERT_EQ(1, boxes.count());
    EXPECT_TRUE(boxes.texts().front().contains("sucess-added")) << boxes.texts().front().toStdString();
    // Logging in with the new data proves that the account exists in the room and not merely that
    // the dialog closed.
    ASSERT_NO_FATAL_FAILURE(logIn("Orion7", "Stars-77"));
    EXPECT_TRUE(until([&] { return model().account().info().country == "Germany"; }));
    EXPECT_EQ("Berlin", text(model().account().info().city));
    // The date entered as 2 April 1990 comes back as text with a midnight time.
    EXPECT_EQ("1990-04-02 00:00:00", text(model().account().info().dob));
}

// The dialog sends the change itself and stays open: a wrong current password shows the room's
// text in the dialog's sentence, the right one closes it and changes the password for the next
// login.
TEST_F(RoomAccount, AChangedPasswordWorksAfterLogout)
{
    ASSERT_NO_FATAL_FAILURE(logIn("alice", "pw-Secret-91"));
    Poker::testsupport::CMessageBoxResponder boxes;
    // create() hands over a new dialog, which the unique_ptr deletes at the end of the test.
    std::unique_ptr<Poker::forms::IChangePasswordDialog> dialog(
        Poker::forms::IChangePasswordDialog::create(0, &model(), pump()));
    auto* form = dynamic_cast<Poker::scl::IForm*>(&dialog->dialog());
    form->createDialog(nullptr);
    EXPECT_EQ("alice", text(WIN(dialog->userEdit())->text()));
    // The new password and its confirmation are the same text, so the current password is the one
    // thing that can be wrong.
    const auto change = [&](const char* current, const char* fresh)
    {
        WIN(dialog->currentEdit())->setText(current);
        WIN(dialog->newEdit())->setText(fresh);
        WIN(dialog->confirmationEdit())->setText(fresh);
        // Open while the room answers.
        EXPECT_FALSE(accepts(*form));
        // Tells the two meanings of a refused close apart: the fields passed and the request is
        // under way.
        EXPECT_TRUE(dialog->waitsForTheRoom());
    };
    change("pw-Wrong-91", "pw-Fresh-22");
    EXPECT_TRUE(until([&] { return boxes.count() > 0; })) << m_room.conversation();
    ASSERT_EQ(1, boxes.count());
    // The dialog's own sentence comes first and the room's text is put at its end.
    EXPECT_EQ("The password was not changed. The server answered: The old password is wrong.",
              boxes.texts().front().toStdString());
    EXPECT_TRUE(dialog->dialog().dialogWindow()->isWindow());
    // The wait has ended with the window still open, which is what makes a second attempt
    // possible.
    EXPECT_FALSE(dialog->waitsForTheRoom());
    // The manager shows no box of its own.
    EXPECT_TRUE(m_windows.errors.empty()) << ::testing::PrintToString(m_windows.errors);
    change("pw-Secret-91", "pw-Fresh-22");
    // The closed window is the sign of success here, as the dialog closes itself when the room
    // agrees.
    EXPECT_TRUE(until([&] { return !dialog->dialog().dialogWindow()->isWindow(); })) << m_room.conversation();
    // The success message comes through the manager's session UI and is therefore found in m_log.
    // The responder's count stays at 1, the earlier failure.
    EXPECT_TRUE(boxShown("skinned box information [common-string.server] info-message.pwd-changed"))
        << logText();
    EXPECT_EQ(1, boxes.count());
    ASSERT_NO_FATAL_FAILURE(logOut());
    // Only a fresh login shows that the room itself now holds the new password.
    ASSERT_NO_FATAL_FAILURE(logIn("alice", "pw-Fresh-22"));
}

TEST_F(RoomAccount, EmailAndAddressReachUserDetails)
{
    ASSERT_NO_FATAL_FAILURE(logIn("alice", "pw-Secret-91"));
    ASSERT_TRUE(countriesArrived());
    {
        Poker::forms::CChangeEmailDialog dialog(&model(), pump());
        dialog.createDialog(nullptr);
        WIN(dialog.emailEdit())->setText("alice@kav.com");
        ASSERT_TRUE(accepts(dialog));
        // This dialog just collects and checks the address. The request is sent by the test, from
        // the field that accepts() has filled.
        model().requestChangeEMail(dialog.m_email, m_manager.requester());
    }
    // The model changes when the room's details come back, so the wait proves the round trip and
    // not a local copy.
    EXPECT_TRUE(until([&] { return model().account().info().eMail == "alice@kav.com"; }))
        << m_room.conversation();
    Poker::forms::CChangeAddressDialog dialog(&model(), pump());
    dialog.createDialog(nullptr);
    auto* country =
        dynamic_cast<Poker::scl::IComboBox*>(dialog.control(Poker::forms::CChangeAddressDialog::kCountryId));
    ASSERT_NE(country, nullptr);
    ASSERT_EQ(8, country->count());
    // Fixes the order of the list, which the index choices in these tests rely on: 0 is the United
    // Kingdom, 1 Germany, 2 France and 3 the United States.
    EXPECT_EQ("United Kingdom", text(country->itemText(0)));
    EXPECT_EQ("United States", text(country->itemText(3)));
    country->setCurrentIndex(2);
    // The selection handler is called by hand after the index is set, so the dialog takes over the
    // new country. Index 2 comes back as "France" below.
    dialog.comboBoxSelectionChanged(country, 2);
    for (const auto& field : {std::make_pair(Poker::forms::CChangeAddressDialog::kFirstNameId, "Alice"),
                              std::make_pair(Poker::forms::CChangeAddressDialog::kLastNameId, "Arden"),
                              std::make_pair(Poker::forms::CChangeAddressDialog::kStreetId, "1 Rue Lepic"),
                              std::make_pair(Poker::forms::CChangeAddressDialog::kCityId, "Paris"),
                              std::make_pair(Poker::forms::CChangeAddressDialog::kZipId, "75018")})
        dialog.control(field.first)->setText(field.second);
    ASSERT_TRUE(accepts(dialog));
    model().requestChangeMailingAddress(dialog.m_firstName, dialog.m_lastName, dialog.m_address,
                                        dialog.m_city, dialog.m_zipCode, dialog.m_country, dialog.m_state,
                                        dialog.m_phone, m_manager.requester());
    // The city is the field to wait for because it differs from what was stored before. The other
    // fields are then read from one copy of the account.
    EXPECT_TRUE(until([&] { return model().account().info().city == "Paris"; })) << m_room.conversation();
    const Poker::cdm::CAccountInfo info = model().account().info();
    EXPECT_EQ("France", text(info.country));
    EXPECT_EQ("1 Rue Lepic", text(info.address));
    EXPECT_EQ("75018", text(info.zipCode));
    EXPECT_EQ("Arden", text(info.familyName));
}

// The room keeps a new player's country as its code ("GB"): both forms open with that country chosen,
// by its name, and the address goes out with it unchanged.
TEST_F(RoomAccount, TheStoredCountryCodeOpensChosen)
{
    ASSERT_NO_FATAL_FAILURE(logIn("alice", "pw-Secret-91"));
    ASSERT_TRUE(countriesArrived());
    // Makes sure the stored value really is the code and not the name, otherwise the checks below
    // would not test the conversion.
    ASSERT_TRUE(until([&] { return model().account().info().country == "GB"; })) << m_room.conversation();
    Poker::testsupport::CMessageBoxResponder boxes;
    {
        Poker::forms::CChangeAddressDialog dialog(&model(), pump());
        dialog.createDialog(nullptr);
        auto* country = dynamic_cast<Poker::scl::IComboBox*>(
            dialog.control(Poker::forms::CChangeAddressDialog::kCountryId));
        ASSERT_NE(country, nullptr);
        // "GB" has been matched to the first entry of the list, and the member holds the name
        // rather than the code.
        EXPECT_EQ(0, country->currentIndex());
        EXPECT_EQ("United Kingdom", text(dialog.m_country));
        // Just the street and the postal code are filled in. The country is left alone, so
        // accepting the form depends on the value it opened with.
        for (const auto& field :
             {std::make_pair(Poker::forms::CChangeAddressDialog::kStreetId, "2 Mill Lane"),
              std::make_pair(Poker::forms::CChangeAddressDialog::kZipId, "OX1 1AA")})
            dialog.control(field.first)->setText(field.second);
        EXPECT_TRUE(accepts(dialog));
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
    }
    // open() returns a plain pointer to a dialog the class keeps. It is ended with release() and
    // must not be deleted here.
    auto* dialog = Poker::forms::CEnterPersonalInfoDialog::open(&model(), pump(), nullptr);
    ASSERT_TRUE(dialog->isWindow());
    auto* country = dynamic_cast<Poker::scl::IComboBox*>(
        dialog->control(Poker::forms::CEnterPersonalInfoDialog::kCountryId));
    ASSERT_NE(country, nullptr);
    EXPECT_EQ(0, country->currentIndex());
    EXPECT_EQ("United Kingdom", text(dialog->m_country));
    // Ends the dialog inside the test. TearDown calls release() again, which covers the tests that
    // do not.
    Poker::forms::CEnterPersonalInfoDialog::release();
}

TEST_F(RoomAccount, PersonalInformationClosesWith7)
{
    ASSERT_NO_FATAL_FAILURE(logIn("alice", "pw-Secret-91"));
    ASSERT_TRUE(countriesArrived());
    auto* dialog = Poker::forms::CEnterPersonalInfoDialog::open(&model(), pump(), nullptr);
    ASSERT_TRUE(dialog->isWindow());
    auto* country = dynamic_cast<Poker::scl::IComboBox*>(
        dialog->control(Poker::forms::CEnterPersonalInfoDialog::kCountryId));
    ASSERT_EQ(8, country->count());
    country->setCurrentIndex(1);
    // As with the address form, the handler is called after the index is set. Index 1 is Germany.
    dialog->comboBoxSelectionChanged(country, 1);
    dialog->dobPicker().setDate(QDate(1990, 4, 2));
    dialog->control(Poker::forms::CEnterPersonalInfoDialog::kCityId)->setText("Hamburg");
    dialog->control(Poker::forms::CEnterPersonalInfoDialog::kFirstNameId)->setText("Alice");
    dialog->control(Poker::forms::CEnterPersonalInfoDialog::kLastNameId)->setText("Arden");
    // The steps of accepts() are written out because they must end differently: reading the fields
    // has to succeed while closing has to be refused. The helper would turn both into one false.
    dialog->setModalResult(1);
    ASSERT_TRUE(dialog->updateData(true));
    // Open while the room answers.
    EXPECT_FALSE(dialog->formMayClose());
    // The result set above was 1. It turns into 7 when the room's reply has been handled, so the
    // change marks the end of the wait.
    EXPECT_TRUE(until([&] { return dialog->modalResult() == 7; })) << m_room.conversation();
    // Waited for separately, since the dialog's result alone does not show that the new details
    // are already in the model.
    EXPECT_TRUE(until([&] { return model().account().info().city == "Hamburg"; }));
    EXPECT_EQ("Germany", text(model().account().info().country));
    EXPECT_EQ("1990-04-02 00:00:00", text(model().account().info().dob));
}

} // namespace roomaccounttest
