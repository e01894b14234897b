// The player's tournament windows, the unregister question and the find-tournament dialogs in
// real windows under Xvfb: "my-tournaments.png" (a styled label, the row buttons),
// "my-spin-tournaments.png", "unregister-confirmation.png", "tournament-search.png",
// "find-tournament.png" and "find-tournament-input.png".
#include "mytournamentsfixture.h"

#include "../windowshot.h"
#include "recordingdatamodel.h"

#include "forms/findtournament/cfindtournament.h"
#include "forms/findtournament/cinputdialog.h"
#include "forms/findtournament/ctournamentsearchdialog.h"
#include "forms/mytournaments/cmytournamentsdialog.h"
#include "forms/mytournaments/cunregisterfromtournamentsdialog.h"
#include "scl/ui/icheckbox.h"
#include "ui_ctournamentsearchdialog.h"

#include <QImage>

namespace mytournamentstest
{

namespace
{

// The assertion ends this helper only, not the test that called it: after a failed shot the caller
// goes on and still destroys its window.
void shoot(Poker::scl::IWindow* window, const char* name)
{
    MyTournamentsFixture::settle();
    const QString path = formstest::saveWindowShot(window, name);
    ASSERT_FALSE(path.isEmpty()) << name;
    // Loading the file again proves that it holds a readable image, not just that a path was
    // returned.
    EXPECT_FALSE(QImage(path).isNull()) << name;
}

} // namespace

class MyTournamentsScreenTest : public MyTournamentsFixture
{
protected:
    void SetUp() override
    {
        // The base SetUp comes first because it registers the message catalogue and installs
        // m_services.
        MyTournamentsFixture::SetUp();
        Poker::CTournamentInfoEx vip = tournament(3101);
        vip.m_name = "Sunday Major";
        vip.m_style = R"({"background-color":"#FF2060D0","text-color":"#FFFFFFFF","label":"VIP"})";
        Poker::CTournamentInfoEx marked = tournament(3102, 'R');
        marked.m_name = "Turbo Knockout";
        marked.m_colorMark = "1#E0B040";
        Poker::CTournamentInfoEx spin = tournament(3103);
        spin.m_name = "Spin & Go 5";
        // This value marks exactly two of the four records, this one and spin2. The money type
        // differs between them, so it is not what they have in common.
        spin.m_prizeDistribution = 'P';
        spin.m_moneyType = 'f';
        spin.m_style = R"({"background-color":"#FF3A2A18","text-color":"#FFE0B040","is-bold":true})";
        Poker::CTournamentInfoEx spin2 = tournament(3104, 'S');
        spin2.m_name = "Spin & Go 20";
        spin2.m_prizeDistribution = 'P';
        m_services.m_tournaments = {vip, marked, spin, spin2};
        // The details panel reads the store of the lobby's sources.
        m_clock.setUtc("2026-01-05 12:00:00");
        // The loop variable is a copy, so the fields filled in here reach the recording store but
        // not the records in m_services. The starts fall on days 06 to 09 (ids 3101 to 3104), all
        // after the clock's day 05.
        for (Poker::CTournamentInfoEx t : m_services.m_tournaments)
        {
            t.m_maxPl = 180;
            t.m_numPlayersRegistered = 46;
            t.m_tblSize = 9;
            t.m_potType = 'U';
            t.m_regDate = "2026-01-01 12:00:00";
            m_recording.m_tournaments.setTournamentInfo(t);
        }
        m_recording.install();
    }
    void TearDown() override
    {
        // Either instance may be null or have no window in a given test, hence the check. The
        // casts give both pointers one type, which the braced list needs.
        for (Poker::forms::CMyTournamentsDialogBase* d :
             {static_cast<Poker::forms::CMyTournamentsDialogBase*>(
                  Poker::forms::CMyTournamentsDialog::instance()),
              static_cast<Poker::forms::CMyTournamentsDialogBase*>(
                  Poker::forms::CMySpinTournamentsDialog::instance())})
            if (d && d->isWindow())
                d->destroyWindow();
        // Lets events queued by destroyWindow() run while the dialogs still exist. instance() is
        // then read again, so no pointer from before the event loop is reused; deleting null does
        // nothing.
        settle();
        delete Poker::forms::CMyTournamentsDialog::instance();
        delete Poker::forms::CMySpinTournamentsDialog::instance();
        m_recording.uninstall();
        MyTournamentsFixture::TearDown();
    }

    Poker::testsupport::CSupportClock m_clock;
    // Built from m_clock, so it must stay declared below it.
    Poker::testsupport::CRecordingDataModel m_recording{m_clock};
};

TEST_F(MyTournamentsScreenTest, MyTournaments)
{
    Poker::forms::CMyTournamentsDialog* d = Poker::forms::CMyTournamentsDialog::open();
    ASSERT_NE(d, nullptr);
    d->showWindowImmediately(true);
    settle();
    // All four records get a row here, the two spin tournaments included; the spin window below
    // shows two.
    EXPECT_EQ(d->rowUnregisterButtons().size(), 4u);
    shoot(d->dialogWindow(), "my-tournaments");
}

TEST_F(MyTournamentsScreenTest, MySpinTournaments)
{
    Poker::forms::CMySpinTournamentsDialog* d = Poker::forms::CMySpinTournamentsDialog::open();
    ASSERT_NE(d, nullptr);
    d->showWindowImmediately(true);
    settle();
    EXPECT_EQ(d->tournaments().FltCount(), 2u);
    shoot(d->dialogWindow(), "my-spin-tournaments");
}

TEST_F(MyTournamentsScreenTest, UnregisterConfirmation)
{
    Poker::forms::CUnregisterFromTournamentsDialog d(&m_session, &m_pump, 1);
    d.createTopLevelForm(nullptr);
    d.showWindowImmediately(true);
    settle();
    // 77 is m_playerId of the recording services, the one id for which playerTournaments() returns
    // the records. With another id it would return an empty list.
    notify(d, Poker::cdm::CNotification::ntPlayerTournamentsUpdated, 77);
    d.unregisterAllCheckBox()->setCheckState(true, false);
    EXPECT_EQ(d.tournaments().FltCount(), 2u);
    shoot(d.dialogWindow(), "unregister-confirmation");
    // The dialog lives on the stack, so its window is taken down explicitly before the object goes
    // out of scope.
    d.destroyWindow();
}

TEST_F(MyTournamentsScreenTest, TournamentSearch)
{
    Poker::forms::CTournamentSearchDialog d(&m_session, &m_pump, nullptr);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    settle();
    // This dialog is a plain Qt dialog, so it is grabbed directly and not passed to shoot(). The
    // suffix is empty when the variable is not set, giving "tournament-search.png"; with "-b" the
    // name would be "tournament-search-b.png".
    const QString path = kavtest::screenshotDir() + "/tournament-search" +
                         qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX") + ".png";
    ASSERT_TRUE(d.grab().save(path));
    EXPECT_EQ(d.ui().m_edTournamentId->text().toStdString(), "0");
    d.reject();
}

TEST_F(MyTournamentsScreenTest, FindTournament)
{
    Poker::forms::CFindTournament d(&m_session, &m_pump);
    d.createTopLevelForm(nullptr);
    d.showWindowImmediately(true);
    settle();
    // Sets the text without pressing OK, so the picture shows a filled field.
    Poker::scl::WIN(d.edit())->setText("3101");
    shoot(d.dialogWindow(), "find-tournament");
    d.destroyWindow();
}

TEST_F(MyTournamentsScreenTest, FindTournamentInput)
{
    Poker::forms::CFindTournamentInputDialog d(&m_session, &m_pump);
    d.createTopLevelForm(nullptr);
    d.showWindowImmediately(true);
    settle();
    // Fatal because the next line uses the panel.
    ASSERT_NE(d.panel(), nullptr);
    Poker::scl::WIN(d.panel()->edit())->setText("3101");
    shoot(d.dialogWindow(), "find-tournament-input");
    d.destroyWindow();
}

} // namespace mytournamentstest
