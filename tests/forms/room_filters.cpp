// The lobby filter host against the local room as it is: its cash tables, their stakes and
// currencies come from the room through the data model; the host's list follows the filter
// the panels edit, also for a filter read back from the settings store.
#include "../cdm/datamodelharness.h"
#include "../room/roomtestsupport.h"
#include "filtersfixture.h"
#include "plainfiltersfixture.h"

#include "cdm/stores/ccurrencies.h"
#include "forms/view_filters/ctablesviewfilterpanels.h"
#include "forms/view_filters/cviewfilterskinnabledialog.h"
#include "forms/view_filters/filterdialogconfig.h"
#include "scl/ui/ibutton.h"
#include "utils/lobbydatasources.h"

#include <algorithm>

namespace roomfilters
{

using Poker::cdm::CClientDataModel;

// The server configuration and currency list of the running data model.
class CModelFormServices : public formstest::CFilterFormServices
{
public:
    // Keeps a reference only, so the model must outlive this object; the fixture therefore takes
    // the object out of service before it destroys the model.
    explicit CModelFormServices(CClientDataModel& model) : m_model(model) {}
    uint32_t currencyFlags(int32_t moneyType) const override
    {
        // Looked up on each call rather than cached, so the forms see the currency list as the
        // model holds it at that moment.
        return m_model.currencies().getCurrencyByMoneyType(moneyType).m_flags;
    }
    lum::base::CStringUtf8 currencyName(int32_t moneyType) const override
    {
        return m_model.currencies().getCurrencyByMoneyType(moneyType).m_name;
    }
    std::vector<uint32_t> allowedSeats(int32_t gameType) const override
    {
        return m_model.miniConfig().getAllowedSeatsForGameType(gameType);
    }

private:
    CClientDataModel& m_model;
};

// Puts a live room and a client model beneath the panel fixture, then swaps the fixture's own data
// sources and form services for ones that read that model. The order in SetUp and TearDown
// matters, because the installed objects are raw pointers into state owned here.
class RoomFilters : public formstest::FilterPanelsTest
{
protected:
    void SetUp() override
    {
        FilterPanelsTest::SetUp();
        m_room = std::make_unique<roomtest::Room>();
        // The room has to exist first: its lobby port and its certificate are what the client
        // connects with.
        m_h.create(m_room->lobbyPort(), m_room->caPem());
        // The table request below goes out only after the client has finished starting up.
        ASSERT_TRUE(m_h.until([&] { return cdmtest::startedUp(m_h); }));
        // The lobby asks for the cash tables of every game, as the main lobby does.
        m_h.model().requestTablesList(0, true, nullptr);
        // The answer arrives asynchronously, so wait for tables in the store; the tests take their
        // snapshot straight after SetUp and would otherwise compare against an empty list.
        ASSERT_TRUE(m_h.until([&] { return !m_h.model().tablesStore()->getTables(0).empty(); }));
        m_sources = std::make_unique<Poker::utils::CDataModelLobbySources>(m_h.model());
        // Only the raw pointer is handed over; m_sources keeps the ownership and must stay alive
        // until TearDown installs another source.
        Poker::utils::setLobbyDataSources(m_sources.get());
        m_services = std::make_unique<CModelFormServices>(m_h.model());
        Poker::utils::setFormServices(m_services.get());
    }
    void TearDown() override
    {
        // Both hooks go back to the base fixture's objects before the model is destroyed, so
        // nothing reaches the model through them afterwards.
        Poker::utils::setFormServices(&formServices);
        Poker::utils::setLobbyDataSources(&sources);
        // The lobby goes before the client, and the client before the room it is connected to.
        lobby.reset();
        m_h.destroy();
        m_room.reset();
        FilterPanelsTest::TearDown();
    }
    std::vector<Poker::CTableInfo> roomTables() { return m_h.model().tablesStore()->getTables(0); }
    // Computes the expected list independently of the host's filter code. The ids keep the order
    // of the input, and the tests compare whole vectors, so the host has to show the tables in
    // store order as well.
    static std::vector<uint32_t> idsWhere(const std::vector<Poker::CTableInfo>& all,
                                          const std::function<bool(const Poker::CTableInfo&)>& keep)
    {
        std::vector<uint32_t> ids;
        for (const Poker::CTableInfo& table : all)
            if (keep(table))
                ids.push_back(table.m_tableId);
        return ids;
    }

    std::unique_ptr<roomtest::Room> m_room;
    cdmtest::Harness m_h;
    std::unique_ptr<Poker::utils::CDataModelLobbySources> m_sources;
    std::unique_ptr<CModelFormServices> m_services;
};

TEST_P(RoomFilters, TheHostsListFollowsThePanels)
{
    // One snapshot serves the whole test, so each expectation is derived from the same tables.
    const std::vector<Poker::CTableInfo> all = roomTables();
    std::set<int> moneyTypes;
    std::set<int32_t> stakes;
    for (const Poker::CTableInfo& table : all)
    {
        moneyTypes.insert(table.m_moneyType);
        stakes.insert(Poker::utils::tableStakesType(table.m_smallBlind, table.m_moneyType));
    }
    // Without at least two currencies and two stake classes the filters below could pass without
    // removing anything.
    ASSERT_GE(moneyTypes.size(), 2u) << "the room deals real and play money";
    ASSERT_GE(stakes.size(), 2u) << "the room's tables have several stakes";
    // The untouched filter must hide nothing; this is the baseline for the steps that follow.
    EXPECT_EQ(lobby->shownTableIds(tables).size(), all.size());

    Poker::forms::CTablesFilterCombinedPanel* panel = placeTables();
    ASSERT_NE(panel, nullptr);
    lobby->embedCurrencyRow("/tables_filter_panel", &tables, nullptr);
    Poker::forms::CCurrencyFilterPanel* row = lobby->currencyRow();
    ASSERT_NE(row, nullptr);
    // The row starts on the filter's currency: all of them.
    Poker::scl::IButton* allButton = nullptr;
    Poker::scl::IButton* realButton = nullptr;
    // Buttons are found by their money type, '_' for all currencies and 'R' for real money, so the
    // test does not depend on their order in the skin.
    for (const auto& button : row->buttons())
    {
        const int type = Poker::forms::CCurrencyFilterPanel::moneyTypeOf(button.get());
        if (type == '_')
            allButton = button.get();
        if (type == 'R')
            realButton = button.get();
    }
    ASSERT_NE(allButton, nullptr);
    ASSERT_NE(realButton, nullptr);
    row->buttonClicked(allButton);

    // Hide empty tables.
    panel->selectHideOption(1);
    // Only the hide option is active here, so the expected tables are those with at least one
    // player.
    EXPECT_EQ(lobby->shownTableIds(tables),
              idsWhere(all, [](const Poker::CTableInfo& t) { return t.m_plrs > 0; }));

    // One stake class, the lowest the room has.
    const int32_t stake =
        *stakes.rbegin() == Poker::utils::stFreeroll ? *std::next(stakes.rbegin()) : *stakes.rbegin();
    // Selecting the same option again switches it off; the expectation below counts empty tables
    // too, so it would fail if the option were still on.
    panel->selectHideOption(1);
    // Row numbers are not stake values, so the row is searched by the stake it stands for.
    for (int r = 0; r < panel->stakesCount(); ++r)
        if (panel->stakeAt(r) == stake)
            panel->selectStake(r);
    // Exactly one class may be selected; a leftover second one would widen the list compared next.
    ASSERT_EQ(tables.m_stakeTypes, std::set<int32_t>{stake});
    const auto ofStake = [stake](const Poker::CTableInfo& t)
    { return Poker::utils::tableStakesType(t.m_smallBlind, t.m_moneyType) == stake; };
    EXPECT_EQ(lobby->shownTableIds(tables), idsWhere(all, ofStake));

    // Real money only, through the currency row.
    row->buttonClicked(realButton);
    // The stake selection stays in force, so the currency narrows it further: a table must pass
    // both conditions.
    const auto expected =
        idsWhere(all, [&](const Poker::CTableInfo& t) { return ofStake(t) && t.m_moneyType == 'R'; });
    EXPECT_EQ(lobby->shownTableIds(tables), expected);
    // Guards against a filter that lets everything through.
    EXPECT_LT(expected.size(), all.size());

    // After a restart the saved filter shows the same list.
    Poker::utils::TTFilterTables again("Tables", false, '_', false, false, false);
    // A fresh filter object takes its state from the settings store, so the equal list below shows
    // that the panel edits were saved and not merely held in the tables object.
    again.load();
    EXPECT_EQ(lobby->shownTableIds(again), expected);
}

TEST_P(RoomFilters, TheCurrencyListOffersTheRoomsMoneyTypes)
{
    std::set<int> moneyTypes;
    for (const Poker::CTableInfo& table : roomTables())
        moneyTypes.insert(table.m_moneyType);
    ASSERT_NE(lobby->openCurrencyList(&tables, "Currency", 0), nullptr);
    Poker::forms::CCurrencyFilterAlternatePanel* list = lobby->currencyList();
    ASSERT_NE(list, nullptr);
    // Compared as sets, so several tables in one currency count once.
    EXPECT_EQ(list->moneyTypes(), moneyTypes);
    std::set<int> offered(list->rowMoneyTypes().begin(), list->rowMoneyTypes().end());
    EXPECT_EQ(offered, moneyTypes) << "every currency the room deals is active and named";
}

// The plain cash panel (a skin without the combined nodes) against the room: its size and
// blinds pop-ups narrow the host's list of the room's tables.
class RoomPlainFilters : public RoomFilters
{
protected:
    void SetUp() override
    {
        // The base SetUp builds a lobby with the regular skin; it is discarded below, while the
        // room, the client and the installed services are kept.
        RoomFilters::SetUp();
        // The lobby was built on the host window, so it is released first.
        lobby.reset();
        host.reset();
        m_dir = std::make_unique<formstest::CTestSkinFolder>();
        ASSERT_TRUE(m_dir->isValid());
        ASSERT_TRUE(formstest::copyKitSkin(
            m_dir->path(), {[](QByteArray& xml)
                            {
                                // With the combined nodes gone from the copied skin, the panel
                                // placement has to fall back to the plain factory.
                                formstest::dropElement(xml, "tables_filter_combined_panel");
                                formstest::dropElement(xml, "tournaments_filter_combined_panel");
                            }}));
        Poker::gui::CClientSkinsManager::instance().loadSkin(formstest::utf8(m_dir->path() + "/"));
        // Built only after the altered skin is loaded, so that the windows are made from it.
        host = std::make_unique<kavtest::CHostWindow>(subsystem(), &session, &pump);
        lobby = std::make_unique<kavtest::CLobbyFilterHost>(*host, &session, &pump);
    }
    void TearDown() override
    {
        lobby.reset();
        host.reset();
        // The folder goes only after the windows built from its skin are gone.
        m_dir.reset();
        // The skin manager is a shared instance, so the regular skin is loaded again for the tests
        // that follow.
        formstest::loadKitSkin();
        host = std::make_unique<kavtest::CHostWindow>(subsystem(), &session, &pump);
        RoomFilters::TearDown();
    }
    static bool closed(Poker::forms::CPlainFilterPanelBase& panel)
    {
        // Waits up to five seconds for both conditions: no pop-up is open, and none that was
        // closed is still waiting to be disposed of.
        return QTest::qWaitFor(
            [&panel] { return panel.openedPanel() == nullptr && !panel.hasClosedPopups(); }, 5000);
    }

    std::unique_ptr<formstest::CTestSkinFolder> m_dir;
};

TEST_P(RoomPlainFilters, SizeAndBlindsPopupsNarrowTheRoomsTables)
{
    const std::vector<Poker::CTableInfo> all = roomTables();
    // Both factories are offered; the cast yields null if anything but the plain panel was placed,
    // which the assertion below catches.
    auto* panel = dynamic_cast<Poker::forms::CTablesFilterPanel*>(lobby->placeFilterPanel(
        lobby->tablesCombinedFactory(&tables), lobby->plainFactory("/tables_filter_panel", &tables)));
    ASSERT_NE(panel, nullptr);
    // The row of the panel starts on all currencies.
    Poker::forms::CCurrencyFilterPanel* row = Poker::forms::currencyRowOf(panel->currencyPanel());
    ASSERT_NE(row, nullptr);
    for (const auto& button : row->buttons())
        if (Poker::forms::CCurrencyFilterPanel::moneyTypeOf(button.get()) == '_')
            row->buttonClicked(button.get());
    ASSERT_EQ(lobby->shownTableIds(tables).size(), all.size());

    // Six seats.
    panel->buttonClicked(panel->optionButton("/btn_players"));
    auto* sizes = dynamic_cast<Poker::forms::CSizeFilterPanelBase*>(panel->openedPanel());
    ASSERT_NE(sizes, nullptr);
    Poker::scl::ICheckBox* six = nullptr;
    for (const auto& box : sizes->boxes())
        if (formstest::str(Poker::scl::WIN(box.get())->text()) == "6")
            six = box.get();
    ASSERT_NE(six, nullptr) << "the room allows six-seat tables";
    six->click();
    sizes->buttonClicked(sizes->closeButton());
    // The blinds pop-up is opened from the same panel, so the size pop-up must be fully gone
    // first.
    ASSERT_TRUE(closed(*panel));
    const auto sixSeats = [](const Poker::CTableInfo& t) { return t.m_seats == 6; };
    const std::vector<uint32_t> ofSix = idsWhere(all, sixSeats);
    ASSERT_FALSE(ofSix.empty());
    EXPECT_EQ(lobby->shownTableIds(tables), ofSix);
    EXPECT_LT(ofSix.size(), all.size());

    // One blinds class of those tables.
    const auto firstSix = std::find_if(all.begin(), all.end(), sixSeats);
    // The class is taken from a real six-seat table; firstSix can be dereferenced because ofSix
    // was asserted non-empty. That same table also guarantees that the combined expectation below
    // is not empty.
    const int32_t stake = Poker::utils::tableStakesType(firstSix->m_smallBlind, firstSix->m_moneyType);
    panel->buttonClicked(panel->optionButton("/btn_blinds"));
    auto* blinds = dynamic_cast<Poker::forms::CMultiChoiceFilterPanel*>(panel->openedPanel());
    ASSERT_NE(blinds, nullptr);
    ASSERT_NE(blinds->box(stake), nullptr);
    blinds->box(stake)->click();
    blinds->buttonClicked(blinds->closeButton());
    ASSERT_TRUE(closed(*panel));
    // The size choice remains active after its pop-up closes, so both conditions apply.
    const auto expected = idsWhere(
        all, [&](const Poker::CTableInfo& t)
        { return sixSeats(t) && Poker::utils::tableStakesType(t.m_smallBlind, t.m_moneyType) == stake; });
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(lobby->shownTableIds(tables), expected);
    // The saved filter shows the same list.
    Poker::utils::TTFilterTables again("Tables", false, '_', false, false, false);
    again.load();
    EXPECT_EQ(lobby->shownTableIds(again), expected);
}

// The single parameter value runs each test of this fixture once; tests written for RoomFilters
// are not repeated here.
INSTANTIATE_TEST_SUITE_P(BackEnds, RoomPlainFilters, ::testing::Values(0), formstest::backEndName);

// The classic tables dialog on the room's configuration: its lists, and OK with six seats.
TEST_P(RoomFilters, TheClassicTablesDialogNarrowsToTheRoomsSixSeatTables)
{
    const Poker::forms::CMiniConfigLists roomLists(m_h.model().miniConfig());
    Poker::forms::setFilterDialogLists(&roomLists);
    const std::vector<Poker::CTableInfo> all = roomTables();
    const std::vector<uint32_t> seats = m_h.model().miniConfig().getAllowedSeatsForGameType(0);
    const std::vector<uint32_t> speeds = m_h.model().miniConfig().tableAllowedSpeeds();
    ASSERT_GE(seats.size(), 2u) << "the room's reference configuration lists seat counts";
    // The combos are expected to lead with an item of value 0, followed by the configured values
    // in their order: seats of 2 and 6, for instance, would give 0, 2, 6.
    std::vector<int64_t> seatItems{0};
    seatItems.insert(seatItems.end(), seats.begin(), seats.end());
    std::vector<int64_t> speedItems{0};
    speedItems.insert(speedItems.end(), speeds.begin(), speeds.end());

    Poker::forms::CTablesViewFilterSkinnableDialog dialog(&session, &pump, &tables, 'O');
    std::vector<int64_t> shownSeats;
    std::vector<int64_t> shownSpeeds;
    // runFilterDialog returns only when the dialog is finished, so the dialog is operated from a
    // timer that fires while it runs.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout,
                     [&]
                     {
                         auto* w = qobject_cast<QWidget*>(Poker::scl::WIN(&dialog)->qObject());
                         // Ticks before the dialog is visible do nothing, and once the seats are
                         // recorded later ticks do nothing either, so OK is clicked only once.
                         if (!w || !w->isVisible() || !shownSeats.empty())
                             return;
                         Poker::scl::IComboBox* seatCombo = dialog.filtersPanel()->maxPlayersCombo();
                         Poker::scl::IComboBox* speedCombo = dialog.filtersPanel()->speedCombo();
                         for (int i = 0; i < seatCombo->count(); ++i)
                             shownSeats.push_back(seatCombo->itemData(i));
                         for (int i = 0; i < speedCombo->count(); ++i)
                             shownSpeeds.push_back(speedCombo->itemData(i));
                         // The items are recorded above before the choice is made; six seats is
                         // found by item value, not by position.
                         for (int i = 0; i < seatCombo->count(); ++i)
                             if (seatCombo->itemData(i) == 6)
                                 seatCombo->setCurrentIndex(i);
                         dialog.okButton()->click();
                     });
    poll.start();
    const int result = lobby->runFilterDialog(dialog, &tables);
    poll.stop();
    Poker::forms::setFilterDialogLists(nullptr);
    // The result 1 stands for the OK click; the lists are compared afterwards, outside the timer
    // callback.
    EXPECT_EQ(result, 1);
    EXPECT_EQ(shownSeats, seatItems);
    EXPECT_EQ(shownSpeeds, speedItems);
    const std::vector<uint32_t> ofSix =
        idsWhere(all, [](const Poker::CTableInfo& t) { return t.m_seats == 6; });
    ASSERT_FALSE(ofSix.empty());
    EXPECT_LT(ofSix.size(), all.size());
    EXPECT_EQ(lobby->shownTableIds(tables), ofSix);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, RoomFilters, ::testing::Values(0), formstest::backEndName);

} // namespace roomfilters
