// The responsible-gaming forms in real windows under Xvfb: the limits dialog on each of its five
// pages ("rg-cash-table.png", "rg-tournament.png", "rg-deposit.png", "rg-self-restriction.png",
// "rg-session.png"), the reality check ("reality-check.png") and the group activity
// ("group-activity.png"); the German tournament page ("rg-de.png"); the nickname change panel
// on a host window ("change-nick.png").
#include "changenickfixture.h"
#include "responsiblegamingfixture.h"
#include "windowshot.h"

#include "forms/responsiblegaming/cplayergroupactivityselectiondialog.h"
#include "forms/responsiblegaming/crealitycheckdialog.h"
#include "gui/base/cskinsmanagers.h"

#include <QImage>

using namespace rgtest;
using Poker::forms::CResponsibleGamingDialog;

TEST_F(CResponsibleGamingTest, EveryPage)
{
    // Each limit is a flag with an amount, and the three chosen ones belong to different pages:
    // cash tables, tournaments and deposits. keep() stores them before open(), so the dialog
    // starts with limits already set.
    Poker::CPlayerLimitsInfo limits;
    limits.m_lowBetLimitNLPLActive = true;
    limits.m_lowBetLimitNLPLAmount = 100;
    limits.m_mttBuyinLimitActive = true;
    limits.m_mttBuyinLimitAmount = 2500;
    limits.m_weeklyDepositLimitActive = true;
    limits.m_weeklyDepositLimitAmount = 20000;
    keep(limits);
    m_sessionLimit.m_limit = 7200;
    // Pairs each tab with its picture name, so a new page needs just one more row here.
    const struct
    {
        int tab;
        const char* name;
    } shots[] = {{CResponsibleGamingDialog::kTabCashTableLimit, "rg-cash-table"},
                 {CResponsibleGamingDialog::kTabTournamentBuyInLimit, "rg-tournament"},
                 {CResponsibleGamingDialog::kTabDepositLimit, "rg-deposit"},
                 {CResponsibleGamingDialog::kTabFreezeGaming, "rg-self-restriction"},
                 {CResponsibleGamingDialog::kTabSessionLimit, "rg-session"}};
    CResponsibleGamingDialog& dialog = open();
    ASSERT_TRUE(dialog.isWindow());
    for (const auto& shot : shots)
    {
        // Switches by firing the tab's button, so the picture also depends on the button being
        // wired to its page.
        dialog.tabButton(shot.tab)->fireClicked();
        // The shot is of the whole dialog and would succeed without a page, so the page is checked
        // by itself. The name in the message tells which tab failed.
        ASSERT_NE(dialog.page(shot.tab), nullptr) << shot.name;
        const QString path = formstest::saveWindowShot(Poker::scl::WIN(&dialog), shot.name);
        EXPECT_FALSE(QImage(path).isNull()) << shot.name;
    }
}

TEST_F(CResponsibleGamingTest, RealityCheck)
{
    // The message is passed as finished text, amounts included, while the caption is given as a
    // dotted string key. The test therefore needs no session figures.
    Poker::forms::CRealityCheckDialog box(&m_session, &m_pump,
                                          "You have been playing for 2 hours. In this session you won $12.50 "
                                          "and lost $40.00.",
                                          "dlg.reality-check.caption");
    box.createTopLevelForm(nullptr);
    // Fatal, because a shot needs a window that has been created.
    ASSERT_TRUE(box.isWindow());
    const QString path = formstest::saveWindowShot(Poker::scl::WIN(&box), "reality-check");
    EXPECT_FALSE(QImage(path).isNull());
}

TEST_F(CResponsibleGamingTest, GroupActivity)
{
    // Built directly on the fixture's session and pump, without the limits dialog around it.
    Poker::forms::CPlayerGroupActivitySelectionDialog dialog(&m_session, &m_pump);
    dialog.createTopLevelForm(nullptr);
    ASSERT_TRUE(dialog.isWindow());
    ASSERT_FALSE(dialog.activityBoxes().empty());
    dialog.activityBoxes()[1]->click();
    const QString path = formstest::saveWindowShot(Poker::scl::WIN(&dialog), "group-activity");
    EXPECT_FALSE(QImage(path).isNull());
}

TEST_F(CResponsibleGamingTest, German)
{
    Poker::CLocalizedStringBundle& skin = Poker::gui::CClientSkinsManager::instance().m_strings;
    // Set in both the skin's bundle and the general one before open(), so the dialog is created
    // with German texts.
    skin.setSuffix("de");
    Poker::CLocalizedStringBundle::instance().setSuffix("de");
    CResponsibleGamingDialog& dialog = open();
    // The tournament page isn't taken for granted as the first one shown, so its tab is chosen
    // before the shot.
    dialog.tabButton(CResponsibleGamingDialog::kTabTournamentBuyInLimit)->fireClicked();
    const QString path = formstest::saveWindowShot(Poker::scl::WIN(&dialog), "rg-de");
    // Both bundles are shared by the whole process. They are changed back before the check, and
    // nothing above returns early, so later tests don't inherit the German suffix.
    skin.setSuffix("");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
    EXPECT_FALSE(QImage(path).isNull());
}

using nicktest::CChangeNickTest;

TEST_F(CChangeNickTest, ChangeNick)
{
    Poker::forms::CChangeNickPanel& panel = open();
    // The nickname is typed before the host is shown, so the picture has the field already filled.
    type(panel.edit(), "Orion7");
    m_host->show();
    // The panel sits on the fixture's host window and isn't a window of its own, so the host takes
    // the screenshot, not saveWindowShot().
    const QString path = m_host->saveScreenshot("change-nick");
    EXPECT_FALSE(QImage(path).isNull());
}
