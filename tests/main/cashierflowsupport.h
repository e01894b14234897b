// What the program tests of the cashier share: its web page loaded and read.
#pragma once

#include "tableflowsupport.h"

#include "forms/cashier/ccashierhtmldialog.h"
#include "scl/private/web/cwebenginebannerview.h"
#include "scl/ui/widgets/cwidgetbanner.h"
#include "scl/ui/widgets/qtbannercontainer.h"

#include <QTest>
#include <QTimer>
#include <QWebEngineView>

#include <filesystem>
#include <string>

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

// Clicks the open cashier's action button with the control id at the event loop's next turn: the
// dialog the button opens runs a loop of its own, which the caller's driver answers.
inline void clickCashierActionSoon(int id)
{
    QTimer::singleShot(0, [id] { click(cashierActionById(id)); });
}

} // namespace programtest
