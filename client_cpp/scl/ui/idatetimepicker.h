#pragma once

#include "lum/base/cstringutf8.h"
#include "lum/base/datetime.h"
#include "scl/ui/ccontrolbitmap.h"
#include "scl/ui/icontrol.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace Poker::scl
{

class IDateTimePicker;

// What a picker tells its form; the Qt values are not passed on.
class IDateTimePickerEvents
{
public:
    virtual void dateTimeChanged(IDateTimePicker* /*picker*/) {}
    virtual void dateChanged(IDateTimePicker* picker) = 0;
    virtual void timeChanged(IDateTimePicker* /*picker*/) {}

protected:
    ~IDateTimePickerEvents() = default;
};

// Date and time entry. Mode 0 time only, 1 date only, 2 both. Values cross the control
// layer as texts "YYYY-MM-DD HH:MM:SS": local ISO texts, or UTC texts.
class IDateTimePicker : public CControlBitmap
{
public:
    enum EMode
    {
        kTime = 0,
        kDate = 1,
        kDateTime = 2
    };

    IDateTimePicker(IDateTimePickerEvents* events, int mode);
    ~IDateTimePicker() override = default;

    // 0: a widgets picker; any other subsystem: null. The caller owns the picker.
    static IDateTimePicker* createInstance(int subsystem, IDateTimePickerEvents* events, int mode);

    virtual void create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style, int ctrlId);
    virtual lum::base::CStringUtf8 date() const = 0;
    virtual lum::base::CStringUtf8 dateIso() const = 0;
    virtual lum::base::CStringUtf8 time() const = 0;
    virtual lum::base::CStringUtf8 timeIso() const = 0;
    virtual lum::base::CStringUtf8 dateTime() const = 0;
    virtual lum::base::CStringUtf8 dateTimeIso() const = 0;
    virtual lum::base::CStringUtf8 dateTimeUtc() const = 0;
    virtual void setDate(const QDate& date) = 0;
    virtual void setTime(const QTime& time) = 0;
    virtual void setDateTime(const QDateTime& dateTime) = 0;
    virtual void setDisplayFormat(bool calendarPopup, const lum::base::CStringUtf8& format) = 0;
    // An empty state ("no date") shown as the text, one day before the earliest date the picker
    // takes; a back end without one keeps a value always.
    virtual void setEmptyText(const lum::base::CStringUtf8& /*text*/) {}
    // Puts a picker that has an empty state into it.
    virtual void clear() {}
    virtual bool isEmpty() const { return false; }

    // A UTC text; false when it does not parse. Mode 0 takes the time, mode 1 the date.
    bool setDateTimeUtc(const lum::base::CStringUtf8& text);
    bool setDateUtc(const lum::base::CStringUtf8& text);
    bool setTimeUtc(const lum::base::CStringUtf8& text);
    // One field of the value; false for a field the mode lacks or a value that is no date or time.
    bool replaceYear(int n);
    bool replaceMonth(int n);
    bool replaceDay(int n);
    bool replaceHour(int n);
    bool replaceMinute(int n);
    bool replaceSecond(int n);
    bool replaceYear(const lum::base::CStringUtf8& n);
    bool replaceMonth(const lum::base::CStringUtf8& n);
    bool replaceDay(const lum::base::CStringUtf8& n);
    bool replaceHour(const lum::base::CStringUtf8& n);
    bool replaceMinute(const lum::base::CStringUtf8& n);
    bool replaceSecond(const lum::base::CStringUtf8& n);
    // The day is clamped to the month's length; the time is kept.
    bool setDayMonthYear(int day, int month, int year);

    int mode() const { return m_mode; }
    void setMode(int mode);
    void adaptDateFormat(const lum::base::CStringUtf8& pattern);
    void adaptTimeFormat(const lum::base::CStringUtf8& pattern);
    void applyDisplayFormat();
    const lum::base::CStringUtf8& dateFormat() const { return m_dateFormat; }
    const lum::base::CStringUtf8& timeFormat() const { return m_timeFormat; }
    const lum::base::CStringUtf8& dateTimeFormat() const { return m_dateTimeFormat; }
    IDateTimePickerEvents* eventProcessor() const { return m_eventProcessor; }

    // The clock the first value of a new picker comes from.
    void setClock(const lum::base::IClock* clock) { m_clock = clock; }
    const lum::base::IClock& clock() const { return m_clock ? *m_clock : lum::base::systemClock(); }

    // A locale format adapted to a pattern's year and month lengths.
    static lum::base::CStringUtf8 adaptedDateFormat(const lum::base::CStringUtf8& pattern,
                                                    const lum::base::CStringUtf8& shortFormat,
                                                    const lum::base::CStringUtf8& longFormat);

protected:
    bool replaceDateField(int field, int n);
    bool replaceTimeField(int field, int n);
    void rebuildDateTimeFormat() { m_dateTimeFormat = m_dateFormat + " " + m_timeFormat; }

    int m_mode;
    IDateTimePickerEvents* m_eventProcessor;
    lum::base::CStringUtf8 m_dateFormat;
    lum::base::CStringUtf8 m_timeFormat;
    lum::base::CStringUtf8 m_dateTimeFormat;
    const lum::base::IClock* m_clock = nullptr;
};

// The picker over one back end's control class: the value survives a re-creation, and a
// first creation shows the current time.
template <typename B> class CDateTimePickerImpl : public IDateTimePicker, public B
{
public:
    CDateTimePickerImpl(IDateTimePickerEvents* events, int mode) : IDateTimePicker(events, mode) {}
    ~CDateTimePickerImpl() override
    {
        if (B::isWindow())
            B::destroyWindow();
    }

    CSavedParams saveParams(unsigned style) override
    {
        const lum::base::CStringUtf8 value = B::isWindow() ? dateTimeUtc() : lum::base::CStringUtf8();
        CSavedParams saved = B::saveParams(style);
        if (!saved.empty())
            saved.push_front(value);
        return saved;
    }

    void postCreateControlAndRestoreParams(QObject* object, int ctrlId, CSavedParams& savedParams) override
    {
        lum::base::CStringUtf8 value = lum::base::utcNowAsString(clock());
        if (!savedParams.empty())
            value = IControl::takeFrontSavedParam<lum::base::CStringUtf8>(savedParams);
        B::postCreateControlAndRestoreParams(object, ctrlId, savedParams);
        if (!B::isWindow())
            return;
        if (!value.empty() && value != dateTimeUtc())
            setDateTimeUtc(value);
        applyDisplayFormat();
    }

    bool getControlSize(CSize& size) override
    {
        if (m_images.isEmpty())
        {
            size.width = B::m_position.width;
            const int h = B::isWindow() ? B::windowRect().height : 0;
            size.height = h < 1 ? B::m_position.height : h;
            return true;
        }
        size = CSize(m_images.cellWidth(), m_images.cellHeight());
        if (B::hasActiveScaling())
            size = CSize(B::scalingContext().scaleX(size.width), B::scalingContext().scaleY(size.height));
        return true;
    }
};

} // namespace Poker::scl
