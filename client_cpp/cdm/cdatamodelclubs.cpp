// Club and union requests to the lobby and the handlers of what the lobby sends about clubs.
#include "cdm/cclientdatamodel.h"

#include "cdm/messagehelpers.h"
#include "records/club/cclubownerhistoryinfofortournament.h"
#include "records/table/ctableinfo.h"
#include "records/tournament/ctournamentinfo.h"
#include "records/tournament/ctournamentinfoex.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <algorithm>
#include <unordered_set>

namespace Poker::cdm
{

using lum::base::CStringUtf8;

namespace
{

// Type ids of the messages exchanged with the lobby. The same number builds a message in
// newMessage and selects its handler in registerClubHandlers, so a changed value would send or
// handle a different message. This one is the plain result, whose resultCode of 0
// onUpdateTableForClubReply takes as success.
constexpr int kClubsResult = 1;
constexpr int kCreateClub = 486;
constexpr int kUpdateClub = 487;
constexpr int kDestroyClub = 488;
constexpr int kGetOwnerClubsList = 489;
constexpr int kGetPlayerClubsList = 490;
// One answer type serves three requests: the owner's list, the player's list and the info about
// one club. onClubsListReply therefore has to look at the request to tell them apart.
constexpr int kClubsList = 491;
constexpr int kClubMembershipRequest = 492;
constexpr int kDecisionForClubMembership = 494;
constexpr int kGetClubMembershipRequestList = 495;
constexpr int kClubMembershipRequestList = 496;
constexpr int kDelClubMember = 502;
constexpr int kGetClubMembersList = 503;
constexpr int kClubMembersList = 504;
constexpr int kDestroyTableForClub = 506;
constexpr int kUpdateTableForClub = 507;
constexpr int kGetClubTablesList = 508;
constexpr int kClubTablesList = 509;
constexpr int kSearchClub = 510;
constexpr int kClubOwnerToPlayerTransfer = 512;
constexpr int kClubPlayerToOwnerTransfer = 513;
constexpr int kDecisionForClubTableParticipation = 519;
constexpr int kGetClubTableParticipationRequestList = 520;
constexpr int kClubTableParticipationRequestList = 521;
// Brings single requests that are merged into the store, while the list type above hands over the
// requests of one table as a whole.
constexpr int kClubTableParticipationRequestNotify = 522;
constexpr int kResumeClubTableByOwner = 534;
constexpr int kExtendClubTableDuration = 535;
constexpr int kGetClubPlayerHistory = 536;
constexpr int kGetClubOwnerHistory = 538;
constexpr int kClubOwnerHistory = 539;
constexpr int kGetClubFinancialHistory = 540;
constexpr int kClubAssignRole = 542;
// Used both to assign and to remove an agent; the operation field tells which.
constexpr int kClubAssignAgent = 543;
constexpr int kClubSetAgentOptions = 544;
constexpr int kGetClubInvitationText = 552;
constexpr int kGetClubTournamentsList = 560;
constexpr int kClubTournamentsList = 561;
constexpr int kClubKickOutPlayerFromTable = 566;
constexpr int kGetClubTournamentRegistrationRequestList = 568;
constexpr int kClubTournamentRegistrationRequestList = 569;
constexpr int kDecisionForClubTournamentRegistration = 570;
constexpr int kGetClubOwnerTableHistory = 574;
constexpr int kClubBalance = 576;
constexpr int kClubPlayerBalance = 577;
constexpr int kClubUnionCreate = 584;
constexpr int kClubUnionDestroy = 585;
constexpr int kClubUnionUpdate = 586;
constexpr int kClubUnionMembershipRequest = 587;
constexpr int kDecisionForClubUnionMembership = 589;
constexpr int kGetClubUnionMembershipRequestList = 590;
constexpr int kClubUnionMembershipRequestList = 591;
constexpr int kDelClubUnionMember = 592;
constexpr int kGetClubUnionMembersList = 593;
constexpr int kClubUnionMembersList = 594;
constexpr int kGetClubUnionInfo = 595;
constexpr int kSearchClubUnion = 596;
constexpr int kGetPlayerClubInfo = 597;
constexpr int kClubUnionList = 598;
constexpr int kUnionToClubTransfer = 602;
constexpr int kCreateClubGameValidation = 603;
constexpr int kGetClubUnionFinancialHistory = 606;
constexpr int kClubUnionMembershipRequestDecisionNotify = 608;
constexpr int kClubUnionCreateValidation = 609;
constexpr int kClubUnionMembershipRequestValidation = 610;

// Value of the cmt field that says a player's balance message has no club part. It is a character
// code, compared as an integer.
constexpr int32_t kNoClubMoney = '_';

} // namespace

// --- requests --------------------------------------------------------------------------------

void CClientDataModel::sendToLobby(std::unique_ptr<Poker::CMessage> message, const void* requester)
{
    // The requests of this file leave through here, so they share the lobby server, its dispatcher
    // and the same last argument. Ownership of the message moves on with the call, and the
    // caller's pointer is null afterwards.
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(message), requester, false);
}

// Without force, a call made while the same type of request is still pending sends nothing, and
// its requester is not registered either. With force, two requests may be under way at once.
void CClientDataModel::requestOwnerClubsList(bool force, const void* requester)
{
    if (!force && m_lobbyDispatcher->hasPendingRequest(kGetOwnerClubsList))
        return;
    auto m = newMessage(kGetOwnerClubsList);
    // The explicit type is needed here: a bare 0 would make set deduce int instead of the unsigned
    // type used for ids.
    m->set<unsigned int>("ownerPlayerId", 0);
    sendToLobby(std::move(m), requester);
}

// Follows the same pending rule as requestOwnerClubsList, but looks at its own message type, so a
// pending owner's list does not hold back a player's list.
void CClientDataModel::requestPlayerClubsList(bool force, const void* requester)
{
    if (!force && m_lobbyDispatcher->hasPendingRequest(kGetPlayerClubsList))
        return;
    auto m = newMessage(kGetPlayerClubsList);
    m->set<unsigned int>("playerId", 0);
    sendToLobby(std::move(m), requester);
}

// The answer comes back as a clubs list too; onClubsListReply recognises it by this request's type
// and updates the club without hiding the others.
void CClientDataModel::requestPlayerClubInfo(uint32_t clubId, const void* requester)
{
    auto m = newMessage(kGetPlayerClubInfo);
    m->set<unsigned int>("playerId", 0);
    m->set<unsigned int>("clubId", clubId);
    sendToLobby(std::move(m), requester);
}

// An unforced call is subject to the duplicate check, which gets the field name and the club id
// along with the type, so that the club takes part in the comparison. The setting named in the
// last argument supplies the interval.
void CClientDataModel::requestClubTablesList(uint32_t clubId, bool force, const void* requester)
{
    if (!force && isRecentDuplicate(*m_lobbyDispatcher, kGetClubTablesList, "clubId", clubId,
                                    "TablesListUpdateInterval"))
        return;
    auto m = newMessage(kGetClubTablesList);
    m->set<unsigned int>("clubId", clubId);
    m->set<unsigned int>("playerId", 0);
    sendToLobby(std::move(m), requester);
}

// Has no force parameter, so the duplicate check applies to each call. Both early returns are
// silent: the caller cannot tell from here whether a request went out.
void CClientDataModel::requestClubTournamentsList(uint32_t clubId, const void* requester)
{
    if (isRecentDuplicate(*m_lobbyDispatcher, kGetClubTournamentsList, "clubId", clubId,
                          "TournamentsListUpdateInterval"))
        return;
    // A list asked for while the lobby is away would be stale when it arrives.
    if (!m_lobbyServer->isConnected())
        return;
    auto m = newMessage(kGetClubTournamentsList);
    m->set<unsigned int>("clubId", clubId);
    sendToLobby(std::move(m), requester);
}

// Shared builder for message types that need no field but clubId. A type with further fields has
// to be built by its own method, as requestClubTablesList does for playerId.
void CClientDataModel::sendClubMessage(int typeId, uint32_t clubId, const void* requester)
{
    auto m = newMessage(typeId);
    m->set<unsigned int>("clubId", clubId);
    sendToLobby(std::move(m), requester);
}

void CClientDataModel::requestClubMembersList(uint32_t clubId, const void* requester)
{
    sendClubMessage(kGetClubMembersList, clubId, requester);
}

// The owner's id goes out as 0, not as the account's id. No club is added to the store here.
void CClientDataModel::requestCreateClub(const CStringUtf8& name, const void* requester)
{
    auto m = newMessage(kCreateClub);
    m->set("name", name);
    m->set<unsigned int>("ownerPlayerId", 0);
    sendToLobby(std::move(m), requester);
}

// Sends the new name and leaves the stored club as it is, so the old name stays visible until the
// lobby's data replaces it.
void CClientDataModel::requestUpdateClub(uint32_t clubId, const CStringUtf8& name, const void* requester)
{
    auto m = newMessage(kUpdateClub);
    m->set<unsigned int>("clubId", clubId);
    m->set("name", name);
    sendToLobby(std::move(m), requester);
}

void CClientDataModel::requestDestroyClub(uint32_t clubId, const void* requester)
{
    sendClubMessage(kDestroyClub, clubId, requester);
}

// The number to look for goes into searchId, while the message's srcMsgId field is filled with 0.
void CClientDataModel::requestSearchClub(uint32_t searchId, const void* requester)
{
    auto m = newMessage(kSearchClub);
    m->set<unsigned int>("searchId", searchId);
    m->set<unsigned int>("srcMsgId", 0);
    sendToLobby(std::move(m), requester);
}

// Here playerId is the applicant's field and goes out as 0; in requestDecisionForClubMembership
// the same field names the player who is decided on.
void CClientDataModel::requestClubMembership(uint32_t clubId, const CStringUtf8& requestText,
                                             const void* requester)
{
    auto m = newMessage(kClubMembershipRequest);
    m->set<unsigned int>("clubId", clubId);
    m->set("requestText", requestText);
    m->set<unsigned int>("playerId", 0);
    sendToLobby(std::move(m), requester);
}

void CClientDataModel::requestClubMembershipRequestList(uint32_t clubId, const void* requester)
{
    sendClubMessage(kGetClubMembershipRequestList, clubId, requester);
}

// Approval and refusal are one message that differs in the decision flag, and the comment is sent
// in both cases, even when it is empty. The stored request list is not touched; it changes when
// onClubMembershipRequestList gets a new one.
void CClientDataModel::requestDecisionForClubMembership(uint32_t clubId, uint32_t playerId, bool decision,
                                                        const CStringUtf8& comment, const void* requester)
{
    auto m = newMessage(kDecisionForClubMembership);
    m->set<unsigned int>("clubId", clubId);
    m->set<unsigned int>("playerId", playerId);
    m->set<bool>("decision", decision);
    m->set("decisionComment", comment);
    sendToLobby(std::move(m), requester);
}

void CClientDataModel::requestDeleteClubMember(uint32_t clubId, uint32_t playerId, const void* requester)
{
    auto m = newMessage(kDelClubMember);
    m->set<unsigned int>("clubId", clubId);
    m->set<unsigned int>("playerId", playerId);
    sendToLobby(std::move(m), requester);
}

void CClientDataModel::requestClubInvitationText(uint32_t clubId, const void* requester)
{
    sendClubMessage(kGetClubInvitationText, clubId, requester);
}

// Both ids are taken from the record itself, so the outer fields cannot disagree with the table
// sent along with them.
void CClientDataModel::requestUpdateTableForClub(const Poker::CTableInfo& table, const void* requester)
{
    auto m = newMessage(kUpdateTableForClub);
    m->set<unsigned int>("clubId", table.m_club);
    m->set<unsigned int>("tableId", table.m_tableId);
    // onUpdateTableForClubReply reads the table back from this field of the request once the lobby
    // confirms, so the name and the record type must stay the same in both places.
    m->set("info", table);
    sendToLobby(std::move(m), requester);
}

// Counterpart of sendClubMessage for types that need a club and a table and nothing else. The ids
// are passed on as given; a zero is not caught here.
void CClientDataModel::sendClubTableMessage(int typeId, uint32_t clubId, uint32_t tableId,
                                            const void* requester)
{
    auto m = newMessage(typeId);
    m->set<unsigned int>("clubId", clubId);
    m->set<unsigned int>("tableId", tableId);
    sendToLobby(std::move(m), requester);
}

void CClientDataModel::requestDestroyTableForClub(uint32_t clubId, uint32_t tableId, const void* requester)
{
    sendClubTableMessage(kDestroyTableForClub, clubId, tableId, requester);
}

void CClientDataModel::requestResumeClubTableByOwner(uint32_t clubId, uint32_t tableId, const void* requester)
{
    sendClubTableMessage(kResumeClubTableByOwner, clubId, tableId, requester);
}

// Cannot use sendClubTableMessage, because the extra time has to be set before the message is
// handed over. The value goes out in the unit the caller chose, without conversion.
void CClientDataModel::requestExtendClubTableDuration(uint32_t clubId, uint32_t tableId, uint32_t extraTime,
                                                      const void* requester)
{
    auto m = newMessage(kExtendClubTableDuration);
    m->set<unsigned int>("clubId", clubId);
    m->set<unsigned int>("tableId", tableId);
    m->set<unsigned int>("extraTimeValue", extraTime);
    sendToLobby(std::move(m), requester);
}

void CClientDataModel::requestClubTableParticipationRequestList(uint32_t clubId, uint32_t tableId,
                                                                const void* requester)
{
    sendClubTableMessage(kGetClubTableParticipationRequestList, clubId, tableId, requester);
}

// A request is identified by club, table and player together, since the same player may ask for
// several tables.
void CClientDataModel::requestDecisionForClubTableParticipation(uint32_t clubId, uint32_t tableId,
                                                                uint32_t playerId, bool decision,
                                                                const void* requester)
{
    auto m = newMessage(kDecisionForClubTableParticipation);
    m->set<unsigned int>("clubId", clubId);
    m->set<unsigned int>("tableId", tableId);
    m->set<unsigned int>("playerId", playerId);
    m->set<bool>("decision", decision);
    sendToLobby(std::move(m), requester);
}

// The player's id travels in playerId; the similarly named kickoutPlayerId is sent as 0.
void CClientDataModel::requestClubKickOutPlayerFromTable(uint32_t clubId, uint32_t tableId, uint32_t playerId,
                                                         const void* requester)
{
    auto m = newMessage(kClubKickOutPlayerFromTable);
    m->set<unsigned int>("clubId", clubId);
    m->set<unsigned int>("tableId", tableId);
    m->set<unsigned int>("playerId", playerId);
    m->set<unsigned int>("kickoutPlayerId", 0);
    sendToLobby(std::move(m), requester);
}

void CClientDataModel::requestClubTournamentRegistrationRequestList(uint32_t clubId, uint32_t tournamentId,
                                                                    const void* requester)
{
    auto m = newMessage(kGetClubTournamentRegistrationRequestList);
    m->set<unsigned int>("clubId", clubId);
    m->set<unsigned int>("tournamentId", tournamentId);
    sendToLobby(std::move(m), requester);
}

// Built like the decision about a table, with the tournament's id in place of the table's. No
// comment can be given, in contrast to the decision about a club membership.
void CClientDataModel::requestDecisionForClubTournamentRegistration(uint32_t clubId, uint32_t tournamentId,
                                                                    uint32_t playerId, bool decision,
                                                                    const void* requester)
{
    auto m = newMessage(kDecisionForClubTournamentRegistration);
    m->set<unsigned int>("clubId", clubId);
    m->set<unsigned int>("tournamentId", tournamentId);
    m->set<unsigned int>("playerId", playerId);
    m->set<bool>("decision", decision);
    sendToLobby(std::move(m), requester);
}

// Two players are named: playerId gets the role and assignRolePlayerId is the one who gives it,
// taken from the account. If account 12 gives role 3 to player 40, the message holds playerId 40,
// assignRolePlayerId 12 and role 3. The account's id is read at the time of the call.
void CClientDataModel::requestClubAssignRole(uint32_t clubId, uint32_t playerId, uint32_t role,
                                             const void* requester)
{
    auto m = newMessage(kClubAssignRole);
    m->set<unsigned int>("clubId", clubId);
    m->set<unsigned int>("playerId", playerId);
    m->set<unsigned int>("assignRolePlayerId", m_account.playerId());
    m->set<unsigned int>("role", role);
    sendToLobby(std::move(m), requester);
}

// Three players are involved: the member, the agent the member is put under, and the account that
// does it. Mixing up playerId and agentPlayerId would turn the relation round without any error,
// as both are plain unsigned numbers.
void CClientDataModel::requestClubAssignAgent(uint32_t clubId, uint32_t playerId, uint32_t agentPlayerId,
                                              const void* requester)
{
    auto m = newMessage(kClubAssignAgent);
    m->set<unsigned int>("clubId", clubId);
    m->set<unsigned int>("playerId", playerId);
    m->set<unsigned int>("assignAgentPlayerId", m_account.playerId());
    m->set<unsigned int>("agentPlayerId", agentPlayerId);
    // Operation 0 assigns; requestClubRemoveAgent sends 1 in the same message type.
    m->set<unsigned int>("operation", 0);
    sendToLobby(std::move(m), requester);
}

// Removal names no agent: agentPlayerId is 0 and operation 1 carries the meaning. Player 40 loses
// the agent whoever that is, so the caller need not know the agent's id.
void CClientDataModel::requestClubRemoveAgent(uint32_t clubId, uint32_t playerId, const void* requester)
{
    auto m = newMessage(kClubAssignAgent);
    m->set<unsigned int>("clubId", clubId);
    m->set<unsigned int>("playerId", playerId);
    m->set<unsigned int>("assignAgentPlayerId", m_account.playerId());
    m->set<unsigned int>("agentPlayerId", 0);
    m->set<unsigned int>("operation", 1);
    sendToLobby(std::move(m), requester);
}

// As with the role, playerId is the agent whose options change and assignOptionsPlayerId is the
// account that changes them. The flag is sent as the new state, so false withdraws the permission.
void CClientDataModel::requestClubSetAgentOptions(uint32_t clubId, uint32_t playerId,
                                                  bool canApproveMemberRequests, const void* requester)
{
    auto m = newMessage(kClubSetAgentOptions);
    m->set<unsigned int>("clubId", clubId);
    m->set<unsigned int>("playerId", playerId);
    m->set<unsigned int>("assignOptionsPlayerId", m_account.playerId());
    m->set<bool>("canApproveMemberRequests", canApproveMemberRequests);
    sendToLobby(std::move(m), requester);
}

// The direction lies in the message type, not in the sign of the amount;
// requestClubPlayerToOwnerTransfer is the way back. The amount is passed on as given, without a
// check of its range or of the balance, and the stored balances stay as they are until the lobby
// reports new ones.
void CClientDataModel::requestClubOwnerToPlayerTransfer(uint32_t clubId, uint32_t playerId, int32_t moneyType,
                                                        int64_t amount, bool toAgent,
                                                        const CStringUtf8& notes, const void* requester)
{
    auto m = newMessage(kClubOwnerToPlayerTransfer);
    m->set<unsigned int>("clubId", clubId);
    m->set<unsigned int>("playerId", playerId);
    m->set<int>("moneyType", moneyType);
    // Amounts are 64 bits wide, in contrast to the ids and the money type.
    m->set<long long>("amount", amount);
    m->set<bool>("toAgentTransfer", toAgent);
    m->set("paramNotes", notes);
    sendToLobby(std::move(m), requester);
}

// Mirrors requestClubOwnerToPlayerTransfer field by field, except that the agent flag is called
// fromAgentTransfer here. A change to one of the two methods usually concerns the other as well.
void CClientDataModel::requestClubPlayerToOwnerTransfer(uint32_t clubId, uint32_t playerId, int32_t moneyType,
                                                        int64_t amount, bool fromAgent,
                                                        const CStringUtf8& notes, const void* requester)
{
    auto m = newMessage(kClubPlayerToOwnerTransfer);
    m->set<unsigned int>("clubId", clubId);
    m->set<unsigned int>("playerId", playerId);
    m->set<int>("moneyType", moneyType);
    m->set<long long>("amount", amount);
    m->set<bool>("fromAgentTransfer", fromAgent);
    m->set("paramNotes", notes);
    sendToLobby(std::move(m), requester);
}

// The dates travel as text exactly as the caller wrote them. Neither their format nor their order
// is checked here, which holds for the other history requests too.
void CClientDataModel::requestClubPlayerHistory(const CStringUtf8& dateFrom, const CStringUtf8& dateTo,
                                                const void* requester)
{
    auto m = newMessage(kGetClubPlayerHistory);
    m->set("dateFrom", dateFrom);
    m->set("dateTo", dateTo);
    m->set<unsigned int>("playerId", 0);
    sendToLobby(std::move(m), requester);
}

// The tournaments named in the answer are used by onClubOwnerHistory to fill gaps in the
// tournaments store.
void CClientDataModel::requestClubOwnerHistory(uint32_t clubId, const CStringUtf8& dateFrom,
                                               const CStringUtf8& dateTo, const void* requester)
{
    auto m = newMessage(kGetClubOwnerHistory);
    m->set("dateFrom", dateFrom);
    m->set("dateTo", dateTo);
    m->set<unsigned int>("clubId", clubId);
    m->set<unsigned int>("ownerPlayerId", 0);
    sendToLobby(std::move(m), requester);
}

void CClientDataModel::requestClubOwnerTableHistory(uint32_t clubId, uint32_t tableId, const void* requester)
{
    sendClubTableMessage(kGetClubOwnerTableHistory, clubId, tableId, requester);
}

// Takes the same period, club and owner fields as requestClubOwnerHistory; onlyAgentsCredits is
// the one addition and is sent even when it is false.
void CClientDataModel::requestClubFinancialHistory(uint32_t clubId, const CStringUtf8& dateFrom,
                                                   const CStringUtf8& dateTo, bool onlyAgentsCredits,
                                                   const void* requester)
{
    auto m = newMessage(kGetClubFinancialHistory);
    m->set("dateFrom", dateFrom);
    m->set("dateTo", dateTo);
    m->set<unsigned int>("clubId", clubId);
    m->set<unsigned int>("ownerPlayerId", 0);
    m->set<bool>("onlyAgentsCredits", onlyAgentsCredits);
    sendToLobby(std::move(m), requester);
}

void CClientDataModel::requestClubUnionFinancialHistory(uint32_t unionId, const CStringUtf8& dateFrom,
                                                        const CStringUtf8& dateTo, const void* requester)
{
    auto m = newMessage(kGetClubUnionFinancialHistory);
    m->set("dateFrom", dateFrom);
    m->set("dateTo", dateTo);
    m->set<unsigned int>("unionId", unionId);
    m->set<unsigned int>("ownerPlayerId", 0);
    sendToLobby(std::move(m), requester);
}

// The creator is given by the caller here, in contrast to the requests that take the player from
// the account or send 0.
void CClientDataModel::requestCreateClubGameValidation(uint32_t clubId, uint32_t creatorPlayerId,
                                                       const void* requester)
{
    auto m = newMessage(kCreateClubGameValidation);
    m->set<unsigned int>("clubId", clubId);
    m->set<unsigned int>("creatorPlayerId", creatorPlayerId);
    sendToLobby(std::move(m), requester);
}

// A union belongs to a club as well as to a player, so both owners are sent. The player is the
// account's own id; later requests about the union leave unionOwnerPlayerId at 0.
void CClientDataModel::requestClubUnionCreate(uint32_t ownerClubId, const CStringUtf8& name,
                                              const void* requester)
{
    auto m = newMessage(kClubUnionCreate);
    m->set<unsigned int>("unionOwnerClubId", ownerClubId);
    m->set<unsigned int>("unionOwnerPlayerId", m_account.playerId());
    m->set("name", name);
    sendToLobby(std::move(m), requester);
}

// Sends the same two owner fields as requestClubUnionCreate but no name, so the question can be
// asked before a name has been chosen.
void CClientDataModel::requestClubUnionCreateValidation(uint32_t ownerClubId, const void* requester)
{
    auto m = newMessage(kClubUnionCreateValidation);
    m->set<unsigned int>("unionOwnerClubId", ownerClubId);
    m->set<unsigned int>("unionOwnerPlayerId", m_account.playerId());
    sendToLobby(std::move(m), requester);
}

void CClientDataModel::requestClubUnionDestroy(uint32_t unionId, const void* requester)
{
    auto m = newMessage(kClubUnionDestroy);
    m->set<unsigned int>("unionOwnerPlayerId", 0);
    m->set<unsigned int>("unionId", unionId);
    sendToLobby(std::move(m), requester);
}

// Changes one property of a union although the message carries the whole record: a copy of the
// stored record is taken, the callback edits it, and the result is sent. The stored union itself
// stays unchanged. Fields the callback leaves alone go back as the store holds them, so a stale
// store means stale values in the update.
void CClientDataModel::sendUnionUpdate(uint32_t unionId,
                                       const std::function<void(Poker::CClubUnionInfo&)>& change,
                                       const void* requester)
{
    Poker::CClubUnionInfo info = m_clubsStore.getUnionInfo(unionId);
    // An id that differs from the one asked for means the store does not know the union, and
    // nothing is sent. Zero is tested separately, because an empty record with id 0 would match a
    // request for union 0 and pass the first test.
    if (info.m_id != unionId || unionId == 0)
        return;
    // Runs before the method returns, which is why requestRenameClubUnion may capture the name by
    // reference.
    change(info);
    auto m = newMessage(kClubUnionUpdate);
    m->set<unsigned int>("unionOwnerPlayerId", 0);
    m->set("union", info);
    sendToLobby(std::move(m), requester);
}

void CClientDataModel::requestRenameClubUnion(uint32_t unionId, const CStringUtf8& name,
                                              const void* requester)
{
    sendUnionUpdate(
        unionId, [&name](Poker::CClubUnionInfo& info) { info.m_name = name; }, requester);
}

// Captures the number by value and leaves the name and the other fields as stored. A union that is
// not in the store yet is skipped silently, as in renaming.
void CClientDataModel::requestSetClubUnionGamePermissionSchema(uint32_t unionId, int8_t schema,
                                                               const void* requester)
{
    sendUnionUpdate(
        unionId, [schema](Poker::CClubUnionInfo& info) { info.m_gamePermissionSchema = schema; }, requester);
}

void CClientDataModel::requestSearchClubUnion(uint32_t searchId, const void* requester)
{
    auto m = newMessage(kSearchClubUnion);
    m->set<unsigned int>("searchId", searchId);
    m->set<unsigned int>("srcMsgId", 0);
    sendToLobby(std::move(m), requester);
}

void CClientDataModel::requestClubUnionInfo(uint32_t unionId, const void* requester)
{
    auto m = newMessage(kGetClubUnionInfo);
    m->set<unsigned int>("unionId", unionId);
    sendToLobby(std::move(m), requester);
}

// It is a club that joins a union, so the club's id goes into requestedClubId, while
// requestedPlayerId is sent as 0.
void CClientDataModel::requestClubUnionMembership(uint32_t unionId, uint32_t clubId,
                                                  const CStringUtf8& requestText, const void* requester)
{
    auto m = newMessage(kClubUnionMembershipRequest);
    m->set<unsigned int>("unionId", unionId);
    m->set("requestText", requestText);
    m->set<unsigned int>("requestedPlayerId", 0);
    m->set<unsigned int>("requestedClubId", clubId);
    sendToLobby(std::move(m), requester);
}

// Asks with the club alone: no union is named, so the answer cannot depend on a particular one.
void CClientDataModel::requestClubUnionMembershipValidation(uint32_t clubId, const void* requester)
{
    auto m = newMessage(kClubUnionMembershipRequestValidation);
    m->set<unsigned int>("requestedPlayerId", 0);
    m->set<unsigned int>("requestedClubId", clubId);
    sendToLobby(std::move(m), requester);
}

void CClientDataModel::requestClubUnionMembershipRequestList(uint32_t unionId, const void* requester)
{
    auto m = newMessage(kGetClubUnionMembershipRequestList);
    m->set<unsigned int>("unionId", unionId);
    m->set<unsigned int>("unionOwnerPlayerId", 0);
    sendToLobby(std::move(m), requester);
}

// The applicant is a club here, identified by requestedClubId. Otherwise the message works like
// requestDecisionForClubMembership: one type for both outcomes, with a comment that may be empty.
void CClientDataModel::requestDecisionForClubUnionMembership(uint32_t unionId, uint32_t clubId, bool decision,
                                                             const CStringUtf8& comment,
                                                             const void* requester)
{
    auto m = newMessage(kDecisionForClubUnionMembership);
    m->set<unsigned int>("unionOwnerPlayerId", 0);
    m->set<unsigned int>("unionId", unionId);
    m->set<unsigned int>("requestedClubId", clubId);
    m->set<bool>("decision", decision);
    m->set("decisionComment", comment);
    sendToLobby(std::move(m), requester);
}

void CClientDataModel::requestClubUnionMembersList(uint32_t unionId, const void* requester)
{
    auto m = newMessage(kGetClubUnionMembersList);
    m->set<unsigned int>("unionId", unionId);
    m->set<unsigned int>("unionOwnerPlayerId", 0);
    sendToLobby(std::move(m), requester);
}

// Members of a union are clubs, so clubId names the one to remove and no player is given.
void CClientDataModel::requestDeleteClubUnionMember(uint32_t unionId, uint32_t clubId, const void* requester)
{
    auto m = newMessage(kDelClubUnionMember);
    m->set<unsigned int>("unionId", unionId);
    m->set<unsigned int>("clubId", clubId);
    m->set<unsigned int>("unionOwnerPlayerId", 0);
    sendToLobby(std::move(m), requester);
}

void CClientDataModel::requestUnionToClubTransfer(uint32_t unionId, uint32_t clubId, int32_t moneyType,
                                                  int64_t amount, bool reverse, const void* requester)
{
    auto m = newMessage(kUnionToClubTransfer);
    m->set<unsigned int>("unionId", unionId);
    m->set<unsigned int>("clubId", clubId);
    m->set<int>("moneyType", moneyType);
    // Both directions share one message type, and the sign tells them apart: 500 goes out as 500
    // towards the club and as -500 when reverse is set. Callers therefore pass a positive amount
    // and choose the direction with the flag.
    m->set<long long>("amount", reverse ? -amount : amount);
    m->set("paramNotes", CStringUtf8());
    sendToLobby(std::move(m), requester);
}

// --- handlers --------------------------------------------------------------------------------

// The owner's list hides the owned clubs it leaves out, a player's list the others. The answer
// about one club ("getPlayerClubInfo") stores that club and hides nothing: it is no list.
void CClientDataModel::onClubsListReply(CServerCB&, const Poker::CMessage& request,
                                        const Poker::CMessage& reply, const void*)
{
    // The handler is bound to the request, not to the type of the answer, so another kind of reply
    // can arrive here. Reading "clubs" from such a message would make no sense.
    if (reply.typeId() != kClubsList)
        return;
    const std::vector<Poker::CClubInfo> clubs = recordsOf<Poker::CClubInfo>(reply, "clubs");
    if (request.typeId() == kGetPlayerClubInfo)
    {
        // Each record is merged on its own. Passing a single club to applyClubsList would treat it
        // as a complete list and hide the rest.
        for (const Poker::CClubInfo& club : clubs)
            m_clubsStore.updateClub(club);
        m_notificationQueue.pushKind(CNotification::ntClubsListUpdated);
        return;
    }
    // The flag tells the store which half of the clubs this list speaks for, and the account's id
    // lets it tell owned clubs from the others.
    m_clubsStore.applyClubsList(clubs, request.typeId() == kGetOwnerClubsList, m_account.playerId());
}

void CClientDataModel::onClubMembersList(CServerCB&, const Poker::CMessage& message)
{
    const uint32_t clubId = message.get<unsigned int>("clubId");
    if (clubId == 0)
        return;
    // The store is filled before the notification is queued, so whoever handles the notification
    // already finds the new members. The other handlers keep to this order too.
    m_clubsStore.setClubMembers(clubId, recordsOf<Poker::CClubTablePlayerInfoEx>(message, "members"));
    m_notificationQueue.pushObject(CNotification::ntClubMembersUpdated, clubId);
}

void CClientDataModel::onClubMembershipRequestList(CServerCB&, const Poker::CMessage& message)
{
    const uint32_t clubId = message.get<unsigned int>("clubId");
    if (clubId == 0)
        return;
    // An empty list is passed on like a full one. That is how the store learns that no request is
    // left open.
    m_clubsStore.setMembershipRequests(
        clubId, recordsOf<Poker::CClubMembershipRequestInfo>(message, "membershipRequests"));
    m_notificationQueue.pushObject(CNotification::ntClubMembershipRequestsUpdated, clubId);
}

// Filters the received tables, hands the rest to the tables store and, if asked, reports the ids
// that were kept. The ids are appended without clearing the vector, so the caller passes an empty
// one; null means the ids are not wanted.
void CClientDataModel::applyTablesOfClub(const std::vector<Poker::CTableInfo>& tables, int32_t gameType,
                                         uint32_t clubId, bool isTournament, std::vector<uint32_t>* keptIds)
{
    std::vector<Poker::CTableInfo> kept;
    kept.reserve(tables.size());
    for (const Poker::CTableInfo& table : tables)
    {
        // A record without a game server is dropped unless it is marked as unchanged. Of table 7
        // (unchanged, server 0), table 8 (changed, server 0) and table 9 (changed, server 3),
        // tables 7 and 9 are kept. Without the first test an unchanged table would vanish from the
        // club.
        if (!table.isUnchanged() && table.m_gameServerId == 0)
            continue;
        kept.push_back(table);
        if (keptIds != nullptr)
            keptIds->push_back(table.m_tableId);
    }
    // The store gets the filtered list even when it is empty, so that it can notice tables that
    // have gone.
    m_tablesStore.applyClubTables(kept, gameType, clubId, isTournament);
}

void CClientDataModel::onClubTablesList(CServerCB&, const Poker::CMessage& message)
{
    const uint32_t clubId = message.get<unsigned int>("clubId");
    if (clubId == 0)
        return;
    std::vector<uint32_t> ids;
    applyTablesOfClub(recordsOf<Poker::CTableInfo>(message, "tables"), 0, clubId, false, &ids);
    // Uses the kept ids rather than those of the message, so the club does not refer to a table
    // that the filter dropped.
    m_clubsStore.setClubTableIds(clubId, ids);
    // Three kinds of listeners are told: those showing tables in general, those showing this
    // club's tables, and those showing the club itself.
    m_notificationQueue.pushKind(CNotification::ntTablesListUpdated);
    m_notificationQueue.pushObject(CNotification::ntClubTablesUpdated, clubId);
    m_notificationQueue.pushObject(CNotification::ntClubUpdated, clubId);
}

void CClientDataModel::onClubTableParticipationRequestList(CServerCB&, const Poker::CMessage& message)
{
    const uint32_t clubId = message.get<unsigned int>("clubId");
    const uint32_t tableId = message.get<unsigned int>("tableId");
    // Both ids are needed, as the requests are stored per club and table; a message lacking either
    // one is ignored.
    if (clubId == 0 || tableId == 0)
        return;
    std::vector<Poker::CClubTableParticipationRequestInfo> requests =
        recordsOf<Poker::CClubTableParticipationRequestInfo>(message, "participationRequests");
    // The table id does not travel in the records.
    for (auto& request : requests)
        request.m_tableId = tableId;
    m_clubsStore.setTableParticipationRequests(clubId, tableId, requests);
    // The notification names the club but not the table, so its receiver has to read the requests
    // of the table it shows.
    m_notificationQueue.pushObject(CNotification::ntClubTableParticipationRequestsUpdated, clubId);
}

void CClientDataModel::onClubTableParticipationRequestNotify(CServerCB&, const Poker::CMessage& message)
{
    const uint32_t clubId = message.get<unsigned int>("clubId");
    const uint32_t tableId = message.get<unsigned int>("tableId");
    if (clubId == 0 || tableId == 0)
        return;
    // Iterates over copies, because the missing ids are filled in before a record goes to the
    // store.
    for (Poker::CClubTableParticipationRequestInfo request :
         recordsOf<Poker::CClubTableParticipationRequestInfo>(message, "participationRequests"))
    {
        request.m_tableId = tableId;
        // A club id in the record takes precedence; the one of the message just fills the gap. The
        // table id above is overwritten in each case.
        if (request.m_clubId == 0)
            request.m_clubId = clubId;
        // Merges one request at a time, so requests for the table that are not mentioned in the
        // message stay in the store.
        m_clubsStore.updateTableParticipationRequest(request);
    }
    // Queued once after the loop, so several records in one message cause a single refresh.
    m_notificationQueue.pushObject(CNotification::ntClubTableParticipationRequestsUpdated, clubId);
}

void CClientDataModel::onClubUnionMembershipRequestDecisionNotify(CServerCB&, const Poker::CMessage& message)
{
    // A decision without a union is ignored. The club id is not tested and becomes the object id
    // of the notification as it is.
    if (message.get<unsigned int>("unionId") == 0)
        return;
    auto notification = std::make_unique<CNotification>(CNotification::ntClubUnionMembershipDecision);
    notification->setObjectId(message.get<unsigned int>("clubId"));
    // The handler has the message by reference for the duration of the call, while the
    // notification is read later; hence the copy. Nothing goes into a store, so this copy is how
    // the decision reaches the receiver.
    notification->setMessage(message.clone());
    m_notificationQueue.push(std::move(notification));
}

void CClientDataModel::onClubTournamentRegistrationRequestList(CServerCB&, const Poker::CMessage& message)
{
    const uint32_t clubId = message.get<unsigned int>("clubId");
    const uint32_t tournamentId = message.get<unsigned int>("tournamentId");
    if (clubId == 0 || tournamentId == 0)
        return;
    // Filed under club and tournament together, so lists for two tournaments of one club do not
    // replace each other. The notification below carries just the club's id.
    m_clubsStore.setTournamentRegistrationRequests(
        clubId, tournamentId, recordsOf<Poker::CClubTournamentRegistrationRequestInfo>(message, "requests"));
    m_notificationQueue.pushObject(CNotification::ntClubTournamentRegistrationRequestsUpdated, clubId);
}

void CClientDataModel::onUpdateTableForClubReply(CServerCB&, const Poker::CMessage& request,
                                                 const Poker::CMessage& reply, const void*)
{
    // The type is tested first, so resultCode is read from a result message and not from some
    // other reply. On a refusal the stored table keeps its old values and no notification is sent.
    if (reply.typeId() != kClubsResult || reply.get<int>("resultCode") != 0)
        return;
    // The result tells whether the change was accepted, and the request still holds the table as
    // it was sent. The local store is thus brought up to date without asking for the table again.
    const Poker::CTableInfo info = request.get<Poker::CTableInfo>("info");
    m_tablesStore.setTableInfoPermanent(info);
    m_notificationQueue.pushObject(CNotification::ntTableUpdated, info.m_tableId);
}

// A balance of a money type the club's record did not list yet is added to the club rather
// than lost; a club the store does not hold is not created for it.
void CClientDataModel::onClubBalance(CServerCB&, const Poker::CMessage& message)
{
    const uint32_t clubId = message.get<unsigned int>("clubId");
    const int32_t moneyType = message.get<int>("mt");
    // One message carries two amounts of the same money type: the club's own balance and its
    // balance within the union. They are stored separately, and one notification covers both.
    m_clubsStore.setClubBalance(clubId, moneyType, message.get<long long>("mtAmount"), true);
    m_clubsStore.setClubUnionBalance(clubId, moneyType, message.get<long long>("mtUnionAmount"), true);
    m_notificationQueue.pushKind(CNotification::ntClubBalanceUpdated);
}

void CClientDataModel::onClubPlayerBalance(CServerCB&, const Poker::CMessage& message)
{
    const uint32_t clubId = message.get<unsigned int>("clubId");
    const uint32_t playerId = message.get<unsigned int>("playerId");
    const int32_t moneyType = message.get<int>("mt");
    // The club part counts under two conditions: the message has one, and the configuration keeps
    // balances per club. If either fails, cmtAmount is read but not stored.
    const bool clubMoney =
        message.get<int>("cmt") != kNoClubMoney && m_miniConfig.useBalancePartitioningBetweenClubs();
    const int64_t clubAmount = message.get<long long>("cmtAmount");
    // Zero is excluded first, so a message without a player cannot match an account whose id is
    // still 0.
    if (playerId != 0 && playerId == m_account.playerId())
    {
        // The account's general balance is set whether or not there is a club part. Take account
        // 12 and a message for player 12 in club 5 with mtAmount 900 and cmtAmount 200: the
        // account gets 900, and with club money in use both the own balance in club 5 and member
        // 12 get 200.
        m_account.setBalance(moneyType, message.get<long long>("mtAmount"));
        if (clubMoney)
            m_clubsStore.setPlayerBalance(clubId, moneyType, clubAmount, true);
    }
    // Outside the test for the own account, because an owner or agent also receives the balances
    // of other members. For player 40 this is the one balance that is stored.
    if (clubMoney)
        m_clubsStore.setMemberBalance(clubId, playerId, moneyType, clubAmount, true);
    m_notificationQueue.pushKind(CNotification::ntClubPlayerBalanceUpdated);
}

// Makes tournaments named in the history known to the tournaments store, so that they can be
// looked up there by id. It works from the short record of the history, which fills just the
// fields set below.
void CClientDataModel::onClubOwnerHistory(CServerCB&, const Poker::CMessage& message)
{
    for (const Poker::CClubOwnerHistoryInfoForTournament& record :
         recordsOf<Poker::CClubOwnerHistoryInfoForTournament>(message, "tournaments"))
    {
        // A lookup that returns a non-zero id means the tournament is already stored. It is left
        // alone, since the short record would overwrite fuller information with defaults.
        if (record.m_tournamentId == 0 ||
            m_tournamentsStore.getTournamentInfo(record.m_tournamentId).m_id != 0)
            continue;
        Poker::CTournamentInfoEx info;
        info.m_id = record.m_tournamentId;
        info.m_name = record.m_tournamentName;
        info.m_club = record.m_clubId;
        info.m_gameType = record.m_gameType;
        info.m_potType = record.m_potType;
        info.m_moneyType = record.m_moneyType;
        info.m_tournamentType = record.m_tourType;
        m_tournamentsStore.setTournamentInfo(info);
    }
}

void CClientDataModel::onClubUnionMembershipRequestList(CServerCB&, const Poker::CMessage& message)
{
    const uint32_t unionId = message.get<unsigned int>("unionId");
    if (unionId == 0)
        return;
    m_clubsStore.setUnionMembershipRequests(
        unionId, recordsOf<Poker::CClubUnionMembershipRequestInfo>(message, "membershipRequests"));
    m_notificationQueue.pushObject(CNotification::ntClubUnionMembershipRequestsUpdated, unionId);
}

void CClientDataModel::onClubUnionMembersList(CServerCB&, const Poker::CMessage& message)
{
    const uint32_t unionId = message.get<unsigned int>("unionId");
    if (unionId == 0)
        return;
    // The members are read as club records, not as players, because a union consists of clubs.
    m_clubsStore.setUnionMembers(unionId, recordsOf<Poker::CClubInfo>(message, "members"));
    m_notificationQueue.pushObject(CNotification::ntClubUnionMembersUpdated, unionId);
}

void CClientDataModel::onClubUnionList(CServerCB&, const Poker::CMessage& message)
{
    // The store reports whether the list calls for a notification; without that, a list that is
    // received again stays silent.
    if (m_clubsStore.applyUnionsList(recordsOf<Poker::CClubUnionInfo>(message, "unions")))
        m_notificationQueue.pushKind(CNotification::ntClubUnionsListUpdated);
}

void CClientDataModel::onClubTournamentsList(CServerCB&, const Poker::CMessage& message)
{
    const uint32_t clubId = message.get<unsigned int>("clubId");
    const std::vector<Poker::CTournamentInfo> records =
        recordsOf<Poker::CTournamentInfo>(message, "tournaments");
    // Has to be read before setClubTournamentIds replaces the ids further down. The tournaments
    // store needs the old ids to see what left the list: with 4 and 7 before and 7 and 9 received,
    // tournament 4 is the one that has gone.
    const std::vector<uint32_t> before = m_clubsStore.getClubTournamentIds(clubId, false);
    m_tournamentsStore.applyTournamentsList(records, clubId, &before);
    // The list of ids belongs to a club, so it is stored for a real club id, whereas the records
    // above go to the tournaments store in either case.
    if (clubId != 0)
    {
        std::vector<uint32_t> ids;
        ids.reserve(records.size());
        for (const Poker::CTournamentInfo& record : records)
            ids.push_back(record.m_id);
        // Replaces the club's ids with those just received, which become the old ids when the next
        // list arrives.
        m_clubsStore.setClubTournamentIds(clubId, ids);
    }
    m_notificationQueue.pushKind(CNotification::ntTournamentsListUpdated);
    m_notificationQueue.pushObject(CNotification::ntClubTournamentsUpdated, clubId);
    m_notificationQueue.pushObject(CNotification::ntClubUpdated, clubId);
}

// Connects the lobby's messages to the methods above. Reply handlers are keyed by the type of the
// request and get request and answer together; plain handlers are keyed by the type of the
// received message, whether or not it was asked for.
void CClientDataModel::registerClubHandlers()
{
    CMessageDispatcher& lobby = *m_lobbyDispatcher;
    auto handler = [this](void (CClientDataModel::*member)(CServerCB&, const Poker::CMessage&))
    {
        // The inner lambda copies this and the member pointer, so it stays usable after the local
        // adapter and its parameter are gone. The data model itself still has to outlive the
        // registered handlers.
        return [this, member](CServerCB& server, const Poker::CMessage& message)
        { (this->*member)(server, message); };
    };
    auto reply = [this](void (CClientDataModel::*member)(CServerCB&, const Poker::CMessage&,
                                                         const Poker::CMessage&, const void*))
    {
        return [this, member](CServerCB& server, const Poker::CMessage& request,
                              const Poker::CMessage& answer, const void* requester)
        { (this->*member)(server, request, answer, requester); };
    };
    // Three requests lead to one method, which can tell them apart because it receives the
    // request.
    lobby.registerReplyHandler(kGetOwnerClubsList, reply(&CClientDataModel::onClubsListReply));
    lobby.registerReplyHandler(kGetPlayerClubsList, reply(&CClientDataModel::onClubsListReply));
    lobby.registerReplyHandler(kGetPlayerClubInfo, reply(&CClientDataModel::onClubsListReply));
    lobby.registerReplyHandler(kUpdateTableForClub, reply(&CClientDataModel::onUpdateTableForClubReply));
    lobby.registerHandler(kClubMembersList, handler(&CClientDataModel::onClubMembersList));
    lobby.registerHandler(kClubMembershipRequestList,
                          handler(&CClientDataModel::onClubMembershipRequestList));
    lobby.registerHandler(kClubTablesList, handler(&CClientDataModel::onClubTablesList));
    lobby.registerHandler(kClubTableParticipationRequestList,
                          handler(&CClientDataModel::onClubTableParticipationRequestList));
    lobby.registerHandler(kClubTableParticipationRequestNotify,
                          handler(&CClientDataModel::onClubTableParticipationRequestNotify));
    lobby.registerHandler(kClubUnionMembershipRequestDecisionNotify,
                          handler(&CClientDataModel::onClubUnionMembershipRequestDecisionNotify));
    lobby.registerHandler(kClubTournamentRegistrationRequestList,
                          handler(&CClientDataModel::onClubTournamentRegistrationRequestList));
    lobby.registerHandler(kClubBalance, handler(&CClientDataModel::onClubBalance));
    lobby.registerHandler(kClubPlayerBalance, handler(&CClientDataModel::onClubPlayerBalance));
    lobby.registerHandler(kClubOwnerHistory, handler(&CClientDataModel::onClubOwnerHistory));
    lobby.registerHandler(kClubUnionMembershipRequestList,
                          handler(&CClientDataModel::onClubUnionMembershipRequestList));
    lobby.registerHandler(kClubUnionMembersList, handler(&CClientDataModel::onClubUnionMembersList));
    lobby.registerHandler(kClubUnionList, handler(&CClientDataModel::onClubUnionList));
    lobby.registerHandler(kClubTournamentsList, handler(&CClientDataModel::onClubTournamentsList));
}

// The clubs' tables and tournaments go with the clubs (a tournament still in use only leaves
// the lists), then the clubs, their members, balances and the unions.
void CClientDataModel::forgetClubs()
{
    // The clubs store is read here to find out what to remove elsewhere, so it must not be cleared
    // before the loop has finished.
    for (const Poker::CClubInfo& club : m_clubsStore.getClubs(true))
    {
        // An empty list means that the club has no tables any more, so the normal update path does
        // the removal.
        m_tablesStore.applyClubTables({}, 0, club.m_id, false);
        // Fetched per club, because an empty list alone would not tell the tournaments store which
        // tournaments belonged to it.
        const std::vector<uint32_t> tournamentIds = m_clubsStore.getClubTournamentIds(club.m_id, false);
        m_tournamentsStore.applyTournamentsList({}, club.m_id, &tournamentIds);
    }
    m_clubsStore.clear();
}

} // namespace Poker::cdm
