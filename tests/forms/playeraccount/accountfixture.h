/*
 * Gives the account page tests a real table window and panel whose effects can be read back as
 * lines of text. AccountFixture registers the recording services, opens a table window with a
 * made-up game state, then builds the navigation panel over that window and the test's menu. A
 * click on the page ends up in one of three logs: the window's, the menu's or the services'. Tests
 * compare these logs with the expected lines. The order matters: openTable comes before openPanel,
 * and page() needs an open panel; closePanel comes before the table windows go.
 */
#pragma once
// The account pages under test: the table's account navigation panel over a table window of the
// table host (its clicks and boxes recorded), a menu of the test with the table's commands, the
// lobby's account page, and recording account services with a stand-in settings page.

#include "forms/tablehost.h"
#include "hostwindow.h"

#include "forms/formskin.h"
#include "forms/playeraccount/cplayeraccountnavcontrollerpanel.h"
#include "forms/playeraccount/cplayeraccountpanel.h"
#include "forms/playeraccount/cplayeraccounttablepanel.h"
#include "forms/playeraccount/iplayeraccountservices.h"
#include "table/cgamedatahelper.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/imenu.h"
#include "scl/ui/imenuitem.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace accounttest
{

using lum::base::CStringUtf8;
using Poker::forms::CPlayerAccountNavControllerPanel;
using Poker::forms::CPlayerAccountTablePanel;
using Lines = std::vector<std::string>;

// A page pushed as the settings page: the view area's node, no controls.
class CStandInPage : public Poker::gui::CWidgetPokerPanel
{
public:
    CStandInPage(Poker::cdm::IClientSessionState* session, Poker::cc::CNotificationPump* pump)
        : Poker::gui::CWidgetPokerPanel(session, pump, nullptr, true)
    {
        m_deleteOnClose = false;
    }
    Poker::gui::CResLoader& resLoader() const override { return Poker::forms::clientResLoader(); }
    Poker::CLocalizedStringBundle& stringBundle() const override { return Poker::forms::clientStrings(); }
    CStringUtf8 skinPath() const override { return "/playeraccounttablenavigationcontroller/view-area"; }
    CStringUtf8 placementKey() const override { return "settings-page"; }
};

class CRecordingAccountServices : public Poker::forms::IPlayerAccountServices
{
public:
    // Both version strings are fixed, so a test can expect the full label text made from them.
    CStringUtf8 clientVersion() override { return "2.4.1.77"; }
    CStringUtf8 shortVersion() override { return "2.4"; }
    bool savesHandHistories() override { return saves; }
    CStringUtf8 endpointUrl(const CStringUtf8& key) override
    {
        // Only this key follows settingsUrl, which a test may change while the page is open; every
        // other key gets the same fixed address.
        return key == "AccountSettingsURL" ? CStringUtf8(settingsUrl) : CStringUtf8("https://room.example/x");
    }
    void openWebPage(const CStringUtf8& url) override { calls.push_back("page " + std::string(url.c_str())); }
    bool logout() override
    {
        calls.push_back("logout");
        return true;
    }
    void runHandsHistoryOptions(Poker::scl::IForm*) override { calls.push_back("hand history"); }
    bool hasSittingOutTable() override { return sittingOutTable; }
    Poker::gui::IPokerPanel* makeSettingsPage(const Poker::forms::CSettingsPageRequest& request) override
    {
        // The request and the loader's sizes are taken during the call itself, because the caller
        // may set the loader's scale only for the time the page is being made. Reading the loader
        // after the click would then give other numbers.
        requests.push_back(request);
        designAtMake = Poker::forms::clientResLoader().designSize();
        targetAtMake = Poker::forms::clientResLoader().targetSize();
        return new CStandInPage(request.dataModel, request.pump);
    }

    bool saves = false;
    bool sittingOutTable = false;
    std::string settingsUrl = "https://room.example/account";
    Lines calls;
    std::vector<Poker::forms::CSettingsPageRequest> requests;
    Poker::scl::CSize designAtMake;
    Poker::scl::CSize targetAtMake;
};

// The table window with its handlers of the account page's ids recorded: "table <id>" for its own
// control's click, "handler <id>" for a control handed over by the page, "box <id> <state>".
class CAccountTableWindow : public Poker::forms::CTableDialog
{
public:
    using CTableDialog::CTableDialog;

    static bool isAccountId(int id)
    {
        // Ids in this set are recorded and stop here. An id that a test wants to see in the log
        // must be listed, otherwise the click runs the table's real code.
        static const std::set<int> ids = {11613, 11652, 41673, 41682, 41683, 41711, 11725,
                                          11602, 11620, 11761, 11660, 11661, 11662};
        return ids.count(id) != 0;
    }
    void buttonClicked(Poker::scl::IButton* button) override
    {
        const int id = Poker::scl::WIN(button)->ctrlID();
        if (!isAccountId(id))
        {
            CTableDialog::buttonClicked(button);
            return;
        }
        // The window looks up its own control with the same id and compares pointers. The page's
        // control carries the same id but is another object, so handing it over gives "handler
        // 41711", while a click on the table's own button 11652 gives "table 11652".
        const bool own = findChildWindow(id) == Poker::scl::WIN(button);
        calls.push_back((own ? "table " : "handler ") + std::to_string(id));
    }
    void checkBoxStateChanged(Poker::scl::ICheckBox* box) override
    {
        const int id = Poker::scl::WIN(box)->ctrlID();
        if (!isAccountId(id))
        {
            CTableDialog::checkBoxStateChanged(box);
            return;
        }
        // The same pointer comparison as for buttons, with the new state added as a number:
        // ticking the table's own box 11602 is recorded as "box 11602 1".
        const bool own = findChildWindow(id) == Poker::scl::WIN(box);
        calls.push_back(std::string(own ? "box " : "handler box ") + std::to_string(id) + " " +
                        std::to_string(box->checkState()));
    }

    Lines calls;
};

// The table's menu commands of the test: choices recorded as "menu <id>".
class CRecordingMenu : public Poker::scl::IMenuEvents
{
public:
    // The object is its own event processor, so the menu holds a pointer to it and the object must
    // stay in place while the menu lives.
    CRecordingMenu() : menu(Poker::scl::IMenu::createInstance(0, "table")) { menu->setEventProcessor(this); }
    Poker::scl::IMenuItem* add(int id, bool enabled = true, bool checked = false)
    {
        Poker::scl::IMenuItem* item =
            Poker::scl::IMenuItem::createInstance(0, "item", id, CStringUtf8(), false);
        item->setEnabled(enabled);
        item->setChecked(checked);
        menu->appendItem(item);
        return item;
    }
    void menuItemTriggered(Poker::scl::IMenu*, Poker::scl::IMenuItem*, int commandId) override
    {
        calls.push_back("menu " + std::to_string(commandId));
    }

    std::unique_ptr<Poker::scl::IMenu> menu;
    Lines calls;
};

class AccountFixture : public ::testing::Test
{
protected:
    void SetUp() override { Poker::forms::setPlayerAccountServices(&m_services); }
    void TearDown() override
    {
        // The panel goes first because it was built over the window, then the tables. The services
        // are unregistered last, so that code running while these close still finds them.
        closePanel();
        m_host.closeAll();
        Poker::forms::setPlayerAccountServices(nullptr);
    }

public:
    static void settle()
    {
        // Handling one event may queue another, so the loop runs four short rounds instead of one.
        // Work that takes longer, such as an animation, needs a wait of its own.
        for (int i = 0; i < 4; ++i)
        {
            QCoreApplication::processEvents();
            QTest::qWait(1);
        }
    }
    // The window at the table with the player's seat (255: none) and its away flag.
    CAccountTableWindow& openTable(bool tournament, uint64_t seat = 255, bool away = false)
    {
        const Poker::CTableInfoPermanent table =
            tournament ? m_host.tournamentTable(Poker::testsupport::CTableFixtures::kTournamentId)
                       : m_host.cashTable();
        m_window = m_host.openAs<CAccountTableWindow>(table);
        EXPECT_NE(m_window, nullptr);
        // Six seats, indexes 0 to 5, are filled below with players 500 to 505, each holding 1000.
        // The default seat of 255 matches none of them, which makes the client an onlooker.
        Poker::CClientGameState s(6);
        s.m_tableId = table.m_tableId;
        s.m_gameId = 4100;
        for (size_t i = 0; i < s.m_seats.size(); ++i)
        {
            s.m_seats[i].m_playerId = uint32_t(500 + i);
            s.m_seats[i].m_cash = 1000;
        }
        // The range check that follows keeps 255 from indexing the seats; the away flag therefore
        // has an effect only together with a seat from 0 to 5.
        s.m_clientIdx = seat;
        if (seat < s.m_seats.size() && away)
            s.m_seats[seat].m_stateFlags |= 0x01;
        auto* helper = static_cast<Poker::gui::CGameDataHelper*>(m_window->dataHelper());
        // The helper gets a clone held by a shared pointer, since the local state ends with this
        // function.
        helper->setDrawingState(std::shared_ptr<const Poker::CClientGameStateBase>(s.clone()));
        return *m_window;
    }
    // The account panel over the window, as its account button opens it.
    CPlayerAccountNavControllerPanel& openPanel()
    {
        Poker::gui::IPokerPanel* made = m_window->createPanel(
            m_window,
            [this]
            {
                // The factory keeps the typed pointer before returning it, as createPanel gives
                // back only the base interface. The check below confirms that both are the same
                // panel; if not, it prints the texts of the boxes that came up.
                m_panel = new CPlayerAccountNavControllerPanel(m_window, m_menu.menu.get());
                return m_panel;
            },
            true, true);
        EXPECT_EQ(made, m_panel) << m_host.m_boxes.texts().join("|").toStdString();
        m_guard = m_panel;
        // PanelShown is called by hand, and the page's controls are then refreshed at once, so a
        // test can read their states as soon as this returns.
        m_panel->PanelShown();
        settle();
        page().enableControlsNow();
        return *m_panel;
    }
    void closePanel()
    {
        // A click in the test may already have closed the panel, so it is destroyed only while
        // isPokerDialog still recognises the pointer. Calling this again is harmless: TearDown
        // does so after tests that closed the panel themselves, and the null pointer skips the
        // block.
        if (m_panel != nullptr && Poker::gui::IPokerDialog::isPokerDialog(m_panel))
            Poker::gui::IPokerDialog::destroyPanel(m_guard);
        m_panel = nullptr;
        settle();
    }
    CPlayerAccountTablePanel& page()
    {
        // Valid only while m_panel is open over a table, since the result of the cast is
        // dereferenced unchecked. Lobby tests go through lobbyPage() instead.
        return *dynamic_cast<CPlayerAccountTablePanel*>(m_panel->rootPanel());
    }
    Poker::scl::IWindow* ours(int id) { return page().control(id); }
    // A control counts as shown when its window exists and is not hidden; live() below accepts a
    // hidden one too. Both take null as absent, so the result of a lookup can be passed straight
    // in.
    static bool shown(Poker::scl::IWindow* w) { return w != nullptr && w->isWindow() && !w->isHidden(); }
    static bool live(Poker::scl::IWindow* w) { return w != nullptr && w->isWindow(); }
    void click(Poker::scl::IWindow* w)
    {
        auto* widget = qobject_cast<QWidget*>(w->qObject());
        ASSERT_NE(widget, nullptr);
        // The widget is shown first so that a hidden control can be clicked as well. It is not
        // enabled here: Qt gives no mouse press to a disabled widget, so the test has to enable it
        // beforehand.
        widget->show();
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        settle();
    }
    bool panelOpen() const
    {
        // The checks run from left to right: isPokerDialog must accept the pointer before a method
        // is called on it. A panel that has begun to close already counts as not open.
        return m_panel != nullptr && Poker::gui::IPokerDialog::isPokerDialog(m_panel) &&
               m_panel->isWindow() && !m_panel->isClosing();
    }

    CRecordingAccountServices m_services;
    kavtest::CTableHost m_host;
    CRecordingMenu m_menu;
    CAccountTableWindow* m_window = nullptr;
    CPlayerAccountNavControllerPanel* m_panel = nullptr;
    // The same panel as m_panel, held as the base interface that destroyPanel is given.
    Poker::gui::IPokerPanel* m_guard = nullptr;
};

} // namespace accounttest
