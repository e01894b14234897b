// The demo form of the base skins in a real window: at its design size, at 150 % through the
// loaders' scaling, in German, and the cards on a screen of twice the density.
#include "../support/skintree.h"

#include "config/clocalizedstringbundle.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinsmanagermaps.h"
#include "gui/base/cskinsmanagers.h"
#include "gui/base/skinsstartup.h"
#include "gui/demo/cdemoform.h"

#include <QGuiApplication>
#include <QTest>

using namespace Poker::gui;
using lum::base::CStringUtf8;

namespace screendemo
{

double screenScale()
{
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    return scale.isEmpty() ? 1.0 : scale.toDouble();
}

QString shotPath(const char* name)
{
    QString dir = qEnvironmentVariable("KAV_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::currentPath() + "/screenshots";
    QDir().mkpath(dir);
    return dir + "/" + name + ".png";
}

void startSkins(const char* language)
{
    const QString content = QString::fromUtf8(KAV_CONTENT_DIR) + "/";
    Poker::CLocalizedStringBundle& process = Poker::CLocalizedStringBundle::instance();
    process.load(guitest::utf8(content + "strings.txt"));
    process.setSuffix(language);
    loadSkins(guitest::utf8(content), language);
}

// Shows the form and takes its picture.
QImage shoot(CDemoForm& form)
{
    form.centerOnScreen();
    form.showWindowImmediately(true);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.qWidget()));
    QTest::qWait(150);
    return form.qWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor at(const QImage& shot, double x, double y)
{
    const double r = shot.devicePixelRatio();
    return shot.pixelColor(static_cast<int>(x * r), static_cast<int>(y * r));
}

// The brightest pixel of a box (in logical coordinates): text and pictures stand out of the
// dark theme.
int brightest(const QImage& shot, const QRect& box)
{
    int best = 0;
    for (int y = box.top(); y <= box.bottom(); y += 1)
        for (int x = box.left(); x <= box.right(); x += 1)
            best = std::max(best, at(shot, x, y).value());
    return best;
}

class ScreenDemo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under scripts/run-under-xvfb.sh";
    }
    void TearDown() override { Poker::CLocalizedStringBundle::instance().setSuffix(""); }
};

} // namespace screendemo

using namespace screendemo;

TEST_F(ScreenDemo, DesignSizeShowsEveryControlOnTheTheme)
{
    if (screenScale() != 1.0)
        GTEST_SKIP() << "drawn at the design density only";
    startSkins("");
    CDemoForm form;
    form.build();
    const QImage shot = shoot(form);
    ASSERT_TRUE(shot.save(shotPath("demo-100")));
    EXPECT_EQ(shot.size() / shot.devicePixelRatio(), QSize(800, 600));
    // The theme is dark; the board's first card, the chips, the avatar, the title and the
    // buttons are drawn where the skin places them.
    EXPECT_LT(at(shot, 400, 330).value(), 90);
    EXPECT_GT(at(shot, 416 + 50, 336 + 6).value(), 230);
    EXPECT_GT(brightest(shot, QRect(416, 432, 32, 32)), 200);
    EXPECT_GT(brightest(shot, QRect(704, 424, 64, 64)), 200);
    EXPECT_GT(brightest(shot, QRect(32, 16, 200, 40)), 200);
    EXPECT_GT(brightest(shot, QRect(40, 510, 100, 20)), 200);
}

TEST_F(ScreenDemo, HalfAgainAsLargeThroughTheLoadersScaling)
{
    if (screenScale() != 1.0)
        GTEST_SKIP() << "drawn at the design density only";
    startSkins("");
    CDemoForm form;
    form.build(1.5);
    const QImage shot = shoot(form);
    ASSERT_TRUE(shot.save(shotPath("demo-150")));
    EXPECT_EQ(shot.size() / shot.devicePixelRatio(), QSize(1200, 900));
    // The first card moved and grew with the form.
    EXPECT_GT(at(shot, (416 + 50) * 1.5, (336 + 6) * 1.5).value(), 230);
    EXPECT_GT(brightest(shot, QRect(704 * 1.5, 424 * 1.5, 96, 96)), 200);
}

TEST_F(ScreenDemo, GermanTakesTheTaggedNodeAndTheGermanPicture)
{
    if (screenScale() != 1.0)
        GTEST_SKIP() << "drawn at the design density only";
    startSkins("");
    QImage english;
    {
        CDemoForm form;
        form.build();
        english = shoot(form);
    }
    startSkins("de");
    ASSERT_EQ(CClientSkinsManager::instance().m_strings.getText("demo.btn-cancel"), "Abbrechen");
    CDemoForm form;
    form.build();
    const QImage shot = shoot(form);
    ASSERT_TRUE(shot.save(shotPath("demo-de")));
    // The ".de" picture of the name (gold ink) and the tagged hint node (gold, taller box).
    const QRect name(536, 20, 240, 32);
    EXPECT_NE(english.copy(name), shot.copy(name));
    bool gold = false;
    for (int x = 40; x < 700 && !gold; ++x)
        for (int y = 560; y < 584 && !gold; ++y)
        {
            const QColor c = at(shot, x, y);
            gold = c.red() > 180 && c.green() > 140 && c.blue() < 110;
        }
    EXPECT_TRUE(gold);
}

TEST_F(ScreenDemo, CardsOnADoubleDensityScreenUseTheDoubleDensityFiles)
{
    if (screenScale() != 2.0)
        GTEST_SKIP() << "drawn on a screen of twice the density only";
    startSkins("");
    // The face is the "@2x" file: twice the pixels of its logical size.
    Poker::scl::CImage face;
    CResLoader& cards = CClientCardsSkinsManager::instance().getManager(0)->m_resLoader;
    ASSERT_TRUE(cards.loadImage("/cards/card[id=Ah]", face, "img", CStringUtf8()));
    EXPECT_EQ(face.qPixmap().size(), QSize(112, 160));
    EXPECT_EQ(face.qPixmap().devicePixelRatio(), 2.0);

    CDemoForm form;
    form.buildCards();
    const QImage shot = shoot(form);
    ASSERT_TRUE(shot.save(shotPath("cards-200")));
    EXPECT_EQ(shot.size(), QSize(864, 416));
}
