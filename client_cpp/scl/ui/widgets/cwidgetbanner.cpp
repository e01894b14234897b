/*
 * Forwards page operations to the main web view of a Qt container that create() builds. Each
 * operation looks the container up again through container(), and does nothing or returns an empty
 * string while there is no container or main view. Loading new content, by HTML or by URL, first
 * collapses the container to its main view, while running a script leaves the other views alone.
 */
#include "scl/ui/widgets/cwidgetbanner.h"

#include "scl/base/sclqstring.h"
#include "scl/ui/widgets/cbanneruidelegate.h"
#include "scl/ui/widgets/ibannerwebview.h"
#include "scl/ui/widgets/qtbannercontainer.h"

namespace Poker::scl
{

using lum::base::CStringUtf8;

CWidgetBanner::CWidgetBanner() = default;

CWidgetBanner::~CWidgetBanner()
{
    // The views' delegates call this banner: the container goes first.
    destroyWindow();
}

QtBannerContainer* CWidgetBanner::container() const
{
    return qobject_cast<QtBannerContainer*>(qObject());
}

void CWidgetBanner::create(IWindow* parent, const CPosition& pos, unsigned style, int ctrlId)
{
    // The state is saved before the new container exists and is handed to it afterwards.
    CSavedParams saved = saveParams(style);
    // A parent that is null or not a CWidgetWindow gives a container with no Qt parent.
    auto* parentWindow = dynamic_cast<CWidgetWindow*>(parent);
    auto* box = new QtBannerContainer(this, parentWindow ? parentWindow->qWidget() : nullptr);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    postCreateControlAndRestoreParams(box, ctrlId, saved);
    IBanner::create(parent, pos, style, ctrlId);
}

void CWidgetBanner::setHtml(const CStringUtf8& html, const CStringUtf8& baseUrl)
{
    QtBannerContainer* box = container();
    if (!box || !box->mainWebView())
        return;
    box->collapseToMainWebView();
    IBannerWebView* view = box->mainWebView();
    // The flag is set before the view receives the HTML, so a delegate call made during setHtml()
    // already sees it.
    if (CBannerUiDelegate* d = box->delegateOf(view))
        d->wasSetHtmlTextRequested = true;
    view->setHtml(toQString(html), QUrl(toQString(baseUrl)));
}

CStringUtf8 CWidgetBanner::evaluateJavaScript(const CStringUtf8& script)
{
    QtBannerContainer* box = container();
    if (!box || !box->mainWebView())
        return CStringUtf8();
    return box->mainWebView()->evaluateJavaScript(toQString(script));
}

void CWidgetBanner::runJavaScript(const CStringUtf8& script)
{
    QtBannerContainer* box = container();
    if (box && box->mainWebView())
        box->mainWebView()->runJavaScript(toQString(script));
}

void CWidgetBanner::loadUrl(const CStringUtf8& url)
{
    QtBannerContainer* box = container();
    if (!box || !box->mainWebView())
        return;
    box->collapseToMainWebView();
    box->mainWebView()->load(QUrl(toQString(url)));
}

} // namespace Poker::scl
