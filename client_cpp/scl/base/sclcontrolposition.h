#pragma once

#include "scl/base/sclposition.h"
#include "scl/base/sclscaling.h"

#include <Qt>

namespace Poker::scl
{

class IWindow;

// Qt alignment flags of the position's alignments: 0 left/top, 2 right/bottom,
// anything else centre.
Qt::Alignment qtHorizontalAlignment(int hAlign);
Qt::Alignment qtVerticalAlignment(int vAlign);
Qt::Alignment qtAlignment(int hAlign, int vAlign);

// Height of a form's visible menu bar, or 0. The window layer installs the provider;
// without one no form has a menu bar.
using MenuBarHeightProvider = int (*)(IWindow* form);
void setMenuBarHeightProvider(MenuBarHeightProvider provider);
MenuBarHeightProvider menuBarHeightProvider();
int menuBarHeightOf(IWindow* form);

// The position half of positioned things: the current and the original (skin)
// position and the two resize rules.
template <typename T> class CControlPosition
{
public:
    CControlPosition() = default;
    virtual ~CControlPosition() = default;

    virtual void setPosition(const CPosition& pos)
    {
        m_position = pos;
        m_originalPosition = pos;
        static_cast<T*>(this)->recalcPosition();
    }
    virtual void setOriginalPosition(const CPosition& pos) { m_originalPosition = pos; }
    virtual void setScaling(const CScaling& s)
    {
        m_scaling = s;
        m_altScaling = s;
    }
    virtual void setAltScaling(const CScaling& s) { m_altScaling = s; }
    virtual void adjustForMenuBar(IWindow* form)
    {
        if (!form)
            return;
        const int h = menuBarHeightOf(form);
        if (h <= 0)
            return;
        CPosition moved = m_position;
        moved.y += h;
        setPosition(moved);
    }
    virtual bool getControlSize(CSize& /*size*/) { return false; }
    virtual void controlSizeChanged() {}

    const CPosition& position() const { return m_position; }
    CPosition& position() { return m_position; }
    const CPosition& originalPosition() const { return m_originalPosition; }
    const CScaling& scaling() const { return m_scaling; }
    const CScaling& altScaling() const { return m_altScaling; }

protected:
    CPosition m_position;
    CPosition m_originalPosition;
    CScaling m_scaling;
    CScaling m_altScaling;
};

} // namespace Poker::scl
