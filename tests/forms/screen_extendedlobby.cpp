// The extended lobby in a real window under Xvfb, with the treasure chest corner and the main panels
// placed: "extended-lobby-holdem.png" (Hold'em), "extended-lobby-omaha-bar.png" (the Omaha bar open)
// and "extended-lobby-tournaments.png" (tournaments, the details box empty); the sit-and-go section in
// German. Dialogs over the banners turn the banners they cover into still images. The captions naming
// cash games use one word in each language.
#include "extendedlobbyfixture.h"
#include "hostwindow.h"
#include "windowshot.h"

#include "gui/base/cskinsmanagers.h"
#include "scl/ui/ibanner.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

using namespace lobbytest;
using Poker::forms::CMainLobbyExtended;
using Poker::scl::WIN;

class ExtendedLobbyScreen : public ExtendedLobby
{
};

TEST_F(ExtendedLobbyScreen, HoldemOmahaAndTournaments)
{
    CMainLobbyExtended& lobby = start();
    lobby.selectGameType(CMainLobbyExtended::kHoldemTabId);
    lobby.onGameTypeChanged();
    lobby.potTypeGroup().pushByIdx(3);
    lobby.stakesGroup().pushByIdx(0);
    EXPECT_FALSE(formstest::saveWindowShot(&lobby, "extended-lobby-holdem").isEmpty());

    lobby.selectGameType(10842);
    lobby.onGameTypeChanged();
    lobby.selectGameType(10840);
    lobby.onGameTypeChanged();
    EXPECT_EQ(lobby.gameTypeButtonsGroup().getPushedID(), 10823);
    EXPECT_FALSE(formstest::saveWindowShot(&lobby, "extended-lobby-omaha-bar").isEmpty());

    lobby.selectGameType(CMainLobbyExtended::kTournamentsTabId);
    lobby.onGameTypeChanged();
    lobby.applyScheduledType(10969);
    EXPECT_NE(lobby.staticAt("/st_prize_pool"), nullptr);
    EXPECT_FALSE(WIN(lobby.staticAt("/st_selected_tournament_info_background"))->isHidden());
    EXPECT_FALSE(formstest::saveWindowShot(&lobby, "extended-lobby-tournaments").isEmpty());
}

// "extended-lobby-sng-de.png": the sit-and-go section in German (the longest captions).
TEST_F(ExtendedLobbyScreen, SitAndGoInGerman)
{
    Poker::CLocalizedStringBundle& skin = Poker::gui::CClientSkinsManager::instance().m_strings;
    skin.setSuffix("de");
    Poker::CLocalizedStringBundle::instance().setSuffix("de");
    CMainLobbyExtended& lobby = start();
    lobby.selectGameType(CMainLobbyExtended::kSitAndGoTabId);
    lobby.onGameTypeChanged();
    lobby.applySngType(10976);
    const QString shot = formstest::saveWindowShot(&lobby, "extended-lobby-sng-de");
    skin.setSuffix("");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
    EXPECT_FALSE(shot.isEmpty());
}

// "extended-lobby-holdem-de.png": the cash games in German, the check boxes under the list whole
// ("Volle Tische ausblenden", "Leere Tische ausblenden").
TEST_F(ExtendedLobbyScreen, HoldemInGerman)
{
    Poker::CLocalizedStringBundle& skin = Poker::gui::CClientSkinsManager::instance().m_strings;
    skin.setSuffix("de");
    Poker::CLocalizedStringBundle::instance().setSuffix("de");
    CMainLobbyExtended& lobby = start();
    lobby.selectGameType(CMainLobbyExtended::kHoldemTabId);
    lobby.onGameTypeChanged();
    lobby.potTypeGroup().pushByIdx(3);
    lobby.stakesGroup().pushByIdx(0);
    const QString shot = formstest::saveWindowShot(&lobby, "extended-lobby-holdem-de");
    skin.setSuffix("");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
    EXPECT_FALSE(shot.isEmpty());
}

// The extended lobby's shown captions that name cash games, in English and in German: each uses the
// one word of its language, the one the main lobby's tab shows ("Cash games", "Cash-Games").
class ExtendedLobbyCashWords : public ExtendedLobby,
                               public ::testing::WithParamInterface<std::pair<const char*, const char*>>
{
};

TEST_P(ExtendedLobbyCashWords, EveryCaptionNamingCashGamesUsesTheLanguagesWord)
{
    const auto [suffix, word] = GetParam();
    Poker::CLocalizedStringBundle& skin = Poker::gui::CClientSkinsManager::instance().m_strings;
    skin.setSuffix(suffix);
    Poker::CLocalizedStringBundle::instance().setSuffix(suffix);
    CMainLobbyExtended& lobby = start();
    lobby.selectGameType(CMainLobbyExtended::kHoldemTabId);
    lobby.onGameTypeChanged();
    const QRegularExpression cash("\\bcash[- ]?(games?|spiele)\\b",
                                  QRegularExpression::CaseInsensitiveOption);
    std::vector<std::string> seen;
    auto* form = qobject_cast<QWidget*>(lobby.qObject());
    for (QWidget* widget : form->findChildren<QWidget*>())
    {
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        else if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        const QRegularExpressionMatch match = cash.match(text);
        if (widget->isVisibleTo(form) && match.hasMatch())
            seen.push_back(match.captured(0).toStdString());
    }
    skin.setSuffix("");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
    EXPECT_FALSE(seen.empty()) << "the Cash games tab";
    for (const std::string& shown : seen)
        EXPECT_EQ(shown, word);
}

INSTANTIATE_TEST_SUITE_P(Languages, ExtendedLobbyCashWords,
                         ::testing::Values(std::make_pair("", "Cash games"),
                                           std::make_pair("de", "Cash-Games")),
                         [](const ::testing::TestParamInfo<std::pair<const char*, const char*>>& info)
                         { return std::string(info.param.first).empty() ? "English" : "German"; });

// A banner under a shown dialog is a still image (its live view hidden); it lives again once no shown
// dialog covers it, and a dialog elsewhere stills nothing.
TEST_F(ExtendedLobbyScreen, DialogsOverTheBannersStillOnlyTheBannersTheyCover)
{
    CMainLobbyExtended& lobby = start();
    WIN(&lobby)->showWindow(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qobject_cast<QWidget*>(lobby.qObject())));
    ASSERT_GE(lobby.banners().size(), 2u);
    const auto globalRect = [](Poker::scl::IBanner* banner)
    {
        Poker::scl::CPosition rect = WIN(banner)->windowRect();
        const Poker::scl::CPoint topLeft =
            WIN(banner)->parentWindow(false)->mapToGlobal(Poker::scl::CPoint(rect.x, rect.y));
        rect.x = topLeft.x;
        rect.y = topLeft.y;
        return rect;
    };
    const auto still = [](Poker::scl::IBanner* banner) { return WIN(banner)->isHidden(); };
    Poker::scl::IBanner* covered = lobby.banners()[0].get();
    Poker::scl::IBanner* other = lobby.banners()[1].get();
    ASSERT_FALSE(globalRect(covered).toQRect().intersects(globalRect(other).toQRect()));
    ASSERT_FALSE(still(covered));
    const Poker::scl::CPosition target = globalRect(covered);
    const Poker::scl::CPosition lobbyRect = WIN(&lobby)->windowRect();

    kavtest::CHostWindow first(0, &m_session, &m_pump);
    kavtest::CHostWindow second(0, &m_session, &m_pump);
    kavtest::CHostWindow elsewhere(0, &m_session, &m_pump);
    // Both dialogs overlap the first banner only (a corner each); the third is on the grids.
    first.window().setWindowRect(Poker::scl::CPosition(target.x - 100, target.y - 40, 120, 60));
    second.window().setWindowRect(Poker::scl::CPosition(target.x + 10, target.y + 10, 40, 30));
    elsewhere.window().setWindowRect(Poker::scl::CPosition(lobbyRect.x + 300, lobbyRect.y + 300, 60, 40));
    for (Poker::scl::IBanner* banner : {covered, other})
        ASSERT_FALSE(
            globalRect(banner).toQRect().intersects(QRect(lobbyRect.x + 300, lobbyRect.y + 300, 60, 40)));
    ASSERT_FALSE(globalRect(other).toQRect().intersects(QRect(target.x - 100, target.y - 40, 150, 80)));

    elsewhere.show();
    lobby.WillShowHide(true, false, &lobby, &elsewhere.dialog());
    EXPECT_FALSE(still(covered));
    EXPECT_FALSE(still(other));

    first.show();
    lobby.WillShowHide(true, false, &lobby, &first.dialog());
    EXPECT_TRUE(still(covered));
    EXPECT_FALSE(still(other));
    // A second panel of the same dialog (its count 1 -> 2 -> 1) changes no banner.
    lobby.WillShowHide(true, false, &lobby, &first.dialog());
    lobby.WillShowHide(false, false, &lobby, &first.dialog());
    EXPECT_TRUE(still(covered));

    second.show();
    lobby.WillShowHide(true, false, &lobby, &second.dialog());
    EXPECT_TRUE(still(covered));
    // The first goes, the second still covers the banner.
    WIN(&first.dialog())->showWindowImmediately(false);
    lobby.WillShowHide(false, false, &lobby, &first.dialog());
    EXPECT_TRUE(still(covered));
    // The dialog elsewhere goes: nothing changes.
    WIN(&elsewhere.dialog())->showWindowImmediately(false);
    lobby.WillShowHide(false, false, &lobby, &elsewhere.dialog());
    EXPECT_TRUE(still(covered));
    EXPECT_FALSE(still(other));
    WIN(&second.dialog())->showWindowImmediately(false);
    lobby.WillShowHide(false, false, &lobby, &second.dialog());
    EXPECT_FALSE(still(covered));
    EXPECT_FALSE(still(other));
}
