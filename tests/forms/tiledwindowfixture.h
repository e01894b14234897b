/*
 * Lets a test act as the player on the tiled window: choose a view, fill the lists, read cells and
 * see which controls were dispatched. One subclass sits on the tiled base and records control
 * calls, the other sits on the finished window and answers its filter dialog from values set by
 * the test. Each has a fixture that creates it on the shared session and pump, closes it if still
 * open and then lets Qt finish its deletions. The fixture for the finished window also installs
 * the lobby services before a window is made.
 */
#pragma once
// The tiled lobby window on the client skin over the lobby doubles: a subclass that sets the view and
// fills the lists, and a fixture that opens it top-level.

#include "mainlobbymodel.h"

#include "forms/mainlobby/cmainlobbytiled.h"
#include "forms/mainlobby/cmainlobbytiledbase.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace tiledtest
{

// In a typical run selectView() picks the tab, showTables() or showTournaments() puts in the
// records, sortNow() orders them if wanted, and cell() returns what the list would draw.
class CTiledWindow : public Poker::forms::CMainLobbyTiledBase
{
public:
    using CMainLobbyTiledBase::CMainLobbyTiledBase;

    void setView(int32_t kind, int32_t code)
    {
        // Changes only the current view; the tabs and the shown list stay as they are. Use
        // selectView() for a full switch.
        m_currentListView = Poker::forms::GameTypeListView(kind, code);
    }
    // Presses the tab of the view; a view without a tab (private, spin-and-go, my tournaments) gets
    // one of the spare tab buttons.
    void selectView(int32_t kind, int32_t code)
    {
        const Poker::forms::GameTypeListView view(kind, code);
        Poker::forms::GameTypeTabButton* tab = nullptr;
        // Records whose button has no window are passed over, because the press below needs a
        // control id. If several match, the last one is taken.
        for (auto* t : m_gameTypeTabButtons)
            if (t->listView == view && Poker::scl::WIN(t->button)->isWindow())
                tab = t;
        if (tab)
        {
            // A tab of the skin: pressed as the player presses it (its list's group shown).
            gameTypeTabClicked(Poker::scl::WIN(tab->button)->ctrlID());
            return;
        }
        {
            // A tab button no tab record uses.
            Poker::scl::IButton* spare = nullptr;
            // A button is spare when no record points to it. The loop does not stop at the first,
            // so the last such button is used, and at least one must be left.
            for (auto& b : m_gameTypeTabs)
                if (std::none_of(m_gameTypeTabButtons.begin(), m_gameTypeTabButtons.end(),
                                 [&b](const Poker::forms::GameTypeTabButton* t)
                                 { return t->button == b.get(); }))
                    spare = b.get();
            // Raised before the window is made, so the first spare button created gets id 12001
            // and the next view's gets 12002.
            ++m_spares;
            // A button that already has a window keeps it and its id. A new one is hidden at once
            // so that it does not show up over the skin's controls.
            if (!Poker::scl::WIN(spare)->isWindow())
            {
                spare->create(dialogWindow(), Poker::scl::CPosition(0, 0, 40, 20), "", Poker::scl::CFont(), 0,
                              12000 + m_spares);
                Poker::scl::WIN(spare)->showWindow(false);
            }
            // From now on the view has a tab record. Selecting it a second time therefore takes
            // the path above through gameTypeTabClicked and leaves a "tab" entry in calls.
            m_gameTypeTabButtons.push_back(
                new Poker::forms::GameTypeTabButton(spare, "spare", kind, code, 0));
            tab = m_gameTypeTabButtons.back();
        }
        // The button is pushed before the selection is applied, so that the pushed state already
        // names the new view. gameTypeTabClicked is not called directly on this first selection.
        m_gameTypeButtonsGroup.push(tab->button);
        applyGameTypeSelection();
    }
    // Tables and tournaments as the base's fill leaves them: every record in the filtered order.
    void showTables(const std::vector<Poker::CTableInfo>& tables)
    {
        m_tables.Clear();
        for (const auto& t : tables)
            m_tables.add(t);
        // The order holds indexes into the records. Three tables give 0, 1, 2, so none is filtered
        // out and they stand in the order given. Clear() has to leave the order empty for this to
        // hold.
        for (size_t i = 0; i < tables.size(); ++i)
            m_tables.m_vOrder.push_back(i);
    }
    void showTournaments(const std::vector<Poker::CTournamentInfo>& tournaments)
    {
        // Replaces the earlier tournaments in the same way as showTables() does; the tables are
        // not touched.
        m_tournaments.Clear();
        for (const auto& t : tournaments)
            m_tournaments.add(t);
        for (size_t i = 0; i < tournaments.size(); ++i)
            m_tournaments.m_vOrder.push_back(i);
    }
    // One cell of a list, as the list asks for it.
    Poker::scl::CTouchedListViewCellData cell(Poker::scl::ITouchedListView& list, int line, int position,
                                              bool selected = false)
    {
        // A new data object for each request, so nothing carries over from the cell read before.
        Poker::scl::CTouchedListViewCellData data;
        listViewCellData(&list, line, position, selected, data);
        return data;
    }
    lum::base::CStringUtf8 buyInType(const Poker::CTournamentInfoEx& t) { return buyInTypeText(t); }
    // --- recordings of the control dispatch (the base still runs)
    void gameTypeTabClicked(int ctrlId) override
    {
        // The entry is written before the base runs, so calls that the base makes in turn are
        // listed after it. A press of control 10823 reads "tab 10823".
        calls.push_back("tab " + std::to_string(ctrlId));
        CMainLobbyTiledBase::gameTypeTabClicked(ctrlId);
    }
    void moneyTypeTabClicked(int ctrlId) override
    {
        calls.push_back("money " + std::to_string(ctrlId));
        CMainLobbyTiledBase::moneyTypeTabClicked(ctrlId);
    }
    // Unlike the two tab handlers above, these four stop at the recording: no cashier or avatar
    // dialog opens and no filter changes.
    void showCashier() override { calls.push_back("cashier"); }
    void showAvatarDialog() override { calls.push_back("avatar"); }
    void filterCheckBoxClicked(int ctrlId) override { calls.push_back("filter " + std::to_string(ctrlId)); }
    void useFilterCheckBoxClicked() override { calls.push_back("use filter"); }
    Poker::scl::IEdit* nameFilterEdit() { return m_edtNameFilter.get(); }
    Poker::scl::IStatic* avatarStatic() { return m_stPlayerAvatar.get(); }
    Poker::scl::IStatic* ratingLabel() { return m_stPlayerRatingLabel.get(); }
    std::vector<std::string> calls;

    int m_spares = 0;
    void sortNow()
    {
        // Sorts both lists whatever the view. Until this is called the records stay in the order
        // in which they were shown.
        sortTables();
        sortTournaments();
    }
};

class TiledWindow : public lobbytest::MainLobbyLists
{
protected:
    ~TiledWindow() override
    {
        // A lobby from make() alone has no window and a test may have closed its own, so only an
        // open one is closed here. The object is released after that, and the deferred deletions
        // run last.
        if (m_window && m_window->isWindow())
            m_window->closeForm(0);
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    CTiledWindow& make()
    {
        m_window = std::make_unique<CTiledWindow>(&m_session, &m_pump);
        return *m_window;
    }
    CTiledWindow& open()
    {
        make().createTopLevelForm(nullptr);
        return *m_window;
    }
    static Poker::CTableInfo table(uint32_t id, const char* name, uint64_t seats, uint64_t players,
                                   const char* style = "")
    {
        Poker::CTableInfo t;
        t.m_tableId = id;
        t.m_name = name;
        t.m_seats = seats;
        t.m_plrs = players;
        // The same for each table made here; a test that needs another game sets it on the
        // returned record. Fields not named in this method keep their defaults.
        t.m_gameType = 'H';
        t.m_style = style;
        return t;
    }
    static Poker::CTournamentInfo tournament(uint32_t id, const char* name, const char* start,
                                             int32_t type = 'S', const char* style = "")
    {
        Poker::CTournamentInfo t;
        t.m_id = id;
        t.m_name = name;
        t.m_start = start;
        t.m_tournamentType = type;
        t.m_style = style;
        return t;
    }

    std::unique_ptr<CTiledWindow> m_window;
};

// The leaf as the program makes it, with the view filter dialog answered by the test and the
// members the tests read.
class CTiledLeaf : public Poker::forms::CMainLobbyTiled
{
public:
    using CMainLobbyTiled::CMainLobbyTiled;

    struct CFilterRun
    {
        Poker::forms::IMainLobbyFactory::EFilterDialog kind;
        int gameType;
        bool myTournaments;
    };
    // Takes the place of the modal dialog. The request is noted first, then filterAction may edit
    // the caller's filter in place as a player would, and filterResult is returned as the dialog's
    // answer. With no action set the filter stays unchanged.
    int runViewFilterDialog(Poker::forms::IMainLobbyFactory::EFilterDialog kind,
                            Poker::utils::TTFilter* filter, int gameType, bool myTournaments) override
    {
        filterRuns.push_back({kind, gameType, myTournaments});
        if (filterAction)
            filterAction(*filter);
        return filterResult;
    }
    void setView(int32_t kind, int32_t code)
    {
        m_currentListView = Poker::forms::GameTypeListView(kind, code);
    }
    Poker::scl::ICheckBox* box(int which)
    {
        // 0 is hide full, 1 hide empty, 2 show reg, 3 hide play money and 4 use filter. The index
        // is not checked.
        Poker::scl::ICheckBox* boxes[] = {m_chkHideFull.get(), m_chkHideEmpty.get(), m_chkShowReg.get(),
                                          m_chkHidePlayMoney.get(), m_chkUseFilter.get()};
        return boxes[which];
    }
    Poker::scl::IStatic* playerStatic(const char* which)
    {
        // Made a string so that == compares the characters and not the addresses. A name not
        // listed below gives null.
        const std::string w = which;
        if (w == "avatar")
            return m_stPlayerAvatar.get();
        if (w == "nick")
            return m_stPlayerNick.get();
        if (w == "rating-label")
            return m_stPlayerRatingLabel.get();
        if (w == "rating-image")
            return m_stPlayerRatingImageLabel.get();
        if (w == "level-label")
            return m_stPlayerLevelLabel.get();
        if (w == "info-image")
            return m_stPlayerInfoImage.get();
        if (w == "play-money")
            return m_stPlayerPlayMoney.get();
        if (w == "play-money-label")
            return m_stPlayerPlayMoneyLabel.get();
        if (w == "custom2-label")
            return m_stPlayerCustomMoney2Label.get();
        return nullptr;
    }
    Poker::scl::IRichEdit& chat() { return *m_chatWindow; }
    Poker::scl::IStatic& timeLabel() { return *m_lblTime; }
    std::vector<Poker::scl::IBanner*> banners()
    {
        // The info banner comes first, so banner i of m_banners is found at i + 1. The lobby keeps
        // ownership of them all.
        std::vector<Poker::scl::IBanner*> all{m_bannerInfo.get()};
        for (auto& b : m_banners)
            all.push_back(b.get());
        return all;
    }

    std::vector<CFilterRun> filterRuns;
    // Optional; it gets the live filter by reference, so its changes are what the lobby sees
    // afterwards.
    std::function<void(Poker::utils::TTFilter&)> filterAction;
    int filterResult = 0;
};

// A lobby factory that also answers the unregister dialog over any lobby.
class CLeafFactory : public lobbytest::CFactory
{
public:
    std::optional<int> runUnregisterDialogOver(Poker::gui::IPokerDialog&, bool quitting) override
    {
        // The count and the flag are stored before the throw, so a test can check that the dialog
        // was asked for even when it fails. The lobby passed in is ignored.
        ++unregisterDialogs;
        lastQuitting = quitting;
        if (unregisterThrows)
            throw std::runtime_error("no dialog");
        return unregisterResult;
    }
};

class TiledLeaf : public TiledWindow
{
protected:
    TiledLeaf()
    {
        // The factory gets its session and pump before it is installed, so it is complete by the
        // time a lobby can ask it for anything. The services are passed as pointers to members of
        // the fixture.
        m_leafFactory.session = &m_session;
        m_leafFactory.pump = &m_pump;
        Poker::forms::setMainLobbyServices(&m_manager, &m_leafFactory);
    }
    ~TiledLeaf() override
    {
        // Runs before the destructor of TiledWindow, so the leaf is gone while the factory and the
        // base fixture's objects are still alive.
        if (m_leaf && m_leaf->isWindow())
            m_leaf->closeForm(-1);
        m_leaf.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    CTiledLeaf& openLeaf()
    {
        m_leaf = std::make_unique<CTiledLeaf>(&m_session, &m_pump);
        m_leaf->createTopLevelForm(nullptr);
        return *m_leaf;
    }

    // Declared before the leaf, which may call it for as long as it exists.
    CLeafFactory m_leafFactory;
    std::unique_ptr<CTiledLeaf> m_leaf;
};

} // namespace tiledtest
