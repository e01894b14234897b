#pragma once

#include "scl/ui/icheckbox.h"
#include "scl/ui/widgets/cwidgetcontrol.h"

class QAbstractButton;

namespace Poker::scl
{

// The Qt Widgets check box: a QCheckBox, or a QRadioButton for radio styles, painting
// the owner's state band and text. Radios made one after another under one parent join
// the group the last radio with 0x2000 opened there.
class CWidgetCheckBox : public CCheckBoxImpl<CWidgetControl>
{
public:
    explicit CWidgetCheckBox(ICheckBoxEvents* events);
    ~CWidgetCheckBox() override;

    using ICheckBox::create;
    void create(IWindow* parent, const CPosition& pos, const lum::base::CStringUtf8& text, const CFont& font,
                unsigned style, int ctrlId, const CFont* highlightFont = nullptr) override;
    bool isDown() const override;
    bool checkState() const override;
    void setCheckState(bool checked, bool notify) override;
    void click() override;
    void applyText() override;
    void detachWindow() override;
    lum::base::CStringUtf8 buildStyleSheet() const override;

    QAbstractButton* button() const;
    // The band drawn now, -1 for none.
    int currentBand() const;
    // The Qt button changed its state (not while its signals are blocked).
    void onQtToggled(bool checked);

private:
    void detachOwner();
};

} // namespace Poker::scl
