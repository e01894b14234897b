// The manager's table windows and room pages over a started manager: opening at once goes
// through the manager's go-to-table handler, and the manager takes the banners' page commands.
#include "appmanagertestsupport.h"
#include "clientcore/cappmanager.h"

#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "config/clocalizedstringbundle.h"
#include "records/ctableinfopermanent.h"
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
