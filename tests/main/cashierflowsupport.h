// What the program tests of the cashier share: its web page loaded and read.
#pragma once

#include "tableflowsupport.h"

#include "forms/cashier/ccashierhtmldialog.h"
#include "scl/private/web/cwebenginebannerview.h"
#include "scl/ui/widgets/cwidgetbanner.h"
#include "scl/ui/widgets/qtbannercontainer.h"

#include <QTimer>

#include <string>

namespace programtest
{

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

// Clicks the open cashier's action button with the control id at the event loop's next turn: the
// dialog the button opens runs a loop of its own, which the caller's driver answers.
inline void clickCashierActionSoon(int id)
{
    QTimer::singleShot(0, [id] { click(cashierActionById(id)); });
}

} // namespace programtest
