#pragma once

#include "forms/loader/cprogressstateholder.h"
#include "forms/loader/iloaderworker.h"

#include "clientcore/notify/cguicallmarshaller.h"
#include "clientcore/updates/cloadthread.h"
#include "gui/base/cskinls.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/widgets/cwidgetform.h"

#include "lum/base/cstringutf8.h"
#include "lum/system/cthread.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class QEventLoop;

namespace Poker::scl
{
class IProgressBar;
class IStatic;
} // namespace Poker::scl

namespace Poker::forms
{

// The borderless window between the program's start and the lobby: it runs the content
// updater on a thread of its own, shows its progress, walks the update servers, asks whether
// to retry, and ends with success only after a finished update.
class CLoaderMainWindow : public scl::CWidgetForm,
                          public gui::CSkinLS,
                          public cc::CProgressStateHolder,
                          public cc::IUpdateProgressNotifier,
                          public cc::IGuiCallMarshaller,
                          public scl::IButtonEvents
{
public:
    static constexpr int kTimerId = 1000;
    static constexpr int kTickMs = 100;
    static constexpr int kCancelButtonId = 7;
    static constexpr int kProgressBarId = 11801;

    // The marshalled calls of the worker.
    enum ECall
    {
        callFinish = 0,
        callProgress = 1,
        callRetry = 2,
        callFilesTotal = 3,
        callFilesProgress = 4,
        callPingResult = 5
    };

    struct CServer
    {
        lum::base::CStringUtf8 address;
        lum::base::CStringUtf8 ping;
    };

    using CUrlOpener = std::function<void(const lum::base::CStringUtf8& url)>;

    // The loop is the caller's (not owned; null quits the application at the end). The worker
    // is made at once with this window as its notifier.
    CLoaderMainWindow(QEventLoop* eventLoop, const CLoaderWorkerFactory& makeWorker);
    ~CLoaderMainWindow() override;
    CLoaderMainWindow(const CLoaderMainWindow&) = delete;
    CLoaderMainWindow& operator=(const CLoaderMainWindow&) = delete;

    // Makes the top-level window, which starts everything.
    void create();
    bool succeeded() const { return m_succeeded; }

    // Where the product's site opens (the system browser by default).
    void setUrlOpener(CUrlOpener opener) { m_openUrl = std::move(opener); }
    // The closing ticks (100 ms by default); tests fire timer 1000 themselves.
    void setTickInterval(int milliseconds) { m_tickMs = milliseconds; }

    // "Loader.ini"'s server first, then those of "InfoData"; addresses that are neither https nor
    // http to the loopback are logged and left out, an address naming a file becomes its folder.
    static std::vector<CServer> readServerList();
    const std::vector<CServer>& servers() const { return m_servers; }
    size_t serverIndex() const { return m_serverIndex; }

    scl::IStatic* label() const { return m_label.get(); }
    // The status label's text.
    lum::base::CStringUtf8 labelText() const;
    scl::IProgressBar* progressBar() const { return m_progressBar.get(); }
    scl::IButton* cancelButton() const { return m_cancelButton.get(); }
    ILoaderWorker* worker() const { return m_worker.get(); }

    // --- the form
    void postCreateWindow(QObject* object, int ctrlId) override;
    void onTimerFired(scl::CTimer* timer) override;
    bool formMayClose() override;
    void formClosed(int result) override;

    // --- CSkinLS
    CLocalizedStringBundle& stringBundle() const override;
    using gui::CSkinLS::getText;

    // --- the worker's reports (its thread)
    void updateProgress(int state, const lum::base::CStringUtf8& fileName, uint64_t index, uint64_t count,
                        int value, int maximum) override;
    void updateFinished(int result, const lum::base::CStringUtf8& message) override;
    bool askRetry() override;
    void setFilesToDownload(uint64_t total) override;
    void fileDownloaded(const lum::base::CStringUtf8& name, uint64_t done, uint64_t total) override;

    // --- the GUI thread's side of the calls
    int callMarshalledMethod(unsigned methodId, const std::vector<void*>& args) override;

    // --- IButtonEvents
    void buttonClicked(scl::IButton* button) override;

private:
    // Runs the worker and marks its end, however it ends.
    class CWorkerRun : public lum::base::system::IRunnable
    {
    public:
        explicit CWorkerRun(ILoaderWorker* worker) : m_worker(worker) {}
        void run() override;
        bool done() const { return m_done.load(); }

    private:
        ILoaderWorker* m_worker;
        std::atomic<bool> m_done{false};
    };

    enum class EPingVerdict
    {
        none,
        retry,
        stop
    };

    void startLoading();
    void loadSkin();
    void reloadServerList();
    void giveServer(size_t index);
    void updateStateText(size_t index, size_t count);
    void finish();
    int pingResult(uint64_t result);
    int retryDecision();
    bool askYesNo(const lum::base::CStringUtf8& text);
    void startTick();
    void setLabelText(const lum::base::CStringUtf8& text);
    void setBar(int maximum, int value);

    QEventLoop* m_eventLoop;
    std::unique_ptr<ILoaderWorker> m_worker;
    CWorkerRun m_run;
    lum::base::system::CThread m_thread;
    std::unique_ptr<cc::CGuiCallMarshaller> m_marshaller;
    bool m_succeeded = false;
    std::vector<CServer> m_servers;
    size_t m_serverIndex = 0;
    // Set by the worker's downloading, installing and done reports; cleared by the retry call.
    std::atomic<bool> m_updateStarted{false};
    // The window closes: late questions of the worker are answered no.
    std::atomic<bool> m_closing{false};
    bool m_cancelled = false;
    bool m_askingCancel = false;
    // What the ping call decided for the retry call that follows it.
    EPingVerdict m_pingVerdict = EPingVerdict::none;
    int m_tickMs = kTickMs;
    CUrlOpener m_openUrl;
    std::unique_ptr<scl::IStatic> m_logo;
    std::unique_ptr<scl::IButton> m_cancelButton;
    std::unique_ptr<scl::IStatic> m_progressBackground;
    std::unique_ptr<scl::IProgressBar> m_progressBar;
    std::unique_ptr<scl::IStatic> m_label;
};

} // namespace Poker::forms
