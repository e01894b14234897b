/*
 * Hosts table windows for tests on a client data model of its own, with the window's server side
 * replaced by a recorder. CRecordingTableServices writes the requests it receives as text lines
 * into m_requests, in call order, and answers queries from members the test fills in. CTableHost
 * registers its recorder and options as sources through static setters, so the windows it builds
 * talk to the same recorder. Windows live in m_windows until closeAll, and they must be gone
 * before the sources are withdrawn.
 */
#include "tablehost.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/cservercb.h"
#include "config/valueconverters.h"
#include "forms/table/window/ctablewindowfactory.h"
#include "records/tournament/ctournamentinfoex.h"
#include "table/cgamedatahelperbase.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

namespace kavtest
{

using Poker::CTableInfoPermanent;
using Poker::forms::CTableDialog;
using Poker::forms::CTableDialogCommon;

Poker::cdm::CServerRef CRecordingTableServices::gameServer(uint32_t objectId, int kind)
{
    m_requests.push_back("server " + std::to_string(kind) + " " + std::to_string(objectId));
    return m_gameServer ? Poker::cdm::CServerRef(m_gameServer) : Poker::cdm::CServerRef();
}

// The requester is left out of the line here and in the other requests, so an expected text does
// not depend on an object's address.
void CRecordingTableServices::subscribeTournament(uint32_t tournamentId, const void* /*requester*/)
{
    m_requests.push_back("SubscribeTournament " + std::to_string(tournamentId));
}

void CRecordingTableServices::playerInTournamentStatus(uint32_t tournamentId, uint32_t entryIdx,
                                                       const void* /*requester*/)
{
    m_requests.push_back("PlayerInTournamentStatusRequest " + std::to_string(tournamentId) + " " +
                         std::to_string(entryIdx));
}

void CRecordingTableServices::clubTableParticipationRequests(uint32_t clubId, uint32_t tableId,
                                                             const void* /*requester*/)
{
    m_requests.push_back("getClubTableParticipationRequestList " + std::to_string(clubId) + " " +
                         std::to_string(tableId));
}

void CRecordingTableServices::handsHistory(uint32_t tableId, const void* /*requester*/)
{
    m_requests.push_back("GetHandsHistory " + std::to_string(tableId));
}

void CRecordingTableServices::sitDownBuyInRange(uint32_t tableId, const void* /*requester*/)
{
    m_requests.push_back("TableSitDownBuyInRangeRequest " + std::to_string(tableId));
}

void CRecordingTableServices::tableState(uint32_t tableId, const void* /*requester*/)
{
    m_requests.push_back("GetTableState " + std::to_string(tableId));
}

void CRecordingTableServices::subscribeTable(uint32_t tableId, uint32_t entryIdx,
                                             const lum::base::CStringUtf8& password,
                                             const void* /*requester*/)
{
    // The password comes last, so an empty one leaves a trailing space: table 7, entry 0 gives
    // "SelectTable 7 0 " with the blank at the end.
    m_requests.push_back("SelectTable " + std::to_string(tableId) + " " + std::to_string(entryIdx) + " " +
                         password.toStdString());
}

lum::base::CStringUtf8 CRecordingTableServices::tablePassword(uint32_t tableId)
{
    const auto found = m_passwords.find(tableId);
    return found != m_passwords.end() ? found->second : lum::base::CStringUtf8();
}

void CRecordingTableServices::refreshTournamentLists()
{
    m_requests.push_back("GetTournamentsList");
}

void CRecordingTableServices::lobbyTournamentInfo(uint32_t tournamentId, const void* /*requester*/)
{
    m_requests.push_back("GetLobbyTournamentInfo " + std::to_string(tournamentId));
}

void CRecordingTableServices::balanceWithTableStacks(int32_t moneyType, const void* /*requester*/)
{
    // moneyType is written as the character with that code, not as a number: 65 is recorded as A.
    m_requests.push_back("GetPlayerBalanceWithTableStacks " + std::string(1, char(moneyType)));
}

void CRecordingTableServices::registerAgain(uint32_t tournamentId, const void* /*requester*/)
{
    m_requests.push_back("RegisterAgain " + std::to_string(tournamentId));
}

void CRecordingTableServices::addSeatCash(uint32_t tableId, uint32_t entryIdx, int32_t seatIdx,
                                          int64_t amount, const void* /*requester*/)
{
    m_requests.push_back("AddSeatCash " + std::to_string(tableId) + " " + std::to_string(entryIdx) + " " +
                         std::to_string(seatIdx) + " " + std::to_string(amount));
}

bool CRecordingTableServices::hasPendingRequest(int typeId, const char* /*field1*/, int64_t value1,
                                                const char* field2, int64_t value2, bool /*gameServer*/)
{
    // The key must match the text put into m_pending. Type 12 with value1 7 and value2 3 gives "12
    // 7 3"; with a null field2 it is "12 7" and value2 is ignored. Field names and the gameServer
    // flag take no part, so requests differing only in those get the same answer.
    std::string key = std::to_string(typeId) + " " + std::to_string(value1);
    if (field2 != nullptr)
        key += " " + std::to_string(value2);
    return m_pending.count(key) != 0;
}

void CRecordingTableServices::postNotification(int kind, uint32_t objectId)
{
    m_requests.push_back("notification " + std::to_string(kind) + " " + std::to_string(objectId));
}

namespace
{

// Appends the indexes in the order given to its own copy of the line: "PlayEx 7 0 2 100" with
// cards 3 and 15 becomes "PlayEx 7 0 2 100 3 15". An empty list leaves the line unchanged.
std::string withCards(std::string line, const std::vector<int32_t>& cardIndexes)
{
    for (int32_t index : cardIndexes)
        line += " " + std::to_string(index);
    return line;
}

std::string conversionText(const Poker::cdm::CSitDownConversion& conversion)
{
    // The empty text makes addSeatCashConverted without a conversion record the same line as
    // addSeatCash. With currency 3 and the figures of sitDownConversion the result is " conversion
    // 3 250000 5", starting with the space that separates it.
    if (!conversion.useCurrencyConversion)
        return std::string();
    return " conversion " + std::to_string(conversion.srcCurrencyId) + " " +
           std::to_string(conversion.acceptedExchangeRate) + " " +
           std::to_string(conversion.acceptedPrecision);
}

} // namespace

void CRecordingTableServices::playAction(uint32_t tableId, uint32_t entryIdx, int32_t action, int64_t funds,
                                         const std::vector<int32_t>& cardIndexes, const void* /*requester*/)
{
    m_requests.push_back(withCards("PlayEx " + std::to_string(tableId) + " " + std::to_string(entryIdx) +
                                       " " + std::to_string(action) + " " + std::to_string(funds),
                                   cardIndexes));
}

void CRecordingTableServices::playerCommand(uint32_t tableId, uint32_t entryIdx, int32_t command,
                                            const std::vector<int32_t>& cardIndexes,
                                            const void* /*requester*/)
{
    m_requests.push_back(withCards("PlayerCommand " + std::to_string(tableId) + " " +
                                       std::to_string(entryIdx) + " " + std::to_string(command),
                                   cardIndexes));
}

void CRecordingTableServices::sitOutNextBigBlindAtAllTables()
{
    m_requests.push_back("sit out next BB at all tables");
}

void CRecordingTableServices::reserveSeat(uint32_t tableId, int32_t seatIdx, const void* /*requester*/)
{
    m_requests.push_back("ReserveSeat " + std::to_string(tableId) + " " + std::to_string(seatIdx));
}

void CRecordingTableServices::unreserveSeat(uint32_t tableId, const void* /*requester*/)
{
    m_requests.push_back("UnreserveSeat " + std::to_string(tableId));
}

void CRecordingTableServices::sitDown(uint32_t tableId, uint32_t entryCount, int32_t seatIdx, int64_t cash,
                                      const lum::base::CStringUtf8& password,
                                      const Poker::cdm::CSitDownConversion& conversion,
                                      uint32_t paymentClubId, const void* /*requester*/)
{
    // The entry count follows the password here, unlike in the parameter order. Table 7, seat 3,
    // cash 500, an empty password, 1 entry and club 0 give "SitDown 7 3 500  entries 1 club 0",
    // with two spaces where the password would stand.
    m_requests.push_back("SitDown " + std::to_string(tableId) + " " + std::to_string(seatIdx) + " " +
                         std::to_string(cash) + " " + password.toStdString() + " entries " +
                         std::to_string(entryCount) + " club " + std::to_string(paymentClubId) +
                         conversionText(conversion));
}

void CRecordingTableServices::seatReconnect(uint32_t tableId, uint32_t entryIdx, int32_t seatIdx,
                                            const lum::base::CStringUtf8& password, bool withConversion,
                                            const void* /*requester*/)
{
    m_requests.push_back("SeatReconnect " + std::to_string(tableId) + " " + std::to_string(entryIdx) + " " +
                         std::to_string(seatIdx) + " " + password.toStdString() +
                         (withConversion ? " converted" : ""));
}

void CRecordingTableServices::addSeatCashConverted(uint32_t tableId, uint32_t entryIdx, int32_t seatIdx,
                                                   int64_t amount,
                                                   const Poker::cdm::CSitDownConversion& conversion,
                                                   const void* /*requester*/)
{
    m_requests.push_back("AddSeatCash " + std::to_string(tableId) + " " + std::to_string(entryIdx) + " " +
                         std::to_string(seatIdx) + " " + std::to_string(amount) + conversionText(conversion));
}

bool CRecordingTableServices::sitDownConversion(int32_t /*moneyType*/, int64_t amount,
                                                Poker::cdm::CSitDownConversion& conversion)
{
    // A balance that covers the amount needs no conversion, equality included: with
    // m_conversionKnown set and m_balance 300, an amount of 300 returns false and 301 returns
    // true. On false the caller's structure is left untouched.
    if (!m_conversionKnown || m_balance >= amount)
        return false;
    conversion.useCurrencyConversion = true;
    conversion.srcCurrencyId = m_conversionCurrency;
    conversion.acceptedExchangeRate = 250000;
    conversion.acceptedPrecision = 5;
    return true;
}

uint32_t CRecordingTableServices::tablePaymentClub(uint32_t tableId)
{
    // A table without an entry gives 0, and the lookup leaves no line in m_requests.
    const auto found = m_paymentClubs.find(tableId);
    return found != m_paymentClubs.end() ? found->second : 0;
}

CTableHost::CTableHost()
{
    Poker::setDefaultConverters();
    m_model.install();
    Poker::gui::CGameDataHelperBase::setOptionsSource(&m_appOptions);
    // This source and the next hand out pointers to members of the host, so it must stay alive
    // while windows use them. The session argument is ignored: all sessions share one recorder.
    CTableDialogCommon::setServicesSource([this](Poker::cdm::IClientSessionState*) { return &m_services; });
    CTableDialogCommon::setGameOptionsSource([this] { return &m_options; });
}

CTableHost::~CTableHost()
{
    // The windows go first, while the services, options and model they were built on are still in
    // place. The sources are then emptied, since they would otherwise point into a destroyed host,
    // and the model is uninstalled last.
    closeAll();
    Poker::forms::resetTableWindowFactory();
    CTableDialogCommon::setGameOptionsSource({});
    CTableDialogCommon::setServicesSource({});
    Poker::gui::CGameDataHelperBase::setOptionsSource(nullptr);
    m_model.uninstall();
}

CTableInfoPermanent CTableHost::cashTable(uint64_t seats, int32_t gameType, int32_t potType)
{
    return m_fixtures.addCashTable(kTableId, gameType, potType, 5, 10, seats);
}

CTableInfoPermanent CTableHost::tournamentTable(uint32_t tournamentId, uint64_t seats)
{
    CTableInfoPermanent table = cashTable(seats);
    // Set on the value returned here, so that value has to be passed to make or open for the
    // window to get the tournament id.
    table.m_tour = tournamentId;
    Poker::CTournamentInfoEx tournament;
    tournament.m_id = tournamentId;
    tournament.m_name = "Sunday Cup";
    m_model.m_tournaments.setTournamentInfo(tournament);
    return table;
}

// Unlike open, this stops after initTable: no top-level form is created and nothing is shown.
CTableDialog& CTableHost::make(const CTableInfoPermanent& table)
{
    auto window = std::make_unique<CTableDialog>(&m_session, nullptr, nullptr, table);
    // m_windows owns the window, so it must not also delete itself when closed; that would free it
    // twice.
    window->m_deleteOnClose = false;
    window->initTable(table, 0, false);
    // Taken before the move, which empties the smart pointer but leaves the object in place. The
    // reference stays valid as m_windows grows and ends with closeAll.
    CTableDialog& made = *window;
    m_windows.push_back(std::move(window));
    return made;
}

CTableDialog* CTableHost::open(const CTableInfoPermanent& table, bool replay)
{
    return static_cast<CTableDialog*>(
        show(std::make_unique<CTableDialog>(&m_session, nullptr, nullptr, table), table, replay));
}

Poker::forms::CTableDialogCommon* CTableHost::show(std::unique_ptr<Poker::forms::CTableDialogCommon> window,
                                                   const CTableInfoPermanent& table, bool replay)
{
    window->m_deleteOnClose = false;
    window->initTable(table, 0, replay);
    window->createTopLevelForm(nullptr);
    Poker::forms::CTableDialogCommon* opened = window.get();
    // Stored before the check, so a window that did not come up is still owned until closeAll,
    // though the caller gets null.
    m_windows.push_back(std::move(window));
    if (!opened->isWindow())
        return nullptr;
    if (auto* widget = qobject_cast<QWidget*>(opened->qObject()))
        widget->show();
    return opened;
}

void CTableHost::closeAll()
{
    m_windows.clear();
    // Objects released with deleteLater wait for the event loop, which a test may not run again.
    // Sending the deferred deletes now, for all receivers, removes them before the caller goes on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace kavtest
