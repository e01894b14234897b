// The chats against the local room: a table line sent through the chat processor comes back
// from the room and renders with its author; a lobby line becomes a row of the lobby chat.
#include "../cdm/datamodelharness.h"
#include "../net/nettestsupport.h"
#include "../room/roomtestsupport.h"

#include "cdm/cnotification.h"
#include "clientcore/notify/cnotificationpump.h"
#include "gui/base/cresfsdataprovider.h"
#include "gui/base/cresloader.h"
#include "hostwindow.h"
#include "records/room/cchatmessageinfo.h"
#include "scl/ui/widgets/cwidgetrichedit.h"
#include "serializer/cmessage.h"
#include "sessiondouble.h"
#include "table/cgamedatahelper.h"
#include "table/chat/chatprocessor.h"
#include "table/chat/lobbychatprocessor.h"
#include "tempsettings.h"
#include "utils/cdatamodelchatservices.h"
#include "utils/lobbydatasources.h"

#include <QTextBrowser>

#include <gtest/gtest.h>

#include <fstream>

namespace chatroom_test
{

using namespace cdmtest;
using lum::base::CStringUtf8;
using Poker::cdm::CNotification;

// The type number of a chat message; it selects the notifications to collect and the pending
// request to wait for.
constexpr int tChat = 0;

// The XML declaration must be the very first text of the document, so it follows the opening
// bracket of the raw string without a line break.
const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Holdem" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="3"/>
</room>
)";

struct CNoRichEvents : Poker::scl::IRichEditEvents
{
};

class ChatRoom : public ::testing::Test
{
protected:
    // roomFile() runs while room is being initialised and uses dir, so dir has to be declared
    // before room.
    ChatRoom()
        : room({"--room", roomFile(), "--seed", "7", "--bot-delay-ms", "0", "--hand-pause-ms", "0"},
               {{"player", "pa55word", "", ""}})
    {
    }
    // The chat services and lobby sources are registered as raw pointers. The destructor body runs
    // before the members are destroyed, so the pointers are cleared while their objects still
    // exist.
    ~ChatRoom() override
    {
        Poker::utils::setChatServices(nullptr);
        Poker::utils::setLobbyDataSources(nullptr);
    }

    std::string roomFile()
    {
        const std::string file = dir.file("room.xml");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its name reaches the room.
        std::ofstream(file) << kRoomXml;
        return file;
    }

    // Connects, waits for the start, logs in and then registers the model's sources and services.
    // The processors under test reach the model through these, so each test calls this first.
    void logIn()
    {
        h.create(room.lobbyPort(), room.caPem());
        ASSERT_TRUE(h.until([&] { return startedUp(h); }));
        h.model().login("player", "pa55word", CStringUtf8(), '_', nullptr);
        ASSERT_TRUE(h.until([&] { return h.model().isAuthorized() && !h.model().hasPendingRequests(0); }));
        sources = std::make_unique<Poker::utils::CDataModelLobbySources>(h.model());
        chat = std::make_unique<Poker::utils::CDataModelChatServices>(h.model());
        Poker::utils::setLobbyDataSources(sources.get());
        Poker::utils::setChatServices(chat.get());
    }

    std::unique_ptr<Poker::scl::CWidgetRichEdit> makeView(kavtest::CHostWindow& host, int y)
    {
        auto view = std::make_unique<Poker::scl::CWidgetRichEdit>(&events);
        Poker::scl::CPosition pos(10, y, 400, 120);
        // The id follows from the position, so the views of one test differ: y 10 gives 90 and y
        // 140 gives 220.
        view->create(&host.window(), pos, "", Poker::scl::CFont(), 0, 80 + y);
        // Gives the view colours 0 to 4 before a processor uses it.
        for (int i = 0; i < 5; ++i)
            view->addTextColor(Poker::scl::CColor(0xFF202020));
        return view;
    }

    Poker::testsupport::CTempSettings settings;
    nettest::TempDir dir;
    // Members are destroyed in reverse order, so the client in h goes before the room it is
    // connected to.
    roomtest::Room room;
    Harness h;
    std::unique_ptr<Poker::utils::CDataModelLobbySources> sources;
    std::unique_ptr<Poker::utils::CDataModelChatServices> chat;
    Poker::testsupport::CSessionDouble session;
    // The pump keeps the session's address, so session is declared before it.
    Poker::cc::CNotificationPump pump{&session, false};
    CNoRichEvents events;
};

TEST_F(ChatRoom, TableLineReturnsAndRendersWithItsAuthor)
{
    logIn();
    // The mark is taken before the request, so a notification that arrives before waitFor() is
    // called still counts.
    size_t from = h.mark();
    h.model().requestTablesList('H', true, nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntTablesListUpdated, from));
    h.model().requestSubscribeTable(1, 0, CStringUtf8(), nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntTableGoto, from));

    std::vector<Poker::CChatMessageInfo> heard;
    h.onNotification = [&](const CNotification& n)
    {
        const Poker::CMessage* m = n.message();
        // The message pointer is tested before it is used, and the order of the conditions matters
        // for that. Chats of other tables are ignored.
        if (n.kind() != CNotification::ntMessage || m == nullptr || m->typeId() != tChat ||
            m->get<unsigned int>("tableId") != 1)
            return;
        const auto& lines = m->elements<Poker::CChatMessageInfo>("chatMessage");
        for (size_t i = 0; i < lines.count(); ++i)
            heard.push_back(lines.at(i));
    };

    kavtest::CHostWindow host(0, &session, &pump);
    auto input = makeView(host, 10);
    auto view = makeView(host, 140);
    const Poker::CTableInfoPermanent table = h.model().tablesStore()->getTableInfoPermanent(1);
    ASSERT_EQ(table.m_tableId, 1u);
    Poker::gui::CGameDataHelper data(table, 0, false);
    Poker::utils::CChatProcessor processor(&host.dialog(), &data);
    input->appendFormattedText("hello from the chat processor");
    ASSERT_TRUE(processor.sendChat(*input));
    EXPECT_FALSE(input->isEnabled());
    const auto arrived = [&]
    {
        // The line is found by its text, because the room may send other chat lines to this table
        // as well.
        for (const Poker::CChatMessageInfo& line : heard)
            if (line.m_message == "hello from the chat processor")
                return true;
        return false;
    };
    ASSERT_TRUE(h.until(arrived));
    for (const Poker::CChatMessageInfo& line : heard)
        if (line.m_message == "hello from the chat processor")
            processor.addMessage(line, true, *view);
    // The view must hold exactly this one line, so a second copy from the room would make the
    // comparison fail.
    EXPECT_EQ(view->textWithImageNames().toStdString(), "player>hello from the chat processor");
    // The line can arrive before the reply to the request. The controls are updated once the
    // request is no longer pending, as a pending chat keeps them disabled.
    ASSERT_TRUE(h.until([&] { return !h.model().hasPendingRequestWithField(tChat, 1, "tableId", 0); }));
    processor.enableControls(input.get(), nullptr, nullptr);
    // The handler refers to heard, a local of this test, while h lives on in the fixture, so it is
    // removed before the local goes.
    h.onNotification = nullptr;
}

TEST_F(ChatRoom, LobbyLineBecomesARow)
{
    logIn();
    kavtest::CHostWindow host(0, &session, &pump);
    auto view = makeView(host, 10);
    Poker::utils::CLobbyChatProcessor processor(&host.dialog(), view.get());
    // The columns of the content's table skin.
    Poker::gui::CResFSDataProvider provider;
    provider.setRootPath(KAV_CONTENT_DIR "/skins/table/base/");
    Poker::gui::CResLoader loader(&provider, nullptr);
    loader.loadDocument(KAV_CONTENT_DIR "/skins/table/base/res.xml");
    // The columns are loaded before init(), which prepares the chat with them.
    processor.loadColumns(loader, "/table/lobbychatwindow/columns");
    ASSERT_EQ(processor.columns().size(), 3u);
    processor.init();
    EXPECT_EQ(processor.rowCount(), 0u);
    processor.sendChatMessage("hello lobby");
    ASSERT_TRUE(h.until([&] { return h.model().lobbyChat().count() == 1; }));
    // The line reaches the model first; this call turns it into a row, which refers back to
    // message 0.
    processor.updateMessages();
    EXPECT_EQ(processor.rowCount(), 1u);
    EXPECT_EQ(processor.rowMessageIndex(0), 0);
    const std::string html = processor.html().toStdString();
    EXPECT_NE(html.find(">player:</td>"), std::string::npos) << html;
    EXPECT_NE(html.find(">hello lobby</td>"), std::string::npos) << html;
    // The processor's own HTML is checked above; this checks that the text has also reached the
    // view.
    EXPECT_NE(view->browser()->toPlainText().indexOf(QStringLiteral("hello lobby")), -1);
    EXPECT_EQ(h.model().lobbyChat().message(0).m_author, "player");
}

} // namespace chatroom_test
