#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace localroom
{

// A logged-in player as the web side knows him: the login behind an "auth" token.
struct CWebSession
{
    std::string login;
    std::uint32_t playerId = 0;
};

// A request of one of a player's own web API routes (friends, chests, table settings, purchases
// and their verification, devices, club exports, features), as the room's records answer it.
struct CPlayerRequest
{
    int type = 0;
    std::string path; // below the API's base
    std::uint32_t playerId = 0;
    std::uint32_t clubId = 0; // of the path ("clubs/N/..."); 0 when it names none
    std::vector<std::pair<std::string, std::string>> parts;
    // A purchase's product as the catalogue lists it (type "I" is time); empty when it is not listed.
    std::string productId;
    std::string productType;
    std::string productName;
};

struct CPlayerAnswer
{
    int status = 500;
    std::string body;
    std::string contentType = "application/json";
};

// What the web side asks of the room's own state; every hook runs on the room's thread unless it
// is said to run beside it.
struct CRoomHooks
{
    // Whether a login or a player's name already holds the nickname (any letter case).
    std::function<bool(const std::string& nick)> nickTaken;
    // Notes a code in the room's owner-only code file under the key.
    std::function<void(const std::string& key, const std::string& code)> noteCode;
    // Creates an account with a password hashed by hashPassword; empty when it was made, else the
    // reason it was not. syncLater, when the hook sets it above 0, is the room's commit that holds
    // the account and is not synced yet: the caller has it synced (syncRecords, beside the room's
    // thread) and notes that (noteSynced) before he confirms the account.
    std::function<std::string(const std::string& login, const std::string& passwordHash,
                              const std::string& eMail, long long& syncLater)>
        createAccount;
    // Beside the room's thread: the room's commits so far outlast a power cut; false with the
    // reason when the disk refuses.
    std::function<bool(std::string& error)> syncRecords;
    // The commit is synced.
    std::function<void(long long commit)> noteSynced;
    // Beside the room's thread: counts a registration from the address in the room's one bound
    // of registrations, which the protocol's share; false when the bound refuses it (nothing is
    // counted). Takes only the bound's own short lock, never waits for the room's thread.
    std::function<bool(const std::string& address)> admitRegistration;
    // The stored form of a password; slow, so called beside the room's thread, which it never
    // holds (the room's own hook makes it on the room's workers while the caller waits).
    std::function<std::string(const std::string& password)> hashPassword;
    // Credits the player's purse of the money type; empty when it was credited, else the reason it
    // was not ("no-money-type", "deposit-limit", ...).
    std::function<std::string(std::uint32_t playerId, std::int32_t moneyType, long long amount)> deposit;
    // The player's balance of the money type in minor units; -1 when there is no such money.
    std::function<long long(std::uint32_t playerId, std::int32_t moneyType)> balance;
    // Bought insurance time: the player's open offer at the table runs the seconds longer; false
    // when there is no such offer.
    std::function<bool(std::uint32_t playerId, std::uint32_t tableId, std::uint32_t seconds)>
        prolongInsurance;
    // The answer of a player's own route from the room's records (what it writes committed first).
    std::function<CPlayerAnswer(const CPlayerRequest& request)> playerRoute;
    // The web API's state of the player of a kind ("nick", "phone") as the records keep it, a JSON
    // text (empty: none); and keeping it, committed before it returns (false: not saved).
    std::function<std::string(std::uint32_t playerId, const std::string& kind)> keptState;
    std::function<bool(std::uint32_t playerId, const std::string& kind, const std::string& value)> keepState;
    // Makes the PNG picture (already scaled, CAvatarPicture) the player's avatar: a new avatar id,
    // the picture served as "avatars/<id % 1000>/<id>.png", the profile committed and the player's
    // lobbies sent their details; empty when done, else the reason it was not.
    std::function<std::string(std::uint32_t playerId, const std::string& png)> setAvatar;
};

// Shared by the room's protocol side (one thread) and its HTTP side (a pool of threads): the
// sessions by their "auth" tokens, and tasks the HTTP side hands to the room's thread.
class CWebBridge
{
public:
    // A token unused this long ends (seconds).
    static constexpr std::int64_t kIdleSeconds = 1800;

    void addSession(const std::string& token, const std::string& login, std::uint32_t playerId);
    void removeSession(const std::string& token);
    // The session of a token that is known and not idle past its time; a use keeps it alive.
    bool findSession(const std::string& token, CWebSession& session) const;
    // The clock of the idle time, in seconds (a steady clock when unset), and the idle time.
    void setClock(std::function<std::int64_t()> now);
    void setIdleSeconds(std::int64_t seconds);

    void setHooks(CRoomHooks hooks);
    CRoomHooks hooks() const;

    // Called whenever a task is queued, from the queuing thread: wakes the room's loop.
    void setWake(std::function<void()> wake);
    // Runs the task on the room's thread and waits for it; false when the room did not run it in
    // time (the task is then dropped unrun) or the bridge stops.
    bool runOnRoom(std::function<void()> task, int timeoutMs = 10000);
    // On the room's thread: runs the tasks that wait.
    void runPending();
    // Refuses further tasks and releases the waiting ones.
    void stop();

    // The percent-decoded value of the first pair of the name in a raw query; empty when none.
    static std::string queryValue(const std::string& query, const std::string& name);

private:
    struct CTask
    {
        std::function<void()> run;
        bool started = false;
        bool done = false;
        bool dropped = false;
    };

    struct CEntry
    {
        CWebSession session;
        std::int64_t lastUse = 0;
    };
    std::int64_t now() const;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    mutable std::map<std::string, CEntry> m_sessions;
    std::function<std::int64_t()> m_now;
    std::int64_t m_idleSeconds = kIdleSeconds;
    CRoomHooks m_hooks;
    std::deque<std::shared_ptr<CTask>> m_tasks;
    bool m_stopped = false;
    std::function<void()> m_wake;
};

} // namespace localroom
