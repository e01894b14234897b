/*
 * Lays out and paints a control's text in two stages: the layout first settles whether the text is
 * empty, rich, elided or wrapped and in which font, then the painter acts on that result. Rich
 * text goes through a QTextDocument, plain text through QPainter::drawText. Both share the shadow
 * path, which draws the text into a transparent image, blurs and tints its alpha, and puts it
 * under the text. Rectangles have inclusive edges, so widths and heights are computed as right or
 * bottom plus one minus left or top.
 */
#include "scl/private/controltextpainter.h"

#include "scl/base/sclcontrolposition.h"
#include "scl/base/sclqstring.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{
constexpr int kMinPixelSize = 6;
// A factor on the painter's opacity, not a replacement: a painter at 0.5 draws text at 0.475.
constexpr qreal kTextOpacity = 0.95;

// Owns the document together with its place. The layout used for drawing belongs to the document,
// so this object must outlive each draw call.
struct CRichDocument
{
    std::unique_ptr<QTextDocument> doc;
    QRect rect;
};

// The text as a document placed in the rectangle.
CRichDocument makeDocument(QString copy, bool hadNewLine, const CFont& font, const QRect& rect, int hAlign,
                           int vAlign)
{
    CRichDocument r;
    r.doc = std::make_unique<QTextDocument>();
    if (hadNewLine)
    {
        // Only text that came with a newline gets a width to wrap at; other rich text keeps its
        // natural width and can run past the rectangle until it is clipped.
        r.doc->setTextWidth(rect.right() - rect.left() + 1);
        if (copy.endsWith(QLatin1Char('\n')))
            copy.chop(1);
        // HTML treats a newline as plain white space, so the breaks have to become tags.
        copy.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    }
    if (hAlign == 1)
        copy = QStringLiteral("<div style=\"text-align: center;\">") + copy + QStringLiteral("</div>");
    else if (hAlign == 2)
        copy = QStringLiteral("<div style=\"text-align: right;\">") + copy + QStringLiteral("</div>");
    r.doc->setHtml(copy);
    r.doc->setDocumentMargin(1.0);
    r.doc->setDefaultFont(font.qFont());

    // Measured only now because content, margin and font each change the layout. The union of all
    // block rectangles gives the size used for alignment.
    QRectF bounds;
    for (QTextBlock b = r.doc->begin(); b.isValid(); b = b.next())
        bounds = bounds.united(r.doc->documentLayout()->blockBoundingRect(b));
    const int width = static_cast<int>(std::lround(bounds.width()));
    const int height = static_cast<int>(std::lround(bounds.height()));
    int left = rect.left();
    int top = rect.top();
    // With top 0, bottom 29 and a height of 20, centring gives (30 - 20) / 2 = 5 and bottom
    // alignment 10. Text taller than the rectangle gets a top above it: a height of 40 centres at
    // -5.
    if (vAlign == 1)
        top = rect.top() + (rect.bottom() + 1 - rect.top() - height) / 2;
    else if (vAlign == 2)
        top = rect.bottom() + 1 - height;
    if (hAlign == 1)
        left = rect.left() + (rect.right() + 1 - rect.left() - width) / 2;
    else if (hAlign == 2)
        left = rect.right() + 1 - width;
    // Only the top left corner moves; the bottom right stays that of the control and later bounds
    // the clip.
    r.rect = QRect(QPoint(left, top), rect.bottomRight());
    return r;
}

// Draws the shadow of a text: `draw` paints the text with its origin at the given point.
void drawShadow(const CFont& font, const QRect& rect, const QPoint& at, QPainter* painter,
                const std::function<void(QPainter*, const QPoint&)>& draw)
{
    const CPoint off = font.shadowOffset();
    // The layer grows by the offset, so a text moved right or down by it still fits.
    const int w = rect.right() + 1 - rect.left() + off.x;
    const int h = rect.bottom() + 1 - rect.top() + off.y;
    if (w <= 0 || h <= 0)
        return;
    QImage layer(w, h, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        // The layer's painter takes over the caller's pen, font and opacity, so these must be set
        // before the shadow is drawn. The inner scope ends this painter before the image's pixels
        // are changed.
        QPainter lp(&layer);
        lp.setCompositionMode(QPainter::CompositionMode_Source);
        lp.setOpacity(painter->opacity());
        lp.setPen(painter->pen());
        lp.setBrush(painter->brush());
        lp.setFont(painter->font());
        lp.setRenderHints(painter->renderHints());
        draw(&lp, QPoint(off.x, off.y));
    }
    tintBlurredAlpha(layer, std::max(0, font.shadowBlurRadius()), font.shadowColor().toQColor());
    // The offset is already inside the layer, so the image goes to the text's own origin.
    painter->drawImage(at, layer);
}

void setPaletteText(QAbstractTextDocumentLayout::PaintContext& context, const QColor& colour)
{
    // Every colour group is set, so the text has the same colour whichever group the layout picks.
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        context.palette.setColor(static_cast<QPalette::ColorGroup>(g), QPalette::Text, colour);
    // A position of -1 means that no text cursor is drawn.
    context.cursorPosition = -1;
}
} // namespace

// Reads the alpha into an integer buffer, averages it along rows and then columns, and writes the
// colour back with the new alpha. The colours the image had are lost. An image in another format
// is converted, so the caller's image may change format; a null one is left alone.
void tintBlurredAlpha(QImage& image, int radius, const QColor& colour)
{
    if (image.isNull())
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width();
    const int h = image.height();
    std::vector<int> alpha(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
    {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            alpha[static_cast<size_t>(y) * w + x] = qAlpha(line[x]);
    }
    if (radius > 0)
    {
        // Each pass reads alpha and writes tmp, since the running sum still needs the unblurred
        // values behind it. The swap then hands the result to the next pass.
        std::vector<int> tmp(alpha.size());
        auto pass = [&](bool horizontal)
        {
            const int outer = horizontal ? h : w;
            const int inner = horizontal ? w : h;
            for (int o = 0; o < outer; ++o)
            {
                auto index = [&](int i)
                { return horizontal ? static_cast<size_t>(o) * w + i : static_cast<size_t>(i) * w + o; };
                // A running sum over the window [i - radius, i + radius].
                int sum = 0;
                int count = 0;
                // Fills the window of the first pixel, which has nothing before it: pixels 0 to
                // radius, or fewer in a short line.
                for (int k = 0; k <= std::min(inner - 1, radius); ++k)
                {
                    sum += alpha[index(k)];
                    ++count;
                }
                for (int i = 0; i < inner; ++i)
                {
                    tmp[index(i)] = count ? sum / count : 0;
                    const int drop = i - radius;
                    const int add = i + radius + 1;
                    if (drop >= 0)
                    {
                        sum -= alpha[index(drop)];
                        --count;
                    }
                    if (add < inner)
                    {
                        sum += alpha[index(add)];
                        ++count;
                    }
                }
            }
            alpha.swap(tmp);
        };
        pass(true);
        pass(false);
    }
    const bool premultiplied = image.format() == QImage::Format_ARGB32_Premultiplied;
    for (int y = 0; y < h; ++y)
    {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
        {
            // The colour's own alpha scales the blurred one: 200 with a colour alpha of 128 gives
            // 200 * 128 / 255 = 100.
            const int a = alpha[static_cast<size_t>(y) * w + x] * colour.alpha() / 255;
            const QRgb c = qRgba(colour.red(), colour.green(), colour.blue(), a);
            // The premultiplied format needs colour channels already scaled by alpha; the plain
            // one stores them as they are.
            line[x] = premultiplied ? qPremultiply(c) : c;
        }
    }
}

CControlTextLayout layoutControlText(const QString& text, const CFont& font, const QRect& rect, int hAlign,
                                     int vAlign, const CControlText* sizeSource,
                                     TextSizeFunction sizeFunction, bool adjustFont)
{
    CControlTextLayout out;
    out.font = font.qFont();
    out.rect = rect;
    if (text.isEmpty())
        return out;

    QString copy = text;
    const bool hadNewLine = text.indexOf(QLatin1Char('\n')) >= 0;
    bool multiLine = false;
    bool trailingOnly = false;
    if (hadNewLine)
    {
        // One trailing newline does not count as a line break: "a\n" is trailingOnly, "a\nb" is
        // multiLine, and a lone newline leaves the layout empty.
        if (copy.endsWith(QLatin1Char('\n')))
            copy.chop(1);
        if (copy.isEmpty())
            return out;
        multiLine = copy.contains(QLatin1Char('\n'));
        trailingOnly = !multiLine;
    }
    out.empty = false;

    // Markup is recognised by a closing tag, so "a < b" or a single "<br>" stays plain. Rich text
    // returns here and is neither shrunk nor elided.
    if (copy.contains(QLatin1Char('<')) && copy.contains(QLatin1Char('>')) &&
        copy.contains(QStringLiteral("</")))
    {
        out.rich = true;
        out.text = copy;
        return out;
    }

    const int alignFlags = static_cast<int>(qtAlignment(hAlign, vAlign));
    QFont g = font.qFont();
    if (adjustFont)
    {
        int flags = Qt::TextSingleLine | Qt::TextDontClip | alignFlags;
        if (hadNewLine)
            flags |= Qt::TextWordWrap;
        // A font sized in points reports no pixel size, so its line height is the starting value.
        int pixels = g.pixelSize() > 0 ? g.pixelSize() : QFontMetrics(g).height();
        // Tries one pixel less each time until the text fits: from 14, a text that fits at 11
        // takes four probes. If nothing fits, the minimum size is used and the text is elided or
        // wrapped below.
        while (pixels >= kMinPixelSize)
        {
            QFont probe = g;
            probe.setPixelSize(pixels);
            if (rect.contains(QFontMetrics(probe).boundingRect(rect, flags, copy)))
                break;
            --pixels;
        }
        g.setPixelSize(std::max(pixels, kMinPixelSize));
    }
    out.font = g;

    const int width = rect.right() - rect.left() + 1;
    const QString elided = QFontMetrics(g).elidedText(copy, Qt::ElideRight, width, Qt::TextShowMnemonic);
    // A text whose only newline is at its end stays on one line if it fits and wraps if it does
    // not; without that newline it would be elided.
    out.wrapped = multiLine || (trailingOnly && elided != copy);
    if (!out.wrapped)
    {
        out.text = elided;
        out.flags = alignFlags | Qt::TextShowMnemonic;
        return out;
    }

    out.text = text;
    out.flags = static_cast<int>(qtHorizontalAlignment(hAlign)) | Qt::TextWordWrap | Qt::TextShowMnemonic;
    // The wrapped flags carry no vertical alignment, so the top edge is moved by the measured
    // height instead. With top 10, bottom 69 and a height of 40, centring gives 10 + (60 - 40) / 2
    // = 20 and bottom alignment 70 - 40 = 30.
    if (vAlign != 0)
    {
        CFont sized = font;
        sized.setSize(g.pixelSize() * 72.0 / 96.0);
        int h = 0;
        int lines = 0;
        if (sizeSource && sizeFunction)
            h = (sizeSource->*sizeFunction)(fromQString(text), width, &sized).height;
        else
            h = CControlText::measureText(fromQString(text), width, lines, sized).height;
        const int top =
            vAlign == 1 ? rect.top() + (rect.bottom() + 1 - rect.top() - h) / 2 : rect.bottom() + 1 - h;
        out.rect.setTop(top);
    }
    return out;
}

void paintControlText(const QString& text, const CFont& font, const QRect& rect, int hAlign, int vAlign,
                      const CControlText* sizeSource, TextSizeFunction sizeFunction, QPainter* painter,
                      bool adjustFont)
{
    if (!painter)
        return;
    const CControlTextLayout layout =
        layoutControlText(text, font, rect, hAlign, vAlign, sizeSource, sizeFunction, adjustFont);
    if (layout.empty)
        return;
    const bool shadow = font.hasShadow();

    if (layout.rich)
    {
        // Asked of the original text, because the layout has already removed a trailing newline.
        const bool hadNewLine = text.indexOf(QLatin1Char('\n')) >= 0;
        const CRichDocument placed = makeDocument(layout.text, hadNewLine, font, rect, hAlign, vAlign);
        QAbstractTextDocumentLayout::PaintContext context;
        setPaletteText(context, font.color().toQColor());
        painter->save();
        const QRect r = placed.rect;
        // Must precede the clip, which is given in the moved coordinates. The restore at the end
        // undoes both.
        painter->translate(r.left(), r.top());
        painter->setClipRect(QRect(QPoint(0, 0), QPoint(r.right() - r.left(), r.bottom() - r.top())),
                             Qt::ReplaceClip);
        if (shadow)
        {
            drawShadow(font, QRect(QPoint(0, 0), QPoint(r.right() - r.left(), r.bottom() - r.top())),
                       QPoint(0, 0), painter,
                       [&](QPainter* p, const QPoint& at)
                       {
                           p->translate(at);
                           placed.doc->documentLayout()->draw(p, context);
                       });
        }
        // Applied after the shadow, which therefore does not get this factor.
        painter->setOpacity(painter->opacity() * kTextOpacity);
        placed.doc->documentLayout()->draw(painter, context);
        painter->restore();
        return;
    }

    painter->save();
    // Pen and font are set before the shadow because drawShadow copies them from this painter.
    painter->setPen(font.color().toQColor());
    painter->setFont(layout.font);
    const QRect r = layout.rect;
    if (shadow)
    {
        drawShadow(font, r, r.topLeft(), painter,
                   [&](QPainter* p, const QPoint& at)
                   {
                       p->drawText(
                           QRect(at, QPoint(at.x() + r.right() - r.left(), at.y() + r.bottom() - r.top())),
                           layout.flags, layout.text);
                   });
    }
    painter->setOpacity(painter->opacity() * kTextOpacity);
    painter->drawText(r, layout.flags, layout.text);
    painter->restore();
}

} // namespace Poker::scl
