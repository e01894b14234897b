#pragma once

#include "scl/ui/itouchedlistview.h"
#include "scl/ui/quick/cquickcontrol.h"

namespace Poker::scl
{

class QtQuickListView;

// The Quick touched list over a QML ListView; every operation does nothing (or reports no
// selection) while the list has no item.
class CQuickTouchedListView : public CTouchedListViewImpl<CQuickControl>
{
public:
    CQuickTouchedListView(ITouchedListViewEvents* events, bool scrollable);
    ~CQuickTouchedListView() override;

    void create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style,
                int ctrlId) override;
    int selectedIndex() const override;
    void setSelectedIndex(int index) override;
    void clearSelection() override;
    void clearSelectionAnimated() override { clearSelectionAnimated(-1); }
    void clearSelectionDelayed() override;
    void clearSelectionAnimated(int postSelectedIndex) override;
    void scrollToTop() override;
    // Reloads all rows; the row is not used.
    void updateRows(int row) override;
    void createBackground() override;
    void removeBackground() override;
    void updateBackground() override;
    void invalidate() override;
    void invalidateRect() override;

    QtQuickListView* quickList() const;
};

} // namespace Poker::scl
