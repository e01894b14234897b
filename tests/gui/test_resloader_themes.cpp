// Background themes under form pictures and the card-back reference picture.
#include "../support/skintree.h"

#include "gui/base/cresfsdataprovider.h"
#include "gui/base/cresloader.h"

#include <QImage>

#include <memory>

using namespace Poker::gui;
using namespace guitest;
using lum::base::CStringUtf8;
using Poker::scl::CImage;
using Poker::scl::CScaling;
using Poker::scl::CSize;

namespace
{

// Pictures of different sizes and colours are placed in a temporary content folder, so that the
// size or a pixel of the result tells which files the loader chose. Each test calls load first,
// which writes the description, builds the loader and installs a theme source naming the chosen
// theme; the pictures are added after that. The provider's caches and content folder are static,
// so they are reset around the tests.
class ResLoaderThemes : public ::testing::Test
{
protected:
    void SetUp() override { CResFSDataProvider::clearCaches(); }
    void TearDown() override
    {
        CResFSDataProvider::setContentFolder("");
        CResFSDataProvider::clearCaches();
    }
    void load(const char* xml, const char* theme)
    {
        m_tree.write("content/skins/client/main/res.xml", xml);
        m_provider.setRootPath(utf8(m_tree.path("content/skins/client/main/")));
        m_loader = std::make_unique<CResLoader>(&m_provider, nullptr);
        m_loader->loadDocument(utf8(m_tree.path("content/skins/client/main/res.xml")));
        // The lambda keeps its own copy of the skin, because it is called after load has returned.
        const CStringUtf8 skin = m_tree.skin("client_background", theme);
        m_loader->setThemeSource(
            [skin](CStringUtf8& themes, CStringUtf8& folder)
            {
                themes = "client_backgrounds";
                folder = skin;
                return true;
            });
    }
    void png(const QString& name, int w, int h, QColor colour = Qt::red)
    {
        m_tree.writePng("content/skins/client/main/" + name, w, h, colour);
    }

    CSkinTree m_tree;
    CResFSDataProvider m_provider;
    std::unique_ptr<CResLoader> m_loader;
};

// Each element under the root is one case: a theme picture alone, one with an extra folder, one
// under the form's own picture, a form picture with no theme, and nothing at all.
const char* const kForm =
    "<skin><form><bg-theme><img src='bg.png'/></bg-theme></form>"
    "<hd><bg-theme><rpath src='hd/'/><img src='bg.png'/></bg-theme></hd>"
    "<over manual-resize='TRUE'><img src='top.png'/><bg-theme><img src='bg.png'/></bg-theme>"
    "</over><plain><img src='top.png'/></plain><none/></skin>";

} // namespace

TEST_F(ResLoaderThemes, ThemePictureAndPrefixes)
{
    load(kForm, "ocean");
    png("client_backgrounds/ocean/bg.png", 40, 30);
    png("client_backgrounds/ocean/hd/bg.png", 80, 60);
    CStringUtf8 name, folder;
    ASSERT_TRUE(m_loader->resolveBackgroundTheme(name, folder));
    EXPECT_EQ(name, "ocean");
    EXPECT_EQ(folder, "client_backgrounds/");

    CImage image;
    CScaling rule;
    // Starts as false so that the true expected below must come from the loader; /form has no
    // manual-resize attribute.
    bool manual = false;
    m_loader->loadBackgroundImage("/form", image, rule, manual);
    EXPECT_EQ(image.size(), CSize(40, 30));
    EXPECT_TRUE(manual);
    m_loader->loadBackgroundImage("/hd", image, rule, manual);
    // The rpath inside bg-theme goes between the theme's folder and the file name, giving
    // client_backgrounds/ocean/hd/bg.png, the 80 by 60 picture.
    EXPECT_EQ(image.size(), CSize(80, 60));
}

TEST_F(ResLoaderThemes, MissingThemeIsBaseAndFormPictureIsOnTop)
{
    load(kForm, "gone");
    png("client_backgrounds/base/bg.png", 40, 30, Qt::blue);
    png("top.png", 10, 10, Qt::green);
    CStringUtf8 name, folder;
    ASSERT_TRUE(m_loader->resolveBackgroundTheme(name, folder));
    // No folder was made for the theme gone, so the name that comes back is base, not the one the
    // source gave.
    EXPECT_EQ(name, "base");

    CImage image;
    CScaling rule;
    bool manual = true;
    m_loader->loadBackgroundImage("/over", image, rule, manual);
    ASSERT_EQ(image.size(), CSize(40, 30));
    const QImage pixels = image.qPixmap().toImage();
    // The result has the size of the theme picture, with the 10 by 10 form picture drawn at its
    // top left corner: (5, 5) falls inside the green square, (20, 20) outside it.
    EXPECT_EQ(QColor(pixels.pixel(5, 5)), QColor(Qt::green));
    EXPECT_EQ(QColor(pixels.pixel(20, 20)), QColor(Qt::blue));
    EXPECT_FALSE(manual); // "TRUE" is not "true"

    // The image still holds the picture from /over, so this shows that an element without pictures
    // clears it.
    m_loader->loadBackgroundImage("/none", image, rule, manual);
    EXPECT_TRUE(image.isEmpty());
    EXPECT_FALSE(manual);
    m_loader->setThemeSource(nullptr);
    // With no theme source set, the form's own picture loads by itself and keeps its own size.
    m_loader->loadBackgroundImage("/plain", image, rule, manual);
    EXPECT_EQ(image.size(), CSize(10, 10));
    EXPECT_TRUE(manual);
}

TEST_F(ResLoaderThemes, CardBackFolderFallsBackToBase)
{
    load(kForm, "ocean");
    CResFSDataProvider::setContentFolder(utf8(m_tree.path("content/")));
    const CStringUtf8 cardSkin = m_tree.skin("card_back", "red");
    m_loader->setCardBackSource([cardSkin]() { return cardSkin; });
    EXPECT_EQ(m_loader->cardBackMiniCardPath(), ""); // no cards folder next to the skins
    m_tree.writePng("content/cards/back/base/minicard.png", 10, 10);
    // The lookup above ran before this file existed, so the caches are cleared to make the next
    // one look at the disk again.
    CResFSDataProvider::clearCaches();
    // The path is relative to the skin root content/skins/client/main/: three steps up lead to
    // content/, where the cards folder lies.
    EXPECT_EQ(m_loader->cardBackMiniCardPath(), "../../../cards/back/base/minicard.png");
    m_tree.writePng("content/cards/back/red/minicard.png", 10, 10);
    CResFSDataProvider::clearCaches();
    // Both folders now exist, and the chosen skin red wins over base.
    EXPECT_EQ(m_loader->cardBackMiniCardPath(), "../../../cards/back/red/minicard.png");
}
