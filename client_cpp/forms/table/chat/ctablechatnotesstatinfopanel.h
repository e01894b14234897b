#pragma once

#include "forms/table/chat/tablechatcontext.h"
#include "forms/tournamentlobby/ctabbedlobbypanelbaseimpl.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/base/sclposition.h"
#include "scl/ui/ibutton.h"

#include <memory>

namespace Poker::forms
{

class CTableChatPanel;
class CTablePlayerNotesPanel;

// The table's side panel with up to four tabs: chat, notes on players (when the skin has the
// tab), the player's statistics (when the game has them; otherwise the tab buttons take their
// "-no-stat" places) and table information. It expands and collapses between two nodes of the
// skin, keeping the tab and unsent chat; closing other than with -1 only hides it.
class CTableChatNotesStatInfoPanel : public CTabbedLobbyPanelBaseImpl<gui::CWidgetPokerPanel>
{
    using Base = CTabbedLobbyPanelBaseImpl<gui::CWidgetPokerPanel>;

public:
    static constexpr int kChatTab = 11648;
    static constexpr int kNotesTab = 11718;
    static constexpr int kStatTab = 11649;
    static constexpr int kInfoTab = 11654;
    static constexpr int kCloseId = 7;

    explicit CTableChatNotesStatInfoPanel(const CTableChatContext& context);
    ~CTableChatNotesStatInfoPanel() override;

    void onDealerChatOptionChanged(bool disabled);
    // The expand or collapse button: the other node, the panel moved to its place (animated for
    // "ani-duration" ms where the skin sets it), then the tab panels laid out on it.
    void toggleExpanded();
    // The move of expanding or collapsing runs.
    bool isAnimating() const { return m_resizeAnimation != nullptr; }
    bool isExpanded() const { return m_expanded; }
    bool hasStatisticsTab() const;
    bool hasNotesTab() const;
    const scl::CPosition& collapsedPosition() const { return m_collapsedPosition; }
    const scl::CPosition& expandedPosition() const { return m_expandedPosition; }
    scl::IButton& expandButton() const { return *m_btnExpand; }
    scl::IButton& collapseButton() const { return *m_btnCollapse; }
    gui::IPokerPanel* tabPanel(int tabId);
    // The node of the panel, collapsed or expanded.
    lum::base::CStringUtf8 nodePath(bool expanded) const;

    lum::base::CStringUtf8 skinPath() const override { return nodePath(m_expanded); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void LoadSkin() override;
    void EnableControls() override;
    void postLoad() override;
    void ClosePanel(int result) override;
    bool formMayClose() override;
    void buttonClicked(scl::IButton* button) override;
    void viewStackDidResizeView(scl::CViewStackController* controller, scl::IWindow* view,
                                bool animated) override;

    // ITabbedLobbyPanelBase
    void loadButtons() override;
    scl::IButton* defaultButton() override;
    gui::IPokerPanel* createTabPanel(int buttonId) override;
    void onChildPanelCreated(int buttonId, gui::IPokerPanel* panel) override;

private:
    gui::IPokerPanel* makeTabPanel(int buttonId);
    void readPosition(bool expanded, scl::CPosition& out) const;
    void relayoutTabs();
    // The controls reloaded on the current node, the pushed tab selected again.
    void reloadOnNode();

    CTableChatContext m_context;
    bool m_isChinese = false;
    bool m_expanded = false;
    scl::CPosition m_collapsedPosition;
    scl::CPosition m_expandedPosition;
    std::unique_ptr<scl::IButton> m_btnExpand;
    std::unique_ptr<scl::IButton> m_btnCollapse;
    std::unique_ptr<scl::IButton> m_btnClose;
    std::unique_ptr<scl::CViewStackController> m_resizeAnimation;
};

} // namespace Poker::forms
