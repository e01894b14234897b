// The Quick back end's window, form, image provider, item host and static, on the
// software scene graph.
#include "quicktestutil.h"

#include "scl/base/sclqstring.h"
#include "scl/private/Quick/qtquickimageprovider.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"
#include "scl/ui/quick/cquickhyperlink.h"
#include "scl/ui/quick/cquickstatic.h"
#include "scl/ui/widgets/cwidgetstatic.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Poker::scl;
using lum::base::CStringUtf8;
using quicktest::makeQuickForm;

namespace quickcore
{

CImage solidImage(int w, int h, QColor colour = Qt::red)
{
    QPixmap pixmap(w, h);
    pixmap.fill(colour);
    CImage image;
    image.setPixmap(pixmap);
    return image;
}

// The position is taken by value, so marking it fixed does not touch the caller's copy, and
// alignments set in it are kept. The object is returned even when its window could not be created,
// which lets a test look at a failed creation.
std::unique_ptr<CQuickStatic> makeStatic(IWindow* parent, CPosition pos, const char* text, int id = 1)
{
    pos.fixedWidth = pos.fixedHeight = true;
    auto s = std::make_unique<CQuickStatic>();
    s->create(parent, pos, text, CFont("DejaVu Sans", 10, false, false, false, 5, CColor(0xFF000000u)), 0,
              id);
    return s;
}

} // namespace quickcore

using namespace quickcore;

// ---- image provider ----

TEST(QuickImageProvider, ServesEachStoredImageOnceAndForgetsOnEmpty)
{
    QQmlEngine* engine = QtQuickControl::engine();
    CQuickStatic owner;
    // Providers are kept per owner; the static is never created as a window, it only serves as the
    // key.
    QtQuickImageProvider* provider = QtQuickImageProvider::getOrCreate(&owner, engine);
    provider->setImage("bg", solidImage(8, 6));
    QSize size(-1, -1);
    // A request hands the stored image over and forgets it, so the first one gets the pixmap and
    // its size of 8 by 6, and a repeat gets a null pixmap.
    const QPixmap first = provider->requestPixmap("bg", &size, QSize());
    EXPECT_FALSE(first.isNull());
    EXPECT_EQ(size, QSize(8, 6));
    // The unusual start value shows that a failed request leaves the caller's size alone.
    QSize untouched(-7, -7);
    EXPECT_TRUE(provider->requestPixmap("bg", &untouched, QSize()).isNull());
    EXPECT_EQ(untouched, QSize(-7, -7));

    // An image is stored again first, so that the null result below comes from the empty image
    // replacing it and not from the earlier request.
    provider->setImage("bg", solidImage(4, 4));
    provider->setImage("bg", CImage());
    EXPECT_TRUE(provider->requestPixmap("bg", nullptr, QSize()).isNull());
    // An empty image under an unknown name must not create an entry.
    provider->setImage("other", CImage());
    EXPECT_FALSE(provider->hasImage("other"));
    // Release takes the address of the pointer so that it can also reset it, which keeps the
    // caller from using a released provider.
    QtQuickImageProvider::release(&provider);
    EXPECT_EQ(provider, nullptr);
}

TEST(QuickImageProvider, OneProviderPerOwnerWithIdsThatDifferByAddress)
{
    QQmlEngine* engine = QtQuickControl::engine();
    CQuickStatic a;
    CQuickStatic b;
    QtQuickImageProvider* pa = QtQuickImageProvider::getOrCreate(&a, engine);
    // A second call for the same owner finds the existing provider and returns the same pointer.
    EXPECT_EQ(QtQuickImageProvider::getOrCreate(&a, engine), pa);
    QtQuickImageProvider* pb = QtQuickImageProvider::getOrCreate(&b, engine);
    ASSERT_NE(pa, pb);
    const QString ia = toQString(pa->providerId());
    const QString ib = toQString(pb->providerId());
    // An id is a common prefix, a dash and the owner's address in upper-case hexadecimal. The
    // prefix is equal for both, and the address keeps the ids apart.
    EXPECT_EQ(ia.section('-', 0, 0), ib.section('-', 0, 0));
    EXPECT_NE(ia.section('-', 1), ib.section('-', 1));
    // The cast to IWindow comes first because a base class subobject can have a different address
    // from the whole object, and the id is built from the IWindow one.
    EXPECT_EQ(ia.section('-', 1),
              QString::number(reinterpret_cast<quintptr>(static_cast<IWindow*>(&a)), 16).toUpper());
    QtQuickImageProvider::release(&pa);
    QtQuickImageProvider::release(&pb);
    // Both a pointer that is already null and a null argument are accepted, so cleanup code needs
    // no check of its own.
    QtQuickImageProvider* none = nullptr;
    QtQuickImageProvider::release(&none);
    QtQuickImageProvider::release(nullptr);
}

// ---- item host ----

TEST(QuickItemHost, ControlsOfAClassShareTheComponentNotTheirContext)
{
    auto form = makeQuickForm();
    auto a = makeStatic(form.get(), CPosition(0, 0, 100, 20), "a");
    // The component is looked up by class name and stays the same object after a second static has
    // been made, so the QML is not loaded once per control.
    QQmlComponent* component = QtQuickControl::component("QtQuickLabel");
    ASSERT_NE(component, nullptr);
    auto b = makeStatic(form.get(), CPosition(0, 30, 100, 20), "b", 2);
    EXPECT_EQ(QtQuickControl::component("QtQuickLabel"), component);
    QtQuickControl* qa = a->quickControl();
    QtQuickControl* qb = b->quickControl();
    ASSERT_NE(qa->context(), qb->context());
    // The shared QML refers to its host as sclControl. Each host sets that name in its own
    // context, so two items made from one component still call back to their own control.
    EXPECT_EQ(qa->context()->contextProperty("sclControl").value<QObject*>(), qa);
    EXPECT_EQ(qb->context()->contextProperty("sclControl").value<QObject*>(), qb);
    // The item lives in a context of its own below the host's context, and that is how it sees the
    // host's properties.
    EXPECT_EQ(QQmlEngine::contextForObject(qa->item())->parentContext(), qa->context());
    // A plain static keeps no mouse area.
    EXPECT_EQ(QtQuickControl::findNamed(qa->item(), "mouseArea"), nullptr);
    EXPECT_EQ(qa->item()->parentItem(), form->contentItem());
}

TEST(QuickItemHost, BrokenComponentIsLoggedAndLoadedAgainNextTime)
{
    auto form = makeQuickForm();
    quicktest::CQuickLogListener log;
    // Unknown properties make a QML component fail to load, so this text forces the error path
    // whatever was loaded for the class before.
    QtQuickControl::overrideComponentText("QtQuickLabel",
                                          "import SCL 1.0\nQtQuickLabel { noSuchProperty: 1 }");
    auto broken = makeStatic(form.get(), CPosition(0, 0, 100, 20), "x");
    // A failed creation leaves the static without a window and without a host control, and writes
    // one log line.
    EXPECT_FALSE(broken->isWindow());
    EXPECT_EQ(broken->quickControl(), nullptr);
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_TRUE(log.lines[0].startsWith("QtQuickLabel::createItem failed: ")) << log.lines[0].toStdString();
    // The failed component is not kept as a usable one, so a later request tries to load it again.
    EXPECT_EQ(QtQuickControl::component("QtQuickLabel"), nullptr);
    // The override is static state shared by the whole process. It is withdrawn for the retry
    // below and for the tests that run afterwards.
    QtQuickControl::overrideComponentText("QtQuickLabel", QString());
    auto fine = makeStatic(form.get(), CPosition(0, 0, 100, 20), "y");
    EXPECT_TRUE(fine->isWindow());
    EXPECT_EQ(log.lines.size(), 1);
}

// One trailing line break is dropped, and only one: "two" with two breaks keeps the first.
// Wrapping is chosen from the text before that, so "A && B" with a break at its end still wraps.
// Breaks become br tags only when the text holds real markup, which "a < b > c" does not.
TEST(QuickItemHost, ItemTextRules)
{
    struct Case
    {
        const char* text;
        const char* shown;
        // The numbers are those of the Qt Quick Text item: 0 is NoWrap and 4 is Wrap.
        int wrapMode; // -1: not written
    };
    const Case cases[] = {
        {"A && B\n", "A & B", 4},
        {"line one\nline two", "line one\nline two", 4},
        {"<b>one</b>\ntwo", "<b>one</b><br>two", 4},
        {"a < b > c\nd", "a < b > c\nd", 4},
        {"two\n\n", "two\n", 4},
        {"single", "single", 0},
        {"", "", -1},
    };
    for (const Case& c : cases)
    {
        // A bare QObject declares none of these properties, so a write creates a dynamic one. An
        // invalid wrapMode afterwards proves that it was not written.
        QObject item;
        QtQuickControl::setQuickItemText(&item, c.text);
        EXPECT_EQ(item.property("text").toString(), QString::fromUtf8(c.shown)) << c.text;
        const QVariant wrap = item.property("wrapMode");
        if (c.wrapMode < 0)
            EXPECT_FALSE(wrap.isValid()) << c.text;
        else
            EXPECT_EQ(wrap.toInt(), c.wrapMode) << c.text;
    }
    // A null item is accepted and ignored.
    QtQuickControl::setQuickItemText(nullptr, "nothing happens");
}

TEST(QuickItemHost, DeletedItemIsNotDeletedTwiceAndProviderStaysOnRecreation)
{
    auto form = makeQuickForm();
    auto s = makeStatic(form.get(), CPosition(0, 0, 100, 20), "x");
    QtQuickControl* host = s->quickControl();
    QtQuickImageProvider* provider = host->imageProvider();
    // This pointer is only compared later and not followed, since its context is replaced together
    // with the item.
    QQmlContext* firstContext = host->context();
    // QPointer turns null when its object is deleted, which shows that creating the item again
    // destroys the old one.
    QPointer<QQuickItem> first = host->item();
    ASSERT_TRUE(host->createItem(form->contentItem()));
    EXPECT_TRUE(first.isNull());
    EXPECT_NE(host->context(), firstContext);
    // The provider belongs to the host and not to the item, so images stored in it remain
    // reachable for the new item.
    EXPECT_EQ(host->imageProvider(), provider);
    // The item is deleted behind the host's back. The host must notice and report null, or its own
    // cleanup would delete the item again.
    delete host->item();
    EXPECT_EQ(host->item(), nullptr);
}

// ---- window ----

TEST(QuickWindow, HiddenItemCarriesHiddenButItsChildDoesNot)
{
    auto form = makeQuickForm();
    CQuickForm panel;
    panel.createPanel(form.get());
    panel.showWindowImmediately(true);
    auto child = makeStatic(&panel, CPosition(0, 0, 50, 20), "child");
    ASSERT_TRUE(child->isVisible());
    panel.showWindowImmediately(false);
    EXPECT_TRUE(panel.isHidden());
    // The item carries its own hidden state as a dynamic property. isHidden answers for that
    // window alone, whereas isVisible also depends on the parents, so the child is invisible
    // without being hidden.
    EXPECT_EQ(panel.qObject()->property("hidden"), QVariant(true));
    EXPECT_FALSE(child->isVisible());
    EXPECT_FALSE(child->isHidden());
    panel.showWindowImmediately(true);
    EXPECT_FALSE(panel.isHidden());
    // Showing the window removes the property instead of setting it to false, so an invalid value
    // means not hidden.
    EXPECT_FALSE(panel.qObject()->property("hidden").isValid());
    EXPECT_TRUE(child->isVisible());
}

TEST(QuickWindow, ItemGeometryIsTruncatedAndSiblingsReorder)
{
    auto form = makeQuickForm();
    auto a = makeStatic(form.get(), CPosition(0, 0, 50, 20), "a", 1);
    auto b = makeStatic(form.get(), CPosition(0, 0, 50, 20), "b", 2);
    QQuickItem* item = a->qItem();
    // Fractions are cut towards zero and not rounded down: 10.7 becomes 10, -3.9 becomes -3 and
    // 99.9 becomes 99.
    item->setPosition(QPointF(10.7, -3.9));
    item->setSize(QSizeF(99.9, 20.5));
    EXPECT_EQ(a->windowRect(), CPosition(10, -3, 99, 20));
    EXPECT_EQ(a->clientRect(), CPosition(0, 0, 99, 20));

    QQuickItem* content = form->contentItem();
    // Qt paints siblings with the same z value in the order of this list, so the last child is on
    // top. The list is read afresh on each call because it is returned by value.
    auto order = [&] { return content->childItems(); };
    a->raise();
    EXPECT_EQ(order().last(), a->qItem());
    // Raising the window that is already on top must leave the order as it is.
    a->raise();
    EXPECT_EQ(order().last(), a->qItem());
    a->lower();
    EXPECT_EQ(order().first(), a->qItem());
    a->stackUnder(b.get());
    EXPECT_LT(order().indexOf(a->qItem()), order().indexOf(b->qItem()));
    // Three requests follow that cannot be met: going under a widget, going under the parent,
    // which is no sibling, and moving into a widget. Each must leave both the order and the parent
    // unchanged.
    const auto before = order();
    CWidgetStatic widgetStatic;
    b->stackUnder(&widgetStatic);
    b->stackUnder(form.get());
    b->setParent(&widgetStatic);
    EXPECT_EQ(order(), before);
    EXPECT_EQ(b->parentWindow(true), form.get());
    EXPECT_FALSE(form->isTabStop());
}

TEST(QuickWindow, GrabsAnItemIntoAnEmptyOrAGivenImage)
{
    auto form = makeQuickForm(200, 100);
    auto s = makeStatic(form.get(), CPosition(10, 10, 80, 30), "grab");
    // An empty image takes on the size of the grabbed item.
    CImage empty;
    ASSERT_TRUE(s->grabImage(empty, CPoint(0, 0)));
    EXPECT_EQ(empty.width(), s->windowRect().width);
    EXPECT_EQ(empty.height(), s->windowRect().height);
    // The target is larger than the item, so a grab that resized it would be noticed. The point
    // says where in the target the item is drawn.
    CImage target = solidImage(300, 200);
    ASSERT_TRUE(s->grabImage(target, CPoint(5, 5)));
    EXPECT_EQ(target.width(), 300);
    EXPECT_EQ(target.height(), 200);
}

// ---- form ----

TEST(QuickForm, OverflowingPanelScrollsAndIsGivenBackWhenItFits)
{
    // The form is 400 by 300. A panel of 300 by 200 fits and gets no scroll container; one 500
    // wide does not and gets one.
    auto form = makeQuickForm(400, 300);
    CQuickForm panel;
    panel.createPanel(form.get());
    panel.showWindowImmediately(true);
    panel.setWindowRect(CPosition(0, 0, 300, 200));
    panel.checkForScrollable();
    EXPECT_EQ(panel.contentWidget(), nullptr);

    panel.setWindowRect(CPosition(0, 0, 500, 200));
    panel.checkForScrollable();
    QQuickItem* view = panel.contentWidget();
    ASSERT_NE(view, nullptr);
    // The container covers the 400 by 300 of the form, while its content has the panel's full 500
    // by 200.
    EXPECT_EQ(panel.contentRect(), CPosition(0, 0, 400, 300));
    EXPECT_EQ(view->property("contentWidth").toInt(), 500);
    EXPECT_EQ(view->property("contentHeight").toInt(), 200);
    // The container now sits between the form and the panel in the item tree, yet the panel still
    // names the form as its parent window.
    EXPECT_EQ(view->parentItem(), form->contentItem());
    EXPECT_EQ(panel.parentWindow(true), form.get());
    EXPECT_TRUE(panel.isVisible());
    // Growing by 50 widens the panel, the container and its content.
    panel.setWindowRect(CPosition(0, 0, 550, 200));
    EXPECT_EQ(panel.windowRect().width, 550);
    // The container grows by the difference and does not take the new width: 400 + (550 - 500) =
    // 450.
    EXPECT_EQ(static_cast<int>(view->width()), 450);
    EXPECT_EQ(view->property("contentWidth").toInt(), 550);

    // The panel fits again, so the container goes away and the panel returns to the form's content
    // item, visible and at the position just asked for.
    panel.setWindowRect(CPosition(20, 30, 300, 200));
    panel.checkForScrollable();
    EXPECT_EQ(panel.contentWidget(), nullptr);
    EXPECT_EQ(panel.qItem()->parentItem(), form->contentItem());
    EXPECT_EQ(panel.windowRect(), CPosition(20, 30, 300, 200));
    EXPECT_TRUE(panel.isVisible());
}

TEST(QuickForm, PanelsBeyondTheParentEdgeAreNotScrolled)
{
    auto form = makeQuickForm(400, 300);
    CQuickForm panel;
    panel.createPanel(form.get());
    // The left edge at 400 is exactly the form's width, so the panel starts outside the visible
    // area. Its size of 500 by 500 would otherwise call for scrolling.
    panel.setWindowRect(CPosition(400, 0, 500, 500));
    panel.checkForScrollable();
    EXPECT_EQ(panel.contentWidget(), nullptr);
}

TEST(QuickForm, DialogAndWindowFlagsAndColours)
{
    auto top = makeQuickForm();
    const Qt::WindowFlags topFlags = top->qWindow()->flags();
    EXPECT_TRUE(topFlags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(topFlags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(topFlags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(top->qWindow()->color(), QColor(Qt::black));
    EXPECT_FALSE(top->qWindow()->property("ownerScreen").isValid());

    CQuickForm dialog;
    dialog.createDialog(top.get());
    const Qt::WindowFlags flags = dialog.qWindow()->flags();
    // The mask is needed because Qt::Dialog includes the bit of Qt::Window, so a plain bit test
    // could not tell a dialog from an ordinary window.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(dialog.qWindow()->transientParent(), top->qWindow());

    CQuickForm borderless;
    borderless.createTopLevelForm(nullptr);
    // The property is set before the style is applied, because the style pass reads it and picks a
    // transparent background over black.
    borderless.qWindow()->setProperty("sclBorderlessFlag", true);
    borderless.applyStyleSheet();
    EXPECT_EQ(borderless.qWindow()->color(), QColor(Qt::transparent));
}

TEST(QuickForm, DoModalReturnsTheEndModalResult)
{
    auto owner = makeQuickForm();
    CQuickForm dialog;
    dialog.createDialog(owner.get());
    dialog.setClientSize(200, 100);
    // Queued first, since doModal blocks; the call runs inside the modal loop. The value 7 comes
    // back unchanged as the result.
    QTimer::singleShot(0, [&] { dialog.endModal(7); });
    EXPECT_EQ(dialog.doModal(owner.get()), 7);
    // The dialog's window no longer exists once the loop has ended.
    EXPECT_FALSE(dialog.isWindow());
}

TEST(QuickForm, FactoryMakesAQuickFormForSubsystemOne)
{
    std::unique_ptr<IForm> form(IForm::createInstance(1));
    ASSERT_NE(form, nullptr);
    EXPECT_NE(dynamic_cast<CQuickForm*>(form.get()), nullptr);
    // A subsystem number the factory has no form for gives null.
    EXPECT_EQ(IForm::createInstance(2), nullptr);
}

// ---- static ----

TEST(QuickStatic, AlignmentsMapToQtFlags)
{
    struct Case
    {
        int align;
        int h;
        int v;
    };
    // The expected numbers are Qt alignment flags: 1 left, 2 right, 4 horizontal centre, 32 top,
    // 64 bottom, 128 vertical centre. The value 1 means centre, and the unknown 7 is treated as
    // centre too.
    const Case cases[] = {{0, 1, 32}, {2, 2, 64}, {1, 4, 128}, {7, 4, 128}};
    auto form = makeQuickForm();
    for (const Case& c : cases)
    {
        CPosition pos(10, 10, 100, 20);
        pos.hAlign = c.align;
        pos.vAlign = c.align;
        auto s = makeStatic(form.get(), pos, "aligned");
        EXPECT_EQ(s->qObject()->property("horizontalAlignment").toInt(), c.h) << c.align;
        EXPECT_EQ(s->qObject()->property("verticalAlignment").toInt(), c.v) << c.align;
    }
}

TEST(QuickStatic, SingleLineTextIsElidedAndShownWholeWhenWidened)
{
    auto form = makeQuickForm();
    const char* text = "A rather long line of text that cannot fit";
    auto s = makeStatic(form.get(), CPosition(0, 0, 60, 20), text);
    const QString narrow = s->qObject()->property("text").toString();
    // U+2026 is the single ellipsis character that marks the shortened text.
    EXPECT_TRUE(narrow.endsWith(QChar(0x2026))) << narrow.toStdString();
    EXPECT_FALSE(s->wordWrap());
    // The full text has to be kept beside the shortened one, or widening the static could not
    // bring it back.
    s->setWindowRect(CPosition(0, 0, 390, 20));
    EXPECT_EQ(s->qObject()->property("text").toString(), QString(text));

    s->setText("first\nsecond line that is long");
    EXPECT_EQ(s->qObject()->property("text").toString(), QString("first\nsecond line that is long"));
    EXPECT_TRUE(s->wordWrap());
    // A text with a line break wraps regardless of this setting, so the call has no visible effect
    // while such a text is shown.
    s->setWordWrap(false);
    EXPECT_TRUE(s->wordWrap());

    // The Quick static does not keep a tool tip, so reading it back gives an empty text.
    s->setToolTip("x");
    EXPECT_TRUE(s->toolTip().empty());
}

TEST(QuickStatic, FactoryMakesAQuickStatic)
{
    std::unique_ptr<IWindow> s(WIN(IStatic::createInstance(1, nullptr)));
    EXPECT_NE(dynamic_cast<CQuickStatic*>(s.get()), nullptr);
    EXPECT_EQ(s->subsystem(), 1);
}

// ---- hyperlink ----

TEST(QuickHyperLink, RichAnchorWithItsColourAndClicksReachTheListener)
{
    struct CLinkEvents : IHyperLinkEvents
    {
        bool hyperLinkClicked(IHyperLink*) override
        {
            ++clicks;
            return true;
        }
        int clicks = 0;
    } events;
    auto form = makeQuickForm();
    std::unique_ptr<IHyperLink> link(IHyperLink::createInstance(1, &events));
    ASSERT_NE(dynamic_cast<CQuickHyperLink*>(link.get()), nullptr);
    // The static cast relies on the dynamic cast asserted just before it.
    auto* quick = static_cast<CQuickHyperLink*>(link.get());
    CPosition pos(10, 10, 40, 20);
    pos.fixedWidth = pos.fixedHeight = true;
    const CFont font("DejaVu Sans", 10, false, false, false, 5, CColor(10, 20, 30, 255));
    link->create(form.get(), pos, "A long link text that is wider", "https://example.org/", font, font, 0, 4);
    ASSERT_TRUE(quick->isWindow());
    // The style sheet writes alpha as a fraction, so 255 becomes 1.
    EXPECT_EQ(quick->styleSheet(), CStringUtf8("color: rgba( 10, 20, 30, 1 );text-decoration: none;"));
    EXPECT_EQ(quick->qObject()->property("textFormat").toInt(), 1);
    const QString shown = quick->qObject()->property("text").toString();
    EXPECT_TRUE(shown.contains("https://example.org/")) << shown.toStdString();
    // The colour is repeated in a rule for the anchor, because links in rich text do not take the
    // item's ordinary text colour.
    EXPECT_TRUE(shown.contains("a { color: rgba( 10, 20, 30, 1 );text-decoration: none; }"))
        << shown.toStdString();
    // Spaces become non-breaking, so the link stays on one line although its text is wider than
    // the 40 pixels given.
    EXPECT_TRUE(shown.contains("A&nbsp;long&nbsp;link")) << shown.toStdString();
    // A plain static drops its mouse area, while the link keeps its own to take clicks.
    EXPECT_NE(QtQuickControl::findNamed(quick->qObject(), "mouseArea"), nullptr);
    EXPECT_EQ(link->link(), CStringUtf8("https://example.org/"));
    // The slot is called by name as the QML item would call it, and the listener is told once.
    QMetaObject::invokeMethod(quick->quickControl(), "onLinkClicked", Q_ARG(QString, "https://example.org/"));
    EXPECT_EQ(events.clicks, 1);
}
