#pragma once

#include "lum/base/cstringutf8.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <memory>

class QSettings;

namespace Poker::cc
{

// Typed access to the application's native settings store or to an ini file.
// Short-lived: create one for a few reads or writes and let it go; what was
// written is synced when it goes. Keys are "/"-separated UTF-8 paths. A getter
// answers the default only when the key is absent; a value that does not convert
// gives Qt's conversion (0, empty, false).
class CAppSettings
{
public:
    // The native store: "<app name>.ini" under the user's configuration folder and
    // the organisation, readable by the user only.
    CAppSettings();
    // The ini file at the path.
    explicit CAppSettings(const lum::base::CStringUtf8& path);
    ~CAppSettings();
    CAppSettings(const CAppSettings&) = delete;
    CAppSettings& operator=(const CAppSettings&) = delete;

    void setValue(const lum::base::CStringUtf8& key, const QVariant& value);
    void setString(const lum::base::CStringUtf8& key, const lum::base::CStringUtf8& value);
    // A negative length takes the bytes up to the first zero byte.
    void setBytes(const lum::base::CStringUtf8& key, const char* bytes, int length);
    void setInt(const lum::base::CStringUtf8& key, int value);
    void setUInt(const lum::base::CStringUtf8& key, unsigned int value);
    void setInt64(const lum::base::CStringUtf8& key, int64_t value);
    void setDouble(const lum::base::CStringUtf8& key, double value);
    void setBool(const lum::base::CStringUtf8& key, bool value);

    QVariant getValue(const lum::base::CStringUtf8& key, const QVariant& defaultValue = QVariant()) const;
    lum::base::CStringUtf8
    getString(const lum::base::CStringUtf8& key,
              const lum::base::CStringUtf8& defaultValue = lum::base::CStringUtf8()) const;
    QByteArray getBytes(const lum::base::CStringUtf8& key) const;
    int getInt(const lum::base::CStringUtf8& key, int defaultValue) const;
    unsigned int getUInt(const lum::base::CStringUtf8& key, unsigned int defaultValue) const;
    int64_t getInt64(const lum::base::CStringUtf8& key, int64_t defaultValue) const;
    double getDouble(const lum::base::CStringUtf8& key, double defaultValue) const;
    bool getBool(const lum::base::CStringUtf8& key, bool defaultValue) const;

    bool contains(const lum::base::CStringUtf8& key) const;
    // Every key, in the store's own order.
    QStringList allKeys() const;
    // Removes the key and every key below it.
    void remove(const lum::base::CStringUtf8& key);

    // Writes pending changes now; false (and a log line) when the store could not
    // be written.
    bool sync();
    QString fileName() const;

private:
    std::unique_ptr<QSettings> m_settings;
    bool m_native;
};

// The client's version texts.
const lum::base::CStringUtf8& getClientVersion();
const lum::base::CStringUtf8& getPlatformVersion();
const lum::base::CStringUtf8& getShortVersion();
// The settings key holding the client version whose release notes were last shown.
constexpr const char* kReleaseNotesShownKey = "ReleaseNotes/ShownVersion";

} // namespace Poker::cc
