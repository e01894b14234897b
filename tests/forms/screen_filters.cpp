// The lobby's filter panels in real windows, for their screenshots.
#include "filtersfixture.h"

#include "utils/combolists.h"

#include <QTest>

namespace screentest
{

// Each test here runs once per back end, with parameter 0 and then 1. A test sets the filter
// fields first, then places its panel and hands over to expectSaved(), so the fields have to hold
// their values before the panel is placed.
class FilterScreens : public formstest::FilterPanelsTest
{
protected:
    void expectSaved(const char* name)
    {
        host->show();
        QTest::qWait(200);
        // The second back end needs its own file names, or its pictures would replace the first
        // one's: "filters-currency-row" for 0 becomes "filters-currency-row-quick" for 1.
        const std::string suffix = subsystem() == 0 ? "" : "-quick";
        const QString path = host->saveScreenshot((name + suffix).c_str());
        EXPECT_FALSE(path.isEmpty()) << name;
        EXPECT_GE(host->grab().width(), 640);
    }
    void addTables()
    {
        int id = 1;
        // Ids run from 1 to 4, and 'R' comes three times, so the tables hold repeated money types.
        for (const int money : {'R', 'P', 'R', 'R'})
        {
            Poker::CTableInfo table = formstest::cashTable(uint32_t(id++), "T");
            table.m_moneyType = money;
            sources.tables.applyTableInfo(table);
        }
    }
};

TEST_P(FilterScreens, TablesCombinedExpandedAndCollapsed)
{
    // The stored state is fixed before the panel is placed: with false it is expected to start
    // expanded, and one press of its button must collapse it.
    Poker::cc::CAppSettings().setBool("Lobby/FiltersVisibility/tables", false);
    tables.m_gameTypes = {'O'};
    tables.m_stakeTypes = {3, 2};
    tables.m_maxPlayers = {6};
    tables.m_hideEmpty = true;
    Poker::forms::CTablesFilterCombinedPanel* panel = placeTables();
    ASSERT_NE(panel, nullptr);
    panel->setAvailableGameTypes(&Poker::utils::staticAllowedValues());
    EXPECT_FALSE(panel->isCollapsed());
    expectSaved("filters-combined-expanded");
    panel->buttonClicked(panel->expandButton());
    EXPECT_TRUE(panel->isCollapsed());
    expectSaved("filters-combined-collapsed");
}

TEST_P(FilterScreens, TournamentsCombined)
{
    Poker::cc::CAppSettings().setBool("Lobby/FiltersVisibility/tournaments", false);
    tournaments.m_scheduledTypes = {1, 4};
    tournaments.m_tournamentStates = {'G', 'l'};
    Poker::forms::CTournamentsFilterCombinedPanel* panel = placeTournaments();
    ASSERT_NE(panel, nullptr);
    // The panel gets a pointer, so the list is a named local that lives until the picture is
    // saved.
    const std::vector<int> gameTypes{'H', 'O', 'S'};
    panel->setAvailableGameTypes(&gameTypes);
    expectSaved("filters-tournaments-combined");
}

TEST_P(FilterScreens, CurrencyRowAndList)
{
    formServices.flags['f'] = Poker::CCurrencyInfo::flagActive;
    formServices.names['f'] = "Coins";
    tables.m_moneyType = 'R';
    tables.m_useMoneyType = true;
    ASSERT_NE(lobby->embedCurrencyRow("/tables_filter_panel", &tables, nullptr), nullptr);
    expectSaved("filters-currency-row");

    // With the coins table added there are five tables but three different money types, R, P and
    // f, and the list must have three rows.
    addTables();
    Poker::CTableInfo coins = formstest::cashTable(9, "T");
    coins.m_moneyType = 'f';
    sources.tables.applyTableInfo(coins);
    ASSERT_NE(lobby->openCurrencyList(&tables, "Currency: Dollar", 0), nullptr);
    ASSERT_EQ(lobby->currencyList()->rows().size(), 3u);
    QTest::qWait(400);
    expectSaved("filters-currency-list");
}

INSTANTIATE_TEST_SUITE_P(BackEnds, FilterScreens, ::testing::Values(0, 1), formstest::backEndName);

} // namespace screentest
