// Launching the login and two-factor dialogs with fake forms and a recording manager.
#include "clientcore/settings/cappsettings.h"
#include "config/clocalizedstringbundle.h"
#include "gui/ui/ipokerdialog.h"
#include "utils/loginlaunch.h"

#include "clientcore/settings/csavedcredentials.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_loginlaunch
{

using namespace Poker::utils;
using lum::base::CStringUtf8;

// A dialog without a window, known by its skin path.
class CParentDialog : public Poker::gui::IPokerDialog
{
public:
    explicit CParentDialog(const char* path) : IPokerDialog(nullptr, nullptr, nullptr, false), m_path(path) {}
    // The return type is a reference and this fake has no loader to refer to, so a launch that
    // asked for one would end the test run at once.
    Poker::gui::CResLoader& resLoader() const override { std::abort(); }
    CStringUtf8 skinPath() const override { return m_path; }
    CStringUtf8 placementKey() const override { return m_path; }
    Poker::CLocalizedStringBundle& stringBundle() const override
    {
        return Poker::CLocalizedStringBundle::instance();
    }

private:
    CStringUtf8 m_path;
};

// The state shared by the fake forms and the test. A test sets the answers before a launch and
// reads the records after it. It lives outside the dialogs because the launch destroys them before
// it returns, so nothing could be read from the dialogs themselves.
struct CFormsLog
{
    std::vector<std::string> events;
    // What the next login dialog answers.
    int result = 1;
    std::string name = "alice";
    std::string password = "s3cret";
    std::string code;
    bool savePassword = true;
    bool loginOpen = false;
    bool panelOpen = false;
    bool codeNode = false;
    // What the last login dialog was given.
    std::string givenName;
    std::string givenPassword;
    bool givenSave = false;
    // Stored for comparison of addresses only; the fakes don't dereference it.
    Poker::gui::IPokerDialog* modalParent = nullptr;
};

class CFakeLoginDialog : public ILoginDialogForm
{
public:
    explicit CFakeLoginDialog(CFormsLog& log) : m_log(log) {}
    // Destruction is logged as an event so that tests can check when the launch releases the
    // dialog in relation to the other steps.
    ~CFakeLoginDialog() override { m_log.events.push_back("login destroyed"); }
    void setLoginName(const CStringUtf8& name) override { m_log.givenName = name.toStdString(); }
    void setPassword(const CStringUtf8& password) override { m_log.givenPassword = password.toStdString(); }
    void setSavePassword(bool save) override { m_log.givenSave = save; }
    CStringUtf8 loginName() const override { return CStringUtf8(m_log.name); }
    CStringUtf8 password() const override { return CStringUtf8(m_log.password); }
    CStringUtf8 tfaCode() const override { return CStringUtf8(m_log.code); }
    bool savePassword() const override { return m_log.savePassword; }
    // Returns at once with the prepared result instead of waiting for a user. The tests use 1 for
    // a confirmed dialog and 0 for a cancelled one.
    int doModal(Poker::gui::IPokerDialog* parent) override
    {
        m_log.events.push_back("login modal");
        m_log.modalParent = parent;
        return m_log.result;
    }

private:
    CFormsLog& m_log;
};

class CFakeCodeDialog : public ILoginTfaCodeForm
{
public:
    explicit CFakeCodeDialog(CFormsLog& log) : m_log(log) {}
    ~CFakeCodeDialog() override { m_log.events.push_back("code destroyed"); }
    // Decides the path of the two-factor launch: true runs this dialog, false makes the launch
    // fall back to the login dialog in code mode.
    bool hasSkinNode() const override { return m_log.codeNode; }
    int doModal(Poker::gui::IPokerDialog*) override
    {
        m_log.events.push_back("code modal");
        return 1;
    }

private:
    CFormsLog& m_log;
};

// Hands each dialog to the launch as a unique_ptr, so the launch owns it, while the dialog keeps a
// reference to the log here. This object must therefore outlive the dialogs it creates.
class CFakeLoginForms : public ILoginForms
{
public:
    // Creating a dialog does not set this flag; a test sets loginOpen by hand to pretend that an
    // earlier dialog is still on screen.
    bool isLoginDialogOpen() const override { return log.loginOpen; }
    void bringOpenLoginDialogForward() override { log.events.push_back("login forward"); }
    void switchOpenLoginDialogToCodeMode() override { log.events.push_back("login to code mode"); }
    std::unique_ptr<ILoginDialogForm> createLoginDialog(Poker::cdm::CClientDataModel*,
                                                        Poker::cc::CNotificationPump*, bool tableParent,
                                                        bool codeMode) override
    {
        // The suffixes come in a fixed order, table before code, so a code-mode login over a table
        // reads "login created table code". Tests compare the whole text.
        log.events.push_back(std::string("login created") + (tableParent ? " table" : "") +
                             (codeMode ? " code" : ""));
        return std::make_unique<CFakeLoginDialog>(log);
    }
    bool isTfaCodePanelOpen() const override { return log.panelOpen; }
    void bringOpenTfaCodePanelForward() override { log.events.push_back("panel forward"); }
    std::unique_ptr<ILoginTfaCodeForm> createTfaCodeDialog(Poker::cdm::CClientDataModel*,
                                                           Poker::cc::CNotificationPump*,
                                                           bool tableParent) override
    {
        log.events.push_back(std::string("code created") + (tableParent ? " table" : ""));
        return std::make_unique<CFakeCodeDialog>(log);
    }

    CFormsLog log;
};

// Stands in for the manager: it supplies the main dialog, the two-factor type and the login state,
// and records requests without sending anything.
class CRecordingHost : public ILoginHost
{
public:
    Poker::gui::IPokerDialog* mainDialog() const override { return main; }
    void setLoginShown() override { loginShown = true; }
    char tfaType() const override { return type; }
    bool isLoggedIn(Poker::cdm::CClientDataModel*) const override { return loggedIn; }
    void requestLogin(const CStringUtf8& name, const CStringUtf8& password, const CStringUtf8& code,
                      char tfaType, Poker::gui::IPokerDialog* parent) override
    {
        // The four parts are joined by slashes, and an empty one still keeps its slash: alice,
        // s3cret, no code and type '_' give "alice/s3cret//_".
        requests.push_back(name.toStdString() + "/" + password.toStdString() + "/" + code.toStdString() +
                           "/" + tfaType);
        requestParent = parent;
    }

    Poker::gui::IPokerDialog* main = nullptr;
    bool loginShown = false;
    char type = '_';
    bool loggedIn = false;
    std::vector<std::string> requests;
    Poker::gui::IPokerDialog* requestParent = nullptr;
};

// Installs the fakes for the launch functions and keeps the stored login settings from leaking
// between tests. Settings outlast a single CAppSettings object, so they are cleared both before
// and after each test.
class LoginLaunch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clearSettings();
        // The launch functions get raw pointers to members of this fixture, so TearDown must reset
        // them before the fixture is destroyed.
        setLoginForms(&forms);
        setLoginHost(&host);
    }
    void TearDown() override
    {
        setLoginForms(nullptr);
        setLoginHost(nullptr);
        clearSettings();
    }
    static void clearSettings()
    {
        // A local object is enough, since the keys it removes are gone for the other CAppSettings
        // objects too.
        Poker::cc::CAppSettings settings;
        for (const char* key : {"UserNick", "UserPwd", "UserPwdByNick", "SavePwd", "SaveUser"})
            settings.remove(key);
    }

    CFakeLoginForms forms;
    CRecordingHost host;
    // A reference bound to the log inside forms, so it has to be declared after forms: members are
    // initialised in the order of their declaration.
    std::vector<std::string>& events = forms.log.events;
};

// When a dialog is already open, the launch must not create a second one or report the login as
// shown. It returns false, as it does for a cancelled dialog.
TEST_F(LoginLaunch, OpenDialogComesForwardInstead)
{
    forms.log.loginOpen = true;
    EXPECT_FALSE(runLoginDialog(nullptr, nullptr, nullptr));
    EXPECT_EQ(std::vector<std::string>{"login forward"}, events);
    EXPECT_FALSE(host.loginShown);
    forms.log.panelOpen = true;
    // Events pile up over the whole test, so they are cleared before each launch that is compared
    // on its own.
    events.clear();
    runLoginTfaCodeDialog(nullptr, nullptr, nullptr);
    EXPECT_EQ(std::vector<std::string>{"panel forward"}, events);
}

TEST_F(LoginLaunch, TableParentsBySkinPath)
{
    CParentDialog table("/table");
    CParentDialog phone("/table_xphone");
    CParentDialog lobby("/lobby");
    CParentDialog tableChild("/table/panel");
    // A cancelled dialog keeps the loop free of side effects: no case stores a login or sends a
    // request that the next one could see.
    forms.log.result = 0;
    // The paths are matched whole rather than by prefix. "/table" and "/table_xphone" count as
    // tables, while "/table/panel" does not, although it begins with "/table".
    const std::pair<Poker::gui::IPokerDialog*, const char*> cases[] = {
        {&table, "login created table"},
        {&phone, "login created table"},
        {&lobby, "login created"},
        {&tableChild, "login created"},
    };
    for (const auto& c : cases)
    {
        events.clear();
        runLoginDialog(nullptr, nullptr, c.first);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(c.second, events[0]) << c.first->skinPath().toStdString();
        EXPECT_EQ(c.first, forms.log.modalParent);
    }
    // Without a parent the lobby window is the parent.
    host.main = &phone;
    events.clear();
    // With a null parent the launch takes the host's main dialog, both for the table check and as
    // the parent of the modal dialog. The phone table is used here so that the " table" suffix
    // proves the first of these.
    runLoginDialog(nullptr, nullptr, nullptr);
    EXPECT_EQ("login created table", events[0]);
    EXPECT_EQ(&phone, forms.log.modalParent);
}

TEST_F(LoginLaunch, ConfirmedLoginIsStoredAndRequestedOnce)
{
    CParentDialog lobby("/lobby");
    EXPECT_TRUE(runLoginDialog(nullptr, nullptr, &lobby));
    EXPECT_TRUE(host.loginShown);
    EXPECT_EQ(std::vector<std::string>{"alice/s3cret//_"}, host.requests);
    EXPECT_EQ(&lobby, host.requestParent);
    // One dialog is created, run and destroyed within the call; nothing stays open afterwards.
    EXPECT_EQ((std::vector<std::string>{"login created", "login modal", "login destroyed"}), events);

    Poker::cc::CAppSettings settings;
    EXPECT_EQ("alice", settings.getString("UserNick").toStdString());
    EXPECT_TRUE(settings.getBool("SaveUser", false));
    EXPECT_TRUE(settings.getBool("SavePwd", false));
    EXPECT_FALSE(settings.getBytes("UserPwd").contains("s3cret")) << "the password is not kept in clear";
    // The stored bytes differ from the typed text, so loading has to turn them back into the
    // password.
    const CSavedLogin saved = CSavedLogin::load();
    EXPECT_EQ("s3cret", saved.password.toStdString());
    // One writer: the manager's credentials record reads what the launch saved.
    Poker::cc::CSavedCredentials credentials;
    credentials.load();
    EXPECT_EQ("alice", credentials.nick.toStdString());
    EXPECT_EQ("s3cret", credentials.password.toStdString());

    // The next run starts with the saved login; a logged-in model only stores.
    host.loggedIn = true;
    forms.log.name = "bob";
    forms.log.savePassword = false;
    // The order inside the launch shows here: the dialog is first filled with the stored alice,
    // and only then is its answer, bob, written over it.
    EXPECT_TRUE(runLoginDialog(nullptr, nullptr, &lobby));
    EXPECT_EQ("alice", forms.log.givenName);
    EXPECT_EQ("s3cret", forms.log.givenPassword);
    EXPECT_TRUE(forms.log.givenSave);
    // Still the one request from the first launch, because the host now reports the player as
    // logged in.
    EXPECT_EQ(1u, host.requests.size());
    EXPECT_EQ("bob", settings.getString("UserNick").toStdString());
    // Clearing the save flag removes the password stored by the first launch as well, so alice's
    // password can't be loaded under bob's name.
    EXPECT_FALSE(settings.contains("UserPwd")) << "not saved unless asked";
    EXPECT_EQ("", CSavedLogin::load().password.toStdString());
}

TEST_F(LoginLaunch, CancelChangesNothing)
{
    // The fake would still answer with a name, a password and a set save flag; after a cancel none
    // of them may reach the settings or the host.
    forms.log.result = 0;
    EXPECT_FALSE(runLoginDialog(nullptr, nullptr, nullptr));
    EXPECT_TRUE(host.requests.empty());
    Poker::cc::CAppSettings settings;
    EXPECT_FALSE(settings.contains("UserNick"));
    EXPECT_FALSE(settings.contains("SaveUser"));
    EXPECT_EQ("login destroyed", events.back());
}

TEST_F(LoginLaunch, CodeDialogOrLoginDialogInCodeMode)
{
    CParentDialog table("/table");
    forms.log.codeNode = true;
    runLoginTfaCodeDialog(nullptr, nullptr, &table);
    EXPECT_EQ((std::vector<std::string>{"code created table", "code modal", "code destroyed"}), events);
    // The code dialog returned 1, yet the launch itself sends no login request on this path.
    EXPECT_TRUE(host.requests.empty());

    // No node for the code dialog: the login dialog takes the code with the server's type.
    forms.log.codeNode = false;
    host.type = 'E';
    forms.log.code = "123456";
    Poker::cc::CAppSettings settings;
    // A stored name is planted so that the check on givenName means something: in code mode the
    // launch must leave carol out of the dialog and pass on only the save flag.
    settings.setString("UserNick", "carol");
    settings.setBool("SavePwd", true);
    events.clear();
    runLoginTfaCodeDialog(nullptr, nullptr, &table);
    // The code dialog is created first, because only it can tell whether its skin node exists, and
    // it stays alive until the login dialog has been run and destroyed.
    EXPECT_EQ((std::vector<std::string>{"code created table", "login created table code", "login modal",
                                        "login destroyed", "code destroyed"}),
              events);
    EXPECT_EQ("", forms.log.givenName) << "only the save flag is given";
    EXPECT_TRUE(forms.log.givenSave);
    EXPECT_TRUE(host.loginShown);
    // The type 'E' comes from the host, while the name, password and code come from the dialog.
    EXPECT_EQ(std::vector<std::string>{"alice/s3cret/123456/E"}, host.requests);
    EXPECT_EQ("alice", settings.getString("UserNick").toStdString());

    forms.log.loginOpen = true;
    events.clear();
    // With a login dialog already open, the code dialog is still created to ask for its node, but
    // then the open dialog is switched to code mode and no new one is made. The request count
    // stays at one.
    runLoginTfaCodeDialog(nullptr, nullptr, &table);
    EXPECT_EQ((std::vector<std::string>{"code created table", "login to code mode", "code destroyed"}),
              events);
    EXPECT_EQ(1u, host.requests.size());
}

} // namespace test_loginlaunch
