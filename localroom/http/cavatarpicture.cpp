#include "cavatarpicture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <algorithm>
#include <cmath>

namespace localroom
{

void CAvatarPicture::fittedSize(int width, int height, int& fittedWidth, int& fittedHeight)
{
    fittedWidth = width;
    fittedHeight = height;
    if (width <= kMostSide && height <= kMostSide)
        return;
    const double byWidth = double(width) / kMostSide;
    const double byHeight = double(height) / kMostSide;
    if (byWidth >= byHeight)
    {
        fittedWidth = kMostSide;
        fittedHeight = std::max(1, int(std::lround(height / byWidth)));
    }
    else
    {
        fittedWidth = std::max(1, int(std::lround(width / byHeight)));
        fittedHeight = kMostSide;
    }
}

CAvatarPicture::EOutcome CAvatarPicture::fromFile(const std::string& file, std::string& png)
{
    png.clear();
    QImageReader reader(QString::fromStdString(file));
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg")
        return NotAPicture;
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return NotAPicture;
    if (static_cast<long long>(size.width()) * size.height() > kMostPixels)
        return TooLarge;
    // A picture turned by its EXIF mark is kept as it is shown.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return NotAPicture;
    int width = 0;
    int height = 0;
    fittedSize(image.width(), image.height(), width, height);
    if (width != image.width() || height != image.height())
        image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return NotAPicture;
    png.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return Made;
}

} // namespace localroom
