// loadTableGraphics of a 10-seat table: the table-level elements, the cards, the chips, ten seat
// layouts and two player descriptions with texts, marks and balloons, into a new drawing data.
#include "benchtableskins.h"

#include "table/cgamedatahelper.h"
#include "table/ctablegraphicsdata.h"
#include "table/tablegraphicsloader.h"

#include "scl/base/sclimage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace
{

// Times the building of a ten-seat table's drawing data from a skin. A temporary content folder is
// filled with generated XML and one-colour pictures, and five skins are loaded from it before
// timing starts. Each timed pass then makes a new drawing-data object and has the loader fill it
// from those same skins. The folder object lives until the last pass is over, because the
// resources' folder is set to a path inside it.
constexpr int kBenchSeats = 10;

// Yields attributes only, so the caller opens and closes the tag: solid(12, 12) gives w='12'
// h='12' color='#336699'.
std::string solid(int w, int h)
{
    return "w='" + std::to_string(w) + "' h='" + std::to_string(h) + "' color='#336699'";
}

// The ids have to agree between sections: the seats listed under tables are placed under seats,
// and each playerId there names one of the two player elements.
std::string description()
{
    const std::string font = "<font face='DejaVu Sans' size='9'/>";
    std::string xml = "<skin><table><img name='background' " + solid(800, 600) + "/><tablegraphics>";
    xml += "<table><img " + solid(700, 400) + "/><pos x='50' y='100'/></table>";
    xml += "<pot-label><pos x='400' y='200' w='80' align='center'/>" + font + "</pot-label>";
    xml += "<pot-value><pos x='400' y='215' w='80' align='center'/>" + font + "</pot-value>";
    xml += "<infoballoons><balloon type='pa.check' " + solid(40, 20) + "/><balloon type='pa.fold' " +
           solid(40, 20) + "/></infoballoons>";
    xml += "<common_loadbar-props type='round' range='360' angleStart='270' angleProgress='1'/>"
           "<common_loadbar><img " +
           solid(60, 120) + "/><pos x='10' y='10'/></common_loadbar>";
    xml += "<cards><second_set cols='14' rows='4'><img src='deck.png'/></second_set>"
           "<set cols='14' rows='4'><img src='deck.png'/></set><minicard src='back.png'/>"
           "<params tablecardspace='4' upcardspace='20'/></cards>";
    xml += "<chips><imgm cols='14' rows='1'><img src='chips.png'/></imgm><params chip_v_spacing='3'/>"
           "<bet-chips><text vSpace='2'>" +
           font +
           "</text></bet-chips><rake><pos x='380' y='180'/></rake>"
           "<pots><pot x='380' y='240'/><pot x='300' y='240'/><pot x='460' y='240'/></pots></chips>";
    // The literal seats='10' goes together with kBenchSeats, which drives both seat loops and the
    // loader call.
    xml += "<avatars><avatar-min-size w='60' h='60'/></avatars><tables><table seats='10' "
           "client-seat-id='1'><seats>";
    for (int id = 1; id <= kBenchSeats; ++id)
        xml += "<seat id='" + std::to_string(id) + "'/>";
    xml += "</seats></table></tables><seats>";
    for (int id = 1; id <= kBenchSeats; ++id)
    {
        // Seats stand 70 apart, from x 70 for seat 1 to x 700 for seat 10, inside the 800 wide
        // background.
        const std::string x = std::to_string(id * 70);
        // The remainder gives odd seats player 1 and even seats player 0, so each player
        // description serves five seats.
        xml += "<seat id='" + std::to_string(id) + "' playerId='" + std::to_string(id % 2) + "'><pos x='" +
               x + "' y='300'/><infoimg x='" + x + "' y='320'/><owninfoimg x='" + x +
               "' y='330'/><avatar x='" + x + "' y='260'/><cards x='" + x + "' y='280'/><chips x='" + x +
               "' y='250' text-placement='right'/><dealerbutton x='" + x +
               "' y='240'/><down-card-angle>0</down-card-angle></seat>";
    }
    xml += "</seats><players>";
    for (int id = 0; id <= 1; ++id)
        xml += "<player id='" + std::to_string(id) + "'><active " + solid(120, 40) + "/><folded " +
               solid(120, 40) + "/><nicktext><pos x='0' y='4' w='120' align='center'/>" + font +
               "</nicktext><moneytext><pos x='0' y='20' w='120' align='center'/>" + font +
               "</moneytext><actiontext><pos x='0' y='-14'/>" + font +
               "</actiontext><infoballoons><balloon type='pa.check' x='0' y='-30'/><balloon type='pa.fold' "
               "x='0' y='-30'/></infoballoons><share-prize><pos x='100' y='0'/><img " +
               solid(12, 12) + "/></share-prize></player>";
    xml += "</players></tablegraphics></table></skin>";
    return xml;
}

struct CBenchContent
{
    CBenchContent()
    {
        const QString root = dir.path() + "/content/skins/";
        for (const char* kind :
             {"table/t1", "table_background/base", "felt/base", "cards/base", "card_back/base"})
        {
            // QFile creates no folders, so the path has to exist before the file is opened.
            QDir().mkpath(root + kind);
            // The file object ends with each turn of the loop, which flushes and closes res.xml
            // before the skins read it.
            QFile res(root + kind + "/res.xml");
            res.open(QIODevice::WriteOnly);
            // The temporary string from description() lives until write returns, so its pointer
            // stays valid for the call.
            res.write(QString(kind) == "table/t1" ? description().c_str() : "<skin><form/></skin>");
        }
        QDir().mkpath(dir.path() + "/content/cards/face/base");
        QDir().mkpath(dir.path() + "/content/cards/back/base");
        // 14 columns of 50 and 4 rows of 70 make 700 by 280 pixels, the grid both card sets
        // declare; a cell is then as large as back.png.
        QImage deck(14 * 50, 4 * 70, QImage::Format_ARGB32);
        deck.fill(Qt::white);
        deck.save(dir.path() + "/content/cards/face/base/deck.png");
        QImage backImage(50, 70, QImage::Format_ARGB32);
        backImage.fill(Qt::blue);
        backImage.save(dir.path() + "/content/cards/back/base/back.png");
        // One row of 14 cells, 20 by 20 pixels each, as the chips' imgm element declares.
        QImage chips(14 * 20, 20, QImage::Format_ARGB32);
        chips.fill(Qt::red);
        chips.save(root + "table/t1/chips.png");
        // Comes last, since loading reads the descriptions written above.
        skins.load(dir.path() + "/content", "table/t1");
    }

    // Declared before the skins, so it is destroyed after them; its destructor deletes the folder.
    QTemporaryDir dir;
    benchtable::CBenchSkins skins;
};

void BM_LoadTableGraphicsTenSeats(benchmark::State& state)
{
    // Made anew each time the library calls this function, but outside the timed loop.
    CBenchContent skins;
    Poker::CTableInfoPermanent table;
    table.m_tableId = 1;
    table.m_gameType = 'H';
    table.m_potType = 'N';
    table.m_smallBlind = 5;
    table.m_bigBlind = 10;
    table.m_seats = kBenchSeats;
    Poker::gui::CGameDataHelper helper(table, 0, false, nullptr, nullptr);
    Poker::scl::CScaling rule;
    for (auto _ : state)
    {
        // Construction and destruction of the drawing data fall inside the timed loop and count
        // towards each pass.
        Poker::gui::CTableGraphicsData data(helper, false);
        Poker::gui::loadTableGraphics(skins.skins.table, skins.skins.background, skins.skins.felt,
                                      skins.skins.cards, skins.skins.back, data, "/table", kBenchSeats,
                                      "background", rule);
        benchmark::DoNotOptimize(data.m_seats.data());
    }
    // One item is one whole table load.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LoadTableGraphicsTenSeats)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchtable::runTableBenchmarks(argc, argv);
}
