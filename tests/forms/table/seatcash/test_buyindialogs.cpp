// The buy-in amount dialog, the buy-in information panel and the buy-in dialog with auto-rebuy
// over the recording seat-cash services.
#include "seatcashfixture.h"

#include "forms/table/seat/ctablebuyindialog.h"
#include "forms/table/seat/ctablebuyininfopanel.h"
#include "forms/table/seat/ctablebuyinvaluedialog.h"

#include "gamestate/cbaseseat.h"
#include "gamestate/cclientgamestate.h"

namespace seatcashtest
{

namespace
{

using Poker::forms::CTableBuyInDialog;
using Poker::forms::CTableBuyInInfoPanel;
using Poker::forms::CTableBuyInValueDialog;
using Poker::scl::WIN;

// Shared by the amount dialog, panel and buy-in dialog tests. The open functions build a dialog,
// show it and let queued work finish, so a test can click buttons or queue notifications straight
// away and compare the recorded vectors.
class BuyInTest : public SeatCashTest
{
protected:
    void TearDown() override
    {
        // Either pointer may be null, since a test opens one dialog, both or none, and the window
        // may already be closed by the test itself. Only a window that still exists is destroyed.
        for (Poker::gui::IPokerDialog* d : {static_cast<Poker::gui::IPokerDialog*>(m_value.get()),
                                            static_cast<Poker::gui::IPokerDialog*>(m_buyIn.get())})
            if (d != nullptr && d->dialogWindow() != nullptr && d->dialogWindow()->isWindow())
                d->dialogWindow()->destroyWindow();
        // Work queued by the closing windows runs while the dialog objects still exist. Resetting
        // the pointers first would leave that work without its targets.
        settle();
        m_value.reset();
        m_buyIn.reset();
        // The base comes last because both dialogs were built on the addresses of m_session and
        // m_pump and must be gone before those are taken down.
        SeatCashTest::TearDown();
    }

    CTableBuyInValueDialog& openValue(int64_t amount, int64_t minimum, int64_t maximum, int64_t i1,
                                      int64_t i2)
    {
        // The dialog receives the address of this copy, so it lives in the fixture and not on the
        // stack of this function. It is also declared before m_value and therefore destroyed after
        // it.
        m_table = m_model.m_tables.getTableInfo(kTableId);
        m_value = std::make_unique<CTableBuyInValueDialog>(&m_session, &m_pump, &m_table, amount,
                                                           [this](int64_t a) { m_accepted.push_back(a); });
        // The range and both intermediate values are set before the form is created, so the
        // buttons already have them when the window first shows.
        m_value->setRange(minimum, maximum, i1, i2);
        m_value->createTopLevelForm(nullptr);
        m_value->showWindowImmediately(true);
        settle();
        return *m_value;
    }
    CTableBuyInDialog& openBuyIn(bool addChips, const Poker::forms::CTableBuyInRange* serverRange = nullptr)
    {
        // A null range picks the constructor without a server range, which leaves the dialog with
        // the limits of the table.
        if (serverRange != nullptr)
            m_buyIn = std::make_unique<CTableBuyInDialog>(&m_session, &m_pump, nullptr, kTableId, 0, addChips,
                                                          *serverRange);
        else
            m_buyIn =
                std::make_unique<CTableBuyInDialog>(&m_session, &m_pump, nullptr, kTableId, 0, addChips);
        // Stands in for the nested amount dialog, so a click on the select button returns at once.
        // It notes what it was asked and hands back m_answer. The value is read when the click
        // comes, so a test may set it after opening.
        m_buyIn->m_runAmountDialog =
            [this](int64_t minimum, int64_t maximum, int64_t i1, int64_t i2, int64_t& amount)
        {
            m_asked = {minimum, maximum, i1, i2};
            amount = m_answer;
            return m_answer != 0;
        };
        m_buyIn->createTopLevelForm(nullptr);
        m_buyIn->showWindowImmediately(true);
        settle();
        // The currencies arrive only after the window is up, and the notification then makes the
        // dialog work out its amounts with them. Tests therefore see the state after the update,
        // not the one at construction.
        fillCurrencies();
        Poker::cdm::CNotification n(Poker::cdm::CNotification::ntCurrenciesUpdate);
        m_buyIn->queueNotification(&n);
        settle();
        return *m_buyIn;
    }
    // The player's game at the table: seat 0 dealt in a running hand (or no seat).
    void ownGame(bool seated, int32_t tableState = 1)
    {
        // The game state finds the player through this id, so it is set before seat 0 copies it.
        m_model.m_playerId = CTableFixtures::kClientPlayerId;
        Poker::CClientGameState state(6);
        state.m_tableId = kTableId;
        state.m_gameId = 9100;
        state.m_gameType = 'H';
        state.m_potType = 'U';
        state.m_tableState = tableState;
        // Only this index tells whether the client sits. Seat 0 carries the player's id in both
        // cases, so an unseated game still has that id in its seat list.
        state.m_clientIdx = seated ? 0 : Poker::CClientGameStateBase::kNoSeat;
        state.m_seats[0].m_playerId = m_model.m_playerId;
        state.m_seats[0].m_stateFlags = Poker::CBaseSeat::kDealt;
        m_model.m_games.addGameState({}, state);
        // The game is entered twice: its state among the games and its id at the table. Both must
        // use 9100, or the table would lead to no state.
        m_model.m_tables.addTableGame(kTableId, 0, 9100);
    }

    void closeBuyIn()
    {
        // Lets one test open a second buy-in dialog after changing the table. The window goes
        // first, then the queue is emptied, and the object is freed last, in the same order as
        // TearDown.
        if (m_buyIn && m_buyIn->isWindow())
            m_buyIn->destroyWindow();
        settle();
        m_buyIn.reset();
    }

    Poker::CTableInfo m_table;
    std::unique_ptr<CTableBuyInValueDialog> m_value;
    std::unique_ptr<CTableBuyInDialog> m_buyIn;
    // Amounts passed to the accept callback. It stays empty as long as the dialog refuses or is
    // closed another way.
    std::vector<int64_t> m_accepted;
    // Arguments of the latest amount request: minimum, maximum and the two intermediate values, in
    // that order.
    std::vector<int64_t> m_asked;
    int64_t m_answer = 0;
};

// --- the amount dialog ---

TEST_F(BuyInTest, EqualEndsDisableTheIntermediateAndMaximumButtons)
{
    // With minimum and maximum both 1000 there is a single possible amount, so the minimum button
    // alone remains of use.
    CTableBuyInValueDialog& d = openValue(1000, 1000, 1000, 1000, 1000);
    EXPECT_TRUE(WIN(d.button(CTableBuyInValueDialog::kMinButtonId))->isEnabled());
    for (int id : {CTableBuyInValueDialog::kIntermediate1Id, CTableBuyInValueDialog::kIntermediate2Id,
                   CTableBuyInValueDialog::kMaxButtonId})
        EXPECT_FALSE(WIN(d.button(id))->isEnabled()) << id;
}

TEST_F(BuyInTest, SliderSnapsToHundredsInsideAndKeepsTheEnds)
{
    // Inside the range 1234 becomes 1200. The ends 1999 and 10 are no whole hundreds and stay
    // exact, and 50, which lies under the first hundred, comes back unchanged.
    CTableBuyInValueDialog& d = openValue(500, 10, 1999, 5, 7);
    d.trackBarValueChanged(d.slider(), 1234);
    EXPECT_EQ(d.amount(), 1200);
    d.trackBarValueChanged(d.slider(), 1999);
    EXPECT_EQ(d.amount(), 1999);
    d.trackBarValueChanged(d.slider(), 50);
    EXPECT_EQ(d.amount(), 50);
    d.trackBarValueChanged(d.slider(), 10);
    EXPECT_EQ(d.amount(), 10);
}

TEST_F(BuyInTest, BigBlindIntermediatesShowBlindsAndSetMoney)
{
    // Blinds 1.00/2.00: 40 big blinds are 80.00.
    CTableBuyInValueDialog& d = openValue(4000, 4000, 20000, 40, 70);
    // The label gives the count and the click gives the money: 40 times the big blind of 200 is
    // 8000.
    EXPECT_EQ(text(WIN(d.button(CTableBuyInValueDialog::kIntermediate1Id))), "40 BB");
    d.buttonClicked(d.button(CTableBuyInValueDialog::kIntermediate1Id));
    EXPECT_EQ(d.amount(), 8000);
}

TEST_F(BuyInTest, OkTakesTheTypedAmountWithinTheRange)
{
    CTableBuyInValueDialog& d = openValue(4000, 4000, 20000, 40, 70);
    // 7.12 is read as 712, under the minimum of 4000. amount() already reports the typed value
    // although the range check refuses it, so only the callback tells that an amount was accepted.
    WIN(d.moneyEdit())->setText("7.12");
    m_boxes.clear();
    d.buttonClicked(d.button(1));
    EXPECT_EQ(d.amount(), 712);
    EXPECT_TRUE(m_accepted.empty());
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_boxes.texts().front().toStdString(), "The amount must lie between $40 and $200.");
    // The same dialog takes a second try, so the refusal must have left it open. 71.25 gives 7125,
    // which is not rounded to hundreds as a slider value would be.
    WIN(d.moneyEdit())->setText("71.25");
    d.buttonClicked(d.button(1));
    settle();
    EXPECT_EQ(m_accepted, std::vector<int64_t>{7125});
}

TEST_F(BuyInTest, LogoutClosesTheAmountDialog)
{
    CTableBuyInValueDialog& d = openValue(4000, 4000, 20000, 40, 70);
    // The notification carries only its type, so the service has to report the logout before it is
    // queued.
    m_services.m_loggedIn = false;
    Poker::cdm::CNotification n(Poker::cdm::CNotification::ntAuthorizationStateUpdated);
    d.queueNotification(&n);
    settle();
    EXPECT_FALSE(d.isWindow());
    EXPECT_TRUE(m_accepted.empty());
}

// --- the information panel ---

TEST_F(BuyInTest, PanelPathDefaultsToItsOwnNode)
{
    // An empty path selects the built-in node, while a given path is used as it stands.
    EXPECT_EQ(CTableBuyInInfoPanel(&m_session, &m_pump, kTableId, CStringUtf8()).skinPath(),
              "/table_buyin_info_panel");
    EXPECT_EQ(CTableBuyInInfoPanel(&m_session, &m_pump, kTableId, "/table_buyin/info-panel").skinPath(),
              "/table_buyin/info-panel");
}

TEST_F(BuyInTest, PanelConvertsTheAccountBalanceWithTheDecimalsStep)
{
    // With nothing in the table's currency the panel turns to the account currency. 10000 at
    // 920000 with 6 decimals, a rate of 0.92, gives 9200.
    m_services.m_money['R'] = 0;
    m_services.m_money['f'] = 10000;
    m_services.m_accountCurrencyId = 2;
    CTableBuyInInfoPanel panel(&m_session, &m_pump, kTableId, CStringUtf8());
    panel.setMinBuyIn(4000, false);
    Poker::CCurrencyExchangeRateInfo r;
    r.m_cf = 2;
    r.m_ct = 1;
    r.m_er = 920000;
    r.m_prec = 6;
    m_services.m_rates.setRate(r);
    // The rate list before the currency list: the rate is found once the currencies are known.
    Poker::cdm::CNotification rates(Poker::cdm::CNotification::ntCurrencyExchangeRatesUpdate);
    panel.queueNotification(&rates);
    // The rate is stored but its currency ids cannot be matched yet, so the balance stays 0
    // instead of showing an unconverted 10000.
    EXPECT_EQ(panel.availableBalance(), 0);
    fillCurrencies();
    Poker::cdm::CNotification currencies(Poker::cdm::CNotification::ntCurrenciesUpdate);
    panel.queueNotification(&currencies);
    EXPECT_EQ(panel.availableBalance(), 9200);
}

TEST_F(BuyInTest, PanelConvertsIntoWholeUnits)
{
    m_fixtures.addCashTable(kTableId + 1, 'H', 'U', 100, 200, 6, 'P');
    m_services.m_money['f'] = 10000;
    m_services.m_accountCurrencyId = 2;
    CTableBuyInInfoPanel panel(&m_session, &m_pump, kTableId + 1, CStringUtf8());
    // This currency has 0 decimals and the account currency has 2. 10000 times 0.92 is 9200 in
    // hundredths, and dropping the two decimals leaves 92 whole units.
    m_services.m_currencies.applyCurrency(currency(3, 'P', "PLAY", 0));
    Poker::CCurrencyExchangeRateInfo r;
    r.m_cf = 2;
    r.m_ct = 3;
    r.m_er = 920000;
    r.m_prec = 6;
    m_services.m_rates.setRate(r);
    fillCurrencies();
    Poker::cdm::CNotification currencies(Poker::cdm::CNotification::ntCurrenciesUpdate);
    panel.queueNotification(&currencies);
    EXPECT_EQ(panel.availableBalance(), 92);
}

// --- the buy-in dialog ---

TEST_F(BuyInTest, ShortOfARaisedMinimumShowsThePreviousPlayText)
{
    // 5000 would cover the table's own minimum of 4000 but not the 6000 set by the server, so the
    // refusal can only come from the raised minimum.
    m_services.m_money['R'] = 5000;
    const auto server = range(6000, 20000, 60);
    CTableBuyInDialog& d = openBuyIn(false, &server);
    EXPECT_TRUE(d.infoPanel()->minRaisedByServer());
    EXPECT_TRUE(WIN(d.warningLine())->isVisible());
    EXPECT_EQ(text(WIN(d.warningLine())), "You left this table recently: the buy-in is at least $60.");
    EXPECT_FALSE(WIN(d.button(1))->isEnabled());
    EXPECT_TRUE(WIN(d.button(CTableBuyInDialog::kAddChipsId))->isVisible());
    EXPECT_FALSE(WIN(d.button(CTableBuyInDialog::kSelectBuyInId))->isVisible());
}

TEST_F(BuyInTest, ExpiredServerRangeGivesTheTablesMinimum)
{
    const auto server = range(6000, 20000, 60);
    // The range lasts 60 seconds and is made before the clock moves on by 61, so it is already
    // over when the dialog opens and 4000 applies again.
    m_clock.advanceSeconds(61);
    CTableBuyInDialog& d = openBuyIn(false, &server);
    EXPECT_FALSE(d.infoPanel()->minRaisedByServer());
    EXPECT_EQ(d.infoPanel()->minBuyIn(), 4000);
    EXPECT_EQ(d.buyInAmount(), 4000);
}

TEST_F(BuyInTest, DefaultAmountDuringAHandIsTheTablesMinimumCapped)
{
    ownGame(true);
    // During a hand the allowed minimum falls to 0, but the proposed amount does not: it is the
    // smaller of the table's minimum and maximum, first 4000 of 4000 and 10000, then 3000 of 4000
    // and 3000.
    m_model.m_tables.setBuyInRange(kTableId, 4000, 10000);
    CTableBuyInDialog& d = openBuyIn(false);
    EXPECT_EQ(d.infoPanel()->minBuyIn(), 0);
    EXPECT_EQ(d.buyInAmount(), 4000);
    closeBuyIn();
    m_model.m_tables.setBuyInRange(kTableId, 4000, 3000);
    EXPECT_EQ(openBuyIn(false).buyInAmount(), 3000);
}

TEST_F(BuyInTest, AutoRebuyRowsFollowTheBox)
{
    // The rows start hidden, and each change of the box shows or hides them at once, without OK.
    CTableBuyInDialog& d = openBuyIn(false);
    Poker::scl::IWindow* limit = WIN(d.edit(CTableBuyInDialog::kMinLimitEditId));
    EXPECT_FALSE(limit->isVisible());
    d.checkBox(CTableBuyInDialog::kAutoRebuyBoxId)->setCheckState(true, true);
    EXPECT_TRUE(limit->isVisible());
    EXPECT_TRUE(WIN(d.checkBox(CTableBuyInDialog::kApplyToAllBoxId))->isVisible());
    d.checkBox(CTableBuyInDialog::kAutoRebuyBoxId)->setCheckState(false, true);
    EXPECT_FALSE(limit->isVisible());
}

TEST_F(BuyInTest, AmountDialogGetsTheRangeAndItsAnswerIsKept)
{
    CTableBuyInDialog& d = openBuyIn(false);
    m_answer = 12345;
    d.buttonClicked(d.button(CTableBuyInDialog::kSelectBuyInId));
    // The two last values are counts of big blinds, passed on uncounted, while the first two are
    // money.
    EXPECT_EQ(m_asked, (std::vector<int64_t>{4000, 20000, 50, 70}));
    // 12345 is kept to the cent, without snapping to hundreds.
    EXPECT_EQ(d.buyInAmount(), 12345);
    EXPECT_EQ(text(WIN(d.buyInValue())), "$123.45");
}

TEST_F(BuyInTest, OkStoresTheAutoRebuyChoiceOnly)
{
    CTableBuyInDialog& d = openBuyIn(false);
    d.checkBox(CTableBuyInDialog::kAutoRebuyBoxId)->setCheckState(true, true);
    // A minimum stack of 0 stops the OK with one message even though the amount of 100 is valid,
    // and the dialog stays open for the correction below.
    WIN(d.edit(CTableBuyInDialog::kMinLimitEditId))->setText("0");
    WIN(d.edit(CTableBuyInDialog::kAmountEditId))->setText("100");
    m_boxes.clear();
    d.buttonClicked(d.button(1));
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_boxes.texts().front().toStdString(), "Enter the auto-rebuy minimum stack.");
    WIN(d.edit(CTableBuyInDialog::kMinLimitEditId))->setText("30");
    // Checked before the second OK, so the choice goes to the shared options and not only to this
    // table.
    d.checkBox(CTableBuyInDialog::kApplyToAllBoxId)->setCheckState(true, true);
    d.buttonClicked(d.button(1));
    settle();
    EXPECT_FALSE(d.isWindow());
    EXPECT_TRUE(m_options.isAutoRebuyEnabled());
    EXPECT_EQ(m_options.autoRebuyMinLimitInBb(), 30);
    EXPECT_EQ(m_options.autoRebuyAmountInBb(), 100);
}

TEST_F(BuyInTest, ALostSeatCancels)
{
    CTableBuyInDialog& d = openBuyIn(true);
    // The dialog was opened for adding chips. The game that now appears has no seat for the
    // client, so there is nothing left to add chips to.
    ownGame(false);
    Poker::cdm::CNotification n(Poker::cdm::CNotification::ntGameUpdated);
    // The update names the table it belongs to, which lets the dialog match it with its own.
    n.setObjectId(kTableId);
    d.queueNotification(&n);
    settle();
    EXPECT_FALSE(d.isWindow());
}

} // namespace

} // namespace seatcashtest
