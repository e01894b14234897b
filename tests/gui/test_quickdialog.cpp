// The dialog and panel bases of the Qt Quick back end, and their connection-lost cover.
#include "sessiondouble.h"
#include "../support/skintree.h"

#include "cdm/cnotification.h"
#include "clientcore/notify/cnotificationpump.h"
#include "config/clocalizedstringbundle.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinsmanagers.h"
#include "gui/ui/cdisconnectpanelimpl.h"
#include "gui/ui/cquickpokerdialog.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "gui/ui/idisconnectpanel.h"
#include "scl/ui/istatic.h"

#include <QQuickItem>

#include <memory>

using namespace Poker::gui;
using namespace Poker::scl;
using lum::base::CStringUtf8;

namespace quickdialogtest
{

// The dialog and the panel both read from the client manager's single instance, the same one SetUp
// loads the skin into.
CResLoader& clientLoader()
{
    return CClientSkinsManager::instance().m_resLoader;
}

class CQuickHost : public CQuickPokerDialog
{
public:
    // m_path is set after the base constructor has run, so skinPath() gives its value from
    // createTopLevelForm() on, not during base construction.
    CQuickHost(Poker::cdm::IClientSessionState* state, Poker::cc::CNotificationPump* pump, const char* path)
        : CQuickPokerDialog(state, pump, nullptr, false), m_path(path)
    {
        // The fixture's unique_ptr owns the dialog; if closing deleted it as well, it would be
        // freed twice.
        m_deleteOnClose = false;
    }
    CResLoader& resLoader() const override { return clientLoader(); }
    Poker::CLocalizedStringBundle& stringBundle() const override
    {
        return CClientSkinsManager::instance().m_strings;
    }
    CStringUtf8 skinPath() const override { return m_path; }
    CStringUtf8 placementKey() const override { return m_path; }
    CStringUtf8 m_path;
};

class CQuickSide : public CQuickPokerPanel
{
public:
    CQuickSide(Poker::cdm::IClientSessionState* state, Poker::cc::CNotificationPump* pump)
        : CQuickPokerPanel(state, pump, nullptr, false)
    {
        // The test gives the panel back through destroyPanel(), so closing must not delete it
        // first.
        m_deleteOnClose = false;
    }
    CResLoader& resLoader() const override { return clientLoader(); }
    Poker::CLocalizedStringBundle& stringBundle() const override
    {
        return CClientSkinsManager::instance().m_strings;
    }
    // Has to match the nesting in kQuickSkin: the side node inside quickwin.
    CStringUtf8 skinPath() const override { return "/quickwin/side"; }
    CStringUtf8 placementKey() const override { return "/quickwin/side"; }
};

// Node names make up the skin paths, so renaming one breaks the lookups above. The cover has the
// window's full 400x300, and the label fits inside it (20 + 360 = 380).
const char* const kQuickSkin = R"(<skin>
<quickwin><pos w='400' h='300'/><img src='host.png'/>
  <side><pos x='10' y='20' w='120' h='80'/><img src='side.png'/></side>
  <disconnect_panel><pos x='0' y='0' w='400' h='300'/><img src='cover.png'/>
    <label-connection-lost><pos x='20' y='130' w='360' h='40'/></label-connection-lost></disconnect_panel></quickwin>
</skin>)";

class QuickDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_tree.write("skin/res.xml", kQuickSkin);
        m_tree.writePng("skin/host.png", 400, 300);
        m_tree.writePng("skin/side.png", 120, 80);
        m_tree.writePng("skin/cover.png", 400, 300);
        // The files must be written before this call, and the host created after it, since the
        // host takes its layout from the loaded skin.
        CClientSkinsManager::instance().loadSkin(guitest::utf8(m_tree.path("skin/")));
        m_host = std::make_unique<CQuickHost>(&m_state, &m_pump, "/quickwin");
        m_host->createTopLevelForm(nullptr);
    }
    void TearDown() override { m_host.reset(); }

    guitest::CSkinTree m_tree;
    // The order matters: the pump takes the state's address and the host takes both, so the host
    // comes last and goes first.
    guitest::CFakeSessionState m_state;
    Poker::cc::CNotificationPump m_pump{&m_state, false};
    std::unique_ptr<CQuickHost> m_host;
};

TEST_F(QuickDialog, BackgroundStaysUnderEveryItem)
{
    EXPECT_EQ(m_host->subsystem(), 1);
    IWindow* background = m_host->backgroundControl();
    ASSERT_NE(background, nullptr);
    ASSERT_TRUE(background->isWindow());
    // The cast gives null for a QWidget, so passing it proves that a real Quick item is behind the
    // window.
    auto* item = qobject_cast<QQuickItem*>(background->qObject());
    ASSERT_NE(item, nullptr);
    // Qt Quick paints siblings by rising z, and the default is 0. At -1 the background stays below
    // the others whatever the order they are created in.
    EXPECT_EQ(item->z(), -1.0);
    EXPECT_EQ(WIN(m_host->captionStatic())->subsystem(), 1);
    EXPECT_EQ(WIN(m_host->logoStatic())->subsystem(), 1);
}

TEST_F(QuickDialog, PanelLoadsIntoTheQuickHost)
{
    // The host calls the function to make the panel, which then lives until destroyPanel() below.
    IPokerPanel* panel = m_host->createPanel(
        m_host.get(), [this] { return new CQuickSide(&m_state, &m_pump); }, true, false);
    ASSERT_NE(panel, nullptr);
    auto* window = dynamic_cast<IWindow*>(panel);
    EXPECT_EQ(window->subsystem(), 1);
    EXPECT_EQ(window->parentWindow(true), static_cast<IWindow*>(m_host.get()));
    // 120x80 comes from the side node, which shows that the panel read its own part of the skin.
    EXPECT_EQ(panel->position().size(), CSize(120, 80));
    IPokerDialog::destroyPanel(panel);
}

TEST_F(QuickDialog, LobbyDisconnectCoversWithTheQuickCover)
{
    Poker::cdm::CNotification lost(Poker::cdm::CNotification::ntDisconnected);
    lost.setTag("lobby");
    lost.setParamAsInt("firstDisconnect", 1);
    // The cover is expected as soon as this call returns; no event loop runs in between.
    m_host->queueNotification(&lost);
    IPokerPanel* cover = m_host->disconnectPanel();
    ASSERT_NE(cover, nullptr);
    // Both back ends build the cover from the same template, so only the base class it was made
    // with tells them apart. Hence one cast must succeed and the other fail.
    EXPECT_NE(dynamic_cast<Poker::forms::CDisconnectPanelImpl<CQuickPokerPanel>*>(cover), nullptr);
    EXPECT_EQ(dynamic_cast<Poker::forms::CDisconnectPanelImpl<CWidgetPokerPanel>*>(cover), nullptr);
    auto* logic = dynamic_cast<Poker::forms::IDisconnectPanel*>(cover);
    ASSERT_NE(logic, nullptr);
    ASSERT_TRUE(WIN(logic->label())->isWindow());
    EXPECT_EQ(WIN(logic->label())->subsystem(), 1);

    Poker::cdm::CNotification back(Poker::cdm::CNotification::ntConnected);
    // The same tag as the loss, so that it ends the lobby's cover. The cover and logic pointers
    // are not used after this.
    back.setTag("lobby");
    m_host->queueNotification(&back);
    EXPECT_EQ(m_host->disconnectPanel(), nullptr);
}

TEST(QuickCoverFactory, OneCoverPerBackEnd)
{
    guitest::CFakeSessionState state;
    Poker::cc::CNotificationPump pump{&state, false};
    // 0 and 1 each give a cover that reports the same number. 2 has no cover and must give null,
    // not fall back to another back end.
    for (const int subsystem : {0, 1, 2})
    {
        // No dialog hosts these covers, so the test owns and deletes them itself.
        std::unique_ptr<IPokerPanel> cover(
            Poker::forms::IDisconnectPanel::create(subsystem, &state, &pump, ""));
        if (subsystem == 2)
        {
            EXPECT_EQ(cover, nullptr);
            continue;
        }
        ASSERT_NE(cover, nullptr);
        EXPECT_EQ(dynamic_cast<IWindow*>(cover.get())->subsystem(), subsystem);
        EXPECT_EQ(dynamic_cast<IPokerDialog*>(cover.get())->skinPath(), CStringUtf8("/disconnect_panel"));
    }
}

} // namespace quickdialogtest
