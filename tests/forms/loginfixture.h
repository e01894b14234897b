/*
 * Lets a login form run without a server: the form reads its state from public fields that a test
 * sets, and the requests it makes are appended to one list in call order. A test then picks a kind
 * out of that list and checks its arguments. The fixture installs the double as the shared login
 * services before the test body and removes it afterwards. A recorded login changes no state, so a
 * test that needs the logged-in state sets that field itself.
 */
#pragma once
// The login forms' doubles: a session, the recorded services of the data model and the
// application manager, and the message box responder; the content folder's client skin.

#include "messageboxresponder.h"

#include "cdm/cnotificationqueue.h"
#include "cdm/iclientsessionstate.h"
#include "clientcore/notify/cnotificationpump.h"
#include "config/clocalizedstringbundle.h"
#include "forms/login/iloginservices.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace logintest
{

using lum::base::CStringUtf8;

// The length comes from size(), not from a search for the terminator.
inline std::string str(const CStringUtf8& text)
{
    return std::string(text.c_str(), text.size());
}

class CLoginSession : public Poker::cdm::IClientSessionState, public Poker::cdm::INotificationSource
{
public:
    bool hasPendingRequests(int) override { return false; }
    bool markAuthorizationRequired() override { return false; }
    bool isAuthorized() override { return false; }
    CStringUtf8 loggedInNick() override { return CStringUtf8(); }
    Poker::cdm::CNotificationQueue& notificationQueue() override { return m_queue; }
    void setExternalWorker(Poker::cdm::IExternalWorker*) override {}
    void removeExternalWorker(Poker::cdm::IExternalWorker*) override {}

private:
    Poker::cdm::CNotificationQueue m_queue;
};

// One request as the services saw it.
struct CSent
{
    std::string what;
    std::string a;
    std::string b;
    std::string c;
    int32_t type = 0;
    // Kept as an address to compare with the form that asked; it is not dereferenced here, and is
    // null for kinds recorded without a requester.
    const void* requester = nullptr;
};

class CRecordingLoginServices : public Poker::forms::ILoginServices
{
public:
    Poker::cdm::IClientSessionState* session() override { return &m_session; }
    Poker::cc::CNotificationPump* pump() override { return &m_pump; }
    bool isLoggedIn() override { return loggedIn; }
    bool isLobbyConnected() override { return connected; }
    // Only 4 reads loginPending; every other number, 0 included, reads registerPending.
    bool hasPendingLobbyRequest(int type) override { return type == 4 ? loginPending : registerPending; }
    CStringUtf8 storedLogin() override { return loginName; }
    CStringUtf8 storedPassword() override { return password; }
    bool logsInAgainByItself() override { return logsInAgain; }
    Poker::forms::CLoginKinds loginKinds() override { return kinds; }
    uint32_t maxNicknameLength() override { return 16; }
    Poker::cdm::CAccountInfo accountInfo() override { return account; }
    void requestChangeNotificationDetails(const CStringUtf8& language, bool info, bool system,
                                          const void* requester) override
    {
        // Flags become text to fit the common record: ("en", true, false) is stored as a "en", b
        // "1", c "0".
        sent.push_back(
            make("notifications", str(language), info ? "1" : "0", system ? "1" : "0", 0, requester));
    }
    void requestActivateAccountByNick(const CStringUtf8& nick, const CStringUtf8& code,
                                      const void* requester) override
    {
        sent.push_back(make("activate", str(nick), str(code), "", 0, requester));
    }
    void requestResendActivationCode(const CStringUtf8& nick, const CStringUtf8& pwd,
                                     const void* requester) override
    {
        sent.push_back(make("resend", str(nick), str(pwd), "", 0, requester));
    }
    void login(const CStringUtf8& name, const CStringUtf8& pwd, const CStringUtf8& code, int32_t type,
               const void* owner) override
    {
        sent.push_back(make("login", str(name), str(pwd), str(code), type, owner));
    }
    int32_t tfaType() override { return tfa; }
    CStringUtf8 tfaInfoText() override { return tfaText; }
    void takeTfaDetails() override
    {
        // Taking the details uses them up: the type returns to the field's starting value and the
        // text becomes empty. A caller has to read tfaType() and tfaInfoText() first, and a test
        // needing a second round sets both again.
        tfa = '_';
        tfaText = CStringUtf8();
    }
    void setLanguage(const CStringUtf8& code) override
    {
        sent.push_back(make("language", str(code)));
        // Besides the record, the real shared bundle is switched, so the change outlasts this
        // object; TearDown() puts the suffix back.
        Poker::CLocalizedStringBundle::instance().setSuffix(code);
    }
    void showRestorePasswordDialog(Poker::gui::IPokerDialog*) override { sent.push_back(make("restore")); }
    void showNewAccountDialog(Poker::gui::IPokerDialog*, const CStringUtf8& name,
                              const CStringUtf8& pwd) override
    {
        sent.push_back(make("signup", str(name), str(pwd)));
        // The record is already in the list when the hook runs, so the hook can inspect it. An
        // unset hook is skipped because calling an empty std::function throws.
        if (onSignUp)
            onSignUp();
    }
    void showLoginDialog() override { sent.push_back(make("loginDialog")); }
    void saveLoginSettings(const CStringUtf8& name, const CStringUtf8& pwd) override
    {
        sent.push_back(make("save", str(name), str(pwd)));
    }

    static CSent make(std::string what, std::string a = {}, std::string b = {}, std::string c = {},
                      int32_t type = 0, const void* requester = nullptr)
    {
        CSent s;
        s.what = std::move(what);
        s.a = std::move(a);
        s.b = std::move(b);
        s.c = std::move(c);
        s.type = type;
        s.requester = requester;
        return s;
    }

    // What was sent of the kind, in order.
    std::vector<CSent> of(const std::string& what) const
    {
        // Copies are returned, so the result stays valid when later requests make the list grow.
        // After login, save, login, asking for "login" gives two entries; an unknown kind gives
        // none.
        std::vector<CSent> out;
        for (const CSent& s : sent)
            if (s.what == what)
                out.push_back(s);
        return out;
    }

    bool loggedIn = false;
    bool connected = true;
    bool logsInAgain = false;
    bool loginPending = false;
    bool registerPending = false;
    CStringUtf8 loginName = "Vega";
    CStringUtf8 password;
    Poker::forms::CLoginKinds kinds;
    Poker::cdm::CAccountInfo account;
    int32_t tfa = '_';
    CStringUtf8 tfaText;
    std::function<void()> onSignUp;
    std::vector<CSent> sent;

    CLoginSession m_session;
    // Declared after m_session, whose address it is given: members are destroyed in reverse order,
    // so the pump goes before its session.
    Poker::cc::CNotificationPump m_pump{&m_session, false};
};

// The services installed, English texts.
class LoginServicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Poker::forms::setLoginServices(&services);
        Poker::CLocalizedStringBundle::instance().setSuffix("");
    }
    void TearDown() override
    {
        // The services object dies with the fixture, so the global pointer is cleared while the
        // object still exists.
        Poker::forms::setLoginServices(nullptr);
        Poker::CLocalizedStringBundle::instance().setSuffix("");
    }

    CRecordingLoginServices services;
};

// The same with the boxes and modal dialogs answered.
class LoginTest : public LoginServicesTest
{
protected:
    Poker::testsupport::CMessageBoxResponder boxes;
};

} // namespace logintest
