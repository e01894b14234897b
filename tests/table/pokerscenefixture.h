#pragma once
// What the poker scene's tests share: the base table skin read as a poker or Chinese-poker
// table, a poker scene whose outside reads and mouse are the test's, and lookups of its items.
#include "scenefixture.h"

#include "table/cqtgraphicscustompixmapitem.h"
#include "table/cqtgraphicscustomtextitem.h"
#include "table/ctablegraphicsscene.h"

#include <QGraphicsItem>

#include <algorithm>
#include <memory>
#include <vector>

namespace pokerscenetest
{

using namespace scenetest;
using Poker::CCardsSet;
using Poker::CClientSeat;
using Poker::gui::CTableGraphicsData;
using Poker::gui::CTableGraphicsScene;
using Poker::testsupport::CTableFixtures;

class CPokerTestScene : public CTestSceneOf<CTableGraphicsScene>
{
public:
    using CTestSceneOf<CTableGraphicsScene>::CTestSceneOf;
    using CTableGraphicsScene::sizedToImage;
    Poker::scl::CPoint mouse;

protected:
    Poker::scl::CPoint dragMousePosition() const override { return mouse; }
};

// The card set of the codes with three rows of the given sizes in front.
inline CCardsSet rows(const std::vector<int>& codes, uint64_t front, uint64_t middle, uint64_t back)
{
    CCardsSet set(codes);
    set.setChineseHandSize(0, front);
    set.setChineseHandSize(1, middle);
    set.setChineseHandSize(2, back);
    return set;
}

inline std::string itemText(const QGraphicsItem* item)
{
    const auto* text = dynamic_cast<const Poker::gui::CQtGraphicsCustomTextItem*>(item);
    return text == nullptr ? std::string() : text->graphicsText().rawText().toStdString();
}

class PokerSceneTest : public SceneTest
{
protected:
    void TearDown() override
    {
        m_pokerScenes.clear();
        SceneTest::TearDown();
    }

    // A helper over the recording model's stores (stored states are found by game id).
    Poker::gui::CGameDataHelper& storedHelper(uint64_t seats, int32_t gameType)
    {
        Poker::CTableInfoPermanent table =
            m_fixtures.addCashTable(CTableFixtures::kCashTableId, gameType, 'U', 5, 10, seats);
        m_helpers.push_back(
            std::make_unique<Poker::gui::CGameDataHelper>(table, 0, false, &m_model, &m_model));
        return *m_helpers.back();
    }

    // The skin's table for the state's game: "/table_chinese" for the Chinese family.
    CTableGraphicsData& table(const CClientGameState& s, uint32_t tournament = 0)
    {
        m_h = &helper(s.m_seats.size(), tournament, 0, s.m_gameType);
        const bool chinese = Poker::CGameParameters::isChineseFamilyGame(s.m_gameType);
        m_d = &load(*m_h, chinese ? "/table_chinese" : "/table");
        prepare(*m_h, *m_d, s);
        return *m_d;
    }

    CPokerTestScene& pokerScene(CTableGraphicsData& data)
    {
        m_pokerScenes.push_back(std::make_unique<CPokerTestScene>(data, &m_skinTexts, &m_listener));
        CPokerTestScene& s = *m_pokerScenes.back();
        s.initialize(static_cast<QWidget*>(nullptr));
        return s;
    }

    // Table and scene with the whole scene drawn.
    CPokerTestScene& drawn(const CClientGameState& s)
    {
        CPokerTestScene& scene = pokerScene(table(s));
        scene.refresh(true);
        return scene;
    }

    // A new drawing state: the helper's, the window's texts and chips, the scene's seats.
    void redraw(CPokerTestScene& scene, const CClientGameState& s)
    {
        prepare(*m_h, *m_d, s);
        scene.updateSeats();
    }

    static std::vector<QPointF> positions(const CTableGraphicsSceneBase::CardList& list)
    {
        std::vector<CTableGraphicsSceneBase::CCardItem> sorted = list;
        std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.slot < b.slot; });
        std::vector<QPointF> out;
        for (const auto& entry : sorted)
            out.push_back(entry.item->pos());
        return out;
    }

    static const CTableGraphicsSceneBase::CCardItem* slotOf(const CTableGraphicsSceneBase::CardList& list,
                                                            int slot)
    {
        for (const auto& entry : list)
            if (entry.slot == slot)
                return &entry;
        return nullptr;
    }

    Poker::gui::CGameDataHelper* m_h = nullptr;
    CTableGraphicsData* m_d = nullptr;
    std::vector<std::unique_ptr<CPokerTestScene>> m_pokerScenes;
};

} // namespace pokerscenetest
