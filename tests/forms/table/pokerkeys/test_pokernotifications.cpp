// The poker window's own notifications and texts: the jackpot of another table, the gold-hand win
// at every window, the fast-fold extra entry, the seats' combination texts and the skin reload of
// a mixed table whose game changes.
#include "autoactionfixture.h"

#include "cdm/cnotification.h"
#include "gamestate/cclientgamestate.h"
#include "records/table/ctableinfo.h"
#include "records/table/ctableplayerinfo.h"
#include "table/cgamedatahelper.h"
#include "table/ctablegraphicsdatabase.h"
#include "utils/pokerformatter.h"

#include <QCoreApplication>
#include <QTest>

#include <string>
#include <vector>

namespace pokernotificationstest
{

using lum::base::CStringUtf8;
using Poker::CClientGameState;
using Poker::cdm::CNotification;
using Poker::forms::CTableDialog;

// Other tables in these tests take this id plus an offset, such as kTableId + 1 or kTableId + 5,
// so they can't collide with it.
constexpr uint32_t kTableId = kavtest::CTableHost::kTableId;

// Counts the skin reloads.
class CReloadCountingTable : public CTableDialog
{
public:
    using CTableDialog::CTableDialog;
    // Counts first, then runs the real reload, so the window under test still changes its skin as
    // usual.
    void ReloadSkin(bool reloadResources) override
    {
        ++m_reloads;
        CTableDialog::ReloadSkin(reloadResources);
    }
    // Public so that a test can zero it once the window is open and count only what follows.
    int m_reloads = 0;
};

class PokerNotificationsTest : public tabletest::TableDialogTest
{
protected:
    // Queues one notification at one window, without any dispatch by table, so the window itself
    // must decide from the object id whether it is concerned. The notification is a local and is
    // gone when the helper returns.
    static void notify(CTableDialog& window, int kind, uint32_t objectId, int32_t param, const char* tag)
    {
        CNotification n(kind);
        n.setObjectId(objectId);
        n.setIntParam(param);
        n.setTag(tag);
        window.queueNotification(&n);
    }
    // The own record at the table with its entries and left entries.
    void ownRecord(uint64_t entries, uint8_t leftMask, uint64_t extraEntry)
    {
        // The seated list gets the client as its single player. In leftMask bit n stands for entry
        // n: 0b010 says that entry 1 was left.
        Poker::CTablePlayerInfo own;
        own.m_playerId = Poker::testsupport::CTableFixtures::kClientPlayerId;
        own.m_entryCnt = entries;
        own.m_leavedEntriesMask = leftMask;
        own.m_extraEntryIdx = extraEntry;
        m_host.m_model.m_tables.setSeatedPlayers(kTableId, {own});
    }
    // Keeps the requests about entries in the order they were made and drops the rest, so a test
    // can compare whole lists. rfind(text, 0) == 0 matches at the start of the string only.
    std::vector<std::string> extraEntryRequests() const
    {
        std::vector<std::string> out;
        for (const std::string& r : m_host.requests())
            if (r.rfind("PendingExtraEntry", 0) == 0 || r.rfind("SelectTable", 0) == 0 ||
                r.rfind("RegisterAgain", 0) == 0)
                out.push_back(r);
        return out;
    }
};

TEST_F(PokerNotificationsTest, AJackpotOfAnotherTableGoesOnWithoutABox)
{
    CTableDialog* window = m_host.open(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    // The id belongs to a table other than the window's, so the text must not reach a box.
    notify(*window, CNotification::ntJackpotAwarded, kTableId + 1, 0, "Bot won the jackpot");
    // Lets queued work run first; without it the zero count below would hold even if a box were
    // about to open.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_host.m_boxes.count(), 0);
    ASSERT_TRUE(window->isWindow());
    // The same kind with the window's own id is the counter-check: it proves that the kind does
    // raise a box and that the id made the difference.
    notify(*window, CNotification::ntJackpotAwarded, kTableId, 0, "Kira won the jackpot");
    QTRY_COMPARE(m_host.m_boxes.count(), 1);
    EXPECT_EQ(m_host.m_boxes.texts().front().toStdString(), "Kira won the jackpot");
}

TEST_F(PokerNotificationsTest, AGoldHandWinForNoTableShowsInEveryPokerWindow)
{
    CTableDialog* first = m_host.open(m_host.cashTable());
    ASSERT_NE(first, nullptr);
    Poker::CTableInfoPermanent other = m_host.m_fixtures.addCashTable(kTableId + 5, 'O', 'P', 5, 10, 6);
    CTableDialog* second = m_host.open(other);
    ASSERT_NE(second, nullptr);
    // The expected amount comes from the formatter itself, so the test checks the message and not
    // the money format.
    const std::string amount = Poker::utils::formatFunds(250, 'R', true, true, false).c_str();
    // Object id 0 names no table, so each of the two windows shows its own box. The text is cut at
    // the bars: the last piece, 250, is the amount, and the pieces before it are joined without
    // the bar, so AB and CD give ABCD.
    for (CTableDialog* window : {first, second})
        notify(*window, CNotification::ntCustomTextMessage, 0, 1610, "AB|CD|250");
    QTRY_COMPARE(m_host.m_boxes.count(), 2);
    for (const QString& text : m_host.m_boxes.texts())
        EXPECT_EQ(text.toStdString(), "ABCD won the gold hand: " + amount);
    // For one table: only its window.
    m_host.m_boxes.clear();
    // Both windows get the notification, but only the second has the id kTableId + 5.
    for (CTableDialog* window : {first, second})
        notify(*window, CNotification::ntCustomTextMessage, kTableId + 5, 1610, "Ann|250");
    QTRY_COMPARE(m_host.m_boxes.count(), 1);
    // QTRY_COMPARE stops as soon as it sees one box, so this wait gives a wrong second box time to
    // appear before the count is read again.
    QTest::qWait(20);
    EXPECT_EQ(m_host.m_boxes.count(), 1);
}

TEST_F(PokerNotificationsTest, AnExtraEntryNeedsAFreeIndexBelowTheMaximum)
{
    Poker::CTableInfoPermanent table = m_host.cashTable();
    table.m_flags |= Poker::CTableInfoPermanent::flagFastFold;
    // Entry indexes must stay below 3, so 0 to 2 are allowed.
    table.m_ffMaxEntries = 3;
    // The stored password has to come back at the end of the SelectTable request, as " pw".
    m_host.m_services.m_passwords[kTableId] = "pw";
    CTableDialog* window = m_host.open(table);
    ASSERT_NE(window, nullptr);
    const std::string pending = "PendingExtraEntry " + std::to_string(kTableId) + " ";
    const std::string select = "SelectTable " + std::to_string(kTableId) + " ";
    const struct
    {
        const char* name;
        bool record;
        uint64_t entries;
        uint8_t leftMask;
        uint64_t extraEntry;
        // With a maximum of 3, mask 0b010 gives entry 1 although 2 is offered; with no left entry
        // the offered 2 is taken, while an offered 3 is refused. Mask 0b01000 gives entry 3, which
        // is too high, and the offered 1 is not tried instead.
        int expected; // -1: no request
    } rows[] = {
        {"no record of the player", false, 0, 0, 0, -1},
        {"a left entry first", true, 3, 0b010, 2, 1},
        {"no left entry: the offered one", true, 2, 0, 2, 2},
        {"the offered one at the maximum", true, 3, 0, 3, -1},
        {"a left entry beyond the maximum", true, 5, 0b01000, 1, -1},
    };
    for (const auto& r : rows)
    {
        if (r.record)
            ownRecord(r.entries, r.leftMask, r.extraEntry);
        else
            m_host.m_model.m_tables.setSeatedPlayers(kTableId, {});
        // Drops the log of the previous row, so a row that expects no request really sees an empty
        // list.
        m_host.m_services.m_requests.clear();
        window->requestExtraEntry();
        const std::vector<std::string> expected =
            r.expected < 0 ? std::vector<std::string>{}
                           : std::vector<std::string>{pending + std::to_string(r.expected),
                                                      select + std::to_string(r.expected) + " pw"};
        EXPECT_EQ(extraEntryRequests(), expected) << r.name;
    }
    // The entry's seat asks for the buy-in once; a seat taken back later reconnects.
    EXPECT_TRUE(m_host.m_services.takePendingExtraEntry(kTableId, 2));
    EXPECT_FALSE(m_host.m_services.takePendingExtraEntry(kTableId, 2));
}

TEST_F(PokerNotificationsTest, AnExtraEntryIsAFastFoldCashTablesOnly)
{
    // Entry 1 is marked as left and could be taken back, so the lack of a request below comes from
    // the table and not from the player's record.
    ownRecord(2, 0b10, 1);
    CTableDialog* plain = m_host.open(m_host.cashTable());
    ASSERT_NE(plain, nullptr);
    plain->requestExtraEntry();
    EXPECT_TRUE(extraEntryRequests().empty());
    m_host.closeAll();

    Poker::CTableInfoPermanent tournament = m_host.tournamentTable(7);
    // The flag is set here too, yet a tournament asks to register again under its tournament id,
    // 7, and selects no entry.
    tournament.m_flags |= Poker::CTableInfoPermanent::flagFastFold;
    CTableDialog* window = m_host.open(tournament);
    ASSERT_NE(window, nullptr);
    // Opening the window may have logged requests that the filter accepts; only those of the extra
    // entry should count.
    m_host.m_services.m_requests.clear();
    window->requestExtraEntry();
    EXPECT_EQ(extraEntryRequests(), (std::vector<std::string>{"RegisterAgain 7"}));
}

// --- combination texts ---------------------------------------------------------------------------

class CombinationTextsTest : public PokerNotificationsTest
{
protected:
    // Six seats, three of them in a finished hand (state 3), each with two known cards.
    static CClientGameState shownHand(int32_t game)
    {
        CClientGameState s(6);
        s.m_gameType = game;
        s.m_tableId = kTableId;
        s.m_gameId = 77;
        s.m_tableState = 3;
        // Seat i holds cards 2i and 2i + 1, so the seats have 0 and 1, 2 and 3, 4 and 5, with no
        // card twice. Seats 3 to 5 stay empty.
        for (size_t i = 0; i < 3; ++i)
        {
            Poker::CClientSeat& seat = s.m_seats[i];
            seat.m_playerId = uint32_t(600 + i);
            seat.m_nick = "P" + CStringUtf8::fromUInt64(i);
            seat.m_stateFlags = Poker::CBaseSeat::kDealt;
            seat.m_cards = Poker::CCardsSet(std::vector<int>{int(2 * i), int(2 * i + 1)});
        }
        return s;
    }
    // Draws a copy of the state and returns the texts of the first three seats. Because of the
    // copy, later changes to the caller's state have no effect until this is called again.
    std::vector<std::string> texts(CTableDialog& window, const CClientGameState& state)
    {
        auto* helper = static_cast<Poker::gui::CGameDataHelper*>(window.dataHelper());
        helper->setDrawingState(std::make_shared<CClientGameState>(state));
        // Must follow setDrawingState, as the texts are made from the state being drawn.
        window.updateCombinationTexts();
        std::vector<std::string> out;
        for (size_t i = 0; i < 3; ++i)
        {
            std::string text = window.graphicsData()->m_combinationTexts.at(i).toStdString();
            // Line breaks become bars, so an expected text of several lines fits in one literal.
            for (char& c : text)
                if (c == '\n')
                    c = '|';
            out.push_back(text);
        }
        return out;
    }
    // The window holds one kind for all seats, and texts() has to run first to bring it up to
    // date.
    int kind(CTableDialog& window) const { return window.graphicsData()->m_combinationKind; }
};

TEST_F(CombinationTextsTest, RunItTwiceNamesBothBoardsAndAMuckedSeatNone)
{
    CTableDialog* window = m_host.open(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    CClientGameState s = shownHand('H');
    s.m_seats[0].m_highCNameU = "Two pair";
    s.m_seats[0].m_highCNameL = "Flush";
    s.m_seats[1].m_highCNameU = "Straight";
    s.m_seats[1].m_highCNameL = "Straight";
    s.m_seats[1].m_cards = Poker::CCardsSet(std::vector<int>{-1, -1}); // mucked
    // Only the upper name is set, so the text is the bare name without a board number.
    s.m_seats[2].m_highCNameU = "Pair";
    EXPECT_EQ(texts(*window, s), (std::vector<std::string>{"1: Two pair|2: Flush", "", "Pair"}));
    EXPECT_EQ(kind(*window), 1) << "the last seat with a text";
    EXPECT_TRUE(window->graphicsData()->m_showCombinations);

    // With a second name the last seat now has two boards, and the kind goes from 1 to 3. Seat 0
    // had two boards before as well, but the kind follows the last seat that has a text.
    s.m_seats[2].m_highCNameL = "Trips";
    texts(*window, s);
    EXPECT_EQ(kind(*window), 3);
}

TEST_F(CombinationTextsTest, HighLowWithoutALowOnOneBoardUsesTheTwoNameText)
{
    CTableDialog* window = m_host.open(m_host.cashTable(6, 'P', 'P'));
    ASSERT_NE(window, nullptr);
    CClientGameState s = shownHand('P');
    for (size_t i = 0; i < 2; ++i)
    {
        s.m_seats[i].m_highCNameU = "Flush";
        s.m_seats[i].m_lowCNameU = "8-low";
        s.m_seats[i].m_highCNameL = "Full house";
    }
    // Seat 1 now has all four names and gets the numbered text. Seat 0 lacks the lower low, so it
    // falls back to the upper board's high and low, and its "Full house" isn't shown.
    s.m_seats[1].m_lowCNameL = "7-low";
    s.m_seats[2].m_highCNameU = "Pair"; // no low: no text
    EXPECT_EQ(texts(*window, s),
              (std::vector<std::string>{"Hi: Flush|Lo: 8-low",
                                        "1 Hi: Flush|1 Lo: 8-low|2 Hi: Full house|2 Lo: 7-low", ""}));
    // Seat 2 has no text and is passed over, so the kind is that of seat 1 with its four names.
    EXPECT_EQ(kind(*window), 4);
}

TEST_F(CombinationTextsTest, TheDealForTheButtonAndARunningHandShowNone)
{
    CTableDialog* window = m_host.open(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    CClientGameState s = shownHand('H');
    for (Poker::CClientSeat& seat : s.m_seats)
        if (seat.isOccupied())
        {
            seat.m_highCNameU = "Ace";
            // One card per seat is the deal for the button. The names are set as well, so it is
            // the card count that must suppress the texts.
            seat.m_cards = Poker::CCardsSet(std::vector<int>{12});
        }
    texts(*window, s);
    EXPECT_EQ(kind(*window), 0);
    EXPECT_FALSE(window->graphicsData()->m_showCombinations);

    // Two cards each while the hand runs, names not to be shown yet.
    CClientGameState running = shownHand('H');
    running.m_tableState = 1;
    running.m_seats[0].m_highCNameU = "Pair";
    EXPECT_EQ(texts(*window, running)[0], "");
    EXPECT_EQ(kind(*window), 0);
    // The same with the state's show-names flag.
    running.m_flags |= Poker::CClientGameStateBase::kShowNames;
    // Table state 1 is unchanged, so the flag alone brings the name out.
    EXPECT_EQ(texts(*window, running)[0], "Pair");
    EXPECT_EQ(kind(*window), 1);
}

// --- mixed games -----------------------------------------------------------------------------------

TEST_F(PokerNotificationsTest, AMixedTablesNewGamePostsOneReloadAndTheSameGameNone)
{
    const Poker::CTableInfoPermanent table = m_host.m_fixtures.addMixedTable(51);
    CReloadCountingTable* window = m_host.openAs<CReloadCountingTable>(table);
    ASSERT_NE(window, nullptr);
    auto* helper = static_cast<Poker::gui::CGameDataHelper*>(window->dataHelper());
    // Reloads made while the window opened don't count.
    window->m_reloads = 0;

    CClientGameState omaha = Poker::testsupport::CTableFixtures::mixedTableState(51);
    m_host.m_model.m_games.addGameState({}, omaha);
    // The new game has to be in the store before the helper is placed at it, and the advance then
    // makes it the drawn state that updateMixedGameType looks at.
    helper->positionAtGame(omaha.m_gameId);
    ASSERT_TRUE(helper->advanceAnimation());
    // Called twice before the event loop runs: the second call finds the reload still waiting and
    // must not post another.
    window->updateMixedGameType();
    window->updateMixedGameType();
    EXPECT_EQ(window->m_reloads, 0) << "posted, not run at once";
    QTRY_COMPARE(window->m_reloads, 1);
    EXPECT_EQ(helper->gameParams().m_gameType, 'O');

    // The next hand of the same game: nothing.
    CClientGameState again = omaha;
    // A new game id with the same game type, so a reload tied to the hand instead of the type
    // would show here.
    again.m_gameId = omaha.m_gameId + 1;
    m_host.m_model.m_games.addGameState({}, again);
    helper->positionAtGame(again.m_gameId);
    ASSERT_TRUE(helper->advanceAnimation());
    window->updateMixedGameType();
    // The count is already 1, so QTRY_COMPARE would pass at once; the fixed wait lets a wrongly
    // posted reload run first.
    QTest::qWait(20);
    EXPECT_EQ(window->m_reloads, 1);
}

} // namespace pokernotificationstest
