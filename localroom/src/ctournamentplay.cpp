/*
 * Runs tournaments from their start to the prizes and the next run. The schedule turns a due
 * tournament into a CSitAndGo, startSitAndGo gives it a table and tells its players, and
 * betweenHands then moves it on after the hands: players out, new levels, the end. The maps share
 * their ids: m_tournamentOfTable leads from a table to a run, and m_sitAndGos must hold that run,
 * as the lookups use at(). A finished sit-and-go is followed by a run with a new id, while its
 * settings are still found under the listed id.
 */
#include "cgameserver.h"

#include "cgameservercodes.h"
#include "croom.h"

#include "records/table/ctableevent.h"
#include "records/tournament/ctournamentinfoex.h"

#include "lum/base/datetime.h"

#include <algorithm>
#include <limits>

namespace localroom
{

namespace
{

using lum::base::CStringUtf8;
// The tournament's end for the player with a prize (a box that closes the window), a server
// notice (an information box) and an end without prize (kept so that no table-closed box follows).
constexpr int kTournamentEndWithPrizeEvent = 5;
constexpr int kTournamentEndEvent = 6;
constexpr int kServerNoticeEvent = 8;

// What a player hears of his finish, in the language of the connection ("de" German, else
// English): real money in dollars and cents, play money in chips.
std::string finishText(const std::string& tournament, std::uint32_t place, std::uint32_t entries,
                       long long prize, std::int32_t moneyType, const std::string& locale)
{
    // Any locale other than "de", an empty one too, gives English. Without a prize the text ends
    // after the place.
    const bool german = locale == "de";
    std::string text = tournament + (german ? ": Sie haben Platz " : ": you finished in place ") +
                       std::to_string(place) + (german ? " von " : " of ") + std::to_string(entries) +
                       (german ? " belegt." : ".");
    if (prize <= 0)
        return text;
    // The prize is in cents for real money, and the cents are padded to two digits: 1205 becomes
    // "$12.05", in German "$12,05". Any other money type prints the number as it is.
    const std::string cents = std::to_string(prize % 100);
    const std::string amount = moneyType == 'R'
                                   ? "$" + std::to_string(prize / 100) + (german ? "," : ".") +
                                         std::string(2 - cents.size(), '0') + cents
                                   : std::to_string(prize) + (german ? " Spielchips" : " play chips");
    return text + (german ? " Ihr Preis: " : " Your prize: ") + amount + ".";
}

} // namespace

// The rebuy levels are looked up under the listed id, since a later run has an id the room
// description does not list.
std::unique_ptr<CSitAndGo> CGameServer::newSitAndGo(const Poker::CTournamentInfo& info) const
{
    return std::make_unique<CSitAndGo>(info, m_settings.sitAndGoChips, m_settings.handsPerLevel,
                                       m_room.description().extras(listedId(info.m_id)).rebuyLevels);
}

// Finds the open table where the player has a seat, or null when he has none. Closed tables stay
// in the maps and are passed over, so a finished tournament gives null.
CGameTable* CGameServer::tableOfPlayer(std::uint32_t tournamentId, std::uint32_t playerId)
{
    for (const auto& [tableId, tournament] : m_tournamentOfTable)
    {
        if (tournament != tournamentId)
            continue;
        CGameTable& table = *m_tables.at(tableId);
        if (!table.closed() && table.dealer().seatOf(playerId) != CDealer::kNoSeat)
            return &table;
    }
    return nullptr;
}

Poker::CTournamentInfoEx CGameServer::tournamentInfo(const CSitAndGo& sng) const
{
    Poker::CTournamentInfoEx info;
    // Only the base part is copied from the sit-and-go; the fields that the extended type adds are
    // filled one by one below. The spin fields keep their defaults when the run is not a spin.
    static_cast<Poker::CTournamentInfo&>(info) = sng.info();
    info.m_lvl = sng.level();
    info.m_startFunds = m_settings.sitAndGoChips;
    info.m_lateRegistrationTimeLimit =
        m_room.description().extras(listedId(sng.id())).lateRegistrationSeconds;
    const auto spin = m_spins.find(sng.id());
    if (spin != m_spins.end())
    {
        info.m_spinTotalPrizeAmount = spin->second.pool;
        info.m_spinSelectedPrizeItemIndex = spin->second.index;
    }
    return info;
}

// For messages that are the same on every connection; it wraps the maker and leaves the sending to
// the overload below.
void CGameServer::announceToPlayer(std::uint32_t playerId, bool lobby,
                                   const std::function<std::unique_ptr<Poker::CMessage>()>& make)
{
    announceToPlayer(playerId, lobby, [&](const CRoomConnection&) { return make(); });
}

// Sends to every logged-in connection of the player in the lobby or game role, and does nothing
// when he has none. The maker is called anew for each connection, because deliver takes over the
// message and the text may depend on the connection's language.
void CGameServer::announceToPlayer(
    std::uint32_t playerId, bool lobby,
    const std::function<std::unique_ptr<Poker::CMessage>(const CRoomConnection&)>& make)
{
    m_room.forEachConnection(lobby ? ERole::Lobby : ERole::Game,
                             [&](CRoomConnection& c)
                             {
                                 if (c.session().loggedIn && c.session().playerId == playerId)
                                     deliver(c.id(), make(c));
                             });
}

// Whole seconds of the system clock, shifted by the room's clock offset. Starts and late
// registration are both measured with it, so moving the offset moves them together.
std::int64_t CGameServer::tournamentNowS() const
{
    return lum::base::systemClock().nowMicroseconds() / 1000000 + m_room.clockOffsetS();
}

// Starts what is due and closes late registrations that have run out. It is cheap to call often,
// since the tournament list is read only when something can have changed.
void CGameServer::runSchedule()
{
    const std::int64_t now = tournamentNowS();
    // The listed tournaments are read again only when the earliest start is due (or the clock knob
    // moved the clock back before the last look).
    if (now >= m_nextScheduledS || now < m_scheduleCheckedS)
    {
        // Reset before the scan so that the minimum is built afresh. If no future start is found
        // the maximum stays, and the list is read again only if the clock goes back.
        m_nextScheduledS = std::numeric_limits<std::int64_t>::max();
        for (const Poker::CTournamentInfo& t : m_room.description().tournaments())
        {
            std::int64_t start = 0;
            // A tournament already in m_sitAndGos has been started and must not start twice. The
            // conversion stands last in the condition: it fills the start used below, and a start
            // that cannot be read passes the tournament over.
            if (t.m_tournamentType == 'G' || !dealtByTheRoom(t.m_gameType) ||
                m_sitAndGos.count(t.m_id) != 0 || (t.m_state != 'A' && t.m_state != 'G') ||
                !utcSeconds(t.m_start.c_str(), start))
                continue;
            // With now at 1000 and starts at 900, 1500 and 2000, the first starts at once and the
            // next scan waits for 1500.
            if (start > now)
                m_nextScheduledS = std::min(m_nextScheduledS, start);
            else
            {
                startScheduled(t, start);
                m_scanAll = true;
            }
        }
    }
    m_scheduleCheckedS = now;
    // This runs on every call, not only when the list is read, because a registration can end
    // between two starts. The flag is also cleared when the tournament finishes early; comparing
    // first keeps it from being set and logged again each time.
    for (const auto& [id, end] : m_lateRegistrationEnds)
    {
        CSitAndGo& sng = *m_sitAndGos.at(id);
        const bool open = now < end && !sng.finished();
        if (sng.info().hasFlag(Poker::CTournamentInfo::flagLateRegistration) == open)
            continue;
        sng.setFlag(Poker::CTournamentInfo::flagLateRegistration, open);
        m_room.log().event(0, "game", "tournament", std::to_string(id) + ": late registration over");
    }
}

// Turns a scheduled tournament into a running one: seat the entries, give back those that found no
// seat, set the late registration, store the run, then start it.
void CGameServer::startScheduled(const Poker::CTournamentInfo& t, std::int64_t startSeconds)
{
    auto sng = newSitAndGo(t);
    // The entries take their seats; those the table cannot seat get their entry back.
    std::vector<std::uint32_t> unseated;
    // Failed entries are only gathered in this loop. Giving them back inside it could change the
    // entries while they are being walked through.
    for (const auto& [player, paid] : m_scheduledEntries[t.m_id])
    {
        const CAccount* account = m_room.accounts().findByPlayerId(player);
        std::string reason;
        if (account != nullptr && sng->registerPlayer(player, account->login, reason))
            sng->notePaid(player, paid);
        else
            unseated.push_back(player);
    }
    for (std::uint32_t player : unseated)
    {
        unregisterScheduled(player, t.m_id);
        m_room.log().event(0, "game", "tournament",
                           std::to_string(t.m_id) + ": no seat for player " + std::to_string(player) +
                               ", the entry is given back");
    }
    const std::uint32_t lateSeconds = m_room.description().extras(t.m_id).lateRegistrationSeconds;
    // Stored even when there are no late seconds, because an id in this map also marks a started
    // scheduled tournament: it sends a register message to the late entry, refuses leaving and
    // prevents a next run.
    m_lateRegistrationEnds[t.m_id] = startSeconds + lateSeconds;
    // Checked against the clock, as the start may be noticed late: with a start at 1000, 600 late
    // seconds and a first look at 1700, the flag is off from the beginning.
    if (lateSeconds > 0)
        sng->setFlag(Poker::CTournamentInfo::flagLateRegistration,
                     tournamentNowS() < startSeconds + lateSeconds);
    // The reference is taken before the move. The object stays where it is and only its owner
    // changes, so the reference remains good afterwards.
    CSitAndGo& started = *sng;
    m_sitAndGos[t.m_id] = std::move(sng);
    m_room.log().event(0, "game", "tournament",
                       std::to_string(t.m_id) + ": started with " + std::to_string(started.players().size()) +
                           " entries");
    // With late registration one seat is asked to stay free, so that a late player can find a
    // place.
    startSitAndGo(started, lateSeconds > 0 ? 1 : 0);
}

// With botsFill the first registration is enough to start; otherwise all seats must be taken by
// registered players.
bool CGameServer::startsNow(const CSitAndGo& sng) const
{
    return m_room.description().extras(listedId(sng.id())).botsFill || sng.players().size() >= sng.seats();
}

// Makes the table, ties it to the run, starts the play and tells the players in lobby and game.
// The run must already be in m_sitAndGos, because the methods that go from a table to its run
// expect it there.
void CGameServer::startSitAndGo(CSitAndGo& sng, std::size_t freeSeats)
{
    CGameTableSettings base;
    base.botDelayUs = m_settings.botDelayMs * 1000;
    base.secPerMove = m_settings.secPerMove;
    base.handPauseUs = m_settings.handPauseMs * 1000;
    base.scoringPauseUs = m_settings.scoringPauseMs * 1000;
    base.offerSec = m_settings.offerSeconds;
    const std::uint32_t tableId = m_nextTournamentTable++;
    auto table = std::make_unique<CGameTable>(sng.tableSettings(tableId, base), m_random,
                                              lum::base::systemClock(), *this, m_gameCounter);
    CGameTable& t = *table;
    if (m_tables.emplace(tableId, std::move(table)).second)
        indexTable(tableId, &t);
    // Set before the start, so that a lookup from the table during the start already finds its
    // tournament.
    m_tournamentOfTable[tableId] = sng.id();
    // A stacked deck (a test knob) deals the table's first hand.
    for (const CFault& f : m_room.faults().faults())
    {
        if (f.kind == EFault::StackDeck && f.argument == std::to_string(sng.id()) &&
            m_room.takeKnob(EFault::StackDeck, f.argument))
        {
            t.dealer().stackDeck(f.cards);
            m_room.log().event(0, "game", "fault", CFaultKnobs::describe(f));
        }
    }
    sng.start(t, m_room.nowString(), freeSeats);
    const Poker::CTableInfo info = t.info();
    for (const auto& [player, nick] : sng.players())
    {
        announceToPlayer(player, true,
                         [&]
                         {
                             auto m = m_room.create("TournamentStarted");
                             // Sent to the registered players only: each is told it plays.
                             auto started = tournamentInfo(sng);
                             started.m_playerRegistered = true;
                             m->set("info", started);
                             m->set("address", CStringUtf8("127.0.0.1"));
                             m->set<unsigned int>("port", static_cast<unsigned>(m_room.gamePort()));
                             return m;
                         });
        announceToPlayer(player, false,
                         [&]
                         {
                             auto m = m_room.create("TournamentSeatedDown");
                             m->set<unsigned int>("tournamentId", sng.id());
                             m->set<unsigned int>("playerEntryIdx", 0);
                             m->set("info", info);
                             return m;
                         });
    }
}

// The level and blinds for a client at this table, or null when the table belongs to no
// tournament. Antes are reported as 0.
std::unique_ptr<Poker::CMessage> CGameServer::tournamentStateFor(const CGameTable& table) const
{
    const auto of = m_tournamentOfTable.find(table.id());
    if (of == m_tournamentOfTable.end())
        return nullptr;
    const CSitAndGo& sng = *m_sitAndGos.at(of->second);
    auto m = m_room.create("TournamentState");
    m->set<unsigned int>("tournamentId", sng.id());
    m->set<int>("level", static_cast<int>(sng.level()));
    m->set<long long>("currentBlind", sng.blinds().smallBlind);
    m->set<long long>("currentAnte", 0);
    m->set<long long>("nextBlind", sng.nextBlinds().smallBlind);
    m->set<long long>("nextAnte", 0);
    return m;
}

// A test knob that knocks out a bot by moving its whole stack to another seat, so the number of
// chips in play stays the same.
void CGameServer::bustBotOnKnob(CGameTable& table, const CSitAndGo& sng)
{
    if (!m_room.faults().has(EFault::Bust))
        return;
    // A bot's chips go to another seat; with fewer than three stacks the tournament would end.
    CDealer& dealer = table.dealer();
    std::size_t bot = CDealer::kNoSeat;
    std::size_t heir = CDealer::kNoSeat;
    std::size_t stacks = 0;
    for (std::size_t i = 0; i < dealer.seatCount(); ++i)
    {
        if (!dealer.isOccupied(i) || dealer.cashAt(i) <= 0)
            continue;
        ++stacks;
        // The first bot with chips loses them; the first other seat with chips, person or bot,
        // receives them. With persons on seats 0 and 2 and a bot on seat 1, the stack goes from 1
        // to 0.
        if (bot == CDealer::kNoSeat && table.isBot(dealer.playerAt(i)))
            bot = i;
        else if (heir == CDealer::kNoSeat)
            heir = i;
    }
    const std::string id = std::to_string(sng.id());
    // The knob is taken last, so it stays in place for a later hand when no bust is possible now.
    if (stacks < 3 || bot == CDealer::kNoSeat || heir == CDealer::kNoSeat ||
        !m_room.takeKnob(EFault::Bust, id))
        return;
    const long long chips = dealer.cashAt(bot);
    dealer.takeCash(bot, chips);
    dealer.addCash(heir, chips);
    m_room.log().event(0, "game", "fault", "bust@" + id + ": seat " + std::to_string(bot));
}

// Called for a table between two hands; a table without a tournament only updates the list
// readers. The forced bust comes before sng.betweenHands, so that the emptied seat is counted in
// the same pass.
void CGameServer::betweenHands(CGameTable& table)
{
    // The chips added during the hand are on the seats, those who left it are gone.
    tellListReaders(table);
    const auto of = m_tournamentOfTable.find(table.id());
    if (of == m_tournamentOfTable.end())
        return;
    CSitAndGo& sng = *m_sitAndGos.at(of->second);
    bustBotOnKnob(table, sng);
    const CSitAndGo::CNews news = sng.betweenHands(table);
    for (const auto& [player, place] : news.eliminated)
    {
        m_room.log().event(0, "game", "tournament",
                           std::to_string(sng.id()) + ": player " + std::to_string(player) +
                               " out in place " + std::to_string(place));
        // The winner hears of his place once the prizes are paid.
        if (!news.finishedNow)
            tellFinish(table, sng, player, place);
    }
    if (news.levelChanged)
    {
        for (int subscriber : table.subscribers())
            deliver(subscriber, tournamentStateFor(table));
    }
    if (!news.finishedNow)
        return;
    m_room.log().event(0, "game", "tournament", std::to_string(sng.id()) + ": finished");
    // Prizes go to the persons' purses; every person gets a line in the tournament history.
    for (const auto& [player, place] : sng.places())
    {
        const long long prize = sng.prizeFor(place);
        if (table.isBot(player))
        {
            m_room.log().event(0, "game", "tournament",
                               std::to_string(sng.id()) + ": bot " + std::to_string(player) + " place " +
                                   std::to_string(place) + " prize " + std::to_string(prize));
            continue;
        }
        if (prize > 0)
            m_room.book(player, sng.info().m_moneyType, prize, CRoom::mvPrize,
                        CRoom::tournamentNote(sng.info().m_name.c_str(), sng.info().m_id));
        // Players who went out in earlier hands were told then. Only the winner and those out in
        // this last hand still have to hear of their finish, now that the prize is booked.
        const bool outNow = std::find(news.eliminated.begin(), news.eliminated.end(),
                                      std::make_pair(player, place)) != news.eliminated.end();
        if (place == 1 || outNow)
            tellFinish(table, sng, player, place);
        Poker::CHistoryPlayerInTournamentRec item;
        item.m_tournamentId = sng.id();
        item.m_startDate = sng.startedAt();
        item.m_tournamentName = sng.info().m_name;
        item.m_tournamentType = sng.info().m_tournamentType;
        item.m_moneyType = sng.info().m_moneyType;
        // The sum noted for the player's entries, where a ticket counts with its amount.
        item.m_totalBuyIn = sng.paidBy(player);
        item.m_mainPrizeAmount = prize;
        // The sit-and-go counts places from 1, the history from 0 (the winner).
        item.m_placeFrom = item.m_placeTo = static_cast<std::int32_t>(place) - 1;
        m_tournamentHistory[player].push_back(item);
        m_room.log().event(0, "game", "tournament",
                           std::to_string(sng.id()) + ": player " + std::to_string(player) + " place " +
                               std::to_string(place) + " prize " + std::to_string(prize));
    }
    for (int subscriber : table.subscribers())
    {
        Poker::CTableEvent event;
        event.m_tableId = table.id();
        event.m_eventType = kTableClosedEvent;
        auto m = m_room.create("TableEvent");
        m->set("event", event);
        deliver(subscriber, std::move(m));
    }
    for (const auto& [player, nick] : sng.players())
    {
        announceToPlayer(player, false,
                         [&]
                         {
                             auto m = m_room.create("TournamentStateChanged");
                             m->set<unsigned int>("tournamentId", sng.id());
                             m->set<int>("state", 'D');
                             return m;
                         });
        announceToPlayer(player, true,
                         [&]
                         {
                             auto m = m_room.create("TournamentClosed");
                             m->set("info", tournamentInfo(sng));
                             return m;
                         });
    }
    // Closed only after the subscribers have got their event. From here on, tableOfPlayer and
    // lateRegister pass over the table.
    table.close();
    // A fresh run opens for registration under an id of its own, listed in the finished one's
    // place, which keeps its results; a spin or a scheduled tournament is played once.
    if (m_spins.count(sng.id()) != 0 || m_lateRegistrationEnds.count(sng.id()) != 0)
        return;
    // The next run is a copy of this one's info with the start it was given at first, as the run
    // had put its own start there.
    Poker::CTournamentInfo next = sng.info();
    next.m_start = sng.givenStart();
    const std::uint32_t listed = listedId(sng.id());
    // If listed id 10 has just finished run 500 and the next id is 501, runOf(10) now gives 501.
    // The entry for 500 stays in m_listedOf, so listedId still leads from both runs to 10.
    next.m_id = m_nextRunId++;
    m_runs[listed] = next.m_id;
    m_listedOf[next.m_id] = listed;
    m_room.log().event(0, "game", "tournament",
                       std::to_string(listed) + ": next run " + std::to_string(next.m_id) + " open");
    m_sitAndGos[next.m_id] = newSitAndGo(next);
}

// Tells a person his place and prize, at the table if he watches it, else in the lobby; bots are
// passed over.
void CGameServer::tellFinish(CGameTable& table, const CSitAndGo& sng, std::uint32_t player,
                             std::uint32_t place)
{
    if (table.isBot(player))
        return;
    const long long prize = sng.prizeFor(place);
    const auto textFor = [&](const CRoomConnection& c)
    {
        return finishText(sng.info().m_name.c_str(), place, sng.info().m_numPlayersRegistered, prize,
                          sng.info().m_moneyType, c.session().locale);
    };
    // At the table the player watches the table's event says it; without one his lobby hears it.
    bool told = false;
    for (int subscriber : table.subscribers())
    {
        CRoomConnection* c = m_room.connection(subscriber);
        if (c == nullptr || !c->session().loggedIn || c->session().playerId != player)
            continue;
        told = true;
        const std::string text = textFor(*c);
        // With a prize one event carries the text. Without one there are two: the notice that
        // shows it, then the end event.
        for (int type : prize > 0 ? std::vector<int>{kTournamentEndWithPrizeEvent}
                                  : std::vector<int>{kServerNoticeEvent, kTournamentEndEvent})
        {
            Poker::CTableEvent event;
            event.m_tableId = table.id();
            event.m_eventType = type;
            event.m_text = CStringUtf8(text);
            auto m = m_room.create("TableEvent");
            m->set("event", event);
            deliver(subscriber, std::move(m));
        }
    }
    // The lobby message is only the fallback, so a player who watches his table is not told twice.
    if (!told)
        announceToPlayer(player, true,
                         [&](const CRoomConnection& c)
                         {
                             auto m = m_room.create("TournamentResultAfterLateRegistrationFinished");
                             m->set<unsigned int>("tournamentId", sng.id());
                             m->set<unsigned int>("playerEntryIdx", 0);
                             m->set<bool>("withPrize", prize > 0);
                             m->set("text", CStringUtf8(textFor(c)));
                             return m;
                         });
    // The log gets the text with an empty locale, so it is in English whatever language the player
    // read.
    m_room.log().event(0, "game", "tournament",
                       std::to_string(sng.id()) + ": told player " + std::to_string(player) + " \"" +
                           finishText(sng.info().m_name.c_str(), place, sng.info().m_numPlayersRegistered,
                                      prize, sng.info().m_moneyType, std::string()) +
                           "\"");
}

// From the listed id to the run open now. An id without a later run is its own run, so the first
// run needs no entry.
std::uint32_t CGameServer::runOf(std::uint32_t listed) const
{
    const auto it = m_runs.find(listed);
    return it == m_runs.end() ? listed : it->second;
}

// The way back from a run to the id it is listed under. The room description's extras must be
// asked with this id; ids without an entry come back unchanged.
std::uint32_t CGameServer::listedId(std::uint32_t run) const
{
    const auto it = m_listedOf.find(run);
    return it == m_listedOf.end() ? run : it->second;
}

} // namespace localroom
