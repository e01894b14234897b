// The hand-history writer: name tables and number words, file names, files, the clean-up, the
// text of scripted hands and the triggers the data model's game states pull.
#include "cdm/cclientdatamodel.h"
#include "cdm/chandhistorywriter.h"

#include "cdm/stores/ctournamentsstore.h"
#include "gamestate/canimationevent.h"
#include "gamestate/cclientgamestate.h"
#include "records/money/ccurrencyinfo.h"
#include "records/tournament/cplayerintournamentinfo.h"

#include "lum/base/datetime.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace handhistorywritertest
{

using lum::base::CStringUtf8;
using Poker::CAnimationEvent;
using Poker::CClientGameState;
using Poker::CClientSeat;
using Poker::cdm::CHandHistoryWriter;
namespace fs = std::filesystem;

constexpr uint32_t kDealt = Poker::CBaseSeat::kDealt;
constexpr uint32_t kFolded = Poker::CBaseSeat::kFolded;

// A clock standing at a UTC date-time text.
class CFixedClock : public lum::base::IClock
{
public:
    // The text is a UTC date and time such as "2024-01-31 09:05:07". A test passes the clock by
    // reference or pointer, so the instance has to outlive the model or writer that reads it.
    explicit CFixedClock(const char* utc) { set(utc); }
    void set(const char* utc)
    {
        // timegm reads the broken-down time as UTC, whereas mktime would apply the machine's own
        // time zone and make the expected dates and hours depend on where the tests run. Seconds
        // are then scaled to microseconds, the unit of nowMicroseconds.
        std::tm parsed = lum::base::parseDateTime(utc);
        m_micros = static_cast<int64_t>(timegm(&parsed)) * 1000000;
    }
    int64_t nowMicroseconds() const override { return m_micros; }

private:
    int64_t m_micros = 0;
};

// Gives a path in the system's temporary folder that is free to use. The process id keeps test
// processes running at the same time apart, and the name keeps tests within one process apart.
// What an earlier run left there is deleted, but the folder itself is not created: a test that
// puts files in it first has to create it, while the others rely on the writer to do so.
fs::path freshFolder(const char* name)
{
    const fs::path folder =
        fs::temp_directory_path() / (std::string("kav-hhw-") + name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    return folder;
}

// Binary mode keeps the byte order mark and the line feeds exactly as written, so tests can
// compare whole files byte for byte. A file that doesn't exist gives an empty string and no error,
// which is why a wrong file name shows up as missing text.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// --- name tables and number words ------------------------------------------------------------

TEST(HandHistoryNames, OrdinalsRomanNumeralsAndCards)
{
    // Numbers ending in 11, 12 and 13 take "th" although their last digit would give "st", "nd" or
    // "rd". The rule goes by the last two digits, so 111 and 112 follow it while 101 and 21 do
    // not.
    const std::pair<int, const char*> ordinals[] = {
        {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},     {11, "11th"},   {12, "12th"},  {13, "13th"},
        {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {101, "101st"}, {111, "111th"}, {112, "112th"}};
    for (const auto& [n, text] : ordinals)
        EXPECT_EQ(CHandHistoryWriter::ordinal(n), text) << n;
    // Numerals exist for 1 to 3999. Zero gives an empty text, and numbers outside the range, such
    // as 4000 and -3, come out in plain digits.
    const std::pair<int, const char*> numerals[] = {
        {0, ""},    {1, "I"},          {4, "IV"},           {9, "IX"},      {14, "XIV"},
        {40, "XL"}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}, {4000, "4000"}, {-3, "-3"}};
    for (const auto& [n, text] : numerals)
        EXPECT_EQ(CHandHistoryWriter::romanNumeral(n), text) << n;
    // A card code is rank * 4 + suit, with ranks counted from the deuce and suits in the order c,
    // d, h, s. So 33 = 8 * 4 + 1 is the ten of diamonds and 51 = 12 * 4 + 3 the ace of spades. The
    // code -1 stands for a card whose face isn't known. Codes 52 and 55 have a rank past the ace,
    // which leaves just the suit letter.
    const std::pair<int, const char*> cards[] = {{-1, "##"}, {0, "2c"}, {33, "Td"}, {37, "Jd"},
                                                 {51, "As"}, {52, "c"}, {55, "s"}};
    for (const auto& [code, text] : cards)
        EXPECT_EQ(CHandHistoryWriter::cardText(code), text) << code;
    EXPECT_EQ(CHandHistoryWriter::cardsText({50, 45}), "[Ah Kd]");
    EXPECT_EQ(CHandHistoryWriter::cardsText({}), "[]");
}

// The text tables are reached through a writer object, so the test needs a model, but no hand has
// to be stored: default table and tournament records are enough. Codes with no entry, here money
// type 'Z' and action 20, give "unknown" instead of an empty text.
TEST(HandHistoryNames, TablesGiveTheirTextsAndUnknown)
{
    Poker::cdm::CDataModelSeams seams;
    // With no thread started, calls on the model do their work in the test's own thread, and the
    // results can be checked right after the call.
    seams.startThread = false;
    Poker::cdm::CClientDataModel model(CStringUtf8(), CStringUtf8(), seams);
    const CHandHistoryWriter writer(model, Poker::CTableInfoPermanent(), Poker::CTournamentInfoEx(), 1);
    EXPECT_EQ(writer.gameTypeText('Y'), "Courchevel");
    EXPECT_EQ(writer.gameTypeText('4'), "Drawmaha");
    EXPECT_EQ(writer.moneyTypeText('R'), "Real Money");
    EXPECT_EQ(writer.moneyTypeText('Z'), "unknown");
    EXPECT_EQ(writer.potTypeText('U'), "No Limit");
    EXPECT_EQ(writer.playerActionText(29), "Pass");
    EXPECT_EQ(writer.playerActionText(20), "unknown");
}

// --- safe names, files, clean-up -------------------------------------------------------------

TEST(HandHistoryFiles, SafeFileNames)
{
    // Characters that file systems refuse or read as separators become an underscore one for one,
    // so the length of a short name stays the same. Control characters such as tab and line feed
    // are replaced too.
    EXPECT_EQ(CHandHistoryWriter::safeFileName("A/B:C"), "A_B_C");
    EXPECT_EQ(CHandHistoryWriter::safeFileName("Omaha H/L"), "Omaha H_L");
    EXPECT_EQ(CHandHistoryWriter::safeFileName("a\\b*c?d\"e<f>g|h"), "a_b_c_d_e_f_g_h");
    EXPECT_EQ(CHandHistoryWriter::safeFileName("tab\there\n"), "tab_here_");
    // A name made of two dots would mean the parent folder, so the dots themselves are replaced
    // here. The apostrophe in the next check has to stay, because the names of Hold'em files
    // contain it.
    EXPECT_EQ(CHandHistoryWriter::safeFileName(".."), "__");
    EXPECT_EQ(CHandHistoryWriter::safeFileName("Hold'em"), "Hold'em");
    // 300 two-byte letters: cut to 254 bytes, never inside a letter.
    std::string wide;
    // The letters make 600 bytes. The 254 bytes kept are exactly 127 whole letters, and the
    // validity check below would fail if the cut left half of a two-byte letter at the end.
    for (int i = 0; i < 300; ++i)
        wide += "\xC3\xA4";
    const CStringUtf8 cut = CHandHistoryWriter::safeFileName(CStringUtf8(wide));
    EXPECT_EQ(cut.size(), 254u);
    EXPECT_TRUE(cut.isValid());
}

TEST(HandHistoryFiles, ByteOrderMarkOnlyInANewFileAndTwoLineFeedsBeforeALaterOpening)
{
    // Neither "deep" nor "er" exists yet, so the first writeLines also has to create the whole
    // chain of folders.
    const fs::path folder = freshFolder("lines") / "deep" / "er";
    const CStringUtf8 dir(folder.string());
    // The last argument tells whether the lines open a hand. Only an opening that finds earlier
    // text puts two extra line feeds in front, which shows as two empty lines between hands; a
    // closing part follows its opening directly. The byte order mark is written once, when the
    // file is new, since in the middle of a file it would be stray bytes.
    CHandHistoryWriter::writeLines(dir, "f.txt", {"open 1"}, true);
    CHandHistoryWriter::writeLines(dir, "f.txt", {"close 1"}, false);
    CHandHistoryWriter::writeLines(dir, "f.txt", {"open 2", "x"}, true);
    CHandHistoryWriter::writeLines(dir, "f.txt", {"close 2"}, false);
    EXPECT_EQ(readFile(folder / "f.txt"), "\xEF\xBB\xBFopen 1\nclose 1\n\n\nopen 2\nx\nclose 2\n");
    // The path ends two levels below the folder freshFolder named, so two steps up remove the
    // whole tree.
    fs::remove_all(folder.parent_path().parent_path());
}

TEST(HandHistoryFiles, AFolderThatCannotBeMadeThrows)
{
    const fs::path folder = freshFolder("blocked");
    fs::create_directories(folder);
    // A regular file takes the place where a folder would be needed. Nothing can be created below
    // it, whatever rights the test runs with, so the failure is certain on every machine.
    std::ofstream(folder / "file") << "x";
    const CStringUtf8 inside((folder / "file" / "sub").string());
    try
    {
        CHandHistoryWriter::writeLines(inside, "f.txt", {"a"}, true);
        // Reached only if writeLines returned normally. An exception of another type isn't caught
        // here and fails the test as well, so both the type and the message with the full path are
        // pinned.
        ADD_FAILURE() << "no exception";
    }
    catch (const lum::base::EOSError& e)
    {
        EXPECT_EQ(CStringUtf8(e.what()), "Cannot create path: " + inside);
    }
    fs::remove_all(folder);
}

TEST(HandHistoryFiles, CleanUpGoesByTheDateInTheName)
{
    const fs::path folder = freshFolder("clean");
    fs::create_directories(folder);
    // The first name is a proper candidate and the fifth is one day younger. The others each break
    // one condition: dashes or letters where eight digits are expected after "HH", another
    // extension, or no "HH" at the start.
    const char* names[] = {"HH20240101 x.txt", "HH2024-01-01 x.txt", "HHabcdefgh x.txt",
                           "HH20240101 x.log", "HH20240102 y.txt",   "notes.txt"};
    for (const char* name : names)
        std::ofstream(folder / name) << "hand";
    // The folder and the symbolic link carry a date more than a year old and a fitting name, so
    // age and name alone would remove them. They must survive because they aren't regular files.
    fs::create_directories(folder / "HH20230101 dir.txt");
    std::ofstream(folder / "outside.txt") << "keep";
    fs::create_symlink(folder / "outside.txt", folder / "HH20230101 link.txt");
    const CStringUtf8 dir(folder.string());

    // The file's date plus 30 days is 2024-01-31, and the file is kept through the last second of
    // that day. One second later its date lies 31 days back and it goes. The date comes from the
    // name: the files were created just now, so their modification times would keep them all.
    CFixedClock clock("2024-01-31 23:59:59");
    EXPECT_EQ(CHandHistoryWriter::removeOldFiles(dir, 30, clock), 0);
    EXPECT_TRUE(fs::exists(folder / "HH20240101 x.txt"));

    clock.set("2024-02-01 00:00:00");
    EXPECT_EQ(CHandHistoryWriter::removeOldFiles(dir, 30, clock), 1);
    EXPECT_FALSE(fs::exists(folder / "HH20240101 x.txt"));
    // The file of 2024-01-02 is exactly 30 days old at this clock and stays. The target of the
    // link is checked too, since following the link when deleting would destroy a file that was
    // never a candidate.
    for (const char* kept : {"HH2024-01-01 x.txt", "HHabcdefgh x.txt", "HH20240101 x.log", "HH20240102 y.txt",
                             "notes.txt", "outside.txt", "HH20230101 dir.txt"})
        EXPECT_TRUE(fs::exists(folder / kept)) << kept;
    // fs::exists follows a link and would only report on its target, so the link itself is checked
    // with is_symlink.
    EXPECT_TRUE(fs::is_symlink(folder / "HH20230101 link.txt"));

    // Days below 1 count as 30.
    clock.set("2024-02-02 00:00:00");
    // If 0 were taken literally, a file would go as soon as its date had passed. Counted as 30,
    // the limit removes the file of 2024-01-02 on 2024-02-02, when it is 31 days old. A folder
    // that doesn't exist gives 0 and no exception.
    EXPECT_EQ(CHandHistoryWriter::removeOldFiles(dir, 0, clock), 1);
    EXPECT_FALSE(fs::exists(folder / "HH20240102 y.txt"));
    EXPECT_EQ(CHandHistoryWriter::removeOldFiles(CStringUtf8((folder / "missing").string()), 30, clock), 0);
    fs::remove_all(folder);
}

// --- scripted hands ----------------------------------------------------------------------------

CClientSeat seat(uint32_t id, const char* nick, long long cash, uint32_t flags = kDealt)
{
    CClientSeat s;
    s.m_playerId = id;
    s.m_nick = nick;
    s.m_cash = cash;
    s.m_stateFlags = flags;
    return s;
}

// Plays a hand by changing one game state step by step and storing a copy of each step in the
// model together with the events that led to it. A test changes `state`, calls record() directly
// or through act(), deal() or board(), and then lets a writer turn the stored steps into text.
// Changes that are not recorded don't reach the writer, so the order of changes and records is the
// script of the hand.
class ScriptedHand : public ::testing::Test
{
protected:
    // Static because the constructor calls it while the model is still being initialised. It turns
    // the model's thread off and makes the model read the fixed clock.
    static Poker::cdm::CDataModelSeams seams(const lum::base::IClock* clock)
    {
        Poker::cdm::CDataModelSeams s;
        s.startThread = false;
        s.wallClock = clock;
        return s;
    }

    // The hand's time is printed as "2024/01/31 9:05:07": the date keeps its leading zeros, the
    // hour loses its own. The same date gives the start of the file name.
    ScriptedHand() : clock("2024-01-31 09:05:07"), model(CStringUtf8(), CStringUtf8(), seams(&clock))
    {
        // The folder takes the name of the running test, so each test has its own files and the
        // destructor can remove them even after a failed check.
        folder = freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        table.m_tableId = 1234;
        table.m_name = "Main Street";
        table.m_gameType = 'H';
        table.m_potType = 'U';
        table.m_smallBlind = 1;
        table.m_bigBlind = 2;
        table.m_moneyType = 'R';
        table.m_seats = 6;
        model.tablesStore()->setTableInfoPermanent(table);
        // The login name is not the nick "Carol" of the seat. The Triggers tests find their files
        // in a subfolder named after this login name.
        model.credentials().setCredentials("carol", "pw");

        state = CClientGameState(6);
        state.m_tableId = 1234;
        state.m_gameId = kGame;
        // The scripts use 1 while the hand is played, 2 for the showdown and 3 once the hand has
        // ended.
        state.m_tableState = 1;
        // Seat indexes count from 0 while the text counts from 1: index 2 is printed as "Seat #3".
        // With the button on index 2, Carol on 3 posts the small blind and, as 4 and 5 are empty,
        // Alice on 0 posts the big blind.
        state.m_clientIdx = 3;
        state.m_dealerIdx = 2;
        state.m_stepFunds = 1;
        state.m_seats[0] = seat(11, "Alice", 200);
        state.m_seats[2] = seat(12, "Bob", 150);
        state.m_seats[3] = seat(13, "Carol", 300);
    }
    ~ScriptedHand() override { fs::remove_all(folder); }

    // Stores the current state, reached by the events.
    void record(std::vector<CAnimationEvent> events = {}) { model.games().addGameState(events, state); }
    // Applies one action to a seat and records it as a step of its own. `amount` is the number the
    // event carries and `betAfter` the seat's whole bet in this round afterwards; the cash falls
    // by the difference. With a bet of 1, act(3, 9, 5, 6) takes 5 chips and leaves a bet of 6.
    // Without `betAfter`, as for folds and checks, the chips stay as they are.
    void act(uint64_t index, int32_t action, long long amount, long long betAfter = -1)
    {
        CClientSeat& s = state.m_seats[index];
        if (betAfter >= 0)
        {
            s.m_cash -= betAfter - s.m_bet;
            s.m_bet = betAfter;
        }
        // The flag is set before the state is stored, so the step that carries the fold event
        // already shows the seat as folded.
        if (action == 1)
            s.m_stateFlags |= kFolded;
        record({CAnimationEvent::playerAction(index, action, amount)});
    }
    // Gives the client's seat its real cards and the other taken seats as many unknown ones, which
    // is how a player sees a deal. Empty seats must stay without cards.
    void deal(std::vector<int> own)
    {
        for (auto& s : state.m_seats)
            if (s.m_playerId != 0)
                s.m_cards = Poker::CCardsSet(std::vector<int>(own.size(), -1));
        state.m_seats[state.m_clientIdx].m_cards = Poker::CCardsSet(own);
        record();
    }
    // Moves the bets of the round into the pot, as at the end of a betting round. It records
    // nothing, so the caller can make more changes before the step is stored. The sum starts from
    // the chips already in the pot; a second call in a row finds no bets and changes nothing.
    void collect()
    {
        long long pot = state.m_desk.m_pot;
        for (auto& s : state.m_seats)
        {
            pot += s.m_bet;
            s.m_bet = 0;
        }
        state.m_desk.m_pot = pot;
    }
    // Starts the next street with the whole board so far, not just the new card. Bets have to go
    // into the pot first, because in the new round they start from zero again.
    void board(std::vector<int32_t> cards)
    {
        collect();
        state.m_desk.m_board = std::move(cards);
        state.m_roundN += 1;
        record();
    }

    // Builds a new writer from the current table and tournament records, so a test can change them
    // up to this call. As nothing is carried over from one writer to the next, the closing part
    // has to come from the steps stored in the model.
    CHandHistoryWriter writer() { return CHandHistoryWriter(model, table, tournament, kGame, clock); }
    std::string text() const
    {
        const fs::path file = folder / fileName;
        return readFile(file);
    }
    // The opening must come first: it creates the file and ends with the "Dealt to" line, and the
    // closing part is appended to it.
    void writeBoth()
    {
        writer().writeHand(CStringUtf8(folder.string()), true);
        writer().writeHand(CStringUtf8(folder.string()), false);
    }

    static constexpr uint32_t kGame = 48213;
    // Must stay declared before the model. Members are constructed in this order and destroyed in
    // reverse, and the model is given the clock's address.
    CFixedClock clock;
    Poker::cdm::CClientDataModel model;
    fs::path folder;
    Poker::CTableInfoPermanent table;
    Poker::CTournamentInfoEx tournament;
    CClientGameState state;
    // The expected name for the default cash table. Tests that change the game, the limit or the
    // tournament data set it anew before they read the file.
    std::string fileName = "HH20240131 Main Street (#1234) - 1-2 - Real Money No Limit Hold'em.txt";
};

// The opening part of the default hand, from the byte order mark to the hole cards. The stacks are
// those before the blinds: Carol is shown with 300 although 1 of it is already posted when the
// text is written.
const char* const kOpening = "\xEF\xBB\xBF"
                             "ZudUzivo Hand #48213: Hold'em No Limit (1/2) - 2024/01/31 9:05:07 UTC\n"
                             "Table 'Main Street'(1234) 6-max (Real Money) Seat #3 is the button\n"
                             "Seat 1: Alice (200 in chips)\n"
                             "Seat 3: Bob (150 in chips)\n"
                             "Seat 4: Carol (300 in chips)\n"
                             "Carol: posts small blind 1\n"
                             "Alice: posts big blind 2\n"
                             "*** HOLE CARDS ***\n"
                             "Dealt to Carol [Ah Kd]\n";

TEST_F(ScriptedHand, OpeningBlockAndAFoldBeforeTheFlop)
{
    record();
    act(3, 6, 1, 1);
    act(0, 7, 2, 2);
    deal({50, 45});
    // Written before anyone has acted after the deal, so the file must end with the "Dealt to"
    // line and hold nothing of what follows.
    writer().writeHand(CStringUtf8(folder.string()), true);
    EXPECT_EQ(text(), kOpening);

    act(2, 1, 0);
    // Carol adds 5 to her small blind of 1. The text gives the raise over the highest bet, 6 - 2 =
    // 4, and then the new bet, so neither printed number is the 5 in the event.
    act(3, 9, 5, 6);
    act(0, 1, 0);
    collect();
    record();
    // The pot holds 6 + 2 = 8. Nobody matched the last 4 of Carol's bet, so they go back to her
    // first, marked by the last argument, and only the remaining 4 are won. The summary's total
    // pot is therefore 4 and not 8.
    state.m_seats[3].m_cash += 4;
    state.m_desk.m_pot = 4;
    record({CAnimationEvent::potToPlayer(3, 4, 0, true)});
    state.m_seats[3].m_cash += 4;
    state.m_desk.m_pot = 0;
    state.m_tableState = 3;
    record({CAnimationEvent::potToPlayer(3, 4, 0)});
    writer().writeHand(CStringUtf8(folder.string()), false);
    EXPECT_EQ(text(), std::string(kOpening) + "Bob: folds\n"
                                              "Carol: raises 4 to 6\n"
                                              "Alice: folds\n"
                                              "Uncalled bet (4) returned to Carol\n"
                                              "Carol collected 4 from pot\n"
                                              "*** SUMMARY ***\n"
                                              "Total pot 4 | Rake 0 \n"
                                              "Seat 1: Alice (big blind) folded before Flop \n"
                                              "Seat 3: Bob (button) folded before Flop (didn't bet)\n"
                                              "Seat 4: Carol (small blind) collected (4)\n");
}

TEST_F(ScriptedHand, ShowdownWithAnAllInAndTwoSidePots)
{
    state.m_seats[4] = seat(14, "Dave", 100);
    record();
    act(3, 6, 1, 1);
    act(0, 7, 2, 2);
    deal({50, 45});
    act(2, 9, 150, 150); // Bob all-in: 150
    state.m_seats[2].m_cash = 0;
    // A call for less than the bet. Dave puts in his last 100 against Bob's 150, which is what
    // splits the pot below.
    act(4, 3, 100, 100); // Dave all-in for 100
    act(3, 3, 149, 150);
    act(0, 1, 0);
    collect();
    // Three players match 100 each and Alice's dead blind of 2 is added: 302 in the main pot. Bob
    // and Carol put in 50 more each, which makes the side pot of 100.
    state.m_pots = {302, 100};
    board({0, 21, 38});
    board({0, 21, 38, 7});
    board({0, 21, 38, 7, 48});
    state.m_tableState = 2;
    // Hands become known only now: until the showdown, the other players' cards were stored as -1.
    // Carol's cards are in the state as well, yet she mucks, so the showdown hides them and only
    // the summary of her own file shows them.
    state.m_seats[2].m_cards = Poker::CCardsSet(std::vector<int>{51, 47});
    state.m_seats[4].m_cards = Poker::CCardsSet(std::vector<int>{4, 5});
    state.m_seats[3].m_cards = Poker::CCardsSet(std::vector<int>{50, 45});
    act(2, 10, 0);
    act(3, 11, 0);
    act(4, 10, 0);
    state.m_desk.m_pot = 0;
    state.m_seats[2].m_cash = 402;
    state.m_tableState = 3;
    CAnimationEvent awards = CAnimationEvent::potToPlayer(2, 302, 0);
    // The third argument is the index of the pot, 0 for the main pot. Both awards sit in one
    // state, and the summary adds them up to 402 for Bob. With a single side pot the text says
    // "side pot" without a number.
    record({awards, CAnimationEvent::potToPlayer(2, 100, 1)});
    writeBoth();
    const std::string all = text();
    // Skips the opening, which another test compares in full. The 23 is the length of the "Dealt
    // to" line with its line feed.
    const std::string closing = all.substr(all.find("Dealt to Carol [Ah Kd]\n") + 23);
    EXPECT_EQ(closing, "Bob: raises 148 to 150 and is all-in\n"
                       "Dave: calls 100 and is all-in\n"
                       "Carol: calls 149\n"
                       "Alice: folds\n"
                       "*** FLOP *** [2c 7d Jh]\n"
                       "*** TURN *** [2c 7d Jh] [3s]\n"
                       "*** RIVER *** [2c 7d Jh 3s] [Ac]\n"
                       "*** SHOW DOWN ***\n"
                       "Bob: shows [As Ks] (a pair of Aces)\n"
                       "Carol: mucks hand\n"
                       "Dave: shows [3c 3d] (three of a kind, Threes)\n"
                       "Bob collected 302 from main pot\n"
                       "Bob collected 100 from side pot\n"
                       "*** SUMMARY ***\n"
                       "Total pot 402 Main pot 302. Side pot 100. | Rake 0 \n"
                       "Board [2c 7d Jh 3s Ac]\n"
                       "Seat 1: Alice (big blind) folded before Flop \n"
                       "Seat 3: Bob (button) showed [As Ks] and won (402) with a pair of Aces\n"
                       "Seat 4: Carol (small blind) mucked [Ah Kd]\n"
                       "Seat 5: Dave showed [3c 3d] and lost with three of a kind, Threes\n");
}

TEST_F(ScriptedHand, ShowdownWithThreeSidePotsWonByThreePlayers)
{
    state.m_seats[4] = seat(14, "Dave", 100);
    record();
    act(3, 6, 1, 1);
    act(0, 7, 2, 2);
    deal({41, 42});
    act(2, 9, 150, 150); // Bob all-in for 150
    act(4, 3, 100, 100); // Dave all-in for 100
    act(3, 3, 149, 150);
    act(0, 9, 198, 200); // Alice all-in for 200
    act(3, 3, 50, 200);
    collect();
    // All-ins of 100, 150 and 200 give three layers: 4 * 100 = 400, 3 * 50 = 150 and 2 * 50 = 100,
    // together 650. Carol matches the full 200 and keeps chips behind.
    state.m_pots = {400, 150, 100};
    board({0, 21, 38});
    board({0, 21, 38, 7});
    board({0, 21, 38, 7, 48});
    state.m_tableState = 2;
    state.m_seats[0].m_cards = Poker::CCardsSet(std::vector<int>{44, 46});
    state.m_seats[2].m_cards = Poker::CCardsSet(std::vector<int>{51, 47});
    state.m_seats[4].m_cards = Poker::CCardsSet(std::vector<int>{4, 5});
    act(2, 10, 0);
    act(3, 11, 0);
    act(4, 10, 0);
    act(0, 10, 0);
    state.m_desk.m_pot = 0;
    state.m_seats[4].m_cash = 400;
    state.m_seats[2].m_cash = 150;
    state.m_seats[0].m_cash = 100;
    state.m_tableState = 3;
    // Each pot has its own winner: Dave's threes win the part he paid into, Bob's aces the next
    // and Alice's kings the last one against Carol. With more than one side pot the text numbers
    // them from 1.
    record({CAnimationEvent::potToPlayer(4, 400, 0), CAnimationEvent::potToPlayer(2, 150, 1),
            CAnimationEvent::potToPlayer(0, 100, 2)});
    writeBoth();
    const std::string all = text();
    const std::string closing = all.substr(all.find("Dealt to Carol [Qd Qh]\n") + 23);
    EXPECT_EQ(closing, "Bob: raises 148 to 150 and is all-in\n"
                       "Dave: calls 100 and is all-in\n"
                       "Carol: calls 149\n"
                       "Alice: raises 50 to 200 and is all-in\n"
                       "Carol: calls 50\n"
                       "*** FLOP *** [2c 7d Jh]\n"
                       "*** TURN *** [2c 7d Jh] [3s]\n"
                       "*** RIVER *** [2c 7d Jh 3s] [Ac]\n"
                       "*** SHOW DOWN ***\n"
                       "Bob: shows [As Ks] (a pair of Aces)\n"
                       "Carol: mucks hand\n"
                       "Dave: shows [3c 3d] (three of a kind, Threes)\n"
                       "Alice: shows [Kc Kh] (a pair of Kings)\n"
                       "Dave collected 400 from main pot\n"
                       "Bob collected 150 from side pot-1\n"
                       "Alice collected 100 from side pot-2\n"
                       "*** SUMMARY ***\n"
                       "Total pot 650 Main pot 400. Side pot-1 150. Side pot-2 100. | Rake 0 \n"
                       "Board [2c 7d Jh 3s Ac]\n"
                       "Seat 1: Alice (big blind) showed [Kc Kh] and won (100) with a pair of Kings\n"
                       "Seat 3: Bob (button) showed [As Ks] and won (150) with a pair of Aces\n"
                       "Seat 4: Carol (small blind) mucked [Qd Qh]\n"
                       "Seat 5: Dave showed [3c 3d] and won (400) with three of a kind, Threes\n");
}

// A raise no one can answer ends the round: its state already holds the round's bets in the pot.
TEST_F(ScriptedHand, ARaiseThatEndsTheRoundShowsWhatItRaisedTo)
{
    // Alice has 26, so after the blind of 2 and a call of 4 she is left with exactly 20 for her
    // all-in on the flop.
    state.m_seats[0] = seat(11, "Alice", 26);
    record();
    act(3, 6, 1, 1);
    act(0, 7, 2, 2);
    deal({50, 45});
    act(2, 1, 0);
    act(3, 9, 5, 6);
    act(0, 3, 4, 6);
    board({0, 21, 38});
    act(0, 8, 20, 20);
    state.m_seats[0].m_cash = 0;
    // act() isn't used for this raise because it would store the state with the bet still in front
    // of Carol. Here the bets are collected first, so the recorded seat has a bet of 0 and "raises
    // 20 to 40" has to come from the event and the earlier steps.
    state.m_seats[3].m_cash -= 40;
    state.m_seats[3].m_bet = 40;
    collect();
    record({CAnimationEvent::playerAction(3, 9, 40)});
    // Alice could match just 20 of the 40, so 20 go back. The pot is 12 from before the flop + 20
    // + 40 = 72, and 52 remain to be won.
    state.m_seats[3].m_cash += 20;
    state.m_desk.m_pot -= 20;
    record({CAnimationEvent::potToPlayer(3, 20, 0, true)});
    board({0, 21, 38, 7});
    board({0, 21, 38, 7, 48});
    state.m_tableState = 2;
    state.m_seats[0].m_cards = Poker::CCardsSet(std::vector<int>{4, 5});
    state.m_seats[3].m_cards = Poker::CCardsSet(std::vector<int>{50, 45});
    act(0, 10, 0);
    act(3, 10, 0);
    state.m_seats[0].m_cash += state.m_desk.m_pot;
    state.m_desk.m_pot = 0;
    state.m_tableState = 3;
    record({CAnimationEvent::potToPlayer(0, 52, 0)});
    writeBoth();
    const std::string all = text();
    const std::string closing = all.substr(all.find("Dealt to Carol [Ah Kd]\n") + 23);
    EXPECT_EQ(closing, "Bob: folds\n"
                       "Carol: raises 4 to 6\n"
                       "Alice: calls 4\n"
                       "*** FLOP *** [2c 7d Jh]\n"
                       "Alice: bets 20 and is all-in\n"
                       "Carol: raises 20 to 40\n"
                       "Uncalled bet (20) returned to Carol\n"
                       "*** TURN *** [2c 7d Jh] [3s]\n"
                       "*** RIVER *** [2c 7d Jh 3s] [Ac]\n"
                       "*** SHOW DOWN ***\n"
                       "Alice: shows [3c 3d] (three of a kind, Threes)\n"
                       "Carol: shows [Ah Kd] (a pair of Aces)\n"
                       "Alice collected 52 from pot\n"
                       "*** SUMMARY ***\n"
                       "Total pot 52 | Rake 0 \n"
                       "Board [2c 7d Jh 3s Ac]\n"
                       "Seat 1: Alice (big blind) showed [3c 3d] and won (52) with three of a kind, Threes\n"
                       "Seat 3: Bob (button) folded before Flop (didn't bet)\n"
                       "Seat 4: Carol (small blind) showed [Ah Kd] and lost with a pair of Aces\n");
}

// A hand checked down to the river at a room that has no showdown state: the hands come out with
// show-card events in the state that ends the hand, which start the showdown section.
TEST_F(ScriptedHand, AHandCheckedDownShowsItsShowdownFromTheShowCardEvents)
{
    record();
    act(3, 6, 1, 1);
    act(0, 7, 2, 2);
    deal({50, 45});
    act(2, 1, 0);
    // Carol completes her blind of 1 to 2, so the call is printed as 1. Alice, whose blind already
    // matches, can check.
    act(3, 3, 1, 2);
    act(0, 2, 0);
    board({0, 21, 38});
    act(3, 2, 0);
    act(0, 2, 0);
    board({0, 21, 38, 7});
    act(3, 2, 0);
    act(0, 2, 0);
    board({0, 21, 38, 7, 48});
    act(3, 2, 0);
    act(0, 2, 0);
    // Only Alice's cards have to be filled in. Carol's have been in the state since the deal,
    // because it is her own file.
    state.m_seats[0].m_cards = Poker::CCardsSet(std::vector<int>{4, 5});
    state.m_seats[0].m_cash += state.m_desk.m_pot;
    state.m_desk.m_pot = 0;
    state.m_tableState = 3;
    // The event order matters: both hands are shown before the pot is paid, and the text follows
    // that order below the showdown heading. The table goes straight from play to its end, without
    // the state 2 of the other showdown tests.
    record({CAnimationEvent::playerShowCards(0), CAnimationEvent::playerShowCards(3),
            CAnimationEvent::potToPlayer(0, 4, 0)});
    writeBoth();
    const std::string all = text();
    const std::string closing = all.substr(all.find("Dealt to Carol [Ah Kd]\n") + 23);
    EXPECT_EQ(closing, "Bob: folds\n"
                       "Carol: calls 1\n"
                       "Alice: checks\n"
                       "*** FLOP *** [2c 7d Jh]\n"
                       "Carol: checks\n"
                       "Alice: checks\n"
                       "*** TURN *** [2c 7d Jh] [3s]\n"
                       "Carol: checks\n"
                       "Alice: checks\n"
                       "*** RIVER *** [2c 7d Jh 3s] [Ac]\n"
                       "Carol: checks\n"
                       "Alice: checks\n"
                       "*** SHOW DOWN ***\n"
                       "Alice: shows [3c 3d] (three of a kind, Threes)\n"
                       "Carol: shows [Ah Kd] (a pair of Aces)\n"
                       "Alice collected 4 from pot\n"
                       "*** SUMMARY ***\n"
                       "Total pot 4 | Rake 0 \n"
                       "Board [2c 7d Jh 3s Ac]\n"
                       "Seat 1: Alice (big blind) showed [3c 3d] and won (4) with three of a kind, Threes\n"
                       "Seat 3: Bob (button) folded before Flop (didn't bet)\n"
                       "Seat 4: Carol (small blind) showed [Ah Kd] and lost with a pair of Aces\n");
}

// The room may report several actions in one state, whose chips and bets are those after the last
// of them, the chips moved before or after each action: the seat lines show the chips before the
// blinds, each raise the seat's bet after that raise. The room fills the bet step only for the seat
// to act: without it the hand line shows the table's blinds.
TEST_F(ScriptedHand, SeveralActionsInOneStateEachRaiseToItsOwnBet)
{
    state.m_stepFunds = 0;
    record();
    // Both blinds reach the writer in one state, with the chips already gone. The opening must
    // still equal kOpening, with Alice on 200 and Carol on 300.
    state.m_seats[3].m_cash = 299;
    state.m_seats[3].m_bet = 1;
    state.m_seats[0].m_cash = 198;
    state.m_seats[0].m_bet = 2;
    record({CAnimationEvent::playerAction(3, 6, 1), CAnimationEvent::changeBet(3, 1),
            CAnimationEvent::playerAction(0, 7, 2), CAnimationEvent::changeBet(0, 2)});
    deal({50, 45});
    writer().writeHand(CStringUtf8(folder.string()), true);
    EXPECT_EQ(text(), kOpening);
    // The state holds the end result of three raises, while the events carry the single steps. Bob
    // goes to 6, Carol adds 17 to her 1 and reaches 18, Bob adds 30 to his 6 and reaches 36. The
    // raises are then 4, 12 and 18. Taking the bet from the state would print 36 for both of Bob's
    // raises.
    state.m_seats[2].m_cash = 114;
    state.m_seats[2].m_bet = 36;
    state.m_seats[3].m_cash = 282;
    state.m_seats[3].m_bet = 18;
    record({CAnimationEvent::playerAction(2, 9, 6), CAnimationEvent::changeBet(2, 6),
            CAnimationEvent::playerAction(3, 9, 17), CAnimationEvent::changeBet(3, 17),
            CAnimationEvent::playerAction(2, 9, 30), CAnimationEvent::changeBet(2, 30)});
    act(3, 3, 18, 36);
    act(0, 1, 0);
    collect();
    record();
    state.m_seats[2].m_cash += state.m_desk.m_pot;
    state.m_desk.m_pot = 0;
    state.m_tableState = 3;
    record({CAnimationEvent::potToPlayer(2, 74, 0)});
    writer().writeHand(CStringUtf8(folder.string()), false);
    const std::string all = text();
    EXPECT_EQ(all.substr(all.find("Dealt to Carol [Ah Kd]\n") + 23),
              "Bob: raises 4 to 6\n"
              "Carol: raises 12 to 18\n"
              "Bob: raises 18 to 36\n"
              "Carol: calls 18\n"
              "Alice: folds\n"
              "Bob collected 74 from pot\n"
              "*** SUMMARY ***\n"
              "Total pot 74 | Rake 0 \n"
              "Seat 1: Alice (big blind) folded before Flop \n"
              "Seat 3: Bob (button) collected (74)\n"
              "Seat 4: Carol (small blind) \n");
}

TEST_F(ScriptedHand, TournamentHandWithTheFinishAndItsEntryInTheName)
{
    table.m_tour = 5678;
    tournament.m_id = 5678;
    tournament.m_name = "Sunday";
    tournament.m_buyIn = 10;
    tournament.m_fee = 1;
    tournament.m_maxEntries = 3;
    // Without a bet step the hand line shows the blinds posted, not those the table's record
    // keeps from another level.
    table.m_smallBlind = 50;
    table.m_bigBlind = 100;
    state.m_stepFunds = 0;
    state.m_tournId = 5678;
    // Entry indexes count from 0, so this is the player's second entry, and the name shows "(2_3)"
    // for the second of at most three. The seat and the player's record below carry the same
    // index.
    state.m_playerEntryIdx = 1;
    state.m_seats[3].m_playerEntryIdx = 1;
    Poker::CPlayerInTournamentInfo carol;
    carol.m_recordId = 13;
    carol.m_id = 13;
    carol.m_tournamentId = 5678;
    carol.m_plEntryIdx = 1;
    // The place goes through the ordinal rule, where 11 gives "11th". The amount received is the
    // sum of both prizes, 40 + 10 = 50.
    carol.m_place = 11;
    carol.m_mainPrizeAmount = 40;
    carol.m_secondPrizeAmount = 10;
    model.tournamentsStore()->setPlayers(5678, {carol});
    record();
    act(3, 6, 1, 1);
    act(0, 7, 2, 2);
    deal({50, 45});
    act(2, 1, 0);
    act(3, 1, 0);
    collect();
    record();
    state.m_seats[0].m_cash += 3;
    state.m_desk.m_pot = 0;
    state.m_tableState = 3;
    record({CAnimationEvent::potToPlayer(0, 3, 0)});
    fileName = "HH20240131 T5678 (2_3) No Limit Hold'em 10 + 1.txt";
    writeBoth();
    const std::string all = text();
    EXPECT_EQ(all.substr(0, all.find("Seat 1:")),
              "\xEF\xBB\xBF"
              "ZudUzivo Hand #48213: Tournament (Sunday)#5678, 10+1 Hold'em No Limit - Level I (1/2) - "
              "2024/01/31 9:05:07 UTC\n"
              "Table '5678 1234'(1234) 6-max Seat #3 is the button\n");
    // Searched as one piece, so the finish has to stand directly before the summary heading.
    EXPECT_NE(all.find("Carol finished the tournament in 11th place and received 50.\n*** SUMMARY ***\n"),
              std::string::npos)
        << all;

    // The entry in the name: numbered tournaments always, others only with several entries.
    const struct
    {
        // The flag outweighs the number of entries: with it the name has "(#2)" for one entry as
        // well as for three. Without it, one entry gives no suffix and three give "(2_3)".
        uint32_t maxEntries;
        uint32_t flags;
        const char* suffix;
    } cases[] = {{1, 0, ""}, {1, 0x200000, " (#2)"}, {3, 0x200000, " (#2)"}, {3, 0, " (2_3)"}};
    for (const auto& c : cases)
    {
        tournament.m_maxEntries = c.maxEntries;
        tournament.m_flags = c.flags;
        CHandHistoryWriter w = writer();
        // Uses a folder of its own, so these openings don't touch the file compared above.
        w.writeHand(CStringUtf8((folder / "entries").string()), true);
        EXPECT_EQ(w.fileName().toStdString(),
                  std::string("HH20240131 T5678") + c.suffix + " No Limit Hold'em 10 + 1.txt");
    }
}

// The model's currencies: dollars ("$%1", two decimals) and tournament chips (whole numbers).
void dollarsAndChips(Poker::cdm::CClientDataModel& model)
{
    for (const int32_t moneyType : {int32_t('R'), int32_t('T')})
    {
        Poker::CCurrencyInfo c;
        c.m_id = moneyType == 'R' ? 1 : 3;
        c.m_mt = moneyType;
        // Both currencies are active, but only the dollars are marked as real money and as the
        // default.
        c.m_flags =
            Poker::CCurrencyInfo::flagActive |
            (moneyType == 'R' ? Poker::CCurrencyInfo::flagRealMoneyType | Poker::CCurrencyInfo::flagDefault
                              : 0);
        // Money amounts are stored in the smallest unit, so with two decimals 500 is shown as "$5"
        // and 50 as "$0.50". Chips have no decimals, and 1490 stays 1490.
        c.m_prec = c.m_precShow = moneyType == 'R' ? 2 : 0;
        c.m_format = moneyType == 'R' ? "$%1" : "%1";
        model.currencies().applyCurrency(c);
    }
}

// At a real-money tournament's table the stacks, blinds, bets and pots are chips; the buy-in, the
// fee and the prize are money.
TEST_F(ScriptedHand, ARealMoneyTournamentsHandCountsChipsAndItsBuyInAndPrizeInMoney)
{
    dollarsAndChips(model);
    table.m_tour = 5678;
    tournament.m_id = 5678;
    tournament.m_name = "Sunday";
    tournament.m_buyIn = 500;
    tournament.m_fee = 50;
    table.m_smallBlind = 10;
    table.m_bigBlind = 20;
    state.m_stepFunds = 0;
    state.m_tournId = 5678;
    // The stacks would read as $14.90, $15 and $15.10 if they were taken for money, so a mix-up of
    // the two currencies shows at once in the seat lines.
    state.m_seats[0] = seat(11, "Alice", 1490);
    state.m_seats[2] = seat(12, "Bob", 1500);
    state.m_seats[3] = seat(13, "Carol", 1510);
    Poker::CPlayerInTournamentInfo bob;
    bob.m_recordId = 12;
    bob.m_id = 12;
    bob.m_tournamentId = 5678;
    bob.m_place = 2;
    bob.m_mainPrizeAmount = 1000;
    model.tournamentsStore()->setPlayers(5678, {bob});
    record();
    act(3, 6, 10, 10);
    act(0, 7, 20, 20);
    deal({50, 45});
    act(2, 8, 60, 60);
    act(3, 1, 0);
    act(0, 1, 0);
    collect();
    record();
    state.m_seats[2].m_cash += 90;
    state.m_desk.m_pot = 0;
    state.m_tableState = 3;
    record({CAnimationEvent::potToPlayer(2, 90, 0)});
    fileName = "HH20240131 T5678 No Limit Hold'em $5 + $0.50.txt";
    // The name is available without writing anything. Checking it first separates a wrong name
    // from a missing file.
    EXPECT_EQ(writer().fileName().toStdString(), fileName);
    writeBoth();
    const std::string all = text();
    ASSERT_FALSE(all.empty()) << "no file " << fileName;
    EXPECT_NE(all.find("Tournament (Sunday)#5678, $5+$0.50 Hold'em No Limit - Level I (10/20) - "),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("Seat 1: Alice (1490 in chips)\n"), std::string::npos) << all;
    EXPECT_NE(all.find("Total pot 90 | Rake 0"), std::string::npos) << all;
    EXPECT_NE(all.find("received $10."), std::string::npos) << all;
    // Past the header's buy-in and the prize's line, no dollar sign: every other amount is chips.
    std::istringstream lines(all);
    // Goes through every line instead of searching for a few known ones, so a money amount that
    // turns up in an unexpected place is also found.
    for (std::string line; std::getline(lines, line);)
    {
        if (line.find("Tournament (Sunday)") == std::string::npos &&
            line.find("received") == std::string::npos)
        {
            EXPECT_EQ(line.find('$'), std::string::npos) << line;
        }
    }
}

TEST_F(ScriptedHand, CourchevelShowsNoStreetForItsFirstBoardCard)
{
    table.m_gameType = 'Y';
    table.m_potType = 'P';
    model.tablesStore()->setTableInfoPermanent(table);
    fileName = "HH20240131 Main Street (#1234) - 1-2 - Real Money Pot Limit Courchevel.txt";
    record();
    act(3, 6, 1, 1);
    act(0, 7, 2, 2);
    // deal() isn't used here because the first board card has to arrive in the same step as the
    // five hole cards. The round number stays as it was, and the card must not bring up a street
    // heading of its own.
    for (auto& s : state.m_seats)
        if (s.m_playerId != 0)
            s.m_cards = Poker::CCardsSet(std::vector<int>(5, -1));
    state.m_seats[3].m_cards = Poker::CCardsSet(std::vector<int>{50, 45, 0, 4, 8});
    state.m_desk.m_board = {12};
    record();
    act(2, 1, 0);
    act(3, 3, 1, 2);
    act(0, 2, 0);
    board({12, 21, 38});
    act(3, 2, 0);
    act(0, 2, 0);
    board({12, 21, 38, 7});
    writeBoth();
    const std::string all = text();
    EXPECT_NE(all.find("Dealt to Carol [Ah Kd 2c 3c 4c]\n"), std::string::npos) << all;
    const std::string closing = all.substr(all.find("Dealt to Carol"));
    // The 14 is the length of "Alice: checks" with its line feed. The first such line is her check
    // before the flop, so the heading must follow right after it, with the early card listed as
    // the first of the three.
    EXPECT_EQ(closing.find("*** FLOP *** [5c 7d Jh]\n"), closing.find("Alice: checks\n") + 14) << all;
    EXPECT_NE(closing.find("*** TURN *** [5c 7d Jh] [3s]\n"), std::string::npos) << all;
    EXPECT_EQ(closing.find("*** FLOP *** [5c]"), std::string::npos) << all;
}

// --- triggers ----------------------------------------------------------------------------------

class Triggers : public ScriptedHand
{
protected:
    Triggers()
    {
        model.setHandHistorySettings(true, CStringUtf8(folder.string()), 30);
        // The model adds a subfolder with the login name below the folder it was given, so players
        // who share the folder keep separate files.
        playerFile = folder / "carol" / fileName;
    }
    void apply() { model.applyGameState(state, {}); }
    Poker::cdm::CStoredGameSummary summary() { return model.games().getSummary(kGame); }
    fs::path playerFile;
};

TEST_F(Triggers, TheDealOpensOnceAndTheEndClosesOnce)
{
    apply();
    state.m_seats[3].m_cash -= 1;
    state.m_seats[3].m_bet = 1;
    apply();
    EXPECT_FALSE(fs::exists(playerFile));
    // The cards are what starts the file. The states before, with and without a bet, write
    // nothing.
    for (auto& s : state.m_seats)
        if (s.m_playerId != 0)
            s.m_cards = Poker::CCardsSet(std::vector<int>{-1, -1});
    state.m_seats[3].m_cards = Poker::CCardsSet(std::vector<int>{50, 45});
    apply();
    ASSERT_TRUE(fs::exists(playerFile));
    EXPECT_TRUE(summary().m_handHistoryStarted);
    const std::string opened = readFile(playerFile);
    // The same card count again: nothing.
    apply();
    // Comparing the whole text finds a repeated opening as well, since writing appends and would
    // make the file longer.
    EXPECT_EQ(readFile(playerFile), opened);

    state.m_tableState = 3;
    apply();
    const std::string closed = readFile(playerFile);
    EXPECT_NE(closed, opened);
    EXPECT_NE(closed.find("*** SUMMARY ***"), std::string::npos);
    EXPECT_TRUE(summary().m_handHistoryDone);
    // The final state can arrive again; the closing part must not be added a second time.
    apply();
    EXPECT_EQ(readFile(playerFile), closed);
}

TEST_F(Triggers, LeavingTheSeatClosesAtOnce)
{
    apply();
    for (auto& s : state.m_seats)
        if (s.m_playerId != 0)
            s.m_cards = Poker::CCardsSet(std::vector<int>{-1, -1});
    state.m_seats[3].m_cards = Poker::CCardsSet(std::vector<int>{50, 45});
    apply();
    ASSERT_TRUE(fs::exists(playerFile));
    // The seat is emptied and the client index set to 255, which stands for not being seated. The
    // hand itself still runs, with the table state at 1, so the closing comes from the lost seat
    // and not from the end of the hand.
    state.m_seats[3] = CClientSeat();
    state.m_clientIdx = 255;
    apply();
    EXPECT_TRUE(summary().m_handHistoryDone);
}

// Dealt in, the player leaves the table before he acts: the room sends no more of the hand, and
// its saved text ends with what he saw and his leave instead of the "Dealt to" line.
TEST_F(Triggers, LeavingTheTableInTheHandEndsItsTextWithTheLeave)
{
    apply();
    state.m_seats[3].m_cash -= 1;
    state.m_seats[3].m_bet = 1;
    state.m_seats[0].m_cash -= 2;
    state.m_seats[0].m_bet = 2;
    apply();
    for (auto& s : state.m_seats)
        if (s.m_playerId != 0)
            s.m_cards = Poker::CCardsSet(std::vector<int>{-1, -1});
    state.m_seats[3].m_cards = Poker::CCardsSet(std::vector<int>{50, 45});
    apply();
    ASSERT_TRUE(fs::exists(playerFile));
    state.m_seats[2].m_stateFlags |= kFolded;
    model.applyGameState(state, {CAnimationEvent::playerAction(2, 1, 0)});

    // The file is read right after this call, so the leave has to be written before it returns.
    // Bob's fold, seen before leaving, has to be in the text, and no summary follows because the
    // hand wasn't seen to its end.
    model.requestUnsubscribeTable(1234, 0, nullptr);
    const std::string left = readFile(playerFile);
    const size_t dealt = left.find("Dealt to Carol [Ah Kd]\n");
    ASSERT_NE(dealt, std::string::npos) << left;
    EXPECT_EQ(left.substr(dealt), "Dealt to Carol [Ah Kd]\n"
                                  "Bob: folds\n"
                                  "Carol leaves the table\n");
    EXPECT_TRUE(summary().m_handHistoryDone);

    // The leaver's fold, when it still comes, and a second leave add nothing.
    state.m_seats[3].m_stateFlags |= kFolded;
    // The hand is marked as done by the leave, so later states and requests for the same game must
    // leave the file as it is.
    model.applyGameState(state, {CAnimationEvent::playerAction(3, 1, 0)});
    model.requestUnsubscribeTable(1234, 0, nullptr);
    EXPECT_EQ(readFile(playerFile), left);
}

// Leaving a table whose hand is over, or one the player only watched, writes nothing.
TEST_F(Triggers, LeavingAfterTheHandOrWithoutAHandWritesNothing)
{
    // Nothing has been received for the table yet, so there is no hand to end, and no file may be
    // created for it.
    model.requestUnsubscribeTable(1234, 0, nullptr);
    EXPECT_FALSE(fs::exists(playerFile));
    apply();
    for (auto& s : state.m_seats)
        if (s.m_playerId != 0)
            s.m_cards = Poker::CCardsSet(std::vector<int>{-1, -1});
    state.m_seats[3].m_cards = Poker::CCardsSet(std::vector<int>{50, 45});
    apply();
    state.m_tableState = 3;
    apply();
    const std::string closed = readFile(playerFile);
    ASSERT_NE(closed.find("*** SUMMARY ***"), std::string::npos) << closed;
    model.requestUnsubscribeTable(1234, 0, nullptr);
    EXPECT_EQ(readFile(playerFile), closed);
}

TEST_F(Triggers, BadStartsAndUnwrittenGamesWriteNothing)
{
    struct Case
    {
        const char* name;
        void (*change)(CClientGameState&, Poker::CTableInfoPermanent&);
    };
    // Each case spoils the first state in one way: a game that isn't written, a player without a
    // seat or already folded, or a hand that is under way with a bet or a board card. A file begun
    // there would lack the start of the hand.
    const Case cases[] = {
        {"stud", [](CClientGameState&, Poker::CTableInfoPermanent& t) { t.m_gameType = 'S'; }},
        {"not seated", [](CClientGameState& s, Poker::CTableInfoPermanent&) { s.m_clientIdx = 255; }},
        {"folded",
         [](CClientGameState& s, Poker::CTableInfoPermanent&) { s.m_seats[3].m_stateFlags |= kFolded; }},
        {"bet made", [](CClientGameState& s, Poker::CTableInfoPermanent&) { s.m_seats[0].m_bet = 2; }},
        {"board", [](CClientGameState& s, Poker::CTableInfoPermanent&) { s.m_desk.m_board = {4}; }},
    };
    uint32_t game = kGame;
    for (const Case& c : cases)
    {
        // State and table are copied anew for each case, and the table is stored again, so the
        // change of one case doesn't reach the next. The new game id matters as well, because
        // summaries are kept by game.
        CClientGameState start = state;
        Poker::CTableInfoPermanent t = table;
        c.change(start, t);
        start.m_gameId = ++game;
        model.tablesStore()->setTableInfoPermanent(t);
        model.applyGameState(start, {});
        // The deal starts from the spoiled state and is otherwise a proper one with Carol's cards
        // known, so it is the bad start that keeps the file from being opened.
        CClientGameState dealt = start;
        for (auto& s : dealt.m_seats)
            if (s.m_playerId != 0)
                s.m_cards = Poker::CCardsSet(std::vector<int>{-1, -1});
        dealt.m_seats[3].m_cards = Poker::CCardsSet(std::vector<int>{50, 45});
        model.applyGameState(dealt, {});
        EXPECT_FALSE(model.games().getSummary(game).m_handHistoryStarted) << c.name;
    }
    // Not even the player's subfolder may appear, which also covers a file under an unexpected
    // name.
    EXPECT_FALSE(fs::exists(folder / "carol"));
}

} // namespace handhistorywritertest
