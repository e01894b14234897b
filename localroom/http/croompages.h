#pragma once

#include "ccasinogames.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace localroom
{

class CWebBridge;

// A tournament as the promotions and offers pages list it.
struct CPageTournament
{
    std::uint32_t id = 0;
    std::string name;
    std::string start; // "YYYY-MM-DD hh:mm:ss" (room time); empty for a sit-and-go
    std::int32_t type = 'S';
    std::int32_t gameType = 'H';
    std::int32_t moneyType = 'R';
    long long buyIn = 0;
    long long fee = 0;
    long long guaranteed = 0;
};

// One of the player's responsible-gaming limits ("deposit-week", "low-bet-fl", "low-bet-nlpl",
// "mtt-buyin", "sng-buyin", "self-exclusion").
struct CPageLimit
{
    std::string key;
    bool active = false;
    long long amount = 0;
    std::string until; // self-exclusion: the end date
};

struct CPageHistoryRow
{
    std::string stamp;
    std::int32_t type = 0; // the money-transaction type's code
    std::int32_t moneyType = 'R';
    long long amount = 0;
    long long balanceAfter = 0;
    std::string notes;
};

// What the room's pages show of the room's state, taken on the room's thread.
struct CPageFacts
{
    std::vector<std::int32_t> gameTypes; // the game types the room deals, in the lobby's order
    long long badBeatJackpot = 0;        // the lobby's jackpot amounts (minor units of real money)
    long long monteCarloJackpot = 0;
    long long smartJackpot = 0;
    std::int32_t jackpotMoneyType = 'R'; // the configuration's "JackpotMoneyType"
    std::vector<CPageTournament> tournaments;
    bool hasSpin = false;
    // The session's player (when the page came with a valid "auth").
    bool hasPlayer = false;
    std::string nick;
    int level = 0; // the player-rate level (0 newcomer .. 5 diamond)
    bool euro = false;
    std::vector<std::pair<std::int32_t, long long>> balances; // money type, balance
    std::vector<CPageLimit> limits;
    std::vector<CPageHistoryRow> history; // newest first
    // The player's second factor: how its code reaches him ('_': none) and the masked address.
    std::int32_t twoStepType = '_';
    std::string maskedEMail;
    std::uint32_t avatar = 0; // the player's picture (0: none)
};

// The room's own pictures, which any player may choose as his avatar: served as
// "avatars/<id % 1000>/<id>.png" from the document root.
inline constexpr std::uint32_t kGalleryAvatars[] = {1001, 1002, 1003, 1004};

// A casino request the room carries out: deal or settle and book the round.
struct CCasinoRequest
{
    std::uint32_t playerId = 0;
    std::string game;
    std::string bet;
    long long stake = 0;
    std::int32_t moneyType = 'P';
    std::uint32_t roundId = 0; // blackjack: the open round a move belongs to
    std::string move;          // blackjack: one of the round's moves; empty: a new round
    std::string lang = "en";   // the page's language ("de" or "en"): the refusals' and rows' words
};

struct CCasinoAnswer
{
    CCasinoRound round;
    std::string refused;     // empty, or why the room did not play ("no-money", "limit", ...)
    std::string refusedText; // the room's own words for a refusal by the player's limits
    long long balance = -1;
};

// The room's side of its pages; both run on the room's thread.
struct CPageHooks
{
    // The facts for the player (0: no player).
    std::function<CPageFacts(std::uint32_t playerId)> facts;
    std::function<CCasinoAnswer(const CCasinoRequest& request)> casino;
    // The play-money refill offer: tops the player's play money up; empty when it was booked, else
    // why not ("not-needed"); the new balance.
    std::function<std::string(std::uint32_t playerId, long long& balance)> refill;
    // Switches the player's second factor on with the code (and its hash, made beside the room's
    // thread) and mails the code; empty when it is on, else why not ("already-on", "not-saved").
    // sentTo: the masked address the code went to.
    std::function<std::string(std::uint32_t playerId, const std::string& code, const std::string& codeHash,
                              std::string& sentTo)>
        switchOnTwoStep;
    // The hashes the player's password and second factor hold now; false when the factor is off.
    std::function<bool(std::uint32_t playerId, std::string& passwordHash, std::string& codeHash)>
        twoStepHashes;
    // Switches the player's second factor off while the account holds the hashes a secret matched
    // (as twoStepHashes gave them); empty when it is off, else why not ("changed", "not-saved").
    std::function<std::string(std::uint32_t playerId, const std::string& passwordHash,
                              const std::string& codeHash)>
        switchOffTwoStep;
    // Whether a secret matches a stored hash; runs beside the room's thread.
    std::function<bool(const std::string& stored, const std::string& secret)> secretMatches;
    // Makes one of the gallery's pictures the player's avatar, the profile committed and the
    // player's lobbies sent their details; empty when done, else why not ("not-saved").
    std::function<std::string(std::uint32_t playerId, std::uint32_t avatarId)> chooseAvatar;
};

// The room's own pages, made from its state in English and German (the address's "locale", else
// the request's Accept-Language; English otherwise), all in the look of "/css/pages.css": the
// rules of each game it deals, help, promotions, offers, the account page, the casino games and
// the pages behind the support dialog's links. Any other page address answers a plain "page not
// found"; with test pages on, the stand-in template answers instead (tests record what the
// client runs in it).
class CRoomPages
{
public:
    CRoomPages(CWebBridge& bridge, CPageHooks hooks, std::string documentRoot);

    void setTestPages(bool on) { m_testPages = on; }
    bool testPages() const { return m_testPages; }

    // True when the address is one of the room's pages; then status, content and type are set.
    // fields: the form's fields of a POST (or the URL-encoded body's).
    bool answer(const std::string& method, const std::string& path, const std::string& query,
                const std::string& acceptLanguage,
                const std::vector<std::pair<std::string, std::string>>& fields, int& status,
                std::string& content, std::string& contentType);
    // The answer for a page address nothing serves: the stand-in (test pages) or "page not found".
    void notFound(const std::string& path, const std::string& query, const std::string& acceptLanguage,
                  int& status, std::string& content, std::string& contentType) const;

    // "de" or "en" for the request.
    static std::string language(const std::string& query, const std::string& acceptLanguage);
    // Minor units as the lobby writes them: "$25,000.00" (real money), "€5.00" (euro, or real money of
    // a euro account), "1,500 chips" (play money and the clubs' money, whole units); German pages
    // write "$25.000,00" and "1.500 Chips".
    static std::string money(long long amount, std::int32_t moneyType, bool euro,
                             const std::string& lang = "en");

private:
    CPageFacts facts(const std::string& query, bool& loggedIn, std::uint32_t& playerId);
    std::string rulesIndex(const std::string& lang, const CPageFacts& facts, const std::string& query) const;
    bool gameRules(const std::string& key, const std::string& lang, const std::string& query,
                   std::string& page) const;
    std::string helpPage(const std::string& lang, const std::string& query) const;
    std::string promotionsPage(const std::string& lang, const CPageFacts& facts) const;
    std::string offersPage(const std::string& lang, const CPageFacts& facts, bool loggedIn) const;
    // Dates at the client's UTC offset (the page's "tz").
    std::string accountPage(const std::string& lang, const CPageFacts& facts, bool loggedIn,
                            int utcOffsetMinutes = 0) const;
    std::string twoStepPage(const std::string& lang, const CPageFacts& facts, bool loggedIn) const;
    void switchOnTwoStep(const std::vector<std::pair<std::string, std::string>>& fields, int& status,
                         std::string& content) const;
    void switchOffTwoStep(const std::vector<std::pair<std::string, std::string>>& fields, int& status,
                          std::string& content) const;
    std::string casinoPage(const std::string& lang, const std::string& game, const std::string& query) const;
    std::string supportPage(const std::string& lang, const std::string& which,
                            const std::string& query) const;
    void casinoPlay(const std::vector<std::pair<std::string, std::string>>& fields, int& status,
                    std::string& content) const;
    void takeOffer(const std::vector<std::pair<std::string, std::string>>& fields, int& status,
                   std::string& content) const;
    // The avatar page's JSON: the player's picture and the gallery; a gallery picture chosen.
    void avatarState(const std::string& query, int& status, std::string& content);
    void chooseAvatar(const std::vector<std::pair<std::string, std::string>>& fields, int& status,
                      std::string& content) const;

    CWebBridge& m_bridge;
    CPageHooks m_hooks;
    std::string m_root;
    bool m_testPages = false;
};

} // namespace localroom
