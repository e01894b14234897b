#pragma once
// The game selector as a panel: the same games as the selector window, newest first, one cell of
// four texts per game in a touched list; a click opens the game's replay (or asks the server for
// it) and closes the panel. No window of the program opens it; a host dialog may. GUI thread only.

#include "forms/table/replay/ctablegameselectordata.h"

#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"
#include "scl/ui/itouchedlistview.h"

#include <memory>

namespace Poker::gui
{
class CGameDataHelperBase;
class CPokerDialogsHolder;
} // namespace Poker::gui

namespace Poker::forms
{

class CTableGameSelectorPanel : public gui::CWidgetPokerPanel,
                                public scl::ITouchedListViewEvents,
                                public scl::IButtonEvents
{
public:
    using gui::CSkinLS::getText;

    static constexpr int kCloseId = 0;

    CTableGameSelectorPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                            gui::CPokerDialogsHolder* host, int32_t drawingStep,
                            const gui::CGameDataHelperBase& gameData);
    ~CTableGameSelectorPanel() override;

    CTableGameSelectorData& data() { return m_data; }
    // The four texts of the game's cell: id, times, units or pot, the player's cards.
    void cellTexts(int row, lum::base::CStringUtf8 (&texts)[4]) const;
    void openReplay(uint32_t gameId);
    scl::ITouchedListView* list() const { return m_list.get(); }

    lum::base::CStringUtf8 skinPath() const override;
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    lum::base::CStringUtf8 captionText() const override;
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void queueNotification(const cdm::CNotification* notification) override;
    void mousePressed(const scl::CPoint& pos, bool left, bool right) override;
    void buttonClicked(scl::IButton* button) override;

    int listViewRowCount(scl::ITouchedListView* view) override;
    void listViewCellData(scl::ITouchedListView* view, int row, int col, bool selected,
                          scl::CTouchedListViewCellData& data) override;
    void listViewCellClicked(scl::ITouchedListView* view, int row, int col,
                             const scl::CPoint& point) override;

private:
    void resort();
    // The skin text of the id, with the suffix appended when it has no "%1".
    lum::base::CStringUtf8 format(const char* id, const char* suffix) const;

    CTableGameSelectorData m_data;
    bool m_chineseLayout = false;
    std::unique_ptr<scl::IStatic> m_textBackground;
    std::unique_ptr<scl::ITouchedListView> m_list;
    std::unique_ptr<scl::IButton> m_closeButton;
};

} // namespace Poker::forms
