// Accounts against the room: activation codes, the second factor's delivery, registration, the
// password and profile changes that show in "UserDetails", limits, and secrets kept out of logs.
#include "roomtestsupport.h"

#include "records/money/ccashinfo.h"
#include "records/player/cplayerlimitsinfo.h"

#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

using namespace roomtest;
using lum::base::CStringUtf8;

namespace roomaccounts
{

const AccountSpec kPlain{"plain", "open-sesame", "", ""};
const AccountSpec kInactive{"inactive", "not-yet", "activation", ""};
const AccountSpec kMailCode{"mailcode", "second-step", "tfa=E", "482913"};
const AccountSpec kAppCode{"appcode", "third-step", "tfa", "551122"};
const AccountSpec kSmsCode{"smscode", "fourth-step", "tfa=S", "734001"};
const AccountSpec kChanger{"changer", "old-secret", "", ""};
const AccountSpec kProfile{"profile", "pr0file", "", ""};
const AccountSpec kLimited{"limited", "l1mits", "", ""};

std::string text(const Message& m)
{
    return m && m->type().hasField("text") ? m->get<CStringUtf8>("text").c_str() : std::string();
}

int code(const Message& m)
{
    return m && m->type().name() == CStringUtf8("Result") ? m->get<int>("resultCode") : -1;
}

// The last activation code the room noted for the login; empty when none.
std::string activationCode(const Room& room, const std::string& login)
{
    std::istringstream lines(readFile(room.dir() + "/activation-codes.txt"));
    std::string line;
    std::string found;
    while (std::getline(lines, line))
    {
        if (line.compare(0, login.size() + 1, login + "\t") == 0)
            found = line.substr(login.size() + 1);
    }
    return found;
}

Message ask(Client& client, Message request)
{
    return client.waitForReply(client.send(request));
}

Message activate(Client& client, const std::string& nick, const std::string& activationCode)
{
    auto m = client.make("ActivateAccountByNick");
    m->set("nick", CStringUtf8(nick));
    m->set("activationCode", CStringUtf8(activationCode));
    return ask(client, std::move(m));
}

Message login(Client& client, const std::string& name, const std::string& password,
              const std::string& tfa = std::string())
{
    return client.waitForReply(sendLogin(client, name, password, tfa));
}

// "GetBalance" is answered with the details that name it.
Message details(Client& client)
{
    Message reply = client.waitForReply(client.send("GetBalance"));
    if (!reply || reply->type().name() != CStringUtf8("UserDetails"))
        throw std::runtime_error("no user details");
    return reply;
}

std::string field(const Message& m, const char* name)
{
    return m->get<CStringUtf8>(name).c_str();
}

// Every test starts a room with only the accounts it uses: each account costs a slow hash.
class Accounts : public ::testing::Test
{
protected:
    void start(const std::vector<AccountSpec>& accounts)
    {
        m_room = std::make_unique<Room>(std::vector<std::string>{}, accounts);
    }
    void TearDown() override { m_room.reset(); }
    std::unique_ptr<Room> m_room;
};

TEST_F(Accounts, AnActivationCodeIsNotedOwnerOnlyAndItsResentReplacementActivates)
{
    start({kInactive});
    const std::string path = m_room->dir() + "/activation-codes.txt";
    struct stat info
    {
    };
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const std::string first = activationCode(*m_room, "inactive");
    ASSERT_FALSE(first.empty());

    auto client = openLobby(*m_room);
    EXPECT_EQ(code(login(*client, "inactive", "not-yet")), 7);
    const Message wrong = activate(*client, "inactive", first + "x");
    EXPECT_EQ(code(wrong), 1);
    EXPECT_EQ(text(wrong), "wrong activation code");

    // A resend needs the password and makes a new code; the old one is void.
    auto resend = client->make("ResendActivationCode");
    resend->set("nick", "inactive");
    resend->set("password", "not-it");
    EXPECT_EQ(code(ask(*client, std::move(resend))), 1);
    resend = client->make("ResendActivationCode");
    resend->set("nick", "inactive");
    resend->set("password", "not-yet");
    EXPECT_EQ(code(ask(*client, std::move(resend))), 0);
    const std::string second = activationCode(*m_room, "inactive");
    ASSERT_FALSE(second.empty());
    EXPECT_NE(second, first);
    EXPECT_EQ(code(activate(*client, "inactive", first)), 1);
    EXPECT_EQ(code(login(*client, "inactive", "not-yet")), 7);

    EXPECT_EQ(code(activate(*client, "inactive", second)), 0);
    EXPECT_EQ(code(login(*client, "inactive", "not-yet")), 2);
    // Spent: the code activates nothing a second time.
    EXPECT_EQ(code(activate(*client, "inactive", second)), 1);
    for (const std::string& secret : {first, second, std::string("not-yet")})
    {
        EXPECT_EQ(m_room->conversation().find(secret), std::string::npos) << secret;
        EXPECT_EQ(
            (readFile(m_room->dir() + "/room.db") + readFile(m_room->dir() + "/room.db-wal")).find(secret),
            std::string::npos)
            << secret;
    }
}

struct SecondFactor
{
    const char* name;
    AccountSpec account;
    int type;
    const char* email;
    const char* phone;
};

void PrintTo(const SecondFactor& c, std::ostream* os)
{
    *os << c.name;
}

class SecondFactorLogin : public Accounts, public ::testing::WithParamInterface<SecondFactor>
{
};

TEST_P(SecondFactorLogin, DeliveryDetailsComeBeforeResultTenAndOnlyTheRightCodeLogsIn)
{
    start({GetParam().account});
    const SecondFactor& c = GetParam();
    auto client = openLobby(*m_room);
    const std::uint32_t id = sendLogin(*client, c.account.login, c.account.password);
    const std::vector<Message> answer = client->drainWithFence();
    ASSERT_EQ(answer.size(), 2u);
    ASSERT_EQ(answer[0]->type().name(), CStringUtf8("TFALoginDetailsMD"));
    EXPECT_EQ(answer[0]->get<int>("tfaType"), c.type);
    EXPECT_EQ(field(answer[0], "email"), c.email);
    EXPECT_EQ(field(answer[0], "phone"), c.phone);
    EXPECT_EQ(answer[1]->get<unsigned int>("srcMsgId"), id);
    EXPECT_EQ(code(answer[1]), 10);

    // A wrong code is refused without a second delivery.
    sendLogin(*client, c.account.login, c.account.password, "000000");
    const std::vector<Message> refused = client->drainWithFence();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(code(refused[0]), 10);

    // A mailed code is the one the room sent for this login; the others are the account's own.
    const std::string right =
        c.type == 'E' ? activationCode(*m_room, "two-step:" + c.account.login) : c.account.code;
    EXPECT_EQ(code(login(*client, c.account.login, c.account.password, right)), 2);
    const Message user = client->waitForType("UserDetails");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->get<int>("tfaType"), c.type);
}

INSTANTIATE_TEST_SUITE_P(Types, SecondFactorLogin,
                         ::testing::Values(SecondFactor{"Mail", kMailCode, 'E', "m***@localroom.invalid", ""},
                                           SecondFactor{"App", kAppCode, 'G', "a***@localroom.invalid", ""},
                                           SecondFactor{"Sms", kSmsCode, 'S', "s***@localroom.invalid", ""}),
                         [](const ::testing::TestParamInfo<SecondFactor>& info)
                         { return std::string(info.param.name); });

// A mailed code serves one login: each login that asks for a code gets a fresh one in the room's
// mail box, and only the latest unused one logs in; the codes are kept hashed.
TEST_F(Accounts, EachLoginGetsAFreshMailedCodeAndOnlyTheLatestUnusedOneLogsIn)
{
    start({kMailCode});
    const std::string box = "two-step:" + kMailCode.login;
    const auto askForCode = [&](Client& client)
    {
        sendLogin(client, kMailCode.login, kMailCode.password);
        const std::vector<Message> answer = client.drainWithFence();
        EXPECT_EQ(answer.empty() ? -1 : code(answer.back()), 10);
        return activationCode(*m_room, box);
    };
    auto client = openLobby(*m_room);
    const std::string first = askForCode(*client);
    ASSERT_EQ(first.size(), 6u);
    const std::string second = askForCode(*client);
    ASSERT_EQ(second.size(), 6u);
    ASSERT_NE(first, second) << "a login that asks for a code gets a fresh one";
    struct Try
    {
        const char* what;
        std::string code;
    };
    for (const Try& t : {Try{"the code the account was made with", kMailCode.code},
                         Try{"an older code", first}, Try{"a made-up code", "000000"}})
    {
        if (t.code == second)
            continue;
        EXPECT_EQ(code(login(*client, kMailCode.login, kMailCode.password, t.code)), 10) << t.what;
        // A refused code sends no new one.
        EXPECT_EQ(activationCode(*m_room, box), second) << t.what;
    }
    EXPECT_EQ(code(login(*client, kMailCode.login, kMailCode.password, second)), 2);

    // Used once, the code logs in no more: the next login asks again and gets a new one.
    auto other = openLobby(*m_room);
    EXPECT_EQ(code(login(*other, kMailCode.login, kMailCode.password, second)), 10);
    const std::string third = askForCode(*other);
    ASSERT_EQ(third.size(), 6u);
    EXPECT_NE(third, second);
    EXPECT_EQ(code(login(*other, kMailCode.login, kMailCode.password, third)), 2);
    const std::string records =
        readFile(m_room->dir() + "/room.db") + readFile(m_room->dir() + "/room.db-wal");
    for (const std::string& secret : {first, second, third})
        EXPECT_EQ(records.find(secret), std::string::npos) << "kept hashed";
}

Message registerAccount(Client& client, const std::string& nick, const std::string& password,
                        const std::string& eMail)
{
    auto m = client.make("Register");
    m->set("nickName", CStringUtf8(nick));
    m->set("password", CStringUtf8(password));
    m->set("eMail", CStringUtf8(eMail));
    m->set("firstName", "Nora");
    m->set("familyName", "Quill");
    m->set("city", "Lerwick");
    m->set("country", "GB");
    m->set<int>("gender", 'F');
    m->set("notificationLang", "de");
    return ask(client, std::move(m));
}

TEST_F(Accounts, ARegisteredAccountLogsInWithItsDetailsAndTakenNicksOrMailsAreRefused)
{
    start({kPlain});
    auto client = openLobby(*m_room);
    const Message made = registerAccount(*client, "newcomer", "fresh-start", "nora@example.org");
    ASSERT_EQ(code(made), 0) << text(made);
    // The player id and the nick.
    const std::string idAndNick = text(made);
    const auto blank = idAndNick.find(' ');
    ASSERT_NE(blank, std::string::npos) << idAndNick;
    EXPECT_EQ(idAndNick.substr(blank + 1), "newcomer");

    const Message taken = registerAccount(*client, "plain", "whatever", "other@example.org");
    EXPECT_EQ(code(taken), 1);
    EXPECT_NE(text(taken).find("taken"), std::string::npos) << text(taken);
    const Message mailUsed = registerAccount(*client, "another", "whatever", "NORA@example.org");
    EXPECT_EQ(code(mailUsed), 1);
    EXPECT_NE(text(mailUsed).find("in use"), std::string::npos) << text(mailUsed);
    EXPECT_EQ(code(registerAccount(*client, "bad nick", "whatever", "")), 1);
    EXPECT_EQ(code(registerAccount(*client, "nopassword", "", "")), 1);

    const Message in = login(*client, "newcomer", "fresh-start");
    ASSERT_EQ(code(in), 2);
    EXPECT_EQ(text(in), idAndNick.substr(0, blank));
    const Message user = client->waitForType("UserDetails");
    ASSERT_TRUE(user);
    EXPECT_EQ(field(user, "nickName"), "newcomer");
    EXPECT_EQ(field(user, "eMail"), "nora@example.org");
    EXPECT_EQ(field(user, "city"), "Lerwick");
    EXPECT_EQ(field(user, "notificationLang"), "de");
    EXPECT_EQ(user->get<int>("gender"), 'F');

    // The e-mail address logs in as well.
    auto again = openLobby(*m_room);
    EXPECT_EQ(code(login(*again, "nora@example.org", "fresh-start")), 2);
    EXPECT_EQ(m_room->conversation().find("fresh-start"), std::string::npos);
}

TEST_F(Accounts, AChangedPasswordWorksAtTheNextLoginAndAWrongOldOneGetsTheRoomsText)
{
    start({kChanger});
    auto client = loggedInClient(*m_room, m_room->lobbyPort(), true, kChanger);
    auto change = client->make("ChangePassword");
    change->set("oldPassword", "not-the-old-one");
    change->set("newPassword", "new-secret");
    const Message wrong = ask(*client, std::move(change));
    EXPECT_EQ(code(wrong), 1);
    EXPECT_EQ(text(wrong), "The old password is wrong.");

    change = client->make("ChangePassword");
    change->set("oldPassword", "old-secret");
    change->set("newPassword", "new-secret");
    EXPECT_EQ(code(ask(*client, std::move(change))), 0);

    auto next = openLobby(*m_room);
    EXPECT_EQ(code(login(*next, "changer", "old-secret")), 3);
    EXPECT_EQ(code(login(*next, "changer", "new-secret")), 2);
    for (const char* secret : {"old-secret", "new-secret", "not-the-old-one"})
    {
        EXPECT_EQ(m_room->conversation().find(secret), std::string::npos) << secret;
        EXPECT_EQ(
            (readFile(m_room->dir() + "/room.db") + readFile(m_room->dir() + "/room.db-wal")).find(secret),
            std::string::npos)
            << secret;
    }
}

// Every answer to a password change is a whole sentence, in German for a session that announced
// "de".
TEST_F(Accounts, ThePasswordChangesAnswersAreSentencesInTheAnnouncedLanguage)
{
    struct Case
    {
        const char* oldPassword;
        const char* newPassword;
        int code;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {"old-secret", "", 1, "The new password is empty.", "Das neue Passwort ist leer."},
        {"not-the-old-one", "new-secret", 1, "The old password is wrong.", "Das alte Passwort ist falsch."},
        {"old-secret", "new-secret", 0, "The password was changed.", "Das Passwort wurde geändert."},
        {"new-secret", "old-secret", 0, "The password was changed.", "Das Passwort wurde geändert."}};
    start({kChanger});
    auto client = loggedInClient(*m_room, m_room->lobbyPort(), true, kChanger);
    for (const bool inGerman : {false, true})
    {
        if (inGerman)
        {
            auto version = client->make("ClientVersion");
            version->set("clientVersion", "ZudUzivo");
            version->set<unsigned int>("protocolVersion", 135);
            version->set("locale", "de");
            ASSERT_EQ(code(ask(*client, std::move(version))), 0);
        }
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(inGerman ? "de " : "en ") + c.oldPassword + " -> " + c.newPassword);
            auto change = client->make("ChangePassword");
            change->set("oldPassword", c.oldPassword);
            change->set("newPassword", c.newPassword);
            const Message answer = ask(*client, std::move(change));
            EXPECT_EQ(code(answer), c.code);
            EXPECT_EQ(text(answer), inGerman ? c.german : c.english);
        }
    }
}

struct ProfileChange
{
    const char* request;
    std::function<void(Poker::CMessage&)> fill;
    std::map<std::string, std::string> shown; // UserDetails field to text
};

void PrintTo(const ProfileChange& c, std::ostream* os)
{
    *os << c.request;
}

class ProfileChanges : public Accounts, public ::testing::WithParamInterface<ProfileChange>
{
};

TEST_P(ProfileChanges, EachChangeShowsInTheNextUserDetails)
{
    start({kProfile});
    const ProfileChange& c = GetParam();
    auto client = loggedInClient(*m_room, m_room->lobbyPort(), true, kProfile);
    auto request = client->make(c.request);
    c.fill(*request);
    const Message reply = ask(*client, std::move(request));
    ASSERT_EQ(code(reply), 0) << text(reply);
    // Pushed right after the answer, and given to the next balance request.
    const Message pushed = client->waitForType("UserDetails");
    ASSERT_TRUE(pushed);
    const Message user = details(*client);
    for (const auto& [name, value] : c.shown)
    {
        EXPECT_EQ(field(pushed, name.c_str()), value) << name;
        EXPECT_EQ(field(user, name.c_str()), value) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, ProfileChanges,
                         ::testing::Values(ProfileChange{"ChangeEMail",
                                                         [](Poker::CMessage& m)
                                                         { m.set("eMail", "profile@example.net"); },
                                                         {{"eMail", "profile@example.net"}}},
                                           ProfileChange{"ChangeMailingAddress",
                                                         [](Poker::CMessage& m)
                                                         {
                                                             m.set("firstName", "Ada");
                                                             m.set("lastName", "Brae");
                                                             m.set("country", "DE");
                                                             m.set("state", "HH");
                                                             m.set("zipCode", "20095");
                                                             m.set("city", "Hamburg");
                                                             m.set("address", "Kai 1");
                                                             m.set("phoneNumber", "+4940123456");
                                                         },
                                                         {{"firstName", "Ada"},
                                                          {"familyName", "Brae"},
                                                          {"country", "DE"},
                                                          {"zipCode", "20095"},
                                                          {"city", "Hamburg"},
                                                          {"address", "Kai 1"},
                                                          {"phoneNumber", "+4940123456"}}},
                                           ProfileChange{"UpdateRegistrationInfo",
                                                         [](Poker::CMessage& m)
                                                         {
                                                             m.set("firstName", "Cai");
                                                             m.set("familyName", "Dunn");
                                                             m.set("country", "FR");
                                                             m.set("city", "Brest");
                                                             m.set("dob", "1990-02-03");
                                                             m.set<int>("gender", 'M');
                                                         },
                                                         {{"firstName", "Cai"},
                                                          {"familyName", "Dunn"},
                                                          {"city", "Brest"},
                                                          {"dob", "1990-02-03"}}},
                                           ProfileChange{"ChangeNotificationDetails",
                                                         [](Poker::CMessage& m)
                                                         {
                                                             m.set("notificationLang", "fr");
                                                             m.set<bool>("sendInfoNotifications", false);
                                                             m.set<bool>("sendSystemNotifications", true);
                                                         },
                                                         {{"notificationLang", "fr"}}}),
                         [](const ::testing::TestParamInfo<ProfileChange>& info)
                         { return std::string(info.param.request); });

// A country chosen from the German list is kept as the room's English name: the details name it
// in each session's language, and a name the room does not list stays as sent.
TEST_F(Accounts, ACountryChosenInGermanShowsInEachSessionsLanguage)
{
    start({kProfile});
    auto client = loggedInClient(*m_room, m_room->lobbyPort(), true, kProfile);
    const auto announce = [&](const char* locale)
    {
        auto version = client->make("ClientVersion");
        version->set("clientVersion", "ZudUzivo");
        version->set<unsigned int>("protocolVersion", 135);
        version->set("locale", locale);
        ASSERT_EQ(code(ask(*client, std::move(version))), 0);
    };
    const struct
    {
        const char* sent;
        const char* english;
        const char* german;
    } cases[] = {
        {"Österreich", "Austria", "Österreich"},
        {"Austria", "Austria", "Österreich"},
        {"FR", "FR", "FR"},
        {"Atlantis", "Atlantis", "Atlantis"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.sent);
        announce("de");
        auto update = client->make("UpdateRegistrationInfo");
        update->set("firstName", "Cai");
        update->set("familyName", "Dunn");
        update->set("country", c.sent);
        update->set("city", "Graz");
        update->set("dob", "1990-02-03");
        update->set<int>("gender", 'M');
        ASSERT_EQ(code(ask(*client, std::move(update))), 0);
        ASSERT_TRUE(client->waitForType("UserDetails"));
        EXPECT_EQ(field(details(*client), "country"), c.german);
        announce("");
        EXPECT_EQ(field(details(*client), "country"), c.english);
    }
}

TEST_F(Accounts, BadProfileChangesAreRefusedWithTheRoomsText)
{
    start({kProfile, kPlain});
    auto client = loggedInClient(*m_room, m_room->lobbyPort(), true, kProfile);
    auto mail = client->make("ChangeEMail");
    mail->set("eMail", "no-at-sign");
    EXPECT_EQ(code(ask(*client, std::move(mail))), 1);
    // Another account's address.
    mail = client->make("ChangeEMail");
    mail->set("eMail", "plain@localroom.invalid");
    const Message used = ask(*client, std::move(mail));
    EXPECT_EQ(code(used), 1);
    EXPECT_EQ(text(used), "the e-mail address is in use");
    auto address = client->make("ChangeMailingAddress");
    address->set("city", CStringUtf8(std::string(300, 'x')));
    EXPECT_EQ(code(ask(*client, std::move(address))), 1);
    // Nothing changes before a login.
    auto anonymous = openLobby(*m_room);
    auto again = anonymous->make("ChangeEMail");
    again->set("eMail", "someone@example.net");
    EXPECT_EQ(code(ask(*anonymous, std::move(again))), 1);
}

TEST_F(Accounts, NotificationLanguageDefaultsToEnglishAndGroupActivityIsFlagged)
{
    start({kProfile});
    auto client = loggedInClient(*m_room, m_room->lobbyPort(), true, kProfile);
    auto notify = client->make("ChangeNotificationDetails");
    notify->set("notificationLang", "");
    ASSERT_EQ(code(ask(*client, std::move(notify))), 0);
    EXPECT_EQ(field(details(*client), "notificationLang"), "en");
    auto group = client->make("SetPersonalGroupActivity");
    group->set("name", "spring-league");
    ASSERT_EQ(code(ask(*client, std::move(group))), 0);
    EXPECT_TRUE(details(*client)->get<bool>("isGroupActivityAssigned"));
}

Message changeLimit(Client& client, int operation, bool active, long long value)
{
    auto m = client.make("ClientChangePlayerLimits");
    m->set<int>("operation", operation);
    m->set<bool>("active", active);
    m->set<long long>("value", value);
    m->set<int>("moneyType", 'R');
    return ask(client, std::move(m));
}

Poker::CPlayerLimitsInfo limits(Client& client)
{
    auto m = client.make("GetPlayerLimits");
    m->set<int>("moneyType", 'R');
    const Message reply = ask(client, std::move(m));
    if (!reply || reply->type().name() != CStringUtf8("PlayerLimits"))
        throw std::runtime_error("no limits");
    return reply->get<Poker::CPlayerLimitsInfo>("playerLimits");
}

TEST_F(Accounts, LimitsAreStoredAndReturnAfterANewLogin)
{
    start({kLimited});
    {
        auto client = loggedInClient(*m_room, m_room->lobbyPort(), true, kLimited);
        const Poker::CPlayerLimitsInfo none = limits(*client);
        EXPECT_FALSE(none.m_mttBuyinLimitActive);
        EXPECT_FALSE(none.m_selfExcludeActive);
        EXPECT_EQ(code(changeLimit(*client, 4, true, 5000)), 0);
        EXPECT_EQ(code(changeLimit(*client, 3, true, 200)), 0);
        EXPECT_EQ(code(changeLimit(*client, 6, true, 100000)), 0);
        EXPECT_EQ(code(changeLimit(*client, 1, true, 24)), 0);
        // Unknown operations, negative amounts and lifting a running exclusion are refused.
        EXPECT_EQ(code(changeLimit(*client, 9, true, 1)), 1);
        EXPECT_EQ(code(changeLimit(*client, 5, true, -1)), 1);
        EXPECT_EQ(code(changeLimit(*client, 1, false, 0)), 1);
    }
    auto client = loggedInClient(*m_room, m_room->lobbyPort(), true, kLimited);
    const Poker::CPlayerLimitsInfo kept = limits(*client);
    EXPECT_TRUE(kept.m_mttBuyinLimitActive);
    EXPECT_EQ(kept.m_mttBuyinLimitAmount, 5000);
    EXPECT_TRUE(kept.m_lowBetLimitFLActive);
    EXPECT_EQ(kept.m_lowBetLimitNLPLAmount, 200);
    EXPECT_EQ(kept.m_weeklyDepositLimitAmount, 100000);
    EXPECT_FALSE(kept.m_sngBuyinLimitActive);
    EXPECT_TRUE(kept.m_selfExcludeActive);
    EXPECT_GT(std::string(kept.m_selfExcludeEndDate.c_str()),
              std::string(kept.m_selfExcludeStartDate.c_str()));
}

TEST(AccountKnobs, RefusedLimitChangesStoreNothing)
{
    Room room({"--fault", "refuse-limits"}, {kLimited});
    auto client = loggedInClient(room, room.lobbyPort(), true, kLimited);
    const Message refused = changeLimit(*client, 4, true, 5000);
    EXPECT_EQ(code(refused), 1);
    EXPECT_FALSE(text(refused).empty());
    EXPECT_FALSE(limits(*client).m_mttBuyinLimitActive);
}

TEST_F(Accounts, ClosingTheAppIsAnsweredAndTheBalanceRequestGetsTheDetails)
{
    start({kPlain});
    auto client = loggedInClient(*m_room, m_room->lobbyPort(), true, kPlain);
    EXPECT_EQ(code(client->waitForReply(client->send("AppWillBeClosed"))), 0);
    const Message user = details(*client);
    const auto& cash = user->elements<Poker::CCashInfo>("cashInfoList");
    std::map<int, long long> balances;
    for (std::size_t i = 0; i < cash.count(); ++i)
        balances[cash.at(i).m_mt] = cash.at(i).m_ma;
    // Both real currencies and the play chips.
    EXPECT_GT(balances['R'], 0);
    EXPECT_GT(balances['f'], 0);
    EXPECT_GT(balances['P'], 0);
}

TEST(AccountFiles, TheFirstStartsTestAccountIsKeptInAnOwnerOnlyFile)
{
    // A room started in a fresh folder of its own, without accounts.
    Room room;
    const std::string file = readFile(room.dir() + "/test-account.txt");
    ASSERT_NE(file.find("login=tester\n"), std::string::npos) << file;
    const auto at = file.find("password=");
    ASSERT_NE(at, std::string::npos);
    const std::string password = file.substr(at + 9, file.find('\n', at) - at - 9);
    EXPECT_EQ(password.size(), 12u);
    struct stat info
    {
    };
    ASSERT_EQ(::stat((room.dir() + "/test-account.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_NE(room.output().find("password=" + password), std::string::npos);
    auto client = loggedInClient(room, room.lobbyPort(), true, AccountSpec{"tester", password, "", ""});
    EXPECT_TRUE(client->connected());
}

} // namespace roomaccounts
