/*
 * Drives the back-end-independent half of a web page control: load order, still image, page
 * commands and the list of accepted hosts. loadPage shows the local default page and sets
 * m_loading; loadUrlDeferred prepares m_currentUrl and arms kLoadTimerId, whose handler in
 * CBannerImpl clears the flag and loads that address. Command addresses go through
 * handleCustomUrl, which serves the clipboard commands itself and offers the others to listeners.
 * The default listener and the host list are shared by every banner in the process, and the mutex
 * here guards just the host list.
 */
#include "scl/ui/ibanner.h"

#include "lum/logging/clogger.h"
#include "scl/base/sclqstring.h"
#include "scl/ui/quick/cquickbanner.h"
#include "scl/ui/widgets/cwidgetbanner.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

#include <mutex>

namespace Poker::scl
{

using lum::base::CStringUtf8;

namespace
{
lum::base::logging::CLogger s_bannerLogger("SCL.Banner");

// Not owned. It stays set until replaced, so a listener that is about to die must be taken out
// first by setting null.
IBannerEvents* s_defaultEventProcessor = nullptr;

std::mutex& trustedHostsMutex()
{
    static std::mutex m;
    return m;
}

// Access it with trustedHostsMutex held. Entries are non-empty and lower-cased, which the plain
// comparison in isTrustedOrigin relies on.
std::vector<QString>& trustedHostList()
{
    static std::vector<QString> hosts;
    return hosts;
}

const char* const kCommandScheme = "poker";
const char* const kCommandPrefix = "poker://";
const char* const kCopyCommand = "copy-to-clipboard";
const char* const kPasteCommand = "paste-from-clipboard";
const char* const kGetClipboardCommand = "get-clipboard-text";
const char* const kPasteScript = "document.execCommand( \"paste\" );";
// The text lands between single quotes, so it has to pass through escapeForScript first.
const char* const kClipboardScript = "pokerWidgets.send( 'clipboard-text', { text: '%1' } );";

// The command's name for the log: never the rest of the address, which may carry data.
QString commandName(const QString& command)
{
    // Without a slash indexOf gives -1, and left(-1) returns the whole string: "lobby" stays
    // "lobby", while "table/42" becomes "table".
    return command.left(command.indexOf(QLatin1Char('/')));
}
} // namespace

IBanner::IBanner() = default;

// In CBannerImpl the control base is destroyed before this one, so the still image outlives the
// control it stood in for.
IBanner::~IBanner()
{
    delete m_snapshot;
}

void IBanner::create(IWindow* /*parent*/, const CPosition& pos, unsigned /*style*/, int /*ctrlId*/)
{
    if (WIN(this)->isWindow())
        CTRL(this)->setPosition(pos);
}

void IBanner::setDefaultPage(const CStringUtf8& path)
{
    m_defaultPage = path;
    loadPage();
}

void IBanner::loadPage()
{
    m_loading = true;
    // Armed before the default page is looked at, so the real page gets its turn even when there
    // is no default page.
    if (!m_currentUrl.empty())
        WIN(this)->setTimer(kLoadTimerId, kRetryDelayMs, false);
    if (m_defaultPage.empty())
        return;
    if (!urlScheme(m_defaultPage).empty())
    {
        loadUrl(m_defaultPage);
        return;
    }
    CStringUtf8 address("file://");
    if (!m_defaultPage.startsWith("/"))
        address += "/";
    address += m_defaultPage;
    loadUrl(address);
}

void IBanner::loadUrlDeferred()
{
    if (urlScheme(m_currentUrl).empty())
        return;
    if (!m_currentUrl.contains("webview=true"))
    {
        m_currentUrl += m_currentUrl.contains("?") ? "&" : "?";
        m_currentUrl += "webview=true";
    }
    WIN(this)->setTimer(kLoadTimerId, m_loading ? kLoadingDelayMs : kShortDelayMs, false);
}

CStringUtf8 IBanner::urlScheme(const CStringUtf8& url)
{
    const char* sep = url.find(CStringUtf8("://"));
    if (sep == url.end() || sep == url.begin())
        return CStringUtf8();
    for (const char* p = url.begin(); p != sep; ++p)
    {
        const char c = *p;
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return CStringUtf8();
    }
    return CStringUtf8(url.begin(), sep).toLower();
}

bool IBanner::isCommandUrl(const CStringUtf8& url)
{
    return urlScheme(url) == kCommandScheme;
}

void IBanner::showSnapshot(bool show)
{
    IWindow* self = WIN(this);
    IWindow* snapshotWindow = WIN(m_snapshot);
    if (show)
    {
        // An existing still image is kept, so a repeated call with true does not take a new
        // picture. If the grab comes back empty, no image is made but the live page is hidden all
        // the same.
        if (m_snapshot && !snapshotWindow->isWindow())
        {
            IControl* control = CTRL(this);
            IControl* snapshotControl = CTRL(m_snapshot);
            snapshotControl->setScaling(control->scaling());
            snapshotControl->setAltScaling(control->altScaling());
            CImage image;
            grabSnapshot(image);
            if (!image.isEmpty())
            {
                m_snapshot->create(self->parentWindow(true), control->position(), CStringUtf8(), CFont(), 0,
                                   0, image);
                snapshotWindow->stackUnder(self);
            }
        }
        self->showWindowImmediately(false);
        return;
    }
    // The live page comes back before the still image goes, so the place is not left bare in
    // between.
    if (self->isHidden())
        self->showWindowImmediately(true);
    if (m_snapshot && snapshotWindow->isWindow())
        snapshotWindow->destroyWindow();
}

bool IBanner::handleCustomUrl(const CStringUtf8& url, IBannerEvents* listener)
{
    if (!isCommandUrl(url))
        return false;
    // What follows the scheme, percent-decoded as UTF-8, without trailing slashes.
    const int prefix = static_cast<int>(qstrlen(kCommandPrefix));
    QString command =
        QUrl::fromPercentEncoding(QByteArray(url.c_str() + prefix, static_cast<int>(url.size()) - prefix));
    while (command.endsWith(QLatin1Char('/')))
        command.chop(1);
    // Used for matching only; the text to copy and the listeners' command keep their case.
    const QString lower = command.toLower();

    if (lower.startsWith(QLatin1String(kCopyCommand)))
    {
        // "copy-to-clipboard/a/b" copies "a/b". With no text the clipboard is left alone, yet the
        // command counts as handled.
        const int slash = command.indexOf(QLatin1Char('/'));
        const QString text = slash < 0 ? QString() : command.mid(slash + 1);
        if (!text.isEmpty())
            QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
        return true;
    }
    const bool paste = lower.startsWith(QLatin1String(kPasteCommand));
    if (paste || lower.startsWith(QLatin1String(kGetClipboardCommand)))
    {
        if (QGuiApplication::clipboard()->text(QClipboard::Clipboard).isEmpty())
            return true;
        // Serves as the context of the queued call: Qt drops the call if this object is destroyed
        // first, so the captured banner is not used after it.
        QObject* object = WIN(this)->qObject();
        if (!object)
            return true;
        // The page gets its answer on the next pass, after the navigation was decided.
        QTimer::singleShot(0, object,
                           [this, paste]
                           {
                               if (paste)
                               {
                                   runJavaScript(kPasteScript);
                                   return;
                               }
                               // Read again, since the clipboard may have changed after the check
                               // above.
                               const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
                               if (text.isEmpty())
                                   return;
                               runJavaScript(
                                   IWindow::formatTemplate(kClipboardScript, escapeForScript(text)));
                           });
        return true;
    }

    const CStringUtf8 c = fromQString(command);
    // The banner's own listener has first say. The default one is asked only if the command is
    // still unused, and not a second time when both are the same object.
    bool used = listener && listener->webViewCustomCommandIssued(this, c);
    if (!used && s_defaultEventProcessor && s_defaultEventProcessor != listener)
        used = s_defaultEventProcessor->webViewCustomCommandIssued(this, c);
    if (!used)
        LUM_LOG_WARN(s_bannerLogger, CStringUtf8("No listener took the page command '") +
                                         fromQString(commandName(command)) + "'");
    return true;
}

void IBanner::setDefaultEventProcessor(IBannerEvents* events)
{
    s_defaultEventProcessor = events;
}

IBannerEvents* IBanner::defaultEventProcessor()
{
    return s_defaultEventProcessor;
}

// 0 selects widgets, 1 Qt Quick; any other number yields null, so callers must check.
IBanner* IBanner::createInstance(int subsystem)
{
    if (subsystem == 0)
        return new CWidgetBanner;
    if (subsystem == 1)
        return new CQuickBanner;
    return nullptr;
}

void IBanner::setTrustedHosts(const std::vector<CStringUtf8>& hosts)
{
    std::vector<QString> list;
    for (const CStringUtf8& h : hosts)
        if (!h.empty())
            list.push_back(toQString(h).toLower());
    // The new list is built before locking and replaces the old one whole; an empty list leaves
    // only local pages accepted.
    const std::lock_guard<std::mutex> lock(trustedHostsMutex());
    trustedHostList() = std::move(list);
}

std::vector<CStringUtf8> IBanner::trustedHosts()
{
    const std::lock_guard<std::mutex> lock(trustedHostsMutex());
    std::vector<CStringUtf8> out;
    for (const QString& h : trustedHostList())
        out.push_back(fromQString(h));
    return out;
}

bool IBanner::isTrustedOrigin(const QUrl& page)
{
    const QString scheme = page.scheme().toLower();
    // Decided before the host test, which would turn away local addresses because they normally
    // carry no host.
    if (scheme == QLatin1String("file") || scheme == QLatin1String("qrc"))
        return true;
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    const QString host = page.host().toLower();
    if (host.isEmpty())
        return false;
    // Plain http is the test servers' only, on loopback.
    if (scheme == QLatin1String("http") && host != QLatin1String("localhost") &&
        !host.startsWith(QLatin1String("127.")) && host != QLatin1String("::1") &&
        host != QLatin1String("[::1]"))
        return false;
    const std::lock_guard<std::mutex> lock(trustedHostsMutex());
    for (const QString& h : trustedHostList())
        if (h == host)
            return true;
    return false;
}

// Quotes become hex escapes, so the result holds no quote character and fits either kind of
// string: it's turns into it\x27s, and a newline into \x0A. U+2028 and U+2029 are escaped because
// scripts may treat them as line ends.
CStringUtf8 IBanner::escapeForScript(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar ch : text)
    {
        const ushort u = ch.unicode();
        if (u == '\\')
            out += QLatin1String("\\\\");
        else if (u == '\'')
            out += QLatin1String("\\x27");
        else if (u == '"')
            out += QLatin1String("\\x22");
        else if (u < 0x20 || u == 0x7F)
            out += QString::asprintf("\\x%02X", u);
        else if (u == 0x2028 || u == 0x2029)
            out += QString::asprintf("\\u%04X", u);
        else
            out += ch;
    }
    return fromQString(out);
}

} // namespace Poker::scl
