// The manager's table windows and room pages over a started manager: opening at once goes
// through the manager's go-to-table handler, and the manager takes the banners' page commands.
#include "appmanagertestsupport.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/settings/cappsettings.h"

#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "config/clocalizedstringbundle.h"
#include "records/table/ctableinfopermanent.h"
#include "scl/base/sclimage.h"
#include "serializer/cprotocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace appmanagerwindows_test
{

using lum::base::CStringUtf8;
using Poker::cc::CAppManager;
using Poker::cdm::CNotification;
using Log = std::vector<std::string>;

class CGoToTableManager : public CAppManager
{
public:
    CGoToTableManager() : CAppManager(nullptr) {}
    Log m_calls;

protected:
    void onNTGoToTable(const CNotification* n) override
    {
        m_calls.push_back("goto kind " + std::to_string(n->kind()) + " table " +
                          std::to_string(n->getObjectId()) + " int " + std::to_string(n->getIntParam()) +
                          " entry " + std::to_string(n->getUIntParam()));
    }
};

class CCommandBanner : public Poker::scl::IBanner
{
public:
    void setHtml(const CStringUtf8&, const CStringUtf8&) override {}
    CStringUtf8 evaluateJavaScript(const CStringUtf8&) override { return CStringUtf8(); }
    void loadUrl(const CStringUtf8&) override {}
    void grabSnapshot(Poker::scl::CImage&) override {}
};

// Records the page-command effects the manager asks for.
class CRecordingPagesUi : public Poker::cc::IAppWebPagesUi
{
public:
    void openExternalUrl(const CStringUtf8& url) override
    {
        m_log.push_back(std::string("browser ") + url.c_str());
    }
    bool bannerWindowExists(Poker::scl::IBanner*) const override { return true; }
    void navigateBanner(Poker::scl::IBanner*) override {}
    void loadBannerLocalPage(Poker::scl::IBanner*) override {}
    CStringUtf8 bannerPageUrl(Poker::scl::IBanner*) const override { return m_page; }
    bool hasClosableBanneredForm(Poker::scl::IBanner*) const override { return false; }
    void closeBanneredForm(Poker::scl::IBanner*) override {}
    void closeBanneredFormParent(Poker::scl::IBanner*) override {}
    void openLuckySpin(Poker::scl::IBanner*, bool) override {}
    void runSupportDialog(Poker::scl::IBanner*) override {}
    void quitApplication() override { m_log.push_back("quit"); }
    void openBanneredDialog(Poker::scl::IBanner*, const CStringUtf8&, const CStringUtf8&, bool) override {}
    void openTicketsDialog(Poker::scl::IBanner*) override {}
    bool showAlert(Poker::scl::IBanner*, AlertKind, const CStringUtf8& text, const CStringUtf8&) override
    {
        m_log.push_back(std::string("alert ") + text.c_str());
        return false;
    }
    void runBannerScript(Poker::scl::IBanner*, const CStringUtf8&) override {}
    void showReleaseNotes(const CStringUtf8&) override {}

    CStringUtf8 m_page = "http://127.0.0.1:8080/promo";
    Log m_log;
};

// One table window on a plain screen: enough for the manager's arrangement at logout.
class CPlainTableWindow : public Poker::cc::IAppPokerDialog
{
public:
    Kind dialogKind() const override { return kindPokerTable; }
    uint32_t tableId() const override { return 5; }
    QRect windowRect() const override { return m_rect; }
    QSize clientSize() const override { return m_rect.size() - QSize(10, 30); }
    QSize minSize() const override { return QSize(800, 600); }
    QSize minClientSize() const override { return QSize(400, 300); }
    void showNormal() override {}
    void showMaximized() override { m_rect = QRect(0, 0, 1280, 1024); }
    void setWindowRect(const QRect& rect) override { m_rect = rect; }
    void bringToFront() override {}
    void show(bool) override {}
    bool isSeated() const override { return m_seated; }
    void closeDialog(int result) override
    {
        m_closes.push_back(result);
        if (m_windows != nullptr)
            m_windows->unregisterPokerDialog(this, "5_e");
    }
    QRect m_rect = QRect(50, 50, 810, 630);
    bool m_seated = false;
    std::vector<int> m_closes;
    Poker::cc::CAppTableWindows* m_windows = nullptr;
};

class CPlainScreenUi : public Poker::cc::IAppTableDialogsUi
{
public:
    Poker::cc::IAppPokerDialog* createTableDialog(const Poker::CTableInfoPermanent&, uint32_t) override
    {
        return nullptr;
    }
    QRect availableScreen() const override { return QRect(0, 0, 1280, 1024); }
    void tableDesignSizes(QSize& designSize, QSize& defaultSize) const override
    {
        designSize = QSize(800, 550);
        defaultSize = QSize(1000, 700);
    }
    bool hasMainDialog() const override { return false; }
    bool isMainDialogActive() const override { return false; }
    void activateMainDialog() override {}
    void showError(Poker::cc::IAppPokerDialog*, const CStringUtf8&, const CStringUtf8&) override {}
    void showWarning(Poker::cc::IAppPokerDialog*, const CStringUtf8&, const CStringUtf8&) override {}
    void showMessage(MessageKind, const CStringUtf8&, const CStringUtf8&, bool) override {}
    void setBusyCursor(bool) override {}
    QObject* askTablePassword(const Poker::CTableInfoPermanent&, Poker::cc::IAppPokerDialog*,
                              std::function<void(bool, const CStringUtf8&)>) override
    {
        return nullptr;
    }
};

class AppManagerWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (CProtocol::instance().messageType(7) == nullptr)
            Poker::catalogue::registerCatalogue(CProtocol::instance());
        Poker::CLocalizedStringBundle::instance().setSuffix("");
        m_home.writeMinimalBundle();
        m_manager.setInstanceFolder(m_home.instances());
        m_manager.setModelRequests(&m_requests);
        m_manager.setWindows(&m_windows);
        m_manager.setClosePause(0);
        m_manager.setWebPagesUi(&m_pagesUi);
        m_manager.setTableDialogsUi(&m_screenUi);
        ASSERT_TRUE(m_manager.startApp(true, false));
    }
    void TearDown() override
    {
        m_manager.stopApp();
        Poker::CLocalizedStringBundle::instance().setSuffix("");
    }

    appmanagertest::CManagerHome m_home;
    appmanagertest::CRecordingRequests m_requests;
    appmanagertest::CFakeWindows m_windows;
    CRecordingPagesUi m_pagesUi;
    CPlainScreenUi m_screenUi;
    CGoToTableManager m_manager;
};

TEST_F(AppManagerWindowsTest, OpeningAtOnceGoesThroughTheGoToTableHandler)
{
    Poker::CTableInfoPermanent table;
    table.m_tableId = 4711;
    table.m_flags = 0;
    EXPECT_TRUE(m_manager.tableDialogs().requestTableDlgShow(table, 2, nullptr, true));
    EXPECT_EQ(m_manager.m_calls, (Log{"goto kind 19 table 4711 int -666 entry 2"}));
    // Without the at-once flag the window waits for the server.
    EXPECT_TRUE(m_manager.tableDialogs().requestTableDlgShow(table, 3, nullptr, false));
    EXPECT_EQ(m_manager.m_calls.size(), 1u);
}

TEST_F(AppManagerWindowsTest, TheManagerTakesPageCommandsFromTheRoomOnly)
{
    Poker::cc::CAppWebPages& pages = m_manager.webPages();
    EXPECT_EQ(Poker::scl::IBanner::defaultEventProcessor(), &pages);
    CCommandBanner banner;
    // A banner without a listener of its own hands the command to the manager.
    EXPECT_TRUE(banner.handleCustomUrl("poker://close-app"));
    m_pagesUi.m_page = "https://elsewhere.test/promo";
    EXPECT_TRUE(banner.handleCustomUrl("poker://alert/hi"));
    EXPECT_EQ(m_pagesUi.m_log, (Log{"quit"}));

    // The lobby's host is a room host: its pages get the session token, others do not.
    EXPECT_NE(std::string(m_manager.getWebUrl("http://127.0.0.1:8080/cashier").c_str()).find("?auth="),
              std::string::npos);
    EXPECT_EQ(std::string(m_manager.getWebUrl("https://elsewhere.test/").c_str()).find("auth="),
              std::string::npos);
}

TEST_F(AppManagerWindowsTest, LogoutKeepsTheCurrentLayoutOnlyWhileAnArrangementHolds)
{
    const CStringUtf8 key = "PlayerSpecificOptions/77/TablesLayouts/CurrentLayout";
    CPlainTableWindow window;
    m_manager.tableDialogs().registerPokerDialog(&window, "5_e");
    m_requests.authorized = true;
    m_manager.tableDialogs().arrangeTablesTile();
    ASSERT_STREQ(Poker::cc::CAppSettings().getString(key).c_str(), "TileLayout");
    EXPECT_TRUE(m_manager.logout(nullptr, false));
    EXPECT_STREQ(Poker::cc::CAppSettings().getString(key).c_str(), "TileLayout");

    // The player moved the window: the arrangement is gone and so is the current layout.
    window.m_rect.translate(40, 0);
    EXPECT_TRUE(m_manager.logout(nullptr, false));
    EXPECT_STREQ(Poker::cc::CAppSettings().getString(key).c_str(), "");
    EXPECT_EQ(m_manager.tableDialogs().tablesLayoutKind(), 0);
    m_manager.tableDialogs().unregisterPokerDialog(&window, "5_e");
}

TEST_F(AppManagerWindowsTest, LogoutAsksWhenSeatedAndClosesTheRegistryTableWindows)
{
    CPlainTableWindow window;
    window.m_seated = true;
    m_manager.tableDialogs().registerPokerDialog(&window, "5_e");
    m_requests.authorized = true;
    m_windows.answer = Poker::cc::IAppWindows::answerNo;
    EXPECT_FALSE(m_manager.logout(nullptr, true));
    EXPECT_EQ(m_windows.questions.size(), 1u);
    EXPECT_TRUE(window.m_closes.empty());

    window.m_windows = &m_manager.tableDialogs();
    m_windows.answer = Poker::cc::IAppWindows::answerYes;
    EXPECT_TRUE(m_manager.logout(nullptr, true));
    EXPECT_EQ(window.m_closes, (std::vector<int>{7}));
    EXPECT_TRUE(m_manager.tableDialogs().dialogs().empty());
    // Gone from the logout's list too.
    window.m_closes.clear();
    EXPECT_TRUE(m_manager.logout(nullptr, true));
    EXPECT_TRUE(window.m_closes.empty());
}

TEST(AppManagerWindowsLifetime, TheReceiverGoesWithTheManager)
{
    {
        CGoToTableManager manager;
        manager.webPages();
        EXPECT_NE(Poker::scl::IBanner::defaultEventProcessor(), nullptr);
    }
    EXPECT_EQ(Poker::scl::IBanner::defaultEventProcessor(), nullptr);
}

} // namespace appmanagerwindows_test
