/*
 * Lets a test click a control of a real table window and then read, as plain text, what the window
 * asked its road services to do. The fixture's constructor installs a source that gives the
 * windows one shared recorder; a click through press() runs the window's own handler, which calls
 * the recorder, and the recorder notes the request as a line. Panels take the same path: makePanel
 * notes the request and gives back a panel that loads with the table's skin and strings. The
 * recorder must outlive the windows, which sets the order of steps in the fixture's destructor.
 */
#pragma once
// What the table window's button tests share: road services that record every request as a line,
// a stand-in panel for each panel kind the buttons toggle, and the table host with both installed.

#include "tabledialogfixture.h"

#include "forms/table/window/ctabledialog.h"
#include "forms/table/window/itableroadservices.h"
#include "gui/base/cresloader.h"
#include "gui/ui/cwidgetpokerpanel.h"

#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace roadstest
{

using lum::base::CStringUtf8;

// A panel of the table skin's exit-panel node, standing in for the panels the buttons open.
class CStandInPanel : public Poker::gui::CWidgetPokerPanel
{
public:
    CStandInPanel(Poker::forms::CTableDialog* table, Poker::forms::ETableRoadPanel kind, uint64_t seat)
        : Poker::gui::CWidgetPokerPanel(table->notificationSink().dataModelPtr(), table->notificationPump(),
                                        table, true),
          m_table(table), m_kind(kind), m_seat(seat)
    {
    }
    // Destroys the window while this class's overrides still stand: once the base destructor runs,
    // virtual calls no longer reach them.
    ~CStandInPanel() override { destroyWindow(); }
    CStringUtf8 skinPath() const override { return "/table_exit_panel"; }
    CStringUtf8 placementKey() const override { return skinPath(); }
    Poker::gui::CResLoader& resLoader() const override { return m_table->resLoader(); }
    Poker::CLocalizedStringBundle& stringBundle() const override { return m_table->stringBundle(); }

    // Not owned. The skin resources and strings are fetched through it, so the table has to
    // outlive the panel.
    Poker::forms::CTableDialog* m_table;
    Poker::forms::ETableRoadPanel m_kind;
    uint64_t m_seat;
};

// Every request as "<name> <values>"; the login answers m_loginConfirmed, the password prompt is
// kept until the test completes it.
class CRecordingRoadServices : public Poker::forms::ITableRoadServices
{
public:
    bool showLoginDialog(Poker::forms::CTableDialogCommon& /*window*/) override
    {
        lines.push_back("Login");
        return m_loginConfirmed;
    }
    void joinWaitList(uint32_t tableId, const CStringUtf8& password, const void* /*requester*/) override
    {
        lines.push_back("JoinWaitList " + std::to_string(tableId) + " '" + password.toStdString() + "'");
    }
    void leaveWaitList(uint32_t tableId, const void* /*requester*/) override
    {
        lines.push_back("LeaveWaitList " + std::to_string(tableId));
    }
    // Answers a question and so adds no line; the test sets the answer.
    bool isOnWaitList(uint32_t /*tableId*/) override { return m_onWaitList; }
    void standUp(uint32_t tableId, uint32_t entryIdx, const void* /*requester*/) override
    {
        lines.push_back("StandUp " + std::to_string(tableId) + " " + std::to_string(entryIdx));
    }
    void goToAway(uint32_t tableId, uint32_t entryIdx, const void* /*requester*/) override
    {
        lines.push_back("GoToAway " + std::to_string(tableId) + " " + std::to_string(entryIdx));
    }
    void returnFromAway(uint32_t tableId, uint32_t entryIdx, const void* /*requester*/) override
    {
        lines.push_back("ReturnFromAway " + std::to_string(tableId) + " " + std::to_string(entryIdx));
    }
    void backAtEveryTable() override { lines.push_back("BackAtEveryTable"); }
    void rebuy(uint32_t tournamentId, uint32_t entryIdx, int32_t type, const void* /*requester*/) override
    {
        // The type is a character code and is written as that character: 'A' gives "Rebuy 77 0 A"
        // for tournament 77.
        lines.push_back("Rebuy " + std::to_string(tournamentId) + " " + std::to_string(entryIdx) + " " +
                        std::string(1, char(type)));
    }
    void tournamentPlayerCommand(uint32_t tournamentId, uint32_t entryIdx, uint32_t command,
                                 const void* /*requester*/) override
    {
        lines.push_back("TournamentPlayerCommand " + std::to_string(tournamentId) + " " +
                        std::to_string(entryIdx) + " " + std::to_string(command));
    }
    void playerCommand(uint32_t tableId, uint32_t entryIdx, int32_t command,
                       const void* /*requester*/) override
    {
        lines.push_back("PlayerCommand " + std::to_string(tableId) + " " + std::to_string(entryIdx) + " " +
                        std::to_string(command));
    }
    void resumeClubTable(uint32_t clubId, uint32_t tableId, const void* /*requester*/) override
    {
        lines.push_back("ResumeClub " + std::to_string(clubId) + " " + std::to_string(tableId));
    }
    void requestAction(uint32_t tableId, const void* /*requester*/) override
    {
        lines.push_back("RequestAction " + std::to_string(tableId));
    }
    void showMainLobby() override { lines.push_back("MainLobby"); }
    void showTournamentLobby(uint32_t tournamentId, bool seated) override
    {
        lines.push_back("TournamentLobby " + std::to_string(tournamentId) + " " + std::to_string(seated));
    }
    void askTablePassword(Poker::forms::CTableDialogCommon& /*window*/,
                          const Poker::CTableInfoPermanent& table,
                          std::function<void(bool, const CStringUtf8&)> completion) override
    {
        lines.push_back("Password " + std::to_string(table.m_tableId));
        // Nothing is answered here, so the prompt stays open until the test calls the completion.
        // A second prompt replaces the one kept.
        m_passwordCompletion = std::move(completion);
    }
    void openTableSkins(uint32_t tableId) override
    {
        lines.push_back("TableSkins " + std::to_string(tableId));
    }
    Poker::gui::IPokerPanel* makePanel(Poker::forms::ETableRoadPanel kind,
                                       Poker::forms::CTableDialogCommon& window, uint64_t seat) override
    {
        // The line is added before the window is looked at, so a request shows even when no panel
        // comes of it. The panel is created with new and not kept here; the caller takes it over.
        lines.push_back("Panel " + std::to_string(int(kind)) + " " + std::to_string(seat));
        auto* table = dynamic_cast<Poker::forms::CTableDialog*>(&window);
        return table != nullptr ? new CStandInPanel(table, kind, seat) : nullptr;
    }

    std::vector<std::string> lines;
    bool m_loginConfirmed = true;
    bool m_onWaitList = false;
    std::function<void(bool, const CStringUtf8&)> m_passwordCompletion;
};

class RoadsTest : public tabletest::TableDialogTest
{
protected:
    RoadsTest()
    {
        Poker::forms::setTableRoadServicesSource([this](Poker::cdm::IClientSessionState*)
                                                 { return &m_roads; });
    }
    // The order matters. Closed panels get a turn to delete themselves, then the windows are
    // closed while m_roads still lives, as the inherited host goes only after this class's
    // members. The source is cleared last, since it points into this object and must not be left
    // behind.
    ~RoadsTest() override
    {
        // Closed panels delete themselves on a later turn of the event loop.
        QTest::qWait(20);
        m_host.closeAll();
        QTest::qWait(20);
        Poker::forms::setTableRoadServicesSource({});
    }

    // Presses the window's button at the skin node (false: the skin has none).
    static bool press(Poker::forms::CTableDialog& window, const char* node)
    {
        // A node that is missing and one that is not a button both end as null. The handler is
        // called directly, so press() does not ask whether the button is enabled or visible.
        auto* button = dynamic_cast<Poker::scl::IButton*>(at(window, node));
        if (button == nullptr)
            return false;
        window.buttonClicked(button);
        return true;
    }

    CRecordingRoadServices m_roads;
};

} // namespace roadstest
