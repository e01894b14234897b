// The messages each role answers. Every request that the client registers gets exactly one reply
// carrying its message id in "srcMsgId": a typed reply where the protocol has one, else "Result".
#include "cgameserver.h"
#include "croom.h"
#include "croomcountries.h"
#include "cwebapi.h"
#include "cwebbridge.h"

#include "records/club/cclubinfo.h"
#include "records/club/cclubtableplayerinfoex.h"
#include "records/money/ccashinfo.h"
#include "records/money/ccurrencyexchangerateinfo.h"
#include "records/money/ccurrencyinfo.h"
#include "records/player/cplayerlevelinfo.h"
#include "records/room/cchatmessageinfo.h"
#include "records/room/ccountryinfo.h"

#include "lum/base/datetime.h"

#include <algorithm>
#include <iostream>
#include <string>

namespace localroom
{

namespace
{

using lum::base::CStringUtf8;

// The refusal text in the "Chat" handler spells this limit out as "1 to 512 bytes", so a new value
// here needs the same change there.
constexpr std::size_t kMaxHandlerChatBytes = 512;

// Copies the field into a std::string of its own, so the value can be captured by steps that run
// after the message is gone. The copy is made from c_str() and therefore ends at the first zero
// byte.
std::string text(const Poker::CMessage& m, const char* field)
{
    return m.get<CStringUtf8>(field).c_str();
}

// The alias is the money type's converter key, which the configuration names it by.
Poker::CCurrencyInfo currency(std::uint32_t id, std::int32_t moneyType, const char* alias, const char* iso,
                              const char* name, int precision, const char* format, std::uint32_t extraFlags)
{
    // Shared builder for the "GetCurrencyList" entries, so that the flag rule, the grouping and
    // the precision are decided in one place. extraFlags adds what differs between them: real,
    // play or custom money, and the default mark.
    Poker::CCurrencyInfo c;
    c.m_id = id;
    c.m_alias = alias;
    c.m_mt = moneyType;
    c.m_name = name;
    c.m_isoCode = iso;
    // The record's default word carries the deposit bit (value 8), for which the client opens no
    // table window; the room's currencies are all played at tables.
    c.m_flags = (Poker::CCurrencyInfo::kDefaultFlags & ~Poker::CCurrencyInfo::flagAllowDeposit) |
                Poker::CCurrencyInfo::flagActive | extraFlags;
    // Both precisions take the same argument: 2 for the dollar and the euro, 0 for the play and
    // club money, which has whole units.
    c.m_prec = precision;
    c.m_precShow = precision;
    c.m_format = format;
    // Thousands grouped with commas, as the room's players read amounts.
    c.m_digitGroupSep = ",";
    c.m_digitGroupType = 'A';
    return c;
}

// A list travels whole in one frame; one too large for a frame fails the request instead.
void sendList(CRoom& room, CRoomConnection& c, const Poker::CMessage& request,
              std::unique_ptr<Poker::CMessage> reply)
{
    // Measured before the reply is moved away, and handed on to send together with it. Either
    // branch answers the request once, so a caller sends nothing after this call.
    const std::uint64_t size = reply->size();
    if (size > Poker::CRawDistiler::kMaxFrameBody)
    {
        // The built reply is dropped here with its unique_ptr. The client gets result code 1 under
        // the same message id instead, so its request does not stay open.
        room.sendResult(c, request, 1,
                        "the list takes " + std::to_string(size) + " bytes, more than one frame carries");
        return;
    }
    room.send(c, std::move(reply), size);
}

// One answer carries at most this many records; a longer list is refused before it is built.
constexpr std::size_t kMaxListRecords = 10000;

// Checks the record count, while sendList checks the bytes of the finished reply; a list can pass
// here and still be too large there. False means that the refusal has already been sent, so the
// caller must return without another answer.
bool fitsOneAnswer(CRoom& room, CRoomConnection& c, const Poker::CMessage& request, std::size_t count,
                   const char* what)
{
    // The limit itself still passes: 10000 records are built, 10001 are refused.
    if (count <= kMaxListRecords)
        return true;
    room.sendResult(c, request, 1,
                    "the list holds " + std::to_string(count) + " " + what + ", more than the " +
                        std::to_string(kMaxListRecords) + " records one answer carries");
    return false;
}

// One club as the player sees it: owner 'O', member 'P'.
Poker::CClubInfo clubInfo(CRoom& room, const CRoomClub& club, const std::string& login)
{
    // Builds the record for one player's view. It does not check membership: whoever is not the
    // owner becomes 'P', so callers must have established that the login belongs to the club.
    Poker::CClubInfo info;
    info.m_id = club.id;
    info.m_name = CStringUtf8(club.name);
    // The owner's account may be missing from the store. The record then carries player id 0, and
    // the nick still comes from the club itself.
    const CAccount* owner = room.accounts().find(club.owner);
    info.m_ownerPlayerId = owner != nullptr ? owner->playerId : 0;
    info.m_ownerNick = CStringUtf8(club.owner);
    info.m_playerRole = login == club.owner ? 'O' : 'P';
    // The owner is not in the members list, so one is added: a club with three listed members
    // shows four. "getClubMembersList" puts the owner in front of the same list, which keeps its
    // length equal to this number.
    info.m_numberOfClubMembers = club.members.size() + 1;
    info.m_numberOfClubTables = club.tableIds.size();
    info.m_numberOfClubTournaments = club.tournamentIds.size();
    for (const auto& [moneyType, amount] : club.balance)
    {
        // For each money type the club holds, the player's own share is stated as 0 next to the
        // club's amount, so both balances cover the same money types.
        info.setBalance(moneyType, amount);
        info.setPlayerBalance(moneyType, 0);
    }
    return info;
}

// The club the request names when the session's player belongs to it; else answers the
// request with a failure and gives null.
const CRoomClub* memberClub(CRoom& room, CRoomConnection& c, const Poker::CMessage& m)
{
    // Comes first because the membership test below relies on session().login, which is cleared
    // while nobody is logged in. When this function gives null the request has had its reply, so a
    // caller just returns.
    if (!c.session().loggedIn)
    {
        room.sendResult(c, m, 1, "not logged in");
        return nullptr;
    }
    // An unknown club id and a club the player is not in get the same answer, so the reply does
    // not tell which ids exist.
    const CRoomClub* club = room.description().club(m.get<unsigned int>("clubId"));
    if (club == nullptr || !club->isMember(c.session().login))
    {
        room.sendResult(c, m, 1, "not a member of the club");
        return nullptr;
    }
    // The pointer leads into the room's description. The handlers here use it within the same
    // call; one that continues in a later step should keep the club's id and look it up again.
    return club;
}

// The last two digits of a phone.
std::string maskedPhone(const std::string& phone)
{
    // A number shorter than four characters gives an empty string, since two visible digits would
    // be most of it. "5551234" becomes "***34", "123" becomes "".
    return phone.size() < 4 ? std::string() : "***" + phone.substr(phone.size() - 2);
}

} // namespace

// Keeps the first character and everything from the '@' on, so the player recognises the mailbox:
// a local part of "anna" turns into "a***". The three stars stand for any length, so the length of
// the name is not told either. Text without an '@', or with nothing before it, becomes "***"
// alone.
std::string maskedEMail(const std::string& eMail)
{
    const auto at = eMail.find('@');
    if (at == std::string::npos || at == 0)
        return "***";
    return eMail.substr(0, 1) + "***" + eMail.substr(at);
}

namespace
{

// The room's player levels, which name the level of "UserDetails": 0 for every player, 2 for a
// player who may choose a chat colour.
void sendPlayerLevels(CRoom& room, CRoomConnection& connection)
{
    // The ids given here, 0 and 2, are the values that sendUserDetails puts into "playerLevel".
    // The two functions must stay in step, or the details name a level the client was not told
    // about.
    auto levels = room.create("PlayerLevels");
    Poker::CPlayerLevelInfo member;
    member.m_id = 0;
    member.m_order = 0;
    member.m_allowUseChat = true;
    member.m_allowChangeAvatar = true;
    member.m_name = "Member";
    levels->append("levels", member);
    // Starts as a copy of the first level and so keeps its chat and avatar rights. A right added
    // to "Member" above reaches this level too.
    Poker::CPlayerLevelInfo colours = member;
    colours.m_id = 2;
    colours.m_order = 1;
    colours.m_allowChangeChatColor = true;
    colours.m_name = "Club member";
    levels->append("levels", colours);
    room.send(connection, std::move(levels));
}

} // namespace

// Tells a player's changed details to the lobby connections that player has open, as there may be
// more than one. They go out with srcMsgId 0 because no request asked for them.
void sendUserDetailsToLobbies(CRoom& room, std::uint32_t playerId)
{
    room.forEachConnection(ERole::Lobby,
                           [&room, playerId](CRoomConnection& c)
                           {
                               // A logged-out session holds player id 0. Testing loggedIn as well
                               // keeps a call with id 0 from matching such sessions.
                               if (c.state() == CRoomConnection::csOpen && c.session().loggedIn &&
                                   c.session().playerId == playerId)
                                   sendUserDetails(room, c, 0);
                           });
}

// Gathers one message from four sources: the session gives the nick and the language, the profile
// the personal data, the account the currency, level and second factor, and the room's purse the
// amounts. The session must already hold its login and playerId, which is why finishLogin fills
// them before calling this. srcMsgId is the id of the request being answered, or 0 when the
// details are sent unasked.
void sendUserDetails(CRoom& room, CRoomConnection& connection, std::uint32_t srcMsgId)
{
    const CSession& session = connection.session();
    const CPlayerProfile& p = room.profile(session.playerId);
    auto details = room.create("UserDetails");
    details->set<unsigned int>("srcMsgId", srcMsgId);
    details->set("nickName", CStringUtf8(session.login));
    // Players who chose no display name are shown under their login, so the field is not left
    // blank for them.
    details->set("displayName", CStringUtf8(p.displayName.empty() ? session.login : p.displayName));
    details->set("firstName", CStringUtf8(p.firstName));
    details->set("familyName", CStringUtf8(p.familyName));
    details->set("middleName", CStringUtf8(p.middleName));
    // The name is looked up in the session's language, which "ClientVersion" stored; an empty
    // locale there stands for English.
    details->set("country", CStringUtf8(CRoomCountries::nameIn(p.country, session.locale)));
    details->set("state", CStringUtf8(p.state));
    details->set("zipCode", CStringUtf8(p.zipCode));
    details->set("city", CStringUtf8(p.city));
    details->set("phoneNumber", CStringUtf8(p.phoneNumber));
    details->set("eMail", CStringUtf8(p.eMail));
    details->set("address", CStringUtf8(p.address));
    details->set("dob", CStringUtf8(p.dob));
    details->set<int>("gender", p.gender);
    details->set<unsigned int>("avatar", p.avatar);
    details->set("notificationLang", CStringUtf8(p.notificationLang));
    details->set<bool>("sendInfoNotifications", p.sendInfoNotifications);
    details->set<bool>("sendSystemNotifications", p.sendSystemNotifications);
    details->set<bool>("isGroupActivityAssigned", !p.groupActivity.empty());
    details->set<bool>("active", true);
    details->set<bool>("verified", true);
    const CAccount* account = room.accounts().find(session.login);
    // 1 and 2 are the ids that "GetCurrencyList" gives the US dollar and the euro, so renumbering
    // the currencies means changing this line too. A login without an account gets the dollar.
    details->set<unsigned int>("preferedCurrencyId", account != nullptr && account->euro ? 2 : 1);
    details->set("registerStamp", "2026-01-01 00:00:00");
    // Level flag 2: the player may choose a chat colour.
    details->set<int>("playerLevel", account != nullptr && account->chatColour ? 2 : 0);
    // An empty hash means the account has no second factor. The two fields are then left unset
    // rather than filled with zeros.
    if (account != nullptr && !account->twoFactorHash.empty())
    {
        details->set<unsigned int>("tfaFlags", 1);
        details->set<int>("tfaType", account->twoFactorType);
    }
    for (const auto& [moneyType, amount] : room.purse(session.playerId))
        details->append("cashInfoList", Poker::CCashInfo(moneyType, amount));
    // Comes after the loop above has copied the purse into the message, so the room is notified
    // about amounts that are already in it.
    room.purseTold(session.playerId);
    room.send(connection, std::move(details));
}

namespace
{

// The rest of a login once its secrets were checked on a worker.
void finishLogin(CRoom& room, CRoomConnection& c, const Poker::CMessage& m, const std::string& login,
                 const std::string& address, std::int64_t now, bool passwordMatched, bool codeMatched)
{
    // Takes the results of the worker's checks and decides in a fixed order: the fault switch, the
    // lobby session's token, the lock of the second step, then the account's outcome. Each refusal
    // in this function clears the session's login fields, so a failed try on a connection that was
    // logged in also ends that login.
    CSession& session = c.session();
    // Checked ahead of the throttle, so a login refused by this switch counts neither as a failed
    // try nor as a good one. Lobby and application server logins are not affected.
    if (c.role() == ERole::Game && room.faults().has(EFault::RefuseGameLogin))
    {
        session.loggedIn = false;
        session.playerId = 0;
        session.login.clear();
        room.sendResult(c, m, 11, "The game server takes no logins now.");
        return;
    }
    // A game or app server's login stands on the player's lobby session, which passed the second
    // factor.
    bool onLobbySession = false;
    // "oldAuth" carries the token that the lobby login handed out in "AuthState". The password
    // must still match; the token replaces just the code. onLobbySession records that no code was
    // proven here, which matters for the lock check and the code counter below.
    if (passwordMatched && !codeMatched && c.role() != ERole::Lobby)
        codeMatched = onLobbySession = room.lobbySessionHolds(login, text(m, "oldAuth"));
    // A second step locked by wrong codes takes no code, right or wrong, until the lock ends.
    const CAccount* secondStep = room.accounts().find(login);
    // The lock is looked at only once the password has matched, so a wrong password is answered as
    // such and does not reveal that the second step is locked. Returning here also skips the
    // counting below: tries made during the lock are not passed to codeFailed.
    if (passwordMatched && !onLobbySession && secondStep != nullptr && !secondStep->twoFactorHash.empty())
        if (const std::int64_t locked = room.loginThrottle().codeWaitMs(login, now); locked > 0)
        {
            session.loggedIn = false;
            session.playerId = 0;
            session.login.clear();
            // Milliseconds are rounded up to whole seconds: 1 ms gives 1 s, 1500 ms gives 2 s,
            // 2000 ms stays 2 s. Rounding down could print a wait of 0 s while the lock still
            // holds.
            std::cout << "localroom: login of " << login << " refused: the second step is locked for "
                      << (locked + 999) / 1000 << " s" << std::endl;
            room.sendResult(c, m, CLoginThrottle::kThrottledResult,
                            CLoginThrottle::waitText(locked, session.locale));
            return;
        }
    // Filled by outcomeOf and read only after the outcome proved to be loLoggedIn, so the 0 set
    // here does not reach a session.
    std::uint32_t playerId = 0;
    const ELoginOutcome outcome = room.accounts().outcomeOf(login, passwordMatched, codeMatched, playerId);
    std::int64_t wait = 0;
    const bool codeGiven = !text(m, "tfaAuth").empty();
    // A login without a code is the normal first step, which makes the room ask for one, and must
    // not count as a wrong code. Only a code that was given and did not match is counted towards
    // the lock.
    if (outcome == loTwoFactorRequired && codeGiven)
    {
        wait = room.loginThrottle().codeFailed(login, now);
        if (wait > 0)
            std::cout << "localroom: the second step of " << login
                      << " is locked after repeated wrong codes: " << (wait + 999) / 1000 << " s to wait"
                      << std::endl;
    }
    // A login that stands on the lobby session presented no matching code, so it leaves the count
    // of wrong codes as it is. Otherwise opening a game connection would wipe failures made at the
    // code prompt.
    if (outcome == loLoggedIn && codeMatched && !onLobbySession)
        room.loginThrottle().codeSucceeded(login);
    // Wrong passwords have a counter of their own, kept by login and by address. Unknown names
    // count too, so trying many names from one address is slowed like trying many passwords. This
    // branch and the code branch above exclude each other, so wait is set by one of them at most.
    if (outcome == loWrongPassword || outcome == loUnknownUser)
    {
        wait = room.loginThrottle().failed(login, address, now);
        if (wait > 0)
            std::cout << "localroom: login throttled for " << address
                      << " after repeated wrong logins: " << (wait + 999) / 1000 << " s to wait" << std::endl;
    }
    if (outcome == loLoggedIn)
        room.loginThrottle().succeeded(login, address);
    if (outcome != loLoggedIn)
    {
        session.loggedIn = false;
        session.playerId = 0;
        session.login.clear();
        const CAccount* account = room.accounts().find(login);
        // Sent only when no code came with the login; after a wrong code the player has already
        // been told where to look. The account is tested for null because its second factor type
        // and player id are read below. Address and phone go out masked, as just the password has
        // been proven so far.
        if (outcome == loTwoFactorRequired && account != nullptr && text(m, "tfaAuth").empty())
        {
            // How the code reaches the player, before the answer that asks for it.
            auto how = room.create("TFALoginDetailsMD");
            how->set<int>("tfaType", account->twoFactorType);
            const CPlayerProfile& p = room.profile(account->playerId);
            how->set("email", CStringUtf8(maskedEMail(p.eMail)));
            how->set("phone", CStringUtf8(maskedPhone(p.phoneNumber)));
            room.send(c, std::move(how));
        }
        // A wrong try that starts a wait is answered as a throttled one, with the wait.
        if (wait > 0)
        {
            room.sendResult(c, m, CLoginThrottle::kThrottledResult,
                            CLoginThrottle::waitText(wait, session.locale));
            return;
        }
        // An unknown name is answered as a wrong password: the answer does not tell which names
        // have accounts.
        const bool wrong = outcome == loWrongPassword || outcome == loUnknownUser;
        // loTwoFactorRequired stands for two cases, told apart by whether "tfaAuth" was empty: the
        // code is still to be entered, or the one entered was wrong. The order of the tests
        // matters, since the branch for a wrong code relies on the empty case having been taken
        // before it.
        const char* why = wrong                             ? "wrong nick or password"
                          : outcome == loActivationRequired ? "activate the account first"
                          : outcome == loTwoFactorRequired && text(m, "tfaAuth").empty()
                              ? "Enter the code of the second factor."
                          : outcome == loTwoFactorRequired     ? "The code of the second factor is wrong."
                          : outcome == loPasswordResetRequired ? "set a new password first"
                                                               : "login refused";
        // The outcome's own number travels as the result code, so renumbering ELoginOutcome
        // changes what clients read. An unknown user is sent under the number of a wrong password,
        // because a different number would give away what the shared text hides.
        room.sendResult(c, m, wrong ? loWrongPassword : outcome, why);
        return;
    }
    // Reached after every refusal has returned. What follows needs these fields: the web bridge,
    // the game server and sendUserDetails work for the player named here.
    session.loggedIn = true;
    session.playerId = playerId;
    session.login = login;
    if (c.role() == ERole::Lobby)
    {
        // The token goes before the answer: the client logs in the servers it has open as soon as
        // it reads the answer, with the token it holds then.
        if (room.webBridge() != nullptr)
            room.webBridge()->removeSession(session.authToken);
        // A second login on the same connection gets a fresh token. The old one had to be taken
        // out of the web bridge above, while the session still held it, or the bridge would keep
        // an entry nobody removes.
        session.authToken = room.newToken();
        if (room.webBridge() != nullptr)
            room.webBridge()->addSession(session.authToken, login, playerId);
        auto auth = room.create("AuthState");
        auth->set("auth", CStringUtf8(session.authToken));
        room.send(c, std::move(auth));
    }
    // The text of a successful login's result is the player id in decimal, so this is data for the
    // client and not wording that may be changed.
    room.sendResult(c, m, loLoggedIn, std::to_string(playerId));
    // The game server hears of the player after the result was sent, so whatever it sends in
    // response follows the login's answer.
    if (c.role() == ERole::Game)
        room.gameServer().playerLoggedIn(c);
    if (c.role() != ERole::Lobby)
        return;
    // The levels go ahead of the details, because "playerLevel" in the details refers to one of
    // them by id.
    sendPlayerLevels(room, c);
    sendUserDetails(room, c, 0);
}

} // namespace

// The handlers build on each other through the session: "ClientVersion" sets versionAccepted and
// the locale, "Login" refuses to run before that, and "Logout" undoes the login. They capture the
// room by reference, so the room must outlive the table.
void registerSessionHandlers(CRoom& room, CHandlerTable& table)
{
    table.add(
        "ClientVersion",
        [&room](CRoomConnection& c, const Poker::CMessage& m)
        {
            const unsigned version = m.get<unsigned int>("protocolVersion");
            // The number must be equal, so a newer client is refused just like an older one. The
            // fault switch gives the same answer for a matching version, which lets a client's
            // handling of code 9 be tried out.
            if (room.faults().has(EFault::RefuseVersion) || version != CRoom::kProtocolVersion)
            {
                room.sendResult(c, m, 9, "protocol " + std::to_string(CRoom::kProtocolVersion) + " required");
                return;
            }
            c.session().versionAccepted = true;
            // Letters only and short; anything else is English.
            const std::string locale = m.get<CStringUtf8>("locale").c_str();
            // "de" and "fil" are kept. "de-DE" is too long and "DE" is not in lower case, so both
            // end up as the empty locale, just as "en" does. Code that reads session.locale
            // therefore has one form of English to handle.
            const bool letters =
                locale.size() >= 2 && locale.size() <= 3 &&
                std::all_of(locale.begin(), locale.end(), [](char ch) { return ch >= 'a' && ch <= 'z'; });
            c.session().locale = letters && locale != "en" ? locale : std::string();
            // The answer goes out before welcome, so anything that call sends arrives after the
            // client knows its version was accepted.
            room.sendResult(c, m, 0, "OK");
            room.welcome(c);
        });

    table.add(
        "Login",
        [&room](CRoomConnection& c, const Poker::CMessage& m)
        {
            CSession& session = c.session();
            if (!session.versionAccepted)
            {
                room.sendResult(c, m, 1, "announce the client version first");
                return;
            }
            // The configuration asks clients to log in with the e-mail address the
            // details gave them ("<login>@localroom.invalid").
            static const std::string kMailDomain = "@localroom.invalid";
            // The name is reduced to the plain login before anything else uses it, so both ways of
            // writing it count against the same throttle entry and account. A registered e-mail
            // address is tried first; only when none matches is the room's own domain cut off,
            // which turns "anna" plus that domain into "anna". The domain alone is left as it is,
            // since cutting it would give an empty login.
            std::string login = text(m, "login");
            // A changed e-mail address logs in too.
            const std::string byMail =
                login.find('@') != std::string::npos ? room.loginByEMail(login) : std::string();
            if (!byMail.empty())
                login = byMail;
            else if (login.size() > kMailDomain.size() &&
                     login.compare(login.size() - kMailDomain.size(), kMailDomain.size(), kMailDomain) == 0)
                login.erase(login.size() - kMailDomain.size());
            // Guessing is slowed down: a throttled login is refused before its password is looked at.
            const std::string address = CLoginThrottle::peerAddress(c.descriptor());
            // A function rather than a value, because the callback below asks again after the
            // hashing, when time has moved on. The result is in milliseconds: the clock's
            // microseconds are divided by 1000, and a clock offset of 2 s adds 2000.
            const auto now = [&room]
            { return lum::base::systemClock().nowMicroseconds() / 1000 + room.clockOffsetS() * 1000; };
            // Returning here saves the worker the hashing. Unlike the refusals in finishLogin,
            // this one leaves the session as it was, so a connection that is already logged in
            // stays so.
            if (const std::int64_t wait = room.loginThrottle().waitMs(login, address, now()); wait > 0)
            {
                room.log().event(c.id(), roleName(c.role()), "login-throttled",
                                 std::to_string((wait + 999) / 1000) + " s to wait");
                room.sendResult(c, m, CLoginThrottle::kThrottledResult,
                                CLoginThrottle::waitText(wait, session.locale));
                return;
            }
            // The secrets are hashed on a worker against the hashes the account holds now; an
            // unknown login is hashed as long, against a stand-in.
            static const std::string kStandIn = CAccountStore::standInHash();
            // Used only to copy the hashes out before the work is handed over. The callback looks
            // the account up again, since it may be changed or gone by the time the worker is
            // done.
            const CAccount* known = room.accounts().find(login);
            // What the worker and the callback share. The handler fills in the inputs, the worker
            // writes the results, and the callback reads them afterwards. The worker gets copies,
            // so it does not touch the account store, which the room's loop may change in the
            // meantime.
            struct CChecked
            {
                std::string passwordHash;
                std::string codeHash;
                std::string password;
                std::string code;
                bool passwordMatched = false;
                bool codeMatched = false;
                // A mailed code serves one lobby login: a login that asks for one gets a fresh
                // code, a login that used one leaves a hash no code was mailed for.
                bool mailed = false;
                bool codeGiven = false;
                std::string nextCode;
                std::string nextHash;
            };
            auto checked = std::make_shared<CChecked>();
            checked->passwordHash = known != nullptr ? known->passwordHash : kStandIn;
            // An empty hash stands for an account without a second factor, or for no account at
            // all. The worker then reports no matching code, whatever was typed.
            checked->codeHash = known != nullptr ? known->twoFactorHash : std::string();
            checked->password = text(m, "password");
            checked->code = text(m, "tfaAuth");
            // Noted separately because the worker clears the code itself, and the callback still
            // has to know whether one was given.
            checked->codeGiven = !checked->code.empty();
            // Limited to lobby logins: a game or application server login rests on the lobby
            // session's token and must neither use up a code nor have one sent. Of the second
            // factor types only 'E' has its codes made by the room.
            checked->mailed = c.role() == ERole::Lobby && known != nullptr && !known->twoFactorHash.empty() &&
                              known->twoFactorType == 'E';
            room.offload(
                c, m,
                [checked]
                {
                    checked->passwordMatched =
                        CAccountStore::secretMatches(checked->passwordHash, checked->password);
                    // The code is hashed only when the password matched and there is both a code
                    // and a hash to compare, so a wrong password costs one hash and not two.
                    checked->codeMatched = checked->passwordMatched && !checked->codeHash.empty() &&
                                           !checked->code.empty() &&
                                           CAccountStore::secretMatches(checked->codeHash, checked->code);
                    // Two cases need a new hash: no code was given, so one must be sent, or the
                    // given code matched and is now used up. A wrong code falls through with
                    // nextHash empty, so the code already sent stays valid for another try.
                    if (checked->mailed && checked->passwordMatched &&
                        (!checked->codeGiven || checked->codeMatched))
                    {
                        checked->nextCode = CWebApi::newCode();
                        checked->nextHash = CAccountStore::hashSecret(checked->nextCode);
                        // After a used code the new hash serves only to replace the old one. Its
                        // plain code is overwritten at once, so nobody is left who could enter it.
                        if (checked->codeMatched)
                            checked->nextCode.assign(checked->nextCode.size(), '0');
                    }
                    // The shared record lives on until the callback is finished, so the typed
                    // secrets are dropped as soon as the comparisons are done.
                    checked->password.clear();
                    checked->code.clear();
                },
                [&room, checked, login, address, now](CRoomConnection& c, const Poker::CMessage& m)
                {
                    bool codeMatched = checked->codeMatched;
                    // Two logins can carry the same mailed code and both match it on their
                    // workers. The first callback replaces the hash; the second finds a hash other
                    // than the one it compared with and loses its match, so the code admits one of
                    // them.
                    const CAccount* account = room.accounts().find(login);
                    // A code counts while the account still holds the hash it matched: another
                    // login may have used it meanwhile.
                    if (codeMatched && (account == nullptr || account->twoFactorHash != checked->codeHash))
                        codeMatched = false;
                    // A locked second step mails no code: the login is refused.
                    if (!checked->nextHash.empty() && account != nullptr && !account->needsActivation &&
                        (codeMatched || !checked->codeGiven) &&
                        room.loginThrottle().codeWaitMs(login, now()) == 0 &&
                        room.accounts().replaceTwoFactorHash(login, checked->codeHash, checked->nextHash))
                    {
                        // By now the account store holds the new hash. A failed save is reported
                        // on the error stream and the login goes on, so the change may be lost if
                        // the room restarts.
                        if (!room.commitRecords(codeMatched ? "two-step code used" : "two-step code sent"))
                            std::cerr << "localroom: the two-step code's change for " << login
                                      << " is not saved" << std::endl;
                        // Only a code that was asked for is noted down. After a used one nextCode
                        // holds nothing but zeros, and noting it would give the player a code that
                        // does not work.
                        if (!codeMatched)
                            CAccountStore::noteActivationCode(room.dir() + "/activation-codes.txt",
                                                              "two-step:" + login, checked->nextCode);
                    }
                    // Overwritten with zeros at its full length after its last use, in the case
                    // where it was sent as well as where it was not.
                    checked->nextCode.assign(checked->nextCode.size(), '0');
                    // The time is read anew because the hashing took a while, and the waits
                    // counted in finishLogin should start from the answer. codeMatched is the
                    // local value, which may have been withdrawn above, not the worker's.
                    finishLogin(room, c, m, login, address, now(), checked->passwordMatched, codeMatched);
                });
        });

    table.add("Logout",
              [&room](CRoomConnection& c, const Poker::CMessage& m)
              {
                  CSession& session = c.session();
                  if (!session.loggedIn)
                  {
                      room.sendResult(c, m, 1, "not logged in");
                      return;
                  }
                  // The game server is told while the session still names the player. After the
                  // lines below it could no longer see from the connection who is leaving.
                  if (c.role() == ERole::Game)
                      room.gameServer().playerLoggingOut(c);
                  session.loggedIn = false;
                  session.playerId = 0;
                  session.login.clear();
                  // The token serves as the key in the web bridge, so it must be removed there
                  // before the session forgets it.
                  if (room.webBridge() != nullptr)
                      room.webBridge()->removeSession(session.authToken);
                  session.authToken.clear();
                  room.sendResult(c, m, 0, "OK");
              });

    table.add("ClientPing",
              [&room](CRoomConnection& c, const Poker::CMessage& m)
              {
                  // The one case in which a ping goes without a reply, and on purpose: the fault
                  // lets a client's timeout be tried out, and the log entry shows that the silence
                  // was intended.
                  if (room.faults().has(EFault::DropPing))
                  {
                      room.log().event(c.id(), roleName(c.role()), "fault", "ping not answered");
                      return;
                  }
                  room.sendResult(c, m, 0, "OK");
              });

    // Sent without registration: nothing answers it.
    table.add("SetDeviceGPSCoordinates", [](CRoomConnection&, const Poker::CMessage&) {});
}

// The two entries are the inverse of each other: 1 / 0.92 = 1.0869565, which at five decimals is
// 1.08696. Whoever changes one rate must work out the other again, or changing money back and
// forth drifts. The time stamp is left to the caller.
std::vector<Poker::CCurrencyExchangeRateInfo> exchangeRates()
{
    Poker::CCurrencyExchangeRateInfo rate;
    rate.m_id = 1;
    rate.m_cf = 1;
    rate.m_ct = 2;
    rate.m_mtf = 'R';
    rate.m_mtt = 'f';
    // With a precision of 5 the number is read as 92000 / 100000 = 0.92.
    rate.m_er = 92000; // 0.92000
    rate.m_prec = 5;
    Poker::CCurrencyExchangeRateInfo back = rate;
    back.m_id = 2;
    back.m_cf = 2;
    back.m_ct = 1;
    back.m_mtf = 'f';
    back.m_mtt = 'R';
    back.m_er = 108696; // 1.08696
    return {rate, back};
}

// In this group only "GetPlayerBalanceWithTableStacks" and "Chat" require a logged-in player. The
// other handlers answer whatever the state of the session, so a client can fill its lobby before
// anyone logs in.
void registerLobbyHandlers(CRoom& room, CHandlerTable& table)
{
    table.add("GetCurrencyList",
              [&room](CRoomConnection& c, const Poker::CMessage& m)
              {
                  auto reply = room.replyTo(m, "CurrencyList");
                  using Info = Poker::CCurrencyInfo;
                  // The names in the session's language; the keys and codes stay.
                  const bool german = c.session().locale == "de";
                  // The ids 1 and 2 of the first two entries are repeated in exchangeRates and in
                  // the preferred currency of sendUserDetails, and the money types 'R' and 'f' in
                  // the rates. The dollar is the single entry with the default flag.
                  reply->append("currencies",
                                currency(1, 'R', "mt.money-01", "USD", german ? "US-Dollar" : "US Dollar", 2,
                                         "$%1", Info::flagRealMoneyType | Info::flagDefault));
                  reply->append("currencies", currency(2, 'f', "mt.money-02", "EUR", "Euro", 2,
                                                       "\xE2\x82\xAC%1", Info::flagRealMoneyType));
                  reply->append("currencies",
                                currency(3, 'P', "mt.money-17", "PLAY", german ? "Spielchips" : "Play chips",
                                         0, "%1", Info::flagPlayMoneyType));
                  // The club money types the configuration names.
                  reply->append("currencies",
                                currency(4, 'A', "mt.money-18", "DIA", german ? "Diamanten" : "Diamonds", 0,
                                         "%1", Info::flagCustomMoneyType));
                  reply->append("currencies", currency(5, 'B', "mt.money-19", "CHP", "Chips", 0, "%1",
                                                       Info::flagCustomMoneyType));
                  reply->append("currencies",
                                currency(6, 'C', "mt.money-20", "CCH", german ? "Clubchips" : "Club chips", 0,
                                         "%1", Info::flagCustomMoneyType));
                  room.send(c, std::move(reply));
              });

    table.add("GetCurrencyExchangeRateList",
              [&room](CRoomConnection& c, const Poker::CMessage& m)
              {
                  auto reply = room.replyTo(m, "CurrencyExchangeRateList");
                  for (Poker::CCurrencyExchangeRateInfo rate : exchangeRates())
                  {
                      // The loop takes each rate by value so that it can be stamped here with the
                      // time of this answer.
                      rate.m_cdt = lum::base::utcNowString();
                      reply->append("currencyExchangeRates", rate);
                  }
                  room.send(c, std::move(reply));
              });

    table.add("SetDeviceLabel",
              [&room](CRoomConnection& c, const Poker::CMessage& m) { room.sendResult(c, m, 0, "OK"); });

    table.add("GetCountries",
              [&room](CRoomConnection& c, const Poker::CMessage& m)
              {
                  // Named in the asked language, else in the session's (from its "ClientVersion").
                  const std::string asked = m.get<CStringUtf8>("locale").c_str();
                  auto reply = room.replyTo(m, "Countries");
                  for (const Poker::CCountryInfo& info :
                       CRoomCountries::listIn(asked.empty() ? c.session().locale : asked))
                      reply->append("countries", info);
                  room.send(c, std::move(reply));
              });

    table.add("GetLobbyState",
              [&room](CRoomConnection& c, const Poker::CMessage& m)
              {
                  auto reply = room.lobbyState();
                  // lobbyState builds its message without knowing of a request, so the id that
                  // replyTo fills in for other answers has to be set by hand.
                  reply->set<unsigned int>("srcMsgId", m.messageId());
                  room.send(c, std::move(reply));
              });

    table.add("GetGameServer",
              [&room](CRoomConnection& c, const Poker::CMessage& m)
              {
                  // Game type 0 asks for the application server; a game type for the server that deals it.
                  auto reply = room.replyTo(m, "GameServer");
                  // Every type other than 0 leads to the same game server; the type's value makes
                  // no further difference here.
                  reply->set("info",
                             m.get<int>("gameType") == 0 ? room.appServerInfo() : room.gameServerInfo());
                  room.send(c, std::move(reply));
              });

    table.add("GetActiveServers",
              [&room](CRoomConnection& c, const Poker::CMessage& m)
              {
                  auto reply = room.replyTo(m, "ActiveServersList");
                  reply->append("servers", room.appServerInfo());
                  reply->append("servers", room.gameServerInfo());
                  room.send(c, std::move(reply));
              });

    table.add("GetPlayerBalanceWithTableStacks",
              [&room](CRoomConnection& c, const Poker::CMessage& m)
              {
                  const CSession& session = c.session();
                  if (!session.loggedIn)
                  {
                      // Not 4: that code makes the client forget the stored login.
                      room.sendResult(c, m, 1, "not logged in");
                      return;
                  }
                  const auto& purse = room.purse(session.playerId);
                  const auto it = purse.find(m.get<int>("moneyType"));
                  auto reply = room.replyTo(m, "PlayerBalanceWithTableStacks");
                  // A money type missing from the purse is answered with a balance of 0 and not
                  // with a failure. The stacks are given as 0 in any case, so the client has to
                  // take the balance alone as the amount.
                  reply->set<long long>("balance", it == purse.end() ? 0 : it->second);
                  reply->set<long long>("tableStacks", 0);
                  room.send(c, std::move(reply));
              });

    table.add("Chat",
              [&room](CRoomConnection& c, const Poker::CMessage& m)
              {
                  const CSession& session = c.session();
                  // The lobby's chat is table 0. This test comes before the login test, so a line
                  // for any other table is told "no such table" even when nobody is logged in.
                  if (m.get<unsigned int>("tableId") != 0)
                  {
                      room.sendResult(c, m, 1, "no such table");
                      return;
                  }
                  if (!session.loggedIn)
                  {
                      room.sendResult(c, m, 1, "log in to chat");
                      return;
                  }
                  const auto& lines = m.elements<Poker::CChatMessageInfo>("chatMessage");
                  // The count is tested first because at(0) needs an element to exist. A line of
                  // exactly 512 bytes passes, one of 513 is refused.
                  if (lines.count() != 1 || lines.at(0).m_message.empty() ||
                      lines.at(0).m_message.size() > kMaxHandlerChatBytes)
                  {
                      room.sendResult(c, m, 1, "one line of 1 to 512 bytes");
                      return;
                  }
                  // The line is built anew instead of passing the received record on. Time and
                  // author come from the room's clock and the session, and only text and colour
                  // from the client, so a player cannot write under another name or time.
                  Poker::CChatMessageInfo line;
                  line.m_creationTime = lum::base::utcNowString();
                  line.m_authorId = session.playerId;
                  line.m_author = CStringUtf8(session.login);
                  line.m_message = lines.at(0).m_message;
                  line.m_mColor = lines.at(0).m_mColor;
                  // The sender is among the receivers below, so the result goes out first and the
                  // sender sees the line after its confirmation.
                  room.sendResult(c, m, 0, "OK");
                  room.forEachConnection(ERole::Lobby,
                                         [&room, &line](CRoomConnection& other)
                                         {
                                             if (!other.session().loggedIn)
                                                 return;
                                             // A new message for each receiver, since send takes
                                             // ownership of the one it is given. The shared line
                                             // is only copied into it.
                                             auto chat = room.create("Chat");
                                             chat->set<unsigned int>("tableId", 0);
                                             chat->append("chatMessage", line);
                                             chat->set<bool>("history", false);
                                             room.send(other, std::move(chat));
                                         });
              });
}

// Lists that can grow large are limited twice: by count through fitsOneAnswer, and by bytes
// through sendList. The table list may in addition be spread over several steps of the room's
// loop, while the tournament list is built in one go.
void registerListHandlers(CRoom& room, CHandlerTable& table)
{
    table.add("GetTablesList",
              [&room](CRoomConnection& c, const Poker::CMessage& m)
              {
                  // Counted before anything is collected: a refused list costs the room nothing.
                  const int gameType = m.get<int>("gameType");
                  // The count includes tables that were closed while the room runs, though these
                  // are left out below. The reply can therefore hold fewer records than were
                  // counted, but not more.
                  if (!fitsOneAnswer(room, c, m, room.description().tableCountOf(gameType), "tables"))
                      return;
                  // Sized before it is filled, each record written once in its place; a long
                  // list is made a part a step, so that it holds the room's loop only briefly.
                  struct CBuild
                  {
                      // Set only for a list that continues in later steps, where the handler's own
                      // message can no longer be relied on.
                      std::unique_ptr<Poker::CMessage> request;
                      std::unique_ptr<Poker::CMessage> reply;
                      // Places in the description's table list, fixed when the request arrives.
                      // Each step fetches the list again and checks the place against its size, so
                      // no pointer into the list is held between steps.
                      std::vector<std::size_t> positions;
                      std::size_t next = 0;
                      // Keeps the last filling step apart from the sending step: it is set when
                      // the records are complete, and the next call sends them.
                      bool filled = false;
                  };
                  auto build = std::make_shared<CBuild>();
                  build->reply = room.replyTo(m, "TablesList");
                  // Game type 0 asks for the tables of every game, so the places are simply 0, 1,
                  // 2 and so on.
                  if (gameType == 0)
                  {
                      build->positions.resize(room.description().tables().size());
                      for (std::size_t i = 0; i < build->positions.size(); ++i)
                          build->positions[i] = i;
                  }
                  else
                      build->positions = room.description().tablesOf(gameType);
                  build->reply->elements<Poker::CTableInfo>("tables").reserve(build->positions.size());
                  // Fills up to count more records; true once every record is in.
                  const auto fill = [&room](CBuild& b, std::size_t count)
                  {
                      auto& records = b.reply->elements<Poker::CTableInfo>("tables");
                      const auto& tables = room.description().tables();
                      const CGameServer& server = room.gameServer();
                      // next does not pass the size, so the subtraction cannot wrap, whereas next
                      // + count could overflow for a huge count. With 250 places and a part of 100
                      // the steps end at 100, 200 and 250.
                      const std::size_t end =
                          b.positions.size() - b.next > count ? b.next + count : b.positions.size();
                      for (; b.next < end; ++b.next)
                      {
                          const std::size_t at = b.positions[b.next];
                          // A table closed while the room runs is listed no more.
                          if (at < tables.size() && !server.tableClosed(tables[at].m_tableId))
                              server.liveInfoInto(tables[at], records.appendInPlace());
                      }
                      return b.next == b.positions.size();
                  };
                  // At least 1, because with a part of 0 fill would not advance and the
                  // continuation would be called without end.
                  const std::size_t part = std::max<std::size_t>(room.flow().listPart, 1);
                  if (build->positions.size() <= part)
                  {
                      // The part covers all places here, so one call completes the list and its
                      // result need not be looked at.
                      fill(*build, part);
                      sendList(room, c, m, std::move(build->reply));
                      return;
                  }
                  // The continuation runs after this handler has returned, so it needs its own
                  // copy of the request to answer under the right message id. Short lists are sent
                  // above and do without the copy.
                  build->request = m.clone();
                  // The reply is measured, framed and written in a step of its own: with the last
                  // part's records it held the loop the longest.
                  room.continueLater(c,
                                     [&room, build, fill, part](CRoomConnection& connection)
                                     {
                                         // False asks to be called again, true ends the work. A
                                         // list of 250 tables in parts of 100 takes four calls:
                                         // three that fill and a fourth that sends.
                                         if (!build->filled)
                                         {
                                             build->filled = fill(*build, part);
                                             return false;
                                         }
                                         // Moves the reply out of the shared build, so it must run
                                         // once only; returning true right after makes sure of
                                         // that.
                                         sendList(room, connection, *build->request, std::move(build->reply));
                                         return true;
                                     });
              });

    table.add("GetTournamentsList",
              [&room](CRoomConnection& c, const Poker::CMessage& m)
              {
                  const int type = m.get<int>("tournamentType");
                  const auto tournaments = room.description().tournamentsOf(type);
                  const auto spins = room.gameServer().spinTournaments(type);
                  // Both sources are counted together, since they end up in the same reply.
                  if (!fitsOneAnswer(room, c, m, tournaments.size() + spins.size(), "tournaments"))
                      return;
                  auto reply = room.replyTo(m, "TournamentsList");
                  // The asking player's own entries show as registered.
                  const std::uint32_t player = c.session().loggedIn ? c.session().playerId : 0;
                  // The described tournaments get their current state from liveInfo. The spins
                  // below come from the game server itself and are added as it gave them.
                  for (const auto& t : tournaments)
                      reply->append("tournaments", room.gameServer().liveInfo(t, player));
                  for (const auto& t : spins)
                      reply->append("tournaments", t);
                  sendList(room, c, m, std::move(reply));
              });
}

// The handlers that name one club go through memberClub, which answers on failure, so they return
// on null without a reply of their own. The two lists of clubs check the login themselves, having
// no club id to look up.
void registerClubHandlers(CRoom& room, CHandlerTable& table)
{
    // The owner's list, the player's list and the answer about one club share one reply type.
    const auto clubsList = [&room](bool ownedOnly)
    {
        // ownedOnly is copied into the handler: the factory and its argument are gone by the time
        // a request arrives.
        return [&room, ownedOnly](CRoomConnection& c, const Poker::CMessage& m)
        {
            if (!c.session().loggedIn)
            {
                room.sendResult(c, m, 1, "not logged in");
                return;
            }
            const std::string& login = c.session().login;
            auto reply = room.replyTo(m, "clubsList");
            for (const CRoomClub& club : room.description().clubs())
            {
                // A player without clubs gets an empty list, not a failure.
                if (ownedOnly ? club.owner == login : club.isMember(login))
                    reply->append("clubs", clubInfo(room, club, login));
            }
            sendList(room, c, m, std::move(reply));
        };
    };
    // The registered names are matched against what the client sends, so their spelling and mixed
    // case belong to the protocol and must not be tidied up.
    table.add("getOwerClubsList", clubsList(true));
    table.add("getPlayerClubsList", clubsList(false));

    table.add("getPlayerClubInfo",
              [&room](CRoomConnection& c, const Poker::CMessage& m)
              {
                  if (const CRoomClub* club = memberClub(room, c, m))
                  {
                      auto reply = room.replyTo(m, "clubsList");
                      reply->append("clubs", clubInfo(room, *club, c.session().login));
                      room.send(c, std::move(reply));
                  }
              });

    table.add("getClubMembersList",
              [&room](CRoomConnection& c, const Poker::CMessage& m)
              {
                  const CRoomClub* club = memberClub(room, c, m);
                  if (club == nullptr)
                      return;
                  auto reply = room.replyTo(m, "clubMembersList");
                  reply->set<unsigned int>("clubId", club->id);
                  // The owner is put in front because the club's members list does not contain
                  // him, the same rule by which clubInfo counts one more than that list holds.
                  std::vector<std::string> logins{club->owner};
                  logins.insert(logins.end(), club->members.begin(), club->members.end());
                  for (const std::string& login : logins)
                  {
                      Poker::CClubTablePlayerInfoEx member;
                      const CAccount* account = room.accounts().find(login);
                      // A login without an account stays in the list with player id 0, so the
                      // length still agrees with the member count.
                      member.m_playerId = account != nullptr ? account->playerId : 0;
                      member.m_playerNick = CStringUtf8(login);
                      member.m_clubPlayerRole = login == club->owner ? 'O' : 'P';
                      reply->append("members", member);
                  }
                  sendList(room, c, m, std::move(reply));
              });

    table.add("getClubMembershipRequestList",
              [&room](CRoomConnection& c, const Poker::CMessage& m)
              {
                  if (const CRoomClub* club = memberClub(room, c, m))
                  {
                      auto reply = room.replyTo(m, "clubMembershipRequestList");
                      // The reply names the club and carries no records, so the client sees an
                      // empty list of requests.
                      reply->set<unsigned int>("clubId", club->id);
                      room.send(c, std::move(reply));
                  }
              });

    table.add("getClubTablesList",
              [&room](CRoomConnection& c, const Poker::CMessage& m)
              {
                  const CRoomClub* club = memberClub(room, c, m);
                  if (club == nullptr)
                      return;
                  auto reply = room.replyTo(m, "clubTablesList");
                  reply->set<unsigned int>("clubId", club->id);
                  for (const Poker::CTableInfo& t : room.description().tables())
                  {
                      // Tables are picked by their own m_club, while clubInfo takes its table
                      // count from the club's tableIds. The two must describe the same tables, or
                      // the number shown differs from this list.
                      if (t.m_club == club->id)
                          reply->append("tables", room.gameServer().liveInfo(t));
                  }
                  sendList(room, c, m, std::move(reply));
              });

    table.add("GetClubTournamentsList",
              [&room](CRoomConnection& c, const Poker::CMessage& m)
              {
                  const CRoomClub* club = memberClub(room, c, m);
                  if (club == nullptr)
                      return;
                  auto reply = room.replyTo(m, "ClubTournamentsList");
                  reply->set<unsigned int>("clubId", club->id);
                  for (const Poker::CTournamentInfo& t : room.description().tournaments())
                  {
                      // As with the tables, the tournament's own m_club decides here, and the
                      // club's tournamentIds give the count in clubInfo; both have to agree.
                      if (t.m_club == club->id)
                          reply->append("tournaments", room.gameServer().liveInfo(t));
                  }
                  sendList(room, c, m, std::move(reply));
              });
}

} // namespace localroom
