/*
 * Runs the real lobby base under a test subclass, with strings, session and notification pump
 * supplied by a fixture. A test calls make() or open(), builds the tab rows, check boxes and
 * labels it needs, then sends a notification or pushes a tab. The subclass notes each recorded
 * call in a public field; some overrides then pass the call on to the base, while others stop
 * there so that the step has no further effect. The lobby keeps a reference to the fixture's
 * strings, so the fixture has to outlive it.
 */
#pragma once
// The tiled lobby's base hosted by a test subclass: it records the handlers and counts it is asked
// for, sets the current view, and gives the tab rows, check boxes and labels windows as a skin load
// would (the base loads no skin of its own yet).

#include "mainlobbymodel.h"

#include "cdm/config/randomsource.h"
#include "config/clocalizedstringbundle.h"
#include "forms/mainlobby/cmainlobbybase.h"
#include "scl/base/qtcustomtimer.h"
#include "scl/base/scltimer.h"

#include <string>
#include <tuple>
#include <vector>

namespace tiledtest
{

using Poker::forms::GameTypeListView;
using Poker::forms::GameTypeTabButton;

class CTiledLobby : public Poker::forms::CMainLobbyBase
{
public:
    CTiledLobby(Poker::cdm::IClientSessionState* session, Poker::cc::CNotificationPump* pump,
                Poker::CLocalizedStringBundle& strings)
        : CMainLobbyBase(session, pump), m_strings(strings)
    {
    }

    // The bundle is the fixture's, not a copy, so lines that a test loads later are seen here too.
    // The reference is bound only after the base constructor has run.
    Poker::CLocalizedStringBundle& stringBundle() const override { return m_strings; }
    // The lobby's own node comes with its skin; until then its window stands on the demo node and
    // the test gives the controls their windows.
    lum::base::CStringUtf8 skinPath() const override { return "/demo"; }
    // Opening the window therefore creates no controls through the skin, and a test that touches a
    // row or label has to make it first.
    void LoadSkin() override {}
    // List refreshes that the base asks for end here, as this lobby has no lists to fill.
    void updateListViews() override {}

    // Writes the member directly: no tab is pushed and no selection applied, so a view without a
    // tab can be set as well.
    void setView(int32_t kind, int32_t code) { m_currentListView = GameTypeListView(kind, code); }
    void setPlayMoneyMode(bool on) { m_playMoneyMode = on; }
    void selectTournament(const Poker::CTournamentInfoEx& t) { m_selectedTournament = t; }

    // The row's buttons get windows, join the group and the tab at the index is pushed (-1: none).
    template <size_t N>
    void makeRow(std::array<CButtonPtr, N>& row, Poker::scl::CButtonsGroup& group, int firstId, int pushed)
    {
        // Ids run on from firstId, so the third button of the money row gets 102. The rows below
        // start ten apart, which keeps their ids distinct as long as a row has at most ten
        // buttons.
        for (size_t i = 0; i < N; ++i)
        {
            makeButton(*row[i], firstId + static_cast<int>(i));
            group.add({row[i].get()});
        }
        // The push comes after the loop because the index counts the buttons already added to the
        // group. The test for a negative value must stay: cast to unsigned, -1 would become a huge
        // index.
        if (pushed >= 0)
            group.pushByIdx(static_cast<unsigned>(pushed));
    }
    void makeButton(Poker::scl::IButton& button, int id)
    {
        // The control is created on the lobby's own window, so the lobby should come from open()
        // rather than from make() alone.
        button.create(dialogWindow(), Poker::scl::CPosition(0, 0, 40, 20), "", Poker::scl::CFont(), 0, id);
    }
    void makeCheck(Poker::scl::ICheckBox& box, int id, bool checked)
    {
        box.create(dialogWindow(), Poker::scl::CPosition(0, 0, 40, 20), "", Poker::scl::CFont(), 0, id);
        box.setCheckState(checked, false);
    }
    void makeLabel(Poker::scl::IStatic& label, int id)
    {
        label.create(dialogWindow(), Poker::scl::CPosition(0, 0, 40, 20), "", Poker::scl::CFont(), 0, id);
    }
    void moneyRow(int pushed) { makeRow(m_moneyTypeTabs, m_moneyTypeGroup, 100, pushed); }
    void potRow(int pushed) { makeRow(m_potTypeTabs, m_potTypeGroup, 110, pushed); }
    void scheduledRow(int pushed) { makeRow(m_scheduledTypeTabs, m_scheduledTypeGroup, 120, pushed); }
    void sngRow(int pushed) { makeRow(m_sngTypeTabs, m_sngTypeGroup, 130, pushed); }
    void stakesRow(int pushed) { makeRow(m_stakesTabs, m_stakesGroup, 140, pushed); }
    void groupRow(int pushed) { makeRow(m_groupActivityTabs, m_groupActivityGroup, 150, pushed); }
    // Moves the push in a row that is already built. Unlike makeRow, these three take no -1 for
    // "none": the index goes to the group as it is.
    void moneyRowPush(int index) { m_moneyTypeGroup.pushByIdx(static_cast<unsigned>(index)); }
    void sngRowPush(int index) { m_sngTypeGroup.pushByIdx(static_cast<unsigned>(index)); }
    void scheduledRowPush(int index) { m_scheduledTypeGroup.pushByIdx(static_cast<unsigned>(index)); }
    void playMoneyButton() { makeButton(*m_btnPlayMoney, 160); }
    Poker::scl::ICheckBox& useFilter() { return *m_chkUseFilter; }
    Poker::scl::ICheckBox& hideFull() { return *m_chkHideFull; }
    Poker::scl::IStatic& statLabel(int which) const
    {
        // Any number other than 0, 1 and 2 gives the jackpot label; statLabels reaches it as 3.
        return which == 0   ? *m_lblTables
               : which == 1 ? *m_lblOnline
               : which == 2 ? *m_lblSeated
                            : *m_stJackpotLabel;
    }
    void statLabels()
    {
        // The four labels get the ids 170 to 173, in the order that statLabel numbers them.
        for (int i = 0; i < 4; ++i)
            makeLabel(statLabel(i), 170 + i);
    }
    // A tab of the view with a button window (the tab's caption shows its count).
    GameTypeTabButton* addTab(int32_t kind, int32_t code, const char* textId)
    {
        // The number of tab records picks both the button and its id, so the two stay in step: the
        // first tab takes button 0 with id 10823, the third takes button 2 with id 10825. The
        // record is added last, because its size() is what both lines above count.
        Poker::scl::IButton* button = m_gameTypeTabs.at(m_gameTypeTabButtons.size()).get();
        makeButton(*button, 10823 + static_cast<int>(m_gameTypeTabButtons.size()));
        m_gameTypeTabButtons.push_back(new GameTypeTabButton(button, textId, kind, code, 1));
        return m_gameTypeTabButtons.back();
    }
    std::string tabText(size_t index) const
    {
        // The returned string copies the characters before the temporary text goes away, so the
        // caller may keep it.
        return Poker::scl::WIN(m_gameTypeTabButtons.at(index)->button)->text().c_str();
    }
    // The interval of a running timer of the lobby (-1: none runs).
    int timerInterval(int id) const
    {
        // A missing timer and one without a Qt timer behind it both give -1, which no real
        // interval can be.
        Poker::scl::CTimer* timer = findTimer(id);
        return timer && timer->qtTimer() ? timer->qtTimer()->interval() : -1;
    }

    // --- recordings
    void setTabCount(bool withCount, int count, const GameTypeListView& view) override
    {
        // Noted before the base runs, so the entries stand in the order in which the calls
        // arrived.
        tabCounts.emplace_back(withCount, count, view);
        CMainLobbyBase::setTabCount(withCount, count, view);
    }
    // Counted only. The base version does not run, so a pushed tab can be tested without the view
    // switch that would follow.
    void applyGameTypeSelection() override { ++selectionsApplied; }
    // Clicks are kept but not dispatched, so pressing a button here starts none of the base's
    // actions.
    void buttonClicked(Poker::scl::IButton* button) override { clicked.push_back(button); }
    void checkBoxStateChanged(Poker::scl::ICheckBox*) override { ++checkEvents; }
    void EnableControls() override
    {
        ++enables;
        CMainLobbyBase::EnableControls();
    }
    int loginPresses() const
    {
        // Compares pointers, so only presses of this very login button count, whatever its id or
        // caption.
        return static_cast<int>(std::count(clicked.begin(), clicked.end(), m_btnLogin.get()));
    }

// Defines an override that notes its own name and then calls the base handler. For onNTReady the
// text "onNTReady" is added to handlers. If destroyIn holds the same name, the window is destroyed
// and the base handler is skipped, which lets a test see how the dispatching code copes when the
// window goes away in the middle of a notification.
#define TILED_RECORD(name)                                                                                   \
    void name(const Poker::cdm::CNotification* n) override                                                   \
    {                                                                                                        \
        handlers.push_back(#name);                                                                           \
        if (destroyIn == #name)                                                                              \
        {                                                                                                    \
            destroyWindow();                                                                                 \
            return;                                                                                          \
        }                                                                                                    \
        CMainLobbyBase::name(n);                                                                             \
    }
    // Each name must be a virtual of the base with this signature, or override fails to compile. A
    // handler left off the list still runs but leaves no entry.
    TILED_RECORD(onNTConnectionStateChanged)
    TILED_RECORD(onNTDisconnected)
    TILED_RECORD(onNTReady)
    TILED_RECORD(onNTAuthorizationStateUpdated)
    TILED_RECORD(onNTAccountUpdated)
    TILED_RECORD(onNTPlayerInfoChanged)
    TILED_RECORD(onNTAvatarDownloaded)
    TILED_RECORD(onNTAvatarDownloadFailed)
    TILED_RECORD(onNTConfigUpdated)
    TILED_RECORD(onNTLobbyStateUpdated)
    TILED_RECORD(onNTGameServerProblem)
    TILED_RECORD(onNTTableUpdated)
    TILED_RECORD(onNTResponse)
    TILED_RECORD(onNTTournamentUpdated)
    TILED_RECORD(onNTTournamentsListUpdated)
    TILED_RECORD(onNTPlayerTournamentsChanged)
    TILED_RECORD(onNTLobbyCustomTextMessage)
    TILED_RECORD(onNTTablesFilterChanged)
    TILED_RECORD(onNTTournamentsFilterChanged)
    TILED_RECORD(onNTPlayerTablesChanged)
    TILED_RECORD(onLobbyChatMessage)
    TILED_RECORD(onServerDownMessage)
    TILED_RECORD(onLobbyTournamentInfo)
    TILED_RECORD(onTableClosedMessage)
    TILED_RECORD(onGrantTicketsResponse)
#undef TILED_RECORD

    std::vector<std::tuple<bool, int, GameTypeListView>> tabCounts;
    int selectionsApplied = 0;
    // Borrowed pointers, meant for comparing with the lobby's own buttons.
    std::vector<Poker::scl::IButton*> clicked;
    int checkEvents = 0;
    int enables = 0;
    // Names in call order; one appears again for each further call.
    std::vector<std::string> handlers;
    // The handler that destroys the lobby's window when called.
    std::string destroyIn;

private:
    Poker::CLocalizedStringBundle& m_strings;
};

// A source of chance that always draws the same number.
class CFixedRandom : public Poker::cdm::IRandomSource
{
public:
    explicit CFixedRandom(int32_t value) : m_value(value) {}
    int32_t next() override { return m_value; }

private:
    int32_t m_value;
};

class TiledLobby : public lobbytest::MainLobbyLists
{
protected:
    TiledLobby()
    {
        // The count text is left out on purpose of this set; countFlag() adds it for the tests
        // that need it.
        m_strings.loadLines({"dlg.mainlobby.btn-gt-holdem:=Hold'em", "dlg.mainlobby.btn-gt-omaha:=Omaha",
                             "dlg.mainlobby.btn-gt-all:=All games"});
        // This filter is reached through a free function and not through the lobby, so its values
        // could carry over from one test to the next. reset() comes first, as it would otherwise
        // undo the three settings after it.
        for (Poker::utils::TTFilterTables* f : {&Poker::utils::privateTablesFilter()})
        {
            f->reset();
            f->m_useAdvancedOptions = false;
            f->m_useMoneyType = false;
            f->m_moneyType = '_';
        }
    }
    ~TiledLobby() override
    {
        // The lobby goes first, then the deletions that Qt has put off are carried out at once.
        // Without the second step, objects released with deleteLater() could live on past the
        // session, pump and strings they may refer to.
        m_tiled.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The skin's count text "%1 (%2)": the tabs show counts.
    void countFlag()
    {
        m_strings.loadLines({"dlg.mainlobby.btn-gt-holdem:=Hold'em", "dlg.mainlobby.btn-gt-omaha:=Omaha",
                             "dlg.mainlobby.btn-gt-all:=All games",
                             "dlg.mainlobby.btn-gt-with-count:=%1 (%2)"});
    }
    // Made without a window.
    CTiledLobby& make()
    {
        // A second call builds the new lobby before the old one is destroyed, and references from
        // the first call are then no longer valid.
        m_tiled = std::make_unique<CTiledLobby>(&m_session, &m_pump, m_strings);
        return *m_tiled;
    }
    // Made with its window (InitDialog runs).
    CTiledLobby& open()
    {
        make().createTopLevelForm(nullptr);
        return *m_tiled;
    }
    static std::unique_ptr<Poker::cdm::CNotification> note(int kind, const char* tag = nullptr,
                                                           std::vector<int> ids = {})
    {
        // With no tag given the notification keeps its default one. The caller owns the result and
        // must keep it alive while a handler uses the pointer.
        auto n = std::make_unique<Poker::cdm::CNotification>(kind);
        if (tag)
            n->setTag(tag);
        n->setIds(std::move(ids));
        return n;
    }

    // Declared before the lobby, so that it is destroyed after it.
    Poker::CLocalizedStringBundle m_strings;
    std::unique_ptr<CTiledLobby> m_tiled;
};

} // namespace tiledtest
