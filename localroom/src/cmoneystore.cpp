/*
 * Keeps the room's money in a text file: a header line, then one record per line with
 * tab-separated fields, the first naming the kind of record. save() writes what format() builds,
 * and load() hands the file's text to parse(), which rebuilds the same CStoredMoney. The two must
 * agree on the order and number of fields, so a change to a record needs both. parse() is strict:
 * the first line it cannot accept ends the load with an exception naming the file and line, and
 * nothing is skipped.
 */
#include "cmoneystore.h"

#include "cfileutils.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>

namespace localroom
{

namespace
{

// parse() compares the whole first line with this text, so changing it makes every file already
// written unreadable.
const char* const kMoneyStoreHeader = "# localroom money 1";

// Tabs separate fields and line feeds end records, so neither may appear raw in free text. A
// backslash is doubled to keep the way back unambiguous: a real tab becomes \t, while a typed
// backslash followed by t becomes \\t.
std::string escapedMoneyText(const std::string& text)
{
    std::string out;
    for (const char c : text)
    {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

// The escaped text read back; false for an escape the writer never makes.
bool unescapedMoneyText(const std::string& text, std::string& out)
{
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '\\')
        {
            out += text[i];
            continue;
        }
        // Steps onto the character after the backslash; text that ends in a lone backslash is
        // refused.
        if (++i == text.size())
            return false;
        const char c = text[i];
        if (c == '\\')
            out += '\\';
        else if (c == 't')
            out += '\t';
        else if (c == 'n')
            out += '\n';
        else if (c == 'r')
            out += '\r';
        else
            return false;
    }
    return true;
}

// Empty fields are kept, so a trailing tab gives one more, empty field. The result has at least
// one element even for an empty line, which is why parse() may read f[0] unchecked.
std::vector<std::string> moneyFields(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

// Reads a whole decimal field and checks it against an inclusive range. On false, value may
// already be overwritten and must not be used.
bool moneyNumber(const std::string& text, long long low, long long high, long long& value)
{
    // strtoll would read an empty field as 0, so that is refused first. Twenty characters hold any
    // 64-bit number with its sign.
    if (text.empty() || text.size() > 20)
        return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an older error would
    // otherwise make a good number fail.
    errno = 0;
    value = std::strtoll(text.c_str(), &end, 10);
    // The end check refuses trailing characters: "12x" stops at the x.
    return errno == 0 && *end == '\0' && value >= low && value <= high;
}

constexpr long long kMaxMoney = 1000000000000000LL; // beyond any purse the room makes
// The largest 32-bit unsigned value, so the casts of ids in parse() lose nothing.
constexpr long long kMaxId = 0xffffffffLL;

} // namespace

CMoneyStore::CMoneyStore(const std::string& path) : m_path(path) {}

// Returns false only when the file does not exist, and leaves money untouched then. Any other
// trouble throws, so that a store which is there but cannot be read is not taken for a new, empty
// one.
bool CMoneyStore::load(CStoredMoney& money) const
{
    struct stat info
    {
    };
    if (::stat(m_path.c_str(), &info) != 0)
    {
        if (errno == ENOENT)
            return false;
        throw std::runtime_error("cannot read the money store " + m_path);
    }
    std::string text;
    if (!readTextFile(m_path, text))
        throw std::runtime_error("cannot read the money store " + m_path);
    // The assignment happens after the whole text has parsed, so an exception leaves the caller's
    // money as it was.
    money = parse(text, m_path);
    return true;
}

void CMoneyStore::save(const CStoredMoney& money) const
{
    writePrivateFile(m_path, format(money));
}

// Each line ends in a line feed, the last one too, because parse() takes a missing one as a sign
// of a cut file.
std::string CMoneyStore::format(const CStoredMoney& money)
{
    std::string out = std::string(kMoneyStoreHeader) + "\n";
    // Written before the ledgers, so that parse() can still raise the number when a record's id
    // reaches it.
    out += "next\t" + std::to_string(money.nextTransactionId) + "\n";
    for (const auto& [playerId, balances] : money.purses)
        for (const auto& [moneyType, amount] : balances)
            out += "purse\t" + std::to_string(playerId) + "\t" + std::to_string(moneyType) + "\t" +
                   std::to_string(amount) + "\n";
    for (const auto& [playerId, records] : money.ledgers)
        for (const Poker::CTransHistoryRec& r : records)
            out += "rec\t" + std::to_string(playerId) + "\t" + std::to_string(r.m_transactionId) + "\t" +
                   std::to_string(r.m_type) + "\t" + std::to_string(r.m_subType) + "\t" +
                   std::to_string(r.m_moneyType) + "\t" + std::to_string(r.m_amount) + "\t" +
                   std::to_string(r.m_bb) + "\t" + std::to_string(r.m_ba) + "\t" +
                   escapedMoneyText(r.m_stamp.c_str()) + "\t" + escapedMoneyText(r.m_notes.c_str()) + "\n";
    for (const auto& [tournamentId, players] : money.entries)
        for (const auto& [playerId, paid] : players)
            out += "entry\t" + std::to_string(tournamentId) + "\t" + std::to_string(playerId) + "\t" +
                   std::to_string(paid) + "\n";
    for (const auto& [playerId, tickets] : money.tickets)
    {
        // Written even when the list is empty, so a player who holds no tickets still has his
        // entry after a reload. It must come before his ticket lines, which parse() refuses
        // without it.
        out += "tickets\t" + std::to_string(playerId) + "\n";
        for (const CStoredMoney::CTicket& t : tickets)
            out += "ticket\t" + std::to_string(playerId) + "\t" + std::to_string(t.info.m_id) + "\t" +
                   std::to_string(t.tournamentId) + "\t" + std::to_string(t.info.m_status) + "\t" +
                   std::to_string(t.info.m_amount) + "\t" + std::to_string(t.info.m_moneyType) + "\t" +
                   (t.info.m_isConvertible ? "1" : "0") + "\t" +
                   escapedMoneyText(t.info.m_expirationDate.c_str()) + "\t" +
                   escapedMoneyText(t.info.m_name.c_str()) + "\n";
    }
    for (const auto& [entry, ticketId] : money.entryTickets)
        out += "paidby\t" + std::to_string(entry.first) + "\t" + std::to_string(entry.second) + "\t" +
               std::to_string(ticketId) + "\n";
    for (const auto& [tournamentId, players] : money.sitAndGoEntries)
        for (const auto& [playerId, entry] : players)
            out += "sng\t" + std::to_string(tournamentId) + "\t" + std::to_string(playerId) + "\t" +
                   std::to_string(entry.moneyType) + "\t" + std::to_string(entry.paid) + "\n";
    return out;
}

// Works line by line and picks the branch by the first field. Each branch checks the number of
// fields before it reads them, then the ranges, and stores only after both. A repeated purse or
// entry line replaces the earlier value, while transactions and tickets are appended in file
// order.
CStoredMoney CMoneyStore::parse(const std::string& text, const std::string& name)
{
    CStoredMoney money;
    std::size_t number = 0;
    std::size_t start = 0;
    // Always throws, so the code after a failed check can rely on its values. It captures number
    // by reference and thus names the line being read.
    const auto fail = [&](const std::string& why)
    { throw std::runtime_error(name + ":" + std::to_string(number) + ": " + why); };
    bool headerSeen = false;
    while (start < text.size())
    {
        const std::size_t end = text.find('\n', start);
        // A cut can leave a line that still looks right: an amount of 1000 cut to 10 is a valid
        // number. Only the missing line end gives it away.
        if (end == std::string::npos)
        {
            ++number;
            fail("the last line is cut off (no line end)");
        }
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (!headerSeen)
        {
            if (line != kMoneyStoreHeader)
                fail("not a money store (the first line is not \"" + std::string(kMoneyStoreHeader) + "\")");
            headerSeen = true;
            continue;
        }
        const std::vector<std::string> f = moneyFields(line);
        // Shared by the short records below and set anew for each line.
        long long a = 0;
        long long b = 0;
        long long c = 0;
        if (f[0] == "next")
        {
            if (f.size() != 2 || !moneyNumber(f[1], 1, kMaxId, a))
                fail("bad next transaction id");
            money.nextTransactionId = static_cast<std::uint32_t>(a);
        }
        else if (f[0] == "purse")
        {
            // The size test stands first because || stops at the first failure, so missing fields
            // are never read. A purse may be negative.
            if (f.size() != 4 || !moneyNumber(f[1], 1, kMaxId, a) || !moneyNumber(f[2], 0, 255, b) ||
                !moneyNumber(f[3], -kMaxMoney, kMaxMoney, c))
                fail("bad purse");
            money.purses[static_cast<std::uint32_t>(a)][static_cast<std::int32_t>(b)] = c;
        }
        else if (f[0] == "rec")
        {
            Poker::CTransHistoryRec r;
            // The eight numbers in file order: player, transaction id, type, subtype, money type,
            // amount, m_bb and m_ba. The two arrays below hold the bounds for the same positions,
            // so all three must change together.
            long long values[8] = {};
            const long long lows[8] = {1, 0, 0, 0, 0, -kMaxMoney, -kMaxMoney, -kMaxMoney};
            const long long highs[8] = {kMaxId, kMaxId, 255, kMaxId, 255, kMaxMoney, kMaxMoney, kMaxMoney};
            bool good = f.size() == 11;
            // A wrong field count leaves good false and the loop never starts, which keeps f[i +
            // 1] within the line.
            for (std::size_t i = 0; good && i < 8; ++i)
                good = moneyNumber(f[i + 1], lows[i], highs[i], values[i]);
            std::string stamp;
            std::string notes;
            if (!good || !unescapedMoneyText(f[9], stamp) || !unescapedMoneyText(f[10], notes))
                fail("bad transaction");
            r.m_transactionId = static_cast<std::uint32_t>(values[1]);
            r.m_type = static_cast<std::int32_t>(values[2]);
            r.m_subType = static_cast<std::uint32_t>(values[3]);
            r.m_moneyType = static_cast<std::int32_t>(values[4]);
            r.m_amount = values[5];
            r.m_bb = values[6];
            r.m_ba = values[7];
            r.m_stamp = lum::base::CStringUtf8(stamp);
            r.m_notes = lum::base::CStringUtf8(notes);
            // Keeps the next id above every id read so far: with next at 5, a record with id 7
            // moves it to 8, so a new transaction does not repeat an old id.
            if (r.m_transactionId >= money.nextTransactionId)
                money.nextTransactionId = r.m_transactionId + 1;
            money.ledgers[static_cast<std::uint32_t>(values[0])].push_back(r);
        }
        else if (f[0] == "entry")
        {
            if (f.size() != 4 || !moneyNumber(f[1], 1, kMaxId, a) || !moneyNumber(f[2], 1, kMaxId, b) ||
                !moneyNumber(f[3], 0, kMaxMoney, c))
                fail("bad tournament entry");
            money.entries[static_cast<std::uint32_t>(a)][static_cast<std::uint32_t>(b)] = c;
        }
        else if (f[0] == "tickets")
        {
            if (f.size() != 2 || !moneyNumber(f[1], 1, kMaxId, a))
                fail("bad tickets line");
            // The bare lookup creates an empty list if there is none and leaves an existing one
            // alone.
            money.tickets[static_cast<std::uint32_t>(a)];
        }
        else if (f[0] == "ticket")
        {
            // The seven numbers in file order: player, ticket id, tournament, status, amount,
            // money type and the convertible flag. Ids start at 1, but the tournament may be 0.
            long long values[7] = {};
            const long long lows[7] = {1, 1, 0, 0, 0, 0, 0};
            const long long highs[7] = {kMaxId, kMaxId, kMaxId, 255, kMaxMoney, 255, 1};
            bool good = f.size() == 10;
            for (std::size_t i = 0; good && i < 7; ++i)
                good = moneyNumber(f[i + 1], lows[i], highs[i], values[i]);
            std::string expiration;
            std::string ticketName;
            if (!good || !unescapedMoneyText(f[8], expiration) || !unescapedMoneyText(f[9], ticketName))
                fail("bad ticket");
            // Looked up with find() rather than [], so that a ticket line cannot create its
            // player's list by itself.
            auto held = money.tickets.find(static_cast<std::uint32_t>(values[0]));
            if (held == money.tickets.end())
                fail("a ticket before its player's tickets line");
            CStoredMoney::CTicket t;
            t.info.m_id = static_cast<std::uint32_t>(values[1]);
            t.tournamentId = static_cast<std::uint32_t>(values[2]);
            t.info.m_status = static_cast<std::int32_t>(values[3]);
            t.info.m_amount = values[4];
            t.info.m_moneyType = static_cast<std::int32_t>(values[5]);
            t.info.m_isConvertible = values[6] != 0;
            t.info.m_expirationDate = lum::base::CStringUtf8(expiration);
            t.info.m_name = lum::base::CStringUtf8(ticketName);
            held->second.push_back(t);
        }
        else if (f[0] == "paidby")
        {
            if (f.size() != 4 || !moneyNumber(f[1], 1, kMaxId, a) || !moneyNumber(f[2], 1, kMaxId, b) ||
                !moneyNumber(f[3], 1, kMaxId, c))
                fail("bad ticket entry");
            // The key is tournament then player, the order in which format() writes the pair; the
            // value is the ticket's id.
            money.entryTickets[{static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b)}] =
                static_cast<std::uint32_t>(c);
        }
        else if (f[0] == "sng")
        {
            // A fourth number is needed here, since a, b and c hold the tournament, the player and
            // the amount paid.
            long long moneyType = 0;
            if (f.size() != 5 || !moneyNumber(f[1], 1, kMaxId, a) || !moneyNumber(f[2], 1, kMaxId, b) ||
                !moneyNumber(f[3], 0, 255, moneyType) || !moneyNumber(f[4], 0, kMaxMoney, c))
                fail("bad sit-and-go entry");
            CStoredMoney::CSitAndGoEntry& entry =
                money.sitAndGoEntries[static_cast<std::uint32_t>(a)][static_cast<std::uint32_t>(b)];
            entry.moneyType = static_cast<std::int32_t>(moneyType);
            entry.paid = c;
        }
        else
            fail("unknown record '" + f[0].substr(0, 32) + "'");
    }
    if (!headerSeen)
    {
        number = 1;
        fail("empty file, not a money store");
    }
    return money;
}

} // namespace localroom
