// The scene's items in a real view under Xvfb: "scene-items.png" (and its @2x run) shows text
// items wrapped, cut with an ellipsis, elided and shrunk to fit, stacks of chip pixmaps, SVG cards
// upright and turned 30 degrees, and the card's pixmap faded through the "opacity" property.
#include "drawingfixture.h"
#include "sceneitemsfixture.h"

#include "table/cqtgraphicscustompixmapitem.h"
#include "table/cqtgraphicscustomsvgitem.h"
#include "table/cqtgraphicscustomtextitem.h"
#include "table/ctablegraphicsscenebase.h"
#include "table/qtcustomgraphicsview.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsRectItem>
#include <QPainter>
#include <QTest>

namespace sceneitems_screen
{

using namespace tabletest;
using Poker::gui::CQtGraphicsCustomPixmapItem;
using Poker::gui::CQtGraphicsCustomSvgItem;
using Poker::gui::CQtGraphicsCustomTextItem;
using Poker::scl::CColor;
using Poker::scl::CPosition;

// A base of "scene-items" gives screenshots/scene-items.png under the working directory when
// neither variable is set. The suffix goes between the base and ".png", so runs that differ only
// in KAV_SCREENSHOT_SUFFIX write to different files in one directory.
QString shotPath(const char* base)
{
    QString dir = qEnvironmentVariable("KAV_SCREENSHOT_DIR");
    // This covers a variable that is set but empty as well as one that is unset.
    if (dir.isEmpty())
        dir = QDir::currentPath() + "/screenshots";
    // QPixmap::save does not create directories, so the whole path has to exist first; mkpath also
    // succeeds when it is already there.
    QDir().mkpath(dir);
    return dir + "/" + base + qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX") + ".png";
}

// A caption above a framed box in which the item draws.
void addTextSample(QGraphicsScene& scene, const char* caption, const Poker::scl::CGraphicsText& text)
{
    // Frame and caption both start from left() and top(), so they stay with the text's box
    // whatever alignment the sample's position carries.
    const CPosition& p = text.position();
    // Half a pixel outwards puts the one-pixel line just outside the box: a box from x 30, 200
    // wide, gets a frame from 29.5 to 230.5, which inks columns 29 and 230 and leaves 30 to 229 to
    // the text.
    auto* frame = scene.addRect(QRectF(p.left() - 0.5, p.top() - 0.5, p.width + 1, p.height + 1),
                                QPen(QColor(255, 255, 255, 90), 1, Qt::DashLine));
    frame->setZValue(1);
    auto* label = new CQtGraphicsCustomTextItem;
    // The caption is 16 high and starts 18 above the box, which leaves a gap of 2; for a box at
    // top 40 it covers 22 to 38.
    label->setGraphicsText(
        graphicsText(caption, CPosition(p.left(), p.top() - 18, 260, 16), 11, false, CColor(190, 220, 190)));
    scene.addItem(label);
    auto* item = new CQtGraphicsCustomTextItem;
    item->setGraphicsText(text);
    // Above the frame's 1, so text that reaches the edge is drawn over the dashes.
    item->setZValue(2);
    scene.addItem(item);
}

TEST(SceneItemsScreen, TextsChipsAndCards)
{
    const int width = 720;
    const int height = 400;
    QGraphicsScene scene;
    scene.setSceneRect(0, 0, width, height);
    scene.setBackgroundBrush(QColor(22, 96, 60));

    const CColor white(245, 245, 245);
    addTextSample(scene, "wrapped, centred",
                  graphicsText("Blinds 10/20, ante 2. Table closes after this hand.",
                               CPosition(130, 40, 200, 60, 1, 0), 14, false, white));
    addTextSample(scene, "cut after two lines",
                  graphicsText("Your time bank is running: act now or your hand is folded automatically.",
                               CPosition(260, 40, 190, 36, 0, 0), 13, false, CColor(255, 214, 90)));
    addTextSample(scene, "one word too wide",
                  graphicsText("Featherstonehaugh", CPosition(490, 40, 110, 24, 0, 0), 15, false, white));
    addTextSample(
        scene, "adjust-font from 30 px",
        graphicsText("Rosalind Featherstonehaugh", CPosition(30, 150, 200, 34, 0, 0), 30, true, white));
    addTextSample(scene, "adjust-font, fits at 20 px",
                  graphicsText("Bob", CPosition(260, 150, 190, 34, 0, 0), 20, true, white));
    addTextSample(
        scene, "right, bottom",
        graphicsText("$ 1 250.50", CPosition(600, 184, 110, 34, 2, 2), 16, false, CColor(140, 230, 140)));

    // A stack of chips of four denominations.
    const Poker::scl::CImageMatrix chips = Poker::testsupport::chipStrip(30, 20);
    // i / 3 picks the stack and i % 3 the level in it. Chip 4 is in the second stack at level 1:
    // position (76, 295), z 4, strip column 2. The columns run 2, 3, 4, 5, 2, 3.
    for (int i = 0; i < 6; ++i)
    {
        auto* chip = new CQtGraphicsCustomPixmapItem(QPixmap());
        Poker::gui::setPixmapIfChanged(*chip, chips.cell(i % 4 + 2, 0).qPixmap());
        chip->setPos(40 + (i / 3) * 36, 300 - (i % 3) * 5);
        // The z value rises with the level, so each chip covers the one below it.
        chip->setZValue(3 + i % 3);
        chip->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
        scene.addItem(chip);
    }
    auto* chipsLabel = new CQtGraphicsCustomTextItem;
    chipsLabel->setGraphicsText(
        graphicsText("chips", CPosition(40, 240, 100, 16), 11, false, CColor(190, 220, 190)));
    scene.addItem(chipsLabel);

    // Cards: an SVG card upright, the same turned 30 degrees, and its prepared pixmap.
    const Poker::scl::CImage card = svgCard();
    ASSERT_TRUE(card.isSvg());
    auto* upright = new CQtGraphicsCustomSvgItem(card);
    upright->setPos(230, 270);
    scene.addItem(upright);
    auto* turned = new CQtGraphicsCustomSvgItem(card);
    // Rotation is about the item's own origin point, by default its top left corner. With (30, 42)
    // the fixed point lies at (370, 312) in the scene.
    turned->setTransformOriginPoint(30, 42);
    turned->setRotation(30);
    turned->setPos(340, 270);
    scene.addItem(turned);
    auto* faded = new CQtGraphicsCustomPixmapItem(QPixmap());
    Poker::gui::setPixmapIfChanged(*faded, card.qPixmap());
    // Set by name through Qt's property system: an undeclared name would only be stored as a
    // dynamic property and the card would stay opaque in the picture.
    faded->setProperty("opacity", 0.45);
    faded->setPos(470, 270);
    scene.addItem(faded);
    auto* fadedLabel = new CQtGraphicsCustomTextItem;
    fadedLabel->setGraphicsText(graphicsText("its pixmap at opacity 0.45", CPosition(470, 360, 200, 16), 11,
                                             false, CColor(190, 220, 190)));
    scene.addItem(fadedLabel);
    auto* cardsLabel = new CQtGraphicsCustomTextItem;
    cardsLabel->setGraphicsText(graphicsText("SVG cards, upright and turned 30\u00b0",
                                             CPosition(230, 240, 300, 16), 11, false, CColor(190, 220, 190)));
    scene.addItem(cardsLabel);

    // Declared after the scene, so it is destroyed before the scene it shows.
    Poker::gui::QtCustomGraphicsView view(&scene, nullptr);
    // A frame or scroll bars would take room from the viewport, which has to hold the full 720 by
    // 400 scene.
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                        QPainter::TextAntialiasing);
    view.resetViewportMargins();
    view.setFixedSize(width, height);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QApplication::processEvents();
    const QPixmap shot = view.grab();
    ASSERT_FALSE(shot.isNull());
    // The grab is in device pixels: at a ratio of 2 the picture is 1440 wide for a view of 720.
    EXPECT_EQ(shot.width(), static_cast<int>(width * shot.devicePixelRatio()));
    ASSERT_TRUE(shot.save(shotPath("scene-items")));
}

} // namespace sceneitems_screen
