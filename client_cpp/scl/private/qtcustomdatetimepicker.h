#pragma once

#include <QDateTimeEdit>

namespace Poker::scl
{

class CWidgetDateTimePicker;

// The editor behind the widgets date-time picker: relays its changes to the picker's
// listener and paints the skin image instead of the standard frame.
class QtCustomDateTimePicker : public QDateTimeEdit
{
    Q_OBJECT
public:
    QtCustomDateTimePicker(CWidgetDateTimePicker* control, QWidget* parent);
    ~QtCustomDateTimePicker() override;

    // The image row for a draw state and style word.
    static int imageRow(unsigned drawState, unsigned style, bool* faded);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void onDateChanged(QDate date);
    void onTimeChanged(QTime time);
    void onDateTimeChanged(QDateTime dateTime);

private:
    CWidgetDateTimePicker* m_control;
};

} // namespace Poker::scl
