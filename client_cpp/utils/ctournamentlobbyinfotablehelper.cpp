/*
 * Builds the rows of a tournament's information table and formats their captions and values on
 * demand. prepareData() takes a snapshot from the tournaments store, derives a visual state from
 * it and, when that state or the snapshot changed, lays out the rows as pairs of property numbers.
 * The row accessors turn those numbers into text through propertyName() and propertyValue(), which
 * read the snapshot, the skin and the current time. So prepareData() has to run before rows are
 * asked for, and again to follow the store, while countdowns advance with each read.
 */
#include "utils/ctournamentlobbyinfotablehelper.h"

#include "cdm/stores/ctournamentsstore.h"
#include "config/clocalizedstringbundle.h"
#include "config/valueconverters.h"
#include "gui/base/cskinls.h"
#include "lum/base/conversions.h"
#include "lum/base/datetime.h"
#include "lum/logging/clogger.h"
#include "utils/imodelservices.h"
#include "utils/lobbydatasources.h"
#include "utils/pokerformatter.h"
#include "utils/qtpokerutils.h"
#include "utils/tournamentlobbyinfocommon.h"

#include <algorithm>

namespace Poker::utils
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;
using namespace tournamentinfo;

namespace
{

lum::base::logging::CLogger s_infoTableLogger("Utils.TournamentInfo");

// In seconds, so 6 hours. Within this time before a scheduled start the remaining time leads its
// row; earlier the date does.
constexpr int64_t kRelativeStartWindow = 21600;

// Indexed by property number, so the order is bound to the cases of propertyValue() and the ids in
// buildRows(). Slot 0 is null because properties start at 1. Neighbours share a caption where they
// are forms of one fact, such as a date and the time left until it: a row shows the caption of its
// first property only.
const char* const kCaptionKeys[41] = {
    nullptr,
    "lbl-registration-at",
    "lbl-registration-at",
    "lbl-registration-at",
    "lbl-tournament-start",
    "lbl-tournament-start",
    "lbl-tournament-start",
    "lbl-tournament-started-at",
    "lbl-finished-at",
    "lbl-cancelled-at",
    "lbl-running-time",
    "lbl-finished-at",
    "lbl-break-time",
    "lbl-next-break",
    "lbl-min-players",
    "lbl-max-players",
    "lbl-rebuy-addon",
    "lbl-starting-stack",
    "lbl-level-info",
    "lbl-next-level-info",
    "lbl-player-position-info",
    "lbl-entrants",
    "lbl-stacks",
    "lbl-registered-players",
    "lbl-players-left",
    "lbl-table-size",
    "lbl-table-speed",
    "lbl-prize-pool",
    "lbl-entry-method",
    "lbl-level-time",
    "lbl-rebuy-number",
    "lbl-rebuy-price",
    "lbl-rebuy-period",
    "lbl-rebuy-made",
    "lbl-addon-available",
    "lbl-addon-available-in",
    "lbl-addon-made",
    "lbl-timed-tourney",
    "lbl-timed-tourney-ends",
    "lbl-bounty-pool",
    "lbl-progressive-knockout",
};

CStringUtf8 number(int64_t value)
{
    return CStringUtf8::fromInt64(value);
}

// Null when there are no data sources or they have no store, so callers check before use.
const cdm::CTournamentsStore* tournamentsStore()
{
    const ILobbyDataSources* sources = lobbyDataSources();
    return sources != nullptr ? sources->tournamentsStore() : nullptr;
}

} // namespace

// The skin is kept as a plain pointer and used by later calls, so it must outlive the helper.
// Nothing is read from the store until prepareData().
CTournamentLobbyInfoTableHelper::CTournamentLobbyInfoTableHelper(const gui::CSkinLS* skin,
                                                                 uint32_t tournamentId)
    : m_skin(skin), m_tournamentId(tournamentId)
{
}

void CTournamentLobbyInfoTableHelper::prepareData()
{
    const cdm::CTournamentsStore* store = tournamentsStore();
    if (store == nullptr)
        return;
    // Copied before the overwrite so that the comparison below can see what changed.
    const CTournamentInfoEx previous = m_info;
    m_info = store->getTournamentInfo(m_tournamentId);
    // The new record is already stored at this point, so with another id rowCount() gives 0 and
    // the old rows are no longer shown.
    if (m_info.m_id != m_tournamentId)
        return;
    // Level data is fetched only in states 'R' and 'S'; in the others a fresh default replaces it,
    // so no earlier level survives a change of state.
    m_level = m_info.m_state == 'R' || m_info.m_state == 'S' ? store->getLevel(m_tournamentId)
                                                             : cdm::CTournamentLevelInfo();
    // The entries have to be gathered before the visual state is computed, since
    // currentVisualState() looks at their late-registration time.
    m_entries.clear();
    const uint32_t count = lobbyDataSources()->countMyTournamentEntries(m_tournamentId);
    for (uint32_t i = 0; i < count; ++i)
        m_entries.push_back(store->getEntryStatus(m_tournamentId, i));
    const int visualState = currentVisualState();
    // Both tests are needed: passing time alone can move the state from 1 to 2 with an unchanged
    // record, and a changed record can call for other optional rows in the same state.
    if (visualState != m_lastVisualState || m_info != previous)
    {
        // Serves beyond this comparison: propertyValue() reads it to choose the late-registration
        // text.
        m_lastVisualState = visualState;
        m_rows.clear();
        buildRows(visualState);
    }
}

// Picks the row layout, 1 to 9, or 0 for none. The letters of m_state and m_tournamentType are
// separate codes, although 'G' and 'S' occur in both.
int CTournamentLobbyInfoTableHelper::currentVisualState() const
{
    switch (m_info.m_state)
    {
    case 'A':
    {
        if (m_info.m_tournamentType == 'G')
            return 5;
        if (m_info.m_tournamentType != 'S')
            return 1;
        int64_t seconds = 0;
        // When the time left cannot be worked out, layout 1 with the date first is used. 21600
        // seconds or fewer give layout 2, 21601 give layout 1.
        if (!secondsUntil(m_info.m_start, serverNowAsString(), seconds))
            return 1;
        return seconds > kRelativeStartWindow ? 1 : 2;
    }
    case 'G':
        if (m_info.m_tournamentType == 'G')
            return 5;
        return m_info.hasFlag(kFlagLateRegistration) ? 4 : 3;
    case 'R':
    case 'S':
        // Layout 6 needs at least one of the user's own entries to have late-registration time
        // left; the checks on the record come first, so the entries are searched only when they
        // can matter.
        if (m_info.m_tournamentType == 'S' && m_info.hasFlag(kFlagLateRegistration) &&
            m_info.m_lateRegistrationTimeLimit != 0 &&
            std::any_of(m_entries.begin(), m_entries.end(),
                        [](const cdm::CTournamentEntryStatus& entry)
                        { return entry.lateRegistrationSecondsLeft(clock()) > 0; }))
            return 6;
        return 7;
    case 'D':
        return 8;
    case 'C':
        return 9;
    default:
        // An unknown state ends in an empty table, because buildRows() adds nothing for 0.
        LUM_LOG_WARN(s_infoTableLogger, "Tournament " + CStringUtf8::fromUInt32(m_info.m_id) +
                                            " has an unknown state " + number(m_info.m_state) +
                                            ": no information rows");
        return 0;
    }
}

void CTournamentLobbyInfoTableHelper::buildRows(int visualState)
{
    // A row is a pair of properties: the first gives the caption and the main value, the second an
    // additional value, with 0 for none.
    auto add = [this](int first, int second = 0) { m_rows.emplace_back(first, second); };
    const bool timed = m_info.m_timedTournamentDuration != 0;
    // These rows need both the feature in the tournament and the caption in the skin, so a skin
    // without the text simply has fewer rows. The end of a timed tournament is added only on
    // request, which the layouts 6 and 7 make.
    auto addOptional = [&](bool timedEnds)
    {
        if (timed && m_skin->hasText("dlg.tournament-lobby.lbl-timed-tourney"))
            add(37);
        if (timedEnds && timed && m_skin->hasText("dlg.tournament-lobby.lbl-timed-tourney-ends"))
            add(38);
        if (m_info.m_bnty_useKnockout && m_skin->hasText("dlg.tournament-lobby.lbl-bounty-pool"))
            add(39);
        if (m_info.m_bnty_useProgressiveKnockout &&
            m_skin->hasText("dlg.tournament-lobby.lbl-progressive-knockout"))
            add(40);
    };
    auto addCommon = [&]()
    {
        add(12);
        add(14);
        add(16);
        add(17);
        addOptional(false);
    };
    switch (visualState)
    {
    case 1:
        add(1, 2);
        add(4, 5);
        addCommon();
        break;
    // The same properties as in layout 1 with each pair reversed, so the remaining time leads and
    // the date follows.
    case 2:
        add(2, 1);
        add(5, 4);
        addCommon();
        break;
    case 3:
        add(2);
        add(5, 4);
        addCommon();
        break;
    case 4:
        add(2, 3);
        add(5, 4);
        addCommon();
        break;
    case 5:
        add(6);
        add(12);
        add(16);
        add(17);
        addOptional(false);
        break;
    case 6:
    case 7:
        // Layout 6 is chosen only with this flag set, so in both layouts the row follows the flag.
        if (visualState == 6 || m_info.hasFlag(kFlagLateRegistration))
            add(3);
        // This is display order, not numeric order: the rebuy row 16 closes the fixed part.
        for (int id : {10, 13, 18, 19, 20, 21, 22, 16})
            add(id);
        addOptional(true);
        break;
    case 8:
        add(7, 10);
        add(20);
        add(21);
        add(8, 11);
        // The bounty rows are added one by one because addOptional() would also bring in the
        // timed-tournament row, which this layout does not have.
        if (m_info.m_bnty_useKnockout && m_skin->hasText("dlg.tournament-lobby.lbl-bounty-pool"))
            add(39);
        if (m_info.m_bnty_useProgressiveKnockout &&
            m_skin->hasText("dlg.tournament-lobby.lbl-progressive-knockout"))
            add(40);
        break;
    case 9:
        add(9, 11);
        add(14);
        add(15);
        if (m_info.m_bnty_useKnockout && m_skin->hasText("dlg.tournament-lobby.lbl-bounty-pool"))
            add(39);
        if (m_info.m_bnty_useProgressiveKnockout &&
            m_skin->hasText("dlg.tournament-lobby.lbl-progressive-knockout"))
            add(40);
        break;
    default:
        break;
    }
}

// rowProperty(), rowName() and rowValues() check their index against this count, so rows left from
// an earlier record are out of their reach once the id no longer matches.
int CTournamentLobbyInfoTableHelper::rowCount() const
{
    return m_info.m_id != m_tournamentId ? 0 : static_cast<int>(m_rows.size());
}

int CTournamentLobbyInfoTableHelper::rowProperty(int row) const
{
    return row >= 0 && row < rowCount() ? m_rows[static_cast<size_t>(row)].first : 0;
}

CStringUtf8 CTournamentLobbyInfoTableHelper::rowName(int row) const
{
    return row >= 0 && row < rowCount() ? propertyName(m_rows[static_cast<size_t>(row)].first)
                                        : CStringUtf8();
}

std::pair<CStringUtf8, CStringUtf8> CTournamentLobbyInfoTableHelper::rowValues(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const auto& [first, second] = m_rows[static_cast<size_t>(row)];
    return {propertyValue(first), second != 0 ? propertyValue(second) : CStringUtf8()};
}

// Either half of a pair counts: in layout 1 both 4 and 5 find row 1, which holds (4, 5). The
// result is -1 when no row has the property.
int CTournamentLobbyInfoTableHelper::findRow(int property) const
{
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].first == property || m_rows[i].second == property)
            return static_cast<int>(i);
    return -1;
}

CStringUtf8 CTournamentLobbyInfoTableHelper::tr(const char* key) const
{
    return m_skin->getText(key);
}

CStringUtf8 CTournamentLobbyInfoTableHelper::noneText() const
{
    return tr("common-string.none-value");
}

CStringUtf8 CTournamentLobbyInfoTableHelper::money(int64_t value) const
{
    return formatFunds(value, m_info.m_moneyType, true, true, false);
}

// Chips are formatted with money type 'T', whatever money the tournament is paid in.
CStringUtf8 CTournamentLobbyInfoTableHelper::chips(int64_t value) const
{
    return formatFunds(value, 'T', true, true, false);
}

CStringUtf8 CTournamentLobbyInfoTableHelper::propertyName(int property) const
{
    // Keeps the lookup in kCaptionKeys inside the array and off its null slot 0.
    if (property < 1 || property > 40)
    {
        LUM_LOG_ERROR(s_infoTableLogger,
                      "CTournamentLobbyInfoTableHelper::propertyName: unhandled property!");
        return CStringUtf8();
    }
    const CStringUtf8 prefix("dlg.tournament-lobby.");
    // Properties 3 and 4 share a general caption with their neighbours. A skin that has the more
    // exact text gets that one; the others fall through to the table.
    if (property == 3 && m_skin->hasText(prefix + "lbl-late-registration"))
        return m_skin->getText(prefix + "lbl-late-registration");
    if (property == 4 && m_info.m_tournamentType == 'S' &&
        m_skin->hasText(prefix + "lbl-tournament-start-at"))
        return m_skin->getText(prefix + "lbl-tournament-start-at");
    // Levels are counted from 0 in the data, so level 0 is shown as 1.
    if (property == 18)
        return formatPlaceholders(m_skin->getText(prefix + "lbl-level-info"), number(m_level.level + 1));
    return m_skin->getText(prefix + kCaptionKeys[property]);
}

int64_t CTournamentLobbyInfoTableHelper::liveLevelSeconds(int32_t stored) const
{
    // The stored seconds applied at receivedAt, so the time since then is taken off: 300 received
    // 40 seconds ago gives 260, and after 350 seconds the result is 0 rather than negative.
    return std::max<int64_t>(stored - (nowSeconds() - m_level.receivedAt), 0);
}

CStringUtf8 CTournamentLobbyInfoTableHelper::levelText(bool next) const
{
    const int32_t gt = m_info.m_gameType;
    const bool anteOnly = m_info.hasFlag(kFlagAnteOnly);
    const CStringUtf8 stakesWord = CLocalizedStringBundle::instanceGetText(
        anteOnly || gt == 'K' || gt == 'R' || gt == 'S' || gt == 'T' ? "common-string.tournament.stakes"
                                                                     : "common-string.tournament.blinds");
    const int64_t small = next ? m_level.nextBlind : m_level.currentBlind;
    // The big blind is derived, not stored: 50 gives 100. The formats for Chinese and ante-only
    // games use the small amount alone.
    const int64_t big = 2 * small;
    const int64_t ante = next ? m_level.nextAnte : m_level.currentAnte;
    const bool chinese = isChinesePokerGame(gt);
    CStringUtf8 text;
    if (ante > 0)
    {
        if (chinese)
            text = formatPlaceholders(
                tr("common-string.tournament.unit-cost-ante-fmt"),
                formatPlaceholders(tr("common-string.table-stakes-chinese-fmt-ext"), chips(small)),
                chips(ante));
        else if (anteOnly || gt == 'K')
            text = formatPlaceholders(tr("common-string.tournament.stakes-ante-only-fmt"), chips(small),
                                      chips(ante));
        else
            text = stakesWord + " " +
                   formatPlaceholders(tr("common-string.tournament.blinds-fmt"), chips(small), chips(big),
                                      chips(ante));
    }
    else if (chinese)
        text = formatPlaceholders(tr("common-string.table-stakes-chinese-fmt-ext"), chips(small));
    else if (gt == 'K')
    {
        return formatPlaceholders(tr("common-string.tournament.stakes-ante-only-no-ante-fmt"), chips(small));
    }
    else
        text =
            stakesWord + " " +
            formatPlaceholders(tr("common-string.tournament.blinds-no-ante-fmt"), chips(small), chips(big));
    // The current level's text is complete here, and so is the next level's when there is no level
    // time to announce.
    if (!next || m_level.levelTime <= 0)
        return text;
    // During a break the stored level time is shown as it is; otherwise it is counted down from
    // the moment it arrived.
    const int64_t seconds =
        m_info.hasFlag(kFlagBreak) ? m_level.levelTime : liveLevelSeconds(m_level.levelTime);
    return formatPlaceholders(tr("dlg.tournament-lobby.lbl-next-level-info-val"),
                              timePeriodText(seconds, false, false), text);
}

// Computes the text of one property anew at each call; the case labels are the indexes of
// kCaptionKeys. Many properties that do not apply give the skin's "none" text, so their row keeps
// its place instead of vanishing.
CStringUtf8 CTournamentLobbyInfoTableHelper::propertyValue(int property) const
{
    const CTournamentInfoEx& u = m_info;
    const int32_t state = u.m_state;
    const bool rebuy = u.hasFlag(kFlagRebuy);
    const bool addon = u.hasFlag(kFlagAddon);
    auto period = [this](int64_t seconds) { return timePeriodText(seconds, false, false); };
    switch (property)
    {
    case 1:
        return state == 'A' ? dateTimeText(u.m_regDate) : tr("dlg.tournament-lobby.lbl-registration-running");
    case 2:
        return state == 'A' ? timeFromNowText(u.m_regDate, false, false)
                            : tr("dlg.tournament-lobby.lbl-registration-running");
    case 3:
    {
        if (!u.hasFlag(kFlagLateRegistration))
            return noneText();
        // While the tournament runs, the time left for the user's entry 0 is read afresh from the
        // store; otherwise the general limit is shown in whole minutes. The layout tested here is
        // the one from the last prepareData().
        if ((m_lastVisualState == 6 || m_lastVisualState == 7) && state == 'R')
        {
            if (u.m_numPlayersRegistered == 0)
                return noneText();
            const cdm::CTournamentsStore* store = tournamentsStore();
            const int64_t left =
                store != nullptr
                    ? store->getEntryStatus(m_tournamentId, 0).lateRegistrationSecondsLeft(clock())
                    : 0;
            return left > 0 ? formatPlaceholders(tr("dlg.tournament-lobby.lbl-late-registration-finish"),
                                                 period(left))
                            : noneText();
        }
        return formatPlaceholders(tr("dlg.tournament-lobby.lbl-late-registration-availability"),
                                  timePeriodText(u.m_lateRegistrationTimeLimit, false, true));
    }
    case 4:
        if (u.m_tournamentType == 'S')
            return dateTimeText(u.m_start);
        return u.m_tournamentType == 'G' ? tr("dlg.tournament-lobby.sitandgo-tournament")
                                         : tr("dlg.tournament-lobby.manual-start");
    case 5:
        return u.m_tournamentType == 'S' ? timeFromNowText(u.m_start, false, false) : noneText();
    case 6:
        return formatPlaceholders(tr("dlg.tournament-lobby.sitandgo-tournament-start"), number(u.m_maxPl));
    case 7:
        return dateTimeText(u.m_start);
    case 8:
    case 9:
        return dateTimeText(u.m_le);
    case 10:
        return timeFromNowText(u.m_start, state == 'D', false);
    case 11:
        return timeFromNowText(u.m_le, true, false);
    case 12:
    {
        const ILobbyDataSources* sources = lobbyDataSources();
        const int64_t s = sources != nullptr ? sources->synchronizedBreakInSeconds() : 0;
        // The source's figure is subtracted from 3600: 600 shows a period of 3000 seconds. A
        // figure of 0, or one of 3600 and more, gives the "none" text.
        if (s != 0 && u.hasFlag(kFlagSynchronizedBreaks) && 3600 - s > 0)
            return formatPlaceholders(tr("dlg.tournament-lobby.lbl-break-time-val"), period(3600 - s));
        return noneText();
    }
    case 13:
        // On a break resumeTime is counted down, otherwise breakTime; both go through
        // liveLevelSeconds() and so stop at 0.
        if (u.hasFlag(kFlagBreak))
            return formatPlaceholders(tr("dlg.tournament-lobby.lbl-is-on-break"),
                                      period(liveLevelSeconds(m_level.resumeTime)));
        if (m_level.breakTime > 0)
            return timePeriodText(liveLevelSeconds(m_level.breakTime), true, false);
        return noneText();
    case 14:
        return number(u.m_minPlrs);
    case 15:
        return number(u.m_maxPl);
    case 16:
        if (!rebuy)
            return tr("dlg.tournament-lobby.lbl-rebuy-addon-disallowed");
        return addon ? tr("dlg.tournament-lobby.lbl-rebuy-addon-allowed")
                     : tr("dlg.tournament-lobby.lbl-rebuy-allowed");
    case 17:
    {
        // Buy-in and fee can be summed only in one money type: 1000 and 100 then show as 1100.
        // With the fee in another type the two amounts are formatted separately and joined by a
        // plus sign.
        const CStringUtf8 price = entryFeeMoneyType(u) == u.m_moneyType
                                      ? money(u.m_buyIn + u.m_fee)
                                      : money(u.m_buyIn) + " + " + formatFunds(u.m_fee, entryFeeMoneyType(u));
        return formatPlaceholders(tr("dlg.tournament-lobby.lbl-tourn-money"), chips(u.m_startFunds), price);
    }
    case 18:
        return levelText(false);
    case 19:
        return levelText(true);
    case 20:
    {
        const ILobbyDataSources* sources = lobbyDataSources();
        if ((state == 'R' || state == 'D') && sources != nullptr &&
            sources->isRegisteredInTournament(m_tournamentId))
        {
            // In state 'D' the position is set against the registered players less the kicked
            // ones, so 90 with 3 kicked gives 87; in state 'R' against the players left. The cast
            // makes the subtraction 64-bit.
            const int64_t of = state == 'D'
                                   ? static_cast<int64_t>(u.m_numPlayersRegistered) - u.m_numPlayersKicked
                                   : static_cast<int64_t>(u.m_numPlayersLeft);
            return formatPlaceholders("%1/%2", number(playerPosition(m_tournamentId)), number(of));
        }
        return noneText();
    }
    case 21:
    {
        const cdm::CTournamentsStore* store = tournamentsStore();
        // Tables are asked for only in states 'R' and 'S'. Elsewhere the count is 0, which picks
        // the short text without tables and players left.
        const size_t tables =
            (state == 'R' || state == 'S') && store != nullptr ? store->getIntList(m_tournamentId).size() : 0;
        if (tables != 0)
            return formatPlaceholders(tr("dlg.tournament-lobby.lbl-entrants-val-full"),
                                      number(u.m_numPlayersRegistered), number(static_cast<int64_t>(tables)),
                                      number(u.m_numPlayersLeft));
        return formatPlaceholders(tr("dlg.tournament-lobby.lbl-entrants-val"),
                                  number(u.m_numPlayersRegistered));
    }
    case 22:
    {
        CStacks stacks;
        // The stacks are filled in by the call, so they may be used only when it returns true.
        if ((state == 'R' || state == 'S') && tournamentStacks(m_tournamentId, stacks))
            return formatPlaceholders(tr("dlg.tournament-lobby.lbl-stacks-val"), chips(stacks.largest),
                                      chips(stacks.average), chips(stacks.smallest));
        return noneText();
    }
    case 23:
        return state == 'A' ? noneText() : number(u.m_numPlayersRegistered);
    case 24:
        return state == 'R' || state == 'S' ? number(u.m_numPlayersLeft) : noneText();
    case 25:
        return number(u.m_tblSize);
    case 26:
        return gameSpeedConverter().findByValue(u.m_speed).text;
    case 27:
    {
        const CStringUtf8 pool = spinAndGoPrizePoolText(u);
        return pool.empty() ? noneText() : pool;
    }
    case 28:
        switch (u.m_entryMethod)
        {
        case 'M':
            return tr("dlg.tournament-lobby.lbl-entry-method.money-only");
        case 'T':
            return tr("dlg.tournament-lobby.lbl-entry-method.tickets-only");
        case 'B':
            return tr("dlg.tournament-lobby.lbl-entry-method.money-and-tickets");
        default:
            return noneText();
        }
    case 29:
        return timePeriodText(u.m_lvlTime, false, true);
    case 30:
        if (!rebuy)
            return noneText();
        // An allowed number of 0 has a text of its own and is not shown as a figure.
        return u.m_numRebuyAllowed == 0 ? tr("dlg.tournament-lobby.lbl-rebuy-number-value")
                                        : number(u.m_numRebuyAllowed);
    case 31:
    {
        if (!rebuy)
            return noneText();
        CStringUtf8 cost = money(u.m_rebuyChipsCost);
        if (u.m_rebuyFee != 0 && m_skin->hasText("dlg.tournament-lobby.lbl-rebuy-addon-fee-tip-row"))
            cost = formatPlaceholders(tr("dlg.tournament-lobby.lbl-rebuy-addon-fee-tip-row"), cost,
                                      money(u.m_rebuyFee));
        return formatPlaceholders(tr("dlg.tournament-lobby.lbl-rebuy-price-value"),
                                  chips(u.m_rebuyChipsAmount), cost);
    }
    case 32:
        return rebuy ? period(u.m_rebuyTimeLimit) : noneText();
    case 33:
        return rebuy ? number(u.m_numberOfRebuyMade) : noneText();
    case 34:
        return addon
                   ? formatPlaceholders(tr("dlg.tournament-lobby.lbl-addon-available.yes"),
                                        chips(u.m_addonChipsAmount), money(u.m_addonChipsCost + u.m_addonFee))
                   : tr("dlg.tournament-lobby.lbl-addon-available.no");
    case 35:
        // The first entry with rebuy time on record decides. On a break its stored seconds are
        // shown unchanged; otherwise the time left by the clock, not below 0.
        if (addon)
            for (const cdm::CTournamentEntryStatus& entry : m_entries)
                if (entry.secondsToRebuyPeriodEnd > 0)
                    return period(u.hasFlag(kFlagBreak) ? entry.secondsToRebuyPeriodEnd
                                                        : std::max(entry.rebuySecondsLeft(clock()), 0));
        return noneText();
    case 36:
        return addon ? number(u.m_numberOfAddonMade) : noneText();
    case 37:
    {
        const int64_t duration = u.m_timedTournamentDuration;
        if (duration != 0)
            return m_skin->hasText("dlg.tournament-lobby.lbl-timed-tourney.yes")
                       ? formatPlaceholders(tr("dlg.tournament-lobby.lbl-timed-tourney.yes"),
                                            period(duration))
                       : period(duration);
        return m_skin->hasText("dlg.tournament-lobby.lbl-timed-tourney.no")
                   ? tr("dlg.tournament-lobby.lbl-timed-tourney.no")
                   : CStringUtf8("-");
    }
    case 38:
        if (u.m_timedTournamentDuration != 0 && u.m_start != lum::base::emptyDateTime())
        {
            try
            {
                // The end is the start plus seat time plus duration: 60 and 3600 give 3660 seconds
                // after the start. The cast widens the sum to 64 bits before the addition.
                return timeFromNowText(
                    lum::base::addSecondsToDateTime(u.m_start, static_cast<int64_t>(u.m_seatTime) +
                                                                   u.m_timedTournamentDuration),
                    false, false);
            }
            catch (const std::exception&)
            {
                // An exception from the date arithmetic is caught here, so a bad start costs only
                // this value, which falls through to the "none" text, and not the whole table.
                LUM_LOG_WARN(s_infoTableLogger, "Unreadable tournament start: " + u.m_start);
            }
        }
        return noneText();
    case 39:
        return formatPlaceholders(tr("dlg.tournament-lobby.lbl-bounty-pool-value"),
                                  formatFunds(u.m_bnty_knockoutValue, u.m_bnty_MoneyType, true, true, false));
    // The amount and money type are those of property 39; only the text around them differs.
    case 40:
        return formatPlaceholders(tr("dlg.tournament-lobby.lbl-progressive-knockout-value"),
                                  formatFunds(u.m_bnty_knockoutValue, u.m_bnty_MoneyType, true, true, false));
    default:
        LUM_LOG_ERROR(s_infoTableLogger,
                      "CTournamentLobbyInfoTableHelper::propertyValue: unhandled property!");
        return CStringUtf8();
    }
}

CStringUtf8 CTournamentLobbyInfoTableHelper::timePeriodText(int64_t seconds, bool withLabel,
                                                            bool wholeMinutes) const
{
    // Integer division drops the odd seconds: 125 becomes 120. The clamp has to come before the
    // cast to int, which would otherwise change a value outside the 32-bit range.
    int64_t s = wholeMinutes ? seconds / 60 * 60 : seconds;
    s = std::clamp<int64_t>(s, INT32_MIN, INT32_MAX);
    return formatTimePeriod(*m_skin, static_cast<int>(s), withLabel);
}

CStringUtf8 CTournamentLobbyInfoTableHelper::dateTimeText(const CStringUtf8& dateTime) const
{
    CStringUtf8 pattern =
        CLocalizedStringBundle::instanceGetText("dlg.tournament-lobby.info-table-helper.date-time-td-format");
    // The localized pattern names time and date by the letters "t" and "d": "d t" becomes "%2 %1",
    // which lets each language choose the order. The letters are replaced wherever they stand, so
    // the pattern cannot hold words that contain them.
    replaceAll(pattern, "t", "%1");
    replaceAll(pattern, "d", "%2");
    return formatPlaceholders(pattern, m_skin->formatTime(dateTime, tr("dlg.tournament-lobby.time-format")),
                              m_skin->formatDate(dateTime, tr("dlg.tournament-lobby.date-format")));
}

CStringUtf8 CTournamentLobbyInfoTableHelper::timeFromNowText(const CStringUtf8& dateTime, bool withLabel,
                                                             bool wholeMinutes) const
{
    // A date that is not set gives an empty text, while one whose distance cannot be worked out
    // gives the "none" text below.
    if (!isSetDateTime(dateTime))
        return CStringUtf8();
    int64_t seconds = 0;
    // Measured from the server's time rather than the local clock, like the choice between layouts
    // 1 and 2.
    if (!secondsUntil(dateTime, serverNowAsString(), seconds))
        return noneText();
    return timePeriodText(seconds, withLabel, wholeMinutes);
}

} // namespace Poker::utils
