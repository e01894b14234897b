/*
 * Carries one event as a kind plus loosely typed data, so that very different events share one
 * class. Named values are stored as text whatever their type, and the typed getters and setters
 * are thin conversions over getParam and setParam. Shortcuts such as getObjectId and setObjectId
 * work on fixed names, so both sides of a pair must use the same one. Messages are owned and
 * handed out as raw pointers, while the requester is only a stored address.
 */
#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Poker
{
// A declaration is enough here because the class only holds and returns pointers to it; code that
// destroys a CNotification goes through the out-of-line destructor.
class CMessage;
}

namespace Poker::cdm
{

// One notification from the data model (or a form) to the user interface: a kind,
// named text parameters, up to two owned messages, the requester's opaque context
// and a list of object ids. Not modified after it is queued.
class CNotification
{
public:
    // CNotificationQueue filters by these numbers with one bit for each kind from 0 to 127. A kind
    // of 128 or more would still be queued, but could not be filtered out.
    enum Kind : int
    {
        // Also what CNotificationQueue::fillSlot puts into a reserved slot when it is given null.
        ntUnknown = 0,
        ntConnecting = 1,
        ntConnected = 2,
        ntDisconnected = 3,
        ntLocaleChanged = 4,
        ntSkinChanged = 5,
        ntReady = 6,
        ntGameServerReceived = 7,
        ntGameServerProblem = 8,
        ntMessage = 9,
        ntResponse = 10,
        ntBeginRequest = 11,
        ntEndRequest = 12,
        ntConfigUpdated = 13,
        ntLobbyStateUpdated = 14,
        ntAuthorizationStateUpdated = 15,
        ntAccountUpdated = 16,
        ntTableUpdated = 17,
        ntTableClosed = 18,
        ntTableGoto = 19,
        ntTablesListUpdated = 20,
        ntTableSeatReserved = 21,
        ntTableSeatReservationAccepted = 22,
        ntGameUpdated = 23,
        ntGameNew = 24,
        ntGameNewRound = 25,
        ntGameActionsChanged = 26,
        ntGameAvatarChanged = 27,
        ntGameWaitStarted = 28,
        ntGameDealStarted = 29,
        ntGameShowDownStarted = 30,
        ntGameShowResultsStarted = 31,
        ntTournamentUpdated = 32,
        ntTournamentClosed = 33,
        ntTournamentStarted = 34,
        ntTournamentInvite = 35,
        ntTournamentsListUpdated = 36,
        ntTournamentTicketGranted = 37,
        ntTournamentSitDown = 38,
        ntTournamentLevelUpdate = 39,
        ntPlayerInTournamentStatus = 40,
        ntTournamentServerReceived = 41,
        ntRebuySucceeded = 42,
        ntRebuyRejected = 43,
        ntTournamentPlayerCommandSucceeded = 44,
        ntTournamentPlayerCommandFailed = 45,
        ntServerUpdated = 46,
        ntServerRemoved = 47,
        ntServerProtocolInconsistence = 48,
        ntDisconnectedOnBadCertificate = 49,
        ntPlayerFoundTablesUpdated = 50,
        ntPlayerSeated = 51,
        ntJackpotAwarded = 52,
        ntTournamentResultAfterLateRegistrationFinished = 53,
        ntTournamentPlayersUpdated = 54,
        ntTournamentPrizeDistribution = 55,
        ntRebuyFailed = 56,
        ntAvatarRequested = 57,
        ntAvatarDownloaded = 58,
        ntAvatarDownloadFailed = 59,
        ntPlayerTournamentsUpdated = 60,
        ntPlayerNoteChanged = 61,
        ntWaitListConfirmation = 62,
        ntTablesFilterChanged = 63,
        ntTournamentsFilterChanged = 64,
        ntListFiltersChanged = 65,
        ntTableDialogOpened = 66,
        ntTableDialogClosed = 67,
        ntWillShow = 68,
        ntWillHide = 69,
        ntDeviceOrientationChanged = 70,
        ntPlayersAwaitingRebuy = 71,
        ntLobbyCustomTextMessage = 72,
        ntCustomTextMessage = 73,
        ntTableDialogVisibilityChanged = 74,
        ntPlayerOptionsUpdated = 75,
        ntSoundSchemeChanged = 76,
        ntAddressResolveRequested = 77,
        ntCurrenciesUpdate = 78,
        ntCurrencyExchangeRatesUpdate = 79,
        ntGameReplayReceived = 80,
        ntGameStatesRebuilt = 81,
        ntClubUpdated = 82,
        ntClubsListUpdated = 83,
        ntClubMembersUpdated = 84,
        ntClubMembershipRequestsUpdated = 85,
        ntClubTablesUpdated = 86,
        ntClubTableParticipationRequestsUpdated = 87,
        ntClubTournamentsUpdated = 88,
        ntClubTournamentRegistrationRequestsUpdated = 89,
        ntClubBalanceUpdated = 90,
        ntClubPlayerBalanceUpdated = 91,
        ntLobbyChatUnreadReset = 92,
        ntClubUnionMembershipRequestsUpdated = 93,
        ntClubUnionMembersUpdated = 94,
        ntClubUnionsListUpdated = 95,
        ntClubUnionMembershipDecision = 96,
        // One above the highest kind; a new kind added before it moves it up.
        ntLast = 97
    };

    // Takes a plain int, so numbers outside Kind are accepted and kept as they are.
    explicit CNotification(int kind);
    ~CNotification();
    // The owned messages cannot be copied, and with copying deleted there is no implicit move
    // either: a notification is passed on by its unique_ptr.
    CNotification(const CNotification&) = delete;
    CNotification& operator=(const CNotification&) = delete;

    int kind() const { return m_kind; }

    // The param's text; the shared empty text when absent.
    const lum::base::CStringUtf8& getParam(const char* name) const;
    // Tells a param set to empty text from an absent one; getParam answers empty text for both.
    bool hasParam(const char* name) const;
    // Numeric readers answer 0 when the param is absent, empty or not a valid number.
    uint32_t getParamAsObjectId(const char* name) const { return getParamAsUInt(name); }
    // A stored "0" and a missing param both read as 0; ask hasParam where the difference matters.
    uint32_t getParamAsUInt(const char* name) const;
    int32_t getParamAsInt(const char* name) const;
    // Reads 64 bits, so an amount such as 5000000000, too large for the 32-bit readers, comes
    // through whole.
    int64_t getParamAsFunds(const char* name) const;

    // Reads the entry that setObjectId writes, so a param set by hand as "objectId" is seen here
    // as well.
    uint32_t getObjectId() const { return getParamAsUInt("objectId"); }
    const lum::base::CStringUtf8& getTag() const { return getParam("tag"); }
    int32_t getIntParam() const { return getParamAsInt("intParam"); }
    // A separate entry from "intParam": setting one leaves the other as it was.
    uint32_t getUIntParam() const { return getParamAsUInt("uintParam"); }
    int64_t getFundsParam() const { return getParamAsFunds("fundsParam"); }

    // Setting a name again replaces its text, so a name occurs at most once. This overload copies
    // the text, then uses the moving one.
    void setParam(const char* name, const lum::base::CStringUtf8& text);
    void setParam(const char* name, lum::base::CStringUtf8&& text);
    void setParamAsObjectId(const char* name, uint32_t value) { setParamAsUInt(name, value); }
    void setParamAsUInt(const char* name, uint32_t value);
    void setParamAsInt(const char* name, int32_t value);
    void setParamAsFunds(const char* name, int64_t value);

    void setObjectId(uint32_t id) { setParamAsUInt("objectId", id); }
    void setTag(const lum::base::CStringUtf8& tag) { setParam("tag", tag); }
    void setIntParam(int32_t value) { setParamAsInt("intParam", value); }
    void setUIntParam(uint32_t value) { setParamAsUInt("uintParam", value); }
    void setFundsParam(int64_t value) { setParamAsFunds("fundsParam", value); }

    using Param = std::pair<lum::base::CStringUtf8, lum::base::CStringUtf8>;
    // By name; a notification carries a few, so a sorted list serves instead of a tree.
    const std::vector<Param>& params() const { return m_params; }

    // The message the notification is about, and for a response the request as sent.
    const Poker::CMessage* message() const { return m_message.get(); }
    const Poker::CMessage* secondMessage() const { return m_secondMessage.get(); }
    // Takes ownership and destroys the message held before, so a pointer got earlier from
    // message() must not be used afterwards.
    void setMessage(std::unique_ptr<Poker::CMessage> message);
    void setSecondMessage(std::unique_ptr<Poker::CMessage> message);

    // The requester's context, passed through unchanged; never dereferenced here.
    const void* requester() const { return m_requester; }
    // Stores the address only: the notification neither owns the object nor prolongs its life.
    void setRequester(const void* requester) { m_requester = requester; }

    const std::vector<int>& ids() const { return m_ids; }
    // Replaces the whole list, whereas addId appends to it. Neither looks for duplicates, and the
    // order given is kept.
    void setIds(std::vector<int> ids) { m_ids = std::move(ids); }
    void addId(int id) { m_ids.push_back(id); }
    bool hasId(int id) const;

private:
    // Set by the constructor alone; there is no setter.
    int m_kind;
    // Answers m_params.end() when the name is absent.
    std::vector<Param>::const_iterator findParam(const char* name) const;

    // Sorted by name in strcmp order with no name twice. setParam keeps this, and findParam's
    // binary search relies on it.
    std::vector<Param> m_params;
    // Null until set, like the second message; both are destroyed with the notification.
    std::unique_ptr<Poker::CMessage> m_message;
    std::unique_ptr<Poker::CMessage> m_secondMessage;
    const void* m_requester = nullptr;
    std::vector<int> m_ids;
};

} // namespace Poker::cdm
