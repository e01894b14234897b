/*
 * Writes small skin folders, with their XML, text and PNG files, below a temporary folder that is
 * deleted when the tree object goes. The writers take paths relative to that folder, so a skin
 * file's path starts with "content/skins/", and they create missing parent folders themselves.
 * Free helpers convert between Qt and library strings and drain the startup log buffer, so a test
 * can check what loading a skin logged.
 */
#pragma once

// Skin folders written into a temporary content folder for the tests.
#include "lum/base/cstringutf8.h"
#include "lum/logging/cloggingmanager.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace guitest
{

inline lum::base::CStringUtf8 utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return lum::base::CStringUtf8(bytes.constData(), static_cast<size_t>(bytes.size()));
}

inline QString qt(const lum::base::CStringUtf8& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// The log lines written since the last call.
inline std::string takeLog()
{
    // The text is copied out before the buffer is cleared, so each line is returned by one call
    // only.
    auto& buffer = lum::base::logging::CLoggingManager::instance().startupBuffer();
    std::string text = buffer.text().toStdString();
    buffer.clear();
    return text;
}

struct SkinParts
{
    bool res = true;
    bool description = true;
    const char* strings = nullptr; // "strings.txt" content; none when null
    const char* resXml = "<skin><form/></skin>";
};

class CSkinTree
{
public:
    // EXPECT rather than ASSERT: the ASSERT macros return from the function, which a constructor
    // does not allow.
    CSkinTree() { EXPECT_TRUE(m_dir.isValid()); }

    // The temporary folder itself (parent of "content").
    QString root() const { return m_dir.path(); }
    // The content folder, ending with "/".
    lum::base::CStringUtf8 content() const { return utf8(m_dir.path() + "/content/"); }
    // Only builds the path, with no "/" at its end; nothing is created on disk.
    lum::base::CStringUtf8 skin(const char* kind, const char* name) const
    {
        return utf8(m_dir.path() + "/content/skins/" + kind + "/" + name);
    }
    QString path(const QString& relative) const { return m_dir.path() + "/" + relative; }

    void write(const QString& relative, const QByteArray& bytes) const
    {
        const QString full = path(relative);
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        // A failure here leaves only this method, so makeSkin still goes on to its next file.
        // Truncate makes a second write replace the first.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    void writePng(const QString& relative, int w, int h, QColor colour = Qt::red) const
    {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(path(relative), "PNG"));
    }
    // content/skins/KIND/NAME with the parts asked for.
    void makeSkin(const char* kind, const char* name, const SkinParts& parts = SkinParts(),
                  const char* title = nullptr) const
    {
        // For kind "tables" and name "blue" this is "content/skins/tables/blue/". The folder is
        // made even when no part is asked for, which gives an empty skin.
        const QString folder = QString("content/skins/%1/%2/").arg(kind, name);
        QDir().mkpath(path(folder));
        if (parts.res)
            write(folder + "res.xml", parts.resXml);
        if (parts.description)
            write(folder + "description.xml",
                  QString("<skin><title value=\"%1\"/><setup src=\"setup/%2\"/></skin>")
                      .arg(title ? title : name, name)
                      .toUtf8());
        if (parts.strings)
            write(folder + "strings.txt", parts.strings);
    }

private:
    QTemporaryDir m_dir;
};

} // namespace guitest
