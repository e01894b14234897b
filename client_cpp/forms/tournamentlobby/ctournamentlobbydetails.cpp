/*
 * Brings the lobby window into line with the tournament's store record. refreshTournament sends
 * the requests the current state calls for and runs refreshAll, which rebuilds the lists, the
 * detail labels and the counters. EnableControls separately picks which one of the four entry
 * buttons is shown, using isEntryOpen, reEntryMark and entriesInPlay. State, entry method and
 * tournament type are single-character codes, and isState tests a code against a set of letters.
 * Labels are looked up by path and may be absent from a skin, so the code checks for null before
 * writing to them.
 */
#include "forms/tournamentlobby/ctournamentlobby.h"

#include "cdm/customtext.h"
#include "cdm/stores/ctournamentsstore.h"
#include "config/valueconverters.h"
#include "forms/tournamentlobby/itournamentlobbyservices.h"
#include "forms/tournamentlobby/tournamentlobbyhelpers.h"
#include "lum/base/conversions.h"
#include "scl/ui/istatic.h"
#include "utils/imodelservices.h"
#include "utils/pokerformatter.h"
#include "utils/tournamentprizelines.h"

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;
using namespace tournamentlobby;

// --- refresh ---------------------------------------------------------------------------------

Poker::CTournamentInfoEx CTournamentLobby::storeRecord() const
{
    // Returns a copy, so a caller's record stays the same while the store changes. Without a store
    // the result is a default record, which is why callers that depend on real data compare m_id
    // first.
    const cdm::CTournamentsStore* store = tournaments();
    return store ? store->getTournamentInfo(m_tournamentId) : Poker::CTournamentInfoEx();
}

// Requests and redraws for the current state. The record is read once at the top, so all the
// decisions below refer to the same snapshot.
void CTournamentLobby::refreshTournament()
{
    const Poker::CTournamentInfoEx info = storeRecord();
    ITournamentLobbyServices& services = tournamentLobbyServices();
    // Subscribing needs a known tournament server; until there is one the step is skipped, and a
    // later refresh can make it.
    if (isState(info.m_state, "RS") && services.knowsTournamentServer(m_tournamentId))
        services.requestSubscribeTournament(m_tournamentId, this);
    // Entry status matters for a running rebuy tournament and for type 'S' with a late
    // registration limit. In the second case isEntryOpen later reads the remaining time from these
    // per-entry records.
    if ((info.m_state == 'R' && info.hasFlag(Poker::CTournamentInfo::flagRebuy)) ||
        (isState(info.m_state, "RS") && info.m_tournamentType == 'S' &&
         info.m_lateRegistrationTimeLimit != 0))
    {
        const uint32_t entries = services.countMyTournamentEntries(m_tournamentId);
        for (uint32_t i = 0; i < entries; ++i)
            services.requestPlayerInTournamentStatus(m_tournamentId, i, this);
    }
    refreshAll();
    // Satellites are requested in states 'G' and 'A' for entry methods 'T' and 'B', when the skin
    // has the list. The pending check keeps frequent refreshes from piling up equal requests.
    if (isState(info.m_state, "GA") && isState(info.m_entryMethod, "TB") && m_lstSatellites->isWindow() &&
        !services.hasPendingRequestWithField(kSatellitesRequest, "tournamentId", m_tournamentId))
        services.requestGrantTicketTournamentSatellites(m_tournamentId, this);
    // Prizes are requested only when the record differs from the one seen at the last refresh. The
    // stored copy must therefore be replaced after this comparison, never before it.
    if (!(info == m_tournamentInfo))
        services.requestTournamentPrizeDistribution(m_tournamentId, this);
    m_tournamentInfo = info;
}

void CTournamentLobby::refreshAll()
{
    // Leaves before m_refreshing is set, so the flag cannot stay on when there is no window.
    if (!isWindow())
        return;
    // Stays set until the whole rebuild is finished, so code that runs because of these list
    // changes can tell them from the player's own actions.
    m_refreshing = true;
    refreshTablesList();
    refreshTablePlayers();
    // The grid to show depends on the players' prizes: read them first.
    if (const cdm::CTournamentsStore* store = tournaments())
        m_players = store->getList(m_tournamentId);
    showPlayersList();
    if (const cdm::CTournamentsStore* store = tournaments())
        m_players = store->getList(m_tournamentId);
    // Sorting is applied after the data has been read, and to the grid that showPlayersList has
    // just made the visible one.
    visiblePlayersGrid()->applySortIndicator();
    refreshTournamentDetails();
    m_infoTable.prepareData();
    m_lstInfo->applySortIndicator();
    m_lstPrizeDistribution->applySortIndicator();

    const Poker::CTournamentInfoEx info = storeRecord();
    // The satellites list and the pair of tables and details lists take turns in the window. One
    // flag drives both loops below, so exactly one of the two sets is meant to be on show.
    const bool satellitesView =
        m_lstSatellites->isWindow() && isState(info.m_state, "GA") && isState(info.m_entryMethod, "BT");
    for (scl::IWindow* w :
         {scl::WIN(label("/lstsatellites_bg")), scl::WIN(label("/lblcapsatelliteslist")),
          scl::WIN(m_chkSatellitesInReg.get()), static_cast<scl::IWindow*>(m_lstSatellites.get())})
        setVisible(w, satellitesView);
    for (scl::IWindow* w :
         {scl::WIN(label("/lsttables_bg")), scl::WIN(label("/lblcaptableslist")),
          static_cast<scl::IWindow*>(m_lstTables.get()), scl::WIN(label("/lstdetails_bg")),
          scl::WIN(label("/lblcapplayerslist")), static_cast<scl::IWindow*>(m_lstDetails.get())})
        setVisible(w, !satellitesView);
    // The count comes from m_satelliteOrder, so it is the number of rows listed and not the number
    // of satellites loaded.
    if (scl::IStatic* caption = label("/lblcapsatelliteslist"); caption && satellitesView)
        scl::WIN(caption)->setText(
            formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.lbl-satellites-list"),
                               decimal(m_satelliteOrder.size())));
    m_refreshing = false;
}

void CTournamentLobby::setVisible(scl::IWindow* window, bool visible)
{
    // Acts only when the visibility really has to change: hidden and wanted visible, or shown and
    // wanted hidden. Null and windowless controls are accepted and skipped, so callers can pass
    // optional labels directly.
    if (window && window->isWindow() && window->isHidden() == visible)
        window->showWindow(visible);
}

CStringUtf8 CTournamentLobby::money(int64_t amount, int32_t moneyType) const
{
    return utils::formatFunds(amount, moneyType, true, true);
}

// Fills the detail labels from one copy of the record. It can be called on its own, as the
// satellites check box does, so it tests for a window itself.
void CTournamentLobby::refreshTournamentDetails()
{
    if (!isWindow())
        return;
    const Poker::CTournamentInfoEx info = storeRecord();
    // Writes a label if the skin has it and, on request, repeats the text as a tooltip for cases
    // where the label is too narrow.
    auto set = [this](const char* path, const CStringUtf8& text, bool tooltip)
    {
        if (scl::IStatic* l = label(path))
        {
            scl::WIN(l)->setText(text);
            if (tooltip)
                scl::CTRL(l)->setToolTip(text);
        }
    };
    // Stands in for empty prize texts and for a zero count of paid places.
    const CStringUtf8 none = gui::CSkinLS::getText("common-string.none-value");

    const CStringUtf8 comment = info.m_extraText;
    if (scl::IStatic* l = label("/lblinfotourncomment"))
    {
        // The label and the tooltip treat the text differently: the label gets it through literal,
        // while the tooltip is rich text, so the comment is escaped before it is wrapped in a
        // paragraph. An empty comment gives an empty tooltip instead of an empty paragraph.
        scl::WIN(l)->setText(literal(comment) + "\n");
        scl::CTRL(l)->setToolTip(comment.empty() ? CStringUtf8() : "<p>" + cdm::escapeHtml(comment) + "</p>");
    }
    set("/lblinfotournid",
        formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-id"), decimal(info.m_id)),
        false);
    // In states 'A', 'C' and 'G' the list holds registrations, so its caption carries their
    // number. In other states it is a list of results.
    if (scl::IStatic* l = label("/lblcapresultslist"))
        scl::WIN(l)->setText(isState(info.m_state, "ACG")
                                 ? formatPlaceholders(gui::CSkinLS::getText(
                                                          "dlg.tournament-lobby.lbl-registered-players-list"),
                                                      decimal(info.entrants()))
                                 : gui::CSkinLS::getText("dlg.tournament-lobby.lbl-results-list"));

    // Game.
    CStringUtf8 game = gameTypeConverter().findByValue(info.m_gameType).text;
    if (info.hasFlag(Poker::CTournamentInfo::flagRapid))
        game += gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-game.rapid");
    // Several entries and re-entry exclude each other here: with flagReEntry set, m_maxEntries is
    // described by the re-entry text alone.
    if (info.m_maxEntries >= 2 && !info.hasFlag(Poker::CTournamentInfo::flagReEntry))
        game += formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-game.multi-entry"),
                                   decimal(info.m_maxEntries));
    // The first entry is not a re-entry, so a maximum of 3 is shown as 2. A maximum of 0 stays 0
    // and does not go below it.
    if (info.hasFlag(Poker::CTournamentInfo::flagReEntry))
        game += formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-game.re-entry"),
                                   decimal(info.m_maxEntries > 0 ? info.m_maxEntries - 1 : 0));
    const CStringUtf8 pot = potTypeConverter().findByValue(info.m_potType).text;
    const bool potless = isState(info.m_gameType, "#FILMU");
    CStringUtf8 gameText =
        info.hasFlag(Poker::CTournamentInfo::flagRebuy)
            ? formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-game-no-money-type"),
                                 game, potless ? CStringUtf8() : pot)
            : formatPlaceholders(
                  gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-game-no-money-type-no-rebuy"), game,
                  potless ? pot : CStringUtf8());
    if (info.hasFlag(Poker::CTournamentInfo::flagShootout))
        gameText += gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-game-shootout");
    set("/lblinfotourngame", gameText, true);

    // Buy-in.
    const bool knockout = info.m_bnty_useKnockout && info.m_bnty_knockoutValue > 0;
    // Empty without an active knockout, so it can be appended without a further check. The ticket
    // text below is the one form that leaves it out.
    const CStringUtf8 suffix =
        knockout ? formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-knockout"),
                                      money(info.m_bnty_knockoutValue, info.m_bnty_MoneyType))
                 : CStringUtf8();
    CStringUtf8 buyIn;
    if (info.m_entryMethod == 'T')
        buyIn = gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-buy-in-ticket");
    else if (info.m_fee <= 0)
        buyIn =
            formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-buy-in-no-entry-fee"),
                               money(info.m_buyIn, info.m_moneyType)) +
            suffix;
    else
    {
        // The skin text decides how the price is shown. If it contains a plus sign, the buy-in and
        // the fee are passed separately, such as 1000 and 100; otherwise it gets one sum, 1100. A
        // changed text must keep its placeholders in step with this.
        const CStringUtf8 format = gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-buy-in-entry-fee");
        buyIn = (format.toStdString().find('+') != std::string::npos
                     ? formatPlaceholders(format, money(info.m_buyIn, info.m_moneyType),
                                          money(info.m_fee, info.m_moneyType))
                     : formatPlaceholders(format, money(info.m_buyIn + info.m_fee, info.m_moneyType))) +
                suffix;
    }

    // Name, state, buy-in.
    CStringUtf8 name = info.m_name;
    // Money type 'P' adds the play money mark to the name, so that it also appears when the name
    // label carries the whole caption.
    if (info.m_moneyType == 'P')
        name += gui::CSkinLS::getText("common-string.play-money-shortcut");
    // While the late registration flag is set, its text replaces the ordinary name of the state.
    const CStringUtf8 state = info.hasFlag(Poker::CTournamentInfo::flagLateRegistration)
                                  ? gui::CSkinLS::getText("dlg.tournament-lobby.tournament-state")
                                  : tournamentStateConverter().findByValue(info.m_state).text;
    scl::IStatic* stateLabel = label("/lblinfotournstate");
    scl::IStatic* buyInLabel = label("/lblinfotournbuyin");
    // A skin may leave these labels out or hide them, and then their content has to go somewhere
    // else.
    const bool stateShown = stateLabel && !scl::WIN(stateLabel)->isHidden();
    const bool buyInShown = buyInLabel && !scl::WIN(buyInLabel)->isHidden();
    CStringUtf8 nameText = name;
    // Both labels must be usable. If either is missing or hidden, the name label takes the name,
    // the buy-in and the state together, so no part is lost.
    if (stateShown && buyInShown)
    {
        scl::WIN(stateLabel)->setText(state);
        scl::WIN(buyInLabel)->setText(buyIn);
        scl::CTRL(buyInLabel)->setToolTip(buyIn);
    }
    else
        nameText = formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-caption"), name,
                                      buyIn, state);
    if (scl::IStatic* l = label("/lblinfotournname"))
    {
        // The label shows the text through literal, while the tooltip receives it unchanged.
        scl::WIN(l)->setText(literal(nameText));
        scl::CTRL(l)->setToolTip(nameText);
    }
    if (label("/lblinfotournname_bntyreward"))
        set("/lblinfotournname_bntyreward", utils::knockoutRewardsText(info, false), true);
    if (label("/lbltourntitle"))
        set("/lbltourntitle", literal(info.m_name), true);

    // Prize pools.
    auto orNone = [&none](const CStringUtf8& text) { return text.empty() ? none : text; };
    set("/lblprizepool", orNone(utils::spinAndGoPrizePoolText(info)), false);
    set("/lblregprizepool", orNone(money(info.prizePool(), info.m_moneyType)), false);
    set("/lblbountyprizepool", orNone(money(info.m_bountyPrizePool, info.m_bnty_MoneyType)), false);
    // Without a bounty pool the split makes no sense, so both the regular and the bounty figures
    // are hidden along with their captions. The total in /lblprizepool stays.
    const bool bountyPool = info.m_bountyPrizePool > 0;
    for (const char* path :
         {"/lblregprizepool", "/lblregprizepoolcap", "/lblbountyprizepool", "/lblbountyprizepoolcap"})
        if (scl::IStatic* l = label(path))
            setVisible(scl::WIN(l), bountyPool);

    if (scl::IStatic* img = label("/lblprizepoolimg"))
    {
        const uint32_t entrants = info.entrants();
        CStringUtf8 tip;
        // States 'D' and 'R' get the full breakdown with buy-ins, rebuys and add-ons. Earlier
        // states have just the number of entrants to show.
        if (isState(info.m_state, "DR"))
        {
            // A finished tournament counts those who took part, a running one those who are left.
            // With 100 entrants and 7 who did not take part, the finished count is 93. The min
            // keeps the unsigned subtraction from wrapping when the record's numbers do not agree.
            const uint32_t counted = info.m_state == 'D'
                                         ? entrants - std::min(entrants, info.m_numPlayersNotParticipated)
                                         : info.m_numPlayersLeft;
            tip = formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.prize-tip-entrants"),
                                     decimal(counted));
            // Players who came with a ticket made no buy-in, so they are taken off too: 100
            // entrants, 7 absent and 13 with tickets leave 80. The same min holds the result at
            // zero or above.
            const uint32_t paid = entrants - std::min(entrants, info.m_numPlayersNotParticipated +
                                                                    info.m_numPlayersWithTickets);
            tip += formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.prize-tip-num-buyins-made"),
                                      decimal(paid));
            if (info.hasFlag(Poker::CTournamentInfo::flagRebuy))
                tip +=
                    formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.prize-tip-num-rebuy-made"),
                                       decimal(info.m_numberOfRebuyMade));
            if (info.hasFlag(Poker::CTournamentInfo::flagAddon))
                tip +=
                    formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.prize-tip-num-addon-made"),
                                       decimal(info.m_numberOfAddonMade));
        }
        else
            tip = formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.prize-tip-entrants"),
                                     decimal(entrants));
        scl::CTRL(img)->setToolTip(
            formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.lbl-tip-val"), tip));
    }

    // Prize places: ranges merged, an open end reaches the entrants.
    if (scl::IStatic* places = label("/lblprizeplacesnum"))
    {
        // The entrants are needed because a prize range with an open end has no upper place of its
        // own.
        const uint64_t count = utils::paidPlaceCount(m_prizes, info.entrants());
        scl::WIN(places)->setText(count == 0 ? none : decimal(count));
    }

    scl::IStatic* distributionInfo = label("/lblprizedistributioninfo");
    // A timed tournament with prize type 'E' or 'S' has no fixed places to list, so a sentence
    // replaces the prize list. This needs the label for that sentence; with a skin that lacks it
    // the list stays visible.
    const bool special = info.m_timedTournamentDuration != 0 &&
                         isState(info.m_playingTimeoutPrizeType, "ES") && distributionInfo != nullptr;
    setVisible(m_lstPrizeDistribution.get(), !special);
    setVisible(scl::WIN(label("/lblprizeplacesnumcap")), !special);
    setVisible(scl::WIN(label("/lblprizeplacesnum")), !special);
    if (distributionInfo)
    {
        setVisible(scl::WIN(distributionInfo), special);
        // The text is cleared in the ordinary case, so an old explanation does not linger in the
        // hidden label.
        scl::WIN(distributionInfo)
            ->setText(!special ? CStringUtf8()
                               : gui::CSkinLS::getText(
                                     info.m_playingTimeoutPrizeType == 'E'
                                         ? "dlg.tournament-lobby.lbl-equal-prizes-distribution-info"
                                         : "dlg.tournament-lobby.lbl-stack-based-prizes-distribution-info"));
    }
    refreshTableCounters();
}

// Kept apart from the other details so that the counters can be updated without redoing the whole
// text block.
void CTournamentLobby::refreshTableCounters()
{
    const Poker::CTournamentInfoEx info = storeRecord();
    const cdm::CTournamentsStore* store = tournaments();
    // Counts the tables listed in the store for this tournament; without a store the label shows
    // 0.
    if (scl::IStatic* l = label("/lbltables"))
        scl::WIN(l)->setText(decimal(store ? store->getIntList(m_tournamentId).size() : 0));
    if (scl::IStatic* l = label("/lblonline"))
        scl::WIN(l)->setText(decimal(info.entrants()));
    // A finished tournament has nobody playing in it, whoever the room still counts as left.
    if (scl::IStatic* l = label("/lblseated"))
        scl::WIN(l)->setText(info.m_state == 'D'
                                 ? gui::CSkinLS::getText("dlg.tournament-lobby.lbl-seated-finished")
                                 : decimal(info.m_numPlayersLeft));
}

CStringUtf8 CTournamentLobby::buildCaption() const
{
    const Poker::CTournamentInfoEx info = storeRecord();
    // The number comes from m_tournamentId and not from the record, so the caption is right about
    // it even before the record has arrived.
    return formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.caption"), info.m_name,
                              decimal(m_tournamentId),
                              tournamentTypeConverter().findByValue(info.m_tournamentType).text);
}

// Tells whether a new entry is possible now: always in state 'G', under time conditions in state
// 'R', and in state 'S' for type 'S'. Both the register handler and EnableControls rely on it, so
// the button and the click follow the same rule.
bool CTournamentLobby::isEntryOpen() const
{
    const Poker::CTournamentInfoEx info = storeRecord();
    if (info.m_state == 'G')
        return true;
    // A running tournament of type 'S' needs both a late registration limit and the flag that says
    // the period is on.
    if (info.m_state == 'R' && info.m_tournamentType == 'S' && info.m_lateRegistrationTimeLimit != 0 &&
        info.hasFlag(Poker::CTournamentInfo::flagLateRegistration))
    {
        const uint32_t entries = tournamentLobbyServices().countMyTournamentEntries(m_tournamentId);
        // A player without entries has no personal deadline to check, so the tournament's flag is
        // enough.
        if (entries == 0)
            return true;
        const cdm::CTournamentsStore* store = tournaments();
        for (uint32_t i = 0; store && i < entries; ++i)
        {
            const cdm::CTournamentEntryStatus entry = store->getEntryRecord(m_tournamentId, i);
            // The deadline was sent as a number of seconds and is measured from the time the
            // record was received. With 60 seconds given, the entry is open after 40 and closed at
            // exactly 60. One entry still within its time is enough.
            if (entry.secondsSinceReceived(utils::clock()) < entry.secondsToLateRegistrationPeriodEnd)
                return true;
        }
        return false;
    }
    return info.m_state == 'S' && info.m_tournamentType == 'S';
}

std::vector<Poker::CPlayerInTournamentInfo> CTournamentLobby::myEntries() const
{
    const cdm::CTournamentsStore* store = tournaments();
    const uint32_t player = tournamentLobbyServices().playerId();
    // A player id of 0 means there is no player to look up, and the result is empty, just as
    // without a store.
    return store && player ? store->getPlayerRecords(m_tournamentId, player)
                           : std::vector<Poker::CPlayerInTournamentInfo>();
}

bool CTournamentLobby::entriesInPlay() const
{
    const std::vector<Poker::CPlayerInTournamentInfo> entries = myEntries();
    // Uses the same mark as the seat handler: m_outLevel is -1 as long as the entry has not been
    // knocked out. No entries at all gives false.
    return std::any_of(entries.begin(), entries.end(),
                       [](const Poker::CPlayerInTournamentInfo& e) { return e.m_outLevel == -1; });
}

// Decides whether the re-entry button replaces the take seat button. It needs a registered player,
// a running tournament that allows re-entry, and a skin that has the button.
bool CTournamentLobby::reEntryMark(const Poker::CTournamentInfoEx& info) const
{
    ITournamentLobbyServices& services = tournamentLobbyServices();
    if (!services.isLoggedIn() || !services.isRegisteredInTournament(m_tournamentId) ||
        !info.hasFlag(Poker::CTournamentInfo::flagReEntry) || info.m_state != 'R' ||
        !scl::WIN(m_btnReentry.get())->isWindow())
        return false;
    const uint32_t entries = services.countMyTournamentEntries(m_tournamentId);
    const cdm::CTournamentsStore* store = tournaments();
    // The latest entry carries the player's current permission: with 3 entries, index 2 is read.
    // The test for more than zero comes first, because 0 - 1 would wrap around to a huge index.
    return entries > 0 && store && store->getEntryRecord(m_tournamentId, entries - 1).reEntryAllowedPersonal;
}

// Shows one button of the group and hides the rest; a position of -1 hides all four.
void CTournamentLobby::showGroupPosition(int position, bool enabled)
{
    // The order of this array is the meaning of the position: 0 register, 1 unregister, 2 take
    // seat, 3 re-entry. EnableControls passes these numbers directly, so the two must be changed
    // together.
    scl::IButton* group[] = {m_btnRegister.get(), m_btnUnregister.get(), m_btnTakeSeat.get(),
                             m_btnReentry.get()};
    for (int i = 0; i < 4; ++i)
    {
        scl::IWindow* w = scl::WIN(group[i]);
        if (!w->isWindow())
            continue;
        setVisible(w, i == position);
        // A hidden button is disabled as well, so its enabled state never remains from an earlier
        // position.
        w->setEnabled(i == position && enabled);
    }
}

// Recomputes all button states from the store and the services, with no memory of the previous
// state, so it can be called after any change.
void CTournamentLobby::EnableControls()
{
    gui::CWidgetPokerDialog::EnableControls();
    // The register button stands for the whole set here: until it has a window, the controls are
    // not ready to be touched.
    if (!isWindow() || !scl::WIN(m_btnRegister.get())->isWindow())
        return;
    ITournamentLobbyServices& services = tournamentLobbyServices();
    const Poker::CTournamentInfoEx info = storeRecord();
    const bool connected = services.isConnected();
    // Each condition includes the one before it, so a lost connection also counts as not logged in
    // and not registered.
    const bool loggedIn = connected && services.isLoggedIn();
    const bool registered = loggedIn && services.isRegisteredInTournament(m_tournamentId);

    scl::WIN(m_btnCashier.get())->setEnabled(connected);
    // Blocked while a table selection is pending, so that a second click does not ask for another
    // table.
    scl::WIN(m_btnGoTo.get())
        ->setEnabled(!services.hasPendingRequest(kSelectTable) && selectedTable() != nullptr);
    setVisible(scl::WIN(m_btnGoTo.get()), !isState(info.m_state, "CD"));

    const bool mark = reEntryMark(info);
    // Before the start the choice is between registering and unregistering, each disabled while
    // its own request is on the way.
    if (info.m_state == 'G')
    {
        if (registered)
            showGroupPosition(1, !services.hasPendingRequest(kUnregisterInTournament));
        else
            showGroupPosition(0, !services.hasPendingRequest(kRegisterInTournament));
    }
    else if (isEntryOpen())
    {
        // With entry still open, a stranger may register, and a registered player gets the
        // re-entry button if reEntryMark allows it and the take seat button otherwise.
        const int position = !registered ? 0 : (mark ? 3 : 2);
        bool enabled = registered ? !services.hasPendingRequest(kTournamentConfirm)
                                  : !services.hasPendingRequest(kRegisterInTournament);
        // When all entries are confirmed, taking a seat makes sense only if one of them is still
        // playing. Re-entry is exempt, since it is meant for a player who has been knocked out.
        if (registered && enabled && services.areAllMyEntriesConfirmed(m_tournamentId) && !mark)
            enabled = entriesInPlay();
        showGroupPosition(position, enabled);
        // showGroupPosition leaves a disabled button visible. In this phase a register button that
        // cannot be used is hidden instead, for example while a registration request is pending.
        setVisible(scl::WIN(m_btnRegister.get()), scl::WIN(m_btnRegister.get())->isEnabled());
    }
    else if (info.m_state == 'R')
    {
        // Entry is closed now, so a player who is not registered gets position -1 and sees no
        // button of the group.
        const int position = !registered ? -1 : (mark ? 3 : 2);
        bool enabled = true;
        if (registered && !mark && services.areAllMyEntriesConfirmed(m_tournamentId))
            enabled = entriesInPlay();
        showGroupPosition(position, enabled);
    }
    else
        showGroupPosition(info.m_state == 'A' ? 0 : -1, false);

    CStringUtf8 caption = buildCaption();
    if (loggedIn)
        caption += " " + formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.logged-as"),
                                            services.playerName());
    // The title is set only when it differs, since this method runs often and the caption rarely
    // changes.
    if (text() != caption)
        setText(caption);
}

} // namespace Poker::forms
