// Buttons: bands per state, fit-to-text, text rectangle, dialog ids, hold-to-click and
// keys; the buttons group; check boxes and radios.
#include "uitestutil.h"

#include "scl/private/qtimagebutton.h"
#include "scl/ui/cbuttonsgroup.h"
#include "scl/ui/widgets/cwidgetbutton.h"
#include "scl/ui/widgets/cwidgetcheckbox.h"
#include "scl/ui/widgets/cwidgetform.h"
#include "scl/ui/widgets/cwidgetrichedit.h"

#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

using namespace Poker::scl;
using lum::base::CStringUtf8;

namespace
{

// Keeps the senders in order of arrival as plain pointers it does not own. The tests count or
// compare them, which tells who reported as well as how often.
struct CClicks : IButtonEvents, ICheckBoxEvents
{
    void buttonClicked(IButton* b) override { buttons.push_back(b); }
    void checkBoxStateChanged(ICheckBox* c) override { boxes.push_back(c); }
    std::vector<IButton*> buttons;
    std::vector<ICheckBox*> boxes;
};

// The palette holds five colours, as many as the largest band count used here. A larger n would
// run past its end, so add colours before asking for more bands.
std::vector<QColor> bandColours(int n)
{
    const std::vector<QColor> all{Qt::darkBlue, Qt::darkRed, Qt::darkGreen, Qt::darkGray, Qt::darkMagenta};
    return std::vector<QColor>(all.begin(), all.begin() + n);
}

// Builds a button whose image has exactly the bands its style calls for: style 0 gets two, dark
// blue as band 0 and dark red as band 1. The button keeps a pointer to the clicks object, so
// declare that one first in a test.
std::unique_ptr<CWidgetButton> makeButton(IWindow* parent, CClicks& clicks, unsigned style, int id,
                                          bool fireOnPress = false, bool fit = false, int w = 40, int h = 16)
{
    auto b = std::make_unique<CWidgetButton>(&clicks, fireOnPress, fit);
    const int bands = IButton::imageColumnCount(style);
    b->create(parent, CPosition(10, 10, w, h), "", scltest::testFont(), style, id, nullptr,
              scltest::bandImage(w, h, bandColours(bands)));
    return b;
}

} // namespace

TEST(Button, BandCountsAndBandPerState)
{
    // Bit 0x4000 wins over the others and leaves a single band. Otherwise there are two bands plus
    // one for each of 0x8, 0x20 and 0x1000, which makes 5 with all three set.
    EXPECT_EQ(IButton::imageColumnCount(0x4000 | 0x8 | 0x20), 1);
    EXPECT_EQ(IButton::imageColumnCount(0x8 | 0x20 | 0x1000), 5);
    EXPECT_EQ(IButton::imageColumnCount(0), 2);
    const unsigned all = 0x8 | 0x20 | 0x1000;
    struct Case
    {
        unsigned state;
        unsigned style;
        int bands;
        int band;
    };
    // With every optional band present the order is normal 0, pressed 1, hover 2, disabled 3,
    // pressed with hover 4. Leaving one out moves the later ones down: with 0x20 alone the
    // disabled band is 2, not 3. A state without a band of its own uses band 0, or band 1 if it is
    // pressed.
    for (const Case& c :
         {Case{kDrawEnabled, all, 5, 0}, Case{kDrawEnabled | kDrawHover, all, 5, 2},
          Case{kDrawEnabled | kDrawPressed, all, 5, 1},
          Case{kDrawEnabled | kDrawPressed | kDrawHover, all, 5, 4}, Case{kDrawDisabled, all, 5, 3},
          Case{kDrawDisabled, 0x20, 3, 2}, Case{kDrawDisabled, 0, 2, 0},
          Case{kDrawEnabled | kDrawHover, 0, 2, 0}, Case{kDrawEnabled | kDrawPressed, 0x4000, 1, 0},
          // 0x1000 alone: pressed-and-hover falls back to an existing band.
          Case{kDrawEnabled | kDrawPressed | kDrawHover, 0x1000, 3, 1},
          Case{kDrawEnabled | kDrawPressed | kDrawHover, 0x1000, 2, 1}})
        EXPECT_EQ(IButton::bandForState(c.state, c.style, c.bands), c.band) << c.state << " " << c.style;
}

TEST(Button, DisabledWithoutImageFadesTo144)
{
    auto form = scltest::makeForm(200, 100);
    CClicks clicks;
    auto b = makeButton(form.get(), clicks, 0, 7, false, false, 40, 16);
    b->setEnabled(false);
    const QImage img = scltest::grabWidget(b->qWidget());
    // Band 0 (dark blue) drawn at 144/255 over transparency.
    EXPECT_NEAR(qAlpha(img.pixel(2, 2)), 144, 1);
    // Style 0 has no disabled band, so the button stays on band 0 and only the fading shows that
    // it is disabled.
    EXPECT_EQ(b->currentBand(), 0);
}

TEST(Button, FitToTextGrowsEveryCellOrNone)
{
    auto form = scltest::makeForm(300, 100);
    CClicks clicks;
    auto b = makeButton(form.get(), clicks, 0, 7, false, true, 40, 16);
    const CStringUtf8 text = "Fold it";
    // The button measures the text itself, so the expected width holds for any font: a text 50
    // wide gives cells of 70.
    const int tw = b->calcTextSize(text, 0).width;
    b->setText(text);
    EXPECT_EQ(b->images().cellWidth(), tw + 20);
    // The second band must grow with the first, otherwise a pressed button would be drawn at
    // another width than a released one.
    EXPECT_EQ(b->images().cell(0, 1).width(), tw + 20);
    EXPECT_EQ(b->position().width, tw + 20);
    const int before = b->images().cellWidth();
    // A text with a line break leaves the cells at the width the previous text gave them.
    b->setText("Two\nlines");
    EXPECT_EQ(b->images().cellWidth(), before);
}

TEST(Button, FitToTextTouchesNoCellWhenOneCannotTakeIt)
{
    auto form = scltest::makeForm(300, 100);
    CClicks clicks;
    // Cells 5 wide: no room for two caps, so no cell is widened.
    auto b = makeButton(form.get(), clicks, 0, 7, false, true, 5, 16);
    b->setText("Raise");
    EXPECT_EQ(b->images().cellWidth(), 5);
    // Both bands are read one by one, since the common cell width would not reveal a single cell
    // that had been widened.
    EXPECT_EQ(b->images().cell(0, 0).width(), 5);
    EXPECT_EQ(b->images().cell(0, 1).width(), 5);
}

TEST(Button, TextRectangleLeavesFiveAtEachSideAboveTen)
{
    auto form = scltest::makeForm(200, 100);
    CClicks clicks;
    auto b = makeButton(form.get(), clicks, 0, 7);
    // At 8 wide the rectangle comes back whole. At 40 wide, 5 is taken from each side, which
    // leaves 30 starting at x 5.
    EXPECT_EQ(b->textRect(CPosition(0, 0, 8, 16)), CPosition(0, 0, 8, 16));
    EXPECT_EQ(b->textRect(CPosition(0, 0, 40, 16)), CPosition(5, 0, 30, 16));
    // Margins are left, top, right, bottom and replace the automatic 5. The width becomes 40 - 2 -
    // 4 = 34 and the height 16 - 3 - 1 = 12.
    b->setTextMargins(2, 3, 4, 1);
    EXPECT_EQ(b->textRect(CPosition(0, 0, 40, 16)), CPosition(2, 3, 34, 12));
}

TEST(Button, DialogIdsAcceptRejectAndDefault)
{
    CClicks clicks;
    // Ids 1 and 0 equal QDialog's Accepted and Rejected codes and end the dialog with that result.
    // Id 5 is an ordinary button.
    for (int id : {1, 0, 5})
    {
        CWidgetForm dialog;
        dialog.createDialog(nullptr);
        auto b = makeButton(&dialog, clicks, 0, id);
        auto* qd = static_cast<QDialog*>(dialog.qObject());
        // Starts at a value that no id in the loop uses, so an unchanged -2 means the dialog never
        // finished.
        int result = -2;
        QObject::connect(qd, &QDialog::finished, [&](int r) { result = r; });
        qd->show();
        // Every button here becomes the default one except the one that rejects.
        EXPECT_EQ(b->button()->isDefault(), id != 0) << id;
        clicks.buttons.clear();
        b->click();
        // An ordinary id goes to the listener and leaves the dialog open. The two dialog ids do
        // the reverse: they close it and the listener hears nothing.
        if (id == 5)
        {
            EXPECT_EQ(clicks.buttons.size(), 1u);
            EXPECT_EQ(result, -2);
        }
        else
        {
            EXPECT_TRUE(clicks.buttons.empty()) << id;
            EXPECT_EQ(result, id) << id;
        }
    }
}

TEST(Button, HoldToClickFiresOnceAtTheTimerOrOnRelease)
{
    auto form = scltest::makeForm(200, 100);
    CClicks clicks;
    auto b = makeButton(form.get(), clicks, 0, 7, true);
    QWidget* w = b->qWidget();
    // Held past the timer: one click at the timer, none on release.
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The press is only pending at this point: the button still shows its normal band and nobody
    // has been told.
    EXPECT_TRUE(b->isPressPending());
    EXPECT_EQ(b->currentBand(), 0);
    EXPECT_TRUE(clicks.buttons.empty());
    // The timer handler is called directly, so the test need not wait for real time to pass.
    b->onPressTimer();
    EXPECT_EQ(clicks.buttons.size(), 1u);
    // The pressed band appears once the timer has fired, not at the moment of the press.
    EXPECT_EQ(b->currentBand(), 1);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(clicks.buttons.size(), 1u);
    // Released early: one click on release; the stale timer adds none.
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(clicks.buttons.size(), 2u);
    // The release has already used up this press, so a late timer call must find nothing pending.
    b->onPressTimer();
    EXPECT_EQ(clicks.buttons.size(), 2u);
}

// A click whose handler closes the button's window with it (a dialog's OK) leaves nothing to run
// on the button after the click.
TEST(Button, AClickThatDeletesTheButtonEndsTheRelease)
{
    auto form = scltest::makeForm(200, 100);
    std::unique_ptr<CWidgetButton> b;
    // The action is a std::function because it has to capture the button and its widget, which
    // exist only after the listener has been passed to the constructor.
    struct CCloser : IButtonEvents
    {
        std::function<void()> close;
        void buttonClicked(IButton*) override { close(); }
    } closer;
    b = std::make_unique<CWidgetButton>(&closer, false, false);
    b->create(form.get(), CPosition(10, 10, 40, 16), "", scltest::testFont(), 0, 7, nullptr,
              scltest::bandImage(40, 16, bandColours(1)));
    // A QPointer turns null by itself when its widget is destroyed, which serves both the handler
    // below and the final check.
    QPointer<QWidget> w = b->qWidget();
    closer.close = [&]
    {
        // The wrapper goes first. If that already destroys the widget, the QPointer is null and
        // the delete does nothing; a raw pointer would risk a double delete here.
        b.reset();
        delete w.data();
    };
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The handler runs inside this call, so the release code must not touch the button or its
    // widget once the click has been reported.
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(b, nullptr);
    EXPECT_TRUE(w.isNull());
}

TEST(Button, UpAndDownReachTheParent)
{
    auto form = scltest::makeForm(200, 100);
    CClicks clicks;
    auto b = makeButton(form.get(), clicks, 0, 7);
    for (int key : {Qt::Key_Up, Qt::Key_Down})
    {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(b->qWidget(), &e);
        // A key event starts out accepted, and Qt passes it on to the parent when a widget ignores
        // it. Finding it unaccepted shows that the button did not keep the key for itself.
        EXPECT_FALSE(e.isAccepted());
    }
}

TEST(Button, PushedLookSurvivesRecreation)
{
    auto form = scltest::makeForm(200, 100);
    CClicks clicks;
    auto b = makeButton(form.get(), clicks, 0, 7);
    b->setPushed(true);
    EXPECT_TRUE(b->getDrawState() & kDrawPressed);
    // The second create passes no image and says nothing about the pushed state, so both the flag
    // and the pressed band have to come from what the object remembers.
    b->create(form.get(), CPosition(10, 10, 40, 16), "", scltest::testFont(), 0, 7);
    EXPECT_TRUE(b->isPushed());
    EXPECT_EQ(b->currentBand(), 1);
}

TEST(ButtonsGroup, PushCheckAndReset)
{
    auto form = scltest::makeForm(300, 100);
    CClicks clicks;
    auto a = makeButton(form.get(), clicks, 0x8 | 0x2, 11);
    auto b = makeButton(form.get(), clicks, 0x8 | 0x2, 12);
    auto c = makeButton(form.get(), clicks, 0x8 | 0x2, 13);
    CButtonsGroup group;
    // The null entry must be tolerated, and the calls below have to work with it in the list.
    group.add({a.get(), b.get(), c.get(), nullptr});
    // A checked button stays down whatever else is pushed, and it loses bit 0x2: its style goes
    // from 0xA to 0x8.
    group.check(a.get(), true);
    group.push(b.get());
    EXPECT_EQ(a->styleFlags(), 0x8u);
    // Pushing c lets go of b, which ends with its full style 0xA, while the checked a stays down.
    // Only c counts as the pushed one, hence id 13.
    group.push(c.get());
    EXPECT_TRUE(a->isPushed());
    EXPECT_FALSE(b->isPushed());
    EXPECT_EQ(b->styleFlags(), 0xAu);
    EXPECT_TRUE(c->isPushed());
    EXPECT_EQ(group.getPushedID(), 13);
    // Pushing the checked button makes it the pushed one.
    group.push(a.get());
    // Index 0 is the place of a in the order given to add.
    EXPECT_EQ(group.getPushedIdx(), 0);
    EXPECT_FALSE(c->isPushed());
    // Reset releases checked and pushed buttons alike and gives bit 0x2 back to the one that had
    // lost it.
    group.reset();
    for (auto* x : {a.get(), b.get(), c.get()})
    {
        EXPECT_FALSE(x->isPushed());
        EXPECT_EQ(x->styleFlags(), 0xAu);
    }
    EXPECT_EQ(group.getPushedButton(), nullptr);
}

namespace
{

// Width and height are passed as 0, so the box takes its size from its cell and text. With images
// off it gets an empty image instead of 16 by 16 cells.
std::unique_ptr<CWidgetCheckBox> makeBox(IWindow* parent, CClicks& clicks, unsigned style, bool images = true)
{
    auto c = std::make_unique<CWidgetCheckBox>(&clicks);
    CPosition pos(10, 10, 0, 0);
    c->create(parent, pos, "", scltest::testFont(), style, 20, nullptr,
              images ? scltest::bandImage(16, 16, bandColours(ICheckBox::imageColumnCount(style)))
                     : CImage());
    return c;
}

} // namespace

TEST(CheckBox, StateChangesReportOnlyWhatThePlayerDid)
{
    auto form = scltest::makeForm(300, 100);
    CClicks clicks;
    auto c = makeBox(form.get(), clicks, 0);
    // A new box is unchecked, so this changes nothing, and no change means no report even though
    // one is asked for.
    c->setCheckState(false, true);
    EXPECT_TRUE(clicks.boxes.empty());
    c->setCheckState(true, false);
    EXPECT_TRUE(c->checkState());
    EXPECT_TRUE(clicks.boxes.empty());
    c->setCheckState(false, true);
    EXPECT_EQ(clicks.boxes.size(), 1u);
    c->setEnabled(false);
    // A disabled box still takes the new state but stays silent, so the count remains at the one
    // report from before.
    c->setCheckState(true, true);
    EXPECT_TRUE(c->checkState());
    EXPECT_EQ(clicks.boxes.size(), 1u);
}

TEST(CheckBox, WidthFollowsCellAndText)
{
    auto form = scltest::makeForm(300, 100);
    CClicks clicks;
    auto c = makeBox(form.get(), clicks, 0);
    auto plain = makeBox(form.get(), clicks, 0, false);
    const CStringUtf8 text = "Auto post blinds";
    const int tw = c->calcTextSize(text, 0).width;
    c->setText(text);
    plain->setText(text);
    // With an image the width is the 16 wide cell, a gap of 2 and the text; without one it is 20
    // plus the text. A text 90 wide gives 108 and 110.
    EXPECT_EQ(c->position().width, 16 + 2 + tw);
    EXPECT_EQ(plain->position().width, 20 + tw);
    EXPECT_GE(plain->position().height, 20);
}

TEST(CheckBox, RadiosJoinTheLastGroupAndNeverReportUnchecked)
{
    auto form = scltest::makeForm(300, 100);
    CClicks clicks;
    auto r1 = makeBox(form.get(), clicks, kCheckBoxRadioStartsGroup);
    auto r2 = makeBox(form.get(), clicks, kCheckBoxRadio);
    EXPECT_TRUE(r1->isRadio());
    ASSERT_NE(qobject_cast<QRadioButton*>(r2->qWidget()), nullptr);
    r1->click();
    r2->click();
    EXPECT_FALSE(r1->checkState());
    // Checking r2 unchecks r1, yet the list holds one entry for each click and none for the radio
    // that was switched off.
    EXPECT_EQ(clicks.boxes, (std::vector<ICheckBox*>{r1.get(), r2.get()}));
    // Re-created without radio bits: still a radio, still checked, no event.
    r2->create(form.get(), CPosition(10, 10, 0, 0), "", scltest::testFont(), 0, 20);
    EXPECT_TRUE(r2->isRadio());
    EXPECT_NE(qobject_cast<QRadioButton*>(r2->qWidget()), nullptr);
    EXPECT_TRUE(r2->checkState());
    EXPECT_EQ(clicks.boxes.size(), 2u);
}

TEST(CheckBox, RecreatedCheckedWithoutEvent)
{
    auto form = scltest::makeForm(300, 100);
    CClicks clicks;
    auto c = makeBox(form.get(), clicks, 0);
    c->setCheckState(true, false);
    c->create(form.get(), CPosition(10, 10, 0, 0), "", scltest::testFont(), 0, 20);
    EXPECT_TRUE(c->checkState());
    // A radio button is not a QCheckBox, so the cast also proves that the new widget is of the
    // right kind.
    EXPECT_NE(qobject_cast<QCheckBox*>(c->qWidget()), nullptr);
    EXPECT_TRUE(clicks.boxes.empty());
}

namespace
{

// Counts the reloads and still passes each one on, so the control behaves as it would without the
// counter.
class CCountingRichEdit : public CWidgetRichEdit
{
public:
    using CWidgetRichEdit::CWidgetRichEdit;
    void reloadImageResources() override
    {
        ++reloads;
        CWidgetRichEdit::reloadImageResources();
    }
    int reloads = 0;
};

struct CNoRichEvents : IRichEditEvents
{
};

// A form whose content size is what the test says, whatever its window's size.
class CSizedForm : public CWidgetForm
{
public:
    // The scale of the form's children can be set by assigning to content, without depending on
    // how the platform sizes a real window.
    CSize contentSize() const override { return content; }
    CSize content{400, 300};
};

} // namespace

TEST(ButtonLayout, ScaledFormReCutsBandsAndReloadsRichEditIcons)
{
    CSizedForm form;
    form.createTopLevelForm(nullptr);
    form.setDesignSize(CSize(400, 300));
    CClicks clicks;
    auto b = std::make_unique<CWidgetButton>(&clicks, false, false);
    b->setScaling(CScaling(2, 2, 2, 2));
    b->create(&form, CPosition(40, 30, 40, 16), "", scltest::testFont(), 0, 7, nullptr,
              scltest::bandImage(40, 16, bandColours(2)));
    b->setIcon(scltest::bandImage(10, 10, bandColours(2)), CPosition(2, 3, 10, 10));
    b->setTextMargins(4, 2, 4, 2);
    CNoRichEvents richEvents;
    auto rich = std::make_unique<CCountingRichEdit>(&richEvents);
    rich->setScaling(CScaling(2, 2, 2, 2));
    CPosition pos(100, 100, 200, 100);
    pos.fixedWidth = pos.fixedHeight = true;
    rich->create(&form, pos, "", scltest::testFont(), 0, 8);
    // Creating the control may already have loaded icons, so the test compares against this count
    // and not against zero.
    const int reloadsBefore = rich->reloads;

    // The content size must be changed before the resize call, so that the form reports the new
    // size while it lays out its children.
    form.content = CSize(600, 450);
    // The qualified name calls the base version directly and skips any override in the widget
    // form. Both directions grow by 1.5, as 600 / 400 and 450 / 300.
    form.IForm::formResized(CSize(400, 300), CSize(600, 450));
    EXPECT_EQ(b->position(), CPosition(60, 45, 60, 24));
    EXPECT_EQ(b->images().cellWidth(), 60);
    EXPECT_EQ(b->images().cellHeight(), 24);
    EXPECT_EQ(b->images().cell(0, 1).width(), 60);
    // The icon scales by the same 1.5 and whole numbers are kept: y 3 becomes 4.5 and ends as 4,
    // while 10 becomes 15.
    EXPECT_EQ(b->icon().position, CPosition(3, 4, 15, 15));
    EXPECT_EQ(b->textMargins(), CTextMargins(6, 3, 6, 3));
    // One resize must lead to exactly one reload of the icons.
    EXPECT_EQ(rich->reloads, reloadsBefore + 1);

    // Back at the design size the bands are cut from their design size again.
    form.content = CSize(400, 300);
    form.IForm::formResized(CSize(600, 450), CSize(400, 300));
    // Going up and back must give the exact starting numbers, for the margins too, so no rounding
    // loss may build up over repeated resizes.
    EXPECT_EQ(b->images().cellWidth(), 40);
    EXPECT_EQ(b->images().cellHeight(), 16);
    EXPECT_EQ(b->textMargins(), CTextMargins(4, 2, 4, 2));
}
