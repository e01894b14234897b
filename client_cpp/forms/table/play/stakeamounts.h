#pragma once
// The amount rules of a poker table's bet-size controls: what each preset offers and whether it
// may be played, the total a preset click writes, the slider's positions, and the amount typed
// into the field. Plain functions over the game-state inputs; amounts in minor units.

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{
class CClientGameState;
}

namespace Poker::gui
{
class CGameDataHelper;
}

namespace Poker::forms::stakes
{

// What the rules read of the game state and the table.
struct CStakeInputs
{
    int64_t stack = 0;
    int64_t roundBet = 0;
    int64_t callFunds = 0;
    int64_t minRaiseFunds = 0;
    int64_t maxRaiseFunds = 0;
    int64_t stepFunds = 0;
    bool betAvailable = false;
    bool raiseAvailable = false;
    // 'P' pot limit, 'U' no limit, 'F' fixed limit.
    int32_t potType = 'U';
    // Pot, round bets of all seats and the call.
    int64_t potAfterCall = 0;
    // The largest round bet of the seats.
    int64_t maxBet = 0;
    bool postFlop = false;
    int64_t bigBlind = 0;
    int64_t smallBlind = 0;
    bool anteOnly = false;
};

// The inputs of the helper's drawing state (a state without the client's seat reads no stack).
CStakeInputs readInputs(const gui::CGameDataHelper& helper);
// The blinds the slider steps by: a tournament's level blinds (small at least 1, big twice the
// small when unknown), else the game parameters'.
void sliderBlinds(const gui::CGameDataHelper& helper, int64_t& smallBlind, int64_t& bigBlind);
// Ante-only: the table flag or the Turkish game.
bool isAnteOnly(const gui::CGameDataHelper& helper);

// The pot the fraction presets work on: at pot limit the largest raise less the call.
int64_t presetPot(const CStakeInputs& in);

struct CPresetAmount
{
    // The amount added from the stack as the caption shows it (raised to the minimum, cut to the
    // stack).
    int64_t amount = 0;
    // Whether the rule's own amount can be played; a type 0 button keeps its state (true here).
    bool enabled = true;
    // A big-blind multiple that adds less than the smallest bet or raise: not offered (the Min
    // preset plays that amount).
    bool belowMinimum = false;
};
// The preset of the change-cash type (0 to 8) with its big-blind multiple and percentage.
CPresetAmount presetAmount(int type, double multiple, uint32_t percent, const CStakeInputs& in);
// The total bet of the round a click on the preset writes into the field: raised to the smallest
// bet or raise and cut to the stack, as the field takes a typed amount.
int64_t presetClickTotal(int type, double multiple, uint32_t percent, const CStakeInputs& in);

// The slider's step: the big blind when the option asks for it and the table is not ante-only,
// else the small blind.
int64_t sliderStep(bool stepEqualsBigBlind, bool anteOnly, int64_t smallBlind, int64_t bigBlind);
// The number of slider positions for the smallest amount added (10 without a step).
int sliderPositions(int64_t maxRaiseFunds, int64_t smallestAdd, int64_t step);
// The amount added at a slider position (from 1), cut to the stack and the largest raise.
int64_t amountAtPosition(int position, int64_t step, const CStakeInputs& in);
// The slider position of an amount added, between the amounts of the slider's ends.
int sliderPositionFor(int64_t add, int64_t lowAmount, int64_t highAmount, int minimum, int maximum);

// The field's text in minor units: in big blinds multiplied by the big blind, else scaled by the
// currency; rounded half up. Unparsable text gives 0.
int64_t parseEnteredAmount(const lum::base::CStringUtf8& text, bool inBigBlinds, int64_t bigBlind,
                           int32_t currency);
// The currency label of a converter format: the format without its placeholders "%1".."%10",
// trimmed (empty: the caller's default label).
lum::base::CStringUtf8 currencyLabelFromFormat(const lum::base::CStringUtf8& format);

} // namespace Poker::forms::stakes
