#pragma once
// A test's own settings store and home: QSettings and the XDG folders point into a temporary
// folder for the test's lifetime, and come back afterwards.

#include <QByteArray>
#include <QTemporaryDir>

namespace Poker::testsupport
{

class CTempSettings
{
public:
    CTempSettings();
    ~CTempSettings();
    CTempSettings(const CTempSettings&) = delete;
    CTempSettings& operator=(const CTempSettings&) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_home;
    QByteArray m_config;
    QByteArray m_data;
};

} // namespace Poker::testsupport
