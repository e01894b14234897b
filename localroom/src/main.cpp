// localroom: the room's lobby and application server on loopback, for the client to run and be
// tested against. Run with --help for the options.
#include "caccountstore.h"
#include "catalogue/catalogue.h"
#include "cfileutils.h"
#include "chttpside.h"
#include "croom.h"
#include "croomdatabase.h"
#include "croompagehooks.h"
#include "cupdatepublisher.h"
#include "cwebbridge.h"
#include "cwebrecords.h"

#include "lum/config/csocketinitializer.h"
#include "lum/config/csslinitializer.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <iostream>
#include <memory>
#include <poll.h>
#include <set>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

// Written by the signal handler and read by the loop in runRoom(). A volatile sig_atomic_t is a
// type the language lets a handler write while the main code reads it.
volatile std::sig_atomic_t g_stop = 0;

// Does nothing but set the flag. Printing, locking or closing connections is not allowed inside a
// handler, so the orderly stop happens in runRoom() once its loop sees the flag.
void onSignal(int)
{
    g_stop = 1;
}

// Printed on standard output for --help, and on standard error after an unknown argument, a
// missing value or a missing --dir. The limits it names are enforced elsewhere, so they change
// together: the 100000 tables and 18000 tournaments given here are the caps in readArguments().
const char* const kUsage =
    "usage: localroom --dir DIR [options]\n"
    "  --dir DIR            the room's folder: certificates, accounts, Client.ini, conversation.log\n"
    "  --data DIR           reference documents (configureclient/) and room.xml; default: data beside the "
    "program\n"
    "  --content-dir DIR    also write Client.ini and ca.pem there (the client's content folder)\n"
    "  --room FILE          room description XML (default DATA/room.xml)\n"
    "  --tables N --tournaments M   generate the room instead (drawn from the seed, 1 when none is\n"
    "                       given); N up to 100000 and M up to 18000, so that each game type's list\n"
    "                       fits one answer of 10000 records (a list of more records, such as all\n"
    "                       types at once, is refused)\n"
    "  --seed S             draw the room's chance (shuffles, bots, casino) from S, to replay a\n"
    "                       session (default: a secure generator seeded by the system at every start)\n"
    "  --lobby-port P --app-port P --game-port P   ports on 127.0.0.1 (default: free ports)\n"
    "  --bot-delay-ms N     how long bots think (default 700)\n"
    "  --move-seconds N     a player's time to act before the timer folds (default 20)\n"
    "  --move-grace-ms N    at poker cash tables the timer folds this long after the time to act\n"
    "                       shown to the player has run out (default 0; a test knob)\n"
    "  --hand-pause-ms N    pause between hands (default 2000)\n"
    "  --scoring-pause-ms N how long a scored Chinese hand stays up before the next is dealt, at\n"
    "                       least the pause between hands (default 6000)\n"
    "  --hands-per-level N  sit-and-go blinds rise after this many hands (default 6)\n"
    "  --offer-seconds N    how long a seat offered to a waiting player is kept (default 30)\n"
    "  --antibot-prompts N  \"Are you there?\" prompts a run of the client shows at most (default 1;\n"
    "                       0: none)\n"
    "  --antibot-seconds N  seconds in play before a table asks (default 60)\n"
    "  --quick-bots         bots never wait out a time meant for people: a rummy deal of bots alone\n"
    "                       follows the one before without the pause, and a pool or deals table\n"
    "                       whose seated players are all bots starts its match without the\n"
    "                       confirmation time (for tests; with --bot-delay-ms 0 the bots also act\n"
    "                       at once)\n"
    "  --fixed-chance N     every draw of chance gives N (or the largest value below its bound): the\n"
    "                       bots repeat their moves exactly (20: they check, else call, never bet)\n"
    "  --fault KNOB         repeatable: no-handshake, drop-ping, refuse-version, bad-config, "
    "refuse-options,\n"
    "                       close-abrupt[@Type], close-notify[@Type], zero-frame[@Type],\n"
    "                       oversize-frame[@Type], unknown-type[@Type], stall@Type[:seconds],\n"
    "                       close-table@TableId, cut@lobby|app|game (once each),\n"
    "                       refuse-entry@TournamentId (the next entry), spin-fail,\n"
    "                       register@TournamentId:Login (the account enters the sit-and-go,\n"
    "                       its buy-in taken, and the tournament starts),\n"
    "                       stack-deck@TournamentId:Card,Card,... (the first hand of its next table\n"
    "                       deals these cards first, e.g. Tc,3h,As),\n"
    "                       stack-table@TableId:Card,Card,... (the cash table's next hand),\n"
    "                       clock@[+|-]Seconds (the room's clock runs that far ahead of the\n"
    "                       system's: scheduled tournaments start, late registration ends and a\n"
    "                       sit-and-go's start is noted by it; a client connecting later is told\n"
    "                       it as the server's time),\n"
    "                       bust@TournamentId (once: a bot of the sit-and-go's table goes out before\n"
    "                       the next hand, its chips passed to another seat),\n"
    "                       insurance@TableId (while set: a heads-up all-in at the cash table stops\n"
    "                       before the turn and the river and offers the person ahead insurance),\n"
    "                       refuse-limits, refuse-game-login (while set: the game server refuses\n"
    "                       every login), refuse-transfer, fail-commits, create-table-code@Code,\n"
    "                       jackpot@badbeat|montecarlo|smart:Amount (lobby figures while set),\n"
    "                       lobby-text@1911|1912, custom-text, gold-hand@TableId,\n"
    "                       jackpot-won@TableId, bot-chat, room-message, server-down (messages,\n"
    "                       sent once each when the knob appears)\n"
    "  --control FILE       fault lines, re-read whenever the file changes\n"
    "  --backlog-seconds N  a client that leaves more than 256 replies or 2 MiB unread is not read\n"
    "                       until all have gone out, and is closed after N seconds so (default 10)\n"
    "  --echo               print the conversation on standard output too\n"
    "  --log-roll-kib N     the conversation log moves to conversation.log.1 (replacing it) when it\n"
    "                       would pass N KiB (default 16384); the stop prints what it logged in all\n"
    "                       (\"localroom: logged ...\": messages in and out, events by name)\n"
    "  --upload-mib N       the most MiB of one upload (support, avatar, document form; default 16)\n"
    "  --upload-account-mib N  the most MiB one account keeps of uploads, counted from its files in\n"
    "                       DIR/uploads/accounts (default 64)\n"
    "  --http-per-address N connections the web side holds at once from one address (default 32)\n"
    "  --http-connections N connections the web side holds at once in all, a thread each (default 1024)\n"
    "  --http-wait-ms N     the most ms a web client has for its TLS handshake and for a request's\n"
    "                       headers (default 2000)\n"
    "  --login-free-tries N wrong logins of an account from one address in a minute before its further\n"
    "                       tries wait, doubling from 2 s up to 5 min (default 5; 0: never throttled); an\n"
    "                       address waits after twenty times as many, an account from addresses it never\n"
    "                       logged in from after four times as many\n"
    "  --stop-on-eof        stop when standard input ends (for a parent that runs the room)\n"
    "  --http-root DIR      also serve the files of DIR over HTTP and HTTPS (ports printed), and the\n"
    "                       web API and analytics under api/ from fixtures/webapi beside the program\n"
    "  --http-knob 'PATH SETTINGS'  repeatable: status=N,stall,slow=MS,empty,type=T,body=TEXT\n"
    "  --test-pages         page addresses without a page answer the stand-in that tests record in\n"
    "  --make-update        make a new content revision under update/ of the --http-root folder\n"
    "usage: localroom --dir DIR --add-account LOGIN [--flags activation,reset,chatcolour,euro,tfa[=E|G|S]]\n"
    "       [--add-account ...]\n"
    "  reads each account's password from the next line of standard input and, with tfa, its\n"
    "  two-factor code from the line after; stores them hashed. The two-factor code reaches the\n"
    "  player by mail (E), an authenticator application (G, the default) or SMS (S). An account\n"
    "  flagged for activation gets its activation code when the room starts, noted in\n"
    "  DIR/activation-codes.txt. The code of a second factor a player switches on in the room's\n"
    "  two-step page goes by mail: noted there as \"two-step:LOGIN\". A mailed code serves one login:\n"
    "  each login that asks for one gets a fresh code on that line. A chatcolour account may choose the "
    "colour of its chat messages. A euro\n"
    "  account keeps its money in euros (it opens with euros and play chips, no dollars).\n";

// Finds the folder of the running program from the system's link to its executable, so the result
// does not depend on the working directory. /opt/room/localroom gives /opt/room. If the link can't
// be read, argv[0] is used, and a bare name without a slash gives ".".
std::string programDir(const char* argv0)
{
    char buffer[PATH_MAX];
    // readlink() does not end the text with a zero, so the string below is built from the returned
    // length.
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    std::string path = n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string(argv0);
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Accepts a decimal number that fills the whole text and is at most max. "12x" fails because the
// parse stops at the x, and an empty text fails because nothing was read. The value is written
// even when the result is false, so callers must look at the result first.
bool parseCount(const char* text, unsigned long long max, unsigned long long& value)
{
    char* end = nullptr;
    // strtoull() sets errno on overflow but does not clear it on success. It also returns
    // ULLONG_MAX on overflow, which is a permitted seed, so errno is what tells the two apart.
    errno = 0;
    value = std::strtoull(text, &end, 10);
    // strtoull() takes "-1" and wraps it to a huge positive number, hence the test of the first
    // character.
    return end != text && *end == '\0' && errno == 0 && value <= max && text[0] != '-';
}

// Whether standard input has ended; what it carries is read and dropped.
bool inputEnded()
{
    pollfd input{0, POLLIN, 0};
    // The zero timeout keeps the room's loop from waiting here. Nothing to read, or a failed poll,
    // counts as input that has not ended.
    if (::poll(&input, 1, 0) <= 0)
        return false;
    char buffer[256];
    const ssize_t n = ::read(0, buffer, sizeof(buffer));
    // A read of zero bytes is the end of input. An interrupted read or one that would block is
    // not, and the next round asks again. Each call takes at most 256 bytes, so the end that
    // follows longer input is noticed some rounds later.
    return n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN);
}

// One --add-account with the --flags that follow it. The flags stay the raw comma-separated text
// here, and addAccounts() splits and checks them.
struct CNewAccount
{
    std::string login;
    std::string flags;
};

// Every account takes its password, and with "tfa" its two-factor code, from the next input lines.
int addAccounts(const std::string& dir, const std::vector<CNewAccount>& accounts)
{
    localroom::makeDirectories(dir);
    // Into the room's database, which a running room reads too: it knows the accounts at once.
    localroom::CRoomDatabase db(dir + "/room.db");
    db.setEarlierRecords(localroom::CRoomDatabase::earlierRecords(dir));
    db.open();
    localroom::CAccountStore store(dir + "/accounts.txt");
    db.loadAccounts(store, dir + "/accounts.txt");
    std::set<std::string> changed;
    // Set after the accounts are loaded, so that loading them does not put them in the set. A set
    // also keeps a login once, however many of the setters below report it, so each changed
    // account is written once.
    store.setObserver([&changed](const std::string& login) { changed.insert(login); });
    // New accounts draw their player ids from the database, so ids come from the same source
    // whether the room or this command asks.
    store.setIdSource([&db] { return db.nextPlayerId(); });
    for (const CNewAccount& a : accounts)
    {
        bool activation = false;
        bool reset = false;
        bool chatColour = false;
        bool euro = false;
        bool twoFactor = false;
        // The letter's character code is the stored type. G stands unless a flag names another, so
        // plain "tfa" and "tfa=G" mean the same.
        std::int32_t twoFactorType = 'G';
        std::string::size_type start = 0;
        // Walks the list from comma to comma. For "activation,tfa=E" the first round cuts at 10
        // and moves the start to 11, and the second finds no comma, takes "tfa=E" and ends. Empty
        // flags skip the loop. A trailing comma, as in "euro,", leaves an empty last flag, which
        // is refused as unknown.
        while (!a.flags.empty() && start <= a.flags.size())
        {
            const auto comma = a.flags.find(',', start);
            const std::string flag =
                a.flags.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            if (flag == "activation")
                activation = true;
            else if (flag == "reset")
                reset = true;
            else if (flag == "chatcolour")
                chatColour = true;
            else if (flag == "euro")
                euro = true;
            else if (flag == "tfa")
                twoFactor = true;
            else if (flag == "tfa=E" || flag == "tfa=G" || flag == "tfa=S")
            {
                twoFactor = true;
                // The last character of "tfa=E" is the type itself, so a new type needs adding to
                // the condition above and nothing here.
                twoFactorType = flag.back();
            }
            else
            {
                std::cerr << "localroom: unknown account flag '" << flag << "'\n";
                // Returns before the upserts below, so accounts accepted earlier in the same
                // command are not stored either.
                return 2;
            }
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
        std::string password;
        std::string code;
        // Input lines are matched to accounts by order alone. Two accounts of which only the first
        // has tfa take three lines: password, code, password. The flags are parsed first because
        // they decide whether a code line is read.
        std::getline(std::cin, password);
        if (twoFactor)
            std::getline(std::cin, code);
        if (twoFactor && code.empty())
        {
            std::cerr
                << "localroom: the tfa flag needs a two-factor code on the input line after the password\n";
            return 2;
        }
        const localroom::CAccount& account = store.setAccount(a.login, password, code, activation, reset);
        if (twoFactor)
            store.setTwoFactorType(a.login, twoFactorType);
        store.setChatColour(a.login, chatColour);
        store.setEuro(a.login, euro);
        std::cout << "localroom: account " << account.login << " player " << account.playerId << std::endl;
    }
    // Nothing is stored unless every account was accepted.
    for (const std::string& login : changed)
        db.upsert(localroom::CRoomDatabase::tAccounts,
                  localroom::CRoomDatabase::accountRow(*store.find(login)));
    // One commit covers all the accounts written above, so they are stored together.
    db.commit();
    return 0;
}

// What the HTTP side may ask of the room; run on the room's thread.
localroom::CRoomHooks roomHooks(localroom::CRoom& room, localroom::CWebRecords& records,
                                const std::string& dir)
{
    // The hooks hold references to the room and its records, so both must outlive every call made
    // through them. The folder's path is copied into the hooks that need it. Hooks that return a
    // string answer with an empty one on success and a short reason word otherwise.
    localroom::CRoomHooks hooks;
    hooks.nickTaken = [&room](const std::string& nick)
    {
        // Every account is looked at: compared in place.
        const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
        // The sizes are compared first because std::equal() reads as many characters from the
        // nickname as the login has. With equal sizes, "Ann" and "aNN" count as the same name.
        for (const auto& [login, account] : room.accounts().accounts())
            if (login.size() == nick.size() &&
                std::equal(login.begin(), login.end(), nick.begin(),
                           [&lower](char a, char b) { return lower(a) == lower(b); }))
                return true;
        // A nickname another player changed to through the web API.
        std::string lowered = nick;
        // The room is asked with the lowered form, so the spelling the player typed does not
        // matter.
        for (char& c : lowered)
            c = static_cast<char>(lower(c));
        return room.displayNameTaken(lowered);
    };
    hooks.noteCode = [dir](const std::string& key, const std::string& code)
    { localroom::CAccountStore::noteActivationCode(dir + "/activation-codes.txt", key, code); };
    // A page registration is counted in the room's own bound, with the protocol's, from the web
    // thread: the bound has a lock of its own.
    hooks.admitRegistration = [&room](const std::string& address)
    { return room.registrationBound().admit(address); };
    // A page registration's hash is made on the room's workers, the web thread waiting: a burst of
    // registrations hashes as many at a time as there are workers, not one a connection.
    hooks.hashPassword = [&room](const std::string& password)
    {
        // A std::promise can't be copied, but a std::function needs a callable that can be, so the
        // promise is shared through a pointer.
        auto made = std::make_shared<std::promise<std::string>>();
        std::future<std::string> hash = made->get_future();
        room.workers().submit(
            [made, password]
            {
                try
                {
                    made->set_value(localroom::CAccountStore::hashSecret(password));
                }
                catch (...)
                {
                    // The pool swallows an exception that a job throws. Passing it through the
                    // promise lets the waiting web thread get the real cause, rethrown by get()
                    // below.
                    made->set_exception(std::current_exception());
                }
            },
            [] {});
        // Blocks the calling thread until a worker has made the hash. The job's empty completion
        // has nothing to do, but the pool counts the job as pending until the loop has gone
        // through it.
        return hash.get();
    };
    // The account's commit is synced by the web thread that asked for it, not on the loop: a burst
    // of registrations leaves the loop free for others.
    hooks.createAccount = [&room](const std::string& login, const std::string& passwordHash,
                                  const std::string& eMail, long long& syncLater)
    { return room.createAccount(login, passwordHash, eMail, &syncLater); };
    hooks.syncRecords = [&room](std::string& error) { return room.database().syncCommitted(error); };
    hooks.noteSynced = [&room](long long commit) { room.database().noteSynced(commit); };
    hooks.deposit = [&room](std::uint32_t playerId, std::int32_t moneyType, long long amount)
    {
        // Refuses an unknown player and a zero or negative amount with the same word, before the
        // purse is touched.
        if (room.accounts().findByPlayerId(playerId) == nullptr || amount <= 0)
            return std::string("no-player");
        auto& purse = room.purse(playerId);
        // Looked up with find() because indexing a map would add the missing money type to the
        // purse.
        if (purse.find(moneyType) == purse.end())
            return std::string("no-money-type");
        // Only this money type is held against the player's deposit limits; the others go straight
        // to the booking. The limit is asked before the booking, so a refusal leaves nothing to
        // undo.
        if (moneyType == 'R')
        {
            const std::string limit =
                room.limitRefusal(playerId, localroom::CRoom::ELimitedMove::Deposit, amount);
            // The kind of refusal is read from the start of the room's message. A text that opens
            // with "You have restricted" gives "self-restricted" and any other gives
            // "deposit-limit", so rewording that message changes the answer here.
            if (!limit.empty())
                return std::string(limit.rfind("You have restricted", 0) == 0 ? "self-restricted"
                                                                              : "deposit-limit");
        }
        room.book(playerId, moneyType, amount, 'D', "deposit");
        // The page answers only once the deposit is committed; a failed commit undid it.
        if (!room.commitMoney("page deposit"))
            return std::string("not-saved");
        return std::string();
    };
    hooks.balance = [&room](std::uint32_t playerId, std::int32_t moneyType)
    {
        // An unknown player or a money type the purse lacks gives -1, which the caller can tell
        // from an empty balance of 0.
        if (room.accounts().findByPlayerId(playerId) == nullptr)
            return -1LL;
        const auto& purse = room.purse(playerId);
        const auto it = purse.find(moneyType);
        return it == purse.end() ? -1LL : it->second;
    };
    hooks.prolongInsurance = [&room](std::uint32_t playerId, std::uint32_t tableId, std::uint32_t seconds)
    { return room.gameServer().prolongInsurance(playerId, tableId, seconds); };
    hooks.playerRoute = [&records](const localroom::CPlayerRequest& request)
    { return records.answer(request); };
    hooks.keptState = [&records](std::uint32_t playerId, const std::string& kind)
    { return records.kept(playerId, kind); };
    hooks.keepState = [&records](std::uint32_t playerId, const std::string& kind, const std::string& value)
    { return records.keep(playerId, kind, value); };
    // Uploaded avatars get ids above the room's own pictures and live in the room's folder, so
    // that they outlast a restart with the profile that names them.
    hooks.setAvatar = [&room, dir](std::uint32_t playerId, const std::string& png)
    {
        namespace fs = std::filesystem;
        if (room.accounts().findByPlayerId(playerId) == nullptr)
            return std::string("no-player");
        // The id is only read here and is moved on once the file is stored. When storing fails,
        // the next upload therefore tries the same id again.
        const long long id = room.database().counter("next_avatar", 100001);
        // The profile keeps the avatar as a 32-bit unsigned number, so a larger id would be cut to
        // another picture's when it is assigned below.
        if (id <= 0 || id > static_cast<long long>(UINT32_MAX))
            return std::string("no-avatar-id");
        // Pictures are spread over at most 1000 folders by the id's last three digits. Id 100001
        // is stored as avatars/1/100001.png, and 101001 goes to the same folder.
        const fs::path folder = fs::path(dir) / "avatars" / std::to_string(id % 1000);
        const fs::path served = folder / (std::to_string(id) + ".png");
        std::error_code error;
        fs::create_directories(folder, error);
        if (!error)
        {
            try
            {
                localroom::writePrivateFile(served.string(), png);
            }
            catch (const std::runtime_error&)
            {
                // Turns a failed write into the same error value as a failed folder, so that one
                // branch below cleans up for both.
                error = std::make_error_code(std::errc::io_error);
            }
        }
        if (error)
        {
            // Removes what a failed write may have left. The call overwrites the error, which no
            // longer matters since the answer is fixed.
            fs::remove(served, error);
            return std::string("not-stored");
        }
        // The room's folder is the owner's only.
        ::chmod((fs::path(dir) / "avatars").c_str(), 0700);
        ::chmod(folder.c_str(), 0700);
        ::chmod(served.c_str(), 0600);
        room.database().setCounter("next_avatar", id + 1);
        localroom::CPlayerProfile& profile = room.profile(playerId);
        // Remembered so that a failed commit can put the former picture back. The file is written
        // before the profile names it, and on failure the profile is restored before the file is
        // removed.
        const std::uint32_t before = profile.avatar;
        profile.avatar = static_cast<std::uint32_t>(id);
        if (!room.commitRecords("avatar"))
        {
            room.profile(playerId).avatar = before;
            fs::remove(served, error);
            return std::string("not-saved");
        }
        // The lobbies and the game server hear of the new picture only after the commit, so they
        // are not told of one that was then taken back.
        localroom::sendUserDetailsToLobbies(room, playerId);
        room.gameServer().avatarChanged(playerId);
        return std::string();
    };
    return hooks;
}

// What the command line asks of the room and of its HTTP side.
struct CCommandLine
{
    // Starts with the settings' own defaults; readArguments() overwrites just what the command
    // line gives.
    localroom::CRoomSettings settings;
    // When this holds an account, the program stores the accounts and ends without running the
    // room.
    std::vector<CNewAccount> newAccounts;
    bool stopOnEof = false;
    bool makeUpdate = false;
    std::string httpRoot;
    std::vector<std::string> httpKnobs;
    bool testPages = false;
    // The web side's bounds.
    std::size_t uploadBytes = localroom::CHttpSide::kDefaultUploadBytes;
    std::size_t uploadAccountBytes = localroom::CHttpSide::kDefaultUploadBytesPerAccount;
    localroom::CConnectionLimits httpLimits;
    // Kept apart from the numbers because a count of 0 can be asked for: "--tables 0" still means
    // that the room is generated.
    bool tablesGiven = false;
    bool tournamentsGiven = false;
};

// Tells readArguments() which options go through parseCount() and setNumber(). A new numeric
// option needs its name here and a branch in setNumber().
bool takesNumber(const std::string& arg)
{
    return arg == "--tables" || arg == "--tournaments" || arg == "--seed" || arg == "--lobby-port" ||
           arg == "--app-port" || arg == "--game-port" || arg == "--bot-delay-ms" ||
           arg == "--move-seconds" || arg == "--move-grace-ms" || arg == "--hand-pause-ms" ||
           arg == "--hands-per-level" || arg == "--scoring-pause-ms" || arg == "--offer-seconds" ||
           arg == "--backlog-seconds" || arg == "--fixed-chance" || arg == "--antibot-prompts" ||
           arg == "--antibot-seconds" || arg == "--log-roll-kib" || arg == "--login-free-tries" ||
           arg == "--upload-mib" || arg == "--upload-account-mib" || arg == "--http-per-address" ||
           arg == "--http-connections" || arg == "--http-wait-ms";
}

// The number given to the option, bounded where the setting has bounds.
void setNumber(const std::string& arg, unsigned long long number, CCommandLine& line)
{
    // The number has already passed the caps in readArguments(), so the casts to int below can't
    // overflow: ports are at most 65535 and the rest at most 1000000. Values outside a setting's
    // own bounds are moved to the nearest bound without a message, so "--move-seconds 0" gives 1.
    if (arg == "--tables")
    {
        line.settings.tables = number;
        line.tablesGiven = true;
    }
    else if (arg == "--tournaments")
    {
        line.settings.tournaments = number;
        line.tournamentsGiven = true;
    }
    else if (arg == "--seed")
        line.settings.seed = number;
    else if (arg == "--lobby-port")
        line.settings.lobbyPort = static_cast<int>(number);
    else if (arg == "--app-port")
        line.settings.appPort = static_cast<int>(number);
    else if (arg == "--game-port")
        line.settings.gamePort = static_cast<int>(number);
    else if (arg == "--bot-delay-ms")
        line.settings.botDelayMs = static_cast<std::int64_t>(number);
    else if (arg == "--move-seconds")
        line.settings.moveSeconds = static_cast<std::uint32_t>(std::clamp(number, 1ULL, 3600ULL));
    else if (arg == "--move-grace-ms")
        line.settings.moveGraceMs = static_cast<std::int64_t>(std::min(number, 600000ULL));
    else if (arg == "--offer-seconds")
        line.settings.offerSeconds = static_cast<std::uint32_t>(std::clamp(number, 1ULL, 3600ULL));
    else if (arg == "--backlog-seconds")
        line.settings.flow.backlogCloseMs =
            static_cast<std::int64_t>(std::clamp(number, 1ULL, 3600ULL)) * 1000;
    else if (arg == "--fixed-chance")
        line.settings.fixedChance = static_cast<std::int64_t>(number);
    else if (arg == "--antibot-prompts")
        line.settings.antibotPrompts = static_cast<std::uint32_t>(std::min(number, 1000ULL));
    else if (arg == "--antibot-seconds")
        line.settings.antibotSeconds = static_cast<std::uint32_t>(std::clamp(number, 1ULL, 86400ULL));
    else if (arg == "--login-free-tries")
        line.settings.loginFreeTries = static_cast<int>(std::min(number, 1000000ULL));
    else if (arg == "--upload-mib")
        line.uploadBytes = static_cast<std::size_t>(std::clamp(number, 1ULL, 4096ULL)) << 20;
    else if (arg == "--upload-account-mib")
        line.uploadAccountBytes = static_cast<std::size_t>(std::clamp(number, 1ULL, 1ULL << 20)) << 20;
    else if (arg == "--http-per-address")
        line.httpLimits.perAddress = static_cast<int>(std::clamp(number, 1ULL, 65536ULL));
    else if (arg == "--http-connections")
        line.httpLimits.most = static_cast<int>(std::clamp(number, 1ULL, 65536ULL));
    else if (arg == "--http-wait-ms")
        line.httpLimits.handshakeMs = line.httpLimits.headerMs =
            static_cast<int>(std::clamp(number, 100ULL, 1000000ULL));
    else if (arg == "--log-roll-kib")
        line.settings.logRollBytes = std::max(1ULL, number) * 1024;
    else if (arg == "--hands-per-level")
        line.settings.handsPerLevel = static_cast<std::uint32_t>(std::max(1ULL, number));
    else if (arg == "--scoring-pause-ms")
        line.settings.scoringPauseMs = static_cast<std::int64_t>(std::min(number, 3600000ULL));
    else
        line.settings.handPauseMs = static_cast<std::int64_t>(number);
}

// Reads the arguments into the line; -1 when the room is to run, else the program's exit status.
int readArguments(int argc, char** argv, CCommandLine& line)
{
    // Arguments are handled from left to right and the first bad one ends the reading with status
    // 2. A later value replaces an earlier one, except that faults, knobs and accounts add up.
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        // Takes the next argument as the option's value and moves the index past it, so that the
        // loop does not read it as an option. It is taken whatever it looks like. A missing value
        // exits from here, since a lambda can't return from the function around it.
        const auto value = [&](const char* name) -> const char*
        {
            if (i + 1 >= argc)
            {
                std::cerr << "localroom: " << name << " needs a value\n" << kUsage;
                std::exit(2);
            }
            return argv[++i];
        };
        unsigned long long number = 0;
        if (arg == "--help" || arg == "-h")
        {
            std::cout << kUsage;
            return 0;
        }
        else if (arg == "--dir")
            line.settings.dir = value("--dir");
        else if (arg == "--data")
            line.settings.dataDir = value("--data");
        else if (arg == "--content-dir")
            line.settings.contentDir = value("--content-dir");
        else if (arg == "--room")
            line.settings.roomFile = value("--room");
        else if (takesNumber(arg))
        {
            const char* text = value(arg.c_str());
            const bool port = arg == "--lobby-port" || arg == "--app-port" || arg == "--game-port";
            // The largest number each option takes; unlike the bounds in setNumber(), going over
            // it is an error and not adjusted. The seed may use all 64 bits.
            const unsigned long long max = port                     ? 65535
                                           : arg == "--seed"        ? ULLONG_MAX
                                           : arg == "--tables"      ? 100000
                                           : arg == "--tournaments" ? 18000
                                                                    : 1000000;
            if (!parseCount(text, max, number))
            {
                std::cerr << "localroom: " << arg << " takes a whole number up to " << max << "\n";
                return 2;
            }
            setNumber(arg, number, line);
        }
        else if (arg == "--fault")
        {
            std::string error;
            // The fault text is checked as it is added, so a misspelt knob stops the program
            // before the room starts.
            if (!line.settings.faults.add(value("--fault"), error))
            {
                std::cerr << "localroom: " << error << "\n";
                return 2;
            }
        }
        else if (arg == "--control")
            line.settings.controlFile = value("--control");
        else if (arg == "--echo")
            line.settings.echo = true;
        else if (arg == "--quick-bots")
            line.settings.quickBots = true;
        else if (arg == "--http-root")
            line.httpRoot = value("--http-root");
        else if (arg == "--test-pages")
            line.testPages = true;
        else if (arg == "--http-knob")
            line.httpKnobs.push_back(value("--http-knob"));
        else if (arg == "--make-update")
            line.makeUpdate = true;
        else if (arg == "--stop-on-eof")
            line.stopOnEof = true;
        else if (arg == "--add-account")
            line.newAccounts.push_back(CNewAccount{value("--add-account"), std::string()});
        else if (arg == "--flags")
        {
            // Flags belong to the account named last, so they can't come before the first one. A
            // second --flags for the same account replaces the first.
            if (line.newAccounts.empty())
            {
                std::cerr << "localroom: --flags follows the --add-account it belongs to\n";
                return 2;
            }
            line.newAccounts.back().flags = value("--flags");
        }
        else
        {
            std::cerr << "localroom: unknown argument '" << arg << "'\n" << kUsage;
            return 2;
        }
    }
    // Checked after the loop, since the options may come in any order.
    if (line.settings.dir.empty())
    {
        std::cerr << "localroom: --dir is required\n" << kUsage;
        return 2;
    }
    // Either option is enough to generate the room in place of reading its description.
    line.settings.generate = line.tablesGiven || line.tournamentsGiven;
    if (line.makeUpdate && line.httpRoot.empty())
    {
        std::cerr << "localroom: --make-update needs --http-root\n";
        return 2;
    }
    // No real exit status is negative, so main() can tell "go on" from the 0 that --help returns.
    return -1;
}

// Runs the room and its HTTP side until a signal stops it or, when asked, its input ends.
void runRoom(CCommandLine& line, const char* argv0)
{
    Poker::catalogue::registerCatalogue(CProtocol::instance());
    localroom::CRoom room(line.settings);
    // From here on these signals end the loop below in order and do not kill the process, so
    // connections are closed and the log's summary is printed.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    localroom::CWebBridge bridge;
    localroom::CWebRecords webRecords(room);
    // The ports asked for are bound before the HTTP side takes free ones: a port freed by a
    // room just ended could otherwise go to the HTTP side.
    room.listen();
    // Stays null without --http-root, and the room then runs without a web side. It is declared
    // last, so it is destroyed first, while the bridge, the records and the room that its threads
    // may reach still exist.
    std::unique_ptr<localroom::CHttpSide> http;
    if (!line.httpRoot.empty())
    {
        room.setWebBridge(&bridge);
        // The hooks are in place before the HTTP side starts, so its first request already finds
        // them.
        bridge.setHooks(roomHooks(room, webRecords, line.settings.dir));
        http = std::make_unique<localroom::CHttpSide>(line.httpRoot, line.settings.dir);
        // Everything from here to start() sets up the HTTP side before it takes connections, so no
        // request is served under other bounds or without a knob that was asked for.
        http->setUploadCaps(line.uploadBytes, line.uploadAccountBytes);
        http->setConnectionLimits(line.httpLimits);
        http->enableWebApi(programDir(argv0) + "/fixtures/webapi");
        http->enableRoomServices(bridge);
        http->enablePages(bridge, localroom::roomPageHooks(room, room.casinoChance()), line.testPages);
        http->setPlainServesFilesOnly(true);
        for (const std::string& knob : line.httpKnobs)
        {
            std::string error;
            // A bad knob ends the program through the handler in main(), with the message printed
            // and status 1.
            if (!http->addKnobLine(knob, error))
                throw std::runtime_error(error);
        }
        // Published before the start, so clients do not see the folder while the new revision is
        // being written.
        if (line.makeUpdate)
            std::cout << "localroom: update revision " << localroom::CUpdatePublisher::publish(line.httpRoot)
                      << std::endl;
        http->start();
        // The ports are passed on after the start, when the HTTP side has bound them, and before
        // the room itself starts.
        room.useHttpPorts(http->httpPort(), http->httpsPort());
        // The client trusts the HTTPS side through its content folder's "certs/ca.crt".
        std::string ca;
        // Without a content folder the certificate is not even read. If it can't be read, the copy
        // is skipped and the room runs on.
        if (!line.settings.contentDir.empty() && localroom::readTextFile(http->caCertificateFile(), ca))
        {
            localroom::makeDirectories(line.settings.contentDir + "/certs");
            localroom::writeTextFile(line.settings.contentDir + "/certs/ca.crt", ca);
        }
        std::cout << "localroom: http 127.0.0.1:" << http->httpPort() << "\n"
                  << "localroom: https 127.0.0.1:" << http->httpsPort() << std::endl;
    }
    room.start();
    // The flag and, when asked for, the end of input are looked at once a round, so a stop takes
    // effect after the current round. Input is not read at all without --stop-on-eof.
    while (g_stop == 0 && !(line.stopOnEof && inputEnded()))
    {
        room.runOnce(20);
        // Runs what web threads have handed to the bridge on this thread, between the room's
        // rounds, so those calls do not need locks against the room's own work. A slow one holds
        // up the whole room.
        bridge.runPending();
    }
    // Requests waiting for the room are released before the HTTP side stops.
    bridge.stop();
    room.closeConnections();
    // Printed after the connections are closed, so that anything logged while closing them is
    // counted.
    std::cout << "localroom: logged " << room.log().summary() << "\n"
              << "localroom: stopped" << std::endl;
}

} // namespace

int main(int argc, char** argv)
{
    // Whatever the room makes (its folder's files, the update files, the client's copies) is the
    // owner's only.
    ::umask(077);
    CCommandLine line;
    // Set before the arguments are read, so that --data replaces it.
    line.settings.dataDir = programDir(argv[0]) + "/data";
    const int exitStatus = readArguments(argc, argv, line);
    // Leaves before the socket and TLS libraries are set up, so there is nothing to shut down for
    // --help or a bad argument.
    if (exitStatus >= 0)
        return exitStatus;

    lum::base::config::CSocketInitializer sockets;
    lum::base::config::CSSLInitializer ssl;
    sockets.initialize();
    ssl.initialize();
    // The status is 0 after a normal run, 1 when an exception ended it, and 2 for input that was
    // refused.
    int status = 0;
    try
    {
        if (!line.newAccounts.empty())
            status = addAccounts(line.settings.dir, line.newAccounts);
        else
            runRoom(line, argv[0]);
    }
    catch (const std::exception& e)
    {
        // Catching here lets the shutdown below run after a failure too.
        std::cerr << "localroom: " << e.what() << std::endl;
        status = 1;
    }
    // The room and its HTTP side are local to runRoom(), so they are gone by now and nothing of
    // theirs still uses TLS or sockets. The two are shut down in the reverse order of their setup.
    ssl.shutdown();
    sockets.shutdown();
    return status;
}
