// The plain filter panels and their option pop-ups, on the lobby filter host.
#include "plainfiltersfixture.h"

#include "cdm/cnotification.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/iedit.h"
#include "scl/ui/istatic.h"

using Poker::cdm::CNotification;
using Poker::forms::CGameTypeFilterPanel;
using Poker::forms::CMultiChoiceFilterPanel;
using Poker::forms::CSizeFilterPanelBase;
using Poker::forms::CTournamentSatelliteFilterPanel;

namespace formstest
{

namespace
{

// A null box reads as unticked. An EXPECT_TRUE on the result therefore also proves that the box
// exists, while an EXPECT_FALSE says nothing about that.
bool ticked(Poker::scl::ICheckBox* box)
{
    return box && box->checkState();
}

// A user's click: the box toggles, then its listener hears of it.
void click(Poker::scl::ICheckBox* box)
{
    // The assertion returns from this helper alone: on a null box the failure is recorded and the
    // calling test runs on without the toggle.
    ASSERT_NE(box, nullptr);
    box->click();
}

} // namespace

using PlainFilters = PlainFiltersTest;

// Every multiple-choice pop-up: the opener, its button, and the set it edits.
struct CMultiCase
{
    // Skin path of the panel; the loop also picks the filter object by it.
    const char* panel;
    const char* button;
    // Without 0, which belongs to the all box. The order counts, because it is compared with the
    // order of the loaded boxes, and the first value is the one toggled singly.
    std::vector<int32_t> values;
};

TEST_P(PlainFilters, EveryMultipleChoicePopupFollowsTheSetRules)
{
    // The cases run one after another on the same two filter objects, so each has to leave its own
    // set empty for a rerun of the checks to mean anything.
    const std::vector<CMultiCase> cases{
        {"/tables_filter_panel", "/btn_blinds", {4, 3, 2, 1}},
        {"/tables_filter_panel", "/btn_buy_in", {4, 3, 2, 1}},
        {"/tournaments_filter_panel", "/btn_state", {'l', 'h', 'd', 'R', 'D', 'N'}},
        {"/tournaments_filter_panel", "/btn_buy_in", {5, 4, 3, 2, 1}},
        {"/tournaments_filter_panel", "/btn_buy_in_type", {1, 2, 3}},
    };
    for (const CMultiCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.panel) + c.button);
        // The two branches are pointers to different classes, and the conditional operator needs
        // one common type, hence the casts to the base.
        Poker::utils::TTFilter* filter = std::string(c.panel) == "/tables_filter_panel"
                                             ? static_cast<Poker::utils::TTFilter*>(&tables)
                                             : static_cast<Poker::utils::TTFilter*>(&tournaments);
        auto* panel = place<Poker::forms::CPlainFilterPanelBase>(c.panel, filter);
        ASSERT_NE(panel, nullptr);
        auto* popup = open<CMultiChoiceFilterPanel>(*panel, c.button);
        ASSERT_NE(popup, nullptr);
        // The all box comes first with value 0, so "/btn_blinds" has to load {0, 4, 3, 2, 1}.
        std::vector<int32_t> offered{0};
        offered.insert(offered.end(), c.values.begin(), c.values.end());
        EXPECT_EQ(popup->loadedValues(), offered);
        // Empty set: the all box alone is ticked.
        EXPECT_TRUE(popup->has(0));
        EXPECT_TRUE(ticked(popup->box(0)));
        for (const int32_t v : c.values)
            EXPECT_FALSE(ticked(popup->box(v))) << v;
        // The all box cannot be unticked.
        click(popup->box(0));
        EXPECT_TRUE(ticked(popup->box(0)));
        // has(0) is how the pop-up answers for an empty set; 0 is not kept as a value beside
        // others.
        EXPECT_TRUE(popup->has(0));
        // A value: in the set, the all box unticked; again: out, the all box back.
        const int32_t first = c.values.front();
        // One click moves two boxes: the value's own and the all box, which is ticked exactly
        // while the set is empty here.
        click(popup->box(first));
        EXPECT_TRUE(popup->has(first));
        EXPECT_FALSE(popup->has(0));
        EXPECT_TRUE(ticked(popup->box(first)));
        EXPECT_FALSE(ticked(popup->box(0)));
        click(popup->box(first));
        EXPECT_TRUE(popup->has(0));
        EXPECT_TRUE(ticked(popup->box(0)));
        // Every value ticked stays every value; the all box clears them.
        for (const int32_t v : c.values)
            click(popup->box(v));
        EXPECT_FALSE(popup->has(0));
        EXPECT_FALSE(ticked(popup->box(0)));
        click(popup->box(0));
        EXPECT_TRUE(popup->has(0));
        for (const int32_t v : c.values)
            EXPECT_FALSE(ticked(popup->box(v))) << v;
        // remove(0) does nothing; add(0) clears.
        popup->add(first);
        // A value was added just before, so that there is a non-empty set which remove(0) could
        // have damaged.
        popup->remove(0);
        EXPECT_TRUE(popup->has(first));
        popup->add(0);
        EXPECT_TRUE(popup->has(0));
        // A foreign value: no box ticked, not even the all box; the all box clears it.
        popup->add(77);
        // Pressing the opener's button again closes the pop-up. Opening it anew makes the boxes
        // take their ticks from the set {77}, and the old popup pointer is replaced by the one
        // open returns.
        panel->buttonClicked(panel->optionButton(c.button));
        ASSERT_TRUE(waitClosed(*panel));
        popup = open<CMultiChoiceFilterPanel>(*panel, c.button);
        ASSERT_NE(popup, nullptr);
        for (const int32_t v : offered)
            EXPECT_FALSE(ticked(popup->box(v))) << v;
        click(popup->box(0));
        EXPECT_TRUE(popup->has(0));
        // The set is empty again by now, so this close applies an empty choice before the next
        // case places its panel.
        panel->buttonClicked(panel->optionButton(c.button));
        ASSERT_TRUE(waitClosed(*panel));
    }
}

// Unlike the multiple-choice pop-ups, a click here is the whole edit: it sets the model, and the
// pop-up then closes without its close button.
TEST_P(PlainFilters, SatelliteChoicesAreRadiosThatClose)
{
    auto* panel = placeTournamentsPlain();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(caption(*panel, "/btn_satellite"), "Satellites: Included");
    auto* popup = open<CTournamentSatelliteFilterPanel>(*panel, "/btn_satellite");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(ticked(popup->box(0)));
    EXPECT_FALSE(ticked(popup->box(1)));
    click(popup->box(1));
    // Read straight after the click: the model changes before the close has finished. Caption and
    // settings are looked at after waitClosed.
    EXPECT_EQ(tournaments.m_satelliteType, 1);
    ASSERT_TRUE(waitClosed(*panel));
    EXPECT_EQ(caption(*panel, "/btn_satellite"), "Satellites: Excluded");
    // The default of -1 differs from the expected 1, so a key that was not written fails the
    // check.
    EXPECT_EQ(Poker::cc::CAppSettings().getInt("Filters/Tournaments/SatelliteType", -1), 1);
    // The chosen one again: closes, nothing changes.
    popup = open<CTournamentSatelliteFilterPanel>(*panel, "/btn_satellite");
    ASSERT_NE(popup, nullptr);
    // The listener is called directly because click() would toggle the box first; this way it
    // hears of a box that is still ticked.
    popup->checkBoxStateChanged(popup->box(1));
    EXPECT_EQ(tournaments.m_satelliteType, 1);
    EXPECT_TRUE(waitClosed(*panel));
}

// These boxes write through on every click while the pop-up stays open, where the multiple-choice
// ones wait for the close.
TEST_P(PlainFilters, GameTypeBoxesSaveOnEveryClick)
{
    auto* panel = placeTournamentsPlain();
    ASSERT_NE(panel, nullptr);
    auto* popup = open<CGameTypeFilterPanel>(*panel, "/btn_game_type");
    ASSERT_NE(popup, nullptr);
    const auto& boxes = popup->boxes();
    // The any box is the last of the 26, not the first as the all box is in the multiple-choice
    // pop-ups.
    ASSERT_EQ(boxes.size(), 26u);
    // A control id is 88000 plus the value: 'H' is 72, which gives 88072, and the any box with
    // value 0 has 88000 itself.
    EXPECT_EQ(Poker::scl::WIN(boxes.front().get())->ctrlID(), 88000 + 'H');
    EXPECT_EQ(Poker::scl::WIN(boxes.back().get())->ctrlID(), 88000);
    EXPECT_TRUE(ticked(boxes.back().get()));
    click(boxes.front().get());
    EXPECT_EQ(tournaments.m_gameTypes, (std::set<int32_t>{'H'}));
    // The flag follows the set: on with {'H'}, off again once the any box has emptied it.
    EXPECT_TRUE(tournaments.m_useAdvancedOptions);
    EXPECT_TRUE(saved("Filters/Tournaments/GameTypes"));
    EXPECT_FALSE(ticked(boxes.back().get()));
    // The any box: every other box unticked, saved again with the flag off.
    click(boxes.back().get());
    EXPECT_TRUE(tournaments.m_gameTypes.empty());
    EXPECT_FALSE(tournaments.m_useAdvancedOptions);
    EXPECT_FALSE(ticked(boxes.front().get()));
    EXPECT_TRUE(ticked(boxes.back().get()));
    // Asked with a default of true, so false can come from nowhere but the settings.
    EXPECT_FALSE(Poker::cc::CAppSettings().getBool("Filters/Tournaments/UseAdvancedOptions", true));
}

TEST_P(PlainFilters, ACloseSavesAndCallsBackWithoutPosting)
{
    auto* panel = placeCash();
    ASSERT_NE(panel, nullptr);
    // Both records are emptied after the panel is placed, so that nothing noted during the placing
    // is counted.
    changedFilters().clear();
    queue.kinds.clear();
    auto* popup = open<CMultiChoiceFilterPanel>(*panel, "/btn_blinds");
    ASSERT_NE(popup, nullptr);
    click(popup->box(4));
    // Until the pop-up closes, a click is neither saved nor reported to the host.
    EXPECT_FALSE(saved("Filters/Tables/StakeTypes"));
    EXPECT_TRUE(changedFilters().empty());
    popup->buttonClicked(popup->closeButton());
    ASSERT_TRUE(waitClosed(*panel));
    EXPECT_TRUE(saved("Filters/Tables/StakeTypes"));
    // Compared with hasActiveOptions() instead of a literal: the close has to bring the flag into
    // line with the filter's whole content.
    EXPECT_EQ(tables.m_useAdvancedOptions, tables.hasActiveOptions());
    ASSERT_EQ(changedFilters().size(), 1u);
    EXPECT_EQ(changedFilters().front(), &tables);
    // changedFilters() holds the host's callbacks and queue.kinds the posted notifications. A
    // close yields one of the first and none of the second.
    EXPECT_TRUE(queue.kinds.empty());
    EXPECT_EQ(caption(*panel, "/btn_blinds"), "Stakes: Low");
}

// A hide box calls the host back in each case, but whether a notification is posted as well
// depends on the panel: three panels share the tables filter and one of them posts.
TEST_P(PlainFilters, HideBoxesPostTheirKindPerPanel)
{
    struct CCase
    {
        const char* panel;
        Poker::utils::TTFilter* filter;
        const char* box;
        // The notification kind expected after the first click; 0 means that none may be posted.
        int posted;
    };
    const std::vector<CCase> cases{
        {"/tables_filter_panel", &tables, "/chk_hide_empty_tables", CNotification::ntTablesFilterChanged},
        {"/chinese_tables_filter_panel", &tables, "/chk_hide_full_tables", 0},
        {"/rapid_tables_filter_panel", &tables, "/chk_hide_full_tables", 0},
        {"/tournaments_filter_panel", &tournaments, "/chk_hide_play_money_tables",
         CNotification::ntTournamentsFilterChanged},
        {"/sit_and_go_tournaments_filter_panel", &sng, "/chk_hide_play_money_tables",
         CNotification::ntTournamentsFilterChanged},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(c.panel);
        auto* panel = place<Poker::forms::CPlainFilterPanelBase>(c.panel, c.filter);
        ASSERT_NE(panel, nullptr);
        // Both records are shared by the cases, so they are emptied after each placing.
        changedFilters().clear();
        queue.kinds.clear();
        Poker::scl::ICheckBox* box = panel->hideBox(c.box);
        ASSERT_NE(box, nullptr);
        click(box);
        EXPECT_TRUE(c.filter->m_useAdvancedOptions);
        EXPECT_EQ(changedFilters().size(), 1u);
        EXPECT_EQ(queue.kinds, c.posted ? std::vector<int>{c.posted} : std::vector<int>{});
        // The second click puts the filter back. Without it the tables filter would enter the next
        // case with an option on, and the flag could not show what that case's click did.
        click(box);
        EXPECT_FALSE(c.filter->m_useAdvancedOptions);
    }
}

// Typing reaches the model and the host at once, but neither the settings file nor the
// notification queue.
TEST_P(PlainFilters, TheNameEditCallsBackUnsaved)
{
    auto* panel = placeTournamentsPlain();
    ASSERT_NE(panel, nullptr);
    changedFilters().clear();
    Poker::scl::IEdit* edit = panel->nameEdit();
    ASSERT_TRUE(Poker::scl::WIN(edit)->isWindow());
    EXPECT_EQ(Poker::scl::WIN(edit)->ctrlID(), 99000);
    EXPECT_EQ(edit->maxLength(), 64);
    Poker::scl::WIN(edit)->setText("Sunday");
    // The listener is called by hand after setText, so the test does not depend on setText
    // reporting the change itself. For the same reason the callback count is left open below.
    panel->editTextChanged(edit);
    EXPECT_EQ(str(tournaments.m_nameFilter), "Sunday");
    EXPECT_FALSE(changedFilters().empty());
    EXPECT_FALSE(saved("Filters/Tournaments/UseAdvancedOptions"));
    EXPECT_TRUE(queue.kinds.empty());
}

TEST_P(PlainFilters, TheQueriesAnswerPerSkin)
{
    auto* cash = placeCash();
    ASSERT_NE(cash, nullptr);
    EXPECT_FALSE(cash->hasAlternateCurrencyFilter());
    EXPECT_TRUE(cash->hasMoneyTypeFilter());
    // The cash panel has its money types in a currency row of its own, the tournaments panel has
    // the alternate filter and no row. Either one is enough for hasMoneyTypeFilter().
    EXPECT_NE(Poker::forms::currencyRowOf(cash->currencyPanel()), nullptr);
    EXPECT_FALSE(cash->hasNameFilter());
    EXPECT_FALSE(cash->hasStakesFilter());

    auto* tournamentsPanel = placeTournamentsPlain();
    ASSERT_NE(tournamentsPanel, nullptr);
    EXPECT_TRUE(tournamentsPanel->hasAlternateCurrencyFilter());
    EXPECT_TRUE(tournamentsPanel->hasMoneyTypeFilter());
    EXPECT_EQ(tournamentsPanel->currencyPanel(), nullptr);
    EXPECT_TRUE(tournamentsPanel->hasNameFilter());
    EXPECT_TRUE(tournamentsPanel->hasStakesFilter());
    EXPECT_FALSE(tournamentsPanel->hasSubTypeFilter());

    auto* sngPanel = placeSng();
    ASSERT_NE(sngPanel, nullptr);
    EXPECT_FALSE(sngPanel->hasNameFilter());
    EXPECT_TRUE(sngPanel->hasMoneyTypeFilter());

    // Without both currency modes: no money-type choice.
    useSkin({[](QByteArray& xml)
             {
                 // Both elements have to go, since one remaining would keep the money-type choice.
                 dropElement(xml, "currency_filter_alternate_panel");
                 dropElement(xml, "currency_filter_panel"); // the cash panel's row
             }});
    // The panel is placed anew so that it is built from the changed skin.
    cash = placeCash();
    ASSERT_NE(cash, nullptr);
    EXPECT_FALSE(cash->hasMoneyTypeFilter());
    EXPECT_EQ(cash->currencyPanel(), nullptr);
}

TEST_P(PlainFilters, Captions)
{
    auto* panel = placeCash();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(caption(*panel, "/btn_blinds"), "Stakes: All stakes");
    EXPECT_EQ(caption(*panel, "/btn_buy_in"), "Buy-in: All buy-ins");
    EXPECT_EQ(caption(*panel, "/btn_players"), "Seats: Any size");
    // The fields are written behind the panel's back, so the buttons keep their old captions until
    // filterChanged() is called.
    tables.m_stakeTypes = {1, 4};
    tables.m_maxPlayers = {2, 6, 9};
    tables.m_minBuyInTypes = {2};
    panel->filterChanged();
    // The set is ordered by number, so 1 (Highest) comes before 4 (Low) whatever the order of
    // insertion.
    EXPECT_EQ(caption(*panel, "/btn_blinds"), "Stakes: Highest, Low");
    EXPECT_EQ(caption(*panel, "/btn_players"), "Seats: 2, 6, 9");
    EXPECT_EQ(caption(*panel, "/btn_buy_in"), "Buy-in: High");
    tables.m_stakeTypes = {4, 7};
    // 7 has no name: its text is empty, but the separator before it stays, which gives "Low, ".
    EXPECT_EQ(str(panel->blindsButtonText()), "Stakes: Low, ");
    // '_' selects all currencies, while 0 is a choice of its own, play money, and not an empty
    // value.
    tables.m_moneyType = '_';
    EXPECT_EQ(str(panel->currenciesButtonText()), "All currencies");
    tables.m_moneyType = 0;
    EXPECT_EQ(str(panel->currenciesButtonText()), "Play money");

    auto* t = placeTournamentsPlain();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(caption(*t, "/btn_state"), "State: All states");
    EXPECT_EQ(caption(*t, "/btn_game_type"), "Any game");
    EXPECT_EQ(caption(*t, "/btn_satellite"), "Satellites: Included");
    tournaments.m_tournamentStates = {'R', 'l'};
    EXPECT_EQ(str(t->stateButtonText()), "State: Running, Late registration");
    // Without a filter the texts still have to be formed: the state button keeps its label with
    // nothing after it, the game type is empty.
    t->setFilter(nullptr);
    EXPECT_EQ(str(t->stateButtonText()), "State: ");
    EXPECT_EQ(str(t->gameTypeButtonText()), "");
}

TEST_P(PlainFilters, OnePopupAtATimeAndPressesOutsideClose)
{
    auto* panel = placeCash();
    ASSERT_NE(panel, nullptr);
    auto* blinds = open<Poker::forms::CFilterOptionPanel>(*panel, "/btn_blinds");
    ASSERT_NE(blinds, nullptr);
    changedFilters().clear();
    // Another button while one is open: it only closes.
    panel->buttonClicked(panel->optionButton("/btn_buy_in"));
    ASSERT_TRUE(waitClosed(*panel));
    // Closing reports a change even though no box was clicked.
    EXPECT_EQ(changedFilters().size(), 1u);
    // Pending events are run first, so that a second pop-up opened late would show in the dialog
    // count.
    settle();
    EXPECT_EQ(lobby->pokerDialogs().size(), 0u);

    // Inside the box: open; outside: closed.
    auto* popup = open<Poker::forms::CFilterOptionPanel>(*panel, "/btn_players");
    ASSERT_NE(popup, nullptr);
    // The box is the background's rectangle, not the pop-up's window, so a press can hit the
    // pop-up and still lie outside the box.
    const Poker::scl::CPosition box = Poker::scl::WIN(popup->background())->windowRect();
    popup->mousePressed(Poker::scl::CPoint(box.left() + 2, box.top() + 2), true, false);
    // A close takes effect through the event loop, so being open is worth checking after the
    // pending events have run.
    settle();
    EXPECT_EQ(panel->openedPanel(), popup);
    popup->mousePressed(Poker::scl::CPoint(box.right() + 20, box.bottom() + 20), true, false);
    EXPECT_TRUE(waitClosed(*panel));
}

TEST_P(PlainFilters, SizeBoxesKeepTheirNodeNumbers)
{
    // The sizes come from the form services and have to be set before the pop-up is opened.
    formServices.seats = {2, 6, 9};
    auto* panel = placeCash();
    ASSERT_NE(panel, nullptr);
    auto* popup = open<CSizeFilterPanelBase>(*panel, "/btn_players");
    ASSERT_NE(popup, nullptr);
    // Three sizes and the any-size box at index 0. Box i thus stands for seats[i - 1], and
    // boxes()[2] for 6.
    ASSERT_EQ(popup->boxes().size(), 4u);
    EXPECT_EQ(str(Poker::scl::WIN(popup->boxes()[2].get())->text()), "6");
    // 4 rows of 24 on the skin's 56.
    EXPECT_EQ(Poker::scl::CTRL(popup->background())->position().height, 56 + 4 * 24);
    click(popup->boxes()[2].get());
    EXPECT_EQ(tables.m_maxPlayers, (std::set<uint64_t>{6}));
    EXPECT_FALSE(ticked(popup->boxes()[0].get()));
    // The list shrank: a click on a box beyond it changes nothing.
    formServices.seats = {2};
    // Box 3 stands for the third size, and the list now has one. The boxes themselves are not
    // rebuilt, so the click arrives, and its tick has to be taken back.
    click(popup->boxes()[3].get());
    EXPECT_EQ(tables.m_maxPlayers, (std::set<uint64_t>{6}));
    EXPECT_FALSE(ticked(popup->boxes()[3].get()));
    // Index 0 needs no entry in the list, so it still clears the set after the list has shrunk.
    click(popup->boxes()[0].get());
    EXPECT_TRUE(tables.m_maxPlayers.empty());
    EXPECT_FALSE(ticked(popup->boxes()[2].get()));
    EXPECT_TRUE(ticked(popup->boxes()[0].get()));
}

// A skin of the tests for the size pop-ups: rows of 20, a sliding fillet, and a gap at node 2.
TEST_P(PlainFilters, SizeRowsGrowTheBoxAndAGapDropsItsSize)
{
    useSkin({[](QByteArray& xml)
             {
                 // The skin's own element is dropped first, leaving the one inserted below as the
                 // sole definition.
                 dropElement(xml, "table_size_panel");
                 xml.replace("</skin>",
                             "<table_size_panel><pos x='0' y='0' w='800' h='600'/>"
                             "<st_checkboxes_bg><pos x='300' y='300' w='200' h='50'/></st_checkboxes_bg>"
                             "<st_checkboxes_bg_sliding_fillet><pos x='300' y='292' w='200' h='8'/>"
                             "</st_checkboxes_bg_sliding_fillet>"
                             "<st_row><pos x='300' y='0' w='200' h='20'/></st_row>"
                             "<btn_close><pos x='304' y='304' w='190' h='30'/></btn_close>"
                             "<chk_table_size1><pos x='304' y='340' w='190' h='20'/></chk_table_size1>"
                             "<chk_table_size3><pos x='304' y='360' w='190' h='20'/></chk_table_size3>"
                             "<chk_table_size4><pos x='304' y='380' w='190' h='20'/></chk_table_size4>"
                             "</table_size_panel></skin>");
             }});
    formServices.seats = {2, 6, 9};
    auto* panel = placeCash();
    ASSERT_NE(panel, nullptr);
    auto* popup = open<CSizeFilterPanelBase>(*panel, "/btn_players");
    ASSERT_NE(popup, nullptr);
    // The numbers are those of the skin nodes, so position and number part after the gap: index 1
    // is node 3.
    EXPECT_EQ(popup->boxNumbers(), (std::vector<int>{1, 3, 4}));
    // Node n takes seats[n - 1]... node 3 is the second box yet the third size would be 9; the
    // shown text is 6, so here the any-size box counts as node 1.
    EXPECT_EQ(str(Poker::scl::WIN(popup->boxes()[1].get())->text()), "6");
    // Three rows of 20 are added to the skin's 50, which makes 110.
    EXPECT_EQ(Poker::scl::CTRL(popup->background())->position().height, 50 + 60);
    // The fillet moves up by the same 60 that the box has grown, from 292 to 232.
    EXPECT_EQ(Poker::scl::CTRL(popup->slidingFillet())->position().y, 292 - 60);
    click(popup->boxes()[1].get());
    // The click stores the size by node number. Counting positions would have stored 2, the size
    // whose node is missing.
    EXPECT_EQ(tables.m_maxPlayers, (std::set<uint64_t>{6}));
}

TEST_P(PlainFilters, ChineseWithoutItsBlindsButtonFailsInABox)
{
    useSkin({[](QByteArray& xml)
             {
                 // The search starts inside the Chinese panel's element, because other panels have
                 // a btn_blinds too, and removes it up to and including the closing tag.
                 const int from = xml.indexOf("<chinese_tables_filter_panel>");
                 const int at = xml.indexOf("<btn_blinds", from);
                 const int end = xml.indexOf("</btn_blinds>", at);
                 xml.remove(at, end + int(strlen("</btn_blinds>")) - at);
             }});
    // Has to exist before place(): the message box opens during the placing and needs someone to
    // answer it.
    CModalResponder responder;
    auto* panel = place<Poker::forms::CChineseTablesFilterPanel>("/chinese_tables_filter_panel", &tables);
    EXPECT_EQ(responder.titles, (std::vector<std::string>{"Kav Poker"}));
    // Both outcomes are accepted, no panel or one whose modal result is 0.
    if (panel)
    {
        EXPECT_EQ(panel->modalResult(), 0);
    }
}

TEST_P(PlainFilters, ASkinReloadWithAPopupOpenAppliesIt)
{
    auto* panel = placeCash();
    ASSERT_NE(panel, nullptr);
    changedFilters().clear();
    auto* popup = open<CMultiChoiceFilterPanel>(*panel, "/btn_blinds");
    ASSERT_NE(popup, nullptr);
    click(popup->box(3));
    // The pop-up is gone when LoadSkin() returns; no waitClosed is needed, unlike after a button
    // press.
    panel->LoadSkin();
    EXPECT_EQ(panel->openedPanel(), nullptr);
    // Model, settings file and the host's list agree.
    EXPECT_EQ(tables.m_stakeTypes, (std::set<int32_t>{3}));
    // A second filter object under the same settings name reads back what was written, independent
    // of the one in memory.
    Poker::utils::TTFilterTables reread("Tables", false, '_', false, false, false);
    reread.load();
    EXPECT_EQ(reread.m_stakeTypes, tables.m_stakeTypes);
    EXPECT_EQ(reread.m_useAdvancedOptions, tables.m_useAdvancedOptions);
    ASSERT_EQ(changedFilters().size(), 1u);
    EXPECT_EQ(caption(*panel, "/btn_blinds"), "Stakes: Medium");
    settle();
    // Checked again after the pending events: the forced close must not be reported a second time
    // by a late one.
    EXPECT_EQ(changedFilters().size(), 1u);
    EXPECT_NE(Poker::forms::currencyRowOf(panel->currencyPanel()), nullptr);
}

TEST_P(PlainFilters, ANotificationRefreshesTheBoxesSilently)
{
    auto* panel = placeCash();
    ASSERT_NE(panel, nullptr);
    changedFilters().clear();
    // Set directly in the model, so the box can learn of it through a notification alone.
    tables.m_hideFull = true;
    // The tournaments' kind is delivered first and has to leave a cash panel's boxes as they were.
    deliver(panel, CNotification::ntTournamentsFilterChanged);
    EXPECT_FALSE(ticked(panel->hideBox("/chk_hide_full_tables")));
    deliver(panel, CNotification::ntTablesFilterChanged);
    EXPECT_TRUE(ticked(panel->hideBox("/chk_hide_full_tables")));
    // Refreshing a box is not a user's click and must not reach the host as a change.
    EXPECT_TRUE(changedFilters().empty());
}

// One parameter value, so each test runs once.
INSTANTIATE_TEST_SUITE_P(BackEnds, PlainFilters, ::testing::Values(0), backEndName);

} // namespace formstest
