/*
 * Finds a skin's texts and turns server times into local text. Lookups ask the skin's own bundle
 * first and the process-wide one second. The formatters convert the time to local, take the
 * locale's format, bend it towards the hint and print it through QLocale; formatDate and
 * formatDateTime also put in the skin's month name. A time that does not convert comes back as it
 * was given. The window setters build on the same lookup and do nothing for an unknown id.
 */
#include "gui/base/cskinls.h"

#include "gui/base/cskinsmanagerbase.h"
#include "lum/base/conversions.h"
#include "lum/base/datetime.h"
#include "lum/logging/clogger.h"
#include "scl/base/scldatetime.h"
#include "scl/base/sclqstring.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"

#include <QLocale>

namespace Poker::gui
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_skinTextsLogger("GUI.Skins");

bool isNoDate(const CStringUtf8& serverTime)
{
    return serverTime.empty() || serverTime == lum::base::emptyDateTime();
}

// Trailing blanks, "," and "." dropped; the first character always stays.
QString cleanTail(QString text)
{
    // The loop stops at one character and is not entered for an empty text. "14:05 ., " becomes
    // "14:05".
    int end = text.size();
    while (end > 1)
    {
        const QChar c = text.at(end - 1);
        if (c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\v') &&
            c != QLatin1Char('\r') && c != QLatin1Char(' ') && c != QLatin1Char(',') && c != QLatin1Char('.'))
            break;
        --end;
    }
    text.truncate(end);
    return text;
}

// Brings one weekday token of the format in line with the hint. Without a weekday in the hint,
// "dddd, MMMM d, yyyy" loses "dddd", and the leading ", " goes with it: "MMMM d, yyyy". In the
// other direction the token is put in front: "M/d/yyyy" becomes "dddd M/d/yyyy".
void adjustWeekdayToken(const QString& hint, QString& format, const QString& token)
{
    if (!hint.contains(token) && format.contains(token))
    {
        format.remove(token);
        format = format.trimmed();
        format.replace(QLatin1String("  "), QLatin1String(" "));
        if (format.endsWith(QLatin1String(", ")))
            format.chop(2);
        else if (format.startsWith(QLatin1String(", ")))
            format.remove(0, 2);
    }
    else if (hint.contains(token) && !format.contains(token))
    {
        format.prepend(token + QLatin1Char(' '));
    }
}

// The run of `count` letters replaced by `newCount` of them.
void resizeRun(QString& format, QChar letter, int count, int newCount)
{
    // Replacing an empty string would insert the new text around each character, so a count of 0
    // must not get through. The count has to be the length of one unbroken run, else nothing
    // matches.
    if (count > 0)
        format.replace(QString(count, letter), QString(newCount, letter));
}

} // namespace

CStringUtf8 CSkinLS::getText(const CStringUtf8& id) const
{
    const CLocalizedStringBundle& bundle = stringBundle();
    if (bundle.hasKey(id))
        return bundle.getText(id);
    return CLocalizedStringBundle::instance().getText(id);
}

CStringUtf8 CSkinLS::getTextIn(const CStringUtf8& id, const CStringUtf8& suffix) const
{
    const CLocalizedStringBundle& bundle = stringBundle();
    // The choice of bundle rests on hasKey(id), which is not told the suffix; the suffix only
    // matters inside the chosen bundle.
    if (bundle.hasKey(id))
        return bundle.getTextIn(id, suffix);
    return CLocalizedStringBundle::instance().getTextIn(id, suffix);
}

bool CSkinLS::hasText(const CStringUtf8& id) const
{
    return stringBundle().hasKey(id) || CLocalizedStringBundle::instance().hasKey(id);
}

CStringUtf8 CSkinLS::errorText(const std::exception& e) const
{
    const CStringUtf8 what(e.what());
    if (!what.empty() && hasText(what))
        return getText(what);
    LUM_LOG_ERROR(s_skinTextsLogger, "Failure shown with the skin's text: " + what);
    return getText("error-message.skin-load-failed");
}

QString CSkinLS::timeFormatFor(const QString& hint)
{
    // "h:mm" selects the short format, "h:mm:ss" the long one. An empty hint also selects the long
    // one.
    const bool shortFormat = !hint.isEmpty() && !hint.contains(QLatin1String("ss"));
    QString format = QLocale().timeFormat(shortFormat ? QLocale::ShortFormat : QLocale::LongFormat);
    if (format.contains(QLatin1Char('t')))
    {
        // A blank takes the letter's place and the trim removes it at the ends: "h:mm:ss t"
        // becomes "h:mm:ss".
        format.replace(QLatin1Char('t'), QLatin1Char(' '));
        format = format.trimmed();
    }
    return format;
}

// Starts from a locale format and resizes its parts one after another. Hint "ddd, d MMM" on "dddd,
// MMMM d, yyyy" gives "ddd MMMM d, yyyy" after the weekday steps, then "ddd MMM d, yy", and "ddd
// MMM d," once the year is gone; cleanTail later drops a comma left at the end of the printed
// text.
QString CSkinLS::adaptDateFormat(const QString& hint)
{
    // A hint without both day and month is used literally, so "MMMM yyyy" comes back unchanged and
    // the locale has no say in its order.
    if (!hint.isEmpty() && (!hint.contains(QLatin1Char('d')) || !hint.contains(QLatin1Char('M'))))
        return hint;
    const int hintMonths = hint.count(QLatin1Char('M'));
    QString format = QLocale().dateFormat(hintMonths < 3 ? QLocale::ShortFormat : QLocale::LongFormat);
    if (hint.isEmpty())
        return format;

    // "dddd" must go before "ddd", which it contains. With hint "ddd" and a format with "dddd",
    // the first call removes the long token and the second adds the short one. In reverse order
    // the weekday would be lost.
    adjustWeekdayToken(hint, format, QStringLiteral("dddd"));
    adjustWeekdayToken(hint, format, QStringLiteral("ddd"));

    const int hintYears = hint.count(QLatin1Char('y'));
    int years = format.count(QLatin1Char('y'));
    if (hintYears <= 3 && years >= 4)
    {
        resizeRun(format, QLatin1Char('y'), years, 2);
    }
    years = format.count(QLatin1Char('y'));
    if (hintYears >= 4 && years <= 3)
    {
        resizeRun(format, QLatin1Char('y'), years, hintYears);
        // A hint with five year letters ends as "yyyy" here.
        format.replace(QLatin1String("yyyyy"), QLatin1String("yyyy"));
    }
    const int months = format.count(QLatin1Char('M'));
    if (months != hintMonths)
        resizeRun(format, QLatin1Char('M'), months, hintMonths);

    // The hint has no year, so the year's letters go and the separator left at the edge is tidied.
    // With hint "d.M", "dd.MM.yy" has become "dd.M.yy" by now, then turns into "dd.M." and ends as
    // "dd.M".
    if (hintYears == 0 && format.contains(QLatin1Char('y')))
    {
        format.remove(QLatin1Char('y'));
        format = format.trimmed();
        const int first = format.indexOf(QLatin1Char('\''));
        if (first >= 0)
        {
            const int last = format.lastIndexOf(QLatin1Char('\''));
            format.remove(first, last - first + 1);
            format = format.trimmed();
        }
        format.replace(QLatin1String("  "), QLatin1String(" "));
        if (format.endsWith(QLatin1Char('.')))
            format.chop(1);
        else if (format.startsWith(QLatin1Char('.')))
            format.remove(0, 1);
    }
    return format;
}

// Date first, then time, with one blank between. Empty hints give the locale's short date format
// and its long time format.
QString CSkinLS::dateTimeFormat(const QString& dateHint, const QString& timeHint)
{
    return scl::toQString(lum::base::formatPlaceholders("%1 %2", scl::fromQString(adaptDateFormat(dateHint)),
                                                        scl::fromQString(timeFormatFor(timeHint))));
}

QString CSkinLS::localizeMonthNames(const QString& format, const QDateTime& local) const
{
    if (!format.contains(QLatin1String("MMMM")))
        return format;
    // The month number has no leading zero: March asks for "common-format.month.full.3".
    const CStringUtf8 id = "common-format.month.full." + CStringUtf8::fromInt32(local.date().month(), 10);
    if (!hasText(id))
        return format;
    const QString name = scl::toQString(getText(id));
    const QString localeName = QLocale().toString(local, QStringLiteral("MMMM"));
    // One common character is enough. A Cyrillic name under an English locale shares none, so the
    // format keeps "MMMM" and the locale's name is printed.
    for (const QChar c : name)
    {
        if (localeName.contains(c))
        {
            QString quoted = name;
            // Qt reads text between single quotes as literal and a doubled quote as one quote.
            // Unquoted, letters such as "d" or "m" in the name would be taken for date fields. "d
            // MMMM yyyy" with "mars" becomes "d 'mars' yyyy".
            quoted.replace(QLatin1Char('\''), QLatin1String("''"));
            QString result = format;
            result.replace(result.indexOf(QLatin1String("MMMM")), 4,
                           QLatin1Char('\'') + quoted + QLatin1Char('\''));
            return result;
        }
    }
    return format;
}

CStringUtf8 CSkinLS::formatTime(const CStringUtf8& serverTime, const CStringUtf8& timeHint) const
{
    const QDateTime local = scl::serverTimeToLocal(serverTime);
    if (!local.isValid())
        return serverTime;
    return scl::fromQString(cleanTail(QLocale().toString(local, timeFormatFor(scl::toQString(timeHint)))));
}

CStringUtf8 CSkinLS::formatDate(const CStringUtf8& serverTime, const CStringUtf8& dateHint) const
{
    const QDateTime local = scl::serverTimeToLocal(serverTime);
    if (!local.isValid())
        return serverTime;
    // The month name goes in after the format is adapted, because adaptDateFormat counts and
    // replaces letters and would also change those inside a quoted name.
    const QString format = localizeMonthNames(adaptDateFormat(scl::toQString(dateHint)), local);
    return scl::fromQString(cleanTail(QLocale().toString(local, format)));
}

CStringUtf8 CSkinLS::formatDateTime(const CStringUtf8& serverTime, const CStringUtf8& dateHint,
                                    const CStringUtf8& timeHint) const
{
    const QDateTime local = scl::serverTimeToLocal(serverTime);
    if (!local.isValid())
        return serverTime;
    const QString format =
        localizeMonthNames(dateTimeFormat(scl::toQString(dateHint), scl::toQString(timeHint)), local);
    // Unlike formatTime and formatDate, the result is not passed through cleanTail, so a closing
    // "." of the locale's text stays.
    return scl::fromQString(QLocale().toString(local, format));
}

QString CSkinLS::amPmText(const QDateTime& local) const
{
    return QLocale().toString(local, QStringLiteral("ap"));
}

CStringUtf8 CSkinLS::formatDateTimeSpecial(const CStringUtf8& serverTime) const
{
    if (isNoDate(serverTime))
        return CStringUtf8();
    const QDateTime local = scl::serverTimeToLocal(serverTime);
    if (!local.isValid())
        return serverTime;
    if (hasText("common-format.date-time.special"))
    {
        // This text is a complete Qt format and is used as it stands, without being adapted to the
        // locale. If it asks for AM/PM and the locale has no such text, the whole value is printed
        // in US English, month and day names included.
        const QString format = scl::toQString(getText("common-format.date-time.special"));
        if (format.toLower().contains(QLatin1String("ap")) && amPmText(local).isEmpty())
            return scl::fromQString(QLocale(QLocale::English, QLocale::UnitedStates).toString(local, format));
        return scl::fromQString(QLocale().toString(local, format));
    }
    // Each hint falls back on its own, so a skin may define just one. Three month letters in
    // "d/MMM" select the locale's long date format.
    const CStringUtf8 dateHint =
        hasText("common-format.date.special") ? getText("common-format.date.special") : CStringUtf8("d/MMM");
    const CStringUtf8 timeHint =
        hasText("common-format.time.special") ? getText("common-format.time.special") : CStringUtf8("h:mm");
    return scl::fromQString(
        QLocale().toString(local, dateTimeFormat(scl::toQString(dateHint), scl::toQString(timeHint))));
}

CStringUtf8 CSkinLS::formatTimeSpecial(const CStringUtf8& serverTime) const
{
    if (isNoDate(serverTime))
        return CStringUtf8();
    const QDateTime local = scl::serverTimeToLocal(serverTime);
    if (!local.isValid())
        return serverTime;
    const CStringUtf8 hint =
        hasText("common-format.time.special") ? getText("common-format.time.special") : CStringUtf8("h:mm");
    return scl::fromQString(QLocale().toString(local.time(), timeFormatFor(scl::toQString(hint))));
}

void CSkinLS::setStaticText(scl::IWindow* window, const CStringUtf8& id) const
{
    // getText gives back the id itself when it finds nothing, so without this test the window
    // would show a raw id.
    if (!hasText(id))
        return;
    if (scl::sclCast<scl::IStatic>(window))
        window->setText(getText(id));
}

void CSkinLS::setChildText(scl::IWindow* form, int ctrlId, const CStringUtf8& id) const
{
    if (!hasText(id))
        return;
    if (!scl::sclCast<scl::IForm>(form))
        return;
    scl::IWindow* child = form->findChildWindow(ctrlId);
    // A control that the form lacks, or one not created yet, is passed over.
    if (child && child->isWindow())
        child->setText(getText(id));
}

void CSkinLS::setFormText(scl::IWindow* form, const CStringUtf8& id) const
{
    if (!hasText(id))
        return;
    if (scl::sclCast<scl::IForm>(form))
        form->setText(getText(id));
}

CLocalizedStringBundle& CSkinLSImpl::stringBundle() const
{
    // m_manager is used without a null test, so it must be set and outlive this object. The bundle
    // is returned by reference, so callers work on the manager's own texts, not on a copy.
    return m_manager->m_strings;
}

} // namespace Poker::gui
