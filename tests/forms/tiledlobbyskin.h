/*
 * Builds the lobby base from its skin and puts plain static areas where the lists would be, so
 * that tests can check which tabs, rows and lists a view shows. When the base registers its layout
 * groups, the subclass adds a section for each chosen list and stores the section's id in that
 * list's group member. Tests read the group ids through the accessors and pass them to isShown().
 * The tab helpers look records up by caption id, and the fixture opens the lobby and reads back
 * saved settings.
 */
#pragma once
// The tiled lobby's base on the client skin: a test lobby that registers the window's six lists
// (game, Chinese, open-face, all, tournaments, sit-and-go) as list areas, so that the real tab set
// is built, and a fixture over the lobby doubles.

#include "mainlobbymodel.h"

#include "forms/mainlobby/cmainlobbybase.h"
#include "forms/mainlobby/ctoggledcontrolsbarpanel.h"
#include "scl/ui/istatic.h"

#include <set>
#include <string>

namespace tiledtest
{

using Poker::forms::GameTypeListView;

class CSkinnedLobby : public Poker::forms::CMainLobbyBase
{
public:
    // The values 0 to 5 are used as indexes into the group arrays of registerTabBarLayoutGroups
    // and listGroup, so a change of order here has to be made in both.
    enum EList
    {
        gameList,
        chineseList,
        openFaceList,
        allList,
        tournamentsList,
        sitAndGoList
    };
    // The default for a new lobby. A test passes a smaller set to see what the tab set looks like
    // when some lists have no area.
    static std::set<int> allLists()
    {
        return {gameList, chineseList, openFaceList, allList, tournamentsList, sitAndGoList};
    }

    CSkinnedLobby(Poker::cdm::IClientSessionState* session, Poker::cc::CNotificationPump* pump,
                  std::set<int> lists = allLists())
        : CMainLobbyBase(session, pump), m_lists(std::move(lists))
    {
    }

    // Counted only, while setText below is counted and still reaches the base.
    void updateListViews() override { ++listViewUpdates; }
    void setText(const lum::base::CStringUtf8& text) override
    {
        ++titleWrites;
        CMainLobbyBase::setText(text);
    }
    // No dialog opens, so a test is never held up waiting for an answer.
    void showViewFilterDialog() override { ++filterDialogs; }
    void registerTabBarLayoutGroups() override
    {
        // The base registers its own groups first; the list sections follow them.
        CMainLobbyBase::registerTabBarLayoutGroups();
        // Pointers to the base's members, so that the loop can write each new section id straight
        // into the right one.
        long* groups[] = {&m_gameTablesListLayoutGroup,      &m_chineseTablesListLayoutGroup,
                          &m_chineseOFTablesListLayoutGroup, &m_allGamesListLayoutGroup,
                          &m_tournamentsListLayoutGroup,     &m_sitAndGoListLayoutGroup};
        // A set is walked in ascending order, so the sections follow the enum whatever order the
        // test wrote: {allList, gameList} registers gameList (0) before allList (3). The group
        // member of a list not in the set is left as it was.
        for (int list : m_lists)
        {
            auto& area = m_areas[list];
            // m_areas owns the static and the section gets only a pointer to it. Registering again
            // replaces the earlier area of the same list.
            area.reset(Poker::scl::IStatic::createInstance(0, nullptr));
            area->create(dialogWindow(), Poker::scl::CPosition(16, 288, 680, 304), "", Poker::scl::CFont(), 0,
                         -1);
            Poker::gui::CResizableLayout::Section section;
            section.m_sectionItems.emplace_back(Poker::scl::WIN(area.get()), true, true);
            *groups[list] = static_cast<long>(m_layout.addSection(section));
            // The id also joins the base's list of groups, which groupIds() shows to the tests.
            m_layoutGroupIds.push_back(*groups[list]);
        }
    }

    // --- what the tests read
    Poker::scl::CButtonsGroup& gameTypes() { return m_gameTypeButtonsGroup; }
    Poker::scl::CButtonsGroup& money() { return m_moneyTypeGroup; }
    Poker::scl::CButtonsGroup& pot() { return m_potTypeGroup; }
    Poker::scl::CButtonsGroup& scheduled() { return m_scheduledTypeGroup; }
    Poker::scl::CButtonsGroup& sitAndGo() { return m_sngTypeGroup; }
    Poker::scl::CButtonsGroup& special() { return m_specialTournTypeGroup; }
    Poker::scl::CButtonsGroup& stakes() { return m_stakesGroup; }
    Poker::scl::CButtonsGroup& activity() { return m_groupActivityGroup; }
    Poker::scl::IButton& playMoney() { return *m_btnPlayMoney; }
    Poker::scl::IButton& login() { return *m_btnLogin; }
    Poker::scl::IButton& logout() { return *m_btnLogout; }
    Poker::scl::IButton& cashier() { return *m_btnCashier; }
    Poker::scl::IButton& filterButton() { return *m_btnFilter; }
    Poker::scl::ICheckBox& useFilter() { return *m_chkUseFilter; }
    Poker::scl::IStatic& realMoneyLabel() { return *m_stPlayerRealMoneyLabel; }
    Poker::scl::IStatic& onlineLabel() { return *m_lblOnline; }
    Poker::scl::IRichEdit& chat() { return *m_chatWindow; }
    Poker::scl::IBanner& banner(size_t i) { return *m_banners.at(i); }
    Poker::gui::CResizableLayout& layout() { return m_layout; }
    const std::vector<long>& groupIds() const { return m_layoutGroupIds; }
    long topRowGroup() const { return m_topTabsLayoutGroup; }
    long potRowGroup() const { return m_potTypeTabsLayoutGroup; }
    long scheduledRowGroup() const { return m_scheduledTypeTabsLayoutGroup; }
    long sitAndGoRowGroup() const { return m_sngTypeTabsLayoutGroup; }
    long specialRowGroup() const { return m_specialTournTypeTabsLayoutGroup; }
    long stakesRowGroup() const { return m_stakesTabsLayoutGroup; }
    long activityRowGroup() const { return m_groupActivityTabsLayoutGroup; }
    long filterRowGroup() const { return m_filterControlsLayoutGroup; }
    long listGroup(int list) const
    {
        // Copies the ids as they are now, so call it after the window is open. The index is not
        // checked and must be an EList value.
        const long groups[] = {m_gameTablesListLayoutGroup,      m_chineseTablesListLayoutGroup,
                               m_chineseOFTablesListLayoutGroup, m_allGamesListLayoutGroup,
                               m_tournamentsListLayoutGroup,     m_sitAndGoListLayoutGroup};
        return groups[list];
    }
    bool isShown(long group)
    {
        // An unknown group gives false too, so false alone does not tell a hidden row from one
        // that was never registered.
        const auto* section = m_layout.findSection(static_cast<uint64_t>(group));
        return section && section->isVisible();
    }
    // The tab record of a caption id (null for none).
    Poker::forms::GameTypeTabButton* tab(const char* textId) const
    {
        // The first record that matches is returned; a later one with the same caption id is not
        // reached.
        for (auto* t : m_gameTypeTabButtons)
            if (t->textId == textId)
                return t;
        return nullptr;
    }
    int tabId(const char* textId) const
    {
        const auto* t = tab(textId);
        // 0 stands for "no such tab".
        return t ? Poker::scl::WIN(t->button)->ctrlID() : 0;
    }
    std::string tabCaption(const char* textId) const
    {
        const auto* t = tab(textId);
        return t ? Poker::scl::WIN(t->button)->text().c_str() : std::string();
    }
    Poker::forms::CToggledControlsBarPanel* bar(int key) const
    {
        // Uses find() so that asking for a missing bar does not add an empty entry. It relies on
        // gameTypeTabBars() giving the same map on each call, as the iterators are compared.
        const auto found = gameTypeTabBars().find(key);
        return found == gameTypeTabBars().end() ? nullptr : found->second;
    }
    std::map<int, Poker::forms::GameTypeTabButton*> buildTabsAgain()
    {
        // Builds without the reload flag and with no panel states, in contrast to
        // buildTabsOnReload().
        return loadGameTypeTabBars(false, {});
    }

    // The tabs a skin reload builds, as LoadSkin builds them.
    std::map<int, Poker::forms::GameTypeTabButton*> buildTabsOnReload()
    {
        // The panels must be loaded first: that call is handed the map of shown states, which the
        // tab bars then take.
        std::map<int, bool> shown;
        loadGameTypeTabBarPanels(shown);
        return loadGameTypeTabBars(true, shown);
    }

    // The three counters start at zero with the object and are not reset by opening, so compare
    // with the value read just before the step under test.
    int titleWrites = 0;
    int listViewUpdates = 0;
    int filterDialogs = 0;

private:
    std::set<int> m_lists;
    std::map<int, std::unique_ptr<Poker::scl::IStatic>> m_areas;
};

class TiledLobbySkin : public lobbytest::MainLobbyLists
{
protected:
    ~TiledLobbySkin() override
    {
        // The deferred deletions are run while the base fixture's session and pump still exist.
        m_skinned.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    CSkinnedLobby& open(std::set<int> lists = CSkinnedLobby::allLists())
    {
        // The set is moved into the lobby before the form is created, since registering the groups
        // reads it.
        m_skinned = std::make_unique<CSkinnedLobby>(&m_session, &m_pump, std::move(lists));
        m_skinned->createTopLevelForm(nullptr);
        return *m_skinned;
    }
    // A key that was never written reads as 0; isSaved() tells that apart from a stored 0. Both
    // make a fresh settings object for each read.
    static int saved(const char* key) { return Poker::cc::CAppSettings().getInt(key, 0); }
    static bool isSaved(const char* key) { return Poker::cc::CAppSettings().contains(key); }

    std::unique_ptr<CSkinnedLobby> m_skinned;
};

} // namespace tiledtest
