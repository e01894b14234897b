// A form built only by the skin loaders from a test skin, under a real window system: at
// its design size and at 1.5 times that size, side by side in "skinned-controls.png".
#include "controlskin.h"

#include "scl/ui/idatetimepicker.h"
#include "scl/ui/iprogressbar.h"
#include "scl/ui/itouchedlistview.h"
#include "scl/ui/widgets/ccalendar.h"
#include "scl/ui/widgets/cstatusbar.h"

#include <QCalendarWidget>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QTest>

#include <memory>
#include <vector>

using namespace Poker::gui;
using namespace Poker::scl;
using namespace guitest;
using lum::base::CStringUtf8;

namespace skinnedcontrolsscreen
{

// The coordinates under demo refer to the 820 x 440 background, and the images drawn in
// writeAssets fit them: combo.png is 150 x 56, two bands for the 150 x 28 box. The column ids
// return in CGridRows, the panel and image names in setItemImage, and the element names in the
// paths of CSkinnedForm::build, so a renamed entry has to change there too. The calendar style
// sheet stands beside demo, not inside it.
const char* const kSkin = R"(<skin>
<demo><resize x='K' y='K' w='K' h='K' apply-to-scaled='true'/>
 <font face='DejaVu Sans' size='10' color='#ffffff'/>
 <img src='bg.png'/>
 <caption><pos x='20' y='12' w='560' h='30'/><font face='DejaVu Sans' size='16' bold='true' color='#ffe070'/></caption>
 <take><pos x='20' y='60' w='120' h='36'/><img src='btn.png' hasHot='true'/><font face='DejaVu Sans' size='11' bold='true' color='#ffffff'/></take>
 <remember><pos x='160' y='66' w='200' h='24'/><img src='chk.png'/></remember>
 <nick><pos x='20' y='124' w='200' h='28' valign='middle'/><img src='edit.png'/><offset l='8' t='0' r='8' b='0'/>
   <font face='DejaVu Sans' size='11' color='#202020'/></nick>
 <help><pos x='240' y='114' w='150' h='20'/><text>Table rules</text>
   <font face='DejaVu Sans' size='10' underline='true' color='#a0d8ff'/></help>
 <bet><pos x='20' y='156' w='200' h='20'/><img src='groove.png'/><img-thumb src='thumb.png'/></bet>
 <stakes><pos x='240' y='150' w='150' h='28'/><img src='combo.png'/><font face='DejaVu Sans' size='10' color='#202020'/></stakes>
 <chat><pos x='405' y='60' w='175' h='118'/><img src='chat.png'/><offset l='4' t='4' r='4' b='4'/>
   <font face='DejaVu Sans' size='9' color='#202020'/>
   <colorset player='#1060c0' admin='#c03020'/></chat>
 <seats><pos x='20' y='190' w='180' h='94'/><font face='DejaVu Sans' size='10' color='#202020'/></seats>
 <tables><pos x='220' y='190' w='360' h='94'/><font face='DejaVu Sans' size='9' color='#202020'/>
   <header><font face='DejaVu Sans' size='9' bold='true' color='#202020'/></header>
   <col id='name' width='150' title='Table'/><col id='stakes' width='100' title='Stakes' align='center'/>
   <col id='players' width='90' title='Players' align='right'/>
   <item odd-background-color='#eef2f6' even-background-color='#ffffff' row-selection-color='#3070c0'/>
   <settings row-height='20' header-height='22'/></tables>
 <lobby><pos x='20' y='294' w='560' h='96'/><font face='DejaVu Sans' size='10' color='#ffffff'/>
   <cell><pos w='560' h='30'/><bg><imgm cols='1' rows='2'><img src='cell.png'/></imgm></bg>
     <left><text><pos x='10' y='6' w='300' abs='true'/><font face='DejaVu Sans' size='11' color='#ffffff'/></text></left>
     <right><text><pos x='440' y='6' w='110' abs='true'/></text></right></cell></lobby>
 <starts><pos x='600' y='60' w='200' h='28'/><img src='picker.png' hasHot='false'/>
   <font face='DejaVu Sans' size='10' color='#202020'/><offset l='8' t='0' r='4' b='0'/></starts>
 <month><pos x='600' y='98' w='200' h='190'/><font face='DejaVu Sans' size='9' color='#202020'/>
   <caption height='26' color='#c8a040'/></month>
 <loading><pos x='600' y='300' w='200' h='18'/><img src='progress.png' hasState='true'/>
   <font face='DejaVu Sans' size='9' bold='true' color='#ffffff'/></loading>
 <status><pos x='20' y='400' w='780' h='24'/><font face='DejaVu Sans' size='9' color='#ffffff'/>
   <colors top-gradient-color='#30506c' bottom-gradient-color='#182838'/>
   <img name='chip' src='chip.png'/>
   <panel name='players' statictext='Players: 1 204'/><panel name='tables' statictext='Tables: 87'/>
   <panel name='clock' statictext='Server time 21:40'/></status>
</demo>
<calendar-style-sheet>QWidget { background-color: #fafaf5; color: #202020; }</calendar-style-sheet>
</skin>)";

// Supplies the rows of the touched list on request instead of storing them in the control. Three
// rows of the skin's cell height 30 take 90 of the 96 available, so the whole list is visible in
// the picture.
class CLobbyEvents : public ITouchedListViewEvents
{
public:
    int listViewRowCount(ITouchedListView*) override { return 3; }
    // Fills the left and right text that the skin's cell lays out, ignoring the column and the
    // flag. The modulo keeps the lookup inside the three-entry tables for larger row numbers: row
    // 4 would show "Vega heads-up".
    void listViewCellData(ITouchedListView*, int row, int, bool, CTouchedListViewCellData& data) override
    {
        static const char* const names[] = {"Rigel 6-max", "Vega heads-up", "Deneb full ring"};
        static const char* const stakes[] = {"0.50 / 1", "2 / 4", "5 / 10"};
        data.leftText = names[row % 3];
        data.rightText = stakes[row % 3];
        data.leftTextColor = CColor(0xFFFFFFFFu);
        data.rightTextColor = CColor(0xFF70E0FFu);
    }
    void listViewCellClicked(ITouchedListView*, int, int, const CPoint&) override {}
};

// The date picker and the calendar share this sink. Nothing in the test reacts to a date change,
// so the handler is empty.
class CPickerEvents : public IDateTimePickerEvents, public ICalendarEvents
{
public:
    void dateChanged(IDateTimePicker*) override {}
};

// Answers the grid cell by cell and leaves all other control events to the base class.
class CGridRows : public CControlEvents
{
public:
    // The id is the one given to the column in the skin. An id other than "name" and "stakes" gets
    // the player count, which here is the "players" column; a further column would need its own
    // branch.
    lum::base::CStringUtf8 gridRowColData(CGrid*, int row, const lum::base::CStringUtf8& id) override
    {
        static const char* const names[] = {"Rigel", "Vega", "Deneb"};
        if (id == "name")
            return names[row % 3];
        if (id == "stakes")
            return row == 0 ? "0.50 / 1" : row == 1 ? "2 / 4" : "5 / 10";
        // The count is derived from the row number: row 0 gives "3 / 6", row 2 gives "5 / 6".
        return CStringUtf8(std::to_string(row + 3) + " / 6");
    }
};

// Draws the images named in kSkin into the skin tree. Images for controls with several states
// stack them as bands of equal height, and the order of the bands decides which state shows which
// picture. The sizes are those at design scale; the 1.5 times form uses the same files.
void writeAssets(const CSkinTree& tree)
{
    // Binds the tree, so the calls below give only a name and a picture.
    const auto save = [&tree](const char* name, const QImage& image) { saveSkinImage(tree, name, image); };
    save("bg.png", paintImage(820, 440,
                              [](QPainter& p)
                              {
                                  QLinearGradient g(0, 0, 0, 440);
                                  g.setColorAt(0, QColor(24, 96, 56));
                                  g.setColorAt(1, QColor(8, 44, 24));
                                  p.fillRect(0, 0, 820, 440, g);
                                  p.setPen(QPen(QColor(200, 170, 60), 3));
                                  // No brush has been set, so only the gold outline is drawn and
                                  // the gradient stays visible inside it.
                                  p.drawRoundedRect(QRectF(6, 6, 808, 428), 14, 14);
                              }));
    save("chat.png", paintImage(175, 118,
                                [](QPainter& p)
                                {
                                    p.setBrush(QColor(245, 243, 232));
                                    p.setPen(QPen(QColor(120, 120, 120), 1));
                                    p.drawRoundedRect(QRectF(0.5, 0.5, 174, 117), 5, 5);
                                }));
    // Bands: normal, pressed.
    save("picker.png", paintImage(200, 56,
                                  [](QPainter& p)
                                  {
                                      // Each band is 28 high like the starts control, so the
                                      // pressed one begins at y = 28 and differs by its bluish
                                      // fill.
                                      for (int i = 0; i < 2; ++i)
                                      {
                                          p.setBrush(i == 0 ? QColor(250, 250, 245) : QColor(225, 235, 250));
                                          p.setPen(QPen(QColor(120, 120, 120), 1));
                                          p.drawRoundedRect(QRectF(0.5, i * 28 + 0.5, 199, 27), 5, 5);
                                          p.setPen(QPen(QColor(90, 90, 90), 1.5));
                                          // A small calendar sheet near the right end. It is drawn
                                          // with the brush of the band, and the pen is set back to
                                          // the border colour at the start of the next pass.
                                          p.drawRect(QRectF(176, i * 28 + 8, 14, 12));
                                          p.drawLine(QPointF(176, i * 28 + 12), QPointF(190, i * 28 + 12));
                                      }
                                  }));
    // Bands: background, fill.
    save("progress.png", paintImage(200, 36,
                                    [](QPainter& p)
                                    {
                                        p.setBrush(QColor(20, 30, 25));
                                        p.setPen(QPen(QColor(200, 170, 60), 1));
                                        p.drawRoundedRect(QRectF(0.5, 0.5, 199, 17), 4, 4);
                                        // The gradient runs from 18 to 36, so the full colour
                                        // range falls on the second band alone.
                                        QLinearGradient g(0, 18, 0, 36);
                                        g.setColorAt(0, QColor(240, 200, 90));
                                        g.setColorAt(1, QColor(190, 140, 40));
                                        p.setBrush(g);
                                        p.setPen(Qt::NoPen);
                                        // The fill is one pixel smaller on each side than its 200
                                        // x 18 band and has no outline, which leaves the border of
                                        // the background band visible around it.
                                        p.drawRoundedRect(QRectF(1, 19, 198, 16), 4, 4);
                                    }));
    save("chip.png", paintImage(16, 16,
                                [](QPainter& p)
                                {
                                    p.setBrush(QColor(200, 40, 50));
                                    p.setPen(QPen(Qt::white, 2, Qt::DashLine));
                                    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
                                }));
    // Bands: normal, pressed, hover; each carries its number.
    save("btn.png",
         paintImage(
             120, 108,
             [](QPainter& p)
             {
                 // The colours differ strongly between the states, so a wrong band is easy to spot
                 // in the picture.
                 const QColor colours[] = {QColor(40, 110, 170), QColor(200, 110, 30), QColor(70, 160, 220)};
                 // Three bands of 36 make up the height of 108. The third one belongs to
                 // hasHot='true' in the skin.
                 for (int i = 0; i < 3; ++i)
                 {
                     p.setBrush(colours[i]);
                     p.setPen(QPen(colours[i].lighter(150), 1));
                     p.drawRoundedRect(QRectF(0.5, i * 36 + 0.5, 119, 35), 8, 8);
                     p.setPen(QColor(255, 230, 90));
                     // The number is placed at the left edge of its band, 6 pixels in and centred
                     // in height, away from the middle of the button.
                     p.drawText(QRect(6, i * 36, 12, 36), Qt::AlignVCenter, QString::number(i));
                 }
             }));
    save("chk.png", paintImage(18, 36,
                               [](QPainter& p)
                               {
                                   // Both 18 x 18 cells get the same empty box.
                                   for (int i = 0; i < 2; ++i)
                                   {
                                       p.setBrush(Qt::white);
                                       p.setPen(QPen(QColor(60, 60, 60), 1.5));
                                       p.drawRoundedRect(QRectF(1.5, i * 18 + 1.5, 15, 15), 3, 3);
                                   }
                                   p.setPen(QPen(QColor(30, 130, 70), 2.5));
                                   // With y values from 22 to 31 the tick lies entirely in the
                                   // second cell, so only the checked state has it.
                                   p.drawLine(QPointF(4, 27), QPointF(8, 31));
                                   p.drawLine(QPointF(8, 31), QPointF(14, 22));
                               }));
    save("edit.png", paintImage(200, 28,
                                [](QPainter& p)
                                {
                                    p.setBrush(QColor(250, 250, 245));
                                    p.setPen(QPen(QColor(120, 120, 120), 1));
                                    p.drawRoundedRect(QRectF(0.5, 0.5, 199, 27), 5, 5);
                                }));
    save("groove.png", paintImage(200, 8,
                                  [](QPainter& p)
                                  {
                                      p.setBrush(QColor(20, 30, 25));
                                      p.setPen(QPen(QColor(200, 170, 60), 1));
                                      p.drawRoundedRect(QRectF(0.5, 0.5, 199, 7), 3, 3);
                                  }));
    save("thumb.png", paintImage(16, 16,
                                 [](QPainter& p)
                                 {
                                     p.setBrush(QColor(230, 190, 70));
                                     p.setPen(QPen(Qt::white, 1.5));
                                     p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
                                 }));
    save("combo.png", paintImage(150, 56,
                                 [](QPainter& p)
                                 {
                                     for (int i = 0; i < 2; ++i)
                                     {
                                         // The brush has to be set in each pass, because the arrow
                                         // below leaves it dark grey.
                                         p.setBrush(i == 0 ? QColor(245, 245, 240) : QColor(225, 235, 250));
                                         p.setPen(QPen(QColor(120, 120, 120), 1));
                                         p.drawRoundedRect(QRectF(0.5, i * 28 + 0.5, 149, 27), 5, 5);
                                         p.setBrush(QColor(80, 80, 80));
                                         // A triangle pointing down near the right end. The 11.0
                                         // and 17.0 make the values floating point; an int
                                         // computed from i would be a narrowing conversion inside
                                         // the braces and would not compile.
                                         const QPointF arrow[] = {{132, i * 28 + 11.0},
                                                                  {142, i * 28 + 11.0},
                                                                  {137, i * 28 + 17.0}};
                                         p.drawPolygon(arrow, 3);
                                     }
                                 }));
    save("cell.png", paintImage(560, 60,
                                [](QPainter& p)
                                {
                                    // Two bands of 30, matching the one column and two rows that
                                    // the skin declares for this image.
                                    p.fillRect(0, 0, 560, 30, QColor(30, 70, 110));
                                    p.fillRect(0, 30, 560, 30, QColor(60, 120, 180));
                                    p.setPen(QColor(90, 140, 190));
                                    // The separators use the last pixel row of each band, 29 and
                                    // 59, so neighbouring list rows are divided without a line of
                                    // their own.
                                    p.drawLine(0, 29, 560, 29);
                                    p.drawLine(0, 59, 560, 59);
                                }));
}

// Every control kind of the skin, loaded into one form.
struct CSkinnedForm
{
    // Each control goes through the same steps: create the object, load it from its skin path,
    // then give it values. The form comes first because it is the parent of all the others. The
    // loader's current scaling applies during these calls, so it has to be set before build is
    // called.
    void build(CResLoader& loader)
    {
        form.createTopLevelForm(nullptr);
        form.setText("Skinned controls");
        // The demo element states no size of its own; the design size of 820 x 440 that the test
        // expects is the size of bg.png.
        loader.loadFormBackground("/demo", form);
        IWindow* parent = &form;
        caption.reset(IStatic::createInstance(0, nullptr));
        loader.loadStatic(parent, 1, "/demo/caption", 0, "Kav Poker: controls from the skin", *caption);
        take.reset(IButton::createInstance(0, &events));
        loader.loadButton(parent, 2, "/demo/take", 0x2 | 0x8, "Take seat", *take);
        remember.reset(ICheckBox::createInstance(0, &events));
        loader.loadCheckBox(parent, 3, "/demo/remember", 0, "Remember seat", *remember);
        // Checked, so that the picture shows the cell with the tick.
        remember->setCheckState(true, false);
        nick.reset(IEdit::createInstance(0, &events));
        loader.loadEdit(parent, 4, "/demo/nick", 0, "Vega_77", *nick);
        help.reset(IHyperLink::createInstance(0, &events));
        loader.loadHyperLink(parent, 5, "/demo/help", 0, "", *help);
        bet.reset(ITrackBar::createInstance(0, &events));
        loader.loadTrackBar(parent, 6, "/demo/bet", 0, *bet);
        // The maximum is set before the value, so that 35 lies within the range when it is
        // applied.
        bet->setMaximum(100);
        bet->setValue(35);
        stakes.reset(IComboBox::createInstance(0, &events));
        loader.loadComboBox(parent, 7, "/demo/stakes", 0, *stakes);
        stakes->addItem("No-limit 2 / 4");
        stakes->addItem("Pot-limit 5 / 10");
        // The entries have to be added before one of them can be selected.
        stakes->setCurrentIndex(0);
        chat.reset(IRichEdit::createInstance(0, &events));
        // The two names are the attributes of the colorset element in the skin.
        loader.loadRichEdit(parent, 8, "/demo/chat", 0, *chat, {"player", "admin"});
        // The colours are written out and repeat those of the colorset: #1060c0 for the player,
        // #c03020 for the dealer's line.
        chat->setHtml("<p><b style='color:#1060c0'>Vega:</b> nice hand</p>"
                      "<p><b style='color:#c03020'>Dealer:</b> Rigel wins 1 250</p>");
        seats = std::make_unique<CListBox>(&events);
        loader.loadListBox(parent, 9, "/demo/seats", 0, *seats);
        for (const char* seat : {"Seat 1: Rigel", "Seat 2: Vega", "Seat 3: free"})
            seats->addItem(seat, 0);
        // The grid gets its texts from rows, which therefore has to exist as long as the grid
        // does.
        tables = std::make_unique<CGrid>(&rows);
        loader.loadGrid(parent, 10, "/demo/tables", 0, *tables);
        tables->applySortIndicator();
        tables->selectRow(1);
        lobby.reset(ITouchedListView::createInstance(0, &lobbyEvents, true));
        loader.loadTouchedListView(parent, 11, "/demo/lobby", 0, *lobby);
        starts.reset(IDateTimePicker::createInstance(0, &pickerEvents, IDateTimePicker::kDate));
        loader.loadDateTimePicker(parent, 12, "/demo/starts", 0, *starts);
        // A fixed date keeps the picture the same on whatever day the test runs.
        starts->setDate(QDate(2026, 12, 15));
        month = std::make_unique<CCalendar>(&pickerEvents, true);
        loader.loadCalendar(parent, 13, "/demo/month", 0, *month);
        // Without week numbers and with one-letter day names, the seven day columns need less of
        // the 200 units of width.
        month->calendar()->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        month->calendar()->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
        // The same day as in the date picker, given here as text.
        month->setText("2026-12-15 00:00:00");
        loading.reset(IProgressBar::createInstance(0, 1));
        loader.loadProgressBar(parent, 14, "/demo/loading", 0, *loading);
        loading->setValue(65);
        loading->setTextVisible(true);
        status = std::make_unique<CStatusBar>();
        loader.loadStatusBar(parent, 15, "/demo/status", 0, *status);
        status->setSizeGripEnabled(false);
        // Both names come from the skin, the panel "players" and the image "chip", so this has to
        // follow loadStatusBar.
        status->setItemImage("players", "chip");
    }
    // Destroys the windows of the controls before the form that is their parent, and only then are
    // the members themselves released. The null test covers a form that was never built, where the
    // pointers are empty.
    ~CSkinnedForm()
    {
        // The casts give all entries the one type that a braced list in a range-for needs;
        // CListBox, CGrid, CCalendar and CStatusBar are held as concrete classes.
        for (IWindow* w :
             {WIN(caption.get()), WIN(take.get()), WIN(remember.get()), WIN(nick.get()), WIN(help.get()),
              WIN(bet.get()), WIN(stakes.get()), WIN(chat.get()), static_cast<IWindow*>(seats.get()),
              static_cast<IWindow*>(tables.get()), WIN(lobby.get()), WIN(starts.get()),
              static_cast<IWindow*>(month.get()), WIN(loading.get()), static_cast<IWindow*>(status.get())})
            if (w)
                w->destroyWindow();
        form.destroyWindow();
    }

    // The four event objects and the form stand before the controls. Members are destroyed in
    // reverse order, so the controls go first and never hold the address of a sink that is already
    // gone.
    CControlEvents events;
    CGridRows rows;
    CLobbyEvents lobbyEvents;
    CPickerEvents pickerEvents;
    CWidgetForm form;
    std::unique_ptr<IStatic> caption;
    std::unique_ptr<IButton> take;
    std::unique_ptr<ICheckBox> remember;
    std::unique_ptr<IEdit> nick;
    std::unique_ptr<IHyperLink> help;
    std::unique_ptr<ITrackBar> bet;
    std::unique_ptr<IComboBox> stakes;
    std::unique_ptr<IRichEdit> chat;
    std::unique_ptr<CListBox> seats;
    std::unique_ptr<CGrid> tables;
    std::unique_ptr<ITouchedListView> lobby;
    std::unique_ptr<IDateTimePicker> starts;
    std::unique_ptr<CCalendar> month;
    std::unique_ptr<IProgressBar> loading;
    std::unique_ptr<CStatusBar> status;
};

// Returns the path for a picture and creates its directory. KAV_SCREENSHOT_DIR replaces the
// default "screenshots" under the current directory when it is set and not empty, and
// KAV_SCREENSHOT_SUFFIX is put before ".png", so runs with different suffixes don't overwrite each
// other.
QString screenshotPath(const char* base)
{
    QString dir = qEnvironmentVariable("KAV_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::currentPath() + "/screenshots";
    QDir().mkpath(dir);
    return dir + "/" + base + qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX") + ".png";
}

// Shows the form, waits until it is painted and returns it as an image, or a null image if the
// form has no widget. The form stays visible afterwards.
QImage shoot(CSkinnedForm& built)
{
    QWidget* widget = qobject_cast<QWidget*>(built.form.qObject());
    // ASSERT_NE returns without a value and can't be used in a function that returns an image. The
    // failure is recorded here, and the null image stops the test later.
    EXPECT_NE(widget, nullptr);
    if (!widget)
        return QImage();
    built.form.showWindowImmediately(true);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(widget));
    // Processes events for another 150 ms, so that layout and painting can finish after the window
    // is exposed.
    QTest::qWait(150);
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace skinnedcontrolsscreen

using namespace skinnedcontrolsscreen;

// Builds the same form twice from one skin, without and with scaling, checks the scaled button and
// joins both pictures into one sheet. A fault in scaling then shows directly beside the unscaled
// form.
TEST(SkinnedControlsScreen, DesignSizeAndOneAndAHalf)
{
    CControlSkin skin;
    CResLoader& loader = skin.load(kSkin);
    // The images have to be written before build loads the controls that use them.
    writeAssets(skin.m_tree);

    CSkinnedForm design;
    design.build(loader);
    const QImage small = shoot(design);
    EXPECT_EQ(design.form.designSize(), CSize(820, 440));

    // The factor is 1230 / 820 = 660 / 440 = 1.5. It is set after the first form is complete, so
    // that form keeps its design size.
    loader.setScaling(CSize(820, 440), CSize(1230, 660));
    CSkinnedForm large;
    large.build(loader);
    // Scaling is needed only while the controls are loaded; the checks below expect the finished
    // form to keep its sizes after the reset.
    loader.resetScaling();
    const QImage big = shoot(large);
    // The skin gives the button 120 x 36, and 1.5 times that is 180 x 54.
    EXPECT_EQ(CTRL(large.take.get())->position().size(), CSize(180, 54));
    // The bands have to scale with the button: 108 pixels for three bands become 162, which is 54
    // for each.
    EXPECT_EQ(large.take->images().cellHeight(), 54);

    // Both pictures are checked before their sizes are used for the sheet.
    ASSERT_FALSE(small.isNull());
    ASSERT_FALSE(big.isNull());
    // The extra 30 in width are margins of 10 at the left, between the pictures and at the right;
    // the extra 20 in height are those above and below. Pictures 820 and 1230 wide give a sheet of
    // 2080, with the large one starting at 840.
    QImage sheet(small.width() + big.width() + 30, std::max(small.height(), big.height()) + 20,
                 QImage::Format_RGB32);
    sheet.fill(QColor(40, 40, 40));
    QPainter painter(&sheet);
    painter.drawImage(10, 10, small);
    painter.drawImage(small.width() + 20, 10, big);
    // Painting on the sheet has to be finished before it is saved.
    painter.end();
    ASSERT_TRUE(sheet.save(screenshotPath("skinned-controls")));
}
