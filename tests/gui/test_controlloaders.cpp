// Controls built from skin elements: buttons, check boxes, statics, links, edits, track
// bars, rich texts, combo boxes and list boxes.
#include "controlskin.h"

#include "gui/ui/iactionbutton.h"
#include "lum/base/eexception.h"
#include "lum/xml/exmlexception.h"
#include "scl/base/sclgraphicstext.h"
#include "scl/ui/widgets/cwidgetbutton.h"

#include "scl/private/qtcustomlistbox.h"
#include <QFont>

#include <memory>

using namespace Poker::gui;
using namespace Poker::scl;
using namespace guitest;
using lum::base::CStringUtf8;

namespace controlloaderstest
{

// Loads controls through one resource loader from skins held as text and checks what lands in
// them: strip rows, places, texts, margins, fonts and flags. The fixture loads kSkin and writes
// the images before each test; a test then creates a control, hands it to a loader method with a
// path and style flags, and reads the control back. Several tests load the same control more than
// once, since a later load must also undo what an earlier one set. Scaling set on the loader stays
// until it is changed or reset. Tests that need other elements load a smaller skin over this one
// and go on using the images already written.
const char* const kSkin = R"(<skin>
<mainlobby>
  <pos x='100' y='50'/>
  <btn_hot><pos x='10' y='20' w='80' h='30'/><img src='b5.png' hasHot='true'/></btn_hot>
  <btn_cold><pos x='10' y='20' w='80' h='30'/><img src='b5.png' hasHot='false'/></btn_cold>
  <btn_single><img src='b5.png'/></btn_single>
  <btn_icon><pos x='10' y='20' w='80' h='30'/><img src='b5.png'/><icon><img src='b5.png'/><pos x='5' y='6'/></icon></btn_icon>
  <btn_text useText='true'><img src='b5.png'/></btn_text>
  <btn_take_seat><pos x='1' y='1' w='80' h='30'/></btn_take_seat>
  <btn_adjust adjust-width='true'><img src='b5.png'/></btn_adjust>
  <btn_both adjust-width='true' adjust-font='false'><img src='b5.png'/></btn_both>
  <btn_hidden visible='true'><img src='b5.png'/></btn_hidden>
  <btn_margin><pos x='0' y='0' w='80' h='30'/><resize x='K' y='K' w='K' h='K'/><offset l='10' t='4'/></btn_margin>
</mainlobby>
<check_off useText='false'><img src='c4.png'/></check_off>
<check_plain><img src='c4.png'/></check_plain>
<pic><pos x='5' y='5'/><resize x='K' y='K' w='K' h='K' apply-to-scaled='true'/><img src='pic.png'/></pic>
<pic_fixed><pos x='5' y='5' w='70'/><img src='pic.png'/></pic_fixed>
<pic_bad><imgm cols='x' rows='1'><img src='pic.png'/></imgm></pic_bad>
<edit><pos x='0' y='0' w='100' h='30'/><resize x='K' y='K' w='K' h='K'/><offset l='10' t='4' r='10'/>
  <img src='e1.png'/></edit>
<link><text>From the skin</text></link>
<slider><img src='groove.png'/><img-thumb src='thumb.png'/></slider>
<chat><colorset admin='#336699'/><background_colors odd='#101010' even='#202020'/></chat>
<chatbare><background_colors odd='#101010'/></chatbare>
<combo_hot><img src='b5.png' hasHot='true'/></combo_hot>
<combo_cold><img src='b5.png' hasHot='false'/></combo_cold>
<list><font size='9'/><resize x='K' y='K' w='K' h='K'/><item-font><font size='15'/></item-font></list>
<emochat/>
<emoticons cols='1' rows='3'><img src='c3.png'/>
  <e id=':)' imgIndex='0'/><e id=':(' imgIndex='2'/><e id='bad' imgIndex='3'/><e id='neg' imgIndex='-1'/>
  <e id='txt' imgIndex='one'/></emoticons>
</skin>)";

// Controls are locals of the test bodies, so they are gone before m_skin, which holds the form
// they are put on and the events object they are created with.
class ControlLoaders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_skin.load(kSkin);
        // Five cells of 40x10 make a picture 40x50. The loader cuts that height by the number of
        // rows it decides on, so the same file serves buttons with 1, 2 or 3 rows and combo boxes
        // with 4.
        m_skin.strip("b5.png", 40, 10, 5);
        m_skin.strip("c4.png", 12, 12, 4);
        m_skin.strip("c3.png", 12, 12, 3);
        m_skin.strip("e1.png", 100, 30, 1);
        m_skin.strip("groove.png", 100, 6, 1);
        m_skin.strip("thumb.png", 10, 10, 2);
        // A plain picture rather than a strip. Its 40x30 is the size that the static and icon
        // tests expect where the skin gives none.
        m_skin.m_tree.writePng("skin/pic.png", 40, 30);
    }
    CResLoader& loader() { return *m_skin.m_loader; }
    IWindow* parent() { return &m_skin.form(); }
    std::unique_ptr<IButton> button()
    {
        return std::unique_ptr<IButton>(IButton::createInstance(0, &m_skin.m_events));
    }

    CControlSkin m_skin;
};

TEST_F(ControlLoaders, ButtonStripRowsFollowTheImageFlags)
{
    // The first two cases pass the same flags, 11 = 0x1 | 0x2 | 0x8, and differ in hasHot: 'true'
    // keeps 0x2 and 0x8 and gives 3 rows, 'false' takes both bits away and leaves 2. In the third
    // case 0x20 survives hasHot='false' and brings the count back to 3. With 0x4000 there is one
    // row although 0x8 stays set.
    const struct
    {
        const char* path;
        unsigned flags;
        unsigned expectedBits; // of 0x2 | 0x8 | 0x20 | 0x4000
        int rows;
    } cases[] = {
        {"/mainlobby/btn_hot", 11, 0x2 | 0x8, 3},
        {"/mainlobby/btn_cold", 11, 0, 2},
        {"/mainlobby/btn_cold", 0x2 | 0x8 | 0x20, 0x20, 3},
        {"/mainlobby/btn_single", 0x4000 | 0x8, 0x4000 | 0x8, 1},
    };
    for (const auto& c : cases)
    {
        auto b = button();
        loader().loadButton(parent(), 3, c.path, c.flags, "Take", *b);
        // The mask drops the other style bits, such as the 0x1 contained in 11, which this test
        // makes no claim about.
        EXPECT_EQ(b->styleFlags() & (0x2 | 0x8 | 0x20 | 0x4000), c.expectedBits) << c.path;
        EXPECT_EQ(b->images().rows(), c.rows) << c.path;
        // Integer division of the 50 pixel strip: 50 for one row, 25 for two, 16 for three.
        EXPECT_EQ(b->images().cellHeight(), 50 / c.rows) << c.path;
    }
}

TEST_F(ControlLoaders, ButtonIconSitsOnTheButtonAndSurvivesASwitchedOffLoad)
{
    auto b = button();
    loader().loadButton(parent(), 3, "/mainlobby/btn_icon", 0, "Go", *b);
    // The button lies at (100 + 10, 50 + 20); its icon 5, 6 further.
    EXPECT_EQ(CTRL(b.get())->position().topLeft(), CPoint(110, 70));
    EXPECT_EQ(b->icon().position.topLeft(), CPoint(115, 76));
    EXPECT_EQ(b->icon().images.rows(), 2);
    // The icon uses the 40x50 strip as well, cut into two rows, so its size is that of one cell,
    // 40x25, and not of the whole picture.
    EXPECT_EQ(b->icon().size, CSize(40, 25));

    // btn_take_seat has neither an image nor an icon. With the last argument false the load leaves
    // the earlier images and icon in place and the caption is shown as usual.
    loader().loadButton(parent(), 3, "/mainlobby/btn_take_seat", 0, "Go", *b, "", false);
    EXPECT_EQ(b->images().rows(), 2);
    EXPECT_EQ(b->icon().images.rows(), 2);
    EXPECT_EQ(WIN(b.get())->text(), "Go");
    // The same element with the argument left to its default: the old icon is dropped, and the
    // missing image turns the caption into two dots and the last 12 characters of the path.
    loader().loadButton(parent(), 3, "/mainlobby/btn_take_seat", 0, "Go", *b);
    EXPECT_TRUE(b->icon().images.isEmpty());
    EXPECT_EQ(WIN(b.get())->text(), "..tn_take_seat"); // no image: where it is described
}

TEST_F(ControlLoaders, ButtonTextsAndFlags)
{
    auto b = button();
    loader().loadButton(parent(), 3, "/mainlobby/btn_text", 0, "Given", *b, "");
    EXPECT_EQ(WIN(b.get())->text(), "Given");
    // btn_text carries useText='true', which lets the last string win over the given caption.
    // btn_hot has no such attribute, so the same two strings leave "Given" on the button.
    loader().loadButton(parent(), 3, "/mainlobby/btn_text", 0, "Given", *b, "Other");
    EXPECT_EQ(WIN(b.get())->text(), "Other");
    loader().loadButton(parent(), 3, "/mainlobby/btn_hot", 0, "Given", *b, "Other");
    EXPECT_EQ(WIN(b.get())->text(), "Given");

    loader().loadButton(parent(), 3, "/mainlobby/btn_adjust", 0, "A", *b);
    EXPECT_TRUE(b->fitToText());
    // A new button is needed here, because b already fits its text from the load above and a
    // leftover value could blur the check.
    auto other = button();
    loader().loadButton(parent(), 3, "/mainlobby/btn_both", 0, "A", *other);
    EXPECT_FALSE(other->fitToText()); // "adjust-font" present: "adjust-width" unread
    EXPECT_FALSE(WIN(other.get())->isAdjustFont());

    // Flag 0x40 hides the button even though its element says visible='true'. The next load,
    // without the flag, has to show it again, so the hidden state may not stick to a reused
    // button.
    loader().loadButton(parent(), 3, "/mainlobby/btn_hidden", 0x40, "A", *b);
    EXPECT_TRUE(WIN(b.get())->isHidden());
    loader().loadButton(parent(), 3, "/mainlobby/btn_hidden", 0, "A", *b);
    EXPECT_FALSE(WIN(b.get())->isHidden());

    IButton* none = nullptr;
    // The pointer form accepts null and must return without throwing, as an exception here would
    // fail the test. A path that is not in the skin does throw, as the next check shows.
    loader().loadButton(parent(), 3, "/mainlobby/btn_hot", 0, "A", none); // nothing to load
    EXPECT_THROW(loader().loadButton(parent(), 3, "/mainlobby/absent", 0, "A", *b),
                 lum::base::xml::EElementNotFound);
}

TEST_F(ControlLoaders, CheckBoxUseTextHidesTheText)
{
    std::unique_ptr<ICheckBox> box(ICheckBox::createInstance(0, &m_skin.m_events));
    // Without flags a check box reads 2 rows; 0x8 and 0x20 together raise that to 4, the number of
    // cells in c4.png. The second load uses the same box, so the count has to fall back to 2.
    loader().loadCheckBox(parent(), 4, "/check_off", 0x8 | 0x20, "Remember", *box);
    EXPECT_EQ(WIN(box.get())->text(), "");
    EXPECT_EQ(box->images().rows(), 4);
    loader().loadCheckBox(parent(), 4, "/check_plain", 0, "Remember", *box);
    EXPECT_EQ(WIN(box.get())->text(), "Remember");
    EXPECT_EQ(box->images().rows(), 2);
}

TEST_F(ControlLoaders, StaticTakesItsImageSizeAndRestoresTheScaling)
{
    std::unique_ptr<IStatic> stat(IStatic::createInstance(0, nullptr));
    // The element's pos gives only x and y, so width and height come from the picture.
    loader().loadStatic(parent(), 5, "/pic", 0, "", *stat);
    EXPECT_EQ(CTRL(stat.get())->position().size(), CSize(40, 30));

    // Both directions double, and the element's resize rule covers them, so the picture's 40x30
    // becomes 80x60. The loader must hold the same two sizes afterwards, or the next load would
    // work with a wrong scale.
    loader().setScaling(CSize(200, 100), CSize(400, 200));
    loader().loadStatic(parent(), 5, "/pic", 0, "", *stat);
    EXPECT_EQ(CTRL(stat.get())->position().size(), CSize(80, 60));
    EXPECT_EQ(loader().designSize(), CSize(200, 100));
    EXPECT_EQ(loader().targetSize(), CSize(400, 200));

    // Width and height are settled separately: 70 is given in the skin, while the missing height
    // is taken from the picture's 30.
    loader().loadStatic(parent(), 5, "/pic_fixed", 0, "", *stat);
    EXPECT_EQ(CTRL(stat.get())->position().size(), CSize(70, 30)); // no rule: unscaled

    // cols='x' is not a number, so the load throws. The scaling has to survive this way out too,
    // because the loader goes on serving other controls.
    EXPECT_THROW(loader().loadStatic(parent(), 5, "/pic_bad", 0, "", *stat), lum::base::EException);
    EXPECT_EQ(loader().designSize(), CSize(200, 100));
    EXPECT_EQ(loader().targetSize(), CSize(400, 200));
}

TEST_F(ControlLoaders, EditMarginsFollowTheHeightButtonsTheWidth)
{
    // Only the width doubles, which tells the two rules apart. The edit's left offset of 10
    // follows the height factor 1 and stays 10, the button's left offset of 10 follows the width
    // factor 2 and becomes 20, and the button's top offset of 4 stays 4.
    loader().setScaling(CSize(200, 100), CSize(400, 100));
    std::unique_ptr<IEdit> edit(IEdit::createInstance(0, &m_skin.m_events));
    loader().loadEdit(parent(), 6, "/edit", 0, "", *edit);
    EXPECT_EQ(WIN(edit.get())->textMargins().left, 10);
    EXPECT_EQ(WIN(edit.get())->textMargins().right, 10);
    EXPECT_EQ(edit->images().rows(), 1);
    auto b = button();
    loader().loadButton(parent(), 3, "/mainlobby/btn_margin", 0, "A", *b);
    EXPECT_EQ(WIN(b.get())->textMargins().left, 20);
    EXPECT_EQ(WIN(b.get())->textMargins().top, 4);
}

TEST_F(ControlLoaders, HyperLinkTextOnlyWhenNoneGiven)
{
    std::unique_ptr<IHyperLink> link(IHyperLink::createInstance(0, &m_skin.m_events));
    loader().loadHyperLink(parent(), 7, "/link", 0, "", *link);
    CStringUtf8 text;
    // Reads the element's text without a control, so a failure shows whether the skin text or its
    // way into the link is wrong.
    loader().loadText("/link", text);
    EXPECT_EQ(text, "From the skin");
    EXPECT_EQ(WIN(link.get())->text(), "From the skin");
    // A caption from the caller wins over the element's text, also on a link that already shows
    // the latter.
    loader().loadHyperLink(parent(), 7, "/link", 0, "Given", *link);
    EXPECT_EQ(WIN(link.get())->text(), "Given");
}

TEST_F(ControlLoaders, IconAndGraphicsText)
{
    CImage icon;
    loader().loadIcon(icon);
    EXPECT_TRUE(icon.isEmpty());
    // kSkin has no icon element under its root, and loadIcon then leaves the image empty instead
    // of throwing. This skin adds one, and the same call fills the image.
    m_skin.load(
        "<skin><icon><img src='pic.png'/></icon><txt><pos x='50' y='10' w='40' h='20' align='center'/>"
        "<font size='12'/></txt></skin>");
    loader().loadIcon(icon);
    EXPECT_EQ(icon.size(), CSize(40, 30));
    CGraphicsText text(CPosition(0, 0, 10, 10));
    EXPECT_TRUE(loader().loadGraphicsText("/txt", "pot", text));
    // With align='center' the anchor is x plus half the width: 50 + 40 / 2 = 70.
    EXPECT_EQ(text.position().x, 70); // the left edge turned into the centre anchor
    EXPECT_EQ(text.font().size(), 12.0);
}

TEST_F(ControlLoaders, TrackBarComboAndListBoxStrips)
{
    std::unique_ptr<ITrackBar> slider(ITrackBar::createInstance(0, &m_skin.m_events));
    loader().loadTrackBar(parent(), 8, "/slider", 0x8, *slider);
    EXPECT_EQ(slider->thumbImages().rows(), 2);
    // The thumb strip has two cells, but the second one is used only with 0x8. Loading the same
    // slider without it must bring the count back to 1.
    loader().loadTrackBar(parent(), 8, "/slider", 0, *slider);
    EXPECT_EQ(slider->thumbImages().rows(), 1);

    std::unique_ptr<IComboBox> combo(IComboBox::createInstance(0, &m_skin.m_events));
    // The element's hasHot outweighs the caller's bits: 'true' gives 4 rows with 0x20 alone,
    // 'false' gives 2 although 0x2 and 0x8 are passed.
    loader().loadComboBox(parent(), 9, "/combo_hot", 0x20, *combo);
    EXPECT_EQ(combo->images().rows(), 4);
    loader().loadComboBox(parent(), 9, "/combo_cold", 0x2 | 0x8, *combo);
    EXPECT_EQ(combo->images().rows(), 2);

    // Without an item font the items take the list's own font, scaled with the form.
    CListBox list(&m_skin.m_events);
    // Adds a fresh item on each call and reads the font stored with it in the Qt list, so the
    // answer reflects the latest load and not items added before it.
    const auto shownSize = [&list](const char* text)
    {
        list.addItem(text, 0);
        QListWidgetItem* item = list.listWidget()->item(list.count() - 1);
        return item->data(Qt::FontRole).value<QFont>().pixelSize();
    };
    // Expected sizes go through CFont as well, so the checks need no fixed pixel numbers, which
    // would depend on how points are converted.
    const auto pixels = [](double points)
    {
        CFont font;
        font.setSize(points);
        return font.qFont().pixelSize();
    };
    loader().loadListBox(parent(), 10, "/list", 0, list);
    EXPECT_FALSE(list.hasItemFont());
    EXPECT_EQ(shownSize("own font"), pixels(9.0));
    loader().setScaling(CSize(100, 100), CSize(200, 200));
    loader().loadListBox(parent(), 10, "/list", 0, list);
    // Scaling is reset before the item is added. The 9 * 2 = 18 points must therefore have been
    // stored in the list by the load and not be worked out when an item arrives.
    loader().resetScaling();
    EXPECT_EQ(shownSize("scaled"), pixels(18.0));
    // 0x200 makes the load read item-font, so items get 15 points while the list's own font is 9.
    // The load after it, without the flag, must take the item font away again.
    loader().loadListBox(parent(), 10, "/list", 0x200, list);
    EXPECT_TRUE(list.hasItemFont());
    EXPECT_EQ(shownSize("item font"), pixels(15.0));
    loader().loadListBox(parent(), 10, "/list", 0, list);
    EXPECT_FALSE(list.hasItemFont());
    // The list is a stack object, so its window is taken down by hand while the object still
    // exists.
    list.destroyWindow();
}

TEST_F(ControlLoaders, RichEditColoursByTheCallersNames)
{
    std::unique_ptr<IRichEdit> chat(IRichEdit::createInstance(0, &m_skin.m_events));
    // The names fix how many colours there are and at which index each lies. This element has no
    // colorset, so both entries fall back to opaque black.
    loader().loadRichEdit(parent(), 11, "/chatbare", 0, *chat, {"player", "admin"});
    ASSERT_EQ(chat->textColorCount(), 2u);
    EXPECT_EQ(uint32_t(chat->textColorAt(0)), 0xFF000000u);
    EXPECT_EQ(uint32_t(chat->textColorAt(1)), 0xFF000000u);

    std::unique_ptr<IRichEdit> other(IRichEdit::createInstance(0, &m_skin.m_events));
    loader().loadRichEdit(parent(), 11, "/chat", 0, *other);
    EXPECT_EQ(other->textColorCount(), 0u);
    EXPECT_EQ(uint32_t(other->oddRowColor()), uint32_t(CColor())); // unread without names
    loader().loadRichEdit(parent(), 11, "/chat", 0, *other, {"player", "admin"});
    // "admin" is the second name, hence index 1. The value holds alpha, blue, green, red from the
    // high byte down, so #336699 reads back as 0xFF996633.
    EXPECT_EQ(uint32_t(other->textColorAt(1)), 0xFF996633u);
    EXPECT_EQ(uint32_t(other->evenRowColor()), 0xFF202020u);
}

TEST_F(ControlLoaders, RichEditIconSetSkipsCellsOutsideTheStrip)
{
    std::unique_ptr<IRichEdit> chat(IRichEdit::createInstance(0, &m_skin.m_events));
    // The set's name must be on the control before the load, which looks up the element of that
    // name for the pictures.
    chat->setIconSetName("emoticons");
    // The result is dropped on purpose: it clears out earlier log lines, so the later call returns
    // those of this load.
    takeLog();
    loader().loadRichEdit(parent(), 11, "/emochat", 0, *chat);
    // One column and three rows allow the indexes 0 to 2. Of the five entries 0 and 2 are kept; 3,
    // -1 and the word 'one' are skipped, each with its id in the log, and the load goes on.
    EXPECT_EQ(chat->namedImages().size(), 2u);
    EXPECT_EQ(chat->namedImages().count(":("), 1u);
    const std::string log = takeLog();
    EXPECT_NE(log.find("bad"), std::string::npos);
    EXPECT_NE(log.find("neg"), std::string::npos);
    EXPECT_NE(log.find("txt"), std::string::npos);
}

} // namespace controlloaderstest

namespace controlloaderstest
{

// An action button as the table builds it: the action part before a widget button.
class CRecordingActionButton : public IActionButton, public CWidgetButton
{
public:
    explicit CRecordingActionButton(IButtonEvents* events) : CWidgetButton(events, false, false) {}
};

TEST_F(ControlLoaders, ActionButtonTakesEachTypeOnce)
{
    m_skin.load(
        "<skin><table><act0><pos x='5' y='5' w='80' h='30'/><img src='b5.png'/>"
        "<action type='fold'/><action type='check'/><action type='fold'/><action/></act0></table></skin>");
    CRecordingActionButton action(&m_skin.m_events);
    // A name left from before must not outlive the load, which starts the list anew.
    action.addActionType("stale");
    loader().loadActionButton(parent(), 12, "/table/act0", 0, action);
    // Four action elements give two names: the second 'fold' is a repeat and the last has no type.
    // The order is that of first appearance.
    EXPECT_EQ(action.m_actionNames, (std::vector<CStringUtf8>{"fold", "check"}));
    EXPECT_EQ(action.images().rows(), 2);
    EXPECT_EQ(action.text(), "");
    EXPECT_THROW(loader().loadActionButton(parent(), 12, "/table/none", 0, action),
                 lum::base::xml::EElementNotFound);
    action.destroyWindow();
}

} // namespace controlloaderstest

namespace controlloaderstest
{

TEST_F(ControlLoaders, StaticFromAnElementShowsOnlyForExactlyTrue)
{
    // The elements differ in one thing at a time. 'TRUE' counts as hidden because the comparison
    // respects case, and a missing attribute hides the static too. Flag 0x40 hides it even when
    // the attribute is 'true'.
    m_skin.load("<skin><cells><a visible='true'><pos x='3' y='4' w='20' h='10'/><img src='pic.png'/></a>"
                "<b visible='TRUE'><pos x='3' y='4'/></b><c><pos x='3' y='4'/></c><d/></cells></skin>");
    const struct
    {
        const char* path;
        unsigned flags;
        bool hidden;
    } cases[] = {
        {"/cells/a", 0, false}, {"/cells/a", 0x40, true}, {"/cells/b", 0, true}, {"/cells/c", 0, false}};
    for (const auto& c : cases)
    {
        std::unique_ptr<IStatic> stat(IStatic::createInstance(0, nullptr));
        loader().loadStaticFromNode(parent(), 5, loader().getNode(c.path), c.flags, "", *stat);
        EXPECT_EQ(WIN(stat.get())->isHidden(), c.hidden) << c.path << " " << c.flags;
        EXPECT_EQ(CTRL(stat.get())->position().topLeft(), CPoint(3, 4)) << c.path;
    }
    std::unique_ptr<IStatic> stat(IStatic::createInstance(0, nullptr));
    // d exists but is empty. As c loads with nothing but a pos, the missing pos is what makes this
    // throw.
    EXPECT_THROW(loader().loadStaticFromNode(parent(), 5, loader().getNode("/cells/d"), 0, "", *stat),
                 lum::base::xml::EElementNotFound);
}

} // namespace controlloaderstest
