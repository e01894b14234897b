// The table's information lists on the table host: the table rows by game family, the rake page,
// the tournament rows (places paid, place, rebuys, countdowns, break, unit cost), the prize
// distribution's requester check and the close rules.
#include "sidepanelsfixture.h"

#include "config/clocalizedstringbundle.h"
#include "forms/table/panels/ctableinfopanel.h"
#include "forms/table/panels/ctabletournamentinfopanel.h"
#include "gui/base/cskinsmanagermaps.h"
#include "gui/base/cskinsmanagers.h"
#include "records/tournament/ctournamentprizedistribution.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"
#include "scl/ui/itouchedlistview.h"
#include "table/cgamedatahelperbase.h"

#include <QFontMetrics>

#include <algorithm>

namespace sidepanelstest
{

using Poker::forms::CTableInfoPanel;
using Poker::forms::CTableTournamentInfoPanel;
using Poker::testsupport::CTableFixtures;

// Helpers open a panel and read it back through its rows. Tests that need several panels close the
// host's windows in between, so that each opening starts fresh and does not meet a list still
// open.
class InfoListsTest : public SidePanelsTest
{
protected:
    // The panel over a window of the table. A Chinese-poker table's window does not load on the
    // host's skin: the panel then lies in an ordinary window and reads a Chinese table's window
    // made without its native window.
    template <class TPanel>
    TPanel* openPanel(const Poker::CTableInfoPermanent& table,
                      Poker::gui::IPokerPanel* (*create)(Poker::forms::CTableDialog&))
    {
        if (!Poker::forms::isUnitCostGame(table.m_gameType))
        {
            CRecordingTableWindow* window = open(table);
            if (window == nullptr)
                return nullptr;
            m_window = window;
            auto* panel = dynamic_cast<TPanel*>(create(*window));
            // Tests call this again after changing the model or the standings, before they read
            // the rows.
            if (panel != nullptr)
                panel->EnableControls();
            return panel;
        }
        // Only the copy becomes 'H'. The window opened from it merely hosts the panel; the
        // unchanged table goes to the second window below, so the rows still describe the unit
        // cost game.
        Poker::CTableInfoPermanent shown = table;
        shown.m_gameType = 'H';
        m_window = open(shown);
        if (m_window == nullptr)
            return nullptr;
        Poker::forms::CTableDialog* chinese = &m_host.make(table);
        // The create callback is not used on this path: the panel is built directly on the Chinese
        // table's window while m_window owns the place where it is shown.
        auto* panel = dynamic_cast<TPanel*>(m_window->createPanel(
            m_window, [chinese]() -> Poker::gui::IPokerPanel* { return new TPanel(chinese); }, true, true));
        if (panel != nullptr)
            panel->EnableControls();
        return panel;
    }
    CTableInfoPanel* openTableInfo(const Poker::CTableInfoPermanent& table)
    {
        return openPanel<CTableInfoPanel>(table, [](Poker::forms::CTableDialog& w)
                                          { return Poker::forms::tableWindowFactory().tableInfoPanel(w); });
    }
    static std::vector<std::string> keys(const Poker::forms::CTableRowsPanel& panel)
    {
        std::vector<std::string> k;
        for (const auto& row : panel.rows())
            k.push_back(row.key.toStdString());
        return k;
    }
    static std::string value(Poker::forms::CTableRowsPanel& panel, const char* key)
    {
        for (const CStringUtf8& text : panel.rowTexts())
        {
            const std::string t = text.toStdString();
            if (t.rfind(std::string(key) + ": ", 0) == 0)
                return t.substr(t.find(" = ") + 3);
        }
        return "<none>";
    }

    // The tournament 77 at the host's table, with its level, the player's entry and standings.
    CTableTournamentInfoPanel* openTournamentInfo(uint32_t flags, bool registered, int32_t gameType = 'H')
    {
        Poker::CTableInfoPermanent table =
            m_host.m_fixtures.addCashTable(kavtest::CTableHost::kTableId, gameType, 'U', 5, 10, 6, 'T');
        // The table is a local copy, so its link to the tournament reaches the model only through
        // the call that stores it again.
        table.m_tour = kTournament;
        m_host.m_model.m_tables.setTableInfoPermanent(table);
        Poker::CTournamentInfoEx tournament;
        tournament.m_id = kTournament;
        tournament.m_name = "Sunday Cup";
        tournament.m_flags = flags;
        tournament.m_playerRegistered = registered;
        tournament.m_numPlayersLeft = 7;
        tournament.m_numPlayersRegistered = 9;
        m_host.m_model.m_tournaments.setTournamentInfo(tournament);
        Poker::cdm::CTournamentLevelInfo level;
        // Stored levels count from zero: 2 is shown as "3" in the level row.
        level.level = 2;
        level.currentBlind = 50;
        level.currentBigBlind = 100;
        level.nextBlind = 100;
        level.nextBigBlind = 200;
        // Both times run from receivedAt, in seconds: the level ends after 300 and the break is
        // due after 900.
        level.levelTime = 300;
        level.breakTime = 900;
        // Taken from the host's clock, the one the tests advance, and cut from microseconds to
        // whole seconds. Each opening therefore restarts the countdowns at their full length.
        level.receivedAt = m_host.m_clock.nowMicroseconds() / 1000000;
        m_host.m_model.m_tournaments.setLevel(kTournament, level);
        // Written on every call, so a test that wants another place has to set it after this
        // helper returns and refresh the panel.
        m_services.m_standings.place = 3;
        m_services.m_standings.averageStack = 1500;
        return openPanel<CTableTournamentInfoPanel>(
            table, [](Poker::forms::CTableDialog& w)
            { return Poker::forms::tableWindowFactory().tournamentInfoPanel(w); });
    }
    // Replaces the whole flag word and keeps the other tournament fields: passing 0 clears rebuy
    // and add-on together. An open panel is not told here; callers follow up with
    // EnableControls().
    void setTournamentFlags(uint32_t flags)
    {
        Poker::CTournamentInfoEx tournament = m_host.m_model.m_tournaments.getTournamentInfo(kTournament);
        tournament.m_flags = flags;
        m_host.m_model.m_tournaments.setTournamentInfo(tournament);
    }
    // Places count from zero and both ends are included, so 0 to 2 covers three places.
    static Poker::CTournamentPrizeDistribution line(uint32_t from, uint32_t to, long long prize)
    {
        Poker::CTournamentPrizeDistribution l;
        l.m_placeFrom = from;
        l.m_placeTo = to;
        l.m_mainPrizeAmount = prize;
        return l;
    }
    void deliverPrizes(CTableTournamentInfoPanel& panel,
                       const std::vector<Poker::CTournamentPrizeDistribution>& lines, const void* requester)
    {
        auto reply = message("TournamentPrizeDistributionResponse");
        for (const auto& l : lines)
            reply->append("distributionTable", l);
        auto n = response(std::move(reply), "TournamentPrizeDistributionRequest", requester);
        // The notification stays owned here and is destroyed on return, so the panel may not keep
        // this pointer beyond the call.
        panel.queueNotification(n.get());
    }
    // The requester travels as a bare address. Converting to the sink base first matters because,
    // with several bases, that part of the object can lie at another address than the panel
    // pointer itself.
    static const void* sinkOf(Poker::cc::IQueuedNotificationSink* sink) { return sink; }

    static constexpr uint32_t kTournament = 77;
    CRecordingTableWindow* m_window = nullptr;
};

TEST_F(InfoListsTest, TableRowsFollowTheGameFamily)
{
    // Whole key lists are compared, so a missing, extra or reordered row fails. Of these games
    // only 'H' has run-it-twice, the mixed table lacks pot-limit, and 'N' and 'I' replace buy-ins
    // and stakes with point cost and point limit.
    const struct
    {
        int32_t gameType;
        bool mixed;
        std::vector<std::string> keys;
    } cases[] = {
        {'H',
         false,
         {"table-name", "game-type", "pot-limit", "rake", "min-buyin", "max-buyin", "stakes",
          "run-it-twice"}},
        {'S', false, {"table-name", "game-type", "pot-limit", "rake", "min-buyin", "max-buyin", "stakes"}},
        {'D', false, {"table-name", "game-type", "pot-limit", "rake", "min-buyin", "max-buyin", "stakes"}},
        {'#', true, {"table-name", "game-type", "rake", "min-buyin", "max-buyin", "stakes"}},
        {'N', false, {"table-name", "game-type", "rake", "point-cost", "point-limit"}},
        {'I', false, {"table-name", "game-type", "rake", "point-cost", "point-limit"}},
    };
    for (const auto& c : cases)
    {
        // For the mixed table the game type of the case is not used to build it; '#' then only
        // labels a failure.
        Poker::CTableInfoPermanent table =
            c.mixed ? m_host.m_fixtures.addMixedTable(kavtest::CTableHost::kTableId)
                    : m_host.cashTable(6, c.gameType, 'U');
        CTableInfoPanel* panel = openTableInfo(table);
        ASSERT_NE(panel, nullptr) << char(c.gameType) << m_host.m_boxes.texts().join(" | ").toStdString();
        EXPECT_EQ(keys(*panel), c.keys) << char(c.gameType);
        settle();
        m_host.closeAll();
        // Lets deletions left over from closing run before the next case opens its window.
        settle();
    }
}

// Every row's caption and value fit their parts of the cell whole, in English and German, at a
// Hold'em and a Chinese-poker table ("Gebührenregeln ansehen" was cut to "Gebührenregeln anse…").
TEST_F(InfoListsTest, TableRowsShowTheirWordsWholeInEnglishAndGerman)
{
    kavtest::CTableLanguage english;
    for (const char* language : {"", "de"})
        for (int32_t game : {'H', 'N'})
        {
            SCOPED_TRACE(std::string(language) + " " + char(game));
            kavtest::CTableLanguage::set(language);
            Poker::CTableInfoPermanent table = m_host.cashTable(6, game, 'U');
            // Six and seven digit buy-ins make for long values, the harder case for the width
            // check.
            m_host.m_model.m_tables.setBuyInRange(table.m_tableId, 400000, 2000000);
            CTableInfoPanel* panel = openTableInfo(table);
            ASSERT_NE(panel, nullptr);
            const Poker::scl::ITouchedListView& list = panel->list();
            // Cut texts are collected and compared with an empty list at the end, so one failure
            // names every text that is too wide, with the width it needs and the width it has.
            std::vector<std::string> cut;
            for (const auto& row : panel->rows())
            {
                Poker::scl::CTouchedListViewCellData data;
                row.fill(data);
                // The list's own cell description for this key supplies font and width, so the
                // text is measured against the layout the panel really uses.
                const Poker::scl::CTouchedListViewCellDesc& desc = list.cellDesc(row.key);
                for (const auto& [text, part] : {std::make_pair(data.leftText, desc.leftText),
                                                 std::make_pair(data.rightText, desc.rightText)})
                {
                    const int needs =
                        QFontMetrics(part.font.qFont()).horizontalAdvance(QString::fromUtf8(text.c_str()));
                    // An exact fit passes: a text of 120 in a part of 120 is whole, one of 121 is
                    // reported.
                    if (needs > part.position.width)
                        cut.push_back(row.key.toStdString() + ": " + text.toStdString() + " needs " +
                                      std::to_string(needs) + " of " + std::to_string(part.position.width));
                }
            }
            EXPECT_EQ(cut, std::vector<std::string>{});
            settle();
            m_host.closeAll();
            settle();
        }
}

TEST_F(InfoListsTest, TableValuesRunItTwiceAndPointLimit)
{
    Poker::CTableInfoPermanent table = m_host.cashTable(6, 'H', 'U');
    m_host.m_model.m_tables.setBuyInRange(table.m_tableId, 400, 2000);
    CTableInfoPanel* panel = openTableInfo(table);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(value(*panel, "run-it-twice"), "No");
    EXPECT_NE(value(*panel, "stakes").find('/'), std::string::npos);
    EXPECT_EQ(value(*panel, "table-name"), table.m_name.toStdString());
    settle();
    m_host.closeAll();

    // A name from the room keeps its "&" (doubled, the list's way of drawing one).
    table.m_name = "Sit&Go Six";
    panel = openTableInfo(table);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(value(*panel, "table-name"), "Sit&&Go Six");
    settle();
    m_host.closeAll();

    // The unchanged mode read "No" above; 'A' is what turns the row to "Yes".
    table.m_runItTwiceMode = 'A';
    panel = openTableInfo(table);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(value(*panel, "run-it-twice"), "Yes");
    settle();
    m_host.closeAll();

    // Point limit: the minimum buy-in over the point price, truncated; a price of 0 has none.
    const struct
    {
        int64_t minimum;
        int64_t price;
        const char* limit;
    } limits[] = {{1000, 5, "200"}, {1004, 5, "200"}, {1000, 0, "\u2014"}};
    // 1004 over 5 is 200.8 and must read 200, not 201. With a price of 0 the row stays, but shows
    // a dash instead of a quotient.
    for (const auto& l : limits)
    {
        Poker::CTableInfoPermanent chinese =
            m_host.m_fixtures.addCashTable(kavtest::CTableHost::kTableId, 'N', 'U', l.price, l.price * 2, 3);
        m_host.m_model.m_tables.setBuyInRange(chinese.m_tableId, l.minimum, l.minimum * 2);
        panel = openTableInfo(chinese);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(value(*panel, "point-limit"), l.limit) << l.minimum << "/" << l.price;
        settle();
        m_host.closeAll();
    }
}

TEST_F(InfoListsTest, RakeRowOpensThePageAndEveryClickClearsTheSelection)
{
    CTableInfoPanel* panel = openTableInfo(m_host.cashTable());
    ASSERT_NE(panel, nullptr);
    const auto k = keys(*panel);
    // The index is looked up because it moves with the game family: rake is row 3 for 'H' but row
    // 2 for 'N'.
    const int rake = int(std::find(k.begin(), k.end(), "rake") - k.begin());
    // The handler is called directly, so the selection is set by hand. Without it, the later check
    // for -1 could pass even if the handler cleared nothing.
    panel->list().setSelectedIndex(rake);
    panel->listViewCellClicked(&panel->list(), rake, 0, Poker::scl::CPoint(4, 4));
    // The recorder's endpointUrl() appends the option's name to a fixed base, so this also proves
    // that the panel asked for "RakeURL".
    EXPECT_EQ(m_services.m_calls, std::vector<std::string>{"page https://room.example/RakeURL"});
    EXPECT_EQ(panel->list().selectedIndex(), -1);
    // Row 0 is the table name: clicking it must clear the selection too, while the count of calls
    // stays at one.
    panel->list().setSelectedIndex(0);
    panel->listViewCellClicked(&panel->list(), 0, 0, Poker::scl::CPoint(4, 4));
    EXPECT_EQ(m_services.m_calls.size(), 1u);
    EXPECT_EQ(panel->list().selectedIndex(), -1);
}

TEST_F(InfoListsTest, ASecondPressClosesTheOpenListAndACashTableHasNoTournamentList)
{
    CRecordingTableWindow* window = open(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Poker::forms::tableWindowFactory().tournamentInfoPanel(*window), nullptr);
    Poker::gui::IPokerPanel* first = Poker::forms::tableWindowFactory().tableInfoPanel(*window);
    ASSERT_NE(first, nullptr);
    // Null is the expected answer here, not a failure: with a list open, the factory closes that
    // one instead of making a second.
    EXPECT_EQ(Poker::forms::tableWindowFactory().tableInfoPanel(*window), nullptr);
    // Checked before any settle(), since draining the events could delete the closing panel and
    // leave this pointer dangling.
    EXPECT_TRUE(first->isClosing());
    EXPECT_EQ(resultOf(first), 0);
}

// The window's own buttons reach the lists: "/btn-table-info" toggles the table's list, the
// tournament button offers nothing at a cash table.
TEST_F(InfoListsTest, TheWindowsInfoButtonTogglesTheTableList)
{
    CRecordingTableWindow* window = open(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    auto* info = dynamic_cast<Poker::scl::IButton*>(window->controlAt("/btn-table-info"));
    ASSERT_NE(info, nullptr);
    // Closing panels are skipped because a panel can remain among the window's panels after its
    // closing has begun; without that check the toggle would seem to have failed.
    const auto openList = [window]() -> Poker::gui::IPokerPanel*
    {
        for (Poker::gui::IPokerPanel* panel : window->panels())
            if (dynamic_cast<CTableInfoPanel*>(panel) != nullptr && !panel->isClosing())
                return panel;
        return nullptr;
    };
    window->buttonClicked(info);
    Poker::gui::IPokerPanel* list = openList();
    ASSERT_NE(list, nullptr);
    window->buttonClicked(info);
    EXPECT_TRUE(list->isClosing());
    EXPECT_EQ(openList(), nullptr);
    // Calls the handler directly and then looks through all panels, so a tournament list opened by
    // mistake would be found whatever else is open.
    window->tournamentInfoButtonClicked();
    for (Poker::gui::IPokerPanel* panel : window->panels())
        EXPECT_EQ(dynamic_cast<CTableTournamentInfoPanel*>(panel), nullptr);
}

TEST_F(InfoListsTest, PressOutsideTheTextBackgroundClosesAndInsideKeepsItOpen)
{
    CTableInfoPanel* panel = openTableInfo(m_host.cashTable());
    ASSERT_NE(panel, nullptr);
    // The rectangle below is only meaningful if the background has a native window.
    ASSERT_TRUE(Poker::scl::WIN(&panel->textBackground())->isWindow());
    const Poker::scl::CPosition inside = Poker::scl::WIN(&panel->textBackground())->windowRect();
    // Both points derive from the same rectangle. For one at 100, 50 and 200 by 300 in size, the
    // inside press lands at 104, 54 and the outside one at 302, 352, just past the lower right
    // corner.
    panel->mousePressed(Poker::scl::CPoint(inside.x + 4, inside.y + 4), true, false);
    EXPECT_FALSE(panel->isClosing());
    panel->mousePressed(Poker::scl::CPoint(inside.x + inside.width + 2, inside.y + inside.height + 2), true,
                        false);
    EXPECT_TRUE(panel->isClosing());
    EXPECT_EQ(resultOf(panel), 0);
}

TEST_F(InfoListsTest, PlacesPaidCountsThePayingLinesOnlyForItsOwnRequest)
{
    CTableTournamentInfoPanel* panel = openTournamentInfo(0, true);
    ASSERT_NE(panel, nullptr) << m_host.m_boxes.texts().join(" | ").toStdString();
    // Opening the panel is enough to send the request; no refresh or click comes before it.
    EXPECT_EQ(m_services.m_calls.front(), "prizes 77");
    EXPECT_EQ(value(*panel, "places-paid"), "<none>");
    // Another requester's answer changes nothing.
    deliverPrizes(*panel, {line(0, 2, 500), line(3, 8, 100)}, this);
    // Refreshing first makes the check stricter: an answer that was wrongly stored would show up
    // now at the latest.
    panel->EnableControls();
    EXPECT_EQ(value(*panel, "places-paid"), "<none>");
    // The paying lines cover places 0 to 2 and 3 to 8, which is 3 + 6 = 9 places. The line from 9
    // to 20 pays nothing and adds none.
    deliverPrizes(*panel, {line(0, 2, 500), line(3, 8, 100), line(9, 20, 0)}, sinkOf(panel));
    EXPECT_EQ(value(*panel, "places-paid"), "9");
    // A later answer replaces the earlier one instead of adding to it. With no paying line left,
    // the row disappears rather than showing 0.
    deliverPrizes(*panel, {line(0, 4, 0)}, sinkOf(panel));
    EXPECT_EQ(value(*panel, "places-paid"), "<none>");
    EXPECT_EQ(value(*panel, "place"), "3");
    EXPECT_EQ(value(*panel, "players"), "7/9");
    EXPECT_EQ(value(*panel, "level"), "3");
}

TEST_F(InfoListsTest, PlaceRowNeedsARegistrationAndAnUnknownPlaceShowsTheNoneText)
{
    CTableTournamentInfoPanel* panel = openTournamentInfo(0, false);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(value(*panel, "place"), "<none>");
    settle();
    m_host.closeAll();
    m_services.m_standings.place = -1;
    panel = openTournamentInfo(0, true);
    ASSERT_NE(panel, nullptr);
    // Opening the panel has just put the place back to 3, so -1 is set once more and the refresh
    // makes the panel read it. The row then stays and shows a dash, unlike the unregistered case,
    // which has no row.
    m_services.m_standings.place = -1;
    panel->EnableControls();
    EXPECT_EQ(value(*panel, "place"), "\u2014");
}

TEST_F(InfoListsTest, RebuyAndAddOnRowsFollowTheEntryStatus)
{
    constexpr uint32_t kRebuy = Poker::CTournamentInfo::flagRebuy;
    constexpr uint32_t kAddon = Poker::CTournamentInfo::flagAddon;
    Poker::cdm::CTournamentEntryStatus status;
    status.rebuyAllowedPersonal = true;
    status.addonAllowedPersonal = false;
    status.numberOfRebuyAllowed = 2;
    // Stored before the panel opens, so its first rows already follow it; openTournamentInfo()
    // does not touch the entry status.
    m_host.m_model.m_tournaments.setEntryStatus(kTournament, 0, status);
    // The tournament offers both rebuy and add-on, so the missing add-on row below can only come
    // from the player's own status.
    CTableTournamentInfoPanel* panel = openTournamentInfo(kRebuy | kAddon, true);
    ASSERT_NE(panel, nullptr);
    auto k = keys(*panel);
    EXPECT_NE(std::find(k.begin(), k.end(), "rebuy-time-left"), k.end());
    EXPECT_EQ(std::find(k.begin(), k.end(), "addon-time-left"), k.end());
    // numRebuyAllowed 0: unlimited.
    EXPECT_EQ(value(*panel, "num-rebuys"), "Unlimited");
    // The entry status still allows a rebuy, so this shows that the tournament's flags alone are
    // enough to remove the rows.
    setTournamentFlags(0);
    panel->EnableControls();
    k = keys(*panel);
    EXPECT_EQ(std::find(k.begin(), k.end(), "rebuy-time-left"), k.end());
    EXPECT_EQ(std::find(k.begin(), k.end(), "num-rebuys"), k.end());
}

TEST_F(InfoListsTest, CountdownsRunStopAtZeroAndStandStillOnABreak)
{
    CTableTournamentInfoPanel* panel = openTournamentInfo(0, true);
    ASSERT_NE(panel, nullptr);
    const std::string start = value(*panel, "level-after");
    // No refresh follows: value() must see the new time through the clock alone.
    m_host.m_clock.advanceSeconds(60);
    const std::string later = value(*panel, "level-after");
    EXPECT_NE(start, later);
    // 1060 seconds have now passed, beyond both the 300 of the level and the 900 of the break.
    // Unclamped, the rows would stand at -760 and -160.
    m_host.m_clock.advanceSeconds(1000);
    EXPECT_EQ(value(*panel, "level-after"), "0 s");
    EXPECT_EQ(value(*panel, "break-after"), "0 s");
    settle();
    m_host.closeAll();

    panel = openTournamentInfo(0, true);
    ASSERT_NE(panel, nullptr);
    // 200 of the 300 seconds are left when the break begins.
    m_host.m_clock.advanceSeconds(100);
    const std::string beforeBreak = value(*panel, "level-after");
    setTournamentFlags(Poker::CTournamentInfo::flagBr);
    panel->EnableControls();
    // A countdown that kept running would lose another 50 seconds and stand at 150; the row must
    // still read as it did before the break.
    m_host.m_clock.advanceSeconds(50);
    EXPECT_EQ(value(*panel, "level-after"), beforeBreak);
    EXPECT_EQ(value(*panel, "break-after"), "On break");
}

TEST_F(InfoListsTest, ChineseTournamentTablesShowUnitCostCaptions)
{
    // 'N' takes the path in openPanel() where the hosting window and the window the panel reads
    // differ.
    CTableTournamentInfoPanel* panel = openTournamentInfo(0, true, 'N');
    ASSERT_NE(panel, nullptr);
    bool unitCost = false;
    // The caption is what matters here and value() drops it, so the full row texts are searched.
    // The key stays "blinds"; only the wording after it changes.
    for (const CStringUtf8& text : panel->rowTexts())
        unitCost = unitCost || text.toStdString().rfind("blinds: Point cost", 0) == 0;
    EXPECT_TRUE(unitCost);
}

TEST_F(InfoListsTest, CloseButtonClosesWithItsIdAndTheTimerRefills)
{
    CTableTournamentInfoPanel* panel = openTournamentInfo(0, true);
    ASSERT_NE(panel, nullptr);
    // Fired by hand, so the test does not have to wait for the interval.
    EXPECT_TRUE(Poker::testsupport::fireTimer(*panel, CTableTournamentInfoPanel::kRefreshTimer));
    panel->buttonClicked(&panel->closeButton());
    EXPECT_TRUE(panel->isClosing());
    // The result tells the ways of closing apart: the close button gives -1, while a press outside
    // or a second press of the info button gives 0.
    EXPECT_EQ(resultOf(panel), -1);
}

} // namespace sidepanelstest
