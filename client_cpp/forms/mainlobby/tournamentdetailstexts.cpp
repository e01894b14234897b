/*
 * Builds the texts that describe a tournament from its record and the skin's patterns, without
 * keeping state. The cost summary prepares the pot type and bounty as finished pieces and then
 * fills a pattern, whose form decides whether buy-in and fee appear apart or added up. The game
 * type line starts from the game's name and appends notes according to flags and the entry limit.
 * Both consult the same list of games that go without a pot type, so a change to that list shows
 * in both.
 */
#include "forms/mainlobby/tournamentdetailstexts.h"

#include "cdm/stores/ctournamentsstore.h"
#include "gui/base/cskinls.h"
#include "lum/base/conversions.h"
#include "utils/lobbylistkeys.h"
#include "utils/pokerformatter.h"

#include <string>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// The games shown without a pot type: the open-face Chinese family and the mixed games.
bool detailsTextsWithoutPotType(int32_t gameType)
{
    return gameType == '#' || gameType == 'F' || gameType == 'I' || gameType == 'L' || gameType == 'M' ||
           gameType == 'U';
}

} // namespace

bool isTournamentTimeSet(const CStringUtf8& dateTime)
{
    // Only this exact text counts as all zeros; a date of zeros without the time part would pass
    // as set.
    return !dateTime.empty() && dateTime != CStringUtf8("0000-00-00 00:00:00");
}

CStringUtf8 tournamentSummaryText(const Poker::CTournamentInfo& t, const gui::CSkinLS& skin)
{
    return tournamentSummaryText(t, skin, skin.getText("dlg.mainlobby.selected-tournament-info-text"));
}

CStringUtf8 tournamentSummaryText(const Poker::CTournamentInfo& t, const gui::CSkinLS& skin,
                                  const CStringUtf8& pattern)
{
    const CStringUtf8 potType = utils::lobbylist::potTypeText(t.m_potType);
    // Stays empty for the games without a pot type; the pattern's last placeholder is then filled
    // with nothing.
    CStringUtf8 potPart;
    // This game is not in the list above, so it must be tested first to get its own wording rather
    // than the general one.
    if (t.m_gameType == 'N')
        potPart = lum::base::formatPlaceholders(skin.getText("dlg.mainlobby.selected-tourn-pot-text-chinese"),
                                                potType);
    else if (!detailsTextsWithoutPotType(t.m_gameType))
        potPart =
            lum::base::formatPlaceholders(skin.getText("dlg.mainlobby.selected-tourn-pot-text"), potType);
    // The bounty has its own money type, so it is appended as formatted text and never added to
    // the buy-in as a number.
    const CStringUtf8 bountyPart =
        t.m_bnty_useKnockout
            ? CStringUtf8(" + ") + utils::formatFunds(t.m_bnty_knockoutValue, t.m_bnty_MoneyType)
            : CStringUtf8();
    // A fee the server leaves unset (-1) counts as none.
    const long long fee = t.m_fee > 0 ? t.m_fee : 0;
    // The '+' also decides how many values the pattern gets: three with it, two without. A buy-in
    // of 1000 and a fee of 100 are formatted as 1000 and 100 in the first case and as 1100 in the
    // second. A skin pattern must have its placeholders to match.
    if (pattern.toStdString().find('+') != std::string::npos)
        return lum::base::formatPlaceholders(pattern, utils::formatFunds(t.m_buyIn, t.m_moneyType),
                                             utils::formatFunds(fee, t.m_moneyType) + bountyPart, potPart);
    return lum::base::formatPlaceholders(
        pattern, utils::formatFunds(t.m_buyIn + fee, t.m_moneyType) + bountyPart, potPart);
}

CStringUtf8 tournamentGameTypeText(const Poker::CTournamentInfo& t, const gui::CSkinLS& skin)
{
    CStringUtf8 text = utils::lobbylist::gameTypeText(t.m_gameType);
    if (!detailsTextsWithoutPotType(t.m_gameType))
        text = utils::lobbylist::potTypeText(t.m_potType) + " " + text;
    // Re-entry wins over multi-entry, so at most one of the two notes appears.
    const bool reEntry = t.hasFlag(Poker::CTournamentInfo::flagReEntry);
    if (t.hasFlag(Poker::CTournamentInfo::flagRapid))
        text += skin.getText("dlg.mainlobby.selected-tournament-info.rapid");
    if (t.m_maxEntries > 1 && !reEntry)
        text +=
            lum::base::formatPlaceholders(skin.getText("dlg.mainlobby.selected-tournament-info.multi-entry"),
                                          CStringUtf8::fromUInt32(t.m_maxEntries));
    // The first entry is not a re-entry, so a limit of 3 is shown as 2 here, while the multi-entry
    // note would show 3. A limit of 0 stays 0 instead of going below zero.
    if (reEntry)
        text += lum::base::formatPlaceholders(
            skin.getText("dlg.mainlobby.selected-tournament-info.re-entry"),
            CStringUtf8::fromUInt32(t.m_maxEntries > 0 ? t.m_maxEntries - 1 : 0));
    return text;
}

uint32_t tournamentPaidPlaces(const std::vector<Poker::CTournamentPrizeDistribution>& prizes)
{
    return static_cast<uint32_t>(cdm::CTournamentsStore::paidPlaces(prizes).size());
}

} // namespace Poker::forms
