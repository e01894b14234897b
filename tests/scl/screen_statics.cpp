// Statics, a link, an info tip and a noisy code in a real window; saves statics.png.
#include "uitestutil.h"

#include "scl/private/qtcustomlabel.h"
#include "scl/ui/widgets/cwidgethyperlink.h"
#include "scl/ui/widgets/cwidgetinfotip.h"
#include "scl/ui/widgets/cwidgetnoisygraphicstext.h"
#include "scl/ui/widgets/cwidgetstatic.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>
#include <vector>

using namespace Poker::scl;
using namespace scltest;
using lum::base::CStringUtf8;

namespace
{
// Gives the link a listener to be constructed with. The test clicks nothing and only looks at how
// the link is drawn.
class CNoLinkEvents : public IHyperLinkEvents
{
public:
    bool hyperLinkClicked(IHyperLink*) override { return true; }
};

// <dir>/<base><suffix>.png: the suffix ("@2x") marks a run at another scale.
QString screenshotPath(const char* base)
{
    // An unset variable and an empty one count the same: the pictures then go to "screenshots"
    // under the current directory.
    QString dir = qEnvironmentVariable("KAV_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::currentPath() + "/screenshots";
    // Creates missing parent directories as well and does no harm when the directory exists;
    // saving a picture would not create it.
    QDir().mkpath(dir);
    return dir + "/" + base + qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX") + ".png";
}

// A box that keeps the given size whatever its text needs, which is what makes the long text elide
// and the two-line text stay in its frame.
CPosition fixedBox(int x, int y, int w, int h)
{
    CPosition p(x, y, w, h);
    p.fixedWidth = p.fixedHeight = true;
    return p;
}

// Counts the pixels of an area that satisfy the predicate. The area is clipped to the picture
// first, so one that lies outside gives 0. The predicate is a plain function pointer: a lambda
// that captures something would not convert to it.
int countWhere(const QImage& img, const QRect& area, bool (*pred)(const QColor&))
{
    int n = 0;
    const QRect r = area.intersected(img.rect());
    // The bottom and right of a QRect are its last row and column, not one past them, hence the
    // inclusive comparisons.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (pred(img.pixelColor(x, y)))
                ++n;
    return n;
}
} // namespace

TEST(ScreenStatics, AllKindsOnOneForm)
{
    // The picture is read back from the screen further down, so the test insists on a real window
    // system.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under scripts/run-under-xvfb.sh";
    CFont::setInstalledFamilies({"DejaVu Sans"});
    auto form = makeForm(560, 400, false);
    form->qWidget()->setWindowTitle("statics");

    const CFont body = testFont(11.0, CColor(30, 30, 30, 255));
    CFont title = testFont(16.0, CColor(20, 40, 120, 255));
    title.setBold(true);
    title.setShadowColor(CColor(120, 120, 120, 200));
    title.setShadowOffset(CPoint(2, 2));
    title.setShadowBlurRadius(2);

    CWidgetStatic plain;
    // A size of 0 by 0 leaves the size to the control; the loop over the children later requires a
    // width above 0.
    plain.create(form.get(), CPosition(20, 20, 0, 0), "Plain static: Table 12, No-Limit Hold'em", body, 0, 1);

    CWidgetStatic elided;
    elided.create(form.get(), fixedBox(20, 56, 200, 24), "Elided static whose text is far too long to fit",
                  body, 0, 2);

    CWidgetStatic wrapped;
    wrapped.create(form.get(), fixedBox(20, 92, 240, 48),
                   "Wrapped static on two lines:\nblinds 1/2, ante 0.25", body, 0, 3);

    CWidgetStatic shadowed;
    shadowed.create(form.get(), CPosition(20, 156, 0, 0), "Shadowed title", title, 0, 4);

    CWidgetStatic disabled;
    // Three rows of 32 pixels in one column; the last, reddish one is the row expected for the
    // disabled state, and the empty caption leaves its colour uncovered.
    disabled.images().loadImage(
        bandImage(160, 32, {QColor(40, 120, 200), QColor(60, 160, 60), QColor(200, 80, 60)}), 1, 3);
    disabled.create(form.get(), CPosition(20, 210, 0, 0), "", body, kStyleHotImage | kStyleDisabledImage, 5);
    disabled.setEnabled(false); // the disabled row: 2

    CWidgetStatic fadedText;
    fadedText.create(form.get(), CPosition(200, 218, 0, 0), "Disabled text", body, 0, 6);
    fadedText.setEnabled(false);

    CNoLinkEvents linkEvents;
    CWidgetHyperLink link(&linkEvents);
    CFont linkFont = testFont(11.0, CColor(20, 90, 200, 255));
    CFont hover = linkFont;
    hover.setUnderline(true);
    link.create(form.get(), CPosition(20, 270, 0, 0), "Open the cashier", "https://kav.example/cashier",
                linkFont, hover, 0, 7);

    CWidgetInfoTip tip;
    tip.create(form.get(), CPosition(0, 0, 0, 0), "Time bank: 30 s left", body, 0, 8);
    tip.setPosition(CPosition(300, 40, 0, 0, 0, 0));

    // A constant seed makes the noise the same on every run, so the count of dark pixels in the
    // code does not vary.
    setNoiseSeedSource([] { return 4242u; });
    CWidgetNoisyGraphicsText code;
    code.create(form.get(), fixedBox(300, 120, 200, 56), "", testFont(24.0, CColor(40, 40, 40, 255)), 0, 9);
    code.setText("7Q4K");
    // Writing the field draws nothing by itself; render() has to follow to put the noise into the
    // picture.
    code.m_noise = true;
    code.render();

    form->qWidget()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->qWidget()));
    QTest::qWait(50);
    QApplication::processEvents();

    // No two controls overlap, and each lies inside the form.
    const std::vector<IWindow*> children = form->childWindows();
    // Nine controls with the identifiers 1 to 9. The loops rely on no order among them and compare
    // each pair once, 36 in all; a failure names the identifiers involved.
    ASSERT_EQ(children.size(), 9u);
    for (size_t i = 0; i < children.size(); ++i)
    {
        const QRect a = children[i]->windowRect().toQRect();
        EXPECT_TRUE(QRect(0, 0, 560, 400).contains(a)) << children[i]->ctrlID();
        EXPECT_GT(a.width(), 0) << children[i]->ctrlID();
        for (size_t j = i + 1; j < children.size(); ++j)
            EXPECT_FALSE(a.intersects(children[j]->windowRect().toQRect()))
                << children[i]->ctrlID() << " and " << children[j]->ctrlID();
    }
    // The label holds the shortened text, which ends in the single ellipsis character, not in
    // three dots.
    EXPECT_TRUE(elided.label()->text().endsWith(QChar(0x2026)));
    EXPECT_TRUE(wrapped.wordWrap());
    EXPECT_EQ(disabled.stateRow(), 2);
    EXPECT_FALSE(tip.isHidden());

    QScreen* screen = form->qWidget()->windowHandle()->screen();
    const QImage shot =
        screen->grabWindow(form->qWidget()->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(shot.isNull());
    ASSERT_TRUE(shot.save(screenshotPath("statics")));
    // A control's area in the picture's pixels.
    const qreal ratio = static_cast<qreal>(shot.width()) / form->qWidget()->width();
    auto area = [ratio](const IWindow& w)
    {
        const QRect r = w.windowRect().toQRect();
        // Scales the corner and the size apart, because the right and bottom of a QRect are one
        // less than left plus width and top plus height.
        return QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio).toRect();
    };

    auto isDark = [](const QColor& c) { return c.lightness() < 128; };
    auto isBluish = [](const QColor& c) { return c.blue() > 150 && c.red() < 120; };
    // Compares differences, not levels, because fading keeps the hue: (200, 80, 60) mixed half and
    // half with white is about (228, 168, 158), and its red still leads by 60 and 70.
    auto isRed = [](const QColor& c) { return c.red() - c.green() > 30 && c.red() - c.blue() > 30; };
    auto notWhite = [](const QColor& c) { return c != QColor(Qt::white); };
    EXPECT_GT(countWhere(shot, area(plain), isDark), 50);
    // Looks only at the lower half of the box, so that dark pixels of the first line cannot stand
    // in for a missing second one.
    EXPECT_GT(countWhere(shot, area(wrapped).adjusted(0, area(wrapped).height() / 2, 0, 0), isDark),
              20); // second line
    EXPECT_GT(countWhere(shot, area(link), isBluish), 20);
    EXPECT_GT(countWhere(shot, area(disabled), isRed), 500); // row 2, faded over white
    EXPECT_GT(countWhere(shot, area(tip), notWhite), 500);   // the panel
    EXPECT_GT(countWhere(shot, area(code), isDark), 50);

    // The seed source and the font list are shared by the whole program, so both go back to their
    // defaults for the tests that follow.
    setNoiseSeedSource(nullptr);
    CFont::resetInstalledFamilies();
}
