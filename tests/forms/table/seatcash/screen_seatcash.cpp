// The seat-cash dialog in a real window under Xvfb: "seat-cash-open.png" with the settings
// section open and the conversion lines of a euro account at a dollar table, "seat-cash-folded.png"
// after the section folds again, "seat-cash-rummy.png" at a rummy table,
// "seat-cash-mixed-de.png" at a mixed table in German; the buy-in dialog
// with auto-rebuy ("buyin.png") and its amount dialog ("buyin-value.png").
#include "seatcashfixture.h"

#include "../../windowshot.h"

#include "config/clocalizedstringbundle.h"
#include "forms/table/seat/ctablebuyindialog.h"
#include "forms/table/seat/ctablebuyinvaluedialog.h"
#include "gui/base/cskinsmanagers.h"

#include <QImage>
#include <QWidget>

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

// A points rummy table at play money: the game line without a limit word and the intermediate
// buttons saying the chips they put ("seat-cash-rummy.png").
TEST_F(SeatCashTest, ScreenshotAtARummyTable)
{
    m_fixtures.addCashTable(kTableId, 'A', 'F', 1, 2, 4, 'P');
    m_model.m_tables.setBuyInRange(kTableId, 40, 200);
    m_services.m_money['P'] = 1000000;
    CSeatCashDialog& d = open(range(160, 200, 60));
    settle();
    EXPECT_EQ(text(Poker::scl::WIN(d.button(CSeatCashDialog::kIntermediate1Id))).find("BB"),
              std::string::npos);
    const QString path = formstest::saveWindowShot(d.dialogWindow(), "seat-cash-rummy");
    ASSERT_FALSE(path.isEmpty());
    EXPECT_FALSE(QImage(path).isNull());
}

// A mixed table in German: the game line names the mix in German ("seat-cash-mixed-de.png").
TEST_F(SeatCashTest, ScreenshotAtAMixedTableInGerman)
{
    Poker::CLocalizedStringBundle& skin = Poker::gui::CClientSkinsManager::instance().m_strings;
    skin.setSuffix("de");
    Poker::CLocalizedStringBundle::instance().setSuffix("de");
    m_fixtures.addCashTable(kTableId, '#', 'F', 100, 200, 6, 'R');
    m_model.m_tables.setBuyInRange(kTableId, 4000, 20000);
    CSeatCashDialog& d = open(range(4000, 20000, 60));
    settle();
    const std::string line = text(Poker::scl::WIN(d.gameLine()));
    const QString path = formstest::saveWindowShot(d.dialogWindow(), "seat-cash-mixed-de");
    closeDialog();
    skin.setSuffix("");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
    EXPECT_EQ(line, "Gemischt");
    ASSERT_FALSE(path.isEmpty());
    EXPECT_FALSE(QImage(path).isNull());
}

// The section opened and folded again with its link: the window gets its folded height back and
// the background covers it ("seat-cash-folded.png", with the wrapped not-enough-money line).
TEST_F(SeatCashTest, TheSectionLinkFoldsBackWithTheBackgroundOverTheWindow)
{
    m_services.m_money['R'] = 0;
    CSeatCashDialog& d = open(range(4000, 20000, 90), false, false);
    settle();
    auto* window = qobject_cast<QWidget*>(d.dialogWindow()->qObject());
    auto* background = qobject_cast<QWidget*>(d.backgroundControl()->qObject());
    ASSERT_NE(window, nullptr);
    ASSERT_NE(background, nullptr);
    const int folded = window->height();
    EXPECT_EQ(background->height(), folded);
    for (bool open : {true, false})
    {
        ASSERT_TRUE(d.hyperLinkClicked(d.sectionLink()));
        settle();
        EXPECT_EQ(window->height() > folded, open);
        EXPECT_EQ(background->geometry(), window->rect()) << (open ? "open" : "folded");
    }
    EXPECT_EQ(window->height(), folded);
    const QString path = formstest::saveWindowShot(d.dialogWindow(), "seat-cash-folded");
    ASSERT_FALSE(path.isEmpty());
    // The background's colour at the bottom, not black.
    const QImage shot(path);
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() - 4), shot.pixelColor(shot.width() / 2, 4));
    // The warning, longer than its line, wraps: text in the lower half of its box.
    const QRect warning = Poker::scl::WIN(d.warningLine())->windowRect().toQRect();
    int reddish = 0;
    for (int y = warning.center().y() + 1; y <= warning.bottom(); ++y)
        for (int x = warning.left(); x <= warning.right(); ++x)
            if (const QColor c = shot.pixelColor(x, y); c.red() - c.blue() > 60)
                ++reddish;
    EXPECT_GT(reddish, 20);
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
