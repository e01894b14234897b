// The custom text message panel on both back ends over recording link services, offscreen: the
// countdown, the links to tournaments, tables and the cashier, the schemes that are refused, the
// sliding panel and, at a table window, the table's skin.
#include "messagesfixture.h"

#include "forms/messages/ccustomtextmessagepanel.h"
#include "forms/messages/ccustomtextmessagepanelimpl.h"
#include "forms/messages/customtextservices.h"
#include "forms/messages/messageforms.h"
#include "forms/table/window/ctablewindowfactory.h"

#include "forms/tablehost.h"
#include "hostwindow.h"

#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/base/scltimer.h"

#include <QColor>
#include <QImage>
#include <QPointer>

#include <cstdlib>
#include <set>

namespace messagestest
{

namespace
{

using Poker::forms::CCustomTextMessagePanelBase;

// Answers the panel's questions from containers that the tests fill, and writes each request as a
// line of text into m_lines. The lines keep the order of the calls, so a test compares the whole
// vector and sees a missing, extra or misplaced request at once.
class CRecordingLinkServices : public Poker::forms::ICustomTextServices
{
public:
    bool hasTournament(uint32_t tournamentId) override { return m_tournaments.count(tournamentId) != 0; }
    bool isTournamentInfoPending(uint32_t) override { return false; }
    void requestLobbyTournamentInfo(uint32_t tournamentId, const void*) override
    {
        m_lines.push_back("GetLobbyTournamentInfo " + std::to_string(tournamentId));
    }
    bool isTournamentServerConnected(uint32_t tournamentId) override
    {
        return m_connected.count(tournamentId) != 0;
    }
    void showTournamentLobby(uint32_t tournamentId) override
    {
        m_lines.push_back("tournament lobby " + std::to_string(tournamentId));
    }
    // On a match the record is copied into out; without one out stays untouched and the answer is
    // false.
    bool tableInfo(uint32_t tableId, Poker::CTableInfo& out) override
    {
        for (const auto& t : m_tables)
            if (t.m_tableId == tableId)
            {
                out = t;
                return true;
            }
        return false;
    }
    std::vector<Poker::CTableInfo> tables(int32_t gameType) override
    {
        std::vector<Poker::CTableInfo> list;
        for (const auto& t : m_tables)
            if (t.m_gameType == gameType)
                list.push_back(t);
        return list;
    }
    int32_t gameServerStateForGameType(int32_t) override { return m_gameServerState; }
    bool isTablesListPending(int32_t gameType) override { return m_pendingLists.count(gameType) != 0; }
    void requestTablesList(int32_t gameType, const void*) override
    {
        m_lines.push_back("GetTablesList " + std::to_string(gameType));
        // The type counts as pending from here until a test clears the set. A second link to the
        // same game type therefore finds its list already on the way, and one "GetTablesList 72"
        // serves two links.
        m_pendingLists.insert(gameType);
    }
    void openTableWindow(const Poker::CTableInfo& table) override
    {
        m_lines.push_back("table window " + std::to_string(table.m_tableId));
    }
    std::shared_ptr<void> referenceServer(uint32_t objectId, int kind) override
    {
        m_lines.push_back("server " + std::to_string(kind) + " " + std::to_string(objectId));
        // The caller gets the sole owning pointer and m_refs keeps a weak one. The reference thus
        // expires as soon as the panel drops it, which is what heldReferences() counts.
        auto ref = std::make_shared<int>(0);
        m_refs.push_back(ref);
        return ref;
    }
    void openCashier() override { m_lines.push_back("cashier"); }
    void openWebPage(const CStringUtf8& url) override { m_lines.push_back("browser " + url.toStdString()); }
    bool applicationCommand(const CStringUtf8& command) override
    {
        m_lines.push_back("application " + command.toStdString());
        return true;
    }
    // References still held by a panel.
    int heldReferences() const
    {
        int held = 0;
        for (const auto& ref : m_refs)
            held += ref.expired() ? 0 : 1;
        return held;
    }

    std::set<uint32_t> m_tournaments;
    std::set<uint32_t> m_connected;
    // The lists asked for whose reply has not come (the data model asks once).
    std::set<int32_t> m_pendingLists;
    std::vector<Poker::CTableInfo> m_tables;
    int32_t m_gameServerState = 4;
    std::vector<std::string> m_lines;
    std::vector<std::weak_ptr<void>> m_refs;
};

Poker::CTableInfo tableRecord(uint32_t id, int32_t gameType)
{
    Poker::CTableInfo t;
    t.m_tableId = id;
    t.m_gameType = gameType;
    return t;
}

// Each case runs on both back ends.
class CustomTextTest : public MessagesTest, public ::testing::WithParamInterface<int>
{
protected:
    // The link services go in before any panel exists, and the same parameter picks the back end
    // of the host window here and of the panel in open().
    CustomTextTest() : m_host(GetParam(), &m_session, &m_pump, "/demo")
    {
        Poker::forms::ICustomTextServices::install(&m_links);
        // The slides run in a window on screen.
        m_host.show();
    }
    ~CustomTextTest() override
    {
        // A panel that has closed by itself is already deleted and m_panel would dangle, so
        // m_alive decides whether there is anything left to destroy. The services are taken out
        // after settle(), when the panel's last work is done.
        if (m_panel && m_alive)
            Poker::gui::IPokerDialog::destroyPanel(m_panel);
        settle();
        Poker::forms::ICustomTextServices::install(nullptr);
    }
    CCustomTextMessagePanelBase& open(int seconds, bool animated = false,
                                      const char* text = "Hello <a href=\"poker://cashier\">cashier</a>")
    {
        m_panel = m_host.dialog().createPanel(
            &m_host.window(),
            [&]() -> Poker::gui::IPokerPanel*
            {
                return CCustomTextMessagePanelBase::create(GetParam(), &m_session, &m_pump, nullptr, 0, text,
                                                           seconds, animated);
            },
            true, false);
        EXPECT_NE(m_panel, nullptr);
        // The panel interface is cast across to the window interface to reach its QObject. The
        // QPointer turns null by itself when that object is deleted.
        m_alive = dynamic_cast<Poker::scl::IWindow*>(m_panel)->qObject();
        m_panel->PanelShown();
        settle();
        return *dynamic_cast<CCustomTextMessagePanelBase*>(m_panel);
    }
    void tick()
    {
        // A timer with the panel's own id is handed straight to the handler, so one countdown step
        // runs without waiting a real second.
        Poker::scl::CTimer timer(nullptr, CCustomTextMessagePanelBase::kTimerId);
        dynamic_cast<Poker::scl::IWindow*>(m_panel)->onTimerFired(&timer);
    }
    // m_alive is tested first, so a deleted panel counts as closing and m_panel is not touched.
    bool closing() { return !m_alive || m_panel->isClosing(); }
    bool link(CCustomTextMessagePanelBase& panel, const char* url)
    {
        return panel.linkActivated(&panel.textStatic(), url);
    }
    void notify(int kind, uint32_t objectId, int32_t intParam = 0)
    {
        Poker::cdm::CNotification n(kind);
        n.setObjectId(objectId);
        n.setIntParam(intParam);
        // The notification goes to the panel's own dialog interface and not through the host
        // window.
        dynamic_cast<Poker::gui::IPokerDialog*>(m_panel)->queueNotification(&n);
    }

    // Members are destroyed in reverse order, so the services declared here outlive the host
    // window and whatever it still holds.
    CRecordingLinkServices m_links;
    kavtest::CHostWindow m_host;
    Poker::gui::IPokerPanel* m_panel = nullptr;
    QPointer<QObject> m_alive;
};

TEST_P(CustomTextTest, NoSecondsGiveThirtyTicks)
{
    // Zero and a negative time both fall back to 30. The loop makes 29 ticks, which leave the
    // panel open, and the thirtieth closes it.
    for (int seconds : {0, -5})
    {
        CCustomTextMessagePanelBase& panel = open(seconds);
        EXPECT_EQ(panel.secondsLeft(), 30);
        for (int n = 1; n < 30; ++n)
            tick();
        EXPECT_FALSE(closing());
        tick();
        EXPECT_TRUE(closing());
        settle();
        EXPECT_TRUE(QTest::qWaitFor([this] { return m_alive.isNull(); }, 5000));
        // The panel has deleted itself, so the pointer is dropped before the next round opens
        // another one.
        m_panel = nullptr;
    }
}

TEST_P(CustomTextTest, ATournamentLinkOpensItsLobbyOnceItsDataArrives)
{
    CCustomTextMessagePanelBase& panel = open(10);
    // The upper-case word and the slash at the end are accepted: the number 12 is still found and
    // its data is asked for.
    EXPECT_TRUE(link(panel, "poker://TOURNAMENT/12/"));
    EXPECT_EQ(m_links.m_lines, std::vector<std::string>{"GetLobbyTournamentInfo 12"});
    // This update comes while the tournament is still unknown, so nothing opens and the link keeps
    // waiting. Once 12 is known the next update opens the lobby, and the one after it opens
    // nothing more, because the link has been used up.
    notify(Poker::cdm::CNotification::ntTournamentUpdated, 12);
    EXPECT_EQ(m_links.m_lines.size(), 1u);
    m_links.m_tournaments.insert(12);
    notify(Poker::cdm::CNotification::ntTournamentUpdated, 12);
    notify(Poker::cdm::CNotification::ntTournamentUpdated, 12);
    EXPECT_EQ(m_links.m_lines,
              (std::vector<std::string>{"GetLobbyTournamentInfo 12", "tournament lobby 12"}));
    // Zero or no number: handled, nothing done.
    m_links.m_lines.clear();
    EXPECT_TRUE(link(panel, "poker://tournament/0"));
    EXPECT_TRUE(link(panel, "poker://tournament/x1"));
    EXPECT_TRUE(m_links.m_lines.empty());
}

TEST_P(CustomTextTest, TableLinksOpenTheirTableAfterItsData)
{
    CCustomTextMessagePanelBase& panel = open(10);
    // A tournament table: the table after the tournament's data.
    link(panel, "poker://table/7/12");
    // The character 'H' has the code 72, so this is the same game type that the cash links below
    // write as a number.
    m_links.m_tables.push_back(tableRecord(7, 'H'));
    m_links.m_tournaments.insert(12);
    m_links.m_connected.insert(12);
    // The table, the tournament and its server connection are all in place before the update
    // arrives. The line "server 1 12" comes from the click itself, when the link took its
    // reference to the tournament's server.
    notify(Poker::cdm::CNotification::ntTournamentUpdated, 12);
    EXPECT_EQ(m_links.m_lines, (std::vector<std::string>{"server 1 12", "table window 7"}));
    // A cash table: after its game type's list; one that is not listed is dropped.
    m_links.m_lines.clear();
    // The parts of the link are the table id, the tournament id and the game type. A tournament id
    // of 0 marks a cash table, which is looked up in the list of game type 72.
    link(panel, "poker://table/7/0/72");
    link(panel, "poker://table/8/0/72");
    m_links.m_tables = {tableRecord(7, 72)};
    // The reply has come, so the type stops being pending before the panel hears of the update.
    m_links.m_pendingLists.clear();
    notify(Poker::cdm::CNotification::ntTablesListUpdated, 0, 72);
    // Each link takes its own server reference, but the list is asked for once. Table 7 is in the
    // list and opens; table 8 is not, and it must leave the waiting tables too.
    EXPECT_EQ(m_links.m_lines,
              (std::vector<std::string>{"server 0 7", "GetTablesList 72", "server 0 8", "table window 7"}));
    EXPECT_TRUE(panel.pendingCashTables().empty());
    // A table id alone does nothing.
    m_links.m_lines.clear();
    EXPECT_TRUE(link(panel, "poker://table/7"));
    EXPECT_TRUE(m_links.m_lines.empty());
}

TEST_P(CustomTextTest, TheCashierAndTheSchemes)
{
    // Six links leave four lines. The cashier opens whatever the case of its name or the path
    // behind it, https goes to the browser, and ftp and javascript leave no trace. A poker link
    // with an unknown word goes on as an application command.
    CCustomTextMessagePanelBase& panel = open(10);
    link(panel, "poker://cashier/deposit");
    link(panel, "poker://Cashier");
    link(panel, "https://room.example/promo");
    link(panel, "ftp://room.example/file");
    link(panel, "javascript:alert(1)");
    link(panel, "poker://lobby-chat");
    EXPECT_EQ(m_links.m_lines,
              (std::vector<std::string>{"cashier", "cashier", "browser https://room.example/promo",
                                        "application lobby-chat"}));
}

TEST_P(CustomTextTest, ClosingReleasesTheServerReferences)
{
    CCustomTextMessagePanelBase& panel = open(10);
    // The tournament's data never arrives in this test, so the link is still waiting and holds its
    // server reference until the panel goes.
    link(panel, "poker://table/7/12");
    EXPECT_EQ(m_links.heldReferences(), 1);
    m_panel->ClosePanel(0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_alive.isNull(); }, 5000));
    m_panel = nullptr;
    EXPECT_EQ(m_links.heldReferences(), 0);
}

TEST_P(CustomTextTest, TheSlidingPanelClosesOnlyAfterSlidingOut)
{
    CCustomTextMessagePanelBase& panel = open(1, true);
    // The text is hidden until the panel has slid in, so its appearance marks the end of the
    // slide.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Poker::scl::WIN(&panel.textStatic())->isHidden(); }, 5000));
    // This tick uses up the single second. The panel must not be closing yet, since it first has
    // to slide out, and the wait below covers that.
    tick();
    EXPECT_FALSE(closing());
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_alive.isNull() || m_panel->isClosing(); }, 5000));
}

// The two values are the two back ends, so each TEST_P above runs twice.
INSTANTIATE_TEST_SUITE_P(BothBackEnds, CustomTextTest, ::testing::Values(0, 1));

// Over the lobby, the links take the skin's link colour, readable on the dark panel: their
// underline is drawn in it.
TEST_F(MessagesTest, TheLobbyMessagesLinksTakeTheSkinsLinkColour)
{
    kavtest::CHostWindow host(0, &m_session, &m_pump, "/mainlobby");
    auto* panel = host.addPanel(
        [this]() -> Poker::gui::IPokerPanel*
        {
            return CCustomTextMessagePanelBase::create(
                0, &m_session, &m_pump, nullptr, 0,
                "<a href=\"poker://cashier\">the cashier and its bonus</a>", 30, false);
        });
    ASSERT_NE(panel, nullptr);
    panel->PanelShown();
    host.show();
    const QRgb link = QColor(QStringLiteral("#7FB6F0")).rgb();
    // Counts the pixels close to the link colour, adding up the differences in red, green and
    // blue. #7FB6F0 is 127, 182, 240: a pixel of 135, 174, 248 differs by 8 + 8 + 8 = 24 and still
    // counts, while one more step in a channel does not.
    const auto linkPixels = [&]
    {
        const QImage shot = host.grab().convertToFormat(QImage::Format_RGB32);
        int drawn = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
            {
                const QRgb p = shot.pixel(x, y);
                drawn += std::abs(qRed(p) - qRed(link)) + std::abs(qGreen(p) - qGreen(link)) +
                                     std::abs(qBlue(p) - qBlue(link)) <=
                                 24
                             ? 1
                             : 0;
            }
        return drawn;
    };
    // The text shows once the panel has come in: a loaded machine takes longer.
    int drawn = 0;
    (void)QTest::qWaitFor([&] { return (drawn = linkPixels()) > 40; }, 10000);
    // The result of the wait is dropped because drawn keeps the last count; on a timeout this
    // check fails and prints that number.
    EXPECT_GT(drawn, 40) << "pixels in the link colour";
}

// At a table window the panel takes the table's skin.
TEST_F(MessagesTest, AtATableThePanelTakesTheTableSkin)
{
    kavtest::CTableHost host;
    Poker::forms::registerMessageForms(Poker::forms::tableWindowFactory());
    Poker::forms::CTableDialog* window = host.open(host.cashTable());
    ASSERT_NE(window, nullptr);
    Poker::cdm::CNotification n(Poker::cdm::CNotification::ntLobbyCustomTextMessage);
    n.setObjectId(host.kTableId);
    // The low bits are the seconds, which the panel reports as 20 below.
    n.setIntParam(0x20000 | 20);
    n.setTag("Welcome to the table");
    window->queueNotification(&n);
    settle();
    // Queueing the notification returns no panel, so it is looked for among the window's panels by
    // its type.
    CCustomTextMessagePanelBase* panel = nullptr;
    for (Poker::gui::IPokerPanel* p : window->panels())
        if (auto* custom = dynamic_cast<CCustomTextMessagePanelBase*>(p))
            panel = custom;
    ASSERT_NE(panel, nullptr);
    auto* dialog = dynamic_cast<Poker::gui::IPokerDialog*>(panel);
    // The addresses are compared: the panel must use the window's very own resource loader, not
    // another one with equal content.
    EXPECT_EQ(&dialog->resLoader(), &window->resLoader());
    EXPECT_EQ(panel->tableId(), host.kTableId);
    EXPECT_EQ(panel->secondsLeft(), 20);
}

} // namespace

} // namespace messagestest
