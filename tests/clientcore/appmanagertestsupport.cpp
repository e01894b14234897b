/*
 * Moves the program's data, cache, settings and program folders into a temporary directory while a
 * CManagerHome lives, and gives tests small helpers to write, read and date files there. The
 * constructor redirects the folders before a manager is built, and the destructor puts back the
 * environment and clears the program folder. Bundle files go through writeFile and then
 * setModified.
 */
#include "appmanagertestsupport.h"

#include "clientcore/platform/platformhelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <utime.h>

namespace appmanagertest
{

CManagerHome::CManagerHome() : m_oldData(qgetenv("XDG_DATA_HOME")), m_oldCache(qgetenv("XDG_CACHE_HOME"))
{
    qputenv("XDG_DATA_HOME", (m_dir.path() + "/data").toUtf8());
    qputenv("XDG_CACHE_HOME", (m_dir.path() + "/cache").toUtf8());
    // QSettings takes up this path only in objects created afterwards, so the home has to come
    // before them.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path() + "/config");
    QDir().mkpath(m_dir.path() + "/app");
    QDir().mkpath(instances());
    Poker::cc::setAppFolder(lum::base::CStringUtf8((m_dir.path() + "/app/").toUtf8().constData()));
}

CManagerHome::~CManagerHome()
{
    Poker::cc::setAppFolder(lum::base::CStringUtf8());
    // A variable that was unset before comes back empty, which the XDG rules treat as unset.
    qputenv("XDG_DATA_HOME", m_oldData);
    qputenv("XDG_CACHE_HOME", m_oldCache);
}

QString CManagerHome::content() const
{
    return QString::fromUtf8(Poker::cc::getContentDir().c_str());
}

QString CManagerHome::logs() const
{
    return QString::fromUtf8(Poker::cc::getAppSupportDir().c_str()) + "logs/";
}

void CManagerHome::writeBundleFile(const QString& relative, const QByteArray& data,
                                   const QDateTime& time) const
{
    writeFile(bundle() + relative, data);
    // Must follow the write, which would set the time to now.
    setModified(bundle() + relative, time);
}

void CManagerHome::writeMinimalBundle() const
{
    writeBundleFile("Loader.ini", "[Version]\nMajor=1\n");
    writeBundleFile("strings.txt", "common-string.ask-install-new-version:=A new version of %1 is needed.\n"
                                   "confirmation-message.logout:=Leave the tables and log out?\n"
                                   "dlg.messagebox-caption.logout:=Log out\n");
}

void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(data);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A missing file and an empty one both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void setModified(const QString& path, const QDateTime& time)
{
    // Whole seconds only; any milliseconds in the given time are lost.
    struct utimbuf times;
    times.actime = static_cast<time_t>(time.toSecsSinceEpoch());
    times.modtime = static_cast<time_t>(time.toSecsSinceEpoch());
    ::utime(path.toUtf8().constData(), &times);
}

QDateTime modified(const QString& path)
{
    return QFileInfo(path).lastModified();
}

} // namespace appmanagertest
