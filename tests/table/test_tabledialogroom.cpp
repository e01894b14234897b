// The table window base against the local room: a test window sits at a table, walks every stored
// state and animation event the room's hands bring (without animation each update is walked at
// once; with animation the test runs every started animation to its end), and the test plays the
// player's turns through the data model as the window shows them.
#include "../cdm/datamodelharness.h"
#include "../net/nettestsupport.h"
#include "../room/roomtestsupport.h"
#include "dialogfixture.h"
#include "pokerscenefixture.h"

#include "cdm/cnotification.h"
#include "cdm/stores/cgames.h"
#include "gamestate/cclientgamestate.h"
#include "serializer/cmessage.h"
#include "utils/cdatamodelservices.h"
#include "utils/lobbydatasources.h"

#include "lum/system/cmutexguard.h"

#include <QCoreApplication>

#include <algorithm>
#include <fstream>
#include <set>
#include <tuple>

namespace dialogroomtest
{
namespace
{

using namespace cdmtest;
using dialogtest::CTestTableDialog;
using lum::base::CStringUtf8;
using Poker::CClientGameState;
using Poker::CClientSeat;
using Poker::cdm::CNotification;

constexpr int tGameState = 22;
constexpr int tPlayEx = 307;
constexpr uint32_t kTableId = 1;

const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Holdem" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="3"/>
</room>
)";

// One step of the walk: the game, the stored state and its event (-1 for the state's end marker).
using Step = std::tuple<uint32_t, uint64_t, int64_t>;

// The test window with the poker scene; it walks its game whenever the data model reports it
// updated, as the poker window does, and notes every step it takes.
class CRoomTableDialog : public CTestTableDialog
{
public:
    using CTestTableDialog::CTestTableDialog;

    std::unique_ptr<Poker::gui::CTableGraphicsSceneBase> createGraphicsScene() override
    {
        return std::make_unique<pokerscenetest::CPokerTestScene>(
            static_cast<Poker::gui::CTableGraphicsData&>(*m_graphicsData), this, this);
    }
    void handleNotification(const CNotification* n) override
    {
        CTestTableDialog::handleNotification(n);
        if (n->kind() == CNotification::ntGameUpdated && n->getObjectId() == m_tableInfo.m_tableId)
            moveToNextStep(false);
    }
    void beforeNextStep() override
    {
        CTestTableDialog::beforeNextStep();
        const Poker::cdm::CGamePosition& at = m_dataHelper->position();
        const int32_t type = m_dataHelper->animationFrame().m_event.m_type;
        if (type == Poker::atEndData)
            return;
        if (type == Poker::atEndState)
            walked.emplace(at.m_gameId, at.m_stateIndex - 1, -1);
        else
            walked.emplace(at.m_gameId, at.m_stateIndex, int64_t(at.m_eventIndex) - 1);
    }
    void parseGraphicData(bool refreshScene) override
    {
        CTestTableDialog::parseGraphicData(refreshScene);
        const Poker::CClientGameStateBase& s = m_dataHelper->drawingStateBase();
        if (s.m_clientIdx < s.m_seats.size() && s.m_seats[s.m_clientIdx].isDealt())
            dealtIn.insert(s.m_gameId);
        if (s.m_tableState == 3)
            finished.insert(s.m_gameId);
    }

    // Games the player was dealt into whose finished state the window drew.
    std::set<uint32_t> handsPlayed() const
    {
        std::set<uint32_t> played;
        for (uint32_t gameId : dealtIn)
            if (finished.count(gameId) != 0)
                played.insert(gameId);
        return played;
    }

    pokerscenetest::CPokerTestScene* pokerScene() const
    {
        return static_cast<pokerscenetest::CPokerTestScene*>(m_graphicsScene.get());
    }

    std::set<Step> walked;
    std::set<uint32_t> dealtIn;
    std::set<uint32_t> finished;
};

class DialogRoom : public dialogtest::DialogTest
{
protected:
    DialogRoom()
        // The player's time to act is far longer than a slow run needs: no turn is timed out.
        : room({"--room", roomFile(), "--seed", "7", "--bot-delay-ms", "0", "--hand-pause-ms", "0",
                "--move-seconds", "600"},
               {{"player", "pa55word", "", ""}})
    {
    }

    void SetUp() override
    {
        DialogTest::SetUp();
        h.create(room.lobbyPort(), room.caPem());
        services = std::make_unique<Poker::utils::CDataModelServices>(h.model());
        sources = std::make_unique<Poker::utils::CDataModelLobbySources>(h.model());
        // The windows read the room's stores from here on.
        Poker::utils::setModelServices(services.get());
        Poker::utils::setLobbyDataSources(sources.get());
    }
    void TearDown() override
    {
        h.onNotification = nullptr;
        m_window = nullptr;
        m_dialogs.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Poker::utils::setLobbyDataSources(nullptr);
        Poker::utils::setModelServices(nullptr);
        DialogTest::TearDown();
    }

    std::string roomFile()
    {
        const std::string file = dir.file("room.xml");
        std::ofstream(file) << kRoomXml;
        return file;
    }

    // The room's table opened in the test window, with sound.
    CRoomTableDialog& openRoomTable(const Poker::CTableInfoPermanent& table, bool animated)
    {
        auto dialog = std::make_unique<CRoomTableDialog>(&m_session, table);
        dialog->setAnimation(animated);
        dialog->setSound(true);
        dialog->setupGameData(table, 0, false);
        dialog->createTopLevelForm(nullptr);
        CRoomTableDialog& d = *dialog;
        m_dialogs.push_back(std::move(dialog));
        if (auto* widget = qobject_cast<QWidget*>(d.qObject()))
        {
            widget->show();
            widget->activateWindow();
            QApplication::setActiveWindow(widget);
            EXPECT_TRUE(QTest::qWaitForWindowActive(widget, 5000));
        }
        return d;
    }

    // Posted calls and timers run and every animation the window started is run to its end (its
    // start timer fired by the test); then, when the window shows the player's turn and nothing of
    // the player's is pending, the test acts through the data model, once per drawn state: it posts
    // a blind when asked (so that the room keeps the player dealt in), else checks, else calls a bet
    // of at most a tenth of its chips (so that the bots' all-ins do not bust it), else folds.
    void pump()
    {
        QCoreApplication::processEvents();
        if (m_window == nullptr || m_window->pokerScene() == nullptr)
            return;
        for (int i = 0; i < 10000 && m_window->pokerScene()->isAnimating(); ++i)
        {
            m_window->pokerScene()->finish();
            ++m_animationsRun;
        }
        if (m_window->pokerScene()->isAnimating())
            return;
        const Poker::gui::CGameDataHelper& helper = m_window->helper();
        const std::shared_ptr<const Poker::CClientGameStateBase> drawn = helper.drawingStatePtr();
        const auto* s = dynamic_cast<const CClientGameState*>(drawn.get());
        if (s == nullptr || drawn == m_actedOn || s->m_activeIdx != s->m_clientIdx ||
            s->m_clientIdx >= s->m_seats.size() || s->m_availableActions.empty() ||
            helper.isPlayRequestPending())
            return;
        const auto& can = s->m_availableActions;
        long long highest = 0;
        for (const auto& seat : s->m_seats)
            highest = std::max(highest, seat.m_bet);
        const CClientSeat& own = s->m_seats[s->m_clientIdx];
        const bool cheap = (highest - own.m_bet) * 10 <= own.m_cash;
        const int32_t action = can.count(7)            ? 7
                               : can.count(6)          ? 6
                               : can.count(2)          ? 2
                               : can.count(3) && cheap ? 3
                                                       : 1;
        h.model().requestPlayAction(s->m_tableId, static_cast<uint32_t>(s->m_playerEntryIdx), action, 0, {},
                                    nullptr);
        m_actedOn = drawn;
        ++m_moves;
    }

    // What the window draws and the room sent last, for a failure's message.
    std::string describe(const CRoomTableDialog& window, const CClientGameState& room) const
    {
        const auto* s = dynamic_cast<const CClientGameState*>(window.helper().drawingStatePtr().get());
        std::string text;
        for (const CClientGameState* state : {s, &room})
        {
            if (state == nullptr)
                continue;
            text += "game " + std::to_string(state->m_gameId) + " state " +
                    std::to_string(state->m_tableState) + " active " + std::to_string(state->m_activeIdx) +
                    " client " + std::to_string(state->m_clientIdx) + " actions " +
                    std::to_string(state->m_availableActions.size()) + " pause " +
                    std::to_string(state->m_tablePauseType) + "; ";
            if (state->m_clientIdx < state->m_seats.size())
                text += "own flags " + std::to_string(state->m_seats[state->m_clientIdx].m_stateFlags) + "; ";
        }
        if (const auto* scene = window.pokerScene(); scene != nullptr && scene->animationGroup() != nullptr)
            text += "group " + std::to_string(scene->animationGroup()->totalDuration()) + " ms, state " +
                    std::to_string(int(scene->animationGroup()->state())) + " at " +
                    std::to_string(scene->animationGroup()->currentTime()) + " of " +
                    std::to_string(scene->animationGroup()->animationCount()) + " timer " +
                    std::to_string(scene->startTimer() != nullptr) + "; ";
        text += "last event " + std::to_string(window.prepared.empty() ? -1 : window.prepared.back()) + "; ";
        text += "pending " + std::to_string(window.helper().isPlayRequestPending()) + " animating " +
                std::to_string(window.pokerScene() != nullptr && window.pokerScene()->isAnimating()) +
                " acted on the drawn state " + std::to_string(m_actedOn == window.helper().drawingStatePtr());
        return text;
    }

    nettest::TempDir dir;
    roomtest::Room room;
    Harness h;
    std::unique_ptr<Poker::utils::CDataModelServices> services;
    std::unique_ptr<Poker::utils::CDataModelLobbySources> sources;
    CRoomTableDialog* m_window = nullptr;
    std::shared_ptr<const Poker::CClientGameStateBase> m_actedOn;
    int m_moves = 0;
    int m_animationsRun = 0;

    void playThreeHands(bool animated);
};

TEST_F(DialogRoom, ThreeHandsAgainstTheBotsPlayThroughTheWindow)
{
    playThreeHands(false);
}

// Animated, each event's animation ends before the window takes the next step: no stall.
TEST_F(DialogRoom, ThreeHandsPlayThroughTheWindowAnimated)
{
    playThreeHands(true);
    EXPECT_GT(m_animationsRun, 0);
}

void DialogRoom::playThreeHands(bool animated)
{
    ASSERT_TRUE(h.until([&] { return startedUp(h); }, roomtest::kLimit));
    h.model().login("player", "pa55word", CStringUtf8(), '_', nullptr);
    ASSERT_TRUE(h.until([&] { return h.model().isAuthorized() && !h.model().hasPendingRequests(0); },
                        roomtest::kLimit));
    size_t from = h.mark();
    h.model().requestTablesList('H', true, nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntTablesListUpdated, from));
    from = h.mark();
    h.model().requestSubscribeTable(kTableId, 0, CStringUtf8(), nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntTableGoto, from,
                          [](const Seen& s) { return s.param("objectId") == std::to_string(kTableId); }));
    const Poker::CTableInfoPermanent table = h.model().tablesStore()->getTableInfoPermanent(kTableId);
    ASSERT_EQ(table.m_tableId, kTableId);
    ASSERT_EQ(table.m_seats, 6u);

    tabletest::takeLog();
    CRoomTableDialog& window = openRoomTable(table, animated);
    ASSERT_TRUE(window.isWindow()) << m_boxes.texts().join(" | ").toStdString();
    m_window = &window;
    const int skinLoads = window.skinLoads;

    // The room's newest state of the table, as it came.
    CClientGameState roomState;
    h.onNotification = [&](const CNotification& n)
    {
        const Poker::CMessage* m = n.message();
        if (n.kind() == CNotification::ntMessage && m != nullptr && m->typeId() == tGameState &&
            m->get<CClientGameState>("gameState").m_tableId == kTableId)
            roomState = m->get<CClientGameState>("gameState");
        for (const auto& dialog : m_dialogs)
            dialog->queueNotification(&n);
    };
    h.model().requestSitDown(kTableId, 1, -1, 1000, CStringUtf8(), nullptr);
    ASSERT_TRUE(h.until(
        [&]
        {
            pump();
            return window.handsPlayed().size() >= 3;
        },
        std::chrono::milliseconds(120000)))
        << window.handsPlayed().size() << " hands played, " << window.steps << " steps, " << m_moves
        << " moves, " << m_animationsRun << " animations; " << describe(window, roomState);
    h.collect();
    pump();
    ASSERT_FALSE(window.pokerScene()->isAnimating());

    EXPECT_GT(m_moves, 0);
    EXPECT_FALSE(m_played.empty()) << "the players' actions play their sounds";
    // Every stored state and every event of the hands played was a step of the window.
    std::set<Step> stored;
    {
        Poker::cdm::CGames& games = h.model().games();
        lum::base::system::CMutexGuard guard(games.mutex());
        for (uint32_t gameId : window.handsPlayed())
        {
            const Poker::cdm::CStoredGame* game = games.find(gameId);
            ASSERT_NE(game, nullptr) << gameId;
            for (uint64_t w = 0; w < game->m_states.size(); ++w)
            {
                stored.emplace(gameId, w, -1);
                if (w > 0)
                    for (size_t e = 0; e < game->m_states[w]->m_events.size(); ++e)
                        stored.emplace(gameId, w, int64_t(e));
            }
        }
    }
    std::vector<Step> missing;
    for (const Step& step : stored)
        if (window.walked.count(step) == 0)
            missing.push_back(step);
    EXPECT_TRUE(missing.empty()) << missing.size() << " of " << stored.size()
                                 << " steps not walked, first: game " << std::get<0>(missing.front())
                                 << " state " << std::get<1>(missing.front()) << " event "
                                 << std::get<2>(missing.front());

    // Caught up, the window draws the room's newest state: the same game, and every seat's stack.
    const Poker::CClientGameStateBase& drawn = window.helper().drawingStateBase();
    ASSERT_EQ(drawn.m_gameId, roomState.m_gameId);
    ASSERT_EQ(drawn.m_seats.size(), roomState.m_seats.size());
    EXPECT_EQ(drawn.m_clientIdx, roomState.m_clientIdx);
    EXPECT_LT(drawn.m_clientIdx, drawn.m_seats.size());
    for (size_t i = 0; i < drawn.m_seats.size(); ++i)
    {
        EXPECT_EQ(drawn.m_seats[i].m_cash, roomState.m_seats[i].m_cash) << "seat " << i;
        if (roomState.m_seats[i].isOccupied() && roomState.m_seats[i].m_cash > 0)
        {
            EXPECT_EQ(window.data().m_stackTexts.at(i).text.toStdString(),
                      window.helper().formatFunds(roomState.m_seats[i].m_cash).toStdString())
                << "seat " << i;
        }
    }

    // No seat-count mismatch, so no reload of the window.
    const std::string log = tabletest::takeLog();
    EXPECT_EQ(log.find("number of seats mismatch"), std::string::npos) << log.substr(0, 4000);
    EXPECT_EQ(window.skinLoads, skinLoads);
    // Every move was taken.
    for (const Seen& s : h.seen())
        if (s.kind == CNotification::ntResponse && s.secondMessageType == tPlayEx)
        {
            EXPECT_TRUE(s.resultCode == -1 || s.resultCode == 0) << s.resultText;
        }

    h.onNotification = nullptr;
    h.model().requestStandUpFromTable(kTableId, 0, nullptr);
    h.model().requestUnsubscribeTable(kTableId, 0, nullptr);
    ASSERT_TRUE(h.until([&] { return !h.model().hasPendingRequests(2); }));
}

} // namespace
} // namespace dialogroomtest
