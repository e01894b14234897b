/*
 * Checks how window objects are bound to Qt objects and what controls carry over when their widget
 * is replaced. A binding leaves a name, an id and the window's address on the Qt object; lookups
 * read the address back, so the tests follow it through detaching, destruction and deletion by Qt.
 * The control tests build on this: creating a control again saves its state, destroys the old
 * widget, binds a new one and restores the state. Geometry, visibility, style and focus are
 * checked on small forms that each test makes for itself.
 */
#include "uitestutil.h"

#include "scl/base/sclqstring.h"
#include "scl/private/qtcustomlabel.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cwidgetcontrol.h"
#include "scl/ui/widgets/cwidgetstatic.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>

#include <algorithm>

using namespace Poker::scl;
using namespace scltest;
using lum::base::CStringUtf8;

namespace
{
// A control over a plain widget with a natural size, counting how often it is asked.
class CSizedControl : public CWidgetControl
{
public:
    // The order is fixed: saveParams reads the old widget's state and destroys it, so it must run
    // before the new widget is bound. The position comes last because it needs a widget to act on.
    // A parent that is null or no widget window gives a widget without parent.
    void create(IWindow* parent, const CPosition& pos, unsigned style, int id)
    {
        CSavedParams saved = saveParams(style);
        auto* p = dynamic_cast<CWidgetWindow*>(parent);
        postCreateControlAndRestoreParams(new QWidget(p ? p->qWidget() : nullptr), id, saved);
        setPosition(pos);
    }
    // Always reports the natural size and counts the question, so a test can tell whether the size
    // was asked for at all.
    bool getControlSize(CSize& size) override
    {
        ++asked;
        size = natural;
        return true;
    }
    int asked = 0;
    CSize natural{40, 20};
};

// Writes the address as capital hexadecimal digits without prefix or padding, the form in which it
// follows "LUM" in object names.
std::string hexOf(const QObject* o)
{
    return QString::number(static_cast<qulonglong>(reinterpret_cast<uintptr_t>(o)), 16)
        .toUpper()
        .toStdString();
}
} // namespace

TEST(WindowBinding, NamesPropertiesAndLookup)
{
    auto form = makeForm(200, 100, false);
    QObject* object = form->qObject();
    EXPECT_EQ(object->objectName().toStdString(), "LUM" + hexOf(object));
    EXPECT_EQ(IWindow::windowFromQObject(object), form.get());
    EXPECT_EQ(form->ctrlID(), 0);
    form->setCtrlID(42);
    // The id lives in a dynamic property of the Qt object, so it can be read there without the
    // window.
    EXPECT_EQ(object->property("sclDlgCtrlID").toInt(), 42);
    EXPECT_EQ(form->ctrlID(), 42);
    form->setCtrlTag("seat-3");
    EXPECT_EQ(form->ctrlTag(), "seat-3");
    EXPECT_EQ(IWindow::windowFromQObject(nullptr), nullptr);
    QObject plain;
    EXPECT_EQ(IWindow::windowFromQObject(&plain), nullptr);

    // A window without a Qt object has nowhere to read an id from and answers -1, which differs
    // from the 0 of a form.
    CTestWindow empty;
    EXPECT_FALSE(empty.isWindow());
    EXPECT_EQ(empty.ctrlID(), -1);
}

TEST(WindowBinding, NameTemplate)
{
    const struct
    {
        const char* text;
        const char* expected;
    } cases[] = {
        {"LUM%1", "LUMAB12"}, {"%1-%1", "AB12-AB12"}, {"100%%", "100%"},
        {"a%xb", "axb"},      {"end%", "end"},        {"", ""},
    };
    // "%1" is replaced wherever it occurs and "%%" gives one percent sign. Any other percent sign
    // is dropped and what follows it is kept: "a%xb" becomes "axb", and a trailing one vanishes.
    for (const auto& c : cases)
        EXPECT_EQ(IWindow::formatTemplate(c.text, "AB12"), c.expected) << c.text;
}

TEST(WindowBinding, AttachedObjectHasNoIdAndIsNotFoundByAddress)
{
    QWidget widget;
    {
        CTestWindow w;
        // The false says that the window does not own the widget, which lives on the test's stack
        // and must not be deleted. The widget still gets its name, but neither an id nor the
        // window's address.
        w.attachWindow(&widget, false);
        EXPECT_TRUE(w.isWindow());
        EXPECT_EQ(w.ctrlID(), -1);
        EXPECT_EQ(widget.objectName().toStdString(), "LUM" + hexOf(&widget));
        EXPECT_EQ(IWindow::windowFromQObject(&widget), nullptr);
    }
    // A window that did not own its object leaves it alive.
    EXPECT_FALSE(widget.isHidden() && widget.parent());
}

TEST(WindowBinding, NoFreedWindowIsReachedThroughItsObject)
{
    auto* widget = new QWidget;
    // QPointer turns null by itself when Qt deletes the widget, so it shows which window took the
    // widget with it.
    QPointer<QWidget> guard(widget);
    {
        auto form = std::make_unique<CTestWindow>(widget, 7);
        ASSERT_EQ(IWindow::windowFromQObject(widget), form.get());
        // After detaching, neither side may refer to the other: the window has no object, and the
        // object no longer leads to the window.
        form->detachWindow();
        EXPECT_FALSE(form->isWindow());
        EXPECT_EQ(IWindow::windowFromQObject(widget), nullptr);
    }
    ASSERT_FALSE(guard.isNull()); // detached: not deleted

    // A window that does not own the object takes its address off when it dies.
    {
        CTestWindow viewer;
        viewer.attachWindow(widget, false);
        // Attaching stores no address, so it is written by hand here. The destructor must clear
        // it, or the next lookup would follow a pointer to a dead window.
        widget->setProperty("sclObjAddress",
                            QVariant::fromValue<qulonglong>(reinterpret_cast<uintptr_t>(&viewer)));
    }
    EXPECT_EQ(IWindow::windowFromQObject(widget), nullptr);

    // Owning windows delete their object.
    {
        CTestWindow owner(widget, 1);
    }
    EXPECT_TRUE(guard.isNull());
}

TEST(WindowBinding, ObjectDeletedByQt)
{
    auto form = makeForm(200, 100, false);
    CTestWindow child(new QWidget(form->qWidget()), 5);
    ASSERT_TRUE(child.isWindow());
    // The widget dies behind the window's back. The window has to notice and become unbound, or
    // its own destructor would delete the widget a second time.
    delete child.qWidget();
    EXPECT_FALSE(child.isWindow());
    EXPECT_EQ(child.ctrlID(), -1);
    EXPECT_TRUE(form->childWindows().empty());
}

TEST(WindowBinding, FindsDirectChildrenOnly)
{
    auto form = makeForm(300, 200, false);
    CTestWindow a(new QWidget(form->qWidget()), 1);
    CTestWindow b(new QWidget(form->qWidget()), 2);
    CTestWindow grandchild(new QWidget(a.qWidget()), 3);
    new QLabel(form->qWidget()); // no window: skipped

    // A window inside a scroll area is found through the area's widget.
    auto* scroll = new QScrollArea(form->qWidget());
    auto* inner = new QWidget;
    // The window is bound before the widget goes into the scroll area, which then takes the widget
    // over. In the widget tree it is no direct child of the form, yet it must be listed as one.
    CTestWindow scrolled(inner, 4);
    scroll->setWidget(inner);

    const std::vector<IWindow*> children = form->childWindows();
    EXPECT_EQ(children, (std::vector<IWindow*>{&a, &b, &scrolled}));
    EXPECT_EQ(form->findChildWindow(2), &b);
    EXPECT_EQ(form->findChildWindow(4), &scrolled);
    // The window with id 3 is a child of a, so a search from the form does not reach it.
    EXPECT_EQ(form->findChildWindow(3), nullptr);
    EXPECT_EQ(a.findChildWindow(3), &grandchild);
    EXPECT_EQ(grandchild.rootWindow(true), form.get());
    EXPECT_EQ(form->rootWindow(true), nullptr);

    // Destroying the children deletes their objects; the window objects live on.
    form->destroyChildWindows();
    EXPECT_FALSE(a.isWindow());
    EXPECT_FALSE(grandchild.isWindow());
    EXPECT_FALSE(scrolled.isWindow());
}

TEST(WindowGeometry, SetClientSize)
{
    auto form = makeForm(300, 200, false);
    form->rectsSet = 0;
    form->setClientSize(300, 200);
    EXPECT_EQ(form->rectsSet, 0); // the same size does nothing

    form->setClientSize(320, 230);
    EXPECT_EQ(form->rectsSet, 1);
    EXPECT_EQ(form->clientRect().size(), CSize(320, 230));

    // Full screen: the window grows about its centre.
    const CPosition before = form->windowRect();
    form->fullScreen = true;
    form->setClientSize(340, 251);
    // The client area grows from 320 by 230 to 340 by 251, so by 20 and 21. Half of each is taken
    // off x and y; half of 21 is cut to 10, and the odd pixel goes to the bottom edge.
    EXPECT_EQ(form->lastRect.x, before.x - 10);
    EXPECT_EQ(form->lastRect.y, before.y - 10);
    EXPECT_EQ(form->lastRect.size(), CSize(before.width + 20, before.height + 21));
}

TEST(WindowGeometry, MoveResizeAndRect)
{
    auto form = makeForm(300, 200, false);
    CTestWindow child(new QWidget(form->qWidget()), 1);
    child.setWindowRect(CPosition(60, 40, 50, 20, 1, 1)); // anchored at its centre
    // The anchor is the centre, so the left edge is 60 - 25 = 35 and the top is 40 - 10 = 30.
    EXPECT_EQ(child.qWidget()->geometry(), QRect(35, 30, 50, 20));
    child.move(5, 6);
    EXPECT_EQ(child.qWidget()->geometry(), QRect(5, 6, 50, 20));
    child.resize(CSize(70, 30));
    EXPECT_EQ(child.windowRect(), CPosition(5, 6, 70, 30));
    EXPECT_EQ(child.windowGeometry(), child.windowRect());
    EXPECT_EQ(child.mapToGlobal(CPoint(0, 0)), form->mapToGlobal(CPoint(5, 6)));
}

TEST(WindowState, VisibilityFollowsTheExplicitFlag)
{
    auto form = makeForm(300, 200, false);
    CTestWindow child(new QWidget(form->qWidget()), 1);
    EXPECT_FALSE(form->isVisible());
    // Qt's own isVisible would be false here, as it also asks for visible parents. The window's
    // answer depends only on whether it was hidden itself.
    EXPECT_TRUE(child.isVisible()); // never hidden, though its form is not shown
    EXPECT_FALSE(child.isHidden());
    child.showWindowImmediately(false);
    EXPECT_FALSE(child.isVisible());
    EXPECT_TRUE(child.isHidden());
    child.showWindowImmediately(true);
    EXPECT_TRUE(child.isVisible());

    child.setUpdatesEnabled(false);
    EXPECT_FALSE(child.qWidget()->updatesEnabled());
    child.setUpdatesEnabled(true);
    EXPECT_TRUE(child.qWidget()->updatesEnabled());

    child.setTabStop(true);
    EXPECT_TRUE(child.isTabStop());
    child.setTabStop(false);
    EXPECT_FALSE(child.isTabStop());
    EXPECT_EQ(child.subsystem(), 0);
}

TEST(WindowStyle, ColourRuleOfTheBaseWindow)
{
    auto form = makeForm(100, 100, false);
    CTestWindow child(new QWidget(form->qWidget()), 1);
    child.setFont(testFont(10.0, CColor(10, 20, 30, 255)));
    const std::string name = child.qObject()->objectName().toStdString();
    // The built rule ends without its closing brace; the brace appears only in the sheet that is
    // set on the widget. The object name in the selector keeps the colour from spreading to child
    // widgets.
    EXPECT_EQ(child.buildStyleSheet().toStdString(), "*#" + name + " { color: rgba( 10, 20, 30, 1 );");
    EXPECT_EQ(child.qWidget()->styleSheet().toStdString(),
              "*#" + name + " { color: rgba( 10, 20, 30, 1 ); }");

    CFont half = testFont(10.0, CColor(0, 0, 0, 128));
    child.setFont(half);
    // Alpha is written as a fraction of 255: 255 gives 1 and 128 gives 0.5019607843137.
    EXPECT_EQ(child.buildStyleSheet().toStdString(),
              "*#" + name + " { color: rgba( 0, 0, 0, 0.5019607843137 );");
}

TEST(WindowImage, GrabIntoAnEmptyImage)
{
    auto form = makeForm(120, 80, false);
    // With a ratio of 1 the picture has as many pixels as the form has units, whatever the screen.
    // The override is static and would outlast the test, so it is set back to 0.0 at the end.
    CImage::setDevicePixelRatioOverride(1.0);
    CImage image;
    ASSERT_TRUE(form->grabImage(image, CPoint(0, 0)));
    EXPECT_EQ(image.size(), CSize(120, 80));
    EXPECT_EQ(image.qPixmap().toImage().pixelColor(60, 40), QColor(Qt::white));
    CImage::setDevicePixelRatioOverride(0.0);
}

TEST(WindowCasts, WrongInterfaceStops)
{
    // In this style the death test runs in a freshly started process, which matters once Qt may
    // have threads running. The setting applies to the expectations that follow it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CTestWindow plain;
    IWindow* w = &plain;
    // Null passes through the cast as null; only a window of the wrong kind stops the program.
    EXPECT_EQ(STAT(static_cast<IWindow*>(nullptr)), nullptr);
    EXPECT_DEATH(STAT(w), "obj == nullptr \\|\\| ptr != nullptr");
    CWidgetStatic label;
    EXPECT_EQ(WIN(STAT(static_cast<IWindow*>(&label))), static_cast<IWindow*>(&label));
    EXPECT_EQ(CTRL(static_cast<IWindow*>(&label)), static_cast<IControl*>(&label));
}

// --- controls ---------------------------------------------------------------------

TEST(Control, RecreationKeepsEnabledHiddenWrapAndText)
{
    auto form = makeForm(300, 200, false);
    CWidgetStatic label;
    label.create(form.get(), CPosition(10, 10, 100, 40), "Seat open", testFont(), 0, 9);
    label.setEnabled(false);
    label.showWindowImmediately(false);
    label.setWordWrap(true);
    QPointer<QWidget> old = label.qWidget();

    CSavedParams saved = label.saveParams(0);
    EXPECT_EQ(saved.size(), 4u); // wrap, enabled, hidden, text
    EXPECT_TRUE(old.isNull());   // saving destroyed the old label
    // Restoring takes each value off the list, so the list must be empty afterwards; a value left
    // over would mean that saving and restoring do not match.
    label.postCreateControlAndRestoreParams(new QtCustomLabel(&label, form->qWidget()), 9, saved);
    EXPECT_TRUE(saved.empty());
    EXPECT_TRUE(label.wordWrap());
    EXPECT_FALSE(label.isEnabled());
    EXPECT_TRUE(label.isHidden());
    label.destroyWindow();

    // Through create: the control's own road.
    label.create(form.get(), CPosition(10, 10, 100, 40), "Seat open", testFont(), 0, 9);
    label.setEnabled(false);
    label.showWindowImmediately(false);
    label.setWordWrap(true);
    // The new call passes an empty text, yet "Seat open" is expected: when a control is created
    // again, the saved text wins over the argument.
    label.create(form.get(), CPosition(10, 10, 100, 40), "", testFont(), 0, 9);
    ASSERT_TRUE(label.isWindow());
    EXPECT_FALSE(label.isEnabled());
    EXPECT_TRUE(label.isHidden());
    EXPECT_TRUE(label.wordWrap());
    EXPECT_EQ(label.text(), "Seat open");
    EXPECT_EQ(label.ctrlID(), 9);
}

TEST(Control, FirstCreationHiddenExactlyByStyle)
{
    auto form = makeForm(300, 200, false);
    const struct
    {
        unsigned style;
        bool hidden;
        bool tabStop;
    } cases[] = {{0, false, true}, {kStyleHidden, true, true}, {kStyleNoTabStop, false, false}};
    for (const auto& c : cases)
    {
        CSizedControl control;
        control.create(form.get(), CPosition(0, 0, 10, 10), c.style, 1);
        EXPECT_EQ(control.isHidden(), c.hidden) << c.style;
        EXPECT_EQ(control.isTabStop(), c.tabStop) << c.style;
        EXPECT_EQ(control.style(), c.style);
    }
}

TEST(Control, FixedSizeNeverAsksForTheNaturalSize)
{
    auto form = makeForm(300, 200, false);
    CSizedControl fixed;
    CPosition pos(5, 5, 60, 30);
    pos.fixedWidth = pos.fixedHeight = true;
    // With both sizes fixed the natural 40 by 20 has no part in the layout, so neither create nor
    // recalcPosition may ask for it.
    fixed.create(form.get(), pos, 0, 1);
    fixed.recalcPosition();
    EXPECT_EQ(fixed.asked, 0);
    EXPECT_EQ(fixed.qWidget()->size(), QSize(60, 30));

    CSizedControl free;
    // Without the fixed flags the requested 60 by 30 gives way to the natural size of 40 by 20.
    free.create(form.get(), CPosition(5, 5, 60, 30), 0, 2);
    EXPECT_GT(free.asked, 0);
    EXPECT_EQ(free.position().size(), CSize(40, 20));
    EXPECT_EQ(free.originalPosition().size(), CSize(40, 20)); // no active scaling
}

TEST(Control, CentredControlKeepsItsAnchor)
{
    auto form = makeForm(300, 200, false);
    CSizedControl control;
    control.create(form.get(), CPosition(100, 50, 0, 0, 1, 1), 0, 1);
    EXPECT_EQ(control.position().x, 100);
    EXPECT_EQ(control.position().y, 50);
    EXPECT_EQ(control.position().hAlign, 1);
    // The anchor stays at 100, 50 while the widget is centred on it: 100 - 20 = 80 and 50 - 10 =
    // 40.
    EXPECT_EQ(control.qWidget()->geometry(), QRect(80, 40, 40, 20));
    // Moving through the window keeps the stored position in step.
    control.move(7, 8);
    EXPECT_EQ(control.position(), CPosition(7, 8, 40, 20));
}

TEST(Control, DrawStateFollowsEnabledAndMouse)
{
    auto form = makeForm(300, 200);
    CSizedControl control;
    control.create(form.get(), CPosition(10, 10, 0, 0), 0, 1);
    // The control covers 10..50 by 10..30, so this point is well outside it and the first reading
    // is free of hover.
    moveCursorTo(form->qWidget(), QPoint(250, 150));
    EXPECT_EQ(control.getDrawState(), kDrawEnabled);
    moveCursorTo(control.qWidget(), QPoint(5, 5));
    EXPECT_EQ(control.getDrawState(), kDrawEnabled | kDrawHover);
    control.setEnabled(false);
    EXPECT_EQ(control.getDrawState(), 6u);
}

TEST(Control, SavedParamsOrder)
{
    CSavedParams list;
    list.emplace_back(true);
    list.emplace_back(CStringUtf8("x"));
    // Values come out in the order they went in, and each must be taken with the type it was
    // stored as. Taking from an empty list stops the program.
    EXPECT_TRUE(IControl::takeFrontSavedParam<bool>(list));
    EXPECT_EQ(IControl::takeFrontSavedParam<CStringUtf8>(list), "x");
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(IControl::extractFrontSavedParam(list), "!savedParams.empty\\(\\)");
}

TEST(WindowLists, TopLevelAndFocus)
{
    auto form = makeForm(200, 100);
    CTestWindow child(new QLineEdit(form->qWidget()), 3);
    const std::vector<IWindow*> tops = IWindow::topLevelWindows();
    EXPECT_NE(std::find(tops.begin(), tops.end(), form.get()), tops.end());
    EXPECT_EQ(std::find(tops.begin(), tops.end(), &child), tops.end());
    child.qWidget()->show();
    // Qt gives keyboard focus only inside the active window and to a visible widget, so both steps
    // come before setFocus, and the events are handled before the check.
    QApplication::setActiveWindow(form->qWidget());
    child.setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(child.hasFocus());
    EXPECT_EQ(IWindow::focusWindow(), &child);
}

TEST(Control, MenuBarMovesControlsDown)
{
    QMainWindow main;
    CTestWindow form(&main, 0);
    CSizedControl control;
    control.create(&form, CPosition(10, 30, 0, 0), 0, 1);
    // QMainWindow makes its menu bar on the first call of menuBar, so this has to run before that
    // call; y then stays at 30.
    control.adjustForMenuBar(&form); // no menu bar yet
    EXPECT_EQ(control.position().y, 30);

    QMenuBar* bar = main.menuBar();
    bar->addMenu("Lobby");
    bar->setFixedHeight(24);
    control.adjustForMenuBar(&form);
    // The bar is 24 high, so y becomes 30 + 24 = 54. A hidden bar adds nothing, and the next call
    // leaves 54 as it is.
    EXPECT_EQ(control.position().y, 54);
    bar->hide();
    control.adjustForMenuBar(&form);
    EXPECT_EQ(control.position().y, 54);
    // Without this the form's destructor would delete a main window that lives on the stack.
    form.detachWindow(); // the main window is the test's
}
