// The seat cash return dialog over the recording data model's tables store, offscreen: what may go
// back, the slider's steps, the amount checks on OK, the validator and the blinds texts.
#include "walletfixture.h"

#include "forms/wallet/cseatreturncashdialog.h"

#include "tablefixtures.h"

#include "cdm/stores/ctablesstore.h"
#include "config/valueconverters.h"
#include "records/table/ctableplayerinfo.h"
#include "scl/ui/iedit.h"

#include <QLineEdit>
#include <QPointer>

#include <memory>

namespace wallettest
{

namespace
{

using Poker::forms::CSeatReturnCashDialog;
using Poker::testsupport::CTableFixtures;

// Starts each test at a $1/$2 table with a buy-in from $200 to $1000 and the player seated with
// $500. A test changes the table or the seat first and then calls open(), which builds the dialog
// from that state.
class SeatReturnTest : public WalletTest
{
protected:
    static constexpr uint32_t kTableId = CTableFixtures::kCashTableId;

    void SetUp() override
    {
        Poker::setDefaultConverters();
        m_model.install();
        table('H', 100, 200, 'R');
        m_model.m_tables.setBuyInRange(kTableId, 20000, 100000);
        seat(50000);
    }
    void TearDown() override
    {
        // A test may already have closed the dialog, so the window is destroyed only if it still
        // exists. The dialog object goes next, then the pending deletions run, and the model is
        // uninstalled last.
        if (m_dialog && m_dialog->isWindow())
            m_dialog->destroyWindow();
        m_dialog.reset();
        settle();
        m_model.uninstall();
    }

    void table(int32_t gameType, int64_t smallBlind, int64_t bigBlind, int32_t moneyType, uint32_t flags = 0)
    {
        Poker::CTableInfoPermanent t =
            m_fixtures.addCashTable(kTableId, gameType, 'N', smallBlind, bigBlind, 6, moneyType);
        if (flags != 0)
        {
            // The flags are added to the info already in the store, so the bits set by the table
            // fixture stay.
            Poker::CTableInfo info = m_model.m_tables.getTableInfo(kTableId);
            info.m_flags |= flags;
            m_model.m_tables.applyTableInfo(info);
        }
    }
    // Seats the player under the model's own player id, which marks the seat as the user's. The
    // cash is in hundredths.
    void seat(int64_t cash)
    {
        Poker::CTablePlayerInfo p;
        p.m_playerId = m_model.m_playerId;
        p.m_cash = cash;
        p.m_entryCnt = 1;
        m_model.m_tables.setSeatedPlayers(kTableId, {p});
    }
    // Replaces any dialog opened before, so a test that opens several destroys each window before
    // the next call. The returned reference is valid until then.
    CSeatReturnCashDialog& open()
    {
        m_dialog = std::make_unique<CSeatReturnCashDialog>(&m_session, &m_pump, nullptr, kTableId);
        // The unique_ptr owns the dialog, so closing must not delete it as well.
        m_dialog->m_deleteOnClose = false;
        // Each close adds one pair: result 1 for OK or 0 for cancel, and the amount chosen.
        m_dialog->setOnClosed([this](int result, int64_t amount) { m_closed.emplace_back(result, amount); });
        m_dialog->createTopLevelForm(nullptr);
        m_dialog->showWindowImmediately(true);
        settle();
        return *m_dialog;
    }
    std::string edit() const { return text(*Poker::scl::WIN(&m_dialog->amountEdit())); }
    // Sets the whole text at once rather than key by key.
    void type(const char* amount) { Poker::scl::WIN(&m_dialog->amountEdit())->setText(amount); }
    void clickOk()
    {
        QTest::mouseClick(widgetOf(*Poker::scl::WIN(&m_dialog->okButton())), Qt::LeftButton);
        settle();
    }

    CTableFixtures m_fixtures{m_model};
    Poker::testsupport::CMessageBoxResponder m_boxes{true};
    std::unique_ptr<CSeatReturnCashDialog> m_dialog;
    std::vector<std::pair<int, int64_t>> m_closed;
};

TEST_F(SeatReturnTest, OnlyTheCashAboveTheMinimumCanGoBack)
{
    CSeatReturnCashDialog& d = open();
    // 50000 in cash less the minimum of 20000 leaves 30000. The field starts at that full amount,
    // without a currency sign.
    EXPECT_EQ(d.returnable(), 30000);
    EXPECT_EQ(text(*Poker::scl::WIN(&d.balanceValue())), "$300");
    EXPECT_EQ(edit(), "300");
    EXPECT_EQ(d.slider().minimum(), 0);
    EXPECT_EQ(d.slider().maximum(), 30000);
    EXPECT_EQ(d.slider().value(), 30000);
    EXPECT_TRUE(Poker::scl::WIN(&d.notEnough())->isHidden());
    EXPECT_TRUE(Poker::scl::WIN(&d.okButton())->isEnabled());
}

TEST_F(SeatReturnTest, NothingAboveTheMinimumLeavesOnlyCancel)
{
    // The cash equals the minimum exactly, so 20000 - 20000 leaves nothing to return.
    seat(20000);
    CSeatReturnCashDialog& d = open();
    EXPECT_EQ(d.returnable(), 0);
    EXPECT_FALSE(Poker::scl::WIN(&d.notEnough())->isHidden());
    EXPECT_TRUE(Poker::scl::WIN(&d.comment())->isHidden());
    EXPECT_FALSE(Poker::scl::WIN(&d.okButton())->isEnabled());
    EXPECT_TRUE(Poker::scl::WIN(&d.amountEdit())->isHidden());
}

TEST_F(SeatReturnTest, TheSliderShowsWholeStepsButItsEndsExactly)
{
    // 50050 - 20000 gives an upper end of 30050, which is not a whole number of dollars.
    seat(50050);
    CSeatReturnCashDialog& d = open();
    struct Case
    {
        int value;
        const char* shown;
    };
    // Between the ends the cents are cut off, not rounded: 12345 shows 123 and 199 shows 1. The
    // upper end 30050 keeps its cents as 300.50, so the full amount can still be chosen.
    for (const Case& c : {Case{12345, "123"}, Case{30050, "300.50"}, Case{0, "0"}, Case{199, "1"}})
    {
        d.slider().setValue(c.value);
        // The handler is called directly, so the check does not depend on whether setValue
        // notifies the dialog.
        d.trackBarValueChanged(&d.slider(), c.value);
        EXPECT_EQ(edit(), c.shown) << c.value;
    }
    // Moving the slider chooses nothing until OK.
    EXPECT_EQ(d.amountToReturn(), 0);
}

TEST_F(SeatReturnTest, MoreThanWhatMayGoBackWarnsAndStaysOpen)
{
    CSeatReturnCashDialog& d = open();
    // 300.01 is 30001, one hundredth above the limit of 30000.
    type("300.01");
    clickOk();
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_boxes.texts().front().toStdString(), "You can take back between $0 and $300.");
    EXPECT_TRUE(m_closed.empty());
    EXPECT_TRUE(d.isWindow());
    // The same dialog takes a second try. A single decimal counts as tenths, so 250.5 becomes
    // 25050.
    type("250.5");
    clickOk();
    ASSERT_EQ(m_closed.size(), 1u);
    EXPECT_EQ(m_closed[0], std::make_pair(1, int64_t(25050)));
}

TEST_F(SeatReturnTest, ZeroClosesWithOkAndNothingToReturn)
{
    open();
    type("0");
    clickOk();
    ASSERT_EQ(m_closed.size(), 1u);
    // Result 1 with amount 0 is a confirmed zero; a cancel reports result 0.
    EXPECT_EQ(m_closed[0], std::make_pair(1, int64_t(0)));
}

TEST_F(SeatReturnTest, CancelClosesWithZero)
{
    CSeatReturnCashDialog& d = open();
    QTest::mouseClick(widgetOf(*Poker::scl::WIN(&d.cancelButton())), Qt::LeftButton);
    settle();
    ASSERT_EQ(m_closed.size(), 1u);
    EXPECT_EQ(m_closed[0].first, 0);
}

TEST_F(SeatReturnTest, PlayMoneyHasNoDecimalValidator)
{
    for (int32_t money : {'R', 'P'})
    {
        table('H', 100, 200, money);
        CSeatReturnCashDialog& d = open();
        auto* line = qobject_cast<QLineEdit*>(widgetOf(*Poker::scl::WIN(&d.amountEdit())));
        ASSERT_NE(line, nullptr);
        // Both directions are checked: real money must have a validator and play money must have
        // none.
        EXPECT_EQ(line->validator() != nullptr, money == 'R') << char(money);
        // The window has to go before the next open() replaces the dialog object.
        d.destroyWindow();
    }
}

TEST_F(SeatReturnTest, TheBlindsTextFollowsTheGameGroup)
{
    struct Case
    {
        int32_t game;
        int64_t sb, bb;
        uint32_t flags;
        const char* blinds;
    };
    // An 'H' game shows both blinds as money, while a 'K' game or the flag puts a dash on each
    // side. An 'F' game with 100 and 100 shows 200 before the slash and a dash after it, and with
    // two zeros only dashes.
    for (const Case& c : {Case{'H', 100, 200, 0, "$1/$2"}, Case{'K', 100, 200, 0, "—/—"},
                          Case{'H', 100, 200, CSeatReturnCashDialog::kBlindsAsMoneyOff, "—/—"},
                          Case{'F', 100, 100, 0, "200/—"}, Case{'F', 0, 0, 0, "—/—"}})
    {
        table(c.game, c.sb, c.bb, 'R', c.flags);
        // Set again after the table is re-added, so each case opens with the same range.
        m_model.m_tables.setBuyInRange(kTableId, 20000, 100000);
        CSeatReturnCashDialog& d = open();
        EXPECT_EQ(text(*Poker::scl::WIN(&d.blinds())), c.blinds) << char(c.game) << " " << c.sb;
        d.destroyWindow();
    }
}

} // namespace

} // namespace wallettest
