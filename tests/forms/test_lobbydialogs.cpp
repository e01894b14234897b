// The calendar panel and the login advertising, deposit freeroll and display-name dialogs.
#include "lobbydialogsfixture.h"
#include "messageboxresponder.h"
#include "recordingbannerview.h"

#include "forms/lobbydialogs/ccalendarpanel.h"
#include "forms/lobbydialogs/centerdisplaynamedialog.h"
#include "forms/lobbydialogs/cloginadvertisingdialog.h"
#include "forms/web/webformsservices.h"
#include "scl/ui/ibanner.h"

#include <QCalendarWidget>
#include <QTableView>
#include <QTest>

namespace lobbydialogs_test
{

using namespace lobbydialogstest;
using Poker::forms::CCalendarPanel;
using Poker::forms::CDepositFreerollDialog;
using Poker::forms::CEnterDisplayNameDialog;
using Poker::forms::CLoginAdvertisingDialog;

// Gives the tests the Qt widget behind a program window, so they can send it real mouse and key
// events. The cast yields null when the window has no QObject or one that is no widget, and
// callers use the result unchecked, so the window must exist by then.
QWidget* widgetOf(Poker::scl::IWindow& window)
{
    return qobject_cast<QWidget*>(window.qObject());
}

// The calendar with the page notifications it hears counted.
class CCountingCalendar : public CCalendarPanel
{
public:
    using CCalendarPanel::CCalendarPanel;
    // Counts first and then forwards, so the number covers each notification while the panel's own
    // handling still runs. Without the base call the panel under test would behave differently
    // from a plain one.
    void calendarPageChanged(Poker::scl::CCalendar* calendar, int year, int month) override
    {
        ++pages;
        CCalendarPanel::calendarPageChanged(calendar, year, month);
    }
    int pages = 0;
};

class CalendarTest : public LobbyDialogsTest
{
protected:
    void SetUp() override
    {
        LobbyDialogsTest::SetUp();
        // Built after the base SetUp because it takes the addresses of the fixture's session and
        // pump; TearDown drops it before the base for the same reason.
        m_host = std::make_unique<kavtest::CHostWindow>(0, &m_session, &m_pump, "/calendar_panel");
    }
    void TearDown() override
    {
        m_host.reset();
        LobbyDialogsTest::TearDown();
    }
    CCountingCalendar* add(const char* date)
    {
        // The host runs the factory itself and hands back the placed panel as its base type, so it
        // is cast down to reach the page counter. The callback appends to selected, which gives
        // the tests both the dates and the number of reports.
        auto* panel = dynamic_cast<CCountingCalendar*>(m_host->addPanel(
            [this, date]
            {
                return new CCountingCalendar(&m_session, &m_pump, nullptr, CStringUtf8(), date,
                                             [this](const CStringUtf8& chosen)
                                             { selected.push_back(str(chosen)); });
            }));
        // A non-fatal check, because GoogleTest's ASSERT macros return without a value and cannot
        // be used in a function that returns a pointer.
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    static std::string shown(CCalendarPanel& panel)
    {
        CStringUtf8 text;
        panel.calendar().getText(text);
        return str(text);
    }
    // Reads the value stored with the chosen row, not the row's index: the month's number or the
    // year itself. The year 2001 sits in row 101 of the year list, but its data is 2001.
    static int64_t listData(Poker::scl::IComboBox& list) { return list.itemData(list.currentIndex()); }

    std::unique_ptr<kavtest::CHostWindow> m_host;
    std::vector<std::string> selected;
};

TEST_F(CalendarTest, EmptyOrNullDateShowsTodayAGivenDateItself)
{
    // An empty text and an all-zero date both count as no date, and the panel falls back to the
    // clock. Its own date keeps the clock's time of 12:00:00, while the calendar control holds a
    // bare day and reports midnight.
    for (const char* date : {"", "0000-00-00 00:00:00"})
    {
        CCalendarPanel* panel = add(date);
        EXPECT_EQ(str(panel->date()), "2026-03-05 12:00:00");
        EXPECT_EQ(shown(*panel), "2026-03-05 00:00:00") << "'" << date << "'";
        EXPECT_EQ(listData(panel->monthList()), 3);
        EXPECT_EQ(listData(panel->yearList()), 2026);
        m_host->removePanel(panel);
    }
    CCalendarPanel* panel = add("2001-01-31 00:00:00");
    EXPECT_EQ(shown(*panel), "2001-01-31 00:00:00");
    EXPECT_EQ(listData(panel->yearList()), 2001);
}

TEST_F(CalendarTest, YearListRunsFrom1900ToTheClocksYear)
{
    // Set before the panel is added, since the year list is expected to end at the clock's year:
    // 2019 - 1900 + 1 = 120 rows, so the last row is 119.
    m_clock.setUtc("2019-06-01 08:00:00");
    CCalendarPanel* panel = add("");
    Poker::scl::IComboBox& years = panel->yearList();
    ASSERT_EQ(years.count(), 120);
    EXPECT_EQ(years.itemData(0), 1900);
    EXPECT_EQ(str(years.itemText(0)), "1900");
    EXPECT_EQ(years.itemData(119), 2019);
    Poker::scl::IComboBox& months = panel->monthList();
    ASSERT_EQ(months.count(), 12);
    EXPECT_EQ(months.itemData(0), 1);
    EXPECT_EQ(str(months.itemText(0)), "January");
    EXPECT_EQ(str(months.itemText(11)), "December");
}

TEST_F(CalendarTest, NextMonthFromDecemberMovesBothListsToJanuary)
{
    CCountingCalendar* panel = add("2024-12-10 00:00:00");
    // One step from month 12 of 2024 has to carry into the year: month 1 of 2025. Both lists must
    // follow, yet the calendar may report the change of page just once.
    QTest::mouseClick(widgetOf(panel->button(CCalendarPanel::kNextMonthId)), Qt::LeftButton);
    EXPECT_EQ(panel->calendar().monthShown(), 1);
    EXPECT_EQ(panel->calendar().yearShown(), 2025);
    EXPECT_EQ(listData(panel->monthList()), 1);
    EXPECT_EQ(listData(panel->yearList()), 2025);
    EXPECT_EQ(panel->pages, 1);

    // Going back a year from January 2025 gives January 2024; the month must not move with it.
    QTest::mouseClick(widgetOf(panel->button(CCalendarPanel::kPrevYearId)), Qt::LeftButton);
    EXPECT_EQ(listData(panel->yearList()), 2024);
    EXPECT_EQ(listData(panel->monthList()), 1);
}

TEST_F(CalendarTest, ListChoiceMovesTheCalendarWithoutAPageNotification)
{
    // The host is shown because the lists are driven by keyboard here and need a visible window to
    // take the focus.
    m_host->show();
    CCountingCalendar* panel = add("2024-05-10 00:00:00");
    // The player steps each list down and up a line with the keyboard.
    QWidget* months = widgetOf(panel->monthList());
    months->setFocus();
    // Rows run upwards in value, so Down turns May into June, and Up in the year list below turns
    // 2024 into 2023. Each list must change its own part of the date and leave the other alone.
    QTest::keyClick(months, Qt::Key_Down);
    EXPECT_EQ(panel->calendar().monthShown(), 6);
    EXPECT_EQ(panel->calendar().yearShown(), 2024);
    QWidget* years = widgetOf(panel->yearList());
    years->setFocus();
    QTest::keyClick(years, Qt::Key_Up);
    EXPECT_EQ(panel->calendar().yearShown(), 2023);
    EXPECT_EQ(panel->calendar().monthShown(), 6);
    // A page turned from the lists must not come back as a page notification, which would set the
    // lists again from inside their own change. Turning the page is also not a choice of day, so
    // the selected date stays 2024-05-10.
    EXPECT_EQ(panel->pages, 0);
    EXPECT_EQ(shown(*panel), "2024-05-10 00:00:00") << "the selection stays";
}

TEST_F(CalendarTest, ASkinReloadKeepsTheSelection)
{
    CCalendarPanel* panel = add("2024-05-10 00:00:00");
    // Selecting through the Qt calendar sends its selection signal without a mouse click, so the
    // callback runs once and the panel stays open for the reload.
    qobject_cast<QCalendarWidget*>(widgetOf(panel->calendar()))->setSelectedDate(QDate(2023, 8, 21));
    ASSERT_EQ(selected, std::vector<std::string>{"2023-08-21 00:00:00"});
    // The reload must restore the date chosen since, not the 2024-05-10 the panel was built with.
    // The year list must hold 2026 - 1900 + 1 = 127 rows afterwards; filling it again without
    // clearing would double them.
    panel->ReloadSkin(true);
    EXPECT_EQ(shown(*panel), "2023-08-21 00:00:00");
    EXPECT_EQ(listData(panel->monthList()), 8);
    EXPECT_EQ(listData(panel->yearList()), 2023);
    EXPECT_EQ(panel->yearList().count(), 2026 - CCalendarPanel::kFirstYear + 1) << "filled once";
}

TEST_F(CalendarTest, BackgroundClickClosesWithSeven)
{
    m_host->show();
    CCalendarPanel* panel = add("2024-05-10 00:00:00");
    QWidget* form = widgetOf(*panel);
    const QRect calendar = widgetOf(panel->calendar())->geometry();
    // A point 4 pixels below the calendar's lower edge and 4 from the left lies on the form
    // itself, so the form and not the calendar gets the click. The panel closes without reporting
    // a date.
    QTest::mouseClick(form, Qt::LeftButton, Qt::NoModifier, QPoint(4, calendar.bottom() + 4));
    EXPECT_EQ(panel->closeResult(), CCalendarPanel::kCloseResult);
    EXPECT_TRUE(selected.empty());
}

TEST_F(CalendarTest, ADayClickSelectsThenCloses)
{
    m_host->show();
    CCalendarPanel* panel = add("2024-05-10 00:00:00");
    // QCalendarWidget draws its days in an inner table view, and a table view takes mouse events
    // on its viewport, so the click is sent there at the centre of a cell.
    auto* view = widgetOf(panel->calendar())->findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    // A cell in the middle of the month grid: a day of May.
    const QModelIndex index = view->model()->index(3, 3);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
    ASSERT_EQ(selected.size(), 1u);
    // The day under the cell depends on how the grid is laid out, so only the parts around it are
    // compared: characters 0 to 7 are the year and month, 8 and 9 the day, and the time starts at
    // 10.
    EXPECT_EQ(selected[0].substr(0, 8), "2024-05-");
    EXPECT_EQ(selected[0].substr(10), " 00:00:00");
    EXPECT_EQ(panel->closeResult(), CCalendarPanel::kCloseResult);
}

TEST_F(CalendarTest, NoCallbackReportsNothing)
{
    CCalendarPanel* panel = dynamic_cast<CCalendarPanel*>(m_host->addPanel(
        [this] { return new CCalendarPanel(&m_session, &m_pump, nullptr, CStringUtf8(), "", {}); }));
    ASSERT_NE(panel, nullptr);
    // The handler is called directly on a panel built with an empty callback, which must be tested
    // before it is run. The panel opened at the clock's month, so a 5 in the month list shows that
    // the rest of the handler still did its work.
    panel->calendarSelectionChanged(&panel->calendar(), "2024-05-11 00:00:00");
    EXPECT_EQ(listData(panel->monthList()), 5);
}

class PageDialogsTest : public LobbyDialogsTest
{
protected:
    void SetUp() override
    {
        LobbyDialogsTest::SetUp();
        Poker::scl::IBanner::setTrustedHosts({"127.0.0.1"});
    }
    void TearDown() override
    {
        // The dialogs outlive their windows and are reached through a static instance, so a tick
        // or an open window would carry over into the next test. Deleting a null instance does
        // nothing, which covers the dialogs a test never opened.
        delete CLoginAdvertisingDialog::instance();
        delete CDepositFreerollDialog::instance();
        delete CEnterDisplayNameDialog::instance();
        settle();
        LobbyDialogsTest::TearDown();
    }
    // Plain processEvents does not deliver deferred deletes, so they are sent explicitly. It takes
    // several rounds because handling one event can post others.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
        {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // Closes the dialog's window as the frame's close button does.
    static void closeWindow(Poker::scl::IWindow& dialog)
    {
        widgetOf(dialog)->close();
        settle();
    }
    void tick(CLoginAdvertisingDialog& dialog)
    {
        // Clicks near the left end of the control rather than in its centre, where QTest would
        // click by default. Each call toggles the box, so a second one takes the tick off again.
        QTest::mouseClick(widgetOf(dialog.dontShowCheckBox()), Qt::LeftButton, Qt::NoModifier, QPoint(8, 12));
    }

    kavtest::CRecordingBannerViews m_views;
};

TEST_F(PageDialogsTest, OneAdvertisingAndOneFreerollDialog)
{
    CLoginAdvertisingDialog* advertising = CLoginAdvertisingDialog::open(nullptr);
    ASSERT_TRUE(advertising != nullptr && advertising->isWindow());
    QWidget* window = widgetOf(*advertising);
    EXPECT_EQ(CLoginAdvertisingDialog::open(nullptr), advertising);
    EXPECT_EQ(widgetOf(*advertising), window) << "no second window";

    closeWindow(*advertising);
    // The window pointer is still read after settle has delivered the deferred deletes, so closing
    // has to hide the widget and not destroy it.
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(CLoginAdvertisingDialog::instance(), advertising) << "closing keeps the object";
    EXPECT_EQ(CLoginAdvertisingDialog::open(nullptr), advertising);
    ASSERT_TRUE(advertising->isWindow());
    EXPECT_FALSE(widgetOf(*advertising)->isHidden()) << "a closed window comes back";
    closeWindow(*advertising);

    CDepositFreerollDialog* freeroll = CDepositFreerollDialog::open(nullptr);
    ASSERT_TRUE(freeroll != nullptr && freeroll->isWindow());
    EXPECT_EQ(CDepositFreerollDialog::open(nullptr), freeroll);
    EXPECT_EQ(freeroll->closeButton().ctrlID(), 0);
    EXPECT_EQ(str(freeroll->skinPath()), "/deposit_freeroll");
    EXPECT_EQ(str(advertising->skinPath()), "/login_advertising");
}

TEST_F(PageDialogsTest, TheTickIsSentOnlyWhenItChanged)
{
    CLoginAdvertisingDialog* dialog = CLoginAdvertisingDialog::open(nullptr);
    ASSERT_TRUE(dialog->isWindow());
    EXPECT_FALSE(dialog->dontShowCheckBox().checkState());
    // The three rounds of this test alternate the dialog's own close button with the frame's,
    // since both ways out have to compare the tick with its state at opening.
    QTest::mouseClick(widgetOf(dialog->closeButton()), Qt::LeftButton);
    settle();
    EXPECT_FALSE(dialog->isWindow());
    EXPECT_TRUE(m_optionsModel.m_sent.empty()) << "an untouched close sends nothing";

    dialog = CLoginAdvertisingDialog::open(nullptr);
    tick(*dialog);
    ASSERT_TRUE(dialog->dontShowCheckBox().checkState());
    closeWindow(*dialog);
    EXPECT_EQ(m_optionsModel.m_sent, std::vector<std::string>{"send HideLoginMessage=1"});

    // The third opening starts from the choice sent before, so the box is already ticked and one
    // click clears it. The list of sent lines is never emptied here, so it must hold exactly the 1
    // and then the 0.
    dialog = CLoginAdvertisingDialog::open(nullptr);
    EXPECT_TRUE(dialog->dontShowCheckBox().checkState()) << "the kept choice";
    tick(*dialog);
    QTest::mouseClick(widgetOf(dialog->closeButton()), Qt::LeftButton);
    settle();
    EXPECT_EQ(m_optionsModel.m_sent,
              (std::vector<std::string>{"send HideLoginMessage=1", "send HideLoginMessage=0"}));
}

TEST_F(PageDialogsTest, ASkinChangeKeepsThePlayersTick)
{
    CLoginAdvertisingDialog* dialog = CLoginAdvertisingDialog::open(nullptr);
    tick(*dialog);
    // The reload loads the controls anew while the tick has not been sent yet, so the dialog has
    // to carry it over itself; the options still say that the message is shown.
    dialog->ReloadSkin(true);
    EXPECT_TRUE(dialog->dontShowCheckBox().isWindow());
    EXPECT_TRUE(dialog->dontShowCheckBox().checkState());
    EXPECT_TRUE(m_options.isLoginMessageShown()) << "nothing sent before the close";
}

TEST_F(PageDialogsTest, FreerollClosesWithZero)
{
    CDepositFreerollDialog* dialog = CDepositFreerollDialog::open(nullptr);
    ASSERT_TRUE(dialog->isWindow());
    QTest::mouseClick(widgetOf(dialog->closeButton()), Qt::LeftButton);
    // The result is read before the events run, while the window is still on its way out; after
    // settle the window is gone but the object remains for the next opening.
    EXPECT_EQ(dialog->modalResult(), 0);
    settle();
    EXPECT_FALSE(dialog->isWindow());
    EXPECT_EQ(CDepositFreerollDialog::instance(), dialog);
}

TEST_F(PageDialogsTest, DisplayNameCompletesOrLogsOutOnce)
{
    CEnterDisplayNameDialog* dialog = CEnterDisplayNameDialog::openEnterDisplayName(nullptr);
    ASSERT_TRUE(dialog != nullptr && dialog->isWindow());
    QWidget* window = widgetOf(*dialog);
    EXPECT_EQ(CEnterDisplayNameDialog::openEnterDisplayName(nullptr), dialog);
    EXPECT_EQ(widgetOf(*dialog), window);

    // The command has to match as a whole: on-completed merely begins with the same letters and is
    // refused, while a slash and a query after on-complete are accepted.
    EXPECT_FALSE(dialog->webViewCustomCommandIssued(dialog->banner(), "on-completed"));
    EXPECT_TRUE(dialog->webViewCustomCommandIssued(dialog->banner(), "on-complete/?x=1"));
    settle();
    EXPECT_FALSE(dialog->isWindow());
    EXPECT_TRUE(m_services.calls.empty()) << "completing keeps the player logged in";

    // The second opening must start as not completed. If the first one's success were kept,
    // closing this window would skip the logout.
    dialog = CEnterDisplayNameDialog::openEnterDisplayName(nullptr);
    ASSERT_TRUE(dialog->isWindow());
    closeWindow(*dialog);
    EXPECT_EQ(m_services.calls, std::vector<std::string>{"logout the display name was not set"});
}

TEST_F(PageDialogsTest, DisplayNameThatCannotStartShowsTheBoxThenLogsOut)
{
    // Without its skin node the dialog cannot start.
    class CBroken : public CEnterDisplayNameDialog
    {
    public:
        using CEnterDisplayNameDialog::CEnterDisplayNameDialog;
        CStringUtf8 skinPath() const override { return "/no-such-node"; }
    };
    // Must exist before the form is created, because the box comes up during that call and needs
    // something to answer it.
    Poker::testsupport::CMessageBoxResponder responder;
    CBroken dialog(&m_session, &m_pump);
    // The dialog lives on the stack, so it must not delete itself when the failed start closes it.
    dialog.m_deleteOnClose = false;
    dialog.createTopLevelForm(nullptr);
    settle();
    EXPECT_FALSE(dialog.isWindow());
    EXPECT_EQ(responder.count(), 1);
    EXPECT_EQ(m_services.calls, std::vector<std::string>{"logout the display name was not set"});
}

} // namespace lobbydialogs_test
