// recreateChipsImages of the drawing data at a 10-seat table: an unchanged drawing state (every
// stack kept) and a state whose bets all changed (every bet stack drawn again).
#include "benchtableskins.h"

#include "table/cgamedatahelper.h"
#include "table/ctablegraphicsdata.h"

#include "gamestate/cclientgamestate.h"

#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

// Compares recreateChipsImages() on a drawing state it has already handled with one whose bets
// have all moved. CBenchTable joins a data helper with the drawing data built on it, and draw()
// gives the helper a new state whose bets follow from one base value.
constexpr int kBenchSeats = 10;

Poker::scl::CImage benchStrip()
{
    // Fourteen cells of 24 x 16, the same 14 by 1 split that loadImage is told about.
    QPixmap pixmap(14 * 24, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    for (int i = 0; i < 14; ++i)
    {
        // Hues run from 0 to 325, within the 359 that fromHsv accepts.
        p.setBrush(QColor::fromHsv(i * 25, 200, 220));
        p.drawEllipse(QRect(i * 24, 0, 23, 15));
    }
    // Painting has to end before the pixmap is handed on.
    p.end();
    Poker::scl::CImage image;
    image.setPixmap(pixmap);
    return image;
}

struct CBenchTable
{
    CBenchTable() : helper(table(), 0, false, nullptr, nullptr), data(helper, false)
    {
        data.m_chipsInfo.chipVSpacing = 3;
        data.m_chipsInfo.chipHSpacing = 2;
        data.m_chipsInfo.colVSpacing = 6;
        data.m_chipsInfo.chipsImg.loadImage(benchStrip(), 14, 1);
    }
    static Poker::CTableInfoPermanent table()
    {
        Poker::CTableInfoPermanent t;
        t.m_tableId = 1;
        t.m_gameType = 'H';
        t.m_potType = 'U';
        t.m_smallBlind = 5;
        t.m_bigBlind = 10;
        t.m_seats = kBenchSeats;
        return t;
    }
    void draw(long long betBase)
    {
        auto s = std::make_shared<Poker::CClientGameState>(kBenchSeats);
        s->m_tableState = 1;
        s->m_desk.m_rake = 40;
        s->m_pots = {12345, 678};
        for (int i = 0; i < kBenchSeats; ++i)
        {
            // A base of 1000 gives bets from 1000 at seat 0 to 2233 at seat 9; raising it by one
            // changes them all.
            s->m_seats[size_t(i)].m_bet = betBase + 137 * i;
            s->m_seats[size_t(i)].m_ante = 5;
        }
        helper.setDrawingState(s);
    }
    // Must stay ahead of data, whose constructor takes it: members are built in declaration order.
    Poker::gui::CGameDataHelper helper;
    Poker::gui::CTableGraphicsData data;
};

void BM_RecreateChipsImagesUnchanged(benchmark::State& state)
{
    CBenchTable t;
    t.draw(1000);
    // Makes the stacks once, so the loop meets nothing new.
    t.data.recreateChipsImages(false);
    for (auto _ : state)
        t.data.recreateChipsImages(false);
    state.SetItemsProcessed(state.iterations() * kBenchSeats);
}
BENCHMARK(BM_RecreateChipsImagesUnchanged);

void BM_RecreateChipsImagesChanged(benchmark::State& state)
{
    CBenchTable t;
    long long base = 1000;
    for (auto _ : state)
    {
        state.PauseTiming();
        // A new base in each pass keeps any bet from matching the previous state; building that
        // state is not timed.
        t.draw(++base);
        state.ResumeTiming();
        t.data.recreateChipsImages(false);
    }
    state.SetItemsProcessed(state.iterations() * kBenchSeats);
}
BENCHMARK(BM_RecreateChipsImagesChanged);

} // namespace

int main(int argc, char** argv)
{
    return benchtable::runTableBenchmarks(argc, argv);
}
