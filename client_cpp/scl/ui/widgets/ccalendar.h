#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/base/sclcolor.h"
#include "scl/ui/widgets/cwidgetcontrol.h"

class QCalendarWidget;

namespace Poker::scl
{

class CCalendar;

// What a calendar tells its form.
class ICalendarEvents
{
public:
    virtual void calendarPageChanged(CCalendar* /*calendar*/, int /*year*/, int /*month*/) {}
    virtual void calendarSelectionChanged(CCalendar* /*calendar*/, const lum::base::CStringUtf8& /*date*/) {}
    virtual void calendarClicked(CCalendar* /*calendar*/) {}

protected:
    ~ICalendarEvents() = default;
};

// A month calendar; its text is the selected date "YYYY-MM-DD 00:00:00".
class CCalendar : public CWidgetControl
{
public:
    CCalendar(ICalendarEvents* events, bool nativeLook);
    ~CCalendar() override;

    void create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style, int ctrlId);
    // Above 0: shown at least this high; 0: hidden; below 0: shown at its natural height.
    void setNavigationBarHeight(int height);
    int navigationBarHeight() const { return m_navigationBarHeight; }
    // 0: no colour of its own.
    void setNavigationBarColor(CColor color);

    int monthShown() const;
    void setMonthShown(int month);
    int yearShown() const;
    void setYearShown(int year);
    void showNextMonth(bool notify);
    void showPreviousMonth(bool notify);
    void showNextYear(bool notify);
    void showPreviousYear(bool notify);
    void showSelectedDate(bool notify);

    bool getControlSize(CSize& size) override;
    CSavedParams saveParams(unsigned style) override;
    void postCreateControlAndRestoreParams(QObject* object, int ctrlId, CSavedParams& savedParams) override;
    void getText(lum::base::CStringUtf8& out) const override;
    void setText(const lum::base::CStringUtf8& text) override;
    lum::base::CStringUtf8 buildStyleSheet() const override;

    QCalendarWidget* calendar() const;
    ICalendarEvents* eventProcessor() const { return m_eventProcessor; }

private:
    template <typename F> void pageStep(bool notify, F step);

    bool m_nativeLook;
    int m_navigationBarHeight = -1;
    CColor m_navigationBarColor;
    ICalendarEvents* m_eventProcessor;
};

} // namespace Poker::scl
