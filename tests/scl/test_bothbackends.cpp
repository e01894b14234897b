// Behaviour both back ends share, checked on each through the control interfaces'
// factories: re-creation, silent setters, texts, combo rows and list selection.
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/iform.h"
#include "scl/ui/iprogressbar.h"
#include "scl/ui/istatic.h"
#include "scl/ui/itouchedlistview.h"
#include "scl/ui/itrackbar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Poker::scl;
using lum::base::CStringUtf8;

namespace bothbackends
{

// One listener stands in for each kind of control a test creates. Clicks, checks, track moves and
// combo selections land in one log in order of arrival, while the list callbacks log nothing. The
// list is told it has 9 rows and 3 columns, so row indexes 0 to 8 exist.
struct CHeard : IButtonEvents, ICheckBoxEvents, ITrackBarEvents, IComboBoxEvents, ITouchedListViewEvents
{
    void buttonClicked(IButton*) override { log.push_back("click"); }
    void checkBoxStateChanged(ICheckBox*) override { log.push_back("check"); }
    void trackBarValueChanged(ITrackBar*, int) override { log.push_back("track"); }
    void comboBoxSelectionChanged(IComboBox*, int) override { log.push_back("combo"); }
    int listViewRowCount(ITouchedListView*) override { return 9; }
    int listViewColumnCount(ITouchedListView*) override { return 3; }
    void listViewCellData(ITouchedListView*, int, int, bool, CTouchedListViewCellData&) override {}
    void listViewCellClicked(ITouchedListView*, int, int, const CPoint&) override {}
    std::vector<std::string> log;
};

CPosition fixedBox(int x, int y, int w, int h)
{
    CPosition pos(x, y, w, h);
    pos.fixedWidth = pos.fixedHeight = true;
    return pos;
}

// The parameter is the number handed to every createInstance call, so one test body runs against
// either back end. Each test gets its own form and its own empty log.
class BothBackEnds : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        form.reset(IForm::createInstance(GetParam()));
        // A fatal failure here makes GoogleTest skip the test body, so no test goes on with a null
        // form.
        ASSERT_NE(form, nullptr);
        form->createTopLevelForm(nullptr);
        WIN(form.get())->setClientSize(400, 300);
    }
    // Controls are locals of the test body and are gone before TearDown runs, so the form outlives
    // the children created on it. A control kept as a fixture member would break that order.
    void TearDown() override { form.reset(); }
    IWindow* parent() { return WIN(form.get()); }

    CFont font{"DejaVu Sans", 10, false, false, false, 5, CColor(0xFF000000u)};
    CHeard heard;
    std::unique_ptr<IForm> form;
};

} // namespace bothbackends

using namespace bothbackends;

TEST_P(BothBackEnds, SettersFromCodeAreSilent)
{
    std::unique_ptr<ICheckBox> box(ICheckBox::createInstance(GetParam(), &heard));
    box->create(parent(), fixedBox(10, 10, 120, 20), "Box", font, 0, 1);
    // The second argument asks for no report; the state must change all the same.
    box->setCheckState(true, false);
    EXPECT_TRUE(box->checkState());

    std::unique_ptr<ITrackBar> track(ITrackBar::createInstance(GetParam(), &heard));
    track->create(parent(), fixedBox(10, 40, 200, 20), 0, 2);
    // The maximum is raised first so that 20 lies inside the range whatever range a new track bar
    // starts with.
    track->setMaximum(50);
    track->setValue(20);
    EXPECT_EQ(track->value(), 20);

    std::unique_ptr<IComboBox> combo(IComboBox::createInstance(GetParam(), &heard));
    combo->create(parent(), fixedBox(10, 70, 150, 24), font, 0, 3);
    combo->addItem("a", 1);
    combo->addItem("b", 2);
    // This is the zero-based row of "b", not the data value 1 that "a" carries.
    combo->setCurrentIndex(1);
    EXPECT_EQ(combo->currentIndex(), 1);
    // All three controls share the listener, so a single entry from any of them fails the test.
    EXPECT_TRUE(heard.log.empty());
}

TEST_P(BothBackEnds, ComboRowsAndIndexesOutOfRange)
{
    std::unique_ptr<IComboBox> combo(IComboBox::createInstance(GetParam(), &heard));
    combo->create(parent(), fixedBox(10, 10, 150, 24), font, 0, 3);
    combo->addItem("a", 1);
    combo->addItem("b", 2);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), CStringUtf8("b"));
    EXPECT_EQ(combo->itemData(1), 2);
    // With two rows the valid indexes are 0 and 1, so 2 is just past the end and -1 just before
    // the start. Reading there must give an empty text or 0; the items carry 1 and 2, so 0 cannot
    // come from a real row.
    EXPECT_TRUE(combo->itemText(2).empty());
    EXPECT_EQ(combo->itemData(-1), 0);
    combo->setItemText(0, "z");
    EXPECT_EQ(combo->itemText(0), CStringUtf8("z"));
    combo->removeItem(0);
    EXPECT_EQ(combo->count(), 1);
    combo->clear();
    EXPECT_EQ(combo->count(), 0);
}

TEST_P(BothBackEnds, ReCreationKeepsTheState)
{
    std::unique_ptr<IComboBox> combo(IComboBox::createInstance(GetParam(), &heard));
    combo->create(parent(), fixedBox(10, 10, 150, 24), font, 0, 3);
    combo->addItem("a", 1);
    combo->addItem("b", 2);
    combo->setCurrentIndex(1);
    WIN(combo.get())->setEnabled(false);
    // Creating the same object again adds no rows, so a count of 2 shows that the old ones were
    // carried over exactly once. The selection and the disabled state must survive as well.
    combo->create(parent(), fixedBox(10, 10, 150, 24), font, 0, 3);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_FALSE(WIN(combo.get())->isEnabled());

    std::unique_ptr<ICheckBox> box(ICheckBox::createInstance(GetParam(), &heard));
    box->create(parent(), fixedBox(10, 40, 120, 20), "Keep", font, 0, 1);
    box->setCheckState(true, false);
    WIN(box.get())->showWindowImmediately(false);
    box->create(parent(), fixedBox(10, 40, 120, 20), "", font, 0, 1);
    EXPECT_TRUE(box->checkState());
    EXPECT_TRUE(WIN(box.get())->isHidden());
    // The caption given to the first create must still be there, along with the check mark and the
    // hidden state.
    EXPECT_EQ(WIN(box.get())->text(), CStringUtf8("Keep"));
}

TEST_P(BothBackEnds, TextsAndProgressText)
{
    // The label is owned as a plain window, and STAT gets back to the static interface just for
    // the create call.
    std::unique_ptr<IWindow> label(WIN(IStatic::createInstance(GetParam(), nullptr)));
    STAT(label.get())->create(parent(), fixedBox(10, 10, 200, 20), "Pot: 1 250", font, 0, 1);
    EXPECT_EQ(label->text(), CStringUtf8("Pot: 1 250"));
    label->setText("Pot: 2 500");
    EXPECT_EQ(label->text(), CStringUtf8("Pot: 2 500"));

    std::unique_ptr<IButton> button(IButton::createInstance(GetParam(), &heard));
    button->create(parent(), fixedBox(10, 40, 100, 30), "Fold", font, 0, 2);
    EXPECT_EQ(WIN(button.get())->text(), CStringUtf8("Fold"));

    std::unique_ptr<IProgressBar> bar(IProgressBar::createInstance(GetParam(), 1));
    bar->create(parent(), fixedBox(10, 80, 200, 20), font, 0, 3);
    bar->setValue(42);
    EXPECT_EQ(bar->value(), 42);
    // No range is set in this test, so 42 reading as 42% depends on the settings a new bar starts
    // with.
    EXPECT_EQ(bar->formattedText(bar->value()), CStringUtf8("42%"));
}

TEST_P(BothBackEnds, ListSelection)
{
    std::unique_ptr<ITouchedListView> list(ITouchedListView::createInstance(GetParam(), &heard, true));
    list->cellDesc(CStringUtf8()).size = CSize(100, 30);
    list->create(parent(), fixedBox(10, 10, 300, 120), font, 0, 4);
    // The rows are refreshed before the selection is touched. The listener reports 9 of them, so
    // row 4 is a real one, and -1 stands for no selection.
    list->updateRows(0);
    EXPECT_EQ(list->selectedIndex(), -1);
    list->setSelectedIndex(4);
    EXPECT_EQ(list->selectedIndex(), 4);
    list->clearSelection();
    EXPECT_EQ(list->selectedIndex(), -1);
}

// Each test is registered twice, with a readable suffix in place of the index. A third value would
// also be named "Quick", and GoogleTest refuses duplicate names, so extend the lambda along with
// the values.
INSTANTIATE_TEST_SUITE_P(Subsystems, BothBackEnds, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return info.param == 0 ? "Widgets" : "Quick"; });
