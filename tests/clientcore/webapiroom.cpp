#include "webapiroom.h"

#include "config/clocalizedstringbundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLockFile>
#include <QSslCertificate>

#include <sstream>

namespace Poker::cc::test
{

CWebApiRoom::CWebApiRoom()
{
    QDir(m_dir.path()).mkpath("root");
    // The room's authority is made once for every test process (making it is slow); the lock keeps
    // processes running at once from making it together.
    const QString certs = QStringLiteral(KAV_WEBAPI_CERTS);
    QDir().mkpath(certs);
    QLockFile lock(certs + "/.lock");
    lock.setStaleLockTime(60000);
    lock.lock();
    m_side = std::make_unique<localroom::CHttpSide>((m_dir.path() + "/root").toStdString(), certs.toStdString());
    m_side->enableWebApi(KAV_WEBAPI_FIXTURES);
    m_side->webApi()->setLog([](const std::string&) {});
    m_side->start();
    lock.unlock();
    m_client = std::make_unique<CNetworkClient>();
    m_client->addCaCertificates(
        QSslCertificate::fromPath(QString::fromStdString(m_side->caCertificateFile())));
}

CWebApiRoom::~CWebApiRoom()
{
    m_side->clearKnobs();
    m_client.reset();
    m_side->stop();
}

std::string CWebApiRoom::base(const std::string& below) const
{
    return m_side->httpsUrl() + "api/" + below;
}

bool waitUntil(const std::function<bool()>& condition, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition())
    {
        if (timer.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

bool waitForStalled(localroom::CHttpSide& side, int count)
{
    return waitUntil([&] { return side.waitForStalled(count, 5); });
}

void loadClientcoreStrings(const char* language)
{
    Poker::CLocalizedStringBundle::instance().load(lum::base::CStringUtf8(
        std::string(KAV_TEST_SOURCE_DIR) + "/client_cpp/clientcore/strings/" + language + ".txt"));
}

std::string itemAt(const CWebServicesDataItem& item, const std::string& path)
{
    const CWebServicesDataItem* at = &item;
    std::stringstream parts(path);
    std::string name;
    while (std::getline(parts, name, '/'))
        at = &at->item(lum::base::CStringUtf8(name));
    return at->value.toStdString();
}

} // namespace Poker::cc::test
