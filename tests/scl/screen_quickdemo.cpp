// The demo form built by one code path on either back end: the same controls at the same
// places through the control interfaces' factories, shown in a real window and saved as
// "demo-widgets.png" and "demo-quick.png".
#include "demoform.h"

#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/iform.h"
#include "scl/ui/iprogressbar.h"
#include "scl/ui/istatic.h"
#include "scl/ui/itouchedlistview.h"
#include "scl/ui/itrackbar.h"

#include <QPainter>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Poker::scl;
using lum::base::CStringUtf8;

namespace quickdemo
{

// Draws with the given function on a transparent pixmap of w by h pixels and returns the result as
// a CImage. The function gets a painter with antialiasing already on and must not end it.
CImage paintedImage(int w, int h, const std::function<void(QPainter&)>& paint)
{
    QPixmap pixmap(w, h);
    // A new pixmap holds undefined pixels; without this fill the corners outside the rounded
    // shapes would show them.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    // Ends painting before the pixmap is handed over, so that no painter is still active on it
    // when the image takes it.
    p.end();
    CImage image;
    image.setPixmap(pixmap);
    return image;
}

// Rounded bands, one per row, in the given colours.
CImage roundedBands(int w, int h, const std::vector<QColor>& colours)
{
    // The rows are stacked downwards, so the picture is as high as all of them together: five
    // colours of height 34 make 170 pixels. An empty list would give a pixmap of no height.
    return paintedImage(w, h * static_cast<int>(colours.size()),
                        [&](QPainter& p)
                        {
                            for (size_t i = 0; i < colours.size(); ++i)
                            {
                                p.setBrush(colours[i]);
                                p.setPen(QPen(colours[i].lighter(150), 1));
                                // The half-pixel inset keeps the one-pixel outline inside its own
                                // row. With h = 34, row 2 runs from 68.5 to 101.5, so its outline
                                // covers 68 to 102 and does not bleed into row 3.
                                p.drawRoundedRect(QRectF(0.5, i * h + 0.5, w - 1, h - 1), h / 4.0, h / 4.0);
                            }
                        });
}

// One listener for all the controls of the demo. It supplies the list view's rows and ignores
// every click and change, since the test only looks at the picture.
struct CDemoListener : IButtonEvents,
                       ICheckBoxEvents,
                       ITrackBarEvents,
                       IEditEvents,
                       IComboBoxEvents,
                       ITouchedListViewEvents
{
    // Three rows of 28 fill the list's height of 84 exactly.
    int listViewRowCount(ITouchedListView*) override { return 3; }
    void listViewCellData(ITouchedListView*, int row, int, bool, CTouchedListViewCellData& data) override
    {
        const char* names[] = {"Alice", "Bob", "Carol"};
        const char* stacks[] = {"1 200", "860", "2 415"};
        // The remainder keeps the index inside the three-element arrays for any row number that is
        // not negative.
        data.leftText = names[row % 3];
        data.rightText = stacks[row % 3];
    }
    void listViewCellClicked(ITouchedListView*, int, int, const CPoint&) override {}
    void buttonClicked(IButton*) override {}
    void checkBoxStateChanged(ICheckBox*) override {}
    void trackBarValueChanged(ITrackBar*, int) override {}
    void comboBoxSelectionChanged(IComboBox*, int) override {}
};

// A fixed rectangle given by its top-left corner, anchored by the alignments.
CPosition at(int x, int y, int w, int h, int hAlign = 0, int vAlign = 0)
{
    // The position's x and y name the anchor point, not the corner, so the corner is moved by half
    // or all of the size. For example x = 40, w = 720 gives 400 when centred (1) and 760 when
    // right-aligned (2); y = 30, h = 44 centred gives 52.
    CPosition pos(x + (hAlign == 1   ? w / 2
                       : hAlign == 2 ? w
                                     : 0),
                  y + (vAlign == 1   ? h / 2
                       : vAlign == 2 ? h
                                     : 0),
                  w, h);
    pos.hAlign = hAlign;
    pos.vAlign = vAlign;
    pos.fixedWidth = pos.fixedHeight = true;
    return pos;
}

// The demo form and its controls on one back end.
class CDemo
{
public:
    // Only stores the back end's number, which every factory call later receives; nothing is
    // created before build().
    explicit CDemo(int subsystem) : m_subsystem(subsystem) {}
    ~CDemo()
    {
        // The controls were created inside the form's window, so they are deleted first. The
        // listener is declared ahead of both members and outlives them.
        m_controls.clear();
        m_form.reset();
    }

    // Creates the form and then each control in the same pattern: make it through its factory,
    // hand it to keep() so that it is owned at once, then create it on the form. The window is
    // shown last, when everything is in place. Assertions make this return early, so the caller
    // has to check for a fatal failure.
    void build()
    {
        m_form.reset(IForm::createInstance(m_subsystem));
        ASSERT_NE(m_form, nullptr);
        m_form->createTopLevelForm(nullptr);
        IWindow* form = WIN(m_form.get());
        form->setText(m_subsystem == 0 ? "Demo table (Widgets)" : "Demo table (Quick)");
        form->setClientSize(800, 600);
        m_form->setBackgroundImage(scltest::demoBackground());

        const CFont title("DejaVu Sans", 20, true, false, false, 5, CColor(0xFFFFFFFFu));
        const CFont white("DejaVu Sans", 10, true, false, false, 5, CColor(0xFFFFFFFFu));
        const CFont label("DejaVu Sans", 10, false, false, false, 5, CColor(0xFFFFFFFFu));
        const CFont dark("DejaVu Sans", 10, false, false, false, 5, CColor(0xFF202020u));

        addStatic(at(40, 30, 720, 44), "Kav Poker demo table", title, 1);
        addStatic(at(250, 200, 300, 30), "Pot: 1 250", white, 1);
        addStatic(at(70, 430, 200, 22), "Bet size", label, 0);
        addStatic(at(560, 540, 200, 30), "Seat 3 of 9", label, 2);

        const std::vector<QColor> buttonRows = {QColor(40, 110, 170), QColor(200, 110, 30),
                                                QColor(70, 160, 220), QColor(110, 110, 110),
                                                QColor(190, 50, 60)};
        // The three buttons start at x = 250, 360 and 470, which leaves gaps of 10 between widths
        // of 100, and get the identifiers 100 to 102. They share one picture layout with a band
        // for each state, the first being the blue that the test looks for.
        const char* names[] = {"Fold", "Check", "Raise"};
        for (int i = 0; i < 3; ++i)
        {
            IButton* b = IButton::createInstance(m_subsystem, &m_listener);
            keep(b);
            b->create(form, at(250 + i * 110, 250, 100, 34), names[i], white,
                      kButtonHotImage | kButtonDisabledImage | kButtonPressedHotImage, 100 + i, nullptr,
                      roundedBands(100, 34, buttonRows));
        }

        ICheckBox* box = ICheckBox::createInstance(m_subsystem, &m_listener);
        keep(box);
        box->create(form, at(70, 300, 180, 22), "Auto post blinds", label, 0, 110, nullptr,
                    scltest::checkBands());
        box->setCheckState(true, false);

        IEdit* edit = IEdit::createInstance(m_subsystem, &m_listener);
        keep(edit);
        // Centred vertically, so at() turns the top edge 340 into the anchor 354; the field still
        // covers 340 to 368.
        edit->create(form, at(70, 340, 160, 28, 0, 1), "", dark, 0, 111,
                     roundedBands(160, 28, {QColor(235, 235, 225)}));
        WIN(edit)->setText("120");

        ITrackBar* slider = ITrackBar::createInstance(m_subsystem, &m_listener);
        keep(slider);
        slider->setProgressImage(roundedBands(300, 20, {QColor(210, 170, 60)}));
        slider->create(form, at(70, 460, 300, 20), 0, 112, roundedBands(300, 20, {QColor(20, 50, 35)}),
                       paintedImage(20, 20,
                                    [](QPainter& p)
                                    {
                                        p.setBrush(QColor(240, 240, 240));
                                        p.setPen(QPen(QColor(120, 120, 120), 1));
                                        p.drawEllipse(QRectF(1, 1, 18, 18));
                                    }));
        // The range is set before the value, so that 40 already lies inside it.
        slider->setMinimum(0);
        slider->setMaximum(100);
        slider->setValue(40);

        IComboBox* combo = IComboBox::createInstance(m_subsystem, &m_listener);
        keep(combo);
        combo->create(
            form, at(540, 340, 190, 28), white, kStyleHotImage, 113,
            roundedBands(190, 28, {QColor(40, 110, 170), QColor(30, 80, 130), QColor(70, 160, 220)}));
        combo->setTextHAlign(0);
        for (const char* stake : {"Hold'em 10 / 20", "Omaha 25 / 50", "Stud 5 / 10"})
            combo->addItem(stake);
        combo->setCurrentIndex(0);

        IProgressBar* bar = IProgressBar::createInstance(m_subsystem, 1);
        keep(bar);
        // Two rows: the track, then the fill.
        bar->images().loadImage(roundedBands(190, 20, {QColor(20, 50, 35), QColor(60, 150, 220)}), 1, 2);
        bar->create(form, at(540, 460, 190, 20), label, 0, 114);
        // Only an empty range is replaced, a range the bar already has is kept; 65 needs room
        // between the two ends.
        if (bar->minimum() == bar->maximum())
            bar->setMaximum(100);
        bar->setValue(65);
        bar->setTextVisible(true);

        ITouchedListView* list = ITouchedListView::createInstance(m_subsystem, &m_listener, false);
        keep(list);
        // A reference to the list's own description, so the assignments below change the list
        // directly. They are made before create(), which takes its font from the same description.
        CTouchedListViewCellDesc& d = list->cellDesc(CStringUtf8());
        d.size = CSize(200, 28);
        d.normalColor = CColor(245, 245, 240, 255);
        d.selectedColor = CColor(50, 100, 180, 255);
        d.selectedTextColor = CColor(255, 255, 255, 255);
        // Both texts are anchored at y = 14, the middle of the 28 high cell. The left one starts
        // at x = 10; the right one is right-aligned at 190, so its width of 70 reaches back to
        // 120.
        d.leftText.position = CPosition(10, 14, 120, 22, 0, 1);
        d.leftText.font = CFont("DejaVu Sans", 10, true, false, false, 5, CColor(20, 20, 40, 255));
        const CFont cellFont = d.leftText.font;
        d.rightText.position = CPosition(190, 14, 70, 22, 2, 1);
        d.rightText.font = CFont("DejaVu Sans", 10, false, false, false, 5, CColor(20, 110, 40, 255));
        // The list's font is its cells' left-text font.
        list->create(form, at(300, 368, 200, 84), cellFont, 0, 115);
        list->updateRows(0);
        // Selects the second of the three rows, so that the picture has both selected and
        // unselected cells.
        list->setSelectedIndex(1);

        form->showWindow(true);
    }

    IWindow* form() const { return WIN(m_form.get()); }

    // The window's content as drawn.
    QImage grab()
    {
        // Runs the event loop for a while so that pending drawing gets done before the window is
        // read.
        QTest::qWait(200);
        CImage image;
        // A failed grab becomes a null image, which the test's first check on the picture reports.
        if (!form()->grabImage(image, CPoint(0, 0)))
            return QImage();
        return image.qPixmap().toImage().convertToFormat(QImage::Format_RGB32);
    }

private:
    // Takes ownership of a control through its window interface, which lets one list hold controls
    // of different kinds. Call it straight after the factory, before anything else can fail.
    template <typename T> void keep(T* control)
    {
        ASSERT_NE(control, nullptr);
        m_controls.emplace_back(WIN(control));
    }

    void addStatic(const CPosition& pos, const char* text, const CFont& font, int align)
    {
        IStatic* s = IStatic::createInstance(m_subsystem, nullptr);
        keep(s);
        // The position comes in with its plain top-left corner, as the callers pass no alignment,
        // and is anchored anew here, centred vertically. Passing an already aligned one would
        // shift it twice. As keep() has just added the control, the identifiers start at 11.
        s->create(form(), at(pos.x, pos.y, pos.width, pos.height, align, 1), text, font, 0,
                  10 + static_cast<int>(m_controls.size()));
    }

    int m_subsystem;
    CDemoListener m_listener;
    std::unique_ptr<IForm> m_form;
    std::vector<std::unique_ptr<IWindow>> m_controls;
};

// One run of the test: the number of the back end, 0 for Widgets and 1 for Quick, and the base
// name of its picture.
struct CShot
{
    int subsystem;
    const char* file;
};

class QuickDemoScreen : public ::testing::TestWithParam<CShot>
{
};

// The Quick renderer frees the textures of deleted images at its next frame: one more
// frame, in a window of its own, lets it do so before the program ends.
void flushQuickTextures()
{
    QQuickWindow window;
    window.resize(10, 10);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Grabbing renders a frame, and that is the frame in which the waiting textures are freed.
    window.grabWindow();
}

TEST_P(QuickDemoScreen, SameControlsAtTheSamePlaces)
{
    // Declared before the demo, so it is destroyed after it: the flush runs when the demo's
    // controls and images are gone, and it runs on the early returns too.
    struct CFlush
    {
        ~CFlush() { flushQuickTextures(); }
    } flush;
    CDemo demo(GetParam().subsystem);
    demo.build();
    // A fatal assertion inside build() only leaves build(); without this check the test would go
    // on with a half-made form.
    if (HasFatalFailure())
        return;
    const QImage shot = demo.grab();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GE(shot.width(), 800);
    EXPECT_GE(shot.height(), 600);
    ASSERT_TRUE(shot.save(scltest::screenshotPath(GetParam().file)));
    // The felt is drawn and the buttons are: a fold button's blue at its place.
    const QColor felt = shot.pixelColor(400, 150);
    EXPECT_GT(felt.green(), felt.red()) << GetParam().file;
    // This point is 12 right of and 6 below the corner of the first button at (250, 250): past its
    // rounded corner and away from the centred caption, so it shows the band's own colour (40,
    // 110, 170).
    const QColor button = shot.pixelColor(262, 256);
    EXPECT_GT(button.blue(), button.red()) << GetParam().file;
}

INSTANTIATE_TEST_SUITE_P(BackEnds, QuickDemoScreen,
                         ::testing::Values(CShot{0, "demo-widgets"}, CShot{1, "demo-quick"}),
                         [](const ::testing::TestParamInfo<CShot>& info)
                         { return info.param.subsystem == 0 ? "Widgets" : "Quick"; });

} // namespace quickdemo
