/*
 * Gives tests a scratch HTTP server, a scratch home and small file helpers. CHttpRoom and
 * CTempHome each own a temporary folder; the room serves files that tests write under root(),
 * while the home redirects process-wide settings until its destructor puts them back. Client work
 * that completes through Qt events advances while waitFor turns the loop, and CRecordingListener
 * keeps the outcome for the test to check afterwards.
 */
#include "httproom.h"

#include "clientcore/platform/platformhelpers.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <sys/stat.h>
#include <zip.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Poker::cc::test
{

// Both folders exist before the HTTP side is built with their paths, and POST echoing is switched
// on before start().
CHttpRoom::CHttpRoom()
{
    QDir(m_dir.path()).mkpath("root");
    QDir(m_dir.path()).mkpath("room");
    m_side = std::make_unique<localroom::CHttpSide>(root(), (m_dir.path() + "/room").toStdString());
    m_side->setEchoPosts(true);
    m_side->start();
}

CHttpRoom::~CHttpRoom()
{
    m_side->stop();
}

std::string CHttpRoom::root() const
{
    return (m_dir.path() + "/root").toStdString();
}

void CHttpRoom::writeFile(const std::string& relative, const std::string& data) const
{
    const std::string path = root() + "/" + relative;
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    // The qualifier is needed: inside the class the bare name finds this member, which hides the
    // free function.
    test::writeFile(path, data);
}

QList<QSslCertificate> CHttpRoom::authority() const
{
    return QSslCertificate::fromPath(QString::fromStdString(m_side->caCertificateFile()));
}

// The old values are read in the initialiser list because the body overwrites both variables. The
// folders are then made from content() and app(), which depend only on m_dir.
CTempHome::CTempHome() : m_oldData(qgetenv("XDG_DATA_HOME")), m_oldCache(qgetenv("XDG_CACHE_HOME"))
{
    qputenv("XDG_DATA_HOME", (m_dir.path() + "/data").toUtf8());
    qputenv("XDG_CACHE_HOME", (m_dir.path() + "/cache").toUtf8());
    QDir().mkpath(QString::fromStdString(content()));
    QDir().mkpath(QString::fromStdString(app()));
    setAppFolder(lum::base::CStringUtf8(app()));
}

CTempHome::~CTempHome()
{
    setAppFolder(lum::base::CStringUtf8());
    resetSelfUpdateHooks();
    qputenv("XDG_DATA_HOME", m_oldData);
    qputenv("XDG_CACHE_HOME", m_oldCache);
}

std::string CTempHome::path() const
{
    return m_dir.path().toStdString();
}

std::string CTempHome::content() const
{
    return path() + "/cache/ZudUzivo/content/";
}

std::string CTempHome::app() const
{
    return path() + "/app/";
}

// Entries are added in the order given, and the archive reaches the disk in zip_close, so a write
// failure shows up there as false.
bool makeZip(const std::string& path, const std::vector<CZipEntry>& entries)
{
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr)
        return false;
    for (const CZipEntry& entry : entries)
    {
        // The last argument 0 leaves the buffer owned by the caller. libzip reads it during
        // zip_close, so the entries must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        // A successful add hands the source to the archive. After a failed one it still belongs to
        // this function, so it is freed before the archive is discarded.
        if (index < 0)
        {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        // Unix keeps the file mode in the upper 16 bits of the attributes: S_IFLNK | 0777 is
        // 0xA1FF, stored as 0xA1FF0000. The entry's data then serves as the link's target.
        if (entry.link)
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    return zip_close(archive) == 0;
}

std::string sha256Hex(const std::string& data)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(data), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

// A file that cannot be opened gives an empty string, the same as an empty file; use fileExists to
// tell them apart.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream data;
    data << in.rdbuf();
    return data.str();
}

void writeFile(const std::string& path, const std::string& data)
{
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << data;
}

bool fileExists(const std::string& path)
{
    return QFileInfo::exists(QString::fromStdString(path));
}

// The condition is tested before the clock, so it runs at least once and an already true one
// succeeds even with a limit of 0. It is called again on every turn and should be cheap to repeat.
bool waitFor(const std::function<bool()>& condition, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition())
    {
        if (timer.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// Copies what the tests need out of the request, so a record does not depend on the request's
// lifetime. The thread comparison shows whether the callback came on the application's thread.
void CRecordingListener::networkRequestComplete(CNetworkClient*, const CNetworkRequest* request, bool success,
                                                const lum::base::CStringUtf8& text)
{
    completions.push_back(Completion{success, text.toStdString(), request->ifModifiedSince,
                                     QThread::currentThread() == QCoreApplication::instance()->thread()});
}

} // namespace Poker::cc::test
