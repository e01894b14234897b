#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QLocalServer;
class QLockFile;

namespace Poker::cc
{

// Another running copy of the program: a lock file per program id ("client", "loader") in a
// folder of the user's, and a local server that takes "activate" to bring the window to the front.
class CRunningInstance : public QObject
{
    Q_OBJECT

public:
    // folder: where the locks and sockets live (default: the runtime folder, else the temp folder).
    explicit CRunningInstance(const QString& folder = QString(),
                              const QString& id = QStringLiteral("client"));
    ~CRunningInstance() override;

    // Takes this program's lock, or finds the copy that holds it; unless the first argument is
    // "from-loader", a running loader counts too. Without a running copy, listens for "activate".
    void detect(const QStringList& arguments);
    bool isFound() const { return m_found; }
    int pid() const { return m_pid; }
    // What the running copy answered when asked to come to the front.
    enum class Activation
    {
        broughtForward, // it handled the request
        closing,        // it is quitting and will give up its lock
        noAnswer        // it could not be reached or did not answer
    };
    Activation activate();
    // After a closing answer: waits up to timeoutMs for the running copy to end, then holds the
    // lock and listens as the running copy itself. False when it did not end in time.
    bool waitForRelease(int timeoutMs);
    // From now on a later start is told this copy is closing rather than brought to the front;
    // set by the application's aboutToQuit while listening.
    void setClosing() { m_closing = true; }
    // Releases the lock and stops listening.
    void release();
    // Brings this program forward, as another start asks: its window that was active last (else
    // its first visible one) restored when minimised, raised and activated, and a modal window
    // over it raised after it. False when the program shows no window.
    static bool bringProgramToFront();

signals:
    // A later start asked for the front; while listening, bringProgramToFront follows it.
    void activateRequested();

private:
    QString lockPath(const QString& id) const;
    QString socketPath(const QString& id) const;
    bool probe(const QString& id, bool keep);
    void listen();

    QString m_folder;
    QString m_id;
    QString m_foundId;
    QStringList m_arguments;
    bool m_found = false;
    bool m_closing = false;
    int m_pid = -1;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
};

} // namespace Poker::cc
