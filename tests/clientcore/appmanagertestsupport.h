/*
 * Supplies what a test needs to run the real manager without a server, a screen or the user's own
 * folders. CManagerHome provides the folders, CRecordingRequests takes the place of the data
 * model, and CFakeWindows makes the fake loader and main window on request. Tests set the public
 * fields first to choose how the doubles answer, run the manager, and then read the recorded calls
 * from the same objects.
 */
#pragma once

// A temporary home for the manager (data, cache, native settings, the program's folder with its
// bundle content), a recording double of the data-model requests and fake windows.

#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/iappwindows.h"

#include "cdm/cnotification.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace appmanagertest
{

// Has to be created before the manager and destroyed after it. The environment variables it
// changes belong to the whole process, so two homes must not overlap except when strictly nested.
class CManagerHome
{
public:
    CManagerHome();
    ~CManagerHome();
    QString path() const { return m_dir.path(); }
    // Ends in a slash because file names are appended directly; path() and instances() have none.
    QString bundle() const { return m_dir.path() + "/app/content/"; }
    QString content() const;
    QString logs() const;
    QString instances() const { return m_dir.path() + "/instances"; }
    // A file of the bundle content with its modification time.
    void writeBundleFile(const QString& relative, const QByteArray& data,
                         const QDateTime& time = QDateTime::fromSecsSinceEpoch(1600000000)) const;
    // Loader.ini, strings.txt and certs/ca.crt of a minimal bundle.
    void writeMinimalBundle() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldData;
    QByteArray m_oldCache;
};

void writeFile(const QString& path, const QByteArray& data);
QByteArray readFile(const QString& path);
void setModified(const QString& path, const QDateTime& time);
QDateTime modified(const QString& path);

// Data-model double with no behaviour behind it: logout() only counts and leaves authorized as it
// was, so a test has to change that flag itself.
class CRecordingRequests : public Poker::cc::IAppModelRequests
{
public:
    bool authorized = false;
    bool logoutPending = false;
    int logouts = 0;
    int versionAnnouncements = 0;
    int appWillBeClosed = 0;
    std::vector<std::pair<int, std::string>> posted; // kind, tag
    std::vector<std::string> lobbies;
    struct HandHistory
    {
        bool save = false;
        std::string folder;
        int days = 0;
    };
    std::vector<HandHistory> handHistory;
    std::vector<std::string> sessionAuths;

    bool isAuthorized() override { return authorized; }
    bool isLogoutPending() override { return logoutPending; }
    // The id is 77 even while authorized is false.
    uint32_t playerId() override { return 77; }
    void logout(const void*) override { ++logouts; }
    void announceClientVersion() override { ++versionAnnouncements; }
    void requestAppWillBeClosed(const void*) override { ++appWillBeClosed; }
    void postNotification(std::unique_ptr<Poker::cdm::CNotification> n) override
    {
        // The notification is destroyed when this call returns, so its kind and tag are copied and
        // no pointer to it is kept.
        posted.emplace_back(n->kind(), n->getTag().c_str());
    }
    void setLobbyAddress(const Poker::cdm::CServerAddress& lobby) override
    {
        lobbies.push_back(lobby.toString().c_str());
    }
    void setHandHistorySettings(bool save, const lum::base::CStringUtf8& folder, int days) override
    {
        handHistory.push_back({save, folder.c_str(), days});
    }
    void setLastSessionAuth(const lum::base::CStringUtf8& auth) override
    {
        sessionAuths.push_back(auth.c_str());
    }
};

class CFakeMainWindow : public Poker::cc::IAppMainWindow
{
public:
    bool exists = true;
    bool shown = false;
    std::vector<std::string> statuses;
    bool isWindow() const override { return exists; }
    void showWindow(bool show) override { shown = show; }
    void setStatusText(const lum::base::CStringUtf8& text) override
    {
        // Repeats in a row are recorded once: a, a, b, a becomes a, b, a. Tests can compare the
        // list without knowing how often the same text is set.
        if (statuses.empty() || statuses.back() != text.c_str())
            statuses.push_back(text.c_str());
    }
    lum::base::CStringUtf8 statusText() const override
    {
        return statuses.empty() ? lum::base::CStringUtf8() : lum::base::CStringUtf8(statuses.back().c_str());
    }
    void closeWindow() override {}
};

// Its exec() returns at once with the result chosen at construction, so no event loop runs.
class CFakeLoaderWindow : public Poker::cc::IAppLoaderWindow
{
public:
    explicit CFakeLoaderWindow(bool success) : m_success(success) {}
    bool isWindow() const override { return true; }
    void showWindow(bool) override {}
    bool exec() override { return m_success; }

private:
    bool m_success;
};

// Records what is asked of it; the loader and main window are chosen by the test.
class CFakeWindows : public Poker::cc::IAppWindows
{
public:
    enum Loader
    {
        noLoader,
        loaderSucceeds,
        loaderFails
    };
    Loader loader = noLoader;
    bool mainWindowExists = true;
    // Every question gets this same answer; a test that needs another one sets it before the
    // manager asks.
    int answer = answerNo;
    struct Question
    {
        std::string title;
        std::string text;
        bool defaultNo = false;
    };
    std::vector<Question> questions;
    std::vector<std::string> errors;
    std::vector<std::string> urls;
    // Valid only while the caller keeps the window. Once the manager has dropped it this pointer
    // is left dangling, so read the window's fields before then.
    CFakeMainWindow* mainWindow = nullptr; // the last one made (owned by the caller)
    std::function<void(const char*)> stepLog;

    std::unique_ptr<Poker::cc::IAppLoaderWindow> createLoaderWindow() override
    {
        // Null tells the manager that there is no loader window at all, which differs from a
        // loader that fails.
        if (loader == noLoader)
            return nullptr;
        return std::make_unique<CFakeLoaderWindow>(loader == loaderSucceeds);
    }
    std::unique_ptr<Poker::cc::IAppMainWindow> createMainWindow(Poker::cc::CAppManager&) override
    {
        auto window = std::make_unique<CFakeMainWindow>();
        // Set before the window is handed over, so with mainWindowExists false the caller gets an
        // object whose isWindow() is false from the start.
        window->exists = mainWindowExists;
        mainWindow = window.get();
        return window;
    }
    int askYesNo(const lum::base::CStringUtf8& title, const lum::base::CStringUtf8& text,
                 bool defaultNo) override
    {
        questions.push_back({title.c_str(), text.c_str(), defaultNo});
        return answer;
    }
    // Only the text is kept; the title is ignored.
    void showError(const lum::base::CStringUtf8&, const lum::base::CStringUtf8& text) override
    {
        errors.push_back(text.c_str());
    }
    void setBusyCursor(bool) override {}
    void openExternalUrl(const lum::base::CStringUtf8& url) override { urls.push_back(url.c_str()); }
};

} // namespace appmanagertest
