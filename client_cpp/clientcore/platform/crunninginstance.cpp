/*
 * Keeps one copy of the program per id, using a lock file to decide who runs and a local socket to
 * reach the one that does. detect() either keeps the lock and starts listening, or notes whose
 * lock is held. In the second case activate() asks the holder to come to the front, and
 * waitForRelease() waits for its end and then repeats detect(). The lock is the authority; the
 * socket only carries the request and its one-word answer.
 */
#include "clientcore/platform/crunninginstance.h"

#include <QDir>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QWindow>

#include "lum/logging/clogger.h"

#include <unistd.h>

namespace Poker::cc
{

namespace
{

lum::base::logging::CLogger s_instanceLogger("CC.RunningInstance");

// The program's window that had the focus last; the focus leaves for null when the program
// goes to the background, which does not count.
QPointer<QWindow>& lastActiveWindow()
{
    // QPointer turns null when the window is destroyed, so no dead window is kept.
    static QPointer<QWindow> window;
    return window;
}

void followActiveWindow()
{
    // Keeps a second listen() from connecting twice. It is set only once a GUI application exists,
    // so a call made too early can be repeated.
    static bool following = false;
    if (following || qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    following = true;
    // The signal reports only later changes, so a window that already has the focus is taken here.
    if (QWindow* focus = QGuiApplication::focusWindow())
        lastActiveWindow() = focus;
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp,
                     [](QWindow* window)
                     {
                         if (window != nullptr)
                             lastActiveWindow() = window;
                     });
}

void bringForward(QWindow* window)
{
    // Clears only the minimized bit, so a maximized window comes back maximized.
    if (window->windowStates() & Qt::WindowMinimized)
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->raise();
    window->requestActivate();
}

} // namespace

CRunningInstance::CRunningInstance(const QString& folder, const QString& id) : m_folder(folder), m_id(id)
{
    // An empty folder falls back to the runtime location, then to the temporary folder. Two starts
    // find each other only if they end up with the same folder and id.
    if (m_folder.isEmpty())
        m_folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (m_folder.isEmpty())
        m_folder = QDir::tempPath();
    QDir().mkpath(m_folder);
}

CRunningInstance::~CRunningInstance()
{
    release();
}

QString CRunningInstance::lockPath(const QString& id) const
{
    return QDir(m_folder).filePath(QStringLiteral("kavpoker-%1.lock").arg(id));
}

QString CRunningInstance::socketPath(const QString& id) const
{
    return QDir(m_folder).filePath(QStringLiteral("kavpoker-%1.socket").arg(id));
}

// Whether another process holds the id's lock (its pid noted); with keep, the lock taken stays held.
bool CRunningInstance::probe(const QString& id, bool keep)
{
    auto lock = std::make_unique<QLockFile>(lockPath(id));
    // Switches off expiry by age. With QLockFile's default of 30 seconds, a later start could take
    // over the lock of a program that is still running.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
    {
        // Without keep, the local QLockFile releases the lock when it goes out of scope, so the
        // probe leaves no trace.
        if (keep)
            m_lock = std::move(lock);
        return false;
    }
    qint64 pid = -1;
    QString host;
    QString application;
    if (lock->getLockInfo(&pid, &host, &application))
        m_pid = static_cast<int>(pid);
    m_foundId = id;
    return true;
}

void CRunningInstance::detect(const QStringList& arguments)
{
    // Kept because waitForRelease() runs the detection again with the same arguments.
    m_arguments = arguments;
    m_found = probe(m_id, true);
    // A running loader also counts as a running program. This is skipped for the loader's own id,
    // already probed above, and for a start whose first argument is from-loader.
    if (!m_found && m_id != QStringLiteral("loader") &&
        (arguments.isEmpty() || arguments.first() != QStringLiteral("from-loader")))
        m_found = probe(QStringLiteral("loader"), false);
    // Own lock may be held here although the loader was found; it is given up, since this start
    // does not become the running one.
    if (m_found)
        m_lock.reset();
    else
        listen();
}

void CRunningInstance::listen()
{
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString path = socketPath(m_id);
    // We hold the lock, so a socket left there is from a copy that ended.
    QLocalServer::removeServer(path);
    // Without a socket the lock still stands: later starts find this one, but their activate()
    // gets no answer.
    if (!m_server->listen(path))
    {
        m_server.reset();
        return;
    }
    followActiveWindow();
    if (QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, [this] { setClosing(); });
    connect(m_server.get(), &QLocalServer::newConnection, this,
            [this]
            {
                while (QLocalSocket* socket = m_server->nextPendingConnection())
                {
                    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
                    connect(socket, &QLocalSocket::readyRead, this,
                            [this, socket]
                            {
                                const QByteArray line = socket->readAll().trimmed();
                                if (line == "activate" && m_closing)
                                {
                                    // Its windows are going: the later start waits for the lock.
                                    LUM_LOG_INFO(s_instanceLogger,
                                                 "Another start of the program asked for the front "
                                                 "while this one closes; it waits for the end.");
                                    socket->write("closing\n");
                                }
                                else if (line == "activate")
                                {
                                    emit activateRequested();
                                    bringProgramToFront();
                                    // The later start ends once it knows the request was handled.
                                    socket->write("done\n");
                                }
                                // Data still waiting is written before the socket closes, so the
                                // answer is not cut off.
                                socket->disconnectFromServer();
                            });
                }
            });
}

bool CRunningInstance::bringProgramToFront()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return false;
    QWindow* window = lastActiveWindow();
    // The window focused last is preferred; if it is gone or hidden, the first visible top-level
    // window serves, leaving out tooltips and popups.
    if (window == nullptr || !window->isVisible())
    {
        window = nullptr;
        for (QWindow* candidate : QGuiApplication::topLevelWindows())
            if (candidate->isVisible() && candidate->type() != Qt::ToolTip && candidate->type() != Qt::Popup)
            {
                window = candidate;
                break;
            }
    }
    if (window == nullptr)
    {
        LUM_LOG_INFO(s_instanceLogger,
                     "Another start of the program asked for the front; no window is shown.");
        return false;
    }
    bringForward(window);
    QWindow* modal = QGuiApplication::modalWindow();
    // Raised after the chosen window so that it ends up on top, since a modal window blocks input
    // to the others.
    if (modal != nullptr && modal != window && modal->isVisible())
        bringForward(modal);
    LUM_LOG_INFO(s_instanceLogger,
                 lum::base::CStringUtf8("Another start of the program asked for the front: \"") +
                     lum::base::CStringUtf8(window->title().toUtf8().constData()) + "\" is brought forward.");
    return true;
}

// Blocks the caller in up to three waits of 5 seconds each, 15 in all. Each failure and any
// unknown answer ends as noAnswer.
CRunningInstance::Activation CRunningInstance::activate()
{
    if (!m_found)
        return Activation::noAnswer;
    QLocalSocket socket;
    socket.connectToServer(socketPath(m_foundId));
    if (!socket.waitForConnected(5000))
        return Activation::noAnswer;
    socket.write("activate\n");
    QByteArray answer;
    if (socket.waitForBytesWritten(5000) && socket.waitForReadyRead(5000))
        answer = socket.readAll().trimmed();
    socket.disconnectFromServer();
    if (answer == "done")
        return Activation::broughtForward;
    if (answer == "closing")
        return Activation::closing;
    return Activation::noAnswer;
}

// True means this start now holds the lock. It is also true at once when detect() had found
// nobody. A negative timeout waits without limit, as QLockFile::tryLock() defines it.
bool CRunningInstance::waitForRelease(int timeoutMs)
{
    if (!m_found)
        return true;
    {
        QLockFile held(lockPath(m_foundId));
        held.setStaleLockTime(0);
        if (!held.tryLock(timeoutMs))
            return false;
        // Has to be released before detect(), whose own QLockFile on the same path would otherwise
        // find it held.
        held.unlock();
    }
    // Taken again as a start that finds nobody takes it; another start may have come first.
    m_found = false;
    m_foundId.clear();
    m_pid = -1;
    detect(m_arguments);
    // False when another start took the lock between the unlock and the new detection; m_foundId
    // then names that holder.
    return !m_found;
}

void CRunningInstance::release()
{
    // The server closes before the lock is released. In the other order a new start could already
    // be listening on the same path while this one still removes its socket.
    if (m_server)
    {
        m_server->close();
        m_server.reset();
    }
    if (m_lock)
    {
        m_lock->unlock();
        m_lock.reset();
    }
    m_pid = -1;
}

} // namespace Poker::cc
