// The tables list base: columns, its skin, sorting, opening tables and the table
// notifications.
#include "formsfixture.h"
#include "testpanels.h"

#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "gui/base/cskinsmanagers.h"
#include "gui/ui/ipokerdialog.h"
#include "lum/base/eexception.h"
#include "lum/logging/cloggingmanager.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace Poker::forms;
using formstest::cashTable;
using formstest::ITestTablesList;
using formstest::str;
using lum::base::CStringUtf8;

namespace tableslisttest
{

// Turns the ids into standard strings, so a whole column list can be compared with a literal one
// in a single expectation.
std::vector<std::string> names(const std::vector<CStringUtf8>& ids)
{
    std::vector<std::string> out;
    for (const CStringUtf8& id : ids)
        out.push_back(str(id));
    return out;
}

// The test parameter selects the back end, so each test here runs once for each value given at the
// instantiation below.
class TablesList : public formstest::FormsTest
{
protected:
    // Hands the list's panel to the host window and returns nullptr if the host could not add it,
    // which is why callers assert on the result first. The tests do not delete a list added this
    // way.
    ITestTablesList* add(std::vector<Poker::CTableInfo> tables)
    {
        ITestTablesList* list = formstest::makeTablesList(subsystem(), &session, &pump, std::move(tables));
        return host->addPanel([list] { return list->panel(); }) ? list : nullptr;
    }
    std::vector<std::string> rowNames(ITestTablesList* list)
    {
        // Reads the filtered and sorted view, which is what the player sees. The records in
        // m_vInfo keep their own order and are not affected by a search.
        std::vector<std::string> out;
        auto& tables = list->base().tables();
        for (size_t i = 0; i < tables.FltCount(); ++i)
            out.push_back(str(tables.FltAt(i).m_name));
        return out;
    }
    static std::string labelText(ITestTablesList* list)
    {
        CStringUtf8 text;
        Poker::scl::WIN(list->base().infoLabel())->getText(text);
        return str(text);
    }
    static std::unique_ptr<Poker::cdm::CNotification> tableClosed(uint32_t tableId)
    {
        // The protocol is a single instance shared by the tests in this process, so the catalogue
        // is registered just once, by whichever test needs a message first. It has to be there
        // before createMessage() is called.
        if (CProtocol::instance().messageType(7) == nullptr)
            Poker::catalogue::registerCatalogue(CProtocol::instance());
        auto message = CProtocol::instance().createMessage(nullptr, 62);
        message->set<unsigned int>("tableId", tableId);
        auto n = std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntMessage);
        // The message moves into the notification, so the caller has one object to keep alive
        // while it is queued.
        n->setMessage(std::move(message));
        return n;
    }
    // The names are deliberately not alphabetical: row 1 is Amsterdam with id 12, which lets a
    // test tell the given order from the sorted one.
    std::vector<Poker::CTableInfo> three()
    {
        return {cashTable(11, "Berlin", 6), cashTable(12, "Amsterdam", 9), cashTable(13, "Cologne", 2)};
    }
};

TEST_P(TablesList, ColumnsFollowTheGameTypeAndTheBuyInPictures)
{
    struct Case
    {
        int gameType;
        std::vector<std::string> columns;
    };
    const Case cases[] = {
        {0, {"name", "stakes", "avg-pot", "speed", "game", "pot", "hhr", "players"}},
        {'F', {"name", "unit-cost", "avg-pot", "game", "hhr", "players"}},
        {'N', {"name", "unit-cost", "avg-pot", "speed", "game", "scoringMethod", "hhr", "players"}},
    };
    // Not loaded yet: no buy-in pictures.
    std::unique_ptr<ITestTablesList> bare(formstest::makeTablesList(subsystem(), &session, &pump, {}));
    for (const Case& c : cases)
    {
        // The same list object is asked again after each change of type, so the columns have to be
        // worked out at the call and not kept from the first one.
        bare->gameType = c.gameType;
        std::vector<CStringUtf8> columns;
        bare->base().sortableColumns(columns);
        EXPECT_EQ(names(columns), c.columns) << c.gameType;
    }
    ITestTablesList* list = add({});
    ASSERT_NE(list, nullptr);
    // The loaded skin supplies buy-in pictures, and with them the "hhr" column drops out. The game
    // type is still 0, so the remaining columns match the first case above.
    ASSERT_FALSE(list->base().buyInImages().isEmpty());
    std::vector<CStringUtf8> columns;
    list->base().sortableColumns(columns);
    EXPECT_EQ(names(columns),
              (std::vector<std::string>{"name", "stakes", "avg-pot", "speed", "game", "pot", "players"}));
    // With money set, "money" takes the place of "speed" at the same position; the number of
    // columns stays at seven.
    list->money = true;
    // The vector is emptied before it is used again, so the expected list does not depend on
    // whether sortableColumns() clears or appends.
    columns.clear();
    list->base().sortableColumns(columns);
    EXPECT_EQ(names(columns),
              (std::vector<std::string>{"name", "stakes", "avg-pot", "money", "game", "pot", "players"}));
}

TEST_P(TablesList, TitlesMatchTheColumnIdExactly)
{
    ITestTablesList* list = add({});
    ASSERT_NE(list, nullptr);
    auto& dialog = *dynamic_cast<Poker::gui::IPokerDialog*>(list->panel());
    EXPECT_EQ(str(list->base().columnTitle("name")),
              str(dialog.getText("dlg.mainlobby.game-tables-grid.hdr.name")));
    // The title of this column comes from a different grid's strings than that of "name", so one
    // shared text prefix for all columns would not do.
    EXPECT_EQ(str(list->base().columnTitle("unit-cost")),
              str(dialog.getText("dlg.mainlobby.game-tables-chinese-grid.hdr.unit-cost")));
    // Ids are compared with their case, and an unknown id gives an empty title rather than an
    // error.
    EXPECT_EQ(str(list->base().columnTitle("Name")), "");
    EXPECT_EQ(str(list->base().columnTitle("seats")), "");
}

TEST_P(TablesList, LoadsItsSkinAroundTheHeader)
{
    ITestTablesList* list = add(three());
    ASSERT_NE(list, nullptr);
    auto& base = list->base();
    ASSERT_NE(base.header(), nullptr);
    EXPECT_EQ(str(dynamic_cast<Poker::gui::IPokerDialog*>(base.headerPanelWindow())->skinPath()),
              "/tableslist/header_panel");
    // The thumbnails need nine rows here; a picture sheet with eight makes the load fail, as a
    // later test shows.
    EXPECT_EQ(base.tableThumbs().rows(), 9);
    EXPECT_EQ(base.buyInImages().rows(), 2);
    EXPECT_EQ(base.icons().size(), 9u);
    EXPECT_EQ(base.spaceBetweenIcons(), 4);
    EXPECT_EQ(base.activatedItemColor(), Poker::scl::CColor(0xE0, 0xB0, 0x40));
    EXPECT_TRUE(Poker::scl::WIN(base.infoBar())->isWindow());
    EXPECT_EQ(Poker::scl::WIN(base.list())->ctrlID(), ITablesListPanelBase::kListId);
    // The list starts under the info bar; its picture lost the part beside the bar.
    const Poker::scl::CPosition listRect = Poker::scl::CTRL(base.list())->position();
    // These sizes belong to the kit skin, so a change to its geometry has to be matched here.
    EXPECT_EQ(listRect.top(), 76);
    EXPECT_EQ(base.list()->images().cellHeight(), 492);
    EXPECT_EQ(labelText(list), "Tables: 3");
}

TEST_P(TablesList, TheHeaderSearchesAndSortsTheList)
{
    ITestTablesList* list = add(three());
    ASSERT_NE(list, nullptr);
    IItemsListHeaderPanel* header = list->base().header();
    ASSERT_NE(header, nullptr);
    // "Berlin" and "Cologne" contain an n and "Amsterdam" does not. The filter stays on while the
    // sort direction changes, and Amsterdam returns only when the search text is cleared.
    header->setSearchText("n");
    EXPECT_EQ(rowNames(list), (std::vector<std::string>{"Berlin", "Cologne"}));
    header->setSorting("name", false);
    EXPECT_EQ(rowNames(list), (std::vector<std::string>{"Cologne", "Berlin"}));
    header->setSearchText("");
    header->setSorting("name", true);
    EXPECT_EQ(rowNames(list), (std::vector<std::string>{"Amsterdam", "Berlin", "Cologne"}));
}

TEST_P(TablesList, ClosedTablesLeaveTheListUnlessUnlisted)
{
    ITestTablesList* list = add(three());
    ASSERT_NE(list, nullptr);
    auto* dialog = dynamic_cast<Poker::gui::IPokerDialog*>(list->panel());
    // A close message for a table that is not in the list must change neither the records nor the
    // label.
    dialog->queueNotification(tableClosed(99).get());
    EXPECT_EQ(list->base().tables().AllCount(), 3u);
    EXPECT_EQ(labelText(list), "Tables: 3");
    dialog->queueNotification(tableClosed(12).get());
    EXPECT_EQ(rowNames(list), (std::vector<std::string>{"Berlin", "Cologne"}));
    // The count label follows every notification.
    EXPECT_EQ(labelText(list), "Tables: 2");
    // Shortens the order behind the list's back, so the label still says 2. An unrelated
    // notification then has to bring it to 1, which proves that the label is refreshed for more
    // than closed tables.
    list->base().tables().m_vOrder.pop_back();
    dialog->queueNotification(
        std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntTournamentUpdated).get());
    EXPECT_EQ(labelText(list), "Tables: 1");
}

TEST_P(TablesList, AnUpdatedTableReplacesItsRecordWhenTheStoreKnowsIt)
{
    ITestTablesList* list = add(three());
    ASSERT_NE(list, nullptr);
    auto* dialog = dynamic_cast<Poker::gui::IPokerDialog*>(list->panel());
    Poker::CTableInfo renamed = cashTable(13, "Cologne Deluxe", 2);
    // The notification carries just the id, so the new record must be in the store before it is
    // queued. Id 13 is the third table given, hence index 2.
    sources.tables.applyTableInfo(renamed);
    Poker::cdm::CNotification updated(Poker::cdm::CNotification::ntTableUpdated);
    updated.setObjectId(13);
    dialog->queueNotification(&updated);
    EXPECT_EQ(str(list->base().tables().m_vInfo[2].m_name), "Cologne Deluxe");
    // A table the store does not know keeps its record.
    Poker::cdm::CNotification unknown(Poker::cdm::CNotification::ntTableUpdated);
    unknown.setObjectId(11);
    dialog->queueNotification(&unknown);
    // Nothing was stored for id 11, so the lookup finds no record and the old one must survive
    // instead of being replaced by an empty one.
    EXPECT_EQ(str(list->base().tables().m_vInfo[0].m_name), "Berlin");
}

TEST_P(TablesList, ATapOpensTheTableOnALaterTurn)
{
    ITestTablesList* list = add(three());
    ASSERT_NE(list, nullptr);
    // The tap is on row 1, which is table 12. Nothing may be open when the handler returns; the
    // wait below runs the event loop, and the opening happens there.
    list->base().listViewCellClicked(list->base().list(), 1, 0, Poker::scl::CPoint(5, 5));
    EXPECT_TRUE(services.opened.empty());
    QTest::qWait(20);
    EXPECT_EQ(services.opened, (std::vector<uint32_t>{12}));
    EXPECT_EQ(services.lastEntry, 0u);
    EXPECT_EQ(services.lastOwner, dynamic_cast<Poker::gui::IPokerDialog*>(list->panel()));
    EXPECT_TRUE(services.lastOpenAtOnce);
    // Rows 3 and -1 lie just outside the three rows, one past either end, and must be ignored.
    list->base().openTableAtRow(3);
    list->base().openTableAtRow(-1);
    EXPECT_EQ(services.opened.size(), 1u);
}

TEST_P(TablesList, AFastFoldTableWhileLoggedOutOpensAfterTheLogin)
{
    Poker::CTableInfo fast = cashTable(21, "Rush", 6);
    fast.m_flags = 0x100;
    ITestTablesList* list = add({fast});
    ASSERT_NE(list, nullptr);
    auto* dialog = dynamic_cast<Poker::gui::IPokerDialog*>(list->panel());
    session.authorized = false;
    list->base().openTableAtRow(0);
    // The list asks for a login and keeps the opening as a deferred action, so the table id is not
    // lost while the player logs in.
    EXPECT_EQ(services.logins, 1);
    EXPECT_TRUE(services.opened.empty());
    ASSERT_TRUE(dialog->hasDeferredAction());
    // The session has to be authorized before the action runs, as it would be after a real login.
    session.authorized = true;
    dialog->runDeferredAction();
    EXPECT_EQ(services.opened, (std::vector<uint32_t>{21}));
    // A refused login leaves nothing to do later.
    session.authorized = false;
    services.loginAnswer = false;
    list->base().openTableAtRow(0);
    EXPECT_FALSE(dialog->hasDeferredAction());
    // The count is still one from the first half of the test, so the refused login opened nothing.
    EXPECT_EQ(services.opened.size(), 1u);
}

TEST_P(TablesList, ASkinReloadKeepsTheHeaderAndItsSearch)
{
    ITestTablesList* list = add(three());
    ASSERT_NE(list, nullptr);
    Poker::gui::IPokerPanel* header = list->base().headerPanelWindow();
    list->base().header()->setSearchText("Ber");
    host->reloadSkin();
    // Comparing the pointers shows that the reload kept the same header panel. A newly made one
    // would have lost the typed search, and the list would show all three tables again.
    EXPECT_EQ(list->base().headerPanelWindow(), header);
    EXPECT_TRUE(dynamic_cast<Poker::scl::IWindow*>(header)->isWindow());
    EXPECT_EQ(rowNames(list), (std::vector<std::string>{"Berlin"}));
    EXPECT_EQ(list->searches.back(), "Ber");
}

INSTANTIATE_TEST_SUITE_P(BackEnds, TablesList, ::testing::Values(0, 1), formstest::backEndName);

// Broken skins: a test skin replaces the client skin for the test and the kit comes back.
class TablesListSkin : public formstest::FormsTest
{
protected:
    // The order matters: the base class finishes with its windows first, then the folder with the
    // test skin goes, and the kit skin is loaded last. The skins manager is shared, so later tests
    // would otherwise run with the broken skin.
    void TearDown() override
    {
        formstest::FormsTest::TearDown();
        m_dir.reset();
        formstest::loadKitSkin();
    }
    // Writes a small skin around the given node and loads it. A failed ASSERT here leaves this
    // function but not the test that called it, so the test body still goes on and may report
    // further errors.
    void loadSkin(const char* tableslistNode)
    {
        ASSERT_TRUE(m_dir->isValid());
        QDir dir(m_dir->path());
        // The height is 48 * 8 = 384, so the sheet divides evenly into eight rows and the row
        // count is the one thing at odds.
        QImage picture(96, 48 * 8, QImage::Format_ARGB32);
        picture.fill(Qt::darkGreen);
        ASSERT_TRUE(picture.save(dir.filePath("thumbs.png")));
        QImage icon(20, 20, QImage::Format_ARGB32);
        icon.fill(Qt::red);
        ASSERT_TRUE(icon.save(dir.filePath("icon.png")));
        QFile res(dir.filePath("res.xml"));
        ASSERT_TRUE(res.open(QIODevice::WriteOnly));
        res.write(QByteArray("<skin><demo><pos w='800' h='600'/></demo>") + tableslistNode + "</skin>");
        // Closing writes out the buffered text, so the file is complete before the skin is loaded.
        res.close();
        QFile description(dir.filePath("description.xml"));
        ASSERT_TRUE(description.open(QIODevice::WriteOnly));
        description.write("<skin name='test'/>");
        description.close();
        Poker::gui::CClientSkinsManager::instance().loadSkin(formstest::utf8(m_dir->path() + "/"));
        // The host is made again after the load, so that its window is built from the test skin
        // and its 800 by 600 demo node.
        host = std::make_unique<kavtest::CHostWindow>(subsystem(), &session, &pump);
    }

    std::unique_ptr<formstest::CTestSkinFolder> m_dir = std::make_unique<formstest::CTestSkinFolder>();
};

TEST_P(TablesListSkin, EightThumbnailRowsFailTheLoad)
{
    loadSkin("<tableslist><pos w='400' h='300'/><list><pos x='0' y='0' w='400' h='300'/></list>"
             "<table-thumb cols='1' rows='8'><img src='thumbs.png'/></table-thumb></tableslist>");
    std::unique_ptr<ITestTablesList> list(formstest::makeTablesList(subsystem(), &session, &pump, {}));
    // Released before the panel is created, so the unique_ptr does not delete the list a second
    // time when the exception leaves createPanel().
    ITestTablesList* raw = list.release();
    try
    {
        host->dialog().createPanel(
            &host->window(), [raw] { return raw->panel(); }, true, false);
        // Reached only if no exception was thrown; without it the test would pass on a load that
        // succeeded.
        ADD_FAILURE() << "the load went through";
    }
    catch (const lum::base::ELogicError& e)
    {
        EXPECT_STREQ(e.what(), "Tables List: incorrect size of table icons matrix!");
    }
}

TEST_P(TablesListSkin, AnIconWithoutIdFailsTheLoad)
{
    // The first icon is complete and the second has no id, so the load gets through one icon
    // before it fails.
    loadSkin("<tableslist><pos w='400' h='300'/><list><pos x='0' y='0' w='400' h='300'/></list>"
             "<icons><icon id='ante' src='icon.png'/><icon src='icon.png'/></icons>"
             "</tableslist>");
    ITestTablesList* list = formstest::makeTablesList(subsystem(), &session, &pump, {});
    // Emptied just before the load, so the error text found below must come from it and not from
    // an earlier test.
    lum::base::logging::CLoggingManager::instance().startupBuffer().clear();
    // The dialog framework reports the XML error and closes the panel.
    Poker::gui::IPokerPanel* panel = host->dialog().createPanel(
        &host->window(), [list] { return list->panel(); }, true, false);
    const std::string log =
        lum::base::logging::CLoggingManager::instance().startupBuffer().text().toStdString();
    EXPECT_NE(log.find("Access to Null Xml Node"), std::string::npos) << log;
    // Unlike the thumbnail error, this one does not reach the caller as an exception. If a panel
    // is returned all the same, it holds the one good icon and has to be destroyed here.
    if (panel)
    {
        EXPECT_EQ(list->base().icons().size(), 1u);
        Poker::gui::IPokerDialog::destroyPanel(panel);
    }
}

TEST_P(TablesListSkin, MissingPartsAreLeftOut)
{
    loadSkin(
        "<tableslist><pos w='400' h='300'/><list><pos x='0' y='40' w='400' h='260'/></list></tableslist>");
    ITestTablesList* list = formstest::makeTablesList(subsystem(), &session, &pump, {cashTable(1, "Solo")});
    ASSERT_NE(host->addPanel([list] { return list->panel(); }), nullptr);
    // A skin without a header node gives a null header, so code that uses header() has to test it
    // first. The info bar and label can still be asked, but have no window.
    EXPECT_EQ(list->base().header(), nullptr);
    EXPECT_FALSE(Poker::scl::WIN(list->base().infoBar())->isWindow());
    EXPECT_FALSE(Poker::scl::WIN(list->base().infoLabel())->isWindow());
    EXPECT_TRUE(list->base().icons().empty());
    // The table is still listed, so the optional parts have no bearing on the rows.
    EXPECT_EQ(list->base().rowCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, TablesListSkin, ::testing::Values(0, 1), formstest::backEndName);

} // namespace tableslisttest
