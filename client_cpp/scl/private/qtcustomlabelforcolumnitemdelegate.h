#pragma once

#include "scl/ui/widgets/cgrid.h"

#include <QItemDelegate>
#include <QRect>

#include <vector>

namespace Poker::scl
{

// The grid's cell painter: backgrounds, plain or rich text, icons and icon tool tips.
class QtCustomLabelForColumnItemDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit QtCustomLabelForColumnItemDelegate(CGrid* grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    std::vector<CGridIconInfo> cellIcons(const QModelIndex& index) const;
    std::vector<QRect> iconRects(const std::vector<CGridIconInfo>& icons, const QRect& cell,
                                 const QModelIndex& index) const;
    // The part of the cell's text area that the icons leave: icons at the left or right edge take
    // their side (with the space between icons); centred icons are drawn over the text.
    QRect textRect(const QRect& text, const std::vector<QRect>& icons, const QModelIndex& index) const;
    // Text with "<", ">" and "</" is drawn as rich text.
    static bool isRichText(const QString& text);

protected:
    void drawFocus(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect) const override;
    // Wrapped text is laid out in the cell's whole height at the width it is drawn in.
    void drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                     const QString& text) const override;

private:
    CGrid* m_grid;
};

} // namespace Poker::scl
