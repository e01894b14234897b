/*
 * Paints grid cells in layers: background, selection, text, icons and finally the row border line.
 * The icons come from model roles, the grid's icon table and the listener; cellIcons collects
 * them, iconRects places them, and textRect narrows the text to what they leave free. Painting and
 * tool tips share the first two steps, so the area that answers with a tip is the area where the
 * icon was drawn. Plain text goes through QItemDelegate, and text with markup through a
 * QTextDocument.
 */
#include "scl/private/qtcustomlabelforcolumnitemdelegate.h"

#include "scl/base/sclqstring.h"
#include "scl/private/qttabledatamodel.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace Poker::scl
{

using lum::base::CStringUtf8;

QtCustomLabelForColumnItemDelegate::QtCustomLabelForColumnItemDelegate(CGrid* grid)
    : QItemDelegate(grid->tableView()), m_grid(grid)
{
}

bool QtCustomLabelForColumnItemDelegate::isRichText(const QString& text)
{
    // A cheap test for markup: "<b>x</b>" passes, while "a < b > c" and "one<br>two" count as
    // plain because they hold no closing tag.
    return text.contains(QLatin1Char('<')) && text.contains(QLatin1Char('>')) &&
           text.contains(QLatin1String("</"));
}

std::vector<CGridIconInfo> QtCustomLabelForColumnItemDelegate::cellIcons(const QModelIndex& index) const
{
    std::vector<CGridIconInfo> out;
    if (!index.model())
        return out;
    const QVariantList entries = index.data(QtTableDataModel::IconsRole).toList();
    const std::vector<CStringUtf8> ids = m_grid->columnIds();
    const CStringUtf8 columnId = index.column() >= 0 && index.column() < static_cast<int>(ids.size())
                                     ? ids[static_cast<size_t>(index.column())]
                                     : CStringUtf8();
    for (const QVariant& entry : entries)
    {
        // An entry is a list of an icon id and an optional tip; a missing second value reads as an
        // empty string. Entries without an id are dropped.
        const QVariantList pair = entry.toList();
        const CStringUtf8 id = pair.isEmpty() ? CStringUtf8() : fromQString(pair.value(0).toString());
        if (id.empty())
            continue;
        const CStringUtf8 tip = fromQString(pair.value(1).toString());
        CGridIconInfo d = m_grid->findIcon(id);
        d.id = id;
        // The listener can adjust the icon found in the grid's table. It is called while painting
        // and again for tool tip requests, so slow work here delays both.
        if (IGridEvents* ev = m_grid->eventProcessor())
            ev->gridRowColIconInfo(m_grid, index.row(), columnId, d);
        CGridIconInfo result;
        result.id = d.id;
        result.image = d.image;
        // The cell's own tip takes precedence over the one that belongs to the icon.
        result.toolTip = tip.empty() ? d.toolTip : tip;
        out.push_back(std::move(result));
    }
    return out;
}

std::vector<QRect> QtCustomLabelForColumnItemDelegate::iconRects(const std::vector<CGridIconInfo>& icons,
                                                                 const QRect& c,
                                                                 const QModelIndex& index) const
{
    std::vector<QRect> out;
    const unsigned a = index.model() ? index.data(QtTableDataModel::IconsAlignRole).toUInt() : 0;
    const int g = m_grid->spaceBetweenIcons();
    int o = 0;
    for (const CGridIconInfo& icon : icons)
    {
        if (!icon.image || icon.image->isEmpty())
        {
            // An icon without an image still gets a null rectangle, because callers match icons
            // and rectangles by index.
            out.emplace_back(0, 0, 0, 0);
            continue;
        }
        const int w = icon.image->width();
        const int h = icon.image->height();
        int x = 0;
        // Alignment 0 runs from the left edge. With a gap of 2, a left edge of 10 and icons 16
        // wide, the first starts at 12 and the second at 30. Values above 1 run from the right
        // edge inwards, so the first icon is the outermost.
        if (a == 0)
            x = c.left() + o + g;
        else if (a == 1)
            x = c.left() + (c.right() + 1 - c.left() - w) / 2;
        else
            x = c.right() - w - o - g;
        const int y = (c.top() + c.bottom()) / 2 - h / 2;
        out.emplace_back(x, y, w, h);
        o += w + g;
    }
    return out;
}

QRect QtCustomLabelForColumnItemDelegate::textRect(const QRect& text, const std::vector<QRect>& icons,
                                                   const QModelIndex& index) const
{
    const unsigned a = index.model() ? index.data(QtTableDataModel::IconsAlignRole).toUInt() : 0;
    // Centred icons take no room from the text.
    if (a == 1)
        return text;
    QRect out = text;
    const int g = m_grid->spaceBetweenIcons();
    for (const QRect& icon : icons)
    {
        if (icon.isNull())
            continue;
        // Taking the maximum or minimum means an icon can narrow the text but not widen it past
        // its padding. An icon spanning 12 to 27 with a gap of 2 moves the text's left edge to 30.
        if (a == 0)
            out.setLeft(std::max(out.left(), icon.right() + 1 + g));
        else
            out.setRight(std::min(out.right(), icon.left() - 1 - g));
    }
    return out;
}

void QtCustomLabelForColumnItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                               const QModelIndex& index) const
{
    if (!m_grid->isWindow())
    {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem p = option;
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    QRect r = option.rect;
    if (selected)
    {
        // A colour value of 0 counts as not set and keeps the palette's own highlight colour.
        if (m_grid->m_rowSelectionColor.value != 0)
            p.palette.setBrush(QPalette::All, QPalette::Highlight, m_grid->m_rowSelectionColor.toQColor());
        if (m_grid->m_rowSelectionTextColor.value != 0)
            p.palette.setBrush(QPalette::All, QPalette::HighlightedText,
                               m_grid->m_rowSelectionTextColor.toQColor());
    }
    // Background.
    if (m_grid->hasColumnBkgndImages())
    {
        if (selected)
        {
            painter->fillRect(r, p.palette.brush(QPalette::Highlight));
        }
        else
        {
            const std::shared_ptr<CImage> image = m_grid->columnBkgndImage(index.column());
            if (image && !image->isEmpty())
                image->draw(painter, CPosition(r.x(), r.y(), r.width(), r.height()));
            else
                painter->fillRect(r, Qt::white);
        }
    }
    else
    {
        // A background from the model beats the row colours. Rows count from 0, so the first row
        // is an even one.
        const QVariant bg = index.data(Qt::BackgroundRole);
        if (bg.isValid() && !bg.isNull())
            painter->fillRect(r, bg.value<QBrush>());
        else if (m_grid->m_hasOddRowColor && index.row() % 2 == 1)
            painter->fillRect(r, m_grid->m_oddRowColor.toQColor());
        else if (m_grid->m_hasEvenRowColor && index.row() % 2 == 0)
            painter->fillRect(r, m_grid->m_evenRowColor.toQColor());
    }
    QStyleOptionViewItem q = p;
    const int padding = m_grid->cellTextPadding();
    if (padding != -1)
    {
        // The text rectangle is about to shrink by the padding, so the highlight is filled over
        // the full cell first; otherwise strips at both sides would stay unselected.
        if (selected)
            painter->fillRect(r, p.palette.brush(QPalette::Highlight));
        q.rect.adjust(padding, 0, -padding, 0);
    }
    // With the focus state cleared, the base class draws no focus rectangle around the text.
    q.state &= ~QStyle::State_HasFocus;
    const std::vector<CGridIconInfo> icons = cellIcons(index);
    // Icons are laid out in the full cell, not the padded one, which matches the option.rect that
    // helpEvent uses.
    const std::vector<QRect> rects = iconRects(icons, r, index);
    q.rect = textRect(q.rect, rects, index);

    const QString text = index.data(Qt::DisplayRole).toString();
    if (!isRichText(text))
    {
        QItemDelegate::paint(painter, q, index);
    }
    else
    {
        QTextDocument doc;
        doc.setHtml(text);
        // Reducing selected text to plain text drops colours set in the markup, so all of it takes
        // the selection's text colour.
        if (selected)
            doc.setPlainText(doc.toPlainText());
        doc.setDefaultFont(index.data(Qt::FontRole).value<QFont>());
        QColor colour;
        if (selected)
        {
            colour = (option.state & QStyle::State_Active) ? p.palette.color(QPalette::HighlightedText)
                                                           : p.palette.color(QPalette::WindowText);
            // When a padding is set, the highlight has already been filled above.
            if (padding == -1)
                painter->fillRect(r, p.palette.brush(QPalette::Highlight));
        }
        else
        {
            const QVariant fg = index.data(Qt::ForegroundRole);
            if (fg.canConvert<QBrush>())
                colour = fg.value<QBrush>().color();
            else if (fg.canConvert<QColor>())
                colour = fg.value<QColor>();
        }
        QAbstractTextDocumentLayout::PaintContext context;
        QPalette pal;
        // The document draws text without a colour of its own in the palette's Text role.
        pal.setBrush(QPalette::All, QPalette::Text, colour);
        context.palette = pal;
        QRectF bounds;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            bounds = bounds.united(doc.documentLayout()->blockBoundingRect(b));
        // The blocks' rectangles leave out the margin on the right of the text.
        const int dw = std::max(qRound(bounds.width()), static_cast<int>(std::ceil(doc.idealWidth())));
        const int dh = qRound(bounds.height());
        QRect t = q.rect;
        // The document draws inside its margin: the box moves out by it, so aligned
        // text lands where plain text would.
        const int m = static_cast<int>(doc.documentMargin());
        t.translate(0, -m);
        t.adjust(-m, 0, m, 0);
        const QVariant alignValue = index.data(Qt::TextAlignmentRole);
        if (alignValue.isValid())
        {
            const int align = alignValue.toInt();
            // The document is placed by moving the box's top and left edges while the others stay.
            // In a 40 pixel high box a 20 pixel document moves down by 10 when centred and by 20
            // when bottom-aligned; widths work alike.
            if (!(align & Qt::AlignTop))
                t.setTop((align & Qt::AlignVCenter) ? t.top() + (t.bottom() + 1 - t.top() - dh) / 2
                                                    : t.bottom() + 1 - dh);
            if (!(align & Qt::AlignLeft))
                t.setLeft((align & Qt::AlignHCenter) ? t.left() + (t.right() + 1 - t.left() - dw) / 2
                                                     : t.right() + 1 - dw);
        }
        painter->save();
        // The layout draws from the origin, so the painter moves to the box and the clip is given
        // in those shifted coordinates. ReplaceClip discards the earlier clip until restore()
        // brings it back.
        painter->translate(t.left(), t.top());
        painter->setClipRect(QRect(QPoint(0, 0), QPoint(t.right() - t.left(), t.bottom() - t.top())),
                             Qt::ReplaceClip);
        doc.documentLayout()->draw(painter, context);
        painter->restore();
    }

    // Icons are drawn after the background and text so that neither fill covers them.
    if (icons.size() == rects.size())
        for (size_t i = 0; i < icons.size(); ++i)
            if (icons[i].image && !icons[i].image->isEmpty())
                icons[i].image->draw(
                    painter, CPosition(rects[i].x(), rects[i].y(), rects[i].width(), rects[i].height()));

    // The line runs along a row's top edge and row 0 has none, so lines appear between rows and
    // not above the first.
    if (index.row() != 0 && m_grid->m_rowBorderLineColor.value != 0)
    {
        painter->save();
        painter->setPen(m_grid->m_rowBorderLineColor.toQColor());
        painter->drawLine(r.left(), r.top(), r.right(), r.top());
        painter->restore();
    }
}

bool QtCustomLabelForColumnItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                                   const QStyleOptionViewItem& option,
                                                   const QModelIndex& index)
{
    if (m_grid->isWindow() && event)
    {
        const std::vector<CGridIconInfo> icons = cellIcons(index);
        const std::vector<QRect> rects = iconRects(icons, option.rect, index);
        if (!icons.empty() && icons.size() == rects.size())
        {
            for (size_t i = 0; i < icons.size(); ++i)
            {
                if (!icons[i].image || icons[i].image->isEmpty() || !rects[i].contains(event->pos()))
                    continue;
                if (!icons[i].toolTip.empty())
                {
                    QToolTip::showText(event->globalPos(), toQString(icons[i].toolTip), view);
                    event->setAccepted(false);
                    return true;
                }
                // An icon under the pointer that has no tip ends the search, and the request goes
                // on to the cell's standard tip.
                break;
            }
        }
    }
    if (event)
        event->setAccepted(false);
    return QAbstractItemDelegate::helpEvent(event, view, option, index);
}

void QtCustomLabelForColumnItemDelegate::drawFocus(QPainter* painter, const QStyleOptionViewItem& option,
                                                   const QRect& rect) const
{
    if (m_grid->m_drawFocus)
        QItemDelegate::drawFocus(painter, option, rect);
}

void QtCustomLabelForColumnItemDelegate::drawDisplay(QPainter* painter, const QStyleOptionViewItem& option,
                                                     const QRect& rect, const QString& text) const
{
    // The base class measures wrapped lines at the cell's width but draws them narrower by its
    // margins: a text one line longer there is cut to a line with an ellipsis.
    if (!(option.features & QStyleOptionViewItem::WrapText) || text.isEmpty())
    {
        QItemDelegate::drawDisplay(painter, option, rect, text);
        return;
    }
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // The same margin the base class puts beside its text, so wrapped and unwrapped cells line up.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    QPalette::ColorGroup group =
        (option.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    // An enabled cell in an inactive window uses the Inactive colours; a disabled cell keeps the
    // Disabled ones either way.
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->save();
    if (option.state & QStyle::State_Selected)
    {
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
        painter->setPen(option.palette.color(group, QPalette::HighlightedText));
    }
    else
    {
        painter->setPen(option.palette.color(group, QPalette::Text));
    }
    painter->setFont(option.font);
    // Wrapping happens at the width that is really drawn: a 100 pixel cell with a margin of 3
    // wraps at 94. visualAlignment swaps left and right for right-to-left layouts.
    painter->drawText(
        option.rect.adjusted(margin, 0, -margin, 0),
        int(QStyle::visualAlignment(option.direction, option.displayAlignment)) | Qt::TextWordWrap, text);
    painter->restore();
}

} // namespace Poker::scl
