/*
 * Builds the whole environment of a table chat panel before each test and takes it down in
 * dependency order afterwards. SetUp installs the model and options as global services, makes a
 * table and its game data helper, draws a state into the helper and opens the host window on it.
 * Tests then open panels through the host, feed them notifications with the deliver functions and
 * call settle() so that posted work runs before they check. The host and panels hold raw pointers
 * to the helper, session and pump, so panels must go before the host, and the host before the
 * helper.
 */
#pragma once
// What the table chat tests share: the recording data model (stores, sent lines, lobby chat,
// pushed notifications) installed as the chat services, the player's options, a cash table of
// Bob, Alice and Carol with the client at seat 0, and the chat host window over the table skin.

#include "../../editedskin.h"
#include "chathostwindow.h"

#include "recordingdatamodel.h"
#include "recordingoptionsmodel.h"
#include "sessiondouble.h"
#include "supportclock.h"
#include "tablefixtures.h"
#include "tempsettings.h"
#include "testcurrencies.h"

#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/notify/cnotificationpump.h"
#include "config/valueconverters.h"
#include "forms/table/chat/ctablechatpanel.h"
#include "forms/table/chat/ctablechatselectorpanel.h"
#include "gamestate/cclientgamestate.h"
#include "table/cgamedatahelper.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"
#include "utils/ichatservices.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tablechattest
{

using lum::base::CStringUtf8;
using Poker::testsupport::CTableFixtures;

class TableChatTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Poker::setDefaultConverters();
        // The protocol is a singleton that outlives each test, so the catalogue is registered only
        // when a probe for message type 7 finds nothing. Later tests in the same process skip it.
        if (CProtocol::instance().messageType(7) == nullptr)
            Poker::catalogue::registerCatalogue(CProtocol::instance());
        m_model.install();
        m_model.m_gameOptions = &m_options;
        Poker::utils::setChatServices(&m_model);
        Poker::gui::CGameDataHelperBase::setOptionsSource(&m_options);
        m_table = m_fixtures.addCashTable(CTableFixtures::kCashTableId, 'H', 'U', 5, 10, 6);
        m_helper = std::make_unique<Poker::gui::CGameDataHelper>(m_table, 0, false);
        // Needs both m_table and m_helper. It runs before the host is created, so panels find
        // seated players from the start.
        drawPlayers(0);
        m_host = std::make_unique<chathost::CChatHostWindow>(&m_session, &m_pump, m_helper.get());
        m_host->createTopLevelForm(nullptr);
        m_host->showWindowImmediately(true);
        QApplication::setActiveWindow(qobject_cast<QWidget*>(m_host->qObject()));
    }
    void TearDown() override
    {
        // Pop-ups delete themselves on a posted call: gone before the pump and the model.
        settle();
        // Panels opened by openPlainChat() are destroyed while their parent window still exists;
        // the settle() after it runs whatever their destruction posted.
        m_panels.clear();
        settle();
        m_host.reset();
        // Flushes objects waiting on deleteLater() now, before the helper and the model they may
        // still refer to are gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_helper.reset();
        // The globals are cleared while m_options and m_model are still alive, so nothing global
        // points at a member once the fixture is destroyed.
        Poker::gui::CGameDataHelperBase::setOptionsSource(nullptr);
        Poker::utils::setChatServices(nullptr);
        m_model.uninstall();
    }

    // Seats 0..2 hold Bob, Alice and Carol (players 500..502); the client sits at the seat.
    void drawPlayers(uint64_t clientSeat)
    {
        Poker::CClientGameState state(6);
        state.m_gameType = 'H';
        state.m_potType = 'U';
        state.m_tableId = m_table.m_tableId;
        state.m_gameId = CTableFixtures::kHoldemGameId;
        const char* names[] = {"Bob", "Alice", "Carol"};
        for (size_t i = 0; i < 3; ++i)
        {
            // Gives ids 500, 501 and 502 for seats 0, 1 and 2. Seats 3 to 5 of the six keep their
            // default values.
            state.m_seats[i].m_playerId = uint32_t(CTableFixtures::kClientPlayerId + i);
            state.m_seats[i].m_nick = names[i];
            state.m_seats[i].m_cash = 1000;
        }
        state.m_clientIdx = clientSeat;
        // The helper gets a clone under shared ownership, so the local state can go out of scope.
        // A later change to a state shows only after it is cloned and set again.
        m_helper->setDrawingState(std::shared_ptr<const Poker::CClientGameStateBase>(state.clone()));
    }

    static Poker::CChatMessageInfo line(uint32_t authorId, const char* author, const char* text)
    {
        Poker::CChatMessageInfo m;
        m.m_authorId = authorId;
        m.m_author = author;
        m.m_message = text;
        // A fixed time keeps the texts and pictures the same from run to run.
        m.m_creationTime = "2026-01-01 09:30:00";
        return m;
    }

    static std::unique_ptr<Poker::CMessage> chatMessage(uint32_t tableId, uint32_t entry,
                                                        const std::vector<Poker::CChatMessageInfo>& lines)
    {
        auto m = CProtocol::instance().createMessage(nullptr, 0);
        m->set<unsigned int>("tableId", tableId);
        m->set<unsigned int>("playerEntryIdx", entry);
        // Each line is appended to the same repeated field, so an empty vector gives a message
        // without chat lines.
        for (const auto& l : lines)
            m->append("chatMessage", l);
        return m;
    }

    // An "ntMessage" carrying a "Chat" of the table and entry, handed to the dialog.
    static void deliverChat(Poker::gui::IPokerDialog& dialog, uint32_t tableId, uint32_t entry,
                            const std::vector<Poker::CChatMessageInfo>& lines)
    {
        Poker::cdm::CNotification n(Poker::cdm::CNotification::ntMessage);
        n.setMessage(chatMessage(tableId, entry, lines));
        dialog.queueNotification(&n);
    }

    // The reply to a chat request of the requester: a "Result" with the code, or another type.
    static void deliverReply(Poker::gui::IPokerDialog& dialog, const void* requester, uint32_t tableId,
                             int code, bool asResult = true)
    {
        Poker::cdm::CNotification n(Poker::cdm::CNotification::ntResponse);
        // With asResult false the reply is of type 0 and carries no result code, so the code
        // argument is ignored.
        auto reply = CProtocol::instance().createMessage(nullptr, asResult ? 1 : 0);
        if (asResult)
            reply->set<int>("resultCode", code);
        n.setMessage(std::move(reply));
        // The second message stands for the request being answered: a chat of the same table,
        // always with entry 0.
        n.setSecondMessage(chatMessage(tableId, 0, {line(0, "", "request")}));
        n.setRequester(requester);
        dialog.queueNotification(&n);
    }

    // Runs the posted calls and pending events.
    static void settle()
    {
        // Several rounds, because a posted call can post another one, which a single pass might
        // leave for later.
        for (int i = 0; i < 5; ++i)
        {
            QCoreApplication::processEvents();
            QTest::qWait(1);
        }
    }

    Poker::forms::CTableChatPanel* openPlainChat()
    {
        Poker::forms::CTableChatContext c = m_host->context();
        // The static cast holds because the factory creates nothing but this type. The context is
        // captured by value, so the factory does not depend on the local c.
        auto* panel = static_cast<Poker::forms::CTableChatPanel*>(m_host->createPanel(
            m_host.get(), [c] { return new Poker::forms::CTableChatPanel(c, CStringUtf8()); }, true, true));
        m_panels.emplace_back(panel);
        settle();
        return panel;
    }

    static std::string str(const CStringUtf8& text) { return text.toStdString(); }

    // Declaration order matters from here on: m_model takes m_clock, m_fixtures takes m_model,
    // m_options takes m_optionsModel and m_pump takes m_session, so each must follow the member it
    // uses.
    Poker::testsupport::CTempSettings m_settings;
    Poker::testsupport::CSupportClock m_clock;
    Poker::testsupport::CRecordingDataModel m_model{m_clock};
    CTableFixtures m_fixtures{m_model};
    Poker::testsupport::CTestCurrencies m_currencies;
    Poker::testsupport::CRecordingOptionsModel m_optionsModel;
    Poker::cc::CAppGameOptions m_options{m_optionsModel};
    Poker::testsupport::CSessionDouble m_session;
    Poker::cc::CNotificationPump m_pump{&m_session, false};
    Poker::CTableInfoPermanent m_table;
    std::unique_ptr<Poker::gui::CGameDataHelper> m_helper;
    std::unique_ptr<chathost::CChatHostWindow> m_host;
    // Last in order, so that even without TearDown the panels are destroyed before the host.
    std::vector<std::unique_ptr<Poker::forms::CTableChatPanel>> m_panels;
};

} // namespace tablechattest
