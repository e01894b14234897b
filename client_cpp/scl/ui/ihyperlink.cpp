/*
 * Converts a link between its two parts, visible text and address, and one piece of anchor HTML,
 * and hands addresses over to the system. CHyperLinkImpl keeps no separate address: setLink()
 * stores what buildLinkHtml() returns, and link() and visibleText() read it back through
 * parseLinkHtml(), so the two functions must stay each other's inverse. Opening checks the scheme
 * first, then asks the replaceable opener or else the desktop, and for web pages ends at the
 * fallback. The opener and the fallback are process-wide.
 */
#include "scl/ui/ihyperlink.h"

#include "lum/logging/clogger.h"
#include "scl/base/cqtmessagelog.h"
#include "scl/base/secretmask.h"
#include "scl/ui/quick/cquickhyperlink.h"
#include "scl/ui/widgets/cwidgethyperlink.h"

#include <QApplication>
#include <QDesktopServices>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{
lum::base::logging::CLogger s_hyperlinkLogger("SCL.HyperLink");

const char* const kInvalidAddress = "about:blank";

// Built on the first call, so setUrlOpener() works even during static initialisation. The
// reference lets the setter replace the stored function; an empty one means the desktop's own
// opener.
UrlOpener& urlOpener()
{
    static UrlOpener opener;
    return opener;
}
BrowserFallback& browserFallback()
{
    static BrowserFallback fallback;
    return fallback;
}

} // namespace

IHyperLink::~IHyperLink() = default;

// 0 gives the widgets link and 1 the Quick one. Any other number gives null, which the caller has
// to check; the caller also receives the only pointer to the new object.
IHyperLink* IHyperLink::createInstance(int subsystem, IHyperLinkEvents* eventProcessor)
{
    if (subsystem == 0)
        return new CWidgetHyperLink(eventProcessor);
    if (subsystem == 1)
        return new CQuickHyperLink(eventProcessor);
    return nullptr;
}

void IHyperLink::parseLinkHtml(const CStringUtf8& html, CStringUtf8& address, CStringUtf8& text)
{
    address = CStringUtf8();
    text = CStringUtf8();
    QTextDocument doc;
    doc.setHtml(toQString(html));
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
    {
        for (auto it = block.begin(); !it.atEnd(); ++it)
        {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().isAnchor())
            {
                address = fromQString(fragment.charFormat().anchorHref());
                // The hard spaces that keep a link on one line read back as spaces.
                text = fromQString(block.text().replace(QChar(0x00A0), QLatin1Char(' ')));
                // Leaves only the fragment loop; the text check below it ends the block loop.
                break;
            }
        }
        if (!text.empty())
            break;
    }
    // Plain text ends here: the address stays empty and the input comes back unchanged.
    // buildLinkHtml() relies on that empty address to tell plain text from a ready anchor.
    if (text.empty())
        text = html;
}

CStringUtf8 IHyperLink::buildLinkHtml(const CStringUtf8& style, const CStringUtf8& text,
                                      const CStringUtf8& link)
{
    const QString head = QStringLiteral("<style type=text/css>a { %1 }</style>").arg(toQString(style));
    QString address = toQString(link);
    // Without a link, the text is either a ready anchor, which only gets the style put in front,
    // or an address that serves as both target and visible text.
    if (link.empty())
    {
        CStringUtf8 found;
        CStringUtf8 visible;
        parseLinkHtml(text, found, visible);
        if (!found.empty())
            return fromQString(head + toQString(text));
        address = toQString(text);
    }
    // Tolerant mode repairs small slips such as raw spaces. An empty address counts as invalid
    // too, so it also becomes kInvalidAddress.
    QUrl url(address, QUrl::TolerantMode);
    if (!url.isValid())
        url = QUrl(QString::fromLatin1(kInvalidAddress));
    // Escaping has to come before the hard spaces are put in; the other way round "&nbsp;" would
    // turn into "&amp;nbsp;" and show as text.
    QString visible = toQString(text.empty() ? link : text).toHtmlEscaped();
    // Hard spaces: a link never wraps.
    visible.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    // Both values go into one arg() call, which fills the markers in a single pass. With chained
    // calls, a "%2F" in the encoded address would be taken for the marker %2.
    return fromQString(head + QStringLiteral("<a href=\"%1\">%2</a>")
                                  .arg(QString::fromUtf8(url.toEncoded(QUrl::FullyEncoded)), visible));
}

void setUrlOpener(UrlOpener opener)
{
    urlOpener() = std::move(opener);
}

bool openUrlInBrowser(const CStringUtf8& address)
{
    return openUrlInBrowser(QUrl(toQString(address), QUrl::TolerantMode));
}

// An opener that was set decides the result alone, with nothing logged. There is no wait cursor
// and no browser fallback here, and the log line leaves the address out.
bool openMailProgram(const CStringUtf8& address)
{
    const QUrl url(toQString(address), QUrl::TolerantMode);
    if (!url.isValid() || url.scheme().toLower() != QLatin1String("mailto"))
        return false;
    if (urlOpener())
        return urlOpener()(url);
    const CQtMessageCapture capture;
    const bool opened = QDesktopServices::openUrl(url);
    if (!opened)
        LUM_LOG_INFO(s_hyperlinkLogger,
                     "No mail program took the address" + (capture.text().isEmpty()
                                                               ? CStringUtf8()
                                                               : " (" + fromQString(capture.text()) + ")"));
    return opened;
}

bool openUrlInBrowser(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    // An address without a scheme is refused as well: "example.com/page" parses with an empty
    // scheme, and no "http" is added to it.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
    {
        // Only the scheme is logged: an address may carry a session token.
        LUM_LOG_WARN(s_hyperlinkLogger, CStringUtf8("Refused to open an address with the scheme '") +
                                            fromQString(scheme) +
                                            "': only http and https addresses open in the browser");
        return false;
    }
    // Override cursors form a stack. Each call that gets this far pushes one and its timer pops
    // one, so overlapping calls stay balanced; a return added between the two would leave the wait
    // cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool opened = false;
    if (urlOpener())
        opened = urlOpener()(url);
    else
    {
        // Without a desktop browser Qt warns with the whole address (the session token with it);
        // here that is an answer: one line, the address masked.
        const CQtMessageCapture capture;
        opened = QDesktopServices::openUrl(url);
        if (!opened)
            LUM_LOG_INFO(
                s_hyperlinkLogger,
                "No desktop browser took the page " + fromQString(maskSecrets(url.toString())) +
                    (capture.text().isEmpty() ? CStringUtf8() : " (" + fromQString(capture.text()) + ")"));
    }
    // The wait cursor goes away on its own, without holding up the GUI thread.
    QTimer::singleShot(1000, [] { QApplication::restoreOverrideCursor(); });
    // The fallback runs only when nothing opened the page, so true can also mean that the program
    // showed it itself.
    return opened || showInBrowserFallback(url);
}

void setBrowserFallback(BrowserFallback fallback)
{
    browserFallback() = std::move(fallback);
}

bool showInBrowserFallback(const QUrl& url)
{
    if (!browserFallback())
        return false;
    LUM_LOG_INFO(s_hyperlinkLogger, "No desktop browser took the page: the program shows it itself");
    // A copy: the fallback may replace itself while it runs.
    const BrowserFallback fallback = browserFallback();
    fallback(url);
    return true;
}

} // namespace Poker::scl
