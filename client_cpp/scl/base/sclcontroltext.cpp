/*
 * Measures and elides text for controls whose text is stored by a derived class. The calcTextSize
 * overloads choose a font and end in the static measureText, which goes line by line with
 * QFontMetrics and reports the line count beside the size.
 */
#include "scl/base/sclcontroltext.h"

#include "scl/base/sclqstring.h"

#include <QFontMetrics>

#include <algorithm>
#include <climits>
#include <cmath>

namespace Poker::scl
{

using lum::base::CStringUtf8;

CControlText::~CControlText() = default;

CStringUtf8 CControlText::text() const
{
    CStringUtf8 out;
    getText(out);
    return out;
}

CStringUtf8 CControlText::displayText(const CStringUtf8& text) const
{
    if (!isCapitalized())
        return text;
    return fromQString(toQString(text).toUpper());
}

CSize CControlText::calcTextSize(const CStringUtf8& text, int maxWidth, const CFont* font) const
{
    int lineCount = 0;
    return calcTextSize(text, maxWidth, lineCount, font);
}

CSize CControlText::calcTextSize(const CStringUtf8& text, int maxWidth, int& lineCount,
                                 const CFont* font) const
{
    // A null font stands for the one the control shows now, so a highlighted control is measured
    // in its highlight font.
    if (!font)
        font = isHighlighted() ? &highlightFont() : &this->font();
    return measureText(text, maxWidth, lineCount, *font);
}

CSize CControlText::measureText(const CStringUtf8& text, int maxWidth, int& lineCount, const CFont& font)
{
    lineCount = 0;
    if (text.empty())
        return CSize(0, 0);
    const int limit = maxWidth == 0 ? INT_MAX : maxWidth;

    QString s = toQString(text);
    const bool multiLine = s.contains(QLatin1Char('\n'));
    if (multiLine)
    {
        // One trailing newline adds no line: "a\n" measures as a single line and "\n" alone as
        // nothing.
        if (s.endsWith(QLatin1Char('\n')))
            s.chop(1);
        if (s.isEmpty())
            return CSize(0, 0);
    }
    int flags = Qt::AlignLeft | Qt::TextExpandTabs;
    // Without a newline the text is not wrapped; its width is just capped at the limit below.
    if (multiLine)
        flags |= Qt::TextWordWrap;

    const QFontMetrics metrics(font.qFont());
    const int lineHeight =
        std::max(1, metrics.boundingRect(QRect(0, 0, INT_MAX, INT_MAX), flags, "W").height());

    int width = 0;
    int height = 0;
    const QStringList lines = s.split(QLatin1Char('\n'));
    for (const QString& line : lines)
    {
        const QRect r = metrics.boundingRect(QRect(0, 0, limit, INT_MAX), flags, line);
        // Wrapped rows are counted by height: 48 pixels at a line height of 16 add three lines.
        lineCount += static_cast<int>(std::round(double(r.height()) / lineHeight));
        width = std::max(width, std::min(r.width(), limit));
        height += r.height();
    }
    return CSize(width, height);
}

CStringUtf8 elideText(const CStringUtf8& text, const CFont& font, int width, int flags)
{
    if (text.empty())
        return text;
    const QFontMetrics metrics(font.qFont());
    return fromQString(metrics.elidedText(toQString(text), Qt::ElideRight, width, flags));
}

} // namespace Poker::scl
