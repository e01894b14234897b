#pragma once

#include "scl/ui/idatetimepicker.h"
#include "scl/ui/widgets/cwidgetcontrol.h"

class QDateTimeEdit;

namespace Poker::scl
{

// The Qt Widgets date-time picker: a date-time editor with a calendar popup in the date
// modes, drawn from the skin image when it has one.
class CWidgetDateTimePicker : public CDateTimePickerImpl<CWidgetControl>
{
public:
    CWidgetDateTimePicker(IDateTimePickerEvents* events, int mode);
    ~CWidgetDateTimePicker() override;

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
    void setDisplayFormat(bool calendarPopup, const lum::base::CStringUtf8& format) override;
    void setEmptyText(const lum::base::CStringUtf8& text) override;
    void clear() override;
    bool isEmpty() const override;
    void setFont(const CFont& f) override;
    lum::base::CStringUtf8 buildStyleSheet() const override;

    QDateTimeEdit* editor() const;
    // The earliest date of a picker with an empty state (the first the date texts take); the day
    // before it is the empty state.
    static QDate earliestDate() { return QDate(1901, 1, 1); }
    // The control has skin images to paint.
    bool hasSkinImages() const { return m_hasSkinImages; }

private:
    bool m_hasSkinImages = false;
};

} // namespace Poker::scl
