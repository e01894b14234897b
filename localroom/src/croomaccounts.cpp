// Registration, activation, the account's changes and its responsible-gaming limits. Every change
// shows in the next "UserDetails", which the room also sends right after the change's answer.
#include "caccountstore.h"
#include "croom.h"
#include "croomcountries.h"

#include "lum/base/datetime.h"

#include <ctime>
#include <memory>
#include <string>

namespace localroom
{

namespace
{

using lum::base::CStringUtf8;

// The longest text the room keeps of a profile field.
constexpr std::size_t kMaxFieldBytes = 256;

// Goes out as the text of a "Result" 1 when the registration bound refuses. The log entry written
// beside it names the address, while this text does not.
const char* const kTooManyRegistrationsText =
    "too-many-registrations: too many new accounts from this address; try again later";

// Limit operations of "ClientChangePlayerLimits".
constexpr int kSelfExclusion = 1;
// These numbers come straight from the request's "operation" field. No constant has the value 2,
// so a request with 2 ends in the switch's default case and is answered "no such limit".
constexpr int kCashTableStake = 3;
constexpr int kScheduledBuyIn = 4;
constexpr int kSitAndGoBuyIn = 5;
constexpr int kWeeklyDeposit = 6;

// The text is rebuilt from a C string, so it ends at the first zero byte, while fieldsFit measures
// the whole stored size.
std::string textOf(const Poker::CMessage& m, const char* field)
{
    return m.get<CStringUtf8>(field).c_str();
}

// The postal address and the phone number of the request, as its fields name them.
void takeAddress(CPlayerProfile& p, const Poker::CMessage& m)
{
    // The country goes through CRoomCountries before it is kept, while the other fields are taken
    // as sent. Every field is overwritten, so an empty text in the request erases what the profile
    // held.
    p.country = CRoomCountries::storedName(textOf(m, "country"));
    p.state = textOf(m, "state");
    p.zipCode = textOf(m, "zipCode");
    p.city = textOf(m, "city");
    p.address = textOf(m, "address");
    p.phoneNumber = textOf(m, "phoneNumber");
}

// The logged-in player of the connection, or 0 after a "Result" 1 went out.
std::uint32_t loggedInPlayer(CRoom& room, CRoomConnection& c, const Poker::CMessage& m)
{
    // Callers treat 0 as "already answered" and return without a word, which relies on no
    // logged-in player having the id 0. A caller that sent its own result on 0 would answer the
    // request twice.
    if (!c.session().loggedIn)
    {
        room.sendResult(c, m, 1, "not logged in");
        return 0;
    }
    return c.session().playerId;
}

// Whether every named text field of the request fits; else answers it with code 1.
bool fieldsFit(CRoom& room, CRoomConnection& c, const Poker::CMessage& m,
               std::initializer_list<const char*> fields)
{
    // Stops at the first field that is too long, so at most one "Result" goes out and it names
    // that field. As in loggedInPlayer, the caller only has to return.
    for (const char* field : fields)
    {
        // The bound counts bytes, not characters: 256 bytes pass and 257 are refused, so a text of
        // two-byte UTF-8 characters may hold 128 of them.
        if (m.get<CStringUtf8>(field).size() > kMaxFieldBytes)
        {
            room.sendResult(
                c, m, 1, std::string(field) + " is longer than " + std::to_string(kMaxFieldBytes) + " bytes");
            return false;
        }
    }
    return true;
}

bool plausibleEMail(const std::string& eMail)
{
    const auto at = eMail.find('@');
    // Needs exactly one "@" with something on both sides, and no blanks, angle brackets or quotes.
    // For "a@b" the sign is at 1 and 1 + 1 < 3, so it passes; "a@" fails because 1 + 1 is not
    // below 2, and "@b" fails because the sign is at 0. The domain needs no dot.
    return at != std::string::npos && at > 0 && at + 1 < eMail.size() &&
           eMail.find('@', at + 1) == std::string::npos &&
           eMail.find_first_of(" \t\r\n<>\"") == std::string::npos;
}

// The login that already uses the e-mail address, or empty.
std::string eMailOwner(CRoom& room, const std::string& eMail)
{
    // Asks the room's own lookup first. Only when that finds nobody is the address tested as a
    // default one, built from a login and the room's domain.
    const std::string owner = room.loginByEMail(eMail);
    if (!owner.empty())
        return owner;
    // The address every account has until it gives its own.
    static const std::string kDomain = "@localroom.invalid";
    // The strict comparison leaves at least one character for the login, so the bare domain never
    // leads to a lookup of an empty nick. It also keeps the subtraction in the next condition from
    // wrapping below zero.
    if (eMail.size() > kDomain.size() &&
        eMail.compare(eMail.size() - kDomain.size(), kDomain.size(), kDomain) == 0)
    {
        const std::string login = eMail.substr(0, eMail.size() - kDomain.size());
        const CAccount* account = room.accounts().find(login);
        // The account must still carry the default address. Once its player has given another one,
        // the default no longer counts as in use.
        if (account != nullptr && room.profile(account->playerId).eMail == eMail)
            return login;
    }
    return std::string();
}

// "Result" 0, then the details with the change.
void confirmChange(CRoom& room, CRoomConnection& c, const Poker::CMessage& m)
{
    // The result answers the request and must go first, as the details follow it as a message of
    // their own. Callers change the profile before they call this, so the details already show the
    // new values.
    room.sendResult(c, m, 0, "OK");
    sendUserDetails(room, c, 0);
}

std::string utcAfterHours(long long hours)
{
    // The hours are widened to time_t before they are multiplied: 48 hours add 172800 seconds to
    // the present time.
    const std::time_t end = std::time(nullptr) + static_cast<std::time_t>(hours) * 3600;
    std::tm parts{};
    // gmtime_r fills the local structure instead of the shared one that gmtime uses, so a call
    // from another thread cannot change the parts before they are formatted.
    gmtime_r(&end, &parts);
    char text[32];
    // The layout is the same as that of the empty date in onClientChangePlayerLimits. With a
    // four-digit year it takes 19 characters and a terminator, well inside the buffer.
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

// Why a registration cannot be made now (checked as it comes and again once its password is
// hashed); empty when it can.
std::string registrationRefusal(CRoom& room, const std::string& nick, const std::string& password,
                                const std::string& eMail)
{
    // The checks run in order and the first that fails gives the text for the client. The nick's
    // form is tested before the store is searched for it.
    if (!CAccountStore::isValidLogin(nick))
        return "a nick is 1 to 64 of the characters A-Z a-z 0-9 . _ @ -";
    if (password.empty())
        return "choose a password";
    if (room.accounts().find(nick) != nullptr)
        return "the nick " + nick + " is taken";
    // The e-mail address is optional: an empty one skips both the form check and the search for an
    // owner.
    if (!eMail.empty() && !plausibleEMail(eMail))
        return "not an e-mail address";
    if (!eMail.empty() && !eMailOwner(room, eMail).empty())
        return "the e-mail address is in use";
    return std::string();
}

// A secret and what a worker made of it beside the room's loop. The secrets are cleared there.
struct CHashed
{
    // Kept until the work is back on the loop, where it tells whether the account still holds the
    // hash that the secret was checked against.
    std::string stored;   // the hash the account held when the request came
    std::string secret;   // the request's password or code
    std::string fresh;    // a new secret (a password's, an activation code)
    bool matched = false; // the secret matched the stored hash
    std::string hash;     // the new secret's hash in its stored form
    std::string code;     // a code made on the worker, for the player
};

} // namespace

namespace
{

void onRegister(CRoom& room, CRoomConnection& c, const Poker::CMessage& m)
{
    if (!fieldsFit(room, c, m,
                   {"firstName", "familyName", "middleName", "country", "state", "zipCode", "city",
                    "phoneNumber", "eMail", "address", "dob", "displayName", "notificationLang"}))
        return;
    const std::string nick = textOf(m, "nickName");
    // This first pass turns away hopeless requests before they take a place in the registration
    // bound or cost a hash. It reserves nothing, so two requests for the same free nick can both
    // get past it.
    const std::string refused = registrationRefusal(room, nick, textOf(m, "password"), textOf(m, "eMail"));
    if (!refused.empty())
    {
        room.sendResult(c, m, 1, refused);
        return;
    }
    // Registrations need no login: bounded per address and in all before anything is hashed.
    const std::string address = CLoginThrottle::peerAddress(c.descriptor());
    if (!room.registrationBound().admit(address))
    {
        room.log().event(c.id(), roleName(c.role()), "registration-refused", "too many from " + address);
        room.sendResult(c, m, 1, kTooManyRegistrationsText);
        return;
    }
    // The password is hashed on a worker; the account is made once it is, when the nick and
    // the address are still free.
    auto hashed = std::make_shared<CHashed>();
    // The worker gets its own copy of the password through the shared object, so its step touches
    // neither the message nor the room.
    hashed->fresh = textOf(m, "password");
    room.offload(
        c, m,
        [hashed]
        {
            // Only this step runs beside the loop. The continuation below reads the hash after it
            // is done, so the shared object needs no lock.
            hashed->hash = CAccountStore::hashSecret(hashed->fresh);
            hashed->fresh.clear();
        },
        [&room, hashed](CRoomConnection& c, const Poker::CMessage& m)
        {
            const std::string nick = textOf(m, "nickName");
            const std::string eMail = textOf(m, "eMail");
            // The password was there when the request came.
            const std::string refused = registrationRefusal(room, nick, "-", eMail);
            // The nick or the e-mail address may have been taken by another request while the
            // password was being hashed. The password check is satisfied with a dummy text, as by
            // now only the hash is needed.
            if (!refused.empty())
            {
                room.sendResult(c, m, 1, refused);
                return;
            }
            if (room.accounts().find(nick) != nullptr)
            {
                room.sendResult(c, m, 1, "the nick " + nick + " is taken");
                return;
            }
            // The account's commit is synced on a worker, not on the loop: a burst of
            // registrations leaves the loop free for others.
            room.commitSyncedBeside(
                c, m,
                [&room, &c, &m, &nick, &eMail, hashed]
                {
                    // This callback borrows nick, eMail, c and m by reference from the
                    // continuation around it, so it is valid only while that continuation runs.
                    // The callback after it captures the room alone and reads the nick again from
                    // its own message.
                    room.accounts().addHashedAccount(nick, hashed->hash);
                    // The account is looked up again to learn the player id, which leads to its
                    // profile. The dereference relies on the line above having added the nick.
                    const CAccount& account = *room.accounts().find(nick);
                    CPlayerProfile& p = room.profile(account.playerId);
                    p.firstName = textOf(m, "firstName");
                    p.familyName = textOf(m, "familyName");
                    p.middleName = textOf(m, "middleName");
                    takeAddress(p, m);
                    // Without an address in the request the profile keeps the one it has, so the
                    // empty text does not overwrite it.
                    if (!eMail.empty())
                        p.eMail = eMail;
                    p.dob = textOf(m, "dob");
                    p.gender = m.get<int>("gender");
                    p.displayName = textOf(m, "displayName");
                    const std::string language = textOf(m, "notificationLang");
                    // An empty language is stored as "en", the same rule as in
                    // onChangeNotificationDetails.
                    p.notificationLang = language.empty() ? "en" : language;
                    p.sendInfoNotifications = m.get<bool>("sendInfoNotifications");
                    p.sendSystemNotifications = m.get<bool>("sendSystemNotifications");
                    room.log().event(c.id(), roleName(c.role()), "account", "registered " + nick);
                },
                [&room](CRoomConnection& c, const Poker::CMessage& m)
                {
                    const std::string nick = textOf(m, "nickName");
                    // The account is searched anew, since no pointer is carried over from the
                    // commit step. On success the text is the id, a blank and the nick, for
                    // example "17 bob".
                    const CAccount* account = room.accounts().find(nick);
                    // The player id and the nick, as the registration form reads them.
                    room.sendResult(c, m, account != nullptr ? 0 : 1,
                                    account != nullptr ? std::to_string(account->playerId) + " " + nick
                                                       : "the account " + nick + " is gone");
                });
        });
}

void onActivateAccountByNick(CRoom& room, CRoomConnection& c, const Poker::CMessage& m)
{
    const std::string nick = textOf(m, "nick");
    const CAccount* account = room.accounts().find(nick);
    auto hashed = std::make_shared<CHashed>();
    hashed->stored = account != nullptr && account->needsActivation ? account->activationHash : "";
    hashed->secret = textOf(m, "activationCode");
    // Checked on a worker as long for every nick, against a stand-in where there is no code.
    if (hashed->stored.empty())
        hashed->stored = CAccountStore::standInHash();
    room.offload(
        c, m,
        [hashed]
        {
            // Works on the copies taken on the loop, so the account store is not read from the
            // worker.
            hashed->matched = CAccountStore::secretMatches(hashed->stored, hashed->secret);
            hashed->secret.clear();
        },
        [&room, hashed](CRoomConnection& c, const Poker::CMessage& m)
        {
            const std::string nick = textOf(m, "nick");
            // A wrong code, an unknown nick and an account that is active already all get the same
            // answer. The checked hash is passed along with the nick, so the activation is tied to
            // the hash the code was compared with.
            if (!hashed->matched || !room.accounts().activateChecked(nick, hashed->stored))
            {
                room.sendResult(c, m, 1, "wrong activation code");
                return;
            }
            room.log().event(c.id(), roleName(c.role()), "account", "activated " + nick);
            room.sendResult(c, m, 0, "the account is active");
        });
}

void onResendActivationCode(CRoom& room, CRoomConnection& c, const Poker::CMessage& m)
{
    const std::string nick = textOf(m, "nick");
    const CAccount* account = room.accounts().find(nick);
    auto hashed = std::make_shared<CHashed>();
    hashed->stored = account != nullptr ? account->passwordHash : CAccountStore::standInHash();
    hashed->secret = textOf(m, "password");
    // Taken on the loop and copied into the worker's step, which must not look into the store. It
    // is false for an unknown nick too; the continuation turns that case away by its null account.
    const bool active = account != nullptr && !account->needsActivation;
    room.offload(
        c, m,
        [hashed, active]
        {
            hashed->matched = CAccountStore::secretMatches(hashed->stored, hashed->secret);
            hashed->secret.clear();
            // A code is made only for the right password and an account not yet active. In the
            // other cases the hash stays empty, which the continuation reads as "no code".
            if (hashed->matched && !active)
            {
                hashed->code = CAccountStore::randomSecret(8);
                hashed->hash = CAccountStore::hashSecret(hashed->code);
            }
        },
        [&room, hashed](CRoomConnection& c, const Poker::CMessage& m)
        {
            const std::string nick = textOf(m, "nick");
            const CAccount* account = room.accounts().find(nick);
            // The password matched the hash the account holds still.
            if (account == nullptr || !hashed->matched || account->passwordHash != hashed->stored)
            {
                room.sendResult(c, m, 1, "wrong nick or password");
                return;
            }
            // Covers both moments: the account may have become active while the worker ran, or it
            // was active from the start and no code was made.
            if (!account->needsActivation || hashed->hash.empty())
            {
                room.sendResult(c, m, 1, "the account is active already");
                return;
            }
            // Gets the plain code for the player and its hash for the account, together with the
            // password hash that was checked. A refusal here is answered like a wrong password.
            if (!room.issueCheckedActivationCode(nick, hashed->stored, hashed->code, hashed->hash))
            {
                room.sendResult(c, m, 1, "wrong nick or password");
                return;
            }
            room.log().event(c.id(), roleName(c.role()), "account", "new activation code for " + nick);
            room.sendResult(c, m, 0, "a new activation code was sent");
        });
}

void onChangePassword(CRoom& room, CRoomConnection& c, const Poker::CMessage& m)
{
    if (loggedInPlayer(room, c, m) == 0)
        return;
    const std::string newPassword = textOf(m, "newPassword");
    // Refused before anything is offloaded, so an empty password costs no hashing.
    if (newPassword.empty())
    {
        room.sendResult(c, m, 1, "The new password is empty.");
        return;
    }
    const CAccount* account = room.accounts().find(c.session().login);
    auto hashed = std::make_shared<CHashed>();
    hashed->stored = account != nullptr ? account->passwordHash : CAccountStore::standInHash();
    hashed->secret = textOf(m, "oldPassword");
    hashed->fresh = newPassword;
    room.offload(
        c, m,
        [hashed]
        {
            hashed->matched = CAccountStore::secretMatches(hashed->stored, hashed->secret);
            // The new password is hashed only after the old one matched, so a wrong guess costs
            // one hash operation and not two.
            if (hashed->matched)
                hashed->hash = CAccountStore::hashSecret(hashed->fresh);
            hashed->secret.clear();
            hashed->fresh.clear();
        },
        [&room, hashed](CRoomConnection& c, const Poker::CMessage& m)
        {
            // Still logged in, and the old password matched the hash the account holds.
            if (loggedInPlayer(room, c, m) == 0)
                return;
            if (!hashed->matched ||
                !room.accounts().replacePasswordHash(c.session().login, hashed->stored, hashed->hash))
            {
                room.sendResult(c, m, 1, "The old password is wrong.");
                return;
            }
            room.sendResult(c, m, 0, "The password was changed.");
        });
}

void onChangeEMail(CRoom& room, CRoomConnection& c, const Poker::CMessage& m)
{
    const std::uint32_t player = loggedInPlayer(room, c, m);
    // The order matters: fieldsFit runs only for a logged-in player, so just one of the two
    // helpers sends a refusal. The handlers below use the same guard.
    if (player == 0 || !fieldsFit(room, c, m, {"eMail"}))
        return;
    const std::string eMail = textOf(m, "eMail");
    if (!plausibleEMail(eMail))
    {
        room.sendResult(c, m, 1, "not an e-mail address");
        return;
    }
    const std::string owner = eMailOwner(room, eMail);
    // An address that belongs to the player's own login is accepted, so sending the present one
    // again is confirmed and not refused as in use.
    if (!owner.empty() && owner != c.session().login)
    {
        room.sendResult(c, m, 1, "the e-mail address is in use");
        return;
    }
    room.profile(player).eMail = eMail;
    confirmChange(room, c, m);
}

void onChangeMailingAddress(CRoom& room, CRoomConnection& c, const Poker::CMessage& m)
{
    const std::uint32_t player = loggedInPlayer(room, c, m);
    if (player == 0 || !fieldsFit(room, c, m,
                                  {"firstName", "lastName", "country", "state", "zipCode", "city", "address",
                                   "phoneNumber"}))
        return;
    // A reference into the room's own profile, so the assignments take effect at once. All checks
    // that can refuse the request have to come before the first of them.
    CPlayerProfile& p = room.profile(player);
    p.firstName = textOf(m, "firstName");
    // This request calls the field "lastName", while the registration and onUpdateRegistrationInfo
    // call it "familyName". All three end in the same profile field.
    p.familyName = textOf(m, "lastName");
    takeAddress(p, m);
    confirmChange(room, c, m);
}

void onUpdateRegistrationInfo(CRoom& room, CRoomConnection& c, const Poker::CMessage& m)
{
    const std::uint32_t player = loggedInPlayer(room, c, m);
    if (player == 0 || !fieldsFit(room, c, m, {"firstName", "familyName", "country", "city", "dob"}))
        return;
    CPlayerProfile& p = room.profile(player);
    p.firstName = textOf(m, "firstName");
    p.familyName = textOf(m, "familyName");
    // Sets country and city by hand instead of calling takeAddress, which would also overwrite the
    // state, zip code, street address and phone number that this handler does not check or mean to
    // change.
    p.country = CRoomCountries::storedName(textOf(m, "country"));
    p.city = textOf(m, "city");
    p.dob = textOf(m, "dob");
    p.gender = m.get<int>("gender");
    confirmChange(room, c, m);
}

void onChangeNotificationDetails(CRoom& room, CRoomConnection& c, const Poker::CMessage& m)
{
    const std::uint32_t player = loggedInPlayer(room, c, m);
    if (player == 0 || !fieldsFit(room, c, m, {"notificationLang"}))
        return;
    CPlayerProfile& p = room.profile(player);
    const std::string language = textOf(m, "notificationLang");
    // The language falls back to "en" when empty, so the profile never gets an empty one from
    // here. Both flags are replaced on each request as well.
    p.notificationLang = language.empty() ? "en" : language;
    p.sendInfoNotifications = m.get<bool>("sendInfoNotifications");
    p.sendSystemNotifications = m.get<bool>("sendSystemNotifications");
    confirmChange(room, c, m);
}

void onSetPersonalGroupActivity(CRoom& room, CRoomConnection& c, const Poker::CMessage& m)
{
    const std::uint32_t player = loggedInPlayer(room, c, m);
    if (player == 0 || !fieldsFit(room, c, m, {"name"}))
        return;
    room.profile(player).groupActivity = textOf(m, "name");
    confirmChange(room, c, m);
}

void onGetPlayerLimits(CRoom& room, CRoomConnection& c, const Poker::CMessage& m)
{
    const std::uint32_t player = loggedInPlayer(room, c, m);
    if (player == 0)
        return;
    const std::uint32_t asked = m.get<unsigned int>("playerId");
    // An id of 0 means the player's own limits. Player 7 may ask with 0 or 7, while 8 is refused.
    if (asked != 0 && asked != player)
    {
        room.sendResult(c, m, 1, "not the logged-in player");
        return;
    }
    auto reply = room.replyTo(m, "PlayerLimits");
    reply->set("playerLimits", room.limits(player));
    // The character goes out as its integer code, since the field is set as an int.
    reply->set<int>("moneyType", 'R');
    room.send(c, std::move(reply));
}

void onClientChangePlayerLimits(CRoom& room, CRoomConnection& c, const Poker::CMessage& m)
{
    const std::uint32_t player = loggedInPlayer(room, c, m);
    if (player == 0)
        return;
    // While this fault is switched on, every change of a logged-in player is refused before its
    // fields are read, and the limits stay as they are.
    if (room.faults().has(EFault::RefuseLimits))
    {
        room.sendResult(c, m, 1, "limits cannot be changed now");
        return;
    }
    const bool active = m.get<bool>("active");
    const long long value = m.get<long long>("value");
    // A negative value is refused for every operation, even when a limit is being switched off.
    // Zero is refused only for switching on a self-exclusion, which would end the moment it began;
    // a weekly deposit limit of 0 passes.
    if (value < 0 || (active && m.get<int>("operation") == kSelfExclusion && value == 0))
    {
        room.sendResult(c, m, 1, "the limit must be above 0");
        return;
    }
    // A reference to the room's own record, which onGetPlayerLimits also sends, so the next such
    // request shows the change.
    Poker::CPlayerLimitsInfo& l = room.limits(player);
    const CStringUtf8 now = lum::base::utcNowString();
    // Marks the start and end of a self-exclusion that is not in force.
    const CStringUtf8 noDate("0000-00-00 00:00:00");
    switch (m.get<int>("operation"))
    {
    case kSelfExclusion:
        // A running exclusion is not lifted from the client.
        if (!active && l.m_selfExcludeActive)
        {
            room.sendResult(c, m, 1, "a self-exclusion in force cannot be lifted");
            return;
        }
        l.m_selfExcludeActive = active;
        l.m_selfExcludeStartDate = active ? now : noDate;
        // For this operation the value is a number of hours from now; in the cases below the same
        // field is an amount.
        l.m_selfExcludeEndDate = active ? CStringUtf8(utcAfterHours(value)) : noDate;
        break;
    case kCashTableStake:
        // One operation drives two limits: both get the same flag, amount and start date, so from
        // here they cannot drift apart.
        l.m_lowBetLimitFLActive = l.m_lowBetLimitNLPLActive = active;
        l.m_lowBetLimitFLAmount = l.m_lowBetLimitNLPLAmount = value;
        l.m_lowBetLimitFLStartDate = l.m_lowBetLimitNLPLStartDate = now;
        break;
    case kScheduledBuyIn:
        l.m_mttBuyinLimitActive = active;
        l.m_mttBuyinLimitAmount = value;
        // The start date becomes the present time even when the limit is switched off. Only the
        // self-exclusion resets its dates.
        l.m_mttBuyinLimitStartDate = now;
        break;
    case kSitAndGoBuyIn:
        l.m_sngBuyinLimitActive = active;
        l.m_sngBuyinLimitAmount = value;
        l.m_sngBuyinLimitStartDate = now;
        break;
    case kWeeklyDeposit:
        l.m_weeklyDepositLimitActive = active;
        l.m_weeklyDepositLimitAmount = value;
        l.m_weeklyDepositLimitStartDate = now;
        break;
    default:
        // Returns before anything in the record has changed, so an unknown operation leaves all
        // limits as they were.
        room.sendResult(c, m, 1, "no such limit");
        return;
    }
    room.sendResult(c, m, 0, "OK");
}

// Sent by the client at every exit; nothing to keep.
void onAppWillBeClosed(CRoom& room, CRoomConnection& c, const Poker::CMessage& m)
{
    room.sendResult(c, m, 0, "OK");
}

void onGetBalance(CRoom& room, CRoomConnection& c, const Poker::CMessage& m)
{
    // Here the details are the answer itself, so they carry the request's message id.
    // confirmChange passes 0 instead, because its "Result" has already answered the request.
    if (loggedInPlayer(room, c, m) != 0)
        sendUserDetails(room, c, m.messageId());
}

} // namespace

void registerAccountHandlers(CRoom& room, CHandlerTable& table)
{
    // Ties each request name to its handler. The handlers have internal linkage and are used
    // nowhere else, so a new one is reached only once it has a row here.
    static const CFunctionRow<CRoom> kRows[] = {
        {"Register", &onRegister},
        {"ActivateAccountByNick", &onActivateAccountByNick},
        {"ResendActivationCode", &onResendActivationCode},
        {"ChangePassword", &onChangePassword},
        {"ChangeEMail", &onChangeEMail},
        {"ChangeMailingAddress", &onChangeMailingAddress},
        {"UpdateRegistrationInfo", &onUpdateRegistrationInfo},
        {"ChangeNotificationDetails", &onChangeNotificationDetails},
        {"SetPersonalGroupActivity", &onSetPersonalGroupActivity},
        {"GetPlayerLimits", &onGetPlayerLimits},
        {"ClientChangePlayerLimits", &onClientChangePlayerLimits},
        {"AppWillBeClosed", &onAppWillBeClosed},
        {"GetBalance", &onGetBalance},
    };
    table.add(room, kRows);
}

} // namespace localroom
