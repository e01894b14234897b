#include "scl/private/web/sclweb.h"

#include "lum/logging/clogger.h"
#include "scl/private/web/cquickwebenginebannerview.h"
#include "scl/private/web/cwebenginebannerview.h"
#include "scl/private/web/webtrust.h"
#include "scl/ui/quick/cquickbanner.h"
#include "scl/ui/widgets/ibannerwebview.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPointer>
#include <QQuickWebEngineProfile>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include <unistd.h>

QT_BEGIN_NAMESPACE
// Qt's own setter of the shared OpenGL context (exported, declared in its private headers).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace Poker::scl::web
{

namespace
{
lum::base::logging::CLogger s_logger("SCL.Web");

const char* const kSchemes[] = {"poker", "closewindow"};

// A page closing itself navigates to the close scheme; nothing is dragged out of a page.
const char* const kPageScript =
    "window.close = function () { window.location.assign( \"closewindow://this\" ); };\n"
    "document.addEventListener( 'dragstart', function ( e ) { e.preventDefault(); }, true );\n";

int s_scriptTimeoutMs = 2000;
int s_discardDelayMs = 60000;
QPointer<QWebEngineProfile> s_profile;
QPointer<QCoreApplication> s_profileApp; // the application the banners were installed for

// The command schemes are decided before they load: a load that gets here loads nothing.
class CRefusingSchemeHandler : public QWebEngineUrlSchemeHandler
{
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
    }
};

// A command-line switch of the web engine, read when the engine starts.
void addEngineFlag(const QByteArray& flag)
{
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.isEmpty())
        flags += ' ';
    flags += flag;
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
}

bool s_withoutOpenGl = false;

// No render node of a graphics card (Xvfb, a virtual machine, a remote desktop): OpenGL would be
// Mesa's rasteriser on the processor. A choice of the OpenGL integration or of a scene graph other
// than the software one in the environment is kept.
bool withoutGraphicsCard()
{
    const QByteArray backend = qgetenv("QT_QUICK_BACKEND");
    if (!qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION") ||
        !qEnvironmentVariableIsEmpty("QMLSCENE_DEVICE") || (!backend.isEmpty() && backend != "software"))
        return false;
    return QDir(QStringLiteral("/dev/dri"))
        .entryList({QStringLiteral("renderD*")}, QDir::System | QDir::AllEntries)
        .isEmpty();
}
} // namespace

void prepareWebEngine()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    for (const char* name : kSchemes)
    {
        QWebEngineUrlScheme scheme(name);
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
        QWebEngineUrlScheme::registerScheme(scheme);
    }
    if (withoutGraphicsCard())
    {
        // OpenGL could only draw on the processor: the program takes none at all. Its scenes and
        // web views draw with the software scene graph and the web engine composes its pages without
        // OpenGL, so the rasteriser (libLLVM, some 50 MB resident) is never loaded.
        qputenv("QT_XCB_GL_INTEGRATION", "none");
        // The web engine makes the shared OpenGL context as the application starts unless one is
        // set, and the display then warns that it has none: an empty one, never created, stands
        // for it.
        static QOpenGLContext* const noContext = new QOpenGLContext;
        qt_gl_set_global_share_context(noContext);
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        addEngineFlag("--disable-gpu");
        s_withoutOpenGl = true;
    }
    else
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The web engine's sandbox does not start for root.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
    {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        LUM_LOG_WARN(s_logger, "Running as root: web pages run without the web engine's sandbox");
    }
}

namespace
{

// The web engine verifies the room's pages against the authority that certifies the room (the
// program's own connections trust it; the system does not): the engine accepts a chain that holds
// its key. Set before the engine starts with the first profile; later roots need a new run.
void trustRoomAuthority()
{
    static bool done = false;
    if (done)
        return;
    const QList<QByteArray> hashes = pageTrustKeyHashes();
    if (hashes.isEmpty())
        return;
    done = true;
    addEngineFlag("--ignore-certificate-errors-spki-list=" + hashes.join(','));
    LUM_LOG_INFO(s_logger, lum::base::CStringUtf8("The web pages trust the room's authority (") +
                               lum::base::CStringUtf8::fromInt32(hashes.size()) + " key)");
}

// The banners' profile, made on the first page while the application installing the banners runs:
// the web engine starts with the first page rather than before the program's first window.
QWebEngineProfile* ensureProfile()
{
    if (s_profile || !s_profileApp || s_profileApp != QCoreApplication::instance())
        return s_profile;
    trustRoomAuthority();
    // One renderer process per site: the banners of every window show the room's pages, and a
    // process of their own for each view costs tens of megabytes.
    static bool oneProcessPerSite = false;
    if (!oneProcessPerSite)
    {
        oneProcessPerSite = true;
        addEngineFlag("--process-per-site");
    }
    // Off the record: nothing of the pages is stored on disk.
    auto* profile = new QWebEngineProfile(s_profileApp);
    s_profile = profile;
    for (const char* name : kSchemes)
        profile->installUrlSchemeHandler(name, new CRefusingSchemeHandler(profile));

    QWebEngineSettings* settings = profile->settings();
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
    settings->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);

    QWebEngineScript script;
    script.setName(QStringLiteral("bannerPageScript"));
    script.setSourceCode(QString::fromLatin1(kPageScript));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    profile->scripts()->insert(script);
    return profile;
}
} // namespace

namespace
{
// True for Mesa's and other rasterisers that draw OpenGL on the processor.
bool isSoftwareRenderer(const QByteArray& renderer)
{
    const QByteArray name = renderer.toLower();
    for (const char* soft : {"llvmpipe", "softpipe", "software rasterizer", "swrast", "swr "})
        if (name.contains(soft))
            return true;
    return false;
}
} // namespace

bool chooseSceneBackend()
{
    if (s_withoutOpenGl)
    {
        static bool told = false;
        if (!told)
        {
            told = true;
            LUM_LOG_INFO(s_logger,
                         "No graphics card: the program draws without OpenGL (software scene graph, web "
                         "pages composed without OpenGL)");
        }
        return true;
    }
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QMLSCENE_DEVICE") ||
        !QQuickWindow::sceneGraphBackend().isEmpty())
        return QQuickWindow::sceneGraphBackend() == QLatin1String("software");
    QByteArray renderer;
    {
        QOffscreenSurface surface;
        surface.create();
        QOpenGLContext context;
        if (surface.isValid() && context.create() && context.makeCurrent(&surface))
        {
            renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
            context.doneCurrent();
        }
    }
    if (!renderer.isEmpty() && !isSoftwareRenderer(renderer))
        return false;
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    LUM_LOG_INFO(s_logger, lum::base::CStringUtf8("OpenGL draws on the processor (") +
                               (renderer.isEmpty() ? "none" : renderer.constData()) +
                               "): web views and Quick scenes draw with the software scene graph");
    return true;
}

void installWebEngineBanners()
{
    if (s_profileApp && s_profileApp == QCoreApplication::instance())
        return;
    s_profileApp = QCoreApplication::instance();

    // The web engine draws through OpenGL: on a platform without windows (offscreen, minimal) a
    // page's renderer cannot start and takes the process down, so banners keep their still pictures.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
    {
        LUM_LOG_WARN(s_logger, lum::base::CStringUtf8("No web banners on the '") +
                                   platform.toUtf8().constData() + "' platform: banners show their pictures");
        return;
    }
    chooseSceneBackend();
    setBannerWebViewFactory(
        [](QWidget* parent) -> IBannerWebView*
        {
            QWebEngineProfile* profile = ensureProfile();
            return profile ? new CWebEngineBannerView(profile, parent) : nullptr;
        });
    setQuickBannerWebViewFactory(
        [](QQuickItem* parent) -> IBannerWebView*
        {
            auto* view = new CQuickWebEngineBannerView(parent);
            if (view->isCreated())
                return view;
            delete view;
            return nullptr;
        });
}

void installBannerSchemes(QQuickWebEngineProfile* profile)
{
    if (!profile)
        return;
    for (const char* name : kSchemes)
        if (!profile->urlSchemeHandler(name))
            profile->installUrlSchemeHandler(name, new CRefusingSchemeHandler(profile));
}

QWebEngineProfile* bannerProfile()
{
    return ensureProfile();
}

void setScriptTimeout(int ms)
{
    s_scriptTimeoutMs = ms;
}

int scriptTimeout()
{
    return s_scriptTimeoutMs;
}

void setDiscardDelay(int ms)
{
    s_discardDelayMs = ms;
}

int discardDelay()
{
    return s_discardDelayMs;
}

} // namespace Poker::scl::web
