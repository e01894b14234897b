#pragma once

#include <cstdint>
#include <set>
#include <vector>

class QComboBox;

namespace Poker::scl
{
class IComboBox;
}

namespace Poker::utils
{

// Drop-down lists of one kind of value: each item shows the value's text and carries the value
// as its data (Qt's user role). With `notSet` the list starts with the "not set" item. The
// QComboBox forms clear the list and fill it with its signals blocked, so filling never reports
// a selection change.

// The game-type codes in the order the lists show them.
const std::vector<int>& staticAllowedValues();

void fillComboWithEnumValues(QComboBox* combo, bool notSet);
void fillGameSpeedCombo(QComboBox* combo, bool notSet, const std::vector<unsigned>& speeds);
void fillStakesCombo(QComboBox* combo, bool notSet, const std::vector<int64_t>& smallBlinds);
// Each stake with its buy-in range as a second line when the texts have its format; currency
// '_' stands for none.
void fillStakesWithBuyInCombo(QComboBox* combo, bool notSet, const std::vector<int64_t>& stakes,
                              int32_t gameType, int32_t currency, int32_t potType);
// Chinese-poker game types have fixed counts; others list the given ones.
void fillSeatsCombo(QComboBox* combo, bool notSet, const std::vector<unsigned>& seats, int32_t gameType);
// Ascending; with `flaggedOnly` only money types whose currency has flag bit 1 set.
void fillMoneyTypeCombo(QComboBox* combo, bool notSet, const std::set<int>& moneyTypes, bool flaggedOnly);
void fillNumbersCombo(QComboBox* combo, bool notSet, const std::vector<unsigned>& numbers);
// The not-set item of the pot-type and mixed-games lists carries -1.
void fillPotTypeCombo(QComboBox* combo, bool notSet);
void fillScoringPotTypeCombo(QComboBox* combo, bool notSet);
// Each mixed game's name, carrying the name.
void fillMixedGamesCombo(QComboBox* combo, bool notSet);

// Twins on the control layer's lists (nothing blocked).
void fillComboWithEnumValues(scl::IComboBox* combo, bool notSet);
void fillMoneyTypeCombo(scl::IComboBox* combo, bool notSet, const std::set<int>& moneyTypes,
                        bool flaggedOnly);
// Each mixed game carries its 1-based position in the configuration; the not-set item -1.
void fillMixedGamesCombo(scl::IComboBox* combo, bool notSet);

// The low bets with their stakes texts (the unit for Chinese poker) for the game, money and pot
// type, the buy-in range on a second line when the texts have its format.
void fillLowBetsCombo(scl::IComboBox* combo, const std::vector<int64_t>& lowBets, int32_t gameType,
                      int32_t currency, int32_t potType);
void fillSeatsCombo(scl::IComboBox* combo, const std::vector<uint32_t>& seats, int32_t gameType);
void fillSpeedsCombo(scl::IComboBox* combo, const std::vector<uint32_t>& speeds);
void fillPotTypesCombo(scl::IComboBox* combo);
void fillScoringMethodsCombo(scl::IComboBox* combo);
// Selects the first item carrying the value; false and nothing changed when none does.
bool selectComboItemByData(scl::IComboBox* combo, int64_t value);

// Selects the first item carrying the value (signals blocked); false and nothing changed when
// none does.
bool selectComboItemByData(QComboBox* combo, int64_t value);
// The value, else the fallback.
bool selectComboItemByData(QComboBox* combo, int64_t value, int64_t fallback);
// The current item's data; -1 without a current item or with data that is no number.
int64_t comboCurrentData(QComboBox* combo);

} // namespace Poker::utils
