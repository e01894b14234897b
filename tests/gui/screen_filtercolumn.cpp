// A lobby filter column under a real window system: a panel placed from a test skin with
// two button bars and a table list stacked by the resizable layout, shown whole, with the
// middle bar hidden and after the panel grew: "filter-column.png".
#include "controlskin.h"
#include "sessiondouble.h"

#include "cdm/cnotificationqueue.h"
#include "cdm/iclientsessionstate.h"
#include "clientcore/notify/cnotificationpump.h"
#include "config/clocalizedstringbundle.h"
#include "gui/base/cresizablelayout.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/widgets/cgrid.h"
#include "scl/ui/widgets/cwidgetform.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QTest>

#include <array>
#include <memory>

using namespace Poker::gui;
using namespace Poker::scl;
using namespace guitest;
using lum::base::CStringUtf8;

namespace filtercolumnscreen
{

// Loads a panel from this in-memory skin, stacks its parts with a resizable layout and checks
// their positions after each change. While the panel is loaded, LoadSkin creates the buttons and
// the grid, then postLoad groups them into sections; the layout reports each shift through a
// callback that records it. The skin's coordinates, the sizes painted in writeColumnAssets and the
// positions expected by the test must agree: bars at 10 and 50, each 40 high, and the list from 90
// to 490. The test's steps build on each other, so their order matters.
const char* const kSkin = R"(<skin>
<font face='DejaVu Sans' size='11' color='#ffffff'/>
<filters h-anchor='left' v-anchor='top'><pos x='0' y='0' w='300' h='500'/><img src='column.png'/>
  <games>
    <btn_holdem><pos x='10' y='10' w='90' h='40'/><img src='btn.png' hasHot='false'/></btn_holdem>
    <btn_omaha><pos x='105' y='10' w='90' h='40'/><img src='btn.png' hasHot='false'/></btn_omaha>
    <btn_stud><pos x='200' y='10' w='90' h='40'/><img src='btn.png' hasHot='false'/></btn_stud>
  </games>
  <stakes>
    <btn_micro><pos x='10' y='50' w='90' h='40'/><img src='btn2.png' hasHot='false'/></btn_micro>
    <btn_low><pos x='105' y='50' w='90' h='40'/><img src='btn2.png' hasHot='false'/></btn_low>
    <btn_high><pos x='200' y='50' w='90' h='40'/><img src='btn2.png' hasHot='false'/></btn_high>
  </stakes>
  <tables><pos x='10' y='90' w='280' h='400'/><font face='DejaVu Sans' size='11' color='#202020'/>
    <col id='name' width='120' title='Table'/>
    <col id='stakes' width='80' title='Stakes'/>
    <col id='seats' width='60' title='Seats'/>
  </tables>
</filters>
</skin>)";

using CColumnSession = guitest::CFakeSessionState;

// One stateless sink for both buttons and grid: clicks are ignored and each cell is computed from
// its row number.
class CColumnEvents : public IButtonEvents, public IGridEvents
{
public:
    void buttonClicked(IButton*) override {}
    int gridRowCount(CGrid*) override { return 30; }
    CStringUtf8 gridRowColData(CGrid*, int row, const CStringUtf8& id) override
    {
        static const char* const names[] = {"Rigel", "Vega", "Deneb", "Altair", "Mira", "Spica"};
        // Row 7 reads "Vega 8", "0.50/1" and "2/6". The number after the name keeps rows distinct
        // although the six names repeat.
        if (id == "name")
            return CStringUtf8(std::string(names[row % 6]) + " " + std::to_string(row + 1));
        if (id == "stakes")
            return row % 2 ? "0.50/1" : "1/2";
        // Any other column id lands here; in this skin that is only "seats".
        return CStringUtf8(std::to_string(row % 6 + 1) + "/6");
    }
};

// The filter column: two bars of buttons and the table list, one section each.
class CFilterColumn : public CWidgetPokerDialog, public IPokerPanel
{
public:
    // Only a reference to the loader is kept, so the skin it comes from must outlive the panel.
    // The grid can take the address of m_events because that member is declared earlier.
    CFilterColumn(CResLoader& loader, CColumnSession* state, Poker::cc::CNotificationPump* pump)
        : CWidgetPokerDialog(state, pump, nullptr, false), m_loader(loader), m_grid(&m_events)
    {
        m_deleteOnClose = false;
    }
    // Runs this class's destroyWindow while the buttons and the grid still exist.
    ~CFilterColumn() override { destroyWindow(); }

    CResLoader& resLoader() const override { return m_loader; }
    CStringUtf8 skinPath() const override { return "/filters"; }
    CStringUtf8 placementKey() const override { return "/filters"; }
    Poker::CLocalizedStringBundle& stringBundle() const override
    {
        return Poker::CLocalizedStringBundle::instance();
    }

    void LoadSkin() override
    {
        CWidgetPokerDialog::LoadSkin();
        static const std::array<const char*, 6> paths = {
            "/filters/games/btn_holdem", "/filters/games/btn_omaha", "/filters/games/btn_stud",
            "/filters/stakes/btn_micro", "/filters/stakes/btn_low",  "/filters/stakes/btn_high"};
        static const std::array<const char*, 6> texts = {"Hold'em", "Omaha", "Stud", "Micro", "Low", "High"};
        for (size_t i = 0; i < paths.size(); ++i)
        {
            // The button objects are created once; a repeated load applies the skin to the same
            // objects.
            if (!m_buttons[i])
                m_buttons[i].reset(IButton::createInstance(0, &m_events));
            // The ids run from 20 to 25, clear of the grid's 30.
            m_loader.loadButton(this, 20 + static_cast<int>(i), paths[i], 0, texts[i], *m_buttons[i]);
        }
        m_loader.loadGrid(this, 30, "/filters/tables", 0, m_grid);
        // Has to follow loadGrid, which brings in the column of that id from the skin.
        m_grid.setSortColumn("name", true); // reads the rows
    }
    // The sections are made once the panel is placed.
    void postLoad() override
    {
        // Without this a second postLoad would add the same controls again as further sections.
        m_layout.clear();
        for (int bar = 0; bar < 2; ++bar)
        {
            CResizableLayout::Section section;
            // Bar 1 takes buttons 3 to 5, so the order of the paths in LoadSkin decides which bar
            // a button belongs to.
            for (int i = 0; i < 3; ++i)
                section.m_sectionItems.emplace_back(WIN(m_buttons[bar * 3 + i].get()), false, true);
            // Kept because hideSection finds its section by this key.
            m_barKeys[bar] = m_layout.addSection(section);
        }
        CResizableLayout::Section list;
        // The flags are the reverse of the buttons': in the test it is the list that gains the
        // height a hidden bar gives up.
        list.m_sectionItems.emplace_back(&m_grid, true, false);
        m_layout.addSection(list);
    }
    void destroyWindow() override
    {
        // The pointers are still null if the panel is destroyed before its skin was loaded. The
        // child windows go before the panel's own.
        for (auto& button : m_buttons)
            if (button)
                WIN(button.get())->destroyWindow();
        m_grid.destroyWindow();
        CWidgetPokerDialog::destroyWindow();
    }
    // The panel grew to `height`: the list reaches down to the same margin, then the
    // sections are laid out again.
    void growTo(int height)
    {
        CPosition rect = position();
        rect.height = height;
        setWindowRect(rect);
        // The stored position is written as well as the window's rectangle, so both have the new
        // height before the layout runs.
        position() = rect;
        CPosition list = m_grid.position();
        // Keeps a margin of 10 at the bottom: with height 640 and the list at 50 this gives 580,
        // so the list ends at 630.
        list.height = height - 10 - list.top();
        m_grid.setWindowRect(list);
        m_layout.layout();
    }

    CResLoader& m_loader;
    CColumnEvents m_events;
    std::array<std::unique_ptr<IButton>, 6> m_buttons;
    CGrid m_grid;
    // The callback captures this and appends to shifts, which is declared later, so it may run
    // only once the panel is fully built.
    CResizableLayout m_layout{[this](CResizableLayout*, int shift) { shifts.push_back(shift); }};
    std::array<uint64_t, 2> m_barKeys{};
    std::vector<int> shifts;
};

void writeColumnAssets(const CSkinTree& tree)
{
    const auto save = [&tree](const char* name, const QImage& image) { saveSkinImage(tree, name, image); };
    // Painted at the size of the panel in the skin, so the ground needs no scaling at first.
    save("column.png", paintImage(300, 500,
                                  [](QPainter& p)
                                  {
                                      QLinearGradient g(0, 0, 0, 500);
                                      g.setColorAt(0, QColor(26, 60, 96));
                                      g.setColorAt(1, QColor(10, 26, 44));
                                      p.fillRect(0, 0, 300, 500, g);
                                  }));
    // Two bands (normal, pressed), each inset so that neighbouring bars stay apart.
    const auto button = [](QColor colour)
    {
        // Two rows of 40 pixels in one picture, matching the 90 by 40 buttons of the skin.
        return paintImage(90, 80,
                          [colour](QPainter& p)
                          {
                              for (int i = 0; i < 2; ++i)
                              {
                                  const QColor c = i ? colour.lighter(130) : colour;
                                  p.setBrush(c);
                                  p.setPen(QPen(c.lighter(150), 1));
                                  // The drawn shape spans 3.5 to 36.5 in its row, leaving 7 pixels
                                  // between two adjoining bars. The half-pixel offsets put the
                                  // one-pixel outline on whole pixels.
                                  p.drawRoundedRect(QRectF(2.5, i * 40 + 3.5, 85, 33), 7, 7);
                              }
                          });
    };
    // A colour for each bar makes it visible in the saved sheet which one was hidden.
    save("btn.png", button(QColor(40, 120, 70)));
    save("btn2.png", button(QColor(150, 90, 30)));
}

QString columnShotPath(const char* base)
{
    QString dir = qEnvironmentVariable("KAV_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::currentPath() + "/screenshots";
    QDir().mkpath(dir);
    // The suffix goes before the extension and is empty when the variable is unset, so runs with
    // different suffixes keep separate files.
    return dir + "/" + base + qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX") + ".png";
}

} // namespace filtercolumnscreen

using namespace filtercolumnscreen;

TEST(FilterColumnScreen, SectionsCloseGapsAndTheListFillsTheRest)
{
    // Declared first and so destroyed last: the loader, the host form and the picture folder used
    // below all come from it.
    CControlSkin skin;
    CResLoader& loader = skin.load(kSkin);
    // The pictures must be on disk before loadControl, which makes the panel load its skin.
    writeColumnAssets(skin.m_tree);
    CColumnSession state;
    Poker::cc::CNotificationPump pump(&state, false);

    CWidgetForm& host = skin.form();
    // Taller than the 640 the panel grows to later, so the panel still fits inside its host.
    host.setWindowRect(CPosition(0, 0, 320, 680));
    CFilterColumn column(loader, &state, &pump);
    loader.loadControl(&host, 7, 0, &column);
    ASSERT_TRUE(column.isWindow());
    EXPECT_EQ(column.animationKind(), 5);
    EXPECT_EQ(column.position(), CPosition(0, 0, 300, 500));
    host.showWindowImmediately(true);
    column.showWindowImmediately(true);
    QWidget* widget = qobject_cast<QWidget*>(column.qObject());
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qobject_cast<QWidget*>(host.qObject())));

    std::vector<QImage> frames;
    const auto capture = [&]
    {
        // Lets the repaint caused by the last layout happen before the picture is taken.
        QTest::qWait(100);
        frames.push_back(widget->grab().toImage().convertToFormat(QImage::Format_RGB32));
    };
    IWindow* holdem = WIN(column.m_buttons[0].get());
    IWindow* micro = WIN(column.m_buttons[3].get());

    column.m_layout.layout(); // packed already: nothing moves
    // back() needs at least one entry, so the callback has to run even when nothing moves.
    EXPECT_EQ(column.shifts.back(), 0);
    EXPECT_EQ(column.m_grid.position(), CPosition(10, 90, 280, 400));
    capture();

    column.m_layout.hideSection(column.m_barKeys[1]);
    // Hiding the section and closing its gap are separate steps; the positions are checked after
    // this call.
    column.m_layout.layout();
    EXPECT_TRUE(micro->isHidden());
    // The shift is the height of the hidden bar, negative because what lies below moves up.
    EXPECT_EQ(column.shifts.back(), -40);
    EXPECT_EQ(CTRL(holdem)->position().top(), 10);
    // The top moves from 90 to 50 and the height grows from 400 to 440, so the bottom edge stays
    // at 490.
    EXPECT_EQ(column.m_grid.position(), CPosition(10, 50, 280, 440)); // right under the first bar
    EXPECT_FALSE(column.m_grid.isHidden());
    capture();

    column.growTo(640);
    // The second bar is still hidden, so the list keeps its top at 50 and only its height changes.
    EXPECT_EQ(column.m_grid.position(), CPosition(10, 50, 280, 580));
    EXPECT_EQ(column.m_grid.position().bottom(), 630);
    capture();

    // Side by side on a neutral ground, aligned at the top.
    const int gap = 12;
    // Starts with the left gap, and each picture adds its width and a gap: three of 300 give 12 +
    // 3 * 312 = 948.
    int width = gap;
    int height = 0;
    for (const QImage& f : frames)
    {
        width += f.width() + gap;
        // The last picture is the tallest because the panel has grown; the shorter ones leave the
        // grey ground visible below them.
        height = std::max(height, f.height());
    }
    QImage sheet(width, height + 2 * gap, QImage::Format_RGB32);
    sheet.fill(QColor(70, 70, 70));
    QPainter painter(&sheet);
    int x = gap;
    for (const QImage& f : frames)
    {
        painter.drawImage(x, gap, f);
        x += f.width() + gap;
    }
    // Finishes painting on the sheet before it is saved.
    painter.end();
    ASSERT_TRUE(sheet.save(columnShotPath("filter-column")));
}
