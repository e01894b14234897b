// The hand-history writer against the room's own dealer and bots: a thousand hands of every board
// game the room deals, each hand's text read back by a strict reader of the format and reconciled
// with the room's record of the hand, chip by chip.
#include "cdm/cclientdatamodel.h"
#include "cdm/chandhistorywriter.h"

#include "cbot.h"
#include "cgametable.h"
#include "crandomsource.h"

#include "gamestate/canimationevent.h"
#include "gamestate/cclientgamestate.h"
#include "records/money/ccurrencyinfo.h"

#include "lum/base/datetime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace handhistoryroomtest
{

namespace fs = std::filesystem;
using lum::base::CStringUtf8;

// --- the reader ----------------------------------------------------------------------------------

// One hand as its text tells it, amounts in minor units.
struct CReadHand
{
    uint64_t gameId = 0;
    std::string player;
    std::vector<std::string> dealt;
    std::map<std::string, long long> start;        // chips at the seat line
    std::map<std::string, long long> putIn;        // blinds, antes, bets, calls, raises
    std::map<std::string, long long> returned;     // uncalled bets
    std::map<std::string, long long> collected;    // from every pot
    std::map<std::string, long long> potCollected; // "pot", "main pot", "side pot-2", ...
    std::vector<std::string> board;
    // Pot and rake start at -1, so a summary without its total line cannot pass for a hand with a
    // pot or rake of 0.
    long long totalPot = -1;
    long long rake = -1;
    std::map<std::string, long long> summaryPots; // "pot" when the summary names none
    bool showdown = false;
    // Set by any bet, call, blind or raise line that ends in "and is all-in".
    bool allInLine = false;
    // Counts the board streets read so far: 0 before the flop, 1 after it, 2 after the turn, 3
    // after the river.
    int streets = 0;
};

// Turns hand-history text into CReadHand values and refuses whatever does not fit the format
// exactly. read() splits the text into lines and handles the gaps between hands, readHand() takes
// one hand and moves the shared line index past it, and amount() converts money by the table's
// money type. The first failure stops the reading and leaves its reason in m_error.
class CReader
{
public:
    // "R" selects dollar amounts; any other value selects whole chips.
    explicit CReader(const std::string& money) : m_money(money) {}

    // Reads every hand of a file; false with m_error at the first line it does not accept.
    bool read(const std::string& text, std::vector<CReadHand>& hands)
    {
        // The three bytes of the mark are cut off below, because the pattern of the first hand
        // line would not match with them in front.
        if (text.compare(0, 3, "\xEF\xBB\xBF") != 0)
            return fail("no byte-order mark", "");
        std::vector<std::string> lines;
        std::istringstream in(text.substr(3));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        size_t i = 0;
        while (i < lines.size())
        {
            if (!hands.empty())
            {
                // A gap needs two empty lines and a further line after them, so stray empty lines
                // at the end of the file are refused too.
                if (i + 2 >= lines.size() || !lines[i].empty() || !lines[i + 1].empty())
                    return fail("hands not separated by two empty lines", lines[i]);
                i += 2;
            }
            CReadHand hand;
            // On success readHand() leaves i at the empty line behind the hand or at the end of
            // the lines, which is where the next pass expects it.
            if (!readHand(lines, i, hand))
                return false;
            hands.push_back(std::move(hand));
        }
        return true;
    }

    // Holds the reason, the refused line and the text of the hand being read when the failure came
    // up.
    std::string m_error;

private:
    // "$1.25" -> 125 at a real-money table, "1490" -> 1490 elsewhere.
    bool amount(const std::string& text, long long& value) const
    {
        std::smatch m;
        // The cents are optional but need two digits: "$3" gives 3 * 100 + 0 = 300, while "$1.5"
        // is refused.
        static const std::regex money(R"(\$(\d+)(?:\.(\d\d))?)");
        static const std::regex chips(R"((\d+))");
        if (m_money == "R")
        {
            if (!std::regex_match(text, m, money))
                return false;
            value = std::stoll(m[1].str()) * 100 + (m[2].matched ? std::stoll(m[2].str()) : 0);
            return true;
        }
        // A dollar sign, a decimal point or a thousands separator makes the match fail, so
        // play-money text in dollar form is an error.
        if (!std::regex_match(text, m, chips))
            return false;
        value = std::stoll(m[1].str());
        return true;
    }

    // The result is false in every case, which lets callers report and leave in one return
    // statement.
    bool fail(const std::string& what, const std::string& line)
    {
        m_error = what + ": '" + line + "'\n" + m_context;
        return false;
    }
    // Refilled at the start of readHand(), so that an error shows the whole hand and not just one
    // line.
    std::string m_context;

    static std::vector<std::string> cards(const std::string& list)
    {
        std::vector<std::string> out;
        std::istringstream in(list);
        for (std::string card; in >> card;)
            out.push_back(card);
        return out;
    }

    bool readHand(const std::vector<std::string>& lines, size_t& i, CReadHand& hand)
    {
        // Only the game id is taken from this line. The game name, limit, stakes and time have to
        // fit the pattern but are not compared with the table's settings.
        static const std::regex head(
            R"(ZudUzivo Hand #(\d+): (Hold'em|Omaha|Omaha H/L|Omaha 5 Cards|Short Deck Hold'em) (No Limit|Fixed Limit|Pot Limit) \((\S+)/(\S+)\) - \d{4}/\d{2}/\d{2} \d{1,2}:\d{2}:\d{2} UTC)");
        static const std::regex table(
            R"(Table '[^']+'\(\d+\) \d+-max \((Real Money|Play Money)\) Seat #\d+ is the button)");
        static const std::regex seat(R"(Seat (\d+): (\S+) \((\S+) in chips\))");
        // Group 2 tells an ante from the other payments and group 4 matches only on an all-in, so
        // both must keep their places when the pattern changes.
        static const std::regex put(
            R"((\S+): (posts small blind|posts big blind|posts the ante|calls|bets|brings in) (\S+)( and is all-in)?)");
        // Group 2 is the size of the raise and group 3 the player's new total for the betting
        // round.
        static const std::regex raise(R"((\S+): raises (\S+) to (\S+)( and is all-in)?)");
        static const std::regex plain(R"((\S+): (folds|checks|mucks hand|doesn't show hand))");
        static const std::regex shows(R"((\S+): shows \[([^\]]*)\] \(.+\))");
        static const std::regex dealt(R"(Dealt to (\S+) \[((?:[2-9TJQKA][cdhs] ?)+)\])");
        static const std::regex flop(R"(\*\*\* FLOP \*\*\* \[([^\]]+)\])");
        static const std::regex later(R"(\*\*\* (TURN|RIVER) \*\*\* \[([^\]]+)\] \[([^\]]+)\])");
        static const std::regex uncalled(R"(Uncalled bet \((\S+)\) returned to (\S+))");
        static const std::regex collected(
            R"((\S+) collected (\S+) from (pot|main pot|side pot|side pot-\d+))");
        // Group 2 takes the whole list of named pots and is empty when there is just one pot. An
        // accepted line looks like "Total pot $3 Main pot $2. Side pot $0.85. | Rake $0.15 ", with
        // the space at its end required.
        static const std::regex total(
            R"(Total pot (\S+) ((?:(?:Main pot|Side pot|Side pot-\d+) \S+\. )*)\| Rake (\S+) )");
        static const std::regex potPart(R"((Main pot|Side pot|Side pot-\d+) (\S+)\. )");
        static const std::regex boardLine(R"(Board \[([^\]]+)\])");
        // The seat lines of the summary are checked for their form only; their amounts and cards
        // are not compared with the hand above.
        static const std::regex seatSummary(
            R"(Seat \d+: \S+ (\(button\) )?(\((small|big) blind\) )?(folded (before Flop |on the (Flop|Turn|River) )(\(didn't bet\))?|showed \[[^\]]*\] and (lost |won \(\S+\) )with .+|mucked( \[[^\]]*\])?|collected \(\S+\))?)");

        std::smatch m;
        m_context.clear();
        for (size_t k = i; k < lines.size() && !lines[k].empty(); ++k)
            m_context += lines[k] + "\n";
        if (i >= lines.size() || !std::regex_match(lines[i], m, head))
            return fail("bad hand line", i < lines.size() ? lines[i] : "");
        hand.gameId = std::stoull(m[1].str());
        ++i;
        if (i >= lines.size() || !std::regex_match(lines[i], table))
            return fail("bad table line", i < lines.size() ? lines[i] : "");
        ++i;
        // The seat lines fix who takes part: a payment, return or collection under a name not
        // listed here is refused further down.
        for (; i < lines.size() && std::regex_match(lines[i], m, seat); ++i)
        {
            long long chips = 0;
            if (!amount(m[3].str(), chips))
                return fail("bad amount", lines[i]);
            hand.start[m[2].str()] = chips;
        }
        // What each player has bet in the current betting round, the base for checking raises. It
        // is emptied at every street, unlike putIn, which runs through the whole hand.
        std::map<std::string, long long> roundBet;
        bool summary = false;
        // True from the first collection on. After that no street, show down or shown cards may
        // follow.
        bool collecting = false;
        for (; i < lines.size() && !lines[i].empty(); ++i)
        {
            const std::string& line = lines[i];
            long long a = 0;
            long long b = 0;
            if (summary)
            {
                if (std::regex_match(line, m, total))
                {
                    if (!amount(m[1].str(), hand.totalPot) || !amount(m[3].str(), hand.rake))
                        return fail("bad amount", line);
                    const std::string parts = m[2].str();
                    for (std::sregex_iterator it(parts.begin(), parts.end(), potPart), end; it != end; ++it)
                    {
                        std::string name = (*it)[1].str();
                        // The summary writes "Main pot" and the collection lines "main pot";
                        // lowering the first letter gives both maps the same keys.
                        name[0] = static_cast<char>(std::tolower(name[0]));
                        if (!amount((*it)[2].str(), a))
                            return fail("bad amount", line);
                        hand.summaryPots[name] = a;
                    }
                    // An unnamed single pot is what the winners can collect, so a total of 300
                    // with a rake of 15 is stored as 285.
                    if (parts.empty())
                        hand.summaryPots["pot"] = hand.totalPot - hand.rake;
                }
                else if (std::regex_match(line, m, boardLine))
                {
                    if (cards(m[1].str()) != hand.board)
                        return fail("summary board differs from the streets", line);
                }
                else if (!std::regex_match(line, seatSummary))
                    return fail("bad summary line", line);
                // Once the summary has begun, lines are matched against the summary patterns
                // alone, so a late move is an error.
                continue;
            }
            const auto known = [&hand](const std::string& name) { return hand.start.count(name) != 0; };
            if (std::regex_match(line, m, raise))
            {
                if (!known(m[1].str()) || !amount(m[2].str(), a) || !amount(m[3].str(), b))
                    return fail("bad raise", line);
                // The raise must equal the new total less the highest bet. With blinds of 1 and 2,
                // "raises 4 to 6" passes because 6 - 2 = 4. If the small blind makes it, he adds 6
                // - 1 = 5 to what he has put in, since 1 of the 6 is already there.
                long long highest = 0;
                for (const auto& bet : roundBet)
                    highest = std::max(highest, bet.second);
                if (a < 1 || b - highest != a)
                    return fail("a raise by other than the raise", line);
                hand.putIn[m[1].str()] += b - roundBet[m[1].str()];
                roundBet[m[1].str()] = b;
                hand.allInLine = hand.allInLine || m[4].matched;
            }
            else if (std::regex_match(line, m, put))
            {
                if (!known(m[1].str()) || !amount(m[3].str(), a) || a < 1)
                    return fail("bad amount put in", line);
                hand.putIn[m[1].str()] += a;
                // An ante goes into the pot but is no bet to be matched. With an ante of 1 and a
                // big blind of 10, a raise to 20 is a raise of 10; counting the ante would make it
                // 9 and refuse the line.
                if (m[2].str() != "posts the ante")
                    roundBet[m[1].str()] += a;
                hand.allInLine = hand.allInLine || m[4].matched;
            }
            else if (std::regex_match(line, m, dealt))
            {
                hand.player = m[1].str();
                hand.dealt = cards(m[2].str());
            }
            else if (std::regex_match(line, m, flop))
            {
                // The number of flop cards is not checked here. A wrong number shows when the test
                // compares the board with the room's.
                if (collecting || hand.streets != 0 || !hand.board.empty())
                    return fail("flop out of order", line);
                hand.board = cards(m[1].str());
                hand.streets = 1;
                // Betting starts again from nothing on a new street; old bets left in the map
                // would falsify the next raise check.
                roundBet.clear();
            }
            else if (std::regex_match(line, m, later))
            {
                // The turn needs one street before it and the river two, so a skipped or repeated
                // street fails. The first bracket has to repeat the board so far, card by card and
                // in order.
                const int want = m[1].str() == "TURN" ? 2 : 3;
                if (collecting || hand.streets + 1 != want || cards(m[2].str()) != hand.board)
                    return fail("street out of order", line);
                const std::vector<int>::size_type before = hand.board.size();
                for (const std::string& card : cards(m[3].str()))
                    hand.board.push_back(card);
                if (hand.board.size() != before + 1)
                    return fail("a street of more than one card", line);
                hand.streets = want;
                roundBet.clear();
            }
            else if (std::regex_match(line, m, uncalled))
            {
                if (!known(m[2].str()) || !amount(m[1].str(), a))
                    return fail("bad uncalled bet", line);
                // A returned bet is kept apart and not taken off putIn, so the test can check both
                // the gross payments and what stayed in the pot.
                hand.returned[m[2].str()] += a;
            }
            else if (std::regex_match(line, m, collected))
            {
                if (!known(m[1].str()) || !amount(m[2].str(), a))
                    return fail("bad collection", line);
                collecting = true;
                // Amounts are added under the player and under the pot's name. Two players who
                // split a pot with 100 each leave 100 for each of them and 200 for the pot.
                hand.collected[m[1].str()] += a;
                hand.potCollected[m[3].str()] += a;
            }
            else if (line == "*** SHOW DOWN ***")
            {
                if (collecting || hand.showdown)
                    return fail("show down after a collection", line);
                hand.showdown = true;
            }
            else if (std::regex_match(line, m, shows))
            {
                if (collecting)
                    return fail("cards shown after a collection", line);
            }
            else if (line == "*** SUMMARY ***")
                summary = true;
            else if (line != "*** HOLE CARDS ***" && !std::regex_match(line, plain))
                return fail("unknown line", line);
        }
        // Text that breaks off, or an empty line inside the hand, ends the loop before the summary
        // is reached and is caught here.
        if (!summary)
            return fail("hand without a summary", std::to_string(hand.gameId));
        return true;
    }

    std::string m_money;
};

// --- the room's table, its record and the client's store ----------------------------------------

class CStepClock : public lum::base::IClock
{
public:
    // Time stands still until a test writes m_micros, so the table's waits cost no real time and
    // recorded times follow from the due times.
    int64_t nowMicroseconds() const override { return m_micros; }
    int64_t m_micros = 1706692000000000; // 2024-01-31
};

// The room's side of a hand, kept until the texts are compared after play has ended.
struct CFinished
{
    localroom::CHandRecord record;
    std::map<std::string, long long> cash; // every seat's chips when the hand ended
};

// Links the room's table to the client. Each game state the table sends goes into the model's
// store and then through the history writer, as it would during play, while finished hands are
// kept as the reference that the tests compare with.
class CTableFeed : public localroom::ITableSink
{
public:
    // The model and the clock are held by reference and must outlive the feed; the table
    // information and the folder are copied.
    CTableFeed(Poker::cdm::CClientDataModel& model, const Poker::CTableInfoPermanent& table,
               const std::string& folder, const lum::base::IClock& clock)
        : m_model(model), m_table(table), m_folder(folder), m_clock(clock)
    {
    }
    void gameState(localroom::CGameTable&, int, const Poker::CClientGameState& state,
                   const std::vector<Poker::CAnimationEvent>& events) override
    {
        // The writer is given the model and a game id, not the state itself, so the state has to
        // be in the store before the writer runs. States with game id 0 are stored but not passed
        // to the writer.
        m_model.games().addGameState(events, state);
        if (state.m_gameId != 0)
            Poker::cdm::CHandHistoryWriter(m_model, m_table, Poker::CTournamentInfoEx(), state.m_gameId,
                                           m_clock)
                .processGameState(CStringUtf8(m_folder));
    }
    void replayFailed(localroom::CGameTable&, int, const std::string& what) override
    {
        // Collected rather than reported at once; the thousand-hand test checks after play that
        // the list is empty.
        m_replayErrors.push_back(what);
    }
    void seatReserved(localroom::CGameTable&, std::uint32_t, int, int) override {}
    void chipsReturned(localroom::CGameTable&, std::uint32_t, long long) override {}
    void betweenHands(localroom::CGameTable&) override {}
    void handFinished(localroom::CGameTable& table, localroom::CHandRecord&& hand) override
    {
        CFinished finished;
        // The chips are read during the callback, because the dealer's amounts change with the
        // next hand. The loop also has to come before the record is moved, as it walks the
        // record's players.
        for (const localroom::CHandRecord::CPlayer& p : hand.players)
            finished.cash[p.nick] = table.dealer().cashAt(p.seat);
        finished.record = std::move(hand);
        // std::move is only a cast, so the game id is still readable as the key; the contents are
        // moved by the assignment afterwards.
        m_hands[finished.record.gameId] = std::move(finished);
    }

    // Keyed by game id, with the size serving the play loops as the count of finished hands.
    std::map<uint64_t, CFinished> m_hands;
    std::vector<std::string> m_replayErrors;

private:
    Poker::cdm::CClientDataModel& m_model;
    Poker::CTableInfoPermanent m_table;
    std::string m_folder;
    const lum::base::IClock& m_clock;
};

// One kind of table to test. The amounts are in minor units, so blinds of 1 and 2 at a real-money
// table are one and two cents. The number of bots must stay below the seats, because the player
// needs a place as well.
struct CKind
{
    // Becomes part of the test's name and of its folder, so it has to be unique and made of
    // letters and digits.
    const char* name;
    int gameType;
    int potType;
    int moneyType;
    long long smallBlind;
    long long bigBlind;
    long long ante;
    uint64_t seats;
    size_t bots;
};

// The board games of the room's cash tables (the writer writes no stud or draw hands).
const CKind kKinds[] = {
    {"HoldemNoLimit", 'H', 'U', 'R', 1, 2, 0, 9, 5},
    {"HoldemFixedLimit", 'H', 'F', 'R', 100, 200, 0, 9, 4},
    {"HoldemAnteHeadsUp", 'H', 'U', 'R', 5, 10, 1, 2, 1},
    {"HoldemPlayMoney", 'H', 'U', 'P', 500, 1000, 0, 9, 3},
    {"OmahaPotLimit", 'O', 'P', 'R', 10, 20, 0, 6, 4},
    {"OmahaHiLoFixedLimit", 'P', 'F', 'R', 50, 100, 0, 9, 5},
    {"Omaha5PotLimit", 'X', 'P', 'R', 25, 50, 0, 6, 5},
    {"ShortDeckNoLimit", '6', 'U', 'R', 50, 100, 0, 6, 4},
};

// Holds no state of its own: each kind builds its own clock, model, table and folder inside the
// test.
class HandHistoryAtTheRoom : public ::testing::TestWithParam<CKind>
{
};

// The clock is passed on as a pointer, so callers declare it before the model and it is destroyed
// after it.
Poker::cdm::CDataModelSeams seams(const lum::base::IClock* clock)
{
    Poker::cdm::CDataModelSeams s;
    s.startThread = false;
    s.wallClock = clock;
    return s;
}

std::string readFile(const fs::path& path)
{
    // Binary mode keeps the byte-order mark and line ends as they are on disk. A file that cannot
    // be opened gives an empty string, which the reader refuses for its missing mark.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Plays the hands first, with the feed writing the files along the way, then reads the folder back
// and compares in both directions: every hand in the text must match a record, and every recorded
// hand with the player in it must have a text.
TEST_P(HandHistoryAtTheRoom, AThousandHandsReadBackAndReconcileWithTheRoomsRecord)
{
    const CKind kind = GetParam();
    constexpr size_t kHands = 1000;
    // The kind's name and the process id keep runs at the same time out of each other's folders.
    const fs::path folder = fs::temp_directory_path() /
                            ("kav-hhroom-" + std::string(kind.name) + "-" + std::to_string(::getpid()));
    // Files left from an earlier run would be read back as hands this table did not play.
    fs::remove_all(folder);

    CStepClock clock;
    Poker::cdm::CClientDataModel model(CStringUtf8(), CStringUtf8(), seams(&clock));
    model.credentials().setCredentials("tester", "pw");
    // Dollars as the room sends them: "$%1", two decimals.
    Poker::CCurrencyInfo dollars;
    // The reader of the real-money kinds accepts no amount without the dollar sign, so the
    // currency has to be in the model before the first hand is written.
    dollars.m_id = 1;
    dollars.m_mt = 'R';
    dollars.m_flags = Poker::CCurrencyInfo::flagActive | Poker::CCurrencyInfo::flagRealMoneyType |
                      Poker::CCurrencyInfo::flagDefault;
    dollars.m_prec = dollars.m_precShow = 2;
    dollars.m_format = "$%1";
    model.currencies().applyCurrency(dollars);

    // Game and stakes are entered twice: info describes the table to the model and the writer,
    // rules goes with it to the room's table. The two must agree, or the text would tell of other
    // stakes than those played.
    localroom::CGameTableSettings settings;
    settings.info.m_tableId = 77;
    settings.info.m_name = "Reconcile";
    settings.info.m_gameType = kind.gameType;
    settings.info.m_potType = kind.potType;
    settings.info.m_moneyType = kind.moneyType;
    settings.info.m_smallBlind = kind.smallBlind;
    settings.info.m_bigBlind = kind.bigBlind;
    settings.info.m_ante = kind.ante;
    settings.info.m_seats = kind.seats;
    settings.rules.gameType = kind.gameType;
    settings.rules.potType = kind.potType;
    settings.rules.smallBlind = kind.smallBlind;
    settings.rules.bigBlind = kind.bigBlind;
    settings.rules.ante = kind.ante;
    // As the room's cash tables: real money gives 5% of pots that saw a flop, up to three big blinds.
    settings.rules.rakePerMille = kind.moneyType == 'P' ? 0 : 50;
    // At a big blind of 2 the cap is 6, which 50 per mille reaches at a pot of 120.
    settings.rules.rakeCap = 3 * kind.bigBlind;
    settings.botHandPauseUs = 0;
    settings.dealWithoutPeople = true;
    model.tablesStore()->setTableInfoPermanent(settings.info);

    CTableFeed feed(model, settings.info, folder.string() + "/", clock);
    // The fixed seed makes a run repeatable. The table and the player's choices draw from the same
    // source, so one more or one fewer draw anywhere changes all the hands that follow.
    localroom::CSeededRandom random(169);
    uint32_t games = 1000;
    localroom::CGameTable table(settings, random, clock, feed, games);
    constexpr uint32_t kPlayer = 4242;
    const long long buyIn = table.maxBuyIn();
    // The bots start halfway between the smallest and largest buy-in and the player with the
    // largest. Unequal stacks are what lead to side pots and uncalled bets.
    table.addBots(kind.bots, (table.minBuyIn() + table.maxBuyIn()) / 2);
    std::string reason;
    ASSERT_TRUE(table.sitDown(kPlayer, "tester", -1, buyIn, reason)) << reason;
    table.setAutoBlinds(kPlayer, true);
    table.subscribe(1, kPlayer);

    // The player's moves: the bots' choices, and now and then all-in.
    size_t steps = 0;
    // The limit of 400 steps a hand, 400000 in all, ends the loop if hands stop finishing; the
    // count of hands checked after it then fails instead of the test hanging.
    while (feed.m_hands.size() < kHands && ++steps < kHands * 400)
    {
        const size_t own = table.dealer().seatOf(kPlayer);
        ASSERT_NE(own, localroom::CDealer::kNoSeat);
        // Chips are added between hands, once less than half the buy-in is left: with a buy-in of
        // 200 and a stack of 60, 140 are added. The result is not checked, and while the stack
        // stays low a later pass between hands asks again.
        if (!table.dealer().handRunning() && table.stackOf(kPlayer) < buyIn / 2)
            table.sitDown(kPlayer, "tester", -1, buyIn - table.stackOf(kPlayer), reason);
        if (table.dealer().handRunning() && table.dealer().activeSeat() == own)
        {
            const localroom::CActionOptions options = table.dealer().options();
            localroom::CBotMove move = localroom::chooseBotMove(options, table.dealer().betAt(own),
                                                                table.dealer().cashAt(own), random);
            // The draw is made only when all-in is offered, and 0 to 11 out of 100 take it, about
            // one such turn in eight.
            if (options.actions.count(localroom::paAllIn) != 0 && random.below(100) < 12)
                move = {localroom::paAllIn, 0, {}};
            // If the table refuses the chosen move, the player folds. That must be accepted, or
            // the same turn would come up again without end.
            if (!table.act(kPlayer, move.action, move.amount, reason))
            {
                ASSERT_TRUE(table.act(kPlayer, localroom::paFold, 0, reason)) << reason;
            }
            // The player's move takes no time: the clock is advanced only when the table waits for
            // something else.
            continue;
        }
        // The largest value means that nothing is scheduled. As it is not the player's turn
        // either, no further step could move the table on.
        const int64_t due = table.nextDueUs();
        ASSERT_NE(due, std::numeric_limits<int64_t>::max()) << "the table stalled";
        // A due time may already have passed; taking the larger value keeps the clock from running
        // backwards.
        clock.m_micros = std::max(clock.m_micros, due);
        table.tick(1);
    }
    ASSERT_GE(feed.m_hands.size(), kHands);
    // The message after the check is evaluated only on failure, so front() is not called on an
    // empty list.
    EXPECT_TRUE(feed.m_replayErrors.empty()) << feed.m_replayErrors.front();

    // Every file of the folder reads back.
    std::vector<CReadHand> hands;
    CReader reader(kind.moneyType == 'R' ? "R" : "P");
    ASSERT_TRUE(fs::is_directory(folder));
    for (const fs::directory_entry& file : fs::directory_iterator(folder))
        ASSERT_TRUE(reader.read(readFile(file.path()), hands)) << file.path() << ": " << reader.m_error;

    size_t allIns = 0;
    size_t sidePots = 0;
    size_t raked = 0;
    std::set<uint64_t> written;
    for (const CReadHand& hand : hands)
    {
        SCOPED_TRACE("game " + std::to_string(hand.gameId));
        ASSERT_TRUE(written.insert(hand.gameId).second) << "written twice";
        const auto found = feed.m_hands.find(hand.gameId);
        ASSERT_NE(found, feed.m_hands.end()) << "no such hand at the room";
        const localroom::CHandRecord& record = found->second.record;
        EXPECT_EQ(hand.player, "tester");
        long long putIn = 0;
        long long returned = 0;
        long long collected = 0;
        for (const localroom::CHandRecord::CPlayer& p : record.players)
        {
            SCOPED_TRACE(p.nick);
            // Together with the comparison of the sizes after this loop, this shows that the seat
            // lines name exactly the players dealt in.
            ASSERT_EQ(hand.start.count(p.nick), 1u) << "a player dealt in lacks a seat line";
            const long long in = hand.putIn.count(p.nick) ? hand.putIn.at(p.nick) : 0;
            const long long back = hand.returned.count(p.nick) ? hand.returned.at(p.nick) : 0;
            const long long won = hand.collected.count(p.nick) ? hand.collected.at(p.nick) : 0;
            // A player who puts in 300, gets 100 back uncalled and collects 500 has a net of 500 -
            // (300 - 100) = 300.
            EXPECT_EQ(won - (in - back), p.net) << "won less put in differs from the room's";
            // With a seat line of 1000 the same player ends at 1000 - 300 + 100 + 500 = 1300. This
            // also ties the seat line to the room, which the net alone would not.
            EXPECT_EQ(hand.start.at(p.nick) - in + back + won, found->second.cash.at(p.nick))
                << "the stack at the end differs from the room's";
            putIn += in;
            returned += back;
            collected += won;
            if (p.nick == "tester")
            {
                // The cards are compared in the order dealt, so a swapped pair counts as a
                // difference.
                std::vector<std::string> own;
                for (int card : p.cards)
                    own.push_back(Poker::cdm::CHandHistoryWriter::cardText(card).c_str());
                EXPECT_EQ(hand.dealt, own);
            }
        }
        EXPECT_EQ(hand.start.size(), record.players.size()) << "seat lines of players not dealt in";
        EXPECT_EQ(putIn - returned, record.pot) << "what went in differs from the room's pot";
        EXPECT_EQ(hand.totalPot, record.pot);
        EXPECT_EQ(hand.rake, record.rake);
        // This adds up the text's own figures, so collections missing from the text show even when
        // its total and rake are right.
        EXPECT_EQ(collected + hand.rake, hand.totalPot) << "collections and rake do not make the pot";
        // The summary's pots are those collected from.
        std::map<std::string, long long> pots = hand.potCollected;
        // Either name counts as the side pot, the plain one or the one numbered 1.
        if (pots.count("main pot") && !pots.count("side pot") && !pots.count("side pot-1"))
        {
            ADD_FAILURE() << "a main pot without a side pot";
        }
        // A pot the rake took whole is named at 0 and collected from by nobody.
        std::map<std::string, long long> named = hand.summaryPots;
        // A pot of 0 is dropped only if no one collected from it; any other difference stays
        // visible in the comparison. erase() returns the next entry, which keeps the iterator
        // valid.
        for (auto it = named.begin(); it != named.end();)
            it = it->second == 0 && !pots.count(it->first) ? named.erase(it) : std::next(it);
        EXPECT_EQ(named, pots);
        std::vector<std::string> board;
        for (int card : record.board)
            board.push_back(Poker::cdm::CHandHistoryWriter::cardText(card).c_str());
        EXPECT_EQ(hand.board, board) << "the streets differ from the room's board";
        allIns += hand.allInLine ? 1 : 0;
        sidePots += pots.size() > 1 ? 1 : 0;
        raked += hand.rake > 0 ? 1 : 0;
    }
    // Every hand the player was dealt in from its start is written.
    size_t dealtIn = 0;
    for (const auto& [id, finished] : feed.m_hands)
        for (const localroom::CHandRecord::CPlayer& p : finished.record.players)
            if (p.nick == "tester")
            {
                ++dealtIn;
                // The moves of the missing hand go into the message, because there is no text to
                // look at in that case.
                if (!written.count(id))
                {
                    std::string moves;
                    for (const auto& move : finished.record.moves)
                        moves += " " + move.nick + ":" + std::to_string(move.action) + "/" +
                                 std::to_string(move.amount);
                    ADD_FAILURE() << "hand " << id << " not written:" << moves;
                }
            }
    // The ids are unique and each hand dealt in has been looked up, so equal counts rule out texts
    // for hands the player had no part in.
    EXPECT_EQ(hands.size(), dealtIn);
    // Without an all-in among the hands, those cases would have gone untested unnoticed. Side pots
    // are only printed, not required, since two players alone cannot make one.
    EXPECT_GT(allIns, 0u);
    // Play-money tables are set to no rake, so a raked hand can be demanded only of the others.
    if (kind.moneyType == 'R')
    {
        EXPECT_GT(raked, 0u);
    }
    std::cout << kind.name << ": " << hands.size() << " hands written of " << dealtIn << " dealt in, "
              << allIns << " with an all-in, " << sidePots << " with side pots, " << raked << " raked\n";
    // A failed ASSERT leaves the test before this line, and the files then stay in the folder for
    // inspection.
    fs::remove_all(folder);
}

// The games store against the room's own table: each hand the client watched to its end is listed
// with the clock times the room played it at (the model's monotonic clock is its own steady clock,
// as in the program), the pot the room recorded, the players its pots paid and, once the player has
// sat down, the cards he was dealt (none for the hands he only watched).
TEST(HandListAtTheRoom, EachHandHasTheRoomsTimesPotAndWinners)
{
    CStepClock clock;
    Poker::cdm::CClientDataModel model(CStringUtf8(), CStringUtf8(), seams(&clock));
    localroom::CGameTableSettings settings;
    settings.info.m_tableId = 78;
    settings.info.m_name = "Listed";
    settings.info.m_gameType = 'H';
    settings.info.m_potType = 'U';
    settings.info.m_moneyType = 'R';
    settings.info.m_smallBlind = 5;
    settings.info.m_bigBlind = 10;
    settings.info.m_seats = 6;
    settings.rules.gameType = 'H';
    settings.rules.potType = 'U';
    settings.rules.smallBlind = 5;
    settings.rules.bigBlind = 10;
    settings.rules.rakePerMille = 50;
    settings.rules.rakeCap = 30;
    settings.botHandPauseUs = 0;
    settings.dealWithoutPeople = true;
    model.tablesStore()->setTableInfoPermanent(settings.info);

    // The feed runs the history writer here too, so the test needs a folder although it reads no
    // file back.
    const fs::path folder = fs::temp_directory_path() / ("kav-handlist-" + std::to_string(::getpid()));
    CTableFeed feed(model, settings.info, folder.string() + "/", clock);
    localroom::CSeededRandom random(23);
    uint32_t games = 2000000;
    localroom::CGameTable table(settings, random, clock, feed, games);
    table.addBots(4, (table.minBuyIn() + table.maxBuyIn()) / 2);
    constexpr uint32_t kPlayer = 4242;
    // The subscription comes before the player has a seat, so the hands he merely watches can
    // reach the store as well.
    table.subscribe(1, kPlayer);
    bool seated = false;
    for (size_t steps = 0; feed.m_hands.size() < 60 && steps < 60 * 400; ++steps)
    {
        // The player watches some hands, sits down and plays as the bots do, then stands up and
        // watches again.
        if (!seated && feed.m_hands.size() >= 10 && feed.m_hands.size() < 40)
        {
            std::string reason;
            ASSERT_TRUE(table.sitDown(kPlayer, "tester", -1, table.maxBuyIn(), reason)) << reason;
            table.setAutoBlinds(kPlayer, true);
            seated = true;
        }
        // He leaves only between hands, so the last hand he played is finished with him in his
        // seat.
        if (seated && feed.m_hands.size() >= 40 && !table.dealer().handRunning())
        {
            table.standUp(kPlayer);
            seated = false;
        }
        const size_t own = table.dealer().seatOf(kPlayer);
        // seated is tested first, so whatever seat is found for a player who only watches decides
        // nothing.
        if (seated && table.dealer().handRunning() && table.dealer().activeSeat() == own)
        {
            const localroom::CActionOptions options = table.dealer().options();
            const localroom::CBotMove move = localroom::chooseBotMove(options, table.dealer().betAt(own),
                                                                      table.dealer().cashAt(own), random);
            std::string reason;
            if (!table.act(kPlayer, move.action, move.amount, reason))
            {
                ASSERT_TRUE(table.act(kPlayer, localroom::paFold, 0, reason)) << reason;
            }
            continue;
        }
        const int64_t due = table.nextDueUs();
        ASSERT_NE(due, std::numeric_limits<int64_t>::max()) << "the table stalled";
        // An hour between two moves now and then: the times tell the hands apart by the clock.
        clock.m_micros = std::max(clock.m_micros, due) + (steps % 97 == 0 ? 3600000000LL : 0);
        table.tick(1);
    }
    ASSERT_GE(feed.m_hands.size(), 60u);

    size_t walks = 0;
    size_t dealtIn = 0;
    for (const auto& [id, finished] : feed.m_hands)
    {
        SCOPED_TRACE("game " + std::to_string(id));
        const localroom::CHandRecord& record = finished.record;
        const Poker::cdm::CStoredGameSummary summary = model.games().getSummary(uint32_t(id));
        // Checked before the other fields, so that a summary of another hand, or one not filled
        // in, stops the test here.
        ASSERT_EQ(summary.m_gameId, id);
        EXPECT_EQ(summary.m_gameStart.toStdString(), record.start);
        EXPECT_EQ(summary.m_gameEnd.toStdString(), record.end);
        EXPECT_EQ(summary.m_gamePot, record.pot);
        std::vector<std::string> paid;
        // A player paid from both the main pot and a side pot has two awards but is listed once;
        // awards of 0 do not make a winner.
        for (const localroom::CHandRecord::CAward& a : record.awards)
            if (a.amount > 0 && std::find(paid.begin(), paid.end(), a.nick) == paid.end())
                paid.push_back(a.nick);
        std::vector<std::string> winners;
        for (const CStringUtf8& name : summary.m_winners)
            winners.push_back(name.toStdString());
        // Both lists are sorted because the test asks who was paid, not in which order.
        std::sort(paid.begin(), paid.end());
        std::sort(winners.begin(), winners.end());
        EXPECT_EQ(winners, paid);
        // Stays empty if the player was not dealt in, and the summary must then have no cards
        // either.
        std::vector<int> own;
        for (const localroom::CHandRecord::CPlayer& p : record.players)
            if (p.nick == "tester")
                own = p.cards;
        EXPECT_EQ(summary.m_handCards.cards(), own) << "the player's cards";
        // An empty board means that the hand ended before the flop.
        walks += record.board.empty() ? 1 : 0;
        dealtIn += own.empty() ? 0 : 1;
    }
    // Hands that every player but one folded before the flop are among them, and hands the player
    // only watched as well as hands he was dealt in.
    EXPECT_GT(walks, 0u);
    EXPECT_GT(dealtIn, 0u);
    // Fewer hands dealt in than finished means that some were only watched, which the check for
    // empty cards needs.
    EXPECT_LT(dealtIn, feed.m_hands.size());
    fs::remove_all(folder);
}

// The last argument names each run after its kind, so a failure shows the game and not just an
// index.
INSTANTIATE_TEST_SUITE_P(Kinds, HandHistoryAtTheRoom, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<CKind>& info)
                         { return std::string(info.param.name); });

} // namespace handhistoryroomtest
