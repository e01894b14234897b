// The skinned message box: buttons and results, the lines its text does not need folded
// away, the check box, loading again and a failed start.
#include "../support/skintree.h"
#include "sessiondouble.h"

#include "clientcore/notify/cnotificationpump.h"
#include "gui/base/cresfsdataprovider.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinsmanagers.h"
#include "gui/ui/cmessageboxdialog.h"
#include "scl/base/sclcontroltext.h"
#include "scl/private/qtcustomlabel.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/widgets/cwidgetstatic.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

using namespace Poker::gui;
using namespace Poker::scl;
using lum::base::CStringUtf8;

namespace messageboxtest
{

// The box with its band visible to the test; the test owns it.
class CProbeBox : public CMessageBoxDialog
{
public:
    using CMessageBoxDialog::CMessageBoxDialog;
    using IPokerDialog::m_expandingBoundary;
    using IPokerDialog::m_expandingControls;
};

// The index is the icon row, and the row is the message kind. Five different colours let a single
// pixel tell which row is shown.
const QColor kIconRows[5] = {Qt::black, Qt::blue, Qt::yellow, Qt::red, Qt::green};

// A box skin of `lines` numbered lines of `lineHeight` under one another; the check box,
// the bottom static and the buttons follow them.
std::string boxSkin(int lines, int lineHeight, bool withNo = true)
{
    // Example with 5 lines of 20: the check box is at 8 + 100 + 4 = 112, the bottom static at 136,
    // the buttons at 144, and the form is 144 + 32 = 176 high.
    const int top = 8;
    const int chkY = top + lines * lineHeight + 4;
    const int bottomY = chkY + 24;
    const int buttonY = bottomY + 8;
    const auto pos = [](int x, int y, int w, int h)
    {
        return "<pos x='" + std::to_string(x) + "' y='" + std::to_string(y) + "' w='" + std::to_string(w) +
               "' h='" + std::to_string(h) + "'/>";
    };
    std::string s = "<skin><message_box><pos w='400' h='" + std::to_string(buttonY + 32) +
                    "'/><img src='bg.png'/>"
                    "<icons cols='1' rows='5'><img src='icons.png'/></icons>"
                    "<font face='DejaVu Sans' size='10'/>"
                    "<st_top>" +
                    pos(0, 0, 400, 8) + "</st_top><st_icon>" + pos(8, 8, 32, 32) + "</st_icon>";
    // The element names count from 1 (st_line1) while lines() counts from 0, so line n of the skin
    // is lines()[n - 1].
    for (int n = 1; n <= lines; ++n)
        s += "<st_line" + std::to_string(n) + ">" + pos(48, top + (n - 1) * lineHeight, 300, lineHeight) +
             "</st_line" + std::to_string(n) + ">";
    // Covers the same area as all the lines together. Its width of 300 is where long text wraps.
    s += "<st_text>" + pos(48, top, 300, lines * lineHeight) + "</st_text>";
    s += "<chk_checkbox>" + pos(48, chkY, 300, 20) + "</chk_checkbox>";
    s += "<st_bottom>" + pos(0, bottomY, 400, 8) + "</st_bottom>";
    const std::string img = "<img src='btn.png'/>";
    // OK and No share one place, which works because the box never shows both.
    s += "<btn_ok>" + pos(280, buttonY, 100, 24) + img + "</btn_ok>";
    s += "<btn_yes>" + pos(170, buttonY, 100, 24) + img + "</btn_yes>";
    if (withNo)
        s += "<btn_no>" + pos(280, buttonY, 100, 24) + img + "</btn_no>";
    s += "</message_box></skin>";
    return s;
}

// Must give the same sum as the form height in boxSkin(), because the ground picture is made this
// high. For 5 lines of 20 both give 176.
int boxHeight(int lines, int lineHeight)
{
    return 8 + lines * lineHeight + 4 + 24 + 8 + 32;
}

class MessageBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CResFSDataProvider::clearCaches();
        m_tree.writePng("skin/btn.png", 100, 120, QColor(40, 110, 170));
        QImage icons(32, 160, QImage::Format_ARGB32);
        QPainter p(&icons);
        for (int row = 0; row < 5; ++row)
            p.fillRect(0, row * 32, 32, 32, kIconRows[row]);
        // The painter has to finish with the image before it is saved.
        p.end();
        ASSERT_TRUE(icons.save(m_tree.path("skin/icons.png"), "PNG"));
        m_tree.write("skin/strings.txt", "common-string.button.ok:=Fine\ncommon-string.button.yes:=Sure\n"
                                         "common-string.button.no:=Never\nbox.caption:=Careful\n");
        // The lines are one text line high (plus one pixel), so a text of n lines needs n.
        load(boxSkin(5, 20), boxHeight(5, 20));
        // The font can be read only once a skin is loaded, hence the load with a rough line height
        // of 20 first. Tests that count folded lines load again with the measured height.
        CFont font;
        ASSERT_TRUE(loader().loadFont("/message_box/st_text", font, "font"));
        int count = 0;
        m_lineHeight = CControlText::measureText("W\n", 0, count, font).height + 1;
        ASSERT_GT(m_lineHeight, 6);
    }
    void TearDown() override { CResFSDataProvider::clearCaches(); }

    // The ground picture gives the box its size.
    void load(const std::string& xml, int height)
    {
        // The files are rewritten under the same names, so cached pictures or documents of the
        // previous skin would otherwise be served again. Both files must be in place before
        // loadSkin() reads them.
        CResFSDataProvider::clearCaches();
        m_tree.writePng("skin/bg.png", 400, height, QColor(30, 40, 50));
        m_tree.write("skin/res.xml", QByteArray::fromStdString(xml));
        CClientSkinsManager::instance().loadSkin(guitest::utf8(m_tree.path("skin/")));
    }
    static CResLoader& loader() { return CClientSkinsManager::instance().m_resLoader; }

    std::unique_ptr<CProbeBox> open(int kind, const CStringUtf8& text, bool yesNo,
                                    const CStringUtf8& check = "", bool checked = false)
    {
        auto box =
            std::make_unique<CProbeBox>(&m_state, &m_pump, kind, text, "box.caption", yesNo, check, checked);
        // The unique_ptr owns the box, and tests read its result after it has closed, so the box
        // must not delete itself. This has to be set before createDialog(), since a failed start
        // closes the box in there.
        box->m_deleteOnClose = false;
        box->createDialog(nullptr);
        // After a failed start there is no window to show; the box is returned all the same so
        // that its result can be checked.
        if (box->isWindow())
            box->showWindowImmediately(true);
        return box;
    }
    static bool isDefault(CWidgetButton& button)
    {
        // A button whose widget is not a QPushButton counts as not default.
        auto* push = qobject_cast<QPushButton*>(button.qWidget());
        return push && push->isDefault();
    }

    guitest::CSkinTree m_tree;
    guitest::CFakeSessionState m_state;
    // Takes the address of m_state, which is therefore declared before it and destroyed after it.
    Poker::cc::CNotificationPump m_pump{&m_state, false};
    int m_lineHeight = 0;
};

} // namespace messageboxtest

using namespace messageboxtest;

TEST_F(MessageBox, OkBoxShowsOnlyOkAndClosesWithOne)
{
    auto box = open(1, "Saved.", false);
    ASSERT_TRUE(box->isWindow());
    EXPECT_EQ(box->text(), "Careful");
    EXPECT_FALSE(box->okButton().isHidden());
    EXPECT_TRUE(box->yesButton().isHidden());
    EXPECT_TRUE(box->noButton().isHidden());
    EXPECT_EQ(box->okButton().text(), "Fine");
    EXPECT_TRUE(isDefault(box->okButton()));
    EXPECT_EQ(box->qWidget()->focusWidget(), box->okButton().qWidget());
    box->okButton().click();
    // The result is still readable because closing does not delete the box.
    EXPECT_EQ(box->modalResult(), 1);
}

TEST_F(MessageBox, YesNoBoxAnswersFiveOrSix)
{
    // A click closes the box, so each answer needs a box of its own. Yes gives 5 and No gives 6,
    // whatever the kind.
    for (const bool yes : {true, false})
    {
        auto box = open(4, "Leave the table?", true);
        EXPECT_TRUE(box->okButton().isHidden());
        EXPECT_FALSE(box->yesButton().isHidden());
        EXPECT_FALSE(box->noButton().isHidden());
        EXPECT_EQ(box->yesButton().text(), "Sure");
        EXPECT_EQ(box->noButton().text(), "Never");
        EXPECT_TRUE(isDefault(box->yesButton()));
        EXPECT_FALSE(isDefault(box->noButton()));
        EXPECT_EQ(box->qWidget()->focusWidget(), box->yesButton().qWidget());
        (yes ? box->yesButton() : box->noButton()).click();
        EXPECT_EQ(box->modalResult(), yes ? 5 : 6);
    }
}

// The label reads a lone "&" as a mnemonic mark ("Spin _Go"): the box hands it over doubled, so
// the text shows as it was given.
TEST_F(MessageBox, AnAmpersandInTheTextShowsAsItIs)
{
    auto box = open(1, "You are registered in 1 Spin & Go tournament(s).", false);
    ASSERT_TRUE(box->isWindow());
    ASSERT_NE(box->textStatic().label(), nullptr);
    EXPECT_EQ(box->textStatic().label()->text().trimmed().toStdString(),
              "You are registered in 1 Spin && Go tournament(s).");
}

TEST_F(MessageBox, LinesTheTextDoesNotNeedFoldAway)
{
    load(boxSkin(5, m_lineHeight), boxHeight(5, m_lineHeight));
    // A long line wraps at the width of the text static.
    const std::string longText = "The table you were playing at has been closed. Your chips are back in your "
                                 "account, take a seat at any other table.";
    CFont font;
    // How often the long text wraps depends on the installed font, so the expected number is
    // measured and not written down. The limits of 2 and 4 make sure that it does wrap and still
    // leaves at least one of the five lines to fold.
    ASSERT_TRUE(loader().loadFont("/message_box/st_text", font, "font"));
    int wrapped = 0;
    CControlText::measureText((longText + "\n").c_str(), 300, wrapped, font);
    ASSERT_GE(wrapped, 2);
    ASSERT_LE(wrapped, 4);
    std::set<size_t> wrappedFolded;
    // The text fills the first lines and the rest fold: with 3 wrapped lines the indexes 3 and 4
    // are expected.
    for (size_t n = size_t(wrapped); n < 5; ++n)
        wrappedFolded.insert(n);

    struct Case
    {
        const char* name;
        std::string text;
        const char* check;
        std::set<size_t> folded; // line indexes
    };
    const Case cases[] = {
        {"two of five", "First\nSecond", "", {2, 3, 4}},
        {"two of five with a check box", "First\nSecond", "Do not ask again", {2, 3, 4}},
        {"six lines fold none", "1\n2\n3\n4\n5\n6", "", {}},
        {"five lines fold none", "1\n2\n3\n4\n5", "Do not ask again", {}},
        {"a long line wraps", longText, "", wrappedFolded},
    };
    // The same sums as in boxSkin(), here with the measured line height.
    const int chkY = 8 + 5 * m_lineHeight + 4;
    const int bottomY = chkY + 24;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto box = open(1, c.text.c_str(), false, c.check);
        ASSERT_EQ(box->lines().size(), 5u);
        for (size_t n = 0; n < 5; ++n)
            EXPECT_EQ(box->lines()[n]->isHidden(), c.folded.count(n) == 1) << "line " << n + 1;
        const bool withCheck = *c.check != 0;
        EXPECT_EQ(box->checkBox().isHidden(), !withCheck);
        // The boundary is the first control that stays below the folded band: the check box if it
        // has a text, otherwise the bottom static. The casts give both branches one type.
        EXPECT_EQ(box->m_expandingBoundary, withCheck ? static_cast<IWindow*>(&box->checkBox())
                                                      : static_cast<IWindow*>(&box->bottomStatic()));
        // The controls from the boundary on moved up by the band's height: from the first
        // folded control (a line, else the check box without text) to the boundary.
        int shift = 0;
        // With line height h, two lines of text and no check box, the band runs from 8 + 2h to 36
        // + 5h, a shift of 3h + 28. With a check box it ends at 12 + 5h, a shift of 3h + 4. If no
        // line folds, an unused check box still gives up its 24 pixels, and with a used one
        // nothing moves.
        if (!c.folded.empty())
            shift = (withCheck ? chkY : bottomY) - (8 + int(*c.folded.begin()) * m_lineHeight);
        else if (!withCheck)
            shift = bottomY - chkY;
        EXPECT_EQ(box->okButton().position().y, bottomY + 8 - shift);
        // The window loses the same height as the buttons move up, so the margin below them stays
        // as it was.
        EXPECT_EQ(box->clientRect().height, bottomY + 8 + 32 - shift);
    }
}

TEST_F(MessageBox, LoadsAtMostAHundredLines)
{
    // One line element more than the box takes. At 2 pixels each, the form is still only 8 + 202 +
    // 4 + 24 + 8 + 32 = 278 high.
    load(boxSkin(101, 2), boxHeight(101, 2));
    auto box = open(1, "x", false);
    EXPECT_EQ(box->lines().size(), 100u);
}

TEST_F(MessageBox, CheckBoxCarriesTheFlag)
{
    auto box = open(2, "Table closes soon.", false, "Remember", true);
    EXPECT_FALSE(box->checkBox().isHidden());
    EXPECT_EQ(box->checkBox().text(), "Remember");
    EXPECT_TRUE(box->checkBox().checkState());
    box->checkBox().click();
    EXPECT_FALSE(box->isChecked());
    box->checkBox().click();
    EXPECT_TRUE(box->isChecked());
    box->okButton().click();
    EXPECT_EQ(box->modalResult(), 1);
    // The flag has to outlast the closing, since a caller reads it together with the result.
    EXPECT_TRUE(box->isChecked());
}

TEST_F(MessageBox, IconIsTheRowOfTheKind)
{
    for (int kind : {1, 2, 3, 4, 0, 5})
    {
        SCOPED_TRACE(kind);
        auto box = open(kind, "x", false);
        ASSERT_EQ(box->icons().rows(), 5);
        const CImageMatrix& shown = box->iconStatic().images();
        if (kind < 1 || kind > 4)
        {
            // Kinds outside 1 to 4 get no icon at all, although row 0 does exist in the picture.
            EXPECT_TRUE(shown.isEmpty());
            continue;
        }
        ASSERT_FALSE(shown.isEmpty());
        const QImage pixels = shown.cell(0, 0).qPixmap().toImage();
        // The middle of the cell is compared, well away from the neighbouring rows.
        EXPECT_EQ(pixels.pixelColor(pixels.width() / 2, pixels.height() / 2), kIconRows[kind]);
    }
}

TEST_F(MessageBox, LoadingAgainKeepsTheLinesAndTheBand)
{
    load(boxSkin(5, m_lineHeight), boxHeight(5, m_lineHeight));
    auto box = open(1, "First\nSecond", false);
    const CWidgetStatic* first = box->lines().front().get();
    // A copy, taken to be compared with the list after the reload.
    const auto band = box->m_expandingControls;
    ASSERT_EQ(band.size(), 4u); // lines 3 to 5 and the check box
    box->ReloadSkin(false);
    ASSERT_EQ(box->lines().size(), 5u);
    // The line controls are reused and not made anew, so the plain pointers kept in the band stay
    // valid.
    EXPECT_EQ(box->lines().front().get(), first);
    EXPECT_EQ(box->m_expandingControls, band);
    for (size_t n = 2; n < 5; ++n)
        EXPECT_TRUE(box->lines()[n]->isHidden());

    // A skin with fewer lines drops the others, from the band as well.
    load(boxSkin(3, m_lineHeight), boxHeight(3, m_lineHeight));
    box->ReloadSkin(false);
    ASSERT_EQ(box->lines().size(), 3u);
    // The band holds pointers it does not own. A dropped line left in it would point to a
    // destroyed control, so with three lines only the third and the check box may remain.
    for (IWindow* control : box->m_expandingControls)
        EXPECT_TRUE(control == &box->checkBox() || control == box->lines()[2].get());
}

TEST_F(MessageBox, FailedStartClosesWithZero)
{
    // The skin lacks btn_no, and a box that is to ask yes or no cannot start without it. The
    // height is the same, as the other controls keep their places.
    load(boxSkin(5, 20, false), boxHeight(5, 20));
    auto box = open(4, "Quit?", true);
    // Closed at once: no window is left to show.
    EXPECT_FALSE(box->isWindow());
    // 0 is none of the button results 1, 5 and 6, so a caller can tell that no answer was given.
    EXPECT_EQ(box->modalResult(), 0);
}

TEST_F(MessageBox, DialogsAnswerBoxesWithTheSkinnedBox)
{
    // Any poker dialog: the box itself is one.
    CProbeBox owner(&m_state, &m_pump);
    const CMessageBoxFormData data(3, "Lost.", "box.caption", true, "Again", true);
    // The caller owns the new form, so it goes straight into a unique_ptr.
    std::unique_ptr<IForm> form(owner.createMessageBoxForm(data));
    auto* box = dynamic_cast<CMessageBoxDialog*>(form.get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_kind, 3);
    EXPECT_EQ(box->CMessageBoxFormData::m_text, data.m_text);
    EXPECT_EQ(box->m_caption, "box.caption");
    EXPECT_EQ(box->m_yesNo, 1);
    EXPECT_EQ(box->m_checkText, "Again");
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(box->skinPath(), "/message_box");
    EXPECT_EQ(box->placementKey(), "/message_box");

    // The short constructor: an information box with OK and nothing else.
    EXPECT_EQ(owner.m_kind, 1);
    EXPECT_EQ(owner.m_yesNo, 0);
    EXPECT_TRUE(owner.m_checkText.empty());
    EXPECT_FALSE(owner.isChecked());
}
