/*
 * Keeps finished hands and answers players' requests for their past play. When a table reports a
 * finished hand, it goes into m_hands, and for each person who played it a view with both reports,
 * the replay bytes and a list row is queued in m_handViews until takeHandViews collects it.
 * Requests for the hand list, a replay or a report ask m_hands first and turn to the room's
 * database for what it lacks. Rows and bytes read back from the database may be unreadable: they
 * are logged and passed over, so one bad record does not fail the rest of a list. Tournament
 * history and statistics are answered from memory alone.
 */
#include "cgameserver.h"

#include "croom.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>
#include <variant>

namespace localroom
{

namespace
{

using lum::base::CStringUtf8;

} // namespace

// The database hands back report and replay together, so the report is fetched here and dropped.
// Bytes that cannot be parsed count as no replay; out may then be partly filled, so a caller must
// not use it after false.
bool CGameServer::keptReplay(std::uint32_t gameId, std::uint32_t playerId, Poker::CGameReplayInfo& out)
{
    std::string report;
    std::string bytes;
    if (!m_room.database().handView(gameId, playerId, std::string(), report, bytes))
        return false;
    try
    {
        std::istringstream in(bytes);
        out.read(in);
        return true;
    }
    catch (const std::exception& e)
    {
        m_room.log().event(0, "game", "replay-unreadable", std::to_string(gameId) + ": " + e.what());
        return false;
    }
}

void CGameServer::handFinished(CGameTable& table, CHandRecord&& hand)
{
    // The pots are paid: the list shows each seat's chips as the hand left them.
    tellListReaders(table);
    // The id and the persons are copied out now because the hand is moved into m_hands below and
    // must not be read after that.
    const std::uint32_t gameId = hand.gameId;
    std::vector<CHandRecord::CPlayer> persons;
    for (const CHandRecord::CPlayer& p : hand.players)
    {
        if (!table.isBot(p.playerId))
            persons.push_back(p);
    }
    // The fields every person's list row shares, copied while the hand is still whole. The players
    // are left out on purpose: each view adds its own person, so nobody's row carries another
    // seat's cards.
    CHandRecord listed;
    listed.gameId = hand.gameId;
    listed.tableId = hand.tableId;
    listed.tournamentId = hand.tournamentId;
    listed.moneyType = hand.moneyType;
    listed.tableName = hand.tableName;
    listed.gameType = hand.gameType;
    listed.start = hand.start;
    listed.end = hand.end;
    listed.pot = hand.pot;
    listed.board = hand.board;
    // The store has to hold the hand before the loop below asks it for reports and replays by game
    // id.
    m_hands.add(std::move(hand));
    for (const CHandRecord::CPlayer& person : persons)
    {
        const std::uint32_t playerId = person.playerId;
        CHandView view;
        view.gameId = gameId;
        view.playerId = playerId;
        view.tableId = table.id();
        // A view is queued only when both reports and the replay could be made; otherwise this
        // person gets none, and the loop goes on with the next.
        Poker::CGameReplayInfo replay;
        // The kept report in both languages the room writes: a later session may read either.
        if (!m_hands.report(gameId, playerId, view.report) ||
            !m_hands.report(gameId, playerId, view.germanReport, "de") ||
            !m_hands.replay(gameId, playerId, replay))
            continue;
        std::ostringstream bytes;
        replay.write(bytes);
        view.replay = bytes.str();
        view.listed = listed;
        view.listed.players.push_back(person);
        m_handViews.push_back(std::move(view));
    }
}

namespace
{
// The refusal of a replay or report of a hand the asker did not play, told apart from the rest by a
// code the client gives no other meaning (4 would end the session).
constexpr int kNoSuchHand = 2;
} // namespace

// On false the refusal has already been sent, so a handler just returns and must not answer a
// second time.
bool CGameServer::checkLoggedIn(CRoomConnection& c, const Poker::CMessage& m)
{
    if (c.session().loggedIn)
        return true;
    m_room.sendResult(c, m, 1, "log in first");
    return false;
}

void CGameServer::onGetHandsHistory(CRoomConnection& c, const Poker::CMessage& m)
{
    if (!checkLoggedIn(c, m))
        return;
    const std::uint32_t playerId = c.session().playerId;
    const std::uint32_t tableId = m.get<unsigned int>("tableId");
    const std::string& locale = c.session().locale;
    // The hands this run still holds come first (newest first); the rows kept in the records
    // add the older ones, among them those of earlier runs of the room.
    std::vector<Poker::CHandHistoryRec> recs = m_hands.history(playerId, tableId, locale);
    std::set<std::uint32_t> listed;
    for (const auto& r : recs)
        listed.insert(r.m_gameId);
    // Both sources together give at most kHistoryLength rows. The database may return hands that
    // memory already supplied: with 3 hands in memory and 5 rows that include the same 3, the
    // reply lists 5 hands, not 8.
    for (const CSqlRow& row : m_room.database().handRows(playerId, tableId, CHandStore::kHistoryLength))
    {
        if (recs.size() >= CHandStore::kHistoryLength)
            break;
        CHandRecord hand;
        // The row is read before its id is noted, so an unreadable row does not mark its game id
        // as listed. A failed insert means the hand is in the list already.
        if (!keptHandRow(row, hand) || !listed.insert(hand.gameId).second)
            continue;
        // front() is valid because keptHandRow adds exactly one player whenever it returns true.
        recs.push_back(CHandStore::historyRow(hand, hand.players.front(), true, locale));
    }
    auto reply = m_room.replyTo(m, "HandsHistory");
    for (const auto& r : recs)
        reply->append("recs", r);
    deliver(c.id(), std::move(reply));
}

// Columns are read by position, so their order and number must match what handRows selects. A
// value of another type makes std::get throw, and a bad card list throws too; both end in the
// catch below. On false the hand may be half filled and is to be discarded.
bool CGameServer::keptHandRow(const CSqlRow& row, CHandRecord& hand)
{
    try
    {
        if (row.size() != 12)
            throw std::runtime_error("a row of " + std::to_string(row.size()) + " columns");
        const auto number = [&row](std::size_t i) { return std::get<long long>(row.at(i)); };
        const auto text = [&row](std::size_t i) { return std::get<std::string>(row.at(i)); };
        hand.gameId = static_cast<std::uint32_t>(number(0));
        CHandRecord::CPlayer player;
        player.playerId = static_cast<std::uint32_t>(number(1));
        hand.tableId = static_cast<std::uint32_t>(number(2));
        hand.tournamentId = static_cast<std::uint32_t>(number(3));
        hand.moneyType = static_cast<std::int32_t>(number(4));
        hand.tableName = text(5);
        hand.start = text(6);
        hand.end = text(7);
        hand.pot = number(8);
        player.net = number(9);
        hand.board = cardsOfText(text(10));
        player.cards = cardsOfText(text(11));
        hand.players.push_back(std::move(player));
        return true;
    }
    catch (const std::exception& e)
    {
        // The game id is checked for its type before it is read, since a second exception here
        // would leave the handler; "?" stands in when there is no readable id.
        m_room.log().event(0, "game", "hand-row-unreadable",
                           (row.empty() || !std::holds_alternative<long long>(row[0])
                                ? std::string("?")
                                : std::to_string(std::get<long long>(row[0]))) +
                               ": " + e.what());
        return false;
    }
}

std::string CGameServer::cardsText(const std::vector<int>& cards)
{
    std::string text;
    for (const int card : cards)
        text += (text.empty() ? "" : ",") + std::to_string(card);
    return text;
}

// Empty text gives an empty list. For "12,-1,40" the commas are found at 2 and 5; the last search
// finds none, so min() turns npos into the length 8, and at becomes 9, which ends the loop.
std::vector<int> CGameServer::cardsOfText(const std::string& text)
{
    std::vector<int> cards;
    std::size_t at = 0;
    while (at < text.size())
    {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        const std::string item = text.substr(at, comma - at);
        std::size_t used = 0;
        const int card = item.empty() ? 0 : std::stoi(item, &used);
        // An empty item, as in "12,,40", skips stoi and is refused here. Comparing used with the
        // item's length refuses "12x", which stoi alone would read as 12. Codes from -1 to 55
        // pass.
        if (item.empty() || used != item.size() || card < -1 || card > 55)
            throw std::runtime_error("a card list that cannot be read: \"" + text + "\"");
        cards.push_back(card);
        at = comma + 1;
        // A trailing comma needs its own check: in "12," the next position equals the length, so
        // the loop would end and accept the text.
        if (comma + 1 == text.size())
            throw std::runtime_error("a card list that cannot be read: \"" + text + "\"");
    }
    return cards;
}

void CGameServer::onGetGameReplay(CRoomConnection& c, const Poker::CMessage& m)
{
    if (!checkLoggedIn(c, m))
        return;
    Poker::CGameReplayInfo replay;
    // The database is asked only when memory has no such hand. Both look-ups use the session's
    // player id, never one from the message, so a player gets only hands as he saw them himself.
    if (!m_hands.replay(m.get<unsigned int>("gameId"), c.session().playerId, replay) &&
        !keptReplay(m.get<unsigned int>("gameId"), c.session().playerId, replay))
    {
        m_room.sendResult(c, m, kNoSuchHand, "no hand of yours with this game id");
        return;
    }
    auto reply = m_room.replyTo(m, "GameReplay");
    reply->set("replay", replay);
    deliver(c.id(), std::move(reply));
}

void CGameServer::onGetGameReport(CRoomConnection& c, const Poker::CMessage& m)
{
    if (!checkLoggedIn(c, m))
        return;
    std::string html;
    std::string replay;
    // The session's language goes to both sources, so a report reads the same way whether it comes
    // from memory or from the records. The replay returned beside it is not used.
    if (!m_hands.report(m.get<unsigned int>("gameId"), c.session().playerId, html, c.session().locale) &&
        !m_room.database().handView(m.get<unsigned int>("gameId"), c.session().playerId, c.session().locale,
                                    html, replay))
    {
        m_room.sendResult(c, m, kNoSuchHand, "no hand of yours with this game id");
        return;
    }
    auto reply = m_room.replyTo(m, "GameReport");
    reply->set("html", CStringUtf8(html));
    deliver(c.id(), std::move(reply));
}

void CGameServer::onHistoryPlayerInTournamentReqest(CRoomConnection& c, const Poker::CMessage& m)
{
    if (!checkLoggedIn(c, m))
        return;
    auto reply = m_room.replyTo(m, "HistoryPlayerInTournamentResponse");
    // find() rather than operator[] keeps a player without tournaments from getting an empty entry
    // in the map; his reply simply carries no items.
    const auto it = m_tournamentHistory.find(c.session().playerId);
    if (it != m_tournamentHistory.end())
    {
        for (const auto& item : it->second)
            reply->append("items", item);
    }
    deliver(c.id(), std::move(reply));
}

void CGameServer::onPlayerStatisticRequest(CRoomConnection& c, const Poker::CMessage& m)
{
    if (!checkLoggedIn(c, m))
        return;
    auto reply = m_room.replyTo(m, "PlayerStatisticResponse");
    // Two ids go in: first the player who asks, from the session, then the one asked about, from
    // the message.
    for (const auto& s : m_hands.statistics(c.session().playerId, m.get<unsigned int>("playerId")))
        reply->append("playerStatisticsByGameTypes", s);
    deliver(c.id(), std::move(reply));
}

void CGameServer::registerHistoryHandlers(CHandlerTable& handlers)
{
    // Each row ties a message name to its handler. The table does no login check of its own, so
    // every handler listed here begins with checkLoggedIn, and a new one must do the same.
    static const CHandlerRow<CGameServer> kRows[] = {
        {"GetHandsHistory", &CGameServer::onGetHandsHistory},
        {"GetGameReplay", &CGameServer::onGetGameReplay},
        {"GetGameReport", &CGameServer::onGetGameReport},
        {"HistoryPlayerInTournamentReqest", &CGameServer::onHistoryPlayerInTournamentReqest},
        {"PlayerStatisticRequest", &CGameServer::onPlayerStatisticRequest},
    };
    handlers.add(*this, kRows);
}

} // namespace localroom
