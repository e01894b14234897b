#pragma once

#include "scl/ui/icontrol.h"
#include "scl/ui/quick/cquickwindow.h"

#include <memory>

namespace Poker::scl
{

class QtQuickControl;

// The base of every Quick control: the control part over a Quick window, owning the
// Quick-side object that makes and drives the control's QML item.
class CQuickControl : public CControlImpl<CQuickWindow>
{
public:
    CQuickControl() = default;
    ~CQuickControl() override;

    lum::base::CStringUtf8 toolTip() const override;
    void setToolTip(const lum::base::CStringUtf8& text) override;
    void postCreateControlAndRestoreParams(QObject* object, int ctrlId, CSavedParams& savedParams) override;
    void destroyWindow() override;
    void repaint() override;
    bool getControlSize(CSize& /*size*/) override { return false; }

    QtQuickControl* quickControl() const { return m_qtControl.get(); }

protected:
    // The creation steps shared by the leaves: saves the state, makes the Quick-side object
    // and its item under the parent, binds the item and restores the state. False when the
    // control has no item afterwards.
    bool createQuickItem(std::unique_ptr<QtQuickControl> qtControl, IWindow* parent, unsigned style,
                         int ctrlId);
    // Alignment codes 0, 2 and others as Qt flags.
    static int quickHAlign(int align);
    static int quickVAlign(int align);

    std::unique_ptr<QtQuickControl> m_qtControl;
};

} // namespace Poker::scl
