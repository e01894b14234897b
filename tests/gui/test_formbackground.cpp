// Form backgrounds from the skin, the managers' theme and card-back sources, the screen's
// aspect-ratio class and the player's choice of it.
#include "../support/skintree.h"

#include "cdm/inotificationqueue.h"
#include "gui/base/cresfsdataprovider.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinsmanagermaps.h"
#include "gui/base/screenaspectratio.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/widgets/cwidgetform.h"

#include <QImage>

#include <memory>
#include <vector>

using namespace Poker::gui;
using namespace guitest;
using lum::base::CStringUtf8;
using Poker::scl::CFormBackground;
using Poker::scl::CImage;
using Poker::scl::CPosition;
using Poker::scl::CSize;

namespace formbackgroundtest
{

const char* const kSkin =
    "<skin>"
    "<form manual-resize='false'><img src='bg.png'/>"
    "<resize x='K' y='K' w='K' h='K'/><resize-alt x='D' y='D' w='D' h='D' is-force-aspect-ratio='false'/>"
    "</form>"
    "<themed><img src='top.png'/><resize x='K' y='K' w='K' h='K'/><bg-theme><img src='felt.png'/></bg-theme>"
    "</themed>"
    "<bare/>"
    "</skin>";

// A form background without a window: records what the loader hands it.
class CRecordingBackground : public CFormBackground
{
public:
    void setBackgroundImage(const CImage& image) override
    {
        CFormBackground::setBackgroundImage(image);
        ++imagesSet;
    }
    int imagesSet = 0;
};

class FormBackground : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CResFSDataProvider::clearCaches();
        m_tree.write("content/skins/client/main/res.xml", kSkin);
        m_tree.writePng("content/skins/client/main/bg.png", 120, 80, Qt::blue);
        m_tree.writePng("content/skins/client/main/top.png", 10, 10, Qt::green);
        m_tree.writePng("content/skins/client/main/client_backgrounds/ocean/felt.png", 60, 40, Qt::red);
        m_tree.writePng("content/skins/table/main/table_backgrounds/wood/felt.png", 30, 20, Qt::red);
        m_tree.write("content/skins/table/main/res.xml", kSkin);
        m_tree.makeSkin("client_background", "ocean");
        m_tree.makeSkin("table_background", "wood");
    }
    void TearDown() override
    {
        CClientBackgroundSkinsManager::instance().m_loaded = false;
        CClientTableBackgroundSkinsManager::instance().removeManager(0);
        CClientCardBackSkinsManager::instance().removeManager(0);
        CClientTableSkinsManager::instance().removeManager(0);
        CClientTableSkinsManager::instance().removeManager(7);
        CClientTableSkinsManager::chineseInstance().removeManager(0);
        CResFSDataProvider::setContentFolder("");
        CResFSDataProvider::clearCaches();
    }
    CStringUtf8 mainSkin() const { return m_tree.skin("client", "main"); }

    CSkinTree m_tree;
};

TEST_F(FormBackground, RecordsImageSizeFlagsAndRules)
{
    CClientSkinsManagerBase manager;
    manager.loadSkin(mainSkin());
    CRecordingBackground background;
    manager.m_resLoader.loadFormBackground("/form", background);
    EXPECT_EQ(background.backgroundImage().size(), CSize(120, 80));
    EXPECT_EQ(background.designSize(), CSize(120, 80));
    EXPECT_FALSE(background.m_manualResize);
    EXPECT_FALSE(background.m_keepAspectRatio); // from "resize-alt"
    EXPECT_EQ(background.imagesSet, 1);

    // Nothing at all: an empty background, no manual resize, no stored size.
    manager.m_resLoader.loadFormBackground("/bare", background);
    EXPECT_TRUE(background.backgroundImage().isEmpty());
    EXPECT_EQ(background.designSize(), CSize());
    EXPECT_FALSE(background.m_manualResize);
    EXPECT_TRUE(background.m_keepAspectRatio);
    EXPECT_THROW(manager.m_resLoader.loadFormBackground("/missing", background),
                 lum::base::xml::EElementNotFound);
}

TEST_F(FormBackground, RealFormGetsControlRulesAndPicture)
{
    CClientSkinsManagerBase manager;
    manager.loadSkin(mainSkin());
    Poker::scl::CWidgetForm form;
    ASSERT_TRUE(form.createTopLevelForm(nullptr));
    manager.m_resLoader.loadFormBackground("/form", form);
    auto* control = dynamic_cast<Poker::scl::IControl*>(form.backgroundControl());
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->scaling().xMode, 2);
    EXPECT_EQ(control->altScaling().xMode, 1);
    EXPECT_EQ(form.backgroundWidth(), 120);
    EXPECT_EQ(form.backgroundHeight(), 80);

    // A background control moved away comes back to 0, 0 at the next load.
    form.backgroundControl()->setWindowRect(CPosition(15, 9, 120, 80, 0, 0));
    manager.m_resLoader.loadFormBackground("/form", form);
    EXPECT_EQ(control->originalPosition().topLeft(), Poker::scl::CPoint(0, 0));
    EXPECT_EQ(form.backgroundControl()->windowRect().topLeft(), Poker::scl::CPoint(0, 0));
    EXPECT_EQ(control->altScaling().xMode, 1);
    form.destroyWindow();
}

TEST_F(FormBackground, ClientLoaderTakesThemeOfLoadedBackgroundSkin)
{
    CClientSkinsManagerBase manager;
    manager.loadSkin(mainSkin());
    CRecordingBackground background;
    CStringUtf8 name, folder;
    EXPECT_FALSE(manager.m_resLoader.resolveBackgroundTheme(name, folder)); // background skin not loaded

    CClientBackgroundSkinsManager::instance().loadSkin(m_tree.skin("client_background", "ocean"));
    ASSERT_TRUE(CClientBackgroundSkinsManager::instance().m_loaded);
    ASSERT_TRUE(manager.m_resLoader.resolveBackgroundTheme(name, folder));
    EXPECT_EQ(name, "ocean");
    EXPECT_EQ(folder, "client_backgrounds/");
    manager.m_resLoader.loadFormBackground("/themed", background);
    ASSERT_EQ(background.backgroundImage().size(), CSize(60, 40));
    const QImage pixels = background.backgroundImage().qPixmap().toImage();
    EXPECT_EQ(QColor(pixels.pixel(5, 5)), QColor(Qt::green));
    EXPECT_EQ(QColor(pixels.pixel(30, 30)), QColor(Qt::red));
    EXPECT_TRUE(background.m_manualResize);
    EXPECT_EQ(background.designSize(), CSize(60, 40));
}

TEST_F(FormBackground, TableLoaderTakesThemeOfItsKeyOrKeyZero)
{
    auto& tables = CClientTableSkinsManager::instance();
    tables.addManager(7);
    CTableSkinsManager* table = tables.getManager(7);
    table->loadSkin(m_tree.skin("table", "main"));
    CStringUtf8 name, folder;
    EXPECT_FALSE(table->m_resLoader.resolveBackgroundTheme(name, folder)); // no background manager

    auto& backgrounds = CClientTableBackgroundSkinsManager::instance();
    backgrounds.addManager(0);
    backgrounds.getManager(0)->loadSkin(m_tree.skin("table_background", "wood"));
    ASSERT_TRUE(table->m_resLoader.resolveBackgroundTheme(name, folder));
    EXPECT_EQ(name, "wood");
    EXPECT_EQ(folder, "table_backgrounds/");
    CRecordingBackground background;
    table->m_resLoader.loadFormBackground("/themed", background);
    EXPECT_EQ(background.backgroundImage().size(), CSize(30, 20));
}

TEST_F(FormBackground, CardBackSourceIsKeyZeroCardBackSkin)
{
    CResFSDataProvider::setContentFolder(m_tree.content());
    m_tree.makeSkin("card_back", "red");
    m_tree.writePng("content/cards/back/base/minicard.png", 10, 10);
    m_tree.writePng("content/cards/back/red/minicard.png", 10, 10);
    CClientSkinsManagerBase manager;
    manager.loadSkin(mainSkin());
    EXPECT_EQ(manager.m_resLoader.cardBackMiniCardPath(), "../../../cards/back/base/minicard.png");
    auto& backs = CClientCardBackSkinsManager::instance();
    backs.addManager(0);
    backs.getManager(0)->loadSkin(m_tree.skin("card_back", "red"));
    EXPECT_EQ(manager.m_resLoader.cardBackMiniCardPath(), "../../../cards/back/red/minicard.png");
}

class CRecordingQueue : public Poker::cdm::INotificationQueue
{
public:
    void push(std::unique_ptr<Poker::cdm::CNotification> notification) override
    {
        pushed.push_back(std::move(notification));
    }
    std::vector<std::unique_ptr<Poker::cdm::CNotification>> pushed;
};

TEST_F(FormBackground, ScreenShapeFromScreenAndFromThePlayer)
{
    CClientSkinsManagerBase manager;
    CResLoader& loader = manager.m_resLoader;
    // The offscreen platform's screen is 800 x 600: 4x3.
    EXPECT_EQ(loader.detectAspectRatioClass(), 9);
    EXPECT_STREQ(loader.aspectRatioClassName(), "4x3");

    auto& tables = CClientTableSkinsManager::instance();
    tables.addManager(0);
    tables.addManager(7);
    auto& chinese = CClientTableSkinsManager::chineseInstance();
    chinese.addManager(0);

    CRecordingQueue queue;
    chooseScreenAspectRatioClass(12, loader, queue, false);
    EXPECT_EQ(loader.aspectRatioKind(), 9);
    EXPECT_TRUE(queue.pushed.empty());

    chooseScreenAspectRatioClass(4, loader, queue, false);
    EXPECT_EQ(loader.aspectRatioKind(), 4);
    EXPECT_EQ(loader.detectAspectRatioClass(), 4); // the choice stays
    EXPECT_DOUBLE_EQ(loader.aspectRatioClassValue(), 16.0 / 9.0);
    EXPECT_EQ(tables.getManager(0)->m_resLoader.aspectRatioKind(), 4);
    EXPECT_EQ(tables.getManager(7)->m_resLoader.aspectRatioKind(), 4);
    EXPECT_EQ(chinese.getManager(0)->m_resLoader.aspectRatioKind(), 0);
    ASSERT_EQ(queue.pushed.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
    {
        EXPECT_EQ(queue.pushed[i]->kind(), Poker::cdm::CNotification::ntSkinChanged);
        EXPECT_EQ(queue.pushed[i]->getTag(), "screen_aspect_ratio_changed");
        EXPECT_EQ(queue.pushed[i]->getIntParam(), i == 0 ? 0 : 2);
    }
    chooseScreenAspectRatioClass(1, loader, queue, true);
    EXPECT_EQ(chinese.getManager(0)->m_resLoader.aspectRatioKind(), 1);
}

} // namespace formbackgroundtest

namespace formbackgroundtest
{

TEST_F(FormBackground, SharedThemeFolderBesideTheSkinsLoadsInsideTheContentFolder)
{
    CResFSDataProvider::setContentFolder(m_tree.content());
    m_tree.writePng("content/client_backgrounds/dusk/felt.png", 50, 30, Qt::red);
    m_tree.makeSkin("client_background", "dusk");
    // A skin without a theme folder of its own.
    m_tree.write("content/skins/client/plain/res.xml", kSkin);
    m_tree.writePng("content/skins/client/plain/top.png", 10, 10, Qt::green);
    CClientSkinsManagerBase manager;
    manager.loadSkin(m_tree.skin("client", "plain"));
    CClientBackgroundSkinsManager::instance().loadSkin(m_tree.skin("client_background", "dusk"));
    CStringUtf8 name, folder;
    ASSERT_TRUE(manager.m_resLoader.resolveBackgroundTheme(name, folder));
    EXPECT_EQ(folder, "../../../client_backgrounds/");
    EXPECT_EQ(name, "dusk");
    CRecordingBackground background;
    manager.m_resLoader.loadFormBackground("/themed", background);
    EXPECT_EQ(background.backgroundImage().size(), CSize(50, 30));

    // The same name from a skin outside the content folder stays unread.
    CResFSDataProvider::setContentFolder(utf8(m_tree.path("content/skins/")));
    CResFSDataProvider::clearCaches();
    manager.m_resLoader.loadFormBackground("/themed", background);
    EXPECT_EQ(background.backgroundImage().size(), CSize(10, 10));
}

} // namespace formbackgroundtest
