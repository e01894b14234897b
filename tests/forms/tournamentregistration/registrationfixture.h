/*
 * The dialogs reach the outside through one globally set services object, and the fixture puts a
 * recording one there. Calls that would send something are written to lists and answered by
 * nobody, so a test plays the reply itself with respond() or notify() and then lets settle() run
 * the event loop. State the dialogs read comes from public members that the test sets, or from the
 * data model's store. SetUp installs the model and then the services; TearDown removes them in the
 * reverse order.
 */
#pragma once
// What the registration, tickets and invitation tests share: the recording registration services
// (the player's money, currencies and rates, the tournaments store of the recording data model, the
// requests sent and the manager's registrations), the dialog under test in a top-level window,
// replies made as the data model delivers them, and the message-box responder.

#include "forms/tournamentregistration/itournamentregistrationservices.h"

#include "messageboxresponder.h"
#include "recordingdatamodel.h"
#include "sessiondouble.h"
#include "supportclock.h"
#include "tempsettings.h"
#include "testcurrencies.h"

#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "cdm/messagehelpers.h"
#include "clientcore/notify/cnotificationpump.h"
#include "config/valueconverters.h"
#include "records/money/ccurrencyexchangerateinfo.h"
#include "records/money/ccurrencyinfo.h"
#include "records/tournament/cgrantticketinfo.h"
#include "scl/ui/iwindow.h"
#include "serializer/cprotocol.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace registrationtest
{

using lum::base::CStringUtf8;

// One registration the manager was asked for.
struct CRegistration
{
    // registerInTournament() fills this struct by position, so the order of the fields must match
    // the order of values there.
    uint32_t tournamentId = 0;
    uint32_t entry = 0;
    uint32_t ticketId = 0;
    // Kept only as an address to compare with the dialog; it is not owned.
    const void* owner = nullptr;
    bool convert = false;
    uint32_t srcCurrencyId = 0;
    int64_t rate = 0;
    uint32_t precision = 0;
};

// Request methods drop the requester and keep a text: the request's name, followed by its argument
// if it has one. Tests compare these texts exactly, so changing one breaks the counts.
class CRecordingRegistrationServices : public Poker::forms::ITournamentRegistrationServices
{
public:
    // Keeps a reference and two plain pointers and owns none of them, so the model, the session
    // and the pump must outlive this object.
    explicit CRecordingRegistrationServices(Poker::testsupport::CRecordingDataModel& model,
                                            Poker::cdm::IClientSessionState* session,
                                            Poker::cc::CNotificationPump* pump)
        : m_model(model), m_session(session), m_pump(pump)
    {
    }

    Poker::cdm::IClientSessionState* session() override { return m_session; }
    Poker::cc::CNotificationPump* pump() override { return m_pump; }
    bool isLoggedIn() const override { return m_loggedIn; }
    // Comes from the data model, so both agree on the player; the fixture sets it to 77.
    uint32_t playerId() const override { return m_model.m_playerId; }
    uint32_t accountCurrencyId() const override { return m_accountCurrencyId; }
    // Keyed by money type code such as 'R', not by currency id. A type the test did not set reads
    // as 0.
    int64_t money(int32_t moneyType) const override
    {
        const auto it = m_money.find(moneyType);
        return it != m_money.end() ? it->second : 0;
    }
    const Poker::cdm::CCurrencies& currencies() const override { return m_currencies; }
    bool exchangeRate(uint32_t from, uint32_t to, Poker::cdm::CCurrencyExchangeRateInfoEx& out) const override
    {
        return m_rates.getRate(from, to, out);
    }
    // Tournaments are read from the data model's store, so a test puts them there and not into
    // this class.
    std::vector<Poker::CTournamentInfo> tournaments() const override
    {
        return m_model.m_tournaments.getTournaments();
    }
    Poker::CTournamentInfoEx tournamentInfo(uint32_t id) const override
    {
        return m_model.m_tournaments.getTournamentInfo(id);
    }
    // True only for ids the test put into m_registered; registerInTournament() does not add to it.
    bool isRegisteredInTournament(uint32_t id) const override { return m_registered.count(id) != 0; }
    // This answer comes from m_pendingTypes, while the variant with a field asks the data model. A
    // test that needs both has to set up both.
    bool hasPendingRequest(int typeId) const override { return m_pendingTypes.count(typeId) != 0; }
    bool hasPendingRequestWithField(int typeId, const char* field, int64_t value) const override
    {
        return m_model.hasPendingRequestWithField(typeId, field, value);
    }
    void requestBalance(const void*) override { m_requests.push_back("Balance"); }
    void requestCurrencyList(const void*) override { m_requests.push_back("CurrencyList"); }
    void requestCurrencyExchangeRateList(const void*) override
    {
        m_requests.push_back("CurrencyExchangeRateList");
    }
    void requestGrantTicketList(const void*) override { m_requests.push_back("GrantTicketList"); }
    void requestGrantTicketListForTournament(uint32_t id, const void*) override
    {
        m_requests.push_back("GrantTicketListForTournament " + std::to_string(id));
    }
    void requestTournamentsListForGrantTicket(uint32_t id, const void*) override
    {
        m_requests.push_back("TournamentsListForGrantTicket " + std::to_string(id));
    }
    void requestConvertGrantTicketToMoney(uint32_t id, const void*) override
    {
        m_requests.push_back("ConvertGrantTicketToMoney " + std::to_string(id));
    }
    // The type is written as a decimal number: -1 gives "TournamentsList -1" and 'S' gives
    // "TournamentsList 83".
    void requestTournamentsList(int32_t type, const void*) override
    {
        m_requests.push_back("TournamentsList " + std::to_string(type));
    }
    bool fastTournamentRegistration() const override { return m_fast; }
    // Keeps the current value and also the history, so a test can tell a setting written again
    // with the same value from one not written at all.
    void setFastTournamentRegistration(bool on) override
    {
        m_fast = on;
        m_fastSets.push_back(on);
    }
    // Records the call and changes nothing else: no money is taken and the tournament does not
    // become registered. Of the tournament only the id is kept.
    void registerInTournament(const Poker::CTournamentInfoEx& t, uint32_t entry, uint32_t ticketId,
                              const void* owner, bool convert, uint32_t src, int64_t rate,
                              uint32_t precision) override
    {
        m_registrations.push_back(
            CRegistration{t.m_id, entry, ticketId, owner, convert, src, rate, precision});
    }
    void requestLobbyTournamentInfo(uint32_t id, const void*) override
    {
        m_requests.push_back("LobbyTournamentInfo " + std::to_string(id));
    }
    void showTournamentLobby(uint32_t id) override { m_lobbies.push_back(id); }
    void openCashier() override { ++m_cashierOpened; }
    bool isLobbyConnected() const override { return m_lobbyConnected; }
    void tellPlayer(const lum::base::CStringUtf8& caption, const lum::base::CStringUtf8& text) override
    {
        m_told.push_back(caption.toStdString() + ": " + text.toStdString());
    }
    // A key the test did not set gives an empty text, not an error.
    CStringUtf8 endpointUrl(const CStringUtf8& key) override
    {
        const auto it = m_endpoints.find(key.toStdString());
        return it != m_endpoints.end() ? CStringUtf8(it->second) : CStringUtf8();
    }
    std::vector<CStringUtf8> roomHosts() override { return m_roomHosts; }
    CStringUtf8 authText() override { return m_auth; }
    CStringUtf8 languageCode() override { return m_language; }
    Poker::cc::CNetworkClient* networkClient() override { return m_networkClient; }
    // The data model's clock, so the dialogs and the model see the same time.
    const lum::base::IClock& clock() const override { return m_model.m_clock; }

    Poker::testsupport::CRecordingDataModel& m_model;
    Poker::cdm::IClientSessionState* m_session;
    Poker::cc::CNotificationPump* m_pump;
    bool m_loggedIn = true;
    bool m_lobbyConnected = true;
    // What the player was told ("caption: text"), in order.
    std::vector<std::string> m_told;
    // Matches the id that the registration tests give to dollars.
    uint32_t m_accountCurrencyId = 1;
    std::map<int32_t, int64_t> m_money;
    Poker::cdm::CCurrencies m_currencies;
    Poker::cdm::CCurrencyExchangeRates m_rates;
    std::set<uint32_t> m_registered;
    std::set<int> m_pendingTypes;
    std::vector<std::string> m_requests;
    bool m_fast = false;
    std::vector<bool> m_fastSets;
    std::vector<CRegistration> m_registrations;
    std::vector<uint32_t> m_lobbies;
    int m_cashierOpened = 0;
    std::map<std::string, std::string> m_endpoints;
    std::vector<CStringUtf8> m_roomHosts;
    CStringUtf8 m_auth = "secret-auth";
    CStringUtf8 m_language = "en";
    // Null unless a test sets it; the room tests put the room's client here. Not owned.
    Poker::cc::CNetworkClient* m_networkClient = nullptr;
};

// The ISO code also serves as the name, and stored and shown precision are equal. With 2 decimals
// an amount of 550 stands for 5.50.
inline Poker::CCurrencyInfo currency(uint32_t id, int32_t moneyType, const char* iso, int32_t decimals)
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

// The money type is fixed to 'R'; a ticket in other money needs m_moneyType changed afterwards.
inline Poker::CGrantTicketInfo ticket(uint32_t id, const char* name, int64_t amount, const char* expires,
                                      bool convertible = true, int32_t status = 'A')
{
    Poker::CGrantTicketInfo t;
    t.m_id = id;
    t.m_name = name;
    t.m_amount = amount;
    t.m_expirationDate = expires;
    t.m_isConvertible = convertible;
    t.m_status = status;
    t.m_moneyType = 'R';
    return t;
}

class RegistrationFixture : public ::testing::Test
{
protected:
    // A derived SetUp calls this one first, since it makes the message types known and puts the
    // services in place before a dialog is built.
    void SetUp() override
    {
        Poker::setDefaultConverters();
        // The protocol is one instance for the whole process and outlives each test. Finding type
        // 7 means that an earlier test has already registered the catalogue, so it is not
        // registered twice.
        if (CProtocol::instance().messageType(7) == nullptr)
            Poker::catalogue::registerCatalogue(CProtocol::instance());
        m_model.m_playerId = 77;
        m_model.install();
        Poker::forms::setTournamentRegistrationServices(&m_services);
    }
    // The global pointer is cleared because m_services is destroyed with the fixture. Derived
    // classes close their dialog before calling this.
    void TearDown() override
    {
        Poker::forms::setTournamentRegistrationServices(nullptr);
        m_model.uninstall();
    }

public:
    // Several rounds are needed because handling one event may post another. The four waits of
    // about 1 ms let very short timers run; anything slower needs a loop around this, as in
    // waitForBoxes().
    static void settle()
    {
        for (int i = 0; i < 4; ++i)
        {
            QCoreApplication::processEvents();
            QTest::qWait(1);
        }
    }
    static std::string text(Poker::scl::IWindow* w)
    {
        return w ? w->text().toStdString() : std::string("<none>");
    }
    // False for a null pointer and for a control without a window, so a test can ask about
    // controls that may not exist.
    static bool shown(Poker::scl::IWindow* w) { return w && w->isWindow() && w->isVisible(); }

    // A reply as the data model delivers it: the reply, the request as sent, the requester.
    template <typename Dialog>
    static void respond(Dialog& dialog, std::unique_ptr<Poker::CMessage> reply,
                        std::unique_ptr<Poker::CMessage> request)
    {
        // Carries both messages, so the dialog can see which request is being answered.
        Poker::cdm::CNotification n(Poker::cdm::CNotification::ntResponse);
        n.setMessage(std::move(reply));
        n.setSecondMessage(std::move(request));
        // The requester is the address of the dialog as its static type. Pass the concrete dialog
        // and not a reference to one of its bases, whose address could differ.
        n.setRequester(static_cast<const void*>(&dialog));
        dialog.queueNotification(&n);
    }
    // For notifications that carry no message, only a kind and perhaps an object id.
    template <typename Dialog> static void notify(Dialog& dialog, int kind, uint32_t objectId = 0)
    {
        Poker::cdm::CNotification n(kind);
        n.setObjectId(objectId);
        dialog.queueNotification(&n);
    }
    static std::unique_ptr<Poker::CMessage> message(int typeId) { return Poker::cdm::newMessage(typeId); }
    // The general result reply, message type 1, with a code and an optional text for the player.
    static std::unique_ptr<Poker::CMessage> result(int code, const char* text = "")
    {
        auto m = message(1);
        m->set<int>("resultCode", code);
        m->set<CStringUtf8>("text", CStringUtf8(text));
        return m;
    }
    // The type is a parameter because the caller chooses which ticket request is answered. An
    // empty list gives a reply with no items.
    static std::unique_ptr<Poker::CMessage> ticketsReply(int typeId,
                                                         const std::vector<Poker::CGrantTicketInfo>& tickets)
    {
        auto m = message(typeId);
        for (const Poker::CGrantTicketInfo& t : tickets)
            m->append<Poker::CGrantTicketInfo>("items", t);
        return m;
    }

    // Members are built in this order and destroyed in reverse. The clock must precede the model,
    // the session must precede the pump, and m_services stays last because it refers to the model,
    // the session and the pump.
    Poker::testsupport::CTempSettings m_settings;
    Poker::testsupport::CSupportClock m_clock;
    Poker::testsupport::CRecordingDataModel m_model{m_clock};
    Poker::testsupport::CTestCurrencies m_testCurrencies;
    Poker::testsupport::CSessionDouble m_session;
    Poker::cc::CNotificationPump m_pump{&m_session, false};
    // Answers message boxes during the test and records their texts, so no box is left waiting for
    // a user.
    Poker::testsupport::CMessageBoxResponder m_boxes{true};
    CRecordingRegistrationServices m_services{m_model, &m_session, &m_pump};
};

} // namespace registrationtest
