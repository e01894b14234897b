#pragma once

#include "scl/private/Quick/qtquickcontrol.h"

#include <QVariant>

namespace Poker::scl
{

class IEdit;
class ITrackBar;
class IProgressBar;

// The Quick-side object of an edit: a TextField with the skin image as background; in
// hot-key mode it shows the name of the key the user pressed instead of typing.
class QtQuickEdit : public QtQuickControl
{
    Q_OBJECT
public:
    explicit QtQuickEdit(IEdit* owner);
    ~QtQuickEdit() override;

    void updateItem() override;

    // The hot-key filter: what the field shows for a key and whether the key is swallowed.
    // `shown` stays untouched when the key is typed as usual.
    struct CHotKeyAnswer
    {
        bool handled = false;
        QString shown;
    };
    static CHotKeyAnswer hotKeyAnswer(int key, int modifiers, int keyClasses);

    Q_INVOKABLE void onFocusChanged(bool active);
    Q_INVOKABLE void onTextChanged();
    Q_INVOKABLE bool onKeyPressed(const QVariant& event);

private:
    IEdit* m_edit;
};

// The Quick-side object of a track bar: a Slider whose background shows the groove with the
// filled part up to the handle, and whose handle shows the thumb.
class QtQuickSlider : public QtQuickControl
{
    Q_OBJECT
public:
    explicit QtQuickSlider(ITrackBar* owner);
    ~QtQuickSlider() override;

    void updateItem() override;
    QQuickItem* handleItem() const;

    Q_INVOKABLE void onMoved();

private:
    ITrackBar* m_trackBar;
};

// The Quick-side object of a progress bar: the fill image revealed up to the value, never
// stretched, over the background row, and a text label.
class QtQuickProgressBar : public QtQuickControl
{
    Q_OBJECT
public:
    explicit QtQuickProgressBar(IProgressBar* owner);
    ~QtQuickProgressBar() override;

    void updateItem() override;
    QQuickItem* contentItem() const;
    QQuickItem* textItem() const;

private:
    IProgressBar* m_bar;
};

} // namespace Poker::scl
