// The seat-cash dialog in a real window under Xvfb: "seat-cash-open.png" with the settings
// section open and the conversion lines of a euro account at a dollar table.
#include "seatcashfixture.h"

#include "../../windowshot.h"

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

} // namespace

} // namespace seatcashtest
