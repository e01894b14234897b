#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/base/sclcontrolposition.h"

namespace Poker::gui
{

// How a panel comes and goes: a fade, or a slide along the edges (1 left, 2 right, 4 top,
// 8 bottom).
struct CPanelAnimation
{
    bool fade = false;
    int edges = 0;
    bool operator==(const CPanelAnimation& o) const { return fade == o.fade && edges == o.edges; }
};

// Kind 0 follows the vertical alignment: centre (1) fades, bottom (2) slides from the
// bottom, anything else from the top; 3, 12 and 15 fade; other kinds are the edges.
CPanelAnimation panelAnimation(int animationKind, int vAlign);
// The screen name a shown panel reports: "dlg_" and its skin path without "/".
lum::base::CStringUtf8 panelScreenName(const lum::base::CStringUtf8& skinPath);

// A dialog shown inside another window: positioned and scaled in its parent like a
// control. Every panel is also an IPokerDialog, an IForm and an IWindow.
class IPokerPanel : public scl::CControlPosition<IPokerPanel>
{
public:
    ~IPokerPanel() override = default;

    // The position base recalculates through this; the panel template places its window.
    virtual void recalcPosition() {}
    virtual void PanelShown() { m_isClosing = false; }
    virtual void ClosePanel(int /*result*/) { m_isClosing = true; }
    // After the loader has loaded and placed the panel.
    virtual void postLoad() {}

    bool isClosing() const { return m_isClosing; }
    // The anchor set the skin gives the panel (1 left, 2 right, 4 top, 8 bottom).
    int animationKind() const { return m_animationKind; }
    void setAnimationKind(int kind) { m_animationKind = kind; }

protected:
    bool m_isClosing = false;
    // 0 automatic; 3, 12, 15 fade; otherwise slide edges (1 left, 2 right, 4 top, 8 bottom).
    int m_animationKind = 0;
};

} // namespace Poker::gui
