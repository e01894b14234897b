#pragma once

#include "scl/private/Quick/qtquickcontrol.h"

class QTimer;

namespace Poker::scl
{

class IButton;
class ICheckBox;

// The Quick-side object of a push button: a Button whose background shows the state row
// of the skin image and whose indicator shows the icon. A hold-to-click button clicks
// once its press has lasted kPressDelayMs, or at the release when that comes first.
class QtQuickButton : public QtQuickControl
{
    Q_OBJECT
public:
    static constexpr int kPressDelayMs = 200;
    // Opacity of a disabled control without a disabled row: 144 / 255.
    static constexpr double kDisabledOpacity = 144.0 / 255.0;

    explicit QtQuickButton(IButton* owner);
    ~QtQuickButton() override;

    void updateItem() override;
    // The state-image row of the current draw state: 0 normal, 1 down, 2 hover,
    // 3 or 2 disabled, 4 down and hover.
    int imageRow() const;
    void setText(const lum::base::CStringUtf8& text);
    QQuickItem* labelItem() const;
    QQuickItem* indicatorItem() const;
    bool isPressPending() const { return m_pressTimer != nullptr; }

    Q_INVOKABLE void onClicked();
    Q_INVOKABLE void onPressed();
    Q_INVOKABLE void onReleased();
    Q_INVOKABLE void onCanceled();
    Q_INVOKABLE void onMouseEnter();
    Q_INVOKABLE void onMouseLeave();

public slots:
    void onPressTimerFired();

private:
    void dropPressTimer();
    void refreshLook();
    void deliverClick();
    // Ends a dialog for the standard ids 0, 1, 5 and 6 on the next turn of the event loop.
    bool endDialogWithButton();

    IButton* m_button;
    QTimer* m_pressTimer = nullptr;
};

// The Quick-side object of a check box: the indicator shows row 0 or 1 of the skin image.
class QtQuickCheckBox : public QtQuickControl
{
    Q_OBJECT
public:
    explicit QtQuickCheckBox(ICheckBox* owner);
    ~QtQuickCheckBox() override;

    void updateItem() override;
    int imageRow() const;
    void setText(const lum::base::CStringUtf8& text);
    QQuickItem* labelItem() const;
    QQuickItem* indicatorItem() const;

    Q_INVOKABLE void onClicked();
    Q_INVOKABLE void onCanceled();

private:
    ICheckBox* m_checkBox;
};

} // namespace Poker::scl
