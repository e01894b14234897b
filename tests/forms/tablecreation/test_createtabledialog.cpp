// The designer-made create-table dialog: the radio group and seats list for the game type, the
// checks before sending, what it sends, the room's answers and its size.
#include "tablecreationfixture.h"

#include "ui_ccreatetabledialog.h"

#include "forms/ccreatetabledialog.h"
#include "records/money/ccurrencyinfo.h"
#include "utils/combolists.h"
#include "utils/formservices.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <map>

namespace
{

using logintest::str;
using Poker::forms::CCreateTableDialog;
using tablecreationtest::CCreationFormServices;
using tablecreationtest::reply;
using tablecreationtest::TableCreationTest;

// Opens the dialog without showing it. Tests therefore ask isHidden() and not isVisible(): a child
// of a window that isn't shown is never visible, while isHidden() still tells whether the dialog
// itself hid the widget.
class CreateTableDialog : public TableCreationTest
{
protected:
    void SetUp() override
    {
        TableCreationTest::SetUp();
        Poker::utils::setFormServices(&formServices);
    }
    void TearDown() override
    {
        Poker::utils::setFormServices(nullptr);
        TableCreationTest::TearDown();
    }
    // The constructor fills the lists from the services, so a test changes services.cfg or
    // services.types before calling this.
    std::unique_ptr<CCreateTableDialog> open(int32_t gameType = 'H')
    {
        return std::make_unique<CCreateTableDialog>(&session, &pump, gameType, nullptr);
    }
    // Emits the change itself, so the dialog's handler runs even if the selection raised no
    // signal. A failed ASSERT leaves this helper and not the test that called it.
    static void chooseGame(CCreateTableDialog& dialog, int32_t gameType)
    {
        ASSERT_TRUE(Poker::utils::selectComboItemByData(dialog.ui().m_cmbGameType, gameType));
        emit dialog.ui().m_cmbGameType->currentIndexChanged(dialog.ui().m_cmbGameType->currentIndex());
    }
    // Enters a name and presses the button as a user would. click() does nothing on a disabled
    // button, so after an unanswered request it has to be enabled again first.
    static void create(CCreateTableDialog& dialog, const char* name = "Friday Game")
    {
        dialog.ui().m_edTableName->setText(QString::fromUtf8(name));
        dialog.ui().m_btnOk->click();
    }

    CCreationFormServices formServices;
};

TEST_F(CreateTableDialog, OnlyTheAllowedScoringMethodShowsForChinese)
{
    services.cfg.scoringMethods = {'W'};
    auto dialog = open();
    chooseGame(*dialog, 'N');
    Ui::CCreateTableDialog& ui = dialog->ui();
    EXPECT_FALSE(ui.m_gr->isHidden());
    EXPECT_TRUE(ui.m_rbScoring16->isHidden());
    EXPECT_TRUE(ui.m_rbScoring24->isHidden());
    EXPECT_FALSE(ui.m_rbScoring26->isHidden());
    // With one method left the dialog also selects it; the request below then carries 'W' without
    // any click on a radio button.
    EXPECT_TRUE(ui.m_rbScoring26->isChecked());
    EXPECT_TRUE(ui.m_rbUnlimited->isHidden());
    create(*dialog);
    ASSERT_EQ(1u, services.created.size());
    EXPECT_EQ('W', services.created[0].m_potType);
    EXPECT_EQ('N', services.created[0].m_gameType);
}

TEST_F(CreateTableDialog, OpenFaceHidesTheGroupAndHoldemBringsTheLimitsBack)
{
    auto dialog = open();
    chooseGame(*dialog, 'F');
    EXPECT_TRUE(dialog->ui().m_gr->isHidden());
    create(*dialog);
    ASSERT_EQ(1u, services.created.size());
    // A pot type is sent even though the group is hidden: 'O' for open face, not whatever was
    // checked before.
    EXPECT_EQ('O', services.created[0].m_potType);
    chooseGame(*dialog, 'H');
    EXPECT_FALSE(dialog->ui().m_gr->isHidden());
    EXPECT_FALSE(dialog->ui().m_rbUnlimited->isHidden());
    EXPECT_TRUE(dialog->ui().m_rbUnlimited->isChecked());
    EXPECT_TRUE(dialog->ui().m_rbScoring16->isHidden());
    // The first request was never answered, so the button is still disabled and is enabled by
    // hand. The name from the first create is still in its field.
    dialog->ui().m_btnOk->setEnabled(true);
    dialog->ui().m_btnOk->click();
    ASSERT_EQ(2u, services.created.size());
    // Back at hold'em the limits apply again: 'U' comes from the unlimited button that the dialog
    // checked itself.
    EXPECT_EQ('U', services.created[1].m_potType);
    dialog->ui().m_rbPotLimit->click();
    dialog->ui().m_btnOk->setEnabled(true);
    dialog->ui().m_btnOk->click();
    EXPECT_EQ('P', services.created[2].m_potType);
}

TEST_F(CreateTableDialog, AShortNameWarnsWithTheMinimum)
{
    auto dialog = open();
    // Five characters but six bytes in UTF-8: a check that counted bytes would let it through.
    create(*dialog, "Fünf!");
    ASSERT_EQ(1, boxes.count());
    EXPECT_EQ("The table name needs at least 6 characters.", boxes.texts().front().toStdString());
    EXPECT_TRUE(services.created.empty());
    // Exactly six characters, which is the minimum and so accepted.
    create(*dialog, "Süßes!");
    EXPECT_EQ(1u, services.created.size());
    // Disabled once the request is out, which keeps a second click from creating the table twice.
    EXPECT_FALSE(dialog->ui().m_btnOk->isEnabled());
}

TEST_F(CreateTableDialog, AMismatchedConfirmationWarnsAndThePasswordGoesAlone)
{
    auto dialog = open();
    dialog->ui().m_edPassword->setText("secret-1");
    dialog->ui().m_edPasswordConfirm->setText("secret-9");
    create(*dialog);
    // The name is long enough, so the single box comes from the password check, and nothing was
    // sent.
    ASSERT_EQ(1, boxes.count());
    EXPECT_EQ("The password and its confirmation differ.", boxes.texts().front().toStdString());
    EXPECT_TRUE(services.created.empty());
    dialog->ui().m_edPasswordConfirm->setText("secret-1");
    create(*dialog);
    // One request, holding the password once; the confirmation stays in the dialog.
    ASSERT_EQ(1u, services.passwords.size());
    EXPECT_EQ("secret-1", services.passwords[0]);
    EXPECT_EQ(QLineEdit::Password, dialog->ui().m_edPassword->echoMode());
}

TEST_F(CreateTableDialog, TheLowBetIsListedAsStakesAndSentWithTwiceIt)
{
    services.cfg.lowBets = {100, 500};
    auto dialog = open();
    // Each low bet is shown with its double: 100 becomes "100/200". The same pair is sent as small
    // and big blind.
    EXPECT_EQ("100/200", dialog->ui().m_cmbLowBet->itemText(0).toStdString());
    create(*dialog);
    ASSERT_EQ(1u, services.created.size());
    EXPECT_EQ(100, services.created[0].m_smallBlind);
    EXPECT_EQ(200, services.created[0].m_bigBlind);
    // Seats and speed were not touched, so these are the first entries of the configured lists.
    EXPECT_EQ(2u, services.created[0].m_seats);
    EXPECT_EQ(2, services.created[0].m_speed);
}

TEST_F(CreateTableDialog, AShrinkingSeatsListKeepsTheLastItem)
{
    auto dialog = open();
    QComboBox* seats = dialog->ui().m_cmbMaxPlayers;
    ASSERT_EQ(3, seats->count());
    // Selects the last of 2, 6 and 9. The list for 'I' has two entries, so index 2 no longer
    // exists and the selection moves to the new last one, index 1, which holds 3 seats.
    seats->setCurrentIndex(2);
    chooseGame(*dialog, 'I');
    EXPECT_EQ(2, seats->count());
    EXPECT_EQ(1, seats->currentIndex());
    EXPECT_EQ(3, seats->currentData().toInt());
}

TEST_F(CreateTableDialog, OnlyMoneyTypesThatAllowCreationAreOffered)
{
    services.types = {'P', 'R'};
    auto dialog = open();
    QComboBox* money = dialog->ui().m_cmbMoneyType;
    // 'P' has no creation flag and drops out. With a single entry left there is nothing to choose,
    // so the combo is disabled.
    ASSERT_EQ(1, money->count());
    EXPECT_EQ('R', money->itemData(0).toInt());
    EXPECT_FALSE(money->isEnabled());
}

TEST_F(CreateTableDialog, SuccessForAnotherGameShowsTheBoxWithoutAskingForTheList)
{
    auto dialog = open('H');
    chooseGame(*dialog, 'O');
    create(*dialog);
    // Opened for 'H' but created for 'O': the list the dialog was opened from is not affected, so
    // the log holds the create request and no list request.
    dialog->handleReply(*reply("CreateTable", services.lastRequester, 0, "17"));
    ASSERT_EQ(1, boxes.count());
    EXPECT_EQ("The table was created.", boxes.texts().front().toStdString());
    EXPECT_EQ((std::vector<std::string>{"create"}), services.log);
    EXPECT_EQ(QDialog::Accepted, dialog->result());

    auto same = open('H');
    create(*same);
    // Goes through the queue this time. The notification is destroyed at the end of this
    // statement, before processEvents() delivers it, so the dialog can't depend on the pointer it
    // was given.
    same->queueNotification(reply("CreateTable", services.lastRequester, 0, "18").get());
    QCoreApplication::processEvents();
    // Same game as the dialog was opened for, so its list is requested, without force. The log is
    // shared with the first dialog, hence back().
    EXPECT_EQ("tables H", services.log.back());
}

TEST_F(CreateTableDialog, ARefusalNamesItsCodeAndEnablesCreateAgain)
{
    auto dialog = open();
    create(*dialog);
    EXPECT_FALSE(dialog->ui().m_btnOk->isEnabled());
    dialog->queueNotification(reply("CreateTable", services.lastRequester, 3).get());
    QCoreApplication::processEvents();
    ASSERT_EQ(1, boxes.count());
    EXPECT_EQ("The room did not create the table (code 3).", boxes.texts().front().toStdString());
    // After a refusal the dialog stays open and the player can try again.
    EXPECT_TRUE(dialog->ui().m_btnOk->isEnabled());
    EXPECT_NE(QDialog::Accepted, dialog->result());
}

TEST_F(CreateTableDialog, ItFoldsAwayTheHiddenRowAndWidensForGerman)
{
    auto english = open();
    // The designed width is 360: the screen's scale is the shown width over it.
    const double scale = double(english->width()) / 360.0;
    // Sharing one row shows that the space of the hidden tag field above was folded away.
    EXPECT_EQ(english->ui().m_chkPermanent->y(), english->ui().m_btnOk->y());
    EXPECT_TRUE(english->ui().m_edTag->isHidden());
    const int width = english->width();
    // Set before the second dialog is built. The English one stays open with its layout, so the
    // two can be compared side by side.
    Poker::CLocalizedStringBundle::instance().setSuffix("ge");
    auto german = open();
    // German gets 110 design units more, scaled like the rest: at a scale of 1.5 the widths are
    // 540 and 540 + 165 = 705. The tolerance of 2 pixels takes up rounding.
    EXPECT_NEAR(width + 110 * scale, german->width(), 2);
    EXPECT_EQ(english->height(), german->height());
    EXPECT_GT(german->ui().m_stTableName->width(), english->ui().m_stTableName->width());
    EXPECT_GT(german->ui().m_edTableName->x(), english->ui().m_edTableName->x());
    EXPECT_GT(german->ui().m_btnOk->x(), english->ui().m_btnOk->x());
    // Unscaled, the height is that of the folded form.
    EXPECT_NEAR(249.0, english->height() / scale, 1.0);
}

} // namespace
