// The built-in enumeration tables, row by row, and what the converters hold after
// setDefaultConverters.
#include "config/clocalizedstringbundle.h"
#include "config/valueconverters.h"
#include "records/money/ccurrencyinfo.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using lum::base::CStringUtf8;
using Poker::CValueTextConverter;
using Poker::CValueTextItem;

namespace
{

// One expected row of a built-in table. There is no column for the format, because the row test
// expects "%1" for each item. Key and text point to string literals, so copies of a row stay cheap
// and never dangle.
struct ExpectedRow
{
    // May be negative: ChineseHandTypeConverter starts at -1. Values need not be sorted or
    // contiguous, so the expected order is that of the list and not of the numbers.
    int32_t value;
    // Need not be unique within a table: "mtt.deposit" stands under both 68 and 605. The reverse
    // lookup then depends on which of the rows comes last.
    const char* key;
    const char* text;
};

// The expected content of one converter, used as the parameter of BuiltinTableTest. An entry added
// to kExpected is picked up by both parameterized tests without further code.
struct ExpectedTable
{
    // Serves three purposes: the argument of builtinItems, the name searched for among
    // allConverters, and the suffix of the test name. It must therefore match the converter's own
    // name exactly, odd spellings such as "PlayerFeatureype" included.
    const char* converter;
    // Row order is part of the expectation, since it decides which of two rows with the same key
    // or value a lookup returns.
    std::vector<ExpectedRow> rows;
};

// clang-format off
const std::vector<ExpectedTable> kExpected = {
    {"MoneyTransactionType",
     {
         {95, "mtt.unknown", "Unknown"},
         {84, "mtt.to-table", "To Table"},
         {70, "mtt.from-table", "From Table"},
         {72, "mtt.unclaimed-money", "Unclaimed money"},
         {73, "mtt.internal-deposit", "Internal Deposit"},
         {74, "mtt.internal-deposit-rev", "Return Internal Deposit"},
         {68, "mtt.deposit", "Deposit"},
         {605, "mtt.deposit", "Deposit"},
         {87, "mtt.withdrawal", "Withdrawal"},
         {66, "mtt.tournament-bye-in", "Tournament Buy In"},
         {584, "mtt.tournament-rebye-fee", "Tournament Rebuy Fee"},
         {586, "mtt.tournament-addon-fee", "Tournament Addon Fee"},
         {67, "mtt.tournament-bye-in-rev", "Return tournament Buy In"},
         {69, "mtt.tournament-entry-fee", "Tournament Entry Fee"},
         {606, "mtt.tournament-entry-fee", "Tournament Entry Fee"},
         {71, "mtt.tournament-entry-fee-rev", "Return tournament Entry Fee"},
         {82, "mtt.tournament-rebuy", "Tournament Rebuy"},
         {49, "mtt.tournament-rebuy-rev", "Refund Tournament Rebuy"},
         {80, "mtt.tournament-prize", "Tournament Prize"},
         {65, "mtt.affiliate-payment", "Affiliate Payment"},
         {77, "mtt.to-player", "To Player"},
         {604, "mtt.to-player", "To Player"},
         {79, "mtt.from-player", "From Player"},
         {75, "mtt.rake", "Rake"},
         {85, "mtt.convert-out", "Convert Out"},
         {78, "mtt.convert-in", "Convert In"},
         {86, "mtt.convert-rake", "Convert Rake"},
         {90, "mtt.jackpot", "Jackpot"},
         {88, "mtt.crash-recovery-refund", "Crash Recovery Refund"},
         {611, "mtt.crash-recovery-refund", "Crash Recovery Refund"},
         {81, "mtt.jackpot-room-fee", "Jackpot Room Fee"},
         {50, "mtt.custom", "Custom In"},
         {607, "mtt.custom", "Custom In"},
         {51, "mtt.custom-rev", "Custom Out"},
         {608, "mtt.custom-rev", "Custom Out"},
         {520, "mtt.ticket-to-money", "Ticket to Money"},
         {521, "mtt.ticket-to-money-rev", "Return Ticket to Money"},
         {530, "mtt.affiliate-benefit", "Affiliate Benefit"},
         {531, "mtt.affiliate-benefit-rev", "Return Affiliate Benefit"},
         {540, "mtt.player-rakeback", "Player Rakeback"},
         {541, "mtt.player-rakeback-rev", "Return Player Rakeback"},
         {550, "mtt.system-adjustment", "System Adjustment"},
         {551, "mtt.system-adjustment-rev", "Return System Adjustment"},
         {602, "mtt.declined-from-player", "Declined From Player"},
         {603, "mtt.declined-withdrawal", "Declined Withdrawal"},
         {590, "mtt.tournament-bounty-knockout-deposit", "Bounty Knockout Deposit"},
         {591, "mtt.tournament-bounty-knockout-deposit-return", "Return Bounty Knockout Deposit"},
         {593, "mtt.bnty-prize-from-casino", "Bounty Prize From Casino"},
         {592, "mtt.bnty-knockout-prize-to-winner", "Knockout Prize To Winner"},
         {594, "mtt.bnty-bounty-prize-to-winner", "Bounty Prize To Winner"},
         {595, "mtt.bnty-bounty-pro-prize-to-winner", "Bounty PRO Prize To Winner"},
     }},
    {"MoneyType",
     {
         {95, "mt.unknown", "Unknown"},
         {84, "mt.tour", "Tournament"},
         {82, "mt.money-01", "Money 1"},
         {102, "mt.money-02", "Money 2"},
         {103, "mt.money-03", "Money 3"},
         {104, "mt.money-04", "Money 4"},
         {105, "mt.money-05", "Money 5"},
         {106, "mt.money-06", "Money 6"},
         {107, "mt.money-07", "Money 7"},
         {108, "mt.money-08", "Money 8"},
         {109, "mt.money-09", "Money 9"},
         {110, "mt.money-10", "Money 10"},
         {111, "mt.money-11", "Money 11"},
         {113, "mt.money-12", "Money 12"},
         {115, "mt.money-13", "Money 13"},
         {117, "mt.money-14", "Money 14"},
         {118, "mt.money-15", "Money 15"},
         {119, "mt.money-16", "Money 16"},
         {80, "mt.money-17", "Money 17"},
         {65, "mt.money-18", "Money 18"},
         {66, "mt.money-19", "Money 19"},
         {67, "mt.money-20", "Money 20"},
         {68, "mt.money-21", "Money 21"},
         {69, "mt.money-22", "Money 22"},
     }},
    {"PlayerAction",
     {
         {0, "pa.none", "None"},
         {2, "pa.check", "Check"},
         {8, "pa.bet", "Bet"},
         {1, "pa.fold", "Fold"},
         {3, "pa.call", "Call"},
         {9, "pa.raise", "Raise"},
         {10, "pa.show-cards", "Show Cards"},
         {11, "pa.muck", "Muck"},
         {4, "pa.ante", "Ante"},
         {16, "pa.hide-winning", "Hide Winning"},
         {5, "pa.bring-in", "Bring-In"},
         {6, "pa.small-blind", "Small Blind"},
         {7, "pa.big-blind", "Big Blind"},
         {12, "pa.wait", "Wait"},
         {14, "pa.wait-bb", "Wait for BB"},
         {13, "pa.sit-out", "Sit Out"},
         {15, "pa.time", "Time Bank"},
         {17, "pa.fold-show", "Fold&Show"},
         {18, "pa.draw-cards", "Discard Cards"},
         {19, "pa.stand-pat", "Stand Pat"},
         {36, "pa.accept", "Accept (Face Up)"},
         {37, "pa.decline", "Decline Card"},
         {20, "pa.extra-blind", "Extra Blind"},
         {21, "pa.chinese-play", "Play"},
         {22, "pa.chinese-natural", "Natural"},
         {23, "pa.chinese-surrender", "Surrender"},
         {24, "pa.double-bet", "Bet"},
         {25, "pa.straddle", "Straddle"},
         {26, "pa.decline-straddle", "Decline Straddle"},
         {27, "pa.fast-fold", "Fast Fold"},
         {28, "pa.all-in", "All In"},
         {29, "pa.pass", "Pass"},
         {34, "pa.rummy.draw-from-closed", "Draw from closed"},
         {33, "pa.rummy.draw-from-opened", "Draw from opened"},
         {31, "pa.rummy.discard", "Discard"},
         {30, "pa.rummy.declare", "Declare"},
         {32, "pa.rummy.drop", "Drop"},
         {35, "pa.rummy.finish", "Finish"},
     }},
    {"GameType",
     {
         {72, "gt.holdem", "Hold'em"},
         {79, "gt.omaha", "Omaha"},
         {80, "gt.omaha-hl", "Omaha H/L"},
         {88, "gt.omaha-5", "Omaha 5 Cards"},
         {71, "gt.omaha-5-hl", "Omaha 5 Cards H/L"},
         {50, "gt.omaha-6", "Omaha 6 Cards"},
         {51, "gt.omaha-6-hl", "Omaha 6 Cards H/L"},
         {89, "gt.courchevel", "Courchevel"},
         {52, "gt.drawmaha", "Drawmaha"},
         {83, "gt.stud", "Stud"},
         {84, "gt.stud-hl", "Stud H/L"},
         {82, "gt.razz", "Razz"},
         {68, "gt.27td", "2-7 Triple Draw"},
         {49, "gt.27sd", "2-7 Single Draw"},
         {66, "gt.badugi", "Badugi"},
         {69, "gt.badeucy", "Badeucy"},
         {67, "gt.badacey", "Badacey"},
         {78, "gt.chinese", "Chinese"},
         {70, "gt.chinese-of", "Openface Chinese"},
         {85, "gt.chinese-of-turbo", "Openface Chinese Turbo"},
         {73, "gt.chinese-of-pineapple", "Openface Chinese Pineapple"},
         {76, "gt.chinese-of-27-pineapple", "Openface Chinese 2-7 Pineapple"},
         {77, "gt.chinese-of-progr-pineapple", "Openface Chinese Pineapple Progressive"},
         {74, "gt.pineapple-holdem", "Pineapple Holdem"},
         {54, "gt.sixplus-holdem", "SixPlus Holdem"},
         {35, "gt.mixed", "Mixed"},
         {75, "gt.turkish", "Turkish Poker"},
         {81, "gt.7A-draw", "5 Card Draw 7-Ace Poker"},
         {65, "gt.rummy.points", "Rummy Points"},
         {86, "gt.rummy.deals", "Rummy Deals"},
         {87, "gt.rummy.pool", "Rummy Pool"},
     }},
    {"GameSpeed",
     {
         {2, "gs.very-fast", "Very Fast"},
         {3, "gs.fast", "Fast"},
         {5, "gs.normal", "Normal"},
         {8, "gs.slow", "Slow"},
         {12, "gs.very-slow", "Very Slow"},
     }},
    {"TicketScheme",
     {
         {0, "ticket.fixed-number", "Fixed number of tickets"},
         {1, "ticket.percent", "Percent of players in tournament"},
         {2, "ticket.ticket-price", "Ticket price"},
     }},
    {"TournamentState",
     {
         {65, "ts.announced", "Announced"},
         {71, "ts.registering", "Registering"},
         {83, "ts.seating", "Seating"},
         {82, "ts.running", "Running"},
         {67, "ts.cancelled", "Canceled"},
         {68, "ts.done", "Completed"},
     }},
    {"TournamentType",
     {
         {83, "tt.scheduled", "Scheduled"},
         {71, "tt.sit-and-go", "Sit&Go"},
         {77, "tt.manual", "Manual"},
     }},
    {"TournamentPrizeDistribution",
     {
         {84, "td.table", "Table"},
         {83, "td.simple", "Simple"},
         {87, "td.winner-takes-all", "Winner Takes All"},
         {70, "td.fifty-fifty", "Fifty-Fifty"},
         {68, "td.double-or-nothing", "Double or Nothing"},
     }},
    {"PotType",
     {
         {0, "pt.none", "-"},
         {70, "pt.fixed", "F"},
         {80, "pt.pot-limit", "PL"},
         {85, "pt.unlimited", "NL"},
         {79, "pt.scoring-1-6", "1-6"},
         {84, "pt.scoring-2-4", "2-4"},
         {87, "pt.scoring-2-6", "2-6"},
     }},
    {"ConfigFileType",
     {
         {0, "cf.none", "None"},
         {1, "cf.config", "Main Configuration"},
         {2, "cf.custom-options", "Custom Options"},
         {3, "cf.strings", "Translations"},
         {4, "cf.rules", "Rules"},
         {5, "cf.security", "Access rights"},
         {6, "cf.hosts", "Hosts"},
         {7, "cf.endpoints", "ReservedEndpoints"},
         {8, "cf.last", "Service Member - must not be converted!!!"},
     }},
    {"AnimationType",
     {
         {0, "at.none", "None"},
         {1, "at.card-to-player", "Card to player"},
         {2, "at.card-to-table", "Card to table"},
         {3, "at.bets-to-pot", "Bets to pot"},
         {23, "at.ante-to-pot", "Ante to pot"},
         {4, "at.change-bet", "Change bet"},
         {24, "at.change-ante", "Change ante"},
         {25, "at.player-show-cards", "Player show cards"},
         {5, "at.change-dealer", "Change dealer"},
         {6, "at.change-active", "Change active"},
         {7, "at.pot-to-player", "Pot to player"},
         {8, "at.pot-to-rake", "Pot to rake"},
         {9, "at.player-action", "Player action"},
         {10, "at.player-win", "Player won"},
         {11, "at.single-bet-to-pot", "Single bet to pot"},
         {12, "at.pot-to-cash", "Pot to cash"},
         {13, "at.end-state", "End state"},
         {14, "at.end-data", "End data"},
         {15, "at.table-message", "Table message"},
         {16, "at.card-to-widow", "Player's card to widow"},
         {17, "at.dealer-selected", "Dealer selected"},
         {18, "at.pause", "Pause"},
         {19, "at.bet-to-winner", "Bet to winner"},
         {20, "at.highlight-seat", "Highlight seat"},
         {21, "at.mark-seat", "Mark seat"},
         {22, "at.bet-to-rake", "Bet to rake"},
         {31, "at.pot-to-winning-bet", "Pot to winning bet"},
         {32, "at.winning-bet-to-cash", "Winning bet to cash"},
         {33, "at.extra-time-bank", "Extra time bank applied"},
         {26, "at.rummy.card-to-wild-joker", "Card to wild joker"},
         {27, "at.rummy.card-to-open-deck", "Card to open deck"},
         {28, "at.rummy.card-from-open-deck", "Card from open deck"},
         {29, "at.rummy.card-to-finish-slot", "Card to finish slot"},
         {30, "at.rummy.discard-finish-slot", "Discard finish slot"},
     }},
    {"ChineseHandTypeConverter",
     {
         {-1, "cht.none", "None"},
         {0, "cht.front", "Front"},
         {1, "cht.middle", "Middle"},
         {2, "cht.back", "Back"},
     }},
    {"ChineseNaturalType",
     {
         {0, "cnt.none", "None"},
         {1, "cnt.six-pairs", "Six Pairs"},
         {3, "cnt.three-flushes", "Three Flushes"},
         {2, "cnt.three-straights", "Three Straights"},
         {4, "cnt.13-unique", "13 Unique"},
         {7, "cnt.invalid", "Invalid"},
     }},
    {"SharedPrizeType",
     {
         {69, "spt.equal", "AllEqual"},
         {73, "spt.icm", "ICM"},
         {95, "spt.none", "None"},
     }},
    {"ClubMoneyType",
     {
         {95, "cmt.unknown", "Unknown"},
         {68, "cmt.diamonds", "Diamonds"},
         {67, "cmt.chips", "Chips"},
         {88, "cmt.club-chips", "Club chips"},
         {65, "cmt.agent-chips", "Agent chips"},
     }},
    {"PlayerFeatureype",
     {
         {88, "pft.unknown", "Unknown"},
         {82, "pft.rabbit-hunting", "Rabbit hunting"},
     }},
    {"ClubFeatureype",
     {
         {88, "cft.unknown", "Unknown"},
         {76, "cft.level", "Club level"},
     }},};
// clang-format on

class BuiltinTableTest : public ::testing::TestWithParam<ExpectedTable>
{
protected:
    // Runs once before the first test of the suite, which is enough because both parameterized
    // tests only look things up. Tests elsewhere that change the shared converters have to restore
    // the defaults themselves, as CurrencyListTest does in its TearDown.
    static void SetUpTestSuite() { Poker::setDefaultConverters(); }

    // Finds a converter by a linear search over allConverters and returns a reference to the
    // shared object, so the test queries the very converter that setDefaultConverters filled.
    static CValueTextConverter& converter(const char* name)
    {
        for (CValueTextConverter* c : Poker::allConverters())
        {
            if (c->name() == name)
            {
                return *c;
            }
        }
        // A misspelt name in kExpected ends here: the exception fails that one test and its
        // message carries the name, so no caller has to check for null.
        throw std::runtime_error(std::string("no converter ") + name);
    }
};

// Compares the raw rows by position, without going through a converter. Swapping two rows is a
// failure even if the set stays the same: with 605 before 68, a lookup of "mtt.deposit" would give
// 68 instead of 605.
TEST_P(BuiltinTableTest, TableHoldsTheRowsInOrder)
{
    const ExpectedTable& expected = GetParam();
    const std::vector<CValueTextItem>& items = Poker::builtinItems(expected.converter);
    // Has to be fatal, because the loop runs to items.size() and indexes expected.rows with the
    // same counter. With six items against the five rows of GameSpeed, i = 5 would read past the
    // end.
    ASSERT_EQ(items.size(), expected.rows.size());
    for (size_t i = 0; i < items.size(); ++i)
    {
        // Adds the row's key to failures in this iteration, which would otherwise show two
        // differing values without telling which row they belong to.
        SCOPED_TRACE(expected.rows[i].key);
        EXPECT_EQ(items[i].value, expected.rows[i].value);
        EXPECT_EQ(items[i].key, expected.rows[i].key);
        EXPECT_EQ(items[i].text, expected.rows[i].text);
        EXPECT_EQ(items[i].format, "%1");
    }
}

// Works out from the expected rows what each lookup must return when keys or values repeat, then
// asks the converter. None of the tables in kExpected repeats a value, so the first-row rule for
// values gets its real trial in CurrencyWithTheTournamentCodeKeepsItsValue; repeated keys do
// occur, in MoneyTransactionType.
TEST_P(BuiltinTableTest, ConverterAnswersEveryRowBothWays)
{
    const ExpectedTable& expected = GetParam();
    CValueTextConverter& conv = converter(expected.converter);
    // The first row of a value wins by value, the last row of a key wins by key.
    std::map<int32_t, const ExpectedRow*> firstByValue;
    // The maps hold pointers into the test parameter's rows, which outlive this test body, so no
    // row is copied.
    std::map<std::string, const ExpectedRow*> lastByKey;
    // Needed beside the map because std::map iterates in sorted order, while getKeys is expected
    // to list keys in the order of their first appearance.
    std::vector<std::string> keyOrder;
    for (const ExpectedRow& row : expected.rows)
    {
        // emplace leaves an existing entry alone, so the first row of a value stays. The
        // assignment to lastByKey below overwrites instead, which keeps the last row of a key.
        firstByValue.emplace(row.value, &row);
        // Must be tested before the assignment below adds the key; the other way round the count
        // would never be zero and keyOrder would stay empty. For "mtt.deposit" the key takes its
        // place at row 68, while the lookup entry moves on to row 605.
        if (lastByKey.count(row.key) == 0)
        {
            keyOrder.push_back(row.key);
        }
        lastByKey[row.key] = &row;
    }
    for (const auto& [value, row] : firstByValue)
    {
        const CValueTextItem item = conv.findByValue(value);
        // Compares the whole item, so a right key with a wrong text or format fails too. The value
        // is streamed to identify the failing row.
        EXPECT_EQ(item, CValueTextItem(value, row->key, row->text, "%1")) << value;
    }
    for (const auto& [key, row] : lastByKey)
    {
        const CValueTextItem item = conv.findByKey(key.c_str());
        // For "mtt.custom" the rows are 50 and then 607, so the item expected here carries 607,
        // although findByValue(50) must still answer with 50.
        EXPECT_EQ(item, CValueTextItem(row->value, row->key, row->text, "%1")) << key;
    }
    // The vector starts with a foreign entry to prove that getKeys replaces the content rather
    // than appending to it. An appending version would return six entries for GameSpeed instead of
    // five.
    std::vector<CStringUtf8> keys{"stale"};
    conv.getKeys(keys);
    // A repeated key counts once: MoneyTransactionType has 51 rows, six of which repeat an earlier
    // key, so 45 keys are expected. The check is fatal because the loop below indexes both
    // vectors.
    ASSERT_EQ(keys.size(), keyOrder.size());
    for (size_t i = 0; i < keys.size(); ++i)
    {
        EXPECT_EQ(keys[i], keyOrder[i].c_str());
    }
}

// Runs both tests for each of the 18 tables. GoogleTest requires the generated suffixes to be
// unique and free of punctuation, so two entries of kExpected must not share a converter name.
INSTANTIATE_TEST_SUITE_P(AllTables, BuiltinTableTest, ::testing::ValuesIn(kExpected),
                         [](const ::testing::TestParamInfo<ExpectedTable>& info)
                         { return std::string(info.param.converter); });

// Fixes the position of each converter in allConverters. A converter inserted in the middle shifts
// the later ones and needs its place both in the name list and in the index checks below.
TEST(BuiltinTables, ConvertersExistInTheirOrderWithTheirNames)
{
    const char* names[] = {"MoneyTransactionType",
                           "MoneyType",
                           "PlayerAction",
                           "GameType",
                           "GameSpeed",
                           "TicketScheme",
                           "TournamentState",
                           "TournamentType",
                           "TournamentPrizeDistribution",
                           "PotType",
                           "ConfigFileType",
                           "AnimationType",
                           "PlayerRate",
                           "ChineseHandTypeConverter",
                           "ChineseNaturalType",
                           "SharedPrizeType",
                           "ClubMoneyType",
                           "PlayerFeatureype",
                           "ClubFeatureype"};
    const auto& all = Poker::allConverters();
    // Guards more than the count: the loop below is bounded by all.size() and not by the length of
    // names, and the checks after it use fixed indices up to 18.
    ASSERT_EQ(all.size(), 19u);
    for (size_t i = 0; i < all.size(); ++i)
    {
        EXPECT_EQ(all[i]->name(), names[i]);
    }
    // Compares addresses, not content: the accessor must return the same object that the list
    // holds. Otherwise a table set through one of them would not show through the other.
    EXPECT_EQ(&Poker::transactionTypeConverter(), all[0]);
    EXPECT_EQ(&Poker::moneyTypeConverter(), all[1]);
    EXPECT_EQ(&Poker::playerActionConverter(), all[2]);
    EXPECT_EQ(&Poker::gameTypeConverter(), all[3]);
    EXPECT_EQ(&Poker::gameSpeedConverter(), all[4]);
    EXPECT_EQ(&Poker::ticketSchemeConverter(), all[5]);
    EXPECT_EQ(&Poker::tournamentStateConverter(), all[6]);
    EXPECT_EQ(&Poker::tournamentTypeConverter(), all[7]);
    EXPECT_EQ(&Poker::prizeDistributionConverter(), all[8]);
    EXPECT_EQ(&Poker::potTypeConverter(), all[9]);
    EXPECT_EQ(&Poker::configFileTypeConverter(), all[10]);
    EXPECT_EQ(&Poker::animationTypeConverter(), all[11]);
    EXPECT_EQ(&Poker::playerRateConverter(), all[12]);
    EXPECT_EQ(&Poker::chineseHandTypeConverter(), all[13]);
    EXPECT_EQ(&Poker::chineseNaturalTypeConverter(), all[14]);
    EXPECT_EQ(&Poker::sharedPrizeTypeConverter(), all[15]);
    EXPECT_EQ(&Poker::clubMoneyTypeConverter(), all[16]);
    EXPECT_EQ(&Poker::playerFeatureTypeConverter(), all[17]);
    EXPECT_EQ(&Poker::clubFeatureTypeConverter(), all[18]);
    // This text is separate from the item returned for a failed lookup: LookupEdgeCases expects
    // the plain text "unknown" from the same converter.
    EXPECT_EQ(Poker::gameTypeConverter().unknownText(), "unknown GT");
    // PlayerRate is a converter without rows, which is why 19 names are listed here against 18
    // tables in kExpected. Asking for its items yields an empty list, not an error.
    EXPECT_TRUE(Poker::builtinItems("PlayerRate").empty());
}

// Covers repeated keys, misses, zero and negative values, and an empty table.
TEST(BuiltinTables, LookupEdgeCases)
{
    // A plain TEST has no fixture to prepare the converters, so the test fills them itself and
    // does not depend on which tests ran before.
    Poker::setDefaultConverters();
    // The item expected from a failed lookup, by value or by key. Its value 0 is also a real code
    // in some tables, such as "pt.none", so a miss shows in the key "default" and not in the
    // value.
    const CValueTextItem defaultItem(0, "default", "unknown", "%1");

    // One key under two codes: the key gives the three-digit code, both codes give the key.
    EXPECT_EQ(Poker::transactionTypeConverter().findByKey("mtt.deposit").value, 605);
    EXPECT_EQ(Poker::transactionTypeConverter().findByKey("mtt.deposit").text, "Deposit");
    EXPECT_EQ(Poker::transactionTypeConverter().findByValue(68).key, "mtt.deposit");
    EXPECT_EQ(Poker::transactionTypeConverter().findByValue(605).key, "mtt.deposit");

    EXPECT_EQ(Poker::gameTypeConverter().findByKey("gt.holdem").value, 72);
    // Keys are compared with regard to case.
    EXPECT_EQ(Poker::gameTypeConverter().findByKey("GT.HOLDEM"), defaultItem);
    // GameType has no row for 0, so this is a miss. The next check is its counterpart: PotType
    // does have such a row, and zero must find it rather than count as "not set".
    EXPECT_EQ(Poker::gameTypeConverter().findByValue(0), defaultItem);
    EXPECT_EQ(Poker::potTypeConverter().findByValue(0), CValueTextItem(0, "pt.none", "-", "%1"));
    EXPECT_EQ(Poker::chineseHandTypeConverter().findByValue(-1).key, "cht.none");
    // Five lies in a gap of the table, which holds 0 to 4 and 7. Being between the lowest and
    // highest value is not enough; the lookup needs an exact match.
    EXPECT_EQ(Poker::chineseNaturalTypeConverter().findByValue(5), defaultItem);
    EXPECT_EQ(Poker::gameTypeConverter().findByValue(12345), defaultItem);

    // PlayerRate has no built-in table.
    EXPECT_EQ(Poker::playerRateConverter().size(), 0u);
    EXPECT_EQ(Poker::playerRateConverter().findByValue(0), defaultItem);
    // The word "default" is the key of the fallback item, not of a row, so asking for it in an
    // empty table gives the same item as any other miss.
    EXPECT_EQ(Poker::playerRateConverter().findByKey("default"), defaultItem);
}

} // namespace

namespace
{

// Builds a currency from the four fields these tests depend on and leaves the rest as the
// constructor set them. Codes are passed as characters and widen to int32_t: 'R' arrives as 82.
Poker::CCurrencyInfo currency(int32_t mt, const char* alias, const char* name, const char* format)
{
    Poker::CCurrencyInfo info;
    info.m_mt = mt;
    info.m_alias = alias;
    info.m_name = name;
    info.m_format = format;
    return info;
}

// The money type converter and the localized string bundle are shared by the whole process, so
// this fixture puts both into a known state before a test and resets them afterwards.
class CurrencyListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Poker::setDefaultConverters();
        // Supplies a text for "mt.tour" under the prefix "enum." that differs from the built-in
        // "Tournament", so the tests can tell which of the two sources was used.
        Poker::CLocalizedStringBundle::instance().loadLines({"enum.mt.tour:=Tournament chips"});
    }
    // Runs even when a fatal assertion has ended the test body. Without the reset a later test
    // could meet the short currency list where it expects the 24 built-in rows of MoneyType.
    void TearDown() override
    {
        Poker::CLocalizedStringBundle::instance().loadLines({});
        Poker::setDefaultConverters();
    }
};

// Passing currencies replaces the table instead of extending it: the result holds the currencies
// in the given order, followed by a tournament row that the caller did not pass.
TEST_F(CurrencyListTest, CurrenciesReplaceTheMoneyTypes)
{
    Poker::setMoneyTypesFromCurrencies(
        {currency('R', "mt.usd", "US Dollar", "$%1"), currency('g', "mt.eur", "Euro", "%1 EUR")});
    Poker::CValueTextConverter& mt = Poker::moneyTypeConverter();
    const CValueTextItem defaultItem(0, "default", "unknown", "%1");
    // Two currencies plus the added tournament row.
    EXPECT_EQ(mt.size(), 3u);
    // Code 82 belonged to "mt.money-01" in the built-in table. The same code now leads to the
    // currency's alias, name and format.
    EXPECT_EQ(mt.findByValue('R'), CValueTextItem('R', "mt.usd", "US Dollar", "$%1"));
    EXPECT_EQ(mt.findByKey("mt.eur"), CValueTextItem('g', "mt.eur", "Euro", "%1 EUR"));
    // The code is the 84 of the built-in row, but the text comes from the string loaded in SetUp.
    EXPECT_EQ(mt.findByValue('T'), CValueTextItem('T', "mt.tour", "Tournament chips", "%1"));
    EXPECT_EQ(mt.findByValue('f'), defaultItem); // "mt.money-02" is gone
    // The old key must be gone as well, although its code 'R' is in use again under "mt.usd".
    EXPECT_EQ(mt.findByKey("mt.money-01"), defaultItem);
    std::vector<CStringUtf8> keys;
    mt.getKeys(keys);
    ASSERT_EQ(keys.size(), 3u);
    // The tournament row comes after the currencies. The next test relies on this order when both
    // use the same code.
    EXPECT_EQ(keys[2], "mt.tour");
}

// A currency may take the code of the tournament row. Both rows then exist with the value 'T', and
// the currency wins by value because it stands first.
TEST_F(CurrencyListTest, CurrencyWithTheTournamentCodeKeepsItsValue)
{
    Poker::setMoneyTypesFromCurrencies({currency('T', "mt.tickets", "Tickets", "%1 T")});
    Poker::CValueTextConverter& mt = Poker::moneyTypeConverter();
    EXPECT_EQ(mt.findByValue('T').key, "mt.tickets"); // first item of a value wins
    // The row hidden from the lookup by value can still be reached by its key, with its localized
    // text.
    EXPECT_EQ(mt.findByKey("mt.tour").text, "Tournament chips");

    // An empty list is valid and leaves just the tournament row. The reference taken before this
    // call is used again after it, so the converter must be refilled in place and not exchanged
    // for another object.
    Poker::setMoneyTypesFromCurrencies({});
    EXPECT_EQ(mt.size(), 1u);
    // With the currency gone, the same code leads to the tournament row again, which shows that
    // nothing of the previous call remains.
    EXPECT_EQ(mt.findByValue('T').key, "mt.tour");
}

} // namespace
