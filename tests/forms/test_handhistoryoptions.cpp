// The hand-history options, skinned and designer: the proposed folder, the days rules, storing
// together on confirm only, the folder chooser and browser.
#include "handhistoryoptionsfixture.h"

#include "forms/handhistory/chandshistorydialog.h"
#include "forms/handhistory/chandshistoryoptionsdialog.h"
#include "scl/base/sclqstring.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/iedit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace handhistoryoptionstest;
using lum::base::CStringUtf8;
using Poker::forms::CHandsHistoryDialog;
using Poker::forms::CHandsHistoryOptionsDialog;
using Poker::scl::WIN;

namespace
{

// The dialog is a member of the derived class and so is destroyed before the fixture's model and
// pump, to which it holds pointers.
class SkinnedOptions : public HandsHistoryOptionsTest
{
protected:
    SkinnedOptions() : m_dialog(&m_model, &m_pump) { m_dialog.createDialog(nullptr); }
    ~SkinnedOptions() override { m_dialog.destroyWindow(); }

    // Replaces the whole text at once, so a test can put in values that are not numbers, or
    // nothing.
    void type(Poker::scl::IEdit* edit, const QString& text)
    {
        WIN(edit)->setText(Poker::scl::fromQString(text));
    }
    QString text(Poker::scl::IEdit* edit) const { return Poker::scl::toQString(WIN(edit)->text()); }

    CHandsHistoryDialog m_dialog;
};

TEST_F(SkinnedOptions, AFirstStartIsOffAndProposesTheDocumentsFolder)
{
    ASSERT_TRUE(m_dialog.isWindow());
    EXPECT_FALSE(m_dialog.saveCheck()->checkState());
    EXPECT_EQ(text(m_dialog.daysEdit()), "30");
    // The proposal is built from the documents folder and shown with the separators of the
    // platform.
    EXPECT_EQ(text(m_dialog.pathEdit()),
              QDir::toNativeSeparators(documents() + "/Kav Poker/Hand Histories/"));
    EXPECT_FALSE(WIN(m_dialog.pathEdit())->isEnabled());
    EXPECT_FALSE(WIN(m_dialog.daysEdit())->isEnabled());
    ASSERT_NE(m_dialog.saveLabel(), nullptr);
    EXPECT_EQ(WIN(m_dialog.saveLabel())->text(), "Saving hand histories: off");
    // Ticking the box must take effect at once: the fields open and the label changes, while the
    // settings stay untouched.
    m_dialog.saveCheck()->setCheckState(true, true);
    EXPECT_TRUE(WIN(m_dialog.pathEdit())->isEnabled());
    EXPECT_EQ(WIN(m_dialog.saveLabel())->text(), "Saving hand histories: on");
    // Only proposed: nothing is stored until confirmed.
    EXPECT_FALSE(stored("HandsHistoryDir"));
}

TEST_F(SkinnedOptions, DaysAreCheckedWhileSavingIsOn)
{
    const QString folder = m_settings.path() + "/hands";
    // The range is 1 to 2147483647, the largest 32-bit signed integer, so one more is refused. A
    // blank in front of the number is taken, one behind it is not. The designer dialog below
    // differs and takes both.
    const struct
    {
        const char* days;
        bool taken;
    } cases[] = {{"0", false}, {"-5", false}, {"2147483648", false}, {"7 ", false},
                 {"x", false}, {"", false},   {" 7", true},          {"2147483647", true}};
    // The days are checked only while saving is on, and the folder is a usable one, so that the
    // days alone decide each case.
    m_dialog.saveCheck()->setCheckState(true, true);
    type(m_dialog.pathEdit(), folder);
    for (const auto& c : cases)
    {
        m_boxes.clear();
        // Puts the model back to 30 before each case. A refused value must leave that 30, and a
        // taken one must replace it.
        m_model.setHandHistorySettings(false, CStringUtf8(), 30);
        type(m_dialog.daysEdit(), c.days);
        EXPECT_EQ(m_dialog.saveOptions(), c.taken) << c.days;
        if (c.taken)
        {
            // The blank is dropped before the comparison: " 7" is stored as 7.
            EXPECT_EQ(m_model.handHistoryDays(), QString(c.days).trimmed().toInt()) << c.days;
            EXPECT_EQ(m_boxes.count(), 0) << c.days;
        }
        else
        {
            EXPECT_EQ(m_model.handHistoryDays(), 30) << c.days;
            ASSERT_EQ(m_boxes.count(), 1) << c.days;
            EXPECT_EQ(m_boxes.texts()[0], "Enter the days to keep as a whole number from 1 to 2147483647.");
        }
    }
}

TEST_F(SkinnedOptions, ConfirmStoresKeysAndModelTogetherAndMakesTheFolder)
{
    // Several levels that do not exist yet, so confirming has to make the parents as well. The
    // blanks typed around the path must be gone from the stored value.
    const QString folder = m_settings.path() + "/deep/er/hands";
    m_dialog.saveCheck()->setCheckState(true, true);
    type(m_dialog.pathEdit(), "  " + folder + "  ");
    type(m_dialog.daysEdit(), "12");
    // Cancelling must leave both places alone, the settings and the model.
    m_dialog.cancelButton()->fireClicked();
    EXPECT_FALSE(stored("SaveHandsHistory"));
    EXPECT_FALSE(m_model.saveHandHistories());

    // The same dialog object is opened again, and everything is entered anew so that nothing
    // depends on what it still shows.
    m_dialog.createDialog(nullptr);
    m_dialog.saveCheck()->setCheckState(true, true);
    type(m_dialog.pathEdit(), "  " + folder + "  ");
    type(m_dialog.daysEdit(), "12");
    m_dialog.okButton()->fireClicked();
    EXPECT_TRUE(QDir(folder).exists());
    // A new settings object reads the values back, apart from the model, which is checked on its
    // own below.
    Poker::cc::CAppSettings settings;
    EXPECT_TRUE(settings.getBool("SaveHandsHistory", false));
    EXPECT_EQ(settings.getString("HandsHistoryDir"), Poker::scl::fromQString(folder));
    EXPECT_EQ(settings.getInt("HandsHistoryDays", 0), 12);
    EXPECT_TRUE(m_model.saveHandHistories());
    EXPECT_EQ(m_model.getHandHistoryBaseFolder(), Poker::scl::fromQString(folder));
    EXPECT_EQ(m_model.handHistoryDays(), 12);
}

TEST_F(SkinnedOptions, SavingOffKeepsTheDaysAndAFolderThatCannotBeMadeStoresNothing)
{
    // With saving off neither field is checked: "abc" and an empty folder pass, and the model
    // keeps its 30 days.
    type(m_dialog.daysEdit(), "abc");
    type(m_dialog.pathEdit(), "");
    EXPECT_TRUE(m_dialog.saveOptions());
    EXPECT_FALSE(m_model.saveHandHistories());
    EXPECT_EQ(m_model.handHistoryDays(), 30);
    EXPECT_EQ(Poker::cc::CAppSettings().getString("HandsHistoryDir"), "");

    // A plain file stands where a parent folder would be needed, so "file/sub" cannot be made on
    // any platform.
    const QString file = m_settings.path() + "/file";
    QFile(file).open(QIODevice::WriteOnly);
    m_dialog.saveCheck()->setCheckState(true, true);
    type(m_dialog.pathEdit(), file + "/sub");
    type(m_dialog.daysEdit(), "9");
    m_boxes.clear();
    EXPECT_FALSE(m_dialog.saveOptions());
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_boxes.texts()[0], "The hand history folder cannot be created.");
    // The folder is tried before anything is stored, so the valid 9 days are not taken over
    // either.
    EXPECT_FALSE(m_model.saveHandHistories());
    EXPECT_EQ(m_model.handHistoryDays(), 30);
}

TEST_F(SkinnedOptions, ChoosingAndOpeningTheFolder)
{
    const QString typed = m_settings.path() + "/typed";
    m_dialog.saveCheck()->setCheckState(true, true);
    // This folder does not exist yet. The chooser is to start in it, so it has to be made first.
    type(m_dialog.pathEdit(), typed);
    m_files.folderAnswer = m_settings.path() + "/chosen";
    m_dialog.selectHistoryFolder();
    EXPECT_TRUE(QDir(typed).exists());
    ASSERT_EQ(m_files.folderCalls.size(), 1u);
    // The fixture keeps the title and the start folder with a bar between.
    EXPECT_EQ(m_files.folderCalls[0], ("Choose the hand history folder|" + typed).toStdString());
    // The chosen folder gets a closing slash that the chooser did not give.
    EXPECT_EQ(text(m_dialog.pathEdit()), m_settings.path() + "/chosen/");

    // An empty answer stands for a cancelled chooser and must not wipe the path.
    m_files.folderAnswer.clear();
    m_dialog.selectHistoryFolder();
    EXPECT_EQ(text(m_dialog.pathEdit()), m_settings.path() + "/chosen/");

    // Nothing has made the chosen folder so far, so opening it has to create it before the browser
    // is called.
    m_dialog.openHistoryFolder();
    EXPECT_TRUE(QDir(m_settings.path() + "/chosen/").exists());
    ASSERT_EQ(m_browsed.size(), 1u);
    EXPECT_EQ(m_browsed[0], m_settings.path() + "/chosen/");
}

TEST_F(HandsHistoryOptionsTest, AnEmptyStoredFolderIsShownAsTheProposal)
{
    // The model is filled before the dialog is built, and the dialog must show these values
    // instead of the proposal and the 30 days.
    m_model.setHandHistorySettings(true, "/stored/", 5);
    CHandsHistoryDialog dialog(&m_model, &m_pump);
    dialog.createDialog(nullptr);
    EXPECT_TRUE(dialog.saveCheck()->checkState());
    EXPECT_EQ(Poker::scl::toQString(WIN(dialog.pathEdit())->text()), QDir::toNativeSeparators("/stored/"));
    EXPECT_EQ(WIN(dialog.daysEdit())->text(), "5");
    // Closed by hand, as this test uses the base fixture and has no destructor that does it.
    dialog.destroyWindow();
}

// --- the designer twin ---------------------------------------------------------------------------

// The designer dialog's widgets by their object names.
struct CDesignerWidgets
{
    // Finds the widgets by object name, so renaming one in the form leaves a null pointer here.
    // The dialog owns them, and this struct must not be used after it is gone.
    explicit CDesignerWidgets(QDialog& dialog)
        : m_chkSaveHistory(dialog.findChild<QCheckBox*>("m_chkSaveHistory")),
          m_edHistoryDir(dialog.findChild<QLineEdit*>("m_edHistoryDir")),
          m_edDaysToKeep(dialog.findChild<QLineEdit*>("m_edDaysToKeep")),
          m_btnOpenHistoryDir(dialog.findChild<QPushButton*>("m_btnOpenHistoryDir")),
          m_btnOk(dialog.findChild<QPushButton*>("m_btnOk"))
    {
        // Reports a missing widget but does not stop the test, since an ASSERT cannot return from
        // a constructor.
        EXPECT_TRUE(m_chkSaveHistory && m_edHistoryDir && m_edDaysToKeep && m_btnOpenHistoryDir && m_btnOk);
    }
    QCheckBox* m_chkSaveHistory;
    QLineEdit* m_edHistoryDir;
    QLineEdit* m_edDaysToKeep;
    QPushButton* m_btnOpenHistoryDir;
    QPushButton* m_btnOk;
};

TEST_F(HandsHistoryOptionsTest, DesignerDialogTakesBlanksAroundTheDaysAndStoresOnConfirm)
{
    CHandsHistoryOptionsDialog dialog(&m_model, nullptr);
    const CDesignerWidgets ui(dialog);
    EXPECT_FALSE(ui.m_chkSaveHistory->isChecked());
    EXPECT_FALSE(ui.m_edHistoryDir->isEnabled());
    EXPECT_EQ(ui.m_edDaysToKeep->text(), "30");
    EXPECT_EQ(ui.m_edHistoryDir->text(),
              QDir::toNativeSeparators(documents() + "/Kav Poker/Hand Histories/"));
    EXPECT_EQ(ui.m_chkSaveHistory->text(), "Save my hand histories");

    ui.m_chkSaveHistory->setChecked(true);
    EXPECT_TRUE(ui.m_edHistoryDir->isEnabled());
    EXPECT_TRUE(ui.m_btnOpenHistoryDir->isEnabled());
    const QString folder = m_settings.path() + "/designer";
    ui.m_edHistoryDir->setText(folder);
    for (const char* days : {"0", "-5", "2147483648"})
    {
        m_boxes.clear();
        ui.m_edDaysToKeep->setText(days);
        EXPECT_FALSE(dialog.saveOptions()) << days;
        EXPECT_EQ(m_boxes.count(), 1) << days;
    }
    // Checked after all three refusals and before the first value that is taken.
    EXPECT_FALSE(stored("HandsHistoryDays"));
    ui.m_edDaysToKeep->setText("7 ");
    EXPECT_TRUE(dialog.saveOptions());
    EXPECT_EQ(m_model.handHistoryDays(), 7);
    // The largest value goes through the OK button instead of a direct call, so the click is shown
    // to store and to close with Accepted.
    ui.m_edDaysToKeep->setText(" 2147483647");
    ui.m_btnOk->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Poker::cc::CAppSettings().getInt("HandsHistoryDays", 0), 2147483647);
    EXPECT_TRUE(m_model.saveHandHistories());

    // Saving is still on, so an empty folder is refused here with a message of its own.
    ui.m_edHistoryDir->setText("");
    m_boxes.clear();
    EXPECT_FALSE(dialog.saveOptions());
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_boxes.texts()[0], "Choose a folder for the hand histories.");
}

} // namespace
