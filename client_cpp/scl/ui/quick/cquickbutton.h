#pragma once

#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/quick/cquickcontrol.h"

namespace Poker::scl
{

class QtQuickButton;
class QtQuickCheckBox;

// The Quick push button over a QML Button.
class CQuickButton : public CButtonImpl<CQuickControl>
{
public:
    CQuickButton(IButtonEvents* events, bool fireOnPress, bool fitToText);
    ~CQuickButton() override;

    using IButton::create;
    void create(IWindow* parent, const CPosition& pos, const lum::base::CStringUtf8& text, const CFont& font,
                unsigned style, int ctrlId, const CFont* highlightFont = nullptr) override;
    // True while the pointer holds the button or after setDown(true).
    bool isDown() const override;
    void setDown(bool down) override;
    bool isCheckable() const override;
    void setCheckable(bool on) override;
    bool isChecked() const override;
    void setChecked(bool on) override;
    void click() override;
    bool isHighlighted() const override;
    void applyText() override;
    // Colour, paddings (5 at the sides by default once wider than 10), text alignment, look.
    void applyStyleSheet() override;

    QtQuickButton* quickButton() const;
};

// The Quick check box over a QML CheckBox. A radio button has no component here, so it
// gets no item.
class CQuickCheckBox : public CCheckBoxImpl<CQuickControl>
{
public:
    explicit CQuickCheckBox(ICheckBoxEvents* events);
    ~CQuickCheckBox() override;

    using ICheckBox::create;
    void create(IWindow* parent, const CPosition& pos, const lum::base::CStringUtf8& text, const CFont& font,
                unsigned style, int ctrlId, const CFont* highlightFont = nullptr) override;
    bool isDown() const override;
    bool checkState() const override;
    void setCheckState(bool checked, bool notify) override;
    void click() override;
    bool isHighlighted() const override;
    void applyText() override;
    void applyStyleSheet() override;

    QtQuickCheckBox* quickCheckBox() const;
};

} // namespace Poker::scl
