// The casino's pages of CRoomPages: one page a game with its rules and odds and a form whose rounds
// the room plays (the page only shows what the room drew), and the play-money refill offer.
#include "croompages.h"

#include "../game/markup.h"
#include "clangtext.h"
#include "cledgernotes.h"
#include "cpagetexts.h"
#include "cwebbridge.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iostream>

namespace localroom
{

namespace casino_page_detail
{

using CLang = CLangText;

// Builds a JSON array from the items, quoting each through jsonQuoted: the two moves hit and stand
// become ["hit","stand"], and an empty vector becomes []. casinoPlay() uses it for cards and
// moves; numbers are joined by hand there, since this would turn them into strings.
std::string list(const std::vector<std::string>& items)
{
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i == 0 ? "" : ",") + jsonQuoted(items[i]);
    return out + "]";
}

// Returns the first field of that name; a later duplicate is ignored. A missing field and an empty
// one both come back as an empty string, so callers treat them alike.
std::string formField(const std::vector<std::pair<std::string, std::string>>& fields, const std::string& name)
{
    for (const auto& [key, value] : fields)
        if (key == name)
            return value;
    return std::string();
}

// Accepts a whole decimal number from low to high. "250" within 1 to 1000 passes; "25x" fails
// because the parse stops before the end of the text. Text over 12 characters is turned away
// unparsed. The range test comes after strtoll has stored its result, so value may hold an
// unusable number on failure and counts only when the result is true.
bool parseAmount(const std::string& text, long long low, long long high, long long& value)
{
    if (text.empty() || text.size() > 12)
        return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not reset it on success, so a value left by an
    // earlier call would make a good number fail.
    errno = 0;
    value = std::strtoll(text.c_str(), &end, 10);
    return *end == '\0' && errno == 0 && value >= low && value <= high;
}

// A game's page: its title "casino.<id>.title" and rules "casino.<id>.rules" in the texts, and
// its bets in the order the page offers them, each named "casino.bet.<bet>".
struct CGamePage
{
    const char* id;
    // Sent unchanged as the option values and checked again by CCasinoGames::validBet, so a name
    // it does not know would be shown here and then refused as "bad-bet".
    std::vector<std::string> bets;
};

// The table is built on the first call and lives until the program ends, so the pointers
// gamePage() returns stay valid. Its order is the order of the links on the page that offers the
// games.
const std::vector<CGamePage>& gamePages()
{
    static const std::vector<CGamePage> pages = {
        {"roulette", {"red", "black", "odd", "even", "low", "high", "dozen1", "dozen2", "dozen3", "0", "17"}},
        {"dice", {"under", "seven", "over"}},
        {"baccarat", {"banker", "player", "tie"}},
        {"blackjack", {"hand"}}};
    return pages;
}

const CGamePage* gamePage(const std::string& id)
{
    for (const CGamePage& page : gamePages())
        if (id == page.id)
            return &page;
    return nullptr;
}

// What the round came to, in the page's language.
std::string summary(const CCasinoRound& round, std::int32_t moneyType, const std::string& lang)
{
    // The sentence has two halves: what was drawn, then the next question or the result. A
    // finished roulette round with number 17, a stake of 100 and 3600 returned reads "17 black.
    // You win 3,500 chips." in play money.
    std::string drawn;
    // The size tests guard the indexing that follows; a roulette or dice round without its numbers
    // ends up in the card branch. The dice total is taken from playerTotal, not added up here: 3
    // and 4 with a total of 7 give "3 + 4 = 7".
    if (round.game == "roulette" && !round.numbers.empty())
    {
        const int n = round.numbers[0];
        static const int kRed[] = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
        bool red = false;
        for (int r : kRed)
            red = red || r == n;
        drawn = std::to_string(n) + " " +
                (n == 0 ? CLang{"zero", "Null"}.in(lang)
                 : red  ? CLang{"red", "rot"}.in(lang)
                        : CLang{"black", "schwarz"}.in(lang));
    }
    else if (round.game == "dice" && round.numbers.size() == 2)
        drawn = std::to_string(round.numbers[0]) + " + " + std::to_string(round.numbers[1]) + " = " +
                std::to_string(round.playerTotal);
    else
    {
        const auto cards = [&](const std::vector<std::string>& list)
        {
            std::string out;
            for (const std::string& card : list)
                out += (out.empty() ? "" : " ") + (card == "?" ? card : casinoCardText(card, lang));
            return out;
        };
        const bool blackjack = round.game == "blackjack";
        std::string player;
        // With more than one hand, each is listed with its own total and they are separated by a
        // bar. Otherwise the round's own playerCards and playerTotal are used, which needs no
        // entry in hands.
        if (round.hands.size() > 1)
            for (const CCasinoHand& hand : round.hands)
                player += (player.empty() ? "" : " | ") + cards(hand.cards) + " (" +
                          std::to_string(hand.total) + ")";
        else
            player = cards(round.playerCards) + " (" + std::to_string(round.playerTotal) + ")";
        drawn = std::string(blackjack ? CLang{"You", "Sie"}.in(lang) : CLang{"Player", "Spieler"}.in(lang)) +
                " " + player + ", " +
                (blackjack ? CLang{"dealer", "Croupier"}.in(lang) : CLang{"banker", "Bank"}.in(lang)) + " " +
                cards(round.bankerCards) + " (" + std::to_string(round.bankerTotal) + ")";
    }
    if (!round.finished)
    {
        const bool insurance =
            std::find(round.moves.begin(), round.moves.end(), "insurance") != round.moves.end();
        if (insurance)
            return drawn + ". " +
                   CLang{"The dealer shows an ace: insurance?", "Der Croupier zeigt ein Ass: Versicherung?"}
                       .in(lang);
        // activeHand counts from 0 and players count from 1, so index 1 is shown as "Hand 2: ".
        // With a single hand the number is left out.
        const std::string hand = round.hands.size() > 1 ? std::string(CLang{"Hand ", "Hand "}.in(lang)) +
                                                              std::to_string(round.activeHand + 1) + ": "
                                                        : std::string();
        return drawn + ". " + hand + CLang{"Your move.", "Ihr Zug."}.in(lang);
    }
    // returned includes the stake, so the difference is the gain. With a stake of 100, 250
    // returned is a win of 150, 100 returned gives the stake back, and 0 returned is a loss of
    // 100. The loss is negated before it goes to money(), as the words already say that it was
    // lost.
    const long long net = round.returned - round.stake;
    std::string result;
    if (net > 0)
        result = std::string(CLang{"You win ", "Sie gewinnen "}.in(lang)) +
                 CRoomPages::money(net, moneyType, false, lang);
    else if (net == 0)
        result = CLang{"Your stake comes back", "Ihr Einsatz kommt zurück"}.in(lang);
    else
        result = std::string(CLang{"You lose ", "Sie verlieren "}.in(lang)) +
                 CRoomPages::money(-net, moneyType, false, lang);
    return drawn + ". " + result + ".";
}

} // namespace casino_page_detail

std::string CRoomPages::casinoPage(const std::string& lang, const std::string& game,
                                   const std::string& query) const
{
    using namespace casino_page_detail;
    const CPageTexts::CTable texts = CPageTexts(m_root).texts(lang);
    const CGamePage* game_ = gamePage(game);
    // An unknown or empty id gets a list of links instead of an error. Past this branch game
    // equals one of the ids in gamePages(), so the text keys built from it name a listed game and
    // game_ can be read without another test.
    if (game_ == nullptr)
    {
        std::string body =
            "<p>" + std::string(CLang{"Choose a game:", "Wählen Sie ein Spiel:"}.in(lang)) + "</p>\n<p>";
        // Each link carries the session key and the language on, as the game's page reads both
        // from its own query. The key comes from the request and is escaped before it goes into
        // the attribute.
        for (const CGamePage& page : gamePages())
            body += "<a id=\"game-" + std::string(page.id) + "\" href=\"?casinoGameId=" + page.id +
                    "&amp;locale=" + lang +
                    "&amp;auth=" + escapeMarkup(CWebBridge::queryValue(query, "auth")) + "\">" +
                    texts[std::string("casino.") + page.id + ".title"] + "</a> ";
        body += "</p>\n";
        return "<!DOCTYPE html>\n<html lang=\"" + lang +
               "\"><head><meta charset=\"utf-8\"><title>Casino</title><link rel=\"stylesheet\" "
               "href=\"/css/pages.css\"><script src=\"/js/pages.js\"></script></head><body "
               "class=\"casino\"><main>"
               "<h1 id=\"title\">Casino</h1>\n" +
               body + "</main></body></html>\n";
    }
    const bool blackjack = game == "blackjack";
    // A demo game plays for play money only; a real game offers the account's real money too,
    // chosen first when the client asks for it.
    const bool demo = CWebBridge::queryValue(query, "casinoIsDemoGame") != "false";
    const std::string asked = CWebBridge::queryValue(query, "casinoMoneyType");
    // Real money is preselected only when three things agree: the game is not a demo, the type
    // asked for is R (or 82, the character code of 'R') and casinoMoney is R too. With
    // casinoMoneyType=R and no casinoMoney the page starts with play money.
    const bool realFirst =
        !demo && (asked == "R" || asked == "82") && CWebBridge::queryValue(query, "casinoMoney") == "R";
    const std::string title = texts["casino." + game + ".title"];
    std::string body = "<p id=\"rules\" class=\"rules\">" + texts["casino." + game + ".rules"] + "</p>\n";
    if (demo)
        body += "<p id=\"demo\" class=\"note\">" +
                std::string(CLang{"Demo: play money only.", "Demo: nur Spielgeld."}.in(lang)) + "</p>\n";
    // Submitting is switched off because Enter in the stake field would otherwise reload the page
    // and drop the round it shows; the buttons post by script.
    body += "<form id=\"bet-form\" onsubmit=\"return false\">\n";
    body += "<label for=\"money\">" + std::string(CLang{"Money", "Geld"}.in(lang)) +
            "</label><select id=\"money\"><option value=\"P\"" + (realFirst ? "" : " selected") + ">" +
            CLang{"Play money (chips)", "Spielgeld (Chips)"}.in(lang) + "</option>";
    if (!demo)
        body += "<option value=\"R\"" + std::string(realFirst ? " selected" : "") + ">" +
                CLang{"Real money ($)", "Echtgeld ($)"}.in(lang) + "</option>";
    body += "</select>\n";
    // The player types chips or dollars. The script multiplies dollars by 100, so 5 is posted as
    // 500 for real money and as 5 for play money. min is a hint to the browser; casinoPlay() tests
    // the range itself.
    body += "<label for=\"stake\">" + std::string(CLang{"Stake", "Einsatz"}.in(lang)) +
            "</label><input id=\"stake\" type=\"number\" min=\"1\" value=\"100\">\n";
    if (!blackjack)
    {
        body += "<label for=\"bet\">" + std::string(CLang{"Bet", "Wette"}.in(lang)) +
                "</label><select id=\"bet\">";
        for (const std::string& bet : game_->bets)
            body += "<option value=\"" + bet + "\">" + texts["casino.bet." + bet] + "</option>";
        body += "</select>\n";
    }
    body += "<p class=\"actions\"><button id=\"play\" type=\"button\">" +
            std::string(blackjack ? CLang{"Deal", "Geben"}.in(lang) : CLang{"Play", "Spielen"}.in(lang)) +
            "</button>";
    // The moves of a blackjack round, each shown while the round offers it.
    if (blackjack)
        for (const char* id : {"insurance", "no-insurance", "hit", "stand", "double", "split"})
            body += "<button id=\"" + std::string(id) + "\" type=\"button\" class=\"move\" hidden>" +
                    texts[std::string("casino.move.") + id] + "</button>";
    // These elements are filled by the script from the answers: the cards in "table", the sentence
    // in "result" and the balance, which reads "-" until the first answer that has one.
    body += "</p>\n</form>\n<div id=\"table\" class=\"cards\"></div>\n<p id=\"result\" "
            "class=\"result\"></p>\n<p class=\"note\">" +
            std::string(CLang{"Balance", "Guthaben"}.in(lang)) + ": <span id=\"balance\">-</span></p>\n";
    const std::string you = blackjack ? CLang{"You", "Sie"}.in(lang) : CLang{"Player", "Spieler"}.in(lang);
    const std::string other =
        blackjack ? CLang{"Dealer", "Croupier"}.in(lang) : CLang{"Banker", "Bank"}.in(lang);
    // Each button calls send(), which posts to casinoPlay() and applies the JSON answer. Buttons
    // are disabled while a post is on its way, so a double click does not deal twice. A peek, sent
    // on load and when the money type changes, updates text and balance and returns before draw(),
    // leaving the cards and the open round alone. round holds the id of the unfinished round and
    // is 0 when there is none; while it is set, Play is hidden, and of the moves just those listed
    // in the answer are shown.
    body +=
        "<script>\n(function () {\n"
        "  var game = " +
        jsonQuoted(game) + ", lang = " + jsonQuoted(lang) + ", you = " + jsonQuoted(you) +
        ", other = " + jsonQuoted(other) + ", unanswered = " +
        jsonQuoted(CLang{"The room did not answer. Please try again in a moment.",
                         "Der Raum hat nicht geantwortet. Bitte versuchen Sie es gleich noch einmal."}
                       .in(lang)) +
        ", round = 0;\n"
        "  var moves = ['insurance', 'no-insurance', 'hit', 'stand', 'double', 'split'];\n"
        "  var buttons = ['play'].concat(moves).map(function (id) { return document.getElementById(id); });\n"
        "  function busy(on) { buttons.forEach(function (b) { if (b) b.disabled = on; }); }\n"
        // A card: its rank in the page's language and its suit's sign in the suit's colour.
        "  var signs = { S: '\\u2660', H: '\\u2665', D: '\\u2666', C: '\\u2663' };\n"
        "  var ranks = lang === 'de' ? { J: 'B', Q: 'D' } : {};\n"
        "  function card(name) {\n"
        "    var span = document.createElement('span');\n"
        "    if (name === '?') { span.className = 'card back'; span.textContent = '?'; return span; }\n"
        "    var suit = name.slice(-1), rank = name.slice(0, -1);\n"
        "    span.className = 'card ' + (suit === 'H' || suit === 'D' ? 'red' : 'black');\n"
        "    span.textContent = (ranks[rank] || rank) + signs[suit];\n"
        "    return span;\n"
        "  }\n"
        "  function row(label, names, total, active) {\n"
        "    var line = document.createElement('div');\n"
        "    line.className = 'hand' + (active ? ' active' : '');\n"
        "    var name = document.createElement('span'); name.className = 'who'; name.textContent = label;\n"
        "    line.appendChild(name);\n"
        "    names.forEach(function (n) { line.appendChild(card(n)); });\n"
        "    var sum = document.createElement('span'); sum.className = 'total'; sum.textContent = '(' + "
        "total + ')';\n"
        "    line.appendChild(sum);\n"
        "    return line;\n"
        "  }\n"
        "  function draw(answer) {\n"
        "    var table = document.getElementById('table');\n"
        "    table.textContent = '';\n"
        "    if (!answer.ok || !answer.banker || !answer.banker.length) return;\n"
        "    table.appendChild(row(other, answer.banker, answer.bankerTotal, false));\n"
        "    var hands = answer.hands && answer.hands.length ? answer.hands : [{ cards: answer.player, "
        "total: "
        "answer.playerTotal }];\n"
        "    hands.forEach(function (h, i) {\n"
        "      table.appendChild(row(you + (hands.length > 1 ? ' ' + (i + 1) : ''), h.cards, h.total,\n"
        "                            hands.length > 1 && !answer.finished && i === answer.activeHand));\n"
        "    });\n"
        "  }\n"
        "  function send(fields) {\n"
        "    var money = document.getElementById('money').value;\n"
        "    var stake = Math.round(Number(document.getElementById('stake').value) * (money === 'R' ? 100 : "
        "1));\n"
        "    fields.auth = kav.query('auth'); fields.game = game; fields.money = money;\n"
        "    fields.stake = String(stake); fields.locale = lang;\n"
        "    var bet = document.getElementById('bet'); if (bet) fields.bet = bet.value;\n"
        "    busy(true);\n"
        "    return kav.post('/site/casino/game/play', fields).then(function (answer) {\n"
        "      busy(false);\n"
        "      kav.show('result', answer.text || answer.error || '');\n"
        "      if (answer.balanceText) kav.show('balance', answer.balanceText);\n"
        "      if (fields.peek) return;\n"
        "      draw(answer);\n"
        "      round = answer.ok && !answer.finished ? answer.round : (answer.ok ? 0 : round);\n"
        "      var open = answer.ok && !answer.finished ? answer.moves || [] : [];\n"
        "      moves.forEach(function (id) {\n"
        "        var b = document.getElementById(id); if (b) b.hidden = open.indexOf(id) < 0; });\n"
        "      var play = document.getElementById('play'); if (play) play.hidden = !!round;\n"
        "      window.__lastRound = answer;\n"
        "      window.__answered = (window.__answered || 0) + 1;\n"
        // No answer (the room is gone): said on the page, the moves open again for a retry.
        "    }, function () {\n"
        "      busy(false);\n"
        "      kav.show('result', unanswered);\n"
        "      window.__unanswered = (window.__unanswered || 0) + 1;\n"
        "    });\n"
        "  }\n"
        "  document.getElementById('play').addEventListener('click', function () { send({}); });\n"
        "  moves.forEach(function (id) {\n"
        "    var b = document.getElementById(id);\n"
        "    if (b) b.addEventListener('click', function () { send({ round: String(round), move: id }); });\n"
        "  });\n"
        "  document.getElementById('money').addEventListener('change', function () { send({ peek: '1' }); "
        "});\n"
        "  send({ peek: '1' });\n"
        "})();\n</script>";
    return "<!DOCTYPE html>\n<html lang=\"" + lang + "\"><head><meta charset=\"utf-8\"><title>" + title +
           "</title>\n<link rel=\"stylesheet\" href=\"/css/pages.css\"><script "
           "src=\"/js/pages.js\"></script></head>\n"
           "<body class=\"casino\"><main>\n<h1 id=\"title\">" +
           title + "</h1>\n" + body + "\n</main></body></html>\n";
}

// The checks run in the order of session, game and money, round of a move, then bet and stake. The
// first that fails writes its answer and ends the call, so the room is asked only about a
// well-formed request. The player is taken from the session, so a player id among the fields would
// have no effect.
void CRoomPages::casinoPlay(const std::vector<std::pair<std::string, std::string>>& fields, int& status,
                            std::string& content) const
{
    using namespace casino_page_detail;
    const std::string lang = formField(fields, "locale") == "de" ? "de" : "en";
    const auto refuse = [&](int code, const std::string& error, const CLang& text)
    {
        status = code;
        content =
            "{\"ok\":false,\"error\":" + jsonQuoted(error) + ",\"text\":" + jsonQuoted(text.in(lang)) + "}";
    };
    CWebSession session;
    if (!m_bridge.findSession(formField(fields, "auth"), session))
    {
        refuse(403, "no-session", {"Please log in to play.", "Bitte melden Sie sich zum Spielen an."});
        return;
    }
    CCasinoRequest request;
    request.playerId = session.playerId;
    request.game = formField(fields, "game");
    request.bet = formField(fields, "bet");
    const std::string moneyField = formField(fields, "money");
    // The money field must be exactly "P" or "R", which also makes taking its first character
    // below valid.
    if (!CCasinoGames::knownGame(request.game) || (moneyField != "P" && moneyField != "R"))
    {
        refuse(422, "bad-request",
               {"This game cannot be played here.", "Dieses Spiel ist hier nicht spielbar."});
        return;
    }
    request.moneyType = moneyField[0];
    request.lang = lang;
    // A peek asks for the balance: it skips the bet and stake checks, goes to the hook with a
    // stake of 0 and is answered without a round.
    const bool peek = formField(fields, "peek") == "1";
    request.move = formField(fields, "move");
    long long roundId = 0;
    // A move must name its round. The range from 1 to 0xffffffff keeps the later cast to 32 bits
    // from cutting the number; without a move the id stays 0.
    if (!request.move.empty() && !parseAmount(formField(fields, "round"), 1, 0xffffffffLL, roundId))
    {
        refuse(422, "no-round", {"That round is over.", "Diese Runde ist vorbei."});
        return;
    }
    request.roundId = static_cast<std::uint32_t>(roundId);
    // Bet and stake are checked for an opening deal; a move is passed on without this check. The
    // stake counts chips or cents, so the upper bound of 100000000 means 1,000,000 dollars in real
    // money.
    if (!peek && request.move.empty() &&
        (!parseAmount(formField(fields, "stake"), 1, 100000000LL, request.stake) ||
         !CCasinoGames::validBet(request.game, request.bet)))
    {
        refuse(422, "bad-bet",
               {"Choose a bet and a stake of at least 1.",
                "Wählen Sie eine Wette und einen Einsatz von mindestens 1."});
        return;
    }
    if (peek)
        request.stake = 0;
    CCasinoAnswer answer;
    // Set before the call, so a missing hook or a call the room does not run ends as a refusal.
    // The assignment in the callback replaces the whole answer, this preset included.
    answer.refused = "room-busy";
    if (m_hooks.casino)
        m_bridge.runOnRoom([&] { answer = m_hooks.casino(request); });
    // A negative balance means that none is known, and both fields are then left out. For real
    // money 1050 gives a balance of 1050 and a balanceText of "$10.50" in English.
    const std::string balanceText =
        answer.balance >= 0
            ? ",\"balance\":" + std::to_string(answer.balance) +
                  ",\"balanceText\":" + jsonQuoted(money(answer.balance, request.moneyType, false, lang))
            : std::string();
    // A peek is answered with 200 and an empty text whatever the room said; when no balance comes
    // along, the page keeps the one it shows.
    if (peek)
    {
        status = 200;
        content = "{\"ok\":true,\"finished\":true" + balanceText + ",\"text\":\"\"}";
        return;
    }
    if (!answer.refused.empty() || !answer.round.ok)
    {
        const std::string error = !answer.refused.empty() ? answer.refused : answer.round.error;
        const CLang text =
            error == "no-money" ? CLang{"Your balance is too low for this stake.",
                                        "Ihr Guthaben reicht für diesen Einsatz nicht."}
            : error == "limit"
                ? CLang{"Your limits do not allow this stake.", "Ihre Limits erlauben diesen Einsatz nicht."}
            : error == "no-round"
                ? CLang{"That round is over.", "Diese Runde ist vorbei."}
                : CLang{"The room could not play this round.", "Der Raum konnte diese Runde nicht spielen."};
        status = 422;
        // A refusal by the player's limits says what the room said.
        const std::string said =
            error == "limit" && !answer.refusedText.empty() ? answer.refusedText : text.in(lang);
        content = "{\"ok\":false,\"error\":" + jsonQuoted(error) + balanceText +
                  ",\"text\":" + jsonQuoted(said) + "}";
        return;
    }
    const CCasinoRound& round = answer.round;
    std::string numbers = "[";
    for (std::size_t i = 0; i < round.numbers.size(); ++i)
        numbers += (i == 0 ? "" : ",") + std::to_string(round.numbers[i]);
    numbers += "]";
    // Keeps the order of round.hands, because the script compares activeHand with the position in
    // this array to mark the hand in play.
    std::string hands = "[";
    for (std::size_t i = 0; i < round.hands.size(); ++i)
    {
        const CCasinoHand& hand = round.hands[i];
        hands += std::string(i == 0 ? "" : ",") + "{\"cards\":" + list(hand.cards) +
                 ",\"total\":" + std::to_string(hand.total) + ",\"stake\":" + std::to_string(hand.stake) +
                 ",\"outcome\":" + jsonQuoted(hand.outcome) +
                 ",\"returned\":" + std::to_string(hand.returned) + "}";
    }
    hands += "]";
    status = 200;
    // net stays 0 until the round is finished: a running round with a stake of 100 and nothing
    // returned yet would otherwise look like a loss of 100.
    content =
        "{\"ok\":true,\"game\":" + jsonQuoted(round.game) + ",\"round\":" + std::to_string(round.roundId) +
        ",\"finished\":" + (round.finished ? "true" : "false") + ",\"outcome\":" + jsonQuoted(round.outcome) +
        ",\"stake\":" + std::to_string(round.stake) + ",\"returned\":" + std::to_string(round.returned) +
        ",\"net\":" + std::to_string(round.finished ? round.returned - round.stake : 0) +
        ",\"numbers\":" + numbers + ",\"player\":" + list(round.playerCards) +
        ",\"banker\":" + list(round.bankerCards) + ",\"playerTotal\":" + std::to_string(round.playerTotal) +
        ",\"bankerTotal\":" + std::to_string(round.bankerTotal) + ",\"hands\":" + hands +
        ",\"activeHand\":" + std::to_string(round.activeHand) +
        ",\"insurance\":" + std::to_string(round.insurance) +
        ",\"insuranceReturned\":" + std::to_string(round.insuranceReturned) +
        ",\"moves\":" + list(round.moves) + balanceText +
        ",\"text\":" + jsonQuoted(summary(round, request.moneyType, lang)) + "}";
}

void CRoomPages::takeOffer(const std::vector<std::pair<std::string, std::string>>& fields, int& status,
                           std::string& content) const
{
    using namespace casino_page_detail;
    const std::string lang = formField(fields, "locale") == "de" ? "de" : "en";
    CWebSession session;
    if (!m_bridge.findSession(formField(fields, "auth"), session))
    {
        status = 403;
        content =
            "{\"ok\":false,\"error\":\"no-session\",\"text\":" +
            jsonQuoted(CLang{"Please log in to take the offer.", "Bitte melden Sie sich an."}.in(lang)) + "}";
        return;
    }
    // A room without the refill hook answers as if the offer were unknown. This answer has no
    // text, so the script of the offers page shows the error code instead.
    if (formField(fields, "offer") != "refill" || !m_hooks.refill)
    {
        status = 422;
        content = "{\"ok\":false,\"error\":\"no-offer\"}";
        return;
    }
    std::string refused = "room-busy";
    long long balance = -1;
    // When the call does not run, "room-busy" is set again, whatever refused holds by then. A
    // balance still at -1 is left out of the answer.
    if (!m_bridge.runOnRoom([&] { refused = m_hooks.refill(session.playerId, balance); }))
        refused = "room-busy";
    const CLang text =
        refused.empty()
            ? CLang{"Done: your play money was topped up.", "Erledigt: Ihr Spielgeld wurde aufgefüllt."}
        : refused == "not-needed"
            ? CLang{"You have 1,000 chips or more: the offer is for later.",
                    "Sie haben 1.000 Chips oder mehr: das Angebot gilt später."}
            : CLang{"The room could not book the offer.", "Der Raum konnte das Angebot nicht buchen."};
    // "not-needed" is an orderly answer rather than a failure, so it gets 200 while ok is still
    // false; "room-busy" and other codes get 422.
    status = refused.empty() || refused == "not-needed" ? 200 : 422;
    content = "{\"ok\":" + std::string(refused.empty() ? "true" : "false") +
              (refused.empty() ? std::string() : ",\"error\":" + jsonQuoted(refused)) +
              (balance >= 0 ? ",\"balance\":" + std::to_string(balance) : std::string()) +
              ",\"text\":" + jsonQuoted(text.in(lang)) + "}";
    std::cout << "localroom: page offer refill " << (refused.empty() ? "booked" : "refused: " + refused)
              << " for " << session.login << std::endl;
}

} // namespace localroom
