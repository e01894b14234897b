// The tiled lobby's tabs against the local room, as a player meets them in English and German: the
// lobby opens on a tab that lists tiles, its tab rows laid out without overlap or cut captions and
// its counters agreeing ("tiled-first-tab.png"); All games, Micro, then Tournaments lists the room's
// tournaments with no filter the player never chose ("tiled-micro-tournaments.png"), a buy-in chosen
// in the Buy-in pop-up narrows them and "All buy-ins" brings them back; a tap on a tournament tile
// opens its panel; each stakes tab lists its stake's tables alone and the filter panel's Stakes
// button names the stake the tab does ("tiled-stakes-row.png"). The German pictures carry "-de".

#include "realclicksupport.h"
#include "tableflowsupport.h"

#include "main/cmainlobbywindow.h"
#include "main/cwidgetappwindows.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/csimpleappmanager.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/mainlobby/cmainlobbytiled.h"
#include "forms/mainlobby/imainlobbyservices.h"
#include "forms/view_filters_extended/plainfilterpanels.h"
#include "gui/base/cskinls.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/ibutton.h"
#include "utils/ttfiltertournaments.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include <cstdlib>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

namespace screentiledtabstest
{

namespace
{

using programtest::widgetOf;

const char* const kPlayer = "tabsplayer";
const char* const kPassword = "Tabs-pa55";

QString skinText(Poker::forms::CMainLobbyTiled& lobby, const char* id)
{
    return QString::fromUtf8(static_cast<Poker::gui::IPokerDialog&>(lobby).getText(id).c_str());
}

QString captionOf(const QAbstractButton& b)
{
    return b.text().replace("&&", "&").trimmed();
}

// A tab's caption is its text, or its text with a count: "All games (12)".
bool namesTab(const QString& caption, const QString& text)
{
    return caption == text || caption.startsWith(text + " (");
}

// The count a tab's caption shows; -1 without one.
int countIn(const QString& caption)
{
    const QRegularExpressionMatch m = QRegularExpression("\\((\\d+)\\)$").match(caption);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The shown buttons of the lobby's window (its tab bars' among them).
std::vector<QAbstractButton*> shownButtons(Poker::forms::CMainLobbyTiled& lobby)
{
    std::vector<QAbstractButton*> found;
    if (QWidget* form = widgetOf(&lobby))
        for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
            if (b->isVisible())
                found.push_back(b);
    return found;
}

// The shown button of the lobby's window the caption names (a tab with or without its count).
QAbstractButton* shownButton(Poker::forms::CMainLobbyTiled& lobby, const QString& text)
{
    for (QAbstractButton* b : shownButtons(lobby))
        if (!qobject_cast<QCheckBox*>(b) && b->isEnabled() && namesTab(captionOf(*b), text))
            return b;
    return nullptr;
}

// The player clicks the control the caption names until the state is reached (a click may land
// while the lobby is still busy with the last one).
bool clickUntil(Poker::forms::CMainLobbyTiled& lobby, const QString& text,
                const std::function<bool()>& reached)
{
    return programtest::waitUntil(
        [&]
        {
            if (reached())
                return true;
            if (QAbstractButton* b = shownButton(lobby, text))
                QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
            return reached();
        },
        roomtest::kLimit);
}

// The pushed game-type tab: its caption (empty: none).
QString pushedTabCaption(Poker::forms::CMainLobbyTiled& lobby)
{
    for (const Poker::forms::GameTypeTabButton* tab : lobby.gameTypeTabButtons())
        if (tab->listView == lobby.currentListView() && programtest::shown(Poker::scl::WIN(tab->button)))
            return QString::fromUtf8(Poker::scl::WIN(tab->button)->text().c_str()).replace("&&", "&");
    return QString();
}

size_t listedCount(Poker::forms::CMainLobbyTiled& lobby)
{
    return lobby.isTournamentsView() ? lobby.tournaments().FltCount() : lobby.tables().FltCount();
}

// The shown texts of the lobby's window with their places.
std::vector<std::pair<QString, QRect>> shownTexts(Poker::forms::CMainLobbyTiled& lobby)
{
    std::vector<std::pair<QString, QRect>> texts;
    if (QWidget* form = widgetOf(&lobby))
        for (QWidget* w : form->findChildren<QWidget*>())
            if (w->isVisible() && !w->property("text").toString().isEmpty())
                texts.emplace_back(w->property("text").toString().trimmed(),
                                   QRect(w->mapTo(form, QPoint(0, 0)), w->size()));
    return texts;
}

// The number the list's footer shows ("Tables: 12"); -1 when it shows none.
int footerCount(Poker::forms::CMainLobbyTiled& lobby)
{
    const QString format = skinText(lobby, "dlg.mainlobby.lbltableslist");
    const int at = format.indexOf(QStringLiteral("%1"));
    if (at < 0)
        return -1;
    const QRegularExpression pattern("^" + QRegularExpression::escape(format.left(at)) + "(\\d+)" +
                                     QRegularExpression::escape(format.mid(at + 2)) + "$");
    for (const auto& [text, place] : shownTexts(lobby))
        if (const QRegularExpressionMatch m = pattern.match(text); m.hasMatch())
            return m.captured(1).toInt();
    return -1;
}

// The number beside the top row's "Tables:" caption; -1 when it shows none.
int topTablesCount(Poker::forms::CMainLobbyTiled& lobby)
{
    const QString caption = skinText(lobby, "dlg.mainlobby.lblcaptables");
    const std::vector<std::pair<QString, QRect>> texts = shownTexts(lobby);
    for (const auto& [text, place] : texts)
    {
        if (text != caption)
            continue;
        int best = -1;
        int bestX = 0;
        for (const auto& [value, at] : texts)
        {
            bool number = false;
            const int n = value.toInt(&number);
            if (number && std::abs(at.center().y() - place.center().y()) < 6 && at.x() > place.x() &&
                (best < 0 || at.x() < bestX))
            {
                best = n;
                bestX = at.x();
            }
        }
        return best;
    }
    return -1;
}

// The room's scheduled tournaments the lobby's store holds in the money the lobby shows (the room's
// default), the lobby's other list kinds apart.
size_t roomScheduledTournaments(Poker::cdm::CClientDataModel& model)
{
    const Poker::forms::IMainLobbyManager* manager = Poker::forms::mainLobbyManager();
    const int32_t money = manager ? manager->defaultMoneyType() : '_';
    size_t count = 0;
    for (const Poker::CTournamentInfo& t : model.tournamentsStore()->getTournaments())
        if ((t.m_flags & (0x4 | 0x8)) == 0 && (t.m_tournamentType == 'M' || t.m_tournamentType == 'S') &&
            (money == '_' || money == 0 || t.m_moneyType == money))
            ++count;
    return count;
}

// What the tab rows show that a player cannot read: two shown buttons over each other, a caption
// wider than its button.
std::vector<std::string> layoutFaults(Poker::forms::CMainLobbyTiled& lobby)
{
    std::vector<std::string> faults;
    std::vector<QAbstractButton*> buttons;
    for (QAbstractButton* b : shownButtons(lobby))
        if (!qobject_cast<QCheckBox*>(b) && b->window() == widgetOf(&lobby)->window())
            buttons.push_back(b);
    const auto rectOf = [](QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        const QString caption = captionOf(*buttons[i]);
        // The font the button paints its caption with: its control's.
        const Poker::scl::IWindow* control = Poker::scl::IWindow::windowFromQObject(buttons[i]);
        const QFont font = control ? control->font().qFont() : buttons[i]->font();
        const int width = QFontMetrics(font).horizontalAdvance(caption);
        // The room the button leaves its caption: its text rectangle inside the margins.
        const auto* button = dynamic_cast<const Poker::scl::IButton*>(control);
        const int room = button ? button->textRect().width : buttons[i]->width() - 4;
        if (!caption.isEmpty() && width > room)
            faults.push_back("\"" + caption.toStdString() + "\" cut (" + std::to_string(width) + " in " +
                             std::to_string(room) + ")");
        for (size_t j = i + 1; j < buttons.size(); ++j)
            if (rectOf(buttons[i]).intersects(rectOf(buttons[j])))
                faults.push_back("\"" + caption.toStdString() + "\" over \"" +
                                 captionOf(*buttons[j]).toStdString() + "\"");
    }
    return faults;
}

// The lobby's state, for a failed wait.
std::string lobbyState(Poker::forms::CMainLobbyTiled& lobby)
{
    std::ostringstream text;
    text << "view " << lobby.currentListView().listKind << "/" << lobby.currentListView().gameCode
         << " tab \"" << pushedTabCaption(lobby).toStdString() << "\" listed " << listedCount(lobby)
         << " footer " << footerCount(lobby) << " top " << topTablesCount(lobby);
    if (const Poker::utils::TTFilter* f = lobby.currentFilter())
    {
        text << " filter " << f->m_name.c_str() << " active " << f->m_useAdvancedOptions << " stakes";
        for (int32_t s : f->m_stakeTypes)
            text << " " << s;
    }
    text << " tournaments " << lobby.tournaments().FltCount() << " of " << lobby.tournaments().AllCount();
    return text.str();
}

// German chosen in an earlier run: the program's settings store holds it.
void presetGerman()
{
    QCoreApplication::setApplicationName(QString::fromUtf8(Poker::cc::CSimpleAppManager::kProductName));
    QCoreApplication::setOrganizationDomain(
        QString::fromUtf8(Poker::cc::CSimpleAppManager::kOrganisationDomain));
    Poker::cc::CAppSettings().setString("Settings/locale", "de");
}

class TiledLobbyTabs : public ::testing::TestWithParam<bool>
{
protected:
    void TearDown() override { Poker::CLocalizedStringBundle::instance().setSuffix(""); }
    bool german() const { return GetParam(); }
    std::string shotName(const char* name) const { return std::string(name) + (german() ? "-de" : ""); }
};

// Logs in through the offered login form; whether the lobby's player is logged in.
bool logIn(programtest::CTableWindows& windows)
{
    programtest::CLoginFormTyper typer(kPlayer, kPassword);
    Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
    return programtest::waitUntil([&] { return model->isAuthorized() && !programtest::loginOpen(); },
                                  roomtest::kLimit);
}

// One Hold'em table of each stake class in the room's real money: small blinds of $100, $10, $1,
// 25 and 5 cents.
const char* const kStakesRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Alderney" game="H" pot="U" money="R" sb="5" bb="10" seats="9" players="2"/>
  <table id="2" name="Brecqhou" game="H" pot="U" money="R" sb="25" bb="50" seats="9" players="1"/>
  <table id="3" name="Caldey" game="H" pot="F" money="R" sb="100" bb="200" seats="9" players="3"/>
  <table id="4" name="Tiree" game="H" pot="U" money="R" sb="1000" bb="2000" seats="9" players="1"/>
  <table id="5" name="Uist" game="H" pot="U" money="R" sb="10000" bb="20000" seats="9" players="1"/>
</room>
)";

std::set<std::string> listedNames(Poker::forms::CMainLobbyTiled& lobby)
{
    std::set<std::string> names;
    for (size_t i = 0; i < lobby.tables().FltCount(); ++i)
        names.insert(lobby.tables().FltAt(i).m_name.c_str());
    return names;
}

} // namespace

// The player left the lobby on the Chinese tab, which lists no table of the room: the next start
// opens on a tab whose list has tiles; the tab's count, the list, its footer and the top row's
// tables agree; the tab rows hold no button over another and no cut caption.
TEST_P(TiledLobbyTabs, TheLobbyOpensOnATabWithTiles)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    if (german())
        presetGerman();
    bool chinese = false;
    programtest::runProgram(setup,
                            [&](programtest::CTableWindows& windows) -> int
                            {
                                Poker::forms::CMainLobbyTiled* lobby = windows.m_window->tiledLobby();
                                if (lobby == nullptr || !logIn(windows))
                                    return 4;
                                chinese =
                                    clickUntil(*lobby, skinText(*lobby, "dlg.mainlobby.btn-chinese-menu"),
                                               [&] { return lobby->isChineseTablesView(); });
                                return 0;
                            },
                            {"--lobby=tiled"});
    ASSERT_TRUE(chinese) << "the Chinese tab chosen in the first run";
    std::string state = "not looked at";
    int top = -1;
    bool tiles = false;
    QString caption;
    size_t listed = 0;
    int footer = -1;
    std::vector<std::string> faults{"not looked at"};
    bool shot = false;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobbyTiled* lobby = windows.m_window->tiledLobby();
            if (lobby == nullptr)
                return 4;
            if (!logIn(windows))
                return 5;
            // The room's lists in: the first tables list and the tournaments list counted.
            tiles = programtest::waitUntil(
                [&]
                {
                    return lobby->initialListRequests().count(-1) != 0 &&
                           lobby->initialListRequests().at(-1) && listedCount(*lobby) > 0 &&
                           countIn(pushedTabCaption(*lobby)) > 0;
                },
                roomtest::kLimit);
            state = lobbyState(*lobby);
            caption = pushedTabCaption(*lobby);
            listed = listedCount(*lobby);
            footer = footerCount(*lobby);
            top = topTablesCount(*lobby);
            programtest::waitForPagesDrawn([lobby] { return widgetOf(lobby); }, "the tiled lobby");
            faults = layoutFaults(*lobby);
            shot = programtest::saveShot(lobby, shotName("tiled-first-tab").c_str());
            // Each family's bar of sub-tabs, opened by its menu tab, reads as well.
            for (const char* menu : {"dlg.mainlobby.btn-omaha-menu", "dlg.mainlobby.btn-stud-menu",
                                     "dlg.mainlobby.btn-chinese-menu", "dlg.mainlobby.btn-lowball-menu"})
            {
                const auto inFamily = [&]
                {
                    for (const Poker::forms::GameTypeTabButton* tab : lobby->gameTypeTabButtons())
                        if (tab->listView == lobby->currentListView() && tab->parentTab &&
                            tab->parentTab->textId == menu)
                            return true;
                    return false;
                };
                if (!clickUntil(*lobby, skinText(*lobby, menu), inFamily))
                {
                    faults.push_back(std::string("no bar opened by ") + menu);
                    continue;
                }
                for (const std::string& fault : layoutFaults(*lobby))
                    faults.push_back(std::string(menu) + ": " + fault);
                // The bar's first list: the top row's tables, the tab and the footer agree.
                if (!programtest::waitUntil(
                        [&]
                        {
                            const int count = static_cast<int>(listedCount(*lobby));
                            return topTablesCount(*lobby) == count && footerCount(*lobby) == count &&
                                   countIn(pushedTabCaption(*lobby)) == count;
                        },
                        std::chrono::seconds(10)))
                    faults.push_back(std::string(menu) + ": counters " + lobbyState(*lobby));
                if (std::string(menu) == "dlg.mainlobby.btn-chinese-menu")
                    shot = programtest::saveShot(lobby, shotName("tiled-chinese-tabs").c_str()) && shot;
            }
            return 0;
        },
        {"--lobby=tiled"});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(tiles) << state;
    EXPECT_GT(listed, 0u) << state;
    EXPECT_EQ(countIn(caption), static_cast<int>(listed)) << caption.toStdString();
    EXPECT_EQ(footer, static_cast<int>(listed)) << state;
    EXPECT_EQ(top, footer) << state;
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
    EXPECT_TRUE(shot);
}

// All games, Micro, then Tournaments: the room's tournaments, with "Use filter" clear and every
// buy-in; "Freeroll" ticked in the Buy-in pop-up narrows them, "All buy-ins" brings them all back,
// and a tap on a tournament's tile opens its panel.
TEST_P(TiledLobbyTabs, MicroThenTournamentsListsTheRoomsTournaments)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    if (german())
        presetGerman();
    std::string state = "not looked at";
    size_t room = 0;
    size_t listed = 0;
    bool useFilter = true;
    QString buyIn;
    QString everyBuyIn;
    bool narrowed = false;
    bool allAgain = false;
    bool tapped = false;
    bool panel = false;
    bool shot = false;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobbyTiled* lobby = windows.m_window->tiledLobby();
            if (lobby == nullptr)
                return 4;
            if (!logIn(windows))
                return 5;
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            if (!programtest::waitUntil([&] { return roomScheduledTournaments(*model) > 0; },
                                        roomtest::kLimit))
                return 6;
            const QString all = skinText(*lobby, "dlg.mainlobby.btn-gt-all");
            const QString micro = skinText(*lobby, "dlg.mainlobby.btn-stakes-micro");
            const QString tournaments = skinText(*lobby, "dlg.mainlobby.btn-gt-tourn");
            if (!clickUntil(*lobby, all, [&] { return lobby->isAllTablesView(); }))
                return 7;
            const auto microPushed = [&]
            { return Poker::utils::tablesFilter().m_stakeTypes == std::set<int32_t>{4}; };
            if (!clickUntil(*lobby, micro, microPushed))
            {
                state = lobbyState(*lobby);
                return 8;
            }
            if (!clickUntil(*lobby, tournaments, [&] { return lobby->isScheduledTournamentsView(); }))
                return 9;
            room = roomScheduledTournaments(*model);
            programtest::waitUntil([&] { return lobby->tournaments().FltCount() == room; }, roomtest::kLimit);
            state = lobbyState(*lobby);
            listed = lobby->tournaments().FltCount();
            for (QAbstractButton* b : shownButtons(*lobby))
                if (qobject_cast<QCheckBox*>(b) &&
                    captionOf(*b) == skinText(*lobby, "dlg.mainlobby.chkusefilter"))
                    useFilter = b->isChecked();
            buyIn = QString::fromUtf8(lobby->tournamentsFilterPanel().buyInButtonText().c_str());
            everyBuyIn = skinText(*lobby, "dlg.tournaments-filter-panel.btn-buy-in")
                             .replace("%1", skinText(*lobby, "dlg.tournament-buy-in-panel.chk-all"));
            programtest::waitForPagesDrawn([lobby] { return widgetOf(lobby); },
                                           "the tiled lobby's tournaments");
            shot = programtest::saveShot(lobby, shotName("tiled-micro-tournaments").c_str());
            // The Buy-in pop-up: one buy-in ticked narrows the list to it, "All buy-ins" lists all again.
            Poker::scl::IButton* buyInButton = lobby->tournamentsFilterPanel().optionButton("/btn_buy_in");
            if (buyInButton == nullptr)
                return 10;
            const QString buyInCaption = QString::fromUtf8(Poker::scl::WIN(buyInButton)->text().c_str());
            // The pop-up a player opens with the button, ticks a box in and closes with its caption.
            std::string popUpSeen;
            const auto popUp = [&]() -> QWidget*
            {
                auto* opened =
                    dynamic_cast<Poker::scl::IWindow*>(lobby->tournamentsFilterPanel().openedPanel());
                return opened ? widgetOf(opened) : nullptr;
            };
            const auto pickInPopUp = [&](const QString& box, const std::function<bool()>& reached)
            {
                const bool opened = programtest::waitUntil(
                    [&]
                    {
                        if (popUp() == nullptr)
                            programtest::click(Poker::scl::WIN(buyInButton));
                        return popUp() != nullptr && popUp()->isVisible();
                    },
                    roomtest::kLimit);
                if (!opened)
                {
                    popUpSeen = "no pop-up";
                    return false;
                }
                const auto boxOf = [&]() -> QCheckBox*
                {
                    QWidget* shown = popUp();
                    if (shown)
                        for (QCheckBox* b : shown->findChildren<QCheckBox*>())
                            if (b->isVisible() && captionOf(*b) == box)
                                return b;
                    return nullptr;
                };
                const bool ticked = programtest::waitUntil(
                    [&]
                    {
                        QCheckBox* b = boxOf();
                        // On its mark, where a player clicks a box.
                        if (b && !b->isChecked())
                            QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(8, b->height() / 2));
                        return b && b->isChecked();
                    },
                    std::chrono::seconds(15));
                if (!ticked)
                {
                    popUpSeen = "no box \"" + box.toStdString() + "\" ticked";
                    for (QCheckBox* b : popUp() ? popUp()->findChildren<QCheckBox*>() : QList<QCheckBox*>())
                        popUpSeen +=
                            " [" + captionOf(*b).toStdString() + (b->isVisible() ? "" : " hidden") + "]";
                    return false;
                }
                std::string afterTick = " after the tick:";
                for (int32_t v : Poker::utils::tournamentsFilter().m_stakeTypes)
                    afterTick += " " + std::to_string(v);
                // The caption button on top of the pop-up closes it: the lobby applies the filter.
                const bool closed = programtest::waitUntil(
                    [&]
                    {
                        if (QWidget* shown = popUp())
                            for (QAbstractButton* b : shown->findChildren<QAbstractButton*>())
                                if (b->isVisible() && !qobject_cast<QCheckBox*>(b))
                                {
                                    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
                                    break;
                                }
                        return popUp() == nullptr;
                    },
                    roomtest::kLimit);
                if (!closed)
                {
                    popUpSeen = "the pop-up stayed";
                    return false;
                }
                if (programtest::waitUntil(reached, std::chrono::seconds(10)))
                    return true;
                const Poker::utils::TTFilterTournaments& f = Poker::utils::tournamentsFilter();
                popUpSeen =
                    "the list " + std::to_string(lobby->tournaments().FltCount()) + afterTick + "; stakes";
                for (int32_t v : f.m_stakeTypes)
                    popUpSeen += " " + std::to_string(v);
                return false;
            };
            // Freerolls only: none of the listed tournaments is one.
            narrowed = pickInPopUp(skinText(*lobby, "dlg.tournament-buy-in-panel.chk-freeroll"),
                                   [&] { return lobby->tournaments().FltCount() < room; });
            allAgain = pickInPopUp(skinText(*lobby, "dlg.tournament-buy-in-panel.chk-all"),
                                   [&] { return lobby->tournaments().FltCount() == room; });
            if (!narrowed || !allAgain)
                state = lobbyState(*lobby) + " pop-up: " + popUpSeen;
            // A tap on the first tile opens the tournament's panel.
            tapped = lobby->tournaments().FltCount() > 0 &&
                     programtest::tapListCell([lobby] { return &lobby->tournamentsList(); }, 0, 0);
            panel = tapped &&
                    programtest::waitUntil(
                        [&]
                        {
                            auto* d = dynamic_cast<Poker::gui::IPokerDialog*>(lobby->tournamentLobbyPanel());
                            return d && !d->isPanelAnimating();
                        },
                        roomtest::kLimit);
            return 0;
        },
        {"--lobby=tiled"});
    EXPECT_EQ(status, 0) << state;
    EXPECT_GT(room, 0u);
    EXPECT_EQ(listed, room) << state;
    EXPECT_FALSE(useFilter);
    EXPECT_EQ(buyIn.toStdString(), everyBuyIn.toStdString());
    EXPECT_TRUE(shot);
    EXPECT_TRUE(narrowed) << state;
    EXPECT_TRUE(allAgain) << state;
    EXPECT_TRUE(tapped);
    EXPECT_TRUE(panel) << "the tapped tournament's panel";
}

// All games, then each stakes tab clicked by the player's pointer: the tiles are the tables of
// that stake alone, and the filter panel's Stakes button names the stake the tab names; All brings
// every table back and the button says so.
TEST_P(TiledLobbyTabs, EachStakesTabListsItsStakesTablesAndThePanelNamesIt)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}}, kStakesRoomXml);
    if (german())
        presetGerman();
    struct
    {
        int tabId;
        const char* tabText;
        const char* stakeText;
        std::set<std::string> tables;
    } const rows[] = {
        {10959, "dlg.mainlobby.btn-stakes-high", "dlg.table-blinds-panel.chk-ultra", {"Uist"}},
        {10960, "dlg.mainlobby.btn-stakes-medium", "dlg.table-blinds-panel.chk-high", {"Tiree"}},
        {10961, "dlg.mainlobby.btn-stakes-low", "dlg.table-blinds-panel.chk-medium", {"Caldey"}},
        {10962, "dlg.mainlobby.btn-stakes-micro", "dlg.table-blinds-panel.chk-low", {"Alderney", "Brecqhou"}},
        {10958,
         nullptr,
         "dlg.table-blinds-panel.chk-all",
         {"Alderney", "Brecqhou", "Caldey", "Tiree", "Uist"}},
    };
    std::vector<std::string> faults;
    bool shot = false;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobbyTiled* lobby = windows.m_window->tiledLobby();
            if (lobby == nullptr)
                return 4;
            if (!logIn(windows))
                return 5;
            programtest::closeReleaseNotes();
            if (!clickUntil(*lobby, skinText(*lobby, "dlg.mainlobby.btn-gt-all"),
                            [&] { return lobby->isAllTablesView() && lobby->tables().AllCount() == 5; }))
                return 6;
            QWidget* form = widgetOf(lobby);
            form->window()->activateWindow();
            (void)QTest::qWaitForWindowActive(form->window());
            const QString format = skinText(*lobby, "dlg.tables-filter-panel.btn-blinds");
            for (const auto& row : rows)
            {
                const QString stake = skinText(*lobby, row.stakeText);
                const QString caption = QString(format).replace("%1", stake);
                // The tab reads the stake the panel names for it.
                if (row.tabText != nullptr && skinText(*lobby, row.tabText) != stake)
                    faults.push_back("the tab \"" + skinText(*lobby, row.tabText).toStdString() +
                                     "\" for the stake \"" + stake.toStdString() + "\"");
                QWidget* tab = widgetOf(lobby->findChildWindow(row.tabId));
                if (!programtest::realClick(tab))
                    return 7;
                const auto blinds = [&]
                {
                    Poker::scl::IButton* b = lobby->tablesFilterPanel().optionButton("/btn_blinds");
                    return b ? QString::fromUtf8(Poker::scl::WIN(b)->text().c_str()) : QString();
                };
                const bool shown = programtest::waitUntil(
                    [&] { return listedNames(*lobby) == row.tables && blinds() == caption; },
                    roomtest::kLimit);
                if (!shown)
                {
                    std::string names;
                    for (const std::string& n : listedNames(*lobby))
                        names += " " + n;
                    faults.push_back("after \"" + stake.toStdString() + "\": listed" + names +
                                     ", the panel \"" + blinds().toStdString() + "\"");
                }
                if (row.tabId == 10961)
                {
                    programtest::waitForPagesDrawn([lobby] { return widgetOf(lobby); }, "the stakes row");
                    shot = programtest::saveShot(lobby, shotName("tiled-stakes-row").c_str());
                }
            }
            return 0;
        },
        {"--lobby=tiled"});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    EXPECT_TRUE(shot);
}

INSTANTIATE_TEST_SUITE_P(Languages, TiledLobbyTabs, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return info.param ? std::string("German") : std::string("English"); });

} // namespace screentiledtabstest
