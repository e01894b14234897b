// What the program tests at tables share: the room with the program's content over it, a login
// past the login form, the table windows on screen and the player's mouse.
#pragma once

#include "../net/nettestsupport.h"
#include "../room/roomtestsupport.h"
#include "programtestsupport.h"
#include "tablewindowstest.h"

#include "main/cprogram.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "forms/login/clogindialog.h"
#include "forms/login/ilogintfacodepanel.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/ctableslistitembuiltinpanel.h"
#include "forms/support/creleasenotesdialog.h"
#include "forms/table/seat/cseatcashdialog.h"
#include "forms/table/window/ctabledialog.h"
#include "forms/tournamentregistration/cregisterfortournamentdialog.h"
#include "gamestate/cclientgamestatebase.h"
#include "gui/ui/cmessageboxdialog.h"
#include "gui/ui/cwidgetactionbutton.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "records/tournament/cgrantticketinfo.h"
#include "scl/private/qtcustomlabel.h"
#include "scl/private/qttouchedlistview.h"
#include "scl/private/qttouchedlistviewcell.h"
#include "scl/ui/cviewstackcontroller.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cwidgettouchedlistview.h"
#include "table/cgamedatahelperbase.h"
#include "table/ctablegraphicsdatabase.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScroller>
#include <QStringList>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace programtest
{

// A local room serving web pages from a private folder, and a home whose content points at it;
// with a room description, the room lists its tables.
class CRoomWithContent
{
public:
    explicit CRoomWithContent(const std::vector<std::string>& extraArgs = {},
                              const std::vector<roomtest::AccountSpec>& accounts = {},
                              const std::string& roomXml = std::string(),
                              const std::function<void(const QString&)>& prepareContent = nullptr)
        : m_room(roomArgs(m_docs, extraArgs, roomXml), accounts)
    {
        installContentOverRoom(KAV_CONTENT_DIR "/", m_home.bundle(), m_room.lobbyPort(), m_room.caPem(),
                               httpsPortOf(m_room.output()), QString::fromStdString(m_docs.path()),
                               QByteArray(), prepareContent);
    }

    roomtest::Room& room() { return m_room; }
    appmanagertest::CManagerHome& home() { return m_home; }
    const std::string& docs() const { return m_docs.path(); }

private:
    static std::vector<std::string> roomArgs(const nettest::TempDir& docs, std::vector<std::string> args,
                                             const std::string& roomXml)
    {
        roomtest::registerCatalogueOnce();
        if (!roomXml.empty())
        {
            const std::string file = docs.file("room.xml");
            std::ofstream(file) << roomXml;
            args.insert(args.begin(), {"--room", file});
        }
        args.insert(args.begin(), {"--http-root", docs.path()});
        return args;
    }

    nettest::TempDir m_docs;
    roomtest::Room m_room;
    appmanagertest::CManagerHome m_home;
};

// Keeps the login form closed while the test logs in through the data model.
class CLoginFormCloser
{
public:
    CLoginFormCloser()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout,
                         []
                         {
                             if (loginOpen())
                                 Poker::forms::CLoginDialog::openDialog()->closeForm(2);
                         });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

// Waits for the lobby to be ready, then logs the player in; whether the login was accepted.
inline bool loginThroughModel(CTableWindows& windows, const char* player, const char* password)
{
    Poker::cc::CAppManager& manager = *windows.m_manager;
    Poker::cdm::CClientDataModel* model = manager.dataModel();
    waitUntil([&] { return windows.m_window->statusText() == "Ready" && !loginOpen(); }, roomtest::kLimit);
    model->login(player, password, lum::base::CStringUtf8(), '_', manager.requester());
    return waitUntil([&] { return model->isAuthorized(); }, roomtest::kLimit);
}

// The player logs in through the data model while the login form is kept closed; whether the login
// was accepted.
inline bool logInWithFormClosed(CTableWindows& windows, const roomtest::AccountSpec& player)
{
    CLoginFormCloser closer;
    return loginThroughModel(windows, player.login.c_str(), player.password.c_str());
}

// The player logs in so, and the lobby comes to the front as after a login by its form.
inline bool logInToLobby(CTableWindows& windows, const roomtest::AccountSpec& player)
{
    if (!logInWithFormClosed(windows, player))
        return false;
    Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
    lobby.activate();
    (void)QTest::qWaitForWindowActive(qobject_cast<QWidget*>(lobby.qObject()));
    return true;
}

inline QWidget* widgetOf(Poker::scl::IWindow* window)
{
    return window && window->isWindow() ? qobject_cast<QWidget*>(window->qObject()) : nullptr;
}

// The text box of the table window's Stats tab (none: nullptr).
inline QTextEdit* statisticsText(Poker::forms::CTableDialogCommon& window)
{
    QWidget* widget = widgetOf(window.controlAt("/statwindow"));
    if (widget == nullptr)
        return nullptr;
    if (auto* edit = qobject_cast<QTextEdit*>(widget))
        return edit;
    return widget->findChild<QTextEdit*>();
}

// Answers every message box the program shows with its Yes (or OK) button while the timer runs,
// keeping each box's text: a question whose loop runs inside a click is answered from the timer.
inline void answerBoxesYes(QTimer& timer, QStringList& answered)
{
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout,
                     [&answered]
                     {
                         QWidget* modal = QApplication::activeModalWidget();
                         auto* box = modal != nullptr && modal->isVisible()
                                         ? dynamic_cast<Poker::gui::CMessageBoxDialog*>(
                                               Poker::scl::IWindow::windowFromQObject(modal))
                                         : nullptr;
                         if (box == nullptr)
                             return;
                         auto* button = qobject_cast<QAbstractButton*>(widgetOf(
                             Poker::scl::WIN(box->m_yesNo != 0 ? &box->yesButton() : &box->okButton())));
                         if (button == nullptr || !button->isVisible())
                             return;
                         answered << QString::fromUtf8(box->m_text.c_str()).trimmed();
                         button->click();
                     });
    timer.start();
}

inline bool shown(Poker::scl::IWindow* control)
{
    return control != nullptr && control->isWindow() && !control->isHidden();
}

// A player's click in the middle of a shown, enabled control.
inline bool click(Poker::scl::IWindow* control)
{
    QWidget* widget = widgetOf(control);
    if (widget == nullptr || !widget->isVisible() || !widget->isEnabled())
        return false;
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    return true;
}

// A player's click on the lobby's shown, enabled button of the caption; whether there was one.
inline bool clickLobbyCaption(Poker::forms::CMainLobby& lobby, const QString& caption)
{
    auto* form = qobject_cast<QWidget*>(lobby.qObject());
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && b->text().trimmed() == caption)
        {
            QTest::mouseClick(b, Qt::LeftButton);
            return true;
        }
    return false;
}

// The text of the lobby's label at the skin path; "(none)" without a shown one.
inline std::string lobbyStaticText(Poker::forms::CMainLobby& lobby, const char* path)
{
    Poker::scl::IStatic* label = lobby.staticAt(path);
    lum::base::CStringUtf8 text;
    if (label == nullptr || !Poker::scl::WIN(label)->isWindow())
        return "(none)";
    Poker::scl::WIN(label)->getText(text);
    return text.toStdString();
}

// The main lobby's Spin & Go tab in its game-type bar.
constexpr int kMainLobbySpinAndGoTab = 10856;

// The player logs in with the login form kept closed, registers at once from then on (and plays
// without animation unless asked), and clicks the main lobby's Spin & Go tab: 0 when clicked, 4
// when the login was refused, 5 when the tab never showed.
inline int logInAndOpenSpinAndGo(CTableWindows& windows, const char* player, const char* password,
                                 bool animation)
{
    Poker::cc::CAppManager& manager = *windows.m_manager;
    {
        CLoginFormCloser closer;
        if (!loginThroughModel(windows, player, password))
            return 4;
    }
    manager.gameOptions()->setFastTournamentRegistration(true);
    if (!animation)
        manager.gameOptions()->setAnimation(false);
    Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
    return waitUntil(
               [&]
               {
                   Poker::scl::IButton* button = lobby.button(kMainLobbySpinAndGoTab);
                   return button != nullptr && shown(Poker::scl::WIN(button)) &&
                          click(Poker::scl::WIN(button));
               },
               roomtest::kLimit)
               ? 0
               : 5;
}

// The release notes the room shows after a login, closed with their close button as a player
// closes them before turning to the lobby; false when none came.
inline bool closeReleaseNotes()
{
    Poker::forms::CReleaseNotesDialog* notes = nullptr;
    waitUntil(
        [&]
        {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* shownNotes = dynamic_cast<Poker::forms::CReleaseNotesDialog*>(
                        Poker::scl::IWindow::windowFromQObject(top));
                    shownNotes != nullptr && top->isVisible())
                    notes = shownNotes;
            return notes != nullptr;
        },
        roomtest::kLimit);
    if (notes == nullptr || !click(notes->findChildWindow(Poker::forms::CReleaseNotesDialog::kCloseId)))
        return false;
    return waitUntil(
        []
        {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (dynamic_cast<Poker::forms::CReleaseNotesDialog*>(
                        Poker::scl::IWindow::windowFromQObject(top)) &&
                    top->isVisible())
                    return false;
            return true;
        },
        roomtest::kLimit);
}

// The line edit a player types into: the control's own widget or the line edit inside it.
inline QLineEdit* lineEditOf(Poker::scl::IWindow* control)
{
    QWidget* widget = control && control->isWindow() ? qobject_cast<QWidget*>(control->qObject()) : nullptr;
    if (widget == nullptr)
        return nullptr;
    auto* edit = qobject_cast<QLineEdit*>(widget);
    return edit ? edit : widget->findChild<QLineEdit*>();
}

// Clicks into the shown field, selects what it holds and types the text over it, key by key.
inline bool typeInto(Poker::scl::IWindow* control, const QString& text)
{
    QLineEdit* edit = lineEditOf(control);
    if (edit == nullptr || !edit->isVisible() || !edit->isEnabled())
        return false;
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    return edit->text() == text;
}

// The login form, each time it shows: once its login button is enabled the player types the
// name and the password into its fields and clicks the button.
class CLoginFormTyper
{
public:
    CLoginFormTyper(const char* player, const char* password)
    {
        m_driver.setInterval(20);
        QObject::connect(&m_driver, &QTimer::timeout,
                         [this, player, password]
                         {
                             Poker::forms::CLoginDialog* dialog = Poker::forms::CLoginDialog::openDialog();
                             if (!loginOpen())
                             {
                                 m_seen = nullptr;
                                 return;
                             }
                             if (dialog != m_seen)
                             {
                                 m_seen = dialog;
                                 ++m_openings;
                                 m_typed = false;
                             }
                             QWidget* button = widgetOf(Poker::scl::WIN(dialog->loginButton()));
                             if (m_typed || !button || !button->isVisible() || !button->isEnabled())
                                 return;
                             m_typed = true;
                             m_typedAll = typeInto(Poker::scl::WIN(dialog->loginEdit()), player) &&
                                          typeInto(Poker::scl::WIN(dialog->passwordEdit()), password);
                             QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier,
                                               button->rect().center());
                         });
        m_driver.start();
    }
    int openings() const { return m_openings; }
    // Both fields took the typed text.
    bool typed() const { return m_typedAll; }

private:
    QTimer m_driver;
    Poker::forms::CLoginDialog* m_seen = nullptr;
    bool m_typed = false;
    bool m_typedAll = false;
    int m_openings = 0;
};

// The two-step code panel, each time it shows: a box over the login form is answered with Return;
// once the panel's button is enabled the player types the code into its field and clicks it.
class CTfaCodeTyper
{
public:
    explicit CTfaCodeTyper(std::string code) : CTfaCodeTyper([code] { return code; }) {}
    // The code as the source gives it when the dialog opens (a code mailed for that login).
    explicit CTfaCodeTyper(std::function<std::string()> code) : m_code(std::move(code))
    {
        m_driver.setInterval(20);
        QObject::connect(
            &m_driver, &QTimer::timeout,
            [this]
            {
                Poker::forms::ILoginTfaCodePanel* panel = Poker::forms::ILoginTfaCodePanel::openPanel();
                QWidget* modal = QApplication::activeModalWidget();
                if (panel == nullptr)
                {
                    m_typed = false;
                    Poker::forms::CLoginDialog* login = Poker::forms::CLoginDialog::openDialog();
                    QWidget* form = login != nullptr ? widgetOf(login) : nullptr;
                    if (modal != nullptr && modal->isVisible() && form != nullptr && modal != form &&
                        modal != form->window())
                        QTest::keyClick(modal, Qt::Key_Return);
                    return;
                }
                QWidget* button = widgetOf(Poker::scl::WIN(panel->loginButton()));
                if (m_typed || button == nullptr || !button->isVisible())
                    return;
                const std::string code = m_code();
                if (code.empty() ||
                    !typeInto(Poker::scl::WIN(panel->codeEdit()), QString::fromStdString(code)) ||
                    !button->isEnabled())
                    return;
                m_typed = true;
                m_seen = true;
                QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
            });
        m_driver.start();
    }
    bool seen() const { return m_seen; }

private:
    std::function<std::string()> m_code;
    QTimer m_driver;
    bool m_typed = false;
    bool m_seen = false;
};

// A mouse click where the user would make it: on the widget under the point; its class name.
inline std::string clickAt(QWidget* form, const QPoint& point)
{
    QWidget* target = form->childAt(point);
    if (target == nullptr)
        target = form;
    // Read before the click, which may close and delete what it lands on.
    const std::string name = target->metaObject()->className();
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(form, point));
    return name;
}

// The first top-level form of the kind (only a visible one if asked).
template <class TWindow> TWindow* topWindow(bool visible = false)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<TWindow*>(Poker::scl::IWindow::windowFromQObject(top));
            window && window->isWindow() && (!visible || top->isVisible()))
            return window;
    return nullptr;
}

// A scripted player sits down at the table on the room's game server.
inline bool sitDown(roomtest::Room& room, const roomtest::AccountSpec& account, uint32_t tableId,
                    std::vector<std::unique_ptr<roomtest::Client>>& seated)
{
    auto game = roomtest::loggedInClient(room, room.gamePort(), false, account);
    auto select = game->make("SelectTable");
    select->set<unsigned int>("tableId", tableId);
    if (!game->waitForReply(game->send(select)))
        return false;
    auto sit = game->make("SitDown");
    sit->set<unsigned int>("tableId", tableId);
    sit->set<int>("seatIdx", -1);
    sit->set<long long>("cash", 1000);
    const roomtest::Message answer = game->waitForReply(game->send(sit));
    seated.push_back(std::move(game));
    return answer && answer->get<int>("resultCode") == 0;
}

// The table window open on the table.
inline Poker::forms::CTableDialog* tableWindow(uint32_t tableId)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* poker =
                dynamic_cast<Poker::forms::CTableDialog*>(Poker::scl::IWindow::windowFromQObject(top));
            poker && poker->isWindow() && poker->dataHelper() != nullptr &&
            poker->dataHelper()->tableInfo().m_tableId == tableId)
            return poker;
    return nullptr;
}

// The words of the window's labels that their boxes cut ("" when every one shows whole): a label's
// own text, not the shortened one it shows, against the room its box leaves it.
inline std::string cutLabelWords(QWidget* form)
{
    std::string cut;
    for (auto* label : form->findChildren<Poker::scl::QtCustomLabel*>())
    {
        Poker::scl::IStatic* owner = label->owner();
        auto* window = dynamic_cast<Poker::scl::IWindow*>(owner);
        if (owner == nullptr || window == nullptr || owner->characterImages() != nullptr ||
            !label->isVisibleTo(form) || label->size().isEmpty() || label->wordWrap())
            continue;
        const QString text = QString::fromUtf8(owner->storedText().c_str());
        if (text.isEmpty() || Qt::mightBeRichText(text))
            continue;
        const Poker::scl::CTextMargins& m = window->textMargins();
        const int room = label->width() - m.left - m.right;
        const int needed = QFontMetrics(window->font().qFont()).horizontalAdvance(text);
        if (needed > room)
            cut += "\"" + text.toStdString() + "\" needs " + std::to_string(needed) + " of " +
                   std::to_string(room) + " px\n";
    }
    return cut;
}

inline bool saveShot(Poker::scl::IWindow* window, const char* name)
{
    QWidget* widget = widgetOf(window);
    return widget != nullptr && widget->grab().save(screenshotPath(name));
}

// Calls seen with each object that gets an event of the type, in the turn it gets it, before a
// later turn of the event loop (the room's next state, a timer, an animation step) can change or
// delete it: a flow reads what a window showed as it came up, at any pace of the machine
// (QEvent::Show: a widget shown; QEvent::DynamicPropertyChange: among others, a control's window
// made and known as the control's).
class CEventWatch : public QObject
{
public:
    CEventWatch(QEvent::Type type, std::function<void(QObject&)> seen) : m_type(type), m_seen(std::move(seen))
    {
        qApp->installEventFilter(this);
    }
    ~CEventWatch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == m_type && object != nullptr)
            m_seen(*object);
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void(QObject&)> m_seen;
};

// The program closes and deletes its windows on its own (a posted delete, a list refresh): a flow
// looks a window up when it acts on it, as a player finds it on screen, and never keeps it across a
// turn of the event loop.

// Finds the first shown top-level window of the kind and acts on it in the same turn (act takes
// the window and says whether it acted); whether the window was there and act acted.
template <class TWindow, class TAct> bool withTopWindow(TAct&& act)
{
    TWindow* window = topWindow<TWindow>(true);
    return window != nullptr && act(*window);
}

// Saves the picture of the first shown top-level window of the kind; false when none shows.
template <class TWindow> bool saveTopWindowShot(const char* name)
{
    return withTopWindow<TWindow>([name](TWindow& window) { return saveShot(&window, name); });
}

// Finds the table's window and acts on it in the same turn (act takes the window and says whether it
// acted); whether the window was there and act acted.
template <class TAct> bool withTableWindow(uint32_t tableId, TAct&& act)
{
    Poker::forms::CTableDialog* window = tableWindow(tableId);
    return window != nullptr && act(*window);
}

// A panel of the window (a menu, the notes) still slides or fades in or out.
inline bool panelMoving(const Poker::forms::CTableDialogCommon& window)
{
    for (Poker::gui::IPokerPanel* panel : window.panels())
        if (auto* dialog = dynamic_cast<Poker::gui::IPokerDialog*>(panel);
            dialog != nullptr && dialog->panelAnimation() != nullptr &&
            dialog->panelAnimation()->isAnimating())
            return true;
    return false;
}

// The table's window shows and no panel over it moves (a menu, the notes sliding in or out); with
// gameAtRest also no animation step of the game runs (chips on their way to the pot, cards dealt):
// only at a table that waits for the player, as bots that play without pause keep it moving. What
// it saw goes to seen.
inline bool tableDrawn(uint32_t tableId, std::string& seen, bool gameAtRest = false)
{
    Poker::forms::CTableDialog* window = tableWindow(tableId);
    QWidget* widget = widgetOf(window);
    if (widget == nullptr || window->dataHelper() == nullptr)
        seen = "no window of table " + std::to_string(tableId);
    else if (!widget->isVisible())
        seen = "the window of table " + std::to_string(tableId) + " hidden";
    else if (gameAtRest && window->dataHelper()->isAnimating())
        seen = "an animation step of game " +
               std::to_string(window->dataHelper()->drawingStateBase().m_gameId) + " running";
    else if (panelMoving(*window))
        seen = "a panel of the window moving";
    else
        return true;
    return false;
}

// Waits until the table's window is drawn (tableDrawn), as a player sees it come to rest before a
// picture or a click on what it draws; whether it was. A failure names what it waited for and what
// it saw.
inline bool waitForTableDrawn(uint32_t tableId, const char* what, bool gameAtRest = false,
                              std::chrono::milliseconds limit = roomtest::kLimit)
{
    std::string seen;
    const bool drawn = waitUntil([&] { return tableDrawn(tableId, seen, gameAtRest); }, limit);
    if (!drawn)
        ADD_FAILURE() << "waited for " << what << ": the table's window at rest; saw " << seen;
    return drawn;
}

// The web pages shown in the form (its shown banners) have loaded and drawn a frame since: each
// page's document is complete and two animation frames passed after it was first asked about
// (the page's own clock: a hidden or unloaded page draws none). A form without pages holds at
// once. What it saw goes to seen.
inline bool pagesDrawn(QWidget* form, std::string& seen)
{
    seen.clear();
    if (form == nullptr || !form->isVisible())
    {
        seen = form == nullptr ? "no window" : "the window hidden";
        return false;
    }
    // A page's answer runs the event loop, which may delete the form's controls: each is held by a
    // guarded pointer, and a banner is not touched after its page answered.
    std::vector<QPointer<QWidget>> children;
    for (QWidget* child : form->findChildren<QWidget*>())
        children.emplace_back(child);
    bool all = true;
    for (const QPointer<QWidget>& child : children)
    {
        auto* banner =
            child.isNull()
                ? nullptr
                : dynamic_cast<Poker::scl::IBanner*>(Poker::scl::IWindow::windowFromQObject(child.data()));
        // A banner that was never given a page has nothing to draw.
        if (banner == nullptr || !child->isVisible() || banner->m_currentUrl.empty())
            continue;
        const std::string url = banner->m_currentUrl.c_str();
        // The page on show is asked (a banner may hold its next page's load back for long).
        std::string state = banner
                                ->evaluateJavaScript(
                                    "document.readyState !== 'complete' ? document.readyState"
                                    " : window.kavFrameDrawn ? 'drawn'"
                                    " : (window.kavFrameAsked || (window.kavFrameAsked = true,"
                                    " requestAnimationFrame(function () { requestAnimationFrame(function () {"
                                    " window.kavFrameDrawn = true; }); })), 'waiting for a frame')")
                                .c_str();
        seen += (seen.empty() ? "" : ", ") + std::string("page ") + url + ": " +
                (state.empty() ? "no answer" : state);
        // A page that answers no script (its renderer busy past the script's time limit) cannot be
        // asked: the others are waited for.
        all = all && (state == "drawn" || state.empty());
    }
    if (seen.empty())
        seen = "no page";
    return all;
}

// Waits until the form that find returns (looked up at each look) shows its pages drawn
// (pagesDrawn); whether it did. A failure names what it waited for and what it saw.
inline bool waitForPagesDrawn(const std::function<QWidget*()>& find, const char* what,
                              std::chrono::milliseconds limit = roomtest::kLimit)
{
    std::string seen;
    const bool drawn = waitUntil([&] { return pagesDrawn(find(), seen); }, limit);
    if (!drawn)
        ADD_FAILURE() << "waited for the pages of " << what << " to draw; saw " << seen;
    return drawn;
}

// A banner shown in a window on screen whose loaded page's address holds the text; its window and
// the widget that shows it.
inline Poker::scl::IBanner* shownPage(const char* address, QWidget** window = nullptr,
                                      QWidget** view = nullptr)
{
    // A page's answer runs the event loop, which may delete windows and their controls.
    std::vector<QPointer<QWidget>> children;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            for (QWidget* child : top->findChildren<QWidget*>())
                children.emplace_back(child);
    for (const QPointer<QWidget>& child : children)
    {
        auto* banner =
            child.isNull() || !child->isVisible()
                ? nullptr
                : dynamic_cast<Poker::scl::IBanner*>(Poker::scl::IWindow::windowFromQObject(child.data()));
        if (banner == nullptr)
            continue;
        const std::string href =
            banner->evaluateJavaScript("document.readyState === 'complete' ? location.href : ''")
                .toStdString();
        if (child.isNull() || href.find(address) == std::string::npos)
            continue;
        // The page's own window (a page window is a child object of the form it opened over).
        if (window != nullptr)
            *window = child->window();
        if (view != nullptr)
            *view = child.data();
        return banner;
    }
    return nullptr;
}

// Whether the menu is shown and its window exposed (on screen).
inline bool menuOnScreen(QMenu& menu)
{
    return menu.isVisible() && menu.windowHandle() != nullptr && menu.windowHandle()->isExposed();
}

// Waits until the shown menu's window is on screen (exposed), so that a picture of the screen
// holds it, and returns at once then; whether it was. A failure names the menu and what it saw.
inline bool waitForMenuOnScreen(QMenu& menu, std::chrono::milliseconds limit = roomtest::kLimit)
{
    const bool onScreen = waitUntilNow([&menu] { return menuOnScreen(menu); }, limit);
    if (!onScreen)
        ADD_FAILURE() << "waited for the menu \"" << menu.title().toStdString() << "\" on screen; saw it "
                      << (menu.isVisible() ? "shown, not exposed" : "hidden");
    return onScreen;
}

// Clicks the menu bar's title until its menu is on screen, as a player clicks again on a menu that
// did not open or closed at once (on a busy machine the bar's window may not be active yet, or
// lose the activation while the menu opens: the menu closes with it); whether the menu is on
// screen. It returns at once then, so the caller's next click or picture finds the menu open. A
// failure names what it waited for and what it saw.
inline bool openBarMenu(QMenuBar& bar, QAction& title, std::chrono::milliseconds limit = roomtest::kLimit)
{
    QMenu* menu = title.menu();
    int clicks = 0;
    QElapsedTimer sinceClick;
    const bool opened = waitUntilNow(
        [&]
        {
            if (menu == nullptr)
                return false;
            if (menu->isVisible())
                return menuOnScreen(*menu);
            if (clicks == 0 || sinceClick.elapsed() > 2000)
            {
                // A click on a window activates it.
                if (!bar.window()->isActiveWindow())
                    bar.window()->activateWindow();
                QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, bar.actionGeometry(&title).center());
                sinceClick.start();
                ++clicks;
            }
            return false;
        },
        limit);
    if (!opened)
    {
        QWidget* active = QApplication::activeWindow();
        QWidget* modal = QApplication::activeModalWidget();
        ADD_FAILURE() << "waited for the menu \"" << title.text().toStdString() << "\" to open after "
                      << clicks << " clicks on its title; active window "
                      << (active != nullptr ? active->metaObject()->className() : "none") << ", modal "
                      << (modal != nullptr ? modal->metaObject()->className() : "none") << ", the menu "
                      << (menu == nullptr     ? "missing"
                          : menu->isVisible() ? "shown, not exposed"
                                              : "hidden");
    }
    return opened;
}

// Opens the bar's menu for a picture of the screen: on screen, drawn, and still open after its
// drawing (a menu that closed meanwhile is opened again); whether it is. A failure names what it
// waited for and what it saw.
inline bool openBarMenuForPicture(QMenuBar& bar, QAction& title,
                                  std::chrono::milliseconds limit = roomtest::kLimit)
{
    QElapsedTimer timer;
    timer.start();
    QMenu* menu = title.menu();
    while (menu != nullptr && openBarMenu(bar, title, limit))
    {
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        if (menuOnScreen(*menu))
            return true;
        if (timer.elapsed() >= limit.count())
            break;
    }
    ADD_FAILURE() << "waited for the menu \"" << title.text().toStdString() << "\" to stay open on screen";
    return false;
}

// What a box says: a plain box's text or the skin's box's; "" for any other window.
inline std::string boxText(QWidget* window)
{
    if (auto* box = qobject_cast<QMessageBox*>(window))
        return box->text().toStdString();
    if (auto* data =
            dynamic_cast<Poker::scl::CMessageBoxFormData*>(Poker::scl::IWindow::windowFromQObject(window)))
        return data->m_text.c_str();
    return {};
}

// Clicks, on a later turn of the event loop, the control that find returns then (a modal form the
// click opens runs inside that turn); nothing when find finds none. The control is never carried
// over to that turn.
inline void postClick(std::function<Poker::scl::IWindow*()> find)
{
    QTimer::singleShot(0, [find = std::move(find)] { click(find()); });
}

// The button (CTablesListItemBuiltInPanel::kPlay, kJoinWaitList, ...) of the table's row panel in
// the lobby's list, shown (none: nullptr). The lobby replaces its row panels whenever it refreshes
// the list: use it at once, never after another turn of the event loop.
inline Poker::scl::IWindow* tableRowButton(Poker::forms::CMainLobby& lobby, uint32_t tableId, int buttonId)
{
    const auto found = lobby.tableItemPanels().find(tableId);
    auto* panel = found == lobby.tableItemPanels().end()
                      ? nullptr
                      : dynamic_cast<Poker::forms::CTablesListItemBuiltInPanel*>(found->second);
    Poker::scl::IWindow* button = panel != nullptr ? Poker::scl::WIN(&panel->button(buttonId)) : nullptr;
    QWidget* widget = widgetOf(button);
    return widget != nullptr && widget->isVisible() ? button : nullptr;
}

// Finds the table's row button in the lobby's list and clicks it in one step; false when it is not
// shown and enabled now.
inline bool clickTableRowButton(Poker::forms::CMainLobby& lobby, uint32_t tableId, int buttonId)
{
    return click(tableRowButton(lobby, tableId, buttonId));
}

// The tournament registration dialog, each time it shows: the player presses its OK once it is
// enabled (the dialog's picture saved first when a name is given).
class CRegistrationConfirmer
{
public:
    explicit CRegistrationConfirmer(const char* shotName = nullptr)
    {
        m_driver.setInterval(20);
        QObject::connect(&m_driver, &QTimer::timeout,
                         [this, shotName]
                         {
                             auto* dialog = topWindow<Poker::forms::CRegisterForTournamentDialog>(true);
                             if (dialog == nullptr)
                                 return;
                             m_seen = true;
                             Poker::scl::IWindow* ok = dialog->control("/btn_ok");
                             QWidget* widget = widgetOf(ok);
                             if (!widget || !widget->isVisible() || !widget->isEnabled())
                                 return;
                             if (shotName)
                                 saveShot(dialog, shotName);
                             m_pressed = click(ok);
                         });
        m_driver.start();
    }
    bool seen() const { return m_seen; }
    bool pressed() const { return m_pressed; }

private:
    QTimer m_driver;
    bool m_seen = false;
    bool m_pressed = false;
};

// The point lies on a shown panel over the table (the jackpot, the chat), which keeps its clicks.
inline bool overPanel(const Poker::forms::CTableDialogCommon& window, const Poker::scl::CPoint& point)
{
    for (Poker::gui::IPokerPanel* panel : window.panels())
        if (auto* w = dynamic_cast<Poker::scl::IWindow*>(panel);
            w != nullptr && w->isWindow() && !w->isHidden() && w->windowRect().contains(point))
            return true;
    return false;
}

// The first point of the window (a 4 px raster) over a drawn seat that the test takes, off the
// panels (none: -1, -1); the seat's index. The test gets the drawing state and the seat's index.
template <class TSeatTest>
Poker::scl::CPoint seatPointWhere(Poker::forms::CTableDialogCommon& window, TSeatTest takes, uint64_t& seat)
{
    const Poker::CClientGameStateBase& s = window.dataHelper()->drawingStateBase();
    QWidget* widget = qobject_cast<QWidget*>(window.qObject());
    for (int y = 0; y < widget->height(); y += 4)
        for (int x = 0; x < widget->width(); x += 4)
        {
            const Poker::scl::CPoint point(x, y);
            const uint64_t position = window.seatAtPoint(point);
            if (position == 255 || overPanel(window, point))
                continue;
            const int at = window.graphicsData()->unmapSeatIndex(int(position));
            if (at >= 0 && size_t(at) < s.m_seats.size() && takes(s, size_t(at)))
            {
                seat = uint64_t(at);
                return point;
            }
        }
    return Poker::scl::CPoint(-1, -1);
}

// A point of the window over a drawn free seat, off the panels (none: -1, -1); the seat's index.
inline Poker::scl::CPoint freeSeatPoint(Poker::forms::CTableDialogCommon& window, uint64_t& seat)
{
    return seatPointWhere(
        window, [](const Poker::CClientGameStateBase& s, size_t at) { return !s.m_seats[at].isOccupied(); },
        seat);
}

// The middle of the player's own plate on the table window, off any panel ((-1, -1): none).
inline QPoint ownPlatePoint(Poker::forms::CTableDialogCommon& window)
{
    const Poker::CClientGameStateBase& s = window.dataHelper()->drawingStateBase();
    QWidget* widget = widgetOf(&window);
    if (widget == nullptr || s.m_clientIdx >= s.m_seats.size())
        return QPoint(-1, -1);
    QRect plate;
    for (int y = 0; y < widget->height(); y += 4)
        for (int x = 0; x < widget->width(); x += 4)
        {
            const Poker::scl::CPoint point(x, y);
            const uint64_t position = window.seatAtPoint(point);
            if (position == 255 || overPanel(window, point))
                continue;
            if (window.graphicsData()->unmapSeatIndex(int(position)) == int(s.m_clientIdx))
                plate = plate.united(QRect(x, y, 1, 1));
        }
    return plate.isEmpty() ? QPoint(-1, -1) : plate.center();
}

// Quick seating: the player clicks a free seat of the table until he sits there; whether he does
// within the limit.
inline bool quickSeat(uint32_t tableId)
{
    return waitUntil(
        [&]
        {
            return withTableWindow(tableId,
                                   [&](Poker::forms::CTableDialog& w)
                                   {
                                       if (w.isPlayerSeated())
                                           return true;
                                       uint64_t seat = 255;
                                       const Poker::scl::CPoint at = freeSeatPoint(w, seat);
                                       if (at.x >= 0 && !w.buyInForNewSeat() && !w.seatCashDialogOpen())
                                           clickAt(widgetOf(&w), QPoint(at.x, at.y));
                                       return false;
                                   });
        },
        roomtest::kLimit);
}

// The table's seat-cash dialog on screen (none: nullptr).
inline Poker::forms::CSeatCashDialog* shownSeatCashDialog(uint32_t tableId)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* dialog =
                dynamic_cast<Poker::forms::CSeatCashDialog*>(Poker::scl::IWindow::windowFromQObject(top));
            dialog != nullptr && dialog->isWindow() && top->isVisible() && dialog->tableId() == tableId)
            return dialog;
    return nullptr;
}

// How a buy-in at a free seat went: the seat clicked, what the click landed on (the control and
// where the window saw the press), whether the seat-cash dialog showed and its OK was pressed.
struct SSeatBuyIn
{
    uint64_t seat = 255;
    std::string clicked;
    bool dialogShown = false;
    bool okPressed = false;
    // What the last look saw: the watchdog names it while the buy-in waits.
    std::string seen = "no look yet";
};

// The player sits at the table with the mouse, as at a free seat of the screen: a click on a free
// seat until the seat-cash dialog shows (a click the table has not answered within 3 s is made
// again, unless the room already holds a seat for him), then a press of the dialog's OK once it
// shows enabled (the balance and the range come from the room). Each look finds the window anew.
inline SSeatBuyIn buyInAtFreeSeat(uint32_t tableId)
{
    SSeatBuyIn buyIn;
    const CWaitNote note("a click on a free seat, the seat-cash dialog and its OK", &buyIn.seen);
    const auto dialogWithin3s = [tableId] {
        return waitUntil([tableId] { return shownSeatCashDialog(tableId) != nullptr; },
                         std::chrono::seconds(3));
    };
    buyIn.dialogShown = waitUntil(
        [&]
        {
            if (shownSeatCashDialog(tableId) != nullptr)
                return true;
            Poker::forms::CTableDialog* window = tableWindow(tableId);
            if (window == nullptr)
            {
                buyIn.seen = "no table window";
                return false;
            }
            // A seat the room holds for him after a click: he waits for the dialog, as a player
            // who sees it does, and clicks no other seat.
            const Poker::CClientGameStateBase& drawn = window->dataHelper()->drawingStateBase();
            if (!buyIn.clicked.empty() && drawn.m_clientIdx < drawn.m_seats.size())
            {
                buyIn.seen =
                    "seat " + std::to_string(drawn.m_clientIdx) + " held for the player, no dialog yet";
                return dialogWithin3s();
            }
            uint64_t seat = 255;
            const Poker::scl::CPoint at = freeSeatPoint(*window, seat);
            if (at.x < 0)
            {
                buyIn.seen = "no free seat drawn (" + std::to_string(drawn.m_seats.size()) + " seats drawn)";
                return false;
            }
            if (window->buyInForNewSeat() || window->seatCashDialogOpen())
            {
                buyIn.seen = "the window buying in without a dialog on screen";
                return dialogWithin3s();
            }
            buyIn.seat = seat;
            buyIn.clicked = clickAt(widgetOf(window), QPoint(at.x, at.y)) + " at " + std::to_string(at.x) +
                            "," + std::to_string(at.y);
            if (Poker::forms::CTableDialog* still = tableWindow(tableId))
                buyIn.clicked += ", press seen at " + std::to_string(still->leftPressPoint().x) + "," +
                                 std::to_string(still->leftPressPoint().y);
            buyIn.seen =
                "clicked seat " + std::to_string(buyIn.seat) + " (" + buyIn.clicked + "), no dialog yet";
            return dialogWithin3s();
        },
        roomtest::kLimit);
    if (!buyIn.dialogShown)
        return buyIn;
    buyIn.okPressed = waitUntil(
        [&]
        {
            Poker::forms::CSeatCashDialog* dialog = shownSeatCashDialog(tableId);
            QWidget* ok = dialog != nullptr ? widgetOf(Poker::scl::WIN(dialog->button(1))) : nullptr;
            buyIn.seen = dialog == nullptr  ? "the seat-cash dialog gone before its OK"
                         : ok == nullptr    ? "a seat-cash dialog without OK"
                         : !ok->isVisible() ? "the seat-cash dialog's OK hidden"
                         : !ok->isEnabled() ? "the seat-cash dialog's OK disabled"
                                            : "the seat-cash dialog's OK pressed";
            return ok != nullptr && click(Poker::scl::WIN(dialog->button(1)));
        },
        roomtest::kLimit);
    return buyIn;
}

// A pop-up over the table that offers Close (the welcome) is closed with a click on it, as a player
// does before he looks at the table; whether one was.
inline bool closePopUp(Poker::forms::CTableDialogCommon& window)
{
    for (Poker::gui::IPokerPanel* panel : window.panels())
        if (QWidget* over = widgetOf(dynamic_cast<Poker::scl::IWindow*>(panel));
            over != nullptr && over->isVisible())
            for (QAbstractButton* button : over->findChildren<QAbstractButton*>())
                if (button->isVisible() && button->isEnabled() && button->text() == "Close")
                {
                    QTest::mouseClick(button, Qt::LeftButton);
                    return true;
                }
    return false;
}

// The pop-up a player meets at the table he just sat at (the welcome) closed with a click on its
// Close, as he does before he looks at the table: waits up to 5 s for one to show; whether the
// table shows none afterwards.
inline bool closeTablePopUp(uint32_t tableId)
{
    waitUntil(
        [tableId]
        {
            Poker::forms::CTableDialog* window = tableWindow(tableId);
            return window != nullptr && closePopUp(*window);
        },
        std::chrono::seconds(5));
    return waitUntil(
        [tableId]
        {
            Poker::forms::CTableDialog* window = tableWindow(tableId);
            return window != nullptr && !closePopUp(*window);
        },
        std::chrono::seconds(5));
}

// The first listed table of the game that passes the test (table id 0: none).
inline Poker::CTableInfoPermanent findTable(Poker::cdm::CClientDataModel& model, char game,
                                            const std::function<bool(const Poker::CTableInfo&)>& accept)
{
    for (const Poker::CTableInfo& t : model.tablesStore()->getTables(game))
        if (accept(t))
            return t;
    return Poker::CTableInfoPermanent();
}

// The window with its shown panels drawn where they stand on screen, saved under the name.
inline bool saveWithPanels(Poker::forms::CTableDialogCommon& window, const char* name)
{
    QWidget* widget = widgetOf(&window);
    if (widget == nullptr)
        return false;
    QPixmap picture = widget->grab();
    QPainter painter(&picture);
    for (Poker::gui::IPokerPanel* panel : window.panels())
        if (QWidget* over = widgetOf(dynamic_cast<Poker::scl::IWindow*>(panel));
            over != nullptr && over->isWindow() && over->isVisible())
            painter.drawPixmap(widget->mapFromGlobal(over->mapToGlobal(QPoint(0, 0))), over->grab());
    painter.end();
    return picture.save(screenshotPath(name));
}

// Runs the program with its own windows over the setup's home; the body runs once the lobby
// window is up, with those windows, and gives the program's exit code. A window that outlives
// the program fails the test.
inline int runProgram(CRoomWithContent& setup, const std::function<int(CTableWindows&)>& body,
                      const std::vector<std::string>& arguments = {})
{
    CTableWindows* windows = nullptr;
    Poker::main::CProgramSeams seams;
    std::string left;
    seams.stepLog = [&left](const char* step)
    {
        traceStep((std::string("program: ") + step).c_str());
        if (std::strcmp(step, "destroyApplication") == 0)
            left = windowsLeft();
    };
    seams.windows = [&windows]
    {
        auto made = std::make_unique<CTableWindows>();
        windows = made.get();
        return made;
    };
    seams.prepare = prepareOnHome(setup.home(), true);
    seams.exec = [&]() -> int
    {
        if (!windows || !windows->m_window)
            return 3;
        return body(*windows);
    };
    // The program's arguments after its name (kept alive for the run).
    std::vector<std::string> words{"kavpoker"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    const int code = Poker::main::run(static_cast<int>(words.size()), argv.data(), seams);
    EXPECT_EQ(left, "") << "windows that outlived the program";
    return code;
}

// Runs the program as runProgram does, the player logged in through the model before the body
// runs (a login form that shows on the way is closed); 4 when the login fails.
inline int runLoggedIn(CRoomWithContent& setup, const char* player, const char* password,
                       const std::function<int(CTableWindows&)>& body)
{
    return runProgram(setup,
                      [&](CTableWindows& windows) -> int
                      {
                          CLoginFormCloser closer;
                          if (!loginThroughModel(windows, player, password))
                              return 4;
                          return body(windows);
                      });
}

// Runs the program as runProgram does, the player logged in to the main lobby first (logInToLobby,
// whose answer lands in loggedIn); the body gets the windows and that lobby; 3 when the login fails.
inline int runInLobby(CRoomWithContent& setup, const roomtest::AccountSpec& player, bool& loggedIn,
                      const std::function<int(CTableWindows&, Poker::forms::CMainLobby&)>& body)
{
    return runProgram(setup,
                      [&](CTableWindows& windows) -> int
                      {
                          Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
                          loggedIn = logInToLobby(windows, player);
                          if (!loggedIn)
                              return 3;
                          return body(windows, lobby);
                      });
}

// A cash table where bots play, open to everyone and named.
inline bool isOpenTableWithBots(const Poker::CTableInfo& t)
{
    return !t.hasFlag(Poker::CTableInfoPermanent::flagFastFold) &&
           !t.hasFlag(Poker::CTableInfoPermanent::flagPrivate) &&
           !t.hasFlag(Poker::CTableInfoPermanent::flagAnonymous) && t.m_plrs >= 2;
}

// Asks for the game's tables and waits for one that passes the test (table id 0: none).
inline Poker::CTableInfoPermanent waitForTable(CTableWindows& windows, char game,
                                               const std::function<bool(const Poker::CTableInfo&)>& accept)
{
    Poker::cc::CAppManager& manager = *windows.m_manager;
    Poker::cdm::CClientDataModel& model = *manager.dataModel();
    model.requestTablesList(game, true, manager.requester());
    Poker::CTableInfoPermanent table;
    waitUntil(
        [&]
        {
            table = findTable(model, game, accept);
            return table.m_tableId != 0;
        },
        roomtest::kLimit);
    return table;
}

// Opens the table as the lobby does; its window once it shows (none: nullptr).
inline Poker::forms::CTableDialog* openTableWindow(CTableWindows& windows,
                                                   const Poker::CTableInfoPermanent& table)
{
    windows.m_manager->tableDialogs().requestTableDlgShow(table, 0, nullptr, true);
    waitUntil([&] { return tableWindow(table.m_tableId) != nullptr; }, roomtest::kLimit);
    return tableWindow(table.m_tableId);
}

// At the own seat's turn the table's button for a check, else for a fold, else for the blind asked
// (posted), pressed with the mouse once per turn; whether it was. A fold where a check is free would
// ask first and go unanswered. A button not yet shown or enabled is pressed on a later look; a turn
// that comes back (a press lost with the connection, a new street) is pressed again.
inline bool postOrFoldOwnTurn(Poker::forms::CTableDialog& window, std::set<std::pair<uint32_t, int>>& pressed)
{
    constexpr int kFold = 1;
    constexpr int kCheck = 2;
    constexpr int kSmallBlind = 6;
    constexpr int kBigBlind = 7;
    const Poker::CClientGameStateBase& s = window.dataHelper()->drawingStateBase();
    if (s.m_clientIdx >= s.m_seats.size() || s.m_activeIdx != s.m_clientIdx)
    {
        pressed.clear();
        return false;
    }
    int action = 0;
    for (int wanted : {kCheck, kFold, kBigBlind, kSmallBlind})
        if (s.m_availableActions.count(wanted) != 0)
        {
            action = wanted;
            break;
        }
    if (action == 0 || !pressed.insert({s.m_gameId, action}).second)
        return false;
    for (const auto& button : window.actionButtons())
        if (button && button->isWindow() && !button->isHidden() && button->action() == action &&
            click(button.get()))
            return true;
    pressed.erase({s.m_gameId, action});
    return false;
}

// The touched list that find returns, shown (none: nullptr); looked up at each use.
using TouchedListFinder = std::function<Poker::scl::CWidgetTouchedListView*()>;

inline QGraphicsView* shownListView(const TouchedListFinder& find)
{
    Poker::scl::CWidgetTouchedListView* list = find();
    auto* view = qobject_cast<QGraphicsView*>(list != nullptr ? widgetOf(Poker::scl::WIN(list)) : nullptr);
    return view != nullptr && view->isVisible() && view->scene() != nullptr ? view : nullptr;
}

// The point of the list's view on the middle of the cell at the line and position (none: -1, -1).
inline QPoint listCellPoint(Poker::scl::CWidgetTouchedListView& list, QWidget& view, int line, int position)
{
    const Poker::scl::CSize cell = list.defaultCellDesc().size;
    if (cell.width <= 0 || cell.height <= 0)
        return QPoint(-1, -1);
    const int slot = view.width() / std::max(1, view.width() / cell.width);
    return QPoint(slot * position + slot / 2, cell.height * line + cell.height / 2);
}

// Whether the list would take a tap at the point: its cell of the line and position lies under it
// and no cell of the list moves (a tap on a moving list only stops it). What it saw goes to seen.
inline bool listCellAtRest(QGraphicsView& view, const QPoint& at, int line, int position, std::string& seen)
{
    Poker::scl::QtTouchedListViewCell* under = nullptr;
    for (QGraphicsItem* item : view.items(view.viewport()->mapFrom(&view, at)))
        if (auto* cell = qgraphicsitem_cast<Poker::scl::QtTouchedListViewCell*>(item))
        {
            under = cell;
            break;
        }
    for (QGraphicsItem* item : view.scene()->items())
        if (auto* cell = qgraphicsitem_cast<Poker::scl::QtTouchedListViewCell*>(item);
            cell && cell->isMoving())
        {
            seen = "a cell of the list moving";
            return false;
        }
    if (under == nullptr || under->row() != line || under->column() != position)
    {
        seen = under == nullptr ? "no cell under the point"
                                : "the cell of line " + std::to_string(under->row()) + ", position " +
                                      std::to_string(under->column()) + " under the point";
        return false;
    }
    return true;
}

// The list's scrolled object, which its kinetic scroller drives (none: nullptr).
inline QGraphicsObject* listScrolledObject(QGraphicsView& view)
{
    for (QGraphicsItem* item : view.scene()->items())
        if (QGraphicsObject* object = item->toGraphicsObject(); object && QScroller::hasScroller(object))
            return object;
    return nullptr;
}

// Whether the shown list's scroller takes presses: the list sets it up on a posted call at its
// window's activation.
inline bool listScrollerSetUp(QGraphicsView& view)
{
    for (QGraphicsItem* item : view.scene()->items())
        if (auto* object = qobject_cast<Poker::scl::QtTouchedListObject*>(item->toGraphicsObject()))
            return object->isScrollerSetUp();
    return false;
}

// The player's tap on the cell at the line and position of the shown touched list that find returns
// (looked up at each step): once its window is active, its scroller set up and the cell at rest under
// the cursor, the mouse is pressed and released through the list's window, as the mouse's come (the
// kinetic list reads the cursor's place). Whether the list took the tap's press; when it did not,
// why goes to whyNot. A list that hides (its menu closed) ends the tap at once.
inline bool tryTapListCell(const TouchedListFinder& find, int line, int position,
                           std::chrono::milliseconds limit, std::string& whyNot)
{
    waitUntilNow([&] { return shownListView(find) != nullptr; }, limit);
    QGraphicsView* view = shownListView(find);
    if (view == nullptr)
    {
        whyNot = "no list shown";
        return false;
    }
    // A press the list's scroller did not take makes no click: the player taps again, while the
    // time lasts.
    QElapsedTimer since;
    since.start();
    std::string missed;
    for (int attempt = 1;; ++attempt)
    {
        view = shownListView(find);
        QWidget* top = view != nullptr ? view->window() : nullptr;
        if (top == nullptr)
        {
            whyNot = "the list hidden" + missed;
            return false;
        }
        if (!top->isActiveWindow())
        {
            const QPointer<QWidget> activated(top);
            top->activateWindow();
            if (!waitUntilNow([&] { return activated != nullptr && activated->isActiveWindow(); },
                              std::chrono::seconds(5)))
            {
                whyNot = "its window not active" + missed;
                return false;
            }
        }
        std::string seen = "the scroller not set up";
        const auto left = limit - std::chrono::milliseconds(since.elapsed());
        bool hidden = false;
        const bool ready = left.count() > 0 &&
                           waitUntilNow(
                               [&]
                               {
                                   QGraphicsView* shown = shownListView(find);
                                   if (shown == nullptr)
                                   {
                                       hidden = true;
                                       return true;
                                   }
                                   if (!listScrollerSetUp(*shown))
                                   {
                                       seen = "the scroller not set up";
                                       return false;
                                   }
                                   const QPoint at = listCellPoint(*find(), *shown, line, position);
                                   return at.x() >= 0 && listCellAtRest(*shown, at, line, position, seen);
                               },
                               left);
        view = ready && !hidden ? shownListView(find) : nullptr;
        if (view == nullptr)
        {
            whyNot = hidden ? "the list hidden" + missed
                            : "waited for the list's cell of line " + std::to_string(line) + ", position " +
                                  std::to_string(position) + " at rest; saw " + seen + missed;
            return false;
        }
        const QPointer<QWidget> pressedTop(view->window());
        const QPoint local = listCellPoint(*find(), *view, line, position);
        const QPoint at = view->mapTo(pressedTop, local);
        QCursor::setPos(view->mapToGlobal(local));
        QTest::mousePress(pressedTop->windowHandle(), Qt::LeftButton, {}, at);
        // The press is delivered at once and may close the menu and delete its list: the list is
        // looked up again, and a list rebuilt meanwhile has no pressed scroller.
        view = shownListView(find);
        QGraphicsObject* scrolled = view != nullptr ? listScrolledObject(*view) : nullptr;
        const int state = scrolled != nullptr ? int(QScroller::scroller(scrolled)->state()) : -1;
        if (pressedTop != nullptr)
            QTest::mouseRelease(pressedTop->windowHandle(), Qt::LeftButton, {}, at, 16);
        if (state == int(QScroller::Pressed))
            return true;
        QWidget* active = QApplication::activeWindow();
        missed += "; press " + std::to_string(attempt) + " not taken (scroller " +
                  (state < 0 ? std::string("none") : "state " + std::to_string(state)) + ", active window " +
                  (active != nullptr ? active->metaObject()->className() : "none") + ")";
        if (since.elapsed() >= limit.count())
        {
            whyNot = "the list's scroller did not take the tap's press" + missed;
            return false;
        }
    }
}

// tryTapListCell, where a tap not taken fails the test with its reason.
inline bool tapListCell(const TouchedListFinder& find, int line, int position,
                        std::chrono::milliseconds limit = roomtest::kLimit)
{
    std::string whyNot;
    const bool tapped = tryTapListCell(find, line, position, limit, whyNot);
    if (!tapped)
        ADD_FAILURE() << "waited to tap a list's cell: " << whyNot;
    return tapped;
}

// The table's window for the step about to act on it; a missing one (closed by the program) fails
// the test, named by the step.
inline Poker::forms::CTableDialog* tableWindowFor(uint32_t tableId, const char* step)
{
    Poker::forms::CTableDialog* window = tableWindow(tableId);
    if (window == nullptr)
        ADD_FAILURE() << "looked for the window of table " << tableId << " for " << step << "; saw none";
    return window;
}

// withTableWindow, where a window not there fails the test naming what it was looked up for.
template <class TAct> bool actOnTableWindow(uint32_t tableId, const char* what, TAct&& act)
{
    Poker::forms::CTableDialog* window = tableWindowFor(tableId, what);
    return window != nullptr && act(*window);
}

// A static's text as the player reads it: "&&" shows one "&", a lone "&" marks a mnemonic and
// shows nothing (written "<mnemonic>" here, so that a comparison fails on it).
inline std::string captionAsShown(const std::string& text)
{
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '&')
            shown += text[i];
        else if (i + 1 < text.size() && text[i + 1] == '&')
            shown += text[++i];
        else
            shown += "<mnemonic>";
    }
    return shown;
}

// What the tournament registration dialog offering the player's ticket beside the money showed and
// what was done with it.
struct CTicketOffer
{
    // The ticket chosen, the money's choice shown, Register usable.
    bool offered = false;
    // Register usable while no ticket was offered: one way to pay only, the dialog cancelled.
    bool oneWay = false;
    // The money chosen in place of the ticket.
    bool moneyChosen = false;
    bool pressed = false;
    bool shot = false;
    // The ticket's caption as shown, the money choice's text, and the price shown with the money
    // chosen.
    std::string ticketText;
    std::string moneyText;
    std::string priceText;
};

// Answers the tournament registration dialog that offers the player's ticket beside the money, from
// its construction until stop(), and writes what it sees into the offer: waits for the offer, reads
// the ticket's caption and the money's, pays with the ticket or the money and presses Register once.
// A dialog whose Register is usable while it offers no ticket is cancelled. The dialog's picture is
// taken at the offer, or with the money chosen.
class CTicketOrMoneyChooser
{
public:
    enum class EPay
    {
        Ticket,
        Money
    };
    enum class EShot
    {
        AtOffer,
        MoneyChosen
    };

    CTicketOrMoneyChooser(CTicketOffer& offer, EPay pay, const char* shotName,
                          EShot shotWhen = EShot::AtOffer)
        : m_offer(offer)
    {
        m_driver.setInterval(20);
        QObject::connect(&m_driver, &QTimer::timeout,
                         [this, pay, shotName, shotWhen] { step(pay, shotName, shotWhen); });
        m_driver.start();
    }
    CTicketOrMoneyChooser(const CTicketOrMoneyChooser&) = delete;
    CTicketOrMoneyChooser& operator=(const CTicketOrMoneyChooser&) = delete;

    void stop() { m_driver.stop(); }

private:
    void step(EPay pay, const char* shotName, EShot shotWhen)
    {
        auto* dialog = topWindow<Poker::forms::CRegisterForTournamentDialog>(true);
        if (dialog == nullptr)
            return;
        Poker::scl::IWindow* money = dialog->control("/chk-pay-with-money");
        Poker::scl::IWindow* ok = dialog->control("/btn_ok");
        CTicketOffer& o = m_offer;
        if (!o.offered)
        {
            const bool usable = shown(ok) && ok->isEnabled();
            o.offered = shown(money) && dialog->usesTicket() && usable;
            if (!o.offered && usable)
                o.oneWay = click(dialog->control("/btn_cancel"));
            if (!o.offered)
                return;
            o.ticketText =
                captionAsShown(Poker::scl::WIN(dialog->control("/st-ticket-price"))->text().toStdString());
            o.moneyText = money->text().toStdString();
            if (shotWhen == EShot::AtOffer)
                o.shot = saveShot(dialog, shotName);
            if (pay == EPay::Money)
            {
                click(money);
                return;
            }
        }
        if (pay == EPay::Ticket)
        {
            if (!o.pressed && dialog->usesTicket())
                o.pressed = click(ok);
            return;
        }
        if (!o.moneyChosen)
        {
            o.moneyChosen = !dialog->usesTicket();
            o.priceText = Poker::scl::WIN(dialog->control("/st-price"))->text().toStdString();
            if (o.moneyChosen && shotWhen == EShot::MoneyChosen)
                o.shot = saveShot(dialog, shotName);
            return;
        }
        if (!o.pressed && shown(ok) && ok->isEnabled())
            o.pressed = click(ok);
    }

    CTicketOffer& m_offer;
    QTimer m_driver;
};

// The room's own account of the player's active tickets, asked over a second session: their names,
// each followed by "; " ("?" when the room did not answer).
inline std::string activeTicketsAtRoom(roomtest::Room& room, const roomtest::AccountSpec& account)
{
    auto session = roomtest::loggedInClient(room, room.lobbyPort(), true, account);
    const roomtest::Message reply =
        session ? session->waitForReply(session->send("GrantTicketListRequest")) : roomtest::Message();
    if (!reply)
        return "?";
    std::string names;
    const auto& items = reply->elements<Poker::CGrantTicketInfo>("items");
    for (size_t i = 0; i < items.count(); ++i)
        if (items.at(i).m_status == 'A')
            names += items.at(i).m_name.toStdString() + "; ";
    return names;
}

} // namespace programtest
