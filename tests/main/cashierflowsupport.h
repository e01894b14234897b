// What the program tests of the cashier share: its web page loaded and read.
#pragma once

#include "tableflowsupport.h"

#include "forms/cashier/ccashierhtmldialog.h"
#include "scl/private/web/cwebenginebannerview.h"
#include "scl/ui/widgets/cwidgetbanner.h"
#include "scl/ui/widgets/qtbannercontainer.h"

#include <string>

namespace programtest
{

inline std::string utf8Text(const lum::base::CStringUtf8& value)
{
    return std::string(value.c_str(), value.size());
}

// The cashier's page has loaded from an address holding the text.
inline bool pageShows(Poker::forms::CCashierHTMLDialog& cashier, const char* address)
{
    return waitUntil(
        [&]
        {
            auto* widget = dynamic_cast<Poker::scl::CWidgetBanner*>(cashier.banner());
            auto* view =
                widget && widget->container()
                    ? dynamic_cast<Poker::scl::CWebEngineBannerView*>(widget->container()->mainWebView())
                    : nullptr;
            if (!view || !view->page()->url().toString().contains(QString::fromUtf8(address)))
                return false;
            return utf8Text(cashier.banner()->evaluateJavaScript("document.readyState")) == "complete";
        },
        roomtest::kLimit);
}

} // namespace programtest
