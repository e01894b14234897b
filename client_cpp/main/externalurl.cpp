#include "main/externalurl.h"

#include "scl/base/sclqstring.h"
#include "scl/ui/ihyperlink.h"

#include "lum/logging/clogger.h"

#include <QDesktopServices>
#include <QUrl>

namespace Poker::main
{

namespace
{
lum::base::logging::CLogger s_urlLogger("Main");
} // namespace

bool openWebAddress(const lum::base::CStringUtf8& url, const CUrlOpener& opener)
{
    const QUrl address(scl::toQString(url).trimmed(), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        address.host().isEmpty())
    {
        // The address may carry a session: only its scheme is logged.
        LUM_LOG_WARN(s_urlLogger, "An address that is not a web page was not opened (scheme \"" +
                                      lum::base::CStringUtf8(scheme.left(32).toUtf8().constData()) + "\")");
        return false;
    }
    // A page no desktop browser took opens in the program's own web window (or says it could not).
    const bool opened = opener ? opener(address) : QDesktopServices::openUrl(address);
    return opened || scl::showInBrowserFallback(address);
}

} // namespace Poker::main
