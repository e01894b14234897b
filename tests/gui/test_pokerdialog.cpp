// The poker dialog base and the dialogs holder: registration, notifications, posted calls,
// start-up and the sizes read from the skin.
#include "controlskin.h"
#include "sessiondouble.h"

#include "cdm/cnotification.h"
#include "cdm/cnotificationqueue.h"
#include "cdm/iclientsessionstate.h"
#include "cdm/iexternalworker.h"
#include "clientcore/notify/cnotificationpump.h"
#include "config/clocalizedstringbundle.h"
#include "gui/cpokerdialogsholder.h"
#include "gui/ui/cbannercontainer.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "gui/ui/idialogservices.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/base/eexception.h"
#include "lum/xml/exmlexception.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cwidgetbanner.h"
#include "scl/ui/widgets/cwidgetform.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

using namespace Poker::gui;
using namespace Poker::scl;
using namespace guitest;
using lum::base::CStringUtf8;
using Poker::cdm::CNotification;

namespace pokerdialogtest
{

using CSessionState = guitest::CFakeSessionState;

// Stands in for the services the dialogs call. It records the calls and answers playerLevel with
// whatever a test has put in level.
class CRecordingServices : public IDialogServices
{
public:
    void reportScreenView(const CStringUtf8& name) override { views.push_back(name); }
    void setActiveFormTag(int tag) override { activeTag = tag; }
    void formActivationHook() override { ++activations; }
    void reloadSkinsAndResources() override { ++reloads; }
    int playerLevel() const override { return level; }

    std::vector<CStringUtf8> views;
    int activeTag = 0;
    int activations = 0;
    int reloads = 0;
    int level = 0;
};

// A widget form joined to the dialog base, recording what reaches it.
class CTestDialog : public CWidgetForm, public IPokerDialog
{
public:
    CTestDialog(CResLoader& loader, Poker::cdm::IClientSessionState* state,
                Poker::cc::CNotificationPump* pump, CPokerDialogsHolder* holder, const char* path)
        : IPokerDialog(state, pump, holder, false), m_loader(loader), m_path(path)
    {
        // The form takes ownership of two statics that have no window yet. LoadCaption creates a
        // window for the caption later, which is why tests can ask isWindow to see whether a
        // caption was found.
        setCaptionStatics(std::unique_ptr<IStatic>(IStatic::createInstance(0, nullptr)),
                          std::unique_ptr<IStatic>(IStatic::createInstance(0, nullptr)));
    }
    // The windows of the statics are destroyed before the form's own. Either static may be null,
    // so each is checked first.
    ~CTestDialog() override
    {
        if (m_captionStatic)
            WIN(m_captionStatic.get())->destroyWindow();
        if (m_logoStatic)
            WIN(m_logoStatic.get())->destroyWindow();
        CWidgetForm::destroyWindow();
    }

    CResLoader& resLoader() const override { return m_loader; }
    CStringUtf8 skinPath() const override { return m_path; }
    CStringUtf8 placementKey() const override { return m_path; }
    Poker::CLocalizedStringBundle& stringBundle() const override
    {
        return Poker::CLocalizedStringBundle::instance();
    }
    // Counts the call and passes it on, because the base does real work here that the caption
    // checks rely on.
    void EnableControls() override
    {
        ++enables;
        IPokerDialog::EnableControls();
    }
    void onNTConnected(const CNotification*) override { handled.push_back(2); }
    void onNTDisconnected(const CNotification*) override { handled.push_back(3); }
    void onNTLocaleChanged() override { handled.push_back(4); }
    void onNTSkinChanged(const CNotification*) override
    {
        // The entry is recorded before the hook runs, since the hook may delete this dialog.
        // Nothing may touch a member after it.
        handled.push_back(5);
        if (onSkinChanged)
            onSkinChanged();
    }
    // This handler serves two kinds, 68 and 69, so it records the kind it was given; the others
    // each record a fixed number.
    void onNTWillShowHide(const CNotification* n) override { handled.push_back(n->kind()); }
    void onNTDeviceOrientationChanged(const CNotification*) override { handled.push_back(70); }

    // Both sizes are answered from fields, so the computed start sizes don't depend on the screen
    // of the machine running the tests.
    CSize availableScreenSize() const override { return available; }
    CSize fullScreenSize() const override { return full; }

    using CWidgetForm::createPanel;
    using IPokerDialog::m_minSize;
    using IPokerDialog::m_originalSize;

    CResLoader& m_loader;
    CStringUtf8 m_path;
    int enables = 0;
    std::vector<int> handled;
    std::function<void()> onSkinChanged;
    CSize available{1680, 1000};
    // 1680 x 1050 is a 16x10 screen, an aspect for which "/by_aspect" has no entry.
    CSize full{1680, 1050};
};

// The second base is what makes this a panel to the dialog code, and destroyPanel takes its
// argument by that type.
class CTestPanel : public CTestDialog, public IPokerPanel
{
public:
    using CTestDialog::CTestDialog;
};

// Each node serves one way of finding a size or a caption. "/broken" has a width that is not a
// number and "/unknown" names a template that is not in the list, so both make the start-up fail.
// "/only_label" has only the fallback caption.
const char* const kSkin = R"(<skin>
<mainlobby><pos x='0' y='0' w='400' h='300'/><img src='bg.png'/>
  <st-caption><pos x='10' y='5' w='300' h='20'/></st-caption></mainlobby>
<only_label><pos w='200' h='100'/><lbl-caption><pos x='10' y='5' w='150' h='20'/></lbl-caption></only_label>
<broken borderless='true'><pos w='200' h='100'/><min-size w='x' h='10'/></broken>
<from_image><original-size w='500'/><pos w='300' h='200'/><img src='bg.png'/></from_image>
<numbered><original-size w='1000' h='700'/>
  <default-size w='1280' h='900'/><default-size2 w='1000' h='700'/></numbered>
<numbered_small><original-size w='800' h='600'/>
  <default-size w='1280' h='900'/><default-size2 w='1000' h='700'/></numbered_small>
<by_aspect><original-size w='800' h='600'/><default-size w='1200' h='800'/>
  <initial-size><aspect ratio='16x9'><size><default><pos w='1500' h='850'/></default></size></aspect>
    <aspect ratio='4x3'><size><default><pos w='1000' h='750'/></default></size></aspect></initial-size></by_aspect>
<portrait><original-size w='500' h='900'/><default-size-template id='phone'/></portrait>
<even><original-size w='1000' h='500'/><min-size w='300' h='300'/><default-size-template id='even'/></even>
<squeezed><original-size w='1000' h='500'/><min-size w='1400' h='900'/><default-size-template id='stretch'/></squeezed>
<squeezed_free><original-size w='1000' h='500'/><default-size-template id='stretch'/></squeezed_free>
<unknown><original-size w='100' h='100'/><default-size-template id='x'/></unknown>
<default-size>
  <template id='phone'><original-size orientation='portrait'><pos w='500' h='900'/></original-size></template>
  <template id='even' save-proportions='true'><original-size><pos w='1000' h='500'/></original-size></template>
  <template id='stretch'><original-size><pos w='1680' h='945'/></original-size></template>
</default-size>
<additional><pos w='200' h='100'/><additional_space w='40' h='30'/></additional>
</skin>)";

class PokerDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_skin.load(kSkin);
        m_skin.m_tree.writePng("skin/bg.png", 640, 480);
        // The services are set once for the whole dialog base, not for each dialog, so they are in
        // place before a test builds its first one.
        IPokerDialog::setServices(&m_services);
    }
    // m_services goes away with the fixture while the pointer held by the dialog base would
    // remain, so it is cleared.
    void TearDown() override { IPokerDialog::setServices(nullptr); }
    // Without a holder the dialog has nowhere to register. When one is given, it should be
    // declared before the dialog in the test so that it is destroyed after it.
    std::unique_ptr<CTestDialog> dialog(const char* path, CPokerDialogsHolder* holder = nullptr)
    {
        return std::make_unique<CTestDialog>(*m_skin.m_loader, &m_state, &m_pump, holder, path);
    }
    CResLoader& loader() { return *m_skin.m_loader; }

    CControlSkin m_skin;
    CSessionState m_state;
    // Built from the address of m_state, so it must stay below it.
    Poker::cc::CNotificationPump m_pump{&m_state, false};
    CRecordingServices m_services;
};

// The holder maps an id to a dialog and keeps one id for each dialog. The test walks one holder
// through its states, so each step depends on the entries left by the one before.
TEST_F(PokerDialog, HolderRegistersRenamesAndForgets)
{
    CPokerDialogsHolder holder;
    auto a = dialog("/mainlobby");
    auto b = dialog("/mainlobby");
    // Taking the log also empties it. Doing so here drops earlier messages, and each later check
    // then sees just what was written since the previous one.
    takeLog();
    holder.registerPokerDialog(a.get(), "12_p");
    holder.registerPokerDialog(a.get(), "12_p");
    EXPECT_NE(takeLog().find("duplicate registration attempt!"), std::string::npos);
    // The dialog is known under "12_p". Registering it under "12" is logged as a duplicate but
    // still moves it: the old id is no longer found.
    holder.registerPokerDialog(a.get(), "12");
    EXPECT_NE(
        takeLog().find("duplicate registration attempt - the Ptr already registered with another ID!!!"),
        std::string::npos);
    EXPECT_EQ(holder.findPokerDialog("12", false), a.get());
    EXPECT_EQ(holder.findPokerDialog("12_p", false), nullptr);

    holder.registerPokerDialog(b.get(), "12"); // the clash is refused
    EXPECT_NE(takeLog().find("another dialog with the same ID exists!!!"), std::string::npos);
    EXPECT_EQ(holder.findPokerDialog("12", false), a.get());

    holder.registerPokerDialog(b.get(), "7");
    // The id "5" is unknown, so the holder searches by pointer and removes the dialog's real
    // entry, "12".
    holder.unregisterPokerDialog(a.get(), "5", 0); // found by its pointer
    const std::string log = takeLog();
    EXPECT_NE(log.find("unregisterPokerDialog: "), std::string::npos);
    EXPECT_NE(log.find(", ID: 5, type: "), std::string::npos);
    EXPECT_NE(log.find(" - found by Ptr!!!"), std::string::npos);
    EXPECT_EQ(holder.findPokerDialog("12", false), nullptr);
    holder.unregisterPokerDialog(a.get(), "5", 0); // not registered: nothing
    EXPECT_EQ(takeLog().find("unregisterPokerDialog"), std::string::npos);

    holder.registerPokerDialog(a.get(), "8");
    // After the move the single entry "7" points to a, and b is no longer registered under any id.
    holder.changePokerDialogId("8", "7"); // overwrites b's entry
    EXPECT_EQ(holder.findPokerDialog("7", true), a.get());
    EXPECT_EQ(holder.pokerDialogs().size(), 1u);
    holder.changePokerDialogId("9", "10");
    EXPECT_NE(takeLog().find("changePokerDialogId: 9 - not found!"), std::string::npos);
    // The reverse of the search by pointer above: "7" belongs to a by now, yet a call naming b
    // removes it, because a known id is enough.
    holder.unregisterPokerDialog(b.get(), "7", 1); // a known id goes whoever holds it
    EXPECT_TRUE(holder.pokerDialogs().empty());

    // The largest 32-bit unsigned value; a conversion through a signed type would give "-1".
    EXPECT_EQ(CPokerDialogsHolder::makeDialogId(4294967295u), CStringUtf8("4294967295"));
    EXPECT_EQ(CPokerDialogsHolder::makeDialogIdP(7), CStringUtf8("7_p"));
}

// Kinds with a handler are recorded in the order sent. Kinds 6 and 9 reach none of the recording
// handlers, yet EnableControls still follows them: seven entries, nine calls.
TEST_F(PokerDialog, NotificationsReachTheirHandlersThenEnableControls)
{
    auto d = dialog("/mainlobby");
    d->createTopLevelForm(nullptr);
    for (int kind : {2, 3, 4, 5, 68, 69, 70, 6, 9})
    {
        CNotification n(kind);
        d->queueNotification(&n);
    }
    EXPECT_EQ(d->handled, (std::vector<int>{2, 3, 4, 5, 68, 69, 70}));
    EXPECT_EQ(d->enables, 9);

    // A handler that destroys the window, or the whole dialog, gets no EnableControls.
    d->onSkinChanged = [&d] { d->destroyWindow(); };
    CNotification skin(5);
    d->queueNotification(&skin);
    // Still 9: the skin handler ran and destroyed the window, so the call that normally follows
    // was left out.
    EXPECT_EQ(d->enables, 9);

    // Released from its owner because the handler deletes the dialog while queueNotification is
    // still running on it.
    auto* doomed = dialog("/mainlobby").release();
    doomed->createTopLevelForm(nullptr);
    doomed->onSkinChanged = [doomed] { delete doomed; };
    doomed->queueNotification(&skin);
    // The pointer's object is gone, so the answer has to come from a record of living dialogs, not
    // from the object.
    EXPECT_FALSE(IPokerDialog::isPokerDialog(doomed));
}

// A box whose window went with the window it was opened over still hears the pump, windowless.
TEST_F(PokerDialog, ADialogWhoseWindowWentWithItsOwnerTakesNotifications)
{
    auto owner = dialog("/mainlobby");
    owner->createTopLevelForm(nullptr);
    auto d = dialog("/mainlobby");
    // The owner's window is the parent here. Destroying it takes this dialog's window along, but
    // not the dialog object, which the test still owns.
    d->createDialog(owner.get());
    ASSERT_TRUE(d->isWindow());
    owner->destroyWindow();
    ASSERT_FALSE(d->isWindow());
    CNotification n(2);
    d->queueNotification(&n);
    EXPECT_EQ(d->handled, std::vector<int>{2});
}

// A posted call doesn't run at once but on a later turn of the event loop, in the order posted.
// The second argument ties the call to the window when true.
TEST_F(PokerDialog, PostedCallsRunInBatches)
{
    auto d = dialog("/mainlobby");
    d->createTopLevelForm(nullptr);
    std::vector<std::string> ran;
    d->postCall([&] { ran.push_back("a"); }, false);
    d->postCall(
        [&]
        {
            ran.push_back("b");
            // Posted from inside a running call, this one waits for the next batch. The size check
            // right after shows that it did not run on the spot.
            d->postCall([&] { ran.push_back("later"); }, false);
            EXPECT_EQ(ran.size(), 2u);
        },
        false);
    // The exception must not leave the batch: it is logged, and "c", posted after it, still runs.
    d->postCall([] { throw std::runtime_error("bad call"); }, false);
    d->postCall([&] { ran.push_back("c"); }, false);
    takeLog();
    d->postCall(std::function<void()>(), false); // refused
    EXPECT_NE(takeLog().find("empty function"), std::string::npos);
    EXPECT_TRUE(ran.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_NE(takeLog().find("bad call"), std::string::npos);
    // A second turn is needed for the call that "b" posted, since the first one ran just the batch
    // that was waiting when it began.
    QCoreApplication::processEvents();
    EXPECT_EQ(ran.back(), "later");
    EXPECT_FALSE(d->hasPostedCalls());

    // Window-bound calls are dropped with the window; the others still run.
    ran.clear();
    d->postCall([&] { ran.push_back("bound"); }, true);
    d->postCall([&] { ran.push_back("free"); }, false);
    d->destroyWindow();
    // Dropping the bound calls is a step of its own after the window is destroyed. It must come
    // before the next event turn, which would otherwise reach "bound".
    d->dropWindowBoundCalls();
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, (std::vector<std::string>{"free"}));

    // A call that deletes the dialog ends its batch.
    ran.clear();
    auto* doomed = d.release();
    // The dialog's first call deletes it, so "after", waiting in the same batch, must be dropped
    // without touching the dialog again.
    doomed->postCall([doomed] { delete doomed; }, false);
    doomed->postCall([&] { ran.push_back("after"); }, false);
    QCoreApplication::processEvents();
    // Two turns, so that "after" would show up even if it had been put off to the next batch.
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran.empty());

    // Pending calls die with their dialog.
    auto gone = dialog("/mainlobby");
    gone->postCall([&] { ran.push_back("never"); }, false);
    // The dialog goes before the event loop turns, with one call still waiting.
    gone.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran.empty());
}

// The argument is a reference to the pointer: the panel is deleted and the caller's pointer set to
// null. A pointer that is null already is accepted.
TEST_F(PokerDialog, DestroyPanelNullsAndDeletes)
{
    IPokerPanel* none = nullptr;
    IPokerDialog::destroyPanel(none);
    auto* panel = new CTestPanel(loader(), &m_state, &m_pump, nullptr, "/mainlobby");
    // A second pointer is kept because destroyPanel clears the one it is given, and the last check
    // still needs the address.
    IPokerPanel* held = panel;
    IPokerDialog::destroyPanel(held);
    EXPECT_EQ(held, nullptr);
    EXPECT_FALSE(IPokerDialog::isPokerDialog(panel));
}

// InitDialog behaves differently for three kinds of window. A top-level form is reported and
// registered, a modal dialog is reported but not registered, and a panel is registered but not
// reported and leaves the loader's scaling alone.
TEST_F(PokerDialog, InitDialogReportsRegistersAndLoadsTheCaption)
{
    CPokerDialogsHolder holder;
    auto d = dialog("/mainlobby", &holder);
    d->createTopLevelForm(nullptr);
    d->setText("Main lobby");
    d->InitDialog();
    // The reported name is built from the path: "/mainlobby" becomes "dlg_mainlobby".
    EXPECT_EQ(m_services.views, (std::vector<CStringUtf8>{"dlg_mainlobby"}));
    EXPECT_EQ(holder.findPokerDialog("/mainlobby", false), d.get());
    EXPECT_FALSE(loader().isScaled());
    ASSERT_TRUE(WIN(d->captionStatic())->isWindow());
    CStringUtf8 caption;
    WIN(d->captionStatic())->getText(caption);
    EXPECT_EQ(caption, CStringUtf8("Main lobby"));
    d->setText("Renamed");
    // The caption is read after EnableControls, which is when the static must show the form's
    // current text.
    d->EnableControls();
    WIN(d->captionStatic())->getText(caption);
    EXPECT_EQ(caption, CStringUtf8("Renamed"));
    EXPECT_TRUE(d->notificationSink().isAttached());

    // A modal dialog is not registered.
    auto modal = dialog("/only_label", &holder);
    modal->createDialog(nullptr);
    modal->InitDialog();
    EXPECT_EQ(holder.findPokerDialog("/only_label", false), nullptr);
    EXPECT_TRUE(WIN(modal->captionStatic())->isWindow()); // the "/lbl-caption" fallback
    modal->destroyWindow();

    // A panel keeps the loader's scaling, is not reported and is registered.
    auto host = dialog("/mainlobby");
    host->createTopLevelForm(nullptr);
    CTestPanel panel(loader(), &m_state, &m_pump, &holder, "/only_label");
    panel.createPanel(host.get());
    // A panel is loaded within a scaled form, so the pair belongs to its host and has to survive.
    // For the top-level form above, the loader ended up unscaled.
    loader().setScaling(CSize(200, 100), CSize(400, 200));
    panel.InitDialog();
    EXPECT_TRUE(loader().isScaled());
    loader().resetScaling();
    // Only the two windows of their own reported a screen view.
    EXPECT_EQ(m_services.views, (std::vector<CStringUtf8>{"dlg_mainlobby", "dlg_only_label"}));
    EXPECT_EQ(holder.findPokerDialog("/only_label", false), &panel);
    panel.destroyWindow();
    // Taken out by hand, because the panel and the first dialog are destroyed before the holder
    // and it must not be left with pointers to them.
    holder.unregisterPokerDialog(&panel, "/only_label", 0);
    holder.unregisterPokerDialog(d.get(), "/mainlobby", 0);
}

// A form with its own caption path gets no fallback to "/lbl-caption".
class COwnCaptionDialog : public CTestDialog
{
public:
    using CTestDialog::CTestDialog;
    // "/only_label" has no such node, only the fallback one, so a caption window here would mean
    // that the fallback was used.
    CStringUtf8 captionControlPath() const override { return "/st-title"; }
};

TEST_F(PokerDialog, CaptionFallbackOnlyForTheDefaultPath)
{
    COwnCaptionDialog own(loader(), &m_state, &m_pump, nullptr, "/only_label");
    own.createTopLevelForm(nullptr);
    own.LoadCaption();
    EXPECT_FALSE(WIN(own.captionStatic())->isWindow());
    // The same node with the default path is the counterpart: it does get a caption, so the
    // difference comes from the path and not from the skin.
    auto plain = dialog("/only_label");
    plain->createTopLevelForm(nullptr);
    plain->LoadCaption();
    EXPECT_TRUE(WIN(plain->captionStatic())->isWindow());
}

// Three failures: a path not in the skin, a width that can't be converted, and an unknown
// template. The first and last are caught by hand because their message is checked too.
TEST_F(PokerDialog, FailingStartUpRestoresTheScalingAndThrows)
{
    auto missing = dialog("/absent");
    try
    {
        missing->InitDialog();
        FAIL() << "no exception";
    }
    catch (const lum::base::xml::EXmlNullNode& e)
    {
        EXPECT_STREQ(e.what(), "Access to Null Xml Node");
    }
    auto broken = dialog("/broken");
    broken->createTopLevelForm(nullptr);
    // Set before the failing call on purpose. After the exception the loader must be unscaled, not
    // back at this pair.
    loader().setScaling(CSize(10, 10), CSize(20, 20));
    EXPECT_THROW(broken->InitDialog(), lum::base::EConversionException);
    EXPECT_FALSE(loader().isScaled());
    auto unknown = dialog("/unknown");
    try
    {
        unknown->InitDialog();
        FAIL() << "no exception";
    }
    catch (const lum::base::xml::EElementNotFound& e)
    {
        EXPECT_STREQ(e.what(), "CXmlElem: default-size-template node 'x' not found!");
    }
}

// One row of the size table: the screen going in, and the sizes read and computed coming out.
struct CSizeCase
{
    const char* name;
    const char* path;
    CSize available;
    // The aspect ratio is judged from the full screen, while the space a window may take comes
    // from the available size.
    CSize full;
    CSize original;
    CSize minimum;
    CSize start; // the loader's target size; 0 x 0 when unscaled
};

class DialogSizes : public PokerDialog, public ::testing::WithParamInterface<CSizeCase>
{
};

TEST_P(DialogSizes, OriginalMinimumAndStartSize)
{
    const CSizeCase& c = GetParam();
    auto d = dialog(c.path);
    d->available = c.available;
    d->full = c.full;
    // LoadSizes goes first, because LoadDefaultSize scales from the original and minimum sizes it
    // reads. The second step may also change the minimum, so the sizes are checked after both.
    d->LoadSizes();
    d->LoadDefaultSize();
    EXPECT_EQ(d->originalSize(), c.original);
    EXPECT_EQ(d->minSize(), c.minimum);
    EXPECT_EQ(loader().targetSize(), c.start);
    // An unscaled loader has no design size worth comparing. When a start size was set, the
    // scaling must run from the original size to it.
    if (c.start != CSize())
    {
        EXPECT_EQ(loader().designSize(), c.original);
    }
}

// In the "/numbered" row 1280 x 900 doesn't fit into 1100 x 800 but 1000 x 700 does, and since
// that equals the original, nothing is scaled. In the next row neither fits into 900 x 600 and the
// last is used although it is larger. The template rows first take off a frame of 8 x 20 and then
// fit the rest to 16x9: 1920 x 1050 becomes 1912 x 1030, then 1831 x 1030, as 1030 x 16 / 9 is
// about 1831.
const CSizeCase kSizeCases[] = {
    // "original-size" lacks "h": the picture decides, not "pos"; no "/min-size": the original.
    {"FromImage", "/from_image", {1680, 1000}, {1680, 1050}, {640, 480}, {640, 480}, {}},
    {"NumberedFirstThatFits", "/numbered", {1100, 800}, {1680, 1050}, {1000, 700}, {1000, 700}, {}},
    {"NumberedNoneFitsTakesTheLast",
     "/numbered_small",
     {900, 600},
     {1680, 1050},
     {800, 600},
     {800, 600},
     {1000, 700}},
    // No aspect for 16x10: the numbered size decides.
    {"AspectMissingFallsBackToNumbered",
     "/by_aspect",
     {1680, 1000},
     {1680, 1050},
     {800, 600},
     {800, 600},
     {1200, 800}},
    // 1920 x 1050 turned: 574 x 1050, less the frame 566 x 1030, fitted to 16x9: 579 x 1030; the
    // width grows more, so the minimum height follows the area's proportions: 1030 / 579 x 500.
    {"PortraitTemplateTurnsTheArea",
     "/portrait",
     {1920, 1050},
     {1920, 1080},
     {500, 900},
     {500, 889},
     {579, 1030}},
    // Area 1831 x 1030; one factor both ways (the smaller, 1.831); the minimum stays.
    {"SaveProportionsKeepsTheMinimum",
     "/even",
     {1920, 1050},
     {1920, 1080},
     {1000, 500},
     {300, 300},
     {1831, 916}},
    // Area 1209 x 680 against 1680 x 945 gives 720 x 360, below "/min-size" (its height adapted to
    // 787): the start becomes the minimum...
    {"StartBelowMinSizeBecomesIt",
     "/squeezed",
     {1280, 700},
     {1280, 720},
     {1000, 500},
     {1400, 787},
     {1400, 787}},
    // ... and without "/min-size" the minimum shrinks to the start.
    {"WithoutMinSizeTheMinimumShrinks",
     "/squeezed_free",
     {1280, 700},
     {1280, 720},
     {1000, 500},
     {720, 360},
     {720, 360}},
};

// The name of each row becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Skin, DialogSizes, ::testing::ValuesIn(kSizeCases),
                         [](const ::testing::TestParamInfo<CSizeCase>& info) { return info.param.name; });

TEST_F(PokerDialog, AdditionalSpaceIsReservedForLevelZeroOnly)
{
    auto d = dialog("/additional");
    d->createTopLevelForm(nullptr);
    for (int level : {0, 1})
    {
        // The level is read during LoadSkin, so it is set before. One dialog goes through both
        // rounds: the second has to take back the reservation made by the first, while the size of
        // 40 x 30 is read each time.
        m_services.level = level;
        d->LoadSkin();
        EXPECT_EQ(d->additionalSpace(), CSize(40, 30));
        EXPECT_EQ(d->reservesAdditionalWidth(), level == 0);
        EXPECT_EQ(d->reservesAdditionalHeight(), level == 0);
    }
}

} // namespace pokerdialogtest

namespace pokerdialogtest
{

// A widget dialog of the test skin as the client's forms build it.
class CSampleDialog : public CWidgetPokerDialog
{
public:
    CSampleDialog(CResLoader& loader, Poker::cdm::IClientSessionState* state,
                  Poker::cc::CNotificationPump* pump, CPokerDialogsHolder* holder, const char* path)
        : CWidgetPokerDialog(state, pump, holder, false), m_loader(loader), m_path(path)
    {
    }
    CResLoader& resLoader() const override { return m_loader; }
    CStringUtf8 skinPath() const override { return m_path; }
    CStringUtf8 placementKey() const override { return m_path; }
    Poker::CLocalizedStringBundle& stringBundle() const override
    {
        return Poker::CLocalizedStringBundle::instance();
    }
    // Counts reloads and still performs them, so the tests see both how often one was asked for
    // and what it did.
    void ReloadSkin(bool updateScale) override
    {
        ++reloads;
        CWidgetPokerDialog::ReloadSkin(updateScale);
    }

    using IPokerDialog::m_closeOnEscape;
    using IPokerDialog::m_effectiveMinSize;
    using IPokerDialog::m_minSize;
    using IPokerDialog::m_originalSize;

    CResLoader& m_loader;
    CStringUtf8 m_path;
    int reloads = 0;
};

class PokerDialogForms : public PokerDialog
{
protected:
    // Returns a bare pointer because ownership depends on the test: a top-level dialog deletes
    // itself after closing unless m_deleteOnClose is cleared. A test that keeps one in a
    // unique_ptr has to clear it, or the dialog would be deleted twice.
    CSampleDialog* sample(const char* path, CPokerDialogsHolder* holder = nullptr)
    {
        return new CSampleDialog(*m_skin.m_loader, &m_state, &m_pump, holder, path);
    }
};

TEST_F(PokerDialogForms, ClosedTopLevelGoesAtOnceFromTheHolderAndIsDeletedNextTurn)
{
    CPokerDialogsHolder holder;
    CSampleDialog* top = sample("/mainlobby", &holder);
    top->createTopLevelForm(nullptr);
    // Creating the top-level form has already registered it; InitDialog is not needed for that.
    ASSERT_EQ(holder.findPokerDialog("/mainlobby", false), top);
    top->closeForm(1);
    EXPECT_EQ(holder.findPokerDialog("/mainlobby", false), nullptr);
    // The object outlives closeForm, so code still running on it can finish. The deletion waits
    // for the next turn of the event loop.
    EXPECT_TRUE(IPokerDialog::isPokerDialog(top));
    QCoreApplication::processEvents();
    EXPECT_FALSE(IPokerDialog::isPokerDialog(top));

    // A modal dialog is neither registered nor deleted: its opener owns it.
    std::unique_ptr<CSampleDialog> modal(sample("/only_label", &holder));
    modal->createDialog(nullptr);
    // Registered by hand, since a modal dialog isn't registered on its own. Closing must leave
    // this entry in place, so the test removes it at the end.
    holder.registerPokerDialog(modal.get(), "/only_label");
    modal->closeForm(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(IPokerDialog::isPokerDialog(modal.get()));
    EXPECT_EQ(holder.findPokerDialog("/only_label", false), modal.get());
    holder.unregisterPokerDialog(modal.get(), "/only_label", 0);
}

TEST_F(PokerDialogForms, KeysReloadOrCloseOnlyWhereAsked)
{
    std::unique_ptr<CSampleDialog> d(sample("/mainlobby"));
    // Needed because the unique_ptr owns the dialog and the Escape key closes it further down.
    d->m_deleteOnClose = false;
    d->createTopLevelForm(nullptr);
    struct Case
    {
        int key;
        int modifiers;
        bool consumed;
        int reloads;
    };
    // Ctrl+F5 counts only with exactly that modifier: adding Shift or leaving out Ctrl lets the
    // key pass. One press reloads once through the services and once in the dialog.
    const Case cases[] = {
        {Qt::Key_F5, Qt::ControlModifier, true, 1},
        {Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier, false, 0},
        {Qt::Key_F5, 0, false, 0},
        {Qt::Key_Escape, 0, false, 0}, // not asked to close on Escape
    };
    for (const Case& c : cases)
    {
        // The services' counter runs on over the cases, so the difference is compared; the
        // dialog's own counter is simply reset.
        const int before = m_services.reloads;
        d->reloads = 0;
        EXPECT_EQ(d->handleKey(c.key, c.modifiers, ""), c.consumed) << c.key << " " << c.modifiers;
        EXPECT_EQ(m_services.reloads - before, c.reloads);
        EXPECT_EQ(d->reloads, c.reloads);
    }
    d->m_closeOnEscape = true;
    EXPECT_TRUE(d->handleKey(Qt::Key_Escape, 0, ""));
    // The window goes within the key handling itself, without waiting for the event loop.
    EXPECT_FALSE(d->isWindow());

    // In a panel Ctrl+F5 is nothing special.
    auto host = dialog("/mainlobby");
    host->createTopLevelForm(nullptr);
    std::unique_ptr<CSampleDialog> panel(sample("/only_label"));
    panel->m_deleteOnClose = false;
    panel->createPanel(host.get());
    // Not consumed, so the key stays available to others, and the panel reloads nothing by itself.
    EXPECT_FALSE(panel->handleKey(Qt::Key_F5, Qt::ControlModifier, ""));
    EXPECT_EQ(panel->reloads, 0);
}

struct CResizeCase
{
    const char* name;
    bool keepAspect;
    // The dragged edges are added up: 1 is left, 2 right, 4 top and 8 bottom. So 5 is the top left
    // corner and 10 the bottom right one.
    int edges;
    CPosition proposed;
    CPosition expected;
};

class DialogResizing : public PokerDialogForms, public ::testing::WithParamInterface<CResizeCase>
{
};

// Original 400 x 300, minimum 200 x 150, frame 8 x 20: minimum window 208 x 170.
TEST_P(DialogResizing, ProportionAndMinimum)
{
    const CResizeCase& c = GetParam();
    std::unique_ptr<CSampleDialog> d(sample("/mainlobby"));
    d->m_deleteOnClose = false;
    d->createTopLevelForm(nullptr);
    // Overwritten after the form is created, so that these numbers and not the ones from the skin
    // enter the calculation.
    d->m_originalSize = CSize(400, 300);
    d->m_effectiveMinSize = CSize(200, 150);
    d->m_keepAspectRatio = c.keepAspect;
    const CPosition client = d->clientRect();
    // The frame is the difference between the window and its client area. Adding 8 and 20 here
    // fixes it, whatever frame the platform would draw.
    const CPosition current(0, 0, client.width + 8, client.height + 20);
    CPosition proposed = c.proposed;
    // The proposed rectangle is changed in place, and the edges tell which sides may move.
    d->formResizing(current, proposed, c.edges);
    EXPECT_EQ(proposed.x, c.expected.x);
    EXPECT_EQ(proposed.y, c.expected.y);
    EXPECT_EQ(proposed.width, c.expected.width);
    EXPECT_EQ(proposed.height, c.expected.height);
}

// In the first row the width is 608 - 208 = 400 above the minimum. At 400 : 300 that adds 300 to
// the height: 150 + 300 + 20 = 470. The bottom was at 550, so the top moves to 80. In the top left
// corner the height excess is 570 - 170 = 400, which adds 533 to the width: 208 + 533 = 741, and
// with the right edge at 408 the left goes to -333. Positions may become negative.
const CResizeCase kResizeCases[] = {
    // 400 above the minimum width: the height follows (150 + 300) and the bottom stays.
    {"LeftEdgeKeepsTheBottom", true, 1, {100, 50, 608, 500}, {100, 80, 608, 470}},
    {"RightEdgeKeepsTheTop", true, 2, {100, 50, 608, 500}, {100, 50, 608, 470}},
    // Width excess 400 against height excess 230: the width leads.
    {"CornerWithTheWiderExcessLetsTheWidthLead", true, 10, {100, 50, 608, 400}, {100, 50, 608, 470}},
    // Height excess 400 leads; the dragged left edge moves, the right stays.
    {"TopLeftCornerWithTheTallerExcess", true, 5, {100, 50, 308, 570}, {-333, 50, 741, 570}},
    {"BelowTheMinimumFromTheLeftTheRightEdgeStays", false, 1, {100, 50, 150, 300}, {42, 50, 208, 300}},
    {"BelowTheMinimumFromTheRightTheLeftEdgeStays", false, 2, {100, 50, 150, 300}, {100, 50, 208, 300}},
    {"BelowTheMinimumFromTheTopTheBottomStays", false, 4, {100, 50, 300, 100}, {100, -20, 300, 170}},
};

INSTANTIATE_TEST_SUITE_P(Frame, DialogResizing, ::testing::ValuesIn(kResizeCases),
                         [](const ::testing::TestParamInfo<CResizeCase>& info) { return info.param.name; });

TEST_F(PokerDialogForms, SizesOfTheWindowFollowTheSkinAndTheMenuBar)
{
    // Level 0 is the one for which the additional space is reserved.
    m_services.level = 0;
    std::unique_ptr<CSampleDialog> d(sample("/additional"));
    d->m_deleteOnClose = false;
    d->createTopLevelForm(nullptr);
    // Minimum = original 200 x 100, plus the additional space 40 x 30 the player gets.
    EXPECT_EQ(d->effectiveMinSize(), CSize(240, 130));
    QWidget* widget = qobject_cast<QWidget*>(d->qObject());
    ASSERT_NE(widget, nullptr);
    // The effective minimum has to reach the Qt widget too, as that is what limits the user's
    // resizing.
    EXPECT_EQ(widget->minimumSize(), QSize(240, 130));

    // The menu bar wraps onto a second row and grows from 20 to 42. Only the growth counts: 130 +
    // 22 = 152, and the width stays.
    d->menuBarSizeChanged(nullptr, CSize(240, 20), CSize(240, 42));
    EXPECT_EQ(d->effectiveMinSize(), CSize(240, 152));
    EXPECT_EQ(widget->minimumHeight(), 152);

    // Without a stored size the loader scales to the client area less the extras.
    widget->resize(640, 480);
    const CPosition client = d->clientRect();
    // The additional 40 x 30 is not part of the scaled content, so it is taken off the client area
    // before the target size is set.
    d->updateResLoaderScale();
    EXPECT_EQ(loader().designSize(), CSize(200, 100));
    EXPECT_EQ(loader().targetSize(), CSize(client.width - 40, client.height - 30));
    loader().resetScaling();

    // A live resize to an unchanged content size reloads nothing.
    d->reloads = 0;
    // The first call has a content size that wasn't loaded yet and reloads. The second passes the
    // same rectangle and must not, so the counter stays at 1. The loader is left unscaled after
    // both.
    d->liveResizeFinished(d->windowRect(), false);
    EXPECT_EQ(d->reloads, 1);
    d->liveResizeFinished(d->windowRect(), false);
    EXPECT_EQ(d->reloads, 1);
    EXPECT_FALSE(loader().isScaled());
}

// A reload must keep the visibility it finds, in both directions: the dialog stays hidden at
// first, and once shown it stays shown. The scaling used while reloading is taken back afterwards.
TEST_F(PokerDialogForms, ReloadKeepsAHiddenDialogHidden)
{
    std::unique_ptr<CSampleDialog> d(sample("/mainlobby"));
    d->m_deleteOnClose = false;
    d->createTopLevelForm(nullptr);
    ASSERT_TRUE(d->isHidden());
    d->ReloadSkin(true);
    EXPECT_TRUE(d->isHidden());
    EXPECT_FALSE(loader().isScaled());
    d->showWindowImmediately(true);
    d->ReloadSkin(false);
    EXPECT_FALSE(d->isHidden());
}

} // namespace pokerdialogtest

namespace pokerdialogtest
{

// A widget banner that records its end instead of showing pages.
class CRecordingBanner : public CWidgetBanner
{
public:
    explicit CRecordingBanner(std::vector<std::string>* log, std::string name)
        : m_log(log), m_name(std::move(name))
    {
    }
    // Writes to a log owned by the test, so the log has to outlive the banner. The entries show
    // the order in which banners are deleted.
    ~CRecordingBanner() override { m_log->push_back("delete " + m_name); }
    void loadUrl(const CStringUtf8& url) override { m_log->push_back(m_name + " " + url.c_str()); }

private:
    std::vector<std::string>* m_log;
    std::string m_name;
};

class CBannerWindow : public CWidgetForm, public CBannerContainer
{
public:
    CBannerWindow(CResLoader& loader, std::vector<std::string>& log) : m_loader(loader), m_log(log) {}
    ~CBannerWindow() override
    {
        // Just the windows are destroyed here, before the form's own. The banner objects follow
        // when the container base is destroyed. Either banner may be missing, hence the check.
        for (IBanner* b : {banner(), secondBanner()})
            if (b)
                WIN(b)->destroyWindow();
        destroyWindow();
    }
    CResLoader& bannerResLoader() const override { return m_loader; }
    IBanner* newBanner(int subsystem) override
    {
        subsystems.push_back(subsystem);
        // Banners are numbered in the order they are made, so a replacement gets a new number and
        // the log can tell it from the one it replaced. The container takes over the bare pointer.
        return new CRecordingBanner(&m_log, "banner" + std::to_string(++made));
    }

    CResLoader& m_loader;
    std::vector<std::string>& m_log;
    std::vector<int> subsystems;
    int made = 0;
};

// The container builds a banner from its skin node, reads the address from "params", and deletes
// the old banner when the same one is created again.
TEST_F(PokerDialog, BannerContainerLoadsFromTheSkinAndReplacesItsBanners)
{
    m_skin.load(R"(<skin><lobby><pos w='400' h='300'/>
      <promo><pos x='0' y='0' w='200' h='100'/><params url='https://room.example/promo'/></promo></lobby></skin>)");
    // Declared before the window so that it is still there when the last banners write to it.
    std::vector<std::string> log;
    auto window = std::make_unique<CBannerWindow>(loader(), log);
    window->createTopLevelForm(nullptr);
    window->createBanner(window.get(), 7, "/lobby/promo");
    ASSERT_NE(window->banner(), nullptr);
    EXPECT_TRUE(WIN(window->banner())->isWindow());
    EXPECT_EQ(window->banner()->m_url, CStringUtf8("https://room.example/promo"));
    EXPECT_EQ(window->subsystems, (std::vector<int>{0}));

    // A missing node doesn't throw here: the banner object is made and kept, but it gets no
    // window.
    window->createSecondBanner(window.get(), 8, "/lobby/absent"); // not in the skin: no window
    ASSERT_NE(window->secondBanner(), nullptr);
    EXPECT_FALSE(WIN(window->secondBanner())->isWindow());

    // This makes "banner3", which takes the place of "banner1"; the second banner is not affected.
    window->createBanner(window.get(), 7, "/lobby/promo"); // the first one goes
    EXPECT_EQ(log, (std::vector<std::string>{"delete banner1"}));
    window.reset(); // the second banner goes before the first
    EXPECT_EQ(log, (std::vector<std::string>{"delete banner1", "delete banner2", "delete banner3"}));
}

} // namespace pokerdialogtest
