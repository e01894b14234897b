// The exit and welcome panels, the tables-layout menu and the anti-bot prompt on the table host.
#include "sidepanelsfixture.h"

#include "../../editedskin.h"

#include "forms/options/ctableslayoutnamedialog.h"
#include "forms/table/panels/cantibotcodedialog.h"
#include "forms/table/panels/ctableexitpanel.h"
#include "forms/table/panels/ctablelayoutmenucontainer.h"
#include "forms/table/panels/ctablewelcomepanel.h"
#include "gamestate/cclientgamestate.h"
#include "scl/ui/iedit.h"
#include "scl/ui/imenuitem.h"
#include "table/cgamedatahelperbase.h"

#include <QApplication>
#include <QTimer>

namespace sidepanelstest
{

using Poker::forms::CAntiBotCodeDialog;
using Poker::forms::CTableExitPanel;
using Poker::forms::CTableLayoutMenuContainer;
using Poker::forms::CTableWelcomePanel;

// Adds nothing to the base fixture; the type of its own gives these tests a suite name of their
// own.
class SmallPanelsTest : public SidePanelsTest
{
};

// Leave works in two steps: the panel closes at once, and the window hears of the button only when
// the pending events run. The window's reaction therefore does not run inside the click handler of
// a panel that is closing.
TEST_F(SmallPanelsTest, ExitLeaveClosesThePanelThenTheWindowHearsItsLeaveButton)
{
    CRecordingTableWindow* window = open(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    auto* panel = dynamic_cast<CTableExitPanel*>(Poker::forms::tableWindowFactory().exitPanel(*window));
    ASSERT_NE(panel, nullptr) << m_host.m_boxes.texts().join(" | ").toStdString();
    // One exit panel at a time: a second request goes to the lobby directly.
    EXPECT_EQ(Poker::forms::tableWindowFactory().exitPanel(*window), nullptr);
    panel->buttonClicked(&panel->leaveButton());
    EXPECT_TRUE(panel->isClosing());
    EXPECT_EQ(resultOf(panel), 0);
    // Checked before settle, since after it an immediate call could no longer be told from a
    // deferred one.
    EXPECT_TRUE(window->m_buttons.empty());
    settle();
    EXPECT_EQ(window->m_buttons, std::vector<int>{7});
}

// The text background is the border: a press two units inside its corner keeps the panel open, and
// one two units past its right edge closes it. Running the pending events afterwards shows that no
// leave was queued.
TEST_F(SmallPanelsTest, ExitCancelAndClicksOutsideCloseWithoutAction)
{
    CRecordingTableWindow* window = open(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    auto* panel = dynamic_cast<CTableExitPanel*>(Poker::forms::tableWindowFactory().exitPanel(*window));
    ASSERT_NE(panel, nullptr);
    const Poker::scl::CPosition bg = Poker::scl::WIN(&panel->textBackground())->windowRect();
    panel->mousePressed(Poker::scl::CPoint(bg.x + 2, bg.y + 2), true, false);
    EXPECT_FALSE(panel->isClosing());
    panel->mousePressed(Poker::scl::CPoint(bg.x + bg.width + 2, 1), true, false);
    EXPECT_TRUE(panel->isClosing());
    settle();
    EXPECT_TRUE(window->m_buttons.empty());
}

TEST_F(SmallPanelsTest, WelcomeNamesThePlayerAndClosesOnItsTimer)
{
    CRecordingTableWindow* window = open(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    Poker::CClientGameState state(6);
    state.m_tableId = kavtest::CTableHost::kTableId;
    state.m_seats[2].m_nick = "Kira";
    // The own seat is what the greeting goes by, so the index has to point at the seat that was
    // given the name.
    state.m_clientIdx = 2;
    window->dataHelper()->setDrawingState(std::shared_ptr<const Poker::CClientGameStateBase>(state.clone()));
    auto* panel = dynamic_cast<CTableWelcomePanel*>(Poker::forms::tableWindowFactory().welcomePanel(*window));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->timeoutMs(), CTableWelcomePanel::kDefaultTimeoutMs);
    EXPECT_NE(Poker::scl::WIN(&panel->message())->text().toStdString().find("Kira"), std::string::npos);
    // One welcome panel at a time: the factory returns null while the first is there.
    EXPECT_EQ(Poker::forms::tableWindowFactory().welcomePanel(*window), nullptr);
    ASSERT_TRUE(Poker::testsupport::fireTimer(*panel, CTableWelcomePanel::kCloseTimer));
    EXPECT_TRUE(panel->isClosing());
    EXPECT_EQ(resultOf(panel), 0);
}

// Seated before any state shows the seat (the seating notice comes first at the room): the
// logged-in nickname ("Vega" of the session double) fills the greeting.
TEST_F(SmallPanelsTest, WelcomeWithoutTheOwnSeatYetNamesTheLoggedInPlayer)
{
    CRecordingTableWindow* window = open(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    auto* panel = dynamic_cast<CTableWelcomePanel*>(Poker::forms::tableWindowFactory().welcomePanel(*window));
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(Poker::scl::WIN(&panel->message())->text().toStdString().find("Vega"), std::string::npos);
}

// The skin may set how long the greeting stays, and text that is not a plain number falls back to
// 3000. The value " 5" shows that a leading space is enough for the fallback, so it becomes
// neither 5 nor an error.
TEST_F(SmallPanelsTest, WelcomeTimeoutFromTheSkinAndNoneAtATournament)
{
    const struct
    {
        const char* attribute;
        int timeout;
    } cases[] = {{" timeout=\"10000\"", 10000}, {" timeout=\"ten\"", 3000}, {" timeout=\" 5\"", 3000}};
    for (const auto& c : cases)
    {
        // The edit replaces the opening tag, which has no attributes in the base skin, with one
        // that carries the timeout. It is in force before the window of this round is opened.
        CEditedTableSkin skin(
            {{"<table_welcome_panel>", std::string("<table_welcome_panel") + c.attribute + ">"}});
        CRecordingTableWindow* window = open(m_host.cashTable());
        ASSERT_NE(window, nullptr);
        auto* panel =
            dynamic_cast<CTableWelcomePanel*>(Poker::forms::tableWindowFactory().welcomePanel(*window));
        ASSERT_NE(panel, nullptr) << c.attribute;
        EXPECT_EQ(panel->timeoutMs(), c.timeout) << c.attribute;
        settle();
        // Without this the table and its welcome panel would live on into the next round, where
        // the factory returns null for a second panel.
        m_host.closeAll();
        settle();
    }
    CRecordingTableWindow* window = open(m_host.tournamentTable(77));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Poker::forms::tableWindowFactory().welcomePanel(*window), nullptr);
}

class LayoutMenuTest : public SidePanelsTest
{
protected:
    // Replaces the two calls that would wait for a user, the popup and the name dialog, by ones
    // that only record. The result is null when the table did not open, so the tests check it
    // first.
    std::unique_ptr<CTableLayoutMenuContainer> make(bool chinese = false)
    {
        m_window = open(m_host.cashTable());
        if (m_window == nullptr)
            return nullptr;
        auto menu = Poker::forms::tableWindowFactory().layoutMenu(*m_window, chinese);
        // The number of items is taken at the moment of the popup, which shows whether the menu
        // had been filled before it was shown.
        menu->m_popup = [this](Poker::scl::IMenu& shown, const Poker::scl::CPoint&)
        { m_popups.push_back(shown.items().size()); };
        menu->m_runNameDialog = [this](Poker::forms::CTablesLayoutNameDialog&)
        {
            m_services.m_calls.push_back("name dialog");
            // Returns 0 as a cancelled dialog would, so no layout is saved after the call is
            // recorded.
            return 0;
        };
        return menu;
    }
    // Gives the texts in menu order with " [x]" after a checked item, so one comparison covers the
    // texts, the order and the check marks.
    static std::vector<std::string> items(const Poker::scl::IMenu& menu)
    {
        std::vector<std::string> texts;
        for (Poker::scl::IMenuItem* item : menu.items())
            texts.push_back(item->text().toStdString() + (item->isChecked() ? " [x]" : ""));
        return texts;
    }

    CRecordingTableWindow* m_window = nullptr;
    std::vector<size_t> m_popups;
};

TEST_F(LayoutMenuTest, TheMenuListsArrangementsShortcutsAndSavedLayoutsWithTheManagersChecks)
{
    // The base skin's table has the menu only; a skin may add the Tile shortcut beside it.
    CEditedTableSkin skin(
        SkinEdits{{"<btn_tables_layout ",
                   "<btn-tables-tile useText=\"true\"><pos x=\"216\" y=\"46\" w=\"48\" h=\"22\"/>"
                   "</btn-tables-tile><btn_tables_layout "}});
    auto menu = make();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(Poker::scl::WIN(&menu->layoutButton())->isWindow());
    EXPECT_TRUE(Poker::scl::WIN(&menu->tileButton())->isWindow());
    m_services.m_layoutNames = {"Two tables", "Four"};
    m_services.m_layoutKind = Poker::forms::ITableSidePanelServices::layoutTile;
    menu->buttonClicked(&menu->layoutButton());
    // Four fixed commands and two saved layouts make six items.
    EXPECT_EQ(m_popups, std::vector<size_t>{6});
    EXPECT_EQ(items(menu->menu()),
              (std::vector<std::string>{"Tile tables [x]", "Cascade tables", "Save layout…",
                                        "Manage layouts…", "Two tables", "Four"}));
    EXPECT_EQ(m_services.m_calls.front(), "check");
    // A saved arrangement is marked by its name. The kind alone is not enough, since two layouts
    // are listed, and the mark on Tile has to go when the kind changes.
    m_services.m_layoutKind = Poker::forms::ITableSidePanelServices::layoutSaved;
    m_services.m_layoutName = "Four";
    menu->buildMenu();
    EXPECT_EQ(items(menu->menu()).back(), "Four [x]");
    EXPECT_EQ(items(menu->menu()).front(), "Tile tables");
    // The items' commands.
    m_services.m_calls.clear();
    menu->menuItemTriggered(&menu->menu(), menu->menu().findItem(40151), 40151);
    // This id belongs to the second saved layout, so applying it has to lead back to the name
    // "Four" in the list of the last buildMenu.
    menu->menuItemTriggered(&menu->menu(), menu->menu().findItem(47689), 47689);
    menu->buttonClicked(&menu->tileButton());
    EXPECT_EQ(m_services.m_calls, (std::vector<std::string>{"cascade", "apply Four", "tile"}));
}

// Nine layouts are stored but seven at most are listed, which with the four commands makes 11
// items. At that limit a save brings a message box and nothing else; with six stored layouts there
// is room for one more and the name dialog runs.
TEST_F(LayoutMenuTest, SevenLayoutsRefuseASaveWithTheLimitBoxAndNoNameDialog)
{
    auto menu = make();
    ASSERT_NE(menu, nullptr);
    for (int i = 1; i <= 9; ++i)
        m_services.m_layoutNames.push_back(CStringUtf8("L") + CStringUtf8::fromInt64(i));
    menu->buildMenu();
    EXPECT_EQ(menu->layoutItemCount(), 7);
    EXPECT_EQ(menu->menu().items().size(), 11u);
    m_services.m_calls.clear();
    menu->menuItemTriggered(&menu->menu(), menu->menu().findItem(47686), 47686);
    EXPECT_TRUE(m_services.m_calls.empty());
    EXPECT_EQ(m_host.m_boxes.texts().size(), 1);

    // The list has to be built again after the change, so that the menu and the limit go by six
    // layouts.
    m_services.m_layoutNames.resize(6);
    menu->buildMenu();
    menu->menuItemTriggered(&menu->menu(), menu->menu().findItem(47686), 47686);
    EXPECT_EQ(m_services.m_calls.back(), "name dialog");
}

// Nothing but the login is requested: the popup does not open, and the "check" call that comes
// first for a logged-in player is missing as well.
TEST_F(LayoutMenuTest, LoggedOutTheLoginComesFirst)
{
    auto menu = make();
    ASSERT_NE(menu, nullptr);
    m_services.m_loggedIn = false;
    menu->showLayoutMenu();
    EXPECT_EQ(m_services.m_calls, std::vector<std::string>{"login"});
    EXPECT_TRUE(m_popups.empty());
}

class AntiBotTest : public SidePanelsTest
{
protected:
    // The digits have to be in place before the dialog exists, as it draws its code from them: 0
    // is refused as the first digit, then 4, 0, 2, 7 give 4027. The form is created and shown
    // without doModal, so the test keeps control and can fire the timers itself.
    std::unique_ptr<CAntiBotCodeDialog> make(int attempt)
    {
        m_services.m_random = {0, 4, 0, 2, 7};
        auto dialog = std::make_unique<CAntiBotCodeDialog>(&m_host.m_session, nullptr,
                                                           kavtest::CTableHost::kTableId, attempt, 1);
        dialog->createTopLevelForm(nullptr);
        dialog->showWindowImmediately(true);
        return dialog;
    }
    std::string info(CAntiBotCodeDialog& dialog)
    {
        return Poker::scl::WIN(&dialog.infoLabel())->text().toStdString();
    }
    // The clock moves before the timer fires, because the dialog works out the time from the clock
    // and not from the number of ticks. One tick can so stand for 13 seconds.
    void tick(CAntiBotCodeDialog& dialog, int seconds)
    {
        m_services.m_monotonic += int64_t(seconds) * 1000000;
        Poker::testsupport::fireTimer(dialog, CAntiBotCodeDialog::kCountdownTimer);
    }
};

// Attempts count from 0, so attempt 1 reads as check 2 of 3 with 1 more to come. The countdown
// starts at 15 seconds.
TEST_F(AntiBotTest, TheCodeComesFromTheGeneratorAndTheLabelCountsDown)
{
    auto dialog = make(1);
    ASSERT_TRUE(dialog->isWindow()) << m_host.m_boxes.texts().join(" | ").toStdString();
    EXPECT_TRUE(CAntiBotCodeDialog::isShown());
    // A first digit of 0 is drawn again.
    EXPECT_EQ(dialog->code(), 4027);
    EXPECT_EQ(info(*dialog), "Type the code: 15 s left · check 2 of 3, 1 more");
    tick(*dialog, 1);
    EXPECT_NE(info(*dialog).find(": 14 s left"), std::string::npos);
    tick(*dialog, 13);
    EXPECT_NE(info(*dialog).find(": 1 s left"), std::string::npos);
    // Refresh draws a new code and keeps the countdown.
    m_services.m_random = {3, 1, 1, 1};
    dialog->buttonClicked(
        dynamic_cast<Poker::scl::IButton*>(dialog->findChildWindow(CAntiBotCodeDialog::kRefreshId)));
    EXPECT_EQ(dialog->code(), 3111);
    // 1 + 13 seconds have passed, and a new code must not reset them, or refreshing again and
    // again would put off the end without limit.
    EXPECT_EQ(dialog->elapsedMs(), 14000);
    // -2 is what closedWith gives while the dialog is still open. One second later the time is
    // used up and the dialog closes with 0, which counts as not passed.
    EXPECT_EQ(dialog->closedWith(), -2);
    tick(*dialog, 1);
    EXPECT_EQ(dialog->closedWith(), 0);
    dialog.reset();
    EXPECT_FALSE(CAntiBotCodeDialog::isShown());
}

// The entry is compared as text: " 4027" and "04027" have the same value as the code but are
// refused. A wrong entry shows one box, leaves the dialog open and keeps the code, as 4027 still
// passes after three failures.
TEST_F(AntiBotTest, OnlyTheExactCodePassesAndTwoQuickOksCheckOnce)
{
    auto dialog = make(0);
    ASSERT_TRUE(dialog->isWindow());
    for (const char* wrong : {" 4027", "04027", "4028"})
    {
        Poker::scl::WIN(&dialog->codeEdit())->setText(wrong);
        dialog->setModalResult(1);
        // The form refuses to close at first in every case and leaves the decision to a check
        // timer, which closes it later if the code is right.
        EXPECT_FALSE(dialog->formMayClose());
        ASSERT_TRUE(Poker::testsupport::fireTimer(*dialog, CAntiBotCodeDialog::kCheckTimer)) << wrong;
        EXPECT_TRUE(dialog->isWindow()) << wrong;
    }
    const int boxes = m_host.m_boxes.texts().size();
    EXPECT_EQ(boxes, 3);
    Poker::scl::WIN(&dialog->codeEdit())->setText("4027");
    dialog->setModalResult(1);
    EXPECT_FALSE(dialog->formMayClose());
    EXPECT_FALSE(dialog->formMayClose());
    ASSERT_TRUE(Poker::testsupport::fireTimer(*dialog, CAntiBotCodeDialog::kCheckTimer));
    // The second OK must not start another check. The timer is gone after it has fired once, so
    // firing it again finds nothing.
    EXPECT_FALSE(Poker::testsupport::fireTimer(*dialog, CAntiBotCodeDialog::kCheckTimer));
    EXPECT_EQ(dialog->closedWith(), CAntiBotCodeDialog::kPassed);
    EXPECT_EQ(m_host.m_boxes.texts().size(), boxes);
}

// Attempts 0 and 1 close without consequence, while a failure at attempt 2, the third, closes the
// table's window. On an ordinary table the window's key is 31_e, without an entry number.
TEST_F(AntiBotTest, TheThirdFailureClosesItsOwnTableWindowAndEntry)
{
    m_host.cashTable();
    for (int attempt : {0, 1, 2})
    {
        m_services.m_calls.clear();
        auto dialog = make(attempt);
        dialog->formClosed(0);
        if (attempt < 2)
            EXPECT_TRUE(m_services.m_calls.empty()) << attempt;
        else
            EXPECT_EQ(m_services.m_calls, std::vector<std::string>{"close 31_e -1"});
    }
    // A fast-fold table's windows are per entry: the dialog's own entry.
    Poker::CTableInfoPermanent fastFold = m_host.cashTable();
    fastFold.m_flags |= Poker::CTableInfoPermanent::flagFastFold;
    // The flag was set on a copy, so the dialog sees a fast-fold table only after the copy is
    // stored in the model.
    m_host.m_model.m_tables.setTableInfoPermanent(fastFold);
    m_services.m_calls.clear();
    make(2)->formClosed(0);
    // The last 1 of the key is the entry passed to the dialog's constructor in make, so only the
    // window of that entry is closed.
    EXPECT_EQ(m_services.m_calls, std::vector<std::string>{"close 31_e_1 -1"});
    m_services.m_calls.clear();
    auto passed = make(2);
    // Passing at the third attempt closes nothing: the result decides, not the number of the
    // attempt alone.
    passed->formClosed(CAntiBotCodeDialog::kPassed);
    EXPECT_TRUE(m_services.m_calls.empty());
}

// Counts the shows of a form's window.
class CShowCounter : public QObject
{
public:
    // Installed on the application, the filter sees the events of all its objects and needs no
    // access to the form's own widget. The form is held by reference and has to outlive the
    // counter.
    explicit CShowCounter(const Poker::scl::IWindow& form) : m_form(form) { qApp->installEventFilter(this); }
    ~CShowCounter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Events for other windows pass through here too, so the object is traced back to its form
        // before a show is counted.
        if (event->type() == QEvent::Show && Poker::scl::IWindow::windowFromQObject(object) == &m_form)
            ++m_shows;
        // False lets the event go on to its receiver; true would swallow it and change the
        // behaviour being counted.
        return false;
    }
    int m_shows = 0;

private:
    const Poker::scl::IWindow& m_form;
};

// The form is shown once when it is created. Its later call to come forward would show it a second
// time, so the count tells whether that call respects the close.
TEST_F(AntiBotTest, APromptClosedBeforeItCameForwardIsNotShownAgain)
{
    // It closes in its first turn of events, before its own call to come forward.
    m_services.m_random = {4, 0, 2, 7};
    CAntiBotCodeDialog dialog(&m_host.m_session, nullptr, kavtest::CTableHost::kTableId, 0, 1);
    // Declared after the dialog, so it is destroyed first and its reference stays valid.
    CShowCounter shows(dialog);
    // Queued before doModal starts its event loop, so it runs ahead of whatever the dialog queues
    // for itself once it is shown.
    QTimer::singleShot(0, [&dialog] { dialog.closeForm(0); });
    // doModal returns the result given to closeForm, which also proves that the loop ended by this
    // close.
    EXPECT_EQ(dialog.doModal(nullptr), 0);
    EXPECT_EQ(shows.m_shows, 1) << "the closed prompt came forward again";
}

} // namespace sidepanelstest
