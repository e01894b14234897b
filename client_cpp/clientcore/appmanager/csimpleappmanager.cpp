/*
 * Brings the application up and down: it makes sure only one copy runs, installs the content
 * files, and sets up logging, texts, language, fonts and skins. startApp() runs these steps in a
 * fixed order because later ones use what earlier ones leave behind. Language code links the
 * localized string bundle, the settings and Qt's own locale, and hands the chosen suffix to the
 * skins loader. Content is copied from the bundle folder by comparing modification times. The free
 * functions at the end answer simple questions about screen, time zone and paths.
 */
#include "clientcore/appmanager/csimpleappmanager.h"

#include "cdm/customtext.h"
#include "clientcore/net/cnetworkclient.h"
#include "clientcore/platform/crunninginstance.h"
#include "clientcore/platform/platformhelpers.h"
#include "clientcore/settings/cappsettings.h"

#include "config/clocalizedstringbundle.h"
#include "config/valueconverters.h"

#include "lum/base/eexception.h"
#include "lum/config/cconfigurator.h"
#include "lum/logging/clogger.h"
#include "lum/logging/cloggingmanager.h"
#include "lum/system/cmutexguard.h"
#include "lum/xml/cxmlelem.h"
#include "lum/xml/cxmlparser.h"
#include "scl/base/sclqstring.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QTranslator>

#include <tinyxml.h>
#include <utime.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace Poker::cc
{

using lum::base::CStringUtf8;

// Compared with the stored revision in installContent(); a different value here makes the next
// start that installs content clear the old content folder.
const char* const CSimpleAppManager::kBuildRevision = "13a3eaf3";
const char* const CSimpleAppManager::kOrganisationDomain = "kavpoker.example";
const char* const CSimpleAppManager::kProductName = "Kav Poker";

namespace
{

lum::base::logging::CLogger s_simpleAppManagerLogger("CC.SimpleAppManager");
const char* const kLocaleKey = "Settings/locale";
// Not owned. The destructor clears it when it points to the object being destroyed.
CSimpleAppManager* s_instance = nullptr;

CStringUtf8 fromQt(const QString& text)
{
    return CStringUtf8(text.toUtf8().constData());
}

QString clientIniPath()
{
    return Poker::scl::toQString(getContentDir()) + QStringLiteral("Client.ini");
}

// Dates and times the forms write follow the chosen language (the skin's codes "ge" and "cz" are
// Georgian and Czech); English keeps the system's.
// Qt's own texts (its file chooser's, its standard buttons') in the language, from the translations
// installed with Qt; English without them. The translator goes with the application.
void applyQtTranslations(const QString& name)
{
    // The application owns the translator as its parent, and the QPointer turns null when the
    // application deletes it, so no stale pointer is deleted below.
    static QPointer<QTranslator> s_qtTexts;
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr)
        return;
    // The previous language's texts go first, so a change back to English leaves none installed.
    if (s_qtTexts != nullptr)
    {
        QCoreApplication::removeTranslator(s_qtTexts);
        delete s_qtTexts;
    }
    if (name.isEmpty() || name == QLatin1String("en"))
        return;
    auto* translator = new QTranslator(application);
    if (translator->load(QStringLiteral("qtbase_") + name,
                         QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
    {
        QCoreApplication::installTranslator(translator);
        s_qtTexts = translator;
    }
    else
    {
        // The pointer stays null here, so the next change of language has nothing to remove.
        LUM_LOG_INFO(s_simpleAppManagerLogger, "No Qt translations for the language " + fromQt(name));
        delete translator;
    }
}

// Maps the skin's code to the one Qt knows before using it for both the locale and the
// translations: "cz" becomes "cs", which then loads "qtbase_cs". An empty code selects the system
// locale.
void applyLanguageLocale(const CStringUtf8& code)
{
    QString name = Poker::scl::toQString(code);
    if (name == QLatin1String("ge"))
        name = QStringLiteral("ka");
    else if (name == QLatin1String("cz"))
        name = QStringLiteral("cs");
    QLocale::setDefault(name.isEmpty() ? QLocale::system() : QLocale(name));
    applyQtTranslations(name);
}

void makeFolder(const CStringUtf8& folder)
{
    // mkpath also creates missing parents and succeeds when the folder already exists, so the
    // exception means a real failure.
    if (!QDir().mkpath(Poker::scl::toQString(folder)))
        throw lum::base::EOSError("Cannot create " + folder);
}

// Copies a content file without the disk sync QFile::copy makes for every file (a first start
// installs over a thousand). The copy is written beside the target and renamed over it, so a
// half-written file never carries the target's name.
bool copyContentFile(const CStringUtf8& from, const CStringUtf8& to)
{
    const std::filesystem::path target = std::filesystem::u8path(to.c_str());
    std::filesystem::path part = target;
    part += ".part";
    // The error-code overloads keep the filesystem calls from throwing on a failed operation; the
    // caller turns a false result into an exception that names both paths.
    std::error_code error;
    // Overwriting lets a ".part" file left by an interrupted copy be replaced.
    std::filesystem::copy_file(std::filesystem::u8path(from.c_str()), part,
                               std::filesystem::copy_options::overwrite_existing, error);
    if (!error)
        std::filesystem::rename(part, target, error);
    if (error)
    {
        // A separate code, because failing to remove the partial file changes nothing about the
        // result.
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
        return false;
    }
    return true;
}

} // namespace

// The empty code stands for English and has to stay first, since initLocale() falls back to the
// front entry.
const std::vector<CStringUtf8>& skinLanguageCodes()
{
    static const std::vector<CStringUtf8> codes = {"", "ru", "ge", "cz", "de", "es", "it", "pt", "ms", "zh"};
    return codes;
}

CSimpleAppManager::CSimpleAppManager() : m_systemLanguages([] { return QLocale::system().uiLanguages(); })
{
    // Qt uses these names for its standard folders and default settings, so code relying on those
    // needs them set first.
    QCoreApplication::setApplicationName(QString::fromUtf8(kProductName));
    QCoreApplication::setOrganizationDomain(QString::fromUtf8(kOrganisationDomain));
}

CSimpleAppManager::~CSimpleAppManager()
{
    // Another manager may have been registered since; only this object's own registration is
    // cleared.
    if (s_instance == this)
        s_instance = nullptr;
}

CSimpleAppManager* CSimpleAppManager::instance()
{
    return s_instance;
}

void CSimpleAppManager::setInstance(CSimpleAppManager* manager)
{
    s_instance = manager;
}

// Callers report a name just before the work it stands for, so when a start fails, the last name
// reported tells which phase it was in.
void CSimpleAppManager::step(const char* name) const
{
    if (m_stepLog)
        m_stepLog(name);
}

// An override other than 0 decides alone. Otherwise the registered instance's tag counts, even
// when another manager is asked, and this object's own tag is used only when none is registered.
// Tag 1 means foreground.
bool CSimpleAppManager::isForegroundMode()
{
    int tag = m_formTagOverride;
    if (tag == 0)
        tag = s_instance != nullptr ? s_instance->m_activeFormTag : m_activeFormTag;
    return tag == 1;
}

// Returns true when this process may go on as the running copy. The claim is kept in
// m_runningInstance until stopApp(), so calling again is harmless; on a false result nothing is
// kept and a later call checks afresh.
bool CSimpleAppManager::claimInstance()
{
    if (m_runningInstance)
        return true;
    step("instanceCheck");
    auto instance = std::make_unique<CRunningInstance>(m_instanceFolder);
    instance->detect(QCoreApplication::arguments());
    if (instance->isFound())
    {
        // Logging is not set up yet, and the running copy's log is not this one's to write.
        const int pid = instance->pid();
        switch (instance->activate())
        {
        case CRunningInstance::Activation::broughtForward:
            std::fprintf(stderr, "%s is running already (process %d); it was asked to come to the front.\n",
                         kProductName, pid);
            return false;
        case CRunningInstance::Activation::closing:
            std::fprintf(stderr, "%s is still closing (process %d); this start waits for it to end.\n",
                         kProductName, pid);
            // A copy that is shutting down is worth waiting for. Once it has released its claim,
            // control leaves the switch and this process takes over as if none had been found.
            if (!instance->waitForRelease(kClosingWaitMs))
            {
                std::fprintf(stderr, "%s did not end within %d s (process %d).\n", kProductName,
                             kClosingWaitMs / 1000, pid);
                return false;
            }
            break;
        case CRunningInstance::Activation::noAnswer:
            std::fprintf(stderr, "%s is running already (process %d), but it did not answer.\n", kProductName,
                         pid);
            return false;
        }
    }
    m_runningInstance = std::move(instance);
    return true;
}

// Returns false only when another copy holds the claim; failures in later steps, such as a folder
// that cannot be made, leave as exceptions.
bool CSimpleAppManager::startApp(bool installContent, bool /*withLobbyAddress*/)
{
    // Has to come first: the steps below rewrite content files and truncate the log, which would
    // disturb a copy that is still running.
    if (!claimInstance())
        return false;
    step("folders");
    makeFolder(getAppSupportDir());
    makeFolder(getCachesDir());
    step("loadSoundSettings");
    if (m_loadSoundSettings)
        m_loadSoundSettings();
    if (installContent)
    {
        step("installContent");
        // The parameter has the same name as the method, so the call needs this->.
        this->installContent();
    }
    step("initLogging");
    initLogging();
    step("loadStrings");
    // Needs the installed "strings.txt", and must precede the version check, whose message is a
    // localized text, and loadSkins(), which passes on the language chosen here.
    loadStrings();
    step("checkForNewVersion");
    checkForNewVersion();
    step("loadFonts");
    loadFonts();
    step("loadSkins");
    loadSkins();
    step("platformHelper");
    m_localeObserver = std::make_unique<CLocaleObserver>(this);
    LUM_LOG_INFO(s_simpleAppManagerLogger, "The simple app manager has been started.");
    return true;
}

// The claim is released last, so a new start waiting in claimInstance() goes on only after the
// network client here is gone.
void CSimpleAppManager::stopApp()
{
    LUM_LOG_INFO(s_simpleAppManagerLogger, "The simple app manager is being stopped");
    step("simpleStop");
    m_networkClient.reset();
    m_localeObserver.reset();
    if (m_runningInstance)
        m_runningInstance->release();
    m_runningInstance.reset();
}

void CSimpleAppManager::firstWindowShown(int) {}

// Takes the first language named by "Client.ini", the native store or the system, in that order,
// and reduces it to a listed skin code. For example "de-AT" becomes "de", "en-US" becomes "en" and
// then the empty code, and "ka-GE" becomes "ka" and then "ge".
void CSimpleAppManager::initLocale()
{
    // "Client.ini" is replaced whole by installs and by the room's own settings, and its empty
    // value stands for English and for no choice alike: the player's choice is kept in the native
    // store too ("en" for English) and taken from there when the file names no language.
    CStringUtf8 chosen;
    {
        CAppSettings ini(fromQt(clientIniPath()));
        chosen = ini.getString(kLocaleKey);
    }
    if (chosen.empty())
        chosen = CAppSettings().getString(kLocaleKey);
    QString wanted = Poker::scl::toQString(chosen);
    if (wanted.isEmpty() && m_systemLanguages)
    {
        const QStringList languages = m_systemLanguages();
        // Only the system's first preference is considered, and a name longer than 63 bytes is
        // ignored.
        if (!languages.isEmpty() && languages.front().toUtf8().size() <= 63)
            wanted = languages.front();
    }
    // Two letters are enough to match the skin codes and drop region and script, as in "pt-BR".
    wanted = wanted.trimmed().left(2);
    QString lowered;
    // Only A to Z are lowered; other characters stay as they are and simply match no code.
    for (QChar c : wanted)
        lowered += (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ? c.toLower() : c;
    CStringUtf8 language = fromQt(lowered);
    CLocalizedStringBundle& bundle = CLocalizedStringBundle::instance();
    if (!language.empty())
    {
        bool found = false;
        for (const CStringUtf8& code : skinLanguageCodes())
        {
            const CStringUtf8 lower = code.toLower();
            // English has the empty code and Georgian the code "ge", so their usual names "en" and
            // "ka" need their own tests.
            if (lower == language || (code.empty() && language == "en") ||
                (lower == "ge" && language == "ka"))
            {
                language = code;
                found = true;
                break;
            }
        }
        // A language without a skin, such as "fr", keeps the suffix the bundle already has.
        if (!found)
            language = bundle.suffix();
    }
    if (language == "en")
        language = CStringUtf8();
    bool listed = false;
    for (const CStringUtf8& code : skinLanguageCodes())
        listed = listed || code == language;
    // The suffix taken from the bundle may itself be unlisted; this makes sure that only a known
    // code is set.
    if (!listed)
        language = skinLanguageCodes().front();
    bundle.setSuffix(language);
    localizeConverters();
    applyLanguageLocale(language);
}

// Applies and stores the language already set as the bundle's suffix, so the caller has to set
// that first.
void CSimpleAppManager::setLocale()
{
    // The skins managers take the language with the next skin load; the setting keeps it.
    const CStringUtf8 suffix = CLocalizedStringBundle::instance().suffix();
    localizeConverters();
    applyLanguageLocale(suffix);
    // Only the registered manager reloads the skins; the settings below are written in either
    // case.
    if (m_skinsLoader && s_instance == this)
        m_skinsLoader(getContentDir(), suffix);
    CAppSettings ini(fromQt(clientIniPath()));
    ini.setString(kLocaleKey, suffix);
    // For English the file gets an empty value and this store gets "en". At the next start
    // initLocale() finds the file empty, reads "en" here and does not ask for the system's
    // languages.
    CAppSettings().setString(kLocaleKey, suffix.empty() ? CStringUtf8("en") : suffix);
}

// Removes the folder itself too, so installContent() makes it again before copying.
void CSimpleAppManager::clearContentCache()
{
    QDir content(Poker::scl::toQString(getContentDir()));
    if (content.exists())
        content.removeRecursively();
}

void CSimpleAppManager::checkForNewVersion()
{
    // The presence of "Loader.ini" is the whole test: without it the content is taken as unusable
    // and the exception ends the start.
    if (!QFileInfo(Poker::scl::toQString(getContentDir()) + QStringLiteral("Loader.ini")).isFile())
        throw lum::base::EIncorrectVersionError(
            formatSkinText("common-string.ask-install-new-version", kProductName));
}

CStringUtf8 CSimpleAppManager::loggingConfiguration(const CStringUtf8& logFile)
{
    // The path goes into an XML attribute, so characters such as & and quotes have to be escaped
    // or the text would not parse. With truncate set, each configuration begins an empty log.
    const std::string text = "<config><logging level=\"info\" appenders=\"main\"><appender name=\"main\" "
                             "type=\"file\" file-name=\"" +
                             std::string(cdm::escapeHtml(logFile).c_str()) +
                             "\" truncate=\"true\"/></logging></config>";
    return CStringUtf8(text.c_str());
}

void CSimpleAppManager::initLogging()
{
    const CStringUtf8 folder = getAppSupportDir() + "logs";
    // Unlike makeFolder(), a failure here does not throw, so a missing log folder does not by
    // itself end the start.
    if (!QFileInfo(Poker::scl::toQString(folder)).isDir())
        QDir().mkpath(Poker::scl::toQString(folder));
    const CStringUtf8 file = folder + "/" + "log.txt";
    const CStringUtf8 text = loggingConfiguration(file);
    lum::base::config::CConfigurator& configurator = lum::base::config::CConfigurator::instance();
    lum::base::logging::CLoggingManager& logging = lum::base::logging::CLoggingManager::instance();
    // Taking the item out before adding it keeps a repeated call from registering the logging
    // manager twice.
    configurator.removeItem(&logging);
    configurator.addItem("Logging subsystem", "/logging", &logging, true, true);
    try
    {
        TiXmlDocument document;
        lum::base::xml::CXmlParser::parse(document, text);
        configurator.configure(lum::base::xml::CXmlElem::root(document));
    }
    catch (const std::exception& e)
    {
        // Logging may be what failed: the reason goes to the standard error.
        std::fprintf(stderr, "Logging could not be configured: %s\n", e.what());
    }
}

void CSimpleAppManager::loadStrings()
{
    const CStringUtf8 path = getContentDir() + "strings.txt";
    CLocalizedStringBundle& bundle = CLocalizedStringBundle::instance();
    {
        // The lock covers the load only; the inner block ends it before initLocale() uses the
        // bundle.
        lum::base::system::CMutexGuard lock(bundle.mutex());
        try
        {
            bundle.load(path);
        }
        catch (const std::exception& e)
        {
            // A failed load is logged and the start goes on; the language is still chosen below.
            LUM_LOG_ERROR(s_simpleAppManagerLogger, "Cannot load " + path + ": " + CStringUtf8(e.what()));
        }
    }
    initLocale();
}

void CSimpleAppManager::loadFonts()
{
    QDirIterator it(QStringLiteral(":/fonts"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString path = it.next();
        // Qt returns -1 for a font it cannot load. That font is logged and the rest are still
        // tried.
        if (QFontDatabase::addApplicationFont(path) < 0)
            LUM_LOG_ERROR(s_simpleAppManagerLogger, fromQt(path) + " couldn't be loaded.");
        else
            LUM_LOG_INFO(s_simpleAppManagerLogger, fromQt(path) + " loaded.");
    }
}

void CSimpleAppManager::loadSkins()
{
    if (m_skinsLoader)
        m_skinsLoader(getContentDir(), CLocalizedStringBundle::instance().suffix());
}

// Created on first use and owned by the manager. The pointer is valid until stopApp() or
// destruction, and a call after stopApp() creates a new client.
CNetworkClient* CSimpleAppManager::getNetworkClient()
{
    if (!m_networkClient)
        m_networkClient = std::make_unique<CNetworkClient>();
    return m_networkClient.get();
}

void CSimpleAppManager::setActiveFormTag(int tag, bool /*notify*/)
{
    if (tag != m_activeFormTag)
        m_activeFormTag = tag;
}

// Clears old content when the build revision has changed, then copies whatever is missing or
// older. The copying runs on each call, so files deleted from the target come back even when the
// revision is the same.
void CSimpleAppManager::installContent()
{
    const CStringUtf8 target = getContentDir();
    const QString targetQt = Poker::scl::toQString(target);
    const bool existed = QFileInfo(targetQt).isDir();
    CAppSettings settings;
    // With no stored revision the default "0" differs from the build's, so a first start takes the
    // changed-revision path.
    const CStringUtf8 revision = settings.getString("LastRunningRevision", "0");
    const CStringUtf8 bundle = getBundleContentDir();
    if (revision != kBuildRevision)
    {
        settings.setString("LastRunningRevision", kBuildRevision);
        settings.sync();
        // Canonical paths resolve symbolic links. If the target is the bundle folder itself,
        // clearing it would delete the very files to be installed.
        if (existed && QDir(targetQt).canonicalPath() != QDir(Poker::scl::toQString(bundle)).canonicalPath())
        {
            clearContentCache();
            makeFolder(target);
        }
        else if (!existed)
        {
            makeFolder(target);
        }
    }
    else if (!existed)
    {
        makeFolder(target);
    }
    checkAndInstallFolder(bundle, target);
}

// Copies a folder tree, calling itself for each subfolder. Both paths must end with a slash
// because names are appended directly. A missing source folder is skipped, and files found only in
// the target are left alone.
void CSimpleAppManager::checkAndInstallFolder(const CStringUtf8& source, const CStringUtf8& target)
{
    const QString sourceQt = Poker::scl::toQString(source);
    if (!QFileInfo(sourceQt).isDir())
        return;
    const QFileInfoList entries =
        QDir(sourceQt).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries)
    {
        const CStringUtf8 name = fromQt(entry.fileName());
        if (entry.isDir())
        {
            const CStringUtf8 folder = target + name;
            if (!QFileInfo(Poker::scl::toQString(folder)).isDir())
                makeFolder(folder);
            checkAndInstallFolder(source + name + "/", folder + "/");
            continue;
        }
        const CStringUtf8 from = source + name;
        const CStringUtf8 to = target + name;
        const QDateTime sourceTime = entry.lastModified();
        const QFileInfo targetInfo(Poker::scl::toQString(to));
        bool copy = !targetInfo.exists();
        if (!copy)
        {
            const QDateTime targetTime = targetInfo.lastModified();
            // Times are compared in whole seconds, and only a strictly newer source replaces the
            // target. Equal times mean the file is current, and an invalid time on either side
            // leaves the target as it is.
            if (sourceTime.isValid() && targetTime.isValid() &&
                static_cast<uint32_t>(sourceTime.toSecsSinceEpoch()) >
                    static_cast<uint32_t>(targetTime.toSecsSinceEpoch()))
            {
                QFile::remove(Poker::scl::toQString(to));
                copy = true;
            }
        }
        if (!copy)
            continue;
        if (!copyContentFile(from, to))
            throw lum::base::EOSError("Cannot copy " + from + " to\n" + to);
        // The copy takes the source's time so that later comparisons work. With a source time of
        // 1000 the copy also gets 1000 and is skipped next time, while an update stamped 1060 is
        // copied. Had the copy kept its installation time, say 5000, that update would look older
        // and be missed.
        changeFileModificationTime(to, sourceTime);
    }
}

void CSimpleAppManager::changeFileModificationTime(const CStringUtf8& path, const QDateTime& time)
{
    const QDateTime current = QFileInfo(Poker::scl::toQString(path)).lastModified();
    // Nothing is written when a time is unknown or the seconds already agree.
    if (!time.isValid() || !current.isValid() || current.toSecsSinceEpoch() == time.toSecsSinceEpoch())
        return;
    struct utimbuf times;
    // utime sets both times together in whole seconds, so the access time gets the same value.
    times.actime = static_cast<time_t>(time.toSecsSinceEpoch());
    times.modtime = static_cast<time_t>(time.toSecsSinceEpoch());
    ::utime(path.c_str(), &times);
}

// Fills each "%1" in the localized text with the argument.
CStringUtf8 CSimpleAppManager::formatSkinText(const CStringUtf8& id, const CStringUtf8& arg)
{
    const QString text = Poker::scl::toQString(CLocalizedStringBundle::instance().getText(id));
    return fromQt(QString(text).replace(QStringLiteral("%1"), Poker::scl::toQString(arg)));
}

// Gives 1 for portrait and 2 for anything else, including when there is no primary screen.
int getScreenOrientation()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr)
        return screen->orientation() == Qt::PortraitOrientation ? 1 : 2;
    return 2;
}

std::pair<int, int> getScreenSize()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {0, 0};
    // Qt reports the geometry in device-independent pixels, which can be fewer than the physical
    // ones on a scaled display.
    const QRect geometry = screen->geometry();
    return {geometry.width(), geometry.height()};
}

int getUtcOffsetMinutes()
{
    const QDateTime now = QDateTime::currentDateTime();
    // The offset is the one in force now, with daylight saving included. East of UTC is positive:
    // 19800 seconds give 330 minutes, and -18000 give -300.
    return now.offsetFromUtc() / 60;
}

CStringUtf8 getApplicationDir()
{
    const QString dir = QCoreApplication::applicationDirPath();
    // An unknown directory stays empty; adding the slash to it would turn it into the root folder.
    return dir.isEmpty() ? CStringUtf8() : fromQt(dir + QLatin1Char('/'));
}

// The name is fixed, so there is one such path at a time and a new image written there replaces
// the previous one.
CStringUtf8 getTempImagePath()
{
    return getCachesDir() + "tmp-image.jpeg";
}

} // namespace Poker::cc
