/*
 * Builds a Qt table view with its own header and model, and reads the cells from a listener
 * whenever they are needed. create() makes the widgets and sets up the model last; without a
 * window many setters just store their value, and the code that needs the view or header checks
 * for null first. Design sizes (m_headerHeight, m_rowHeight, each column's width) are kept apart
 * from the sizes on screen, and rescale() derives the latter from them. A sort goes from
 * setSortColumn() through applySortIndicator() to the header's indicator or the model. The header
 * has one style sheet, which several methods here replace as a whole, so their order matters.
 */
#include "scl/ui/widgets/cgrid.h"

#include "scl/base/sclqstring.h"
#include "scl/private/qtcustomheaderview.h"
#include "scl/private/qtcustomlabelforcolumnitemdelegate.h"
#include "scl/private/qttabledatamodel.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <cmath>

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{
// The header height in pixels that saveParams() hands on when there is no window to read one from.
constexpr int kKeptHeaderHeightWithoutWindow = 24;
}

// Falls back on the column's title, so a column whose title is cut short can still be read in
// full; an unknown id gives an empty text.
CStringUtf8 IGridEvents::gridColumnToolTip(CGrid* grid, const CStringUtf8& columnId)
{
    const int i = grid->findColumn(columnId);
    return i < 0 ? CStringUtf8() : grid->columns()[static_cast<size_t>(i)].title;
}

// The listener is held by bare pointer and never deleted here, so it has to outlive its use by the
// grid. It may be null: rowCount() is then 0 and shownText() empty.
CGrid::CGrid(IGridEvents* events) : m_eventProcessor(events) {}

CGrid::~CGrid()
{
    // The view goes before the model: QTableView does not own its model, so the grid deletes it,
    // and the view should not outlive the model it reads.
    if (isWindow())
        CWidgetControl::destroyWindow();
    delete m_model;
    m_model = nullptr;
}

QTableView* CGrid::tableView() const
{
    // Null both without a widget and with one of another type, since qobject_cast passes null
    // through.
    return qobject_cast<QTableView*>(qWidget());
}

QtCustomHeaderView* CGrid::header() const
{
    QTableView* view = tableView();
    return view ? qobject_cast<QtCustomHeaderView*>(view->horizontalHeader()) : nullptr;
}

void CGrid::create(IWindow* parent, const CPosition& pos, const CFont& font, const CFont& headerFont,
                   unsigned style, int ctrlId)
{
    // Taken before the new view is made, because it reads the header height from the window being
    // replaced and drops that window's columns and icons.
    CSavedParams saved = saveParams(style);
    auto* parentWindow = dynamic_cast<CWidgetWindow*>(parent);
    auto* view = new QTableView(parentWindow ? parentWindow->qWidget() : nullptr);
    auto* header = new QtCustomHeaderView(view, this);
    // Replaces the view's stock header first, as header() recognises this class alone and answers
    // null for any other.
    view->setHorizontalHeader(header);
    // The name is the selector of every header style sheet built here ("*#name"), so it must be
    // set before the first of them.
    header->setObjectName(toQString(IWindow::objectNameOf(header)));
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows take the skin's height, however small: no minimum from the header's font.
    view->verticalHeader()->setMinimumSectionSize(1);
    view->verticalHeader()->hide();
    header->setHighlightSections(false);
    header->setStretchLastSection(true);
    view->setWordWrap(false);
    // Tab then leaves the grid for the next control instead of walking from cell to cell.
    view->setTabKeyNavigation(false);
    view->setShowGrid(false);
    view->setFrameStyle(0);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The view is handed to the control before the setters below, which look it up through
    // header() and tableView() and would skip it otherwise.
    postCreateControlAndRestoreParams(view, ctrlId, saved);
    if (style & kStyleNoTabStop)
        view->setFocusPolicy(Qt::NoFocus);
    // A default QSizePolicy is fixed in both directions, so the size comes from setPosition() and
    // not from stretching.
    view->setSizePolicy(QSizePolicy());
    setHeaderFont(headerFont);
    setFont(font);
    setPosition(pos);
    if (m_headerTextPadding != -1)
        applyHeaderPaddingStyleSheet();

    // While the model is built the listener is away: the model reports no rows.
    IGridEvents* events = m_eventProcessor;
    m_eventProcessor = nullptr;
    m_model = new QtTableDataModel(this);
    view->setModel(m_model);
    m_model->connectView();
    view->setItemDelegate(new QtCustomLabelForColumnItemDelegate(this));
    m_eventProcessor = events;
}

// Works before and after create(): with a model the append is bracketed by the model's begin and
// end calls, so that the view learns of the new column; without one the column waits in m_columns.
// Ids are not checked for duplicates, and findColumn() returns the first match.
void CGrid::addColumn(const CStringUtf8& title, const CStringUtf8& id, int width, int align, int iconsAlign,
                      int headAlign, CColor textColor, bool bold)
{
    CGridColumnInfo info;
    info.title = title;
    info.id = id;
    info.width = width;
    info.align = align;
    info.iconsAlign = iconsAlign;
    info.headAlign = headAlign;
    info.textColor = textColor;
    info.bold = bold;
    const int index = static_cast<int>(m_columns.size());
    if (m_model)
        m_model->beginColumnInsert(index);
    m_columns.push_back(info);
    if (m_model)
        m_model->endColumnInsert(index);
    // The first column added becomes the sort column unless one has already been set.
    if (m_sortColumnId.empty())
        m_sortColumnId = id;
}

// Returns the index in m_columns, or -1; callers test for -1 before they index with the result.
int CGrid::findColumn(const CStringUtf8& id) const
{
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].id == id)
            return static_cast<int>(i);
    return -1;
}

std::vector<CStringUtf8> CGrid::columnIds() const
{
    std::vector<CStringUtf8> ids;
    ids.reserve(m_columns.size());
    for (const CGridColumnInfo& c : m_columns)
        ids.push_back(c.id);
    return ids;
}

void CGrid::setColumnTitle(const CStringUtf8& id, const CStringUtf8& title)
{
    const int i = findColumn(id);
    if (i < 0)
        return;
    m_columns[static_cast<size_t>(i)].title = title;
    if (m_model)
        m_model->columnChanged(i);
}

int CGrid::columnWidth(int index) const
{
    QTableView* view = tableView();
    return view && index >= 0 ? view->horizontalHeader()->sectionSize(index) : 0;
}

int CGrid::designColumnWidth(int index) const
{
    // An unknown column has no design width: 0, as columnWidth answers.
    if (index < 0 || index >= static_cast<int>(m_columns.size()))
        return 0;
    return m_columns[static_cast<size_t>(index)].width;
}

// Changes the width on screen and leaves the design width alone, so the next rescale() with width
// scaling starts again from the design value.
void CGrid::setColumnWidth(int index, int width)
{
    QTableView* view = tableView();
    if (!view || index < 0)
        return;
    // This silences the view, not the header: the header still reports the resized section, which
    // the view needs to lay out its cells.
    const QSignalBlocker blocker(view);
    view->horizontalHeader()->resizeSection(index, width);
}

void CGrid::setDesignColumnWidth(const CStringUtf8& id, int width)
{
    const int index = findColumn(id);
    if (index < 0)
        return;
    m_columns[static_cast<size_t>(index)].width = width;
    setColumnWidth(index, width);
}

int CGrid::columnAlign(const CStringUtf8& id) const
{
    const int i = findColumn(id);
    // An unknown id answers 2, which differs from the 0 a new CGridColumnInfo starts with; use
    // findColumn() to tell whether the column exists.
    return i < 0 ? 2 : m_columns[static_cast<size_t>(i)].align;
}

CColor CGrid::columnTextColor(const CStringUtf8& id) const
{
    const int i = findColumn(id);
    return i < 0 ? font().color() : m_columns[static_cast<size_t>(i)].textColor;
}

// Returns a copy that shares the image through its shared_ptr. The first entry with the id wins;
// when there is none, the id is empty and the image null.
CGridIconInfo CGrid::findIcon(const CStringUtf8& id) const
{
    for (const CGridIconInfo& icon : m_icons)
        if (icon.id == id)
            return icon;
    return {};
}

void CGrid::setColumnBkgndImage(int index, const std::shared_ptr<CImage>& image)
{
    // Keyed by position, not by id. A null image still makes an entry, so hasColumnBkgndImages()
    // becomes true for it.
    m_columnBkgndImages[index] = image;
}

std::shared_ptr<CImage> CGrid::columnBkgndImage(int index) const
{
    // Looked up with find(), since operator[] would add an empty entry and is not available on a
    // const map.
    const auto it = m_columnBkgndImages.find(index);
    return it == m_columnBkgndImages.end() ? nullptr : it->second;
}

void CGrid::setSpaceBetweenIcons(int space)
{
    if (space == m_spaceBetweenIcons)
        return;
    m_spaceBetweenIcons = space;
    if (isWindow())
        invalidateRect();
}

void CGrid::setRowSelectionColor(CColor c)
{
    m_rowSelectionColor = c;
    if (isWindow())
        invalidateRect();
}

void CGrid::setRowSelectionTextColor(CColor c)
{
    m_rowSelectionTextColor = c;
    if (isWindow())
        invalidateRect();
}

void CGrid::setRowBorderLineColor(CColor c)
{
    m_rowBorderLineColor = c;
    if (isWindow())
        invalidateRect();
}

void CGrid::setCellTextPadding(int padding)
{
    if (padding == m_cellTextPadding)
        return;
    m_cellTextPadding = padding;
    if (isWindow())
        invalidateRect();
}

// -1 means no padding of the grid's own: the sheet built for it is empty, which clears the
// header's sheet. Without a window the value is stored and create() applies it.
void CGrid::setHeaderTextPadding(int padding)
{
    if (padding == m_headerTextPadding)
        return;
    m_headerTextPadding = padding;
    if (!isWindow())
        return;
    applyHeaderPaddingStyleSheet();
    applyStyleSheet();
    invalidateRect();
}

CStringUtf8 CGrid::headerPaddingStyleSheet() const
{
    QtCustomHeaderView* h = header();
    if (!h || m_headerTextPadding == -1)
        return {};
    const QString name = h->objectName();
    QString background;
    if (!m_headerBkgndImage.isEmpty())
    {
        const QImage img = m_headerBkgndImage.qPixmap().toImage();
        if (!img.isNull())
        {
            // One pixel from the middle stands for the whole image, as the background is a plain
            // colour: a 40 x 20 image is sampled at (20, 10).
            const QColor c = img.pixelColor(img.width() / 2, img.height() / 2);
            background = QStringLiteral("*#%1 { background: %2; }")
                             .arg(name, toQString(CColor::toHexString(CColor::fromQColor(c), true)));
        }
    }
    const QString padding = QString::number(m_headerTextPadding);
    // With the name "h" and a padding of 5 the rule reads "*#h::section { border:
    // default;padding-left: 5px;padding-right: 5px; }", followed by the background rule if there
    // is one.
    return fromQString(
        QStringLiteral("*#%1::section { border: default;padding-left: %2px;padding-right: %3px; }")
            .arg(name, padding, padding) +
        background);
}

void CGrid::applyHeaderPaddingStyleSheet()
{
    setHeaderStyleSheet(headerPaddingStyleSheet());
}

// Replaces the header's whole sheet instead of adding to it: of the font colour, the padding and
// the applyHeaderStyle() rules, the last one set is in force.
void CGrid::setHeaderStyleSheet(const CStringUtf8& text)
{
    if (QtCustomHeaderView* h = header())
        h->setStyleSheet(toQString(text));
}

void CGrid::setHeaderFont(const CFont& font)
{
    // Stored even without a header; postCreateControlAndRestoreParams() gives it to a new header
    // whose font differs.
    m_headerFont = font;
    QtCustomHeaderView* h = header();
    if (!h)
        return;
    h->setFont(m_headerFont.qFont());
    setHeaderStyleSheet(CStringUtf8("*#") + fromQString(h->objectName()) +
                        " { color: " + CColor::toStyleSheetText(m_headerFont.color()) + "; }");
    applyStyleSheet();
}

// Takes ownership and deletes the gradient held before; null just drops it. The header keeps its
// look until applyHeaderStyle() is called.
void CGrid::setHeaderGradient(CGradient* gradient)
{
    m_headerGradient.reset(gradient);
}

// Returns false and leaves the header's sheet as it was when there is no header, no gradient or a
// gradient without stops. Otherwise one new sheet carries gradient, separator, padding and sort
// arrows together, because it replaces the previous one.
bool CGrid::applyHeaderStyle(bool /*apply*/)
{
    QtCustomHeaderView* h = header();
    if (!m_headerGradient || !m_headerGradient->hasStops() || !h)
        return false;
    const QString name = h->objectName();
    QString text =
        QStringLiteral("*#%1::section { background-color: %2;border: none;%3")
            .arg(name, toQString(m_headerGradient->styleSheetText()),
                 m_sectionSeparator ? QStringLiteral("border-left: 1px solid #b9b9b9;") : QString());
    if (m_headerTextPadding != -1)
        text += QStringLiteral("padding-left: %1px;padding-right: %1px;").arg(m_headerTextPadding);
    text += QStringLiteral(" }");
    if (!m_sortUpIndicator.empty())
        text += QStringLiteral("*#%1::up-arrow { image: url(%2); }").arg(name, toQString(m_sortUpIndicator));
    if (!m_sortDownIndicator.empty())
        text +=
            QStringLiteral("*#%1::down-arrow { image: url(%2); }").arg(name, toQString(m_sortDownIndicator));
    h->setStyleSheet(text);
    applyStyleSheet();
    return true;
}

void CGrid::setHeaderVisible(bool visible)
{
    QtCustomHeaderView* h = header();
    // Leaves when nothing would change: to show a header that is not hidden compares false with
    // true and returns. isHidden() is the header's own flag, whereas isVisible() would also be
    // false while the parent window is not shown.
    if (!h || h->isHidden() != visible)
        return;
    if (visible)
    {
        // Sections can be dragged by the user while the header is shown and are fixed while it is
        // hidden.
        h->setSectionResizeMode(QHeaderView::Interactive);
        h->show();
    }
    else
    {
        h->setSectionResizeMode(QHeaderView::Fixed);
        h->hide();
    }
    applyStyleSheet();
}

bool CGrid::isSortIndicatorShown() const
{
    QtCustomHeaderView* h = header();
    return h && h->isSortIndicatorShown();
}

void CGrid::setSortIndicatorShown(bool shown)
{
    if (QtCustomHeaderView* h = header())
        h->setSortIndicatorShown(shown);
}

void CGrid::setHeaderHeight(int h)
{
    // Kept as the design height even if it is not applied now. With a cell font of 14 pixels, 10
    // is stored but the header keeps its height, while 24 is stored and applied.
    m_headerHeight = h;
    if (h > 0 && h >= font().pixelSize())
        applyHeaderHeight(h);
}

void CGrid::applyHeaderHeight(int h)
{
    QtCustomHeaderView* header = this->header();
    if (!header)
        return;
    header->setFixedHeight(h);
    applyStyleSheet();
}

int CGrid::headerHeight() const
{
    QtCustomHeaderView* h = header();
    return h ? h->height() : 0;
}

void CGrid::setRowHeight(int h)
{
    // Zero or less leaves the row height to setFont(), which then derives it from the font.
    m_rowHeight = h;
    if (h > 0)
        applyRowHeight(h);
}

void CGrid::applyRowHeight(int h)
{
    if (QTableView* view = tableView())
        view->verticalHeader()->setDefaultSectionSize(h);
}

int CGrid::rowHeight() const
{
    QTableView* view = tableView();
    return view ? view->verticalHeader()->defaultSectionSize() : 0;
}

int CGrid::rowCount()
{
    return m_eventProcessor ? m_eventProcessor->gridRowCount(this) : 0;
}

int CGrid::selectedRow() const
{
    QTableView* view = tableView();
    if (!view || !view->selectionModel())
        return -1;
    // The ranges, not selectedRows(): the listener may already report fewer rows.
    const QItemSelection selection = view->selectionModel()->selection();
    // Selection is by whole rows and one at a time, so the top of the first range is the row. It
    // can lie past the listener's current row count; check it before asking for that row's data.
    return selection.isEmpty() ? -1 : selection.first().top();
}

// Selects without telling anyone: both the view's and the selection model's signals are blocked. A
// negative row clears the selection, and the row already selected returns at once.
void CGrid::selectRow(int row)
{
    QTableView* view = tableView();
    if (!view || row == selectedRow())
        return;
    const QSignalBlocker viewBlocker(view);
    const QSignalBlocker selectionBlocker(view->selectionModel());
    QItemSelectionModel* selection = view->selectionModel();
    if (row < 0 || !m_model)
    {
        view->clearSelection();
    }
    else
    {
        const QModelIndex index = m_model->index(row, 0);
        // Moves the keyboard's current cell without touching the selection; the next call then
        // replaces the selection with the whole row.
        selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        selection->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // With the selection model's signals blocked the view does not learn of the change, so the
    // repaint is asked for here.
    view->viewport()->update();
}

void CGrid::scrollToRow(int row)
{
    QTableView* view = tableView();
    if (!view || !m_model)
        return;
    const QSignalBlocker blocker(view);
    view->scrollTo(m_model->index(row, 0), QAbstractItemView::EnsureVisible);
}

void CGrid::setWordWrap(bool wrap)
{
    if (QTableView* view = tableView())
        view->setWordWrap(wrap);
}

int CGrid::cellTextInset() const
{
    QTableView* view = tableView();
    // The item painter keeps the focus frame's margin and a pixel on each side of the text.
    const int margin = view ? view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1 : 0;
    // A padding of -1 counts as 0. With a padding of 5 and a focus margin of 2 the inset is 5 + 2
    // + 1 = 8 on each side.
    return (m_cellTextPadding == -1 ? 0 : m_cellTextPadding) + margin;
}

int CGrid::cellTextRoom(int columnWidth) const
{
    // The counterpart of cellWidthFor(): with an inset of 8 a column of 100 leaves 84 for text. A
    // column narrower than both insets gives 0, not a negative width.
    return std::max(0, columnWidth - 2 * cellTextInset());
}

int CGrid::cellWidthFor(const QString& text, const QFont& font) const
{
    // Rounded up: a line a fraction too narrow would break the text.
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text))) + 1 + 2 * cellTextInset();
}

int CGrid::headerWidthFor(int index) const
{
    QtCustomHeaderView* h = header();
    if (!h || index < 0 || index >= static_cast<int>(m_columns.size()))
        return 0;
    const QFontMetrics fm(h->font());
    const QString title = toQString(m_columns[static_cast<size_t>(index)].title);
    // Without a padding setting 4 pixels serve for both sides together; a padding of 5 gives 10.
    const int padding = m_headerTextPadding == -1 ? 4 : 2 * m_headerTextPadding;
    // The title with a space and the sort indicator's room: twice the arrow, as the header draws it.
    int arrow = h->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, h);
    // Sort images from the skin take the place of the style's arrow, so their width counts
    // instead.
    if (!m_headerSortImages.isEmpty())
        arrow = m_headerSortImages.cell(0, 0).width();
    // With a padding of 5, a title of 60, a blank of 4 and an arrow of 8 this is 10 + 60 + 4 + 16
    // = 90.
    return padding + fm.horizontalAdvance(title) + fm.horizontalAdvance(QLatin1Char(' ')) + 2 * arrow;
}

// Asks the listener anew on each call. The column is checked here, but the row is passed on as it
// is, so callers keep it below rowCount().
QString CGrid::shownText(int row, int column)
{
    if (!m_eventProcessor || column < 0 || column >= static_cast<int>(m_columns.size()))
        return QString();
    // Line feeds show as blanks.
    return toQString(m_eventProcessor->gridRowColData(this, row, m_columns[static_cast<size_t>(column)].id))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// The grid's font comes first, then the column's bold setting replaces the font's own, and the
// listener has the last word.
QFont CGrid::shownFont(int row, int column)
{
    CFont f = font();
    if (column >= 0 && column < static_cast<int>(m_columns.size()) &&
        f.isBold() != m_columns[static_cast<size_t>(column)].bold)
        f.setBold(m_columns[static_cast<size_t>(column)].bold);
    return (m_eventProcessor ? m_eventProcessor->gridRowColFont(this, row, column, f) : f).qFont();
}

// Measures every cell, so it costs a text and a font request to the listener for each row and
// column. Returns an empty vector without a view or columns.
std::vector<int> CGrid::fittedColumnWidths(const std::vector<CStringUtf8>& wrapped)
{
    QTableView* view = tableView();
    const size_t n = m_columns.size();
    if (!view || n == 0)
        return {};
    const int rows = rowCount();
    // whole[c] is the width that shows the title and all texts on one line; least[c] is the limit
    // for a wrapped column, its title or its longest word.
    std::vector<int> whole(n);
    std::vector<int> least(n);
    std::vector<bool> wraps(n);
    for (size_t c = 0; c < n; ++c)
    {
        wraps[c] = std::find(wrapped.begin(), wrapped.end(), m_columns[c].id) != wrapped.end();
        whole[c] = least[c] = headerWidthFor(static_cast<int>(c));
        for (int r = 0; r < rows; ++r)
        {
            const QString text = shownText(r, static_cast<int>(c));
            const QFont f = shownFont(r, static_cast<int>(c));
            whole[c] = std::max(whole[c], cellWidthFor(text, f));
            if (wraps[c])
                for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    least[c] = std::max(least[c], cellWidthFor(word, f));
        }
    }
    // Example: width 500 and a fixed column of 100 leave room 400 for A (design 100, whole 80) and
    // B (design 300, whole 900). A's share is 100, so it settles at 80; B then gets the remaining
    // 320.
    const auto share = [&](int width)
    {
        std::vector<int> widths(n);
        std::vector<size_t> open;
        int room = width;
        for (size_t c = 0; c < n; ++c)
        {
            if (wraps[c])
                open.push_back(c);
            else
                room -= (widths[c] = whole[c]);
        }
        // A wrapped column whose texts fit in its share takes only what they need.
        for (bool settled = false; !settled && !open.empty();)
        {
            settled = true;
            int design = 0;
            // A design width of 0 or less counts as 1, so the sum cannot be 0 while a column is
            // open and the division below is defined.
            for (size_t c : open)
                design += std::max(1, m_columns[c].width);
            for (auto it = open.begin(); it != open.end(); ++it)
                if (whole[*it] * design <= room * std::max(1, m_columns[*it].width))
                {
                    room -= (widths[*it] = whole[*it]);
                    // Room and design sum have changed and the iterator is no longer valid, so the
                    // scan starts over; a column that did not fit its share before may fit now.
                    open.erase(it);
                    settled = false;
                    break;
                }
        }
        int design = 0;
        for (size_t c : open)
            design += std::max(1, m_columns[c].width);
        int left = room;
        for (size_t k = 0; k < open.size(); ++k)
        {
            const size_t c = open[k];
            // The last column takes the remainder, so rounding loses no pixel: a room of 100 for
            // three equal columns gives 33, 33 and 34.
            const int part = k + 1 == open.size() ? left : room * std::max(1, m_columns[c].width) / design;
            widths[c] = std::max(least[c], part);
            // The computed part is taken off, not the width given: a column raised to its least
            // width does not shrink the others, and the columns together may then be wider than
            // the grid.
            left -= part;
        }
        return widths;
    };
    const int width = view->contentsRect().width();
    // First tried without a scroll bar. If the rows at these widths are higher than the space
    // below the header, the widths are shared out once more with the bar's width taken off.
    std::vector<int> widths = share(width);
    int height = 0;
    const int def = view->verticalHeader()->defaultSectionSize();
    for (int r = 0; r < rows; ++r)
        height += fittedRowHeight(r, widths, def);
    const int header = view->horizontalHeader()->isHidden() ? 0 : view->horizontalHeader()->height();
    if (height > view->contentsRect().height() - header &&
        view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        widths = share(width - view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view));
    return widths;
}

// Starts from the default height, so the result is never below it. Columns without a width in the
// vector are left out.
int CGrid::fittedRowHeight(int row, const std::vector<int>& widths, int defaultHeight)
{
    int height = defaultHeight;
    for (size_t c = 0; c < widths.size() && c < m_columns.size(); ++c)
    {
        const QString text = shownText(row, static_cast<int>(c));
        if (text.isEmpty())
            continue;
        const QFontMetrics fm(shownFont(row, static_cast<int>(c)));
        // The rectangle is as wide as the cell's text room, at least 1, and so tall that its
        // height does not limit the wrapped lines.
        const int lines = fm.boundingRect(QRect(0, 0, std::max(1, cellTextRoom(widths[c])), 1 << 20),
                                          Qt::TextWordWrap, text)
                              .height();
        // The rows' own margin above and below one line stays around the lines.
        height = std::max(height, lines + defaultHeight - fm.height());
    }
    // With a default of 24 and a font height of 16, one line gives 16 + 24 - 16 = 24 and two lines
    // give 32 + 24 - 16 = 40.
    return height;
}

void CGrid::setSortColumn(const CStringUtf8& id, bool ascending)
{
    m_sortColumnId = id;
    m_sortAscending = ascending;
    // The selection goes before the rows change places, and selectRow(-1) does it without a
    // selection signal.
    clearSelection();
    applySortIndicator();
}

// Also serves as the general update, as updateRow() calls it: the rows are read again even when
// the sort is the same as before.
void CGrid::applySortIndicator()
{
    QTableView* view = tableView();
    if (!view || !m_model)
        return;
    const int column = findColumn(m_sortColumnId);
    QtCustomHeaderView* h = header();
    // A sort column that names no column re-reads the rows without a sort request.
    if (!m_sortColumnId.empty() && column >= 0 && h && m_eventProcessor &&
        m_eventProcessor->gridIsSortable(this))
    {
        const Qt::SortOrder order = m_sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder;
        // An indicator already there reports no change: the rows are still re-sorted. One on
        // another column (a sort set by the program) moves to the sort's column.
        const bool unchanged = h->sortIndicatorSection() == column && h->sortIndicatorOrder() == order;
        if (!unchanged || !h->isSortIndicatorShown())
        {
            h->setSortIndicator(column, order);
            h->setSortIndicatorShown(true);
        }
        // Just for the unchanged case: a moved indicator reports its change itself, and a sort
        // from here would come on top of that one.
        if (unchanged)
            m_model->sort(column, order);
        return;
    }
    m_model->refresh();
}

CPosition CGrid::cellTextRect(int row, const CStringUtf8& columnId)
{
    CPosition r = clientRect();
    QTableView* view = tableView();
    if (!view)
        return r;
    int x = 0;
    int width = r.width;
    int colIndex = -1;
    for (size_t i = 0; i < m_columns.size(); ++i)
    {
        const int w = view->horizontalHeader()->sectionSize(static_cast<int>(i));
        if (m_columns[i].id == columnId)
        {
            width = w;
            colIndex = static_cast<int>(i);
            break;
        }
        x += w;
    }
    int y = 0;
    if (!view->horizontalHeader()->isHidden())
        y += view->horizontalHeader()->frameGeometry().height();
    const int def = view->verticalHeader()->defaultSectionSize();
    int height = def;
    if (m_eventProcessor && m_eventProcessor->gridHasRowHeights(this))
    {
        for (int r0 = 0; r0 <= row; ++r0)
        {
            // Rows above add to y, and the row itself sets the height. With a default of 20 and
            // listener heights of 30, -1 and 40, row 2 starts 50 below the header and is 40 high.
            int h = m_eventProcessor->gridRowHeight(this, r0, def);
            if (h < 0)
                h = def;
            if (r0 < row)
                y += h;
            else
                height = h;
        }
    }
    else
    {
        // Rows start at header + row x height, as with per-row heights.
        y += row * def;
    }
    CFont cellFont = font();
    if (m_eventProcessor && colIndex >= 0)
        cellFont = m_eventProcessor->gridRowColFont(this, row, colIndex, cellFont);
    const CStringUtf8 text =
        m_eventProcessor ? m_eventProcessor->gridRowColData(this, row, columnId) : CStringUtf8();
    int lines = 0;
    const CSize need = CControlText::measureText(text, width, lines, cellFont);
    const CPosition frame = windowRect();
    // As wide as the text but no wider than its column, and moved by the control's window
    // position.
    return CPosition(frame.left() + r.x + x, frame.top() + r.y + y, std::min(need.width, width), height);
}

// Works from the design values each time, not from the current sizes, so repeated resizing does
// not pile up rounding errors.
void CGrid::rescale(const CSize& designSize, const CSize& fittedSize, bool alternative)
{
    if (!isWindow())
        return;
    CScalingContext ctx(designSize, fittedSize);
    const CScaling& headerRule = alternative ? m_headerFont.altScaling() : m_headerFont.scaling();
    if (headerRule.heightMode != 0)
    {
        ctx.setRule(headerRule);
        QtCustomHeaderView* h = header();
        // setHeaderFont() overwrites m_headerFont, so the size before the first scaling is kept on
        // the header widget. From a design size of 10, ratio 1.5 gives 15 and a later ratio 2
        // gives 20, not 30.
        QVariant stored = h->property("sclHeaderFontDesignSize");
        if (!stored.isValid())
        {
            stored = m_headerFont.size();
            h->setProperty("sclHeaderFontDesignSize", stored);
        }
        if (headerRule.heightMode == 2)
        {
            const double size = stored.toDouble() * ctx.ratioY();
            // Setting the font rebuilds style sheets, so a difference too small to see is skipped.
            if (std::abs(size - m_headerFont.size()) > 0.01)
            {
                CFont f = m_headerFont;
                f.setSize(size);
                setHeaderFont(f);
            }
        }
        if (m_headerHeight > 0)
        {
            const int hh = ctx.scaleY(m_headerHeight);
            if (hh != headerHeight())
                applyHeaderHeight(hh);
        }
    }
    const CScaling& rule = alternative ? altScaling() : scaling();
    ctx.setRule(rule);
    if (m_rowHeight > 0 && rule.heightMode == 2)
    {
        // Sets the height on screen through applyRowHeight(); setRowHeight() would overwrite the
        // design height that the next pass scales from.
        const int rh = ctx.scaleY(m_rowHeight);
        if (rh != rowHeight())
            applyRowHeight(rh);
    }
    if (scaling().widthMode == 2)
    {
        ctx.setRule(scaling());
        for (int i = 0; i < static_cast<int>(m_columns.size()); ++i)
        {
            const int w = ctx.scaleX(designColumnWidth(i));
            if (w != columnWidth(i))
                setColumnWidth(i, w);
        }
    }
}

void CGrid::setFont(const CFont& f)
{
    CWidgetControl::setFont(f);
    // Without a row height of its own the grid follows the font: a pixel size of 16 and a size of
    // 12 give rows of 16 + 6 = 22.
    if (m_rowHeight <= 0)
        if (QTableView* view = tableView())
            view->verticalHeader()->setDefaultSectionSize(static_cast<int>(f.pixelSize() + 0.5 * f.size()));
}

// With a window, also empties the columns, their images and the icons, so whoever creates the grid
// again must add them again. Columns added before the first create() stay.
CSavedParams CGrid::saveParams(unsigned style)
{
    int keptHeight = kKeptHeaderHeightWithoutWindow;
    if (isWindow())
    {
        m_columns.clear();
        m_columnBkgndImages.clear();
        m_icons.clear();
        keptHeight = headerHeight();
    }
    CSavedParams saved = CWidgetControl::saveParams(style);
    // The height goes in front of the base class's values, so it has to be taken out first on
    // restoring. If the base class saved nothing the list stays empty, which the restoring side
    // reads as no height to restore.
    if (!saved.empty())
        saved.push_front(keptHeight);
    return saved;
}

void CGrid::postCreateControlAndRestoreParams(QObject* object, int ctrlId, CSavedParams& savedParams)
{
    int keptHeight = -1;
    if (!savedParams.empty())
        keptHeight = takeFrontSavedParam<int>(savedParams);
    CWidgetControl::postCreateControlAndRestoreParams(object, ctrlId, savedParams);
    // -1 stands for no saved height. One smaller than the cell font's pixel size is dropped, and
    // m_headerHeight keeps the design value in either case.
    if (keptHeight >= 0 && keptHeight != headerHeight() && keptHeight >= font().pixelSize())
    {
        if (QtCustomHeaderView* h = header())
            h->setFixedHeight(keptHeight);
        applyStyleSheet();
    }
    if (QtCustomHeaderView* h = header(); h && h->font() != m_headerFont.qFont())
        setHeaderFont(m_headerFont);
}

void CGrid::destroyWindow()
{
    // Same order as in the destructor. m_model is then null, which addColumn(), selectRow() and
    // the others take as having no model.
    CWidgetControl::destroyWindow();
    delete m_model;
    m_model = nullptr;
}

CStringUtf8 CGrid::buildStyleSheet() const
{
    CStringUtf8 text = CWidgetControl::buildStyleSheet();
    if (m_hasBkgndColor)
        text += CStringUtf8("background-color: ") + CColor::toStyleSheetText(m_bkgndColor) + "; }";
    return text;
}

void CGrid::applyStyleSheet()
{
    CWidgetControl::applyStyleSheet();
}

} // namespace Poker::scl
