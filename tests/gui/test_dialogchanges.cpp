// Closing a dialog safely, the deferred action, skin and orientation changes, optional
// controls, captions and the skin's look of menus.
#include "controlskin.h"
#include "sessiondouble.h"
#include "skindialog.h"

#include "cdm/cnotification.h"
#include "clientcore/appmanager/csimpleappmanager.h"
#include "clientcore/notify/cnotificationpump.h"
#include "config/clocalizedstringbundle.h"
#include "gui/base/cresloader.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "scl/ui/imenuitem.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cwidgetmenu.h"

#include <QCoreApplication>
#include <QDialog>
#include <QStyle>
#include <QWidget>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Poker::gui;
using namespace Poker::scl;
using lum::base::CStringUtf8;

namespace dialogchangestest
{

class CChangeDialog : public guitest::CSkinDialog
{
public:
    using CSkinDialog::CSkinDialog;
    void formClosed(int result) override
    {
        closes.push_back(result);
        CWidgetPokerDialog::formClosed(result);
    }
    void ReloadSkin(bool updateScale) override
    {
        reloads.push_back(updateScale);
        if (failReload)
            throw std::runtime_error("skin.reload-failed");
        CWidgetPokerDialog::ReloadSkin(updateScale);
    }
    void DeviceOrientationDidChange(int orientation) override { orientations.push_back(orientation); }

    std::vector<int> closes;
    std::vector<bool> reloads;
    std::vector<int> orientations;
    bool failReload = false;
};

const char* const kChangesSkin = R"(<skin>
<a><pos w='300' h='200'/><b><pos x='1' y='1' w='10' h='10'/></b></a>
<themed><pos w='300' h='200'/><bg-theme/></themed>
<bar1><pos w='300' h='200'/><menubar><style-sheet>QMenuBar { color: red; }</style-sheet></menubar></bar1>
<bar2><pos w='300' h='200'/><menubar><params shadow-color='#FF102030'/></menubar></bar2>
<bar3><pos w='300' h='200'/><menubar><style-sheet>QMenuBar {}</style-sheet>
  <params shadow-color='#112233' shadow-offset-x='two' shadow-offset-y='3'/></menubar></bar3>
<menu1><pos w='300' h='200'/><menu><style-sheet>QMenu { color: blue; }</style-sheet><params/></menu></menu1>
<menu2><pos w='300' h='200'/><menu><style-sheet>QMenu {}</style-sheet>
  <params check-mark-color='#FF00FF00'/></menu></menu2>
</skin>)";

class DialogChanges : public ::testing::Test
{
protected:
    void SetUp() override { m_skin.load(kChangesSkin); }
    std::unique_ptr<CChangeDialog> open(const char* path, bool show = true)
    {
        auto d = std::make_unique<CChangeDialog>(*m_skin.m_loader, &m_state, &m_pump, path);
        d->createTopLevelForm(nullptr);
        if (show)
            d->showWindow(true);
        return d;
    }
    // Turns of the event loop until the dialog closed, at most `turns`; the turns taken.
    static int turnsUntilClosed(const CChangeDialog& d, int turns)
    {
        for (int i = 1; i <= turns; ++i)
        {
            QCoreApplication::processEvents();
            if (!d.closes.empty())
                return i;
        }
        return -1;
    }

    guitest::CControlSkin m_skin;
    guitest::CFakeSessionState m_state;
    Poker::cc::CNotificationPump m_pump{&m_state, false};
};

TEST_F(DialogChanges, CloseWithABoxClosesItHidesTheWindowAndClosesLater)
{
    for (const bool shown : {true, false})
    {
        auto d = open("/a", shown);
        d->showNativeMessageBox(IForm::Information, "text", "caption", false, false, CStringUtf8(), false,
                                IForm::emptyCallback);
        ASSERT_TRUE(d->hasNativeMessageBoxes());
        d->closeDialog(7);
        EXPECT_FALSE(d->hasNativeMessageBoxes()) << shown;
        EXPECT_TRUE(d->isHidden()) << shown;
        EXPECT_TRUE(d->closes.empty()) << shown;
        EXPECT_GT(turnsUntilClosed(*d, 5), 1) << shown; // the retry, then the close
        EXPECT_EQ(d->closes, std::vector<int>{7}) << shown;
    }
}

TEST_F(DialogChanges, CloseRejectsAVisibleModalChildFirst)
{
    auto d = open("/a");
    auto* child = new QDialog(static_cast<QWidget*>(d->qObject()));
    child->setModal(true);
    child->show();
    child->setResult(QDialog::Accepted);
    d->closeDialog(3);
    EXPECT_FALSE(child->isVisible());
    EXPECT_EQ(child->result(), QDialog::Rejected);
    EXPECT_TRUE(d->closes.empty());
    EXPECT_GT(turnsUntilClosed(*d, 5), 1);
    EXPECT_EQ(d->closes, std::vector<int>{3});
}

TEST_F(DialogChanges, CloseWithoutBoxOrChildClosesOnTheNextTurn)
{
    auto d = open("/a");
    d->closeDialog(2);
    EXPECT_TRUE(d->closes.empty());
    EXPECT_EQ(turnsUntilClosed(*d, 5), 1);
    EXPECT_EQ(d->closes, std::vector<int>{2});
}

TEST_F(DialogChanges, DeferredActionRunsOnceAndMayStoreAnother)
{
    auto d = open("/a", false);
    std::vector<int> ran;
    EXPECT_FALSE(d->hasDeferredAction());
    d->runDeferredAction(); // none stored: nothing
    d->setDeferredAction([&] { ran.push_back(1); });
    d->setDeferredAction(
        [&]
        {
            ran.push_back(2);
            d->setDeferredAction([&] { ran.push_back(3); });
        });
    d->runDeferredAction();
    EXPECT_EQ(ran, (std::vector<int>{2}));
    ASSERT_TRUE(d->hasDeferredAction());
    d->runDeferredAction();
    EXPECT_EQ(ran, (std::vector<int>{2, 3}));
    EXPECT_FALSE(d->hasDeferredAction());
    d->setDeferredAction([&] { ran.push_back(4); });
    d->clearDeferredAction();
    d->runDeferredAction();
    EXPECT_EQ(ran, (std::vector<int>{2, 3}));
}

TEST_F(DialogChanges, ThrottleStampFollowsTheSteadyClock)
{
    auto now = std::chrono::steady_clock::time_point(std::chrono::hours(1000));
    IPokerDialog::setSteadyClock([&now] { return now; });
    auto d = open("/a", false);
    d->markEnableControls();
    now += std::chrono::milliseconds(499);
    EXPECT_EQ(d->msSinceEnableControls(), 499u);
    d->enableControlsNow();
    EXPECT_EQ(d->msSinceEnableControls(), 24u * 3600u * 1000u);
    IPokerDialog::setSteadyClock(nullptr);
}

struct CSkinChangeCase
{
    const char* name;
    const char* path;
    int intParam;
    const char* tag;
    std::vector<bool> reloads;
};

class SkinChange : public DialogChanges, public ::testing::WithParamInterface<CSkinChangeCase>
{
};

TEST_P(SkinChange, ReloadsOnlyTheConcernedDialogs)
{
    const CSkinChangeCase& c = GetParam();
    auto d = open(c.path);
    Poker::cdm::CNotification n(Poker::cdm::CNotification::ntSkinChanged);
    n.setIntParam(c.intParam);
    n.setTag(c.tag);
    d->queueNotification(&n);
    EXPECT_EQ(d->reloads, c.reloads);
    EXPECT_FALSE(m_skin.m_loader->isScaled());
    EXPECT_FALSE(d->isHidden());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SkinChange,
    ::testing::Values(CSkinChangeCase{"ClientSkinEveryDialog", "/a", 0, "", {true}},
                      CSkinChangeCase{"ThemeWithThemeNode", "/themed", 1, "", {true}},
                      CSkinChangeCase{"ThemeWithoutThemeNode", "/a", 1, "", {}},
                      CSkinChangeCase{"OtherSkinNone", "/themed", 2, "", {}},
                      CSkinChangeCase{
                          "AspectRatioKeepsResources", "/a", 0, "screen_aspect_ratio_changed", {false}}),
    [](const ::testing::TestParamInfo<CSkinChangeCase>& info) { return std::string(info.param.name); });

TEST_F(DialogChanges, FailedSkinChangeShowsOneBoxAndRepaintsAgain)
{
    auto d = open("/a");
    d->failReload = true;
    Poker::cdm::CNotification n(Poker::cdm::CNotification::ntSkinChanged);
    n.setIntParam(0);
    d->queueNotification(&n);
    EXPECT_EQ(d->reloads.size(), 1u);
    EXPECT_TRUE(d->hasNativeMessageBoxes());
    EXPECT_TRUE(static_cast<QWidget*>(d->qObject())->updatesEnabled());
    EXPECT_FALSE(m_skin.m_loader->isScaled());
    d->closeNativeMessageBoxes();
}

TEST_F(DialogChanges, OrientationChangeReportsTheScreensOrientation)
{
    auto d = open("/a", false);
    Poker::cdm::CNotification n(Poker::cdm::CNotification::ntDeviceOrientationChanged);
    d->queueNotification(&n);
    EXPECT_EQ(d->orientations, std::vector<int>{Poker::cc::getScreenOrientation()});
}

TEST_F(DialogChanges, ControlNodeJoinsPathsAndDropsAControlTheSkinLacks)
{
    auto d = open("/a", false);
    std::unique_ptr<IStatic> kept(IStatic::createInstance(0, nullptr));
    kept->create(d.get(), CPosition(1, 1, 10, 10), "k", CFont(), 0, -1);
    EXPECT_TRUE(d->checkControlNode("b", WIN(kept.get())));
    EXPECT_TRUE(d->checkControlNode("/b", WIN(kept.get())));
    EXPECT_TRUE(WIN(kept.get())->isWindow());

    std::unique_ptr<IStatic> gone(IStatic::createInstance(0, nullptr));
    gone->create(d.get(), CPosition(1, 1, 10, 10), "g", CFont(), 0, -1);
    EXPECT_FALSE(d->checkControlNode("c", WIN(gone.get())));
    EXPECT_FALSE(WIN(gone.get())->isWindow());
    EXPECT_FALSE(d->checkControlNode("c", nullptr));
}

TEST_F(DialogChanges, CaptionDoublesSingleAmpersandsAndImagesFollowTheSkinPath)
{
    auto d = open("/a", false);
    EXPECT_EQ(d->EscapeCaption("A&B"), CStringUtf8("A&&B"));
    EXPECT_EQ(d->EscapeCaption("plain"), CStringUtf8("plain"));
    EXPECT_EQ(d->imagesPath(), CStringUtf8("/a/img"));
}

// ---- menus

struct CStyleCall
{
    CStringUtf8 styleSheet;
    CColor shadow;
    CPoint offset;
    CColor check;
};

class CRecordingMenu : public CWidgetMenu
{
public:
    explicit CRecordingMenu(bool isMenuBar) : CWidgetMenu(isMenuBar) {}
    explicit CRecordingMenu(const char* title) : CWidgetMenu(CStringUtf8(title)) {}
    void applyStyle(const CStringUtf8& styleSheet, CColor shadowColor, const CPoint& shadowOffset,
                    CColor checkMarkColor) override
    {
        calls.push_back(CStyleCall{styleSheet, shadowColor, shadowOffset, checkMarkColor});
        CWidgetMenu::applyStyle(styleSheet, shadowColor, shadowOffset, checkMarkColor);
    }
    // Hangs a new sub-menu below this one; the item and the sub-menu are this menu's.
    CRecordingMenu* addSubMenu(const char* title)
    {
        auto* sub = new CRecordingMenu(title);
        appendItem(IMenuItem::createInstance(0, sub, CStringUtf8(), false));
        return sub;
    }
    std::vector<CStyleCall> calls;
};

// A drawing style installed by the menu: a style the menu's widget owns.
bool hasOwnStyle(const CWidgetMenu& menu)
{
    return !menu.menuWidget()->findChildren<QStyle*>(QString(), Qt::FindDirectChildrenOnly).isEmpty();
}

struct CMenuBarCase
{
    const char* name;
    const char* path;
    bool styled;
    const char* styleSheet;
    const char* shadowText; // null: no shadow colour
    CPoint offset;
};

class MenuBarStyle : public DialogChanges, public ::testing::WithParamInterface<CMenuBarCase>
{
};

TEST_P(MenuBarStyle, ReadsTheSkinsMenuBarNode)
{
    const CMenuBarCase& c = GetParam();
    auto d = open(c.path, false);
    CRecordingMenu bar(true);
    d->CustomizeMenuBar(bar);
    ASSERT_EQ(bar.calls.size(), c.styled ? 1u : 0u);
    if (!c.styled)
        return;
    const CStyleCall& call = bar.calls[0];
    const CColor shadow = c.shadowText ? parseColorValue(c.shadowText) : CColor(0u);
    EXPECT_EQ(call.styleSheet, CStringUtf8(c.styleSheet));
    EXPECT_EQ(uint32_t(call.shadow), uint32_t(shadow));
    EXPECT_EQ(call.offset, c.offset);
    EXPECT_EQ(uint32_t(call.check), 0u);
    // The drawing style of the shadow only with a shadow colour.
    EXPECT_EQ(hasOwnStyle(bar), c.shadowText != nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuBarStyle,
    ::testing::Values(
        CMenuBarCase{"StyleSheetOnly", "/bar1", true, "QMenuBar { color: red; }", nullptr, CPoint(0, 0)},
        CMenuBarCase{"ShadowWithoutOffsets", "/bar2", true, "", "#FF102030", CPoint(0, 0)},
        CMenuBarCase{"BadOffsetReadAsZero", "/bar3", true, "QMenuBar {}", "#112233", CPoint(0, 3)},
        CMenuBarCase{"NoNode", "/a", false, "", nullptr, CPoint(0, 0)}),
    [](const ::testing::TestParamInfo<CMenuBarCase>& info) { return std::string(info.param.name); });

TEST_F(DialogChanges, MenuWithoutCheckColourGetsOnlyItsStyleSheet)
{
    auto d = open("/menu1", false);
    CRecordingMenu menu("m");
    d->CustomizeMenuItems(menu);
    ASSERT_EQ(menu.calls.size(), 1u);
    EXPECT_EQ(menu.calls[0].styleSheet, CStringUtf8("QMenu { color: blue; }"));
    EXPECT_EQ(uint32_t(menu.calls[0].check), 0u);
    EXPECT_EQ(uint32_t(menu.calls[0].shadow), 0u);
    EXPECT_FALSE(hasOwnStyle(menu));
}

TEST_F(DialogChanges, EveryLevelOfAMenuGetsTheSameLook)
{
    auto d = open("/menu2", false);
    CRecordingMenu menu("top");
    CRecordingMenu* sub = menu.addSubMenu("sub");
    CRecordingMenu* subSub = sub->addSubMenu("subsub");
    d->CustomizeMenuItems(menu);
    for (CRecordingMenu* m : {&menu, sub, subSub})
    {
        ASSERT_EQ(m->calls.size(), 1u);
        EXPECT_EQ(m->calls[0].styleSheet, CStringUtf8("QMenu {}"));
        EXPECT_EQ(uint32_t(m->calls[0].check), uint32_t(parseColorValue("#FF00FF00")));
        EXPECT_TRUE(hasOwnStyle(*m));
    }
}

TEST_F(DialogChanges, MenuItemsOfAMenuBarStyleItsMenusNotTheBar)
{
    auto d = open("/menu2", false);
    CRecordingMenu bar(true);
    CRecordingMenu* file = bar.addSubMenu("file");
    CRecordingMenu* recent = file->addSubMenu("recent");
    d->CustomizeMenuItems(bar);
    EXPECT_TRUE(bar.calls.empty());
    EXPECT_EQ(file->calls.size(), 1u);
    EXPECT_EQ(recent->calls.size(), 1u);

    auto none = open("/a", false);
    CRecordingMenu plain("plain");
    none->CustomizeMenuItems(plain);
    EXPECT_TRUE(plain.calls.empty());
}

} // namespace dialogchangestest
