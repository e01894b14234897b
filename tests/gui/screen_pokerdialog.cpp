// A sample poker dialog of a test skin started on a 1280 x 800 and on a 1920 x 1080 screen,
// under a real window system: "dialog-1280.png" and "dialog-1920.png".
#include "controlskin.h"
#include "sessiondouble.h"

#include "cdm/cnotificationqueue.h"
#include "cdm/iclientsessionstate.h"
#include "cdm/iexternalworker.h"
#include "clientcore/notify/cnotificationpump.h"
#include "config/clocalizedstringbundle.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/clistbox.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QTest>

#include <memory>

using namespace Poker::gui;
using namespace Poker::scl;
using namespace guitest;
using lum::base::CStringUtf8;

namespace pokerdialogscreen
{

// Positions are in units of the 800 x 500 original size, and writeAssets draws its images to
// match: btn.png holds two bands of 160 x 44 for the two buttons of that size. The desktop
// template ties this size to a 1280 x 800 area, so a fitted area of 1184 x 740 gives the factor
// 740 / 800 = 0.925. LoadSkin spells the element names again in its paths, so a renamed element
// has to change in both places.
const char* const kSkin = R"(<skin>
<seat_dialog><img src='bg.png'/><original-size w='800' h='500'/><min-size w='480' h='300'/>
  <resize x='K' y='K' w='K' h='K' apply-to-scaled='true'/>
  <default-size-template id='desktop'/>
  <font face='DejaVu Sans' size='11' color='#ffffff'/>
  <st-caption><pos x='30' y='18' w='740' h='36'/><font face='DejaVu Sans' size='17' bold='true' color='#ffe070'/></st-caption>
  <lbl_stack><pos x='30' y='80' w='300' h='24'/></lbl_stack>
  <stack><pos x='30' y='126' w='300' h='32' valign='middle'/><img src='edit.png'/><offset l='10' t='0' r='10' b='0'/>
    <font face='DejaVu Sans' size='12' color='#202020'/></stack>
  <auto_rebuy><pos x='30' y='160' w='300' h='24'/><img src='chk.png'/></auto_rebuy>
  <seats><pos x='380' y='80' w='390' h='300'/><font face='DejaVu Sans' size='12' color='#202020'/></seats>
  <btn_cancel><pos x='420' y='420' w='160' h='44'/><img src='btn.png' hasHot='false'/>
    <font face='DejaVu Sans' size='13' bold='true' color='#ffffff'/></btn_cancel>
  <btn_sit><pos x='610' y='420' w='160' h='44'/><img src='btn.png' hasHot='false'/>
    <font face='DejaVu Sans' size='13' bold='true' color='#ffffff'/></btn_sit>
</seat_dialog>
<default-size>
  <template id='desktop' save-proportions='true'><original-size><pos w='1280' h='800'/></original-size></template>
</default-size>
</skin>)";

using CSessionState = guitest::CFakeSessionState;

// One sink serves the edit, the check box, the list and the buttons, so the same address goes to
// each of their createInstance calls. The test looks at layout only, so these handlers are empty
// and the remaining events keep their inherited bodies.
class CEvents : public IButtonEvents, public ICheckBoxEvents, public IEditEvents, public IListBoxEvents
{
public:
    void buttonClicked(IButton*) override {}
    void checkBoxStateChanged(ICheckBox*) override {}
};

// A seat dialog: caption, a stake edit, a check box, the seat list and two buttons.
class CSeatDialog : public CWidgetPokerDialog
{
public:
    // The loader is kept by reference and has to outlive the dialog. The screen size is handed in
    // and returned by the two size overrides below, so the test chooses the screen to lay out for
    // instead of taking that of the real monitor.
    CSeatDialog(CResLoader& loader, CSessionState* state, Poker::cc::CNotificationPump* pump, CSize screen)
        : CWidgetPokerDialog(state, pump, nullptr, false), m_loader(loader), m_screen(screen)
    {
        // The test holds the dialog as a local variable, so the object must not be deleted when
        // its window closes.
        m_deleteOnClose = false;
    }
    // In a destructor this call resolves to the override of this class, and it runs while the
    // control members still exist. From the base destructor the override could no longer be
    // reached.
    ~CSeatDialog() override { destroyWindow(); }

    CResLoader& resLoader() const override { return m_loader; }
    CStringUtf8 skinPath() const override { return "/seat_dialog"; }
    CStringUtf8 placementKey() const override { return "/seat_dialog"; }
    Poker::CLocalizedStringBundle& stringBundle() const override
    {
        return Poker::CLocalizedStringBundle::instance();
    }
    // Takes 40 pixels off the height, as a task bar would: a 1280 x 800 screen leaves 1280 x 760.
    CSize availableScreenSize() const override { return CSize(m_screen.width, m_screen.height - 40); }
    CSize fullScreenSize() const override { return m_screen; }

    void LoadSkin() override
    {
        // The caption static shows the window title.
        setText("Take a seat at Rigel 6-max");
        CWidgetPokerDialog::LoadSkin();
        CResLoader& loader = resLoader();
        // m_label stands for all six controls, since they are created together. A further call
        // skips the creation and loads the skin into the objects that already exist.
        if (!m_label)
        {
            m_label.reset(IStatic::createInstance(0, nullptr));
            m_stack.reset(IEdit::createInstance(0, &m_events));
            m_rebuy.reset(ICheckBox::createInstance(0, &m_events));
            m_seats = std::make_unique<CListBox>(&m_events);
            m_cancel.reset(IButton::createInstance(0, &m_events));
            m_sit.reset(IButton::createInstance(0, &m_events));
        }
        // Each control gets its own id, 10 to 15, and a path whose last part is an element of
        // kSkin.
        loader.loadStatic(this, 10, "/seat_dialog/lbl_stack", 0, "Chips to bring (20 - 200)", *m_label);
        loader.loadEdit(this, 11, "/seat_dialog/stack", 0, "", *m_stack);
        WIN(m_stack.get())->setText("150.00");
        loader.loadCheckBox(this, 12, "/seat_dialog/auto_rebuy", 0, "Top up automatically", *m_rebuy);
        loader.loadListBox(this, 13, "/seat_dialog/seats", 0, *m_seats);
        for (const char* seat : {"Seat 2: free", "Seat 5: free", "Seat 6: free"})
            m_seats->addItem(seat, 0);
        // The selection follows the loop because the row has to exist before it can be chosen.
        m_seats->setCurrentRow(1);
        loader.loadButton(this, 14, "/seat_dialog/btn_cancel", 0, "Cancel", *m_cancel);
        loader.loadButton(this, 15, "/seat_dialog/btn_sit", 0, "Take seat", *m_sit);
    }
    // The child windows go before the dialog's own window. The null test covers a dialog whose
    // LoadSkin has not run yet, where the six pointers are still empty.
    void destroyWindow() override
    {
        // A braced list in a range-for needs one element type, hence the cast of the concrete
        // CListBox next to the WIN results.
        for (IWindow* w : {WIN(m_label.get()), WIN(m_stack.get()), WIN(m_rebuy.get()),
                           static_cast<IWindow*>(m_seats.get()), WIN(m_cancel.get()), WIN(m_sit.get())})
            if (w)
                w->destroyWindow();
        CWidgetPokerDialog::destroyWindow();
    }

    CResLoader& m_loader;
    CSize m_screen;
    // Members are destroyed in reverse order, so this sink outlives the controls below, which were
    // given its address.
    CEvents m_events;
    std::unique_ptr<IStatic> m_label;
    std::unique_ptr<IEdit> m_stack;
    std::unique_ptr<ICheckBox> m_rebuy;
    std::unique_ptr<CListBox> m_seats;
    std::unique_ptr<IButton> m_cancel;
    std::unique_ptr<IButton> m_sit;
};

// Draws the four images named in kSkin into the skin tree, so the test needs no image files of its
// own. A changed size here has to be matched in the skin positions and in the band arithmetic.
void writeAssets(const CSkinTree& tree)
{
    const auto save = [&tree](const char* name, const QImage& image) { saveSkinImage(tree, name, image); };
    save("bg.png", paintImage(800, 500,
                              [](QPainter& p)
                              {
                                  QLinearGradient g(0, 0, 0, 500);
                                  g.setColorAt(0, QColor(26, 60, 96));
                                  g.setColorAt(1, QColor(10, 26, 44));
                                  p.fillRect(0, 0, 800, 500, g);
                                  p.setPen(QPen(QColor(200, 170, 60), 3));
                                  p.drawRoundedRect(QRectF(6, 6, 788, 488), 14, 14);
                                  p.setPen(QPen(QColor(200, 170, 60, 120), 1));
                                  // The divider spans the width of the caption (30 to 30 + 740 =
                                  // 770) and lies 10 below its bottom edge at 18 + 36 = 54.
                                  p.drawLine(30, 64, 770, 64);
                              }));
    save("edit.png", paintImage(300, 32,
                                [](QPainter& p)
                                {
                                    p.setBrush(QColor(250, 250, 245));
                                    p.setPen(QPen(QColor(120, 120, 120), 1));
                                    // The half-pixel inset keeps the 1-pixel outline inside the
                                    // image: its centre runs from 0.5 to 299.5, so it covers 0 to
                                    // 300.
                                    p.drawRoundedRect(QRectF(0.5, 0.5, 299, 31), 5, 5);
                                }));
    save("chk.png", paintImage(18, 36,
                               [](QPainter& p)
                               {
                                   // Two cells of 18 x 18, one above the other, with the same
                                   // empty box in both.
                                   for (int i = 0; i < 2; ++i)
                                   {
                                       p.setBrush(Qt::white);
                                       p.setPen(QPen(QColor(60, 60, 60), 1.5));
                                       p.drawRoundedRect(QRectF(1.5, i * 18 + 1.5, 15, 15), 3, 3);
                                   }
                                   p.setPen(QPen(QColor(30, 130, 70), 2.5));
                                   // The tick has y values from 22 to 31, so it falls only in the
                                   // second cell (18 to 36), which is the checked state.
                                   p.drawLine(QPointF(4, 27), QPointF(8, 31));
                                   p.drawLine(QPointF(8, 31), QPointF(14, 22));
                               }));
    // Bands: normal, pressed.
    save("btn.png", paintImage(160, 88,
                               [](QPainter& p)
                               {
                                   const QColor colours[] = {QColor(40, 120, 70), QColor(200, 110, 30)};
                                   // Each band is 44 high, the height of the skin's buttons, so
                                   // band 1 starts at y = 44.
                                   for (int i = 0; i < 2; ++i)
                                   {
                                       p.setBrush(colours[i]);
                                       p.setPen(QPen(colours[i].lighter(150), 1));
                                       p.drawRoundedRect(QRectF(0.5, i * 44 + 0.5, 159, 43), 8, 8);
                                   }
                               }));
}

// Builds the output path and creates its directory. An unset or empty KAV_SCREENSHOT_DIR falls
// back to "screenshots" under the current directory, and the suffix goes before the extension:
// base "dialog-1280" with suffix "-b" gives "dialog-1280-b.png".
QString screenshotPath(const char* base)
{
    QString dir = qEnvironmentVariable("KAV_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::currentPath() + "/screenshots";
    // The result is not checked here; a directory that can't be created shows up when the test
    // saves its image.
    QDir().mkpath(dir);
    return dir + "/" + base + qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX") + ".png";
}

} // namespace pokerdialogscreen

using namespace pokerdialogscreen;

TEST(PokerDialogScreen, SampleDialogOnTwoScreens)
{
    CControlSkin skin;
    CResLoader& loader = skin.load(kSkin);
    // The image files have to be in place before a dialog loads its controls.
    writeAssets(skin.m_tree);
    CSessionState state;
    Poker::cc::CNotificationPump pump(&state, false);

    // One pass of the loop: the simulated screen, the file name without extension, and the content
    // size the dialog should get. With the factors below, 800 x 500 becomes 740 x 462.5 and 1020 x
    // 637.5, and the half pixels are expected to round up to 463 and 638.
    struct Screen
    {
        CSize size;
        const char* file;
        CSize expected;
    };
    // 1280 x 800 (760 available): area 1272 x 740, fitted to 16x10 (795 high does not fit):
    // 1184 x 740, one factor 0.925. 1920 x 1080 (1040 available): area 1912 x 1020 fitted to
    // 16x9: 1813 x 1020, factor 1.275.
    const Screen screens[] = {{CSize(1280, 800), "dialog-1280", CSize(740, 463)},
                              {CSize(1920, 1080), "dialog-1920", CSize(1020, 638)}};
    for (const Screen& screen : screens)
    {
        // A new dialog for each screen, while loader, state and pump are shared and outlive it.
        CSeatDialog dialog(loader, &state, &pump, screen.size);
        dialog.createTopLevelForm(nullptr);
        // The loader is shared by both passes, so a scaling left on by the first dialog would also
        // affect the second.
        EXPECT_FALSE(loader.isScaled());
        QWidget* widget = qobject_cast<QWidget*>(dialog.qObject());
        ASSERT_NE(widget, nullptr);
        dialog.showWindowImmediately(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
        // Being exposed does not mean that everything is painted, so events are processed for
        // another 150 ms before the sizes are read and the picture is taken.
        QTest::qWait(150);
        EXPECT_EQ(dialog.contentSize(), screen.expected) << screen.file;
        // The controls were laid out for the start size, as the background.
        const CPosition sit = CTRL(dialog.m_sit.get())->position();
        // The right edge of the button is 610 + 160 = 770 of 800 in the skin, which is about 712
        // of 740 on the small screen. The tolerance of 2 allows for x and width being rounded
        // separately.
        EXPECT_NEAR(sit.x + sit.width, screen.expected.width * 770 / 800, 2) << screen.file;
        CStringUtf8 caption;
        WIN(dialog.captionStatic())->getText(caption);
        EXPECT_EQ(caption, CStringUtf8("Take a seat at Rigel 6-max"));
        // The widget is rendered into an image rather than copied from the monitor, so other
        // windows on top don't show up in it.
        const QImage shot = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_TRUE(shot.save(screenshotPath(screen.file)));
    }
}
