// The table creation forms in real windows: the desktop panel on a host window
// ("create-table-panel.png", for Chinese poker "create-table-panel-chinese.png"), the dialog around
// it ("create-table-dialog.png"), the panel in German ("create-table-panel-de.png") and the designer-made
// dialog ("create-table-designer.png", "create-table-designer-chinese.png").
#include "tablecreationfixture.h"

#include "../windowshot.h"
#include "hostwindow.h"

#include "ui_ccreatetabledialog.h"

#include "forms/ccreatetabledialog.h"
#include "forms/tablecreation/ctablecreationdesktoppanel.h"
#include "forms/tablecreation/itablecreationdialog.h"
#include "scl/ui/iform.h"
#include "utils/combolists.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace
{

using Poker::forms::CTableCreationDesktopPanel;
using Poker::scl::WIN;
using tablecreationtest::CRecordingHostPanel;
using tablecreationtest::TableCreationTest;

// Picks the entry with this data as a user would. Qt emits activated for user actions and not for
// setCurrentIndex, so it is emitted by hand; without it a handler on that signal would not run. If
// no entry matches, the combo stays as it is.
void choose(Poker::scl::IComboBox* combo, int64_t value)
{
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i) == value)
        {
            // The combo must be backed by a real QComboBox, because the result of the cast is used
            // at once.
            auto* box = qobject_cast<QComboBox*>(WIN(combo)->qObject());
            box->setCurrentIndex(i);
            emit box->activated(i);
        }
}

// Returns the path of the picture, or an empty string if the window is not exposed in time or the
// file can't be written, so callers just check isEmpty().
QString saveDialogShot(QWidget* dialog, const char* name)
{
    dialog->show();
    dialog->raise();
    if (!QTest::qWaitForWindowExposed(dialog))
        return QString();
    // Exposed does not mean fully painted: 50 ms of event processing lets pending layout and paint
    // events run before the grab.
    QTest::qWait(50);
    const QString path = kavtest::screenshotDir() + "/" + name + ".png";
    return dialog->grab().save(path) ? path : QString();
}

// Adds to the base fixture what the forms need to fill themselves on a real window: form services,
// and a host for panels that stand without their dialog.
class TableCreationScreen : public TableCreationTest
{
protected:
    void SetUp() override
    {
        // The base goes first here and last in TearDown, so the form services are in place just
        // within the span of the base's own services.
        TableCreationTest::SetUp();
        Poker::utils::setFormServices(&formServices);
    }
    void TearDown() override
    {
        Poker::utils::setFormServices(nullptr);
        TableCreationTest::TearDown();
    }

    tablecreationtest::CCreationFormServices formServices;
    // Built from the base fixture's session and pump, which exist by then because base members are
    // constructed first.
    CRecordingHostPanel host{&session, &pump};
};

TEST_F(TableCreationScreen, ThePanel)
{
    kavtest::CHostWindow window(0, &session, &pump, "/createtabledialog");
    // The window calls the factory to build the panel; the cast then gives the test the concrete
    // type with its edits and combos.
    auto* panel = dynamic_cast<CTableCreationDesktopPanel*>(
        window.addPanel([this]() -> Poker::gui::IPokerPanel*
                        { return new CTableCreationDesktopPanel(&session, &pump, &host, 0); }));
    ASSERT_NE(nullptr, panel);
    WIN(panel->nameEdit())->setText("Friday Game");
    WIN(panel->passwordEdit())->setText("secret");
    WIN(panel->passwordConfirmEdit())->setText("secret");
    panel->straddleBox()->setCheckState(true, false);
    // Both pictures come from the same window, so the second also shows how the open panel
    // rearranges itself with the values already entered.
    window.show();
    EXPECT_FALSE(window.saveScreenshot("create-table-panel").isEmpty());
    // 'N' is Chinese poker. The change has to reach the panel's handler, which brings up the
    // scoring method combo checked next.
    choose(panel->gameTypeCombo(), 'N');
    EXPECT_FALSE(WIN(panel->scoringMethodCombo())->isHidden());
    EXPECT_FALSE(window.saveScreenshot("create-table-panel-chinese").isEmpty());
}

TEST_F(TableCreationScreen, ThePanelInGerman)
{
    // There are two string bundles, the shared one and that of the client forms. Both are switched
    // before the panel is built, so that it is created with German texts.
    Poker::CLocalizedStringBundle::instance().setSuffix("de");
    Poker::forms::clientStrings().setSuffix("de");
    kavtest::CHostWindow window(0, &session, &pump, "/createtabledialog");
    auto* panel = dynamic_cast<CTableCreationDesktopPanel*>(
        window.addPanel([this]() -> Poker::gui::IPokerPanel*
                        { return new CTableCreationDesktopPanel(&session, &pump, &host, 0); }));
    ASSERT_NE(nullptr, panel);
    window.show();
    EXPECT_FALSE(window.saveScreenshot("create-table-panel-de").isEmpty());
    // The base TearDown resets the shared bundle alone, so the client forms' bundle is put back
    // here; otherwise later tests in this process would run in German.
    Poker::forms::clientStrings().setSuffix("");
}

TEST_F(TableCreationScreen, TheDialog)
{
    // Here the dialog makes its own panel, so the recording host plays no part.
    std::unique_ptr<Poker::forms::ITableCreationDialog> dialog(
        Poker::forms::ITableCreationDialog::create(&session, &pump, 'O', 0));
    dynamic_cast<Poker::scl::IForm*>(&dialog->dialog())->createDialog(nullptr);
    ASSERT_NE(nullptr, dialog->tableCreationPanel());
    WIN(dialog->tableCreationPanel()->nameEdit())->setText("Friday Game");
    EXPECT_FALSE(formstest::saveWindowShot(WIN(&dialog->dialog()), "create-table-dialog").isEmpty());
}

TEST_F(TableCreationScreen, TheDesignerDialog)
{
    Poker::forms::CCreateTableDialog dialog(&session, &pump, 'H', nullptr);
    // Shown as the player sees it, not answered like a modal box.
    dialog.setModal(false);
    dialog.ui().m_edTableName->setText("Friday Game");
    EXPECT_FALSE(saveDialogShot(&dialog, "create-table-designer").isEmpty());
    Poker::utils::selectComboItemByData(dialog.ui().m_cmbGameType, 'N');
    // Emitted by hand so that the form reacts to the new game type even if the selection itself
    // raised no signal.
    emit dialog.ui().m_cmbGameType->currentIndexChanged(dialog.ui().m_cmbGameType->currentIndex());
    EXPECT_FALSE(saveDialogShot(&dialog, "create-table-designer-chinese").isEmpty());
    // Ends the dialog as cancelled before it goes out of scope; nothing was sent.
    dialog.reject();
}

} // namespace
