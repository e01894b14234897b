// The seat-cash dialog opened through the table-window factory over a table window of the table
// host: shown over the window, it closes with its result and deletes itself.
#include "seatcashfixture.h"

#include "forms/table/seat/seatcashopener.h"
#include "forms/tablehost.h"

#include <QPointer>

namespace seatcashtest
{

namespace
{

TEST(SeatCashOpener, TheFactorysEntryOpensTheDialogAndReportsItsResult)
{
    // Before the host: a dialog still open when the window goes reports its close.
    std::vector<Poker::forms::CSeatCashResult> results;
    kavtest::CTableHost host;
    CRecordingSeatCashServices services(host.m_model);
    services.m_money['R'] = 50000;
    services.m_currencies.applyCurrency(SeatCashTest::currency(1, 'R', "USD", 2));
    Poker::forms::ISeatCashServices::setSource([&services](Poker::cdm::IClientSessionState*)
                                               { return &services; });
    // The windows go while the services live.
    struct CCloseWindows
    {
        kavtest::CTableHost& host;
        ~CCloseWindows()
        {
            host.closeAll();
            Poker::forms::ISeatCashServices::setSource(nullptr);
        }
    } closeWindows{host};
    const Poker::CTableInfoPermanent table = host.cashTable(6);
    host.m_model.m_tables.setBuyInRange(table.m_tableId, 4000, 20000);
    Poker::forms::CTableDialog* window = host.open(table);
    ASSERT_NE(window, nullptr);

    Poker::forms::registerSeatCash(Poker::forms::tableWindowFactory());
    ASSERT_TRUE(Poker::forms::tableWindowFactory().seatCash);
    Poker::forms::CSeatCashRequest request;
    request.tableId = table.m_tableId;
    request.range = Poker::forms::CTableBuyInRange{5000, 20000, 60, host.m_clock.utcText()};
    CSeatCashDialog* dialog = Poker::forms::openSeatCashDialog(
        *window, request, [&results](const Poker::forms::CSeatCashResult& r) { results.push_back(r); });
    ASSERT_NE(dialog, nullptr);
    QPointer<QObject> alive(dialog->qObject());
    Poker::cdm::CNotification currencies(Poker::cdm::CNotification::ntCurrenciesUpdate);
    dialog->queueNotification(&currencies);
    EXPECT_TRUE(dialog->dialogWindow()->isVisible());
    EXPECT_EQ(dialog->buyInRange().minAmount, 5000);
    dialog->buttonClicked(dialog->button(1));
    for (int i = 0; i < 100 && alive; ++i)
        QTest::qWait(10);
    // Its posted deletion.
    QTest::qWait(50);
    EXPECT_EQ(host.m_boxes.count(), 0) << host.m_boxes.texts().join("|").toStdString();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].result, 1);
    EXPECT_EQ(results[0].amount, 10000);
    EXPECT_FALSE(results[0].useCurrencyConversion);
    EXPECT_TRUE(alive.isNull());
}

} // namespace

} // namespace seatcashtest
