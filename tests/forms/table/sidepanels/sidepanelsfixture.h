/*
 * Runs the side panels against a recorder in place of the real services. SetUp() installs the
 * recorder and registers the panel makers with the window factory, so a panel opened afterwards
 * reaches the recorder for whatever it asks. What a panel requests ends up as text in m_calls, in
 * call order, and what it reads back comes from members the test fills in first. Time comes from
 * the host's clock, which moves when a test advances it. TearDown() closes the windows before it
 * withdraws the services, because open panels may still call them.
 */
#pragma once
// What the table side panels' tests share: the table host with a window that records the buttons
// it hears and the panels that leave it, the side panels' services recorded (requests, pages,
// purchases, layouts) over the host's clock, a monotonic clock and a scripted random source.

#include "forms/tablehost.h"
#include "timerdriver.h"

#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "forms/table/panels/tablesidepanels.h"
#include "forms/table/panels/tablesidepanelservices.h"
#include "forms/table/window/ctabledialog.h"
#include "forms/table/window/ctablewindowfactory.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/iform.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace sidepanelstest
{

using lum::base::CStringUtf8;

class CRecordingSidePanelServices : public Poker::forms::ITableSidePanelServices
{
public:
    explicit CRecordingSidePanelServices(const lum::base::IClock& clock) : m_clock(clock) {}

    const lum::base::IClock& clock() override { return m_clock; }
    int64_t monotonicMicroseconds() override { return m_monotonic; }
    // Hands out the scripted values front first and falls back to 7 once they run out: with 3 and
    // 9 queued, four calls return 3, 9, 7, 7.
    uint32_t randomValue() override
    {
        if (m_random.empty())
            return 7;
        const uint32_t v = m_random.front();
        m_random.pop_front();
        return v;
    }
    // Shares m_lastRequester with requestInsuranceDecision(), so it holds the sender of the latest
    // of either request.
    void requestTournamentPrizeDistribution(uint32_t tournamentId, const void* requester) override
    {
        m_calls.push_back("prizes " + std::to_string(tournamentId));
        m_lastRequester = requester;
    }
    Poker::cdm::CTournamentTableSummary tournamentStandings(uint32_t) override { return m_standings; }
    // The outs are joined by single spaces inside brackets: table 5, pot 0, amount 250 and outs 3
    // and 12 give "decision 5 0 250 [3 12]", and an empty list gives "[]".
    void requestInsuranceDecision(uint32_t tableId, uint32_t potIdx, int64_t amount,
                                  const std::vector<uint32_t>& outs, const void* requester) override
    {
        std::string call = "decision " + std::to_string(tableId) + " " + std::to_string(potIdx) + " " +
                           std::to_string(amount) + " [";
        for (size_t i = 0; i < outs.size(); ++i)
            call += (i ? " " : "") + std::to_string(outs[i]);
        m_calls.push_back(call + "]");
        m_lastRequester = requester;
    }
    // The number of outs is the index into m_odds. With two entries, 0 and 1 outs have odds while
    // 2 gives -1, and an empty vector gives -1 for every count.
    float insuranceOdds(int32_t, uint32_t outs) override
    {
        return outs < m_odds.size() ? m_odds[outs] : -1.0f;
    }
    int64_t currencyMultiplier(int32_t) override { return 100; }
    std::vector<Poker::cc::CClubPurchasingProduct> timeProducts() override { return m_products; }
    // Kept apart from the calls: a panel lists the products by itself.
    void requestTimeProducts(Poker::cc::IClubPurchasingServiceEvents*) override { ++m_timeProductRequests; }
    // A null product is recorded as id 0 instead of being dereferenced.
    void purchase(Poker::cc::IClubPurchasingServiceEvents*,
                  const Poker::cc::CClubPurchasingProductPtr& product, const CStringUtf8& extraData) override
    {
        m_calls.push_back("purchase " + std::to_string(product ? product->id : 0) + " " +
                          extraData.toStdString());
    }
    void listenToPurchases(Poker::cc::IClubPurchasingServiceEvents*, bool listen) override
    {
        m_listening = listen;
    }
    CStringUtf8 endpointUrl(const CStringUtf8& option) override { return "https://room.example/" + option; }
    void openWebPage(const CStringUtf8& url) override { m_calls.push_back("page " + url.toStdString()); }
    bool antiBotEnabled() override { return true; }
    bool closeTableWindow(const CStringUtf8& id, int result) override
    {
        m_calls.push_back("close " + id.toStdString() + " " + std::to_string(result));
        return true;
    }
    bool isLoggedIn() override { return m_loggedIn; }
    // Leaves m_loggedIn alone: isLoggedIn() keeps its answer even after a successful login, until
    // the test changes the member.
    bool runLogin(Poker::gui::IPokerDialog*) override
    {
        m_calls.push_back("login");
        return m_loginSucceeds;
    }
    void arrangeTablesTile() override { m_calls.push_back("tile"); }
    void arrangeTablesCascade() override { m_calls.push_back("cascade"); }
    void saveTablesLayout(const CStringUtf8& name) override
    {
        m_calls.push_back("save " + name.toStdString());
    }
    void applyTablesLayout(const CStringUtf8& name) override
    {
        m_calls.push_back("apply " + name.toStdString());
    }
    void checkTablesLayout() override { m_calls.push_back("check"); }
    int tablesLayoutKind() override { return m_layoutKind; }
    CStringUtf8 tablesLayoutName() override { return m_layoutName; }
    std::vector<CStringUtf8> tablesLayoutNames() override { return m_layoutNames; }

    const lum::base::IClock& m_clock;
    int64_t m_monotonic = 1000000000;
    std::deque<uint32_t> m_random;
    std::vector<std::string> m_calls;
    const void* m_lastRequester = nullptr;
    Poker::cdm::CTournamentTableSummary m_standings;
    std::vector<float> m_odds;
    std::vector<Poker::cc::CClubPurchasingProduct> m_products;
    int m_timeProductRequests = 0;
    bool m_listening = false;
    bool m_loggedIn = true;
    bool m_loginSucceeds = false;
    int m_layoutKind = layoutNone;
    CStringUtf8 m_layoutName;
    std::vector<CStringUtf8> m_layoutNames;
};

// A poker table window that records the buttons it hears and the panels that leave it.
class CRecordingTableWindow : public Poker::forms::CTableDialog
{
public:
    using CTableDialog::CTableDialog;
    // Ids 7 and 11612 stop here: they are recorded, but the base window never acts on them. Other
    // buttons are recorded first and then handled as usual.
    void buttonClicked(Poker::scl::IButton* button) override
    {
        const int id = Poker::scl::WIN(button)->ctrlID();
        m_buttons.push_back(id);
        if (id != 7 && id != 11612)
            CTableDialog::buttonClicked(button);
    }
    // Notes "id result" before the base class handles the closing, so the entry does not depend on
    // what that call does.
    void unregisterPokerDialog(Poker::gui::IPokerDialog* dialog, const CStringUtf8& id, int result) override
    {
        m_closed.push_back(id.toStdString() + " " + std::to_string(result));
        CTableDialog::unregisterPokerDialog(dialog, id, result);
    }
    std::vector<int> m_buttons;
    std::vector<std::string> m_closed;
};

class SidePanelsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The protocol is one instance for the whole process, so the catalogue outlives a single
        // test. Message type 7 serves as the probe: once it is known, registration is skipped.
        if (CProtocol::instance().messageType(7) == nullptr)
            Poker::catalogue::registerCatalogue(CProtocol::instance());
        Poker::forms::setTableSidePanelServices(&m_services);
        Poker::forms::registerTableSidePanels(Poker::forms::tableWindowFactory());
    }
    void TearDown() override
    {
        // Pending events run while the windows still exist; the second drain lets deletions posted
        // by closing finish while the services are still installed.
        settle();
        m_host.closeAll();
        settle();
        Poker::forms::setTableSidePanelServices(nullptr);
    }
    static void settle()
    {
        // Several rounds, because handling one event or deletion can post another. Deferred
        // deletions are sent explicitly since processEvents() alone does not deliver them here.
        for (int i = 0; i < 3; ++i)
        {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    CRecordingTableWindow* open(const Poker::CTableInfoPermanent& table)
    {
        return m_host.openAs<CRecordingTableWindow>(table);
    }
    // The panel must be non-null and also an IForm, as the result of the cast is used directly.
    static int resultOf(Poker::gui::IPokerPanel* panel)
    {
        return dynamic_cast<Poker::scl::IForm*>(panel)->modalResult();
    }
    // Looks the type up by name, so it works only after SetUp() has made sure the catalogue is
    // registered.
    static std::unique_ptr<Poker::CMessage> message(const char* type)
    {
        return CProtocol::instance().createMessage(nullptr, CProtocol::instance().messageType(type)->id());
    }
    // The room's answer to a request of the type sent by the requester.
    static std::unique_ptr<Poker::cdm::CNotification> response(std::unique_ptr<Poker::CMessage> reply,
                                                               const char* requestType, const void* requester)
    {
        // The reply moves into the notification as its message; an empty message of the request's
        // type goes in second, so a receiver can tell which request is answered.
        auto n = std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntResponse);
        n->setMessage(std::move(reply));
        n->setSecondMessage(message(requestType));
        n->setRequester(requester);
        return n;
    }

    // Must stay declared before m_services, which keeps a reference to this host's clock. Members
    // are destroyed in reverse order, so the clock outlives the recorder.
    kavtest::CTableHost m_host;
    CRecordingSidePanelServices m_services{m_host.m_clock};
};

} // namespace sidepanelstest
