/*
 * Puts a seat-cash dialog on screen with no server behind it: SetUp redirects the dialog's service
 * lookup to a double, and open() builds and shows the dialog. A test writes money, currencies and
 * rates into that double and the data model, and the dialog reads them back through the services
 * interface. List requests are only noted down, so data arrives when a helper fills a store and
 * queues the matching notification. TearDown closes the dialog before it takes the redirected
 * lookup away.
 */
#pragma once
// What the seat-cash tests share: the recording seat-cash services over the recording data model
// (its tables and games stores and player), with currencies, rates and balances set by the test
// and the currency and rate requests recorded; the player's options; a cash table of blinds
// 1.00/2.00 in dollars with the table range 40.00-200.00; the message-box responder.

#include "forms/table/seat/cseatcashdialog.h"
#include "forms/table/seat/iseatcashservices.h"
#include "forms/table/window/ctablewindowfactory.h"

#include "messageboxresponder.h"
#include "recordingdatamodel.h"
#include "recordingoptionsmodel.h"
#include "sessiondouble.h"
#include "supportclock.h"
#include "tablefixtures.h"
#include "tempsettings.h"
#include "testcurrencies.h"

#include "cdm/cnotification.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/notify/cnotificationpump.h"
#include "config/valueconverters.h"
#include "records/money/ccurrencyexchangerateinfo.h"
#include "records/money/ccurrencyinfo.h"
#include "records/table/ctableplayerinfo.h"
#include "scl/ui/iform.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace seatcashtest
{

using lum::base::CStringUtf8;
using Poker::forms::CSeatCashDialog;
using Poker::testsupport::CTableFixtures;

class CRecordingSeatCashServices : public Poker::forms::ISeatCashServices
{
public:
    // Keeps a reference to the model, so the model has to outlive this object.
    explicit CRecordingSeatCashServices(Poker::testsupport::CRecordingDataModel& model) : m_model(model) {}

    const Poker::cdm::CTablesStore* tablesStore() const override { return &m_model.m_tables; }
    Poker::cdm::CGames* gamesStore() const override { return &m_model.m_games; }
    bool isLoggedIn() const override { return m_loggedIn; }
    uint32_t playerId() const override { return m_model.m_playerId; }
    bool hasPendingSitDown(uint32_t tableId) const override
    {
        // Looked up among the requests the model has recorded, by table id, so there is no
        // separate flag for a test to keep in step.
        return m_model.hasPendingRequestWithField(11, "tableId", tableId);
    }
    uint32_t accountCurrencyId() const override { return m_accountCurrencyId; }
    int64_t money(int32_t moneyType) const override
    {
        // Uses find because the method is const and a money type the test never set has to read as
        // 0.
        const auto it = m_money.find(moneyType);
        return it != m_money.end() ? it->second : 0;
    }
    const Poker::cdm::CCurrencies& currencies() const override { return m_currencies; }
    bool exchangeRate(uint32_t from, uint32_t to, Poker::cdm::CCurrencyExchangeRateInfoEx& out) const override
    {
        return m_rates.getRate(from, to, out);
    }
    // Nothing is answered here: the name is noted and the dialog goes on waiting until the test
    // queues the notification. The requester argument is ignored.
    void requestCurrencyList(const void*) override { m_requests.push_back("CurrencyList"); }
    void requestCurrencyExchangeRateList(const void*) override
    {
        m_requests.push_back("CurrencyExchangeRateList");
    }
    Poker::cc::CAppGameOptions* gameOptions() const override { return m_options; }
    const lum::base::IClock& clock() const override { return m_model.m_clock; }

    Poker::testsupport::CRecordingDataModel& m_model;
    bool m_loggedIn = true;
    // 1 is the id fillCurrencies gives to dollars, the table's currency; a test sets 2 for a euro
    // account, which brings in the conversion.
    uint32_t m_accountCurrencyId = 1;
    std::map<int32_t, int64_t> m_money;
    Poker::cdm::CCurrencies m_currencies;
    Poker::cdm::CCurrencyExchangeRates m_rates;
    std::vector<std::string> m_requests;
    // Not owned, and null until SetUp points it at the fixture's options.
    Poker::cc::CAppGameOptions* m_options = nullptr;
};

class SeatCashTest : public ::testing::Test
{
protected:
    static constexpr uint32_t kTableId = CTableFixtures::kCashTableId;

    void SetUp() override
    {
        Poker::setDefaultConverters();
        m_model.install();
        m_services.m_options = &m_options;
        // The lambda ignores the session state and captures the fixture, so it has to be replaced
        // before the fixture is destroyed; TearDown does that.
        Poker::forms::ISeatCashServices::setSource([this](Poker::cdm::IClientSessionState*)
                                                   { return &m_services; });
        // Amounts are in cents: blinds 100/200 are 1.00/2.00, so the range 4000 to 20000 is 20 to
        // 100 big blinds. A test wanting another table repeats these two calls with the same id.
        m_fixtures.addCashTable(kTableId, 'H', 'U', 100, 200, 6, 'R');
        m_model.m_tables.setBuyInRange(kTableId, 4000, 20000);
        // 500.00, more than the table maximum of 200.00, so money limits nothing unless a test
        // lowers it.
        m_services.m_money['R'] = 50000;
    }
    void TearDown() override
    {
        // Comes first because closing still runs the event loop, and dialog code run there may
        // need the services.
        closeDialog();
        Poker::forms::ISeatCashServices::setSource(nullptr);
        Poker::forms::resetTableWindowFactory();
        m_model.uninstall();
    }

public:
    static Poker::CCurrencyInfo currency(uint32_t id, int32_t moneyType, const char* iso, int32_t decimals)
    {
        Poker::CCurrencyInfo c;
        c.m_id = id;
        c.m_mt = moneyType;
        c.m_isoCode = iso;
        c.m_name = iso;
        c.m_flags = Poker::CCurrencyInfo::flagActive | Poker::CCurrencyInfo::flagRealMoneyType;
        c.m_prec = decimals;
        c.m_precShow = decimals;
        return c;
    }

protected:
    // Dollars 'R' (id 1) and euros 'f' (id 2) with two decimals, into the store.
    void fillCurrencies()
    {
        m_services.m_currencies.applyCurrency(currency(1, 'R', "USD", 2));
        m_services.m_currencies.applyCurrency(currency(2, 'f', "EUR", 2));
    }
    // The rate euro -> dollar 1.08696 (precision 5), into the store.
    void fillRates()
    {
        // The rate is m_er divided by ten to the power m_prec: 108696 / 100000 = 1.08696. A
        // balance of 25000 (250.00 euros) is thus worth 27174, or 271.74 dollars.
        Poker::CCurrencyExchangeRateInfo r;
        r.m_cf = 2;
        r.m_ct = 1;
        r.m_mtf = 'f';
        r.m_mtt = 'R';
        r.m_er = 108696;
        r.m_prec = 5;
        m_services.m_rates.setRate(r);
    }
    void notify(int kind, uint32_t objectId = 0)
    {
        // Needs a dialog from open(); m_dialog is not checked for null.
        Poker::cdm::CNotification n(kind);
        n.setObjectId(objectId);
        m_dialog->queueNotification(&n);
    }
    void answerCurrencies()
    {
        // The store is filled before the notification goes out, so the data is there when the
        // dialog handles it.
        fillCurrencies();
        notify(Poker::cdm::CNotification::ntCurrenciesUpdate);
    }
    void answerRates()
    {
        fillRates();
        notify(Poker::cdm::CNotification::ntCurrencyExchangeRatesUpdate);
    }

    // The player's record at the table (seated with chips, entries).
    void seatPlayer(int64_t cash, uint64_t entries = 1)
    {
        Poker::CTablePlayerInfo p;
        // The same id that playerId() of the services reports, which makes this record the
        // player's own.
        p.m_playerId = m_model.m_playerId;
        p.m_cash = cash;
        p.m_entryCnt = entries;
        m_model.m_tables.setSeatedPlayers(kTableId, {p});
    }

    // The server's range received now, valid for the seconds.
    Poker::forms::CTableBuyInRange range(int64_t minimum, int64_t maximum, uint32_t seconds) const
    {
        // Stamped from the fixture's clock, on which the model is also built, not from system
        // time.
        return Poker::forms::CTableBuyInRange{minimum, maximum, seconds, m_clock.utcText()};
    }

    // With addChips the constructor without a range is used and r is ignored. Passing answer as
    // false leaves the currency list unanswered, so a test can choose the order, such as rates
    // before currencies. The returned reference ends with closeDialog() or the next open().
    CSeatCashDialog& open(const Poker::forms::CTableBuyInRange& r, bool addChips = false, bool answer = true)
    {
        if (addChips)
            m_dialog = std::make_unique<CSeatCashDialog>(&m_session, &m_pump, nullptr, kTableId, 0, true,
                                                         false, 0, 0);
        else
            m_dialog = std::make_unique<CSeatCashDialog>(&m_session, &m_pump, nullptr, kTableId, 0, r, false,
                                                         false, 0, 0);
        m_dialog->createTopLevelForm(nullptr);
        m_dialog->showWindowImmediately(true);
        settle();
        if (answer)
            answerCurrencies();
        return *m_dialog;
    }
    void closeDialog()
    {
        // A test may close the dialog itself and TearDown then calls this again, so a missing
        // dialog or window is accepted. Events are processed before the object is deleted.
        if (m_dialog && m_dialog->isWindow())
            m_dialog->destroyWindow();
        settle();
        m_dialog.reset();
    }

    static void settle()
    {
        // Several rounds, because handling one event can post another; the short wait lets timers
        // that are due fire. Longer timers are not waited for.
        for (int i = 0; i < 4; ++i)
        {
            QCoreApplication::processEvents();
            QTest::qWait(1);
        }
    }
    static std::string text(Poker::scl::IWindow* w) { return w->text().toStdString(); }
    std::string edit() const { return text(Poker::scl::WIN(m_dialog->moneyEdit())); }
    void typeAmount(const char* amount) { Poker::scl::WIN(m_dialog->moneyEdit())->setText(amount); }
    void typeSetting(int id, const char* value)
    {
        Poker::scl::WIN(m_dialog->settingsEdit(id))->setText(value);
    }
    void check(int id, bool on) { m_dialog->checkBox(id)->setCheckState(on, true); }
    bool checked(int id) const { return m_dialog->checkBox(id)->checkState(); }

    Poker::testsupport::CTempSettings m_settings;
    // Declaration order matters from here: the clock is built before the model, and the model
    // before the fixtures and services that refer to it.
    Poker::testsupport::CSupportClock m_clock;
    Poker::testsupport::CRecordingDataModel m_model{m_clock};
    CTableFixtures m_fixtures{m_model};
    Poker::testsupport::CTestCurrencies m_testCurrencies;
    Poker::testsupport::CRecordingOptionsModel m_optionsModel;
    Poker::cc::CAppGameOptions m_options{m_optionsModel};
    Poker::testsupport::CSessionDouble m_session;
    Poker::cc::CNotificationPump m_pump{&m_session, false};
    Poker::testsupport::CMessageBoxResponder m_boxes{true};
    CRecordingSeatCashServices m_services{m_model};
    // Declared last and so destroyed first, while the session, pump and services it was given or
    // looks up still exist.
    std::unique_ptr<CSeatCashDialog> m_dialog;
};

} // namespace seatcashtest
