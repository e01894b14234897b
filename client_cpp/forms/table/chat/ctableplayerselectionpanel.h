#pragma once

#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/base/sclimagematrix.h"
#include "scl/ui/itouchedlistview.h"

#include "gamestate/cclientseat.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Poker::gui
{
class CGameDataHelperBase;
}

namespace Poker::forms
{

// The other players seated at the table as a list with a check mark on the chosen one; a
// picked row hands its player id to the result function after the click. The rows are the
// seats at the last InitDialog: the logged-in player and seats without a shown name are left out.
class CTablePlayerSelectionPanel : public gui::CWidgetPokerPanel, public scl::ITouchedListViewEvents
{
public:
    using ResultFunction = std::function<void(uint32_t playerId)>;

    CTablePlayerSelectionPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                               gui::CPokerDialogsHolder* ownerHolder, gui::IPokerDialog* owner,
                               gui::CGameDataHelperBase* gameData, uint32_t selectedPlayerId,
                               ResultFunction resultFunction, const lum::base::CStringUtf8& skinPath,
                               int formTag = 2);
    ~CTablePlayerSelectionPanel() override;

    const std::vector<Poker::CClientSeat>& players() const { return m_players; }
    uint32_t selectedPlayerId() const { return m_selectedPlayerId; }
    scl::ITouchedListView& list() const { return *m_list; }

    lum::base::CStringUtf8 skinPath() const override;
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;

    int listViewRowCount(scl::ITouchedListView* view) override;
    void listViewCellData(scl::ITouchedListView* view, int row, int col, bool selected,
                          scl::CTouchedListViewCellData& data) override;
    void listViewCellClicked(scl::ITouchedListView* view, int row, int col,
                             const scl::CPoint& point) override;

private:
    void fillRows();

    bool m_isChinese = false;
    gui::IPokerDialog* m_owner;
    gui::CGameDataHelperBase* m_gameData;
    lum::base::CStringUtf8 m_skinPath;
    int m_formTag;
    std::vector<Poker::CClientSeat> m_players;
    uint32_t m_selectedPlayerId;
    ResultFunction m_resultFunction;
    std::unique_ptr<scl::ITouchedListView> m_list;
    scl::CImageMatrix m_checkImages;
};

} // namespace Poker::forms
