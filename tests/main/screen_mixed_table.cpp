// A mixed table of the local room through the program: the main lobby's Mixed tab lists it
// ("flow-mixed-tab.png"), a double click on its row opens it on the screen; seated there, the
// player plays hands until the rotation moves on: the run's last hand names the game dealt next in
// the caption and on the felt's announcements line ("flow-mixed-table-last.png"), then the caption
// names that game and its first hand of the run ("flow-mixed-table-first.png",
// "flow-mixed-table-next.png"). At the first hand of Stud nothing the player reads meets another
// thing and each clock lies beside its ring, off its plate and over no card ("flow-mixed-table-stud.png").
// While the felt's line names the next game with the antes out it is drawn over none of the antes' and pot's
// chips and texts nor a card ("flow-mixed-table-next-line.png"). The flow runs in English and in
// German (the same pictures with "-de").
#include "tablelayoutsupport.h"

#include "main/cprogram.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/csimpleappmanager.h"
#include "clientcore/settings/cappsettings.h"
#include "config/clocalizedstringbundle.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/table/window/ctabledialog.h"
#include "gamestate/cclientgamestate.h"
#include "main/cmainlobbywindow.h"
#include "scl/ui/widgets/cgrid.h"
#include "table/cgamedatahelperbase.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace screenmixedtabletest
{

namespace
{

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";

// The words of the flow in the player's language.
struct CMixedWords
{
    const char* locale;
    const char* mixedTab;
    const char* footer;       // the lobby's count of tables, before the number
    const char* lastOfHoldem; // the caption's part at Hold'em's last hand
    const char* firstOfRun;   // the caption's part at a game's first hand
    const char* lastOfRun;    // the caption's part at a game's last hand
    const char* nextGame;     // the felt's line, before the game's name
    const char* shotSuffix;
};

const CMixedWords kEnglish{"en",          "Mixed",       "Tables: ",   "game 3 of 3, next: Omaha H/L",
                           "game 1 of 3", "game 3 of 3", "Next game:", ""};
const CMixedWords kGerman{"de",
                          "Gemischt",
                          "Tische: ",
                          "Spiel 3 von 3, danach: Omaha H/L",
                          "Spiel 1 von 3",
                          "Spiel 3 von 3",
                          "Nächstes Spiel:",
                          "-de"};

std::string shotName(const CMixedWords& words, const char* name)
{
    return std::string(name) + words.shotSuffix;
}

// The caption of the table's window as the player reads it.
std::string captionOf(Poker::forms::CTableDialog& window)
{
    QWidget* widget = programtest::widgetOf(&window);
    return widget != nullptr ? widget->window()->windowTitle().toStdString() : std::string();
}

// The shown, enabled button of the window whose caption begins with the text.
QAbstractButton* shownButton(QWidget* form, const QString& text)
{
    if (form == nullptr)
        return nullptr;
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && b->text().replace("&&", "&").trimmed().startsWith(text))
            return b;
    return nullptr;
}

// The shown "Tables: n" text under the lobby's list (prefix: its words before the count); empty when
// none shows.
std::string tablesFooter(QWidget* form, const QString& prefix)
{
    if (form == nullptr)
        return std::string();
    for (QWidget* w : form->findChildren<QWidget*>())
    {
        const QString text = w->property("text").toString().trimmed();
        if (w->isVisible() &&
            QRegularExpression("^" + QRegularExpression::escape(prefix) + "\\d+$").match(text).hasMatch())
            return text.toStdString();
    }
    return std::string();
}

// The text of a shown control of the window that holds the words; empty when none shows.
std::string shownTextWith(QWidget* form, const QString& words)
{
    if (form == nullptr)
        return std::string();
    for (QWidget* w : form->findChildren<QWidget*>())
    {
        const QString text = w->property("text").toString();
        if (w->isVisible() && text.contains(words))
            return text.toStdString();
    }
    return std::string();
}

// How the seat's cards read at third street: each holding "back" or "up", drawn as one item that
// shows at least a quarter of its pixels under the seat's cards drawn above it; "" when they do.
std::string thirdStreetCardsFault(Poker::forms::CTableDialog& w, uint64_t seat, const std::vector<int>& codes)
{
    const Poker::gui::CTableGraphicsSceneBase* scene = w.graphicsScene();
    if (scene == nullptr)
        return "no scene";
    std::vector<tablelayout::CInk> inks;
    std::vector<qreal> zs;
    for (const auto* map : {&scene->m_hiddenCards, &scene->m_shownCards, &scene->m_allCards})
        if (const auto it = map->find(seat); it != map->end())
            for (const auto& card : it->second)
            {
                const size_t before = inks.size();
                tablelayout::addItem(inks, card.item, "card");
                if (inks.size() > before)
                    zs.push_back(card.item->zValue());
            }
    const int backs = int(std::count(codes.begin(), codes.end(), -1));
    std::string fault;
    if (inks.size() != codes.size())
        fault = std::to_string(inks.size()) + " cards drawn for " + std::to_string(codes.size()) + " held (" +
                std::to_string(backs) + " down)";
    for (size_t i = 0; i < inks.size(); ++i)
    {
        int painted = 0;
        int seen = 0;
        const QRectF& r = inks[i].rect;
        for (int y = int(r.top()); y < int(r.bottom() + 0.5); ++y)
            for (int x = int(r.left()); x < int(r.right() + 0.5); ++x)
            {
                const QPointF at(x + 0.5, y + 0.5);
                if (!tablelayout::paints(inks[i], at))
                    continue;
                ++painted;
                bool covered = false;
                for (size_t j = 0; j < inks.size() && !covered; ++j)
                    covered = j != i && zs[j] > zs[i] && tablelayout::paints(inks[j], at);
                seen += covered ? 0 : 1;
            }
        if (painted == 0 || seen * 4 < painted)
            fault += " card " + std::to_string(i) + " at " + std::to_string(int(r.left())) + "," +
                     std::to_string(int(r.top())) + " shows " + std::to_string(seen) + " of " +
                     std::to_string(painted) + " pixels;";
    }
    return fault;
}

// What the shown line naming the next game is drawn over (the antes' and the pot's chips and
// texts, the cards), one line each; "" for none. line: the text of the line, empty when none shows.
std::string nextGameLineOverlaps(Poker::forms::CTableDialog& w, const std::string& line)
{
    if (line.empty())
        return std::string();
    std::istringstream drawn(tablelayout::overlaps(w));
    std::string found;
    for (std::string overlap; std::getline(drawn, overlap);)
        if (overlap.find("\"" + line + "\"") != std::string::npos)
            found += overlap + "\n";
    return found;
}

// The clocks of the seats to act drawn over a seat's or the board's card, one line each; "" for none.
std::string clocksOverCards(Poker::forms::CTableDialog& w)
{
    const Poker::gui::CTableGraphicsSceneBase* scene = w.graphicsScene();
    if (scene == nullptr)
        return "no scene";
    std::vector<tablelayout::CInk> clocks;
    tablelayout::addItems(clocks, scene->m_timeBarTexts, "clock of seat");
    std::vector<tablelayout::CInk> cards;
    for (const auto* map : {&scene->m_hiddenCards, &scene->m_shownCards, &scene->m_allCards})
        tablelayout::addCards(cards, *map, "seat");
    tablelayout::addCards(cards, scene->m_boardCards, "board");
    std::string found;
    // Each clock is written beside the ring it counts down, clear of its seat's plate.
    for (const auto& [seat, text] : scene->m_timeBarTexts)
    {
        const auto plate = scene->m_statePictures.find(seat);
        const QRectF drawn = text->sceneBoundingRect();
        const QRectF under =
            plate != scene->m_statePictures.end() ? plate->second->sceneBoundingRect() : QRectF();
        if (under.isEmpty() || under.intersects(drawn))
            found += "clock of seat " + std::to_string(seat) + " at " + std::to_string(int(drawn.left())) +
                     "," + std::to_string(int(drawn.top())) + " on its plate at " +
                     std::to_string(int(under.left())) + "," + std::to_string(int(under.top())) + " " +
                     std::to_string(int(under.width())) + "x" + std::to_string(int(under.height())) + ";";
    }
    for (const tablelayout::CInk& clock : clocks)
        for (const tablelayout::CInk& card : cards)
            if (const int shared = tablelayout::sharedPixels(clock, card); shared > 4)
                found += clock.what + " at " + std::to_string(int(clock.rect.left())) + "," +
                         std::to_string(int(clock.rect.top())) + " " +
                         std::to_string(int(clock.rect.width())) + "x" +
                         std::to_string(int(clock.rect.height())) + " meets " + card.what + " (" +
                         std::to_string(shared) + " px);";
    return found;
}

// The program's language for its next start, in the settings of the setup's home.
void presetLanguage(const char* locale)
{
    QCoreApplication::setApplicationName(QString::fromUtf8(Poker::cc::CSimpleAppManager::kProductName));
    QCoreApplication::setOrganizationDomain(
        QString::fromUtf8(Poker::cc::CSimpleAppManager::kOrganisationDomain));
    Poker::cc::CAppSettings().setString("Settings/locale", locale);
}

} // namespace

// The flow in English and in German; each run leaves the next start English.
class MixedTableFlow : public ::testing::TestWithParam<CMixedWords>
{
protected:
    void TearDown() override
    {
        Poker::CLocalizedStringBundle::instance().setSuffix("");
        presetLanguage("en");
    }
};

TEST_P(MixedTableFlow, TheMixedTabListsTheTableItsRowOpensItAndSeatedThereThePlayerSeesTheNextGameNamed)
{
    const CMixedWords& words = GetParam();
    programtest::CRoomWithContent setup(
        {"--seed", "7", "--bot-delay-ms", "50", "--hand-pause-ms", "200", "--move-seconds", "600"},
        {{kPlayer, kPassword, "", ""}});
    presetLanguage(words.locale);
    bool seated = false;
    QRect windowRect;
    QRect screenRect;
    int firstGame = 0;
    int nextGame = 0;
    std::string firstCaption;
    std::string nextCaption;
    std::string lastCaption;
    std::string announcement;
    bool studSeen = false;
    int studLooks = 0;
    std::string studOverlaps;
    int clockLooks = 0;
    std::string clocksOverStudCards;
    bool studShot = false;
    int thirdStreetLooks = 0;
    std::string thirdStreetFault;
    std::string studAnnouncement;
    bool lastShot = false;
    bool firstShot = false;
    bool nextShot = false;
    uint32_t tableId = 0;
    bool listed = false;
    bool lobbyShot = false;
    std::string footer;
    std::string mixName;
    // The felt's line that names the next game, looked at while shown with the antes out, and what
    // it was drawn over.
    int nextLineLooks = 0;
    std::string nextLineOverlaps;
    bool nextLineShot = false;
    std::string studLine;
    const auto lookAtNextLine = [&](Poker::forms::CTableDialog& w)
    {
        const auto& s = w.dataHelper()->drawingStateBase();
        const std::string line = shownTextWith(programtest::widgetOf(&w), QString::fromUtf8(words.nextGame));
        if (line.empty() || s.m_gameId == 0 || s.m_desk.m_pot == 0)
            return;
        ++nextLineLooks;
        if (s.m_gameType == 'P')
            studLine = line;
        if (nextLineOverlaps.empty() && !(nextLineOverlaps = nextGameLineOverlaps(w, line)).empty())
            nextLineShot = programtest::saveShot(&w, shotName(words, "flow-mixed-table-next-line").c_str());
        if (!nextLineShot && s.m_gameType == 'P')
            nextLineShot = programtest::saveShot(&w, shotName(words, "flow-mixed-table-next-line").c_str());
    };
    const int status = programtest::runLoggedIn(
        setup, kPlayer, kPassword,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            manager.gameOptions()->setQuickSeatingEnabled(true);
            manager.gameOptions()->setQuickSeatingAmountInBb(50);
            manager.gameOptions()->setAutoPostBlinds(true);
            manager.gameOptions()->setAnimation(false);
            // The Mixed tab of the main lobby, clicked: its list holds the room's mixed table.
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            QWidget* form = qobject_cast<QWidget*>(lobby.qObject());
            listed = programtest::waitUntil(
                [&]
                {
                    if (lobby.tables().FltCount() > 0 && lobby.tables().FltAt(0).m_gameType == '#')
                        return true;
                    if (QAbstractButton* tab = shownButton(form, QString::fromUtf8(words.mixedTab)))
                        QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, tab->rect().center());
                    return false;
                },
                roomtest::kLimit);
            if (!listed)
                return 4;
            programtest::waitUntil([&] { return !(footer = tablesFooter(form, words.footer)).empty(); },
                                   roomtest::kLimit);
            lobbyShot =
                form->grab().save(programtest::screenshotPath(shotName(words, "flow-mixed-tab").c_str()));
            const Poker::CTableInfo row = lobby.tables().FltAt(0);
            mixName = row.m_mixedGameTypeName.c_str();
            tableId = row.m_tableId;
            // The player's double click on the table's row opens its window.
            auto* view = qobject_cast<QTableView*>(
                programtest::widgetOf(Poker::scl::WIN(lobby.visibleGrid(lobby.activeTabIndex()))));
            if (view == nullptr || view->model() == nullptr)
                return 5;
            const QPoint at = view->visualRect(view->model()->index(0, 0)).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            if (!programtest::waitUntil([&] { return programtest::tableWindow(tableId) != nullptr; },
                                        roomtest::kLimit))
                return 5;
            seated = programtest::quickSeat(tableId);
            if (!seated)
                return 6;
            // The table's window, as it opened, on the screen.
            programtest::withTableWindow(tableId,
                                         [&](Poker::forms::CTableDialog& w)
                                         {
                                             QWidget* form = programtest::widgetOf(&w);
                                             if (form == nullptr)
                                                 return false;
                                             QWidget* top = form->window();
                                             windowRect = top->frameGeometry();
                                             if (QScreen* screen = top->screen())
                                                 screenRect = screen->availableGeometry();
                                             return true;
                                         });
            // The game of the hand being played once one is dealt.
            programtest::waitUntil(
                [&]
                {
                    return programtest::withTableWindow(tableId,
                                                        [&](Poker::forms::CTableDialog& w)
                                                        {
                                                            const auto& s =
                                                                w.dataHelper()->drawingStateBase();
                                                            firstGame = s.m_gameId != 0 ? s.m_gameType : 0;
                                                            firstCaption = captionOf(w);
                                                            return firstGame != 0 && firstGame != '#';
                                                        });
                },
                roomtest::kLimit);
            programtest::withTableWindow(
                tableId,
                [&](Poker::forms::CTableDialog& w) {
                    return firstShot =
                               programtest::saveShot(&w, shotName(words, "flow-mixed-table-first").c_str());
                });
            // He checks where he may and folds otherwise until the table deals another game.
            std::set<std::pair<uint32_t, int>> pressed;
            programtest::waitUntil(
                [&]
                {
                    return programtest::withTableWindow(
                        tableId,
                        [&](Poker::forms::CTableDialog& w)
                        {
                            programtest::postOrFoldOwnTurn(w, pressed);
                            lookAtNextLine(w);
                            const auto& s = w.dataHelper()->drawingStateBase();
                            // The run's last hand names the game that follows it.
                            if (s.m_gameId != 0 && s.m_gameType == firstGame && lastCaption.empty())
                            {
                                const std::string caption = captionOf(w);
                                const std::string line = shownTextWith(programtest::widgetOf(&w),
                                                                       QString::fromUtf8(words.nextGame));
                                if (caption.find(words.lastOfRun) != std::string::npos && !line.empty())
                                {
                                    lastCaption = caption;
                                    announcement = line;
                                    lastShot = programtest::saveShot(
                                        &w, shotName(words, "flow-mixed-table-last").c_str());
                                }
                            }
                            if (s.m_gameId == 0 || s.m_gameType == '#' || s.m_gameType == firstGame)
                                return false;
                            nextGame = s.m_gameType;
                            nextCaption = captionOf(w);
                            return nextCaption.find(words.firstOfRun) != std::string::npos;
                        });
                },
                std::chrono::seconds(240));
            programtest::withTableWindow(tableId,
                                         [&](Poker::forms::CTableDialog& w) {
                                             return nextShot = programtest::saveShot(
                                                        &w, shotName(words, "flow-mixed-table-next").c_str());
                                         });
            // Three hands of Omaha high-low later the table deals Stud: while its first hand runs,
            // with the antes out, nothing the player reads is drawn over another thing.
            uint32_t studHand = 0;
            studSeen = programtest::waitUntil(
                [&]
                {
                    return programtest::withTableWindow(
                        tableId,
                        [&](Poker::forms::CTableDialog& w)
                        {
                            programtest::postOrFoldOwnTurn(w, pressed);
                            // Omaha's last hand names Stud while its antes are out.
                            lookAtNextLine(w);
                            const auto& s = w.dataHelper()->drawingStateBase();
                            if (s.m_gameId == 0 || s.m_gameType != 'S')
                                return studHand != 0 && s.m_gameId != 0 && s.m_gameId != studHand;
                            if (studHand == 0)
                                studHand = s.m_gameId;
                            if (s.m_gameId != studHand)
                                return true;
                            // The antes are out from the hand's first state on.
                            if (s.m_desk.m_pot == 0)
                                return false;
                            ++studLooks;
                            // The line that named Stud while the last hand of the run ran is gone.
                            if (studAnnouncement.empty())
                                studAnnouncement = shownTextWith(programtest::widgetOf(&w),
                                                                 QString::fromUtf8(words.nextGame));
                            // At third street every seat in the hand shows its two down cards
                            // and its up card, an opponent's down cards as backs.
                            bool third = true;
                            for (const auto& seat : s.m_seats)
                                if (seat.isOccupied() && !seat.m_cards.cards().empty())
                                    third = third && seat.m_cards.cardsCount() == 3;
                            if (third)
                            {
                                ++thirdStreetLooks;
                                for (uint64_t i = 0; i < s.m_seats.size(); ++i)
                                {
                                    const auto& codes = s.m_seats[i].m_cards.cards();
                                    if (!s.m_seats[i].isOccupied() || codes.empty())
                                        continue;
                                    const bool own = w.dataHelper()->isClientSeat(i);
                                    const long backs = std::count(codes.begin(), codes.end(), -1);
                                    std::string fault = thirdStreetCardsFault(w, i, codes);
                                    if (backs != (own ? 0 : 2))
                                        fault += " " + std::to_string(backs) + " down cards sent";
                                    if (thirdStreetFault.empty() && !fault.empty())
                                        thirdStreetFault = "look " + std::to_string(studLooks) + ", seat " +
                                                           std::to_string(i) + ": " + fault;
                                }
                            }
                            // The clock of the seat to act stays off every card.
                            if (!w.graphicsScene()->m_timeBarTexts.empty())
                                ++clockLooks;
                            if (clocksOverStudCards.empty() &&
                                !(clocksOverStudCards = clocksOverCards(w)).empty())
                                programtest::saveShot(&w,
                                                      shotName(words, "flow-mixed-table-stud-clock").c_str());
                            if (studOverlaps.empty() && !(studOverlaps = tablelayout::overlaps(w)).empty())
                                studShot = programtest::saveShot(
                                    &w, shotName(words, "flow-mixed-table-stud").c_str());
                            if (!studShot)
                                studShot = programtest::saveShot(
                                    &w, shotName(words, "flow-mixed-table-stud").c_str());
                            return false;
                        });
                },
                std::chrono::seconds(300));
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(listed);
    EXPECT_EQ(footer, std::string(words.footer) + "1");
    EXPECT_EQ(mixName, "HOS");
    EXPECT_TRUE(lobbyShot);
    EXPECT_TRUE(seated);
    // The window lies on the screen.
    const auto box = [](const QRect& r)
    {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    };
    EXPECT_TRUE(screenRect.contains(windowRect))
        << "the table window at " << box(windowRect) << " leaves the screen at " << box(screenRect);
    EXPECT_EQ(firstGame, 'H') << firstCaption;
    EXPECT_NE(firstCaption.find("Hold'em"), std::string::npos) << firstCaption;
    // The third and last hand of Hold'em names Omaha high-low as the game dealt next.
    EXPECT_NE(lastCaption.find("Hold'em"), std::string::npos) << lastCaption;
    EXPECT_NE(lastCaption.find(words.lastOfHoldem), std::string::npos) << lastCaption;
    EXPECT_EQ(announcement, std::string(words.nextGame) + " Omaha H/L");
    EXPECT_TRUE(lastShot);
    // Three hands of Hold'em, then Omaha high-low: the caption names it and its first hand.
    EXPECT_EQ(nextGame, 'P') << nextCaption;
    EXPECT_NE(nextCaption.find("Omaha H/L"), std::string::npos) << nextCaption;
    EXPECT_NE(nextCaption.find(words.firstOfRun), std::string::npos) << nextCaption;
    EXPECT_TRUE(firstShot);
    EXPECT_TRUE(nextShot);
    EXPECT_TRUE(studSeen);
    EXPECT_GT(studLooks, 0) << "no stud hand with its antes out was seen";
    EXPECT_EQ(studOverlaps, "");
    EXPECT_GT(clockLooks, 0) << "no clock seen at stud";
    EXPECT_EQ(clocksOverStudCards, "");
    EXPECT_GT(thirdStreetLooks, 0);
    EXPECT_EQ(thirdStreetFault, "");
    EXPECT_EQ(studAnnouncement, "");
    EXPECT_TRUE(studShot);
    // The line names Stud at Omaha's last hand, drawn over none of the antes' and pot's chips and
    // texts, nor over a card.
    EXPECT_GT(nextLineLooks, 0) << "the next game's line never showed with the antes out";
    EXPECT_EQ(studLine, std::string(words.nextGame) + " Stud");
    EXPECT_EQ(nextLineOverlaps, "");
    EXPECT_TRUE(nextLineShot);
}

INSTANTIATE_TEST_SUITE_P(Languages, MixedTableFlow, ::testing::Values(kEnglish, kGerman),
                         [](const ::testing::TestParamInfo<CMixedWords>& info)
                         { return std::string(info.param.locale) == "de" ? "German" : "English"; });

} // namespace screenmixedtabletest
