#include "clientcore/settings/cappsettings.h"

#include "lum/logging/clogger.h"
#include "scl/base/sclqstring.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

#include <cstring>

namespace Poker::cc
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_appSettingsLogger("CC.AppSettings");

QString organisation()
{
    const QString name = QCoreApplication::organizationName();
    return name.isEmpty() ? QCoreApplication::organizationDomain() : name;
}

} // namespace

CAppSettings::CAppSettings()
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, organisation(),
                                             QCoreApplication::applicationName())),
      m_native(true)
{
}

CAppSettings::CAppSettings(const CStringUtf8& path)
    : m_settings(std::make_unique<QSettings>(Poker::scl::toQString(path), QSettings::IniFormat)),
      m_native(false)
{
}

CAppSettings::~CAppSettings()
{
    // Both kinds are written on closing (QSettings would sync the native store
    // silently anyway); a failure is logged.
    sync();
}

bool CAppSettings::sync()
{
    m_settings->sync();
    const QString file = m_settings->fileName();
    if (m_settings->status() == QSettings::AccessError)
    {
        CStringUtf8 line("Settings could not be written to ");
        line += CStringUtf8(file.toUtf8().constData());
        LUM_LOG_ERROR(s_appSettingsLogger, line);
        return false;
    }
    if (m_native && QFile::exists(file))
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

QString CAppSettings::fileName() const
{
    return m_settings->fileName();
}

void CAppSettings::setValue(const CStringUtf8& key, const QVariant& value)
{
    m_settings->setValue(Poker::scl::toQString(key), value);
}

void CAppSettings::setString(const CStringUtf8& key, const CStringUtf8& value)
{
    m_settings->setValue(Poker::scl::toQString(key), Poker::scl::toQString(value));
}

void CAppSettings::setBytes(const CStringUtf8& key, const char* bytes, int length)
{
    if (bytes == nullptr)
        length = 0;
    else if (length < 0)
        length = static_cast<int>(std::strlen(bytes));
    m_settings->setValue(Poker::scl::toQString(key), QByteArray(bytes, length));
}

void CAppSettings::setInt(const CStringUtf8& key, int value)
{
    m_settings->setValue(Poker::scl::toQString(key), value);
}

void CAppSettings::setUInt(const CStringUtf8& key, unsigned int value)
{
    m_settings->setValue(Poker::scl::toQString(key), value);
}

void CAppSettings::setInt64(const CStringUtf8& key, int64_t value)
{
    m_settings->setValue(Poker::scl::toQString(key), static_cast<qlonglong>(value));
}

void CAppSettings::setDouble(const CStringUtf8& key, double value)
{
    m_settings->setValue(Poker::scl::toQString(key), value);
}

void CAppSettings::setBool(const CStringUtf8& key, bool value)
{
    m_settings->setValue(Poker::scl::toQString(key), value);
}

QVariant CAppSettings::getValue(const CStringUtf8& key, const QVariant& defaultValue) const
{
    return m_settings->value(Poker::scl::toQString(key), defaultValue);
}

CStringUtf8 CAppSettings::getString(const CStringUtf8& key, const CStringUtf8& defaultValue) const
{
    const QString k = Poker::scl::toQString(key);
    if (!m_settings->contains(k))
        return defaultValue;
    const QByteArray utf8 = m_settings->value(k).toString().toUtf8();
    return CStringUtf8(utf8.constData(), static_cast<size_t>(utf8.size()));
}

QByteArray CAppSettings::getBytes(const CStringUtf8& key) const
{
    return m_settings->value(Poker::scl::toQString(key)).toByteArray();
}

int CAppSettings::getInt(const CStringUtf8& key, int defaultValue) const
{
    const QString k = Poker::scl::toQString(key);
    return m_settings->contains(k) ? m_settings->value(k).toInt() : defaultValue;
}

unsigned int CAppSettings::getUInt(const CStringUtf8& key, unsigned int defaultValue) const
{
    const QString k = Poker::scl::toQString(key);
    return m_settings->contains(k) ? m_settings->value(k).toUInt() : defaultValue;
}

int64_t CAppSettings::getInt64(const CStringUtf8& key, int64_t defaultValue) const
{
    const QString k = Poker::scl::toQString(key);
    return m_settings->contains(k) ? m_settings->value(k).toLongLong() : defaultValue;
}

double CAppSettings::getDouble(const CStringUtf8& key, double defaultValue) const
{
    const QString k = Poker::scl::toQString(key);
    return m_settings->contains(k) ? m_settings->value(k).toDouble() : defaultValue;
}

bool CAppSettings::getBool(const CStringUtf8& key, bool defaultValue) const
{
    const QString k = Poker::scl::toQString(key);
    return m_settings->contains(k) ? m_settings->value(k).toBool() : defaultValue;
}

bool CAppSettings::contains(const CStringUtf8& key) const
{
    return m_settings->contains(Poker::scl::toQString(key));
}

QStringList CAppSettings::allKeys() const
{
    return m_settings->allKeys();
}

void CAppSettings::remove(const CStringUtf8& key)
{
    m_settings->remove(Poker::scl::toQString(key));
}

const CStringUtf8& getClientVersion()
{
    static const CStringUtf8 text("6.9.9.13a3eaf3");
    return text;
}

const CStringUtf8& getPlatformVersion()
{
    static const CStringUtf8 text("6.9.9.13a3eaf3");
    return text;
}

const CStringUtf8& getShortVersion()
{
    static const CStringUtf8 text("6.9.9");
    return text;
}

} // namespace Poker::cc
