// Menus and pickers under a real window system: the demo form with a shadowed menu bar
// and an open menu with check marks; a form with a date picker and its popup calendar, a
// calendar of its own, a selection frame over a picture, progress bars and a status bar.
#include "demoform.h"
#include "uitestutil.h"

#include "scl/private/qtselectionarea.h"
#include "scl/ui/imenu.h"
#include "scl/ui/imenuitem.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/ccalendar.h"
#include "scl/ui/widgets/cselectionarea.h"
#include "scl/ui/widgets/cstatusbar.h"
#include "scl/ui/widgets/cwidgetdatetimepicker.h"
#include "scl/ui/widgets/cwidgetform.h"
#include "scl/ui/widgets/cwidgetprogressbar.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadialGradient>
#include <QScreen>
#include <QTest>

#include <memory>
#include <vector>

using namespace Poker::scl;
using lum::base::CStringUtf8;

namespace screenmenus
{

// The form as drawn with its open pop-ups laid over it where they stand on the screen;
// also where a doubled form reaches past the screen's edge.
QImage grabWithPopups(QWidget* form, const std::vector<QWidget*>& popups)
{
    // Lets a pop-up that has just opened finish its painting and placing.
    QTest::qWait(150);
    // grab() has the widget draw itself and does not read the screen, which is why parts beyond
    // the screen's edge are there too.
    QPixmap shot = form->grab();
    QPainter p(&shot);
    const QPoint origin = form->mapToGlobal(QPoint(0, 0));
    // A pop-up is placed by the difference of the two global positions: form at (100, 50) and
    // pop-up at (300, 90) puts it at (200, 40) in the picture. Null and hidden ones are left out.
    for (QWidget* popup : popups)
        if (popup && popup->isVisible())
            p.drawPixmap(popup->mapToGlobal(QPoint(0, 0)) - origin, popup->grab());
    p.end();
    return shot.toImage().convertToFormat(QImage::Format_RGB32);
}

// setChecked is called only for a checkable entry, so a plain one gets no check state at all and
// its checked argument has no effect. Every caller appends the result to a menu straight away.
IMenuItem* entry(const char* text, int id, bool checked = false, bool checkable = false)
{
    IMenuItem* i = IMenuItem::createInstance(0, CStringUtf8(text), id, CStringUtf8(), false);
    if (checkable)
        i->setChecked(checked);
    return i;
}

// The menu is wrapped in an item and hung into its parent while still empty. The returned pointer
// is for filling and styling it afterwards; callers do not delete it.
IMenu* subMenu(IMenu* parent, const char* title)
{
    IMenu* m = IMenu::createInstance(0, title);
    parent->appendItem(IMenuItem::createInstance(0, m, CStringUtf8(), false));
    return m;
}

// The left padding of 28 pixels leaves a column in front of the texts for the check marks.
const char* const kMenuSheet =
    "QMenu { background-color: #f4efe2; color: #1c2a22; border: 1px solid #8a7a4a; }"
    " QMenu::item { padding: 5px 26px 5px 28px; }"
    " QMenu::item:selected { background-color: #2f6b48; color: #ffffff; }"
    " QMenu::separator { height: 1px; background: #b8a878; margin: 3px 8px; }";

TEST(ScreenMenus, ShadowedMenuBarWithAnOpenMenu)
{
    scltest::CDemoForm form;
    form.build(false);
    // The title keeps clear of the open menu.
    form.addStatic(CPosition(420, 40, 340, 40), "Kav Poker demo table", 16, CScaling(2, 2, 2, 2));
    form.addStatic(CPosition(250, 280, 300, 40), "Pot: 1 250", 14, CScaling(2, 2, 2, 2));
    form.addStatic(CPosition(40, 540, 360, 30), "Blinds 10 / 20", 11, CScaling(2, 2, 2, 2));
    form.addStatic(CPosition(560, 540, 200, 30), "Seat 3 of 9", 11, CScaling(2, 2, 2, 2));
    // Declared after the form and so destroyed before it. The form must let go of the bar first,
    // which removeMenuBar() at the end does.
    std::unique_ptr<IMenu> bar(IMenu::createInstance(0, true));
    IMenu* lobby = subMenu(bar.get(), "&Lobby");
    lobby->appendItem(entry("Find player...", 11));
    lobby->appendItem(entry("Find table...", 12));
    lobby->addSeparator();
    lobby->appendItem(entry("Exit", 13));
    IMenu* tables = subMenu(bar.get(), "&Tables");
    tables->appendItem(entry("Cascade", 21));
    IMenu* options = subMenu(bar.get(), "&Options");
    options->appendItem(entry("Sounds", 31, true, true));
    options->appendItem(entry("Animated chips", 32, true, true));
    options->appendItem(entry("Four-colour deck", 33, false, true));
    options->addSeparator();
    IMenu* layout = subMenu(options, "Table layout");
    layout->appendItem(entry("Classic", 41, true, true));
    options->appendItem(entry("Player notes...", 34));
    subMenu(bar.get(), "&Help")->appendItem(entry("About", 51));
    // Item 0 of the options menu is "Sounds", the first one appended; the index follows the order
    // of the calls above.
    options->items()[0]->setShortcut("Ctrl+S", false);

    bar->applyStyle("QMenuBar { background-color: #123524; color: #f3e3b0; font: bold 11pt 'DejaVu Sans'; }"
                    " QMenuBar::item { padding: 4px 12px; background: transparent; }"
                    " QMenuBar::item:selected { background-color: #2f6b48; }",
                    CColor(0, 0, 0, 255), CPoint(1, 1), CColor());
    // The sheet is applied to each of these menus by itself, the nested layout menu included.
    for (IMenu* m : {lobby, tables, options, layout})
        m->applyStyle(kMenuSheet, CColor(), CPoint(), CColor(200, 140, 20, 255));
    form.setMenuBar(bar.get());
    form.centerOnScreen();
    form.showWindowImmediately(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.qWidget()));
    QTest::qWait(100);

    // The static casts rely on what was created: a bar gives a QMenuBar, a submenu a QMenu.
    // Nothing checks this at run time, so a change of kind above must be followed here.
    auto* qbar = static_cast<QMenuBar*>(bar->qObject());
    // The bar's items are in the order of the subMenu calls: Lobby 0, Tables 1, Options 2, Help 3.
    auto* optionsAction = static_cast<QAction*>(bar->items()[2]->qObject());
    // Making the action active on the bar opens its menu, as a click would, but returns at once,
    // so the test can go on to take the picture.
    qbar->setActiveAction(optionsAction);
    auto* qoptions = static_cast<QMenu*>(options->qObject());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qoptions));
    QTest::qWait(100);
    const QImage shot = grabWithPopups(form.qWidget(), {qoptions});
    ASSERT_TRUE(shot.save(scltest::screenshotPath("menus")));
    // The pop-up is closed before the bar it hangs from is taken off the form.
    qoptions->hide();
    form.removeMenuBar();
}

// A menu bar set before the window is first shown: the window grows by the bar, the background
// starts under it, the controls move down with it once.
TEST(ScreenMenus, MenuBarSetBeforeShowGrowsTheWindow)
{
    scltest::CDemoForm form;
    form.build(true);
    std::unique_ptr<IMenu> bar(IMenu::createInstance(0, true));
    subMenu(bar.get(), "&Lobby")->appendItem(entry("Exit", 13));
    subMenu(bar.get(), "&Help")->appendItem(entry("About", 51));
    bar->applyStyle("QMenuBar { background-color: #123524; color: #f3e3b0; font: bold 11pt 'DejaVu Sans'; }",
                    CColor(), CPoint(), CColor());
    form.setMenuBar(bar.get());
    form.centerOnScreen();
    form.showWindowImmediately(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.qWidget()));
    QTest::qWait(150);

    auto* qbar = static_cast<QMenuBar*>(bar->qObject());
    // Read after the window is shown, when the bar has been laid out with its styled font. The
    // value depends on the font, so the checks below are written relative to it.
    const int barHeight = qbar->height();
    // With a height of 0 the checks that add it would pass without proving anything.
    ASSERT_GT(barHeight, 0);
    EXPECT_EQ(form.menuBarHeight(), barHeight);
    EXPECT_EQ(form.qWidget()->height(), 600 + barHeight) << "the window grows by the bar";
    // The title static moved down by the bar, once.
    const QWidget* title = static_cast<QWidget*>(form.statics.front()->qObject());
    // mapTo measures from the window's top, whatever widgets lie between. For a bar of 27 the
    // title must stand at 57; if it were moved twice it would be at 84.
    EXPECT_EQ(title->mapTo(form.qWidget(), QPoint(0, 0)).y(), 30 + barHeight);

    const QImage shot = form.qWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_TRUE(shot.save(scltest::screenshotPath("menubar-before-show")));
    // The bar's colour at the top, the background's dark bottom rows at the bottom.
    EXPECT_EQ(QColor(shot.pixel(400, barHeight / 2)).name(), QColor("#123524").name());
    // The last row must be dark green. White left where the background does not reach would fail
    // on red, and black would fail on green.
    const QColor bottom(shot.pixel(400, shot.height() - 1));
    EXPECT_LT(bottom.red(), 30);
    EXPECT_GT(bottom.green(), 20);
    // The bar is destroyed before the form, being declared later, so it is detached here first.
    form.removeMenuBar();
}

// A portrait of a player: a circle on a warm background.
CImage portrait(int w, int h)
{
    QPixmap pixmap(w, h);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(230, 170, 90));
    g.setColorAt(1, QColor(120, 60, 40));
    p.fillRect(pixmap.rect(), g);
    // Centre and radii use floating point, as an odd height has its middle between pixels: 105
    // gives 52.5. For 140 by 105 the gradient's radius is 42 and the face is 35 by about 40.4, so
    // the gradient reaches past its edge.
    QRadialGradient face(w / 2.0, h / 2.0, h / 2.5);
    face.setColorAt(0, QColor(250, 220, 180));
    face.setColorAt(1, QColor(190, 120, 80));
    p.setBrush(face);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(w / 2.0, h / 2.0), h / 3.0, h / 2.6);
    p.end();
    CImage image;
    image.setPixmap(pixmap);
    return image;
}

// With a background the picture has two rows, the empty trough above and the filling below;
// without one it has the filling only. The caller's loadImage must match: barRows(320, 26, true)
// is 52 high and is cut 1 by 2, barRows(26, 140, false) is cut 1 by 1.
CImage barRows(int w, int h, bool background)
{
    QPixmap pixmap(w, background ? 2 * h : h);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    int y = 0;
    if (background)
    {
        p.setBrush(QColor(10, 30, 20));
        p.setPen(QPen(QColor(200, 170, 60), 1));
        p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 6, 6);
        // Moves the filling to the second row. Without a background y stays 0 and the filling is
        // the whole picture.
        y = h;
    }
    // Gradient points are picture coordinates and not relative to the shape, so it has to start at
    // y. Started at 0, the second row would show the end colour alone.
    QLinearGradient g(0, y, 0, y + h);
    g.setColorAt(0, QColor(250, 210, 90));
    g.setColorAt(1, QColor(190, 120, 20));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(1, y + 1, w - 2, h - 2), 6, 6);
    p.end();
    CImage image;
    image.setPixmap(pixmap);
    return image;
}

// One object receives the events of the picker, the calendar and the selection area. The test
// looks only at the picture, so the handlers do nothing.
struct CPickerEvents : IDateTimePickerEvents, ICalendarEvents, ISelectionAreaEvents
{
    void dateChanged(IDateTimePicker*) override {}
    void selectionAreaChanged(CSelectionArea*) override {}
};

CPosition fixed(int x, int y, int w, int h)
{
    CPosition p(x, y, w, h);
    p.fixedWidth = p.fixedHeight = true;
    return p;
}

TEST(ScreenMenus, PickersCalendarSelectionProgressAndStatus)
{
    // Names of days and months follow the default locale, which widgets take over when they are
    // made. It is set before the first of them, so the picture does not depend on the machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    scltest::CDemoForm form;
    form.build(false);
    form.addStatic(CPosition(40, 20, 720, 40), "Hand history and avatar", 16, CScaling());
    const CFont white("DejaVu Sans", 10, false, false, false, 5, CColor(0xFFFFFFFFu));
    const CFont dark("DejaVu Sans", 10, false, false, false, 5, CColor(0xFF202020u));
    CPickerEvents events;
    // Declared after the form and the events object, so the controls are destroyed before both.
    std::vector<std::unique_ptr<IWindow>> keep;

    form.addStatic(CPosition(40, 70, 200, 24), "From date", 10, CScaling());
    auto* picker = new CWidgetDateTimePicker(&events, IDateTimePicker::kDate);
    keep.emplace_back(picker);
    picker->create(&form, fixed(40, 96, 180, 28), white, 0, 20);
    // At noon UTC it is 14 June in every local time from 12 hours behind to just under 12 ahead,
    // so a conversion to local time would rarely change the date shown.
    picker->setDateUtc("2024-06-14 12:00:00");

    auto* calendar = new CCalendar(&events, false);
    keep.emplace_back(calendar);
    calendar->setNavigationBarHeight(30);
    calendar->setNavigationBarColor(CColor(40, 110, 70));
    calendar->create(&form, fixed(300, 70, 310, 210), dark, 0, 21);
    calendar->setText("2024-06-21 00:00:00");

    IStatic* picture = IStatic::createInstance(0, nullptr);
    keep.emplace_back(WIN(picture));
    // The portrait is painted at the size of the control, 140 by 105.
    picture->create(&form, fixed(630, 80, 140, 105), "", white, 0, 22, portrait(140, 105));
    // The area works on the picture's control, so the picture is created first.
    auto* area = new CSelectionArea(CTRL(picture), &events);
    keep.emplace_back(area);
    area->create(&form, "", white, 0, 23);
    area->setMinimumSelectionSize(CSize(40, 40));
    // Reset first, so that the single drag step below starts from a defined selection and gives
    // the same frame in each run.
    area->resetSelection();
    area->label()->dragStep(7, -30, 0);

    form.addStatic(CPosition(40, 340, 300, 24), "Downloading skin", 10, CScaling());
    auto* skinned = new CWidgetProgressBar(1);
    keep.emplace_back(skinned);
    // The skin is loaded before create(). The next bar gets no images at all, so the picture shows
    // both ways of drawing.
    skinned->images().loadImage(barRows(320, 26, true), 1, 2);
    skinned->create(&form, fixed(40, 366, 320, 26), white, 0, 24);
    skinned->setValue(64);
    skinned->setTextVisible(true);

    auto* plain = new CWidgetProgressBar(1);
    keep.emplace_back(plain);
    plain->create(&form, fixed(40, 410, 320, 24), dark, 0, 25);
    plain->setValue(35);
    plain->setTextVisible(true);

    auto* vertical = new CWidgetProgressBar(2);
    keep.emplace_back(vertical);
    vertical->images().loadImage(barRows(26, 140, false), 1, 1);
    vertical->create(&form, fixed(400, 320, 26, 140), white, 0x4000, 26);
    vertical->setValue(60);

    auto* status = new CStatusBar();
    keep.emplace_back(status);
    status->setTopGradientColor(CColor(60, 90, 70));
    status->setBottomGradientColor(CColor(20, 40, 30));
    // 570 + 30 = 600, so the bar lies along the bottom edge of the 800 by 600 form.
    status->create(&form, fixed(0, 570, 800, 30), white, 0, 27);
    status->setImage("on", CImage(12, 12, CColor(60, 220, 90)));
    status->setImage("off", CImage(12, 12, CColor(220, 70, 60)));
    // The names listed here are the keys for the texts and images set next, as "on" and "off" are
    // the keys of the two images above.
    status->setItems({"lobby", "game", "players"});
    status->setItemText("lobby", "Lobby server: connected");
    status->setItemImage("lobby", "on");
    status->setItemText("game", "Game server: reconnecting");
    status->setItemImage("game", "off");
    status->setItemText("players", "1 284 players");
    status->setSizeGripEnabled(false);

    form.centerOnScreen();
    form.showWindowImmediately(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.qWidget()));
    QTest::qWait(100);

    QDateTimeEdit* edit = picker->editor();
    // Eight pixels from the right edge at half height falls on the drop-down button; a click
    // further left would land in the text and open nothing.
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() - 8, edit->height() / 2));
    QCalendarWidget* popup = edit->calendarWidget();
    ASSERT_NE(popup, nullptr);
    // The calendar sits inside a pop-up window of its own, so that window is awaited, drawn and
    // later hidden, not the calendar widget alone.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup->window()));
    const QImage shot = grabWithPopups(form.qWidget(), {popup->window()});
    ASSERT_TRUE(shot.save(scltest::screenshotPath("pickers")));
    popup->window()->hide();
    // The default locale holds for the whole process, so it is put back to the C locale for the
    // tests that follow.
    QLocale::setDefault(QLocale::c());
}

} // namespace screenmenus
