/*
 * The fixture puts a source of lists with public fields behind the filter pages, so a test changes
 * a field and then opens a page. Before that it copies the live filters by value, and TearDown
 * assigns the copies back into the same objects. The helpers look at the results from three sides:
 * the rows as the menu reports them, the notifications waiting in the session's queue, and the
 * settings key that a save writes.
 */
#pragma once
// The main menu's filter pages in the tests: the data model's lists they read, and a fixture that
// keeps the process-wide lobby filters as they were and starts each test from clean ones.

#include "mainmenufixture.h"

#include "clientcore/settings/cappsettings.h"
#include "forms_mobile/imainmenufiltersources.h"
#include "lum/xml/cxmlelem.h"
#include "records/money/ccurrencyinfo.h"
#include "records/table/ctableinfo.h"
#include "utils/ttfilter.h"
#include "utils/ttfiltertournaments.h"

#include <tinyxml.h>

#include <string>
#include <vector>

namespace formstest
{

// The data model's lists as the filter pages read them.
class CFilterSources : public Poker::forms::IMainMenuFilterSources
{
public:
    // The game type is ignored: every game gets the same seats.
    std::vector<uint32_t> allowedSeats(int32_t) override { return seats; }
    std::vector<uint32_t> tableAllowedSpeeds() override { return speeds; }
    std::vector<uint32_t> tableAllowedPlayTimeSeconds() override { return durations; }
    std::vector<uint32_t> tableAllowedBuyInsInBB() override { return buyIns; }
    std::vector<uint32_t> tournamentAllowedMaxPlayers() override { return sitAndGoSizes; }
    std::vector<int64_t> tableAllowedLowBets() override { return lowBets; }
    std::vector<Poker::CCurrencyInfo> currencies() override { return currencyList; }
    // Game type 0 stands for all games: with tables of the types 1, 1 and 2, asking for 1 gives
    // two tables and asking for 0 gives three. The result holds copies, so a page cannot change
    // the test's list.
    std::vector<Poker::CTableInfo> cashTables(int32_t gameType) override
    {
        std::vector<Poker::CTableInfo> out;
        for (const Poker::CTableInfo& table : tables)
            if (gameType == 0 || table.m_gameType == gameType)
                out.push_back(table);
        return out;
    }
    bool tablesListRequestPending() override { return pending; }
    Poker::CTableCashTableConfig tableCashTable() override { return cash; }
    Poker::CChineseTableCashTableConfig chineseTableCashTable() override { return chineseCash; }
    Poker::CMixedGamesConfig mixedGames() override { return mixed; }

    // These seats and sitAndGoSizes start with equal numbers; a test that must know which list a
    // page has read changes one of them first.
    std::vector<uint32_t> seats{2, 6, 9};
    std::vector<uint32_t> speeds{3, 5, 8};
    std::vector<uint32_t> durations{0, 3600};
    std::vector<uint32_t> buyIns{40, 100};
    std::vector<uint32_t> sitAndGoSizes{2, 6, 9};
    std::vector<int64_t> lowBets{50, 100};
    std::vector<Poker::CCurrencyInfo> currencyList;
    std::vector<Poker::CTableInfo> tables;
    bool pending = false;
    Poker::CTableCashTableConfig cash;
    Poker::CChineseTableCashTableConfig chineseCash;
    Poker::CMixedGamesConfig mixed;
};

inline Poker::CCurrencyInfo currency(int32_t moneyType, uint32_t flags, const char* name)
{
    Poker::CCurrencyInfo info;
    info.m_mt = moneyType;
    info.m_flags = flags;
    info.m_fullName = name;
    return info;
}

// The big blind is derived, so cashTable(1, 50, 6, 0) plays 50/100. The table id is not set, so
// tables made here cannot be told apart by it.
inline Poker::CTableInfo cashTable(int32_t gameType, int64_t smallBlind, uint64_t seats, uint64_t players,
                                   int32_t moneyType = 'R')
{
    Poker::CTableInfo table;
    table.m_gameType = gameType;
    table.m_potType = 'U';
    table.m_moneyType = moneyType;
    table.m_smallBlind = smallBlind;
    table.m_bigBlind = smallBlind * 2;
    table.m_seats = seats;
    table.m_plrs = players;
    return table;
}

// A template lets one helper serve each class that has a configure method taking the root element.
// The parsed document lives only until the return, so configure must have taken what it needs by
// then.
template <typename Config> void configureFrom(Config& config, const char* xml)
{
    TiXmlDocument document;
    document.Parse(xml, nullptr, TIXML_ENCODING_UTF8);
    config.configure(lum::base::xml::CXmlElem::root(document));
}

// Bits of a currency's flags, to be combined with |: both together are 1 + 512 = 513.
constexpr uint32_t kActive = 1u << 0;
constexpr uint32_t kRealMoney = 1u << 9;

// Filter tests over the menu fixture. The base class comes first in SetUp and last in TearDown, so
// its session and settings are there while the filters are changed and put back.
class MainMenuFilters : public MainMenuTest
{
protected:
    void SetUp() override
    {
        MainMenuTest::SetUp();
        m_savedGameType = Poker::utils::tablesGameType();
        // The copies are taken in the order of allTablesFilters, and TearDown pairs them by index,
        // so that function has to give the same filters in the same order both times.
        for (Poker::utils::TTFilterTables* filter : Poker::utils::allTablesFilters())
            m_savedTables.push_back(*filter);
        m_savedTournaments = Poker::utils::tournamentsFilter();
        m_savedSitAndGo = Poker::utils::sitAndGoTournamentsFilter();
        Poker::utils::tablesGameType() = 0;
        // Cleaning starts only after all the copies are made; otherwise TearDown would put back
        // the cleaned values in place of the earlier ones.
        for (Poker::utils::TTFilterTables* filter : Poker::utils::allTablesFilters())
            clean(*filter);
        clean(Poker::utils::tournamentsFilter());
        clean(Poker::utils::sitAndGoTournamentsFilter());
        // clean sees its argument as the base filter and does not touch this field of the
        // tournament filters, so it is cleared separately.
        Poker::utils::tournamentsFilter().m_showReg = false;
        Poker::utils::sitAndGoTournamentsFilter().m_showReg = false;
        // All four are active, so only the real-money bit divides them: 'R' and 'T' have it, 'P'
        // and 'E' do not. With 'E' a test can show that the flag decides and not the name.
        sources.currencyList = {
            currency('P', kActive, "Play chips"), currency('R', kActive | kRealMoney, "Dollar"),
            currency('T', kActive | kRealMoney, "Chips"), currency('E', kActive, "Euro without the flag")};
        Poker::forms::setMainMenuFilterSources(&sources);
    }
    void TearDown() override
    {
        // The setter holds the address of a member of this fixture, which is destroyed after each
        // test, so the address must not stay installed.
        Poker::forms::setMainMenuFilterSources(nullptr);
        for (size_t i = 0; i < m_savedTables.size(); ++i)
            *Poker::utils::allTablesFilters()[i] = m_savedTables[i];
        Poker::utils::tournamentsFilter() = m_savedTournaments;
        Poker::utils::sitAndGoTournamentsFilter() = m_savedSitAndGo;
        Poker::utils::tablesGameType() = m_savedGameType;
        MainMenuTest::TearDown();
    }
    static void clean(Poker::utils::TTFilter& filter)
    {
        filter.reset();
        filter.m_useMoneyType = false;
        filter.m_moneyType = 'R';
        filter.m_hidePlayMoney = false;
        // The cast gives null for a tournament filter, which skips the fields that only table
        // filters have. That way one function serves both kinds.
        if (auto* tables = dynamic_cast<Poker::utils::TTFilterTables*>(&filter))
        {
            tables->m_hideFull = tables->m_hideEmpty = false;
            tables->m_baseStake = 0;
            tables->m_groupActivity = 0;
        }
        // This comes last so that the answer describes the filter after the fields above were
        // changed, not the state it came in with.
        filter.m_useAdvancedOptions = filter.hasActiveOptions();
    }
    // The notifications queued since the last call.
    std::vector<int> posted()
    {
        std::vector<int> kinds;
        Poker::cdm::CNotificationQueue& queue = session.notificationQueue();
        // Taking from the front keeps the order of posting. The queue is left empty, so a second
        // call straight after returns nothing.
        while (queue.count() > 0)
            kinds.push_back(queue.takeFront()->kind());
        return kinds;
    }
    // A save marker: the filter's money-type key, removed here and written back by every save.
    static void unmark(const Poker::utils::TTFilter& filter)
    {
        // The key must stay the same as the one in saved. A test calls unmark, acts, and then asks
        // saved; without the first step a key left by an earlier save would also give true.
        Poker::cc::CAppSettings().remove("Filters/" + filter.m_name + "/UseMoneyType");
    }
    static bool saved(const Poker::utils::TTFilter& filter)
    {
        return Poker::cc::CAppSettings().contains("Filters/" + filter.m_name + "/UseMoneyType");
    }
    static std::string right(Poker::forms::IMainMenuPanel* menu, int row)
    {
        return str(cell(menu, row).rightText);
    }
    std::vector<std::string> titles(Poker::forms::IMainMenuPanel* menu)
    {
        std::vector<std::string> out;
        for (int row = 0; row < rows(menu); ++row)
            out.push_back(cellText(menu, row));
        return out;
    }
    // Whether the row shows the checked picture: the check matrix's second row.
    static bool checked(Poker::forms::IMainMenuPanel* menu, int row)
    {
        const Poker::scl::CImage image = cell(menu, row).rightImage;
        // The top of the cut is the picture's offset in the matrix: 0 in the first row, which
        // counts as unchecked, and above 0 in the second. A row without a picture is unchecked
        // too.
        return !image.isEmpty() && image.cut().top() > 0;
    }
    // The results run parallel to titles: element 2 of both vectors is about row 2.
    std::vector<bool> checks(Poker::forms::IMainMenuPanel* menu)
    {
        std::vector<bool> out;
        for (int row = 0; row < rows(menu); ++row)
            out.push_back(checked(menu, row));
        return out;
    }
    std::string text(const char* id) { return str(host->dialog().getText(id)); }
    // The Quick list's clear-selection animation never ends offscreen, and a list reset while it
    // runs (its rows rebuilt in another count, or the list shown again when the host closes over
    // a pushed page) crashes Qt Quick; those flows run on the widgets.
    Poker::forms::IMainMenuPanel* openRing(Page page)
    {
        Poker::forms::IMainMenuPanel* menu = open(page);
        // Drops what opening the page has queued, so that the test's first call of posted reports
        // only what came after.
        posted();
        return menu;
    }

    CFilterSources sources;

private:
    int32_t m_savedGameType = 0;
    std::vector<Poker::utils::TTFilterTables> m_savedTables;
    // The constructor arguments have no effect on a test, because SetUp assigns the live filters
    // over both objects before TearDown reads them.
    Poker::utils::TTFilterTournaments m_savedTournaments{"", false, '_', false, false};
    Poker::utils::TTFilterSitAngGoTournaments m_savedSitAndGo{"", false, '_', false, false};
};

} // namespace formstest
