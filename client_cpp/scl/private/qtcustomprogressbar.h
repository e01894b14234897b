#pragma once

#include <QProgressBar>

namespace Poker::scl
{

class IProgressBar;

// The QProgressBar behind the widgets progress bar: paints the background and the part
// of the fill image that the value covers, and the control's text, when the control has
// skin images; Qt paints it otherwise.
class QtCustomProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    QtCustomProgressBar(IProgressBar* control, QWidget* parent);
    ~QtCustomProgressBar() override;

    // The filled part of a rectangle of the size; empty when the range is empty.
    static QRect filledRect(const QRect& full, Qt::Orientation orientation, int minimum, int maximum,
                            int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    IProgressBar* m_control;
};

} // namespace Poker::scl
