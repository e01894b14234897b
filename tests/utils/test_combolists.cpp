// Value lists of drop-downs: items, data, the not-set item, silence while filling, selection.
#include "formsfixture.h"

#include "config/clocalizedstringbundle.h"
#include "config/cvaluetextconverter.h"
#include "config/valueconverters.h"
#include "lum/xml/cxmlelem.h"

#include "records/money/ccurrencyinfo.h"
#include "scl/ui/widgets/cwidgetcombobox.h"
#include "utils/combolists.h"
#include "utils/pokerformatter.h"
#include <tinyxml.h>

#include <QComboBox>

#include <gtest/gtest.h>

namespace test_combolists
{

using namespace Poker::utils;

// Reads the user data of each item in list order as numbers, so one comparison checks values,
// order and count.
std::vector<qlonglong> comboData(const QComboBox& combo)
{
    std::vector<qlonglong> out;
    for (int i = 0; i < combo.count(); ++i)
        out.push_back(combo.itemData(i, Qt::UserRole).toLongLong());
    return out;
}

// Receives the selection events that the scl combo box needs a listener for, and counts them.
class CComboSelections : public Poker::scl::IComboBoxEvents
{
public:
    void comboBoxSelectionChanged(Poker::scl::IComboBox*, int) override { ++changes; }
    int changes = 0;
};

class ComboLists : public ::testing::Test
{
protected:
    // The converters supply item texts, and the one loaded line names the not-set item. The
    // connection counts index changes, so that a fill which lets signals through is noticed.
    void SetUp() override
    {
        Poker::setDefaultConverters();
        Poker::CLocalizedStringBundle::instance().loadLines({"common-string.list.value-not-set:=Any"});
        QObject::connect(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged),
                         [this](int) { ++changes; });
    }
    // The bundle is shared by the whole process; loading an empty list removes this test's lines.
    void TearDown() override { Poker::CLocalizedStringBundle::instance().loadLines({}); }

    formstest::CFakeFormServices services;
    formstest::CFormServicesGuard guard{services};
    QComboBox combo;
    int changes = 0;
};

TEST_F(ComboLists, EachKindListsItsValuesAsData)
{
    // fill takes the flag that asks for the not-set item, and notSetData is that item's value: -1
    // for the two pot type lists and 0 for the others.
    struct Case
    {
        const char* name;
        std::function<void(QComboBox*, bool)> fill;
        std::vector<qlonglong> data;
        qlonglong notSetData;
    };
    const Case cases[] = {
        {"pot types", fillPotTypeCombo, {70, 80, 85}, -1},
        {"scoring", fillScoringPotTypeCombo, {79, 84, 87}, -1},
        {"seats M",
         [](QComboBox* c, bool n) {
             // For 'M' and 'F' the items are not the seats passed in: 6 and 9 go in, but 2 and 3,
             // or 2 and 4, come out. For 'H' the given seats are kept in their order.
             fillSeatsCombo(c, n, {6, 9}, 'M');
         },
         {2, 3},
         0},
        {"seats F",
         [](QComboBox* c, bool n) {
             fillSeatsCombo(c, n, {6, 9}, 'F');
         },
         {2, 4},
         0},
        {"seats H",
         [](QComboBox* c, bool n) {
             fillSeatsCombo(c, n, {9, 6, 2}, 'H');
         },
         {9, 6, 2},
         0},
        {"money",
         [](QComboBox* c, bool n) {
             // Money types come out ascending whatever the order here, while numbers and speeds
             // keep the order they were given in.
             fillMoneyTypeCombo(c, n, {3, 1, 2}, false);
         },
         {1, 2, 3},
         0},
        {"numbers",
         [](QComboBox* c, bool n) {
             fillNumbersCombo(c, n, {10, 5});
         },
         {10, 5},
         0},
        {"speeds",
         [](QComboBox* c, bool n) {
             fillGameSpeedCombo(c, n, {2, 1});
         },
         {2, 1},
         0},
        {"stakes",
         [](QComboBox* c, bool n) {
             // The second stake needs more than 32 bits, which proves that the item data is not
             // narrowed.
             fillStakesCombo(c, n, {5, int64_t(1) << 40});
         },
         {5, qlonglong(1) << 40},
         0},
        {"empty", [](QComboBox* c, bool n) { fillNumbersCombo(c, n, {}); }, {}, 0},
    };
    for (const Case& c : cases)
    {
        // The leftover item would show up in the data if a fill only appended. The second fill
        // below likewise has to replace the first.
        fillNumbersCombo(&combo, false, {77}); // something to clear
        changes = 0;
        c.fill(&combo, false);
        EXPECT_EQ(c.data, comboData(combo)) << c.name;
        c.fill(&combo, true);
        // The not-set item comes first, ahead of the values, and is present even when the value
        // list is empty.
        std::vector<qlonglong> withNotSet{c.notSetData};
        withNotSet.insert(withNotSet.end(), c.data.begin(), c.data.end());
        EXPECT_EQ(withNotSet, comboData(combo)) << c.name;
        EXPECT_EQ("Any", combo.itemText(0).toStdString()) << c.name;
        EXPECT_EQ(0, changes) << c.name << ": filling reported a selection change";
    }
    fillSeatsCombo(&combo, false, {9}, 'H');
    EXPECT_EQ("9", combo.itemText(0).toStdString());
}

TEST_F(ComboLists, GameTypesInListOrderWithConverterTexts)
{
    fillComboWithEnumValues(&combo, false);
    ASSERT_EQ(25, combo.count());
    // The item data is the character code of the game type, from 'H' at the head to '6' at the end
    // of the 25 items.
    EXPECT_EQ('H', combo.itemData(0).toInt());
    EXPECT_EQ('6', combo.itemData(24).toInt());
    EXPECT_EQ(Poker::gameTypeConverter().findByValue('O').text.toStdString(),
              combo.itemText(1).toUtf8().toStdString());
    // Without this the comparison above would also pass if both texts were empty.
    EXPECT_NE("", combo.itemText(1).toStdString());
}

TEST_F(ComboLists, NotSetTextFallsBackToItsKeyAndBlockingIsRestored)
{
    // With no line loaded, the key itself becomes the item's text.
    Poker::CLocalizedStringBundle::instance().loadLines({});
    // Filling blocks signals for its own time and must then restore the state it found. Simply
    // unblocking at the end would break a caller that had blocked them already.
    combo.blockSignals(true);
    fillPotTypeCombo(&combo, true);
    EXPECT_TRUE(combo.signalsBlocked());
    EXPECT_EQ("common-string.list.value-not-set", combo.itemText(0).toStdString());
    combo.blockSignals(false);
    fillPotTypeCombo(&combo, true);
    EXPECT_FALSE(combo.signalsBlocked());
}

TEST_F(ComboLists, StakesTextWithoutAFormatIsSmallSlashBig)
{
    // The value is the small stake and the big one is twice that, so 5 shows as the funds texts of
    // 5 and 10 with a slash.
    fillStakesCombo(&combo, false, {5});
    EXPECT_EQ(formstest::text(formatFunds(5, -1, true, true, false)) + "/" +
                  formstest::text(formatFunds(10, -1, true, true, false)),
              combo.itemText(0).toUtf8().toStdString());
    // In the format %1 is the small and %2 the big stake. Swapping them here shows that the loaded
    // format is used and not the fixed order.
    Poker::CLocalizedStringBundle::instance().loadLines(
        {"common-string.table-stakes-fmt:=%2 over %1",
         "common-string.table-stakes-chinese-fmt-ext:=unit %1"});
    fillStakesCombo(&combo, false, {5});
    EXPECT_EQ(formstest::text(formatFunds(10, -1, true, true, false)) + " over " +
                  formstest::text(formatFunds(5, -1, true, true, false)),
              combo.itemText(0).toUtf8().toStdString());
    // Game type 'F' takes the unit format, which gets the stake itself and no doubled value.
    fillStakesWithBuyInCombo(&combo, false, {5}, 'F', '_', 'F');
    EXPECT_EQ("unit " + formstest::text(formatFunds(5, -1, true, true, false)),
              combo.itemText(0).toUtf8().toStdString())
        << "no buy-in line without its format";
    EXPECT_EQ(5, combo.itemData(0).toLongLong());
}

// Parses the text and lets the object read its settings from the root element. The document ends
// with this call.
void configureFrom(lum::base::config::IConfigurable& config, const char* xml)
{
    TiXmlDocument document;
    document.Parse(xml, nullptr, TIXML_ENCODING_UTF8);
    config.configure(lum::base::xml::CXmlElem::root(document));
}

TEST_F(ComboLists, BuyInLineFromTheDefaultCashRates)
{
    // Loading replaces the earlier lines, so there is no stakes format here and the first line
    // falls back to small and big with a slash.
    Poker::CLocalizedStringBundle::instance().loadLines(
        {"common-string.table-buyin-fmt:=%1 to %2", "common-string.table-stakes-chinese-fmt-ext:=unit %1"});
    // The rates are multiples of the big stake, 10 for a value of 5. The default maximum of 100
    // gives 1000, and the pot type entry, whose range of 1 to 100 includes 10, gives 20 * 10 = 200
    // to 50 * 10 = 500.
    configureFrom(services.m_cash, R"(<table-cash-table>
        <table-cash-item name="Default" default-min-rate="-5" default-max-rate="100">
          <cash-entry pot-type="pt.pot-limit" bb-from="1" bb-to="100" min-rate="20" max-rate="50"/>
        </table-cash-item></table-cash-table>)");
    // Here the multiples apply to the unit of 5 itself: 30 * 5 = 150 and 90 * 5 = 450.
    configureFrom(services.m_chineseCash, R"(<chinese-table-cash-table>
        <chinese-table-cash-item name="Default" default-min-units="30" default-max-units="90"/>
        </chinese-table-cash-table>)");
    auto funds = [](int64_t amount, int32_t currency)
    { return formstest::text(formatFunds(amount, currency, true, true, false)); };
    struct Case
    {
        int32_t gameType;
        int32_t currency;
        int32_t potType;
        std::string text;
    };
    const Case cases[] = {
        // A negative minimum rate gives a minimum of 0; currency '_' formats for no currency.
        {'H', '_', 'F', funds(5, -1) + "/" + funds(10, -1) + "\n" + funds(0, -1) + " to " + funds(1000, -1)},
        {'H', 'R', 'F',
         funds(5, 'R') + "/" + funds(10, 'R') + "\n" + funds(0, 'R') + " to " + funds(1000, 'R')},
        {'O', '_', 'P', funds(5, -1) + "/" + funds(10, -1) + "\n" + funds(200, -1) + " to " + funds(500, -1)},
        {'F', '_', 'F', "unit " + funds(5, -1) + "\n" + funds(150, -1) + " to " + funds(450, -1)},
    };
    for (const Case& c : cases)
    {
        fillStakesWithBuyInCombo(&combo, false, {5}, c.gameType, c.currency, c.potType);
        ASSERT_EQ(1, combo.count());
        EXPECT_EQ(c.text, combo.itemText(0).toUtf8().toStdString())
            << char(c.gameType) << " " << char(c.potType);
    }
    // Without a maximum (no limit) there is no range to show.
    services.m_cash = Poker::CTableCashTableConfig();
    fillStakesWithBuyInCombo(&combo, false, {5}, 'H', '_', 'F');
    EXPECT_EQ(funds(5, -1) + "/" + funds(10, -1), combo.itemText(0).toUtf8().toStdString());
}

TEST_F(ComboLists, FlaggedMoneyTypesOnly)
{
    // 'R' carries the wanted flag, 'P' has a different one and 'T' has no entry and so no flags.
    // With the last argument true, just 'R' is listed.
    services.m_flags = {{'R', Poker::CCurrencyInfo::flagAllowTableCreation}, {'P', 1u}};
    fillMoneyTypeCombo(&combo, false, {'T', 'R', 'P'}, true);
    EXPECT_EQ(std::vector<qlonglong>{'R'}, comboData(combo));
}

TEST_F(ComboLists, MixedGamesByNameAndTheTwinByPosition)
{
    TiXmlDocument document;
    document.Parse(R"(<mixed-games><mixed-game name="HORSE"/><mixed-game name="8-Game"/></mixed-games>)",
                   nullptr, TIXML_ENCODING_UTF8);
    services.m_mixedGames.configure(lum::base::xml::CXmlElem::root(document));

    // The Qt combo box keeps a game's name as its data, with -1 for the not-set item.
    fillMixedGamesCombo(&combo, true);
    ASSERT_EQ(3, combo.count());
    EXPECT_EQ(-1, combo.itemData(0).toInt());
    EXPECT_EQ("HORSE", combo.itemData(1).toString().toStdString());
    EXPECT_EQ("8-Game", combo.itemText(2).toStdString());
    EXPECT_EQ(-1, comboCurrentData(&combo)) << "a name is no number";

    // The parent and the listener are declared before the combo box, so they are still there when
    // it is destroyed. It has to be created in its parent before it is filled.
    formstest::CParentWindow parent;
    CComboSelections selections;
    Poker::scl::CWidgetComboBox twin(&selections);
    twin.create(&parent, Poker::scl::CPosition(0, 0, 120, 24), formstest::testFont(), 0, 5);
    fillMixedGamesCombo(&twin, true);
    ASSERT_EQ(3, twin.count());
    // Item data is numeric in this combo box, so a mixed game is identified by its position
    // counted from 1: HORSE is 1 and 8-Game is 2.
    EXPECT_EQ(-1, twin.itemData(0));
    EXPECT_EQ(1, twin.itemData(1));
    EXPECT_EQ(2, twin.itemData(2));
    EXPECT_EQ("8-Game", twin.itemText(2).toStdString());

    fillComboWithEnumValues(&twin, true);
    // The 25 game types plus the not-set item, whose data is 0 here and not -1 as for mixed games.
    EXPECT_EQ(26, twin.count());
    EXPECT_EQ(0, twin.itemData(0));
    EXPECT_EQ('H', twin.itemData(1));
    fillMoneyTypeCombo(&twin, false, {3, 1}, false);
    EXPECT_EQ(1, twin.itemData(0));
    EXPECT_EQ(3, twin.itemData(1));
}

TEST_F(ComboLists, SelectionByDataAndCurrentData)
{
    EXPECT_EQ(-1, comboCurrentData(&combo));
    // The resulting items are not-set at 0, then 4, 7 and 4 again at 1 to 3, followed by the text
    // item at 4 and the one without data at 5.
    fillNumbersCombo(&combo, true, {4, 7, 4});
    combo.addItem("text data", QStringLiteral("x"));
    combo.addItem("no data");
    changes = 0;
    EXPECT_TRUE(selectComboItemByData(&combo, 4));
    EXPECT_EQ(1, combo.currentIndex()) << "the first of two equal items";
    EXPECT_EQ(4, comboCurrentData(&combo));
    // When no item matches, the call reports false and leaves the current selection alone.
    EXPECT_FALSE(selectComboItemByData(&combo, 99));
    EXPECT_EQ(1, combo.currentIndex());
    // The third argument is the index to select when nothing matches; falling back to it counts as
    // success. A match, such as 7 below, takes priority over it.
    EXPECT_TRUE(selectComboItemByData(&combo, 99, 0));
    EXPECT_EQ(0, combo.currentIndex());
    EXPECT_TRUE(selectComboItemByData(&combo, 7, 0));
    EXPECT_EQ(2, combo.currentIndex());
    EXPECT_EQ(0, changes) << "selection runs with the signals blocked";
    // These two items are selected directly by index, as neither has a number to search for. Both
    // must give -1 rather than the 0 that a plain conversion would return.
    combo.setCurrentIndex(4);
    EXPECT_EQ(-1, comboCurrentData(&combo)) << "text data is no number";
    combo.setCurrentIndex(5);
    EXPECT_EQ(-1, comboCurrentData(&combo)) << "no data";
}

} // namespace test_combolists
