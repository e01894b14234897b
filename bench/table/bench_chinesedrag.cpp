// One drag step of the client's Chinese-poker arrangement over the content's base table skin: a
// card dropped on a row (or back outside the rows) and the client's seat drawn again.
#include "benchtableskins.h"

#include "table/cgamedatahelper.h"
#include "table/ctablegraphicsdata.h"
#include "table/ctablegraphicsscene.h"
#include "table/tablegraphicsloader.h"

#include "config/valueconverters.h"
#include "gamestate/cclientgamestate.h"

#include <memory>
#include <vector>

namespace
{

constexpr uint64_t kBenchSeats = 3;

// An open-face table whose client (seat 0) acts with five committed cards and three new ones.
struct CBenchChineseTable : benchtable::CBenchTableData
{
    CBenchChineseTable()
    {
        Poker::setDefaultConverters();
        skins.load(QString::fromUtf8(KAV_CONTENT_DIR));
        load(skins, 'F', 'F', kBenchSeats, "/table_chinese");
        Poker::CClientGameState state(kBenchSeats);
        state.m_gameType = 'F';
        state.m_tableState = 1;
        state.m_clientIdx = 0;
        state.m_activeIdx = 0;
        for (uint64_t i = 0; i < kBenchSeats; ++i)
        {
            Poker::CClientSeat& seat = state.m_seats[i];
            seat.m_playerId = 100 + uint32_t(i);
            seat.m_nick = "Player";
            seat.m_cash = 1000;
            seat.m_stateFlags = Poker::CBaseSeat::kDealt;
        }
        Poker::CCardsSet cards(std::vector<int>{48, 36, 37, 8, 9, 30, 11, 45});
        cards.setChineseHandSize(0, 1);
        cards.setChineseHandSize(1, 2);
        cards.setChineseHandSize(2, 2);
        state.m_seats[0].m_cards = cards;
        helper->setDrawingState(std::shared_ptr<const Poker::CClientGameStateBase>(state.clone()));
        data->onClientCardsChanged();
        scene = std::make_unique<Poker::gui::CTableGraphicsScene>(*data, &texts, &listener);
        scene->initialize(static_cast<QWidget*>(nullptr));
        scene->refresh(true);
    }
    // The middle of the client's middle row in scene coordinates.
    Poker::scl::CPoint middleRow() const
    {
        const int w = data->m_ownSecondSetImage.cellWidth();
        const int h = data->m_ownSecondSetImage.cellHeight();
        Poker::scl::CPosition grid =
            data->m_seats.at(size_t(data->mapSeatIndex(0))).m_ownLook.m_shownCardsPos;
        grid.width = 5 * w;
        grid.height = 3 * h;
        return Poker::scl::CPoint(grid.left() + grid.width / 2, grid.top() + h + h / 2);
    }

    benchtable::CBenchSkins skins;
    benchtable::CBenchSkinTexts texts{skins.table};
    benchtable::CBenchListener listener;
    std::unique_ptr<Poker::gui::CTableGraphicsScene> scene;
};

// Each step drags the first new card onto the middle row or back out of it, then draws the seat.
void BM_ChineseDragStep(benchmark::State& state)
{
    CBenchChineseTable table;
    const int card = table.data->m_unplacedCards.front();
    const Poker::scl::CPoint row = table.middleRow();
    const Poker::scl::CPoint outside(-500, -500);
    bool placed = false;
    for (auto _ : state)
    {
        table.data->startCardDrag(card, Poker::scl::CPoint(4, 4));
        table.data->dropDraggedCard(placed ? outside : row);
        table.scene->updateOwnChineseCards();
        placed = !placed;
    }
    if (table.data->arrangedCount() != 8)
        state.SkipWithError("the drag lost a card");
}
BENCHMARK(BM_ChineseDragStep)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return benchtable::runTableBenchmarks(argc, argv);
}
