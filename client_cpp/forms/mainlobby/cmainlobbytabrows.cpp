/*
 * Loads the rows of lobby tab buttons from skin nodes and puts each row into a button group, which
 * then gets its pressed tab from the settings. Buttons come first, then the group, then the stored
 * choice. A group is filled only while it is empty, so loading again refreshes the buttons but
 * adds none twice. Stakes and group activity take two steps: loadTabRows loads their buttons and
 * fillLateGroups, which has to run afterwards, groups them. Casino tabs are instead rebuilt from
 * the tags of the buttons already there.
 */
#include "forms/mainlobby/clobbybannerpanels.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/mainlobbyhelpers.h"

#include "clientcore/settings/cappsettings.h"

#include <QCoreApplication>
#include <QTime>

#include <set>
#include <utility>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::xml::EXmlException;
using lum::base::xml::EXmlNullNode;
using namespace mainlobby;

void CMainLobby::loadTabRows()
{
    // Pointers to members let one static table serve any lobby object, as the button is looked up
    // through this at each use. The order of the entries is also the order in which the buttons
    // enter the group.
    static const CTabRow potType[] = {
        {&CMainLobby::m_btnPotTypeFixed, 10929, "/pot_type_tabs/fixed", "dlg.mainlobby.btn-pot-type-fixed"},
        {&CMainLobby::m_btnPotTypePotLimit, 10930, "/pot_type_tabs/pot_limit",
         "dlg.mainlobby.btn-pot-type-pot-limit"},
        {&CMainLobby::m_btnPotTypeUnlimited, 10931, "/pot_type_tabs/unlimited",
         "dlg.mainlobby.btn-pot-type-unlimited"},
        {&CMainLobby::m_btnPotTypeAll, 10932, "/pot_type_tabs/all", "dlg.mainlobby.btn-pot-type-all"}};
    static const CTabRow scheduledType[] = {
        {&CMainLobby::m_btnScheduledTypeAll, 10067, "/scheduled_type_tabs/all",
         "dlg.mainlobby.btn-scheduled-type-all"},
        {&CMainLobby::m_btnScheduledTypeRegular, 10068, "/scheduled_type_tabs/regular",
         "dlg.mainlobby.btn-scheduled-type-regular"},
        {&CMainLobby::m_btnScheduledTypeFreeroll, 10069, "/scheduled_type_tabs/freeroll",
         "dlg.mainlobby.btn-scheduled-type-freeroll"},
        {&CMainLobby::m_btnScheduledTypeSatellite, 10070, "/scheduled_type_tabs/satellite",
         "dlg.mainlobby.btn-scheduled-type-satellite"},
        {&CMainLobby::m_btnScheduledTypeSpecial, 10071, "/scheduled_type_tabs/special",
         "dlg.mainlobby.btn-scheduled-type-special"},
        {&CMainLobby::m_btnScheduledTypeSng, 10072, "/scheduled_type_tabs/sng",
         "dlg.mainlobby.btn-gt-sit-n-go"}};
    static const CTabRow sngType[] = {
        {&CMainLobby::m_btnSngTypeAll, 10972, "/sng_type_tabs/all", "dlg.mainlobby.btn-sng-type-all"},
        {&CMainLobby::m_btnSngTypeSingleTable, 10973, "/sng_type_tabs/single_table",
         "dlg.mainlobby.btn-sng-type-single-table"},
        {&CMainLobby::m_btnSngTypeMultipleTables, 10974, "/sng_type_tabs/multiple_tables",
         "dlg.mainlobby.btn-sng-type-multiple-tables"},
        {&CMainLobby::m_btnSngTypeHeadsUp, 10975, "/sng_type_tabs/heads_up",
         "dlg.mainlobby.btn-sng-type-heads-up"},
        {&CMainLobby::m_btnSngTypeSatellite, 10976, "/sng_type_tabs/satellite",
         "dlg.mainlobby.btn-sng-type-satellite"},
        {&CMainLobby::m_btnSngTypeSpecial, 10977, "/sng_type_tabs/special",
         "dlg.mainlobby.btn-sng-type-special"}};
    static const CTabRow specialType[] = {
        {&CMainLobby::m_btnSpecialTournTypeAll, 10978, "/special_tourn_type_tabs/all",
         "dlg.mainlobby.btn-special-tourn-type.all"},
        {&CMainLobby::m_btnSpecialTournTypeProDuel, 10979, "/special_tourn_type_tabs/pro_duel",
         "dlg.mainlobby.btn-special-tourn-type.pro-duel"},
        {&CMainLobby::m_btnSpecialTournTypeSuperProBattle, 10980, "/special_tourn_type_tabs/super_pro_battle",
         "dlg.mainlobby.btn-special-tourn-type.super-pro-battle"}};
    // Not static, unlike the tables above, because it holds the addresses of this object's own
    // groups. Each count must equal the length of its table; a larger one would read past the end.
    const struct
    {
        const char* bar;
        const CTabRow* rows;
        size_t count;
        scl::CButtonsGroup* group;
        const char* key;
    } rows[] = {
        {"/pot_type_tabs", potType, 4, &m_potTypeTabs, "Lobby/PotType"},
        {"/scheduled_type_tabs", scheduledType, 6, &m_scheduledTypeTabs, "Lobby/ScheduledType"},
        {"/sng_type_tabs", sngType, 6, &m_sngTypeTabs, "Lobby/SnGType"},
        {"/special_tourn_type_tabs", specialType, 3, &m_specialTournTypeTabs, "Lobby/SpecialTournType"}};
    for (const auto& row : rows)
    {
        // Without the bar node the row's buttons are left as they are, but the group below is
        // still filled.
        if (hasNode(row.bar))
        {
            for (size_t i = 0; i < row.count; ++i)
            {
                const CTabRow& r = row.rows[i];
                scl::IButton& b = *(this->*r.member);
                // Only this entry is tested on its own. With /scheduled_type_tabs present but its
                // sng node absent, a window left from an earlier load is destroyed and the other
                // five buttons load normally. The button object remains and is still added to the
                // group.
                if (r.id == 10072 && !hasNode(r.path))
                {
                    if (lobbyHasWindow(scl::WIN(&b)))
                        scl::WIN(&b)->destroyWindow();
                    continue;
                }
                loadButton(r.id, r.path, kLobbyButton, CStringUtf8(), b);
                scl::WIN(&b)->setText(gui::CSkinLS::getText(r.text));
            }
        }
        // The first call adds the members and then restores the choice kept under the row's key.
        // Later calls skip both, so the stored choice is not pushed over the player's current tab.
        if (row.group->isEmpty())
        {
            for (size_t i = 0; i < row.count; ++i)
                row.group->add({(this->*row.rows[i].member).get()});
            pushStored(*row.group, row.key);
        }
    }
    static const CTabRow stakes[] = {
        {&CMainLobby::m_btnStakesAll, 10958, "/stakes_tabs/all", "dlg.mainlobby.btn-stakes-all"},
        {&CMainLobby::m_btnStakesHigh, 10959, "/stakes_tabs/high", "dlg.mainlobby.btn-stakes-high"},
        {&CMainLobby::m_btnStakesMedium, 10960, "/stakes_tabs/medium", "dlg.mainlobby.btn-stakes-medium"},
        {&CMainLobby::m_btnStakesLow, 10961, "/stakes_tabs/low", "dlg.mainlobby.btn-stakes-low"},
        {&CMainLobby::m_btnStakesMicro, 10962, "/stakes_tabs/micro", "dlg.mainlobby.btn-stakes-micro"}};
    static const CTabRow activity[] = {
        {&CMainLobby::m_btnGroupActivityAll, 11990, "/group_activity_tabs/group_activity_all",
         "dlg.mainlobby.btn-group-activity-all"},
        {&CMainLobby::m_btnGroupActivity1, 11991, "/group_activity_tabs/group_activity_1",
         "dlg.mainlobby.btn-group-activity-1"},
        {&CMainLobby::m_btnGroupActivity2, 11992, "/group_activity_tabs/group_activity_2",
         "dlg.mainlobby.btn-group-activity-2"},
        {&CMainLobby::m_btnGroupActivity3, 11993, "/group_activity_tabs/group_activity_3",
         "dlg.mainlobby.btn-group-activity-3"},
        {&CMainLobby::m_btnGroupActivity4, 11994, "/group_activity_tabs/group_activity_4",
         "dlg.mainlobby.btn-group-activity-4"}};
    // The pointers carry no length, so the 5 of the inner loop relies on both tables having
    // exactly five entries.
    for (const CTabRow* block : {stakes, activity})
    {
        // The try sits inside the loop over the rows, so an XML error ends one row only. If the
        // third stakes button throws, all and high stay loaded, low and micro are not reached, and
        // the activity row is still tried.
        try
        {
            for (size_t i = 0; i < 5; ++i)
            {
                loadButton(block[i].id, block[i].path, kLobbyButton, CStringUtf8(),
                           *(this->*block[i].member));
                scl::WIN((this->*block[i].member).get())->setText(gui::CSkinLS::getText(block[i].text));
            }
        }
        catch (const EXmlException&)
        {
        }
    }
}

void CMainLobby::loadLobbyTypeTabs()
{
    loadButton(11998, "/lobby_type_tabs/poker", kLobbyHiddenButton,
               gui::CSkinLS::getText("dlg.mainlobby.btn-poker"), *m_btnLobbyTypePoker);
    loadButton(11999, "/lobby_type_tabs/casino", kLobbyHiddenButton,
               gui::CSkinLS::getText("dlg.mainlobby.btn-casino"), *m_btnLobbyTypeCasino);
    if (m_lobbyTypeTabs.isEmpty())
    {
        m_lobbyTypeTabs.add({m_btnLobbyTypePoker.get(), m_btnLobbyTypeCasino.get()});
        // Zero stands for no stored choice: a missing setting, 0 or a negative number presses the
        // first button, poker, by index, while a positive value goes to push as it is.
        const int stored = cc::CAppSettings().getInt("Lobby/LobbyType", 0);
        if (stored > 0)
            m_lobbyTypeTabs.push(stored);
        else
            m_lobbyTypeTabs.pushByIdx(0);
    }
    if (m_casinoTabButtons.empty())
        return;
    // Ids and names are copied into strings of their own, so the list no longer depends on the
    // buttons when the rebuild starts.
    std::vector<std::pair<CStringUtf8, CStringUtf8>> categories;
    for (scl::IButton* b : m_casinoTabButtons)
    {
        if (!lobbyHasWindow(scl::WIN(b)))
            continue;
        const std::string tag = scl::WIN(b)->ctrlTag().toStdString();
        // A tag has the form id|name and is cut at the first bar: 12|Slots|New gives the id 12 and
        // the name Slots|New. A button whose tag has no bar adds no category.
        const size_t bar = tag.find('|');
        if (bar == std::string::npos)
            continue;
        categories.emplace_back(CStringUtf8(tag.substr(0, bar).c_str()),
                                CStringUtf8(tag.substr(bar + 1).c_str()));
    }
    // A builder that has been set takes over completely; buildCasinoTabs runs only without one.
    // Either may get an empty list, when no button had both a window and a tag with a bar.
    if (m_buildCasinoTabs)
    {
        m_buildCasinoTabs(categories, 0);
        return;
    }
    std::vector<CCasinoCategory> records;
    for (const auto& [id, name] : categories)
        records.push_back({id, name});
    buildCasinoTabs(records, false);
}

// One try spans the four loads and the group. If a load throws, the buttons after it and the group
// are skipped; the group stays empty, so a later call that gets through can still fill it and
// restore the choice.
void CMainLobby::loadMoneyTypeTabs()
{
    try
    {
        loadButton(11995, "/money_type_tabs/play_money", kLobbyButton, CStringUtf8(),
                   *m_btnMoneyTypePlayMoney);
        scl::WIN(m_btnMoneyTypePlayMoney.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.btn-mt-play"));
        loadButton(11996, "/money_type_tabs/real_money", kLobbyButton, CStringUtf8(),
                   *m_btnMoneyTypeRealMoney);
        scl::WIN(m_btnMoneyTypeRealMoney.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.btn-mt-real"));
        loadButton(11997, "/money_type_tabs/cash_game_points", kLobbyButton, CStringUtf8(),
                   *m_btnMoneyTypeCashGamePoints);
        scl::WIN(m_btnMoneyTypeCashGamePoints.get())
            ->setText(gui::CSkinLS::getText("dlg.mainlobby.btn-mt-cgp"));
        loadButton(11998, "/money_type_tabs/all", kLobbyButton, CStringUtf8(), *m_btnMoneyTypeAll);
        scl::WIN(m_btnMoneyTypeAll.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.btn-mt-all"));
        if (m_moneyTypeTabs.isEmpty())
        {
            m_moneyTypeTabs.add({m_btnMoneyTypePlayMoney.get(), m_btnMoneyTypeRealMoney.get(),
                                 m_btnMoneyTypeCashGamePoints.get(), m_btnMoneyTypeAll.get()});
            pushStored(m_moneyTypeTabs, "Lobby/MoneyType");
        }
    }
    catch (const EXmlException&)
    {
    }
}

// Completes what loadTabRows began. An XML error there can leave a row partly loaded, so a row is
// grouped only when allWindows accepts its five buttons. Until then the group stays empty and each
// call tries again.
void CMainLobby::fillLateGroups()
{
    if (m_stakesTabs.isEmpty() &&
        allWindows({m_btnStakesAll.get(), m_btnStakesHigh.get(), m_btnStakesMedium.get(),
                    m_btnStakesLow.get(), m_btnStakesMicro.get()}))
    {
        m_stakesTabs.add({m_btnStakesAll.get(), m_btnStakesHigh.get(), m_btnStakesMedium.get(),
                          m_btnStakesLow.get(), m_btnStakesMicro.get()});
        pushStored(m_stakesTabs, "Lobby/Stakes");
    }
    // Tested apart from the stakes, so either row can be grouped while the other still waits.
    if (m_groupActivityTabs.isEmpty() &&
        allWindows({m_btnGroupActivityAll.get(), m_btnGroupActivity1.get(), m_btnGroupActivity2.get(),
                    m_btnGroupActivity3.get(), m_btnGroupActivity4.get()}))
    {
        m_groupActivityTabs.add({m_btnGroupActivityAll.get(), m_btnGroupActivity1.get(),
                                 m_btnGroupActivity2.get(), m_btnGroupActivity3.get(),
                                 m_btnGroupActivity4.get()});
        pushStored(m_groupActivityTabs, "Lobby/GroupActivity");
    }
}

} // namespace Poker::forms
