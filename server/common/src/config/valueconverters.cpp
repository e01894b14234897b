/*
 * Holds the built-in value, key and text tables and the one shared set of converters that serves
 * them. setDefaultConverters copies the tables into the converters, configureConverters then
 * overlays texts from XML, and localizeConverters overlays the texts the localized bundle knows.
 * That order matters, because loading items discards texts set earlier and the overlays work on
 * keys already loaded. Tables and converters are tied together by name.
 * setMoneyTypesFromCurrencies replaces the money type items with ones built from a currency list.
 */
#include "config/valueconverters.h"

#include "config/clocalizedstringbundle.h"
#include "records/money/ccurrencyinfo.h"

#include "lum/base/eexception.h"
#include "lum/xml/cxmlelem.h"

#include <cstddef>
#include <cstdint>

using lum::base::CStringUtf8;

namespace Poker
{

namespace
{

// One row of a built-in table; the format of every built-in item is "%1".
struct CBuiltinRow
{
    // Has a meaning within its own table only: 'T' is "To Table" among the transaction types and
    // "Tournament" among the money types. Letters and digits in quotes are stored as character
    // codes, so '1' is 49 and does not clash with the number 1.
    int32_t value;
    // May repeat within a table: 'D' and 605 both carry "mtt.deposit", so both values are found,
    // while findByKey returns the later row, 605. It is also the name under which configureTexts
    // and localizeConverters look for another text.
    const char* key;
    // The text in use until XML or the localized bundle supplies another. It cannot serve as an
    // identifier: "Bet" belongs to both 8 and 24 among the player actions.
    const char* text;
};

// clang-format off
// "MoneyTransactionType": 51 items.
const CBuiltinRow kMoneyTransactionTypeRows[] = {
    {'_', "mtt.unknown", "Unknown"},
    {'T', "mtt.to-table", "To Table"},
    {'F', "mtt.from-table", "From Table"},
    {'H', "mtt.unclaimed-money", "Unclaimed money"},
    {'I', "mtt.internal-deposit", "Internal Deposit"},
    {'J', "mtt.internal-deposit-rev", "Return Internal Deposit"},
    {'D', "mtt.deposit", "Deposit"},
    {605, "mtt.deposit", "Deposit"},
    {'W', "mtt.withdrawal", "Withdrawal"},
    {'B', "mtt.tournament-bye-in", "Tournament Buy In"},
    {584, "mtt.tournament-rebye-fee", "Tournament Rebuy Fee"},
    {586, "mtt.tournament-addon-fee", "Tournament Addon Fee"},
    {'C', "mtt.tournament-bye-in-rev", "Return tournament Buy In"},
    {'E', "mtt.tournament-entry-fee", "Tournament Entry Fee"},
    {606, "mtt.tournament-entry-fee", "Tournament Entry Fee"},
    {'G', "mtt.tournament-entry-fee-rev", "Return tournament Entry Fee"},
    {'R', "mtt.tournament-rebuy", "Tournament Rebuy"},
    {'1', "mtt.tournament-rebuy-rev", "Refund Tournament Rebuy"},
    {'P', "mtt.tournament-prize", "Tournament Prize"},
    {'A', "mtt.affiliate-payment", "Affiliate Payment"},
    {'M', "mtt.to-player", "To Player"},
    {604, "mtt.to-player", "To Player"},
    {'O', "mtt.from-player", "From Player"},
    {'K', "mtt.rake", "Rake"},
    {'U', "mtt.convert-out", "Convert Out"},
    {'N', "mtt.convert-in", "Convert In"},
    {'V', "mtt.convert-rake", "Convert Rake"},
    {'Z', "mtt.jackpot", "Jackpot"},
    {'X', "mtt.crash-recovery-refund", "Crash Recovery Refund"},
    {611, "mtt.crash-recovery-refund", "Crash Recovery Refund"},
    {'Q', "mtt.jackpot-room-fee", "Jackpot Room Fee"},
    {'2', "mtt.custom", "Custom In"},
    {607, "mtt.custom", "Custom In"},
    {'3', "mtt.custom-rev", "Custom Out"},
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
};

// "MoneyType": 24 items.
const CBuiltinRow kMoneyTypeRows[] = {
    {'_', "mt.unknown", "Unknown"},
    {'T', "mt.tour", "Tournament"},
    {'R', "mt.money-01", "Money 1"},
    {'f', "mt.money-02", "Money 2"},
    {'g', "mt.money-03", "Money 3"},
    {'h', "mt.money-04", "Money 4"},
    {'i', "mt.money-05", "Money 5"},
    {'j', "mt.money-06", "Money 6"},
    {'k', "mt.money-07", "Money 7"},
    {'l', "mt.money-08", "Money 8"},
    {'m', "mt.money-09", "Money 9"},
    {'n', "mt.money-10", "Money 10"},
    {'o', "mt.money-11", "Money 11"},
    {'q', "mt.money-12", "Money 12"},
    {'s', "mt.money-13", "Money 13"},
    {'u', "mt.money-14", "Money 14"},
    {'v', "mt.money-15", "Money 15"},
    {'w', "mt.money-16", "Money 16"},
    {'P', "mt.money-17", "Money 17"},
    {'A', "mt.money-18", "Money 18"},
    {'B', "mt.money-19", "Money 19"},
    {'C', "mt.money-20", "Money 20"},
    {'D', "mt.money-21", "Money 21"},
    {'E', "mt.money-22", "Money 22"},
};

// "PlayerAction": 38 items.
const CBuiltinRow kPlayerActionRows[] = {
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
};

// "GameType": 31 items.
const CBuiltinRow kGameTypeRows[] = {
    {'H', "gt.holdem", "Hold'em"},
    {'O', "gt.omaha", "Omaha"},
    {'P', "gt.omaha-hl", "Omaha H/L"},
    {'X', "gt.omaha-5", "Omaha 5 Cards"},
    {'G', "gt.omaha-5-hl", "Omaha 5 Cards H/L"},
    {'2', "gt.omaha-6", "Omaha 6 Cards"},
    {'3', "gt.omaha-6-hl", "Omaha 6 Cards H/L"},
    {'Y', "gt.courchevel", "Courchevel"},
    {'4', "gt.drawmaha", "Drawmaha"},
    {'S', "gt.stud", "Stud"},
    {'T', "gt.stud-hl", "Stud H/L"},
    {'R', "gt.razz", "Razz"},
    {'D', "gt.27td", "2-7 Triple Draw"},
    {'1', "gt.27sd", "2-7 Single Draw"},
    {'B', "gt.badugi", "Badugi"},
    {'E', "gt.badeucy", "Badeucy"},
    {'C', "gt.badacey", "Badacey"},
    {'N', "gt.chinese", "Chinese"},
    {'F', "gt.chinese-of", "Openface Chinese"},
    {'U', "gt.chinese-of-turbo", "Openface Chinese Turbo"},
    {'I', "gt.chinese-of-pineapple", "Openface Chinese Pineapple"},
    {'L', "gt.chinese-of-27-pineapple", "Openface Chinese 2-7 Pineapple"},
    {'M', "gt.chinese-of-progr-pineapple", "Openface Chinese Pineapple Progressive"},
    {'J', "gt.pineapple-holdem", "Pineapple Holdem"},
    {'6', "gt.sixplus-holdem", "SixPlus Holdem"},
    {'#', "gt.mixed", "Mixed"},
    {'K', "gt.turkish", "Turkish Poker"},
    {'Q', "gt.7A-draw", "5 Card Draw 7-Ace Poker"},
    {'A', "gt.rummy.points", "Rummy Points"},
    {'V', "gt.rummy.deals", "Rummy Deals"},
    {'W', "gt.rummy.pool", "Rummy Pool"},
};

// "GameSpeed": 5 items.
const CBuiltinRow kGameSpeedRows[] = {
    {2, "gs.very-fast", "Very Fast"},
    {3, "gs.fast", "Fast"},
    {5, "gs.normal", "Normal"},
    {8, "gs.slow", "Slow"},
    {12, "gs.very-slow", "Very Slow"},
};

// "TicketScheme": 3 items.
const CBuiltinRow kTicketSchemeRows[] = {
    {0, "ticket.fixed-number", "Fixed number of tickets"},
    {1, "ticket.percent", "Percent of players in tournament"},
    {2, "ticket.ticket-price", "Ticket price"},
};

// "TournamentState": 6 items.
const CBuiltinRow kTournamentStateRows[] = {
    {'A', "ts.announced", "Announced"},
    {'G', "ts.registering", "Registering"},
    {'S', "ts.seating", "Seating"},
    {'R', "ts.running", "Running"},
    {'C', "ts.cancelled", "Canceled"},
    {'D', "ts.done", "Completed"},
};

// "TournamentType": 3 items.
const CBuiltinRow kTournamentTypeRows[] = {
    {'S', "tt.scheduled", "Scheduled"},
    {'G', "tt.sit-and-go", "Sit&Go"},
    {'M', "tt.manual", "Manual"},
};

// "TournamentPrizeDistribution": 5 items.
const CBuiltinRow kTournamentPrizeDistributionRows[] = {
    {'T', "td.table", "Table"},
    {'S', "td.simple", "Simple"},
    {'W', "td.winner-takes-all", "Winner Takes All"},
    {'F', "td.fifty-fifty", "Fifty-Fifty"},
    {'D', "td.double-or-nothing", "Double or Nothing"},
};

// "PotType": 7 items.
const CBuiltinRow kPotTypeRows[] = {
    {0, "pt.none", "-"},
    {'F', "pt.fixed", "F"},
    {'P', "pt.pot-limit", "PL"},
    {'U', "pt.unlimited", "NL"},
    {'O', "pt.scoring-1-6", "1-6"},
    {'T', "pt.scoring-2-4", "2-4"},
    {'W', "pt.scoring-2-6", "2-6"},
};

// "ConfigFileType": 9 items.
const CBuiltinRow kConfigFileTypeRows[] = {
    {0, "cf.none", "None"},
    {1, "cf.config", "Main Configuration"},
    {2, "cf.custom-options", "Custom Options"},
    {3, "cf.strings", "Translations"},
    {4, "cf.rules", "Rules"},
    {5, "cf.security", "Access rights"},
    {6, "cf.hosts", "Hosts"},
    {7, "cf.endpoints", "ReservedEndpoints"},
    {8, "cf.last", "Service Member - must not be converted!!!"},
};

// "AnimationType": 34 items.
const CBuiltinRow kAnimationTypeRows[] = {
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
};

// "ChineseHandTypeConverter": 4 items.
const CBuiltinRow kChineseHandTypeConverterRows[] = {
    {-1, "cht.none", "None"},
    {0, "cht.front", "Front"},
    {1, "cht.middle", "Middle"},
    {2, "cht.back", "Back"},
};

// "ChineseNaturalType": 6 items.
const CBuiltinRow kChineseNaturalTypeRows[] = {
    {0, "cnt.none", "None"},
    {1, "cnt.six-pairs", "Six Pairs"},
    {3, "cnt.three-flushes", "Three Flushes"},
    {2, "cnt.three-straights", "Three Straights"},
    {4, "cnt.13-unique", "13 Unique"},
    {7, "cnt.invalid", "Invalid"},
};

// "SharedPrizeType": 3 items.
const CBuiltinRow kSharedPrizeTypeRows[] = {
    {'E', "spt.equal", "AllEqual"},
    {'I', "spt.icm", "ICM"},
    {'_', "spt.none", "None"},
};

// "ClubMoneyType": 5 items.
const CBuiltinRow kClubMoneyTypeRows[] = {
    {'_', "cmt.unknown", "Unknown"},
    {'D', "cmt.diamonds", "Diamonds"},
    {'C', "cmt.chips", "Chips"},
    {'X', "cmt.club-chips", "Club chips"},
    {'A', "cmt.agent-chips", "Agent chips"},
};

// "PlayerFeatureype": 2 items.
const CBuiltinRow kPlayerFeatureypeRows[] = {
    {'X', "pft.unknown", "Unknown"},
    {'R', "pft.rabbit-hunting", "Rabbit hunting"},
};

// "ClubFeatureype": 2 items.
const CBuiltinRow kClubFeatureypeRows[] = {
    {'X', "cft.unknown", "Unknown"},
    {'L', "cft.level", "Club level"},
};
// clang-format on

struct CBuiltinTable
{
    // Has to equal the name given to a converter in CConverters letter for letter, since
    // converterByName compares the two.
    const char* converterName;
    // Points at one of the constant arrays above and does not own it.
    const CBuiltinRow* rows;
    size_t count;
};

// Takes the row count from the array type, so a row added to a table is counted without a second
// edit. For kGameSpeedRows, N is 5.
template <size_t N> constexpr CBuiltinTable table(const char* name, const CBuiltinRow (&rows)[N])
{
    return CBuiltinTable{name, rows, N};
}

// In the order setDefaultConverters loads them.
const CBuiltinTable kBuiltinTables[] = {
    table("MoneyTransactionType", kMoneyTransactionTypeRows),
    table("MoneyType", kMoneyTypeRows),
    table("PlayerAction", kPlayerActionRows),
    table("GameType", kGameTypeRows),
    table("GameSpeed", kGameSpeedRows),
    table("TicketScheme", kTicketSchemeRows),
    table("TournamentState", kTournamentStateRows),
    table("TournamentType", kTournamentTypeRows),
    table("TournamentPrizeDistribution", kTournamentPrizeDistributionRows),
    table("PotType", kPotTypeRows),
    table("ConfigFileType", kConfigFileTypeRows),
    table("AnimationType", kAnimationTypeRows),
    table("ChineseHandTypeConverter", kChineseHandTypeConverterRows),
    table("ChineseNaturalType", kChineseNaturalTypeRows),
    table("SharedPrizeType", kSharedPrizeTypeRows),
    table("ClubMoneyType", kClubMoneyTypeRows),
    table("PlayerFeatureype", kPlayerFeatureypeRows),
    table("ClubFeatureype", kClubFeatureypeRows),
};

// Comes to 18, one less than the number of converters, because "PlayerRate" has no built-in table.
constexpr size_t kTableCount = sizeof(kBuiltinTables) / sizeof(kBuiltinTables[0]);

// The item sequences, built once on first use.
const std::vector<std::vector<CValueTextItem>>& builtinSequences()
{
    // The lambda is called on the spot, during the first call of the function. Initialisation of a
    // local static happens once, and other threads arriving meanwhile wait for it.
    static const std::vector<std::vector<CValueTextItem>> sequences = []
    {
        // Sized up front so that all[t] belongs to kBuiltinTables[t]; builtinItems and
        // setDefaultConverters use one index for both.
        std::vector<std::vector<CValueTextItem>> all(kTableCount);
        for (size_t t = 0; t < kTableCount; ++t)
        {
            const CBuiltinTable& table = kBuiltinTables[t];
            all[t].reserve(table.count);
            for (size_t i = 0; i < table.count; ++i)
            {
                all[t].emplace_back(table.rows[i].value, table.rows[i].key, table.rows[i].text, "%1");
            }
        }
        return all;
    }();
    return sequences;
}

// The converters, created together in the fixed order.
struct CConverters
{
    // The built-in table has 51 rows but 45 distinct keys, because six keys occur twice, once with
    // a character code and once with a number such as 605. size() therefore gives 45 after
    // setDefaultConverters.
    CValueTextConverter transactionType{"MoneyTransactionType"};
    // The built-in letters follow no arithmetic rule: 'o' is Money 11 and 'q' is Money 12, so a
    // value cannot be computed from the number in the key. setMoneyTypesFromCurrencies can replace
    // the whole list.
    CValueTextConverter moneyType{"MoneyType", "unknown MT"};
    // Built-in values run from 0 to 37 without a gap, but the rows are not in that order. getKeys
    // follows the rows, so "pa.check" is at position 1 there although its value is 2.
    CValueTextConverter playerAction{"PlayerAction", "unknown PA"};
    // The built-in values are all character codes: Drawmaha is '4', which is 52, and a lookup of
    // the plain number 4 gives the default item.
    CValueTextConverter gameType{"GameType", "unknown GT"};
    // The built-in values are 2, 3, 5, 8 and 12; a number between them, such as 4, gives the
    // default item.
    CValueTextConverter gameSpeed{"GameSpeed"};
    // Here 0 is a real value with the key "ticket.fixed-number". The default item has the value 0
    // too, so a returned 0 does not show a miss; hasValue does.
    CValueTextConverter ticketScheme{"TicketScheme"};
    // Key and text can differ in wording: 'D' has the key "ts.done" and the text "Completed".
    CValueTextConverter tournamentState{"TournamentState"};
    // 'S' is Scheduled here but Seating in tournamentState, so a value must go to the converter of
    // its own kind.
    CValueTextConverter tournamentType{"TournamentType"};
    // The string, not the shorter member name, is what the built-in table and the XML lookup use.
    CValueTextConverter prizeDistribution{"TournamentPrizeDistribution"};
    // Mixes the number 0 with letters: 0 is shown as "-", while the letter 'O', code 79, is shown
    // as "1-6".
    CValueTextConverter potType{"PotType", "unknown PT"};
    // Values run from 0 to 8. The last row, "cf.last", is loaded like the others, so getKeys
    // returns it as well.
    CValueTextConverter configFileType{"ConfigFileType"};
    // configureConverters leaves this one out, so its texts come from the built-in rows and from
    // localizeConverters. The values 0 to 33 occur once each, out of numeric order.
    CValueTextConverter animationType{"AnimationType", "unknown AT"};
    // Has no built-in rows; configureConverters fills it with values, keys and texts read from
    // XML.
    CValueTextConverter playerRate{"PlayerRate"};
    // Contains a negative value: -1 is None and 0 is Front, so 0 must not be taken for "nothing"
    // here.
    CValueTextConverter chineseHandType{"ChineseHandTypeConverter"};
    // The built-in rows go from 4 to 7, so 5 and 6 give the default item.
    CValueTextConverter chineseNaturalType{"ChineseNaturalType"};
    // '_' is None here, while the transaction, money and club money types use it for Unknown.
    CValueTextConverter sharedPrizeType{"SharedPrizeType"};
    // Like animationType, it is left out of configureConverters.
    CValueTextConverter clubMoneyType{"ClubMoneyType"};
    // The spelling "PlayerFeatureype" is shared with kBuiltinTables; changed in one place alone,
    // it would make converterByName return null.
    CValueTextConverter playerFeatureType{"PlayerFeatureype", "unknown PFT"};
    // Uses 'X' for Unknown, as playerFeatureType does, and not '_'.
    CValueTextConverter clubFeatureType{"ClubFeatureype", "unknown CLFT"};

    // Declared last and filled with the addresses of the members above. A new converter must be
    // added here too, or converterByName, allConverters and localizeConverters will not see it.
    // The pointers lead into this very object, so a copy of it would still refer to the first one.
    const std::vector<CValueTextConverter*> all{
        &transactionType, &moneyType,       &playerAction,      &gameType,          &gameSpeed,
        &ticketScheme,    &tournamentState, &tournamentType,    &prizeDistribution, &potType,
        &configFileType,  &animationType,   &playerRate,        &chineseHandType,   &chineseNaturalType,
        &sharedPrizeType, &clubMoneyType,   &playerFeatureType, &clubFeatureType};
};

CConverters& converters()
{
    // Created on the first call and kept until the program ends, so references and pointers taken
    // from it stay usable in the meantime.
    static CConverters instance;
    return instance;
}

// A linear search, which is enough for 19 converters.
CValueTextConverter* converterByName(const char* name)
{
    for (CValueTextConverter* converter : converters().all)
    {
        if (converter->name() == name)
        {
            return converter;
        }
    }
    // setDefaultConverters uses the result without a test for null, so a table name must have its
    // converter in CConverters.
    return nullptr;
}

} // namespace

// This accessor and those after it return the shared object itself, not a copy: setItems or
// setTextOfKey called through the reference changes what other callers get.
CValueTextConverter& transactionTypeConverter()
{
    return converters().transactionType;
}
CValueTextConverter& moneyTypeConverter()
{
    return converters().moneyType;
}
CValueTextConverter& playerActionConverter()
{
    return converters().playerAction;
}
CValueTextConverter& gameTypeConverter()
{
    return converters().gameType;
}
CValueTextConverter& gameSpeedConverter()
{
    return converters().gameSpeed;
}
CValueTextConverter& ticketSchemeConverter()
{
    return converters().ticketScheme;
}
CValueTextConverter& tournamentStateConverter()
{
    return converters().tournamentState;
}
CValueTextConverter& tournamentTypeConverter()
{
    return converters().tournamentType;
}
CValueTextConverter& prizeDistributionConverter()
{
    return converters().prizeDistribution;
}
CValueTextConverter& potTypeConverter()
{
    return converters().potType;
}
CValueTextConverter& configFileTypeConverter()
{
    return converters().configFileType;
}
CValueTextConverter& animationTypeConverter()
{
    return converters().animationType;
}
// Still empty after setDefaultConverters, so lookups give the default item until
// configureConverters has found the "PlayerRate" element.
CValueTextConverter& playerRateConverter()
{
    return converters().playerRate;
}
CValueTextConverter& chineseHandTypeConverter()
{
    return converters().chineseHandType;
}
CValueTextConverter& chineseNaturalTypeConverter()
{
    return converters().chineseNaturalType;
}
CValueTextConverter& sharedPrizeTypeConverter()
{
    return converters().sharedPrizeType;
}
CValueTextConverter& clubMoneyTypeConverter()
{
    return converters().clubMoneyType;
}
CValueTextConverter& playerFeatureTypeConverter()
{
    return converters().playerFeatureType;
}
CValueTextConverter& clubFeatureTypeConverter()
{
    return converters().clubFeatureType;
}

// Follows the order of declaration in CConverters, with "PlayerRate" included. A table index does
// not fit here: "ChineseHandTypeConverter" is at 12 in kBuiltinTables and at 13 in this list.
const std::vector<CValueTextConverter*>& allConverters()
{
    return converters().all;
}

// Gives the rows as built in, whatever the converters hold by now. Repeated keys are kept, so
// "MoneyTransactionType" gives 51 items.
const std::vector<CValueTextItem>& builtinItems(const CStringUtf8& converterName)
{
    // Static, so that a reference can be returned for a name without a table, such as
    // "PlayerRate".
    static const std::vector<CValueTextItem> none;
    for (size_t t = 0; t < kTableCount; ++t)
    {
        if (converterName == kBuiltinTables[t].converterName)
        {
            return builtinSequences()[t];
        }
    }
    return none;
}

// Replaces the content of 18 converters and so undoes earlier configured, localized or
// currency-based texts. "PlayerRate" is not touched. It has to run before configureConverters,
// whose configureTexts calls walk the keys loaded here.
void setDefaultConverters()
{
    const auto& sequences = builtinSequences();
    for (size_t t = 0; t < kTableCount; ++t)
    {
        converterByName(kBuiltinTables[t].converterName)->setItems(sequences[t]);
    }
}

// Has to run before localizeConverters: configureTexts sets a text for each key, even if only the
// key itself, and would overwrite localized ones.
void configureConverters(const lum::base::xml::CXmlElem& root)
{
    CConverters& c = converters();
    // The money, animation, club money and feature converters are not in this list or the one
    // below, so XML does not change them. If one call throws, the converters before it keep their
    // new texts and those after it are not reached.
    for (CValueTextConverter* converter :
         {&c.transactionType, &c.playerAction, &c.gameType, &c.gameSpeed, &c.ticketScheme, &c.tournamentState,
          &c.tournamentType, &c.prizeDistribution, &c.potType, &c.configFileType})
    {
        converter->configureTexts(root);
    }
    try
    {
        // Unlike configureTexts, configure takes values and keys from XML too, as there are no
        // built-in rows to build on.
        c.playerRate.configure(root);
    }
    catch (const lum::base::xml::EElementNotFound&)
    {
        // The "PlayerRate" element is optional; the converter stays empty.
    }
    // Placed after the catch, so these three are configured even when "PlayerRate" is absent.
    for (CValueTextConverter* converter : {&c.chineseHandType, &c.chineseNaturalType, &c.sharedPrizeType})
    {
        converter->configureTexts(root);
    }
}

// Changes texts only; values, keys and formats stay as they were. It must be repeated after
// setItems or configure, which replace the texts.
void localizeConverters()
{
    const CLocalizedStringBundle& bundle = CLocalizedStringBundle::instance();
    std::vector<CStringUtf8> keys;
    for (CValueTextConverter* converter : converters().all)
    {
        // getKeys replaces the old content, so one vector serves all converters in turn. Being a
        // copy, it is not affected by the setTextOfKey calls in the loop.
        converter->getKeys(keys);
        // hasKey is asked first so that a key unknown to the bundle keeps its configured or
        // built-in text. The result of setTextOfKey needs no check here, since the key came from
        // the same converter.
        for (const CStringUtf8& key : keys)
            if (bundle.hasKey(key))
                converter->setTextOfKey(key, bundle.getText(key));
    }
}

// Replaces the money types as a whole: built-in rows such as '_' are gone afterwards, and a value
// that no currency supplies gives the default item, except for 'T', which is added here. Calling
// setDefaultConverters later would bring the built-in list back.
void setMoneyTypesFromCurrencies(const std::vector<CCurrencyInfo>& currencies)
{
    std::vector<CValueTextItem> items;
    // One place more than the currencies, for the tournament item added after the loop.
    items.reserve(currencies.size() + 1);
    for (const CCurrencyInfo& currency : currencies)
    {
        // m_mt becomes the value, m_alias the key and m_name the text. If two currencies share an
        // alias, findByKey gives the later one; if they share m_mt, findByValue gives the earlier
        // one.
        items.emplace_back(currency.m_mt, currency.m_alias, currency.m_name, currency.m_format);
    }
    // The bundle is asked for "enum.mt.tour", while the item itself keeps the key "mt.tour" of the
    // built-in table. Since this item comes last, a currency whose m_mt is also 'T' would win in
    // findByValue.
    items.emplace_back('T', "mt.tour", CLocalizedStringBundle::instance().getText("enum.mt.tour"), "%1");
    // The list is complete before it is handed over, so a failure while building it leaves the
    // present money types in place.
    moneyTypeConverter().setItems(items);
}

} // namespace Poker
