// The cashier forms over a started application manager against the local room: the classic
// cashier shows the room's balance and its in-play refresh starts on the room's answer, the room's
// stand-in deposit raises the balance it shows after a refresh, a transfer the room refuses shows
// the room's text in the transfer dialog, which stays open, and the financial history lists the
// room's bookings of the day and exports them.
#include "../clientcore/appmanagertestsupport.h"
#include "../clientcore/sessionfakes.h"
#include "../room/roomtestsupport.h"
#include "messageboxresponder.h"
#include "roomappstart.h"

#include "catalogue/transferrefusals.h"
#include "cdm/cclientdatamodel.h"
#include "cdm/config/cminiconfig.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/net/cnetworkclient.h"
#include "clientcore/net/cnetworkrequest.h"
#include "clientcore/notify/cnotificationpump.h"
#include "forms/cashier/cashierformsservices.h"
#include "forms/cashier/ccashierclassicdialog.h"
#include "forms/cashier/cfinancialhistorydialog.h"
#include "forms/cashier/ctransferrealmoneydialog.h"
#include "records/player/cplayerinfo.h"
#include "scl/base/qtcustomtimer.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iedit.h"
#include "scl/ui/istatic.h"
#include "utils/pokerformatter.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace roomcashiertest
{

using lum::base::CStringUtf8;
using Poker::scl::WIN;
using V = Poker::forms::CCashierClassicDialog;

std::string text(const CStringUtf8& value)
{
    return std::string(value.c_str(), value.size());
}

// Takes one completion of the stand-in deposit.
class CDepositListener : public Poker::cc::INetworkClientEvents
{
public:
    void networkRequestComplete(Poker::cc::CNetworkClient*, const Poker::cc::CNetworkRequest*, bool ok,
                                const CStringUtf8& answer) override
    {
        done = true;
        success = ok;
        reply = text(answer);
    }
    // The page's JSON answer is judged by the test.
    bool isRequestSucceeded(Poker::cc::CNetworkClient*, const Poker::cc::CNetworkRequest*,
                            const CStringUtf8&) override
    {
        return true;
    }
    bool done = false;
    bool success = false;
    std::string reply;
};

// The transfer's confirmation answered yes; nothing else is opened.
class CConfirmingDialogs : public Poker::forms::ICashierDialogs
{
public:
    void openWebWindow(EWebWindow, const CStringUtf8&, Poker::gui::IPokerDialog&) override {}
    void runModal(EModalDialog, Poker::gui::IPokerDialog&) override {}
    int runTransferConfirmation(Poker::gui::IPokerDialog&, const Poker::CPlayerInfoLight& recipient,
                                int64_t amount, const CStringUtf8&) override
    {
        confirmed.push_back(text(recipient.m_nick) + " " + std::to_string(amount));
        return 1;
    }
    std::vector<std::string> confirmed;
};

class RoomCashier : public ::testing::Test
{
protected:
    void start(const std::vector<std::string>& extra)
    {
        roomtest::registerCatalogueOnce();
        std::vector<std::string> args{"--http-root", m_docs.path()};
        args.insert(args.end(), extra.begin(), extra.end());
        m_room = std::make_unique<roomtest::Room>(
            args, std::vector<roomtest::AccountSpec>{{"alice", "pw-Secret-91", "", ""},
                                                     {"friend", "fr1endly", "", ""}});
        m_manager.setSessionUi(&m_sessionUi);
        ASSERT_TRUE(roomapptest::startApp(*m_room, m_home, m_manager, m_windows, m_mainWindow));
        ASSERT_TRUE(roomapptest::logIn(*m_room, m_manager));
        ASSERT_TRUE(until([&] { return !model().account().info().nickName.empty(); }));
    }
    void TearDown() override
    {
        V::closeClassicCashier();
        Poker::forms::setCashierDialogs(nullptr);
        m_manager.setSessionUi(nullptr);
        Poker::cc::CAppManager::setInstance(nullptr);
        m_manager.stopApp();
    }

    // Runs the manager's events until the condition holds (or the room's time limit passes).
    static bool until(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < roomtest::kLimit.count())
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(2);
        }
        return done();
    }
    Poker::cdm::CClientDataModel& model() { return *m_manager.dataModel(); }
    Poker::cc::CNotificationPump* pump() { return m_manager.notificationPump(); }
    static std::string staticText(Poker::scl::IStatic* control) { return text(WIN(control)->text()); }
    static std::string realMoney(int64_t amount)
    {
        return text(Poker::utils::formatFunds(amount, 'R', true, true, false));
    }

    // The room's stand-in deposit page credits the logged-in player's purse.
    bool deposit(long long amount)
    {
        const std::string output = m_room->output();
        const std::string prefix = "localroom: https 127.0.0.1:";
        const auto at = output.find(prefix);
        if (at == std::string::npos)
            return false;
        const int port = std::atoi(output.c_str() + at + prefix.size());
        Poker::cc::CNetworkClient http;
        http.addCaCertificates(QSslCertificate::fromPath(QString::fromStdString(m_room->dir() + "/ca.pem")));
        auto* request = new Poker::cc::CNetworkRequest(
            Poker::cc::CNetworkRequest::Post,
            CStringUtf8(("https://127.0.0.1:" + std::to_string(port) + "/cashier/deposit/credit").c_str()));
        request->addFormDataPart(CStringUtf8("auth"), model().miniConfig().getSessionAuth());
        request->addFormDataPart(CStringUtf8("amount"), CStringUtf8(std::to_string(amount).c_str()));
        request->addFormDataPart(CStringUtf8("moneyType"), CStringUtf8("R"));
        CDepositListener listener;
        http.executeRequest(request, &listener, true);
        const bool credited = until([&] { return listener.done; }) && listener.success &&
                              listener.reply.find("\"ok\":true") != std::string::npos;
        if (!credited)
            ADD_FAILURE() << "deposit answer: " << listener.reply;
        return credited;
    }

    nettest::TempDir m_docs;
    std::unique_ptr<roomtest::Room> m_room;
    appmanagertest::CManagerHome m_home;
    appmanagertest::CFakeWindows m_windows;
    appmanagertest::CFakeMainWindow m_mainWindow;
    sessiontest::Log m_log;
    sessiontest::CFakeSessionUi m_sessionUi{m_log};
    Poker::cc::CAppManager m_manager{nullptr};
};

TEST_F(RoomCashier, ClassicCashierShowsTheBalanceTheStandInDepositRaises)
{
    ASSERT_NO_FATAL_FAILURE(start({}));
    V* cashier = V::openClassicCashier();
    ASSERT_TRUE(cashier->isWindow());
    // The room's table-stacks answer fills it and starts the in-play refresh.
    ASSERT_TRUE(until([&] { return cashier->findTimer(V::kInPlayTimerId) != nullptr; }))
        << m_room->conversation();
    const int64_t before = model().account().money('R');
    EXPECT_EQ(staticText(cashier->value(V::realValue)), realMoney(before));
    EXPECT_EQ(staticText(cashier->value(V::nickValue)), "alice");

    ASSERT_TRUE(deposit(5000)) << m_room->output();
    qobject_cast<QAbstractButton*>(WIN(cashier->button(V::kRefreshId))->qObject())->click();
    EXPECT_TRUE(until([&] { return staticText(cashier->value(V::realValue)) == realMoney(before + 5000); }))
        << staticText(cashier->value(V::realValue)) << " " << m_room->conversation();
    EXPECT_EQ(model().account().money('R'), before + 5000);
}

TEST_F(RoomCashier, RefusedTransferShowsTheRoomsText)
{
    ASSERT_NO_FATAL_FAILURE(start({"--fault", "refuse-transfer"}));
    CConfirmingDialogs dialogs;
    Poker::forms::setCashierDialogs(&dialogs);
    const int64_t before = model().account().money('R');
    Poker::forms::CTransferRealMoneyDialog dialog(&model(), pump());
    dialog.createDialog(nullptr);
    ASSERT_TRUE(dialog.isWindow());
    Poker::testsupport::CMessageBoxResponder boxes(true);
    WIN(dialog.amountEdit())->setText("10");
    WIN(dialog.nickEdit())->setText("friend");
    dialog.buttonClicked(dialog.okButton());
    ASSERT_TRUE(until([&] { return boxes.count() > 0; })) << m_room->conversation();
    EXPECT_EQ(dialogs.confirmed, std::vector<std::string>{"friend 1000"});
    // The skin's words for the room's reason (its id where the manager's bundle lacks it).
    const std::string closed =
        text(dialog.getText("dlg.transfer-real-money.refused." + CStringUtf8::fromInt32(Poker::trClosed)));
    EXPECT_EQ(boxes.texts().front().toStdString(), closed);
    EXPECT_TRUE(dialog.isWindow());
    EXPECT_EQ(model().account().money('R'), before);
    dialog.closeForm(0);
}

TEST_F(RoomCashier, FinancialHistoryListsAndExportsTheRoomsBookings)
{
    ASSERT_NO_FATAL_FAILURE(start({}));
    ASSERT_TRUE(deposit(5000)) << m_room->output();
    CConfirmingDialogs dialogs;
    Poker::forms::setCashierDialogs(&dialogs);
    // Answers the transfer's success box and any later one.
    Poker::testsupport::CMessageBoxResponder boxes(true);
    {
        Poker::forms::CTransferRealMoneyDialog transfer(&model(), pump());
        transfer.createDialog(nullptr);
        ASSERT_TRUE(transfer.isWindow());
        WIN(transfer.amountEdit())->setText("10");
        WIN(transfer.nickEdit())->setText("friend");
        transfer.buttonClicked(transfer.okButton());
        // The room booked it: the dialog closes with its success box.
        ASSERT_TRUE(until([&] { return !transfer.isWindow(); })) << m_room->conversation();
    }
    using H = Poker::forms::CFinancialHistoryDialog;
    H history(&model(), pump());
    history.createDialog(nullptr);
    ASSERT_TRUE(history.isWindow());
    // The room stamps its bookings in UTC and the period boxes count local days (three hours east
    // here): late in the UTC day "today" is already tomorrow, so the player picks the last week.
    qobject_cast<QAbstractButton*>(WIN(history.periodBox(H::kWeekId))->qObject())->click();
    qobject_cast<QAbstractButton*>(WIN(history.updateButton())->qObject())->click();
    const auto listed = [&](const std::string& notes)
    {
        for (const Poker::CTransHistoryRec& row : history.rows())
            if (text(row.m_notes) == notes)
                return true;
        return false;
    };
    ASSERT_TRUE(until([&] { return listed("deposit") && listed("friend"); })) << m_room->conversation();
    // The transfer's row names the move and the receiver; its fee is a row of its own.
    for (int row = 0; row < int(history.rows().size()); ++row)
    {
        if (history.rows()[size_t(row)].m_type == 'M')
        {
            EXPECT_EQ(history.rows()[size_t(row)].m_amount, -1000);
            EXPECT_EQ(text(history.cellText(row, "transaction_type")), "Transfer to friend");
        }
    }

    QTemporaryDir folder;
    const QString path = folder.filePath("history.csv");
    ASSERT_TRUE(history.exportCsv(CStringUtf8(path.toUtf8().constData())));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString csv = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(csv.contains("Transfer to friend")) << csv.toStdString();
    EXPECT_TRUE(csv.contains("deposit")) << csv.toStdString();
    history.closeForm(0);
}

} // namespace roomcashiertest
