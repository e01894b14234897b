/*
 * Builds the tables, tournaments and clubs a lobby lists, either from XML or from a seeded random
 * generator, and answers lookups on them. Loading runs from loadFile to loadText, which reads the
 * child elements in order into local lists; a bad value throws, and the members are replaced only
 * after the last element has passed. The positions by game type and the short per-table figures
 * derive from the table list, so code that changes the list must update both, as countTables and
 * addTable do. setGameServerId marks the records present at the call, so it belongs after loading
 * or generating.
 */
#include "croomdescription.h"

#include "cfileutils.h"

#include "logic/cgameparameters.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <stdexcept>
#include <tinyxml.h>

namespace localroom
{

namespace
{

// Checked access to the attributes of one element, so that an error names the place it came from.
// It keeps a reference to the element, not a copy, so the parsed document has to outlive the
// reader; loadText makes one per child element while its document is in scope.
class CElementReader
{
public:
    CElementReader(const TiXmlElement& element, const std::string& where) : m_element(element), m_where(where)
    {
    }

    // Being noreturn, it lets a caller such as text() end in it without a return value.
    [[noreturn]] void fail(const std::string& what) const { throw std::runtime_error(m_where + ": " + what); }

    // Null means an optional attribute is absent. One written with an empty value gives an empty
    // string instead, which number() and code() refuse rather than replace by their fallback. The
    // pointer refers to the element's own storage, so it is good only as long as the document.
    const char* raw(const char* name, bool required) const
    {
        const char* value = m_element.Attribute(name);
        if (value == nullptr && required)
            fail(std::string("missing attribute '") + name + "'");
        return value;
    }

    // The fallback is returned as given, without the range check, and plays no part when the
    // attribute is required.
    long long number(const char* name, long long min, long long max, long long fallback,
                     bool required = false) const
    {
        const char* value = raw(name, required);
        if (value == nullptr)
            return fallback;
        char* end = nullptr;
        // strtoll sets errno on overflow but does not clear it on success, so a value left from an
        // earlier call would make a good number fail.
        errno = 0;
        const long long n = std::strtoll(value, &end, 10);
        // An empty value leaves end at the start, "12x" leaves it on the x, and too many digits
        // set errno; these fail here together with numbers outside min to max.
        if (end == value || *end != '\0' || errno != 0 || n < min || n > max)
            fail(std::string("attribute '") + name + "' must be a whole number from " + std::to_string(min) +
                 " to " + std::to_string(max));
        return n;
    }

    std::int32_t code(const char* name, std::int32_t fallback) const
    {
        const char* value = raw(name, false);
        if (value == nullptr)
            return fallback;
        // The order matters for an empty value: its first character is the terminator, which is
        // below '!', so the test stops before value[1] is read. A space or a multi-byte character
        // is refused too. "H" passes and is returned as its character code, 72.
        if (value[0] < '!' || value[0] > '~' || value[1] != '\0')
            fail(std::string("attribute '") + name + "' must be one printable character");
        return value[0];
    }

    lum::base::CStringUtf8 text(const char* name, std::size_t maxLength, bool required) const
    {
        const char* value = raw(name, required);
        if (value == nullptr)
            return lum::base::CStringUtf8();
        const std::string s(value);
        // The limit counts bytes, not characters: a letter such as ü takes two in UTF-8.
        if (s.size() > maxLength)
            fail(std::string("attribute '") + name + "' is longer than " + std::to_string(maxLength) +
                 " bytes");
        // The string class's own exception would not say which attribute was wrong, so it is
        // replaced by one from fail().
        try
        {
            return lum::base::CStringUtf8(s);
        }
        catch (const std::exception&)
        {
            fail(std::string("attribute '") + name + "' is not UTF-8");
        }
    }

private:
    const TiXmlElement& m_element;
    std::string m_where;
};

// The largest amount a description may give. A hundred times this is 10^14, so the default buy-in
// of 100 big blinds stays far inside 64 bits.
constexpr long long kMaxAmount = 1000000000000LL;

// Splits at commas and drops empty items, so "", "," and a trailing comma add nothing:
// "bob,,carol," gives bob and carol. Spaces are not trimmed and become part of the item.
std::vector<std::string> splitList(const std::string& text)
{
    std::vector<std::string> items;
    std::string item;
    // The extra comma closes the last item, so no separate step is needed after the loop.
    for (char c : text + ",")
    {
        if (c != ',')
        {
            item += c;
            continue;
        }
        if (!item.empty())
            items.push_back(item);
        item.clear();
    }
    return items;
}

// Resolves a comma-separated attribute against ids already read. An absent or empty attribute
// gives an empty list; one item that fails ends the whole load.
std::vector<std::uint32_t> idList(const CElementReader& r, const char* name,
                                  const std::set<std::uint32_t>& known)
{
    std::vector<std::uint32_t> ids;
    const char* value = r.raw(name, false);
    for (const std::string& item : splitList(value == nullptr ? "" : value))
    {
        char* end = nullptr;
        errno = 0;
        const unsigned long n = std::strtoul(item.c_str(), &end, 10);
        // Items from splitList are not empty, so text without leading digits leaves end on its
        // first character and fails the first test.
        if (*end != '\0' || errno != 0 || known.count(static_cast<std::uint32_t>(n)) == 0)
            r.fail(std::string("attribute '") + name + "' names '" + item +
                   "', which the room does not hold");
        ids.push_back(static_cast<std::uint32_t>(n));
    }
    return ids;
}

// One-character codes that generate() draws from. A loaded file is not checked against this list,
// since code() takes any printable character.
const char* const kGameTypes = "HOPXGSTRDBJ6";

// Stud, draw and Chinese games run out of cards at larger tables.
void checkSeats(const CElementReader& r, int gameType, std::uint64_t seats)
{
    // Other game types return here and keep only the range of 2 to 10 that the attribute itself
    // allows.
    if (!Poker::CGameParameters::isStudFamilyGame(gameType) &&
        !Poker::CGameParameters::isDrawGameType(gameType) &&
        !Poker::CGameParameters::isChineseFamilyGame(gameType))
        return;
    const std::uint64_t most = Poker::CGameParameters(gameType).maxPlayers();
    if (seats > most)
        r.fail("at most " + std::to_string(most) + " seats for this game");
}
// generate() draws from these two strings with the fixed counts 3 and 2, so a code added here is
// not drawn until the count there grows as well. The game types and places are measured instead.
const char* const kPotTypes = "UPF";
const char* const kMoneyTypes = "RP";
const char* const kPlaces[] = {"Alderney", "Brecqhou", "Caldey",   "Dursey", "Eigg",    "Fetlar",
                               "Gigha",    "Herm",     "Inchcolm", "Jethou", "Kerrera", "Lihou",
                               "Muck",     "Noss",     "Orkney",   "Papa",   "Rum",     "Sark"};

} // namespace

void fillBuyInRange(Poker::CTableInfo& table)
{
    // A range that is already valid is kept. Otherwise both ends are replaced together, so that
    // they belong to the same blind: a big blind of 100 gives 4000 to 10000.
    if (table.m_minBuyinAmount <= 0 || table.m_maxBuyinAmount < table.m_minBuyinAmount)
    {
        table.m_minBuyinAmount = table.m_bigBlind * 40;
        table.m_maxBuyinAmount = table.m_bigBlind * 100;
    }
    // Copied in either case, so the cash figures agree with the buy-in range whichever way it was
    // set. A later change to the range needs another call.
    table.m_minCash = table.m_minBuyinAmount;
    table.m_maxCash = table.m_maxBuyinAmount;
}

// On false, seconds is left as the caller had it.
bool utcSeconds(const std::string& text, std::int64_t& seconds)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    // The length of 19 forces the leading zeros: "2027-1-03 18:00:00" has 18 characters and is
    // refused. The count must be exactly 6, because a seventh value means a character was left
    // over after the seconds.
    if (text.size() != 19 || std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &year, &month, &day,
                                         &hour, &minute, &second, &tail) != 6)
        return false;
    // %2d also accepts a sign, hence the tests for negative values. Second 60 is let through for a
    // leap second and counts as the first second of the next minute.
    if (year < 1970 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 ||
        minute > 59 || second > 60 || hour < 0 || minute < 0 || second < 0)
        return false;
    // Days from the civil date (proleptic Gregorian), without the local time zone.
    const int y = year - (month <= 2 ? 1 : 0);
    // Years start in March here, so January and February belong to the year before. With years
    // from 1970 on, y is positive and the division needs no care for negative values.
    const int era = y / 400;
    const int yoe = y - era * 400;
    // Day of the year counted from 1 March, which puts the leap day last, where it shifts no other
    // month. For 3 January, (153 * 10 + 2) / 5 is 306, and adding 3 - 1 gives 308.
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the number of days in 400 years, and 719468 moves the origin from 1 March of year
    // 0 to 1 January 1970. For 2027-01-03 18:00:00, y is 2026, era 5 and doe 9804, which gives day
    // 20821 and 1798999200 seconds.
    const std::int64_t days = static_cast<std::int64_t>(era) * 146097 + doe - 719468;
    seconds = days * 86400 + hour * 3600 + minute * 60 + second;
    return true;
}

// An id without an entry gives the defaults, not an error. That covers the spin template and the
// tournaments made by generate(), which have no entries.
CTournamentExtras CRoomDescription::extras(std::uint32_t tournamentId) const
{
    const auto it = m_extras.find(tournamentId);
    return it == m_extras.end() ? CTournamentExtras() : it->second;
}

// loadText stores only counts above 0, so a missing entry and a table of one game read the same.
std::uint32_t CRoomDescription::mixedHandsPerGame(std::uint32_t tableId) const
{
    const auto it = m_mixedHands.find(tableId);
    return it == m_mixedHands.end() ? 0 : it->second;
}

void CRoomDescription::loadFile(const std::string& path)
{
    std::string text;
    if (!readTextFile(path, text))
        throw std::runtime_error(path + ": cannot read the room description");
    // The path goes along as the origin, so errors inside the text name the file as well.
    loadText(text, path);
}

namespace
{

// A <table> element's record; its id joins the ids taken.
// A mixed table (mix="name" of the mini configuration's mixed games, game "#" or none) and its
// hands per game (hands="1".."100", 6 when not given); 0 for a table of one game.
std::uint32_t mixedTableOfElement(const CElementReader& r, Poker::CTableInfo& t)
{
    t.m_mixedGameTypeName = r.text("mix", 64, false);
    if (t.m_mixedGameTypeName.empty())
    {
        // Without a mix name the table deals one game, so the code '#' or a hands count would
        // contradict that and is refused.
        if (t.m_gameType == '#' || r.raw("hands", false) != nullptr)
            r.fail("a mixed table needs attribute 'mix'");
        return 0;
    }
    // When the attribute is left out, m_gameType already holds the default 'H'. The test therefore
    // asks first whether a game was written at all, so that mix alone is enough.
    if (r.raw("game", false) != nullptr && t.m_gameType != '#')
        r.fail("a mixed table's game is '#'");
    t.markAsMixedGame();
    // The minimum of 1 keeps 0 free to mean a table of one game, which loadText relies on when it
    // decides whether to store the count.
    return static_cast<std::uint32_t>(r.number("hands", 1, 100, 6));
}

// Returns the finished record and passes the hands per game out beside it, since that count is
// kept in a map of its own. Club membership is not set here; loadText adds it once the clubs are
// read.
Poker::CTableInfo tableOfElement(const CElementReader& r, std::set<std::uint32_t>& tableIds,
                                 std::uint32_t& mixedHands)
{
    Poker::CTableInfo t;
    t.m_tableId = static_cast<std::uint32_t>(r.number("id", 1, 0x7FFFFFFF, 0, true));
    // insert reports whether the id was new, so the check and the registration are one step.
    if (!tableIds.insert(t.m_tableId).second)
        r.fail("table id used twice");
    t.m_name = r.text("name", 64, true);
    t.m_gameType = r.code("game", 'H');
    t.m_potType = r.code("pot", 'U');
    t.m_moneyType = r.code("money", 'R');
    t.m_smallBlind = r.number("sb", 0, kMaxAmount, 1);
    t.m_bigBlind = r.number("bb", 0, kMaxAmount, 2);
    t.m_ante = r.number("ante", 0, kMaxAmount, 0);
    t.m_seats = static_cast<std::uint64_t>(r.number("seats", 2, 10, 6));
    t.m_plrs = static_cast<std::uint64_t>(r.number("players", 0, 10, 0));
    if (t.m_plrs > t.m_seats)
        r.fail("more players than seats");
    checkSeats(r, t.m_gameType, t.m_seats);
    mixedHands = mixedTableOfElement(r, t);
    // Needs the big blind, so it has to come after the blinds are read.
    fillBuyInRange(t);
    t.m_style = r.text("style", 64, false);
    // The jackpots the table takes part in: 1 bad beat, 2 Monte Carlo board, 4 smart.
    const long long jackpots = r.number("jackpots", 0, 7, 0);
    if (jackpots & 1)
        t.m_flags |= Poker::CTableInfo::flagJackpot;
    if (jackpots & 2)
        t.m_flags |= Poker::CTableInfo::flagJackpot2;
    if (jackpots & 4)
        t.m_flags |= Poker::CTableInfo::flagJackpot3;
    // An all-in-or-fold table: its players may take the chips above the minimum buy-in back.
    if (r.number("allInOrFold", 0, 1, 0) != 0)
        t.m_flags |= Poker::CTableInfo::flagAllInOrFold;
    return t;
}

// A <tournament> element's record and what the room keeps beside it; its id joins the ids taken.
Poker::CTournamentInfo tournamentOfElement(const CElementReader& r, std::set<std::uint32_t>& tournamentIds,
                                           CTournamentExtras& x)
{
    Poker::CTournamentInfo t;
    t.m_id = static_cast<std::uint32_t>(r.number("id", 1, 0x7FFFFFFF, 0, true));
    if (!tournamentIds.insert(t.m_id).second)
        r.fail("tournament id used twice");
    t.m_name = r.text("name", 64, true);
    t.m_tournamentType = r.code("type", 'S');
    t.m_gameType = r.code("game", 'H');
    t.m_potType = r.code("pot", 'U');
    t.m_moneyType = r.code("money", 'R');
    t.m_state = r.code("state", 'G');
    // How an entry is paid: 'M' money only, 'T' tickets only, 'B' money or a ticket.
    t.m_entryMethod = r.code("entry", 'M');
    if (t.m_entryMethod != 'M' && t.m_entryMethod != 'T' && t.m_entryMethod != 'B')
        r.fail("attribute 'entry' is not M, T or B");
    t.m_buyIn = r.number("buyin", 0, kMaxAmount, 0);
    t.m_fee = r.number("fee", 0, kMaxAmount, 0);
    t.m_start = r.text("start", 19, false);
    std::int64_t startSeconds = 0;
    // The start may be left out, but one that is given has to parse. Only the check matters here:
    // the record keeps the text, and the computed seconds are dropped.
    if (!t.m_start.empty() && !utcSeconds(t.m_start.c_str(), startSeconds))
        r.fail("attribute 'start' is not a time such as 2027-01-03 18:00:00");
    t.m_maxPl = static_cast<std::uint32_t>(r.number("maxPlayers", 2, 100000, 9));
    // The upper bound is the value read on the line before, so maxPlayers has to be read first. It
    // also means the registered count cannot exceed the places.
    t.m_numPlayersRegistered = static_cast<std::uint32_t>(r.number("registered", 0, t.m_maxPl, 0));
    t.m_tblSize = static_cast<std::uint32_t>(r.number("tableSize", 2, 10, 9));
    checkSeats(r, t.m_gameType, t.m_tblSize);
    t.m_guaranteedPrizePool = r.number("guaranteed", 0, kMaxAmount, 0);
    t.m_style = r.text("style", 64, false);
    x.rebuyLevels = static_cast<std::uint32_t>(r.number("rebuys", 0, 100, 0));
    if (x.rebuyLevels > 0)
        t.m_flags |= Poker::CTournamentInfo::flagRebuy | Poker::CTournamentInfo::flagRebuy2;
    if (r.number("addon", 0, 1, 0) != 0)
        t.m_flags |= Poker::CTournamentInfo::flagAddon;
    // 0 means no satellite. The target id is not looked up, so it may name a tournament listed
    // further down.
    x.satelliteFor = static_cast<std::uint32_t>(r.number("satellite", 0, 0x7FFFFFFF, 0));
    // Late registration (seconds after the start) and re-entries of a scheduled tournament.
    x.lateRegistrationSeconds = static_cast<std::uint32_t>(r.number("lateReg", 0, 86400, 0));
    // Counts the first entry too: reentries="2" gives 3, and without the attribute it is 1.
    t.m_maxEntries = 1 + static_cast<std::uint32_t>(r.number("reentries", 0, 100, 0));
    x.botsFill = r.number("bots", 0, 1, 1) != 0;
    // Re-entry closes together with late registration, so lateReg must have been read by now.
    if (t.m_maxEntries > 1)
    {
        t.m_flags |= Poker::CTournamentInfo::flagReEntry;
        t.m_reEntryTimeLimit = x.lateRegistrationSeconds;
    }
    if (x.satelliteFor != 0)
        t.m_flags |= Poker::CTournamentInfo::flagSatellite;
    return t;
}

// A <club> element: its id new among the clubs before it, its tables and tournaments listed.
CRoomClub clubOfElement(const CElementReader& r, const std::vector<CRoomClub>& clubs,
                        const std::set<std::uint32_t>& tableIds, const std::set<std::uint32_t>& tournamentIds)
{
    CRoomClub club;
    club.id = static_cast<std::uint32_t>(r.number("id", 1, 0x7FFFFFFF, 0, true));
    // Clubs have no id set of their own; the list of those already read is searched instead. Club
    // ids may equal table or tournament ids.
    for (const CRoomClub& other : clubs)
    {
        if (other.id == club.id)
            r.fail("club id used twice");
    }
    club.name = r.text("name", 64, true).c_str();
    club.owner = r.text("owner", 64, true).c_str();
    const char* members = r.raw("members", false);
    // Logins are taken as written and are not checked against any list of accounts.
    club.members = splitList(members == nullptr ? "" : members);
    // Tables and tournaments are listed before the clubs that hold them.
    club.tableIds = idList(r, "tables", tableIds);
    club.tournamentIds = idList(r, "tournaments", tournamentIds);
    const char* balance = r.raw("balance", false);
    for (const std::string& item : splitList(balance == nullptr ? "" : balance))
    {
        char* end = nullptr;
        errno = 0;
        // An item is one character, a colon and a whole number: "C:50000" stores 50000 under 'C'.
        // An item of another shape, such as "C:" or "50000", skips the conversion and leaves end
        // null, which the next test checks before it reads through the pointer.
        const long long amount =
            item.size() > 2 && item[1] == ':' ? std::strtoll(item.c_str() + 2, &end, 10) : -1;
        if (end == nullptr || *end != '\0' || errno != 0 || amount < 0 || amount > kMaxAmount)
            r.fail("attribute 'balance' must list money type:amount pairs");
        // If a money type is listed twice, the later amount replaces the earlier one.
        club.balance[item[0]] = amount;
    }
    return club;
}

} // namespace

// Elements are read once, in document order, and an element that refers to an id finds only those
// above it. Tickets and entries therefore follow their tournaments, and clubs follow the tables
// and tournaments they hold.
void CRoomDescription::loadText(const std::string& xml, const std::string& origin)
{
    TiXmlDocument document;
    document.Parse(xml.c_str());
    if (document.Error())
        throw std::runtime_error(origin + ": not XML: " + document.ErrorDesc() + " at row " +
                                 std::to_string(document.ErrorRow()));
    const TiXmlElement* root = document.RootElement();
    // A document that parses may still have no root element, so the pointer is tested before its
    // name is read.
    if (root == nullptr || std::string(root->Value()) != "room")
        throw std::runtime_error(origin + ": the root element must be <room>");
    // All results collect in locals, so an error in the last element still leaves the room that
    // was loaded before as it was.
    std::vector<Poker::CTableInfo> tables;
    std::vector<Poker::CTournamentInfo> tournaments;
    std::set<std::uint32_t> tableIds;
    std::set<std::uint32_t> tournamentIds;
    std::vector<CRoomClub> clubs;
    std::map<std::uint32_t, CTournamentExtras> extras;
    std::map<std::uint32_t, std::uint32_t> mixedHands;
    std::vector<CRoomTicket> tickets;
    std::vector<std::uint32_t> entries;
    Poker::CTournamentInfo spin;
    // Id 0 stands for "no spin". Ids in a description start at 1, so the same field also serves to
    // detect a second spin.
    spin.m_id = 0;
    CRoomJackpots jackpots;
    bool seenJackpots = false;
    for (const TiXmlElement* e = root->FirstChildElement(); e != nullptr; e = e->NextSiblingElement())
    {
        const std::string name = e->Value();
        const CElementReader r(*e, origin + " row " + std::to_string(e->Row()) + " <" + name + ">");
        if (name == "table")
        {
            std::uint32_t hands = 0;
            tables.push_back(tableOfElement(r, tableIds, hands));
            // tables.back() is the record just added, whose id was checked as unique, so no
            // earlier count is overwritten.
            if (hands != 0)
                mixedHands[tables.back().m_tableId] = hands;
        }
        else if (name == "jackpots")
        {
            if (seenJackpots)
                r.fail("a second <jackpots>");
            seenJackpots = true;
            jackpots.badBeat = r.number("badBeat", 0, kMaxAmount, 0);
            jackpots.monteCarloBoard = r.number("monteCarloBoard", 0, kMaxAmount, 0);
            jackpots.smart = r.number("smart", 0, kMaxAmount, 0);
        }
        else if (name == "tournament")
        {
            CTournamentExtras x;
            tournaments.push_back(tournamentOfElement(r, tournamentIds, x));
            extras[tournaments.back().m_id] = x;
        }
        else if (name == "ticket")
        {
            CRoomTicket ticket;
            ticket.tournamentId = static_cast<std::uint32_t>(r.number("tournament", 1, 0x7FFFFFFF, 0, true));
            // The set also holds the spin's id, so a ticket may name the spin if that element
            // comes first.
            if (tournamentIds.count(ticket.tournamentId) == 0)
                r.fail("attribute 'tournament' names no tournament listed before it");
            ticket.name = r.text("name", 64, true).c_str();
            ticket.germanName = r.text("name-de", 64, false).c_str();
            ticket.amount = r.number("amount", 0, kMaxAmount, 0);
            ticket.moneyType = r.code("money", 'R');
            ticket.status = r.code("status", 'A');
            ticket.convertible = r.number("convertible", 0, 1, 0) != 0;
            tickets.push_back(ticket);
        }
        else if (name == "entry")
        {
            const auto id = static_cast<std::uint32_t>(r.number("tournament", 1, 0x7FFFFFFF, 0, true));
            // Searches the records rather than the id set, because the type is needed too. The
            // spin is not in this list and so cannot be entered this way, nor can a sit-and-go,
            // which has type 'G'.
            const auto t = std::find_if(tournaments.begin(), tournaments.end(),
                                        [id](const Poker::CTournamentInfo& x) { return x.m_id == id; });
            if (t == tournaments.end() || t->m_tournamentType == 'G')
                r.fail("attribute 'tournament' names no scheduled tournament listed before it");
            entries.push_back(id);
        }
        else if (name == "spin")
        {
            if (spin.m_id != 0)
                r.fail("a second spin");
            spin.m_id = static_cast<std::uint32_t>(r.number("id", 1, 0x7FFFFFFF, 0, true));
            // Shares the id set with the tournaments, so that one id cannot mean both.
            if (!tournamentIds.insert(spin.m_id).second)
                r.fail("tournament id used twice");
            spin.m_name = r.text("name", 64, true);
            spin.m_tournamentType = 'G';
            spin.m_gameType = r.code("game", 'H');
            spin.m_potType = r.code("pot", 'U');
            spin.m_moneyType = r.code("money", 'R');
            spin.m_prizeDistribution = 'P';
            spin.m_maxPl = 3;
            spin.m_tblSize = 3;
            spin.m_state = 'G';
        }
        else if (name == "club")
        {
            clubs.push_back(clubOfElement(r, clubs, tableIds, tournamentIds));
        }
        else
        {
            // Refusing unknown names keeps a misspelt element from being dropped without notice.
            r.fail("unknown element");
        }
    }
    // Writes the membership back into the records, so that a table or tournament names its club by
    // itself. If two clubs list the same id, the later club wins.
    for (const CRoomClub& club : clubs)
    {
        for (Poker::CTableInfo& t : tables)
        {
            if (std::find(club.tableIds.begin(), club.tableIds.end(), t.m_tableId) != club.tableIds.end())
            {
                t.m_club = club.id;
                t.m_isClubTable = true;
            }
        }
        for (Poker::CTournamentInfo& t : tournaments)
        {
            if (std::find(club.tournamentIds.begin(), club.tournamentIds.end(), t.m_id) !=
                club.tournamentIds.end())
                t.m_club = club.id;
        }
    }
    // From here on the new room replaces the old one completely: a part the file does not mention
    // becomes empty, including the spin and the jackpots. countTables reads m_tables, so it has to
    // follow this move.
    m_tables = std::move(tables);
    countTables();
    m_tournaments = std::move(tournaments);
    m_clubs = std::move(clubs);
    m_extras = std::move(extras);
    m_mixedHands = std::move(mixedHands);
    m_tickets = std::move(tickets);
    m_entries = std::move(entries);
    m_spin = spin;
    m_jackpots = jackpots;
}

// The owner counts as a member without being listed. Logins are compared exactly, including upper
// and lower case.
bool CRoomClub::isMember(const std::string& login) const
{
    if (login == owner)
        return true;
    for (const std::string& member : members)
    {
        if (member == login)
            return true;
    }
    return false;
}

// The pointer leads into m_clubs and is good only until the next load or generate().
const CRoomClub* CRoomDescription::club(std::uint32_t id) const
{
    for (const CRoomClub& c : m_clubs)
    {
        if (c.id == id)
            return &c;
    }
    return nullptr;
}

void CRoomDescription::generate(std::size_t tableCount, std::size_t tournamentCount, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    // A plain remainder is used because the generator's sequence is fixed by the C++ standard,
    // while the results of the library's distributions are not. n must be above 0. Each call uses
    // up one number, so adding, removing or moving a draw changes everything generated after it
    // for the same seed.
    const auto pick = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    const std::size_t places = sizeof(kPlaces) / sizeof(kPlaces[0]);
    static const long long kBlinds[] = {1, 2, 5, 10, 25, 50, 100, 200, 500, 1000, 2500};
    std::vector<Poker::CTableInfo> tables;
    tables.reserve(tableCount);
    for (std::size_t i = 0; i < tableCount; ++i)
    {
        Poker::CTableInfo t;
        t.m_tableId = static_cast<std::uint32_t>(i + 1);
        t.m_name = lum::base::CStringUtf8(std::string(kPlaces[pick(places)]) + " " + std::to_string(i + 1));
        t.m_gameType = kGameTypes[pick(std::char_traits<char>::length(kGameTypes))];
        t.m_potType = kPotTypes[pick(3)];
        t.m_moneyType = kMoneyTypes[pick(2)];
        t.m_smallBlind = kBlinds[pick(sizeof(kBlinds) / sizeof(kBlinds[0]))];
        t.m_bigBlind = t.m_smallBlind * 2;
        static const std::uint64_t kSeats[] = {2, 6, 9};
        t.m_seats = kSeats[pick(3)];
        // The added 1 lets a full table occur: with 6 seats the result runs from 0 to 6.
        t.m_plrs = pick(static_cast<std::size_t>(t.m_seats) + 1);
        fillBuyInRange(t);
        tables.push_back(t);
    }
    std::vector<Poker::CTournamentInfo> tournaments;
    tournaments.reserve(tournamentCount);
    for (std::size_t i = 0; i < tournamentCount; ++i)
    {
        Poker::CTournamentInfo t;
        t.m_id = static_cast<std::uint32_t>(100000 + i);
        const bool sitAndGo = pick(3) == 0;
        t.m_tournamentType = sitAndGo ? 'G' : 'S';
        t.m_name = lum::base::CStringUtf8((sitAndGo ? std::string("Sit&Go ") : std::string("Cup of ")) +
                                          kPlaces[pick(places)] + " " + std::to_string(i + 1));
        t.m_gameType = kGameTypes[pick(std::char_traits<char>::length(kGameTypes))];
        t.m_potType = kPotTypes[pick(3)];
        t.m_moneyType = kMoneyTypes[pick(2)];
        t.m_state = 'G';
        t.m_buyIn = kBlinds[pick(sizeof(kBlinds) / sizeof(kBlinds[0]))] * 100;
        t.m_fee = t.m_buyIn / 10;
        // A sit-and-go gets 6 or 9 places and, on the next line, a single table of that size.
        t.m_maxPl = sitAndGo ? 6 + 3 * static_cast<std::uint32_t>(pick(2)) : 1000;
        t.m_tblSize = sitAndGo ? t.m_maxPl : 9;
        // Draws from 0 to m_maxPl - 1, so at least one place is left open.
        t.m_numPlayersRegistered = static_cast<std::uint32_t>(pick(t.m_maxPl));
        // The remainder keeps the day between 1 and 28: i = 8 gives "2027-01-09", i = 9 gives
        // "2027-01-10" and i = 28 starts again at "2027-01-01". A sit-and-go has no start time.
        t.m_start = sitAndGo ? lum::base::CStringUtf8()
                             : lum::base::CStringUtf8("2027-01-" + std::string(i % 28 < 9 ? "0" : "") +
                                                      std::to_string(i % 28 + 1) + " 18:00:00");
        tournaments.push_back(t);
    }
    m_tables = std::move(tables);
    countTables();
    m_tournaments = std::move(tournaments);
    // Generated rooms have none of these, and leftovers from an earlier file could refer to ids
    // that now belong to other records.
    m_clubs.clear();
    m_extras.clear();
    m_mixedHands.clear();
    m_tickets.clear();
    m_entries.clear();
    m_spin = Poker::CTournamentInfo();
    m_jackpots = CRoomJackpots();
}

// Takes one more than the highest id in use, without filling gaps: ids 1 and 5 give 6, and an
// empty room gives 1. The caller's id and server id are overwritten, and the rest of the record is
// kept as passed. References into tables() may dangle afterwards, since the list can move.
std::uint32_t CRoomDescription::addTable(Poker::CTableInfo table)
{
    std::uint32_t id = 1;
    for (const auto& t : m_tables)
        id = std::max(id, t.m_tableId + 1);
    table.m_tableId = id;
    table.m_gameServerId = m_gameServerId;
    // The size before the push is the position the new table will get, so this line must stay
    // ahead of the next one.
    m_tablesByType[table.m_gameType].push_back(m_tables.size());
    m_tables.push_back(table);
    m_tableCounts.push_back(STableCounts{table.m_plrs, table.m_tableId, table.m_gameType, table.m_moneyType});
    return id;
}

void CRoomDescription::setGameServerId(std::uint32_t id)
{
    m_gameServerId = id;
    for (auto& t : m_tables)
        t.m_gameServerId = id;
    for (auto& t : m_tournaments)
        t.m_gameServerId = id;
    // The spin-and-go games are played there too: the client connects to the server a started
    // tournament names.
    if (m_spin.m_id != 0)
        m_spin.m_gameServerId = id;
}

// Rebuilds both derived lists from nothing. The positions by type are stored in ascending order,
// which is what keeps them in list order.
void CRoomDescription::countTables()
{
    m_tablesByType.clear();
    m_tableCounts.clear();
    m_tableCounts.reserve(m_tables.size());
    for (std::size_t i = 0; i < m_tables.size(); ++i)
    {
        const Poker::CTableInfo& t = m_tables[i];
        m_tablesByType[t.m_gameType].push_back(i);
        m_tableCounts.push_back(STableCounts{t.m_plrs, t.m_tableId, t.m_gameType, t.m_moneyType});
    }
}

std::size_t CRoomDescription::tableCountOf(std::int32_t gameType) const
{
    if (gameType == 0)
        return m_tables.size();
    const auto it = m_tablesByType.find(gameType);
    return it == m_tablesByType.end() ? 0 : it->second.size();
}

// Unlike tableCountOf, type 0 has no special meaning here and is looked up like any other. The
// empty list is static so that a reference to it stays good after the return.
const std::vector<std::size_t>& CRoomDescription::tablesOf(std::int32_t gameType) const
{
    static const std::vector<std::size_t> kNone;
    const auto it = m_tablesByType.find(gameType);
    return it == m_tablesByType.end() ? kNone : it->second;
}

// Returns copies in list order. The spin template is kept apart and does not appear, even when
// type 'G' is asked for.
std::vector<Poker::CTournamentInfo> CRoomDescription::tournamentsOf(std::int32_t tournamentType) const
{
    std::vector<Poker::CTournamentInfo> result;
    for (const auto& t : m_tournaments)
    {
        if (tournamentType <= 0 || t.m_tournamentType == tournamentType)
            result.push_back(t);
    }
    return result;
}

// Walks the tables instead of taking the keys of m_tablesByType, because the map would give them
// sorted by code and not in first-seen order.
std::vector<std::int32_t> CRoomDescription::gameTypes() const
{
    std::vector<std::int32_t> result;
    for (const auto& t : m_tables)
    {
        bool seen = false;
        for (std::int32_t g : result)
            seen = seen || g == t.m_gameType;
        if (!seen)
            result.push_back(t.m_gameType);
    }
    return result;
}

} // namespace localroom
