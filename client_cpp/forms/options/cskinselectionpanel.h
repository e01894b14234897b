#pragma once
// A grid of preview pictures of the table backgrounds or the card faces. A press on another
// picture marks it and leaves the panel; once its view has left the stack, a marked skin that
// differs from the one in use goes to every manager of its kind, is stored and announced (a table
// background also moves the lobby background to the same place in its own list).

#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/base/sclimagematrix.h"
#include "scl/ui/itouchedlistview.h"

#include <memory>

namespace Poker::scl
{
class CViewStackController;
}

namespace Poker::forms
{

class CSkinSelectionPanel : public gui::CWidgetPokerPanel, public scl::ITouchedListViewEvents
{
public:
    // tableVariant: the table-style menu's node; cards: card faces, else table backgrounds.
    CSkinSelectionPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump, bool tableVariant,
                        bool cards, scl::CViewStackController* viewStack);
    ~CSkinSelectionPanel() override;

    // "/skin_" ["cards_"] "selection" ["_table"] "_panel".
    static lum::base::CStringUtf8 skinPathFor(bool tableVariant, bool cards);
    lum::base::CStringUtf8 skinPath() const override { return skinPathFor(m_tableVariant, m_cards); }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void LoadSkin() override;
    void viewStackDidHideView(scl::CViewStackController* controller, scl::IWindow* view,
                              bool animated) override;
    void destroyWindow() override;

    int listViewRowCount(scl::ITouchedListView* view) override;
    int listViewColumnCount(scl::ITouchedListView* view) override;
    void listViewCellData(scl::ITouchedListView* view, int row, int col, bool selected,
                          scl::CTouchedListViewCellData& data) override;
    void listViewCellClicked(scl::ITouchedListView* view, int row, int col,
                             const scl::CPoint& point) override;

    // Leaves the panel: pops its view, or slides it out without a stack.
    void finishSelection();
    int selectedIndex() const { return m_selected; }
    scl::ITouchedListView& grid() const { return *m_grid; }
    // The position of the kind's skin in use in its list; -1 when it is not listed.
    int currentIndex() const;

private:
    void applySelection();

    bool m_tableVariant;
    bool m_cards;
    int m_selected;
    scl::CViewStackController* m_viewStack;
    std::unique_ptr<scl::ITouchedListView> m_grid;
    scl::CImageMatrix m_previews;
    scl::CImageMatrix m_checks;
};

} // namespace Poker::forms
