// The table menu's layouts (plain, portrait, Chinese and both) and its card-face chooser: a new face
// goes to every table once the menu has gone, stored and announced once; the same face or a face
// that is no longer installed changes nothing; the chooser leaves with the menu however it closes.
#include "../../editedskin.h"
#include "tablelooksfixture.h"

#include "cdm/cnotification.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/options/ioptionsservices.h"
#include "gui/base/cskinsholder.h"
#include "gui/base/cskinsmanagermaps.h"
#include "table/cgamedatahelper.h"

#include <QDir>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <functional>

namespace closetest
{

using Poker::forms::CSelectSkinPanel;
using Poker::forms::CTableMenuPanel;
using Poker::gui::CSkinsHolder;

namespace
{

// Names the card faces a manager uses by the last folder of its skin path, so a path ending in
// cards/classic gives "classic". Key 0 is the default manager and a table's id its own one; a key
// without a manager gives an empty string.
std::string facesOf(uint32_t key)
{
    const auto* manager = Poker::gui::CClientCardsSkinsManager::instance().getManager(key);
    return manager != nullptr
               ? QDir(QString::fromStdString(manager->skinPath().toStdString())).dirName().toStdString()
               : std::string();
}

} // namespace

// Adds settable layouts, recorded notifications and a known set of card faces to the menu fixture.
// The card faces live in a singleton that outlasts a test, so they are reset before and after each
// one.
class TableMenuSkinsTest : public MenuPanelsTest
{
protected:
    TableMenuSkinsTest()
    {
        // Answers every session with the same object, so a test switches the orientation through
        // m_layouts before it opens the menu.
        Poker::forms::setTableRoadServicesSource([this](Poker::cdm::IClientSessionState*)
                                                 { return &m_layouts; });
        Poker::forms::setOptionsServices(&m_posts);
        resetFaces();
    }
    ~TableMenuSkinsTest() override
    {
        // Waiting runs the event loop, so a menu on its way out can still apply its choice and
        // post to m_posts. The services are unset only after the windows have closed, and they
        // must be unset here because m_posts is destroyed before the base class's destructor runs.
        QTest::qWait(20);
        m_host.closeAll();
        QTest::qWait(20);
        Poker::forms::setOptionsServices(nullptr);
        resetFaces();
    }
    // Drops the tables' own managers first, then loads the first installed skin into what remains.
    // That first skin is the one the tests know as "base", and there must be at least one
    // installed.
    static void resetFaces()
    {
        auto& faces = Poker::gui::CClientCardsSkinsManager::instance();
        faces.removeNonDefaultManagers();
        faces.loadSkinAll(CSkinsHolder::cardsSkins().skins().front().m_path);
    }
    // The button toggles, so this must be called with no table menu open; otherwise the press
    // closes the menu.
    CTableMenuPanel* openMenu()
    {
        m_window->menuButtonClicked();
        return findPanel<CTableMenuPanel>();
    }
    // The menu's choice applied once it has gone.
    void chooseAndClose(CTableMenuPanel& menu, unsigned long index)
    {
        // Passes the index directly and not through a box, so a test can also choose an index for
        // which the chooser has no box.
        menu.onSkinSelected(CSelectSkinPanel::stCardFace, index);
        EXPECT_TRUE(QTest::qWaitFor([&] { return findPanel<CTableMenuPanel>() == nullptr; }, 5000));
    }
    uint32_t tableId() const { return m_window->dataHelper()->tableInfo().m_tableId; }

    CLayoutRoadServices m_layouts;
    CPostedNotifications m_posts;
};

TEST_F(TableMenuSkinsTest, EachOfTheFourLayoutsLoadsWithItsItemsAndItsCardFaceChooser)
{
    const struct
    {
        bool portrait;
        bool chinese;
        const char* path;
    } cases[] = {{false, false, "/popupmenu"},
                 {true, false, "/popupmenu_vertical"},
                 {false, true, "/popupmenu_chinese"},
                 {true, true, "/popupmenu_vertical_chinese"}};
    for (const auto& c : cases)
    {
        ASSERT_NE(open(false), nullptr);
        auto* helper = dynamic_cast<Poker::gui::CGameDataHelper*>(m_window->dataHelper());
        ASSERT_NE(helper, nullptr);
        // The layout is picked when the menu opens, so both switches are set before that. This one
        // belongs to the new window's helper, while m_layouts is kept between rounds and so is
        // written in every row, false included.
        helper->m_isChineseLayout = c.chinese;
        m_layouts.m_portrait = c.portrait;
        CTableMenuPanel* menu = openMenu();
        ASSERT_NE(menu, nullptr) << c.path;
        EXPECT_EQ(menu->skinPath(), c.path);
        EXPECT_EQ(menu->isChineseLayout(), c.chinese);
        for (int id : {40103, 40104, 40112, 40117, 11631, 11716, 7, 11612})
            EXPECT_NE(menu->item(id), nullptr) << c.path << " " << id;
        ASSERT_NE(menu->cardFacePanel(), nullptr) << c.path;
        // The chooser's skin lies below the path of the menu that was loaded, for example
        // /popupmenu_chinese/select_card_face_skin_panel, so each of the four layouts has to carry
        // its own.
        EXPECT_EQ(menu->cardFacePanel()->skinPath(),
                  lum::base::CStringUtf8(c.path) + "/select_card_face_skin_panel");
        // One box for each installed face. The test stops here if the count differs, because boxes
        // 0 and 1 are indexed next.
        ASSERT_EQ(menu->cardFacePanel()->boxes().size(), 2u) << c.path;
        EXPECT_TRUE(menu->cardFacePanel()->boxes()[0]->checkState()) << c.path;
        EXPECT_EQ(Poker::scl::WIN(menu->cardFacePanel()->labels()[1].get())->text(), "Classic");
        m_window->menuButtonClicked();
        EXPECT_TRUE(QTest::qWaitFor([&] { return findPanel<CTableMenuPanel>() == nullptr; }, 5000));
        m_host.closeAll();
    }
}

TEST_F(TableMenuSkinsTest, APortraitWindowWithoutThePortraitMenuUsesThePlainOne)
{
    // The layout without the portrait menu is put in place before the window opens and stays in
    // scope until the test ends.
    CEditedTableSkin skin(CEditedLayout::without("popupmenu_vertical"));
    ASSERT_NE(open(false), nullptr);
    m_layouts.m_portrait = true;
    CTableMenuPanel* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->skinPath(), "/popupmenu");
    EXPECT_NE(menu->cardFacePanel(), nullptr);
}

TEST_F(TableMenuSkinsTest, ANewFaceGoesToEveryTableOnceTheMenuHasGone)
{
    ASSERT_NE(open(false), nullptr);
    // Gives this table a manager of its own beside the default one, so the checks below can show
    // that the choice reaches both.
    Poker::gui::CClientCardsSkinsManager::instance().addManager(tableId());
    CTableMenuPanel* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->cardFacePanel(), nullptr);
    menu->cardFacePanel()->boxes()[1]->click();
    // Nothing before the menu has left.
    EXPECT_EQ(facesOf(0), "base");
    EXPECT_TRUE(QTest::qWaitFor([&] { return findPanel<CTableMenuPanel>() == nullptr; }, 5000));
    EXPECT_EQ(facesOf(0), "classic");
    EXPECT_EQ(facesOf(tableId()), "classic");
    // A new settings object reads back what was stored, which is the path of the skin and not its
    // index in the chooser.
    EXPECT_EQ(Poker::cc::CAppSettings().getString("SelectedCardsSkin"), "skins/cards/classic");
    // Two managers changed, yet only one notification was posted.
    EXPECT_EQ(m_posts.m_posted, std::vector<std::string>{"5 0 5"});

    // The face in use again: nothing changes, nothing is announced.
    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->cardFacePanel()->boxes()[1]->checkState());
    chooseAndClose(*menu, 1);
    // The list was not emptied after the first choice, so a size of 1 means the second choice
    // added nothing.
    EXPECT_EQ(m_posts.m_posted.size(), 1u);
}

TEST_F(TableMenuSkinsTest, TheChoiceIsComparedWithThisTablesFaces)
{
    ASSERT_NE(open(false), nullptr);
    auto& faces = Poker::gui::CClientCardsSkinsManager::instance();
    faces.addManager(tableId());
    // Only this table's manager gets the second skin. The default keeps "base", so the two now
    // disagree and the test can tell which of them the menu goes by.
    faces.getManager(tableId())->loadSkin(CSkinsHolder::cardsSkins().skins()[1].m_path);
    CTableMenuPanel* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->cardFacePanel()->boxes()[1]->checkState()) << "the table's own faces are marked";
    // The default manager has the base faces already; this table has not.
    chooseAndClose(*menu, 0);
    EXPECT_EQ(facesOf(tableId()), "base");
    EXPECT_EQ(m_posts.m_posted, std::vector<std::string>{"5 0 5"});
}

TEST_F(TableMenuSkinsTest, AFaceNoLongerInstalledKeepsTheFaces)
{
    ASSERT_NE(open(false), nullptr);
    CTableMenuPanel* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // With two faces installed the valid indexes are 0 and 1, so the size, 2, is the first one
    // past the end. It must be turned down before it is used to look up a skin.
    chooseAndClose(*menu, static_cast<unsigned long>(CSkinsHolder::cardsSkins().skins().size()));
    EXPECT_EQ(facesOf(0), "base");
    EXPECT_TRUE(m_posts.m_posted.empty());
}

TEST_F(TableMenuSkinsTest, TheCardFaceChooserLeavesWithTheMenuHoweverTheMenuCloses)
{
    using CClose = std::function<void(CTableMenuPanel&)>;
    // Each row closes the menu in a different way. The lambdas that capture this read m_window
    // when they are called, so they act on the window opened for that round.
    const struct
    {
        const char* how;
        CClose close;
    } cases[] = {
        {"an item chosen", [](CTableMenuPanel& menu)
         { menu.buttonClicked(dynamic_cast<Poker::scl::IButton*>(menu.item(11612))); }},
        {"a face chosen", [](CTableMenuPanel& menu) { menu.cardFacePanel()->boxes()[1]->click(); }},
        {"a press outside",
         [this](CTableMenuPanel&)
         {
             auto* table = qobject_cast<QWidget*>(m_window->qObject());
             QTest::mouseClick(table, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
         }},
        {"Escape on the chooser",
         [](CTableMenuPanel& menu)
         {
             auto* box =
                 qobject_cast<QWidget*>(Poker::scl::WIN(menu.cardFacePanel()->boxes()[0].get())->qObject());
             // The key goes to the chooser's box, so this row tests Escape while the keyboard is
             // in the chooser and not in the table window.
             box->setFocus();
             QTest::keyClick(box, Qt::Key_Escape);
         }},
        {"Escape on the table",
         [this](CTableMenuPanel&)
         {
             auto* table = qobject_cast<QWidget*>(m_window->qObject());
             table->setFocus();
             QTest::keyClick(table, Qt::Key_Escape);
         }},
        {"the menu button", [this](CTableMenuPanel&) { m_window->menuButtonClicked(); }},
        {"the table closed", [this](CTableMenuPanel&) { m_host.closeAll(); }},
    };
    for (const auto& c : cases)
    {
        ASSERT_NE(open(false), nullptr) << c.how;
        auto* table = qobject_cast<QWidget*>(m_window->qObject());
        table->activateWindow();
        CTableMenuPanel* menu = openMenu();
        ASSERT_NE(menu, nullptr) << c.how;
        ASSERT_NE(menu->cardFacePanel(), nullptr) << c.how;
        // A QPointer becomes null when its widget is destroyed, so the chooser can still be asked
        // about after the menu has taken it along.
        QPointer<QWidget> chooser(qobject_cast<QWidget*>(menu->cardFacePanel()->qObject()));
        // A failed cast would also leave the pointer null, and the checks after closing would then
        // pass without a chooser ever having existed.
        ASSERT_FALSE(chooser.isNull());
        // The chooser must have been on the screen first, or finding it not visible after the
        // close would say nothing.
        EXPECT_TRUE(QTest::qWaitFor([&] { return chooser->isVisible(); }, 2000)) << c.how;
        QTest::qWait(400);
        // The table may go with the menu: then the window's panels are not asked for.
        QPointer<QObject> tableAlive(m_window->qObject());
        c.close(*menu);
        // Off the screen at once, whatever the menu's own way out, and gone with it.
        EXPECT_TRUE(chooser.isNull() || !chooser->isVisible()) << c.how;
        // The table is tested first because the last row closes it: findPanel asks the window for
        // its panels and must not run once that window is gone.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return tableAlive.isNull() || findPanel<CTableMenuPanel>() == nullptr; }, 5000))
            << c.how;
        EXPECT_TRUE(QTest::qWaitFor([&] { return chooser.isNull(); }, 2000)) << c.how;
        m_host.closeAll();
        // One row picks the second face, so the first is restored here and each round starts from
        // the same faces.
        resetFaces();
    }
}

} // namespace closetest
