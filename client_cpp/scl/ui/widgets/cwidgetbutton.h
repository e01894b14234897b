#pragma once

#include "scl/ui/ibutton.h"
#include "scl/ui/widgets/cwidgetcontrol.h"

#include <QPointer>

class QTimer;

namespace Poker::scl
{

class QtImageButton;

// The Qt Widgets button: a push button that paints its state band, icon and text.
// Ids 1 and 5 are the default button of a dialog; on a dialog, id 1 accepts and id 0
// rejects it without reaching the listener.
class CWidgetButton : public CButtonImpl<CWidgetControl>
{
public:
    static constexpr int kPressDelayMs = 200;

    CWidgetButton(IButtonEvents* events, bool fireOnPress, bool fitToText);
    ~CWidgetButton() override;

    using IButton::create;
    void create(IWindow* parent, const CPosition& pos, const lum::base::CStringUtf8& text, const CFont& font,
                unsigned style, int ctrlId, const CFont* highlightFont = nullptr) override;
    bool isDown() const override;
    void setDown(bool down) override;
    void setAutoRepeat(bool on) override;
    bool isCheckable() const override;
    void setCheckable(bool on) override;
    bool isChecked() const override;
    void setChecked(bool on) override;
    void click() override;
    void applyText() override;
    void detachWindow() override;
    lum::base::CStringUtf8 buildStyleSheet() const override;

    QtImageButton* button() const;
    // The band drawn now, -1 for none.
    int currentBand() const;
    // The hold-to-click timer of a fire-on-press button fired.
    void onPressTimer();
    bool isPressPending() const { return m_pressPending; }

    // Called by the Qt button.
    void onQtClicked();
    void onMousePressed();
    void onMouseReleased();
    void onReleaseDone();

private:
    // A click as the user made it: accepts or rejects a dialog for ids 1 and 0, else reports.
    void dispatchClick();

    QTimer* m_pressTimer = nullptr;
    bool m_pressPending = false;
    bool m_suppressClick = false;
};

} // namespace Poker::scl
