#pragma once

#include "records/room/clobbystatdetail.h"

#include "lum/base/cstringutf8.h"
#include "lum/base/datetime.h"
#include "lum/system/crecursivemutex.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Poker::cdm
{

// The lobby figures of one lobby-state message.
struct CLobbyStateInfo
{
    int32_t upTime = 0;
    int32_t sessions = 0;
    int32_t activePlayers = 0;
    int32_t activeTables = 0;
    int32_t activeTournaments = 0;
    bool softPaused = false;
    bool chatDisabled = false;
    int64_t badBeatJackpot = 0;
    int64_t monteCarloBoardJackpot = 0;
    int64_t smartJackpot = 0;
    int64_t reserved = 0;
    int32_t tablesEffective = 0;
    int32_t sessionsEffective = 0;
    int32_t playingPlayersEffective = 0;
    std::vector<Poker::CLobbyStatDetail> lobbyStatDetails;
    int32_t tablesNonEmpty = 0;
};

// Older name of the lobby figures.
using CLobbyStateRecord = CLobbyStateInfo;

// The player's state with the lobby: configured and logged-in flags, credentials, the
// time of the first login, the starting balances and the latest lobby figures.
class CLoginState
{
public:
    explicit CLoginState(const lum::base::IClock& clock = lum::base::systemClock());
    CLoginState(const CLoginState&) = delete;
    CLoginState& operator=(const CLoginState&) = delete;

    // The lobby connection closed: not configured, lobby figures zero; the login data stays
    // so a reconnect can log in again.
    void reset();
    // The player logged out: not logged in, and the login time, starting balances and
    // password are forgotten so the next account starts afresh.
    void onLogout();
    void onLoginSucceeded();
    // The session ended: the login time and the starting balances are forgotten; the login
    // and password stay.
    void resetSession();

    bool isConfigured() const;
    void setConfigured(bool configured);
    bool isAuthorized() const;
    void setAuthorized(bool authorized);
    lum::base::CStringUtf8 loginTime() const;

    bool hasStartingBalance(int32_t moneyType) const;
    int64_t startingBalance(int32_t moneyType) const;
    void setStartingBalance(int32_t moneyType, int64_t amount);
    // Stores the amount only when none is stored for the money type; true when stored.
    bool setStartingBalanceOnce(int32_t moneyType, int64_t amount);

    // New credentials are not refused yet.
    void setCredentials(const lum::base::CStringUtf8& login, const lum::base::CStringUtf8& password);
    // The lobby refused the stored credentials: they are not sent again on their own, only when
    // the player logs in anew.
    void setRefused(bool refused);
    bool isRefused() const;
    lum::base::CStringUtf8 login() const;
    lum::base::CStringUtf8 password() const;

    // Stores a lobby-state record and stamps it with the current time.
    void setLobbyState(const CLobbyStateInfo& record);
    // The stored figures with their details and non-empty tables count.
    CLobbyStateInfo lobbyState() const;
    lum::base::CStringUtf8 lobbyStateReceivedAt() const;

private:
    mutable lum::base::system::CRecursiveMutex m_mutex;
    const lum::base::IClock& m_clock;
    bool m_configured = false;
    bool m_authorized = false;
    lum::base::CStringUtf8 m_loginTime;
    std::map<int32_t, int64_t> m_startingBalances;
    lum::base::CStringUtf8 m_login;
    lum::base::CStringUtf8 m_password;
    bool m_refused = false;
    // Figures only; the details and non-empty count are kept apart.
    CLobbyStateInfo m_lobbyState;
    std::vector<Poker::CLobbyStatDetail> m_lobbyStatDetails;
    int32_t m_tablesNonEmpty = 0;
    lum::base::CStringUtf8 m_lobbyStateReceivedAt;
};

} // namespace Poker::cdm
