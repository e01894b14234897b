#pragma once
// What the table benchmarks share: the five skins a table-graphics description reads, loaded
// from a content folder, and the entry that runs the benchmarks in an offscreen application.
#include "gui/base/cresfsdataprovider.h"
#include "gui/base/cskinls.h"
#include "gui/base/cskinsmanagerbase.h"
#include "table/cgamedatahelper.h"
#include "table/ctablegraphicsdata.h"
#include "table/itablegraphicssceneevents.h"
#include "table/tablegraphicsloader.h"

#include "scl/base/sclimage.h"

#include <QApplication>
#include <QString>

#include <benchmark/benchmark.h>

#include <memory>

namespace benchtable
{

inline lum::base::CStringUtf8 utf8(const QString& text)
{
    return lum::base::CStringUtf8(text.toUtf8().constData());
}

struct CBenchSkins
{
    // The content folder becomes the resources' folder; the table skin is the folder below its
    // "skins/", the other four are the "base" ones.
    void load(const QString& content, const char* tableSkin = "table/base")
    {
        Poker::gui::CResFSDataProvider::setContentFolder(utf8(content + "/"));
        const QString skins = content + "/skins/";
        table.loadSkin(utf8(skins + tableSkin + "/"));
        background.loadSkin(utf8(skins + "table_background/base/"));
        felt.loadSkin(utf8(skins + "felt/base/"));
        cards.loadSkin(utf8(skins + "cards/base/"));
        back.loadSkin(utf8(skins + "card_back/base/"));
    }

    Poker::gui::CSkinsManagerBase table{"TableSkin"};
    Poker::gui::CSkinsManagerBase background{"TableBackgroundSkin"};
    Poker::gui::CSkinsManagerBase felt{"FeltSkin"};
    Poker::gui::CSkinsManagerBase cards{"CardsSkin"};
    Poker::gui::CSkinsManagerBase back{"CardBackSkin"};
};

// A cash table's record (blinds 5/10, money 'R'), its game data helper and its drawing data read
// from the skins' description element.
struct CBenchTableData
{
    void load(CBenchSkins& skins, int32_t gameType, int32_t potType, uint64_t seats, const char* element)
    {
        info.m_tableId = 1;
        info.m_gameType = gameType;
        info.m_potType = potType;
        info.m_smallBlind = 5;
        info.m_bigBlind = 10;
        info.m_seats = seats;
        info.m_moneyType = 'R';
        helper = std::make_unique<Poker::gui::CGameDataHelper>(info, 0, false, nullptr, nullptr);
        data = std::make_unique<Poker::gui::CTableGraphicsData>(*helper, false);
        Poker::scl::CScaling rule;
        Poker::gui::loadTableGraphics(skins.table, skins.background, skins.felt, skins.cards, skins.back,
                                      *data, element, seats, "background", rule);
    }

    Poker::CTableInfoPermanent info;
    std::unique_ptr<Poker::gui::CGameDataHelper> helper;
    std::unique_ptr<Poker::gui::CTableGraphicsData> data;
};

// A scene listener that ignores the ends of animations.
struct CBenchListener : Poker::gui::ITableGraphicsSceneEvents
{
    void onAnimationFinished(Poker::gui::CTableGraphicsSceneBase* /*scene*/) override {}
};

// The table skin's own texts as a scene reads them.
struct CBenchSkinTexts : Poker::gui::CSkinLS
{
    explicit CBenchSkinTexts(Poker::gui::CSkinsManagerBase& skins) : m_skins(skins) {}
    Poker::CLocalizedStringBundle& stringBundle() const override { return m_skins.m_strings; }
    Poker::gui::CSkinsManagerBase& m_skins;
};

// main of a table benchmark: pictures need a GUI application (offscreen unless set).
inline int runTableBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Poker::scl::CImage::clearCaches();
    return 0;
}

} // namespace benchtable
