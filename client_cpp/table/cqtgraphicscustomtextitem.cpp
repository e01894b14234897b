/*
 * Draws a text inside a rectangle whose place and size come from the text itself. setGraphicsText
 * stores the text, puts its colour into the item's brush and the corner of its position into the
 * item's pos, while updateRect keeps the size as a local rectangle starting at (0, 0). paint later
 * works from this stored state alone: it first looks for a smaller font if the text allows one,
 * and otherwise lays out wrapped lines and elides what does not fit.
 */
#include "table/cqtgraphicscustomtextitem.h"

#include "scl/base/sclcontroltext.h"
#include "scl/base/sclqstring.h"

#include <QBrush>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QTextLayout>

#include <vector>

namespace Poker::gui
{

namespace
{

// QTextLayout breaks a line at this character but not at '\n', so paint swaps one for the other
// before the layout.
constexpr QChar kLineSeparator(0x2028);

// Any value other than 0, 1 or 2 adds no flag, which Qt draws as left; alignedLeft likewise
// returns 0 for it, so both ways of drawing agree.
int horizontalFlag(int align)
{
    switch (align)
    {
    case 0:
        return Qt::AlignLeft;
    case 1:
        return Qt::AlignHCenter;
    case 2:
        return Qt::AlignRight;
    default:
        return 0;
    }
}

int verticalFlag(int align)
{
    switch (align)
    {
    case 0:
        return Qt::AlignTop;
    case 1:
        return Qt::AlignVCenter;
    case 2:
        return Qt::AlignBottom;
    default:
        return 0;
    }
}

// The left edge of a line of the width in the box by the horizontal alignment.
qreal alignedLeft(int align, qreal boxWidth, qreal width)
{
    if (align == 2)
        return boxWidth - width;
    if (align == 1)
        return (boxWidth - width) / 2;
    return 0;
}

} // namespace

CQtGraphicsCustomTextItem::CQtGraphicsCustomTextItem(QGraphicsItem* parent)
    : QObject(nullptr), QAbstractGraphicsShapeItem(parent)
{
}

CQtGraphicsCustomTextItem::~CQtGraphicsCustomTextItem() = default;

void CQtGraphicsCustomTextItem::setGraphicsText(const scl::CGraphicsText& text)
{
    // Compared before m_text is overwritten, as afterwards the old look is gone.
    const bool sameLook = drawnAlike(m_text, text);
    m_text = text;
    setBrush(QBrush(m_text.font().color().toQColor()));
    const scl::CPoint corner = m_text.position().topLeft();
    setPos(corner.x, corner.y);
    // updateRect has to run whatever the look, so it stands first. It repaints by itself when the
    // size changes, which leaves the repaint here for a new look in an unchanged box.
    if (!updateRect() && !sameLook)
        repaintWhole();
}

bool CQtGraphicsCustomTextItem::drawnAlike(const scl::CGraphicsText& a, const scl::CGraphicsText& b)
{
    return a.rawText() == b.rawText() && a.position() == b.position() &&
           a.isAdjustFont() == b.isAdjustFont() && a.font().color() == b.font().color() &&
           a.font().qFont() == b.font().qFont();
}

bool CQtGraphicsCustomTextItem::updateRect()
{
    const scl::CPosition& position = m_text.position();
    const QRectF wanted(0, 0, position.width, position.height);
    if (qFuzzyCompare(m_rect.x(), wanted.x()) && qFuzzyCompare(m_rect.y(), wanted.y()) &&
        qFuzzyCompare(m_rect.width(), wanted.width()) && qFuzzyCompare(m_rect.height(), wanted.height()))
        return false;
    // Qt requires this call before boundingRect() starts to return another value; otherwise the
    // scene's index keeps the old bounds and leaves remains of the old picture.
    announceGeometryChange();
    m_rect = wanted;
    repaintWhole();
    return true;
}

void CQtGraphicsCustomTextItem::announceGeometryChange()
{
    prepareGeometryChange();
}

void CQtGraphicsCustomTextItem::repaintWhole()
{
    update();
}

QRectF CQtGraphicsCustomTextItem::boundingRect() const
{
    return m_rect;
}

// The whole rectangle counts as hit, including the gaps between and around the letters.
bool CQtGraphicsCustomTextItem::contains(const QPointF& point) const
{
    return m_rect.contains(point);
}

void CQtGraphicsCustomTextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
                                      QWidget* /*widget*/)
{
    const lum::base::CStringUtf8& raw = m_text.rawText();
    if (painter == nullptr || raw.empty())
        return;
    QString text = scl::toQString(raw);
    text.replace(QLatin1Char('\n'), kLineSeparator);
    // One trailing break is dropped, so a text of a single newline becomes empty and draws
    // nothing.
    if (text.endsWith(kLineSeparator))
        text.chop(1);
    if (text.isEmpty())
        return;

    painter->setPen(QPen(brush(), 1));
    if (pen().style() == Qt::NoPen && brush().style() == Qt::SolidPattern)
        painter->setBrush(Qt::NoBrush);
    const scl::CPosition& position = m_text.position();
    const scl::CFont& textFont = m_text.font();
    QFont font = textFont.qFont();

    if (m_text.isAdjustFont())
    {
        const int flags = Qt::TextWordWrap | Qt::TextDontClip | Qt::TextSingleLine |
                          horizontalFlag(position.hAlign) | verticalFlag(position.vAlign);
        const QRect box = m_rect.toRect();
        // QFont gives a pixel size of -1 when the font was set in points, hence the conversion.
        int pixels = font.pixelSize() > 0 ? font.pixelSize() : scl::CFont::pointsToPixels(font.pointSizeF());
        // Goes down a pixel at a time: from 8 it tries 8, 7 and 6, then leaves with 5, meaning
        // nothing fitted. A font that starts below 6 is not tried at all.
        while (pixels >= 6)
        {
            font.setPixelSize(pixels);
            const QRect measured = QFontMetrics(font).boundingRect(box, flags, text);
            if (m_rect.contains(QRectF(measured)))
                break;
            --pixels;
        }
        if (pixels >= 6)
        {
            painter->setFont(font);
            painter->drawText(m_rect, flags, text);
            return;
        }
        // Drops the shrunken size, so the wrapped layout below starts from the text's own font.
        font = textFont.qFont();
    }

    // Wrapped lines of the box's width while they fit its height; the first line always.
    const qreal boxWidth = m_rect.width();
    const qreal boxHeight = m_rect.height();
    QTextLayout layout(text, font);
    layout.beginLayout();
    std::vector<QTextLine> lines;
    qreal height = 0;
    for (;;)
    {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(boxWidth);
        // With a height of 30 and lines of 14, the sums are 14, 28 and 42, so two lines are kept.
        // The empty check keeps a first line that is taller than the box.
        if (!lines.empty() && height + line.height() > boxHeight)
            break;
        line.setPosition(QPointF(0, height));
        height += line.height();
        lines.push_back(line);
    }
    layout.endLayout();

    qreal top = 0;
    if (position.vAlign == 2)
        top = boxHeight - height;
    else if (position.vAlign == 1)
        top = (boxHeight - height) / 2;

    painter->setFont(font);
    const QFontMetrics metrics(font);
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const QTextLine& line = lines[i];
        const bool last = i + 1 == lines.size();
        const bool continues = line.textStart() + line.textLength() < text.size();
        if (line.naturalTextWidth() > boxWidth || (last && continues))
        {
            // Takes the text from this line's start to the very end, not just the line, so that
            // the elided row stands for the lines cut off as well.
            QString rest = text.mid(line.textStart());
            rest.replace(kLineSeparator, QLatin1Char(' '));
            const QString shown = scl::toQString(scl::elideText(
                scl::fromQString(rest), textFont, int(boxWidth), Qt::TextHideMnemonic | Qt::TextExpandTabs));
            const int width = metrics
                                  .boundingRect(QRect(0, 0, int(boxWidth), int(boxHeight)),
                                                Qt::TextHideMnemonic | Qt::TextExpandTabs |
                                                    Qt::TextSingleLine | Qt::AlignLeft,
                                                shown)
                                  .width();
            const qreal left = alignedLeft(position.hAlign, boxWidth, width);
            painter->drawText(QRectF(left, top + line.y(), boxWidth, boxHeight),
                              Qt::TextSingleLine | Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, shown);
            continue;
        }
        // draw() adds the position set during the layout, so just the block's top is passed; the
        // elided row above has to add line.y() itself.
        line.draw(painter, QPointF(alignedLeft(position.hAlign, boxWidth, line.naturalTextWidth()), top));
    }
}

} // namespace Poker::gui
