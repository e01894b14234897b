// A grid and a touched list of 20,000 rows from an in-memory listener: fill, scroll
// page by page painting each page, select, re-sort, update one row, and a grid reload
// with per-row heights. Times are per operation, in milliseconds.
#include "scl/private/qttouchedlistview.h"
#include "scl/ui/widgets/cgrid.h"
#include "scl/ui/widgets/cwidgettouchedlistview.h"
#include "scl/ui/widgets/cwidgetwindow.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

using namespace Poker::scl;
using lum::base::CStringUtf8;

namespace
{
constexpr int kRows = 20000;

CPosition box(int w, int h)
{
    CPosition p(0, 0, w, h);
    p.fixedWidth = p.fixedHeight = true;
    return p;
}

class CBenchWindow : public CWidgetWindow
{
public:
    CBenchWindow()
    {
        auto* w = new QWidget;
        w->resize(600, 600);
        postCreateWindow(w, 0);
    }
};

// Rows held in memory; sorting reorders an index.
class CMemoryRows : public IGridEvents, public ITouchedListViewEvents
{
public:
    CMemoryRows() : order(kRows)
    {
        std::iota(order.begin(), order.end(), 0);
        names.reserve(kRows);
        for (int i = 0; i < kRows; ++i)
            names.emplace_back(("Table " + std::to_string((i * 7919) % kRows)).c_str());
    }
    int gridRowCount(CGrid*) override { return gridRows; }
    CStringUtf8 gridRowColData(CGrid*, int row, const CStringUtf8& id) override
    {
        const int r = order[static_cast<size_t>(row)];
        return id == "name" ? names[static_cast<size_t>(r)] : CStringUtf8("$1/$2");
    }
    bool gridIsSortable(CGrid*) override { return true; }
    void gridSortChanged(CGrid*, const CStringUtf8&, bool ascending) override
    {
        std::sort(order.begin(), order.end(),
                  [&](int a, int b)
                  {
                      const auto& x = names[static_cast<size_t>(a)];
                      const auto& y = names[static_cast<size_t>(b)];
                      return ascending ? x < y : y < x;
                  });
    }
    bool gridHasRowHeights(CGrid*) override { return rowHeights; }
    int gridRowHeight(CGrid*, int row, int def) override { return row % 5 == 0 ? 30 : def; }

    int listViewRowCount(ITouchedListView*) override { return listRows; }
    void listViewCellData(ITouchedListView*, int row, int, bool, CTouchedListViewCellData& data) override
    {
        data.leftText = names[static_cast<size_t>(order[static_cast<size_t>(row)])];
    }
    void listViewCellClicked(ITouchedListView*, int, int, const CPoint&) override {}

    std::vector<int> order;
    std::vector<CStringUtf8> names;
    bool rowHeights = false;
    int listRows = kRows;
    int gridRows = kRows;
};

struct CGridFixture
{
    CGridFixture() : grid(&rows)
    {
        grid.create(&form, box(500, 400), CFont(), CFont(), 0, 1);
        grid.addColumn("Name", "name", 200, 0, 0, 0, CColor(0, 0, 0), false);
        grid.addColumn("Stakes", "stakes", 100, 2, 0, 2, CColor(0, 0, 0), false);
        form.qWidget()->show();
    }
    CBenchWindow form;
    CMemoryRows rows;
    CGrid grid;
};

struct CListFixture
{
    CListFixture() : list(&rows, false)
    {
        CTouchedListViewCellDesc& d = list.cellDesc("row");
        d.size = CSize(400, 40);
        d.normalColor = CColor(250, 250, 250, 255);
        d.leftText.position = CPosition(10, 0, 300, 40);
        list.create(&form, box(400, 400), CFont(), 0, 1);
        form.qWidget()->show();
    }
    CBenchWindow form;
    CMemoryRows rows;
    CWidgetTouchedListView list;
};

void paint(QWidget* w, QImage& canvas)
{
    w->render(&canvas, QPoint(), QRegion(), QWidget::DrawChildren);
}

void BM_GridFill(benchmark::State& state)
{
    CGridFixture f;
    for (auto _ : state)
        f.grid.applySortIndicator();
}

void BM_GridScrollPages(benchmark::State& state)
{
    CGridFixture f;
    f.grid.applySortIndicator();
    QTableView* view = f.grid.tableView();
    QImage canvas(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QScrollBar* bar = view->verticalScrollBar();
    const int page = view->viewport()->height();
    for (auto _ : state)
    {
        // One page: move by a viewport and paint it.
        int value = bar->value() + page;
        if (value > bar->maximum())
            value = 0;
        bar->setValue(value);
        paint(view->viewport(), canvas);
    }
}

void BM_GridSelect(benchmark::State& state)
{
    CGridFixture f;
    f.grid.applySortIndicator();
    int row = 0;
    for (auto _ : state)
    {
        f.grid.selectRow(row);
        row = (row + 997) % kRows;
    }
}

void BM_GridResort(benchmark::State& state)
{
    CGridFixture f;
    bool ascending = true;
    for (auto _ : state)
    {
        f.grid.setSortColumn("name", ascending);
        ascending = !ascending;
    }
}

void BM_GridUpdateRow(benchmark::State& state)
{
    CGridFixture f;
    f.grid.applySortIndicator();
    for (auto _ : state)
        f.grid.updateRow(10);
}

void BM_GridReloadWithRowHeights(benchmark::State& state)
{
    CGridFixture f;
    f.rows.rowHeights = true;
    f.rows.gridRows = static_cast<int>(state.range(0));
    for (auto _ : state)
        f.grid.applySortIndicator();
}

void BM_ListFill(benchmark::State& state)
{
    CListFixture f;
    for (auto _ : state)
        f.list.updateAllRows();
}

// The first fill: the view and one cell per row are made.
void BM_ListCreate(benchmark::State& state)
{
    CBenchWindow form;
    CMemoryRows rows;
    rows.listRows = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        auto list = std::make_unique<CWidgetTouchedListView>(&rows, false);
        list->cellDesc("row").size = CSize(400, 40);
        list->create(&form, box(400, 400), CFont(), 0, 1);
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
}

void BM_ListScrollPages(benchmark::State& state)
{
    CListFixture f;
    QtTouchedListView* view = f.list.view();
    QImage canvas(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QGraphicsObject* port = view->listObject()->port();
    const int page = view->height();
    const int end = view->contentHeight() - page;
    for (auto _ : state)
    {
        qreal y = port->y() - page;
        if (-y > end)
            y = 0;
        port->setY(y);
        paint(view->viewport(), canvas);
    }
}

void BM_ListSelect(benchmark::State& state)
{
    CListFixture f;
    int index = 0;
    for (auto _ : state)
    {
        f.list.setSelectedIndex(index);
        index = (index + 997) % kRows;
    }
}

void BM_ListResort(benchmark::State& state)
{
    CListFixture f;
    bool ascending = true;
    for (auto _ : state)
    {
        f.rows.gridSortChanged(nullptr, "name", ascending);
        f.list.updateAllRows();
        ascending = !ascending;
    }
}

void BM_ListUpdateRow(benchmark::State& state)
{
    CListFixture f;
    for (auto _ : state)
        f.list.updateRow(10);
}

} // namespace

BENCHMARK(BM_GridFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridScrollPages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridSelect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridResort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridUpdateRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridReloadWithRowHeights)->Arg(5000)->Arg(kRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListCreate)->Arg(5000)->Arg(kRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListScrollPages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListSelect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListResort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListUpdateRow)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
