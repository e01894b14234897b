#pragma once

#include "scl/ui/ibanner.h"
#include "scl/ui/widgets/cwidgetcontrol.h"

namespace Poker::scl
{

class QtBannerContainer;

// The Qt Widgets banner: its Qt object is a container of web views (the main one and
// those that pages open as new windows); the page operations work on the main view.
class CWidgetBanner : public CBannerImpl<CWidgetControl>
{
public:
    CWidgetBanner();
    ~CWidgetBanner() override;

    void create(IWindow* parent, const CPosition& pos, unsigned style, int ctrlId) override;
    void setHtml(const lum::base::CStringUtf8& html, const lum::base::CStringUtf8& baseUrl) override;
    lum::base::CStringUtf8 evaluateJavaScript(const lum::base::CStringUtf8& script) override;
    void runJavaScript(const lum::base::CStringUtf8& script) override;
    void loadUrl(const lum::base::CStringUtf8& url) override;
    // A widget banner takes no picture of its page: the image stays empty.
    void grabSnapshot(CImage& /*image*/) override {}
    // No colour rules for the container.
    lum::base::CStringUtf8 buildStyleSheet() const override { return lum::base::CStringUtf8(); }

    QtBannerContainer* container() const;
};

} // namespace Poker::scl
