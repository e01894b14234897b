/*
 * Paints the tests' pictures in code instead of loading them, and checks rendered ones against PNG
 * files. The strips, the cards and the plain rectangle go through paintedImage, which prepares a
 * pixmap at the device pixel ratio and lets a callback draw in logical coordinates. The strip
 * makers then hand the one wide picture to a CImageMatrix with the columns and rows to cut it
 * into. matchesGolden goes the other way: it takes a picture back to device pixels and compares
 * them, or stores them when updating.
 */
#include "tablepictures.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <cstdlib>

namespace Poker::testsupport
{

using scl::CColor;
using scl::CImage;
using scl::CImageMatrix;

namespace
{

// Entry i here and in kChipColours describe the same cell, so the arrays change together, along
// with the 14 in chipStripImage and chipStrip.
const char* const kChipLabels[14] = {"1",   "5",   "25",   "50",   "100",  "500", "2.5K",
                                     "10K", "50K", "100K", "500K", "2.5M", "10M", "100M"};
const QColor kChipColours[14] = {QColor(230, 230, 230), QColor(200, 40, 40),  QColor(40, 150, 60),
                                 QColor(40, 90, 200),   QColor(30, 30, 30),   QColor(130, 60, 170),
                                 QColor(240, 160, 30),  QColor(90, 200, 210), QColor(210, 90, 150),
                                 QColor(120, 80, 40),   QColor(250, 220, 60), QColor(70, 70, 140),
                                 QColor(160, 200, 80),  QColor(200, 120, 100)};

CImage chipStripImage(int cellW, int cellH)
{
    return paintedImage(cellW * 14, cellH,
                        [cellW, cellH](QPainter& p)
                        {
                            QFont font(QStringLiteral("DejaVu Sans"));
                            // The floor of 6 keeps small cells legible: a height of 36 gives 12,
                            // while 15 would give 5 and is raised to 6.
                            font.setPixelSize(std::max(6, cellH / 3));
                            font.setBold(true);
                            p.setFont(font);
                            for (int i = 0; i < 14; ++i)
                            {
                                // Inset by half a pixel so the 1-pixel outline stays inside its
                                // own cell: with cellW 20 the disc of cell 1 runs from 20.5 to
                                // 39.5 and its pen covers 20 to 40.
                                const QRectF cell(i * cellW + 0.5, 0.5, cellW - 1.0, cellH - 1.0);
                                p.setPen(QPen(kChipColours[i].darker(170), 1));
                                p.setBrush(kChipColours[i]);
                                p.drawEllipse(cell);
                                // Lightness is the mean of the largest and smallest channel: the
                                // orange 10M chip has (240 + 30) / 2 = 135 and gets white text,
                                // the 100K chip (210 + 90) / 2 = 150 and gets black.
                                p.setPen(kChipColours[i].lightness() > 140 ? Qt::black : Qt::white);
                                p.drawText(cell, Qt::AlignCenter, QString::fromLatin1(kChipLabels[i]));
                            }
                        });
}

} // namespace

CImage paintedImage(int width, int height, const std::function<void(QPainter&)>& paint)
{
    const double ratio = CImage::devicePixelRatio();
    // At ratio 2 a 100 x 20 picture gets 200 x 40 pixels while the callback still draws in 100 x
    // 20; a fractional product is cut down to whole pixels.
    QPixmap pixmap(static_cast<int>(width * ratio), static_cast<int>(height * ratio));
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap has undefined content, so anything the callback leaves unpainted would vary
    // without this fill.
    pixmap.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixmap is handed on; a pixmap should not be
        // copied while it is being painted.
        QPainter painter(&pixmap);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        paint(painter);
    }
    CImage image;
    image.setPixmap(pixmap);
    return image;
}

CImage solidImage(int width, int height, CColor fill, CColor border)
{
    return paintedImage(width, height,
                        [=](QPainter& p)
                        {
                            p.fillRect(QRect(0, 0, width, height), fill.toQColor());
                            if (border.alpha() != 0)
                            {
                                p.setPen(QPen(border.toQColor(), 1));
                                p.setBrush(Qt::NoBrush);
                                // Without this the integer-aligned 1-pixel line would be smeared
                                // over two pixel rows.
                                p.setRenderHint(QPainter::Antialiasing, false);
                                // A 1-pixel outline reaches one pixel past the rectangle's size,
                                // so width 10 needs 9 to end in column 9.
                                p.drawRect(QRect(0, 0, width - 1, height - 1));
                            }
                        });
}

CImageMatrix chipStrip(int cellW, int cellH)
{
    return chipStripWithColumns(cellW, cellH, 14);
}

CImageMatrix chipStripWithColumns(int cellW, int cellH, int columns)
{
    CImageMatrix matrix;
    // The picture is always 14 cells wide; only the cutting follows the columns argument.
    matrix.loadImage(chipStripImage(cellW, cellH), columns, 1);
    return matrix;
}

CImageMatrix barStrip(int width, int height)
{
    // The height is that of one bar, so the strip is twice as high and row 1 starts at y = height.
    const CImage strip = paintedImage(width, height * 2,
                                      [width, height](QPainter& p)
                                      {
                                          p.fillRect(QRect(0, 0, width, height), QColor(40, 190, 80));
                                          p.fillRect(QRect(0, height, width, height), QColor(220, 50, 40));
                                      });
    CImageMatrix matrix;
    matrix.loadImage(strip, 1, 2);
    return matrix;
}

CImageMatrix cardMatrix(int cellW, int cellH)
{
    static const char* const kValues = "23456789TJQKA";
    static const QColor kSuits[4] = {QColor(20, 110, 40), QColor(30, 60, 200), QColor(200, 30, 30),
                                     QColor(20, 20, 20)};
    const CImage cards = paintedImage(
        cellW * 14, cellH * 4,
        [=](QPainter& p)
        {
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(std::max(6, cellH / 3));
            font.setBold(true);
            p.setFont(font);
            for (int suit = 0; suit < 4; ++suit)
            {
                for (int value = 0; value < 14; ++value)
                {
                    const QRectF cell(value * cellW + 0.5, suit * cellH + 0.5, cellW - 1.0, cellH - 1.0);
                    // Column 13 has no character in kValues, so it must leave the loop body here;
                    // the back is drawn in this column for each suit row.
                    if (value == 13)
                    {
                        p.setPen(QPen(QColor(20, 20, 60), 1));
                        p.setBrush(QColor(60, 70, 160));
                        p.drawRoundedRect(cell, 2, 2);
                        continue;
                    }
                    p.setPen(QPen(QColor(120, 120, 120), 1));
                    p.setBrush(Qt::white);
                    p.drawRoundedRect(cell, 2, 2);
                    p.setPen(kSuits[suit]);
                    p.drawText(cell, Qt::AlignCenter, QString(QChar(kValues[value])));
                }
            }
        });
    CImageMatrix matrix;
    matrix.loadImage(cards, 14, 4);
    return matrix;
}

QImage pixelsOf(const CImage& image)
{
    // The result is in device pixels, so its size changes with the pixel ratio, and so does the
    // golden file it matches.
    return image.qPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

::testing::AssertionResult matchesGolden(const CImage& image, const QString& path, int tolerance,
                                         int maxDiffering)
{
    const QImage actual = pixelsOf(image);
    // An updating run compares nothing: it succeeds whenever the file could be written, whatever
    // the picture shows.
    if (qEnvironmentVariable("KAV_UPDATE_GOLDENS") == QLatin1String("1"))
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!actual.save(path, "PNG"))
            return ::testing::AssertionFailure() << "cannot write " << path.toStdString();
        return ::testing::AssertionSuccess();
    }
    QImage golden;
    if (!golden.load(path))
        return ::testing::AssertionFailure() << "no golden picture " << path.toStdString();
    // A PNG may load in another pixel format; both sides need the same one before their channels
    // are compared.
    golden = golden.convertToFormat(QImage::Format_ARGB32);
    // The loop below reads the golden at the actual picture's coordinates, so unequal sizes have
    // to end here.
    if (golden.size() != actual.size())
        return ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height()
                                             << ", golden " << golden.width() << "x" << golden.height();
    int differing = 0;
    for (int y = 0; y < actual.height(); ++y)
    {
        for (int x = 0; x < actual.width(); ++x)
        {
            const QRgb a = actual.pixel(x, y);
            const QRgb g = golden.pixel(x, y);
            // A pixel counts once however many channels are off. With the default tolerance of 24
            // a difference of 24 passes and 25 counts; with the default limit, 8 such pixels pass
            // and 9 fail.
            if (std::abs(qRed(a) - qRed(g)) > tolerance || std::abs(qGreen(a) - qGreen(g)) > tolerance ||
                std::abs(qBlue(a) - qBlue(g)) > tolerance || std::abs(qAlpha(a) - qAlpha(g)) > tolerance)
                ++differing;
        }
    }
    if (differing > maxDiffering)
        return ::testing::AssertionFailure() << differing << " pixels differ from " << path.toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace Poker::testsupport
