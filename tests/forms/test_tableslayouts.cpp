// The saved table layouts: the list, apply, delete, and a rename that moves every entry of the
// layout in the settings store; the name dialog's checks.
#include "optionsfixture.h"

#include "cdm/cnotification.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/formskin.h"
#include "forms/options/ctableslayoutmanagementdialog.h"
#include "forms/options/ctableslayoutnamedialog.h"
#include "forms/options/itableslayoutservices.h"
#include "gui/base/cskinsmanagers.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iedit.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>

#include <algorithm>

using namespace optionstest;
using lum::base::CStringUtf8;
using Poker::forms::CTablesLayoutManagementDialog;
using Poker::forms::CTablesLayoutNameDialog;
using Poker::scl::WIN;

namespace
{

// The player's layouts read from the store as the application manager lists them.
class CLayoutServices : public Poker::forms::ITablesLayoutServices
{
public:
    bool isLoggedIn() override { return m_loggedIn; }
    uint32_t playerId() override { return 4821; }
    // Rebuilds the list from the store on each call, so a rename or delete made by the dialog
    // shows up at the next read. A logged-out player has no layouts.
    std::vector<CStringUtf8> tablesLayoutNames() override
    {
        std::vector<CStringUtf8> names;
        if (!m_loggedIn)
            return names;
        for (const QString& key : Poker::cc::CAppSettings().allKeys())
        {
            const QStringList parts = key.split('/');
            // A key such as PlayerSpecificOptions/4821/TablesLayouts/Night/Table0/x splits into
            // six parts with the name at index 3. The size test comes first so that index exists.
            // CurrentLayout sits at the same level but is a value and not a layout, so it is left
            // out.
            if (parts.size() >= 4 && parts[0] == "PlayerSpecificOptions" && parts[1] == "4821" &&
                parts[2] == "TablesLayouts" && parts[3] != "CurrentLayout")
            {
                const CStringUtf8 name(parts[3].toUtf8().constData());
                // One layout has four keys for each table, so a layout of two tables meets this
                // test eight times and is listed once.
                if (std::find(names.begin(), names.end(), name) == names.end())
                    names.push_back(name);
            }
        }
        return names;
    }
    // Records the request and changes nothing in the store, so a test can tell which name the
    // dialog passed on.
    void applyTablesLayout(const CStringUtf8& name) override { m_applied.push_back(name); }

    bool m_loggedIn = true;
    std::vector<CStringUtf8> m_applied;
};

// Carries the same player number that playerId() returns; if the two differ, the dialog looks in
// another group and finds no layouts. The closing slash lets a layout name follow directly.
const char* const kGroup = "PlayerSpecificOptions/4821/TablesLayouts/";

// Position and height vary with the table index so that a mixed-up entry is noticed. With offset
// 100, table 1 gets x 110, y 120, w 640 and h 481.
void saveLayout(const char* name, int tables, int offset)
{
    Poker::cc::CAppSettings settings;
    for (int i = 0; i < tables; ++i)
    {
        const CStringUtf8 entry = CStringUtf8(kGroup) + name + "/Table" + CStringUtf8::fromInt32(i);
        settings.setInt(entry + "/x", offset + 10 * i);
        settings.setInt(entry + "/y", offset + 20 * i);
        settings.setInt(entry + "/w", 640);
        settings.setInt(entry + "/h", 480 + i);
    }
}

// Answers -1 for a missing key. The tests save no negative numbers, so -1 can be read as "this
// entry is gone".
int storedInt(const CStringUtf8& key)
{
    return Poker::cc::CAppSettings().getInt(key, -1);
}

} // namespace

class TablesLayouts : public COptionsTest
{
protected:
    // The services are registered as a plain pointer to a member. The constructor body runs once
    // m_layouts exists, and the destructor body clears the pointer before m_layouts is destroyed,
    // so no dialog call can reach a dead object.
    TablesLayouts() { Poker::forms::setTablesLayoutServices(&m_layouts); }
    ~TablesLayouts() override { Poker::forms::setTablesLayoutServices(nullptr); }

    // The caller owns the dialog object, which outlives its window; that is why tests can still
    // ask isWindow() after it closes.
    std::unique_ptr<CTablesLayoutManagementDialog> openManagement()
    {
        auto dialog = std::make_unique<CTablesLayoutManagementDialog>(&m_session, &m_pump);
        dialog->createDialog(nullptr);
        return dialog;
    }
    // Answers the rename's name dialog with the text, through its OK button's close.
    void answerRename(CTablesLayoutManagementDialog& dialog, const char* text, bool accept = true)
    {
        dialog.m_runNameDialog = [text, accept](CTablesLayoutNameDialog& name)
        {
            // doModal() does not return until the form closes, so the answer is queued first and
            // runs inside the modal loop. Queued after the call, it would never get its turn.
            QTimer::singleShot(0,
                               [&name, text, accept]
                               {
                                   WIN(name.nameEdit())->setText(text);
                                   name.closeForm(accept ? 1 : 0);
                               });
            return name.doModal(nullptr);
        };
    }
    std::vector<CStringUtf8> gridNames(CTablesLayoutManagementDialog& dialog)
    {
        std::vector<CStringUtf8> names;
        for (int row = 0; row < dialog.gridRowCount(dialog.grid()); ++row)
            names.push_back(dialog.gridRowColData(dialog.grid(), row, "name"));
        return names;
    }

    CLayoutServices m_layouts;
};

TEST_F(TablesLayouts, NoLayoutsLeaveTheButtonsDisabled)
{
    auto dialog = openManagement();
    ASSERT_TRUE(dialog->isWindow());
    EXPECT_EQ(dialog->gridRowCount(dialog->grid()), 0);
    for (int id : {CTablesLayoutManagementDialog::kApplyId, CTablesLayoutManagementDialog::kRenameId,
                   CTablesLayoutManagementDialog::kDeleteId})
        EXPECT_FALSE(WIN(dialog->button(id))->isEnabled()) << id;
}

// The grid sorts by name, so Evening is row 0 and the current layout, Night, is row 1. Night is
// marked on opening, yet Apply stays disabled until a row is selected.
TEST_F(TablesLayouts, TheCurrentLayoutIsMarkedAndApplyEndsTheDialog)
{
    saveLayout("Night", 2, 0);
    saveLayout("Evening", 1, 0);
    Poker::cc::CAppSettings().setString(CStringUtf8(kGroup) + "CurrentLayout", "Night");
    auto dialog = openManagement();
    EXPECT_EQ(gridNames(*dialog), (std::vector<CStringUtf8>{"Evening", "Night"}));
    EXPECT_EQ(dialog->markedRow(), 1);
    EXPECT_FALSE(WIN(dialog->button(CTablesLayoutManagementDialog::kApplyId))->isEnabled());
    dialog->grid()->selectRow(0);
    // Calls the selection handler directly after selectRow(), so the check does not depend on
    // whether the grid reports a selection made from code.
    dialog->gridSelChanged(dialog->grid(), 0, -1);
    EXPECT_EQ(dialog->markedRow(), 0);
    EXPECT_TRUE(WIN(dialog->button(CTablesLayoutManagementDialog::kApplyId))->isEnabled());
    dialog->button(CTablesLayoutManagementDialog::kApplyId)->fireClicked();
    settle();
    EXPECT_EQ(m_layouts.m_applied, (std::vector<CStringUtf8>{"Evening"}));
    EXPECT_FALSE(dialog->isWindow());
}

TEST_F(TablesLayouts, RenameMovesEveryEntryAndKeepsTheCurrentName)
{
    saveLayout("Evening", 3, 100);
    saveLayout("Morning", 1, 0);
    Poker::cc::CAppSettings().setString(CStringUtf8(kGroup) + "CurrentLayout", "Evening");
    auto dialog = openManagement();
    dialog->grid()->selectRow(0);
    dialog->gridSelChanged(dialog->grid(), 0, -1);
    // The blanks and the tab around the name must be trimmed before it becomes part of a key; the
    // entries are looked up under plain "Night" below.
    answerRename(*dialog, "  Night\t");
    dialog->button(CTablesLayoutManagementDialog::kRenameId)->fireClicked();
    for (int i = 0; i < 3; ++i)
    {
        const CStringUtf8 entry = CStringUtf8(kGroup) + "Night/Table" + CStringUtf8::fromInt32(i);
        EXPECT_EQ(storedInt(entry + "/x"), 100 + 10 * i);
        EXPECT_EQ(storedInt(entry + "/y"), 100 + 20 * i);
        EXPECT_EQ(storedInt(entry + "/w"), 640);
        EXPECT_EQ(storedInt(entry + "/h"), 480 + i);
        // The old entry has to be gone as well; a copy that left it behind would list both names.
        EXPECT_EQ(storedInt(CStringUtf8(kGroup) + "Evening/Table" + CStringUtf8::fromInt32(i) + "/x"), -1);
    }
    // The rename moves the layout's entries and leaves the CurrentLayout value as it was, so it
    // still reads "Evening".
    EXPECT_EQ(Poker::cc::CAppSettings().getString(CStringUtf8(kGroup) + "CurrentLayout", ""), "Evening");
    EXPECT_EQ(gridNames(*dialog), (std::vector<CStringUtf8>{"Morning", "Night"}));
    EXPECT_FALSE(WIN(dialog->button(CTablesLayoutManagementDialog::kRenameId))->isEnabled());
}

// Names are parts of store keys, which gives each refusal its reason. Taking "Morning" would merge
// two layouts, and "a/b" would add a level, so the list would read it back as "a". Three spaces
// trim down to an empty name.
TEST_F(TablesLayouts, NamesThatWouldMixOrSplitEntriesAreRefused)
{
    saveLayout("Evening", 2, 100);
    saveLayout("Morning", 1, 0);
    auto dialog = openManagement();
    const struct
    {
        const char* text;
        const char* message;
    } cases[] = {{"Morning", "dlg.tables-layout-name.msg-layout-exists"},
                 {"a/b", "dlg.tables-layout-name.msg-bad-layout-name"},
                 {"   ", "dlg.tables-layout-name.msg-empty-layout-name"}};
    for (const auto& c : cases)
    {
        dialog->grid()->selectRow(0);
        dialog->gridSelChanged(dialog->grid(), 0, -1);
        // Cleared for each case, so a message left from the previous one cannot satisfy the check.
        m_boxes.clear();
        dialog->m_runNameDialog = [&c](CTablesLayoutNameDialog& name)
        {
            // Two turns are needed. The first tries OK, which is refused and leaves the form open;
            // the second, queued only after that, cancels so that doModal() can return.
            QTimer::singleShot(0,
                               [&name, &c]
                               {
                                   WIN(name.nameEdit())->setText(c.text);
                                   name.closeForm(1);
                                   // Refused: still open; Cancel closes without a check.
                                   QTimer::singleShot(0, [&name] { name.closeForm(0); });
                               });
            return name.doModal(nullptr);
        };
        dialog->button(CTablesLayoutManagementDialog::kRenameId)->fireClicked();
        // The name dialog's title, then the warning.
        EXPECT_TRUE(m_boxes.texts().contains(
            QString::fromUtf8(Poker::forms::clientStrings().getText(c.message).c_str())))
            << c.text << " " << m_boxes.texts().join("|").toStdString();
        // Table 1 of Evening was saved at 100 + 10 * 1, so 110 shows that the refused rename moved
        // nothing.
        EXPECT_EQ(storedInt(CStringUtf8(kGroup) + "Evening/Table1/x"), 110) << c.text;
        EXPECT_EQ(storedInt(CStringUtf8(kGroup) + "Morning/Table0/w"), 640) << c.text;
    }
    // Its own name changes nothing.
    dialog->renameLayout("Evening", "Evening");
    // Moving a layout onto itself and then deleting the old keys would lose it, so an equal name
    // has to leave the entries in place.
    EXPECT_EQ(storedInt(CStringUtf8(kGroup) + "Evening/Table1/x"), 110);
}

// The layouts are saved out of order to make the sort visible. Row 1 of the sorted grid is Bravo,
// and the other three keep their order once it is deleted.
TEST_F(TablesLayouts, DeleteAsksNothingAndKeepsTheSort)
{
    for (const char* name : {"Bravo", "Alpha", "Delta", "Charlie"})
        saveLayout(name, 1, 0);
    auto dialog = openManagement();
    EXPECT_EQ(gridNames(*dialog), (std::vector<CStringUtf8>{"Alpha", "Bravo", "Charlie", "Delta"}));
    dialog->grid()->selectRow(1);
    dialog->gridSelChanged(dialog->grid(), 1, -1);
    dialog->button(CTablesLayoutManagementDialog::kDeleteId)->fireClicked();
    EXPECT_EQ(m_boxes.count(), 0);
    EXPECT_EQ(gridNames(*dialog), (std::vector<CStringUtf8>{"Alpha", "Charlie", "Delta"}));
    EXPECT_EQ(storedInt(CStringUtf8(kGroup) + "Bravo/Table0/w"), -1);
}

TEST_F(TablesLayouts, ALogoutClosesBothDialogs)
{
    saveLayout("Evening", 1, 0);
    auto dialog = openManagement();
    CTablesLayoutNameDialog name(&m_session, &m_pump, CTablesLayoutNameDialog::kSaveMode);
    name.createDialog(nullptr);
    ASSERT_TRUE(name.isWindow());
    EXPECT_EQ(name.nameEdit()->maxLength(), 30);
    // Set before the notification is sent, because the notification holds only its kind and the
    // dialogs have to ask the services for the login state.
    m_layouts.m_loggedIn = false;
    Poker::cdm::CNotification logout(Poker::cdm::CNotification::ntAuthorizationStateUpdated);
    dialog->queueNotification(&logout);
    name.queueNotification(&logout);
    // The close is checked after pending events have had their turn; both dialog objects are still
    // alive here, only their windows are gone.
    settle();
    EXPECT_FALSE(dialog->isWindow());
    EXPECT_FALSE(name.isWindow());
}
