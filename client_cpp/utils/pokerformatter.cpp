/*
 * Builds the texts that the lobby, tournament and table windows show: stakes, prizes, buy-ins,
 * registration questions, periods, tournament status and statistics rows. Amounts pass through
 * formatFunds, which applies the session's language, and are then put into patterns read from a
 * skin or from the localized string bundle. Overloads without a skin argument use one shared
 * client skin. Most functions only read the records they are given; the statistics functions clear
 * and refill the caller's row list.
 */
#include "utils/pokerformatter.h"

#include "cdm/stores/ctournamententrystatus.h"
#include "cdm/stores/ctournamentsstore.h"
#include "config/clocalizedstringbundle.h"
#include "config/valueconverters.h"
#include "gui/base/cskinls.h"
#include "gui/base/cskinsmanagers.h"
#include "logic/cardsset.h"
#include "logic/cardutils.h"
#include "logic/ccurrencyinfosourceholder.h"
#include "logic/cgameparameters.h"
#include "logic/fundsformat.h"
#include "lum/base/conversions.h"
#include "lum/base/datetime.h"
#include "lum/logging/clogger.h"
#include "records/money/ccurrencyinfo.h"
#include "records/table/ctableinfo.h"
#include "records/tournament/cplayerintournamentinfo.h"
#include "records/tournament/cprizeconfig.h"
#include "records/tournament/ctournamentinfoex.h"
#include "records/tournament/ctournamentprizedistribution.h"
#include "utils/imodelservices.h"
#include "utils/lobbylistkeys.h"
#include "utils/moneyformat.h"
#include "utils/periodformat.h"
#include "utils/qtpokerutils.h"
#include "utils/tournamentlobbyinfocommon.h"

#include <cstdlib>

namespace Poker::utils
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;

namespace
{

lum::base::logging::CLogger s_formatterLogger("Utils.Texts");

// This bit is tested against a table's m_flags, while the four below are tested with hasFlag on a
// tournament; the two sets are not interchangeable.
constexpr uint32_t kTableFlagAnteOnly = 0x2000;
constexpr uint32_t kFlagSpecialPrize = 0x100;
constexpr uint32_t kFlagPrivate = 0x2;
constexpr uint32_t kFlagRapid = 0x100000;
constexpr uint32_t kFlagReEntry = 0x200000;

CStringUtf8 localizedText(const CStringUtf8& key)
{
    return CLocalizedStringBundle::instanceGetText(key);
}

CStringUtf8 noneValue(const gui::CSkinLS& skin)
{
    return skin.getText("common-string.none-value");
}

// Sends the type through CGameParameters and returns the one kept there. Tests for a game family
// use this result, while gameTypeConverter is given the record's own value.
int32_t normalisedGameType(int32_t gameType)
{
    return CGameParameters(gameType).m_gameType;
}

// Appends part to text with " + " between two present parts.
void appendPart(CStringUtf8& text, const CStringUtf8& part)
{
    if (part.empty())
        return;
    if (!text.empty())
        text += " + ";
    text += part;
}

CStringUtf8 ticketPart(const CTournamentInfoEx& u)
{
    // A named ticket is shown by its name; without one the text falls back to the ticket's price
    // in the tournament's money type.
    if (!u.m_grantTicketTName.empty())
        return u.m_grantTicketTName;
    return formatPlaceholders(localizedText("pokerformatter.ticket"),
                              formatFunds(u.m_ticketPrice, u.m_moneyType));
}

const gui::CSkinLS& clientSkin()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold on to it.
    static gui::CSkinLSImpl skin(&gui::CClientSkinsManager::instance());
    return skin;
}

// An unset date comes in two forms, an empty text and the library's empty date-time, and both have
// to be ruled out before a difference is taken.
bool isSet(const CStringUtf8& dateTime)
{
    return !dateTime.empty() && dateTime != lum::base::emptyDateTime();
}

// timeDiff(a, b); false (logged) when either text does not convert.
bool safeTimeDiff(const CStringUtf8& a, const CStringUtf8& b, int64_t& out)
{
    try
    {
        // If the conversion throws, out keeps its earlier value, so callers must read it only
        // after a true result. They treat a positive difference as a being later than b.
        out = lum::base::timeDiff(a, b);
        return true;
    }
    catch (const std::exception&)
    {
        LUM_LOG_WARN(s_formatterLogger, "Unreadable tournament date-time taken as unset: " + a + " / " + b);
        return false;
    }
}

// Whole minutes from a minute on; a shorter period keeps its seconds (cut, it would read 0).
int wholeMinutes(int64_t seconds)
{
    // Division cuts toward zero: 125 becomes 120, -125 becomes -120, and 59 stays 59.
    return static_cast<int>(seconds < 60 && seconds > -60 ? seconds : seconds / 60 * 60);
}

// The walk of the registration question and the count-of-total rows: "%N" gives the
// N-th text, '%' before anything else is dropped, a final '%' too.
CStringUtf8 fillNumbered(const CStringUtf8& pattern, const std::vector<CStringUtf8>& texts)
{
    CStringUtf8 out;
    const char* p = pattern.c_str();
    const char* end = p + pattern.size();
    while (p < end)
    {
        if (*p == '%')
        {
            ++p;
            if (p >= end)
                break;
            // Numbers are one digit and start at 1, so "%12" gives the first text followed by a
            // plain "2". An inserted text is not scanned again, so a '%' inside it survives.
            const int index = *p - '1';
            if (index >= 0 && index < static_cast<int>(texts.size()))
            {
                out += texts[static_cast<size_t>(index)];
                ++p;
                continue;
            }
        }
        // Copies one whole UTF-8 character. An invalid lead byte, or a sequence running past the
        // end, is copied as a single byte, which keeps the walk moving and inside the pattern.
        unsigned length = CStringUtf8::sequenceLength(static_cast<unsigned char>(*p));
        if (length == 0 || p + length > end)
            length = 1;
        out.appendRange(p, p + length);
        p += length;
    }
    return out;
}

} // namespace

// --- money, stakes and prizes ------------------------------------------------------------

CStringUtf8 formatFunds(int64_t amount, int32_t currency, bool applyCurrencyFormat, bool showZeroInteger,
                        bool showZeroDecimals)
{
    // The session's language is read on each call, so a change of language shows in the next text
    // built.
    return formatMoney(sessionLanguage(), amount, currency, applyCurrencyFormat, showZeroInteger,
                       showZeroDecimals);
}

CStringUtf8 currencyFullName(int32_t currency)
{
    CCurrencyInfo info;
    // Without a record for the currency the name is empty, which callers can test for.
    if (!CCurrencyInfoSourceHolder::getCurrencyInfo(info, currency, CStringUtf8(), CStringUtf8()))
        return CStringUtf8();
    return info.m_fullName;
}

// The text is built from the inside out: the amounts go into a stakes pattern, that into the
// captioned cell text, and the result is joined with the buy-in range by the outer pattern.
CStringUtf8 tiledTableStakesBuyInText(const CTableInfo& t, int64_t minBuyIn, int64_t maxBuyIn,
                                      const gui::CSkinLS& skin)
{
    CStringUtf8 stakes;
    if (CGameParameters::isChineseFamilyGame(normalisedGameType(t.m_gameType)))
    {
        // Games of this family have one unit cost, which is carried in the small blind field; the
        // big blind is not shown.
        stakes =
            formatPlaceholders(skin.getText("dlg.mainlobby.tiled-game-tables-list.cell.unit-cost"),
                               formatPlaceholders(skin.getText("common-string.table-stakes-chinese-fmt-ext"),
                                                  formatFunds(t.m_smallBlind, t.m_moneyType)));
    }
    else
    {
        // Either the table flag or game type 'K' selects the ante-only pattern. Both patterns are
        // offered both amounts, and the pattern's placeholders decide which of them appear.
        const bool anteOnly = (t.m_flags & kTableFlagAnteOnly) != 0 || t.m_gameType == 'K';
        const CStringUtf8 inner = formatPlaceholders(
            skin.getText(anteOnly ? "common-string.table-stakes-ante-only-fmt"
                                  : "common-string.table-stakes-fmt"),
            formatFunds(t.m_smallBlind, t.m_moneyType), formatFunds(t.m_bigBlind, t.m_moneyType));
        stakes = formatPlaceholders(skin.getText("dlg.mainlobby.tiled-game-tables-list.cell.stakes"), inner);
    }
    const CStringUtf8 buyIn =
        formatPlaceholders(skin.getText("dlg.mainlobby.tiled-game-tables-list.cell.buy-in"),
                           formatFunds(minBuyIn, t.m_moneyType), formatFunds(maxBuyIn, t.m_moneyType));
    return formatPlaceholders(skin.getText("dlg.mainlobby.tiled-game-tables-list.cell.buy-in-stakes-fmt"),
                              stakes, buyIn);
}

namespace
{

// Picks one of six patterns from two questions: whether there is an ante, and whether the game has
// a unit cost, only antes or blinds. unitCost is tested before anteOnly, so it wins when both are
// set. The amounts are written under money type 'T', not the tournament's own money type.
CStringUtf8 stakesText(int64_t small, int64_t big, int64_t ante, bool unitCost, bool anteOnly,
                       const gui::CSkinLS& skin)
{
    const CStringUtf8 s = formatFunds(small, 'T');
    // Zero and negative antes both count as no ante, which selects patterns without an ante
    // placeholder.
    if (ante <= 0)
    {
        if (unitCost)
            return formatPlaceholders(skin.getText("common-string.table-stakes-chinese-fmt-ext"), s);
        if (anteOnly)
            return formatPlaceholders(skin.getText("common-string.tournament.stakes-ante-only-no-ante-fmt"),
                                      s);
        return formatPlaceholders(skin.getText("common-string.tournament.blinds-no-ante-fmt"), s,
                                  formatFunds(big, 'T'));
    }
    const CStringUtf8 a = formatFunds(ante, 'T');
    // The unit cost is first written by its own pattern and then placed, as one text, beside the
    // ante.
    if (unitCost)
        return formatPlaceholders(
            skin.getText("common-string.tournament.unit-cost-ante-fmt"),
            formatPlaceholders(skin.getText("common-string.table-stakes-chinese-fmt-ext"), s), a);
    if (anteOnly)
        return formatPlaceholders(skin.getText("common-string.tournament.stakes-ante-only-fmt"), s, a);
    return formatPlaceholders(skin.getText("common-string.tournament.blinds-fmt"), s, formatFunds(big, 'T'),
                              a);
}

} // namespace

// Shares stakesText with nextLevelStakesText, so the current and the next level are worded alike
// and differ only in the fields read.
CStringUtf8 levelStakesText(const cdm::CTournamentLevelInfo& level, bool unitCost, bool anteOnly,
                            const gui::CSkinLS& skin)
{
    return stakesText(level.currentBlind, level.currentBigBlind, level.currentAnte, unitCost, anteOnly, skin);
}

CStringUtf8 nextLevelStakesText(const cdm::CTournamentLevelInfo& level, bool unitCost, bool anteOnly,
                                const gui::CSkinLS& skin)
{
    return stakesText(level.nextBlind, level.nextBigBlind, level.nextAnte, unitCost, anteOnly, skin);
}

// Lists what one player has won, in the order ticket, main prize, second prize, special prize.
// Each part is added only when present, so a player without a prize gets an empty text.
CStringUtf8 playerPrizeText(const CTournamentInfoEx& u, const CPlayerInTournamentInfo& player)
{
    CStringUtf8 text;
    // Either kind of ticket adds the same part, and a player holding both still gets it once.
    if (player.m_wonTicket || player.m_wonGrantTicket)
        appendPart(text, ticketPart(u));
    if (player.m_mainPrizeAmount > 0)
        appendPart(text, formatFunds(player.m_mainPrizeAmount, u.m_moneyType));
    if (player.m_secondPrizeAmount > 0)
        appendPart(text, formatFunds(player.m_secondPrizeAmount, u.m_secondPrizeMoneyType));
    // Places count from zero here, as in placePrizes, so the special prize belongs to place 0.
    if (u.hasFlag(kFlagSpecialPrize) && player.m_place == 0)
        appendPart(text, localizedText("pokerformatter.special-prize"));
    return text;
}

namespace
{

// The prizes of a range of places before they become text. Both prize texts below start from it,
// so they agree on what a range wins. The two amounts may be in different money types, and the
// shares are fractions that shareText turns into percentages.
struct SPlacePrizes
{
    bool ticket = false;
    long long main = 0;
    double mainShare = 0;
    long long second = 0;
    double secondShare = 0;
    bool special = false;
};

SPlacePrizes placePrizes(const CPrizeConfig& config, const CTournamentInfoEx& u, uint32_t first,
                         uint32_t last)
{
    SPlacePrizes prizes;
    prizes.ticket = u.placesWinTickets(first, last);
    // The main prize is worked out from the pool as seen through the base class CTournamentInfo.
    const long long basePool = static_cast<const CTournamentInfo&>(u).prizePool();
    prizes.main = config.mainPrize(u, CPrizeOptions(), basePool, first, last, prizes.mainShare, 0, {});
    prizes.second = config.secondPrize(u, first, last, CPrizeConfig::prizeEntrants(u), prizes.secondShare);
    // A range qualifies when it begins at place 0, so first 0 and last 2 mention the special prize
    // for the whole range.
    prizes.special = first == 0 && u.hasFlag(kFlagSpecialPrize);
    return prizes;
}

CStringUtf8 shareText(double fraction)
{
    return "(" + percentText(fraction) + "%)";
}

} // namespace

// Parts that are zero are left out, so a range of places that wins nothing gives an empty text.
CStringUtf8 placePrizeText(const CPrizeConfig& config, const CTournamentInfoEx& u, uint32_t first,
                           uint32_t last)
{
    const SPlacePrizes prizes = placePrizes(config, u, first, last);
    CStringUtf8 text;
    if (prizes.ticket)
        appendPart(text, ticketPart(u));
    if (prizes.main > 0)
        appendPart(text, formatFunds(prizes.main, u.m_moneyType));
    if (prizes.second > 0)
        appendPart(text, formatFunds(prizes.second, u.m_secondPrizeMoneyType));
    if (prizes.special)
        appendPart(text, localizedText("pokerformatter.special-prize"));
    return text;
}

CStringUtf8 placePrizeTextWithPercents(const CPrizeConfig& config, const CTournamentInfoEx& u, uint32_t first,
                                       uint32_t last)
{
    const SPlacePrizes prizes = placePrizes(config, u, first, last);
    CStringUtf8 text;
    if (prizes.ticket)
        text += ticketPart(u) + " + ";
    // The main prize is written even when it is zero. Because of that the ticket can carry its " +
    // " ahead of it and the later parts can put theirs in front, without the checks of appendPart.
    text += formatFunds(prizes.main, u.m_moneyType) + shareText(prizes.mainShare);
    if (prizes.second > 0)
        text += " + " + formatFunds(prizes.second, u.m_secondPrizeMoneyType) + shareText(prizes.secondShare);
    if (prizes.special)
        text += " + " + localizedText("pokerformatter.special-prize");
    return text;
}

CStringUtf8 spinAndGoPrizeText(const CTournamentInfoEx& u)
{
    CStringUtf8 text;
    const long long pool = u.prizePool();
    // With distribution 'P' a pool of zero is announced as not yet defined instead of being left
    // out. A second prize pool can still follow it.
    if (u.m_prizeDistribution == 'P' && pool == 0)
        appendPart(text, localizedText("pokerformatter.spin-and-go-prize-pool-undefined"));
    if (pool > 0)
        appendPart(text, formatFunds(pool, u.m_moneyType));
    if (u.m_secondPrizePool > 0)
        appendPart(text, formatFunds(u.m_secondPrizePool, u.m_secondPrizeMoneyType));
    return text;
}

CStringUtf8 spinAndGoPrizePoolText(const CTournamentInfoEx& u)
{
    CStringUtf8 text = spinAndGoPrizeText(u);
    // The bounty pool counts only while the knockout is in use; an amount left in the record
    // without it is not shown.
    if (u.m_bountyPrizePool > 0 && u.m_bnty_useKnockout)
        appendPart(text, formatFunds(u.m_bountyPrizePool, u.m_bnty_MoneyType));
    // Unlike spinAndGoPrizeText, this one does not return an empty text: with no part to show it
    // gives "0".
    return text.empty() ? CStringUtf8("0") : text;
}

CStringUtf8 percentsText(double first, double second)
{
    CStringUtf8 text = CStringUtf8::fromDouble(first) + "%";
    // A second share of zero or less is left out, so 50 and 0 give a single percentage with no " +
    // ".
    if (second > 0)
        text += " + " + CStringUtf8::fromDouble(second) + "%";
    return text;
}

CStringUtf8 noneValueText(const std::vector<CTournamentPrizeDistribution>& rows, const gui::CSkinLS& skin)
{
    // The places come back as a set, so a place named by several rows is counted once.
    const std::set<uint32_t> places = cdm::CTournamentsStore::paidPlaces(rows);
    if (places.empty())
        return noneValue(skin);
    return CStringUtf8::fromUInt64(places.size());
}

// The same text key as noneValue, read from the string bundle for callers that have no skin at
// hand.
CStringUtf8 noneValueDefaultText()
{
    return localizedText("common-string.none-value");
}

// --- tournament buy-in, registration and description --------------------------------------

int32_t entryFeeMoneyType(const CTournamentInfo& u)
{
    return u.m_moneyType;
}

namespace
{

// Buy-in and fee as one amount when the pattern has no '+' and both share a money type;
// otherwise both amounts, each in its own money type.
CStringUtf8 buyInAndFeeAmount(const CTournamentInfo& u, const CStringUtf8& pattern)
{
    const int32_t feeType = entryFeeMoneyType(u);
    // The pattern is only searched for '+' here, not filled in. Without one, a buy-in of 1000 and
    // a fee of 100 become a single amount of 1100; with one, they are written apart and joined by
    // " + ".
    if (!pattern.contains("+") && feeType == u.m_moneyType)
        return formatFunds(u.m_buyIn + u.m_fee, u.m_moneyType);
    return formatFunds(u.m_buyIn, u.m_moneyType) + " + " + formatFunds(u.m_fee, feeType);
}

} // namespace

// The order of the cases matters: entry by ticket hides any amounts, then comes the free
// tournament, then the knockout with its three parts, and only then the plain buy-in with or
// without a fee. prefix chooses the window's own set of texts and must end with its dot, since the
// key names are appended directly.
CStringUtf8 buyInText(const CTournamentInfo& u, const gui::CSkinLS& skin, const CStringUtf8& prefix)
{
    if (u.m_entryMethod == 'T')
        return skin.getText(prefix + "buy-in-ticket");
    if (u.m_buyIn == 0 && u.m_fee == 0)
        return skin.getText(prefix + "freeroll");
    const CStringUtf8 buyIn = formatFunds(u.m_buyIn, u.m_moneyType);
    const CStringUtf8 fee = formatFunds(u.m_fee, entryFeeMoneyType(u));
    const CStringUtf8 pattern = skin.getText(prefix + "buy-in");
    // Has to come before the cases below, which do not mention the knockout value. Both the switch
    // and a positive value are needed.
    if (u.m_bnty_useKnockout && u.m_bnty_knockoutValue > 0)
        return formatPlaceholders(pattern, buyIn + " + " + fee + " + " +
                                               formatFunds(u.m_bnty_knockoutValue, u.m_bnty_MoneyType));
    // The fee cannot be zero here, since that was the freeroll case. A negative fee gives an empty
    // text; a positive one is shown after the zero buy-in.
    if (u.m_buyIn == 0)
        return u.m_fee < 0 ? CStringUtf8() : formatPlaceholders(pattern, buyIn + " + " + fee);
    if (u.m_fee != 0)
    {
        const CStringUtf8 feeKey = prefix + "buy-in-entry-fee";
        // This text decides, by its '+', whether buy-in and fee are shown apart or added up.
        // Windows without a text of their own follow the one of the tournament lobby.
        const CStringUtf8 feePattern = skin.hasText(feeKey)
                                           ? skin.getText(feeKey)
                                           : skin.getText("dlg.tournament-lobby.info-tourn-buy-in-entry-fee");
        return formatPlaceholders(pattern, buyInAndFeeAmount(u, feePattern));
    }
    return formatPlaceholders(pattern, buyIn);
}

CStringUtf8 tournamentInfoBuyInText(const CTournamentInfo& u, const gui::CSkinLS& skin)
{
    return buyInText(u, skin, "dlg.tournament-info.");
}

CStringUtf8 tournamentInfoBuyInText(const CTournamentInfo& u)
{
    return tournamentInfoBuyInText(u, clientSkin());
}

namespace
{

// The game description: pot type (unless left out), game type, rapid and entry texts.
CStringUtf8 gameDescription(const CTournamentInfo& u, const gui::CSkinLS& skin, bool mixedWithoutPotType)
{
    CStringUtf8 text;
    const int32_t gameType = normalisedGameType(u.m_gameType);
    // Open-face Chinese games are described without a pot type in both callers. Game type '#'
    // loses it only when the caller asks, as the info line does and tournamentGameText does not.
    const bool withoutPotType =
        lobbylist::isOpenFaceChinese(gameType) || (mixedWithoutPotType && gameType == '#');
    if (!withoutPotType)
        text += potTypeConverter().findByValue(u.m_potType).text + " ";
    text += gameTypeConverter().findByValue(u.m_gameType).text;
    if (u.hasFlag(kFlagRapid))
        text += skin.getText("dlg.tournament-lobby.info-tourn-game.rapid");
    // The first entry is not a re-entry, so a limit of 3 entries is shown as 2. The re-entry flag
    // is tested first, because such a tournament can also have a limit above 1 and would otherwise
    // be described as multi-entry.
    if (u.hasFlag(kFlagReEntry))
        text += formatPlaceholders(skin.getText("dlg.tournament-lobby.info-tourn-game.re-entry"),
                                   static_cast<int64_t>(u.m_maxEntries) - 1);
    else if (u.m_maxEntries > 1)
        text += formatPlaceholders(skin.getText("dlg.tournament-lobby.info-tourn-game.multi-entry"),
                                   u.m_maxEntries);
    return text;
}

} // namespace

// Builds one line of the form "name: cost game, guaranteed". The cost is written without the
// captions of buyInText and leaves the knockout out.
CStringUtf8 tournamentInfoLineText(const CTournamentInfo& u, const gui::CSkinLS& skin)
{
    CStringUtf8 text = u.m_name;
    if (u.m_moneyType == 'P')
        text += skin.getText("common-string.play-money-shortcut");
    text += ": ";
    // Only the amounts that are not zero are written; when both are zero the freeroll text stands
    // in, so something always follows the colon unless that text is empty.
    if (u.m_buyIn != 0 && u.m_fee != 0)
        text += buyInAndFeeAmount(u, skin.getText("dlg.tournament-lobby.info-tourn-buy-in-entry-fee"));
    else if (u.m_buyIn != 0)
        text += formatFunds(u.m_buyIn, u.m_moneyType);
    else if (u.m_fee != 0)
        text += formatFunds(u.m_fee, entryFeeMoneyType(u));
    else
        text += skin.getText("common-string.freeroll-for-tournament-lobby");
    text += " ";
    text += gameDescription(u, skin, true);
    if (u.m_guaranteedPrizePool > 0)
        text += ", " + formatPlaceholders(skin.getText("common-string.guaranteed-for-tournament-lobby"),
                                          formatFunds(u.m_guaranteedPrizePool, u.m_moneyType));
    return text;
}

CStringUtf8 tournamentInfoLineText(const CTournamentInfo& u)
{
    return tournamentInfoLineText(u, clientSkin());
}

CStringUtf8 tournamentGameText(const CTournamentInfo& u, const gui::CSkinLS& skin)
{
    return gameDescription(u, skin, false);
}

CStringUtf8 tournamentGameText(const CTournamentInfo& u)
{
    return tournamentGameText(u, clientSkin());
}

// Joins two texts made with the shared client skin, so both halves come from the same set of
// texts.
CStringUtf8 tournamentGameAndBuyInText(const CTournamentInfo& u)
{
    return tournamentGameText(u) + "; " + tournamentInfoBuyInText(u);
}

CStringUtf8 knockoutRewardsText(const CTournamentInfo& u, bool withCaption, const gui::CSkinLS& skin)
{
    // Even without any reward a line break is returned, so the result ends its line in every case
    // and callers can append to it directly.
    if (!u.m_bnty_useKnockout && !u.m_bnty_useBounty && !u.m_bnty_useBountyPro)
        return "\n";
    CStringUtf8 text;
    if (withCaption)
        text += skin.getText("dlg.tournament-lobby.info-tourn-knockout-reward-common");
    // Tells whether a reward has been written already: the first one follows a space, later ones a
    // comma. Several rewards can be active at once.
    bool written = false;
    if (u.m_bnty_useKnockout)
    {
        const CStringUtf8 amount = formatFunds(u.m_bnty_knockoutValue, u.m_bnty_MoneyType);
        text += " ";
        // The progressive part is stored as a fraction and shown as a percentage, so 0.5 is passed
        // on as 50.
        if (u.m_bnty_useProgressiveKnockout)
            text +=
                formatPlaceholders(skin.getText("dlg.tournament-lobby.info-tourn-knockout-prog-any-reward"),
                                   amount, CStringUtf8::fromDouble(u.m_bnty_progressiveKnockoutPart * 100));
        else
            text += formatPlaceholders(skin.getText("dlg.tournament-lobby.info-tourn-knockout-any-reward"),
                                       amount);
        written = true;
    }
    if (u.m_bnty_useBounty)
    {
        text += written ? ", " : " ";
        text += formatPlaceholders(skin.getText("dlg.tournament-lobby.info-tourn-knockout-bounty-reward"),
                                   formatFunds(u.m_bnty_bountyValue, u.m_bnty_MoneyType));
        written = true;
    }
    if (u.m_bnty_useBountyPro)
    {
        text += written ? ", " : " ";
        text += formatPlaceholders(skin.getText("dlg.tournament-lobby.info-tourn-knockout-bounty-pro-reward"),
                                   formatFunds(u.m_bnty_bountyProValue, u.m_bnty_MoneyType));
    }
    text += "\n";
    return text;
}

CStringUtf8 knockoutRewardsText(const CTournamentInfo& u, bool withCaption)
{
    return knockoutRewardsText(u, withCaption, clientSkin());
}

namespace
{

// Makes the amount that the register and unregister questions share. A knockout value takes the
// pattern with three amounts, a missing fee the pattern with one.
CStringUtf8 askAmountText(const CTournamentInfo& u)
{
    const CStringUtf8 buyIn = formatFunds(u.m_buyIn, u.m_moneyType);
    const CStringUtf8 fee = formatFunds(u.m_fee, entryFeeMoneyType(u));
    if (u.m_bnty_knockoutValue > 0)
        return formatPlaceholders(localizedText("pokerformatter.ask-tournament-buy-in-entry-fee-knockout"),
                                  buyIn, fee, formatFunds(u.m_bnty_knockoutValue, u.m_bnty_MoneyType));
    if (u.m_fee <= 0)
        return formatPlaceholders(localizedText("pokerformatter.ask-tournament-buy-in"), buyIn);
    // The '+' in the translated pattern tells how many texts it expects. With it, buy-in and fee
    // are passed separately; without it, one text is passed, which for 1000 and 100 in the same
    // money type is the sum 1100.
    const CStringUtf8 pattern = localizedText("pokerformatter.ask-tournament-buy-in-entry-fee");
    if (!pattern.contains("+") && entryFeeMoneyType(u) == u.m_moneyType)
        return formatPlaceholders(pattern, formatFunds(u.m_buyIn + u.m_fee, u.m_moneyType));
    if (!pattern.contains("+"))
        return formatPlaceholders(pattern, buyIn + " + " + fee);
    return formatPlaceholders(pattern, buyIn, fee);
}

} // namespace

// The number of entries and the private flag choose among four questions. entries should not be
// negative, as it is converted to unsigned for the text.
CStringUtf8 askRegisterText(const CTournamentInfo& u, int entries)
{
    const bool multi = entries > 1;
    const char* key = nullptr;
    if (u.hasFlag(kFlagPrivate))
        key = multi ? "pokerformatter.ask-tournament-register-multi-entry-private"
                    : "pokerformatter.ask-tournament-register-private";
    else
        key = multi ? "pokerformatter.ask-tournament-register-multi-entry"
                    : "pokerformatter.ask-tournament-register";
    return formatRegistrationQuestion(localizedText(key), u.m_name, u.m_id, askAmountText(u),
                                      static_cast<uint32_t>(entries));
}

CStringUtf8 askUnregisterText(const CTournamentInfo& u, int entries)
{
    // Unlike registration, leaving a tournament has no separate wording for private ones.
    const char* key = entries > 1 ? "pokerformatter.ask-tournament-unregister-multi-entry"
                                  : "pokerformatter.ask-tournament-unregister";
    return formatRegistrationQuestion(localizedText(key), u.m_name, u.m_id, askAmountText(u),
                                      static_cast<uint32_t>(entries));
}

CStringUtf8 askTablePasswordText()
{
    return localizedText("pokerformatter.ask-table-password");
}

CStringUtf8 formatRegistrationQuestion(const CStringUtf8& pattern, const CStringUtf8& name, uint32_t id,
                                       const CStringUtf8& amount, uint32_t number)
{
    // The order of this list fixes the numbers translators use: %1 name, %2 id, %3 amount, %4
    // number of entries. Since inserted texts are not scanned again, a tournament name holding
    // "%2" is shown as it is.
    return fillNumbered(pattern,
                        {name, CStringUtf8::fromUInt32(id), amount, CStringUtf8::fromUInt32(number)});
}

// --- periods, tournament status, word endings --------------------------------------------

namespace
{

// Pairs a skin key with the pattern used when the skin's text is refused. builtIn must take no
// more values than the callers pass, in the same order, because nothing replaces it if it is
// refused too.
struct SPeriodKey
{
    const char* key;
    const char* builtIn;
};

const SPeriodKey kOnlyHours{"common-format.date-time-period-no-days-only-hours", "%d h"};
const SPeriodKey kNoDaysNoSecs{"common-format.date-time-period-no-days-no-secs", "%d h %d min"};
const SPeriodKey kNoDays{"common-format.date-time-period-no-days", "%d h %d min %d s"};
const SPeriodKey kOnlyMins{"common-format.date-time-period-no-hours-only-mins", "%d min"};
const SPeriodKey kNoHours{"common-format.date-time-period-no-hours", "%d min %d s"};
const SPeriodKey kNow{"common-format.date-time-period-now", "now"};
const SPeriodKey kNoMins{"common-format.date-time-period-no-mins", "%d s"};
const SPeriodKey kOnlyDays{"common-format.date-time-period-only-days", "%d d"};
const SPeriodKey kDaysNoMins{"common-format.date-time-period-days-no-mins", "%d d %d h"};
const SPeriodKey kDaysNoSecs{"common-format.date-time-period-days-no-secs", "%d d %d h %d min"};
const SPeriodKey kFull{"common-format.date-time-period", "%d d %d h %d min %d s"};

CStringUtf8 period(const gui::CSkinLS& skin, const SPeriodKey& key, std::initializer_list<int64_t> values)
{
    // A skin pattern with more conversions than values is refused. For kNow, which is called with
    // no values, that means any integer conversion in the text brings back the built-in "now".
    return formatIntegerPatternOr(skin.getText(key.key), key.builtIn, values);
}

} // namespace

// Splits the period into days, hours, minutes and seconds and picks the pattern that leaves out
// what is zero or too fine to matter. The shorter patterns are used only if the skin has them;
// otherwise the choice moves on to a longer one.
CStringUtf8 formatTimePeriod(const gui::CSkinLS& skin, int seconds, bool withLabel)
{
    // Widened before the sign is dropped, because the smallest int has no positive counterpart in
    // int. From here on the sign matters only for the label.
    const int64_t s = std::llabs(static_cast<int64_t>(seconds));
    const int64_t days = s / 86400;
    const int64_t hours = s / 3600 % 24;
    const int64_t minutes = s / 60 % 60;
    const int64_t secs = s % 60;
    // True from 86400 to 86459 seconds, the first minute after a full day. Such a period is
    // written with hours, as 24 h, instead of as one day.
    const bool oneWholeDay = s >= 86400 && s <= 172799 && hours == 0 && minutes == 0;
    const int64_t h = oneWholeDay ? 24 : hours;
    CStringUtf8 text;
    if (s < 86400 || oneWholeDay)
    {
        // Tried from the shortest form on: 7200 gives 2 h, 7260 gives 2 h 1 min, and 7265 needs
        // the form with seconds, 2 h 1 min 5 s. From two days on, a skin with the days-only text
        // drops the hours, so 200000 gives 2 d, while 90000 still gives 1 d 1 h if the skin has
        // that form.
        if (h > 0 && minutes == 0 && secs == 0 && skin.hasText(kOnlyHours.key))
            text = period(skin, kOnlyHours, {h});
        else if (h > 0 && secs == 0 && skin.hasText(kNoDaysNoSecs.key))
            text = period(skin, kNoDaysNoSecs, {h, minutes});
        else if (h > 0)
            text = period(skin, kNoDays, {h, minutes, secs});
        else if (minutes > 0 && secs == 0 && skin.hasText(kOnlyMins.key))
            text = period(skin, kOnlyMins, {minutes});
        else if (minutes > 0)
            text = period(skin, kNoHours, {minutes, secs});
        else if (secs == 0 && skin.hasText(kNow.key))
            text = period(skin, kNow, {});
        else
            text = period(skin, kNoMins, {secs});
    }
    else if ((s > 172799 || hours == 0) && skin.hasText(kOnlyDays.key))
        text = period(skin, kOnlyDays, {days});
    else if (skin.hasText(kDaysNoMins.key))
        text = period(skin, kDaysNoMins, {days, hours});
    else if (skin.hasText(kDaysNoSecs.key))
        text = period(skin, kDaysNoSecs, {days, hours, minutes});
    else
        text = period(skin, kFull, {days, hours, minutes, secs});
    if (!withLabel)
        return text;
    // The period itself carries no sign, so the wording around it is what tells a past time from a
    // coming one.
    return formatPlaceholders(skin.getText(seconds < 0
                                               ? "dlg.tournament-lobby.lbl-tournament-time-period-past"
                                               : "dlg.tournament-lobby.lbl-tournament-time-period"),
                              text);
}

CStringUtf8 formatSeconds(int seconds, const gui::CSkinLS& skin)
{
    // Zero is kept away from formatTimePeriod, which may write it as "now"; here it has to read as
    // a number of seconds.
    if (seconds != 0)
        return formatTimePeriod(skin, seconds, false);
    return formatPlaceholders(skin.getText("common-string.seconds.short"), 0);
}

// Cuts a period to the precision worth showing: whole days from a week on, whole hours from a day
// on, whole minutes from an hour on. So 700000 becomes 691200 (8 days), 90061 becomes 90000 and
// 3725 becomes 3720. Shorter periods stay exact.
int roundPeriodForDisplay(int seconds)
{
    int64_t s = std::llabs(static_cast<int64_t>(seconds));
    if (s >= 604800)
        s = s / 86400 * 86400;
    else if (s >= 86400)
        s = s / 3600 * 3600;
    else if (s >= 3600)
        s = s / 60 * 60;
    // The cut was made on the absolute value, so a past period is shortened toward zero just like
    // a coming one: -3725 gives -3720.
    return static_cast<int>(seconds < 0 ? -s : s);
}

// Looks for the most telling text first: the coming start, then late registration, the running
// time, the time since completion. Where none applies, or the chosen text turns out empty, the
// plain name of the state is used.
CStringUtf8 tournamentTimeStatusText(const CTournamentInfo& u, const gui::CSkinLS& skin)
{
    // The fields for late registration and completion belong to CTournamentInfoEx. If u already is
    // one it is used in place; otherwise a local copy is made from the base record, and ex refers
    // to whichever applies.
    const CTournamentInfoEx* given = dynamic_cast<const CTournamentInfoEx*>(&u);
    const CTournamentInfoEx copy = given != nullptr ? CTournamentInfoEx() : CTournamentInfoEx(u);
    const CTournamentInfoEx& ex = given != nullptr ? *given : copy;
    // Taken once, so all differences below are measured from the same moment.
    const CStringUtf8 now = serverNowAsString();
    auto periodOf = [&skin](int64_t seconds) { return formatTimePeriod(skin, wholeMinutes(seconds), false); };
    CStringUtf8 text;
    int64_t d = 0;
    // The date is checked before it is converted, and d is read only after the conversion
    // succeeded. A start that has already passed falls through to the state's name.
    if (u.m_tournamentType == 'S' && (u.m_state == 'G' || u.m_state == 'A') && isSet(u.m_start) &&
        safeTimeDiff(u.m_start, now, d) && d > 0)
    {
        // An hour or more ahead, the start is given as a date if the skin has a text for it. A
        // start 1500 seconds away is given as a countdown of 25 minutes.
        if (d >= 3600 && skin.hasText("dlg.tournament-lobby.start-date"))
            return formatPlaceholders(skin.getText("dlg.tournament-lobby.start-date"),
                                      skin.formatDateTimeSpecial(u.m_start));
        return formatPlaceholders(skin.getText("dlg.tournament-lobby.starts-in"), periodOf(d));
    }
    if (u.m_state == 'R')
    {
        const bool startSet = isSet(u.m_start);
        if (u.hasFlag(tournamentinfo::kFlagLateRegistration))
        {
            // A positive countdown from the model services is preferred. Without the services, or
            // with no countdown, the remaining time is worked out from the start and the time
            // limit: with a limit of 3600 and 1500 seconds gone, 2100 are left, shown as 35
            // minutes.
            const IModelServices* services = modelServices();
            const int64_t c = services != nullptr ? services->entryCountdown(u.m_id) : 0;
            int64_t e = 0;
            if (c > 0)
                text = formatPlaceholders(skin.getText("dlg.tournament-lobby.late-reg-ends-in"), periodOf(c));
            else if (startSet && safeTimeDiff(now, u.m_start, e) &&
                     e < static_cast<int64_t>(ex.m_lateRegistrationTimeLimit))
                text = formatPlaceholders(skin.getText("dlg.tournament-lobby.late-reg-ends-in"),
                                          periodOf(static_cast<int64_t>(ex.m_lateRegistrationTimeLimit) - e));
            else
                text = skin.getText("pokerformatter.late-registration");
        }
        // The text is still empty when late registration does not apply, so the running time does
        // not replace a late registration notice.
        if (text.empty() && startSet && safeTimeDiff(now, u.m_start, d) && d > 0)
            text = formatPlaceholders(skin.getText("dlg.tournament-lobby.running-since"), periodOf(d));
    }
    if (text.empty() && u.m_state == 'D' && isSet(ex.m_le) && safeTimeDiff(now, ex.m_le, d) && d > 0)
        text = formatPlaceholders(skin.getText("dlg.tournament-lobby.completed-ago"), periodOf(d));
    if (text.empty())
        text = tournamentStateConverter().findByValue(u.m_state).text;
    return text;
}

// Returns the key of the word form that fits a count. English, or no language, tells one from
// many; Russian has three forms; for other languages the key comes back unchanged, without an
// ending.
CStringUtf8 languageEnding(const CStringUtf8& key, const CStringUtf8& language, int count)
{
    const int64_t n = std::llabs(static_cast<int64_t>(count));
    const char* digit = nullptr;
    if (language.empty() || language == "en")
        digit = n == 1 ? "1" : "0";
    else if (language == "ru")
    {
        // 11 to 19 are tested first because their last digit would mislead: 21 takes ending 1 and
        // 22 ending 2, but 11, 12 and 112 take ending 0.
        if (n % 100 >= 11 && n % 100 <= 19)
            digit = "0";
        else if (n % 10 >= 2 && n % 10 <= 4)
            digit = "2";
        else if (n % 10 == 1)
            digit = "1";
        else
            digit = "0";
    }
    else
        return key;
    return key + "-ending" + digit;
}

// --- statistics rows, cards and names ----------------------------------------------------

CStringUtf8 formatCountOfTotal(const CStringUtf8& pattern, uint64_t count, uint64_t total,
                               const CStringUtf8& percent)
{
    // The pattern sees %1 as the count, %2 as the total and %3 as the finished percentage, whose
    // own percent sign is kept because inserted texts are not scanned again.
    return fillNumbered(pattern, {CStringUtf8::fromUInt64(count), CStringUtf8::fromUInt64(total), percent});
}

namespace
{

StatRow countOfTotalRow(const gui::CSkinLS& skin, const char* key, int64_t count, int64_t total,
                        bool emphasised)
{
    // Negative counters become 0 before the conversion to unsigned, where they would otherwise
    // turn into huge numbers.
    const uint64_t c = count > 0 ? static_cast<uint64_t>(count) : 0;
    const uint64_t t = total > 0 ? static_cast<uint64_t>(total) : 0;
    // A share of nothing has no percentage.
    CStringUtf8 percent;
    if (t > 0)
    {
        const char* const percentKey = "dlg.table.stat.percent";
        // In the built-in pattern %1 is the number and the "%%" after it leaves one percent sign,
        // so 12.5 is shown as " (12.5%)". Its leading space separates it from the count.
        const CStringUtf8 pattern =
            skin.hasText(percentKey) ? skin.getText(percentKey) : CStringUtf8(" (%1%%)");
        // One decimal, written with the language's decimal point.
        std::string number = ratioPercentText(c, t).c_str();
        const std::string::size_type point = number.find('.');
        // ratioPercentText writes a point, which is replaced afterwards; a number without one is
        // left alone.
        if (point != std::string::npos)
            number.replace(point, 1, languageDecimalPoint().c_str());
        percent = fillNumbered(pattern, {CStringUtf8(number.c_str())});
    }
    return StatRow{formatCountOfTotal(skin.getText(key), c, t, percent), emphasised};
}

} // namespace

// Fills one of two lists: flops seen by position for the hold'em family, or the streets reached
// for the others. The first row is an emphasised caption in both.
void tableStatisticsRows(const gui::CSkinLS& skin, std::vector<StatRow>& rows, bool holdemFamily,
                         bool withoutPositions, const CTableStatisticsCounters& c)
{
    rows.clear();
    if (holdemFamily)
    {
        rows.push_back({skin.getText("dlg.table.stat.holdem-family.subcaption"), true});
        if (!withoutPositions)
        {
            rows.push_back(countOfTotalRow(skin, "dlg.table.stat.holdem-family.flops.big-blind",
                                           c.flopsBigBlind, c.handsBigBlind, false));
            rows.push_back(countOfTotalRow(skin, "dlg.table.stat.holdem-family.flops.small-blind",
                                           c.flopsSmallBlind, c.handsSmallBlind, false));
            rows.push_back(countOfTotalRow(skin, "dlg.table.stat.holdem-family.flops.other", c.flopsOther,
                                           c.handsOther, false));
        }
        // Leaving out the positions hides only the three rows above; the total still adds up all
        // of them, and the hands of the three positions together are what it is measured against.
        rows.push_back(countOfTotalRow(skin, "dlg.table.stat.holdem-family.flops.total",
                                       c.flopsBigBlind + c.flopsSmallBlind + c.flopsOther,
                                       c.handsBigBlind + c.handsSmallBlind + c.handsOther, true));
        return;
    }
    rows.push_back({skin.getText("dlg.table.stat.stud-family.subcaption"), true});
    const std::pair<const char*, int64_t> streets[] = {
        {"dlg.table.stat.stud-family.street.forth", c.fourthStreets},
        {"dlg.table.stat.stud-family.street.fifth", c.fifthStreets},
        {"dlg.table.stat.stud-family.street.sixth", c.sixthStreets},
        {"dlg.table.stat.stud-family.street.other", c.otherStreets}};
    // The streets are plain counts without a total, so no percentage is shown for them.
    for (const auto& street : streets)
        rows.push_back({formatPlaceholders(skin.getText(street.first), street.second), false});
}

void wonPotsStatisticsRows(const gui::CSkinLS& skin, std::vector<StatRow>& rows,
                           const CTableStatisticsCounters& c)
{
    rows.clear();
    rows.push_back({skin.getText("dlg.table.stat.won-pots.subcaption"), true});
    rows.push_back(
        countOfTotalRow(skin, "dlg.table.stat.won-pots.shown-cards", c.potsWonAtShowdown, c.potsWon, false));
    // Pots won without showing cards are not counted separately but derived: with 10 pots won and
    // 4 at showdown, the rows read 4 of 10 and 6 of 10.
    rows.push_back(countOfTotalRow(skin, "dlg.table.stat.won-pots.hidden-cards",
                                   c.potsWon - c.potsWonAtShowdown, c.potsWon, false));
    // This row changes the base: the pots won are compared with all hands played, not with the
    // pots won.
    rows.push_back(countOfTotalRow(skin, "dlg.table.stat.won-pots.total", c.potsWon,
                                   c.handsSmallBlind + c.handsBigBlind + c.handsOther, true));
}

void rummyStatisticsRows(const gui::CSkinLS& skin, std::vector<StatRow>& rows,
                         const CTableStatisticsCounters& c)
{
    rows.clear();
    rows.push_back({skin.getText("dlg.table.stat.rummy.subcaption"), true});
    // Uses the same counters as the total row of wonPotsStatisticsRows, so the two shares agree.
    rows.push_back(countOfTotalRow(skin, "dlg.table.stat.rummy.won", c.potsWon,
                                   c.handsSmallBlind + c.handsBigBlind + c.handsOther, true));
}

void tournamentStatisticsRows(const gui::CSkinLS& skin, std::vector<StatRow>& rows,
                              const CTournamentStatisticsValues& st, int32_t moneyType)
{
    rows.clear();
    auto row = [&rows](const CStringUtf8& text) { rows.push_back({text, false}); };
    auto funds = [moneyType](int64_t amount) { return formatFunds(amount, moneyType); };
    auto text = [&skin](const char* key) { return skin.getText(key); };
    // Ranks start at 1; zero or less means there is no rank yet and shows the none text.
    const CStringUtf8 rankText = st.rank > 0 ? CStringUtf8::fromInt32(st.rank) : noneValue(skin);
    // The presence of this text tells which layout the skin was written for. Without it the short
    // list of five rows is made, whose place pattern gets the rank alone; the longer layout passes
    // the number of players left as well.
    if (!skin.hasText("dlg.tournament.stat.places-paid"))
    {
        row(formatPlaceholders(text("dlg.tournament.stat.player-place"), rankText));
        row(formatPlaceholders(text("dlg.tournament.stat.avg-stack"), funds(st.averageStack)));
        row(formatPlaceholders(text("dlg.tournament.stat.min-stack"), funds(st.smallestStack)));
        row(formatPlaceholders(text("dlg.tournament.stat.max-stack"), funds(st.largestStack)));
        row(formatPlaceholders(text("dlg.tournament.stat.num-players"), st.playersLeft));
        return;
    }
    // A player still in sees the own place among those left; anybody else sees how many of the
    // entries are left.
    if (st.playerIn)
        row(formatPlaceholders(text("dlg.tournament.stat.player-place"), rankText, st.playersLeft));
    else
        row(formatPlaceholders(text("dlg.tournament.stat.num-players"), st.playersLeft, st.entries));
    row(formatPlaceholders(text("dlg.tournament.stat.places-paid"),
                           st.paidPlaces > 0 ? CStringUtf8::fromUInt32(st.paidPlaces) : noneValue(skin)));
    // Levels and stacks are shown only while the tournament runs, so the list ends here before the
    // start and after the end.
    if (!st.running)
        return;
    // A negative level means that none is known; the level rows are skipped and the stacks still
    // follow.
    if (st.level >= 0)
    {
        // Levels are counted from 0 but shown from 1, so the one after level 0 is shown as 2.
        // Widening first keeps the sum within range.
        const int64_t nextLevel = static_cast<int64_t>(st.level) + 2;
        // A unit-cost game takes precedence over the blinds wording, and nextKey below has to
        // follow the same order so that both rows describe the same kind of game.
        const char* stakesKey = st.unitCostGame ? "dlg.tournament.stat.unit-cost"
                                : st.blindsGame ? "dlg.tournament.stat.blinds"
                                                : "dlg.tournament.stat.stakes";
        const char* nextKey = st.unitCostGame ? "dlg.tournament.stat.next-level.unit-cost"
                              : st.blindsGame ? "dlg.tournament.stat.next-level.blinds"
                                              : "dlg.tournament.stat.next-level.stakes";
        row(formatPlaceholders(text(stakesKey), funds(st.smallBlind), funds(st.bigBlind)));
        row(formatPlaceholders(text("dlg.tournament.stat.ante"), funds(st.ante)));
        row(formatPlaceholders(text(nextKey), funds(st.nextSmallBlind), nextLevel));
        row(formatPlaceholders(text("dlg.tournament.stat.next-level.ante"), funds(st.nextAnte), nextLevel));
        // Zero is a valid time, the level changing right now; only a negative value stands for an
        // unknown one.
        row(formatPlaceholders(text("dlg.tournament.stat.next-level.starts"),
                               st.secondsToNextLevel < 0
                                   ? noneValue(skin)
                                   : formatTimePeriod(skin, st.secondsToNextLevel, false)));
    }
    row(formatPlaceholders(text("dlg.tournament.stat.max-stack"), funds(st.largestStack)));
    row(formatPlaceholders(text("dlg.tournament.stat.min-stack"), funds(st.smallestStack)));
    row(formatPlaceholders(text("dlg.tournament.stat.avg-stack"), funds(st.averageStack)));
}

void appendCardsText(CStringUtf8& text, const std::vector<int>& cards)
{
    for (int code : cards)
    {
        // -1 stands for a card whose face is not known and is written as "##". It must be caught
        // before the division, which expects a real card code.
        if (code == -1)
        {
            text += "##";
            continue;
        }
        // A code holds the rank times 4 plus the suit, so code 5 is rank 1 and suit 1.
        text += cardValueText(code / 4);
        // A printed joker is named without the suit its code carries.
        if (code / 4 != kJokerRank)
            text += cardSuitText(static_cast<unsigned>(code % 4));
    }
}

CStringUtf8 cardsSetText(const CCardsSet& cards)
{
    CStringUtf8 text;
    // A set without groups is written as one run of cards; otherwise the groups are written in
    // their order with " | " between them, and an empty group still gets its separator.
    if (cards.groupsCount() == 0)
    {
        appendCardsText(text, cards.cards());
        return text;
    }
    for (size_t g = 0; g < cards.groupsCount(); ++g)
    {
        if (g > 0)
            text += " | ";
        appendCardsText(text, cards.groupCards(g));
    }
    return text;
}

// The overloads give templates and other generic callers one way to get the name of a table or a
// tournament; the bool has no effect on either.
CStringUtf8 getStringMember(const CTableInfo& table, bool)
{
    return table.m_name;
}

CStringUtf8 getStringMember(const CTournamentInfo& tournament, bool)
{
    return tournament.m_name;
}

} // namespace Poker::utils
