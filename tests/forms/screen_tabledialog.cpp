// The poker table window in a real window under Xvfb: "table-6max.png" (an empty 6-max cash
// table), "table-9max-tournament.png", "table-6max-de.png" (German) and "table-6max-chat.png" (the
// chat opened, a dealer line and a player's line with their times); "table-6max-jackpot.png" (the
// jackpot logo and amount of a jackpot table).
#include "tabledialogfixture.h"
#include "windowshot.h"

#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "clientcore/settings/cappsettings.h"
#include "config/clocalizedstringbundle.h"
#include "forms/table/chat/ctablechatpanel.h"
#include "forms/table/chat/ctablechatselectorpanel.h"
#include "forms/table/chat/tablechatpanels.h"
#include "gui/base/cskinsmanagermaps.h"
#include "records/room/cchatmessageinfo.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <QTest>

namespace tabletest
{

// The plain pictures go through shoot(). The chat test opens its table itself, because it needs
// the window for more steps before the shot.
class TableDialogScreen : public TableDialogTest
{
protected:
    void shoot(const Poker::CTableInfoPermanent& table, const char* name)
    {
        Poker::forms::CTableDialog* window = m_host.open(table);
        // A table that doesn't open usually leaves its reason in a message box, so the texts of
        // the boxes go into the failure. ASSERT returns from this helper alone: the calling test
        // carries on, and the German one still gets to change its suffixes back.
        ASSERT_NE(window, nullptr) << m_host.m_boxes.texts().join(" | ").toStdString();
        EXPECT_FALSE(formstest::saveWindowShot(window, name).isEmpty());
    }
};

TEST_F(TableDialogScreen, AnEmptySixSeatCashTable)
{
    shoot(m_host.cashTable(6), "table-6max");
}

TEST_F(TableDialogScreen, ANineSeatTournamentTable)
{
    shoot(m_host.tournamentTable(7, 9), "table-9max-tournament");
}

TEST_F(TableDialogScreen, ASixSeatCashTableWithItsJackpot)
{
    // The amount is put into the services before the table opens, so it is there when the window
    // is created.
    m_host.m_services.m_jackpotAmount = 2512345;
    Poker::CTableInfoPermanent table = m_host.cashTable(6);
    // Or-ed in, so the flags that cashTable() has set stay as they are.
    table.m_flags |= 0x8;
    shoot(table, "table-6max-jackpot");
}

TEST_F(TableDialogScreen, TheSixSeatTableInGerman)
{
    // The table window has a skins manager separate from that of the dialogs, so the suffix goes
    // into the strings of its manager 0 as well as the general bundle.
    Poker::CLocalizedStringBundle& skin =
        Poker::gui::CClientTableSkinsManager::instance().getManager(0)->m_strings;
    skin.setSuffix("de");
    Poker::CLocalizedStringBundle::instance().setSuffix("de");
    shoot(m_host.cashTable(6), "table-6max-de");
    // Both bundles outlive the test, so later tables in the same process would come out in German.
    skin.setSuffix("");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
}

TEST_F(TableDialogScreen, TheChatOpenedWithItsTimes)
{
    // The protocol is a single shared object that an earlier test may have filled already, so the
    // catalogue is registered only if a known type is absent. createMessage() below relies on it.
    if (CProtocol::instance().messageType(7) == nullptr)
        Poker::catalogue::registerCatalogue(CProtocol::instance());
    Poker::cc::CAppSettings().setBool("Settings/Chat/ShowChatTime", true);
    // The chat is registered with the window factory before the table is opened, so that the new
    // window can have it.
    Poker::forms::registerTableChat(Poker::forms::tableWindowFactory());
    const Poker::CTableInfoPermanent table = m_host.cashTable(6);
    Poker::forms::CTableDialog* window = m_host.open(table);
    ASSERT_NE(window, nullptr);
    window->buttonClicked(dynamic_cast<Poker::scl::IButton*>(at(*window, "/btnexpandchat")));
    // Keeps events running for 400 ms, so the chat can finish opening before it is looked up.
    QTest::qWait(400);
    // Two calls of the same name on two levels: the window's tableChatPanel() gives the selector,
    // and the selector's own gives the panel with the chat lines.
    auto* selector = dynamic_cast<Poker::forms::CTableChatSelectorPanel*>(window->tableChatPanel());
    ASSERT_NE(selector, nullptr);
    ASSERT_NE(selector->tableChatPanel(), nullptr);
    auto chat = CProtocol::instance().createMessage(nullptr, 0);
    chat->set<unsigned int>("tableId", table.m_tableId);
    chat->set<unsigned int>("playerEntryIdx", 0);
    // The dealer's lines have author 0 and an empty name; Bob's has an id and a name. Both kinds
    // are needed to see how each is labelled.
    const struct
    {
        uint32_t authorId;
        const char* author;
        const char* text;
    } lines[] = {{0, "", "Hand #1200 starts"}, {500, "Bob", "good luck all"}, {0, "", "Bob wins 40"}};
    for (const auto& l : lines)
    {
        Poker::CChatMessageInfo m;
        m.m_authorId = l.authorId;
        m.m_author = l.author;
        m.m_message = l.text;
        m.m_creationTime = "2026-01-01 12:30:00";
        chat->append("chatMessage", m);
    }
    Poker::cdm::CNotification n(Poker::cdm::CNotification::ntMessage);
    // The notification takes over the message, so chat is empty from here on. n itself stays alive
    // to the end of the test, past the reading of the text.
    n.setMessage(std::move(chat));
    selector->tableChatPanel()->queueNotification(&n);
    const std::string text = selector->tableChatPanel()->chatWindow().textWithImageNames().toStdString();
    // The third line has no author and must still come out as "Dealer: Bob wins 40". The leading
    // space means that something stands before the label, and the time itself isn't compared.
    EXPECT_NE(text.find(" Dealer: Bob wins 40"), std::string::npos) << text;
    EXPECT_FALSE(formstest::saveWindowShot(window, "table-6max-chat").isEmpty());
    // The setting is stored outside this test, so it is switched off again for those that follow.
    Poker::cc::CAppSettings().setBool("Settings/Chat/ShowChatTime", false);
}

} // namespace tabletest
