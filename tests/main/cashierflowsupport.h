// What the program tests of the cashier share: its web page loaded and read.
#pragma once

#include "tableflowsupport.h"

#include "forms/cashier/ccashierhtmldialog.h"
#include "scl/private/web/cwebenginebannerview.h"
#include "scl/ui/imenu.h"
#include "scl/ui/imenuitem.h"
#include "scl/ui/widgets/cwidgetbanner.h"
#include "scl/ui/widgets/qtbannercontainer.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace programtest
{

// The room's web pages in the setup's docs, as the run script serves them (files already there
// stay).
inline void copyRoomSite(CRoomWithContent& setup)
{
    std::filesystem::copy(
        std::filesystem::path(LOCALROOM_EXECUTABLE).parent_path() / "data" / "www", setup.docs(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
}

// The player's click with the mouse on the web view's input widget at the point a page's script
// answered ("x,y"); false without the widget or the point.
inline bool clickPagePoint(QWidget* input, const std::string& at)
{
    const auto comma = at.find(',');
    if (input == nullptr || comma == std::string::npos)
        return false;
    const QPoint point(std::stoi(at.substr(0, comma)), std::stoi(at.substr(comma + 1)));
    QTest::mouseMove(input, point);
    QTest::mouseClick(input, Qt::LeftButton, Qt::NoModifier, point);
    return true;
}

inline std::string utf8Text(const lum::base::CStringUtf8& value)
{
    return std::string(value.c_str(), value.size());
}

// The open cashier's page has loaded from an address holding the text. The cashier is looked up
// at each look (CCashierHTMLDialog::instance()), never kept across a turn of the event loop.
inline bool pageShows(const char* address)
{
    return waitUntil(
        [&]
        {
            Poker::forms::CCashierHTMLDialog* cashier = Poker::forms::CCashierHTMLDialog::instance();
            if (cashier == nullptr)
                return false;
            auto* widget = dynamic_cast<Poker::scl::CWidgetBanner*>(cashier->banner());
            auto* view =
                widget && widget->container()
                    ? dynamic_cast<Poker::scl::CWebEngineBannerView*>(widget->container()->mainWebView())
                    : nullptr;
            if (!view || !view->page()->url().toString().contains(QString::fromUtf8(address)))
                return false;
            return utf8Text(cashier->banner()->evaluateJavaScript("document.readyState")) == "complete";
        },
        roomtest::kLimit);
}

// Waits until the open cashier's page has drawn (pagesDrawn), before its picture.
inline bool waitForCashierDrawn()
{
    return waitForPagesDrawn([] { return widgetOf(Poker::forms::CCashierHTMLDialog::instance()); },
                             "the cashier");
}

// The open cashier's action button with the control id, looked up at each call (null while the
// cashier is not open).
inline Poker::scl::IWindow* cashierActionById(int id)
{
    Poker::forms::CCashierHTMLDialog* cashier = Poker::forms::CCashierHTMLDialog::instance();
    if (cashier == nullptr)
        return nullptr;
    for (const auto& b : cashier->actionButtons())
        if (Poker::scl::WIN(b.get())->ctrlID() == id)
            return Poker::scl::WIN(b.get());
    return nullptr;
}

// Runs the script in the open cashier's page; its answer (none: empty).
inline std::string cashierPageScript(const std::string& script)
{
    Poker::forms::CCashierHTMLDialog* cashier = Poker::forms::CCashierHTMLDialog::instance();
    return cashier != nullptr && cashier->banner() != nullptr
               ? utf8Text(cashier->banner()->evaluateJavaScript(lum::base::CStringUtf8(script.c_str())))
               : std::string();
}

// The widget of the open cashier's web view that takes the page's input (null without one).
inline QWidget* cashierPageInput()
{
    auto* widget =
        dynamic_cast<Poker::scl::CWidgetBanner*>(Poker::forms::CCashierHTMLDialog::instance() != nullptr
                                                     ? Poker::forms::CCashierHTMLDialog::instance()->banner()
                                                     : nullptr);
    auto* banner = widget && widget->container()
                       ? dynamic_cast<Poker::scl::CWebEngineBannerView*>(widget->container()->mainWebView())
                       : nullptr;
    QWebEngineView* view = banner != nullptr ? banner->view() : nullptr;
    return view != nullptr ? view->focusProxy() : nullptr;
}

// The player clicks the open cashier page's element with the mouse at its middle, once it shows
// and is enabled; false while it does not.
inline bool clickInCashierPage(const std::string& id)
{
    const std::string at = cashierPageScript(
        "(function () { var e = document.getElementById('" + id +
        "'); if (!e || e.disabled || e.offsetParent === null) return ''; e.scrollIntoView({ block: 'center' "
        "}); "
        "var r = e.getBoundingClientRect(); return Math.round(r.left + r.width / 2) + ',' + "
        "Math.round(r.top + r.height / 2); })()");
    return clickPagePoint(cashierPageInput(), at);
}

// The player clicks the page's field until it has the focus and types the text into it (over
// what it held); whether the field then holds the text.
inline bool typeInCashierPage(const std::string& id, const std::string& text)
{
    const bool focused = waitUntil(
        [&]
        {
            if (cashierPageScript("(document.activeElement || {}).id") == id)
                return true;
            clickInCashierPage(id);
            return false;
        },
        roomtest::kLimit);
    if (!focused)
        return false;
    cashierPageScript("document.getElementById('" + id + "').select();");
    QTest::keyClicks(cashierPageInput(), QString::fromStdString(text));
    return waitUntil(
        [&] { return cashierPageScript("(document.getElementById('" + id + "') || {}).value") == text; },
        roomtest::kLimit);
}

// The captions of the actions the open cashier shows the player: the page's links and buttons on
// screen, then the window's own buttons that show.
inline std::vector<std::string> cashierActionCaptions()
{
    std::vector<std::string> captions;
    Poker::forms::CCashierHTMLDialog* cashier = Poker::forms::CCashierHTMLDialog::instance();
    if (cashier == nullptr)
        return captions;
    std::istringstream page(
        cashierPageScript("Array.prototype.filter.call(document.querySelectorAll('a, button'), function (e) {"
                          " return e.offsetParent !== null; }).map(function (e) {"
                          " return e.textContent.trim(); }).join('\\n')"));
    for (std::string caption; std::getline(page, caption);)
        if (!caption.empty())
            captions.push_back(caption);
    std::vector<Poker::scl::IButton*> buttons;
    for (const auto& b : cashier->actionButtons())
        buttons.push_back(b.get());
    buttons.push_back(cashier->refreshButton());
    buttons.push_back(cashier->leaveButton());
    for (Poker::scl::IButton* b : buttons)
        if (b != nullptr && shown(Poker::scl::WIN(b)))
            captions.push_back(utf8Text(Poker::scl::WIN(b)->text()));
    return captions;
}

// The captions that come more than once among the cashier's actions, each once ("" for none).
inline std::string repeatedCashierActions()
{
    const std::vector<std::string> captions = cashierActionCaptions();
    std::string repeated;
    for (size_t i = 0; i < captions.size(); ++i)
        if (std::count(captions.begin(), captions.end(), captions[i]) > 1 &&
            std::find(captions.begin(), captions.begin() + static_cast<std::ptrdiff_t>(i), captions[i]) ==
                captions.begin() + static_cast<std::ptrdiff_t>(i))
            repeated += (repeated.empty() ? "" : ", ") + captions[i];
    return repeated;
}

// The open cashier page's own links that close the window (the window's Leave button does that).
inline std::string cashierPageCloseLinks()
{
    return cashierPageScript("String(document.querySelectorAll('a[href^=\"poker://on-close\"]').length)");
}

// A point over a seat of another player at the table (none: -1, -1) and his nick.
inline Poker::scl::CPoint botPoint(Poker::forms::CTableDialog& window, std::string& nick)
{
    uint64_t seat = 0;
    const Poker::scl::CPoint point = seatPointWhere(
        window,
        [](const Poker::CClientGameStateBase& s, size_t at)
        { return s.m_seats[at].isOccupied() && uint64_t(at) != s.m_clientIdx; },
        seat);
    if (point.x >= 0)
        nick = utf8Text(window.dataHelper()->drawingStateBase().m_seats[size_t(seat)].m_nick);
    return point;
}

// At a Hold'em table where bots play the player right-clicks a bot and picks the menu's transfer
// item, which sends the cashier to its transfer page with the bot's nick. 0 once the item is
// clicked (the table's id and the bot's nick noted); 6 without such a table, 7 without its
// window, 8 without the menu or its item.
inline int pickTransferOnABot(CTableWindows& windows, uint32_t& tableId, std::string& botNick)
{
    const Poker::CTableInfoPermanent table = waitForTable(windows, 'H', isOpenTableWithBots);
    if (table.m_tableId == 0)
        return 6;
    if (openTableWindow(windows, table) == nullptr)
        return 7;
    // The table's window is looked up whenever the player acts on it.
    tableId = table.m_tableId;
    const uint32_t id = tableId;
    waitUntil(
        [&]
        {
            return withTableWindow(id, [](Poker::forms::CTableDialog& window)
                                   { return window.dataHelper()->drawingStateBase().m_gameId != 0; });
        },
        roomtest::kLimit);
    const bool menuShown = waitUntil(
        [&]
        {
            const auto rightClickBot = [&](Poker::forms::CTableDialog& window)
            {
                const Poker::scl::CPoint at = botPoint(window, botNick);
                if (at.x < 0)
                    return false;
                QWidget* widget = widgetOf(&window);
                const QPoint local(at.x, at.y);
                QContextMenuEvent event(QContextMenuEvent::Mouse, local, widget->mapToGlobal(local));
                QApplication::sendEvent(widget, &event);
                return true;
            };
            return withTableWindow(id, rightClickBot) &&
                   waitUntil(
                       [&] {
                           return withTableWindow(id, [](Poker::forms::CTableDialog& window)
                                                  { return window.contextMenuShown(); });
                       },
                       std::chrono::seconds(2));
        },
        roomtest::kLimit);
    Poker::forms::CTableDialog* window = tableWindow(id);
    Poker::scl::IMenu* menu = window != nullptr ? window->contextMenu() : nullptr;
    auto* qmenu = menu != nullptr ? qobject_cast<QMenu*>(menu->qObject()) : nullptr;
    Poker::scl::IMenuItem* item = menu != nullptr ? menu->findItem(40211) : nullptr;
    auto* action = item != nullptr ? qobject_cast<QAction*>(item->qObject()) : nullptr;
    if (!menuShown || qmenu == nullptr || action == nullptr)
        return 8;
    QTest::mouseClick(qmenu, Qt::LeftButton, Qt::NoModifier, qmenu->actionGeometry(action).center());
    return 0;
}

// Clicks the open cashier's action button with the control id at the event loop's next turn: the
// dialog the button opens runs a loop of its own, which the caller's driver answers.
inline void clickCashierActionSoon(int id)
{
    QTimer::singleShot(0, [id] { click(cashierActionById(id)); });
}

} // namespace programtest
