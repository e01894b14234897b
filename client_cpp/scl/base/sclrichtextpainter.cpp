/*
 * Draws a text in one or two passes: an optional shadow first, then the text over it. draw()
 * applies the margins, picks the font and decides between plain and rich text, and drawLayer()
 * paints one pass in one default colour. A blurred shadow goes through an image of its own, which
 * blurAlpha() softens before it is put on the target. Plain text may be shrunk by fittedFont()
 * beforehand, so that shadow and text use the same font.
 */
#include "scl/base/sclrichtextpainter.h"

#include "scl/base/sclcontrolposition.h"
#include "scl/base/sclqstring.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace Poker::scl
{

namespace
{
// The layer becomes one colour whose alpha is the layer's alpha blurred with a box
// of the radius, once in each direction.
void blurAlpha(QImage& image, int radius, const QColor& colour)
{
    if (radius <= 0 || image.isNull())
        return;
    const int w = image.width();
    const int h = image.height();
    std::vector<int> alpha(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
    {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            alpha[static_cast<size_t>(y * w + x)] = qAlpha(line[x]);
    }
    // Each pass reads one buffer and writes the other; averaging in place would feed already
    // blurred values into the next pixels.
    std::vector<int> tmp(alpha.size());
    auto pass = [&](bool horizontal)
    {
        // One loop serves both directions: outer walks the lines, inner the pixels along a line.
        const int outer = horizontal ? h : w;
        const int inner = horizontal ? w : h;
        for (int o = 0; o < outer; ++o)
        {
            auto at = [&](int i) -> int& {
                return horizontal ? alpha[static_cast<size_t>(o * w + i)]
                                  : alpha[static_cast<size_t>(i * w + o)];
            };
            auto out = [&](int i) -> int& {
                return horizontal ? tmp[static_cast<size_t>(o * w + i)] : tmp[static_cast<size_t>(i * w + o)];
            };
            for (int i = 0; i < inner; ++i)
            {
                int sum = 0;
                int count = 0;
                // The window is cut off at the image edges and the sum divided by the pixels
                // really counted: with radius 2 the first pixel averages 3 values, an inner one 5.
                // The cost grows with the radius.
                for (int k = std::max(0, i - radius); k <= std::min(inner - 1, i + radius); ++k)
                {
                    sum += at(k);
                    ++count;
                }
                out(i) = count ? sum / count : 0;
            }
        }
        // The result becomes the input of the next pass, and after the second pass alpha holds the
        // final values.
        alpha.swap(tmp);
    };
    pass(true);
    pass(false);
    for (int y = 0; y < h; ++y)
    {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
        {
            const int a = alpha[static_cast<size_t>(y * w + x)] * colour.alpha() / 255;
            line[x] = qRgba(colour.red(), colour.green(), colour.blue(), a);
        }
    }
}
} // namespace

QFont CRichTextPainter::fittedFont(const QString& text, const QFont& font, const QRect& rect, int flags)
{
    QFont f = font;
    // A font set in points reports no pixel size, so its line height serves as the starting value.
    int pixels = f.pixelSize() > 0 ? f.pixelSize() : QFontMetrics(f).height();
    while (pixels > kMinAdjustedPixelSize)
    {
        // The font is measured as given first, so a text that fits keeps its font unchanged.
        const QRect needed = QFontMetrics(f).boundingRect(rect, flags, text);
        if (needed.width() <= rect.width() && needed.height() <= rect.height())
            break;
        // The minimum itself is not measured: starting at 8, sizes 8 and 7 are tried, then 6 is
        // returned whether or not the text fits.
        --pixels;
        f.setPixelSize(pixels);
    }
    return f;
}

void CRichTextPainter::drawLayer(const QString& text, bool rich, const QFont& font, const QColor& colour,
                                 const QRect& rect, Qt::Alignment alignment, QPainter* painter)
{
    // Plain text leaves its font and pen set on the painter; draw() restores them for its caller.
    if (!rich)
    {
        painter->setFont(font);
        painter->setPen(colour);
        painter->drawText(rect, static_cast<int>(alignment) | Qt::TextExpandTabs, text);
        return;
    }
    QTextDocument doc;
    doc.setDefaultFont(font);
    // Without this the document's default margin would shift the text away from the rectangle's
    // edge.
    doc.setDocumentMargin(0);
    doc.setHtml(text);
    // The width has to be set before size() is asked, because line wrapping determines the height.
    doc.setTextWidth(rect.width());
    const QSizeF size = doc.size();
    qreal dx = 0;
    qreal dy = 0;
    // The laid out block is moved as a whole: in a rectangle 200 wide, text with an ideal width of
    // 120 moves by 80 when right aligned and by 40 when centred.
    if (alignment & Qt::AlignRight)
        dx = rect.width() - doc.idealWidth();
    else if (alignment & Qt::AlignHCenter)
        dx = (rect.width() - doc.idealWidth()) / 2;
    if (alignment & Qt::AlignBottom)
        dy = rect.height() - size.height();
    else if (alignment & Qt::AlignVCenter)
        dy = (rect.height() - size.height()) / 2;
    painter->save();
    // Text wider than the rectangle keeps to the left edge instead of being moved out beyond it.
    painter->translate(rect.left() + std::max<qreal>(0, dx), rect.top() + dy);
    QAbstractTextDocumentLayout::PaintContext context;
    // Applies to text for which the HTML sets no colour of its own.
    context.palette.setColor(QPalette::Text, colour);
    context.clip = QRectF(0, 0, rect.width(), rect.height());
    painter->setClipRect(context.clip, Qt::IntersectClip);
    doc.documentLayout()->draw(painter, context);
    painter->restore();
}

void CRichTextPainter::draw(const lum::base::CStringUtf8& text, const CFont& font, const QRect& rect,
                            int hAlign, int vAlign, const CControlText* settings, QPainter* painter)
{
    if (!painter || text.empty())
        return;
    const QString s = toQString(text);
    const bool rich = Qt::mightBeRichText(s);
    QRect box = rect;
    if (settings)
    {
        const CTextMargins& m = settings->textMargins();
        box.adjust(m.left, m.top, -m.right, -m.bottom);
    }
    const Qt::Alignment alignment = qtAlignment(hAlign, vAlign);
    QFont qfont = font.qFont();
    // Rich text is not shrunk, since font metrics would measure its tags as text. The flags match
    // those drawLayer() draws with, so that measuring and drawing agree.
    if (settings && settings->isAdjustFont() && !rich)
        qfont = fittedFont(s, qfont, box, static_cast<int>(alignment) | Qt::TextExpandTabs);

    painter->save();
    if (font.hasShadow())
    {
        const CPoint off = font.shadowOffset();
        const int radius = std::max(0, font.shadowBlurRadius());
        if (radius == 0)
        {
            drawLayer(s, rich, qfont, font.shadowColor().toQColor(), box.translated(off.x, off.y), alignment,
                      painter);
        }
        else
        {
            // The shadow is drawn into its own layer, blurred, then put under the text.
            const QRect area = box.adjusted(-radius, -radius, radius, radius).translated(off.x, off.y);
            // The area is the box grown by the radius on each side, to give the blur room, and
            // moved by the shadow offset.
            if (area.width() > 0 && area.height() > 0)
            {
                // blurAlpha() reads and writes 32-bit pixels with colours not multiplied by alpha,
                // which is this format.
                QImage layer(area.size(), QImage::Format_ARGB32);
                layer.fill(Qt::transparent);
                {
                    // The inner scope ends this painter before blurAlpha() changes the image's
                    // pixels directly.
                    QPainter lp(&layer);
                    lp.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
                    // The inset by the radius cancels the growth of the area: with the box at 10,
                    // offset 2 and radius 3, the layer lies at 9 and its text at 9 + 3 = 12.
                    drawLayer(s, rich, qfont, font.shadowColor().toQColor(),
                              QRect(radius, radius, box.width(), box.height()), alignment, &lp);
                }
                blurAlpha(layer, radius, font.shadowColor().toQColor());
                painter->drawImage(area.topLeft(), layer);
            }
        }
    }
    drawLayer(s, rich, qfont, font.color().toQColor(), box, alignment, painter);
    painter->restore();
}

} // namespace Poker::scl
