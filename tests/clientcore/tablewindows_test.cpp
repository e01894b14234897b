// Table windows with fake windows: counting, the limit, the tag rule, fast-fold entries, the
// play-now road, the password prompt, opening, tile, cascade, named layouts, placement, frames
// and the sit-out commands.
#include "clientcore/appmanager/capptablewindows.h"
#include "clientcore/settings/cappsettings.h"

#include "cdm/cnotification.h"
#include "config/clocalizedstringbundle.h"
#include "records/table/ctableinfopermanent.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tablewindows_test
{

using lum::base::CStringUtf8;
using Poker::CTableInfoPermanent;
using namespace Poker::cc;
using Log = std::vector<std::string>;

// Gives "x,y WxH", for example "10,20 900x700". The window log and the failure texts of the
// placement tests use it.
std::string rectText(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// A window without a screen: it keeps the state the registry sets, and writes selected calls to a
// log in the order they come. The fields are public so that tests can move, seat or lock it
// directly, which leaves no log entry.
class CFakeDialog : public IAppPokerDialog
{
public:
    CFakeDialog(Kind kind, uint32_t table, uint32_t entry, uint32_t tournament, Log* log)
        : m_kind(kind), m_table(table), m_entry(entry), m_tournament(tournament), m_log(log)
    {
    }
    Kind dialogKind() const override { return m_kind; }
    uint32_t tableId() const override { return m_table; }
    uint32_t entryIndex() const override { return m_entry; }
    uint32_t tournamentId() const override { return m_tournament; }
    int64_t createdAt() const override { return m_created; }
    QRect windowRect() const override { return m_rect; }
    // The outer rectangle less a frame of 10 x 30, so the default 810 x 630 window has a client
    // area of 800 x 600. The registry can derive the frame from the difference, and the sizes in
    // the tile and cascade tests depend on it.
    QSize clientSize() const override { return m_rect.size() - QSize(10, 30); }
    QSize minSize() const override { return QSize(800, 600); }
    QSize minClientSize() const override { return QSize(400, 300); }
    int menuHeight() const override { return 20; }
    // Clears only the flag. The rectangle stays that of the maximised window until someone sets a
    // new one.
    void showNormal() override { m_maximised = false; }
    void showMaximized() override
    {
        m_maximised = true;
        // The fixed size equals the default screen of the fake UI, so a maximised window fills it
        // there.
        m_rect = QRect(0, 0, 1440, 900);
        note("maximise");
    }
    void setWindowRect(const QRect& rect) override
    {
        m_rect = rect;
        note("move " + rectText(rect));
    }
    // Counted, not logged, so tests read m_fronts, and comparisons of whole logs are not disturbed
    // by it.
    void bringToFront() override { ++m_fronts; }
    void show(bool behindLobby) override { note(behindLobby ? "show behind" : "show"); }
    // Closing does not remove the window from the registry. That happens only if the test's
    // callback unregisters it, which lets a test have a window that refuses to go.
    void closeDialog(int result) override
    {
        note("close " + std::to_string(result));
        if (m_onClose)
            m_onClose();
    }
    void setFrameColor(uint32_t color) override { m_color = color; }
    void takeSeat(int seat, bool) override { note("takeSeat " + std::to_string(seat)); }
    void setSitDownFlag(bool flag) override { m_sitDownFlag = flag; }
    bool isSeated() const override { return m_seated; }
    // Moves the area from window to screen coordinates, so it follows the window. It is returned
    // even when nobody is seated; telling the two apart is left to the caller.
    QRect actionArea() const override { return m_actionArea.translated(m_rect.topLeft()); }
    bool isSittingOut() const override { return m_sittingOut; }
    bool sitOutChecked() const override { return m_sitOut; }
    void setSitOutChecked(bool checked) override { m_sitOut = checked; }
    bool sitOutNextBigBlindChecked() const override { return m_sitOutNextBb; }
    void setSitOutNextBigBlindChecked(bool checked) override
    {
        // A disabled box keeps its state, as a real one would. The caller has to read the box back
        // to learn whether the tick was taken.
        if (m_sitOutNextBbEnabled)
            m_sitOutNextBb = checked;
    }
    void runSitOutAction() override { note("sitOutAction"); }
    void loadReplayGame(uint32_t gameId) override { note("replay " + std::to_string(gameId)); }

    void note(const std::string& what)
    {
        // The table id comes first because several windows share one log. A null log turns
        // recording off.
        if (m_log)
            m_log->push_back(std::to_string(m_table) + ": " + what);
    }

    Kind m_kind;
    uint32_t m_table;
    uint32_t m_entry;
    uint32_t m_tournament;
    Log* m_log;
    int64_t m_created = 0;
    // Windows the fakes make open at this same place, so a second one lands exactly on the first
    // unless it is moved. The placement tests count on that.
    QRect m_rect = QRect(300, 200, 810, 630);
    bool m_maximised = false;
    int m_fronts = 0;
    uint32_t m_color = 0;
    bool m_sitDownFlag = false;
    bool m_seated = false;
    // The action buttons, within the window.
    QRect m_actionArea = QRect(420, 500, 380, 100);
    bool m_sittingOut = false;
    bool m_sitOut = false;
    bool m_sitOutNextBb = false;
    bool m_sitOutNextBbEnabled = true;
    std::function<void()> m_onClose;
};

// Stands in for the dialogs and message boxes. What it creates it also owns, and windows and
// prompts go to m_log while message boxes go to m_boxes, so each can be compared on its own.
class CFakeUi : public IAppTableDialogsUi
{
public:
    // The ways a password prompt can end. The "later" ones need a running event loop; the last
    // gives no prompt object at all.
    enum PasswordMode
    {
        answerAtOnce,
        answerLater,
        cancelLater,
        promptDies,
        noPrompt
    };
    IAppPokerDialog* createTableDialog(const CTableInfoPermanent& table, uint32_t entryIndex) override
    {
        // Logged before the refusal below, so an attempt shows up even when no window comes of it.
        m_log.push_back("create " + std::to_string(table.m_tableId));
        if (!m_createWindows)
            return nullptr;
        auto dialog = std::make_unique<CFakeDialog>(IAppPokerDialog::kindPokerTable, table.m_tableId,
                                                    entryIndex, table.m_tour, &m_log);
        // The window has to be in the registry under its id by the time this function returns. The
        // id holds the entry only for a fast-fold table.
        m_windows->registerPokerDialog(dialog.get(),
                                       tableDialogId(table.hasFlag(CTableInfoPermanent::flagFastFold),
                                                     table.m_tableId, false, entryIndex));
        // Moving the unique_ptr leaves the dialog at its address, so the bare pointer just
        // registered stays valid.
        m_created.push_back(std::move(dialog));
        return m_created.back().get();
    }
    IAppPokerDialog* createReplayDialog(const CTableInfoPermanent& table, uint32_t entryIndex) override
    {
        m_log.push_back("create replay " + std::to_string(table.m_tableId));
        auto dialog = std::make_unique<CFakeDialog>(IAppPokerDialog::kindReplay, table.m_tableId, entryIndex,
                                                    table.m_tour, &m_log);
        // The replay flag gives the window an id of its own, so the table itself can be open at
        // the same time.
        m_windows->registerPokerDialog(dialog.get(), tableDialogId(false, table.m_tableId, true, entryIndex));
        m_created.push_back(std::move(dialog));
        return m_created.back().get();
    }
    QRect availableScreen() const override { return m_screen; }
    void tableDesignSizes(QSize& designSize, QSize& defaultSize) const override
    {
        // Client sizes without the frame. With 10 x 30 added they become 810 x 580 and 1010 x 730,
        // the limits of a cascade window.
        designSize = QSize(800, 550);
        defaultSize = QSize(1000, 700);
    }
    bool hasMainDialog() const override { return m_hasMain; }
    bool isMainDialogActive() const override { return m_mainActive; }
    void activateMainDialog() override { m_log.push_back("activate main"); }
    void showError(IAppPokerDialog* owner, const CStringUtf8& text, const CStringUtf8& caption) override
    {
        // Records whether there was an owner window, not which one: "owner" for a window, "main"
        // for null.
        m_boxes.push_back(std::string("error ") + (owner ? "owner" : "main") + ": " + text.c_str() + " | " +
                          caption.c_str());
    }
    void showWarning(IAppPokerDialog* owner, const CStringUtf8& text, const CStringUtf8& caption) override
    {
        m_boxes.push_back(std::string("warning ") + (owner ? "owner" : "main") + ": " + text.c_str() + " | " +
                          caption.c_str());
    }
    void showMessage(MessageKind kind, const CStringUtf8& text, const CStringUtf8& caption,
                     bool onMainDialog) override
    {
        // Indexed by the enum value, so the order here must match that of MessageKind.
        static const char* const kinds[] = {"error", "warning", "information"};
        m_boxes.push_back(std::string(kinds[kind]) + (onMainDialog ? " on main: " : ": ") + text.c_str() +
                          " | " + caption.c_str());
    }
    void setBusyCursor(bool busy) override { m_log.push_back(busy ? "busy" : "idle"); }
    QObject* askTablePassword(const CTableInfoPermanent&, IAppPokerDialog*,
                              std::function<void(bool, const CStringUtf8&)> completion) override
    {
        m_log.push_back("password prompt");
        if (m_passwordMode == noPrompt)
            return nullptr;
        // The returned object stands for the open prompt. The caller can watch its life, which is
        // how a prompt that vanishes unanswered can be noticed.
        m_prompt = std::make_unique<QObject>();
        switch (m_passwordMode)
        {
        case answerAtOnce:
            // The answer arrives before this function has returned, so the caller must cope with a
            // completion that runs before it holds the prompt.
            completion(true, "secret");
            break;
        case answerLater:
            // The prompt is the timer's context object: if it is destroyed first, the answer is
            // never delivered. The completion is copied into the lambda because the parameter is
            // gone by then.
            QTimer::singleShot(0, m_prompt.get(), [completion] { completion(true, "later"); });
            break;
        case cancelLater:
            QTimer::singleShot(0, m_prompt.get(), [completion] { completion(false, CStringUtf8()); });
            break;
        case promptDies:
            // Destroys the prompt without calling the completion. The timer has no context object,
            // since the one it would name is the one being deleted.
            QTimer::singleShot(0, [this] { m_prompt.reset(); });
            break;
        case noPrompt:
            break;
        }
        return m_prompt.get();
    }

    // Set by the fixture after construction, because the registry itself needs a pointer to this
    // object first.
    CAppTableWindows* m_windows = nullptr;
    QRect m_screen = QRect(0, 0, 1440, 900);
    bool m_hasMain = true;
    bool m_mainActive = false;
    bool m_createWindows = true;
    PasswordMode m_passwordMode = answerAtOnce;
    std::unique_ptr<QObject> m_prompt;
    Log m_log;
    Log m_boxes;
    // Keeps windows alive after they are unregistered, so a test can still read their state.
    std::vector<std::unique_ptr<CFakeDialog>> m_created;
};

// Stands in for the server side: each request becomes one line of text, in the order sent, so a
// test can also show that nothing was sent.
class CFakeRequests : public IAppTableRequests
{
public:
    bool isLoggedIn() const override { return m_loggedIn; }
    // This number appears in the settings keys of the layout tests,
    // "PlayerSpecificOptions/4821/...".
    uint32_t playerId() const override { return 4821; }
    CStringUtf8 playerTag() const override { return m_tag; }
    // Money type 'R' has its own amount so that a request built with the wrong type would show 7
    // instead of 12345.
    int64_t playerBalance(int32_t moneyType) const override { return moneyType == 'R' ? 12345 : 7; }
    void subscribeTable(const CTableInfoPermanent& table, uint32_t entryIndex, const CStringUtf8& password,
                        const void*) override
    {
        // The quotes make an empty password visible as '' and tell it from a missing one.
        m_log.push_back("SelectTable " + std::to_string(table.m_tableId) + " " + std::to_string(entryIndex) +
                        " '" + password.c_str() + "'");
    }
    void playNow(int32_t gameType, int32_t moneyType, const CStringUtf8& strategy, bool withSitdown,
                 const void*) override
    {
        m_log.push_back("PlayNow " + std::string(1, static_cast<char>(gameType)) + " " +
                        std::string(1, static_cast<char>(moneyType)) + " " + strategy.c_str() +
                        (withSitdown ? " sitdown" : ""));
    }
    void playerGameCommand(uint32_t tableId, uint32_t entryIndex, int32_t command) override
    {
        m_log.push_back("command " + std::to_string(tableId) + " " + std::to_string(entryIndex) + " " +
                        std::to_string(command));
    }
    void postNotification(std::unique_ptr<Poker::cdm::CNotification> notification) override
    {
        // Gives for example "nt66 71 1": the kind, the object id, here a table, and the number
        // parameter, here the entry. The notification is owned by this call and destroyed at its
        // end.
        std::string text = "nt" + std::to_string(notification->kind()) + " " +
                           std::to_string(notification->getObjectId()) + " " +
                           std::to_string(notification->getUIntParam());
        if (notification->hasParam("isReplay"))
            text += " replay";
        m_log.push_back(text);
    }
    bool m_loggedIn = true;
    CStringUtf8 m_tag;
    Log m_log;
};

// A cash table with no flags, so neither private nor fast-fold; a tournament id other than 0 makes
// it a tournament table. Tests then switch on just the one property they are about.
CTableInfoPermanent makeTable(uint32_t id, uint32_t tournament = 0)
{
    CTableInfoPermanent table;
    table.m_tableId = id;
    table.m_tour = tournament;
    table.m_flags = 0;
    table.m_moneyType = 'R';
    return table;
}

class TableWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The message tests compare whole texts, so the strings have to be loaded before anything
        // is shown. The bundle is a single shared instance, hence the suffix is put back as well.
        Poker::CLocalizedStringBundle::instance().load(KAV_CONTENT_STRINGS);
        Poker::CLocalizedStringBundle::instance().setSuffix("");
        m_ui.m_windows = &m_windows;
        // Put into the request log, so that the order of joining a table and going to it can be
        // checked in one list.
        m_windows.m_goToTable = [this](uint32_t table, uint32_t entry)
        { m_requests.m_log.push_back("goto " + std::to_string(table) + " " + std::to_string(entry)); };
        // Layouts are stored per player in the settings and would otherwise reach the next test.
        CAppSettings().remove("PlayerSpecificOptions");
    }

    CFakeDialog* addWindow(IAppPokerDialog::Kind kind, uint32_t table, uint32_t entry = 0,
                           uint32_t tournament = 0, bool fastFold = false)
    {
        // Registers a window directly, without going through the fake UI, so m_ui.m_log stays
        // empty. Window notes go to m_windowLog instead.
        m_dialogs.push_back(std::make_unique<CFakeDialog>(kind, table, entry, tournament, &m_windowLog));
        CFakeDialog* dialog = m_dialogs.back().get();
        // Lobbies and casino games have prefixes of their own. Without them a casino game 2 and a
        // table 2 could not be open together, as one test needs. Poker and rummy tables share the
        // plain table form.
        const CStringUtf8 id =
            kind == IAppPokerDialog::kindTournamentLobby ? "lobby_" + CStringUtf8::fromUInt32(table)
            : kind == IAppPokerDialog::kindCasinoGame
                ? "casino_" + CStringUtf8::fromUInt32(table)
                : tableDialogId(fastFold, table, kind == IAppPokerDialog::kindReplay, entry);
        m_windows.registerPokerDialog(dialog, id);
        return dialog;
    }

    CFakeUi m_ui;
    CFakeRequests m_requests;
    int m_requesterTag = 0;
    // Declared after the UI and the requests because it takes their addresses. The tag is passed
    // by address, as an identity for the requester.
    CAppTableWindows m_windows{&m_ui, &m_requests, &m_requesterTag};
    Log m_windowLog;
    std::vector<std::unique_ptr<CFakeDialog>> m_dialogs;
};

TEST_F(TableWindowsTest, CountsByKindAndTournament)
{
    addWindow(IAppPokerDialog::kindPokerTable, 1);
    addWindow(IAppPokerDialog::kindRummyTable, 2);
    addWindow(IAppPokerDialog::kindPokerTable, 3, 0, 70);
    addWindow(IAppPokerDialog::kindPokerTable, 4, 0, 70);
    addWindow(IAppPokerDialog::kindPokerTable, 5, 0, 80);
    addWindow(IAppPokerDialog::kindReplay, 1);
    addWindow(IAppPokerDialog::kindCasinoGame, 9);
    addWindow(IAppPokerDialog::kindTournamentLobby, 70, 0, 70);
    // True counts the five poker and rummy tables; false adds the casino game. The replay and the
    // lobby are in neither number.
    EXPECT_EQ(m_windows.countTableDialogs(true), 5u);
    EXPECT_EQ(m_windows.countTableDialogs(false), 6u);
    EXPECT_EQ(m_windows.countCashTableDialogs(), 2u);
    EXPECT_EQ(m_windows.countAllTournamentTableDialogs(), 3u);
    // Tables 3 and 4 and the lobby of tournament 70 make three. The count over all tournaments
    // above is also three, but for another reason: tables 3, 4 and 5, without the lobby.
    EXPECT_EQ(m_windows.countTournamentTableDialogs(70), 3u);
    EXPECT_EQ(m_windows.countTournamentTableDialogs(80), 1u);
    EXPECT_EQ(m_windows.countTournamentTableDialogs(90), 0u);
}

TEST_F(TableWindowsTest, TheLimitRefusesCashAndTournamentTablesNamingIt)
{
    for (uint32_t t = 1; t <= 6; ++t)
        addWindow(IAppPokerDialog::kindPokerTable, t);
    // Six windows are open, so the limit is reached rather than passed. The number appears in the
    // refusal text.
    m_windows.setServerTableLimit(6);
    EXPECT_FALSE(m_windows.requestTableDlgShow(makeTable(7), 0, nullptr, false));
    EXPECT_FALSE(m_windows.requestTableDlgShow(makeTable(8, 55), 0, nullptr, false));
    ASSERT_EQ(m_ui.m_boxes.size(), 2u);
    EXPECT_EQ(m_ui.m_boxes[0], "warning main: You cannot have more than 6 tables open at once. | Kav Poker");
    EXPECT_TRUE(m_requests.m_log.empty());

    // An open table still comes forward.
    EXPECT_FALSE(m_windows.requestTableDlgShow(makeTable(3), 0, nullptr, false));
    EXPECT_EQ(m_dialogs[2]->m_fronts, 1);
    EXPECT_EQ(m_ui.m_boxes.size(), 2u);

    // Without an owner the refusal is silent; below the limit the join goes out.
    m_ui.m_hasMain = false;
    EXPECT_FALSE(m_windows.requestTableDlgShow(makeTable(7), 0, nullptr, false));
    EXPECT_EQ(m_ui.m_boxes.size(), 2u);
    m_windows.setServerTableLimit(7);
    // True means that the join went out. No window exists yet, and none is made by this call.
    EXPECT_TRUE(m_windows.requestTableDlgShow(makeTable(7), 0, nullptr, false));
    EXPECT_EQ(m_requests.m_log, (Log{"SelectTable 7 0 ''"}));
}

TEST_F(TableWindowsTest, TagRule)
{
    struct Case
    {
        const char* tableTag;
        bool required;
        uint32_t tournament;
        const char* playerTag;
        bool accepted;
    };
    // Tags are compared without surrounding white space and without regard to case. Only a cash
    // table that asks for the tag is guarded; a tournament table lets "vip2" in. A tag of blanks
    // counts as no tag, while a player without one is refused at a "VIP" table.
    const Case cases[] = {
        {" VIP ", true, 0, "vip", true},       {" VIP ", true, 0, "vip2", false},
        {"\tVIP\r\n", true, 0, " Vip ", true}, {" VIP ", true, 9, "vip2", true},
        {" VIP ", false, 0, "", true},         {"  ", true, 0, "", true},
        {"VIP", true, 0, "", false},
    };
    uint32_t id = 100;
    for (const Case& c : cases)
    {
        // A fresh id per case, so that no case can be affected by an earlier request for the same
        // table.
        CTableInfoPermanent table = makeTable(++id, c.tournament);
        table.m_tag = c.tableTag;
        table.m_requirePlayerTag = c.required;
        m_requests.m_tag = c.playerTag;
        m_ui.m_boxes.clear();
        EXPECT_EQ(m_windows.requestTableDlgShow(table, 0, nullptr, false), c.accepted)
            << "'" << c.tableTag << "' / '" << c.playerTag << "'";
        // A refusal comes with a message box and an acceptance without one, so both are checked by
        // the same flag.
        EXPECT_EQ(m_ui.m_boxes.empty(), c.accepted);
    }
    m_ui.m_boxes.clear();
    CTableInfoPermanent table = makeTable(200);
    table.m_tag = "VIP";
    table.m_requirePlayerTag = true;
    m_requests.m_tag = "vip2";
    m_windows.requestTableDlgShow(table, 0, nullptr, false);
    EXPECT_EQ(m_ui.m_boxes, (Log{"error main: This table is reserved for players of its group. | Server"}));
}

TEST_F(TableWindowsTest, AnotherFastFoldEntryComesForward)
{
    CFakeDialog* entry0 = addWindow(IAppPokerDialog::kindPokerTable, 31, 0, 0, true);
    CTableInfoPermanent table = makeTable(31);
    table.m_flags = CTableInfoPermanent::flagFastFold;
    table.m_ffMaxEntries = 3;
    // Entry 2 is asked for while entry 0 is open. One window of the table is enough: it comes
    // forward and no second join is sent.
    EXPECT_FALSE(m_windows.requestTableDlgShow(table, 2, nullptr, false));
    EXPECT_EQ(entry0->m_fronts, 1);
    EXPECT_TRUE(m_requests.m_log.empty());

    // The lowest open entry comes forward; entries past the maximum do not count; a huge maximum
    // from the server costs nothing.
    CFakeDialog* entry1 = addWindow(IAppPokerDialog::kindPokerTable, 31, 1, 0, true);
    EXPECT_FALSE(m_windows.requestTableDlgShow(table, 2, nullptr, false));
    EXPECT_EQ(entry0->m_fronts, 2);
    EXPECT_EQ(entry1->m_fronts, 0);
    // With a maximum of 1 only entry 0 is looked for. It is unregistered next, so the window of
    // entry 1, still open, is not found and the join goes out.
    table.m_ffMaxEntries = 1;
    m_windows.unregisterPokerDialog(entry0, "31_e_0");
    EXPECT_TRUE(m_windows.requestTableDlgShow(table, 2, nullptr, false));
    // Entry 1 is found again. A loop counting up to this maximum would not end in any useful time
    // when no entry matches, so the search must not depend on its size.
    table.m_ffMaxEntries = UINT64_MAX;
    EXPECT_FALSE(m_windows.requestTableDlgShow(table, 2, nullptr, false));
    EXPECT_EQ(entry1->m_fronts, 1);
}

TEST_F(TableWindowsTest, ALayoutPlaceWithoutSizeIsSkipped)
{
    CAppSettings settings;
    const char* const fields[] = {"x", "y", "w", "h"};
    // One row per place, in the order x, y, w, h. The middle one has a negative width.
    const int values[3][4] = {{10, 10, 700, 500}, {20, 20, -5, 500}, {30, 30, 700, 500}};
    for (unsigned i = 0; i < 3; ++i)
        for (unsigned f = 0; f < 4; ++f)
            settings.setInt(tablesLayoutTableKey(4821, "Broken", i, fields[f]), values[i][f]);
    // Writes the values out, so that another settings object, made by the registry, can read them.
    settings.sync();
    CFakeDialog* a = addWindow(IAppPokerDialog::kindPokerTable, 1);
    m_windows.applyTablesLayout("Broken");
    EXPECT_EQ(a->m_rect, QRect(10, 10, 700, 500));
    // The third place is kept although the second is dropped: a bad entry is skipped and does not
    // end the reading. The remembered list closes the gap.
    EXPECT_EQ(m_windows.tablesLayoutRects(),
              (std::vector<QRect>{QRect(10, 10, 700, 500), QRect(30, 30, 700, 500)}));
}

TEST_F(TableWindowsTest, BalancedTablesAskToBePlacedAndOpenNoWindow)
{
    struct Case
    {
        int32_t gameType;
        const char* request;
    };
    // The 82 is the character code of money type 'R', and 12345 is the balance for that type.
    // Games 'A' and 'W' add the wish to sit down; 'H' does not.
    const Case cases[] = {
        {'H',
         "PlayNow H R TemplateTableId=41;PossibleMoneyTypes=82;PlayerCash=12345;SortBy=seated4-bankroll"},
        {'A', "PlayNow A R TemplateTableId=41;PossibleMoneyTypes=82;PlayerCash=12345;SortBy=seated4-bankroll "
              "sitdown"},
        {'W', "PlayNow W R TemplateTableId=41;PossibleMoneyTypes=82;PlayerCash=12345;SortBy=seated4-bankroll "
              "sitdown"},
    };
    for (const Case& c : cases)
    {
        CTableInfoPermanent table = makeTable(41);
        table.m_gameType = c.gameType;
        table.m_balancedMode = 'P';
        m_requests.m_log.clear();
        // The last argument asks to open at once, yet there is no "goto" line and no window: for a
        // balanced table the server chooses where the player goes.
        EXPECT_TRUE(m_windows.requestTableDlgShow(table, 0, nullptr, true));
        EXPECT_EQ(m_requests.m_log, (Log{c.request}));
    }
    EXPECT_TRUE(m_windows.dialogs().empty());
}

TEST_F(TableWindowsTest, OpenAtOnceGoesToTheTableUnlessPrivateOrFastFold)
{
    // The join is sent first and the jump to the table follows, both with entry 2. The fast-fold
    // table below gets the join alone, even with the same last argument.
    EXPECT_TRUE(m_windows.requestTableDlgShow(makeTable(51), 2, nullptr, true));
    CTableInfoPermanent fastFold = makeTable(52);
    fastFold.m_flags = CTableInfoPermanent::flagFastFold;
    fastFold.m_ffMaxEntries = 1;
    EXPECT_TRUE(m_windows.requestTableDlgShow(fastFold, 0, nullptr, true));
    EXPECT_EQ(m_requests.m_log, (Log{"SelectTable 51 2 ''", "goto 51 2", "SelectTable 52 0 ''"}));
}

TEST_F(TableWindowsTest, PasswordPrompt)
{
    struct Case
    {
        const char* name;
        CFakeUi::PasswordMode mode;
        bool result;
        Log requests;
    };
    const Case cases[] = {
        {"at once", CFakeUi::answerAtOnce, true, {"SelectTable 61 0 'secret'"}},
        {"later", CFakeUi::answerLater, true, {"SelectTable 61 0 'later'"}},
        {"cancelled", CFakeUi::cancelLater, false, {}},
        // A prompt that goes without an answer ends the wait.
        {"prompt dies", CFakeUi::promptDies, false, {}},
        {"no prompt", CFakeUi::noPrompt, false, {}},
    };
    for (const Case& c : cases)
    {
        CTableInfoPermanent table = makeTable(61);
        table.m_flags = CTableInfoPermanent::flagPrivate;
        m_ui.m_passwordMode = c.mode;
        m_requests.m_log.clear();
        // The call returns after the prompt has ended, and its result already reflects the answer.
        // For the "later" modes this works only because events are processed while it waits; the
        // answer comes from a timer.
        EXPECT_EQ(m_windows.requestTableDlgShow(table, 0, nullptr, true), c.result) << c.name;
        // A private table never opens at once.
        EXPECT_EQ(m_requests.m_log, c.requests) << c.name;
        // Drops the prompt of this case, so the next one starts without an old object.
        m_ui.m_prompt.reset();
    }
}

TEST_F(TableWindowsTest, OpenTableDialogShowsAnnouncesAndSeats)
{
    std::vector<std::string> opened;
    m_windows.m_tableWindowOpened = [&opened](const CStringUtf8& id) { opened.push_back(id.c_str()); };
    IAppPokerDialog* window = m_windows.openTableDialog(makeTable(71), 1, true, 4, nullptr, true);
    ASSERT_NE(window, nullptr);
    // The busy cursor encloses the whole opening. The window is shown before the seat is taken,
    // and no move is logged because the first window stays where it opens.
    EXPECT_EQ(m_ui.m_log, (Log{"busy", "create 71", "71: show", "71: takeSeat 4", "idle"}));
    EXPECT_TRUE(m_ui.m_created.back()->m_sitDownFlag);
    // One announcement with table 71 and entry 1. It is sent for a newly made window; the repeated
    // call below makes none.
    EXPECT_EQ(m_requests.m_log, (Log{"nt66 71 1"}));
    EXPECT_EQ(opened, (std::vector<std::string>{"71_e"}));

    // Open already: returned, nothing made.
    m_ui.m_log.clear();
    EXPECT_EQ(m_windows.openTableDialog(makeTable(71), 1, true, 4, nullptr, false), window);
    EXPECT_TRUE(m_ui.m_log.empty());

    // A tournament table takes no seat; with the lobby active it opens behind it at the place.
    m_ui.m_log.clear();
    // The lobby is active: the new window must not cover it, so it is shown behind, and the lobby
    // is activated again after the move. The place given by the caller is used as it is, without a
    // cascade step.
    m_ui.m_mainActive = true;
    const QRect place(10, 20, 900, 700);
    ASSERT_NE(m_windows.openTableDialog(makeTable(72, 9), 0, true, 4, &place, false), nullptr);
    EXPECT_EQ(m_ui.m_log, (Log{"busy", "create 72", "72: show behind", "72: move 10,20 900x700",
                               "activate main", "idle"}));

    // No seat (255) for a cash table; a factory that makes nothing gives null.
    m_ui.m_log.clear();
    ASSERT_NE(m_windows.openTableDialog(makeTable(73), 0, true, CAppTableWindows::kNoSeat, nullptr, false),
              nullptr);
    // It opens where the first did: one cascade step beside it.
    EXPECT_EQ(m_ui.m_log, (Log{"busy", "create 73", "73: show", "73: move 340,240 810x630", "idle"}));
    // The factory now returns null. The last notification is still the one of table 73, so a
    // failed opening announces nothing.
    m_ui.m_createWindows = false;
    EXPECT_EQ(m_windows.openTableDialog(makeTable(74), 0, true, 2, nullptr, false), nullptr);
    EXPECT_EQ(m_requests.m_log.back(), "nt66 73 0");
}

TEST_F(TableWindowsTest, ReplayWindowIsMadeOnceAndRefusesUnknownHands)
{
    IAppPokerDialog* replay = m_windows.showTableReplayDialog(makeTable(90), 0, 5);
    ASSERT_NE(replay, nullptr);
    EXPECT_EQ(replay->dialogKind(), IAppPokerDialog::kindReplay);
    EXPECT_EQ(m_ui.m_log, (Log{"busy", "create replay 90", "90: show", "90: replay 5", "idle"}));
    m_ui.m_log.clear();
    // The second hand is loaded into the window that exists: no busy cursor, no new window and no
    // second show.
    EXPECT_EQ(m_windows.showTableReplayDialog(makeTable(90), 0, 6), replay);
    EXPECT_EQ(m_ui.m_log, (Log{"90: replay 6"}));
    // The replay window does not count as a table window.
    EXPECT_EQ(m_windows.countTableDialogs(false), 0u);

    m_ui.m_log.clear();
    // Game id 0 is refused although the window is open; the message then belongs to that window.
    // Table id 0 has no window, so its message goes to the main dialog.
    EXPECT_EQ(m_windows.showTableReplayDialog(makeTable(90), 0, 0), nullptr);
    EXPECT_EQ(m_windows.showTableReplayDialog(makeTable(0), 0, 5), nullptr);
    EXPECT_TRUE(m_ui.m_log.empty());
    EXPECT_EQ(m_ui.m_boxes, (Log{"error owner: This hand cannot be replayed. | Kav Poker",
                                 "error main: This hand cannot be replayed. | Kav Poker"}));
    // With neither a replay window nor a main dialog there is nobody to own the box, so the
    // refusal is silent.
    m_ui.m_hasMain = false;
    EXPECT_EQ(m_windows.showTableReplayDialog(makeTable(0), 0, 5), nullptr);
    EXPECT_EQ(m_ui.m_boxes.size(), 2u);
}

TEST_F(TableWindowsTest, CasinoGameOpensOnceAndJoinsTheArrangement)
{
    CFakeDialog* table = addWindow(IAppPokerDialog::kindPokerTable, 1);
    // One window gives an arrangement with a single place. The casino game that follows then finds
    // no free place, which forces the new tiling.
    m_windows.arrangeTablesTile();
    int made = 0;
    const auto create = [this, &made]() -> IAppPokerDialog*
    {
        ++made;
        // The callback registers the window itself, as the fake UI does for tables, under the id
        // "casino_7" that is also passed to openCasinoGame.
        CFakeDialog* game = addWindow(IAppPokerDialog::kindCasinoGame, 7);
        return game;
    };
    IAppPokerDialog* game = m_windows.openCasinoGame("casino_7", create);
    ASSERT_NE(game, nullptr);
    // Two windows, one place: tile runs again over both.
    EXPECT_EQ(table->m_rect, QRect(0, 0, 720, 583));
    // Half of 1440 is 720. Less the frame that is 710, times 3/4 is 532.5, plus 20 for the menu
    // and 30 for the frame gives 583 after rounding.
    EXPECT_EQ(game->windowRect(), QRect(720, 0, 720, 583));
    EXPECT_EQ(m_windows.openCasinoGame("casino_7", create), game);
    EXPECT_EQ(made, 1);
    // The login is tested before the lookup, so even a game that is already open is not returned.
    m_requests.m_loggedIn = false;
    EXPECT_EQ(m_windows.openCasinoGame("casino_7", create), nullptr);
}

TEST_F(TableWindowsTest, UnregisteringAnnouncesTableAndReplayWindows)
{
    CFakeDialog* table = addWindow(IAppPokerDialog::kindPokerTable, 81, 2);
    CFakeDialog* replay = addWindow(IAppPokerDialog::kindReplay, 82, 1);
    CFakeDialog* lobby = addWindow(IAppPokerDialog::kindTournamentLobby, 83, 0, 83);
    // A lobby leaves without an announcement. The table and the replay each send one with their id
    // and entry, and the replay is marked as such.
    m_windows.unregisterPokerDialog(lobby, "lobby_83");
    m_windows.unregisterPokerDialog(table, tableDialogId(false, 81, false, 2));
    m_windows.unregisterPokerDialog(replay, tableDialogId(false, 82, true, 1));
    EXPECT_EQ(m_requests.m_log, (Log{"nt67 81 2", "nt67 82 1 replay"}));
    EXPECT_TRUE(m_windows.dialogs().empty());
}

TEST_F(TableWindowsTest, CloseAllDialogsStopsAtOneThatStays)
{
    CFakeDialog* a = addWindow(IAppPokerDialog::kindPokerTable, 1);
    CFakeDialog* b = addWindow(IAppPokerDialog::kindPokerTable, 2);
    // Plays the part of a window that really closes: it takes itself out of the registry while
    // closeAllDialogs is still running. The registry must therefore not hold an iterator to it
    // across the call.
    a->m_onClose = [this, a] { m_windows.unregisterPokerDialog(a, "1_e"); };
    // Window 2 has no callback yet and stays registered, which gives false and leaves it as the
    // one remaining entry.
    EXPECT_FALSE(m_windows.closeAllDialogs());
    EXPECT_EQ(m_windows.dialogs().size(), 1u);
    b->m_onClose = [this, b] { m_windows.unregisterPokerDialog(b, "2_e"); };
    EXPECT_TRUE(m_windows.closeAllDialogs());
}

TEST_F(TableWindowsTest, TileFollowsRegistryOrderAndStoresTheLayout)
{
    CFakeDialog* t9 = addWindow(IAppPokerDialog::kindPokerTable, 9);
    CFakeDialog* t10 = addWindow(IAppPokerDialog::kindPokerTable, 10);
    CFakeDialog* t11 = addWindow(IAppPokerDialog::kindReplay, 11);
    CFakeDialog* t12 = addWindow(IAppPokerDialog::kindCasinoGame, 12);
    // The order comes from the ids as byte strings, not from the order of opening, so table 10
    // gets the first cell although table 9 was opened before it. Replays and casino games take
    // cells like tables do.
    m_windows.arrangeTablesTile();
    // "10_e" < "11_fake_e" < "9_e" < "casino_12".
    EXPECT_EQ(t10->m_rect, QRect(0, 0, 543, 450));
    EXPECT_EQ(t11->m_rect, QRect(543, 0, 543, 450));
    EXPECT_EQ(t9->m_rect, QRect(0, 450, 543, 450));
    EXPECT_EQ(t12->m_rect, QRect(543, 450, 543, 450));
    EXPECT_EQ(m_windows.tablesLayoutKind(), CAppTableWindows::layoutTile);
    EXPECT_EQ(m_windows.tablesLayoutRects().size(), 4u);
    EXPECT_STREQ(CAppSettings().getString("PlayerSpecificOptions/4821/TablesLayouts/CurrentLayout").c_str(),
                 "TileLayout");

    m_windows.arrangeTablesCascade();
    // Four windows leave 900 - 3 * 40 = 780, more than 730, so the default size is used. Table 9
    // is third in the order and stands two steps in, at 80, 80.
    EXPECT_EQ(t10->m_rect, QRect(0, 0, 1010, 730));
    EXPECT_EQ(t9->m_rect, QRect(80, 80, 1010, 730));
    EXPECT_STREQ(CAppSettings().getString("PlayerSpecificOptions/4821/TablesLayouts/CurrentLayout").c_str(),
                 "CascadeLayout");
}

TEST_F(TableWindowsTest, OneWindowIsMaximisedAndANewOneReTiles)
{
    CFakeDialog* first = addWindow(IAppPokerDialog::kindPokerTable, 1);
    m_windows.arrangeTablesTile();
    // A single window is maximised instead of being given a cell; its one place is remembered all
    // the same.
    EXPECT_TRUE(first->m_maximised);
    // A second window: fewer places than windows, so tile runs again.
    CFakeDialog* second = addWindow(IAppPokerDialog::kindPokerTable, 2);
    // Nothing is arranged on registering. Placement is this separate call, made once the window is
    // known to the registry.
    m_windows.placeNewTableDialog(second);
    EXPECT_EQ(first->m_rect, QRect(0, 0, 720, 583));
    EXPECT_EQ(second->m_rect, QRect(720, 0, 720, 583));
    EXPECT_EQ(m_windows.tablesLayoutRects().size(), 2u);
}

TEST_F(TableWindowsTest, NamedLayoutSavedAppliedAndFilledLater)
{
    const QRect rects[] = {QRect(0, 0, 700, 500), QRect(700, 0, 700, 500), QRect(0, 500, 700, 500),
                           QRect(700, 500, 700, 500), QRect(350, 250, 700, 500)};
    std::vector<CFakeDialog*> windows;
    for (uint32_t i = 0; i < 5; ++i)
    {
        windows.push_back(addWindow(IAppPokerDialog::kindPokerTable, i + 1));
        // Sets the rectangle directly, as if the player had moved the window. The five places
        // overlap in the middle, which a named layout allows.
        windows.back()->m_rect = rects[i];
    }
    // Saving also makes the layout the current one, so the kind changes without a call to apply
    // it. The places are stored in registry order: "Table1" is the second window.
    m_windows.saveTablesLayout("Evening");
    EXPECT_EQ(m_windows.tablesLayoutKind(), CAppTableWindows::layoutNamed);
    const CAppSettings settings;
    EXPECT_EQ(settings.getInt("PlayerSpecificOptions/4821/TablesLayouts/Evening/Table1/x", -1), 700);
    EXPECT_EQ(settings.getInt("PlayerSpecificOptions/4821/TablesLayouts/Evening/Table4/h", -1), 500);
    EXPECT_STREQ(settings.getString("PlayerSpecificOptions/4821/TablesLayouts/CurrentLayout").c_str(),
                 "Evening");

    // Three of the five windows go; the other two are moved elsewhere.
    for (uint32_t i = 0; i < 5; ++i)
        m_windows.unregisterPokerDialog(windows[i], tableDialogId(false, i + 1, false, 0));
    // Saved with no window registered, so "Scratch" replaces "Evening" as the current layout. The
    // five places applied below can then come only from what was kept under "Evening".
    m_windows.saveTablesLayout("Scratch");
    std::vector<CFakeDialog*> open;
    for (uint32_t i = 0; i < 3; ++i)
    {
        open.push_back(addWindow(IAppPokerDialog::kindPokerTable, 20 + i));
        // Smaller than the layout's places and almost on top of each other, so a window left alone
        // by the layout would be noticed.
        open.back()->m_rect = QRect(5 * i, 5 * i, 640, 480);
    }
    m_windows.applyTablesLayout("Evening");
    EXPECT_EQ(open[0]->m_rect, rects[0]);
    EXPECT_EQ(open[2]->m_rect, rects[2]);
    // Three windows are open, but all five places are remembered. The two free ones are what the
    // next windows are given.
    EXPECT_EQ(m_windows.tablesLayoutRects().size(), 5u);
    EXPECT_STREQ(m_windows.tablesLayoutName().c_str(), "Evening");

    // The next two windows take the free places; a sixth changes nothing for a named layout.
    CFakeDialog* fourth = addWindow(IAppPokerDialog::kindPokerTable, 30);
    m_windows.placeNewTableDialog(fourth);
    EXPECT_EQ(fourth->m_rect, rects[3]);
    CFakeDialog* fifth = addWindow(IAppPokerDialog::kindPokerTable, 31);
    m_windows.placeNewTableDialog(fifth);
    EXPECT_EQ(fifth->m_rect, rects[4]);
    CFakeDialog* sixth = addWindow(IAppPokerDialog::kindPokerTable, 32);
    // Taken before the call, since the window is expected to stay. A tile arrangement would have
    // been laid out anew here; the player's own layout is not changed for one window too many.
    const QRect own = sixth->m_rect;
    m_windows.placeNewTableDialog(sixth);
    EXPECT_EQ(sixth->m_rect, own);
    EXPECT_EQ(m_windows.tablesLayoutKind(), CAppTableWindows::layoutNamed);
}

TEST_F(TableWindowsTest, AMovedWindowForgetsTheArrangement)
{
    CFakeDialog* a = addWindow(IAppPokerDialog::kindPokerTable, 1);
    CFakeDialog* b = addWindow(IAppPokerDialog::kindPokerTable, 2);
    CFakeDialog* c = addWindow(IAppPokerDialog::kindPokerTable, 3);
    m_windows.arrangeTablesCascade();
    // Within a pixel the window still stands on its place.
    a->m_rect.translate(1, 1);
    m_windows.unregisterPokerDialog(b, "2_e");
    EXPECT_EQ(m_windows.tablesLayoutKind(), CAppTableWindows::layoutCascade);
    // Now the window is 31 pixels from its place. The next removal finds it there and drops the
    // kind together with the remembered places.
    a->m_rect.translate(30, 0);
    m_windows.unregisterPokerDialog(c, "3_e");
    EXPECT_EQ(m_windows.tablesLayoutKind(), CAppTableWindows::layoutNone);
    EXPECT_TRUE(m_windows.tablesLayoutRects().empty());
    // New windows then stay where they open.
    CFakeDialog* d = addWindow(IAppPokerDialog::kindPokerTable, 4);
    const QRect own = d->m_rect;
    m_windows.placeNewTableDialog(d);
    EXPECT_EQ(d->m_rect, own);
}

TEST_F(TableWindowsTest, WithoutAnArrangementANewWindowOpensBesideTheOthers)
{
    CFakeDialog* first = addWindow(IAppPokerDialog::kindPokerTable, 1);
    m_windows.placeNewTableDialog(first);
    EXPECT_EQ(first->m_rect, QRect(300, 200, 810, 630)) << "the first window stays where it opens";
    // The next ones open where the first is: each steps on to the cascade's next free corner.
    CFakeDialog* second = addWindow(IAppPokerDialog::kindPokerTable, 2);
    m_windows.placeNewTableDialog(second);
    // Its own corner 300, 200 is taken by the first window, so it moves one step of 40. It ends at
    // 240 + 630 = 870, within 900; the third would end at 910 and begins again at 0, 0.
    EXPECT_EQ(second->m_rect, QRect(340, 240, 810, 630));
    CFakeDialog* third = addWindow(IAppPokerDialog::kindPokerTable, 3);
    m_windows.placeNewTableDialog(third);
    EXPECT_EQ(third->m_rect, QRect(0, 0, 810, 630)) << "one step more passes the screen's bottom: its corner";
    // A window the player moved away frees its corner for the next one.
    second->m_rect.moveTopLeft(QPoint(600, 20));
    CFakeDialog* fourth = addWindow(IAppPokerDialog::kindPokerTable, 4);
    m_windows.placeNewTableDialog(fourth);
    EXPECT_EQ(fourth->m_rect, QRect(340, 240, 810, 630));
    EXPECT_EQ(m_windows.tablesLayoutKind(), CAppTableWindows::layoutNone);
}

TEST_F(TableWindowsTest, ANewWindowKeepsOffTheActionButtonsOfSeatedTables)
{
    // Windows of 810 x 630 with their buttons at 420, 500 (380 x 100) within; a new one opens at 300, 200.
    struct Case
    {
        const char* what;
        QRect screen;
        std::vector<QPoint> open;
        std::vector<bool> seated;
        QPoint expected;
        // False marks the case where overlap cannot be avoided, so the check against the buttons
        // is left out for it.
        bool clear;
    };
    const QRect small(0, 0, 1440, 900);
    const QRect wide(0, 0, 1920, 1200);
    const QRect large(0, 0, 2560, 1440);
    // Window and buttons are added up: at 300, 200 the buttons cover 720 to 1100 across and 700 to
    // 800 down, and a window at 0, 0 ends at 630, above them. With two tables at y = 0 the buttons
    // end at 600, and the cascade from 300, 200 first reaches that height at 700, 600. On the
    // small screen x = 1440 - 810 = 630 covers the narrowest strip.
    const Case cases[] = {
        {"not seated: the cascade's next corner", small, {{300, 200}}, {false}, {340, 240}, true},
        {"seated: the cascade's next place clear of its buttons, past the bottom at the corner",
         small,
         {{300, 200}},
         {true},
         {0, 0},
         true},
        {"no cascade place clears them: the first clear place row by row, beside it",
         wide,
         {{0, 0}},
         {true},
         {800, 0},
         true},
        {"two seated: the cascade's first place below both rows of buttons",
         large,
         {{0, 0}, {800, 0}},
         {true, true},
         {700, 600},
         true},
        {"only the seated table's buttons are kept clear",
         large,
         {{0, 0}, {800, 0}},
         {false, true},
         {300, 200},
         true},
        {"screen edge: nowhere clear, flush with the right edge covering the least",
         small,
         {{0, 0}},
         {true},
         {630, 0},
         false},
    };
    for (const Case& c : cases)
    {
        // The screen is asked for at placement, so changing it per case is enough.
        m_ui.m_screen = c.screen;
        std::vector<CFakeDialog*> open;
        for (size_t i = 0; i < c.open.size(); ++i)
        {
            // The ids start at 1 in each case. That works because the windows of the case before
            // are unregistered and deleted at the end of the loop.
            CFakeDialog* window = addWindow(IAppPokerDialog::kindPokerTable, uint32_t(i + 1));
            window->m_rect.moveTopLeft(c.open[i]);
            window->m_seated = c.seated[i];
            open.push_back(window);
        }
        CFakeDialog* added = addWindow(IAppPokerDialog::kindPokerTable, 9);
        m_windows.placeNewTableDialog(added);
        // Compared as text, so that a failure shows both rectangles in readable form.
        EXPECT_EQ(rectText(added->m_rect), rectText(QRect(c.expected, QSize(810, 630)))) << c.what;
        EXPECT_TRUE(c.screen.contains(added->m_rect)) << c.what;
        for (CFakeDialog* window : open)
        {
            EXPECT_NE(added->m_rect.topLeft(), window->m_rect.topLeft()) << c.what;
            if (window->m_seated && c.clear)
                EXPECT_FALSE(added->m_rect.intersects(window->actionArea())) << c.what;
        }
        open.push_back(added);
        // The registry keeps bare pointers, so each window has to be unregistered before the
        // clear() below deletes it.
        for (CFakeDialog* window : open)
            m_windows.unregisterPokerDialog(window, tableDialogId(false, window->m_table, false, 0));
        m_dialogs.clear();
    }
}

TEST_F(TableWindowsTest, ANewWindowKeepsOffTheLobbysMenuBar)
{
    // Windows of 810 x 630 with their buttons at 420, 500 (380 x 100) within.
    struct Case
    {
        const char* what;
        QRect screen;
        // Screen coordinates, like the rectangles of the windows.
        QRect bar;
        std::vector<QPoint> open;
        // Applies to each open window of the case. When false, their buttons need not be kept
        // clear and only the bar matters.
        bool seated;
        QPoint opensAt;
        QPoint expected;
    };
    const QRect small(0, 0, 1440, 900);
    const QRect wide(0, 0, 1920, 1200);
    // Covers 444 to 1468 across and 213 to 235 down. No 810 wide window fits beside it on a 1920
    // screen, so one at any height that touches the bar must move above or below it.
    const QRect centredBar(444, 213, 1024, 22);
    // In the second case 380, 280 would end at 910, past 900; 0, 0 lies on the bar, so 40, 40 is
    // next. In the third the buttons cover 980 to 1360 by 800 to 900. The cascade always meets
    // these or the bar, and the scan by rows of 40 is clear for the first time at y = 240, where a
    // window from x = 0 ends at 810.
    const Case cases[] = {
        {"watching, the first below the bar: one cascade step",
         wide,
         centredBar,
         {{560, 300}},
         false,
         {560, 300},
         {600, 340}},
        {"watching, the bar at the top: past the bottom the cascade starts again below it",
         small,
         QRect(0, 0, 1440, 22),
         {{300, 200}, {340, 240}},
         false,
         {300, 200},
         {40, 40}},
        {"seated, the lobby centred: below its bar, beside the seated table's buttons",
         wide,
         centredBar,
         {{560, 300}},
         true,
         {560, 300},
         {0, 240}},
    };
    for (const Case& c : cases)
    {
        m_ui.m_screen = c.screen;
        // Replaced for each case, so the registry gets the bar that belongs to the windows just
        // about to be opened.
        m_windows.m_lobbyMenuBar = [&c] { return c.bar; };
        std::vector<CFakeDialog*> open;
        for (size_t i = 0; i < c.open.size(); ++i)
        {
            CFakeDialog* window = addWindow(IAppPokerDialog::kindPokerTable, uint32_t(i + 1));
            window->m_rect.moveTopLeft(c.open[i]);
            window->m_seated = c.seated;
            open.push_back(window);
        }
        CFakeDialog* added = addWindow(IAppPokerDialog::kindPokerTable, 9);
        // Moves the window to where it would open in this case, before the placement reads that
        // position.
        added->m_rect.moveTopLeft(c.opensAt);
        m_windows.placeNewTableDialog(added);
        EXPECT_EQ(rectText(added->m_rect), rectText(QRect(c.expected, QSize(810, 630)))) << c.what;
        EXPECT_FALSE(added->m_rect.intersects(c.bar)) << c.what;
        EXPECT_TRUE(c.screen.contains(added->m_rect)) << c.what;
        for (CFakeDialog* window : open)
            if (window->m_seated)
                EXPECT_FALSE(added->m_rect.intersects(window->actionArea())) << c.what;
        open.push_back(added);
        for (CFakeDialog* window : open)
            m_windows.unregisterPokerDialog(window, tableDialogId(false, window->m_table, false, 0));
        m_dialogs.clear();
    }
}

TEST_F(TableWindowsTest, LayoutsNeedALoggedInPlayer)
{
    addWindow(IAppPokerDialog::kindPokerTable, 1);
    // Layouts are stored under the player's id, so without a login neither saving nor applying has
    // any effect, and no key is written.
    m_requests.m_loggedIn = false;
    m_windows.saveTablesLayout("Evening");
    m_windows.applyTablesLayout("Evening");
    EXPECT_EQ(m_windows.tablesLayoutKind(), CAppTableWindows::layoutNone);
    EXPECT_FALSE(CAppSettings().contains("PlayerSpecificOptions/4821/TablesLayouts/Evening/Table0/x"));
}

TEST_F(TableWindowsTest, FrameColoursFollowActiveAndAttention)
{
    CFakeDialog* a = addWindow(IAppPokerDialog::kindPokerTable, 1);
    CFakeDialog* b = addWindow(IAppPokerDialog::kindRummyTable, 2);
    CFakeDialog* c = addWindow(IAppPokerDialog::kindPokerTable, 3);
    // Shares the id 2 with the rummy table, on purpose: attention for table 2 must colour the
    // table and leave the casino game at 0.
    CFakeDialog* casino = addWindow(IAppPokerDialog::kindCasinoGame, 2);
    CFrameColors colors;
    colors.useColoredFrames = true;
    // Small distinct numbers instead of real colours, so that each expected value names its role.
    colors.active = 1;
    colors.next = 2;
    colors.insistent = 3;
    m_windows.setFrameColors(colors);
    m_windows.setTableAttention(2, 1);
    m_windows.setTableAttention(3, 2);
    // Table 1 is active. Of the waiting tables, 2 was listed first and is the next one, and 3 gets
    // the insistent colour.
    m_windows.setActiveTable(1, true);
    EXPECT_EQ(a->m_color, 1u);
    EXPECT_EQ(b->m_color, 2u);
    EXPECT_EQ(c->m_color, 3u);
    EXPECT_EQ(casino->m_color, 0u);
    // Another id inactive: nothing; the active one inactive: cleared.
    m_windows.setActiveTable(2, false);
    EXPECT_EQ(m_windows.activeTableId(), 1u);
    m_windows.setActiveTable(1, false);
    EXPECT_EQ(m_windows.activeTableId(), 0u);
    EXPECT_EQ(a->m_color, 0u);
    // Table 3 moves up: with 2 removed and no active table it is the first in the list and changes
    // from insistent to next.
    m_windows.setTableAttention(2, 0);
    EXPECT_EQ(c->m_color, 2u);
    colors.useColoredFrames = false;
    m_windows.setFrameColors(colors);
    EXPECT_EQ(c->m_color, 0u);

    // The hot-key settings carry the switch and the colours.
    CTableHotKeys hotKeys;
    // Only the switch and one colour are set; the active colour keeps its default, which is the
    // light grey expected for table 1 below.
    hotKeys.useColoredFrames = true;
    hotKeys.nextFrameColor = 0xFF00FF00u;
    m_windows.setFrameColors(hotKeys);
    EXPECT_EQ(c->m_color, 0xFF00FF00u);
    m_windows.setActiveTable(1, true);
    EXPECT_EQ(a->m_color, CTableHotKeys::kLightGrey);
    EXPECT_EQ(b->m_color, 0u);
}

TEST_F(TableWindowsTest, MessageBoxesOfEachKind)
{
    // The last argument chooses the main dialog, as the " on main" in the first line shows.
    // Caption and text pass through unchanged.
    m_windows.showErrorMessage("E", "Server", true);
    m_windows.showWarningMessage("W", "Kav Poker", false);
    m_windows.showInformationMessage("I", "Server", false);
    EXPECT_EQ(m_ui.m_boxes,
              (Log{"error on main: E | Server", "warning: W | Kav Poker", "information: I | Server"}));
}

TEST_F(TableWindowsTest, SitOutCommands)
{
    // Five windows, each different in one respect: playing, sitting out, rummy, not seated, and
    // one whose box for the next big blind cannot be ticked.
    CFakeDialog* playing = addWindow(IAppPokerDialog::kindPokerTable, 1, 0);
    playing->m_seated = true;
    CFakeDialog* away = addWindow(IAppPokerDialog::kindPokerTable, 2, 0);
    away->m_seated = true;
    away->m_sittingOut = true;
    CFakeDialog* rummy = addWindow(IAppPokerDialog::kindRummyTable, 3, 0);
    rummy->m_seated = true;
    CFakeDialog* watching = addWindow(IAppPokerDialog::kindPokerTable, 4, 0);
    CFakeDialog* locked = addWindow(IAppPokerDialog::kindPokerTable, 5, 1);
    locked->m_seated = true;
    locked->m_sitOutNextBbEnabled = false;

    EXPECT_TRUE(m_windows.hasTableInPlay());
    EXPECT_FALSE(m_windows.hasTableWithSitOutNextBigBlind());
    EXPECT_EQ(m_windows.findSittingOutTable(true), away);
    // With false the table that sits out is not found yet. It is found further down, once its box
    // for the next big blind is ticked.
    EXPECT_EQ(m_windows.findSittingOutTable(false), nullptr);

    m_windows.sitOutNextBigBlindAtAllTables();
    // The command follows the state of the box after the attempt to tick it: 19 where the tick was
    // taken, 20 for table 5, where it was not. Rummy and unseated tables get no command. The entry
    // goes along, 1 for table 5.
    EXPECT_EQ(m_requests.m_log, (Log{"command 1 0 19", "command 2 0 19", "command 5 1 20"}));
    EXPECT_TRUE(m_windows.hasTableWithSitOutNextBigBlind());
    EXPECT_EQ(m_windows.findSittingOutTable(false), away);
    EXPECT_FALSE(watching->m_sitOutNextBb);

    // Removes earlier entries, so the comparison below sees the actions of this one command.
    m_windowLog.clear();
    m_windows.sitOutAtAllTables();
    EXPECT_TRUE(rummy->m_sitOut);
    EXPECT_FALSE(watching->m_sitOut);
    // Unlike the big blind command this one includes the rummy table. The unseated table 4 is
    // still left out, and the order is that of the registry.
    EXPECT_EQ(m_windowLog, (Log{"1: sitOutAction", "2: sitOutAction", "3: sitOutAction", "5: sitOutAction"}));
    m_windows.clearSitOutAtAllTables();
    EXPECT_FALSE(rummy->m_sitOut);

    // Boxes exist without a login, but no command may be sent then.
    m_requests.m_loggedIn = false;
    m_requests.m_log.clear();
    m_windows.sitOutNextBigBlindAtAllTables();
    EXPECT_TRUE(m_requests.m_log.empty());
}

TEST_F(TableWindowsTest, OpenTablesOldestFirst)
{
    // The times run against the order of opening and against the ids, so neither could give the
    // expected result by accident. The replay is the oldest window and still does not appear in
    // the list.
    addWindow(IAppPokerDialog::kindPokerTable, 1)->m_created = 300;
    addWindow(IAppPokerDialog::kindPokerTable, 2, 3, 0, true)->m_created = 100;
    addWindow(IAppPokerDialog::kindReplay, 3)->m_created = 50;
    const auto tables = m_windows.getOpenTables();
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].tableId, 2u);
    EXPECT_EQ(tables[0].entryIndex, 3u);
    EXPECT_EQ(tables[1].tableId, 1u);
}

} // namespace tablewindows_test
