#pragma once
// The table-graphics loader over skins written into a temporary content folder: a table skin
// whose layout holds the test's description, and the background, felt, cards and card-back skins
// with the pictures the loader looks for beside them.

#include "drawingfixture.h"
#include "skintree.h"

#include "config/valueconverters.h"
#include "gui/base/cresfsdataprovider.h"
#include "gui/base/cskinsmanagerbase.h"
#include "table/ctablegraphicsdata.h"
#include "table/tablegraphicsloader.h"

#include "scl/base/sclscaling.h"

#include <QColor>
#include <QImage>

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace tabletest
{

// A solid picture element of the given size.
inline std::string solid(int w, int h, const char* colour = "#00FF00")
{
    return "w='" + std::to_string(w) + "' h='" + std::to_string(h) + "' color='" + colour + "'";
}

// The sections a description needs to load: second sets (also for Chinese poker) and a card set
// cut from the deck of 14 x 4 cells of 6 x 8, the mini card as back, the rakes and one player.
inline std::string cardsSection(const std::string& extra = "")
{
    return "<cards><second_set cols='14' rows='4'><img src='deck.png'/></second_set>"
           "<second_set_chinese cols='14' rows='4'><img src='deck.png'/></second_set_chinese>"
           "<set cols='14' rows='4'><img src='deck.png'/></set><minicard src='back.png'/><params/>"
           "<cards-expand-chinese x='0' y='0'/>" +
           extra + "</cards>";
}
inline std::string chipsSection(const std::string& extra = "")
{
    return "<chips><rake><pos x='5' y='6'/></rake><rake-chinese><pos x='7' y='8'/></rake-chinese>" + extra +
           "</chips>";
}
inline const char* const kPlayer = "<player id='0'/>";

class LoaderTest : public TableModelTest
{
protected:
    void SetUp() override
    {
        TableModelTest::SetUp();
        // Pictures outside the table skin's folder are read inside the content folder.
        Poker::gui::CResFSDataProvider::setContentFolder(m_tree.content());
        // The player actions the balloons name.
        std::vector<lum::base::CStringUtf8> keys;
        Poker::playerActionConverter().getKeys(keys);
        for (const lum::base::CStringUtf8& key : keys)
            m_savedActions.push_back(Poker::playerActionConverter().findByKey(key));
        Poker::playerActionConverter().setItems({Poker::CValueTextItem(0, "pa.none", "None", "%1"),
                                                 Poker::CValueTextItem(1, "pa.fold", "Fold", "%1"),
                                                 Poker::CValueTextItem(2, "pa.check", "Check", "%1"),
                                                 Poker::CValueTextItem(3, "pa.call", "Call", "%1")});
        writeDeck("content/cards/face/classic/deck.png");
        m_tree.writePng("content/cards/back/blue/back.png", 6, 8, Qt::blue);
        m_tree.makeSkin("cards", "classic");
        m_tree.makeSkin("card_back", "blue");
        m_tree.makeSkin("table_background", "green");
        m_tree.makeSkin("felt", "velvet");
        m_cards.loadSkin(m_tree.skin("cards", "classic"));
        m_back.loadSkin(m_tree.skin("card_back", "blue"));
        m_background.loadSkin(m_tree.skin("table_background", "green"));
        m_felt.loadSkin(m_tree.skin("felt", "velvet"));
    }

    void TearDown() override
    {
        Poker::gui::CResFSDataProvider::setContentFolder(CStringUtf8());
        Poker::playerActionConverter().setItems(m_savedActions);
        TableModelTest::TearDown();
    }

    // A deck of 14 x 4 cells of 6 x 8, cell (c, r) in cellColour(c, r).
    void writeDeck(const QString& relative) const
    {
        QImage image(14 * 6, 4 * 8, QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixelColor(x, y, cellColour(x / 6, y / 8));
        QDir().mkpath(QFileInfo(m_tree.path(relative)).path());
        ASSERT_TRUE(image.save(m_tree.path(relative), "PNG"));
    }
    static QColor cellColour(int c, int r) { return QColor(c * 17, r * 60, 200); }

    // The table skin "t1" whose layout holds the description (and `tableExtra` beside it under
    // the table element), loaded.
    void writeSkin(const std::string& description, const std::string& tableExtra = "",
                   const std::string& tableElement = "table")
    {
        m_xml = "<skin><" + tableElement + ">" + tableExtra + "<tablegraphics>" + description +
                "</tablegraphics></" + tableElement + "></skin>";
        guitest::SkinParts parts;
        parts.resXml = m_xml.c_str();
        parts.strings = "table-graphics-loader.error:=Broken %1: %2\n"
                        "table-graphics-loader.error.player-template-id:=No player template %1\n"
                        "dlg.table.tablegraphics.pot-label:=Pot\n"
                        "dlg.table.tablegraphics.rake-label:=Rake\n";
        m_tree.makeSkin("table", "t1", parts);
        m_table.loadSkin(m_tree.skin("table", "t1"));
    }

    // A new drawing data of the table with the game type and seats.
    std::unique_ptr<Poker::gui::CTableGraphicsData> newData(int32_t gameType = 'H', uint64_t seats = 6,
                                                            uint32_t flags = 0, bool replay = false)
    {
        Poker::CTableInfoPermanent table = m_fixtures.addCashTable(
            Poker::testsupport::CTableFixtures::kCashTableId, gameType, 'U', 5, 10, seats);
        table.m_flags |= flags;
        m_helpers.push_back(std::make_unique<Poker::gui::CGameDataHelper>(table, 0, replay));
        return std::make_unique<Poker::gui::CTableGraphicsData>(*m_helpers.back(), replay);
    }

    void load(Poker::gui::CTableGraphicsDataBase& data, const char* background = "background",
              const char* tablePath = "/table")
    {
        Poker::gui::loadTableGraphics(m_table, m_background, m_felt, m_cards, m_back, data, tablePath,
                                      data.maxPlayers(), background, m_rule);
    }

    // The text of the error that ends the load; empty when it loads.
    std::string loadError(Poker::gui::CTableGraphicsDataBase& data, const char* background = "background",
                          const char* tablePath = "/table")
    {
        try
        {
            load(data, background, tablePath);
        }
        catch (const std::exception& e)
        {
            return e.what();
        }
        return std::string();
    }

    // The loader error's text for the detail.
    std::string loaderError(const std::string& detail) const
    {
        return "Broken " + str(m_table.resFilePath()) + ": " + detail;
    }

    guitest::CSkinTree m_tree;
    Poker::gui::CSkinsManagerBase m_table{"TableSkin"};
    Poker::gui::CSkinsManagerBase m_background{"TableBackgroundSkin"};
    Poker::gui::CSkinsManagerBase m_felt{"FeltSkin"};
    Poker::gui::CSkinsManagerBase m_cards{"CardsSkin"};
    Poker::gui::CSkinsManagerBase m_back{"CardBackSkin"};
    std::vector<std::unique_ptr<Poker::gui::CGameDataHelper>> m_helpers;
    Poker::scl::CScaling m_rule;
    std::string m_xml;
    std::vector<Poker::CValueTextItem> m_savedActions;
};

} // namespace tabletest
