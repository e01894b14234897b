/*
 * Replaces the wallet forms' services with a recording double and gives the tests a base fixture
 * that installs it. The forms read balances, currencies and tables from the double, and each
 * request they make becomes a line of text that a test compares. The fixture installs the double
 * in its constructor, before a derived fixture builds its windows, and withdraws it in its
 * destructor after pending deletions have run. Tests change the double's public fields directly to
 * set up a state.
 */
#pragma once
// What the wallet and seat-return tests share: recording wallet services (balances, money in play,
// currencies and requests set and recorded by the test, the tables store of the recording data
// model), the test currencies, a host window of the client skin and helpers to find and click.

#include "forms/wallet/walletformsservices.h"

#include "hostwindow.h"
#include "messageboxresponder.h"
#include "recordingdatamodel.h"
#include "sessiondouble.h"
#include "supportclock.h"
#include "tempsettings.h"
#include "testcurrencies.h"

#include "cdm/cnotification.h"
#include "clientcore/notify/cnotificationpump.h"
#include "records/money/ccurrencyinfo.h"
#include "scl/ui/iwindow.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace wallettest
{

using lum::base::CStringUtf8;

class CRecordingWalletServices : public Poker::forms::IWalletFormsServices
{
public:
    explicit CRecordingWalletServices(Poker::testsupport::CRecordingDataModel& model) : m_model(model) {}

    bool isLoggedIn() override { return m_loggedIn; }
    uint32_t playerId() override { return m_model.m_playerId; }
    std::vector<Poker::CCurrencyInfo> currencies() override { return m_currencies; }
    // Looking up a type that is not in the map adds it with zero, so an unknown currency has no
    // money and does not fail.
    int64_t money(int32_t moneyType) override { return m_money[moneyType]; }
    int64_t moneyInPlay(int32_t moneyType) override { return m_inPlay[moneyType]; }
    void requestGrantTicketList(const void* requester) override
    {
        record("GrantTicketListRequest", requester);
    }
    void requestBalance(const void* requester) override { record("GetBalance", requester); }
    void requestCurrencyList(const void* requester) override { record("GetCurrencyList", requester); }
    void addServicesListener(Poker::cc::IWebServicesRequestorEvents* listener) override
    {
        // Repeated registrations are kept as separate entries, so a test that checks the size
        // notices a double one.
        m_listeners.push_back(listener);
    }
    void removeServicesListener(Poker::cc::IWebServicesRequestorEvents* listener) override
    {
        // Removes every entry of this listener; an unknown one changes nothing.
        m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
    }
    void openAccountPage() override { m_lines.push_back("account page"); }
    bool openTicketsDialog() override
    {
        m_lines.push_back("tickets dialog");
        return true;
    }
    const Poker::cdm::CTablesStore* tablesStore() override { return &m_model.m_tables; }
    void sendTableMoneyReturn(uint32_t tableId, int64_t amount) override
    {
        // Returning 25050 from table 7 gives the line "TableMoneyReturn 7 25050".
        m_lines.push_back("TableMoneyReturn " + std::to_string(tableId) + " " + std::to_string(amount));
    }

    // Two decimals are both kept and shown, which makes amounts hundredths. The name also serves
    // as the ISO code.
    static Poker::CCurrencyInfo currency(uint32_t id, int32_t moneyType, const char* name)
    {
        Poker::CCurrencyInfo c;
        c.m_id = id;
        c.m_mt = moneyType;
        c.m_name = name;
        c.m_isoCode = name;
        c.m_prec = 2;
        c.m_precShow = 2;
        return c;
    }

    Poker::testsupport::CRecordingDataModel& m_model;
    bool m_loggedIn = true;
    // There is no 'A' currency by default; a test that needs one adds it before opening the panel.
    std::vector<Poker::CCurrencyInfo> m_currencies{currency(1, 'R', "USD"), currency(3, 'P', "PLAY"),
                                                   currency(2, 'f', "EUR")};
    std::map<int32_t, int64_t> m_money{{'R', 123456}, {'f', 5000}, {'P', 100000}};
    std::map<int32_t, int64_t> m_inPlay{{'R', 20000}};
    std::vector<std::string> m_lines;
    std::vector<Poker::cc::IWebServicesRequestorEvents*> m_listeners;

private:
    void record(const char* what, const void* requester)
    {
        // Only the presence of a requester is written, since its address differs from run to run
        // and could not be compared.
        m_lines.push_back(std::string(what) + (requester ? " requester" : ""));
    }
};

class WalletTest : public ::testing::Test
{
protected:
    // The members are complete when this body runs, so the installed pointer refers to a finished
    // object.
    WalletTest() { Poker::forms::IWalletFormsServices::install(&m_services); }
    ~WalletTest() override
    {
        // Forms waiting for deletion go first, while the services they may call are still
        // installed.
        settle();
        Poker::forms::IWalletFormsServices::install(nullptr);
    }

    // Lets queued work finish before a test looks at the result or tears down.
    static void settle()
    {
        for (int i = 0; i < 4; ++i)
        {
            // processEvents alone does not deliver deferred deletions here, so they are sent
            // explicitly. Several rounds are run because handling one event can post another.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            QTest::qWait(1);
        }
    }
    static QWidget* widgetOf(Poker::scl::IWindow& window) { return qobject_cast<QWidget*>(window.qObject()); }
    static std::string text(Poker::scl::IWindow& control) { return control.text().toStdString(); }

    // The order matters: the model is built over the clock, the pump over the session and the
    // services over the model, so each must come after what it refers to.
    Poker::testsupport::CTempSettings m_settings;
    Poker::testsupport::CSupportClock m_clock;
    Poker::testsupport::CRecordingDataModel m_model{m_clock};
    Poker::testsupport::CTestCurrencies m_testCurrencies;
    Poker::testsupport::CSessionDouble m_session;
    Poker::cc::CNotificationPump m_pump{&m_session, false};
    CRecordingWalletServices m_services{m_model};
};

} // namespace wallettest
