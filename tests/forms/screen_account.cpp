// The account forms in real windows: the tournament password prompt with its name lines
// ("password-tournament.png"), the password change ("change-password.png"), the e-mail change
// ("change-email.png") and the address change ("change-address.png"), filled in, and the about
// box ("about.png").
#include "accountfixture.h"
#include "windowshot.h"

#include "forms/account/cchangeaddressdialog.h"
#include "forms/account/cchangeemaildialog.h"
#include "forms/account/cpassworddialog.h"
#include "forms/account/iaboutdialog.h"
#include "forms/account/ichangepassworddialog.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/iedit.h"
#include "scl/ui/iform.h"

#include <QApplication>

#include <memory>

namespace screen_account
{

using accounttest::AccountTest;
using Poker::forms::CPasswordDialog;
using Poker::forms::IChangePasswordDialog;
using Poker::scl::WIN;

class AccountScreen : public AccountTest
{
};

TEST_F(AccountScreen, TheTournamentPasswordPrompt)
{
    Poker::CTournamentInfoEx tournament;
    tournament.m_id = 5120;
    tournament.m_name = "Friday Freeze";
    tournament.m_maxPl = 90;
    tournament.m_numPlayersRegistered = 12;
    tournament.m_buyIn = 1000;
    tournament.m_fee = 100;
    CPasswordDialog::askTournamentPassword(services.session(), services.pump(), tournament, nullptr,
                                           [](lum::base::CStringUtf8, Poker::CTournamentInfoEx) {});
    CPasswordDialog* dialog = CPasswordDialog::openDialog();
    ASSERT_NE(dialog, nullptr);
    WIN(dialog->passwordEdit())->setText("freeze");
    EXPECT_FALSE(formstest::saveWindowShot(dialog, "password-tournament").isEmpty());
    EXPECT_TRUE(closePrompt());
}

TEST_F(AccountScreen, ThePasswordChange)
{
    account.name = "Vega";
    std::unique_ptr<IChangePasswordDialog> dialog(
        IChangePasswordDialog::create(0, services.session(), services.pump()));
    auto* form = dynamic_cast<Poker::scl::IForm*>(&dialog->dialog());
    form->createDialog(nullptr);
    WIN(dialog->currentEdit())->setText("old-Pw-1");
    WIN(dialog->newEdit())->setText("new-Pw-22");
    EXPECT_FALSE(formstest::saveWindowShot(WIN(form), "change-password").isEmpty());
}

TEST_F(AccountScreen, TheEmailChange)
{
    account.mail = "vega@kav.com";
    Poker::forms::CChangeEmailDialog dialog(services.session(), services.pump());
    dialog.createDialog(nullptr);
    EXPECT_FALSE(formstest::saveWindowShot(&dialog, "change-email").isEmpty());
}

TEST_F(AccountScreen, TheAboutBox)
{
    std::unique_ptr<Poker::forms::IAboutDialog> dialog(
        Poker::forms::IAboutDialog::create(services.session(), services.pump()));
    auto* form = dynamic_cast<Poker::scl::IForm*>(&dialog->dialog());
    form->createDialog(nullptr);
    EXPECT_FALSE(formstest::saveWindowShot(WIN(form), "about").isEmpty());
}

TEST_F(AccountScreen, TheAddressChange)
{
    fillAddress();
    Poker::forms::CChangeAddressDialog dialog(services.session(), services.pump());
    dialog.createDialog(nullptr);
    EXPECT_FALSE(formstest::saveWindowShot(&dialog, "change-address").isEmpty());
}

} // namespace screen_account
