#include "cgameserver.h"

#include "croom.h"

#include <sstream>

namespace localroom
{

namespace
{

using lum::base::CStringUtf8;

} // namespace

bool CGameServer::keptReplay(std::uint32_t gameId, std::uint32_t playerId, Poker::CGameReplayInfo& out)
{
    std::string report;
    std::string bytes;
    if (!m_room.database().handView(gameId, playerId, report, bytes))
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
    const std::uint32_t gameId = hand.gameId;
    std::vector<std::uint32_t> persons;
    for (const CHandRecord::CPlayer& p : hand.players)
    {
        if (!table.isBot(p.playerId))
            persons.push_back(p.playerId);
    }
    m_hands.add(std::move(hand));
    for (const std::uint32_t playerId : persons)
    {
        // The kept report reads in the language the player's lobby session has now.
        std::string locale;
        m_room.forEachConnection(ERole::Lobby,
                                 [playerId, &locale](CRoomConnection& c)
                                 {
                                     if (c.session().loggedIn && c.session().playerId == playerId)
                                         locale = c.session().locale;
                                 });
        CHandView view;
        view.gameId = gameId;
        view.playerId = playerId;
        view.tableId = table.id();
        Poker::CGameReplayInfo replay;
        if (!m_hands.report(gameId, playerId, view.report, locale) ||
            !m_hands.replay(gameId, playerId, replay))
            continue;
        std::ostringstream bytes;
        replay.write(bytes);
        view.replay = bytes.str();
        m_handViews.push_back(std::move(view));
    }
}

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
    auto reply = m_room.replyTo(m, "HandsHistory");
    for (const auto& r :
         m_hands.history(c.session().playerId, m.get<unsigned int>("tableId"), c.session().locale))
        reply->append("recs", r);
    deliver(c.id(), std::move(reply));
}

void CGameServer::onGetGameReplay(CRoomConnection& c, const Poker::CMessage& m)
{
    if (!checkLoggedIn(c, m))
        return;
    Poker::CGameReplayInfo replay;
    if (!m_hands.replay(m.get<unsigned int>("gameId"), c.session().playerId, replay) &&
        !keptReplay(m.get<unsigned int>("gameId"), c.session().playerId, replay))
    {
        m_room.sendResult(c, m, 1, "no hand of yours with this game id");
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
    if (!m_hands.report(m.get<unsigned int>("gameId"), c.session().playerId, html, c.session().locale) &&
        !m_room.database().handView(m.get<unsigned int>("gameId"), c.session().playerId, html, replay))
    {
        m_room.sendResult(c, m, 1, "no hand of yours with this game id");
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
    for (const auto& s : m_hands.statistics(c.session().playerId, m.get<unsigned int>("playerId")))
        reply->append("playerStatisticsByGameTypes", s);
    deliver(c.id(), std::move(reply));
}

void CGameServer::registerHistoryHandlers(CHandlerTable& handlers)
{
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
