/*
 * Fills the table's information list with rows whose texts are worked out by callbacks. The set of
 * rows is fixed when initItemHandlers runs, from the game type and the mixed-game mark; the texts
 * are read later through a pointer to the window's table record. Buy-in limits come from the
 * tables store by table id, amounts and modes from the record itself.
 */
#include "forms/table/panels/ctableinfopanel.h"

#include "forms/table/panels/tablesidepanelservices.h"
#include "forms/table/window/ctabledialogcommon.h"

#include "cdm/stores/ctablesstore.h"
#include "table/cgamedatahelperbase.h"
#include "lum/base/conversions.h"
#include "utils/lobbydatasources.h"
#include "utils/lobbylistkeys.h"
#include "utils/pokerformatter.h"

#include <cstring>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Both bounds matter: strchr finds the terminating zero for code 0, and a larger code would wrap
// in the cast to char, so 326 would pass as 'F' (70).
bool isOneOf(int32_t code, const char* codes)
{
    return code > 0 && code < 128 && std::strchr(codes, char(code)) != nullptr;
}

// Without data sources or a tables store the result is a default-constructed range, so the rows
// that use it need no null checks.
Poker::CTableBuyInRange buyInRange(uint32_t tableId)
{
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    const cdm::CTablesStore* store = sources != nullptr ? sources->tablesStore() : nullptr;
    return store != nullptr ? store->getBuyInRange(tableId) : Poker::CTableBuyInRange();
}

} // namespace

bool isUnitCostGame(int32_t gameType)
{
    return isOneOf(gameType, "FILMNU");
}

CTableInfoPanel::CTableInfoPanel(CTableDialogCommon* tableDialog)
    : CTableRowsPanel(tableDialog, "/table_info_panel", true)
{
}

CStringUtf8 CTableInfoPanel::captionText() const
{
    return getText("dlg.table.table-info.label-text");
}

void CTableInfoPanel::initItemHandlers()
{
    // Clearing first lets the list be built again without doubling rows; with no data helper it
    // stays empty.
    m_itemHandlers.clear();
    const gui::CGameDataHelperBase* helper = m_tableDialog->dataHelper();
    if (helper == nullptr)
        return;
    // The fills read the window's own record when they run.
    const CTableInfoPermanent* table = &helper->tableInfo();
    const int32_t gameType = helper->gameParams().m_gameType;
    const bool mixed = table->m_gameType == '#' || !table->m_mixedGameTypeName.empty();
    const bool unitCost = isUnitCostGame(gameType);
    // The row callbacks outlive this call, so they capture this formatter and the record pointer
    // by value, never by reference.
    const auto money = [table](int64_t amount)
    { return utils::formatFunds(amount, table->m_moneyType, true, true, false); };

    addRow("table-name", "dlg.table.table-info.table-name", [table] { return table->m_name; });
    addRow("game-type", "dlg.table.table-info.game-type",
           [table] { return utils::lobbylist::gameTypeText(table->m_gameType); });
    if (!mixed && !unitCost)
        addRow("pot-limit", "dlg.table.table-info.pot-limit",
               [table] { return utils::lobbylist::potTypeText(table->m_potType); });
    // The row's text is a fixed label; the last argument is its click action.
    addRow(
        "rake", "dlg.table.table-info.rake", [this] { return getText("dlg.table.table-info.rake-text"); },
        [this] { openRakePage(); });
    if (!unitCost)
    {
        addRow("min-buyin", "dlg.table.table-info.min-buyin",
               [table, money] { return money(buyInRange(table->m_tableId).min); });
        addRow("max-buyin", "dlg.table.table-info.max-buyin",
               [table, money] { return money(buyInRange(table->m_tableId).max); });
        addRow("stakes", "dlg.table.table-info.stakes",
               [table, money] {
                   return lum::base::formatPlaceholders("%1/%2", money(table->m_smallBlind),
                                                        money(table->m_bigBlind));
               });
        if (!mixed && !isOneOf(gameType, "14BCDEKQRST"))
            addRow("run-it-twice", "dlg.table.table-info.run-it-twice",
                   [this, table]
                   {
                       // Only the mode '_' reads as "no"; any other value shows "yes".
                       return getText(table->m_runItTwiceMode == '_'
                                          ? "dlg.table.table-info.run-it-twice.no"
                                          : "dlg.table.table-info.run-it-twice.yes");
                   });
    }
    else
    {
        // In unit-cost games the small blind field holds the price of a point.
        addRow("point-cost", "dlg.table.table-info.point-cost",
               [this, table, money]
               {
                   return lum::base::formatPlaceholders(getText("common-string.table-stakes-chinese-fmt-ext"),
                                                        money(table->m_smallBlind));
               });
        // A point price of 0 leaves the limit undefined: the none-value text.
        addRow("point-limit", "dlg.table.table-info.point-limit",
               [this, table]
               {
                   if (table->m_smallBlind == 0)
                       return utils::lobbylist::noneValue(*this);
                   // The limit is how many whole points the minimum buy-in covers: a minimum of
                   // 1050 at 100 a point gives 10.
                   return CStringUtf8::fromInt64(buyInRange(table->m_tableId).min / table->m_smallBlind);
               });
    }
}

void CTableInfoPanel::openRakePage()
{
    ITableSidePanelServices& services = tableSidePanelServices();
    services.openWebPage(services.endpointUrl("RakeURL"));
}

} // namespace Poker::forms
