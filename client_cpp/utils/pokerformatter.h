/*
 * Declares the functions that turn stakes, prizes, tournament data, periods, cards and statistics
 * into display text. Results come back as CStringUtf8 values or through a caller's vector of
 * StatRow. The functions are free and take the data they describe as arguments, often with a skin
 * that is passed by const reference. The two statistics structs are plain inputs: the caller fills
 * one and hands it to a rows function, and a field left alone keeps its default.
 */
#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <vector>

namespace Poker
{
// Forward declarations are enough, because these types appear below only by reference or as the
// element type of a vector taken by reference. A source that works with the objects themselves
// needs their full definitions.
class CTableInfo;
class CTournamentInfo;
class CTournamentInfoEx;
class CPlayerInTournamentInfo;
class CTournamentPrizeDistribution;
class CCardsSet;
class CPrizeConfig;
} // namespace Poker
namespace Poker::cdm
{
// Keep the struct keyword in step with the definition: the Microsoft ABI encodes struct and class
// differently in mangled names, so a mismatch can end in a link error.
struct CTournamentLevelInfo;
}
namespace Poker::gui
{
class CSkinLS;
}

namespace Poker::utils
{

// --- money, stakes and prizes ------------------------------------------------------------

// The program's money formatter: the session's language's separators (utils/moneyformat.h).
lum::base::CStringUtf8 formatFunds(int64_t amount, int32_t currency, bool applyCurrencyFormat = true,
                                   bool showZeroInteger = true, bool showZeroDecimals = false);
lum::base::CStringUtf8 currencyFullName(int32_t currency);
lum::base::CStringUtf8 tiledTableStakesBuyInText(const Poker::CTableInfo& table, int64_t minBuyIn,
                                                 int64_t maxBuyIn, const gui::CSkinLS& skin);
// unitCost comes before anteOnly, as in nextLevelStakesText. Both are bool, so the compiler
// accepts them in either order.
lum::base::CStringUtf8 levelStakesText(const cdm::CTournamentLevelInfo& level, bool unitCost, bool anteOnly,
                                       const gui::CSkinLS& skin);
lum::base::CStringUtf8 nextLevelStakesText(const cdm::CTournamentLevelInfo& level, bool unitCost,
                                           bool anteOnly, const gui::CSkinLS& skin);
lum::base::CStringUtf8 playerPrizeText(const Poker::CTournamentInfoEx& tournament,
                                       const Poker::CPlayerInTournamentInfo& player);
// The prize of the places first..last (0-based) under the prize configuration.
lum::base::CStringUtf8 placePrizeText(const Poker::CPrizeConfig& config,
                                      const Poker::CTournamentInfoEx& tournament, uint32_t firstPlace,
                                      uint32_t lastPlace);
// Takes the same parameters as placePrizeText, so a caller can switch between the two without
// touching its arguments.
lum::base::CStringUtf8 placePrizeTextWithPercents(const Poker::CPrizeConfig& config,
                                                  const Poker::CTournamentInfoEx& tournament,
                                                  uint32_t firstPlace, uint32_t lastPlace);
lum::base::CStringUtf8 spinAndGoPrizePoolText(const Poker::CTournamentInfoEx& tournament);
lum::base::CStringUtf8 spinAndGoPrizeText(const Poker::CTournamentInfoEx& tournament);
lum::base::CStringUtf8 percentsText(double first, double second);
lum::base::CStringUtf8 noneValueText(const std::vector<Poker::CTournamentPrizeDistribution>& rows,
                                     const gui::CSkinLS& skin);
// Needs neither rows nor a skin, so it can be called where noneValueText cannot.
lum::base::CStringUtf8 noneValueDefaultText();

// --- tournament buy-in, registration and description --------------------------------------

// The money type of a tournament's entry fee.
int32_t entryFeeMoneyType(const Poker::CTournamentInfo& tournament);
lum::base::CStringUtf8 buyInText(const Poker::CTournamentInfo& tournament, const gui::CSkinLS& skin,
                                 const lum::base::CStringUtf8& prefix);
lum::base::CStringUtf8 tournamentInfoBuyInText(const Poker::CTournamentInfo& tournament);
// The skin is a reference and cannot be left null, so callers without one use the overload above.
lum::base::CStringUtf8 tournamentInfoBuyInText(const Poker::CTournamentInfo& tournament,
                                               const gui::CSkinLS& skin);
lum::base::CStringUtf8 tournamentInfoLineText(const Poker::CTournamentInfo& tournament);
lum::base::CStringUtf8 tournamentInfoLineText(const Poker::CTournamentInfo& tournament,
                                              const gui::CSkinLS& skin);
lum::base::CStringUtf8 tournamentGameText(const Poker::CTournamentInfo& tournament);
lum::base::CStringUtf8 tournamentGameText(const Poker::CTournamentInfo& tournament, const gui::CSkinLS& skin);
lum::base::CStringUtf8 tournamentGameAndBuyInText(const Poker::CTournamentInfo& tournament);
lum::base::CStringUtf8 knockoutRewardsText(const Poker::CTournamentInfo& tournament, bool withCaption);
lum::base::CStringUtf8 knockoutRewardsText(const Poker::CTournamentInfo& tournament, bool withCaption,
                                           const gui::CSkinLS& skin);
lum::base::CStringUtf8 askRegisterText(const Poker::CTournamentInfo& tournament, int entries);
lum::base::CStringUtf8 askUnregisterText(const Poker::CTournamentInfo& tournament, int entries);
lum::base::CStringUtf8 askTablePasswordText();
// id and number are unsigned, while askRegisterText and askUnregisterText take entries as a signed
// int. A negative count converted to number would wrap, -1 to 4294967295.
lum::base::CStringUtf8 formatRegistrationQuestion(const lum::base::CStringUtf8& pattern,
                                                  const lum::base::CStringUtf8& name, uint32_t id,
                                                  const lum::base::CStringUtf8& amount, uint32_t number);

// --- periods, tournament status, word endings --------------------------------------------

lum::base::CStringUtf8 formatTimePeriod(const gui::CSkinLS& skin, int seconds, bool withLabel);
lum::base::CStringUtf8 formatSeconds(int seconds, const gui::CSkinLS& skin);
// Gives back a number and not text, unlike its neighbours, so the result still has to be
// formatted.
int roundPeriodForDisplay(int seconds);
lum::base::CStringUtf8 tournamentTimeStatusText(const Poker::CTournamentInfo& tournament,
                                                const gui::CSkinLS& skin);
lum::base::CStringUtf8 languageEnding(const lum::base::CStringUtf8& key,
                                      const lum::base::CStringUtf8& language, int count);

// --- statistics rows, cards and names ----------------------------------------------------

struct StatRow
{
    lum::base::CStringUtf8 text;
    // False unless set, so a row made from its text alone is a plain one.
    bool emphasised = false;
};

// Hands in the small blind, big blind, other positions; flops seen from each; pots won;
// pots won at showdown; fourth, fifth, sixth and other streets reached.
struct CTableStatisticsCounters
{
    // Each hand falls under one of these three positions, so their sum is the number of hands: 10,
    // 12 and 78 make 100.
    int64_t handsSmallBlind = 0;
    int64_t handsBigBlind = 0;
    int64_t handsOther = 0;
    // Pairs with the hands counter of the same position, of which it counts a part: 10 flops in 40
    // small blind hands are 25 percent.
    int64_t flopsSmallBlind = 0;
    int64_t flopsBigBlind = 0;
    int64_t flopsOther = 0;
    int64_t potsWon = 0;
    // A part of potsWon and not an addition to it; summing the two would count showdown wins
    // twice.
    int64_t potsWonAtShowdown = 0;
    int64_t fourthStreets = 0;
    int64_t fifthStreets = 0;
    int64_t sixthStreets = 0;
    int64_t otherStreets = 0;
};

struct CTournamentStatisticsValues
{
    bool blindsGame = false;
    bool unitCostGame = false;
    bool running = false;
    // Separate from playerOut, and both start false, so a player who is neither in nor out can be
    // described too.
    bool playerIn = false;
    bool playerOut = false;
    int32_t rank = -1; // 1-based; -1 when the player has none
    uint32_t playersLeft = 0;
    uint32_t entries = 0;
    uint32_t paidPlaces = 0;
    // Starts at -1 so that an unset level differs from both 0 and 1.
    int32_t level = -1;
    int64_t smallBlind = 0;
    int64_t bigBlind = 0;
    int64_t ante = 0;
    int64_t nextSmallBlind = 0;
    int64_t nextBigBlind = 0;
    int64_t nextAnte = 0;
    // -1 stands apart from 0, which would mean that the level changes now.
    int32_t secondsToNextLevel = -1;
    int64_t totalChips = 0;
    // Stored and not derived here, so the caller keeps it in line with totalChips and playersLeft:
    // 300000 chips among 20 players make 15000.
    int64_t averageStack = 0;
    int64_t smallestStack = 0;
    int64_t largestStack = 0;
};

// The count-of-total rows fill %1 with the count, %2 with the total and %3 with the percentage
// as "dlg.table.stat.percent" words it, or nothing when the total is 0.
void tableStatisticsRows(const gui::CSkinLS& skin, std::vector<StatRow>& rows, bool holdemFamily,
                         bool withoutPositions, const CTableStatisticsCounters& counters);
void wonPotsStatisticsRows(const gui::CSkinLS& skin, std::vector<StatRow>& rows,
                           const CTableStatisticsCounters& counters);
// A rummy table's rows: the deals won of the deals played.
void rummyStatisticsRows(const gui::CSkinLS& skin, std::vector<StatRow>& rows,
                         const CTableStatisticsCounters& counters);
// moneyType travels separately because the statistics hold bare amounts with no currency.
void tournamentStatisticsRows(const gui::CSkinLS& skin, std::vector<StatRow>& rows,
                              const CTournamentStatisticsValues& statistics, int32_t moneyType);
// count and total are unsigned while the table counters are int64_t, so a counter must not be
// negative when it is converted.
lum::base::CStringUtf8 formatCountOfTotal(const lum::base::CStringUtf8& pattern, uint64_t count,
                                          uint64_t total, const lum::base::CStringUtf8& percent);
lum::base::CStringUtf8 cardsSetText(const Poker::CCardsSet& cards);
// Works on the caller's string, where cardsSetText returns a new one.
void appendCardsText(lum::base::CStringUtf8& text, const std::vector<int>& cards);
// The two overloads share a name and a flag, so a template can treat tables and tournaments alike.
lum::base::CStringUtf8 getStringMember(const Poker::CTableInfo& table, bool flag = false);
lum::base::CStringUtf8 getStringMember(const Poker::CTournamentInfo& tournament, bool flag = false);

} // namespace Poker::utils
