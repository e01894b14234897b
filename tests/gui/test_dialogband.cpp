// The band of controls that folds away: places, sizes, the background's two rows.
#include "controlskin.h"
#include "sessiondouble.h"
#include "skindialog.h"

#include "clientcore/notify/cnotificationpump.h"
#include "config/clocalizedstringbundle.h"
#include "gui/base/cresloader.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/cviewstackcontroller.h"
#include "scl/ui/istatic.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <memory>
#include <vector>

using namespace Poker::gui;
using namespace Poker::scl;
using lum::base::CStringUtf8;

namespace dialogbandtest
{

// Folds a band of controls in a dialog and in a panel and checks what hides, moves and shrinks.
// The fixture's open() builds a dialog from a skin path, puts six statics on it and registers two
// as the band and one as the boundary beneath; each ResizeControls call then switches between
// folded and whole. The band's height runs from its topmost control to the boundary, here 160 -
// 100 = 60. A dialog cuts its background on a later event turn, so processEvents must run before
// the two rows can be seen, while a panel cuts its own during the call.
class CBandDialog : public guitest::CSkinDialog
{
public:
    using CSkinDialog::CSkinDialog;
};

// Background rows: 0-99 red, the band 100-159 green, 160-299 blue.
const char* const kBandSkin = R"(<skin>
<band><pos w='400' h='300'/><img src='bandbg.png'/></band>
<scaled><pos w='400' h='300'/><img src='bandbg.png'/><resize w='K' h='K'/></scaled>
<holder><pos w='400' h='300'/><img src='bandbg.png'/>
  <fold><pos x='10' y='10' w='200' h='150'/><img src='panelbg.png'/></fold></holder>
</skin>)";

// A panel tied to the path /holder/fold, so it loads only from kBandSkin. It keeps a reference to
// the fixture's loader and must not outlive it. The using line makes the animation public, because
// the panel test passes it as the sender of resize notices.
class CBandPanel : public CWidgetPokerPanel
{
public:
    CBandPanel(CResLoader& loader, Poker::cdm::IClientSessionState* state, Poker::cc::CNotificationPump* pump)
        : CWidgetPokerPanel(state, pump, nullptr, false), m_loader(loader)
    {
        m_deleteOnClose = false;
    }
    CResLoader& resLoader() const override { return m_loader; }
    CStringUtf8 skinPath() const override { return "/holder/fold"; }
    CStringUtf8 placementKey() const override { return "/holder/fold"; }
    Poker::CLocalizedStringBundle& stringBundle() const override
    {
        return Poker::CLocalizedStringBundle::instance();
    }
    using IPokerDialog::m_panelAnimation;

    CResLoader& m_loader;
};

class DialogBand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_skin.load(kBandSkin);
        // The colours line up with the controls that open() places: the band starts at 100 and the
        // boundary at 160, so a right cut removes exactly the green rows.
        guitest::saveSkinImage(m_skin.m_tree, "bandbg.png",
                               guitest::paintImage(400, 300,
                                                   [](QPainter& p)
                                                   {
                                                       p.fillRect(0, 0, 400, 100, Qt::red);
                                                       p.fillRect(0, 100, 400, 60, Qt::green);
                                                       p.fillRect(0, 160, 400, 140, Qt::blue);
                                                   }));
        // The panel's band: rows 40-79 green.
        guitest::saveSkinImage(m_skin.m_tree, "panelbg.png",
                               guitest::paintImage(200, 150,
                                                   [](QPainter& p)
                                                   {
                                                       p.fillRect(0, 0, 200, 150, Qt::red);
                                                       p.fillRect(0, 40, 200, 40, Qt::green);
                                                   }));
    }
    // Controls go before the dialog they were created on, and both go while the loader, session
    // state and pump given to the dialog still exist.
    void TearDown() override
    {
        m_controls.clear();
        m_dialog.reset();
    }
    // The dialog, shown at `client` when given, with its controls.
    void open(const char* path, const CSize& client = CSize())
    {
        m_dialog = std::make_unique<CBandDialog>(*m_skin.m_loader, &m_state, &m_pump, path);
        m_dialog->createTopLevelForm(nullptr);
        if (client.width > 0)
        {
            // The window's size and the stored size are both set, because the scaled test reads
            // each of them after a fold. The default CSize skips this and keeps the skin's size.
            m_dialog->setClientSize(client);
            m_dialog->setStoredContentSize(client);
        }
        above = control(CPosition(10, 50, 100, 20));
        // band1 lies below band2 but is added first, so the order of expandingControls shows
        // whether the list is sorted.
        band1 = control(CPosition(10, 130, 100, 20));
        band2 = control(CPosition(10, 100, 100, 20));
        boundary = control(CPosition(10, 160, 100, 20));
        // Same top as the boundary but beside it, to settle whether a control on the very edge
        // moves.
        level = control(CPosition(200, 160, 100, 20));
        below = control(CPosition(10, 220, 100, 20));
        m_dialog->AddExpandingControl(WIN(band1));
        m_dialog->AddExpandingControl(WIN(band2));
        m_dialog->SetExpandingBoundaryControl(WIN(boundary));
    }
    IStatic* control(const CPosition& position)
    {
        // The vector owns the statics through pointers, so the plain pointer returned stays valid
        // as the vector grows, until TearDown. The dialog must exist before the first call, as it
        // becomes the parent.
        m_controls.emplace_back(IStatic::createInstance(0, nullptr));
        m_controls.back()->create(m_dialog.get(), position, "x", CFont(), 0, -1);
        return m_controls.back().get();
    }
    int top(IStatic* s) const { return WIN(s)->windowRect().top(); }
    int clientHeight() const { return m_dialog->clientRect().height; }
    IStatic* background() const { return dynamic_cast<IStatic*>(m_dialog->backgroundControl()); }
    // The colour of a pixel of the background's cell.
    QRgb pixel(int row, int x, int y) const
    {
        return background()->images().cell(0, row).qPixmap().toImage().pixel(x, y);
    }

    guitest::CControlSkin m_skin;
    guitest::CFakeSessionState m_state;
    // Takes the address of m_state, which is why the state is declared first.
    Poker::cc::CNotificationPump m_pump{&m_state, false};
    std::unique_ptr<CBandDialog> m_dialog;
    std::vector<std::unique_ptr<IStatic>> m_controls;
    // Borrowed from m_controls and filled by open(); a test that builds its dialog by hand leaves
    // these null.
    IStatic* above = nullptr;
    IStatic* band1 = nullptr;
    IStatic* band2 = nullptr;
    IStatic* boundary = nullptr;
    IStatic* level = nullptr;
    IStatic* below = nullptr;
};

TEST_F(DialogBand, FoldAndUnfoldRestoreHeightMinimumAndPlaces)
{
    open("/band");
    EXPECT_EQ(m_dialog->expandDelta(), 60);
    EXPECT_EQ(m_dialog->expandingControls().front(), WIN(band2)); // sorted by top
    // The sizes are kept from before the fold, since unfolding has to return to exactly these
    // values.
    const int height = clientHeight();
    const CSize minimum = m_dialog->minSize();
    const CSize original = m_dialog->originalSize();
    const CSize effective = m_dialog->effectiveMinSize();

    // The first call folds. Whatever starts at 160 or lower on the form moves up by 60, so 160
    // becomes 100 and 220 becomes 160, while the control at 50 stays.
    m_dialog->ResizeControls();
    EXPECT_FALSE(m_dialog->isBandShown());
    EXPECT_TRUE(WIN(band1)->isHidden());
    EXPECT_EQ(top(above), 50);
    EXPECT_EQ(top(boundary), 100);
    EXPECT_EQ(top(level), 100); // level with the boundary: moves too
    EXPECT_EQ(top(below), 160);
    // The original place must move with the shown one, as layout that starts from it would
    // otherwise disagree with the fold.
    EXPECT_EQ(dynamic_cast<IControl*>(below)->originalPosition().top(), 160);
    EXPECT_EQ(clientHeight(), height - 60);
    EXPECT_EQ(m_dialog->minSize().height, minimum.height - 60);
    EXPECT_EQ(m_dialog->originalSize().height, original.height - 60);
    EXPECT_EQ(m_dialog->effectiveMinSize().height, effective.height - 60);
    // The posted cut works from this tag: 160 is where the band ends in the whole picture.
    EXPECT_EQ(m_dialog->backgroundControl()->ctrlTag(), CStringUtf8("160"));

    // The background is cut on a later turn: row 0 folded, row 1 whole. Row 0 holds the 240
    // folded rows drawn to the cell's 300, as the picture stretches it over the folded window.
    EXPECT_EQ(background()->images().rows(), 1);
    QCoreApplication::processEvents();
    ASSERT_EQ(background()->images().rows(), 2);
    EXPECT_EQ(pixel(0, 5, 0), QColor(Qt::red).rgba());
    // Stretching 240 rows to 300 is a factor of 1.25, so the 100 red rows end at 125 in the cell:
    // 120 is still red and 130 already blue.
    EXPECT_EQ(pixel(0, 5, 120), QColor(Qt::red).rgba());
    EXPECT_EQ(pixel(0, 5, 130), QColor(Qt::blue).rgba()); // the band's rows are gone
    EXPECT_EQ(pixel(0, 5, 299), QColor(Qt::blue).rgba());
    EXPECT_EQ(pixel(1, 5, 130), QColor(Qt::green).rgba());
    // What the folded window shows: red above the band's place, blue below it down to the end.
    {
        auto* picture = qobject_cast<QWidget*>(m_dialog->backgroundControl()->qObject());
        ASSERT_NE(picture, nullptr);
        // The picture is 240 high on screen, which undoes the stretch in the cell. The edge
        // between red and blue is back at 100, so 95 and 105 lie on its two sides, and 239 is the
        // last row.
        ASSERT_EQ(picture->height(), 240);
        const QImage shown = picture->grab().toImage();
        EXPECT_EQ(shown.pixel(5, 95), QColor(Qt::red).rgba());
        EXPECT_EQ(shown.pixel(5, 105), QColor(Qt::blue).rgba());
        EXPECT_EQ(shown.pixel(5, 239), QColor(Qt::blue).rgba());
    }

    // The second call unfolds. All places and sizes must match those recorded at the start, and
    // the background returns to a single row that shows the green band again.
    m_dialog->ResizeControls();
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_dialog->isBandShown());
    EXPECT_FALSE(WIN(band2)->isHidden());
    EXPECT_EQ(top(above), 50);
    EXPECT_EQ(top(band1), 130);
    EXPECT_EQ(top(band2), 100);
    EXPECT_EQ(top(boundary), 160);
    EXPECT_EQ(top(level), 160);
    EXPECT_EQ(top(below), 220);
    EXPECT_EQ(clientHeight(), height);
    EXPECT_EQ(m_dialog->minSize(), minimum);
    EXPECT_EQ(m_dialog->originalSize(), original);
    EXPECT_EQ(m_dialog->effectiveMinSize(), effective);
    ASSERT_EQ(background()->images().rows(), 1);
    EXPECT_EQ(pixel(0, 5, 130), QColor(Qt::green).rgba());
}

TEST_F(DialogBand, WithoutResizingWithTheBandOnlyControlsMove)
{
    open("/band");
    m_dialog->setResizeWithBand(false);
    const int height = clientHeight();
    const CSize minimum = m_dialog->minSize();
    m_dialog->ResizeControls();
    // Gives a wrongly posted cut the chance to run, so that the single row checked below means
    // something. The window keeps its height here and still needs the whole picture.
    QCoreApplication::processEvents();
    EXPECT_EQ(top(below), 160);
    EXPECT_EQ(clientHeight(), height);
    EXPECT_EQ(m_dialog->minSize(), minimum);
    EXPECT_EQ(background()->images().rows(), 1);
}

TEST_F(DialogBand, ScaledDialogChangesSkinSizesInSkinUnitsAndTheWindowInWindowUnits)
{
    open("/scaled", CSize(800, 600)); // twice the skin's size
    const int height = clientHeight();
    const CSize minimum = m_dialog->minSize();
    const CSize original = m_dialog->originalSize();
    m_dialog->ResizeControls();
    QCoreApplication::processEvents();
    // The band is 60 high in the window, which is twice the skin's size, so values in skin units
    // lose 60 / 2 = 30. The client height and the stored size are window units and lose the full
    // 60: 600 - 60 = 540.
    EXPECT_EQ(m_dialog->minSize().height, minimum.height - 30);
    EXPECT_EQ(m_dialog->originalSize().height, original.height - 30);
    EXPECT_EQ(clientHeight(), height - 60);
    EXPECT_EQ(m_dialog->storedContentSize(), CSize(800, 540));
    EXPECT_FALSE(m_skin.m_loader->isScaled()); // the loader's scaling is put back
}

TEST_F(DialogBand, NothingWithoutBoundaryOrBandOrWithAnEmptyBand)
{
    // Built by hand because open() would set a boundary at once.
    m_dialog = std::make_unique<CBandDialog>(*m_skin.m_loader, &m_state, &m_pump, "/band");
    m_dialog->createTopLevelForm(nullptr);
    IStatic* first = control(CPosition(10, 100, 100, 20));
    IStatic* after = control(CPosition(10, 200, 100, 20));
    m_dialog->AddExpandingControl(WIN(first));
    m_dialog->ResizeControls(); // no boundary
    EXPECT_FALSE(WIN(first)->isHidden());
    EXPECT_EQ(m_dialog->expandDelta(), 0);
    // A boundary above the band gives no height.
    IStatic* high = control(CPosition(10, 20, 100, 20));
    // 20 - 100 is negative, so there is no height to fold, and the call must neither hide the band
    // nor move the control at 200.
    m_dialog->SetExpandingBoundaryControl(WIN(high));
    m_dialog->ResizeControls();
    EXPECT_FALSE(WIN(first)->isHidden());
    EXPECT_EQ(top(after), 200);
}

TEST_F(DialogBand, BackgroundTagThatIsNoNumberKeepsTheBackground)
{
    open("/band");
    m_dialog->ResizeControls();
    // Changed between the fold and the posted cut, which reads the tag only when it runs. "12a"
    // starts with digits but is not a number as a whole, so the cut is left out and the background
    // keeps its one row.
    m_dialog->backgroundControl()->setCtrlTag("12a");
    QCoreApplication::processEvents();
    EXPECT_EQ(background()->images().rows(), 1);
    // The controls do not depend on the tag: unfolding still brings the lowest one back to 220.
    m_dialog->ResizeControls();
    QCoreApplication::processEvents();
    EXPECT_EQ(top(below), 220);
}

TEST_F(DialogBand, ReloadOfAFoldedDialogFoldsItAgain)
{
    open("/band");
    m_dialog->ResizeControls();
    QCoreApplication::processEvents();
    m_dialog->ReloadSkin(false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_dialog->isBandShown());
    EXPECT_EQ(top(below), 160);
    // The reload starts again from the skin's 300 and the fold is applied once: 300 - 60 = 240.
    // Taking it off an already folded value would give 180.
    EXPECT_EQ(m_dialog->minSize().height, 240);
}

TEST_F(DialogBand, PanelCutsItsBackgroundAtOnceAndKeepsItsNewPlace)
{
    open("/holder");
    auto* panel = static_cast<CBandPanel*>(m_dialog->createPanel(
        m_dialog.get(), [this] { return new CBandPanel(*m_skin.m_loader, &m_state, &m_pump); }, true, false));
    ASSERT_NE(panel, nullptr);
    std::vector<std::unique_ptr<IStatic>> controls;
    // Band at 40, boundary at 80 and one control below at 100, which makes the fold 80 - 40 = 40.
    for (const int y : {40, 80, 100})
    {
        controls.emplace_back(IStatic::createInstance(0, nullptr));
        controls.back()->create(panel, CPosition(5, y, 50, 20), "p", CFont(), 0, -1);
    }
    panel->AddExpandingControl(WIN(controls[0].get()));
    panel->SetExpandingBoundaryControl(WIN(controls[1].get()));
    ASSERT_EQ(panel->expandDelta(), 40);
    auto* picture = dynamic_cast<IStatic*>(panel->backgroundControl());
    ASSERT_NE(picture, nullptr);

    const CSize minimum = panel->minSize();
    ASSERT_LT(minimum.height, panel->expandDelta()) << "a panel's minimum is smaller than its band";
    panel->ResizeControls();
    ASSERT_EQ(picture->images().rows(), 2); // not posted for a panel
    // Row 45 is green in the whole picture, so red here means the band's rows have been cut out.
    EXPECT_EQ(picture->images().cell(0, 0).qPixmap().toImage().pixel(5, 45), QColor(Qt::red).rgba());
    // 150 - 40 = 110, for the shown and the original place alike; a layout from an original of 150
    // would open the panel again.
    EXPECT_EQ(panel->position().height, 110);
    EXPECT_EQ(panel->originalPosition().height, 110);
    EXPECT_EQ(WIN(controls[2].get())->windowRect().top(), 60);
    // The fold takes no more off the minimum than it holds.
    EXPECT_EQ(panel->minSize().height, 0);
    EXPECT_GE(panel->effectiveMinSize().height, 0);
    EXPECT_GE(qobject_cast<QWidget*>(panel->qObject())->minimumHeight(), 0);

    panel->ResizeControls();
    EXPECT_EQ(picture->images().rows(), 1);
    EXPECT_EQ(panel->originalPosition().height, 150);
    // Since the fold stopped at 0 it took less than 40 off, and unfolding must return only that
    // much. With a minimum of 30, adding the full 40 would end at 40.
    EXPECT_EQ(panel->minSize(), minimum);

    // A resize by its own animation, shorter than its background: the background is cut.
    panel->PanelShown();
    // Leaves the stored height 40 short of the background, the difference the cut depends on.
    panel->setStoredContentSize(CSize(200, panel->backgroundControl()->windowRect().height - 40));
    CViewStackController other;
    // Two notices that must be ignored: one from another controller, and one from the panel's own
    // animation about another view. The events are then processed, so a cut posted by mistake
    // would show up as a second row.
    panel->viewStackDidResizeView(&other, panel, true);
    panel->viewStackDidResizeView(panel->m_panelAnimation.get(), WIN(controls[0].get()), true);
    QCoreApplication::processEvents();
    EXPECT_EQ(picture->images().rows(), 1);
    // Sender and view both match now. This cut is posted, unlike the one in ResizeControls, so
    // there is still one row until the events have run.
    panel->viewStackDidResizeView(panel->m_panelAnimation.get(), panel, true);
    EXPECT_EQ(picture->images().rows(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(picture->images().rows(), 2);
    IPokerPanel* owned = panel;
    // The factory made the panel with a bare new, and the test ends it here, while the dialog and
    // the loader are still alive.
    IPokerDialog::destroyPanel(owned);
}

} // namespace dialogbandtest
