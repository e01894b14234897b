// The resource loader's reading: lookup, attribute getters, positions and resize rules,
// colours, gradients and fonts.
#include "../support/skintree.h"

#include "gui/base/cresfsdataprovider.h"
#include "gui/base/cresloader.h"
#include "gui/base/nlstagprovider.h"
#include "lum/base/eexception.h"
#include "lum/xml/cxmlelem.h"
#include "scl/base/sclgradient.h"

#include <QFontInfo>

#include <climits>
#include <memory>
#include <string>

using namespace Poker::gui;
using namespace guitest;
using lum::base::CStringUtf8;
using Poker::scl::CColor;
using Poker::scl::CFont;
using Poker::scl::CPosition;
using Poker::scl::CScaling;
using Poker::scl::CSize;

namespace
{

// Turns "b" into "b.de" for the code "de" and leaves the name unchanged for an empty code, so a
// loader without a language never searches for "b." with a trailing dot. The code can change while
// a loader is using the provider, which the test of kept lookups relies on.
class CFixedTag : public INLSTagProvider
{
public:
    explicit CFixedTag(const char* code) : m_code(code) {}
    void setCode(const char* code) { m_code = code; }
    CStringUtf8 tag(const CStringUtf8& name) const override
    {
        return m_code.empty() ? name : name + "." + m_code;
    }

private:
    CStringUtf8 m_code;
};

// A loader over one res.xml written into a temporary folder.
class ResLoaderRead : public ::testing::Test
{
protected:
    // Each call starts a new loader, so scaling and kept lookups do not carry over. The tag
    // provider is passed as a bare pointer and has to stay alive while the test looks things up.
    void load(const char* xml, INLSTagProvider* tags = nullptr)
    {
        m_tree.write("res.xml", xml);
        m_loader = std::make_unique<CResLoader>(&m_provider, tags);
        m_loader->loadDocument(utf8(m_tree.path("res.xml")));
    }
    CResLoader& loader() { return *m_loader; }

    // For paths whose element is expected to have a pos; a missing pos fails the test here, though
    // the default rectangle is still returned.
    CPosition position(const char* path)
    {
        CPosition p;
        EXPECT_TRUE(loader().getPosition(path, p, "pos"));
        return p;
    }

    CSkinTree m_tree;
    CResFSDataProvider m_provider;
    std::unique_ptr<CResLoader> m_loader;
};

} // namespace

TEST_F(ResLoaderRead, OuterTaggedElementWinsAndMissingPathsThrow)
{
    CFixedTag de("de");
    load("<skin><a.de><b v='outer'/></a.de><a><b.de v='inner'/><b v='plain'/></a>"
         "<lobby><caption.de/></lobby><list><item n='1'/><item.de n='2'/></list></skin>",
         &de);
    // Two tagged routes exist, a.de/b and a/b.de. The tag nearer to the root is preferred, so the
    // value is "outer" and neither "inner" nor "plain".
    EXPECT_EQ(loader().getAttributeValue("/a/b", "v"), "outer");
    // A tagged element alone is enough: there is no plain caption, yet the plain path finds it.
    EXPECT_TRUE(loader().hasNode("/lobby/caption"));
    EXPECT_FALSE(loader().hasNode(""));
    EXPECT_FALSE(loader().hasNode("/lobby/title"));
    EXPECT_THROW(loader().getNode("/lobby/title"), lum::base::xml::EElementNotFound);
    CPosition p;
    // A path that does not exist throws, while an existing element without a pos just answers
    // false, see PositionDefaultsAndAlignment.
    EXPECT_THROW(loader().getPosition("/lobby/title", p, "pos"), lum::base::xml::EElementNotFound);
    // The attribute filter stays after the tagged name.
    EXPECT_EQ(loader().taggedPathVariant({"list", "item[n=2]"}, 1), "/list/item.de[n=2]");
}

TEST_F(ResLoaderRead, EmptyLanguageFindsThePlainPath)
{
    CFixedTag none("");
    load("<skin><a><b v='plain'/></a></skin>", &none);
    EXPECT_EQ(loader().getAttributeValue("/a/b", "v"), "plain");
    std::vector<CStringUtf8> parts;
    CResLoader::splitPath("//a//b/", parts);
    // Empty parts from leading, doubled or trailing slashes are dropped.
    EXPECT_EQ(parts, (std::vector<CStringUtf8>{"a", "b"}));
}

// Lookups and fonts are kept per document: they follow a language chosen later and the
// next document loaded, and a miss stays the lookup's own error.
TEST_F(ResLoaderRead, KeptLookupsFollowTheLanguageAndTheNextDocument)
{
    CFixedTag tags("");
    load("<skin><a><b.de v='german'/><b v='plain'/></a><f><font size='11'/></f></skin>", &tags);
    // The text is copied into a std::string, so the result does not depend on the value returned
    // by the getter staying alive.
    const auto value = [this] { return std::string(loader().getAttributeValue("/a/b", "v").c_str()); };
    const auto size = [this]
    {
        CFont font;
        EXPECT_TRUE(loader().loadFont("/f", font, "font"));
        return font.size();
    };
    EXPECT_EQ(value(), "plain");
    tags.setCode("de");
    // The same path has already been looked up with an empty code. The kept result must not be
    // used for the new language, nor the German one after switching back.
    EXPECT_EQ(value(), "german");
    tags.setCode("");
    EXPECT_EQ(value(), "plain");
    // Asked twice, because the second miss may be answered from what was kept and must raise the
    // same exception as the first.
    for (int i = 0; i < 2; ++i)
        EXPECT_THROW(loader().getNode("/a/c"), lum::base::xml::EElementNotFound) << "lookup " << i;
    EXPECT_EQ(size(), 11.0);

    // The file name and the paths stay the same and only the content differs, so anything kept
    // from the old document would show at once: /a/b would still exist and the font would still be
    // 11.
    m_tree.write("res.xml", "<skin><a><c v='new'/></a><f><font size='13'/></f></skin>");
    loader().loadDocument(utf8(m_tree.path("res.xml")));
    EXPECT_FALSE(loader().hasNode("/a/b"));
    EXPECT_EQ(loader().getAttributeValue("/a/c", "v"), "new");
    EXPECT_EQ(size(), 13.0);
}

TEST_F(ResLoaderRead, AttributeGetters)
{
    load("<skin><c t='TRUE' y='yes' n='12px' p='px' big='99999999999' neg='-99999999999' sp='  -7x'>"
         "<label capitalize='TRUE'/><title capitalize='true'/></c></skin>");
    bool flag = false;
    // Case is ignored for this getter, so TRUE counts.
    EXPECT_TRUE(loader().getBoolAttribute("/c", "t", flag));
    EXPECT_TRUE(flag);
    flag = false;
    // "yes" is no boolean: the getter answers false and leaves the output alone.
    EXPECT_FALSE(loader().getBoolAttribute("/c", "y", flag));
    EXPECT_FALSE(flag);
    EXPECT_FALSE(loader().getBoolAttribute("/missing", "t", flag));
    // Unlike the general getter, this one accepts just the exact lower-case "true".
    EXPECT_FALSE(loader().getCapitalizeAttribute("/c", "label"));
    EXPECT_TRUE(loader().getCapitalizeAttribute("/c", "title"));
    EXPECT_FALSE(loader().getCapitalizeAttribute("/c", "none"));

    const struct
    {
        // The number is read from the start of the text: leading blanks are skipped, "12px" stops
        // at the p and gives 12, and "px" gives 0 but still counts as found. Values beyond the
        // range of int are held at its ends.
        const char* name;
        int value;
    } ints[] = {{"n", 12}, {"p", 0}, {"big", INT_MAX}, {"neg", INT_MIN}, {"sp", -7}};
    for (const auto& c : ints)
    {
        // Starts at 42, so that a written 0 can be told from an untouched output.
        int out = 42;
        EXPECT_TRUE(loader().getIntAttribute("/c", c.name, out)) << c.name;
        EXPECT_EQ(out, c.value) << c.name;
    }
    int out = 42;
    EXPECT_FALSE(loader().getIntAttribute("/c", "absent", out));
    EXPECT_EQ(out, 42);
    EXPECT_EQ(loader().getAttributeValue("/c", "absent"), "");

    // The resize letters are case sensitive: K is 2, D is 1 and anything else, like a small k, is
    // 0, which means no scaling.
    EXPECT_EQ(CResLoader::parseResizeMode("K"), 2);
    EXPECT_EQ(CResLoader::parseResizeMode("D"), 1);
    EXPECT_EQ(CResLoader::parseResizeMode("k"), 0);
}

// Both default to true, so an absent attribute and the upper-case FALSE leave them on.
TEST_F(ResLoaderRead, TabStopAndVisibleAreFalseOnlyForExactFalse)
{
    load("<skin><a tabStop='false' visible='FALSE'/><b visible='false'/></skin>");
    EXPECT_FALSE(loader().isTabStop("/a"));
    EXPECT_TRUE(loader().isVisible("/a"));
    EXPECT_TRUE(loader().isTabStop("/b"));
    EXPECT_FALSE(loader().isVisible("/b"));
}

TEST_F(ResLoaderRead, PositionDefaultsAndAlignment)
{
    load("<skin><f><a><pos/></a><b><pos x='10' w='30' align='CENTER'/></b><c/>"
         "<d><pos x='10' y='10' w='31' h='20' align='center' valign='bottom'/></d><e><pos "
         "x='z'/></e></f></skin>");
    const CPosition a = position("/f/a");
    EXPECT_EQ(a, CPosition(0, 0, 100, 20));
    // The flags tell whether w and h were written in the document; the default sizes do not set
    // them.
    EXPECT_FALSE(a.fixedWidth);
    EXPECT_FALSE(a.fixedHeight);
    const CPosition b = position("/f/b");
    // Alignment words are case sensitive too: CENTER is not recognised, so the rectangle keeps the
    // default alignment and its left edge stays at x.
    EXPECT_EQ(b.hAlign, 0);
    EXPECT_TRUE(b.fixedWidth);
    EXPECT_EQ(b.left(), 10);
    const CPosition d = position("/f/d");
    EXPECT_EQ(d.left(), -6); // 10 - 15.5 rounded away from zero
    // With bottom alignment y names the lower edge: 10 - 20 = -10.
    EXPECT_EQ(d.top(), -10);

    // Filled with other numbers first, to show that a failed read still resets the output to the
    // default rectangle.
    CPosition c(1, 2, 3, 4);
    EXPECT_FALSE(loader().getPosition("/f/c", c, "pos"));
    EXPECT_EQ(c, CPosition(0, 0, 100, 20));
    // Coordinates are read strictly: text that is no number throws here, where getIntAttribute
    // would give 0.
    EXPECT_THROW(loader().getPosition("/f/e", c, "pos"), lum::base::EConversionException);

    CPosition anchored(0, 0, 31, 20, 1, 2);
    anchored.fixedWidth = anchored.fixedHeight = true;
    // Goes the opposite way from left() and top(): half the width, 31 / 2 = 15 with the fraction
    // dropped, and the full height of 20 are added to the point.
    CResLoader::alignPosition(anchored);
    EXPECT_EQ(anchored.x, 15);
    EXPECT_EQ(anchored.y, 20);
}

TEST_F(ResLoaderRead, NestedPositionsAddUpToAbs)
{
    load("<skin><form><pos x='1000' y='1000'/>"
         "<outer><pos x='100' y='50'/>"
         "  <inner><pos x='10' y='5'/><ctl><pos x='1' y='2'/></ctl><own><pos x='1' y='2' "
         "abs='true'/></own></inner>"
         "  <absinner><pos x='10' y='5' abs='true'/><ctl><pos x='1' y='2'/></ctl></absinner>"
         "</outer>"
         "<right><pos x='300' w='100' align='right'/><ctl><pos x='1' y='2'/></ctl></right></form></skin>");
    // Every enclosing pos is added, the form's own included: 1000 + 100 + 10 + 1 = 1111 and 1000 +
    // 50 + 5 + 2 = 1057.
    EXPECT_EQ(position("/form/outer/inner/ctl").point(), Poker::scl::CPoint(1111, 1057));
    // The sum stops at the first abs on the way out, which is still counted itself: 10 + 1 = 11
    // and 5 + 2 = 7.
    EXPECT_EQ(position("/form/outer/absinner/ctl").point(), Poker::scl::CPoint(11, 7));
    EXPECT_EQ(position("/form/outer/inner/own").point(), Poker::scl::CPoint(1, 2));
    // Parents count with their aligned edge: right alignment puts the left edge at 300 - 100 =
    // 200, so x is 1000 + 200 + 1.
    EXPECT_EQ(position("/form/right/ctl").point(), Poker::scl::CPoint(1201, 1002));
}

// One resize letter and the x expected for a control at 30 when the width doubles. The name
// becomes part of the test name, which GoogleTest limits to letters, digits and underscores.
struct ModeCase
{
    const char* name;
    const char* mode;
    int x;
};

class ResizeModes : public ResLoaderRead, public ::testing::WithParamInterface<ModeCase>
{
};

TEST_P(ResizeModes, AtDoubleWidth)
{
    const std::string xml = std::string("<skin><form><resize x='") + GetParam().mode +
                            "'/><ctl><pos x='30' y='10'/></ctl></form></skin>";
    load(xml.c_str());
    // From 400 to 800 wide, K multiplies: 30 x 2 = 60. D adds the difference: 30 + 400 = 430. The
    // small k leaves 30.
    loader().setScaling(CSize(400, 300), CSize(800, 300));
    EXPECT_EQ(position("/form/ctl").x, GetParam().x);
    loader().resetScaling();
    // The same document gives the unscaled value again, so scaling works on the result and does
    // not change what was loaded.
    EXPECT_EQ(position("/form/ctl").x, 30);
}

INSTANTIATE_TEST_SUITE_P(ResLoaderRead, ResizeModes,
                         ::testing::Values(ModeCase{"K", "K", 60}, ModeCase{"D", "D", 430},
                                           ModeCase{"lowerK", "k", 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResLoaderRead, SaveProportionsScalesByTheSmallerRatio)
{
    load("<skin><form>"
         "<a><resize x='K' y='K' w='K' h='K' save-proportions='true'/><pos x='100' y='100' w='100' "
         "h='100'/></a>"
         "<b><resize x='K' y='K' w='K' h='K' save-proportions='true' "
         "scale-pos-on-proportional-resizing='true'/>"
         "<pos x='100' y='100' w='100' h='100'/></b></form></skin>");
    // The ratios are 2 across and 1.5 down. With save-proportions both sizes use the smaller one,
    // so a square stays a square of 150.
    loader().setScaling(CSize(100, 100), CSize(200, 150));
    const CPosition a = position("/form/a");
    EXPECT_EQ(a.width, 150);
    EXPECT_EQ(a.height, 150);
    // The position of a still uses the ratio of its own axis, 100 x 2 = 200. In b the extra
    // attribute makes the position use the smaller ratio as well, giving 150.
    EXPECT_EQ(a.x, 200);
    EXPECT_EQ(a.y, 150);
    const CPosition b = position("/form/b");
    EXPECT_EQ(b.x, 150);
    EXPECT_EQ(b.width, 150);
}

TEST_F(ResLoaderRead, SmallSizesStayPositiveCoordinatesDoNot)
{
    load("<skin><form><resize x='K' w='K'/><ctl><pos x='1' w='1'/></ctl></form></skin>");
    loader().setScaling(CSize(1000, 100), CSize(300, 100));
    const CPosition p = position("/form/ctl");
    // 1 x 0.3 would round to 0 for both values. A width is kept at 1 at least, so the control does
    // not vanish, while a coordinate may well become 0.
    EXPECT_EQ(p.width, 1);
    EXPECT_EQ(p.x, 0);
}

TEST_F(ResLoaderRead, FactorTablesPickTheirPair)
{
    load("<skin><up><resize w='K'><scaling from='2.0' factor='0.8'/><scaling from='1.5' "
         "factor='0.9'/></resize>"
         "<pos w='100'/></up>"
         "<down><resize w='K'><scaling from='0.5' factor='1.1'/><scaling from='0.9' factor='1.05'/></resize>"
         "<pos w='100'/></down>"
         "<bad><resize w='K'><scaling from='1.5'/></resize><pos w='100'/></bad></skin>");
    loader().setScaling(CSize(100, 100), CSize(180, 100));
    // The ratio 1.8 has passed the entry from 1.5 but not the one from 2.0, so 0.9 applies.
    EXPECT_EQ(position("/up").width, 162); // 180 x 0.9
    loader().setScaling(CSize(100, 100), CSize(80, 100));
    // When shrinking, an entry holds from its value downwards: 0.8 is below 0.9 but has not
    // reached 0.5, so 1.05 applies.
    EXPECT_EQ(position("/down").width, 84); // 80 x 1.05
    CPosition p;
    // A pair without a factor is an error even where it would not be used: it starts at 1.5, and
    // the ratio here is still 0.8.
    EXPECT_THROW(loader().getPosition("/bad", p, "pos"), lum::base::xml::EAttributeNotFound);
}

TEST_F(ResLoaderRead, ResizeRuleIsReadFresh)
{
    load("<skin><form><resize x='K' y='D' w='k' h='K' apply-to-scaled='true' scaling-template='1024x768'"
         " is-force-aspect-ratio='false'/><a/><b><resize-alt/></b></form></skin>");
    CScaling rule;
    // The element has no resize of its own, so the rule is taken from the enclosing form.
    ASSERT_TRUE(loader().loadResizeRule("/form/a", rule, "resize"));
    EXPECT_EQ(rule.xMode, 2);
    EXPECT_EQ(rule.yMode, 1);
    EXPECT_EQ(rule.widthMode, 0);
    EXPECT_EQ(rule.heightMode, 2);
    EXPECT_TRUE(rule.applyToScaled);
    EXPECT_TRUE(rule.round);
    EXPECT_FALSE(rule.isForceAspectRatio);
    EXPECT_EQ(rule.templateName, "1024x768");
    // The same object is passed again. Attributes missing from the second rule must go back to
    // their defaults and not keep the values of the first.
    ASSERT_TRUE(loader().loadResizeRule("/form/b", rule, "resize-alt"));
    EXPECT_EQ(rule.xMode, 0);
    EXPECT_TRUE(rule.isForceAspectRatio);
    EXPECT_TRUE(rule.templateName.empty());
    CScaling untouched(1, 1, 1, 1);
    // When no element of that name is found on the way up, the rule is left untouched. getPosition
    // and loadFont differ here: they reset their output.
    EXPECT_FALSE(loader().loadResizeRule("/form/a", untouched, "resize-other"));
    EXPECT_EQ(untouched.xMode, 1);
}

TEST(ResLoaderColours, ColourTexts)
{
    // The stored value has alpha on top, then blue, green and red, so the colour bytes are
    // reversed against the text: #336699 becomes 0xFF996633. Eight digits start with the alpha.
    // Blank text is opaque black, while a wrong form, a wrong length or a colour name gives 0,
    // which has alpha 0.
    const struct
    {
        const char* text;
        uint32_t value;
    } cases[] = {{"#336699", 0xFF996633u},
                 {"#80336699", 0x80996633u},
                 {"  #336699\t", 0xFF996633u},
                 {"", 0xFF000000u},
                 {"   ", 0xFF000000u},
                 {"336699", 0},
                 {"#33669", 0},
                 {"#3366990", 0},
                 {"#3366zz", 0},
                 {"red", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(parseColorValue(c.text).value, c.value) << "'" << c.text << "'";
    const CColor c = parseColorValue("#336699");
    EXPECT_EQ(c.red(), 0x33);
    EXPECT_EQ(c.green(), 0x66);
    EXPECT_EQ(c.blue(), 0x99);
    EXPECT_EQ(c.alpha(), 0xFF);
}

TEST_F(ResLoaderRead, GradientsAndSolidColours)
{
    load("<skin><g/><l type='Linear'><font color='#112233'/><start><pos x='0' y='0'/></start>"
         "<final_stop><pos x='1' y='0'/></final_stop><stops><stop position='0'/><other/>"
         "<stop position='1' color='#445566'/></stops></l><r type='radial'/>"
         "<s1 w='10' h='5' color='#ff0000'/><s2 w='0' h='5'/><s3 src='a.png' w='10' h='5'/><s4 w='10' "
         "h='5'/></skin>");
    std::unique_ptr<Poker::scl::CGradient> gradient;
    // Without a type the gradient is linear and runs from top to bottom, from (0, 0) to (0, 1),
    // with no stops.
    ASSERT_TRUE(CResLoader::ParseGradientNode(loader().getNode("/g"), gradient));
    auto* linear = dynamic_cast<Poker::scl::CLinearGradient*>(gradient.get());
    ASSERT_NE(linear, nullptr);
    EXPECT_EQ(linear->start(), Poker::scl::CPoint(0, 0));
    EXPECT_EQ(linear->finalStop(), Poker::scl::CPoint(0, 1));
    EXPECT_FALSE(linear->hasStops());

    ASSERT_TRUE(CResLoader::ParseGradientNode(loader().getNode("/l"), gradient));
    linear = dynamic_cast<Poker::scl::CLinearGradient*>(gradient.get());
    ASSERT_NE(linear, nullptr);
    EXPECT_EQ(linear->finalStop(), Poker::scl::CPoint(1, 0));
    EXPECT_TRUE(linear->hasStops());
    const std::string sheet = linear->styleSheetText().c_str();
    // The first stop has no colour and takes that of the gradient's font element, #112233, which
    // is 17, 34, 51. The unknown element between the stops is skipped, and the second stop is 68,
    // 85, 102.
    EXPECT_LT(sheet.find("rgba( 17, 34, 51"), sheet.find("rgba( 68, 85, 102")) << sheet;

    std::unique_ptr<Poker::scl::CGradient> none;
    CResLoader::ParseGradientNode(loader().getNode("/r"), none);
    // No gradient is made for the radial type, so the pointer stays null.
    EXPECT_EQ(none, nullptr);

    CSize size;
    CColor colour(0x12345678u);
    EXPECT_TRUE(CResLoader::getSolidColor(loader().getNode("/s1"), size, colour));
    EXPECT_EQ(size, CSize(10, 5));
    EXPECT_EQ(colour.value, 0xFF0000FFu);
    // An image counts as a plain colour when it has both sizes above zero and no src: /s2 has a
    // width of 0 and /s3 names a file.
    EXPECT_FALSE(CResLoader::getSolidColor(loader().getNode("/s2"), size, colour));
    EXPECT_FALSE(CResLoader::getSolidColor(loader().getNode("/s3"), size, colour));
    colour = CColor(7u);
    EXPECT_TRUE(CResLoader::getSolidColor(loader().getNode("/s4"), size, colour));
    // Without a color attribute the element still counts, and the caller's colour is left as it
    // was, so a default can be passed in.
    EXPECT_EQ(colour.value, 7u);
}

TEST_F(ResLoaderRead, NodeTextAndMakePath)
{
    load("<skin><t>hello</t><e><x/>after</e></skin>");
    EXPECT_EQ(CResLoader::nodeText(loader().getNode("/t")), "hello");
    // Text that comes after a child element is not taken.
    EXPECT_EQ(CResLoader::nodeText(loader().getNode("/e")), "");
    EXPECT_THROW(CResLoader::nodeText(lum::base::xml::CXmlElem()), lum::base::xml::EXmlNullNode);
    m_provider.setRootPath(utf8(m_tree.root() + "/"));
    // The root path is put directly in front of the name, so it has to end with a slash.
    EXPECT_EQ(loader().makePath("a.png"), utf8(m_tree.root() + "/a.png"));
}

TEST_F(ResLoaderRead, BareFontIsTheDefault)
{
    load("<skin><c><font/></c><q><font quality='cleartype' bold='TRUE' italic='true'/></q><none/></skin>");
    CFont font;
    ASSERT_TRUE(loader().loadFont("/c", font, "font"));
    EXPECT_EQ(font.family(), "Arial");
    EXPECT_EQ(font.size(), 10.0);
    EXPECT_EQ(font.antialiasing(), 5);
    EXPECT_EQ(font.color().value, 0xFF000000u);
    EXPECT_FALSE(font.isBold());
    EXPECT_FALSE(font.hasShadow());
    // family() keeps the name that was asked for, while QFontInfo tells which font Qt really uses.
    // This check therefore depends on the fonts set up on the machine.
    EXPECT_EQ(QFontInfo(font.qFont()).family(), QString("Liberation Sans"));

    ASSERT_TRUE(loader().loadFont("/q", font, "font"));
    EXPECT_EQ(font.antialiasing(), 5);
    // Font flags take just the exact "true", so TRUE leaves bold off.
    EXPECT_FALSE(font.isBold());
    EXPECT_TRUE(font.isItalic());

    font.setSize(30);
    EXPECT_FALSE(loader().loadFont("/none", font, "font"));
    // A failed load resets the font: the size of 30 set above is gone.
    EXPECT_EQ(font.size(), 10.0);
}

TEST_F(ResLoaderRead, FontAttributesAreInherited)
{
    load("<skin><font face='Outer' size='14' quality='draft' color='#102030'/>"
         "<form><font-alt size='12'/><a><font-alt bold='true'/></a></form>"
         "<other><b><font-alt italic='true'/></b></other>"
         "<plain><font-alt size='9'/><c><font bold='true'/></c></plain></skin>");
    CFont font;
    // Each attribute is searched separately, from the element outwards: bold comes from its own
    // font-alt, the size of 12 from the form's, and the face from the plain font at the top.
    ASSERT_TRUE(loader().loadFont("/form/a", font, "font-alt"));
    EXPECT_EQ(font.size(), 12.0);
    EXPECT_TRUE(font.isBold());
    EXPECT_EQ(font.family(), "Outer");
    ASSERT_TRUE(loader().loadFont("/other/b", font, "font-alt"));
    // There is no other font-alt on this way, so size, quality and colour all come from the plain
    // font at the top.
    EXPECT_EQ(font.size(), 14.0);
    EXPECT_EQ(font.antialiasing(), 1);
    EXPECT_EQ(font.color().value, 0xFF302010u);
    // "font" never looks at "font-alt".
    ASSERT_TRUE(loader().loadFont("/plain/c", font, "font"));
    EXPECT_EQ(font.size(), 14.0);
}

TEST_F(ResLoaderRead, FontVariantsFollowTheTargetWidth)
{
    load("<skin><form><resize h='K'/><c><font size='20'><font w='0' h='0' size='10'/><font w='800' h='0' "
         "size='20'/>"
         "<font w='1200' h='0' size='30'/><font w='900' size='99'/></font></c>"
         "<d><font><font w='500'/></font></d></form></skin>");
    CFont font;
    ASSERT_TRUE(loader().loadFont("/form/c", font, "font"));
    // Without scaling there is no target width, so the variant for width 0 is used and not the 20
    // of the font element itself.
    EXPECT_EQ(font.size(), 10.0);
    loader().setScaling(CSize(1000, 500), CSize(1000, 1000));
    ASSERT_TRUE(loader().loadFont("/form/c", font, "font"));
    // The variant with the largest width not above the target of 1000 wins, which is 800. The one
    // for 900 would be nearer, but it has no h and is dropped. The height ratio of 1000 / 500 then
    // doubles 20 to 40.
    EXPECT_EQ(font.size(), 40.0); // the second variant, doubled by the height ratio
    EXPECT_EQ(font.scaling().heightMode, 2);
    EXPECT_EQ(font.altScaling().heightMode, 2);

    std::vector<CFontSizeVariant> variants;
    CResLoader::ParseFontNode(loader().getNode("/form/d/font"), variants);
    EXPECT_TRUE(variants.empty());
}

namespace
{
// The smallest usable text control: the base leaves the text itself to its subclasses, and margins
// and capitalization come from the base.
class CText : public Poker::scl::CControlText
{
public:
    void getText(CStringUtf8& out) const override { out = m_text; }
    void setText(const CStringUtf8& text) override { m_text = text; }

private:
    CStringUtf8 m_text;
};
} // namespace

TEST_F(ResLoaderRead, TextMarginsAndCapitalize)
{
    load("<skin><f><resize w='K' h='K'/><c capitalize='TRUE'><offset l='2' t='4' r='6'/></c><d/></f></skin>");
    CText text;
    text.setCapitalized(true);
    CResLoader::loadCapitalize(loader().getNode("/f/c"), text);
    // The element does carry the attribute, but TRUE is not the exact "true", so the flag set
    // before is switched off.
    EXPECT_FALSE(text.isCapitalized());
    loader().setScaling(CSize(100, 100), CSize(200, 150));
    ASSERT_TRUE(loader().loadTextMargins(loader().getNode("/f/c"), text));
    // The modes come from the enclosing element: w scales left and right by 2, h scales top and
    // bottom by 1.5. So 2 becomes 4, 4 becomes 6 and 6 becomes 12, and the missing bottom stays 0.
    EXPECT_EQ(text.textMargins().left, 4);
    EXPECT_EQ(text.textMargins().top, 6);
    EXPECT_EQ(text.textMargins().right, 12);
    EXPECT_EQ(text.textMargins().bottom, 0);
    // The original margins are stored already scaled, 4 and not the 2 written in the document.
    EXPECT_EQ(text.originalTextMargins().left, 4);
    EXPECT_FALSE(loader().loadTextMargins(loader().getNode("/f/d"), text));
}
