// The desktop form's combo boxes follow the record and the rules; the dialog around it holds one
// panel whatever the skin, creates on the result 1 by any path and cancels with 0.
#include "tablecreationfixture.h"

#include "hostwindow.h"

#include "forms/tablecreation/ctablecreationdesktoppanel.h"
#include "forms/tablecreation/itablecreationdialog.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/iform.h"
#include "scl/ui/iwindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <stdexcept>

namespace
{

using logintest::str;
using Poker::forms::CTableCreationDesktopPanel;
using Poker::forms::ITableCreationDialog;
using Poker::scl::IComboBox;
using Poker::scl::WIN;
using tablecreationtest::CRecordingHostPanel;
using tablecreationtest::TableCreationTest;

// The item carrying the value chosen as the player chooses it.
void choose(IComboBox* combo, int64_t value)
{
    // The first item whose data equals the value wins, and the search ends there. The checks are
    // void-function assertions, so a failure leaves only this helper and the calling test runs on
    // with the old selection.
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i) == value)
        {
            auto* box = qobject_cast<QComboBox*>(WIN(combo)->qObject());
            ASSERT_NE(nullptr, box);
            // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so
            // the signal is emitted by hand after the index is in place. Without it a handler
            // listening for the player's choice would not run.
            box->setCurrentIndex(i);
            emit box->activated(i);
            return;
        }
    ADD_FAILURE() << "no item " << value;
}

// The values come back in list order, so comparing the result with a vector checks the order as
// well as the content.
std::vector<int64_t> items(IComboBox* combo)
{
    std::vector<int64_t> out;
    for (int i = 0; i < combo->count(); ++i)
        out.push_back(combo->itemData(i));
    return out;
}

// A player's click on the control's widget.
void click(Poker::scl::IWindow* control)
{
    // The mouse event goes to the middle of the real widget, so the click takes the same route as
    // a player's, unlike a direct call of buttonClicked.
    auto* widget = qobject_cast<QWidget*>(control->qObject());
    ASSERT_NE(nullptr, widget);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// A combo without a selection gives -1, which differs from the letters, seats and bets the tests
// compare with, so an empty list shows up as a plain mismatch.
int64_t current(IComboBox* combo)
{
    return combo->currentIndex() < 0 ? -1 : combo->itemData(combo->currentIndex());
}

class DesktopPanel : public TableCreationTest
{
protected:
    // The base fixture comes first and the window second, because the window is given the session
    // and the pump. TearDown runs the other way round, so the window goes while both are still set
    // up.
    void SetUp() override
    {
        TableCreationTest::SetUp();
        hostWindow = std::make_unique<kavtest::CHostWindow>(0, &session, &pump, "/createtabledialog");
    }
    void TearDown() override
    {
        hostWindow.reset();
        TableCreationTest::TearDown();
    }
    // Returns null when no panel was placed or when it has another type. A game type of 0 leaves
    // the choice to the panel, which then starts on 'H'.
    CTableCreationDesktopPanel* open(int32_t gameType = 0)
    {
        return dynamic_cast<CTableCreationDesktopPanel*>(hostWindow->addPanel(
            [this, gameType]() -> Poker::gui::IPokerPanel*
            { return new CTableCreationDesktopPanel(&session, &pump, &host, gameType); }));
    }

    std::unique_ptr<kavtest::CHostWindow> hostWindow;
    // Members die in reverse order, so this host would go before the window above. The reset in
    // TearDown prevents that: the panels that were given this address are gone first.
    CRecordingHostPanel host{&session, &pump};
};

// Each change is checked on both sides, the record and the combo box. The pot type, scoring method
// and mixed game rows take turns, so showing one also means hiding the one used before.
TEST_F(DesktopPanel, OmahaShowsPotLimitAndChineseSwapsToTheScoringMethod)
{
    auto* panel = open();
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ('H', current(panel->gameTypeCombo()));
    EXPECT_EQ('U', current(panel->potTypeCombo()));
    EXPECT_FALSE(WIN(panel->potTypeCombo())->isHidden());
    EXPECT_TRUE(WIN(panel->scoringMethodCombo())->isHidden());
    EXPECT_EQ("Stakes:", str(WIN(panel->lowBetLabel())->text()));
    choose(panel->gameTypeCombo(), 'O');
    EXPECT_EQ('P', panel->table().m_potType);
    EXPECT_EQ('P', current(panel->potTypeCombo()));
    // Set while the panel is already open: the rule has to look at the configuration when the game
    // type changes. 'O' is not on offer here, so 'T' is taken.
    services.cfg.scoringMethods = {'T', 'W'};
    choose(panel->gameTypeCombo(), 'N');
    EXPECT_TRUE(WIN(panel->potTypeCombo())->isHidden());
    EXPECT_FALSE(WIN(panel->scoringMethodCombo())->isHidden());
    EXPECT_EQ('T', current(panel->scoringMethodCombo()));
    EXPECT_EQ("Point value:", str(WIN(panel->lowBetLabel())->text()));
    choose(panel->gameTypeCombo(), '#');
    EXPECT_FALSE(WIN(panel->mixedGameCombo())->isHidden());
    EXPECT_TRUE(WIN(panel->scoringMethodCombo())->isHidden());
}

// The default is not simply the last entry: 'I' gives 3 of {2, 3} and 'F' gives 4 of {2, 4}, but
// 'H' gives 6 of {2, 6, 9}. Coming back to 'H' from 'F' replaces the 4, which its list does not
// hold, with 6 again.
TEST_F(DesktopPanel, TheSeatsListFollowsTheGameFamily)
{
    auto* panel = open();
    EXPECT_EQ((std::vector<int64_t>{2, 6, 9}), items(panel->seatsCombo()));
    EXPECT_EQ(6, current(panel->seatsCombo()));
    choose(panel->gameTypeCombo(), 'I');
    EXPECT_EQ((std::vector<int64_t>{2, 3}), items(panel->seatsCombo()));
    EXPECT_EQ(3, current(panel->seatsCombo()));
    choose(panel->gameTypeCombo(), 'F');
    EXPECT_EQ((std::vector<int64_t>{2, 4}), items(panel->seatsCombo()));
    EXPECT_EQ(4, current(panel->seatsCombo()));
    choose(panel->gameTypeCombo(), 'H');
    EXPECT_EQ((std::vector<int64_t>{2, 6, 9}), items(panel->seatsCombo()));
    EXPECT_EQ(6, current(panel->seatsCombo()));
    choose(panel->seatsCombo(), 9);
    EXPECT_EQ(9u, panel->table().m_seats);
}

TEST_F(DesktopPanel, APotTypeChoiceRebuildsTheLowBetsKeepingTheChoice)
{
    auto* panel = open();
    // The low bet is the small blind and the big blind is twice that: 25 gives 25 and 50.
    choose(panel->lowBetCombo(), 25);
    EXPECT_EQ(25, panel->table().m_smallBlind);
    EXPECT_EQ(50, panel->table().m_bigBlind);
    // Taken as a copy before the rebuild. In the new list 25 stands at index 1 too, so equal texts
    // mean that the amount is still labelled the same way under the other pot type.
    const lum::base::CStringUtf8 before = panel->lowBetCombo()->itemText(1);
    services.cfg.lowBets = {10, 25, 100, 200};
    choose(panel->potTypeCombo(), 'F');
    EXPECT_EQ('F', panel->table().m_potType);
    EXPECT_EQ(4, panel->lowBetCombo()->count());
    EXPECT_EQ(25, current(panel->lowBetCombo()));
    EXPECT_EQ(str(before), str(panel->lowBetCombo()->itemText(1)));
    choose(panel->speedCombo(), 8);
    EXPECT_EQ(8, panel->table().m_speed);
}

TEST_F(DesktopPanel, TheRunItTwiceComboNeedsItsLabel)
{
    // The snippet ends with the closing tag it replaces, which makes the new node the last child
    // and keeps the markup well formed.
    const std::string combo = "    <cmb-runittwice><pos x=\"448\" y=\"200\" w=\"176\" h=\"28\"/><img "
                              "src=\"combo.png\" hasHot=\"true\"/></cmb-runittwice>\n  </createtable>";
    {
        // The block limits the first skin's lifetime: the panel is removed while that skin is
        // still in force, and the second edit starts only after the first has ended.
        const CEditedSkin skin(SkinEdits{{"  </createtable>", combo}});
        auto* panel = open();
        ASSERT_TRUE(WIN(panel->runItTwiceCombo())->isWindow());
        EXPECT_FALSE(WIN(panel->runItTwiceCombo())->isHidden());
        EXPECT_EQ(3, panel->runItTwiceCombo()->count());
        EXPECT_EQ("Run it once", str(panel->runItTwiceCombo()->itemText(0)));
        hostWindow->removePanel(panel);
    }
    // Same combo node as before, but now its label is missing. The combo must then not be created
    // at all, which isWindow shows, rather than be created and hidden.
    SkinEdits edits = CEditedLayout::without("st-runittwice");
    edits.push_back({"  </createtable>", combo});
    const CEditedSkin skin(edits);
    auto* panel = open();
    EXPECT_FALSE(WIN(panel->runItTwiceCombo())->isWindow());
}

// A skin without the rows loaded only when their node exists: the record keeps its values there.
TEST_F(DesktopPanel, RowsTheSkinLacksKeepTheRecordsValues)
{
    SkinEdits edits;
    for (const char* node : {"st-password", "st-password-confirm", "chk-require-tag", "st-table-speed",
                             "st-pot-type", "st-straddle", "chk-straddle", "st-anonymous", "chk-anonymous"})
        for (const auto& edit : CEditedLayout::without(node))
            edits.push_back(edit);
    edits.push_back({"  </createtable>", "    <btn-create><pos abs=\"true\" x=\"520\" y=\"340\" w=\"100\" "
                                         "h=\"32\"/></btn-create>\n  </createtable>"});
    const CEditedSkin skin(edits);
    auto* panel = open();
    ASSERT_NE(nullptr, panel);
    EXPECT_FALSE(WIN(panel->passwordEdit())->isWindow());
    EXPECT_FALSE(WIN(panel->tagEdit())->isWindow());
    EXPECT_FALSE(WIN(panel->speedCombo())->isWindow());
    EXPECT_FALSE(WIN(panel->potTypeCombo())->isWindow());
    // This row was not taken out and must still load, which shows that the missing rows do not
    // stop the others.
    EXPECT_TRUE(WIN(panel->restraddleBox())->isWindow());
    // Written straight into the record because no check box exists to carry it. With a box
    // present, its state would overwrite the flag on creation; without one the flag has to reach
    // the request unchanged.
    panel->table().m_flags |= Poker::forms::ITableCreationPanelBase::kAnonymousFlag;
    choose(panel->gameTypeCombo(), 'O');
    EXPECT_EQ('P', panel->table().m_potType);
    WIN(panel->nameEdit())->setText("Friday Game");
    panel->buttonClicked(panel->createButton());
    ASSERT_EQ(1u, services.created.size());
    EXPECT_EQ("", services.passwords[0]);
    EXPECT_EQ(5, services.created[0].m_speed);
    EXPECT_EQ('P', services.created[0].m_potType);
    EXPECT_NE(0u, services.created[0].m_flags & Poker::forms::ITableCreationPanelBase::kAnonymousFlag);
}

class TableCreationDialog : public TableCreationTest
{
protected:
    std::unique_ptr<ITableCreationDialog> open()
    {
        std::unique_ptr<ITableCreationDialog> dialog(ITableCreationDialog::create(&session, &pump, 0, 0));
        // Builds the window without entering a modal loop, so a test can inspect the dialog and
        // starts doModal itself if it needs one.
        dynamic_cast<Poker::scl::IForm*>(&dialog->dialog())->createDialog(nullptr);
        return dialog;
    }
    static int panelCount(ITableCreationDialog& dialog)
    {
        int count = 0;
        // Walks the whole window tree with an explicit stack, so a panel is found at any depth,
        // inside the container or directly in the dialog. A leftover from a skin reload would
        // raise the count to 2.
        std::vector<Poker::scl::IWindow*> pending{dynamic_cast<Poker::scl::IWindow*>(&dialog.dialog())};
        while (!pending.empty())
        {
            Poker::scl::IWindow* w = pending.back();
            pending.pop_back();
            for (Poker::scl::IWindow* child : w->childWindows())
            {
                if (dynamic_cast<CTableCreationDesktopPanel*>(child))
                    ++count;
                pending.push_back(child);
            }
        }
        return count;
    }
};

TEST_F(TableCreationDialog, OnePanelWithAndWithoutTheArea)
{
    {
        // The block destroys the first dialog before the skin is changed for the second half.
        auto dialog = open();
        ASSERT_NE(nullptr, dialog->tableCreationPanel());
        EXPECT_NE(nullptr, dialog->containerPanel());
        EXPECT_FALSE(dialog->ownsPanel());
        EXPECT_EQ(1, panelCount(*dialog));
        dialog->dialog().ReloadSkin(false);
        EXPECT_EQ(1, panelCount(*dialog));
        EXPECT_EQ("Create Table", str(WIN(&dialog->dialog())->text()));
    }
    // Without the area there is no container, so the dialog has to hold the panel itself and
    // ownsPanel turns true. The skin is declared before the dialog and therefore outlives it.
    const CEditedSkin skin = CEditedSkin::withoutNode("panel-area");
    auto dialog = open();
    ASSERT_NE(nullptr, dialog->tableCreationPanel());
    EXPECT_EQ(nullptr, dialog->containerPanel());
    EXPECT_TRUE(dialog->ownsPanel());
    EXPECT_EQ(1, panelCount(*dialog));
    dialog->dialog().ReloadSkin(false);
    EXPECT_EQ(1, panelCount(*dialog));
}

TEST_F(TableCreationDialog, ResultOneCreatesAndLeavesTheDialogOpen)
{
    auto dialog = open();
    auto* form = dynamic_cast<Poker::scl::IForm*>(&dialog->dialog());
    CTableCreationDesktopPanel* panel = dialog->tableCreationPanel();
    WIN(panel->nameEdit())->setText("Fri");
    // Result 1 means create, not close. "Fri" has three characters and fails the name check, so
    // the form stays and exactly one message appears.
    form->setModalResult(1);
    EXPECT_FALSE(form->formMayClose());
    EXPECT_EQ(1, boxes.count()) << boxes.texts().join("|").toStdString();
    WIN(panel->nameEdit())->setText("Friday Game");
    click(WIN(dialog->createButton()));
    ASSERT_EQ(1u, services.created.size());
    EXPECT_EQ("Friday Game", str(services.created[0].m_name));
    EXPECT_TRUE(WIN(&dialog->dialog())->isWindow());
    // EnableControls is called on the panel, yet the button checked is the dialog's: the panel's
    // state has to reach the button outside it.
    services.pending = true;
    panel->EnableControls();
    EXPECT_FALSE(WIN(dialog->createButton())->isEnabled());
}

TEST_F(TableCreationDialog, CancelEndsTheModalLoopWithZero)
{
    auto dialog = open();
    // doModal blocks until the dialog ends, so the click is queued beforehand and fires once the
    // modal loop handles timers. Capturing by reference works because the dialog outlives that
    // loop.
    QTimer::singleShot(0, [&dialog] { click(WIN(dialog->cancelButton())); });
    auto* form = dynamic_cast<Poker::scl::IForm*>(&dialog->dialog());
    EXPECT_EQ(0, form->doModal(nullptr));
    EXPECT_TRUE(services.created.empty());
}

TEST_F(TableCreationDialog, AFailingStartShowsTheErrorAndClosesWithZero)
{
    // The dialog's own node is missing, so create still returns an object and the failure comes in
    // createDialog. It has to end in one message, no panel and the result 0, not in an exception
    // reaching the caller.
    const CEditedSkin skin = CEditedSkin::withoutNode("createtabledialog");
    std::unique_ptr<ITableCreationDialog> dialog(ITableCreationDialog::create(&session, &pump, 0, 0));
    auto* form = dynamic_cast<Poker::scl::IForm*>(&dialog->dialog());
    form->createDialog(nullptr);
    ASSERT_EQ(1, boxes.count());
    EXPECT_EQ(nullptr, dialog->tableCreationPanel());
    EXPECT_EQ(0, form->modalResult());
}

} // namespace
