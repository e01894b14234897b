/*
 * Shows a single-selection list of text rows by driving a Qt list widget. The rows live in that
 * widget alone, so the accessors look it up on every call and do nothing, or return an empty
 * default, when there is none. Skin images, fonts and flags are kept in this object and outlive
 * the widget. When create() replaces a widget, saveParams() first copies the rows and the current
 * row out of the old one, and postCreateControlAndRestoreParams() puts them into the new one.
 */
#include "scl/ui/widgets/clistbox.h"

#include "scl/base/sclqstring.h"
#include "scl/private/qtcustomlistbox.h"

#include <QGuiApplication>
#include <QSignalBlocker>

#include <utility>
#include <vector>

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{
// Row height in pixels for a list without an item background; with one, the height of its first
// cell is used.
constexpr int kUnskinnedItemHeight = 30;
using CSavedItems = std::vector<std::pair<CStringUtf8, int64_t>>;
} // namespace

CListBox::CListBox(IListBoxEvents* events) : m_eventProcessor(events)
{
    SCL_ASSERT(m_eventProcessor != NULL);
}

CListBox::~CListBox()
{
    // The widget holds a pointer back to this object, so it is cut before teardown goes on.
    if (QtCustomListBox* w = listWidget())
        w->setOwner(nullptr);
    if (isWindow())
        CWidgetControl::destroyWindow();
}

QtCustomListBox* CListBox::listWidget() const
{
    return qobject_cast<QtCustomListBox*>(qWidget());
}

// Row 0 of the background matrix is the normal look and row 1 the current one. A skin with a
// single row gives the same pixmap for both.
QPixmap CListBox::backgroundPixmap(bool current) const
{
    if (m_itemBackground.isEmpty())
        return QPixmap();
    const int row = current && m_itemBackground.rows() > 1 ? 1 : 0;
    return m_itemBackground.cell(0, row).qPixmap();
}

void CListBox::create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style, int ctrlId)
{
    // Must come before the new widget is made: it reads the rows through listWidget(), which still
    // finds the old one here.
    CSavedParams saved = saveParams(style);
    auto* parentWindow = dynamic_cast<CWidgetWindow*>(parent);
    auto* w = new QtCustomListBox(this, parentWindow ? parentWindow->qWidget() : nullptr);
    postCreateControlAndRestoreParams(w, ctrlId, saved);
    w->setSizePolicy(QSizePolicy());
    // setRightToLeft() may have been called before there was a widget; the flag it stored takes
    // effect here.
    if (m_rightToLeft)
        w->setLayoutDirection(Qt::RightToLeft);
    setFont(font);
    setPosition(pos);
    w->setItemDelegate(new QtCustomListBoxItemDelegate(w));
    w->setSelectionMode(QAbstractItemView::SingleSelection);
}

void CListBox::addItem(const CStringUtf8& text, int64_t data)
{
    QtCustomListBox* w = listWidget();
    if (!w)
        return;
    // Filling the list must not look like a user's choice, so the widget's signals are held until
    // the function returns.
    const QSignalBlocker blocker(w);
    auto* item = new QListWidgetItem;
    item->setData(Qt::DisplayRole, toQString(text));
    // Stored as qlonglong to match the toLongLong() in itemData(), whatever type int64_t is on the
    // platform.
    item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(data));
    // The font and its colour are fixed into the item now; a later setItemFont() affects only rows
    // added after it.
    const CFont& itemFont = m_hasItemFont ? m_itemFont : font();
    item->setData(Qt::FontRole, itemFont.qFont());
    const int height =
        m_itemBackground.isEmpty() ? kUnskinnedItemHeight : m_itemBackground.cell(0, 0).height();
    // A fresh item has no size hint, so the width passed on is -1 and only the height carries
    // meaning.
    item->setData(Qt::SizeHintRole, QSize(item->sizeHint().width(), height));
    if (!m_itemBackground.isEmpty())
        item->setData(Qt::BackgroundRole, QBrush(backgroundPixmap(false)));
    item->setData(Qt::ForegroundRole, QBrush(itemFont.color().toQColor()));
    // In a right-to-left widget Qt would mirror AlignLeft to the right edge; AlignAbsolute
    // prevents that. When the whole application runs right to left, no alignment is set and Qt's
    // default applies.
    if (m_rightToLeft && QGuiApplication::layoutDirection() != Qt::RightToLeft)
        item->setData(Qt::TextAlignmentRole,
                      static_cast<int>(Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter));
    w->insertItem(w->count(), item);
}

// Takes away only the widget set on the row; the row itself, its text and its data stay, so
// count() does not change.
void CListBox::removeItemWidget(int row)
{
    QtCustomListBox* w = listWidget();
    if (!w || !validRow(row))
        return;
    const QSignalBlocker blocker(w);
    w->setItemWidget(w->item(row), nullptr);
}

void CListBox::clear()
{
    if (QtCustomListBox* w = listWidget())
    {
        const QSignalBlocker blocker(w);
        w->clear();
    }
}

int CListBox::count() const
{
    QtCustomListBox* w = listWidget();
    return w ? w->count() : 0;
}

// Selection and current row are separate in Qt: after clearSelection() this is false while
// currentRow() can still return a row.
bool CListBox::hasSelection() const
{
    QtCustomListBox* w = listWidget();
    return w && !w->selectedItems().isEmpty();
}

int CListBox::currentRow() const
{
    QtCustomListBox* w = listWidget();
    return w ? w->currentRow() : -1;
}

void CListBox::setCurrentRow(int row)
{
    // Rows outside the list change nothing.
    if (QtCustomListBox* w = listWidget(); w && validRow(row))
        w->setCurrentRow(row);
}

void CListBox::clearSelection()
{
    QtCustomListBox* w = listWidget();
    if (!w)
        return;
    // Taken before clearing, because selectedItems() is empty afterwards and the rows whose
    // background must go back to normal would be lost.
    const QList<QListWidgetItem*> items = w->selectedItems();
    w->clearSelection();
    for (QListWidgetItem* item : items)
        item->setData(Qt::BackgroundRole, QBrush(backgroundPixmap(false)));
}

CStringUtf8 CListBox::itemText(int row) const
{
    QtCustomListBox* w = listWidget();
    return w && validRow(row) ? fromQString(w->item(row)->data(Qt::DisplayRole).toString()) : CStringUtf8();
}

void CListBox::setItemText(int row, const CStringUtf8& text)
{
    if (QtCustomListBox* w = listWidget(); w && validRow(row))
        w->item(row)->setData(Qt::DisplayRole, toQString(text));
}

// Returns 0 for a row outside the list, which a caller cannot tell from a stored 0.
int64_t CListBox::itemData(int row) const
{
    QtCustomListBox* w = listWidget();
    return w && validRow(row) ? w->item(row)->data(Qt::UserRole).toLongLong() : 0;
}

void CListBox::setItemData(int row, int64_t data)
{
    if (QtCustomListBox* w = listWidget(); w && validRow(row))
        w->item(row)->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(data));
}

// Images lie side by side in row 0 of the matrix, so imageIndex is a column. An index outside it
// leaves the row's present image alone.
void CListBox::setItemImage(int row, int imageIndex)
{
    QtCustomListBox* w = listWidget();
    if (!w || !validRow(row) || imageIndex < 0 || imageIndex >= m_itemImages.cols() ||
        m_itemImages.rows() < 1)
        return;
    w->item(row)->setData(Qt::DecorationRole, m_itemImages.cell(imageIndex, 0).qPixmap());
}

// Qt orders the items by their display text. Data and images move with their items, so row numbers
// a caller kept from before no longer hold.
void CListBox::sortItems(bool ascending)
{
    if (QtCustomListBox* w = listWidget())
        w->sortItems(ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void CListBox::setTransparentBackground(bool on)
{
    if (on == m_transparentBackground)
        return;
    m_transparentBackground = on;
    if (isWindow())
        applyStyleSheet();
}

void CListBox::setNoBorder(bool on)
{
    if (on == m_noBorder)
        return;
    m_noBorder = on;
    if (isWindow())
        applyStyleSheet();
}

void CListBox::setRightToLeft(bool on)
{
    if (on == m_rightToLeft)
        return;
    m_rightToLeft = on;
    // Switching off returns to the application's direction, which need not be left to right.
    if (QtCustomListBox* w = listWidget())
        w->setLayoutDirection(on ? Qt::RightToLeft : QGuiApplication::layoutDirection());
}

bool CListBox::getControlSize(CSize& size)
{
    // A position without a height falls back to the height the window has now, so the list is not
    // collapsed to nothing.
    size = position().size();
    if (size.height <= 0)
        size.height = windowRect().height;
    return true;
}

CStringUtf8 CListBox::buildStyleSheet() const
{
    // The base text leaves its rule block open: declarations are appended first, and the closing
    // brace must come last.
    CStringUtf8 text = CWidgetControl::buildStyleSheet();
    if (m_transparentBackground)
        text += "background-color: transparent; ";
    if (m_noBorder)
        text += "border: none; ";
    return text + "}";
}

CSavedParams CListBox::saveParams(unsigned style)
{
    const int row = currentRow();
    CSavedItems items;
    if (isWindow())
        for (int i = 0; i < count(); ++i)
            items.emplace_back(itemText(i), itemData(i));
    CSavedParams saved = CWidgetControl::saveParams(style);
    if (!saved.empty())
    {
        // The row goes in front of the items, so it comes out first;
        // postCreateControlAndRestoreParams() must take them in exactly this order.
        saved.push_front(items);
        saved.push_front(row);
    }
    return saved;
}

void CListBox::postCreateControlAndRestoreParams(QObject* object, int ctrlId, CSavedParams& savedParams)
{
    // Empty means the base saved nothing, and then saveParams() added nothing either, so there is
    // nothing to take.
    if (savedParams.empty())
    {
        CWidgetControl::postCreateControlAndRestoreParams(object, ctrlId, savedParams);
        return;
    }
    const int row = takeFrontSavedParam<int>(savedParams);
    const CSavedItems items = takeFrontSavedParam<CSavedItems>(savedParams);
    CWidgetControl::postCreateControlAndRestoreParams(object, ctrlId, savedParams);
    QtCustomListBox* w = listWidget();
    if (!w)
        return;
    // A widget that already has as many rows as were saved is left as it is. With 3 saved rows and
    // a new, empty widget, all 3 are added again.
    if (static_cast<int>(items.size()) != w->count())
    {
        {
            // The blocker covers only clear(), as addItem() blocks for itself; setCurrentRow()
            // below therefore does emit Qt's signals.
            const QSignalBlocker blocker(w);
            w->clear();
        }
        for (const auto& [text, data] : items)
            addItem(text, data);
    }
    // A saved row of -1 means there was no current row, and it is not applied.
    if (w->currentRow() != row && row >= 0 && row < w->count())
        w->setCurrentRow(row);
}

} // namespace Poker::scl
