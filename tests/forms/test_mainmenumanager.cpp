// The main menu over a started application manager: logging out from the account page while a
// table is in play asks first, and No leaves everything as it was; the dealer-chat option without a
// table goes through the manager's options and its key.
#include "../clientcore/appmanagertestsupport.h"
#include "formsfixture.h"
#include "mainmenufixture.h"

#include "catalogue/catalogue.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/settings/cappsettings.h"
#include "serializer/cprotocol.h"

namespace formstest
{
namespace
{

using Poker::forms::IMainMenuPanel;

// Reports a player in play and keeps the result it was closed with. The initial 0 means
// closeDialog was not called, so a test has to expect a nonzero result.
class CSeatedTable : public Poker::cc::IAppTableWindow
{
public:
    bool isPlayerSeated() const override { return true; }
    void closeDialog(int result) override { closedWith = result; }
    int closedWith = 0;
};

class MainMenuOverTheManager : public MainMenuTest
{
protected:
    void SetUp() override
    {
        // The protocol is one instance for the whole process, so the catalogue is registered only
        // if no earlier test has done it.
        if (CProtocol::instance().messageType(7) == nullptr)
            Poker::catalogue::registerCatalogue(CProtocol::instance());
        // The base set-up has to come before the services are cleared, or services it sets would
        // answer in place of the manager.
        MainMenuTest::SetUp();
        // The manager's own answers.
        Poker::forms::setMainMenuServices(nullptr);
        m_home.writeMinimalBundle();
        m_manager.setInstanceFolder(m_home.instances());
        m_manager.setModelRequests(&m_requests);
        m_manager.setWindows(&m_windows);
        m_manager.setClosePause(0);
        m_manager.setSkinsLoader({});
        // A failed start leaves SetUp here, so the manager is not published; the test body is
        // skipped but TearDown still runs.
        ASSERT_TRUE(m_manager.startApp(true, false));
        Poker::cc::CAppManager::setInstance(&m_manager);
    }
    void TearDown() override
    {
        MainMenuTest::TearDown();
        m_manager.unregisterTableWindow(&m_table);
        // The global pointer is cleared before the manager stops, so nothing reaches a stopped or
        // destroyed manager through it.
        Poker::cc::CAppManager::setInstance(nullptr);
        m_manager.stopApp();
    }

    appmanagertest::CManagerHome m_home;
    appmanagertest::CRecordingRequests m_requests;
    appmanagertest::CFakeWindows m_windows;
    CSeatedTable m_table;
    // Declared last and so destroyed first, while the home, the requests, the windows and the
    // table it was given pointers to still exist.
    Poker::cc::CAppManager m_manager{nullptr};
};

TEST_P(MainMenuOverTheManager, LoggingOutAtATableAsksAndNoChangesNothing)
{
    m_requests.authorized = true;
    m_manager.registerTableWindow(&m_table);
    IMainMenuPanel* menu = open(IMainMenuPanel::mpAccount);
    ASSERT_NE(menu, nullptr);
    // Log out is the last row of the account page; the text check guards against a changed layout.
    const int logout = rows(menu) - 1;
    ASSERT_EQ(cellText(menu, logout), "Log out");
    m_windows.answer = Poker::cc::IAppWindows::answerNo;
    click(menu, logout);
    ASSERT_EQ(m_windows.questions.size(), 1u);
    EXPECT_EQ(m_requests.logouts, 0);
    EXPECT_EQ(m_table.closedWith, 0);
    EXPECT_TRUE(unselected(menu));
    m_windows.answer = Poker::cc::IAppWindows::answerYes;
    click(menu, logout);
    EXPECT_EQ(m_windows.questions.size(), 2u);
    EXPECT_EQ(m_requests.logouts, 1);
    EXPECT_EQ(m_table.closedWith, 7);
}

TEST_P(MainMenuOverTheManager, DealerChatWithoutATableIsTheManagersAndStored)
{
    Poker::cc::CAppGameOptions* global = m_manager.gameOptions();
    ASSERT_NE(global, nullptr);
    Poker::gui::CGameOptionsHolder table;
    table.attachTo(*global, "5_e");
    const bool before = global->values().disableDealerChatMessages;
    IMainMenuPanel* menu = open(IMainMenuPanel::mpSettings);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(cellText(menu, 2), "Hide dealer messages");
    click(menu, 2);
    EXPECT_EQ(global->values().disableDealerChatMessages, !before);
    EXPECT_EQ(table.disableDealerChatMessages(), !before);
    // The fallback is the old value, so a key that was not stored fails the check: with before
    // false, a missing key reads false where true is expected.
    EXPECT_EQ(Poker::cc::CAppSettings().getBool("DisableDealerChatMessages", before), !before);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, MainMenuOverTheManager, ::testing::Values(0), backEndName);

} // namespace
} // namespace formstest
