// The seat-cash dialog in a real window under Xvfb: "seat-cash-open.png" with the settings
// section open and the conversion lines of a euro account at a dollar table; the buy-in dialog
// with auto-rebuy ("buyin.png") and its amount dialog ("buyin-value.png").
#include "seatcashfixture.h"

#include "../../windowshot.h"

#include "forms/table/ctablebuyindialog.h"
#include "forms/table/ctablebuyinvaluedialog.h"

#include <QImage>

namespace seatcashtest
{

namespace
{

TEST_F(SeatCashTest, ScreenshotWithTheSectionOpenAndConversion)
{
    m_services.m_money['R'] = 0;
    m_services.m_money['f'] = 25000;
    m_services.m_accountCurrencyId = 2;
    CSeatCashDialog& d = open(range(4000, 20000, 90), false, false);
    answerRates();
    answerCurrencies();
    ASSERT_TRUE(d.useCurrencyConversion());
    ASSERT_TRUE(d.hyperLinkClicked(d.sectionLink()));
    settle();
    const QString path = formstest::saveWindowShot(d.dialogWindow(), "seat-cash-open");
    ASSERT_FALSE(path.isEmpty());
    EXPECT_FALSE(QImage(path).isNull());
}

TEST_F(SeatCashTest, ScreenshotsOfTheBuyInDialogs)
{
    fillCurrencies();
    Poker::forms::CTableBuyInDialog buyIn(&m_session, &m_pump, nullptr, kTableId, 0, false);
    buyIn.createTopLevelForm(nullptr);
    ASSERT_TRUE(buyIn.isWindow());
    Poker::cdm::CNotification currencies(Poker::cdm::CNotification::ntCurrenciesUpdate);
    buyIn.queueNotification(&currencies);
    buyIn.checkBox(Poker::forms::CTableBuyInDialog::kAutoRebuyBoxId)->setCheckState(true, true);
    settle();
    const QString buyInPath = formstest::saveWindowShot(buyIn.dialogWindow(), "buyin");
    ASSERT_FALSE(buyInPath.isEmpty());
    EXPECT_FALSE(QImage(buyInPath).isNull());

    const Poker::CTableInfo table = m_model.m_tables.getTableInfo(kTableId);
    Poker::forms::CTableBuyInValueDialog value(&m_session, &m_pump, &table, 8000, [](int64_t) {});
    value.setRange(4000, 20000, 50, 70);
    value.createTopLevelForm(nullptr);
    ASSERT_TRUE(value.isWindow());
    settle();
    const QString valuePath = formstest::saveWindowShot(value.dialogWindow(), "buyin-value");
    ASSERT_FALSE(valuePath.isEmpty());
    EXPECT_FALSE(QImage(valuePath).isNull());
    value.destroyWindow();
    buyIn.destroyWindow();
    settle();
}

} // namespace

} // namespace seatcashtest
