// refresh of the table scene over the base table skin at a 10-seat table: an unchanged drawing
// state (no item gets a new pixmap) and a state where one seat's bet and stack changed.
#include "benchtableskins.h"

#include "table/cgamedatahelper.h"
#include "table/ctablegraphicsdata.h"
#include "table/ctablegraphicsscenebase.h"
#include "table/tablegraphicsloader.h"

#include "config/valueconverters.h"
#include "gamestate/cclientgamestate.h"
#include "scl/base/sclimage.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

// Measures a scene refresh with nothing to change against one after a single seat's bet.
// CBenchTable keeps an editable game state; show() passes a copy of it to the helper and rebuilds
// the chips images, after which the scene can be refreshed. Texts are not part of show() and are
// set on the drawing data separately.
constexpr uint64_t kBenchSeats = 10;

// The content's base table skin, a 10-seat Hold'em hand on the turn and its scene.
struct CBenchTable : benchtable::CBenchTableData
{
    CBenchTable()
    {
        Poker::setDefaultConverters();
        skins.load(QString::fromUtf8(KAV_CONTENT_DIR));
        load(skins, 'H', 'N', kBenchSeats, "/table");
        state = Poker::CClientGameState(kBenchSeats);
        state.m_gameType = 'H';
        state.m_tableState = 1;
        state.m_clientIdx = 0;
        state.m_dealerIdx = 3;
        state.m_activeIdx = 5;
        state.m_desk.m_board = {0, 21, 34, 47};
        for (uint64_t i = 0; i < kBenchSeats; ++i)
        {
            Poker::CClientSeat& seat = state.m_seats[i];
            seat.m_playerId = 100 + uint32_t(i);
            seat.m_nick = "Player";
            seat.m_cash = 1000 + 10 * static_cast<long long>(i);
            // Bets repeat as 0, 20, 40, 60, so seat 5 starts with 20.
            seat.m_bet = 20 * static_cast<long long>(i % 4);
            seat.m_stateFlags = Poker::CBaseSeat::kDealt;
            // Seat 0, the client, has known cards; the others hold two of -1.
            seat.m_cards.setCards(i == 0 ? std::vector<int>{51, 50} : std::vector<int>{-1, -1});
            data->setNickText(i, seat.m_nick);
            data->setStackText(i, helper->formatFunds(seat.m_cash));
            data->setAvatarFrameColor(i, 0);
        }
        // Gives the helper a drawing state and the data its chips images before the scene is built
        // on them.
        show();
        scene = std::make_unique<Poker::gui::CTableGraphicsSceneBase>(*data, &texts, &listener);
        scene->initialize(static_cast<QWidget*>(nullptr));
    }
    void show()
    {
        // The helper gets its own clone, so later edits to state stay invisible to it until the
        // next show().
        helper->setDrawingState(std::shared_ptr<const Poker::CClientGameStateBase>(state.clone()));
        data->recreateChipsImages(false);
    }
    std::vector<qint64> pixmapKeys() const
    {
        std::vector<qint64> keys;
        // An item with nothing stored under key 0 yields 0. The order of the items counts in the
        // comparison too.
        for (QGraphicsItem* item : scene->scene()->items())
            keys.push_back(item->data(0).toLongLong());
        return keys;
    }

    benchtable::CBenchSkins skins;
    // Built from skins.table, so skins must be declared first. The scene comes last and is thus
    // destroyed before the texts and listener it points to.
    benchtable::CBenchSkinTexts texts{skins.table};
    benchtable::CBenchListener listener;
    Poker::CClientGameState state;
    std::unique_ptr<Poker::gui::CTableGraphicsSceneBase> scene;
};

void BM_RefreshUnchangedTenSeats(benchmark::State& state)
{
    CBenchTable table;
    // The first refresh may still fill in pixmaps, so it runs before the keys are noted and the
    // timing starts.
    table.scene->refresh(false);
    const std::vector<qint64> before = table.pixmapKeys();
    for (auto _ : state)
        table.scene->refresh(false);
    if (table.pixmapKeys() != before)
        state.SkipWithError("an unchanged table got new pixmaps");
    state.counters["items"] = double(before.size());
}
BENCHMARK(BM_RefreshUnchangedTenSeats)->Unit(benchmark::kMicrosecond);

void BM_RefreshAfterABetTenSeats(benchmark::State& state)
{
    CBenchTable table;
    long long bet = 40;
    for (auto _ : state)
    {
        // Switches between 80 and 40, starting with 80, so every pass differs from the one before.
        // The stack moves the other way, 1920 or 1960, keeping the sum at 2000.
        bet = bet == 40 ? 80 : 40;
        table.state.m_seats[5].m_bet = bet;
        table.state.m_seats[5].m_cash = 2000 - bet;
        table.data->setStackText(5, table.helper->formatFunds(table.state.m_seats[5].m_cash));
        // The time therefore includes cloning the state and rebuilding the chips images as well as
        // the refresh.
        table.show();
        table.scene->refresh(false);
    }
}
BENCHMARK(BM_RefreshAfterABetTenSeats)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return benchtable::runTableBenchmarks(argc, argv);
}
