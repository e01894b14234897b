// The program against the local room, the lobby's menu bar and buttons as a player uses them: the
// bar above the grids with the options menu open ("lobby-menu-options.png"), the settings button's
// options window, the items that open a form (each checked against the form it opens), Return on
// the focused list opening the selected cash table, the logout item bringing the login back and the
// exit item's question ending the run with 0; the account windows each drawn whole from their items
// in the Account and Game menus, both menus shot open ("lobby-menu-account.png", "lobby-menu-game.png");
// every window of the Account menu titled in the session's language.

#include "lobbyflowsupport.h"
#include "realclicksupport.h"
#include "tableflowsupport.h"

#include "../support/colourcontrast.h"

#include "clientcore/appmanager/csimpleappmanager.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/account/cchangeaddressdialog.h"
#include "forms/account/cchangeemaildialog.h"
#include "forms/account/centerpersonalinfodialog.h"
#include "forms/account/cgamepersonalstatisticsdialog.h"
#include "forms/account/iaboutdialog.h"
#include "forms/findtournament/cfindtournament.h"
#include "forms/handhistory/chandhistorydialog.h"
#include "forms/handhistory/chandnumberdialog.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/messages/cconnectionstatedialog.h"
#include "forms/options/coptionsdialog.h"
#include "forms/playersearch/cplayersearchdialog.h"
#include "forms/responsiblegaming/cresponsiblegamingdialog.h"
#include "forms/support/creleasenotesdialog.h"
#include "forms/support/csupportdialog.h"
#include "forms/support/cverificationdialog.h"
#include "forms/web/cwidgetbannereddialog.h"
#include "gui/ui/cmessageboxdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/imenuitem.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cgrid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace screenlobbymenustest
{

namespace
{

using programtest::CTableWindows;
using programtest::topWindow;
using programtest::widgetOf;

const roomtest::AccountSpec kPlayer{"player", "pa55word", "", ""};

const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Holdem One" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="3"/>
  <table id="2" name="Holdem Two" game="H" pot="U" money="R" sb="10" bb="20" seats="6" players="3"/>
</room>
)";

QMenuBar* barOf(Poker::forms::CMainLobby& lobby)
{
    auto* window = qobject_cast<QMainWindow*>(lobby.qObject());
    return window ? window->menuBar() : nullptr;
}

// Opens the bar's menu at that position with a click on its title; the menu once shown.
QMenu* openMenu(Poker::forms::CMainLobby& lobby, int position)
{
    QMenuBar* bar = barOf(lobby);
    if (!bar || position >= bar->actions().size())
        return nullptr;
    QAction* title = bar->actions().at(position);
    return programtest::openBarMenu(*bar, *title) ? title->menu() : nullptr;
}

// The menu's position on the bar that holds the command.
int menuOf(Poker::forms::CMainLobby& lobby, int commandId)
{
    const auto& menus = lobby.mainMenu()->items();
    for (size_t i = 0; i < menus.size(); ++i)
        if (menus[i]->subMenu() && menus[i]->subMenu()->findItem(commandId))
            return int(i);
    return -1;
}

// The top-level windows shown now.
std::set<QWidget*> shownWindows()
{
    std::set<QWidget*> shown;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            shown.insert(top);
    return shown;
}

// Each look of the timer, every 20 ms while it runs, goes over the top-level windows with their
// skin's windows; the look ends at the first window for which see answers true.
void lookAtTopWindows(QTimer& look, const std::function<bool(QWidget*, Poker::scl::IWindow*)>& see)
{
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout,
                     [see]
                     {
                         for (QWidget* top : QApplication::topLevelWidgets())
                             if (see(top, Poker::scl::IWindow::windowFromQObject(top)))
                                 return;
                     });
}

// The command's item clicked in its menu of the lobby's bar while the look runs (a window the item
// opens may run its own loop in the click); a click made, the look goes on until done holds. Then
// the look stops and the menu is hidden; whether the item was clicked. The wait is named by the
// caller's file and line.
bool chooseWhileLooking(Poker::forms::CMainLobby& lobby, int commandId, QTimer& look,
                        const std::function<bool()>& done, const char* file = __builtin_FILE(),
                        int line = __builtin_LINE())
{
    look.start();
    const int position = menuOf(lobby, commandId);
    QMenu* menu = position >= 0 ? openMenu(lobby, position) : nullptr;
    const bool clicked = programtest::clickMenuItem(lobby, menu, commandId);
    if (clicked)
        programtest::waitUntil(done, roomtest::kLimit, file, line);
    look.stop();
    if (menu)
        menu->hide();
    return clicked;
}
// The kind of a dialog the lobby opens.
std::string kindOf(Poker::scl::IWindow* window)
{
    if (dynamic_cast<Poker::forms::CChangeEmailDialog*>(window))
        return "change e-mail";
    if (dynamic_cast<Poker::forms::CConnectionStateDialog*>(window))
        return "connection state";
    if (dynamic_cast<Poker::forms::CSupportDialog*>(window))
        return "support";
    if (dynamic_cast<Poker::forms::IAboutDialog*>(window))
        return "about";
    if (dynamic_cast<Poker::forms::CPlayerSearchDialog*>(window))
        return "find player";
    if (dynamic_cast<Poker::forms::CResponsibleGamingDialog*>(window))
        return "responsible gaming";
    if (dynamic_cast<Poker::forms::CHandNumberDialog*>(window))
        return "hand number";
    if (auto* page = dynamic_cast<Poker::forms::CWidgetBanneredDialog*>(window);
        page != nullptr && page->skinPath() == "/tfa_settings")
        return "two-factor settings";
    return "other";
}

// Closes the modal dialogs that open over the lobby, recording which it saw.
class CModalWatcher
{
public:
    CModalWatcher()
    {
        m_timer.setInterval(20);
        QObject::connect(
            &m_timer, &QTimer::timeout,
            [this]
            {
                QWidget* modal = QApplication::activeModalWidget();
                if (!modal || !modal->isVisible() || qobject_cast<QMenu*>(modal))
                    return;
                if (auto* box = dynamic_cast<Poker::gui::CMessageBoxDialog*>(
                        Poker::scl::IWindow::windowFromQObject(modal)))
                {
                    // The questions are answered yes.
                    auto* yes = qobject_cast<QAbstractButton*>(widgetOf(Poker::scl::WIN(&box->yesButton())));
                    if (box->m_yesNo != 0 && yes && yes->isVisible())
                    {
                        questions.push_back(QString::fromUtf8(box->m_text.c_str()).trimmed().toStdString());
                        yes->click();
                    }
                    return;
                }
                Poker::scl::IWindow* window = Poker::scl::IWindow::windowFromQObject(modal);
                seen.push_back(qobject_cast<Poker::forms::CHandByNumberDialog*>(modal) ? "hand number"
                                                                                       : kindOf(window));
                if (auto* form = dynamic_cast<Poker::scl::IForm*>(window))
                    form->closeForm(0);
                else if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
            });
        m_timer.start();
    }
    // The kinds of the dialogs seen, in order.
    std::vector<std::string> seen;
    std::vector<std::string> questions;

private:
    QTimer m_timer;
};

// The program run against the room with the player logged in through the model (loggedIn tells;
// 3: the login failed); then the body with the lobby and its widget.
int runLoggedIn(programtest::CRoomWithContent& setup, bool& loggedIn,
                const std::function<int(CTableWindows&, Poker::forms::CMainLobby&, QWidget*)>& body)
{
    return programtest::runProgram(setup,
                                   [&](CTableWindows& windows) -> int
                                   {
                                       Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
                                       auto* lobbyWidget = qobject_cast<QWidget*>(lobby.qObject());
                                       {
                                           programtest::CLoginFormCloser closer;
                                           loggedIn = programtest::loginThroughModel(
                                               windows, kPlayer.login.c_str(), kPlayer.password.c_str());
                                       }
                                       if (!loggedIn)
                                           return 3;
                                       return body(windows, lobby, lobbyWidget);
                                   });
}

} // namespace

TEST(LobbyMenusFlow, TheBarsItemsAndButtonsOpenTheirFormsAndExitEndsTheRun)
{
    programtest::CRoomWithContent setup({}, {kPlayer}, kRoomXml);
    bool loggedIn = false, barAbove = false, optionsShot = false, settingsOpens = false, returnOpens = false;
    bool logoutShowsLogin = false;
    std::vector<std::string> notOpened;
    std::vector<std::string> questions;
    const int status = runLoggedIn(
        setup, loggedIn,
        [&](CTableWindows& windows, Poker::forms::CMainLobby& lobby, QWidget* lobbyWidget) -> int
        {
            programtest::waitUntil([&] { return lobby.tables().FltCount() >= 2; }, roomtest::kLimit);
            lobby.activate();
            (void)QTest::qWaitForWindowActive(lobbyWidget);

            // The bar above the grids; the options menu open on screen.
            QMenuBar* bar = barOf(lobby);
            Poker::scl::CGrid* grid = lobby.visibleGrid(lobby.activeTabIndex());
            QWidget* gridWidget = grid ? widgetOf(grid) : nullptr;
            barAbove = bar && bar->isVisible() && gridWidget &&
                       bar->mapTo(lobbyWidget, QPoint(0, bar->height())).y() <=
                           gridWidget->mapTo(lobbyWidget, QPoint(0, 0)).y();
            QAction* optionsTitle =
                bar != nullptr && bar->actions().size() > 3 ? bar->actions().at(3) : nullptr;
            if (optionsTitle != nullptr && programtest::openBarMenuForPicture(*bar, *optionsTitle))
            {
                QMenu* options = optionsTitle->menu();
                const QRect frame = lobbyWidget->frameGeometry();
                optionsShot = QGuiApplication::primaryScreen()
                                  ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                                  .save(programtest::screenshotPath("lobby-menu-options"));
                options->hide();
            }

            // The settings button: the options window.
            programtest::click(Poker::scl::WIN(lobby.button(12866)));
            settingsOpens = programtest::waitUntil(
                [] { return topWindow<Poker::forms::COptionsDialog>(true) != nullptr; }, roomtest::kLimit);
            if (auto* options = topWindow<Poker::forms::COptionsDialog>(true))
                options->closeForm(0);

            // Each item of a form the program has opens that form.
            CModalWatcher watcher;
            const auto modal = [&](const char* kind)
            { return [&watcher, kind] { return !watcher.seen.empty() && watcher.seen.back() == kind; }; };
            const std::pair<int, std::function<bool()>> items[] = {
                {40196, [] { return topWindow<Poker::forms::COptionsDialog>(true) != nullptr; }},
                {40118, [] { return topWindow<Poker::forms::CHandHistoryDialog>(true) != nullptr; }},
                {40110, modal("change e-mail")},
                {40156, modal("connection state")},
                {40119, modal("find player")},
                {40199, modal("two-factor settings")},
                {40193, modal("responsible gaming")},
                {40115, modal("hand number")},
                {40155, modal("support")},
                {40149, modal("about")}};
            for (const auto& [id, opened] : items)
            {
                watcher.seen.clear();
                QMenu* menu = openMenu(lobby, menuOf(lobby, id));
                if (!programtest::clickMenuItem(lobby, menu, id) ||
                    !programtest::waitUntil(opened, roomtest::kLimit))
                    notOpened.push_back(std::to_string(id));
                if (menu)
                    menu->hide();
                if (auto* options = topWindow<Poker::forms::COptionsDialog>(true))
                    options->closeForm(0);
                if (auto* history = topWindow<Poker::forms::CHandHistoryDialog>(true))
                    history->closeForm(0);
                programtest::waitUntil([] { return QApplication::activeModalWidget() == nullptr; },
                                       roomtest::kLimit);
            }

            // Return on the focused list opens the selected cash table.
            lobby.activate();
            (void)QTest::qWaitForWindowActive(lobbyWidget);
            grid = lobby.visibleGrid(lobby.activeTabIndex());
            if (grid && grid->isWindow() && lobby.tables().FltCount() > 0)
            {
                const uint32_t tableId = lobby.tables().FltAt(0).m_tableId;
                grid->selectRow(0);
                lobby.gridSelChanged(grid, 0, -1);
                // The list's table view takes the focus, as a click on a row gives it.
                QWidget* view = grid->tableView();
                programtest::waitUntil(
                    [&]
                    {
                        lobby.activate();
                        view->setFocus();
                        return view->hasFocus() && lobby.isActiveForm(false);
                    },
                    roomtest::kLimit);
                QTest::keyClick(view, Qt::Key_Return);
                returnOpens = programtest::waitUntil(
                    [&] { return programtest::tableWindow(tableId) != nullptr; }, roomtest::kLimit);
                if (auto* table = programtest::tableWindow(tableId))
                    table->closeForm(0);
            }

            // Logout from the menu: the lobby offers the login again.
            lobby.activate();
            (void)QTest::qWaitForWindowActive(lobbyWidget);
            if (programtest::clickMenuItem(lobby, openMenu(lobby, 0), 40111))
                logoutShowsLogin = programtest::waitUntil(
                    [&] {
                        return !windows.m_window->isLoggedIn() &&
                               programtest::shown(Poker::scl::WIN(lobby.button(40101)));
                    },
                    roomtest::kLimit);

            // Exit asks, and yes ends the run.
            QTimer::singleShot(0,
                               [&]
                               {
                                   lobby.activate();
                                   if (!programtest::clickMenuItem(lobby, openMenu(lobby, 0), 0))
                                       windows.m_window->closeWindow();
                               });
            const int code = QApplication::exec();
            questions = watcher.questions;
            return code;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(barAbove);
    EXPECT_TRUE(optionsShot);
    EXPECT_TRUE(settingsOpens);
    EXPECT_TRUE(notOpened.empty()) << ::testing::PrintToString(notOpened);
    EXPECT_TRUE(returnOpens);
    EXPECT_TRUE(logoutShowsLogin);
    EXPECT_EQ(questions, std::vector<std::string>{"Do you really want to quit Kav Poker?"});
}

// A form's country combo box as shown: its items and the chosen one.
struct CCountryChoice
{
    std::vector<std::string> items;
    std::string chosen;
};

// The account windows the lobby's menus open: the item's command, the window's shot, whether a
// shown window is of its kind, its country list (none for a window without one) and the caption
// line it shows in English and German (none for a window without one).
struct CAccountWindow
{
    int commandId;
    const char* shot;
    std::function<bool(Poker::scl::IWindow*)> isIt;
    std::function<CCountryChoice(Poker::scl::IWindow*)> countries = nullptr;
    std::pair<const char*, const char*> caption = {nullptr, nullptr};
};

// The texts of the window's shown labels.
std::vector<std::string> labelTexts(QWidget* top)
{
    std::vector<std::string> texts;
    for (QLabel* label : top->findChildren<QLabel*>())
        if (label->isVisibleTo(top))
            texts.push_back(label->text().toStdString());
    return texts;
}

// The shown static texts that do not fit their label: a line wider than an unwrapped label, or a
// word wider than a wrapping one (measured in the label's own font).
std::vector<std::string> cutTexts(QWidget* top)
{
    std::vector<std::string> cut;
    for (QLabel* label : top->findChildren<QLabel*>())
    {
        Poker::scl::IWindow* control = Poker::scl::IWindow::windowFromQObject(label);
        if (dynamic_cast<Poker::scl::IStatic*>(control) == nullptr || !label->isVisibleTo(top))
            continue;
        const lum::base::CStringUtf8 full = control->text();
        const QFontMetrics metrics(label->font());
        const int width = label->contentsRect().width();
        for (const QString& line : QString::fromUtf8(full.c_str()).split(QLatin1Char('\n')))
        {
            const QStringList parts =
                label->wordWrap() ? line.split(QLatin1Char(' '), Qt::SkipEmptyParts) : QStringList{line};
            for (const QString& part : parts)
                if (metrics.horizontalAdvance(part) > width)
                    cut.push_back(part.toStdString());
        }
    }
    return cut;
}

// The country drop-down's list opened as a click opens it, its look saved, and the contrast of an
// unselected item's text on its background as drawn (its pixel most distinct from the colour at
// the row's right end); 0 when it did not open.
template <typename TDialog> double openCountryList(Poker::scl::IWindow* window, const std::string& shot)
{
    auto* dialog = dynamic_cast<TDialog*>(window);
    auto* combo =
        dialog ? qobject_cast<QComboBox*>(dialog->control(TDialog::kCountryId)->qObject()) : nullptr;
    if (combo == nullptr || combo->count() < 2)
        return 0;
    QTest::mouseClick(combo, Qt::LeftButton, Qt::NoModifier, combo->rect().center());
    QAbstractItemView* view = combo->view();
    if (!programtest::waitUntil([&] { return view->isVisible(); }, roomtest::kLimit))
        return 0;
    (void)QTest::qWaitForWindowExposed(view->window());
    // The form with the open list drawn over it where it shows.
    QWidget* form = combo->window();
    QWidget* list = view->window();
    const QPoint at = list->mapToGlobal(QPoint(0, 0)) - form->mapToGlobal(QPoint(0, 0));
    QPixmap picture(QRect(QPoint(0, 0), form->size()).united(QRect(at, list->size())).size());
    picture.fill(Qt::black);
    {
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, form->grab());
        painter.drawPixmap(at, list->grab());
    }
    (void)picture.save(programtest::screenshotPath(shot.c_str()));
    const int row = combo->currentIndex() == 1 ? 0 : 1;
    const QRect item = view->visualRect(view->model()->index(row, 0));
    const QImage drawn = view->viewport()->grab(item).toImage();
    combo->hidePopup();
    if (drawn.isNull())
        return 0;
    const QColor background = drawn.pixelColor(drawn.width() - 2, drawn.height() / 2);
    double best = 1;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            best = std::max(best, testsupport::contrast(drawn.pixelColor(x, y), background));
    return best;
}

template <typename TDialog> CCountryChoice countryChoice(Poker::scl::IWindow* window)
{
    CCountryChoice choice;
    auto* dialog = dynamic_cast<TDialog*>(window);
    auto* combo =
        dialog ? dynamic_cast<Poker::scl::IComboBox*>(dialog->control(TDialog::kCountryId)) : nullptr;
    if (combo == nullptr)
        return choice;
    for (int i = 0; i < combo->count(); ++i)
        choice.items.push_back(combo->itemText(i).c_str());
    if (combo->currentIndex() >= 0)
        choice.chosen = combo->itemText(combo->currentIndex()).c_str();
    return choice;
}

class LobbyAccountMenusFlow : public ::testing::TestWithParam<bool>
{
};

TEST_P(LobbyAccountMenusFlow, EachAccountWindowOpensFromItsItem)
{
    const bool german = GetParam();
    programtest::CRoomWithContent setup({}, {kPlayer}, kRoomXml);
    if (german)
    {
        // German chosen in an earlier run: the settings store holds it.
        QCoreApplication::setApplicationName(QString::fromUtf8(Poker::cc::CSimpleAppManager::kProductName));
        QCoreApplication::setOrganizationDomain(
            QString::fromUtf8(Poker::cc::CSimpleAppManager::kOrganisationDomain));
        Poker::cc::CAppSettings().setString("Settings/locale", "de");
    }
    const auto kind = [](auto* sample)
    {
        using T = std::remove_pointer_t<decltype(sample)>;
        return [](Poker::scl::IWindow* window) { return dynamic_cast<T*>(window) != nullptr; };
    };
    const std::vector<CAccountWindow> accountWindows = {
        {40169, "account-verification", kind(static_cast<Poker::forms::CVerificationDialog*>(nullptr))},
        {40109, "account-change-address", kind(static_cast<Poker::forms::CChangeAddressDialog*>(nullptr)),
         countryChoice<Poker::forms::CChangeAddressDialog>},
        {40122,
         "account-statistics",
         kind(static_cast<Poker::forms::CGamePersonalStatisticsDialog*>(nullptr)),
         nullptr,
         {"My statistics", "Meine Statistik"}},
        {40124, "account-personal-info", kind(static_cast<Poker::forms::CEnterPersonalInfoDialog*>(nullptr)),
         countryChoice<Poker::forms::CEnterPersonalInfoDialog>}};
    // The room's countries, in its order and in the session's language.
    const std::vector<std::string> roomCountries =
        german ? std::vector<std::string>{"Vereinigtes Königreich",
                                          "Deutschland",
                                          "Frankreich",
                                          "Vereinigte Staaten",
                                          "Österreich",
                                          "Italien",
                                          "Spanien",
                                          "Niederlande"}
               : std::vector<std::string>{"United Kingdom", "Germany", "France", "United States",
                                          "Austria",        "Italy",   "Spain",  "Netherlands"};
    std::map<std::string, CCountryChoice> countriesShown;
    std::map<std::string, std::vector<std::string>> labelsShown;
    std::map<std::string, std::vector<std::string>> textsCut;
    double listContrast = 0;
    std::string dobShown;
    std::string dobHeld = "(none)";
    std::string dobHalfTyped;
    bool loggedIn = false;
    std::vector<std::string> notOpened;
    std::vector<std::string> texts;
    std::vector<std::string> menusShot;
    const int status = runLoggedIn(
        setup, loggedIn,
        [&](CTableWindows&, Poker::forms::CMainLobby& lobby, QWidget* lobbyWidget) -> int
        {
            // The menus that hold the items, each opened by a click on its title and saved as seen.
            for (const auto& [commandId, shot] : {std::pair<int, const char*>{40169, "lobby-menu-account"},
                                                  std::pair<int, const char*>{40122, "lobby-menu-game"}})
            {
                lobby.activate();
                (void)QTest::qWaitForWindowActive(lobbyWidget);
                QMenuBar* bar = barOf(lobby);
                const int position = menuOf(lobby, commandId);
                if (bar == nullptr || position < 0 || position >= bar->actions().size())
                    continue;
                QAction* title = bar->actions().at(position);
                if (!programtest::openBarMenuForPicture(*bar, *title))
                    continue;
                const QRect frame = lobbyWidget->frameGeometry();
                const QRect menuFrame = title->menu()->frameGeometry();
                const QRect both = frame.united(menuFrame);
                if (QGuiApplication::primaryScreen()
                        ->grabWindow(0, both.x(), both.y(), both.width(), both.height())
                        .save(
                            programtest::screenshotPath((std::string(shot) + (german ? "-de" : "")).c_str())))
                    menusShot.push_back(shot);
                title->menu()->hide();
            }
            for (const CAccountWindow& account : accountWindows)
            {
                lobby.activate();
                (void)QTest::qWaitForWindowActive(lobbyWidget);
                const int position = menuOf(lobby, account.commandId);
                Poker::scl::IMenuItem* item = lobby.mainMenu()->findItem(account.commandId);
                if (position < 0 || item == nullptr)
                {
                    notOpened.push_back(std::to_string(account.commandId) + " has no item");
                    continue;
                }
                QMenuBar* bar = barOf(lobby);
                const QString title = bar && position < bar->actions().size()
                                          ? bar->actions().at(position)->text().remove(QLatin1Char('&'))
                                          : QString();
                texts.push_back(title.toStdString() + ": " + item->text().c_str());
                // The window shows over the lobby (a modal one runs its own loop): its look saved as
                // it is seen, then closed as the player closes it.
                bool shot = false;
                QTimer look;
                lookAtTopWindows(
                    look,
                    [&](QWidget* top, Poker::scl::IWindow* window) -> bool
                    {
                        if (!top->isVisible() || !account.isIt(window))
                            return false;
                        (void)QTest::qWaitForWindowExposed(top);
                        if (account.countries)
                            countriesShown[account.shot] = account.countries(window);
                        labelsShown[account.shot] = labelTexts(top);
                        textsCut[account.shot] = cutTexts(top);
                        if (auto* info = dynamic_cast<Poker::forms::CEnterPersonalInfoDialog*>(window))
                        {
                            auto* editor = qobject_cast<QDateTimeEdit*>(
                                info->control(Poker::forms::CEnterPersonalInfoDialog::kDobId)->qObject());
                            dobShown = editor ? editor->text().toStdString() : "";
                            dobHeld = info->m_dateOfBirth.c_str();
                        }
                        shot = top->grab().save(programtest::screenshotPath(
                            (std::string(account.shot) + (german ? "-de" : "")).c_str()));
                        look.stop();
                        // Half typed by the player: only the typed digits show.
                        if (auto* info = dynamic_cast<Poker::forms::CEnterPersonalInfoDialog*>(window))
                            if (auto* editor = qobject_cast<QDateTimeEdit*>(
                                    info->control(Poker::forms::CEnterPersonalInfoDialog::kDobId)->qObject()))
                            {
                                editor->setFocus();
                                QTest::keyClicks(editor, "150");
                                dobHalfTyped =
                                    editor->text().toStdString() + " " + info->m_dateOfBirth.c_str();
                            }
                        if (dynamic_cast<Poker::forms::CChangeAddressDialog*>(window))
                            listContrast = openCountryList<Poker::forms::CChangeAddressDialog>(
                                window,
                                std::string("account-change-address-countries") + (german ? "-de" : ""));
                        if (auto* form = dynamic_cast<Poker::scl::IForm*>(window))
                            form->closeForm(0);
                        return true;
                    });
                const bool clicked = chooseWhileLooking(lobby, account.commandId, look, [&] { return shot; });
                if (!clicked || !shot)
                    notOpened.push_back(std::to_string(account.commandId) +
                                        (clicked ? " opened nothing" : " not clicked"));
                programtest::waitUntil([] { return QApplication::activeModalWidget() == nullptr; },
                                       roomtest::kLimit);
            }
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(notOpened.empty()) << ::testing::PrintToString(notOpened);
    EXPECT_EQ(menusShot, (std::vector<std::string>{"lobby-menu-account", "lobby-menu-game"}));
    // Each item in its menu, labelled in the session's language; the statistics stay with the game.
    EXPECT_EQ(texts, german
                         ? (std::vector<std::string>{"Konto: Verifizierung…", "Konto: Adresse ändern…",
                                                     "Spiel: Statistik…", "Konto: Persönliche Angaben…"})
                         : (std::vector<std::string>{"Account: Verification…", "Account: Change address…",
                                                     "Game: Statistics…", "Account: Personal information…"}));
    for (const CAccountWindow& account : accountWindows)
    {
        EXPECT_TRUE(textsCut[account.shot].empty())
            << account.shot << ": " << ::testing::PrintToString(textsCut[account.shot]);
        if (const char* caption = german ? account.caption.second : account.caption.first)
            EXPECT_NE(std::find(labelsShown[account.shot].begin(), labelsShown[account.shot].end(), caption),
                      labelsShown[account.shot].end())
                << account.shot << " shows no caption line \"" << caption << "\"";
    }
    // The open list's items read on its background.
    EXPECT_GE(listContrast, 4.5);
    // No date of birth stored: the picker says so and the form holds none.
    EXPECT_EQ(dobShown, german ? "Nicht angegeben" : "Not set");
    EXPECT_EQ(dobHeld, "");
    EXPECT_EQ(dobHalfTyped, german ? "15.0. " : "15/0/ ");
    for (const CAccountWindow& account : accountWindows)
        if (account.countries)
        {
            EXPECT_EQ(countriesShown[account.shot].items, roomCountries) << account.shot;
            // The player's stored country, kept by the room as its code.
            EXPECT_EQ(countriesShown[account.shot].chosen,
                      german ? "Vereinigtes Königreich" : "United Kingdom")
                << account.shot;
        }
}

INSTANTIATE_TEST_SUITE_P(Languages, LobbyAccountMenusFlow, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return info.param ? "German" : "English"; });

// Every window the Account menu opens carries its title in the session's language: the bar of the
// player's desktop names it.
class LobbyAccountTitlesFlow : public ::testing::TestWithParam<bool>
{
protected:
    // The session's language for the program's next start, in the settings of the run's home.
    static void presetLanguage(const char* locale)
    {
        QCoreApplication::setApplicationName(QString::fromUtf8(Poker::cc::CSimpleAppManager::kProductName));
        QCoreApplication::setOrganizationDomain(
            QString::fromUtf8(Poker::cc::CSimpleAppManager::kOrganisationDomain));
        Poker::cc::CAppSettings().setString("Settings/locale", locale);
    }
    void TearDown() override { presetLanguage("en"); }
};

TEST_P(LobbyAccountTitlesFlow, EveryAccountMenuWindowHasItsTitle)
{
    const bool german = GetParam();
    programtest::CRoomWithContent setup({}, {kPlayer}, kRoomXml);
    // Each case chooses its language: an earlier case in the process may have left another.
    presetLanguage(german ? "de" : "en");
    struct CTitled
    {
        int commandId;
        const char* english;
        const char* german;
    };
    const std::vector<CTitled> items = {{40108, "Change password", "Passwort ändern"},
                                        {40110, "Change e-mail address", "E-Mail-Adresse ändern"},
                                        {40109, "Change address", "Adresse ändern"},
                                        {40124, "Personal information", "Persönliche Angaben"},
                                        {40121, "Your picture", "Ihr Bild"},
                                        {40199, "Two-step verification", "Bestätigung in zwei Schritten"},
                                        {40169, "Account verification", "Kontoverifizierung"},
                                        {40193, "Responsible gaming", "Verantwortungsvolles Spielen"}};
    std::vector<std::string> titles;
    bool loggedIn = false;
    const int status = runLoggedIn(
        setup, loggedIn,
        [&](CTableWindows&, Poker::forms::CMainLobby& lobby, QWidget* lobbyWidget) -> int
        {
            for (const CTitled& titled : items)
            {
                lobby.activate();
                (void)QTest::qWaitForWindowActive(lobbyWidget);
                const std::set<QWidget*> before = shownWindows();
                std::string title = std::to_string(titled.commandId) + " opened nothing";
                bool seen = false;
                // The window shows over the lobby (a modal one runs its own loop): its title read,
                // then closed as the player closes it, until the item's click returns.
                QTimer look;
                lookAtTopWindows(look,
                                 [&](QWidget* top, Poker::scl::IWindow* window) -> bool
                                 {
                                     auto* form = dynamic_cast<Poker::scl::IForm*>(window);
                                     if (!top->isVisible() || before.count(top) != 0 || form == nullptr)
                                         return false;
                                     // The release notes the room may offer after the login come by
                                     // themselves: the player closes them, they are not the item's.
                                     const bool notes =
                                         dynamic_cast<Poker::forms::CReleaseNotesDialog*>(window) != nullptr;
                                     (void)QTest::qWaitForWindowExposed(top);
                                     if (!seen && !notes)
                                         title = top->windowTitle().toStdString();
                                     seen = seen || !notes;
                                     // Again at the next look should the window not have
                                     // been ready to close.
                                     form->closeForm(0);
                                     return true;
                                 });
                chooseWhileLooking(lobby, titled.commandId, look, [&] { return seen; });
                programtest::waitUntil([] { return QApplication::activeModalWidget() == nullptr; },
                                       roomtest::kLimit);
                titles.push_back(title);
            }
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    std::vector<std::string> expected;
    for (const CTitled& titled : items)
        expected.push_back(german ? titled.german : titled.english);
    EXPECT_EQ(titles, expected);
}

INSTANTIATE_TEST_SUITE_P(Languages, LobbyAccountTitlesFlow, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return info.param ? "German" : "English"; });

// Each window of the Account menu closes with Escape pressed where its keyboard focus is, as its
// Cancel closes it; the personal information window (the one that stays open beside the lobby)
// keeps no edit: typed into its city and closed with Escape, it shows the stored city again.
TEST(LobbyMenusFlow, EscapeClosesEveryAccountWindowAsItsCancelDoes)
{
    programtest::CRoomWithContent setup({}, {kPlayer}, kRoomXml);
    struct CItem
    {
        int commandId;
        const char* name;
    };
    const std::vector<CItem> items = {
        {40108, "change password"},       {40110, "change e-mail address"},
        {40109, "change address"},        {40124, "personal information"},
        {40199, "two-step verification"}, {40169, "account verification"},
        {40193, "responsible gaming"},    {40124, "personal information again"}};
    std::vector<std::string> opened;
    std::vector<std::string> leftOpen;
    std::string storedCity = "(not read)";
    std::string typedCity = "(not typed)";
    std::string cityAgain = "(not read)";
    bool loggedIn = false;
    const int status = runLoggedIn(
        setup, loggedIn,
        [&](CTableWindows&, Poker::forms::CMainLobby& lobby, QWidget* lobbyWidget) -> int
        {
            for (const CItem& item : items)
            {
                lobby.activate();
                (void)QTest::qWaitForWindowActive(lobbyWidget);
                const std::set<QWidget*> before = shownWindows();
                const bool again = std::string(item.name) == "personal information again";
                QPointer<QWidget> pressed;
                bool escaped = false;
                // The window once it shows and has the keyboard (a modal one runs its own loop): the
                // player types where the focus is and presses Escape there.
                QTimer look;
                lookAtTopWindows(
                    look,
                    [&](QWidget* top, Poker::scl::IWindow* window) -> bool
                    {
                        auto* form = dynamic_cast<Poker::scl::IForm*>(window);
                        if (escaped || !top->isVisible() || form == nullptr)
                            return false;
                        // The release notes the room may offer after the login come by
                        // themselves: the player closes them, they are not the item's.
                        if (dynamic_cast<Poker::forms::CReleaseNotesDialog*>(window) != nullptr)
                        {
                            form->closeForm(0);
                            return true;
                        }
                        if (before.count(top) != 0)
                            return false;
                        // The player's keys go to the window in front: again at the next look
                        // until it has the keyboard.
                        if (!top->isActiveWindow())
                            return true;
                        QWidget* focus = QApplication::focusWidget();
                        if (auto* info = dynamic_cast<Poker::forms::CEnterPersonalInfoDialog*>(window))
                        {
                            Poker::scl::IWindow* city =
                                info->control(Poker::forms::CEnterPersonalInfoDialog::kCityId);
                            auto* edit = city ? qobject_cast<QLineEdit*>(city->qObject()) : nullptr;
                            if (edit == nullptr)
                                return true;
                            if (again)
                                cityAgain = edit->text().toStdString();
                            else
                            {
                                storedCity = edit->text().toStdString();
                                programtest::click(city);
                                edit->end(false);
                                QTest::keyClicks(edit, " Nord");
                                typedCity = edit->text().toStdString();
                            }
                            focus = edit;
                        }
                        if (focus == nullptr || focus->window() != top)
                            focus = top;
                        opened.push_back(item.name);
                        pressed = top;
                        escaped = true;
                        look.stop();
                        QTest::keyClick(focus, Qt::Key_Escape);
                        return true;
                    });
                chooseWhileLooking(lobby, item.commandId, look, [&] { return escaped; });
                if (escaped && !programtest::waitUntil([&] { return !pressed || !pressed->isVisible(); },
                                                       roomtest::kLimit))
                {
                    leftOpen.push_back(item.name);
                    if (auto* form =
                            dynamic_cast<Poker::scl::IForm*>(Poker::scl::IWindow::windowFromQObject(pressed)))
                        form->closeForm(0);
                }
                programtest::waitUntil([] { return QApplication::activeModalWidget() == nullptr; },
                                       roomtest::kLimit);
            }
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    std::vector<std::string> names;
    for (const CItem& item : items)
        names.push_back(item.name);
    EXPECT_EQ(opened, names);
    EXPECT_TRUE(leftOpen.empty()) << "Escape left open: " << ::testing::PrintToString(leftOpen);
    EXPECT_EQ(typedCity, storedCity + " Nord");
    EXPECT_EQ(cityAgain, storedCity);
}

// Ctrl+T opens Find a tournament; its Cancel clicked, the lobby is the active window again at once,
// and Ctrl+T opens it once more (a closed dialog left no window active: the lobby's shortcuts and
// its first click were lost).
// The options window is made anew in each run of the program in one process, with that run's
// data: the settings button opens it in the first run and again in the next.
TEST(LobbyMenusFlow, TheSettingsButtonOpensTheOptionsWindowInEachRunOfTheProgram)
{
    bool opened[2] = {false, false};
    for (bool& shown : opened)
    {
        programtest::CRoomWithContent setup({}, {kPlayer}, kRoomXml);
        bool loggedIn = false;
        const int status =
            runLoggedIn(setup, loggedIn,
                        [&](CTableWindows&, Poker::forms::CMainLobby& lobby, QWidget* lobbyWidget) -> int
                        {
                            lobby.activate();
                            (void)QTest::qWaitForWindowActive(lobbyWidget);
                            programtest::click(Poker::scl::WIN(lobby.button(12866)));
                            shown = programtest::waitUntil(
                                [] { return topWindow<Poker::forms::COptionsDialog>(true) != nullptr; },
                                roomtest::kLimit);
                            if (auto* options = topWindow<Poker::forms::COptionsDialog>(true))
                                options->closeForm(0);
                            return 0;
                        });
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(loggedIn);
    }
    EXPECT_TRUE(opened[0]) << "the first run's options window";
    EXPECT_TRUE(opened[1]) << "the next run's options window";
}

TEST(LobbyMenusFlow, TheLobbysShortcutsWorkAsSoonAsADialogCloses)
{
    programtest::CRoomWithContent setup({}, {kPlayer}, kRoomXml);
    int opened = 0;
    bool activeAfterClose = false;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            auto* lobbyWidget = qobject_cast<QWidget*>(lobby.qObject());
            {
                programtest::CLoginFormCloser closer;
                if (!programtest::loginThroughModel(windows, kPlayer.login.c_str(), kPlayer.password.c_str()))
                    return 3;
            }
            lobby.activate();
            if (!QTest::qWaitForWindowActive(lobbyWidget))
                return 4;
            const auto find = [] { return topWindow<Poker::forms::CFindTournament>(true); };
            // The dialog runs modally: a timer meets it from inside its loop and clicks its Cancel
            // through the X server once it is the active window.
            QPointer<QObject> clicked;
            QTimer driver;
            driver.setInterval(50);
            QObject::connect(&driver, &QTimer::timeout,
                             [&]
                             {
                                 Poker::forms::CFindTournament* dialog = find();
                                 if (dialog == nullptr || clicked == dialog->qObject() ||
                                     QApplication::activeWindow() != widgetOf(dialog))
                                     return;
                                 clicked = dialog->qObject();
                                 ++opened;
                                 programtest::realClick(widgetOf(Poker::scl::WIN(dialog->cancelButton())));
                             });
            driver.start();
            for (int round = 0; round < 2; ++round)
            {
                // The shortcut goes to the window the keyboard is in, as the player's key does.
                QWidget* keyboard = QApplication::activeWindow();
                QTimer::singleShot(0,
                                   [keyboard]
                                   {
                                       if (keyboard != nullptr)
                                           QTest::keyClick(keyboard, Qt::Key_T, Qt::ControlModifier);
                                   });
                if (!programtest::waitUntil([&] { return opened == round + 1 && find() == nullptr; },
                                            std::chrono::seconds(20)))
                    break;
                activeAfterClose = programtest::waitUntil(
                    [&] { return QApplication::activeWindow() == lobbyWidget->window(); },
                    std::chrono::seconds(10));
                if (!activeAfterClose)
                    break;
            }
            driver.stop();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(activeAfterClose) << "the lobby is not the active window once the dialog closed";
    EXPECT_EQ(opened, 2) << "Ctrl+T after the dialog closed";
}

} // namespace screenlobbymenustest
