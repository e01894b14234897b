#pragma once
// What the tests of the poker window's Chinese-poker controls and own cards share: a window on
// the table host that records its sounds, Chinese states whose client (seat 0) arranges cards,
// and the window points of the client's rows and cards.

#include "tabledialogfixture.h"

#include "forms/table/chinese/ctablechinesehandsresultspanel.h"
#include "forms/table/window/ctabledialog.h"
#include "forms/table/window/ctablewindowfactory.h"
#include "gamestate/cclientgamestate.h"
#include "table/cgamedatahelper.h"
#include "table/ctablegraphicsdata.h"
#include "table/ctablegraphicsscenebase.h"
#include "logic/cardutils.h"
#include "scl/ui/icheckbox.h"

#include <QGraphicsView>

#include <memory>
#include <string>
#include <vector>

namespace chinesecontrolstest
{

using Poker::CClientGameState;
using Poker::scl::CPoint;

class CRecordingChineseTable : public Poker::forms::CTableDialog
{
public:
    using CTableDialog::CTableDialog;
    void playSound(int id) override { m_sounds.push_back(id); }
    std::vector<int> m_sounds;
};

class ChineseControlsTest : public tabletest::TableDialogTest
{
protected:
    static constexpr uint32_t kTableId = kavtest::CTableHost::kTableId;

    void SetUp() override
    {
        Poker::forms::registerChinesePanels(Poker::forms::tableWindowFactory());
        m_host.m_options.animation = false;
    }
    void TearDown() override { m_host.closeAll(); }

    static int card(int rank, int suit) { return Poker::makeCard(rank, suit); }

    // A table of the game (three seats, fixed limit); continuous play 'D' loads the auto-confirm box.
    CRecordingChineseTable& open(int32_t game, int32_t continuousPlay = 0)
    {
        Poker::CTableInfoPermanent table = m_host.cashTable(3, game, 'F');
        if (continuousPlay != 0)
            table.m_chineseContinuousPlay = continuousPlay;
        m_window = m_host.openAs<CRecordingChineseTable>(table);
        EXPECT_NE(m_window, nullptr) << m_host.m_boxes.texts().join(" | ").toStdString();
        m_host.m_services.m_requests.clear();
        return *m_window;
    }

    // The client's cards: the rows placed in earlier rounds, then the cards dealt this round.
    static Poker::CCardsSet rows(const std::vector<int>& front, const std::vector<int>& middle,
                                 const std::vector<int>& back, const std::vector<int>& dealt)
    {
        std::vector<int> codes = front;
        codes.insert(codes.end(), middle.begin(), middle.end());
        codes.insert(codes.end(), back.begin(), back.end());
        codes.insert(codes.end(), dealt.begin(), dealt.end());
        Poker::CCardsSet set(codes);
        if (codes.size() != dealt.size())
        {
            set.setGroupsKind(Poker::CCardsSet::GroupsChineseHands);
            set.setChineseHandSize(0, front.size());
            set.setChineseHandSize(1, middle.size());
            set.setChineseHandSize(2, back.size());
        }
        return set;
    }

    // A running hand of the game at three seats: the client (seat 0) acts with the cards, the
    // others hold backs.
    static CClientGameState arranging(int32_t game, const Poker::CCardsSet& own)
    {
        CClientGameState s(3);
        s.m_gameType = game;
        s.m_potType = 'F';
        s.m_tableId = kTableId;
        s.m_gameId = 9600;
        s.m_tableState = 1;
        s.m_roundN = 1;
        s.m_secPerMove = 15;
        s.m_clientIdx = 0;
        s.m_activeIdx = 0;
        s.m_dealerIdx = 2;
        for (size_t i = 0; i < s.m_seats.size(); ++i)
        {
            Poker::CClientSeat& seat = s.m_seats[i];
            seat.m_playerId = Poker::testsupport::CTableFixtures::kClientPlayerId + uint32_t(i);
            seat.m_nick = lum::base::CStringUtf8(("player" + std::to_string(i)).c_str());
            seat.m_cash = 1000;
            seat.m_stateFlags = Poker::CBaseSeat::kDealt;
            seat.m_cards = i == 0 ? own : Poker::CCardsSet(std::vector<int>(own.cardsCount(), -1));
        }
        return s;
    }

    // The state drawn as the window's current one, the own turn with time left.
    void show(const CClientGameState& state)
    {
        auto* helper = static_cast<Poker::gui::CGameDataHelper*>(m_window->dataHelper());
        helper->setDrawingState(std::shared_ptr<const Poker::CClientGameStateBase>(state.clone()));
        helper->m_turnTimeLeftMs = 15000;
        m_window->updateWithDrawingGameState(false, false);
    }

    Poker::gui::CTableGraphicsData& data() const
    {
        return *dynamic_cast<Poker::gui::CTableGraphicsData*>(m_window->graphicsData());
    }

    // A scene point as the window sees it.
    CPoint toWindow(const CPoint& scene) const
    {
        auto* view = qobject_cast<QGraphicsView*>(m_window->graphicsScene()->view());
        auto* widget = qobject_cast<QWidget*>(m_window->qObject());
        const QPoint inWidget =
            view->mapTo(widget, view->mapFromScene(QPointF(scene.x + 0.5, scene.y + 0.5)));
        return CPoint(inWidget.x(), inWidget.y());
    }
    // The last place of the client's row r (0 front, 1 middle, 2 back), a window point: free
    // until the row is full.
    CPoint rowPoint(int r) const
    {
        const Poker::gui::CTableGraphicsData& d = data();
        const int w = d.m_ownSecondSetImage.cellWidth();
        const int h = d.m_ownSecondSetImage.cellHeight();
        const int capacity = int(d.rowCapacity(r));
        Poker::scl::CPosition grid = d.m_seats.at(size_t(d.mapSeatIndex(0))).m_ownLook.m_shownCardsPos;
        const int shift = (5 - capacity) / 2 * w;
        return toWindow(CPoint(grid.left() + shift + capacity * w - w / 2, grid.top() + r * h + h / 2));
    }
    // A window point on the card in the hand (-1, -1: not there).
    CPoint handCardPoint(int card) const
    {
        const Poker::gui::CTableGraphicsData& d = data();
        const std::vector<int>& list = d.m_fullHandDealt ? d.m_dealtCardsOrder : d.m_unplacedCards;
        const auto layout = d.expandLayout(list.size());
        for (size_t k = 0; k < list.size(); ++k)
            if (list[k] == card)
            {
                const CPoint at = d.expandSlot(layout, k);
                return toWindow(CPoint(at.x + 2, at.y + 4));
            }
        return CPoint(-1, -1);
    }
    // A window point on the placed card (-1, -1: not placed).
    CPoint placedCardPoint(int card) const
    {
        const Poker::gui::CTableGraphicsData& d = data();
        Poker::scl::CPosition grid = d.m_seats.at(size_t(d.mapSeatIndex(0))).m_ownLook.m_shownCardsPos;
        const int w = d.m_ownSecondSetImage.cellWidth();
        const int h = d.m_ownSecondSetImage.cellHeight();
        for (int y = grid.top(); y < grid.top() + 3 * h; y += 2)
            for (int x = grid.left(); x < grid.left() + 5 * w; x += 2)
                if (d.placedCardAtPoint(CPoint(x, y)) == card)
                    return toWindow(CPoint(x, y));
        return CPoint(-1, -1);
    }

    // "PlayEx"/"PlayerCommand" requests since the last call.
    std::vector<std::string> sent()
    {
        std::vector<std::string> out;
        for (const std::string& r : m_host.m_services.m_requests)
            if (r.rfind("PlayEx", 0) == 0 || r.rfind("PlayerCommand", 0) == 0)
                out.push_back(r);
        m_host.m_services.m_requests.clear();
        return out;
    }
    static std::string command(const std::string& rest)
    {
        return "PlayerCommand " + std::to_string(kTableId) + " 0 " + rest;
    }
    static bool shown(Poker::scl::IWindow* window)
    {
        return window != nullptr && window->isWindow() && !window->isHidden();
    }

    CRecordingChineseTable* m_window = nullptr;
};

} // namespace chinesecontrolstest
