// The tournament information labels: loaded hidden from a dialog's skin, shown per state,
// written from the tournaments and tables stores.
#include "cdm/cnotificationqueue.h"
#include "cdm/iclientsessionstate.h"
#include "clientcore/notify/cnotificationpump.h"
#include "gui/base/cresfsdataprovider.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerdialog.h"
#include "listsfixture.h"
#include "records/tournament/cplayerintournamentinfo.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cwidgetform.h"
#include "utils/tournamentlobbyinfohelper.h"

#include <QFile>
#include <QTemporaryDir>

namespace test_tournamentinfolabels
{

using namespace Poker::utils;
using lum::base::CStringUtf8;
using Poker::CTournamentInfoEx;
using Poker::scl::WIN;
using utilstest::str;

// Runs TournamentLobbyInfoHelper on a real form built from a generated resource file, then reads
// back which rows are visible and what they say. load() writes the nodes, loads them, creates the
// dialog and has the helper load its labels hidden; store() puts a record under this id into the
// tournaments store. The update calls read that store, so a changed local record has no effect
// until it is stored again and an update is run.
constexpr uint32_t kId = 31;

// One object plays both roles: the dialog takes it as the session and the pump as the source of
// notifications.
class CLabelsSession : public Poker::cdm::IClientSessionState, public Poker::cdm::INotificationSource
{
public:
    bool hasPendingRequests(int) override { return false; }
    bool markAuthorizationRequired() override { return false; }
    bool isAuthorized() override { return true; }
    CStringUtf8 loggedInNick() override { return "Vega"; }
    Poker::cdm::CNotificationQueue& notificationQueue() override { return m_queue; }
    void setExternalWorker(Poker::cdm::IExternalWorker*) override {}
    void removeExternalWorker(Poker::cdm::IExternalWorker*) override {}

private:
    Poker::cdm::CNotificationQueue m_queue;
};

// A form that offers the helper its loader, skin path and texts. It owns neither the loader nor
// the skin, so both must outlive it.
class CLabelsDialog : public Poker::scl::CWidgetForm, public Poker::gui::IPokerDialog
{
public:
    CLabelsDialog(Poker::gui::CResLoader& loader, CLabelsSession* session, Poker::cc::CNotificationPump* pump,
                  const utilstest::CTestSkin& skin)
        : IPokerDialog(session, pump, nullptr, false), m_loader(loader), m_skin(skin)
    {
    }
    // Destroys the window while the members of this class still exist, before the base destructors
    // run.
    ~CLabelsDialog() override { CWidgetForm::destroyWindow(); }
    Poker::gui::CResLoader& resLoader() const override { return m_loader; }
    // Must match the info element that load() writes, since the label nodes are looked up under
    // this path.
    CStringUtf8 skinPath() const override { return "/info"; }
    CStringUtf8 placementKey() const override { return "/info"; }
    Poker::CLocalizedStringBundle& stringBundle() const override { return m_skin.stringBundle(); }

    Poker::gui::CResLoader& m_loader;
    const utilstest::CTestSkin& m_skin;
};

// Caption and value nodes of every row of the states whose letters are given.
std::string labelNodes(const std::string& letters)
{
    // The letters are not the state codes. Going by the row counts, 'u' with 22 belongs to state
    // 'R', 'c' with 16 to 'D' and 'n' with 8 to 'C'.
    const std::pair<char, int> counts[] = {{'a', 17}, {'r', 18}, {'s', 18}, {'u', 22}, {'c', 16}, {'n', 8}};
    std::string xml;
    for (const auto& [letter, count] : counts)
        if (letters.find(letter) != std::string::npos)
            for (int n = 1; n <= count; ++n)
                for (const char* kind : {"lblcap", "lblinfo"})
                {
                    // Row 1 of letter 'a' gives lblcap1a and lblinfo1a.
                    const std::string name = kind + std::to_string(n) + letter;
                    // The nodes are marked visible, so rows found hidden after loading were hidden
                    // by the helper and not by the skin.
                    xml += "<" + name + " visible='true'><pos x='0' y='" + std::to_string(n * 12) +
                           "' w='120' h='12'/></" + name + ">";
                }
    return xml;
}

class InfoLabels : public utilstest::ListsTest
{
protected:
    void SetUp() override
    {
        ListsTest::SetUp();
        // The provider's caches are shared between tests, and each test writes its own res.xml, so
        // data left from an earlier one must go first.
        Poker::gui::CResFSDataProvider::clearCaches();
        skin.texts({
            "common-string.none-value:=none",
            "dlg.tournament-lobby.lbl-tournament-start:=Start",
            "dlg.tournament-lobby.manual-start:=On demand",
            "dlg.tournament-lobby.system:=System",
            "dlg.tournament-lobby.lbl-rebuy-number-value:=unlimited",
            "dlg.tournament-lobby.lbl-rebuy-price-value:=%1 for %2",
            "dlg.tournament-lobby.lbl-rebuy2x-unavailable-value:=no double",
            "common-format.date-time-period:=%ld d %ld h %ld min %ld s",
        });
        // No test stores a player with this id, which is why the rank below comes out as -1.
        sources.m_playerId = 500;
    }
    void TearDown() override
    {
        // Released from user to used: the helper points to the dialog, and the dialog refers to
        // the loader.
        helper.reset();
        dialog.reset();
        loader.reset();
        Poker::gui::CResFSDataProvider::clearCaches();
        ListsTest::TearDown();
    }
    void load(const std::string& letters = "arsucn")
    {
        const QString file = dir.path() + "/res.xml";
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(("<skin><info>" + labelNodes(letters) + "</info></skin>").c_str());
        // Closing flushes the text to disk; the loader reads the same file by name just below.
        out.close();
        provider.setRootPath(CStringUtf8(dir.path().toUtf8().constData()) + "/");
        loader = std::make_unique<Poker::gui::CResLoader>(&provider, nullptr);
        loader->loadDocument(CStringUtf8(file.toUtf8().constData()));
        dialog = std::make_unique<CLabelsDialog>(*loader, &session, &pump, skin);
        // The form is created before the helper gets it, and the labels are loaded last.
        dialog->createTopLevelForm(nullptr);
        helper = std::make_unique<TournamentLobbyInfoHelper>(dialog.get(), kId);
        helper->loadLabels();
    }
    void store(const CTournamentInfoEx& u) { sources.tournaments.setTournamentInfo(u); }
    static CTournamentInfoEx record(int32_t state, int32_t type = 'S')
    {
        CTournamentInfoEx u;
        u.m_id = kId;
        u.m_state = state;
        u.m_tournamentType = type;
        u.m_start = "2026-03-05 18:00:00";
        u.m_moneyType = 'R';
        return u;
    }
    // The 1-based rows of the state whose caption and value are both shown.
    std::vector<int> shownRows(int32_t state) const
    {
        std::vector<int> rows;
        const auto& captions = helper->captionRows(state);
        const auto& values = helper->valueRows(state);
        for (size_t i = 0; i < values.size(); ++i)
        {
            const bool caption = !WIN(captions[i].control.get())->isHidden();
            const bool value = !WIN(values[i].control.get())->isHidden();
            EXPECT_EQ(caption, value) << char(state) << " row " << i + 1;
            if (value)
                rows.push_back(static_cast<int>(i) + 1);
        }
        return rows;
    }
    std::string valueText(int32_t state, size_t row) const
    {
        // Rows count from 1 as in the skin names, so row 0 must not be passed.
        return str(WIN(helper->valueRows(state)[row - 1].control.get())->text());
    }

    QTemporaryDir dir;
    Poker::gui::CResFSDataProvider provider;
    std::unique_ptr<Poker::gui::CResLoader> loader;
    CLabelsSession session;
    // Takes the address of the session, which therefore has to be declared above it.
    Poker::cc::CNotificationPump pump{&session, false};
    std::unique_ptr<CLabelsDialog> dialog;
    std::unique_ptr<TournamentLobbyInfoHelper> helper;
};

TEST_F(InfoLabels, LoadsEveryRowHiddenWithItsCaptionAndIds)
{
    load();
    const std::pair<int32_t, size_t> counts[] = {{'A', 17}, {'G', 18}, {'S', 18},
                                                 {'R', 22}, {'D', 16}, {'C', 8}};
    for (const auto& [state, count] : counts)
    {
        // The size must hold before single rows are read, so a mismatch ends the test here.
        ASSERT_EQ(helper->valueRows(state).size(), count);
        EXPECT_EQ(shownRows(state), std::vector<int>{}) << char(state);
    }
    EXPECT_TRUE(loader->hasNode("/info/lblcap1a"));
    EXPECT_EQ(str(WIN(helper->captionRows('A')[0].control.get())->text()), "Start");
    EXPECT_EQ(WIN(helper->captionRows('A')[0].control.get())->ctrlID(), 11722);
    EXPECT_EQ(WIN(helper->valueRows('S')[0].control.get())->ctrlID(), 117110);
    // Index 21 is row 22, the last one of this state.
    EXPECT_EQ(WIN(helper->valueRows('R')[21].control.get())->ctrlID(), 117169);
    EXPECT_EQ(helper->captionRows('A')[7].kind, 1);
    EXPECT_EQ(helper->captionRows('A')[16].kind, 3);
    EXPECT_EQ(helper->valueRows('C')[1].kind, 4);
}

TEST_F(InfoLabels, UpdateShowsTheRowsOfTheCurrentStateOnly)
{
    load();
    // Type 'M' is what makes the start read "On demand". Rows 8 to 13 and 17 stay hidden for this
    // record.
    CTournamentInfoEx u = record('A', 'M');
    u.m_maxPl = 90;
    store(u);
    helper->updateLabels();
    EXPECT_EQ(shownRows('A'), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 14, 15, 16}));
    EXPECT_EQ(valueText('A', 1), "On demand");
    EXPECT_EQ(valueText('A', 3), "90");

    // A change of state hides all rows of the old one and shows those of the new. With both flags
    // set, all 22 rows appear.
    u.m_state = 'R';
    u.m_flags = 0x1000 | 0x4000; // rebuys and add-on
    u.m_tournamentType = 'S';
    store(u);
    helper->updateLabels();
    EXPECT_EQ(shownRows('A'), std::vector<int>{});
    EXPECT_EQ(shownRows('R').size(), 22u);
    EXPECT_EQ(valueText('R', 10), "unlimited");
    EXPECT_EQ(valueText('R', 15), "no double");

    // The state stays 'R', so row 14 remains from the update before: rows are hidden on a change
    // of state, not whenever their condition ends.
    u.m_flags = 0x1000; // rebuys without add-on
    store(u);
    helper->updateLabels();
    const std::vector<int> shown = shownRows('R');
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 14), 1) << "a shown row is not hidden by the show list";
}

TEST_F(InfoLabels, RunningWithoutTablesAndAMissingPlayer)
{
    load();
    CTournamentInfoEx u = record('R');
    u.m_numPlayersLeft = 12;
    store(u);
    // Being registered is what fills the rank row. The player is not among the stored ones, so it
    // reads -1, followed by the 12 players left.
    sources.m_registered.insert(kId);
    helper->updateLabels();
    // With no tables stored the count reads zero, while the rows that need a table stay empty.
    EXPECT_EQ(valueText('R', 8), "0");
    EXPECT_EQ(valueText('R', 9), "");
    EXPECT_EQ(valueText('R', 22), "");
    EXPECT_EQ(valueText('R', 21), "-1/12");
    // The expected text is computed from the default levels, with the big blind twice the small
    // one: 10 would read "10/20".
    const int64_t stakes = Poker::CLevelsConfig().levelStakesForTournament(1, u).m_smallBlind;
    EXPECT_EQ(valueText('R', 7), std::to_string(stakes) + "/" + std::to_string(2 * stakes)) << "next level";
    EXPECT_EQ(shownRows('R'), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 17, 20, 21, 22}));
    EXPECT_GE(sources.m_configReads, 2) << "the levels come through the locked copy";

    // The stored record is unchanged; without the registration the rank is empty instead of
    // "-1/12".
    sources.m_registered.clear();
    helper->updateLabels();
    EXPECT_EQ(valueText('R', 21), "");
}

TEST_F(InfoLabels, CancelledShowsItsPrizesOnlyWhenPaid)
{
    load();
    // No players are stored yet, so nobody has a prize and only the row telling who cancelled is
    // shown.
    store(record('C'));
    helper->updateLabels();
    EXPECT_FALSE(helper->hasPrizeWinners());
    EXPECT_EQ(shownRows('C'), std::vector<int>{1});
    EXPECT_EQ(valueText('C', 1), "System");

    std::vector<Poker::CPlayerInTournamentInfo> players(2);
    players[0].m_id = 7;
    // Places count from 0, so this is the winner. The prize of 2500 reads "$25" in row 6 and is
    // enough to bring up all the prize rows.
    players[0].m_place = 0;
    players[0].m_mainPrizeAmount = 2500;
    players[1].m_id = 8;
    players[1].m_place = 1;
    sources.tournaments.setPlayers(kId, players);
    helper->updateLabels();
    EXPECT_TRUE(helper->hasPrizeWinners());
    EXPECT_EQ(shownRows('C'), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(valueText('C', 6), "$25");
    // The second player is stored but has no prize, which reads the same as a place nobody holds.
    EXPECT_EQ(valueText('C', 7), "none");
    EXPECT_EQ(valueText('C', 8), "none");
}

TEST_F(InfoLabels, CountdownsOfThePastShowZerosAndABadPatternIsRefused)
{
    load();
    CTournamentInfoEx u = record('G');
    // This start has already passed, so the countdown stops at zero instead of going negative.
    u.m_start = "2026-03-05 10:00:00";
    u.m_seatTime = 60;
    store(u);
    helper->updateCountdowns();
    EXPECT_EQ(valueText('G', 15), "0 d 0 h 0 min 0 s");
    u.m_start = "2026-03-06 13:01:00"; // a day, an hour and two minutes after the seat time
    store(u);
    helper->updateCountdowns();
    EXPECT_EQ(valueText('G', 16), "1 d 1 h 2 min 0 s");

    // The replacement has to repeat the none text, which the last check needs. The numbers do not
    // fit %s, so the pattern is refused and the same 1 day, 1 hour and 2 minutes appear in the
    // built-in form "1:01:02:00".
    skin.texts({"common-string.none-value:=none", "common-format.date-time-period:=%s %s %s %s"});
    helper->updateCountdowns();
    EXPECT_EQ(valueText('G', 16), "1:01:02:00");
    // A start that cannot be read gives the none text, not zeros.
    u.m_start = "bad date";
    store(u);
    helper->updateCountdowns();
    EXPECT_EQ(valueText('G', 16), "none");
}

TEST_F(InfoLabels, StatesWithoutNodesHaveNoWindowsAndUpdatesSkipThem)
{
    // Only the rows of state 'A' get nodes. The rows of other states still exist as entries, but
    // without a window.
    load("a");
    EXPECT_FALSE(WIN(helper->valueRows('C')[0].control.get())->isWindow());
    // The stored state is one without windows, so both updates must get through missing rows, and
    // they must not show the rows of 'A' instead.
    store(record('C'));
    helper->updateLabels();
    helper->updateCountdowns();
    EXPECT_EQ(shownRows('A'), std::vector<int>{});
    helper->loadLabels(); // again: the statics are reloaded in place
    EXPECT_EQ(WIN(helper->captionRows('A')[0].control.get())->ctrlID(), 11722);
}

} // namespace test_tournamentinfolabels
