// The classic tournament lobby in real windows: a running tournament with its tables, stacks,
// players and prize lines ("tournlobby-running.png"), and a ticket tournament in registration with
// its satellites and their register buttons ("tournlobby-satellites.png").

#include "tournamentlobbyfixture.h"

#include "../windowshot.h"

#include "forms/tournamentlobby/ctournamentinfodialog.h"
#include "records/tournament/ctournamentfutureprizedistribution.h"
#include "records/tournament/ctournamentprizedistribution.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/widgets/cwidgetbanner.h"
#include "scl/ui/widgets/ibannerwebview.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QRegularExpression>
#include <QWidget>

namespace tournamentlobbytest
{

namespace
{

// Places count from zero with both ends included, so (0, 0) is the winner's line.
Poker::CTournamentPrizeDistribution prizeLine(uint32_t from, uint32_t to, long long amount,
                                              const char* percent)
{
    Poker::CTournamentPrizeDistribution l;
    l.m_placeFrom = from;
    l.m_placeTo = to;
    l.m_mainPrizeAmount = amount;
    l.m_mainPrizePercent = percent;
    return l;
}

// A banner's web view showing the picture of its local page, as the page does.
class CPicturePageView : public Poker::scl::IBannerWebView
{
public:
    explicit CPicturePageView(QWidget* parent) : m_label(new QLabel(parent)) {}
    // Deleting the label also takes it out of its Qt parent's children, so the parent does not
    // delete it a second time.
    ~CPicturePageView() override { delete m_label; }

    QWidget* widget() override { return m_label; }
    void setDelegate(Poker::scl::CBannerUiDelegate*) override {}
    void setDrawsBackground(bool) override {}
    void setHtml(const QString&, const QUrl&) override {}
    // Stands in for a browser: it reads the page from disk and shows its first picture in the
    // label. The address is kept even when nothing can be read, so url() still reports what was
    // asked for. An address that is not a local file gives an empty path, the open fails and the
    // label stays blank.
    void load(const QUrl& url) override
    {
        m_url = url;
        QFile page(url.toLocalFile());
        if (!page.open(QIODevice::ReadOnly))
            return;
        // Takes the first src in double quotes, whatever tag it belongs to.
        const QRegularExpressionMatch picture =
            QRegularExpression(QStringLiteral("src=\"([^\"]+)\"")).match(QString::fromUtf8(page.readAll()));
        if (picture.hasMatch())
        {
            m_label->setScaledContents(true);
            // The picture's name is relative to the page's own folder, not to the working
            // directory: src="a.png" in /x/page.html loads /x/a.png.
            m_label->setPixmap(QPixmap(QFileInfo(page).dir().filePath(picture.captured(1))));
        }
    }
    lum::base::CStringUtf8 evaluateJavaScript(const QString&) override { return lum::base::CStringUtf8(); }
    void runJavaScript(const QString&) override {}
    QUrl url() const override { return m_url; }
    QString title() const override { return QString(); }

private:
    QLabel* m_label;
    QUrl m_url;
};

// Loads the window's banners still waiting for their load timers; the number of banners shown.
int loadBanners(CTournamentLobby& window)
{
    int shown = 0;
    // A banner the window lacks, or one of another class, turns into null in the cast and is
    // passed over.
    for (Poker::scl::IBanner* banner : {window.announcementBanner(), window.banner(), window.secondBanner()})
        if (auto* timed = dynamic_cast<Poker::scl::CWidgetBanner*>(banner); timed && timed->isWindow())
        {
            // Fires the load timer by hand, so the test need not wait for it. A banner without a
            // pending timer is left as it is.
            if (Poker::scl::CTimer* timer = timed->findTimer(Poker::scl::IBanner::kLoadTimerId))
                timed->onTimerFired(timer);
            // Counted after the timer has fired, since loading may change whether the banner is
            // shown.
            shown += timed->isHidden() ? 0 : 1;
        }
    return shown;
}

// The expected size is that of the classic lobby's window. A failed save ends this helper but not
// the test that called it.
void expectShot(Poker::scl::IWindow* window, const char* name)
{
    const QString path = formstest::saveWindowShot(window, name);
    ASSERT_FALSE(path.isEmpty()) << name;
    const QImage image(path);
    EXPECT_EQ(image.width(), 1000);
    EXPECT_EQ(image.height(), 704);
}

} // namespace

TEST_F(TournamentLobbyFixture, ScreenshotOfARunningTournament)
{
    Poker::CTournamentInfoEx t = tournament('R');
    t.m_name = "Night Owl & Friends";
    t.m_numPlayersRegistered = 18;
    t.m_numPlayersLeft = 7;
    t.m_extraText = "Deep stacks, 10 minute levels.";
    setTournament(t);
    m_model.m_tournaments.setTableIds(kTournament, {31, 32});
    for (uint32_t id : {31u, 32u})
    {
        Poker::CTableInfo table;
        table.m_tableId = id;
        table.m_seats = 6;
        // Four and three make up the seven players left, and match the seating in the loop below.
        table.m_plrs = id == 31 ? 4 : 3;
        m_model.m_tables.applyTableInfo(table);
        m_model.m_tables.setTableCash(id, 3100, 7300, 5000);
    }
    const char* names[] = {"Vega", "Altair", "Rigel",   "Deneb", "Sirius",
                           "Mira", "Spica",  "Antares", "Pollux"};
    std::vector<Poker::CPlayerInTournamentInfo> players;
    std::vector<Poker::CTablePlayerInfo> seated;
    for (uint32_t i = 0; i < 9; ++i)
    {
        // The last two of the nine, Antares and Pollux, are out: no stack, no table, and a final
        // place instead.
        const bool out = i >= 7;
        // Stacks run from 7300 (i = 0) down to 3100 (i = 6), the same limits as given to
        // setTableCash above. Vega has id 77 and the others 100 + i, which is why the label colour
        // for 102 further down lands on Rigel.
        Poker::CPlayerInTournamentInfo p =
            player(i == 0 ? 77 : 100 + i, names[i], 0, 1, out ? 3 : -1, out ? 0 : 1000 + 700 * (9 - i));
        // Odd i sit at 32 and even i at 31, so the seven still playing split into three and four.
        p.m_tableId = out ? 0 : (i % 2 ? 32 : 31);
        // Every third player has no country, so rows without a flag are in the picture too.
        p.m_playerCountry = i % 3 == 0 ? "Germany" : i % 3 == 1 ? "France" : "";
        p.m_pro = i == 3;
        p.m_proColor = 0xFF9030; // red in the third byte: an orange name
        if (out)
        {
            p.m_place = static_cast<int32_t>(i + 1);
            p.m_placeTo = p.m_place;
        }
        players.push_back(p);
        // Seats are copied from the entries just built, so the two lists agree on ids and nicks.
        if (!out && p.m_tableId == 31)
        {
            Poker::CTablePlayerInfo s;
            s.m_playerId = p.m_id;
            s.m_playerNick = p.m_nick;
            s.m_cash = 1;
            s.m_playerCountry = p.m_playerCountry;
            seated.push_back(s);
        }
    }
    m_model.m_tournaments.setPlayers(kTournament, players);
    m_model.m_tables.setSeatedPlayers(31, seated);
    m_lobbyServices.m_entries[kTournament] = 1;
    // Flags by country, a label colour on Rigel, the open table drawn in the open-table colour.
    m_lobbyServices.addCountry("DE", "Germany");
    m_lobbyServices.addCountry("FR", "France");
    m_lobbyServices.m_labelColors[102] = 0xFF20C040;
    m_lobbyServices.m_openTables.insert(32);
    // The factory is shared by the whole program, so it is set before the window and its banners
    // are made. It is put back to null at the end, after closeWindow(), or later tests would get
    // this view as well.
    Poker::scl::setBannerWebViewFactory([](QWidget* parent) { return new CPicturePageView(parent); });
    open();
    EXPECT_EQ(loadBanners(*m_window), 3) << "the announcement and the two container banners";
    m_model.m_tournaments.setPrizeDistribution(
        kTournament,
        {prizeLine(0, 0, 9000, "50.0"), prizeLine(1, 1, 5400, "30.0"), prizeLine(2, 2, 3600, "20.0")}, {});
    // Answers the window's 195 request with a 196 reply. The reply carries no lines of its own, so
    // the prize lines have to be in the model before this call.
    respond(*m_window, message(196), message(195));
    refresh();
    settle();
    expectShot(m_window, "tournlobby-running");
    EXPECT_EQ(m_window->visiblePlayersGrid()->ctrlID(), CTournamentLobby::idPrize);
    // Vega, Rigel, Sirius and Spica, the players with even i who are still in at table 31.
    EXPECT_EQ(m_window->tablePlayers().size(), 4u);
    closeWindow();
    Poker::scl::setBannerWebViewFactory(nullptr);
}

TEST_F(TournamentLobbyFixture, ScreenshotOfSatellites)
{
    Poker::CTournamentInfoEx t = tournament('G');
    t.m_name = "Sunday Major";
    t.m_entryMethod = 'B';
    t.m_buyIn = 10000;
    t.m_fee = 1000;
    setTournament(t);
    std::vector<uint32_t> ids;
    const struct
    {
        uint32_t id;
        const char* name;
        int32_t state;
        const char* start;
    } satellites[] = {{701, "Major Satellite 1", 'G', "2027-01-03 18:00:00"},
                      {702, "Major Satellite 2", 'G', "2027-01-04 18:00:00"},
                      {703, "Major Step", 'R', "2026-12-31 18:00:00"},
                      {704, "Major Mega", 'A', "2027-01-06 20:00:00"}};
    for (const auto& s : satellites)
    {
        Poker::CTournamentInfoEx info = tournament(s.state);
        info.m_id = s.id;
        info.m_name = s.name;
        info.m_start = s.start;
        info.m_buyIn = 1000;
        info.m_fee = 100;
        // Late registration keeps the running satellite open to entries. With the two in state 'G'
        // that makes three rows with a button, the number checked at the end.
        if (s.state == 'R')
            info.m_flags |= Poker::CTournamentInfo::flagLateRegistration;
        m_model.m_tournaments.setTournamentInfo(info);
        ids.push_back(s.id);
    }
    m_model.m_tournaments.setSatelliteIds(kTournament, ids);
    // The player is already entered in the second satellite, so its button is the one for
    // unregistering.
    m_lobbyServices.m_entries[702] = 1;
    Poker::scl::setBannerWebViewFactory([](QWidget* parent) { return new CPicturePageView(parent); });
    open();
    EXPECT_EQ(loadBanners(*m_window), 3);
    notify(*m_window, Poker::cdm::CNotification::ntTournamentTicketGranted, kTournament);
    refresh();
    settle();
    expectShot(m_window, "tournlobby-satellites");
    EXPECT_EQ(m_window->listedSatellites().size(), 4u);
    // Satellites taking entries (registering, late registration) carry their register (or
    // unregister) button in the row; the announced one none.
    ASSERT_EQ(m_window->satelliteButtons().size(), 3u);
    // isVisible() is true only when the parents are shown too, so this has to run before
    // closeWindow().
    for (const auto& b : m_window->satelliteButtons())
        EXPECT_TRUE(qobject_cast<QWidget*>(Poker::scl::WIN(b.get())->qObject())->isVisible());
    closeWindow();
    Poker::scl::setBannerWebViewFactory(nullptr);
}

} // namespace tournamentlobbytest

namespace tournamentlobbytest
{

TEST_F(TournamentLobbyFixture, ScreenshotOfTheInformationDialog)
{
    Poker::CTournamentInfoEx t = tournament('G');
    t.m_name = "Night Owl";
    t.m_lvlTime = 600;
    t.m_levelGrowthBase = 20;
    t.m_levelGrowthFactor = 2;
    t.m_startFunds = 5000;
    t.m_minPlrs = 2;
    t.m_maxPl = 90;
    t.m_tblSize = 9;
    t.m_lateRegistrationTimeLimit = 1800;
    t.m_flags |= Poker::CTournamentInfo::flagRebuy;
    t.m_rebuyChipsCost = 1000;
    t.m_rebuyFee = 100;
    t.m_extraText = "Deep stacks, ten minute levels.";
    // The dialog is given the tournament directly, not through the model, so all fields have to be
    // filled in by now.
    Poker::forms::CTournamentInfoDialog dialog(&m_session, &m_pump, t);
    dialog.createTopLevelForm(nullptr);
    ASSERT_TRUE(dialog.isWindow());
    // Unlike the lobby's reply, this one carries its tables itself: each append under the same
    // name adds one more row.
    auto reply = message(196);
    const std::pair<uint32_t, long long> lines[] = {{0, 9000}, {1, 5400}, {2, 3600}};
    for (const auto& l : lines)
    {
        Poker::CTournamentPrizeDistribution line;
        // Each line covers a single place, so both ends are equal.
        line.m_placeFrom = line.m_placeTo = l.first;
        line.m_mainPrizeAmount = l.second;
        line.m_mainPrizePercent = l.first == 0 ? "50.0" : l.first == 1 ? "30.0" : "20.0";
        reply->append<Poker::CTournamentPrizeDistribution>("distributionTable", line);
    }
    // The ranges join without a gap: 2 to 9, 10 to 27, then from 28 to the largest 32-bit value,
    // which leaves the last one open at the top.
    for (const auto& f : {Poker::CTournamentFuturePrizeDistribution(2, 9, 1, 0, 0),
                          Poker::CTournamentFuturePrizeDistribution(10, 27, 3, 0, 0),
                          Poker::CTournamentFuturePrizeDistribution(28, 0xFFFFFFFFu, 5, 0, 0)})
        reply->append<Poker::CTournamentFuturePrizeDistribution>("futurePrizeDistributionTable", f);
    // The reply is moved into the call and must not be used after it.
    respond(dialog, std::move(reply), message(195));
    settle();
    const QString path = formstest::saveWindowShot(&dialog, "tournlobby-info-dialog");
    ASSERT_FALSE(path.isEmpty());
    // Only the width is fixed here; the height is left unchecked.
    EXPECT_EQ(QImage(path).width(), 820);
    EXPECT_FALSE(dialog.levels().empty());
}

} // namespace tournamentlobbytest
