// The tiled lobby window under Xvfb on the lobby doubles: "tiled-lobby-tables.png" (seat pictures,
// tinted and labelled tiles, an open table, a selected tile), "tiled-lobby-horizontal.png" (a low list
// scrolling sideways), "tiled-lobby-tournaments.png" and "tiled-lobby-no-results.png".
#include "editedskin.h"
#include "recordingbannerview.h"
#include "tiledwindowfixture.h"
#include "windowshot.h"

#include <QTest>

using namespace tiledtest;

namespace
{

class TiledWindowScreen : public TiledWindow
{
protected:
    // The account is put into the model here, before a test body calls open(), so each window of
    // these tests is built with a logged-in player. The tests then call updatePlayerInfo() once
    // the window exists.
    TiledWindowScreen()
    {
        m_model.loggedIn = true;
        m_model.name = "Alice";
        m_model.balances['R'] = 250000;
    }
    std::vector<Poker::CTableInfo> someTables()
    {
        // The styles differ in what they leave out: red gives no text colour, teal gives neither
        // text colour nor label, and six of the nine tables get no style at all.
        const char* gold =
            "{\"background-color\":\"#FFB08020\",\"text-color\":\"#FFFFFFFF\",\"label\":\"VIP\"}";
        const char* red = "{\"background-color\":\"#FF9A2430\",\"label\":\"HOT\"}";
        const char* teal = "{\"background-color\":\"#FF207A70\"}";
        std::vector<Poker::CTableInfo> tables = {
            table(1, "Aurora", 9, 7, gold), table(2, "Baltic", 6, 5),      table(3, "Copper", 2, 1, red),
            table(4, "Delta", 10, 8),       table(5, "Ember", 6, 4, teal), table(6, "Fjord", 4, 2),
            table(7, "Granite", 8, 3),      table(8, "Harbour", 6, 0),     table(9, "Iris", 3, 1)};
        // Stakes and buy-ins are the same for all nine tables, so tiles differ just by what the
        // table() calls above pass.
        for (auto& t : tables)
        {
            t.m_smallBlind = 50;
            t.m_bigBlind = 100;
            t.m_moneyType = 'P';
            t.m_minBuyinAmount = 2000;
            t.m_maxBuyinAmount = 10000;
        }
        return tables;
    }
    // The room's tables in the store, the Hold'em tab pressed and its list's reply arrived.
    CTiledWindow& tablesShown()
    {
        // The store is filled before the window opens and before the tab is pressed, so the tables
        // are already there when the reply for the list arrives.
        m_model.tables.applyTables(someTables(), 0, false);
        CTiledWindow& w = open();
        w.gameTypeTabClicked(10841);
        w.queueNotification(lobbytest::tablesReply(0).get());
        w.updatePlayerInfo();
        return w;
    }

    kavtest::CRecordingBannerViews m_views;
};

} // namespace

TEST_F(TiledWindowScreen, Tables)
{
    // Id 2 is Baltic in someTables(). It is entered before the window is built, so the first fill
    // of the list already finds it open.
    m_manager.openWindows.insert({2, 0});
    CTiledWindow& w = tablesShown();
    // This is a row index, not a table id, so which table is selected depends on the list's order.
    w.gameTablesList().setSelectedIndex(3);
    EXPECT_EQ(w.listViewRowCount(&w.gameTablesList()), 9);
    EXPECT_FALSE(formstest::saveWindowShot(w.dialogWindow(), "tiled-lobby-tables").isEmpty());
}

TEST_F(TiledWindowScreen, AHorizontalList)
{
    // The search text has to match the skin's text exactly, line break and indentation included.
    // Just the height changes, from 420 to 112, so the sideways layout expected below comes from
    // the height alone. The edit is made before the window opens.
    const CEditedSkin skin(
        SkinEdits{{"<game-tables-list>\n      <pos x=\"16\" y=\"288\" w=\"680\" h=\"420\"/>",
                   "<game-tables-list>\n      <pos x=\"16\" y=\"288\" w=\"680\" h=\"112\"/>"}});
    CTiledWindow& w = tablesShown();
    EXPECT_EQ(w.gameTablesList().horizontal(), 1);
    EXPECT_FALSE(formstest::saveWindowShot(w.dialogWindow(), "tiled-lobby-horizontal").isEmpty());
}

TEST_F(TiledWindowScreen, Tournaments)
{
    CTiledWindow& w = open();
    w.selectView(5, 0);
    auto t1 = tournament(1, "Sunday Major", "2030-01-05 18:00:00", 'S',
                         "{\"background-color\":\"#FF2E5AA0\",\"label\":\"GTD\"}");
    t1.m_buyIn = 10000;
    t1.m_fee = 1000;
    t1.m_guaranteedPrizePool = 1000000;
    t1.m_moneyType = 'R';
    t1.m_maxPl = 500;
    t1.m_numPlayersRegistered = 124;
    t1.m_playerRegistered = true;
    auto t2 = tournament(2, "Daily Freeroll", "2030-01-04 12:00:00");
    t2.m_maxPl = 1000;
    t2.m_fee = 0;
    t2.m_numPlayersRegistered = 310;
    auto t3 = tournament(3, "Rebuy Rush", "2030-01-04 20:00:00");
    // Plain assignment replaces whatever flags the helper set, leaving flagRebuy alone.
    t3.m_flags = Poker::CTournamentInfo::flagRebuy;
    t3.m_buyIn = 500;
    t3.m_fee = 50;
    t3.m_maxPl = 200;
    w.showTournaments({t1, t2, t3});
    w.updatePlayerInfo();
    w.updateListViews();
    EXPECT_EQ(w.listViewRowCount(&w.tournamentsList()), 3);
    EXPECT_FALSE(formstest::saveWindowShot(w.dialogWindow(), "tiled-lobby-tournaments").isEmpty());
}

TEST_F(TiledWindowScreen, NoResults)
{
    CTiledWindow& w = open();
    w.selectView(3, 0);
    // The filter depends on the selected view, so selectView() comes first. The cast gives null
    // for another filter type, and the check then ends the test before the pointer is used.
    auto* filter = dynamic_cast<Poker::utils::TTFilterTables*>(w.currentFilter());
    ASSERT_NE(filter, nullptr);
    filter->m_nameFilter = "zzz";
    // The list is handed over empty, so it is not the name filter that removes rows here.
    w.showTables({});
    w.updatePlayerInfo();
    w.EnableControls();
    ASSERT_NE(w.noResultsPanel(), nullptr);
    // The panel slides in to its place under the search panel.
    Poker::scl::IWindow* panel = Poker::scl::WIN(w.noResultsPanel());
    // Waiting runs the event loop, which lets the slide advance. A shot taken at once could catch
    // the panel halfway; the test allows it 5 seconds to reach y 340.
    EXPECT_TRUE(QTest::qWaitFor([panel] { return panel->windowRect().y == 340; }, 5000));
    EXPECT_FALSE(formstest::saveWindowShot(w.dialogWindow(), "tiled-lobby-no-results").isEmpty());
    filter->m_nameFilter = "";
}

namespace
{

class TiledLeafScreen : public TiledLeaf
{
protected:
    kavtest::CRecordingBannerViews m_views;
};

// The live page gives way to its still image: the banner's own window is hidden.
bool stillImageShown(Poker::scl::IBanner* banner)
{
    return Poker::scl::WIN(banner)->isHidden();
}

} // namespace

// A dialog over a banner stills it until it hides, one elsewhere does not; of two over it, one
// hiding leaves it still ("tiled-banner-still.png").
TEST_F(TiledLeafScreen, DialogsOverABannerStillItUntilTheyHide)
{
    m_model.loggedIn = true;
    m_model.name = "Alice";
    m_model.balances['R'] = 250000;
    CTiledLeaf& w = openLeaf();
    w.updatePlayerInfo();
    ASSERT_FALSE(formstest::saveWindowShot(w.dialogWindow(), "tiled-banner-live").isEmpty());
    Poker::scl::IBanner* banner = w.banners()[1];
    ASSERT_TRUE(Poker::scl::WIN(banner)->isWindow());
    EXPECT_FALSE(stillImageShown(banner));
    const Poker::scl::CPosition bannerRect = Poker::scl::WIN(banner)->windowRect();
    // The banner's rectangle is relative to its parent, while the dialogs below are placed on the
    // screen, so its corner is converted first.
    const Poker::scl::CPoint topLeft = Poker::scl::WIN(banner)->parentWindow(false)->mapToGlobal(
        Poker::scl::CPoint(bannerRect.x, bannerRect.y));
    const Poker::scl::CPosition lobbyRect = w.dialogWindow()->windowRect();

    kavtest::CHostWindow first(0, &m_session, &m_pump);
    kavtest::CHostWindow second(0, &m_session, &m_pump);
    kavtest::CHostWindow elsewhere(0, &m_session, &m_pump);
    // With the banner's corner at (500, 300), this dialog spans x 300 to 540 and overlaps the
    // banner's left 40 pixels. The second one starts inside the banner at (520, 320).
    first.window().setWindowRect(Poker::scl::CPosition(topLeft.x - 200, topLeft.y + 10, 240, 120));
    second.window().setWindowRect(Poker::scl::CPosition(topLeft.x + 20, topLeft.y + 20, 200, 120));
    elsewhere.window().setWindowRect(Poker::scl::CPosition(lobbyRect.x + 16, lobbyRect.y + 400, 200, 120));

    elsewhere.show();
    // The test sends the notices itself: the first argument is true after a show and false after a
    // hide. Each show notice follows show(), so the dialog is already in place when it is handled.
    w.WillShowHide(true, false, &w, &elsewhere.dialog());
    EXPECT_FALSE(stillImageShown(banner));
    first.show();
    w.WillShowHide(true, false, &w, &first.dialog());
    EXPECT_TRUE(stillImageShown(banner));
    // A second show notice of the same dialog changes no banner.
    w.WillShowHide(true, false, &w, &first.dialog());
    EXPECT_TRUE(stillImageShown(banner));
    second.show();
    w.WillShowHide(true, false, &w, &second.dialog());
    // Dialogs are counted, not notices: four show notices have come from three dialogs. The one
    // lying elsewhere counts too, although it stills no banner.
    EXPECT_EQ(w.bannerStills().coveringCount(), 3u);
    // The window is hidden before its notice is sent. The first dialog still covers the banner, so
    // the still image stays.
    Poker::scl::WIN(&second.dialog())->showWindowImmediately(false);
    w.WillShowHide(false, false, &w, &second.dialog());
    EXPECT_TRUE(stillImageShown(banner));
    Poker::scl::WIN(&first.dialog())->showWindowImmediately(false);
    w.WillShowHide(false, false, &w, &first.dialog());
    // Announced twice, the first dialog is shown until its second hide notice.
    EXPECT_TRUE(stillImageShown(banner));
    w.WillShowHide(false, false, &w, &first.dialog());
    EXPECT_FALSE(stillImageShown(banner));
    // This dialog's window was not hidden; the notice alone takes it off the count.
    w.WillShowHide(false, false, &w, &elsewhere.dialog());
    EXPECT_EQ(w.bannerStills().coveringCount(), 0u);

    // Both covering dialogs shown: the banner's still image ("tiled-banner-still.png").
    first.show();
    // Just the first dialog is shown in this round, and announced once, so a single hide notice
    // brings the live page back. That also shows that nothing is left over from its double
    // announcement earlier.
    w.WillShowHide(true, false, &w, &first.dialog());
    EXPECT_TRUE(stillImageShown(banner));
    EXPECT_FALSE(formstest::saveWindowShot(w.dialogWindow(), "tiled-banner-still").isEmpty());
    Poker::scl::WIN(&first.dialog())->showWindowImmediately(false);
    w.WillShowHide(false, false, &w, &first.dialog());
    EXPECT_FALSE(stillImageShown(banner));
}
