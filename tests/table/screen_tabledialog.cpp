// The table window base in a real X display over the content's table skin: the recorded Hold'em
// hand fed message by message and walked without animation, shot after the deal
// ("table-deal.png"), the flop ("table-flop.png") and the showdown ("table-showdown.png"); the same
// hand with every seat's name drawn beside its action bubble while the bubble shows
// ("table-action-names.png"); and the paused tournament table of the fixtures ("table-paused.png").
#include "dialogfixture.h"

#include "scl/ui/ibanner.h"
#include "scl/ui/widgets/cwidgetbanner.h"
#include "scl/ui/widgets/ibannerwebview.h"

#include <QDir>
#include <QLabel>
#include <QRegularExpression>

namespace dialogtest
{
namespace
{

// The environment is read at each call, and the directory is made before the path is returned,
// because QImage::save would fail on a missing one.
QString shotPath(const char* base)
{
    QString dir = qEnvironmentVariable("KAV_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::currentPath() + "/screenshots";
    QDir().mkpath(dir);
    return dir + "/" + base + qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX") + ".png";
}

// A banner's web view that shows the first picture of its local page, as the page does.
class CPicturePageView : public Poker::scl::IBannerWebView
{
public:
    explicit CPicturePageView(QWidget* parent) : m_label(new QLabel(parent)) {}
    ~CPicturePageView() override { delete m_label; }

    QWidget* widget() override { return m_label; }
    void setDelegate(Poker::scl::CBannerUiDelegate*) override {}
    void setDrawsBackground(bool) override {}
    void setHtml(const QString&, const QUrl&) override {}
    // Stands in for a browser: reads the page as text, takes the first src attribute and shows
    // that file in the label. A page that can't be opened, or has no such attribute, leaves the
    // label as it was.
    void load(const QUrl& url) override
    {
        // Stored before the early returns, so url() gives the last address asked for even when
        // nothing could be shown.
        m_url = url;
        // toLocalFile() is empty for an address that is not a file URL, so such a page fails to
        // open and is skipped.
        QFile page(url.toLocalFile());
        if (!page.open(QIODevice::ReadOnly))
            return;
        // Only double-quoted values of at least one character match; captured(1) is the part
        // between the quotes.
        const QRegularExpressionMatch picture =
            QRegularExpression(QStringLiteral("src=\"([^\"]+)\"")).match(QString::fromUtf8(page.readAll()));
        if (!picture.hasMatch())
            return;
        m_label->setScaledContents(true);
        // The picture's path is taken relative to the page's directory: src="img/a.png" in
        // /x/page.html loads /x/img/a.png.
        m_label->setPixmap(QPixmap(QFileInfo(page).dir().filePath(picture.captured(1))));
    }
    CStringUtf8 evaluateJavaScript(const QString&) override { return CStringUtf8(); }
    void runJavaScript(const QString&) override {}
    QUrl url() const override { return m_url; }
    QString title() const override { return QString(); }

private:
    QLabel* m_label;
    QUrl m_url;
};

// Adds picture-taking to the dialog tests and swaps in the simple banner view for the length of
// each test, so banners are drawn without a web engine.
class DialogScreenTest : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        Poker::scl::setBannerWebViewFactory([](QWidget* parent) { return new CPicturePageView(parent); });
    }
    void TearDown() override
    {
        // The base goes first, so the factory is still in place while the base fixture tears down;
        // clearing it afterwards keeps it from leaking into later tests.
        DialogTest::TearDown();
        Poker::scl::setBannerWebViewFactory(nullptr);
    }

    // The banners' pages are loaded now rather than when their load timers come round.
    static void loadBanners(CTestTableDialog& d)
    {
        // The cast gives null for a missing banner as well as for one of another type, and a
        // banner without a load timer is passed over too.
        for (Poker::scl::IBanner* banner : {d.banner(), d.secondBanner()})
            if (auto* timed = dynamic_cast<Poker::scl::CWidgetBanner*>(banner))
                if (Poker::scl::CTimer* timer = timed->findTimer(Poker::scl::IBanner::kLoadTimerId))
                    timed->onTimerFired(timer);
    }

    // What the games store announces for every seat of a new game.
    static void announceAvatars(CTestTableDialog& d)
    {
        // One notification per seat, with the seat's index as its integer parameter; the table id
        // and requester come from the dialog's own helper.
        const auto& seats = d.helper().drawingState().m_seats;
        for (size_t i = 0; i < seats.size(); ++i)
        {
            Poker::cdm::CNotification n(Poker::cdm::CNotification::ntGameAvatarChanged);
            n.setObjectId(d.helper().tableInfo().m_tableId);
            n.setIntParam(int32_t(i));
            n.setRequester(&d.helper().position());
            d.queueNotification(&n);
        }
    }

    // Waits for the window, loads the banners, lets events run, then grabs and saves. A failed
    // ASSERT here returns from this helper only, so the calling test goes on to its next step.
    void shoot(CTestTableDialog& d, const char* name)
    {
        auto* widget = qobject_cast<QWidget*>(d.qObject());
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
        loadBanners(d);
        // Runs the event loop for a moment, so that repaints and other work queued by the banners
        // and notifications can finish before the grab.
        QTest::qWait(100);
        const QImage shot = widget->grab().toImage();
        ASSERT_FALSE(shot.isNull());
        ASSERT_TRUE(shot.save(shotPath(name))) << name;
    }
};

// Each message is stored in the model and then stepped through by the dialog, and the state drawn
// after that step decides whether a picture is due. The two flags hold the deal and the flop to
// one picture each, at the first state that fits.
TEST_F(DialogScreenTest, HoldemHandDealFlopShowdown)
{
    const auto hand = CTableFixtures::dealHoldemHand(
        CTableFixtures::kCashTableId, CTableFixtures::kHoldemGameId, CTableFixtures::kClientPlayerId);
    Poker::CTableInfoPermanent table =
        m_fixtures.addCashTable(CTableFixtures::kCashTableId, 'H', 'U', 5, 10, 6);
    CTestTableDialog& d = open(table);
    m_model.m_tables.addTableGame(CTableFixtures::kCashTableId, 0, CTableFixtures::kHoldemGameId);
    bool dealt = false, flop = false;
    for (const auto& message : hand)
    {
        m_model.m_games.addGameState(message.events, message.state);
        d.moveToNextStep(false);
        const Poker::CClientGameStateBase& s = d.helper().drawingState();
        // The index is checked against the seat count before it is used, as the client may have no
        // seat in a state. The deal counts once the client holds cards and the board is still
        // empty.
        if (!dealt && s.m_tableState == 1 && s.m_clientIdx < s.m_seats.size() &&
            !s.m_seats[s.m_clientIdx].m_cards.empty() && s.m_desk.m_board.empty())
        {
            dealt = true;
            announceAvatars(d);
            shoot(d, "table-deal");
        }
        // Exactly three cards: a step that went straight past the flop would leave the flag false
        // and fail the check after the loop.
        if (!flop && s.m_desk.m_board.size() == 3)
        {
            flop = true;
            shoot(d, "table-flop");
        }
    }
    EXPECT_TRUE(dealt);
    announceAvatars(d);
    EXPECT_TRUE(flop);
    // The loop has ended, so this shows the state left by the hand's last message.
    shoot(d, "table-showdown");
}

// While a seat's action shows (its bubble on the plate), the seat's name stays drawn, clear of the
// bubble and of the action line.
TEST_F(DialogScreenTest, EverySeatKeepsItsNameWhileItsActionShows)
{
    const auto hand = CTableFixtures::dealHoldemHand(
        CTableFixtures::kCashTableId, CTableFixtures::kHoldemGameId, CTableFixtures::kClientPlayerId);
    Poker::CTableInfoPermanent table =
        m_fixtures.addCashTable(CTableFixtures::kCashTableId, 'H', 'U', 5, 10, 6);
    CTestTableDialog& d = open(table);
    m_model.m_tables.addTableGame(CTableFixtures::kCashTableId, 0, CTableFixtures::kHoldemGameId);
    int actionsSeen = 0;
    bool shot = false;
    for (const auto& message : hand)
    {
        m_model.m_games.addGameState(message.events, message.state);
        d.moveToNextStep(false);
        // Fetched again after each step, along with the scene's area and the state, so the checks
        // use what the dialog holds now.
        CWindowScene* scene = d.scene();
        ASSERT_NE(scene, nullptr);
        const QRectF area = scene->scene()->sceneRect();
        const Poker::CClientGameStateBase& s = d.helper().drawingState();
        int acting = 0;
        for (uint64_t seat = 0; seat < s.m_seats.size(); ++seat)
        {
            // Empty seats and seats whose action is 0 have nothing beside the name to check.
            if (!s.m_seats[seat].isOccupied() || d.data().actionText(seat).action == 0)
                continue;
            ++acting;
            ++actionsSeen;
            const auto nick = scene->m_nickTexts.find(seat);
            ASSERT_TRUE(nick != scene->m_nickTexts.end()) << "no name item at seat " << seat;
            // The text in the data and the pixels drawn are checked apart, which tells an emptied
            // name from one that is kept but not painted.
            EXPECT_FALSE(d.data().m_nickTexts[seat].empty()) << "the name of seat " << seat << " is emptied";
            const QRect name = scenetest::drawnRect(nick->second, area);
            EXPECT_FALSE(name.isEmpty())
                << "the name of seat " << seat << " is not drawn while its action shows";
            for (const auto* covering : {&scene->m_actionBalloons, &scene->m_actionTexts})
            {
                const auto item = covering->find(seat);
                // A seat may have a bubble without an action line or the reverse; what it lacks
                // can't cover the name.
                if (item == covering->end())
                    continue;
                const QRect over = scenetest::drawnRect(item->second, area);
                EXPECT_FALSE(name.intersects(over)) << "the action of seat " << seat << " covers its name";
            }
        }
        // The count starts at zero for each message, so the picture is of the first step that
        // shows two or more actions together.
        if (!shot && acting >= 2)
        {
            shot = true;
            shoot(d, "table-action-names");
        }
    }
    // Without this a hand that showed no action would pass, since the checks above run only for
    // acting seats.
    EXPECT_GT(actionsSeen, 0) << "the hand showed no action";
    EXPECT_TRUE(shot) << "no step showed two actions at once";
}

// The tournament state is drawn into the helper first, because the pause info is then built from
// the helper's drawing state.
TEST_F(DialogScreenTest, PausedTournamentTable)
{
    CTestTableDialog& d = open(m_fixtures.addTournamentTable());
    draw(d.helper(), m_fixtures.tournamentState());
    d.parseGraphicData(true);
    d.onDrawingGameStateChanged(true);
    d.showPauseInfo(d.helper().drawingState());
    announceAvatars(d);
    // isVisible() also needs every parent widget to be shown, so this checks the label within an
    // open window.
    EXPECT_TRUE(Poker::scl::WIN(d.pauseInfoLabel())->isVisible());
    shoot(d, "table-paused");
}

} // namespace
} // namespace dialogtest
