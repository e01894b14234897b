#pragma once
// What the rummy scene's tests share: the base table skin's rummy table read into the rummy
// drawing data, rummy states with the client's hand at seat 0, and a scene in a view of its own
// whose mapping of the real mouse cursor the dragged card follows.
#include "scenefixture.h"

#include "gamestate/crummyclientgamestate.h"
#include "table/cgamedatahelperrummy.h"
#include "table/cqtgraphicscustomtextitem.h"
#include "table/ctablegraphicsdatarummy.h"
#include "table/ctablegraphicsscenerummy.h"

#include <QGraphicsView>

#include <memory>
#include <vector>

namespace rummyscenetest
{

using namespace scenetest;
using Poker::CCardsSet;
using Poker::CRummyClientGameState;
using Poker::gui::CGameDataHelperRummy;
using Poker::gui::CTableGraphicsDataRummy;
using Poker::gui::CTableGraphicsSceneRummy;
using Poker::testsupport::CTableFixtures;

constexpr int kJoker = 52;

inline std::vector<int> handOf(int count)
{
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back(card(i % 13, i % 4));
    return out;
}

class RummySceneTest : public SceneTest
{
protected:
    void TearDown() override
    {
        m_rummyScenes.clear();
        m_rummyData.clear();
        m_rummyHelpers.clear();
        SceneTest::TearDown();
    }

    // A points rummy table of the seats ('A' unless given) with the table flags.
    CTableGraphicsDataRummy& table(uint64_t seats, uint32_t flags = 0, int32_t gameType = 'A')
    {
        Poker::CTableInfoPermanent info =
            m_fixtures.addCashTable(CTableFixtures::kCashTableId, gameType, 'F', 5, 10, seats);
        info.m_flags = flags;
        m_rummyHelpers.push_back(std::make_unique<CGameDataHelperRummy>(info, 0, false));
        m_h = m_rummyHelpers.back().get();
        m_rummyData.push_back(std::make_unique<CTableGraphicsDataRummy>(*m_h, false));
        m_d = m_rummyData.back().get();
        Poker::scl::CScaling rule;
        Poker::gui::loadTableGraphics(m_table, m_background, m_felt, m_cards, m_back, *m_d, "/table_rummy",
                                      m_d->maxPlayers(), "background", rule);
        return *m_d;
    }

    // The client at seat 0 holds the hand, every other seat 13 backs; a seven is wild.
    static CRummyClientGameState state(size_t seats, const std::vector<int>& hand)
    {
        CRummyClientGameState s(seats);
        s.m_gameType = 'A';
        s.m_tableState = 1;
        s.m_gameId = 7001;
        s.m_tableId = CTableFixtures::kCashTableId;
        s.m_clientIdx = 0;
        s.m_activeIdx = 0;
        s.m_wildJoker = card(5, 1);
        s.m_openDeck.push_back({card(9, 2), 1});
        for (size_t i = 0; i < seats; ++i)
        {
            Poker::CClientSeat& seat = s.m_seats[i];
            seat.m_playerId = kFirstPlayer + uint32_t(i);
            seat.m_nick = kNicks[i % 10];
            seat.m_cash = 1000;
            seat.m_stateFlags = CBaseSeat::kDealt;
            seat.m_cards.setCards(i == 0 ? hand : std::vector<int>(13, -1));
        }
        return s;
    }

    // What the window does with a new state: the drawing state, the texts, the client's hand.
    void show(const CRummyClientGameState& s)
    {
        prepare(*m_h, *m_d, s);
        if (s.m_clientIdx < s.m_seats.size())
            m_d->updateClientCards(s.m_seats[s.m_clientIdx].m_cards);
    }

    // A scene over the data in a view of the scene's size.
    CTableGraphicsSceneRummy& scene(const CRummyClientGameState& s)
    {
        show(s);
        m_rummyScenes.push_back(std::make_unique<CTableGraphicsSceneRummy>(*m_d, &m_skinTexts, &m_listener));
        CTableGraphicsSceneRummy& scene = *m_rummyScenes.back();
        scene.initialize(static_cast<QWidget*>(nullptr));
        scene.view()->resize(m_d->width(), m_d->height());
        scene.refresh(true);
        return scene;
    }

    // The client's card items: the list the base scene draws the own seat's cards in.
    CTableGraphicsSceneBase::CardList& hand(CTableGraphicsSceneRummy& scene)
    {
        return m_d->m_cardsParams.divideHidden ? scene.m_shownCards[0] : scene.m_allCards[0];
    }

    static QGraphicsItem* slotItem(const CTableGraphicsSceneBase::CardList& list, int slot)
    {
        for (const auto& entry : list)
            if (entry.slot == slot)
                return entry.item;
        return nullptr;
    }

    static QImage itemImage(const QGraphicsItem* item)
    {
        const auto* pixmap = dynamic_cast<const QGraphicsPixmapItem*>(item);
        return pixmap == nullptr ? QImage()
                                 : pixmap->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    }

    static QImage picture(const Poker::scl::CImage& image)
    {
        return image.qPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    }

    static std::string itemText(const QGraphicsItem* item)
    {
        const auto* text = dynamic_cast<const Poker::gui::CQtGraphicsCustomTextItem*>(item);
        return text == nullptr ? std::string() : text->graphicsText().rawText().toStdString();
    }

    CGameDataHelperRummy* m_h = nullptr;
    CTableGraphicsDataRummy* m_d = nullptr;
    std::vector<std::unique_ptr<CGameDataHelperRummy>> m_rummyHelpers;
    std::vector<std::unique_ptr<CTableGraphicsDataRummy>> m_rummyData;
    std::vector<std::unique_ptr<CTableGraphicsSceneRummy>> m_rummyScenes;
};

} // namespace rummyscenetest
