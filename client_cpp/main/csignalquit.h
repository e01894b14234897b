#pragma once

#include <QObject>

class QSocketNotifier;

namespace Poker::main
{

// Turns SIGTERM and SIGINT into a normal end of the event loop (exit code 0).
class CSignalQuit : public QObject
{
    Q_OBJECT

public:
    CSignalQuit();
    ~CSignalQuit() override;

private slots:
    void onSignal();

private:
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace Poker::main
