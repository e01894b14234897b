#pragma once

#include "scl/base/sclimage.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace scltest
{

inline lum::base::CStringUtf8 u8(const QString& s)
{
    const QByteArray b = s.toUtf8();
    return lum::base::CStringUtf8(b.constData(), static_cast<size_t>(b.size()));
}

// Writes a PNG filled with one colour, or with `right` on its right half.
inline QString writePng(const QString& path, int w, int h, const QColor& left, const QColor& right = QColor())
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(left);
    if (right.isValid())
    {
        QPainter p(&img);
        p.fillRect(QRect(w / 2, 0, w - w / 2, h), right);
    }
    EXPECT_TRUE(img.save(path, "PNG")) << path.toStdString();
    return path;
}

inline QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

// An SVG of w x h user units filled with one colour, a second colour on the right half.
inline QByteArray svgText(int w, int h, const char* left, const char* right)
{
    return QStringLiteral(
               "<?xml version=\"1.0\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">"
               "<rect x=\"0\" y=\"0\" width=\"%3\" height=\"%2\" fill=\"%4\"/>"
               "<rect x=\"%3\" y=\"0\" width=\"%3\" height=\"%2\" fill=\"%5\"/></svg>")
        .arg(w)
        .arg(h)
        .arg(w / 2)
        .arg(left)
        .arg(right)
        .toUtf8();
}

// The colour at a logical point of an image's pixels.
inline QColor pixelAt(const Poker::scl::CImage& image, int x, int y)
{
    const QPixmap& p = image.qPixmap();
    const QImage img = p.toImage();
    const double r = p.devicePixelRatio();
    return img.pixelColor(static_cast<int>(x * r), static_cast<int>(y * r));
}

// A temporary folder and a clean image state for every test.
class ImageFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Poker::scl::CImage::clearCaches();
        Poker::scl::CImage::setDevicePixelRatioOverride(1.0);
    }
    void TearDown() override
    {
        Poker::scl::CImage::setDevicePixelRatioOverride(0.0);
        Poker::scl::CImage::clearCaches();
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    lum::base::CStringUtf8 upath(const QString& name) const { return u8(path(name)); }

    QTemporaryDir dir;
};

} // namespace scltest
