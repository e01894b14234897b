// What the room keeps in its folder: certificates, accounts, Client.ini; and how it treats bad files.
#include "roomtestsupport.h"

#include "records/tournament/cgrantticketinfo.h"
#include "records/tournament/ctournamentinfoex.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sys/stat.h>

using namespace roomtest;

namespace
{

std::string exe()
{
    return LOCALROOM_EXECUTABLE;
}

// The mask keeps the permission bits and drops the file type, so a regular file with mode 0100600
// gives 0600. A file that cannot be examined gives -1, which no real mode equals, so a missing
// file fails the comparison.
int modeOf(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

// Starts the room twice on one folder. The first start has to create the authority, the account
// and the private files, and the second has to find and keep them. The login and the look at the
// default room happen in the first pass only, as the password is printed just then.
TEST(RoomFiles, FirstStartMakesTheAuthorityAndATestAccountThatLogsIn)
{
    nettest::TempDir dir;
    std::string firstCa;
    for (int start = 0; start < 2; ++start)
    {
        // The room runs until its input ends, which is how stopRoom can finish it at the end of
        // each pass.
        nettest::PeerProcess process({exe(), "--dir", dir.path(), "--stop-on-eof"});
        ASSERT_FALSE(process.waitForLine("localroom: ready", std::chrono::seconds(60)).empty())
            << process.output();
        // Read after the ready line, so the account and the port lines have to be printed by then.
        // The copy must also outlive the matches below, because std::smatch refers into the string
        // it searched and does not keep the text itself.
        const std::string out = process.output();
        std::smatch account;
        const bool printed =
            std::regex_search(out, account, std::regex("test account login=(\\S+) password=(\\S+)"));
        // Made and printed at the first start only; kept afterwards.
        EXPECT_EQ(printed, start == 0) << out;
        const std::string ca = readFile(dir.file("ca.pem"));
        if (start == 0)
            firstCa = ca;
        // In the first pass this compares the file with itself. Its weight is in the second, where
        // a newly made authority would differ and clients holding the old one would no longer
        // trust the room.
        EXPECT_EQ(ca, firstCa);
        // These four files may be read and written by their owner and nobody else. The second pass
        // checks that a restart has not widened the modes.
        EXPECT_EQ(modeOf(dir.file("ca-key.pem")), 0600);
        EXPECT_EQ(modeOf(dir.file("server.pem")), 0600);
        EXPECT_EQ(modeOf(dir.file("room.db")), 0600);
        EXPECT_EQ(modeOf(dir.file("room.db-mark")), 0600);

        std::smatch port;
        // The port is taken from the room's own output and not assumed, so Client.ini is checked
        // against the port that is really in use.
        ASSERT_TRUE(std::regex_search(out, port, std::regex("lobby 127\\.0\\.0\\.1:(\\d+)")));
        EXPECT_EQ(readFile(dir.file("Client.ini")),
                  "[Connection]\nLobbyAddress=127.0.0.1\nLobbyClientPort=" + port[1].str() + "\n");

        if (printed)
        {
            // The client is given the authority file from the room's folder, so the connection
            // also shows that the file on disk matches the certificate the room presents.
            Client client(ca, std::stoi(port[1].str()));
            ASSERT_TRUE(client.waitConnected()) << client.closeError();
            client.sendVersion();
            const Message reply = client.waitForReply(sendLogin(client, account[1], account[2]));
            ASSERT_TRUE(reply);
            EXPECT_EQ(reply->get<int>("resultCode"), 2);
            // The default room gives the account its tickets, in several statuses, and no entry it
            // did not make.
            const Message tickets = client.waitForReply(client.send("GrantTicketListRequest"));
            ASSERT_TRUE(tickets);
            // A multiset, because two tickets share the status 'A' and their number matters while
            // their order in the list does not. A set would also accept a single one.
            std::multiset<int> statuses;
            const auto& items = tickets->elements<Poker::CGrantTicketInfo>("items");
            for (std::size_t i = 0; i < items.count(); ++i)
                statuses.insert(items.at(i).m_status);
            EXPECT_EQ(statuses, (std::multiset<int>{'A', 'A', 'E', 'U'}));
            auto info = client.make("GetLobbyTournamentInfo");
            info->set<unsigned int>("tournamentId", 101);
            const Message sunday = client.waitForReply(client.send(info));
            ASSERT_TRUE(sunday);
            EXPECT_FALSE(sunday->get<Poker::CTournamentInfoEx>("info").m_playerRegistered);
            // A table of every game the room deals opens.
            std::smatch gamePort;
            ASSERT_TRUE(std::regex_search(out, gamePort, std::regex("game 127\\.0\\.0\\.1:(\\d+)")));
            Client game(ca, std::stoi(gamePort[1].str()));
            ASSERT_TRUE(game.waitConnected()) << game.closeError();
            game.sendVersion();
            // All five tables are selected on one connection without leaving the one before. A
            // table that opens answers with GoToTable, whereas a refused selection comes back as a
            // Result.
            for (std::uint32_t table : {1u, 14u, 6u, 8u, 9u})
            {
                auto select = game.make("SelectTable");
                select->set<unsigned int>("tableId", table);
                const Message goTo = game.waitForReply(game.send(select));
                ASSERT_TRUE(goTo);
                EXPECT_EQ(std::string(goTo->type().name().c_str()), "GoToTable") << table;
            }
        }
        // Ends the process before the next pass, so that two rooms do not work on the same folder
        // at once.
        stopRoom(process);
    }
}

TEST(RoomFiles, ContentFolderGetsClientIniAndTheAuthority)
{
    nettest::TempDir dir;
    nettest::TempDir content;
    // The subfolder "content" does not exist in the new temporary folder, so the room has to
    // create it before it can write there. The copies must match the files in its own folder
    // exactly.
    nettest::PeerProcess process(
        {exe(), "--dir", dir.path(), "--content-dir", content.path() + "/content", "--stop-on-eof"});
    ASSERT_FALSE(process.waitForLine("localroom: ready", std::chrono::seconds(60)).empty())
        << process.output();
    EXPECT_EQ(readFile(content.path() + "/content/ca.pem"), readFile(dir.file("ca.pem")));
    EXPECT_EQ(readFile(content.path() + "/content/Client.ini"), readFile(dir.file("Client.ini")));
    stopRoom(process);
}

// A start that must fail, described by a file to plant, the arguments to add and a piece of the
// error to expect. Cases about arguments alone leave file empty, and then nothing is written or
// compared.
struct BadStart
{
    // Becomes part of the test's name, so it has to be unique among the cases and free of spaces
    // and punctuation.
    const char* name;
    const char* file; // written into the room's folder before the start
    const char* content;
    // The entry "@" stands for the full path of the planted file, which is not known until the
    // test has made its folder. Other entries are passed on as they are.
    std::vector<std::string> args;
    // Searched for as a part of the output, so a case can name the telling words and leave out
    // paths that differ from run to run.
    const char* error;
};

// Keeps the test names short and stable.
void PrintTo(const BadStart& c, std::ostream* os)
{
    *os << c.name;
}

// Has no room of its own to share, because each case starts a process that must end by itself.
class RefusedStart : public ::testing::TestWithParam<BadStart>
{
};

// Plants the file, runs the room to its end and checks three things: a non-zero exit code, the
// expected words in the output, and that the ready line never appeared. The planted file must then
// be unchanged, since accounts or money a user could still repair would be lost if the room wrote
// over them.
TEST_P(RefusedStart, ExitsWithAClearErrorAndLeavesTheFileAlone)
{
    const BadStart& c = GetParam();
    nettest::TempDir dir;
    if (c.file[0] != '\0')
        nettest::writeFile(dir.file(c.file), c.content);
    std::vector<std::string> args = {exe(), "--dir", dir.path()};
    // Turns {"--room", "@"} into --room followed by the path of room.xml in this test's folder.
    for (const std::string& a : c.args)
        args.push_back(a == "@" ? dir.file(c.file) : a);
    std::string out;
    // The input is empty, and the call waits for the process to end. A room that accepted the bad
    // start would go on serving and not return an error.
    EXPECT_NE(Room::runToEnd(args, "", out), 0);
    EXPECT_NE(out.find(c.error), std::string::npos) << out;
    EXPECT_EQ(out.find("localroom: ready"), std::string::npos);
    if (c.file[0] != '\0')
    {
        EXPECT_EQ(readFile(dir.file(c.file)), c.content);
    }
    // A money file that cannot be imported leaves no database behind.
    if (std::string(c.file) == "money.txt")
    {
        EXPECT_FALSE(std::filesystem::exists(dir.file("room.db")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    RoomFiles, RefusedStart,
    ::testing::Values(
        BadStart{"AccountLineCut",
                 "accounts.txt",
                 "# localroom accounts 1\nplain\t1001\t-\n",
                 {},
                 "accounts.txt:2"},
        BadStart{"AccountBadHash", "accounts.txt", "plain\t1001\t-\tmd5$abc\t-\n", {}, "bad password hash"},
        BadStart{"AccountUnknownFlag",
                 "accounts.txt",
                 "plain\t1001\tadmin\tpbkdf2-sha256$60000$00$"
                 "0000000000000000000000000000000000000000000000000000000000000000\t-\n",
                 {},
                 "unknown flag"},
        BadStart{"AccountBadTwoFactorType",
                 "accounts.txt",
                 "plain\t1001\t-\tpbkdf2-sha256$60000$00$"
                 "0000000000000000000000000000000000000000000000000000000000000000\t-\tX\t-\n",
                 {},
                 "bad two-factor type"},
        BadStart{"RoomTwoJackpots",
                 "room.xml",
                 "<room><jackpots badBeat=\"1\"/><jackpots smart=\"2\"/></room>",
                 {"--room", "@"},
                 "a second <jackpots>"},
        BadStart{"JackpotWithoutAmount", "", "", {"--fault", "jackpot@badbeat"}, "needs badbeat"},
        BadStart{"LobbyTextOfAnotherType", "", "", {"--fault", "lobby-text@1913"}, "1911 or 1912"},
        BadStart{"GoldHandWithoutTable", "", "", {"--fault", "gold-hand@x"}, "needs an id"},
        BadStart{"JackpotWonWithoutTable", "", "", {"--fault", "jackpot-won"}, "needs an id"},
        // Generated lists stay within what one answer per game type carries.
        BadStart{
            "TooManyTables", "", "", {"--tables", "100001"}, "--tables takes a whole number up to 100000"},
        BadStart{"TooManyTournaments", "", "", {"--tournaments", "18001"}, "up to 18000"},
        BadStart{"RoomNotXml", "room.xml", "<room><table", {"--room", "@"}, "not XML"},
        BadStart{"RoomTwoTablesOneId",
                 "room.xml",
                 "<room><table id=\"1\" name=\"a\"/><table id=\"1\" name=\"b\"/></room>",
                 {"--room", "@"},
                 "table id used twice"},
        // A mixed table names a mix of the mini configuration that fits its seats.
        BadStart{"RoomMixedWithoutMix",
                 "room.xml",
                 "<room><table id=\"1\" name=\"a\" game=\"#\"/></room>",
                 {"--room", "@"},
                 "a mixed table needs attribute 'mix'"},
        BadStart{"RoomMixOfAnotherGame",
                 "room.xml",
                 "<room><table id=\"1\" name=\"a\" game=\"H\" mix=\"HOS\"/></room>",
                 {"--room", "@"},
                 "a mixed table's game is '#'"},
        BadStart{"RoomMixUnknown",
                 "room.xml",
                 "<room><table id=\"3\" name=\"a\" mix=\"Nope\"/></room>",
                 {"--room", "@"},
                 "table 3 (a): the mini configuration lists no mix 'Nope'"},
        BadStart{"RoomMixWithTooManySeats",
                 "room.xml",
                 "<room><table id=\"3\" name=\"a\" mix=\"HOS\" seats=\"9\"/></room>",
                 {"--room", "@"},
                 "at most 8 seats for the mix 'HOS'"},
        BadStart{"RoomMixHandsOutOfRange",
                 "room.xml",
                 "<room><table id=\"3\" name=\"a\" mix=\"HOS\" hands=\"0\"/></room>",
                 {"--room", "@"},
                 "'hands'"},
        BadStart{"RoomBadSeats",
                 "room.xml",
                 "<room><table id=\"1\" name=\"a\" seats=\"40\"/></room>",
                 {"--room", "@"},
                 "'seats'"},
        BadStart{"RoomDrawTableTooLarge",
                 "room.xml",
                 "<room><table id=\"1\" name=\"a\" game=\"D\" seats=\"9\"/></room>",
                 {"--room", "@"},
                 "at most 6 seats"},
        // Every Chinese kind holds as many seats as its deck deals.
        BadStart{"RoomPineappleTableTooLarge",
                 "room.xml",
                 "<room><table id=\"1\" name=\"a\" game=\"I\" seats=\"4\"/></room>",
                 {"--room", "@"},
                 "at most 3 seats"},
        BadStart{"RoomClassicChineseTableTooLarge",
                 "room.xml",
                 "<room><table id=\"1\" name=\"a\" game=\"N\" seats=\"5\"/></room>",
                 {"--room", "@"},
                 "at most 4 seats"},
        BadStart{
            "RoomClubUnknownTable",
            "room.xml",
            "<room><table id=\"1\" name=\"a\"/><club id=\"7\" name=\"c\" owner=\"o\" tables=\"1,2\"/></room>",
            {"--room", "@"},
            "names '2'"},
        BadStart{"RoomClubBadBalance",
                 "room.xml",
                 "<room><club id=\"7\" name=\"c\" owner=\"o\" balance=\"C5000\"/></room>",
                 {"--room", "@"},
                 "'balance'"},
        BadStart{"RoomBadRebuys",
                 "room.xml",
                 "<room><tournament id=\"5\" name=\"t\" rebuys=\"many\"/></room>",
                 {"--room", "@"},
                 "'rebuys'"},
        BadStart{"RoomBadBots",
                 "room.xml",
                 "<room><tournament id=\"5\" name=\"t\" type=\"G\" bots=\"2\"/></room>",
                 {"--room", "@"},
                 "'bots'"},
        BadStart{"RoomBadEntryMethod",
                 "room.xml",
                 "<room><tournament id=\"5\" name=\"t\" entry=\"X\"/></room>",
                 {"--room", "@"},
                 "'entry'"},
        BadStart{"RoomTicketForNoTournament",
                 "room.xml",
                 "<room><ticket tournament=\"9\" name=\"t\"/></room>",
                 {"--room", "@"},
                 "'tournament'"},
        BadStart{"RoomEntryInASitAndGo",
                 "room.xml",
                 "<room><tournament id=\"5\" name=\"t\" type=\"G\"/><entry tournament=\"5\"/></room>",
                 {"--room", "@"},
                 "'tournament'"},
        BadStart{"RoomTwoSpins",
                 "room.xml",
                 "<room><spin id=\"5\" name=\"a\"/><spin id=\"6\" name=\"b\"/></room>",
                 {"--room", "@"},
                 "a second spin"},
        BadStart{"CutWithoutRole", "", "", {"--fault", "cut@kitchen"}, "needs a role"},
        BadStart{"CloseTableWithoutId", "", "", {"--fault", "close-table@x"}, "needs an id"},
        BadStart{"UnknownFault", "", "", {"--fault", "explode"}, "unknown fault"},
        BadStart{"StallWithoutType", "", "", {"--fault", "stall"}, "needs a message type"},
        BadStart{"StackDeckWithARepeatedCard", "", "", {"--fault", "stack-deck@302:Ah,Kd,Ah"}, "each once"},
        BadStart{"StackDeckWithABadCard", "", "", {"--fault", "stack-deck@302:Ah,1x"}, "each once"},
        BadStart{"StackDeckWithoutCards", "", "", {"--fault", "stack-deck@302"}, "needs a tournament id"},
        BadStart{"StackTableWithoutId", "", "", {"--fault", "stack-table@:Ah"}, "needs a table id"},
        BadStart{"InsuranceWithoutTable", "", "", {"--fault", "insurance@x"}, "needs an id"},
        BadStart{"BustWithoutTournament", "", "", {"--fault", "bust@x"}, "needs an id"},
        BadStart{"ClockWithoutSeconds", "", "", {"--fault", "clock@soon"}, "needs seconds"},
        BadStart{"RoomBadStart",
                 "room.xml",
                 "<room><tournament id=\"5\" name=\"t\" start=\"2027-13-01 18:00:00\"/></room>",
                 {"--room", "@"},
                 "'start'"},
        BadStart{"RoomBadLateRegistration",
                 "room.xml",
                 "<room><tournament id=\"5\" name=\"t\" lateReg=\"-5\"/></room>",
                 {"--room", "@"},
                 "'lateReg'"},
        BadStart{"FixedChanceNotANumber", "", "", {"--fixed-chance", "-1"}, "--fixed-chance takes"},
        BadStart{"MissingDocuments", "", "", {"--data", "/nonexistent"}, "converters.xml"},
        // The accounts' money is never started afresh over a store the room cannot read.
        BadStart{
            "MoneyNotAStore", "money.txt", "purse\t1001\t82\t5000\n", {}, "money.txt:1: not a money store"},
        BadStart{"MoneyEmpty", "money.txt", "", {}, "money.txt:1: empty file"},
        BadStart{"MoneyLineCut",
                 "money.txt",
                 "# localroom money 1\npurse\t1001\t82\t5000\npurse\t1001\t80",
                 {},
                 "money.txt:3: the last line is cut off"},
        BadStart{"MoneyBadAmount",
                 "money.txt",
                 "# localroom money 1\npurse\t1001\t82\t50.00\n",
                 {},
                 "money.txt:2: bad purse"},
        BadStart{"MoneyUnknownRecord",
                 "money.txt",
                 "# localroom money 1\nloan\t1001\n",
                 {},
                 "unknown record 'loan'"},
        BadStart{"MoneyBadTransaction",
                 "money.txt",
                 "# localroom money 1\nrec\t1001\t1\t68\t0\t82\t500\t0\t500\tstamp\tbad \\q escape\n",
                 {},
                 "money.txt:2: bad transaction"},
        BadStart{"MoneyTicketOfNoPlayer",
                 "money.txt",
                 "# localroom money 1\nticket\t1001\t1\t202\t65\t550\t82\t0\t2027-12-31\tSix\n",
                 {},
                 "money.txt:2: a ticket before its player's tickets line"},
        BadStart{"MoneyBadSitAndGoEntry",
                 "money.txt",
                 "# localroom money 1\nsng\t202\t1001\t550\n",
                 {},
                 "money.txt:2: bad sit-and-go entry"}),
    [](const ::testing::TestParamInfo<BadStart>& info) { return std::string(info.param.name); });

// Feeds the passwords through the input, one line for each, and runs all attempts on the same
// folder. The refused ones come first, so the ids handed out at the end can show that none of them
// left an account behind.
TEST(RoomFiles, AddAccountRefusesBadLoginsAndEmptyPasswords)
{
    nettest::TempDir dir;
    std::string out;
    // The login is refused for the space in it. The password is a valid one, so it cannot be the
    // cause.
    EXPECT_NE(Room::runToEnd({exe(), "--dir", dir.path(), "--add-account", "bad login"}, "pw\n", out), 0);
    EXPECT_NE(out.find("login"), std::string::npos) << out;
    // Emptied before each run so that the next search cannot be satisfied by a message from the
    // run before.
    out.clear();
    // The login is fine this time and the password line is empty, which must be refused and not
    // stored as a blank password.
    EXPECT_NE(Room::runToEnd({exe(), "--dir", dir.path(), "--add-account", "fine"}, "\n", out), 0);
    EXPECT_NE(out.find("password is empty"), std::string::npos) << out;
    out.clear();
    EXPECT_NE(
        Room::runToEnd({exe(), "--dir", dir.path(), "--add-account", "fine", "--flags", "tfa"}, "pw\n", out),
        0);
    // The flag tfa calls for one more input line after the password. Here the input ends first, so
    // the account is refused for want of its code.
    EXPECT_NE(out.find("two-factor code"), std::string::npos) << out;
    out.clear();
    // One bad account in a batch stores none of it.
    EXPECT_NE(
        Room::runToEnd({exe(), "--dir", dir.path(), "--add-account", "first", "--add-account", "bad login"},
                       "pw\npw\n", out),
        0);
    // (The next accounts take the first ids: "first" was not stored.)
    out.clear();
    // The three input lines are the first account's password, the second's password and the
    // second's code. The flag applies to the account named just before it, so "fine" is not asked
    // for a code; if it were, the lines would no longer fit.
    EXPECT_EQ(Room::runToEnd({exe(), "--dir", dir.path(), "--add-account", "fine", "--add-account", "second",
                              "--flags", "tfa"},
                             "pw\npw2\n123456\n", out),
              0)
        << out;
    // The ids start at 1001 although four runs were refused before, one of them with a valid first
    // account in its batch. Had that one been stored, "fine" would have received 1002.
    EXPECT_NE(out.find("account fine player 1001"), std::string::npos) << out;
    EXPECT_NE(out.find("account second player 1002"), std::string::npos) << out;
}

} // namespace
