/*
 * Exercises CWidgetStatic together with its QtCustomLabel: fitting and fading a picture, and
 * asking a listener about the tool tip. Picture tests grab the label into a QImage and read single
 * pixels, whose colours tell which part of the striped source landed there. Tip tests send events
 * straight to the label and count the calls that reach the listener. The fixture owns the parent
 * form and holds the font family and pixel ratio constant, because both are static state that
 * would carry over into other tests.
 */
#include "uitestutil.h"

#include "scl/private/qtcustomlabel.h"
#include "scl/ui/widgets/cwidgetstatic.h"

#include <QEvent>
#include <QMouseEvent>
#include <QToolTip>

#include <memory>

using namespace Poker::scl;
using namespace scltest;
using lum::base::CStringUtf8;

namespace
{
// Counts what reaches the listener. An empty replacement leaves the incoming text alone, and the
// text can be changed even when the answer is a refusal.
class CTipEvents : public IStaticEvents
{
public:
    void staticClicked(IStatic*) override { ++clicks; }
    bool staticToolTip(IStatic*, const CPoint&, CStringUtf8& text) override
    {
        ++asked;
        if (!replacement.empty())
            text = replacement;
        return show;
    }
    int clicks = 0;
    int asked = 0;
    bool show = true;
    CStringUtf8 replacement;
};

class Label : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CFont::setInstalledFamilies({"DejaVu Sans"});
        // With the ratio pinned to 1, the pixel coordinates read from the grabs do not depend on
        // the scaling of the screen.
        CImage::setDevicePixelRatioOverride(1.0);
        form = makeForm(400, 400);
    }
    void TearDown() override
    {
        // The form goes first, so its widgets are destroyed while the font and ratio overrides
        // still apply.
        form.reset();
        CImage::setDevicePixelRatioOverride(0.0);
        CFont::resetInstalledFamilies();
    }
    // A 100 x 50 picture: red left quarter, green middle half, blue right quarter.
    static CImage stripes()
    {
        QPixmap pixmap(100, 50);
        pixmap.fill(Qt::green);
        QPainter p(&pixmap);
        p.fillRect(0, 0, 25, 50, Qt::red);
        p.fillRect(75, 0, 25, 50, Qt::blue);
        // Ends painting before the pixmap is handed on; otherwise the painter would stay active on
        // it until the function returns.
        p.end();
        CImage image;
        image.setPixmap(pixmap);
        return image;
    }
    void makePicture(CWidgetStatic& s, int w, int h)
    {
        s.images().loadImage(stripes(), 1, 1);
        CPosition pos(0, 0, w, h);
        pos.fixedWidth = pos.fixedHeight = true;
        s.create(form.get(), pos, "", testFont(), 0, 1);
    }
    static void send(QWidget* w, QEvent::Type type)
    {
        if (type == QEvent::Enter || type == QEvent::Leave)
        {
            QEvent e(type);
            QApplication::sendEvent(w, &e);
        }
        else
        {
            QMouseEvent e(type, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        }
        // sendEvent() has already delivered the event by now; this runs whatever the handler
        // queued.
        QApplication::processEvents();
    }

    std::unique_ptr<CTestWindow> form;
};
} // namespace

TEST(LabelFit, SourceAndTarget)
{
    const struct
    {
        QSize image;
        QSize target;
        bool keepAspect, fill;
        // For 100 x 50 in 300 x 300, fitting scales by 3 to 300 x 150 and centres it at y = (300 -
        // 150) / 2 = 75. Filling scales by 6, so only 300 / 6 = 50 source columns are visible,
        // starting at (100 - 50) / 2 = 25.
        QRect source, drawn;
    } cases[] = {
        {{100, 50}, {300, 300}, true, false, {0, 0, 100, 50}, {0, 75, 300, 150}},
        {{50, 100}, {300, 300}, true, false, {0, 0, 50, 100}, {75, 0, 150, 300}},
        {{100, 50}, {300, 300}, false, true, {25, 0, 50, 50}, {0, 0, 300, 300}},
        {{50, 100}, {300, 300}, false, true, {0, 25, 50, 50}, {0, 0, 300, 300}},
        {{100, 50}, {300, 300}, false, false, {0, 0, 100, 50}, {0, 0, 300, 300}},
        {{100, 50}, {100, 50}, true, false, {0, 0, 100, 50}, {0, 0, 100, 50}},
        {{100, 50}, {100, 50}, false, true, {0, 0, 100, 50}, {0, 0, 100, 50}},
    };
    for (const auto& c : cases)
    {
        QRect source;
        // The target goes in as the full label area and comes back as the rectangle to draw in.
        QRect target(QPoint(0, 0), c.target);
        QtCustomLabel::fitImage(c.image, c.keepAspect, c.fill, source, target);
        EXPECT_EQ(source, c.source) << c.keepAspect << c.fill << c.image.width();
        EXPECT_EQ(target, c.drawn) << c.keepAspect << c.fill << c.image.width();
    }
}

TEST_F(Label, FitInsidePaintsTheWholePictureCentred)
{
    CWidgetStatic s;
    makePicture(s, 300, 300);
    s.setKeepAspect(true);
    const QImage shot = grabWidget(s.label());
    // The picture covers rows 75 to 224. The samples lie a pixel or two to either side of those
    // edges, and outside them the grab must stay transparent.
    EXPECT_EQ(qAlpha(shot.pixel(150, 73)), 0);
    EXPECT_EQ(shot.pixelColor(150, 76), QColor(Qt::green));
    EXPECT_EQ(shot.pixelColor(10, 150), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(290, 150), QColor(Qt::blue));
    EXPECT_EQ(shot.pixelColor(150, 223), QColor(Qt::green));
    EXPECT_EQ(qAlpha(shot.pixel(150, 226)), 0);
}

TEST_F(Label, FillPaintsTheMiddle)
{
    CWidgetStatic s;
    makePicture(s, 300, 300);
    s.setFillImage(true);
    EXPECT_FALSE(s.keepAspect());
    const QImage shot = grabWidget(s.label());
    // Filling shows source columns 25 to 74, which are all green. Red or blue near a corner would
    // mean the whole picture had been stretched.
    for (const QPoint p : {QPoint(2, 2), QPoint(297, 297), QPoint(150, 150), QPoint(2, 297)})
        EXPECT_EQ(shot.pixelColor(p), QColor(Qt::green)) << p.x() << "," << p.y();
}

TEST_F(Label, DisabledIsFaded)
{
    CWidgetStatic s;
    makePicture(s, 100, 50);
    s.setEnabled(false);
    const QImage shot = grabWidget(s.label());
    // An opaque pixel drawn at the disabled opacity ends up with alpha 144; the tolerance of 1
    // allows for rounding.
    EXPECT_NEAR(qAlpha(shot.pixel(50, 25)), 144, 1);
}

TEST_F(Label, TipTogglesOnClick)
{
    CTipEvents events;
    CWidgetStatic s;
    s.setEventProcessor(&events);
    s.create(form.get(), CPosition(10, 10, 0, 0), "Rake", testFont(), 0, 1);
    s.setToolTip("5 % up to 3");
    s.setCustomToolTip(true);

    send(s.label(), QEvent::Enter); // shown
    EXPECT_EQ(events.asked, 1);
    // The press reports the click, while the release toggles the tip. The listener is asked only
    // when the tip is about to be shown, so the count goes 1, 1, 2, 2 and then 3 on the last
    // entry.
    send(s.label(), QEvent::MouseButtonPress);
    EXPECT_EQ(events.clicks, 1);
    send(s.label(), QEvent::MouseButtonRelease); // hidden: the listener is not asked
    EXPECT_FALSE(s.label()->isTipEnabled());
    EXPECT_EQ(events.asked, 1);
    send(s.label(), QEvent::MouseButtonRelease); // shown again
    EXPECT_TRUE(s.label()->isTipEnabled());
    EXPECT_EQ(events.asked, 2);
    send(s.label(), QEvent::MouseButtonRelease);
    send(s.label(), QEvent::Enter); // entering shows it again
    EXPECT_TRUE(s.label()->isTipEnabled());
    EXPECT_EQ(events.asked, 3);

    // Without the custom flag the label asks nobody.
    s.setCustomToolTip(false);
    send(s.label(), QEvent::Enter);
    EXPECT_EQ(events.asked, 3);
}

TEST_F(Label, DetachedLabelCallsNobody)
{
    CTipEvents events;
    auto s = std::make_unique<CWidgetStatic>();
    s->setEventProcessor(&events);
    s->create(form.get(), CPosition(10, 10, 0, 0), "Rake", testFont(), 0, 1);
    // Kept as a raw pointer because the label outlives its static after detachWindow(). The test
    // then deletes it, and Qt removes it from the parent's children, so the form does not delete
    // it again.
    QtCustomLabel* label = s->label();
    s->detachWindow();
    s.reset();
    send(label, QEvent::MouseButtonPress);
    EXPECT_EQ(events.clicks, 0);
    grabWidget(label); // paints nothing of the gone static
    label->resize(200, 30);
    delete label;
}

TEST_F(Label, ListenerDecidesTheTip)
{
    CTipEvents events;
    CWidgetStatic s;
    s.setEventProcessor(&events);
    s.create(form.get(), CPosition(10, 10, 0, 0), "Rake", testFont(), 0, 1);
    s.setToolTip("5 % up to 3");
    s.setCustomToolTip(true);

    events.replacement = "Rake: 5 % up to 3 big blinds";
    send(s.label(), QEvent::Enter);
    EXPECT_EQ(QToolTip::text().toStdString(), "Rake: 5 % up to 3 big blinds");

    // A refusal shows nothing, not even the changed text.
    events.show = false;
    events.replacement = "refused";
    // Leaving asks nobody: the count rises from 1 to 2 through the second Enter alone.
    send(s.label(), QEvent::Leave);
    send(s.label(), QEvent::Enter);
    EXPECT_EQ(events.asked, 2);
    EXPECT_NE(QToolTip::text().toStdString(), "refused");
}
