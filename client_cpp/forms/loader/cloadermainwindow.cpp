/*
 * Runs the update worker on its own thread and shows its progress in the loader window. Creating
 * the window loads the skin, reads the server list, gives the worker the first server and starts
 * the thread. The worker's callbacks store their state first and then go through the marshaller to
 * callMarshalledMethod, which updates the window or answers a ping or retry question.
 * m_serverIndex, m_pingVerdict and m_updateStarted together decide whether the next server is
 * tried or the user is asked. Closing passes through a short timer tick, and m_closing makes late
 * questions from the worker end in "stop".
 */
#include "forms/loader/cloadermainwindow.h"

#include "forms/formskin.h"

#include "clientcore/platform/platformhelpers.h"
#include "clientcore/settings/cappsettings.h"
#include "clientcore/settings/csettingscipher.h"
#include "clientcore/updates/cupdatefilelist.h"
#include "clientcore/web/productsite.h"
#include "logic/fundsformat.h"
#include "scl/ui/iprogressbar.h"
#include "scl/ui/istatic.h"

#include "lum/base/conversions.h"
#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QHostAddress>
#include <QMainWindow>
#include <QSettings>
#include <QThread>
#include <QUrl>

#include <clocale>
#include <exception>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_logger("Forms.Loader");

const char* const kCaption = "Kav Poker";
const char* const kSkinPath = "/loader";

// States 3, 4 and 6 have texts with placeholders, which updateStateText fills in itself, so they
// get null here along with unknown states.
const char* stateTextId(int state)
{
    switch (state)
    {
    case 0:
        return "dlg.loader-main.initializing";
    case 1:
        return "dlg.loader-main.pinging-server";
    case 2:
        return "dlg.loader-main.checking-for-updates";
    case 5:
        return "dlg.loader-main.successfully-done";
    case 7:
        return "dlg.loader-main.canceled";
    default:
        return nullptr;
    }
}

QString toQt(const CStringUtf8& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

CStringUtf8 fromQt(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// https (its certificate is checked as for every request), or plain http to this machine.
bool isUsableAddress(const QString& address)
{
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    const QString host = url.host();
    if (scheme == QLatin1String("https"))
        return !host.isEmpty();
    const QHostAddress ip(host);
    const bool loopback = host == QLatin1String("localhost") || (!ip.isNull() && ip.isLoopback());
    return scheme == QLatin1String("http") && loopback;
}

// An address that names a file ("…/update/files.xml") stands for the folder it lies in.
QString folderOf(const QString& address)
{
    const QUrl url(address);
    const QString path = url.path();
    const int slash = path.lastIndexOf('/');
    // A dot in the last part of the path marks a file: "/update/files.xml" gives "/update/", while
    // "/update" and "/update/" stay as they are. The query and fragment belong to the file and are
    // dropped with it.
    if (slash < 0 || !path.mid(slash + 1).contains('.'))
        return address;
    QUrl folder(url);
    folder.setPath(path.left(slash + 1));
    folder.setQuery(QString());
    folder.setFragment(QString());
    return folder.toString();
}

// Kilobytes with their digits grouped by three, by the C locale's separator or a blank.
CStringUtf8 kilobytesText(size_t bytes)
{
    const std::lconv* conventions = std::localeconv();
    CStringUtf8 separator(
        conventions != nullptr && conventions->thousands_sep != nullptr ? conventions->thousands_sep : "");
    if (separator.empty())
        separator = " ";
    // The division rounds down: 1536000 bytes are 1500 kilobytes, shown as "1 500" with a blank as
    // separator, and anything below 1024 bytes shows as 0.
    return groupDigits(CStringUtf8::fromUInt64(static_cast<uint64_t>(bytes / 1024)), separator, 'A');
}

} // namespace

void CLoaderMainWindow::CWorkerRun::run()
{
    // The flag is set by a destructor so that it is raised even when the worker's run() ends with
    // an exception. The form's destructor waits for it and would otherwise never finish.
    struct CMarkDone
    {
        std::atomic<bool>& done;
        ~CMarkDone() { done = true; }
    } mark{m_done};
    m_worker->run();
}

// The worker is made here with this form as its listener, but nothing runs yet; startLoading
// starts the thread once the window and a server are ready.
CLoaderMainWindow::CLoaderMainWindow(QEventLoop* eventLoop, const CLoaderWorkerFactory& makeWorker)
    : m_eventLoop(eventLoop), m_worker(makeWorker(this)), m_run(m_worker.get()), m_thread(&m_run),
      m_marshaller(std::make_unique<cc::CGuiCallMarshaller>(this)),
      m_openUrl([](const CStringUtf8& url) { QDesktopServices::openUrl(QUrl(toQt(url))); }),
      m_logo(scl::IStatic::createInstance(0, nullptr)), m_cancelButton(scl::IButton::createInstance(0, this)),
      m_progressBackground(scl::IStatic::createInstance(0, nullptr)),
      m_progressBar(scl::IProgressBar::createInstance(0, 0)),
      m_label(scl::IStatic::createInstance(0, nullptr))
{
}

CLoaderMainWindow::~CLoaderMainWindow()
{
    // This comes first so that each question the worker still asks is answered with "stop" and no
    // new box opens during the shutdown.
    m_closing = true;
    killAllTimers();
    closeNativeMessageBoxes();
    if (isWindow())
        destroyWindow();
    if (m_thread.isStarted())
    {
        // Calls still pending are answered (with the window gone, as "stop") while the worker ends.
        m_worker->cancel();
        // A plain join could deadlock, because the worker may be waiting for an answer that only
        // this thread can give. Events are therefore processed until the run has marked itself
        // done, and only then is the thread joined.
        while (!m_run.done())
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (!m_run.done())
                QThread::msleep(5);
        }
        m_thread.join();
    }
    // The worker's callbacks use the marshaller, so it may go only after the thread has ended.
    m_marshaller.reset();
}

void CLoaderMainWindow::create()
{
    createTopLevelForm(nullptr);
}

CLocalizedStringBundle& CLoaderMainWindow::stringBundle() const
{
    return clientStrings();
}

void CLoaderMainWindow::postCreateWindow(QObject* object, int ctrlId)
{
    scl::CWidgetForm::postCreateWindow(object, ctrlId);
    // The base class call may leave no window behind, in which case the worker is not started.
    if (isWindow())
        startLoading();
}

void CLoaderMainWindow::loadSkin()
{
    gui::CResLoader& loader = clientResLoader();
    loader.loadFormBackground(kSkinPath, *this);
    const CStringUtf8 node(kSkinPath);
    // The logo is optional: a skin without its node is accepted. The progress bar's background
    // below is treated the same way, while errors from the other controls reach startLoading and
    // end the loading.
    try
    {
        loader.loadStatic(this, -1, node + "/bg-logo", 0, CStringUtf8(), *m_logo);
    }
    catch (const lum::base::xml::EXmlException&)
    {
    }
    setText(kCaption);
    loader.loadStatic(this, -1, node + "/label", 0, getText("dlg.loader-main.initializing"), *m_label);
    bool hasBackground = false;
    try
    {
        loader.loadStatic(this, -1, node + "/progressbar-bg", 0, CStringUtf8(), *m_progressBackground);
        hasBackground = scl::WIN(m_progressBackground.get())->isWindow();
    }
    catch (const lum::base::xml::EXmlException&)
    {
    }
    loader.loadProgressBar(this, kProgressBarId, node + "/progressbar", 0, *m_progressBar);
    // From top to bottom the order becomes label, bar, background, so that the text stays readable
    // over the bar. The background takes part only if the skin supplied one.
    scl::WIN(m_progressBar.get())->stackUnder(scl::WIN(m_label.get()));
    if (hasBackground)
        scl::WIN(m_progressBackground.get())->stackUnder(scl::WIN(m_progressBar.get()));
    loader.loadButton(this, kCancelButtonId, node + "/button", 3, getText("common-string.button.cancel"),
                      *m_cancelButton);
}

void CLoaderMainWindow::startLoading()
{
    setBorderless();
    try
    {
        loadSkin();
        if (!isDialog())
        {
            if (auto* main = qobject_cast<QMainWindow*>(qObject()); main && main->centralWidget())
                main->centralWidget()->lower();
        }
        centerOnScreen();
    }
    catch (const std::exception& e)
    {
        LUM_LOG_ERROR(s_logger,
                      CStringUtf8("The loader's skin could not be loaded: ") + CStringUtf8(e.what()));
        // On a skin error the thread has not been started, so the destructor has no worker to wait
        // for. The form closes with -1, the result that formMayClose accepts without asking the
        // user.
        showWarning(errorText(e), kCaption);
        closeForm(-1);
        return;
    }
    // The worker must have its server before the thread starts, since it may need the address at
    // once.
    reloadServerList();
    giveServer(0);
    m_thread.start();
    updateStateText(0, 0);
}

// The list starts with the server from Loader.ini, followed by those in the stored settings in
// their own order. It is never empty, so index 0 can be used after every reload.
std::vector<CLoaderMainWindow::CServer> CLoaderMainWindow::readServerList()
{
    std::vector<CServer> servers;
    auto add = [&servers](const QString& address, const QString& ping)
    {
        // An entry is dropped as a whole when its ping address is given but unusable, even if the
        // main address is fine.
        if (!isUsableAddress(address) || (!ping.isEmpty() && !isUsableAddress(ping)))
        {
            LUM_LOG_WARN(s_logger,
                         "Update server left out (https, or http to this machine only): " + fromQt(address));
            return;
        }
        servers.push_back(CServer{fromQt(folderOf(address)), fromQt(ping)});
    };
    const QSettings loaderIni(toQt(cc::getContentDir()) + QStringLiteral("Loader.ini"), QSettings::IniFormat);
    const QString key =
        QStringLiteral("Update") + QString::fromLatin1(cc::kPlatformSuffix) + QStringLiteral("/URL");
    // When the key is missing, the default has no host, so add() refuses it and logs a warning.
    const QString primary = loaderIni.value(key, QStringLiteral("http://")).toString();
    add(primary, QString());

    const QByteArray bytes = cc::CAppSettings().getBytes("InfoData");
    if (!bytes.isEmpty())
    {
        cc::CSettingsCipher cipher;
        std::optional<QByteArray> text;
        // A failed key or a failed decryption both leave text empty. That is logged and the list
        // goes on with whatever Loader.ini gave.
        if (cipher.deriveKey())
            text = cipher.decrypt(bytes);
        if (!text)
        {
            LUM_LOG_WARN(s_logger, "The stored update servers could not be deciphered");
        }
        else
        {
            // Entries are separated by '|', and a line feed inside an entry separates the address
            // from its ping address. With A and B as addresses and P as a ping address, "A\nP|B|"
            // splits into three pieces; the empty last one is removed, leaving A with P and B
            // without a ping address.
            QStringList pieces = QString::fromUtf8(text->constData()).split('|');
            if (!pieces.isEmpty() && pieces.back().isEmpty())
                pieces.pop_back();
            for (const QString& piece : pieces)
            {
                const int feed = piece.indexOf('\n');
                add(feed < 0 ? piece : piece.left(feed), feed < 0 ? QString() : piece.mid(feed + 1));
            }
        }
    }
    // Without any usable server the first entry still names one: the attempt fails with its error.
    if (servers.empty())
        servers.push_back(CServer{CStringUtf8("http://"), CStringUtf8()});
    return servers;
}

void CLoaderMainWindow::reloadServerList()
{
    m_servers = readServerList();
}

void CLoaderMainWindow::giveServer(size_t index)
{
    // An index past the end leaves the worker with the server it already has.
    if (index < m_servers.size())
        m_worker->setServerUrls(m_servers[index].address, m_servers[index].ping);
}

CStringUtf8 CLoaderMainWindow::labelText() const
{
    return scl::WIN(m_label.get())->text();
}

void CLoaderMainWindow::setLabelText(const CStringUtf8& text)
{
    if (scl::IWindow* label = scl::WIN(m_label.get()); label->isWindow())
        label->setText(text);
}

void CLoaderMainWindow::setBar(int maximum, int value)
{
    if (!scl::WIN(m_progressBar.get())->isWindow())
        return;
    m_progressBar->setMinimum(0);
    m_progressBar->setMaximum(maximum);
    m_progressBar->setValue(value);
}

// Writes the state of one progress slot into the label and, when fewer than two jobs are running,
// into the bar. With two or more, the bar belongs to the file counts set by callFilesTotal and
// callFilesProgress, and a single job's values would make it jump.
void CLoaderMainWindow::updateStateText(size_t index, size_t count)
{
    const cc::CProgressState s = getState(index);
    switch (s.state)
    {
    case 0:
    case 1:
    case 2:
    case 5:
    case 7:
        setLabelText(getText(stateTextId(s.state)));
        break;
    case 3:
        if (count >= 2)
        {
            // The number shown is the file being worked on, hence the one added: 3 of 10 files
            // done reads as file 4 of 10, followed by the kilobytes so far.
            setLabelText(lum::base::formatPlaceholders(
                getText("dlg.loader-main.downloading-updates"), static_cast<uint64_t>(filesDone() + 1),
                static_cast<uint64_t>(filesTotal()), kilobytesText(bytesDownloaded())));
            return;
        }
        if (!s.fileName.empty())
            setLabelText(lum::base::formatPlaceholders(getText("dlg.loader-main.downloading-file"),
                                                       s.fileName + "\n"));
        break;
    case 4:
        if (count >= 2 || s.fileName.empty())
            setLabelText(getText("dlg.loader-main.installing-updates"));
        else
            setLabelText(
                lum::base::formatPlaceholders(getText("dlg.loader-main.installing-file"), s.fileName + "\n"));
        break;
    case 6:
        // The message of a failed state is a text id, not finished text, and is looked up before
        // it goes into the placeholder.
        setLabelText(
            lum::base::formatPlaceholders(getText("dlg.loader-main.failed"), getText(s.message) + "\n"));
        break;
    default:
        break;
    }
    if (count >= 2)
        return;
    setBar(s.maximum, s.value);
}

// --- the worker's thread

void CLoaderMainWindow::updateProgress(int state, const CStringUtf8& fileName, uint64_t index, uint64_t count,
                                       int value, int maximum)
{
    // The state is stored before the GUI thread is called, because the handler receives only the
    // slot number and reads everything else from there.
    setState(cc::CProgressState{state, fileName, maximum, value, CStringUtf8()}, static_cast<size_t>(index));
    // Remembers that the update itself has begun, so that a later failure makes retryDecision ask
    // the user instead of moving quietly to the next server.
    if (state == 3 || state == 4 || state == 5)
        m_updateStarted = true;
    // Both numbers travel one higher, because the receiver reads a missing argument as 0. Slot 0
    // is sent as 1 and turned back into 0 by callMarshalledMethod.
    quint64 slot = index + 1;
    quint64 running = count + 1;
    m_marshaller->invoke(callProgress, false, &slot, &running);
}

void CLoaderMainWindow::updateFinished(int result, const CStringUtf8& message)
{
    // Slot 0 in state 1 means that the ping has ended, not the whole update. Its outcome goes to
    // pingResult, which may choose another server, while any other state ends the run through
    // finish().
    cc::CProgressState s = getState(0);
    if (s.state == 1)
    {
        // A successful ping leaves the state alone. A failed one replaces it with the failure, so
        // that askRetry and the label find the right state and message.
        if (result != cc::CLoadThread::ServiceChecked)
        {
            s.state = result;
            s.message = message;
            clearStates();
            setState(s, 0);
        }
        quint64 outcome = result == cc::CLoadThread::ServiceChecked ? 2 : 1;
        // The answer 0 means that the user does not want to go on, or that the window is closing,
        // so the worker is told to stop.
        if (m_marshaller->invoke(callPingResult, true, &outcome) == 0)
            m_worker->cancel();
        return;
    }
    clearStates();
    setState(cc::CProgressState{result, CStringUtf8(), 0, 0, message}, 0);
    m_marshaller->invoke(callFinish, false);
}

bool CLoaderMainWindow::askRetry()
{
    if (m_closing)
        return false;
    // Only a failure can be retried; a finished, stopped or cancelled run goes on to its end
    // without a question.
    if (getState(0).state != cc::CLoadThread::Failed)
        return false;
    return m_marshaller->invoke(callRetry, true) != 0;
}

void CLoaderMainWindow::setFilesToDownload(uint64_t total)
{
    // The count is stored first, since the call carries no arguments and the handler reads
    // filesTotal() itself.
    setFilesTotal(static_cast<size_t>(total));
    m_marshaller->invoke(callFilesTotal, false);
}

void CLoaderMainWindow::fileDownloaded(const CStringUtf8&, uint64_t done, uint64_t total)
{
    setFilesProgress(static_cast<size_t>(done), static_cast<size_t>(total));
    m_marshaller->invoke(callFilesProgress, false);
}

// --- the GUI thread

int CLoaderMainWindow::callMarshalledMethod(unsigned methodId, const std::vector<void*>& args)
{
    // Once the window is gone every call is answered with 0, which both the ping and the retry
    // question take as "stop".
    if (!isWindow())
        return 0;
    // A missing or null argument reads as 0, a value that updateProgress never sends for a valid
    // slot.
    auto arg = [&args](size_t i) { return i < args.size() && args[i] ? *static_cast<quint64*>(args[i]) : 0; };
    switch (methodId)
    {
    case callFinish:
        finish();
        return 0;
    case callProgress:
    {
        const quint64 slot = arg(0);
        const quint64 running = arg(1);
        if (slot > 0)
            updateStateText(static_cast<size_t>(slot - 1),
                            running > 0 ? static_cast<size_t>(running - 1) : 0);
        return 0;
    }
    case callRetry:
        return retryDecision();
    case callFilesTotal:
        setBar(static_cast<int>(filesTotal()), 0);
        return 0;
    case callFilesProgress:
        setBar(static_cast<int>(filesTotal()), static_cast<int>(filesDone()));
        return 0;
    case callPingResult:
        return pingResult(arg(0));
    default:
        return 0;
    }
}

bool CLoaderMainWindow::askYesNo(const CStringUtf8& text)
{
    return askQuestion(text, kCaption);
}

void CLoaderMainWindow::startTick()
{
    setTimer(kTimerId, m_tickMs, false);
}

void CLoaderMainWindow::finish()
{
    updateStateText(0, 0);
    closeNativeMessageBoxes();
    m_askingCancel = false;
    const cc::CProgressState s = getState(0);
    // A stop that brings a message and was not caused by the user leads to the offer to open the
    // product site.
    if (s.state == cc::CLoadThread::Stopped && !s.message.empty() && !m_cancelled)
    {
        if (askYesNo(s.message) && m_openUrl)
            m_openUrl(cc::kProductSite);
        // The window can be closed while the question is open, and then no timer may be started on
        // it.
        if (!isWindow())
            return;
    }
    // After a failure the window stays open so that the error can be read; every other outcome
    // starts the tick that closes it.
    if (s.state != cc::CLoadThread::Failed)
        startTick();
}

// Answers the worker after a ping: 1 to go on, 0 to stop. A result of 2 is a success. On a failure
// the choice is also kept in m_pingVerdict, because the worker's retry question about the same
// failure must get the same answer without a second box.
int CLoaderMainWindow::pingResult(uint64_t result)
{
    if (m_closing)
        return 0;
    if (result == 2)
        return 1;
    // With three servers, failures at index 0 and 1 move on to 1 and 2 without a question. The
    // third failure reaches index 3, so the index goes back to 0 and the user is asked.
    ++m_serverIndex;
    if (m_serverIndex < m_servers.size())
    {
        giveServer(m_serverIndex);
        m_pingVerdict = EPingVerdict::retry;
        return 1;
    }
    m_serverIndex = 0;
    updateStateText(0, 0);
    // The closing flag and the window are checked again after the box, since either may have
    // changed while it was open.
    if (!askYesNo(getText("dlg.loader-main.retry")) || m_closing || !isWindow())
    {
        m_pingVerdict = EPingVerdict::stop;
        return 0;
    }
    // The list is read again because the settings may have changed since the last attempt.
    reloadServerList();
    giveServer(0);
    m_pingVerdict = EPingVerdict::retry;
    return 1;
}

int CLoaderMainWindow::retryDecision()
{
    if (m_closing)
        return 0;
    // After a failed ping the ping call has chosen already.
    if (m_pingVerdict != EPingVerdict::none)
    {
        const bool retry = m_pingVerdict == EPingVerdict::retry;
        // The verdict serves one question only; if it stayed, it would also answer the next,
        // unrelated failure.
        m_pingVerdict = EPingVerdict::none;
        return retry ? 1 : 0;
    }
    // The exchange reads and clears the flag in one step, so a mark set by the worker's thread
    // cannot be lost in between, and the next attempt starts unmarked.
    if (m_updateStarted.exchange(false))
    {
        // The failure came while downloading: ask before trying again.
    }
    else
    {
        // Nothing has been downloaded yet, so the next server is tried without asking. The user is
        // asked only when the list is used up.
        ++m_serverIndex;
        if (m_serverIndex < m_servers.size())
        {
            giveServer(m_serverIndex);
            return 1;
        }
        m_serverIndex = 0;
    }
    if (!askYesNo(getText("dlg.loader-main.retry")) || m_closing || !isWindow())
        return 0;
    reloadServerList();
    m_serverIndex = 0;
    giveServer(0);
    return 1;
}

void CLoaderMainWindow::onTimerFired(scl::CTimer* timer)
{
    if (timer == nullptr || timer->id() != kTimerId)
    {
        scl::CWidgetForm::onTimerFired(timer);
        return;
    }
    // The timer is stopped before anything else; each further step starts it again itself.
    killTimer(kTimerId);
    cc::CProgressState s = getState(0);
    try
    {
        // A finished update takes two ticks. The first records the result and changes the stored
        // state to Failed, so the second one skips this branch and closes the form.
        if (!m_cancelled && s.state == cc::CLoadThread::Finished)
        {
            // When the worker has started an update of the program itself, the run does not count
            // as succeeded, although the state is Finished.
            m_succeeded = !m_worker->selfUpdateStarted();
            m_closing = true;
            s.state = cc::CLoadThread::Failed;
            setState(s, 0);
            startTick();
            return;
        }
        m_closing = true;
        closeForm(-1);
    }
    catch (const std::exception& e)
    {
        closeNativeMessageBoxes();
        showWarning(errorText(e), getText("dlg.messagebox-caption.error"));
        m_closing = true;
        // As above, the state is moved away from Finished so that the next tick goes straight to
        // closing the form.
        s.state = cc::CLoadThread::Failed;
        clearStates();
        setState(s, 0);
        if (isWindow())
            startTick();
    }
}

bool CLoaderMainWindow::formMayClose()
{
    // A result of -1 is the loader's own decision to close, made after the run ended or was
    // cancelled. Other results first need the user's consent.
    if (modalResult() == -1)
        return true;
    // One question at a time: further attempts to close are refused while it is still open.
    if (m_askingCancel)
        return false;
    m_askingCancel = true;
    askQuestion(getText("dlg.loader-main.confirm-cancel"), kCaption,
                [this, token = std::weak_ptr<int>(m_lifeToken)](int result, bool)
                {
                    // The answer may arrive after the form has been destroyed. The weak token
                    // shows this without touching the form, so it must be checked before any
                    // member is used.
                    if (token.expired())
                        return;
                    m_askingCancel = false;
                    // The flag is cleared even when the answer is not to cancel, so that the user
                    // can try to close again. If the form is closing anyway, the answer no longer
                    // matters.
                    if (result != 5 || m_closing)
                        return;
                    m_cancelled = true;
                    m_closing = true;
                    m_worker->cancel();
                    // The close is left to the tick: with m_cancelled set, onTimerFired goes on to
                    // closeForm(-1), which is allowed without another question.
                    startTick();
                });
    // Closing is refused for now in every case; a confirmed cancel closes the window later.
    return false;
}

void CLoaderMainWindow::formClosed(int result)
{
    m_closing = true;
    scl::CWidgetForm::formClosed(result);
    // Ends the loop that the caller waits in. Without a loop of its own the form ends the
    // application's.
    if (m_eventLoop != nullptr)
        m_eventLoop->quit();
    else
        QCoreApplication::quit();
}

void CLoaderMainWindow::buttonClicked(scl::IButton* button)
{
    if (button != nullptr && scl::WIN(button)->ctrlID() == kCancelButtonId)
        closeForm(kCancelButtonId);
}

} // namespace Poker::forms
