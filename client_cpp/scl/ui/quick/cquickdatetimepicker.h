#pragma once

#include "scl/ui/idatetimepicker.h"
#include "scl/ui/quick/cquickcontrol.h"

namespace Poker::scl
{

class QtQuickDateTimePicker;

// The Quick date-time picker: a button that shows the value in the picker's format and
// opens a popup of tumblers. The value lives in the item's "date".
class CQuickDateTimePicker : public CDateTimePickerImpl<CQuickControl>
{
public:
    CQuickDateTimePicker(IDateTimePickerEvents* events, int mode);
    ~CQuickDateTimePicker() override;

    void create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style,
                int ctrlId) override;
    lum::base::CStringUtf8 date() const override;
    lum::base::CStringUtf8 dateIso() const override;
    lum::base::CStringUtf8 time() const override;
    lum::base::CStringUtf8 timeIso() const override;
    lum::base::CStringUtf8 dateTime() const override;
    lum::base::CStringUtf8 dateTimeIso() const override;
    lum::base::CStringUtf8 dateTimeUtc() const override;
    void setDate(const QDate& date) override;
    void setTime(const QTime& time) override;
    void setDateTime(const QDateTime& dateTime) override;
    // Rebuilds the tumblers' lists; the arguments are not used.
    void setDisplayFormat(bool calendarPopup, const lum::base::CStringUtf8& format) override;
    void applyStyleSheet() override;

    QtQuickDateTimePicker* quickPicker() const;

private:
    QDateTime current() const;
    void show(const QDateTime& value, const QString& text);
};

} // namespace Poker::scl
