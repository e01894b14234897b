#pragma once
// A table-graphics description of a test in a temporary skin folder, with the pictures the test
// draws beside it, read through a resource loader rooted there.

#include "gui/base/cresfsdataproviderwithnls.h"
#include "gui/base/cresloader.h"

#include "lum/base/cstringutf8.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tabletest
{

class CDescriptionSkin
{
public:
    CDescriptionSkin() { m_provider.setRootPath(lum::base::CStringUtf8(m_dir.path().toUtf8().constData())); }

    // Writes the description and reads it.
    void load(const char* xml)
    {
        const QString path = m_dir.path() + "/res.xml";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(xml);
        file.close();
        m_loader.loadDocument(lum::base::CStringUtf8(path.toUtf8().constData()));
    }
    // A picture under the skin folder.
    void writePicture(const QString& relative, const QImage& image) const
    {
        const QString full = m_dir.path() + "/" + relative;
        QDir().mkpath(QFileInfo(full).path());
        ASSERT_TRUE(image.save(full, "PNG"));
    }
    void writeSolid(const QString& relative, int w, int h, QColor colour) const
    {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(colour);
        writePicture(relative, image);
    }
    // A deck of `cols` x `rows` cells, cell (c, r) filled with cellColour(c, r).
    void writeDeck(const QString& relative, int cols, int rows, int cellW, int cellH) const
    {
        QImage image(cols * cellW, rows * cellH, QImage::Format_ARGB32);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                for (int y = 0; y < cellH; ++y)
                    for (int x = 0; x < cellW; ++x)
                        image.setPixelColor(c * cellW + x, r * cellH + y, cellColour(c, r));
        writePicture(relative, image);
    }
    static QColor cellColour(int c, int r) { return QColor(c * 17, r * 60, 200); }

    Poker::gui::CResLoader& loader() { return m_loader; }

private:
    QTemporaryDir m_dir;
    Poker::gui::CResFSDataProviderWithNLS m_provider;
    Poker::gui::CResLoader m_loader{&m_provider, nullptr};
};

} // namespace tabletest
