// The designer-made filter dialogs: their texts and lists, what OK writes, the closed gap of the
// folded pot group, the sit-and-go number edit, Cancel leaving the saved settings alone, and the
// long-text language's widening.
#include "viewfiltersfixture.h"

#include "clientcore/settings/cappsettings.h"
#include "config/clocalizedstringbundle.h"
#include "forms/view_filters/designerfilterdialogs.h"
#include "utils/widgetutils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>

namespace formstest
{

using Poker::forms::CSitAndGoViewFilterDialog;
using Poker::forms::CTablesViewFilterDialog;
using Poker::forms::CTournamentsViewFilterDialog;

// Finds a widget by its object name at any depth. A missing one records a failure and still
// returns nullptr, because ASSERT macros cannot be used in a function that returns a value. The
// dialog owns the widget, so the pointer must not outlive it.
template <typename T> T* child(QDialog& dialog, const char* name)
{
    T* found = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Runs the dialog modally; `act` runs once it is shown and ends it.
inline int execWith(QDialog& dialog, const std::function<void()>& act)
{
    // exec() blocks in its own event loop, so the actions have to come from a timer that was
    // started beforehand.
    bool acted = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout,
                     [&]
                     {
                         if (acted || !dialog.isVisible())
                             return;
                         // Set before act() runs: simulated key presses can process events, and a
                         // timer tick arriving meanwhile must not start the actions a second time.
                         acted = true;
                         act();
                     });
    poll.start();
    // Returns only when the dialog ends, so an act that leaves it open would hang the test.
    const int result = dialog.exec();
    EXPECT_TRUE(acted);
    return result;
}

// The bundle's suffix is shared by the whole process, so it is remembered before each test and put
// back afterwards. Otherwise a test that changes the language would affect those that follow.
class DesignerFilterDialogs : public ViewFilterDialogsTest
{
protected:
    void SetUp() override
    {
        ViewFilterDialogsTest::SetUp();
        m_suffix = Poker::CLocalizedStringBundle::instance().suffix();
    }
    void TearDown() override
    {
        Poker::CLocalizedStringBundle::instance().setSuffix(m_suffix);
        ViewFilterDialogsTest::TearDown();
    }
    // The scaling the frame applies from the forms' base size.
    static double xFactor() { return Poker::utils::baseScreenWidth() / 96.0; }
    // Turns form units into pixels. With a base height of 120 the factor is 1.25 and a gap of 7
    // units becomes 8.75 pixels, hence the tolerance of 1.5 in the position checks.
    static double yFactor() { return Poker::utils::baseScreenHeight() / 96.0; }
    // Syncs first so that pending writes reach the file before it is read. A file that cannot be
    // opened gives an empty array, which the caller has to rule out.
    static QByteArray settingsBytes()
    {
        Poker::cc::CAppSettings settings;
        settings.sync();
        QFile file(settings.fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    lum::base::CStringUtf8 m_suffix;
};

TEST_P(DesignerFilterDialogs, TablesOkWritesTheControlsAndTheBundleTextsShow)
{
    tables.m_maxPlayers = {9};
    tables.m_hideEmpty = true;
    CTablesViewFilterDialog dialog(nullptr, &tables, nullptr, 'O');
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Cash table filter");
    auto* seats = child<QComboBox>(dialog, "m_cmbMaxPlayers");
    auto* speed = child<QComboBox>(dialog, "m_cmbSpeed");
    ASSERT_TRUE(seats && speed);
    EXPECT_EQ(seats->count(), 4);
    EXPECT_EQ(seats->itemText(0).toStdString(), "Any");
    // The combo entries carry their value as item data. The filter's 9 selects the matching seat
    // entry, and an empty set of timeouts selects the speed entry with 0.
    EXPECT_EQ(seats->currentData().toInt(), 9);
    EXPECT_EQ(speed->currentData().toInt(), 0);
    EXPECT_EQ(child<QPushButton>(dialog, "m_btnOk")->text().toStdString(), "Set filter");
    const int result = execWith(dialog,
                                [&]
                                {
                                    // Entries are picked by value, so the test does not depend on
                                    // their order in the list.
                                    seats->setCurrentIndex(seats->findData(6));
                                    speed->setCurrentIndex(speed->findData(5));
                                    child<QRadioButton>(dialog, "m_rbPotLimit")->setChecked(true);
                                    child<QCheckBox>(dialog, "m_chkHideEmpty")->setChecked(false);
                                    child<QCheckBox>(dialog, "m_chkHideFull")->setChecked(true);
                                    child<QPushButton>(dialog, "m_btnOk")->click();
                                });
    EXPECT_EQ(result, QDialog::Accepted);
    // The choice replaces the set instead of adding to it: {9} becomes {6}.
    EXPECT_EQ(tables.m_maxPlayers, (std::set<uint64_t>{6}));
    EXPECT_EQ(tables.m_baseTimeouts, (std::set<uint32_t>{5}));
    EXPECT_EQ(tables.m_potTypeAdvancedOption, 'P');
    EXPECT_TRUE(tables.m_hideFull);
    EXPECT_FALSE(tables.m_hideEmpty);
}

TEST_P(DesignerFilterDialogs, ScoringForNAndThePotTypesOtherwise)
{
    tables.m_potTypeAdvancedOption = 'W';
    {
        // The inner scope destroys this dialog before the next one is built on the same filter.
        CTablesViewFilterDialog dialog(nullptr, &tables, nullptr, 'N');
        auto* scoring26 = child<QRadioButton>(dialog, "m_rbScoring26");
        ASSERT_NE(scoring26, nullptr);
        EXPECT_TRUE(scoring26->isChecked());
        EXPECT_EQ(scoring26->text().toStdString(), "Scoring Method 2-6");
        // isHidden() is used because the dialog has not been shown yet; isVisible() would be false
        // for any child at this point.
        EXPECT_TRUE(child<QRadioButton>(dialog, "m_rbFixed")->isHidden());
        execWith(dialog, [&] { child<QPushButton>(dialog, "m_btnOk")->click(); });
        EXPECT_EQ(tables.m_potTypeAdvancedOption, 'W');
    }
    CTablesViewFilterDialog dialog(nullptr, &tables, nullptr, 'O');
    // 'W' is a scoring choice and matches none of the pot types offered for 'O', so "none" is
    // checked. OK then writes 0 over the 'W'.
    EXPECT_TRUE(child<QRadioButton>(dialog, "m_rbNone")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(dialog, "m_rbScoring26")->isHidden());
    execWith(dialog, [&] { child<QPushButton>(dialog, "m_btnOk")->click(); });
    EXPECT_EQ(tables.m_potTypeAdvancedOption, 0);
}

TEST_P(DesignerFilterDialogs, FoldedPotGroupClosesTheGap)
{
    tables.m_potTypeAdvancedOption = 'T';
    // The two passes differ in which box comes last. With m_useMoneyType on, the play money box is
    // hidden and the buttons must move up below m_chkHideEmpty.
    for (const bool useMoneyType : {false, true})
    {
        tables.m_useMoneyType = useMoneyType;
        CTablesViewFilterDialog dialog(nullptr, &tables, nullptr, 'M');
        auto* group = child<QGroupBox>(dialog, "m_stPotType");
        auto* full = child<QCheckBox>(dialog, "m_chkHideFull");
        auto* empty = child<QCheckBox>(dialog, "m_chkHideEmpty");
        auto* money = child<QCheckBox>(dialog, "m_chkHidePlayMoney");
        auto* ok = child<QPushButton>(dialog, "m_btnOk");
        ASSERT_TRUE(group && full && empty && money && ok);
        EXPECT_TRUE(group->isHidden());
        // The first box takes over the top of the hidden group, so no gap is left where the group
        // was.
        EXPECT_EQ(full->y(), group->y());
        EXPECT_NEAR(empty->y() - full->y(), 20 * yFactor(), 1.5);
        QWidget* last = useMoneyType ? static_cast<QWidget*>(empty) : money;
        EXPECT_EQ(money->isHidden(), useMoneyType);
        // The button keeps 7 units from the lowest box still shown, and the next check wants the
        // same margin below it. Together they show that buttons and dialog height moved along with
        // the boxes.
        EXPECT_NEAR(ok->y() - (last->y() + last->height()), 7 * yFactor(), 1.5) << useMoneyType;
        EXPECT_NEAR(dialog.height() - (ok->y() + ok->height()), 7 * yFactor(), 1.5) << useMoneyType;
        // Guards against a dialog that moves its controls but hardly shrinks. With a factor of 1
        // the height must be below 286 - 60 = 226.
        EXPECT_LT(dialog.height(), std::lround(286 * yFactor()) - 60);
        execWith(dialog, [&] { ok->click(); });
        // The folded choice is kept.
        EXPECT_EQ(tables.m_potTypeAdvancedOption, 'T');
    }
}

TEST_P(DesignerFilterDialogs, TournamentsWithoutThePlayMoneyBoxMoveTheButtonsUp)
{
    tournaments.m_useMoneyType = true;
    tournaments.m_hidePlayMoney = true;
    tournaments.m_potTypes = {'U'};
    CTournamentsViewFilterDialog dialog(nullptr, &tournaments, nullptr);
    auto* money = child<QCheckBox>(dialog, "m_chkHidePlayMoney");
    auto* ok = child<QPushButton>(dialog, "m_btnOk");
    ASSERT_TRUE(money && ok);
    EXPECT_TRUE(money->isHidden());
    // A hidden widget keeps its geometry, so its y still marks where the button should have moved
    // to.
    EXPECT_NEAR(ok->y() - money->y(), 6 * yFactor(), 1.5);
    EXPECT_NEAR(dialog.height() - (ok->y() + ok->height()), 7 * yFactor(), 1.5);
    EXPECT_TRUE(child<QRadioButton>(dialog, "m_rbUnlimited")->isChecked());
    execWith(dialog,
             [&]
             {
                 auto* game = child<QComboBox>(dialog, "m_cmbGameType");
                 game->setCurrentIndex(game->findData('O'));
                 child<QCheckBox>(dialog, "m_chkShowReg")->setChecked(true);
                 child<QRadioButton>(dialog, "m_rbNone")->setChecked(true);
                 ok->click();
             });
    // A single choice is written as a set of one, while "none" below leaves the set of pot types
    // empty.
    EXPECT_EQ(tournaments.m_gameTypes, (std::set<int32_t>{'O'}));
    EXPECT_TRUE(tournaments.m_potTypes.empty());
    EXPECT_TRUE(tournaments.m_showReg);
    // The filter started with true here; OK resets it to false when the play money box is hidden.
    EXPECT_FALSE(tournaments.m_hidePlayMoney);
}

TEST_P(DesignerFilterDialogs, SitAndGoEditTakesZeroToTen)
{
    // With these lists both dialogs of this test show the number edit and hide the combo. The next
    // test leaves the lists alone and gets the opposite.
    setLists("6", "5", "");
    sng.m_maxPlayers = {6};
    {
        CSitAndGoViewFilterDialog dialog(nullptr, &sng, 1, nullptr);
        EXPECT_EQ(dialog.windowTitle().toStdString(), "My Sit & Go filter");
        auto* edit = child<QLineEdit>(dialog, "m_eMaxPlayers");
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(child<QComboBox>(dialog, "m_cmbMaxPlayers")->isHidden());
        EXPECT_EQ(edit->text().toStdString(), "6");
        execWith(dialog,
                 [&]
                 {
                     // The edit still shows the 6 from the filter, and typed keys would be added
                     // to it.
                     edit->clear();
                     QTest::keyClicks(edit, "11");
                     // Out of range: OK is refused and nothing written.
                     child<QPushButton>(dialog, "m_btnOk")->click();
                     // A refused OK leaves the dialog running, so the actions can go on with the
                     // same edit.
                     EXPECT_TRUE(dialog.isVisible());
                     EXPECT_EQ(sng.m_maxPlayers, (std::set<uint64_t>{6}));
                     // End puts the cursor behind the last digit, so Backspace turns "11" into
                     // "1". Adding "0" then gives "10", the highest value accepted.
                     QTest::keyClick(edit, Qt::Key_End);
                     QTest::keyClick(edit, Qt::Key_Backspace);
                     EXPECT_EQ(dialog.typedMaxPlayers(), 1);
                     QTest::keyClicks(edit, "0");
                     child<QPushButton>(dialog, "m_btnOk")->click();
                 });
        EXPECT_EQ(sng.m_maxPlayers, (std::set<uint64_t>{10}));
    }
    CSitAndGoViewFilterDialog dialog(nullptr, &sng, 0, nullptr);
    execWith(dialog,
             [&]
             {
                 child<QLineEdit>(dialog, "m_eMaxPlayers")->clear();
                 child<QPushButton>(dialog, "m_btnOk")->click();
             });
    // An empty edit is valid and means no limit on the size: the {10} written before is cleared.
    EXPECT_TRUE(sng.m_maxPlayers.empty());
}

TEST_P(DesignerFilterDialogs, SitAndGoListOfTheConfiguredSizes)
{
    sng.m_maxPlayers = {4};
    CSitAndGoViewFilterDialog dialog(nullptr, &sng, 0, nullptr);
    auto* sizes = child<QComboBox>(dialog, "m_cmbMaxPlayers");
    ASSERT_NE(sizes, nullptr);
    EXPECT_TRUE(child<QLineEdit>(dialog, "m_eMaxPlayers")->isHidden());
    EXPECT_EQ(sizes->count(), 4);
    // 4 is not among the listed sizes, so the entry with data 0 is selected instead of an invalid
    // index.
    EXPECT_EQ(sizes->currentData().toInt(), 0);
    execWith(dialog,
             [&]
             {
                 sizes->setCurrentIndex(sizes->findData(9));
                 child<QPushButton>(dialog, "m_btnOk")->click();
             });
    EXPECT_EQ(sng.m_maxPlayers, (std::set<uint64_t>{9}));
}

TEST_P(DesignerFilterDialogs, CancelAfterChangingEverythingLeavesTheSettingsAlone)
{
    tables.m_maxPlayers = {9};
    tables.m_hideFull = true;
    tables.m_potTypeAdvancedOption = 'U';
    // Saving first puts a known state into the file for the comparison after each pass.
    tables.save();
    const QByteArray before = settingsBytes();
    // An unreadable file would give empty bytes both before and after, and the comparison would
    // pass without proving anything.
    ASSERT_FALSE(before.isEmpty());
    for (const bool escape : {false, true})
    {
        CTablesViewFilterDialog dialog(nullptr, &tables, nullptr, 'O');
        const int result =
            execWith(dialog,
                     [&]
                     {
                         for (const char* combo : {"m_cmbMaxPlayers", "m_cmbSpeed"})
                             child<QComboBox>(dialog, combo)->setCurrentIndex(1);
                         child<QRadioButton>(dialog, "m_rbFixed")->setChecked(true);
                         for (const char* box : {"m_chkHideFull", "m_chkHideEmpty", "m_chkHidePlayMoney"})
                             child<QCheckBox>(dialog, box)->toggle();
                         // Escape and the Cancel button are separate ways out, and both must end
                         // in Rejected.
                         if (escape)
                             QTest::keyClick(&dialog, Qt::Key_Escape);
                         else
                             child<QPushButton>(dialog, "m_btnCancel")->click();
                     });
        EXPECT_EQ(result, QDialog::Rejected);
        // The opener saves only after OK.
        if (result == QDialog::Accepted)
            tables.save();
        // The filter in memory is checked as well as the file, since a dialog that wrote to it
        // early would leave the file unchanged until the next save.
        EXPECT_EQ(tables.m_maxPlayers, (std::set<uint64_t>{9}));
        EXPECT_TRUE(tables.m_baseTimeouts.empty());
        EXPECT_EQ(tables.m_potTypeAdvancedOption, 'U');
        EXPECT_TRUE(tables.m_hideFull);
        EXPECT_FALSE(tables.m_hideEmpty);
        EXPECT_FALSE(tables.m_hidePlayMoney);
        EXPECT_EQ(settingsBytes(), before);
    }
}

TEST_P(DesignerFilterDialogs, LongTextLanguageWidensByTheFormsExtras)
{
    // Takes a factory and not a dialog, because the suffix has to be set before the dialog is
    // built. Each temporary dialog is destroyed once its width has been read.
    const auto widths = [](auto make)
    {
        Poker::CLocalizedStringBundle::instance().setSuffix("");
        const int plain = make()->width();
        Poker::CLocalizedStringBundle::instance().setSuffix("ge");
        const int wide = make()->width();
        // The German texts are no long-text language.
        Poker::CLocalizedStringBundle::instance().setSuffix("de");
        const int german = make()->width();
        return std::make_tuple(plain, wide, german);
    };
    const auto tablesWidths =
        widths([this] { return std::make_unique<CTablesViewFilterDialog>(nullptr, &tables, nullptr, 'O'); });
    const auto tournamentWidths = widths(
        [this] { return std::make_unique<CTournamentsViewFilterDialog>(nullptr, &tournaments, nullptr); });
    const auto sngWidths =
        widths([this] { return std::make_unique<CSitAndGoViewFilterDialog>(nullptr, &sng, 0, nullptr); });
    // The extra width is given in form units for each dialog and scaled like the rest: 55 units at
    // a factor of 1.25 are 68.75 pixels.
    for (const auto& [w, extra] : {std::make_pair(tablesWidths, 55), std::make_pair(tournamentWidths, 45),
                                   std::make_pair(sngWidths, 55)})
    {
        const auto [plain, wide, german] = w;
        EXPECT_NEAR(wide - plain, extra * xFactor(), 1.5) << extra;
        // Compared exactly, since without the long-text suffix no widening or rounding comes into
        // play.
        EXPECT_EQ(german, plain);
    }
}

// These tests are instantiated for the value 0 alone, so each runs once.
INSTANTIATE_TEST_SUITE_P(BackEnds, DesignerFilterDialogs, ::testing::Values(0), backEndName);

} // namespace formstest
