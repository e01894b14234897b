// Painting of 200 "adjust-font" text items of the table scene whose nick names start at 30 px
// and shrink until they fit their 110 x 22 boxes, into an 800 x 600 picture; and the same items
// when every text already fits at its own size.
#include "benchtableskins.h"

#include "table/cqtgraphicscustomtextitem.h"

#include "scl/base/sclfont.h"
#include "scl/base/sclgraphicstext.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Paints text items straight through a QPainter, with no scene or view around them. makeItems()
// prepares either long and short names or a plain "Bo" for each item, and paintAll() then paints
// the whole set onto one canvas in every pass. The items live through all passes, so anything they
// keep from one paint to the next shows in the result.
constexpr int kItems = 200;

std::vector<std::unique_ptr<Poker::gui::CQtGraphicsCustomTextItem>> makeItems(int pixels, bool fitting)
{
    static const char* const kNames[] = {"Rosalind Featherstonehaugh",
                                         "Maximilian",
                                         "Bo",
                                         "Aurelio Buendia",
                                         "Chanterelle_77",
                                         "Xu",
                                         "Magnus the Bold",
                                         "Leopoldina R."};
    std::vector<std::unique_ptr<Poker::gui::CQtGraphicsCustomTextItem>> items;
    for (int i = 0; i < kItems; ++i)
    {
        Poker::scl::CGraphicsText text;
        // The index makes each of the shrinking texts different: item 10 reads "Bo 10".
        text.setRawText(fitting ? "Bo" : (std::string(kNames[i % 8]) + " " + std::to_string(i)).c_str());
        // The benchmarks give sizes in pixels but CFont takes points, hence the conversion.
        text.setFont(Poker::scl::CFont("DejaVu Sans", Poker::scl::CFont::pixelsToPoints(pixels), false, false,
                                       false, Poker::scl::CFont::Antialiased,
                                       Poker::scl::CColor(240, 240, 240)));
        text.setAdjustFont(true);
        // Seven columns, 114 px apart, in rows of 20 px. Item 199 lands at 342, 560, so even the
        // 40 px high box of the fitting case ends inside the 600 px canvas.
        Poker::scl::CPosition position((i % 7) * 114, (i / 7) * 20, 110, fitting ? 40 : 22, 1, 1);
        position.fixedWidth = position.fixedHeight = true;
        text.resetAndSetPosition(position);
        auto item = std::make_unique<Poker::gui::CQtGraphicsCustomTextItem>();
        item->setGraphicsText(text);
        items.push_back(std::move(item));
    }
    return items;
}

void paintAll(benchmark::State& state, int pixels, bool fitting)
{
    const auto items = makeItems(pixels, fitting);
    QImage canvas(800, 600, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
    {
        // Cleared before the painter opens on the image; otherwise each pass would blend over the
        // last one.
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        for (const auto& item : items)
        {
            painter.save();
            // paint() draws in the item's own coordinates and no scene applies its position here.
            // Without save and restore the offsets would add up from item to item.
            painter.translate(item->pos());
            item->paint(&painter, nullptr, nullptr);
            painter.restore();
        }
    }
    state.SetItemsProcessed(state.iterations() * kItems);
    state.counters["items_per_s"] =
        benchmark::Counter(double(state.iterations()) * kItems, benchmark::Counter::kIsRate);
}

void BM_PaintAdjustFontShrinkingFrom30px(benchmark::State& state)
{
    paintAll(state, 30, false);
}
BENCHMARK(BM_PaintAdjustFontShrinkingFrom30px)->Unit(benchmark::kMillisecond);

void BM_PaintAdjustFontFittingAt12px(benchmark::State& state)
{
    paintAll(state, 12, true);
}
BENCHMARK(BM_PaintAdjustFontFittingAt12px)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchtable::runTableBenchmarks(argc, argv);
}
