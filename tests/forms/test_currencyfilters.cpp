// The currency row and the currency list on both back ends.
#include "filtersfixture.h"

#include "cdm/cnotification.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"

using Poker::cdm::CNotification;
using Poker::forms::CCurrencyFilterAlternatePanel;
using Poker::forms::CCurrencyFilterPanel;

namespace formstest
{

namespace
{

// Pairs control id and money type in the row's own button order, so one equality check covers
// count, order, ids and types together.
std::vector<std::pair<int, int>> idsAndTypes(const CCurrencyFilterPanel& row)
{
    std::vector<std::pair<int, int>> out;
    for (const auto& button : row.buttons())
        out.emplace_back(Poker::scl::WIN(button.get())->ctrlID(),
                         CCurrencyFilterPanel::moneyTypeOf(button.get()));
    return out;
}

// Returns the first button of that money type, or nullptr when the row has none. The row keeps
// ownership, so look the button up again after the row has been rebuilt.
Poker::scl::IButton* buttonOf(const CCurrencyFilterPanel& row, int moneyType)
{
    for (const auto& button : row.buttons())
        if (CCurrencyFilterPanel::moneyTypeOf(button.get()) == moneyType)
            return button.get();
    return nullptr;
}

} // namespace

using CurrencyRow = FilterPanelsTest;

// The list in a shown window: the Quick back end's close animation runs only there.
class CurrencyList : public FilterPanelsTest
{
protected:
    void SetUp() override
    {
        FilterPanelsTest::SetUp();
        host->show();
    }
};

// Buttons come in ascending character code: 'R' is 82, '_' 95, 'f' 102 and 'g' 103. Ids are handed
// out in that same order from 77801, which is why '_' gets 77802.
TEST_P(CurrencyRow, ButtonsByMoneyTypeOrder)
{
    tables.m_moneyType = 'R';
    tables.m_useMoneyType = true;
    ASSERT_NE(lobby->embedCurrencyRow("/tables_filter_panel", &tables, nullptr), nullptr);
    CCurrencyFilterPanel* row = lobby->currencyRow();
    ASSERT_NE(row, nullptr);
    // The kit has nodes for '_', 'R', 'f', 'g' (and none that 'P' or 'T' could use).
    EXPECT_EQ(idsAndTypes(*row),
              (std::vector<std::pair<int, int>>{{77801, 'R'}, {77802, '_'}, {77803, 'f'}, {77804, 'g'}}));
    EXPECT_EQ(str(Poker::scl::WIN(buttonOf(*row, '_'))->text()),
              str(host->dialog().getText("dlg.tables-view-filter.currency-filter-all")));
    EXPECT_EQ(str(Poker::scl::WIN(buttonOf(*row, 'R'))->text()), "Dollar");
    EXPECT_EQ(str(Poker::scl::WIN(buttonOf(*row, 'f'))->text()),
              str(host->dialog().getText("dlg.tables-filter-panel.btn-currency-f")));
    EXPECT_EQ(row->buttonsGroup().getPushedID(), 77801);
    // The filter already names a currency that has a button, so building the row pushes it without
    // announcing a change.
    EXPECT_TRUE(changedFilters().empty());

    // Real money without its flag takes the generic node.
    formServices.flags['R'] = Poker::CCurrencyInfo::flagActive;
    row->createCurrencyButtons(true);
    EXPECT_EQ(row->buttons().size(), 4u);
    // Fetched again, because createCurrencyButtons may have replaced the button found earlier.
    const Poker::scl::CPosition generic = Poker::scl::CTRL(buttonOf(*row, 'R'))->position();
    EXPECT_EQ(generic.left(), 128);
}

TEST_P(CurrencyRow, AClickWritesTheMoneyTypeOnce)
{
    tables.m_moneyType = 'R';
    tables.m_useMoneyType = true;
    lobby->embedCurrencyRow("/tables_filter_panel", &tables, nullptr);
    CCurrencyFilterPanel* row = lobby->currencyRow();
    ASSERT_NE(row, nullptr);

    // The pushed button again: nothing saved, nobody called.
    row->buttonClicked(buttonOf(*row, 'R'));
    EXPECT_TRUE(changedFilters().empty());
    EXPECT_FALSE(saved("Filters/Tables/MoneyType"));

    // '_' stands for all currencies: it switches m_useMoneyType off, yet is still stored as the
    // money type and in the settings.
    row->buttonClicked(buttonOf(*row, '_'));
    EXPECT_FALSE(tables.m_useMoneyType);
    EXPECT_EQ(tables.m_moneyType, '_');
    EXPECT_FALSE(tables.m_useAdvancedOptions); // from the filter's options, not always on
    // The setting holds the character code as an integer, 95 for '_'. The default of 0 would show
    // up if nothing had been written.
    EXPECT_EQ(Poker::cc::CAppSettings().getInt("Filters/Tables/MoneyType", 0), '_');
    // The click on the pushed button added nothing, so the single entry belongs to this click.
    ASSERT_EQ(changedFilters().size(), 1u);
    EXPECT_EQ(row->buttonsGroup().getPushedID(), 77802);

    // Set before the click, because the click is what recomputes m_useAdvancedOptions. With
    // m_hideEmpty on, the same kind of click now yields true instead of false.
    tables.m_hideEmpty = true;
    row->buttonClicked(buttonOf(*row, 'f'));
    EXPECT_TRUE(tables.m_useMoneyType);
    EXPECT_EQ(tables.m_moneyType, 'f');
    EXPECT_TRUE(tables.m_useAdvancedOptions);
}

// No button exists for 'h', so embedding the row falls back to the first button, 'R'. Unlike a
// plain build, this corrects the filter, saves the setting and announces one change.
TEST_P(CurrencyRow, AFilterWithoutItsButtonTakesTheFirst)
{
    tables.m_moneyType = 'h';
    tables.m_useMoneyType = true;
    lobby->embedCurrencyRow("/tables_filter_panel", &tables, nullptr);
    EXPECT_EQ(tables.m_moneyType, 'R');
    EXPECT_EQ(Poker::cc::CAppSettings().getInt("Filters/Tables/MoneyType", 0), 'R');
    EXPECT_EQ(changedFilters().size(), 1u);
}

TEST_P(CurrencyRow, NotificationsPushOrRebuild)
{
    tables.m_moneyType = 'R';
    tables.m_useMoneyType = true;
    tournaments.m_moneyType = 'g';
    // Only the tournaments filter is passed, so the row follows its 'g' (77804) and not the 'R' of
    // the tables filter.
    lobby->embedCurrencyRow("/tournaments_filter_panel", nullptr, &tournaments);
    CCurrencyFilterPanel* row = lobby->currencyRow();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->buttonsGroup().getPushedID(), 77804);
    // Emptied so that the check further down sees just what the notifications cause.
    changedFilters().clear();

    tournaments.m_moneyType = 'f';
    Poker::gui::IPokerPanel* rowPanel = dynamic_cast<Poker::gui::IPokerPanel*>(row);
    // The filter already says 'f', but a tables notification does not concern a tournaments row,
    // so 'g' stays pushed. The next notification is the one that makes the row read the filter
    // again.
    deliver(rowPanel, CNotification::ntTablesFilterChanged);
    EXPECT_EQ(row->buttonsGroup().getPushedID(), 77804);
    deliver(rowPanel, CNotification::ntTournamentsFilterChanged);
    EXPECT_EQ(row->buttonsGroup().getPushedID(), 77803);
    // A money type without a button: the pushed one stays.
    tournaments.m_moneyType = 'q';
    deliver(rowPanel, CNotification::ntTournamentsFilterChanged);
    EXPECT_EQ(row->buttonsGroup().getPushedID(), 77803);
    // Here the row does not fall back to its first button as it does when embedded. Following a
    // notification leaves the filter, the settings and the list of changes as they were, so one
    // change cannot set off another.
    EXPECT_EQ(tournaments.m_moneyType, 'q');
    EXPECT_TRUE(changedFilters().empty());
    EXPECT_FALSE(saved("Filters/Tournaments/MoneyType"));

    formServices.names['R'] = "Euro";
    // A currency update rebuilds the labels from the current names, so the button is looked up
    // anew before its text is read.
    deliver(rowPanel, CNotification::ntCurrenciesUpdate);
    ASSERT_NE(buttonOf(*row, 'R'), nullptr);
    EXPECT_EQ(str(Poker::scl::WIN(buttonOf(*row, 'R'))->text()), "Euro");
}

TEST_P(CurrencyList, RowsOfTheListedCurrencies)
{
    // 'R' appears twice, to show that two tables of one currency give a single row.
    for (const auto& [id, money] :
         std::vector<std::pair<uint32_t, int>>{{1, 'R'}, {2, 'P'}, {3, 'R'}, {4, 'f'}, {5, 'g'}})
    {
        Poker::CTableInfo table = cashTable(id, "T");
        table.m_moneyType = money;
        sources.tables.applyTableInfo(table);
    }
    formServices.flags['f'] = Poker::CCurrencyInfo::flagActive; // no name
    formServices.flags['g'] = 0;                                // not active
    formServices.names['g'] = "Gold";
    tables.m_moneyType = 'P';
    tables.m_useMoneyType = true;
    ASSERT_NE(lobby->openCurrencyList(&tables, "Currency", 0), nullptr);
    CCurrencyFilterAlternatePanel* list = lobby->currencyList();
    ASSERT_NE(list, nullptr);
    // moneyTypes() holds each currency found among the tables, while rowMoneyTypes() keeps those
    // that are active and named. 'f' drops out for its missing name and 'g' for its flag, so four
    // types leave two rows.
    EXPECT_EQ(list->moneyTypes(), (std::set<int>{'P', 'R', 'f', 'g'}));
    EXPECT_EQ(list->rowMoneyTypes(), (std::vector<int>{'P', 'R'}));
    ASSERT_EQ(list->rows().size(), 2u);
    EXPECT_EQ(str(Poker::scl::WIN(list->rows()[0].get())->text()), "Play chips");
    EXPECT_TRUE(list->rows()[0]->checkState());
    EXPECT_FALSE(list->rows()[1]->checkState());
    EXPECT_EQ(str(Poker::scl::WIN(list->closeButton())->text()), "Currency");

    // A choice writes the row's money type and closes the list; the host applies it.
    list->checkBoxStateChanged(list->rows()[1].get());
    EXPECT_EQ(tables.m_moneyType, 'R');
    // The filter is written at once, but closing may take an animation, so the test waits before
    // it counts the applied lists.
    EXPECT_TRUE(lobby->waitForListClosed());
    EXPECT_EQ(lobby->listsApplied, 1);
    EXPECT_EQ(Poker::cc::CAppSettings().getInt("Filters/Tables/MoneyType", 0), 'R');
    ASSERT_FALSE(changedFilters().empty());
    // Compares addresses: the change must be reported for this very filter object.
    EXPECT_EQ(changedFilters().back(), &tables);
}

TEST_P(CurrencyList, OpeningChangesNothing)
{
    // No tables: no rows, the filter untouched.
    tables.m_moneyType = 'f';
    ASSERT_NE(lobby->openCurrencyList(&tables, "Currency", 0), nullptr);
    EXPECT_TRUE(lobby->currencyList()->rows().empty());
    EXPECT_EQ(tables.m_moneyType, 'f');
    EXPECT_FALSE(saved("Filters/Tables/MoneyType"));
    // The opener's button again closes it.
    EXPECT_EQ(lobby->openCurrencyList(&tables, "Currency", 0), nullptr);
    EXPECT_EQ(lobby->currencyList(), nullptr);

    // Tables of a currency the filter does not have: no row ticked, nothing written.
    Poker::CTableInfo table = cashTable(1, "T");
    sources.tables.applyTableInfo(table);
    // One table gives one row, of another currency than 'f'. The button row would fall back to its
    // first entry in this case; the list leaves the filter as it is.
    ASSERT_NE(lobby->openCurrencyList(&tables, "Currency", 0), nullptr);
    ASSERT_EQ(lobby->currencyList()->rows().size(), 1u);
    EXPECT_FALSE(lobby->currencyList()->rows()[0]->checkState());
    EXPECT_EQ(tables.m_moneyType, 'f');
}

TEST_P(CurrencyList, TheBoxGrowsByItsRows)
{
    for (const auto& [id, money] : std::vector<std::pair<uint32_t, int>>{{1, 'R'}, {2, 'P'}, {3, 'f'}})
    {
        Poker::CTableInfo table = cashTable(id, "T");
        table.m_moneyType = money;
        sources.tables.applyTableInfo(table);
    }
    // 'f' needs both the active flag and a name to get a row. That makes three rows, 3 * 20 = 60
    // units of growth.
    formServices.flags['f'] = Poker::CCurrencyInfo::flagActive;
    formServices.names['f'] = "Coins";
    ASSERT_NE(lobby->openCurrencyList(&tables, "Currency", 0), nullptr);
    CCurrencyFilterAlternatePanel* list = lobby->currencyList();
    ASSERT_EQ(list->rows().size(), 3u);
    const Poker::scl::CPosition box = Poker::scl::CTRL(list->background())->position();
    const Poker::scl::CPosition fillet = Poker::scl::CTRL(list->slidingFillet())->position();
    // The kit: a 56 high box, rows of 20, the box's bottom kept.
    EXPECT_EQ(box.height, 56 + 60);
    // The bottom edge stays at 568, so the box grows upwards and its top lands at 568 - 116 = 452.
    // The fillet moves up by the same 60.
    EXPECT_EQ(box.bottom(), 568);
    EXPECT_EQ(fillet.top(), 505 - 60);
    // Checks the real window as well as the layout position, since the two are read from different
    // places.
    EXPECT_EQ(Poker::scl::WIN(list->background())->windowRect().height, 116);
    // Every row lies inside the box.
    for (const auto& row : list->rows())
    {
        const Poker::scl::CPosition place = Poker::scl::CTRL(row.get())->position();
        EXPECT_GE(place.top(), box.top());
        EXPECT_LE(place.bottom(), box.bottom());
    }
}

TEST_P(CurrencyList, APressOutsideTheBoxCloses)
{
    ASSERT_NE(lobby->openCurrencyList(&tables, "Currency", 0), nullptr);
    CCurrencyFilterAlternatePanel* list = lobby->currencyList();
    // Taken from the window and not from the layout position, because pressedAt is given points in
    // these coordinates.
    const Poker::scl::CPosition box = Poker::scl::WIN(list->background())->windowRect();
    EXPECT_TRUE(list->pressedAt(box.center()));
    // Gives a wrongly started close time to finish; without the wait the list could still be there
    // and the next check would pass too early.
    QTest::qWait(50);
    EXPECT_NE(lobby->currencyList(), nullptr);
    // The point is 20 to the left of the box but level with it, so the horizontal edge alone
    // decides. The result is false outside and true inside.
    EXPECT_FALSE(list->pressedAt(Poker::scl::CPoint(box.left() - 20, box.top() + 5)));
    EXPECT_TRUE(lobby->waitForListClosed());
    // Closing without a choice still counts as applied, and the close button below raises the
    // count to 2.
    EXPECT_EQ(lobby->listsApplied, 1);

    // The close button closes too.
    ASSERT_NE(lobby->openCurrencyList(&tables, "Currency", 0), nullptr);
    lobby->currencyList()->buttonClicked(lobby->currencyList()->closeButton());
    EXPECT_TRUE(lobby->waitForListClosed());
    EXPECT_EQ(lobby->listsApplied, 2);
}

// TEST_P bodies run only through an instantiation. The values 0 and 1 run each test once per back
// end, and backEndName supplies the name suffix.
INSTANTIATE_TEST_SUITE_P(BackEnds, CurrencyRow, ::testing::Values(0, 1), backEndName);
INSTANTIATE_TEST_SUITE_P(BackEnds, CurrencyList, ::testing::Values(0, 1), backEndName);

} // namespace formstest
