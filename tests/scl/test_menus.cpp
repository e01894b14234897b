// Menus: items, lookup and ownership, separators, modal runs, the dispatch of choices up
// the menu chain, menu-bar size reports, the proxy styles and a form's menu bar.
#include "uitestutil.h"

#include "scl/private/qtmenueventwatcher.h"
#include "scl/ui/imenu.h"
#include "scl/ui/imenuitem.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cwidgetform.h"
#include "scl/ui/widgets/cwidgetmenu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

using namespace Poker::scl;
using lum::base::CStringUtf8;

namespace menustest
{

// The 0 selects the widgets back end, the one the factory test below finds served. The result is a
// raw pointer: it belongs to the caller until a menu takes it, which is why the tests here delete
// only items that stand in no menu.
IMenuItem* item(const char* text, int id)
{
    return IMenuItem::createInstance(0, CStringUtf8(text), id, CStringUtf8(), false);
}

// Reads the action list Qt itself keeps, so a test can compare it with the menu's own items(). The
// cast is unchecked; it relies on pop-up menus and menu bars both being widgets.
QList<QAction*> actionsOf(IMenu* menu)
{
    return static_cast<QWidget*>(menu->qObject())->actions();
}

// One recorded choice. The pointers are kept for comparison only and own nothing, so they must not
// be followed once the menu is gone.
struct CTrigger
{
    IMenu* menu;
    IMenuItem* item;
    int id;
};

// Records instead of acting, so a test can check which processor was called, how often and with
// what. Menus get its address, not a copy.
class CProcessor : public IMenuEvents
{
public:
    std::vector<CTrigger> triggers;
    // The old size comes first and the new size second, in the order the callback passes them.
    std::vector<std::pair<CSize, CSize>> sizes;
    void menuItemTriggered(IMenu* menu, IMenuItem* item, int id) override
    {
        triggers.push_back({menu, item, id});
    }
    void menuBarSizeChanged(IMenu*, const CSize& o, const CSize& n) override { sizes.emplace_back(o, n); }
};

// An unserved back-end number gives a null pointer, so a caller has to check the result before
// using it.
TEST(Menus, FactoriesServeOnlyTheWidgetsBackEnd)
{
    EXPECT_EQ(IMenu::createInstance(1, false), nullptr);
    EXPECT_EQ(IMenuItem::createInstance(1, CStringUtf8("x"), 1, CStringUtf8(), false), nullptr);
}

TEST(Menus, FindItemPrefersTheMenusOwnItemOverASubMenus)
{
    std::unique_ptr<IMenu> menu(IMenu::createInstance(0, "Table"));
    IMenu* sub = IMenu::createInstance(0, "Seat");
    IMenuItem* deep = item("Deep", 7);
    sub->appendItem(deep);
    sub->appendItem(item("Only below", 9));
    IMenuItem* holder = IMenuItem::createInstance(0, sub, CStringUtf8(), false);
    // The holder goes in before the menu's own item. A search that went down into each sub-menu as
    // it met it would return the deep item with id 7, so this order is what gives the first check
    // below its force.
    menu->appendItem(holder);
    IMenuItem* own = item("Own", 7);
    menu->appendItem(own);
    EXPECT_EQ(menu->findItem(7), own);
    // Id 9 exists only in the sub-menu, so the lookup does go down once the menu's own items have
    // no match.
    EXPECT_EQ(menu->findItem(9), sub->items()[1]);
    EXPECT_EQ(menu->findItem(42), nullptr);
    // The holder shows the sub-menu's title and is its menu action.
    EXPECT_EQ(holder->text(), CStringUtf8("Seat"));
    EXPECT_EQ(sub->menuAction(), holder);
    EXPECT_EQ(deep->parentMenu(), sub);
}

TEST(Menus, AppendingMovesAnItemToTheEnd)
{
    std::unique_ptr<IMenu> menu(IMenu::createInstance(0, "View"));
    IMenuItem* a = item("A", 1);
    IMenuItem* b = item("B", 2);
    IMenuItem* c = item("C", 3);
    menu->appendItem(a);
    menu->appendItem(b);
    menu->appendItem(c);
    // The item is already in the menu. It is moved and not entered twice, so a, b, c becomes b, c,
    // a.
    menu->appendItem(a);
    EXPECT_EQ(menu->items(), (std::vector<IMenuItem*>{b, c, a}));
    // The menu keeps its own list beside Qt's. Both have to change together, or the order on
    // screen would no longer match items().
    EXPECT_EQ(actionsOf(menu.get()),
              (QList<QAction*>{static_cast<QAction*>(b->qObject()), static_cast<QAction*>(c->qObject()),
                               static_cast<QAction*>(a->qObject())}));
    // Inserting before an item keeps both lists in the same order.
    IMenuItem* d = item("D", 4);
    // Index 1 of b, c, a is c, so the new item lands before c and the rest shift by one.
    menu->insertMenuItem(1, d);
    EXPECT_EQ(menu->items(), (std::vector<IMenuItem*>{b, d, c, a}));
    EXPECT_EQ(actionsOf(menu.get()).at(1), d->qObject());
}

TEST(Menus, RemovedItemsOwnTheirActionAgainAndClearLeavesNone)
{
    std::unique_ptr<IMenu> menu(IMenu::createInstance(0, "Chat"));
    IMenuItem* a = item("A", 1);
    IMenuItem* b = item("B", 2);
    menu->appendItem(a);
    menu->appendItem(b);
    // While an item stands in a menu it does not own its action; removal below turns this round.
    EXPECT_FALSE(a->ownsAction());
    // A QPointer turns null when its object is destroyed, so these two show whether the actions
    // were really deleted and not just taken out of the menu.
    QPointer<QObject> actionA = a->qObject();
    QPointer<QObject> actionB = b->qObject();

    // Removal hands the item back to the caller, who must now delete it. A second removal finds
    // nothing and gives null, without touching the item.
    EXPECT_EQ(menu->removeMenuItem(a), a);
    EXPECT_TRUE(a->ownsAction());
    EXPECT_EQ(actionsOf(menu.get()).size(), 1);
    EXPECT_EQ(menu->removeMenuItem(a), nullptr);
    // The item owns its action again at this point, so deleting it must take the action along.
    delete a;
    EXPECT_TRUE(actionA.isNull());

    // Clearing destroys what is still inside, so b must not be used after this call; only the
    // QPointer to its action is read.
    menu->clear();
    EXPECT_TRUE(menu->isEmpty());
    EXPECT_TRUE(actionsOf(menu.get()).isEmpty());
    EXPECT_TRUE(actionB.isNull());
}

TEST(Menus, DashMakesASeparatorAndBack)
{
    std::unique_ptr<IMenuItem> i(item("Notes", 3));
    // A single dash as text turns the item into a separator, and the next ordinary text turns it
    // back, so the same object serves for both.
    i->setText("-");
    EXPECT_TRUE(i->isSeparator());
    i->setText("Notes");
    EXPECT_FALSE(i->isSeparator());
    EXPECT_EQ(i->text(), CStringUtf8("Notes"));
    // An empty shortcut keeps the one set before.
    i->setShortcut("Ctrl+T", false);
    i->setShortcut("", false);
    EXPECT_EQ(static_cast<QAction*>(i->qObject())->shortcut(), QKeySequence("Ctrl+T"));
    // Checking makes the item checkable.
    i->setChecked(true);
    EXPECT_TRUE(i->isChecked());
}

TEST(Menus, ExecGivesZeroWhenClosedAndTheChosenCommand)
{
    std::unique_ptr<IMenu> menu(IMenu::createInstance(0, "Avatar"));
    // Made through the overload without an id. Choosing it gives -1, which keeps it apart from the
    // 0 of a menu closed without a choice.
    IMenuItem* plain = IMenuItem::createInstance(0, CStringUtf8("No id"), CStringUtf8(), false);
    IMenuItem* hide = item("Hide", 12);
    menu->appendItem(plain);
    menu->appendItem(hide);
    auto* qmenu = static_cast<QMenu*>(menu->qObject());

    // exec() blocks in an event loop of its own, so the timer has to be armed before the call; it
    // then fires inside that loop. Without it the test would hang here.
    QTimer::singleShot(50, qmenu, [qmenu] { qmenu->close(); });
    EXPECT_EQ(menu->exec(CPoint(50, 50)), 0);

    // Arms a choice for the exec() call that must follow. After 50 ms the item is made the active
    // one and Return picks it, as a keyboard user would.
    auto choose = [qmenu](IMenuItem* which)
    {
        QTimer::singleShot(50, qmenu,
                           [qmenu, which]
                           {
                               qmenu->setActiveAction(static_cast<QAction*>(which->qObject()));
                               QTest::keyClick(qmenu, Qt::Key_Return);
                           });
    };
    choose(hide);
    EXPECT_EQ(menu->exec(CPoint(50, 50)), 12);
    choose(plain);
    EXPECT_EQ(menu->exec(CPoint(50, 50)), -1);
}

// The bar and the options menu have processors, the lobby menu has none. A choice climbs from its
// menu to the nearest processor and stops there.
TEST(Menus, ChoicesReachExactlyOneProcessor)
{
    std::unique_ptr<IMenu> bar(IMenu::createInstance(0, true));
    CProcessor barProcessor;
    bar->setEventProcessor(&barProcessor);
    IMenu* lobby = IMenu::createInstance(0, "Lobby");
    IMenu* options = IMenu::createInstance(0, "Options");
    bar->appendItem(IMenuItem::createInstance(0, lobby, CStringUtf8(), false));
    bar->appendItem(IMenuItem::createInstance(0, options, CStringUtf8(), false));
    IMenuItem* find = item("Find player", 21);
    lobby->appendItem(find);
    lobby->addSeparator();
    IMenuItem* sound = item("Sound", 31);
    options->appendItem(sound);
    CProcessor optionsProcessor;
    options->setEventProcessor(&optionsProcessor);

    static_cast<QAction*>(find->qObject())->trigger();
    ASSERT_EQ(barProcessor.triggers.size(), 1u);
    // The report names the menu whose processor is called, here the bar, and not the lobby menu
    // that holds the item.
    EXPECT_EQ(barProcessor.triggers[0].menu, bar.get());
    EXPECT_EQ(barProcessor.triggers[0].item, find);
    EXPECT_EQ(barProcessor.triggers[0].id, 21);

    static_cast<QAction*>(sound->qObject())->trigger();
    // The options menu has a processor of its own, so the choice ends there and the bar's count
    // stays at 1.
    EXPECT_EQ(barProcessor.triggers.size(), 1u);
    ASSERT_EQ(optionsProcessor.triggers.size(), 1u);
    EXPECT_EQ(optionsProcessor.triggers[0].menu, options);

    // A separator never reports.
    static_cast<QAction*>(lobby->items()[1]->qObject())->trigger();
    EXPECT_EQ(barProcessor.triggers.size(), 1u);

    // triggerCommand dispatches to the menu's own processor.
    EXPECT_TRUE(bar->triggerCommand(31));
    // Item 31 lives in the options menu, yet the command was given to the bar, so the bar's count
    // goes from 1 to 2.
    EXPECT_EQ(barProcessor.triggers.size(), 2u);
    // An id found nowhere below the bar gives false.
    EXPECT_FALSE(bar->triggerCommand(99));
}

// Notes each report and then passes it to the base class, so the form's normal handling still
// takes place.
class CMenuForm : public CWidgetForm
{
public:
    std::vector<std::pair<CSize, CSize>> sizes;
    void menuBarSizeChanged(IMenu* menu, const CSize& o, const CSize& n) override
    {
        sizes.emplace_back(o, n);
        CWidgetForm::menuBarSizeChanged(menu, o, n);
    }
};

// Delivers a resize event directly, before returning, without changing the widget's real size.
// Sending the same numbers twice is therefore a true repeat for whoever remembers the last size.
void sendResize(IMenu* menu, int w, int h)
{
    auto* widget = static_cast<QWidget*>(menu->qObject());
    QResizeEvent event(QSize(w, h), widget->size());
    QApplication::sendEvent(widget, &event);
}

TEST(Menus, MenuBarResizesReachOnlyTheFormThatShowsTheBar)
{
    CMenuForm form;
    form.createTopLevelForm(nullptr);
    std::unique_ptr<IMenu> shown(IMenu::createInstance(0, true));
    std::unique_ptr<IMenu> other(IMenu::createInstance(0, true));
    static_cast<QWidget*>(shown->qObject())->setFixedHeight(22);
    form.setMenuBar(shown.get());
    // This bar reports to the form but is not the bar the form shows, so its sizes must be held
    // back although the processor is set.
    other->setEventProcessor(&form);

    sendResize(other.get(), 300, 30);
    EXPECT_TRUE(form.sizes.empty());
    // The watcher still notes the size of a bar whose report is held back.
    EXPECT_EQ(static_cast<CWidgetMenu*>(other.get())->watcher()->lastSize(), CSize(300, 30));

    const CSize before = static_cast<CWidgetMenu*>(shown.get())->watcher()->lastSize();
    sendResize(shown.get(), 300, 22);
    ASSERT_EQ(form.sizes.size(), 1u);
    EXPECT_EQ(form.sizes[0].first, before);
    EXPECT_EQ(form.sizes[0].second, CSize(300, 22));
    // The same size again reports nothing; a pop-up menu never reports sizes.
    sendResize(shown.get(), 300, 22);
    EXPECT_EQ(form.sizes.size(), 1u);
    // Taking the bar off gives it its menu back before the smart pointer, declared after the form,
    // deletes it.
    form.removeMenuBar();
}

TEST(Menus, FormMenuBarMovesControlsDownAndBack)
{
    CWidgetForm form;
    form.createTopLevelForm(nullptr);
    CImage background(200, 150, CColor(20, 90, 50));
    form.setBackgroundImage(background);
    form.setClientSize(200, 150);
    std::unique_ptr<IStatic> label(IStatic::createInstance(0, nullptr));
    CPosition pos(10, 50, 80, 20);
    pos.fixedWidth = pos.fixedHeight = true;
    label->create(&form, pos, "Seat", scltest::testFont(), 0, 3);

    std::unique_ptr<IMenu> bar(IMenu::createInstance(0, true));
    bar->appendItem(item("Lobby", 1));
    static_cast<QWidget*>(bar->qObject())->setFixedHeight(22);
    form.setMenuBar(bar.get());
    EXPECT_FALSE(bar->ownsMenu());
    EXPECT_EQ(bar->eventProcessor(), &form);
    // The label was placed at y 50 and the bar is 22 high, so it now stands at 72.
    EXPECT_EQ(WIN(label.get())->windowRect().y, 72);
    // The background lies below the bar too.
    ASSERT_NE(form.backgroundControl(), nullptr);
    EXPECT_EQ(form.backgroundControl()->windowRect().y, 22);

    // The client height set here includes the bar: 172 less 22 leaves the 150 expected after the
    // bar is removed.
    form.setClientSize(200, 172);
    form.removeMenuBar();
    EXPECT_TRUE(bar->ownsMenu());
    EXPECT_EQ(bar->eventProcessor(), nullptr);
    EXPECT_EQ(WIN(label.get())->windowRect().y, 50);
    EXPECT_EQ(form.clientRect().height, 150);
    EXPECT_EQ(form.backgroundControl()->windowRect(), CPosition(0, 0, 200, 150));
    EXPECT_EQ(static_cast<QMainWindow*>(form.qObject())->menuWidget(), nullptr);
    label.reset();
}

// Count of pixels near a colour.
int countNear(const QImage& image, QColor c)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            const QColor p = image.pixelColor(x, y);
            // Each channel may differ by up to 39, which takes in the softened edges of text. For
            // pure red, 216, 39, 39 still counts and 215, 0, 0 does not.
            if (std::abs(p.red() - c.red()) < 40 && std::abs(p.green() - c.green()) < 40 &&
                std::abs(p.blue() - c.blue()) < 40)
                ++n;
        }
    return n;
}

TEST(Menus, ShadowedMenuBarDrawsEachTextTwice)
{
    auto render = [](CColor shadow)
    {
        std::unique_ptr<IMenu> bar(IMenu::createInstance(0, true));
        bar->appendItem(item("Lobby", 1));
        bar->appendItem(item("Tables", 2));
        bar->applyStyle("", shadow, CPoint(1, 1), CColor());
        auto* w = static_cast<QWidget*>(bar->qObject());
        QWidget host;
        host.resize(200, 40);
        w->setParent(&host);
        w->setGeometry(0, 0, 200, w->sizeHint().height());
        host.show();
        QApplication::processEvents();
        const QImage image = scltest::grabWidget(w);
        // The host is declared after the bar and so is destroyed first. It would delete the bar's
        // widget as its child while the bar still owns it, so the widget is detached before that.
        w->setParent(nullptr);
        return image;
    };
    const QImage plain = render(CColor());
    const QImage shadowed = render(CColor(255, 0, 0));
    // No red without a shadow colour, so the red counted next can come from the shadow alone. The
    // limits there are low because the number of text pixels depends on the font.
    EXPECT_EQ(countNear(plain, Qt::red), 0);
    EXPECT_GT(countNear(shadowed, Qt::red), 20);
    // The normal text lies over the shadow.
    EXPECT_GT(countNear(shadowed, Qt::black), 10);
}

TEST(Menus, ProxyStylesGoWithTheMenu)
{
    // Declared outside the block so that it can still be asked after the menu is gone.
    QPointer<QStyle> style;
    {
        std::unique_ptr<IMenu> menu(IMenu::createInstance(0, "Layout"));
        menu->applyStyle("", CColor(), CPoint(), CColor(0, 200, 0));
        style = static_cast<QWidget*>(menu->qObject())->style();
        // Without a style of its own the widget would return the application's style, which
        // outlives the menu and would make the checks below meaningless.
        ASSERT_TRUE(qobject_cast<QtMenuProxyStyle*>(style.data()));
        // A second call replaces the first style.
        menu->applyStyle("", CColor(), CPoint(), CColor(0, 0, 200));
        EXPECT_TRUE(style.isNull());
        style = static_cast<QWidget*>(menu->qObject())->style();
    }
    EXPECT_TRUE(style.isNull());
}

} // namespace menustest
