#include "main/externalurl.h"

#include "scl/base/cqtmessagelog.h"
#include "scl/base/sclqstring.h"
#include "scl/base/secretmask.h"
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
    if (opener)
        return opener(address) || scl::showInBrowserFallback(address);
    // Without a desktop browser Qt warns with the whole address (the session token with it); here
    // that is an answer: one line, the address masked.
    const scl::CQtMessageCapture capture;
    const bool opened = QDesktopServices::openUrl(address);
    if (!opened)
        LUM_LOG_INFO(s_urlLogger,
                     "No desktop browser took the page " +
                         scl::fromQString(scl::maskSecrets(address.toString())) +
                         (capture.text().isEmpty() ? lum::base::CStringUtf8()
                                                   : " (" + scl::fromQString(capture.text()) + ")"));
    return opened || scl::showInBrowserFallback(address);
}

} // namespace Poker::main
