#pragma once
// What the table scene's tests share: the base table skin of the content folder read into a
// poker drawing data for 2 to 10 seats, states of Hold'em tables built seat by seat, the seat
// texts and avatars the table window would set, and a scene whose outside reads (notes, level
// names, the pause switch, pop-up chat options) and listener are the test's.
#include "tablefixture.h"
#include "tablepictures.h"
#include "tableskin.h"

#include "config/valueconverters.h"
#include "gamestate/cclientgamestate.h"
#include "gui/base/cresfsdataprovider.h"
#include "gui/base/cskinsmanagerbase.h"
#include "table/cgamedatahelper.h"
#include "table/cqtcustomanimationgroup.h"
#include "table/ctablegraphicsdata.h"
#include "table/ctablegraphicsscenebase.h"
#include "table/tablegraphicsloader.h"

#include "scl/base/sclscaling.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace scenetest
{

using lum::base::CStringUtf8;
using Poker::CBaseSeat;
using Poker::CClientGameState;
using Poker::gui::CTableGraphicsSceneBase;

// Card codes: value 0 (two) .. 12 (ace), suits 0 .. 3.
constexpr int card(int value, int suit)
{
    return value * 4 + suit;
}

class CRecordingListener : public Poker::gui::ITableGraphicsSceneEvents
{
public:
    void onAnimationFinished(CTableGraphicsSceneBase* scene) override { finished.push_back(scene); }
    std::vector<CTableGraphicsSceneBase*> finished;
};

// The skin's own texts as the scene reads them.
class CSkinTexts : public Poker::gui::CSkinLS
{
public:
    explicit CSkinTexts(Poker::gui::CSkinsManagerBase& skins) : m_skins(skins) {}
    Poker::CLocalizedStringBundle& stringBundle() const override { return m_skins.m_strings; }

private:
    Poker::gui::CSkinsManagerBase& m_skins;
};

// A scene of the kind whose outside reads are the test's.
template <class Base> class CTestSceneOf : public Base
{
public:
    using Base::animationGroup;
    using Base::Base;
    using Base::cardsZ;
    using Base::m_startAnimationAtOnce;
    using Base::m_startTimer;
    using Base::onTimerFired;

    Poker::scl::CTimer* startTimer() const { return m_startTimer; }
    bool startsAtOnce() const { return m_startAnimationAtOnce; }
    // Fires the start timer through its listener operation; false without one.
    bool fireStartTimer()
    {
        if (m_startTimer == nullptr)
            return false;
        onTimerFired(m_startTimer);
        return true;
    }
    // The group held at the time (ms); the start timer fired first.
    void holdAt(int ms)
    {
        fireStartTimer();
        if (animationGroup() != nullptr)
        {
            animationGroup()->pause();
            animationGroup()->setCurrentTime(ms);
        }
    }
    // Runs the group to its end.
    void finish()
    {
        fireStartTimer();
        if (animationGroup() != nullptr)
            animationGroup()->setCurrentTime(animationGroup()->totalDuration());
    }

    bool quickDeal = false;
    bool isQuickDeal() const override { return quickDeal || Base::isQuickDeal(); }

    std::map<uint32_t, CStringUtf8> notes;
    std::map<uint32_t, CStringUtf8> levelNames;
    std::vector<Poker::CTablePlayerInfo> players;
    bool pauseSuppressed = false;
    bool popupsOff = false;
    std::set<uint32_t> hiddenPopups;

protected:
    CStringUtf8 playerNoteText(uint32_t playerId) const override
    {
        const auto it = notes.find(playerId);
        return it == notes.end() ? CStringUtf8() : it->second;
    }
    CStringUtf8 playerLevelName(uint32_t level) const override
    {
        const auto it = levelNames.find(level);
        return it == levelNames.end() ? CStringUtf8() : it->second;
    }
    bool isStepPauseSuppressed() const override { return pauseSuppressed; }
    bool arePopupChatsDisabled() const override { return popupsOff; }
    bool isPlayerPopupChatHidden(uint32_t playerId) const override
    {
        return hiddenPopups.count(playerId) != 0;
    }
    std::vector<Poker::CTablePlayerInfo> loadTablePlayers() const override { return players; }
};

using CTestScene = CTestSceneOf<CTableGraphicsSceneBase>;

// The item and its children painted alone over a transparent scene.
inline void paintTree(QPainter& painter, QGraphicsItem* item)
{
    if (!item->isVisible() || item->opacity() <= 0.0)
        return;
    painter.save();
    painter.setTransform(item->sceneTransform(), true);
    QStyleOptionGraphicsItem option;
    option.exposedRect = item->boundingRect();
    item->paint(&painter, &option, nullptr);
    painter.restore();
    for (QGraphicsItem* child : item->childItems())
        paintTree(painter, child);
}

// The scene rectangle the item inks (alpha of a quarter or more); empty when it draws nothing.
inline QRect drawnRect(QGraphicsItem* item, const QRectF& sceneRect)
{
    if (item == nullptr)
        return QRect();
    QImage image(sceneRect.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(-sceneRect.topLeft());
        paintTree(painter, item);
    }
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
    {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) >= 64)
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0)
        return QRect();
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(sceneRect.topLeft().toPoint());
}

// Every seat of the state with a status rating, the pro and share-prize marks.
inline void withAllBadges(Poker::CClientGameStateBase& s)
{
    for (Poker::CClientSeat& seat : s.m_seats)
    {
        seat.m_level = 3;
        seat.m_stateFlags |= CBaseSeat::kMarkO | CBaseSeat::kSharePrize;
    }
}

// The badges by the plates (ratings, notes icons, pro and share-prize marks) that paint over a
// seat's cards, nick, stack, turn's seconds or move badge, as painted, one line each.
inline std::vector<std::string> badgeOverlaps(CTableGraphicsSceneBase& s)
{
    const QRectF all = s.scene()->sceneRect();
    struct CDrawn
    {
        std::string what;
        QImage ink;
    };
    const auto inked = [&](QGraphicsItem* item)
    {
        QImage image(all.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(-all.topLeft());
        paintTree(painter, item);
        return image;
    };
    std::vector<CDrawn> badges, others;
    const auto add =
        [&](std::vector<CDrawn>& to, const CTableGraphicsSceneBase::ItemMap& map, const char* what)
    {
        for (const auto& [seat, item] : map)
            if (item != nullptr && item->isVisible())
                to.push_back({std::string(what) + " of seat " + std::to_string(seat), inked(item)});
    };
    add(badges, s.m_ratings, "rating");
    add(badges, s.m_notesIcons, "notes icon");
    add(badges, s.m_proPlayerMarks, "pro mark");
    add(badges, s.m_sharePrizeMarks, "share-prize mark");
    add(others, s.m_actionBalloons, "move badge");
    add(others, s.m_nickTexts, "nick");
    add(others, s.m_timeBarTexts, "turn's seconds");
    add(others, s.m_stackTexts, "stack");
    for (const auto* cards : {&s.m_hiddenCards, &s.m_shownCards, &s.m_allCards})
        for (const auto& [seat, list] : *cards)
            for (const auto& card : list)
                if (card.item != nullptr && card.item->isVisible())
                    others.push_back({"a card of seat " + std::to_string(seat), inked(card.item)});
    std::vector<std::string> found;
    if (badges.empty())
        found.push_back("no badges drawn");
    for (const CDrawn& badge : badges)
        for (const CDrawn& other : others)
        {
            // A faded card counts: its place is taken all the same.
            int shared = 0;
            for (int y = 0; y < badge.ink.height(); ++y)
            {
                const auto* a = reinterpret_cast<const QRgb*>(badge.ink.constScanLine(y));
                const auto* b = reinterpret_cast<const QRgb*>(other.ink.constScanLine(y));
                for (int x = 0; x < badge.ink.width(); ++x)
                    shared += qAlpha(a[x]) >= 96 && qAlpha(b[x]) >= 48 ? 1 : 0;
            }
            // A few pixels of two antialiased edges may touch.
            if (shared > 4)
                found.push_back("the " + badge.what + " on " + other.what + " (" + std::to_string(shared) +
                                " px)");
        }
    return found;
}

inline const char* const kNicks[] = {"Rosalind", "Bartholomew", "Chen Wei", "Dolores",  "Eberhardt",
                                     "Fatima",   "Grzegorz",    "Hana",     "Ignatius", "Juniper"};

class SceneTest : public tabletest::TableModelTest
{
protected:
    static constexpr uint32_t kFirstPlayer = Poker::testsupport::CTableFixtures::kClientPlayerId;

    void SetUp() override
    {
        TableModelTest::SetUp();
        Poker::setDefaultConverters();
        Poker::gui::CResFSDataProvider::setContentFolder(utf8(tableskin::contentDir() + "/"));
        m_table.loadSkin(utf8(tableskin::skinDir() + "/"));
        m_background.loadSkin(utf8(tableskin::contentDir() + "/skins/table_background/base/"));
        m_felt.loadSkin(utf8(tableskin::contentDir() + "/skins/felt/base/"));
        m_cards.loadSkin(utf8(tableskin::contentDir() + "/skins/cards/base/"));
        m_back.loadSkin(utf8(tableskin::contentDir() + "/skins/card_back/base/"));
    }
    void TearDown() override
    {
        m_scenes.clear();
        m_data.clear();
        m_helpers.clear();
        TableModelTest::TearDown();
    }

    static CStringUtf8 utf8(const QString& text) { return CStringUtf8(text.toUtf8().toStdString()); }

    Poker::gui::CGameDataHelper& helper(uint64_t seats, uint32_t tournament = 0, uint32_t flags = 0,
                                        int32_t gameType = 'H')
    {
        Poker::CTableInfoPermanent table = m_fixtures.addCashTable(
            Poker::testsupport::CTableFixtures::kCashTableId, gameType, 'U', 5, 10, seats);
        table.m_tour = tournament;
        table.m_flags = flags;
        m_helpers.push_back(std::make_unique<Poker::gui::CGameDataHelper>(table, 0, false));
        return *m_helpers.back();
    }

    // The skin's table of the helper's seat count, read as the window reads it.
    Poker::gui::CTableGraphicsData& load(Poker::gui::CGameDataHelper& h, const char* element = "/table",
                                         const char* background = "background")
    {
        m_data.push_back(std::make_unique<Poker::gui::CTableGraphicsData>(h, false));
        Poker::gui::CTableGraphicsData& data = *m_data.back();
        Poker::scl::CScaling rule;
        Poker::gui::loadTableGraphics(m_table, m_background, m_felt, m_cards, m_back, data, element,
                                      data.maxPlayers(), background, rule);
        return data;
    }

    // A Hold'em hand before the flop: every seat in, the client at seat 0 with its cards, the
    // others with two backs, the dealer at seat n-1, blinds at seats 0 and 1 and seat 2 to act.
    static CClientGameState holdem(size_t seats)
    {
        CClientGameState s(seats);
        s.m_gameType = 'H';
        s.m_potType = 'U';
        s.m_tableState = 1;
        s.m_gameId = 9001;
        s.m_tableId = Poker::testsupport::CTableFixtures::kCashTableId;
        s.m_clientIdx = 0;
        s.m_dealerIdx = seats - 1;
        s.m_activeIdx = seats > 2 ? 2 : 0;
        s.m_secPerMove = 15;
        for (size_t i = 0; i < seats; ++i)
        {
            Poker::CClientSeat& seat = s.m_seats[i];
            seat.m_playerId = kFirstPlayer + uint32_t(i);
            seat.m_nick = kNicks[i % 10];
            seat.m_cash = 1000 + 125 * static_cast<long long>(i);
            seat.m_stateFlags = CBaseSeat::kDealt;
            seat.m_cards.setCards(i == 0 ? std::vector<int>{card(12, 3), card(11, 3)}
                                         : std::vector<int>{-1, -1});
        }
        s.m_seats[0].m_bet = 5;
        s.m_seats[1 % seats].m_bet = 10;
        return s;
    }

    // What the window sets before a redraw: the drawing state, nick and stack texts, avatar
    // frames and avatars of the occupied seats, the chip stacks.
    void prepare(Poker::gui::CGameDataHelperBase& h, Poker::gui::CTableGraphicsDataBase& data,
                 const Poker::CClientGameStateBase& s)
    {
        draw(h, s);
        h.m_turnTimeLeftMs = 9000;
        for (size_t i = 0; i < s.m_seats.size(); ++i)
        {
            data.setAvatarFrameColor(i, 0);
            const Poker::CClientSeat& seat = s.m_seats[i];
            Poker::gui::CSeatGraphicsData& where = data.m_seats.at(size_t(data.mapSeatIndex(int(i))));
            if (!seat.isOccupied())
            {
                where.m_look.m_avatarImage = Poker::scl::CImageWithPoint();
                where.m_ownLook.m_avatarImage = Poker::scl::CImageWithPoint();
                continue;
            }
            data.setNickText(i, seat.m_nick);
            data.setStackText(i, h.formatFunds(seat.m_cash));
            data.setStackTextColor(i, Poker::scl::CColor(245, 197, 66));
            const bool own = i == s.m_clientIdx;
            const Poker::scl::CPosition& bg =
                own ? where.m_ownLook.m_avatarBgPos : where.m_look.m_avatarBgPos;
            Poker::scl::CImageWithPoint avatar(bg.topLeft(), avatarPicture(bg.width, bg.height, int(i)));
            (own ? where.m_ownLook : where.m_look).m_avatarImage = avatar;
        }
        data.recreateChipsImages(true);
    }

    static Poker::scl::CImage avatarPicture(int w, int h, int index)
    {
        static const QColor colours[] = {QColor("#3E7CB1"), QColor("#C0504D"), QColor("#4F9D69"),
                                         QColor("#8064A2"), QColor("#D18C2B"), QColor("#2E8B8B")};
        return Poker::testsupport::paintedImage(
            std::max(w, 1), std::max(h, 1),
            [=](QPainter& p)
            {
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(Qt::NoPen);
                p.setBrush(colours[index % 6]);
                const int d = std::min(w, h) - 6;
                p.drawEllipse(QRectF((w - d) / 2.0, (h - d) / 2.0, d, d));
                p.setBrush(QColor(255, 255, 255, 200));
                p.drawEllipse(QRectF(w / 2.0 - d / 6.0, h / 2.0 - d / 3.2, d / 3.0, d / 3.0));
                p.drawChord(QRectF(w / 2.0 - d / 3.0, h / 2.0 + d / 20.0, d / 1.5, d / 1.6), 0, 180 * 16);
            });
    }

    // A scene over the data, initialized without a parent window.
    CTestScene& scene(Poker::gui::CTableGraphicsData& data)
    {
        m_scenes.push_back(std::make_unique<CTestScene>(data, &m_skinTexts, &m_listener));
        CTestScene& s = *m_scenes.back();
        s.initialize(static_cast<QWidget*>(nullptr));
        return s;
    }

    Poker::gui::CSkinsManagerBase m_table{"TableSkin"};
    Poker::gui::CSkinsManagerBase m_background{"TableBackgroundSkin"};
    Poker::gui::CSkinsManagerBase m_felt{"FeltSkin"};
    Poker::gui::CSkinsManagerBase m_cards{"CardsSkin"};
    Poker::gui::CSkinsManagerBase m_back{"CardBackSkin"};
    CSkinTexts m_skinTexts{m_table};
    CRecordingListener m_listener;
    std::vector<std::unique_ptr<Poker::gui::CGameDataHelper>> m_helpers;
    std::vector<std::unique_ptr<Poker::gui::CTableGraphicsData>> m_data;
    std::vector<std::unique_ptr<CTestScene>> m_scenes;
};

} // namespace scenetest
