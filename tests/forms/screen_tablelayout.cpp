// The poker table window at every seat count of the base table skin under Xvfb, every seat taken
// with a bet and an action bubble, the player's two hole cards face up (ten and five) and the
// window's two badges shown, a main pot of a tall stack: "layout-seats-2.png" .. "layout-seats-10.png".
// The scene's bubbles, bet amounts, hole cards and the caption texts do not cover each other, the
// badges lie clear of the window's buttons, no bet lies on the logo or the pot line, the pot's
// chips, the pot line, the seat hint and the winner pop-up's start keep apart, and the dealer's
// announcements line lies clear of the bets, the pot and its chips, the logo and the board.
#include "tabledialogfixture.h"
#include "windowshot.h"

#include "gamestate/canimationevent.h"
#include "gamestate/cclientgamestate.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/widgets/cwidgetbanner.h"
#include "scl/ui/widgets/ibannerwebview.h"
#include "table/cgamedatahelper.h"
#include "table/ctablegraphicsdatabase.h"
#include "table/ctablegraphicsscenebase.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

namespace tabletest
{
namespace
{

// A banner's web view showing the first picture of its local page, as the page does.
class CPicturePageView : public Poker::scl::IBannerWebView
{
public:
    explicit CPicturePageView(QWidget* parent) : m_label(new QLabel(parent)) {}
    ~CPicturePageView() override { delete m_label; }

    QWidget* widget() override { return m_label; }
    void setDelegate(Poker::scl::CBannerUiDelegate*) override {}
    void setDrawsBackground(bool) override {}
    void setHtml(const QString&, const QUrl&) override {}
    void load(const QUrl& url) override
    {
        m_url = url;
        QFile page(url.toLocalFile());
        if (!page.open(QIODevice::ReadOnly))
            return;
        const QRegularExpressionMatch picture =
            QRegularExpression(QStringLiteral("src=\"([^\"]+)\"")).match(QString::fromUtf8(page.readAll()));
        if (!picture.hasMatch())
            return;
        m_label->setScaledContents(true);
        m_label->setPixmap(QPixmap(QFileInfo(page).dir().filePath(picture.captured(1))));
    }
    lum::base::CStringUtf8 evaluateJavaScript(const QString&) override { return lum::base::CStringUtf8(); }
    void runJavaScript(const QString&) override {}
    QUrl url() const override { return m_url; }
    QString title() const override { return QString(); }

private:
    QLabel* m_label;
    QUrl m_url;
};

// Card codes: value 0 (two) .. 12 (ace), suits 0 .. 3.
constexpr int card(int value, int suit)
{
    return value * 4 + suit;
}

const char* const kNicks[] = {"Rosalind", "Bartholomew", "Chen Wei", "Dolores",  "Eberhardt",
                              "Fatima",   "Gunnhild",    "Horatio",  "Ingeborg", "Jaroslav"};

// Every seat in the hand with a bet, the player (seat 0) with the ten and five of a suit.
Poker::CClientGameState fullTable(size_t seats)
{
    Poker::CClientGameState s(seats);
    s.m_gameType = 'H';
    s.m_potType = 'U';
    s.m_tableState = 1;
    s.m_gameId = 9001;
    s.m_roundN = 1;
    s.m_tableId = kavtest::CTableHost::kTableId;
    s.m_clientIdx = 0;
    s.m_dealerIdx = seats - 1;
    s.m_activeIdx = 255;
    for (size_t i = 0; i < seats; ++i)
    {
        Poker::CClientSeat& seat = s.m_seats[i];
        seat.m_playerId = 700 + uint32_t(i);
        seat.m_nick = kNicks[i];
        seat.m_cash = 98765 + 1111 * int64_t(i);
        seat.m_bet = 1250 + 250 * int64_t(i);
        seat.m_stateFlags = Poker::CBaseSeat::kDealt;
        seat.m_cards.setCards(i == 0 ? std::vector<int>{card(8, 0), card(3, 0)} : std::vector<int>{-1, -1});
    }
    // A main pot of the tallest stack: four columns, one of five chips once the columns are joined.
    s.m_pots = {12421};
    return s;
}

// The visible scene items of a kind with their rectangles in the view.
struct CItemBox
{
    QString what;
    QRectF box;
};

class TableLayoutScreen : public TableDialogTest
{
protected:
    TableLayoutScreen()
    {
        Poker::scl::setBannerWebViewFactory([](QWidget* parent) { return new CPicturePageView(parent); });
    }
    ~TableLayoutScreen() override
    {
        m_host.closeAll();
        Poker::scl::setBannerWebViewFactory(nullptr);
    }

    static void loadBanners(Poker::forms::CTableDialog& window)
    {
        for (Poker::scl::IBanner* banner : {window.banner(), window.secondBanner()})
            if (auto* timed = dynamic_cast<Poker::scl::CWidgetBanner*>(banner))
                if (Poker::scl::CTimer* timer = timed->findTimer(Poker::scl::IBanner::kLoadTimerId))
                    timed->onTimerFired(timer);
    }
};

} // namespace

TEST_F(TableLayoutScreen, EverySeatCountWithBubblesBetsHoleCardsAndBadges)
{
    for (int n = 2; n <= 10; ++n)
    {
        SCOPED_TRACE(n);
        Poker::forms::CTableDialog* window = m_host.open(m_host.cashTable(uint64_t(n)));
        ASSERT_NE(window, nullptr) << m_host.m_boxes.texts().join(" | ").toStdString();
        auto* helper = static_cast<Poker::gui::CGameDataHelper*>(window->dataHelper());
        const Poker::CClientGameState state = fullTable(size_t(n));
        helper->setDrawingState(std::shared_ptr<const Poker::CClientGameStateBase>(state.clone()));
        window->onDrawingGameStateChanged(true);
        // Every seat raised or called: its bubble over the plate, as after the seat's action.
        for (int i = 0; i < n; ++i)
        {
            Poker::CAnimationEvent action(1);
            action.m_seatIdx = uint64_t(i);
            action.m_action = i % 2 == 0 ? 9 : 3;
            window->onPlayerActionEvent(state, action);
        }
        window->parseGraphicData(true);
        loadBanners(*window);

        // The scene's items: every seat's balloon, clear of every bet, every seat's money and
        // action texts and every other balloon; the player's two cards, the second leaving the
        // first one's index column in view.
        Poker::gui::CTableGraphicsSceneBase& scene = *window->graphicsScene();
        EXPECT_EQ(scene.m_actionBalloons.size(), size_t(n));
        EXPECT_EQ(scene.m_betChips.size(), size_t(n));
        std::vector<CItemBox> others;
        const std::pair<const char*, const Poker::gui::CTableGraphicsSceneBase::ItemMap*> kinds[] = {
            {"bet", &scene.m_betChips},
            {"money", &scene.m_stackTexts},
            {"action text", &scene.m_actionTexts}};
        for (const auto& [kind, map] : kinds)
            for (const auto& [seat, item] : *map)
            {
                const QRectF r = item->sceneBoundingRect();
                others.push_back({QString("%1 of seat %2 at %3,%4 %5x%6")
                                      .arg(kind)
                                      .arg(seat)
                                      .arg(r.x())
                                      .arg(r.y())
                                      .arg(r.width())
                                      .arg(r.height()),
                                  r});
            }
        for (const auto& [seat, balloon] : scene.m_actionBalloons)
        {
            const QRectF box = balloon->sceneBoundingRect();
            for (const CItemBox& other : others)
                EXPECT_FALSE(box.intersects(other.box))
                    << "the balloon of seat " << seat << " at " << box.x() << "," << box.y() << " covers the "
                    << other.what.toStdString() << " at " << n << " seats";
            for (const auto& [otherSeat, otherBalloon] : scene.m_actionBalloons)
                EXPECT_TRUE(otherSeat == seat || !box.intersects(otherBalloon->sceneBoundingRect()))
                    << "the balloons of seats " << seat << " and " << otherSeat;
        }
        const auto own = scene.m_shownCards.find(0);
        ASSERT_NE(own, scene.m_shownCards.end());
        ASSERT_EQ(own->second.size(), 2u);
        const QRectF first = own->second[0].item->sceneBoundingRect();
        const QRectF second = own->second[1].item->sceneBoundingRect();
        EXPECT_GE(second.left() - first.left(), first.width() * 0.3) << "the ten's index is covered";

        // Seat plates, bets and the dealer button in window coordinates: no plate under one of
        // the window's controls, no bet or dealer button on a plate, no two bets on each other.
        QWidget* top = qobject_cast<QWidget*>(window->qObject());
        ASSERT_NE(top, nullptr);
        const QGraphicsView* view = top->findChild<QGraphicsView*>();
        ASSERT_NE(view, nullptr);
        const auto inWindow = [&](const QGraphicsItem* item)
        {
            return QRectF(view->mapFromScene(item->sceneBoundingRect())
                              .boundingRect()
                              .translated(view->mapTo(top, QPoint(0, 0))));
        };
        std::vector<CItemBox> controls;
        for (const QWidget* w : top->findChildren<QWidget*>())
        {
            const bool control = qobject_cast<const QAbstractButton*>(w) ||
                                 qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w);
            if (control && w->isVisibleTo(top) && !view->isAncestorOf(w) && !w->size().isEmpty())
                controls.push_back({QString("control \"%1\"").arg(w->objectName()),
                                    QRectF(QRect(w->mapTo(top, QPoint(0, 0)), w->size()))});
        }
        std::vector<CItemBox> plates, bets;
        for (const auto& [seat, item] : scene.m_statePictures)
            plates.push_back({QString("plate of seat %1").arg(seat), inWindow(item)});
        for (const auto& [seat, item] : scene.m_betChips)
            bets.push_back({QString("bet of seat %1").arg(seat), inWindow(item)});
        if (scene.m_dealerButtonItem && scene.m_dealerButtonItem->isVisible())
            bets.push_back({"dealer button", inWindow(scene.m_dealerButtonItem)});
        const auto describe = [](const CItemBox& b)
        {
            return QString("%1 at %2,%3 %4x%5")
                .arg(b.what)
                .arg(b.box.x())
                .arg(b.box.y())
                .arg(b.box.width())
                .arg(b.box.height())
                .toStdString();
        };
        for (const CItemBox& plate : plates)
            for (const CItemBox& other : controls)
                EXPECT_FALSE(plate.box.intersects(other.box))
                    << describe(plate) << " under " << describe(other);
        for (size_t i = 0; i < bets.size(); ++i)
        {
            for (const CItemBox& plate : plates)
                EXPECT_FALSE(bets[i].box.intersects(plate.box))
                    << describe(bets[i]) << " on " << describe(plate);
            for (size_t j = i + 1; j < bets.size(); ++j)
                EXPECT_FALSE(bets[i].box.intersects(bets[j].box))
                    << describe(bets[i]) << " on " << describe(bets[j]);
        }

        // The middle: the main pot's chips stand between the logo and the pot line; the seat hint
        // and the winner pop-up's start lie clear of the pot, its chips and the pot line.
        const auto found = scene.m_potChips.find(0);
        ASSERT_NE(found, scene.m_potChips.end());
        const CItemBox potChips{"main pot's chips", inWindow(found->second)};
        std::vector<CItemBox> potLine;
        for (const auto& [what, item] :
             {std::pair<const char*, QGraphicsItem*>{"pot line", scene.m_potBackgroundItem},
              {"pot label", scene.m_potLabelItem},
              {"pot amount", scene.m_potValueItem}})
            if (item != nullptr && item->isVisible())
                potLine.push_back({what, inWindow(item)});
        ASSERT_FALSE(potLine.empty());
        const Poker::gui::CTableGraphicsDataBase& look = *window->graphicsData();
        const auto imageBox = [&](const char* what, const Poker::scl::CImageWithPoint& image)
        {
            const QRect scene(image.x, image.y, image.width(), image.height());
            return CItemBox{what, QRectF(view->mapFromScene(QRectF(scene))
                                             .boundingRect()
                                             .translated(view->mapTo(top, QPoint(0, 0))))};
        };
        const CItemBox logo = imageBox("table logo", look.m_tableLogo);
        const CItemBox popupStart = imageBox("winner pop-up's start", look.m_winnerPopupImage);
        Poker::scl::IWindow* hintControl = window->controlAt("/hint_sitdown");
        ASSERT_NE(hintControl, nullptr);
        auto* hintWidget = qobject_cast<QWidget*>(hintControl->qObject());
        ASSERT_NE(hintWidget, nullptr);
        const CItemBox hint{"seat hint",
                            QRectF(QRect(hintWidget->mapTo(top, QPoint(0, 0)), hintWidget->size()))};
        for (const CItemBox& line : potLine)
        {
            EXPECT_FALSE(potChips.box.intersects(line.box)) << describe(potChips) << " on " << describe(line);
            EXPECT_FALSE(hint.box.intersects(line.box)) << describe(hint) << " on " << describe(line);
            EXPECT_FALSE(popupStart.box.intersects(line.box))
                << describe(popupStart) << " on " << describe(line);
        }
        EXPECT_FALSE(potChips.box.intersects(logo.box)) << describe(potChips) << " on " << describe(logo);
        EXPECT_FALSE(potChips.box.intersects(hint.box)) << describe(potChips) << " on " << describe(hint);
        EXPECT_FALSE(popupStart.box.intersects(potChips.box))
            << describe(popupStart) << " on " << describe(potChips);
        EXPECT_FALSE(popupStart.box.intersects(hint.box)) << describe(popupStart) << " on " << describe(hint);
        for (const std::vector<CItemBox>* list : {&plates, &bets, &controls})
            for (const CItemBox& other : *list)
                EXPECT_FALSE(hint.box.intersects(other.box)) << describe(hint) << " on " << describe(other);
        for (const CItemBox& bet : bets)
        {
            for (const CItemBox& line : potLine)
                EXPECT_FALSE(bet.box.intersects(line.box)) << describe(bet) << " on " << describe(line);
            EXPECT_FALSE(bet.box.intersects(logo.box)) << describe(bet) << " on " << describe(logo);
        }

        // The dealer's announcements line (a level's blinds, the next game) lies clear of the bets,
        // the pot's chips, the pot line, the logo and the board's cards.
        Poker::scl::IWindow* announcements = window->controlAt("/popup-info");
        ASSERT_NE(announcements, nullptr);
        auto* lineWidget = qobject_cast<QWidget*>(announcements->qObject());
        ASSERT_NE(lineWidget, nullptr);
        const CItemBox line{"dealer's announcements line",
                            QRectF(QRect(lineWidget->mapTo(top, QPoint(0, 0)), lineWidget->size()))};
        std::vector<CItemBox> middle = bets;
        middle.push_back(potChips);
        middle.push_back(logo);
        middle.insert(middle.end(), potLine.begin(), potLine.end());
        for (uint64_t card = 0; card < 5; ++card)
        {
            const Poker::scl::CPoint at = look.boardCardOrigin(card, false);
            const QRect onScene(at.x, at.y, look.faceCardWidth(), look.faceCardHeight());
            middle.push_back({QString("board card %1").arg(card),
                              QRectF(view->mapFromScene(QRectF(onScene))
                                         .boundingRect()
                                         .translated(view->mapTo(top, QPoint(0, 0))))});
        }
        for (const CItemBox& other : middle)
            EXPECT_FALSE(line.box.intersects(other.box)) << describe(line) << " on " << describe(other);

        const QString name = QString("layout-seats-%1").arg(n);
        EXPECT_FALSE(formstest::saveWindowShot(window, name.toUtf8().constData()).isEmpty());
        m_host.closeAll();
    }
}

} // namespace tabletest
