#include "main/cprogram.h"
#include "main/lobbychoice.h"

#include "main/cappmanagerhelper.h"
#include "main/cdesktopsessionui.h"
#include "main/cmainlobbywindow.h"
#include "main/cprogramservices.h"
#include "main/csignalquit.h"
#include "main/cwidgetappwindows.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "clientcore/appmanager/iappwindows.h"
#include "clientcore/notify/cnotificationpump.h"
#include "clientcore/platform/platformhelpers.h"
#include "clientcore/settings/cappsettings.h"
#include "clientcore/updates/ccachefolder.h"
#include "clientcore/updates/cloadthread.h"
#include "forms/cashier/ccashierhtmldialog.h"
#include "forms/login/cloginforms.h"
#include "forms/table/window/ctablewindowsui.h"
#include "forms/web/cwebpagesui.h"
#include "gui/base/avatars.h"
#include "gui/base/cresfsdataprovider.h"
#include "gui/base/skinsstartup.h"
#include "gui/ui/popups.h"
#include "scl/base/cqtmessagelog.h"
#include "scl/base/sclqstring.h"
#include "scl/private/web/sclweb.h"
#include "scl/private/web/webtrust.h"
#include "utils/cdatamodelchatservices.h"
#include "utils/cdatamodelservices.h"
#include "utils/lobbydatasources.h"
#include "utils/loginlaunch.h"

#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"

#include <QApplication>
#include <QFile>
#include <QPixmapCache>

#include <cstdio>

namespace Poker::main
{

using lum::base::CStringUtf8;

lum::base::CStringUtf8 platformKind;
bool useFormMessageBoxes = false;

namespace
{

lum::base::logging::CLogger s_logger("Main");

} // namespace

void rotateLogs(const CRenameFile& rename)
{
    const QString folder = scl::toQString(cc::getAppSupportDir()) + QStringLiteral("logs/");
    const char* const suffixes[] = {"3", "2", "1", ""};
    for (int i = 1; i <= 3; ++i)
    {
        const QString target =
            folder + QStringLiteral("log") + QString::fromLatin1(suffixes[i - 1]) + QStringLiteral(".txt");
        const QString source =
            folder + QStringLiteral("log") + QString::fromLatin1(suffixes[i]) + QStringLiteral(".txt");
        if (QFile::exists(target))
            QFile::remove(target);
        if (QFile::exists(source) && !(rename ? rename(source, target) : QFile::rename(source, target)))
            QFile::copy(source, target);
    }
}

bool runLoader(cc::CAppManager& manager, cc::IAppWindows& windows)
{
    std::unique_ptr<cc::IAppLoaderWindow> loader = windows.createLoaderWindow();
    if (!loader || !loader->isWindow())
    {
        // Without a loader the content stays as installed; the lobby still gets its address.
        manager.onContentUpdated();
        return true;
    }
    loader->showWindow(true);
    manager.firstWindowShown(0);
    if (!loader->exec())
        return false;
    manager.onContentUpdated();
    return true;
}

namespace
{

// The lobby lists read the data model through these while it runs.
struct CLobbyServices
{
    explicit CLobbyServices(cdm::CClientDataModel& model) : services(model), sources(model), chat(model)
    {
        utils::setModelServices(&services);
        utils::setLobbyDataSources(&sources);
        utils::setChatServices(&chat);
    }
    ~CLobbyServices()
    {
        utils::setChatServices(nullptr);
        utils::setLobbyDataSources(nullptr);
        utils::setModelServices(nullptr);
    }
    CLobbyServices(const CLobbyServices&) = delete;
    CLobbyServices& operator=(const CLobbyServices&) = delete;

    utils::CDataModelServices services;
    utils::CDataModelLobbySources sources;
    utils::CDataModelChatServices chat;
};

// The login's forms and the manager's questions, registered for the launch while the program runs,
// and the desktop's answers to the manager's handlers.
struct CLoginWiring
{
    CLoginWiring(cc::CAppManager& manager, CUrlOpener opener)
        : manager(manager), sessionUi(manager, std::move(opener))
    {
        utils::setLoginForms(&forms);
        utils::setLoginHost(&host);
        manager.setSessionUi(&sessionUi);
    }
    ~CLoginWiring()
    {
        manager.setSessionUi(nullptr);
        utils::setLoginHost(nullptr);
        utils::setLoginForms(nullptr);
    }
    CLoginWiring(const CLoginWiring&) = delete;
    CLoginWiring& operator=(const CLoginWiring&) = delete;

    cc::CAppManager& manager;
    forms::CLoginForms forms;
    forms::CManagerLoginHost host;
    CDesktopSessionUi sessionUi;
};

// The table windows the manager opens, and its hook that forgets the tables' arrangement.
struct CTableWiring
{
    CTableWiring(cc::CAppManager& manager, const cc::IAppManagerHelper& helper)
        : manager(manager), ui(manager, helper)
    {
        manager.setTableDialogsUi(&ui);
        manager.m_forgetTablesArrangement = [&manager] { manager.tableDialogs().forgetLayout(); };
    }
    ~CTableWiring()
    {
        manager.m_forgetTablesArrangement = nullptr;
        manager.setTableDialogsUi(nullptr);
    }
    CTableWiring(const CTableWiring&) = delete;
    CTableWiring& operator=(const CTableWiring&) = delete;

    cc::CAppManager& manager;
    forms::CTableWindowsUi ui;
};

} // namespace

int run(int argc, char** argv, const CProgramSeams& seams)
{
    auto step = [&seams](const char* name)
    {
        if (seams.stepLog)
            seams.stepLog(name);
    };
    // Qt's and the web engine's messages go to the log, masked, from here on.
    const scl::CQtMessageLog qtMessageLog;
    step("switches");
    useFormMessageBoxes = true;
    platformKind = "desktop";
    CAppManagerHelper helper;
    auto manager = std::make_unique<cc::CAppManager>(&helper);
    cc::CAppManager::setInstance(manager.get());
    manager->setStepLog(seams.stepLog);
    manager->setSkinsLoader([](const CStringUtf8& content, const CStringUtf8& language)
                            { gui::loadSkins(content, language); });
    manager->m_clearResourceCaches = [] { gui::CResFSDataProvider::clearCaches(); };
    step("services");
    CProgramServices::install(*manager, useFormMessageBoxes);
    if (seams.prepare)
        seams.prepare(*manager);
    cc::maxParallelDownloads = 5;
    int appArgc = argc;
    // "--lobby=<name>" picks the lobby window for this and later starts; Qt never sees it.
    const CStringUtf8 lobbyArgument = takeLobbyArgument(appArgc, argv);
    // The room's pages: the web engine before the application, its banners and the page UI after.
    // The web engine lives once per process: a later run in the same process (tests) has no pages.
    static bool webEngineStarted = false;
    const bool startWebEngine = !webEngineStarted;
    webEngineStarted = true;
    if (startWebEngine)
        scl::web::prepareWebEngine();
    auto application = std::make_unique<QApplication>(appArgc, argv);
    if (startWebEngine)
        scl::web::installWebEngineBanners();
    scl::web::setPageTrustRootFile(QString::fromUtf8((cc::getContentDir() + "certs/ca.crt").c_str()));
    auto loginWiring = std::make_unique<CLoginWiring>(*manager, seams.openUrl);
    auto tableWiring = std::make_unique<CTableWiring>(*manager, helper);
    loginWiring->sessionUi.setTableWindowsUi(&tableWiring->ui);
    auto webPagesUi = std::make_unique<forms::CWebPagesUi>();
    manager->setWebPagesUi(webPagesUi.get());
    QPixmapCache::setCacheLimit(102400);
    std::unique_ptr<cc::IAppWindows> windows =
        seams.windows ? seams.windows() : std::make_unique<CWidgetAppWindows>();
    manager->setWindows(windows.get());
    CSignalQuit signalQuit;

    int code = 0;
    bool started = false;
    bool cashierRoad = true;
    std::unique_ptr<cc::IAppMainWindow> mainWindow;
    std::unique_ptr<CLobbyServices> lobbyServices;
    std::unique_ptr<CProgramServices> programServices;
    CStringUtf8 versionError;
    bool versionFailed = false;
    try
    {
        // A second copy must not rotate the logs the running one writes.
        const bool alone = manager->claimInstance();
        if (alone)
        {
            step("rotateLogs");
            rotateLogs();
            step("startApp");
            started = true;
        }
        if (!alone || !manager->startApp(true, false))
        {
            started = false;
            step("anotherInstance");
            loginWiring->sessionUi.setTableWindowsUi(nullptr);
            tableWiring.reset();
            loginWiring.reset();
            CProgramServices::uninstall(*manager);
            manager->setWindows(nullptr);
            windows.reset();
            application.reset();
            cc::CAppManager::setInstance(nullptr);
            manager.reset();
            return 2;
        }
        if (cdm::CClientDataModel* model = manager->dataModel())
            lobbyServices = std::make_unique<CLobbyServices>(*model);
        step("programServices");
        programServices = std::make_unique<CProgramServices>(*manager);
        step("getNetworkClient");
        manager->getNetworkClient();
        step("runLoader");
        if (!runLoader(*manager, *windows))
        {
            code = 1;
        }
        else
        {
            step("enableCaching");
            gui::CResFSDataProvider::setCacheEnabled(true);
            step("mainWindow");
            // The avatar downloader's pictures, where the forms that show avatars read them.
            if (const cc::CCacheFolder* avatars = manager->avatarCacheFolder())
                gui::setAvatarCacheFolder(avatars->path());
            if (!lobbyArgument.empty())
                cc::CAppSettings().setString(kLobbyWindowKey, lobbyArgument);
            mainWindow = windows->createMainWindow(*manager);
            if (!mainWindow || !mainWindow->isWindow())
            {
                mainWindow.reset();
                code = 1;
            }
            else
            {
                // The lobby opens the login itself at the first ready; without the seam it never does.
                if (!seams.loginAtFirstReady)
                    manager->setLoginOffered(true);
                mainWindow->setStatusText("Connecting");
                mainWindow->showWindow(true);
                step("setMainDialog");
                manager->setMainDialog(mainWindow.get());
                manager->firstWindowShown(0);
                step("resume");
                manager->notificationPump()->resume();
                step("exec");
                code = seams.exec ? seams.exec() : QApplication::exec();
                if (manager->hasVersionError())
                {
                    versionFailed = true;
                    versionError = manager->versionError();
                }
                step("destroyMainWindow");
                manager->setMainDialog(nullptr);
                mainWindow.reset();
                // Table windows still open as the loop ended (a quit by signal, a test's end) close
                // as at the player's quit, once the lobby and its panels are gone, while the data
                // model and the pump they read are there; what was posted before the loop ended
                // (the delete of a window closed on its last turn) runs then.
                step("closeTableWindows");
                // A table the room opened meanwhile (a tournament's start) is closed in the next round.
                for (int round = 0; round < 3; ++round)
                {
                    CMainLobbyWindow::closeTableWindows(*manager);
                    QCoreApplication::sendPostedEvents();
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    if (manager->tableDialogs().dialogs().empty())
                        break;
                }
            }
        }
    }
    catch (const lum::base::EIncorrectVersionError& e)
    {
        versionFailed = true;
        versionError = e.message();
    }
    catch (const std::exception& e)
    {
        LUM_LOG_ERROR(s_logger, "The program cannot go on: " + CStringUtf8(e.what()));
        std::fprintf(stderr, "The program cannot go on: %s\n", e.what());
        manager->setMainDialog(nullptr);
        mainWindow.reset();
        step("errorBox");
        windows->showError(cc::CSimpleAppManager::kProductName, CStringUtf8(e.what()));
        code = 1;
    }
    if (versionFailed)
    {
        manager->setMainDialog(nullptr);
        mainWindow.reset();
        step("versionBox");
        if (windows->askYesNo(cc::CSimpleAppManager::kProductName, versionError, true) ==
            cc::IAppWindows::answerYes)
            windows->openExternalUrl(kProductSite);
        code = 1;
        cashierRoad = false;
    }
    // The web cashier outlives no event loop.
    if (cashierRoad)
        forms::CCashierHTMLDialog::closeCashier();
    // The pop-ups that nobody owns and the player left open go while the application, the
    // notification pump and the data model they read are still there; a later run in the same
    // process must not meet them.
    step("destroyPopUps");
    gui::destroyPopUps();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The page windows it keeps (the release notes) go while the application, the notification
    // pump and the data model they use are still there.
    step("destroyWebPages");
    manager->setWebPagesUi(nullptr);
    webPagesUi.reset();
    programServices.reset();
    lobbyServices.reset();
    loginWiring->sessionUi.closeTournamentLobbies();
    loginWiring->sessionUi.closeBoxes();
    if (started)
    {
        step("stopApp");
        manager->stopApp();
    }
    loginWiring->sessionUi.setTableWindowsUi(nullptr);
    tableWiring.reset();
    loginWiring.reset();
    step("uninstallServices");
    gui::setAvatarCacheFolder(CStringUtf8());
    CProgramServices::uninstall(*manager);
    step("clearReferences");
    cc::CAppManager::setInstance(nullptr);
    manager->setWindows(nullptr);
    windows.reset();
    step("destroyApplication");
    application.reset();
    step("destroyManager");
    manager.reset();
    return code;
}

int main(int argc, char** argv)
{
    return run(argc, argv, CProgramSeams());
}

} // namespace Poker::main
