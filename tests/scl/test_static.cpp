#include "uitestutil.h"

#include "scl/private/qtcustomlabel.h"
#include "scl/ui/ihyperlink.h"
#include "scl/ui/iinfotip.h"
#include "scl/ui/inoisygraphicstext.h"
#include "scl/ui/widgets/cwidgetstatic.h"

#include <memory>

using namespace Poker::scl;
using namespace scltest;
using lum::base::CStringUtf8;

namespace
{
// A static that counts how often it pushes its text to the label.
class CCountingStatic : public CWidgetStatic
{
public:
    void applyText() override
    {
        ++applied;
        CWidgetStatic::applyText();
    }
    int applied = 0;
};

class Static : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CFont::setInstalledFamilies({"DejaVu Sans"});
        CImage::setDevicePixelRatioOverride(1.0);
        form = makeForm(300, 200);
    }
    void TearDown() override
    {
        form.reset();
        CImage::setDevicePixelRatioOverride(0.0);
        CFont::resetInstalledFamilies();
    }
    QString labelText(CWidgetStatic& s) { return s.label()->text(); }

    std::unique_ptr<CTestWindow> form;
};
} // namespace

TEST_F(Static, SameTextTwiceRepaintsNothing)
{
    CCountingStatic s;
    s.create(form.get(), CPosition(10, 10, 0, 0), "Fold", testFont(), 0, 1);
    const int applied = s.applied;
    const int parentRepaints = form->invalidated;
    s.setText("Fold");
    EXPECT_EQ(s.applied, applied);
    EXPECT_EQ(form->invalidated, parentRepaints);
    s.setText("Call");
    EXPECT_GT(s.applied, applied);
    EXPECT_EQ(s.text(), "Call");
}

// A static of a fixed size keeps its size when its text changes: the label shows the new text
// at once all the same (a skin reloaded in another language).
TEST_F(Static, NewTextReachesTheLabelWithoutAResize)
{
    CWidgetStatic s;
    CPosition place(10, 10, 200, 20);
    place.fixedWidth = true;
    place.fixedHeight = true;
    s.create(form.get(), place, "Player name", testFont(), 0, 1);
    QApplication::processEvents();
    const QSize size = s.label()->size();
    for (const char* text : {"Spielername", "Nom du joueur", "Player name"})
    {
        s.setText(text);
        EXPECT_EQ(labelText(s).toStdString(), text);
        EXPECT_EQ(s.label()->size(), size);
    }
}

TEST_F(Static, LineBreakTurnsWrappingOn)
{
    CWidgetStatic s;
    s.create(form.get(), CPosition(10, 10, 0, 0), "one line", testFont(), 0, 1);
    EXPECT_FALSE(s.wordWrap());
    s.setText("two\nlines");
    EXPECT_TRUE(s.wordWrap());
    s.setText("one again");
    EXPECT_FALSE(s.wordWrap());
}

TEST_F(Static, ShrinkingRepaintsTheParent)
{
    CWidgetStatic s;
    s.create(form.get(), CPosition(10, 10, 0, 0), "A rather long label", testFont(), 0, 1);
    const int before = form->invalidated;
    s.setText("Longer still, and wider than before");
    EXPECT_EQ(form->invalidated, before);
    s.setText("Short");
    EXPECT_EQ(form->invalidated, before + 1);
}

TEST_F(Static, StaysInsideItsParent)
{
    const char* text = "Sixty pixels or so wide";
    int lines = 0;
    const int w = CControlText::measureText(text, 0, lines, testFont()).width;
    // Each anchor puts the text's right edge about 10 pixels past the parent's (300).
    const struct
    {
        int hAlign;
        int anchor;
    } cases[] = {{0, 300 - w + 10}, {1, 300 - w / 2 + 10}, {2, 300}};
    for (const auto& c : cases)
    {
        const CPosition natural(c.anchor, 10, w, 20, c.hAlign, 0);
        const int e = natural.right() - 300;
        const int expected = c.hAlign == 0 ? w - e : c.hAlign == 1 ? w - (2 * e + 1) : w;
        CWidgetStatic s;
        s.create(form.get(), CPosition(c.anchor, 10, 0, 0, c.hAlign, 0), text, testFont(), 0, 1);
        EXPECT_EQ(s.position().width, expected) << c.hAlign;
        EXPECT_LE(s.qWidget()->geometry().right(), 300) << c.hAlign;
    }
}

TEST_F(Static, DisabledRowByStyle)
{
    const struct
    {
        unsigned style;
        int row;
    } cases[] = {{kStyleHotImage | kStyleDisabledImage, 2}, {kStyleDisabledImage, 1}, {0, 0}};
    for (const auto& c : cases)
    {
        CWidgetStatic s;
        s.images().loadImage(bandImage(30, 10, {Qt::red, Qt::green, Qt::blue}), 1, 3);
        s.create(form.get(), CPosition(10, 10, 0, 0), "", testFont(), c.style, 1);
        s.setEnabled(false);
        EXPECT_EQ(s.stateRow(), c.row) << c.style;
        s.setEnabled(true);
        EXPECT_EQ(s.stateRow(), 0);
    }
}

TEST_F(Static, StateOutsideTheImageDrawsNothing)
{
    CWidgetStatic s;
    s.images().loadImage(bandImage(30, 10, {Qt::red, Qt::green}), 1, 2);
    s.create(form.get(), CPosition(10, 10, 0, 0), "", testFont(), kStyleHotImage | kStyleDisabledImage, 1);
    ASSERT_NE(s.currentStateImage(), nullptr);
    s.setEnabled(false); // row 2 of a two-row image
    EXPECT_EQ(s.stateRow(), 2);
    EXPECT_EQ(s.currentStateImage(), nullptr);
    s.setStateImage(3, 0);
    EXPECT_EQ(s.currentStateImage(), nullptr);
    s.setStateImage(-1, 0);
    EXPECT_EQ(s.currentStateImage(), nullptr);
    const QImage shot = grabWidget(s.label());
    EXPECT_EQ(shot.pixelColor(15, 5).alpha(), 0);
}

TEST_F(Static, ImageRectKeepsTheCellsProportions)
{
    CWidgetStatic s;
    s.images().loadImage(bandImage(20, 20, {Qt::red}), 1, 1);
    CPosition pos(0, 0, 100, 50);
    pos.fixedWidth = pos.fixedHeight = true;
    s.create(form.get(), pos, "", testFont(), 0, 1);
    EXPECT_EQ(s.imageRect(), CPosition(0, 0, 100, 50)); // stretched without keep-aspect
    s.setKeepAspect(true);
    EXPECT_EQ(s.imageRect(), CPosition(25, 0, 50, 50));
    s.setWindowRect(CPosition(0, 0, 40, 100));
    EXPECT_EQ(s.imageRect(), CPosition(0, 30, 40, 40));
    s.setWindowRect(CPosition(20, 30, 40, 100));
    EXPECT_EQ(s.imageRectInParent(), CPosition(20, 60, 40, 40));
}

TEST_F(Static, Ampersands)
{
    const struct
    {
        const char* text;
        const char* escaped;
        const char* stripped;
    } cases[] = {
        {"Fish & Chips", "Fish && Chips", "Fish  Chips"},
        {"A&&B", "A&&B", "A&B"},
        {"&Fold", "&&Fold", "Fold"},
        {"end&", "end&&", "end"},
        {"none", "none", "none"},
        {"&a&", "&&a&&", "a&"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(IStatic::escapeAmpersands(c.text), c.escaped) << c.text;
        EXPECT_EQ(IStatic::stripFirstAmpersand(c.text), c.stripped) << c.text;
    }
}

TEST_F(Static, ElisionFollowsResizes)
{
    CWidgetStatic s;
    const CStringUtf8 text = "A long table name that does not fit";
    CPosition pos(10, 10, 80, 20);
    pos.fixedWidth = pos.fixedHeight = true;
    s.create(form.get(), pos, text, testFont(), 0, 1);
    const QString shown = labelText(s);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_EQ(s.text(), text); // the control keeps the whole text

    s.setWindowRect(CPosition(10, 10, 290, 20));
    QApplication::processEvents();
    EXPECT_EQ(labelText(s).toStdString(), text.toStdString());

    // Wrapping and shrink-to-fit statics keep their whole text.
    s.setWindowRect(CPosition(10, 10, 80, 20));
    s.setAdjustFont(true);
    s.setText("Another long table name, too long");
    EXPECT_EQ(labelText(s).toStdString(), "Another long table name, too long");

    // Markup is never cut, or its link would break.
    s.setAdjustFont(false);
    s.setText("Read <a href=\"https://kav.example/rules\">the rules</a> before you play");
    EXPECT_EQ(labelText(s).toStdString(),
              "Read <a href=\"https://kav.example/rules\">the rules</a> before you play");
}

TEST_F(Static, StyleRuleIsTransparent)
{
    CWidgetStatic s;
    s.create(form.get(), CPosition(0, 0, 0, 0), "x", testFont(10.0, CColor(10, 20, 30, 255)), 0, 1);
    const std::string name = s.qObject()->objectName().toStdString();
    EXPECT_EQ(s.buildStyleSheet().toStdString(),
              "*#" + name + " { color: rgba( 10, 20, 30, 1 );background-color: transparent; }");
    EXPECT_EQ(s.label()->styleSheet().toStdString(), s.buildStyleSheet().toStdString());
}

TEST_F(Static, CharacterImagesReplaceTheText)
{
    CCharacterImageMap digits;
    digits.setImage("1", bandImage(8, 12, {Qt::red}));
    digits.setImage("2", bandImage(10, 12, {Qt::blue}));
    CWidgetStatic s(&digits);
    s.create(form.get(), CPosition(0, 0, 0, 0), "12", testFont(), 0, 1);
    EXPECT_TRUE(labelText(s).isEmpty());
    EXPECT_EQ(s.position().size(), CSize(18, 12));
    s.setText("21"); // same width, rebuilt anyway
    EXPECT_EQ(s.images().cell(0, 0).qPixmap().toImage().pixelColor(1, 1), QColor(Qt::blue));
}

TEST(StaticFactories, BackEndsTheyServe)
{
    struct CNoEvents : IHyperLinkEvents
    {
    } events;
    for (int subsystem : {2, -1})
    {
        EXPECT_EQ(IStatic::createInstance(subsystem, nullptr), nullptr);
        EXPECT_EQ(IHyperLink::createInstance(subsystem, &events), nullptr);
        EXPECT_EQ(IInfoTip::createInstance(subsystem), nullptr);
        EXPECT_EQ(INoisyGraphicsText::createInstance(subsystem), nullptr);
    }
    // Statics and links have Quick leaves; info tips and noisy texts are widgets only.
    std::unique_ptr<IStatic> quickStatic(IStatic::createInstance(1, nullptr));
    std::unique_ptr<IHyperLink> quickLink(IHyperLink::createInstance(1, &events));
    EXPECT_EQ(WIN(quickStatic.get())->subsystem(), 1);
    EXPECT_EQ(WIN(quickLink.get())->subsystem(), 1);
    EXPECT_EQ(IInfoTip::createInstance(1), nullptr);
    EXPECT_EQ(INoisyGraphicsText::createInstance(1), nullptr);
    std::unique_ptr<IStatic> s(IStatic::createInstance(0, nullptr));
    std::unique_ptr<IHyperLink> h(IHyperLink::createInstance(0, &events));
    std::unique_ptr<IInfoTip> t(IInfoTip::createInstance(0));
    std::unique_ptr<INoisyGraphicsText> n(INoisyGraphicsText::createInstance(0));
    EXPECT_TRUE(s && h && t && n);
    EXPECT_EQ(WIN(h.get())->subsystem(), 0);
}
