// The classic filter dialogs run modally through the lobby's protocol: what OK writes, what any
// other end leaves alone, the combos' lists, the folded pot panel, the sit-and-go sizes; and the
// table search field.
#include "viewfiltersfixture.h"

#include "cdm/cnotification.h"
#include "forms/view_filters_extended/ctablesearchfilterpanel.h"
#include "records/table/ctableinfo.h"
#include "scl/ui/iedit.h"

#include <QFile>
#include <QTest>

namespace formstest
{

using Poker::forms::CSitAndGoViewFilterSkinnableDialog;
using Poker::forms::CTablesViewFilterSkinnableDialog;
using Poker::forms::CTablesViewPotFilterPanel;
using Poker::forms::CTournamentsViewFilterSkinnableDialog;

// Each test sets the filter's fields, builds a dialog over that filter and passes run() a lambda
// that plays the user while the dialog is open. Once run() has returned, the test compares the
// filter, the notification queue and the lobby's counter. The filter outlives the dialogs, so a
// loop has to set the fields it relies on before building the next dialog, because the dialog
// takes its controls' start values from them.
class ViewFilterDialogs : public ViewFilterDialogsTest
{
protected:
    // Every control of the tables dialog moved away from what the filter holds.
    static void changeEverything(CTablesViewFilterSkinnableDialog& dialog)
    {
        // The caller stores 6 seats, speed 5 and pot 'U', which is radio 2, so picking 2, 1 and
        // radio 1 moves each of them. The boxes are inverted instead of set, so they end up
        // different whatever the filter held.
        auto* panel = dialog.filtersPanel();
        chooseComboData(panel->maxPlayersCombo(), 2);
        chooseComboData(panel->speedCombo(), 1);
        panel->hideFullBox()->setCheckState(!panel->hideFullBox()->checkState(), true);
        panel->hideEmptyBox()->setCheckState(!panel->hideEmptyBox()->checkState(), true);
        panel->hidePlayMoneyBox()->setCheckState(!panel->hidePlayMoneyBox()->checkState(), true);
        dialog.potFiltersPanel()->radio(1)->setCheckState(true, true);
    }
    static QByteArray settingsBytes()
    {
        QFile file(QString::fromUtf8(qgetenv("XDG_CONFIG_HOME")) + "/KavPoker/KavPoker.conf");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_P(ViewFilterDialogs, AnyEndButOkWritesAndQueuesNothing)
{
    // Each entry pairs a label for failure messages with one way out of the dialog. std::function
    // gives the three lambdas a common type, so they fit in one vector.
    const std::vector<std::pair<const char*, std::function<void(CTablesViewFilterSkinnableDialog&)>>> ends = {
        {"Cancel", [](CTablesViewFilterSkinnableDialog& d) { clickCancel(d); }},
        {"Escape",
         [](CTablesViewFilterSkinnableDialog& d) { QTest::keyClick(widgetOf(&d), Qt::Key_Escape); }},
        {"closed", [](CTablesViewFilterSkinnableDialog& d) { d.closeForm(0); }}};
    for (const auto& end : ends)
    {
        // m_hideEmpty and m_hidePlayMoney are left out here: they are expected to be false
        // already, and changeEverything() ticks their boxes. A value written by any of the three
        // ends would therefore show up in the checks below.
        tables.m_maxPlayers = {6};
        tables.m_baseTimeouts = {5};
        tables.m_hideFull = true;
        tables.m_potTypeAdvancedOption = 'U';
        CTablesViewFilterSkinnableDialog dialog(&session, &pump, &tables, 'O');
        // The edits come before the end under test, so the dialog closes with changed controls. An
        // untouched dialog would prove nothing, since writing the same values back looks like not
        // writing.
        const int result = run<CTablesViewFilterSkinnableDialog>(dialog, &tables,
                                                                 [&end](CTablesViewFilterSkinnableDialog& d)
                                                                 {
                                                                     changeEverything(d);
                                                                     end.second(d);
                                                                 });
        settle();
        EXPECT_EQ(result, 0) << end.first;
        EXPECT_EQ(tables.m_maxPlayers, (std::set<uint64_t>{6})) << end.first;
        EXPECT_EQ(tables.m_baseTimeouts, (std::set<uint32_t>{5})) << end.first;
        EXPECT_TRUE(tables.m_hideFull) << end.first;
        EXPECT_FALSE(tables.m_hideEmpty) << end.first;
        EXPECT_FALSE(tables.m_hidePlayMoney) << end.first;
        EXPECT_EQ(tables.m_potTypeAdvancedOption, 'U') << end.first;
        // Neither the queue nor the lobby's counter is cleared between rounds, so a notification
        // from an earlier end would also fail the later ones.
        EXPECT_TRUE(queue.kinds.empty()) << end.first;
        EXPECT_EQ(lobby->dialogsApplied, 0) << end.first;
        EXPECT_FALSE(saved("Filters/Tables/HideFull")) << end.first;
    }
}

TEST_P(ViewFilterDialogs, AFailedStartShowsTheErrorAndWritesNothing)
{
    // Taking the pot panel's element out of the skin is what makes the dialog's start fail here.
    useSkin({[](QByteArray& xml) { dropElement(xml, "pot_filters_panel"); }});
    Poker::forms::setFilterDialogLists(&lists);
    tables.m_hideFull = true;
    // The responder has to exist before the dialog runs, because the error comes up inside that
    // call. It collects the titles that are checked afterwards.
    CModalResponder responder;
    CTablesViewFilterSkinnableDialog dialog(&session, &pump, &tables, 'O');
    // The lobby is called directly instead of through run(), as there is no opened dialog for a
    // lambda to work on. The result is 0, the same as for a cancelled dialog, so the caller takes
    // the same path.
    const int result = lobby->runFilterDialog(dialog, &tables);
    settle();
    EXPECT_EQ(result, 0);
    // front() on an empty vector is undefined, so this check must stop the test and not just
    // record a failure.
    ASSERT_FALSE(responder.titles.empty());
    EXPECT_EQ(responder.titles.front(), "Kav Poker");
    EXPECT_TRUE(tables.m_hideFull);
    EXPECT_TRUE(queue.kinds.empty());
    EXPECT_FALSE(saved("Filters/Tables/HideFull"));
}

TEST_P(ViewFilterDialogs, OkWritesTheTablesCriteriaPotPanelFirstAndQueuesOne63)
{
    // These two start values are the opposite of what the lambda chooses: 9 becomes 6 and the
    // ticked box is cleared. That shows OK replaces the seat set and can also take a criterion
    // away.
    tables.m_maxPlayers = {9};
    tables.m_hideEmpty = true;
    // No pot choice is stored as -1, so this value surviving would mean that the listener never
    // ran.
    int32_t potAtNotification = -1;
    // The listener copies the pot choice at the moment the notification arrives. Finding 'P'
    // there, and not only after the dialog has ended, proves that the pot panel was written before
    // anybody was told about the change.
    queue.listener = [&](const Poker::cdm::CNotification&)
    { potAtNotification = tables.m_potTypeAdvancedOption; };
    CTablesViewFilterSkinnableDialog dialog(&session, &pump, &tables, 'O');
    const int result =
        run<CTablesViewFilterSkinnableDialog>(dialog, &tables,
                                              [](CTablesViewFilterSkinnableDialog& d)
                                              {
                                                  auto* panel = d.filtersPanel();
                                                  // The first three checks cover the way from filter
                                                  // to controls, before anything is touched: 9 seats,
                                                  // the ticked box, and radio 0 for a filter without a
                                                  // pot choice.
                                                  EXPECT_EQ(currentComboData(panel->maxPlayersCombo()), 9);
                                                  EXPECT_TRUE(panel->hideEmptyBox()->checkState());
                                                  EXPECT_TRUE(d.potFiltersPanel()->radio(0)->checkState());
                                                  chooseComboData(panel->maxPlayersCombo(), 6);
                                                  chooseComboData(panel->speedCombo(), 5);
                                                  panel->hideFullBox()->setCheckState(true, true);
                                                  panel->hideEmptyBox()->setCheckState(false, true);
                                                  d.potFiltersPanel()->radio(3)->setCheckState(true, true);
                                                  clickOk(d);
                                              });
    settle();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(tables.m_maxPlayers, (std::set<uint64_t>{6}));
    EXPECT_EQ(tables.m_baseTimeouts, (std::set<uint32_t>{5}));
    EXPECT_TRUE(tables.m_hideFull);
    EXPECT_FALSE(tables.m_hideEmpty);
    EXPECT_EQ(tables.m_potTypeAdvancedOption, 'P');
    EXPECT_EQ(potAtNotification, 'P');
    // Comparing the whole vector checks both the kind and the number: a second notification would
    // fail as well.
    EXPECT_EQ(queue.kinds, (std::vector<int>{Poker::cdm::CNotification::ntTablesFilterChanged}));
    // The test never sets this flag itself; it has to be raised by OK, because criteria such as
    // m_hideFull are now in force.
    EXPECT_TRUE(tables.m_useAdvancedOptions);
    EXPECT_EQ(lobby->dialogsApplied, 1);
    EXPECT_TRUE(saved("Filters/Tables/HideFull"));
    ASSERT_EQ(changedFilters().size(), 1u);
    EXPECT_EQ(changedFilters().front(), &tables);
}

TEST_P(ViewFilterDialogs, HoldemFoldsThePotPanelAwayAndKeepsItsChoice)
{
    // The height of the 'O' dialog, with its pot panel open, is the reference for the folded one.
    // The inner block destroys that dialog before the second one is built over the same filter,
    // and Cancel leaves the filter as it was.
    int openHeight = 0;
    {
        CTablesViewFilterSkinnableDialog dialog(&session, &pump, &tables, 'O');
        run<CTablesViewFilterSkinnableDialog>(dialog, &tables,
                                              [&](CTablesViewFilterSkinnableDialog& d)
                                              {
                                                  openHeight = widgetOf(&d)->height();
                                                  clickCancel(d);
                                              });
    }
    // 'T' is not among the choices of radios 0 to 3, where it would show as radio 0 and be written
    // back as 0. Getting 'T' back after OK therefore proves that the folded panel's radios are not
    // written at all.
    tables.m_potTypeAdvancedOption = 'T';
    CTablesViewFilterSkinnableDialog dialog(&session, &pump, &tables, 'H');
    const int result = run<CTablesViewFilterSkinnableDialog>(
        dialog, &tables,
        [&](CTablesViewFilterSkinnableDialog& d)
        {
            EXPECT_FALSE(widgetOf(d.potFiltersPanel())->isVisible());
            // The window must shrink by exactly this amount: the folded height plus 124 is the
            // open height measured above.
            EXPECT_EQ(d.expandDelta(), 124);
            EXPECT_EQ(widgetOf(&d)->height(), openHeight - d.expandDelta());
            // The OK button took the pot panel's place.
            EXPECT_EQ(widgetOf(d.okButton())->y(), widgetOf(d.potFiltersPanel())->y());
            clickOk(d);
        });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(tables.m_potTypeAdvancedOption, 'T');
}

TEST_P(ViewFilterDialogs, PotPanelShowsTheSetOfTheGameType)
{
    // One round: the stored value decides which radio starts checked, and the radio chosen before
    // OK decides the value written.
    struct CCase
    {
        int gameType;
        int32_t stored;
        int checked; // radio index shown checked
        int choose;  // radio index chosen
        int32_t written;
    };
    // Radios 4 to 7 stand for 'F', 'O', 'T' and 'W' and are used for game type 'N'; radios 0 to 3
    // stand for 0, 'F', 'U' and 'P' and serve the other types here. So 'F' is radio 4 under 'N'
    // but radio 1 under 'O'. The third row stores 'T' under 'O', which has no such radio, and
    // falls back to radio 0. The last row picks the radio that is already checked and must keep
    // 'P'.
    const CCase cases[] = {{'N', 'T', 6, 7, 'W'},
                           {'N', 'F', 4, 5, 'O'},
                           {'O', 'T', 0, 2, 'U'},
                           {'O', 'F', 1, 0, 0},
                           {'X', 'P', 3, 3, 'P'}};
    for (const CCase& c : cases)
    {
        tables.m_potTypeAdvancedOption = c.stored;
        CTablesViewFilterSkinnableDialog dialog(&session, &pump, &tables, c.gameType);
        run<CTablesViewFilterSkinnableDialog>(
            dialog, &tables,
            [&c](CTablesViewFilterSkinnableDialog& d)
            {
                CTablesViewPotFilterPanel* pot = d.potFiltersPanel();
                const bool chinese = c.gameType == 'N';
                // The comparison covers both sets at once. For 'N', radio 3 gives true == false,
                // so it must be hidden, and radio 4 must be visible; for other types it is the
                // reverse.
                for (int i = 0; i < 8; ++i)
                    EXPECT_EQ(widgetOf(pot->radio(i))->isVisible(), chinese == (i >= 4))
                        << char(c.gameType) << i;
                EXPECT_TRUE(pot->radio(c.checked)->checkState()) << char(c.gameType) << char(c.stored);
                pot->radio(c.choose)->setCheckState(true, true);
                clickOk(d);
            });
        EXPECT_EQ(tables.m_potTypeAdvancedOption, c.written) << char(c.gameType) << char(c.stored);
    }
}

TEST_P(ViewFilterDialogs, CombosListTheConfiguredValuesAfterNotSet)
{
    // In shown and choose, 0 is the "Any" entry; in seats and written the same state is an empty
    // set.
    struct CCase
    {
        std::set<uint64_t> seats;
        int64_t shown;
        int64_t choose;
        std::set<uint64_t> written;
    };
    // The combo can show just one value, so OK narrows the filter to it. {6, 9} shows 6, and
    // leaving it alone still writes {6}. A stored 4 is not in the list, so "Any" is shown and OK
    // drops the 4. Choosing 0 over a stored 2 empties the set.
    const CCase cases[] = {
        {{}, 0, 0, {}}, {{4}, 0, 0, {}}, {{6, 9}, 6, 9, {9}}, {{6, 9}, 6, 6, {6}}, {{2}, 2, 0, {}}};
    for (const CCase& c : cases)
    {
        tables.m_maxPlayers = c.seats;
        // std::set sorts its values, so 1 comes first although 5 is written first here. The speed
        // combo shows 1, and OK stores {1} without the user touching it.
        tables.m_baseTimeouts = {5, 1};
        CTablesViewFilterSkinnableDialog dialog(&session, &pump, &tables, 'O');
        run<CTablesViewFilterSkinnableDialog>(
            dialog, &tables,
            [&c](CTablesViewFilterSkinnableDialog& d)
            {
                auto* panel = d.filtersPanel();
                // The 0 entry is put in front of the configured sizes, so an index in the combo is
                // one higher than in the configured list. Choosing by data, as these tests do,
                // avoids depending on that.
                EXPECT_EQ(comboData(panel->maxPlayersCombo()), (std::vector<int64_t>{0, 2, 6, 9}));
                EXPECT_EQ(str(panel->maxPlayersCombo()->itemText(0)), "Any");
                EXPECT_EQ(comboData(panel->speedCombo()), (std::vector<int64_t>{0, 1, 5}));
                EXPECT_EQ(currentComboData(panel->maxPlayersCombo()), c.shown);
                EXPECT_EQ(currentComboData(panel->speedCombo()), 1);
                chooseComboData(panel->maxPlayersCombo(), c.choose);
                clickOk(d);
            });
        EXPECT_EQ(tables.m_maxPlayers, c.written) << c.shown << "/" << c.choose;
        EXPECT_EQ(tables.m_baseTimeouts, (std::set<uint32_t>{1}));
    }
}

TEST_P(ViewFilterDialogs, UseMoneyTypeHidesThePlayMoneyBoxAndOkClearsIt)
{
    // With the money type fixed by the filter, the play money box has no say. m_hidePlayMoney
    // starts as true to show that OK clears an old choice instead of keeping what the user can no
    // longer see.
    tables.m_useMoneyType = true;
    tables.m_moneyType = 'R';
    tables.m_hidePlayMoney = true;
    CTablesViewFilterSkinnableDialog dialog(&session, &pump, &tables, 'O');
    run<CTablesViewFilterSkinnableDialog>(
        dialog, &tables,
        [](CTablesViewFilterSkinnableDialog& d)
        {
            EXPECT_FALSE(widgetOf(d.filtersPanel()->hidePlayMoneyBox())->isVisible());
            // This is the counterpart to the check above: a box of the same panel is visible, so
            // the play money box is hidden by itself and not along with its panel.
            EXPECT_TRUE(widgetOf(d.filtersPanel()->hideFullBox())->isVisible());
            clickOk(d);
        });
    EXPECT_FALSE(tables.m_hidePlayMoney);
}

TEST_P(ViewFilterDialogs, TournamentsOkWritesItsCriteriaAndQueuesOne64)
{
    // The set is ordered by character code, 'H' before 'O', so the combo shows 'H' despite the
    // order written here. After choosing 'O' the result must be {'O'} alone: OK replaces the set
    // and does not add to it.
    tournaments.m_gameTypes = {'O', 'H'};
    tournaments.m_potTypes = {'U'};
    tournaments.m_hidePlayMoney = true;
    // Both locals start with the opposite of the expected value, so the checks at the end fail if
    // the last lambda given to run() is never called.
    bool showReg = false;
    bool hidePlayMoney = true;
    CTournamentsViewFilterSkinnableDialog dialog(&session, &pump, &tournaments);
    const int result = run<CTournamentsViewFilterSkinnableDialog>(
        dialog, &tournaments,
        [](CTournamentsViewFilterSkinnableDialog& d)
        {
            auto* panel = d.filtersPanel();
            EXPECT_EQ(str(d.captionText()), "Tournament filter");
            EXPECT_EQ(currentComboData(panel->gameTypeCombo()), 'H');
            EXPECT_EQ(comboData(panel->gameTypeCombo()).front(), 0);
            // The pot radios follow the same order as radios 0 to 3 of the tables dialog: 'U' is
            // radio 2, and radio 1, chosen below, is stored as 'F'.
            EXPECT_TRUE(panel->potRadio(2)->checkState());
            EXPECT_TRUE(panel->hidePlayMoneyBox()->checkState());
            chooseComboData(panel->gameTypeCombo(), 'O');
            chooseComboData(panel->speedCombo(), 5);
            panel->potRadio(1)->setCheckState(true, true);
            panel->showRegBox()->setCheckState(true, true);
            panel->hidePlayMoneyBox()->setCheckState(false, true);
            clickOk(d);
        },
        [&]
        {
            showReg = dialog.filtersPanel()->isShowRegChecked();
            hidePlayMoney = dialog.filtersPanel()->isHidePlayMoneyChecked();
        });
    settle();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(tournaments.m_gameTypes, (std::set<int32_t>{'O'}));
    EXPECT_EQ(tournaments.m_baseTimeouts, (std::set<uint32_t>{5}));
    EXPECT_EQ(tournaments.m_potTypes, (std::set<int32_t>{'F'}));
    EXPECT_TRUE(tournaments.m_showReg);
    EXPECT_FALSE(tournaments.m_hidePlayMoney);
    EXPECT_TRUE(showReg);
    EXPECT_FALSE(hidePlayMoney);
    EXPECT_EQ(queue.kinds, (std::vector<int>{Poker::cdm::CNotification::ntTournamentsFilterChanged}));
    EXPECT_EQ(lobby->dialogsApplied, 1);
}

TEST_P(ViewFilterDialogs, SitAndGoSizesAsAnEditWithoutAConfiguredList)
{
    // The third list holds the sit-and-go sizes. With it empty the panel offers an edit, even
    // though the first list has sizes.
    setLists("2 6 9", "5", "");
    // The text typed and the set OK must leave: empty text means no size criterion, and 12 is
    // accepted although no list contains it.
    const std::pair<const char*, std::set<uint64_t>> cases[] = {{"6", {6}}, {"", {}}, {"12", {12}}};
    for (const auto& c : cases)
    {
        // Every round starts from 4 again, because OK has just replaced it; the edit is expected
        // to show it as "4".
        sng.m_maxPlayers = {4};
        CSitAndGoViewFilterSkinnableDialog dialog(&session, &pump, false, &sng);
        run<CSitAndGoViewFilterSkinnableDialog>(
            dialog, &sng,
            [&c](CSitAndGoViewFilterSkinnableDialog& d)
            {
                auto* panel = d.filtersPanel();
                EXPECT_TRUE(widgetOf(panel->maxPlayersEdit())->isVisible());
                EXPECT_FALSE(widgetOf(panel->maxPlayersCombo())->isVisible());
                EXPECT_EQ(str(Poker::scl::WIN(panel->maxPlayersEdit())->text()), "4");
                Poker::scl::WIN(panel->maxPlayersEdit())->setText(c.first);
                clickOk(d);
            });
        EXPECT_EQ(sng.m_maxPlayers, c.second) << c.first;
    }
}

TEST_P(ViewFilterDialogs, SitAndGoSizesAsAListOfTheConfiguredOnes)
{
    // The first list differs from the third on purpose: the combo must hold 2, 6 and 9, which can
    // only come from the third.
    setLists("6", "5", "2 6 9");
    // The stored set, the entry shown, the entry chosen and the set written. A stored 4 is not on
    // offer, so it shows as 0 and OK empties the set, even without another choice.
    const std::tuple<std::set<uint64_t>, int64_t, int64_t, std::set<uint64_t>> cases[] = {
        {{4}, 0, 0, {}}, {{9}, 9, 9, {9}}, {{}, 0, 6, {6}}};
    for (const auto& [stored, shown, choose, written] : cases)
    {
        sng.m_maxPlayers = stored;
        CSitAndGoViewFilterSkinnableDialog dialog(&session, &pump, true, &sng);
        // shown and choose are structured bindings, which a C++17 lambda cannot capture by plain
        // reference, so they are copied in under their own names.
        run<CSitAndGoViewFilterSkinnableDialog>(
            dialog, &sng,
            [&, shown = shown, choose = choose](CSitAndGoViewFilterSkinnableDialog& d)
            {
                auto* panel = d.filtersPanel();
                EXPECT_FALSE(widgetOf(panel->maxPlayersEdit())->isVisible());
                EXPECT_EQ(comboData(panel->maxPlayersCombo()), (std::vector<int64_t>{0, 2, 6, 9}));
                EXPECT_EQ(currentComboData(panel->maxPlayersCombo()), shown);
                // Only the panel's caption is the my-tournaments one.
                EXPECT_EQ(str(d.captionTextId()), "dlg.sit-and-go-view-filter.caption");
                EXPECT_EQ(str(panel->captionTextId()), "dlg.sit-and-go-view-filter.caption.my-tournaments");
                chooseComboData(panel->maxPlayersCombo(), choose);
                clickOk(d);
            });
        EXPECT_EQ(sng.m_maxPlayers, written) << shown;
    }
}

// ---- the table search field

class TableSearch : public FilterPanelsTest
{
protected:
    // addPanel() takes a function that builds the panel and returns only the interface, so the
    // cast brings back the concrete type. It yields null for any other panel, which is why the
    // tests assert the result before using it.
    Poker::forms::CTableSearchFilterPanel* place()
    {
        Poker::gui::IPokerPanel* panel = host->addPanel(
            [this]
            {
                return new Poker::forms::CTableSearchFilterPanel(
                    &session, &pump, [this](Poker::utils::TTFilter* f) { calls.push_back(f); });
            });
        return dynamic_cast<Poker::forms::CTableSearchFilterPanel*>(panel);
    }
    // Only the name is filled in, so with no other criterion set the name alone decides whether a
    // table matches.
    static Poker::CTableInfo table(const char* name)
    {
        Poker::CTableInfo t;
        t.m_name = name;
        return t;
    }
    // The filters handed to the panel's callback, in order: the size counts the calls and the last
    // entry tells which model was changed.
    std::vector<Poker::utils::TTFilter*> calls;
};

TEST_P(TableSearch, EachTextChangeWritesTheNameTheFlagAndCallsOnce)
{
    auto* panel = place();
    ASSERT_NE(panel, nullptr);
    // The player's typing, pasting and deleting.
    auto* edit = qobject_cast<QLineEdit*>(widgetOf(panel->tableNameEdit()));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text().toStdString(), "");
    // Without a model nothing happens, and the text is not carried over later.
    edit->setText("zz");
    EXPECT_TRUE(calls.empty());
    // A stale active flag follows the model's criteria (the name is none of them).
    tables.m_useAdvancedOptions = true;
    panel->setFilter(&tables);
    EXPECT_EQ(str(tables.m_nameFilter), "");
    // QLineEdit reports no change when it is given the text it already has. One call here means
    // the field still held "zz", although setFilter() had not copied it into the model.
    edit->setText("");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(tables.m_useAdvancedOptions);
    EXPECT_EQ(calls.back(), &tables);
    // Each key is a change of its own, so two letters raise the count from 1 to 3.
    QTest::keyClicks(edit, "ab");
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(str(tables.m_nameFilter), "ab");
    // Upper and lower case are alike, and the letters may stand anywhere in the name, as in
    // "Cabin".
    EXPECT_TRUE(tables.matchTable(table("Table AB 3")));
    EXPECT_TRUE(tables.matchTable(table("Cabin 2")));
    // "Table A 3" holds "ab" in "Table": a name without the letters together stays out.
    EXPECT_FALSE(tables.matchTable(table("Lobby A 3")));
    edit->setText("");
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_EQ(str(tables.m_nameFilter), "");
    EXPECT_TRUE(tables.matchTable(table("Lobby A 3")));
    // The search lives in the model only: no key may turn up in the settings, unlike the criteria
    // the dialogs save on OK.
    EXPECT_TRUE(Poker::cc::CAppSettings().allKeys().empty());
}

TEST_P(TableSearch, PlaceholderComesFromTheSkin)
{
    auto* panel = place();
    ASSERT_NE(panel, nullptr);
    auto* line = qobject_cast<QLineEdit*>(widgetOf(Poker::scl::WIN(panel->tableNameEdit())));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->placeholderText().toStdString(), "Search tables by name");
}

// Tests written with TEST_P run only through an instantiation. The single value 0 gives one run of
// each, and backEndName supplies the suffix of its name.
INSTANTIATE_TEST_SUITE_P(BackEnds, ViewFilterDialogs, ::testing::Values(0), backEndName);
INSTANTIATE_TEST_SUITE_P(BackEnds, TableSearch, ::testing::Values(0), backEndName);

} // namespace formstest
