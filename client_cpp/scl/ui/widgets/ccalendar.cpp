/*
 * Presents a QCalendarWidget as a control whose text is the selected date. create() saves the
 * state of any earlier widget, builds a new one, restores the state and then applies look,
 * navigation bar, font and position. The navigation bar settings are kept in members, so they can
 * be given before the widget exists. Setters called by the program block the widget's signals,
 * while the page steps let the caller choose whether listeners hear of the change.
 */
#include "scl/ui/widgets/ccalendar.h"

#include "scl/base/sclqstring.h"
#include "scl/private/qtcustomcalendar.h"

#include <QSignalBlocker>

namespace Poker::scl
{

using lum::base::CStringUtf8;

CCalendar::CCalendar(ICalendarEvents* events, bool nativeLook)
    : m_nativeLook(nativeLook), m_eventProcessor(events)
{
}

// The window is destroyed here, while this class is still whole: once this destructor has
// finished, virtual calls no longer reach its overrides.
CCalendar::~CCalendar()
{
    if (isWindow())
        destroyWindow();
}

// Null until create() has made the widget.
QCalendarWidget* CCalendar::calendar() const
{
    return qobject_cast<QCalendarWidget*>(qWidget());
}

void CCalendar::create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style, int ctrlId)
{
    // Must come before the new widget is attached, since it reads the selected date from the
    // current one.
    CSavedParams saved = saveParams(style);
    auto* parentWindow = dynamic_cast<CWidgetWindow*>(parent);
    auto* cal = new QtCustomCalendar(this, parentWindow ? parentWindow->qWidget() : nullptr);
    postCreateControlAndRestoreParams(cal, ctrlId, saved);
    if (!isWindow())
        return;
    cal->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    setMinimumSize(50, 50);
    cal->setMaximumSize(65535, 65535);
    if (!m_nativeLook)
        QtCustomCalendar::applyCustomLook(cal);
    // Applies the height stored by an earlier call, which could not take effect without a widget.
    setNavigationBarHeight(m_navigationBarHeight);
    setFont(font);
    setPosition(pos);
}

// A positive height shows the bar with that minimum height, zero hides it, and a negative height
// hides and shows it again, leaving it visible with its minimum height unchanged.
void CCalendar::setNavigationBarHeight(int height)
{
    m_navigationBarHeight = height;
    QCalendarWidget* cal = calendar();
    if (!cal)
        return;
    if (height > 0)
    {
        if (!cal->isNavigationBarVisible())
            cal->setNavigationBarVisible(true);
        QtCustomCalendar::setNavigationBarMinimumHeight(cal, height);
        return;
    }
    cal->setNavigationBarVisible(false);
    if (height < 0)
        cal->setNavigationBarVisible(true);
}

void CCalendar::setNavigationBarColor(CColor color)
{
    m_navigationBarColor = color;
    if (isWindow())
        applyStyleSheet();
}

CStringUtf8 CCalendar::buildStyleSheet() const
{
    CStringUtf8 text = CWidgetWindow::buildStyleSheet() + "}";
    // Zero means that no colour was set, and the rule is left out so that the bar keeps its normal
    // background.
    if (m_navigationBarColor != 0)
        text += CStringUtf8(" QWidget#qt_calendar_navigationbar { background-color: ") +
                CColor::toStyleSheetText(m_navigationBarColor) + "; }";
    return text;
}

// A selected 5 March 2024 gives "2024-03-05 00:00:00". Without a widget or a valid date the result
// is the fixed 1900 value, so callers never get an empty text.
void CCalendar::getText(CStringUtf8& out) const
{
    QCalendarWidget* cal = calendar();
    QString text = cal ? cal->selectedDate().toString(Qt::ISODate) : QString();
    if (text.isEmpty())
    {
        out = "1900-01-01 00:00:00";
        return;
    }
    if (!text.contains(QLatin1Char(' ')) && !text.contains(QLatin1Char('T')))
        text = QStringLiteral("%1 00:00:00").arg(text);
    out = fromQString(text);
}

void CCalendar::setText(const CStringUtf8& text)
{
    QCalendarWidget* cal = calendar();
    if (!cal)
        return;
    // Only the first ten characters count, so "2024-03-05 12:30:00" selects 5 March and the time
    // is dropped. Text that is no valid date, such as "2024-02-30", selects today.
    QDate date = QDate::fromString(toQString(text).left(10), Qt::ISODate);
    if (!date.isValid())
        date = QDate::currentDate();
    // Keeps the change of selection and page from reaching listeners as if the user had made it.
    const QSignalBlocker blocker(cal);
    cal->setSelectedDate(date);
    cal->setCurrentPage(date.year(), date.month());
}

int CCalendar::monthShown() const
{
    return calendar()->monthShown();
}

// Turns to the given month of the year on display and leaves the selected date alone. The widget
// must exist.
void CCalendar::setMonthShown(int month)
{
    QCalendarWidget* cal = calendar();
    const QSignalBlocker blocker(cal);
    cal->setCurrentPage(cal->yearShown(), month);
}

int CCalendar::yearShown() const
{
    return calendar()->yearShown();
}

void CCalendar::setYearShown(int year)
{
    QCalendarWidget* cal = calendar();
    const QSignalBlocker blocker(cal);
    cal->setCurrentPage(year, cal->monthShown());
}

// Runs one page change, silently unless notify is set. The earlier blocking state is put back
// rather than cleared, so a caller that had blocked signals keeps them blocked, even with notify
// true.
template <typename F> void CCalendar::pageStep(bool notify, F step)
{
    QCalendarWidget* cal = calendar();
    if (!cal)
        return;
    const bool was = cal->signalsBlocked();
    if (!notify)
        cal->blockSignals(true);
    step(cal);
    cal->blockSignals(was);
}

void CCalendar::showNextMonth(bool notify)
{
    pageStep(notify, [](QCalendarWidget* c) { c->showNextMonth(); });
}

void CCalendar::showPreviousMonth(bool notify)
{
    pageStep(notify, [](QCalendarWidget* c) { c->showPreviousMonth(); });
}

void CCalendar::showNextYear(bool notify)
{
    pageStep(notify, [](QCalendarWidget* c) { c->showNextYear(); });
}

void CCalendar::showPreviousYear(bool notify)
{
    pageStep(notify, [](QCalendarWidget* c) { c->showPreviousYear(); });
}

// Turns back to the page that holds the selected date; the selection does not change.
void CCalendar::showSelectedDate(bool notify)
{
    pageStep(notify, [](QCalendarWidget* c) { c->showSelectedDate(); });
}

bool CCalendar::getControlSize(CSize& size)
{
    QWidget* w = qWidget();
    if (!w)
        return false;
    // A dimension marked as fixed keeps the value the caller passed in; only the others are
    // measured.
    if (!m_position.fixedWidth)
        size.width = w->frameGeometry().width();
    if (!m_position.fixedHeight)
        size.height = w->frameGeometry().height();
    return true;
}

CSavedParams CCalendar::saveParams(unsigned style)
{
    const QDate date = calendar() ? calendar()->selectedDate() : QDate();
    CSavedParams saved = CWidgetControl::saveParams(style);
    // The date goes to the front of the base class's list. An empty list stays empty, which tells
    // the restore step that there is nothing to take.
    if (!saved.empty())
        saved.push_front(date);
    return saved;
}

void CCalendar::postCreateControlAndRestoreParams(QObject* object, int ctrlId, CSavedParams& savedParams)
{
    if (savedParams.empty())
    {
        CWidgetControl::postCreateControlAndRestoreParams(object, ctrlId, savedParams);
        return;
    }
    // Taken off before the base class runs, because the base expects its own values at the front.
    const QDate date = takeFrontSavedParam<QDate>(savedParams);
    CWidgetControl::postCreateControlAndRestoreParams(object, ctrlId, savedParams);
    QCalendarWidget* cal = calendar();
    // The date is set only after the base call has attached the new widget, and only if it is
    // valid and differs from the current selection.
    if (cal && date.isValid() && date != cal->selectedDate())
    {
        const QSignalBlocker blocker(cal);
        cal->setSelectedDate(date);
    }
}

} // namespace Poker::scl
