// The poker table window plays against the local room: the player sits at a six-seat fixed-limit
// Hold'em table (play money, no rake) and every decision leaves through the window's
// performPlayerAction by a script (call, check, bet, raise, fold, a fold confirmed in the fold
// question); every "PlayEx" the room logs carries the window's table, entry and amount, the chips
// at the table are conserved from hand to hand and the window's stack is the room's.
#include "../../../cdm/datamodelharness.h"
#include "../../../net/nettestsupport.h"
#include "../../../room/roomtestsupport.h"

#include "cdm/cnotification.h"
#include "cdm/stores/cgames.h"
#include "clientcore/notify/cnotificationpump.h"
#include "forms/table/window/ctabledialog.h"
#include "forms/table/window/ctablewindowfactory.h"
#include "gamestate/cclientgamestate.h"
#include "table/cgamedatahelper.h"
#include "lum/system/cmutexguard.h"
#include "messageboxresponder.h"
#include "serializer/cmessage.h"
#include "sessiondouble.h"
#include "tempsettings.h"
#include "utils/cdatamodelchatservices.h"
#include "utils/cdatamodelservices.h"
#include "utils/lobbydatasources.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>

namespace tableplayroom_test
{

using namespace cdmtest;
using lum::base::CStringUtf8;
using Poker::CClientGameState;
using Poker::cdm::CNotification;

constexpr uint32_t kTableId = 1;

const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Limit" game="H" pot="F" money="P" sb="5" bb="10" seats="6" players="3"/>
</room>
)";

class TablePlayRoom : public ::testing::Test
{
protected:
    TablePlayRoom()
        : room({"--room", roomFile(), "--seed", "11", "--bot-delay-ms", "0", "--hand-pause-ms", "0",
                "--move-seconds", "600"},
               {{"player", "pa55word", "", ""}})
    {
    }
    ~TablePlayRoom() override
    {
        h.onNotification = nullptr;
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Poker::forms::CTableDialogCommon::setServicesSource({});
        Poker::utils::setChatServices(nullptr);
        Poker::utils::setLobbyDataSources(nullptr);
        Poker::utils::setModelServices(nullptr);
    }

    std::string roomFile()
    {
        const std::string file = dir.file("room.xml");
        std::ofstream(file) << kRoomXml;
        return file;
    }

    // The scripted choice for the n-th decision among the allowed actions: blinds are posted,
    // otherwise the script's action when allowed, else check, else call, else fold.
    static int choose(const std::set<int32_t>& can, size_t n)
    {
        static const int script[] = {3, 2, 8, 9, 1, 1, 3, 2};
        for (int blind : {7, 6})
            if (can.count(blind) != 0)
                return blind;
        const int wanted = script[n % (sizeof(script) / sizeof(script[0]))];
        if (can.count(wanted) != 0)
            return wanted;
        for (int fallback : {2, 3, 8, 1})
            if (can.count(fallback) != 0)
                return fallback;
        return *can.begin();
    }

    // Once per drawn state in which the window shows the player's turn: the script's action
    // through the window (a fold with check allowed is asked and answered Yes).
    void act()
    {
        QCoreApplication::processEvents();
        const auto& helper = static_cast<const Poker::gui::CGameDataHelper&>(*window->dataHelper());
        const std::shared_ptr<const Poker::CClientGameStateBase> drawn = helper.drawingStatePtr();
        if (drawn == actedOn || !helper.isClientToAct() || helper.isPlayRequestPending())
            return;
        // Only once the window shows the room's newest state (not a step it still walks).
        CClientGameState newest;
        if (!helper.latestGameState(newest) || newest != static_cast<const CClientGameState&>(*drawn))
            return;
        const auto& s = static_cast<const CClientGameState&>(*drawn);
        const int action = choose(s.m_availableActions, decisions);
        ownBets.push_back(s.m_seats[s.m_clientIdx].m_bet);
        actions.push_back(action);
        window->performPlayerAction(action, true, false);
        playedGames.insert(s.m_gameId);
        actedOn = drawn;
        ++decisions;
    }

    // A field's value in a logged message ("name=[type] value" up to the escaped line break).
    static std::string field(const std::string& line, const std::string& name)
    {
        const std::regex pattern("\\\\n  " + name + "=(\\[\\w\\] )?([^\\\\\"]*)");
        std::smatch match;
        return std::regex_search(line, match, pattern) ? match[2].str() : std::string("(none)");
    }

    static long long chipsOf(const Poker::CClientGameStateBase* state)
    {
        const auto* s = dynamic_cast<const CClientGameState*>(state);
        if (s == nullptr)
            return -1;
        long long total = 0;
        for (const auto& seat : s->m_seats)
            total += seat.m_cash + seat.m_bet;
        for (long long pot : s->m_pots)
            total += pot;
        return total;
    }

    // The chips at the table (stacks, bets and pots) at the first and the last state of each
    // hand the player acted in that the room finished.
    std::map<uint32_t, std::pair<long long, long long>> chipsOfHands()
    {
        std::map<uint32_t, std::pair<long long, long long>> totals;
        Poker::cdm::CGames& games = h.model().games();
        lum::base::system::CMutexGuard guard(games.mutex());
        for (uint32_t gameId : playedGames)
        {
            const Poker::cdm::CStoredGame* game = games.find(gameId);
            if (game == nullptr || game->m_states.empty() ||
                game->m_states.back()->m_state->m_tableState != 3)
                continue;
            totals[gameId] = {chipsOf(game->m_states.front()->m_state.get()),
                              chipsOf(game->m_states.back()->m_state.get())};
        }
        return totals;
    }

    Poker::testsupport::CTempSettings settings;
    nettest::TempDir dir;
    roomtest::Room room;
    Harness h;
    Poker::testsupport::CSessionDouble session;
    Poker::testsupport::CMessageBoxResponder boxes{true};
    std::unique_ptr<Poker::utils::CDataModelLobbySources> sources;
    std::unique_ptr<Poker::utils::CDataModelServices> services;
    std::unique_ptr<Poker::utils::CDataModelChatServices> chat;
    std::unique_ptr<Poker::forms::CTableDialog> window;
    std::shared_ptr<const Poker::CClientGameStateBase> actedOn;
    std::vector<int> actions;
    std::vector<long long> ownBets;
    size_t decisions = 0;
    std::set<uint32_t> playedGames;
};

TEST_F(TablePlayRoom, ScriptedHandsThroughTheWindowSendWellFormedPlaysAndKeepTheChips)
{
    h.create(room.lobbyPort(), room.caPem());
    ASSERT_TRUE(h.until([&] { return startedUp(h); }, roomtest::kLimit));
    h.model().login("player", "pa55word", CStringUtf8(), '_', nullptr);
    ASSERT_TRUE(h.until([&] { return h.model().isAuthorized() && !h.model().hasPendingRequests(0); },
                        roomtest::kLimit));
    sources = std::make_unique<Poker::utils::CDataModelLobbySources>(h.model());
    services = std::make_unique<Poker::utils::CDataModelServices>(h.model());
    chat = std::make_unique<Poker::utils::CDataModelChatServices>(h.model());
    Poker::utils::setLobbyDataSources(sources.get());
    Poker::utils::setModelServices(services.get());
    Poker::utils::setChatServices(chat.get());
    Poker::forms::CTableDialogCommon::setServicesSource(
        [this](Poker::cdm::IClientSessionState*)
        { return Poker::forms::ITableWindowServices::forSession(&h.model()); });

    size_t from = h.mark();
    h.model().requestTablesList('H', true, nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntTablesListUpdated, from));
    from = h.mark();
    h.model().requestSubscribeTable(kTableId, 0, CStringUtf8(), nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntTableGoto, from));
    const Poker::CTableInfoPermanent table = h.model().tablesStore()->getTableInfoPermanent(kTableId);
    ASSERT_EQ(table.m_potType, 'F');

    window = std::make_unique<Poker::forms::CTableDialog>(&session, nullptr, nullptr, table);
    window->m_deleteOnClose = false;
    window->initTable(table, 0, false);
    window->setAnimation(false);
    window->createTopLevelForm(nullptr);
    ASSERT_TRUE(window->isWindow()) << boxes.texts().join(" | ").toStdString();
    window->setAnimation(false);
    h.onNotification = [this](const CNotification& n) { window->queueNotification(&n); };

    h.model().requestSitDown(kTableId, 1, -1, 1000, CStringUtf8(), nullptr);
    const size_t hands = 20;
    const bool played = h.until(
        [&]
        {
            act();
            return chipsOfHands().size() >= hands;
        },
        std::chrono::milliseconds(300000));
    ASSERT_TRUE(played) << chipsOfHands().size() << " hands finished, " << decisions << " decisions";
    // The room waits for the player's next turn; the window draws up to the room's newest state.
    const auto& helper = static_cast<const Poker::gui::CGameDataHelper&>(*window->dataHelper());
    const bool caughtUp = h.until(
        [&]
        {
            QCoreApplication::processEvents();
            CClientGameState newest;
            return !helper.isPlayRequestPending() && helper.isClientToAct() &&
                   helper.latestGameState(newest) && newest == helper.drawingState();
        },
        std::chrono::milliseconds(120000));
    h.onNotification = nullptr;
    ASSERT_TRUE(caughtUp);

    // Each decision is one "PlayEx" in the room's log with the window's table and entry, and
    // fixed-limit amounts are never typed: the funds are minus the seat's bet.
    std::vector<std::string> lines;
    {
        std::istringstream log(room.conversation());
        for (std::string line; std::getline(log, line);)
            if (line.find("\"dir\":\"in\",\"type\":\"PlayEx\"") != std::string::npos)
                lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), actions.size()) << (lines.empty() ? std::string() : lines.front());
    for (size_t i = 0; i < lines.size(); ++i)
    {
        SCOPED_TRACE(lines[i]);
        EXPECT_EQ(field(lines[i], "tableId"), std::to_string(kTableId));
        EXPECT_EQ(field(lines[i], "action"), std::to_string(actions[i]));
        EXPECT_EQ(field(lines[i], "funds"), std::to_string(-ownBets[i]));
        EXPECT_EQ(field(lines[i], "playerEntryIdx"), "0");
        EXPECT_NE(lines[i].find("cardIndexes="), std::string::npos);
    }
    std::set<int> kinds(actions.begin(), actions.end());
    for (int wanted : {1, 2, 3, 8, 9})
        EXPECT_EQ(kinds.count(wanted), 1u) << "action " << wanted << " played";
    EXPECT_GE(boxes.count(), 1) << "a fold with check allowed was asked";

    // Chips only move between stacks, bets and pots during a hand (play money: no rake).
    const auto chips = chipsOfHands();
    ASSERT_GE(chips.size(), hands);
    for (const auto& [game, ends] : chips)
    {
        EXPECT_GT(ends.first, 0) << "game " << game;
        EXPECT_EQ(ends.first, ends.second) << "game " << game;
    }

    // The window's stack is the room's.
    Poker::CClientGameStateBase latest;
    ASSERT_TRUE(window->dataHelper()->latestGameState(latest));
    const Poker::CClientGameStateBase& drawn = window->dataHelper()->drawingStateBase();
    ASSERT_LT(drawn.m_clientIdx, drawn.m_seats.size());
    ASSERT_LT(latest.m_clientIdx, latest.m_seats.size());
    EXPECT_EQ(drawn.m_seats[drawn.m_clientIdx].m_cash + drawn.m_seats[drawn.m_clientIdx].m_bet,
              latest.m_seats[latest.m_clientIdx].m_cash + latest.m_seats[latest.m_clientIdx].m_bet);
}

} // namespace tableplayroom_test
