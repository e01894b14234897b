// The chat history's text, the statistics and information writers of a table, and the avatar
// backlight colours.
#include "chatfixture.h"

#include "gui/base/cresfsdataprovider.h"
#include "gui/base/cresloader.h"
#include "table/chat/avatarbacklightcolors.h"
#include "table/chat/chathistory.h"
#include "table/chat/tableinformationwriter.h"
#include "table/chat/tablestatisticswriter.h"

#include "cdm/stores/ctournamentsstore.h"
#include "config/valueconverters.h"
#include "lum/base/datetime.h"
#include "lum/base/eexception.h"
#include "records/tournament/cplayerintournamentinfo.h"
#include "utils/qtpokerutils.h"

#include "lum/xml/cxmlelem.h"

#include <tinyxml.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace chattexts_test
{

using namespace chattest;
using Poker::testsupport::CTableFixtures;

// --- chat history ---------------------------------------------------------------------------

class ChatHistoryTest : public ChatTest
{
protected:
    // Ages are counted back from the fixture's clock, so 20 means a message created 20 seconds
    // before the present reading.
    Poker::CChatMessageInfo aged(const char* author, const char* text, int64_t secondsAgo)
    {
        Poker::CChatMessageInfo m = message(501, author, text);
        m.m_creationTime = lum::base::addSecondsToDateTime(m_clock.utcText(), -secondsAgo);
        return m;
    }
};

TEST_F(ChatHistoryTest, RecentMessagesOldestFirst)
{
    Poker::utils::CChatHistory history(CTableFixtures::kCashTableId);
    // Carol's line is 400 s old and falls outside the 300 s window, while 20 and 10 s lie inside
    // it. In the format %1 is the time, %2 the author and %3 the text.
    history.add(aged("Carol", "old", 400));
    history.add(aged("Alice", "twenty", 20));
    history.add(aged("Bob", "ten", 10));
    const std::string text = str(history.text(300, "%2: %3"));
    EXPECT_EQ(text, "Alice: twenty\nBob: ten\n");

    history.setMessageFormat("[%1] %2");
    // An empty format argument falls back on the stored one. Within 15 s only Bob's line at 10 s
    // remains. The expected time is computed again from the clock, which must not have moved since
    // the line was added.
    EXPECT_EQ(str(history.text(15, CStringUtf8())), "[" + str(aged("", "", 10).m_creationTime) + "] Bob\n");
    // No line is younger than 5 s, so the result is an empty text and not an error.
    EXPECT_EQ(str(history.text(5, CStringUtf8())), "");
}

TEST_F(ChatHistoryTest, EmptyFormatsThrowAndUnreadableTimesAreSkipped)
{
    Poker::utils::CChatHistory history(CTableFixtures::kCashTableId);
    history.add(aged("Bob", "ten", 10));
    try
    {
        // Neither a stored format nor an argument is given, so the call has to throw; FAIL() is
        // reached only when it does not.
        history.text(300, CStringUtf8());
        FAIL() << "no format";
    }
    catch (const lum::base::ELogicError& e)
    {
        EXPECT_STREQ(e.what(), "Chat history message format is empty!");
    }
    Poker::CChatMessageInfo broken = aged("Eve", "when?", 5);
    // Its age of 5 s would put the line inside the window, so it is left out solely because the
    // time cannot be read. The lines before and after it are still written.
    broken.m_creationTime = "yesterday";
    history.add(broken);
    history.add(aged("Alice", "five", 5));
    EXPECT_EQ(str(history.text(300, "%2: %3")), "Bob: ten\nAlice: five\n");
    EXPECT_NE(takeLog().find("unreadable time"), std::string::npos);
}

// --- statistics -------------------------------------------------------------------------------

class StatisticsWriterTest : public ChatTest
{
protected:
    // Returns the whole text of the view after one refresh, including what stood there before if
    // the writer did not touch it.
    std::string refreshed(const CTestSkinTexts& skin, const Poker::gui::CGameDataHelperBase& data)
    {
        Poker::utils::CTableStatisticsWriter writer(&data, &skin, m_view.get());
        writer.refresh();
        return viewText();
    }

    // The rows are derived from these numbers: 2+2+8 = 12 hands, 1+2+3 = 6 flops, and 3 pots won
    // less 1 at showdown = 2 won with hidden cards.
    Poker::utils::CTableStatisticsCounters counters() const
    {
        Poker::utils::CTableStatisticsCounters c;
        c.handsSmallBlind = 2;
        c.handsBigBlind = 2;
        c.handsOther = 8;
        c.flopsSmallBlind = 1;
        c.flopsBigBlind = 2;
        c.flopsOther = 3;
        c.potsWon = 3;
        c.potsWonAtShowdown = 1;
        return c;
    }

    // Each entry is a text key, the mark := and the text. The parameter changes just the ending of
    // the total-hands subcaption, which decides how the count is laid out.
    static std::vector<CStringUtf8> lines(bool tabbedSubcaption)
    {
        return {"dlg.table.stat.caption:=%1 statistics",
                tabbedSubcaption ? "dlg.table.stat.total-hands.subcaption:=Hands:\t"
                                 : "dlg.table.stat.total-hands.subcaption:=Hands:",
                "dlg.table.stat.total-hands:=%1",
                "dlg.table.stat.still-collecting:=Collecting...",
                "dlg.table.stat.holdem-family.subcaption:=Flops",
                "dlg.table.stat.holdem-family.flops.big-blind:=BB %1/%2",
                "dlg.table.stat.holdem-family.flops.small-blind:=SB %1/%2",
                "dlg.table.stat.holdem-family.flops.other:=Other %1/%2",
                "dlg.table.stat.holdem-family.flops.total:=Total %1/%2",
                "dlg.table.stat.won-pots.subcaption:=Won",
                "dlg.table.stat.won-pots.shown-cards:=Shown %1",
                "dlg.table.stat.won-pots.hidden-cards:=Hidden %1",
                "dlg.table.stat.won-pots.total:=All %1/%2",
                "dlg.tournament.stat.caption:=Tournament",
                "dlg.tournament.stat.player-place:=Place %1",
                "dlg.tournament.stat.avg-stack:=Avg %1",
                "dlg.tournament.stat.min-stack:=Min %1",
                "dlg.tournament.stat.max-stack:=Max %1",
                "dlg.tournament.stat.num-players:=Players %1"};
    }
};

TEST_F(StatisticsWriterTest, GamesWithoutStatisticsWriteNothing)
{
    const CTestSkinTexts skin(lines(false));
    for (int32_t gameType : {'B', 'N'})
    {
        // The type letter is added to the table id, so the two tables do not share one: 60+66 =
        // 126 for B and 60+78 = 138 for N.
        const Poker::CTableInfoPermanent table =
            m_fixtures.addCashTable(60 + uint32_t(gameType), gameType, 'F', 5, 10, 6);
        Poker::gui::CGameDataHelper data(table, 0, false);
        m_view->clear();
        // Text placed in the view beforehand shows that the refresh leaves the view alone for
        // these games instead of clearing it.
        m_view->appendFormattedText("kept");
        EXPECT_FALSE(Poker::utils::CTableStatisticsWriter::isAvailable(&data));
        EXPECT_EQ(refreshed(skin, data), "kept") << char(gameType);
    }
    EXPECT_TRUE(Poker::utils::CTableStatisticsWriter::hasStatistics('S'));
    EXPECT_TRUE(Poker::utils::CTableStatisticsWriter::hasStatistics('0'));
    EXPECT_TRUE(Poker::utils::CTableStatisticsWriter::hasStatistics('Z'));
}

TEST_F(StatisticsWriterTest, CashTableRowsAndStillCollecting)
{
    const CTestSkinTexts skin(lines(false));
    // The model has no counters for this table yet, so the caption and the rows are missing as
    // well.
    EXPECT_EQ(refreshed(skin, *m_helper), "Collecting...") << "no counted hand: that text alone";

    m_model.m_tableStatistics[CTableFixtures::kCashTableId] = counters();
    // The game's name is taken from the converter that the expected text relies on, so the test
    // does not fix its wording.
    const std::string caption =
        str(Poker::utils::converterText(Poker::gameTypeConverter(), 'H')) + " statistics\n";
    // A flop row is flops seen over hands dealt in that position, as in BB 2/2, SB 1/2 and Other
    // 3/8, with 6/12 as their sums. The last row is pots won over all hands, 3/12. The earlier
    // text is replaced, not continued.
    EXPECT_EQ(refreshed(skin, *m_helper), caption +
                                              "Hands:\n12\n\nFlops\nBB 2/2\nSB 1/2\n"
                                              "Other 3/8\nTotal 6/12\n\nWon\nShown 1\nHidden 2\nAll 3/12\n");

    // A subcaption ending in a tab keeps the count on its line, without the empty line.
    const CTestSkinTexts tabbed(lines(true));
    const std::string text = refreshed(tabbed, *m_helper);
    const std::string start = caption + "Hands:\t12\nFlops\n";
    // Only the beginning is compared, since the tab affects nothing but the count's line and the
    // empty line after it.
    EXPECT_EQ(text.substr(0, start.size()), start);
}

// A rummy deal has no blinds, streets or showdown: the tab counts the deals played and won, the
// game named as the felt names it.
TEST_F(StatisticsWriterTest, ARummyTableCountsTheDealsPlayedAndWon)
{
    std::vector<CStringUtf8> texts = lines(false);
    texts.push_back("dlg.table.stat.rummy.subcaption:=Deals");
    texts.push_back("dlg.table.stat.rummy.won:=Won %1/%2");
    // The street texts are present so that a street row written for this game would show up in the
    // result.
    texts.push_back("dlg.table.stat.stud-family.subcaption:=Streets");
    texts.push_back("dlg.table.stat.stud-family.street.forth:=4th %1");
    texts.push_back("dlg.table.label-short-enum.gt.rummy.points:=Points rummy");
    const CTestSkinTexts skin(texts);
    const Poker::CTableInfoPermanent table = m_fixtures.addCashTable(70, 'A', 'F', 1, 2, 6);
    Poker::gui::CGameDataHelper data(table, 0, false);
    ASSERT_TRUE(Poker::utils::CTableStatisticsWriter::isAvailable(&data));
    EXPECT_EQ(refreshed(skin, data), "Collecting...");

    Poker::utils::CTableStatisticsCounters deals;
    deals.handsOther = 3;
    deals.potsWon = 1;
    // The deal won is also counted at showdown, yet no shown or hidden row may appear; the
    // expected text has just the won row, 1 of 3.
    deals.potsWonAtShowdown = 1;
    // The key is the id given to the table above; under another id the writer would still report
    // that it is collecting.
    m_model.m_tableStatistics[70] = deals;
    EXPECT_EQ(refreshed(skin, data), "Points rummy statistics\nHands:\n3\n\nDeals\nWon 1/3\n");
}

TEST_F(StatisticsWriterTest, RestartCountsFromTheCurrentGame)
{
    const CTestSkinTexts skin(lines(false));
    Poker::utils::CTableStatisticsWriter writer(m_helper.get(), &skin, m_view.get());
    // The first refresh asks for statistics from game 0, that is, from the beginning.
    writer.refresh();
    writer.restartFromCurrentGame();
    EXPECT_EQ(writer.firstGameId(), 9001);
    // The restart asks the model again at once, now from the current game, without a further
    // refresh().
    EXPECT_EQ(m_model.m_statisticsFromGames, (std::vector<uint32_t>{0, 9001}));
}

TEST_F(StatisticsWriterTest, TournamentTableRows)
{
    const CTestSkinTexts skin(lines(false));
    const Poker::CTableInfoPermanent table = m_fixtures.addTournamentTable();
    Poker::gui::CGameDataHelper data(table, 0, false);
    Poker::utils::CTournamentStatisticsValues values;
    values.rank = 3;
    values.playersLeft = 9;
    values.averageStack = 1500;
    m_model.m_tournamentStatistics[CTableFixtures::kTournamentId] = values;
    const std::string text = refreshed(skin, data);
    // The two first lines are 11 and 8 characters long with their line breaks, hence 19. The stack
    // rows are left out of the comparison.
    EXPECT_EQ(text.substr(0, 19), "Tournament\nPlace 3\n");
    // The empty line after the player count separates the tournament's rows from what follows.
    EXPECT_NE(text.find("Players 9\n\n"), std::string::npos) << text;
}

// --- information --------------------------------------------------------------------------------

class InformationWriterTest : public ChatTest
{
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        // The provider's caches are shared by its instances, so files read by an earlier test must
        // be forgotten first.
        Poker::gui::CResFSDataProvider::clearCaches();
        // Skin files are read only inside the content folder.
        m_savedContent = Poker::gui::CResFSDataProvider::contentFolder();
        // The content folder is a setting of the whole process; the old value is kept and put back
        // in TearDown().
        Poker::gui::CResFSDataProvider::setContentFolder(
            CStringUtf8((m_dir.path() + "/").toUtf8().constData()));
        // The main attribute names the marker {t}, which the writer looks for in the lines of the
        // text file.
        write("res.xml", "<skin><texts><rpath src='/texts/'/>"
                         "<text type='table-info' text='table-info.txt' main='{t}'/></texts></skin>");
        // The marker stands twice in the middle line, between two plain lines, to show how far
        // replacing or dropping reaches.
        write("texts/table-info.txt", "Welcome\nExtra time {t} s, {t} s\nBye\n");
        m_provider.setRootPath(CStringUtf8((m_dir.path() + "/").toUtf8().constData()));
        m_loader = std::make_unique<Poker::gui::CResLoader>(&m_provider, nullptr);
        m_loader->loadDocument(CStringUtf8((m_dir.path() + "/res.xml").toUtf8().constData()));
    }
    void TearDown() override
    {
        Poker::gui::CResFSDataProvider::setContentFolder(m_savedContent);
        ChatTest::TearDown();
    }
    void write(const QString& name, const QByteArray& bytes)
    {
        // Creates the folder of the file first, as needed for texts/; opening a file does not
        // create missing folders.
        QDir(m_dir.path()).mkpath(QFileInfo(m_dir.path() + "/" + name).path());
        QFile file(m_dir.path() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is closed when the local object ends, so the bytes are on disk when the
        // function returns.
        file.write(bytes);
    }
    std::string refreshed(const Poker::gui::CGameDataHelperBase& data)
    {
        Poker::utils::CTableInformationWriter writer(&data, m_loader.get(), &m_skin, m_view.get());
        writer.refresh();
        return viewText();
    }

    // A running tournament at level 1 (blinds 50/100, the given ante) whose next level comes in
    // 90 s; the client has 3000 chips, four others still play with the given stacks.
    Poker::CTableInfoPermanent runningTournament(int64_t ante, const std::vector<int64_t>& others,
                                                 uint32_t registered, int32_t gameType = 'H')
    {
        Poker::CTableInfoPermanent table = m_fixtures.addTournamentTable();
        table.m_gameType = gameType;
        // The store gets the changed table too, so a lookup by id and the returned copy agree on
        // the game type.
        m_model.m_tables.setTableInfoPermanent(table);
        Poker::CTournamentInfoEx tournament =
            m_model.m_tournaments.getTournamentInfo(CTableFixtures::kTournamentId);
        tournament.m_state = 'R';
        tournament.m_numPlayersRegistered = registered;
        m_model.m_tournaments.setTournamentInfo(tournament);
        Poker::cdm::CTournamentLevelInfo level;
        level.level = 1;
        level.currentBlind = 50;
        level.currentBigBlind = 100;
        level.currentAnte = ante;
        level.nextBlind = 100;
        level.nextBigBlind = 200;
        // Doubling keeps an ante of 0 at 0, so one parameter decides between the formats with and
        // without an ante for both levels.
        level.nextAnte = ante * 2;
        level.levelTime = 300;
        // The level lasts 300 s and was received 210 s ago, which leaves 90 s, shown as 1 min 30
        // s. The clock gives microseconds, hence the division.
        level.receivedAt = m_clock.nowMicroseconds() / 1000000 - 210;
        m_model.m_tournaments.setLevel(CTableFixtures::kTournamentId, level);
        std::vector<Poker::CPlayerInTournamentInfo> entries;
        Poker::CPlayerInTournamentInfo me;
        me.m_id = CTableFixtures::kClientPlayerId;
        me.m_cash = 3000;
        entries.push_back(me);
        for (size_t i = 0; i < others.size(); ++i)
        {
            Poker::CPlayerInTournamentInfo other;
            other.m_id = 900 + uint32_t(i);
            other.m_cash = others[i];
            entries.push_back(other);
        }
        // This player already has a final place, so the huge stack must not count against the
        // client. Counting it would move every expected place down by one where the cap does not
        // hide it.
        Poker::CPlayerInTournamentInfo out;
        out.m_id = 990;
        out.m_cash = 99999;
        out.m_place = 7;
        entries.push_back(out);
        // Replaces the list as a whole, so the tournament can be set up again for the next case.
        m_model.m_tournaments.setPlayers(CTableFixtures::kTournamentId, entries);
        return table;
    }

    QTemporaryDir m_dir;
    CStringUtf8 m_savedContent;
    Poker::gui::CResFSDataProvider m_provider;
    // The loader is given the provider's address, so it is declared after m_provider and destroyed
    // before it.
    std::unique_ptr<Poker::gui::CResLoader> m_loader;
    // The texts start with different words, so the output shows which key the writer has chosen.
    // The two time formats use printf marks, the others numbered ones.
    CTestSkinTexts m_skin{
        {"dlg.table.info.tourn-seating:=Seating", "dlg.table.info.tourn-curr-stakes:=Now %1",
         "dlg.table.info.tourn-curr-unit-cost:=Points %1", "dlg.table.info.tourn-curr-place:=Place %1 of %2",
         "dlg.table.info.tourn-next-level-blinds:=In %1: %2",
         "dlg.table.info.tourn-next-level-unit-cost:=Points in %1: %2",
         "dlg.table.info.tourn-additional-info-is-in-lobby:=More in the lobby",
         "dlg.table.info.mixed-game-type-list-title:=%1 plays:",
         "common-string.table.additional-time:=Extra %1 s",
         "common-string.tournament.blinds-fmt:=%1/%2 ante %3",
         "common-string.tournament.blinds-no-ante-fmt:=%1/%2",
         "common-string.tournament.stakes-ante-only-fmt:=%1 ante-only %2",
         "common-string.tournament.stakes-ante-only-no-ante-fmt:=%1 ante-only",
         "common-string.table-stakes-chinese-fmt-ext:=%1 a point",
         "common-string.tournament.unit-cost-ante-fmt:=%1 ante %2",
         "common-format.date-time-period-no-hours:=%d min %02d s",
         "common-format.date-time-period-no-mins:=%d s"}};
};

TEST_F(InformationWriterTest, CashTableLinesAndTheDisconnectMarker)
{
    m_model.m_tmpDisconnectTimeout = 45;
    EXPECT_EQ(refreshed(*m_helper), "Welcome\nExtra time 45 s, {t} s\nBye\n") << "the first marker only";
    m_model.m_tmpDisconnectTimeout = 0;
    // Without a timeout there is no value for the marker, so its line goes as a whole, while the
    // plain lines around it stay.
    EXPECT_EQ(refreshed(*m_helper), "Welcome\nBye\n") << "the marker's line is dropped";

    // A list that cannot be read leaves that part empty.
    QFile::remove(m_dir.path() + "/texts/table-info.txt");
    // The file was already read above; without clearing the caches its removal could go unnoticed.
    Poker::gui::CResFSDataProvider::clearCaches();
    EXPECT_EQ(refreshed(*m_helper), "");
}

TEST_F(InformationWriterTest, RunningTournamentStakesPlaceAndNextLevel)
{
    struct Case
    {
        const char* what;
        int32_t gameType;
        int64_t ante;
        std::vector<int64_t> others;
        uint32_t registered;
        std::string expected;
    };
    // The place is one more than the number of remaining players with more chips. With 3000
    // against 5000, 1000, 2000 and 2500 that is 2. In the second case four are ahead, which would
    // give 5, but with 3 registered it is capped at 3.
    const Case cases[] = {
        {"no ante, second of five",
         'H',
         0,
         {5000, 1000, 2000, 2500},
         5,
         "Now 50/100\nPlace 2 of 5\nExtra 30 s\nIn 1 min 30 s: 100/200\nMore in the lobby\n"},
        {"ante, place capped at the player count",
         'H',
         10,
         {5000, 6000, 7000, 8000},
         3,
         "Now 50/100 ante 10\nPlace 3 of 3\nExtra 30 s\nIn 1 min 30 s: 100/200 ante 20\nMore in the lobby\n"},
        {"turkish: ante only",
         'K',
         0,
         {},
         5,
         "Now 50 ante-only\nPlace 1 of 5\nExtra 30 s\nIn 1 min 30 s: 100 ante-only\nMore in the lobby\n"},
        {"unit cost",
         'N',
         5,
         {},
         5,
         "Points 50 a point ante 5\nPlace 1 of 5\nExtra 30 s\nPoints in 1 min 30 s: 100 a point ante 10\n"
         "More in the lobby\n"}};
    for (const Case& c : cases)
    {
        // Every round sets up the table, the level and the players anew under the same ids, so the
        // cases do not depend on their order.
        const Poker::CTableInfoPermanent table =
            runningTournament(c.ante, c.others, c.registered, c.gameType);
        Poker::gui::CGameDataHelper data(table, 0, false);
        // Gives the helper a state to draw, on top of the table's permanent data; the clone
        // belongs to the helper's shared pointer.
        data.setDrawingState(
            std::shared_ptr<const Poker::CClientGameStateBase>(m_fixtures.tournamentState().clone()));
        EXPECT_EQ(refreshed(data), c.expected) << c.what;
    }
}

TEST_F(InformationWriterTest, SeatingUnknownTournamentAndMixedGames)
{
    Poker::CTableInfoPermanent table = m_fixtures.addTournamentTable();
    Poker::CTournamentInfoEx tournament =
        m_model.m_tournaments.getTournamentInfo(CTableFixtures::kTournamentId);
    // In this state the seating line replaces the stakes, place and next-level lines of a running
    // tournament.
    tournament.m_state = 'S';
    tournament.m_mixedGameTypeName = "Mix";
    m_model.m_tournaments.setTournamentInfo(tournament);
    {
        Poker::gui::CGameDataHelper data(table, 0, false);
        // The mixed game's title is written even though no list is configured under that name in
        // this test, so no game lines follow it.
        EXPECT_EQ(refreshed(data), "Seating\nMore in the lobby\nMix plays:\n");
    }
    // No tournament has been stored under this id, so the writer finds none and stops before any
    // line, including the one about the lobby.
    table.m_tour = 4242;
    m_model.m_tables.setTableInfoPermanent(table);
    Poker::gui::CGameDataHelper unknown(table, 0, false);
    EXPECT_EQ(refreshed(unknown), "") << "an unknown tournament writes nothing";
}

TEST_F(InformationWriterTest, MixedGameListInItalics)
{
    const Poker::CTableInfoPermanent table = m_fixtures.addMixedTable(77);
    ASSERT_FALSE(table.m_mixedGameTypeName.empty());
    TiXmlDocument xml;
    xml.Parse(R"(<mixed-games><mixed-game name="Mix"><game type="gt.omaha" pot-type="pt.pot-limit"/>
                      <game type="gt.holdem" pot-type="pt.unlimited"/></mixed-game></mixed-games>)",
              nullptr, TIXML_ENCODING_UTF8);
    m_model.m_mixedGames.configure(lum::base::xml::CXmlElem::root(xml));
    const std::vector<Poker::CMixedGamesConfig::Game> games =
        m_model.m_mixedGames.getGames(table.m_mixedGameTypeName);
    // Fails unless the table's name matches the name in the XML, since the checks below need a
    // list with games in it.
    ASSERT_EQ(games.size(), 2u);
    Poker::gui::CGameDataHelper data(table, 0, false);
    // Drops the marker's line from the text file, so that part needs no timeout value here.
    m_model.m_tmpDisconnectTimeout = 0;
    const std::string text = refreshed(data);
    const std::string title = str(table.m_mixedGameTypeName) + " plays:\n";
    ASSERT_NE(text.find(title), std::string::npos) << text;
    // Takes everything after the title, so the checks below also fail if anything is written after
    // the list.
    const std::string list = text.substr(text.find(title) + title.size());
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), long(games.size()));
    // The order is that of the configuration. The pot type becomes a short suffix: pt.pot-limit
    // gives PL and pt.unlimited gives NL.
    EXPECT_EQ(list, "  - " + str(Poker::utils::converterText(Poker::gameTypeConverter(), 'O')) + " PL\n  - " +
                        str(Poker::utils::converterText(Poker::gameTypeConverter(), 'H')) + " NL\n");
    // The list's lines are italic, the title is not.
    bool italicList = false;
    // The title is known to be in the view from the assertion above, so false at the end means
    // upright text rather than a missing title.
    bool italicTitle = false;
    // Italics belong to runs of text, so the walk goes through the fragments of every block; a
    // block's own text would not show them.
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
        {
            if (it.fragment().text().contains(QStringLiteral("  - ")))
                italicList = it.fragment().charFormat().fontItalic();
            if (it.fragment().text().contains(QStringLiteral("plays:")))
                italicTitle = it.fragment().charFormat().fontItalic();
        }
    EXPECT_TRUE(italicList);
    EXPECT_FALSE(italicTitle);
}

// --- avatar backlight ---------------------------------------------------------------------------

class BacklightTest : public ChatTest
{
protected:
    std::unique_ptr<Poker::gui::CResLoader> loader(const char* xml)
    {
        QFile file(m_dir.path() + "/res.xml");
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml);
        // The file must be closed before the loader reads it, otherwise bytes could still be in
        // the buffer.
        file.close();
        // The returned loader refers to the fixture's provider and must not outlive the test.
        auto result = std::make_unique<Poker::gui::CResLoader>(&m_provider, nullptr);
        result->loadDocument(CStringUtf8((m_dir.path() + "/res.xml").toUtf8().constData()));
        return result;
    }
    QTemporaryDir m_dir;
    Poker::gui::CResFSDataProvider m_provider;
};

TEST_F(BacklightTest, BuiltInAndSkinColours)
{
    using Poker::utils::CAvatarBacklightColors;
    // Without a loader the built-in colours apply. A command is 42100 plus the colour's id, so
    // 42103 stands for id 3.
    const CAvatarBacklightColors builtIn(501, nullptr, CStringUtf8());
    EXPECT_EQ(builtIn.colorOf(42103), 0xFFFFFF00u);
    EXPECT_EQ(builtIn.colorOf(42101), 0xFF00FFFFu);
    // A command without a colour gives 0, and in the other direction an unknown colour gives -1.
    EXPECT_EQ(builtIn.colorOf(42110), 0u);
    EXPECT_EQ(builtIn.commandForColor(0xFF0000FFu), 42107);
    EXPECT_EQ(builtIn.commandForColor(0xFF123456u), -1);

    // The entries cover a new id, a replaced built-in one, an id that is not a number, a missing
    // id and a repeated one.
    const auto skin = loader("<skin><table><avatar_backlight_colors>"
                             "<color id='10' color='#112233'/><color id='3' color='#FF0000'/>"
                             "<color id='x' color='#00FF00'/><color color='#0000FF'/>"
                             "<color id='3' color='#00FF00'/></avatar_backlight_colors></table></skin>");
    const CAvatarBacklightColors colours(501, skin.get(), "/table");
    // Red and blue change places and the alpha is set to FF: #112233 becomes FF 33 22 11. Id 10
    // has no built-in colour, so the value can only come from the skin.
    EXPECT_EQ(colours.colorOf(42110), 0xFF332211u);
    EXPECT_EQ(colours.colorOf(42103), 0xFF00FF00u) << "a later element replaces an earlier one";
    EXPECT_NE(takeLog().find("non-numeric id skipped: x"), std::string::npos);
    EXPECT_EQ(CAvatarBacklightColors(501, skin.get(), "/nowhere").colorOf(42110), 0u) << "no node: built in";
}

TEST_F(BacklightTest, CurrentCommandApplyAndRemove)
{
    using Poker::utils::CAvatarBacklightColors;
    // Command 42109 shares 42102's colour.
    const auto skin = loader("<skin><table><avatar_backlight_colors><color id='9' color='#008000'/>"
                             "</avatar_backlight_colors></table></skin>");
    const CAvatarBacklightColors colours(777, skin.get(), "/table");
    // A value that is no colour used here, so the check below can tell that the variable is left
    // alone when there is no backlight.
    uint32_t colour = 1;
    EXPECT_FALSE(colours.hasBacklight(colour));
    EXPECT_EQ(colour, 1u);
    EXPECT_EQ(colours.currentCommand(), -1);

    colours.apply(42109);
    EXPECT_TRUE(colours.hasBacklight(colour));
    EXPECT_EQ(colour, 0xFF008000u);
    // The command is found again from the colour, so two commands with equal colours cannot be
    // told apart and 42109 comes back as 42102.
    EXPECT_EQ(colours.currentCommand(), 42102) << "equal colours: the lower id";

    colours.apply(0);
    EXPECT_FALSE(colours.hasBacklight(colour)) << "any other command removes it";
    colours.apply(42105);
    // A backlight is applied first so that there is something to remove; afterwards the player has
    // no entry left in the options.
    colours.removeBacklight();
    EXPECT_EQ(m_options.values().avatarBacklights.count(777), 0u);

    const CAvatarBacklightColors nobody(0, skin.get(), "/table");
    // The options are empty again at this point, so any entry found below could only come from
    // this call.
    nobody.apply(42101);
    EXPECT_TRUE(m_options.values().avatarBacklights.empty()) << "player 0: nothing happens";
}

} // namespace chattexts_test
