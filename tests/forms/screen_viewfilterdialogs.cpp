// The classic filter dialogs over the host window, grabbed while they run modally, and the
// table search field in the host window.
#include "viewfiltersfixture.h"

#include "config/clocalizedstringbundle.h"
#include "forms/view_filters/designerfilterdialogs.h"
#include "forms/view_filters_extended/ctablesearchfilterpanel.h"
#include "scl/ui/iedit.h"

#include <QDir>
#include <QTest>

namespace screentest
{

using formstest::widgetOf;
using Poker::forms::CSitAndGoViewFilterSkinnableDialog;
using Poker::forms::CTablesViewFilterSkinnableDialog;
using Poker::forms::CTournamentsViewFilterSkinnableDialog;
using Poker::forms::CViewFilterSkinnableDialogBase;

// Takes pictures of the filter dialogs and the search field, on back end 0 alone. The classic
// dialogs go through the fixture's run with a callback, and the callback grabs the window and
// cancels it while the dialog is up. The designer dialogs need no such callback: grabDesigner
// shows them without blocking, grabs them and rejects them. Each test sets the fixture's filter
// objects before it builds a dialog on them, and pictures land in the shared screenshot folder.
class ViewFilterScreens : public formstest::ViewFilterDialogsTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, as the host is used right after it.
        ViewFilterDialogsTest::SetUp();
        host->show();
    }
    // Grabs the dialog's window as <name>.png, then cancels it.
    static void grabAndCancel(CViewFilterSkinnableDialogBase& dialog, const char* name)
    {
        // The wait keeps the event loop running for 200 ms, so that the dialog can lay itself out
        // and paint before the grab.
        QTest::qWait(200);
        QWidget* w = widgetOf(&dialog);
        ASSERT_NE(w, nullptr);
        const QString path = kavtest::screenshotDir() + "/" + name + ".png";
        // Saving a pixmap does not create folders, so the path is made first; mkpath also succeeds
        // when the folder is already there.
        QDir().mkpath(kavtest::screenshotDir());
        EXPECT_TRUE(w->grab().save(path)) << name;
        clickCancel(dialog);
    }
};

TEST_P(ViewFilterScreens, TablesDialogWithThePotPanel)
{
    tables.m_maxPlayers = {6};
    tables.m_hideFull = true;
    tables.m_potTypeAdvancedOption = 'P';
    CTablesViewFilterSkinnableDialog dialog(&session, &pump, &tables, 'O');
    run<CTablesViewFilterSkinnableDialog>(dialog, &tables,
                                          [](CTablesViewFilterSkinnableDialog& d)
                                          { grabAndCancel(d, "filter-dialog-tables"); });
}

TEST_P(ViewFilterScreens, TablesDialogFoldedForHoldem)
{
    // The filter stays as the fixture set it up; the dialog differs from the one above by its game
    // type 'H' as well.
    CTablesViewFilterSkinnableDialog dialog(&session, &pump, &tables, 'H');
    run<CTablesViewFilterSkinnableDialog>(dialog, &tables,
                                          [](CTablesViewFilterSkinnableDialog& d)
                                          { grabAndCancel(d, "filter-dialog-tables-h"); });
}

TEST_P(ViewFilterScreens, TournamentsDialog)
{
    tournaments.m_gameTypes = {'O'};
    tournaments.m_showReg = true;
    CTournamentsViewFilterSkinnableDialog dialog(&session, &pump, &tournaments);
    run<CTournamentsViewFilterSkinnableDialog>(dialog, &tournaments,
                                               [](CTournamentsViewFilterSkinnableDialog& d)
                                               { grabAndCancel(d, "filter-dialog-tournaments"); });
}

TEST_P(ViewFilterScreens, SitAndGoDialog)
{
    sng.m_maxPlayers = {6};
    CSitAndGoViewFilterSkinnableDialog dialog(&session, &pump, false, &sng);
    run<CSitAndGoViewFilterSkinnableDialog>(
        dialog, &sng, [](CSitAndGoViewFilterSkinnableDialog& d) { grabAndCancel(d, "filter-dialog-sng"); });
}

TEST_P(ViewFilterScreens, TableSearchWithPlaceholderAndTypedText)
{
    std::vector<Poker::forms::CTableSearchFilterPanel*> panels;
    // One field per pass, kept in order, so panels[0] is the first and panels[1] the one moved
    // below. The filter is attached before the text is set.
    for (const char* text : {"", "ab"})
    {
        Poker::gui::IPokerPanel* made = host->addPanel(
            [this] { return new Poker::forms::CTableSearchFilterPanel(&session, &pump, nullptr); });
        // addPanel returns the general panel interface, so the cast brings back the concrete type;
        // a null result ends the test before it is used.
        auto* panel = dynamic_cast<Poker::forms::CTableSearchFilterPanel*>(made);
        ASSERT_NE(panel, nullptr);
        panel->setFilter(&tables);
        Poker::scl::WIN(panel->tableNameEdit())->setText(text);
        panels.push_back(panel);
    }
    // The second field below the first.
    QWidget* second = widgetOf(Poker::scl::WIN(panels[1]));
    // Only y changes: a field at (0, 0) ends up at (0, 48).
    second->move(second->x(), second->y() + 48);
    QTest::qWait(200);
    EXPECT_FALSE(host->saveScreenshot("table-search").isEmpty());
}

// Shows a designer dialog, grabs it as <name>.png and rejects it.
void grabDesigner(QDialog& dialog, const char* name)
{
    dialog.show();
    // The window must be on screen before the grab. A failed ASSERT leaves only this helper, and
    // the calling test goes on with its next dialog.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(200);
    QDir().mkpath(kavtest::screenshotDir());
    EXPECT_TRUE(dialog.grab().save(kavtest::screenshotDir() + "/" + name + ".png")) << name;
    dialog.reject();
}

TEST_P(ViewFilterScreens, DesignerDialogs)
{
    tables.m_maxPlayers = {6};
    // The two tables dialogs below share this filter and differ in the game type passed last. Each
    // block destroys its dialog before the next one is built.
    tables.m_potTypeAdvancedOption = 'W';
    {
        Poker::forms::CTablesViewFilterDialog dialog(nullptr, &tables, nullptr, 'O');
        grabDesigner(dialog, "designer-tables");
    }
    {
        Poker::forms::CTablesViewFilterDialog dialog(nullptr, &tables, nullptr, 'N');
        grabDesigner(dialog, "designer-tables-chinese");
    }
    {
        Poker::forms::CTournamentsViewFilterDialog dialog(nullptr, &tournaments, nullptr);
        grabDesigner(dialog, "designer-tournaments");
    }
    // The lists are set before the dialog is constructed; the 6 picked for the filter is one of
    // the entries in "2 6 9".
    setLists("2 6 9", "1 5", "");
    {
        sng.m_maxPlayers = {6};
        Poker::forms::CSitAndGoViewFilterDialog dialog(nullptr, &sng, 0, nullptr);
        grabDesigner(dialog, "designer-sng");
    }
    Poker::CLocalizedStringBundle& bundle = Poker::CLocalizedStringBundle::instance();
    // The bundle is a single shared instance, so its suffix is copied here and put back at the
    // end; otherwise later tests would run with "ge". The new suffix is set before the dialog is
    // built.
    const lum::base::CStringUtf8 suffix = bundle.suffix();
    bundle.setSuffix("ge");
    {
        Poker::forms::CTablesViewFilterDialog dialog(nullptr, &tables, nullptr, 'O');
        grabDesigner(dialog, "designer-tables-ge");
    }
    bundle.setSuffix(suffix);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, ViewFilterScreens, ::testing::Values(0), formstest::backEndName);

} // namespace screentest
