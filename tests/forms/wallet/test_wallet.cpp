// The wallet panel over the recording wallet services, offscreen: its rows by currency, the
// logged-out state, the tickets reply, the list's fitting rows, the requests, the close paths and
// the busy cursor of the balance's web request.
#include "walletfixture.h"

#include "../editedskin.h"

#include "forms/wallet/cwalletpanel.h"

#include "catalogue/catalogue.h"
#include "clientcore/web/cwebservicesdataitem.h"
#include "gui/ui/ipokerdialog.h"
#include "records/tournament/cgrantticketinfo.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <QPointer>

#include <mutex>

namespace wallettest
{

namespace
{

using Poker::forms::CWalletPanel;

// Creates an empty message of the named type. The name must be a registered one, because the id is
// read straight from the looked-up type.
std::unique_ptr<Poker::CMessage> message(const char* type)
{
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       // Another test in the same process may have registered the catalogue
                       // already, so a known type is looked up first; call_once alone covers only
                       // this function.
                       if (CProtocol::instance().messageType("Result") == nullptr)
                           Poker::catalogue::registerCatalogue(CProtocol::instance());
                   });
    return CProtocol::instance().createMessage(nullptr, CProtocol::instance().messageType(type)->id());
}

// Builds a real money ticket. The amount is in hundredths, so 200 reads as $2, and status 'A' is
// the one that the panel lists.
Poker::CGrantTicketInfo ticket(uint32_t id, const char* name, int32_t status, const char* expires,
                               long long amount)
{
    Poker::CGrantTicketInfo t;
    t.m_id = id;
    t.m_name = name;
    t.m_status = status;
    t.m_expirationDate = expires;
    t.m_amount = amount;
    t.m_moneyType = 'R';
    return t;
}

// Opens one wallet panel at a time on a host window and follows its life through two members.
// m_panel is a plain pointer that may be used only while m_widget is set; m_widget is a QPointer,
// which Qt clears when the widget is deleted.
class WalletPanelTest : public WalletTest
{
protected:
    WalletPanelTest() : m_host(0, &m_session, &m_pump, "/demo") {}
    ~WalletPanelTest() override
    {
        // Destroys the panel only if it is still there, since a test may have closed it. The
        // deletions then run while the host window, a member, still exists.
        if (m_panel && m_widget)
            Poker::gui::IPokerDialog::destroyPanel(m_panel);
        settle();
    }

    // Overwrites m_panel and m_widget, so a test that opens several panels must destroy the
    // previous one first.
    CWalletPanel& open(const char* path = "/wallet_panel")
    {
        m_panel = m_host.dialog().createPanel(
            &m_host.window(),
            [this, path]() -> Poker::gui::IPokerPanel*
            { return new CWalletPanel(&m_session, &m_pump, nullptr, path); },
            true, false);
        EXPECT_NE(m_panel, nullptr);
        auto& wallet = *dynamic_cast<CWalletPanel*>(m_panel);
        m_widget = widgetOf(wallet);
        return wallet;
    }
    // The panel began to close (it slides out, then goes).
    bool closing()
    {
        settle();
        // The widget is checked first because the panel may be read only while its widget lives.
        return !m_widget || m_panel->isClosing();
    }
    // It is gone once it has slid out.
    bool closed()
    {
        // Without a close in progress there is nothing to wait for, so a panel that stays open
        // fails at once instead of after five seconds.
        if (!closing())
            return false;
        const bool gone = QTest::qWaitFor([this] { return m_widget.isNull(); }, 5000);
        // The panel went with its widget, so the pointer is dropped and nothing can use it
        // afterwards.
        if (gone)
            m_panel = nullptr;
        return gone;
    }
    // Queues a response with these tickets straight to the panel, naming the panel as requester
    // and carrying the request as the second message. An empty list gives a reply without items.
    void answerTickets(CWalletPanel& wallet, const std::vector<Poker::CGrantTicketInfo>& items)
    {
        Poker::cdm::CNotification n(Poker::cdm::CNotification::ntResponse);
        auto reply = message("GrantTicketListResponse");
        for (const auto& t : items)
            reply->append("items", t);
        n.setMessage(std::move(reply));
        n.setSecondMessage(message("GrantTicketListRequest"));
        n.setRequester(static_cast<const Poker::cc::IQueuedNotificationSink*>(&wallet));
        wallet.queueNotification(&n);
    }
    // The types of the rows in order.
    static std::string rowTypes(const CWalletPanel& wallet)
    {
        // Each row adds its money type as one character, so "Rf" means an 'R' row followed by an
        // 'f' row.
        std::string types;
        for (const auto& row : wallet.moneyRows())
            types += char(row->moneyType);
        return types;
    }

    // Built after the base fixture, so the session and pump it takes exist already and outlive it.
    kavtest::CHostWindow m_host;
    Poker::gui::IPokerPanel* m_panel = nullptr;
    QPointer<QWidget> m_widget;
};

TEST_F(WalletPanelTest, EachSkinRowGetsItsCurrencyButPlayMoneyNever)
{
    // A skin with a row for play money as well.
    const CEditedSkin skin(
        SkinEdits{{"<money type=\"A\">",
                   "<money type=\"P\"><caption><pos x=\"40\" y=\"224\" w=\"100\" h=\"20\"/></caption>"
                   "<value><pos x=\"200\" y=\"224\" w=\"100\" h=\"20\"/></value><info><pos x=\"40\" "
                   "y=\"244\" w=\"100\" h=\"16\"/></info></money>"
                   "<money type=\"A\">"}});
    CWalletPanel& wallet = open();
    // The skin now has a 'P' row and the services offer a 'P' currency, yet no such row appears.
    // The skin's 'A' row is left out too, because the default currencies have no 'A'.
    EXPECT_EQ(rowTypes(wallet), "Rf");
    const auto& dollars = *wallet.moneyRows()[0];
    EXPECT_EQ(text(*Poker::scl::WIN(dollars.caption.get())), "US dollars");
    // 123456 hundredths show with their cents, while the 20000 in play below shows as a plain
    // $200.
    EXPECT_EQ(text(*Poker::scl::WIN(dollars.value.get())), "$1234.56");
    ASSERT_TRUE(dollars.hasInPlay);
    EXPECT_EQ(text(*Poker::scl::WIN(dollars.playCaption.get())), "In play");
    EXPECT_EQ(text(*Poker::scl::WIN(dollars.playValue.get())), "$200");
    // The whole list is compared, so opening the panel must send exactly these three requests, in
    // this order and each with a requester.
    EXPECT_EQ(m_services.m_lines,
              (std::vector<std::string>{"GrantTicketListRequest requester", "GetBalance requester",
                                        "GetCurrencyList requester"}));
    EXPECT_EQ(m_services.m_listeners.size(), 1u);
}

TEST_F(WalletPanelTest, AMissingCaptionFallsBackToTheCurrencyName)
{
    // With an 'A' currency present, the skin's 'A' row appears as the third one. It has no caption
    // text of its own, so the currency's name is shown.
    m_services.m_currencies.push_back(CRecordingWalletServices::currency(4, 'A', "Diamonds"));
    CWalletPanel& wallet = open();
    ASSERT_EQ(rowTypes(wallet), "RfA");
    EXPECT_EQ(text(*Poker::scl::WIN(wallet.moneyRows()[2]->caption.get())), "Diamonds");
    EXPECT_FALSE(wallet.moneyRows()[2]->hasInPlay);
}

TEST_F(WalletPanelTest, LoggedOutTheRowsHideWithEmptyValues)
{
    // The services still return money while logged out, so the empty values come from the login
    // state and not from a zero balance.
    m_services.m_loggedIn = false;
    CWalletPanel& wallet = open();
    ASSERT_FALSE(wallet.moneyRows().empty());
    for (const auto& row : wallet.moneyRows())
    {
        EXPECT_TRUE(Poker::scl::WIN(row->caption.get())->isHidden());
        EXPECT_TRUE(Poker::scl::WIN(row->value.get())->isHidden());
        EXPECT_EQ(text(*Poker::scl::WIN(row->value.get())), "");
        if (row->hasInPlay)
        {
            EXPECT_EQ(text(*Poker::scl::WIN(row->playValue.get())), "");
        }
    }
    // A balance update after the login shows them.
    m_services.m_loggedIn = true;
    // The login flag changes before the notification, because the panel asks for the state while
    // it handles the update.
    Poker::cdm::CNotification account(Poker::cdm::CNotification::ntAccountUpdated);
    wallet.queueNotification(&account);
    EXPECT_FALSE(Poker::scl::WIN(wallet.moneyRows()[0]->value.get())->isHidden());
    EXPECT_EQ(text(*Poker::scl::WIN(wallet.moneyRows()[0]->value.get())), "$1234.56");
}

TEST_F(WalletPanelTest, OnlyActiveTicketsAreListedByExpiryThenAmount)
{
    CWalletPanel& wallet = open();
    // Before any reply the panel shows the empty text in place of the list.
    EXPECT_EQ(wallet.ticketCount(), 0u);
    EXPECT_FALSE(Poker::scl::WIN(&wallet.noTickets())->isHidden());
    EXPECT_TRUE(Poker::scl::WIN(&wallet.ticketsList())->isHidden());
    // Used and Pending drop out by status. Small and Big expire on the same day, so the amount
    // decides and 200 comes before 900; Late expires a month later and comes last.
    answerTickets(wallet, {ticket(1, "Late", 'A', "2026-03-01 00:00:00", 500),
                           ticket(2, "Used", 'U', "2026-01-05 00:00:00", 100),
                           ticket(3, "Big", 'A', "2026-02-01 00:00:00", 900),
                           ticket(4, "Small", 'A', "2026-02-01 00:00:00", 200),
                           ticket(5, "Pending", 'P', "2026-01-02 00:00:00", 100)});
    std::vector<std::string> names;
    for (const auto& t : wallet.tickets())
        names.push_back(t.m_name.c_str());
    EXPECT_EQ(names, (std::vector<std::string>{"Small", "Big", "Late"}));
    // This counts the tickets kept, not the rows that fit into the list.
    EXPECT_EQ(wallet.ticketCount(), 3u);
    EXPECT_TRUE(Poker::scl::WIN(&wallet.noTickets())->isHidden());
    EXPECT_FALSE(Poker::scl::WIN(&wallet.ticketsList())->isHidden());
    Poker::scl::CTouchedListViewCellData cell;
    wallet.listViewCellData(&wallet.ticketsList(), 0, 0, false, cell);
    EXPECT_EQ(cell.leftText.toStdString(), "Small · $2");
    EXPECT_FALSE(cell.leftImage.isEmpty());
    // The list of 80 with cells of 40 shows two of the three.
    EXPECT_EQ(wallet.listViewRowCount(&wallet.ticketsList()), 2);
}

TEST_F(WalletPanelTest, TheListShowsOnlyTheRowsThatFit)
{
    struct Case
    {
        int listHeight;
        int rows;
    };
    // 300 / 64 = 4.69 rounds to 5; 288 / 64 = 4.5 rounds to 5; 280 / 64 = 4.38 to 4.
    for (const Case& c : {Case{300, 5}, Case{288, 5}, Case{280, 4}, Case{64, 1}})
    {
        const std::string h = std::to_string(c.listHeight);
        // Two edits work together: one sets the list height of the case, the other makes each cell
        // 64 high.
        const CEditedSkin skin(
            SkinEdits{{"<lst_tickets><pos x=\"40\" y=\"268\" w=\"312\" h=\"80\"/>",
                       "<lst_tickets><pos x=\"40\" y=\"268\" w=\"312\" h=\"" + h + "\"/>"},
                      {"<cell><pos w=\"312\" h=\"40\"/>", "<cell><pos w=\"312\" h=\"64\"/>"}});
        CWalletPanel& wallet = open();
        std::vector<Poker::CGrantTicketInfo> many;
        // Eight tickets are more than the largest case can show, so the height sets the row count
        // and not the number of tickets.
        for (uint32_t n = 1; n <= 8; ++n)
            many.push_back(ticket(n, "T", 'A', "2026-05-01 00:00:00", n));
        answerTickets(wallet, many);
        EXPECT_EQ(wallet.listViewRowCount(&wallet.ticketsList()), c.rows) << h;
        // The panel goes while the edited skin is still in place, and its deletion is finished
        // before the next round opens another.
        Poker::gui::IPokerDialog::destroyPanel(m_panel);
        settle();
    }
}

TEST_F(WalletPanelTest, AClickOutsideTheTextBackgroundCloses)
{
    CWalletPanel& wallet = open();
    QWidget* widget = widgetOf(wallet);
    // The first click lands in the middle of the text background and must leave the panel open;
    // the second, near the corner, lies outside it.
    const QRect inside = Poker::scl::WIN(&wallet.textBackground())->windowRect().toQRect();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, inside.center());
    EXPECT_FALSE(closing());
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    EXPECT_TRUE(closed());
    // A listener left behind would be a dangling pointer in the services.
    EXPECT_TRUE(m_services.m_listeners.empty());
}

TEST_F(WalletPanelTest, TheButtonsOpenTheAccountPageAndClose)
{
    CWalletPanel& wallet = open();
    // Opening the panel has recorded its three requests, so they are cleared and only the click's
    // own line is compared.
    m_services.m_lines.clear();
    QTest::mouseClick(widgetOf(*Poker::scl::WIN(&wallet.accountButton())), Qt::LeftButton);
    EXPECT_EQ(m_services.m_lines, std::vector<std::string>{"account page"});
    EXPECT_FALSE(closing());
    QTest::mouseClick(widgetOf(*Poker::scl::WIN(&wallet.closeButton())), Qt::LeftButton);
    EXPECT_TRUE(closed());
}

TEST_F(WalletPanelTest, ALogoutCloses)
{
    CWalletPanel& wallet = open();
    // The notification alone does not close the panel. The same one is sent twice, and only the
    // second, with the login flag off, has an effect.
    Poker::cdm::CNotification n(Poker::cdm::CNotification::ntAuthorizationStateUpdated);
    wallet.queueNotification(&n);
    EXPECT_FALSE(closing());
    m_services.m_loggedIn = false;
    wallet.queueNotification(&n);
    EXPECT_TRUE(closed());
}

TEST_F(WalletPanelTest, TheBalanceRequestSetsAndClearsTheBusyCursor)
{
    CWalletPanel& wallet = open();
    ASSERT_EQ(m_services.m_listeners.size(), 1u);
    Poker::cc::IWebServicesRequestorEvents* listener = m_services.m_listeners.front();
    // Type 7 stands for some other request; only the balance request's type may change the cursor.
    listener->webServiceRequestStarted(nullptr, 7, 1);
    EXPECT_NE(widgetOf(wallet)->cursor().shape(), Qt::BusyCursor);
    listener->webServiceRequestStarted(nullptr, CWalletPanel::kBalanceRequestType, 2);
    EXPECT_EQ(widgetOf(wallet)->cursor().shape(), Qt::BusyCursor);
    // The completion carries the same type and id as the start above, and it restores the cursor.
    listener->webServiceRequestComplete(nullptr, CWalletPanel::kBalanceRequestType, 2, true, {});
    EXPECT_NE(widgetOf(wallet)->cursor().shape(), Qt::BusyCursor);
}

TEST_F(WalletPanelTest, TheTableWalletCountsNoTicketsBeforeTheReply)
{
    // The edit puts a tickets button in front of the account button, so the panel has a control on
    // which to show its count.
    const CEditedSkin skin(
        SkinEdits{{"<btn_account><pos x=\"40\" y=\"240\"",
                   "<btn_tickets><pos x=\"40\" y=\"200\" w=\"120\" h=\"32\"/><font face=\"DejaVu Sans\" "
                   "size=\"10\" color=\"#F2F4F7\"/><img "
                   "src=\"button-secondary.png\"/></btn_tickets><btn_account><pos x=\"40\" y=\"240\""}});
    CWalletPanel& wallet = open("/wallet_table_panel");
    EXPECT_EQ(wallet.skinPath().toStdString(), "/wallet_table_panel");
    EXPECT_EQ(wallet.ticketCount(), 0u);
    ASSERT_TRUE(Poker::scl::WIN(&wallet.ticketsButton())->isWindow());
    // The caption carries a count of zero before any reply, and the reply below updates it in
    // place.
    EXPECT_EQ(text(*Poker::scl::WIN(&wallet.ticketsButton())), "Tickets (0)");
    answerTickets(wallet, {ticket(1, "A", 'A', "2026-05-01 00:00:00", 1)});
    EXPECT_EQ(text(*Poker::scl::WIN(&wallet.ticketsButton())), "Tickets (1)");
}

} // namespace

} // namespace wallettest
