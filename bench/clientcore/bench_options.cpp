// The player's options over a settings store with 1k and 10k unrelated keys: the start-up
// reading, the reading at login, a setter that writes the store, and the saved layout names; and
// the server's option list of 1k and 10k options applied.
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappplayerlimits.h"
#include "clientcore/appmanager/cappserveroptions.h"
#include "clientcore/appmanager/cfavoriteseats.h"
#include "clientcore/appmanager/cplayernotes.h"
#include "clientcore/settings/cappsettings.h"
#include "records/player/cplayeroptioninfo.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{

using Poker::cc::CAppGameOptions;
using Poker::cc::CAppPlayerLimits;
using Poker::cc::CAppSettings;

// One stub serves both interfaces. Its player id, 4821, has to match the number in the
// "PlayerSpecificOptions/4821/" keys written below, or the readings would look under another
// player. The sending methods are empty, so no network work enters the timings.
class CBenchModel : public Poker::cc::IGameOptionsModel, public Poker::cc::IPlayerLimitsModel
{
public:
    bool isAuthorized() override { return true; }
    uint32_t playerId() override { return 4821; }
    bool configBool(const char*) override { return true; }
    uint32_t playerLevelFlags() override { return 2; }
    void sendCustomOption(const lum::base::CStringUtf8&, const lum::base::CStringUtf8&) override {}
    void removeCustomOption(const lum::base::CStringUtf8&) override {}
    void requestChangePlayerLimit(int, bool, int64_t, int, const void*) override {}
};

// A store holding the option keys, ten layouts of four tables and filler keys up to the count.
void fillStore(QTemporaryDir& dir, int keys)
{
    // QSettings applies a new path only to objects created afterwards, so this comes before the
    // CAppSettings below. Each benchmark passes its own temporary directory, which must stay alive
    // while the store is in use.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    CAppSettings settings;
    settings.setBool("Animation", false);
    settings.setBool("DisableDealerChatMessages", true);
    settings.setString("CustomColors/Color3", "#6b8cff");
    // Writes 40 keys, so each layout name occurs in four of them: layout 3, table 2 becomes
    // ".../TablesLayouts/L3/Table2/x" with the value 2.
    for (int layout = 0; layout < 10; ++layout)
        for (int table = 0; table < 4; ++table)
            settings.setInt(lum::base::CStringUtf8("PlayerSpecificOptions/4821/TablesLayouts/L" +
                                                   std::to_string(layout) + "/Table" + std::to_string(table) +
                                                   "/x"),
                            table);
    // Spreads the filler over 50 groups: key 123 goes to Group23, and 1000 keys make 20 per group,
    // 10000 make 200. With zero keys only the 43 option and layout keys are stored.
    for (int i = 0; i < keys; ++i)
        settings.setInt(
            lum::base::CStringUtf8("Filler/Group" + std::to_string(i % 50) + "/Key" + std::to_string(i)), i);
}

// Filling the store and building the options stay outside the timing. The same object loads again
// in every iteration, so from the second one on it replaces values it already holds.
void BM_LoadGameOptions(benchmark::State& state)
{
    QTemporaryDir dir;
    fillStore(dir, int(state.range(0)));
    CBenchModel model;
    CAppGameOptions options(model);
    for (auto _ : state)
        options.loadGameOptions();
}
// The two sizes differ only in unrelated keys, so a gap between their times is the cost of store
// size, not of the options.
BENCHMARK(BM_LoadGameOptions)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// With the player's keys and the older change-cash and hot-key copies present, so every step reads.
void BM_LoadPlayerOptions(benchmark::State& state)
{
    QTemporaryDir dir;
    fillStore(dir, int(state.range(0)));
    {
        // The block ends the writer's life before the options object is built and starts reading.
        CAppSettings settings;
        settings.setString("PlayerSpecificOptions/4821/HidePlayerAvatar", "12,40,77");
        settings.setBool("PlayerSpecificOptions/4821/AutoRebuyEnabled", true);
        // Unlike the two keys above, these carry no player prefix: they are the older copies,
        // stored at the top level.
        settings.setString("ChangeCashBtn2PreKey", "cbt.bb");
        settings.setDouble("ChangeCashBBValue2", 3);
        // The escapes are the macOS symbols for Shift and Command, so the reading also handles
        // text outside ASCII.
        settings.setString("TableHotKeys_FoldHotKeySequence", "\u21e7\u2318F");
        settings.setBool("ShowRatesSliderButtons", false);
    }
    CBenchModel model;
    CAppGameOptions options(model);
    for (auto _ : state)
        options.loadPlayerOptions();
}
BENCHMARK(BM_LoadPlayerOptions)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_SetHidePlayerAvatar(benchmark::State& state)
{
    QTemporaryDir dir;
    fillStore(dir, int(state.range(0)));
    CBenchModel model;
    CAppGameOptions options(model);
    uint32_t id = 0;
    for (auto _ : state)
    {
        // The modulo keeps the players within 0 to 63 however long the benchmark runs, so the
        // number of different players doesn't grow with the iteration count. For example, id 65
        // gives player 1 with hide true.
        const uint32_t player = id % 64;
        const bool hide = (id & 1) != 0;
        ++id;
        options.setHidePlayerAvatar(player, hide);
    }
}
BENCHMARK(BM_SetHidePlayerAvatar)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_TablesLayoutNames(benchmark::State& state)
{
    QTemporaryDir dir;
    fillStore(dir, int(state.range(0)));
    CBenchModel model;
    CAppPlayerLimits limits(model, nullptr);
    // The result is otherwise unused; DoNotOptimize keeps the compiler from dropping it.
    for (auto _ : state)
        benchmark::DoNotOptimize(limits.getTablesLayoutNames());
}
BENCHMARK(BM_TablesLayoutNames)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The server's full option list at login: a quarter notes (XML), the rest backlights, and the
// sets and session keys once.
void BM_ApplyReadAnswer(benchmark::State& state)
{
    QTemporaryDir dir;
    // No filler here, because the measured size is that of the list. The call is still needed to
    // point the settings at the temporary directory.
    fillStore(dir, 0);
    // These four entries come on top of the requested count, so an argument of 1000 applies 1004
    // options.
    std::vector<Poker::CPlayerOptionInfo> list{{"ChangeCashPercent2", "75"},
                                               {"TableHotKeys_FoldHotKeySequence", "F"},
                                               {"RunItTwice", "1"},
                                               {"FavoriteSeat", "6:2 9:4"}};
    for (int i = 0; i < int(state.range(0)); ++i)
    {
        // Ids start at 1, and each gets either a note or a backlight, not both: i = 0 makes a note
        // for player 1, i = 1 to 3 make backlights for players 2 to 4. An argument of 1000 gives
        // 250 notes and 750 backlights.
        const uint32_t id = uint32_t(i) + 1;
        if (i % 4 == 0)
            list.emplace_back(
                Poker::cc::playerNoteOptionKey(id),
                Poker::cc::CPlayerNote(id, "Nick", "a note", "2021-01-01 00:00:00").toXmlText());
        else
            list.emplace_back(lum::base::CStringUtf8("player_avatar_backlight_" + std::to_string(id)),
                              "#FF00FF00");
    }
    CBenchModel model;
    CAppGameOptions options(model);
    // Notes and seats are built once and declared before the server options that receive them, so
    // they outlive that object. Iterations after the first apply the list over whatever the
    // previous one left there.
    Poker::cc::CPlayerNotes notes;
    Poker::cc::CFavoriteSeats seats;
    Poker::cc::CAppServerOptions server(options, notes, seats, model);
    for (auto _ : state)
        server.applyReadAnswer(list);
}
BENCHMARK(BM_ApplyReadAnswer)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // QSettings objects built without explicit names take their identity from the application, so
    // the names are set before any benchmark opens a store. They select the file; setPath in
    // fillStore selects the folder.
    QCoreApplication::setOrganizationDomain("kavpoker.bench");
    QCoreApplication::setApplicationName("Kav Poker");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
