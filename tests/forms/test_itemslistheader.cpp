// The items list header: searching as the player types, the sort combo and its memory.
#include "formsfixture.h"

#include "forms/tournamentlobby/iitemslistheaderpanel.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"

#include <QLineEdit>
#include <QTest>

#include <utility>

using namespace Poker::forms;
using formstest::str;
using lum::base::CStringUtf8;

namespace headertest
{

// Takes the place of the list behind the header: it offers columns and appends each sort and
// search to a vector, without ordering or filtering anything itself. The tests compare a whole
// vector, so a missing, extra or misplaced call fails as surely as a wrong argument.
class CRecordingProcessor : public IItemsListHeaderPanelDataProcessor
{
public:
    CStringUtf8 columnTitle(const CStringUtf8& column) override { return column == "name" ? "Name" : "Pot"; }
    // Appends to the vector and leaves entries that are already in it alone.
    void sortableColumns(std::vector<CStringUtf8>& out) override
    {
        out.insert(out.end(), columns.begin(), columns.end());
    }
    void sortItems(const CStringUtf8& column, bool ascending) override
    {
        // Stored as std::string, so that the expected lists can be written as plain literals.
        sorts.emplace_back(str(column), ascending);
    }
    void searchItems(const CStringUtf8& text) override { searches.push_back(str(text)); }

    // The order fixes the combo's indices: each column takes two entries, ascending first, so
    // "pot" descending is 1 * 2 + 1 = 3.
    std::vector<CStringUtf8> columns{"name", "pot"};
    std::vector<std::pair<std::string, bool>> sorts;
    std::vector<std::string> searches;
};

class ItemsListHeader : public formstest::FormsTest
{
protected:
    // Gives null both when create() refuses and when the host does not take the panel, so callers
    // check the result before they use it.
    IItemsListHeaderPanel* add(CRecordingProcessor& processor, const CStringUtf8& path = CStringUtf8())
    {
        IItemsListHeaderPanel* header =
            IItemsListHeaderPanel::create(subsystem(), &session, &pump, &processor, path);
        if (!header)
            return nullptr;
        // The header exists already; the lambda only hands its panel to the host. Callers keep a
        // plain pointer and do not delete it.
        return host->addPanel([header] { return header->headerPanel(); }) ? header : nullptr;
    }
    static Poker::gui::IPokerDialog& dialog(IItemsListHeaderPanel* header)
    {
        // The panel must also implement IPokerDialog, since the result of the cast is dereferenced
        // at once.
        return *dynamic_cast<Poker::gui::IPokerDialog*>(header->headerPanel());
    }
    // The player types: the edit's text changes and the back end reports it.
    static void type(IItemsListHeaderPanel* header, const char* text)
    {
        // setText() alone leads to no search, so the change is fired by hand afterwards, once the
        // new text is in place.
        Poker::scl::WIN(header->searchEdit())->setText(text);
        header->searchEdit()->fireTextChanged();
    }
    // The player picks a combo entry.
    static void pick(IItemsListHeaderPanel* header, int index)
    {
        // The index is set first, so the combo already shows the entry when the header hears of
        // the selection.
        header->columnsCombo()->setCurrentIndex(index);
        header->columnsCombo()->fireSelectionChanged(index);
    }
    static std::string editText(IItemsListHeaderPanel* header)
    {
        CStringUtf8 text;
        Poker::scl::WIN(header->searchEdit())->getText(text);
        return str(text);
    }
};

TEST_P(ItemsListHeader, SearchesAtEveryChangeWithTheTextAsTyped)
{
    CRecordingProcessor processor;
    IItemsListHeaderPanel* header = add(processor);
    ASSERT_NE(header, nullptr);
    type(header, "a");
    type(header, "ab");
    type(header, "  a b ");
    type(header, "");
    // Four changes give four searches: blanks are not trimmed, and emptying the edit searches for
    // the empty text.
    EXPECT_EQ(processor.searches, (std::vector<std::string>{"a", "ab", "  a b ", ""}));
    EXPECT_EQ(str(header->searchText()), "");
}

TEST_P(ItemsListHeader, KeystrokesReachTheProcessorOneByOne)
{
    // The suite runs with back ends 0 and 1; only 0 goes on to the cast to QLineEdit below.
    if (subsystem() != 0)
        GTEST_SKIP() << "key events are sent to the widgets edit";
    CRecordingProcessor processor;
    IItemsListHeaderPanel* header = add(processor);
    ASSERT_NE(header, nullptr);
    auto* edit = qobject_cast<QLineEdit*>(Poker::scl::WIN(header->searchEdit())->qObject());
    ASSERT_NE(edit, nullptr);
    // Real key events, with no fireTextChanged() by hand, so this also covers the back end's own
    // report of a change.
    QTest::keyClicks(edit, "ab");
    EXPECT_EQ(processor.searches, (std::vector<std::string>{"a", "ab"}));
}

TEST_P(ItemsListHeader, OffersEveryColumnBothWaysAndRemembersThePick)
{
    CRecordingProcessor processor;
    IItemsListHeaderPanel* header = add(processor, "/tableslist/header_panel");
    ASSERT_NE(header, nullptr);
    Poker::scl::IComboBox* combo = header->columnsCombo();
    // Two columns in two directions: 0 and 1 are "name" ascending and descending, 2 and 3 the same
    // for "pot".
    ASSERT_EQ(combo->count(), 4);
    Poker::gui::IPokerDialog& skin = dialog(header);
    EXPECT_EQ(str(combo->itemText(0)),
              str(lum::base::formatPlaceholders(skin.getText("dlg.items-list-header.asc-sorting"), "Name")));
    EXPECT_EQ(str(combo->itemText(3)),
              str(lum::base::formatPlaceholders(skin.getText("dlg.items-list-header.desc-sorting"), "Pot")));
    // The item data carries the direction: 1 for ascending, 0 for descending.
    EXPECT_EQ(combo->itemData(0), 1);
    EXPECT_EQ(combo->itemData(1), 0);
    // With nothing remembered for this path, the header selects no entry and asks for no sort.
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_TRUE(processor.sorts.empty());

    pick(header, 3);
    EXPECT_EQ(processor.sorts, (std::vector<std::pair<std::string, bool>>{{"pot", false}}));
    CStringUtf8 column;
    // Starts as the opposite of the expected value, so the check below fails if the call leaves it
    // untouched.
    bool ascending = true;
    ASSERT_TRUE(IItemsListHeaderPanel::rememberedSorting("/tableslist/header_panel", column, ascending));
    EXPECT_EQ(str(column), "pot");
    EXPECT_FALSE(ascending);

    // A second header over the same node shows the choice without sorting.
    CRecordingProcessor second;
    IItemsListHeaderPanel* again = add(second, "/tableslist/header_panel");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->columnsCombo()->currentIndex(), 3);
    EXPECT_EQ(str(again->sortColumn()), "pot");
    EXPECT_TRUE(second.sorts.empty());
}

TEST_P(ItemsListHeader, ADroppedColumnResetsTheSortingButNotTheMemory)
{
    CRecordingProcessor processor;
    IItemsListHeaderPanel* header = add(processor);
    ASSERT_NE(header, nullptr);
    pick(header, 3);
    CRecordingProcessor fewer;
    // Replaced before add(), because the header fills its combo from this list.
    fewer.columns = {"name"};
    IItemsListHeaderPanel* again = add(fewer);
    ASSERT_NE(again, nullptr);
    // The remembered "pot" is no longer offered, so the header falls back to no column, ascending,
    // and no combo entry.
    EXPECT_EQ(str(again->sortColumn()), "");
    EXPECT_TRUE(again->sortAscending());
    EXPECT_EQ(again->columnsCombo()->count(), 2);
    EXPECT_EQ(again->columnsCombo()->currentIndex(), -1);
    CStringUtf8 column;
    bool ascending = true;
    // Both headers were made with an empty path, and the pick is found under kDefaultSkinPath.
    ASSERT_TRUE(
        IItemsListHeaderPanel::rememberedSorting(IItemsListHeaderPanel::kDefaultSkinPath, column, ascending));
    EXPECT_EQ(str(column), "pot");
}

TEST_P(ItemsListHeader, TheOwnersSortingAlwaysSortsAndIsNotRemembered)
{
    CRecordingProcessor processor;
    IItemsListHeaderPanel* header = add(processor);
    ASSERT_NE(header, nullptr);
    header->setSorting("pot", true);
    // "pot" ascending is entry 1 * 2 + 0 = 2: the combo follows a sorting set from code.
    EXPECT_EQ(header->columnsCombo()->currentIndex(), 2);
    // "seats" is not among the columns: the processor is still asked to sort by it, while the
    // combo drops its selection.
    header->setSorting("seats", false);
    EXPECT_EQ(processor.sorts, (std::vector<std::pair<std::string, bool>>{{"pot", true}, {"seats", false}}));
    EXPECT_EQ(header->columnsCombo()->currentIndex(), -1);
    CStringUtf8 column;
    bool ascending = true;
    // Two sorts went out, yet the memory stays empty: the player's pick writes it, setSorting()
    // does not.
    EXPECT_FALSE(
        IItemsListHeaderPanel::rememberedSorting(IItemsListHeaderPanel::kDefaultSkinPath, column, ascending));
}

TEST_P(ItemsListHeader, TheSameSearchTextSearchesAgainAndLeavesTheEdit)
{
    CRecordingProcessor processor;
    IItemsListHeaderPanel* header = add(processor);
    ASSERT_NE(header, nullptr);
    header->setSearchText("ber");
    EXPECT_EQ(editText(header), "ber");
    // Changes the edit without firing, so the header still holds "ber" as its search text.
    Poker::scl::WIN(header->searchEdit())->setText("other");
    // The text equals the last one, so the edit is not rewritten and keeps "other", but the search
    // goes out a second time.
    header->setSearchText("ber");
    EXPECT_EQ(editText(header), "other");
    EXPECT_EQ(processor.searches, (std::vector<std::string>{"ber", "ber"}));
}

TEST_P(ItemsListHeader, ChoosesItsSkinNodeAndBackEnd)
{
    CRecordingProcessor processor;
    // Back end 2 is refused with null even though the path is a valid one.
    EXPECT_EQ(IItemsListHeaderPanel::create(2, &session, &pump, &processor, "/tableslist/header_panel"),
              nullptr);
    // An empty path and an unknown node both fall back to the default node, for the skin and for
    // the placement key.
    for (const char* path : {"", "/no_such_node/header_panel"})
    {
        // These headers are never handed to the host, so the unique_ptr deletes each one at the
        // end of its turn.
        std::unique_ptr<IItemsListHeaderPanel> header(
            IItemsListHeaderPanel::create(subsystem(), &session, &pump, &processor, path));
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(str(dialog(header.get()).skinPath()), "/items_list_header_panel") << path;
        EXPECT_EQ(str(dialog(header.get()).placementKey()), "/items_list_header_panel") << path;
    }
    IItemsListHeaderPanel* header = add(processor, "/tableslist/header_panel");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(str(dialog(header).skinPath()), "/tableslist/header_panel");
    EXPECT_EQ(Poker::scl::WIN(header->searchEdit())->subsystem(), subsystem());
    EXPECT_TRUE(Poker::scl::WIN(header->sortByLabel())->isWindow());
}

// Runs each TEST_P above twice, once for each back end.
INSTANTIATE_TEST_SUITE_P(BackEnds, ItemsListHeader, ::testing::Values(0, 1), formstest::backEndName);

} // namespace headertest
