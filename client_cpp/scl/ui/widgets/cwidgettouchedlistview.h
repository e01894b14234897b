#pragma once

#include "scl/ui/itouchedlistview.h"
#include "scl/ui/widgets/cwidgetcontrol.h"

namespace Poker::scl
{

class QtTouchedListView;

// The Qt Widgets touched list, hosted on a graphics view. The Quick host is chosen by
// a flag; until this build has one, the flag falls back to the graphics view.
class CWidgetTouchedListView : public CTouchedListViewImpl<CWidgetControl>
{
public:
    CWidgetTouchedListView(ITouchedListViewEvents* events, bool scrollable);
    ~CWidgetTouchedListView() override;

    void create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style,
                int ctrlId) override;
    int selectedIndex() const override;
    void setSelectedIndex(int index) override;
    void clearSelection() override;
    void clearSelectionAnimated() override { clearSelectionAnimated(-1); }
    void clearSelectionDelayed() override;
    void clearSelectionAnimated(int postSelectedIndex) override;
    void scrollToTop() override;
    void updateRows(int row) override;
    void createBackground() override;
    void removeBackground() override;
    void updateBackground() override;

    void invalidate() override;
    void invalidateRect() override;
    lum::base::CStringUtf8 buildStyleSheet() const override { return CWidgetControl::buildStyleSheet(); }

    bool useQuickListView() const { return m_useQuickListView; }
    void setUseQuickListView(bool use);

    QtTouchedListView* view() const;

private:
    bool m_useQuickListView = false;
};

} // namespace Poker::scl
