/*
 * Turns a request path into one of the room's HTML pages or JSON answers. answer() picks the
 * language and the branch; the page builders join inline English and German text pairs with texts
 * from the string tables, and page() puts the common frame around them. What the room knows
 * arrives as a CPageFacts value through a hook run on the room's loop, so a builder works without
 * touching the room. The POST handlers find the session, run their hooks the same way and turn the
 * refusal string, empty for success, into a status, a JSON answer and a log line.
 */
#include "croompages.h"

#include "../game/markup.h"
#include "cgamerules.h"
#include "clangtext.h"
#include "cledgernotes.h"
#include "cpagetexts.h"
#include "cwebapi.h"
#include "cwebbridge.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>

namespace localroom
{

namespace pages_detail
{

using CText = CLangText;

// Index into the language pairs of CGameRules, which hold English at 0 and German at 1. Whatever
// is not "de" falls back to English.
int languageIndex(const std::string& lang)
{
    return lang == "de" ? 1 : 0;
}

// The query's "locale" passed on to the room's other pages.
std::string localeQuery(const std::string& lang)
{
    // Starts the query itself, so it fits links that have no query yet. The session key is not
    // passed on; the rules pages it leads to are shown without a login.
    return "?locale=" + lang;
}

const CText kBrand{"Kav Poker", "Kav Poker"};

// A whole page of the room: its head, the room's bar with the page's links, the body.
std::string page(const std::string& lang, const std::string& title, const std::string& body,
                 const std::string& bodyClass = "doc")
{
    // The title is escaped here for both places it appears in, so callers pass plain text;
    // escaping it before would show entities to the reader. The body goes in as it is: a caller
    // must have escaped whatever in it came from the room or the request.
    return "<!DOCTYPE html>\n<html lang=\"" + lang + "\"><head><meta charset=\"utf-8\"><title>" +
           escapeMarkup(title) + " – " + kBrand.in(lang) +
           "</title>\n<link rel=\"stylesheet\" href=\"/css/pages.css\"><script src=\"/js/pages.js\"></script>"
           "</head>\n<body class=\"" +
           bodyClass + "\"><header class=\"bar\"><span class=\"brand\">♠ " + kBrand.in(lang) +
           "</span></header>\n<main>\n<h1 id=\"title\">" + escapeMarkup(title) + "</h1>\n" + body +
           "\n</main></body></html>\n";
}

std::string paragraph(const std::string& text, const std::string& id = std::string())
{
    // The text may hold markup and is not escaped here, so values have to be escaped by the
    // caller. The id, left out when empty, lets a page's script find the paragraph.
    return "<p" + (id.empty() ? std::string() : " id=\"" + id + "\"") + ">" + text + "</p>\n";
}

std::string gameName(std::int32_t gameType, const std::string& lang)
{
    // A type without rules shows its code as a character, so a row still says something; the null
    // test has to come before name is read.
    const CGameRules* rules = gameRulesFor(gameType);
    return rules != nullptr ? rules->name[languageIndex(lang)] : std::string(1, static_cast<char>(gameType));
}

// A money type's name ("money.P" for play money), else its code.
std::string moneyTypeName(std::int32_t moneyType, const CPageTexts::CTable& texts)
{
    const std::string code(1, static_cast<char>(moneyType));
    const std::string* name = texts.find("money." + code);
    return name != nullptr ? *name : code;
}

// The name the client's history gives a move; the notes follow it. The codes it names alike
// share one text.
std::string transactionName(std::int32_t type, const CPageTexts::CTable& texts)
{
    // Folds codes that share a name before the lookup: 605 becomes 'D' and is looked up as
    // "move.D", and 'E' becomes 'B'. A code not listed here goes on unchanged.
    static const std::map<std::int32_t, std::int32_t> kAlike = {
        {605, 'D'}, {'E', 'B'}, {'G', 'C'}, {604, 'M'}};
    const auto alike = kAlike.find(type);
    const std::int32_t code = alike != kAlike.end() ? alike->second : type;
    // Codes are plain integers, and those in the range of letters are written as the letter in the
    // key: 77 gives "move.M", while 700 gives "move.700". A code neither table knows gets the text
    // of "move.other".
    const bool letter = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
    const std::string* name =
        texts.find("move." + (letter ? std::string(1, static_cast<char>(code)) : std::to_string(code)));
    return name != nullptr ? *name : texts["move.other"];
}

// A player-rate level's name ("level.0" for a newcomer), else its number.
std::string levelName(int level, const CPageTexts::CTable& texts)
{
    const std::string* name = texts.find("level." + std::to_string(level));
    return name != nullptr ? *name : std::to_string(level);
}

// A responsible-gaming limit's name ("limit.deposit-week"), else its key.
std::string limitName(const std::string& key, const CPageTexts::CTable& texts)
{
    const std::string* name = texts.find("limit." + key);
    return name != nullptr ? *name : key;
}

// "2027-01-03 18:00:00" as "3 Jan 2027, 18:00" ("3. Jan. 2027, 18:00").
std::string startTime(const std::string& stamp, const std::string& lang)
{
    static const CText kMonths[] = {{"Jan", "Jan."}, {"Feb", "Feb."}, {"Mar", "März"}, {"Apr", "Apr."},
                                    {"May", "Mai"},  {"Jun", "Juni"}, {"Jul", "Juli"}, {"Aug", "Aug."},
                                    {"Sep", "Sep."}, {"Oct", "Okt."}, {"Nov", "Nov."}, {"Dec", "Dez."}};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    // Five numbers have to be read; seconds may follow and are ignored. The month is tested
    // because it indexes kMonths, where January is entry 0. A stamp that does not fit is shown as
    // it came, but escaped, since the callers put the result into the page as it is.
    if (std::sscanf(stamp.c_str(), "%d-%d-%d %d:%d", &year, &month, &day, &hour, &minute) != 5 || month < 1 ||
        month > 12)
        return escapeMarkup(stamp);
    char clock[8];
    std::snprintf(clock, sizeof(clock), "%02d:%02d", hour, minute);
    return std::to_string(day) + (lang == "de" ? ". " : " ") + kMonths[month - 1].in(lang) + " " +
           std::to_string(year) + ", " + clock;
}

// A ledger stamp ("2026-12-29 12:19:05", UTC) at the client's UTC offset, as the program's lists
// write a date and time: "12/29/26 12:19 PM" in English, "29.12.26 12:19" in German.
std::string shownStamp(const std::string& stamp, const std::string& lang, int utcOffsetMinutes)
{
    // Zeroed so that a stamp without seconds, which still yields the five fields asked for below,
    // counts as second 0 and no other member is left undefined.
    std::tm t{};
    if (std::sscanf(stamp.c_str(), "%d-%d-%d %d:%d:%d", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour,
                    &t.tm_min, &t.tm_sec) < 5 ||
        t.tm_mon < 1 || t.tm_mon > 12 || t.tm_mday < 1 || t.tm_mday > 31 || t.tm_hour > 23 || t.tm_min > 59)
        return escapeMarkup(stamp);
    // tm counts years from 1900 and months from 0, so 2026 and 12 become 126 and 11. The range
    // tests above still used the calendar's own numbers.
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    // timegm reads the fields as UTC whatever time zone the server runs in; mktime would mix that
    // zone in. The offset is then added in seconds and may change the date: "2026-12-29 23:30:00"
    // with an offset of 60 shows as "12/30/26 12:30 AM" in English.
    const std::time_t utc = timegm(&t) + static_cast<std::time_t>(utcOffsetMinutes) * 60;
    std::tm local{};
    // gmtime_r, because the client's offset is already in the value and localtime_r would add the
    // server's on top. It writes into local, so threads share no buffer.
    if (gmtime_r(&utc, &local) == nullptr)
        return escapeMarkup(stamp);
    char text[32];
    // German uses the 24-hour clock with two digits throughout. In English hours 0 and 12 are both
    // written as 12 and told apart by AM and PM, so 0:05 is "12:05 AM" and 13:05 is "1:05 PM".
    if (lang == "de")
        std::snprintf(text, sizeof(text), "%02d.%02d.%02d %02d:%02d", local.tm_mday, local.tm_mon + 1,
                      local.tm_year % 100, local.tm_hour, local.tm_min);
    else
        std::snprintf(text, sizeof(text), "%d/%d/%02d %d:%02d %s", local.tm_mon + 1, local.tm_mday,
                      local.tm_year % 100, local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12, local.tm_min,
                      local.tm_hour < 12 ? "AM" : "PM");
    return text;
}

// The client's UTC offset in minutes from the page's "tz" (0 when absent or not a sane number).
int utcOffsetOf(const std::string& query)
{
    const std::string tz = CWebBridge::queryValue(query, "tz");
    if (tz.empty() || tz.size() > 6)
        return 0;
    char* end = nullptr;
    const long minutes = std::strtol(tz.c_str(), &end, 10);
    // The text must be a number to its end and lie within 16 hours either way: "-300" gives -300,
    // while "60x" and "1000" give 0. Falling back to 0 shows the times in UTC.
    return end != nullptr && *end == '\0' && minutes >= -16 * 60 && minutes <= 16 * 60
               ? static_cast<int>(minutes)
               : 0;
}

} // namespace pages_detail

CRoomPages::CRoomPages(CWebBridge& bridge, CPageHooks hooks, std::string documentRoot)
    : m_bridge(bridge), m_hooks(std::move(hooks)), m_root(std::move(documentRoot))
{
}

std::string CRoomPages::language(const std::string& query, const std::string& acceptLanguage)
{
    using namespace pages_detail;
    // "locale" wins over "lang", and both win over the request's header. The result is "de" or
    // "en" and nothing else, which lets the builders put it into attributes, scripts and file
    // names as it is.
    std::string locale = CWebBridge::queryValue(query, "locale");
    if (locale.empty())
        locale = CWebBridge::queryValue(query, "lang");
    if (locale.empty())
    {
        // The first language the request names.
        const auto end = acceptLanguage.find_first_of(",;");
        // With neither "," nor ";" end is npos and the whole header is taken. "de-AT,de;q=0.9,en"
        // yields "de-AT"; the weights are not compared, so the order in the header decides.
        locale = acceptLanguage.substr(0, end);
        while (!locale.empty() && locale.front() == ' ')
            locale.erase(0, 1);
    }
    // Just the first two letters are compared, in either case, so "de-AT" and "DE" both mean
    // German. The length test keeps the indexing in range for an empty header.
    return locale.size() >= 2 && (locale[0] == 'd' || locale[0] == 'D') &&
                   (locale[1] == 'e' || locale[1] == 'E')
               ? "de"
               : "en";
}

std::string CRoomPages::money(long long amount, std::int32_t moneyType, bool euro, const std::string& lang)
{
    using namespace pages_detail;
    const bool negative = amount < 0;
    // The magnitude is taken in unsigned arithmetic, because negating the smallest long long would
    // overflow. -250000 gives 250000, and the sign is put back as a leading "-" in front of the
    // currency sign.
    unsigned long long units =
        negative ? 0ULL - static_cast<unsigned long long>(amount) : static_cast<unsigned long long>(amount);
    // 'R' and 'f' are counted in cents, and 'f' is written in euros whatever the caller passed.
    // Other types are whole units without decimals, and of those just 'P' has the word "chips"
    // after the number.
    const bool chips = moneyType != 'R' && moneyType != 'f';
    euro = euro || moneyType == 'f';
    const unsigned long long whole = chips ? units : units / 100;
    std::string digits = std::to_string(whole);
    // German pages write "." between thousands and "," before the cents: "$2.500,00".
    const bool german = lang == "de";
    // Goes from right to left so that an insertion does not move the positions still to come:
    // "1234567" becomes "1234,567" at 4 and "1,234,567" at 1. Numbers of up to three digits skip
    // the loop.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), german ? "." : ",");
    std::string text = negative ? "-" : "";
    if (chips)
        return text + digits + (moneyType == 'P' ? (german ? " Chips" : " chips") : "");
    char cents[4];
    std::snprintf(cents, sizeof(cents), "%02llu", units % 100);
    return text + (euro ? "€" : "$") + digits + (german ? "," : ".") + cents;
}

CPageFacts CRoomPages::facts(const std::string& query, bool& loggedIn, std::uint32_t& playerId)
{
    using namespace pages_detail;
    CPageFacts facts;
    CWebSession session;
    loggedIn = m_bridge.findSession(CWebBridge::queryValue(query, "auth"), session);
    playerId = loggedIn ? session.playerId : 0;
    // Runs for visitors without a session too, with player id 0, because the rules and promotions
    // pages need the game types, jackpots and tournaments. If the hook is missing, the default
    // facts are used.
    if (m_hooks.facts)
        m_bridge.runOnRoom([&] { facts = m_hooks.facts(playerId); });
    // A session is not enough: the facts must hold the player as well. Otherwise the account pages
    // would be built from default values for a session whose player the room did not report.
    loggedIn = loggedIn && facts.hasPlayer;
    return facts;
}

bool CRoomPages::answer(const std::string& method, const std::string& path, const std::string& query,
                        const std::string& acceptLanguage,
                        const std::vector<std::pair<std::string, std::string>>& fields, int& status,
                        std::string& content, std::string& contentType)
{
    using namespace pages_detail;
    // The paths compared below have no leading slash. The platform prefix and then one trailing
    // slash are evened out first, so "site-mac/help/" and "site/help" reach the same branch.
    std::string rel = path;
    // The pages of each platform are the same pages.
    for (const char* platform : {"site-mac/", "site-win/"})
        if (rel.rfind(platform, 0) == 0)
            rel = "site/" + rel.substr(std::string(platform).size());
    if (rel.size() > 1 && rel.back() == '/')
        rel.pop_back();
    const std::string lang = language(query, acceptLanguage);
    // Defaults for the branches below, which change them where they differ. They are set even when
    // the method then returns false, so a caller must not take them for an answer; notFound() sets
    // its own.
    status = 200;
    contentType = "text/html; charset=utf-8";
    // The handlers that change something are reached by POST and not by GET. A known path returns
    // true even if the handler refused, as the refusal is in status and content; false means that
    // there is no such path.
    if (method == "POST")
    {
        if (rel == "site/casino/game/play")
        {
            contentType = "application/json";
            casinoPlay(fields, status, content);
            return true;
        }
        if (rel == "site/account/two-step/on")
        {
            contentType = "application/json";
            switchOnTwoStep(fields, status, content);
            return true;
        }
        if (rel == "site/account/two-step/off")
        {
            contentType = "application/json";
            switchOffTwoStep(fields, status, content);
            return true;
        }
        if (rel == "site/account/avatar/choose")
        {
            contentType = "application/json";
            chooseAvatar(fields, status, content);
            return true;
        }
        if (rel == "site/promotions/offers/take")
        {
            contentType = "application/json";
            takeOffer(fields, status, content);
            return true;
        }
        return false;
    }
    if (method != "GET")
        return false;
    bool loggedIn = false;
    std::uint32_t playerId = 0;
    if (rel == "site/help/rules.html" || rel == "site/help/rules")
    {
        content = rulesIndex(lang, facts(query, loggedIn, playerId), query);
        return true;
    }
    const std::string rulesPrefix = "site/help/rules/";
    // Needs at least one character between the prefix and ".html", which also keeps the start
    // position of compare() in range. "site/help/rules/abc.html" passes "abc" to gameRules(), and
    // a key it does not know returns false like an unknown path.
    if (rel.rfind(rulesPrefix, 0) == 0 && rel.size() > rulesPrefix.size() + 5 &&
        rel.compare(rel.size() - 5, 5, ".html") == 0)
        return gameRules(rel.substr(rulesPrefix.size(), rel.size() - rulesPrefix.size() - 5), lang, query,
                         content);
    if (rel == "site/help/index.html" || rel == "site/help")
    {
        content = helpPage(lang, query);
        return true;
    }
    if (rel == "site/promotions/index.html" || rel == "site/promotions")
    {
        content = promotionsPage(lang, facts(query, loggedIn, playerId));
        return true;
    }
    // The transfer confirmation asks whether a first-deposit bonus would end ("1"); the room runs
    // no such bonus.
    if (rel == "site/promotions/first-deposit.html")
    {
        contentType = "text/plain; charset=utf-8";
        content = "0";
        return true;
    }
    if (rel == "site/promotions/offers")
    {
        // The facts are fetched in a statement of their own because facts() also sets loggedIn.
        // C++ does not fix the order in which arguments are evaluated, so with the call placed
        // next to loggedIn in one argument list the flag could be read before it was set. The
        // account and two-step branches keep to the same order.
        const CPageFacts f = facts(query, loggedIn, playerId);
        content = offersPage(lang, f, loggedIn);
        return true;
    }
    if (rel == "site/account/view" || rel == "site/account/user/view" || rel == "site/account/user" ||
        rel == "site/account" || rel == "site/account/settings/view")
    {
        const CPageFacts f = facts(query, loggedIn, playerId);
        content = accountPage(lang, f, loggedIn, pages_detail::utcOffsetOf(query));
        return true;
    }
    if (rel == "site/account/avatar/current")
    {
        contentType = "application/json";
        avatarState(query, status, content);
        return true;
    }
    if (rel == "site/account/two-step/view")
    {
        const CPageFacts f = facts(query, loggedIn, playerId);
        content = twoStepPage(lang, f, loggedIn);
        return true;
    }
    if (rel == "site/casino/game/view")
    {
        std::string game = CWebBridge::queryValue(query, "casinoGameId");
        if (game.empty())
            game = CWebBridge::queryValue(query, "game");
        content = casinoPage(lang, game, query);
        return true;
    }
    // The support dialog's links: "help", "faq", "forum", "terms", German ones under "de/".
    const std::string publicPrefix = "site/public/";
    if (rel.rfind(publicPrefix, 0) == 0 || rel == "site/legal/license.html")
    {
        std::string which = rel == "site/legal/license.html" ? "terms" : rel.substr(publicPrefix.size());
        std::string pageLang = lang;
        // "de/" in the path outranks the language of the request: "site/public/de/faq" is German
        // even with locale=en. The prefix is cut off so that the names below need no German
        // variants.
        if (which.rfind("de/", 0) == 0)
        {
            pageLang = "de";
            which = which.substr(3);
        }
        // supportPage() treats a name it does not recognise as the questions page, so unknown
        // names have to be stopped here to count as missing pages.
        if (which != "help" && which != "faq" && which != "forum" && which != "terms")
            return false;
        content = supportPage(pageLang, which, query);
        return true;
    }
    return false;
}

void CRoomPages::notFound(const std::string& path, const std::string& query,
                          const std::string& acceptLanguage, int& status, std::string& content,
                          std::string& contentType) const
{
    using namespace pages_detail;
    contentType = "text/html; charset=utf-8";
    const std::string lang = language(query, acceptLanguage);
    if (m_testPages)
    {
        // The stand-in in the page's language: its own file where the root has one
        // ("standin.de.html"), else the template with the language's texts.
        std::ifstream in;
        if (!lang.empty() && lang != "en")
            in.open(m_root + "/templates/standin." + lang + ".html", std::ios::binary);
        if (!in.is_open())
            in.open(m_root + "/templates/standin.html", std::ios::binary);
        if (in)
        {
            std::stringstream data;
            data << in.rdbuf();
            // The texts are filled in before the path is, so a path that happens to contain a key
            // in double braces is shown as it is and not replaced.
            content = CPageTexts(m_root).render(data.str(), lang);
            // The template names the page it stands in for.
            const std::string name = escapeMarkup(path);
            // The search goes on behind the inserted name. Starting over at the same place would
            // find a "%PAGE%" within the path itself again and again and not end. 6 is the length
            // of the marker.
            for (auto at = content.find("%PAGE%"); at != std::string::npos;
                 at = content.find("%PAGE%", at + name.size()))
                content.replace(at, 6, name);
            status = 200;
            return;
        }
    }
    status = 404;
    content =
        page(lang, CText{"Page not found", "Seite nicht gefunden"}.in(lang),
             paragraph(CText{"The room has no page at this address. Close this window and carry on "
                             "in the lobby.",
                             "Unter dieser Adresse hat der Raum keine Seite. Schließen Sie dieses Fenster "
                             "und spielen Sie in der Lobby weiter."}
                           .in(lang),
                       "not-found"));
}

std::string CRoomPages::rulesIndex(const std::string& lang, const CPageFacts& facts, const std::string&) const
{
    using namespace pages_detail;
    std::string body =
        paragraph(CText{"The rules of every game dealt at the room's tables. Choose a game:",
                        "Die Regeln aller Spiele an den Tischen des Raums. Wählen Sie ein Spiel:"}
                      .in(lang));
    body += "<ul id=\"games\" class=\"links\">\n";
    // Types without rules are skipped, so no link is made for a game that has no text. The address
    // is relative to site/help/rules.html and leads into site/help/rules/, where answer() cuts the
    // key out of the file name.
    for (std::int32_t gameType : facts.gameTypes)
        if (const CGameRules* rules = gameRulesFor(gameType))
            body += "<li><a id=\"rules-" + std::string(rules->key) + "\" href=\"rules/" + rules->key +
                    ".html" + localeQuery(lang) + "\">" + escapeMarkup(rules->name[languageIndex(lang)]) +
                    "</a></li>\n";
    body += "</ul>\n<h2>" + std::string(CText{"Betting limits", "Setzlimits"}.in(lang)) + "</h2>\n";
    body +=
        "<dl>\n<dt>" + std::string(CText{"No limit", "No Limit"}.in(lang)) + "</dt><dd>" +
        std::string(CText{"A bet or raise may be anything from the big blind up to all of a player's "
                          "chips.",
                          "Ein Einsatz oder eine Erhöhung darf vom Big Blind bis zu allen Chips des "
                          "Spielers reichen."}
                        .in(lang)) +
        "</dd>\n<dt>" + CText{"Pot limit", "Pot Limit"}.in(lang) + "</dt><dd>" +
        CText{"A raise may be at most the pot after the call.",
              "Eine Erhöhung darf höchstens den Pot nach dem Mitgehen betragen."}
            .in(lang) +
        "</dd>\n<dt>" + CText{"Fixed limit", "Fixed Limit"}.in(lang) + "</dt><dd>" +
        CText{
            "Bets and raises are of a fixed size (the small bet in the early rounds, the big bet later), "
            "at most four a round.",
            "Einsätze und Erhöhungen haben eine feste Größe (der kleine Einsatz in den frühen, der große in "
            "den späten Runden), höchstens vier pro Runde."}
            .in(lang) +
        "</dd>\n</dl>\n";
    body += "<h2>" + std::string(CText{"Poker hands, best first", "Pokerhände, die beste zuerst"}.in(lang)) +
            "</h2>\n<ol id=\"hands\">\n";
    // The entries go into a numbered list, so their order here is the ranking the reader sees. A
    // hand put in the wrong place would shift the numbers of those after it.
    static const CText kHands[] = {
        {"Royal flush: A-K-Q-J-10 of one suit", "Royal Flush: A-K-D-B-10 einer Farbe"},
        {"Straight flush: five cards in a row of one suit",
         "Straight Flush: fünf Karten in Folge einer Farbe"},
        {"Four of a kind", "Vierling"},
        {"Full house: three of a kind and a pair", "Full House: ein Drilling und ein Paar"},
        {"Flush: five cards of one suit", "Flush: fünf Karten einer Farbe"},
        {"Straight: five cards in a row", "Straße: fünf Karten in Folge"},
        {"Three of a kind", "Drilling"},
        {"Two pair", "Zwei Paare"},
        {"One pair", "Ein Paar"},
        {"High card", "Höchste Karte"}};
    for (const CText& hand : kHands)
        body += "<li>" + std::string(hand.in(lang)) + "</li>\n";
    body += "</ol>\n";
    return page(lang, CText{"Rules", "Regeln"}.in(lang), body);
}

bool CRoomPages::gameRules(const std::string& key, const std::string& lang, const std::string&,
                           std::string& content) const
{
    using namespace pages_detail;
    // For an unknown key content is left alone and false goes back through answer(), so its caller
    // sees a missing page rather than an empty one.
    const CGameRules* rules = gameRulesByKey(key);
    if (rules == nullptr)
        return false;
    const int i = languageIndex(lang);
    std::string body;
    body += "<h2>" + std::string(CText{"The deal", "Das Geben"}.in(lang)) + "</h2>\n" +
            paragraph(escapeMarkup(rules->deal[i]), "deal");
    body += "<h2>" + std::string(CText{"Betting", "Setzen"}.in(lang)) + "</h2>\n" +
            paragraph(escapeMarkup(rules->betting[i]), "betting");
    body += "<h2>" + std::string(CText{"Showdown", "Showdown"}.in(lang)) + "</h2>\n" +
            paragraph(escapeMarkup(rules->showdown[i]), "showdown");
    // Relative to site/help/rules/, where this page lives, so the link leads up to the index built
    // by rulesIndex().
    body += "<p class=\"nav\"><a id=\"all-rules\" href=\"../rules.html" + localeQuery(lang) + "\">" +
            CText{"All games", "Alle Spiele"}.in(lang) + "</a></p>\n";
    // The name is not escaped here, unlike the texts above, because page() escapes the whole
    // title; doing both would show entities.
    content = page(lang, std::string(CText{"Rules: ", "Regeln: "}.in(lang)) + rules->name[i], body);
    return true;
}

std::string CRoomPages::helpPage(const std::string& lang, const std::string&) const
{
    using namespace pages_detail;
    // id serves as the link target in the table of contents and as the section's own id, so the
    // two stay in step when one is renamed.
    struct CSection
    {
        const char* id;
        CText title;
        CText text;
    };
    // Built once at the first call and shared by later ones. The order of the entries is the order
    // of both the links at the top and the sections below them.
    static const CSection kSections[] = {
        {"lobby",
         {"The lobby", "Die Lobby"},
         {"The lobby lists the room's cash tables, tournaments, sit-and-gos and Spin & Go games. Choose a "
          "game "
          "type and a stake with the tabs and filters; a double click on a table opens it. The buttons at "
          "the "
          "bottom open the rules, promotions and this help.",
          "Die Lobby zeigt die Cash-Tische, Turniere, Sit-and-Gos und Spin & Go-Spiele des Raums. Wählen Sie "
          "Spielart und Einsatz mit den Reitern und Filtern; ein Doppelklick auf einen Tisch öffnet ihn. Die "
          "Knöpfe unten öffnen die Regeln, die Promotionen und diese Hilfe."}},
        {"seats",
         {"Taking a seat", "Einen Platz nehmen"},
         {"At an open table, click a free seat and choose how much to bring to the table within the table's "
          "buy-in range. You play from the next hand on; Sit out lets you pause, Leave table takes your "
          "chips "
          "back to your balance.",
          "Klicken Sie an einem geöffneten Tisch auf einen freien Platz und wählen Sie den Betrag, den Sie "
          "im "
          "Rahmen des Buy-ins an den Tisch bringen. Sie spielen ab der nächsten Hand; mit Aussetzen "
          "pausieren "
          "Sie, Tisch verlassen bringt Ihre Chips zurück auf Ihr Guthaben."}},
        {"tournaments",
         {"Tournaments", "Turniere"},
         {"Open a tournament from the Tournaments tab to see its start time, buy-in, blinds and prizes, and "
          "register there. A sit-and-go starts as soon as its seats are filled; the program opens your table "
          "when it starts.",
          "Öffnen Sie ein Turnier im Reiter Turniere, um Beginn, Buy-in, Blinds und Preise zu sehen, und "
          "melden "
          "Sie sich dort an. Ein Sit-and-Go beginnt, sobald alle Plätze besetzt sind; das Programm öffnet "
          "Ihren "
          "Tisch beim Start."}},
        {"cashier",
         {"The cashier", "Die Kasse"},
         {"The Cashier button shows your balances, takes deposits and lists your transactions. Play money is "
          "free and is used at the play-money tables and in the casino.",
          "Der Knopf Kasse zeigt Ihr Guthaben, nimmt Einzahlungen an und listet Ihre Buchungen. Spielgeld "
          "ist "
          "kostenlos und wird an den Spielgeldtischen und im Casino verwendet."}},
        {"histories",
         {"Hand histories", "Handverläufe"},
         {"The program keeps the history of every hand you play. Open it from a table's menu or the lobby's "
          "menu to replay a hand step by step or to save it as a file.",
          "Das Programm bewahrt den Verlauf jeder gespielten Hand auf. Öffnen Sie ihn im Menü eines Tisches "
          "oder "
          "der Lobby, um eine Hand Schritt für Schritt anzusehen oder als Datei zu speichern."}},
        {"limits",
         {"Limits and responsible gaming", "Limits und verantwortungsvolles Spielen"},
         {"In your account settings you can set a weekly deposit limit, the highest stakes and buy-ins you "
          "want to play, or exclude yourself for a time. A lower limit takes effect at once, a higher one "
          "after "
          "a waiting time.",
          "In den Kontoeinstellungen können Sie ein wöchentliches Einzahlungslimit, die höchsten Einsätze "
          "und "
          "Buy-ins oder eine zeitweise Selbstsperre festlegen. Ein niedrigeres Limit gilt sofort, ein "
          "höheres "
          "nach einer Wartezeit."}},
    };
    std::string body = "<nav class=\"toc\">";
    for (const CSection& section : kSections)
        body += "<a href=\"#" + std::string(section.id) + "\">" + section.title.in(lang) + "</a> ";
    body += "</nav>\n";
    for (const CSection& section : kSections)
        body += "<section id=\"" + std::string(section.id) + "\"><h2>" + section.title.in(lang) + "</h2>\n" +
                paragraph(section.text.in(lang)) + "</section>\n";
    body += "<p class=\"nav\"><a id=\"rules\" href=\"rules.html" + localeQuery(lang) + "\">" +
            CText{"Rules of the games", "Spielregeln"}.in(lang) + "</a></p>\n";
    return page(lang, CText{"Help", "Hilfe"}.in(lang), body);
}

std::string CRoomPages::promotionsPage(const std::string& lang, const CPageFacts& facts) const
{
    using namespace pages_detail;
    std::string body = "<h2>" + std::string(CText{"Jackpots", "Jackpots"}.in(lang)) + "</h2>\n";
    body += "<table id=\"jackpots\" class=\"list\">\n";
    // Appends a row to body, captured by reference, so the order of the calls is the order in the
    // table. The three amounts share one money type, facts.jackpotMoneyType.
    const auto jackpot = [&](const char* id, const CText& name, const CText& how, long long amount)
    {
        body += "<tr id=\"" + std::string(id) + "\"><th>" + name.in(lang) + "</th><td class=\"amount\">" +
                money(amount, facts.jackpotMoneyType, false, lang) + "</td><td>" + how.in(lang) +
                "</td></tr>\n";
    };
    jackpot(
        "jackpot-bad-beat", {"Bad Beat Jackpot", "Bad-Beat-Jackpot"},
        {"Lose with four of a kind or better at a jackpot table and share the jackpot with the table.",
         "Verlieren Sie an einem Jackpot-Tisch mit einem Vierling oder besser und teilen Sie den Jackpot mit "
         "dem Tisch."},
        facts.badBeatJackpot);
    jackpot("jackpot-monte-carlo", {"Monte Carlo Board Jackpot", "Monte-Carlo-Board-Jackpot"},
            {"Paid when the board shows a royal flush at a jackpot table.",
             "Ausgezahlt, wenn das Board an einem Jackpot-Tisch einen Royal Flush zeigt."},
            facts.monteCarloJackpot);
    jackpot("jackpot-smart", {"Smart Jackpot", "Smart-Jackpot"},
            {"Drawn among the hands played at jackpot tables.",
             "Verlost unter den an Jackpot-Tischen gespielten Händen."},
            facts.smartJackpot);
    body += "</table>\n";
    // Makes a row for the three tables below. An empty start marks a tournament that begins when
    // its seats are filled, so it gets a phrase instead of a time. The name comes from the room's
    // data and is escaped.
    const auto tournamentRow = [&](const CPageTournament& t)
    {
        std::string row = "<tr id=\"tournament-" + std::to_string(t.id) + "\"><th>" + escapeMarkup(t.name) +
                          "</th><td>" + escapeMarkup(gameName(t.gameType, lang)) + "</td><td>" +
                          (t.start.empty() ? std::string(CText{"when full", "sobald voll"}.in(lang))
                                           : startTime(t.start, lang)) +
                          "</td><td class=\"amount\">";
        // The sum is compared with 0, and += then takes the result of the whole conditional. A
        // buy-in of 1000 and a fee of 100 in real money read "$10.00 + $1.00" in English; a sum of
        // 0 reads "free".
        row += t.buyIn + t.fee == 0 ? std::string(CText{"free", "gratis"}.in(lang))
                                    : money(t.buyIn, t.moneyType, false, lang) + " + " +
                                          money(t.fee, t.moneyType, false, lang);
        row += "</td><td>";
        if (t.guaranteed > 0)
            row += money(t.guaranteed, t.moneyType, false, lang) + " " +
                   CText{"guaranteed", "garantiert"}.in(lang);
        return row + "</td></tr>\n";
    };
    std::string freerolls;
    std::string scheduled;
    std::string sitAndGos;
    for (const CPageTournament& t : facts.tournaments)
    {
        // Free entry is tested first, so a free tournament without a start time is listed under
        // the freerolls and not under the sit-and-gos. Each tournament lands in exactly one of the
        // three groups.
        if (t.buyIn + t.fee == 0)
            freerolls += tournamentRow(t);
        else if (t.start.empty())
            sitAndGos += tournamentRow(t);
        else
            scheduled += tournamentRow(t);
    }
    const auto table = [&](const char* id, const CText& title, const std::string& rows)
    {
        if (rows.empty())
            return;
        body += "<h2>" + std::string(title.in(lang)) + "</h2>\n<table id=\"" + id + "\" class=\"list\">\n" +
                rows + "</table>\n";
    };
    table("freerolls", {"Freerolls", "Freerolls"}, freerolls);
    table("tournaments", {"Tournaments", "Turniere"}, scheduled);
    table("sit-and-gos", {"Sit-and-gos", "Sit-and-Gos"}, sitAndGos);
    body +=
        "<h2>" + std::string(CText{"In the lobby", "In der Lobby"}.in(lang)) + "</h2>\n<ul id=\"banners\">\n";
    for (const CPageTournament& t : facts.tournaments)
        if (t.guaranteed > 0)
            body += "<li>" + escapeMarkup(t.name) + ": " + money(t.guaranteed, t.moneyType, false, lang) +
                    " " + CText{"guaranteed", "garantiert"}.in(lang) + ", " + startTime(t.start, lang) +
                    "</li>\n";
    if (facts.hasSpin)
        body += "<li>" +
                std::string(CText{"Spin & Go: three players, a prize pool drawn before the start.",
                                  "Spin & Go: drei Spieler, ein vor dem Start ausgeloster Preispool."}
                                .in(lang)) +
                "</li>\n";
    body += "<li>" +
            std::string(CText{"Offers for your account: see the Offers page.",
                              "Angebote für Ihr Konto: siehe die Seite Angebote."}
                            .in(lang)) +
            "</li>\n</ul>\n";
    return page(lang, CText{"Promotions", "Promotionen"}.in(lang), body);
}

std::string CRoomPages::offersPage(const std::string& lang, const CPageFacts& facts, bool loggedIn) const
{
    using namespace pages_detail;
    std::string body;
    body +=
        "<section class=\"offer\" id=\"offer-refill\"><h2>" +
        std::string(CText{"Play-money refill", "Spielgeld auffüllen"}.in(lang)) + "</h2>\n" +
        paragraph(CText{"Below 1,000 chips of play money? The room tops your play money up to 10,000 chips.",
                        "Weniger als 1.000 Chips Spielgeld? Der Raum füllt Ihr Spielgeld auf 10.000 Chips "
                        "auf."}
                      .in(lang));
    // Without a login there is no button, and the script at the end of the page returns at once
    // when it does not find one. So the same script can be sent in both cases.
    if (loggedIn)
        body += "<p><button id=\"take-refill\" type=\"button\">" +
                std::string(CText{"Take the offer", "Angebot annehmen"}.in(lang)) +
                "</button></p><p id=\"refill-status\" class=\"note\"></p>\n";
    else
        body += paragraph(
            CText{"Log in to take the offer.", "Melden Sie sich an, um das Angebot anzunehmen."}.in(lang),
            "log-in-first");
    body += "</section>\n";
    body += "<section class=\"offer\" id=\"offer-tickets\"><h2>" +
            std::string(CText{"Your tournament tickets", "Ihre Turniertickets"}.in(lang)) + "</h2>\n" +
            paragraph(CText{"Tickets the room gave you enter tournaments without a buy-in.",
                            "Tickets des Raums gelten als Buy-in für Turniere."}
                          .in(lang)) +
            "<p><a id=\"open-tickets\" href=\"poker://open-tickets\">" +
            CText{"Show my tickets", "Meine Tickets zeigen"}.in(lang) + "</a></p></section>\n";
    // Free tournaments and those with a guarantee count as offers. When both are true the
    // guaranteed sum is named and "Free entry" is not, since the guarantee is tested first.
    for (const CPageTournament& t : facts.tournaments)
        if (t.buyIn + t.fee == 0 || t.guaranteed > 0)
            body +=
                "<section class=\"offer\" id=\"offer-tournament-" + std::to_string(t.id) + "\"><h2>" +
                escapeMarkup(t.name) + "</h2>\n" +
                paragraph((t.guaranteed > 0
                               ? money(t.guaranteed, t.moneyType, false, lang) + " " +
                                     CText{"guaranteed", "garantiert"}.in(lang) + ", "
                               : std::string(CText{"Free entry, ", "Freier Eintritt, "}.in(lang))) +
                          startTime(t.start, lang) + ". " +
                          // The lobby lists play-money tournaments only while play money is chosen.
                          (t.moneyType == 'P'
                               ? CText{"Register in the lobby's Tournaments tab with play money chosen.",
                                       "Anmeldung im Reiter Turniere der Lobby, wenn Spielgeld gewählt ist."}
                               : CText{"Register in the lobby's Tournaments tab.",
                                       "Anmeldung im Reiter Turniere der Lobby."})
                              .in(lang)) +
                "</section>\n";
    // Posts to takeOffer() with the session key from the page's own address. lang stands between
    // single quotes in the script, which works because it is "de" or "en". The answer's text is
    // shown, or its error code when there is no text.
    body +=
        "<script>\n(function () {\n  var button = document.getElementById('take-refill');\n"
        "  if (!button) return;\n  button.addEventListener('click', function () {\n"
        "    kav.post('/site/promotions/offers/take', { auth: kav.query('auth'), offer: 'refill', locale: '" +
        lang +
        "' }).then(function (answer) {\n"
        "      kav.show('refill-status', answer.text || answer.error || '');\n    });\n  "
        "});\n})();\n</script>";
    return page(lang, CText{"Offers", "Angebote"}.in(lang), body);
}

std::string CRoomPages::accountPage(const std::string& lang, const CPageFacts& facts, bool loggedIn,
                                    int utcOffsetMinutes) const
{
    using namespace pages_detail;
    // Returns before the facts are read: without a login they describe no player, and the tables
    // below would show default values as if they were an account.
    if (!loggedIn)
        return page(
            lang, CText{"My account", "Mein Konto"}.in(lang),
            paragraph(CText{"Please log in to the room with the program to see your account.",
                            "Bitte melden Sie sich mit dem Programm im Raum an, um Ihr Konto zu sehen."}
                          .in(lang),
                      "log-in-first"));
    const CPageTexts::CTable texts = CPageTexts(m_root).texts(lang);
    std::string body = "<table id=\"player\" class=\"list\">\n<tr><th>" +
                       std::string(CText{"Nickname", "Spielername"}.in(lang)) + "</th><td id=\"nick\">" +
                       escapeMarkup(facts.nick) + "</td></tr>\n<tr><th>" + CText{"Level", "Stufe"}.in(lang) +
                       "</th><td id=\"level\">" + levelName(facts.level, texts) + "</td></tr>\n</table>\n";
    body += "<h2>" + std::string(CText{"Balances", "Guthaben"}.in(lang)) +
            "</h2>\n<table id=\"balances\" class=\"list\">\n";
    // The code's character becomes part of the row's id, "balance-P" for play money. facts.euro
    // makes no difference to chips, as money() returns for them before it picks a currency sign.
    for (const auto& [moneyType, amount] : facts.balances)
        body += "<tr id=\"balance-" + std::string(1, static_cast<char>(moneyType)) + "\"><th>" +
                moneyTypeName(moneyType, texts) + "</th><td class=\"amount\">" +
                money(amount, moneyType, facts.euro, lang) + "</td></tr>\n";
    body += "</table>\n<h2>" + std::string(CText{"Limits", "Limits"}.in(lang)) +
            "</h2>\n<table id=\"limits\" class=\"list\">\n";
    // A limit that is not active shows no value, whatever amount it still holds. The
    // self-exclusion is a point in time and is shown with the client's offset; the others are sums
    // and are written as real money.
    for (const CPageLimit& limit : facts.limits)
    {
        std::string value;
        if (!limit.active)
            value = CText{"not set", "nicht gesetzt"}.in(lang);
        else if (limit.key == "self-exclusion")
            value = std::string(CText{"until ", "bis "}.in(lang)) +
                    shownStamp(limit.until, lang, utcOffsetMinutes);
        else
            value = money(limit.amount, 'R', facts.euro, lang);
        body += "<tr><th>" + limitName(limit.key, texts) + "</th><td>" + value + "</td></tr>\n";
    }
    body +=
        "</table>\n<h2>" + std::string(CText{"Last transactions", "Letzte Buchungen"}.in(lang)) + "</h2>\n";
    if (facts.history.empty())
        body += paragraph(CText{"No transactions yet.", "Noch keine Buchungen."}.in(lang), "no-history");
    else
    {
        body += "<table id=\"history\" class=\"list\">\n<tr><th>" +
                std::string(CText{"When", "Wann"}.in(lang)) + "</th><th>" + CText{"What", "Was"}.in(lang) +
                "</th><th>" + CText{"Amount", "Betrag"}.in(lang) + "</th><th>" +
                CText{"Balance", "Saldo"}.in(lang) + "</th></tr>\n";
        // The notes are first put into the page's language and then escaped, so markup characters
        // in a note are shown and not interpreted. Each row is formatted in its own money type, so
        // chips and dollars can stand in one list.
        for (const CPageHistoryRow& row : facts.history)
            body += "<tr><td>" + shownStamp(row.stamp, lang, utcOffsetMinutes) + "</td><td>" +
                    transactionName(row.type, texts) +
                    (row.notes.empty() ? std::string()
                                       : " <span class=\"note\">" +
                                             escapeMarkup(ledgerNotesIn(row.notes, lang)) + "</span>") +
                    "</td><td class=\"amount\">" + money(row.amount, row.moneyType, facts.euro, lang) +
                    "</td><td class=\"amount\">" + money(row.balanceAfter, row.moneyType, facts.euro, lang) +
                    "</td></tr>\n";
        body += "</table>\n";
    }
    return page(lang, CText{"My account", "Mein Konto"}.in(lang), body);
}

std::string CRoomPages::twoStepPage(const std::string& lang, const CPageFacts& facts, bool loggedIn) const
{
    using namespace pages_detail;
    const std::string title = CText{"Two-step verification", "Bestätigung in zwei Schritten"}.in(lang);
    // Built first because the three versions of the page, logged out, on and off, each need the
    // link.
    const std::string close = "<p><a id=\"on-close\" href=\"poker://on-close\">" +
                              std::string(CText{"Close", "Schließen"}.in(lang)) + "</a></p>\n";
    if (!loggedIn)
        return page(
            lang, title,
            paragraph(CText{"Please log in to the room with the program to set up two-step verification.",
                            "Bitte melden Sie sich mit dem Programm im Raum an, um die Bestätigung in "
                            "zwei Schritten einzurichten."}
                          .in(lang),
                      "log-in-first") +
                close);
    // '_' is the code for two-step verification being off; whatever else the field holds counts as
    // on. The branch returns, so the code after it deals with the off state.
    if (facts.twoStepType != '_')
    {
        std::string body = paragraph(
            CText{"Two-step verification is on: every login asks for the code the room sends you.",
                  "Die Bestätigung in zwei Schritten ist eingeschaltet: Jede Anmeldung fragt nach dem Code, "
                  "den der Raum Ihnen sendet."}
                .in(lang),
            "two-step-on");
        body += "<form id=\"two-step-off-form\"><p><label for=\"two-step-secret\">" +
                std::string(CText{
                    "To switch it off, enter your password or a login code mailed to you and not used yet:",
                    "Zum Ausschalten geben Sie Ihr Passwort oder einen zugesandten, noch nicht verwendeten "
                    "Anmeldecode ein:"}
                                .in(lang)) +
                "</label><br><input id=\"two-step-secret\" type=\"password\" autocomplete=\"off\"></p>\n"
                "<p><button id=\"two-step-switch-off\" type=\"submit\">" +
                CText{"Switch off", "Ausschalten"}.in(lang) +
                "</button></p></form>\n<p id=\"two-step-status\" role=\"status\"></p>\n" + close;
        // The submit event is caught so that the form does not load a new page. The button stays
        // disabled after success and is enabled again after a refusal or when no answer comes. The
        // secret is emptied as soon as an answer arrives. On success the form and the paragraph
        // "two-step-on" are hidden, as both describe a state that is over.
        body += "<script>\n(function () {\n  var form = document.getElementById('two-step-off-form');\n"
                "  var button = document.getElementById('two-step-switch-off');\n"
                "  var secret = document.getElementById('two-step-secret');\n"
                "  form.addEventListener('submit', function (event) {\n    event.preventDefault();\n"
                "    button.disabled = true;\n"
                "    kav.post('/site/account/two-step/off', { auth: kav.query('auth'), locale: '" +
                lang +
                "', secret: secret.value }).then(function (answer) {\n"
                "      secret.value = '';\n"
                "      kav.show('two-step-status', answer.text || answer.error || '');\n"
                "      if (answer.ok) {\n        form.style.display = 'none';\n"
                "        document.getElementById('two-step-on').style.display = 'none';\n"
                "      } else { button.disabled = false; }\n"
                "    }, function () { button.disabled = false; });\n  });\n})();\n</script>";
        return page(lang, title, body);
    }
    // The address comes already masked in the facts; it is escaped here because paragraph() puts
    // its text in as it is.
    std::string body = paragraph(
        CText{"Two-step verification is off. Switched on, every login asks for a login code besides "
              "your password. The room sends the code to your e-mail address ",
              "Die Bestätigung in zwei Schritten ist ausgeschaltet. Eingeschaltet fragt jede Anmeldung "
              "außer nach Ihrem Passwort nach einem Anmeldecode. Der Raum sendet den Code an Ihre "
              "E-Mail-Adresse "}
                .in(lang) +
            escapeMarkup(facts.maskedEMail) + ".",
        "two-step-off");
    body += "<p><button id=\"two-step-switch-on\" type=\"button\">" +
            std::string(CText{"Switch on", "Einschalten"}.in(lang)) +
            "</button></p>\n<p id=\"two-step-status\" role=\"status\"></p>\n" + close;
    // The counterpart of the script that switches off. It asks the player for nothing, since
    // switchOnTwoStep() makes the code itself, and the button comes back just on a refusal or a
    // lost answer.
    body += "<script>\n(function () {\n  var button = document.getElementById('two-step-switch-on');\n"
            "  button.addEventListener('click', function () {\n    button.disabled = true;\n"
            "    kav.post('/site/account/two-step/on', { auth: kav.query('auth'), locale: '" +
            lang +
            "' }).then(function (answer) {\n"
            "      kav.show('two-step-status', answer.text || answer.error || '');\n"
            "      if (answer.ok) {\n        button.style.display = 'none';\n"
            "        document.getElementById('two-step-off').style.display = 'none';\n"
            "      } else { button.disabled = false; }\n"
            "    }, function () { button.disabled = false; });\n  });\n})();\n</script>";
    return page(lang, title, body);
}

void CRoomPages::switchOnTwoStep(const std::vector<std::pair<std::string, std::string>>& fields, int& status,
                                 std::string& content) const
{
    using namespace pages_detail;
    std::string lang = "en";
    std::string auth;
    // The first non-empty auth counts. The language changes for exactly "de" and stays English for
    // other values, so the texts below need no further check.
    for (const auto& [key, value] : fields)
    {
        if (key == "locale" && value == "de")
            lang = "de";
        else if (key == "auth" && auth.empty())
            auth = value;
    }
    CWebSession session;
    const CRoomHooks roomHooks = m_bridge.hooks();
    if (!m_bridge.findSession(auth, session))
    {
        status = 403;
        content = "{\"ok\":false,\"error\":\"no-session\",\"text\":" +
                  jsonQuoted(CText{"Please log in to the room with the program first.",
                                   "Bitte melden Sie sich zuerst mit dem Programm im Raum an."}
                                 .in(lang)) +
                  "}";
        return;
    }
    std::string refused = "room-busy";
    std::string sentTo;
    // Both hooks are needed: one makes the hash, the other books it. Without them the refusal is
    // "no-two-step", which is shown with the general text, as it has none of its own.
    if (!m_hooks.switchOnTwoStep || !roomHooks.hashPassword)
        refused = "no-two-step";
    else
    {
        // The code's hash is made here, beside the room's loop; the room keeps only the hash.
        std::string code = CWebApi::newCode();
        const std::string hash = roomHooks.hashPassword(code);
        // The hook gets the plain code along with its hash and reports the address in sentTo. If
        // the call does not run, the result is "room-busy", whatever refused holds by then.
        if (!m_bridge.runOnRoom([&]
                                { refused = m_hooks.switchOnTwoStep(session.playerId, code, hash, sentTo); }))
            refused = "room-busy";
        // Overwrites the plain code before the string gives its memory back.
        code.assign(code.size(), '0');
    }
    const CText text =
        refused.empty()
            ? CText{"Two-step verification is on. The room sent your login code to ",
                    "Die Bestätigung in zwei Schritten ist eingeschaltet. Der Raum hat Ihren Anmeldecode "
                    "gesendet an "}
        : refused == "already-on"
            ? CText{"Two-step verification is on already.",
                    "Die Bestätigung in zwei Schritten ist bereits eingeschaltet."}
            : CText{
                  "The room could not switch two-step verification on. Please try again later.",
                  "Der Raum konnte die Bestätigung in zwei Schritten nicht einschalten. Bitte versuchen Sie "
                  "es später erneut."};
    // The success text breaks off before the address, so sentTo and a full stop are added to it;
    // the refusals are whole sentences already.
    const std::string shown = std::string(text.in(lang)) + (refused.empty() ? sentTo + "." : std::string());
    status = refused.empty() ? 200 : 422;
    content = "{\"ok\":" + std::string(refused.empty() ? "true" : "false") +
              (refused.empty() ? std::string() : ",\"error\":" + jsonQuoted(refused)) +
              ",\"text\":" + jsonQuoted(shown) + "}";
    std::cout << "localroom: page two-step " << (refused.empty() ? "switched on" : "refused: " + refused)
              << " for " << session.login << std::endl;
}

void CRoomPages::switchOffTwoStep(const std::vector<std::pair<std::string, std::string>>& fields, int& status,
                                  std::string& content) const
{
    using namespace pages_detail;
    std::string lang = "en";
    std::string auth;
    std::string secret;
    for (const auto& [key, value] : fields)
    {
        if (key == "locale" && value == "de")
            lang = "de";
        else if (key == "auth" && auth.empty())
            auth = value;
        else if (key == "secret" && secret.empty())
            secret = value;
    }
    CWebSession session;
    if (!m_bridge.findSession(auth, session))
    {
        status = 403;
        content = "{\"ok\":false,\"error\":\"no-session\",\"text\":" +
                  jsonQuoted(CText{"Please log in to the room with the program first.",
                                   "Bitte melden Sie sich zuerst mit dem Programm im Raum an."}
                                 .in(lang)) +
                  "}";
        return;
    }
    // Starts empty, which means success, so a failing step below has to set it. switchOnTwoStep()
    // starts from "room-busy" instead and lets the hook clear it.
    std::string refused;
    if (!m_hooks.twoStepHashes || !m_hooks.switchOffTwoStep || !m_hooks.secretMatches)
        refused = "no-two-step";
    else if (secret.empty())
        refused = "wrong-secret";
    else
    {
        std::string passwordHash;
        std::string codeHash;
        bool on = false;
        // The room is asked twice with the match in between. The first call fetches the hashes and
        // says whether two-step verification is on; the last hands the same hashes back, so the
        // hook is told which ones the secret was checked against. The chain stops at the first
        // step that sets refused, so the switching hook is not called unless one of the two hashes
        // matched.
        if (!m_bridge.runOnRoom([&]
                                { on = m_hooks.twoStepHashes(session.playerId, passwordHash, codeHash); }))
            refused = "room-busy";
        else if (!on)
            refused = "already-off";
        // The secret is matched here, beside the room's loop, against the hashes held then.
        else if (!m_hooks.secretMatches(passwordHash, secret) && !m_hooks.secretMatches(codeHash, secret))
            refused = "wrong-secret";
        else if (!m_bridge.runOnRoom(
                     [&] { refused = m_hooks.switchOffTwoStep(session.playerId, passwordHash, codeHash); }))
            refused = "room-busy";
    }
    // Done after the last use; the answer and the log line below are made from the refusal code
    // and do not contain what was typed in.
    secret.assign(secret.size(), '0');
    const CText text =
        refused.empty() ? CText{"Two-step verification is off. Logins ask for your password only.",
                                "Die Bestätigung in zwei Schritten ist ausgeschaltet. Anmeldungen fragen nur "
                                "nach Ihrem Passwort."}
        : refused == "wrong-secret"
            ? CText{"That is neither your password nor a login code not used yet (a code that logged you in "
                    "is spent). Two-step verification stays on.",
                    "Das ist weder Ihr Passwort noch ein unverwendeter Anmeldecode (ein Code, mit dem Sie "
                    "sich angemeldet haben, ist verbraucht). Die Bestätigung in zwei Schritten bleibt "
                    "eingeschaltet."}
        : refused == "already-off"
            ? CText{"Two-step verification is off already.",
                    "Die Bestätigung in zwei Schritten ist bereits ausgeschaltet."}
            : CText{"The room could not switch two-step verification off. Please try again later.",
                    "Der Raum konnte die Bestätigung in zwei Schritten nicht ausschalten. Bitte versuchen "
                    "Sie es später erneut."};
    status = refused.empty() ? 200 : 422;
    content = "{\"ok\":" + std::string(refused.empty() ? "true" : "false") +
              (refused.empty() ? std::string() : ",\"error\":" + jsonQuoted(refused)) +
              ",\"text\":" + jsonQuoted(text.in(lang)) + "}";
    std::cout << "localroom: page two-step " << (refused.empty() ? "switched off" : "refused: " + refused)
              << " for " << session.login << std::endl;
}

namespace
{

// The folder is the remainder by 1000, written without leading zeros: id 12345 is
// "/avatars/345/12345.png" and id 7 is "/avatars/7/7.png". Id 0 means no picture and gives an
// empty string.
std::string avatarPicture(std::uint32_t id)
{
    return id == 0 ? std::string()
                   : "/avatars/" + std::to_string(id % 1000) + "/" + std::to_string(id) + ".png";
}

// Two members without braces, to be set into an object by avatarState() and chooseAvatar().
// Nothing needs escaping, as the path is made from digits and fixed text.
std::string avatarJson(std::uint32_t id)
{
    return "\"avatar\":" + std::to_string(id) + ",\"picture\":\"" + avatarPicture(id) + "\"";
}

} // namespace

void CRoomPages::avatarState(const std::string& query, int& status, std::string& content)
{
    bool loggedIn = false;
    std::uint32_t playerId = 0;
    const CPageFacts f = facts(query, loggedIn, playerId);
    if (!loggedIn)
    {
        status = 403;
        content = "{\"ok\":false,\"error\":\"no-session\"}";
        return;
    }
    // status is not touched on success: answer() has set it to 200 before calling.
    content = "{\"ok\":true," + avatarJson(f.avatar) + ",\"gallery\":[";
    // The comma is left out for an id equal to the first one, so the ids in kGalleryAvatars must
    // differ: a second copy of the first would follow its neighbour without a comma.
    for (const std::uint32_t id : kGalleryAvatars)
        content += std::string(id == kGalleryAvatars[0] ? "" : ",") + "{\"id\":" + std::to_string(id) +
                   ",\"picture\":\"" + avatarPicture(id) + "\"}";
    content += "]}";
}

void CRoomPages::chooseAvatar(const std::vector<std::pair<std::string, std::string>>& fields, int& status,
                              std::string& content) const
{
    using namespace pages_detail;
    std::string auth;
    std::string wanted;
    for (const auto& [key, value] : fields)
    {
        if (key == "auth" && auth.empty())
            auth = value;
        else if (key == "avatar" && wanted.empty())
            wanted = value;
    }
    CWebSession session;
    if (!m_bridge.findSession(auth, session))
    {
        status = 403;
        content = "{\"ok\":false,\"error\":\"no-session\"}";
        return;
    }
    // The wish is compared as text with the ids of the gallery, so "07" does not pass for 7 and no
    // number has to be parsed. id stays 0 when nothing matches, which is why 0 does not work as
    // the id of a gallery avatar.
    std::uint32_t id = 0;
    for (const std::uint32_t g : kGalleryAvatars)
        if (wanted == std::to_string(g))
            id = g;
    // An id outside the gallery is refused without asking the room. For a known one "room-busy" is
    // the starting value, replaced by "no-gallery" if there is no hook, or by what the hook
    // returns, empty for success.
    std::string refused = id == 0 ? "not-in-gallery" : "room-busy";
    if (id != 0 && !m_hooks.chooseAvatar)
        refused = "no-gallery";
    else if (id != 0 && !m_bridge.runOnRoom([&] { refused = m_hooks.chooseAvatar(session.playerId, id); }))
        refused = "room-busy";
    status = refused.empty() ? 200 : 422;
    content = refused.empty() ? "{\"ok\":true," + avatarJson(id) + "}"
                              : "{\"ok\":false,\"error\":" + jsonQuoted(refused) + "}";
    // wanted is logged just after success, when it equals the text of a gallery id; for a refusal
    // the code goes into the log instead of what the client sent.
    std::cout << "localroom: page avatar " << (refused.empty() ? "chose " + wanted : "refused: " + refused)
              << " for " << session.login << std::endl;
}

std::string CRoomPages::supportPage(const std::string& lang, const std::string& which,
                                    const std::string& query) const
{
    using namespace pages_detail;
    if (which == "help")
        return helpPage(lang, query);
    if (which == "forum")
        return page(
            lang, CText{"Forum", "Forum"}.in(lang),
            paragraph(CText{"The room has no forum. Questions go to the support team: use Send in the "
                            "program's Support window or write to support@kavpoker.example.",
                            "Der Raum hat kein Forum. Fragen beantwortet das Support-Team: nutzen Sie "
                            "Senden im Support-Fenster des Programms oder schreiben Sie an "
                            "support@kavpoker.example."}
                          .in(lang),
                      "no-forum"));
    if (which == "terms")
        return page(
            lang, CText{"Terms and conditions", "Allgemeine Geschäftsbedingungen"}.in(lang),
            paragraph(CText{"You must be 18 or older to play. One account per person; accounts, balances "
                            "and hand histories are kept by the room. Play money has no cash value. The "
                            "room may close an account that plays with bots or colludes.",
                            "Sie müssen mindestens 18 Jahre alt sein. Ein Konto pro Person; Konten, "
                            "Guthaben und Handverläufe verwaltet der Raum. Spielgeld hat keinen "
                            "Geldwert. Der Raum kann Konten schließen, die mit Bots oder in Absprache "
                            "spielen."}
                          .in(lang),
                      "terms"));
    // What is left here is "faq", as answer() lets just four names through and the other three
    // have returned above.
    struct CQuestion
    {
        CText question;
        CText answer;
    };
    static const CQuestion kQuestions[] = {
        {{"How do I get play money?", "Wie bekomme ich Spielgeld?"},
         {"Every account starts with play money. Below 1,000 chips the Offers page tops it up.",
          "Jedes Konto beginnt mit Spielgeld. Unter 1.000 Chips füllt die Seite Angebote es auf."}},
        {{"How do I join a table?", "Wie komme ich an einen Tisch?"},
         {"Double-click a table in the lobby, then click a free seat and choose your buy-in.",
          "Doppelklicken Sie einen Tisch in der Lobby, klicken Sie einen freien Platz an und wählen Sie Ihr "
          "Buy-in."}},
        {{"Where do I see my transactions?", "Wo sehe ich meine Buchungen?"},
         {"In the cashier's history and on the My account page.",
          "In der Kassenhistorie und auf der Seite Mein Konto."}},
        {{"Can I limit my play?", "Kann ich mein Spiel begrenzen?"},
         {"Yes: set deposit, stake and buy-in limits or a self-exclusion in your account settings.",
          "Ja: legen Sie Einzahlungs-, Einsatz- und Buy-in-Limits oder eine Selbstsperre in den "
          "Kontoeinstellungen fest."}},
        {{"What happens when I lose my connection?", "Was passiert, wenn meine Verbindung abbricht?"},
         {"The program reconnects by itself; at a table you keep your seat and get extra time for a while.",
          "Das Programm verbindet sich selbst neu; am Tisch behalten Sie Ihren Platz und erhalten eine Weile "
          "Zusatzzeit."}},
    };
    std::string body = "<dl id=\"questions\">\n";
    for (const CQuestion& q : kQuestions)
        body += "<dt>" + std::string(q.question.in(lang)) + "</dt><dd>" + q.answer.in(lang) + "</dd>\n";
    body += "</dl>\n";
    return page(lang, CText{"Questions", "Fragen"}.in(lang), body);
}

} // namespace localroom
