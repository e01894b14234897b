/*
 * Parses fault knobs, short texts such as "stall@Login:30", into a list of CFault entries and
 * answers questions about that list. add() tries the knob forms one after another and leaves the
 * named kinds in kKinds for last; a knob that fits none is an unknown fault. A refused knob sets
 * the error text and leaves the list as it was. has(), argumentOf(), triggeredBy() and stallFor()
 * search the list in the order of adding, and describe() turns an entry back into knob text.
 */
#include "cfaultknobs.h"

#include "logic/cardutils.h"

#include <algorithm>
#include <cstdlib>

namespace localroom
{

namespace
{

// One row serves both directions: addNamedFault() looks it up by name and describe() by kind.
struct CKindName
{
    const char* name;
    EFault kind;
    bool triggered; // takes "@Type"
};

// A new kind needs a row here, or its own branch in add() and case in describe(); without either,
// describe() gives "?".
const CKindName kKinds[] = {
    {"no-handshake", EFault::NoHandshake, false},     {"close-abrupt", EFault::CloseAbrupt, true},
    {"close-notify", EFault::CloseNotify, true},      {"stall", EFault::Stall, true},
    {"drop-ping", EFault::DropPing, false},           {"zero-frame", EFault::ZeroFrame, true},
    {"oversize-frame", EFault::OversizeFrame, true},  {"unknown-type", EFault::UnknownType, true},
    {"refuse-version", EFault::RefuseVersion, false}, {"bad-config", EFault::BadConfig, false},
    {"refuse-options", EFault::RefuseOptions, false},
};

// Checks the form alone, 1 to 64 letters, digits, underscores or spaces. Whether such a message
// type exists is not looked up, so a misspelt one is accepted and simply never matches.
bool isTypeName(const std::string& text)
{
    if (text.empty() || text.size() > 64)
        return false;
    for (char c : text)
    {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
              c == ' '))
            return false;
    }
    return true;
}

// "Ah,10s,Tc": rank then suit; false on a bad or repeated card.
bool parseCards(const std::string& text, std::vector<int>& cards)
{
    std::string::size_type start = 0;
    // The "<=" lets a trailing comma through to one more round: "Ah," leaves start at 3, the item
    // is empty and the text is refused. Empty text fails the same way.
    while (start <= text.size())
    {
        const auto comma = text.find(',', start);
        std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (item.size() < 2 || item.size() > 3)
            return false;
        // The suit is the last letter and the rank all before it, so "10s" splits into "10" and
        // "s", and "Tc" into "T" and "c".
        std::string rankText = item.substr(0, item.size() - 1);
        if (rankText == "T")
            rankText = "10";
        const int rank = Poker::rankFromShortName(lum::base::CStringUtf8(rankText.c_str()));
        const int suit = Poker::suitFromLetter(lum::base::CStringUtf8(item.substr(item.size() - 1).c_str()));
        if (rank < 0 || rank > 12 || suit < 0)
            return false;
        const int card = Poker::makeCard(rank, suit);
        // Compares card numbers and not spellings, so "10s,Ts" is refused as a repeat.
        if (std::find(cards.begin(), cards.end(), card) != cards.end())
            return false;
        cards.push_back(card);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return !cards.empty();
}

// A knob of the kinds' list: its name, a message type after '@' where the kind is triggered
// (else the client's first message) and, for a stall, the seconds after ':'.
bool addNamedFault(const std::string& knob, std::vector<CFault>& faults, std::string& error)
{
    std::string name = knob;
    std::string trigger;
    std::string seconds;
    // "stall@Login:30" splits into "stall", "Login" and "30". The colon is looked for after '@'
    // alone, so "stall:30" stays whole and ends as an unknown fault.
    const auto at = knob.find('@');
    if (at != std::string::npos)
    {
        name = knob.substr(0, at);
        trigger = knob.substr(at + 1);
        const auto colon = trigger.find(':');
        if (colon != std::string::npos)
        {
            seconds = trigger.substr(colon + 1);
            trigger = trigger.substr(0, colon);
        }
    }
    for (const CKindName& k : kKinds)
    {
        if (name != k.name)
            continue;
        CFault fault;
        fault.kind = k.kind;
        // Tests the position of '@' and not the trigger text, so a bare '@' at the end is refused
        // too.
        if (!k.triggered && at != std::string::npos)
        {
            error = "fault '" + name + "' takes no trigger";
            return false;
        }
        if (k.triggered)
        {
            if (at == std::string::npos)
            {
                // A stall has no default message type, unlike the other triggered kinds, which
                // fall back to the one below.
                if (k.kind == EFault::Stall)
                {
                    error = "fault 'stall' needs a message type: stall@Type[:seconds]";
                    return false;
                }
                trigger = "ClientVersion";
            }
            // An '@' with nothing after it leaves the trigger empty and is refused here, as the
            // default applies just when '@' is absent.
            if (!isTypeName(trigger))
            {
                error = "fault '" + name + "': bad message type name";
                return false;
            }
            fault.trigger = trigger;
        }
        if (!seconds.empty() && k.kind != EFault::Stall)
        {
            error = "fault '" + name + "' takes no seconds";
            return false;
        }
        // Set for every kind of the table, though describe() shows it for a stall alone.
        // "stall@Login" and "stall@Login:" both give 90.
        fault.seconds = 90;
        if (!seconds.empty())
        {
            char* end = nullptr;
            const long value = std::strtol(seconds.c_str(), &end, 10);
            // The end pointer catches text without a number and leftovers such as "30x"; a number
            // too big for long comes back as the largest long and fails the upper limit.
            if (end == seconds.c_str() || *end != '\0' || value < 0 || value > 86400)
            {
                error = "fault 'stall': seconds must be 0 to 86400";
                return false;
            }
            fault.seconds = static_cast<int>(value);
        }
        faults.push_back(fault);
        return true;
    }
    error = "unknown fault '" + name + "'";
    return false;
}

} // namespace

// Returns true after adding exactly one fault. The same knob may be added twice, and both entries
// are kept.
bool CFaultKnobs::add(const std::string& knob, std::string& error)
{
    // Knobs without an argument.
    for (const auto& [plain, kind] : {std::pair<const char*, EFault>{"spin-fail", EFault::SpinFail},
                                      {"refuse-limits", EFault::RefuseLimits},
                                      {"refuse-game-login", EFault::RefuseGameLogin},
                                      {"refuse-transfer", EFault::RefuseTransfer},
                                      {"fail-commits", EFault::FailCommits},
                                      {"custom-text", EFault::CustomText},
                                      {"bot-chat", EFault::BotChat},
                                      {"room-message", EFault::RoomMessage},
                                      {"server-down", EFault::ServerDown}})
    {
        if (knob != plain)
            continue;
        CFault fault;
        fault.kind = kind;
        m_faults.push_back(fault);
        return true;
    }
    // The prefix includes '@' because "jackpot-won@12" begins with the same word and belongs to
    // the list of room events further down.
    if (knob.compare(0, 8, "jackpot@") == 0 || knob == "jackpot")
    {
        // "jackpot@badbeat:5000" gives the name "badbeat" and the amount "5000". At most 15 digits
        // are taken, which a 64-bit integer can hold, and the argument is kept whole with its
        // colon.
        const std::string argument = knob.size() > 8 ? knob.substr(8) : std::string();
        const auto colon = argument.find(':');
        const std::string name = argument.substr(0, colon);
        const std::string amount = colon == std::string::npos ? std::string() : argument.substr(colon + 1);
        if ((name != "badbeat" && name != "montecarlo" && name != "smart") || amount.empty() ||
            amount.size() > 15 || amount.find_first_not_of("0123456789") != std::string::npos)
        {
            error = "fault 'jackpot' needs badbeat, montecarlo or smart, a colon and an amount";
            return false;
        }
        CFault fault;
        fault.kind = EFault::Jackpot;
        fault.argument = argument;
        m_faults.push_back(fault);
        return true;
    }
    // Both knobs share one form, "stack-deck@12:Ah,10s", and differ in the kind and in what the id
    // refers to.
    if (knob.compare(0, 10, "stack-deck") == 0 || knob.compare(0, 11, "stack-table") == 0)
    {
        const bool table = knob.compare(0, 11, "stack-table") == 0;
        // The length of the knob's name, which is where '@' must stand. Anything else there leaves
        // the argument empty, and the id check below refuses it.
        const std::size_t name = table ? 11 : 10;
        const std::string argument =
            knob.size() > name + 1 && knob[name] == '@' ? knob.substr(name + 1) : std::string();
        const auto colon = argument.find(':');
        const std::string id = argument.substr(0, colon);
        CFault fault;
        fault.kind = table ? EFault::StackTable : EFault::StackDeck;
        fault.argument = id;
        // The order matters: the colon is known to exist before the text after it is cut out and
        // parsed. The cards go straight into the local fault, which is dropped on failure.
        if (id.empty() || id.size() > 10 || id.find_first_not_of("0123456789") != std::string::npos ||
            colon == std::string::npos || !parseCards(argument.substr(colon + 1), fault.cards))
        {
            error = std::string("fault '") + knob.substr(0, name) + "' needs " +
                    (table ? "a table id" : "a tournament id") +
                    ", a colon and cards such as Ah,10s,Tc (each once)";
            return false;
        }
        m_faults.push_back(fault);
        return true;
    }
    // Takes every knob that begins with "clock", so "clock" alone or "clock3600" gets the hint
    // about seconds and not the unknown fault error.
    if (knob.compare(0, 5, "clock") == 0)
    {
        std::string argument = knob.size() > 6 && knob[5] == '@' ? knob.substr(6) : std::string();
        const std::string digits =
            !argument.empty() && (argument[0] == '+' || argument[0] == '-') ? argument.substr(1) : argument;
        // Up to about thirty years either way.
        if (digits.empty() || digits.size() > 10 ||
            digits.find_first_not_of("0123456789") != std::string::npos || std::stoll(digits) > 1000000000LL)
        {
            error = "fault 'clock' needs seconds, such as clock@+3600";
            return false;
        }
        CFault fault;
        fault.kind = EFault::Clock;
        // A plus sign is dropped and a minus kept: "+3600" is stored as "3600" and "-60" as "-60".
        // Index 0 exists because digits was not empty.
        fault.argument = argument[0] == '+' ? argument.substr(1) : argument;
        m_faults.push_back(fault);
        return true;
    }
    if (knob == "lobby-text@1911" || knob == "lobby-text@1912")
    {
        CFault fault;
        fault.kind = EFault::LobbyText;
        // Skips the 11 characters of "lobby-text@", leaving "1911" or "1912".
        fault.argument = knob.substr(11);
        m_faults.push_back(fault);
        return true;
    }
    // Must follow the exact matches above, since they begin with the same text.
    if (knob.compare(0, 10, "lobby-text") == 0)
    {
        error = "fault 'lobby-text' needs the type 1911 or 1912";
        return false;
    }
    if (knob.compare(0, 9, "register@") == 0 || knob == "register")
    {
        const std::string argument = knob.size() > 9 ? knob.substr(9) : std::string();
        // Splits at the first colon, so a login may contain colons: "12:a:b" is tournament 12 and
        // login "a:b". The stored argument keeps both parts.
        const auto colon = argument.find(':');
        const std::string id = argument.substr(0, colon);
        const std::string login = colon == std::string::npos ? std::string() : argument.substr(colon + 1);
        if (id.empty() || id.size() > 10 || id.find_first_not_of("0123456789") != std::string::npos ||
            login.empty() || login.size() > 64)
        {
            error = "fault 'register' needs a tournament id, a colon and a login";
            return false;
        }
        CFault fault;
        fault.kind = EFault::RegisterEntry;
        fault.argument = argument;
        m_faults.push_back(fault);
        return true;
    }
    // Room events: a name and an argument.
    for (const auto& [prefix, kind] : {std::pair<const char*, EFault>{"close-table@", EFault::CloseTable},
                                       {"cut@", EFault::CutRole},
                                       {"refuse-entry@", EFault::RefuseEntry},
                                       {"create-table-code@", EFault::CreateTableCode},
                                       {"gold-hand@", EFault::GoldHand},
                                       {"jackpot-won@", EFault::JackpotWon},
                                       {"insurance@", EFault::Insurance},
                                       {"bust@", EFault::Bust}})
    {
        const std::string p = prefix;
        // The second test lets the bare name through, such as "cut" for "cut@", so that it gets
        // the error about its missing argument.
        if (knob.compare(0, p.size(), p) != 0 && knob != p.substr(0, p.size() - 1))
            continue;
        const std::string argument = knob.size() > p.size() ? knob.substr(p.size()) : std::string();
        const bool role = kind == EFault::CutRole;
        bool good = !argument.empty();
        // A role must be one of three words; the other kinds take an id of 1 to 10 digits. An
        // empty argument fails either way.
        if (role)
            good = argument == "lobby" || argument == "app" || argument == "game";
        else
            good = good && argument.size() <= 10 &&
                   argument.find_first_not_of("0123456789") == std::string::npos;
        if (!good)
        {
            error = "fault '" + p.substr(0, p.size() - 1) + "' needs " +
                    (role ? std::string("a role: lobby, app or game") : std::string("an id"));
            return false;
        }
        CFault fault;
        fault.kind = kind;
        fault.argument = argument;
        m_faults.push_back(fault);
        return true;
    }
    // The last resort, which also sets the error for a knob that no form above has claimed.
    return addNamedFault(knob, m_faults, error);
}

// The text may differ from the knob as typed, because defaults are filled in and signs dropped:
// "close-abrupt" comes back as "close-abrupt@ClientVersion", and "clock@+3600" as "clock@3600".
std::string CFaultKnobs::describe(const CFault& fault)
{
    switch (fault.kind)
    {
    case EFault::CloseTable:
        return "close-table@" + fault.argument;
    case EFault::CutRole:
        return "cut@" + fault.argument;
    case EFault::RefuseEntry:
        return "refuse-entry@" + fault.argument;
    case EFault::SpinFail:
        return "spin-fail";
    case EFault::Clock:
        return "clock@" + fault.argument;
    case EFault::Insurance:
        return "insurance@" + fault.argument;
    case EFault::Bust:
        return "bust@" + fault.argument;
    case EFault::StackDeck:
    case EFault::StackTable:
    {
        std::string text =
            (fault.kind == EFault::StackDeck ? "stack-deck@" : "stack-table@") + fault.argument + ":";
        // The cards are stored as numbers, so their spelling comes from cardToString and not from
        // the knob.
        for (std::size_t i = 0; i < fault.cards.size(); ++i)
            text += (i != 0 ? "," : "") + std::string(Poker::cardToString(fault.cards[i]).c_str());
        return text;
    }
    case EFault::CreateTableCode:
        return "create-table-code@" + fault.argument;
    case EFault::GoldHand:
        return "gold-hand@" + fault.argument;
    case EFault::JackpotWon:
        return "jackpot-won@" + fault.argument;
    case EFault::Jackpot:
        return "jackpot@" + fault.argument;
    case EFault::LobbyText:
        return "lobby-text@" + fault.argument;
    case EFault::RefuseLimits:
        return "refuse-limits";
    case EFault::RefuseGameLogin:
        return "refuse-game-login";
    case EFault::RefuseTransfer:
        return "refuse-transfer";
    case EFault::FailCommits:
        return "fail-commits";
    case EFault::CustomText:
        return "custom-text";
    case EFault::BotChat:
        return "bot-chat";
    case EFault::RoomMessage:
        return "room-message";
    case EFault::ServerDown:
        return "server-down";
    case EFault::RegisterEntry:
        return "register@" + fault.argument;
    // The kinds that have a row in kKinds are left to the loop below.
    default:
        break;
    }
    for (const CKindName& k : kKinds)
    {
        if (k.kind != fault.kind)
            continue;
        std::string text = k.name;
        if (k.triggered)
            text += "@" + fault.trigger;
        if (fault.kind == EFault::Stall)
            text += ":" + std::to_string(fault.seconds);
        return text;
    }
    return "?";
}

// The last entry of the kind wins, so a later knob overrides an earlier one. Null means there is
// none, while a kind without an argument gives an empty string. The pointer leads into m_faults,
// so a later add() may leave it dangling.
const std::string* CFaultKnobs::argumentOf(EFault kind) const
{
    const std::string* found = nullptr;
    for (const CFault& f : m_faults)
    {
        if (f.kind == kind)
            found = &f.argument;
    }
    return found;
}

bool CFaultKnobs::has(EFault kind) const
{
    for (const CFault& f : m_faults)
    {
        if (f.kind == kind)
            return true;
    }
    return false;
}

// Stalls are left out because stallFor() answers for them, so one message type can have a stall
// and another fault together. The first match wins, unlike in argumentOf().
const CFault* CFaultKnobs::triggeredBy(const std::string& typeName) const
{
    for (const CFault& f : m_faults)
    {
        // Kinds that take no trigger have an empty one; the test keeps them from matching an empty
        // type name.
        if (f.kind != EFault::Stall && !f.trigger.empty() && f.trigger == typeName)
            return &f;
    }
    return nullptr;
}

// Gives the first stall added for the type, with its seconds, or null. The pointer is good until
// the list changes.
const CFault* CFaultKnobs::stallFor(const std::string& typeName) const
{
    for (const CFault& f : m_faults)
    {
        if (f.kind == EFault::Stall && f.trigger == typeName)
            return &f;
    }
    return nullptr;
}

} // namespace localroom
