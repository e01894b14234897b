// The table chat panel against the local room: a line with an emoticon sent from the panel
// comes back from the room as a line of its chat window, and the edit clears on the room's
// answer.
#include "../../../cdm/datamodelharness.h"
#include "../../../net/nettestsupport.h"
#include "../../../room/roomtestsupport.h"

#include "chathostwindow.h"

#include "cdm/cnotification.h"
#include "clientcore/notify/cnotificationpump.h"
#include "forms/table/chat/ctablechatpanel.h"
#include "table/cgamedatahelper.h"
#include "serializer/cmessage.h"
#include "sessiondouble.h"
#include "tempsettings.h"
#include "utils/cdatamodelchatservices.h"
#include "utils/lobbydatasources.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <fstream>

namespace tablechatroom_test
{

using namespace cdmtest;
using lum::base::CStringUtf8;
using Poker::cdm::CNotification;

// The test subscribes to table 1 and looks it up by that id, so the id here and the one in the
// test must change together.
const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Holdem" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="3"/>
</room>
)";

class TableChatRoom : public ::testing::Test
{
protected:
    // The one account given to the room must match the name and password that the test logs in
    // with.
    TableChatRoom()
        : room({"--room", roomFile(), "--seed", "7", "--bot-delay-ms", "0", "--hand-pause-ms", "0"},
               {{"player", "pa55word", "", ""}})
    {
    }
    // This body runs before the members are destroyed, so the global service pointers are cleared
    // while chat and sources still exist and never point at freed objects.
    ~TableChatRoom() override
    {
        Poker::utils::setChatServices(nullptr);
        Poker::utils::setLobbyDataSources(nullptr);
    }

    std::string roomFile()
    {
        const std::string file = dir.file("room.xml");
        // The stream is a temporary that closes at the end of this statement, so the whole text is
        // written before the path is handed to the room.
        std::ofstream(file) << kRoomXml;
        return file;
    }

    Poker::testsupport::CTempSettings settings;
    // Must stay declared before room: room's initialiser calls roomFile(), which needs dir already
    // constructed. The reverse order of destruction also ends the room before its directory goes.
    nettest::TempDir dir;
    roomtest::Room room;
    Harness h;
    std::unique_ptr<Poker::utils::CDataModelLobbySources> sources;
    std::unique_ptr<Poker::utils::CDataModelChatServices> chat;
    Poker::testsupport::CSessionDouble session;
    Poker::cc::CNotificationPump pump{&session, false};
};

TEST_F(TableChatRoom, ALineWithAnEmoticonComesBackAndTheEditClears)
{
    h.create(room.lobbyPort(), room.caPem());
    ASSERT_TRUE(h.until([&] { return startedUp(h); }));
    h.model().login("player", "pa55word", CStringUtf8(), '_', nullptr);
    // Being authorised is not enough; the requests still pending must drain too, so that the steps
    // below start from a settled model.
    ASSERT_TRUE(h.until([&] { return h.model().isAuthorized() && !h.model().hasPendingRequests(0); }));
    sources = std::make_unique<Poker::utils::CDataModelLobbySources>(h.model());
    chat = std::make_unique<Poker::utils::CDataModelChatServices>(h.model());
    Poker::utils::setLobbyDataSources(sources.get());
    Poker::utils::setChatServices(chat.get());
    // The mark is taken before the request, so an answer that comes quickly still counts. The
    // second wait uses the same mark.
    size_t from = h.mark();
    h.model().requestTablesList('H', true, nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntTablesListUpdated, from));
    h.model().requestSubscribeTable(1, 0, CStringUtf8(), nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntTableGoto, from));

    const Poker::CTableInfoPermanent table = h.model().tablesStore()->getTableInfoPermanent(1);
    ASSERT_EQ(table.m_tableId, 1u);
    Poker::gui::CGameDataHelper data(table, 0, false);
    chathost::CChatHostWindow host(&session, &pump, &data);
    host.createTopLevelForm(nullptr);
    const Poker::forms::CTableChatContext context = host.context();
    auto* panel = static_cast<Poker::forms::CTableChatPanel*>(host.createPanel(
        &host, [context] { return new Poker::forms::CTableChatPanel(context, CStringUtf8()); }, true, true));
    ASSERT_NE(panel, nullptr);
    // Declared after data and host, so on every way out of the test the panel is destroyed before
    // the window and the game data it was given.
    std::unique_ptr<Poker::forms::CTableChatPanel> owned(panel);
    // The table window hands every notification to its panels.
    h.onNotification = [panel](const CNotification& n) { panel->queueNotification(&n); };

    panel->chatEdit().insertText(0, "nice hand ");
    // "nice hand " is ten characters, indexes 0 to 9, so index 10 puts the emoticon at the end of
    // the text.
    panel->chatEdit().insertImage(10, ":)");
    panel->buttonClicked(&panel->sendButton());
    const auto shown = [panel]
    {
        return panel->chatWindow().textWithImageNames().toStdString().find("player: nice hand :)") !=
               std::string::npos;
    };
    ASSERT_TRUE(h.until(shown)) << panel->chatWindow().textWithImageNames().toStdString();
    // Waited for separately from the line, since the test does not fix which of the two effects
    // comes first.
    ASSERT_TRUE(h.until([panel] { return !panel->chatEdit().hasText(); }));
    // One line exactly: the panel must not add its own copy of the sent text beside the one from
    // the room.
    EXPECT_EQ(panel->appendedCount(), 1u);
    // The callback holds a raw panel pointer, so it is dropped before owned destroys the panel.
    h.onNotification = nullptr;
}

} // namespace tablechatroom_test
