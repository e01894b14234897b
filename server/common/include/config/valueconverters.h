#pragma once

#include "config/cvaluetextconverter.h"
#include "lum/base/cstringutf8.h"

#include <vector>

namespace lum::base::xml
{
class CXmlElem;
}

namespace Poker
{

class CCurrencyInfo;

// The nineteen process-wide converters, one per protocol enumeration. They are
// created empty, together and in this order, on the first use of any of them,
// and destroyed at exit.
CValueTextConverter& transactionTypeConverter();    // "MoneyTransactionType", keys "mtt."
CValueTextConverter& moneyTypeConverter();          // "MoneyType", keys "mt."
CValueTextConverter& playerActionConverter();       // "PlayerAction", keys "pa."
CValueTextConverter& gameTypeConverter();           // "GameType", keys "gt."
CValueTextConverter& gameSpeedConverter();          // "GameSpeed", keys "gs."
CValueTextConverter& ticketSchemeConverter();       // "TicketScheme", keys "ticket."
CValueTextConverter& tournamentStateConverter();    // "TournamentState", keys "ts."
CValueTextConverter& tournamentTypeConverter();     // "TournamentType", keys "tt."
CValueTextConverter& prizeDistributionConverter();  // "TournamentPrizeDistribution", keys "td."
CValueTextConverter& potTypeConverter();            // "PotType", keys "pt."
CValueTextConverter& configFileTypeConverter();     // "ConfigFileType", keys "cf."
CValueTextConverter& animationTypeConverter();      // "AnimationType", keys "at."
CValueTextConverter& playerRateConverter();         // "PlayerRate", server-sent only
CValueTextConverter& chineseHandTypeConverter();    // "ChineseHandTypeConverter", keys "cht."
CValueTextConverter& chineseNaturalTypeConverter(); // "ChineseNaturalType", keys "cnt."
CValueTextConverter& sharedPrizeTypeConverter();    // "SharedPrizeType", keys "spt."
CValueTextConverter& clubMoneyTypeConverter();      // "ClubMoneyType", keys "cmt."
CValueTextConverter& playerFeatureTypeConverter();  // "PlayerFeatureype", keys "pft."
CValueTextConverter& clubFeatureTypeConverter();    // "ClubFeatureype", keys "cft."

// All nineteen converters in the order above.
const std::vector<CValueTextConverter*>& allConverters();

// The built-in items of a converter, by converter name, in table order; empty for
// "PlayerRate" and for names without a table. Built once, on first use.
const std::vector<CValueTextItem>& builtinItems(const lum::base::CStringUtf8& converterName);

// Loads every built-in table into its converter ("PlayerRate" is not touched).
void setDefaultConverters();

// Applies the server's converters document (its root element): the texts of the
// thirteen text-configured converters and the whole "PlayerRate" table. The first
// failure ends the sequence; converters handled before keep their new texts.
void configureConverters(const lum::base::xml::CXmlElem& root);
inline void loadValueConverters(const lum::base::xml::CXmlElem& root)
{
    configureConverters(root);
}

// Gives every converter item whose key the process-wide string bundle holds the bundle's text
// in its current language ("pa.call": "Call", "Mitgehen"); the other items keep theirs.
void localizeConverters();

// Replaces the "MoneyType" items by the room's currencies, in the order received
// (value: money type, key: alias, text: name, format: format), followed by the
// tournament-money item {84, "mt.tour", the bundle's text of "enum.mt.tour", "%1"}.
void setMoneyTypesFromCurrencies(const std::vector<CCurrencyInfo>& currencies);

} // namespace Poker
