// The rows of the tables list: feature icons or the thumbnail, the texts, the buy-in, the
// colours of open and styled tables.
#include "formsfixture.h"
#include "testpanels.h"

#include "gui/ui/ipokerdialog.h"
#include "scl/ui/itouchedlistview.h"
#include "utils/pokerformatter.h"
#include "utils/tableslistpresentationmanager.h"

#include <QColor>
#include <QImage>

#include <memory>

using namespace Poker::forms;
using formstest::cashTable;
using formstest::ITestTablesList;
using formstest::str;
using lum::base::CStringUtf8;
using Poker::scl::CTouchedListViewCellData;

namespace tablesrowstest
{

// Fixture for the row tests, built once per back end by the parameter. A test gives its tables to
// add(), has row() fill one cell as the list would for painting, and compares pictures through
// pixels().
class TablesRows : public formstest::FormsTest
{
protected:
    // The list loaded from the kit with the given tables.
    ITestTablesList* add(std::vector<Poker::CTableInfo> tables)
    {
        // The tables are handed over here, so the list must be fully made before the host asks for
        // its panel. A null return means that the host did not take the panel, which is why the
        // tests assert on the pointer first.
        ITestTablesList* list = formstest::makeTablesList(subsystem(), &session, &pump, std::move(tables));
        return host->addPanel([list] { return list->panel(); }) ? list : nullptr;
    }
    CTouchedListViewCellData row(ITestTablesList* list, int index, bool selected = false)
    {
        CTouchedListViewCellData cell;
        // The four text colours start from an unlikely marker. A colour that is still (1, 2, 3)
        // after fillRow was left alone by it, which the colour test uses to tell "kept" from
        // "set".
        cell.leftTextColor = cell.leftSubTextColor = cell.rightTextColor = cell.rightSubTextColor =
            Poker::scl::CColor(1, 2, 3);
        list->base().fillRow(list->base().list(), index, 0, selected, cell);
        return cell;
    }
    // The strip holds exactly these icons of the list, in this order.
    static void expectStrip(const Poker::scl::CImage& strip, ITestTablesList* list,
                            const std::vector<std::string>& ids, const char* what)
    {
        const auto& icons = list->base().icons();
        const int space = list->base().spaceBetweenIcons();
        // n icons have n - 1 gaps between them. The empty case is taken apart because size() is
        // unsigned and 0 - 1 would wrap. Three icons of 24 with a space of 4 give 8 + 72 = 80.
        int width = ids.empty() ? 0 : space * int(ids.size() - 1);
        for (const std::string& id : ids)
            width += icons.at(id)->width();
        // This leaves only the helper, not the calling test, when the width is wrong. The cuts
        // below would then compare shifted pixels and add noise to the report.
        ASSERT_EQ(strip.width(), width) << what;
        const QImage image = pixels(strip);
        int x = 0;
        for (const std::string& id : ids)
        {
            const QImage icon = pixels(*icons.at(id));
            // Each icon is cut out at its own height around the strip's middle line, so icons of
            // different heights can be checked in one strip.
            EXPECT_EQ(image.copy(x, (image.height() - icon.height()) / 2, icon.width(), icon.height()), icon)
                << what << ": " << id;
            x += icon.width() + space;
        }
    }
    Poker::gui::IPokerDialog& skin(ITestTablesList* list)
    {
        return *dynamic_cast<Poker::gui::IPokerDialog*>(list->panel());
    }
    static QImage pixels(const Poker::scl::CImage& image)
    {
        // qPixmap() cannot be called on a const image, hence the cast. The common format matters
        // for the comparisons: pictures from different sources could otherwise differ by format
        // alone.
        return const_cast<Poker::scl::CImage&>(image).qPixmap().toImage().convertToFormat(
            QImage::Format_ARGB32);
    }
};

TEST_P(TablesRows, FeatureIconsInTheirOrderElseTheThumbnail)
{
    Poker::CTableInfo featured = cashTable(1, "Featured", 6);
    // Two flags and a non-zero ante ask for three icons. The strip's order is fixed by the list,
    // not by the order in which the fields are set here.
    featured.m_flags = 0x400 | 0x100;
    featured.m_ante = 100;
    ITestTablesList* list = add({featured, cashTable(2, "Plain", 6)});
    ASSERT_NE(list, nullptr);
    const CTouchedListViewCellData cell = row(list, 0);
    expectStrip(cell.leftImage, list, {"allin", "fastfold", "ante"}, "featured");
    EXPECT_EQ(cell.leftImage.width(), 3 * 24 + 2 * 4);

    // A table without features, or a list without icons, shows its seats.
    const QImage thumb = pixels(list->base().tableThumbs().cell(0, 4));
    // The thumbnail's column is the seat count less two, so a table of 6 seats is compared with
    // column 4.
    EXPECT_EQ(pixels(row(list, 1).leftImage), thumb);
    // The list is one of two concrete types, depending on the back end. Both casts are tried and
    // the one that fails is skipped, so the lambda serves either run.
    auto clearIcons = [list]
    {
        if (auto* w = dynamic_cast<formstest::CTestTablesList<Poker::gui::CWidgetPokerPanel>*>(list))
            w->m_icons.clear();
        if (auto* q = dynamic_cast<formstest::CTestTablesList<Poker::gui::CQuickPokerPanel>*>(list))
            q->m_icons.clear();
    };
    clearIcons();
    // Row 0 still has its flags and ante. With no icon to draw for them it must fall back to the
    // same picture as the plain table.
    EXPECT_EQ(pixels(row(list, 0).leftImage), thumb);
}

// Replaces the list's icons and spacing if the list is built on panel type T, and does nothing
// otherwise. A test can therefore call it once for each panel type without knowing which back end
// it runs on.
template <typename T>
void setIcons(ITestTablesList* list, std::vector<std::pair<const char*, Poker::scl::CImage>> icons, int space)
{
    auto* typed = dynamic_cast<formstest::CTestTablesList<T>*>(list);
    if (!typed)
        return;
    typed->m_icons.clear();
    for (auto& [id, image] : icons)
        typed->m_icons[id] = std::make_shared<Poker::scl::CImage>(image);
    typed->m_spaceBetweenIcons = space;
}

TEST_P(TablesRows, TheStripAddsWidthsAndSpacesAndCentresVertically)
{
    Poker::CTableInfo table = cashTable(1, "Two", 6);
    table.m_flags = 0x400 | 0x100;
    ITestTablesList* list = add({table});
    ASSERT_NE(list, nullptr);
    // The two icons differ in width and height on purpose: with equal sizes neither the sum of the
    // widths nor the vertical centring could be told from a simpler rule.
    const std::vector<std::pair<const char*, Poker::scl::CImage>> icons = {
        {"allin", Poker::scl::CImage(20, 10, Poker::scl::CColor(255, 0, 0))},
        {"fastfold", Poker::scl::CImage(30, 16, Poker::scl::CColor(0, 255, 0))}};
    setIcons<Poker::gui::CWidgetPokerPanel>(list, icons, 5);
    setIcons<Poker::gui::CQuickPokerPanel>(list, icons, 5);
    const CTouchedListViewCellData cell = row(list, 0);
    // 20 + 5 + 30 = 55 for the width, while the height is that of the taller icon, 16.
    EXPECT_EQ(cell.leftImage.width(), 55);
    EXPECT_EQ(cell.leftImage.height(), 16);
    const QImage strip = pixels(cell.leftImage);
    // The first icon, 10 high, centred: rows 3 to 12; the space; the second from x = 25.
    EXPECT_EQ(QColor::fromRgba(strip.pixel(5, 8)), QColor(255, 0, 0));
    // Row 1 lies above the first icon, which starts at (16 - 10) / 2 = 3, so the strip must be
    // transparent there.
    EXPECT_EQ(qAlpha(strip.pixel(5, 1)), 0);
    EXPECT_EQ(qAlpha(strip.pixel(22, 8)), 0);
    EXPECT_EQ(qAlpha(strip.pixel(24, 8)), 0);
    EXPECT_EQ(QColor::fromRgba(strip.pixel(25, 8)), QColor(0, 255, 0));
    // The last column is 25 + 30 - 1 = 54. The second icon is as high as the strip, so it already
    // has colour in row 0.
    EXPECT_EQ(QColor::fromRgba(strip.pixel(54, 0)), QColor(0, 255, 0));
}

TEST_P(TablesRows, IconConditions)
{
    struct Case
    {
        uint32_t flags;
        long long ante;
        char runItTwice;
        std::vector<std::string> ids;
    };
    // Each line pairs a table's fields with the icon ids expected from left to right. The last one
    // combines three conditions, to show that the ante and ante-only icons do not exclude each
    // other and that run-it-twice comes first.
    const Case cases[] = {
        {0, 0, '_', {}},
        {0, 0, 'A', {"run-it-twice"}},
        {0x2000, 0, '_', {"ante-only"}},
        {0x1 | 0x40 | 0x10, 0, '_', {"protect", "anonymous", "rake-free"}},
        {0x800, 0, '_', {"jackpot"}},
        {0x2000, 50, 'B', {"run-it-twice", "ante", "ante-only"}},
    };
    std::vector<Poker::CTableInfo> tables;
    for (const Case& c : cases)
    {
        // Ids run from 1 in the order of the cases, so case i is expected in row i of the list.
        Poker::CTableInfo table = cashTable(uint32_t(tables.size() + 1), "T", 6);
        table.m_flags = c.flags;
        table.m_ante = c.ante;
        table.m_runItTwiceMode = c.runItTwice;
        tables.push_back(table);
    }
    ITestTablesList* list = add(tables);
    ASSERT_NE(list, nullptr);
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const CTouchedListViewCellData cell = row(list, int(i));
        if (cases[i].ids.empty())
            EXPECT_EQ(pixels(cell.leftImage), pixels(list->base().tableThumbs().cell(0, 4))) << i;
        else
            expectStrip(cell.leftImage, list, cases[i].ids, std::to_string(i).c_str());
    }
}

// With column = seats - 2, 10 seats give column 8, while 1 and 11 seats would give -1 and 9. Those
// two must yield an empty picture and not a neighbouring cell.
TEST_P(TablesRows, SeatCountsOutsideTheMatrixGetNoThumbnail)
{
    ITestTablesList* list = add({cashTable(1, "Big", 11), cashTable(2, "Solo", 1), cashTable(3, "Ten", 10)});
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(row(list, 0).leftImage.isEmpty());
    EXPECT_TRUE(row(list, 1).leftImage.isEmpty());
    EXPECT_EQ(pixels(row(list, 2).leftImage), pixels(list->base().tableThumbs().cell(0, 8)));
}

TEST_P(TablesRows, TextsOfACashTable)
{
    ITestTablesList* list = add({cashTable(7, "Berlin", 6)});
    ASSERT_NE(list, nullptr);
    Poker::gui::IPokerDialog& s = skin(list);
    const CTouchedListViewCellData cell = row(list, 0);
    EXPECT_EQ(str(cell.leftText), "Berlin");
    // rfind with position 0 can match only at the very start, so a result of 0 means "begins
    // with". The label comes from the skin's texts, which keeps the test free of a fixed wording.
    EXPECT_EQ(
        str(cell.leftSubText).rfind(str(s.getText("dlg.mainlobby.game-tables-grid.hdr.stakes")) + ": ", 0),
        0u)
        << str(cell.leftSubText);
    EXPECT_NE(str(cell.leftSubText).find("$12.40"), std::string::npos) << str(cell.leftSubText);
    EXPECT_EQ(str(cell.rightText).rfind(str(s.getText("dlg.mainlobby.tournament-info-list.speed")) + ": ", 0),
              0u)
        << str(cell.rightText);
    // With buy-in pictures the sub-text holds the players only, and the buy-in is a picture.
    EXPECT_EQ(str(cell.rightSubText).find(str(s.getText("dlg.mainlobby.game-tables-grid.hdr.hhr"))),
              std::string::npos);
    EXPECT_FALSE(cell.rightImage.isEmpty());
}

// A rummy row says what its table plays for (a point's worth or an entry) and nothing of a poker
// pot.
TEST_P(TablesRows, ARummyRowSaysWhatItPlaysForAndNoPot)
{
    Poker::CTableInfo points = cashTable(4, "Orkney", 4);
    points.m_gameType = 'A';
    // The two blinds differ so that the text shows which one is used: the expected stake below is
    // formatted from 200, the big blind.
    points.m_smallBlind = 100;
    points.m_bigBlind = 200;
    ITestTablesList* list = add({points});
    ASSERT_NE(list, nullptr);
    Poker::gui::IPokerDialog& s = skin(list);
    const std::string subText = str(row(list, 0).leftSubText);
    EXPECT_EQ(subText, str(lum::base::formatPlaceholders(
                           s.getText("common-string.table-stakes-rummy-point-fmt"),
                           Poker::utils::formatFunds(200, points.m_moneyType, true, true, false))));
    EXPECT_EQ(subText.find(str(s.getText("dlg.mainlobby.game-tables-grid.hdr.avg-pot"))), std::string::npos)
        << subText;
    const CStringUtf8 potColumn("pot");
    const std::string pot =
        str(Poker::utils::TablesListPresentationManagerItemField(&points, &potColumn, &s));
    // An empty pot text would reduce the search below to a single space, which says nothing about
    // the pot.
    ASSERT_FALSE(pot.empty());
    const std::string rightText = str(row(list, 0).rightText);
    EXPECT_EQ(rightText.find(" " + pot), std::string::npos) << rightText;
}

// Like setIcons, this acts only on a list built on panel type T, so the test calls it for both.
template <typename T> void dropBuyInPictures(ITestTablesList* list)
{
    if (auto* typed = dynamic_cast<formstest::CTestTablesList<T>*>(list))
        typed->m_buyInImages.clear();
}

TEST_P(TablesRows, BuyInTextOnlyForCashTablesOfOrdinaryGames)
{
    Poker::CTableInfo chinese = cashTable(2, "Pineapple", 3);
    chinese.m_gameType = 'F';
    Poker::CTableInfo tournament = cashTable(3, "Final", 9);
    tournament.m_tour = 500;
    ITestTablesList* list = add({cashTable(1, "Berlin", 6), chinese, tournament});
    ASSERT_NE(list, nullptr);
    // This has to come before the pictures are dropped, because afterwards an empty right image
    // would prove nothing about tournaments.
    EXPECT_TRUE(row(list, 2).rightImage.isEmpty()); // no buy-in picture for a tournament table
    dropBuyInPictures<Poker::gui::CWidgetPokerPanel>(list);
    dropBuyInPictures<Poker::gui::CQuickPokerPanel>(list);
    const std::string buyIn = str(skin(list).getText("dlg.mainlobby.game-tables-grid.hdr.buy-in"));
    // Only row 0 is a cash table of an ordinary game. The game type 'F' of row 1 and the non-zero
    // m_tour of row 2 each keep the buy-in out of the text.
    EXPECT_EQ(str(row(list, 0).rightText).rfind(buyIn, 0), 0u) << str(row(list, 0).rightText);
    EXPECT_EQ(str(row(list, 1).rightText).find(buyIn), std::string::npos);
    EXPECT_EQ(str(row(list, 2).rightText).find(buyIn), std::string::npos);
    // Without pictures the sub-text has the hands per hour and the players.
    EXPECT_NE(str(row(list, 0).rightSubText)
                  .find(str(skin(list).getText("dlg.mainlobby.game-tables-grid.hdr.hhr"))),
              std::string::npos);
}

TEST_P(TablesRows, ASelectedRowTakesTheSecondBuyInPicture)
{
    ITestTablesList* list = add({cashTable(1, "Berlin", 6)});
    ASSERT_NE(list, nullptr);
    const QImage normal = pixels(row(list, 0, false).rightImage);
    const QImage selected = pixels(row(list, 0, true).rightImage);
    const QImage row0 = pixels(list->base().buyInImages().cell(0, 0));
    const QImage row1 = pixels(list->base().buyInImages().cell(0, 1));
    // The left end of the pill holds no text.
    EXPECT_EQ(normal.pixel(4, 20), row0.pixel(4, 20));
    EXPECT_EQ(selected.pixel(4, 20), row1.pixel(4, 20));
    // If both pictures had the same pixel here, the two checks above would pass whichever picture
    // the row took.
    EXPECT_NE(row0.pixel(4, 20), row1.pixel(4, 20));
}

TEST_P(TablesRows, OpenWindowsAndStyleColourTheRow)
{
    Poker::CTableInfo styled = cashTable(5, "Styled", 6);
    styled.m_style = R"({"text-color":"#FF00FF00","background-color":"#FF102030"})";
    Poker::CTableInfo fast = cashTable(6, "Rush", 6);
    fast.m_flags = 0x100;
    fast.m_style = styled.m_style;
    ITestTablesList* list = add({styled, fast});
    ASSERT_NE(list, nullptr);
    // The expected colour is parsed from the same string as the style's text colour, so the test
    // does not depend on the order of the channels.
    const Poker::scl::CColor green = Poker::scl::CColor::fromHexString("#FF00FF00");

    CTouchedListViewCellData cell = row(list, 0);
    EXPECT_EQ(cell.leftTextColor, green);
    EXPECT_EQ(cell.rightSubTextColor, green);
    EXPECT_FALSE(cell.backgroundImage.isEmpty()); // the cell description has a picture
    // A selected row keeps the list's colours.
    cell = row(list, 0, true);
    EXPECT_EQ(cell.leftTextColor, Poker::scl::CColor(1, 2, 3));

    // An open window: the activated colour, no style.
    services.windows.insert("5_e");
    cell = row(list, 0);
    EXPECT_EQ(cell.leftTextColor, list->base().activatedItemColor());
    // The style would have made this field green. The marker shows that the open window suppresses
    // the whole style and recolours the main left text without its sub-text.
    EXPECT_EQ(cell.leftSubTextColor, Poker::scl::CColor(1, 2, 3));
    // Any entry of a fast-fold table.
    services.windows.insert("6_e_2");
    EXPECT_EQ(row(list, 1).leftTextColor, list->base().activatedItemColor());
}

TEST_P(TablesRows, OtherListsAndRowsAreIgnored)
{
    ITestTablesList* list = add({cashTable(1, "Berlin", 6)});
    ASSERT_NE(list, nullptr);
    CTouchedListViewCellData cell;
    // Neither call may touch the cell: the first names a list that is not this panel's own, the
    // second asks for row 1 where row 0 is the last.
    list->base().fillRow(nullptr, 0, 0, false, cell);
    list->base().fillRow(list->base().list(), 1, 0, false, cell);
    EXPECT_TRUE(cell.leftText.empty());
}

// Runs each test of the fixture twice, with 0 and 1 as the back end, and lets backEndName label
// the runs.
INSTANTIATE_TEST_SUITE_P(BackEnds, TablesRows, ::testing::Values(0, 1), formstest::backEndName);

} // namespace tablesrowstest
