// Lobby services: private tables, finding players and their tables, balances, transfers between
// players and the ledger, and the messages the room's knobs send to lobbies and tables.
#include "caccountstore.h"
#include "catalogue/transferrefusals.h"
#include "cledgernotes.h"
#include "croom.h"
#include "markup.h"

#include "records/game/cpersonaljackpot.h"
#include "records/player/cplayerinfo.h"
#include "records/room/cchatmessageinfo.h"
#include "records/table/ctableinfo.h"

#include "lum/base/datetime.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace localroom
{

namespace
{

using lum::base::CStringUtf8;

// These limits cap input and answers here. The first is measured in bytes, not letters, so notes
// in a multi-byte script reach it with fewer characters. The other two bound how much one search
// or history answer carries.
constexpr std::size_t kMaxNotesBytes = 256;
constexpr std::size_t kMaxPlayersFound = 50;
constexpr std::size_t kMaxTransactions = 1000;
constexpr int kGoldHandScenario = 1601;
constexpr int kGoldHandWon = 1610;

// Reads a text field as std::string. The copy is made before the return, so the result does not
// depend on the message staying alive.
std::string lobbyTextOf(const Poker::CMessage& m, const char* field)
{
    return m.get<CStringUtf8>(field).c_str();
}

std::string lowered(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values, and a
    // plain char holding a UTF-8 byte above 127 can be negative.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The logged-in player of the connection, or 0 after a "Result" 1 went out.
std::uint32_t lobbyLoggedInPlayer(CRoom& room, CRoomConnection& c, const Poker::CMessage& m)
{
    // Callers must return at once on 0: the refusal has already been sent, and a second answer to
    // the same request would follow otherwise.
    if (!c.session().loggedIn)
    {
        room.sendResult(c, m, 1, "not logged in");
        return 0;
    }
    return c.session().playerId;
}

// Decides both which money types are accepted and which transfers pay a fee. Play type 'P' is not
// included, so callers that allow it test for it separately.
bool isRealMoney(std::int32_t moneyType)
{
    return moneyType == 'R' || moneyType == 'f';
}

// Shared ending of the two "tables of a player" requests. An empty table list still produces a
// reply, and playerId 0 means that no player was found.
void sendPlayerTables(CRoom& room, CRoomConnection& c, const Poker::CMessage& m, std::uint32_t playerId,
                      const std::vector<Poker::CTableInfo>& tables)
{
    auto reply = room.replyTo(m, "PlayerTables");
    reply->set<unsigned int>("playerId", playerId);
    for (const Poker::CTableInfo& t : tables)
    {
        reply->append("tables", t);
        // One index is appended for each table, which keeps the two lists the same length so that
        // they can be read in parallel.
        reply->append<unsigned int>("playerEntryIdxs", 0);
    }
    room.send(c, std::move(reply));
}

// The first scheduled tournament and the first table the room lists, for the links of messages.
const Poker::CTournamentInfo* firstTournament(CRoom& room)
{
    for (const Poker::CTournamentInfo& t : room.description().tournaments())
    {
        // Type 'G' is passed over while anything else is listed. With types G, G, S the third is
        // returned; with only G entries the line after the loop falls back to the first of them.
        if (t.m_tournamentType != 'G')
            return &t;
    }
    return room.description().tournaments().empty() ? nullptr : &room.description().tournaments().front();
}

const Poker::CTableInfo* firstTable(CRoom& room)
{
    // Returns a pointer into the room's own list, so it is for immediate use and must not outlive
    // a change of the tables. It is null in a room without tables.
    return room.description().tables().empty() ? nullptr : &room.description().tables().front();
}

// Takes a factory rather than a message because send takes over a unique_ptr: each lobby needs its
// own object, built only for connections that are logged in.
void toLoggedInLobbies(CRoom& room, const std::function<std::unique_ptr<Poker::CMessage>()>& make)
{
    room.forEachConnection(ERole::Lobby,
                           [&](CRoomConnection& c)
                           {
                               if (c.session().loggedIn)
                                   room.send(c, make());
                           });
}

void postLobbyChat(CRoom& room, std::uint32_t authorId, const std::string& author, const std::string& text)
{
    // The line is built once, so all lobbies see the same time and author. The text goes out as
    // given; a caller that puts names inside markup has to escape them first.
    Poker::CChatMessageInfo line;
    line.m_creationTime = lum::base::utcNowString();
    line.m_authorId = authorId;
    line.m_author = CStringUtf8(author);
    line.m_message = CStringUtf8(text);
    toLoggedInLobbies(room,
                      [&]
                      {
                          auto chat = room.create("Chat");
                          chat->set<unsigned int>("tableId", 0);
                          chat->append("chatMessage", line);
                          chat->set<bool>("history", false);
                          return chat;
                      });
}

} // namespace

// Returns whether the message could be delivered as asked. Lobby broadcasts return true even when
// nobody is logged in; the table kinds depend on the table and its watchers. LobbyText, GoldHand
// and JackpotWon read their argument as a number, and std::stoi and std::stoul throw when it does
// not start with one.
bool sendKnobMessage(CRoom& room, const CFault& knob)
{
    const Poker::CTournamentInfo* tournament = firstTournament(room);
    const Poker::CTableInfo* table = firstTable(room);
    // The fallbacks keep the texts below well formed in an empty room: without a tournament the
    // link carries id 0 and the words "a tournament". The names are raw here and are escaped where
    // they enter markup.
    const std::string tournamentId = tournament != nullptr ? std::to_string(tournament->m_id) : "0";
    const std::string tournamentName = tournament != nullptr ? tournament->m_name.c_str() : "a tournament";
    const std::string tableId = table != nullptr ? std::to_string(table->m_tableId) : "0";
    const std::string tableName = table != nullptr ? table->m_name.c_str() : "a table";
    switch (knob.kind)
    {
    case EFault::LobbyText:
    {
        // The client reads the text element and turns its links into poker:// anchors.
        const std::string xml = "<text lobby=\"true\" table=\"true\" timeout=\"60\">Tonight at the room: "
                                "<link type=\"tournament\" id=\"" +
                                tournamentId + "\">" + escapeMarkup(tournamentName) +
                                "</link> starts soon, seats are free at <link type=\"table\" id=\"" +
                                tableId + "\">" + escapeMarkup(tableName) +
                                "</link>. <link type=\"cashier\">Open the cashier</link></text>";
        // The knob's argument selects the message type, so argument "3" sends the same text with
        // type 3.
        const int type = std::stoi(knob.argument);
        toLoggedInLobbies(room,
                          [&]
                          {
                              auto m = room.create("LobbyCustomTextMessage");
                              m->set<int>("type", type);
                              m->set("message", CStringUtf8(xml));
                              return m;
                          });
        return true;
    }
    case EFault::CustomText:
    {
        const std::string html =
            "Play <a href=\"poker://tournament/" + tournamentId + "/0/0\">" + escapeMarkup(tournamentName) +
            "</a>, sit at <a href=\"poker://table/" + tableId + "/0/0\">" + escapeMarkup(tableName) +
            "</a>, visit the <a href=\"poker://cashier/0/0/0\">cashier</a> or read the <a href=\"" +
            room.webBase() + "news.html\">room's news</a>.";
        toLoggedInLobbies(room,
                          [&]
                          {
                              auto m = room.create("CustomTextMessage");
                              m->set<unsigned int>("tableId", 0);
                              m->set<int>("type", 0);
                              m->set("message", CStringUtf8(html));
                              return m;
                          });
        return true;
    }
    case EFault::GoldHand:
    {
        const auto id = static_cast<std::uint32_t>(std::stoul(knob.argument));
        // Stays in use when no listed table has the id. This case does not stop there; the result
        // is left to toTableWatchers.
        std::string name = "the table";
        for (const Poker::CTableInfo& t : room.description().tables())
        {
            if (t.m_tableId == id)
                name = t.m_name.c_str();
        }
        // Only a number is inserted into this JSON, so nothing needs escaping. Adding the table
        // name here would change that.
        const std::string scenario = "{\"scenario\":\"gold-hand\",\"tableId\":" + std::to_string(id) +
                                     ",\"cards\":[\"As\",\"Ks\",\"Qs\",\"Js\",\"Ts\"]}";
        const std::string won = "Gold hand at " + name + ": a royal flush wins the gold hand prize!";
        // The scenario goes first and the readable text second. Because of &&, the text is not
        // sent when the first call reports false, and the case succeeds only if both do.
        return room.gameServer().toTableWatchers(id,
                                                 [&]
                                                 {
                                                     auto m = room.create("CustomTextMessage");
                                                     m->set<unsigned int>("tableId", id);
                                                     m->set<int>("type", kGoldHandScenario);
                                                     m->set("message", CStringUtf8(scenario));
                                                     return m;
                                                 }) &&
               room.gameServer().toTableWatchers(id,
                                                 [&]
                                                 {
                                                     auto m = room.create("CustomTextMessage");
                                                     m->set<unsigned int>("tableId", id);
                                                     m->set<int>("type", kGoldHandWon);
                                                     m->set("message", CStringUtf8(won));
                                                     return m;
                                                 });
    }
    case EFault::JackpotWon:
    {
        // A bad-beat share of a seated player, to everyone watching the table.
        const auto id = static_cast<std::uint32_t>(std::stoul(knob.argument));
        // The table must be found because its name goes into the text. An unknown id ends with
        // false before anything is sent.
        const Poker::CTableInfo* won = nullptr;
        for (const Poker::CTableInfo& t : room.description().tables())
        {
            if (t.m_tableId == id)
                won = &t;
        }
        if (won == nullptr)
            return false;
        Poker::CPersonalJackpot share;
        share.m_playerNickOrDisplayName = CStringUtf8("the table");
        // The loop runs at most once and takes the first entry. With nobody seated the share keeps
        // the name "the table", so the text still reads as a sentence.
        for (const auto& [playerId, nick] : room.gameServer().seatedNicks())
        {
            share.m_playerId = playerId;
            share.m_playerNickOrDisplayName = CStringUtf8(nick);
            break;
        }
        // The amount is in hundredths: 25000 is the 250.00 written out in the text below. The two
        // are not linked, so change them together.
        share.m_amount = 25000;
        share.m_jackpotType = 'B';
        share.m_jackpotPlayerType = 'W';
        share.m_combination = CStringUtf8("four of a kind");
        const std::string text = "Bad beat jackpot at " + std::string(won->m_name.c_str()) + ": " +
                                 share.m_playerNickOrDisplayName.c_str() + " wins 250.00!";
        return room.gameServer().toTableWatchers(id,
                                                 [&]
                                                 {
                                                     auto m = room.create("JackpotAwarded");
                                                     m->set<unsigned int>("tableId", id);
                                                     m->append("jackpot", share);
                                                     m->set("message", CStringUtf8(text));
                                                     return m;
                                                 });
    }
    case EFault::BotChat:
    {
        const auto nicks = room.gameServer().seatedNicks();
        // Ids from kFirstBotId upwards belong to bots, so the first such seat becomes the author.
        // If no bot is seated, the line is still posted under that first id with the name "Bot1".
        const auto bot = std::find_if(nicks.begin(), nicks.end(),
                                      [](const auto& n) { return n.first >= CGameTable::kFirstBotId; });
        if (bot == nicks.end())
            postLobbyChat(room, CGameTable::kFirstBotId, "Bot1", "Good luck at the tables, everyone!");
        else
            postLobbyChat(room, bot->first, bot->second, "Good luck at the tables, everyone!");
        return true;
    }
    // Author id 0 marks a line from the room instead of a player. Both names are escaped because
    // they sit inside XML elements.
    case EFault::RoomMessage:
        // The room's chat takes the XML extension: the lobby chat links its "customlink" elements.
        postLobbyChat(room, 0, "Room",
                      "Join us at <customlink type=\"table\" id=\"" + tableId + "\">" +
                          escapeMarkup(tableName) +
                          "</customlink> or in <customlink type=\"tournament\" id=\"" + tournamentId + "\">" +
                          escapeMarkup(tournamentName) + "</customlink>.");
        return true;
    case EFault::ServerDown:
        // Every client the lobby talks to hears that it stops; the room itself goes on.
        room.forEachConnection(ERole::Lobby,
                               [&](CRoomConnection& c)
                               {
                                   // The test is the accepted version, not the login, so lobbies
                                   // still waiting at the login step hear it too.
                                   if (c.session().versionAccepted)
                                       room.send(c, room.create("ServerDown"));
                               });
        return true;
    // Kinds that have no message to send count as done, so the caller does not see them as
    // failures.
    default:
        return true;
    }
}

namespace
{

// The checks run one after another, and the first that fails answers with its reason and ends the
// request. Nothing in the room changes until all have passed.
void onCreateTable(CRoom& room, CRoomConnection& c, const Poker::CMessage& m)
{
    const std::uint32_t player = lobbyLoggedInPlayer(room, c, m);
    if (player == 0)
        return;
    // The login check comes first, so a connection that is not logged in gets that refusal even
    // while this knob is set. The argument is the result code to answer with.
    if (const std::string* code = room.faults().argumentOf(EFault::CreateTableCode))
    {
        room.sendResult(c, m, std::stoi(*code), "private tables cannot be made now");
        return;
    }
    Poker::CTableInfo info = m.get<Poker::CTableInfo>("info");
    const std::string name = info.m_name.c_str();
    // The length is counted in bytes, as the message says, so a name in a multi-byte script may
    // hold far fewer than 64 letters.
    if (name.empty() || name.size() > 64)
    {
        room.sendResult(c, m, 1, "a table name is 1 to 64 bytes");
        return;
    }
    if (info.m_seats < 2 || info.m_seats > 10)
    {
        room.sendResult(c, m, 1, "a table has 2 to 10 seats");
        return;
    }
    // Only the big blind needs an upper limit, since the small one may not exceed it. Blinds
    // 50/100 with ante 0 pass, 100/50 is refused, and a big blind of exactly 1000000000 is still
    // accepted.
    if (info.m_smallBlind <= 0 || info.m_bigBlind < info.m_smallBlind || info.m_ante < 0 ||
        info.m_bigBlind > 1000000000LL)
    {
        room.sendResult(c, m, 1, "the blinds must be above 0, the big one at least the small one");
        return;
    }
    if (!isRealMoney(info.m_moneyType) && info.m_moneyType != 'P')
    {
        room.sendResult(c, m, 1, "tables play for R, f or P");
        return;
    }
    if (m.get<CStringUtf8>("password").size() > 64)
    {
        room.sendResult(c, m, 1, "a table password is at most 64 bytes");
        return;
    }
    // The creator and club fields are overwritten whatever the client sent: the creator comes from
    // the session, and a table made this way belongs to no club.
    info.m_creatorId = player;
    info.m_club = 0;
    info.m_isClubTable = false;
    // Runs on the finished, checked values and before the table is added, so the room receives a
    // record with its buy-in range filled.
    fillBuyInRange(info);
    const std::uint32_t id = room.addPrivateTable(info, lobbyTextOf(m, "password"));
    room.log().event(c.id(), roleName(c.role()), "table", "private table " + std::to_string(id));
    // On success the result text is the new table's id, so table 512 answers with code 0 and
    // "512".
    room.sendResult(c, m, 0, std::to_string(id));
}

void onGetPlayerTablesByNick(CRoom& room, CRoomConnection& c, const Poker::CMessage& m)
{
    const std::string nick = lobbyTextOf(m, "nick");
    std::uint32_t playerId = 0;
    // The account decides the player id when there is one. It is found even if the player sits
    // nowhere, which gives a known id with an empty list.
    if (const CAccount* account = room.accounts().find(nick))
        playerId = account->playerId;
    std::vector<Poker::CTableInfo> tables;
    for (const auto& [id, info] : room.gameServer().tablesOfNick(nick))
    {
        // For a seated nick without an account, such as a bot's, the id comes from the first table
        // found. Once set, it is not replaced by later tables.
        playerId = playerId == 0 ? id : playerId;
        tables.push_back(info);
    }
    sendPlayerTables(room, c, m, playerId, tables);
}

void onGetPlayerTablesByPlayerId(CRoom& room, CRoomConnection& c, const Poker::CMessage& m)
{
    const std::uint32_t asked = m.get<unsigned int>("playerId");
    std::string nick;
    if (const CAccount* account = room.accounts().findByPlayerId(asked))
        nick = account->login;
    // Covers seated players without an account. The test for an empty nick lets the account's
    // login win and keeps the first match among the seats.
    for (const auto& [id, name] : room.gameServer().seatedNicks())
    {
        if (nick.empty() && id == asked)
            nick = name;
    }
    std::vector<Poker::CTableInfo> tables;
    if (!nick.empty())
    {
        for (const auto& [id, info] : room.gameServer().tablesOfNick(nick))
            tables.push_back(info);
    }
    // The id is echoed only when a nick was found for it. A known player who sits nowhere gets the
    // id with no tables, an unknown one gets 0 with no tables.
    sendPlayerTables(room, c, m, nick.empty() ? 0 : asked, tables);
}

void onGetPlayersByPartOfNick(CRoom& room, CRoomConnection& c, const Poker::CMessage& m)
{
    const std::string pattern = lowered(lobbyTextOf(m, "pattern"));
    auto reply = room.replyTo(m, "PlayerInfoLightList");
    // An empty pattern is contained in any nick and would list the first accounts of the room, so
    // it is answered with an empty list instead.
    if (pattern.empty())
    {
        room.send(c, std::move(reply));
        return;
    }
    // The nicks a transfer can reach: the room's accounts (the bots have none).
    // Compared in place, in the nicks' order: the search ends past the most answered.
    std::map<std::string, std::uint32_t> found;
    // Not symmetric: std::search passes the letter of the login first and that of the pattern
    // second. Only the first is lowered here, because the pattern was lowered once above.
    const auto sameLetter = [](char a, char b)
    { return static_cast<char>(std::tolower(static_cast<unsigned char>(a))) == b; };
    for (const auto& [login, account] : room.accounts().accounts())
    {
        if (std::search(login.begin(), login.end(), pattern.begin(), pattern.end(), sameLetter) ==
            login.end())
            continue;
        found.emplace(login, account.playerId);
        // Stops with one match more than is answered. With 60 matching nicks the walk ends at the
        // 51st, and the loop below sends the first 50.
        if (found.size() > kMaxPlayersFound)
            break;
    }
    std::size_t count = 0;
    for (const auto& [nick, id] : found)
    {
        if (++count > kMaxPlayersFound)
            break;
        Poker::CPlayerInfoLight p;
        p.m_id = id;
        p.m_nick = CStringUtf8(nick);
        reply->append("players", p);
    }
    room.send(c, std::move(reply));
}

void onRequestMoneyTransferToPlayer(CRoom& room, CRoomConnection& c, const Poker::CMessage& m)
{
    const std::uint32_t player = lobbyLoggedInPlayer(room, c, m);
    if (player == 0)
        return;
    const long long amount = m.get<long long>("amount");
    const std::int32_t moneyType = m.get<int>("moneyType");
    const std::string nick = lobbyTextOf(m, "playerNick");
    const std::string notes = lobbyTextOf(m, "notes");
    const CAccount* receiver = room.accounts().find(nick);
    std::string reason;
    int code = Poker::trDone;
    // Keeps the first refusal only, so later checks may call it freely without replacing the code
    // or text already chosen.
    const auto refuse = [&reason, &code](int why, std::string text)
    {
        if (reason.empty())
        {
            code = why;
            reason = std::move(text);
        }
    };
    // The order decides which reason the player sees, and it also protects the code: receiver is
    // tested for null before its playerId is read.
    if (room.faults().has(EFault::RefuseTransfer))
        refuse(Poker::trClosed, "transfers are closed for now");
    else if (amount <= 0)
        refuse(Poker::trBadAmount, "the amount must be above 0");
    else if (!isRealMoney(moneyType) && moneyType != 'P')
        refuse(Poker::trBadMoneyType, "no such money type");
    else if (receiver == nullptr)
        refuse(Poker::trUnknownNick, "no player with the nick " + nick);
    else if (receiver->playerId == player)
        refuse(Poker::trSelf, "a transfer goes to another player");
    else if (notes.size() > kMaxNotesBytes)
        refuse(Poker::trNotesTooLong,
               "the notes are longer than " + std::to_string(kMaxNotesBytes) + " bytes");
    // Real money pays the transfer fee on top; the dialog states the same rule.
    const long long fee = isRealMoney(moneyType) ? room.transferFee(amount) : 0;
    // Checked apart from the chain because it needs the fee. With 1000 in the purse and a fee of
    // 20, sending 980 passes and 981 is refused. An earlier refusal keeps its own code even if
    // this one applies too.
    if (room.purse(player)[moneyType] - fee < amount)
        refuse(Poker::trNotEnoughMoney, "not enough money");
    // Past this point receiver is not null and the amount is above 0; the bookings below rely on
    // both.
    if (!reason.empty())
    {
        room.sendResult(c, m, code, reason);
        return;
    }
    const std::string sender = c.session().login;
    // Each side's row names the other player; the sender's notes follow.
    room.book(player, moneyType, -amount, CRoom::mvToPlayer,
              nick + (notes.empty() ? std::string() : ": " + notes));
    // The fee is a row of its own in the sender's ledger, and the receiver gets the full amount.
    // Sending 1000 with a fee of 20 books -1000 and -20 for the sender and +1000 for the receiver.
    if (fee > 0)
        room.book(player, moneyType, -fee, CRoom::mvTransferFee, nick);
    room.book(receiver->playerId, moneyType, amount, CRoom::mvFromPlayer,
              sender + (notes.empty() ? std::string() : ": " + notes));
    room.sendResult(c, m, 0, "OK");
    // The receiver's lobbies are told the new balance once the transfer is committed
    // (CRoom::tellChangedPurses); an undone one tells them nothing.
}

void onGetTransactions(CRoom& room, CRoomConnection& c, const Poker::CMessage& m)
{
    // The history asked for is that of the session's player; the request itself has no say in
    // whose rows are read.
    const std::uint32_t player = lobbyLoggedInPlayer(room, c, m);
    if (player == 0)
        return;
    const auto& kinds = m.elements<int>("moneyTypes");
    const std::string from = lobbyTextOf(m, "fromStamp");
    const std::string to = lobbyTextOf(m, "toStamp");
    // The latest ones when there are more than one answer carries: only those are read.
    CRoomDatabase::CHistoryQuery query;
    for (std::size_t i = 0; i < kinds.count(); ++i)
        query.moneyTypes.push_back(kinds.at(i));
    query.from = from;
    query.to = to;
    // The limit is part of the query, so a long history is cut while reading and not after all of
    // it has been loaded.
    query.latest = kMaxTransactions;
    std::vector<Poker::CTransHistoryRec> picked = room.history(player, query);
    auto reply = room.replyTo(m, "Transactions");
    for (Poker::CTransHistoryRec& rec : picked)
    {
        // The notes are rendered for this session's locale in the fetched records, just before
        // they are sent. The same row can therefore read differently for clients with different
        // locales.
        rec.m_notes = CStringUtf8(ledgerNotesIn(rec.m_notes.c_str(), c.session().locale).c_str());
        reply->append("recs", rec);
    }
    room.send(c, std::move(reply));
}

} // namespace

void registerLobbyServiceHandlers(CRoom& room, CHandlerTable& table)
{
    // A request reaches its handler through the name in its row, so a new handler needs a row here
    // as well. The handlers share one signature, which lets them sit in the same array.
    static const CFunctionRow<CRoom> kRows[] = {
        {"CreateTable", &onCreateTable},
        {"GetPlayerTablesByNick", &onGetPlayerTablesByNick},
        {"GetPlayerTablesByPlayerId", &onGetPlayerTablesByPlayerId},
        {"GetPlayersByPartOfNick", &onGetPlayersByPartOfNick},
        {"RequestMoneyTransferToPlayer", &onRequestMoneyTransferToPlayer},
        {"GetTransactions", &onGetTransactions},
    };
    table.add(room, kRows);
}

} // namespace localroom
