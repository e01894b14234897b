// The scene's text, pixmap and SVG items and its view: what each draws into a recording paint
// device, how the text item measures and places itself, and the view's two changes.
#include "recordingpaintdevice.h"
#include "sceneitemsfixture.h"

#include "table/cqtgraphicscustompixmapitem.h"
#include "table/cqtgraphicscustomsvgitem.h"
#include "table/cqtgraphicscustomtextitem.h"
#include "table/private/highdpicachefix.h"
#include "table/qtcustomgraphicsview.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionGraphicsItem>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace graphicsitems_test
{

using namespace tabletest;
using Poker::gui::CQtGraphicsCustomPixmapItem;
using Poker::gui::CQtGraphicsCustomSvgItem;
using Poker::gui::CQtGraphicsCustomTextItem;
using Poker::scl::CColor;
using Poker::scl::CPosition;

const QChar kEllipsis(0x2026);

// A text item that logs its geometry announcements and repaints.
class CLoggingTextItem : public CQtGraphicsCustomTextItem
{
public:
    std::vector<std::string> log;

protected:
    void announceGeometryChange() override
    {
        log.push_back("announce");
        CQtGraphicsCustomTextItem::announceGeometryChange();
    }
    void repaintWhole() override
    {
        log.push_back("repaint");
        CQtGraphicsCustomTextItem::repaintWhole();
    }
};

// What the item draws for the text.
std::vector<CDrawnText> drawnTexts(const Poker::scl::CGraphicsText& text)
{
    CQtGraphicsCustomTextItem item;
    item.setGraphicsText(text);
    CRecordingPaintDevice device(400, 300);
    QPainter painter(&device);
    item.paint(&painter, nullptr, nullptr);
    painter.end();
    return device.texts();
}

QString joined(const std::vector<CDrawnText>& texts)
{
    QString all;
    for (const CDrawnText& t : texts)
        all += t.text;
    return all;
}

TEST(TextItem, TypeMetaObjectAndCast)
{
    CQtGraphicsCustomTextItem item;
    EXPECT_EQ(item.type(), 65537);
    EXPECT_STREQ(item.metaObject()->className(), "Poker::gui::CQtGraphicsCustomTextItem");
    EXPECT_EQ(item.qt_metacast("QAbstractGraphicsShapeItem"),
              static_cast<QAbstractGraphicsShapeItem*>(&item));
    EXPECT_EQ(item.boundingRect(), QRectF());
    EXPECT_TRUE(item.setProperty("pos", QPointF(3, 4)) || item.pos() == QPointF(3, 4));
    EXPECT_EQ(item.pos(), QPointF(3, 4));
}

TEST(TextItem, PlacedAtTheAnchoredCornerInTheFontsColour)
{
    CQtGraphicsCustomTextItem item;
    // Anchored at its bottom centre: the corner is 40 left and 20 up of the anchor.
    item.setGraphicsText(
        graphicsText("Pot", CPosition(100, 50, 80, 20, 1, 2), 12, false, CColor(10, 20, 30, 200)));
    EXPECT_EQ(item.pos(), QPointF(60, 30));
    EXPECT_EQ(item.boundingRect(), QRectF(0, 0, 80, 20));
    EXPECT_EQ(item.brush().style(), Qt::SolidPattern);
    EXPECT_EQ(item.brush().color(), QColor(10, 20, 30, 200));
    EXPECT_TRUE(item.contains(QPointF(79, 19)));
    EXPECT_FALSE(item.contains(QPointF(81, 5)));
}

TEST(TextItem, GeometryAnnouncedOnlyForANewSize)
{
    CLoggingTextItem item;
    item.setGraphicsText(graphicsText("a", CPosition(0, 0, 50, 10), 12));
    EXPECT_EQ(item.log, (std::vector<std::string>{"announce", "repaint"}));
    item.log.clear();
    item.setGraphicsText(graphicsText("b", CPosition(30, 30, 50, 10), 12));
    EXPECT_EQ(item.log, (std::vector<std::string>{"repaint"})) << "same size: a repaint only";
    item.log.clear();
    item.setGraphicsText(graphicsText("b", CPosition(30, 30, 51, 10), 12));
    EXPECT_EQ(item.log, (std::vector<std::string>{"announce", "repaint"}));
    EXPECT_FALSE(item.updateRect());
}

TEST(TextItem, SetAgainAsItWasItSchedulesNoRepaint)
{
    const Poker::scl::CGraphicsText shown = graphicsText("Pot: 120", CPosition(200, 40, 80, 20, 1, 0), 12);
    CLoggingTextItem item;
    item.setGraphicsText(shown);
    item.log.clear();
    item.setGraphicsText(shown);
    item.setGraphicsText(graphicsText("Pot: 120", CPosition(200, 40, 80, 20, 1, 0), 12));
    EXPECT_TRUE(item.log.empty()) << item.log.size() << " calls for the same text";

    // In a scene: nothing of it is marked to be drawn again.
    QGraphicsScene scene;
    auto* inScene = new CQtGraphicsCustomTextItem;
    scene.addItem(inScene);
    inScene->setGraphicsText(shown);
    QCoreApplication::processEvents();
    std::vector<QRectF> changed;
    QObject::connect(&scene, &QGraphicsScene::changed,
                     [&changed](const QList<QRectF>& areas)
                     { changed.insert(changed.end(), areas.begin(), areas.end()); });
    inScene->setGraphicsText(shown);
    QCoreApplication::processEvents();
    EXPECT_TRUE(changed.empty()) << changed.size() << " areas changed";
    inScene->setGraphicsText(graphicsText("Pot: 140", CPosition(200, 40, 80, 20, 1, 0), 12));
    QCoreApplication::processEvents();
    EXPECT_FALSE(changed.empty()) << "a new text is drawn";
}

TEST(TextItem, EachChangeOfWhatItDrawsRepaintsIt)
{
    const CPosition at(200, 40, 80, 20, 1, 0);
    const Poker::scl::CGraphicsText shown = graphicsText("Pot: 120", at, 12);
    Poker::scl::CGraphicsText bold = shown;
    bold.setFont(pixelFont(12, CColor(240, 240, 240), true));
    Poker::scl::CGraphicsText aligned = shown;
    CPosition right = at;
    right.hAlign = 2;
    right.fixedWidth = right.fixedHeight = true;
    aligned.resetAndSetPosition(right);
    const struct
    {
        const char* what;
        Poker::scl::CGraphicsText text;
        std::vector<std::string> log;
    } cases[] = {
        {"text", graphicsText("Pot: 140", at, 12), {"repaint"}},
        {"colour", graphicsText("Pot: 120", at, 12, false, CColor(255, 200, 0)), {"repaint"}},
        {"font size", graphicsText("Pot: 120", at, 13), {"repaint"}},
        {"bold", bold, {"repaint"}},
        {"fit to the box", graphicsText("Pot: 120", at, 12, true), {"repaint"}},
        {"place", graphicsText("Pot: 120", CPosition(210, 40, 80, 20, 1, 0), 12), {"repaint"}},
        {"anchor", aligned, {"repaint"}},
        {"size", graphicsText("Pot: 120", CPosition(200, 40, 90, 20, 1, 0), 12), {"announce", "repaint"}},
    };
    for (const auto& c : cases)
    {
        CLoggingTextItem item;
        item.setGraphicsText(shown);
        item.log.clear();
        item.setGraphicsText(c.text);
        EXPECT_EQ(item.log, c.log) << c.what;
    }
}

TEST(TextItem, NothingDrawnForAnEmptyTextOrALoneLineFeed)
{
    for (const char* text : {"", "\n"})
        EXPECT_TRUE(drawnTexts(graphicsText(text, CPosition(0, 0, 100, 40), 12)).empty())
            << "'" << text << "'";
    const auto texts = drawnTexts(graphicsText("one\n", CPosition(0, 0, 100, 40), 12));
    ASSERT_EQ(texts.size(), 1u) << "one trailing line feed dropped";
    EXPECT_EQ(texts[0].text, QStringLiteral("one"));
}

TEST(TextItem, AdjustFontStopsAtTheFirstFittingSize)
{
    // Fits at its own size: unchanged.
    auto texts = drawnTexts(graphicsText("Bob", CPosition(0, 0, 100, 20), 14, true));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].pixelSize, 14);

    // The shrinking measures with word wrap, no clipping and single line (spaces only), so the
    // name may take two lines at the size that fits.
    const QString name = QStringLiteral("Rosalind Featherstonehaugh");
    texts = drawnTexts(graphicsText("Rosalind Featherstonehaugh", CPosition(0, 0, 90, 30), 30, true));
    ASSERT_FALSE(texts.empty());
    const int size = texts[0].pixelSize;
    EXPECT_GE(size, 6);
    const auto fits = [&name](int pixels)
    {
        QFont font("DejaVu Sans");
        font.setPixelSize(pixels);
        const QRect measured = QFontMetrics(font).boundingRect(
            QRect(0, 0, 90, 30),
            Qt::TextWordWrap | Qt::TextDontClip | Qt::TextSingleLine | Qt::AlignLeft | Qt::AlignTop, name);
        return QRectF(0, 0, 90, 30).contains(QRectF(measured));
    };
    EXPECT_TRUE(fits(size));
    for (int larger = size + 1; larger <= 30; ++larger)
        EXPECT_FALSE(fits(larger)) << larger << " px fits: the first fitting size was missed";
    for (const CDrawnText& t : texts)
    {
        EXPECT_EQ(t.pixelSize, size);
        EXPECT_LE(t.rect.right(), 91.0);
        EXPECT_LE(t.rect.bottom(), 31.0);
    }
    EXPECT_EQ(joined(texts).remove(QLatin1Char(' ')), QString(name).remove(QLatin1Char(' ')));

    // Never fits above 6 px: the wrapped layout at the text's own size.
    texts = drawnTexts(
        graphicsText("An impossibly long nick name for so small a box", CPosition(0, 0, 40, 8), 12, true));
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].pixelSize, 12);
    EXPECT_TRUE(texts.back().text.endsWith(kEllipsis));
}

TEST(TextItem, WrappedLinesCutAtTheBoxHeight)
{
    // A box shorter than one line keeps that line.
    auto texts = drawnTexts(graphicsText("first\nsecond", CPosition(0, 0, 200, 5), 14));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].text.startsWith(QStringLiteral("first")));

    // Two lines of room for four: the second ends in an ellipsis.
    const int line = QFontMetrics(
                         []
                         {
                             QFont f("DejaVu Sans");
                             f.setPixelSize(12);
                             return f;
                         }())
                         .lineSpacing();
    texts = drawnTexts(
        graphicsText("alpha beta gamma delta epsilon zeta eta theta", CPosition(0, 0, 80, 2 * line + 2), 12));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_FALSE(texts[0].text.endsWith(kEllipsis));
    EXPECT_TRUE(texts[1].text.endsWith(kEllipsis)) << texts[1].text.toStdString();
    EXPECT_GT(texts[1].rect.top(), texts[0].rect.top());
    for (const CDrawnText& t : texts)
        EXPECT_LE(t.rect.width(), 81.0);

    // A single word wider than the box is elided on its line.
    texts = drawnTexts(graphicsText("Supercalifragilistic", CPosition(0, 0, 60, 40), 12));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].text.endsWith(kEllipsis));
    EXPECT_LE(texts[0].rect.width(), 61.0);
}

TEST(TextItem, LinesAlignedInTheBox)
{
    const struct
    {
        int hAlign;
        int vAlign;
        double left;
        double top;
    } cases[] = {{0, 0, 0, 0}, {2, 2, 1, 1}, {1, 1, 0.5, 0.5}};
    for (const auto& c : cases)
    {
        // Anchored so that the corner is at the origin whatever the alignment.
        const int ax = c.hAlign == 0 ? 0 : c.hAlign == 1 ? 100 : 200;
        const int ay = c.vAlign == 0 ? 0 : c.vAlign == 1 ? 50 : 100;
        const auto texts =
            drawnTexts(graphicsText("Pot", CPosition(ax, ay, 200, 100, c.hAlign, c.vAlign), 12));
        ASSERT_EQ(texts.size(), 1u);
        const double freeX = 200 - texts[0].rect.width();
        EXPECT_NEAR(texts[0].rect.left(), c.left * freeX, 1.5) << c.hAlign;
        EXPECT_GE(texts[0].rect.top(), c.top * 100 - texts[0].rect.height() - 1) << c.vAlign;
        EXPECT_LE(texts[0].rect.bottom(), 100 + 1.0);
    }
}

TEST(PixmapItem, MetaObjectAndCacheKey)
{
    QPixmap first(10, 10);
    first.fill(Qt::red);
    CQtGraphicsCustomPixmapItem item(QPixmap{});
    EXPECT_STREQ(item.metaObject()->className(), "Poker::gui::CQtGraphicsCustomPixmapItem");
    item.setProperty("opacity", 0.25);
    EXPECT_DOUBLE_EQ(item.opacity(), 0.25);
    EXPECT_TRUE(Poker::gui::setPixmapIfChanged(item, first));
    EXPECT_FALSE(Poker::gui::setPixmapIfChanged(item, first)) << "an unchanged cache key sets no pixmap";
    const QPixmap copy = first;
    EXPECT_FALSE(Poker::gui::setPixmapIfChanged(item, copy));
    QPixmap second(10, 10);
    second.fill(Qt::blue);
    EXPECT_TRUE(Poker::gui::setPixmapIfChanged(item, second));
    EXPECT_EQ(item.data(0).toLongLong(), second.cacheKey());

    CRecordingPaintDevice device(50, 50);
    QPainter painter(&device);
    QStyleOptionGraphicsItem option;
    option.exposedRect = item.boundingRect();
    item.paint(nullptr, &option, nullptr);
    item.paint(&painter, &option, nullptr);
    painter.end();
    EXPECT_EQ(device.engine().pixmaps, 1);
}

TEST(SvgItem, VectorRenderedOnlyWhenTransformed)
{
    const Poker::scl::CImage card = svgCard();
    ASSERT_TRUE(card.isSvg());
    CQtGraphicsCustomSvgItem item(card);
    EXPECT_STREQ(item.metaObject()->className(), "Poker::gui::CQtGraphicsCustomSvgItem");
    EXPECT_EQ(item.boundingRect(), QRectF(0, 0, 60, 84));
    const auto paintCounts = [&item]
    {
        CRecordingPaintDevice device(200, 200);
        QPainter painter(&device);
        item.paint(&painter, nullptr, nullptr);
        painter.end();
        return std::make_pair(device.engine().pixmaps, device.engine().shapes);
    };
    auto counts = paintCounts();
    EXPECT_EQ(counts.first, 1) << "the prepared pixmap";
    EXPECT_EQ(counts.second, 0);
    item.setRotation(30);
    counts = paintCounts();
    EXPECT_EQ(counts.first, 0);
    EXPECT_GT(counts.second, 0) << "the vector image rendered";

    item.setImage(Poker::scl::CImage());
    counts = paintCounts();
    EXPECT_EQ(counts, std::make_pair(0, 0)) << "an empty image draws nothing";
    item.paint(nullptr, nullptr, nullptr);
}

TEST(SvgItem, RedrawnOnlyForAPictureThatDrawsDifferently)
{
    const Poker::scl::CImage card = svgCard();
    QGraphicsScene scene;
    auto* item = new CQtGraphicsCustomSvgItem(card);
    scene.addItem(item);
    QCoreApplication::processEvents();
    std::vector<QRectF> changed;
    QObject::connect(&scene, &QGraphicsScene::changed,
                     [&changed](const QList<QRectF>& areas)
                     { changed.insert(changed.end(), areas.begin(), areas.end()); });
    const auto changedArea = [&changed]
    {
        QCoreApplication::processEvents();
        QRectF all;
        for (const QRectF& area : changed)
            all |= area;
        changed.clear();
        return all;
    };

    item->setImage(card);
    Poker::scl::CImage prepared = card;
    prepared.qPixmap();
    item->setImage(prepared);
    EXPECT_TRUE(changedArea().isEmpty()) << "the same picture, its pixmap prepared or not";

    item->setImage(svgCard());
    EXPECT_EQ(changedArea(), QRectF(0, 0, 60, 84)) << "another picture";

    Poker::scl::CImage larger = card;
    larger.size() = Poker::scl::CSize(90, 126);
    item->setImage(larger);
    EXPECT_EQ(item->boundingRect(), QRectF(0, 0, 90, 126));
    EXPECT_EQ(changedArea(), QRectF(0, 0, 90, 126)) << "a new size";
    EXPECT_EQ(scene.items(QPointF(80, 110)).size(), 1) << "the scene knows the new size";
    item->setImage(card);
    EXPECT_EQ(changedArea(), QRectF(0, 0, 90, 126)) << "the larger picture's place is drawn again";
    EXPECT_TRUE(scene.items(QPointF(80, 110)).empty());
}

TEST(HighDpiCache, PainterMovedToAReplacementAtTheApplicationsRatio)
{
    QPixmap cache(30, 20);
    cache.fill(Qt::red);
    QPainter painter(&cache);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(5, 7);
    EXPECT_FALSE(Poker::gui::fixHighDpiCachePainter(&painter, 1.5)) << "ratios up to 1.9 stay";
    ASSERT_TRUE(Poker::gui::fixHighDpiCachePainter(&painter, 2.0));
    EXPECT_TRUE(painter.isActive());
    EXPECT_EQ(painter.device(), &cache);
    EXPECT_EQ(cache.size(), QSize(60, 40));
    EXPECT_DOUBLE_EQ(cache.devicePixelRatio(), 2.0);
    EXPECT_TRUE(painter.renderHints().testFlag(QPainter::SmoothPixmapTransform));
    EXPECT_EQ(painter.worldTransform(), QTransform::fromTranslate(5, 7));
    EXPECT_FALSE(Poker::gui::fixHighDpiCachePainter(&painter, 2.0)) << "already at the ratio";
    painter.end();
    EXPECT_EQ(cache.toImage().pixelColor(10, 10).alpha(), 0) << "the replacement starts transparent";

    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter onImage(&image);
    EXPECT_FALSE(Poker::gui::fixHighDpiCachePainter(&onImage, 2.0)) << "only item cache pixmaps";
}

// A parent widget that counts the key events reaching it.
class CKeyParent : public QWidget
{
public:
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent* /*event*/) override { ++keys; }
    void keyReleaseEvent(QKeyEvent* /*event*/) override { ++keys; }
};

// The view with its margins reachable.
class CMarginsView : public Poker::gui::QtCustomGraphicsView
{
public:
    using Poker::gui::QtCustomGraphicsView::QtCustomGraphicsView;
    void setMargins(int l, int t, int r, int b) { setViewportMargins(l, t, r, b); }
    QMargins margins() const { return viewportMargins(); }
};

TEST(View, BackKeyGoesToTheParentAndMarginsReset)
{
    QGraphicsScene scene;
    CKeyParent parent;
    CMarginsView view(&scene, &parent);
    EXPECT_STREQ(view.metaObject()->className(), "Poker::gui::QtCustomGraphicsView");
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
    {
        QKeyEvent back(type, Qt::Key_Back, Qt::NoModifier);
        EXPECT_FALSE(view.event(&back));
    }
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &press);
    EXPECT_EQ(parent.keys, 1) << "the parent handles Back";
    QKeyEvent other(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    EXPECT_TRUE(view.event(&other));

    view.setMargins(4, 5, 6, 7);
    EXPECT_EQ(view.margins(), QMargins(4, 5, 6, 7));
    view.resetViewportMargins();
    EXPECT_EQ(view.margins(), QMargins(0, 0, 0, 0));
}

} // namespace graphicsitems_test
