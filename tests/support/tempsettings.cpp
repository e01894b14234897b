/*
 * Saves three environment variables, points them and QSettings' user paths into a temporary
 * folder, and puts the variables back on destruction.
 */
#include "tempsettings.h"

#include <QDir>
#include <QSettings>

namespace Poker::testsupport
{

namespace
{

void setOrUnset(const char* name, const QByteArray& value)
{
    // Null means the variable was unset when read, so it is removed again.
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

} // namespace

CTempSettings::CTempSettings()
    : m_home(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME")), m_data(qgetenv("XDG_DATA_HOME"))
{
    if (!m_dir.isValid())
        return;
    const QByteArray root = QDir(m_dir.path()).absolutePath().toUtf8();
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("XDG_DATA_HOME", root + "/data");
    // QSettings objects that already exist keep their old path, so construct this first.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path() + "/config");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path() + "/config");
}

CTempSettings::~CTempSettings()
{
    setOrUnset("HOME", m_home);
    setOrUnset("XDG_CONFIG_HOME", m_config);
    setOrUnset("XDG_DATA_HOME", m_data);
}

} // namespace Poker::testsupport
