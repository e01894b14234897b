// Progress bars (range, re-creation, fill painting) and the status bar's items, borders
// and background.
#include "uitestutil.h"

#include "scl/private/qtcustomprogressbar.h"
#include "scl/ui/widgets/cstatusbar.h"
#include "scl/ui/widgets/cwidgetprogressbar.h"

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

#include <memory>
#include <string>

using namespace Poker::scl;
using lum::base::CStringUtf8;

namespace progresstest
{

// Solid bands, one colour per row.
CImage solidRows(int w, int h, std::vector<QColor> colours)
{
    QPixmap pixmap(w, h * static_cast<int>(colours.size()));
    // A new pixmap has undefined contents, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    for (size_t i = 0; i < colours.size(); ++i)
        p.fillRect(QRect(0, static_cast<int>(i) * h, w, h), colours[i]);
    // The painter has to let go of the pixmap before the image takes it over.
    p.end();
    CImage image;
    image.setPixmap(pixmap);
    return image;
}

// Without rows no image is loaded and the bar keeps its default drawing. With rows, w and h are
// the size of one row as well as of the bar, so the image needs no scaling.
std::unique_ptr<CWidgetProgressBar> makeBar(IWindow* parent, int orientation, std::vector<QColor> rows, int w,
                                            int h)
{
    auto bar = std::make_unique<CWidgetProgressBar>(orientation);
    if (!rows.empty())
        bar->images().loadImage(solidRows(w, h, rows), 1, static_cast<int>(rows.size()));
    CPosition pos(0, 0, w, h);
    pos.fixedWidth = pos.fixedHeight = true;
    // The style has to agree with the picture: 0x4000 stands for one image row and 0 for two, as
    // the imageRowsFromStyle checks below show.
    bar->create(parent, pos, scltest::testFont(), rows.size() == 1 ? 0x4000 : 0, 5);
    return bar;
}

TEST(ProgressBar, NewBarStartsAtZeroOfAHundredWithTheTextHidden)
{
    auto form = scltest::makeForm();
    auto bar = makeBar(form.get(), 1, {}, 120, 20);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_FALSE(bar->isTextVisible());
    EXPECT_TRUE(bar->isDefaultDrawing());
    EXPECT_EQ(bar->format(), CStringUtf8("%1%%"));
    // In the format %1 is the place of the value and %% a literal percent sign, so 42 gives 42%.
    EXPECT_EQ(bar->formattedText(42), CStringUtf8("42%"));
    EXPECT_EQ(IProgressBar::createInstance(2, 1), nullptr);
    std::unique_ptr<IProgressBar> vertical(IProgressBar::createInstance(0, 2));
    EXPECT_EQ(vertical->orientation(), 2);
    EXPECT_EQ(IProgressBar::imageRowsFromStyle(0x4000), 1);
    EXPECT_EQ(IProgressBar::imageRowsFromStyle(0), 2);
}

TEST(ProgressBar, RecreatedBarKeepsRangeValueAndText)
{
    auto form = scltest::makeForm();
    auto bar = makeBar(form.get(), 1, {}, 120, 20);
    bar->setMaximum(500);
    bar->setMinimum(100);
    bar->setValue(250);
    bar->setTextVisible(true);
    // QProgressBar ignores a value outside its range. 250 would be lost if it were put back while
    // the new widget still had 0 to 100, so the range has to be restored first.
    bar->create(form.get(), CPosition(0, 0, 120, 20), scltest::testFont(), 0, 5);
    EXPECT_EQ(bar->minimum(), 100);
    EXPECT_EQ(bar->maximum(), 500);
    EXPECT_EQ(bar->value(), 250);
    EXPECT_TRUE(bar->isTextVisible());
}

// One bar with its range and value, and the colours expected at its two ends.
struct CFillCase
{
    const char* name;
    int orientation;
    int rows;
    int minimum;
    int maximum;
    int value;
    QColor at[2]; // the first and the last pixel along the bar's axis
};

class ProgressFill : public ::testing::TestWithParam<CFillCase>
{
};

TEST_P(ProgressFill, FillCoversTheValuesShare)
{
    const CFillCase& c = GetParam();
    auto form = scltest::makeForm();
    const bool vertical = c.orientation == 2;
    // The long side is always 100 pixels, so a pixel along the axis equals one percent of the
    // fill.
    const int w = vertical ? 20 : 100;
    const int h = vertical ? 100 : 20;
    std::vector<QColor> rows;
    // With two rows the background comes first and the fill second; with one row there is only the
    // fill.
    if (c.rows == 2)
        rows.push_back(Qt::blue);
    rows.push_back(Qt::green);
    auto bar = makeBar(form.get(), c.orientation, rows, w, h);
    bar->setMinimum(c.minimum);
    bar->setMaximum(c.maximum);
    bar->setValue(c.value);
    const QImage image = scltest::grabWidget(bar->qWidget());
    // Samples lie 2 pixels inside each end and in the middle of the 20 pixel side, clear of the
    // outer edge.
    const QPoint first(vertical ? 10 : 2, vertical ? 2 : 10);
    const QPoint last(vertical ? 10 : 97, vertical ? 97 : 10);
    EXPECT_EQ(image.pixelColor(first), c.at[0]);
    EXPECT_EQ(image.pixelColor(last), c.at[1]);
}

// Expected where the bar paints nothing: the grabbed image stays fully transparent there.
const QColor kNone(0, 0, 0, 0);

// At 50 of 100 the fill covers pixels 0 to 49, so pixel 2 is green and pixel 97 is not. A value
// equal to the minimum, 5 in 5 to 10, is a share of zero. The range 0 to 0 has no share at all and
// must draw the background alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressFill,
    ::testing::Values(CFillCase{"HalfWithBackground", 1, 2, 0, 100, 50, {Qt::green, Qt::blue}},
                      CFillCase{"HalfOneRowHasNoBackground", 1, 1, 0, 100, 50, {Qt::green, kNone}},
                      CFillCase{"VerticalHalfFillsTheUpperHalf", 2, 1, 0, 100, 50, {Qt::green, kNone}},
                      CFillCase{"FullFillsAll", 1, 2, 0, 10, 10, {Qt::green, Qt::green}},
                      CFillCase{"AtMinimumOnlyBackground", 1, 2, 5, 10, 5, {Qt::blue, Qt::blue}},
                      CFillCase{"EmptyRangeDrawsNoFill", 1, 2, 0, 0, 0, {Qt::blue, Qt::blue}}),
    [](const ::testing::TestParamInfo<CFillCase>& info) { return std::string(info.param.name); });

class StatusBar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form = scltest::makeForm(500, 300);
        bar = std::make_unique<CStatusBar>();
        bar->create(form.get(), CPosition(0, 270, 500, 30), scltest::testFont(), 0, 8);
        bar->setImage("online", CImage(12, 12, CColor(0, 200, 0)));
        bar->setItems({"lobby", "game", "time"});
        bar->setItemText("lobby", "Lobby");
        bar->setItemText("game", "Game");
        bar->setItemText("time", "12:00");
        bar->showWindowImmediately(true);
        // Lets the pending show and layout events run, so the labels have their places before a
        // test looks at them.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        bar.reset();
        form.reset();
    }
    // Only for items that are shown: a hidden item has no text label, and this would follow a null
    // pointer.
    bool hasBorder(const char* name)
    {
        return bar->item(name)->textLabel->styleSheet().contains("border-right");
    }

    std::unique_ptr<scltest::CTestWindow> form;
    std::unique_ptr<CStatusBar> bar;
};

TEST_F(StatusBar, AllButTheLastShownItemHaveARightBorder)
{
    EXPECT_TRUE(hasBorder("lobby"));
    EXPECT_TRUE(hasBorder("game"));
    EXPECT_FALSE(hasBorder("time"));
    bar->setItemVisible("time", false);
    EXPECT_EQ(bar->item("time")->textLabel, nullptr);
    // With the time hidden the game item is the last one shown, so its border must go although the
    // item itself was not touched.
    EXPECT_FALSE(hasBorder("game"));
    // A text without extra text ends with one blank.
    EXPECT_EQ(bar->item("lobby")->textLabel->text(), QString("Lobby "));
    bar->setItemExtraText("lobby", "(3 ms)");
    EXPECT_EQ(bar->item("lobby")->textLabel->text(), QString("Lobby (3 ms)"));
}

TEST_F(StatusBar, ItemShownAgainGoesLast)
{
    bar->setItemVisible("game", false);
    bar->setItemVisible("game", true);
    // The positions compared below are valid only after the layout has run, which the resize and
    // the event processing bring about.
    bar->statusBar()->resize(500, 30);
    QApplication::processEvents();
    EXPECT_GT(bar->item("game")->textLabel->x(), bar->item("time")->textLabel->x());
    // Only the order on screen changes; the list of names keeps the order given to setItems.
    EXPECT_EQ(bar->itemNames(), (std::vector<CStringUtf8>{"lobby", "game", "time"}));
}

TEST_F(StatusBar, ImagesAndNewItemsReplaceTheOldLabels)
{
    bar->setItemImage("lobby", "missing");
    // A name without a registered image is not remembered; the item's image name ends up empty.
    EXPECT_TRUE(bar->item("lobby")->imageName.empty());
    bar->setItemImage("lobby", "online");
    EXPECT_FALSE(bar->item("lobby")->imageLabel->pixmap(Qt::ReturnByValue).isNull());
    bar->setItems({"only"});
    // One image label and one text label for the single item. No events are processed in between,
    // so old labels merely marked for later deletion would still be counted.
    EXPECT_EQ(bar->statusBar()->findChildren<QLabel*>().size(), 2);
}

TEST_F(StatusBar, BackgroundIsTheGradientOrThePalettesButtonColour)
{
    QColor button = QApplication::palette().brush(QPalette::Current, QPalette::Button).color();
    // The expected colour is made opaque because the style sheet states it without transparency.
    button.setAlpha(255);
    const std::string plain = bar->styleSheet().c_str();
    EXPECT_NE(plain.find(std::string("background-color: ") +
                         CColor::toStyleSheetText(CColor::fromQColor(button)).c_str() + ";"),
              std::string::npos);
    EXPECT_NE(plain.find("QStatusBar::item { border: none; }"), std::string::npos);
    bar->setTopGradientColor(CColor(255, 0, 0, 255));
    const std::string gradient = bar->styleSheet().c_str();
    // Only the top colour was set, so the gradient runs down to the unset bottom colour, written
    // as fully transparent black.
    EXPECT_NE(gradient.find("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgba( 255, 0, 0, 1 ), stop:1 "
                            "rgba( 0, 0, 0, 0 ));"),
              std::string::npos);
}

} // namespace progresstest
