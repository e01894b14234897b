#pragma once

#include "clientcore/media/clocaleobserver.h"

#include "lum/base/cstringutf8.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace Poker::cc
{

class CNetworkClient;
class CRunningInstance;

// The codes of the skins' languages in list order (English has the empty code).
const std::vector<lum::base::CStringUtf8>& skinLanguageCodes();

// The first half of the application manager: the program's identity and folders, the content
// folder installed from the program's own content, the version check, logging, strings, fonts,
// skins, language and the HTTP client.
class CSimpleAppManager : public ILocaleTarget
{
public:
    static const char* const kBuildRevision;      // "13a3eaf3"
    static const char* const kOrganisationDomain; // "kavpoker.example"
    static const char* const kProductName;        // "Kav Poker"
    // How long a start waits for a copy that is closing to give up its lock.
    static constexpr int kClosingWaitMs = 60000;

    CSimpleAppManager();
    ~CSimpleAppManager() override;
    CSimpleAppManager(const CSimpleAppManager&) = delete;
    CSimpleAppManager& operator=(const CSimpleAppManager&) = delete;

    // The process-wide manager (set by the program entry).
    static CSimpleAppManager* instance();
    static void setInstance(CSimpleAppManager* manager);

    virtual bool isForegroundMode();
    // Takes the single-instance lock; false when another copy of the program (or of its loader)
    // runs, which is then brought forward. startApp claims it unless it is held already.
    bool claimInstance();
    // False only when another copy of the program (or its loader) runs; it is brought forward.
    virtual bool startApp(bool installContent, bool withLobbyAddress);
    virtual void stopApp();
    virtual void firstWindowShown(int);
    virtual void initLocale();
    void getLocale() override { initLocale(); }
    void setLocale() override;
    virtual void clearContentCache();
    virtual void checkForNewVersion();
    virtual void initLogging();
    virtual void loadStrings();
    virtual void loadFonts();
    virtual void loadSkins();

    CNetworkClient* getNetworkClient();
    void setActiveFormTag(int tag, bool notify);
    int activeFormTag() const { return m_activeFormTag; }
    void setFormTagOverride(int tag) { m_formTagOverride = tag; }
    void afterFormActivated() {}

    void installContent();
    // Copies the files of source that are missing in target or older there, with their times.
    void checkAndInstallFolder(const lum::base::CStringUtf8& source, const lum::base::CStringUtf8& target);
    static void changeFileModificationTime(const lum::base::CStringUtf8& path, const QDateTime& time);
    lum::base::CStringUtf8 formatSkinText(const lum::base::CStringUtf8& id,
                                          const lum::base::CStringUtf8& arg);

    // The logging configuration writing to the file (the path escaped for XML).
    static lum::base::CStringUtf8 loggingConfiguration(const lum::base::CStringUtf8& logFile);

    // --- seams ---
    // The user's preferred languages, first the most preferred.
    void setSystemLanguages(std::function<QStringList()> source) { m_systemLanguages = std::move(source); }
    // Where the single-instance locks live (empty: the default folder).
    void setInstanceFolder(const QString& folder) { m_instanceFolder = folder; }
    // Loads the skins of the content folder with a language.
    using SkinsLoader =
        std::function<void(const lum::base::CStringUtf8& contentDir, const lum::base::CStringUtf8& language)>;
    void setSkinsLoader(SkinsLoader loader) { m_skinsLoader = std::move(loader); }
    // Hears the name of every start and stop step as it runs.
    void setStepLog(std::function<void(const char*)> log) { m_stepLog = std::move(log); }
    // Hooks of the option services until they exist (sound settings, game options).
    std::function<void()> m_loadSoundSettings;

protected:
    void step(const char* name) const;

private:
    std::unique_ptr<CNetworkClient> m_networkClient;
    int m_activeFormTag = 0;
    int m_formTagOverride = 0;
    std::unique_ptr<CLocaleObserver> m_localeObserver;
    std::unique_ptr<CRunningInstance> m_runningInstance;
    std::function<QStringList()> m_systemLanguages;
    QString m_instanceFolder;
    SkinsLoader m_skinsLoader;
    std::function<void(const char*)> m_stepLog;
};

// Screen and layout queries.
int getScreenOrientation();
std::pair<int, int> getScreenSize();
inline bool isDesktopLayout()
{
    return true;
}
inline bool isXPadLayout()
{
    return false;
}
inline bool isXPhoneLayout()
{
    return false;
}
inline int getLayoutKind()
{
    return 1;
}
int getUtcOffsetMinutes();
lum::base::CStringUtf8 getApplicationDir();
lum::base::CStringUtf8 getTempImagePath();

} // namespace Poker::cc
