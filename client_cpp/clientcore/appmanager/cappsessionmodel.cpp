/*
 * Gives the application manager's handlers their answers about the session and carries their
 * requests onward, nearly all by a single call into the client data model held in m_model. The
 * other methods translate: they parse option text, copy model records into the handlers' own
 * structures, turn a signed result into a plain id or choose between a lobby and a game-server
 * call. The exception is the player's own seat, which comes from a function installed for the
 * whole process and not from the model. Requester pointers are only passed through and are never
 * dereferenced here.
 */
#include "clientcore/appmanager/cappsessionmodel.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/cnotification.h"
#include "cdm/config/cminiconfig.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include "lum/logging/clogger.h"

namespace Poker::cc
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_appSessionModelLogger("CC.AppManager");
constexpr int kGetLobbyState = 42;
constexpr int kSelectTable = 9;

} // namespace

bool CAppSessionModel::isAuthorized()
{
    return m_model.isAuthorized();
}

uint32_t CAppSessionModel::playerId()
{
    return m_model.playerId();
}

CStringUtf8 CAppSessionModel::accountTag()
{
    return m_model.account().info().tag;
}

bool CAppSessionModel::isConfigurationApplied()
{
    return m_model.isConfigurationApplied();
}

CStringUtf8 CAppSessionModel::sessionAuth()
{
    return m_model.miniConfig().getSessionAuth();
}

CStringUtf8 CAppSessionModel::lastLogin()
{
    return m_model.getLogin();
}

uint32_t CAppSessionModel::configUInt(const char* key, uint32_t defaultValue)
{
    // An empty text gives the default without a log line, while a text that is present but
    // unusable gives the same default and is logged as an error.
    const CStringUtf8 text = m_model.miniConfig().getOptionValue(key);
    if (text.empty())
        return defaultValue;
    // std::stoull throws std::invalid_argument when there are no digits and std::out_of_range when
    // the number is too large; the empty catch lets both end in the shared error log and default
    // below.
    try
    {
        size_t used = 0;
        const unsigned long long value = std::stoull(text.toStdString(), &used, 10);
        // Three checks that std::stoull leaves out: "30s" parses as 30 with used 2 against a size
        // of 3, "4294967296" would be cut to 0 by the cast, and a minus sign is accepted and
        // wrapped, so "-18446744073709551615" would come back as 1.
        if (used == text.size() && value <= 0xFFFFFFFFull && text.toStdString()[0] != '-')
            return static_cast<uint32_t>(value);
    }
    catch (const std::exception&)
    {
    }
    LUM_LOG_ERROR(s_appSessionModelLogger,
                  CStringUtf8("Configuration value ") + key + " is not a number: " + text);
    return defaultValue;
}

int32_t CAppSessionModel::updateInterval(const char* key, int32_t defaultValue)
{
    return m_model.miniConfig().getUpdateInterval(key, defaultValue);
}

CStringUtf8 CAppSessionModel::endpointUrl(const char* key)
{
    return m_model.miniConfig().getEndpointUrl(key);
}

int64_t CAppSessionModel::serverClockOffset()
{
    return m_model.serverClockOffset();
}

void CAppSessionModel::markAuthorizationRequired()
{
    m_model.markAuthorizationRequired();
}

bool CAppSessionModel::tableInfo(uint32_t tableId, Poker::CTableInfoPermanent& table)
{
    if (!m_model.tablesStore()->hasTable(tableId))
        return false;
    table = m_model.tablesStore()->getTableInfoPermanent(tableId);
    return true;
}

bool CAppSessionModel::tableFromNotification(const cdm::CNotification* notification, uint32_t tableId,
                                             Poker::CTableInfoPermanent& table)
{
    Poker::CTableInfo info;
    // The pending info is taken before the ids are compared, so the take also happens when the
    // notification turns out to be about another table. The caller's table is written only when
    // both conditions hold.
    if (!m_model.takePendingTableInfo(notification, info) || info.m_tableId != tableId)
        return false;
    table = info;
    return true;
}

bool CAppSessionModel::isInPlayerTables(uint32_t tableId)
{
    const cdm::CPlayerTablesResult result = m_model.playerTablesRequests().tablesOfPlayer(m_model.playerId());
    for (const cdm::CPlayerTableEntries& entries : result.tables)
        if (entries.tableId == tableId)
            return true;
    return false;
}

CStringUtf8 CAppSessionModel::tablePassword(uint32_t tableId)
{
    // The password of the table's answered "SelectTable", kept by the tables store.
    return m_model.tablesStore()->getText(tableId);
}

std::vector<std::pair<uint32_t, std::vector<uint32_t>>>
CAppSessionModel::playerFoundTables(uint32_t requestId)
{
    std::vector<std::pair<uint32_t, std::vector<uint32_t>>> tables;
    for (const cdm::CPlayerTableEntries& entries : m_model.playerTablesRequests().result(requestId).tables)
        tables.emplace_back(entries.tableId, entries.entryIdxs);
    return tables;
}

bool CAppSessionModel::hasPendingSelectTable(uint32_t tableId)
{
    return m_model.hasPendingRequestWithField(kSelectTable, tableId, "tableId", 0);
}

namespace
{

// Function-local static: it is built on first use, so a source can be installed during start-up
// whatever the initialisation order of other files, and every CAppSessionModel shares the one
// source.
std::function<CSessionSeat(uint32_t, uint32_t)>& ownSeatSource()
{
    static std::function<CSessionSeat(uint32_t, uint32_t)> source;
    return source;
}

} // namespace

void CAppSessionModel::setOwnSeatSource(std::function<CSessionSeat(uint32_t, uint32_t)> source)
{
    // Replaces the earlier source; an empty function removes it, after which ownSeat() returns a
    // default CSessionSeat.
    ownSeatSource() = std::move(source);
}

CSessionSeat CAppSessionModel::ownSeat(uint32_t tableId, uint32_t playerEntryIdx)
{
    // The game states keep the seats by game; the table window reports its own seat.
    return ownSeatSource() ? ownSeatSource()(tableId, playerEntryIdx) : CSessionSeat();
}

Poker::CTournamentInfoEx CAppSessionModel::tournamentInfo(uint32_t tournamentId)
{
    return m_model.tournamentsStore()->getTournamentInfo(tournamentId);
}

uint32_t CAppSessionModel::countPlayerEntries(uint32_t tournamentId, uint32_t playerId)
{
    return static_cast<uint32_t>(m_model.tournamentsStore()->countPlayerEntries(tournamentId, playerId));
}

uint32_t CAppSessionModel::payingClub(uint32_t tournamentId)
{
    const int32_t club = m_model.clubsStore().getTournamentPaymentClub(tournamentId);
    // The store's answer is signed, so zero and negative values become 0, meaning no club; a plain
    // cast would turn -1 into 4294967295.
    return club > 0 ? static_cast<uint32_t>(club) : 0;
}

bool CAppSessionModel::isTournamentServerConnected(uint32_t tournamentId)
{
    return m_model.gameServers().isTournamentServerConnected(tournamentId);
}

bool CAppSessionModel::hasPendingTournamentRequest(TournamentRequest request, uint32_t tournamentId,
                                                   bool game)
{
    // The enumerator itself serves as the message id, so TournamentRequest values must stay equal
    // to the ids pending requests are looked up by. The last argument is 2 for the game side and 1
    // for the lobby side, in step with the game flag of sendTournamentRequest().
    return m_model.hasPendingRequestWithField(request, tournamentId, "tournamentId", game ? 2 : 1);
}

bool CAppSessionModel::needsCurrencyConversion(const Poker::CTournamentInfoEx& tournament,
                                               CTournamentConversion& conversion)
{
    cdm::CCurrencyExchangeRateInfoEx rate;
    const bool needed = m_model.needsCurrencyConversion(tournament, rate);
    // Filled in whatever the answer is, so a caller must look at the returned flag before using
    // the rate: with false the fields hold just what the model left in rate.
    conversion.srcCurrencyId = rate.m_cf;
    conversion.exchangeRate = rate.m_er;
    conversion.precision = rate.m_prec;
    return needed;
}

std::map<int32_t, uint32_t> CAppSessionModel::currencyFlags()
{
    std::map<int32_t, uint32_t> flags;
    // Keyed by m_mt; if two currencies shared one, the later visited would replace the flags of
    // the earlier.
    m_model.currencies().forEachCurrency([&](const Poker::CCurrencyInfo& currency)
                                         { flags[currency.m_mt] = currency.m_flags; });
    return flags;
}

int32_t CAppSessionModel::defaultMoneyType(uint32_t familyFlag)
{
    // Only the exact value 0x2 passes true; a combined mask such as 0x3 passes false.
    return m_model.currencies().getDefaultMoneyTypeFor(familyFlag == 0x2);
}

void CAppSessionModel::sendTournamentRequest(TournamentRequest request, uint32_t tournamentId, bool game,
                                             const void* requester)
{
    // Every request value other than lobbyTournamentInfo is treated as a prize distribution
    // request, so a new enumerator needs its own branch here.
    if (request == lobbyTournamentInfo)
    {
        if (game)
            m_model.requestServerTournamentInfo(tournamentId, requester);
        else
            m_model.requestLobbyTournamentInfo(tournamentId, requester);
        return;
    }
    if (game)
        m_model.requestServerTournamentPrizeDistribution(tournamentId, requester);
    else
        m_model.requestTournamentPrizeDistribution(tournamentId, requester);
}

void CAppSessionModel::registerInTournament(const CTournamentRegistration& r, const void* requester)
{
    cdm::CSitDownConversion conversion;
    conversion.useCurrencyConversion = r.useCurrencyConversion;
    conversion.srcCurrencyId = r.srcCurrencyId;
    conversion.acceptedExchangeRate = r.acceptedExchangeRate;
    conversion.acceptedPrecision = r.acceptedPrecision;
    m_model.requestRegisterInTournament(r.tournamentId, r.playerEntryIdx, r.password, r.grantTicketId,
                                        requester, conversion, r.paymentClubId);
}

void CAppSessionModel::requestLobbyState(const void* requester)
{
    m_model.sendRawLobbyMessage(CProtocol::instance().createMessage(nullptr, kGetLobbyState), requester);
}

void CAppSessionModel::setPlayerOption(const CStringUtf8& key, const CStringUtf8& value,
                                       const void* requester)
{
    m_model.setPlayerOption(key, value, requester);
}

void CAppSessionModel::requestFullPlayerOptionsList(const void* requester)
{
    m_model.requestFullPlayerOptionsList(requester);
}

void CAppSessionModel::requestPlayerLimits(const void* requester)
{
    m_model.requestPlayerLimits(requester);
}

void CAppSessionModel::requestBalance(const void* requester)
{
    m_model.requestBalance(requester);
}

uint32_t CAppSessionModel::requestPlayerTablesByPlayerId(uint32_t playerId, bool synchronous,
                                                         const void* requester)
{
    return m_model.requestPlayerTablesByPlayerId(playerId, synchronous, requester);
}

void CAppSessionModel::requestPlayerTournaments(uint32_t playerId, const void* requester)
{
    m_model.requestPlayerTournaments(playerId, requester);
}

void CAppSessionModel::requestTablesList(int32_t gameType, const void* requester)
{
    m_model.requestTablesList(gameType, true, requester);
}

void CAppSessionModel::requestTournamentConfirm(uint32_t tournamentId, uint32_t playerEntryIdx,
                                                const void* requester)
{
    m_model.requestTournamentConfirm(tournamentId, playerEntryIdx, requester);
}

void CAppSessionModel::requestLeaveWaitList(uint32_t tableId, const void* requester)
{
    m_model.requestLeaveWaitList(tableId, requester);
}

void CAppSessionModel::requestSubscribeTable(uint32_t tableId, uint32_t playerEntryIdx,
                                             const CStringUtf8& password, const void* requester)
{
    m_model.requestSubscribeTable(tableId, playerEntryIdx, password, requester);
}

void CAppSessionModel::requestSitDown(uint32_t tableId, int32_t seatIdx, const CStringUtf8& password,
                                      const void* requester)
{
    // Handlers pick the table, seat and password; the 1 and the 0 are the same for every sit-down
    // sent through here.
    m_model.requestSitDown(tableId, 1, seatIdx, 0, password, requester);
}

void CAppSessionModel::requestReturnFromAway(uint32_t tableId, uint32_t playerEntryIdx, const void* requester)
{
    m_model.requestReturnFromAway(tableId, playerEntryIdx, requester);
}

void CAppSessionModel::requestPlayerGameCommand(uint32_t tableId, uint32_t playerEntryIdx, int32_t command,
                                                const void* requester)
{
    m_model.requestPlayerGameCommand(tableId, playerEntryIdx, command, requester);
}

CStringUtf8 CAppSessionModel::updateAddresses()
{
    CStringUtf8 text;
    // Each address becomes two lines closed by a bar: the pair ("a", "b") gives "a", a line feed,
    // "b" and "|", so the text also ends with a bar. The "UpdateURL" list wins, and the endpoints
    // below are read only if it gave nothing; there the second line is joined, ("base/", "check")
    // giving "base/" and then "base/check".
    for (const CMiniConfig::UrlPair& pair : m_model.miniConfig().getEndpointUrls("UpdateURL"))
        text += pair.first + "\n" + pair.second + "|";
    if (!text.empty())
        return text;
    // Endpoints of the update type: the base address and its check path.
    for (const CMiniConfig::UrlPair& pair : m_model.miniConfig().getEndpoints("update"))
        text += pair.first + "\n" + pair.first + pair.second + "|";
    return text;
}

void CAppSessionModel::postNotification(int kind)
{
    // The queue takes ownership, and the notification is given its kind alone, with no object id
    // or parameters set.
    m_model.notificationQueue().push(std::make_unique<cdm::CNotification>(kind));
}

} // namespace Poker::cc
